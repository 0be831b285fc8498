// A language catalogue on any bytes: it is read as the one file of a language, and every id it
// names is asked for as a text, a long text and a format with the program's own built-in texts
// of each kind of argument. A catalogue can change the words, never the arguments read, the
// program's memory or the length of a message beyond reason.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "DorvexLang/dorvexlang.h"
#include "fuzz_pomoc.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("PELTO_DATA_DIR", fuzz::Slozka().c_str(), 1);
  std::filesystem::create_directories(fuzz::Slozka() + "lang/fz");
  fuzz::ZapisVstup("lang/fz/katalog.txt", nullptr, 0);
  if (!dll_lang_SetLanguage("fz")) fuzz::Selhani("the scratch language cannot be chosen");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ZapisVstup("lang/fz/katalog.txt", data, size);
  dll_lang_ReloadCatalogues();
  // the ids the lines begin with, as the reader takes them
  std::vector<int> ids{0, 1, 546, 550};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (size_t i = 0; i < text.size() && ids.size() < 64;) {
    size_t j = i;
    const bool minus = j < text.size() && text[j] == '-';
    if (minus) ++j;
    int id = 0, cislic = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && cislic < 9) id = id * 10 + (text[j++] - '0'), ++cislic;
    if (cislic) ids.push_back(minus ? -id : id);
    const size_t konec = text.find('\n', i);
    if (konec == std::string_view::npos) break;
    i = konec + 1;
  }
  for (const int id : ids) {
    (void)dll_lang_GetString1ByID(id);
    std::string dlouhy;
    (void)dll_lang_GetString2ByID(id, &dlouhy);
    const std::string zpravy[] = {
        dll_lang_Format(id, "%9.2lf\t\tkřížení s objektem je příliš blízko potrubí", 1234.5),
        dll_lang_Format(id, "%9.2lf\t\tpřekročen průtok %0.2lf / %0.2lf", 12.5, 3.25, 1.0 / 3.0),
        dll_lang_Format(id, "Soubor %s již existuje.\nChcete jej nahradit?", "/cesta/k/projektu.sxml"),
        dll_lang_Format(id, "Šachta %d z %d", 7, 12),
        dll_lang_Format(id, "Bez čísel"),
    };
    for (const std::string& z : zpravy)
      if (z.size() > 100000) fuzz::Selhani("a catalogue text made a message of unreasonable length");
  }
  return 0;
}

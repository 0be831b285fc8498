// The XML project reader on any bytes: it never crashes, and a project it reads is written,
// read again and written again to the same bytes (what a save and an open give back). Then its
// sheet is built as the program builds it after an open (the builder adds datum planes and
// manholes of its own, so the round trip is held before it). A file beside the project holds a
// secret: no project may carry it into what is saved. The same bytes applied as a template are
// read too.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "drawing/kresli.h"
#include "fuzz_pomoc.h"
#include "model/profily.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

// What the document does on opening a project, the sheet's rebuild left to the caller: settings
// reset, results emptied, the file read, levels and flows settled.
int Otevri(const std::string& cesta) {
  fuzz::Program& p = fuzz::P();
  CVykres::pVykres->SetDefault();
  p.trasa->SimulReset();
  const int r = p.trasa->PrectiSe_MS_XML(cesta, false);
  if (r != 0) return r;
  p.trasa->InterpolujCelyList();
  p.trasa->SectiPrutoky();
  return 0;
}

std::string Zapis() {
  std::string bajty;
  if (fuzz::P().trasa->SestavXML(bajty, false) != 0) fuzz::Selhani("the writer refused a project it had just read");
  return bajty;
}

// The content of "tajne.txt" beside the project read.
constexpr char kTajemstvi[] = "PELTO-TAJNE-7f3a";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::ZapisVstup("tajne.txt", reinterpret_cast<const uint8_t*>(kTajemstvi), sizeof kTajemstvi - 1);
  fuzz::P();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string vstup = fuzz::ZapisVstup("vstup.sxml", data, size);
  if (Otevri(vstup) == 0) {
    const std::string prvni = Zapis();
    if (prvni.find(kTajemstvi) != std::string::npos) fuzz::Selhani("a project pulled a file beside it into itself");
    const std::string znovu = fuzz::ZapisVstup("zapsany.sxml", reinterpret_cast<const uint8_t*>(prvni.data()), prvni.size());
    if (Otevri(znovu) != 0) fuzz::Selhani("a project the writer wrote does not read back");
    const std::string druhy = Zapis();
    if (druhy != prvni) {
      // the first line that differs, for whoever mends it
      size_t i = 0;
      while (i < prvni.size() && i < druhy.size() && prvni[i] == druhy[i]) ++i;
      const size_t od = prvni.rfind('\n', i) == std::string::npos ? 0 : prvni.rfind('\n', i) + 1;
      std::fprintf(stderr, "first save:  %s\nsecond save: %s\n", prvni.substr(od, prvni.find('\n', i) - od).c_str(),
                   druhy.substr(od, druhy.find('\n', i) - od).c_str());
      // PELTO_FUZZ_SAVES=<folder> keeps both saves there whole
      if (const char* kam = std::getenv("PELTO_FUZZ_SAVES")) {
        std::ofstream(std::string(kam) + "/first.sxml", std::ios::binary) << prvni;
        std::ofstream(std::string(kam) + "/second.sxml", std::ios::binary) << druhy;
      }
      fuzz::Selhani("save, open and save again gave other bytes");
    }
    fuzz::P().kresli->UpdatePP(false);
    Zapis();
  }
  // the same file as a template applied to the project in hand
  fuzz::P().trasa->PrectiSe_MS_XML(vstup, true);
  return 0;
}

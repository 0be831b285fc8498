// The save prompt that settles the project in hand before it is replaced, closed or read anew,
// and the lock file's removal.

#include <unistd.h>

#include <string>

#include "DorvexLang/dorvexlang.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/file_dialog.h"
#include "platform/prompt.h"

namespace {

enum class Druh { zadny, projekt, stary };

// What the path's own extension makes of the project: ".sxml" (and a template ".sxmlt") is saved
// in place, ".sew" is saved under a new name, anything else counts as no name yet.
Druh DruhCesty(const std::string& cesta) {
  std::string p = plt::PriponaSouboru(cesta);
  for (char& c : p) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (p == "sxml" || p == "sxmlt") return Druh::projekt;
  if (p == "sew") return Druh::stary;
  return Druh::zadny;
}

}  // namespace

void C_Trasa::smaz_log(const std::string& soubor) {
  if (jen_pro_cteni || soubor.empty()) return;
  const std::string zamek = soubor + "^^^";
  ::unlink(zamek.c_str());  // no lock file is no error
}

int C_Trasa::UlozitZmeny(int) {
  const Druh druh = cesta.empty() ? Druh::zadny : DruhCesty(cesta);
  if (zmeneno && druh == Druh::zadny) return 0;
  const bool zamykat = CVykres::pVykres && CVykres::pVykres->zamykat != 0;
  if (!zmeneno) {
    if (!cesta.empty() && zamykat) smaz_log(cesta);
    return 1;
  }
  const std::string projekt = cesta;  // Save As may rename the project
  const int odpoved = plt::MessageBox(dll_lang_GetString1ByID(508), dll_lang_GetString1ByID(507),
                                      plt::MB_YESNOCANCEL | plt::MB_ICONQUESTION);
  if (odpoved == plt::IDCANCEL) return 10;
  if (odpoved == plt::IDYES) {
    bool ulozeno = false;
    if (hwnd_pohledu) {
      ulozeno = druh == Druh::projekt ? hwnd_pohledu->PozadejUlozeni() : hwnd_pohledu->PozadejUlozeniJako();
    }
    // Unsaved changes are not given up on a failed save: the operation that asked stops.
    if (!ulozeno) return 10;
  }
  zmeneno = 0;
  if (zamykat) smaz_log(projekt);
  return 1;
}

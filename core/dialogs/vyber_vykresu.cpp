#include "dialogs/vyber_vykresu.h"

#include "drawing/kresli.h"
#include "model/trasa.h"

namespace {

// The last line of the record, as the engine's picking takes it.
SL_Line* PosledniLinka(CKresli& k, const S_Trasa* zaznam) {
  SL_Line* nalez = nullptr;
  for (SL_Line* u = k.VratPrvniLine(); u; u = u->next)
    if (u->line->owner == zaznam) nalez = u;
  return nalez;
}

}  // namespace

void VyberVeVykresu(CKresli& kresli, S_Trasa* zaznam) {
  kresli.l_curr = PosledniLinka(kresli, zaznam);
  if (kresli.VratView()) kresli.VratView()->RequestRepaint(false);
}

void OtevriVeVykresu(CKresli& kresli, S_Trasa* zaznam) {
  if (zaznam && zaznam->typ == TYP_VYKOP) {
    if (C_DialogKresli* d = kresli.VratDialog(DLG_VYKOP)) d->Napln(zaznam);
    return;
  }
  VyberVeVykresu(kresli, zaznam);
  kresli.NastavDialogTyp();
}

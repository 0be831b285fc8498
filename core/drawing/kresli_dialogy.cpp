// The engine as the switchboard of its dialogs: binding to a view (which makes the dialogs, the
// right-click popup and the first cursor), opening the dialog of the current element, the show
// and hide forwarders, undo and redo that keep the open dialog with the restored data, and the
// forwarders to the settings record.

#include <algorithm>
#include <memory>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/profily.h"
#include "model/trasa.h"
#include "model/vykres.h"

int DialogTypu(int typ) {
  switch (typ) {
    case TYP_TEREN:
    case TYP_SACHTA:
    case TYP_INVESTICE:
    case TYP_VLOZKA: return DLG_PRVEK;
    case TYP_MATERIAL: return DLG_MATERIAL;
    case TYP_CHRANICKA: return DLG_CHRANICKA;
    case TYP_KULTURA:
    case TYP_KATASTR:
    case TYP_PARCELA:
    case TYP_POVODI: return DLG_OBJEKTY;
    case TYP_SOUBEH: return DLG_SOUBEH;
    case TYP_VKOTA: return DLG_VYSKOVA_KOTA;
    case TYP_POPIS: return DLG_POPIS;
    default: return 0;  // trenches are filled through their own dialog, the rest has none
  }
}

namespace {

// The right-click popup: command id and language text; 0, 0 is the separator.
constexpr struct {
  int id;
  int text;
} POLOZKY_POPUPU[] = {{2504, 509}, {2509, 510}, {32802, 511}, {32803, 512},
                      {0, 0},      {2511, 513}, {2502, 514}};

int IndexDialogu(int id) {
  const auto* k = std::find(PORADI_DIALOGU.begin(), PORADI_DIALOGU.end(), id);
  return k == PORADI_DIALOGU.end() ? -1 : static_cast<int>(k - PORADI_DIALOGU.begin());
}

}  // namespace

C_DialogKresli* CKresli::VratDialog(int id) const {
  const int i = IndexDialogu(id);
  return i < 0 ? nullptr : dialogy[static_cast<size_t>(i)].get();
}

void CKresli::SetCWnd(plt::ViewServices* v) {
  view = v;
  if (v) {
    for (size_t i = 0; i < PORADI_DIALOGU.size(); ++i) {
      if (!dialogy[i] && tvurce_dialogu) dialogy[i] = tvurce_dialogu->VytvorDialog(PORADI_DIALOGU[i], *this);
      // The popup belongs with the route table's place in the order; it is made also when the
      // table itself could not be.
      if (PORADI_DIALOGU[i] == DLG_TRASA && menu_popup.empty()) {
        for (const auto& p : POLOZKY_POPUPU) {
          plt::MenuItem m;
          m.id = p.id;
          if (p.text) m.text = dll_lang_GetString1ByID(p.text);
          menu_popup.push_back(std::move(m));
        }
      }
    }
  }
  g_ZoomObdelnik.NastavOkno(v);
  if (v && !kurzory_nacteny) {
    kurzory_nacteny = true;
    akt_kurzor = plt::CURSOR_INFO;
    v->SetCursor(akt_kurzor);
  }
}

void CKresli::ZnicDialogy() {
  for (int id : PORADI_ZANIKU) {
    const int i = IndexDialogu(id);
    if (i >= 0) dialogy[static_cast<size_t>(i)].reset();
  }
  // What pointed into a dialog's record is gone with it.
  l_dialog = nullptr;
}

void CKresli::NastavDialogTyp() {
  // Moving marks and labels opens no dialog.
  if (g_ModyKresleni.VratMove() || !l_curr) return;
  OdoznacMinulyEdit();
  l_dialog = l_curr;
  l_dialog->line->state = 3;
  KresliCurrEdit(l_curr->line);
  S_Trasa* zaznam = l_curr->line->owner;
  if (!zaznam) return;
  if (C_DialogKresli* d = VratDialog(DialogTypu(zaznam->typ))) d->Napln(zaznam);
}

void CKresli::SchovejDialogy() {
  for (int id : {DLG_TRASA, DLG_PRVEK, DLG_CHRANICKA, DLG_SOUBEH, DLG_MATERIAL, DLG_OBJEKTY,
                 DLG_VYKOP, DLG_VSTUPNI_PRUTOK}) {
    if (C_DialogKresli* d = VratDialog(id)) d->SchovejOkno();
  }
}

void CKresli::UkazDialogTrasa() {
  if (C_DialogKresli* d = VratDialog(DLG_TRASA)) d->Ukaz(l_curr ? l_curr->line->owner : nullptr);
}

void CKresli::UpdateTrasa() {
  if (C_DialogKresli* d = VratDialog(DLG_TRASA)) d->Obnov();
}

void CKresli::NastavKresliDialVykres() {
  if (C_DialogKresli* d = VratDialog(DLG_VYKRES)) d->UkazOkno();
}

void CKresli::NastavKresliPosunStan() {
  C_DialogKresli* d = VratDialog(DLG_POSUN_STANICENI);
  if (!d) return;
  d->UkazOkno();
  if (l_dialog && l_dialog->line->owner) d->NastavStaniceni(l_dialog->line->owner->staniceni);
}

void CKresli::NastavKresliDialSklon() {
  C_DialogKresli* d = VratDialog(DLG_SKLON);
  if (!d) return;
  if (C_DialogKresli* r = VratDialog(DLG_ROZSAH_ULOZENI)) r->SchovejOkno();
  d->UkazOkno();
}

void CKresli::NastavKresliDialZapisRozsah() {
  C_DialogKresli* d = VratDialog(DLG_ROZSAH_ULOZENI);
  if (!d) return;
  if (C_DialogKresli* s = VratDialog(DLG_SKLON)) s->SchovejOkno();
  d->UkazOkno();
}

void CKresli::NastavKresliDialOrient() {
  if (C_DialogKresli* d = VratDialog(DLG_ORIENTACE)) d->UkazOkno();
}

void CKresli::NastavKresliDialVstupQ() {
  C_DialogKresli* d = VratDialog(DLG_VSTUPNI_PRUTOK);
  if (!d) return;
  d->UkazOkno();
  d->NaplnPrutok();
}

void CKresli::ZapsatVykopy() {
  if (C_DialogKresli* d = VratDialog(DLG_VYKOP)) d->OnZapsatObjemy();
}

void CKresli::NastavVzhledMaterialuPodleAutora() {
  if (C_DialogKresli* d = VratDialog(DLG_MATERIAL)) d->NastavVzhledPodleAutora();
}

void CKresli::PrectiDXF(const std::string& soubor, const std::string& vrstvy, bool novy) {
  C_DialogKresli* d = VratDialog(DLG_IMPORT);
  if (!d) return;
  d->UkazOkno();
  d->NactiDXF(soubor, vrstvy, novy);
}

void CKresli::PrectiPOL_XY(const std::string& soubor, int mod) {
  C_DialogKresli* d = VratDialog(DLG_IMPORT);
  if (!d) return;
  d->NactiPOL_XY(mod, soubor);
  d->UkazOkno();
}

void CKresli::PrectiXML_Import(const std::string& soubor, const std::string& volby) {
  C_DialogKresli* d = VratDialog(DLG_IMPORT);
  if (!d) return;
  d->UkazOkno();
  d->NactiLandXML(soubor, volby);
}

namespace {

// After an undo step: the open dialog follows the restored record, or every dialog goes.
void ZnovuVyber(CKresli& k, C_Trasa& trasa) {
  k.UpdatePP(false);
  // The route table lists the records that are there now.
  k.UpdateTrasa();
  if (!k.Nastav_l_curr_Podle_ID(trasa.id_aktivni)) return;
  S_Trasa* zaznam = k.l_curr->line->owner;
  C_DialogKresli* d = zaznam ? k.VratDialog(DialogTypu(zaznam->typ)) : nullptr;
  if (d && d->JeViditelne())
    k.NastavDialogTyp();
  else
    k.SchovejDialogy();
}

}  // namespace

void CKresli::KrokZpet() {
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!trasa) return;
  trasa->KrokZpet();
  ZnovuVyber(*this, *trasa);
}

void CKresli::KrokVpred() {
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!trasa) return;
  trasa->KrokVpred();
  ZnovuVyber(*this, *trasa);
}

void CKresli::DefaultVykres() {
  g_Ram.SmazHistorii();
  if (vykres) vykres->SetDefault();
}

void CKresli::VykresNastavRamecek(char zapnout, int a, int b, int c, int d) {
  if (vykres) vykres->NastavRamecek(zapnout, a, b, c, d);
}

void CKresli::VykresNastavNadpis(const char* text) {
  if (vykres) vykres->NastavNadpis(text);
}

void CKresli::NastavTabulky(bool a, bool b, bool c, bool d, bool e) {
  if (vykres) vykres->NastavTabulky(a, b, c, d, e);
}

void CKresli::ZapniVypniVykopy(bool zapnout) {
  if (vykres) vykres->ZapniVypniVykopy(zapnout);
}

void CKresli::UpravNadpisUprTeren(const char* text) {
  if (vykres) vykres->UpravNadpisUprTeren(text);
}

void CKresli::UpravPoziciUprTeren(int start, int konec) {
  if (vykres) vykres->UpravPoziciUprTeren(start, konec);
}

void CKresli::OnPotrubiPlg() {
  if (g_ProfilyPotrubi.Pocet() != 0) return;
  C_PricnyProfil* p = g_ProfilyPotrubi.Pridej(new C_PricnyProfil());
  if (!p) return;
  // The default outline, its fourth vertex lowered to 2 and closed by a copy of the first.
  p->nazev = "polygon";
  p->NastavBod(3, p->Bod(3).x, 2.0);
  p->PridejBod(p->Bod(0).x, p->Bod(0).y);
}

// The record editor's window: its layout. Left the stationing and the levels (label, edit, the
// "given" box, the copy button), the description and the type's values; right the manhole
// column; below the connections grid and the buttons.

#include <wx/sizer.h>

#include "dialogs/dial_prvek.h"
#include "dialogs/dialogy_wx.h"
#include "dialogs/okno_dialogu_wx.h"

namespace {

// Both factories below build the same layout here; modelessni, handed on to the window, is the
// only thing that differs between them.
std::unique_ptr<C_DialPrvek> Sestav(wxWindow* rodic, bool modelessni) {
  auto logika = std::make_unique<C_DialPrvek>();
  auto* d = new C_OknoDialogu(rodic, DLG_PRVEK, OvladacePrvku(), modelessni);
  auto O = [d](int id) { return d->O(id); };
  const int M = 4;

  auto* urovne = new wxFlexGridSizer(4, M, 2 * M);
  // Adds one row of four cells. An id of 0 puts in an empty spacer, because the sizer fills its
  // cells in order and a skipped one would shift all that follow.
  auto radek = [&](int popisek, int edit, int zadan, int kopie) {
    urovne->Add(O(popisek), 0, wxALIGN_CENTER_VERTICAL);
    urovne->Add(O(edit), 0);
    if (zadan)
      urovne->Add(O(zadan), 0, wxALIGN_CENTER_VERTICAL);
    else
      urovne->AddSpacer(0);
    if (kopie)
      urovne->Add(O(kopie), 0, wxALIGN_CENTER_VERTICAL);
    else
      urovne->AddSpacer(0);
  };
  radek(1204, IDC_STANICENI, 0, 0);
  radek(1239, IDC_TEREN, IDC_TEREN_ZADAN, IDC_KOPIE_1003_1002);
  radek(1240, IDC_UPR_TEREN, IDC_UPR_TEREN_ZADAN, IDC_KOPIE_1002_1003);
  radek(1207, IDC_KOTA_HORNI, IDC_NIVELETA_ZADANA, IDC_KOPIE_1005_1004);
  // No "given" box stands here: the one in the row above covers both pipe levels.
  radek(1246, IDC_KOTA_DOLNI, 0, IDC_KOPIE_1004_1005);
  radek(1209, IDC_PODSYP, IDC_PODSYP_ZADAN, 0);
  urovne->Add(O(1210), 0, wxALIGN_CENTER_VERTICAL);
  urovne->Add(O(IDC_HLOUBKA), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, M);
  urovne->AddSpacer(0);
  urovne->AddSpacer(0);

  auto* hodnoty = new wxFlexGridSizer(2, M, 2 * M);
  hodnoty->AddGrowableCol(1);
  hodnoty->Add(O(IDC_POPISEK_POPISU), 0, wxALIGN_CENTER_VERTICAL);
  auto* popis = new wxBoxSizer(wxHORIZONTAL);
  // The edit serves manholes and branch pieces, the combo box crossings. With equal proportions in
  // one cell, whichever is shown alone takes the whole width, since sizers give hidden windows no
  // room.
  popis->Add(O(IDC_POPIS), 1, wxEXPAND);
  popis->Add(O(IDC_SEZNAM_POPISU), 1, wxEXPAND);
  wxWindow* ciselnik = O(IDC_CISELNIK);
  ciselnik->SetMinSize(wxSize(ciselnik->GetTextExtent("...").x + 24, -1));
  popis->Add(ciselnik, 0, wxLEFT, M);
  hodnoty->Add(popis, 0, wxEXPAND);
  for (auto [p, e] : {std::pair{IDC_POPISEK_1, IDC_HODNOTA_1}, std::pair{IDC_POPISEK_2, IDC_HODNOTA_2}}) {
    hodnoty->Add(O(p), 0, wxALIGN_CENTER_VERTICAL);
    hodnoty->Add(O(e), 0);
  }
  hodnoty->Add(O(IDC_JINA_KOTA_ZADANA), 0, wxALIGN_CENTER_VERTICAL);
  hodnoty->Add(O(IDC_JINA_KOTA), 0);

  auto* vlevo = new wxBoxSizer(wxVERTICAL);
  vlevo->Add(urovne, 0, wxEXPAND);
  vlevo->Add(hodnoty, 0, wxEXPAND | wxTOP, 2 * M);
  for (int id : {IDC_LEVA, IDC_ATYP, IDC_VYTLAK}) vlevo->Add(O(id), 0, wxTOP, M);

  auto* sachta = new wxFlexGridSizer(2, M, 2 * M);
  // Pairs entries 0 to 9 into five rows of two cells; the eleventh entry of the array is not
  // reached by this loop.
  for (int i = 0; i + 1 < 10; i += 2) {
    sachta->Add(O(SLOUPEC_SACHTY[i]), 0, wxALIGN_CENTER_VERTICAL);
    sachta->Add(O(SLOUPEC_SACHTY[i + 1]), 0);
  }
  auto* vpravo = new wxBoxSizer(wxVERTICAL);
  vpravo->Add(sachta, 0);
  vpravo->Add(O(IDC_OBRAZEK_SACHTY), 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 3 * M);

  auto* nahore = new wxBoxSizer(wxHORIZONTAL);
  nahore->Add(vlevo, 1, wxEXPAND);
  nahore->Add(vpravo, 0, wxLEFT, 5 * M);

  wxWindow* mrizka = O(IDC_PRIPOJKY);
  // At least nine character heights for the grid; being the only item of obsah with a proportion,
  // it also takes the spare height.
  mrizka->SetMinSize(wxSize(-1, mrizka->GetCharHeight() * 9));

  auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
  for (int id : {IDC_PRVNI, IDC_PREDCHOZI, IDC_DALSI, IDC_POSLEDNI}) tlacitka->Add(O(id), 0, wxRIGHT, 1);
  tlacitka->AddStretchSpacer();
  for (int id : {IDC_SMAZAT, IDC_PRIDAT, IDC_ZMENIT}) tlacitka->Add(O(id), 0, wxLEFT, M);

  auto* obsah = new wxBoxSizer(wxVERTICAL);
  obsah->Add(nahore, 0, wxEXPAND);
  obsah->Add(O(IDC_NADPIS_PRIPOJEK), 0, wxTOP, 3 * M);
  obsah->Add(mrizka, 1, wxEXPAND | wxTOP, M);
  obsah->Add(O(IDC_NA_SACHTU), 0, wxALIGN_RIGHT | wxTOP, 2 * M);
  obsah->Add(tlacitka, 0, wxEXPAND | wxTOP, 3 * M);
  d->Dokonci(obsah);
  d->EnterPravymDvojklikem();

  // The order is fixed: OnInitDialog fills the description list, so the controls must be connected
  // by then.
  logika->PripojOvladace(d->Ovladace(logika.get()));
  logika->OnInitDialog();
  return logika;
}

}  // namespace

// The drawing is stored in the base class before the editor is built, so it is already set when
// OnInitDialog runs.
std::unique_ptr<C_DialogKresli> VytvorDialPrvek(wxWindow* rodic, CKresli& kresli) {
  C_Dialog::NastavKresli(&kresli);
  return Sestav(rodic, true);
}

// Takes no drawing and leaves the stored one as it is.
std::unique_ptr<C_DialPrvek> VytvorModalniPrvek(wxWindow* rodic) { return Sestav(rodic, false); }

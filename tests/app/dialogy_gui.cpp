// The editing dialogs in the real program on the demo: a manhole picked in the drawing opens its
// editor with its values, a level typed into the real edit and applied changes the sheet, and
// Undo brings the sheet back; the route table lists the demo's records, a click on a row selects
// the record on the sheet and a double click opens its editor; a first crossing entered through
// the table's modal editor. Each dialog is saved as a screenshot to look at.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cmath>
#include <functional>

#include "dialogs/dial_prvek.h"
#include "dialogs/dial_trasa.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "platform/controls_wx.h"
#include "platform/numbers.h"
#include "program_okno.h"

namespace {

class DialogyProgramu : public ProgramOkno {
 protected:
  // The frame leaves the right part of the screen to the dialogs, so that the canvas read back
  // never shows one of them.
  bool SpustVedle(const std::vector<std::string>& argumenty) {
    if (!Spust(argumenty)) return false;
    ramec_->SetSize(0, 0, 1000, 900);
    Obsluz();
    return true;
  }
  CKresli& K() { return *CKresli::pKresli; }
  C_Trasa& T() { return *C_Trasa::GetPointer(); }
  template <class D>
  D& Dialog(int id) {
    return *dynamic_cast<D*>(K().VratDialog(id));
  }
  plt::WxControls& W(C_Dialog& d) { return dynamic_cast<plt::WxControls&>(d.O()); }
  wxDialog* Okno(C_Dialog& d) { return W(d).Dialog(); }
  void Odsun(C_Dialog& d) {
    Okno(d)->Move(1010, 20);
    Obsluz();
  }
  // A click of the real mouse at the middle of a window.
  void Klik(wxWindow* w, bool dvakrat = false) {
    wxUIActionSimulator sim;
    const wxRect r = w->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Obsluz(5);
    if (dvakrat)
      sim.MouseDblClick();
    else
      sim.MouseClick();
    Obsluz();
  }
  // Text typed by the real keyboard into an edit, over its whole text.
  void Napis(wxTextCtrl* e, const std::string& text) {
    wxGetTopLevelParent(e)->Raise();
    e->SetFocus();
    Obsluz();
    e->SelectAll();
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    Obsluz();
  }
  // Where a record's element lies on the screen: the middle of its last line in the canvas.
  wxPoint BodPrvku(S_Trasa* r) {
    SL_Line* l = K().NajdiLine(r);
    EXPECT_NE(l, nullptr);
    if (!l) return wxPoint();
    const wxPoint v(K().x_okno((l->line->x1 + l->line->x2) / 2), K().y_okno((l->line->y1 + l->line->y2) / 2));
    return ramec_->Pohled()->ClientToScreen(v);
  }
  void BezZnacky() {
    K().OdoznacMinulyEdit();
    K().l_dialog = nullptr;
  }
  S_Trasa* Sachta(double s) {
    for (DL_Trasa* u = T().hlava; u; u = u->next)
      if (u->data->typ == TYP_SACHTA && std::fabs(u->data->staniceni - s) < 0.001) return u->data;
    return nullptr;
  }
  void UlozDialog(C_Dialog& d, const std::string& jmeno) {
    Obsluz();
    const wxRect r = Okno(d)->GetScreenRect();
    Obrazovka(r.x, r.y, r.width, r.height).SaveFile(wxString::FromUTF8(slozka_ + jmeno + ".png"), wxBITMAP_TYPE_PNG);
  }
};

TEST_F(DialogyProgramu, AManholeEditedInItsEditorChangesTheSheetAndUndoRestoresIt) {
  ASSERT_TRUE(SpustVedle({Demo()})) << "no display";
  S_Trasa* s = Sachta(70.0);
  ASSERT_NE(s, nullptr);
  const double odtok = s->kota_dolni;
  // the pointer on the manhole's element in the canvas, then a click: its editor opens
  wxUIActionSimulator sim;
  sim.MouseMove(BodPrvku(s));
  Obsluz();
  ASSERT_NE(K().l_curr, nullptr);
  ASSERT_EQ(K().l_curr->line->owner, s);
  sim.MouseClick();
  Obsluz();
  auto& editor = Dialog<C_DialPrvek>(DLG_PRVEK);
  ASSERT_TRUE(editor.JeViditelne());
  Odsun(editor);
  auto* edit = dynamic_cast<wxTextCtrl*>(W(editor).Window(IDC_KOTA_DOLNI));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(std::string(edit->GetValue().utf8_str()), plt::Format("%0.2lf", odtok));
  EXPECT_EQ(std::string(dynamic_cast<wxTextCtrl*>(W(editor).Window(IDC_POPIS))->GetValue().utf8_str()), "Š2");
  auto* mrizka = dynamic_cast<wxGrid*>(W(editor).Window(IDC_PRIPOJKY));
  ASSERT_NE(mrizka, nullptr);
  EXPECT_EQ(std::string(mrizka->GetCellValue(1, 0).utf8_str()), "č.p. 14");
  UlozDialog(editor, "editor-manhole");
  // the sheet itself is compared, without the mark of the element in its dialog
  BezZnacky();
  const wxImage pred = Platno();

  // the outlet half a metre lower, typed and applied with the real controls
  Napis(edit, plt::Format("%0.2lf", odtok - 0.5));
  EXPECT_TRUE(dynamic_cast<wxCheckBox*>(W(editor).Window(IDC_NIVELETA_ZADANA))->GetValue());
  Klik(W(editor).Window(IDC_ZMENIT));
  S_Trasa* zmenena = Sachta(70.0);
  ASSERT_NE(zmenena, nullptr);
  EXPECT_NEAR(zmenena->kota_dolni, odtok - 0.5, 1e-9);
  EXPECT_EQ(zmenena->sachta->popis, std::optional<std::string>("Š2"));
  EXPECT_EQ(T().zmeneno, 1);
  const wxImage po = Platno();
  EXPECT_GT(Rozdil(pred, po), 100);

  // Undo: the sheet as it was, the editor with the restored manhole
  Prikaz(ID_EDIT_UNDO);
  ASSERT_NE(Sachta(70.0), nullptr);
  EXPECT_NEAR(Sachta(70.0)->kota_dolni, odtok, 1e-9);
  BezZnacky();
  const wxImage zpet = Platno();
  EXPECT_EQ(Rozdil(pred, zpet), 0);
  EXPECT_TRUE(editor.JeViditelne());
  EXPECT_EQ(std::string(edit->GetValue().utf8_str()), plt::Format("%0.2lf", odtok));

  // the other kinds the editor takes, to look at
  for (int typ : {TYP_TEREN, TYP_INVESTICE, TYP_VLOZKA}) {
    editor.Napln(T().NajdiVListu(typ, 0));
    UlozDialog(editor, "editor-" + std::to_string(typ));
  }
  prompty_.Answer(plt::IDNO);
  EXPECT_TRUE(Zavri());
}

TEST_F(DialogyProgramu, TheRouteTableListsTheRecordsAndARowSelectsAndOpensOne) {
  ASSERT_TRUE(SpustVedle({Demo()})) << "no display";
  // a double click on a manhole in the canvas: the table lists the manholes
  wxUIActionSimulator mys;
  mys.MouseMove(BodPrvku(Sachta(140.0)));
  Obsluz();
  mys.MouseDblClick();
  Obsluz();
  auto& tabulka = Dialog<C_DialTrasa>(DLG_TRASA);
  ASSERT_TRUE(tabulka.JeViditelne());
  EXPECT_EQ(tabulka.maska, VolbaTypu(TYP_SACHTA)->bit);
  Odsun(tabulka);
  // (its first click opened the manhole's editor, as a click does: out of the canvas's way too)
  auto& editor = Dialog<C_DialPrvek>(DLG_PRVEK);
  EXPECT_TRUE(editor.JeViditelne());
  Okno(editor)->Move(1010, 560);
  Obsluz();
  // every type
  Klik(W(tabulka).Window(IDC_VSE));
  ASSERT_TRUE(tabulka.maska == VSECHNY_TYPY);
  auto* seznam = dynamic_cast<wxListCtrl*>(W(tabulka).Window(IDC_SEZNAM));
  ASSERT_NE(seznam, nullptr);
  // every record of the demo but its elevation marks and labels, in route order
  std::vector<S_Trasa*> uvedene;
  for (DL_Trasa* u = T().hlava; u; u = u->next)
    if (VolbaTypu(u->data->typ)) uvedene.push_back(u->data);
  ASSERT_EQ(seznam->GetItemCount(), static_cast<int>(uvedene.size()));
  for (size_t i = 0; i < uvedene.size(); ++i)
    EXPECT_EQ(std::string(seznam->GetItemText(static_cast<long>(i), 1).utf8_str()),
              RadekZaznamu(T(), *uvedene[i], false));
  UlozDialog(tabulka, "table");

  // manholes only, by the real button
  Klik(W(tabulka).Window(VolbaTypu(TYP_SACHTA)->jen));
  EXPECT_EQ(tabulka.maska, VolbaTypu(TYP_SACHTA)->bit);
  ASSERT_EQ(seznam->GetItemCount(), 6);
  UlozDialog(tabulka, "table-manholes");

  // a click on the second manhole's row selects it on the sheet
  const wxImage pred = Platno();
  wxRect radek;
  ASSERT_TRUE(seznam->GetItemRect(1, radek));
  wxUIActionSimulator sim;
  const wxPoint bod = seznam->ClientToScreen(radek.GetPosition() + wxPoint(radek.width / 2, radek.height / 2));
  sim.MouseMove(bod);
  Obsluz(5);
  sim.MouseClick();
  Obsluz();
  S_Trasa* druha = Sachta(70.0);
  ASSERT_NE(K().l_curr, nullptr);
  EXPECT_EQ(K().l_curr->line->owner, druha);
  EXPECT_EQ(druha->oznacen, 1);
  EXPECT_GT(Rozdil(pred, Platno()), 20);

  // a double click opens its editor with its values
  editor.SchovejOkno();
  sim.MouseDblClick();
  Obsluz();
  ASSERT_TRUE(editor.JeViditelne());
  EXPECT_EQ(std::string(dynamic_cast<wxTextCtrl*>(W(editor).Window(IDC_STANICENI))->GetValue().utf8_str()), "70.00");
  // a click on a row's symbol opens its editor at once
  editor.SchovejOkno();
  ASSERT_TRUE(seznam->GetItemRect(2, radek));
  sim.MouseMove(seznam->ClientToScreen(radek.GetPosition() + wxPoint(seznam->GetColumnWidth(0) / 2, radek.height / 2)));
  Obsluz(5);
  sim.MouseClick();
  Obsluz();
  ASSERT_TRUE(editor.JeViditelne());
  EXPECT_EQ(std::string(dynamic_cast<wxTextCtrl*>(W(editor).Window(IDC_STANICENI))->GetValue().utf8_str()), "140.00");
  EXPECT_TRUE(Zavri());
}

TEST_F(DialogyProgramu, AFirstCrossingIsEnteredThroughTheTablesModalEditor) {
  ASSERT_TRUE(SpustVedle({Demo()})) << "no display";
  // a route with points and manholes but no crossing
  T().ZacniUpravu();
  for (DL_Trasa* u = T().hlava; u;) {
    DL_Trasa* dalsi = u->next;
    if (u->data->typ == TYP_INVESTICE) T().VyjmiZListu(u->data);
    u = dalsi;
  }
  K().UpdatePP(false);
  Prikaz(ID_OBJEKTY_SEZNAM);
  auto& tabulka = Dialog<C_DialTrasa>(DLG_TRASA);
  Odsun(tabulka);
  // while the modal editor runs: look at it, type the stationing, Enter
  bool bezel = false;
  wxTimer hlidac;
  hlidac.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* modal = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
      if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) modal = d;
    if (!modal || bezel) return;
    bezel = true;
    hlidac.Stop();
    modal->Move(1010, 400);
    Obsluz();
    const wxRect r = modal->GetScreenRect();
    Obrazovka(r.x, r.y, r.width, r.height).SaveFile(wxString::FromUTF8(slozka_ + "first-crossing.png"), wxBITMAP_TYPE_PNG);
    auto* staniceni = dynamic_cast<wxTextCtrl*>(modal->FindWindow(IDC_STANICENI));
    if (!staniceni) {
      modal->EndModal(2);
      return;
    }
    Napis(staniceni, "105");
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    Obsluz();
    // should the key not reach it, the run ends all the same and the test fails below
    if (modal->IsModal()) modal->EndModal(2);
  });
  hlidac.Start(50);
  Klik(W(tabulka).Window(VolbaTypu(TYP_INVESTICE)->jen));
  Obsluz();
  EXPECT_TRUE(bezel);
  S_Trasa* nove = T().NajdiVListu(TYP_INVESTICE, 0);
  ASSERT_NE(nove, nullptr);
  EXPECT_DOUBLE_EQ(nove->staniceni, 105.0);
  // selected in the drawing, its editor open, the table listing crossings only
  ASSERT_NE(K().l_curr, nullptr);
  EXPECT_EQ(K().l_curr->line->owner, nove);
  EXPECT_TRUE(Dialog<C_DialPrvek>(DLG_PRVEK).JeViditelne());
  EXPECT_EQ(tabulka.maska, VolbaTypu(TYP_INVESTICE)->bit);
  prompty_.Answer(plt::IDNO);
  EXPECT_TRUE(Zavri());
}

}  // namespace

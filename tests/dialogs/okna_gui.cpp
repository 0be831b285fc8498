// The dialogs' windows: every control of a dialog's table is built as its kind, the layout puts
// no shown control over another, writes from the logic fire no handlers while what the user does
// reaches the logic, Enter, Escape, the close box and the help key, and a modeless dialog comes
// back where it was left.

#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include "dialogs/dialogy_wx.h"
#include "dialogs/okno_dialogu_wx.h"
#include "model/sach.h"
#include "platform/config.h"
#include "platform/vzorek_barvy_wx.h"
#include "prostredi.h"
#include "wx_aplikace.h"

namespace {

using K = plt::ControlKind;

// What reached the logic, in order.
class Zapisovatel : public plt::ControlEvents {
 public:
  void OnChange(int id) override { denik.push_back("change " + std::to_string(id)); }
  void OnClick(int id) override { denik.push_back("click " + std::to_string(id)); }
  void OnFocus(int id) override { denik.push_back("focus " + std::to_string(id)); }
  void OnSelect(int id) override { denik.push_back("select " + std::to_string(id)); }
  void OnActivate(int id) override { denik.push_back("activate " + std::to_string(id)); }
  void OnHelp() override { denik.push_back("help"); }
  std::vector<std::string> denik;
};

const TabulkaOvladacu& MalaTabulka() {
  static const TabulkaOvladacu t = {
      {10, K::label, "Popisek"},  {11, K::edit, "", 0, 8},        {12, K::combo, "", 0, 8},
      {13, K::check, "Zaškrtni"}, {14, K::toggle, "T"},          {15, K::list, ""},
      {16, K::grid, "", 0, 3},    {17, K::button, "Tlačítko"},  {18, K::colour, ""},
  };
  return t;
}

class OknaDialogu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SpustWx());
    testdialogy::SlozkaTestu();
    plt::SetPrompts(&prompty);
    plt::SetConfig(&nastaveni);
    trasa = std::make_unique<C_Trasa>();
    kresli = std::make_unique<CKresli>();
    ramec = new wxFrame(nullptr, wxID_ANY, "Pelto", wxPoint(0, 0), wxSize(900, 700));
    ramec->Show();
    Obsluz();
  }
  void TearDown() override {
    dialog.reset();
    ramec->Destroy();
    Obsluz();
    kresli.reset();
    trasa.reset();
    plt::SetConfig(nullptr);
    plt::SetPrompts(nullptr);
    UkonciWx();
  }
  void Obsluz(int kol = 10) {
    for (int i = 0; i < kol; ++i) {
      wxTheApp->ProcessPendingEvents();
      wxYield();
      wxMilliSleep(3);
    }
  }
  // A small dialog of the test's table holding the controls `ids`.
  C_OknoDialogu* MaleOkno(int id, std::vector<int> ids) {
    auto* okno = new C_OknoDialogu(ramec, id, MalaTabulka(), true);
    auto* radky = new wxBoxSizer(wxVERTICAL);
    for (int i : ids) radky->Add(okno->O(i), 0, wxEXPAND | wxALL, 2);
    okno->Dokonci(radky);
    return okno;
  }
  static plt::WxControls& W(C_Dialog& d) { return dynamic_cast<plt::WxControls&>(d.O()); }

  // Each control of the table exists in the window as its kind.
  void OverOvladace(C_Dialog& d, const TabulkaOvladacu& tabulka) {
    for (const S_Ovladac& o : tabulka) {
      wxWindow* w = W(d).Window(o.id);
      ASSERT_NE(w, nullptr) << o.id;
      bool druh = false;
      switch (o.druh) {
        case K::label: druh = dynamic_cast<wxStaticText*>(w); break;
        case K::edit: druh = dynamic_cast<wxTextCtrl*>(w); break;
        case K::check: druh = dynamic_cast<wxCheckBox*>(w); break;
        case K::button: druh = dynamic_cast<wxButton*>(w); break;
        case K::toggle: druh = dynamic_cast<wxToggleButton*>(w); break;
        case K::combo: druh = dynamic_cast<wxComboBox*>(w); break;
        case K::list: druh = dynamic_cast<wxListCtrl*>(w); break;
        case K::grid: druh = dynamic_cast<wxGrid*>(w); break;
        case K::picture: druh = dynamic_cast<wxStaticBitmap*>(w); break;
        case K::group: druh = dynamic_cast<wxStaticBox*>(w); break;
        case K::colour: druh = dynamic_cast<CVzorekBarvy*>(w); break;
      }
      EXPECT_TRUE(druh) << o.id << " is a " << w->GetClassInfo()->GetClassName();
    }
  }
  // No control that is shown lies over another, and each lies inside the dialog.
  void OverRozlozeni(C_Dialog& d, const TabulkaOvladacu& tabulka, const std::string& co) {
    wxDialog* dlg = W(d).Dialog();
    const wxRect klient(wxPoint(0, 0), dlg->GetClientSize());
    std::vector<std::pair<int, wxRect>> ukazane;
    for (const S_Ovladac& o : tabulka) {
      wxWindow* w = W(d).Window(o.id);
      if (!w || !w->IsShown() || o.druh == K::group) continue;
      const wxRect r(dlg->ScreenToClient(w->GetScreenPosition()), w->GetSize());
      EXPECT_TRUE(klient.Contains(r)) << co << ": " << o.id << " at " << r.x << "," << r.y << " " << r.width << "x"
                                      << r.height << " outside " << klient.width << "x" << klient.height;
      EXPECT_GT(r.width, 0) << co << ": " << o.id;
      for (const auto& [id, q] : ukazane)
        EXPECT_FALSE(q.Intersects(r)) << co << ": " << id << " and " << o.id << " overlap";
      ukazane.push_back({o.id, r});
    }
  }

  plt::ScriptedPrompts prompty;
  plt::MemoryConfig nastaveni;
  std::unique_ptr<C_Trasa> trasa;
  std::unique_ptr<CKresli> kresli;
  wxFrame* ramec = nullptr;
  std::unique_ptr<C_DialogKresli> dialog;
};

TEST_F(OknaDialogu, TheRecordEditorIsBuiltFromItsTableAndLaidOutForEachType) {
  trasa->PridejTerenNiveletu(0.0, 250.0, 250.0, 248.0, 248.0, 0.1, false);
  C_Sach* s = trasa->PridejSachtu(40.0, 251.0, 251.0, 248.5, 248.4, NEZADANA_KOTA, "S1", 170.0, 0, false);
  for (int i = 0; i < 6; ++i) s->PridejPripojku(("č.p. " + std::to_string(i)).c_str(), 249.5, 150.0, 0.4, 90.0);
  trasa->PridejInvestici(25.0, 3, 300.0, 247.0, "vodovod", 0.0);
  trasa->PridejVlozku(30.0, 150.0, 1.5, 1, "p1");
  dialog = VytvorDialPrvek(ramec, *kresli);
  auto& d = dynamic_cast<C_DialPrvek&>(*dialog);
  OverOvladace(d, OvladacePrvku());
  for (int typ : {TYP_TEREN, TYP_SACHTA, TYP_INVESTICE, TYP_VLOZKA}) {
    SCOPED_TRACE(typ);
    d.Napln(trasa->NajdiVListu(typ, 0));
    Obsluz();
    EXPECT_TRUE(d.JeViditelne());
    OverRozlozeni(d, OvladacePrvku(), std::to_string(typ));
  }
  // the grid of the manhole holds all six connections and an empty row
  d.Napln(trasa->NajdiVListu(TYP_SACHTA, 0));
  auto* g = dynamic_cast<wxGrid*>(W(d).Window(IDC_PRIPOJKY));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GetNumberRows(), 7);
  EXPECT_EQ(std::string(g->GetCellValue(5, 0).utf8_str()), "č.p. 5");
  // a manhole is wider than a point: the manhole column comes and goes
  const int sirka_sachty = W(d).Dialog()->GetSize().x;
  d.Napln(trasa->NajdiVListu(TYP_TEREN, 0));
  Obsluz();
  EXPECT_LT(W(d).Dialog()->GetSize().x, sirka_sachty);
  // a level typed, then a right double click on the dialog: the point is changed
  dynamic_cast<wxTextCtrl*>(W(d).Window(IDC_TEREN))->SetValue("251.25");
  EXPECT_TRUE(dynamic_cast<wxCheckBox*>(W(d).Window(IDC_TEREN_ZADAN))->GetValue());
  wxMouseEvent dvojklik(wxEVT_RIGHT_DCLICK);
  dvojklik.SetEventObject(W(d).Dialog());
  W(d).Dialog()->GetEventHandler()->ProcessEvent(dvojklik);
  Obsluz();
  ASSERT_NE(trasa->NajdiVListu(TYP_TEREN, 0), nullptr);
  EXPECT_DOUBLE_EQ(trasa->NajdiVListu(TYP_TEREN, 0)->teren, 251.25);
}

TEST_F(OknaDialogu, TheRouteTableIsBuiltFromItsTable) {
  trasa->PridejTerenNiveletu(0.0, 250.0, 250.0, 248.0, 248.0, 0.1, false);
  trasa->PridejSachtu(40.0, 251.0, 251.0, 248.5, 248.4, NEZADANA_KOTA, "S1", 170.0, 0, false);
  dialog = VytvorDialTrasa(ramec, *kresli);
  auto& d = dynamic_cast<C_DialTrasa&>(*dialog);
  OverOvladace(d, OvladaceTrasy());
  d.Ukaz(nullptr);
  Obsluz();
  OverRozlozeni(d, OvladaceTrasy(), "table");
  auto* l = dynamic_cast<wxListCtrl*>(W(d).Window(IDC_SEZNAM));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GetItemCount(), 2);
  EXPECT_EQ(std::string(l->GetItemText(1, 1).utf8_str()).substr(0, 9), "    40.00");
}

TEST_F(OknaDialogu, WritesFireNothingAndWhatTheUserDoesReachesTheLogic) {
  std::vector<int> vse;
  for (const S_Ovladac& o : MalaTabulka()) vse.push_back(o.id);
  C_OknoDialogu* okno = MaleOkno(999, vse);
  Zapisovatel z;
  std::unique_ptr<plt::Controls> o = okno->Ovladace(&z);
  o->ShowDialog(true);
  Obsluz();

  // the logic's writes
  o->SetText(11, "12.5");
  o->SetText(12, "vodovod");
  o->SetItems(12, {"a", "b"});
  o->Check(13, true);
  o->Check(14, true);
  o->SetColumns(15, {"Typ", "Text"});
  o->SetRows(15, {{1, {"první"}}, {2, {"druhý"}}});
  o->Select(15, 1);
  o->SetColumns(16, {"A", "B"});
  o->SetRows(16, {{-1, {"x", "1"}}, {-1, {"y", ""}}});
  Obsluz();
  EXPECT_EQ(z.denik, std::vector<std::string>{});
  EXPECT_EQ(o->Text(11), "12.5");
  EXPECT_EQ(o->Text(12), "vodovod");  // new items, the text kept
  EXPECT_EQ(o->Items(12), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(o->Checked(13));
  EXPECT_TRUE(o->Checked(14));
  EXPECT_EQ(o->Selection(15), 1);
  EXPECT_EQ(o->Rows(16).at(0).cells, (std::vector<std::string>{"x", "1"}));
  EXPECT_EQ(o->Text(10), "Popisek");

  // the user
  auto* edit = dynamic_cast<wxTextCtrl*>(okno->O(11));
  edit->SetValue("13");  // as typing does
  auto* seznam = dynamic_cast<wxListCtrl*>(okno->O(15));
  seznam->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  wxListEvent dvojklik(wxEVT_LIST_ITEM_ACTIVATED, 15);
  dvojklik.SetEventObject(seznam);
  seznam->GetEventHandler()->ProcessEvent(dvojklik);
  auto* mrizka = dynamic_cast<wxGrid*>(okno->O(16));
  mrizka->SetCellValue(1, 1, "7");
  wxGridEvent bunka(16, wxEVT_GRID_CELL_CHANGED, mrizka, 1, 1);
  mrizka->GetEventHandler()->ProcessEvent(bunka);
  wxCommandEvent klik(wxEVT_BUTTON, 17);
  klik.SetEventObject(okno->O(17));
  okno->O(17)->GetEventHandler()->ProcessEvent(klik);
  Obsluz();
  EXPECT_EQ(z.denik, (std::vector<std::string>{"change 11", "select 15", "activate 15", "change 16", "click 17"}));
  EXPECT_EQ(o->Rows(16).at(1).cells, (std::vector<std::string>{"y", "7"}));

  // the keys of the dialog: Enter, the help key, Escape; and the close box
  z.denik.clear();
  edit->SetFocus();
  Obsluz();
  wxUIActionSimulator sim;
  sim.Char(WXK_RETURN);
  Obsluz();
  sim.Char(WXK_F1);
  Obsluz();
  sim.Char(WXK_ESCAPE);
  Obsluz();
  okno->Close();
  Obsluz();
  EXPECT_EQ(z.denik, (std::vector<std::string>{"click 1", "help", "click 2", "click 2"}));
  // the close box left the window to the logic
  EXPECT_TRUE(o->DialogShown());
  o.reset();
  Obsluz();
}

TEST_F(OknaDialogu, AModelessDialogComesBackWhereItWasLeft) {
  C_OknoDialogu* okno = MaleOkno(998, {10});
  Zapisovatel z;
  std::unique_ptr<plt::Controls> o = okno->Ovladace(&z);
  o->ShowDialog(true);
  Obsluz();
  o->MoveDialog(310, 220);
  Obsluz();
  const wxPoint kde = okno->GetPosition();
  o->ShowDialog(false);
  EXPECT_EQ(nastaveni.ReadInt("Dialogs", "X998", -1), kde.x);
  EXPECT_EQ(nastaveni.ReadInt("Dialogs", "Y998", -1), kde.y);
  o.reset();
  Obsluz();
  // the next run of the program: the dialog made anew shows where the last one was
  C_OknoDialogu* druhe = MaleOkno(998, {10});
  std::unique_ptr<plt::Controls> o2 = druhe->Ovladace(&z);
  o2->ShowDialog(true);
  Obsluz();
  EXPECT_EQ(druhe->GetPosition(), kde);
  // a place off every screen is given up
  o2->ShowDialog(false);
  o2.reset();
  nastaveni.WriteInt("Dialogs", "X998", 90000);
  C_OknoDialogu* treti = MaleOkno(998, {10});
  std::unique_ptr<plt::Controls> o3 = treti->Ovladace(&z);
  o3->ShowDialog(true);
  Obsluz();
  EXPECT_LT(treti->GetPosition().x, 5000);
}

TEST_F(OknaDialogu, TheColourSwatchTakesAChosenColourAndKeepsItsOwnOnCancel) {
  C_OknoDialogu* okno = MaleOkno(997, {18});
  Zapisovatel z;
  std::unique_ptr<plt::Controls> o = okno->Ovladace(&z);
  o->ShowDialog(true);
  o->SetColour(18, 0x0000FF);
  Obsluz();
  auto* vzorek = dynamic_cast<CVzorekBarvy*>(okno->O(18));
  ASSERT_NE(vzorek, nullptr);
  EXPECT_EQ(vzorek->barva, 0x0000FFu);
  auto klik = [&] {
    wxMouseEvent e(wxEVT_LEFT_DOWN);
    e.SetEventObject(vzorek);
    vzorek->GetEventHandler()->ProcessEvent(e);
    Obsluz();
  };
  // the colour dialog cancelled: the swatch keeps its colour and says nothing
  const CVzorekBarvy::VyberBarvy puvodni = CVzorekBarvy::vyber;
  uint32_t nabidnuta = 0;
  CVzorekBarvy::vyber = [&](wxWindow*, uint32_t& b) {
    nabidnuta = b;
    b = 0x00123456;  // what the dialog showed last, not taken
    return false;
  };
  klik();
  EXPECT_EQ(nabidnuta, 0x0000FFu);  // the dialog starts at the swatch's colour
  EXPECT_EQ(o->Colour(18), 0x0000FFu);
  EXPECT_TRUE(z.denik.empty());
  // a colour chosen: taken and told
  CVzorekBarvy::vyber = [&](wxWindow*, uint32_t& b) {
    b = 0x00FF8000;
    return true;
  };
  klik();
  CVzorekBarvy::vyber = puvodni;
  EXPECT_EQ(o->Colour(18), 0x00FF8000u);
  EXPECT_EQ(z.denik, std::vector<std::string>{"change 18"});
}

}  // namespace

// The engine as the switchboard of its dialogs, with dialogs that write down what they are
// asked: which are made and when, which one opens for a record, which ones hide, and how undo
// and redo keep the open dialog with the restored record.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drawing/fake_view.h"
#include "drawing/kresli.h"
#include "model/profily.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

using Denik = std::vector<std::string>;

// Notes its own id with each request in a log shared by all dialogs, so a test can compare the
// order across dialogs. The destructor writes to that log too, so the log must outlive the dialog.
// Filling also makes the dialog visible, and "fill" and "table" tell the two ways apart.
class ZaznamovyDialog : public C_DialogKresli {
 public:
  ZaznamovyDialog(int id, Denik& d) : C_DialogKresli(id), denik(d) {}
  void UkazOkno() override { viditelny = true, Zapis("show"); }
  void SchovejOkno() override { viditelny = false, Zapis("hide"); }
  bool JeViditelne() const override { return viditelny; }
  void Napln(S_Trasa* z) override { naplnen = z, viditelny = true, Zapis("fill"); }
  void Ukaz(S_Trasa* z) override { naplnen = z, viditelny = true, Zapis("table"); }
  void NastavStaniceni(double s) override { Zapis("stationing " + std::to_string(static_cast<int>(s))); }
  void NaplnPrutok() override { Zapis("inflow"); }
  void NactiPOL_XY(int mod, const std::string& soubor) override {
    Zapis("list " + std::to_string(mod) + " " + soubor);
  }
  void NactiDXF(const std::string& soubor, const std::string&, bool) override { Zapis("dxf " + soubor); }
  ~ZaznamovyDialog() override { Zapis("gone"); }

  void Zapis(const std::string& co) { denik.push_back(std::to_string(VratId()) + " " + co); }
  Denik& denik;
  bool viditelny = false;
  S_Trasa* naplnen = nullptr;
};

// The request is logged before chybi is consulted, so a dialog that is refused still leaves a
// "made" line. The engine owns what is returned; the map keeps plain pointers, which are valid
// only until the engine destroys its dialogs.
class Tvurce : public I_TvurceDialogu {
 public:
  std::unique_ptr<C_DialogKresli> VytvorDialog(int id, CKresli&) override {
    denik.push_back(std::to_string(id) + " made");
    if (chybi.count(id)) return nullptr;
    auto d = std::make_unique<ZaznamovyDialog>(id, denik);
    dialogy[id] = d.get();
    return d;
  }
  std::set<int> chybi;
  std::map<int, ZaznamovyDialog*> dialogy;
  Denik denik;
};

// Keeps the sequence of cursors, where the base class keeps the last one. The inherited cursor
// field is no longer updated here.
class PohledSKurzorem : public FakeView {
 public:
  void SetCursor(int c) override { kurzory.push_back(c); }
  std::vector<int> kurzory;
};

class DialogyKresli : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ProfilyPotrubi.SmazVse();
    trasa = std::make_unique<C_Trasa>();
    kresli = std::make_unique<CKresli>();
    kresli->NastavTvurceDialogu(&tvurce);
  }
  // The engine must go while the factory's log and the view still exist. Both are declared after
  // it, so they would otherwise be destroyed first, and the dialogs would write their last line
  // into a dead log. The pipe profiles and the zoom history are global and would leak into the
  // next test.
  void TearDown() override {
    kresli->SetCWnd(nullptr);
    kresli.reset();
    trasa.reset();
    g_ProfilyPotrubi.SmazVse();
    g_Ram.SmazHistorii();
  }
  // Binding the first view creates the dialogs. Their "made" lines are then dropped, so a test
  // sees only what it causes itself.
  void Navaz() {
    kresli->SetCWnd(&pohled);
    tvurce.denik.clear();
  }
  ZaznamovyDialog& D(int id) { return *tvurce.dialogy.at(id); }
  // The lines of the one record of a type (the last line is the one made current).
  SL_Line* LinkaTypu(int typ) {
    // The walk does not stop at the first match, so the last line wins. Lines without an owner are
    // passed over, and a type that draws nothing gives null.
    SL_Line* nalez = nullptr;
    for (SL_Line* u = kresli->VratPrvniLine(); u; u = u->next)
      if (u->line->owner && u->line->owner->typ == typ) nalez = u;
    return nalez;
  }
  // A short route with a record of every kind that has an editing dialog.
  void Trasa() {
    trasa->PridejTerenNiveletu(0.0, 250.0, NEZADANA_KOTA, 248.0, 248.0, NEZADANA_KOTA, false);
    trasa->PridejMaterial(0.0, TVAR_KRUHOVY, 300.0, "PVC", 0.0015f, 80.0f);
    trasa->PridejSachtu(40.0, 251.0, NEZADANA_KOTA, 248.5, 248.5, NEZADANA_KOTA, "S1", 180.0, 0, false);
    trasa->PridejInvestici(25.0, 'v', 100.0, 249.5, "voda", 0.0);
    trasa->PridejChranicku(10.0, 20.0, 500, 0.1, "CH");
    trasa->PridejSoubeh(50.0, 70.0, 0, "SB");
    trasa->PridejKulturu(30.0, "louka");
    trasa->PridejVykop(5.0, 1.0, 0.8, 1.0, true);
    trasa->PridejTerenNiveletu(100.0, 252.0, NEZADANA_KOTA, 249.0, 249.0, NEZADANA_KOTA, false);
    trasa->InterpolujCelyList();
    // The rebuild comes last, once the records are complete, because LinkaTypu searches the drawn
    // lines and not the records.
    kresli->UpdatePP(false);
  }

  std::unique_ptr<C_Trasa> trasa;
  std::unique_ptr<CKresli> kresli;
  Tvurce tvurce;
  PohledSKurzorem pohled;
};

}  // namespace

TEST_F(DialogyKresli, TheFirstBindingMakesEveryDialogInOrderAndTheNextOnesNone) {
  kresli->SetCWnd(&pohled);
  ASSERT_EQ(tvurce.denik.size(), 16u);
  for (size_t i = 0; i < PORADI_DIALOGU.size(); ++i)
    EXPECT_EQ(tvurce.denik[i], std::to_string(PORADI_DIALOGU[i]) + " made");
  EXPECT_EQ(pohled.kurzory, (std::vector<int>{plt::CURSOR_INFO}));
  std::vector<int> ids;
  for (const plt::MenuItem& m : kresli->menu_popup) ids.push_back(m.id);
  EXPECT_EQ(ids, (std::vector<int>{2504, 2509, 32802, 32803, 0, 2511, 2502}));

  // a second view: stored, nothing made, the cursor left alone
  PohledSKurzorem druhy;
  // The dialogs belong to the engine, not to a view, so a change of view must neither make them
  // again nor add the popup items a second time.
  kresli->SetCWnd(&druhy);
  EXPECT_EQ(tvurce.denik.size(), 16u);
  EXPECT_EQ(kresli->VratView(), &druhy);
  EXPECT_TRUE(druhy.kurzory.empty());
  EXPECT_EQ(kresli->menu_popup.size(), 7u);
}

TEST_F(DialogyKresli, MissingDialogsAreSimplyAbsent) {
  tvurce.chybi = {DLG_TRASA, DLG_IMPORT, DLG_POSUN_STANICENI, DLG_VSTUPNI_PRUTOK, DLG_SKLON};
  Navaz();
  EXPECT_EQ(kresli->VratDialog(DLG_TRASA), nullptr);
  // the popup is made at the route table's place all the same
  EXPECT_EQ(kresli->menu_popup.size(), 7u);
  Trasa();
  // With a current element set, the calls below cannot be skipped merely for want of one.
  kresli->l_curr = LinkaTypu(TYP_SACHTA);
  kresli->UkazDialogTrasa();
  kresli->UpdateTrasa();
  kresli->OnLButtonDblClk(0, {0, 0});
  kresli->NastavKresliPosunStan();
  kresli->NastavKresliDialVstupQ();
  kresli->PrectiDXF("a.dxf", "", true);
  kresli->PrectiPOL_XY("a.pol", 1);
  kresli->PrectiXML_Import("a.xml", "");
  // the save range is there, the slope dialog is not: showing the slope hides nothing
  D(DLG_ROZSAH_ULOZENI).viditelny = true;
  kresli->NastavKresliDialSklon();
  EXPECT_TRUE(D(DLG_ROZSAH_ULOZENI).viditelny);
  // Beyond not crashing, no other dialog may have been shown, hidden or filled in place of an
  // absent one.
  EXPECT_TRUE(tvurce.denik.empty());
}

// The current line is set by hand instead of by hovering, and the record's type then decides the
// dialog. Terrain, manhole and crossing share one dialog, so the filled record is checked as well
// as the dialog's id.
TEST_F(DialogyKresli, TheDialogOfTheCurrentElementByItsRecordType) {
  Navaz();
  Trasa();
  const struct {
    int typ;
    int dialog;  // 0: none opens
  } pripady[] = {{TYP_TEREN, DLG_PRVEK},         {TYP_SACHTA, DLG_PRVEK},   {TYP_INVESTICE, DLG_PRVEK},
                 {TYP_MATERIAL, DLG_MATERIAL},   {TYP_CHRANICKA, DLG_CHRANICKA},
                 {TYP_SOUBEH, DLG_SOUBEH},       {TYP_KULTURA, DLG_OBJEKTY}, {TYP_VYKOP, 0}};
  // a trench draws no line of its own on this sheet: one is lent to it
  if (!LinkaTypu(TYP_VYKOP)) kresli->VratPrvniLine()->line->owner = trasa->NajdiVListu(TYP_VYKOP, 0);
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.typ);
    SL_Line* l = LinkaTypu(p.typ);
    ASSERT_NE(l, nullptr);
    tvurce.denik.clear();
    kresli->l_curr = l;
    kresli->NastavDialogTyp();
    // marked as edited whether a dialog opens or not; the one marked before is let go
    EXPECT_EQ(l->line->state, 3);
    EXPECT_EQ(kresli->l_dialog, l);
    // Counting over the whole list proves that the mark moved: if the previous line kept state 3,
    // the second case would count 2.
    int oznacenych = 0;
    for (SL_Line* u = kresli->VratPrvniLine(); u; u = u->next) oznacenych += u->line->state == 3;
    EXPECT_EQ(oznacenych, 1);
    if (p.dialog) {
      EXPECT_EQ(tvurce.denik, (Denik{std::to_string(p.dialog) + " fill"}));
      EXPECT_EQ(D(p.dialog).naplnen, l->line->owner);
    } else {
      EXPECT_TRUE(tvurce.denik.empty());
    }
  }
  // no current element: nothing at all
  kresli->l_curr = nullptr;
  tvurce.denik.clear();
  kresli->NastavDialogTyp();
  EXPECT_TRUE(tvurce.denik.empty());
  // These types have no record in the test route, so their mapping is asked for directly.
  EXPECT_EQ(DialogTypu(TYP_VKOTA), DLG_VYSKOVA_KOTA);
  EXPECT_EQ(DialogTypu(TYP_POPIS), DLG_POPIS);
  EXPECT_EQ(DialogTypu(TYP_PARCELA), DLG_OBJEKTY);
  EXPECT_EQ(DialogTypu(TYP_VLOZKA), DLG_PRVEK);
}

// Everything is made visible first, so whatever is hidden afterwards was hidden by this call. The
// sets must match exactly: hiding one dialog too many fails just like hiding one too few.
TEST_F(DialogyKresli, HidingLeavesTheToolDialogsAsTheyAre) {
  Navaz();
  for (int id : PORADI_DIALOGU) D(id).viditelny = true;
  kresli->SchovejDialogy();
  std::set<int> skryte;
  for (int id : PORADI_DIALOGU)
    if (!D(id).viditelny) skryte.insert(id);
  EXPECT_EQ(skryte, (std::set<int>{DLG_TRASA, DLG_PRVEK, DLG_CHRANICKA, DLG_SOUBEH, DLG_MATERIAL,
                                   DLG_OBJEKTY, DLG_VYKOP, DLG_VSTUPNI_PRUTOK}));
}

TEST_F(DialogyKresli, ForwardersShowTheirDialog) {
  Navaz();
  Trasa();
  kresli->l_curr = LinkaTypu(TYP_SACHTA);
  kresli->NastavDialogTyp();
  tvurce.denik.clear();
  kresli->NastavKresliPosunStan();
  kresli->NastavKresliDialSklon();
  kresli->NastavKresliDialZapisRozsah();
  kresli->NastavKresliDialVstupQ();
  kresli->PrectiPOL_XY("a.pol", 2);
  kresli->PrectiDXF("b.dxf", "", false);
  kresli->UkazDialogTrasa();
  // The stationing 40 comes from the current manhole. Slope (175) and save range (189) exclude
  // each other, so each hides the other before it shows. The order within a pair matters too: the
  // point list is loaded before dialog 157 is shown, the DXF after it.
  EXPECT_EQ(tvurce.denik, (Denik{"164 show", "164 stationing 40", "189 hide", "175 show", "175 hide",
                                 "189 show", "205 show", "205 inflow", "157 list 2 a.pol", "157 show",
                                 "157 show", "157 dxf b.dxf", "129 table"}));
  EXPECT_EQ(D(DLG_TRASA).naplnen, kresli->l_curr->line->owner);
}

TEST_F(DialogyKresli, UndoKeepsTheOpenDialogWithTheRestoredRecordOrHidesThem) {
  Navaz();
  Trasa();
  S_Trasa* soubeh = LinkaTypu(TYP_SOUBEH)->line->owner;
  // The id is kept because undo restores records, and the current one is recognised afterwards by
  // id, not by its old address.
  const int id = soubeh->id;
  trasa->id_aktivni = id;
  trasa->ZacniUpravu();
  trasa->PridejKulturu(80.0, "pole");
  kresli->UpdatePP(false);

  // the sleeve dialog is open, the restored current element is a parallel run: all go
  D(DLG_CHRANICKA).viditelny = true;
  tvurce.denik.clear();
  kresli->KrokZpet();
  ASSERT_NE(kresli->l_curr, nullptr);
  EXPECT_EQ(kresli->l_curr->line->owner->id, id);
  EXPECT_FALSE(D(DLG_CHRANICKA).viditelny);
  // The route table was never shown in this test, yet it is told to hide: the request goes out
  // regardless of visibility. Only its presence is checked, not its place among the other hides.
  EXPECT_NE(std::find(tvurce.denik.begin(), tvurce.denik.end(), "129 hide"), tvurce.denik.end());

  // the parallel-run dialog is open: it is filled again with the restored record
  D(DLG_SOUBEH).viditelny = true;
  tvurce.denik.clear();
  kresli->KrokVpred();
  // Exactly one entry: the matching dialog is refilled in place, with no hiding in between.
  EXPECT_EQ(tvurce.denik, (Denik{"178 fill"}));
  EXPECT_EQ(D(DLG_SOUBEH).naplnen, kresli->l_curr->line->owner);
  EXPECT_EQ(D(DLG_SOUBEH).naplnen->typ, TYP_SOUBEH);

}

TEST_F(DialogyKresli, UndoThatFindsNoActiveElementLeavesTheDialogs) {
  Navaz();
  Trasa();
  // an edit made while no record was active
  trasa->id_aktivni = 987654;
  trasa->ZacniUpravu();
  trasa->PridejKulturu(90.0, "les");
  kresli->UpdatePP(false);
  // The dialog is open and of a kind that undo could refill, so an empty log means it was neither
  // refilled nor hidden.
  D(DLG_SOUBEH).viditelny = true;
  tvurce.denik.clear();
  kresli->KrokZpet();
  EXPECT_EQ(trasa->JeTypVListu(TYP_KULTURA), 1);
  EXPECT_TRUE(tvurce.denik.empty());
  EXPECT_TRUE(D(DLG_SOUBEH).viditelny);
}

TEST_F(DialogyKresli, TheDialogsGoInTheirOrderBeforeTheEngine) {
  Navaz();
  // Called directly, so the order can be read from the destructors' "gone" lines while the engine
  // itself still lives. The pointers in the factory's map are dead from here on, so D() must not
  // be used.
  kresli->ZnicDialogy();
  Denik ocekavany;
  for (int id : PORADI_ZANIKU) ocekavany.push_back(std::to_string(id) + " gone");
  EXPECT_EQ(tvurce.denik, ocekavany);
  for (int id : PORADI_DIALOGU) EXPECT_EQ(kresli->VratDialog(id), nullptr);
}

TEST_F(DialogyKresli, TheDefaultUserPipeProfileIsAClosedPolygonAddedOnlyToAnEmptyList) {
  kresli->OnPotrubiPlg();
  ASSERT_EQ(g_ProfilyPotrubi.Pocet(), 1);
  const C_PricnyProfil& p = *g_ProfilyPotrubi.Vrat(0);
  EXPECT_EQ(p.nazev, "polygon");
  std::vector<std::pair<double, double>> body;
  for (const S_BodProfilu& b : p.body()) body.emplace_back(b.x, b.y);
  // Five points for four corners: the first is repeated at the end to close the shape.
  EXPECT_EQ(body, (std::vector<std::pair<double, double>>{{0, 2}, {1, 0}, {2, 0}, {3, 2}, {0, 2}}));
  // The second call finds a profile in the list, so it must neither add another nor append points
  // to the existing one.
  kresli->OnPotrubiPlg();
  EXPECT_EQ(g_ProfilyPotrubi.Pocet(), 1);
  EXPECT_EQ(g_ProfilyPotrubi.Vrat(0)->pocet(), 5);
}

TEST_F(DialogyKresli, DefaultSettingsClearTheZoomHistory) {
  g_Ram.NastavVyrez(0, 0, 100, 100);
  g_Ram.NastavVyrez(0, 0, 50, 50);
  // Without a history to begin with, the check after the reset would pass by itself.
  ASSERT_TRUE(g_Ram.MaHistorii());
  // Moved away from the default 0, so that the reset shows.
  CVykres::pVykres->minuty_zalohy = 7;
  kresli->DefaultVykres();
  EXPECT_FALSE(g_Ram.MaHistorii());
  EXPECT_EQ(CVykres::pVykres->minuty_zalohy, 0);
}

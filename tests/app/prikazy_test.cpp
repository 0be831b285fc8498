// The command table's enable and check rules: a table of states and ids, the state taken from a
// real route and engine, and the menu layout the table belongs to.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "prikazy.h"

namespace {

// Finds table rows by id, evaluates them against hand-filled states and compares the enabled and
// checked flags that come back. Most tests go through this helper: NajdiPrikaz gives the row, and
// VyhodnotPrikaz combines it with the state and the handler flag. An id without a row records a
// failure and yields a default result, so the null row is not dereferenced here. One test takes
// its states from a live route and engine through ZjistiStav, and the last one walks the menu and
// toolbar tables with no state at all.
S_StavPolozky Stav(int id, const S_StavPrikazu& s, bool obsluha = true) {
  const S_Prikaz* p = NajdiPrikaz(id);
  EXPECT_NE(p, nullptr) << id;
  return p ? VyhodnotPrikaz(*p, s, obsluha) : S_StavPolozky{};
}

}  // namespace

TEST(Prikazy, EnableRulesFollowTheStateOfTheProject) {
  S_StavPrikazu prazdna;
  S_StavPrikazu trasa;
  // The two flags are separate levels: trasa alone is a route with one node, druhy_uzel adds the
  // second. Save As is already open at the first level, while Import closes there.
  trasa.trasa = trasa.druhy_uzel = true;
  S_StavPrikazu jediny;  // one node only
  jediny.trasa = true;
  jediny.undo_posledni = 1;
  jediny.undo_pozice = 1;
  // Copied from trasa so that one field differs: ID_MOD_SOUBEH is false for trasa and true here,
  // which pins the rule to that field.
  S_StavPrikazu soubeh = trasa;
  soubeh.soubeh = true;
  S_StavPrikazu zoom = trasa;
  zoom.zoom_zpet = true;
  const struct {
    int id;
    const S_StavPrikazu* stav;
    bool povoleno;
  } pripady[] = {
      {ID_FILE_NEW, &prazdna, true},       {ID_FILE_OPEN, &prazdna, true},
      {ID_FILE_SAVE, &prazdna, false},     {ID_FILE_SAVE, &trasa, true},
      {ID_FILE_SAVE_AS, &prazdna, false},  {ID_FILE_SAVE_AS, &jediny, true},
      {ID_IMPORT, &prazdna, true},         {ID_IMPORT, &jediny, false},
      {ID_EXPORT, &prazdna, false},        {ID_FILE_PRINT, &trasa, true},
      {ID_MOD_SOUBEH, &trasa, false},      {ID_MOD_SOUBEH, &soubeh, true},
      {ID_MOD_NIVELETA, &prazdna, false},  {ID_MOD_NIVELETA, &trasa, true},
      {ID_ZMENSIT, &prazdna, false},       {ID_ZMENSIT, &trasa, true},
      {ID_ZOOM_PREDCHOZI, &trasa, false},  {ID_ZOOM_PREDCHOZI, &zoom, true},
      {ID_ZOOM_OPAKOVAT, &zoom, false},    {ID_JDI_ZACATEK, &prazdna, true},
      {ID_NASTAVENI_JAZYKA, &prazdna, true}, {ID_APP_EXIT, &prazdna, true},
  };
  for (const auto& p : pripady) EXPECT_EQ(Stav(p.id, *p.stav).povoleno, p.povoleno) << p.id;
}

TEST(Prikazy, UndoAndRedoFollowTheHistory) {
  const struct {
    bool trasa, druhy_uzel;
    // With two nodes, redo is open where pozice is below posledni: 1 of 3 and 0 of 3, but not 3 of
    // 3. Position 0 alone does not decide undo: it is open at 0 of 0 and closed at 0 of 3.
    int posledni, pozice;
    bool zpet, vpred;
  } pripady[] = {
      {true, true, -1, 0, false, false},  // nothing stored
      {true, true, 0, 0, true, false},    // one snapshot, at it
      {true, true, 3, 3, true, false},    // after three edits
      {true, true, 3, 1, true, true},     // two steps back
      {true, true, 3, 0, false, true},    // all the way back
      {true, false, 3, 3, false, false},  // a route of one node is not undone
      {false, false, 3, 1, false, false},  // nor an empty one, nor redone
  };
  for (const auto& p : pripady) {
    S_StavPrikazu s;
    s.trasa = p.trasa;
    s.druhy_uzel = p.druhy_uzel;
    s.undo_posledni = p.posledni;
    s.undo_pozice = p.pozice;
    EXPECT_EQ(Stav(ID_EDIT_UNDO, s).povoleno, p.zpet) << p.posledni << " " << p.pozice;
    EXPECT_EQ(Stav(ID_EDIT_REDO, s).povoleno, p.vpred) << p.posledni << " " << p.pozice;
  }
}

TEST(Prikazy, ACommandWithoutItsHandlerOrItsDialogIsDisabled) {
  S_StavPrikazu s;
  // Both route flags are set so that in the loop below only the missing dialog can keep a command
  // disabled.
  s.trasa = s.druhy_uzel = true;
  EXPECT_FALSE(Stav(ID_FILE_NEW, s, false).povoleno);
  // the commands that show a dialog of the engine
  for (int id : {ID_OBJEKTY_SEZNAM, ID_SEZNAM_ALT_S, ID_POPUP_SEZNAM, ID_OBJEKTY_SACHTY, ID_NASTAVENI_VYKRESU,
                 ID_POPUP_VYKRES, ID_POSUN_STANICENI, ID_VYPOCET_VYKOPU, ID_ZMENA_SKLONU, ID_ULOZIT_VYBER,
                 ID_ORIENTACE_TRASY}) {
    EXPECT_FALSE(Stav(id, s).povoleno) << id;
    s.dialogy.insert(NajdiPrikaz(id)->dialog);
    EXPECT_TRUE(Stav(id, s).povoleno) << id;
    // Emptied so that an id sharing its dialog with an earlier one still starts disabled.
    s.dialogy.clear();
  }
}

TEST(Prikazy, CheckMarksFollowModesBarsAndTheFormula) {
  S_StavPrikazu s;
  // The order is that of the bars in the rows below: standard, objects, display, tools.
  s.panely = {true, false, true, false};
  s.stavovy_radek = true;
  s.metoda = 2;
  s.mod_niveleta = true;
  const struct {
    int id;
    bool zatrzeno;
  } pripady[] = {
      {ID_PANEL_STANDARDNI, true}, {ID_PANEL_OBJEKTY, false},  {ID_PANEL_ZOBRAZENI, true},
      {ID_PANEL_NASTROJE, false},  {ID_VIEW_STATUS_BAR, true}, {ID_AUTOR_COLEBROOK, false},
      {ID_AUTOR_MANNING, true},    {ID_AUTOR_PAVLOVSKY, false}, {ID_MOD_NIVELETA, true},
      {ID_MOD_INFO, false},        {ID_FILE_SAVE, false},
  };
  // a disabled item keeps its check mark
  for (const auto& p : pripady) EXPECT_EQ(Stav(p.id, s, false).zatrzeno, p.zatrzeno) << p.id;
}

TEST(Prikazy, TheStateIsTakenFromTheRouteAndTheEngine) {
  auto trasa = std::make_unique<C_Trasa>();
  auto kresli = std::make_unique<CKresli>();
  // The state is a copy taken at this moment, so it has to be taken again after each change to the
  // route.
  S_StavPrikazu s = ZjistiStav(trasa.get(), kresli.get());
  EXPECT_FALSE(s.trasa);
  EXPECT_FALSE(s.soubeh);
  trasa->PridejTerenNiveletu(0.0, 250.0, NEZADANA_KOTA, 248.0, 248.0, NEZADANA_KOTA, false);
  s = ZjistiStav(trasa.get(), kresli.get());
  EXPECT_TRUE(s.trasa);
  EXPECT_FALSE(s.druhy_uzel);
  // This one call turns both soubeh and druhy_uzel true: what it adds also counts as the second
  // node.
  trasa->PridejSoubeh(10.0, 30.0, 0, "S");
  // The formula is no argument of ZjistiStav; it is set on the shared drawing object and expected
  // back in the state.
  CVykres::pVykres->metoda = 3;
  s = ZjistiStav(trasa.get(), kresli.get());
  EXPECT_TRUE(s.druhy_uzel);
  EXPECT_TRUE(s.soubeh);
  EXPECT_EQ(s.metoda, 3);
  EXPECT_TRUE(s.dialogy.empty());
}

TEST(Prikazy, TheMenuHoldsEveryMenuCommandOnceAndTheToolbarsOnlyCommands) {
  std::set<int> v_menu;
  int popupy = 0, konce = 0, nedavne = 0;
  for (const S_PolozkaMenu& m : RozvrzeniMenu()) {
    if (m.druh == DruhPolozky::popup) ++popupy;
    if (m.druh == DruhPolozky::konec_popupu) ++konce;
    if (m.druh == DruhPolozky::nedavne) ++nedavne;
    if (m.druh == DruhPolozky::prikaz) {
      ASSERT_NE(NajdiPrikaz(m.id), nullptr) << m.id;
      // insert reports false for an id already in the set, which is how a command listed twice is
      // caught.
      EXPECT_TRUE(v_menu.insert(m.id).second) << m.id;
      EXPECT_NE(NajdiPrikaz(m.id)->text, 0) << m.id;
    }
  }
  EXPECT_EQ(popupy, 8);  // six top-level popups, the toolbars and the formula
  EXPECT_EQ(konce, popupy);
  EXPECT_EQ(nedavne, 1);
  EXPECT_EQ(v_menu.size(), 75u);
  // the commands the resource menu carried and the program never offers
  for (int id : {32879, 32875, 32876}) EXPECT_EQ(v_menu.count(plt::CommandIdToWx(id)), 0u);
  int tlacitek = 0;
  for (const S_Panel& p : TabulkaPanelu())
    for (int t : p.tlacitka)
      if (t) {
        // Counts places, not distinct ids, so a command on two toolbars adds two to the 40; zero
        // entries are skipped.
        ++tlacitek;
        EXPECT_TRUE(v_menu.count(t)) << t;
      }
  EXPECT_EQ(tlacitek, 40);
  // every id is one the toolkit's menus take
  for (const S_Prikaz& p : TabulkaPrikazu()) EXPECT_LT(p.id, 32767) << p.id;
}

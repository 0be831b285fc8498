// The command table, its rules, the main menu's layout and the toolbars.

#include "prikazy.h"

#include <algorithm>
#include <unordered_map>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

using O = Obsluha;
using P = Povoleni;
using Z = Zatrzeni;

// Keeps each command as one row of a table and derives menu and toolbar state from it. ZjistiStav
// takes a snapshot of the route, the drawing engine and the drawing settings, and VyhodnotPrikaz
// combines one row with that snapshot into an enabled flag and a check flag. The menu layout and
// the toolbars name commands by id alone, so captions and rules come from the row that NajdiPrikaz
// finds. The tables are built on first use and stay unchanged, which keeps row pointers valid. The
// caller must fill in the toolbar and status bar flags between the snapshot and the evaluation.
std::vector<S_Prikaz> SestavTabulku() {
  // The columns are positional and must follow the field order of S_Prikaz. The last one adds a
  // condition to the enabling rule: ID_OBJEKTY_TEREN has the rule vzdy, yet stays disabled until
  // the engine has DLG_TRASA. Rows with text 0 and a null caption are commands without a caption
  // of their own.
  std::vector<S_Prikaz> t = {
      // Project
      {ID_FILE_NEW, 2, "&Nový\tCtrl+N", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_NOVY_PODLE_SABLONY, 3, "Nový &Podle šablony", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_FILE_OPEN, 4, "&Otevřít ...\tCtrl+O", O::dokument, P::vzdy, Z::zadne, 0},
      {ID_FILE_SAVE, 5, "&Uložit\tCtrl+S", O::dokument, P::trasa, Z::zadne, 0},
      {ID_FILE_SAVE_AS, 6, "Uložit &Jako", O::dokument, P::trasa, Z::zadne, 0},
      {ID_ULOZIT_VYBER, 7, "Uložit výběr", O::pohled, P::trasa, Z::zadne, DLG_ROZSAH_ULOZENI},
      {ID_IMPORT, 8, "&Import ...", O::pohled, P::prazdna_trasa, Z::zadne, 0},
      {ID_EXPORT, 9, "&Export ...", O::pohled, P::trasa, Z::zadne, 0},
      {ID_NASTAVENI_TISKU, 10, "Nastavení tisku", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_FILE_PRINT, 11, "&Tisk..\tCtrl+P", O::pohled, P::trasa, Z::zadne, 0},
      {ID_APP_EXIT, 12, "&Konec", O::aplikace, P::vzdy, Z::zadne, 0},
      // Edit
      {ID_EDIT_UNDO, 14, "Akce &Zpět", O::pohled, P::zpet, Z::zadne, 0},
      {ID_EDIT_REDO, 15, "Akce &Opakovat", O::pohled, P::vpred, Z::zadne, 0},
      {ID_MOD_INFO, 16, "Mód &Info-Edit", O::pohled, P::trasa, Z::mod_info, 0},
      {ID_MOD_SOUBEH, 17, "Mód posunu &Souběhu", O::pohled, P::soubeh, Z::mod_soubeh, 0},
      {ID_MOD_NIVELETA, 18, "Mód změny &Nivelety", O::pohled, P::trasa, Z::mod_niveleta, 0},
      {ID_VLOZIT_KOTU, 19, "Vložit výškovou &Kótu", O::pohled, P::trasa, Z::vkladani_kot, 0},
      {ID_VLOZIT_POPIS, 20, "Vložit &Popis", O::pohled, P::trasa, Z::vkladani_popisu, 0},
      {ID_MOD_POSUN_KOTY, 21, "Posun kóty nebo popisu", O::pohled, P::trasa, Z::posun_kot, 0},
      // Objects
      {ID_OBJEKTY_SEZNAM, 23, "&Seznam", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_SEZNAM_ALT_S, 0, nullptr, O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_TEREN, 24, "&Terén", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_SACHTY, 25, "Š&achty", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_KRIZENI, 26, "&Křížení", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_POTRUBI, 27, "P&otrubí", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_PRIPOJKY, 28, "&Připojky", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_CHRANICKY, 29, "&Chráničky", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_VYKOPY, 30, "&Výkopy", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_KULTURY, 31, "K&ultury", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_KATASTRY, 32, "Katastr&y", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_SOUBEHY, 33, "Sou&běhy", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_PARCELY, 34, "Pa&rcely", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_OBJEKTY_POVODI, 35, "Povo&dí", O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      // View
      {ID_PANEL_STANDARDNI, 38, "Standardní", O::ramec, P::vzdy, Z::panel_standardni, 0},
      {ID_PANEL_OBJEKTY, 39, "&Objekty", O::ramec, P::vzdy, Z::panel_objekty, 0},
      {ID_PANEL_ZOBRAZENI, 40, "&Zobrazení", O::ramec, P::vzdy, Z::panel_zobrazeni, 0},
      {ID_PANEL_NASTROJE, 41, "&Nástroje", O::ramec, P::vzdy, Z::panel_nastroje, 0},
      {ID_VIEW_STATUS_BAR, 42, "&Stavový řádek", O::ramec, P::vzdy, Z::stavovy_radek, 0},
      {ID_ZOOM_MYSI, 43, "&Zoom myší", O::pohled, P::trasa, Z::zadne, 0},
      {ID_ZMENSIT, 44, "Z&menšit\tNUM -", O::pohled, P::trasa, Z::zadne, 0},
      {ID_ZVETSIT, 45, "Z&většit\tNUM +", O::pohled, P::trasa, Z::zadne, 0},
      {ID_MAXIMALNE, 46, "&Maximálně", O::pohled, P::trasa, Z::zadne, 0},
      {ID_JDI_ZACATEK, 47, "Jdi na Začátek\tHome", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_JDI_KONEC, 48, "Jdi na Konec\tEnd", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_OBRAZOVKA_VLEVO, 49, "O obrazovku vlevo\tPage Up", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_OBRAZOVKA_VPRAVO, 50, "O obrazovku vpravo\tPage Down", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_NAHORU, 51, "Nahoru", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_DOLU, 52, "Dolu", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_VLEVO, 53, "Vlevo", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_VPRAVO, 54, "Vpravo", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_ZOOM_PREDCHOZI, 55, "Zoom předchozí", O::pohled, P::zoom_zpet, Z::zadne, 0},
      {ID_ZOOM_OPAKOVAT, 56, "Zoom opakovat", O::pohled, P::zoom_vpred, Z::zadne, 0},
      // Tools
      {ID_POSUN_STANICENI, 58, "&Posun staničení", O::pohled, P::trasa, Z::zadne, DLG_POSUN_STANICENI},
      {ID_VYPOCET_VYKOPU, 59, "Výpočet výkopů", O::pohled, P::trasa, Z::zadne, DLG_VYKOP},
      {ID_ZMENA_SKLONU, 60, "Změna &Sklonu", O::pohled, P::trasa, Z::zadne, DLG_SKLON},
      {ID_KONTROLA_ZADANI, 61, "Kontrola &Zadání", O::pohled, P::trasa, Z::zadne, 0},
      {ID_APLIKUJ_SABLONU, 62, "Aplikuj šablonu", O::dokument, P::vzdy, Z::zadne, 0},
      {ID_AUTOR_COLEBROOK, 67, "&Colebrook", O::pohled, P::vzdy, Z::metoda_1, 0},
      {ID_AUTOR_MANNING, 68, "&Manning", O::pohled, P::vzdy, Z::metoda_2, 0},
      {ID_AUTOR_PAVLOVSKY, 69, "&Pavlovský (konst.drsnost = 0.014)", O::pohled, P::vzdy, Z::metoda_3, 0},
      {ID_SROVNAVACI_ROVINY, 70, "Vygenerovat srovnávací &roviny", O::pohled, P::trasa, Z::zadne, 0},
      {ID_ORIENTACE_TRASY, 71, "Nastavení &Orientace trasy", O::pohled, P::vzdy, Z::zadne, DLG_ORIENTACE},
      {ID_NASTAVENI_VYKRESU, 72, "Nastavení &Výkresu", O::pohled, P::vzdy, Z::zadne, DLG_VYKRES},
      {ID_ROZPISKA_ULOZ, 73, "Ulož rozpisku do STG", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_ROZPISKA_NACTI, 74, "Vlož rozpisku z STG", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_ROZPISKA_OLE, 75, "Vlož rozpisku přes OLE", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_AUTOMATICKE_UKLADANI, 76, "Automatické &Ukládání", O::pohled, P::trasa, Z::zadne, 0},
      {ID_METASOUBOR, 77, "Do metasouboru", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_METASOUBOR_SCHRANKA, 78, "Do metasouboru SCHRANKA", O::pohled, P::vzdy, Z::zadne, 0},
      {ID_NASTAVENI_JAZYKA, 388, "Nastavení jazyka", O::pohled, P::vzdy, Z::zadne, 0},
      // Help
      {ID_NAPOVEDA, 80, "&Nápověda", O::ramec, P::vzdy, Z::zadne, 0},
      {ID_WEB_DOMU, 81, "Dorvex na &Internetu", O::ramec, P::vzdy, Z::zadne, 0},
      {ID_WEB_NOVINKY, 82, "Novinky ve Dorvexu", O::ramec, P::vzdy, Z::zadne, 0},
      {ID_WEB_INFORMACE, 83, "&Informace z Internetu", O::ramec, P::vzdy, Z::zadne, 0},
      {ID_AKTUALIZACE, 84, "&Aktualizace z Internetu", O::ramec, P::vzdy, Z::zadne, 0},
      {ID_APP_ABOUT, 85, "&O Programu...", O::aplikace, P::vzdy, Z::zadne, 0},
      // the drawing's right-click popup
      {ID_POPUP_ZOOM, 0, nullptr, O::pohled, P::vzdy, Z::zadne, 0},
      {ID_POPUP_ENTER, 0, nullptr, O::pohled, P::vzdy, Z::zadne, 0},
      {ID_POPUP_SEZNAM, 0, nullptr, O::pohled, P::vzdy, Z::zadne, DLG_TRASA},
      {ID_POPUP_VYKRES, 0, nullptr, O::pohled, P::vzdy, Z::zadne, DLG_VYKRES},
  };
  // the selection popup
  for (int id = ID_VYBER_1; id <= ID_VYBER_16; ++id)
    t.push_back({id, 0, nullptr, O::pohled, P::vzdy, Z::zadne, 0});
  // Only now is the table complete: the loop has appended 16 rows, ids 120 to 135 inclusive. Each
  // push_back may move the rows in memory, so no pointer to a row may be taken before this point.
  return t;
}

}  // namespace

// Hands out the same vector on each call. It has to stay a reference to one lasting object,
// because NajdiPrikaz keeps addresses of its rows.
const std::vector<S_Prikaz>& TabulkaPrikazu() {
  static const std::vector<S_Prikaz> t = SestavTabulku();
  return t;
}

const S_Prikaz* NajdiPrikaz(int id) {
  // The index is built once, on the first lookup, and holds pointers into the static table instead
  // of copies. Calling TabulkaPrikazu while the index is being built also means the table is
  // finished first and destroyed last. With a duplicate id, emplace keeps the earlier row and the
  // later one could not be found here.
  static const std::unordered_map<int, const S_Prikaz*> podle_id = [] {
    std::unordered_map<int, const S_Prikaz*> m;
    for (const S_Prikaz& p : TabulkaPrikazu()) m.emplace(p.id, &p);
    return m;
  }();
  auto it = podle_id.find(id);
  return it == podle_id.end() ? nullptr : it->second;
}

// Reads everything into a plain value, so the rules can be evaluated without touching the route or
// the engine again. Either pointer may be null; its group of fields then keeps the defaults from
// S_StavPrikazu, which leave undo, redo and the modes off.
S_StavPrikazu ZjistiStav(C_Trasa* trasa, CKresli* kresli) {
  S_StavPrikazu s;
  if (trasa) {
    s.trasa = trasa->hlava != nullptr;
    // Testing s.trasa first protects the dereference of hlava when the list is empty.
    s.druhy_uzel = s.trasa && trasa->hlava->next != nullptr;
    s.undo_posledni = trasa->undo_posledni;
    s.undo_pozice = trasa->undo_pozice;
    s.soubeh = trasa->JeTypVListu(TYP_SOUBEH) != 0;
  }
  if (kresli) {
    s.zoom_zpet = kresli->JeZoomPred();
    s.zoom_vpred = kresli->JeZoomZa();
    // Collects the ids of the dialogs that exist at this moment. Only ids listed in PORADI_DIALOGU
    // are asked for, so a command tied to a dialog outside that list would stay disabled for good.
    for (int id : PORADI_DIALOGU)
      if (kresli->VratDialog(id)) s.dialogy.insert(id);
    s.mod_info = kresli->VratNastModInformace() != 0;
    s.mod_soubeh = kresli->VratNastPosunSoubeh() != 0;
    s.mod_niveleta = kresli->VratNastPosunNiveletu() != 0;
    s.vkladani_kot = kresli->VratNastVklKotu() != 0;
    s.vkladani_popisu = kresli->VratNastVklPopis() != 0;
    s.posun_kot = kresli->VratNastBMove() != 0;
  }
  // The method comes from the global drawing, not from the two parameters, so it is read even when
  // both are null. Without a drawing it stays 1, which puts the check mark on Colebrook.
  if (CVykres::pVykres) s.metoda = CVykres::pVykres->metoda;
  // panely and stavovy_radek are still false here; evaluated like this, the toolbar and status bar
  // commands would appear unchecked.
  return s;
}

// Depends on its arguments alone. Both flags start as false, so a rule without a case would give a
// disabled, unchecked item. The switches have no default, which lets a compiler warn about an
// enumerator that was left out.
S_StavPolozky VyhodnotPrikaz(const S_Prikaz& p, const S_StavPrikazu& s, bool ma_obsluhu) {
  S_StavPolozky v;
  switch (p.povoleni) {
    case P::vzdy: v.povoleno = true; break;
    case P::trasa: v.povoleno = s.trasa; break;
    // Also true when there is no route object at all, since s.trasa is false then too.
    case P::prazdna_trasa: v.povoleno = !s.trasa; break;
    case P::soubeh: v.povoleno = s.soubeh; break;
    case P::zoom_zpet: v.povoleno = s.zoom_zpet; break;
    case P::zoom_vpred: v.povoleno = s.zoom_vpred; break;
    case P::zpet:
      // Undo needs at least two nodes and a recorded step. With undo_posledni 3 it is enabled at
      // position 2 and disabled at position 0, where nothing earlier is left. With undo_posledni 0
      // and position 0 it is still enabled, because the exclusion applies only above 0. The value
      // -1 disables it at any position.
      v.povoleno = s.trasa && s.druhy_uzel && s.undo_posledni != -1 &&
                   !(s.undo_pozice == 0 && s.undo_posledni > 0);
      break;
    // With undo_posledni 3, redo is enabled at position 2 and disabled at 3. The default pair,
    // position 0 and last -1, disables it as well. Unlike undo, it does not ask for a second node.
    case P::vpred: v.povoleno = s.trasa && s.undo_pozice < s.undo_posledni; break;
  }
  // This must follow the switch, which would otherwise overwrite it. It can only take permission
  // away, never grant it. A dialog of 0 skips the set lookup.
  if (!ma_obsluhu || (p.dialog && !s.dialogy.count(p.dialog))) v.povoleno = false;
  // The check mark is worked out independently of the enabled flag, so a disabled item can still
  // show one.
  switch (p.zatrzeni) {
    case Z::zadne: break;
    case Z::mod_info: v.zatrzeno = s.mod_info; break;
    case Z::mod_soubeh: v.zatrzeno = s.mod_soubeh; break;
    case Z::mod_niveleta: v.zatrzeno = s.mod_niveleta; break;
    case Z::vkladani_kot: v.zatrzeno = s.vkladani_kot; break;
    case Z::vkladani_popisu: v.zatrzeno = s.vkladani_popisu; break;
    case Z::posun_kot: v.zatrzeno = s.posun_kot; break;
    // The index into panely is the toolbar's position in TabulkaPanelu (128, 183, 170, 186), not
    // the order of the ids. Reordering the toolbars means changing these four cases and whatever
    // fills the array.
    case Z::panel_standardni: v.zatrzeno = s.panely[0]; break;
    case Z::panel_objekty: v.zatrzeno = s.panely[1]; break;
    case Z::panel_zobrazeni: v.zatrzeno = s.panely[2]; break;
    case Z::panel_nastroje: v.zatrzeno = s.panely[3]; break;
    case Z::stavovy_radek: v.zatrzeno = s.stavovy_radek; break;
    // The three methods behave like radio buttons: at most one matches, and a value outside 1 to 3
    // checks none.
    case Z::metoda_1: v.zatrzeno = s.metoda == 1; break;
    case Z::metoda_2: v.zatrzeno = s.metoda == 2; break;
    case Z::metoda_3: v.zatrzeno = s.metoda == 3; break;
  }
  return v;
}

// The menu is a flat list in which nesting is expressed by pairs: a popup entry opens a level and
// konec_popupu closes the innermost open one. A missing or surplus end would shift all that
// follows to the wrong level.
const std::vector<S_PolozkaMenu>& RozvrzeniMenu() {
  using D = DruhPolozky;
  auto P_ = [](int text, const char* vychozi) { return S_PolozkaMenu{D::popup, 0, text, vychozi}; };
  // A command entry carries only its id; caption, rule and check mark belong to the command's row,
  // so an id used here needs a row in the table.
  auto I = [](int id) { return S_PolozkaMenu{D::prikaz, id, 0, nullptr}; };
  const S_PolozkaMenu S{D::oddelovac, 0, 0, nullptr};
  const S_PolozkaMenu E{D::konec_popupu, 0, 0, nullptr};
  // In the popup with text 36, the popup with text 37 opens at once, takes the four toolbar
  // commands and is closed by the first E; the status bar item is therefore back in 36. Popup
  // texts use numbers that no command row has. The recent files take a single entry without an id.
  static const std::vector<S_PolozkaMenu> m = {
      P_(1, "&Projekt"), I(ID_FILE_NEW), I(ID_NOVY_PODLE_SABLONY), I(ID_FILE_OPEN), S, I(ID_FILE_SAVE),
      I(ID_FILE_SAVE_AS), I(ID_ULOZIT_VYBER), S, I(ID_IMPORT), I(ID_EXPORT), S, I(ID_NASTAVENI_TISKU),
      I(ID_FILE_PRINT), S, S_PolozkaMenu{D::nedavne, 0, 0, nullptr}, S, I(ID_APP_EXIT), E,

      P_(13, "&Upravit"), I(ID_EDIT_UNDO), I(ID_EDIT_REDO), S, I(ID_MOD_INFO), I(ID_MOD_SOUBEH),
      I(ID_MOD_NIVELETA), S, I(ID_VLOZIT_KOTU), I(ID_VLOZIT_POPIS), I(ID_MOD_POSUN_KOTY), E,

      P_(22, "&Objekty"), I(ID_OBJEKTY_SEZNAM), S, I(ID_OBJEKTY_TEREN), I(ID_OBJEKTY_SACHTY),
      I(ID_OBJEKTY_KRIZENI), I(ID_OBJEKTY_POTRUBI), I(ID_OBJEKTY_PRIPOJKY), I(ID_OBJEKTY_CHRANICKY),
      I(ID_OBJEKTY_VYKOPY), I(ID_OBJEKTY_KULTURY), I(ID_OBJEKTY_KATASTRY), I(ID_OBJEKTY_SOUBEHY),
      I(ID_OBJEKTY_PARCELY), I(ID_OBJEKTY_POVODI), E,

      P_(36, "&Zobrazit"), P_(37, "&Panel nástrojů"), I(ID_PANEL_STANDARDNI), I(ID_PANEL_OBJEKTY),
      I(ID_PANEL_ZOBRAZENI), I(ID_PANEL_NASTROJE), E, I(ID_VIEW_STATUS_BAR), S, I(ID_ZOOM_MYSI),
      I(ID_ZMENSIT), I(ID_ZVETSIT), I(ID_MAXIMALNE), S, I(ID_JDI_ZACATEK), I(ID_JDI_KONEC),
      I(ID_OBRAZOVKA_VLEVO), I(ID_OBRAZOVKA_VPRAVO), I(ID_NAHORU), I(ID_DOLU), I(ID_VLEVO),
      I(ID_VPRAVO), S, I(ID_ZOOM_PREDCHOZI), I(ID_ZOOM_OPAKOVAT), E,

      P_(57, "Nás&troje"), I(ID_POSUN_STANICENI), I(ID_VYPOCET_VYKOPU), I(ID_ZMENA_SKLONU),
      I(ID_KONTROLA_ZADANI), I(ID_APLIKUJ_SABLONU), S, P_(66, "Výpočet - Autor"), I(ID_AUTOR_COLEBROOK),
      I(ID_AUTOR_MANNING), I(ID_AUTOR_PAVLOVSKY), E, S, I(ID_SROVNAVACI_ROVINY), S,
      I(ID_ORIENTACE_TRASY), I(ID_NASTAVENI_VYKRESU), S, I(ID_ROZPISKA_ULOZ), I(ID_ROZPISKA_NACTI),
      I(ID_ROZPISKA_OLE), S, I(ID_AUTOMATICKE_UKLADANI), I(ID_METASOUBOR), I(ID_METASOUBOR_SCHRANKA), S,
      I(ID_NASTAVENI_JAZYKA), E,

      P_(79, "&Nápověda"), I(ID_NAPOVEDA), S, I(ID_WEB_DOMU), I(ID_WEB_NOVINKY), I(ID_WEB_INFORMACE),
      I(ID_AKTUALIZACE), S, I(ID_APP_ABOUT), E,
  };
  return m;
}

// The order of the rows matters twice: it is the order of the toolbars in their row and the index
// VyhodnotPrikaz uses for their check marks.
const std::vector<S_Panel>& TabulkaPanelu() {
  // A toolbar has its own caption, apart from that of the command which toggles it: toolbar 183
  // uses text 569, its menu command text 39. The buttons are listed separately as well, since
  // their order differs from the menu's.
  static const std::vector<S_Panel> t = {
      {128, 568, "Standardní", ID_PANEL_STANDARDNI,
       {ID_FILE_NEW, ID_NOVY_PODLE_SABLONY, ID_FILE_OPEN, ID_FILE_SAVE, ID_EXPORT, ID_FILE_PRINT, 0,
        ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_MOD_INFO, ID_MOD_NIVELETA, ID_MOD_SOUBEH, 0, ID_VLOZIT_KOTU,
        ID_VLOZIT_POPIS, ID_MOD_POSUN_KOTY}},
      {183, 569, "Objekty", ID_PANEL_OBJEKTY,
       {ID_OBJEKTY_SEZNAM, ID_OBJEKTY_TEREN, ID_OBJEKTY_SACHTY, ID_OBJEKTY_KRIZENI, ID_OBJEKTY_CHRANICKY,
        ID_OBJEKTY_VYKOPY, ID_OBJEKTY_KULTURY, ID_OBJEKTY_KATASTRY, ID_OBJEKTY_POTRUBI,
        ID_OBJEKTY_SOUBEHY, ID_OBJEKTY_PARCELY, ID_OBJEKTY_POVODI, ID_OBJEKTY_PRIPOJKY}},
      {170, 570, "Zobrazení", ID_PANEL_ZOBRAZENI,
       {ID_ZOOM_MYSI, ID_ZOOM_PREDCHOZI, ID_ZOOM_OPAKOVAT, ID_ZMENSIT, ID_ZVETSIT, ID_MAXIMALNE}},
      {186, 571, "Nástroje", ID_PANEL_NASTROJE,
       {ID_POSUN_STANICENI, ID_VYPOCET_VYKOPU, ID_ZMENA_SKLONU, ID_KONTROLA_ZADANI, ID_SROVNAVACI_ROVINY,
        ID_ROZPISKA_OLE, ID_NASTAVENI_VYKRESU}},
  };
  return t;
}

// Tries the language library first, then the default caption, then an empty string. Text 0 or a
// false jazyk skips the library altogether.
std::string TextPrikazu(const S_Prikaz& p, bool jazyk) {
  if (jazyk && p.text) {
    const char* t = dll_lang_GetString1ByID(p.text);
    // A null or empty answer falls through to the default caption, so an untranslated command does
    // not lose its label. The text is copied into the returned string.
    if (t && *t) return t;
  }
  // Rows such as ID_POPUP_ZOOM have a null caption, and constructing a std::string from null is
  // undefined, hence the empty literal.
  return p.vychozi ? p.vychozi : "";
}

#pragma once
// The program's commands: their ids, language texts and default captions, who handles each, and
// the rules that enable them and put a check mark on them; and the layout of the main menu. A
// command is enabled only when its handler exists, the dialog it shows exists, and its rule
// holds for the state of the project, so that nothing a user can click does nothing.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/command_ids.h"

class C_Trasa;
class CKresli;

// The ids are those the toolkit's menus see, which must lie below 32767: the program's numbers
// from 32768 up are moved down by 20000 (plt::CommandIdToWx), the framework's own commands (new,
// open, save, print, the recent files, undo, redo, about, exit, the status bar) by 45000. The
// toolkit's stock ids are not used: they would bring shortcuts of their own (Ctrl+Q).
enum IdPrikazu : int {
  ID_FILE_NEW = 12600,
  ID_NOVY_PODLE_SABLONY = plt::CommandIdToWx(32805),
  ID_FILE_OPEN = 12601,
  ID_FILE_SAVE = 12603,
  ID_FILE_SAVE_AS = 12604,
  ID_ULOZIT_VYBER = plt::CommandIdToWx(32828),
  ID_IMPORT = plt::CommandIdToWx(32772),
  ID_EXPORT = plt::CommandIdToWx(32832),
  ID_NASTAVENI_TISKU = plt::CommandIdToWx(32830),
  ID_FILE_PRINT = 12607,
  ID_FILE_MRU_FILE1 = 12616,  // and the nine that follow
  ID_APP_EXIT = 12665,
  ID_EDIT_UNDO = 12643,
  ID_EDIT_REDO = 12644,
  ID_MOD_INFO = plt::CommandIdToWx(32784),
  ID_MOD_SOUBEH = plt::CommandIdToWx(32778),
  ID_MOD_NIVELETA = plt::CommandIdToWx(32777),
  ID_VLOZIT_KOTU = plt::CommandIdToWx(32816),
  ID_VLOZIT_POPIS = plt::CommandIdToWx(32814),
  ID_MOD_POSUN_KOTY = plt::CommandIdToWx(32850),
  ID_OBJEKTY_SEZNAM = plt::CommandIdToWx(32855),
  ID_SEZNAM_ALT_S = plt::CommandIdToWx(32797),
  ID_OBJEKTY_TEREN = plt::CommandIdToWx(32852),
  ID_OBJEKTY_SACHTY = plt::CommandIdToWx(32853),
  ID_OBJEKTY_KRIZENI = plt::CommandIdToWx(32854),
  ID_OBJEKTY_POTRUBI = plt::CommandIdToWx(32856),
  ID_OBJEKTY_PRIPOJKY = plt::CommandIdToWx(32857),
  ID_OBJEKTY_CHRANICKY = plt::CommandIdToWx(32858),
  ID_OBJEKTY_VYKOPY = plt::CommandIdToWx(32859),
  ID_OBJEKTY_KULTURY = plt::CommandIdToWx(32860),
  ID_OBJEKTY_KATASTRY = plt::CommandIdToWx(32861),
  ID_OBJEKTY_SOUBEHY = plt::CommandIdToWx(32862),
  ID_OBJEKTY_PARCELY = plt::CommandIdToWx(32863),
  ID_OBJEKTY_POVODI = plt::CommandIdToWx(32864),
  ID_PANEL_STANDARDNI = plt::CommandIdToWx(32869),  // toolbar 128
  ID_PANEL_ZOBRAZENI = plt::CommandIdToWx(32870),   // toolbar 170
  ID_PANEL_OBJEKTY = plt::CommandIdToWx(32871),     // toolbar 183
  ID_PANEL_NASTROJE = plt::CommandIdToWx(32872),    // toolbar 186
  ID_VIEW_STATUS_BAR = 14393,
  ID_ZOOM_MYSI = plt::CommandIdToWx(32785),
  ID_ZMENSIT = plt::CommandIdToWx(32780),
  ID_ZVETSIT = plt::CommandIdToWx(32781),
  ID_MAXIMALNE = plt::CommandIdToWx(32787),
  ID_JDI_ZACATEK = plt::CommandIdToWx(32842),
  ID_JDI_KONEC = plt::CommandIdToWx(32841),
  ID_OBRAZOVKA_VLEVO = plt::CommandIdToWx(32835),
  ID_OBRAZOVKA_VPRAVO = plt::CommandIdToWx(32836),
  ID_NAHORU = plt::CommandIdToWx(32837),
  ID_DOLU = plt::CommandIdToWx(32838),
  ID_VLEVO = plt::CommandIdToWx(32840),
  ID_VPRAVO = plt::CommandIdToWx(32839),
  ID_ZOOM_PREDCHOZI = plt::CommandIdToWx(32802),
  ID_ZOOM_OPAKOVAT = plt::CommandIdToWx(32803),
  ID_POSUN_STANICENI = plt::CommandIdToWx(32819),
  ID_VYPOCET_VYKOPU = plt::CommandIdToWx(32827),
  ID_ZMENA_SKLONU = plt::CommandIdToWx(32798),
  ID_KONTROLA_ZADANI = plt::CommandIdToWx(32792),
  ID_APLIKUJ_SABLONU = plt::CommandIdToWx(32874),
  ID_AUTOR_COLEBROOK = plt::CommandIdToWx(32866),
  ID_AUTOR_MANNING = plt::CommandIdToWx(32867),
  ID_AUTOR_PAVLOVSKY = plt::CommandIdToWx(32868),
  ID_SROVNAVACI_ROVINY = plt::CommandIdToWx(32865),
  ID_ORIENTACE_TRASY = plt::CommandIdToWx(32824),
  ID_NASTAVENI_VYKRESU = plt::CommandIdToWx(32786),
  ID_ROZPISKA_ULOZ = plt::CommandIdToWx(32849),
  ID_ROZPISKA_NACTI = plt::CommandIdToWx(32847),
  ID_ROZPISKA_OLE = plt::CommandIdToWx(32848),
  ID_AUTOMATICKE_UKLADANI = plt::CommandIdToWx(32801),
  ID_METASOUBOR = plt::CommandIdToWx(32877),
  ID_METASOUBOR_SCHRANKA = plt::CommandIdToWx(32878),
  ID_NASTAVENI_JAZYKA = plt::CommandIdToWx(32881),
  ID_NAPOVEDA = plt::CommandIdToWx(32796),
  ID_WEB_DOMU = plt::CommandIdToWx(32843),
  ID_WEB_NOVINKY = plt::CommandIdToWx(32844),
  ID_WEB_INFORMACE = plt::CommandIdToWx(32880),
  ID_AKTUALIZACE = plt::CommandIdToWx(32845),
  ID_APP_ABOUT = 12664,
  ID_POPUP_ZOOM = 2504,
  ID_POPUP_ENTER = 2509,
  ID_POPUP_SEZNAM = 2511,
  ID_POPUP_VYKRES = 2502,
  ID_VYBER_1 = 120,  // selection popup: 120 to 135
  ID_VYBER_16 = 135,
  ID_ZMENA_JAZYKA = 0x69A,  // to the frame: the language changed, the menus are set anew
};

constexpr int POCET_NEDAVNYCH = 10;

// Who handles a command.
enum class Obsluha { pohled, dokument, ramec, aplikace };

// When a command is enabled.
enum class Povoleni {
  vzdy,
  trasa,           // the route list is not empty
  prazdna_trasa,   // the route list is empty
  soubeh,          // the route holds a parallel run
  zoom_zpet,       // a zoom before the previous one exists
  zoom_vpred,      // a zoom ahead exists
  zpet,            // undo (see VyhodnotPrikaz)
  vpred,           // redo
};

// What puts a check mark on it.
enum class Zatrzeni {
  zadne,
  mod_info,
  mod_soubeh,
  mod_niveleta,
  vkladani_kot,
  vkladani_popisu,
  posun_kot,
  panel_standardni,
  panel_objekty,
  panel_zobrazeni,
  panel_nastroje,
  stavovy_radek,
  metoda_1,
  metoda_2,
  metoda_3,
};

struct S_Prikaz {
  int id;
  int text;               // language text of caption, prompt and tooltip; 0: none
  const char* vychozi;    // caption while the language library offers no language
  Obsluha obsluha;
  Povoleni povoleni;
  Zatrzeni zatrzeni;
  int dialog;             // the engine's dialog the command shows (0: none)
};

// Every command of the menus, the toolbars, the accelerators and the two popups.
const std::vector<S_Prikaz>& TabulkaPrikazu();
// The command of an id; null for an id that is not a command (the recent files included).
const S_Prikaz* NajdiPrikaz(int id);

// What the rules look at.
struct S_StavPrikazu {
  bool trasa = false;          // the route's first node exists
  bool druhy_uzel = false;     // ... and its successor
  int undo_posledni = -1;
  int undo_pozice = 0;
  bool soubeh = false;
  bool zoom_zpet = false;
  bool zoom_vpred = false;
  bool mod_info = false;
  bool mod_soubeh = false;
  bool mod_niveleta = false;
  bool vkladani_kot = false;
  bool vkladani_popisu = false;
  bool posun_kot = false;
  // toolbars 128, 183, 170, 186 shown; the status bar shown
  std::array<bool, 4> panely{};
  bool stavovy_radek = false;
  int metoda = 1;
  std::set<int> dialogy;       // the engine's dialogs that exist
};

// The route's and the engine's part of the state (the frame fills in its bars).
S_StavPrikazu ZjistiStav(C_Trasa* trasa, CKresli* kresli);

struct S_StavPolozky {
  bool povoleno = false;
  bool zatrzeno = false;
};

// The state of a command's item: `ma_obsluhu` tells whether its handler exists.
S_StavPolozky VyhodnotPrikaz(const S_Prikaz& prikaz, const S_StavPrikazu& stav, bool ma_obsluhu);

// The main menu, top-level popups in order.
enum class DruhPolozky { popup, prikaz, oddelovac, nedavne, konec_popupu };
struct S_PolozkaMenu {
  DruhPolozky druh;
  int id;             // the command (prikaz)
  int text;           // language text of a popup
  const char* vychozi;
};
const std::vector<S_PolozkaMenu>& RozvrzeniMenu();

// The toolbars by their resource ids, their captions and buttons (0: a separator), in the order
// in which they stand in their row.
struct S_Panel {
  int id;
  int text;
  const char* vychozi;
  int prikaz;        // the command that shows and hides it
  std::vector<int> tlacitka;
};
const std::vector<S_Panel>& TabulkaPanelu();

// The caption of a command in the current language (the default one while there is none), with
// the accelerator after a tab.
std::string TextPrikazu(const S_Prikaz& prikaz, bool jazyk);

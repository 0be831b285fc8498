#pragma once
// The pieces every dialog of the engine is made of, and the editor pattern that the record
// editors share.
//
// How a dialog is made
// --------------------
// A dialog is two classes and a table.
//
//   * The control table (a std::vector<S_Ovladac>): every control with its id, its kind, its
//     Czech default caption and the language text that replaces it. It is data of the logic's
//     own file, wx-free; the window builds exactly these controls, and the tests' fake is made
//     from the same table, so the logic can touch nothing the window lacks.
//   * The logic class (C_DialPrvek, C_DialTrasa, ...), wx-free, derived from C_Dialog (or from
//     C_EditorZaznamu for a record editor). It reads and writes its controls only through
//     plt::Controls, by id, and hears the user through the plt::ControlEvents it implements
//     (OnChange, OnClick, OnFocus, OnSelect, OnActivate, OnHelp). Filling a dialog and reading it
//     back are its two halves: a Napln that writes every control (writes fire no change
//     handlers, so whatever the handlers would have set is set there explicitly) and a reading
//     step (NactiOvladace in the record editor) that turns the controls into the calls on the
//     route.
//   * The window class (*_wx.cpp): a short builder that asks C_OknoDialogu for each control of
//     the table by id and places it in sizers. C_OknoDialogu (okno_dialogu_wx.h) does what every
//     window does alike: routes the controls' events to the logic, Enter (OnClick(1)), Escape
//     and the close box (OnClick(2)), the help key (OnHelp), remembers a modeless dialog's place
//     in the per-user config, and owns itself through the plt::Controls it hands to the logic.
//
// The engine makes a dialog through VytvorDialogKresli (drawing/kresli_dialogy_wx.cpp), which
// calls the dialog's own maker (dialogy_wx.h); a command tied to the dialog enables itself once
// the dialog exists.
//
// Worked example: the record editor C_DialPrvek (dial_prvek.h). Its table OvladacePrvku() lists
// the stationing edit 1000, the level edits 1002-1006 with their "given" boxes, the manhole
// column, the connections grid 1042 and the buttons. The engine calls Napln(record): the editor
// remembers the record, lays the controls out for its type, writes the values, and sets the
// "given" boxes from the record's flags. The user types a level: OnChange(1004) checks 1009 and
// copies the text into 1005 (calling 1005's handler itself, as the copy is a write). Enter:
// C_EditorZaznamu::Potvrd runs Pouzij(1), which reads the controls (NactiOvladace), follows the
// edit protocol, replaces the record and fills the editor again with the record just made. Its
// window, dial_prvek_wx.cpp, is the layout alone. The tests drive the same class through
// plt::FakeControls (tests/dialogs/).
//
// A further editor
// ----------------
//   1. dial_x.h/.cpp: its table and its logic class on C_EditorZaznamu: NaplnZaznamem, the
//      handlers by id, Pouzij (read the controls, ZacniUpravu, remove and add again through the
//      adders, PoZmene, NaplnZaznamem of the record made), TemaNapovedy; the drawing's current
//      element only through vyber_vykresu.h. A first-object editor also implements
//      I_ModalniEditor and joins C_TvurceEditoruWx (dial_trasa_wx.cpp).
//   2. dial_x_wx.cpp: the builder and its maker in dialogy_wx.h; a case in the engine's switch.
//   3. tests/dialogs: the dialog made on plt::FakeControls in the fixture's maker; the window's
//      table and layout checked as in okna_gui.cpp.
//
// The editor pattern (C_EditorZaznamu)
// ------------------------------------
//   1. a modeless dialog made once by the engine, hidden, filled for a record and shown by it;
//      the same class runs modally for a first object (the route table's first-object entry);
//   2. filling: the record is remembered, Add is disabled, the first/previous and next/last
//      buttons are enabled by whether a record of the type lies that way, the stationing is
//      selected and focused;
//   3. navigation to the first, previous, next or last record of the type, which is then made
//      the drawing's current element;
//   4. a typed stationing more than 0.001 from the shown one enables Add;
//   5. Add builds a new record from the controls, Change replaces the shown one, Delete removes
//      it; each follows the edit protocol, then the sheet is rebuilt and the route table
//      refreshed, and Add and Change show the record just made;
//   6. Enter changes while Add is disabled and adds while it is enabled;
//   7. the texts come from the language library on every show;
//   8. the help key opens the editor's help page in the desktop's browser;
//   9. a catalogue combo box reloads its catalogue when it gets the focus, keeping what is typed;
//      "..." opens the catalogue file in the desktop's editor.

#include <memory>
#include <string>
#include <vector>

#include "drawing/kresli_dialogy.h"
#include "platform/controls.h"

class C_Ciselnik;
class C_Trasa;
class CKresli;

// The shared control ids of the record editors.
enum : int {
  IDC_STANICENI = 1000,
  IDC_SMAZAT = 101,
  IDC_PRIDAT = 102,
  IDC_ZMENIT = 1095,
  IDC_PREDCHOZI = 107,
  IDC_DALSI = 108,
  IDC_PRVNI = 109,
  IDC_POSLEDNI = 110,
  IDC_CISELNIK = 1181,
};

// One control of a dialog's table.
struct S_Ovladac {
  int id;
  plt::ControlKind druh;
  const char* vychozi;  // Czech default caption
  int text = 0;         // language text of the caption; 0: none
  int znaku = 0;        // edit, combo: width in characters; grid: rows shown
  int max = 0;          // characters the user may type; 0: no limit
  unsigned priznaky = plt::CF_NONE;
  int obrazek = -1;     // ObrazekDialogu
};
using TabulkaOvladacu = std::vector<S_Ovladac>;

// What the window and the fake build.
std::vector<plt::ControlSpec> Specifikace(const TabulkaOvladacu& tabulka);

// A language text, or `vychozi` when the catalogues have none.
std::string TextJazyka(int id, const char* vychozi);
// "%0.2lf".
std::string F2(double v);
// A number as a whole number, truncated towards zero (out of range: the nearest int; NaN: 0).
int Cele(double v);
// The text of a control as a number (decimal comma or point), from at most `znaku` characters.
double CisloOvladace(plt::Controls& o, int id, size_t znaku = 31);
// The help page of a topic: the data folder followed by the topic's text.
std::string CestaNapovedy(const std::string& slozka_dat, const std::string& tema);
// A record of the route found by address; null when it is no longer there (or now carries
// another ID), so that nothing freed since is touched.
S_Trasa* PlatnyZaznam(C_Trasa* trasa, S_Trasa* p, int id);

// What every dialog of the engine does alike.
class C_Dialog : public C_DialogKresli, public plt::ControlEvents {
 public:
  C_Dialog(int id, const TabulkaOvladacu& tabulka) : C_DialogKresli(id), tabulka_(tabulka) {}

  // The engine that the dialogs call back.
  static void NastavKresli(CKresli* k) { kresli = k; }
  static CKresli* kresli;

  // Once, before anything else: the dialog's controls (the window, or the tests' fake).
  void PripojOvladace(std::unique_ptr<plt::Controls> ovladace) { ovladace_ = std::move(ovladace); }
  plt::Controls& O() { return *ovladace_; }
  bool MaOvladace() const { return ovladace_ != nullptr; }

  // C_DialogKresli: shown with its texts set, hidden.
  void UkazOkno() override;
  void SchovejOkno() override;
  bool JeViditelne() const override;

  // The dialog runs modally.
  bool JeModalni() const { return modalni_; }

 protected:
  // Sets the caption and every control text of the table from the language library.
  virtual void NastavTexty();
  // The language text of the help page; 0: none.
  virtual int TemaNapovedy() { return 0; }
  void OtevriNapovedu(int tema);
  // Runs the dialog modally; returns what it ended with.
  int SpustModalne();

  // plt::ControlEvents: Escape and the close box hide the dialog, or end its modal run.
  void OnClick(int id) override;
  void OnHelp() override;

  const TabulkaOvladacu& tabulka_;
  std::unique_ptr<plt::Controls> ovladace_;
  bool modalni_ = false;
};

// The editor pattern of the record editors (rules in the header comment above).
class C_EditorZaznamu : public C_Dialog {
 public:
  using C_Dialog::C_Dialog;

  // Add (0) or Change (1).
  virtual void Pouzij(int zmena) = 0;

 protected:
  // Rule 2, after the editor's own filling: Add disabled, the navigation by whether the shown
  // record has one of its type before or after it, the stationing selected and focused.
  void NaplnZaklad();
  void VyberStaniceni(int do_znaku);
  // Rule 3: the navigation buttons; false for any other id.
  bool Naviguj(int id);
  // Rule 4: after a change of the stationing edit; true when Add is now enabled.
  bool ZmenaStaniceni();
  // Rule 5: after a change of the route, the sheet rebuilt and the route table refreshed.
  void PoZmene();
  // Rule 6.
  void Potvrd();
  // Rule 9: the combo box of a catalogue gets the focus: the catalogue is read again and listed,
  // the text typed (up to 63 characters) stays.
  void ObnovCiselnik(int combo, C_Ciselnik& ciselnik);
  // "...": the catalogue file in the desktop's editor.
  void OtevriSouborCiselniku(const C_Ciselnik& ciselnik);

  // The editor's own filling with a record (rule 2 follows in it).
  virtual void NaplnZaznamem(S_Trasa* zaznam) = 0;

  // The shown record and its ID, as the filling left them.
  S_Trasa* zobrazeny = nullptr;
  int id_zobrazeneho = -1;
  // The shown record while it is still in the route.
  S_Trasa* Zobrazeny();
};

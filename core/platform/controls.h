#pragma once
// Control access for the dialogs. A dialog's logic never touches a window: it reads and writes
// its controls through this interface, each control known by its numeric id, and it hears the
// user through ControlEvents. The program implements both over real wx controls
// (controls_wx.h); the tests drive the same logic through FakeControls (controls_fake.h).
//
// Writing a control never fires that control's change event: a dialog that wants the effect of
// its own change handler after a write calls the handler itself.

#include <cstdint>
#include <string>
#include <vector>

namespace plt {

// What a control is; the wx side builds the matching widget.
enum class ControlKind {
  label,    // static text
  edit,     // one-line text edit
  check,    // check box
  button,   // push button
  toggle,   // push button that stays down (Checked tells); every click is reported
  combo,    // drop-down combo box with an editable text
  list,     // list of rows: a picture and one text column per row
  grid,     // editable table of text cells
  picture,  // a picture (of `image`)
  group,    // a frame with a caption around other controls
  colour,   // a colour swatch: a click lets the user choose another colour (OnChange tells)
};

enum ControlFlags : unsigned {
  CF_NONE = 0,
  CF_SORTED = 1,     // combo: the items are kept sorted
  CF_MONOSPACE = 2,  // list, edit: a fixed-width font
  CF_RIGHT = 4,      // edit: text aligned to the right
};

// One control of a dialog, as its window is to build it.
struct ControlSpec {
  int id = 0;
  ControlKind kind = ControlKind::label;
  std::string text;        // default caption (until the language texts are set)
  int chars = 0;           // edit, combo: width in characters; grid: rows shown; 0: default
  int max_length = 0;      // edit, combo: characters the user may type; 0: no limit
  unsigned flags = CF_NONE;
  int image = -1;          // picture, button: picture number of the dialog's picture set
};

// One row of a list or a grid: the picture (list; -1 none) and the texts of its columns.
struct ListRow {
  int image = -1;
  std::vector<std::string> cells;
  bool operator==(const ListRow&) const = default;
};

// What the user did, reported to the dialog's logic.
class ControlEvents {
 public:
  virtual ~ControlEvents() = default;
  // The text of an edit or a combo box was changed by typing, a grid cell was edited, or a
  // colour was chosen for a swatch.
  virtual void OnChange(int id) { (void)id; }
  // A button, check box or toggle was clicked; id 1 is Enter, id 2 is Escape or closing.
  virtual void OnClick(int id) { (void)id; }
  // A control got the keyboard focus (combo boxes report it).
  virtual void OnFocus(int id) { (void)id; }
  // A row of a list, or an item of a combo box's list, was chosen.
  virtual void OnSelect(int id) { (void)id; }
  // A row of a list was double-clicked.
  virtual void OnActivate(int id) { (void)id; }
  // The help key.
  virtual void OnHelp() {}
  // A key that reached the dialog window itself, not one of its controls (toolkit key code).
  virtual void OnKey(int key) { (void)key; }
};

// Key codes that OnKey reports (those of the toolkit).
constexpr int KEY_NUMPAD8 = 332;

// Enter and Escape as OnClick reports them.
constexpr int ID_ENTER = 1;
constexpr int ID_ESCAPE = 2;

class Controls {
 public:
  virtual ~Controls() = default;

  // The text of an edit, a combo box, a label, a button or a check box.
  virtual std::string Text(int id) = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  // A colour swatch's colour, 0x00BBGGRR as the project files keep colours.
  virtual uint32_t Colour(int id) = 0;
  virtual void SetColour(int id, uint32_t colour) = 0;
  // Check boxes and toggles.
  virtual bool Checked(int id) = 0;
  virtual void Check(int id, bool on) = 0;
  virtual bool Enabled(int id) = 0;
  virtual void Enable(int id, bool on) = 0;
  virtual bool Shown(int id) = 0;
  virtual void Show(int id, bool on) = 0;
  virtual bool HasFocus(int id) = 0;
  virtual void Focus(int id) = 0;
  // Selects characters [from, to) of an edit (to past the end: up to the end) and scrolls the
  // caret into view.
  virtual void SelectText(int id, int from, int to) = 0;

  // The items of a combo box's list.
  virtual std::vector<std::string> Items(int id) = 0;
  virtual void SetItems(int id, const std::vector<std::string>& items) = 0;
  // The rows of a list or a grid, and the headings of their columns.
  virtual std::vector<ListRow> Rows(int id) = 0;
  virtual void SetRows(int id, const std::vector<ListRow>& rows) = 0;
  virtual void SetColumns(int id, const std::vector<std::string>& headings) = 0;
  // The chosen row of a list (item of a combo box); -1 when none.
  virtual int Selection(int id) = 0;
  // Chooses a row (-1: none) and scrolls it into view, without reporting OnSelect.
  virtual void Select(int id, int row) = 0;

  // The dialog window itself.
  virtual std::string Title() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual bool DialogShown() = 0;
  virtual void ShowDialog(bool on) = 0;
  // Moves the dialog's top-left corner to a point of the screen.
  virtual void MoveDialog(int x, int y) = 0;
  // Runs the dialog modally; returns what EndModal was given.
  virtual int RunModal() = 0;
  virtual void EndModal(int result) = 0;
  // Fits the dialog to the controls that are shown now.
  virtual void UpdateLayout() = 0;
};

}  // namespace plt

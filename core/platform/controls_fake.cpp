/*
 * Plays a dialog's window in memory, so that its logic can run without a toolkit. Each declared id
 * has one state record, which two sides share: the Controls methods read and write it silently,
 * while the user actions change it first and then call the event handler, so the handler already
 * sees the new state. User actions on a control return false when a user could not perform them.
 * An undeclared id, or a use that does not fit the control's kind, is also noted in the misuse
 * list instead of stopping the run.
 */
#include "platform/controls_fake.h"

#include <string>

namespace plt {

namespace {

using K = ControlKind;

// Names the kind for misuse messages; "?" is left for a value outside the enumerators.
const char* Nazev(ControlKind k) {
  switch (k) {
    case K::label: return "label";
    case K::edit: return "edit";
    case K::check: return "check";
    case K::button: return "button";
    case K::toggle: return "toggle";
    case K::combo: return "combo";
    case K::list: return "list";
    case K::grid: return "grid";
    case K::picture: return "picture";
    case K::group: return "group";
    case K::colour: return "colour";
  }
  return "?";
}

}  // namespace

FakeControls::FakeControls(const std::vector<ControlSpec>& specs) {
  for (const ControlSpec& s : specs) {
    // An id declared twice keeps one record, with the kind and text of the later declaration.
    State& st = controls_[s.id];
    st.kind = s.kind;
    st.text = s.text;
  }
}

// Looks a control up for any use that suits every kind. An undeclared id 7 passed with "enabling"
// is noted as "enabling of undeclared control 7", and the caller gets nullptr.
FakeControls::State* FakeControls::Find(int id, const char* use) {
  auto it = controls_.find(id);
  if (it == controls_.end()) {
    misuse_.push_back(std::string(use) + " of undeclared control " + std::to_string(id));
    return nullptr;
  }
  return &it->second;
}

// As Find, but the kind must be one of those listed: clicking a label with id 5 is noted as
// "clicking of the label 5". An undeclared id is noted once, by Find.
FakeControls::State* FakeControls::Expect(int id, const char* use,
                                          std::initializer_list<ControlKind> kinds) {
  State* s = Find(id, use);
  if (!s) return nullptr;
  for (ControlKind k : kinds)
    if (s->kind == k) return s;
  misuse_.push_back(std::string(use) + " of the " + Nazev(s->kind) + " " + std::to_string(id));
  return nullptr;
}

// Looks without noting misuse: an undeclared id gives a shared default state, and no record is
// created for it.
const FakeControls::State& FakeControls::Of(int id) const {
  static const State none;
  auto it = controls_.find(id);
  return it == controls_.end() ? none : it->second;
}

// A hidden or disabled control, or a dialog that is not shown, makes the action fail without
// counting as misuse.
bool FakeControls::Reachable(int id, const char* use) {
  State* s = Find(id, use);
  return s && s->shown && s->enabled && shown_;
}

// ---- the user ----

bool FakeControls::Type(int id, const std::string& text) {
  if (!Expect(id, "typing", {K::edit, K::combo}) || !Reachable(id, "typing")) return false;
  focus_ = id;
  State& s = controls_[id];
  if (s.text == text) return true;  // an unchanged text reports no change
  s.text = text;
  // Typed text no longer stands for an item of the list, even if it equals one.
  s.selection = -1;
  if (events_) events_->OnChange(id);
  return true;
}

bool FakeControls::Click(int id) {
  State* s = Expect(id, "clicking", {K::button, K::check, K::toggle});
  if (!s || !Reachable(id, "clicking")) return false;
  // A click flips a check box but only presses a toggle down; raising it again is left to the
  // dialog's logic, through Check. Both happen before OnClick, so the handler reads the new value.
  if (s->kind == K::check) s->checked = !s->checked;
  if (s->kind == K::toggle) s->checked = true;
  focus_ = id;
  if (events_) events_->OnClick(id);
  return true;
}

bool FakeControls::FocusOn(int id) {
  if (!Reachable(id, "focusing")) return false;
  focus_ = id;
  if (events_) events_->OnFocus(id);
  return true;
}

bool FakeControls::ChooseRow(int id, int row) {
  State* s = Expect(id, "choosing a row", {K::list, K::combo});
  if (!s || !Reachable(id, "choosing a row")) return false;
  const size_t n = s->kind == K::list ? s->rows.size() : s->items.size();
  // With three rows, 0 to 2 are accepted; -1 is refused here, though Select takes it as "none".
  if (row < 0 || static_cast<size_t>(row) >= n) return false;
  s->selection = row;
  // A combo box shows the chosen item as its text, so Text gives it inside OnSelect.
  if (s->kind == K::combo) s->text = s->items[static_cast<size_t>(row)];
  focus_ = id;
  if (events_) events_->OnSelect(id);
  return true;
}

bool FakeControls::DoubleClickRow(int id, int row) {
  // A double click chooses the row first, as the first of its clicks does.
  if (Of(id).selection != row && !ChooseRow(id, row)) return false;
  // A row that was already chosen reports OnActivate alone, without a second OnSelect.
  if (events_) events_->OnActivate(id);
  return true;
}

bool FakeControls::EditCell(int id, int row, int column, const std::string& text) {
  State* s = Expect(id, "editing a cell", {K::grid});
  if (!s || !Reachable(id, "editing a cell")) return false;
  // The headings set the number of columns, so SetColumns must have been called before a cell can
  // be edited.
  if (row < 0 || static_cast<size_t>(row) >= s->rows.size() || column < 0 ||
      static_cast<size_t>(column) >= s->columns.size())
    return false;
  std::vector<std::string>& cells = s->rows[static_cast<size_t>(row)].cells;
  // A row may hold fewer cells than there are headings. With three headings and one cell, editing
  // column 2 first pads the row to three cells, so the index below stays inside.
  if (cells.size() < s->columns.size()) cells.resize(s->columns.size());
  focus_ = id;
  if (cells[static_cast<size_t>(column)] == text) return true;
  cells[static_cast<size_t>(column)] = text;
  if (events_) events_->OnChange(id);
  return true;
}

bool FakeControls::ChooseColour(int id, std::optional<uint32_t> colour) {
  State* s = Expect(id, "choosing a colour", {K::colour});
  if (!s || !Reachable(id, "choosing a colour")) return false;
  // A cancelled dialog leaves the swatch as it was.
  if (!colour) return true;
  // Choosing the colour the swatch already has still reports a change, unlike retyping the same
  // text.
  s->colour = *colour;
  if (events_) events_->OnChange(id);
  return true;
}

// Goes straight to the handler as id 1: no control is looked up, and the focus stays where it was.
void FakeControls::PressEnter() {
  if (events_) events_->OnClick(ID_ENTER);
}

void FakeControls::PressEscape() {
  if (events_) events_->OnClick(ID_ESCAPE);
}

void FakeControls::PressHelp() {
  if (events_) events_->OnHelp();
}

void FakeControls::PressKey(int key) {
  if (events_) events_->OnKey(key);
}

// ---- Controls ----

std::string FakeControls::Text(int id) {
  State* s = Expect(id, "reading the text", {K::label, K::edit, K::check, K::button, K::toggle, K::combo, K::group});
  return s ? s->text : std::string();
}

void FakeControls::SetText(int id, const std::string& text) {
  if (State* s = Expect(id, "writing the text", {K::label, K::edit, K::check, K::button, K::toggle, K::combo, K::group}))
    s->text = text;
}

uint32_t FakeControls::Colour(int id) {
  State* s = Expect(id, "reading the colour", {K::colour});
  return s ? s->colour : 0;
}

void FakeControls::SetColour(int id, uint32_t colour) {
  if (State* s = Expect(id, "setting the colour", {K::colour})) s->colour = colour;
}

bool FakeControls::Checked(int id) {
  State* s = Expect(id, "reading the check", {K::check, K::toggle});
  return s && s->checked;
}

void FakeControls::Check(int id, bool on) {
  if (State* s = Expect(id, "setting the check", {K::check, K::toggle})) s->checked = on;
}

bool FakeControls::Enabled(int id) {
  State* s = Find(id, "reading the enabled state");
  return s && s->enabled;
}

void FakeControls::Enable(int id, bool on) {
  if (State* s = Find(id, "enabling")) s->enabled = on;
}

bool FakeControls::Shown(int id) {
  State* s = Find(id, "reading the shown state");
  return s && s->shown;
}

void FakeControls::Show(int id, bool on) {
  if (State* s = Find(id, "showing")) {
    s->shown = on;
    // A hidden control cannot keep the focus; after this HasFocus is false for it.
    if (!on && focus_ == id) focus_ = 0;
  }
}

bool FakeControls::HasFocus(int id) { return Find(id, "reading the focus") && focus_ == id; }

void FakeControls::Focus(int id) {
  if (Find(id, "focusing")) focus_ = id;
}

void FakeControls::SelectText(int id, int from, int to) {
  if (State* s = Expect(id, "selecting text", {K::edit, K::combo})) {
    // Both ends are cut to the text's length, counted in bytes: for "abc", 1 to 100 becomes 1 to
    // 3.
    const int n = static_cast<int>(s->text.size());
    s->sel_from = from < n ? from : n;
    s->sel_to = to < n ? to : n;
  }
}

std::vector<std::string> FakeControls::Items(int id) {
  State* s = Expect(id, "reading the items", {K::combo});
  return s ? s->items : std::vector<std::string>();
}

void FakeControls::SetItems(int id, const std::vector<std::string>& items) {
  if (State* s = Expect(id, "writing the items", {K::combo})) {
    s->items = items;
    // The old index would point into the new items, so the choice is dropped; the combo box's text
    // stays.
    s->selection = -1;
  }
}

std::vector<ListRow> FakeControls::Rows(int id) {
  State* s = Expect(id, "reading the rows", {K::list, K::grid});
  return s ? s->rows : std::vector<ListRow>();
}

void FakeControls::SetRows(int id, const std::vector<ListRow>& rows) {
  if (State* s = Expect(id, "writing the rows", {K::list, K::grid})) {
    s->rows = rows;
    // The chosen index survives if the new rows still reach it: with three new rows, 1 stays and 4
    // becomes -1.
    if (s->selection >= static_cast<int>(rows.size())) s->selection = -1;
  }
}

void FakeControls::SetColumns(int id, const std::vector<std::string>& headings) {
  if (State* s = Expect(id, "writing the columns", {K::list, K::grid})) s->columns = headings;
}

int FakeControls::Selection(int id) {
  State* s = Expect(id, "reading the selection", {K::list, K::combo});
  return s ? s->selection : -1;
}

void FakeControls::Select(int id, int row) {
  if (State* s = Expect(id, "choosing", {K::list, K::combo})) {
    const size_t n = s->kind == K::list ? s->rows.size() : s->items.size();
    // A row outside the list means no choice. Unlike ChooseRow, this leaves a combo box's text
    // alone and reports nothing.
    s->selection = row >= 0 && static_cast<size_t>(row) < n ? row : -1;
  }
}

// The callback plays the user while the dialog is up, and the run ends when it returns. EndModal
// only records the result and does not cut the callback short; if called twice, the later result
// counts. Without a callback the run gives ID_ESCAPE at once.
int FakeControls::RunModal() {
  modal = true;
  shown_ = true;
  ended_ = false;
  modal_result = ID_ESCAPE;
  if (while_modal) while_modal(*this);
  // Only EndModal settles the result: a value the callback put into modal_result directly is
  // replaced.
  if (!ended_) modal_result = ID_ESCAPE;
  modal = false;
  // From here on user actions that check Reachable fail until the dialog is shown again.
  shown_ = false;
  return modal_result;
}

void FakeControls::EndModal(int result) {
  if (!modal) {
    misuse_.push_back("EndModal outside a modal run");
    return;
  }
  ended_ = true;
  modal_result = result;
}

}  // namespace plt

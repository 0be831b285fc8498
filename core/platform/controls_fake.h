#pragma once
// Controls without a window, for the tests of the dialogs' logic. The fake holds the state of
// every control of a dialog's control table and plays the user: typing, clicking, choosing rows.
// A user reaches only controls that are shown and enabled, so those actions return false, and
// change nothing, on a hidden or disabled control. Every use of an id that the table does not
// declare, or of a control as what it is not, is recorded (Misuse): the logic may only touch
// what its window really builds.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace plt {

class FakeControls : public Controls {
 public:
  explicit FakeControls(const std::vector<ControlSpec>& specs);

  // Where the user's actions are reported (the dialog's logic).
  void Connect(ControlEvents* events) { events_ = events; }

  // --- the user
  // Puts the focus into the control and replaces its text, as typing does.
  bool Type(int id, const std::string& text);
  // A button, a check box (which toggles first) or a toggle (which goes down first).
  bool Click(int id);
  bool FocusOn(int id);
  bool ChooseRow(int id, int row);
  bool DoubleClickRow(int id, int row);
  bool EditCell(int id, int row, int column, const std::string& text);
  // A click on a swatch and the colour dialog's answer: a colour, or none when cancelled.
  bool ChooseColour(int id, std::optional<uint32_t> colour);
  void PressEnter();
  void PressEscape();
  void PressHelp();
  void PressKey(int key);
  // What the user does while the dialog runs modally; without it RunModal returns 2 (Escape).
  std::function<void(FakeControls&)> while_modal;

  // --- what a test looks at
  struct State {
    ControlKind kind = ControlKind::label;
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool shown = true;
    std::vector<std::string> items;
    std::vector<ListRow> rows;
    std::vector<std::string> columns;
    int selection = -1;
    int sel_from = 0, sel_to = 0;  // text selection
    uint32_t colour = 0;
  };
  const State& Of(int id) const;
  int FocusedId() const { return focus_; }
  const std::vector<std::string>& Misuse() const { return misuse_; }
  int layouts = 0;
  int moved_x = 0, moved_y = 0;
  bool modal = false;
  int modal_result = 0;

  // --- Controls
  std::string Text(int id) override;
  void SetText(int id, const std::string& text) override;
  uint32_t Colour(int id) override;
  void SetColour(int id, uint32_t colour) override;
  bool Checked(int id) override;
  void Check(int id, bool on) override;
  bool Enabled(int id) override;
  void Enable(int id, bool on) override;
  bool Shown(int id) override;
  void Show(int id, bool on) override;
  bool HasFocus(int id) override;
  void Focus(int id) override;
  void SelectText(int id, int from, int to) override;
  std::vector<std::string> Items(int id) override;
  void SetItems(int id, const std::vector<std::string>& items) override;
  std::vector<ListRow> Rows(int id) override;
  void SetRows(int id, const std::vector<ListRow>& rows) override;
  void SetColumns(int id, const std::vector<std::string>& headings) override;
  int Selection(int id) override;
  void Select(int id, int row) override;
  std::string Title() override { return title_; }
  void SetTitle(const std::string& title) override { title_ = title; }
  bool DialogShown() override { return shown_; }
  void ShowDialog(bool on) override { shown_ = on; }
  void MoveDialog(int x, int y) override {
    moved_x = x;
    moved_y = y;
  }
  int RunModal() override;
  void EndModal(int result) override;
  void UpdateLayout() override { ++layouts; }

 private:
  State* Find(int id, const char* use);
  State* Expect(int id, const char* use, std::initializer_list<ControlKind> kinds);
  bool Reachable(int id, const char* use);

  std::map<int, State> controls_;
  std::vector<std::string> misuse_;
  ControlEvents* events_ = nullptr;
  std::string title_;
  bool shown_ = false;
  int focus_ = 0;
  bool ended_ = false;
};

}  // namespace plt

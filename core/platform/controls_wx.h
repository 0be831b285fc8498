#pragma once
// Control access over the real controls of a wx dialog, found by their ids, and the widgets that
// a control table asks for.

#include <functional>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/listctrl.h>

#include "platform/controls.h"

class wxDialog;
class wxWindow;

namespace plt {

// A list of rows in report view whose texts the toolkit asks for as it draws them, so that a
// list of a hundred thousand rows fills at once. Column 0 shows the row's picture, column 1 its
// first text, and so on. A click on a row's picture chooses the row and activates it, as a double
// click does.
class RowListCtrl : public wxListCtrl {
 public:
  RowListCtrl(wxWindow* parent, int id);
  void SetRows(const std::vector<ListRow>& rows);
  const std::vector<ListRow>& Rows() const { return rows_; }
  void SetColumns(const std::vector<std::string>& headings);

 private:
  wxString OnGetItemText(long item, long column) const override;
  int OnGetItemColumnImage(long item, long column) const override;
  int OnGetItemImage(long item) const override;
  void FitLastColumn();
  void OnLeftDown(wxMouseEvent& e);

  std::vector<ListRow> rows_;
};

// Pictures of a dialog by their numbers (the button and picture controls of its table).
using PictureSource = std::function<wxBitmap(int picture)>;

// The widget of one control of a table, as a child of `parent`.
wxWindow* CreateControl(wxWindow* parent, const ControlSpec& spec, const PictureSource& pictures);

class WxControls : public Controls {
 public:
  explicit WxControls(wxDialog* dialog) : dialog_(dialog) {}

  wxDialog* Dialog() const { return dialog_; }
  // The control of an id; null when the dialog has none.
  wxWindow* Window(int id);
  // True while the logic writes a control: what the toolkit reports of such a write (a list's
  // selection) is not the user's doing and is not passed on.
  bool Quiet() const { return quiet_ > 0; }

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
  std::string Title() override;
  void SetTitle(const std::string& title) override;
  bool DialogShown() override;
  void ShowDialog(bool on) override;
  void MoveDialog(int x, int y) override;
  int RunModal() override;
  void EndModal(int result) override;
  void UpdateLayout() override;

 protected:
  void Forget() { dialog_ = nullptr; }

 private:
  struct Hush {
    explicit Hush(int& n) : n_(n) { ++n_; }
    ~Hush() { --n_; }
    int& n_;
  };

  wxDialog* dialog_;
  std::unordered_map<int, wxWindow*> cache_;
  int quiet_ = 0;
};

}  // namespace plt

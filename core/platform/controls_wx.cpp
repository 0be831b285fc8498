// Control access over real wx controls, and the widgets of the control tables.

#include "platform/controls_wx.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "platform/encoding.h"
#include "platform/vzorek_barvy_wx.h"

namespace plt {

namespace {

// Builds the widgets that a control table asks for, then reads and writes them by id, with all
// text passed in and out as UTF-8. CreateControl picks a wx class for each kind; WxControls finds
// the widget again through Window and asks by dynamic_cast what it is. An id or class that does
// not fit gives an empty answer or no change. Writes the toolkit might report as events run under
// a Hush, which keeps quiet_ raised. A RowListCtrl answers the toolkit's requests for texts from
// its own copy of the rows, while a grid stores the texts in its cells.
wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }

// Wide enough for `chars` digits of the window's font, with room for the frame.
int SirkaZnaku(wxWindow* w, int chars) { return w->GetTextExtent(wxString('0', chars)).x + 16; }

}  // namespace

// ---- the list of rows ----

RowListCtrl::RowListCtrl(wxWindow* parent, int id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxBORDER_SUNKEN) {
  // The rows' area is a child window of the list: the clicks arrive there.
  for (wxWindow* w : GetChildren()) w->Bind(wxEVT_LEFT_DOWN, &RowListCtrl::OnLeftDown, this);
}

// Turns a click on the picture cell into an activation of its row. Skip comes first, so the list's
// own handling still chooses the row whichever return is taken below.
void RowListCtrl::OnLeftDown(wxMouseEvent& e) {
  e.Skip();
  // The rows' own window tells the point as the list's hit test takes it; the rectangles of the
  // cells are in the list's own coordinates.
  auto* okno = dynamic_cast<wxWindow*>(e.GetEventObject());
  if (!okno || okno == this) return;
  int kde = 0;
  const long radek = HitTest(e.GetPosition(), kde);
  wxRect obrazek;
  // A click below the last row hits nothing and gives a negative row.
  if (radek < 0 || !GetSubItemRect(radek, 0, obrazek)) return;
  if (!obrazek.Contains(ScreenToClient(okno->ClientToScreen(e.GetPosition())))) return;
  // After the click has chosen the row.
  CallAfter([this, radek] {
    // Built by hand, so it carries the list's id and object as a real activation would; handlers
    // bound by id then see no difference. The call is queued on the list itself, and wx drops it
    // should the list be destroyed first.
    wxListEvent aktivace(wxEVT_LIST_ITEM_ACTIVATED, GetId());
    aktivace.SetEventObject(this);
    aktivace.m_itemIndex = radek;
    ProcessWindowEvent(aktivace);
  });
}

// Columns are added but never removed. When four exist and two headings come, columns 2 and 3 stay
// with empty headings.
void RowListCtrl::SetColumns(const std::vector<std::string>& headings) {
  // Column 0 holds the picture; its heading is the first one given.
  const int potreba = std::max<int>(2, static_cast<int>(headings.size()));
  while (GetColumnCount() < potreba) {
    const int c = GetColumnCount();
    AppendColumn(wxString(), wxLIST_FORMAT_LEFT, c == 0 ? 40 : 200);
  }
  for (int c = 0; c < GetColumnCount(); ++c) {
    // The mask names the text alone, so SetColumn leaves the width and alignment as they are.
    wxListItem sloupec;
    sloupec.SetMask(wxLIST_MASK_TEXT);
    sloupec.SetText(c < static_cast<int>(headings.size()) ? W(headings[static_cast<size_t>(c)]) : wxString());
    SetColumn(c, sloupec);
  }
  FitLastColumn();
}

// The copy is stored before the count is set, because a virtual list may ask for texts as soon as
// it knows how many rows it has.
void RowListCtrl::SetRows(const std::vector<ListRow>& rows) {
  rows_ = rows;
  if (GetColumnCount() < 2) SetColumns({});
  SetItemCount(static_cast<long>(rows_.size()));
  FitLastColumn();
  // With an unchanged count the list has no reason of its own to redraw, yet the texts may differ.
  Refresh();
}

// Sets the width of column 1 only, however many there are. The rows are compared by length and
// just one string of zeros is measured, which stays cheap for very long lists. A longest text of
// 20 characters gives the width of twenty zeros plus 24, and the result is at least 120.
void RowListCtrl::FitLastColumn() {
  // As wide as the longest text or its heading, whichever is wider.
  size_t znaku = 0;
  for (const ListRow& r : rows_)
    if (!r.cells.empty()) znaku = std::max(znaku, Utf8Length(r.cells[0]));
  wxListItem hlavicka;
  hlavicka.SetMask(wxLIST_MASK_TEXT);
  int sirka = 120;
  if (GetColumnCount() > 1 && GetColumn(1, hlavicka))
    sirka = std::max(sirka, GetTextExtent(hlavicka.GetText()).x + 24);
  sirka = std::max(sirka, GetTextExtent(wxString('0', znaku)).x + 24);
  if (GetColumnCount() > 1) SetColumnWidth(1, sirka);
}

// Text columns are shifted by one against the cells: column 1 shows cells[0], column 2 cells[1]. A
// row with fewer cells than columns shows blanks.
wxString RowListCtrl::OnGetItemText(long item, long column) const {
  if (item < 0 || static_cast<size_t>(item) >= rows_.size() || column < 1) return wxString();
  const std::vector<std::string>& c = rows_[static_cast<size_t>(item)].cells;
  return static_cast<size_t>(column - 1) < c.size() ? W(c[static_cast<size_t>(column - 1)]) : wxString();
}

// -1 tells the toolkit to draw no picture; text columns always get it.
int RowListCtrl::OnGetItemColumnImage(long item, long column) const {
  if (column != 0 || item < 0 || static_cast<size_t>(item) >= rows_.size()) return -1;
  return rows_[static_cast<size_t>(item)].image;
}

int RowListCtrl::OnGetItemImage(long item) const { return OnGetItemColumnImage(item, 0); }

// ---- the widgets of a table ----

wxWindow* CreateControl(wxWindow* parent, const ControlSpec& s, const PictureSource& pictures) {
  const wxString text = W(s.text);
  switch (s.kind) {
    case ControlKind::label: return new wxStaticText(parent, s.id, text);
    case ControlKind::edit: {
      long styl = (s.flags & CF_RIGHT) ? wxTE_RIGHT : 0;
      auto* e = new wxTextCtrl(parent, s.id, wxString(), wxDefaultPosition, wxDefaultSize, styl);
      // The font has to be set before the width, which is measured in the control's current font.
      if (s.flags & CF_MONOSPACE) e->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE)));
      if (s.chars > 0) e->SetInitialSize(wxSize(SirkaZnaku(e, s.chars), -1));
      if (s.max_length > 0) e->SetMaxLength(static_cast<unsigned long>(s.max_length));
      return e;
    }
    case ControlKind::check: return new wxCheckBox(parent, s.id, text);
    case ControlKind::button:
      if (s.image >= 0 && pictures) return new wxBitmapButton(parent, s.id, pictures(s.image));
      // The length is in UTF-8 bytes: "OK" and "..." get a button as narrow as the caption, "Help"
      // the toolkit's usual width.
      return new wxButton(parent, s.id, text, wxDefaultPosition, wxDefaultSize,
                          s.text.size() <= 3 ? wxBU_EXACTFIT : 0);
    case ControlKind::toggle: {
      auto* t = new wxToggleButton(parent, s.id, text, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
      if (s.image >= 0 && pictures) t->SetBitmap(pictures(s.image));
      return t;
    }
    case ControlKind::combo: {
      auto* c = new wxComboBox(parent, s.id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxCB_DROPDOWN | ((s.flags & CF_SORTED) ? wxCB_SORT : 0));
      // The extra 24 leave room for the drop-down button.
      if (s.chars > 0) c->SetInitialSize(wxSize(SirkaZnaku(c, s.chars) + 24, -1));
      if (s.max_length > 0) c->SetMaxLength(static_cast<unsigned long>(s.max_length));
      return c;
    }
    case ControlKind::list: {
      auto* l = new RowListCtrl(parent, s.id);
      if (s.flags & CF_MONOSPACE) l->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE)));
      return l;
    }
    case ControlKind::grid: {
      auto* g = new wxGrid(parent, s.id);
      // The grid starts with no rows and no columns; SetColumns and SetRows give it its size.
      g->CreateGrid(0, 0, wxGrid::wxGridSelectCells);
      g->HideRowLabels();
      g->SetColLabelSize(g->GetCharHeight() + 8);
      g->EnableDragRowSize(false);
      return g;
    }
    case ControlKind::picture:
      return new wxStaticBitmap(parent, s.id, s.image >= 0 && pictures ? pictures(s.image) : wxBitmap());
    case ControlKind::group: return new wxStaticBox(parent, s.id, text);
    case ControlKind::colour: return new CVzorekBarvy(parent, s.id, 0);
  }
  return nullptr;
}

// ---- control access ----

wxWindow* WxControls::Window(int id) {
  // Tested before the cache, so that after Forget no remembered pointer is handed out.
  if (!dialog_) return nullptr;
  auto it = cache_.find(id);
  if (it != cache_.end()) return it->second;
  wxWindow* w = nullptr;
  // Looks through the subtree of each child in turn. The dialog itself is never the answer, even
  // if its own id is the one asked for.
  for (wxWindow* c : dialog_->GetChildren()) {
    w = c->GetId() == id ? c : c->FindWindow(id);
    if (w) break;
  }
  // Only a hit is remembered, so a control created after a failed search is still found. A
  // remembered pointer is not checked again: the control has to live as long as it is asked for.
  if (w) cache_[id] = w;
  return w;
}

// Edit and combo boxes give what is typed in them; other widgets, such as buttons and labels, give
// their caption.
std::string WxControls::Text(int id) {
  wxWindow* w = Window(id);
  if (auto* t = dynamic_cast<wxTextCtrl*>(w)) return U(t->GetValue());
  if (auto* c = dynamic_cast<wxComboBox*>(w)) return U(c->GetValue());
  if (w) return U(w->GetLabel());
  return std::string();
}

void WxControls::SetText(int id, const std::string& text) {
  // Lasts until the function is left, by the early return too. It counts rather than sets a flag,
  // so a write inside another write does not end the silence early.
  Hush h(quiet_);
  wxWindow* w = Window(id);
  if (auto* t = dynamic_cast<wxTextCtrl*>(w)) {
    // ChangeValue, unlike SetValue, sends no text event.
    t->ChangeValue(W(text));
  } else if (auto* c = dynamic_cast<wxComboBox*>(w)) {
    c->ChangeValue(W(text));
  } else if (w) {
    if (w->GetLabel() == W(text)) return;
    w->SetLabel(W(text));
    // A longer caption needs the room its control asks for now.
    w->InvalidateBestSize();
  }
}

uint32_t WxControls::Colour(int id) {
  auto* v = dynamic_cast<CVzorekBarvy*>(Window(id));
  return v ? v->barva : 0;
}

void WxControls::SetColour(int id, uint32_t colour) {
  if (auto* v = dynamic_cast<CVzorekBarvy*>(Window(id))) {
    v->barva = colour;
    v->Prekresli();
  }
}

bool WxControls::Checked(int id) {
  wxWindow* w = Window(id);
  if (auto* c = dynamic_cast<wxCheckBox*>(w)) return c->GetValue();
  if (auto* t = dynamic_cast<wxToggleButton*>(w)) return t->GetValue();
  return false;
}

void WxControls::Check(int id, bool on) {
  Hush h(quiet_);
  wxWindow* w = Window(id);
  if (auto* c = dynamic_cast<wxCheckBox*>(w)) c->SetValue(on);
  if (auto* t = dynamic_cast<wxToggleButton*>(w)) t->SetValue(on);
}

bool WxControls::Enabled(int id) {
  wxWindow* w = Window(id);
  // Asks for the control's own state: it stays true while the whole dialog is disabled, for
  // example under another modal one.
  return w && w->IsThisEnabled();
}

void WxControls::Enable(int id, bool on) {
  if (wxWindow* w = Window(id)) w->Enable(on);
}

bool WxControls::Shown(int id) {
  wxWindow* w = Window(id);
  // Likewise the control's own flag, which can be true while the dialog is hidden.
  return w && w->IsShown();
}

void WxControls::Show(int id, bool on) {
  if (wxWindow* w = Window(id)) w->Show(on);
}

bool WxControls::HasFocus(int id) {
  wxWindow* w = Window(id);
  wxWindow* f = wxWindow::FindFocus();
  // A combo box's focus may rest on its text part.
  return w && f && (f == w || f->GetParent() == w);
}

void WxControls::Focus(int id) {
  if (wxWindow* w = Window(id)) w->SetFocus();
}

void WxControls::SelectText(int id, int from, int to) {
  wxWindow* w = Window(id);
  auto* t = dynamic_cast<wxTextCtrl*>(w);
  if (!t) return;
  // Positions past the end are pulled back to it: 0 to 100 in a text of five characters selects 0
  // to 5.
  const long n = t->GetLastPosition();
  const long a = std::min<long>(from, n), b = std::min<long>(to, n);
  t->SetSelection(a, b);
  t->ShowPosition(b);
}

std::vector<std::string> WxControls::Items(int id) {
  std::vector<std::string> v;
  if (auto* c = dynamic_cast<wxComboBox*>(Window(id)))
    for (unsigned i = 0; i < c->GetCount(); ++i) v.push_back(U(c->GetString(i)));
  return v;
}

void WxControls::SetItems(int id, const std::vector<std::string>& items) {
  Hush h(quiet_);
  auto* c = dynamic_cast<wxComboBox*>(Window(id));
  if (!c) return;
  // The items change, the typed text stays.
  const wxString text = c->GetValue();
  wxArrayString a;
  for (const std::string& s : items) a.Add(W(s));
  c->Set(a);
  // Set replaces the whole list and may take the text with it, hence the value saved above.
  c->ChangeValue(text);
}

std::vector<ListRow> WxControls::Rows(int id) {
  wxWindow* w = Window(id);
  if (auto* l = dynamic_cast<RowListCtrl*>(w)) return l->Rows();
  std::vector<ListRow> v;
  // A grid's rows are rebuilt from its cells, so their image keeps the default of ListRow, while a
  // list returns the rows just as they were set.
  if (auto* g = dynamic_cast<wxGrid*>(w)) {
    for (int r = 0; r < g->GetNumberRows(); ++r) {
      ListRow row;
      for (int c = 0; c < g->GetNumberCols(); ++c) row.cells.push_back(U(g->GetCellValue(r, c)));
      v.push_back(std::move(row));
    }
  }
  return v;
}

void WxControls::SetRows(int id, const std::vector<ListRow>& rows) {
  Hush h(quiet_);
  wxWindow* w = Window(id);
  if (auto* l = dynamic_cast<RowListCtrl*>(w)) {
    l->SetRows(rows);
    return;
  }
  auto* g = dynamic_cast<wxGrid*>(w);
  if (!g) return;
  // An open cell editor belongs to a cell that may be deleted or overwritten below, so it is
  // closed first.
  if (g->IsCellEditControlEnabled()) g->DisableCellEditControl();
  const int n = static_cast<int>(rows.size());
  if (g->GetNumberRows() < n) g->AppendRows(n - g->GetNumberRows());
  // From five rows to three this deletes two, starting at row 3; rows that stay are reused.
  if (g->GetNumberRows() > n) g->DeleteRows(n, g->GetNumberRows() - n);
  for (int r = 0; r < n; ++r) {
    const std::vector<std::string>& cells = rows[static_cast<size_t>(r)].cells;
    // The grid's columns decide how many cells are stored, so SetColumns must come before SetRows:
    // a new grid has no columns and would keep no text. Missing cells are blanked.
    for (int c = 0; c < g->GetNumberCols(); ++c) {
      const wxString v = static_cast<size_t>(c) < cells.size() ? W(cells[static_cast<size_t>(c)]) : wxString();
      // Cells that already hold the text are not written again.
      if (g->GetCellValue(r, c) != v) g->SetCellValue(r, c, v);
    }
  }
}

void WxControls::SetColumns(int id, const std::vector<std::string>& headings) {
  Hush h(quiet_);
  wxWindow* w = Window(id);
  if (auto* l = dynamic_cast<RowListCtrl*>(w)) {
    l->SetColumns(headings);
    return;
  }
  auto* g = dynamic_cast<wxGrid*>(w);
  if (!g) return;
  const int n = static_cast<int>(headings.size());
  if (g->GetNumberCols() < n) g->AppendCols(n - g->GetNumberCols());
  if (g->GetNumberCols() > n) g->DeleteCols(n, g->GetNumberCols() - n);
  for (int c = 0; c < n; ++c) g->SetColLabelValue(c, W(headings[static_cast<size_t>(c)]));
  g->AutoSizeColumns(false);
  // Applied after the automatic sizing, which may leave columns with short headings very narrow:
  // at least 14 average characters for the first column and 8 for the others.
  for (int c = 0; c < n; ++c) g->SetColSize(c, std::max(g->GetColSize(c), g->GetCharWidth() * (c == 0 ? 14 : 8)));
}

int WxControls::Selection(int id) {
  wxWindow* w = Window(id);
  if (auto* l = dynamic_cast<RowListCtrl*>(w)) return static_cast<int>(l->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
  if (auto* c = dynamic_cast<wxComboBox*>(w)) return c->GetSelection();
  return -1;
}

// A row out of range, such as -1, clears the selection of a list but leaves that of a combo box as
// it was.
void WxControls::Select(int id, int row) {
  Hush h(quiet_);
  wxWindow* w = Window(id);
  if (auto* l = dynamic_cast<RowListCtrl*>(w)) {
    const long oznaceny = l->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // The old row loses its focus mark too, so that it does not stay behind on a row no longer
    // chosen.
    if (oznaceny >= 0 && oznaceny != row) l->SetItemState(oznaceny, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    if (row >= 0 && row < l->GetItemCount()) {
      l->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
      l->EnsureVisible(row);
    }
  } else if (auto* c = dynamic_cast<wxComboBox*>(w)) {
    if (row >= 0 && row < static_cast<int>(c->GetCount())) c->SetSelection(row);
  }
}

std::string WxControls::Title() { return dialog_ ? U(dialog_->GetTitle()) : std::string(); }

void WxControls::SetTitle(const std::string& title) {
  if (dialog_) dialog_->SetTitle(W(title));
}

bool WxControls::DialogShown() { return dialog_ && dialog_->IsShown(); }

void WxControls::ShowDialog(bool on) {
  if (!dialog_) return;
  if (on) {
    // Show does nothing for a dialog already open; Raise still brings it to the front.
    dialog_->Show();
    dialog_->Raise();
  } else {
    dialog_->Hide();
  }
}

void WxControls::MoveDialog(int x, int y) {
  if (dialog_) dialog_->Move(x, y);
}

// Without a dialog the answer is the same as if the user had pressed Escape.
int WxControls::RunModal() { return dialog_ ? dialog_->ShowModal() : ID_ESCAPE; }

void WxControls::EndModal(int result) {
  // wx allows EndModal only on a dialog that is running modally.
  if (dialog_ && dialog_->IsModal()) dialog_->EndModal(result);
}

void WxControls::UpdateLayout() {
  if (!dialog_ || !dialog_->GetSizer()) return;
  // Fits the dialog to what its controls need now and makes that its smallest size, so captions
  // that have grown are not cut off.
  dialog_->GetSizer()->SetSizeHints(dialog_);
  dialog_->Layout();
}

}  // namespace plt

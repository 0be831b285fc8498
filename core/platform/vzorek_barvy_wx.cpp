/*
 * A small window that shows one colour and lets the user change it with a left click. The click
 * asks the static function vyber for a new colour; if one is accepted, it is stored, the swatch
 * and its parent are repainted, and a wxColourPickerEvent is sent.
 */
#include "platform/vzorek_barvy_wx.h"

#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>

namespace {

// Red sits in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
wxColour Barva(uint32_t c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
uint32_t ZBarvy(const wxColour& c) {
  return static_cast<uint32_t>(c.Red()) | (static_cast<uint32_t>(c.Green()) << 8) | (static_cast<uint32_t>(c.Blue()) << 16);
}

}  // namespace

CVzorekBarvy::VyberBarvy CVzorekBarvy::vyber = [](wxWindow* rodic, uint32_t& barva) {
  wxColourData data;
  data.SetColour(Barva(barva));
  wxColourDialog dlg(rodic, &data);
  if (dlg.ShowModal() != wxID_OK) return false;
  barva = ZBarvy(dlg.GetColourData().GetColour());
  return true;
};

CVzorekBarvy::CVzorekBarvy(wxWindow* rodic, int id, uint32_t b, const wxSize& velikost)
    : wxWindow(rodic, id, wxDefaultPosition, velikost, wxBORDER_SUNKEN), barva(b) {
  // With this style the background is not erased before painting, so OnPaint has to cover the
  // whole client area.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(velikost);
  Bind(wxEVT_LEFT_DOWN, &CVzorekBarvy::OnLButtonDown, this);
  Bind(wxEVT_PAINT, &CVzorekBarvy::OnPaint, this);
}

void CVzorekBarvy::Prekresli() {
  Refresh(true);
  if (GetParent()) GetParent()->Refresh(true);
}

void CVzorekBarvy::OnLButtonDown(wxMouseEvent& e) {
  e.Skip();
  uint32_t nova = barva;
  // The choice is made on a copy, so cancelling leaves barva unchanged and sends no event.
  if (!vyber || !vyber(this, nova)) return;
  barva = nova;
  Prekresli();
  wxColourPickerEvent zmena(this, GetId(), Barva(barva));
  ProcessWindowEvent(zmena);
}

void CVzorekBarvy::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(Barva(barva)));
  const wxSize s = GetClientSize();
  dc.DrawRectangle(0, 0, s.x, s.y);
}

#pragma once
// A colour swatch: a child window filled with one colour; a left click opens the colour dialog,
// and the colour chosen there (not a cancelled one) becomes the swatch's and is reported to its
// parent as a colour-picker change. The label and elevation-mark editors show their colour in it.

#include <cstdint>
#include <functional>

#include <wx/window.h>

class CVzorekBarvy : public wxWindow {
 public:
  // The colour dialog: the colour it starts with in, the chosen one out; false when cancelled.
  // A test may put its own answer here.
  using VyberBarvy = std::function<bool(wxWindow* rodic, uint32_t& barva)>;
  static VyberBarvy vyber;

  // `barva` is 0x00BBGGRR, as the project files keep colours.
  CVzorekBarvy(wxWindow* rodic, int id, uint32_t barva, const wxSize& velikost = wxSize(40, 20));

  void Prekresli();

  uint32_t barva;

 private:
  void OnLButtonDown(wxMouseEvent& e);
  void OnPaint(wxPaintEvent& e);
};

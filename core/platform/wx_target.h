#pragma once
// The drawing target over any wxDC: a window's paint context, a memory bitmap or a printer.
// Pens keep the old styles and widths in device pixels, fonts their cell height in pixels, and
// texts are placed by their alignment flags in the rotated frame.

#include <map>
#include <vector>
#include <string>
#include <utility>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/geometry.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "platform/render_target.h"

namespace plt {

wxColour ToWxColour(Colour c);

// What a pen of the old kind draws: a styled pen wider than one pixel draws solid, as it did.
int EffectivePenStyle(int style, int width);

class WxTarget : public RenderTarget {
 public:
  explicit WxTarget(wxDC& dc);
  ~WxTarget() override;

  void SetPen(const PenSpec& pen) override;
  void SetBrush(const BrushSpec& brush) override;
  void SetFont(const FontSpec& font) override;
  void SetTextAlign(unsigned flags) override;
  void SetTextColour(Colour colour) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Polygon(const Point* points, std::size_t count) override;
  void Text(int x, int y, std::string_view utf8) override;
  void FillRect(const Rect& rect, Colour colour) override;
  bool VisibleArea(Rect& area) const override;

  // The visible area used for culling (default: the whole device).
  void SetVisibleArea(const Rect& area) {
    area_ = area;
    has_area_ = true;
  }
  // Draws the lines held back for one stroke.
  void Flush();
  // Styled pens of any width keep their dashes (the printer's); by default a styled pen wider
  // than one pixel draws solid, as the screen always did.
  void SetStyledWidePens(bool keep) { styled_wide_ = keep; }

 private:
  wxDC& dc_;
  // On a cairo context runs of lines with one pen go out as one stroke: one stroke per line is
  // what makes a large sheet slow.
  wxGraphicsContext* gc_ = nullptr;
  std::vector<wxPoint2DDouble> begins_, ends_;
  wxDash dashes_[6] = {0, 0, 0, 0, 0, 0};
  unsigned flags_ = 0;
  int escapement_ = 0;
  std::map<std::pair<std::string, int>, wxFont> fonts_;  // by face and height
  Rect area_{};
  bool has_area_ = false;
  bool styled_wide_ = false;
};

}  // namespace plt

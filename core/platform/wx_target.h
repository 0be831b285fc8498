#pragma once
// The drawing target over any wxDC: a window's paint context, a memory bitmap or a printer.
// Pens keep the old styles and widths in device pixels, fonts their cell height in pixels, and
// texts are placed by their alignment flags in the rotated frame.

#include <cstdint>
#include <map>
#include <vector>
#include <string>
#include <utility>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/geometry.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "platform/hidden_lines.h"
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
  // Draws everything held back.
  void Flush();
  // Styled pens of any width keep their dashes (the printer's); by default a styled pen wider
  // than one pixel draws solid, as the screen always did.
  void SetStyledWidePens(bool keep) { styled_wide_ = keep; }
  // For the sheet on the screen, set before anything is drawn: lines wait until something else
  // is drawn or the paint ends, and those that later lines paint over wholly are left out
  // (MarkShownLines); a run of hollow ellipses with one pen goes out as one stroke. The picture
  // stays what it was, with far fewer strokes when many records share a pixel. Only on a
  // graphics context whose units are pixels; printers and exports get every element as it comes.
  void SetLeaveOutHidden(bool on);

 private:
  PenSpec DrawnPen(const PenSpec& p) const;  // with the style it draws in
  void ApplyPen(const PenSpec& drawn);       // to the dc
  void StrokeRun();                          // the lines gathered for one stroke
  void FlushHeld();
  void FlushHeldLines();
  void FlushHeldEllipses();
  void UseHeldPen();                         // the dc gets the pen set last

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
  // what the sheet on the screen holds back
  bool hold_ = false;
  std::vector<PenSpec> pens_;  // drawn pens of what is held
  std::uint32_t pen_ = 0;      // the pen set last
  long pen_dc_ = -1;           // the held pen the dc has, -1 when none
  bool hollow_ = true;         // the brush set last
  std::vector<HeldLine> held_lines_;
  std::vector<unsigned char> shown_, covered_;
  std::vector<wxRect2DDouble> held_ellipses_;
  std::uint32_t ellipse_pen_ = 0;
};

}  // namespace plt

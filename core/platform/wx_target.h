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

// The buffers of what the screen's target holds back. The sheet's cache keeps them from one
// paint to the next: a fitted sheet holds back some hundred thousand lines.
struct HeldBuffers {
  std::vector<HeldLine> lines;
  std::vector<unsigned char> shown, covered;
};

class WxTarget : public RenderTarget {
 public:
  explicit WxTarget(wxDC& dc);
  ~WxTarget() override;
  WxTarget(const WxTarget&) = delete;
  WxTarget& operator=(const WxTarget&) = delete;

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
  // For the sheet on the screen, set before anything is drawn. Lines wait until something else
  // is drawn or the paint ends; those that later lines paint over wholly are left out
  // (MarkShownLines), and the runs of solid ones go straight to cairo (wx makes a scratch
  // context for every path it strokes). A run of hollow ellipses with one pen goes out as one
  // stroke. The picture stays what it was, within a trace of ink at line ends, with far fewer
  // and cheaper strokes when many records share a pixel. Only on a graphics context whose units
  // are pixels; printers and exports get every element as it comes. `buffers` (the target's own
  // when null) must outlive the target.
  void SetLeaveOutHidden(bool on, HeldBuffers* buffers = nullptr);

 private:
  PenSpec DrawnPen(const PenSpec& p) const;  // with the style it draws in
  void ApplyPen(const PenSpec& drawn);       // to the dc
  void StrokeRun();                          // the lines gathered for one stroke
  void StrokeHeldRun(std::uint32_t pen, bool straight);
  void FlushHeld();
  void FlushHeldLines();
  void FlushHeldEllipses();
  void UseHeldPen();                         // the dc gets the pen set last

  wxDC& dc_;
  // On a cairo context runs of lines with one pen go out as one stroke: one stroke per line is
  // what makes a large sheet slow.
  wxGraphicsContext* gc_ = nullptr;
  void* cairo_ = nullptr;  // its cairo context, when it is one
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
  HeldBuffers own_;
  HeldBuffers* held_ = &own_;
  std::vector<wxRect2DDouble> held_ellipses_;
  std::uint32_t ellipse_pen_ = 0;
  Rect ellipses_box_{};  // what they ink, with a pixel more
};

}  // namespace plt

#pragma once
// A drawing target that records every call, for tests of what painting does.

#include <string>
#include <vector>

#include "platform/render_target.h"

namespace plt {

class RecordingTarget : public RenderTarget {
 public:
  enum class Kind { Pen, Brush, Font, Align, TextColour, Line, Ellipse, Polygon, Text, Fill };
  struct Call {
    Kind kind;
    PenSpec pen;          // Pen
    BrushSpec brush;      // Brush
    FontSpec font;        // Font
    unsigned flags = 0;   // Align
    Colour colour = 0;    // TextColour, Fill
    int a = 0, b = 0, c = 0, d = 0;  // Line, Ellipse, Fill (rect); Text (x, y)
    std::vector<Point> points;       // Polygon
    std::string text;                // Text
    // the state in force when a drawing call was made
    PenSpec cur_pen;
    BrushSpec cur_brush;
    FontSpec cur_font;
    unsigned cur_flags = 0;
    Colour cur_text_colour = 0;
  };

  // With an area, culling sees that visible area; without, everything is drawn.
  RecordingTarget() = default;
  explicit RecordingTarget(Rect area) : area_(area), has_area_(true) {}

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

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> Of(Kind kind) const;
  int Count(Kind kind) const;
  void Clear() { calls_.clear(); }

 private:
  Call& Add(Kind kind);
  std::vector<Call> calls_;
  PenSpec pen_;
  BrushSpec brush_;
  FontSpec font_;
  unsigned flags_ = 0;
  Colour text_colour_ = 0;
  Rect area_{};
  bool has_area_ = false;
};

}  // namespace plt

// The recording drawing target of the tests.

#include "platform/recording_target.h"

namespace plt {

// Appends a record stamped with the current state and returns it for the caller to fill in. The
// reference points into calls_, so it is good only until the next Add, which may move the vector's
// storage.
RecordingTarget::Call& RecordingTarget::Add(Kind kind) {
  Call& c = calls_.emplace_back();
  c.kind = kind;
  // This state survives Clear(), which empties only calls_: a pen set before clearing still shows
  // up as cur_pen afterwards.
  c.cur_pen = pen_;
  c.cur_brush = brush_;
  c.cur_font = font_;
  c.cur_flags = flags_;
  c.cur_text_colour = text_colour_;
  return c;
}

void RecordingTarget::SetPen(const PenSpec& pen) {
  // The member is updated before Add, so the record's cur_pen is already the new pen. The other
  // setters keep the same order.
  pen_ = pen;
  Add(Kind::Pen).pen = pen;
}
void RecordingTarget::SetBrush(const BrushSpec& brush) {
  brush_ = brush;
  Add(Kind::Brush).brush = brush;
}
void RecordingTarget::SetFont(const FontSpec& font) {
  font_ = font;
  Add(Kind::Font).font = font;
}
void RecordingTarget::SetTextAlign(unsigned flags) {
  flags_ = flags;
  Add(Kind::Align).flags = flags;
}
void RecordingTarget::SetTextColour(Colour colour) {
  text_colour_ = colour;
  Add(Kind::TextColour).colour = colour;
}
void RecordingTarget::Line(int x1, int y1, int x2, int y2) {
  Call& c = Add(Kind::Line);
  c.a = x1;
  c.b = y1;
  c.c = x2;
  c.d = y2;
}
void RecordingTarget::Ellipse(int left, int top, int right, int bottom) {
  Call& c = Add(Kind::Ellipse);
  c.a = left;
  c.b = top;
  c.c = right;
  c.d = bottom;
}
void RecordingTarget::Polygon(const Point* points, std::size_t count) {
  Call& c = Add(Kind::Polygon);
  // The points are copied, so the caller's array need not outlive the call.
  c.points.assign(points, points + count);
}
void RecordingTarget::Text(int x, int y, std::string_view utf8) {
  Call& c = Add(Kind::Text);
  c.a = x;
  c.b = y;
  c.text.assign(utf8);
}
void RecordingTarget::FillRect(const Rect& rect, Colour colour) {
  Call& c = Add(Kind::Fill);
  c.a = rect.left;
  c.b = rect.top;
  c.c = rect.right;
  c.d = rect.bottom;
  c.colour = colour;
}
bool RecordingTarget::VisibleArea(Rect& area) const {
  // Without an area the output argument is left as it was.
  if (!has_area_) return false;
  area = area_;
  return true;
}

std::vector<RecordingTarget::Call> RecordingTarget::Of(Kind kind) const {
  // Returns copies in call order, which stay usable after Clear() or further recording.
  std::vector<Call> r;
  for (const Call& c : calls_)
    if (c.kind == kind) r.push_back(c);
  return r;
}

int RecordingTarget::Count(Kind kind) const {
  int n = 0;
  for (const Call& c : calls_) n += c.kind == kind;
  return n;
}

}  // namespace plt

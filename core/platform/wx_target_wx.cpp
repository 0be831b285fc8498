// The drawing target over a wxDC.

#include "platform/wx_target.h"

#include <algorithm>
#include <vector>

#include <wx/brush.h>
#include <wx/dc.h>

#include <cairo.h>

namespace plt {

wxColour ToWxColour(Colour c) { return wxColour(RedOf(c), GreenOf(c), BlueOf(c)); }

int EffectivePenStyle(int style, int width) {
  if (style >= PEN_DASH && style <= PEN_DASHDOTDOT && width > 1) return PEN_SOLID;
  if (style < PEN_SOLID || style > PEN_NULL) return PEN_SOLID;
  return style;
}

WxTarget::WxTarget(wxDC& dc) : dc_(dc) {
  dc_.SetBackgroundMode(wxTRANSPARENT);
  dc_.SetBrush(*wxTRANSPARENT_BRUSH);
  gc_ = dc_.GetGraphicsContext();
  if (gc_ && gc_->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer())
    cairo_ = gc_->GetNativeContext();
}

void WxTarget::StrokeRun() {
  if (begins_.empty()) return;
  gc_->StrokeLines(begins_.size(), begins_.data(), ends_.data());
  begins_.clear();
  ends_.clear();
}

void WxTarget::Flush() {
  FlushHeld();
  StrokeRun();
}

void WxTarget::SetLeaveOutHidden(bool on, HeldBuffers* buffers) {
  Flush();
  hold_ = on && gc_;
  held_ = buffers ? buffers : &own_;
  held_->lines.clear();
  // the pen of a fresh dc until one is set
  pens_.assign(1, PenSpec{});
  pen_ = 0;
  pen_dc_ = -1;
}

void WxTarget::FlushHeld() {
  FlushHeldLines();
  FlushHeldEllipses();
}

void WxTarget::FlushHeldLines() {
  const std::vector<HeldLine>& lines = held_->lines;
  if (lines.empty()) return;
  Rect area;
  VisibleArea(area);
  const std::vector<unsigned char>& shown = held_->shown;
  MarkShownLines(lines, pens_, area, held_->shown, held_->covered);
  const std::size_t n = lines.size();
  for (std::size_t i = 0; i < n;) {
    if (!shown[i]) {
      ++i;
      continue;
    }
    // A run: the lines shown up to the next one of another pen. Where lines of another pen were
    // left out between two lines, those two were strokes apart: one stroke inks what they
    // overlap in part once, two ink it twice. So a line after such a gap joins the run only
    // clear of what the run inks.
    const std::uint32_t pen = lines[i].pen;
    const int reach = std::max(pens_[pen].width, 1) / 2 + 1;
    bool straight = true, gap = false;
    Rect inked{};
    for (; i < n && (!shown[i] || lines[i].pen == pen); ++i) {
      const HeldLine& l = lines[i];
      if (!shown[i]) {
        gap = gap || l.pen != pen;
        continue;
      }
      const Rect box{std::min(l.x1, l.x2) - reach, std::min(l.y1, l.y2) - reach,
                     std::max(l.x1, l.x2) + reach, std::max(l.y1, l.y2) + reach};
      if (begins_.empty()) {
        inked = box;
      } else {
        if (gap && box.left <= inked.right && box.right >= inked.left && box.top <= inked.bottom &&
            box.bottom >= inked.top) {
          StrokeHeldRun(pen, straight);
          straight = true;
          inked = box;
        }
        inked = Rect{std::min(inked.left, box.left), std::min(inked.top, box.top),
                     std::max(inked.right, box.right), std::max(inked.bottom, box.bottom)};
      }
      gap = false;
      straight = straight && (l.x1 == l.x2 || l.y1 == l.y2);
      begins_.emplace_back(l.x1, l.y1);
      ends_.emplace_back(l.x2, l.y2);
    }
    StrokeHeldRun(pen, straight);
  }
  held_->lines.clear();
}

void WxTarget::StrokeHeldRun(std::uint32_t pen, bool straight) {
  const PenSpec& p = pens_[pen];
  if (!cairo_ || p.style != PEN_SOLID) {
    if (pen_dc_ != static_cast<long>(pen)) {
      ApplyPen(p);
      pen_dc_ = pen;
    }
    StrokeRun();
    return;
  }
  // What wx makes of a solid pen, without the scratch context it builds for every path: the
  // colour, the width (0 is one pixel), round caps and joins, odd widths on the pixel centres.
  // A run of horizontal and vertical one-pixel lines gets square caps: it is then filled as
  // whole pixels, several times faster, and its end pixels are inked wholly instead of nine
  // tenths.
  cairo_t* cr = static_cast<cairo_t*>(cairo_);
  const int w = std::max(p.width, 1);
  const double off = w % 2 ? 0.5 : 0.0;
  cairo_set_source_rgb(cr, RedOf(p.colour) / 255.0, GreenOf(p.colour) / 255.0,
                       BlueOf(p.colour) / 255.0);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, straight && w == 1 ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  for (std::size_t i = 0; i < begins_.size(); ++i) {
    cairo_move_to(cr, begins_[i].m_x + off, begins_[i].m_y + off);
    cairo_line_to(cr, ends_[i].m_x + off, ends_[i].m_y + off);
  }
  cairo_stroke(cr);
  begins_.clear();
  ends_.clear();
}

void WxTarget::FlushHeldEllipses() {
  if (held_ellipses_.empty()) return;
  if (pen_dc_ != static_cast<long>(ellipse_pen_)) {
    ApplyPen(pens_[ellipse_pen_]);
    pen_dc_ = ellipse_pen_;
  }
  wxGraphicsPath path = gc_->CreatePath();
  for (const wxRect2DDouble& r : held_ellipses_)
    path.AddEllipse(r.m_x, r.m_y, r.m_width, r.m_height);
  gc_->StrokePath(path);
  held_ellipses_.clear();
}

void WxTarget::UseHeldPen() {
  if (!hold_ || pen_dc_ == static_cast<long>(pen_)) return;
  StrokeRun();
  ApplyPen(pens_[pen_]);
  pen_dc_ = pen_;
}

WxTarget::~WxTarget() {
  Flush();
  // the pen may point at our dash array
  dc_.SetPen(wxNullPen);
  dc_.SetBrush(wxNullBrush);
  dc_.SetFont(wxNullFont);
}

PenSpec WxTarget::DrawnPen(const PenSpec& p) const {
  const int style = styled_wide_ && p.style >= PEN_DASH && p.style <= PEN_DASHDOTDOT
                        ? p.style
                        : EffectivePenStyle(p.style, p.width);
  return PenSpec{style, p.width, p.colour};
}

void WxTarget::SetPen(const PenSpec& p) {
  const PenSpec drawn = DrawnPen(p);
  if (!hold_) {
    StrokeRun();
    ApplyPen(drawn);
    return;
  }
  if (pens_[pen_] == drawn) return;
  const auto it = std::find(pens_.begin(), pens_.end(), drawn);
  if (it != pens_.end()) {
    pen_ = static_cast<std::uint32_t>(it - pens_.begin());
    return;
  }
  // a sheet has a handful of pens; should one have more, what is held goes out first
  if (pens_.size() >= 256) {
    FlushHeld();
    const PenSpec in_dc = pen_dc_ < 0 ? PenSpec{} : pens_[pen_dc_];
    pens_.assign(1, in_dc);
    if (pen_dc_ >= 0) pen_dc_ = 0;
  }
  pen_ = static_cast<std::uint32_t>(pens_.size());
  pens_.push_back(drawn);
}

void WxTarget::ApplyPen(const PenSpec& p) {
  if (p.style == PEN_NULL) {
    dc_.SetPen(*wxTRANSPARENT_PEN);
    return;
  }
  // width 0 is the one-pixel hairline on GTK, as it was
  wxPen pen(ToWxColour(p.colour), std::max(p.width, 0), wxPENSTYLE_SOLID);
  if (p.style != PEN_SOLID) {
    const DashPattern d = DashesOf(p.style);
    for (int i = 0; i < d.count; ++i) dashes_[i] = static_cast<wxDash>(d.lengths[i]);
    pen.SetStyle(wxPENSTYLE_USER_DASH);
    pen.SetDashes(d.count, dashes_);
    pen.SetCap(wxCAP_BUTT);
  }
  dc_.SetPen(pen);
}

void WxTarget::SetBrush(const BrushSpec& b) {
  // held lines and ellipses are stroked only: the brush does not touch them
  StrokeRun();
  hollow_ = b.hollow;
  if (b.hollow)
    dc_.SetBrush(*wxTRANSPARENT_BRUSH);
  else
    dc_.SetBrush(wxBrush(ToWxColour(b.colour)));
}

void WxTarget::SetFont(const FontSpec& f) {
  escapement_ = f.escapement;
  const std::string face = MapFaceName(f.face);
  const int h = std::max(f.height, 1);
  auto key = std::make_pair(face, h);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    // The asked-for width (0.6 of the height) cannot be had from Pango: natural widths.
    wxFont font(wxFontInfo().FaceName(wxString::FromUTF8(face)).Family(wxFONTFAMILY_SWISS));
    font.SetPixelSize(wxSize(0, h));
    it = fonts_.emplace(key, font).first;
  }
  dc_.SetFont(it->second);
}

void WxTarget::SetTextAlign(unsigned flags) { flags_ = flags; }

void WxTarget::SetTextColour(Colour colour) { dc_.SetTextForeground(ToWxColour(colour)); }

void WxTarget::Line(int x1, int y1, int x2, int y2) {
  if (hold_) {
    FlushHeldEllipses();
    // the same line again at once adds nothing to the stroke it falls in
    std::vector<HeldLine>& lines = held_->lines;
    if (!lines.empty()) {
      const HeldLine& b = lines.back();
      if (b.pen == pen_ && b.x1 == x1 && b.y1 == y1 && b.x2 == x2 && b.y2 == y2) return;
    }
    lines.push_back(HeldLine{x1, y1, x2, y2, pen_});
    return;
  }
  if (!gc_) {
    dc_.DrawLine(x1, y1, x2, y2);
    return;
  }
  begins_.emplace_back(x1, y1);
  ends_.emplace_back(x2, y2);
  if (begins_.size() >= 4096) Flush();
}

void WxTarget::Ellipse(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (hold_ && hollow_) {
    // as the dc would draw it: a path of the ellipse, stroked; one without width or height
    // adds nothing to the path
    if (right == left || bottom == top) return;
    FlushHeldLines();
    // One stroke inks where ellipses overlap once, one stroke each inks the edges there again:
    // only ellipses clear of those held go into the same stroke.
    const int reach = std::max(pens_[pen_].width, 1) / 2 + 1;
    const Rect box{left - reach, top - reach, right + reach, bottom + reach};
    const Rect& held = ellipses_box_;
    const bool meets = box.left <= held.right && box.right >= held.left &&
                       box.top <= held.bottom && box.bottom >= held.top;
    if (!held_ellipses_.empty() && (ellipse_pen_ != pen_ || meets)) FlushHeldEllipses();
    ellipses_box_ = held_ellipses_.empty()
                        ? box
                        : Rect{std::min(held.left, box.left), std::min(held.top, box.top),
                               std::max(held.right, box.right), std::max(held.bottom, box.bottom)};
    ellipse_pen_ = pen_;
    held_ellipses_.emplace_back(left, top, right - left, bottom - top);
    return;
  }
  Flush();
  UseHeldPen();
  dc_.DrawEllipse(left, top, right - left, bottom - top);
}

void WxTarget::Polygon(const Point* points, std::size_t count) {
  if (count == 0) return;
  Flush();
  UseHeldPen();
  std::vector<wxPoint> p(count);
  for (std::size_t i = 0; i < count; ++i) p[i] = wxPoint(points[i].x, points[i].y);
  dc_.DrawPolygon(static_cast<int>(count), p.data(), 0, 0, wxODDEVEN_RULE);
}

void WxTarget::Text(int x, int y, std::string_view utf8) {
  if (utf8.empty()) return;
  Flush();
  const wxString s = wxString::FromUTF8(utf8.data(), utf8.size());
  wxCoord w = 0, h = 0, descent = 0;
  dc_.GetTextExtent(s, &w, &h, &descent);
  TextAnchorInput in;
  in.x = x;
  in.y = y;
  in.flags = flags_;
  in.escapement = escapement_;
  in.width = w;
  in.height = h;
  in.descent = descent;
  const Point tl = TextTopLeft(in);
  if (escapement_ % 3600 == 0)
    dc_.DrawText(s, tl.x, tl.y);
  else
    dc_.DrawRotatedText(s, tl.x, tl.y, escapement_ / 10.0);
}

void WxTarget::FillRect(const Rect& r, Colour colour) {
  Flush();
  UseHeldPen();
  const wxPen pen = dc_.GetPen();
  const wxBrush brush = dc_.GetBrush();
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(ToWxColour(colour)));
  dc_.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
  dc_.SetPen(pen);
  dc_.SetBrush(brush);
}

bool WxTarget::VisibleArea(Rect& area) const {
  if (has_area_) {
    area = area_;
    return true;
  }
  const wxSize s = dc_.GetSize();
  area = Rect{0, 0, s.x, s.y};
  return true;
}

}  // namespace plt

// Which lines of a paint still show: a walk from the last line to the first over a mask of how
// much of each pixel the later lines ink.

#include "platform/hidden_lines.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plt {

namespace {

// How much of a pixel the later lines ink, in halves: an end pixel of a one-pixel line is inked
// nine tenths by its half of the body and its cap (one half), a pixel of the body wholly (two).
// Two ends over a pixel leave a hundredth of what lies below them when they are stroked apart,
// at most a tenth when one stroke inks them (where they overlap it inks once): taken as hidden,
// which on a fitted sheet, where the ends of many records meet, is what spares most strokes.
constexpr unsigned char WHOLE = 2;

// The rows lo..hi about a line's axis that a pen of this width inks: odd widths are stroked on
// the pixel centres, even ones on the pixel edges.
struct Across {
  int lo = 0, hi = 0;
};
Across AcrossOf(int width) {
  const int w = std::max(width, 1);
  return Across{-(w / 2), (w - 1) / 2};
}

class Mask {
 public:
  Mask(const Rect& area, std::vector<unsigned char>& bytes)
      : left_(area.left), top_(area.top), w_(area.Width()), h_(area.Height()), bytes_(bytes) {
    bytes_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0);
  }

  // The box [x0, x1] x [y0, y1] has a pixel of the area that the later lines do not hide.
  bool AnyOpen(long long x0, long long y0, long long x1, long long y1) const {
    if (!Clip(x0, y0, x1, y1)) return false;
    for (long long y = y0; y <= y1; ++y) {
      const unsigned char* r = Row(y);
      for (long long x = x0; x <= x1; ++x)
        if (r[x] < WHOLE) return true;
    }
    return false;
  }

  void Ink(long long x0, long long y0, long long x1, long long y1, unsigned char halves) {
    if (!Clip(x0, y0, x1, y1)) return;
    for (long long y = y0; y <= y1; ++y) {
      unsigned char* r = Row(y);
      for (long long x = x0; x <= x1; ++x) r[x] = std::min<unsigned char>(WHOLE, r[x] + halves);
    }
  }

 private:
  // To mask coordinates; false when the box misses the area.
  bool Clip(long long& x0, long long& y0, long long& x1, long long& y1) const {
    x0 = std::max<long long>(x0 - left_, 0);
    y0 = std::max<long long>(y0 - top_, 0);
    x1 = std::min<long long>(x1 - left_, w_ - 1LL);
    y1 = std::min<long long>(y1 - top_, h_ - 1LL);
    return x0 <= x1 && y0 <= y1;
  }
  const unsigned char* Row(long long y) const { return bytes_.data() + y * w_; }
  unsigned char* Row(long long y) { return bytes_.data() + y * w_; }

  long long left_, top_;
  int w_, h_;
  std::vector<unsigned char>& bytes_;
};

// A sloped line: shown when a pixel within one of its path is open.
bool SlopedShows(const Mask& mask, const HeldLine& l, const Across& a, const Rect& area) {
  const double m = 2.0 + a.hi - a.lo;
  double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
  if (!ClipSegment(x1, y1, x2, y2, area.left - m, area.top - m, area.right + m, area.bottom + m))
    return false;
  const double dx = x2 - x1, dy = y2 - y1;
  const long long n = std::llround(std::fmax(std::fabs(dx), std::fabs(dy)));
  for (long long i = 0; i <= n; ++i) {
    const double t = n ? static_cast<double>(i) / static_cast<double>(n) : 0.0;
    const long long x = std::llround(x1 + dx * t), y = std::llround(y1 + dy * t);
    if (mask.AnyOpen(x + a.lo - 1, y + a.lo - 1, x + a.hi + 1, y + a.hi + 1)) return true;
  }
  return false;
}

}  // namespace

void MarkShownLines(const std::vector<HeldLine>& lines, const std::vector<PenSpec>& pens,
                    const Rect& area, std::vector<unsigned char>& shown,
                    std::vector<unsigned char>& covered) {
  shown.assign(lines.size(), 0);
  if (area.Width() <= 0 || area.Height() <= 0) return;
  Mask mask(area, covered);
  for (std::size_t i = lines.size(); i-- > 0;) {
    const HeldLine& l = lines[i];
    const PenSpec& pen = pens[l.pen];
    if (pen.style == PEN_NULL) continue;
    const Across a = AcrossOf(pen.width);
    if (l.x1 != l.x2 && l.y1 != l.y2) {
      shown[i] = SlopedShows(mask, l, a, area);
      continue;
    }
    const bool vertical = l.x1 == l.x2 && l.y1 != l.y2;
    const long long lo = vertical ? std::min(l.y1, l.y2) : std::min(l.x1, l.x2);
    const long long hi = vertical ? std::max(l.y1, l.y2) : std::max(l.x1, l.x2);
    const long long at = vertical ? l.x1 : l.y1;
    // a box along the axis [a0, a1] and across it [c0, c1] as x0, y0, x1, y1
    auto box = [vertical](long long a0, long long a1, long long c0, long long c1) {
      return vertical ? std::array<long long, 4>{c0, a0, c1, a1}
                      : std::array<long long, 4>{a0, c0, a1, c1};
    };
    // along its axis the round caps reach as far as the pen does across it
    const auto inked = box(lo + a.lo, hi + a.hi, at + a.lo, at + a.hi);
    if (!mask.AnyOpen(inked[0], inked[1], inked[2], inked[3])) continue;
    shown[i] = 1;
    if (pen.style != PEN_SOLID || hi == lo) continue;
    // What it inks wholly: an odd pen (on the pixel centres) from end pixel to end pixel, those
    // of a one-pixel pen by nine tenths; an even pen (on the pixel edges) up to the pixel before
    // its far end. The caps beyond ink only in part and hide nothing.
    const int w = std::max(pen.width, 1);
    if (w % 2 == 0) {
      const auto body = box(lo, hi - 1, at + a.lo, at + a.hi);
      mask.Ink(body[0], body[1], body[2], body[3], WHOLE);
    } else if (w > 1) {
      const auto body = box(lo, hi, at + a.lo, at + a.hi);
      mask.Ink(body[0], body[1], body[2], body[3], WHOLE);
    } else {
      const auto first = box(lo, lo, at, at), last = box(hi, hi, at, at);
      mask.Ink(first[0], first[1], first[2], first[3], 1);
      mask.Ink(last[0], last[1], last[2], last[3], 1);
      if (hi - lo >= 2) {
        const auto body = box(lo + 1, hi - 1, at, at);
        mask.Ink(body[0], body[1], body[2], body[3], WHOLE);
      }
    }
  }
}

}  // namespace plt

// Pure helpers of the drawing targets: text placement, face names, dash patterns, clipping.

#include "platform/render_target.h"

#include <cmath>
#include <climits>

namespace plt {

// Steps back from the reference point by u along the reading direction and by v down the text's
// own frame. With the point (100, 100), escapement 900, TA_RIGHT and width 40, u is 40 and the
// direction is (0, -1), so the corner is (100, 140) and the text reads upwards to the point.
Point TextTopLeft(const TextAnchorInput& in) {
  const double theta = in.escapement / 10.0 * M_PI / 180.0;
  // reading direction and "down" of the text frame, on a y-down screen
  const double dx = std::cos(theta), dy = -std::sin(theta);
  const double nx = std::sin(theta), ny = std::cos(theta);
  double u = 0.0;
  const unsigned h = in.flags & TA_HORZ_MASK;
  if (h == TA_CENTER)
    u = in.width / 2.0;
  else if (h == TA_RIGHT)
    u = in.width;
  double v = 0.0;
  const unsigned vert = in.flags & TA_VERT_MASK;
  if (vert == TA_BASELINE)
    v = in.height - in.descent;
  else if (vert == TA_BOTTOM)
    v = in.height;
  const double tx = in.x - u * dx - v * nx;
  const double ty = in.y - u * dy - v * ny;
  return Point{static_cast<int>(std::lround(tx)), static_cast<int>(std::lround(ty))};
}

std::string MapFaceName(std::string_view face) {
  static const char* const suffixes[] = {" CE", " CYR", " Baltic", " Greek", " Tur"};
  std::string f(face);
  while (!f.empty() && f.back() == ' ') f.pop_back();
  for (const char* s : suffixes) {
    const std::string_view sv(s);
    // The strict size test keeps a name that consists of a suffix alone. Matching is
    // case-sensitive and at most one suffix goes: "Arial CE" becomes "Arial" and then "Liberation
    // Sans".
    if (f.size() > sv.size() && f.compare(f.size() - sv.size(), sv.size(), sv) == 0) {
      f.resize(f.size() - sv.size());
      break;
    }
  }
  if (f.empty() || f == "Arial") return "Liberation Sans";
  if (f == "Times New Roman") return "Liberation Serif";
  if (f == "Courier New") return "Liberation Mono";
  if (f == "Arial Narrow") return "Liberation Sans Narrow";
  return f;
}

DashPattern DashesOf(int style) {
  switch (style) {
    case PEN_DASH: return DashPattern{2, {6, 2}};
    case PEN_DOT: return DashPattern{2, {1, 1}};
    case PEN_DASHDOT: return DashPattern{4, {6, 2, 1, 2}};
    case PEN_DASHDOTDOT: return DashPattern{6, {6, 2, 1, 2, 1, 2}};
    default: return DashPattern{};
  }
}

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                 double xmax, double ymax) {
  const double dx = x2 - x1, dy = y2 - y1;
  // The visible part is the range t0 to t1 along the segment. For (0,0)-(10,0) and x limits 2 and
  // 8, the left edge raises t0 to 0.2 and the right edge lowers t1 to 0.8, giving x from 2 to 8.
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: there is no crossing to divide for, so the segment is either wholly
    // outside it or not limited by it. A zero-length segment takes this branch for all four edges.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  const double ox1 = x1, oy1 = y1;
  // Only an end that was cut is rewritten, so a segment wholly inside keeps its exact coordinates.
  if (t1 < 1.0) {
    x2 = ox1 + t1 * dx;
    y2 = oy1 + t1 * dy;
  }
  if (t0 > 0.0) {
    x1 = ox1 + t0 * dx;
    y1 = oy1 + t0 * dy;
  }
  return true;
}

}  // namespace plt

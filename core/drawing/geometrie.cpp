// Plane geometry: directions, arrow heads, distances and intersections.

#include "drawing/geometrie.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "drawing/kresli.h"

namespace {
// The degree-to-radian factor that the drawings were always made with; it is a little short of
// pi/180, so a distance at exactly 90 degrees comes out one unit short.
constexpr double STUPNE_NA_RADIANY = 0.017453292;

// A plain cast of a double outside the int range is undefined, so the conversions here go through
// the saturating one.
int Useknout(double v) { return plt::SaturateToInt(v); }

// The ends may come in either order, and a value equal to an end counts as inside.
bool MimoRozsah(int v, int a, int b) { return (v < a && v < b) || (v > a && v > b); }
// in 64 bits: an end may lie at the int range's limit
int BlizsiKonec(int v, int a, int b) {
  // At equal distance the second end wins.
  return std::llabs(static_cast<long long>(v) - a) < std::llabs(static_cast<long long>(v) - b) ? a
                                                                                             : b;
}
}  // namespace

bool VratBodVeSmeru(int distance, float angle, int x0, int y0, int& x, int& y) {
  const double a = angle;
  if (a > 360.0) return false;
  const double d = distance;
  // Quadrant by quadrant, so that every offset is truncated as a magnitude.
  if (a <= 90.0) {
    x = x0 + Useknout(d * std::cos(a * STUPNE_NA_RADIANY));
    y = y0 - Useknout(d * std::sin(a * STUPNE_NA_RADIANY));
  } else if (a <= 180.0) {
    // Measured back from 180, so that direction is exact: distance 100 at 180 degrees gives x0 -
    // 100 and an unchanged y.
    const double b = (180.0 - a) * STUPNE_NA_RADIANY;
    x = x0 - Useknout(d * std::cos(b));
    y = y0 - Useknout(d * std::sin(b));
  } else if (a <= 270.0) {
    const double b = (270.0 - a) * STUPNE_NA_RADIANY;
    x = x0 - Useknout(d * std::sin(b));
    y = y0 + Useknout(d * std::cos(b));
  } else {
    // At 360 the sine falls just short of 1, so distance 100 reaches x0 + 99, while angle 0
    // reaches x0 + 100.
    const double b = (a - 270.0) * STUPNE_NA_RADIANY;
    x = x0 + Useknout(d * std::sin(b));
    y = y0 + Useknout(d * std::cos(b));
  }
  return true;
}

double VratUhelUsecky(int x1, int y1, int x2, int y2) {
  // Two identical points also end here and give 270.
  if (x1 == x2) return y2 < y1 ? 90.0 : 270.0;
  const double a = std::atan2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1) *
                   57.29577950560105;
  // Screen y grows downwards, so the sign of atan2 is turned round: from (0,0) to (10,-10) it
  // gives -45 and the result is 45; to (10,10) it gives 45 and the result is 315.
  return a > 0.0 ? 360.0 - a : std::fabs(a);
}

// Equal directions give 180, not 0. From 350 to 10 the sum is -160, folded to 200, that is 20 past
// 180. One fold is enough while both angles lie in 0 to 360.
double VratRozdilUhlu(float angle1, float angle2) {
  const double x = static_cast<double>(angle2) - static_cast<double>(angle1) + 180.0;
  if (x > 0.0 && x < 360.0) return x;
  if (x >= 360.0) return x - 360.0;
  return x + 360.0;
}

bool VratBodySipky(int x1, int y1, int x2, int y2, int width, int& flank1x, int& flank1y, int& tipx,
                   int& tipy, int& flank2x, int& flank2y, float ratio) {
  const double ddx = static_cast<double>(x2) - x1, ddy = static_cast<double>(y2) - y1;
  const double m = std::hypot(ddx, ddy);
  // Also keeps the divisions by m below away from zero.
  if (m < 5.0) return false;
  const double r = ratio;
  // The base of the head lies 1/ratio of the length back from the end, so ratio must not be zero.
  // For (0,0) to (100,0), width 10 and ratio 4 the base is at x 75, the flanks are (75,5) and
  // (75,-5), and the tip is at 82.5, cut to 82.
  const double bx = x2 - ddx / r, by = y2 - ddy / r;
  const double h = width / 2.0;
  const double nx = -ddy / m, ny = ddx / m;
  flank1x = Useknout(bx + h * nx);
  flank1y = Useknout(by + h * ny);
  flank2x = Useknout(bx - h * nx);
  flank2y = Useknout(by - h * ny);
  const double k = width / m;
  tipx = Useknout(bx + (bx - x1) * k);
  tipy = Useknout(by + (by - y1) * k);
  return true;
}

// Gives the distance to the segment, not to the endless line: a foot beyond an end is moved to
// that end.
double CKresli::VzdalenostBoduOdPrimky(int px, int py, int x1, int y1, int x2, int y2, int& footx,
                                       int& footy) {
  const bool svisla = x1 == x2, vodorovna = y1 == y2;
  if (svisla || vodorovna) {
    if (svisla) {
      footx = x1;
      footy = py;
      if (MimoRozsah(py, y1, y2)) footy = BlizsiKonec(py, y1, y2);
    }
    // Not an else: when both ends coincide, this branch overwrites the first and the foot becomes
    // that single point.
    if (vodorovna) {
      footx = px;
      footy = y1;
      if (MimoRozsah(px, x1, x2)) footx = BlizsiKonec(px, x1, x2);
    }
    return std::hypot(std::fabs(static_cast<double>(px) - footx),
                      std::fabs(static_cast<double>(py) - footy));
  }
  // k is the slope with its sign reversed, and r is how far the line lies below the point on the
  // screen. For (0,0) to (10,10) and the point (9,0), k is -1, r is 9, t about 6.36, and the foot
  // (4.5, 4.5) is cut to (4,4).
  const double k = (static_cast<double>(y1) - y2) / (static_cast<double>(x2) - x1);
  const double r = k * (static_cast<double>(x1) - px) + (static_cast<double>(y1) - py);
  const double t = std::fabs(r) / std::sqrt(k * k + 1.0);
  const double phi = std::atan(std::fabs(k));
  // Towards the line: along the gradient's opposite, so x follows the sign of r*k, y that of r.
  const double sx = (r * k > 0.0) ? 1.0 : (r * k < 0.0 ? -1.0 : 0.0);
  const double sy = r > 0.0 ? 1.0 : (r < 0.0 ? -1.0 : 0.0);
  int fx = Useknout(px + sx * t * std::sin(phi));
  int fy = Useknout(py + sy * t * std::cos(phi));
  bool zmena = false;
  if (MimoRozsah(fx, x1, x2)) {
    fx = BlizsiKonec(fx, x1, x2);
    zmena = true;
  }
  if (MimoRozsah(fy, y1, y2)) {
    fy = BlizsiKonec(fy, y1, y2);
    zmena = true;
  }
  footx = fx;
  footy = fy;
  if (!zmena) return t;
  // t measures to the endless line, so a moved foot needs a new distance. With the same segment
  // and the point (20,10) the foot goes back to (10,10) and the result is 10 instead of about
  // 7.07.
  return std::hypot(std::fabs(static_cast<double>(px) - fx), std::fabs(static_cast<double>(py) - fy));
}

int SpoctiPrusecikSKruznici(double x1, double y1, double x2, double y2, double cx, double cy,
                            double r, double& ax, double& ay, double& bx, double& by) {
  // A sloped line is put into the circle's equation as y = s*x + q and solved as a quadratic in x;
  // the first point has the larger x. Lines parallel to an axis are handled separately below. When
  // the result is 0 the outputs are not written.
  if (std::fabs(x1 - x2) >= 0.0001 && std::fabs(y1 - y2) >= 0.0001) {
    const double s = (y2 - y1) / (x2 - x1);
    const double q = y1 - s * x1;
    const double qa = s * s + 1.0;
    const double qb = 2.0 * s * (q - cy) - 2.0 * cx;
    const double qc = cx * cx + (q - cy) * (q - cy) - r * r;
    const double D = qb * qb - 4.0 * qa * qc;
    if (D < 0.0) return 0;
    const double sd = std::sqrt(D);
    ax = (sd - qb) / (2.0 * qa);
    ay = q + s * ax;
    bx = (-sd - qb) / (2.0 * qa);
    by = q + s * bx;
    return D == 0.0 ? 100 : 1;
  }
  // Two nearly identical points also land here and are taken as a horizontal line. With radius 5
  // around (0,0) and y 3, s is 4 and the points are (4,3) and (-4,3).
  if (std::fabs(y1 - y2) < 0.0001) {
    const double d = std::fabs(y1 - cy);
    if (r < d) return 0;
    if (std::fabs(r - d) >= 0.0001) {
      const double s = std::sqrt(r * r - (y1 - cy) * (y1 - cy));
      ax = cx + s;
      bx = cx - s;
      ay = by = y1;
      return 1;
    }
    ax = bx = cx;
    ay = by = y1;
    return 100;
  }
  // The vertical case, where the first point has the larger y.
  const double d = std::fabs(x1 - cx);
  if (d > r) return 0;
  if (std::fabs(r - d) >= 0.0001) {
    const double s = std::sqrt(r * r - (x1 - cx) * (x1 - cx));
    ay = cy + s;
    by = cy - s;
    ax = bx = x1;
    return 1;
  }
  ax = bx = x1;
  ay = by = cy;
  return 100;
}

namespace {
// Strictly inside (a, b) by more than eps at both ends, in either order, or equal to both.
bool UvnitrPrisne(double v, double a, double b) {
  const double lo = a < b ? a : b, hi = a < b ? b : a;
  if (v > lo + 1e-6 && v < hi - 1e-6) return true;
  // For a segment parallel to an axis the two ends share this coordinate and the open range is
  // empty; exact equality lets it pass.
  return v == a && v == b;
}
// Looser than UvnitrPrisne: the ends count, with 0.001 to spare for rounding.
bool VRozsahu(double v, double a, double b) {
  const double lo = a < b ? a : b, hi = a < b ? b : a;
  return v >= lo - 0.001 && v <= hi + 0.001;
}
}  // namespace

bool SpoctiPrusecikUsecek(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double& px, double& py, bool jen_usecky) {
  const bool prvni_svisly = std::fabs(x2 - x1) < 0.00001;
  // Two vertical lines have no single crossing, and the division by x4 - x3 below relies on this
  // exit.
  if (prvni_svisly && std::fabs(x4 - x3) < 0.00001) return false;
  if (prvni_svisly) {
    px = x2;
    py = y3 + (x2 - x3) * (y4 - y3) / (x4 - x3);
    if (!jen_usecky) return true;
    // px and py are already written at this point, even when the answer is false. A crossing at
    // the very end of a sloped segment does not count here.
    return UvnitrPrisne(py, y1, y2) && UvnitrPrisne(px, x3, x4);
  }
  const double s1 = (y2 - y1) / (x2 - x1);
  if (std::fabs(x4 - x3) < 0.0001) {
    px = x4;
    py = y1 + (x4 - x1) * s1;
  } else {
    const double s2 = (y4 - y3) / (x4 - x3);
    const double q1 = y1 - s1 * x1, q2 = y3 - s2 * x3;
    // Nearly parallel lines leave before the division by s2 - s1, with px and py untouched.
    if (std::fabs(s1 - s2) < 0.0001) return false;
    // Both lines are taken as y = s*x + q. With slopes 1 and -1 and offsets 0 and 10, both px and
    // py come out as 5.
    px = (q1 - q2) / (s2 - s1);
    py = (s2 * q1 - s1 * q2) / (s2 - s1);
  }
  if (!jen_usecky) return true;
  return VRozsahu(py, y3, y4) && VRozsahu(py, y1, y2) && VRozsahu(px, x3, x4) &&
         VRozsahu(px, x1, x2);
}

// Shortens by writing terminators into the caller's buffer, which must therefore be writable. Null
// is ignored.
void OdstranKoncoveNuly(char* text) {
  if (!text) return;
  size_t n = std::strlen(text);
  // Only the decimals of a number: "100" keeps its zeros.
  if (n < 3 || !std::strchr(text, '.')) return;
  while (n >= 2 && text[n - 1] == '0' && text[n - 2] != '.') text[--n] = '\0';
}

// "2.500" becomes "2.5" and "3.000" becomes "3.0". Text without a point, or shorter than three
// characters, stays as it is.
void OdstranKoncoveNuly(std::string& text) {
  if (text.size() < 3 || text.find('.') == std::string::npos) return;
  size_t n = text.size();
  while (n >= 2 && text[n - 1] == '0' && text[n - 2] != '.') --n;
  text.resize(n);
}

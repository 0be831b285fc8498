// Zoom members of the engine: extents, fit to the window, beginning and end, back and forward,
// wheel zoom and the conversions on the profile view's transform.

#include <cmath>
#include <cstdlib>

#include "drawing/kresli.h"

namespace {
// Callers add their margin in long long before calling this, so the sum cannot overflow on the way
// in: INT_MAX + 10 comes back as INT_MAX instead of wrapping to a negative coordinate.
int Sat(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}
// long is wider than int on some platforms, and there a plain conversion would drop the high bits
// instead of stopping at the limit.
int SatL(long v) { return Sat(static_cast<long long>(v)); }
}  // namespace

CRam* CKresli::VratRam() { return &g_Ram; }
int CKresli::x_okno(long x) { return g_Ram.PrevedXNaOkno(SatL(x)); }
int CKresli::y_okno(long y) { return g_Ram.PrevedYNaOkno(SatL(y)); }
int CKresli::x_skut(long x) { return g_Ram.PrevedXNaSkut(SatL(x)); }
int CKresli::y_skut(long y) { return g_Ram.PrevedYNaSkut(SatL(y)); }

// The box starts inside out (minimum at INT_MAX, maximum at INT_MIN), so the first end point sets
// all four sides. Only lines and ellipses count, not texts. With neither, the outputs and the
// stored ext_ values keep what they had and only ext_platne drops. A successful call overwrites
// the stored extents, including an edge that ZoomHome or ZoomEnd has moved.
bool CKresli::MaxMin(int& xmin, int& ymin, int& xmax, int& ymax) {
  int a = INT_MAX, b = INT_MAX, c = INT_MIN, d = INT_MIN;
  bool neco = false;
  auto bod = [&](int x, int y) {
    if (x < a) a = x;
    if (y < b) b = y;
    if (x > c) c = x;
    if (y > d) d = y;
    neco = true;
  };
  for (const SL_Line* u = l_head; u; u = u->next) {
    bod(u->line->x1, u->line->y1);
    bod(u->line->x2, u->line->y2);
  }
  for (const SL_Ellipse* u = e_head; u; u = u->next) {
    bod(u->ellipse->x1, u->ellipse->y1);
    bod(u->ellipse->x2, u->ellipse->y2);
  }
  ext_platne = neco;
  if (!neco) return false;
  ext_xmin = xmin = a;
  ext_ymin = ymin = b;
  ext_xmax = xmax = c;
  ext_ymax = ymax = d;
  return true;
}

// Mode 1 scans the lists again; other modes reuse the stored extents, and with them the edge set
// by ZoomHome or ZoomEnd, and do nothing while no valid extents exist.
void CKresli::Zoom(plt::Rect client, char mode) {
  invertovany = plt::Rect{};
  int xmin = ext_xmin, ymin = ext_ymin, xmax = ext_xmax, ymax = ext_ymax;
  if (mode == 1) {
    if (!MaxMin(xmin, ymin, xmax, ymax)) return;
  } else if (!ext_platne) {
    return;
  }
  g_Ram.NastavKlientskouOblast(client, mode == 1);
  g_Ram.NastavVyrez(Sat(xmin - 10LL), Sat(ymin - 10LL), Sat(xmax + 10LL), Sat(ymax + 10LL));
  g_Ram.NastavKlientskouOblast(client, mode == 1);
}

// Shows the left end at full drawing height, with the width taken from the window's proportions.
// For a window of 800 x 400 and a drawing with x from 100 and y from 0 to 300, a is 2 and x1 is 2
// * 300 + 100 = 700, so the cut-out runs from 90 to 710 and from -10 to 310.
void CKresli::ZoomHome(plt::Rect client) {
  invertovany = plt::Rect{};
  int xmin, ymin, xmax, ymax;
  if (!MaxMin(xmin, ymin, xmax, ymax)) return;
  // A window without height would divide by zero below. MaxMin has already refreshed the stored
  // extents by then.
  if (client.Width() < 1 || client.Height() < 1) return;
  const double a = static_cast<double>(client.Width()) / client.Height();
  const int x1 = plt::SaturateToInt(a * (static_cast<double>(ymax) - ymin) + xmin);
  // Stored without the margin of 10, because Zoom adds its own when it reuses the extents.
  ext_xmax = x1;
  g_Ram.NastavVyrez(Sat(xmin - 10LL), Sat(ymin - 10LL), Sat(x1 + 10LL), Sat(ymax + 10LL));
  g_Ram.NastavKlientskouOblast(client, false);
}

// The mirror of ZoomHome: the right edge stays and the left one is computed. With xmax 5000, a
// height of 300 and a equal to 2, x0 is 4400.
void CKresli::ZoomEnd(plt::Rect client) {
  invertovany = plt::Rect{};
  int xmin, ymin, xmax, ymax;
  if (!MaxMin(xmin, ymin, xmax, ymax)) return;
  if (client.Width() < 1 || client.Height() < 1) return;
  const double a = static_cast<double>(client.Width()) / client.Height();
  const int x0 = plt::SaturateToInt(xmax - a * (static_cast<double>(ymax) - ymin));
  ext_xmin = x0;
  g_Ram.NastavVyrez(Sat(x0 - 10LL), Sat(ymin - 10LL), Sat(xmax + 10LL), Sat(ymax + 10LL));
  g_Ram.NastavKlientskouOblast(client, false);
}

void CKresli::ZoomZpet() {
  invertovany = plt::Rect{};
  g_Ram.VyrezZpet();
  if (view) view->RequestRepaint(true);
}

void CKresli::ZoomVpred() {
  invertovany = plt::Rect{};
  g_Ram.VyrezVpred();
  if (view) view->RequestRepaint(true);
}

bool CKresli::JeZoomPred() { return g_Ram.MaPredPredchozi(); }
bool CKresli::JeZoomZa() { return g_Ram.MaDalsi(); }

// On an empty drawing or a zero scale both outputs stay untouched, so the caller has to give them
// values beforehand.
void CKresli::VratVyskuSirku(int& height, int& width) {
  int xmin, ymin, xmax, ymax;
  if (!MaxMin(xmin, ymin, xmax, ymax)) return;
  const double m = g_Ram.meritko;
  if (m == 0.0) return;
  height = plt::SaturateToInt(std::fabs(static_cast<double>(ymax) - ymin) / m);
  width = plt::SaturateToInt(std::fabs(static_cast<double>(xmax) - xmin) / m);
}

void CKresli::OnMouseWheel(unsigned flags, short delta, plt::Point point) {
  if (!g_Ram.vykresleno) return;
  invertovany = plt::Rect{};
  // Touchpads send small fractions of a notch; they add up to whole steps of 120, and a turn
  // of the other way starts afresh.
  if ((delta > 0 && zbytek_kolecka < 0) || (delta < 0 && zbytek_kolecka > 0)) zbytek_kolecka = 0;
  zbytek_kolecka += delta;
  // The comparison is exact: Ctrl together with a mouse button or Shift gives 0.85, not 0.5.
  const float f = flags == MK_CONTROL ? 0.5f : 0.85f;
  bool zmena = false;
  // Three deltas of 50 add up to 150: one step is made and 30 stays for the next event. A single
  // delta of 360 makes three steps but asks for one repaint.
  while (std::abs(zbytek_kolecka) >= 120) {
    if (zbytek_kolecka > 0) {
      g_Ram.ZvetsiKolemBodu(point.x, point.y, f);
      zbytek_kolecka -= 120;
    } else {
      g_Ram.ZmensiKolemBodu(point.x, point.y, f);
      zbytek_kolecka += 120;
    }
    zmena = true;
  }
  if (zmena && view) view->RequestRepaint(true);
}

// The view transform, its history of visible windows, and the zoom rubber band.

#include "drawing/ram.h"

#include <cmath>
#include <cstdlib>

// Holds one visible window of the sheet (x0..y1) with its scale, converts points both ways through
// them, and keeps the windows shown in a linked list. NastavVyrez appends an entry, while panning,
// Zvetsi and Zmensi rewrite the current one, so they add no step to undo. VyrezZpet and VyrezVpred
// copy a stored window back. The rubber band runs Zacni, Tahni, Ukonci in pixels; Ukonci hands its
// rectangle to NastavVyrezZOkna, which converts it and stores the result as a new window.
CRam g_Ram;
C_ZoomObdelnik g_ZoomObdelnik;

namespace {
int Sat(double v) { return plt::SaturateToInt(v); }
int Sat(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// One arrow-key step: the span [a0, a1] moves by a tenth of its length, `smer` -1 or +1.
void PosunOKrok(int& a0, int& a1, int smer) {
  // The length is taken in double because it can exceed the int range; a tenth of it always fits.
  // A span shorter than 10 gives k = 0 and stays put. Both ends move by the same k, so the length
  // holds unless an end saturates.
  const long long k = static_cast<int>(0.1 * (static_cast<double>(a1) - a0));
  a0 = Sat(static_cast<long long>(a0) + smer * k);
  a1 = Sat(static_cast<long long>(a1) + smer * k);
}

}  // namespace

// Left to the default destructor, each node would destroy its successor recursively; SmazHistorii
// frees them in a loop.
CRam::~CRam() { SmazHistorii(); }

int CRam::PrevedXNaOkno(int x) const { return Sat((static_cast<double>(x) - x0) / meritko); }
int CRam::PrevedYNaOkno(int y) const { return Sat((static_cast<double>(y) - y0) / meritko); }
int CRam::PrevedXNaSkut(int px) const {
  // The offset is cut to a whole number before x0 is added, so truncation acts on the offset and
  // not on the sum. With x0 = -10, px = 3 and a scale of 2.5 the offset 7.5 becomes 7 and the
  // result is -3.
  return Sat(static_cast<long long>(Sat(px * meritko)) + x0);
}
int CRam::PrevedYNaSkut(int py) const {
  return Sat(static_cast<long long>(Sat(py * meritko)) + y0);
}

void CRam::PrepoctiMeritko(bool rozsirit) {
  meritko_platne = 1;
  const double cw = client.Width(), ch = client.Height();
  // A minimised or not yet laid out window has no scale; keep the last one.
  if (cw < 1.0 || ch < 1.0) return;
  const double W = static_cast<double>(x1) - x0, H = static_cast<double>(y1) - y0;
  // The width decides the scale; the height counts only when the width is zero.
  const double novy = W != 0.0 ? W / cw : H / ch;
  if (novy != 0.0 && std::isfinite(novy)) meritko = novy;
  if (!rozsirit) return;
  const double a = cw / ch;
  const double cx = x0 + W / 2.0, cy = y0 + H / 2.0;
  // Widens the window about its centre to the client's proportions. For a client of 800 x 400 (a =
  // 2) and a window of 0..1000 both ways, nw is 2000, x becomes -500..1500 and the scale about
  // 2.5.
  if (W / H < a && H != 0.0) {
    const double nw = std::trunc(a * H);
    x0 = Sat(cx - nw / 2.0);
    x1 = Sat(cx + nw / 2.0);
    if (W != 0.0) {
      const double m = (x1 + 0.001 - x0) / (cw + 0.001);
      if (m != 0.0 && std::isfinite(m)) meritko = m;
    }
  } else if (W != 0.0) {
    // Here only the height grows, so the scale taken from the width above still holds.
    const double nh = std::trunc(W / a);
    y0 = Sat(cy - nh / 2.0);
    y1 = Sat(cy + nh / 2.0);
  }
}

// Copies the live window into the current entry and also into the newest one; the two differ after
// VyrezZpet. Does nothing while the history is empty.
void CRam::ZapisDoZaznamu() {
  for (S_Uzel* u : {aktualni, nejnovejsi}) {
    if (!u) continue;
    S_Vyrez& v = *u->vyrez;
    v.x0 = x0;
    v.y0 = y0;
    v.x1 = x1;
    v.y1 = y1;
    v.meritko = meritko;
  }
}

void CRam::NastavKlientskouOblast(plt::Rect c, bool rozsirit) {
  client = c;
  PrepoctiMeritko(rozsirit);
  // A shift by nothing, called because Posun writes the new window and scale into the history.
  Posun(0, 0);
}

void CRam::NastavVyrez(int nx0, int ny0, int nx1, int ny1) {
  x0 = nx0;
  y0 = ny0;
  x1 = nx1;
  y1 = ny1;
  PrepoctiMeritko(false);
  UlozVyrez(x0, y0, x1, y1, meritko);
  // UlozVyrez refuses a repeated window, and any window while zaneprazdnen is set; the current
  // entry must still receive the live values.
  if (aktualni) ZapisDoZaznamu();
}

void CRam::NastavVyrezZOkna(int left, int top, int right, int bottom) {
  // Without a window in the history (a new project before its first fit) there is nothing to
  // convert from.
  if (!aktualni) return;
  // All four through the transform as it stands.
  const int nx1 = PrevedXNaSkut(right), ny1 = PrevedYNaSkut(bottom);
  const int nx0 = PrevedXNaSkut(left), ny0 = PrevedYNaSkut(top);
  NastavVyrez(nx0, ny0, nx1, ny1);
}

// Zooms in by taking the share f off each span, half at either edge: f = 0.25 turns a width of
// 1000 into 750, 125 from each side. At f = 1 the edges would meet.
void CRam::Zvetsi(float f) {
  if (!aktualni) return;
  // A window may be wider than the int range (a level far off the sheet saturates).
  const float W = static_cast<float>(static_cast<long long>(x1) - x0);
  const float H = static_cast<float>(static_cast<long long>(y1) - y0);
  // float arithmetic, as the factor is a float
  const long long kx = Sat(static_cast<double>(W * f / 2));
  const long long ky = Sat(static_cast<double>(H * f / 2));
  x0 = Sat(x0 + kx);
  x1 = Sat(x1 - kx);
  y0 = Sat(y0 + ky);
  y1 = Sat(y1 - ky);
  PrepoctiMeritko(false);
  ZapisDoZaznamu();
}

// Undoes Zvetsi with the same f: a width of 750 and f = 0.25 gives 750 / 0.75 = 1000, so 125 is
// added at each side. An f of 1 or more would make the divisor zero or negative.
void CRam::Zmensi(float f) {
  if (!aktualni || f >= 1.0f) return;
  const float W = static_cast<float>(static_cast<long long>(x1) - x0);
  const float H = static_cast<float>(static_cast<long long>(y1) - y0);
  const long long kx = Sat(static_cast<double>((W / (1 - f) - W) / 2));
  const long long ky = Sat(static_cast<double>((H / (1 - f) - H) / 2));
  x0 = Sat(x0 - kx);
  x1 = Sat(x1 + kx);
  y0 = Sat(y0 - ky);
  y1 = Sat(y1 + ky);
  PrepoctiMeritko(false);
  ZapisDoZaznamu();
}

// Here f is the share that stays visible, not the share removed as in Zvetsi. In a client 800
// wide, px = 200 and f = 0.5 select pixels 100..500, so the point remains a quarter of the way
// across.
void CRam::ZvetsiKolemBodu(int px, int py, float f) {
  const float w = static_cast<float>(client.Width()), h = static_cast<float>(client.Height());
  // Blocks the push inside NastavVyrez, so the zoom overwrites the current entry instead of adding
  // one. The counter must be lowered again on the way out.
  ++zaneprazdnen;
  NastavVyrezZOkna(static_cast<int>(px - px * f), static_cast<int>(py - py * f),
                   static_cast<int>(px + f * (w - px)), static_cast<int>(py + f * (h - py)));
  --zaneprazdnen;
  PrepoctiMeritko(false);
}

void CRam::ZmensiKolemBodu(int px, int py, float f) {
  if (f == 0.0f) return;
  const float w = static_cast<float>(client.Width()), h = static_cast<float>(client.Height());
  ++zaneprazdnen;
  NastavVyrezZOkna(static_cast<int>(px - px / f), static_cast<int>(py - py / f + 8),
                   static_cast<int>(px + (w - px) / f), static_cast<int>(py + (h - py) / f + 8));
  --zaneprazdnen;
  PrepoctiMeritko(false);
}

// Takes pixels and turns them into sheet units by the scale. Positive values move the window
// towards higher sheet coordinates. The scale needs no recalculation, as both edges get the same
// shift.
void CRam::Posun(int dx, int dy) {
  if (!aktualni) return;
  x0 = Sat(x0 + dx * meritko);
  x1 = Sat(x1 + dx * meritko);
  y0 = Sat(y0 + dy * meritko);
  y1 = Sat(y1 + dy * meritko);
  ZapisDoZaznamu();
}

void CRam::PosunVlevo() {
  if (!aktualni) return;
  PosunOKrok(x0, x1, -1);
  ZapisDoZaznamu();
}

void CRam::PosunVpravo() {
  if (!aktualni) return;
  PosunOKrok(x0, x1, 1);
  ZapisDoZaznamu();
}

void CRam::PosunNahoru() {
  if (!aktualni) return;
  PosunOKrok(y0, y1, -1);
  ZapisDoZaznamu();
}

void CRam::PosunDolu() {
  if (!aktualni) return;
  PosunOKrok(y0, y1, 1);
  ZapisDoZaznamu();
}

// Frees the entries after `uzel`. The caller must then reset nejnovejsi, which may still point to
// a freed node.
void CRam::ZahodZa(S_Uzel* uzel) {
  // iteratively, so that a long history never recurses deeply
  std::unique_ptr<S_Uzel> zbytek = std::move(uzel->next);
  while (zbytek) zbytek = std::move(zbytek->next);
}

bool CRam::UlozVyrez(int nx0, int ny0, int nx1, int ny1, double m) {
  if (zaneprazdnen) return false;
  // A push after stepping back drops the forward entries: with A, B, C stored and A current,
  // storing D leaves A, D. This comes before the duplicate test, so they go even when the window
  // itself is refused.
  if (aktualni && aktualni != nejnovejsi) {
    ZahodZa(aktualni);
    nejnovejsi = aktualni;
  }
  if (aktualni) {
    const S_Vyrez& v = *aktualni->vyrez;
    if (v.x0 == nx0 && v.y0 == ny0 && v.x1 == nx1 && v.y1 == ny1) return false;
  }
  auto uzel = std::make_unique<S_Uzel>();
  uzel->vyrez = std::make_unique<S_Vyrez>(S_Vyrez{nx0, ny0, nx1, ny1, m});
  // Taken before the node moves into the list, because `uzel` is empty afterwards.
  S_Uzel* novy = uzel.get();
  if (nejnovejsi) {
    uzel->prev = nejnovejsi;
    nejnovejsi->next = std::move(uzel);
  } else {
    hlava = std::move(uzel);
  }
  nejnovejsi = aktualni = novy;
  ++zaznamu;
  // Counts pushes and is not lowered when ZahodZa cuts entries, so it can exceed the list's
  // length; VratPocetZaznamu walks the list instead.
  ++pocet_push;
  pozice = pocet_push;
  return true;
}

bool CRam::VyrezZpet() {
  if (!aktualni || !aktualni->prev) return false;
  aktualni = aktualni->prev;
  const S_Vyrez& v = *aktualni->vyrez;
  x0 = v.x0;
  y0 = v.y0;
  x1 = v.x1;
  y1 = v.y1;
  // The scale returns as stored and is not recomputed for the present client size.
  meritko = v.meritko;
  --pozice;
  return true;
}

bool CRam::VyrezVpred() {
  if (!aktualni || !aktualni->next) return false;
  aktualni = aktualni->next.get();
  const S_Vyrez& v = *aktualni->vyrez;
  x0 = v.x0;
  y0 = v.y0;
  x1 = v.x1;
  y1 = v.y1;
  meritko = v.meritko;
  ++pozice;
  return true;
}

// The live window and scale stay. With no current entry, panning and Zvetsi do nothing until
// NastavVyrez stores a first window again.
void CRam::SmazHistorii() {
  std::unique_ptr<S_Uzel> zbytek = std::move(hlava);
  while (zbytek) zbytek = std::move(zbytek->next);
  nejnovejsi = aktualni = nullptr;
  pocet_push = 0;
  pozice = 0;
}

int CRam::VratPocetZaznamu() const {
  int n = 0;
  for (const S_Uzel* u = hlava.get(); u; u = u->next.get()) ++n;
  return n;
}

// ---- rubber band ----

void C_ZoomObdelnik::Zacni(unsigned /*flags*/, int x, int y) {
  if (!okno) return;
  // -1 in k_left means no rectangle to draw yet; -1 in left means no drag is running.
  k_left = -1;
  left = right = x;  // a click without a drag must not find an earlier drag's corner
  top = bottom = y;
  start_x = posl_x = akt_x = x;
  start_y = posl_y = akt_y = y;
  client = okno->ClientRect();
  const double cw = client.Width(), ch = client.Height();
  aspekt = (cw >= 1.0 && ch >= 1.0) ? cw / ch : 1.0;
  znacka = plt::Rect{x - 4, y - 4, x + 4, y + 4};
  znacka_viditelna = true;
  okno->RequestRepaint(false);
}

void C_ZoomObdelnik::Tahni(unsigned flags, int x, int y) {
  if (!okno || left == -1) return;
  akt_x = x;
  akt_y = y;
  if (k_left != -1 && flags == 3) {
    // both buttons: the rectangle follows the pointer
    const int ddx = x - posl_x, ddy = y - posl_y;
    start_x += ddx;
    left += ddx;
    right += ddx;
    start_y += ddy;
    top += ddy;
    bottom += ddy;
  }
  // A pointer level with the start in either direction spans no area, and a zero height would
  // break the division below.
  if (x != start_x && y != start_y) {
    int sirka = std::abs(x - start_x), vyska = std::abs(y - start_y);
    pomer = static_cast<double>(sirka) / vyska;
    // The side that falls short is stretched to the client's proportions. With aspekt = 2 a drag
    // of 300 x 100 becomes 300 x 150, and one of 100 x 100 becomes 200 x 100.
    if (pomer > aspekt)
      vyska = static_cast<int>(sirka / aspekt);
    else
      sirka = static_cast<int>(vyska * aspekt);
    dx = sirka;
    dy = vyska;
    left = x > start_x ? start_x : x;
    right = left + sirka;
    top = start_y;
    // An upward drag leaves bottom above top; Ukonci copes by comparing absolute sizes and
    // swapping.
    bottom = y > start_y ? top + vyska : top - vyska;
    // Besides keeping the corner in the window, this stops a real corner from equalling the -1
    // that marks an idle band.
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (start_x < 0) start_x = 0;
    if (start_y < 0) start_y = 0;
    znacka = plt::Rect{start_x - 4, start_y - 4, start_x + 4, start_y + 4};
    k_left = left;
    k_top = top;
    k_right = right;
    k_bottom = bottom;
    okno->RequestRepaint(false);
  }
  posl_x = x;
  posl_y = y;
}

void C_ZoomObdelnik::Ukonci(unsigned /*flags*/, int /*x*/, int /*y*/, CRam* ram) {
  if (!okno || left == -1) return;
  if (!ram) ram = &g_Ram;
  const S_Vyrez* v = ram->VratAktualni();
  // Up to 4 pixels in either direction counts as a click.
  if (v && std::abs(left - right) > 4 && std::abs(top - bottom) > 4) {
    int l = left, t = top, r = right, b = bottom;
    // Puts the edges in the same order as those of the current window, so an axis that runs
    // backwards keeps its direction.
    if ((v->x0 < v->x1) != (l < r)) std::swap(l, r);
    if ((v->y0 < v->y1) != (t < b)) std::swap(t, b);
    ram->NastavVyrezZOkna(l, t, r, b);
    ram->PrepoctiMeritko(false);
  } else {
    ram->Zvetsi(0.25f);
  }
  left = -1;
  k_left = -1;
  znacka_viditelna = false;
  okno->RequestRepaint(true);
}

bool C_ZoomObdelnik::VratObdelnik(plt::Rect& r) const {
  if (k_left == -1) return false;
  r = plt::Rect{k_left, k_top, k_right, k_bottom};
  return true;
}

bool C_ZoomObdelnik::VratZnacku(plt::Rect& r) const {
  if (!znacka_viditelna) return false;
  r = znacka;
  return true;
}

void C_ZoomObdelnik::Kresli(plt::RenderTarget& t) const {
  plt::Rect r;
  if (VratObdelnik(r)) {
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, 0});
    t.Line(r.left, r.top, r.right, r.top);
    t.Line(r.right, r.top, r.right, r.bottom);
    t.Line(r.right, r.bottom, r.left, r.bottom);
    t.Line(r.left, r.bottom, r.left, r.top);
  }
  if (VratZnacku(r)) t.FillRect(plt::Rect{r.left, r.top, r.right + 1, r.bottom + 1}, 0);
}

// Polygon profiles: the wetted section is the polygon clipped at the water level; the three
// formulas then work on its area and hydraulic radius.

#include "Fluxar/fluxar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace {

// The constants of the formula family: 2g = 19.62, viscosity 1 / 796812.75 m2/s.
constexpr double G = 19.62 / 2.0;
constexpr double NU = 1.0 / 796812.75;
constexpr double N_PAVLOVSKY = 0.013;

enum class Vzorec { Colebrook, Manning, Pavlovsky };

// Borrows the caller's points without copying them, so the array must outlive the Profil.
struct Profil {
  const fx_Bod* body;
  int pocet;
  double dno;   // lowest y
  double vrch;  // highest y
};

// Checks the polygon and finds its vertical range. The last point is joined to the first by the
// modulo, so the caller need not repeat it. The sum is twice the signed area; its absolute value
// is tested, so either direction of travel is accepted, while flat or zero-area outlines are
// refused.
bool Priprav(const fx_Bod* body, int pocet, Profil* p) {
  if (!body || pocet < 3) return false;
  double dno = body[0].y, vrch = body[0].y, plocha2 = 0.0;
  for (int j = 0; j < pocet; ++j) {
    const fx_Bod& a = body[j];
    const fx_Bod& b = body[(j + 1) % pocet];
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
    dno = std::min(dno, a.y);
    vrch = std::max(vrch, a.y);
    plocha2 += a.x * b.y - b.x * a.y;
  }
  if (!(vrch - dno > 1e-9) || !(std::fabs(plocha2) > 1e-12)) return false;
  *p = {body, pocet, dno, vrch};
  return true;
}

struct Rez {
  double plocha = 0.0;
  double obvod = 0.0;
  double sirka = 0.0;
};

// The section below level y = dno + h.
Rez Geometrie(const Profil& p, double h) {
  Rez r;
  const double hladina = p.dno + h;
  // A full section has no free surface: the whole outline, roof included, counts as wetted and
  // sirka stays 0. A unit square gives area 1 and perimeter 4; at h = 0.5 the code below gives
  // area 0.5, perimeter 2 and width 1.
  if (hladina >= p.vrch) {
    for (int j = 0; j < p.pocet; ++j) {
      const fx_Bod& a = p.body[j];
      const fx_Bod& b = p.body[(j + 1) % p.pocet];
      r.plocha += a.x * b.y - b.x * a.y;
      r.obvod += std::hypot(b.x - a.x, b.y - a.y);
    }
    r.plocha = std::fabs(r.plocha) / 2.0;
    return r;
  }
  if (h <= 0.0) return r;
  // Clip to the half-plane below the level; the clipped ring's shoelace area is the area of
  // the wetted part even for a concave profile.
  std::vector<double> xs, ys, pruseciky;
  xs.reserve(static_cast<size_t>(p.pocet) * 2);
  ys.reserve(static_cast<size_t>(p.pocet) * 2);
  for (int j = 0; j < p.pocet; ++j) {
    const fx_Bod& a = p.body[j];
    const fx_Bod& b = p.body[(j + 1) % p.pocet];
    // A point exactly on the level counts as below it. An edge is cut only when its ends differ in
    // this test, so b.y - a.y is never zero in the division.
    const bool a_pod = a.y <= hladina;
    const bool b_pod = b.y <= hladina;
    if (a_pod) {
      xs.push_back(a.x);
      ys.push_back(a.y);
    }
    if (a_pod != b_pod) {
      const double t = (hladina - a.y) / (b.y - a.y);
      const double x = a.x + t * (b.x - a.x);
      xs.push_back(x);
      ys.push_back(hladina);
      pruseciky.push_back(x);
    }
    // Wetted length: the part of the edge below the level.
    if (a_pod && b_pod) {
      r.obvod += std::hypot(b.x - a.x, b.y - a.y);
    } else if (a_pod || b_pod) {
      const fx_Bod& dolni = a_pod ? a : b;
      // Measured from the lower end, t is the wetted share of the edge: from y = 0 to y = 1 with
      // the level at 0.25 it is 0.25.
      const double t = (hladina - dolni.y) / ((a_pod ? b.y : a.y) - dolni.y);
      const fx_Bod& horni = a_pod ? b : a;
      r.obvod += t * std::hypot(horni.x - dolni.x, horni.y - dolni.y);
    }
  }
  for (size_t j = 0; j < xs.size(); ++j) {
    const size_t k = (j + 1) % xs.size();
    r.plocha += xs[j] * ys[k] - xs[k] * ys[j];
  }
  r.plocha = std::fabs(r.plocha) / 2.0;
  // A closed outline crosses the level an even number of times, so the sorted crossings pair up
  // into stretches of water. Crossings at x = 0, 1, 2 and 3 give a width of 2, leaving out the dry
  // gap from 1 to 2.
  std::sort(pruseciky.begin(), pruseciky.end());
  for (size_t j = 0; j + 1 < pruseciky.size(); j += 2) r.sirka += pruseciky[j + 1] - pruseciky[j];
  return r;
}

struct Tok {
  double q = 0.0;  // l/s
  double v = 0.0;
};

// Velocity comes from the hydraulic radius and the slope, then flow from velocity times area; the
// factor 1000 turns m3/s into l/s, so the points are in metres. An empty section yields zeros,
// which also avoids dividing by a zero perimeter.
Tok Spocti(Vzorec vz, const Rez& rez, double i, double koef) {
  Tok t;
  if (!(rez.plocha > 0.0) || !(rez.obvod > 0.0)) return t;
  const double r = rez.plocha / rez.obvod;
  switch (vz) {
    case Vzorec::Colebrook: {
      // With 4r as the equivalent diameter and the slope known, Colebrook-White gives the velocity
      // directly, without iteration. The roughness arrives in millimetres, hence the 0.001.
      const double s = std::sqrt(8.0 * G * r * i);
      t.v = -2.0 * s * std::log10(koef * 0.001 / (14.84 * r) + 2.51 * NU / (4.0 * r * s));
      t.q = t.v * rez.plocha * 1000.0;
      break;
    }
    case Vzorec::Manning:
      // The coefficient multiplies the velocity, so a larger one means a smoother wall. With r =
      // 0.25, i = 0.01 and koef = 80, v is about 3.17 m/s.
      t.v = koef * std::pow(r, 2.0 / 3.0) * std::sqrt(i);
      t.q = t.v * rez.plocha * 1000.0;
      break;
    case Vzorec::Pavlovsky: {
      const double sn = std::sqrt(N_PAVLOVSKY);
      // The exponent depends on the radius: for r = 0.25 it is about 0.150.
      const double y = 2.5 * sn - 0.13 - 0.75 * std::sqrt(r) * (sn - 0.10);
      const double k = std::pow(r, y) / N_PAVLOVSKY;
      t.v = k * std::sqrt(r * i);
      t.q = t.v * rez.plocha * 1000.0;
      if (i > 0.035) t.q /= 1.0 + 0.0559 * i * k;  // as the formula family reduces steep pipes
      break;
    }
  }
  return t;
}

// The negated comparisons also refuse NaN. Colebrook accepts zero roughness, a smooth wall, but
// Manning needs a positive coefficient. Pavlovsky ignores koef, which only has to be finite, so
// its callers pass 0.0.
bool Platne(Vzorec vz, double i, double koef) {
  if (!(i > 0.0) || !std::isfinite(i)) return false;
  if (vz == Vzorec::Manning && !(koef > 0.0)) return false;
  if (vz == Vzorec::Colebrook && !(koef >= 0.0)) return false;
  return std::isfinite(koef);
}

// Capacity of the full section. The outputs are zeroed first, so a return of 0 leaves zeros
// behind; q and v must not be null.
int Kapacita(Vzorec vz, const fx_Bod* body, int pocet, double i, double koef, double* q, double* v) {
  *q = 0.0;
  *v = 0.0;
  Profil p;
  if (!Priprav(body, pocet, &p) || !Platne(vz, i, koef)) return 0;
  const Tok t = Spocti(vz, Geometrie(p, p.vrch - p.dno), i, koef);
  if (!std::isfinite(t.q)) return 0;
  *q = t.q;
  *v = t.v;
  return 1;
}

// Finds the depth that carries qt, by a coarse scan from the bottom and then bisection. The
// full-section flow is computed first because it is returned in plny and decides whether a search
// is needed at all.
int Hloubka(Vzorec vz, const fx_Bod* body, int pocet, double i, double qt, double koef, double* h_mm,
            double* v, double* plny, double tolerance) {
  *h_mm = 0.0;
  *v = 0.0;
  *plny = 0.0;
  Profil p;
  if (!Priprav(body, pocet, &p) || !Platne(vz, i, koef)) return 0;
  const double vyska = p.vrch - p.dno;
  const Tok full = Spocti(vz, Geometrie(p, vyska), i, koef);
  if (!std::isfinite(full.q)) return 0;
  *plny = full.q;
  if (!(qt > 0.0)) return 1;  // nothing flows: depth 0
  if (qt >= full.q) {
    *h_mm = vyska * 1000.0;
    *v = full.v;
    return 1;
  }
  // One number limits both errors, the flow in l/s and the depth interval in millimetres; the
  // search stops as soon as either is met.
  const double tol = tolerance > 0.0 ? tolerance : 0.01;
  // The first of 64 levels that carries the flow: the lower of two depths near the crown.
  constexpr int KROKY = 64;
  // Flow does not simply grow with depth in a closed profile, because the roof adds wetted
  // perimeter near the top. Bisecting the whole height could land on the upper depth, so the scan
  // first isolates the lowest step that reaches qt.
  double lo = 0.0, hi = vyska;
  for (int k = 1; k <= KROKY; ++k) {
    const double h = vyska * k / KROKY;
    if (Spocti(vz, Geometrie(p, h), i, koef).q >= qt) {
      hi = h;
      lo = vyska * (k - 1) / KROKY;
      break;
    }
  }
  double h = hi;
  Tok t = Spocti(vz, Geometrie(p, h), i, koef);
  // The halving keeps a flow below qt at lo and the carrying level at hi. For a 1 m profile the
  // scan step is 15.625 mm, so at most 11 halvings bring it under 0.01 mm; the cap of 200 ends the
  // loop when a tiny tolerance cannot be reached.
  for (int n = 0; n < 200 && std::fabs(t.q - qt) > tol && (hi - lo) * 1000.0 > tol; ++n) {
    h = (lo + hi) / 2.0;
    t = Spocti(vz, Geometrie(p, h), i, koef);
    if (t.q < qt)
      lo = h;
    else
      hi = h;
  }
  *h_mm = h * 1000.0;
  *v = t.v;
  return 1;
}

}  // namespace

extern "C" {

int fx_VratKapacituWh_Col_PLG(const fx_Bod* body, int pocet, double spad, double drsnost_mm, double* q,
                              double* v) {
  return Kapacita(Vzorec::Colebrook, body, pocet, spad, drsnost_mm, q, v);
}

int fx_VratKapacituManning_PLG(const fx_Bod* body, int pocet, double spad, double manning, double* q,
                               double* v) {
  return Kapacita(Vzorec::Manning, body, pocet, spad, manning, q, v);
}

int fx_VratKapacituPavlovsky_PLG(const fx_Bod* body, int pocet, double spad, double* q, double* v) {
  return Kapacita(Vzorec::Pavlovsky, body, pocet, spad, 0.0, q, v);
}

int fx_HloubkaWh_Col_PLG(const fx_Bod* body, int pocet, double spad, double prutok, double drsnost_mm,
                         double* hloubka_mm, double* v, double* plny, double tolerance) {
  return Hloubka(Vzorec::Colebrook, body, pocet, spad, prutok, drsnost_mm, hloubka_mm, v, plny, tolerance);
}

int fx_HloubkaManning_PLG(const fx_Bod* body, int pocet, double spad, double prutok, double manning,
                          double* hloubka_mm, double* v, double* plny, double tolerance) {
  return Hloubka(Vzorec::Manning, body, pocet, spad, prutok, manning, hloubka_mm, v, plny, tolerance);
}

int fx_HloubkaPavlovsky_PLG(const fx_Bod* body, int pocet, double spad, double prutok, double* hloubka_mm,
                            double* v, double* plny, double tolerance) {
  return Hloubka(Vzorec::Pavlovsky, body, pocet, spad, prutok, 0.0, hloubka_mm, v, plny, tolerance);
}

// Here h is a height in the units of the points, above the lowest one. Zero or a negative h
// succeeds with all results zero, and a level at or above the top gives the full section.
int fx_Geometrie_PLG(const fx_Bod* body, int pocet, double h, double* plocha, double* obvod, double* sirka) {
  *plocha = *obvod = *sirka = 0.0;
  Profil p;
  if (!Priprav(body, pocet, &p) || !std::isfinite(h)) return 0;
  const Rez r = Geometrie(p, h);
  *plocha = r.plocha;
  *obvod = r.obvod;
  *sirka = r.sirka;
  return 1;
}

int fx_Vyska_PLG(const fx_Bod* body, int pocet, double* vyska) {
  *vyska = 0.0;
  Profil p;
  if (!Priprav(body, pocet, &p)) return 0;
  *vyska = p.vrch - p.dno;
  return 1;
}

// The function's own address identifies the module it is linked into. The text lives in a static
// string that each call reassigns, so callers should copy it rather than keep the pointer.
const char* Fluxar_get_name_lib(void) {
  static std::string jmeno;
  jmeno = plt::ModulePath(reinterpret_cast<const void*>(&Fluxar_get_name_lib));
  return jmeno.c_str();
}

const char* Fluxar_get_version(void) {
  static std::string verze;
  verze = "1, 0, 0, 0";
  std::time_t cas = 0;
  // The module's write time is appended only when it can be read; otherwise the bare version text
  // is returned.
  if (plt::FileWriteTime(plt::ModulePath(reinterpret_cast<const void*>(&Fluxar_get_version)), cas))
    verze += plt::FormatFileTimeUtc(cas);
  return verze.c_str();
}

}  // extern "C"

// The formula family for one pipe section: circular pipes by closed formulas, the shaped
// profiles through their relative tables (tvarove_profily.cpp), and the wrappers in route units.

#include "hydraulics/hydraulika.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "hydraulics/pamet_vypoctu.h"
#include "hydraulics/tvarove_profily.h"

namespace {

// Computes flow and velocity in a partly filled pipe, and searches backwards for the depth that
// carries a wanted flow. The wrappers turn millimetres and per mille into metres and ratios, then
// send T and egg profiles to the table functions and other codes to the circular formulas.
// Capacity and depth wrappers go through a keyed memory, while the flow-at-depth wrappers compute
// directly. The whole-millimetre search calls those same wrappers, so it works in route units and
// its capacity lookup passes through the memory too. The geometry function serves the
// tractive-force test, which first solves the depth and then needs the hydraulic radius there.
constexpr float TISICINA = 0.001f;  // mm -> m and per mille -> ratio, as a 32-bit float

struct KruhovaGeometrie {
  double theta;  // central angle, radians
  double sin_theta;
};

// Needs d > 0 and 0 <= h <= d, otherwise acos leaves its domain and gives NaN, so callers clamp h
// first. Half full gives theta = pi, full gives 2 pi. At h = 0 theta is 0 and a later sin_theta /
// theta would be 0/0.
KruhovaGeometrie Uhel(double d, double h) {
  const double theta = 2.0 * std::acos(1.0 - 2.0 * h / d);
  return {theta, std::sin(theta)};
}

bool JeT(char kod) { return kod == 't' || kod == 'T'; }
bool JeV(char kod) { return kod == 'v' || kod == 'V'; }

// Height factor of a shaped profile relative to its width.
float Faktor(char kod) { return JeT(kod) ? 0.634f : 1.5f; }

enum class Vzorec { Manning, Pavlovsky };

// Goes through the memoised public wrappers. The Pavlovsky branch drops m, which is why its
// callers can pass 0.
int Kapacita(Vzorec vz, int dn, float spad, float m, float* q, float* v, char kod) {
  return vz == Vzorec::Manning ? VratKapacituManning(dn, spad, m, q, v, kod)
                               : VratKapacituPavlovsky(dn, spad, q, v, kod);
}

// The depth is on the scale of dn for shaped profiles as well: hloubka == dn means full, because
// the wrapper multiplies by the height factor.
int Prutok(Vzorec vz, int dn, int hloubka, float spad, float m, float* q, float* v, char kod) {
  return vz == Vzorec::Manning ? VratPrutokManning(dn, hloubka, spad, m, q, v, kod)
                               : VratPrutokPavlovsky(dn, hloubka, spad, q, v, kod);
}

// Depth for a flow in whole millimetres by halving steps. The depth is an integer: every
// evaluation is at a whole millimetre, and the depth returned is the one evaluated last.
int HloubkaPoMilimetrech(Vzorec vz, char kod, float dn, float spad, float qt, float m, float* h,
                         float* v, float* q, float tolerance) {
  const int dn_cele = static_cast<int>(dn);
  // Starts half full with a quarter-size step. For dn = 300 and a target between the flows at 100
  // and 101 mm, the depths tried are 150, 75, 112, 94, 103, 99, 101 and 100, with steps 75, 37,
  // 18, 9, 4, 2, 1. The step then reaches 0 and 100 mm is returned.
  int d = dn_cele / 2;
  int krok = static_cast<int>(dn / 4.0f);
  int pocet = 0;
  int vysledek = 0;
  const bool tvarovy = JeT(kod) || JeV(kod);

  auto konec = [&](int res) {
    // Never above the full profile; never below the invert (a negative target flow walks the
    // depth downwards until the step budget is spent).
    d = std::clamp(d, 0, std::max(dn_cele, 0));
    // d counts millimetres on the width scale, so a shaped profile still needs its height factor:
    // an egg with d = 200 gives 0.2 * 1.5 = 0.3 m.
    double hl = d * 0.001;
    if (tvarovy) hl *= Faktor(kod);
    *h = static_cast<float>(hl);
    return res;
  };

  float qf = 0.0f;
  float vf = 0.0f;
  *q = 0.0f;
  *v = 0.0f;
  // The full flow goes into locals because it only decides the result code. A target above it sets
  // code 1, yet the search still runs so that depth, flow and velocity are filled.
  Kapacita(vz, dn_cele, spad, m, &qf, &vf, kod);
  if (qt > qf) vysledek = 1;

  auto spocti = [&]() { return Prutok(vz, dn_cele, d, spad, m, q, v, kod); };
  if (spocti() != 0) return konec(1);
  // Ends on whichever comes first: the flow within tolerance, 1000 counted steps, or a step that
  // has been halved to 0. For dn below 4 the step is 0 from the start, so the half depth stands.
  while (std::fabs(static_cast<double>(qt) - *q) > tolerance && pocet < 1000 && krok != 0) {
    while (*q > qt && pocet < 1000) {
      d -= krok;
      ++pocet;
      if (spocti() != 0) return konec(1);
    }
    // The step is halved after the descent and again after the climb, so each change of direction
    // searches a finer interval. It can become 0 here, which is why the climb tests krok again:
    // adding 0 would only burn the step budget.
    krok /= 2;
    ++pocet;
    while (*q < qt && pocet < 1000 && krok != 0) {
      d += krok;
      ++pocet;
      if (spocti() != 0) return konec(1);
      // Above the full profile every further step evaluates the same full pipe, so the climb
      // would only use up the step budget and end at the full depth: end there now.
      if (d >= dn_cele && *q < qt) return konec(vysledek);
    }
    krok /= 2;
  }
  return konec(vysledek);
}

}  // namespace

extern "C" {

// --- circular pipe

int Wh_Col_Prutok(float d, float h, float k, float i, float* q, float* v) {
  // A negative depth becomes a tiny positive one, which keeps the angle above 0. Exactly 0 is left
  // alone and handled by the no-water exit below.
  if (h < 0.0f) h = 0.00001f;
  if (i < 0.0f) return 0;
  int vysledek = 1;
  if (h > d) {
    h = d;
    vysledek = -1;
  }
  // Written as a negated comparison so that a NaN diameter also leaves here.
  if (!(d > 0.0f) || h == 0.0f) {
    // No pipe or no water: nothing flows (the formula itself is 0/0 there).
    *q = 0.0f;
    *v = 0.0f;
    return vysledek;
  }
  const KruhovaGeometrie g = Uhel(d, h);
  const float a = static_cast<float>((g.theta - g.sin_theta) * d * d * 0.125);
  // Area over wetted perimeter, reduced to one expression. It equals d / 4 both half full and
  // full: 0.075 m for d = 0.3.
  const double r = d * 0.25 * (1.0 - g.sin_theta / g.theta);
  // s depends only on slope and hydraulic radius, so the velocity below follows directly, without
  // iterating on the friction.
  const float s = static_cast<float>(2.0 * std::sqrt(19.62) * std::sqrt(static_cast<double>(i)) * std::sqrt(r));
  const float vt = static_cast<float>(-2.0 * s * std::log10(k / (14.84 * r) + 3.1500500733727675e-6 / (static_cast<double>(s) * h)));
  const double re = static_cast<double>(vt) * h * 796812.75f;
  // Above 2300 the turbulent velocity stands: 1 m/s at a depth of 0.3 m gives about 239000. With
  // slope 0, s is 0 and vt is NaN, so this test is false and the laminar branch writes zeros.
  // Reversing the comparison would let the NaN out.
  if (re > 2300.0f) {
    *v = vt;
    *q = static_cast<float>(static_cast<double>(vt) * a * 1000.0f);
    return vysledek;
  }
  const double vl = static_cast<double>(s) * s * h * 12450.199f;
  // The laminar velocity is used only if it also stays at or below 2300 by its own number;
  // otherwise the turbulent one is kept.
  if (vl * h * 796812.75f > 2300.0f) {
    *v = vt;
    *q = static_cast<float>(static_cast<double>(vt) * a * 1000.0f);
  } else {
    *v = static_cast<float>(vl);
    *q = static_cast<float>(vl * a * 1000.0f);
  }
  return vysledek;
}

int PrutokManningKR(float d, float h, float m, float i, float* q, float* v) {
  *q = 0.0f;
  *v = 0.0f;
  // A falling-upstream pipe carries nothing (the root of a negative slope would be NaN).
  if (i < 0.0f) return 1;
  if (h > d) h = d;  // above the crown the angle would be NaN
  // Returns success with the zeros already written, since an empty pipe is a valid state here.
  if (!(d > 0.0f) || !(h > 0.0f)) return 0;
  const KruhovaGeometrie g = Uhel(d, h);
  const double a = (g.theta - g.sin_theta) * d * d * 0.12499998437500197;
  const double r = a / (g.theta * d / 2.0);
  // The two roots together make r^(2/3) * sqrt(i), and m multiplies them, so a larger m means a
  // smoother pipe. With r = 0.075, i = 0.01 and m = 80 the velocity is about 1.42 m/s; a full 0.3
  // m pipe then carries about 100.6 l/s.
  const double vv = m * std::pow(r, 0.1666666666667) * std::sqrt(r * i);
  *v = static_cast<float>(vv);
  *q = static_cast<float>(vv * a * 1000.0);
  return 0;
}

int PrutokPavlovskyKR(float d, float h, float i, float* q, float* v) {
  *q = 0.0f;
  *v = 0.0f;
  if (h < 0.0f) h = 0.00001f;
  if (h > d) h = d;
  // This r is the pipe's radius; the hydraulic radius is rh further down.
  const double r = d / 2.0;
  if (r <= 0.0) return 1;
  if (i < 0.0f) return 1;
  double theta_st;
  // The angle is kept in degrees and measured from the centre line upwards or downwards. Both
  // formulas meet at 180 for h = r, and the upper one reaches 360 when full. The two degree
  // factors are inverses of each other, so change them only together.
  if (h > r)
    theta_st = 180.0 + 2.0 * std::asin((h - r) / r) * 57.295773195318425;
  else if (h < 0.000001)
    theta_st = 0.0;
  else
    theta_st = 2.0 * std::acos((r - h) / r) * 57.295773195318425;
  const double theta = theta_st * 0.017453294444444444;
  const double a = (theta - std::sin(theta)) * d * d * 0.125;
  const double p = theta_st * r * 0.017453294444444444;
  if (i <= 0.0f) return 1;
  // Keeps the division by p away from zero. A nearly dry pipe, or a size beyond these limits,
  // returns 0 with zero outputs.
  if (p < 0.0000001 || a < 0.0000001 || p > 100.0 || a > 100.0) return 0;
  const double rh = a / p;
  // Pavlovsky's exponent for a fixed roughness of 0.014, whose reciprocal is the factor in the
  // next line. That is why this family takes no roughness argument. For rh = 0.075, y is about
  // 0.162.
  const double y = 2.5 * std::sqrt(0.014) - 0.13 - 0.75 * std::sqrt(rh) * (std::sqrt(0.014) - 0.10);
  const double kk = std::pow(rh, y) * 71.42857142857143;
  const float vv = static_cast<float>(kk * std::sqrt(i * rh));
  double qq = vv * a * 1000.0;
  // On slopes above 0.035 only the flow is reduced, not the velocity, so q is then no longer v
  // times the area. With i = 0.05 and kk = 46.9 the divisor is about 1.13.
  if (i > 0.035) qq = vv * a * 1000.0 / (1.0 + 0.0559 * i * kk);
  *v = vv;
  *q = static_cast<float>(qq);
  return 0;
}

// Evaluates the full pipe first, then alternates descents and climbs with a shrinking step, in
// metres rather than whole millimetres. Because targets at or above the full flow leave early, the
// search itself always has a full-pipe flow above qt.
int Wh_Col_VratHL(float d, float i, float qt, float k, float* h, float* v, float* q, float tolerance) {
  float hloubka = d;
  *h = hloubka;
  float qq = 0.0f;
  float vv = 0.0f;
  if (Wh_Col_Prutok(d, hloubka, k, i, &qq, &vv) == 0) return 0;
  *q = qq;
  *v = vv;
  if (qt >= qq) return -1;
  if (std::fabs(static_cast<double>(qt) - qq) <= tolerance) return 1;

  // Slightly less than half the diameter, so the first descent lands just above the middle:
  // 0.15001 m for d = 0.3.
  float krok = static_cast<float>(d / 2.0 - 0.00001f);
  int pocet = 0;
  auto spocti = [&]() { return Wh_Col_Prutok(d, hloubka, k, i, &qq, &vv); };
  for (;;) {
    if (pocet >= 1000) break;
    // Before each descent the step is cut to 26 % until the depth cannot go below 0. At a depth of
    // 0.01 m a step of 0.0375 becomes 0.00975 and leaves 0.00025.
    while (qq > qt && pocet < 1000) {
      while (hloubka - krok < 0.0f) krok = static_cast<float>(krok * 0.26);
      hloubka = hloubka - krok;
      ++pocet;
      if (spocti() == 0) {
        *h = hloubka;
        return 0;
      }
    }
    krok = krok / 2.0f;
    ++pocet;
    // The climb may pass d, but the evaluation clamps its own copy of the depth and returns the
    // full flow, which exceeds qt and ends the climb.
    while (qq < qt && pocet < 1000) {
      hloubka = hloubka + krok;
      ++pocet;
      if (spocti() == 0) {
        *h = hloubka;
        return 0;
      }
    }
    krok = krok / 2.0f;
    // Tolerance is tested only after a complete descent and climb. Running out of steps also
    // leaves the loop, and the last evaluated depth is then returned with code 1.
    if (std::fabs(static_cast<double>(qt) - qq) <= tolerance) break;
  }
  *h = hloubka;
  *q = qq;
  *v = vv;
  return 1;
}

// --- depth in whole millimetres

int HloubkaManningKR(float dn, float spad, float qt, float m, float* h, float* v, float* q,
                     float tolerance) {
  return HloubkaPoMilimetrech(Vzorec::Manning, 'k', dn, spad, qt, m, h, v, q, tolerance);
}

int HloubkaManning(char kod, float dn, float spad, float qt, float m, float* h, float* v, float* q,
                   float tolerance, bool) {
  return HloubkaPoMilimetrech(Vzorec::Manning, kod, dn, spad, qt, m, h, v, q, tolerance);
}

int HloubkaPavlovskyKR(float dn, float spad, float qt, float* h, float* v, float* q, float tolerance) {
  return HloubkaPoMilimetrech(Vzorec::Pavlovsky, 'k', dn, spad, qt, 0.0f, h, v, q, tolerance);
}

int HloubkaPavlovsky(char kod, float dn, float spad, float qt, float* h, float* v, float* q,
                     float tolerance, bool) {
  return HloubkaPoMilimetrech(Vzorec::Pavlovsky, kod, dn, spad, qt, 0.0f, h, v, q, tolerance);
}

// --- wrappers in route units

static int VratKapacitu_Vypocet(int dn, float spad, float k, float* q, float* v, char kod) {
  // The product is formed in double and rounded to float once. The flow-at-depth wrappers convert
  // the same way, so hloubka == dn yields exactly the inputs used for the capacity.
  const float d = static_cast<float>(dn * static_cast<double>(TISICINA));
  const float i = static_cast<float>(spad * static_cast<double>(TISICINA));
  const float km = static_cast<float>(k * static_cast<double>(TISICINA));
  if (JeT(kod) || JeV(kod))
    return Wh_Col_PrutokNT(kod, d, static_cast<float>(Faktor(kod) * static_cast<double>(d)), km, i, q, v, false);
  return Wh_Col_Prutok(d, d, km, i, q, v);
}

static int VratKapacituManning_Vypocet(int dn, float spad, float m, float* q, float* v, char kod) {
  const float d = static_cast<float>(dn * static_cast<double>(TISICINA));
  const float i = static_cast<float>(spad * static_cast<double>(TISICINA));
  if (JeT(kod) || JeV(kod))
    return PrutokManning(kod, d, static_cast<float>(Faktor(kod) * static_cast<double>(d)), m, i, q, v, false);
  return PrutokManningKR(d, d, m, i, q, v);
}

static int VratKapacituPavlovsky_Vypocet(int dn, float spad, float* q, float* v, char kod) {
  const float d = static_cast<float>(dn * static_cast<double>(TISICINA));
  const float i = static_cast<float>(spad * static_cast<double>(TISICINA));
  if (JeT(kod) || JeV(kod))
    return PrutokPavlovsky(kod, d, static_cast<float>(Faktor(kod) * static_cast<double>(d)), i, q, v, false);
  return PrutokPavlovskyKR(d, d, i, q, v);
}

// For a shaped profile hloubka is scaled like the width: an egg with dn = 200 and hloubka = 100 is
// evaluated at 0.15 m, half of its 0.3 m height.
int VratPrutok(int dn, int hloubka, float spad, float k, float* q, float* v, char kod) {
  const float d = static_cast<float>(dn * static_cast<double>(TISICINA));
  const float h = static_cast<float>(hloubka * static_cast<double>(TISICINA));
  const float i = static_cast<float>(spad * static_cast<double>(TISICINA));
  const float km = static_cast<float>(k * static_cast<double>(TISICINA));
  if (JeT(kod) || JeV(kod))
    return Wh_Col_PrutokNT(kod, d, static_cast<float>(Faktor(kod) * static_cast<double>(h)), km, i, q, v, false);
  return Wh_Col_Prutok(d, h, km, i, q, v);
}

int VratPrutokManning(int dn, int hloubka, float spad, float m, float* q, float* v, char kod) {
  const float d = static_cast<float>(dn * static_cast<double>(TISICINA));
  const float h = static_cast<float>(hloubka * static_cast<double>(TISICINA));
  const float i = static_cast<float>(spad * static_cast<double>(TISICINA));
  if (JeT(kod) || JeV(kod))
    return PrutokManning(kod, d, static_cast<float>(Faktor(kod) * static_cast<double>(h)), m, i, q, v, false);
  return PrutokManningKR(d, h, m, i, q, v);
}

int VratPrutokPavlovsky(int dn, int hloubka, float spad, float* q, float* v, char kod) {
  const float d = static_cast<float>(dn * static_cast<double>(TISICINA));
  const float h = static_cast<float>(hloubka * static_cast<double>(TISICINA));
  const float i = static_cast<float>(spad * static_cast<double>(TISICINA));
  if (JeT(kod) || JeV(kod))
    return PrutokPavlovsky(kod, d, static_cast<float>(Faktor(kod) * static_cast<double>(h)), i, q, v, false);
  return PrutokPavlovskyKR(d, h, i, q, v);
}

// Solves in metres, so the inputs are converted here. The flow reached is discarded; the tolerance
// is 0.001 l/s.
static int VratHloubku_Vypocet(int dn, float spad, float k, float qt, float* v, float* hloubka, char kod) {
  const float d = static_cast<float>(dn * static_cast<double>(TISICINA));
  const float i = static_cast<float>(spad * static_cast<double>(TISICINA));
  const float km = static_cast<float>(k * static_cast<double>(TISICINA));
  float q = 0.0f;
  if (JeT(kod) || JeV(kod)) return Wh_Col_VratHLNT(kod, d, i, qt, km, hloubka, v, &q, 0.001f, false);
  return Wh_Col_VratHL(d, i, qt, km, hloubka, v, &q, 0.001f);
}

// No conversion here: the millimetre search takes dn and the slope in route units and converts
// inside the wrappers it calls.
static int VratHloubkuManning_Vypocet(int dn, float spad, float m, float qt, float* v, float* hloubka, char kod) {
  float q = 0.0f;
  if (JeT(kod) || JeV(kod))
    return HloubkaManning(kod, static_cast<float>(dn), spad, qt, m, hloubka, v, &q, 0.001f, false);
  return HloubkaManningKR(static_cast<float>(dn), spad, qt, m, hloubka, v, &q, 0.001f);
}

static int VratHloubkuPavlovsky_Vypocet(int dn, float spad, float qt, float* v, float* hloubka, char kod) {
  float q = 0.0f;
  if (JeT(kod) || JeV(kod))
    return HloubkaPavlovsky(kod, static_cast<float>(dn), spad, qt, hloubka, v, &q, 0.001f, false);
  return HloubkaPavlovskyKR(static_cast<float>(dn), spad, qt, hloubka, v, &q, 0.001f);
}

// The same wrappers through the memory of one rebuild (pamet_vypoctu.h).

namespace {
// Puts the function number above the code's byte: (2, 'k') gives 2 * 256 + 107 = 619. The unsigned
// char cast stops a negative char from spreading its sign into the number. Each wrapper needs its
// own number, because the remaining key fields can be equal.
std::uint32_t Funkce(int cislo, char kod) { return static_cast<std::uint32_t>(cislo) << 8 | static_cast<unsigned char>(kod); }
}  // namespace

int VratKapacitu(int dn, float spad, float k, float* q, float* v, char kod) {
  // Each argument that affects the result must be in the key, with 0 in the unused places; one
  // left out would make different pipes share an entry.
  return pamet_vypoctu::Vyhodnot({Funkce(1, kod), dn, spad, k, 0.0f}, q, v, [&](float* a, float* b) {
    return VratKapacitu_Vypocet(dn, spad, k, a, b, kod);
  });
}

int VratKapacituManning(int dn, float spad, float m, float* q, float* v, char kod) {
  return pamet_vypoctu::Vyhodnot({Funkce(2, kod), dn, spad, m, 0.0f}, q, v, [&](float* a, float* b) {
    return VratKapacituManning_Vypocet(dn, spad, m, a, b, kod);
  });
}

int VratKapacituPavlovsky(int dn, float spad, float* q, float* v, char kod) {
  return pamet_vypoctu::Vyhodnot({Funkce(3, kod), dn, spad, 0.0f, 0.0f}, q, v, [&](float* a, float* b) {
    return VratKapacituPavlovsky_Vypocet(dn, spad, a, b, kod);
  });
}

int VratHloubku(int dn, float spad, float k, float qt, float* v, float* hloubka, char kod) {
  // The output order matters: a stands for v and b for hloubka, matching the order in which the
  // pointers are passed.
  return pamet_vypoctu::Vyhodnot({Funkce(4, kod), dn, spad, k, qt}, v, hloubka, [&](float* a, float* b) {
    return VratHloubku_Vypocet(dn, spad, k, qt, a, b, kod);
  });
}

int VratHloubkuManning(int dn, float spad, float m, float qt, float* v, float* hloubka, char kod) {
  // Computing this entry runs the millimetre search, which asks VratKapacituManning for the full
  // flow. Vyhodnot is therefore entered again, under number 2, before the outer call has finished,
  // and has to allow that. The Pavlovsky wrapper below nests in the same way with number 3.
  return pamet_vypoctu::Vyhodnot({Funkce(5, kod), dn, spad, m, qt}, v, hloubka, [&](float* a, float* b) {
    return VratHloubkuManning_Vypocet(dn, spad, m, qt, a, b, kod);
  });
}

int VratHloubkuPavlovsky(int dn, float spad, float qt, float* v, float* hloubka, char kod) {
  return pamet_vypoctu::Vyhodnot({Funkce(6, kod), dn, spad, 0.0f, qt}, v, hloubka, [&](float* a, float* b) {
    return VratHloubkuPavlovsky_Vypocet(dn, spad, qt, a, b, kod);
  });
}

// --- geometry and the tractive-force test

int VratBSR(char kod, float d, float h, float* b, float* a, float* r) {
  *b = 0.0f;
  *a = 0.0f;
  *r = 0.0f;
  if (h == 0.0f || d == 0.0f) return 0;
  if (kod == 'k' || kod == 'K') {
    if (h > d) h = d;
    if (h < 0.0f) return 0;
    const KruhovaGeometrie g = Uhel(d, h);
    *b = static_cast<float>(2.0 * std::sqrt((static_cast<double>(d) - h) * h));
    *a = static_cast<float>((g.theta - g.sin_theta) * d * d * 0.125);
    *r = static_cast<float>(d * 0.25 * (1.0 - g.sin_theta / g.theta));
    return 1;
  }
  // The table is relative to half the width: lengths are multiplied by rr and areas by rr squared.
  // The depth in the last row therefore gives the full height.
  float posledni[6];
  const int m = VratRadekProfilu(kod, posledni, 10000);
  int konec = 0;
  const float(*tab)[6] = VratTabulkuProfilu(kod, &konec);
  if (!tab) return 0;
  const double rr = d / 2.0;
  const float vyska = static_cast<float>(posledni[SL_HLOUBKA] * rr);
  if (h > vyska) h = vyska;  // above the crown: the full profile
  // Only one half of the table goes into the spline. The halves overlap around the middle, so a
  // depth close to it has rows on both sides: m = 20 gives rows 1 to 11 or 10 to 20.
  int od = 1;
  int po = m / 2 + 1;
  if (h / static_cast<double>(vyska) > 0.5) {
    od = m / 2;
    po = m;
  }
  const int n = po - od + 1;
  float xs[RADKY_VEJCITY];
  float ys[RADKY_VEJCITY];
  for (int j = 0; j < n; ++j) xs[j] = static_cast<float>(tab[od + j][SL_HLOUBKA] * rr);
  int kod_spl = 0;
  const int sloupce[3] = {SL_SIRKA, SL_PLOCHA, SL_POLOMER};
  float hodnoty[3] = {0.0f, 0.0f, 0.0f};
  for (int s = 0; s < 3; ++s) {
    for (int j = 0; j < n; ++j) ys[j] = tab[od + j][sloupce[s]];
    kod_spl = AproxSpline0(static_cast<size_t>(n), xs, ys, h, &hodnoty[s]);
  }
  // On a spline failure the outputs keep the zeros set at the start.
  if (kod_spl != 0) return kod_spl;
  *b = static_cast<float>(hodnoty[0] * rr);
  *a = static_cast<float>(hodnoty[1] * rr * rr);
  *r = static_cast<float>(hodnoty[2] * rr);
  return kod_spl;
}

int UnaseciSilaOK(char kod, float d, float q, float i, float k, float* tau, float p, float qq) {
  float prutok = q;
  float mez = 2.0f;
  // Both values must be at least 0.001 in size, which also protects the division by p. With q =
  // 10, p = 50 and qq = 100 the tested flow becomes 20 l/s and the limit rises from 2 to 4.
  if (std::fabs(p) >= 0.001f && std::fabs(qq) >= 0.001f) {
    prutok = static_cast<float>(static_cast<double>(q) * qq / p);
    mez = 4.0f;
  }
  float h = 0.0f;
  float v = 0.0f;
  float qr = 0.0f;
  const bool tvarovy = JeT(kod) || JeV(kod);
  if (tvarovy)
    Wh_Col_VratHLNT(kod, d, i, prutok, k, &h, &v, &qr, 0.001f, false);
  else
    Wh_Col_VratHL(d, i, prutok, k, &h, &v, &qr, 0.001f);
  float b = 0.0f;
  float a = 0.0f;
  float r = 0.0f;
  // Codes other than the shaped ones are passed as 'k', because VratBSR recognises a circle only
  // by that letter and would otherwise look for a profile table.
  VratBSR(tvarovy ? kod : 'k', d, h, &b, &a, &r);
  *tau = static_cast<float>(9810.0 * r * i);
  // With r = 0.075 and i = 0.003 tau is about 2.21, enough for the limit of 2 but not for 4. A
  // zero radius or a negative slope cannot reach either limit.
  return *tau >= mez ? 1 : 0;
}

int pokus(int a) { return 5 * a; }

}  // extern "C"

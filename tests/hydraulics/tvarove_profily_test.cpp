// Shaped profiles: the tables, the row accessor, the interpolation, the flow functions and the
// depth solver.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hydraulics/hydraulika.h"
#include "hydraulics/tvarove_profily.h"

namespace {
constexpr double G = 9.81;
constexpr double NU_TVAR = 1.26e-6;

// Colebrook-White in the hydraulic-radius form for the full profile: v, m/s.
double PlnaRychlostCW(double r, double i, double k) {
  const double s = std::sqrt(8.0 * G * r * i);
  return -2.0 * s * std::log10(k / (14.84 * r) + 2.51 * NU_TVAR / (4.0 * r * s));
}
}  // namespace

TEST(TabulkyProfilu, KrajniRadky) {
  for (char kod : {'t', 'v'}) {
    int m = 0;
    const float(*tab)[6] = VratTabulkuProfilu(kod, &m);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(m, kod == 't' ? 40 : 63);
    for (int s = 0; s < 6; ++s) {
      EXPECT_EQ(tab[0][s], 0.0f);
      EXPECT_EQ(tab[1][s], 0.0f);
    }
    EXPECT_EQ(tab[m][SL_RYCHLOST], 1.0f);
    EXPECT_EQ(tab[m][SL_PRUTOK], 1.0f);
    EXPECT_FLOAT_EQ(tab[m][SL_HLOUBKA], kod == 't' ? 1.268f : 3.0f);
    for (int j = 2; j <= m; ++j) EXPECT_GT(tab[j][SL_HLOUBKA], tab[j - 1][SL_HLOUBKA]) << kod << j;
  }
  EXPECT_FLOAT_EQ(g_TabulkaT[37][SL_PRUTOK], 1.071176f);
  EXPECT_FLOAT_EQ(g_TabulkaVejcita[59][SL_PRUTOK], 1.057526f);
  EXPECT_FLOAT_EQ(g_TabulkaT[19][SL_PRUTOK], 0.521611f);
  EXPECT_FLOAT_EQ(g_TabulkaVejcita[42][SL_PLOCHA], 3.0233f);
}

TEST(TabulkyProfilu, RadekSeVzdyBereZTabulky) {
  struct Pripad {
    char kod;
    int index, vraceny;
  };
  const Pripad pripady[] = {{'t', 5, 5}, {'T', 40, 40}, {'t', 41, 40}, {'t', 1000, 40}, {'t', 1000000, 40},
                            {'v', 63, 63}, {'V', 64, 63}, {'v', 10000, 63}, {'v', -3, 0}, {'t', -1, 0}};
  for (const Pripad& p : pripady) {
    float radek[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(VratRadekProfilu(p.kod, radek, p.index), p.vraceny) << p.kod << p.index;
    const float(*tab)[6] = (p.kod == 't' || p.kod == 'T') ? g_TabulkaT : g_TabulkaVejcita;
    for (int s = 0; s < 6; ++s) EXPECT_EQ(radek[s], tab[p.vraceny][s]);
  }
  float radek[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(VratRadekProfilu('k', radek, 12), 12);
  EXPECT_EQ(radek[0], 7.0f);
}

TEST(Interpolace, LinearniNikdyNepresahneN) {
  const float x[] = {0.0f, 1.0f, 3.0f};
  const float y[] = {10.0f, 20.0f, 0.0f};
  float r = 0;
  EXPECT_EQ(InterpolujLinearne(3, x, y, -1.0f, &r), 0);
  EXPECT_EQ(r, 10.0f);
  InterpolujLinearne(3, x, y, 0.5f, &r);
  EXPECT_FLOAT_EQ(r, 15.0f);
  InterpolujLinearne(3, x, y, 2.0f, &r);
  EXPECT_FLOAT_EQ(r, 10.0f);
  InterpolujLinearne(3, x, y, 3.0f, &r);
  EXPECT_FLOAT_EQ(r, 0.0f);
  InterpolujLinearne(3, x, y, 100.0f, &r);
  EXPECT_EQ(r, 0.0f);
}

TEST(Interpolace, SplineKodyChyb) {
  // The exported function is 1-based: element 0 is never read.
  const float nan = std::nanf("");
  struct Pripad {
    std::vector<float> x;
    float xq;
    int kod;
  };
  const Pripad pripady[] = {
      {{nan}, 1.0f, 6},
      {{nan, 1.0f}, 1.0f, 1},
      {{nan, 1.0f, 2.0f, 2.0f, 3.0f}, 1.5f, 3},
      {{nan, 1.0f, 3.0f, 2.0f}, 1.5f, 7},
      {{nan, 1.0f, 2.0f, 2.0f, 1.0f}, 1.5f, 7},  // descending reported before equal
      {{nan, 1.0f, 2.0f, 3.0f}, 0.5f, 4},
      {{nan, 1.0f, 2.0f, 3.0f}, 3.5f, 4},
      {{nan, 1.0f, 2.0f, 3.0f}, 3.0f, 0},
  };
  for (const Pripad& p : pripady) {
    std::vector<float> y(p.x.size(), 1.0f);
    y[0] = nan;
    float r = -7.0f;
    const unsigned n = static_cast<unsigned>(p.x.size() - 1);
    EXPECT_EQ(AproxSpline(n, p.x.data(), y.data(), p.xq, &r), p.kod) << n << " " << p.xq;
    if (p.kod != 0) {
      EXPECT_EQ(r, -7.0f);
    }
  }
}

TEST(Interpolace, SplineJePrirozenyKubickySpline) {
  // Through (0,0), (1,1), (2,0): the natural spline has S''(1) = -3, so S(0.5) = 0.6875.
  const float x[] = {0, 0.0f, 1.0f, 2.0f};
  const float y[] = {0, 0.0f, 1.0f, 0.0f};
  float r = 0;
  ASSERT_EQ(AproxSpline(3, x, y, 0.5f, &r), 0);
  EXPECT_NEAR(r, 0.6875, 1e-6);
  ASSERT_EQ(AproxSpline(3, x, y, 1.5f, &r), 0);
  EXPECT_NEAR(r, 0.6875, 1e-6);
  ASSERT_EQ(AproxSpline(3, x, y, 2.0f, &r), 0);
  EXPECT_NEAR(r, 0.0, 1e-6);
  // Any number of points (the old working arrays stopped at 148); a straight line stays straight.
  std::vector<float> xs(301), ys(301);
  for (int j = 1; j <= 300; ++j) {
    xs[j] = static_cast<float>(j);
    ys[j] = static_cast<float>(2 * j + 1);
  }
  ASSERT_EQ(AproxSpline(300, xs.data(), ys.data(), 250.25f, &r), 0);
  EXPECT_NEAR(r, 501.5, 1e-3);
  ASSERT_EQ(AproxSpline(300, xs.data(), ys.data(), 300.0f, &r), 0);
  EXPECT_NEAR(r, 601.0, 1e-3);
}

TEST(Interpolace, MaximumAMinimumPole) {
  const float p[] = {3.0f, -1.0f, 7.0f, 2.0f};
  EXPECT_EQ(VratMaxPole(p, 4), 7.0f);
  EXPECT_EQ(VratMinPole(p, 4), -1.0f);
  EXPECT_EQ(VratMaxPole(p, 1), 3.0f);
  EXPECT_EQ(VratMinPole(p, 0), 3.0f);
}

TEST(PrutokTvarovy, PlnyProfilColebrookManningPavlovsky) {
  struct Pripad {
    char kod;
    float sirka, i, k;
  };
  const Pripad pripady[] = {{'v', 0.6f, 0.005f, 0.001f}, {'v', 1.2f, 0.002f, 0.0005f}, {'t', 1.0f, 0.005f, 0.001f},
                            {'T', 2.0f, 0.05f, 0.0015f}};
  for (const Pripad& p : pripady) {
    const double r = p.sirka / 2.0;
    const float(*tab)[6] = (p.kod == 'v') ? g_TabulkaVejcita : g_TabulkaT;
    const int m = (p.kod == 'v') ? 63 : 40;
    const double rf = tab[m][SL_POLOMER] * r, af = tab[m][SL_PLOCHA] * r * r;
    const float vyska = static_cast<float>(tab[m][SL_HLOUBKA] * r);
    float q = 0, v = 0;
    EXPECT_EQ(Wh_Col_PrutokNT(p.kod, p.sirka, vyska, p.k, p.i, &q, &v, false), -1);
    const double vcw = PlnaRychlostCW(rf, p.i, p.k);
    EXPECT_NEAR(v, vcw, vcw * 2e-5) << p.kod << p.sirka;
    EXPECT_NEAR(q, vcw * af * 1000.0, q * 2e-5);

    EXPECT_EQ(PrutokManning(p.kod, p.sirka, vyska, 70.0f, p.i, &q, &v, false), -1);
    const double vm = 70.0 * std::pow(rf, 2.0 / 3.0) * std::sqrt(p.i);
    EXPECT_NEAR(v, vm, vm * 1e-5);
    EXPECT_NEAR(q, vm * af * 1000.0, q * 1e-5);

    EXPECT_EQ(PrutokPavlovsky(p.kod, p.sirka, vyska, p.i, &q, &v, false), -1);
    const double n = 0.013;
    const double y = 2.5 * std::sqrt(n) - 0.13 - 0.75 * std::sqrt(rf) * (std::sqrt(n) - 0.10);
    const double kk = std::pow(rf, y) / n;
    const double vp = kk * std::sqrt(rf * p.i);
    double qp = vp * af * 1000.0;
    if (p.i > 0.035) qp /= 1.0 + 0.0559 * p.i * kk;
    EXPECT_NEAR(v, vp, vp * 2e-5);
    EXPECT_NEAR(q, qp, qp * 2e-5);
  }
}

TEST(PrutokTvarovy, CastecnaHloubkaPodleTabulky) {
  // Width 2 (r = 1): at a row depth the relative values are the table's own.
  float qf = 0, vf = 0;
  ASSERT_EQ(Wh_Col_PrutokNT('t', 2.0f, 1.268f, 0.001f, 0.003f, &qf, &vf, false), -1);
  for (int row : {4, 10, 16, 20, 25, 30}) {
    float q = 0, v = 0;
    const float h = g_TabulkaT[row][SL_HLOUBKA];
    EXPECT_EQ(Wh_Col_PrutokNT('t', 2.0f, h, 0.001f, 0.003f, &q, &v, false), 0);
    EXPECT_NEAR(q, g_TabulkaT[row][SL_PRUTOK] * qf, qf * 1e-4) << row;
    EXPECT_NEAR(v, g_TabulkaT[row][SL_RYCHLOST] * vf, vf * 1e-4) << row;
  }
  // Depth 0: nothing flows; the spline gives the same.
  float q = 1, v = 1;
  EXPECT_EQ(Wh_Col_PrutokNT('v', 1.0f, 0.0f, 0.001f, 0.003f, &q, &v, false), 0);
  EXPECT_EQ(q, 0.0f);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(Wh_Col_PrutokNT('v', 1.0f, 0.0f, 0.001f, 0.003f, &q, &v, true), 0);
  EXPECT_NEAR(q, 0.0f, 1e-6);
  // Within 0.001 of the crown on the width scale: the full profile.
  EXPECT_EQ(Wh_Col_PrutokNT('v', 1.0f, 1.4995f, 0.001f, 0.003f, &q, &v, false), -1);
}

TEST(PrutokTvarovy, SpadZapornyANulovy) {
  float q = 5, v = 6;
  EXPECT_EQ(Wh_Col_PrutokNT('v', 1.0f, 0.5f, 0.001f, -0.001f, &q, &v, false), 0);
  EXPECT_EQ(PrutokManning('t', 1.0f, 0.3f, 70.0f, -0.001f, &q, &v, false), 0);
  EXPECT_EQ(PrutokPavlovsky('t', 1.0f, 0.3f, 0.0f, &q, &v, false), 0);
  EXPECT_EQ(q, 5.0f);
  EXPECT_EQ(v, 6.0f);
}

TEST(PrutokTvarovy, VodorovnePotrubiNeneseNicAniNaN) {
  // A flat pipe carries nothing under Colebrook-White, as the circular pipe does: the full
  // velocity -2 s log10(c / s + ...) goes to 0 with s, never to 0 x infinity.
  struct Pripad {
    char kod;
    float sirka, h;
    int vysledek;
  };
  const Pripad pripady[] = {{'v', 1.0f, 1.5f, -1}, {'v', 1.0f, 0.4f, 0}, {'V', 0.6f, 0.8f, 0},
                            {'t', 1.0f, 0.634f, -1}, {'T', 2.0f, 0.2f, 0}, {'t', 1.0f, 0.5f, 0}};
  for (const Pripad& p : pripady) {
    float q = -1, v = -1;
    EXPECT_EQ(Wh_Col_PrutokNT(p.kod, p.sirka, p.h, 0.001f, 0.0f, &q, &v, false), p.vysledek) << p.kod << p.h;
    EXPECT_EQ(q, 0.0f) << p.kod << p.h;
    EXPECT_EQ(v, 0.0f) << p.kod << p.h;
  }
  // The wrappers in route units: capacity 0 like the circular pipe's, and the depth solver
  // answers as for a flow above the capacity.
  for (char kod : {'k', 'v', 't'}) {
    float q = -1, v = -1, h = -1;
    VratKapacitu(kod == 'k' ? 300 : 999, 0.0f, 1.0f, &q, &v, kod);
    EXPECT_EQ(q, 0.0f) << kod;
    EXPECT_EQ(v, 0.0f) << kod;
    EXPECT_EQ(VratHloubku(kod == 'k' ? 300 : 999, 0.0f, 1.0f, 50.0f, &v, &h, kod), -1) << kod;
    EXPECT_FALSE(std::isnan(v)) << kod;
  }
}

TEST(HloubkaTvarova, MalyAZapornyCil) {
  for (float qt : {0.9f, 0.0f, -0.5f, -5.0f, -1000.0f}) {
    float h = 1, v = 1, q = 1;
    EXPECT_EQ(Wh_Col_VratHLNT('t', 1.0f, 0.005f, qt, 0.001f, &h, &v, &q, 0.001f, false), 0) << qt;
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(q, 0.0f);
  }
}

TEST(HloubkaTvarova, PlnyPrutokAZapornySpad) {
  float qf = 0, vf = 0;
  Wh_Col_PrutokNT('v', 1.0f, 1.5f, 0.001f, 0.005f, &qf, &vf, false);
  float h = 0, v = 0, q = 0;
  EXPECT_EQ(Wh_Col_VratHLNT('v', 1.0f, 0.005f, qf, 0.001f, &h, &v, &q, 0.001f, false), -1);
  EXPECT_FLOAT_EQ(h, 1.5f);
  EXPECT_EQ(q, qf);
  EXPECT_EQ(Wh_Col_VratHLNT('v', 1.0f, -0.005f, 100.0f, 0.001f, &h, &v, &q, 0.001f, false), 0);
}

TEST(HloubkaTvarova, HloubkaRychlostAZavorkaReseni) {
  // T width 1.0 m, 5 per mille, k 1 mm. The ratios include 0.51, which lies below row 19 (0.521611):
  // the bracket must start low enough to hold the solution (about 0.2956 m).
  float qf = 0, vf = 0;
  ASSERT_EQ(Wh_Col_PrutokNT('t', 1.0f, 0.634f, 0.001f, 0.005f, &qf, &vf, false), -1);
  for (double pomer : {0.05, 0.25, 0.45, 0.51, 0.53, 0.6, 0.9, 0.98}) {
    const float qt = static_cast<float>(qf * pomer);
    float h = 0, v = 0, q = 0;
    ASSERT_EQ(Wh_Col_VratHLNT('t', 1.0f, 0.005f, qt, 0.001f, &h, &v, &q, 0.001f, false), 1) << pomer;
    EXPECT_NEAR(q, qt, 0.009) << pomer;
    // The velocity is the one at the depth found.
    float q2 = 0, v2 = 0;
    Wh_Col_PrutokNT('t', 1.0f, h, 0.001f, 0.005f, &q2, &v2, false);
    EXPECT_EQ(v, v2) << pomer;
    EXPECT_EQ(q, q2) << pomer;
    // The lower of the two depths near full.
    EXPECT_LT(h, 0.634f * 0.85f) << pomer;
  }
  float h = 0, v = 0, q = 0;
  Wh_Col_VratHLNT('t', 1.0f, 0.005f, static_cast<float>(qf * 0.51), 0.001f, &h, &v, &q, 0.001f, false);
  EXPECT_NEAR(h, 0.2956, 0.0005);
  Wh_Col_VratHLNT('t', 1.0f, 0.005f, static_cast<float>(qf * 0.25), 0.001f, &h, &v, &q, 0.001f, false);
  EXPECT_GT(v, 1.2f);  // about 1.47 m/s; never the velocity scaled by the flow ratio
}

TEST(HloubkaTvarova, PomerPresneNaRadkuDavaHloubkuRadku) {
  // Width 2 (r = 1): choose the target whose ratio is exactly row 12's relative flow.
  float qf = 0, vf = 0;
  Wh_Col_PrutokNT('v', 2.0f, 3.0f, 0.001f, 0.004f, &qf, &vf, false);
  const float pomer = g_TabulkaVejcita[12][SL_PRUTOK];
  float qt = static_cast<float>(static_cast<double>(pomer) * qf);
  // Nudge qt until its ratio rounds to the table value exactly.
  for (int n = 0; n < 50 && static_cast<float>(static_cast<double>(qt) / qf) != pomer; ++n)
    qt = std::nextafter(qt, static_cast<float>(qt * (static_cast<float>(static_cast<double>(qt) / qf) < pomer ? 2 : 0.5)));
  ASSERT_EQ(static_cast<float>(static_cast<double>(qt) / qf), pomer);
  float h = 0, v = 0, q = 0;
  EXPECT_EQ(Wh_Col_VratHLNT('v', 2.0f, 0.004f, qt, 0.001f, &h, &v, &q, 0.001f, false), 1);
  EXPECT_EQ(h, g_TabulkaVejcita[12][SL_HLOUBKA]);
}

// Fluxar on polygon profiles: geometry by clipping, the three formulas, the depth search and
// the refusals of degenerate input.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Fluxar/fluxar.h"
#include "hydraulics/hydraulika.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Corners run counter-clockwise from the invert at y = 0, in metres; the last point is not a
// repeat of the first.
std::vector<fx_Bod> Obdelnik(double sirka, double vyska) {
  return {{0, 0, 0}, {sirka, 0, 0}, {sirka, vyska, 0}, {0, vyska, 0}};
}

// The polygon is inscribed, so its area stays a little under the circle's; the lowest vertex lies
// at y = 0 and the full depth is d when n is even.
std::vector<fx_Bod> Kruh(double d, int n) {
  std::vector<fx_Bod> b;
  for (int j = 0; j < n; ++j) {
    const double a = -PI / 2 + 2 * PI * j / n;  // vertex 0 at the invert
    b.push_back({d / 2 * std::cos(a), d / 2 + d / 2 * std::sin(a), 0});
  }
  return b;
}

int N(const std::vector<fx_Bod>& b) { return static_cast<int>(b.size()); }

}  // namespace

TEST(FluxarGeometrie, ObdelnikAKonkavniProfil) {
  // For the water depth h: the wetted area, the wetted perimeter and the width of the water
  // surface.
  struct Pripad {
    std::vector<fx_Bod> body;
    double h, plocha, obvod, sirka;
  };
  // U shape: outer 3 x 2, a 1 x 1 notch from the top between x = 1 and 2.
  const std::vector<fx_Bod> u = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  // The U at 1.5 has water in both arms: area 3 * 1 + 2 * 0.5 = 4, perimeter 3 + 2 * 1.5 outside
  // plus 1 + 2 * 0.5 round the notch = 8, surface 1 + 1 = 2. A full profile has no free surface,
  // so its width is 0, and a depth above the top counts as full.
  const Pripad pripady[] = {
      {Obdelnik(1.0, 0.5), 0.2, 0.2, 1.4, 1.0},
      {Obdelnik(1.0, 0.5), 0.5, 0.5, 3.0, 0.0},   // full: all round
      {Obdelnik(1.0, 0.5), 0.7, 0.5, 3.0, 0.0},
      {Obdelnik(1.0, 0.5), 0.0, 0.0, 0.0, 0.0},
      {u, 0.5, 1.5, 4.0, 3.0},
      {u, 1.5, 4.0, 8.0, 2.0},
  };
  for (const Pripad& p : pripady) {
    // No expected value is negative, so an output left unwritten cannot pass.
    double a = -1, o = -1, s = -1;
    ASSERT_EQ(fx_Geometrie_PLG(p.body.data(), N(p.body), p.h, &a, &o, &s), 1);
    EXPECT_NEAR(a, p.plocha, 1e-12) << p.h;
    EXPECT_NEAR(o, p.obvod, 1e-12) << p.h;
    EXPECT_NEAR(s, p.sirka, 1e-12) << p.h;
  }
  // Clockwise order and an offset invert change nothing.
  std::vector<fx_Bod> cw = {{5, 10, 0}, {5, 10.5, 0}, {6, 10.5, 0}, {6, 10, 0}};
  double a, o, s, v;
  // The depth counts from the lowest point, y = 10, not from zero: 0.2 wets 1 * 0.2 of area and 1
  // + 2 * 0.2 of perimeter.
  ASSERT_EQ(fx_Geometrie_PLG(cw.data(), 4, 0.2, &a, &o, &s), 1);
  EXPECT_NEAR(a, 0.2, 1e-12);
  EXPECT_NEAR(o, 1.4, 1e-12);
  ASSERT_EQ(fx_Vyska_PLG(cw.data(), 4, &v), 1);
  EXPECT_NEAR(v, 0.5, 1e-12);
}

TEST(FluxarKapacita, TriVzorceNaObdelniku) {
  const auto b = Obdelnik(1.2, 0.8);
  // Flowing full, the lid is wetted too: 1.2 * 0.8 = 0.96 over a perimeter of 4.0 gives r = 0.24.
  const double i = 0.004, a = 0.96, r = 0.96 / 4.0;
  double q, v;
  ASSERT_EQ(fx_VratKapacituManning_PLG(b.data(), N(b), i, 70.0, &q, &v), 1);
  EXPECT_NEAR(v, 70.0 * std::pow(r, 2.0 / 3.0) * std::sqrt(i), 1e-9);
  // Velocity is in m/s and the flow in l/s, hence the factor 1000.
  EXPECT_NEAR(q, v * a * 1000.0, 1e-6);
  ASSERT_EQ(fx_VratKapacituPavlovsky_PLG(b.data(), N(b), i, &q, &v), 1);
  // This formula takes no roughness argument, so the expected value rests on n = 0.013; here the
  // exponent y comes to about 0.15.
  const double n = 0.013, y = 2.5 * std::sqrt(n) - 0.13 - 0.75 * std::sqrt(r) * (std::sqrt(n) - 0.1);
  EXPECT_NEAR(v, std::pow(r, y) / n * std::sqrt(r * i), 1e-9);
  ASSERT_EQ(fx_VratKapacituWh_Col_PLG(b.data(), N(b), i, 1.0, &q, &v), 1);
  // Colebrook-White written with the hydraulic radius, 4 * r standing for the diameter; the
  // roughness argument 1.0 is in millimetres and enters as 0.001 m.
  const double s = std::sqrt(8 * 9.81 * r * i);
  EXPECT_NEAR(v, -2 * s * std::log10(0.001 / (14.84 * r) + 2.51 * 1.255e-6 / (4 * r * s)), 1e-6);
}

TEST(FluxarKapacita, KruhovyPolygonSeBliziKruhovePotrubi) {
  // A 256-gon differs from the circle by about 0.01 % in area.
  const auto b = Kruh(0.5, 256);
  double q, v;
  ASSERT_EQ(fx_VratKapacituWh_Col_PLG(b.data(), N(b), 0.005, 1.0, &q, &v), 1);
  float qk, vk;
  // The pipe functions take the diameter in millimetres and the slope per mille, so 500 and 5.0
  // are the polygon's 0.5 m and 0.005.
  ASSERT_EQ(VratKapacitu(500, 5.0f, 1.0f, &qk, &vk, 'k'), 1);
  EXPECT_NEAR(q, qk, qk * 0.001);
  ASSERT_EQ(fx_VratKapacituManning_PLG(b.data(), N(b), 0.005, 76.923, &q, &v), 1);
  // Unlike the polygon functions, this one returns 0 here although it fills in the flow.
  ASSERT_EQ(VratKapacituManning(500, 5.0f, 76.923f, &qk, &vk, 'k'), 0);
  EXPECT_NEAR(q, qk, qk * 0.001);
}

TEST(FluxarHloubka, NajdeHloubkuAVratiKapacitu) {
  const auto b = Obdelnik(1.0, 1.0);
  const double i = 0.003, m = 75.0;
  double qf, vf;
  ASSERT_EQ(fx_VratKapacituManning_PLG(b.data(), N(b), i, m, &qf, &vf), 1);
  // Works backwards: the flow is computed from a chosen depth, and the search has to find that
  // depth again.
  for (double h : {0.05, 0.3, 0.62, 0.8}) {
    const double a = h, r = h / (1.0 + 2 * h);
    const double qt = m * std::pow(r, 2.0 / 3.0) * std::sqrt(i) * a * 1000.0;
    // Just below the lid a box carries more than when full, as the lid is not yet wetted, and such
    // a flow would be answered with the full height. At 0.8 the product a * r^(2/3) is 0.365
    // against 0.397 when full, so that depth is still searched; at 0.9 it would be 0.422.
    if (qt >= qf) continue;
    double hl, v, plny;
    ASSERT_EQ(fx_HloubkaManning_PLG(b.data(), N(b), i, qt, m, &hl, &v, &plny, 0.01), 1);
    // The depth comes back in millimetres, while the polygon is in metres.
    EXPECT_NEAR(hl, h * 1000.0, 0.05) << h;
    EXPECT_DOUBLE_EQ(plny, qf);
  }
  // At or above the capacity: the full height; no flow: depth 0.
  double hl, v, plny;
  ASSERT_EQ(fx_HloubkaManning_PLG(b.data(), N(b), i, qf * 1.5, m, &hl, &v, &plny, 0.01), 1);
  EXPECT_DOUBLE_EQ(hl, 1000.0);
  // Zero or negative flow is a valid question: the result is 1 and the full capacity is still
  // given, unlike the refusals, which return 0.
  ASSERT_EQ(fx_HloubkaWh_Col_PLG(b.data(), N(b), i, 0.0, 1.0, &hl, &v, &plny, 0.01), 1);
  EXPECT_EQ(hl, 0.0);
  EXPECT_GT(plny, 0.0);
  ASSERT_EQ(fx_HloubkaPavlovsky_PLG(b.data(), N(b), i, -3.0, &hl, &v, &plny, 0.01), 1);
  EXPECT_EQ(hl, 0.0);
}

TEST(FluxarHloubka, UPlnehoPrutokuBereNizsiHloubku) {
  const auto b = Kruh(1.0, 128);
  double qf, vf;
  ASSERT_EQ(fx_VratKapacituWh_Col_PLG(b.data(), N(b), 0.002, 1.0, &qf, &vf), 1);
  double h, v, plny;
  // A circular pipe already carries its full flow at roughly 0.8 of its height and more than that
  // above it, so 99 % of the full flow belongs to a depth near 800 mm. The bounds below catch a
  // search that settles near the top instead.
  ASSERT_EQ(fx_HloubkaWh_Col_PLG(b.data(), N(b), 0.002, qf * 0.99, 1.0, &h, &v, &plny, 0.01), 1);
  EXPECT_LT(h, 900.0);
  EXPECT_GT(h, 700.0);
}

TEST(FluxarOdmitnuti, DegenerovanyPolygonSpadAKoeficient) {
  const auto ok = Obdelnik(1.0, 1.0);
  // Three points on a slanting line have a height but no area; the next profile has neither.
  const std::vector<fx_Bod> prime = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
  const std::vector<fx_Bod> plochy = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  const std::vector<fx_Bod> nan = {{0, 0, 0}, {1, std::nan(""), 0}, {1, 1, 0}};
  struct Pripad {
    const fx_Bod* body;
    int pocet;
    double spad, manning;
  };
  const Pripad pripady[] = {{nullptr, 4, 0.01, 70},        {ok.data(), 0, 0.01, 70},     {ok.data(), 2, 0.01, 70},
                            {ok.data(), -5, 0.01, 70},      {prime.data(), 3, 0.01, 70},  {plochy.data(), 3, 0.01, 70},
                            {nan.data(), 3, 0.01, 70},      {ok.data(), 4, -0.01, 70},    {ok.data(), 4, 0.0, 70},
                            {ok.data(), 4, 0.01, 0.0},      {ok.data(), 4, 0.01, -1.0}};
  for (const Pripad& p : pripady) {
    // Preset to 9 so that the zeros checked below must have been written by the refusal itself.
    double q = 9, v = 9, h = 9, t = 9;
    EXPECT_EQ(fx_VratKapacituManning_PLG(p.body, p.pocet, p.spad, p.manning, &q, &v), 0);
    EXPECT_EQ(q, 0.0);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(fx_HloubkaManning_PLG(p.body, p.pocet, p.spad, 10.0, p.manning, &h, &v, &t, 0.01), 0);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(t, 0.0);
    // These two formulas take no Manning coefficient, so the rows whose only fault is that
    // coefficient would be valid input for them.
    if (p.manning > 0) {
      EXPECT_EQ(fx_VratKapacituWh_Col_PLG(p.body, p.pocet, p.spad, 1.0, &q, &v), 0);
      EXPECT_EQ(fx_HloubkaPavlovsky_PLG(p.body, p.pocet, p.spad, 10.0, &h, &v, &t, 0.01), 0);
    }
  }
}

TEST(FluxarModul, JmenoAVerze) {
  EXPECT_FALSE(std::string(Fluxar_get_name_lib()).empty());
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix and leaves the text after the bracket free.
  EXPECT_EQ(std::string(Fluxar_get_version()).rfind("1, 0, 0, 0 (", 0), 0u);
}

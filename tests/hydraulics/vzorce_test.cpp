// The formula family for circular pipes, its wrappers, the millimetre solvers, the geometry and
// the tractive-force test. References are computed here independently from the textbook laws.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "hydraulics/hydraulika.h"

namespace {

constexpr double G = 9.81;
// The shaped-profile tests use 1.26e-6 instead. The two values cannot be swapped: for DN 300 at 5
// per mille and k = 1 mm the change moves the velocity by about 3.7e-5 of its value, more than the
// 2e-5 allowed below.
constexpr double NU = 1.255e-6;
constexpr double PI = 3.14159265358979323846;

// Prandtl-Colebrook for the full circular pipe, l/s and m/s.
void PlnaColebrook(double d, double i, double k, double* q, double* v) {
  // Written with s, the law needs no iteration: v / s stands for 1 / sqrt(lambda), so the friction
  // factor drops out of the logarithm. Both d and i must be positive, since s is a divisor in the
  // next line.
  const double s = std::sqrt(2.0 * G * d * i);
  *v = -2.0 * s * std::log10(k / (3.71 * d) + 2.51 * NU / (d * s));
  *q = *v * PI * d * d / 4.0 * 1000.0;
}

// Circular segment at depth h.
void Segment(double d, double h, double* a, double* p) {
  // th is the central angle of the wetted arc and needs 0 <= h <= d; beyond that acos gives NaN.
  // At h = d / 2 it is PI, which makes the area PI d^2 / 8 and the wetted perimeter PI d / 2.
  const double th = 2.0 * std::acos(1.0 - 2.0 * h / d);
  *a = d * d / 8.0 * (th - std::sin(th));
  *p = th * d / 2.0;
}

double ManningRychlost(double m, double r, double i) { return m * std::pow(r, 2.0 / 3.0) * std::sqrt(i); }

double PavlovskyK(double n, double r) {
  // The exponent depends on the radius as well as on n. For n = 0.014 and r = 0.075 m, y is about
  // 0.162 and the returned coefficient about 46.9; callers multiply it by sqrt(r * i) to get the
  // velocity.
  const double y = 2.5 * std::sqrt(n) - 0.13 - 0.75 * std::sqrt(r) * (std::sqrt(n) - 0.10);
  return std::pow(r, y) / n;
}

struct Potrubi {
  int dn;
  float spad;  // per mille
  float k;     // mm
};

// No slope here exceeds 30 per mille, so the Pavlovsky flow reduction above 0.035 stays off for
// the whole table; the 50 per mille test exercises it.
const Potrubi kPotrubi[] = {
    {150, 10.0f, 0.4f}, {300, 5.0f, 1.0f}, {300, 30.0f, 0.1f}, {600, 2.0f, 1.5f}, {1200, 1.0f, 0.25f},
};

}  // namespace

TEST(KapacitaKruhova, ColebrookRovnaSePrandtlColebrookovuZakonu) {
  for (const Potrubi& p : kPotrubi) {
    float q = 0, v = 0;
    // Success is 1 for Colebrook-White but 0 for the Manning and Pavlovsky wrappers, so the return
    // codes cannot be tested alike.
    EXPECT_EQ(VratKapacitu(p.dn, p.spad, p.k, &q, &v, 'k'), 1) << p.dn;
    double qr, vr;
    PlnaColebrook(p.dn * 0.001, p.spad * 0.001, p.k * 0.001, &qr, &vr);
    EXPECT_NEAR(q, qr, qr * 2e-5) << p.dn << " " << p.spad;
    EXPECT_NEAR(v, vr, vr * 2e-5) << p.dn << " " << p.spad;
  }
}

TEST(KapacitaKruhova, ManningRovnaSeUcebnicovemuTvaru) {
  // The coefficient multiplies the velocity, so it is the reciprocal of the roughness n: 76.923 is
  // 1 / 0.013.
  const float m = 76.923f;
  for (const Potrubi& p : kPotrubi) {
    float q = 0, v = 0;
    EXPECT_EQ(VratKapacituManning(p.dn, p.spad, m, &q, &v, 'k'), 0);
    const double d = p.dn * 0.001;
    const double vr = ManningRychlost(m, d / 4.0, p.spad * 0.001);
    EXPECT_NEAR(v, vr, vr * 1e-5);
    EXPECT_NEAR(q, vr * PI * d * d / 4.0 * 1000.0, q * 1e-5);
  }
}

TEST(KapacitaKruhova, PavlovskyRovnaSeUcebnicovemuTvaru) {
  for (const Potrubi& p : kPotrubi) {
    float q = 0, v = 0;
    EXPECT_EQ(VratKapacituPavlovsky(p.dn, p.spad, &q, &v, 'k'), 0);
    const double d = p.dn * 0.001, i = p.spad * 0.001, r = d / 4.0;
    // The circular wrapper takes no roughness, so n is fixed at 0.014 behind it; the shaped
    // profiles are checked against 0.013.
    const double kk = PavlovskyK(0.014, r);
    const double vr = kk * std::sqrt(r * i);
    double qr = vr * PI * d * d / 4.0 * 1000.0;
    if (i > 0.035) qr /= 1.0 + 0.0559 * i * kk;
    EXPECT_NEAR(v, vr, vr * 2e-5) << p.dn;
    EXPECT_NEAR(q, qr, qr * 2e-5) << p.dn;
  }
}

TEST(KapacitaKruhova, PavlovskyNadStrmymSpademSnizujePrutokAleNeRychlost) {
  float q = 0, v = 0;
  ASSERT_EQ(VratKapacituPavlovsky(300, 50.0f, &q, &v, 'k'), 0);
  const double d = 0.3, i = 0.05, r = d / 4.0;
  const double kk = PavlovskyK(0.014, r);
  // With a coefficient of about 46.9 the velocity is about 2.87 m/s. The divisor is about 1.131,
  // so the flow drops from about 203 to 180 l/s and no longer equals velocity times area.
  const double vr = kk * std::sqrt(r * i);
  EXPECT_NEAR(v, vr, vr * 2e-5);
  EXPECT_NEAR(q, vr * PI * d * d / 4.0 * 1000.0 / (1.0 + 0.0559 * i * kk), q * 2e-5);
}

TEST(PrutokKruhovy, CastecnePlneManningAPavlovskyPodleSegmentu) {
  const double d = 0.4, i = 0.004;
  for (int h_mm : {40, 100, 200, 300, 390}) {
    double a, p;
    Segment(d, h_mm * 0.001, &a, &p);
    // The radius must come from the segment, as d / 4 holds only for the full and the half-full
    // pipe. At 4 per mille no steep-slope reduction applies, so the Pavlovsky flow is simply
    // velocity times area.
    const double r = a / p;
    float q = 0, v = 0;
    ASSERT_EQ(VratPrutokManning(400, h_mm, 4.0f, 80.0f, &q, &v, 'k'), 0);
    EXPECT_NEAR(v, ManningRychlost(80.0, r, i), v * 1e-5) << h_mm;
    ASSERT_EQ(VratPrutokPavlovsky(400, h_mm, 4.0f, &q, &v, 'k'), 0);
    const double vr = PavlovskyK(0.014, r) * std::sqrt(r * i);
    EXPECT_NEAR(v, vr, vr * 2e-5) << h_mm;
    EXPECT_NEAR(q, vr * a * 1000.0, q * 2e-5) << h_mm;
  }
}

TEST(PrutokKruhovy, ColebrookLaminarniATurbulentniVetev) {
  struct Pripad {
    float d, i;
    bool laminarni;
  };
  // DN 50, hladke potrubi: 0.03 promile je laminarni, 0.1 promile ma turbulentni Re pod 2300,
  // ale laminarni rychlost by Re 2300 prekrocila, takze zustava turbulentni; 5 promile turbulentni.
  const Pripad pripady[] = {{0.05f, 3e-5f, true}, {0.05f, 1e-4f, false}, {0.05f, 5e-3f, false}};
  for (const Pripad& p : pripady) {
    float q = 0, v = 0;
    ASSERT_EQ(Wh_Col_Prutok(p.d, p.d, 0.0f, p.i, &q, &v), 1);
    double qt, vt;
    PlnaColebrook(p.d, p.i, 0.0, &qt, &vt);
    // At slope 3e-5 this gives about 0.0183 m/s, Re about 730, so the flow is laminar. At 1e-4 it
    // gives 0.061 m/s, Re about 2430, while the turbulent law gives Re about 1730; the turbulent
    // value is the expected one there.
    const double vl = G * double(p.d) * p.d * p.i / (32.0 * NU);
    const double ocekavana = p.laminarni ? vl : vt;
    EXPECT_NEAR(v, ocekavana, ocekavana * 1e-4) << p.i;
    EXPECT_NEAR(q, ocekavana * PI * p.d * p.d / 4.0 * 1000.0, q * 1e-4) << p.i;
  }
}

TEST(PrutokKruhovy, HloubkaNadPrumeremDavaPlnePotrubi) {
  float qp = 0, vp = 0, q = 0, v = 0;
  ASSERT_EQ(Wh_Col_Prutok(0.3f, 0.3f, 0.001f, 0.005f, &qp, &vp), 1);
  // The code -1 marks a depth above the diameter, while a depth equal to it gives 1. The outputs
  // must match the full pipe bit for bit, which requires the depth to be clamped before the same
  // calculation.
  EXPECT_EQ(Wh_Col_Prutok(0.3f, 0.45f, 0.001f, 0.005f, &q, &v), -1);
  EXPECT_EQ(q, qp);
  EXPECT_EQ(v, vp);
  // Manning neni nikdy NaN: nad prumerem plne potrubi.
  ASSERT_EQ(PrutokManningKR(0.3f, 0.3f, 76.923f, 0.005f, &qp, &vp), 0);
  EXPECT_EQ(PrutokManningKR(0.3f, 0.375f, 76.923f, 0.005f, &q, &v), 0);
  EXPECT_EQ(q, qp);
  EXPECT_EQ(v, vp);
  ASSERT_EQ(PrutokPavlovskyKR(0.3f, 0.3f, 0.005f, &qp, &vp), 0);
  EXPECT_EQ(PrutokPavlovskyKR(0.3f, 0.5f, 0.005f, &q, &v), 0);
  EXPECT_EQ(q, qp);
}

TEST(PrutokKruhovy, ZapornyANulovySpad) {
  float q = 123.0f, v = 456.0f;
  EXPECT_EQ(Wh_Col_Prutok(0.3f, 0.1f, 0.001f, -0.001f, &q, &v), 0);
  EXPECT_EQ(q, 123.0f);  // outputs untouched
  EXPECT_EQ(v, 456.0f);
  // Here 1 means failure, and the outputs are zeroed. Colebrook-White reports the same slope with
  // 0 and leaves the outputs alone, so a caller must know which formula it used before reading the
  // code.
  EXPECT_EQ(PrutokManningKR(0.3f, 0.1f, 76.923f, -0.001f, &q, &v), 1);
  EXPECT_EQ(q, 0.0f);
  EXPECT_EQ(v, 0.0f);
  EXPECT_FALSE(std::isnan(q));
  q = v = 1.0f;
  EXPECT_EQ(PrutokPavlovskyKR(0.3f, 0.1f, 0.0f, &q, &v), 1);
  EXPECT_EQ(q, 0.0f);
  EXPECT_EQ(v, 0.0f);
  q = v = 1.0f;
  EXPECT_EQ(PrutokPavlovskyKR(0.0f, 0.1f, 0.01f, &q, &v), 1);
  EXPECT_EQ(q, 0.0f);
  // Hloubka 0: nic netece.
  q = v = 1.0f;
  // An empty pipe is valid input, so the code is 0, unlike the zero slope and zero diameter above,
  // although the outputs are zero in all three cases.
  EXPECT_EQ(PrutokPavlovskyKR(0.3f, 0.0f, 0.005f, &q, &v), 0);
  EXPECT_EQ(q, 0.0f);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(Wh_Col_Prutok(0.3f, 0.0f, 0.001f, 0.005f, &q, &v), 1);
  EXPECT_EQ(q, 0.0f);
}

TEST(HloubkaColebrook, NajdeHloubkuPrutoku) {
  const float d = 0.3f, i = 0.005f, k = 0.001f;
  float qf = 0, vf = 0;
  ASSERT_EQ(Wh_Col_Prutok(d, d, k, i, &qf, &vf), 1);
  for (double podil : {0.02, 0.1, 0.3, 0.6, 0.9, 0.99}) {
    const float qt = static_cast<float>(qf * podil);
    float h = 0, v = 0, q = 0;
    ASSERT_EQ(Wh_Col_VratHL(d, i, qt, k, &h, &v, &q, 0.001f), 1) << podil;
    // The last argument of the solver is its tolerance on the flow in l/s; the relative term
    // leaves room for float rounding. The targets run from about 1.5 to 72.5 l/s.
    EXPECT_NEAR(q, qt, 0.001f + qt * 1e-6) << podil;
    float q2 = 0, v2 = 0;
    Wh_Col_Prutok(d, h, k, i, &q2, &v2);
    // Exact equality demands that flow and velocity belong to the returned depth and not to an
    // earlier step of the search.
    EXPECT_EQ(q2, q);
    EXPECT_EQ(v2, v);
    EXPECT_GT(h, 0.0f);
    EXPECT_LT(h, d);
  }
}

TEST(HloubkaColebrook, ChybovePripady) {
  float qf = 0, vf = 0;
  ASSERT_EQ(Wh_Col_Prutok(0.3f, 0.3f, 0.001f, 0.005f, &qf, &vf), 1);
  float h = 0, v = 0, q = 0;
  // A target equal to the full flow already counts as reaching capacity: the result is -1 with the
  // full depth, not a solved depth with code 1.
  EXPECT_EQ(Wh_Col_VratHL(0.3f, 0.005f, qf, 0.001f, &h, &v, &q, 0.001f), -1);
  EXPECT_EQ(h, 0.3f);
  EXPECT_EQ(q, qf);
  EXPECT_EQ(Wh_Col_VratHL(0.3f, 0.005f, qf * 2, 0.001f, &h, &v, &q, 0.001f), -1);
  EXPECT_EQ(Wh_Col_VratHL(0.3f, -0.005f, 10.0f, 0.001f, &h, &v, &q, 0.001f), 0);
  EXPECT_EQ(h, 0.3f);
  // Wrapper: mm, promile.
  EXPECT_EQ(VratHloubku(300, 5.0f, 1.0f, qf * 0.5f, &v, &h, 'k'), 1);
  // The depth comes back in metres although the diameter went in as millimetres. The wrapper also
  // takes the velocity pointer before the depth pointer, the reverse of the solver.
  EXPECT_GT(h, 0.1f);
  EXPECT_LT(h, 0.2f);
}

TEST(HloubkaMilimetry, KonciNaCelemMilimetruUCileZObouStranKroku) {
  // Targets just below and just above the flow at a whole depth, for each formula.
  const int dn = 300;
  const float spad = 5.0f, m = 76.923f;
  for (int d0 : {37, 112, 150, 201, 230}) {
    float q0 = 0, v0 = 0;
    VratPrutokManning(dn, d0, spad, m, &q0, &v0, 'k');
    // The offset is much smaller than the flow change over one millimetre, so the target falls
    // just beside a whole depth. For d0 = 150 any result from 148 to 151 mm is accepted.
    for (float delta : {-0.01f, 0.01f}) {
      float h = 0, v = 0, q = 0;
      EXPECT_EQ(HloubkaManningKR(dn, spad, q0 + delta, m, &h, &v, &q, 0.001f), 0);
      const double mm = h * 1000.0;
      EXPECT_NEAR(mm, std::round(mm), 1e-3) << d0;
      EXPECT_GE(std::round(mm), d0 - 2);
      EXPECT_LE(std::round(mm), d0 + 1);
      float q2 = 0, v2 = 0;
      // Rounding is needed before the cast: a float depth of 149.99999 mm would truncate to 149
      // and give a different flow.
      VratPrutokManning(dn, static_cast<int>(std::round(mm)), spad, m, &q2, &v2, 'k');
      EXPECT_EQ(q2, q);  // flow and velocity of the depth returned
    }
    VratPrutokPavlovsky(dn, d0, spad, &q0, &v0, 'k');
    for (float delta : {-0.01f, 0.01f}) {
      float h = 0, v = 0, q = 0;
      EXPECT_EQ(HloubkaPavlovskyKR(dn, spad, q0 + delta, &h, &v, &q, 0.001f), 0);
      const double mm = h * 1000.0;
      EXPECT_NEAR(mm, std::round(mm), 1e-3);
      EXPECT_GE(std::round(mm), d0 - 2);
      EXPECT_LE(std::round(mm), d0 + 1);
    }
  }
}

TEST(HloubkaMilimetry, PrekrocenaKapacitaDavaPlnyProfilBezNaN) {
  float h = 0, v = 0, q = 0;
  // The full pipe carries about 68.4 l/s here and a partly filled one only some 7 percent more, so
  // 100 l/s has no solution.
  EXPECT_EQ(HloubkaManningKR(300, 5.0f, 100.0f, 76.923f, &h, &v, &q, 0.001f), 1);
  EXPECT_FLOAT_EQ(h, 0.3f);
  EXPECT_FALSE(std::isnan(v));
  EXPECT_FALSE(std::isnan(q));
  float qf = 0, vf = 0;
  VratKapacituManning(300, 5.0f, 76.923f, &qf, &vf, 'k');
  EXPECT_EQ(q, qf);  // the flow and velocity of the full pipe
  EXPECT_EQ(v, vf);
  EXPECT_EQ(HloubkaPavlovskyKR(300, 5.0f, 1000.0f, &h, &v, &q, 0.001f), 1);
  EXPECT_FLOAT_EQ(h, 0.3f);
  // Negative slope: a failure at the first evaluation.
  EXPECT_EQ(HloubkaManningKR(300, -5.0f, 10.0f, 76.923f, &h, &v, &q, 0.001f), 1);
  // Code 1 covers both an exceeded capacity and an unusable slope, so it does not tell the two
  // apart.
  EXPECT_EQ(HloubkaPavlovskyKR(300, 0.0f, 10.0f, &h, &v, &q, 0.001f), 1);
  // A negative target never gives a depth below the invert.
  EXPECT_EQ(HloubkaPavlovskyKR(300, 5.0f, -5.0f, &h, &v, &q, 0.001f), 0);
  EXPECT_EQ(h, 0.0f);
}

TEST(HloubkaMilimetry, LichaSirkaTvarovehoProfilu) {
  // Egg DN 1500 becomes width 999: depths stay whole millimetres of the width scale, times 1.5.
  float h = 0, v = 0, q = 0;
  float qf = 0, vf = 0;
  VratKapacituManning(999, 3.0f, 70.0f, &qf, &vf, 'v');
  EXPECT_EQ(HloubkaManning('v', 999.0f, 3.0f, qf * 0.3f, 70.0f, &h, &v, &q, 0.001f, false), 0);
  const double mm = h / 1.5f * 1000.0;
  EXPECT_NEAR(mm, std::round(mm), 1e-3);
  EXPECT_GT(h, 0.0f);
  EXPECT_LT(h, 1.5f * 0.999f);
  // One millimetre on the width scale is 1.5 mm of real depth, so the target flow is met only
  // roughly; the margin is a tenth of the target.
  EXPECT_NEAR(q, qf * 0.3f, qf * 0.03f);
}

TEST(VratBSR, KruhovaGeometrie) {
  float b = 1, a = 1, r = 1;
  EXPECT_EQ(VratBSR('k', 0.3f, 0.0f, &b, &a, &r), 0);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(r, 0.0f);
  // A wetted circle answers 1 and an empty one 0, whereas the shaped profiles below answer 0 for
  // ordinary depths.
  EXPECT_EQ(VratBSR('k', 0.4f, 0.2f, &b, &a, &r), 1);
  EXPECT_NEAR(b, 0.4, 1e-6);
  EXPECT_NEAR(a, PI * 0.04 / 2, 1e-6);
  EXPECT_NEAR(r, 0.1, 1e-6);
  EXPECT_EQ(VratBSR('K', 0.4f, 0.5f, &b, &a, &r), 1);
  EXPECT_NEAR(a, PI * 0.04, 1e-6);
  EXPECT_NEAR(r, 0.1, 1e-6);
}

TEST(VratBSR, VejcityProfilPlnyOdpovidaStandardnimuVejci) {
  // The standard 2:3 egg: A = 0.5105 H^2, R = 0.1931 H.
  for (float sirka : {0.6f, 1.0f, 1.2f}) {
    const float vyska = 1.5f * sirka;
    float b = 0, a = 0, r = 0;
    EXPECT_EQ(VratBSR('v', sirka, vyska, &b, &a, &r), 0);
    // For width 1.0 the height is 1.5 m, giving an area of about 1.149 m2 and a hydraulic radius
    // of about 0.290 m.
    EXPECT_NEAR(a, 0.5105 * vyska * vyska, 0.0005 * vyska * vyska);
    EXPECT_NEAR(r, 0.1931 * vyska, 0.0002 * vyska);
    // Above the crown: the full values, always written.
    float b2 = -1, a2 = -1, r2 = -1;
    EXPECT_EQ(VratBSR('v', sirka, vyska * 1.2f, &b2, &a2, &r2), 0);
    EXPECT_EQ(a2, a);
    EXPECT_EQ(r2, r);
  }
  // At a table row the spline passes through it: egg h/r = 1 (width 2, r = 1).
  float b = 0, a = 0, r = 0;
  EXPECT_EQ(VratBSR('v', 2.0f, 1.0f, &b, &a, &r), 0);
  EXPECT_NEAR(b, 1.658, 1e-5);
  EXPECT_NEAR(a, 1.1364, 1e-5);
  EXPECT_NEAR(r, 0.4133, 1e-5);
  EXPECT_EQ(VratBSR('t', 2.0f, 0.5f, &b, &a, &r), 0);
  EXPECT_NEAR(a, 0.8222, 1e-5);
}

TEST(UnaseciSila, MezAMeritko) {
  const float d = 0.3f, i = 0.005f, k = 0.001f;
  // Find a flow whose tractive force lies between 2 and 4 N/m2.
  float q = 1.0f, tau = 0;
  // The flow rises by 1 l/s until the force passes 2.5. The asserts then pin it between 2 and 4,
  // which the two limit checks below depend on.
  while (q < 200.0f) {
    UnaseciSilaOK(1, d, q, i, k, &tau, 0.0f, 0.0f);
    if (tau > 2.5f) break;
    q += 1.0f;
  }
  ASSERT_GT(tau, 2.0f);
  ASSERT_LT(tau, 4.0f);
  float tau1 = 0, tau2 = 0;
  EXPECT_EQ(UnaseciSilaOK(1, d, q, i, k, &tau1, 0.0005f, 1.0f), 1);  // p below 0.001: Q against 2.0
  // The doubled flow is halved again by the factor 2.0, so the force is the same as in the call
  // above; only the higher limit turns the answer to 0.
  EXPECT_EQ(UnaseciSilaOK(1, d, 2 * q, i, k, &tau2, 2.0f, 1.0f), 0);  // Q / 2 against 4.0
  EXPECT_FLOAT_EQ(tau1, tau2);
  EXPECT_FLOAT_EQ(tau1, tau);
  // tau = gamma R i at the depth of the flow.
  float h = 0, v = 0, qq = 0, b = 0, a = 0, r = 0;
  Wh_Col_VratHL(d, i, q, k, &h, &v, &qq, 0.001f);
  VratBSR('k', d, h, &b, &a, &r);
  // 9810 is the specific weight of water in N/m3. At this slope a force of 2.5 N/m2 corresponds to
  // a hydraulic radius of about 0.051 m.
  EXPECT_NEAR(tau, 9810.0 * r * i, 1e-4);
}

TEST(Modul, JmenoVerzeAPokus) {
  EXPECT_EQ(pokus(3), 15);
  const std::string jmeno = tellun_get_name_lib();
  EXPECT_NE(jmeno.find("test_hydraulics"), std::string::npos) << jmeno;
  const std::string verze = tellun_get_version();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  ASSERT_EQ(verze.rfind("6.0.2.3 (", 0), 0u) << verze;
  int den, mes, rok, hod, min, sek;
  EXPECT_EQ(std::sscanf(verze.c_str(), "6.0.2.3 (%2d.%2d.%d %2d:%2d:%2d)", &den, &mes, &rok, &hod, &min, &sek), 6);
  EXPECT_GE(rok, 2000);
}

// Shaped pipe profiles (T and egg-shaped): the relative tables, the interpolation over them,
// and the flow and depth functions that scale the full-profile values by the table.

#include "hydraulics/tvarove_profily.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hydraulics/hydraulika.h"

// Rows: h/r, b/r, A/r^2, R/r, v/v_full, Q/Q_full. Rows 0 and 1 are both zero; the last row is
// the full profile. Above about 0.85 of the height the relative flow exceeds 1.
// 41 rows
const float g_TabulkaT[RADKY_T][6] = {
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // 0
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // 1
    {0.025f, 0.6301f, 0.0105f, 0.0166f, 0.143889f, 0.000782f},  // 2
    {0.05f, 0.8886f, 0.0297f, 0.0331f, 0.22149f, 0.003403f},  // 3
    {0.1f, 1.249f, 0.0837f, 0.0659f, 0.340616f, 0.014748f},  // 4
    {0.127f, 1.4026f, 0.1192f, 0.0833f, 0.394334f, 0.024316f},  // 5
    {0.15f, 1.5198f, 0.1532f, 0.0982f, 0.43705f, 0.034637f},  // 6
    {0.2f, 1.7436f, 0.2349f, 0.1302f, 0.521307f, 0.063346f},  // 7
    {0.25f, 1.9365f, 0.327f, 0.1618f, 0.597136f, 0.10101f},  // 8
    {0.254f, 1.951f, 0.334f, 0.164f, 0.602197f, 0.104047f},  // 9
    {0.268f, 2.0f, 0.3623f, 0.173f, 0.622645f, 0.116696f},  // 10
    {0.3f, 1.999f, 0.4264f, 0.1976f, 0.676594f, 0.149242f},  // 11
    {0.35f, 1.9934f, 0.5263f, 0.233f, 0.749996f, 0.204192f},  // 12
    {0.38f, 1.9876f, 0.5867f, 0.2529f, 0.789413f, 0.239589f},  // 13
    {0.4f, 1.9828f, 0.6257f, 0.2652f, 0.813195f, 0.263213f},  // 14
    {0.45f, 1.967f, 0.7244f, 0.2944f, 0.868056f, 0.325291f},  // 15
    {0.5f, 1.9459f, 0.8222f, 0.3208f, 0.915921f, 0.389566f},  // 16
    {0.507f, 1.9425f, 0.8362f, 0.3244f, 0.922331f, 0.398972f},  // 17
    {0.55f, 1.9194f, 0.9189f, 0.3446f, 0.957819f, 0.4553f},  // 18
    {0.6f, 1.8873f, 1.014f, 0.3659f, 0.994404f, 0.521611f},  // 19
    {0.634f, 1.862f, 1.0777f, 0.379f, 1.016508f, 0.566702f},  // 20
    {0.65f, 1.8492f, 1.1074f, 0.3847f, 1.026037f, 0.587778f},  // 21
    {0.7f, 1.8037f, 1.1988f, 0.4012f, 1.053324f, 0.653212f},  // 22
    {0.75f, 1.7523f, 1.2877f, 0.4153f, 1.076311f, 0.716965f},  // 23
    {0.761f, 1.7389f, 1.3065f, 0.4181f, 1.08084f, 0.730494f},  // 24
    {0.8f, 1.6935f, 1.3739f, 0.4271f, 1.095324f, 0.778472f},  // 25
    {0.85f, 1.6264f, 1.4569f, 0.4366f, 1.110488f, 0.83693f},  // 26
    {0.888f, 1.5692f, 1.5169f, 0.4421f, 1.11921f, 0.878242f},  // 27
    {0.9f, 1.5499f, 1.5363f, 0.4437f, 1.12174f, 0.891485f},  // 28
    {0.95f, 1.4627f, 1.6117f, 0.4483f, 1.128995f, 0.941286f},  // 29
    {1.0f, 1.3626f, 1.6824f, 0.4502f, 1.131983f, 0.985178f},  // 30
    {1.009f, 1.3583f, 1.6951f, 0.4502f, 1.131983f, 0.992615f},  // 31
    {1.014f, 1.3319f, 1.7017f, 0.4502f, 1.131983f, 0.99648f},  // 32
    {1.05f, 1.2465f, 1.7477f, 0.4492f, 1.130411f, 1.021995f},  // 33
    {1.1f, 1.1096f, 1.8067f, 0.445f, 1.123793f, 1.050312f},  // 34
    {1.141f, 0.9754f, 1.8496f, 0.4385f, 1.113506f, 1.065408f},  // 35
    {1.15f, 0.9425f, 1.8581f, 0.4367f, 1.110647f, 1.067556f},  // 36
    {1.179f, 0.8992f, 1.8836f, 0.4296f, 1.099326f, 1.071176f},  // 37
    {1.2f, 0.725f, 1.9001f, 0.4228f, 1.088418f, 1.069838f},  // 38
    {1.25f, 0.3778f, 1.9286f, 0.3971f, 1.046584f, 1.044147f},  // 39
    {1.268f, 0.0f, 1.9331f, 0.3692f, 1.0f, 1.0f},  // 40
};
// 64 rows
const float g_TabulkaVejcita[RADKY_VEJCITY][6] = {
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // 0
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // 1
    {0.025f, 0.312f, 0.0052f, 0.0165f, 0.108171f, 0.000122f},  // 2
    {0.05f, 0.436f, 0.0147f, 0.0326f, 0.165557f, 0.00053f},  // 3
    {0.1f, 0.6f, 0.0409f, 0.0635f, 0.251142f, 0.002236f},  // 4
    {0.15f, 0.716f, 0.0739f, 0.0929f, 0.318563f, 0.005124f},  // 5
    {0.2f, 0.8f, 0.1118f, 0.1206f, 0.374997f, 0.009126f},  // 6
    {0.25f, 0.874f, 0.1537f, 0.1462f, 0.422939f, 0.01415f},  // 7
    {0.3f, 0.944f, 0.1991f, 0.1697f, 0.464233f, 0.020119f},  // 8
    {0.35f, 1.0099f, 0.248f, 0.1916f, 0.500821f, 0.027035f},  // 9
    {0.4f, 1.076f, 0.3002f, 0.2124f, 0.534142f, 0.034903f},  // 10
    {0.45f, 1.1371f, 0.3555f, 0.2323f, 0.564893f, 0.043712f},  // 11
    {0.5f, 1.196f, 0.4138f, 0.2513f, 0.593343f, 0.053442f},  // 12
    {0.55f, 1.2526f, 0.4751f, 0.2697f, 0.620134f, 0.06413f},  // 13
    {0.6f, 1.306f, 0.5391f, 0.2875f, 0.645407f, 0.075734f},  // 14
    {0.65f, 1.3582f, 0.6057f, 0.3047f, 0.669276f, 0.088238f},  // 15
    {0.7f, 1.424f, 0.6748f, 0.3215f, 0.692107f, 0.101657f},  // 16
    {0.75f, 1.4544f, 0.7464f, 0.3375f, 0.713438f, 0.115909f},  // 17
    {0.8f, 1.5f, 0.8202f, 0.3537f, 0.734653f, 0.131157f},  // 18
    {0.85f, 1.5417f, 0.8963f, 0.3692f, 0.754612f, 0.14722f},  // 19
    {0.9f, 1.582f, 0.9744f, 0.3842f, 0.773631f, 0.164082f},  // 20
    {0.95f, 1.6205f, 1.0544f, 0.399f, 0.792124f, 0.181798f},  // 21
    {1.0f, 1.658f, 1.1364f, 0.4133f, 0.80975f, 0.200296f},  // 22
    {1.05f, 1.6912f, 1.2201f, 0.4273f, 0.826786f, 0.219573f},  // 23
    {1.1f, 1.724f, 1.3055f, 0.441f, 0.843256f, 0.239622f},  // 24
    {1.15f, 1.7541f, 1.3924f, 0.4543f, 0.859062f, 0.260363f},  // 25
    {1.2f, 1.782f, 1.4808f, 0.4673f, 0.874345f, 0.281818f},  // 26
    {1.25f, 1.8095f, 1.5707f, 0.48f, 0.889121f, 0.30398f},  // 27
    {1.3f, 1.8344f, 1.6617f, 0.4923f, 0.903294f, 0.326717f},  // 28
    {1.35f, 1.8575f, 1.7541f, 0.5043f, 0.916993f, 0.350115f},  // 29
    {1.4f, 1.878f, 1.8475f, 0.516f, 0.930232f, 0.374081f},  // 30
    {1.45f, 1.8983f, 1.9419f, 0.5274f, 0.943024f, 0.398602f},  // 31
    {1.5f, 1.916f, 2.0373f, 0.5384f, 0.95527f, 0.423615f},  // 32
    {1.55f, 1.9321f, 2.1335f, 0.5492f, 0.967201f, 0.449158f},  // 33
    {1.6f, 1.946f, 2.2305f, 0.5596f, 0.978608f, 0.475118f},  // 34
    {1.65f, 1.959f, 2.3281f, 0.5697f, 0.98961f, 0.501483f},  // 35
    {1.7f, 1.9699f, 2.4263f, 0.5795f, 1.000216f, 0.528236f},  // 36
    {1.75f, 1.9791f, 2.5251f, 0.5889f, 1.010325f, 0.555303f},  // 37
    {1.8f, 1.986f, 2.6242f, 0.598f, 1.020055f, 0.582654f},  // 38
    {1.85f, 1.9925f, 2.7237f, 0.6069f, 1.029517f, 0.610355f},  // 39
    {1.9f, 1.9967f, 2.8234f, 0.6154f, 1.038505f, 0.638221f},  // 40
    {1.95f, 1.9992f, 2.9233f, 0.6235f, 1.047027f, 0.666226f},  // 41
    {2.0f, 2.0f, 3.0233f, 0.6314f, 1.055299f, 0.69446f},  // 42
    {2.05f, 1.9916f, 3.1233f, 0.6389f, 1.063116f, 0.722744f},  // 43
    {2.1f, 1.99f, 3.223f, 0.6461f, 1.070589f, 0.751057f},  // 44
    {2.15f, 1.9777f, 3.3222f, 0.6528f, 1.077514f, 0.779182f},  // 45
    {2.2f, 1.96f, 3.4207f, 0.659f, 1.083899f, 0.807038f},  // 46
    {2.25f, 1.9365f, 3.5181f, 0.6646f, 1.089646f, 0.834418f},  // 47
    {2.3f, 1.908f, 3.6142f, 0.6696f, 1.094763f, 0.861236f},  // 48
    {2.35f, 1.8742f, 3.7088f, 0.6739f, 1.099151f, 0.887321f},  // 49
    {2.4f, 1.834f, 3.8015f, 0.6775f, 1.102817f, 0.912533f},  // 50
    {2.45f, 1.786f, 3.892f, 0.6802f, 1.105562f, 0.936583f},  // 51
    {2.5f, 1.732f, 3.9799f, 0.682f, 1.10739f, 0.959318f},  // 52
    {2.55f, 1.669f, 4.065f, 0.6829f, 1.108303f, 0.980639f},  // 53
    {2.6f, 1.6f, 4.1468f, 0.6826f, 1.107999f, 1.000098f},  // 54
    {2.65f, 1.519f, 4.2249f, 0.6811f, 1.106476f, 1.017533f},  // 55
    {2.7f, 1.428f, 4.2986f, 0.6781f, 1.103428f, 1.032431f},  // 56
    {2.75f, 1.32f, 4.3675f, 0.6735f, 1.098743f, 1.044526f},  // 57
    {2.8f, 1.2f, 4.4306f, 0.667f, 1.092104f, 1.053214f},  // 58
    {2.85f, 1.05f, 4.4871f, 0.6579f, 1.082767f, 1.057526f},  // 59
    {2.9f, 0.872f, 4.5354f, 0.6453f, 1.06976f, 1.056068f},  // 60
    {2.95f, 0.628f, 4.5732f, 0.6269f, 1.050592f, 1.04579f},  // 61
    {2.98f, 0.4443f, 4.5867f, 0.6131f, 1.036078f, 1.034386f},  // 62
    {3.0f, 0.0f, 4.5942f, 0.5793f, 1.0f, 1.0f},  // 63
};

// The index written to `posledni` is that of the full-profile row, 40 for T and 63 for the egg.
// Callers read the full-flow radius and area from that row, so it must stay last in its table. An
// unknown code gives null together with -1, and it is the null that the callers test.
const float (*VratTabulkuProfilu(char kod, int* posledni))[6] {
  if (kod == 't' || kod == 'T') {
    *posledni = RADKY_T - 1;
    return g_TabulkaT;
  }
  if (kod == 'v' || kod == 'V') {
    *posledni = RADKY_VEJCITY - 1;
    return g_TabulkaVejcita;
  }
  *posledni = -1;
  return nullptr;
}

int VratRadekProfilu(char kod, float radek[6], int index) {
  int posledni = 0;
  const float(*tab)[6] = VratTabulkuProfilu(kod, &posledni);
  if (!tab) return index;
  const int i = std::clamp(index, 0, posledni);
  std::copy(tab[i], tab[i] + 6, radek);
  return i;
}

// Finds the first x[i] not below xq and measures back from it. With x = {0, 10}, y = {0, 100} and
// xq = 2.5 the result is 100 + (0 - 100) * 7.5 / 10 = 25. For n of 0 or less `vysledek` is left as
// it was, though 0 is still returned.
int InterpolujLinearne(int n, const float x[], const float y[], float xq, float* vysledek) {
  if (n <= 0) return 0;
  if (xq <= x[0]) {
    *vysledek = y[0];
    return 0;
  }
  // On leaving the loop with i < n, x[i-1] < xq <= x[i] holds, so the divisor below is above zero
  // even when x has repeated values. A NaN xq fails each comparison, runs to the end and gets the
  // last y.
  int i = 1;
  while (i < n && !(xq <= x[i])) ++i;
  if (i >= n) {
    *vysledek = y[n - 1];
    return 0;
  }
  *vysledek = static_cast<float>(static_cast<double>(y[i]) +
                                 (static_cast<double>(y[i - 1]) - y[i]) *
                                     (static_cast<double>(x[i]) - xq) /
                                     (static_cast<double>(x[i]) - x[i - 1]));
  return 0;
}

// Returns 0 on success, 6 for no points, 1 for a single point, 7 when x descends, 3 when two
// neighbours in x are equal, and 4 when xq lies outside x. Unlike the linear version it does not
// hold the end values. `vysledek` is written only on success.
int AproxSpline0(size_t n, const float x[], const float y[], float xq, float* vysledek) {
  if (n == 0) return 6;
  if (n == 1) return 1;
  // Descending x is looked for over the whole array before equal neighbours, so data with both
  // faults gives 7. Past the two loops x is strictly ascending, and the interval lengths used as
  // divisors below are above zero.
  for (size_t j = 1; j < n; ++j)
    if (x[j] < x[j - 1]) return 7;
  for (size_t j = 1; j < n; ++j)
    if (x[j] == x[j - 1]) return 3;
  if (xq < x[0] || xq > x[n - 1]) return 4;

  // Second derivatives of the natural spline (zero at both ends) from the tridiagonal system.
  std::vector<double> m2(n, 0.0);
  // Two points have no interior knot, so both second derivatives stay 0 and the cubic becomes a
  // straight line.
  if (n > 2) {
    const size_t k = n - 2;  // interior knots 1..n-2
    std::vector<double> c(k), d(k);
    // Forward elimination, one equation per interior knot. For x = {0, 1, 2} and y = {0, 1, 0} the
    // only equation has diag = 4 and rhs = 6 * (-1 - 1) = -12, which gives a second derivative of
    // -3 at the middle knot.
    for (size_t j = 1; j + 1 < n; ++j) {
      const double h0 = static_cast<double>(x[j]) - x[j - 1];
      const double h1 = static_cast<double>(x[j + 1]) - x[j];
      const double diag = 2.0 * (h0 + h1);
      const double rhs = 6.0 * ((static_cast<double>(y[j + 1]) - y[j]) / h1 -
                                (static_cast<double>(y[j]) - y[j - 1]) / h0);
      const size_t t = j - 1;
      // The first equation has no predecessor to eliminate, because the second derivative at the
      // left end is zero.
      if (t == 0) {
        c[t] = h1 / diag;
        d[t] = rhs / diag;
      } else {
        const double den = diag - h0 * c[t - 1];
        c[t] = h1 / den;
        d[t] = (rhs - h0 * d[t - 1]) / den;
      }
    }
    m2[k] = d[k - 1];
    // Back substitution from the last interior knot down. Unknown t belongs to knot t + 1, hence
    // the shifted indices; with a single interior knot the loop body does not run.
    for (size_t t = k - 1; t-- > 0;) m2[t + 1] = d[t] - c[t] * m2[t + 2];
  }

  size_t i = 1;
  while (i < n - 1 && !(xq <= x[i])) ++i;
  const double h = static_cast<double>(x[i]) - x[i - 1];
  const double a0 = y[i - 1];
  // Coefficients of the cubic in t, the distance from the left knot. In the example above at xq =
  // 0.5 they are a0 = 0, a1 = 1.5, a2 = 0 and a3 = -0.5, so the value is 0.75 - 0.0625 = 0.6875.
  const double a1 = (static_cast<double>(y[i]) - y[i - 1]) / h - h * (2.0 * m2[i - 1] + m2[i]) / 6.0;
  const double a2 = m2[i - 1] / 2.0;
  const double a3 = (m2[i] - m2[i - 1]) / (6.0 * h);
  const double t = static_cast<double>(xq) - x[i - 1];
  *vysledek = static_cast<float>(a0 + t * (a1 + t * (a2 + t * a3)));
  return 0;
}

// Takes arrays counted from 1: the points are x[1..n] and y[1..n], and element 0 is not read. The
// result codes are those of AproxSpline0.
extern "C" int AproxSpline(unsigned n, const float x[], const float y[], float xq, float* vysledek) {
  if (n == 0) return 6;
  return AproxSpline0(n, x + 1, y + 1, xq, vysledek);
}

// p[0] is read before n is looked at, so the array must hold at least one element even when n is
// 0.
float VratMaxPole(const float p[], unsigned n) {
  float m = p[0];
  for (unsigned j = 1; j < n; ++j) m = std::max(m, p[j]);
  return m;
}

float VratMinPole(const float p[], unsigned n) {
  float m = p[0];
  for (unsigned j = 1; j < n; ++j) m = std::min(m, p[j]);
  return m;
}

namespace {

enum class Vzorec { Colebrook, Manning, Pavlovsky };

// Full height divided by width, which is half of the h/r in the last table row because b = 2r:
// 1.268 / 2 = 0.634 and 3.0 / 2 = 1.5. A change to the last row of a table has to be repeated
// here. Every code other than T gets the egg value, so the code must be checked first.
float VyskovyFaktor(char kod) { return (kod == 't' || kod == 'T') ? 0.634f : 1.5f; }

// Flow and velocity at depth h by the table, scaled to the full-profile values of the formula.
int PrutokTvarovy(Vzorec vzorec, char kod, float b, float h, float k_nebo_m, float i, float* q,
                  float* v, bool spline) {
  // A negative slope or an unknown code returns 0 with `q` and `v` untouched. Once the formula has
  // run, both hold the full-profile values, and they keep them when -1 (full) or a spline code is
  // returned.
  if (i < 0) return 0;
  int m = 0;
  const float(*tab)[6] = VratTabulkuProfilu(kod, &m);
  if (!tab) return 0;
  // The tables are relative to the half-width. An egg with b = 1 has r = 0.5, so its full
  // hydraulic radius is 0.5793 * 0.5 = 0.28965 and its full area 4.5942 * 0.25 = 1.14855.
  const double r = b / 2.0;
  const float f = VyskovyFaktor(kod);
  const float* L = tab[m];
  const double rf = L[SL_POLOMER] * r;
  const double af = L[SL_PLOCHA] * r * r;
  double vf = 0.0;
  double qf = 0.0;
  switch (vzorec) {
    case Vzorec::Colebrook: {
      const double s = std::sqrt(78.48f * rf * i);
      // A flat pipe: the velocity tends to 0 with s (the formula itself would be 0 x infinity).
      if (s > 0.0) vf = -2.0 * s * std::log10(7.9065e-7f / (rf * s) + k_nebo_m / (14.84f * rf));
      qf = af * vf;
      break;
    }
    case Vzorec::Manning:
      // The powers 1/6 and 1/2 of the radius combine into the 2/3 of Manning's formula, with the
      // coefficient as a multiplier: a greater one means faster flow. For rf = 0.25, i = 0.01 and
      // a coefficient of 75 the velocity is about 2.98.
      vf = k_nebo_m * std::pow(rf, 0.1666666666667) * std::sqrt(i * rf);
      qf = af * vf;
      break;
    case Vzorec::Pavlovsky: {
      // Zero slope is turned away here, before `q` and `v` are written, whereas the other two
      // formulas accept it and give zero flow.
      if (i <= 0) return 0;
      const double n = 0.013f;
      const double y = 2.5 * std::sqrt(n) - 0.13 - 0.75 * std::sqrt(rf) * (std::sqrt(n) - 0.10);
      // The constant is 1 / n for the float value of n above, so the two have to be changed
      // together.
      const double kk = std::pow(rf, y) * 76.92307533597103;
      vf = kk * std::sqrt(i * rf);
      qf = af * vf;
      if (i > 0.035) qf = qf / (1.0 + 0.0559 * i * kk);
      break;
    }
  }
  *q = static_cast<float>(qf * 1000.0);
  *v = static_cast<float>(vf);

  // The depth expressed as a width, capped at b, so that a depth at or above the full height gives
  // exactly b. An egg with b = 1 and h = 1.4 gives 0.933 and goes on to the table; h = 1.5 or more
  // gives 1 and is reported as full.
  const double hw = (static_cast<double>(f) * b < h) ? static_cast<double>(b) : h / static_cast<double>(f);
  if (std::fabs(hw - b) < 0.001) return -1;

  // Cuts the depth to six decimals, toward zero: 0.12345678 becomes 0.123456.
  const float hq = static_cast<float>(std::trunc(h * 1000000.0) * 0.000001);
  // Only one half of the table is interpolated: rows 1 to 21 or 20 to 40 for T, 1 to 32 or 31 to
  // 63 for the egg. The halves overlap, so a depth at the middle is inside both. Row 0 is left out
  // because it repeats the depth of row 1, which the spline refuses with 3.
  int od = 1;
  int po = m / 2 + 1;
  if (hq / (L[SL_HLOUBKA] * r) > 0.5) {
    od = m / 2;
    po = m;
  }
  // Sized by the longer of the two tables, so either half of either table fits.
  float xs[RADKY_VEJCITY];
  float ys[RADKY_VEJCITY];
  const int n = po - od + 1;
  // Depths are scaled to the unit of h, while the y values stay relative and are multiplied by the
  // full-profile value after interpolation.
  for (int j = 0; j < n; ++j) xs[j] = static_cast<float>(tab[od + j][SL_HLOUBKA] * r);

  // Both columns share xs and refill ys. The result code depends on xs and hq alone, so flow and
  // velocity succeed or fail together.
  auto interpoluj = [&](int sloupec, float* hodnota) {
    for (int j = 0; j < n; ++j) ys[j] = tab[od + j][sloupec];
    return spline ? AproxSpline0(static_cast<size_t>(n), xs, ys, hq, hodnota)
                  : InterpolujLinearne(n, xs, ys, hq, hodnota);
  };
  float hodnota = 0.0f;
  int kod_int = interpoluj(SL_PRUTOK, &hodnota);
  if (kod_int != 0) return kod_int;
  *q = static_cast<float>(hodnota * qf * 1000.0);
  kod_int = interpoluj(SL_RYCHLOST, &hodnota);
  if (kod_int != 0) return kod_int;
  *v = static_cast<float>(hodnota * vf);
  return 0;
}

}  // namespace

extern "C" {

int Wh_Col_PrutokNT(char kod, float b, float h, float k, float i, float* q, float* v, bool spline) {
  return PrutokTvarovy(Vzorec::Colebrook, kod, b, h, k, i, q, v, spline);
}

int PrutokManning(char kod, float b, float h, float m, float i, float* q, float* v, bool spline) {
  return PrutokTvarovy(Vzorec::Manning, kod, b, h, m, i, q, v, spline);
}

// Takes no roughness; the 0 passed on is not read, because this formula works with its own fixed
// n.
int PrutokPavlovsky(char kod, float b, float h, float i, float* q, float* v, bool spline) {
  return PrutokTvarovy(Vzorec::Pavlovsky, kod, b, h, 0.0f, i, q, v, spline);
}

// Finds the depth for a flow qt in l/s by inverting Wh_Col_PrutokNT: the table gives a bracket of
// two rows, then bisection narrows it. Returns 1 when a depth was found, -1 when qt reaches the
// full-profile flow (the outputs then describe the full profile), and 0 when there is nothing to
// compute.
int Wh_Col_VratHLNT(char kod, float b, float i, float qt, float k, float* h, float* v, float* q,
                    float /*tolerance*/, bool spline) {
  // Below 1 l/s (negative user flows too) there is nothing to carry.
  if (!(qt >= 1.0f)) {
    *h = 0.0f;
    *v = 0.0f;
    *q = 0.0f;
    return 0;
  }
  int m = 0;
  const float(*tab)[6] = VratTabulkuProfilu(kod, &m);
  if (!tab) {
    *h = 0.0f;
    *v = 0.0f;
    *q = 0.0f;
    return 0;
  }
  // The full height, from the h/r of the last row: an egg with b = 0.6 gives 0.9.
  const float vyska = static_cast<float>(((kod == 't' || kod == 'T') ? 1.268f : 3.0f) * b * 0.5);
  *h = vyska;
  float qf = 0.0f;
  float vf = 0.0f;
  // At the full height a valid input returns -1, so 0 here can only mean that the slope was
  // rejected.
  if (Wh_Col_PrutokNT(kod, b, vyska, k, i, &qf, &vf, spline) == 0) return 0;
  *q = qf;
  *v = vf;
  // Keeps the ratio below 1. The relative flow climbs past 1 before the top and then falls back,
  // so a ratio below 1 is met on the rising part, where more depth means more flow.
  if (qt >= qf) return -1;

  const float pomer = static_cast<float>(static_cast<double>(qt) / qf);
  // Start half-way up only when that row lies below the solution, so the bracket holds it.
  int j = (pomer > 0.5f && tab[m / 2][SL_PRUTOK] <= pomer) ? m / 2 : 0;
  const double r = b / 2.0;
  // Stops at the first row above the ratio. For an egg with qt = 50 and qf = 200 the ratio 0.25
  // lies between rows 24 (0.239622) and 25 (0.260363), so the depth is between 1.1 r and 1.15 r.
  for (; j <= m; ++j) {
    const float rq = tab[j][SL_PRUTOK];
    if (pomer == rq) {
      const float hr = static_cast<float>(tab[j][SL_HLOUBKA] * r);
      *h = hr;
      // Linear interpolation is enough here, since the depth is that of a table row and no value
      // between rows is needed.
      Wh_Col_PrutokNT(kod, b, hr, k, i, q, v, false);
      return 1;
    }
    if (pomer < rq) break;
  }
  if (j > m) j = m;  // only for a ratio above 1, which the test against the full flow excludes
  float hi = static_cast<float>(tab[j][SL_HLOUBKA] * r);
  float lo = j > 0 ? static_cast<float>(tab[j - 1][SL_HLOUBKA] * r) : 0.0f;

  float hloubka = vyska;
  float qq = qf;
  float vv = vf;
  // Ends once the flow is within 0.009 l/s of qt. The limit of 500 is needed because float
  // midpoints eventually stop moving, possibly before that closeness is reached. If the full flow
  // is already that close to qt, no step runs and the full height is returned.
  for (int n = 0; n < 500 && std::fabs(static_cast<double>(qt) - qq) > 0.009f; ++n) {
    const float stred = static_cast<float>((static_cast<double>(lo) + hi) / 2.0);
    hloubka = stred;
    Wh_Col_PrutokNT(kod, b, stred, k, i, &qq, &vv, spline);
    // Too little flow raises the lower bound, too much lowers the upper one. This is correct only
    // while the flow grows with depth between the two bounds.
    if (static_cast<double>(qq) / qf <= pomer)
      lo = stred;
    else
      hi = stred;
  }
  *h = hloubka;
  *q = qq;
  *v = vv;  // the velocity at the depth found
  return 1;
}

}  // extern "C"

// Route editing on generated routes of growing size: adding every record in stationing order,
// interpolating the whole list, and one undo and one redo step. One line per case.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

namespace {

constexpr double N = NEZADANA_KOTA;

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// A route as a project holds it: a terrain point every 5 m, a manhole with its pipe levels (and
// a 5 cm drop) every tenth record, a material every hundredth, a crossing every fiftieth, an
// elevation mark at every twentieth manhole.
void Postav(C_Trasa& t, int n) {
  double s = 0.0;
  int sachet = 0;
  for (int i = 0; i < n; ++i) {
    s += 5.0;
    const double teren = 250.0 + 0.01 * i;
    if (i % 10 == 0) {
      const double kota = teren - 2.5;
      C_Sach* m = t.PridejSachtu(s, teren, teren, kota, kota - 0.05, N, "Š", 180.0, 0, false);
      if (m && ++sachet % 20 == 0 && t.posledni_pridany) {
        t.PridejVKotu(s + 1.0, kota, 11, 1, 0, 20, nullptr, t.posledni_pridany->data->id);
        ++i;
      }
    } else if (i % 100 == 55) {
      t.PridejMaterial(s, 1, 300.0, "PVC", 0.0015f, 80.0f);
    } else if (i % 50 == 25) {
      t.PridejInvestici(s, 1, 300.0, -1.8, "plyn", 0.0);
    } else {
      t.PridejTerenNiveletu(s, teren, teren, N, N, N, false);
    }
  }
}

}  // namespace

int main() {
  CVykres vykres;
  for (int n : {1000, 10000, 100000}) {
    C_Trasa t;
    auto a = std::chrono::steady_clock::now();
    Postav(t, n);
    auto b = std::chrono::steady_clock::now();
    int pocet = 0;
    for (DL_Trasa* u = t.hlava; u; u = u->next) ++pocet;

    // The pass over a route that is already interpolated (as after every load): best of five.
    double interpolace = 1e300;
    for (int k = 0; k < 5; ++k) {
      auto p = std::chrono::steady_clock::now();
      t.InterpolujCelyList();
      auto q = std::chrono::steady_clock::now();
      interpolace = std::min(interpolace, Ms(p, q));
    }

    // An edit, then undo (which first stores the edited state) and redo.
    t.ZacniUpravu();
    t.PridejTerenNiveletu(2.5, 249.0, 249.0, N, N, N, false);
    auto d = std::chrono::steady_clock::now();
    t.KrokZpet();
    auto e = std::chrono::steady_clock::now();
    t.KrokVpred();
    auto f = std::chrono::steady_clock::now();

    std::printf("%s\n", plt::Format("records %6d: adding in order %8.2f ms, InterpolujCelyList %7.2f ms, "
                                    "undo %7.2f ms, redo %7.2f ms",
                                    pocet, Ms(a, b), interpolace, Ms(d, e), Ms(e, f))
                            .c_str());
  }
  return 0;
}

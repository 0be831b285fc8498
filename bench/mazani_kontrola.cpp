// Two whole-route operations that a user of a long route meets: deleting the marked records
// (C_Trasa::SmazAkt, 1,000 marked of 10,000 and of 20,000) and the input check
// (CKresli::NastavKresliChyby, its rebuild included) at 10,000 and 20,000 records. One line per
// case: the best of three runs.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

namespace {

constexpr double N = NEZADANA_KOTA;

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// A route of n records as a project holds it: a point every 5 m with its terrain, a manhole with
// its pipe levels and a connection every tenth record, a material every hundredth, a crossing
// every fiftieth, a sleeve every two hundredth.
void Postav(C_Trasa& t, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) {
    s += 5.0;
    const double teren = 250.0 + 3.0 * std::sin(s / 700.0) + 0.002 * s;
    if (i % 10 == 0) {
      const double kota = teren - 2.5;
      C_Sach* m = t.PridejSachtu(s, teren, teren, kota, kota - 0.05, N, "S", 180.0, 0, false);
      if (m) m->PridejPripojku("p", kota + 0.4, 150.0, 0.5, 90.0);
    } else if (i % 100 == 55) {
      t.PridejMaterial(s, 1, (i / 100) % 2 ? 300.0 : 400.0, "PVC", 0.0015f, 80.0f);
    } else if (i % 50 == 25) {
      t.PridejInvestici(s, 1, 300.0, -1.8, "plyn", 0.0);
    } else if (i % 200 == 133) {
      t.PridejChranicku(s, s + 2.0, 500, 0.1, "CH");
      ++i;
    } else {
      t.PridejTerenNiveletu(s, teren, teren, N, N, N, false);
    }
  }
}

int Pocet(const C_Trasa& t) {
  int n = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next) ++n;
  return n;
}

}  // namespace

int main() {
  // The report goes into a folder of the bench's own.
  const std::string slozka = (std::filesystem::temp_directory_path() /
                              ("pelto-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(slozka);
  setenv("XDG_DATA_HOME", slozka.c_str(), 1);
  auto kresli = std::make_unique<CKresli>();

  for (int n : {10000, 20000}) {
    double nejlepsi = 1e300;
    int pred = 0, po = 0;
    for (int k = 0; k < 3; ++k) {
      C_Trasa t;
      Postav(t, n);
      pred = Pocet(t);
      // 1,000 records spread over the route, every kind that stands there
      const int krok = pred / 1000;
      int i = 0, oznaceno = 0;
      for (DL_Trasa* u = t.hlava; u && oznaceno < 1000; u = u->next, ++i) {
        if (i % krok == krok / 2) {
          u->data->aktivni = 1;
          ++oznaceno;
        }
      }
      auto a = std::chrono::steady_clock::now();
      t.SmazAkt();
      auto b = std::chrono::steady_clock::now();
      po = Pocet(t);
      nejlepsi = std::min(nejlepsi, Ms(a, b));
    }
    std::printf("%s\n", plt::Format("SmazAkt, 1000 marked of %5d records (%5d left): %9.2f ms", pred, po,
                                    nejlepsi)
                            .c_str());
  }

  for (int n : {10000, 20000}) {
    double nejlepsi = 1e300;
    int nalezu = 0, zaznamu = 0;
    for (int k = 0; k < 3; ++k) {
      C_Trasa t;
      Postav(t, n);
      t.SectiPrutoky();
      zaznamu = Pocet(t);
      kresli->UpdatePP(false);  // the automatic manholes and datum planes are placed once
      auto a = std::chrono::steady_clock::now();
      nalezu = kresli->NastavKresliChyby();
      auto b = std::chrono::steady_clock::now();
      nejlepsi = std::min(nejlepsi, Ms(a, b));
      kresli->UvolniVektory();
    }
    std::printf("%s\n", plt::Format("NastavKresliChyby, %5d records (%d findings): %9.2f ms", zaznamu, nalezu,
                                    nejlepsi)
                            .c_str());
  }

  kresli.reset();
  std::error_code e;
  std::filesystem::remove_all(slozka, e);
  return 0;
}

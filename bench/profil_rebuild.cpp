// Rebuild of the profile sheet (CKresli::UpdatePP, hydraulics included) on generated routes of
// 1,000, 10,000 and 100,000 records: points, manholes, materials, strips and marks mixed.
// One line per case: records, display-list elements, best and median time of the rebuild.

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawing/kresli.h"
#include "drawing/profil_vypis.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "generovana_trasa.h"
#include "platform/numbers.h"

int main() {
  for (int n : {1000, 10000, 100000}) {
    auto tr = std::make_unique<C_Trasa>();
    auto kr = std::make_unique<CKresli>();
    Vytvor(*tr, n);
    int zaznamu = 0;
    for (DL_Trasa* u = tr->hlava; u; u = u->next) ++zaznamu;
    kr->UpdatePP(false);  // the first rebuild places the automatic manholes and datum planes
    std::vector<double> casy;
    const int opakovani = n >= 100000 ? 5 : 20;
    for (int k = 0; k < opakovani; ++k) {
      auto t0 = std::chrono::steady_clock::now();
      kr->UpdatePP(false);
      auto t1 = std::chrono::steady_clock::now();
      casy.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(casy.begin(), casy.end());
    std::printf("records %d  elements %zu  best %.2f ms  median %.2f ms\n", zaznamu,
                PocetPrvku(*kr), casy.front(), casy[casy.size() / 2]);
    kr.reset();
    tr.reset();
  }
  return 0;
}

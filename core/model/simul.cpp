// Simulation results kept in the project.

#include "model/simul.h"

#include <cmath>
#include <new>

C_Simul::~C_Simul() { Reset(); }

int C_Simul::PridejData(S_Simul zaznam) {
  std::unique_ptr<S_Simul> kopie(new (std::nothrow) S_Simul(zaznam));
  // A failed allocation of the copy returns 1 and leaves the records as they were.
  if (!kopie) return 1;
  data.push_back(std::move(kopie));
  return 0;
}

S_Simul* C_Simul::VratDataPodleStaniceni(double s) {
  for (auto& z : data) {
    // A difference under 0.001 counts as equal, so 12.5004 finds 12.5; of several matches the
    // earliest added wins.
    if (std::fabs(z->staniceni - s) < 0.001) return z.get();
  }
  return nullptr;
}

void C_Simul::Reset() { data.clear(); }

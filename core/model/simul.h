#pragma once
// Simulation results kept in the project file, one record per stationing.

#include <memory>
#include <vector>

struct S_Simul {
  double staniceni = 0.0;
  double full_flow = -1000.0;
  double full_velocity = -1000.0;
  double max_flow = -1000.0;
  double max_velocity = -1000.0;
  double max_level = -1000.0;
  double max_level_in = -1000.0;  // -1000.0 or less when absent
};

// The records in the order of addition; a record keeps its address until Reset.
class C_Simul {
public:
  C_Simul() = default;
  virtual ~C_Simul();
  C_Simul(const C_Simul&) = delete;
  C_Simul& operator=(const C_Simul&) = delete;

  int PridejData(S_Simul data);
  S_Simul* VratDataPodleStaniceni(double s);
  void Reset();

  int Pocet() const { return static_cast<int>(data.size()); }
  const S_Simul* Vrat(int i) const { return i >= 0 && i < Pocet() ? data[static_cast<size_t>(i)].get() : nullptr; }

  std::vector<std::unique_ptr<S_Simul>> data;
};

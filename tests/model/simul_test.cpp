// Simulation results kept in the project.

#include "model/simul.h"

#include <gtest/gtest.h>

namespace {

TEST(Simul, LookupByStationingWithinAMillimetre) {
  C_Simul s;
  EXPECT_EQ(s.VratDataPodleStaniceni(0.0), nullptr);
  EXPECT_EQ(s.PridejData(S_Simul{100.0, 1, 2, 3, 4, 5, 6}), 0);
  EXPECT_EQ(s.PridejData(S_Simul{100.0008, 7, 7, 7, 7, 7, 7}), 0);
  EXPECT_EQ(s.PridejData(S_Simul{200.0, 8, 8, 8, 8, 8, 8}), 0);
  // The first one in the order of addition wins.
  ASSERT_NE(s.VratDataPodleStaniceni(100.0005), nullptr);
  EXPECT_EQ(s.VratDataPodleStaniceni(100.0005)->full_flow, 1.0);
  EXPECT_EQ(s.VratDataPodleStaniceni(100.0015)->full_flow, 7.0);
  EXPECT_EQ(s.VratDataPodleStaniceni(100.002), nullptr);
  EXPECT_EQ(s.VratDataPodleStaniceni(199.9995)->max_level_in, 8.0);
  S_Simul* z = s.VratDataPodleStaniceni(200.0);
  s.PridejData(S_Simul{300.0});  // records keep their addresses
  EXPECT_EQ(s.VratDataPodleStaniceni(200.0), z);
  EXPECT_EQ(s.Pocet(), 4);
  EXPECT_EQ(s.Vrat(3)->max_level_in, -1000.0);
  s.Reset();
  EXPECT_EQ(s.Pocet(), 0);
  EXPECT_EQ(s.VratDataPodleStaniceni(100.0), nullptr);
}

}  // namespace

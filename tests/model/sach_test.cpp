// Manholes and their connections.

#include "model/sach.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Sach, ConstructorTakesNameAndAngle) {
  // An angle of -1000.0 is replaced by 180.0. A null name leaves popis without a value, which is
  // kept apart from an empty name.
  C_Sach bez(nullptr, -1000.0, 0.3, 0.4, 245.5);
  EXPECT_FALSE(bez.popis.has_value());
  EXPECT_DOUBLE_EQ(bez.uhel, 180.0);
  EXPECT_DOUBLE_EQ(bez.dolni_okraj, 0.3);
  EXPECT_DOUBLE_EQ(bez.horni_okraj, 0.4);
  EXPECT_DOUBLE_EQ(bez.kota_poklopu, 245.5);
  EXPECT_EQ(bez.q_pritok, 0.0);
  EXPECT_EQ(bez.q_odtok, 0.0);
  EXPECT_EQ(bez.atyp, 0);
  EXPECT_EQ(bez.pripojky, nullptr);

  // Negative angles as such are kept, so -90.0 passes through unchanged.
  C_Sach prazdny("", -90.0, 0.5, 0.5, -1000.0);
  ASSERT_TRUE(prazdny.popis.has_value());
  EXPECT_EQ(*prazdny.popis, "");
  EXPECT_DOUBLE_EQ(prazdny.uhel, -90.0);
}

std::vector<std::string> Nazvy(C_Sach& s) {
  std::vector<std::string> n;
  // The manhole holds the walk's position itself, so the walk is restarted here first, and two
  // walks over one manhole cannot be nested.
  s.VratPripokyStart();
  while (C_Prip* p = s.VratDalsiPripojku()) n.push_back(p->popis.value_or("(null)"));
  return n;
}

TEST(Sach, ConnectionsKeepTheirOrderAndIteratorStopsAtTheEnd) {
  C_Sach s("S", 180.0, 0.5, 0.5, -1000.0);
  EXPECT_EQ(Nazvy(s), std::vector<std::string>{});
  s.PridejPripojku("a", 200.0, 150.0, 0.5, 90.0);
  s.PridejPripojku(nullptr, 201.0, 160.0, 0.0, 45.0);
  s.PridejPripojku("c", 202.0, 170.0, 0.0, 270.0);
  EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"a", "(null)", "c"}));
  // Past the end it keeps answering null until restarted.
  EXPECT_EQ(s.VratDalsiPripojku(), nullptr);
  EXPECT_EQ(s.VratDalsiPripojku(), nullptr);
  s.VratPripokyStart();
  C_Prip* prvni = s.VratDalsiPripojku();
  ASSERT_NE(prvni, nullptr);
  EXPECT_DOUBLE_EQ(prvni->kota_dna, 200.0);
  EXPECT_DOUBLE_EQ(prvni->dn, 150.0);
  EXPECT_DOUBLE_EQ(prvni->prutok, 0.5);
  EXPECT_DOUBLE_EQ(prvni->uhel, 90.0);
}

TEST(Sach, RemovingConnections) {
  C_Sach s("S", 180.0, 0.5, 0.5, -1000.0);
  s.PridejPripojku("a", 0, 0, 0, 0);
  s.PridejPripojku("b", 0, 0, 0, 0);
  s.PridejPripojku("c", 0, 0, 0, 0);
  C_Prip cizi("x", 0, 0, 0, 0);
  // Matching is by address. This connection is on the stack and not in the list, so it must be
  // neither unlinked nor freed.
  s.VyjmiPripojku(&cizi);
  EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"a", "b", "c"}));
  // Removing the last connection has to move pripojky_konec back to "b"; otherwise "d" would be
  // appended to a node that is gone.
  s.VyjmiPripojku(s.pripojky_konec->pripojka);
  EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"a", "b"}));
  s.PridejPripojku("d", 0, 0, 0, 0);  // the tail moved back correctly
  s.VyjmiPripojku(s.pripojky->pripojka);
  EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"b", "d"}));
  s.SmazPripojky();
  EXPECT_EQ(s.pripojky, nullptr);
  EXPECT_EQ(s.pripojky_konec, nullptr);
  s.PridejPripojku("e", 0, 0, 0, 0);
  EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"e"}));
}

TEST(Sach, FlowOnConnections) {
  struct Pripad {
    std::vector<double> prutoky;
    bool ocekavano;
  };
  // The limit of 0.01 is exclusive and applies to the absolute value: -0.01 and 0.01 do not count,
  // -0.02 and 0.011 do. The last case has its flow on the second connection, so looking at the
  // first alone is not enough.
  const Pripad pripady[] = {
      {{}, false}, {{0.01}, false}, {{-0.01, 0.0}, false}, {{-0.02}, true}, {{0.0, 0.011}, true},
  };
  for (const Pripad& p : pripady) {
    C_Sach s(nullptr, 180.0, 0.5, 0.5, -1000.0);
    for (double q : p.prutoky) s.PridejPripojku("x", 0, 0, q, 0);
    EXPECT_EQ(s.MaSachta_Q_na_Pripojkach(), p.ocekavano) << p.prutoky.size();
  }
}

}  // namespace

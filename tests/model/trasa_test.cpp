// The route list: order, IDs, removal and deletion.

#include "model/trasa.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Staniceni(const C_Trasa& t) {
  std::vector<double> s;
  for (DL_Trasa* u = t.hlava; u; u = u->next) s.push_back(u->data->staniceni);
  return s;
}

std::vector<int> Id(const C_Trasa& t) {
  std::vector<int> s;
  for (DL_Trasa* u = t.hlava; u; u = u->next) s.push_back(u->data->id);
  return s;
}

TEST(Trasa, PublishesItselfAndClearsOnDestruction) {
  EXPECT_EQ(C_Trasa::GetPointer(), nullptr);
  {
    C_Trasa t;
    EXPECT_EQ(C_Trasa::GetPointer(), &t);
    EXPECT_DOUBLE_EQ(t.hloubka_ulozeni, 1.8);
    EXPECT_EQ(t.undo_kapacita, 10);
    EXPECT_EQ(t.undo_posledni, -1);
    EXPECT_EQ(t.posledni_id, -1);
    EXPECT_EQ(static_cast<int>(t.undo_pole.size()), 10);
  }
  EXPECT_EQ(C_Trasa::GetPointer(), nullptr);
}

TEST(Trasa, NewRecordGoesAfterEqualStationings) {
  C_Trasa t;
  t.ZaradDoListu(10.0);
  t.ZaradDoListu(20.0);
  t.ZaradDoListu(10.0);  // equal to the head
  t.ZaradDoListu(20.0);  // equal to the tail
  t.ZaradDoListu(15.0);
  t.ZaradDoListu(5.0);   // below the head
  EXPECT_EQ(Staniceni(t), (std::vector<double>{5, 10, 10, 15, 20, 20}));
  EXPECT_EQ(Id(t), (std::vector<int>{5, 0, 2, 4, 1, 3}));
  EXPECT_EQ(t.aktualni->data->staniceni, 5.0);
  EXPECT_EQ(t.hlava->prev, nullptr);
  EXPECT_EQ(t.konec->next, nullptr);
  // Walking back from the tail meets the same nodes.
  int n = 0;
  for (DL_Trasa* u = t.konec; u; u = u->prev) ++n;
  EXPECT_EQ(n, 6);
}

TEST(Trasa, NewRecordIsFullyInitialised) {
  C_Trasa t;
  t.ZaradDoListu(3.0);
  S_Trasa* p = t.aktualni->data;
  EXPECT_EQ(p->typ, TYP_NOVY);
  EXPECT_EQ(p->teren, NEZADANA_KOTA);
  EXPECT_EQ(p->kota_horni, NEZADANA_KOTA);
  EXPECT_EQ(p->teren_zadan, ' ');
  EXPECT_EQ(p->x, DBL_MIN);
  EXPECT_LE(p->y, BEZ_SOURADNIC_MEZ);
  EXPECT_EQ(p->srovnavaci_rovina, 0.0);
  EXPECT_EQ(p->aktivni, 0);
  EXPECT_EQ(p->sachta, nullptr);
  EXPECT_EQ(p->atributy, nullptr);
}

}  // namespace

// The stationing shift, the manholes at material changes and the generated elevation marks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit_pomoc.h"
#include "model/trasa.h"
#include "model/vychozi.h"

namespace {

constexpr double N = NEZADANA_KOTA;

std::vector<double> Staniceni(const C_Trasa& t) {
  std::vector<double> s;
  for (DL_Trasa* u = t.hlava; u; u = u->next) s.push_back(u->data->staniceni);
  return s;
}

S_POSUNY Jen(int32_t bity) {
  S_POSUNY p;
  p.priznaky = bity;
  return p;
}

TEST(Posun, RefusedWhenTheStartWouldPassTheRecordBeforeIt) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  t.PridejTerenNiveletu(45.0, 250.0, 250.0, N, N, N, false);
  t.PridejSachtu(50.0, 250.0, 250.0, 245.0, 245.0, N, "S", 180.0, 0, false);
  t.PridejSachtu(80.0, 250.0, 250.0, 246.0, 246.0, N, "T", 180.0, 0, false);
  S_POSUNY sachty = Jen(S_POSUNY::SACHTY);
  const std::string pred = test_edit::Otisk(t);
  EXPECT_FALSE(t.PosunStaniceni(50.0, -10.0, sachty));
  EXPECT_EQ(test_edit::Otisk(t), pred);
  EXPECT_TRUE(t.PosunStaniceni(50.0, -4.0, sachty));
  EXPECT_EQ(Staniceni(t), (std::vector<double>{0.0, 45.0, 46.0, 76.0}));
  // A record 0.005 below the start counts as at it.
  EXPECT_TRUE(t.PosunStaniceni(46.005, 1.0, sachty));
  EXPECT_EQ(Staniceni(t), (std::vector<double>{0.0, 45.0, 47.0, 77.0}));
}

TEST(Posun, EachBitMovesItsOwnKind) {
  struct Pripad {
    int32_t bit;
    int typ;
  } pripady[] = {
      {S_POSUNY::BODY, TYP_TEREN},       {S_POSUNY::SACHTY, TYP_SACHTA},
      {S_POSUNY::VLOZKY, TYP_VLOZKA},    {S_POSUNY::MATERIALY, TYP_MATERIAL},
      {S_POSUNY::INVESTICE, TYP_INVESTICE}, {S_POSUNY::CHRANICKY, TYP_CHRANICKA},
      {S_POSUNY::SOUBEHY, TYP_SOUBEH},   {S_POSUNY::VYKOPY, TYP_VYKOP},
      {S_POSUNY::KULTURY, TYP_KULTURA},  {S_POSUNY::KATASTRY, TYP_KATASTR},
      {S_POSUNY::PARCELY, TYP_PARCELA},  {S_POSUNY::POVODI, TYP_POVODI},
      {S_POSUNY::VKOTY, TYP_VKOTA},      {S_POSUNY::POPISY, TYP_POPIS},
  };
  C_Trasa t;
  double s = 100.0;
  t.PridejTerenNiveletu(s, 250.0, 250.0, N, N, N, false);
  t.PridejSachtu(s += 1, 250.0, 250.0, N, N, N, "S", 180.0, 0, false);
  t.PridejVlozku(s += 1, 150.0, -1.0, 0, nullptr);
  t.PridejMaterial(s += 1, 1, 300.0, nullptr, 0.0f, 0.0f);
  t.PridejInvestici(s += 1, 1, 300.0, 1.0, nullptr, 0.0);
  s += 1;
  t.PridejChranicku(s, s + 0.5, 300, 0.1, nullptr);
  s += 1;
  t.PridejSoubeh(s, s + 0.5, 0, nullptr);
  t.PridejVykop(s += 1, 1.0, 1.0, 1.0, false);
  t.PridejKulturu(s += 1, nullptr);
  t.PridejKatastr(s += 1, nullptr);
  t.PridejParcelu(s += 1, nullptr);
  t.PridejPovodi(s += 1, nullptr);
  t.PridejVKotu(s += 1, 200.0, 11, 1, 0, 20, nullptr, -1);
  t.PridejPopis(s += 1, 200.0, 0, 0, nullptr, 0, 20, 0, 0);
  for (const Pripad& p : pripady) {
    std::vector<std::pair<int, double>> pred;
    for (DL_Trasa* u = t.hlava; u; u = u->next) pred.push_back({u->data->typ, u->data->staniceni});
    S_POSUNY posuny = Jen(p.bit);
    ASSERT_TRUE(t.PosunStaniceni(100.0, 1000.0, posuny));
    size_t i = 0;
    for (DL_Trasa* u = t.hlava; u; u = u->next, ++i) {
      const double cekano = pred[i].second + (pred[i].first == p.typ ? 1000.0 : 0.0);
      EXPECT_DOUBLE_EQ(u->data->staniceni, cekano) << "bit " << p.bit << " type " << pred[i].first;
    }
    t.PosunStaniceni(100.0, -1000.0, posuny);  // back, before anything else moves
  }
}

TEST(Posun, UndoAndRedoPutTheListInOrderAgain) {
  C_Trasa t;
  for (int i = 0; i <= 10; ++i) t.PridejTerenNiveletu(i * 10.0, 250.0 + i, 250.0 + i, N, N, N, false);
  t.PridejSachtu(0.0, 250.0, 250.0, 245.0, 245.0, N, "A", 180.0, 0, false);
  t.PridejSachtu(30.0, 253.0, 253.0, 246.0, 246.0, N, "B", 180.0, 0, false);
  const int bodu = 9;  // the manholes took the points at 0 and 30
  const std::string pred = test_edit::Otisk(t);
  // What the shift dialog does: the protocol, the shift, one undo and one redo.
  t.ZacniUpravu();
  S_POSUNY sachty = Jen(S_POSUNY::SACHTY);
  ASSERT_TRUE(t.PosunStaniceni(0.0, 20.0, sachty));
  EXPECT_TRUE(t.neserazeno);
  t.KrokZpet();
  t.KrokVpred();
  const std::vector<double> s = Staniceni(t);
  EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
  EXPECT_EQ(static_cast<int>(s.size()), bodu + 2);
  int sachet = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next) {
    if (u->data->sachta) {
      ++sachet;
      EXPECT_TRUE(u->data->staniceni == 20.0 || u->data->staniceni == 50.0);
    }
  }
  EXPECT_EQ(sachet, 2);
  // A manhole shifted onto a point's stationing does not take the point away in the rebuild.
  EXPECT_EQ(t.StejneStaniceni(20.0, TYP_TEREN) != nullptr, true);
  // One undo reverts the whole shift.
  t.KrokZpet();
  EXPECT_EQ(test_edit::Otisk(t), pred);
}

TEST(Posun, RebuildInterpolatesInTheNewOrder) {
  // Manholes with given pipe levels shifted past plain points: once the rebuild has put the
  // list in order, the points between the manholes lie on the grade line between them.
  C_Trasa t;
  for (int i = 0; i <= 10; ++i) t.PridejTerenNiveletu(i * 10.0, 250.0, 250.0, N, N, N, false);
  t.PridejSachtu(0.0, 250.0, 250.0, 245.0, 245.0, N, "A", 180.0, 0, false);
  t.PridejSachtu(30.0, 250.0, 250.0, 246.0, 246.0, N, "B", 180.0, 0, false);
  t.ZacniUpravu();
  S_POSUNY sachty = Jen(S_POSUNY::SACHTY);
  ASSERT_TRUE(t.PosunStaniceni(0.0, 20.0, sachty));
  t.KrokZpet();
  t.KrokVpred();
  struct Pripad {
    double s, kota;
  } pripady[] = {{10.0, 245.0}, {20.0, 245.0}, {40.0, 245.0 + 20.0 / 30.0}, {80.0, 246.0}};
  for (const Pripad& p : pripady) {
    const S_Trasa* r = t.StejneStaniceni(p.s, TYP_TEREN);
    ASSERT_NE(r, nullptr) << p.s;
    EXPECT_NEAR(r->kota_horni, p.kota, 1e-9) << p.s;
    EXPECT_NEAR(r->kota_dolni, p.kota, 1e-9) << p.s;
  }
  // A plain undo and redo of a list in order still gives back exactly what was there.
  const std::string po = test_edit::Otisk(t);
  t.KrokZpet();
  t.KrokVpred();
  EXPECT_EQ(test_edit::Otisk(t), po);
}

TEST(Posun, ManholesAtMaterialChanges) {
  C_Trasa t;
  t.PridejMaterial(0.0, 1, 300.0, nullptr, 0.0f, 0.0f);  // the head: none
  t.PridejTerenNiveletu(5.0, 250.0, 250.0, 245.0, 245.0, N, false);
  t.PridejMaterial(20.0, 1, 300.0, nullptr, 0.0f, 0.0f);
  t.PridejTerenNiveletu(40.0, 251.0, 251.0, N, N, N, false);
  t.PridejMaterial(40.005, 1, 400.0, nullptr, 0.0f, 0.0f);  // a point stands there
  t.PridejMaterial(60.0, 1, 500.0, nullptr, 0.0f, 0.0f);
  t.PridejTerenNiveletu(80.0, 252.0, 252.0, 246.0, 246.0, N, false);
  t.PridejMaterial(90.0, 1, 500.0, nullptr, 0.0f, 0.0f);  // the tail: none
  t.VygenerujSachtyPodleMaterialu();
  std::vector<std::string> nazvy;
  for (DL_Trasa* u = t.hlava; u; u = u->next) {
    if (u->data->sachta) {
      nazvy.push_back(*u->data->sachta->popis);
      // at its material's stationing, right before it: a manhole's place there, as a project file
      // keeps it
      ASSERT_TRUE(u->next);
      EXPECT_EQ(u->next->data->typ, TYP_MATERIAL);
      EXPECT_EQ(u->next->data->staniceni, u->data->staniceni);
    }
  }
  EXPECT_EQ(nazvy, (std::vector<std::string>{"mt_1", "mt_2"}));
  EXPECT_EQ(t.zmeneno, 0);
  // Numbering starts again at every run; the manholes are there now, so none is added.
  t.VygenerujSachtyPodleMaterialu();
  int sachet = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next) sachet += u->data->sachta != nullptr;
  EXPECT_EQ(sachet, 2);
}

TEST(Posun, MarksBesideCrossings) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  EXPECT_EQ(t.VygenerujVyskoveKoty(), 2);
  EXPECT_EQ(t.zmeneno, 1);  // the protocol ran before the count
  EXPECT_EQ(t.undo_posledni, 0);
  t.PridejInvestici(100.0, 1, 300.0, 245.0, nullptr, 0.0);
  t.PridejInvestici(200.0, 1, 300.0, 246.0, nullptr, 0.0);
  g_VychoziVKota.vypln = 0;
  g_VychoziVKota.barva = 0x0000FF;
  EXPECT_EQ(t.VygenerujVyskoveKoty(), 0);
  std::vector<std::pair<double, int>> koty;
  for (DL_Trasa* u = t.hlava; u; u = u->next) {
    if (u->data->vkota) {
      koty.push_back({u->data->staniceni, u->data->vkota->orientace});
      EXPECT_EQ(u->data->id, -1);
      EXPECT_EQ(u->data->vkota->barva, 0x0000FFu);
    }
  }
  EXPECT_EQ(koty, (std::vector<std::pair<double, int>>{{97.5, 12}, {202.5, 11}}));
  NastavVychoziHodnotyDialogu();
}

}  // namespace

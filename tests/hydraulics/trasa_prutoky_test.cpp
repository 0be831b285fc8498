// Flows along the route and the water depths of points and manholes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "hydraulics/hydraulika.h"
#include "model/profily.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

C_Sach* Sachta(C_Trasa& t, double st, double kota, std::vector<double> pripojky = {}) {
  C_Sach* s = t.PridejSachtu(st, kota + 2.0, NEZADANA_KOTA, kota, kota, NEZADANA_KOTA, "S", 180.0, 0, false);
  for (double q : pripojky) s->PridejPripojku("P", kota + 1.0, 150.0, q, 90.0);
  return s;
}

S_Trasa* Bod(C_Trasa& t, double st) {
  return t.PridejTerenNiveletu(st, 250.0, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, false);
}

class Vykres : public ::testing::Test {
 protected:
  CVykres vykres;
};

}  // namespace

TEST(Prutoky, SachtaSPripojkamiAVlozkouNadNi) {
  C_Trasa t;
  C_Sach* s = Sachta(t, 10.0, 240.0, {5.0, 7.0});
  t.PridejVlozku(30.0, 150.0, 3.0, 0, "V");
  t.SectiPrutoky();
  EXPECT_DOUBLE_EQ(s->q_pritok, 3.0);
  EXPECT_DOUBLE_EQ(s->q_odtok, 15.0);
  t.pritok = 10.0;
  EXPECT_FLOAT_EQ(t.VratQ_dolniho_potrubi(10.0), 25.0f);
}

TEST(Prutoky, SouctyPodelTrasy) {
  C_Trasa t;
  t.PridejVlozku(2.0, 150.0, 1.5, 0, "b2");
  C_Sach* s1 = Sachta(t, 10.0, 240.0);
  t.PridejVlozku(15.0, 150.0, 2.0, 0, "b15");
  Bod(t, 20.0);
  t.PridejVlozku(25.0, 150.0, 3.0, 0, "b25");
  C_Sach* s2 = Sachta(t, 50.0, 240.25, {5.0, 7.0});
  t.PridejVlozku(75.0, 150.0, -1.0, 0, "b75");  // -1: no inflow
  t.PridejVlozku(80.0, 150.0, 0.0, 0, "b80");
  t.PridejMaterial(100.0, TVAR_KRUHOVY, 300.0, "PVC", 0.001f, 76.923f);
  C_Sach* s3 = Sachta(t, 100.0, 240.5, {4.0});
  t.SectiPrutoky();
  EXPECT_DOUBLE_EQ(s3->q_pritok, 0.0);
  EXPECT_DOUBLE_EQ(s3->q_odtok, 4.0);
  EXPECT_DOUBLE_EQ(s2->q_pritok, 4.0);
  EXPECT_DOUBLE_EQ(s2->q_odtok, 16.0);
  EXPECT_DOUBLE_EQ(s1->q_pritok, 21.0);
  EXPECT_DOUBLE_EQ(s1->q_odtok, 21.0);  // the inflow of the route is not part of these sums

  t.pritok = 10.0;
  struct Pripad {
    double st;
    float q;
  };
  const Pripad pripady[] = {
      {100.0, 14.0f},  // the tail: everything at or above it, then down to S2
      {60.0, 14.0f},   // b80 adds 0, b75 nothing; S2 ends the walk
      {50.0, 31.0f},   // S2 and above, then b25 and b15 down to S1
      {20.0, 31.0f},
      {10.0, 32.5f},   // below the lowest manhole the branch pieces still count
      {0.0, 32.5f},
  };
  for (const Pripad& p : pripady) EXPECT_FLOAT_EQ(t.VratQ_dolniho_potrubi(p.st), p.q) << p.st;

  // A material change also ends the walk below the stationing.
  t.PridejMaterial(40.0, TVAR_KRUHOVY, 400.0, "B", 0.001f, 76.923f);
  EXPECT_FLOAT_EQ(t.VratQ_dolniho_potrubi(45.0), 26.0f);
}

TEST_F(Vykres, HladinyPodleMetodyASpadu) {
  C_Trasa t;
  t.PridejMaterial(100.0, TVAR_KRUHOVY, 300.0, "PVC", 0.001f, 76.923f);
  Sachta(t, 0.0, 240.0);
  Bod(t, 20.0);
  Sachta(t, 50.0, 240.25, {10.0});  // 5 per mille
  S_Trasa* b70 = Bod(t, 70.0);
  Sachta(t, 100.0, 240.25, {8.0});  // flat
  t.InterpolujCelyList();
  t.SectiPrutoky();
  for (int metoda : {METODA_COLEBROOK, METODA_MANNING, METODA_PAVLOVSKY}) {
    vykres.metoda = metoda;
    ASSERT_EQ(t.SpoctiHladiny(), 0);
    for (DL_Trasa* u = t.hlava; u; u = u->next) {
      S_Trasa* p = u->data;
      if (p->typ != TYP_TEREN && !p->sachta) continue;
      const float spad = t.VratSpad(p->staniceni - 0.5) * 1000.0f;
      const float q = t.VratQ_dolniho_potrubi(p->staniceni);
      float v = 0, h = 0, qc = 0, vc = 0;
      int r = 0;
      if (metoda == METODA_COLEBROOK) {
        r = VratHloubku(300, spad, 1.0f, q, &v, &h, 'k');
        VratKapacitu(300, spad, 1.0f, &qc, &vc, 'k');
      } else if (metoda == METODA_MANNING) {
        r = VratHloubkuManning(300, spad, 76.923f, q, &v, &h, 'k');
        VratKapacituManning(300, spad, 76.923f, &qc, &vc, 'k');
      } else {
        r = VratHloubkuPavlovsky(300, spad, q, &v, &h, 'k');
        VratKapacituPavlovsky(300, spad, &qc, &vc, 'k');
      }
      if (r < 0 || !(spad > 0.0f)) h = 0.0f;
      EXPECT_EQ(p->hloubka_vody, h) << metoda << " " << p->staniceni;
      EXPECT_EQ(p->kapacita_ok, (q <= qc && spad >= 0.0f) ? 1 : 0) << metoda << " " << p->staniceni;
    }
    // Between the flat manholes there is flow but no depth, whatever the formula.
    EXPECT_GT(t.VratQ_dolniho_potrubi(70.0), 0.0f);
    EXPECT_EQ(b70->hloubka_vody, 0.0f) << metoda;
  }
}

TEST_F(Vykres, ZapornySpadABezManninga) {
  C_Trasa t;
  t.PridejMaterial(100.0, TVAR_KRUHOVY, 300.0, "PVC", 0.001f, 0.0f);  // no Manning value
  Sachta(t, 0.0, 240.0);
  S_Trasa* b = Bod(t, 50.0);
  Sachta(t, 100.0, 239.5, {10.0});  // rises upstream: negative slope
  t.InterpolujCelyList();
  t.SectiPrutoky();
  for (int metoda : {METODA_COLEBROOK, METODA_MANNING, METODA_PAVLOVSKY}) {
    vykres.metoda = metoda;
    b->kapacita_ok = 1;
    t.SpoctiHladiny();
    EXPECT_EQ(b->hloubka_vody, 0.0f) << metoda;
    EXPECT_EQ(b->kapacita_ok, 0) << metoda;
  }
  // A positive slope under Manning without a coefficient: no capacity, no depth.
  C_Trasa t2;
  t2.PridejMaterial(100.0, TVAR_KRUHOVY, 300.0, "PVC", 0.001f, -1.0f);
  Sachta(t2, 0.0, 240.0);
  S_Trasa* b2 = Bod(t2, 50.0);
  Sachta(t2, 100.0, 240.5, {10.0});
  t2.InterpolujCelyList();
  t2.SectiPrutoky();
  vykres.metoda = METODA_MANNING;
  t2.SpoctiHladiny();
  EXPECT_EQ(b2->hloubka_vody, 0.0f);
  EXPECT_EQ(b2->kapacita_ok, 0);
  EXPECT_FALSE(std::isnan(b2->hloubka_vody));
}

TEST_F(Vykres, BezMaterialuNezustavaNicZMinulehoVypoctu) {
  C_Trasa prazdna;
  EXPECT_EQ(prazdna.SpoctiHladiny(), 1);
  C_Trasa t;
  Sachta(t, 0.0, 240.0);
  S_Trasa* b = Bod(t, 50.0);
  Sachta(t, 100.0, 240.5, {10.0});
  t.InterpolujCelyList();
  b->kapacita_ok = 1;
  b->hloubka_vody = 3.0f;
  EXPECT_EQ(t.SpoctiHladiny(), 0);
  EXPECT_EQ(b->hloubka_vody, 0.0f);
  // nor a finding that would colour the water line as an earlier state had it
  EXPECT_EQ(b->kapacita_ok, 0);
}

TEST_F(Vykres, TvarovyAPolygonovyProfil) {
  C_PricnyProfil* prof = g_ProfilyPotrubi.NajdiProfil("box", true);
  prof->SmazBody();
  prof->PridejBod(0, 0);
  prof->PridejBod(1, 0);
  prof->PridejBod(1, 1);
  prof->PridejBod(0, 1);
  C_Trasa t;
  t.PridejMaterial(40.0, TVAR_VEJCITY, 1500.0, "egg", 0.001f, 70.0f);
  S_Trasa* m = t.PridejMaterial(100.0, TVAR_POLYGON, 1000.0, "box", 0.001f, 70.0f);
  m->material->nazev_profilu = "box";
  m->profil_potrubi = prof;
  Sachta(t, 0.0, 240.0);
  S_Trasa* b20 = Bod(t, 20.0);
  S_Trasa* b70 = Bod(t, 70.0);
  Sachta(t, 100.0, 240.3, {150.0});
  t.InterpolujCelyList();
  t.SectiPrutoky();
  vykres.metoda = METODA_COLEBROOK;
  t.SpoctiHladiny();
  // Egg DN 1500 is the width 999 of the family.
  float v = 0, h = 0;
  const float spad = t.VratSpad(19.5) * 1000.0f;
  ASSERT_EQ(VratHloubku(999, spad, 1.0f, 150.0f, &v, &h, 'v'), 1);
  EXPECT_EQ(b20->hloubka_vody, h);
  EXPECT_EQ(b20->kapacita_ok, 1);
  // The box: a depth in metres from the polygon, below its height.
  EXPECT_GT(b70->hloubka_vody, 0.05f);
  EXPECT_LT(b70->hloubka_vody, 1.0f);
  EXPECT_EQ(b70->kapacita_ok, 1);
  vykres.metoda = METODA_MANNING;
  t.SpoctiHladiny();
  const float h_manning = b70->hloubka_vody;
  EXPECT_GT(h_manning, 0.05f);
  EXPECT_EQ(t.pocet_bodu_polygonu, 4);  // left as the last lookup of the pass leaves it
  g_ProfilyPotrubi.SmazVse();
}

// The one-pass form must give exactly what the record-by-record lookups give.
TEST_F(Vykres, JedenPruchodDavaTotezCoPoZaznamech) {
  C_PricnyProfil* prof = g_ProfilyPotrubi.NajdiProfil("kapka", true);
  prof->SmazBody();
  const double body[][2] = {{0, 0.1}, {0.3, 0}, {0.6, 0.1}, {0.7, 0.5}, {0.3, 0.8}, {-0.1, 0.5}};
  for (const auto& b : body) prof->PridejBod(b[0], b[1]);
  std::mt19937 gen(12345);
  for (int kolo = 0; kolo < 12; ++kolo) {
    C_Trasa t;
    std::uniform_real_distribution<double> u01(0.0, 1.0);
    double st = 0.0, kota = 240.0;
    const int n = 150 + kolo * 20;
    for (int j = 0; j < n; ++j) {
      const double r = u01(gen);
      if (r < 0.15) {
        std::vector<double> pr;
        const int np = static_cast<int>(u01(gen) * 3);
        for (int k = 0; k < np; ++k) pr.push_back(std::floor(u01(gen) * 40.0) - 2.0);
        kota += (u01(gen) - 0.25) * 0.4;  // sometimes falling upstream
        // Half the manholes drop: the pipe above arrives higher than the one below leaves.
        const double spadiste = u01(gen) < 0.5 ? std::floor(u01(gen) * 5.0) * 0.1 : 0.0;
        C_Sach* s = t.PridejSachtu(st, kota + spadiste + 2.0, NEZADANA_KOTA, kota + spadiste, kota,
                                   NEZADANA_KOTA, "S", 180.0, 0, false);
        for (double q : pr) s->PridejPripojku("P", kota + 1.0, 150.0, q, 90.0);
        kota += spadiste;
      } else if (r < 0.22) {
        const unsigned char tvar = static_cast<unsigned char>(1 + static_cast<int>(u01(gen) * 4));
        S_Trasa* m = t.PridejMaterial(st, tvar, 300.0 + 100.0 * static_cast<int>(u01(gen) * 8), "m",
                                      0.0005f + 0.001f * static_cast<float>(u01(gen)),
                                      u01(gen) < 0.2 ? 0.0f : 70.0f + 10.0f * static_cast<float>(u01(gen)));
        if (tvar == TVAR_POLYGON && u01(gen) < 0.8) {
          m->material->nazev_profilu = "kapka";
          m->profil_potrubi = prof;
        }
      } else if (r < 0.3) {
        t.PridejVlozku(st, 150.0, std::floor(u01(gen) * 12.0) - 2.0, 0, "v");
      } else if (r < 0.33) {
        t.PridejTerenNiveletu(st, 250.0, NEZADANA_KOTA, kota - 0.1, kota - 0.1, NEZADANA_KOTA, false);
      } else {
        Bod(t, st);
      }
      if (u01(gen) < 0.85) st += std::floor(u01(gen) * 500.0) / 100.0;  // some equal stationings
    }
    t.InterpolujCelyList();
    t.SectiPrutoky();
    t.pritok = std::floor(u01(gen) * 20.0);
    for (int metoda : {METODA_COLEBROOK, METODA_MANNING, METODA_PAVLOVSKY}) {
      vykres.metoda = metoda;
      // Records the pass leaves alone keep their flag; mark them to see that they do.
      for (DL_Trasa* u = t.hlava; u; u = u->next) u->data->kapacita_ok = 7;
      ASSERT_EQ(t.SpoctiHladinyPoZaznamech(), 0);
      std::vector<float> h;
      std::vector<char> ok;
      for (DL_Trasa* u = t.hlava; u; u = u->next) {
        h.push_back(u->data->hloubka_vody);
        ok.push_back(u->data->kapacita_ok);
        u->data->kapacita_ok = 7;
        u->data->hloubka_vody = -5.0f;
      }
      const std::vector<S_BodPolygonu> polygon = t.polygon_profilu;
      t.polygon_profilu.clear();
      t.pocet_bodu_polygonu = 0;
      ASSERT_EQ(t.SpoctiHladiny(), 0);
      size_t j = 0, s_vodou = 0;
      for (DL_Trasa* u = t.hlava; u; u = u->next, ++j) {
        ASSERT_EQ(std::memcmp(&u->data->hloubka_vody, &h[j], sizeof(float)), 0)
            << kolo << " " << metoda << " " << u->data->staniceni;
        ASSERT_EQ(u->data->kapacita_ok, ok[j]) << kolo << " " << metoda << " " << u->data->staniceni;
        if (h[j] > 0.0f) ++s_vodou;
      }
      EXPECT_GT(s_vodou, 5u);
      ASSERT_EQ(t.polygon_profilu.size(), polygon.size());
      for (size_t k = 0; k < polygon.size(); ++k) EXPECT_EQ(t.polygon_profilu[k].y, polygon[k].y);
    }
  }
  g_ProfilyPotrubi.SmazVse();
}

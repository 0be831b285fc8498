// Walking the route and finding records.

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>

#include "model/trasa.h"
#include "trasa_pomoc.h"

namespace {

using namespace test_trasa;

TEST(TrasaHledani, SteppingOverPairsSkipsTheirOwnEnd) {
  C_Trasa t;
  S_Trasa* a = ZaradDvojici(t, 10.0, 20.0, TYP_CHRANICKA);
  S_Trasa* a_konec = t.konec->data;
  Zarad(t, 25.0, TYP_TEREN);
  S_Trasa* b = ZaradDvojici(t, 30.0, 40.0, TYP_CHRANICKA);
  S_Trasa* b_konec = t.konec->data;

  // VratDalsi passes over one record of the type, here a's own end at 20.0, and takes the
  // following one; VratDalsiTyp takes the very next, a_konec.
  EXPECT_EQ(t.VratDalsi(a), b);
  EXPECT_EQ(t.VratPredchozi(b), a);
  EXPECT_EQ(t.VratDalsiTyp(a), a_konec);
  EXPECT_EQ(t.VratPredchoziTyp(b), a_konec);
  // From an end the next start is passed over and the end after it returned.
  EXPECT_EQ(t.VratDalsi(a_konec), b_konec);
  EXPECT_EQ(t.VratDalsi(b), nullptr);
  EXPECT_EQ(t.VratPredchozi(a), nullptr);
  EXPECT_EQ(t.VratPrvni(b_konec), a);
  EXPECT_EQ(t.VratPosledni(a), b_konec);
  EXPECT_EQ(t.VratDalsi(nullptr), nullptr);
  EXPECT_EQ(t.VratPredchozi(nullptr), nullptr);
}

TEST(TrasaHledani, OverlappingPairsStepToTheInnerEnd) {
  C_Trasa t;
  S_Trasa* a = ZaradDvojici(t, 10.0, 40.0, TYP_SOUBEH);
  ZaradDvojici(t, 20.0, 30.0, TYP_SOUBEH);
  // The passing over goes by position, not by partner. The records stand at 10, 20, 30, 40: from
  // 10 the inner start at 20 is skipped and the inner end at 30 comes back, although a's own end
  // is at 40.
  EXPECT_EQ(t.VratDalsi(a)->staniceni, 30.0);
}

TEST(TrasaHledani, SteppingThroughManholes) {
  C_Trasa t;
  S_Trasa* s1 = Zarad(t, 10.0, TYP_SACHTA);
  Zarad(t, 15.0, TYP_TEREN);
  S_Trasa* s2 = Zarad(t, 20.0, TYP_SACHTA);
  S_Trasa* bod = Zarad(t, 25.0, TYP_TEREN);
  S_Trasa* s3 = Zarad(t, 30.0, TYP_SACHTA);
  EXPECT_EQ(t.VratDalsi(s1), s2);
  EXPECT_EQ(t.VratDalsi(s3), nullptr);
  EXPECT_EQ(t.VratPosledni(s1), s3);
  EXPECT_EQ(t.VratPredchoziTyp(s3), s2);
  EXPECT_EQ(t.VratPredchoziTyp(s1), nullptr);
  EXPECT_EQ(t.VratPredchoziTyp(bod)->staniceni, 15.0);
  EXPECT_EQ(t.VratPosledniPrvek(), s3);
  EXPECT_EQ(t.VratPosledniPrvekTypu(TYP_TEREN), bod);
  EXPECT_EQ(t.VratPosledniPrvekTypu(TYP_MATERIAL), nullptr);
  S_Trasa cizi;
  cizi.typ = TYP_SACHTA;
  EXPECT_EQ(t.VratDalsi(&cizi), nullptr);
  EXPECT_EQ(t.VratDalsiTyp(&cizi), nullptr);
  EXPECT_EQ(t.VratPredchoziTyp(&cizi), nullptr);
}

TEST(TrasaHledani, FoundRecordsAreCappedAt32) {
  C_Trasa t;
  for (int i = 0; i < 40; ++i) Zarad(t, 5.0, TYP_TEREN);
  Zarad(t, 5.02, TYP_TEREN);
  EXPECT_EQ(t.NajdiVListuPodleStaniceni(5.0), 32);
  EXPECT_EQ(t.pocet_nalezenych, 32);
  EXPECT_EQ(t.nalezene[0], t.hlava->data);
  // IDs count from 0 and equal stationings keep the order of insertion, so slot 31 holds the
  // record with ID 31; the later ones are left out.
  EXPECT_EQ(t.nalezene[31]->id, 31);
  // 5.015 is 0.015 from the first forty and 0.005 from the record at 5.02, so with a tolerance of
  // 0.01 one is found. The count starts anew with this search.
  EXPECT_EQ(t.NajdiVListuPodleStaniceni(5.015), 1);
  EXPECT_EQ(t.NajdiVListuPodleStaniceni(7.0), 0);
}

TEST(TrasaHledani, StationingTolerances) {
  C_Trasa t;
  S_Trasa* bod = Zarad(t, 100.0, TYP_TEREN);
  S_Trasa* sachta = Zarad(t, 200.0, TYP_SACHTA);
  sachta->sachta->PridejPripojku("a", 0, 0, 1.5, 0);
  sachta->sachta->PridejPripojku("b", 0, 0, 2.0, 0);
  Zarad(t, 300.0, TYP_MATERIAL);
  struct Pripad {
    double s;
    bool stejne;       // within 0.01
    bool vysledek;     // within 0.001
  };
  const Pripad pripady[] = {
      {100.0, true, true}, {100.0009, true, true}, {99.9991, true, true},
      {100.002, true, false}, {100.009, true, false}, {100.011, false, false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.s);
    EXPECT_EQ(t.JeStaniceni(p.s), p.stejne);
    // At 100.0 stands a point and no material, and JeTamMaterial still answers true: a record of
    // another kind satisfies it.
    EXPECT_EQ(t.JeTamMaterial(p.s), p.stejne);
    EXPECT_EQ(t.StejneStaniceni(p.s, TYP_TEREN), p.stejne ? bod : nullptr);
    EXPECT_EQ(t.VratDataPodleStaniceni(p.s), p.vysledek ? bod : nullptr);
    // Adding 100.0 carries the same offset over to the manhole at 200.0. Its inflow is the sum
    // over its connections, 1.5 + 2.0 = 3.5, and 0.0 when no manhole is within 0.001.
    EXPECT_EQ(t.VratSoucetPritoku(p.s + 100.0), p.vysledek ? 3.5 : 0.0);
  }
  EXPECT_EQ(t.StejneStaniceni(100.0, TYP_SACHTA), nullptr);
  // Only points and manholes carry results.
  EXPECT_EQ(t.VratDataPodleStaniceni(300.0), nullptr);
  bod->teren = 250.0;
  EXPECT_EQ(t.NajdiVListuPodleStaniceniTerenu(100.005, 250.005), bod);
  EXPECT_EQ(t.NajdiVListuTrasy(100.005, 250.02), nullptr);
}

TEST(TrasaHledani, MaterialInForce) {
  C_Trasa t;
  EXPECT_EQ(t.VratMaterial(0.0, false), nullptr);
  S_Trasa* m50 = ZaradMaterial(t, 50.0, 300.0);
  S_Trasa* m100 = ZaradMaterial(t, 100.0, 400.0);
  // A material holds up to its own stationing, from the previous one or from the start. So m50
  // covers 0 to 50, m100 covers 50.02 and 75, and beyond the last there is none, which VratDN
  // turns into 0.0.
  EXPECT_EQ(t.VratMaterial(49.995, false), m50->material.get());
  EXPECT_EQ(t.VratMaterial(50.0, false), m50->material.get());
  EXPECT_EQ(t.VratMaterial(0.0, false), m50->material.get());
  EXPECT_EQ(t.VratMaterial(50.02, false), m100->material.get());
  EXPECT_EQ(t.VratMaterial(75.0, false), m100->material.get());
  EXPECT_EQ(t.VratMaterial(100.02, false), nullptr);
  EXPECT_EQ(t.VratDN(75.0), 400.0);
  EXPECT_EQ(t.VratDN(120.0), 0.0);
}

TEST(TrasaHledani, MaterialCopiesItsPipeProfile) {
  C_Trasa t;
  S_Trasa* m50 = ZaradMaterial(t, 50.0, 300.0);
  S_Trasa* m100 = ZaradMaterial(t, 100.0, 400.0);
  C_PricnyProfil profil;  // four vertices
  profil.PridejBod(4.0, 4.0);
  m50->material->tvar = TVAR_POLYGON;
  // The copy needs both a profile name and the link set on the next line; the cases below leave
  // out one or the other and get no polygon.
  m50->material->nazev_profilu = "P1";
  m50->profil_potrubi = &profil;

  // Without the copy flag nothing is copied.
  t.VratMaterial(10.0, false);
  EXPECT_EQ(t.pocet_bodu_polygonu, 0);

  t.VratMaterial(10.0, true);
  // The default outline has four vertices, so index 3 is its last one, (3, 2.5), and index 4 the
  // one added above. Profile vertices are flat, so z is filled with 0.0.
  ASSERT_EQ(t.pocet_bodu_polygonu, 5);
  ASSERT_EQ(t.polygon_profilu.size(), 5u);
  EXPECT_EQ(t.polygon_profilu[3].x, 3.0);
  EXPECT_EQ(t.polygon_profilu[3].y, 2.5);
  EXPECT_EQ(t.polygon_profilu[4].z, 0.0);

  // The material above has no linked profile: no polygon of the one below is left over.
  t.VratMaterial(75.0, true);
  EXPECT_EQ(t.pocet_bodu_polygonu, 0);
  EXPECT_TRUE(t.polygon_profilu.empty());

  // A linked profile without a name is not copied either.
  m100->profil_potrubi = &profil;
  t.VratMaterial(75.0, true);
  EXPECT_EQ(t.pocet_bodu_polygonu, 0);
}

TEST(TrasaHledani, SearchBackwardsTruncatesToCentimetres) {
  C_Trasa t;
  S_Trasa* m1 = ZaradMaterial(t, 12.33, 300.0);
  S_Trasa* m2 = ZaradMaterial(t, 12.341, 300.0);
  // Both 12.349 and 12.341 are cut to 12.34 and so count as equal; without the cut the record
  // would lie below the wanted stationing.
  EXPECT_EQ(t.NajdiVListuZpetne(TYP_MATERIAL, 12.349), m2);
  EXPECT_EQ(t.aktualni->data, m2);
  EXPECT_EQ(t.NajdiVListuZpetne(TYP_MATERIAL, 12.0), m1);
  // The hit before this has left m2 behind, so aktualni is put back to the tail; the next check
  // can then show that a miss leaves it in place.
  t.aktualni = t.konec;
  EXPECT_EQ(t.NajdiVListuZpetne(TYP_MATERIAL, 13.0), nullptr);
  EXPECT_EQ(t.aktualni->data, m2);
  EXPECT_EQ(t.NajdiVListuZpetne(TYP_SACHTA, 0.0), nullptr);
}

TEST(TrasaHledani, NthRecordOfAType) {
  C_Trasa t;
  Zarad(t, 1.0, TYP_TEREN);
  S_Trasa* s0 = Zarad(t, 2.0, TYP_SACHTA);
  Zarad(t, 3.0, TYP_TEREN);
  S_Trasa* s1 = Zarad(t, 4.0, TYP_SACHTA);
  S_Trasa* b1 = t.hlava->next->next->data;
  Zarad(t, 5.0, TYP_VKOTA);
  EXPECT_EQ(t.NajdiVListu(TYP_SACHTA, 0), s0);
  EXPECT_EQ(t.NajdiVListu(TYP_SACHTA, 1), s1);
  EXPECT_EQ(t.aktualni->data, s1);
  EXPECT_EQ(t.NajdiVListu(TYP_TEREN, 1), b1);
  EXPECT_EQ(t.NajdiVListu(TYP_SACHTA, 2), nullptr);
  // NajdiVListu answers null for this type although such a record is listed; JeTypVListu is the
  // one that sees it.
  EXPECT_EQ(t.NajdiVListu(TYP_VKOTA, 0), nullptr);
  EXPECT_EQ(t.JeTypVListu(TYP_VKOTA), 1);
  EXPECT_EQ(t.JeTypVListu(TYP_POPIS), 0);
}

TEST(TrasaHledani, LevelNeighbours) {
  C_Trasa t;
  EXPECT_EQ(t.VratDolniPrvek(0, nullptr), nullptr);
  EXPECT_EQ(t.VratHorniPrvek(0), nullptr);
  S_Trasa* a = Zarad(t, 0.0, TYP_TEREN);
  S_Trasa* b = Zarad(t, 10.0, TYP_SACHTA);
  S_Trasa* c = Zarad(t, 20.0, TYP_TEREN);
  S_Trasa* d = Zarad(t, 30.0, TYP_TEREN);
  S_Trasa* e = Zarad(t, 40.0, TYP_TEREN);
  b->teren_zadan = '*';
  d->upr_teren_zadan = '*';
  c->kota_horni = 100.0;
  c->kota_dolni = 100.02;  // a drop

  t.aktualni = t.konec;  // e
  // Kind 0 looks for a given teren_zadan, kind 1 for upr_teren_zadan, and kind 2, used further
  // down, for a drop between kota_horni and kota_dolni. From e downwards that gives b for kind 0
  // and d for kind 1.
  EXPECT_EQ(t.VratDolniPrvek(0, nullptr), b);
  EXPECT_EQ(t.VratDolniPrvek(1, nullptr), d);
  EXPECT_EQ(t.VratDolniPrvek(3, nullptr), a);  // nothing given: the head
  EXPECT_EQ(t.VratDolniPrvek(7, nullptr), a);
  // From a given node the first manhole below it.
  EXPECT_EQ(t.VratDolniPrvek(0, t.konec), b);
  // The given node itself is not tried: from b there is no manhole further down, so the head is
  // returned.
  EXPECT_EQ(t.VratDolniPrvek(0, t.hlava->next), a);

  t.aktualni = t.hlava->next;  // b includes itself
  EXPECT_EQ(t.VratDolniPrvek(0, nullptr), b);
  EXPECT_EQ(t.VratHorniPrvek(0), b);
  EXPECT_EQ(t.VratHorniPrvek(1), d);
  EXPECT_EQ(t.VratHorniPrvek(2), c);
  EXPECT_EQ(t.VratHorniPrvek(3), e);  // nothing given: the tail

  // A point with a drop and an interpolated flag stops kind 2 at itself.
  t.aktualni = t.hlava->next->next;
  EXPECT_EQ(t.VratHorniPrvek(2), c);
  // The drop shrinks from 0.02 to 0.005, which is too small to count, so the search runs on to the
  // tail.
  c->kota_dolni = 100.005;
  EXPECT_EQ(t.VratHorniPrvek(2), e);
}

TEST(TrasaHledani, VerticalLines) {
  C_Trasa t;
  EXPECT_EQ(t.PrvniPlatnaSvislice(), nullptr);
  Zarad(t, 1.0, TYP_KULTURA);
  Zarad(t, 2.0, TYP_VYKOP);
  S_Trasa* m = ZaradMaterial(t, 3.0, 300.0);
  S_Trasa* bod = Zarad(t, 4.0, TYP_TEREN);
  Zarad(t, 5.0, TYP_SOUBEH);
  Zarad(t, 6.0, TYP_VKOTA);
  ASSERT_NE(t.PrvniPlatnaSvislice(), nullptr);
  // The records at 1.0 and 2.0 are of kinds that do not count, so the material at 3.0 is the
  // first; the search also leaves its node in prvni_svislice.
  EXPECT_EQ(t.PrvniPlatnaSvislice()->data, m);
  EXPECT_EQ(t.prvni_svislice->data, m);
  EXPECT_EQ(t.NajdiNejblizsiZpet(t.konec), t.konec->prev->data);  // the parallel run
  EXPECT_EQ(t.NajdiNejblizsiZpet(t.konec->prev->prev), bod);
  EXPECT_EQ(t.NajdiNejblizsiZpet(t.hlava->next), t.hlava->next->data);  // none below: itself
  EXPECT_EQ(t.NajdiNejblizsiZpet(nullptr), nullptr);
  // The parallel run does not count here.
  EXPECT_EQ(t.PosledniPlatneStaniceni(), 4.0);
}

TEST(TrasaHledani, IterationRestoresTheCurrentNode) {
  C_Trasa t;
  for (double s : {1.0, 2.0, 3.0, 4.0}) Zarad(t, s, s == 2.0 || s == 4.0 ? TYP_SACHTA : TYP_TEREN);
  DL_Trasa* pred = t.hlava->next->next;
  t.aktualni = pred;
  t.VracejStart();
  std::vector<double> navstiveno;
  // The loop has to run until null: the checks after it find aktualni back at 3.0 and
  // posledni_vraceny cleared once the walk has ended.
  while (S_Trasa* p = t.Vracej(TYP_SACHTA)) {
    navstiveno.push_back(p->staniceni);
    EXPECT_EQ(t.posledni_vraceny, p);
  }
  EXPECT_EQ(navstiveno, (std::vector<double>{2.0, 4.0}));
  EXPECT_EQ(t.aktualni, pred);
  EXPECT_EQ(t.posledni_vraceny, nullptr);
}

TEST(TrasaHledani, ManholeDataById) {
  C_Trasa t;
  Zarad(t, 1.0, TYP_TEREN);
  S_Trasa* s = Zarad(t, 2.0, TYP_SACHTA);
  s->kota_horni = 101.0;
  s->kota_dolni = 100.5;
  s->teren = 103.0;
  s->sachta->dolni_kota = 100.0;
  double h = 0, d = 0, te = 0, dk = 0;
  // ID 0 is the point, not a manhole. The call fails and h keeps the value the caller gave it.
  EXPECT_FALSE(t.VratDataSachtyPodleID(0, h, d, te, dk));
  EXPECT_EQ(h, 0.0);
  EXPECT_TRUE(t.VratDataSachtyPodleID(s->id, h, d, te, dk));
  EXPECT_EQ(h, 101.0);
  EXPECT_EQ(d, 100.5);
  EXPECT_EQ(te, 103.0);
  EXPECT_EQ(dk, 100.0);

  t.id_sachta_pred = 4;
  t.id_sachta_posunuta = 5;
  t.id_sachta_za = 6;
  int a = 0, b = 0, c = 0;
  t.VratID_PosunSachet(a, b, c);
  // Three distinct digits packed into one number check the order of the outputs at once: 4, 5, 6
  // gives 456.
  EXPECT_EQ(a * 100 + b * 10 + c, 456);
}

TEST(TrasaHledani, StationingsForTheComboIgnoreTheLocale) {
  // A Czech desktop sets a decimal comma; the texts keep the point.
  const char* stare = std::setlocale(LC_NUMERIC, nullptr);
  // The returned text may be overwritten by the next setlocale call, so it is copied before the
  // locale changes.
  std::string puvodni = stare ? stare : "C";
  if (!std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8")) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  C_Trasa t;
  Zarad(t, 12.345, TYP_SACHTA);
  Zarad(t, 15.0, TYP_TEREN);
  Zarad(t, 1234.5, TYP_SACHTA);
  std::vector<std::string> polozky{"stara"};
  EXPECT_EQ(t.NaplnKomboStanObjektu(TYP_SACHTA, polozky), 2);
  // The locale belongs to the whole process and would otherwise carry over into later tests.
  std::setlocale(LC_NUMERIC, puvodni.c_str());
  EXPECT_EQ(polozky, (std::vector<std::string>{"stara", "12.35", "1234.50"}));
}

TEST(TrasaHledani, SimulationForwarders) {
  C_Trasa t;
  EXPECT_EQ(t.SimulPridejData(100.0, 1, 2, 3, 4, 5, 6), 0);
  S_Simul* z = t.simulace.VratDataPodleStaniceni(100.0);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->full_flow, 1.0);
  EXPECT_EQ(z->max_level_in, 6.0);
  t.SimulReset();
  EXPECT_EQ(t.simulace.VratDataPodleStaniceni(100.0), nullptr);
}

TEST(TrasaHledani, DebugDump) {
  C_Trasa t;
  S_Trasa* b = Zarad(t, 1.0, TYP_TEREN);
  b->teren = 250.0;
  b->teren_zadan = '*';
  Zarad(t, 2.0, TYP_SACHTA)->sachta->popis = "S1";
  Zarad(t, 3.0, TYP_KULTURA);
  const char* out = std::getenv("PELTO_TEST_OUT");
  // The variable is joined without a separator, so a directory given there has to end with a
  // slash.
  std::string cesta = std::string(out ? out : "/tmp/") + "trasa_debug.txt";
  t.ZapisDebug(cesta.c_str());
  std::ifstream f(cesta);
  std::stringstream obsah;
  obsah << f.rdbuf();
  const std::string text = obsah.str();
  EXPECT_EQ(text.rfind("staniceni teren st. teren upr. kota odt. kota vtk. podsyp\n", 0), 0u);
  EXPECT_NE(text.find("    1.00   250.00*"), std::string::npos);
  EXPECT_NE(text.find("sachta S1"), std::string::npos);
  EXPECT_NE(text.find("kultura (null)"), std::string::npos);
  // A path that cannot be created writes nothing and does not fail.
  t.ZapisDebug("/nonexistent-dir/x.txt");
  t.ZapisDebug(nullptr);
}

}  // namespace

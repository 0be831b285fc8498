// The profile builder's layout rules, the sound forms of its faults and the lookups of the
// verticals.

#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>

#include "builder_prostredi.h"
#include "builder_trasy.h"
#include "drawing/profil.h"
#include "drawing/profil_vypis.h"
#include "platform/recording_target.h"

namespace {

std::vector<int> Vysky(CVykres* vy) {
  return {vy->uzemi.vyska, vy->uzemi.vyska_popisu, vy->kota_terenu.vyska_popisu,
          vy->staniceni_radek.vyska_popisu, vy->orientace_sachet.vyska_popisu, vy->nadpis.vyska};
}

TEST_F(BuilderTest, TextHeightsComeBackOnEveryWayOut) {
  Vykres()->meritko_textu = 2.0f;
  const std::vector<int> pred = Vysky(Vykres());
  kresli->UpdatePP(false);  // empty route: ends early
  kresli->UpdatePP(false);
  EXPECT_EQ(Vysky(Vykres()), pred);
  ASSERT_EQ(NactiTrasu(CestaFixture("teren.trasa")), "");
  kresli->UpdatePP(false);
  kresli->UpdatePP(false);
  EXPECT_EQ(Vysky(Vykres()), pred);
  // the rebuild itself used the scaled heights: stationing texts are twice the row's height
  auto radky = RadkyVypisu(*kresli);
  EXPECT_GT(PocetRadku(radky, "T 1 a10", plt::Format("h%d ", 2 * pred[3])), 0);
}

TEST_F(BuilderTest, EmptyRouteEmptiesTheDisplayList) {
  ASSERT_EQ(NactiTrasu(CestaFixture("sachty.trasa")), "");
  kresli->UpdatePP(false);
  ASSERT_FALSE(RadkyVypisu(*kresli).empty());
  trasa->SmazVse();
  kresli->UpdatePP(false);
  EXPECT_TRUE(RadkyVypisu(*kresli).empty());
}

// The display list points at route records: after any removal of records it is rebuilt or
// emptied before the next paint, and what held its nodes or records forgets them with it.
TEST_F(BuilderTest, DisplayListAfterRecordsAreRemoved) {
  ASSERT_EQ(NactiTrasu(CestaFixture("sachty.trasa")), "");
  kresli->UpdatePP(false);
  EXPECT_FALSE(kresli->JeListZastaraly());
  // the selection popup and a caller that kept a line of the old list
  kresli->vyber[0] = kresli->l_head;
  kresli->vyber[1] = kresli->l_tail;
  kresli->pocet_vyberu = 2;
  C_Line* drzena = nullptr;
  for (SL_Line* u = kresli->l_head; u && !drzena; u = u->next) {
    if (u->line->owner) drzena = u->line;
  }
  ASSERT_TRUE(drzena);
  ASSERT_TRUE(trasa->VyjmiZListu(trasa->konec->data));
  EXPECT_TRUE(kresli->JeListZastaraly());
  kresli->UpdatePP(false);
  EXPECT_FALSE(kresli->JeListZastaraly());
  EXPECT_EQ(kresli->pocet_vyberu, 0);
  for (SL_Line* v : kresli->vyber) EXPECT_EQ(v, nullptr);
  // the storage of a line stays for the next list, but it names no record once emptied
  kresli->UvolniVektory();
  EXPECT_EQ(drzena->owner, nullptr);
  // emptying is the other way to keep the contract
  kresli->UpdatePP(false);
  trasa->SmazVse();
  EXPECT_TRUE(kresli->JeListZastaraly());
  kresli->UvolniVektory();
  EXPECT_FALSE(kresli->JeListZastaraly());
}

TEST_F(BuilderTest, PaintOfAListOlderThanARemovalIsCaught) {
  ASSERT_EQ(NactiTrasu(CestaFixture("sachty.trasa")), "");
  kresli->UpdatePP(false);
  trasa->SmazVse();
  plt::RecordingTarget t;
#ifndef NDEBUG
  EXPECT_DEATH(kresli->KresliList(t, false), "display list");
#else
  // a release build paints nothing of it rather than follow freed records
  kresli->KresliList(t, false);
  EXPECT_TRUE(t.Of(plt::RecordingTarget::Kind::Line).empty());
  EXPECT_EQ(kresli->VratPrvniLine(), nullptr);
#endif
}

TEST_F(BuilderTest, FoldMarks) {
  ASSERT_EQ(NactiTrasu(CestaFixture("teren.trasa")), "");
  struct {
    int vzdalenost;
    int ocekavane;  // fold ticks (two per mark)
  } pripady[] = {{0, 0}, {-5, 0}, {2100, 2 * 2}, {1000, 2 * 4}};
  for (auto& p : pripady) {
    Vykres()->vzdalenost_znacek = p.vzdalenost;
    kresli->UpdatePP(false);
    auto radky = RadkyVypisu(*kresli);
    // the frame: 4 long lines split into pieces, plus the ticks of length 50
    int ticks = 0;
    for (auto& r : radky) {
      int x1, y1, x2, y2;
      if (std::sscanf(r.c_str(), "L 18 %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == x2 && y2 - y1 == 50) ++ticks;
    }
    EXPECT_EQ(ticks, p.ocekavane) << p.vzdalenost;
  }
  // frame from 0 - 1150 to 1600 + 2100: the first marks stand 2100 left of the right edge
  Vykres()->vzdalenost_znacek = 2100;
  kresli->UpdatePP(false);
  auto radky = RadkyVypisu(*kresli);
  EXPECT_EQ(PocetRadku(radky, "L 18 1600 -2595 1600 -2545"), 1);
  EXPECT_EQ(PocetRadku(radky, "L 18 1600 375 1600 425"), 1);
}

TEST_F(BuilderTest, StationingAxis) {
  struct {
    double od, po;
    std::vector<std::string> texty;
  } pripady[] = {
      {0, 250, {"\"0.0\"", "\"0.1\"", "\"0.2\"", "\"0.25000\""}},
      {60, 250, {"\"0.06\"", "\"0.2\"", "\"0.25000\""}},
  };
  for (auto& p : pripady) {
    trasa->SmazVse();
    trasa->PridejTerenNiveletu(p.od, 250, 250, 247, 247, 0.1, false);
    trasa->PridejTerenNiveletu(p.po, 251, 251, 248, 248, 0.1, false);
    kresli->UpdatePP(false);
    auto radky = RadkyVypisu(*kresli);
    std::vector<std::string> osa;
    for (auto& r : radky)
      if (r.rfind("T 1 a6 ", 0) == 0 && r.find(" h30 ") != std::string::npos) osa.push_back(r.substr(r.find('"')));
    EXPECT_EQ(osa, p.texty) << p.od;
  }
}

TEST_F(BuilderTest, BandLabelFitCountsCharacters) {
  // a strip 40 m long at 1:1000 is 400 units wide; with height 20 a label fits below 20 characters
  Vykres()->parcely.zapnuto = 1;
  trasa->PridejTerenNiveletu(0, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(100, 251, 251, 248, 248, 0.1, false);
  std::string dlouhy = "abcdefghijklmnopqrst";                // 20 characters: does not fit
  std::string cesky = "čáčěžůřšťňčáčěžůřšť";                  // 19 characters, 38 bytes: fits
  trasa->PridejParcelu(40, cesky.data());
  trasa->PridejKulturu(40, dlouhy.data());
  trasa->PridejParcelu(80, nullptr);
  kresli->UpdatePP(false);
  auto radky = RadkyVypisu(*kresli);
  EXPECT_EQ(PocetRadku(radky, "T 1 a14", "\"" + cesky + "\""), 1);
  EXPECT_EQ(PocetRadku(radky, "T 1 a14", "\"1\""), 1);
  EXPECT_EQ(PocetRadku(radky, "T 1 a0 ", "\"  1)   " + dlouhy + "\""), 1);
  // and the heading of the footnote list
  EXPECT_EQ(PocetRadku(radky, "T 1 a0 ", " h30 "), 1);
}

TEST_F(BuilderTest, NameCodes) {
  struct {
    const char* popis;
    const char* nazev;
    const char* smer;
    bool bez_odtoku, bez_smeru;
  } pripady[] = {
      {"S1", "S1", "", false, false},
      {"S1$Sx", "S1", "", true, false},
      {"S1$Vk ČOV", "S1", "k ČOV", false, false},
      {"S1$Kzpět", "S1", "zpět", false, true},
      {"A$K1$V2$S", "A", "2$S", true, false},
  };
  for (auto& p : pripady) {
    tvorba::S_KodyNazvu k = tvorba::RozeberNazevSachty(p.popis);
    EXPECT_EQ(k.nazev, p.nazev) << p.popis;
    EXPECT_EQ(k.smer, p.smer) << p.popis;
    EXPECT_EQ(k.bez_odtoku, p.bez_odtoku) << p.popis;
    EXPECT_EQ(k.bez_smeru, p.bez_smeru) << p.popis;
  }
  // the direction label keeps 64 characters, not bytes
  std::string dlouhy = "$V" + std::string(70 * 2, 'x');
  for (int i = 0; i < 70; ++i) dlouhy.replace(2 + 2 * i, 2, "č");
  EXPECT_EQ(tvorba::DelkaVZnacich(tvorba::RozeberNazevSachty(dlouhy).smer), 64);
}

TEST_F(BuilderTest, AbsurdLevelsSaturate) {
  trasa->PridejTerenNiveletu(0, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(50, 1e300, 1e300, 1e300, 1e300, 0.1, false);
  trasa->PridejTerenNiveletu(100, 251, 251, 248, 248, 0.1, false);
  kresli->UpdatePP(false);
  auto radky = RadkyVypisu(*kresli);
  EXPECT_GT(PocetRadku(radky, "L ", " -1000000000 "), 0) << ::testing::PrintToString(radky);
  // lines far outside the sheet are marked with red circles
  EXPECT_GT(PocetRadku(radky, "E 1 ", "c0000ff"), 0);
}

TEST_F(BuilderTest, BadScaleNeverDivides) {
  ASSERT_EQ(NactiTrasu(CestaFixture("teren.trasa")), "");
  kresli->UpdatePP(false);
  auto dobre = RadkyVypisu(*kresli);
  Vykres()->meritko.meritko_delka = 0;
  Vykres()->meritko.meritko_vyska = -5;
  kresli->UpdatePP(false);
  auto spatne = RadkyVypisu(*kresli);
  // the sheet is laid out at the default scales; only the scale line tells what the settings hold
  ASSERT_EQ(spatne.size(), dobre.size());
  int jine = 0;
  for (size_t i = 0; i < dobre.size(); ++i) jine += dobre[i] != spatne[i];
  EXPECT_EQ(jine, 1);
  EXPECT_EQ(PocetRadku(spatne, "T 1 a8 ", "1:0 / 1:-5"), 1);
}

// A damaged VYKRES.INI (or project) may give any int for a length or a scale of the sheet: the
// sheet is still laid out, without one overflow, and a rebuild leaves the settings as they were.
TEST_F(BuilderTest, AbsurdSettingsNeverOverflow) {
  ASSERT_EQ(NactiTrasu(CestaFixture("sachty.trasa")), "");
  const char* data = std::getenv("PELTO_DATA_DIR");
  const std::string puvodni = data ? data : "";
  const char* fixtures = std::getenv("PELTO_FIXTURES");
  for (const char* slozka : {"vykres_nejmensi", "vykres_nejvetsi"}) {
    SCOPED_TRACE(slozka);
    setenv("PELTO_DATA_DIR", (std::string(fixtures ? fixtures : "tests/fixtures/") + "platform/" + slozka).c_str(), 1);
    Vykres()->SetDefault();
    setenv("PELTO_DATA_DIR", puvodni.c_str(), 1);
    // the record keeps the lengths within 100 m of paper
    ASSERT_TRUE(Vykres()->ramecek_left == -1000000 || Vykres()->ramecek_left == 1000000) << "the fixture was not read";
    const S_ZalohaVykresu pred = *Vykres();
    kresli->UpdatePP(false);
    kresli->UpdatePP(false);
    EXPECT_FALSE(RadkyVypisu(*kresli).empty());
    EXPECT_TRUE(static_cast<const S_ZalohaVykresu&>(*Vykres()) == pred);
  }
}

TEST_F(BuilderTest, AutomaticDatumRaisedInOneStep) {
  // a pipe level far above the terrain would once have taken a raise per metre
  trasa->PridejTerenNiveletu(0, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(50, 1e9, 1e9, 1e9, 1e9, 0.1, false);
  trasa->PridejTerenNiveletu(100, 1e9, 1e9, 1e9, 1e9, 0.1, false);
  kresli->UpdateSR();
  S_Trasa* b50 = trasa->hlava->next->data;
  EXPECT_TRUE(b50->uziv_sr);
  // the least whole raise that lifts the pipe below the level rows
  const double v = Vykres()->meritko_vyska_f;
  const int g = Vykres()->VratNejvyssiPopis();
  const double D = b50->srovnavaci_rovina, zaklad = b50->kota_dolni - 1.0;
  EXPECT_GE((D - zaklad) * 10000.0 / v, -g);
  EXPECT_LT((D - 1.0 - zaklad) * 10000.0 / v, -g);
  // levels beyond the reach of whole metres end too
  trasa->hlava->next->data->kota_dolni = 1e20;
  trasa->hlava->next->data->uziv_sr = 0;
  kresli->UpdateSR();
  EXPECT_GT(trasa->hlava->next->data->srovnavaci_rovina, 1e19);
}

TEST_F(BuilderTest, AutomaticDatumAsRaisedMetreByMetre) {
  // the one-step raise and its local propagation end as the plain loop with full propagation
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> skok(-4.0, 9.0);
  double z = 250;
  for (int i = 0; i < 40; ++i) {
    z += skok(gen);
    trasa->PridejTerenNiveletu(i * 20.0, z, z + 0.3, z - 2.5, z - 2.5, 0.1, false);
    if (i % 7 == 3) trasa->PridejKulturu(i * 20.0 + 5, nullptr);
  }
  kresli->UpdateSR();
  std::vector<double> rychle;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) rychle.push_back(u->data->srovnavaci_rovina);

  // the same by the plain rule
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) u->data->uziv_sr = 0;
  CVykres* vy = Vykres();
  S_Trasa* hl = trasa->hlava->data;
  hl->srovnavaci_rovina = std::trunc(hl->teren - 13.0);
  hl->uziv_sr = 1;
  trasa->NastavSrovnRoviny();
  const double v = vy->meritko_vyska_f;
  const int top = vy->VratHorniOkraj(), g = vy->VratNejvyssiPopis();
  for (DL_Trasa* u = trasa->hlava->next; u; u = u->next) {
    S_Trasa* p = u->data;
    if (p->typ != 0) continue;
    S_Trasa* n = trasa->NajdiNejblizsiZpet(u->prev);
    double D = n->srovnavaci_rovina;
    if ((D - std::max(p->teren, p->upr_teren)) * 10000.0 / v < -top) {
      n->uziv_sr = 1;
      const double zaklad = n->kota_dolni - 1.0;
      while ((D - zaklad) * 10000.0 / v < -g) D += 1.0;
      trasa->NastavSrovnRovinu(n, D, 0);
    }
  }
  std::vector<double> pomalu;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) pomalu.push_back(u->data->srovnavaci_rovina);
  EXPECT_EQ(rychle, pomalu);
}

TEST_F(BuilderTest, DatumBelowMinusHundredIsReset) {
  trasa->PridejTerenNiveletu(0, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(50, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(100, 250, 250, 247, 247, 0.1, false);
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) u->data->srovnavaci_rovina = -150.0;
  double st = -1;
  EXPECT_EQ(kresli->VratSrovnavaciRovinu(trasa->hlava, 70.0, st), 0.0);
  EXPECT_EQ(st, 50.0);
  EXPECT_EQ(trasa->hlava->data->srovnavaci_rovina, 0.0);
  EXPECT_EQ(trasa->hlava->next->data->srovnavaci_rovina, 0.0);
  EXPECT_EQ(trasa->konec->data->srovnavaci_rovina, -150.0);
  // past the end: the last candidate without the test
  EXPECT_EQ(kresli->VratSrovnavaciRovinu(trasa->hlava, 500.0, st), -150.0);
  EXPECT_EQ(st, 100.0);
}

TEST_F(BuilderTest, LookupsOfTheVerticalsMatchTheScan) {
  std::mt19937 gen(3);
  std::uniform_int_distribution<int> typ(0, 5), krok(0, 3);
  double st = 0;
  for (int i = 0; i < 300; ++i) {
    st += krok(gen) * 0.004;  // many records within 0.01 of each other
    switch (typ(gen)) {
      case 0: case 1: case 2: trasa->PridejTerenNiveletu(st, 250, 250, 247, 247, 0.1, false); break;
      case 3: trasa->PridejKulturu(st, nullptr); break;
      case 4: trasa->PridejVlozku(st, 150, -1, 0, nullptr); break;
      default: trasa->PridejInvestici(st, 0, 300, 246, nullptr, 0); break;
    }
  }
  std::vector<S_Trasa*> zaznamy;
  int i = 0;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next, ++i) {
    zaznamy.push_back(u->data);
    u->data->vykresleno = (i % 3) == 0;
  }
  // the scan (no rebuild under way) against the index of a rebuild
  std::vector<int> scan_p;
  std::vector<S_Trasa*> scan_t;
  for (S_Trasa* r : zaznamy) {
    scan_p.push_back(kresli->JePodobneStaniceni(r));
    scan_t.push_back(kresli->VratStejneStaniceniProTyp(r, 0));
    scan_t.push_back(kresli->VratStejneStaniceniProTyp(r, 3));
  }
  CKresli::S_StavProfilu& s = kresli->StavProfilu();
  s.index_staniceni.Postav(trasa->hlava);
  s.bezi = true;
  std::vector<int> index_p;
  std::vector<S_Trasa*> index_t;
  for (S_Trasa* r : zaznamy) {
    index_p.push_back(kresli->JePodobneStaniceni(r));
    index_t.push_back(kresli->VratStejneStaniceniProTyp(r, 0));
    index_t.push_back(kresli->VratStejneStaniceniProTyp(r, 3));
  }
  s.bezi = false;
  s.index_staniceni.Vycisti();
  EXPECT_EQ(index_p, scan_p);
  EXPECT_EQ(index_t, scan_t);
}

TEST_F(BuilderTest, ManholeLineOwnerAsTheScan) {
  trasa->PridejSachtu(0, 250, 250, 247, 247, 0.1, "S1", 180, 0, false);
  trasa->PridejSachtu(50, 250, 250, 247, 247, 0.1, "S2", 180, 0, false);
  trasa->PridejTerenNiveletu(70, 250, 250, 247, 247, 0.1, false);
  S_Trasa* s1 = trasa->hlava->data;
  S_Trasa* s2 = trasa->hlava->next->data;
  S_Trasa* bod = trasa->konec->data;
  std::mt19937 gen(5);
  std::uniform_int_distribution<int> x(0, 30), kdo(0, 3), typ(11, 13);
  CKresli::S_StavProfilu& s = kresli->StavProfilu();
  for (int i = 0; i < 400; ++i) {
    S_Trasa* o = kdo(gen) == 0 ? nullptr : kdo(gen) == 1 ? bod : kdo(gen) == 2 ? s1 : s2;
    kresli->PridejLine(x(gen), 0, x(gen), 10, o, typ(gen));
    // ask with the index (lines appended since the last question are taken in) and by the scan
    const int q = x(gen);
    s.bezi = true;
    S_Trasa* z_indexu = kresli->Vrat_S_Trasa_DolniSachty(q);
    s.bezi = false;
    EXPECT_EQ(z_indexu, kresli->Vrat_S_Trasa_DolniSachty(q)) << i;
  }
  s.index_sachet.Vycisti();
}

TEST_F(BuilderTest, GradeAndDnMatchTheRoute) {
  std::mt19937 gen(11);
  std::uniform_int_distribution<int> typ(0, 6), krok(0, 4);
  std::uniform_real_distribution<double> z(-0.5, 0.5);
  double st = 0;
  for (int i = 0; i < 200; ++i) {
    st += krok(gen) * 0.5;
    switch (typ(gen)) {
      case 0: trasa->PridejTerenNiveletu(st, 250, 250, 247 + z(gen), 247 + z(gen), 0.1, false); break;
      case 1: trasa->PridejTerenNiveletu(st, 250, 250, -1000, -1000, -1000, false); break;
      case 2: trasa->PridejMaterial(st, 1, 200 + 100 * krok(gen), "M", 0.0015f, 80.0f); break;
      case 3: trasa->PridejKulturu(st, nullptr); break;
      case 4: trasa->PridejSachtu(st, 250, 250, 247 + z(gen), 247 + z(gen), 0.1, "S", 180, 0, false); break;
      default: trasa->PridejInvestici(st, 0, 300, 246, nullptr, 0); break;
    }
  }
  tvorba::C_DotazyTrasy d;
  d.Postav(trasa.get());
  for (double s = -1.0; s < st + 2.0; s += 0.25) {
    for (double t : {s, s - 0.5, s + 0.5, s + 0.005, s - 0.01}) {
      EXPECT_EQ(d.VratSpad(t), trasa->VratSpad(t)) << t;
      EXPECT_EQ(d.VratDN(t), trasa->VratDN(t)) << t;
    }
  }
}

TEST_F(BuilderTest, ColumnsPushRightWithLegs) {
  // 0.5 m apart at 1:1000 is 5 units: the second column moves right and gets legs
  trasa->PridejTerenNiveletu(0, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(10, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(10.5, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(40, 250, 250, 247, 247, 0.1, false);
  kresli->UpdatePP(false);
  auto radky = RadkyVypisu(*kresli);
  const int hp = Vykres()->staniceni_radek.vyska_popisu;
  // the stationing of 10.5 stands one column right of that of 10
  EXPECT_EQ(PocetRadku(radky, "T 1 a10 " + std::to_string(100 + hp / 2 + hp) + " 50 ", "\"10.50\""), 1);
  // leg from the vertical at x 105 to the column's middle
  EXPECT_EQ(PocetRadku(radky, "L 1 105 0 " + std::to_string(100 + hp) + " 40 "), 1);
}

TEST_F(BuilderTest, TextsOncePerStationing) {
  // a second point 0.005 m on draws its vertical but no texts; a sleeve at a manhole keeps its own
  trasa->PridejSachtu(0, 250, 250, 247, 247, 0.1, "S1", 180, 0, false);
  trasa->PridejTerenNiveletu(40, 250.2, 250.2, 247.4, 247.4, 0.1, false);
  trasa->PridejTerenNiveletu(40.005, 250.3, 250.3, 247.4, 247.4, 0.1, false);
  trasa->PridejSachtu(80, 250.5, 250.5, 247.8, 247.8, 0.1, "S2", 180, 0, false);
  trasa->PridejChranicku(80, 90, 500, 0.1, "CH");
  trasa->PridejTerenNiveletu(100, 251, 251, 248, 248, 0.1, false);
  kresli->UpdatePP(false);
  auto radky = RadkyVypisu(*kresli);
  EXPECT_EQ(PocetRadku(radky, "T 1 a10 ", "\"40.00\""), 1);
  EXPECT_EQ(PocetRadku(radky, "T 1 a10 ", "\"40.01\""), 0);
  // the second point's terrain is not in the terrain row; the first point's modified-terrain
  // column shows it, as the other point at its stationing
  EXPECT_EQ(PocetRadku(radky, "T 1 a14 ", " -110 h20 e900 c000000 o- \"250.30\""), 0);
  EXPECT_EQ(PocetRadku(radky, "T 1 a14 ", " -535 h20 e900 c000000 o- \"250.30\""), 1);
  EXPECT_EQ(PocetRadku(radky, "T 1 a10 ", "\"80.00\"") + PocetRadku(radky, "T 8 a10 ", "\"80.00\""), 2);
  // both verticals at 40 m are drawn (owners 1 and 2)
  EXPECT_GT(PocetRadku(radky, "L 1 400 ", " o1"), 0);
  EXPECT_GT(PocetRadku(radky, "L 1 400 ", " o2"), 0);
}

TEST_F(BuilderTest, DropShowsSecondColumn) {
  struct {
    double horni, dolni;
    int sloupcu;  // invert values at the point
  } pripady[] = {{247.505, 247.50, 1}, {247.52, 247.50, 2}};
  for (auto& p : pripady) {
    trasa->SmazVse();
    trasa->PridejTerenNiveletu(0, 250, 250, 247, 247, 0.1, false);
    trasa->PridejTerenNiveletu(50, 250, 250, p.horni, p.dolni, 0.1, false);
    trasa->PridejTerenNiveletu(100, 250, 250, 248, 248, 0.1, false);
    kresli->UpdatePP(false);
    auto radky = RadkyVypisu(*kresli);
    EXPECT_EQ(PocetRadku(radky, "T 1 a14 ", "\"247.50\"") + PocetRadku(radky, "T 1 a14 ", "\"247.52\""),
              p.sloupcu);
  }
}

TEST_F(BuilderTest, TrenchDepthByReference) {
  struct {
    int vztazna;
    const char* hloubka;
  } pripady[] = {{0, "\"2.10\""}, {1, "\"2.10\""}, {2, "\"2.50\""}, {3, "\"2.50\""}, {7, "\"2.10\""}};
  for (auto& p : pripady) {
    trasa->SmazVse();
    Vykres()->hloubka_vykopu_vztazna = p.vztazna;
    trasa->PridejTerenNiveletu(0, 250.00, 250.40, 248.00, 248.00, 0.10, false);
    trasa->PridejTerenNiveletu(50, 250.00, 250.40, 248.00, 248.00, 0.10, false);
    kresli->UpdatePP(false);
    auto radky = RadkyVypisu(*kresli);
    EXPECT_EQ(PocetRadku(radky, "T 1 a14 ", p.hloubka), 2) << p.vztazna;
  }
}

TEST_F(BuilderTest, ManholeWithoutMarginsHasNoWalls) {
  ASSERT_EQ(NactiTrasu(CestaFixture("atyp.trasa")), "");
  kresli->UpdatePP(false);
  auto radky = RadkyVypisu(*kresli);
  // S3 at 100 m (x 1000) has both margins 0: no wall stands at its x
  int steny = 0;
  for (auto& r : radky) {
    int x1, y1, x2, y2;
    if (std::sscanf(r.c_str(), "L 12 %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == 1000 && x2 == 1000 && y1 != y2)
      ++steny;
  }
  EXPECT_EQ(steny, 0);
  // the atypical manhole is drawn black with width 3
  EXPECT_GT(PocetRadku(radky, "L 12 ", "s0 w3 c000000"), 0);
}

TEST_F(BuilderTest, TurnedManholeNameStandsWholeHalfHeightRight) {
  // the turned name stands a whole half of its height right of the manhole: with an odd height
  // the half is rounded down before it is added, so 300.5 + 25 / 2 gives 312, not 313
  Vykres()->otoc_nazvy_sachet = 1;
  Vykres()->nazvy_sachet.vyska_popisu = 25;
  trasa->PridejTerenNiveletu(0, 250, 250, 247, 247, 0.1, false);
  trasa->PridejSachtu(30.05, 250, 250, 247.3, 247.3, 0.1, "S1", 180, 0, false);
  trasa->PridejTerenNiveletu(60, 250, 250, 247.6, 247.6, 0.1, false);
  kresli->UpdatePP(false);
  auto radky = RadkyVypisu(*kresli);
  EXPECT_EQ(PocetRadku(radky, "T 1 a10 312 -2280 h25 e900 ", "\"S1\""), 1);
}

TEST_F(BuilderTest, BranchWithHashNameOnlyTick) {
  trasa->PridejTerenNiveletu(0, 250, 250, 247, 247, 0.1, false);
  trasa->PridejTerenNiveletu(100, 251, 251, 248, 248, 0.1, false);
  std::string n = "#x";
  trasa->PridejVlozku(50, 150, -1, 0, n.data());
  kresli->UpdatePP(false);
  auto radky = RadkyVypisu(*kresli);
  EXPECT_EQ(PocetRadku(radky, "L 9 "), 1);
  EXPECT_EQ(PocetRadku(radky, "L 9 500 0 500 -5 "), 1);
}

}  // namespace

/*
 * Reads small XML projects with PrectiSe_MS_XML and checks the records, profiles, results and
 * settings they leave behind. Soubor wraps a body into a project file and gives its path, Prvni
 * finds a record by type and index, and Zapsano gives the route as written text for comparing
 * before and after. The reader returns 0 on success and 1 or 10 on failure, with a message
 * recorded in prompts_. Its second argument is true for a template, which is merged into the open
 * project instead of replacing it. Pipe and excavation profiles sit in global lists, so they
 * outlive a single route.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/edit_pomoc.h"
#include "maly_projekt.h"
#include "prostredi.h"

namespace testfiles {
namespace {

using CteniXml = ProjektTest;

// A manhole's bottom read from the file is the one the file gives, whatever the pipe levels
// that the records read before it give the manhole for a moment.
TEST_F(CteniXml, DnaSachetJsouJakJeSouborUdava) {
  // In the last two cases the pipe runs from 247.00 at 0 to 248.00 at 100, so it lies at 247.50 at
  // the manhole's 50. A bottom of 247.20 is below that and stays; 247.80 is above it and becomes
  // 247.50. In the first case the only pipe level comes after the manhole, and 246.80 must survive
  // it.
  struct Pripad {
    const char* nazev;
    const char* telo;
    double dno;
  } pripady[] = {
      {"a first manhole without pipe levels",
       " <manhole><stationing>0</stationing><elev_nature_terr>250</elev_nature_terr>"
       "<lower_level>246.80</lower_level></manhole>\r\n"
       " <terrain><stationing>50</stationing><elev_nature_terr>250.5</elev_nature_terr>"
       "<pipe_top_level>247.50</pipe_top_level><pipe_bott_level>247.50</pipe_bott_level></terrain>\r\n",
       246.80},
      {"a manhole on an interpolated stretch, as the writer saves it",
       " <terrain><stationing>0</stationing><pipe_top_level>247.00</pipe_top_level>"
       "<pipe_bott_level>247.00</pipe_bott_level></terrain>\r\n"
       " <manhole><stationing>50</stationing><lower_level>247.20</lower_level></manhole>\r\n"
       " <terrain><stationing>100</stationing><pipe_top_level>248.00</pipe_top_level>"
       "<pipe_bott_level>248.00</pipe_bott_level></terrain>\r\n",
       247.20},
      {"a bottom above the outgoing pipe is lowered to it",
       " <terrain><stationing>0</stationing><pipe_top_level>247.00</pipe_top_level>"
       "<pipe_bott_level>247.00</pipe_bott_level></terrain>\r\n"
       " <manhole><stationing>50</stationing><lower_level>247.80</lower_level></manhole>\r\n"
       " <terrain><stationing>100</stationing><pipe_top_level>248.00</pipe_top_level>"
       "<pipe_bott_level>248.00</pipe_bott_level></terrain>\r\n",
       247.50},
  };
  // The same route is read into again for each case, so the manhole found must be the one from the
  // newest file.
  for (const Pripad& c : pripady) {
    const std::string cesta = Soubor("dna.sxml", std::string("<topology>\r\n") + c.telo + "</topology>\r\n");
    ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0) << c.nazev;
    const S_Trasa* m = Prvni(TYP_SACHTA);
    ASSERT_TRUE(m) << c.nazev;
    EXPECT_DOUBLE_EQ(m->sachta->dolni_kota, c.dno) << c.nazev;
  }
}

// After a read, an edit re-interpolates only around what it adds; it must leave the route as a
// whole-list pass does, also for the elevation marks whose IDs the read gave them at its end.
TEST_F(CteniXml, UpravaPoNacteniPosouvaKotyJakoCelyPruchod) {
  constexpr double N = NEZADANA_KOTA;
  trasa_->PridejTerenNiveletu(0.0, 250.0, 250.0, 247.0, 247.0, N, false);
  // This point is given no pipe levels, so they come from its neighbours at 0 and 100. The mark
  // added below takes its elevation and its ID from this point, which ties the two together.
  S_Trasa* bod = trasa_->PridejTerenNiveletu(50.0, 250.5, 250.5, N, N, N, false);
  trasa_->PridejTerenNiveletu(100.0, 251.0, 251.0, 248.0, 248.0, N, false);
  trasa_->PridejVKotu(50.5, bod->kota_horni, 11, 1, 0, 20, "k", bod->id);
  const std::string cesta = slozka_ + "koty.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  C_Trasa cela;
  // The reference route: it interpolates the whole list after an edit, and the other route has to
  // match it.
  cela.cela_interpolace = true;
  // Both routes read the same file and get the same edit, so a difference can only come from how
  // they interpolate.
  for (C_Trasa* t : {&cela, trasa_.get()}) {
    ASSERT_EQ(t->PrectiSe_MS_XML(cesta, false), 0);
    t->ZacniUpravu();
    t->PridejTerenNiveletu(75.0, 251.0, 251.0, 249.0, 249.0, N, false);
  }
  EXPECT_EQ(test_edit::PrvniRozdil(*trasa_, cela), "");
  // the point at 50 now lies between 247.00 at 0 and 249.00 at 75, and its mark with it
  EXPECT_NEAR(Prvni(TYP_VKOTA)->vkota->kota, 247.0 + 2.0 * 50.0 / 75.0, 1e-9);
}

TEST_F(CteniXml, ChybejiciPrvkyDavajiVychoziHodnoty) {
  // The full connection and the full result node come before the bare ones on purpose: a value
  // left over from the earlier element would then show up in the later one.
  const std::string cesta = Soubor("vychozi.sxml",
      "<topology>\r\n"
      " <manhole><stationing>10</stationing><name>S1</name>\r\n"
      "   <connection><name>P1</name><bottom_level>249</bottom_level><dn>150</dn><angle>30</angle></connection>\r\n"
      "   <connection><dn>200</dn></connection>\r\n"
      " </manhole>\r\n"
      " <object_crossing><stationing>12</stationing></object_crossing>\r\n"
      " <sew_innpiece><stationing>13</stationing></sew_innpiece>\r\n"
      " <material><stationing>0</stationing></material>\r\n"
      " <display_elevation><stationing>14</stationing><elevation>250</elevation></display_elevation>\r\n"
      "</topology>\r\n"
      "<import_result>\r\n"
      " <import_result_node><stationing>1</stationing><full_flow>2</full_flow><max_level_in>5</max_level_in></import_result_node>\r\n"
      " <import_result_node><stationing>3</stationing></import_result_node>\r\n"
      "</import_result>\r\n");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  const S_Trasa* m = Prvni(TYP_SACHTA);
  ASSERT_TRUE(m);
  const C_Sach& s = *m->sachta;
  EXPECT_EQ(s.uhel, 180.0);
  EXPECT_EQ(s.horni_okraj, 0.5);
  EXPECT_EQ(s.dolni_okraj, 0.5);
  EXPECT_EQ(s.kota_poklopu, -1000.0);
  EXPECT_EQ(s.dolni_kota, -1000.0);
  EXPECT_EQ(s.atyp, 0);
  // The second connection must exist before both are dereferenced below.
  ASSERT_TRUE(s.pripojky && s.pripojky->next);
  const C_Prip& p1 = *s.pripojky->pripojka;
  const C_Prip& p2 = *s.pripojky->next->pripojka;
  EXPECT_EQ(p1.popis.value_or("-"), "P1");
  EXPECT_EQ(p1.uhel, 30.0);
  EXPECT_EQ(p2.popis.value_or("-"), "") << "an unnamed connection takes no earlier name";
  EXPECT_EQ(p2.kota_dna, -1000.0);
  EXPECT_EQ(p2.dn, 200.0);
  EXPECT_EQ(p2.prutok, 0.0);
  // The default, not the 30 given for the connection before it.
  EXPECT_EQ(p2.uhel, 90.0);
  const S_Investice& in = *Prvni(TYP_INVESTICE)->investice;
  // Without a profile element the two dimensions differ in their defaults, 0 and 1. A profile that
  // holds a single number gives 0 for the second, as CarkaUkoncujeCislo checks.
  EXPECT_EQ(in.dn, 0.0);
  EXPECT_EQ(in.dn2, 1.0);
  EXPECT_EQ(Prvni(TYP_VLOZKA)->vlozka->leva, 1);
  const S_Mat& mat = *Prvni(TYP_MATERIAL)->material;
  EXPECT_EQ(mat.tvar, 1);
  EXPECT_EQ(mat.drsnost, 10.0f);
  EXPECT_EQ(mat.manning, -1.0f);
  const S_VKota& k = *Prvni(TYP_VKOTA)->vkota;
  EXPECT_EQ(k.orientace, 11);
  EXPECT_EQ(k.vypln, 1);
  EXPECT_EQ(k.vyska_popisu, 20);
  ASSERT_EQ(trasa_->simulace.Pocet(), 2);
  const S_Simul& r2 = *trasa_->simulace.Vrat(1);
  EXPECT_EQ(r2.staniceni, 3.0);
  EXPECT_EQ(r2.full_flow, 2.0) << "a missing child keeps the previous node's value";
  // Unlike full_flow, this one is not carried over: the first node had 5, and the second still
  // gets the default.
  EXPECT_EQ(r2.max_level_in, -1001.0);
  EXPECT_EQ(trasa_->cesta, cesta);
  // Only the last three characters are exchanged, so vychozi.sxml gives vychozi.sDXF.
  EXPECT_EQ(trasa_->cesta_pruvodni, cesta.substr(0, cesta.size() - 3) + "DXF");
}

// Numbers are read up to the first character that does not fit. A comma is such a character, so "
// 12,75" gives 12 with its leading space skipped, and "250.5x" gives 250.5.
TEST_F(CteniXml, CarkaUkoncujeCislo) {
  const std::string cesta = Soubor("carka.sxml",
      "<topology>\r\n <terrain><stationing> 12,75</stationing><elev_nature_terr>250.5x</elev_nature_terr></terrain>\r\n"
      " <object_crossing><stationing>3</stationing><profile>300/400</profile><name>$a</name></object_crossing>\r\n"
      " <object_crossing><stationing>4</stationing><profile>250,5</profile></object_crossing>\r\n"
      " <sew_innpiece><stationing>5</stationing><orientation>60</orientation><dn>150.9</dn></sew_innpiece>\r\n"
      "</topology>\r\n");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  const S_Trasa* t = Prvni(TYP_TEREN);
  EXPECT_EQ(t->staniceni, 12.0);
  EXPECT_EQ(t->teren, 250.5);
  const S_Investice& a = *Prvni(TYP_INVESTICE, 0)->investice;
  // The slash in "300/400" splits the text into two dimensions. In "250,5" the comma ends the
  // first number at 250 and there is no second one, which leaves 0.
  EXPECT_EQ(a.dn, 300.0);
  EXPECT_EQ(a.dn2, 400.0);
  // The name comes back with two spaces added after it.
  EXPECT_EQ(*a.popis, "$a  ");
  const S_Investice& b = *Prvni(TYP_INVESTICE, 1)->investice;
  EXPECT_EQ(b.dn, 250.0);
  EXPECT_EQ(b.dn2, 0.0);
  // An orientation of 60 turns the flag off, while a missing orientation leaves it at 1, as the
  // test of defaults shows.
  EXPECT_EQ(Prvni(TYP_VLOZKA)->vlozka->leva, 0);
  // The fraction is cut off, not rounded: 150.9 would otherwise give 151.
  EXPECT_EQ(Prvni(TYP_VLOZKA)->vlozka->dn, 150.0);
}

// Attributes the program does not know must survive a read and a write in their order, with their
// entities decoded in memory and escaped again in the file.
TEST_F(CteniXml, AtributyZustavajiAZapisiSeZpet) {
  const std::string cesta = Soubor("atributy.sxml",
      "<topology>\r\n"
      " <terrain id=\"7\" vlastnik=\"Novák &amp; syn &quot;s.r.o.&quot;\" x-neznamy=\"1\"><stationing>1</stationing></terrain>\r\n"
      " <terrain vlastnik=\"jen\"><stationing>2</stationing></terrain>\r\n"
      "</topology>\r\n");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  const S_Trasa* t = Prvni(TYP_TEREN);
  // The list holds id, vlastnik and x-neznamy in file order; id stays in it even though its number
  // is also stored in the record.
  ASSERT_TRUE(t->atributy && t->atributy->next && t->atributy->next->next);
  EXPECT_EQ(t->atributy->next->nazev, "vlastnik");
  EXPECT_EQ(t->atributy->next->hodnota, "Novák & syn \"s.r.o.\"");
  EXPECT_EQ(t->id, 7);
  const std::string z = Zapsano();
  // The written text is in windows-1250, where á is the single byte E1.
  EXPECT_NE(z.find(" <terrain id=\"7\" vlastnik=\"Nov\xE1k &amp; syn &quot;s.r.o.&quot;\" x-neznamy=\"1\">\r\n"),
            std::string::npos);
  EXPECT_NE(z.find(" <terrain vlastnik=\"jen\">\r\n"), std::string::npos) << "no id is added to kept attributes";
}

// IDs given in the file are kept, and records without one get numbers above the greatest of them.
// That greatest ID may stand later in the file, as 40 does here after the first terrain, so
// numbering has to wait until all records are read.
TEST_F(CteniXml, IdZeSouboruAOdNejvyssiho) {
  const std::string cesta = Soubor("id.sxml",
      "<topology>\r\n"
      " <terrain><stationing>1</stationing></terrain>\r\n"
      " <terrain id=\"40\"><stationing>2</stationing></terrain>\r\n"
      " <protection_pipes id=\"12\"><stationing_start>3</stationing_start><stationing_end>4</stationing_end>"
      "<dn>300</dn><difference>0</difference></protection_pipes>\r\n"
      " <side_run id=\"20\"><stationing_start>5</stationing_start><stationing_end>6</stationing_end>"
      "<level>1</level><name>v</name></side_run>\r\n"
      "</topology>\r\n");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(Prvni(TYP_TEREN, 1)->id, 40);
  // One protection_pipes element makes two records, a start and an end, and both must carry the ID
  // 12.
  EXPECT_EQ(Prvni(TYP_CHRANICKA, 0)->id, 12) << "the sleeve's start takes the end's ID";
  EXPECT_EQ(Prvni(TYP_CHRANICKA, 1)->id, 12);
  EXPECT_EQ(Prvni(TYP_SOUBEH, 0)->id, 20) << "so does the parallel run's";
  EXPECT_EQ(Prvni(TYP_SOUBEH, 1)->id, 20);
  // The records without one, upwards from the greatest.
  EXPECT_EQ(Prvni(TYP_TEREN, 0)->id, 41);
  // The counter ends at the last number given out, 41, so the next new record cannot repeat an ID.
  EXPECT_EQ(trasa_->posledni_id, 41);
  EXPECT_EQ(trasa_->bez_novych_id, 0);
}

// Records refer to profiles by name, yet the profiles stand after the topology in the file, so the
// links can be made only once both have been read.
TEST_F(CteniXml, ProfilySePropojiPodleJmen) {
  const std::string cesta = Soubor("profily.sxml",
      "<topology>\r\n"
      " <material><stationing>0</stationing><dn>300</dn><name>A</name><name2>vejce</name2></material>\r\n"
      " <material><stationing>5</stationing><dn>400</dn><name>B</name><name2>nikde</name2></material>\r\n"
      " <excavation><stationing>0</stationing><left_bank_slope>1</left_bank_slope><bottom_width>0.8</bottom_width>"
      "<right_bank_slope>1.5</right_bank_slope><name>ryha</name></excavation>\r\n"
      "</topology>\r\n"
      "<profiles>\r\n <profil>\r\n <name>ryha </name>\r\n <vertex_num>4</vertex_num>\r\n"
      "  <vertex_xy><x>0.00</x><y>3.00</y></vertex_xy>\r\n  <vertex_xy><x>1.00</x><y>0.00</y></vertex_xy>\r\n"
      "  <vertex_xy><x>2.00</x><y>0.00</y></vertex_xy>\r\n  <vertex_xy><x>3.00</x><y>3.00</y></vertex_xy>\r\n"
      " </profil>\r\n</profiles>\r\n"
      "<pipeprofiles>\r\n <profil>\r\n <name>vejce </name>\r\n <vertex_num>3</vertex_num>\r\n"
      "  <vertex_xy><x>0.000</x><y>0.000</y></vertex_xy>\r\n  <vertex_xy><x>0.500</x><y>0.750</y></vertex_xy>\r\n"
      "  <vertex_xy><x>1.000</x><y>0.000</y></vertex_xy>\r\n </profil>\r\n</pipeprofiles>\r\n");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  const S_Trasa* a = Prvni(TYP_MATERIAL, 0);
  ASSERT_TRUE(a->profil_potrubi);
  // The file has "vejce " with a space at the end; the name is matched and stored without it.
  EXPECT_EQ(a->profil_potrubi->nazev, "vejce");
  // The profile's height replaces the 300 from the file: its highest vertex is at 0.750 m, which
  // makes 750 mm.
  EXPECT_DOUBLE_EQ(a->material->dn, 750.0);
  const S_Trasa* b = Prvni(TYP_MATERIAL, 1);
  // No profile is called "nikde", so the link stays null and the material keeps its own 400.
  EXPECT_EQ(b->profil_potrubi, nullptr);
  EXPECT_EQ(b->material->dn, 400.0);
  const S_Trasa* v = Prvni(TYP_VYKOP);
  ASSERT_TRUE(v->profil_vykopu);
  EXPECT_EQ(v->profil_vykopu->nazev, "ryha");
  // The left bank goes from (0, 3) to (1, 0), 1 across for 3 down, hence a third.
  EXPECT_DOUBLE_EQ(v->profil_vykopu->ls, 1.0 / 3.0);
}

// Both projects use the name "vejce" for different shapes. The old list has to be emptied before
// the new profiles are read; otherwise the material would be sized by the old 0.5 m.
TEST_F(CteniXml, NovyProjektNeberePredchoziProfily) {
  g_ProfilyPotrubi.NajdiProfil("vejce", true);  // of the project read before, 0.5 m high
  const std::string cesta = Soubor("novy.sxml",
      "<topology><material><stationing>0</stationing><name2>vejce</name2></material></topology>"
      "<pipeprofiles><profil><name>vejce</name><vertex_num>2</vertex_num>"
      "<vertex_xy><x>0</x><y>0</y></vertex_xy><vertex_xy><x>1</x><y>2</y></vertex_xy></profil></pipeprofiles>");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  ASSERT_EQ(g_ProfilyPotrubi.Pocet(), 1);
  // The new profile reaches 2 m, so the pipe becomes 2000 mm.
  EXPECT_DOUBLE_EQ(Prvni(TYP_MATERIAL)->material->dn, 2000.0);
}

TEST_F(CteniXml, ProfilNejvyse64Vrcholu) {
  std::string body;
  // Each x equals its index, so a vertex can be recognised by its x.
  for (int i = 0; i < 70; ++i) body += "<vertex_xy><x>" + std::to_string(i) + "</x><y>1</y></vertex_xy>";
  const std::string cesta = Soubor("vrcholy.sxml",
      "<profiles><profil><name>p</name><vertex_num>70</vertex_num>" + body + "</profil>"
      "<profil><name>q</name><vertex_num>-3</vertex_num></profil></profiles>");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  const C_PricnyProfil* p = g_ProfilyVykopu.NajdiProfil("p", false);
  ASSERT_TRUE(p);
  // Of the 70 vertices the first 64 are kept, and the last of them, at index 63, still has x 63. A
  // negative count, as profile q gives, is taken as 0.
  EXPECT_EQ(p->pocet(), 64);
  EXPECT_EQ(p->Bod(63).x, 63.0);
  EXPECT_EQ(g_ProfilyVykopu.NajdiProfil("q", false)->pocet(), 0);
}

// A record the route refuses must not pass its attributes on to another record. The second mark is
// 0.005 away from the first in both stationing and elevation and counts as the same mark; its
// x="y" must vanish with it.
TEST_F(CteniXml, OdmitnutaKotaNedavaAtributyJinemu) {
  const std::string cesta = Soubor("koty.sxml",
      "<topology>\r\n"
      " <terrain id=\"3\"><stationing>1</stationing></terrain>\r\n"
      " <display_elevation id=\"3\"><stationing>1</stationing><elevation>250</elevation></display_elevation>\r\n"
      " <display_elevation id=\"9\" x=\"y\"><stationing>1.005</stationing><elevation>250.005</elevation></display_elevation>\r\n"
      " <obj_description id=\"8\"><stationing>2</stationing><elevation>250</elevation></obj_description>\r\n"
      "</topology>\r\n");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(Pocet(), 2) << "the duplicate mark and the label without lines add nothing";
  const S_Trasa* k = Prvni(TYP_VKOTA);
  EXPECT_EQ(k->id, 3);
  ASSERT_TRUE(k->atributy);
  // One attribute only, the mark's own id; nothing from the refused mark with id 9 was added.
  EXPECT_EQ(k->atributy->next, nullptr);
  EXPECT_EQ(Prvni(TYP_TEREN)->id, 3);
}

TEST_F(CteniXml, SouradniceSeCtouZpet) {
  const std::string cesta = Soubor("xy.sxml",
      "<topology><terrain><stationing>1</stationing><x_coord>1000.5</x_coord><y_coord>2000.25</y_coord></terrain>"
      "<manhole><stationing>2</stationing><x_coord>7</x_coord><y_coord>8</y_coord></manhole>"
      "<terrain><stationing>3</stationing></terrain></topology>");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(Prvni(TYP_TEREN, 0)->x, 1000.5);
  EXPECT_EQ(Prvni(TYP_TEREN, 0)->y, 2000.25);
  EXPECT_EQ(Prvni(TYP_SACHTA)->x, 7.0);
  // The manhole just before has coordinates, and this point must not take them over.
  EXPECT_EQ(Prvni(TYP_TEREN, 1)->x, BEZ_SOURADNIC);
}

// Objects of different kinds at one stationing come back in the file's (the writer's kind) order.
TEST_F(CteniXml, ShodnaStaniceniVPoradiSouboru) {
  const std::string cesta = Soubor("poradi.sxml",
      "<topology>\r\n"
      " <terrain><stationing>16</stationing></terrain>\r\n"
      " <manhole><stationing>20</stationing><name>S</name></manhole>\r\n"
      " <protection_pipes><stationing_start>14</stationing_start><stationing_end>16</stationing_end>"
      "<dn>300</dn><difference>0</difference></protection_pipes>\r\n"
      " <side_run><stationing_start>16</stationing_start><stationing_end>20</stationing_end><level>1</level>"
      "<name>v</name></side_run>\r\n"
      " <material><stationing>16</stationing></material>\r\n"
      " <display_elevation><stationing>16</stationing><elevation>250</elevation></display_elevation>\r\n"
      " <setting_datum><stationing>16</stationing><datum>240</datum></setting_datum>\r\n"
      "</topology>\r\n");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  std::vector<int> typy;
  // The walk also checks that every link back matches the link forward, since records are inserted
  // in the middle of the list.
  for (DL_Trasa* u = trasa_->hlava; u; u = u->next) {
    if (u->data->staniceni == 16.0) typy.push_back(u->data->typ);
    if (u->next) {
      EXPECT_EQ(u->next->prev, u);
    }
  }
  // Five elements meet at 16: the sleeve with its end and the parallel run with its start. The
  // datum is not a record of its own, so it does not appear here.
  EXPECT_EQ(typy, (std::vector<int>{TYP_TEREN, TYP_CHRANICKA, TYP_SOUBEH, TYP_MATERIAL, TYP_VKOTA}));
  // The manhole at 20 was read earlier, so the run's end at the same stationing follows it and
  // closes the list.
  EXPECT_EQ(trasa_->konec->data->typ, TYP_SOUBEH);
  // The sleeve starts at 14, before everything else, though it is not first in the file.
  EXPECT_EQ(trasa_->hlava->data->typ, TYP_CHRANICKA);
  EXPECT_TRUE(Prvni(TYP_TEREN)->uziv_sr) << "the datum plane goes to the first record at its stationing";
}

// A file that fails the check leaves the route, its path and its settings as they were.
struct ChybaCase {
  const char* nazev;
  std::string obsah;
  // 1 for a file that is malformed or breaks the document type, 10 when the document type cannot
  // be found.
  int vysledek;
  const char* zacatek_zpravy;
};

TEST_F(CteniXml, VadnySouborNechaTrasuBeze) {
  const std::string prolog = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<?xml-stylesheet href=\"sewer.css\" type=\"text/css\"?>\r\n";
  const ChybaCase cases[] = {
      {"spatne.sxml",
       prolog + "<!DOCTYPE sewer SYSTEM \"sewer.dtd\">\r\n<sewer>\r\n<topology>\r\n <terrain>\r\n   <stationing>1</stationingx>\r\n"
                " </terrain>\r\n</topology>\r\n</sewer>",
       1, "řádek: 7, znak: "},
      {"bez_dtd.sxml",
       prolog + "<!DOCTYPE sewer SYSTEM \"/nikde/jinde.dtd\">\r\n<sewer>\r\n<topology/>\r\n</sewer>", 10, "řádek: 3, znak: "},
      {"neplatny.sxml",
       prolog + "<!DOCTYPE sewer SYSTEM \"sewer.dtd\">\r\n<sewer>\r\n<topology>\r\n <neznamy/>\r\n</topology>\r\n</sewer>", 1,
       "řádek: 6, znak: "},
  };
  PostavMalyProjekt(*trasa_);
  trasa_->cesta = slozka_ + "puvodni.sxml";
  trasa_->zmeneno = 1;
  vykres_->metoda = 2;
  // The state to compare with, taken once; no case may change it, so it holds for all of them.
  const std::string pred = Zapsano();
  for (const auto& c : cases) {
    prompts_.Clear();
    trasa_->zmeneno = 1;
    const std::string cesta = slozka_ + c.nazev;
    ZapisSoubor(cesta, c.obsah);
    EXPECT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), c.vysledek) << c.nazev;
    // The project in hand is not settled for a file that will not be read.
    ASSERT_EQ(prompts_.shown().size(), 1u) << c.nazev;
    EXPECT_EQ(trasa_->zmeneno, 1);
    const auto& zprava = prompts_.shown()[0];
    EXPECT_EQ(zprava.caption, "Chyba při načítání dat (varOut)");
    // Finding the prefix at position 0 means the message starts with it. The character position
    // after it is left unchecked.
    EXPECT_EQ(zprava.text.rfind(c.zacatek_zpravy, 0), 0u) << zprava.text;
    EXPECT_NE(zprava.text.find("\npopis: "), std::string::npos);
    EXPECT_EQ(trasa_->cesta, slozka_ + "puvodni.sxml") << c.nazev;
    EXPECT_EQ(Zapsano(), pred) << c.nazev;
    // The check on its own must give the same code as the whole read.
    EXPECT_EQ(trasa_->SpustParser(cesta), c.vysledek);
  }
}

// A project someone sends never pulls the files of whoever opens it into the project: the only
// outside file it may load is its document type; every other external entity fails the read with
// its own message, and the project in hand stays as it was.
TEST_F(CteniXml, VnejsiEntityKromeDokumentovehoTypuSeOdmitnou) {
  ZapisSoubor(slozka_ + "tajne.txt", "TAJNE");
  ZapisSoubor(slozka_ + "tajne.ent", "<!ENTITY t \"TAJNE\">");
  // The other document type is the installed one with an external entity declared at its end. The
  // declaration alone does no harm to a read; only a file that refers to &e; is refused, and the
  // cases below cover both.
  const std::string dtd = CtiSoubor(data_ + "sewer.dtd");
  ZapisSoubor(slozka_ + "jiny.dtd", dtd + "\n<!ENTITY e SYSTEM \"tajne.txt\">\n");
  const std::string prolog = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                             "<?xml-stylesheet href=\"sewer.css\" type=\"text/css\"?>\r\n";
  const std::string sewer = "<!DOCTYPE sewer SYSTEM \"sewer.dtd\" ";
  // The reference goes into the text of a name, so whatever it expands to would end up in a record
  // and could be compared.
  auto telo = [](const char* jmeno) {
    return std::string("<sewer>\r\n<topology>\r\n <agriculture_type>\r\n   <stationing>1</stationing>\r\n   <name>") +
           jmeno + "</name>\r\n </agriculture_type>\r\n</topology>\r\n</sewer>";
  };
  struct Pripad {
    const char* nazev;
    std::string obsah;
    int vysledek;
    const char* jmeno;  // the name read, when the read succeeds
  };
  // The refused cases reach the same kind of file by an absolute path, a relative one, a file
  // address, a parameter entity that is itself loaded while the document type is read, and an
  // entity declared in another document type.
  const Pripad pripady[] = {
      {"absolutni cesta", prolog + sewer + "[<!ENTITY e SYSTEM \"" + slozka_ + "tajne.txt\">]>\r\n" + telo("&e;"), 1, ""},
      {"vedle projektu", prolog + sewer + "[<!ENTITY e SYSTEM \"tajne.txt\">]>\r\n" + telo("&e;"), 1, ""},
      {"adresa souboru", prolog + sewer + "[<!ENTITY e SYSTEM \"file://" + slozka_ + "tajne.txt\">]>\r\n" + telo("a &e;"), 1, ""},
      {"parametricka entita", prolog + sewer + "[<!ENTITY % p SYSTEM \"tajne.ent\"> %p;]>\r\n" + telo("&t;"), 1, ""},
      {"entita jineho typu dokumentu", prolog + "<!DOCTYPE sewer SYSTEM \"jiny.dtd\">\r\n" + telo("&e;"), 1, ""},
      // the document type itself, any other one included, and entities inside the file load
      {"jiny typ dokumentu", prolog + "<!DOCTYPE sewer SYSTEM \"jiny.dtd\">\r\n" + telo("Pole"), 0, "Pole"},
      {"vnitrni entita", prolog + sewer + "[<!ENTITY e \"Louka\">]>\r\n" + telo("&e;"), 0, "Louka"},
  };
  for (const Pripad& c : pripady) {
    SCOPED_TRACE(c.nazev);
    // A new route for each case, so that what a successful read leaves behind cannot affect the
    // next one.
    trasa_ = std::make_unique<C_Trasa>();
    PostavMalyProjekt(*trasa_);
    trasa_->cesta = slozka_ + "puvodni.sxml";
    const std::string pred = Zapsano();
    prompts_.Clear();
    const std::string cesta = slozka_ + "poslany.sxml";
    ZapisSoubor(cesta, c.obsah);
    ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), c.vysledek);
    // The contents of the outside file must not leak through an error message either.
    for (const auto& z : prompts_.shown()) EXPECT_EQ(z.text.find("TAJNE"), std::string::npos) << z.text;
    if (c.vysledek != 0) {
      ASSERT_EQ(prompts_.shown().size(), 1u);
      EXPECT_EQ(prompts_.shown()[0].caption, "Chyba při načítání dat (varOut)");
      EXPECT_NE(prompts_.shown()[0].text.find("vnější entitu"), std::string::npos) << prompts_.shown()[0].text;
      EXPECT_EQ(trasa_->cesta, slozka_ + "puvodni.sxml");
      EXPECT_EQ(Zapsano(), pred);
      EXPECT_EQ(trasa_->SpustParser(cesta), c.vysledek);
    } else {
      // Stops the test before the record is dereferenced in the next line.
      ASSERT_NE(Prvni(TYP_KULTURA), nullptr);
      EXPECT_EQ(Prvni(TYP_KULTURA)->kultura->nazev.value_or(""), c.jmeno);
    }
  }
}

// A file without a document type is read unchecked, as of old; a missing file is an error.
TEST_F(CteniXml, BezDoctypeAChybejiciSoubor) {
  const std::string cesta = slozka_ + "bez.sxml";
  ZapisSoubor(cesta, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<sewer><topology><terrain>"
                     "<stationing>1</stationing></terrain></topology></sewer>");
  EXPECT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(Pocet(), 1);
  EXPECT_EQ(trasa_->PrectiSe_MS_XML(slozka_ + "neni.sxml", false), 1);
  // The single message belongs to the missing file; the file without a document type was read
  // without one. The route keeps the one record from that first read.
  ASSERT_EQ(prompts_.shown().size(), 1u);
  EXPECT_EQ(Pocet(), 1);
}

// A project written on another computer names the document type in its own folder.
TEST_F(CteniXml, CiziSlozkaDokumentovehoTypuSeNajde) {
  // The last argument is the document type's name as the file gives it. Only its file name counts,
  // without regard to case, so it is found as sewer.dtd in data_.
  const std::string cesta = Soubor("cizi.sxml", "<topology><terrain><stationing>1</stationing></terrain></topology>",
                                   "c:\\program files\\pelto\\SEWER.DTD");
  EXPECT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(Pocet(), 1);
  // Taking away the file in data_ proves that it was the one used: the same project now ends with
  // 10.
  std::filesystem::remove(data_ + "sewer.dtd");
  EXPECT_EQ(trasa_->SpustParser(cesta), 10) << "the installed document type is missing";
}

// A template brings profiles, settings and results into the open project, but no records and no
// path. The terrain at 99 is there to be ignored.
TEST_F(CteniXml, SablonaBereJenNastaveniProfilyAVysledky) {
  PostavMalyProjekt(*trasa_);
  trasa_->cesta = "/projekt.sxml";
  const int zaznamu = Pocet();
  const int profilu = g_ProfilyPotrubi.Pocet();
  // The template's "vejcovod" has one vertex and the project's has five, which shows whose version
  // is kept. Only "novy" is added to the list.
  const std::string cesta = Soubor("sablona.sxmlt",
      "<topology><terrain><stationing>99</stationing></terrain></topology>"
      "<pipeprofiles><profil><name>vejcovod</name><vertex_num>1</vertex_num></profil>"
      "<profil><name>novy</name><vertex_num>1</vertex_num></profil></pipeprofiles>"
      "<design_settings><comp_author>Pavlovsky</comp_author><frame><left>777</left></frame>"
      "<cadaster><labelt>  Území obce  </labelt></cadaster><thick_pipe>9</thick_pipe></design_settings>"
      "<import_result><import_result_node><stationing>50</stationing></import_result_node></import_result>");
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, true), 0);
  EXPECT_EQ(Pocet(), zaznamu);
  EXPECT_EQ(trasa_->cesta, "/projekt.sxml");
  EXPECT_EQ(g_ProfilyPotrubi.Pocet(), profilu + 1);
  EXPECT_EQ(g_ProfilyPotrubi.NajdiProfil("vejcovod", false)->pocet(), 5) << "a known profile stays";
  EXPECT_EQ(vykres_->metoda, 3);
  EXPECT_EQ(vykres_->ramecek_left, 777);
  // The spaces around the text in the file are removed.
  EXPECT_EQ(vykres_->uzemi.text, "Území obce");
  EXPECT_EQ(vykres_->tloustky[12], 9);
  // The template has one result node, so 3 means that it was added to the project's own results
  // and did not replace them.
  EXPECT_EQ(trasa_->simulace.Pocet(), 3);
  EXPECT_TRUE(prompts_.shown().empty()) << "a template asks nothing";
}

}  // namespace
}  // namespace testfiles

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "files/xml_text.h"
#include "maly_projekt.h"
#include "prostredi.h"
#include "zabity_zapis.h"

namespace testfiles {
namespace {

std::string Ocekavano(const std::string& jmeno, const std::string& data) {
  return Nahrad(CtiSoubor(Prostredi("PELTO_FIXTURES") + "files/" + jmeno), "@DATA@", data);
}

using ZapisXml = ProjektTest;

TEST_F(ZapisXml, KazdyDruhPrvkuDavaOcekavaneBajty) {
  PostavMalyProjekt(*trasa_);
  const std::string zapsano = Zapsano();
  const std::string ocekavano = Ocekavano("vsechny_prvky.sxml", data_);
  if (zapsano != ocekavano) ZapisSoubor(slozka_ + "vsechny_prvky.sxml", zapsano);
  EXPECT_EQ(zapsano, ocekavano) << "written to " << slozka_ << "vsechny_prvky.sxml";
  // The writer names the unnamed crossing and branch piece in the model too, but not the material.
  EXPECT_EQ(*Prvni(TYP_INVESTICE, 1)->investice->popis, "???");
  EXPECT_EQ(*Prvni(TYP_VLOZKA)->vlozka->popis, "???");
  EXPECT_EQ(Prvni(TYP_MATERIAL, 1)->material->popis.value_or(""), "");
}

TEST_F(ZapisXml, ZapisCteniZapisDavaStejneBajty) {
  PostavMalyProjekt(*trasa_);
  // As a loaded project stands: the levels interpolated, so that a manhole without a lower level
  // of its own has the pipe's.
  trasa_->InterpolujCelyList();
  const std::string cesta = slozka_ + "a.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  const std::string prvni = CtiSoubor(cesta);

  trasa_ = std::make_unique<C_Trasa>();
  trasa_->verze = "2, 1, 0, 7";
  g_ProfilyVykopu.SmazVse();
  g_ProfilyPotrubi.SmazVse();
  vykres_->SetDefault();
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(Zapsano(), prvni);
  EXPECT_TRUE(prompts_.shown().empty());
}

TEST_F(ZapisXml, SachtaNaInterpolovanemUsekuSiPoOtevreniNechaDno) {
  constexpr double N = NEZADANA_KOTA;
  trasa_->PridejTerenNiveletu(0.0, 250.0, N, 247.0, 247.0, N, false);
  trasa_->PridejTerenNiveletu(100.0, 251.0, N, 248.0, 248.0, N, false);
  C_Sach* s = trasa_->PridejSachtu(50.0, N, N, N, N, N, "S", 180.0, 0, false);
  trasa_->RozsirDataSachty(s, 0.5, 0.5, 251.0, 247.20);
  trasa_->InterpolujCelyList();
  ASSERT_DOUBLE_EQ(s->dolni_kota, 247.20);
  const std::string cesta = slozka_ + "dno.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  ASSERT_TRUE(Prvni(TYP_SACHTA));
  EXPECT_DOUBLE_EQ(Prvni(TYP_SACHTA)->sachta->dolni_kota, 247.20);
}

TEST_F(ZapisXml, ProfilVykopuSeUkladanimANacitanimNemnozi) {
  // Left slope 0.6, bottom 0.6, right slope 0.9: the vertex at 1.2 + 0.6 = 1.7999999999999998 is
  // written "1.80" and read back a hair above: the shape must still be known as the one listed.
  trasa_->PridejTerenNiveletu(0.0, 250.0, 250.0, 247.0, 247.0, NEZADANA_KOTA, false);
  trasa_->PridejVykop(10.0, 0.6, 0.6, 0.9, true);
  ASSERT_EQ(g_ProfilyVykopu.Pocet(), 1);
  const std::string cesta = slozka_ + "vykop.sxml";
  for (int cyklus = 1; cyklus <= 3; ++cyklus) {
    ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
    ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
    EXPECT_EQ(g_ProfilyVykopu.Pocet(), 1) << "after save and open " << cyklus;
  }
}

TEST_F(ZapisXml, NovyVykopSeUkladaSeSvymProfilemHned) {
  // A trench added while editing is saved as it will be after an undo and a redo: linked to the
  // cross-section registered for it.
  trasa_->PridejTerenNiveletu(0.0, 250.0, 250.0, 247.0, 247.0, NEZADANA_KOTA, false);
  trasa_->ZacniUpravu();
  trasa_->PridejVykop(10.0, 0.5, 0.8, 0.5, true);
  const std::string hned = Zapsano();
  trasa_->KrokZpet();
  trasa_->KrokVpred();
  EXPECT_TRUE(Zapsano() == hned) << "the file after undo and redo differs";
  EXPECT_NE(hned.find("<right_bank_slope>0.50</right_bank_slope>\r\n   <name>pg_1</name>"), std::string::npos);
}

TEST_F(ZapisXml, PoSmazaniKonceDvojiceSeUlozenimNicNeztrati) {
  // One end of a sleeve and of a parallel run deleted, a datum plane on what is left: saving and
  // opening gives the route back as it stands.
  constexpr double N = NEZADANA_KOTA;
  trasa_->PridejTerenNiveletu(0.0, 250.0, 250.0, 247.0, 247.0, N, false);
  S_Trasa* konec_ch = trasa_->PridejChranicku(10.0, 20.0, 500, 0.1, "CH");
  trasa_->PridejChranicku(30.0, 40.0, 500, 0.1, "CH2");
  S_Soubeh* konec_so = trasa_->PridejSoubeh(12.0, 22.0, 3, "SO");
  trasa_->PridejTerenNiveletu(50.0, 251.0, 251.0, 248.0, 248.0, N, false);
  trasa_->NastavSrovnRovinu(konec_ch->chranicka->partner, 230.0, 0);
  ASSERT_TRUE(trasa_->VyjmiZListu(konec_ch));
  ASSERT_TRUE(trasa_->VyjmiZListu(konec_so->partner));
  std::vector<double> pred;
  for (DL_Trasa* u = trasa_->hlava; u; u = u->next) pred.push_back(u->data->staniceni);
  EXPECT_EQ(pred, (std::vector<double>{0, 30, 40, 50}));
  const std::string cesta = slozka_ + "dvojice.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  std::vector<double> po;
  for (DL_Trasa* u = trasa_->hlava; u; u = u->next) po.push_back(u->data->staniceni);
  EXPECT_EQ(po, pred);
}

TEST_F(ZapisXml, DvojiceZapornehoStaniceniSeUlozenimNeztrati) {
  // A route that begins below stationing 0: a sleeve and a parallel run ending at or below 0
  // keep both ends through a save and an open.
  constexpr double N = NEZADANA_KOTA;
  trasa_->PridejTerenNiveletu(-30.0, 250.0, 250.0, 247.0, 247.0, N, false);
  trasa_->PridejTerenNiveletu(50.0, 251.0, 251.0, 248.0, 248.0, N, false);
  trasa_->PridejChranicku(-15.0, -5.0, 500, 0.1, "CH");
  trasa_->PridejSoubeh(-20.0, 0.0, 3, "SO");
  auto konce = [&] {
    std::vector<std::pair<double, int>> v;
    for (DL_Trasa* u = trasa_->hlava; u; u = u->next) {
      const S_Trasa* p = u->data;
      if (p->chranicka) v.emplace_back(p->staniceni, p->chranicka->partner ? 1 : 0);
      if (p->soubeh) v.emplace_back(p->staniceni, p->soubeh->partner ? 1 : 0);
    }
    return v;
  };
  const std::vector<std::pair<double, int>> ocekavano{{-20, 1}, {-15, 1}, {-5, 1}, {0, 1}};
  EXPECT_EQ(konce(), ocekavano);
  const std::string cesta = slozka_ + "zaporne.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(konce(), ocekavano);
}

TEST_F(ZapisXml, DvojiceSiUlozenimAOtevrenimNechaIdAKoty) {
  // Both ends of a sleeve and of a parallel run carry one ID, before a save and after an open,
  // and a mark attached at a pair's start stays attached to it.
  constexpr double N = NEZADANA_KOTA;
  trasa_->PridejTerenNiveletu(0.0, 250.0, N, 240.0, 240.0, N, false);
  trasa_->PridejTerenNiveletu(50.0, 250.0, N, 241.0, 241.0, N, false);
  S_Trasa* ch = trasa_->PridejChranicku(10.0, 20.0, 500, 0.25, "CH");
  S_Trasa* so = trasa_->PridejSoubeh(30.0, 40.0, 2, "SO")->partner;
  const S_Trasa* zacatek = ch->chranicka->partner;
  trasa_->PridejVKotu(10.5, zacatek->kota_horni - 0.25, 11, 1, 0, 20, "k", zacatek->id);
  auto id = [&](int typ) {
    std::vector<int> v;
    for (DL_Trasa* u = trasa_->hlava; u; u = u->next) {
      if (u->data->typ == typ) v.push_back(u->data->id);
    }
    return v;
  };
  const int id_ch = ch->id, id_so = so->soubeh->partner->id;
  EXPECT_EQ(id(TYP_CHRANICKA), (std::vector<int>{id_ch, id_ch}));
  EXPECT_EQ(id(TYP_SOUBEH), (std::vector<int>{id_so, id_so}));
  EXPECT_EQ(id(TYP_VKOTA), (std::vector<int>{id_ch}));
  const std::string cesta = slozka_ + "id.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(id(TYP_CHRANICKA), (std::vector<int>{id_ch, id_ch}));
  EXPECT_EQ(id(TYP_SOUBEH), (std::vector<int>{id_so, id_so}));
  EXPECT_EQ(id(TYP_VKOTA), (std::vector<int>{id_ch}));
}

TEST_F(ZapisXml, CeskeLocaleNemeniBajty) {
  PostavMalyProjekt(*trasa_);
  const std::string v_c = Zapsano();
  const char* stare = std::setlocale(LC_ALL, nullptr);
  const std::string puvodni = stare ? stare : "C";
  if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8")) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  const std::string v_cs = Zapsano();
  std::setlocale(LC_ALL, puvodni.c_str());
  EXPECT_EQ(v_cs, v_c);
}

TEST_F(ZapisXml, XmllintUznaZapsanySouborPlatnym) {
  if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  PostavMalyProjekt(*trasa_);
  // Only "id" is declared; other user attributes are accepted by the program, not by xmllint.
  SmazAtributy(trasa_->hlava->data->atributy, trasa_->hlava->data->atributy_konec);
  const std::string cesta = slozka_ + "platny.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  const std::string prikaz = "xmllint --noout --valid '" + cesta + "' 2>'" + slozka_ + "xmllint.txt'";
  EXPECT_EQ(std::system(prikaz.c_str()), 0) << CtiSoubor(slozka_ + "xmllint.txt");
}

TEST_F(ZapisXml, PrazdnaTrasa) {
  const std::string z = Zapsano();
  EXPECT_NE(z.find("<topology>\r\n <navigation>"), std::string::npos);
  EXPECT_NE(z.find(" <in_q>0.00</in_q>\r\n</topology>\r\n<design_settings>\r\n"), std::string::npos);
  EXPECT_EQ(z.find("<profiles>"), std::string::npos);
  EXPECT_EQ(z.find("<import_result>"), std::string::npos);
  EXPECT_EQ(z.substr(z.size() - 8), "</sewer>");
  const std::string prolog = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<?xml-stylesheet href=\"" + data_ +
                             "sewer.css\" type=\"text/css\"?>\r\n<!DOCTYPE sewer SYSTEM \"" + data_ +
                             "sewer.dtd\">\r\n<!--version: 2, 1, 0, 7-->\n<sewer>\r\n<topology>\r\n";
  EXPECT_EQ(z.substr(0, prolog.size()), prolog);
}

TEST_F(ZapisXml, BezVerzeNeniKomentar) {
  trasa_->verze.clear();
  EXPECT_EQ(Zapsano().find("<!--"), std::string::npos);
}

// Stretch 10..20: points inside (also exactly at the ends), pairs only when both ends are in,
// strips and materials from the start with the first one beyond the end cut to the end.
TEST_F(ZapisXml, RozsahPisePouzeUsek) {
  C_Trasa& t = *trasa_;
  t.PridejTerenNiveletu(5.0, 250.0, -1000, -1000, -1000, -1000, false);
  t.PridejTerenNiveletu(10.0, 250.0, -1000, -1000, -1000, -1000, false);
  t.PridejTerenNiveletu(20.0, 250.0, -1000, -1000, -1000, -1000, false);
  t.PridejTerenNiveletu(20.01, 250.0, -1000, -1000, -1000, -1000, false);
  t.PridejChranicku(12.0, 18.0, 300, 0.0, "uvnitr");
  t.PridejChranicku(15.0, 25.0, 300, 0.0, "ven");
  t.PridejMaterial(0.0, 1, 300.0, "A", 0.001f, -1.0f);
  t.PridejMaterial(10.5, 1, 300.0, "B", 0.001f, -1.0f);
  t.PridejMaterial(20.0, 1, 300.0, "C", 0.001f, -1.0f);
  t.PridejMaterial(22.0, 1, 300.0, "D", 0.001f, -1.0f);
  t.simulace.PridejData({5.0, 1, 1, 1, 1, 1, -1001.0});
  t.simulace.PridejData({15.0, 1, 1, 1, 1, 1, -1001.0});
  t.rozsah_od = 10.0;
  t.rozsah_do = 20.0;
  t.zmeneno = 1;
  const std::string z = Zapsano(true);
  EXPECT_EQ(t.zmeneno, 1) << "a stretch saved elsewhere is no save of the project";
  EXPECT_EQ(z.find("<stationing>5.00</stationing>"), std::string::npos);
  EXPECT_NE(z.find("<stationing>10.00</stationing>"), std::string::npos);
  EXPECT_EQ(z.find("<stationing>20.01</stationing>"), std::string::npos);
  EXPECT_NE(z.find("uvnitr"), std::string::npos);
  EXPECT_EQ(z.find("ven"), std::string::npos);
  EXPECT_EQ(z.find("<name>A</name>"), std::string::npos);
  EXPECT_NE(z.find("<stationing>10.50</stationing>\r\n   <material_typ>"), std::string::npos);
  EXPECT_NE(z.find("<stationing>20.00</stationing>\r\n   <material_typ>1</material_typ>\r\n   <dn>300.000</dn>\r\n"
                   "   <roughness>0.001000</roughness>\r\n   <manning>-1.000000</manning>\r\n   <name>C</name>"),
            std::string::npos);
  EXPECT_EQ(z.find("<name>D</name>"), std::string::npos);
  EXPECT_NE(z.find("<import_result>\r\n <import_result_node>\r\n   <stationing>15.00"), std::string::npos);
  EXPECT_EQ(z.find("<stationing>5.00</stationing>\r\n   <full_flow>"), std::string::npos);
}

TEST_F(ZapisXml, ZapisZaZapisuJeOdmitnut) {
  trasa_->zapis_bezi = 1;
  std::ostringstream s;
  EXPECT_EQ(trasa_->ZapisSe_XML(s, false), 1);
  EXPECT_TRUE(s.str().empty());
  EXPECT_EQ(trasa_->zmeneno, 1);
  ASSERT_EQ(prompts_.shown().size(), 1u);
  EXPECT_EQ(prompts_.shown()[0].caption, "Pozor");
  trasa_->zapis_bezi = 0;
  EXPECT_EQ(trasa_->ZapisSe_XML(s, false), 0);
  EXPECT_EQ(trasa_->zapis_bezi, 0);
  EXPECT_EQ(trasa_->zmeneno, 0);
}

// A write that cannot finish leaves the old file as it was and no temporary file behind.
TEST_F(ZapisXml, NepovedenyZapisNechaPuvodniSoubor) {
  EXPECT_EQ(trasa_->ZapisSe_XML(slozka_ + "neni/a.sxml", false), 2);
  std::filesystem::create_directories(slozka_ + "slozka.sxml");
  trasa_->zmeneno = 1;
  EXPECT_EQ(trasa_->ZapisSe_XML(slozka_ + "slozka.sxml", false), 2);
  EXPECT_EQ(trasa_->zmeneno, 1);
  EXPECT_TRUE(std::filesystem::is_directory(slozka_ + "slozka.sxml"));
  int souboru = 0;
  for (const auto& e : std::filesystem::directory_iterator(slozka_)) souboru += e.is_regular_file();
  EXPECT_EQ(souboru, 0);
  // A good write replaces the file.
  ZapisSoubor(slozka_ + "b.sxml", "stary obsah");
  EXPECT_EQ(trasa_->ZapisSe_XML(slozka_ + "b.sxml", false), 0);
  EXPECT_EQ(CtiSoubor(slozka_ + "b.sxml"), Zapsano());
}

// Saves killed half way leave the old project whole and at most one temporary file, which the
// next save removes; a project opened through a link is saved into the file the link names and
// keeps its permission bits.
TEST_F(ZapisXml, ZabiteUlozeniNechaJedenZbytekAOdkazIPrava) {
  PostavMalyProjekt(*trasa_);
  std::filesystem::create_directories(slozka_ + "skutecne");
  const std::string cil = slozka_ + "skutecne/p.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cil, false), 0);
  const std::string dobry = CtiSoubor(cil);
  ASSERT_GT(dobry.size(), 2000u);
  ASSERT_EQ(::chmod(cil.c_str(), 0640), 0);
  std::filesystem::create_symlink("skutecne/p.sxml", slozka_ + "odkaz.sxml");
  const std::string odkaz = slozka_ + "odkaz.sxml";
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(ZabijZapisUprostred([&] { trasa_->ZapisSe_XML(odkaz, false); }, 1000));
  EXPECT_EQ(CtiSoubor(cil), dobry);
  auto zbytky = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(slozka_ + "skutecne")) n += e.path().filename() != "p.sxml";
    return n;
  };
  EXPECT_EQ(zbytky(), 1);
  trasa_->PridejKulturu(2.0, "nova");
  ASSERT_EQ(trasa_->ZapisSe_XML(odkaz, false), 0);
  EXPECT_EQ(zbytky(), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(odkaz));
  EXPECT_NE(CtiSoubor(cil).find("<name>nova</name>"), std::string::npos) << "the link's file was not saved";
  struct stat st;
  ASSERT_EQ(::stat(cil.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Long and unusual texts: every character survives a write and a read.
TEST_F(ZapisXml, TextyPrezijiZapisACteni) {
  const std::string ampersandy(255, '&');
  const std::string azbuka = "Жук № 5 – ‰ €";
  const std::string entita = "a &lt; b \"c\"";
  trasa_->PridejKulturu(1.0, ampersandy.c_str());
  trasa_->PridejKatastr(1.0, azbuka.c_str());
  trasa_->PridejParcelu(1.0, entita.c_str());
  trasa_->PridejPovodi(1.0, "tab\tkonec\x01");
  const std::string cesta = slozka_ + "texty.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  const std::string bajty = CtiSoubor(cesta);
  EXPECT_NE(bajty.find("&#1046;"), std::string::npos);
  EXPECT_NE(bajty.find("\x96 \x89 \x80"), std::string::npos) << "characters of code page 1250 stay bytes";
  trasa_ = std::make_unique<C_Trasa>();
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(*Prvni(TYP_KULTURA)->kultura->nazev, ampersandy);
  EXPECT_EQ(*Prvni(TYP_KATASTR)->katastr->nazev, azbuka);
  EXPECT_EQ(*Prvni(TYP_PARCELA)->parcela->nazev, entita);
  EXPECT_EQ(*Prvni(TYP_POVODI)->povodi->nazev, "tab\tkonec");
}

// The manhole's lower level is written whenever it differs from the pipe level by more than
// 0.001, also when it is the "not given" -1000.0.
TEST_F(ZapisXml, DolniKotaSachtyJenPriRozdilu) {
  struct Pripad {
    double dolni_kota;
    const char* prvek;  // nullptr: not written
  };
  const Pripad pripady[] = {
      {247.5, "   <lower_level>247.50</lower_level>\r\n"},
      {248.0005, nullptr},
      {247.9985, "   <lower_level>248.00</lower_level>\r\n"},
      {-1000.0, "   <lower_level>-1000.00</lower_level>\r\n"},
  };
  for (const Pripad& p : pripady) {
    trasa_ = std::make_unique<C_Trasa>();
    C_Sach* s = trasa_->PridejSachtu(10.0, 250.0, -1000.0, 248.0, 248.0, -1000.0, nullptr, 180.0, 0, false);
    trasa_->RozsirDataSachty(s, 0.5, 0.5, -1000.0, p.dolni_kota);
    const std::string z = Zapsano();
    if (p.prvek) EXPECT_NE(z.find(std::string("<atyp>0</atyp>\r\n") + p.prvek), std::string::npos) << p.dolni_kota;
    else EXPECT_EQ(z.find("<lower_level>"), std::string::npos) << p.dolni_kota;
  }
}

// Plan coordinates are written whenever a record has them: a route on the national grid lies at
// negative x and y. The marker of no coordinates writes nothing.
TEST_F(ZapisXml, SouradniceSePisiIZaporne) {
  struct Pripad {
    double x, y;
    const char* ocekavano;  // nullptr: not written
  };
  const Pripad pripady[] = {
      {-742310.25, -1043870.5, "   <x_coord>-742310.25</x_coord>\r\n   <y_coord>-1043870.50</y_coord>\r\n"},
      {0.0, 0.0, "   <x_coord>0.00</x_coord>\r\n   <y_coord>0.00</y_coord>\r\n"},
      {1000.5, 20.0, "   <x_coord>1000.50</x_coord>\r\n   <y_coord>20.00</y_coord>\r\n"},
      {BEZ_SOURADNIC, BEZ_SOURADNIC, nullptr},
  };
  for (const Pripad& p : pripady) {
    trasa_ = std::make_unique<C_Trasa>();
    trasa_->PridejTerenNiveletuXY(p.x, p.y, 10.0, 250.0, -1000.0, 248.0, 248.0, -1000.0, false, nullptr);
    const std::string z = Zapsano();
    if (p.ocekavano) EXPECT_NE(z.find(p.ocekavano), std::string::npos) << p.x << "\n" << z;
    else EXPECT_EQ(z.find("_coord>"), std::string::npos) << z;
  }
}

// Attribute names come from the user: whatever they hold, the file stays well formed and passes
// the check, and every value comes back.
TEST_F(ZapisXml, JmenaAtributuVzdyDavajiPlatnySoubor) {
  S_Trasa* p = trasa_->PridejKulturu(1.0, "louka");
  PridejAtribut(p, "1. poznámka", "a");
  PridejAtribut(p, "", "b");
  PridejAtribut(p, "a:b", "c");
  PridejAtribut(p, "dvakrát", "d");
  PridejAtribut(p, "dvakrát", "e");
  PridejAtribut(p, "-x", "f");
  PridejAtribut(p, "xmlns", "g");
  PridejAtribut(p, "a–b", "h");
  const std::string cesta = slozka_ + "atributy.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  trasa_ = std::make_unique<C_Trasa>();
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0) << CtiSoubor(cesta);
  EXPECT_TRUE(prompts_.shown().empty());
  std::string hodnoty;
  for (const SL_Atribut* a = Prvni(TYP_KULTURA)->atributy; a; a = a->next) hodnoty += a->hodnota;
  EXPECT_EQ(hodnoty, "abcdefgh");
}

struct EscapeCase {
  const char* vstup;
  const char* vystup;  // code page 1250
};

TEST(EscapovaniTextu, Tabulka) {
  const EscapeCase cases[] = {
      {"a&b<c>d\"e'", "a&amp;b&lt;c&gt;d&quot;e'"},
      {"&lt;", "&amp;lt;"},
      {"Šíleně žluťoučký", "\x8A\xEDlen\xEC \x9Elu\x9Dou\xE8k\xFD"},
      {"Ж", "&#1046;"},
      {"😀", "&#128512;"},
      {"\x01x\x1f", " x "},
      {"a\r\nb", "a&#13;&#10;b"},
      {"\xC3", "&#65533;"},
      {"\xE2\x82", "&#65533;&#65533;"},
  };
  for (const auto& c : cases) EXPECT_EQ(xmltext::Escapuj(c.vstup), c.vystup) << c.vstup;
}

TEST(EscapovaniTextu, ZkraceniPocitaZnaky) {
  EXPECT_EQ(xmltext::Zkrat("ěščř", 2), "ěš");
  EXPECT_EQ(xmltext::Zkrat("ab", 5), "ab");
  EXPECT_EQ(xmltext::Orez("  \r\n a b \t"), "a b");
}

}  // namespace
}  // namespace testfiles

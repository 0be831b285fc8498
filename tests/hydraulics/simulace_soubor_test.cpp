// The simulation results file: one step, the maxima, and every way the file can be wrong.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "model/trasa.h"

namespace {

std::string Fixtures() {
  const char* d = std::getenv("PELTO_FIXTURES");
  return std::string(d ? d : "tests/fixtures/") + "hydraulics/";
}

std::string Vystup() {
  const char* d = std::getenv("PELTO_TEST_OUT");
  return std::string(d ? d : "/tmp/");
}

void Pis32(std::string& b, uint32_t u) {
  for (int j = 0; j < 4; ++j) b.push_back(static_cast<char>(u >> (8 * j)));
}
void PisF(std::string& b, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  Pis32(b, u);
}

// A results file of n steps of m manholes; manhole j of step k has level 100 + k + j / 10.
std::string Soubor(int32_t n, int32_t m, int kroku_zapsat) {
  std::string b;
  Pis32(b, static_cast<uint32_t>(n));
  Pis32(b, static_cast<uint32_t>(m));
  for (int k = 0; k < kroku_zapsat; ++k) {
    const int16_t rok = 2020;
    b.push_back(static_cast<char>(rok & 0xFF));
    b.push_back(static_cast<char>(rok >> 8));
    b.push_back(static_cast<char>(1 + k));  // month
    b.push_back(static_cast<char>(10 + k)); // day
    b.push_back(static_cast<char>(k));      // hour
    b.push_back(static_cast<char>(30));     // minute
    b.push_back('\0');
    b.push_back('\0');
    for (int j = 0; j < m; ++j) {
      PisF(b, 100.0f + static_cast<float>(k) + static_cast<float>(j) / 10.0f);
      Pis32(b, static_cast<uint32_t>(k * 10 + j));
      PisF(b, 0.5f);
      PisF(b, 99.0f);
      PisF(b, 98.0f);
    }
  }
  return b;
}

void Zapis(const std::string& cesta, const std::string& bajty) {
  std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
  f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

struct Trasa {
  C_Trasa t;
  std::vector<C_Sach*> sachty;
  explicit Trasa(int pocet_sachet) {
    for (int j = 0; j < pocet_sachet; ++j) {
      sachty.push_back(t.PridejSachtu(j * 50.0, 250.0, NEZADANA_KOTA, 240.0, 240.0, NEZADANA_KOTA, "S", 180.0, 0, false));
      t.PridejTerenNiveletu(j * 50.0 + 20.0, 250.0, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, false);
    }
  }
};

}  // namespace

TEST(SouborMouse, JmenoSouboru) {
  C_Trasa t;
  std::string s;
  t.cesta_pruvodni = "ab";
  EXPECT_FALSE(t.VratCestuMouse(s));
  EXPECT_FALSE(t.JsouMouseData());
  t.cesta_pruvodni = "";
  EXPECT_FALSE(t.VratCestuMouse(s));
  t.cesta_pruvodni = "/nikde/projekt.sxml";
  ASSERT_TRUE(t.VratCestuMouse(s));
  EXPECT_EQ(s, "/nikde/projekt.ssed");
  t.cesta_pruvodni = "/nikde/trasa.dxf";
  ASSERT_TRUE(t.VratCestuMouse(s));
  EXPECT_EQ(s, "/nikde/trasa.sed");
  // Characters, not bytes: "žář" is six bytes.
  t.cesta_pruvodni = "/nikde/x.\xC5\xBE\xC3\xA1\xC5\x99";
  ASSERT_TRUE(t.VratCestuMouse(s));
  EXPECT_EQ(s, "/nikde/x.sed");
  // The folder is searched without regard to case.
  t.cesta_pruvodni = Fixtures() + "kopie.sxml";
  ASSERT_TRUE(t.VratCestuMouse(s));
  EXPECT_EQ(s, Fixtures() + "KOPIE.SSED");
  EXPECT_TRUE(t.JsouMouseData());
}

TEST(SouborMouse, KrokZeSouboru) {
  Trasa r(2);
  r.t.cesta_pruvodni = Fixtures() + "trasa.sxml";
  r.t.krok = 1;
  EXPECT_EQ(r.t.NastavDataZ_Mouse(), 2);
  EXPECT_EQ(r.t.simulace_nactena, 1);
  EXPECT_EQ(r.t.pocet_kroku, 3);
  EXPECT_EQ(r.t.krok, 1);
  const C_Sach* s0 = r.sachty[0];
  const C_Sach* s1 = r.sachty[1];
  EXPECT_FLOAT_EQ(s0->krok_data.hladina, 240.9f);
  EXPECT_EQ(s0->krok_data.prutok, 12);
  EXPECT_FLOAT_EQ(s0->krok_data.rychlost, 0.6f);
  EXPECT_FLOAT_EQ(s0->krok_data.hladina_pritok, 240.2f);
  EXPECT_FLOAT_EQ(s0->krok_data.hladina_odtok, 240.1f);
  EXPECT_FLOAT_EQ(s1->krok_data.hladina_pritok, 241.5f);
  EXPECT_EQ(s1->krok_cas.rok, 2024);
  EXPECT_EQ(s1->krok_cas.mesic, 5);
  EXPECT_EQ(s1->krok_cas.den, 6);
  EXPECT_EQ(s1->krok_cas.hodina, 7);
  EXPECT_EQ(s1->krok_cas.minuta, 18);
  // Past the last step the playback starts again at step 0.
  r.t.krok = 5;
  EXPECT_EQ(r.t.NastavDataZ_Mouse(), 2);
  EXPECT_EQ(r.t.krok, 0);
  EXPECT_FLOAT_EQ(s0->krok_data.hladina, 240.5f);
  EXPECT_EQ(s0->krok_cas.minuta, 8);
  r.t.SmazDataZ_Mouse();
  EXPECT_EQ(r.t.simulace_nactena, 0);
}

TEST(SouborMouse, MaximaNahrazujiCelyZaznam) {
  Trasa r(2);
  r.t.cesta_pruvodni = Fixtures() + "trasa.sxml";
  r.t.krok = 2;
  EXPECT_EQ(r.t.NastavMaxDataZ_Mouse(), 2);
  EXPECT_EQ(r.t.simulace_nactena, 1);
  EXPECT_EQ(r.t.krok, 2);  // not looked at
  // Manhole 0: step 1 has the highest level, but step 2's arriving-pipe level beats the kept
  // record's, so step 2's whole record is the maximum.
  const C_Sach* s0 = r.sachty[0];
  EXPECT_FLOAT_EQ(s0->max_data.hladina, 240.7f);
  EXPECT_EQ(s0->max_data.prutok, 11);
  EXPECT_EQ(s0->max_cas.minuta, 28);
  // Manhole 1: step 0 has the highest level, step 1 the higher arriving-pipe level.
  const C_Sach* s1 = r.sachty[1];
  EXPECT_FLOAT_EQ(s1->max_data.hladina, 240.8f);
  EXPECT_FLOAT_EQ(s1->max_data.hladina_pritok, 241.5f);
  EXPECT_EQ(s1->max_cas.minuta, 18);
}

TEST(SouborMouse, ChybySouboru) {
  const std::string cesta = Vystup() + "mouse_chyby.ssed";
  struct Pripad {
    const char* nazev;
    std::string bajty;
    int krok;
    int krok_vysledek, max_vysledek;
    int krok_po;  // the step the playback stands at after the read
  };
  std::string kratky = Soubor(3, 2, 3);
  kratky.resize(8 + 48 + 8 + 20 + 7);  // step 1 ends inside its second manhole
  const Pripad pripady[] = {
      {"dobry", Soubor(3, 2, 3), 2, 2, 2, 2},
      {"o sachtu mene", Soubor(3, 1, 3), 0, -2, -2, 0},
      {"o sachtu vice", Soubor(3, 3, 3), 0, -2, -2, 0},
      {"kratky", kratky, 1, -3, -3, 1},
      {"hlavicka", std::string("\x03\x00\x00\x00\x02", 5), 0, -3, -3, 0},
      {"prazdny", std::string(), 0, -3, -3, 0},
      {"N obrovske", Soubor(0x7fffffff, 2, 2), 1, 2, -3, 1},
      {"N zaporne", Soubor(-4, 2, 2), 0, -3, -3, 0},
      {"N nula", Soubor(0, 2, 0), 0, -3, 2, 0},
      // the extreme counts of a damaged header: no step to read, and the step starts again at 0
      {"N nejmensi", Soubor(INT32_MIN, 2, 2), 1, -3, -3, 0},
      {"N a M nejmensi", Soubor(INT32_MIN, INT32_MIN, 0), 1, -2, -2, 0},
      {"N a M nejvetsi", Soubor(INT32_MAX, INT32_MAX, 0), 1, -2, -2, 1},
      {"M nejvetsi", Soubor(3, INT32_MAX, 0), 1, -2, -2, 1},
  };
  for (const Pripad& p : pripady) {
    Zapis(cesta, p.bajty);
    Trasa r(2);
    r.t.cesta_pruvodni = Vystup() + "mouse_chyby.sxml";
    for (C_Sach* s : r.sachty) s->krok_data.prutok = s->max_data.prutok = -77;
    r.t.krok = p.krok;
    EXPECT_EQ(r.t.NastavDataZ_Mouse(), p.krok_vysledek) << p.nazev;
    EXPECT_EQ(r.t.krok, p.krok_po) << p.nazev;
    EXPECT_EQ(r.t.simulace_nactena, 1) << p.nazev;
    EXPECT_EQ(r.t.NastavMaxDataZ_Mouse(), p.max_vysledek) << p.nazev;
    EXPECT_EQ(r.t.simulace_nactena, 1) << p.nazev;
    if (p.krok_vysledek == -2) {
      EXPECT_EQ(r.sachty[0]->krok_data.prutok, -77) << p.nazev;
    }
  }
  // The short file fills the manholes before the short record.
  Zapis(cesta, kratky);
  Trasa r(2);
  r.t.cesta_pruvodni = Vystup() + "mouse_chyby.sxml";
  r.t.krok = 1;
  EXPECT_EQ(r.t.NastavDataZ_Mouse(), -3);
  EXPECT_EQ(r.sachty[0]->krok_data.prutok, 10);
  EXPECT_FLOAT_EQ(r.sachty[0]->krok_data.hladina, 101.0f);
  EXPECT_FLOAT_EQ(r.sachty[1]->krok_data.hladina, 101.1f);  // the bytes that came
}

TEST(SouborMouse, BezSachetABezSouboru) {
  C_Trasa prazdna;
  prazdna.cesta_pruvodni = Fixtures() + "trasa.sxml";
  EXPECT_EQ(prazdna.NastavDataZ_Mouse(), 0);
  EXPECT_EQ(prazdna.NastavMaxDataZ_Mouse(), 0);
  EXPECT_EQ(prazdna.simulace_nactena, 0);
  Trasa r(2);
  r.t.cesta_pruvodni = Fixtures() + "neni.sxml";
  EXPECT_FALSE(r.t.JsouMouseData());
  EXPECT_EQ(r.t.NastavDataZ_Mouse(), -1);
  EXPECT_EQ(r.t.simulace_nactena, 1);
  EXPECT_EQ(r.t.NastavMaxDataZ_Mouse(), -1);
  r.t.cesta_pruvodni = "x";
  EXPECT_EQ(r.t.NastavDataZ_Mouse(), -1);
  EXPECT_EQ(r.t.NastavMaxDataZ_Mouse(), -1);
}

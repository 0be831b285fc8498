// The autosave copy: its name, a write that leaves the modified mark alone, one refused while
// another write runs, a failure given back; the copy a program killed while it writes the next
// one leaves is always a whole project; and the interval as typed and as the timer takes it.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "files/maly_projekt.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"
#include "slozka_testu.h"
#include "zaloha.h"

namespace {

class Zaloha : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka_ = SlozkaTestu();
  }
  void TearDown() override {
    g_ProfilyVykopu.SmazVse();
    g_ProfilyPotrubi.SmazVse();
  }
  static std::string Precti(const std::string& cesta) { return PrectiSoubor(cesta); }
  std::string slozka_;
  CVykres vykres_;
};

}  // namespace

TEST(ZalohaJmena, TheCopyNameAndTheInterval) {
  const struct {
    const char* projekt;
    const char* kopie;
  } jmena[] = {
      {"/p/trasa.sxml", "/p/trasa.sBAK"}, {"/p/Trasa.SEW", "/p/Trasa.BAK"},
      {"/p/s.sxmlt", "/p/s.sxBAK"},      {"ab", ""},
  };
  for (const auto& j : jmena) EXPECT_EQ(CestaZalohy(j.projekt), j.kopie) << j.projekt;

  const struct {
    const char* text;
    bool platny;
    int minuty;
  } intervaly[] = {
      {"5", true, 5},      {" 10\r\n", true, 10}, {"0", true, 0},      {"600", true, 600},
      {"0005", true, 5},   {"601", false, 0},     {"-1", false, 0},    {"", false, 0},
      {" \n", false, 0},   {"abc", false, 0},     {"5 min", false, 0}, {"1e2", false, 0},
      {"99999999999999", false, 0},
  };
  for (const auto& i : intervaly) {
    int m = -7;
    EXPECT_EQ(PrectiInterval(i.text, m), i.platny) << i.text;
    EXPECT_EQ(m, i.platny ? i.minuty : -7) << i.text;
  }

  const struct {
    int minuty, jednotka, perioda;
  } periody[] = {
      {0, 60000, 0},         {-5, 60000, 0},       {10, 60000, 600000}, {600, 60000, 36000000},
      {100000, 60000, 36000000}, {3, 50, 150},     {3, 0, 3},           {3, 1000000000, 180000},
  };
  for (const auto& p : periody)
    EXPECT_EQ(PeriodaZalohy(p.minuty, p.jednotka), p.perioda) << p.minuty << " " << p.jednotka;
  EXPECT_EQ(OrezInterval(-3), 0);
  EXPECT_EQ(OrezInterval(9999), 600);
}

TEST_F(Zaloha, TheCopyIsTheWholeProjectAndLeavesTheModifiedMarkAlone) {
  C_Trasa trasa;
  testfiles::PostavMalyProjekt(trasa);
  const std::string projekt = slozka_ + "maly.sxml";
  for (unsigned char zmeneno : {0, 1}) {
    trasa.zmeneno = zmeneno;
    ASSERT_EQ(ZapisZalohu(trasa, projekt), 0);
    EXPECT_EQ(trasa.zmeneno, zmeneno);
  }
  std::string cely;
  ASSERT_EQ(trasa.SestavXML(cely, false), 0);
  EXPECT_EQ(Precti(slozka_ + "maly.sBAK"), cely);
  // nothing else is left in the folder
  int souboru = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(slozka_)) ++souboru;
  EXPECT_EQ(souboru, 1);

  // while the project's own save runs, nothing is written and nothing is said
  trasa.zapis_bezi = 1;
  trasa.zmeneno = 0;
  std::filesystem::remove(slozka_ + "maly.sBAK");
  EXPECT_EQ(ZapisZalohu(trasa, projekt), 1);
  EXPECT_FALSE(std::filesystem::exists(slozka_ + "maly.sBAK"));
  EXPECT_EQ(trasa.zmeneno, 0);
  trasa.zapis_bezi = 0;

  // a folder that is not there gives its errno
  EXPECT_EQ(ZapisZalohu(trasa, slozka_ + "neni/maly.sxml"), ENOENT);
}

TEST_F(Zaloha, AProgramKilledWhileItWritesTheNextCopyLeavesAWholeOne) {
  const auto postav = [](C_Trasa& t) {
    for (int i = 0; i < 3000; ++i)
      t.PridejTerenNiveletu(i * 2.0, 250.0 + (i % 17) * 0.1, NEZADANA_KOTA, 248.0 - i * 0.001, NEZADANA_KOTA,
                            NEZADANA_KOTA, false);
  };
  const std::string projekt = slozka_ + "velky.sxml";
  const std::string kopie = CestaZalohy(projekt);
  C_Trasa vzor;
  postav(vzor);
  std::mt19937 nahoda(12345);
  for (int kolo = 0; kolo < 25; ++kolo) {
    SCOPED_TRACE(kolo);
    int pripraven[2];
    ASSERT_EQ(::pipe(pripraven), 0);
    const pid_t dite = ::fork();
    ASSERT_GE(dite, 0);
    if (dite == 0) {
      ::close(pripraven[0]);
      C_Trasa t;
      postav(t);
      // each copy with another inflow, so that each differs from the one before; the parent
      // waits for the first
      t.pritok = kolo * 1000;
      ZapisZalohu(t, projekt);
      if (::write(pripraven[1], "x", 1) != 1) ::_exit(1);
      for (int i = 1;; ++i) {
        t.pritok = kolo * 1000 + i;
        ZapisZalohu(t, projekt);
      }
    }
    ::close(pripraven[1]);
    char c;
    ASSERT_EQ(::read(pripraven[0], &c, 1), 1);
    ::close(pripraven[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(nahoda() % 40000));
    ::kill(dite, SIGKILL);
    int stav = 0;
    ASSERT_EQ(::waitpid(dite, &stav, 0), dite);

    // the copy is exactly the project with the inflow it names
    const std::string obsah = Precti(kopie);
    const size_t q = obsah.find("<in_q>");
    ASSERT_NE(q, std::string::npos);
    vzor.pritok = std::strtod(obsah.c_str() + q + 6, nullptr);
    std::string cekany;
    ASSERT_EQ(vzor.SestavXML(cekany, false), 0);
    ASSERT_EQ(obsah.size(), cekany.size());
    EXPECT_TRUE(obsah == cekany);
  }
}

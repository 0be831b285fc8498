// The lock file: its freshness across the ends of a day, a month and a year and from a clock
// ahead, its lines as written and as a Windows desktop writes them, what taking it does to each
// lock it finds, and two processes taking one lock at the same moment.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "slozka_testu.h"
#include "zamek.h"

namespace {

// Takes the date as people write it, month 1 to 12 and the full year, and gives the moment in the
// local zone of the machine running the test. mktime wants the year counted from 1900 and the
// month from 0, so 2024, 5 goes in as 124, 4.
std::time_t Mistni(int rok, int mesic, int den, int hodina, int minuta, int sekunda = 0) {
  std::tm t {};
  t.tm_year = rok - 1900;
  t.tm_mon = mesic - 1;
  t.tm_mday = den;
  t.tm_hour = hodina;
  t.tm_min = minuta;
  t.tm_sec = sekunda;
  // Makes mktime find out itself whether summer time applies on that date. The 0 left by the
  // braces would mean standard time, and a May date would come out an hour off in a zone that has
  // summer time.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// Each test starts with an emptied folder and a project path in it. The tests never create the
// project itself, since only the lock beside it matters.
class Zamek : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka_ = SlozkaTestu();
    projekt_ = slozka_ + "trasa.sxml";
  }
  void Zapis(const std::string& cesta, const std::string& obsah) { ZapisSoubor(cesta, obsah); }
  static std::string Precti(const std::string& cesta) { return PrectiSoubor(cesta); }
  std::string slozka_;
  std::string projekt_;
};

}  // namespace

// Both moments are passed in, so the result doesn't hang on the real clock. The limit is
// inclusive: 10:00 tested at 10:30:00 still holds, one second later it doesn't. The difference has
// to be taken between whole moments, not clock fields: 23:50 to 0:05 is 15 minutes, 23:40 to 0:15
// over the new year is 35. A lock dated ahead holds at two minutes but not at an hour.
TEST(ZamekCas, FreshForHalfAnHourOnRealTimes) {
  const struct {
    const char* co;
    std::time_t zapsano, ted;
    bool plati;
  } pripady[] = {
      {"20 minutes ago in the same hour", Mistni(2024, 5, 6, 10, 5), Mistni(2024, 5, 6, 10, 25), true},
      {"10:05 tested at 10:36", Mistni(2024, 5, 6, 10, 5), Mistni(2024, 5, 6, 10, 36), false},
      {"10:50 tested at 11:15", Mistni(2024, 5, 6, 10, 50), Mistni(2024, 5, 6, 11, 15), true},
      {"10:40 tested at 11:15", Mistni(2024, 5, 6, 10, 40), Mistni(2024, 5, 6, 11, 15), false},
      {"exactly 30 minutes", Mistni(2024, 5, 6, 10, 0), Mistni(2024, 5, 6, 10, 30), true},
      {"30 minutes and a second", Mistni(2024, 5, 6, 10, 0), Mistni(2024, 5, 6, 10, 30, 1), false},
      {"just written", Mistni(2024, 5, 6, 10, 0), Mistni(2024, 5, 6, 10, 0), true},
      {"across midnight", Mistni(2024, 5, 6, 23, 50), Mistni(2024, 5, 7, 0, 5), true},
      {"across midnight, too old", Mistni(2024, 5, 6, 23, 20), Mistni(2024, 5, 7, 0, 5), false},
      {"across a month end", Mistni(2024, 1, 31, 23, 55), Mistni(2024, 2, 1, 0, 10), true},
      {"across a leap day", Mistni(2024, 2, 29, 23, 45), Mistni(2024, 3, 1, 0, 14), true},
      {"across a year end", Mistni(2023, 12, 31, 23, 45), Mistni(2024, 1, 1, 0, 10), true},
      {"across a year end, too old", Mistni(2023, 12, 31, 23, 40), Mistni(2024, 1, 1, 0, 15), false},
      {"yesterday at the same time", Mistni(2024, 5, 5, 10, 0), Mistni(2024, 5, 6, 10, 0), false},
      {"a clock two minutes ahead", Mistni(2024, 5, 6, 10, 2), Mistni(2024, 5, 6, 10, 0), true},
      {"a clock an hour ahead", Mistni(2024, 5, 6, 11, 0), Mistni(2024, 5, 6, 10, 0), false},
      {"dated tomorrow", Mistni(2024, 5, 7, 10, 0), Mistni(2024, 5, 6, 10, 0), false},
      {"no time at all", -1, Mistni(2024, 5, 6, 10, 0), false},
  };
  for (const auto& p : pripady) EXPECT_EQ(ZamekPlati(p.zapsano, p.ted), p.plati) << p.co;
}

TEST_F(Zamek, EightLinesWrittenAndReadBackAlsoWithWindowsLineEnds) {
  const std::time_t kdy = Mistni(2024, 3, 9, 7, 4, 59);
  const std::string text = TextZamku({"stroj", "jana"}, kdy);
  // Numbers carry no leading zeros, and a tab parts each from its label.
  EXPECT_EQ(text, "stroj\njana\n2024\tyear\n3\tmonth\n9\tday\n7\thour\n4\tminute\n59\tsecond\n");

  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // The names of an older desktop in code page 1250: "Účetní" and "Jiří".
  const std::string cp1250 =
      "\xDA\xE8" "etn\xED\r\nJi\xF8\xED\r\n2024\tyear\r\n3\tmonth\r\n9\tday\r\n7\thour\r\n4\tminute\r\n59\tsecond\r\n";
  // The two names are read back unlike each other: the computer without its line end, the user
  // with a single line feed, even where the file has CR LF.
  const struct {
    const char* co;
    std::string obsah;
    const char* pocitac;
    const char* uzivatel;
  } pripady[] = {
      {"as written here", text, "stroj", "jana\n"},
      {"CR LF", crlf, "stroj", "jana\n"},
      {"code page 1250", cp1250, "Účetní", "Jiří\n"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    Zapis(CestaZamku(projekt_), p.obsah);
    S_Zamek z;
    ASSERT_TRUE(PrectiZamek(CestaZamku(projekt_), z));
    EXPECT_EQ(z.pocitac, p.pocitac);
    EXPECT_EQ(z.uzivatel, p.uzivatel);
    // Equal to the second, so all six date and time lines must have been read.
    EXPECT_EQ(z.cas, kdy);
    EXPECT_TRUE(z.uplny);
  }
  // One variable serves the three reads below, so each must set the fields checked after it.
  S_Zamek z;
  EXPECT_FALSE(PrectiZamek(slozka_ + "jiny.sxml^^^", z));
  // an old lock without seconds still has its time; a damaged one has none
  Zapis(CestaZamku(projekt_), "a\nb\n2024\tyear\n3\tmonth\n9\tday\n7\thour\n4\tminute\n");
  ASSERT_TRUE(PrectiZamek(CestaZamku(projekt_), z));
  // The missing seconds count as 0, and only uplny tells that a line was absent.
  EXPECT_EQ(z.cas, Mistni(2024, 3, 9, 7, 4, 0));
  EXPECT_FALSE(z.uplny);
  Zapis(CestaZamku(projekt_), "a\nb\n2024\tyear\n13\tmonth\n9\tday\n7\thour\n4\tminute\n0\tsecond\n");
  ASSERT_TRUE(PrectiZamek(CestaZamku(projekt_), z));
  // mktime alone would turn month 13 of 2024 into January 2025, so the reader has to refuse it.
  // The read still succeeds, and the -1 makes ZamekPlati call the lock stale.
  EXPECT_EQ(z.cas, -1);
  // The suffix goes after the whole name with its letter case kept, unlike the autosave copy,
  // whose suffix replaces the last three characters.
  EXPECT_EQ(CestaZamku("/p/Trasa.SXML"), "/p/Trasa.SXML^^^");
}

TEST_F(Zamek, TakingTheLockReplacesOnlyOwnOrStaleLocks) {
  // The lock texts are dated relative to this fixed moment, which is also handed to ZamkniProjekt:
  // 31 * 60 is one minute past the limit.
  const std::time_t ted = Mistni(2024, 5, 6, 10, 0);
  const S_Identita ja{"tady", "ja"};
  const S_Identita kolega{"tam", "kolega"};
  // Ownership goes by the computer name alone, compared with letter case: another user on "tady"
  // is replaced, while "TADY" counts as a different computer. A foreign lock stops us only while
  // it is fresh.
  const struct {
    const char* co;
    std::string pred;  // the lock file before ("": none)
    VysledekZamku vysledek;
    bool nahrazen;     // the lock names this computer afterwards
    bool stary = false;  // the file was last written minutes ago
  } pripady[] = {
      {"none", "", VysledekZamku::drzim, true},
      {"this computer's, fresh", TextZamku(ja, ted - 60), VysledekZamku::drzim, true},
      {"this computer's, another user", TextZamku({"tady", "jiny"}, ted - 60), VysledekZamku::drzim, true},
      {"another computer's, fresh", TextZamku(kolega, ted - 600), VysledekZamku::cizi, false},
      {"another computer's, its clock a little ahead", TextZamku(kolega, ted + 90), VysledekZamku::cizi, false},
      {"another computer's, letter case differs", TextZamku({"TADY", "ja"}, ted - 60), VysledekZamku::cizi, false},
      {"another computer's, left over", TextZamku(kolega, ted - 31 * 60), VysledekZamku::drzim, true},
      {"another computer's, dated tomorrow", TextZamku(kolega, ted + 24 * 3600), VysledekZamku::drzim, true},
      {"damaged", "tam\n", VysledekZamku::drzim, true, true},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    std::filesystem::remove(CestaZamku(projekt_));
    if (!p.pred.empty()) Zapis(CestaZamku(projekt_), p.pred);
    // A damaged lock has no time inside, so the age of the file has to speak for it. That age runs
    // on the real clock, not on ted.
    if (p.stary) {
      // older than the moment another program could still be writing it
      const auto stary = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
      std::filesystem::last_write_time(CestaZamku(projekt_), stary);
    }
    S_Zamek drzitel;
    EXPECT_EQ(ZamkniProjekt(projekt_, ja, ted, &drzitel), p.vysledek);
    if (p.nahrazen) {
      EXPECT_EQ(Precti(CestaZamku(projekt_)), TextZamku(ja, ted));
    } else {
      // A refused attempt must leave the other computer's lock byte for byte as it was, and report
      // its holder for the caller to name.
      EXPECT_EQ(Precti(CestaZamku(projekt_)), p.pred);
      EXPECT_EQ(drzitel.pocitac, p.pred.substr(0, p.pred.find('\n')));
      EXPECT_EQ(drzitel.uzivatel.back(), '\n');
    }
  }
  // a folder where nothing can be made: no lock, and no way to tell another computer
  EXPECT_EQ(ZamkniProjekt(slozka_ + "neni/trasa.sxml", ja, ted), VysledekZamku::nelze);
}

// Unlocking compares the identity in the file with the one given: a colleague's lock stays, our
// own goes, and a second call finds nothing to remove.
TEST_F(Zamek, TheLockGoesOnlyWhileItIsOurs) {
  Zapis(CestaZamku(projekt_), TextZamku({"tam", "kolega"}, std::time(nullptr)));
  OdemkniProjekt(projekt_, {"tady", "ja"});
  EXPECT_TRUE(std::filesystem::exists(CestaZamku(projekt_)));
  Zapis(CestaZamku(projekt_), TextZamku({"tady", "ja"}, std::time(nullptr)));
  OdemkniProjekt(projekt_, {"tady", "ja"});
  EXPECT_FALSE(std::filesystem::exists(CestaZamku(projekt_)));
  OdemkniProjekt(projekt_, {"tady", "ja"});  // none: nothing happens
}

TEST_F(Zamek, OfTwoComputersOpeningAtOnceExactlyOneWins) {
  for (int kolo = 0; kolo < 40; ++kolo) {
    SCOPED_TRACE(kolo);
    std::filesystem::remove(CestaZamku(projekt_));
    // The pipe is the starting signal. Nobody writes to it; a read returns 0 only once every copy
    // of the write end is closed, so each child first closes its own and then waits for the
    // parent, whose close releases both together.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t deti[2];
    const char* jmena[2] = {"pc-a", "pc-b"};
    for (int i = 0; i < 2; ++i) {
      deti[i] = ::fork();
      ASSERT_GE(deti[i], 0);
      if (deti[i] == 0) {
        ::close(start[1]);
        char c;
        // both start when the pipe closes
        while (::read(start[0], &c, 1) > 0) {
        }
        // The result travels back as the exit status. _exit leaves at once, so the child doesn't
        // run the rest of the test or the exit handlers copied from the parent.
        const VysledekZamku v = ZamkniProjekt(projekt_, {jmena[i], "u"}, std::time(nullptr));
        ::_exit(static_cast<int>(v));
      }
    }
    ::close(start[0]);
    ::close(start[1]);
    int vysledky[2];
    for (int i = 0; i < 2; ++i) {
      int stav = 0;
      ASSERT_EQ(::waitpid(deti[i], &stav, 0), deti[i]);
      // A child ended by a signal has no exit status to compare.
      ASSERT_TRUE(WIFEXITED(stav));
      vysledky[i] = WEXITSTATUS(stav);
    }
    const int drzim = static_cast<int>(VysledekZamku::drzim);
    const int cizi = static_cast<int>(VysledekZamku::cizi);
    // Two holders would mean both computers could write the project, two refusals that nobody
    // could; nelze from either fails too.
    ASSERT_TRUE((vysledky[0] == drzim && vysledky[1] == cizi) || (vysledky[0] == cizi && vysledky[1] == drzim))
        << vysledky[0] << " " << vysledky[1];
    S_Zamek z;
    ASSERT_TRUE(PrectiZamek(CestaZamku(projekt_), z));
    // The file must name the one that was told it holds the lock: with results cizi, drzim that is
    // "pc-b".
    EXPECT_EQ(z.pocitac, jmena[vysledky[0] == drzim ? 0 : 1]);
    EXPECT_TRUE(z.uplny);
  }
}

// The lock file: its lines, its freshness on real times, and taking it so that two computers
// cannot both win.

#include "zamek.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

namespace {

constexpr const char* BEZ_JMENA = "no name";
// What the old reader took of a line.
constexpr size_t DELKA_RADKU = 126;
// A lock file is a few dozen bytes; anything past this is no lock of ours.
constexpr std::streamsize NEJVIC_BAJTU = 4096;

// A name as the program shows it: UTF-8 as it stands, anything else read as code page 1250 (a
// lock written on an older desktop).
std::string JakoUtf8(const std::string& s) { return plt::IsValidUtf8(s) ? s : plt::Cp1250ToUtf8(s); }

// The number at the start of a line, as atoi reads it (the words after it do not matter).
long CisloRadku(const std::string& r) { return std::strtol(r.c_str(), nullptr, 10); }

bool ZapisVse(int fd, const std::string& text) {
  size_t hotovo = 0;
  while (hotovo < text.size()) {
    const ssize_t n = ::write(fd, text.data() + hotovo, text.size() - hotovo);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    hotovo += static_cast<size_t>(n);
  }
  return true;
}

// Reads a lock that another program may be writing this very moment: a lock of fewer than
// eight lines that was made in the last two seconds is read again until it is whole (at most a
// second). False when there is no lock file.
bool PrectiHotovy(const std::string& soubor, S_Zamek& zamek) {
  for (int pokus = 0;; ++pokus) {
    if (!PrectiZamek(soubor, zamek)) return false;
    if (zamek.uplny || pokus >= 50) return true;
    struct stat st {};
    if (::stat(soubor.c_str(), &st) != 0) return false;
    if (std::time(nullptr) - st.st_mtime > 2) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

S_Identita TatoIdentita() {
  S_Identita ja;
  char pocitac[HOST_NAME_MAX + 1] = {};
  if (::gethostname(pocitac, sizeof pocitac - 1) == 0 && pocitac[0]) ja.pocitac = JakoUtf8(pocitac);
  else ja.pocitac = BEZ_JMENA;
  std::vector<char> buf(16384);
  struct passwd pw {};
  struct passwd* vysledek = nullptr;
  if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &vysledek) == 0 && vysledek && pw.pw_name &&
      pw.pw_name[0])
    ja.uzivatel = JakoUtf8(pw.pw_name);
  else
    ja.uzivatel = BEZ_JMENA;
  return ja;
}

std::string CestaZamku(const std::string& projekt) { return projekt + "^^^"; }

std::string TextZamku(const S_Identita& kdo, std::time_t kdy) {
  std::tm t {};
  localtime_r(&kdy, &t);
  return kdo.pocitac + "\n" + kdo.uzivatel + "\n" + plt::Format("%d\tyear\n", t.tm_year + 1900) +
         plt::Format("%d\tmonth\n", t.tm_mon + 1) + plt::Format("%d\tday\n", t.tm_mday) +
         plt::Format("%d\thour\n", t.tm_hour) + plt::Format("%d\tminute\n", t.tm_min) +
         plt::Format("%d\tsecond\n", t.tm_sec);
}

bool PrectiZamek(const std::string& soubor, S_Zamek& zamek) {
  zamek = S_Zamek{};
  std::ifstream f(soubor, std::ios::binary);
  if (!f) return false;
  std::string obsah(static_cast<size_t>(NEJVIC_BAJTU), '\0');
  f.read(obsah.data(), NEJVIC_BAJTU);
  obsah.resize(static_cast<size_t>(f.gcount()));

  // The lines with their line ends made LF (a Windows lock file ends its lines with CR LF).
  std::vector<std::string> radky;
  for (size_t a = 0; a < obsah.size() && radky.size() < 8;) {
    const size_t lf = obsah.find('\n', a);
    std::string r = obsah.substr(a, lf == std::string::npos ? std::string::npos : lf - a);
    if (!r.empty() && r.back() == '\r') r.pop_back();
    if (lf != std::string::npos) r += '\n';
    radky.push_back(std::move(r));
    a = lf == std::string::npos ? obsah.size() : lf + 1;
  }
  auto jmeno = [](std::string r, bool konec) {
    const bool s_koncem = !r.empty() && r.back() == '\n';
    if (s_koncem) r.pop_back();
    r = plt::Utf8Left(JakoUtf8(r), DELKA_RADKU);
    if (konec && s_koncem) r += '\n';
    return r;
  };
  if (!radky.empty()) zamek.pocitac = jmeno(radky[0], false);
  if (radky.size() > 1) zamek.uzivatel = jmeno(radky[1], true);
  zamek.uplny = radky.size() == 8 && radky[7].back() == '\n';
  if (radky.size() >= 7) {
    std::tm t {};
    const long rok = CisloRadku(radky[2]), mesic = CisloRadku(radky[3]), den = CisloRadku(radky[4]);
    const long hodina = CisloRadku(radky[5]), minuta = CisloRadku(radky[6]);
    const long sekunda = radky.size() >= 8 ? CisloRadku(radky[7]) : 0;
    const bool rozumne = rok >= 1970 && rok <= 9999 && mesic >= 1 && mesic <= 12 && den >= 1 && den <= 31 &&
                         hodina >= 0 && hodina <= 23 && minuta >= 0 && minuta <= 59 && sekunda >= 0 &&
                         sekunda <= 60;
    if (rozumne) {
      t.tm_year = static_cast<int>(rok - 1900);
      t.tm_mon = static_cast<int>(mesic - 1);
      t.tm_mday = static_cast<int>(den);
      t.tm_hour = static_cast<int>(hodina);
      t.tm_min = static_cast<int>(minuta);
      t.tm_sec = static_cast<int>(sekunda);
      t.tm_isdst = -1;  // the writer's local time, summer or winter as it was then
      zamek.cas = std::mktime(&t);
    }
  }
  return true;
}

bool ZamekPlati(std::time_t zapsano, std::time_t ted) {
  if (zapsano == -1) return false;
  const double stari = std::difftime(ted, zapsano);
  return stari >= -PREDSTIH_HODIN_S && stari <= PLATNOST_ZAMKU_S;
}

VysledekZamku ZamkniProjekt(const std::string& projekt, const S_Identita& kdo, std::time_t ted, S_Zamek* drzitel) {
  const std::string soubor = CestaZamku(projekt);
  const std::string text = TextZamku(kdo, ted);
  for (int pokus = 0; pokus < 3; ++pokus) {
    const int fd = ::open(soubor.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      const bool zapsano = ZapisVse(fd, text);
      if (::close(fd) != 0 || !zapsano) {
        ::unlink(soubor.c_str());
        return VysledekZamku::nelze;
      }
      return VysledekZamku::drzim;
    }
    if (errno != EEXIST) return VysledekZamku::nelze;
    S_Zamek z;
    // Gone since the create was refused: made again.
    if (!PrectiHotovy(soubor, z)) continue;
    if (z.pocitac != kdo.pocitac && ZamekPlati(z.cas, ted)) {
      if (drzitel) *drzitel = z;
      return VysledekZamku::cizi;
    }
    // This computer's own lock, or one left over: replaced whole, never seen half written.
    return plt::WriteFileAtomically(soubor, text) == 0 ? VysledekZamku::drzim : VysledekZamku::nelze;
  }
  return VysledekZamku::nelze;
}

void OdemkniProjekt(const std::string& projekt, const S_Identita& kdo) {
  const std::string soubor = CestaZamku(projekt);
  S_Zamek z;
  if (PrectiZamek(soubor, z) && z.pocitac == kdo.pocitac) ::unlink(soubor.c_str());
}

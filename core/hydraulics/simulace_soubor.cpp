// The results file of the sewer simulation beside the project: a little-endian file of N time
// steps, each an 8-byte time followed by 20 bytes per manhole in the route's list order.
//   0  int32 N (steps)     4  int32 M (manholes)
//   8 + k (8 + 20 M)       the time of step k, then the M manhole records
// Fields are decoded byte by byte (the time record has two unused bytes, so no struct is laid
// over the file), offsets are 64-bit, and every read is checked.

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "model/trasa.h"

namespace {

constexpr int64_t HLAVICKA = 8;
constexpr int64_t CAS = 8;
constexpr int64_t ZAZNAM = 20;

uint32_t CtiU32(const unsigned char* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}
int32_t CtiI32(const unsigned char* b) { return static_cast<int32_t>(CtiU32(b)); }
float CtiF32(const unsigned char* b) {
  const uint32_t u = CtiU32(b);
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}
void PisU32(unsigned char* b, uint32_t u) {
  for (int j = 0; j < 4; ++j) b[j] = static_cast<unsigned char>(u >> (8 * j));
}
void PisF32(unsigned char* b, float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  PisU32(b, u);
}

void ZapisData(const S_MouseData& d, unsigned char* b) {
  PisF32(b, d.hladina);
  PisU32(b + 4, static_cast<uint32_t>(d.prutok));
  PisF32(b + 8, d.rychlost);
  PisF32(b + 12, d.hladina_pritok);
  PisF32(b + 16, d.hladina_odtok);
}

S_MouseData CtiData(const unsigned char* b) {
  S_MouseData d;
  d.hladina = CtiF32(b);
  d.prutok = CtiI32(b + 4);
  d.rychlost = CtiF32(b + 8);
  d.hladina_pritok = CtiF32(b + 12);
  d.hladina_odtok = CtiF32(b + 16);
  return d;
}

S_MouseCas CtiCas(const unsigned char* b) {
  S_MouseCas c;
  c.rok = static_cast<int16_t>(static_cast<uint16_t>(b[0] | b[1] << 8));
  c.mesic = b[2];
  c.den = b[3];
  c.hodina = b[4];
  c.minuta = b[5];
  return c;
}

// Reads one manhole record over `d`: the bytes that arrive replace the first bytes of `d`.
// False on a short read.
bool CtiZaznam(std::FILE* f, S_MouseData& d) {
  unsigned char b[ZAZNAM];
  ZapisData(d, b);
  const size_t n = std::fread(b, 1, ZAZNAM, f);
  d = CtiData(b);
  return n == static_cast<size_t>(ZAZNAM);
}

bool CtiCasKroku(std::FILE* f, S_MouseCas& c) {
  unsigned char b[CAS];
  if (std::fread(b, 1, CAS, f) != static_cast<size_t>(CAS)) return false;
  c = CtiCas(b);
  return true;
}

class C_Soubor {
 public:
  explicit C_Soubor(const std::string& cesta) : f_(std::fopen(cesta.c_str(), "rb")) {}
  ~C_Soubor() {
    if (f_) std::fclose(f_);
  }
  C_Soubor(const C_Soubor&) = delete;
  C_Soubor& operator=(const C_Soubor&) = delete;
  std::FILE* get() const { return f_; }
  int64_t Velikost() const {
    struct stat st {};
    return fstat(fileno(f_), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
  }

 private:
  std::FILE* f_;
};

// The header; false on a short read.
bool CtiHlavicku(std::FILE* f, int32_t& n, int32_t& m) {
  unsigned char b[HLAVICKA];
  if (std::fread(b, 1, HLAVICKA, f) != static_cast<size_t>(HLAVICKA)) return false;
  n = CtiI32(b);
  m = CtiI32(b + 4);
  return true;
}

// Offset of step k: 64-bit, so no count in the file can wrap it.
int64_t PosunKroku(int64_t k, int64_t m) { return HLAVICKA + k * (CAS + ZAZNAM * m); }

char MalePismeno(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StejneBezVelikosti(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t j = 0; j < a.size(); ++j)
    if (MalePismeno(a[j]) != MalePismeno(b[j])) return false;
  return true;
}

}  // namespace

bool C_Trasa::VratCestuMouse(std::string& soubor) const {
  // The last three characters, not bytes: a UTF-8 name is never cut inside a character.
  size_t konec_jmena = cesta_pruvodni.size();
  for (int znaky = 0; znaky < 3; ++znaky) {
    if (konec_jmena == 0) return false;
    --konec_jmena;
    while (konec_jmena > 0 && (static_cast<unsigned char>(cesta_pruvodni[konec_jmena]) & 0xC0) == 0x80)
      --konec_jmena;
  }
  soubor = cesta_pruvodni.substr(0, konec_jmena) + "sed";

  // Files copied from Windows may differ in case: take the one name in the folder that matches.
  std::error_code chyba;
  const std::filesystem::path cesta(soubor);
  if (std::filesystem::exists(cesta, chyba)) return true;
  const std::filesystem::path slozka = cesta.has_parent_path() ? cesta.parent_path() : std::filesystem::path(".");
  const std::string jmeno = cesta.filename().string();
  std::filesystem::directory_iterator it(slozka, chyba);
  if (chyba) return true;
  for (const auto& polozka : it) {
    const std::string kandidat = polozka.path().filename().string();
    if (StejneBezVelikosti(kandidat, jmeno)) {
      soubor = (cesta.has_parent_path() ? (slozka / kandidat) : std::filesystem::path(kandidat)).string();
      break;
    }
  }
  return true;
}

namespace {

// Opens the results file of `t` and reads its header: n steps of m records, and `pocet` manholes
// of the route that should have them. The simulation counts as loaded once a route with manholes
// has looked for its file. 1 when `f` stands after the header; else the readers' result: 0 for a
// route without manholes, -1 when there is no file, -3 for a short header.
int OtevriVysledky(C_Trasa& t, std::unique_ptr<C_Soubor>& f, int32_t& pocet, int32_t& n, int32_t& m) {
  pocet = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next)
    if (u->data->typ == TYP_SACHTA && u->data->sachta) ++pocet;
  if (pocet == 0) return 0;
  std::string cesta_souboru;
  const bool jmeno = t.VratCestuMouse(cesta_souboru);
  t.simulace_nactena = 1;
  if (!jmeno) return -1;
  f = std::make_unique<C_Soubor>(cesta_souboru);
  if (!f->get()) return -1;
  if (!CtiHlavicku(f->get(), n, m)) return -3;
  t.pocet_kroku = n;
  return 1;
}

}  // namespace

int C_Trasa::NastavDataZ_Mouse() {
  simulace_nactena = 0;
  std::unique_ptr<C_Soubor> soubor;
  int32_t pocet = 0, n = 0, m = 0;
  const int otevren = OtevriVysledky(*this, soubor, pocet, n, m);
  if (otevren <= 0) return otevren;
  C_Soubor& f = *soubor;
  // krok > n - 1, without the subtraction that the smallest count in a damaged header overflows
  if (krok >= n || krok < 0) krok = 0;
  if (m != pocet) return -2;
  if (n <= 0) return -3;  // no step to read
  if (fseeko(f.get(), static_cast<off_t>(PosunKroku(krok, m)), SEEK_SET) != 0) return -3;
  S_MouseCas cas;
  if (!CtiCasKroku(f.get(), cas)) return -3;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa* p = u->data;
    if (p->typ != TYP_SACHTA || !p->sachta) continue;
    p->sachta->krok_cas = cas;
    if (!CtiZaznam(f.get(), p->sachta->krok_data)) return -3;
  }
  return m;
}

int C_Trasa::NastavMaxDataZ_Mouse() {
  std::unique_ptr<C_Soubor> soubor;
  int32_t pocet = 0, n = 0, m = 0;
  const int otevren = OtevriVysledky(*this, soubor, pocet, n, m);
  if (otevren <= 0) return otevren;
  C_Soubor& f = *soubor;
  if (m != pocet) return -2;
  // The count of steps must be one the file can hold; a corrupt count would read on for ever.
  if (n < 0 || f.Velikost() < PosunKroku(n, m)) return -3;
  for (int32_t k = 0; k < n; ++k) {
    S_MouseCas cas;
    if (!CtiCasKroku(f.get(), cas)) return -3;
    for (DL_Trasa* u = hlava; u; u = u->next) {
      S_Trasa* p = u->data;
      if (p->typ != TYP_SACHTA || !p->sachta) continue;
      C_Sach* s = p->sachta.get();
      S_MouseData d = k == 0 ? S_MouseData{} : s->max_data;
      if (!CtiZaznam(f.get(), d)) return -3;
      if (k == 0) {
        s->max_data = d;
        s->max_cas = cas;
      }
      // Each test against the maximum the test before left.
      if (d.hladina > s->max_data.hladina) {
        s->max_data = d;
        s->max_cas = cas;
      }
      if (d.hladina_pritok > s->max_data.hladina_pritok) {
        s->max_data = d;
        s->max_cas = cas;
      }
      if (d.hladina_odtok > s->max_data.hladina_odtok) {
        s->max_data = d;
        s->max_cas = cas;
      }
    }
  }
  simulace_nactena = 1;
  return m;
}

void C_Trasa::SmazDataZ_Mouse() { simulace_nactena = 0; }

bool C_Trasa::JsouMouseData() {
  std::string cesta_souboru;
  if (!VratCestuMouse(cesta_souboru)) return false;
  C_Soubor f(cesta_souboru);
  return f.get() != nullptr;
}

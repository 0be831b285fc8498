// The field readers of the older text files and the route members that give them their old
// pointer-returning form.

#include "files/sew_pole.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "model/trasa.h"
#include "platform/numbers.h"

namespace sewpole {

namespace {

bool KonecRadku(const char* p, const char* konec) { return p >= konec || *p == '\0'; }

constexpr size_t kMaxCislic = 62;

}  // namespace

const char* PreskocTaby(const char* p, const char* konec) {
  while (p < konec && *p == '\t') ++p;
  return p;
}

const char* PreskocTabyAMezery(const char* p, const char* konec) {
  while (p < konec && (*p == '\t' || *p == ' ')) ++p;
  return p;
}

S_Pole CtiCislo(const char* p, const char* konec, double& hodnota) {
  if (!KonecRadku(p, konec) && *p == '#') {
    hodnota = -1000.0;
    ++p;
    while (!KonecRadku(p, konec) && *p != '\t' && *p != ' ') ++p;
    return {p, 0};
  }
  // A field that begins at the end of its line is empty; a line feed right after a number
  // ends that number with its own code.
  if (KonecRadku(p, konec) || *p == '\n') return {p, -3};
  char cislo[kMaxCislic + 1];
  size_t n = 0;
  for (;; ++p) {
    if (KonecRadku(p, konec) || *p == '\t' || *p == ' ') break;
    const char c = *p;
    if (c == ',' || c == '.' || c == '-' || (c >= '0' && c <= '9')) {
      if (n == kMaxCislic) return {p, -1};
      cislo[n++] = c == ',' ? '.' : c;
      continue;
    }
    hodnota = plt::AtofC(std::string_view(cislo, n));
    return {p, -static_cast<int>(static_cast<unsigned char>(c))};
  }
  if (n == 0) return {p, -3};
  hodnota = plt::AtofC(std::string_view(cislo, n));
  return {p, 0};
}

S_Pole CtiText(const char* p, const char* konec, size_t max_znaku, std::string& text) {
  const char* zacatek = p;
  while (!KonecRadku(p, konec) && *p != '\t' && *p != '\n') {
    if (static_cast<size_t>(p - zacatek) == max_znaku) {
      text.clear();
      return {p, -1};
    }
    ++p;
  }
  text.assign(zacatek, p);
  return {p, 0};
}

C_Radky::C_Radky(std::string_view obsah, size_t max_znaku) : max_znaku_(max_znaku ? max_znaku : 1) {
  // Text mode dropped the carriage return of a CR LF pair before the buffer was filled.
  text_.reserve(obsah.size());
  for (size_t i = 0; i < obsah.size(); ++i) {
    if (obsah[i] == '\r' && (i + 1 == obsah.size() || obsah[i + 1] == '\n')) continue;
    text_.push_back(obsah[i]);
  }
}

bool C_Radky::Dalsi(std::string_view& radek) {
  if (pozice_ >= text_.size()) return false;
  const size_t zbyva = text_.size() - pozice_;
  const size_t mez = zbyva < max_znaku_ ? zbyva : max_znaku_;
  const void* lf = std::memchr(text_.data() + pozice_, '\n', mez);
  const size_t delka = lf ? static_cast<size_t>(static_cast<const char*>(lf) - (text_.data() + pozice_)) + 1 : mez;
  radek = std::string_view(text_.data() + pozice_, delka);
  pozice_ += delka;
  return true;
}

bool NactiSoubor(const std::string& cesta, std::string& obsah) {
  std::ifstream f(cesta, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  if (f.bad()) return false;
  obsah = std::move(s).str();
  return true;
}

}  // namespace sewpole

namespace {

// A code in place of a pointer, as the old readers returned it.
char* Kod(int kod) { return reinterpret_cast<char*>(static_cast<intptr_t>(kod)); }

}  // namespace

char* C_Trasa::PreskocTabMez(char* p) {
  if (!p) return p;
  while (*p == '\t') ++p;
  return p;
}

char* C_Trasa::PreskocTab_or_Mez(char* p) {
  if (!p) return p;
  while (*p == '\t' || *p == ' ') ++p;
  return p;
}

char* C_Trasa::PrectiDouble(char* p, double& hodnota) {
  if (!p) return Kod(-3);
  const sewpole::S_Pole r = sewpole::CtiCislo(p, p + std::strlen(p), hodnota);
  // The decimal commas read become points in the line itself.
  if (*p != '#') {
    for (char* q = p; q < r.konec; ++q) {
      if (*q == ',') *q = '.';
    }
  }
  return r.kod == 0 ? const_cast<char*>(r.konec) : Kod(r.kod);
}

char* C_Trasa::PrectiText(char* src, char* dst, int len) {
  if (!src || !dst || len < 0) return Kod(-1);
  std::string text;
  const sewpole::S_Pole r = sewpole::CtiText(src, src + std::strlen(src), static_cast<size_t>(len), text);
  std::memset(dst, 0, static_cast<size_t>(len) + 1);
  if (r.kod != 0) return Kod(r.kod);
  std::memcpy(dst, text.data(), text.size());
  return const_cast<char*>(r.konec);
}

void C_Trasa::NastavChybu(const char* text) {
  if (text) posledni_chyba = text;
}

#include "hydraulics/pamet_vypoctu.h"

#include <cstring>
#include <vector>

namespace pamet_vypoctu {
namespace {

constexpr std::uint32_t SIGNALNI_NAN = 0x7fa5a5a5u;
// A rebuild of a very long route stops remembering here rather than hold ever more memory.
constexpr std::size_t MAX_ZAZNAMU = std::size_t{1} << 20;

struct S_Zaznam {
  S_Klic klic;
  S_Odpoved odpoved;
  std::uint32_t generace = 0;  // valid while equal to the table's
};

// Open addressing, cleared by moving to the next generation; kept between rebuilds so a
// rebuild does not pay for the table again.
struct S_Tabulka {
  std::vector<S_Zaznam> zaznamy;
  std::size_t pocet = 0;
  std::uint32_t generace = 1;
  bool aktivni = false;
};

S_Tabulka& Tabulka() {
  static thread_local S_Tabulka t;
  return t;
}

std::uint32_t Bity(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

bool Stejne(const S_Klic& a, const S_Klic& b) {
  return a.funkce == b.funkce && a.dn == b.dn && Bity(a.spad) == Bity(b.spad) &&
         Bity(a.koeficient) == Bity(b.koeficient) && Bity(a.qt) == Bity(b.qt);
}

std::size_t Hash(const S_Klic& k) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull;
  for (std::uint32_t w : {k.funkce, static_cast<std::uint32_t>(k.dn), Bity(k.spad), Bity(k.koeficient), Bity(k.qt)}) {
    h ^= w;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  return static_cast<std::size_t>(h);
}

void Vloz(S_Tabulka& t, const S_Klic& k, const S_Odpoved& o) {
  const std::size_t maska = t.zaznamy.size() - 1;
  for (std::size_t i = Hash(k) & maska;; i = (i + 1) & maska) {
    S_Zaznam& z = t.zaznamy[i];
    if (z.generace != t.generace) {
      z = {k, o, t.generace};
      ++t.pocet;
      return;
    }
    if (Stejne(z.klic, k)) return;
  }
}

}  // namespace

bool Aktivni() { return Tabulka().aktivni; }

float Nezapsano() {
  float f;
  std::memcpy(&f, &SIGNALNI_NAN, sizeof f);
  return f;
}

bool JeNezapsano(float x) { return Bity(x) == SIGNALNI_NAN; }

bool Najdi(const S_Klic& k, S_Odpoved* o) {
  S_Tabulka& t = Tabulka();
  if (t.zaznamy.empty()) return false;
  const std::size_t maska = t.zaznamy.size() - 1;
  for (std::size_t i = Hash(k) & maska;; i = (i + 1) & maska) {
    const S_Zaznam& z = t.zaznamy[i];
    if (z.generace != t.generace) return false;
    if (Stejne(z.klic, k)) {
      *o = z.odpoved;
      return true;
    }
  }
}

void Uloz(const S_Klic& k, const S_Odpoved& o) {
  S_Tabulka& t = Tabulka();
  if (t.pocet >= MAX_ZAZNAMU) return;
  // at most half full
  if (2 * (t.pocet + 1) > t.zaznamy.size()) {
    std::vector<S_Zaznam> stare;
    stare.swap(t.zaznamy);
    t.zaznamy.assign(stare.empty() ? 4096 : 2 * stare.size(), S_Zaznam{});
    t.pocet = 0;
    for (const S_Zaznam& z : stare)
      if (z.generace == t.generace) Vloz(t, z.klic, z.odpoved);
  }
  Vloz(t, k, o);
}

}  // namespace pamet_vypoctu

C_PametVypoctu::C_PametVypoctu() {
  pamet_vypoctu::S_Tabulka& t = pamet_vypoctu::Tabulka();
  if (t.aktivni) return;
  t.aktivni = true;
  vlastni_ = true;
}

C_PametVypoctu::~C_PametVypoctu() {
  if (!vlastni_) return;
  pamet_vypoctu::S_Tabulka& t = pamet_vypoctu::Tabulka();
  t.aktivni = false;
  t.pocet = 0;
  // generation 0 marks the never-used records, so skip it on wrapping
  if (++t.generace == 0) {
    for (pamet_vypoctu::S_Zaznam& z : t.zaznamy) z.generace = 0;
    t.generace = 1;
  }
}

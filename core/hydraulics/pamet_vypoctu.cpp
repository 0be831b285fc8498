#include "hydraulics/pamet_vypoctu.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pamet_vypoctu {
namespace {

constexpr std::uint32_t SIGNALNI_NAN = 0x7fa5a5a5u;
// A rebuild of a very long route stops remembering here rather than hold ever more memory.
constexpr std::size_t MAX_ZAZNAMU = std::size_t{1} << 21;
// How far before and after the reading position an answer is looked for.
constexpr std::size_t ZPET = 4, VPRED = 32;

struct S_Zaznam {
  S_Klic klic;
  S_Odpoved odpoved;
};

// The answers in the order they were first asked for. The water-level pass and the rows walk
// the route in the same order, so the rows find their answers at a reading position that only
// moves forward: a few neighbouring records in memory rather than a search of the whole.
// Where a walk skips a stretch (a rising pipe has no rows), the reading position is found
// again through an index of the answers by their arguments.
struct S_Pamet {
  std::vector<S_Zaznam> zaznamy;  // kept between rebuilds so a rebuild does not pay for it again
  std::vector<std::uint32_t> index;  // position + 1 of an answer, 0 for none; open addressing
  std::size_t kurzor = 0;
  bool aktivni = false;
};

S_Pamet& Pamet() {
  static thread_local S_Pamet t;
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

void Zaindexuj(S_Pamet& t, std::size_t pozice) {
  const std::size_t maska = t.index.size() - 1;
  for (std::size_t i = Hash(t.zaznamy[pozice].klic) & maska;; i = (i + 1) & maska)
    if (t.index[i] == 0) {
      t.index[i] = static_cast<std::uint32_t>(pozice + 1);
      return;
    }
}

}  // namespace

bool Aktivni() { return Pamet().aktivni; }

float Nezapsano() {
  float f;
  std::memcpy(&f, &SIGNALNI_NAN, sizeof f);
  return f;
}

bool JeNezapsano(float x) { return Bity(x) == SIGNALNI_NAN; }

bool Najdi(const S_Klic& k, S_Odpoved* o) {
  S_Pamet& t = Pamet();
  const std::size_t n = t.zaznamy.size();
  const std::size_t od = t.kurzor > ZPET ? t.kurzor - ZPET : 0;
  const std::size_t po = t.kurzor + VPRED < n ? t.kurzor + VPRED : n;
  for (std::size_t i = od; i < po; ++i)
    if (Stejne(t.zaznamy[i].klic, k)) {
      *o = t.zaznamy[i].odpoved;
      if (i + 1 > t.kurzor) t.kurzor = i + 1;
      return true;
    }
  // while writing, a new question is new: only the reading walk looks further
  if (t.index.empty() || t.kurzor == n) return false;
  const std::size_t maska = t.index.size() - 1;
  for (std::size_t i = Hash(k) & maska; t.index[i] != 0; i = (i + 1) & maska) {
    const std::size_t pozice = t.index[i] - 1;
    if (Stejne(t.zaznamy[pozice].klic, k)) {
      *o = t.zaznamy[pozice].odpoved;
      // the first of equal answers is indexed; reading goes on after it
      t.kurzor = pozice + 1;
      return true;
    }
  }
  return false;
}

void Uloz(const S_Klic& k, const S_Odpoved& o) {
  S_Pamet& t = Pamet();
  // only while writing: once read from the start, what is not found is not remembered
  if (t.kurzor != t.zaznamy.size() || t.zaznamy.size() >= MAX_ZAZNAMU) return;
  t.zaznamy.push_back({k, o});
  t.kurzor = t.zaznamy.size();
  // at most half full
  if (2 * t.zaznamy.size() > t.index.size()) {
    t.index.assign(t.index.empty() ? 4096 : 2 * t.index.size(), 0);
    for (std::size_t i = 0; i < t.zaznamy.size(); ++i) Zaindexuj(t, i);
  } else {
    Zaindexuj(t, t.zaznamy.size() - 1);
  }
}

}  // namespace pamet_vypoctu

C_PametVypoctu::C_PametVypoctu() {
  pamet_vypoctu::S_Pamet& t = pamet_vypoctu::Pamet();
  if (t.aktivni) return;
  t.aktivni = true;
  t.zaznamy.clear();
  std::fill(t.index.begin(), t.index.end(), 0u);
  t.kurzor = 0;
  vlastni_ = true;
}

C_PametVypoctu::~C_PametVypoctu() {
  if (!vlastni_) return;
  pamet_vypoctu::S_Pamet& t = pamet_vypoctu::Pamet();
  t.aktivni = false;
  t.zaznamy.clear();
  t.kurzor = 0;
}

void C_PametVypoctu::CtiOdZacatku() {
  if (vlastni_) pamet_vypoctu::Pamet().kurzor = 0;
}

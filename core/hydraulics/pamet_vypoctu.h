#pragma once
// A memory of the route-unit wrappers' answers (capacity and depth by each formula) for the
// span of one profile rebuild. The water-level pass and then the hydraulic rows evaluate the
// same pipe, grade and flow record by record in the same order; the rows take the pass's
// answers from memory. The wrappers are pure functions of their arguments, so the answers are
// the same bit for bit. Outside a live C_PametVypoctu nothing is remembered.

#include <cstdint>

class C_PametVypoctu {
 public:
  C_PametVypoctu();  // starts remembering unless an outer one already does
  ~C_PametVypoctu();  // forgets what it remembered
  // The answers written so far are read from their beginning on: the second walk starts.
  void CtiOdZacatku();
  C_PametVypoctu(const C_PametVypoctu&) = delete;
  C_PametVypoctu& operator=(const C_PametVypoctu&) = delete;

 private:
  bool vlastni_ = false;
};

namespace pamet_vypoctu {

// One wrapper's arguments.
struct S_Klic {
  std::uint32_t funkce = 0;  // which wrapper, and the profile code
  std::int32_t dn = 0;
  float spad = 0.0f;
  float koeficient = 0.0f;  // roughness or Manning coefficient
  float qt = 0.0f;          // target flow of the depth wrappers
};

// Its return value and its two outputs, each only when it was written.
struct S_Odpoved {
  int navrat = 0;
  float a = 0.0f, b = 0.0f;
  bool a_zapsano = false, b_zapsano = false;
};

// Evaluates vypocet(&a, &b) or takes its answer from memory; writes *a and *b as the
// evaluation would.
template <class F>
int Vyhodnot(const S_Klic& k, float* a, float* b, F&& vypocet);

bool Najdi(const S_Klic& k, S_Odpoved* o);
void Uloz(const S_Klic& k, const S_Odpoved& o);
bool Aktivni();

// The outputs are filled with this signalling NaN first, which no arithmetic produces, to see
// which the evaluation wrote.
float Nezapsano();
bool JeNezapsano(float x);

template <class F>
int Vyhodnot(const S_Klic& k, float* a, float* b, F&& vypocet) {
  if (!Aktivni()) return vypocet(a, b);
  S_Odpoved o;
  if (!Najdi(k, &o)) {
    float ta = Nezapsano(), tb = Nezapsano();
    o.navrat = vypocet(&ta, &tb);
    o.a_zapsano = !JeNezapsano(ta);
    o.b_zapsano = !JeNezapsano(tb);
    o.a = ta;
    o.b = tb;
    Uloz(k, o);
  }
  if (o.a_zapsano) *a = o.a;
  if (o.b_zapsano) *b = o.b;
  return o.navrat;
}

}  // namespace pamet_vypoctu

// The reader of the simulation results file. The first byte of an input is the number of manholes
// of the route (0 to 255); the rest is the file. One step is read at several step numbers, then
// the maxima: a damaged header or a short file gives a result code, never a crash or a read out
// of the file.

#include <climits>
#include <cstdint>
#include <string>

#include "fuzz_pomoc.h"
#include "model/trasa.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Slozka();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  C_Trasa t;
  for (int j = 0; j < data[0]; ++j) {
    t.PridejSachtu(j * 10.0, 250.0, NEZADANA_KOTA, 240.0, 240.0, NEZADANA_KOTA, "S", 180.0, 0, false);
    t.PridejTerenNiveletu(j * 10.0 + 5.0, 250.0, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, false);
  }
  fuzz::ZapisVstup("vysledky.ssed", data + 1, size - 1);
  t.cesta_pruvodni = fuzz::Slozka() + "vysledky.sxml";
  for (const int krok : {0, 1, 7, -1, INT_MAX, INT_MIN}) {
    t.krok = krok;
    const int r = t.NastavDataZ_Mouse();
    if (r > 0 && (t.krok < 0 || t.krok >= t.pocet_kroku)) fuzz::Selhani("a step was read that the file does not have");
  }
  t.NastavMaxDataZ_Mouse();
  t.JsouMouseData();
  return 0;
}

// The sheet defaults "VYKRES.INI" on any bytes: the settings record takes them as the program
// takes them at start (from the data folder), and a small route's sheet is built with them, so a
// damaged file may give an odd sheet but never a crash or an overflow.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawing/kresli.h"
#include "fuzz_pomoc.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

// A small route: points, a manhole with a connection, a material, a trench and a land use.
void PostavTrasu(C_Trasa& t) {
  t.PridejTerenNiveletu(0.0, 250.0, 250.4, 248.0, 248.0, 0.1, false);
  C_Sach* s = t.PridejSachtu(30.0, 250.6, NEZADANA_KOTA, 247.7, 247.6, NEZADANA_KOTA, "Š1", 180.0, 0, false);
  if (s) s->PridejPripojku("P", 248.5, 150.0, 1.5, 90.0);
  t.PridejMaterial(0.0, 1, 300.0, "PVC", 0.0015f, 80.0f);
  t.PridejVykop(0.0, 1.0, 0.8, 1.0, true);
  t.PridejKulturu(0.0, "orná");
  t.PridejTerenNiveletu(80.0, 251.0, NEZADANA_KOTA, 247.2, 247.2, NEZADANA_KOTA, false);
  t.InterpolujCelyList();
  t.SectiPrutoky();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The data folder of this process is the scratch folder: the file read is the input.
  setenv("PELTO_DATA_DIR", fuzz::Slozka().c_str(), 1);
  PostavTrasu(*fuzz::P().trasa);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ZapisVstup("VYKRES.INI", data, size);
  CVykres::pVykres->SetDefault();
  fuzz::P().kresli->UpdatePP(false);
  return 0;
}

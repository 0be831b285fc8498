// The list imports on any bytes: the first byte chooses the list (".lst" stationings and
// elevations, ".pol" polygon and its preview, ".plz" and ".plg" coordinate lists) and whether
// points or manholes are made; the rest is the file. The route they give is settled and drawn.

#include <cstdint>
#include <memory>
#include <string>

#include "drawing/kresli.h"
#include "fuzz_pomoc.h"
#include "model/trasa.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Slozka();
  fuzz::P();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::Program& p = fuzz::P();
  C_Trasa& t = *p.trasa;
  t.SmazVse();
  const bool sachty = data[0] & 4;
  switch (data[0] & 3) {
    case 0:
      t.Import_POL_LST(fuzz::ZapisVstup("seznam.lst", data + 1, size - 1), sachty, 1.8);
      break;
    case 1: {
      const std::string cesta = fuzz::ZapisVstup("tah.pol", data + 1, size - 1);
      t.Import_POL_XY_prev(cesta);
      t.Import_POL(cesta, sachty, 1.8);
      break;
    }
    default: {
      const std::string cesta = fuzz::ZapisVstup((data[0] & 3) == 2 ? "body.plz" : "body.plg", data + 1, size - 1);
      if (((data[0] & 3) == 2 ? t.PrectiYXZZ(cesta) : t.PrectiYXZD(cesta)) == 0)
        t.ImportYXZD(sachty, 1.8, data[0] & 8, 0.0);
      break;
    }
  }
  t.InterpolujCelyList();
  t.SectiPrutoky();
  p.kresli->UpdatePP(false);
  return 0;
}

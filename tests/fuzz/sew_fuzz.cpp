// The older text project reader on any bytes: it never crashes; a project it reads is settled and
// drawn as the program does after an open, and what the program then saves opens again.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "drawing/kresli.h"
#include "fuzz_pomoc.h"
#include "model/trasa.h"
#include "model/vykres.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Slozka();
  fuzz::P();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Program& p = fuzz::P();
  CVykres::pVykres->SetDefault();
  p.trasa->SimulReset();
  std::istringstream vstup(std::string(reinterpret_cast<const char*>(data), size));
  if (p.trasa->PrectiSe(vstup, fuzz::Slozka() + "stary.sew") != 0) return 0;
  p.trasa->InterpolujCelyList();
  p.trasa->SectiPrutoky();
  p.kresli->UpdatePP(false);
  std::string bajty;
  if (p.trasa->SestavXML(bajty, false) != 0) fuzz::Selhani("the writer refused a project the older reader read");
  const std::string cesta =
      fuzz::ZapisVstup("ulozeny.sxml", reinterpret_cast<const uint8_t*>(bajty.data()), bajty.size());
  CVykres::pVykres->SetDefault();
  p.trasa->SimulReset();
  if (p.trasa->PrectiSe_MS_XML(cesta, false) != 0) fuzz::Selhani("an older project saved by the program does not open");
  return 0;
}

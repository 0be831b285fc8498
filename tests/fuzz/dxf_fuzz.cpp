// The DXF reader on any bytes, with what the import makes of a drawing: the model read and
// mirrored, its first polyline picked and taken as the route, the objects of its layers and the
// levels of its texts added, the route settled and drawn.

#include <cstdint>
#include <memory>
#include <string>

#include "drawing/kresli.h"
#include "files/dxf_vstup.h"
#include "fuzz_pomoc.h"
#include "model/trasa.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Slozka();
  fuzz::P();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Program& p = fuzz::P();
  C_Trasa& t = *p.trasa;
  t.SmazVse();
  const std::string cesta = fuzz::ZapisVstup("vykres.dxf", data, size);
  C_DXFVstup model(cesta, "vykres.dxf");
  if (model.Precti() != 0) return 0;
  model.ZrcadliY();
  g_VybranaPolyline = nullptr;
  g_PredchoziPolyline = nullptr;
  if (const C_DXFPolyline* prvni = model.VratPolyline(); prvni && !prvni->body.empty())
    model.NajdiNejblizsiPolyline(static_cast<int>(prvni->body[0].x), static_cast<int>(prvni->body[0].y));
  t.Import_POL_DXF("vykres.dxf", 0.0, 1.5, true, false, &model, true, false);
  t.ImportDXF_Invest(&model);
  t.ImportDXF_Povrchy(&model);
  t.ImportDXF_Parcely(&model);
  t.ImportDXF_Povodi(&model);
  t.ImportDXF_Katastry(&model);
  t.DoplnVysky_z_DXF(&model);
  g_VybranaPolyline = nullptr;
  g_PredchoziPolyline = nullptr;
  t.InterpolujCelyList();
  t.SectiPrutoky();
  p.kresli->UpdatePP(false);
  return 0;
}

// After one record of a generated route is changed: the rebuild of the display list and the
// repaint of a 1920 x 1080 canvas from it (through the sheet cache, as the view paints), on
// routes of 1,000, 10,000 and 100,000 records, with the whole sheet fitted to the window and
// with the window on the kilometre of the route around the record (where the user works). One
// line per case: records, view, the change itself (edit protocol and levels), the rebuild, the
// repaint, their sum, and the sum per thousand records. Run under a display (xvfb-run).
// Arguments: record counts to run instead of the three; "--png DIR" saves the painted canvas of
// every case as DIR/zmena_<records>_<view>.png, to look at.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/init.h>

#include "drawing/kresli.h"
#include "generovana_trasa.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/view_services_wx.h"

namespace {

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> velikosti;
  std::string slozka_png;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc)
      slozka_png = argv[++i];
    else if (std::atoi(argv[i]) > 0)
      velikosti.push_back(std::atoi(argv[i]));
  }
  if (velikosti.empty()) velikosti = {1000, 10000, 100000};
  int argc_wx = 1;
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc_wx, argv)) {
    std::fprintf(stderr, "no display: run under xvfb-run\n");
    return 1;
  }
  {
    if (!slozka_png.empty()) wxImage::AddHandler(new wxPNGHandler);
    const plt::Rect client{0, 0, 1920, 1080};
    wxBitmap okno(1920, 1080, 24);
    for (int n : velikosti) {
      auto trasa = std::make_unique<C_Trasa>();
      auto kresli = std::make_unique<CKresli>();
      Vytvor(*trasa, n);
      int zaznamu = 0;
      for (DL_Trasa* u = trasa->hlava; u; u = u->next) ++zaznamu;
      kresli->UpdatePP(false);
      // the record changed: a terrain point in the middle of the route
      DL_Trasa* uzel = trasa->hlava;
      for (int i = 0; i < zaznamu / 2 && uzel->next; ++i) uzel = uzel->next;
      while (uzel && uzel->data->typ != TYP_TEREN) uzel = uzel->next;
      for (const bool cely : {true, false}) {
        g_Ram.SmazHistorii();
        kresli->Zoom(client, 1);
        if (!cely) {
          // a kilometre of the route across the window, centred on the sheet's height
          const int x = static_cast<int>(uzel->data->staniceni * 1000.0 / CVykres::pVykres->meritko_delka_f);
          const int pul = static_cast<int>(500.0 * 1000.0 / CVykres::pVykres->meritko_delka_f);
          const int y = (kresli->ext_ymin + kresli->ext_ymax) / 2;
          const int pul_vyska = pul * client.Height() / client.Width();
          g_Ram.NastavVyrez(x - pul, y - pul_vyska, x + pul, y + pul_vyska);
          g_Ram.NastavKlientskouOblast(client, true);
        }
        plt::SheetCache cache;
        auto namaluj = [&] {
          wxMemoryDC dc(okno);
          cache.Paint(
              dc, wxSize(1920, 1080), kresli->VratKlicListu(),
              [&](plt::RenderTarget& t) { kresli->KresliList(t, true); },
              [&](plt::RenderTarget& t) { kresli->KresliPrechodne(t); });
        };
        namaluj();
        std::vector<double> zmeny, prestavby, malby, souhrny;
        const int opakovani = n >= 100000 ? 5 : 15;
        for (int k = 0; k < opakovani; ++k) {
          const auto t0 = std::chrono::steady_clock::now();
          trasa->ZacniUpravu();
          uzel->data->teren += (k % 2 ? -0.25 : 0.25);
          trasa->InterpolujCelyList();
          const auto t1 = std::chrono::steady_clock::now();
          kresli->UpdatePP(false);
          const auto t2 = std::chrono::steady_clock::now();
          namaluj();
          const auto t3 = std::chrono::steady_clock::now();
          zmeny.push_back(Ms(t1 - t0));
          prestavby.push_back(Ms(t2 - t1));
          malby.push_back(Ms(t3 - t2));
          souhrny.push_back(Ms(t3 - t1));
        }
        if (!slozka_png.empty()) {
          const std::string jmeno = slozka_png + "/zmena_" + std::to_string(zaznamu) + (cely ? "_whole" : "_1km") + ".png";
          okno.ConvertToImage().SaveFile(wxString::FromUTF8(jmeno), wxBITMAP_TYPE_PNG);
        }
        const double soucet = Median(souhrny);
        std::printf("records %6d  %-10s change %7.2f ms  rebuild %7.2f ms  repaint %7.2f ms  rebuild+repaint %7.2f ms"
                    "  (%.2f ms per 1000 records)\n",
                    zaznamu, cely ? "whole" : "1 km", Median(zmeny), Median(prestavby), Median(malby), soucet,
                    soucet * 1000.0 / zaznamu);
        std::fflush(stdout);
      }
      kresli.reset();
      trasa.reset();
      g_ProfilyVykopu.SmazVse();
      g_ProfilyPotrubi.SmazVse();
    }
  }
  wxEntryCleanup();
  return 0;
}

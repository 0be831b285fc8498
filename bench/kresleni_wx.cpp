// Painting the display list into a 1920 x 1080 bitmap: a full repaint at "fit to window" and at
// a close zoom, and a repaint from the cached sheet. One line per case; run under a display
// (xvfb-run) as it needs wx.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include "drawing/kresli.h"
#include "platform/numbers.h"
#include "platform/view_services_wx.h"
#include "platform/wx_target.h"

namespace {

// A sheet as the profile builder makes it: per stationing column lines of terrain, pipe,
// vertical and table grid, and the level texts of the bands, vertical and horizontal.
void Napln(CKresli& k, int prvku) {
  k.UvolniVektory();
  const int skupin = prvku / 10;
  for (int i = 0; i < skupin; ++i) {
    const int x = i * 200, x2 = x + 200;
    const int teren = -2000 - (i * 37) % 400, teren2 = -2000 - ((i + 1) * 37) % 400;
    k.PridejLine(x, teren, x2, teren2, nullptr, VKT_TEREN_ROSTLY);
    k.LastLineNastavBarvu(plt::Rgb(0, 128, 0));
    k.PridejLine(x, teren + 50, x2, teren2 + 50, nullptr, VKT_TEREN_UPRAVENY);
    k.LastLineNastavStyl(plt::PEN_DOT);
    k.PridejLine(x, -600, x2, -610, nullptr, VKT_POTRUBI);
    k.LastLineNastavTloustku(2);
    k.PridejLine(x, 0, x, teren, nullptr, VKT_OBECNY);
    k.PridejLine(x, 300, x2, 300, nullptr, VKT_TABULKA);
    k.PridejLine(x, 600, x2, 600, nullptr, VKT_TABULKA);
    const std::string kota = plt::Format("%0.2lf", 250.0 + i * 0.01);
    k.PridejText(10, x - 10, -60, 25, 90, kota.c_str(), nullptr, 1);
    k.PridejText(10, x - 10, -360, 25, 90, kota.c_str(), nullptr, 1);
    k.PridejText(14, x + 100, 280, 25, 0, "DN 300", nullptr, 1);
    k.PridejText(14, x + 100, 580, 25, 0, "1.25 %", nullptr, 1);
  }
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

template <class F>
double Nejlepsi(int opakovani, F&& f) {
  double best = 1e300;
  for (int i = 0; i < opakovani; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const double ms = Ms(std::chrono::steady_clock::now() - t0);
    if (ms < best) best = ms;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display: run under xvfb-run\n");
    return 1;
  }
  {
    const plt::Rect client{0, 0, 1920, 1080};
    wxBitmap bmp(1920, 1080, 24);
    auto kresli = std::make_unique<CKresli>();
    for (int prvku : {10000, 100000, 500000}) {
      Napln(*kresli, prvku);
      g_Ram.SmazHistorii();
      kresli->Zoom(client, 1);
      auto full = [&] {
        wxMemoryDC dc(bmp);
        plt::WxTarget t(dc);
        kresli->KresliList(t, true);
      };
      const double fit = Nejlepsi(3, full);
      // close zoom: half a sheet unit per pixel, in the middle of the sheet
      const int xm = (prvku / 10) * 100;
      g_Ram.NastavVyrez(xm, -2500, xm + 960, -2500 + 540);
      g_Ram.NastavKlientskouOblast(client, false);
      const double close = Nejlepsi(3, full);
      // cached: the sheet once, then every paint copies it and draws the transient state
      plt::SheetCache cache;
      kresli->VratPrvniLine()->line->state = 2;
      wxBitmap okno(1920, 1080, 24);
      auto cached = [&] {
        wxMemoryDC dc(okno);
        cache.Paint(
            dc, wxSize(1920, 1080), kresli->VratKlicListu(),
            [&](plt::RenderTarget& t) { kresli->KresliList(t, true); },
            [&](plt::RenderTarget& t) { kresli->KresliPrechodne(t); });
      };
      cached();
      const double z_cache = Nejlepsi(20, cached);
      std::printf("%s\n", plt::Format("elements %7d  full fit %8.2f ms  full close %8.2f ms  "
                                      "cached %6.2f ms  (sheet rebuilt %d x)",
                                      prvku, fit, close, z_cache, cache.Rebuilds())
                              .c_str());
      std::fflush(stdout);
    }
    kresli.reset();
  }
  wxEntryCleanup();
  return 0;
}

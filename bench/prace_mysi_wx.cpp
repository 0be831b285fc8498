// Working on the drawing at "fit to window" on a 1920 x 1080 canvas: one pointer move (hit test,
// highlight, status text, repaint from the cached sheet) and one step of the grade-line drag
// (rubber line, new levels in the status text, repaint from the cache), on routes of 1,000,
// 10,000 and 50,000 records. One line per case: the median and the slowest of the steps timed.
// Run under a display (xvfb-run) as it needs wx.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include "drawing/kresli.h"
#include "model/trasa.h"
#include "platform/numbers.h"
#include "platform/view_services_wx.h"
#include "platform/wx_target.h"

namespace {

// A view of the given size that only counts its repaint requests.
class Okno : public plt::ViewServices {
 public:
  plt::Rect client{0, 0, 1920, 1080};
  plt::Rect ClientRect() override { return client; }
  void RequestRepaint(bool) override { ++zadosti; }
  void SetCursor(int) override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  int PopupMenu(const std::vector<plt::MenuItem>&, plt::Point) override { return 0; }
  void ScreenMetrics(int& a, int& b, int& c, int& d) override { a = b = c = d = 0; }
  bool PutPictureOnClipboard(int, int, const std::function<void(plt::RenderTarget&)>&) override {
    return false;
  }
  int zadosti = 0;
};

// Through the adders, as a project reader builds it: a point every 10 m with its terrain and
// a manhole every 50 m with its invert, a material every 500 m, a land-use boundary and an
// elevation mark every 100 m.
void Vytvor(C_Trasa& tr, int zaznamu) {
  const double N = NEZADANA_KOTA;
  int n = 0;
  for (int i = 0; n < zaznamu; ++i) {
    const double st = i * 10.0;
    const double z = 250.0 + 2.0 * std::sin(st / 400.0) + st * 0.001;
    if (i % 5 == 0) {
      const std::string jmeno = plt::Format("S%d", i / 5);
      C_Sach* s = tr.PridejSachtu(st, z, z, z - 2.4, z - 2.4, 0.1, jmeno.c_str(), 180.0, 0, false);
      tr.RozsirDataSachty(s, 0.5, 0.5, z + 0.05, N);
    } else {
      tr.PridejTerenNiveletu(st, z, z + (i % 7 == 0 ? 0.3 : 0.0), N, N, N, false);
    }
    ++n;
    if (i % 50 == 0) {
      tr.PridejMaterial(st, 1, i % 100 == 0 ? 300.0 : 400.0, "PVC", 0.0015f, 80.0f);
      ++n;
    }
    if (i % 10 == 3) {
      tr.PridejKulturu(st + 1.0, i % 20 == 3 ? "orná půda" : "louka");
      tr.PridejVKotu(st + 2.0, z - 1.0, 11, 1, 0, 20, nullptr, -1);
      n += 2;
    }
  }
  tr.InterpolujCelyList();
  tr.SectiPrutoky();
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct S_Vysledek {
  double median = 0, nejhorsi = 0;
};

template <class F>
S_Vysledek Zmer(int kroku, F&& krok) {
  std::vector<double> casy;
  for (int i = 0; i < kroku; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    krok(i);
    casy.push_back(Ms(std::chrono::steady_clock::now() - t0));
  }
  std::sort(casy.begin(), casy.end());
  return S_Vysledek{casy[casy.size() / 2], casy.back()};
}

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display: run under xvfb-run\n");
    return 1;
  }
  {
    Okno okno;
    wxBitmap obrazovka(1920, 1080, 24);
    for (int zaznamu : {1000, 10000, 50000}) {
      auto tr = std::make_unique<C_Trasa>();
      auto kr = std::make_unique<CKresli>();
      Vytvor(*tr, zaznamu);
      kr->SetCWnd(&okno);
      kr->UpdatePP(false);
      g_Ram.SmazHistorii();
      kr->Zoom(okno.client, 1);
      plt::SheetCache cache;
      auto prekresli = [&] {
        wxMemoryDC dc(obrazovka);
        cache.Paint(
            dc, wxSize(1920, 1080), kr->VratKlicListu(),
            [&](plt::RenderTarget& t) { kr->KresliList(t, true); },
            [&](plt::RenderTarget& t) { kr->KresliPrechodne(t); });
      };
      prekresli();
      const int sestaveni = cache.Rebuilds();

      // The pointer sweeping over the profile: every move finds another element.
      kr->NastavKresliModInfo();
      auto bod = [](int i) { return plt::Point{(i * 37) % 1920, 300 + (i * 53) % 500}; };
      const S_Vysledek pohyb = Zmer(400, [&](int i) {
        kr->OnMouseMove(0, bod(i), tr->hlava);
        prekresli();
      });

      // A grade-line drag in the middle of the route, the pointer going down and up.
      kr->NastavKresliModPosunNiv();
      const plt::Point stisk{960, 540};
      kr->OnMouseMove(0, stisk, tr->hlava);
      kr->OnLButtonDown(MK_LBUTTON, stisk);
      const S_Vysledek tah = Zmer(400, [&](int i) {
        kr->OnMouseMove(MK_LBUTTON, plt::Point{stisk.x + i % 7, stisk.y + (i % 80) - 40}, tr->hlava);
        prekresli();
      });
      const bool list_zustal = cache.Rebuilds() == sestaveni;
      kr->OnLButtonUp(0, stisk);

      std::size_t car = 0;
      for (const SL_Line* u = kr->VratPrvniLine(); u; u = u->next) ++car;
      std::printf("%s\n", plt::Format("records %6d  lines %7zu  pointer move median %6.3f ms  "
                                      "slowest %6.3f ms  drag step median %6.3f ms  slowest %6.3f ms%s",
                                      zaznamu, car, pohyb.median, pohyb.nejhorsi, tah.median,
                                      tah.nejhorsi, list_zustal ? "" : "  (the sheet was painted again)")
                              .c_str());
      std::fflush(stdout);
      kr->SetCWnd(nullptr);
      kr.reset();
      tr.reset();
    }
  }
  wxEntryCleanup();
  return 0;
}

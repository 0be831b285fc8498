// The view transform: conversions, scale and widening, history, zoom about points, the wheel and
// the rubber band.

#include "drawing/ram.h"

#include <gtest/gtest.h>

#include "drawing/kresli.h"
#include "fake_view.h"

namespace {

// A transform with a window and one history entry, as after a first fit.
void Priprav(CRam& r, plt::Rect client, int x0, int y0, int x1, int y1) {
  r.SmazHistorii();
  r.client = client;
  r.NastavVyrez(x0, y0, x1, y1);
}

}  // namespace

TEST(CRam, ConversionsTruncateTowardZero) {
  CRam r;
  r.x0 = 100;
  r.y0 = -50;
  r.meritko = 3.0;
  EXPECT_EQ(r.PrevedXNaOkno(110), 3);
  EXPECT_EQ(r.PrevedXNaOkno(90), -3);  // not -4: toward zero
  EXPECT_EQ(r.PrevedYNaOkno(-40), 3);
  r.meritko = 2.5;
  EXPECT_EQ(r.PrevedXNaSkut(3), 107);
  EXPECT_EQ(r.PrevedXNaSkut(-3), 93);
  EXPECT_EQ(r.PrevedYNaSkut(1), -48);
  // far beyond the int range: saturated, never undefined
  r.meritko = 1e-6;
  EXPECT_EQ(r.PrevedXNaOkno(2000000000), INT_MAX);
  EXPECT_EQ(r.PrevedXNaOkno(-2000000000), INT_MIN);
}

TEST(CRam, ScaleWidensToTheClientAspect) {
  CRam r;
  r.client = plt::Rect{0, 0, 800, 600};
  // relatively taller: the width grows about the centre
  r.x0 = 0, r.y0 = 0, r.x1 = 1000, r.y1 = 1000;
  r.PrepoctiMeritko(true);
  EXPECT_EQ(r.x0, -166);
  EXPECT_EQ(r.x1, 1166);
  EXPECT_EQ(r.y0, 0);
  EXPECT_EQ(r.y1, 1000);
  EXPECT_NEAR(r.meritko, 1332.001 / 800.001, 1e-12);
  // relatively wider: the height grows
  r.x0 = 0, r.y0 = 0, r.x1 = 2000, r.y1 = 1000;
  r.PrepoctiMeritko(true);
  EXPECT_EQ(r.y0, -250);
  EXPECT_EQ(r.y1, 1250);
  EXPECT_DOUBLE_EQ(r.meritko, 2.5);
  // without widening only the scale
  r.x0 = 0, r.y0 = 0, r.x1 = 1000, r.y1 = 1000;
  r.PrepoctiMeritko(false);
  EXPECT_EQ(r.x1, 1000);
  EXPECT_DOUBLE_EQ(r.meritko, 1.25);
}

TEST(CRam, DegenerateClientOrWindowNeverDividesByZero) {
  CRam r;
  r.x0 = 0, r.y0 = 0, r.x1 = 1000, r.y1 = 1000;
  r.NastavKlientskouOblast(plt::Rect{0, 0, 0, 0}, true);  // minimised
  EXPECT_DOUBLE_EQ(r.meritko, 1.0);
  r.NastavKlientskouOblast(plt::Rect{0, 0, 800, 600}, true);
  const double m = r.meritko;
  r.x0 = r.x1 = 5;
  r.y0 = r.y1 = 5;  // an empty window keeps the last scale
  r.PrepoctiMeritko(true);
  EXPECT_DOUBLE_EQ(r.meritko, m);
  EXPECT_EQ(r.PrevedXNaOkno(5), 0);
}

TEST(CRam, HistoryPushRules) {
  CRam r;
  Priprav(r, plt::Rect{0, 0, 800, 600}, 0, 0, 8000, 6000);
  r.NastavVyrez(0, 0, 8000, 6000);  // the same window again
  EXPECT_EQ(r.VratPocetZaznamu(), 1);

  r.NastavVyrezZOkna(100, 100, 500, 400);  // first rectangle
  r.NastavVyrezZOkna(100, 100, 500, 400);  // second rectangle
  EXPECT_EQ(r.VratPocetZaznamu(), 3);
  CKresli k;
  Priprav(g_Ram, plt::Rect{0, 0, 800, 600}, 0, 0, 8000, 6000);
  g_Ram.NastavVyrezZOkna(100, 100, 500, 400);
  const S_Vyrez prvni = *g_Ram.VratAktualni();
  g_Ram.NastavVyrezZOkna(100, 100, 500, 400);
  EXPECT_TRUE(k.JeZoomPred());
  k.ZoomZpet();
  EXPECT_EQ(g_Ram.x0, prvni.x0);
  EXPECT_EQ(g_Ram.x1, prvni.x1);
  EXPECT_FALSE(k.JeZoomPred());  // needs two before the current one
  EXPECT_TRUE(k.JeZoomZa());
  EXPECT_TRUE(g_Ram.VyrezZpet());  // though one step back is still possible
  EXPECT_FALSE(g_Ram.VyrezZpet());

  // stepping back and pushing discards what lay ahead
  EXPECT_EQ(g_Ram.VratPocetZaznamu(), 3);
  g_Ram.NastavVyrezZOkna(0, 0, 400, 300);
  EXPECT_EQ(g_Ram.VratPocetZaznamu(), 2);
  EXPECT_FALSE(k.JeZoomZa());
  g_Ram.SmazHistorii();
  EXPECT_FALSE(g_Ram.MaHistorii());
}

TEST(CRam, NothingChangesWhileTheHistoryIsEmpty) {
  CRam r;
  r.client = plt::Rect{0, 0, 800, 600};
  r.x0 = 0, r.y0 = 0, r.x1 = 800, r.y1 = 600;
  r.NastavVyrezZOkna(10, 10, 100, 100);
  r.Zvetsi(0.25f);
  r.Zmensi(0.25f);
  r.ZvetsiKolemBodu(400, 300, 0.5f);
  r.Posun(10, 10);
  r.PosunVlevo();
  EXPECT_EQ(r.x0, 0);
  EXPECT_EQ(r.x1, 800);
  EXPECT_EQ(r.y1, 600);
  EXPECT_FALSE(r.VyrezZpet());
  EXPECT_FALSE(r.VyrezVpred());
}

TEST(CRam, ZoomAndPanChangeTheCurrentEntryInPlace) {
  CRam r;
  Priprav(r, plt::Rect{0, 0, 800, 600}, 0, 0, 8000, 6000);
  r.Zvetsi(0.25f);
  EXPECT_EQ(r.x0, 1000);
  EXPECT_EQ(r.x1, 7000);
  EXPECT_EQ(r.y0, 750);
  EXPECT_EQ(r.y1, 5250);
  EXPECT_DOUBLE_EQ(r.meritko, 7.5);
  r.Zmensi(0.25f);  // 6000 / (1 - 0.25): back to the whole window
  EXPECT_EQ(r.x0, 0);
  EXPECT_EQ(r.x1, 8000);
  r.PosunVpravo();
  EXPECT_EQ(r.x0, 800);
  EXPECT_EQ(r.x1, 8800);
  r.Posun(-10, 4);  // pixels times the scale of 10
  EXPECT_EQ(r.x0, 700);
  EXPECT_EQ(r.y0, 40);
  EXPECT_EQ(r.VratPocetZaznamu(), 1);
  EXPECT_EQ(r.VratAktualni()->x0, r.x0);
  EXPECT_EQ(r.VratAktualni()->y1, r.y1);
}

TEST(CRam, ZoomAboutTheCentreOfAWindowWiderThanTheIntRange) {
  // A level far off the sheet saturates at the int range, and a fit to the drawing then shows
  // a window more than INT_MAX wide or high.
  struct Case {
    bool zvetsit;
    float f;
    int x0, y0, x1, y1;
    int ex0, ey0, ex1, ey1;
  } cases[] = {
      {true, 0.25f, INT_MIN, INT_MIN, INT_MAX, INT_MAX,  //
       -1610612736, -1610612736, 1610612735, 1610612735},
      {true, 0.25f, 0, INT_MIN, 8000, 1010, 1000, INT_MIN + 268435584, 7000, 1010 - 268435584},
      {false, 0.25f, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {false, 0.99f, -1000000000, 0, 1000000000, 6000, INT_MIN, -297000, INT_MAX, 303000},
  };
  for (const Case& c : cases) {
    CRam r;
    Priprav(r, plt::Rect{0, 0, 800, 600}, c.x0, c.y0, c.x1, c.y1);
    if (c.zvetsit)
      r.Zvetsi(c.f);
    else
      r.Zmensi(c.f);
    EXPECT_EQ(r.x0, c.ex0) << c.zvetsit << " " << c.x0;
    EXPECT_EQ(r.y0, c.ey0) << c.zvetsit << " " << c.x0;
    EXPECT_EQ(r.x1, c.ex1) << c.zvetsit << " " << c.x0;
    EXPECT_EQ(r.y1, c.ey1) << c.zvetsit << " " << c.x0;
    EXPECT_GT(r.meritko, 0.0);
    EXPECT_EQ(r.VratAktualni()->x1, r.x1);
  }
}

TEST(CKresliWheel, ZoomsAboutThePointWithoutHistory) {
  CKresli k;
  FakeView view;
  k.SetCWnd(&view);
  Priprav(g_Ram, plt::Rect{0, 0, 800, 600}, 0, 0, 8000, 6000);

  g_Ram.vykresleno = false;
  k.OnMouseWheel(0, 120, plt::Point{200, 150});
  EXPECT_EQ(g_Ram.x1, 8000);  // nothing before the first build

  g_Ram.vykresleno = true;
  k.OnMouseWheel(MK_CONTROL, 120, plt::Point{200, 150});
  // half the window, about the pointer's sheet point (2000, 1500)
  EXPECT_EQ(g_Ram.x0, 1000);
  EXPECT_EQ(g_Ram.x1, 5000);
  EXPECT_EQ(g_Ram.y0, 750);
  EXPECT_EQ(g_Ram.y1, 3750);
  EXPECT_EQ(g_Ram.VratPocetZaznamu(), 1);
  EXPECT_GE(view.repaints, 1);

  Priprav(g_Ram, plt::Rect{0, 0, 800, 600}, 0, 0, 8000, 6000);
  k.OnMouseWheel(0, 120, plt::Point{0, 0});
  EXPECT_EQ(g_Ram.x0, 0);
  EXPECT_EQ(g_Ram.x1, 6800);  // 0.85 of it
  EXPECT_EQ(g_Ram.y1, 5100);

  // smooth scrolling: fractions add up to one step
  Priprav(g_Ram, plt::Rect{0, 0, 800, 600}, 0, 0, 8000, 6000);
  for (int i = 0; i < 3; ++i) k.OnMouseWheel(0, 40, plt::Point{0, 0});
  EXPECT_EQ(g_Ram.x1, 6800);
  k.OnMouseWheel(0, 40, plt::Point{0, 0});
  EXPECT_EQ(g_Ram.x1, 6800);
  k.OnMouseWheel(0, -60, plt::Point{0, 0});  // the other way starts afresh
  k.OnMouseWheel(0, -60, plt::Point{0, 0});
  EXPECT_GT(g_Ram.x1, 6800);
  g_Ram.SmazHistorii();
  g_Ram.vykresleno = false;
}

TEST(C_ZoomObdelnik, AspectLockAndRectangleZoom) {
  FakeView view;
  view.client = plt::Rect{0, 0, 800, 400};
  C_ZoomObdelnik z;
  CRam r;
  Priprav(r, view.client, 0, 0, 8000, 4000);
  z.Tahni(1, 10, 10);  // no window: nothing
  z.NastavOkno(&view);
  z.Zacni(MK_LBUTTON, 100, 100);
  plt::Rect m;
  ASSERT_TRUE(z.VratZnacku(m));
  EXPECT_EQ(m, (plt::Rect{96, 96, 104, 104}));
  z.Tahni(MK_LBUTTON, 200, 300);  // 100 x 200, locked to the aspect 2
  plt::Rect o;
  ASSERT_TRUE(z.VratObdelnik(o));
  EXPECT_EQ(o, (plt::Rect{100, 100, 500, 300}));
  z.Tahni(MK_LBUTTON, 50, 90);  // left and up: left is the pointer, top the start
  ASSERT_TRUE(z.VratObdelnik(o));
  EXPECT_EQ(o, (plt::Rect{50, 100, 100, 75}));
  z.Tahni(MK_LBUTTON, 500, 300);
  z.Ukonci(MK_LBUTTON, 500, 300, &r);
  EXPECT_FALSE(z.VratObdelnik(o));
  EXPECT_FALSE(z.VratZnacku(o));
  EXPECT_EQ(r.x0, 1000);
  EXPECT_EQ(r.y0, 1000);
  EXPECT_EQ(r.x1, 5000);
  EXPECT_EQ(r.y1, 3000);
  EXPECT_EQ(r.VratPocetZaznamu(), 2);
}

TEST(C_ZoomObdelnik, BothButtonsMoveTheRectangle) {
  FakeView view;
  C_ZoomObdelnik z;
  z.NastavOkno(&view);
  z.Zacni(MK_LBUTTON, 100, 100);
  z.Tahni(MK_LBUTTON, 180, 160);
  plt::Rect a, b;
  ASSERT_TRUE(z.VratObdelnik(a));
  z.Tahni(MK_LBUTTON | MK_RBUTTON, 190, 165);
  ASSERT_TRUE(z.VratObdelnik(b));
  EXPECT_EQ(b.left - a.left, 10);
  EXPECT_EQ(b.top - a.top, 5);
  EXPECT_EQ(b.Width(), a.Width());
  EXPECT_EQ(b.Height(), a.Height());
  ASSERT_TRUE(z.VratZnacku(b));
  EXPECT_EQ(b.left, 110 - 4);
}

TEST(C_ZoomObdelnik, AClickZoomsByAQuarterNeverToAnEarlierRectangle) {
  FakeView view;
  C_ZoomObdelnik z;
  CRam r;
  Priprav(r, view.client, 0, 0, 8000, 6000);
  z.NastavOkno(&view);
  // an earlier drag that ended outside the window leaves its corner behind
  z.Zacni(MK_LBUTTON, 100, 100);
  z.Tahni(MK_LBUTTON, 400, 400);
  z.Ukonci(MK_LBUTTON, 400, 400, &r);
  Priprav(r, view.client, 0, 0, 8000, 6000);
  z.Zacni(MK_LBUTTON, 300, 300);
  z.Tahni(MK_LBUTTON, 302, 300);  // level with the start: nothing drawn
  z.Ukonci(MK_LBUTTON, 302, 300, &r);
  EXPECT_EQ(r.x0, 1000);
  EXPECT_EQ(r.x1, 7000);
  EXPECT_EQ(r.y0, 750);
  EXPECT_EQ(r.y1, 5250);
  EXPECT_EQ(r.VratPocetZaznamu(), 1);
  // button up without a press does nothing
  z.Ukonci(MK_LBUTTON, 10, 10, &r);
  EXPECT_EQ(r.x0, 1000);
}

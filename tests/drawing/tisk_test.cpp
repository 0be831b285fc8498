// Printing on a recording printer: how the sheet falls on pages, pens by the print line widths,
// texts, polygons and the title block, the questions and the stops; the title block's frame
// between sheet and window.

#include "drawing/tisk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/prompt.h"
#include "platform/recording_target.h"

using Kind = plt::RecordingTarget::Kind;

namespace {

// A printer whose page is 200 x 287 mm at 20 pixels a millimetre: two pixels a sheet unit.
class ZaznamTiskarny : public I_Tiskarna {
 public:
  S_Papir papir{200, 287, 4000, 5740};
  bool zrusit = false;  // the user cancels the dialog
  int tisku = 0;
  int stran = -1;
  std::string dokument;
  std::vector<std::unique_ptr<plt::RecordingTarget>> stranky;

  int Tiskni(const std::string& d, const std::function<int(const S_Papir&)>& priprav,
             const std::function<void(plt::RenderTarget&, int)>& stranka) override {
    ++tisku;
    dokument = d;
    stranky.clear();
    if (zrusit) return TISK_ZRUSENO;
    stran = priprav(papir);
    if (stran <= 0) return TISK_ZRUSENO;
    for (int i = 0; i < stran; ++i) {
      stranky.push_back(std::make_unique<plt::RecordingTarget>());
      stranka(*stranky.back(), i);
    }
    return TISK_VYTISTENO;
  }
};

class TiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CVykres& v = *k.VratVykres();
    v.tloustky.fill(1);
  }
  CKresli k;
  ZaznamTiskarny tiskarna;
  plt::ScriptedPrompts prompts;
  plt::ScopedPrompts scoped{&prompts};
};

class ZaznamRozpisky : public I_Rozpiska {
 public:
  std::vector<plt::Rect> ramy;
  void Kresli(plt::RenderTarget&, const plt::Rect& ram) override { ramy.push_back(ram); }
};

}  // namespace

// The page count of the left-margin rule and the rounding up by half a page: a sheet narrower
// than the paper, exactly one paper width, and 1.6 widths; each page shifted by its width.
TEST_F(TiskTest, PagesFollowTheSheetsWidth) {
  struct {
    const char* co;
    int xmax;   // the sheet runs from x 0 (the margin puts x0 at -1100)
    int stran;
  } const pripady[] = {
      {"narrower than the paper", 500, 1},
      {"exactly one paper width", 900, 2},
      {"1.6 paper widths", 2100, 3},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    k.UvolniVektory();
    k.PridejLine(0, 0, p.xmax, 100, nullptr, VKT_OBECNY);
    ASSERT_EQ(k.Tisk(tiskarna, nullptr, "/projekty/stoka.sxml"), TISK_VYTISTENO);
    EXPECT_EQ(tiskarna.dokument, "/projekty/stoka.sxml");
    ASSERT_EQ(tiskarna.stran, p.stran);
    ASSERT_EQ(static_cast<int>(tiskarna.stranky.size()), p.stran);
    for (int i = 0; i < p.stran; ++i) {
      const auto cary = tiskarna.stranky[i]->Of(Kind::Line);
      ASSERT_EQ(cary.size(), 1u);
      // (x - x0) x 2 less the page's offset of one paper width of pixels per page
      const int posun = p.stran > 1 ? i * 4000 : 0;
      EXPECT_EQ(cary[0].a, 1100 * 2 - posun);
      EXPECT_EQ(cary[0].c, (p.xmax + 1100) * 2 - posun);
      EXPECT_EQ(cary[0].b, 0);
      EXPECT_EQ(cary[0].d, 200);
    }
  }
  EXPECT_TRUE(prompts.shown().empty());
}

// The margin of 1100 units is given only to a sheet that starts at -100 or further right.
TEST_F(TiskTest, TheLeftMarginStopsLeftOfMinus100) {
  struct {
    int xmin;
    int x_na_papire;
  } const pripady[] = {{-100, 2200}, {-101, 0}, {500, 2200}};
  for (const auto& p : pripady) {
    k.UvolniVektory();
    k.PridejLine(p.xmin, 0, p.xmin + 100, 0, nullptr, VKT_OBECNY);
    ASSERT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_VYTISTENO);
    EXPECT_EQ(tiskarna.stranky[0]->Of(Kind::Line)[0].a, p.x_na_papire) << p.xmin;
  }
}

// Pen widths: the kind's print width times the scale, truncated, times the line's own width; a
// kind whose print width is below 1 is missing, lines and ellipses alike. The overlay keeps its
// own pen.
TEST_F(TiskTest, PensTakeThePrintWidthOfTheLinesKind) {
  CVykres& v = *k.VratVykres();
  v.tloustky[TL_PIPE] = 3;
  v.tloustky[TL_FRAME] = 5;
  v.tloustky[TL_TAB] = 0;
  v.tloustky[TL_MANHOLE] = -2;
  struct {
    int typ;
    int sirka;      // the line's own width
    int styl;
    int pero;       // the printer pen's width, -1: not printed
  } const pripady[] = {
      {VKT_POTRUBI, 2, plt::PEN_SOLID, 3 * 2 * 2},
      {VKT_RAMECEK, 1, plt::PEN_SOLID, 5 * 2},
      {VKT_OBECNY, 1, plt::PEN_DASH, 1 * 2},
      {VKT_TABULKA, 1, plt::PEN_SOLID, -1},
      {VKT_SACHTA, 1, plt::PEN_SOLID, -1},
      {40, 3, plt::PEN_DOT, 1 * 2 * 3},  // beyond the table: the default width
  };
  for (const auto& p : pripady) {
    k.PridejLine(0, 0, 1000, 0, nullptr, p.typ);
    k.LastLineNastavTloustku(p.sirka);
    k.LastLineNastavStyl(p.styl);
  }
  k.PridejElipsu(100, 100, 50, nullptr, VKT_POTRUBI);
  k.PridejElipsu(200, 100, 50, nullptr, VKT_TABULKA);
  k.PridejLineMouse(0, 10, 1000, 10, plt::Rgb(0, 0, 255), plt::PEN_SOLID, 2);
  ASSERT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_VYTISTENO);
  const auto cary = tiskarna.stranky[0]->Of(Kind::Line);
  std::vector<int> ocekavane;
  for (const auto& p : pripady)
    if (p.pero >= 0) ocekavane.push_back(p.pero);
  ASSERT_EQ(cary.size(), ocekavane.size() + 1);
  for (size_t i = 0; i < ocekavane.size(); ++i) EXPECT_EQ(cary[i].cur_pen.width, ocekavane[i]) << i;
  EXPECT_EQ(cary[2].cur_pen.style, plt::PEN_DASH);
  EXPECT_EQ(cary.back().cur_pen, (plt::PenSpec{plt::PEN_SOLID, 2, plt::Rgb(0, 0, 255)}));
  const auto elipsy = tiskarna.stranky[0]->Of(Kind::Ellipse);
  ASSERT_EQ(elipsy.size(), 1u);
  EXPECT_EQ(elipsy[0].cur_pen, (plt::PenSpec{plt::PEN_SOLID, 3 * 2, 0}));
  EXPECT_TRUE(elipsy[0].cur_brush.hollow);
  EXPECT_EQ(elipsy[0].a, (50 + 1100) * 2);
}

// Texts are printed at every size with fonts of their height in printer pixels; polygons are
// filled without an outline.
TEST_F(TiskTest, TextsAndPolygons) {
  k.VratVykres()->font = "Arial CE";
  k.PridejLine(0, 0, 1000, 0, nullptr, VKT_OBECNY);
  k.PridejText(24, 100, 50, 2, 0, "drobny", nullptr, VKT_OBECNY);  // 4 pixels: the screen skips
  k.PridejText(10, 200, 50, 40, 90, "250.00", nullptr, VKT_OBECNY);
  k.LastTextNastavBarvu(plt::Rgb(255, 0, 0));
  C_Shape* s = k.PridejShape(VKT_SACHTA);
  s->PridejBod(0, 0);
  s->PridejBod(100, 0);
  s->PridejBod(50, 80);
  s->fill_colour = plt::Rgb(0, 0, 255);
  s->pen_colour = plt::Rgb(255, 0, 0);
  ASSERT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_VYTISTENO);
  const auto texty = tiskarna.stranky[0]->Of(Kind::Text);
  ASSERT_EQ(texty.size(), 2u);
  EXPECT_EQ(texty[0].text, "drobny");
  EXPECT_EQ(texty[0].cur_font.height, 4);
  EXPECT_EQ(texty[0].cur_font.width, 2);
  EXPECT_EQ(texty[0].cur_font.face, "Arial CE");
  EXPECT_EQ(texty[0].cur_flags, 24u);
  EXPECT_EQ(texty[0].a, (100 + 1100) * 2);
  EXPECT_EQ(texty[0].b, 100);
  EXPECT_EQ(texty[1].cur_font.height, 80);
  EXPECT_EQ(texty[1].cur_font.width, 48);
  EXPECT_EQ(texty[1].cur_font.escapement, 900);
  EXPECT_EQ(texty[1].cur_flags, 10u);
  EXPECT_EQ(texty[1].cur_text_colour, plt::Rgb(255, 0, 0));
  const auto plochy = tiskarna.stranky[0]->Of(Kind::Polygon);
  ASSERT_EQ(plochy.size(), 1u);
  EXPECT_EQ(plochy[0].cur_pen.style, plt::PEN_NULL);
  EXPECT_EQ(plochy[0].cur_brush, (plt::BrushSpec{false, plt::Rgb(0, 0, 255)}));
  EXPECT_EQ(plochy[0].points[2], (plt::Point{(50 + 1100) * 2, 160}));
}

// A sheet taller than the paper asks first; No prints nothing.
TEST_F(TiskTest, ATallSheetAsksBeforePrinting) {
  k.PridejLine(0, 0, 100, 2871, nullptr, VKT_OBECNY);
  prompts.Answer(plt::IDNO);
  EXPECT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_ZRUSENO);
  EXPECT_TRUE(tiskarna.stranky.empty());
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].text, dll_lang_GetString1ByID(555));
  EXPECT_EQ(prompts.shown()[0].caption, dll_lang_GetString1ByID(554));
  EXPECT_FALSE(prompts.shown()[0].text.empty());
  EXPECT_EQ(prompts.shown()[0].flags, plt::MB_YESNO);
  prompts.Answer(plt::IDYES);
  EXPECT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_VYTISTENO);
  EXPECT_EQ(tiskarna.stranky.size(), 1u);
  // exactly the paper's height does not ask
  k.UvolniVektory();
  k.PridejLine(0, 0, 100, 2870, nullptr, VKT_OBECNY);
  prompts.Clear();
  EXPECT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_VYTISTENO);
  EXPECT_TRUE(prompts.shown().empty());
}

// An empty sheet says so and never opens the print dialog; a cancelled dialog prints nothing.
TEST_F(TiskTest, NothingToPrintAndCancelledDialogs) {
  k.PridejText(0, 0, 0, 40, 0, "jen text", nullptr, VKT_OBECNY);
  EXPECT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_PRAZDNY);
  EXPECT_EQ(tiskarna.tisku, 0);
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_FALSE(prompts.shown()[0].text.empty());

  k.PridejLine(0, 0, 100, 0, nullptr, VKT_OBECNY);
  tiskarna.zrusit = true;
  EXPECT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_ZRUSENO);
  EXPECT_TRUE(tiskarna.stranky.empty());

  // a printer that reports no page size prints nothing either
  tiskarna.zrusit = false;
  tiskarna.papir = S_Papir{};
  EXPECT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_CHYBA);
  EXPECT_TRUE(tiskarna.stranky.empty());
}

// The print job is made by the first print and kept with the layout of the last one.
TEST_F(TiskTest, TheJobOutlivesThePrint) {
  EXPECT_FALSE(k.tiskova_uloha);
  k.PridejLine(0, 0, 100, 0, nullptr, VKT_OBECNY);
  ASSERT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_VYTISTENO);
  const C_TiskovaUloha* uloha = k.tiskova_uloha.get();
  ASSERT_NE(uloha, nullptr);
  EXPECT_DOUBLE_EQ(uloha->meritko, 2.0);
  EXPECT_EQ(uloha->sirka_papiru, 200);
  EXPECT_EQ(uloha->vyska_papiru, 287);
  ASSERT_EQ(k.Tisk(tiskarna, nullptr, "x"), TISK_VYTISTENO);
  EXPECT_EQ(k.tiskova_uloha.get(), uloha);
}

// The title block is drawn into its converted rectangle when one is given and shown, with its
// border at the default print width when asked for.
TEST_F(TiskTest, TheTitleBlockIsPrintedInItsFrame) {
  CVykres& v = *k.VratVykres();
  v.tloustky[TL_DEFAULT] = 3;
  v.rozpiska_ram_vykres = {500, 100, 900, 300};
  k.PridejLine(0, 0, 800, 400, nullptr, VKT_OBECNY);  // one page
  ZaznamRozpisky rozpiska;
  struct {
    bool objekt;
    unsigned char zobrazena;
    int kreslit;
    size_t ramu;
    int okraju;
  } const pripady[] = {{true, 1, 1, 1, 1}, {true, 1, 0, 1, 0}, {true, 0, 1, 0, 0}, {false, 1, 1, 0, 0}};
  for (const auto& p : pripady) {
    rozpiska.ramy.clear();
    v.rozpiska_zobrazena = p.zobrazena;
    v.rozpiska_kreslit = p.kreslit;
    ASSERT_EQ(k.Tisk(tiskarna, p.objekt ? &rozpiska : nullptr, "x"), TISK_VYTISTENO);
    ASSERT_EQ(rozpiska.ramy.size(), p.ramu);
    if (p.ramu) {
      EXPECT_EQ(rozpiska.ramy[0], (plt::Rect{(500 + 1100) * 2, 200, (900 + 1100) * 2, 600}));
    }
    const auto okraje = tiskarna.stranky[0]->Of(Kind::Polygon);
    ASSERT_EQ(static_cast<int>(okraje.size()), p.okraju);
    if (p.okraju) {
      EXPECT_EQ(okraje[0].cur_pen, (plt::PenSpec{plt::PEN_SOLID, 3 * 2, 0}));
      EXPECT_TRUE(okraje[0].cur_brush.hollow);
      EXPECT_EQ(okraje[0].points[2], (plt::Point{(900 + 1100) * 2, 600}));
    }
  }
}

// The title block's place from its distances to the frame, its window rectangle through the
// view, and back after the user moved it.
TEST_F(TiskTest, TheTitleBlocksFrameGoesToTheWindowAndBack) {
  C_Trasa trasa;
  CVykres& v = *k.VratVykres();
  // without records nothing is computed
  v.rozpiska_ram_vykres = {1, 2, 3, 4};
  k.PrepoctiOleRam();
  EXPECT_EQ(v.rozpiska_ram_vykres, (std::array<int, 4>{1, 2, 3, 4}));

  trasa.PridejTerenNiveletu(0.0, 250, 250, 248, 248, 0.1, false);
  trasa.PridejTerenNiveletu(120.0, 251, 251, 249, 249, 0.1, false);
  v.meritko_delka_f = 1.0f;
  v.meritko_vykresu = 1.0f;
  v.ramecek_right = 200;
  v.ramecek_bottom = 3000;
  v.rozpiska_sirka = 1800;
  v.rozpiska_vyska = 500;
  v.rozpiska_zprava = 100;
  v.rozpiska_odspodu = 50;
  g_Ram.x0 = 1000;
  g_Ram.y0 = -500;
  g_Ram.meritko = 10.0;
  k.PrepoctiOleRam();
  // R = 120 x 1000 + 200
  EXPECT_EQ(v.rozpiska_ram_vykres, (std::array<int, 4>{120200 - 1800 - 100, 3000 - 500 - 50,
                                                        120200 - 100, 3000 - 50}));
  EXPECT_EQ(v.rozpiska_ram, (std::array<int, 4>{(118300 - 1000) / 10, (2450 + 500) / 10,
                                                 (120100 - 1000) / 10, (2950 + 500) / 10}));
  // the user drags it 20 pixels left and makes it 10 pixels taller
  v.rozpiska_ram = {11710, 295, 11890, 355};
  k.PrepoctiOleRamZpet();
  EXPECT_EQ(v.rozpiska_ram_vykres, (std::array<int, 4>{118100, 2450, 119900, 3050}));
  EXPECT_EQ(v.rozpiska_zprava, 300);
  EXPECT_EQ(v.rozpiska_odspodu, -50);
  EXPECT_EQ(v.rozpiska_sirka, 1800);
  EXPECT_EQ(v.rozpiska_vyska, 600);
  g_Ram.SmazHistorii();
}

// The print line-width dialog opens only when the program registered one.
TEST_F(TiskTest, ThePrintWidthDialogIsTheProgramsOwn) {
  k.NastavKresliNastavTisk();  // nothing registered: nothing happens
  static CVykres* otevreno = nullptr;
  k.NastavDialogTiskCar([](CVykres& v) { otevreno = &v; });
  k.NastavKresliNastavTisk();
  EXPECT_EQ(otevreno, k.VratVykres());
}

// The route, its crossings, strips and levels from a DXF drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/kresli.h"
#include "files/dxf_vstup.h"
#include "model/trasa.h"
#include "prostredi.h"

namespace {

std::string Vykres(const char* jmeno) { return testfiles::Prostredi("PELTO_FIXTURES") + "dxf/" + jmeno; }

C_DXFPolyline* Pridej(C_DXFVstup& m, std::vector<S_DXFBod> body, const char* vrstva) {
  C_DXFPolyline* p = m.PridejPolyline(static_cast<int>(body.size()), vrstva);
  for (size_t i = 0; i < body.size(); ++i) p->body[i] = body[i];
  return p;
}

// A text at (x, y) metres in the model's axes.
C_DXFText* PridejText(C_DXFVstup& m, const char* text, const char* vrstva, double x, double y) {
  C_DXFText* t = m.PridejText(text, vrstva);
  t->x = x * m.meritko;
  t->y = y * m.meritko;
  return t;
}

struct Zaznam {
  int typ;
  double staniceni;
  std::string nazev;
};

class DXFTrasaTest : public testfiles::ProjektTest {
 protected:
  std::vector<S_Trasa*> Typu(int typ) const {
    std::vector<S_Trasa*> r;
    for (DL_Trasa* u = trasa_->hlava; u; u = u->next)
      if (u->data->typ == typ) r.push_back(u->data);
    return r;
  }

  static std::string Nazev(const S_Trasa& p) {
    const std::unique_ptr<S_NazevPasu>* pas = p.kultura ? &p.kultura : p.parcela ? &p.parcela : p.povodi ? &p.povodi : &p.katastr;
    if (p.investice) return p.investice->popis.value_or("(null)");
    return *pas && (*pas)->nazev ? *(*pas)->nazev : "(null)";
  }

  std::vector<Zaznam> Objekty(int typ) const {
    std::vector<Zaznam> r;
    for (S_Trasa* p : Typu(typ)) r.push_back({p->typ, p->staniceni, Nazev(*p)});
    return r;
  }

  // The drawing of the surveyor's fixture with its route imported forwards as manholes from 0:
  // terrain 250.0 (the polyline's elevation), pipe levels 1.5 below.
  std::unique_ptr<C_DXFVstup> Objekty() {
    auto m = std::make_unique<C_DXFVstup>(Vykres("objekty.dxf"), "objekty.dxf");
    EXPECT_EQ(m->Precti(), 0);
    g_VybranaPolyline = m->VratPolyline();
    EXPECT_EQ(trasa_->Import_POL_DXF("BezJmena.dxf", 0.0, 1.5, true, false, m.get(), true, false), 0);
    EXPECT_EQ(Typu(TYP_SACHTA).size(), 3u);
    return m;
  }
};

void OcekavejObjekty(const std::vector<Zaznam>& skutecne, const std::vector<Zaznam>& ocekavane) {
  ASSERT_EQ(skutecne.size(), ocekavane.size());
  for (size_t i = 0; i < ocekavane.size(); ++i) {
    EXPECT_EQ(skutecne[i].typ, ocekavane[i].typ) << i;
    EXPECT_NEAR(skutecne[i].staniceni, ocekavane[i].staniceni, 1e-9) << i;
    EXPECT_EQ(skutecne[i].nazev, ocekavane[i].nazev) << i;
  }
}

// ---- the route

struct SmerPripad {
  bool obracene;
  std::vector<double> staniceni;  // in list order
  std::vector<double> x, y;
  std::vector<float> uhly;
  std::vector<double> tereny;
};

class DXFTrasaSmer : public DXFTrasaTest, public ::testing::WithParamInterface<SmerPripad> {};

// East 100 m, then north 100 m (up the screen: y negative in the model's axes).
TEST_P(DXFTrasaSmer, ImportsThePickedPolylineAsManholes) {
  const SmerPripad& c = GetParam();
  C_DXFVstup m("", "");
  C_DXFPolyline* p = Pridej(m, {{0, 0, 250.0}, {10000, 0, 251.0}, {10000, -10000, 252.0}}, "TRASA");
  g_VybranaPolyline = p;
  ASSERT_EQ(trasa_->Import_POL_DXF("trasa.dxf", 0.0, 1.5, true, c.obracene, &m, true, false), 0);
  EXPECT_EQ(p->pouzita, 1);
  EXPECT_EQ(trasa_->zmeneno, 1);
  EXPECT_EQ(trasa_->cesta_pruvodni, "trasa.DXF");
  const auto s = Typu(TYP_SACHTA);
  ASSERT_EQ(s.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(s[i]->staniceni, c.staniceni[i], 1e-9);
    EXPECT_DOUBLE_EQ(s[i]->x, c.x[i]);
    EXPECT_DOUBLE_EQ(s[i]->y, c.y[i]);
    EXPECT_FLOAT_EQ(static_cast<float>(s[i]->sachta->uhel), c.uhly[i]);
    EXPECT_DOUBLE_EQ(s[i]->teren, c.tereny[i]);
    EXPECT_DOUBLE_EQ(s[i]->upr_teren, c.tereny[i]);
    EXPECT_DOUBLE_EQ(s[i]->kota_horni, c.tereny[i] - 1.5);
    EXPECT_DOUBLE_EQ(s[i]->kota_dolni, c.tereny[i] - 1.5);
    EXPECT_EQ(s[i]->sachta->popis, std::optional<std::string>("???"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Smery, DXFTrasaSmer,
    ::testing::Values(
        // a left turn of 90 degrees at the inner vertex; the first manhole 180, the last 0
        SmerPripad{false, {0, 100, 200}, {0, 100, 100}, {0, 0, -100}, {180.0f, 90.0f, 0.0f}, {250, 251, 252}},
        // walked from its end, the same vertex is a right turn
        SmerPripad{true, {0, 100, 200}, {100, 100, 0}, {-100, 0, 0}, {180.0f, 270.0f, 0.0f}, {252, 251, 250}}));

TEST_F(DXFTrasaTest, RunsStraightOnAtAnInnerVertexWithAnAngleOf180) {
  C_DXFVstup m("", "");
  g_VybranaPolyline = Pridej(m, {{0, 0, 250}, {1000, 1000, 250}, {2000, 2000, 250}}, "TRASA");
  ASSERT_EQ(trasa_->Import_POL_DXF("t.dxf", 0.0, 1.0, true, false, &m, true, false), 0);
  const auto s = Typu(TYP_SACHTA);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(s[1]->sachta->uhel, 180.0, 1e-4);
  EXPECT_NEAR(s[2]->staniceni, 2 * std::hypot(10.0, 10.0), 1e-9);
}

TEST_F(DXFTrasaTest, AddsTheFirstVertexForwardsOnlyWhereNoRecordLiesYet) {
  for (bool obracene : {false, true}) {
    SCOPED_TRACE(obracene);
    trasa_->SmazVse();
    trasa_->PridejTerenNiveletu(10.0, 240.0, 240.0, -1000.0, -1000.0, -1000.0, false);
    C_DXFVstup m("", "");
    g_VybranaPolyline = Pridej(m, {{0, 0, 250}, {2000, 0, 250}}, "TRASA");
    ASSERT_EQ(trasa_->Import_POL_DXF("t.dxf", 10.0, 1.0, true, obracene, &m, false, false), 0);
    const auto body = Typu(TYP_TEREN);
    // forwards the point already there stands for the first vertex; backwards a second one is
    // added at the start
    ASSERT_EQ(body.size(), obracene ? 3u : 2u);
    EXPECT_NEAR(body.back()->staniceni, 30.0, 1e-9);
    EXPECT_DOUBLE_EQ(body.back()->x, obracene ? 0.0 : 20.0);
  }
}

TEST_F(DXFTrasaTest, TakesHeightsBelowOneMetreAs100) {
  struct Pripad {
    bool je_teren;
    double teren, kota;
  };
  for (const Pripad& c : {Pripad{true, 100.0, 98.8}, Pripad{false, 101.2, 100.0}}) {
    trasa_->SmazVse();
    C_DXFVstup m("", "");
    C_DXFPolyline* p = Pridej(m, {{0, 0, 0.5}, {1000, 0, 0.5}}, "TRASA");
    g_VybranaPolyline = p;
    ASSERT_EQ(trasa_->Import_POL_DXF("t.dxf", 0.0, 1.2, c.je_teren, false, &m, false, false), 0);
    const S_Trasa* r = Prvni(TYP_TEREN);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->teren, c.teren);
    EXPECT_DOUBLE_EQ(r->kota_dolni, c.kota);
    EXPECT_DOUBLE_EQ(p->body[0].z, 100.0);
  }
}

TEST_F(DXFTrasaTest, RefusesARouteWithoutModelOrPick) {
  trasa_->cesta_pruvodni = "projekt.sxml";
  C_DXFVstup m("", "");
  EXPECT_EQ(trasa_->Import_POL_DXF("t.dxf", 0.0, 1.0, true, false, nullptr, true, false), 1);
  g_VybranaPolyline = nullptr;
  EXPECT_EQ(trasa_->Import_POL_DXF("t.dxf", 0.0, 1.0, true, false, &m, true, false), 2);
  C_DXFPolyline* jeden = m.PridejPolyline(1, "TRASA");
  g_VybranaPolyline = jeden;
  EXPECT_EQ(trasa_->Import_POL_DXF("t.dxf", 0.0, 1.0, true, false, &m, true, false), 2);
  EXPECT_EQ(jeden->pouzita, 1);
  EXPECT_EQ(trasa_->hlava, nullptr);
  EXPECT_EQ(trasa_->cesta_pruvodni, "projekt.sxml");
}

TEST_F(DXFTrasaTest, NamesTheCompanionFilesAfterTheDrawing) {
  struct Pripad {
    std::string nazev, pruvodni;
  };
  for (const Pripad& c : {Pripad{"BezJmena.dxf", "BezJmena.DXF"}, Pripad{"ab", "ab"},
                          Pripad{"náčrt.dxž", "náčrt.DXF"}, Pripad{std::string(300, 'x'), std::string(252, 'x') + "DXF"},
                          Pripad{"", "drive"}}) {
    trasa_->SmazVse();
    trasa_->cesta_pruvodni = "drive";
    C_DXFVstup m("", "");
    g_VybranaPolyline = Pridej(m, {{0, 0, 250}, {1000, 0, 250}}, "TRASA");
    ASSERT_EQ(trasa_->Import_POL_DXF(c.nazev.c_str(), 0.0, 1.0, true, false, &m, true, false), 0);
    EXPECT_EQ(trasa_->cesta_pruvodni, c.pruvodni);
  }
}

// Coordinates of a national grid, about a million metres and negative, give exact directions and
// lengths.
TEST_F(DXFTrasaTest, ImportsARouteInNationalGridCoordinates) {
  C_DXFVstup m(Vykres("souradnice.dxf"), "souradnice.dxf");
  ASSERT_EQ(m.Precti(), 0);
  g_VybranaPolyline = m.VratPolyline();
  ASSERT_EQ(g_VybranaPolyline->vrstva, "JTSK");
  ASSERT_EQ(trasa_->Import_POL_DXF("souradnice.dxf", 0.0, 2.0, true, false, &m, true, false), 0);
  const auto s = Typu(TYP_SACHTA);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(s[1]->staniceni, 50.0, 1e-9);
  EXPECT_NEAR(s[2]->staniceni, 90.0, 1e-9);
  EXPECT_NEAR(s[1]->sachta->uhel, 90.0, 1e-4);
  EXPECT_DOUBLE_EQ(s[0]->x, -740000.12);
  EXPECT_DOUBLE_EQ(s[0]->y, 1045000.34);
  EXPECT_DOUBLE_EQ(s[0]->teren, 312.4);
}

// ---- objects where the route crosses the layers' polylines

struct ObjektPripad {
  const char* nazev;
  std::function<int(C_Trasa&, C_DXFVstup*)> import;
  int typ;
  std::vector<Zaznam> ocekavane;
};

class DXFTrasaObjekty : public DXFTrasaTest, public ::testing::WithParamInterface<ObjektPripad> {};

TEST_P(DXFTrasaObjekty, AddsTheObjectsOfTheSurveyorsDrawing) {
  const ObjektPripad& c = GetParam();
  auto m = Objekty();
  trasa_->zmeneno = 0;
  ASSERT_EQ(c.import(*trasa_, m.get()), 0);
  OcekavejObjekty(Objekty(c.typ), c.ocekavane);
  // the project has changed: closing it asks to save
  EXPECT_EQ(trasa_->zmeneno, 1);
  EXPECT_EQ(c.import(*trasa_, nullptr), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Vrstvy, DXFTrasaObjekty,
    ::testing::Values(
        // every layer but the route's and the strips' (here "Plyn" and "VODA"), named by its layer
        ObjektPripad{"Investice", &C_Trasa::ImportDXF_Invest, TYP_INVESTICE,
                     {{TYP_INVESTICE, 30.0, "Plyn"}, {TYP_INVESTICE, 150.0, "VODA"}}},
        // "kultury_louka" is a land-use layer too, but its text's layer is not "KULTURY"
        ObjektPripad{"Kultury", &C_Trasa::ImportDXF_Povrchy, TYP_KULTURA,
                     {{TYP_KULTURA, 60.0, "orná"}, {TYP_KULTURA, 80.0, "???"}}},
        // a text 19.9 m away names the parcel, one 20.0 m away does not
        ObjektPripad{"Parcely", &C_Trasa::ImportDXF_Parcely, TYP_PARCELA,
                     {{TYP_PARCELA, 160.0, "1234/5"}, {TYP_PARCELA, 170.0, "???"}}},
        ObjektPripad{"Povodi", &C_Trasa::ImportDXF_Povodi, TYP_POVODI, {{TYP_POVODI, 15.0, "Labe"}}},
        ObjektPripad{"Katastry", &C_Trasa::ImportDXF_Katastry, TYP_KATASTR, {{TYP_KATASTR, 120.0, "Kyje"}}}),
    [](const ::testing::TestParamInfo<ObjektPripad>& i) { return std::string(i.param.nazev); });

TEST_F(DXFTrasaTest, GivesACrossingTheDepthOfAMetreAndItsDimensions) {
  auto m = Objekty();
  ASSERT_EQ(trasa_->ImportDXF_Invest(m.get()), 0);
  const auto k = Typu(TYP_INVESTICE);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[0]->investice->typ, 1);
  EXPECT_DOUBLE_EQ(k[0]->investice->dn, 0.0);
  EXPECT_DOUBLE_EQ(k[0]->investice->dn2, 600.0);
  EXPECT_DOUBLE_EQ(k[0]->investice->dno, 249.0);
}

TEST_F(DXFTrasaTest, ClaimsTheTextsItNamesObjectsAfter) {
  auto m = Objekty();
  ASSERT_EQ(trasa_->ImportDXF_Povrchy(m.get()), 0);
  auto text = [&](const char* s) {
    for (C_DXFText* t = m->VratTexty(); t; t = t->next)
      if (t->text == s) return t;
    return static_cast<C_DXFText*>(nullptr);
  };
  // the text of another layer is claimed although the name is "???"
  EXPECT_EQ(text("orná")->pouzit, 1);
  EXPECT_EQ(text("louka")->pouzit, 1);
  EXPECT_EQ(text("Labe")->pouzit, 0);
  // a second land-use import adds nothing where land use already lies; a second cadastral one
  // adds a second record (its text is taken now)
  trasa_->zmeneno = 0;
  ASSERT_EQ(trasa_->ImportDXF_Povrchy(m.get()), 0);
  EXPECT_EQ(Typu(TYP_KULTURA).size(), 2u);
  EXPECT_EQ(trasa_->zmeneno, 0);
  ASSERT_EQ(trasa_->ImportDXF_Katastry(m.get()), 0);
  ASSERT_EQ(trasa_->ImportDXF_Katastry(m.get()), 0);
  OcekavejObjekty(Objekty(TYP_KATASTR), {{TYP_KATASTR, 120.0, "Kyje"}, {TYP_KATASTR, 120.0, "???"}});
}

TEST_F(DXFTrasaTest, PassesOverThePolylineImportedAsTheRoute) {
  auto m = Objekty();
  C_DXFPolyline* trasa = m->VratPolyline();
  trasa->vrstva = "PLYN";
  ASSERT_EQ(trasa_->ImportDXF_Invest(m.get()), 0);
  EXPECT_EQ(Typu(TYP_INVESTICE).size(), 2u);
}

// A route whose plan is longer than its stationing: manholes at 0 (0, 0) and 10 (20, 0).
class DXFTrasaRozsah : public DXFTrasaTest {
 protected:
  void SetUp() override {
    DXFTrasaTest::SetUp();
    trasa_->PridejSachtuXY(0, 0, 0.0, 250, 250, 248, 248, -1000.0, "A", -1000.0, 0);
    trasa_->PridejSachtuXY(20, 0, 10.0, 250, 250, 248, 248, -1000.0, "B", -1000.0, 0);
  }
  // Boundaries of `vrstva` at 10.5 and 11.0 m of the plan, each with its text nearest to it.
  void Hranice(const char* vrstva) {
    Pridej(m_, {{1050, -1000, 0}, {1050, 1000, 0}}, vrstva);
    Pridej(m_, {{1100, -1000, 0}, {1100, 1000, 0}}, vrstva);
    a_ = PridejText(m_, "A", vrstva, 10.5, 3.0);
    b_ = PridejText(m_, "B", vrstva, 11.0, -3.0);
  }
  C_DXFVstup m_{"", ""};
  C_DXFText* a_ = nullptr;
  C_DXFText* b_ = nullptr;
};

// Below the last record's stationing + 1.0 only; a catchment's or cadastral area's text is
// claimed before that test, a land-use or parcel text after it.
TEST_F(DXFTrasaRozsah, AddsOnlyBelowAMetreBeyondTheLastRecord) {
  struct Pripad {
    const char* vrstva;
    int (C_Trasa::*import)(C_DXFVstup*);
    int typ;
    bool b_vzat;
  };
  for (const Pripad& c : {Pripad{"KULTURY", &C_Trasa::ImportDXF_Povrchy, TYP_KULTURA, false},
                          Pripad{"PARCELY", &C_Trasa::ImportDXF_Parcely, TYP_PARCELA, false},
                          Pripad{"POVODI", &C_Trasa::ImportDXF_Povodi, TYP_POVODI, true},
                          Pripad{"KATASTRY", &C_Trasa::ImportDXF_Katastry, TYP_KATASTR, true}}) {
    SCOPED_TRACE(c.vrstva);
    m_.SmazVse();
    Hranice(c.vrstva);
    ASSERT_EQ((trasa_.get()->*c.import)(&m_), 0);
    OcekavejObjekty(Objekty(c.typ), {{c.typ, 10.5, "A"}});
    EXPECT_EQ(b_->pouzit, c.b_vzat ? 1 : 0);
    for (S_Trasa* p : Typu(c.typ)) trasa_->VyjmiZListu(p);
  }
}

TEST_F(DXFTrasaTest, RoundsACrossingDownToTheCentimetre) {
  trasa_->PridejSachtuXY(0, 0, 0.0, 250, 250, 248, 248, -1000.0, "A", -1000.0, 0);
  trasa_->PridejSachtuXY(20, 0, 20.0, 250, 250, 248, 248, -1000.0, "B", -1000.0, 0);
  C_DXFVstup m("", "");
  for (double x : {12.3456, 4.35, 7.0}) Pridej(m, {{x * 100, -100, 0}, {x * 100, 100, 0}}, "VODA");
  ASSERT_EQ(trasa_->ImportDXF_Invest(&m), 0);
  OcekavejObjekty(Objekty(TYP_INVESTICE),
                  {{TYP_INVESTICE, 4.35, "VODA"}, {TYP_INVESTICE, 7.0, "VODA"}, {TYP_INVESTICE, 12.34, "VODA"}});
  // a land-use boundary keeps the stationing as it is
  m.VratPolyline()->vrstva = "KULTURY";
  ASSERT_EQ(trasa_->ImportDXF_Povrchy(&m), 0);
  ASSERT_EQ(Typu(TYP_KULTURA).size(), 1u);
  EXPECT_NEAR(Typu(TYP_KULTURA)[0]->staniceni, 12.3456, 1e-9);
}

// Records placed at a stationing only have no plan position: the route runs past them, not to
// the origin. A route at negative coordinates (a national grid) is placed all the same.
TEST_F(DXFTrasaTest, PassesOverRecordsWithoutAPlanPosition) {
  struct Pripad {
    double x0;
  };
  for (const Pripad& c : {Pripad{100.0}, Pripad{-740000.0}}) {
    SCOPED_TRACE(c.x0);
    trasa_->SmazVse();
    trasa_->PridejSachtuXY(c.x0, 0, 0.0, 250, 250, 248, 248, -1000.0, "A", -1000.0, 0);
    trasa_->PridejSachtu(50.0, 250, 250, 248, 248, -1000.0, "B", -1000.0, 0, false);
    trasa_->PridejSachtuXY(c.x0 + 100, 0, 100.0, 250, 250, 248, 248, -1000.0, "C", -1000.0, 0);
    C_DXFVstup m("", "");
    // near the origin, where a segment to a record without coordinates would run
    Pridej(m, {{10 * 100, -100, 0}, {10 * 100, 100, 0}}, "KULTURY");
    // on the route
    Pridej(m, {{(c.x0 + 40) * 100, -100, 0}, {(c.x0 + 40) * 100, 100, 0}}, "KULTURY");
    C_DXFText* u_pocatku = PridejText(m, "200.00", "VYSKOPIS", 0.5, 0.0);
    ASSERT_EQ(trasa_->ImportDXF_Povrchy(&m), 0);
    OcekavejObjekty(Objekty(TYP_KULTURA), {{TYP_KULTURA, 40.0, "???"}});
    ASSERT_EQ(trasa_->DoplnVysky_z_DXF(&m), 0);
    EXPECT_EQ(u_pocatku->pouzit, 0);
    EXPECT_DOUBLE_EQ(Prvni(TYP_SACHTA, 1)->teren, 250.0);
  }
}

TEST_F(DXFTrasaTest, RepaintsTheViewAfterTheCrossings) {
  struct Pohled : plt::ViewServices {
    int prekresleni = 0;
    plt::Rect ClientRect() override { return {0, 0, 100, 100}; }
    void RequestRepaint(bool) override { ++prekresleni; }
    void SetCursor(int) override {}
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    int PopupMenu(const std::vector<plt::MenuItem>&, plt::Point) override { return 0; }
    void ScreenMetrics(int&, int&, int&, int&) override {}
    bool PutPictureOnClipboard(int, int, const std::function<void(plt::RenderTarget&)>&) override { return false; }
  } pohled;
  auto k = std::make_unique<CKresli>();
  k->SetCWnd(&pohled);
  C_DXFVstup m("", "");
  ASSERT_EQ(trasa_->ImportDXF_Invest(&m), 0);
  EXPECT_EQ(pohled.prekresleni, 1);
  ASSERT_EQ(trasa_->ImportDXF_Povrchy(&m), 0);
  EXPECT_EQ(pohled.prekresleni, 1);
  k->SetCWnd(nullptr);
}

// ---- levels from the elevation texts

TEST_F(DXFTrasaTest, SetsTheLevelsOfTheSurveyorsDrawing) {
  auto m = Objekty();
  ASSERT_EQ(trasa_->ImportDXF_Povrchy(m.get()), 0);
  trasa_->zmeneno = 0;
  ASSERT_EQ(trasa_->DoplnVysky_z_DXF(m.get()), 0);
  EXPECT_EQ(trasa_->zmeneno, 1);
  const auto s = Typu(TYP_SACHTA);
  ASSERT_EQ(s.size(), 3u);
  // at 0 the terrain text 243.10 and the pipe text (245,30) were the wrong way round
  EXPECT_DOUBLE_EQ(s[0]->teren, 245.30);
  EXPECT_DOUBLE_EQ(s[0]->upr_teren, 245.30);
  EXPECT_DOUBLE_EQ(s[0]->kota_horni, 243.10);
  EXPECT_DOUBLE_EQ(s[0]->kota_dolni, 243.10);
  EXPECT_DOUBLE_EQ(s[0]->sachta->dolni_kota, 243.10);
  // at 100 "251 40" is the terrain; the pipe keeps its depth below it
  EXPECT_DOUBLE_EQ(s[1]->teren, 251.40);
  EXPECT_NEAR(s[1]->kota_horni, 249.90, 1e-9);
  // at 200 only a point number and a text of layer "vyskopis": the levels stay
  EXPECT_DOUBLE_EQ(s[2]->teren, 250.0);
  EXPECT_DOUBLE_EQ(s[2]->kota_horni, 248.5);
  EXPECT_DOUBLE_EQ(s[2]->kota_dolni, 248.5);
  // the flags are not changed
  EXPECT_EQ(s[1]->teren_zadan, '*');
  for (C_DXFText* t = m->VratTexty(); t; t = t->next)
    if (t->text == "P12" || t->text == "260.00") {
      EXPECT_EQ(t->pouzit, 0) << t->text;
    }
  EXPECT_EQ(trasa_->DoplnVysky_z_DXF(nullptr), 1);
}

// Half the way to the nearer neighbour, at least 10 m.
TEST_F(DXFTrasaTest, LooksForLevelsWithinHalfTheWayToTheNeighbours) {
  struct Pripad {
    double sousede;  // the neighbours stand this far on either side
    double text;     // the text's distance
    bool vzat;
  };
  for (const Pripad& c : {Pripad{4, 9.9, true}, Pripad{4, 10.0, false}, Pripad{60, 29.9, true}, Pripad{60, 30.5, false}}) {
    SCOPED_TRACE(c.sousede);
    SCOPED_TRACE(c.text);
    trasa_->SmazVse();
    trasa_->PridejSachtuXY(1000 - c.sousede, 0, 0.0, 250, 250, 248, 248, -1000.0, "A", -1000.0, 0);
    trasa_->PridejSachtuXY(1000, 0, 100.0, 250, 250, 248, 248, -1000.0, "B", -1000.0, 0);
    trasa_->PridejSachtuXY(1000 + c.sousede, 0, 200.0, 250, 250, 248, 248, -1000.0, "C", -1000.0, 0);
    C_DXFVstup m("", "");
    // beyond the outer neighbours' own reach
    PridejText(m, "262,5", "VYSKOPIS", 1000, c.text);
    ASSERT_EQ(trasa_->DoplnVysky_z_DXF(&m), 0);
    EXPECT_DOUBLE_EQ(Prvni(TYP_SACHTA, 1)->teren, c.vzat ? 262.5 : 250.0);
  }
}

TEST_F(DXFTrasaTest, ReadsOnlyTextsThatStateALevel) {
  struct Pripad {
    const char* text;
    double teren;  // 250.0: not taken
  };
  for (const Pripad& c : {Pripad{" 245,30 ", 245.30}, Pripad{"245 30", 245.30}, Pripad{"P12", 250.0},
                          Pripad{"245.30 m", 250.0}, Pripad{"", 250.0}, Pripad{"-", 250.0}}) {
    SCOPED_TRACE(c.text);
    trasa_->SmazVse();
    trasa_->PridejSachtuXY(0, 0, 0.0, 250, 250, 248, 248, -1000.0, "A", -1000.0, 0);
    C_DXFVstup m("", "");
    C_DXFText* t = PridejText(m, c.text, "VYSKOPIS", 1, 1);
    ASSERT_EQ(trasa_->DoplnVysky_z_DXF(&m), 0);
    EXPECT_DOUBLE_EQ(Prvni(TYP_SACHTA)->teren, c.teren);
    EXPECT_EQ(t->pouzit, c.teren != 250.0 ? 1 : 0);
  }
}

}  // namespace

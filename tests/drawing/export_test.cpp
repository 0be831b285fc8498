// The drawing exports: the older DXF and the SVG byte for byte on two small sheets, the DXF
// through Cadrel read back by an independent reader, the results of every failure, and the
// metafile and clipboard pictures on a fake view.

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drawing/export_svg.h"
#include "drawing/kresli.h"
#include "export_listy.h"
#include "fake_view.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/prompt.h"

using exportlisty::Fixture;
using exportlisty::Precti;
using exportlisty::Vystup;

namespace {

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override { g_Ram.SmazHistorii(); }
  void TearDown() override { g_Ram.SmazHistorii(); }
  CKresli k;
};

void Zapis(const std::string& cesta, const std::string& obsah) {
  std::ofstream(cesta, std::ios::binary | std::ios::trunc) << obsah;
}

// Compares a written file with its expected one; PELTO_UPDATE_GOLDEN=1 writes the expected file.
void PorovnejSOcekavanym(const std::string& zapsany, const std::string& ocekavany) {
  const std::string z = Precti(zapsany);
  ASSERT_FALSE(z.empty()) << zapsany;
  if (std::getenv("PELTO_UPDATE_GOLDEN")) {
    Zapis(ocekavany, z);
    return;
  }
  const std::string o = Precti(ocekavany);
  ASSERT_FALSE(o.empty()) << "no expected file " << ocekavany;
  EXPECT_EQ(z, o) << zapsany << " differs from " << ocekavany;
}

struct S_Pripad {
  const char* jmeno;
  void (*list)(CKresli&);
  int (CKresli::*zapis)(const std::string&);
  const char* ocekavany;
};

const S_Pripad PRIPADY[] = {
    {"vse.dxf", exportlisty::VsechnoNaListu, &CKresli::ZapisDXF, "vse.dxf"},
    {"znaky.dxf", exportlisty::ZnakyNaListu, &CKresli::ZapisDXF, "znaky.dxf"},
    {"vse.svg", exportlisty::VsechnoNaListu, &CKresli::ZapisSVG, "vse.svg"},
    {"znaky.svg", exportlisty::ZnakyNaListu, &CKresli::ZapisSVG, "znaky.svg"},
};

bool MaProgram(const std::string& zkouska) {
  return std::system((zkouska + " >/dev/null 2>&1").c_str()) == 0;
}

const char* const PYTHON = "/usr/bin/python3";

bool MaEzdxf() { return MaProgram(std::string(PYTHON) + " -c 'import ezdxf'"); }

// What the strict reader finds in a DXF file (the listing of ezdxf_obsah.py).
std::string ObsahPodleEzdxf(const std::string& dxf) {
  const std::string vypis = dxf + ".ezdxf.txt";
  const std::string prikaz = std::string(PYTHON) + " '" + Fixture("ezdxf_obsah.py") + "' '" + dxf +
                             "' >'" + vypis + "' 2>&1";
  const int r = std::system(prikaz.c_str());
  const std::string obsah = Precti(vypis);
  EXPECT_EQ(r, 0) << obsah;
  return obsah;
}

}  // namespace

// Both writers, both sheets, each written twice in one process: the same bytes as expected, so
// nothing of one export (the SVG's shared text alignment among them) reaches the next.
TEST_F(ExportTest, OlderDxfAndSvgAreWrittenByteForByte) {
  for (const S_Pripad& p : PRIPADY) {
    SCOPED_TRACE(p.jmeno);
    p.list(k);
    for (int kolikrat = 0; kolikrat < 2; ++kolikrat) {
      const std::string cesta = Vystup(std::string("export_") + p.jmeno);
      std::remove(cesta.c_str());
      ASSERT_EQ((k.*p.zapis)(cesta), 0);
      PorovnejSOcekavanym(cesta, Fixture(p.ocekavany));
    }
  }
}

// The bytes do not depend on the desktop's decimal comma.
TEST_F(ExportTest, ACzechLocaleWritesTheSameBytes) {
  const std::string puvodni = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8")) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  for (const S_Pripad& p : PRIPADY) {
    SCOPED_TRACE(p.jmeno);
    p.list(k);
    const std::string cesta = Vystup(std::string("export_cs_") + p.jmeno);
    EXPECT_EQ((k.*p.zapis)(cesta), 0);
    EXPECT_EQ(Precti(cesta), Precti(Fixture(p.ocekavany)));
  }
  std::setlocale(LC_ALL, puvodni.c_str());
}

// What the fixtures show, said where a reader sees it: the text groups of the older DXF by
// alignment, its colour layers and ellipse lines, the SVG's scale, escapes and transliteration.
TEST_F(ExportTest, TheWrittenFilesHoldWhatTheirReadersNeed) {
  exportlisty::VsechnoNaListu(k);
  const std::string dxf = Vystup("export_vse_cteni.dxf");
  ASSERT_EQ(k.ZapisDXF(dxf), 0);
  const std::string d = Precti(dxf);
  // flags 24: no 72, no 73, no alignment point
  EXPECT_NE(d.find("  1\nbase\n 50\n0.000000\n  0\n"), std::string::npos);
  // flags 8: 73 1 and the alignment point
  EXPECT_NE(d.find("  1\nvlevo dole\n 50\n0.000000\n 73\n1\n 11\n100.000000\n 21\n-1800.000000\n 31\n0.0\n"),
            std::string::npos);
  // flags 6: centred, top
  EXPECT_NE(d.find("na stred nahore\n 50\n0.000000\n 72\n1\n 73\n3\n"), std::string::npos);
  // the colour outside the table lands on ACAD_BLACK, the dark red on ACAD_DARK_BLUE
  EXPECT_NE(d.find("LINE\n  8\nACAD_BLACK\n 10\n500.000000\n 20\n-1100.000000\n"), std::string::npos);
  EXPECT_NE(d.find("LINE\n  8\nACAD_DARK_BLUE\n 10\n3000.000000\n"), std::string::npos);
  // every line (the invisible one too), 28 for each ellipse, the overlay line
  size_t car = 0;
  for (size_t i = d.find("\nLINE\n"); i != std::string::npos; i = d.find("\nLINE\n", i + 1)) ++car;
  EXPECT_EQ(car, 14u + 2 * 28u + 1u);
  EXPECT_EQ(d.substr(d.size() - 19), "  0\nENDSEC\n  0\nEOF\n");

  const std::string svg = Vystup("export_vse_cteni.svg");
  ASSERT_EQ(k.ZapisSVG(svg), 0);
  const std::string s = Precti(svg);
  EXPECT_NE(s.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800.00\" height=\"400.00\">\n"),
            std::string::npos);
  EXPECT_EQ(s.find("<line x1=\"120.00\" y1=\"240.00\""), std::string::npos) << "the invisible line";
  EXPECT_EQ(s.substr(s.size() - 6), "</svg>");

  exportlisty::ZnakyNaListu(k);
  ASSERT_EQ(k.ZapisSVG(svg), 0);
  const std::string z = Precti(svg);
  EXPECT_NE(z.find(">Kanal &amp; potok &lt;DN 300&gt;</text>"), std::string::npos);
  EXPECT_NE(z.find(">REKA Zizkov &quot;Na Ďablicich&quot; ťuk</text>"), std::string::npos);
  EXPECT_NE(z.find(">Ω 5 m³ – €</text>"), std::string::npos);
  // 255 characters, the last one whole
  EXPECT_NE(z.find(">" + std::string(254, 'a') + "ť</text>"), std::string::npos);
  ASSERT_EQ(k.ZapisDXF(dxf), 0);
  const std::string zd = Precti(dxf);
  // code page 1250, \U+ for what it cannot hold, a blank for line ends and controls
  EXPECT_NE(zd.find("  1\nKan\xE1l & potok <DN 300>\n"), std::string::npos);
  EXPECT_NE(zd.find("  1\n\\U+03A9 5 m\\U+00B3 \x96 \x80\n"), std::string::npos);
  EXPECT_NE(zd.find("  1\n\xF8\xE1" "dek 1 \xF8\xE1" "dek 2 \n"), std::string::npos);
  EXPECT_NE(zd.find("  1\n" + std::string(48, 'b') + "\xE8\n"), std::string::npos);
}

// A drawing 8000 units wide is scaled by 0.1 to the width 800.
TEST_F(ExportTest, SvgScalesTheDrawingToTheWidth800) {
  k.PridejLine(1000, 0, 9000, 400, nullptr, VKT_POTRUBI);
  const std::string svg = Vystup("export_sirka.svg");
  ASSERT_EQ(k.ZapisSVG(svg), 0);
  const std::string s = Precti(svg);
  EXPECT_NE(s.find("width=\"800.00\" height=\"40.00\""), std::string::npos);
  EXPECT_NE(s.find("<line x1=\"0.00\" y1=\"0.00\" x2=\"800.00\" y2=\"40.00\" stroke=\"rgb(0, 0, 0)\" "
                   "stroke-width=\"0.10\" >\n</line>\n"),
            std::string::npos);
}

// Every failure has its result and leaves a file that was there as it was.
TEST_F(ExportTest, FailedExportsSaySoAndKeepTheOldFile) {
  plt::ScriptedPrompts prompts;
  plt::ScopedPrompts scoped(&prompts);
  const std::string stary = Vystup("export_stary.txt");
  Zapis(stary, "old");
  // nothing to draw, or a drawing of no width: no SVG
  EXPECT_EQ(k.ZapisSVG(stary), 4);
  k.PridejLine(100, 0, 100, 500, nullptr, VKT_OBECNY);
  EXPECT_EQ(k.ZapisSVG(stary), 4);
  EXPECT_EQ(Precti(stary), "old");
  k.PridejLine(100, 0, 900, 0, nullptr, VKT_OBECNY);
  const std::string nikam = "/nonexistent-folder/x";
  struct {
    const char* co;
    int vysledek;
    int (CKresli::*zapis)(const std::string&);
    const std::string cesta;
  } const pripady[] = {
      {"svg without a path", 1, &CKresli::ZapisSVG, ""},
      {"svg into no folder", 3, &CKresli::ZapisSVG, nikam + ".svg"},
      {"older dxf without a path", 1, &CKresli::ZapisDXF, ""},
      {"older dxf into no folder", 1, &CKresli::ZapisDXF, nikam + ".dxf"},
      {"dxf without a path", 1, &CKresli::ZapisDXF_New, ""},
      {"dxf into no folder", 1, &CKresli::ZapisDXF_New, nikam + ".dxf"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    EXPECT_EQ((k.*p.zapis)(p.cesta), p.vysledek);
  }
  // only the file Cadrel could not create is reported, once
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].text, "Chyba při založení souboru.");
  EXPECT_EQ(prompts.shown()[0].caption, "CHYBA zapisu DXF");
  EXPECT_EQ(prompts.shown()[0].flags, plt::MB_ICONWARNING);
  EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder"));
}

// The strict reader takes both older DXF files and both DXF files of Cadrel without an error,
// and finds the layers and entities listed in the fixtures.
TEST_F(ExportTest, TheStrictDxfReaderReadsEveryDxf) {
  if (!MaEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  for (const S_Pripad& p : PRIPADY) {
    if (p.zapis != &CKresli::ZapisDXF) continue;
    SCOPED_TRACE(p.jmeno);
    p.list(k);
    const std::string stary = Vystup(std::string("export_ezdxf_stary_") + p.jmeno);
    ASSERT_EQ(k.ZapisDXF(stary), 0);
    const std::string obsah = ObsahPodleEzdxf(stary);
    EXPECT_NE(obsah.find("version AC1009"), std::string::npos) << obsah;
    EXPECT_NE(obsah.find("audit errors 0 "), std::string::npos) << obsah;
    PorovnejSOcekavanym(stary + ".ezdxf.txt", Fixture(std::string("stary_") + p.jmeno + ".ezdxf.txt"));

    const std::string novy = Vystup(std::string("export_ezdxf_") + p.jmeno);
    ASSERT_EQ(k.ZapisDXF_New(novy), 0);
    const std::string vypis = novy + ".ezdxf.txt";
    ObsahPodleEzdxf(novy);
    PorovnejSOcekavanym(vypis, Fixture(std::string(p.jmeno) + ".ezdxf.txt"));
  }
}

// A drawing of invisible lines alone has its layers and no entities.
TEST_F(ExportTest, DxfOfInvisibleLinesHasTheLayersOnly) {
  if (!MaEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  k.PridejLine(0, 0, 1000, 0, nullptr, VKT_POTRUBI);
  k.LastLineNastavStyl(plt::PEN_NULL);
  const std::string dxf = Vystup("export_neviditelne.dxf");
  ASSERT_EQ(k.ZapisDXF_New(dxf), 0);
  const std::string obsah = ObsahPodleEzdxf(dxf);
  EXPECT_NE(obsah.find("audit errors 0 fixes 0"), std::string::npos) << obsah;
  for (int typ = 1; typ <= 13; ++typ)
    EXPECT_NE(obsah.find(std::string("layer ") + CKresli::VratJmenoHladiny(typ) + " "), std::string::npos)
        << typ;
  EXPECT_EQ(obsah.find("LINE"), std::string::npos) << obsah;
}

// xmllint and librsvg take both SVG files.
TEST_F(ExportTest, XmlAndSvgReadersAcceptTheSvg) {
  const bool xmllint = MaProgram("xmllint --version");
  const bool rsvg = MaProgram("rsvg-convert --version");
  if (!xmllint && !rsvg) GTEST_SKIP() << "neither xmllint nor rsvg-convert is installed";
  for (const S_Pripad& p : PRIPADY) {
    if (p.zapis != &CKresli::ZapisSVG) continue;
    SCOPED_TRACE(p.jmeno);
    p.list(k);
    const std::string svg = Vystup(std::string("export_cteni_") + p.jmeno);
    ASSERT_EQ(k.ZapisSVG(svg), 0);
    const std::string chyby = svg + ".txt";
    if (xmllint) {
      EXPECT_EQ(std::system(("xmllint --noout '" + svg + "' 2>'" + chyby + "'").c_str()), 0)
          << Precti(chyby);
    }
    if (rsvg) {
      const std::string png = svg + ".png";
      EXPECT_EQ(std::system(("rsvg-convert -o '" + png + "' '" + svg + "' 2>'" + chyby + "'").c_str()), 0)
          << Precti(chyby);
      EXPECT_GT(Precti(png).size(), 100u);
    }
  }
}

TEST(ExportJmenoMetafilu, NeverTheProjectItself) {
  struct {
    const char* projekt;
    const char* metafile;
  } const pripady[] = {
      {"/data/stoka.sxml", "/data/stoka.emf"},
      {"/data/a.sxml.zaloha/stoka.sxml", "/data/a.emf.zaloha/stoka.emf"},  // every ".sxml"
      {"/data/sablona.sxmlt", "/data/sablona.emft"},
      {"/data/stara.sew", "/data/stara.emf"},
      {"/data/VELKA.SXML", "/data/VELKA.emf"},
      {"/data/bez_pripony", "/data/bez_pripony.emf"},
      {"/data.v2/bez_pripony", "/data.v2/bez_pripony.emf"},
      {"", ""},
  };
  for (const auto& p : pripady) EXPECT_EQ(CKresli::VratJmenoMetafilu(p.projekt), p.metafile) << p.projekt;
}

// The metafile is refused under the project's own name, however the name is spelt.
TEST_F(ExportTest, TheMetafileNeverOverwritesTheProject) {
  C_Trasa trasa;
  const std::string slozka = Vystup("export_projekt/");
  std::filesystem::create_directories(slozka);
  trasa.cesta = slozka + "stoka.sew";
  Zapis(trasa.cesta, "project");
  std::filesystem::remove(slozka + "odkaz.sew");
  std::filesystem::create_symlink(trasa.cesta, slozka + "odkaz.sew");
  for (const std::string& jmeno : {trasa.cesta, slozka + "./stoka.sew", slozka + "odkaz.sew"}) {
    EXPECT_EQ(k.KresliMetafile(jmeno), 1) << jmeno;
    EXPECT_FALSE(k.metafile);
  }
  EXPECT_EQ(k.KresliMetafile(slozka + "stoka.emf"), 0);
  EXPECT_TRUE(k.metafile);
  EXPECT_EQ(k.metafile_jmeno, slozka + "stoka.emf");
  EXPECT_EQ(k.KresliMetafile(""), 0);  // the clipboard
  EXPECT_EQ(Precti(trasa.cesta), "project");
}

// The bitmap copy of the view: light grey under the sheet painted on white, with the SVG of what
// the window shows beside it.
TEST_F(ExportTest, TheViewGoesToTheClipboardAsItShows) {
  FakeView view;
  view.client = plt::Rect{0, 0, 400, 300};
  k.PridejLine(0, 0, 4000, 3000, nullptr, VKT_POTRUBI);
  k.PridejLine(0, 3000, 4000, 0, nullptr, VKT_POTRUBI);
  k.Zoom(view.client, 1);
  // a closer look at the left half
  g_Ram.NastavVyrez(0, 0, 2000, 1500);
  g_Ram.NastavKlientskouOblast(view.client, true);
  ASSERT_EQ(k.KresliDoClipBoardu(&view), 0);
  EXPECT_EQ(view.clipboard_w, 400);
  EXPECT_EQ(view.clipboard_h, 300);
  const auto fill = view.clipboard_picture->Of(plt::RecordingTarget::Kind::Fill);
  ASSERT_GE(fill.size(), 2u);
  EXPECT_EQ(fill[0].colour, plt::Rgb(192, 192, 192));
  EXPECT_EQ(fill[1].colour, plt::Rgb(255, 255, 255));
  EXPECT_EQ(view.clipboard_picture->Count(plt::RecordingTarget::Kind::Line), 2);
  // the SVG spans the visible part: the line from the origin runs out at the right edge
  const std::string& svg = view.clipboard_svg;
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800.00\""), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"0.00\" y1=\"0.00\" x2=\"1600.00\" y2=\"1200.00\""), std::string::npos) << svg;

  view.clipboard_ok = false;
  EXPECT_EQ(k.KresliDoClipBoardu(&view), 2);
  view.client = plt::Rect{0, 0, 0, 0};
  EXPECT_EQ(k.KresliDoClipBoardu(&view), 1);
  EXPECT_EQ(k.KresliDoClipBoardu(nullptr), 1);
}

// The metafile for the clipboard carries the whole sheet's SVG beside its bitmap.
TEST_F(ExportTest, TheClipboardMetafileCarriesTheSvg) {
  FakeView view;
  k.SetCWnd(&view);
  exportlisty::VsechnoNaListu(k);
  ASSERT_EQ(k.KresliMetafile(""), 0);
  k.Kresli(false);
  EXPECT_EQ(k.metafile_vysledek, 0);
  std::string svg;
  ASSERT_EQ(k.VytvorSVG(svg), 0);
  EXPECT_EQ(view.clipboard_svg, svg);
  EXPECT_EQ(svg, Precti(Fixture("vse.svg")));
  k.SetCWnd(nullptr);
}

// The metafile of the sheet with every element kind holds their records: one move and one line
// per line, an ellipse, a polygon and a text record per element, and the comment "Pelto".
TEST_F(ExportTest, TheMetafileHoldsARecordPerElement) {
  FakeView view;
  k.SetCWnd(&view);
  exportlisty::VsechnoNaListu(k);
  const std::string emf = Vystup("export_vse.emf");
  std::remove(emf.c_str());
  ASSERT_EQ(k.KresliMetafile(emf), 0);
  k.Kresli(false);
  ASSERT_EQ(k.metafile_vysledek, 0);
  k.SetCWnd(nullptr);
  const std::string b = Precti(emf);
  ASSERT_GT(b.size(), 88u);
  auto dword = [&b](size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
  };
  EXPECT_EQ(dword(40), 0x464D4520u);  // " EMF"
  std::map<uint32_t, int> zaznamy;
  size_t komentar = 0;
  for (size_t at = 0; at + 8 <= b.size();) {
    const uint32_t typ = dword(at), delka = dword(at + 4);
    ASSERT_GE(delka, 8u);
    if (typ == 70) komentar = at;
    ++zaznamy[typ];
    at += delka;
  }
  constexpr uint32_t MOVETOEX = 27, LINETO = 54, ELLIPSE = 42, POLYGON = 3, POLYGON16 = 86,
                     EXTTEXTOUTW = 84, GDICOMMENT = 70, EOF_ = 14;
  // every line, the invisible one drawn with a null pen
  EXPECT_EQ(zaznamy[MOVETOEX], 14);
  EXPECT_EQ(zaznamy[LINETO], 14);
  EXPECT_EQ(zaznamy[ELLIPSE], 2);
  EXPECT_EQ(zaznamy[POLYGON] + zaznamy[POLYGON16], 3);
  EXPECT_EQ(zaznamy[EXTTEXTOUTW], 9);
  EXPECT_EQ(zaznamy[GDICOMMENT], 1);
  EXPECT_EQ(zaznamy[EOF_], 1);
  ASSERT_NE(komentar, 0u);
  EXPECT_EQ(b.substr(komentar + 12, 5), "Pelto");
}

// Coordinates at the ends of the int range are written without an overflow (the test build
// stops on one) and give well-formed files.
TEST_F(ExportTest, CoordinatesAtTheEndsOfTheRange) {
  plt::ScriptedPrompts prompts;
  plt::ScopedPrompts scoped(&prompts);
  k.PridejLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, nullptr, VKT_POTRUBI);
  k.PridejElipsu(INT_MIN, INT_MIN, INT_MAX, INT_MAX, nullptr, VKT_SACHTA);
  k.PridejText(0, INT_MAX, INT_MIN, 40, 0, "kraj", nullptr, VKT_OBECNY);
  C_Shape* s = k.PridejShape(VKT_SACHTA);
  for (const plt::Point& b : {plt::Point{INT_MIN, 0}, plt::Point{INT_MAX, 0}, plt::Point{0, INT_MAX},
                              plt::Point{0, INT_MIN}, plt::Point{INT_MIN, INT_MIN}})
    s->PridejBod(b.x, b.y);
  EXPECT_EQ(k.ZapisSVG(Vystup("export_kraje.svg")), 0);
  EXPECT_EQ(k.ZapisDXF(Vystup("export_kraje_stary.dxf")), 0);
  EXPECT_EQ(k.ZapisDXF_New(Vystup("export_kraje.dxf")), 0);
  std::string svg;
  EXPECT_EQ(k.VytvorSVG(svg), 0);
  EXPECT_NE(svg.find("width=\"800.00\" height=\"800.00\""), std::string::npos);
  if (MaProgram("xmllint --version")) {
    EXPECT_EQ(std::system(("xmllint --noout '" + Vystup("export_kraje.svg") + "'").c_str()), 0);
  }
  if (MaEzdxf()) {
    const std::string obsah = ObsahPodleEzdxf(Vystup("export_kraje.dxf"));
    EXPECT_NE(obsah.find("audit errors 0 "), std::string::npos) << obsah;
  }
  EXPECT_TRUE(prompts.shown().empty());
}

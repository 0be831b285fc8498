// The demo's sheet exported as the user exports it, and read back by the outside readers: the
// strict DXF reader finds every visible line, circle, ellipse, text and filled shape of the
// display list in both DXF files, and the SVG is well-formed and renders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "drawing/kresli.h"
#include "files/e2e_otevreni.h"

namespace {

bool MaProgram(const std::string& zkouska) {
  return std::system((zkouska + " >/dev/null 2>&1").c_str()) == 0;
}

// Entity counts by type from the listing of ezdxf_obsah.py, and the audit line.
std::map<std::string, int> Entity(const std::string& vypis, std::string& audit) {
  std::map<std::string, int> pocty;
  std::istringstream in(vypis);
  std::string radek;
  while (std::getline(in, radek)) {
    if (radek.rfind("audit ", 0) == 0) audit = radek;
    const std::string typ = radek.substr(0, radek.find(' '));
    if (!typ.empty() && typ != "version" && typ != "audit" && typ != "layer" &&
        typ.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos)
      ++pocty[typ];
  }
  return pocty;
}

class ExportDema : public e2e::Otevreni {};

TEST_F(ExportDema, TheOutsideReadersTakeTheDemosExports) {
  ASSERT_EQ(Otevri(Demo()), 0);
  int car = 0, viditelnych = 0, kruhu = 0, elips = 0, plochych = 0, textu = 0, ploch_velkych = 0,
      ploch_malych = 0;
  for (const SL_Line* u = kresli_->VratPrvniLine(); u; u = u->next) {
    ++car;
    viditelnych += u->line->style != plt::PEN_NULL;
  }
  for (const SL_Ellipse* u = kresli_->VratPrvniEllipse(); u; u = u->next) {
    const C_Ellipse& e = *u->ellipse;
    // a flat one is the line it draws
    if (std::abs(e.x2 - e.x1) == std::abs(e.y2 - e.y1))
      ++kruhu;
    else if (e.x2 == e.x1 || e.y2 == e.y1)
      ++plochych;
    else
      ++elips;
  }
  for (const SL_Text* u = kresli_->VratPrvniText(); u; u = u->next) textu += u->text->text && !u->text->text->empty();
  for (const SL_Shape* u = kresli_->VratPrvniShape(); u; u = u->next)
    (u->shape->VratPocet() >= 5 ? ploch_velkych : ploch_malych)++;
  ASSERT_GT(viditelnych, 100);
  ASSERT_GT(textu, 50);

  const std::string dxf = slozka_ + "demo.dxf", stary = slozka_ + "demo_stary.dxf";
  const std::string svg = slozka_ + "demo.svg";
  ASSERT_EQ(kresli_->ZapisDXF_New(dxf), 0);
  ASSERT_EQ(kresli_->ZapisDXF(stary), 0);
  ASSERT_EQ(kresli_->ZapisSVG(svg), 0);

  if (MaProgram("/usr/bin/python3 -c 'import ezdxf'")) {
    auto vypis = [](const std::string& soubor) {
      const std::string txt = soubor + ".txt";
      EXPECT_EQ(std::system(("/usr/bin/python3 '" + e2e::Prostredi("PELTO_FIXTURES") +
                             "export/ezdxf_obsah.py' '" + soubor + "' >'" + txt + "' 2>&1")
                                .c_str()),
                0);
      return e2e::CtiSoubor(txt);
    };
    std::string audit;
    std::map<std::string, int> n = Entity(vypis(dxf), audit);
    EXPECT_EQ(audit, "audit errors 0 fixes 0");
    EXPECT_EQ(n["LINE"], viditelnych + plochych);
    EXPECT_EQ(n["CIRCLE"], kruhu);
    EXPECT_EQ(n["ELLIPSE"], elips);
    EXPECT_EQ(n["TEXT"], textu);
    EXPECT_EQ(n["HATCH"], ploch_velkych);
    EXPECT_EQ(n["LWPOLYLINE"], ploch_velkych);
    EXPECT_EQ(n["SOLID"], ploch_malych);
    // the older text: every line (the invisible ones too), 28 lines for every ellipse
    n = Entity(vypis(stary), audit);
    EXPECT_EQ(audit.rfind("audit errors 0 ", 0), 0u) << audit;
    EXPECT_EQ(n["LINE"], car + 28 * (kruhu + elips + plochych));
  }
  if (MaProgram("xmllint --version")) {
    EXPECT_EQ(std::system(("xmllint --noout '" + svg + "'").c_str()), 0);
  }
  if (MaProgram("rsvg-convert --version")) {
    EXPECT_EQ(std::system(("rsvg-convert -o '" + svg + ".png' '" + svg + "'").c_str()), 0);
  }
}

}  // namespace

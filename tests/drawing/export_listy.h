#pragma once
// The two small sheets of the export tests, built straight into the display list: one with every
// kind of element, pen and text alignment, one whose texts hold what a file format must escape
// or convert. Both are 4000 sheet units wide, so the SVG scale is 0.2.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "drawing/kresli.h"
#include "model/vykres.h"

namespace exportlisty {

inline void Barvy(CVykres& v) {
  v.barva_sachet = plt::Rgb(0, 0, 255);
  v.barva_chranicek = plt::Rgb(128, 128, 128);
  v.barva_investic = plt::Rgb(255, 0, 255);
  v.barva_vlozek = plt::Rgb(128, 0, 0);
  v.barva_ut = plt::Rgb(0, 128, 0);
  v.barva_hl = plt::Rgb(0, 0, 255);
  v.barva_soubehu = plt::Rgb(255, 255, 0);
  v.meritko_textu = 1.0f;
}

// Every element kind: lines of several kinds, pens and colours (one invisible), a circle and an
// ellipse, texts of every alignment and one turned, polygons of three, four and five vertices,
// one playback overlay line.
inline void VsechnoNaListu(CKresli& k) {
  k.UvolniVektory();
  k.UvolniLineMouse();
  Barvy(*k.VratVykres());
  // the frame: x from -100 to 3900, y from -1000 to 1000
  k.PridejLine(-100, -1000, 3900, -1000, nullptr, VKT_RAMECEK);
  k.PridejLine(3900, -1000, 3900, 1000, nullptr, VKT_RAMECEK);
  k.PridejLine(3900, 1000, -100, 1000, nullptr, VKT_RAMECEK);
  k.PridejLine(-100, 1000, -100, -1000, nullptr, VKT_RAMECEK);
  k.PridejLine(0, -600, 3800, -750, nullptr, VKT_TEREN_ROSTLY);
  k.LastLineNastavBarvu(plt::Rgb(0, 128, 0));
  k.PridejLine(0, -550, 3800, -700, nullptr, VKT_TEREN_UPRAVENY);
  k.LastLineNastavStyl(plt::PEN_DOT);
  k.LastLineNastavBarvu(plt::Rgb(0, 128, 0));
  k.PridejLine(0, -300, 3800, -250, nullptr, VKT_POTRUBI);
  k.LastLineNastavTloustku(2);
  k.LastLineNastavBarvu(plt::Rgb(0, 0, 255));
  k.PridejLine(1000, -300, 1000, 500, nullptr, VKT_SACHTA);
  k.LastLineNastavBarvu(plt::Rgb(255, 0, 0));
  k.PridejLine(0, -280, 3800, -230, nullptr, VKT_HLADINA);
  k.LastLineNastavStyl(plt::PEN_DASH);
  k.LastLineNastavBarvu(plt::Rgb(0, 0, 255));
  k.PridejLine(0, 500, 3800, 500, nullptr, VKT_TABULKA);
  k.PridejLine(2000, -400, 2200, -400, nullptr, VKT_INVESTICE);
  k.LastLineNastavBarvu(plt::Rgb(255, 0, 255));
  k.PridejLine(500, 100, 600, 100, nullptr, VKT_OBECNY);
  k.LastLineNastavBarvu(plt::Rgb(1, 2, 3));  // outside every colour table
  k.PridejLine(500, 200, 600, 200, nullptr, VKT_OBECNY);
  k.LastLineNastavStyl(plt::PEN_NULL);  // invisible
  k.PridejLine(3000, -500, 3200, -500, nullptr, 25);  // a kind beyond the table
  k.LastLineNastavBarvu(plt::Rgb(128, 0, 0));

  k.PridejElipsu(2000, -200, 50, nullptr, VKT_SACHTA);
  k.LastEllipseNastavBarvu(plt::Rgb(255, 0, 0));
  k.PridejElipsu(2500, -250, 2700, -150, nullptr, VKT_INVESTICE);
  k.LastEllipseNastavBarvu(plt::Rgb(255, 0, 255));

  // the base-line text first: its vertical flag is whatever an export starts with
  k.PridejText(24, 100, 300, 40, 0, "base", nullptr, VKT_OBECNY);
  k.PridejText(0, 100, 600, 40, 0, "vlevo nahore", nullptr, VKT_OBECNY);
  k.PridejText(2, 1000, 600, 40, 0, "vpravo nahore", nullptr, VKT_OBECNY);
  k.PridejText(6, 2000, 600, 40, 0, "na stred nahore", nullptr, VKT_OBECNY);
  k.LastTextNastavBarvu(plt::Rgb(255, 0, 0));
  k.PridejText(8, 100, 800, 40, 0, "vlevo dole", nullptr, VKT_OBECNY);
  k.PridejText(10, 1000, 800, 40, 0, "vpravo dole", nullptr, VKT_OBECNY);
  k.PridejText(14, 2000, 800, 40, 0, "na stred dole", nullptr, VKT_TABULKA);
  k.PridejText(10, 1000, -350, 30, 90, "250.00", nullptr, VKT_SACHTA);
  k.LastTextNastavBarvu(plt::Rgb(0, 0, 255));
  k.PridejText(0, 3000, 900, 20, 0, "nahore", nullptr, VKT_OBECNY);

  C_Shape* s = k.PridejShape(VKT_SACHTA);
  s->PridejBod(1500, -100);
  s->PridejBod(1600, -100);
  s->PridejBod(1550, -50);
  s->pen_colour = plt::Rgb(0, 0, 255);
  s->fill_colour = plt::Rgb(0, 0, 255);
  s = k.PridejShape(VKT_INVESTICE);
  s->PridejBod(2500, 0);
  s->PridejBod(2600, 0);
  s->PridejBod(2600, 100);
  s->PridejBod(2500, 100);
  s->pen_colour = plt::Rgb(0, 0, 0);
  s->fill_colour = plt::Rgb(255, 0, 255);
  s = k.PridejShape(VKT_HLADINA);
  s->PridejBod(3000, 0);
  s->PridejBod(3100, 0);
  s->PridejBod(3150, 50);
  s->PridejBod(3100, 100);
  s->PridejBod(3000, 100);
  s->pen_colour = plt::Rgb(0, 0, 255);
  s->fill_colour = plt::Rgb(128, 128, 128);

  k.PridejLineMouse(0, -270, 3800, -220, plt::Rgb(0, 0, 255), plt::PEN_SOLID, 2);
}

// Texts with what XML and DXF must escape or convert: "&", "<", quotes, Czech letters that the
// SVG table knows and some it does not, a letter that code page 1250 cannot hold, a line end
// and a control character, and a text longer than every limit with a wide letter at the cut.
inline void ZnakyNaListu(CKresli& k) {
  k.UvolniVektory();
  k.UvolniLineMouse();
  Barvy(*k.VratVykres());
  k.PridejLine(0, 0, 4000, 0, nullptr, VKT_OBECNY);
  k.PridejLine(0, 0, 0, 1000, nullptr, VKT_INVESTICE);
  k.PridejText(0, 100, 100, 40, 0, "Kanál & potok <DN 300>", nullptr, VKT_INVESTICE);
  k.PridejText(0, 100, 200, 40, 0, "ŘEKA Žižkov \"Na Ďáblicích\" ťuk", nullptr, VKT_OBECNY);
  k.PridejText(0, 100, 300, 40, 0, "Ω 5 m³ – €", nullptr, VKT_OBECNY);
  k.PridejText(0, 100, 400, 40, 0, "řádek 1\nřádek 2\x01", nullptr, VKT_OBECNY);
  std::string dlouhy(254, 'a');
  dlouhy += "ťxyz";
  k.PridejText(0, 100, 500, 10, 0, dlouhy, nullptr, VKT_OBECNY);
  std::string dlouhy49(48, 'b');
  dlouhy49 += "čx";
  k.PridejText(0, 100, 600, 10, 0, dlouhy49, nullptr, VKT_OBECNY);
}

inline std::string Precti(const std::string& cesta) {
  std::ifstream in(cesta, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

inline std::string Vystup(const std::string& jmeno) {
  const char* out = std::getenv("PELTO_TEST_OUT");
  return std::string(out ? out : "/tmp/") + jmeno;
}

inline std::string Fixture(const std::string& jmeno) {
  const char* f = std::getenv("PELTO_FIXTURES");
  return std::string(f ? f : "tests/fixtures/") + "export/" + jmeno;
}

}  // namespace exportlisty

// The SVG writer and the engine's SVG export.

#include "drawing/export_svg.h"

#include <cmath>
#include <cstdlib>

#include "drawing/kresli.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

// Turns the drawing's display list into SVG text 800 units wide, either in a file or in memory.
// ZapisSVG and VytvorSVG choose the rectangle and open the writer, then ZapisObsah sets the scale
// and walks lines, ellipses, shapes and texts in that order. For each record it first sets the
// writer's state (colour, width, alignment, angle) and then calls the writing method, which reads
// that state. The alignment flags are static and outlive a writer, so both exports reset them
// before they begin. Zavri has to come last, because it adds the closing tag and finishes the
// output.
int C_SouborSVG::svisle_zarovnani = 8;
int C_SouborSVG::otoceni = 0;

C_SouborSVG::C_SouborSVG() = default;

C_SouborSVG::~C_SouborSVG() {
  // After an explicit Zavri the output no longer counts as open, so the tag is not written twice.
  // The result is dropped here; a caller who must know about a failed write calls Zavri itself.
  if (vystup.JeOtevren()) Zavri();
}

int C_SouborSVG::Otevri(const std::string& cesta) {
  if (cesta.empty()) return 1;
  if (vystup.JeOtevren()) return 2;
  // A fresh output replaces the finished one, so one writer can serve several files in turn.
  // Colours, scale, font and anchor are not reset by this.
  vystup = C_VystupExportu(cesta);
  return vystup.Otevri() ? 0 : 3;
}

int C_SouborSVG::OtevriDoPameti() {
  if (vystup.JeOtevren()) return 2;
  vystup = C_VystupExportu();
  vystup.Otevri();
  return 0;
}

int C_SouborSVG::Zavri() {
  if (!vystup.JeOtevren()) return 3;
  vystup.Zapis("</svg>");
  return vystup.Dokonci() == 0 ? 0 : 3;
}

void C_SouborSVG::NastavZarovnani(unsigned zarovnani) {
  // The last three cases are the first three plus 8, and that 8 becomes the vertical flag: 6 and
  // 14 both anchor in the middle, but 6 stores 0 and 14 stores 8.
  switch (zarovnani) {
    case 0: kotva = "start"; svisle_zarovnani = 0; break;
    case 2: kotva = "end"; svisle_zarovnani = 0; break;
    case 6: kotva = "middle"; svisle_zarovnani = 0; break;
    case 8: kotva = "start"; svisle_zarovnani = 8; break;
    case 10: kotva = "end"; svisle_zarovnani = 8; break;
    case 14: kotva = "middle"; svisle_zarovnani = 8; break;
    default: break;
  }
}

// The reference returned is to the member, so the next call changes what an earlier caller still
// holds. ZapisText takes its fill from this same member.
const std::string& C_SouborSVG::BarvaVyplne(int r, int g, int b) {
  barva_vyplne = plt::Format("rgb(%d, %d, %d)", r, g, b);
  return barva_vyplne;
}

const std::string& C_SouborSVG::BarvaCary(int r, int g, int b) {
  barva_cary = plt::Format("rgb(%d, %d, %d)", r, g, b);
  return barva_cary;
}

// Has to precede the PridejBod calls of each polygon: ZapisPolygon leaves the points in place, and
// without the clearing they would run into the next outline.
void C_SouborSVG::ZacniPolygon(double x, double y) {
  polygon.clear();
  polygon.emplace_back(x, y);
}

void C_SouborSVG::PridejBod(double x, double y) { polygon.emplace_back(x, y); }

int C_SouborSVG::ZapisXmlHlavicku() {
  if (!vystup.JeOtevren()) return 3;
  vystup.Zapis("<?xml version=\"1.0\" standalone=\"no\"?>\n");
  return 0;
}

// Unlike the element writers, this one does not apply the scale; the caller passes the size
// already multiplied.
int C_SouborSVG::ZapisHlavicku(double sirka, double vyska) {
  if (!vystup.JeOtevren()) return 3;
  // the namespace makes it a picture to browsers, not an XML tree
  vystup.Zapis(plt::Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%0.2lf\" "
                           "height=\"%0.2lf\">\n",
                           sirka, vyska));
  return 0;
}

int C_SouborSVG::ZapisCaru(double x1, double y1, double x2, double y2) {
  if (!vystup.JeOtevren()) return 3;
  vystup.Zapis(plt::Format("<line x1=\"%0.2lf\" y1=\"%0.2lf\" x2=\"%0.2lf\" y2=\"%0.2lf\" "
                           "stroke=\"%s\" stroke-width=\"%0.2lf\" >\n</line>\n",
                           x1 * meritko, y1 * meritko, x2 * meritko, y2 * meritko,
                           barva_cary.c_str(), sirka_cary * meritko));
  return 0;
}

int C_SouborSVG::ZapisElipsu(double cx, double cy, double rx, double ry, const std::string& vypln,
                             const std::string& cara, double sirka) {
  if (!vystup.JeOtevren()) return 3;
  vystup.Zapis(plt::Format("<ellipse cx=\"%0.2lf\" cy=\"%0.2lf\" rx=\"%0.2lf\" ry=\"%0.2lf\" "
                           "fill=\"%s\" stroke=\"%s\" stroke-width=\"%0.2lf\" />\n",
                           cx * meritko, cy * meritko, rx * meritko, ry * meritko,
                           vypln.c_str(), cara.c_str(), sirka * meritko));
  return 0;
}

int C_SouborSVG::ZapisPolygon(const std::string& vypln, const std::string& cara, double sirka) {
  if (!vystup.JeOtevren()) return 3;
  if (polygon.empty()) return 7;
  vystup.Zapis(plt::Format("<polygon  fill=\"%s\" stroke=\"%s\" stroke-width=\"%0.2lf\"\n",
                           vypln.c_str(), cara.c_str(), sirka * meritko));
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    // The points attribute is spread over several lines: the first point opens the quote and the
    // last closes it together with the element. With three points the formats are opening, plain,
    // closing; a single point has to do both at once.
    const char* format = i == 0 ? (n == 1 ? "points=\"%0.2lf,%0.2lf\" />\n" : "points=\"%0.2lf,%0.2lf\n")
                         : i + 1 == n ? "        %0.2lf,%0.2lf\" />\n"
                                      : "        %0.2lf,%0.2lf\n";
    vystup.Zapis(plt::Format(format, polygon[i].first * meritko, polygon[i].second * meritko));
  }
  return 0;
}

namespace {

// Text content of an element: the characters XML gives a meaning escaped, and the control
// characters XML does not allow made blanks.
void PridejEscapovane(std::string& out, const std::string& text) {
  for (char c : text) {
    // The cast matters where char is signed: bytes of multi-byte UTF-8 letters would be negative
    // there and turn into blanks.
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

}  // namespace

int C_SouborSVG::ZapisText(double x, double y, double velikost, const std::string* t) {
  if (!vystup.JeOtevren()) return 3;
  if (!t) return 8;
  // Transliteration and the length limit come before escaping, so an entity such as "&amp;" cannot
  // be cut in half or counted as five characters.
  UpravText(t);
  std::string obsah;
  PridejEscapovane(obsah, text);
  // Whatever the angle, a turned text is written at 270 degrees. An angle of 1 already turns it,
  // but ZapisObsah sets otoceni only above 1, so such a text does not get the half-size shift.
  if (std::fabs(uhel) > 0.01) {
    double tx = x * meritko;
    if (otoceni == 4 && svisle_zarovnani == 0) tx += velikost * 0.5;
    vystup.Zapis(plt::Format("<text x=\"0\" y=\"0\" transform=\"translate(%0.2lf,%0.2lf) "
                             "rotate(270)\" font-family=\"%s\" font-size=\"%0.2lf\" fill=\"%s\" "
                             "text-anchor=\"%s\">%s</text>",
                             tx, y * meritko, font.c_str(), velikost, barva_vyplne.c_str(),
                             kotva.c_str(), obsah.c_str()));
  } else {
    double ty = y * meritko;
    // SVG places text by its baseline, so a text anchored at its top moves down by the font size:
    // at y 100 with size 12 it is written at 112, with flag 8 at 100.
    if (svisle_zarovnani == 0) ty += velikost;
    vystup.Zapis(plt::Format("<text x=\"%0.2lf\" y=\"%0.2lf\" font-family=\"%s\" "
                             "font-size=\"%0.2lf\" fill=\"%s\" text-anchor=\"%s\">%s</text>\n",
                             x * meritko, ty, font.c_str(), velikost, barva_vyplne.c_str(),
                             kotva.c_str(), obsah.c_str()));
  }
  return 0;
}

void C_SouborSVG::UpravText(const std::string* t) {
  if (!t) {
    text = "err_bad_argument";
    return;
  }
  // the Czech letters of the table become their plain ones; every other character stays
  static const std::pair<const char*, char> TABULKA[] = {
      {"ě", 'e'}, {"š", 's'}, {"č", 'c'}, {"ř", 'r'}, {"ž", 'z'}, {"ý", 'y'}, {"á", 'a'},
      {"í", 'i'}, {"é", 'e'}, {"ú", 'u'}, {"ů", 'u'}, {"ň", 'n'}, {"ó", 'o'}, {"Ó", 'O'},
      {"Ň", 'N'}, {"Ě", 'E'}, {"É", 'E'}, {"Š", 'S'}, {"Č", 'C'}, {"Ř", 'R'}, {"Ž", 'Z'},
      {"Ý", 'Y'}, {"Á", 'A'}, {"Í", 'I'}, {"Ú", 'U'}, {"Ů", 'U'}};
  const std::string zdroj = plt::Utf8Left(*t, 255);
  text.clear();
  for (size_t i = 0; i < zdroj.size();) {
    const unsigned char c = static_cast<unsigned char>(zdroj[i]);
    if (c < 0x80) {
      text += zdroj[i++];
      continue;
    }
    bool nahrazeno = false;
    for (const auto& [pismeno, za] : TABULKA) {
      const size_t n = std::char_traits<char>::length(pismeno);
      if (zdroj.compare(i, n, pismeno) == 0) {
        text += za;
        i += n;
        nahrazeno = true;
        break;
      }
    }
    // Bytes of a letter outside the table are copied one at a time. A continuation byte cannot
    // match the start of a table entry, so "ü" comes through whole.
    if (!nahrazeno) text += zdroj[i++];
  }
}

namespace {

// The SVG of the display list into an opened writer (the export's steps after opening).
void ZapisObsah(C_SouborSVG& svg, const CKresli& k, int xmin, int ymin, int xmax, int ymax) {
  // Callers guarantee xmax differs from xmin, otherwise this divides by zero. The subtraction is
  // done in double because the int difference could overflow. For x from 100 to 1700 the scale is
  // 0.5, and a height of 600 becomes 300.
  const double s = 800.0 / (static_cast<double>(xmax) - xmin);
  svg.ZapisXmlHlavicku();
  svg.NastavMeritko(s);
  svg.NastavMeritkoFontu(s);
  svg.ZapisHlavicku((static_cast<double>(xmax) - xmin) * s, (static_cast<double>(ymax) - ymin) * s);
  for (const SL_Line* u = k.VratPrvniLine(); u; u = u->next) {
    const C_Line& l = *u->line;
    if (l.style == plt::PEN_NULL) continue;
    svg.NastavSirkuCary(l.width);
    svg.BarvaCary(plt::RedOf(l.colour), plt::GreenOf(l.colour), plt::BlueOf(l.colour));
    svg.ZapisCaru(static_cast<double>(l.x1) - xmin, static_cast<double>(l.y1) - ymin,
                  static_cast<double>(l.x2) - xmin, static_cast<double>(l.y2) - ymin);
  }
  for (const SL_Ellipse* u = k.VratPrvniEllipse(); u; u = u->next) {
    const C_Ellipse& e = *u->ellipse;
    const std::string& cara = svg.BarvaCary(plt::RedOf(e.colour), plt::GreenOf(e.colour),
                                            plt::BlueOf(e.colour));
    const double rx = (static_cast<double>(e.x2) - e.x1) * 0.5;
    const double ry = (static_cast<double>(e.y2) - e.y1) * 0.5;
    svg.ZapisElipsu(e.x1 + rx - xmin, e.y1 + ry - ymin, rx, ry, "none", cara, 1.0);
  }
  // SVG paints in document order, so these filled shapes cover the lines and ellipses written
  // before them, and the texts that follow stay on top.
  for (const SL_Shape* u = k.VratPrvniShape(); u; u = u->next) {
    const C_Shape& p = *u->shape;
    const std::vector<plt::Point> body = p.VratPoleBodu();
    // Guards body[0] below.
    if (body.empty()) continue;
    svg.ZacniPolygon(static_cast<double>(body[0].x) - xmin, static_cast<double>(body[0].y) - ymin);
    for (size_t i = 1; i < body.size(); ++i)
      svg.PridejBod(static_cast<double>(body[i].x) - xmin, static_cast<double>(body[i].y) - ymin);
    const std::string vypln = svg.BarvaVyplne(plt::RedOf(p.fill_colour), plt::GreenOf(p.fill_colour),
                                              plt::BlueOf(p.fill_colour));
    const std::string& cara = svg.BarvaCary(plt::RedOf(p.pen_colour), plt::GreenOf(p.pen_colour),
                                            plt::BlueOf(p.pen_colour));
    svg.ZapisPolygon(vypln, cara, 0.5);
  }
  for (const SL_Text* u = k.VratPrvniText(); u; u = u->next) {
    const C_Text& t = *u->text;
    svg.NastavUhel(static_cast<double>(t.escapement));
    svg.NastavZarovnani(t.alignment);
    svg.NastavOtoceni(std::abs(t.escapement) > 1);
    svg.BarvaVyplne(plt::RedOf(t.colour), plt::GreenOf(t.colour), plt::BlueOf(t.colour));
    // The size is nine tenths of the height, cut to a whole number before scaling: height 15 gives
    // 13, and at scale 0.5 the font size is 6.5. ZapisText does not scale the size, so it is done
    // here.
    const double d = std::trunc(t.height * 0.9) * svg.meritko_fontu;
    // A record without text passes null; ZapisText then returns 8 and writes nothing, and the
    // export goes on.
    svg.ZapisText(static_cast<double>(t.x) - xmin, static_cast<double>(t.y) - ymin, d,
                  t.text ? &*t.text : nullptr);
  }
}

}  // namespace

int CKresli::ZapisSVG(const std::string& cesta) {
  C_SouborSVG::ZacniZarovnani();
  C_SouborSVG svg;
  int xmin, ymin, xmax, ymax;
  // nothing to scale to a width of 800
  if (!MaxMin(xmin, ymin, xmax, ymax) || xmax == xmin) return 4;
  // The extent is checked before this, so a drawing that gives 4 never touches the target. Codes 1
  // to 3 of Otevri go to the caller unchanged.
  if (const int r = svg.Otevri(cesta)) return r;
  ZapisObsah(svg, *this, xmin, ymin, xmax, ymax);
  return svg.Zavri();
}

// The cut only sets origin and scale. Records outside it are still written, with coordinates that
// fall outside the picture, for example negative ones to the left of it.
int CKresli::VytvorSVG(std::string& text, const plt::Rect* vyrez) {
  C_SouborSVG::ZacniZarovnani();
  C_SouborSVG svg;
  int xmin, ymin, xmax, ymax;
  if (vyrez) {
    xmin = vyrez->left;
    ymin = vyrez->top;
    xmax = vyrez->right;
    ymax = vyrez->bottom;
  } else if (!MaxMin(xmin, ymin, xmax, ymax)) {
    return 4;
  }
  // Checks both a given cut and a measured extent. Zero height is accepted, since only the width
  // is divided by. On 4 the caller's text stays as it was.
  if (xmax <= xmin || ymax < ymin) return 4;
  svg.OtevriDoPameti();
  ZapisObsah(svg, *this, xmin, ymin, xmax, ymax);
  // Must precede VezmiText, or the text would lack its closing tag; in memory the buffer survives
  // closing.
  svg.Zavri();
  text = svg.VezmiText();
  return 0;
}

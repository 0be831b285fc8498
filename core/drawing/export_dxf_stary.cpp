// The older DXF text writer and the engine's export through it.

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "Cadrel/cadrel_zapis.h"
#include "drawing/export_dxf.h"
#include "drawing/kresli.h"
#include "model/vykres.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

// Opens the output at once. A caller checks chyba before writing anything and ends with Zavri.
C_DXFVystup::C_DXFVystup(const std::string& s) : vystup(s), soubor(s) {
  if (!vystup.Otevri()) chyba = 1;
}

// Adds no line end: the caller's text must carry its own, since a DXF reader pairs a code line
// with a value line.
void C_DXFVystup::Radek(const char* text) { vystup.Zapis(text); }

// Writes six decimals, so 12.5 goes out as 12.500000.
void C_DXFVystup::Realne(double v) { vystup.Zapis(plt::Format("%lf\n", v)); }

void C_DXFVystup::Cele(int v) { vystup.Zapis(plt::Format("%d\n", v)); }

// Leaves the HEADER section open; KonecSekce has to follow before the next section starts.
void C_DXFVystup::ZapisHlavicku(double xmin, double ymin, double xmax, double ymax) {
  Radek("  0\nSECTION\n  2\nHEADER\n9\n$LIMMIN\n");
  Skupina(" 10\n", xmin);
  Skupina(" 20\n", ymin);
  Radek("  9\n$LIMMAX\n");
  Skupina(" 10\n", xmax);
  Skupina(" 20\n", ymax);
  Radek("  9\n$FASTZOOM\n 70\n1\n");
}

void C_DXFVystup::KonecSekce() { Radek("  0\nENDSEC\n"); }

void C_DXFVystup::ZacniTabulky() { Radek("  0\nSECTION\n  2\nTABLES\n"); }

namespace {

// One line type as the table needs it: pocet is the number of used entries in prvky and celkem the
// sum of their lengths without signs. CENTER has 4 entries, 1.25 + 0.25 + 0.25 + 0.25 = 2.0. A
// positive entry is a dash, a negative one a gap, zero a dot.
struct S_TypCary {
  const char* jmeno;
  const char* popis;
  const char* pocet;
  const char* celkem;
  const char* prvky[6];
};

// The numbers are the file's literal texts.
constexpr S_TypCary TYPY_CAR[9] = {
    {"CONTINUOUS", "Solid line", "0", "0.0", {}},
    {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "2", "0.75", {"0.5", "-0.25"}},
    {"HIDDEN", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", "2", "0.375",
     {"0.25", "-0.125"}},
    {"CENTER", "___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___", "4", "2.0",
     {"1.25", "-0.25", "0.25", "-0.25"}},
    {"PHANTOM", "___ _ _ ___ _ _ ___ _ _ ___ _ _ ___ _ _ ___", "6", "2.5",
     {"1.25", "-0.25", "0.25", "-0.25", "0.25", "-0.25"}},
    {"DOT", ". . . . . . . . . . . . . . . . . . . . . .", "2", "2.5", {"0.0", "-2.5"}},
    {"DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ ", "4", "1.0",
     {"0.5", "-0.25", "0.0", "-0.25"}},
    {"BORDER", "__ __ . __ __ . __ __ . __ __ . __ __ . __ __", "6", "1.75",
     {"0.5", "-0.25", "0.5", "-0.25", "0.0", "-0.25"}},
    {"DIVIDE", "__ . . __ . . __ . . __ . . __ . . __ . . __", "6", "1.25",
     {"0.5", "-0.25", "0.0", "-0.25", "0.0", "-0.25"}},
};

}  // namespace

void C_DXFVystup::ZapisTypyCar() {
  // The 9 announces the number of entries and must change together with TYPY_CAR. The table stays
  // open until KonecTabulky.
  Radek("  0\nTABLE\n  2\nLTYPE\n 70\n9\n");
  for (const S_TypCary& t : TYPY_CAR) {
    std::string s = "  0\nLTYPE\n  2\n";
    s += t.jmeno;
    s += "\n 70\n64\n  3\n";
    s += t.popis;
    s += "\n 72\n65\n 73\n";
    s += t.pocet;
    s += "\n 40\n";
    s += t.celkem;
    s += '\n';
    for (const char* p : t.prvky) {
      // Unused places are null and end the pattern early; CONTINUOUS writes none, while PHANTOM
      // fills all six and ends with the array.
      if (!p) break;
      s += " 49\n";
      s += p;
      s += '\n';
    }
    Radek(s.c_str());
  }
}

void C_DXFVystup::KonecTabulky() { Radek("  0\nENDTAB\n"); }

// Layer 0 is written here, hence the count plus one: for 9 layers the table announces 10, and the
// caller adds exactly 9 with ZapisHladinu.
void C_DXFVystup::ZapisTabulkuHladin(int pocet) {
  Radek("  0\nTABLE\n  2\nLAYER\n 70\n");
  Cele(pocet + 1);
  Radek("  0\nLAYER\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n");
}

// The line type must be a name already written by ZapisTypyCar. Both strings come without a line
// end, so it is added after each.
void C_DXFVystup::ZapisHladinu(const std::string& jmeno, const std::string& typ_cary, int barva) {
  Radek("  0\nLAYER\n  2\n");
  vystup.Zapis(jmeno);
  Radek("\n 70\n64\n 62\n");
  Cele(barva);
  Radek("  6\n");
  vystup.Zapis(typ_cary);
  Radek("\n");
}

void C_DXFVystup::ZacniEntity() { Radek("  0\nSECTION\n  2\nENTITIES\n"); }

// Draws from the pen position to the given point and leaves the pen there. One PresunNa followed
// by several calls thus gives a connected chain of separate LINE entities.
void C_DXFVystup::ZapisCaru(double x, double y) {
  Radek("  0\nLINE\n  8\n");
  vystup.Zapis(hladina);
  Radek("\n");
  Skupina(" 10\n", pero_x);
  Skupina(" 20\n", pero_y);
  Skupina(" 11\n", x);
  Skupina(" 21\n", y);
  PresunNa(x, y);
}

void C_DXFVystup::ZapisText(double x, double y, double vyska, double uhel, char vodorovne,
                            char svisle, const std::string& text) {
  Radek("  0\nTEXT\n  8\n");
  vystup.Zapis(hladina);
  Radek("\n");
  Skupina(" 10\n", x);
  Skupina(" 20\n", y);
  Skupina(" 40\n", vyska);
  Radek("  1\n");
  // The cut to 49 comes before the encoding, so a character written as \U+XXXX cannot be split in
  // the middle.
  vystup.Zapis(dxf_w_encode_text(plt::Utf8Left(text, 49)));
  Radek("\n");
  Skupina(" 50\n", uhel);
  // Zero is the DXF default for both alignments, so those groups are left out.
  if (vodorovne != 0) {
    Radek(" 72\n");
    Cele(vodorovne);
  }
  if (svisle != 0) {
    Radek(" 73\n");
    Cele(svisle);
  }
  // With any other alignment DXF places the text by the second point (11, 21), which therefore
  // repeats the first.
  if (vodorovne != 0 || svisle != 0) {
    Skupina(" 11\n", x);
    Skupina(" 21\n", y);
    Radek(" 31\n0.0\n");
  }
}

// Expects 2 * pocet numbers in xy, x and y in turn. The vertices follow the header as entities of
// their own, announced by group 66 and ended by SEQEND.
void C_DXFVystup::ZapisPolyline(int pocet, const double* xy, bool uzavrena) {
  Radek("  0\nPOLYLINE\n  8\n");
  vystup.Zapis(hladina);
  Radek("\n 66\n     1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n");
  Radek(uzavrena ? "1\n" : "0\n");
  for (int i = 0; i < pocet; ++i) {
    Radek("  0\nVERTEX\n  8\n");
    vystup.Zapis(hladina);
    Radek("\n");
    Skupina(" 10\n", xy[2 * i]);
    Skupina(" 20\n", xy[2 * i + 1]);
  }
  Radek("  0\nSEQEND\n");
  // The pen stops at the last vertex even when the outline is closed. Without points it stays put,
  // as the index would be negative.
  if (pocet > 0) PresunNa(xy[2 * (pocet - 1)], xy[2 * (pocet - 1) + 1]);
}

// Writes the corners as given, so the caller supplies them in the order of a DXF solid, with the
// last two swapped against the outline.
void C_DXFVystup::ZapisCtyruhelnik(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4) {
  Radek("  0\nSOLID\n  8\n");
  vystup.Zapis(hladina);
  Radek("\n");
  Skupina(" 10\n", x1);
  Skupina(" 20\n", y1);
  Skupina(" 11\n", x2);
  Skupina(" 21\n", y2);
  Skupina(" 12\n", x3);
  Skupina(" 22\n", y3);
  Skupina(" 13\n", x4);
  Skupina(" 23\n", y4);
}

void C_DXFVystup::ZapisTrojuhelnik(double x1, double y1, double x2, double y2, double x3,
                                   double y3) {
  // A solid with its third corner repeated is how DXF expresses a triangle.
  ZapisCtyruhelnik(x1, y1, x2, y2, x3, y3, x3, y3);
}

void C_DXFVystup::ZapisElipsu(double x1, double y1, double x2, double y2) {
  static constexpr double BODY[13][2] = {
      {0.312, 0.05}, {0.436, 0.1}, {0.6, 0.2},   {0.8, 0.4},   {0.916, 0.6},
      {0.98, 0.8},   {1, 1},       {0.98, 1.2},  {0.916, 1.4}, {0.8, 1.6},
      {0.6, 1.8},    {0.436, 1.9}, {0.312, 1.95}};
  const double e = std::fabs(x2 - x1) / 2, o = std::fabs(y2 - y1) / 2;
  const double cx = x1 + e;
  PresunNa(cx, y1);
  for (const auto& b : BODY) ZapisCaru(cx + b[0] * e, y1 + b[1] * o);
  ZapisCaru(cx, y2);
  // Walks the same points backwards with x mirrored, so the chain continues from the far end to
  // where it began.
  for (int i = 12; i >= 0; --i) ZapisCaru(cx - BODY[i][0] * e, y1 + BODY[i][1] * o);
  ZapisCaru(cx, y1);
}

// Writes the end marker before completing the output, and reports any failure of Dokonci as 1.
int C_DXFVystup::Zavri() {
  Radek("  0\nEOF\n");
  return vystup.Dokonci() == 0 ? 0 : 1;
}

// Matches the colour exactly, without looking for the nearest one; every other colour becomes
// ACAD_BLACK, 7. The names have to exist among the layers that ZapisDXF declares.
int CKresli::Vrat_ACAD_COLOR(std::string& jmeno, std::uint32_t barva) {
  struct S_Barva {
    std::uint32_t rgb;
    const char* jmeno;
    int cislo;
  };
  static constexpr S_Barva TABULKA[] = {
      {plt::Rgb(255, 0, 0), "ACAD_RED", 1},          {plt::Rgb(255, 255, 0), "ACAD_YELLOW", 2},
      {plt::Rgb(0, 128, 0), "ACAD_GREEN", 3},        {plt::Rgb(0, 0, 255), "ACAD_LIGHT_BLUE", 4},
      {plt::Rgb(128, 0, 0), "ACAD_DARK_BLUE", 14},   {plt::Rgb(255, 0, 255), "ACAD_MAGNETA", 6},
      {plt::Rgb(128, 128, 128), "ACAD_DARK_GRAY", 8},
  };
  for (const S_Barva& b : TABULKA) {
    if (b.rgb == barva) {
      jmeno = b.jmeno;
      return b.cislo;
    }
  }
  jmeno = "ACAD_BLACK";
  return 7;
}

int CKresli::ZapisDXF(const std::string& cesta) {
  if (cesta.empty()) return 1;
  C_DXFVystup dxf(cesta);
  if (dxf.chyba) return 1;
  dxf.ZapisHlavicku(0.0, 0.0, 256.0, 456.0);
  dxf.KonecSekce();
  dxf.ZacniTabulky();
  dxf.ZapisTypyCar();
  dxf.KonecTabulky();
  // The count must equal the length of HLADINY, because it is written before the layers
  // themselves.
  dxf.ZapisTabulkuHladin(9);
  static const std::pair<const char*, int> HLADINY[9] = {
      {"ACAD_RED", 1},        {"ACAD_YELLOW", 2}, {"ACAD_GREEN", 3},
      {"ACAD_LIGHT_BLUE", 4}, {"ACAD_DARK_BLUE", 14}, {"ACAD_MAGNETA", 6},
      {"ACAD_BLACK", 7},      {"ACAD_DARK_GRAY", 8},  {"ACAD_LIGHT_GRAY", 9}};
  for (const auto& [jmeno, barva] : HLADINY) dxf.ZapisHladinu(jmeno, "CONTINUOUS", barva);
  dxf.KonecTabulky();
  dxf.KonecSekce();
  dxf.ZacniEntity();

  // y turns about the smallest y of the lines (0 without lines)
  double ymin = 0.0;
  if (l_head) {
    int m = INT_MAX;
    // If the smallest y is 40, a line end at y = 100 is written as 40 - 100 = -60 and one at 40 as
    // 0. The lines of lm_head do not take part.
    for (const SL_Line* u = l_head; u; u = u->next) m = std::min({m, u->line->y1, u->line->y2});
    ymin = m;
  }
  std::string hladina;
  // Entities carry no colour of their own, only their layer, so this has to run before each one is
  // written.
  auto vyber = [&](std::uint32_t barva) {
    Vrat_ACAD_COLOR(hladina, barva);
    dxf.NastavHladinu(hladina);
  };
  auto cara = [&](const C_Line& l) {
    vyber(l.colour);
    dxf.PresunNa(l.x1, ymin - l.y1);
    dxf.ZapisCaru(l.x2, ymin - l.y2);
  };
  for (const SL_Line* u = l_head; u; u = u->next) cara(*u->line);
  for (const SL_Line* u = lm_head; u; u = u->next) cara(*u->line);
  for (const SL_Ellipse* u = e_head; u; u = u->next) {
    const C_Ellipse& e = *u->ellipse;
    vyber(e.colour);
    // Turning y reverses the order of the edges, so y2 goes first to keep the smaller value in
    // front, as ZapisElipsu needs.
    dxf.ZapisElipsu(e.x1, ymin - e.y2, e.x2, ymin - e.y1);
  }
  // A missing drawing or a zero scale counts as 1, which avoids dividing by zero below.
  const double meritko_textu = vykres && vykres->meritko_textu != 0.0f ? vykres->meritko_textu : 1.0;
  for (const SL_Text* u = t_head; u; u = u->next) {
    const C_Text& t = *u->text;
    vyber(t.colour);
    char vodorovne = 0;
    // In GDI the centre value includes the bit of TA_RIGHT, so it is compared whole and tested
    // first; the base line and TA_BOTTOM are related in the same way.
    if ((t.alignment & plt::TA_CENTER) == plt::TA_CENTER)
      vodorovne = 1;
    else if (t.alignment & plt::TA_RIGHT)
      vodorovne = 2;
    char svisle = 3;
    if ((t.alignment & plt::TA_BASELINE) == plt::TA_BASELINE)
      svisle = 0;
    else if (t.alignment & plt::TA_BOTTOM)
      svisle = 1;
    // The fraction is dropped: height 45 at scale 2 gives 22. The escapement counts tenths of a
    // degree, so 900 is written as 90.
    const double vyska = std::trunc(t.height / meritko_textu);
    dxf.ZapisText(t.x, ymin - t.y, vyska, t.escapement * 0.1, vodorovne, svisle,
                  t.text ? *t.text : std::string());
  }
  std::vector<double> xy;
  for (const SL_Shape* u = s_head; u; u = u->next) {
    const std::vector<plt::Point> body = u->shape->VratPoleBodu();
    xy.clear();
    for (const plt::Point& b : body) {
      xy.push_back(b.x);
      xy.push_back(ymin - b.y);
    }
    // xy holds two numbers per corner, so the fourth corner (6, 7) is passed before the third (4,
    // 5) to suit a solid. Other non-empty outlines become closed polylines; an empty one writes
    // nothing.
    if (body.size() == 4)
      dxf.ZapisCtyruhelnik(xy[0], xy[1], xy[2], xy[3], xy[6], xy[7], xy[4], xy[5]);
    else if (body.size() == 3)
      dxf.ZapisTrojuhelnik(xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]);
    else if (!body.empty())
      dxf.ZapisPolyline(static_cast<int>(body.size()), xy.data(), true);
  }
  dxf.KonecSekce();
  return dxf.Zavri();
}

// Cadrel, the writing side, over dxflib.

#include "Cadrel/cadrel_zapis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <dxflib/dl_dxf.h>

#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/numbers.h"
#include "platform/render_target.h"

namespace {

// Collects a drawing in memory and writes it as ASCII DXF through dxflib when it is closed.
// dxf_w_create_file sets up the one global drawing, the dxf_w_write_ functions append flat entity
// records to it and widen its extents, and dxf_w_close_file takes it away and writes it out.
// Nothing can be streamed earlier, because the header's extents and the layer table precede the
// entities in the file. Records refer to layers, texts and vertices by index, so those lists may
// only grow. Colours are settled as entities are added, so layers and the colour mode must be set
// before them.
constexpr int ACI_BYLAYER = 256;
constexpr int ACI_BLACK_WHITE = 7;
// Negative weights are codes, not widths: -1 inherits the layer's weight and -3 takes the
// drawing's default. Layers are written with -3, so an entity left at -1 ends up with the default.
constexpr int WEIGHT_BYLAYER = -1;
constexpr int WEIGHT_DEFAULT = -3;

// ---- colours ----

// The DXF colour index: 1..9 fixed, 10..249 twenty-four hues in five shades, each full and
// pale, 250..255 greys. Index 7 is black or white by the background.
struct Paleta {
  std::array<std::array<int, 3>, 256> rgb{};
  Paleta() {
    const int pevne[10][3] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0},   {0, 255, 0},
                              {0, 255, 255}, {0, 0, 255},   {255, 0, 255},   {255, 255, 255},
                              {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 10; ++i) rgb[i] = {pevne[i][0], pevne[i][1], pevne[i][2]};
    const int jas[5] = {255, 189, 129, 104, 79};
    for (int i = 10; i < 250; ++i) {
      // The division is an integer one on purpose: ten neighbouring indices share a hue, and k
      // then picks the shade and paleness. Index 30 gives h = 30, k = 0, v = 255, s = 1; sector 0
      // with f = 0.5 yields p = 0 and t = 127.5, so the colour is 255, 128, 0.
      const double h = (i - 10) / 10 * 15.0;
      const int k = (i - 10) % 10;
      const double v = jas[k / 2];
      const double s = (k % 2) ? 1.0 / 3.0 : 1.0;
      // hue to rgb at full saturation, then toward v by the saturation
      const double hh = h / 60.0;
      const int sektor = static_cast<int>(hh) % 6;
      const double f = hh - std::floor(hh);
      const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
      double r = 0, g = 0, b = 0;
      switch (sektor) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
      }
      rgb[i] = {static_cast<int>(std::lround(r)), static_cast<int>(std::lround(g)),
                static_cast<int>(std::lround(b))};
    }
    const int sede[6] = {51, 80, 105, 130, 190, 255};
    for (int i = 0; i < 6; ++i) rgb[250 + i] = {sede[i], sede[i], sede[i]};
  }
};

// The colour comes with red in the lowest byte, then green, then blue. The result is the index
// with the least squared RGB distance; the strict comparison keeps the lower index on a tie, so
// pure red gives 1 although index 10 holds the same colour. The search starts at 1 because 0 means
// "by block" in DXF.
int NejblizsiAci(std::uint32_t barva) {
  static const Paleta paleta;
  const int r = barva & 0xFF, g = (barva >> 8) & 0xFF, b = (barva >> 16) & 0xFF;
  // black and white are the one colour that follows the background
  if ((r == 0 && g == 0 && b == 0) || (r == 255 && g == 255 && b == 255)) return ACI_BLACK_WHITE;
  int nej = 1;
  long nej_d = -1;
  for (int i = 1; i < 256; ++i) {
    // Index 7 changes with the background, so a colour that is merely close to white must not land
    // on it: 254, 254, 254 goes to the fixed grey 255 instead.
    if (i == ACI_BLACK_WHITE) continue;
    const long dr = r - paleta.rgb[i][0], dg = g - paleta.rgb[i][1], db = b - paleta.rgb[i][2];
    const long d = dr * dr + dg * dg + db * db;
    if (nej_d < 0 || d < nej_d) {
      nej_d = d;
      nej = i;
    }
  }
  return nej;
}

// ---- line types and weights ----

struct TypCary {
  const char* jmeno;
  const char* popis;
  int prvku;
  // A positive number is a dash, a negative one a gap and 0 a dot. Just the first prvku entries
  // are written.
  double vzor[6];  // drawing units (tenths of a millimetre of the sheet)
};

// By the old pen styles 1..4; dashes of 3 mm, gaps of 1 mm.
constexpr TypCary TYPY_CAR[4] = {
    {"DASHED", "Dashed __ __ __", 2, {30, -10}},
    {"DOT", "Dot . . . .", 2, {0, -10}},
    {"DASHDOT", "Dash dot __ . __ .", 4, {30, -10, 0, -10}},
    {"DIVIDE", "Divide __ . . __ . .", 6, {30, -10, 0, -10, 0, -10}},
};

const char* TypCaryStylu(int style) {
  // The names must be those of the line type table written in ZapisTabulky. Other styles fall to
  // BYLAYER, which comes out solid because the layers are written as CONTINUOUS.
  if (style >= 1 && style <= 4) return TYPY_CAR[style - 1].jmeno;
  return "BYLAYER";
}

// A pen width of some pixels as the nearest line weight (a pixel a quarter of a millimetre).
int VahaCary(int width) {
  if (width <= 1) return WEIGHT_BYLAYER;
  static const int vahy[] = {0,  5,  9,  13, 15, 18, 20, 25,  30,  35,  40,  50,
                             53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  // Weights are in hundredths of a millimetre, so a pixel counts as 25. Width 2 gives exactly 50;
  // width 3 gives 75, halfway between 70 and 80, and the strict comparison keeps the smaller; from
  // width 9 up the result stays at 211.
  const double chtene = width * 25.0;
  int nej = vahy[0];
  for (int v : vahy)
    if (std::fabs(v - chtene) < std::fabs(nej - chtene)) nej = v;
  return nej;
}

// ---- the drawing in memory ----

enum class Druh : unsigned char { Cara, Kruh, Elipsa, Text, Plocha, Deska };

// One record serves all kinds, so the entities sit in a single vector in the order drawn, which is
// also their order in the file. Data of variable length lives in the drawing's shared lists and is
// reached by index, which stays valid when those lists reallocate.
struct Entita {
  Druh druh = Druh::Cara;
  unsigned char typ = 0;       // old pen style
  unsigned char vodorovne = 0;  // text: DXF horizontal justification
  unsigned char svisle = 0;     // text: DXF vertical justification
  short vrstva = 0;
  short barva = ACI_BYLAYER;
  short barva_vyplne = ACI_BYLAYER;  // shape: the fill
  short vaha = WEIGHT_BYLAYER;
  // Line: a, b to c, d. Circle: centre a, b and radius c. Ellipse: centre a, b, half width c, half
  // height d. Text: point a, b, height c, angle d in degrees.
  double a = 0, b = 0, c = 0, d = 0, e = 0;  // by kind: points, radius, axes, height, angle
  std::uint32_t index = 0;     // text: into texty; shape and solid: first vertex in body
  std::uint32_t pocet = 0;     // shape and solid: vertices
};

struct Vrstva {
  std::string jmeno;
  std::uint32_t barva = 0;
};

struct Vykres {
  plt::AtomicFile soubor;
  std::vector<Vrstva> vrstvy;
  std::vector<Entita> entity;
  std::vector<std::string> texty;
  std::vector<double> body;  // x, y of the shapes' vertices
  // An index into vrstvy, meaningful only once that list has an element; ZajistiVrstvu sees to
  // that before an entity is added.
  int aktualni = 0;          // layer of the entities that follow
  bool podle_vrstev = false;
  bool rozsah_platny = false;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;

  explicit Vykres(const std::string& cesta) : soubor(cesta) {}

  // The first point sets both corners. Starting from zeros instead would stretch the extents of a
  // drawing far from the origin back to 0, 0.
  void Rozsah(double x, double y) {
    if (!rozsah_platny) {
      xmin = xmax = x;
      ymin = ymax = y;
      rozsah_platny = true;
      return;
    }
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  }
  int NajdiVrstvu(const std::string& jmeno) const {
    for (size_t i = 0; i < vrstvy.size(); ++i)
      if (vrstvy[i].jmeno == jmeno) return static_cast<int>(i);
    return -1;
  }
  // An entity whose colour equals its layer's exactly is written as BYLAYER, so it follows later
  // changes of the layer's colour. The comparison is on the full RGB value, before reduction to an
  // index. With podle_vrstev set, the current layer must already exist.
  short Barva(std::uint32_t barva) const {
    if (podle_vrstev && barva == vrstvy[aktualni].barva) return ACI_BYLAYER;
    return static_cast<short>(NejblizsiAci(barva));
  }
  // The reference points into the vector, so it holds only until the next entity is added; callers
  // fill the record before that. The layer is fixed here, so a later change of layer does not move
  // entities already added.
  Entita& Nova(Druh druh) {
    Entita& e = entity.emplace_back();
    e.druh = druh;
    e.vrstva = static_cast<short>(aktualni);
    return e;
  }
};

// Null means no drawing is open, and the writing functions then return without doing anything.
std::unique_ptr<Vykres> g_vykres;

// ---- writing ----

void ZapisHlavicku(const DL_WriterA& dw, const Vykres& v, unsigned long semeno) {
  dw.dxfString(999, "Pelto");
  dw.sectionHeader();
  dw.dxfString(9, "$ACADVER");
  dw.dxfString(1, "AC1015");
  dw.dxfString(9, "$HANDSEED");
  dw.dxfHex(5, static_cast<int>(semeno));
  dw.dxfString(9, "$DWGCODEPAGE");
  dw.dxfString(3, "ANSI_1250");
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, 1);
  dw.dxfString(9, "$INSBASE");
  dw.dxfReal(10, 0.0);
  dw.dxfReal(20, 0.0);
  dw.dxfReal(30, 0.0);
  const double x0 = v.rozsah_platny ? v.xmin : 0.0, y0 = v.rozsah_platny ? v.ymin : 0.0;
  const double x1 = v.rozsah_platny ? v.xmax : 0.0, y1 = v.rozsah_platny ? v.ymax : 0.0;
  auto bod = [&dw](const char* jmeno, double x, double y, bool z) {
    dw.dxfString(9, jmeno);
    dw.dxfReal(10, x);
    dw.dxfReal(20, y);
    if (z) dw.dxfReal(30, 0.0);
  };
  bod("$EXTMIN", x0, y0, true);
  bod("$EXTMAX", x1, y1, true);
  bod("$LIMMIN", x0, y0, false);
  bod("$LIMMAX", x1, y1, false);
  dw.sectionEnd();
  // no classes are needed, but the section is expected
  dw.sectionClasses();
  dw.sectionEnd();
}

// The active view shows the whole drawing.
void ZapisPohled(const DL_WriterA& dw, const Vykres& v) {
  double cx = 0, cy = 0, vyska = 1000, pomer = 1.5;
  if (v.rozsah_platny) {
    const double w = std::max(v.xmax - v.xmin, 1.0), h = std::max(v.ymax - v.ymin, 1.0);
    cx = (v.xmin + v.xmax) / 2;
    cy = (v.ymin + v.ymax) / 2;
    vyska = h * 1.05;
    pomer = std::max(w / h, 0.1);
  }
  dw.table("VPORT", 1, 8);
  dw.dxfString(0, "VPORT");
  dw.handle();
  // Owner of the record: the same 8 that was given to the table as its handle above.
  dw.dxfHex(330, 8);
  dw.dxfString(100, "AcDbSymbolTableRecord");
  dw.dxfString(100, "AcDbViewportTableRecord");
  dw.dxfString(2, "*Active");
  dw.dxfInt(70, 0);
  // corners, centre, snap, grid, direction and target of the view, then its height, aspect,
  // lens, clipping, angles and modes
  const std::pair<int, double> realne[] = {
      {10, 0.0},  {20, 0.0},   {11, 1.0},    {21, 1.0},  {12, cx},   {22, cy},   {13, 0.0},
      {23, 0.0},  {14, 10.0},  {24, 10.0},   {15, 10.0}, {25, 10.0}, {16, 0.0},  {26, 0.0},
      {36, 1.0},  {17, 0.0},   {27, 0.0},    {37, 0.0},  {40, vyska}, {41, pomer}, {42, 50.0},
      {43, 0.0},  {44, 0.0},   {50, 0.0},    {51, 0.0}};
  for (const auto& [kod, hodnota] : realne) dw.dxfReal(kod, hodnota);
  const std::pair<int, int> cela[] = {{71, 0}, {72, 100}, {73, 1}, {74, 3},
                                      {75, 0}, {76, 0},   {77, 0}, {78, 0}};
  for (const auto& [kod, hodnota] : cela) dw.dxfInt(kod, hodnota);
  dw.tableEnd();
}

void ZapisTabulky(DL_Dxf& dxf, DL_WriterA& dw, const Vykres& v) {
  dw.sectionTables();
  ZapisPohled(dw, v);

  // Three standard types plus the four of TYPY_CAR. A pattern added there also needs this count
  // and the style range in TypCaryStylu and Pero changed.
  dw.tableLinetypes(3 + 4);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw,
                    DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  for (const TypCary& t : TYPY_CAR) {
    double vzor[6];
    double delka = 0;
    for (int i = 0; i < t.prvku; ++i) {
      vzor[i] = t.vzor[i];
      // DXF wants the length of one whole repeat, with gaps counted as positive: DASHDOT gives 30
      // + 10 + 0 + 10 = 50.
      delka += std::fabs(t.vzor[i]);
    }
    dxf.writeLinetype(dw,
                      DL_LinetypeData(t.jmeno, t.popis, 0, t.prvku, delka, vzor));
  }
  dw.tableEnd();

  dw.tableLayers(static_cast<int>(v.vrstvy.size()) + 1);
  dxf.writeLayer(dw, DL_LayerData("0", 0),
                 DL_Attributes("", ACI_BLACK_WHITE, WEIGHT_DEFAULT, "CONTINUOUS", 1.0));
  for (const Vrstva& l : v.vrstvy) {
    // Layer "0" has already been written above, whether or not the program added it, and a second
    // entry would duplicate the name.
    if (l.jmeno == "0") continue;
    dxf.writeLayer(dw, DL_LayerData(l.jmeno, 0),
                   DL_Attributes("", NejblizsiAci(l.barva), WEIGHT_DEFAULT, "CONTINUOUS", 1.0));
  }
  dw.tableEnd();

  dw.tableStyle(1);
  // Text entities refer to this style by name in ZapisEntity, so the two names must stay the same.
  dxf.writeStyle(dw,
                 DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 25, 12.5, 6.25, 6.25, 25);

  // the two spaces, without layouts (the reader makes them)
  dw.table("BLOCK_RECORD", 2, 1);
  // These names must match the blocks written below. The fixed handles lie under 0x30, where the
  // running ones begin, and the owner 1 is the handle of this table.
  for (const auto& [handle, jmeno] : {std::pair<int, const char*>{0x1F, "*Model_Space"},
                                      std::pair<int, const char*>{0x1B, "*Paper_Space"}}) {
    dw.dxfString(0, "BLOCK_RECORD");
    dw.dxfHex(5, handle);
    dw.dxfHex(330, 1);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbBlockTableRecord");
    dw.dxfString(2, jmeno);
  }
  dw.tableEnd();
  dw.sectionEnd();

  dw.sectionBlocks();
  dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Model_Space");
  dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Paper_Space");
  dw.sectionEnd();
}

void ZapisEntity(DL_Dxf& dxf, DL_WriterA& dw, const Vykres& v) {
  dw.sectionEntities();
  // The colour is a separate argument because a filled shape needs two sets of attributes, one for
  // the fill and one for the outline.
  auto atributy = [&v](const Entita& e, int barva) {
    // One branch is a temporary, so the whole expression yields a temporary string, and binding it
    // to the reference keeps it alive to the end of the lambda.
    const std::string& vrstva = v.vrstvy.empty() ? std::string("0") : v.vrstvy[e.vrstva].jmeno;
    return DL_Attributes(vrstva, barva, e.vaha, TypCaryStylu(e.typ), 1.0);
  };
  for (const Entita& e : v.entity) {
    switch (e.druh) {
      case Druh::Cara:
        dxf.writeLine(dw, DL_LineData(e.a, e.b, 0.0, e.c, e.d, 0.0), atributy(e, e.barva));
        break;
      case Druh::Kruh:
        dxf.writeCircle(dw, DL_CircleData(e.a, e.b, 0.0, e.c), atributy(e, e.barva));
        break;
      case Druh::Elipsa: {
        // the major axis along x or y, the ratio of the minor to it
        const bool po_x = e.c >= e.d;
        // DXF limits the ratio of minor to major axis to 1, so the longer half has to be the major
        // one. Half width 20 and half height 50 give the axis vector 0, 50 and the ratio 0.4.
        // Neither half is zero here, since dxf_w_write_ellipse turns flat ones into lines.
        const double hlavni = po_x ? e.c : e.d, vedlejsi = po_x ? e.d : e.c;
        dxf.writeEllipse(dw,
                         DL_EllipseData(e.a, e.b, 0.0, po_x ? hlavni : 0.0, po_x ? 0.0 : hlavni,
                                        0.0, vedlejsi / hlavni, 0.0, 2.0 * M_PI),
                         atributy(e, e.barva));
        break;
      }
      case Druh::Text:
        // The point goes in twice, as insertion and as alignment point, because DXF places a
        // justified text by the second one. dxflib takes the angle in radians.
        dxf.writeText(dw,
                      DL_TextData(e.a, e.b, 0.0, e.a, e.b, 0.0, e.c, 1.0, 0, e.vodorovne,
                                  e.svisle, v.texty[e.index], "Standard", e.d * M_PI / 180.0),
                      atributy(e, e.barva));
        break;
      case Druh::Plocha: {
        // The index counts vertices of two numbers each, so vertex 5 begins at body[10].
        const double* p = &v.body[2 * e.index];
        const int n = static_cast<int>(e.pocet);
        DL_HatchData data(1, true, 1.0, 0.0, "SOLID");
        const DL_Attributes vypln = atributy(e, e.barva_vyplne);
        // The hatch goes out in pieces that must keep this order: its head, the loop's head with
        // the number of edges, the edges, the loop's end, the hatch's end. The number of edges
        // written has to equal the n given to the loop.
        dxf.writeHatch1(dw, data, vypln);
        DL_HatchLoopData smycka(n);
        dxf.writeHatchLoop1(dw, smycka);
        for (int i = 0; i < n; ++i) {
          // The last edge wraps back to the first vertex: three vertices give the edges 0-1, 1-2
          // and 2-0.
          const int j = (i + 1) % n;
          dxf.writeHatchEdge(dw, DL_HatchEdgeData(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1]));
        }
        dxf.writeHatchLoop2(dw, smycka);
        dxf.writeHatch2(dw, data, vypln);
        // the outline, as the screen draws it
        dxf.writePolyline(dw, DL_PolylineData(n, 0, 0, 1), atributy(e, e.barva));
        for (int i = 0; i < n; ++i) dxf.writeVertex(dw, DL_VertexData(p[2 * i], p[2 * i + 1]));
        dxf.writePolylineEnd(dw);
        break;
      }
      case Druh::Deska: {
        const double* p = &v.body[2 * e.index];
        const int n = static_cast<int>(e.pocet);
        // a triangle repeats its last corner
        auto x = [&](int i) { return p[2 * std::min(i, n - 1)]; };
        auto y = [&](int i) { return p[2 * std::min(i, n - 1) + 1]; };
        dxf.writeSolid(dw,
                       DL_SolidData(x(0), y(0), 0.0, x(1), y(1), 0.0, x(2), y(2), 0.0, x(3), y(3),
                                    0.0),
                       atributy(e, e.barva_vyplne));
        break;
      }
    }
  }
  dw.sectionEnd();
}

// The root dictionary with its one required entry.
void ZapisObjekty(const DL_WriterA& dw) {
  dw.sectionObjects();
  // This reads the next handle without spending it. The two handle() calls below then take koren
  // and koren + 1 in turn, so no other handle may be drawn in between, or the references 350 and
  // 330 would point at the wrong objects.
  const unsigned long koren = dw.getNextHandle();
  const unsigned long skupiny = koren + 1;
  dw.dxfString(0, "DICTIONARY");
  dw.handle();
  dw.dxfHex(330, 0);
  dw.dxfString(100, "AcDbDictionary");
  dw.dxfInt(281, 1);
  dw.dxfString(3, "ACAD_GROUP");
  dw.dxfHex(350, static_cast<int>(skupiny));
  dw.dxfString(0, "DICTIONARY");
  dw.handle();
  dw.dxfHex(330, static_cast<int>(koren));
  dw.dxfString(100, "AcDbDictionary");
  dw.dxfInt(281, 1);
  dw.sectionEnd();
}

// A file whose writing stopped (a full disk) lacks its end.
bool KonciKoncemSouboru(const std::string& cesta) {
  std::ifstream in(cesta, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff delka = in.tellg();
  // A file shorter than the end mark cannot be complete, and the seek below would go before its
  // start.
  if (delka < 4) return false;
  in.seekg(delka - 4);
  char konec[4];
  in.read(konec, 4);
  return in && std::string(konec, 4) == "EOF\n";
}

int ZapisVykres(Vykres& v) {
  const std::string& cesta = v.soubor.TempPath();
  DL_Dxf dxf;
  std::unique_ptr<DL_WriterA> dw(dxf.out(cesta.c_str(), DL_Codes::AC1015));
  if (!dw || dw->openFailed()) return 1;
  // every table entry, block and entity takes at most one handle
  const unsigned long semeno = 0x30 + 0x100 + v.vrstvy.size() + v.entity.size() + 4;
  ZapisHlavicku(*dw, v, semeno);
  ZapisTabulky(dxf, *dw, v);
  ZapisEntity(dxf, *dw, v);
  ZapisObjekty(*dw);
  dw->dxfEOF();
  dw->close();
  // The writer must be closed before the check, so that its buffered output has reached the file
  // that is read back.
  dw.reset();
  // Commit is reached only when the end mark is there, so a file cut short is reported as a
  // failure and not committed.
  if (!KonciKoncemSouboru(cesta)) return 1;
  return v.soubor.Commit() == 0 ? 0 : 1;
}

void EscapeDxf(char32_t c, std::string& out) {
  // The escape has four hex digits, so a character beyond U+FFFF cannot be expressed and becomes a
  // question mark. U+03A9 comes out as \U+03A9.
  if (c > 0xFFFF) {
    out += '?';
    return;
  }
  out += plt::Format("\\U+%04X", static_cast<unsigned>(c));
}

}  // namespace

std::string dxf_w_encode_text(std::string_view utf8) {
  std::string cisty(utf8);
  // DXF is line based: a line break inside a text would end the value, and the rest would be read
  // as a group code. Working byte by byte does not disturb UTF-8, whose multi-byte sequences use
  // only bytes from 0x80 up.
  for (char& ch : cisty)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
  return plt::Utf8ToCp1250Escaped(cisty, EscapeDxf);
}

int dxf_w_create_file(const char* path, int, double, double, double, double) {
  // A drawing still open is dropped here without being written. The result is 1 for success and 0
  // for failure, the reverse of dxf_w_close_file.
  g_vykres.reset();
  if (!path || !*path) return 0;
  auto v = std::make_unique<Vykres>(path);
  if (v->soubor.Open() != 0) return 0;
  g_vykres = std::move(v);
  return 1;
}

void dxf_w_add_layer(const char* name, int, int, const dxf_w_pen& pen) {
  if (!g_vykres || !name) return;
  // The first definition of a name wins; adding it again changes neither its colour nor its
  // position, which entities may already refer to.
  if (g_vykres->NajdiVrstvu(name) >= 0) return;
  g_vykres->vrstvy.push_back(Vrstva{name, pen.colour});
}

void dxf_w_set_colors_by_layers() {
  // Affects only colours resolved from now on; entities already added keep their index.
  if (g_vykres) g_vykres->podle_vrstev = true;
}

void dxf_w_set_layer_name(const char* name) {
  if (!g_vykres) return;
  const std::string jmeno = name && *name ? name : "0";
  int i = g_vykres->NajdiVrstvu(jmeno);
  if (i < 0) {
    // A layer named without having been added gets colour 0, black, which the layer table shows as
    // index 7.
    g_vykres->vrstvy.push_back(Vrstva{jmeno, 0});
    i = static_cast<int>(g_vykres->vrstvy.size()) - 1;
  }
  g_vykres->aktualni = i;
}

namespace {

// Entities before the first layer go to "0".
void ZajistiVrstvu() {
  // Has to run before Nova and Barva, which rely on the current layer. If layers were added but
  // none was chosen, aktualni is still 0 and the entities go to the first one added.
  if (g_vykres->vrstvy.empty()) dxf_w_set_layer_name("0");
}

void Pero(Vykres& v, Entita& e, const dxf_w_pen& pen) {
  e.typ = static_cast<unsigned char>(pen.style >= 1 && pen.style <= 4 ? pen.style : 0);
  e.vaha = static_cast<short>(VahaCary(pen.width));
  e.barva = v.Barva(pen.colour);
}

}  // namespace

void dxf_w_write_line(const dxf_w_point& a, const dxf_w_point& b, const dxf_w_pen& pen) {
  if (!g_vykres || pen.style == 5) return;
  ZajistiVrstvu();
  Vykres& v = *g_vykres;
  Entita& e = v.Nova(Druh::Cara);
  Pero(v, e, pen);
  e.a = a.x;
  e.b = a.y;
  e.c = b.x;
  e.d = b.y;
  v.Rozsah(a.x, a.y);
  v.Rozsah(b.x, b.y);
}

void dxf_w_write_circle(const dxf_w_point& centre, double radius, const dxf_w_pen& pen) {
  // Written as a negation so that a NaN radius is turned away too, along with zero and negative
  // ones.
  if (!g_vykres || !(radius > 0.0)) return;
  ZajistiVrstvu();
  Vykres& v = *g_vykres;
  Entita& e = v.Nova(Druh::Kruh);
  Pero(v, e, pen);
  e.a = centre.x;
  e.b = centre.y;
  e.c = radius;
  v.Rozsah(centre.x - radius, centre.y - radius);
  v.Rozsah(centre.x + radius, centre.y + radius);
}

void dxf_w_write_ellipse(const dxf_w_point& centre, double half_width, double half_height,
                         double, const dxf_w_pen& pen) {
  if (!g_vykres) return;
  const double a = std::fabs(half_width), b = std::fabs(half_height);
  if (!(a > 0.0) && !(b > 0.0)) return;
  if (!(a > 0.0) || !(b > 0.0)) {
    // flat: the line it is
    const dxf_w_point p{plt::SaturateToInt(centre.x - a), plt::SaturateToInt(centre.y - b)};
    // With the centre at 100, 200, half width 50 and half height 0, the line runs from 50, 200 to
    // 150, 200.
    const dxf_w_point q{plt::SaturateToInt(centre.x + a), plt::SaturateToInt(centre.y + b)};
    dxf_w_pen plne = pen;
    // dxf_w_write_line drops style 5, while a full ellipse is recorded with any style; setting 0
    // keeps the flat one from vanishing.
    plne.style = 0;
    dxf_w_write_line(p, q, plne);
    return;
  }
  ZajistiVrstvu();
  Vykres& v = *g_vykres;
  Entita& e = v.Nova(Druh::Elipsa);
  Pero(v, e, pen);
  e.a = centre.x;
  e.b = centre.y;
  e.c = a;
  e.d = b;
  v.Rozsah(centre.x - a, centre.y - b);
  v.Rozsah(centre.x + a, centre.y + b);
}

void dxf_w_write_text(const dxf_w_point& point, const char* text, int height, double angle,
                      unsigned alignment, std::uint32_t colour) {
  if (!g_vykres || !text || !*text) return;
  ZajistiVrstvu();
  Vykres& v = *g_vykres;
  Entita& e = v.Nova(Druh::Text);
  e.barva = v.Barva(colour);
  const unsigned vodorovne = alignment & 6;
  // Bits 2 and 4 are taken together: 6 is centred (1), 2 alone is right (2), anything else left
  // (0).
  e.vodorovne = vodorovne == 6 ? 1 : vodorovne == 2 ? 2 : 0;
  const unsigned svisle = alignment & 24;
  // Bits 8 and 16 work likewise: both give the baseline (0), 8 alone the bottom (1), otherwise the
  // top (3). An alignment of 14 is 8 + 6, so centred and bottom.
  e.svisle = svisle == 24 ? 0 : svisle == 8 ? 1 : 3;
  e.a = point.x;
  e.b = point.y;
  e.c = height > 0 ? height : 1;
  // The angle arrives in tenths of a degree: 900 is stored as 90.
  e.d = angle / 10.0;
  // Taken before the push, so it is the position the text is about to get.
  e.index = static_cast<std::uint32_t>(v.texty.size());
  v.texty.push_back(dxf_w_encode_text(text));
  // The extents take in the anchor point alone, not the width or height of the lettering.
  v.Rozsah(point.x, point.y);
}

namespace {

void Body(Vykres& v, Entita& e, const dxf_w_point* points, int count) {
  // Must be read before the vertices are added: with 10 numbers in body the shape starts at vertex
  // 5. Its vertices are appended in one run, which lets ZapisEntity walk them through a plain
  // pointer.
  e.index = static_cast<std::uint32_t>(v.body.size() / 2);
  e.pocet = static_cast<std::uint32_t>(count);
  for (int i = 0; i < count; ++i) {
    v.body.push_back(points[i].x);
    v.body.push_back(points[i].y);
    v.Rozsah(points[i].x, points[i].y);
  }
}

}  // namespace

void dxf_w_write_shape(const dxf_w_point* points, int count, const dxf_w_pen& pen,
                       const dxf_w_fill& fill, int) {
  if (!g_vykres || !points || count < 3) return;
  ZajistiVrstvu();
  Vykres& v = *g_vykres;
  Entita& e = v.Nova(Druh::Plocha);
  // The outline keeps just the width and colour of the pen; the other fields are zeroed.
  Pero(v, e, dxf_w_pen{0, pen.width, 0, pen.colour});
  e.barva_vyplne = v.Barva(fill.colour);
  Body(v, e, points, count);
}

void dxf_w_write_desk(const dxf_w_point* points, int count, std::uint32_t fill_colour) {
  if (!g_vykres || !points || count < 1) return;
  ZajistiVrstvu();
  Vykres& v = *g_vykres;
  Entita& e = v.Nova(Druh::Deska);
  e.barva_vyplne = v.Barva(fill_colour);
  // A DXF solid has four corners, so further points are ignored and do not widen the extents
  // either. Fewer than four are made up by repeating the last when written.
  Body(v, e, points, std::min(count, 4));
}

int dxf_w_close_file() {
  if (!g_vykres) return 1;
  // The drawing leaves the global before writing begins, so none is open afterwards even if the
  // writing fails, and a second close returns 1.
  std::unique_ptr<Vykres> v = std::move(g_vykres);
  return ZapisVykres(*v);
}

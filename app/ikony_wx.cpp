// The toolbar pictures: each drawn in a 16 x 15 box of its own, with a few shared strokes (a
// page, a magnifier, arrows) so that the buttons read as one set.

#include "ikony_wx.h"

#include <cmath>
#include <functional>
#include <memory>

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "prikazy.h"

namespace {

// Vector pictures become bitmaps here: the picture of one toolbar command, or the program's icon
// in five sizes. A command is first looked up in the panel table; then a transparent image is
// made, a scaled graphics context is put over it, and a switch on the command id draws the strokes
// through a small helper object. Pen and brush are state of that context and stay in force between
// strokes, so the order of calls decides both the colours and what covers what. The context has to
// be gone before its image is turned into a bitmap. The program's icon goes the same way but draws
// on its context directly.
const wxColour TMAVA(51, 51, 51);
const wxColour MODRA(42, 111, 176);
const wxColour ZELENA(58, 138, 58);
const wxColour HNEDA(139, 90, 43);
const wxColour CERVENA(192, 57, 43);
const wxColour ORANZOVA(220, 130, 30);
const wxColour ZLUTA(224, 176, 64);
const wxColour SEDA(150, 150, 150);

// Holds only a reference, so it must not outlive the context. The composite helpers leave their
// own pen and brush behind: after Stranka the pen is dark and the fill white, after Sipka there is
// normally no outline at all. A caller that draws on must set what it needs again. Coordinates and
// pen widths are in picture units, which the context's scale turns into pixels.
class Stetec {
 public:
  explicit Stetec(wxGraphicsContext& gc) : gc_(gc) {}

  void Pero(const wxColour& c, double w = 1.0) { gc_.SetPen(gc_.CreatePen(wxGraphicsPenInfo(c, w).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND))); }
  // Changes the pen only; the fill chosen before stays in force.
  void Carkovane(const wxColour& c, double w = 1.0) {
    gc_.SetPen(gc_.CreatePen(wxGraphicsPenInfo(c, w).Style(wxPENSTYLE_SHORT_DASH)));
  }
  // Shapes drawn after this have a fill and no outline, until the next Pero or Carkovane.
  void Bez() { gc_.SetPen(*wxTRANSPARENT_PEN); }
  void Vypln(const wxColour& c) { gc_.SetBrush(wxBrush(c)); }
  void Prazdna() { gc_.SetBrush(*wxTRANSPARENT_BRUSH); }

  void Cara(double x1, double y1, double x2, double y2) { gc_.StrokeLine(x1, y1, x2, y2); }
  // Joins the points in the order given. An open line is only stroked, whatever brush is set; a
  // closed one is also filled with the current brush, so Vypln or Prazdna must come before it.
  void Lomena(std::initializer_list<wxPoint2DDouble> b, bool zavrit = false) {
    wxGraphicsPath p = gc_.CreatePath();
    bool prvni = true;
    for (const auto& v : b) {
      if (prvni) p.MoveToPoint(v);
      else p.AddLineToPoint(v);
      prvni = false;
    }
    if (zavrit) {
      p.CloseSubpath();
      gc_.DrawPath(p);
    } else {
      gc_.StrokePath(p);
    }
  }
  void Obdelnik(double x, double y, double w, double h) { gc_.DrawRectangle(x, y, w, h); }
  // The context wants the bounding box, not the centre: centre (8, 5.5) with radius 4 becomes a
  // box at (4, 1.5), 8 wide and 8 high.
  void Kruh(double cx, double cy, double r) { gc_.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r); }
  void Elipsa(double cx, double cy, double rx, double ry) { gc_.DrawEllipse(cx - rx, cy - ry, 2 * rx, 2 * ry); }
  // The point (x, y) is the top left corner of the text, not its baseline. The colour comes from
  // the font set here, so the current pen and brush play no part.
  void Text(const wxString& t, double x, double y, double vyska, const wxColour& c, bool tucne = true) {
    wxFont f(wxFontInfo(vyska).Family(wxFONTFAMILY_SWISS).Bold(tucne));
    // The callers use sizes such as 5.5 and 6.5, so the size is set as a fractional one.
    f.SetFractionalPointSize(vyska);
    gc_.SetFont(f, c);
    gc_.DrawText(t, x, y);
  }

  // A page with a folded corner.
  void Stranka(double x = 2.5, double y = 0.5, double w = 10, double h = 14) {
    Pero(TMAVA);
    Vypln(*wxWHITE);
    // The outline leaves out the top right corner; the second, open line then draws the fold
    // across the gap, 3 units each way.
    Lomena({{x, y}, {x + w - 3, y}, {x + w, y + 3}, {x + w, y + h}, {x, y + h}}, true);
    Lomena({{x + w - 3, y}, {x + w - 3, y + 3}, {x + w, y + 3}});
  }
  // A magnifier whose lens is centred at (cx, cy).
  void Lupa(double cx = 6, double cy = 6, double r = 4.5) {
    // The handle goes first, so that the filled lens covers its inner end. The factor 0.7 is close
    // to the cosine of 45 degrees and puts that end on the rim; the outer end is fixed at (15, 14)
    // for every lens.
    Pero(TMAVA, 2.4);
    Cara(cx + r * 0.7, cy + r * 0.7, 15, 14);
    Pero(TMAVA, 1.3);
    Vypln(wxColour(220, 235, 250));
    Kruh(cx, cy, r);
  }
  // An arrow from (x1, y1) to (x2, y2) with its head at the end.
  void Sipka(double x1, double y1, double x2, double y2, const wxColour& c, double w = 1.4) {
    Pero(c, w);
    Cara(x1, y1, x2, y2);
    const double d = std::hypot(x2 - x1, y2 - y1);
    // Without a length there is no direction, and the division below would be by zero; the head is
    // left out.
    if (d <= 0) return;
    // (ux, uy) is the unit vector along the shaft, a how far the head reaches back from the end
    // point, and b half its width.
    const double ux = (x2 - x1) / d, uy = (y2 - y1) / d, a = 3.2, b = 2.4;
    Bez();
    Vypln(c);
    // The tip lies one unit beyond the end point. From (5, 8) to (15, 8) the direction is (1, 0),
    // which gives the tip (16, 8) and the back corners (11.8, 10.4) and (11.8, 5.6). Callers must
    // leave that one unit free at the edge of the box.
    Lomena({{x2 + ux, y2 + uy}, {x2 - ux * a - uy * b, y2 - uy * a + ux * b}, {x2 - ux * a + uy * b, y2 - uy * a - ux * b}}, true);
  }
  // Two arrows from the middle outwards. Each stops one unit short because Sipka adds that unit
  // with its tip: for 0.5 and 14.5 the middle is 7.5, the shafts end at 1.5 and 13.5, and the tips
  // touch 0.5 and 14.5. This needs y1 to be the upper end.
  void DvojSipkaSvisla(double x, double y1, double y2, const wxColour& c) {
    const double s = (y1 + y2) / 2;
    Sipka(x, s, x, y1 + 1, c, 1.2);
    Sipka(x, s, x, y2 - 1, c, 1.2);
  }
  // The sign of an elevation mark: a triangle on its point over a level line.
  void Kota(double x, double y, const wxColour& c) {
    // Here (x, y) is the middle of the triangle's upper side; the point is 4 units lower and the
    // level line half a unit below that.
    Pero(c, 1.0);
    Vypln(c);
    Lomena({{x, y + 4}, {x - 3, y}, {x + 3, y}}, true);
    Cara(x - 4.5, y + 4.5, x + 4.5, y + 4.5);
  }
  void Plus(double cx, double cy, const wxColour& c) {
    Pero(c, 1.8);
    Cara(cx - 2.5, cy, cx + 2.5, cy);
    Cara(cx, cy - 2.5, cx, cy + 2.5);
  }
  // The angles are in radians and, as y grows downwards, increase clockwise on the screen: from pi
  // to 2 pi the arc runs from the left end over the top to the right end.
  void Oblouk(double cx, double cy, double r, double od, double po, const wxColour& c, double w) {
    Pero(c, w);
    Prazdna();
    wxGraphicsPath p = gc_.CreatePath();
    p.AddArc(cx, cy, r, od, po, true);
    gc_.StrokePath(p);
  }

 private:
  wxGraphicsContext& gc_;
};

// Draws into a box of 16 x 15 units, later strokes over earlier ones. Many edges lie on half
// units: a one-unit pen along a rectangle from (0.5, 0.5), 15 wide and 14 high, covers whole
// pixels at scale 1 and just reaches the edges of the box. An id without a case draws nothing and
// leaves the picture transparent.
void Namaluj(int id, Stetec& s) {
  switch (id) {
    case ID_FILE_NEW:
      s.Stranka();
      break;
    case ID_NOVY_PODLE_SABLONY:
      s.Stranka();
      s.Carkovane(MODRA);
      s.Cara(4.5, 6, 10.5, 6);
      s.Cara(4.5, 9, 10.5, 9);
      s.Cara(4.5, 12, 8.5, 12);
      break;
    case ID_FILE_OPEN:
      s.Pero(TMAVA);
      s.Vypln(ZLUTA);
      s.Lomena({{0.5, 3}, {5, 3}, {6.5, 4.5}, {13, 4.5}, {13, 13.5}, {0.5, 13.5}}, true);
      s.Vypln(wxColour(245, 210, 110));
      // The front of the folder shares the bottom edge with the back and leans to the right; drawn
      // second, it hides the lower part of the back.
      s.Lomena({{2.5, 7}, {15.5, 7}, {13, 13.5}, {0.5, 13.5}}, true);
      break;
    case ID_FILE_SAVE:
      s.Pero(TMAVA);
      s.Vypln(MODRA);
      s.Lomena({{1, 1}, {13, 1}, {15, 3}, {15, 14}, {1, 14}}, true);
      s.Vypln(*wxWHITE);
      s.Obdelnik(3.5, 1, 9, 5);
      s.Vypln(wxColour(200, 200, 200));
      s.Obdelnik(4, 9, 8, 5);
      break;
    case ID_EXPORT:
      s.Stranka(0.5, 0.5, 9, 14);
      s.Sipka(5, 8, 15, 8, ZELENA, 2.0);
      break;
    case ID_FILE_PRINT:
      s.Pero(TMAVA);
      s.Vypln(*wxWHITE);
      s.Obdelnik(4, 0.5, 8, 5);
      s.Vypln(SEDA);
      s.Obdelnik(1, 5.5, 14, 6);
      s.Vypln(*wxWHITE);
      // The lower sheet has to follow the grey body, which it overlaps from 9.5 to 11.5.
      s.Obdelnik(4, 9.5, 8, 5);
      s.Pero(TMAVA, 0.8);
      s.Cara(5.5, 11.5, 10.5, 11.5);
      break;
    case ID_EDIT_UNDO:
      // The arc runs from (3, 9) over (8, 4) to (13, 9). The triangle points down at its left end
      // for undo; redo mirrors it about x = 8, so 0.5, 6 and 3 become 15.5, 10 and 13.
      s.Oblouk(8, 9, 5, M_PI, 2 * M_PI, MODRA, 2.0);
      s.Bez();
      s.Vypln(MODRA);
      s.Lomena({{0.5, 8}, {6, 8}, {3, 12.5}}, true);
      break;
    case ID_EDIT_REDO:
      s.Oblouk(8, 9, 5, M_PI, 2 * M_PI, MODRA, 2.0);
      s.Bez();
      s.Vypln(MODRA);
      s.Lomena({{15.5, 8}, {10, 8}, {13, 12.5}}, true);
      break;
    case ID_MOD_INFO:
      s.Pero(TMAVA);
      s.Vypln(*wxWHITE);
      s.Lomena({{1, 0.5}, {1, 12}, {3.8, 9.5}, {5.8, 14}, {7.6, 13.2}, {5.7, 9}, {9.2, 9}}, true);
      s.Pero(MODRA);
      s.Vypln(MODRA);
      s.Kruh(12.5, 10.5, 3.5);
      s.Pero(*wxWHITE, 1.3);
      s.Cara(12.5, 10, 12.5, 12.8);
      // A line of only 0.1 units shows as a dot, because Pero gives its lines round ends.
      s.Cara(12.5, 8.2, 12.5, 8.3);
      break;
    case ID_MOD_NIVELETA:
      s.Pero(MODRA, 2.2);
      s.Cara(0.5, 4, 15.5, 11);
      s.DvojSipkaSvisla(8, 0.5, 14.5, CERVENA);
      break;
    case ID_MOD_SOUBEH:
      s.Pero(MODRA, 1.6);
      s.Cara(0.5, 10, 15.5, 10);
      s.Carkovane(ORANZOVA, 1.6);
      s.Cara(0.5, 5, 15.5, 5);
      s.DvojSipkaSvisla(8, 0.5, 14.5, CERVENA);
      break;
    case ID_VLOZIT_KOTU:
      s.Kota(6, 4, TMAVA);
      s.Plus(12.5, 11.5, ZELENA);
      break;
    case ID_VLOZIT_POPIS:
      s.Pero(TMAVA);
      s.Cara(1, 13, 5, 6);
      s.Cara(5, 6, 12, 6);
      s.Cara(6, 3, 12, 3);
      s.Plus(12.5, 11.5, ZELENA);
      break;
    case ID_MOD_POSUN_KOTY:
      s.Sipka(7, 7, 1, 7, TMAVA, 1.2);
      s.Sipka(7, 7, 13, 7, TMAVA, 1.2);
      s.Sipka(7, 7, 7, 1, TMAVA, 1.2);
      s.Sipka(7, 7, 7, 13.5, TMAVA, 1.2);
      s.Kota(12.5, 9.5, MODRA);
      break;
    case ID_OBJEKTY_SEZNAM:
      for (int i = 0; i < 4; ++i) {
        // Set anew in each round, since the pen for the line at the end of the round would
        // otherwise outline the next square. Rows are 3.5 apart: the last square spans 12 to 14.5
        // and its line lies in the middle, at 13.25.
        s.Bez();
        s.Vypln(MODRA);
        s.Obdelnik(1, 1.5 + i * 3.5, 2.5, 2.5);
        s.Pero(TMAVA, 1.2);
        s.Cara(5, 2.75 + i * 3.5, 15, 2.75 + i * 3.5);
      }
      break;
    case ID_OBJEKTY_TEREN:
      s.Pero(ZELENA, 1.8);
      s.Lomena({{0.5, 8}, {4, 5}, {8, 7}, {11, 4}, {15.5, 6}});
      s.Pero(HNEDA, 0.8);
      for (double x = 1.5; x < 15; x += 3) s.Cara(x, 10 + (x > 7 ? 0 : 0.5), x - 2, 14);
      break;
    case ID_OBJEKTY_SACHTY:
      s.Pero(ZELENA, 1.2);
      s.Cara(0.5, 2, 15.5, 2);
      s.Pero(TMAVA, 1.2);
      s.Vypln(wxColour(235, 235, 235));
      s.Obdelnik(5, 2, 6, 10);
      s.Pero(MODRA, 2.0);
      s.Cara(0.5, 12.5, 15.5, 13.5);
      s.Pero(TMAVA, 1.6);
      s.Cara(4, 1.5, 12, 1.5);
      break;
    case ID_OBJEKTY_KRIZENI:
      s.Pero(MODRA, 2.2);
      s.Cara(0.5, 11, 15.5, 11);
      s.Pero(CERVENA, 1.4);
      s.Vypln(*wxWHITE);
      s.Kruh(8, 5.5, 4);
      break;
    case ID_OBJEKTY_CHRANICKY:
      s.Pero(ORANZOVA, 1.2);
      s.Vypln(wxColour(255, 235, 205));
      s.Obdelnik(3, 3.5, 10, 8);
      s.Pero(MODRA, 2.2);
      s.Cara(0.5, 7.5, 15.5, 7.5);
      break;
    case ID_OBJEKTY_VYKOPY:
      s.Pero(HNEDA, 1.4);
      s.Vypln(wxColour(230, 205, 170));
      s.Lomena({{0.5, 2}, {4.5, 13}, {11.5, 13}, {15.5, 2}}, true);
      s.Pero(MODRA);
      s.Vypln(MODRA);
      // The circle rests on the trench bottom: centre 10.5, radius 2 and half the pen width make
      // 13.
      s.Kruh(8, 10.5, 2);
      break;
    case ID_OBJEKTY_KULTURY:
      s.Pero(TMAVA, 1.0);
      s.Prazdna();
      s.Obdelnik(0.5, 9.5, 15, 5);
      s.Pero(ZELENA, 1.3);
      for (double x : {3.0, 8.0, 13.0}) {
        s.Cara(x, 8, x, 3);
        s.Cara(x, 6, x - 2, 3.5);
        s.Cara(x, 6, x + 2, 3.5);
      }
      break;
    case ID_OBJEKTY_KATASTRY:
      s.Pero(TMAVA, 1.0);
      s.Vypln(wxColour(240, 240, 215));
      s.Lomena({{1, 3}, {9, 1}, {15, 5}, {13, 14}, {3, 12}}, true);
      s.Carkovane(CERVENA, 1.0);
      s.Cara(9, 1, 8, 13);
      break;
    case ID_OBJEKTY_POTRUBI:
      s.Pero(MODRA, 1.2);
      s.Vypln(wxColour(190, 215, 240));
      s.Obdelnik(2, 4.5, 12, 6);
      s.Vypln(*wxWHITE);
      // The ellipse is as high as the pipe's body, 4.5 to 10.5, and covers its left edge, so the
      // rectangle reads as a tube with an open end.
      s.Elipsa(2, 7.5, 1.8, 3);
      break;
    case ID_OBJEKTY_SOUBEHY:
      s.Pero(MODRA, 2.0);
      s.Cara(0.5, 10.5, 15.5, 10.5);
      s.Pero(ORANZOVA, 2.0);
      s.Cara(2.5, 4.5, 13.5, 4.5);
      s.Pero(ORANZOVA, 1.0);
      s.Cara(2.5, 2.5, 2.5, 6.5);
      s.Cara(13.5, 2.5, 13.5, 6.5);
      break;
    case ID_OBJEKTY_PARCELY:
      s.Pero(TMAVA, 1.0);
      s.Vypln(*wxWHITE);
      s.Obdelnik(0.5, 4.5, 15, 7);
      s.Cara(5.5, 4.5, 5.5, 11.5);
      s.Cara(10.5, 4.5, 10.5, 11.5);
      s.Text("1", 1.8, 4.6, 5.5, MODRA);
      s.Text("2", 6.8, 4.6, 5.5, MODRA);
      s.Text("3", 11.8, 4.6, 5.5, MODRA);
      break;
    case ID_OBJEKTY_POVODI:
      s.Pero(MODRA, 1.0);
      s.Vypln(wxColour(120, 180, 230));
      s.Lomena({{8, 0.5}, {12.5, 8}, {12, 11.5}, {8, 14.5}, {4, 11.5}, {3.5, 8}}, true);
      break;
    case ID_OBJEKTY_PRIPOJKY:
      s.Pero(MODRA, 2.2);
      s.Cara(0.5, 11, 15.5, 11);
      s.Pero(ZELENA, 1.6);
      s.Cara(2, 2, 9, 10);
      s.Bez();
      s.Vypln(ZELENA);
      s.Kruh(2, 2, 1.6);
      break;
    case ID_ZOOM_MYSI:
      s.Carkovane(TMAVA);
      s.Prazdna();
      s.Obdelnik(0.5, 0.5, 9, 7);
      s.Lupa(9, 8, 3.8);
      break;
    case ID_ZOOM_PREDCHOZI:
      s.Lupa(9, 6, 4.2);
      s.Sipka(5, 12, 0.5, 12, MODRA, 1.6);
      break;
    case ID_ZOOM_OPAKOVAT:
      s.Lupa(6, 6, 4.2);
      s.Sipka(10, 1.5, 15, 1.5, MODRA, 1.6);
      break;
    case ID_ZMENSIT:
      s.Lupa();
      // The sign is centred on the default lens at (6, 6) and must follow Lupa, whose filled lens
      // would cover it.
      s.Pero(TMAVA, 1.6);
      s.Cara(3.5, 6, 8.5, 6);
      break;
    case ID_ZVETSIT:
      s.Lupa();
      s.Pero(TMAVA, 1.6);
      s.Cara(3.5, 6, 8.5, 6);
      s.Cara(6, 3.5, 6, 8.5);
      break;
    case ID_MAXIMALNE:
      s.Pero(TMAVA, 1.0);
      s.Vypln(*wxWHITE);
      s.Obdelnik(4, 4, 8, 7);
      // The slanting tips add about 0.7 on each axis, so ends at 0.8, 15.2 and 14.2 bring them to
      // about 0.1, 15.9 and 14.9, still inside the box.
      s.Sipka(4, 4, 0.8, 0.8, MODRA, 1.2);
      s.Sipka(12, 4, 15.2, 0.8, MODRA, 1.2);
      s.Sipka(4, 11, 0.8, 14.2, MODRA, 1.2);
      s.Sipka(12, 11, 15.2, 14.2, MODRA, 1.2);
      break;
    case ID_POSUN_STANICENI:
      s.Pero(TMAVA, 1.0);
      s.Vypln(wxColour(250, 240, 200));
      s.Obdelnik(0.5, 8.5, 15, 6);
      // Ticks stand at 2.5, 5, 7.5, 10 and 12.5; those at 7.5 and 12.5 are the long ones.
      // Comparing doubles for equality works here because multiples of 2.5 are held exactly; a
      // step such as 0.1 would not allow it.
      for (double x = 2.5; x < 15; x += 2.5) s.Cara(x, 8.5, x, x == 7.5 || x == 12.5 ? 12.5 : 10.5);
      s.Sipka(2, 4, 14, 4, CERVENA, 1.6);
      break;
    case ID_VYPOCET_VYKOPU:
      s.Pero(HNEDA, 1.4);
      s.Vypln(wxColour(200, 150, 100));
      s.Lomena({{0.5, 3}, {4.5, 13}, {11.5, 13}, {15.5, 3}}, true);
      s.Text("m\u00b3", 4.2, 3.6, 5.5, *wxWHITE);
      break;
    case ID_ZMENA_SKLONU:
      s.Pero(MODRA, 2.0);
      s.Cara(0.5, 3, 15.5, 12);
      s.Pero(TMAVA, 1.0);
      // The right angle shows the slope of the line above: that line falls 9 over 15, or 0.6, and
      // the angle falls 3 over 5. Changing one means changing the other.
      s.Lomena({{8, 7.2}, {13, 7.2}, {13, 10.2}});
      s.Text("%", 1, 8, 6.5, CERVENA);
      break;
    case ID_KONTROLA_ZADANI:
      s.Stranka(0.5, 0.5, 10, 14);
      s.Pero(ZELENA, 2.4);
      s.Lomena({{5, 9}, {8, 12.5}, {15, 3}});
      break;
    case ID_SROVNAVACI_ROVINY:
      s.Carkovane(TMAVA, 1.0);
      s.Cara(0.5, 6, 15.5, 6);
      s.Cara(0.5, 13, 15.5, 13);
      // The mark's own level line comes to 1 + 4.5 = 5.5, half a unit above the dashed line at 6;
      // the second mark sits the same way at 12.5 over 13.
      s.Kota(8, 1, MODRA);
      s.Kota(8, 8, MODRA);
      break;
    case ID_ROZPISKA_OLE:
      s.Pero(TMAVA, 1.0);
      s.Vypln(*wxWHITE);
      s.Obdelnik(0.5, 0.5, 15, 14);
      s.Vypln(wxColour(225, 235, 245));
      // The table ends at 15.5 and 14.5, flush with the sheet's lower right corner.
      s.Obdelnik(6.5, 8.5, 9, 6);
      s.Cara(6.5, 11.5, 15.5, 11.5);
      s.Cara(10.5, 8.5, 10.5, 14.5);
      break;
    case ID_NASTAVENI_VYKRESU:
      s.Pero(TMAVA, 1.0);
      s.Vypln(*wxWHITE);
      s.Obdelnik(0.5, 0.5, 15, 14);
      s.Pero(TMAVA, 0.8);
      s.Prazdna();
      s.Obdelnik(2, 2, 12, 11);
      s.Pero(ZELENA, 1.2);
      s.Lomena({{2.5, 6}, {6, 4.5}, {9, 5.5}, {13.5, 4}});
      s.Pero(MODRA, 1.2);
      s.Cara(2.5, 8.5, 13.5, 7);
      s.Pero(TMAVA, 0.8);
      s.Cara(2, 10, 14, 10);
      break;
    default:
      break;
  }
}

// The panel table decides, not the switch in Namaluj: a new picture needs its id in both places. A
// zero in the table does not count, so id 0 has no picture.
bool MaIkonu(int id) {
  for (const S_Panel& p : TabulkaPanelu())
    for (int t : p.tlacitka)
      if (t == id && t != 0) return true;
  return false;
}

// The scale enlarges the drawing itself, not a finished bitmap, so scale 2 gives a sharp 32 x 30
// picture from the same coordinates.
wxBitmap Vykresli(int id, int meritko) {
  wxImage obr(16 * meritko, 15 * meritko);
  obr.InitAlpha();
  // A fresh alpha channel is opaque; it is cleared so that whatever the strokes leave free lets
  // the button show through.
  for (int y = 0; y < obr.GetHeight(); ++y)
    for (int x = 0; x < obr.GetWidth(); ++x) obr.SetAlpha(x, y, 0);
  {
    // The context writes its drawing back to the image when it is destroyed, so this inner block
    // has to close before the bitmap is made from the image.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(obr));
    if (!gc) return wxBitmap();
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc->Scale(meritko, meritko);
    Stetec s(*gc);
    Namaluj(id, s);
  }
  return wxBitmap(obr);
}

}  // namespace

wxBitmapBundle IkonaPrikazu(int id) {
  // A command without a picture gets an empty bundle, which the caller can tell from a drawn one
  // by IsOk.
  if (!MaIkonu(id)) return wxBitmapBundle();
  wxVector<wxBitmap> obrazky;
  // Both sizes go into one bundle, from which the toolkit picks what suits the display's scaling.
  obrazky.push_back(Vykresli(id, 1));
  obrazky.push_back(Vykresli(id, 2));
  return wxBitmapBundle::FromBitmaps(obrazky);
}

wxIconBundle IkonaProgramu() {
  wxIconBundle ikony;
  for (int n : {16, 32, 48, 64, 128}) {
    wxImage obr(n, n);
    obr.InitAlpha();
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) obr.SetAlpha(x, y, 0);
    {
      std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(obr));
      // A size that cannot be drawn is left out, and the bundle keeps the others.
      if (!gc) continue;
      gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
      // The icon is laid out on a 64 x 64 grid: at 16 pixels the scale is 0.25 and the 6-unit pipe
      // is 1.5 pixels wide, at 128 it is 2 and the pipe 12 pixels.
      gc->Scale(n / 64.0, n / 64.0);
      // A sheet with a terrain line above a falling pipe and two manholes.
      gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(TMAVA, 2.0)));
      gc->SetBrush(wxBrush(*wxWHITE));
      gc->DrawRoundedRectangle(3, 5, 58, 54, 6);
      gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(ZELENA, 4.0).Cap(wxCAP_ROUND)));
      wxGraphicsPath t = gc->CreatePath();
      t.MoveToPoint(8, 20);
      t.AddLineToPoint(22, 15);
      t.AddLineToPoint(38, 19);
      t.AddLineToPoint(56, 13);
      gc->StrokePath(t);
      gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(TMAVA, 3.0)));
      gc->StrokeLine(18, 17, 18, 41);
      gc->StrokeLine(46, 17, 46, 45);
      gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(MODRA, 6.0).Cap(wxCAP_ROUND)));
      // Drawn after the manholes to cover their lower ends: the pipe's axis is at about 39.9 under
      // x = 18 and 45.1 under x = 46, and the shafts end at 41 and 45, within its half width of 3.
      gc->StrokeLine(8, 38, 56, 47);
      gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(SEDA, 1.5)));
      gc->StrokeLine(8, 52, 56, 52);
    }
    wxIcon ikona;
    ikona.CopyFromBitmap(wxBitmap(obr));
    ikony.AddIcon(ikona);
  }
  return ikony;
}

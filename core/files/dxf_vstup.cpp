// The DXF drawing in memory: reading it through Cadrel, the nearest-polyline pick, the preview
// drawing.

#include "files/dxf_vstup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "Cadrel/cadrel_cteni.h"
#include "drawing/ram.h"
#include "platform/encoding.h"

// Fills an in-memory model from a DXF file, then answers picks on it and draws it. Precti walks
// the library's features, and the Pridej methods append each one to a linked list; when the walk
// ends, y is mirrored and the extents are settled. The pick and the drawing need that finished
// state, since both work on the mirrored vertices. The two pick pointers are shared by all models:
// a search sets them, KresliVyber reads them, and they own nothing.
C_DXFPolyline* g_VybranaPolyline = nullptr;
C_DXFPolyline* g_PredchoziPolyline = nullptr;

namespace {

constexpr const char* kBezVrstvy = "???";

// Polylines and texts pass their layer through here; arcs keep an optional layer name instead.
std::string_view Vrstva(std::string_view vrstva) { return vrstva.empty() ? kBezVrstvy : vrstva; }

// How often the counts are shown while a file is read.
constexpr int kKrokPrubehu = 1000;

int Cele(double v) { return plt::SaturateToInt(v); }

}  // namespace

// ---- objects

C_DXFPolyline::C_DXFPolyline(int pocet, std::string_view vrstva, int cislo)
    : vrstva(Vrstva(vrstva)), pocet(pocet), cislo(cislo) {
  // `pocet` keeps the number passed in even when `body` stays empty, so the loops over vertices go
  // by body.size().
  if (pocet > 1) body.resize(static_cast<size_t>(pocet));
}

C_DXFText::C_DXFText(std::string_view text, std::string_view vrstva, int cislo)
    : vrstva(Vrstva(vrstva)), text(plt::Utf8Left(text, max_znaku)), cislo(cislo) {
  // Measured on the member, which is already cut, not on the parameter of the same name.
  // Characters are counted, not bytes: "abc" gives 4.
  delka = static_cast<int32_t>(plt::Utf8Length(this->text)) + 1;
}

C_DXFArc::C_DXFArc(double stred_x, double stred_y, double polomer, double uhel_od, double uhel_do,
                   std::optional<std::string> vrstva, int cislo)
    : vrstva(std::move(vrstva)),
      stred_x(stred_x),
      stred_y(stred_y),
      polomer(polomer),
      uhel_od(uhel_od),
      uhel_do(uhel_do),
      cislo(cislo) {
  // A sweep that passes 0 degrees gets a full turn added: from 350 to 10 it is 10 + 360 - 350 =
  // 20. Equal angles take the same branch and give 360, a full circle.
  rozpeti = uhel_od < uhel_do ? uhel_do - uhel_od : uhel_do + 360.0 - uhel_od;
  // The 0.01 takes the radius from model units to metres: radius 100 over 90 degrees gives 1 *
  // 6.283 * 90 / 360, about 1.57.
  delka = polomer * 0.01 * 6.283185307 * rozpeti / 360.0;
}

// ---- the model

C_DXFVstup::C_DXFVstup(std::string_view cesta, std::string_view jmeno) : jmeno(jmeno), cesta(cesta) {
  // Making a model drops the pick even when another model that holds it is still alive.
  g_VybranaPolyline = nullptr;
  g_PredchoziPolyline = nullptr;
}

// The third argument is ignored.
C_DXFVstup::C_DXFVstup(std::string_view cesta, std::string_view jmeno, int) : C_DXFVstup(cesta, jmeno) {}

C_DXFVstup::~C_DXFVstup() { SmazVse(); }

// Compares addresses only and never reads through `p`, so the answer depends on nothing but this
// model's list.
bool C_DXFVstup::Obsahuje(const C_DXFPolyline* p) const {
  if (!p) return false;
  for (const C_DXFPolyline* q = polyline_hlava; q; q = q->next)
    if (q == p) return true;
  return false;
}

// Empties the lists, counts and names. The extents, `meritko` and `vybrany_usek` keep their last
// values.
void C_DXFVstup::SmazVse() {
  // The picks must not outlive the polylines they point to.
  if (Obsahuje(g_VybranaPolyline) || Obsahuje(g_PredchoziPolyline)) {
    // Both picks go even when only one of them belongs here.
    g_VybranaPolyline = nullptr;
    g_PredchoziPolyline = nullptr;
  }
  polyline_hlava = polyline_kurzor = polyline_konec = nullptr;
  texty_hlava = texty_kurzor = texty_konec = nullptr;
  oblouky_hlava = oblouky_kurzor = oblouky_konec = nullptr;
  polyline_.clear();
  texty_.clear();
  oblouky_.clear();
  pocet_polyline = pocet_textu = pocet_oblouku = 0;
  cesta.clear();
  jmeno.clear();
}

C_DXFPolyline* C_DXFVstup::PridejPolyline(int pocet, std::string_view vrstva) {
  // Appending to a deque leaves its earlier elements where they are, so the `next` links and the
  // pointers handed out stay valid; a vector would break them when it grows. If memory runs out
  // here, the count and the list are still as they were.
  C_DXFPolyline& p = polyline_.emplace_back(pocet, vrstva, pocet_polyline);
  ++pocet_polyline;
  (polyline_konec ? polyline_konec->next : polyline_hlava) = &p;
  polyline_konec = &p;
  return &p;
}

C_DXFText* C_DXFVstup::PridejText(std::string_view text, std::string_view vrstva) {
  C_DXFText& t = texty_.emplace_back(text, vrstva, pocet_textu);
  ++pocet_textu;
  (texty_konec ? texty_konec->next : texty_hlava) = &t;
  texty_konec = &t;
  return &t;
}

C_DXFArc* C_DXFVstup::PridejOblouk(double stred_x, double stred_y, double polomer, double uhel_od,
                                  double uhel_do, std::optional<std::string> vrstva) {
  // The running number is the count before this arc, so the first one gets 0.
  C_DXFArc& a = oblouky_.emplace_back(stred_x, stred_y, polomer, uhel_od, uhel_do, std::move(vrstva), pocet_oblouku);
  ++pocet_oblouku;
  (oblouky_konec ? oblouky_konec->next : oblouky_hlava) = &a;
  oblouky_konec = &a;
  return &a;
}

namespace {

using SouborDXF = std::unique_ptr<dxf_file, decltype(&dxf_r_close)>;

// A line of a drawing or of a block as a polyline of its two end points (in library units, z too).
void PridejCaru(C_DXFVstup& m, dxf_file* f, const dxf_feature* e) {
  dxf_xyz a, b;
  m.posledni_vysledek = dxf_r_get_line(e, a, b);
  // The polyline is added only after both checks, so a failed query leaves no half-filled entry in
  // the list.
  if (m.posledni_vysledek != 0 || dxf_r_get_vertex_count(e) != 2) return;
  C_DXFPolyline* p = m.PridejPolyline(2, dxf_r_get_layer_name(f, e));
  p->body[0] = S_DXFBod{static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(a.z)};
  p->body[1] = S_DXFBod{static_cast<double>(b.x), static_cast<double>(b.y), static_cast<double>(b.z)};
}

}  // namespace

// Objects are appended to what the model already holds; nothing is cleared first.
int C_DXFVstup::Precti(const DXFPrubeh& prubeh) {
  // The pointer closes the file on every way out, an exception included.
  SouborDXF soubor(dxf_r_open(cesta.c_str()), &dxf_r_close);
  if (!soubor) return 1;
  dxf_file* f = soubor.get();
  int vysledek = 0;
  // Stays zero when memory runs out before the extents are asked for.
  int32_t rozsah[4] = {0, 0, 0, 0};
  try {
    int dalsi_prubeh = kKrokPrubehu;
    dxf_r_read_start(f);
    while (const dxf_feature* e = dxf_r_read_feature(f)) {
      const char* vrstva = dxf_r_get_layer_name(f, e);
      switch (dxf_r_get_kind(e)) {
        case DXF_TEXT: {
          std::optional<std::string> text = dxf_r_get_text(f, e);
          const int vyska = dxf_r_get_text_height(e), uhel = dxf_r_get_text_angle(e);
          // A text feature without a string leaves no object.
          if (!text) break;
          const int32_t* pocatek = dxf_r_get_text_origin(e);
          C_DXFText* t = PridejText(*text, vrstva);
          t->x = pocatek[0];
          t->y = pocatek[1];
          t->vyska = static_cast<float>(vyska);
          t->uhel = static_cast<float>(uhel);
          break;
        }
        case DXF_POINT: {
          dxf_xyz bod;
          // Points are not stored; only the result code of the query is kept.
          posledni_vysledek = dxf_r_get_point(e, bod);
          break;
        }
        case DXF_LINE:
          PridejCaru(*this, f, e);
          break;
        case DXF_ARC: {
          int32_t stred[2], od[2], po[2], stred_z, polomer_cely;
          double uhel_od, uhel_do, polomer;
          posledni_vysledek = dxf_r_get_arc_ex(e, stred, stred_z, polomer_cely, od, po, uhel_od, uhel_do, polomer);
          if (posledni_vysledek != 0) break;
          std::optional<std::string> jmeno_vrstvy;
          if (*vrstva) jmeno_vrstvy = vrstva;
          C_DXFArc* a = PridejOblouk(stred[0], stred[1], polomer, uhel_od, uhel_do, std::move(jmeno_vrstvy));
          a->zacatek_x = od[0];
          a->zacatek_y = od[1];
          a->konec_x = po[0];
          a->konec_y = po[1];
          break;
        }
        case DXF_POLYLINE: {
          const dxf_xyz* vrcholy = dxf_r_get_vertex_field(e);
          const int n = dxf_r_get_vertex_count(e);
          // a polyline of one vertex is no line: it is left out and the reading goes on
          if (!vrcholy || n < 2) break;
          C_DXFPolyline* p = PridejPolyline(n, vrstva);
          // x and y stay in model units and only z is divided: with `meritko` 100 a z of 250
          // becomes 2.5.
          for (int i = 0; i < n; ++i)
            p->body[static_cast<size_t>(i)] =
                S_DXFBod{static_cast<double>(vrcholy[i].x), static_cast<double>(vrcholy[i].y), vrcholy[i].z / meritko};
          break;
        }
        case DXF_INSERT: {
          unsigned char priznaky;
          int x, y, sloupce, radky;
          const dxf_block* blok = dxf_r_get_block(f, e, priznaky, x, y, sloupce, radky);
          if (!blok) break;
          dxf_r_read_block_start(f);
          // Only the block's lines are taken, where the block defines them: the insert's place,
          // scale and rotation are not applied.
          while (const dxf_feature* g = dxf_r_read_block_feature(f, blok, dxf_r_get_layer_id(e))) {
            if (dxf_r_get_kind(g) == DXF_LINE) PridejCaru(*this, f, g);
          }
          break;
        }
        default:
          break;
      }
      // Tested with >= because one insert can add many lines at once: a jump from 990 to 1300
      // calls back once, and the next call is due at 2300. Arcs do not count towards the step.
      if (prubeh && pocet_polyline + pocet_textu >= dalsi_prubeh) {
        prubeh(pocet_polyline, pocet_textu);
        dalsi_prubeh = pocet_polyline + pocet_textu + kKrokPrubehu;
      }
    }
    dxf_r_get_ext_min_max(f, rozsah);
  } catch (const std::bad_alloc&) {
    // what was read stays
    vysledek = -2;
  }
  soubor.reset();

  // ZrcadliY measures before it negates, so the extents it leaves are those of the unmirrored
  // drawing. The second SpoctiRozsah is what brings them in line with the new y.
  ZrcadliY();
  SpoctiRozsah();
  // One zero among the four values is enough to keep the extents taken from the vertices.
  if (vysledek == 0 && rozsah[0] != 0 && rozsah[1] != 0 && rozsah[2] != 0 && rozsah[3] != 0) {
    // The drawing's own extents, ordered again after the mirror (EXTMAX.y is the smaller y now).
    min_x = std::min<double>(rozsah[0], rozsah[2]);
    max_x = std::max<double>(rozsah[0], rozsah[2]);
    // Negated as doubles, since the lowest int32_t has no positive counterpart. Values of 200 and
    // 900 give min_y -900 and max_y -200.
    min_y = std::min(-static_cast<double>(rozsah[1]), -static_cast<double>(rozsah[3]));
    max_y = std::max(-static_cast<double>(rozsah[1]), -static_cast<double>(rozsah[3]));
  }
  // Reports the final counts, which the steps of a thousand would mostly miss; it also runs after
  // memory ran out.
  if (prubeh) prubeh(pocet_polyline, pocet_textu);
  return vysledek;
}

void C_DXFVstup::SpoctiRozsah() {
  bool prvni = true;
  for (const C_DXFPolyline* p = polyline_hlava; p; p = p->next) {
    for (const S_DXFBod& b : p->body) {
      // The first vertex sets all four bounds. Starting from zero would stretch the extents of a
      // distant drawing to the origin.
      if (prvni) {
        min_x = max_x = b.x;
        min_y = max_y = b.y;
        prvni = false;
        continue;
      }
      if (b.x < min_x) min_x = b.x;
      if (b.x > max_x) max_x = b.x;
      if (b.y < min_y) min_y = b.y;
      if (b.y > max_y) max_y = b.y;
    }
  }
}

// Each call flips the sign again, so a second one would undo the mirror.
void C_DXFVstup::ZrcadliY() {
  SpoctiRozsah();
  for (C_DXFPolyline* p = polyline_hlava; p; p = p->next)
    for (S_DXFBod& b : p->body) b.y = -b.y;
  for (C_DXFText* t = texty_hlava; t; t = t->next) t->y = -t->y;
  // Of an arc only the centre: nothing reads its end points.
  for (C_DXFArc* a = oblouky_hlava; a; a = a->next) a->stred_y = -a->stred_y;
}

// ---- the pick

namespace {

// Strict on both sides: a value equal to an end counts as within the segment.
bool ZaKonci(double v, double a, double b) { return (v > a && v > b) || (v < a && v < b); }
// With v 12 between ends 0 and 10 the result is 10; at equal distance it is `b`.
double BlizsiKonec(double v, double a, double b) { return std::fabs(v - a) < std::fabs(v - b) ? a : b; }

}  // namespace

double VzdalenostOdUsecky(int px, int py, int x1, int y1, int x2, int y2, int& nx, int& ny) {
  // in doubles: the differences of two ints need not fit an int
  const double X = px, Y = py, ax = x1, ay = y1, bx = x2, by = y2;
  // A level or upright segment needs no slope: one coordinate of the foot is the segment's own,
  // the other is the point's, held between the ends. This also keeps a zero divisor out of the
  // slope below.
  if (x1 == x2 || y1 == y2) {
    double fx = X, fy = Y;
    if (x1 == x2) {
      fx = ax;
      fy = ZaKonci(Y, ay, by) ? BlizsiKonec(Y, ay, by) : Y;
    }
    // a segment of one point takes this step too
    if (y1 == y2) {
      fx = ZaKonci(X, ax, bx) ? BlizsiKonec(X, ax, bx) : X;
      fy = ay;
    }
    nx = Cele(fx);
    ny = Cele(fy);
    return std::hypot(X - fx, Y - fy);
  }
  // The slope with its sign turned, for a y that grows downwards: (0, 0)-(10, 10) gives -1.
  const double k = (ay - by) / (bx - ax);
  const double m = std::max({Y, ay, by});
  // `m` cancels out: `t` is the line's y at X less Y. For (0, 10) and the segment (0, 0)-(10, 10)
  // it is 0 - 10 = -10, and `u` is 10 / sqrt(2), about 7.07.
  const double t = k * ax - (m - ay) + (m - Y) - k * X;
  const double u = std::fabs(t) / std::sqrt(k * k + 1.0);
  // u sin(atan|k|) and u cos(atan|k|), in the form that rounds least: the foot of (0, 10) on
  // (0, 0)-(10, 10) is (5, 5), not (4, 5)
  const double a = std::fabs(t) * std::fabs(k) / (k * k + 1.0);
  const double b = std::fabs(t) / (k * k + 1.0);
  // The signs lead from the point towards the line. With k = -1 and t = -10, sx is 1 and sy is -1,
  // so (0, 10) moves by 5 and 5 to (5, 5).
  const double sx = (k > 0.0) == (t > 0.0) ? 1.0 : -1.0;
  const double sy = t > 0.0 ? 1.0 : -1.0;
  double fx = std::trunc(X + sx * a), fy = std::trunc(Y + sy * b);
  bool posunuto = false;
  // A foot past an end is pulled back to the nearer end, and the distance is then measured to that
  // end.
  if (ZaKonci(fx, ax, bx)) {
    fx = BlizsiKonec(fx, ax, bx);
    posunuto = true;
  }
  if (ZaKonci(fy, ay, by)) {
    fy = BlizsiKonec(fy, ay, by);
    posunuto = true;
  }
  nx = Cele(fx);
  ny = Cele(fy);
  // With the foot inside the segment the perpendicular distance is returned, free of the
  // truncation applied to the foot.
  return posunuto ? std::hypot(X - fx, Y - fy) : u;
}

double C_DXFVstup::NajdiNejblizsiPolyline(int x, int y) {
  // Must come before the pick is cleared. Picking the same polyline twice makes both pointers
  // equal, and a search that finds nothing leaves the next one without a predecessor.
  g_PredchoziPolyline = g_VybranaPolyline;
  g_VybranaPolyline = nullptr;
  vybrany_usek = 0;
  double nejlepsi = 9999999.99;
  for (C_DXFPolyline* p = polyline_hlava; p; p = p->next) {
    // Written as i + 1 < size because size() - 1 would wrap round on an empty `body`.
    for (size_t i = 0; i + 1 < p->body.size(); ++i) {
      const S_DXFBod& a = p->body[i];
      const S_DXFBod& b = p->body[i + 1];
      int nx, ny;
      const double d = VzdalenostOdUsecky(x, y, Cele(a.x), Cele(a.y), Cele(b.x), Cele(b.y), nx, ny);
      // strictly nearer: of two equally near polylines the first stays picked
      if (d < nejlepsi) {
        nejlepsi = d;
        g_VybranaPolyline = p;
        vybrany_usek = static_cast<int32_t>(i);
      }
    }
    // Set on every polyline walked, whether or not it was nearest or had a segment.
    p->prosla = 1;
  }
  return nejlepsi;
}

// ---- drawing into the preview

namespace {

void KresliPolyline(plt::RenderTarget& cil, const CRam& ram, const C_DXFPolyline& p) {
  for (size_t i = 0; i + 1 < p.body.size(); ++i) {
    const S_DXFBod& a = p.body[i];
    const S_DXFBod& b = p.body[i + 1];
    cil.Line(ram.PrevedXNaOkno(Cele(a.x)), ram.PrevedYNaOkno(Cele(a.y)), ram.PrevedXNaOkno(Cele(b.x)),
             ram.PrevedYNaOkno(Cele(b.y)));
  }
}

}  // namespace

void C_DXFVstup::Kresli(plt::RenderTarget& cil, const CRam& ram) const {
  for (const C_DXFPolyline* p = polyline_hlava; p; p = p->next) KresliPolyline(cil, ram, *p);
}

void C_DXFVstup::KresliVyber(plt::RenderTarget& cil, const CRam& ram, const plt::PenSpec& pero) const {
  // Without a current pick nothing is drawn and the pen is not touched.
  if (!g_VybranaPolyline) return;
  // The old pick is redrawn first: when both pointers name the same polyline, the red must end up
  // on top.
  if (g_PredchoziPolyline) {
    cil.SetPen(pero);
    KresliPolyline(cil, ram, *g_PredchoziPolyline);
  }
  cil.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, plt::Rgb(255, 0, 0)});
  KresliPolyline(cil, ram, *g_VybranaPolyline);
  cil.SetPen(pero);
}

// Painting of the display list: the sheet through the view transform into a drawing target,
// what is transient over it, and the metafile and clipboard pictures.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/emf_target.h"

namespace {

constexpr std::uint32_t CERVENA = plt::Rgb(255, 0, 0);
constexpr std::uint32_t BILA = plt::Rgb(255, 255, 255);
// Lines are clipped to the visible area widened by this many pixels, so that the clipped ends
// and the caps of wide pens stay out of sight.
constexpr double OKRAJ_OREZU = 64.0;

bool JeOznacen(const S_Trasa* owner) { return owner && owner->oznacen; }

struct S_Oblast {
  bool platna = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // visible area widened by the margin
};

S_Oblast Rozsir(const plt::Rect* a, double okraj) {
  S_Oblast o;
  if (!a) return o;
  o.platna = true;
  o.x0 = a->left - okraj;
  o.y0 = a->top - okraj;
  o.x1 = a->right + okraj;
  o.y1 = a->bottom + okraj;
  return o;
}

bool Uvnitr(const S_Oblast& o, double x, double y) {
  return x >= o.x0 && x <= o.x1 && y >= o.y0 && y <= o.y1;
}

// The area in sheet units, widened by a pixel and a unit against rounding: a line whose box
// misses it lies outside the area, which spares the transform of most lines of a long route
// when the window shows a part of it.
struct S_VyrezListu {
  bool platny = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

S_VyrezListu VyrezListu(const S_Oblast& o) {
  S_VyrezListu v;
  const double m = g_Ram.meritko;
  if (!o.platna || !(m > 0.0) || !std::isfinite(m)) return v;
  v.platny = true;
  v.x0 = g_Ram.x0 + o.x0 * m - m - 1.0;
  v.y0 = g_Ram.y0 + o.y0 * m - m - 1.0;
  v.x1 = g_Ram.x0 + o.x1 * m + m + 1.0;
  v.y1 = g_Ram.y0 + o.y1 * m + m + 1.0;
  return v;
}

bool MimoVyrez(const S_VyrezListu& v, const C_Line& l) {
  return v.platny && (std::max(l.x1, l.x2) < v.x0 || std::min(l.x1, l.x2) > v.x1 ||
                      std::max(l.y1, l.y2) < v.y0 || std::min(l.y1, l.y2) > v.y1);
}

// A box (any corner order) that misses the area entirely.
bool MimoBox(const S_Oblast& o, double ax, double ay, double bx, double by) {
  if (!o.platna) return false;
  const double l = std::fmin(ax, bx), r = std::fmax(ax, bx);
  const double t = std::fmin(ay, by), b = std::fmax(ay, by);
  return r < o.x0 || l > o.x1 || b < o.y0 || t > o.y1;
}

}  // namespace

namespace {

// The window points of a line, clipped to the visible area with its margin; false when nothing
// of it shows. A line whose ends fall on one pixel draws nothing (the end pixel is left out).
bool PrevedLine(const C_Line& l, const S_Oblast& o, int p[4]) {
  if (!o.platna) {
    p[0] = g_Ram.PrevedXNaOkno(l.x1);
    p[1] = g_Ram.PrevedYNaOkno(l.y1);
    p[2] = g_Ram.PrevedXNaOkno(l.x2);
    p[3] = g_Ram.PrevedYNaOkno(l.y2);
  } else {
    double ax = g_Ram.PrevedXNaOknoD(l.x1), ay = g_Ram.PrevedYNaOknoD(l.y1);
    double bx = g_Ram.PrevedXNaOknoD(l.x2), by = g_Ram.PrevedYNaOknoD(l.y2);
    if (!Uvnitr(o, ax, ay) || !Uvnitr(o, bx, by)) {
      if (!plt::ClipSegment(ax, ay, bx, by, o.x0, o.y0, o.x1, o.y1)) return false;
    }
    p[0] = plt::SaturateToInt(ax);
    p[1] = plt::SaturateToInt(ay);
    p[2] = plt::SaturateToInt(bx);
    p[3] = plt::SaturateToInt(by);
  }
  return p[0] != p[2] || p[1] != p[3];
}

}  // namespace

void CKresli::PaintLine(plt::RenderTarget& t, const C_Line& l, const plt::Rect* area) {
  int p[4];
  if (PrevedLine(l, Rozsir(area, OKRAJ_OREZU), p)) t.Line(p[0], p[1], p[2], p[3]);
}

void CKresli::PaintLines(plt::RenderTarget& t, const plt::Rect* area) {
  if (!l_head) return;
  const S_Oblast o = Rozsir(area, OKRAJ_OREZU);
  const S_VyrezListu v = VyrezListu(o);
  bool pero_nastaveno = false;
  plt::PenSpec pero{l_head->line->style, l_head->line->width, l_head->line->colour};
  int p[4];
  // The walk that finds the lines in a state other than 0 (VratCaryVeStavu) goes along: after
  // a rebuild the paint would walk the whole list once more for it.
  const bool najdi_stavy = cary_ve_stavu_generace != generace;
  if (najdi_stavy) cary_ve_stavu.clear();
  // The lists are only ever appended to, so their storage holds the records in list order;
  // walking it spares the pointer chase of the nodes.
  for (const C_Line& l : lines) {
    if (najdi_stavy && l.state != 0) cary_ve_stavu.push_back(&l);
    if (MimoVyrez(v, l) || !PrevedLine(l, o, p)) continue;
    if (JeOznacen(l.owner)) {
      // marked in the route table: dotted red whatever its own pen
      pero = plt::PenSpec{plt::PEN_DOT, 1, CERVENA};
      t.SetPen(pero);
      pero_nastaveno = true;
    } else {
      const plt::PenSpec vlastni{l.style, l.width, l.colour};
      if (!pero_nastaveno || !(vlastni == pero)) {
        pero = vlastni;
        t.SetPen(pero);
        pero_nastaveno = true;
      }
    }
    t.Line(p[0], p[1], p[2], p[3]);
  }
  if (najdi_stavy) cary_ve_stavu_generace = generace;
}

void CKresli::PaintEllipses(plt::RenderTarget& t, const plt::Rect* area) {
  if (!e_head) return;
  const S_Oblast o = Rozsir(area, OKRAJ_OREZU);
  t.SetBrush(plt::BrushSpec{true, 0});
  std::uint32_t barva = e_head->ellipse->colour;
  t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, barva});
  for (const SL_Ellipse* u = e_head; u; u = u->next) {
    const C_Ellipse& e = *u->ellipse;
    const double ax = g_Ram.PrevedXNaOknoD(e.x1), ay = g_Ram.PrevedYNaOknoD(e.y1);
    const double bx = g_Ram.PrevedXNaOknoD(e.x2), by = g_Ram.PrevedYNaOknoD(e.y2);
    if (MimoBox(o, ax, ay, bx, by)) continue;
    if (e.colour != barva) {
      barva = e.colour;
      t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, barva});
    }
    t.Ellipse(g_Ram.PrevedXNaOkno(e.x1), g_Ram.PrevedYNaOkno(e.y1), g_Ram.PrevedXNaOkno(e.x2),
              g_Ram.PrevedYNaOkno(e.y2));
  }
}

S_StavTextu::S_StavTextu(const CVykres* vykres) {
  font.face = vykres ? vykres->font : std::string("Arial CE");
  font.weight = 400;
  font.charset = dll_lang_GetKeyBoardLang() == 1049 ? 204 : 0;
}

void S_StavTextu::Zarovnej(plt::RenderTarget& t, unsigned z) {
  if (zarovnani_nastaveno && z == zarovnani) return;
  zarovnani = z;
  t.SetTextAlign(z);
  zarovnani_nastaveno = true;
}

void S_StavTextu::Nastav(plt::RenderTarget& t, const C_Text& x, int h) {
  Zarovnej(t, x.alignment);
  if (!font_nastaven || h != font.height || x.escapement != font.escapement) {
    font.height = h;
    font.width = static_cast<int>(0.6 * h);
    font.escapement = x.escapement;
    t.SetFont(font);
    font_nastaven = true;
  }
  if (!barva_nastavena || x.colour != barva) {
    barva = x.colour;
    t.SetTextColour(barva);
    barva_nastavena = true;
  }
}

void CKresli::PaintTexts(plt::RenderTarget& t, const plt::Rect* area) {
  if (!t_head) return;
  const S_Oblast o = Rozsir(area, 0.0);
  S_StavTextu stav(vykres.get());
  stav.Zarovnej(t, plt::TA_BASELINE);
  const double m = g_Ram.meritko;
  for (const C_Text& x : texts) {
    if (!x.text || x.text->empty()) continue;
    const int h = plt::SaturateToInt(x.height / m);
    // too small to read or too large to be a text
    if (h <= 3 || h >= 600) continue;
    const double px = g_Ram.PrevedXNaOknoD(x.x), py = g_Ram.PrevedYNaOknoD(x.y);
    if (o.platna) {
      // whatever its alignment and angle, the text lies within its length of the point
      const double r = static_cast<double>(h) * (x.text->size() + 1);
      if (px + r < o.x0 || px - r > o.x1 || py + r < o.y0 || py - r > o.y1) continue;
    }
    stav.Nastav(t, x, h);
    t.Text(g_Ram.PrevedXNaOkno(x.x), g_Ram.PrevedYNaOkno(x.y), *x.text);
  }
}

void CKresli::PaintShapes(plt::RenderTarget& t, const plt::Rect* area) {
  if (!s_head) return;
  const S_Oblast o = Rozsir(area, OKRAJ_OREZU);
  std::uint32_t vypln = s_head->shape->fill_colour;
  t.SetBrush(plt::BrushSpec{false, vypln});
  bool pero_nastaveno = false;
  std::uint32_t pero = 0;
  std::vector<plt::Point> body;
  for (const SL_Shape* u = s_head; u; u = u->next) {
    const C_Shape& s = *u->shape;
    if (s.vertices.empty()) continue;
    body.clear();
    double l = 1e300, r = -1e300, tp = 1e300, b = -1e300;
    for (const plt::Point& v : s.vertices) {
      const double vx = g_Ram.PrevedXNaOknoD(v.x), vy = g_Ram.PrevedYNaOknoD(v.y);
      l = std::fmin(l, vx);
      r = std::fmax(r, vx);
      tp = std::fmin(tp, vy);
      b = std::fmax(b, vy);
      body.push_back(plt::Point{g_Ram.PrevedXNaOkno(v.x), g_Ram.PrevedYNaOkno(v.y)});
    }
    if (MimoBox(o, l, tp, r, b)) continue;
    if (s.fill_colour != vypln) {
      vypln = s.fill_colour;
      t.SetBrush(plt::BrushSpec{false, vypln});
    }
    if (!pero_nastaveno || s.pen_colour != pero) {
      pero = s.pen_colour;
      t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, pero});
      pero_nastaveno = true;
    }
    t.Polygon(body.data(), body.size());
  }
}

bool CKresli::JeListZastaraly() const {
  if (!trasa_listu) return false;
  // a route gone or replaced first: its count can no longer be read
  const C_Trasa* tr = C_Trasa::GetPointer();
  return tr != trasa_listu || tr->zmeny_seznamu != zmeny_listu;
}

void CKresli::OverPlatnostListu() {
  if (!JeListZastaraly()) return;
  assert(!"display list painted after route records were removed without a rebuild");
  UvolniVektory();
}

void CKresli::KresliList(plt::RenderTarget& t, bool erase) {
  OverPlatnostListu();
  plt::Rect oblast;
  const bool ma_oblast = t.VisibleArea(oblast);
  const plt::Rect* area = ma_oblast ? &oblast : nullptr;
  if (erase && ma_oblast) t.FillRect(oblast, BILA);
  PaintLines(t, area);
  PaintEllipses(t, area);
  PaintTexts(t, area);
  PaintShapes(t, area);
}

namespace {
// A highlight drawn over the sheet: first the line's own place is whitened, as the old opaque
// background did under the gaps of a styled pen, then the styled line. Clipped as the sheet's
// lines are.
void KresliZvyrazneni(plt::RenderTarget& t, const C_Line& l, const plt::PenSpec& pen,
                      const plt::Rect* area) {
  int p[4];
  if (!PrevedLine(l, Rozsir(area, OKRAJ_OREZU), p)) return;
  t.SetPen(plt::PenSpec{plt::PEN_SOLID, pen.width, BILA});
  t.Line(p[0], p[1], p[2], p[3]);
  t.SetPen(pen);
  t.Line(p[0], p[1], p[2], p[3]);
}
}  // namespace

void CKresli::KresliPrechodne(plt::RenderTarget& t) {
  // the title block's window rectangle follows the view on every paint
  PrepoctiOleRam();
  plt::Rect oblast;
  const plt::Rect* area = t.VisibleArea(oblast) ? &oblast : nullptr;
  const C_Line* v_dialogu = l_dialog ? l_dialog->line : nullptr;
  // the element being edited and the element under the pointer
  for (const C_Line* u : VratCaryVeStavu()) {
    const C_Line& l = *u;
    if (l.state == 0 && &l != v_dialogu) continue;
    if (l.state == 3 || (&l == v_dialogu && l.state != 0))
      KresliZvyrazneni(t, l, plt::PenSpec{plt::PEN_DASHDOT, l.width, CERVENA}, area);
    else if (l.state == 2)
      KresliZvyrazneni(t, l, plt::PenSpec{plt::PEN_DOT, l.width, 0}, area);
  }
  if (v_dialogu && v_dialogu->state == 0)
    KresliZvyrazneni(t, *v_dialogu,
                     plt::PenSpec{plt::PEN_DASHDOT, v_dialogu->width, CERVENA}, area);
  // the playback overlay
  bool pero_nastaveno = false;
  plt::PenSpec pero;
  for (const SL_Line* u = lm_head; u; u = u->next) {
    const C_Line& l = *u->line;
    const plt::PenSpec p{l.style, l.width, l.colour};
    if (!pero_nastaveno || !(p == pero)) {
      pero = p;
      t.SetPen(pero);
      pero_nastaveno = true;
    }
    PaintLine(t, l, area);
  }
  // what the pointer drags
  KresliTahy(t);
  // the zoom rubber band of this view
  if (view && g_ZoomObdelnik.okno == view) g_ZoomObdelnik.Kresli(t);
}

void CKresli::Paint(plt::RenderTarget& t) {
  KresliList(t, true);
  KresliPrechodne(t);
}

void CKresli::kresli_na_DC(plt::RenderTarget& t, bool erase) {
  KresliList(t, erase);
  // the element in its dialog, drawn as edited into this target
  if (l_dialog) {
    const C_Line& l = *l_dialog->line;
    plt::Rect oblast;
    KresliZvyrazneni(t, l, plt::PenSpec{plt::PEN_DASHDOT, l.width, CERVENA},
                     t.VisibleArea(oblast) ? &oblast : nullptr);
  }
}

std::uint64_t CKresli::VratKlicListu() const {
  // generation, transform and client size folded together
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint64_t v) {
    h ^= v;
    h *= 1099511628211ULL;
  };
  mix(generace);
  mix(static_cast<std::uint32_t>(g_Ram.x0));
  mix(static_cast<std::uint32_t>(g_Ram.y0));
  mix(std::bit_cast<std::uint64_t>(g_Ram.meritko));
  mix(static_cast<std::uint32_t>(g_Ram.client.Width()));
  mix(static_cast<std::uint32_t>(g_Ram.client.Height()));
  return h;
}

void CKresli::PrekresliPrvek(S_Trasa* owner) {
  (void)owner;
  // The marks of the route table are part of the cached sheet.
  ++generace;
  if (view) view->RequestRepaint(false);
}

void CKresli::Kresli(bool erase) {
  if (!view) return;
  if (metafile) {
    KresliDoMetafilu();
    metafile = false;
  }
  ++generace;
  view->RequestRepaint(erase);
}

void CKresli::KresliDoMetafilu() {
  metafile_vysledek = -1;
  int xmin, ymin, xmax, ymax;
  // An empty sheet has no frame: nothing is written.
  if (!MaxMin(xmin, ymin, xmax, ymax)) return;
  const double m_puv = g_Ram.meritko;
  const int x0_puv = g_Ram.x0, y0_puv = g_Ram.y0;
  const int x1_puv = g_Ram.x1, y1_puv = g_Ram.y1;
  const long long W = static_cast<long long>(xmax) - xmin;
  const long long H = static_cast<long long>(ymax) - ymin;
  if (metafile_jmeno.empty()) {
    // No metafile clipboard here: a bitmap of the whole sheet, at most 4096 pixels a side.
    const double s = std::fmax(1.0, std::fmax(W / 4096.0, H / 4096.0));
    const int w = static_cast<int>(W / s) + 1, h = static_cast<int>(H / s) + 1;
    g_Ram.meritko = s;
    g_Ram.x0 = xmin;
    g_Ram.y0 = ymin;
    // beside the bitmap the SVG of the sheet, for the programs that paste vector pictures
    std::string svg;
    VytvorSVG(svg);
    const bool ok = view->PutPicturesOnClipboard(
        w, h, [this](plt::RenderTarget& t) { kresli_na_DC(t, true); }, svg);
    metafile_vysledek = ok ? 0 : -1;
  } else {
    int hs = 0, vs = 0, hr = 0, vr = 0;
    view->ScreenMetrics(hs, vs, hr, vr);
    if (hr <= 0 || vr <= 0 || hs <= 0 || vs <= 0) {
      // a reference screen of 96 pixels to the inch
      hs = 508;
      hr = 1920;
      vs = 286;
      vr = 1080;
    }
    auto sat = [](long long v) {
      return static_cast<int>(v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v));
    };
    const plt::Rect frame{0, 0, sat((hs * 100LL / hr + 1) * W), sat((vs * 100LL / vr + 1) * H)};
    g_Ram.meritko = 1.0;
    g_Ram.x0 = xmin;
    g_Ram.y0 = ymin;
    plt::EmfTarget emf;
    if (emf.Begin(metafile_jmeno, frame, "Pelto")) {
      emf.Comment("Pelto");
      kresli_na_DC(emf, false);
      metafile_vysledek = emf.End() ? 0 : -1;
    }
  }
  g_Ram.meritko = m_puv;
  g_Ram.x0 = x0_puv;
  g_Ram.y0 = y0_puv;
  g_Ram.x1 = x1_puv;
  g_Ram.y1 = y1_puv;
}

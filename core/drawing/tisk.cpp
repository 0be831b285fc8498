// Printing of the sheet, the title block's frame between sheet and window, and the engine's
// print members.

#include "drawing/tisk.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/prompt.h"

// Prints the sheet from the engine's display lists and keeps the title block's frame in step
// between sheet and window. A print measures the lines, lets the printer report its paper, turns
// both into a layout and then draws the requested pages from that layout. The job object is
// created on the first print and holds the layout between the printer's two callbacks, so the
// paper must be reported before a page is drawn. The frame functions at the end convert both ways
// and share one computation of the frame's right edge.
void CKresli::S_TiskovaUlohaSmaz::operator()(C_TiskovaUloha* u) const { delete u; }

bool C_TiskovaUloha::Rozvrhni(int xmin, int ymin, int xmax, int ymax, const S_Papir& papir,
                              S_Rozvrh& r) {
  // Height is not tested because the scale comes from the width alone; on failure `r` is left
  // untouched.
  if (papir.sirka_mm <= 0 || papir.sirka_px <= 0) return false;
  // Pixels per tenth of a millimetre, used for both axes: 210 mm across 4200 px gives 2.0.
  r.meritko = papir.sirka_px / (papir.sirka_mm * 10.0);
  r.vyssi = static_cast<double>(ymax) - ymin > papir.vyska_mm * 10.0;
  // a margin for the binding, unless the sheet begins far left of its origin
  r.x0 = xmin >= -100 ? xmin - 1100 : xmin;
  r.y0 = ymin;
  const double w = std::fabs(static_cast<double>(xmax) - r.x0);
  const double stranka = papir.sirka_mm * 10.0;
  // Half a page is added before rounding up: on a 2100-unit page, w = 2000 gives 1 page, 2500
  // gives 2 (1.19 + 0.5) and 3500 gives 3 (1.67 + 0.5).
  r.stran = w < stranka ? 1 : static_cast<int>(std::ceil(w / stranka + 0.5));
  return true;
}

namespace {

// A sheet point on the page.
struct S_Prevod {
  const C_TiskovaUloha::S_Rozvrh& r;
  double posun;
  int X(int x) const { return plt::SaturateToInt((static_cast<double>(x) - r.x0) * r.meritko - posun); }
  int Y(int y) const { return plt::SaturateToInt((static_cast<double>(y) - r.y0) * r.meritko); }
};

}  // namespace

void C_TiskovaUloha::KresliStranku(plt::RenderTarget& t, const CKresli& k, I_Rozpiska* rozpiska,
                                   const S_Rozvrh& r, const S_Papir& papir, int strana) {
  // The whole sheet is drawn for each page and just this shift differs. It is in printer pixels,
  // so it comes off after scaling: with pages 4200 px wide, pixel 4300 of the row lands at 100 on
  // page 1.
  const S_Prevod p{r, r.stran > 1 ? static_cast<double>(strana) * papir.sirka_px : 0.0};
  const double m = r.meritko;

  // lines at their print widths; a kind whose width is below 1 is not printed
  bool pero_nastaveno = false;
  plt::PenSpec pero;
  // Shared by the loops below, so a pen carries over from one list to the next and is set again
  // only on a change. The flag forces the first call through even if the wanted pen equals a
  // default PenSpec.
  auto nastav = [&](const plt::PenSpec& nove) {
    if (!pero_nastaveno || !(nove == pero)) {
      pero = nove;
      t.SetPen(pero);
      pero_nastaveno = true;
    }
  };
  for (const SL_Line* u = k.VratPrvniLine(); u; u = u->next) {
    const C_Line& l = *u->line;
    const int sirka = l.VratTloustkuTisku(m);
    if (sirka < 0) continue;
    // The print width multiplies the line's own width; the product is taken in 64 bits and capped
    // at INT_MAX, since two ints can overflow.
    const long long s = static_cast<long long>(sirka) * l.width;
    if (s < 0) continue;
    nastav(plt::PenSpec{l.style, static_cast<int>(std::min<long long>(s, INT_MAX)), l.colour});
    t.Line(p.X(l.x1), p.Y(l.y1), p.X(l.x2), p.Y(l.y2));
  }
  // the playback overlay with its own pens
  for (const SL_Line* u = k.VratPrvniLineMouse(); u; u = u->next) {
    const C_Line& l = *u->line;
    // The width goes out unscaled, as printer pixels, unlike the sheet's lines above.
    nastav(plt::PenSpec{l.style, l.width, l.colour});
    t.Line(p.X(l.x1), p.Y(l.y1), p.X(l.x2), p.Y(l.y2));
  }
  // ellipses hollow, skipped like lines when their kind does not print
  if (k.VratPrvniEllipse()) t.SetBrush(plt::BrushSpec{true, 0});
  for (const SL_Ellipse* u = k.VratPrvniEllipse(); u; u = u->next) {
    const C_Ellipse& e = *u->ellipse;
    const int sirka = e.VratTloustkuTisku(m);
    if (sirka < 0) continue;
    nastav(plt::PenSpec{plt::PEN_SOLID, sirka, e.colour});
    t.Ellipse(p.X(e.x1), p.Y(e.y1), p.X(e.x2), p.Y(e.y2));
  }
  // texts at every size
  const CVykres* vykres = k.VratVykres();
  S_StavTextu stav(vykres);
  for (const SL_Text* u = k.VratPrvniText(); u; u = u->next) {
    const C_Text& x = *u->text;
    if (!x.text || x.text->empty()) continue;
    // The font height is scaled like the coordinates, so texts keep their proportion to the lines.
    stav.Nastav(t, x, plt::SaturateToInt(x.height * m));
    t.Text(p.X(x.x), p.Y(x.y), *x.text);
  }
  // polygons filled, without an outline
  bool vypln_nastavena = false;
  std::uint32_t vypln = 0;
  std::vector<plt::Point> body;
  for (const SL_Shape* u = k.VratPrvniShape(); u; u = u->next) {
    const C_Shape& s = *u->shape;
    if (s.vertices.empty()) continue;
    // Colour 0 is a valid fill and also the starting value of `vypln`, so the flag makes sure the
    // first polygon sets its brush.
    if (!vypln_nastavena || s.fill_colour != vypln) {
      vypln = s.fill_colour;
      t.SetBrush(plt::BrushSpec{false, vypln});
      vypln_nastavena = true;
    }
    nastav(plt::PenSpec{plt::PEN_NULL, 0, 0});
    // One buffer serves all polygons; clear() keeps its capacity.
    body.clear();
    for (const plt::Point& b : s.vertices) body.push_back(plt::Point{p.X(b.x), p.Y(b.y)});
    t.Polygon(body.data(), body.size());
  }
  // the title block in its rectangle, with its border when asked for
  if (rozpiska && vykres && vykres->rozpiska_zobrazena) {
    // The frame is kept in sheet units, so it passes through the same conversion and page shift as
    // the drawing.
    const auto& v = vykres->rozpiska_ram_vykres;
    const plt::Rect ram{p.X(v[0]), p.Y(v[1]), p.X(v[2]), p.Y(v[3])};
    rozpiska->Kresli(t, ram);
    if (vykres->rozpiska_kreslit) {
      const int sirka = plt::SaturateToInt(vykres->tloustky[TL_DEFAULT] * m);
      nastav(plt::PenSpec{plt::PEN_SOLID, sirka, 0});
      // Hollow, or the border polygon would paint over the title block just drawn.
      t.SetBrush(plt::BrushSpec{true, 0});
      const plt::Point rohy[4] = {{ram.left, ram.top}, {ram.right, ram.top},
                                  {ram.right, ram.bottom}, {ram.left, ram.bottom}};
      t.Polygon(rohy, 4);
    }
  }
}

int C_TiskovaUloha::Tiskni(I_Tiskarna& tiskarna, const CKresli& k, I_Rozpiska* rozpiska,
                           const std::string& dokument) {
  // the extents of the lines alone
  int xmin = INT_MAX, ymin = INT_MAX, xmax = INT_MIN, ymax = INT_MIN;
  for (const SL_Line* u = k.VratPrvniLine(); u; u = u->next) {
    const C_Line& l = *u->line;
    xmin = std::min({xmin, l.x1, l.x2});
    ymin = std::min({ymin, l.y1, l.y2});
    xmax = std::max({xmax, l.x1, l.x2});
    ymax = std::max({ymax, l.y1, l.y2});
  }
  // Returning here keeps the INT_MAX/INT_MIN starting extents out of the layout and leaves the
  // printer uncalled.
  if (!k.VratPrvniLine()) {
    plt::MessageBox(dll_lang_Format(45301, "Výkres je prázdný, není co tisknout."),
                    dll_lang_GetString1ByID(554), plt::MB_OK | plt::MB_ICONINFORMATION);
    return TISK_PRAZDNY;
  }
  S_Papir papir;
  // `priprav` can only answer 0 to stop, so these flags carry the reason out to the end of the
  // print.
  bool zastaveno = false, bez_papiru = false;
  auto priprav = [&](const S_Papir& p) {
    papir = p;
    // `rozvrh` is the member that `stranka` reads later; on failure it still holds the layout of
    // the previous print.
    if (!Rozvrhni(xmin, ymin, xmax, ymax, p, rozvrh)) {
      bez_papiru = true;
      return 0;
    }
    meritko = rozvrh.meritko;
    vyska_papiru = p.vyska_mm;
    sirka_papiru = p.sirka_mm;
    // Pages are laid side by side only, so a sheet taller than the paper has no page for its lower
    // part; the user decides whether to go on.
    if (rozvrh.vyssi && plt::MessageBox(dll_lang_GetString1ByID(555), dll_lang_GetString1ByID(554),
                                        plt::MB_YESNO) != plt::IDYES) {
      zastaveno = true;
      return 0;
    }
    return rozvrh.stran;
  };
  auto stranka = [&](plt::RenderTarget& t, int strana) {
    KresliStranku(t, k, rozpiska, rozvrh, papir, strana);
  };
  const int r = tiskarna.Tiskni(dokument, priprav, stranka);
  // The reasons noted in `priprav` go before the printer's own result, which need not tell a
  // refused question from unusable paper.
  if (zastaveno) return TISK_ZRUSENO;
  if (bez_papiru) return TISK_CHYBA;
  return r;
}

int CKresli::Tisk(I_Tiskarna& tiskarna, I_Rozpiska* rozpiska, const std::string& jmeno) {
  if (!tiskova_uloha) tiskova_uloha.reset(new C_TiskovaUloha);
  return tiskova_uloha->Tiskni(tiskarna, *this, rozpiska, jmeno);
}

void CKresli::NastavKresliNastavTisk() {
  // The callback receives the drawing by reference, so without a drawing or a callback nothing
  // happens.
  if (dialog_tisk_car && vykres) dialog_tisk_car(*vykres);
}

namespace {

// The right edge of the frame on the sheet.
bool PravyOkrajRamecku(const CVykres& v, int& r) {
  const C_Trasa* trasa = C_Trasa::GetPointer();
  // Without a route there is no end to measure from, and a zero length scale would divide by zero;
  // `r` is then not set.
  if (!trasa || !trasa->hlava || !trasa->konec || v.meritko_delka_f == 0.0f) return false;
  // Metres of the route's end become millimetres, then sheet units. An end at 500 m with a length
  // scale of 1000, a sheet scale of 10 and a right offset of 200 gives 5000 + 200 = 5200.
  r = plt::SaturateToInt(trasa->konec->data->staniceni * 1000.0 / v.meritko_delka_f *
                             v.meritko_vykresu +
                         v.ramecek_right);
  return true;
}

}  // namespace

void CKresli::PrepoctiOleRam() {
  if (!vykres) return;
  CVykres& v = *vykres;
  int r;
  if (!PravyOkrajRamecku(v, r)) return;
  auto& ram = v.rozpiska_ram_vykres;
  // The block hangs from the right and bottom edges, so it follows the route's end. With r = 5200,
  // width 1800 and gap 50, left is 3350 and right 5150.
  ram[0] = r - v.rozpiska_sirka - v.rozpiska_zprava;
  ram[2] = ram[0] + v.rozpiska_sirka;
  ram[1] = v.ramecek_bottom - v.rozpiska_vyska - v.rozpiska_odspodu;
  ram[3] = ram[1] + v.rozpiska_vyska;
  // Valid for the current window conversion of g_Ram; once that changes, this has to be computed
  // again.
  v.rozpiska_ram = {g_Ram.PrevedXNaOkno(ram[0]), g_Ram.PrevedYNaOkno(ram[1]),
                    g_Ram.PrevedXNaOkno(ram[2]), g_Ram.PrevedYNaOkno(ram[3])};
}

void CKresli::PrepoctiOleRamZpet() {
  if (!vykres) return;
  CVykres& v = *vykres;
  int r;
  // Leaves the stored frame and offsets as they were when the right edge is unknown.
  if (!PravyOkrajRamecku(v, r)) return;
  const auto& okno = v.rozpiska_ram;
  auto& ram = v.rozpiska_ram_vykres;
  ram = {g_Ram.PrevedXNaSkut(okno[0]), g_Ram.PrevedYNaSkut(okno[1]), g_Ram.PrevedXNaSkut(okno[2]),
         g_Ram.PrevedYNaSkut(okno[3])};
  // The inverse of PrepoctiOleRam: a right side at 5150 with r = 5200 gives back the gap of 50.
  // Storing gaps and sizes lets the next forward pass rebuild this frame.
  v.rozpiska_zprava = r - ram[2];
  v.rozpiska_odspodu = v.ramecek_bottom - ram[3];
  v.rozpiska_sirka = ram[2] - ram[0];
  v.rozpiska_vyska = ram[3] - ram[1];
}

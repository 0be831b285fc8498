// The tool-mode cursors, drawn as small vector pictures: black strokes with a white border, so
// that each shows on the white sheet and on dark lines alike, with a sign of its mode.

#include "resources/kurzory_wx.h"

#include <map>
#include <memory>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/module.h>

#include "platform/view_services.h"

namespace plt {

namespace {

// Side of the square picture in pixels. The shapes below use fixed coordinates chosen for 32, so
// changing this alone does not scale them.
constexpr int VELIKOST = 32;

// Draws straight into the image it is given, which must outlive it: wx copies the picture back
// when the context is flushed or destroyed.
class Kreslic {
 public:
  explicit Kreslic(wxImage& obr) : gc_(wxGraphicsContext::Create(obr)) {
    if (gc_) gc_->SetAntialiasMode(wxANTIALIAS_DEFAULT);
  }
  // Ask this first; the drawing methods use the context without a check.
  bool Ok() const { return gc_ != nullptr; }

  // A stroked path: a white border under a black line.
  void Tah(const wxGraphicsPath& p, double sirka = 1.6) {
    // The white goes down first and 2.4 wider, leaving 1.2 on each side: a 1.6 line lies on a 4.0
    // one.
    gc_->SetPen(gc_->CreatePen(wxGraphicsPenInfo(*wxWHITE, sirka + 2.4).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
    gc_->StrokePath(p);
    gc_->SetPen(gc_->CreatePen(wxGraphicsPenInfo(*wxBLACK, sirka).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
    gc_->StrokePath(p);
  }
  // A filled shape: black fill (or white) with the other colour round it.
  void Plocha(const wxGraphicsPath& p, bool cerna = true) {
    // The outline is centred on the edge and drawn after the fill, so half its width eats into the
    // shape.
    gc_->SetPen(gc_->CreatePen(wxGraphicsPenInfo(cerna ? *wxWHITE : *wxBLACK, cerna ? 2.0 : 1.2).Join(wxJOIN_ROUND)));
    gc_->SetBrush(wxBrush(cerna ? *wxBLACK : *wxWHITE));
    gc_->DrawPath(p);
  }
  wxGraphicsPath Cesta() { return gc_->CreatePath(); }

  void Usecka(double x1, double y1, double x2, double y2, double sirka = 1.6) {
    wxGraphicsPath p = Cesta();
    p.MoveToPoint(x1, y1);
    p.AddLineToPoint(x2, y2);
    Tah(p, sirka);
  }
  // An arrowhead at (x, y) pointing along (dx, dy), a unit direction.
  void Hrot(double x, double y, double dx, double dy) {
    wxGraphicsPath p = Cesta();
    const double d = 4.5, s = 3.2;
    p.MoveToPoint(x, y);
    // The base lies 4.5 behind the tip and reaches 3.2 to each side. Tip (12, 2) pointing up (0,
    // -1) gives corners (15.2, 6.5) and (8.8, 6.5). A direction that is not a unit one would
    // resize the head.
    p.AddLineToPoint(x - dx * d - dy * s, y - dy * d + dx * s);
    p.AddLineToPoint(x - dx * d + dy * s, y - dy * d - dx * s);
    p.CloseSubpath();
    Plocha(p);
  }
  void DvojitaSvisla(double x, double y1, double y2) {
    // The shaft stops 3 short of each tip, inside the 4.5 long head, and the heads drawn later
    // cover its ends. From 2 to 26 it runs from 5 to 23.
    Usecka(x, y1 + 3, x, y2 - 3);
    Hrot(x, y1, 0, -1);
    Hrot(x, y2, 0, 1);
  }
  void Ctyrsmerna(double cx, double cy, double r) {
    Usecka(cx - r + 3, cy, cx + r - 3, cy);
    Usecka(cx, cy - r + 3, cx, cy + r - 3);
    Hrot(cx - r, cy, -1, 0);
    Hrot(cx + r, cy, 1, 0);
    Hrot(cx, cy - r, 0, -1);
    Hrot(cx, cy + r, 0, 1);
  }
  void Kriz(double cx, double cy) {
    // The arms leave 3 pixels free around the centre, so the target stays visible. Their outer
    // ends are fixed at 1 and 23, which is even only about 12.
    Usecka(cx, 1, cx, cy - 3, 1.2);
    Usecka(cx, cy + 3, cx, 23, 1.2);
    Usecka(1, cy, cx - 3, cy, 1.2);
    Usecka(cx + 3, cy, 23, cy, 1.2);
  }
  void Sipka() {
    wxGraphicsPath p = Cesta();
    p.MoveToPoint(1, 1);
    p.AddLineToPoint(1, 19);
    p.AddLineToPoint(5.5, 15);
    p.AddLineToPoint(8.5, 22);
    p.AddLineToPoint(11.5, 20.8);
    p.AddLineToPoint(8.6, 14);
    p.AddLineToPoint(14.5, 14);
    p.CloseSubpath();
    Plocha(p, false);
  }
  // The sign of an elevation mark: a triangle standing on its point over a short line.
  void ZnackaKoty(double x, double y) {
    wxGraphicsPath p = Cesta();
    p.MoveToPoint(x, y + 6);
    p.AddLineToPoint(x - 4.5, y);
    p.AddLineToPoint(x + 4.5, y);
    p.CloseSubpath();
    Plocha(p);
    Usecka(x - 7, y + 6.5, x + 7, y + 6.5, 1.2);
  }
  // The sign of a label: a text line under a leader.
  void ZnackaPopisu(double x, double y, bool bod) {
    Usecka(x - 6, y, x + 6, y, 1.4);
    Usecka(x - 6, y + 3.5, x + 3, y + 3.5, 1.4);
    if (bod) {
      wxGraphicsPath p = Cesta();
      p.AddCircle(x - 6, y + 8, 2.2);
      Plocha(p);
    }
  }
  void Info(double x, double y) {
    wxGraphicsPath k = Cesta();
    k.AddCircle(x, y, 5.5);
    Plocha(k, false);
    Usecka(x, y - 0.5, x, y + 3, 1.6);
    wxGraphicsPath t = Cesta();
    t.AddCircle(x, y - 3, 0.9);
    // Filled directly, not through Plocha: its 2.0 white outline reaches 1 inwards and would cover
    // this dot of radius 0.9.
    gc_->SetBrush(*wxBLACK_BRUSH);
    gc_->SetPen(*wxTRANSPARENT_PEN);
    gc_->FillPath(t);
  }
  void Lupa(double cx, double cy) {
    Usecka(cx + 6, cy + 6, cx + 14, cy + 14, 3.4);
    wxGraphicsPath p = Cesta();
    p.AddCircle(cx, cy, 8);
    // Partly transparent, so the drawing shows through the glass.
    gc_->SetBrush(wxBrush(wxColour(255, 255, 255, 160)));
    gc_->SetPen(gc_->CreatePen(wxGraphicsPenInfo(*wxWHITE, 4.0)));
    gc_->DrawPath(p);
    gc_->SetPen(gc_->CreatePen(wxGraphicsPenInfo(*wxBLACK, 1.6)));
    // Only stroked, since a second fill would make the glass more opaque.
    gc_->StrokePath(p);
  }

 private:
  std::unique_ptr<wxGraphicsContext> gc_;
};

}  // namespace

wxImage ObrazekKurzoru(int id) {
  wxImage obr(VELIKOST, VELIKOST);
  // InitAlpha makes every pixel opaque, hence the loop that clears them. Both come before the
  // context, which takes its alpha support from the image.
  obr.InitAlpha();
  for (int y = 0; y < VELIKOST; ++y)
    for (int x = 0; x < VELIKOST; ++x) obr.SetAlpha(x, y, 0);
  wxPoint hot(16, 16);
  {
    // The inner block ends the context's life, and so brings the picture into the image, before
    // the image is returned.
    Kreslic k(obr);
    if (!k.Ok()) return wxImage();
    switch (id) {
      case CURSOR_INFO:
        k.Sipka();
        k.Info(20, 22);
        hot = wxPoint(1, 1);
        break;
      case CURSOR_SR_EDIT:
        k.Usecka(12, 4, 12, 24);
        k.Usecka(8, 4, 16, 4);
        k.Usecka(8, 24, 16, 24);
        k.Usecka(17, 27, 30, 27, 1.4);
        hot = wxPoint(12, 14);
        break;
      case CURSOR_NIVELETA: {
        k.DvojitaSvisla(12, 2, 26);
        k.Usecka(17, 22, 30, 15, 1.4);
        hot = wxPoint(12, 14);
        break;
      }
      case CURSOR_SOUBEH:
        k.DvojitaSvisla(12, 2, 26);
        k.Usecka(17, 17, 30, 17, 1.4);
        k.Usecka(17, 22, 30, 22, 1.4);
        hot = wxPoint(12, 14);
        break;
      case CURSOR_ZOOM:
        k.Lupa(11, 11);
        hot = wxPoint(11, 11);
        break;
      case CURSOR_MOVE_KOTA:
        k.Ctyrsmerna(12, 12, 11);
        k.ZnackaKoty(25, 21);
        hot = wxPoint(12, 12);
        break;
      case CURSOR_MOVE_POPIS:
        k.Ctyrsmerna(12, 12, 11);
        k.ZnackaPopisu(25, 20, true);
        hot = wxPoint(12, 12);
        break;
      case CURSOR_MOVE_POPIS_TEXT:
        k.Ctyrsmerna(12, 12, 11);
        k.ZnackaPopisu(25, 22, false);
        hot = wxPoint(12, 12);
        break;
      case CURSOR_INSERT_KOTA:
        k.Kriz(12, 12);
        k.ZnackaKoty(25, 21);
        hot = wxPoint(12, 12);
        break;
      case CURSOR_INSERT_POPIS:
        k.Kriz(12, 12);
        k.ZnackaPopisu(25, 20, true);
        hot = wxPoint(12, 12);
        break;
      case CURSOR_PAN:
        k.Ctyrsmerna(15, 15, 13);
        hot = wxPoint(15, 15);
        break;
      // The invalid image tells KurzorKresleni to take a stock cursor.
      default:
        return wxImage();
    }
  }
  // wxCursor reads the hot spot from these options when it is built from the image.
  obr.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hot.x);
  obr.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hot.y);
  return obr;
}

namespace {

// Made on first use, after the toolkit has started, and let go while it still runs.
std::map<int, wxCursor>& Kurzory() {
  // The map itself is never deleted, so no cursor is destroyed by static destruction after the
  // toolkit has gone; KurzoryModul empties it earlier.
  static auto* kurzory = new std::map<int, wxCursor>;
  return *kurzory;
}

class KurzoryModul : public wxModule {
 public:
  bool OnInit() override { return true; }
  // References handed out by KurzorKresleni end here.
  void OnExit() override { Kurzory().clear(); }

 private:
  wxDECLARE_DYNAMIC_CLASS(KurzoryModul);
};

}  // namespace

// Stock cursors are cached too. A returned reference stays valid while other ids are added,
// because map nodes do not move.
const wxCursor& KurzorKresleni(int id) {
  std::map<int, wxCursor>& kurzory = Kurzory();
  auto it = kurzory.find(id);
  if (it != kurzory.end()) return it->second;
  wxCursor c;
  const wxImage obr = ObrazekKurzoru(id);
  if (obr.IsOk()) {
    c = wxCursor(obr);
  } else {
    switch (id) {
      case CURSOR_EDIT: c = wxCursor(wxCURSOR_HAND); break;
      case CURSOR_MOVE: c = wxCursor(wxCURSOR_SIZING); break;
      case CURSOR_WAIT: c = wxCursor(wxCURSOR_WAIT); break;
      // Also reached by a drawn id when no graphics context could be made; the arrow then stays
      // cached for it.
      default: c = wxCursor(wxCURSOR_ARROW); break;
    }
  }
  return kurzory.emplace(id, c).first->second;
}

}  // namespace plt

// This registration is how wx finds the module and calls its OnExit; nothing here creates one.
wxIMPLEMENT_DYNAMIC_CLASS(plt::KurzoryModul, wxModule);

// The dialogs' pictures, drawn here: the navigation arrows, the copy arrows, the manhole of the
// record editor and the symbols of the route table's records.

#include <algorithm>
#include <functional>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "dialogs/obrazky.h"
#include "dialogs/okno_dialogu_wx.h"

namespace {

// A picture drawn twice, on white and on black: where the two differ the drawing lets the
// background through, which gives each pixel its opacity (antialiased edges included).
wxBitmap Nakresli(int w, int h, const std::function<void(wxDC&)>& kresba) {
  wxImage obr[2];
  const wxColour pozadi[2] = {*wxWHITE, *wxBLACK};
  for (int i = 0; i < 2; ++i) {
    // The bitmap has 24 bits, so it holds no opacity of its own; opacity comes only from comparing
    // the two results.
    wxBitmap b(w, h, 24);
    {
      // The inner block ends the DC before ConvertToImage, because a bitmap should not be read
      // while it is still selected into a memory DC.
      wxMemoryDC dc(b);
      dc.SetBackground(wxBrush(pozadi[i]));
      dc.Clear();
      // Runs once per background, so the drawing must be the same both times and must not depend
      // on what is already there.
      kresba(dc);
    }
    obr[i] = b.ConvertToImage();
  }
  wxImage vysledek(w, h);
  vysledek.InitAlpha();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Full background gives 255 - 0 = 255, a fully covered pixel gives 0. The mean of the three
      // channels evens out rounding.
      const int rozdil = (obr[0].GetRed(x, y) - obr[1].GetRed(x, y) + obr[0].GetGreen(x, y) - obr[1].GetGreen(x, y) +
                          obr[0].GetBlue(x, y) - obr[1].GetBlue(x, y)) / 3;
      const int a = std::clamp(255 - rozdil, 0, 255);
      // On black a pixel holds colour times opacity, so dividing by the opacity restores the
      // colour. Blue 200 at half cover reads about 227 on white and 100 on black: the difference
      // 127 gives a = 128, and 100 * 255 / 128 = 199. Zero opacity is caught before the division.
      auto barva = [a](int c) { return static_cast<unsigned char>(a ? std::min(255, c * 255 / a) : 0); };
      vysledek.SetRGB(x, y, barva(obr[1].GetRed(x, y)), barva(obr[1].GetGreen(x, y)), barva(obr[1].GetBlue(x, y)));
      vysledek.SetAlpha(x, y, static_cast<unsigned char>(a));
    }
  return wxBitmap(vysledek);
}

// Uses the pen and brush already set in the DC, so the caller chooses them first; DrawPolygon
// closes the third side.
void Trojuhelnik(wxDC& dc, int x0, int y0, int x1, int y1, int x2, int y2) {
  const wxPoint p[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
  dc.DrawPolygon(3, p);
}

// The navigation arrows: first, previous, next, last.
void Navigace(wxDC& dc, int cislo) {
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  switch (cislo) {
    case OBR_PRVNI:
      dc.DrawRectangle(3, 3, 2, 10);
      Trojuhelnik(dc, 12, 3, 12, 13, 6, 8);
      break;
    case OBR_PREDCHOZI: Trojuhelnik(dc, 11, 3, 11, 13, 5, 8); break;
    case OBR_DALSI: Trojuhelnik(dc, 5, 3, 5, 13, 11, 8); break;
    case OBR_POSLEDNI:
      // The picture for OBR_PRVNI mirrored about x = 8: base 12 becomes 4, tip 6 becomes 10.
      Trojuhelnik(dc, 4, 3, 4, 13, 10, 8);
      dc.DrawRectangle(11, 3, 2, 10);
      break;
    // An unknown number draws nothing, which Nakresli turns into a fully transparent picture.
    default: break;
  }
}

void Kopie(wxDC& dc, bool nahoru) {
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  if (nahoru) {
    // The head's base spans x 2 to 12 around the tip at 7, and the stem, five pixels wide from x =
    // 5, is centred under it.
    Trojuhelnik(dc, 2, 7, 12, 7, 7, 2);
    dc.DrawRectangle(5, 7, 5, 5);
  } else {
    Trojuhelnik(dc, 2, 6, 12, 6, 7, 11);
    dc.DrawRectangle(5, 1, 5, 5);
  }
}

// A manhole in section: the shaft, the cone below the cover, the pipe through its bottom.
void Sachta(wxDC& dc) {
  const wxColour hneda(139, 90, 43);
  dc.SetPen(wxPen(hneda, 1));
  dc.DrawLine(0, 10, 48, 10);  // terrain
  dc.SetPen(wxPen(*wxBLACK, 2));
  dc.DrawLine(20, 8, 28, 8);  // cover
  dc.DrawLine(20, 10, 14, 22);
  dc.DrawLine(28, 10, 34, 22);
  dc.DrawLine(14, 22, 14, 54);
  dc.DrawLine(34, 22, 34, 54);
  dc.DrawLine(14, 54, 34, 54);
  dc.SetPen(wxPen(wxColour(0, 0, 200), 2));
  dc.DrawLine(2, 48, 14, 48);
  dc.DrawLine(34, 50, 46, 50);
}

void Symbol(wxDC& dc, int s) {
  const wxColour modra(0, 70, 200), hneda(139, 90, 43), zelena(0, 140, 0), cervena(200, 0, 0), seda(90, 90, 90);
  // Outlines stay see-through by default; a case that wants a filled shape sets its own brush.
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  switch (s) {
    case SYM_BOD:
      dc.SetPen(wxPen(hneda));
      dc.SetBrush(wxBrush(hneda));
      Trojuhelnik(dc, 3, 12, 12, 12, 7, 4);
      break;
    case SYM_SACHTA_PRIPOJKY:
    case SYM_SACHTA:
      dc.SetPen(wxPen(modra, 2));
      dc.DrawCircle(7, 8, 5);
      // The two manhole symbols differ only in this stroke. It starts on the circle itself: (11,
      // 5) lies 4 and 3 from the centre (7, 8), which is the radius 5.
      if (s == SYM_SACHTA_PRIPOJKY) {
        dc.DrawLine(11, 5, 15, 1);
      }
      break;
    case SYM_MATERIAL:
      dc.SetPen(wxPen(seda));
      dc.SetBrush(wxBrush(wxColour(170, 170, 170)));
      dc.DrawRectangle(1, 5, 14, 6);
      break;
    case SYM_INVESTICE:
      dc.SetPen(wxPen(cervena, 2));
      dc.DrawLine(3, 3, 13, 13);
      dc.DrawLine(13, 3, 3, 13);
      break;
    case SYM_VLOZKA_LEVA:
    case SYM_VLOZKA_PRAVA: {
      dc.SetPen(wxPen(modra, 2));
      dc.SetBrush(wxBrush(modra));
      // One shape serves both sides, mirrored about x = 8: the line start 1 becomes 15, the arrow
      // tip 14 becomes 2.
      const bool leva = s == SYM_VLOZKA_LEVA;
      dc.DrawLine(leva ? 1 : 15, 8, leva ? 10 : 6, 8);
      if (leva)
        Trojuhelnik(dc, 9, 4, 9, 12, 14, 8);
      else
        Trojuhelnik(dc, 7, 4, 7, 12, 2, 8);
      break;
    }
    case SYM_CHRANICKA_ZACATEK:
    case SYM_CHRANICKA_KONEC: {
      dc.SetPen(wxPen(seda, 2));
      // The bracket opens towards the inside of the sleeve: the start has its upright at 5 with
      // arms to 10, the end its upright at 11 with arms back to 6.
      const int x = s == SYM_CHRANICKA_ZACATEK ? 5 : 11;
      const int h = s == SYM_CHRANICKA_ZACATEK ? 10 : 6;
      dc.DrawLine(x, 3, x, 13);
      dc.DrawLine(x, 3, h, 3);
      dc.DrawLine(x, 13, h, 13);
      break;
    }
    case SYM_VYKOP: {
      dc.SetPen(wxPen(hneda, 2));
      const wxPoint p[4] = {{1, 3}, {5, 13}, {11, 13}, {15, 3}};
      // DrawLines does not join the last point to the first, so the trench stays open at the top.
      dc.DrawLines(4, p);
      break;
    }
    case SYM_KULTURA:
      dc.SetPen(wxPen(zelena, 2));
      dc.DrawLine(4, 13, 3, 5);
      dc.DrawLine(8, 13, 8, 3);
      dc.DrawLine(12, 13, 13, 5);
      break;
    case SYM_KATASTR:
      dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
      dc.DrawRectangle(2, 2, 12, 12);
      break;
    case SYM_SOUBEH_ZACATEK:
    case SYM_SOUBEH_KONEC: {
      dc.SetPen(wxPen(wxColour(160, 0, 160), 2));
      dc.DrawLine(1, 6, 15, 6);
      dc.DrawLine(1, 10, 15, 10);
      const int x = s == SYM_SOUBEH_ZACATEK ? 2 : 14;
      dc.DrawLine(x, 3, x, 13);
      break;
    }
    case SYM_PARCELA:
      dc.SetPen(wxPen(zelena, 1));
      dc.DrawRectangle(2, 2, 12, 12);
      dc.DrawLine(2, 2, 14, 14);
      break;
    case SYM_POVODI:
      dc.SetPen(wxPen(modra));
      dc.SetBrush(wxBrush(modra));
      // The triangle's base and the circle below both span x 4 to 12, so together they read as one
      // drop.
      Trojuhelnik(dc, 8, 1, 4, 9, 12, 9);
      dc.DrawCircle(8, 10, 4);
      break;
    default: break;
  }
}

}  // namespace

// Symbol numbers run from 16 to 31, so 25 is SYM_VYKOP (9). Numbers that match no picture, such as
// 7 to 15, fall through to Navigace and come out transparent.
wxBitmap ObrazekDialogu(int cislo) {
  if (cislo == OBR_SACHTA) return Nakresli(48, 60, Sachta);
  return Nakresli(16, 16, [cislo](wxDC& dc) {
    if (cislo >= OBR_SYMBOL && cislo < static_cast<int>(OBR_SYMBOL) + static_cast<int>(POCET_SYMBOLU))
      Symbol(dc, cislo - OBR_SYMBOL);
    else if (cislo == OBR_KOPIE_NAHORU || cislo == OBR_KOPIE_DOLU)
      Kopie(dc, cislo == OBR_KOPIE_NAHORU);
    else
      Navigace(dc, cislo);
  });
}

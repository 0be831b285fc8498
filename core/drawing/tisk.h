#pragma once
// Printing of the sheet from the display lists at its true size: every element goes from sheet
// units (tenths of a millimetre) to printer pixels by the printer's own resolution, with the
// print line widths of the settings; a sheet wider than the paper goes out as a row of pages.
// The printer itself (its dialog, its pages) is behind I_Tiskarna: the program's is wx's
// (tisk_wx.h), the tests record.

#include <functional>
#include <string>

#include "platform/render_target.h"

class CKresli;

// The printable area of the page chosen.
struct S_Papir {
  int sirka_mm = 0;  // width and height in millimetres
  int vyska_mm = 0;
  int sirka_px = 0;  // the same in printer pixels
  int vyska_px = 0;
};

// Results of a print.
enum : int {
  TISK_VYTISTENO = 0,
  TISK_PRAZDNY = 1,   // nothing to print
  TISK_ZRUSENO = 2,   // the user cancelled the dialog or answered No
  TISK_CHYBA = 3,     // the printer failed
};

class I_Tiskarna {
 public:
  virtual ~I_Tiskarna() = default;
  // One print document named `dokument`: the print dialog on the settings chosen last (which
  // the printer keeps for the next print), then `priprav` learns the printable area of the page
  // chosen and gives the number of pages (0 stops the print before anything is printed), then
  // `stranka` draws each page (from 0) in printer pixels. Copies are the printer's business.
  // One of the results above (TISK_PRAZDNY is never the printer's).
  virtual int Tiskni(const std::string& dokument, const std::function<int(const S_Papir&)>& priprav,
                     const std::function<void(plt::RenderTarget&, int)>& stranka) = 0;
};

// The embedded title block: draws itself into a rectangle of printer pixels.
class I_Rozpiska {
 public:
  virtual ~I_Rozpiska() = default;
  virtual void Kresli(plt::RenderTarget& cil, const plt::Rect& ram) = 0;
};

// The print job: created by the first print, kept by the engine.
class C_TiskovaUloha {
 public:
  C_TiskovaUloha() = default;
  virtual ~C_TiskovaUloha() = default;
  C_TiskovaUloha(const C_TiskovaUloha&) = delete;
  C_TiskovaUloha& operator=(const C_TiskovaUloha&) = delete;

  // Prints the line, ellipse, text and polygon lists and the playback overlay of `k`, and the
  // title block when one is given; a result of the list above.
  int Tiskni(I_Tiskarna& tiskarna, const CKresli& k, I_Rozpiska* rozpiska,
             const std::string& dokument);

  // How a sheet falls on the paper: from the extents of its lines and the printable area.
  struct S_Rozvrh {
    double meritko = 0.0;  // printer pixels per sheet unit
    int x0 = 0;            // sheet point at the paper's left edge (the left margin included)
    int y0 = 0;            // and at its top
    int stran = 0;         // pages side by side
    bool vyssi = false;    // the sheet is taller than the paper
  };
  // False when the area is not usable (no size).
  static bool Rozvrhni(int xmin, int ymin, int xmax, int ymax, const S_Papir& papir,
                       S_Rozvrh& rozvrh);
  // Draws page `strana` of the sheet laid out by `rozvrh`.
  static void KresliStranku(plt::RenderTarget& cil, const CKresli& k, I_Rozpiska* rozpiska,
                            const S_Rozvrh& rozvrh, const S_Papir& papir, int strana);

  // The layout of the last print.
  S_Rozvrh rozvrh;
  double meritko = 0.0;
  int vyska_papiru = 0;  // millimetres
  int sirka_papiru = 0;
};

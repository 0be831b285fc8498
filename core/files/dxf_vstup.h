#pragma once
// A DXF drawing read into memory for the imports: its polylines, texts and arcs with their layer
// names, and its extents. Coordinates are the DXF library's units (the drawing's units x 100, so
// centimetres of a drawing in metres) with y mirrored, so that the drawing is the right way up in
// a window whose y grows downwards; `meritko` turns them into metres.
//
// The model owns its objects; each list keeps file order and is walked through `next` from the
// head (VratPolyline, VratTexty). Objects never move while the model lives. Counts and running
// numbers are the model's own.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render_target.h"

class CRam;

struct S_DXFBod {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

class C_DXFPolyline {
 public:
  C_DXFPolyline(int pocet, std::string_view vrstva, int cislo);

  std::string vrstva;         // "???" when the drawing gives none
  std::vector<S_DXFBod> body;  // `pocet` vertices, empty when there are fewer than two
  int32_t pocet = 0;
  unsigned char prosla = 0;   // a nearest-polyline search has passed it
  unsigned char pouzita = 0;  // imported as the route; the object imports pass it over
  int32_t cislo = 0;          // how many polylines the model held before this one
  C_DXFPolyline* next = nullptr;
};

class C_DXFText {
 public:
  static constexpr size_t max_znaku = 63;

  // Keeps the first 63 characters of `text`.
  C_DXFText(std::string_view text, std::string_view vrstva, int cislo);

  unsigned char pouzit = 0;  // an import has named an object or set a level after it
  std::string vrstva;        // "???" when the drawing gives none
  double x = 0.0;
  double y = 0.0;
  std::string text;
  float uhel = 0.0f;
  float vyska = 0.0f;
  int32_t delka = 0;  // characters kept, and one for the end
  int32_t cislo = 0;
  C_DXFText* next = nullptr;
};

class C_DXFArc {
 public:
  C_DXFArc(double stred_x, double stred_y, double polomer, double uhel_od, double uhel_do,
           std::optional<std::string> vrstva, int cislo);

  std::optional<std::string> vrstva;  // none when the drawing names no layer
  double stred_x = 0.0;
  double stred_y = 0.0;
  double zacatek_x = 0.0;
  double zacatek_y = 0.0;
  double konec_x = 0.0;
  double konec_y = 0.0;
  double polomer = 0.0;  // model units
  double uhel_od = 0.0;  // degrees
  double uhel_do = 0.0;
  double rozpeti = 0.0;  // the sweep from uhel_od to uhel_do, degrees
  double delka = 0.0;    // metres
  int32_t cislo = 0;
  C_DXFArc* next = nullptr;
};

// Counts shown while a file is read: how many polylines and texts the model holds so far.
using DXFPrubeh = std::function<void(int polyline, int texty)>;

class C_DXFVstup {
 public:
  C_DXFVstup(std::string_view cesta, std::string_view jmeno);
  C_DXFVstup(std::string_view cesta, std::string_view jmeno, int nepouzito);
  ~C_DXFVstup();
  C_DXFVstup(const C_DXFVstup&) = delete;
  C_DXFVstup& operator=(const C_DXFVstup&) = delete;

  // Reads the file: 0 read, 1 the file cannot be read as a DXF drawing, -2 memory ran out part
  // way (what was read stays). Entities the model cannot hold (a line of one vertex) are dropped.
  int Precti(const DXFPrubeh& prubeh = nullptr);
  void SmazVse();

  double VratMinX() const { return min_x; }
  double VratMaxX() const { return max_x; }
  double VratMinY() const { return min_y; }
  double VratMaxY() const { return max_y; }
  C_DXFPolyline* VratPolyline() const { return polyline_hlava; }
  C_DXFText* VratTexty() const { return texty_hlava; }
  C_DXFArc* VratOblouky() const { return oblouky_hlava; }

  // A new polyline of `pocet` vertices at the end of the list.
  C_DXFPolyline* PridejPolyline(int pocet, std::string_view vrstva);
  C_DXFText* PridejText(std::string_view text, std::string_view vrstva);
  C_DXFArc* PridejOblouk(double stred_x, double stred_y, double polomer, double uhel_od,
                         double uhel_do, std::optional<std::string> vrstva);

  // Extents of every polyline vertex (texts and arcs do not count); unchanged without polylines.
  void SpoctiRozsah();
  // SpoctiRozsah, then y of every vertex, text and arc centre negated.
  void ZrcadliY();

  // Picks the polyline nearest to (x, y) into g_VybranaPolyline (the one before it into
  // g_PredchoziPolyline) and returns its distance; 9999999.99 when there is no segment.
  double NajdiNejblizsiPolyline(int x, int y);

  // Every polyline as connected segments, in the target's current pen, through the preview's
  // view transform.
  void Kresli(plt::RenderTarget& cil, const CRam& ram) const;
  // The picks: the previous one again in `pero` (the pen the model is drawn in), the current one
  // in solid red one pixel wide. The target is left with `pero`.
  void KresliVyber(plt::RenderTarget& cil, const CRam& ram, const plt::PenSpec& pero = plt::PenSpec{}) const;

  // Whether the polyline belongs to this model.
  bool Obsahuje(const C_DXFPolyline* p) const;

  // members
  C_DXFPolyline* polyline_hlava = nullptr;
  C_DXFPolyline* polyline_kurzor = nullptr;
  C_DXFPolyline* polyline_konec = nullptr;
  C_DXFText* texty_hlava = nullptr;
  C_DXFText* texty_kurzor = nullptr;
  C_DXFText* texty_konec = nullptr;
  C_DXFArc* oblouky_hlava = nullptr;
  C_DXFArc* oblouky_kurzor = nullptr;
  C_DXFArc* oblouky_konec = nullptr;
  double min_x = 0.0;
  double max_x = 0.0;
  double min_y = 0.0;
  double max_y = 0.0;
  int32_t pocet_textu = 0;
  int32_t pocet_polyline = 0;
  int32_t pocet_oblouku = 0;
  double meritko = 100.0;  // model units per metre
  std::string jmeno;       // the file name as the import dialog shows it
  std::string cesta;
  int32_t posledni_vysledek = 0;  // of the last point, line or arc query
  int32_t vybrany_usek = 0;       // segment of the pick nearest to the last pick point

 private:
  // The objects; the lists above run through them in file order.
  std::deque<C_DXFPolyline> polyline_;
  std::deque<C_DXFText> texty_;
  std::deque<C_DXFArc> oblouky_;
};

// The distance of (px, py) from the segment (x1, y1)-(x2, y2), with the nearest point of the
// segment in (nx, ny).
double VzdalenostOdUsecky(int px, int py, int x1, int y1, int x2, int y2, int& nx, int& ny);

// The polyline picked in the import preview and the one picked before it; cleared when a model
// is made and when the model that holds them goes.
extern C_DXFPolyline* g_VybranaPolyline;
extern C_DXFPolyline* g_PredchoziPolyline;

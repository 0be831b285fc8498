#pragma once
// The SVG writer of the drawing export: one element per record, written as the export lays them
// out (coordinates scaled, texts anchored by their alignment). The file is UTF-8; texts are
// transliterated by the Czech table and escaped for XML.

#include <string>
#include <vector>

#include "drawing/export_soubor.h"

class C_SouborSVG {
 public:
  C_SouborSVG();
  // Closes an open file as Zavri does.
  virtual ~C_SouborSVG();
  C_SouborSVG(const C_SouborSVG&) = delete;
  C_SouborSVG& operator=(const C_SouborSVG&) = delete;

  // 0 when the file is opened for writing, 1 without a path, 2 when one is open already, 3 when
  // it cannot be written there.
  int Otevri(const std::string& cesta);
  // The same into memory (VezmiText gives the text after Zavri).
  int OtevriDoPameti();
  // Writes "</svg>" and puts the file in place: 0, 3 when nothing is open or the file could not
  // be written.
  int Zavri();
  std::string VezmiText() { return vystup.VezmiText(); }

  void NastavMeritko(double m) { meritko = m; }
  void NastavMeritkoFontu(double m) { meritko_fontu = m; }
  void NastavSirkuCary(double s) { sirka_cary = s; }
  void NastavUhel(double u) { uhel = u; }
  // The anchor and the vertical flag from the alignment flags; other flags keep the text's before.
  void NastavZarovnani(unsigned zarovnani);
  void NastavOtoceni(bool otoceno) { otoceni = otoceno ? 4 : 0; }
  const std::string& BarvaVyplne(int r, int g, int b);
  const std::string& BarvaCary(int r, int g, int b);
  void ZacniPolygon(double x, double y);
  void PridejBod(double x, double y);

  // Each writer returns 0, or 3 when no file is open. Coordinates are those of the drawing
  // less its smallest x and y; the writer scales them.
  int ZapisXmlHlavicku();
  int ZapisHlavicku(double sirka, double vyska);
  int ZapisCaru(double x1, double y1, double x2, double y2);
  int ZapisElipsu(double cx, double cy, double rx, double ry, const std::string& vypln,
                  const std::string& cara, double sirka);
  // 7 when the polygon has no vertices.
  int ZapisPolygon(const std::string& vypln, const std::string& cara, double sirka);
  // 8 for no text.
  int ZapisText(double x, double y, double velikost, const std::string* text);
  // Copies at most 255 characters of the text into the text buffer, transliterated.
  void UpravText(const std::string* text);

  // The vertical alignment (8 bottom, 0 top) and the rotation (4 turned) of the text in hand,
  // shared by all writers; every export starts them anew.
  static int svisle_zarovnani;
  static int otoceni;
  static void ZacniZarovnani() {
    svisle_zarovnani = 8;
    otoceni = 0;
  }

  std::string kotva = "start";
  std::string barva_vyplne;
  std::string barva_cary;
  std::string font = "Arial";
  double sirka_cary = 1.0;
  std::string text;
  double meritko = 1.0;
  double meritko_fontu = 1.0;
  double uhel = 0.0;
  std::vector<std::pair<double, double>> polygon;

 private:
  C_VystupExportu vystup;
};

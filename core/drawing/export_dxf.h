#pragma once
// The older DXF text of the program's own: one layer per colour, ellipses as lines, every group
// written as the reader of that generation expects it, line ends LF. The text goes in code page
// 1250 (a character that 1250 cannot hold as \U+XXXX).

#include <string>

#include "drawing/export_soubor.h"

class C_DXFVystup {
 public:
  // Starts the file; the error flag is 1 when it cannot be written there.
  explicit C_DXFVystup(const std::string& soubor);
  C_DXFVystup(const C_DXFVystup&) = delete;
  C_DXFVystup& operator=(const C_DXFVystup&) = delete;

  void ZapisHlavicku(double xmin, double ymin, double xmax, double ymax);
  void KonecSekce();
  void ZacniTabulky();
  void ZapisTypyCar();
  void KonecTabulky();
  void ZapisTabulkuHladin(int pocet);
  void ZapisHladinu(const std::string& jmeno, const std::string& typ_cary, int barva);
  void ZacniEntity();
  void NastavHladinu(const std::string& jmeno) { hladina = jmeno; }
  void PresunNa(double x, double y) {
    pero_x = x;
    pero_y = y;
  }
  void ZapisCaru(double x, double y);
  // Alignment as the DXF values: horizontal 0 left, 1 centre, 2 right; vertical 0 base line,
  // 1 bottom, 3 top.
  void ZapisText(double x, double y, double vyska, double uhel, char vodorovne, char svisle,
                 const std::string& text);
  void ZapisPolyline(int pocet, const double* xy, bool uzavrena);
  void ZapisCtyruhelnik(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4);
  void ZapisTrojuhelnik(double x1, double y1, double x2, double y2, double x3, double y3);
  void ZapisElipsu(double x1, double y1, double x2, double y2);
  // Ends the file and puts it in place: 0, or 1 when it could not be written.
  int Zavri();

  int chyba = 0;  // 1 when the file could not be started

 private:
  void Radek(const char* text);
  void Realne(double v);
  void Cele(int v);
  void Skupina(const char* kod, double v) {
    Radek(kod);
    Realne(v);
  }

  C_VystupExportu vystup;
  std::string soubor;
  double pero_x = 0.0, pero_y = 0.0;
  std::string hladina = "NULL";
};

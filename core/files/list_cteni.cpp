// The text imports of a route: the stationing and elevation list (".lst"), the polygon of a
// polar traverse (".pol") and the coordinate lists (".plz" with a second level, ".plg" with a
// depth). The files are code page 1250, with LF or CR LF line ends.

#include <cmath>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "DorvexLang/dorvexlang.h"
#include "drawing/geometrie.h"
#include "files/sew_pole.h"
#include "model/trasa.h"
#include "platform/encoding.h"
#include "platform/numbers.h"
#include "platform/prompt.h"
#include "platform/render_target.h"

namespace {

// The line buffers of the old readers: 127 characters for the lists, 254 for the polygon.
constexpr size_t kMaxRadkuSeznamu = 127;
constexpr size_t kMaxRadkuPolygonu = 254;

bool Preskocit(std::string_view r) { return r.empty() || r[0] == ';' || r.size() <= 3; }

// ---- the polygon

// One line of a polygon: name, stationing, level and the angle at the point, separated by
// single tabs; the line feed (or a carriage return) ends the last field.
struct S_RadekPolygonu {
  int cislo = 0;  // of the line in the file
  std::string nazev;
  double st = 0.0;
  double kota = 0.0;
  double uhel = 0.0;
};

// The fields of a polygon line; false with the number of the first missing field (2 to 4).
bool CtiRadekPolygonu(std::string_view r, S_RadekPolygonu& v, int& chybi) {
  r = r.substr(0, r.find_first_of("\r\n"));
  std::string_view pole[4];
  int n = 0;
  for (size_t z = 0;; ++n) {
    const size_t tab = r.find('\t', z);
    if (n < 4) pole[n] = r.substr(z, tab == std::string_view::npos ? std::string_view::npos : tab - z);
    if (tab == std::string_view::npos) break;
    z = tab + 1;
  }
  if (n + 1 < 4) {
    chybi = n + 2;
    return false;
  }
  v.nazev = plt::Cp1250ToUtf8(pole[0]);
  v.st = PrevedNaCislo(pole[1]);
  v.kota = PrevedNaCislo(pole[2]);
  v.uhel = PrevedNaCislo(pole[3]);
  return true;
}

// The data lines of a polygon (the first line is its header). A line without one of the four
// fields is left out; `vynechane` gets the number of the line and of the field it lacks.
bool CtiPolygon(const std::string& cesta, std::vector<S_RadekPolygonu>& radky,
                std::vector<std::pair<int, int>>* vynechane) {
  std::string obsah;
  if (!sewpole::NactiSoubor(cesta, obsah)) return false;
  sewpole::C_Radky r(obsah, kMaxRadkuPolygonu);
  std::string_view radek;
  int cislo = 0;
  while (r.Dalsi(radek)) {
    if (++cislo == 1) continue;
    if (sewpole::BezKonceRadku(radek).empty()) continue;  // no data at all
    S_RadekPolygonu v;
    v.cislo = cislo;
    int chybi = 0;
    if (CtiRadekPolygonu(radek, v, chybi)) radky.push_back(std::move(v));
    else if (vynechane) vynechane->emplace_back(cislo, chybi);
  }
  return true;
}

// A text of the language catalogue, or the built-in one when the catalogue has none.
const char* Text(int id, const char* vychozi) {
  const char* t = dll_lang_GetString1ByID(id);
  return t && *t ? t : vychozi;
}

void OznamVynechane(const std::string& cesta, const std::vector<std::pair<int, int>>& vynechane) {
  if (vynechane.empty()) return;
  static const char* const kPole[] = {"staničení", "kóta", "úhel"};
  std::string text = dll_lang_Format(45103, "Na těchto řádcích souboru %s chybí pole; řádky byly vynechány:",
                                     cesta.c_str());
  constexpr size_t kNejvic = 10;
  for (size_t i = 0; i < vynechane.size() && i < kNejvic; ++i) {
    const int pole = vynechane[i].second;
    text += '\n';
    text += dll_lang_Format(45104, "řádek %d: %s", vynechane[i].first, Text(45105 + pole - 2, kPole[pole - 2]));
  }
  if (vynechane.size() > kNejvic) {
    text += '\n';
    text += dll_lang_Format(45108, "a další (%d)", static_cast<int>(vynechane.size() - kNejvic));
  }
  plt::MessageBox(text, Text(45109, "Import"), plt::MB_ICONWARNING);
}

// ---- the coordinate lists

// One number field after tabs and blanks: false when it cannot be read; `konec` is set when the
// number ended the line.
bool CtiSouradnici(const char*& p, const char* konec_radku, double& v, bool& konec) {
  if (konec) return false;
  p = sewpole::PreskocTabyAMezery(p, konec_radku);
  const sewpole::S_Pole r = sewpole::CtiCislo(p, konec_radku, v);
  if (r.kod == 0) {
    p = r.konec;
    return true;
  }
  if (r.kod == -10) {
    konec = true;
    return true;
  }
  return false;
}

int CtiSeznamSouradnic(C_Trasa& t, const std::string& cesta, bool hloubka) {
  std::string obsah;
  if (!sewpole::NactiSoubor(cesta, obsah)) return 1;
  std::vector<S_ImportBod> body(1);  // entry 0 is not filled
  sewpole::C_Radky radky(obsah, kMaxRadkuSeznamu);
  std::string_view r;
  int cislo = 0;
  while (radky.Dalsi(r)) {
    ++cislo;
    if (Preskocit(r)) continue;
    const char* p = r.data();
    const char* konec = r.data() + r.size();
    bool na_konci = false;
    S_ImportBod b;
    if (!CtiSouradnici(p, konec, b.y, na_konci) || !CtiSouradnici(p, konec, b.x, na_konci)) {
      t.NastavChybu(dll_lang_Format(45112, "Řádek %d souboru %s: první dvě pole nelze přečíst.", cislo, cesta.c_str())
                        .c_str());
      return 10;
    }
    // A third field that cannot be read gives no terrain and no fourth value; a fourth that is
    // missing or "#" gives no second level.
    double z = NEZADANA_KOTA, ctvrte = NEZADANA_KOTA;
    const bool ma_z = CtiSouradnici(p, konec, z, na_konci);
    if (!ma_z) z = NEZADANA_KOTA;
    if (!ma_z || !CtiSouradnici(p, konec, ctvrte, na_konci)) ctvrte = NEZADANA_KOTA;
    b.z = z;
    b.uhel = 180.0;
    if (hloubka) {
      b.kota2 = z > MEZ_NEZADANE_KOTY && ctvrte > MEZ_NEZADANE_KOTY ? z - ctvrte : NEZADANA_KOTA;
    } else {
      b.kota2 = ctvrte;
    }
    body.push_back(b);
  }
  // An empty list is no polygon: the previous one must not be taken for this file's.
  if (body.size() == 1) {
    t.NastavChybu(dll_lang_Format(45113, "Soubor %s neobsahuje žádný bod.", cesta.c_str()).c_str());
    return 2;
  }
  t.import_body = std::move(body);
  t.pocet_import_bodu = static_cast<int32_t>(t.import_body.size());
  t.body_tahu.assign(t.import_body.size(), S_BodTahu{});
  for (size_t i = 1; i < t.import_body.size(); ++i) {
    t.body_tahu[i] = {plt::SaturateToInt(t.import_body[i].x), plt::SaturateToInt(t.import_body[i].y)};
  }
  t.pocet_bodu_tahu = t.pocet_import_bodu;
  return 0;
}

// A direction of the plan between two entries, from coordinates in centimetres.
double Smer(const S_ImportBod& a, const S_ImportBod& b) {
  return VratUhelUsecky(plt::SaturateToInt(a.x * 100.0), plt::SaturateToInt(a.y * 100.0),
                        plt::SaturateToInt(b.x * 100.0), plt::SaturateToInt(b.y * 100.0));
}

}  // namespace

int C_Trasa::Import_POL_LST(const std::string& soubor, bool sachty, double hloubka) {
  std::string obsah;
  if (!sewpole::NactiSoubor(soubor, obsah)) return 1;
  sewpole::C_Radky radky(obsah, kMaxRadkuSeznamu);
  std::string_view r;
  while (radky.Dalsi(r)) {
    if (Preskocit(r)) continue;
    const char* p = sewpole::PreskocTabyAMezery(r.data(), r.data() + r.size());
    const char* konec = r.data() + r.size();
    // The stationing: the run of digits, points and commas (atof stops at a comma); the one
    // character after it separates it from the elevation.
    const char* beh = p;
    while (p < konec && ((*p >= '0' && *p <= '9') || *p == '.' || *p == ',')) ++p;
    const double st = plt::AtofC(std::string_view(beh, static_cast<size_t>(p - beh)));
    if (p < konec) ++p;
    p = sewpole::PreskocTabyAMezery(p, konec);
    const double vyska = plt::AtofC(std::string_view(p, static_cast<size_t>(konec - p)));
    const double potrubi = vyska - hloubka;
    if (sachty) {
      PridejSachtu(st, vyska, vyska, potrubi, potrubi, 0.0, "???", 180.0, 0, false);
    } else {
      PridejTerenNiveletu(st, vyska, vyska, potrubi, potrubi, 0.0, false);
    }
  }
  zmeneno = 1;
  return 0;
}

int C_Trasa::Import_POL_XY_prev(const std::string& soubor) {
  std::vector<S_RadekPolygonu> radky;
  std::vector<std::pair<int, int>> vynechane;
  if (!CtiPolygon(soubor, radky, &vynechane)) return 1;
  OznamVynechane(soubor, vynechane);
  try {
    body_tahu.assign(radky.size() + 1, S_BodTahu{});
  } catch (const std::bad_alloc&) {
    return 2;
  }
  pocet_bodu_tahu = static_cast<int32_t>(body_tahu.size());
  // A polar traverse: each line turns the direction by its angle (180 straight on) and goes on
  // by the difference of stationings. The plan is a sketch in whole metres, each point built
  // on the truncated one before it.
  double smer = 0.0;
  for (size_t i = 2; i <= radky.size(); ++i) {
    const S_RadekPolygonu& v = radky[i - 1];
    if (i == 2) {
      body_tahu[1] = {plt::SaturateToInt(v.st), 0};
      body_tahu[2] = {plt::SaturateToInt(body_tahu[1].x + v.st), 0};
      smer = v.uhel;
      continue;
    }
    const double d = v.st - radky[i - 2].st;
    const double fi = (smer - 180.0) * 0.017444444444444446;
    body_tahu[i] = {plt::SaturateToInt(body_tahu[i - 1].x + d * std::cos(fi)),
                    plt::SaturateToInt(body_tahu[i - 1].y - d * std::sin(fi))};
    smer = v.uhel - 180.0 + smer;
  }
  return 0;
}

int C_Trasa::Import_POL(const std::string& soubor, bool sachty, double hloubka) {
  std::vector<S_RadekPolygonu> radky;
  if (!CtiPolygon(soubor, radky, nullptr)) return 0;
  for (const S_RadekPolygonu& v : radky) {
    // Up to the next centimetre; a stationing already on one stays (1.10 * 100 is a hair above
    // 110 in doubles).
    const double st = std::ceil(v.st * 100.0 - 1e-7) * 0.01;
    if (sachty && !v.nazev.empty()) {
      PridejSachtu(st, v.kota + hloubka, v.kota + hloubka, v.kota, v.kota, 0.0, v.nazev.c_str(), v.uhel, 0, false);
    } else {
      PridejTerenNiveletu(st, v.kota, v.kota, v.kota - hloubka, v.kota - hloubka, 0.0, false);
    }
  }
  zmeneno = 1;
  return 1;
}

int C_Trasa::PrectiYXZD(const std::string& soubor) { return CtiSeznamSouradnic(*this, soubor, false); }

int C_Trasa::PrectiYXZZ(const std::string& soubor) { return CtiSeznamSouradnic(*this, soubor, true); }

int C_Trasa::ImportYXZD(bool sachty, double hloubka, bool obracene, double staniceni) {
  const int n = pocet_import_bodu - 1;
  if (n < 1 || static_cast<size_t>(pocet_import_bodu) > import_body.size()) return 1;
  const std::vector<S_ImportBod>& b = import_body;
  double st = staniceni;
  for (int krok = 0; krok < n; ++krok) {
    const int k = obracene ? n - krok : krok + 1;
    if (krok > 0) {
      const S_ImportBod& pred = b[static_cast<size_t>(obracene ? k + 1 : k - 1)];
      st += std::hypot(b[static_cast<size_t>(k)].x - pred.x, b[static_cast<size_t>(k)].y - pred.y);
    }
    const S_ImportBod& e = b[static_cast<size_t>(k)];
    const double potrubi = e.kota2 > NEZADANA_KOTA ? e.kota2 : e.z - hloubka;
    if (!sachty) {
      PridejTerenNiveletuXY(e.x, e.y, st, e.z, e.z, potrubi, potrubi, 0.0, false, nullptr);
      continue;
    }
    // The deflection at an inner point, from the segments in the order of the file whichever
    // way the polygon is walked.
    double uhel = 180.0;
    if (k > 1 && k < n) {
      uhel = VratRozdilUhlu(static_cast<float>(Smer(b[static_cast<size_t>(k - 1)], e)),
                            static_cast<float>(Smer(e, b[static_cast<size_t>(k + 1)])));
    }
    // A manhole is named by its point's number in the file, in either direction.
    PridejSachtuXY(e.x, e.y, st, e.z, e.z, potrubi, potrubi, 0.0, std::to_string(k).c_str(), uhel, 0);
  }
  return 0;
}

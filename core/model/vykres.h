#pragma once
// The settings of the profile sheet and of the project that are not route objects: frame, fold
// marks, font, the rows of the table under the profile, title and scales, colours and print line
// widths, title block, orientation, depth references, hydraulic formula, elevation-mark options,
// autosave and lock file. Defaults come from VYKRES.INI in the data folder; the project file
// keeps the current values. Lengths are sheet units (tenths of a millimetre of the sheet).

#include <array>
#include <cstdint>
#include <string>

namespace plt {
class IniFile;
}

// A colour as the files keep it: 0x00BBGGRR.
using COLORREF = uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Limits of the texts, in characters: what VYKRES.INI and the title may give, and what a row
// title may hold at all.
constexpr size_t MAX_TEXT_INI = 127;
constexpr size_t MAX_TEXT_RADKU = 130;
constexpr int POCET_TLOUSTEK = 13;
constexpr int POCET_PASU = 8;

// One row of the sheet's table.
struct S_RadekTabulky {
  unsigned char zapnuto = 0;  // the row is shown
  std::string text;           // its title
  int vyska = 0;              // text height of the title
  int vyska_popisu = 0;       // height of the values in the row
  int start = 0;              // lower edge of the row's band
  int konec = 0;              // upper edge
  friend bool operator==(const S_RadekTabulky&, const S_RadekTabulky&) = default;
};

// A row without an upper edge (manhole names, the sheet title).
struct S_RadekBezKonce {
  unsigned char zapnuto = 0;
  std::string text;
  int vyska = 0;
  int vyska_popisu = 0;
  int start = 0;
  friend bool operator==(const S_RadekBezKonce&, const S_RadekBezKonce&) = default;
};

// The row of manhole orientation marks; `prumer` is the mark's diameter.
struct S_RadekOrientace {
  unsigned char zapnuto = 0;
  int prumer = 0;
  int vyska_popisu = 0;
  int start = 0;
  friend bool operator==(const S_RadekOrientace&, const S_RadekOrientace&) = default;
};

// The scale line with the horizontal and vertical scale denominators.
struct S_RadekMeritka {
  unsigned char zapnuto = 0;
  std::string text;
  int meritko_delka = 0;
  int meritko_vyska = 0;
  int vyska = 0;
  int vyska_popisu = 0;
  int start = 0;
  friend bool operator==(const S_RadekMeritka&, const S_RadekMeritka&) = default;
};

// Only the title of a row (datum plane, stationing).
struct S_TitulekRadku {
  std::string text;
  int vyska = 0;
  int vyska_popisu = 0;
  friend bool operator==(const S_TitulekRadku&, const S_TitulekRadku&) = default;
};

// The members from `font` through `metoda`: the range that PrestavVyskuTextu backs up and puts
// back in one assignment (CVykres::zaloha).
struct S_ZalohaVykresu {
  std::string font;  // font face name of the sheet
  unsigned char ramecek = 0;  // draw the frame
  int ramecek_left = 0;
  int ramecek_top = 0;
  int ramecek_right = 0;
  int ramecek_bottom = 0;
  unsigned char rozpiska_zobrazena = 0;  // the title block is shown
  std::array<int, 4> rozpiska_ram{};          // title block in window pixels: left, top, right, bottom
  std::array<int, 4> rozpiska_ram_vykres{};   // the same in sheet units
  int rozpiska_odspodu = 0;  // distance from the frame bottom
  int rozpiska_zprava = 0;   // distance from the frame's right side
  int rozpiska_sirka = 0;
  int rozpiska_vyska = 0;
  int rozpiska_kreslit = 0;  // draw the title block's border
  unsigned char skladaci_znacky = 0;  // draw the fold marks
  int vzdalenost_znacek = 0;
  S_RadekTabulky uzemi;              // cadastral territory
  S_RadekTabulky povrch_uzemi;       // land use
  S_RadekTabulky vzdalenost_sachet;  // distances between manholes
  S_RadekBezKonce nazvy_sachet;      // manhole names
  S_RadekOrientace orientace_sachet; // manhole orientation marks
  S_RadekBezKonce nadpis;            // the sheet title
  S_RadekMeritka meritko;            // the scale line
  S_RadekTabulky kota_upr_terenu;    // modified terrain
  S_RadekTabulky hloubka_vykopu;     // trench depth
  S_RadekTabulky kota_dna_potrubi;   // pipe invert
  S_RadekTabulky kota_terenu;        // natural terrain
  S_TitulekRadku srovnavaci_rovina;  // title of the datum-plane row
  S_TitulekRadku staniceni_radek;    // title of the stationing row
  S_RadekTabulky sklon_delka;
  S_RadekTabulky dn_material_delka;
  S_RadekTabulky kapacita_rychlost;
  S_RadekTabulky navr_prutok_rychlost;
  unsigned char hladina = 0;  // draw the water level
  S_RadekTabulky parcely;
  S_RadekTabulky povodi_radek;  // catchments
  int uziv_roviny = 0;          // the user has set datum planes
  int otoc_nazvy_sachet = 0;    // turn the manhole names on the sheet
  double kota_sr_pocatku = 0.0; // datum level the user gave at the first record; 0.0 when none
  unsigned char vyskove_koty = 0;  // show automatic elevation marks
  double min_vzdalenost_m = 0.0;   // their minimum distance, m
  double min_vyska_m = 0.0;        // their minimum height difference, m
  int minuty_zalohy = 0;           // autosave interval in minutes; 0 or less: no autosave
  int zamykat = 0;                 // write and honour the lock file (set by the main program)
  double orientace_x = 0.0;        // plan coordinates of the stationing origin
  double orientace_y = 0.0;
  double orientace_azimut = 0.0;   // azimuth of the route at its origin, degrees
  int legenda = 0;                 // width of the row-heading column, sheet units
  // Print line widths in tenths of a millimetre, by group: base, natural terrain, modified
  // terrain, table, frame, manhole, mains, branch piece, default, parallel run, water level,
  // manhole marks, pipe.
  std::array<int, POCET_TLOUSTEK> tloustky{};
  int metoda = 1;  // hydraulic formula: 1 Colebrook-White, 2 Manning, 3 Pavlovsky

  friend bool operator==(const S_ZalohaVykresu&, const S_ZalohaVykresu&) = default;
};

// The settings record. One instance, created by the drawing engine and reached through
// CVykres::pVykres. The members from `font` through `metoda` come from S_ZalohaVykresu.
class CVykres : public S_ZalohaVykresu {
 public:
  CVykres();
  CVykres(const CVykres&) = default;
  CVykres& operator=(const CVykres&) = default;
  virtual ~CVykres();

  // The one instance (the last constructed); null once it is destroyed.
  static CVykres* pVykres;

  int hloubka_vykopu_vztazna = 0;  // terrain the trench depth measures from: 0 lower, 1 natural,
                                   // 2 higher, 3 modified
  int hloubka_vztazna = 0;         // terrain a negative level is a depth against, same coding
  float meritko_textu = 1.0f;      // factor of PrestavVyskuTextu
  COLORREF barva_sachet = 0;       // manholes and pipes
  COLORREF barva_chranicek = 0;    // sleeves
  COLORREF barva_investic = 0;     // object crossings
  COLORREF barva_vlozek = 0;       // branch pieces
  COLORREF barva_ut = 0;           // modified terrain
  COLORREF barva_hl = 0;           // water level
  COLORREF barva_soubehu = 0;      // parallel runs

  S_ZalohaVykresu zaloha;          // backup of PrestavVyskuTextu

  float meritko_delka_f = 0.0f;    // horizontal drawing scale: meritko_delka x 0.1
  float meritko_vyska_f = 0.0f;    // vertical drawing scale: meritko_vyska
  float meritko_vykresu = 1.0f;    // multiplies INI lengths and the sheet coordinates
  std::array<int, POCET_PASU> pasy{};  // start and end of kota_terenu, kota_dna_potrubi,
                                       // hloubka_vykopu, kota_upr_terenu

  // Every default: fixed values, then VYKRES.INI of the data folder (a missing file or key gives
  // the built-in default), then NastavVykres.
  void SetDefault();
  // The values of VYKRES.INI (or their defaults); lengths scaled by meritko_vykresu.
  void NactiIni(const plt::IniFile& ini);
  // Scales, keyboard layout from the font, and pasy; first every length and scale of the
  // sheet is brought within +-1,000,000 (100 m of paper), so that no damaged value can make the
  // layout overflow.
  void NastavVykres();
  // true: back up font..metoda and multiply the text heights by meritko_textu; false: restore.
  void PrestavVyskuTextu(bool zvetsit);
  // The upper edge of the table area.
  int VratHorniOkraj();
  // The greatest upper edge of the four level rows (a row switched off counts 0).
  int VratNejvyssiPopis();
  void NastavRamecek(char zapnout, int, int, int, int);
  // The title of the sheet: the first 127 characters of `text`.
  void NastavNadpis(const char* text);
  void NastavTabulky(bool uzemi_a_povrch, bool, bool parcel, bool povodi, bool hladina);
  void ZapniVypniVykopy(bool zapnout);
  // The title of the modified-terrain row, at most 130 characters.
  void UpravNadpisUprTeren(const char* text);
  void UpravPoziciUprTeren(int start, int konec);
  // The row titles in the current language.
  void ModifyByActualLanguage();

  // Member by member (for the tests and for telling a changed record).
  friend bool operator==(const CVykres&, const CVykres&) = default;
};

/*
 * Keeps the settings of the profile sheet and fills them in stages: fixed defaults, then the
 * values of VYKRES.INI with their lengths scaled, then a pass that bounds the lengths and derives
 * scales, keyboard language and row bands from them. The stages must run in this order, as each
 * uses the results of the one before. The current record is reached through a static pointer. For
 * enlarged text the settings are backed up, the heights multiplied, and the backup copied back
 * afterwards. The small setters change single rows and leave the derived values as they are.
 */
#include "model/vykres.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "DorvexLang/dorvexlang.h"
#include "model/vemlor.h"
#include "platform/encoding.h"
#include "platform/ini.h"
#include "platform/numbers.h"

CVykres* CVykres::pVykres = nullptr;

namespace {

// A length of the INI file on the sheet: scaled and truncated, kept inside int.
int Skaluj(int hodnota, float meritko) {
  // The product is formed in double and cut towards zero: 175 at scale 1.5 is 262.5 and gives 262,
  // and -262.5 gives -262.
  const double v = std::trunc(static_cast<double>(hodnota) * static_cast<double>(meritko));
  // NaN has to be caught here: it fails both comparisons below, and converting it to int is
  // undefined.
  if (std::isnan(v)) return 0;
  // Converting a double beyond the range of int is undefined as well, so such a length stops at
  // the limit.
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

int ZvetsiVysku(int vyska, float meritko) { return Skaluj(vyska, meritko); }

// Reads the values of a VYKRES.INI section the way the old profile functions did.
class CteniIni {
 public:
  // Keeps a reference to the INI file, which must outlive the reader, and a copy of the scale.
  CteniIni(const plt::IniFile& ini, float meritko) : ini_(ini), meritko_(meritko) {}
  int Cislo(const char* sekce, const char* klic, int vychozi) const { return ini_.GetInt(sekce, klic, vychozi); }
  int Delka(const char* sekce, const char* klic, int vychozi) const {
    return Skaluj(ini_.GetInt(sekce, klic, vychozi), meritko_);
  }
  unsigned char Priznak(const char* sekce, const char* klic, int vychozi) const {
    // Only the low eight bits survive: 2 stays 2, but 256 becomes 0 and reads as off.
    return static_cast<unsigned char>(ini_.GetInt(sekce, klic, vychozi));
  }
  std::string Text(const char* sekce, const char* klic, const char* vychozi) const {
    return ini_.GetString(sekce, klic, vychozi, MAX_TEXT_INI);
  }
  double DesetinneCislo(const char* sekce, const char* klic, const char* vychozi) const {
    // The default is given as text, so it goes through the same conversion as a value from the
    // file.
    return PrevedNaCislo(std::string_view(Text(sekce, klic, vychozi)));
  }

  // A full row: on/off under the section's own name, title, two heights, band.
  void Radek(S_RadekTabulky& r, const char* sekce, const char* text, int start, int konec) const {
    r.zapnuto = Priznak(sekce, sekce, 1);
    r.text = Text(sekce, "TEXT", text);
    r.vyska = Delka(sekce, "VYSKA", 30);
    r.vyska_popisu = Delka(sekce, "VYSKA_POPISU", 20);
    r.start = Delka(sekce, "START", start);
    r.konec = Delka(sekce, "END", konec);
  }
  void Radek(S_RadekBezKonce& r, const char* sekce, const char* text, int start, int vyska = 30,
             int vyska_popisu = 20) const {
    r.zapnuto = Priznak(sekce, sekce, 1);
    r.text = Text(sekce, "TEXT", text);
    r.vyska = Delka(sekce, "VYSKA", vyska);
    r.vyska_popisu = Delka(sekce, "VYSKA_POPISU", vyska_popisu);
    r.start = Delka(sekce, "START", start);
  }

 private:
  const plt::IniFile& ini_;
  float meritko_;
};

void NastavTitulek(std::string& cil, int id) {
  const char* text = dll_lang_GetString1ByID(id);
  // A language without the text keeps the title there is rather than leaving the row blank.
  if (text && *text) cil = plt::Utf8Left(text, MAX_TEXT_RADKU);
}

}  // namespace

CVykres::CVykres() {
  pVykres = this;
  SetDefault();
}

CVykres::~CVykres() {
  // Nobody may reach the record through the pointer once it is gone.
  if (pVykres == this) pVykres = nullptr;
}

void CVykres::SetDefault() {
  // Resetting a record also makes it the current one, even when another was constructed later.
  pVykres = this;
  metoda = 1;
  legenda = 1100;
  minuty_zalohy = 0;
  hloubka_vykopu_vztazna = 0;
  hloubka_vztazna = 0;
  meritko_textu = 1.0f;
  // Must be set before NactiIni, which multiplies the lengths it reads by this factor; at 1.0 they
  // pass unchanged.
  meritko_vykresu = 1.0f;
  uziv_roviny = 0;
  kota_sr_pocatku = 0.0;
  orientace_x = 0.0;
  orientace_y = 0.0;
  orientace_azimut = 180.0;
  rozpiska_zobrazena = 0;
  rozpiska_odspodu = 100;
  rozpiska_zprava = 100;
  rozpiska_sirka = 1800;
  rozpiska_vyska = 1000;
  rozpiska_kreslit = 0;

  plt::IniFile ini;
  ini.Load(GetPathEXE() + "VYKRES.INI");  // a missing file gives the defaults
  NactiIni(ini);

  // The colours are fixed here and not read from VYKRES.INI. Red sits in the lowest byte, so this
  // one is 0x00000080.
  barva_sachet = RGB(128, 0, 0);
  barva_chranicek = RGB(128, 128, 128);
  barva_investic = RGB(255, 0, 0);
  barva_vlozek = RGB(0, 128, 0);
  barva_ut = RGB(255, 0, 255);
  barva_hl = RGB(0, 0, 255);
  barva_soubehu = RGB(0, 0, 0);
  tloustky.fill(1);

  // Comes last because it bounds and converts the values loaded above.
  NastavVykres();
}

// Overwrites the current values with those of the file or the defaults given here. Nothing is
// bounded or derived yet, so NastavVykres has to follow.
void CVykres::NactiIni(const plt::IniFile& soubor) {
  const CteniIni ini(soubor, meritko_vykresu);

  font = ini.Text("FONT", "FONT", "Arial CE");
  ramecek = ini.Priznak("RAMECEK", "RAMECEK", 1);
  ramecek_left = ini.Delka("RAMECEK", "LEFT", 1150);
  ramecek_top = ini.Delka("RAMECEK", "TOP", 2570);
  ramecek_right = ini.Delka("RAMECEK", "RIGHT", 2100);
  ramecek_bottom = ini.Delka("RAMECEK", "BOTTOM", 400);
  skladaci_znacky = ini.Priznak("SKLADACI_ZNACKY", "SKLADACI_ZNACKY", 1);
  vzdalenost_znacek = ini.Delka("SKLADACI_ZNACKY", "VZDALENOST", 2100);

  // The default bands of these five rows touch: povrch_uzemi ends at 2480, where uzemi starts, and
  // so on down to 2320. Changing one edge alone opens a gap or an overlap.
  ini.Radek(uzemi, "UZEMI", "ÚZEMÍ", 2480, 2520);
  ini.Radek(povrch_uzemi, "POVRCH_UZEMI", "POVRCH ÚZEMÍ", 2440, 2480);
  ini.Radek(parcely, "PARCELY", "PARCELY", 2400, 2440);
  ini.Radek(povodi_radek, "POVODI", "POVODI", 2360, 2400);
  ini.Radek(vzdalenost_sachet, "VZDALENOST_SACHET", "VZDÁLENOST ŠACHET", 2320, 2360);
  ini.Radek(nazvy_sachet, "NAZVY_SACHET", "NÁZVY ŠACHET", 2250);

  orientace_sachet.zapnuto = ini.Priznak("ORIENTACE_SACHET", "ORIENTACE_SACHET", 1);
  orientace_sachet.prumer = ini.Delka("ORIENTACE_SACHET", "PRUMER", 20);
  orientace_sachet.vyska_popisu = ini.Delka("ORIENTACE_SACHET", "VYSKA_POPISU", 20);
  orientace_sachet.start = ini.Delka("ORIENTACE_SACHET", "START", 2240);

  ini.Radek(nadpis, "NADPIS", "Podélný profil stoky", 1760, 60, 30);

  meritko.zapnuto = ini.Priznak("MERITKO", "MERITKO", 1);
  meritko.text = ini.Text("MERITKO", "TEXT", "MĚŘÍTKO");
  // The scale denominators are read without scaling: they are ratios, not lengths, so 1000 stays
  // 1000 at any meritko_vykresu.
  meritko.meritko_delka = ini.Cislo("MERITKO", "MERITKO_DELKA", 1000);
  meritko.meritko_vyska = ini.Cislo("MERITKO", "MERITKO_VYSKA", 100);
  meritko.vyska = ini.Delka("MERITKO", "VYSKA", 50);
  meritko.vyska_popisu = ini.Delka("MERITKO", "VYSKA_POPISU", 20);
  meritko.start = ini.Delka("MERITKO", "START", 1530);

  ini.Radek(kota_upr_terenu, "KOTA_UPR_TERENU", "KÓTA UPRAVENÉHO TERÉNU", 470, 600);
  ini.Radek(hloubka_vykopu, "HLOUBKA_VYKOPU", "HLOUBKA VÝKOPU", 370, 450);
  ini.Radek(kota_dna_potrubi, "KOTA_DNA_POTRUBI", "KÓTA DNA POTRUBÍ", 210, 350);
  ini.Radek(kota_terenu, "KOTA_TERENU", "KÓTA TERÉNU", 30, 190);

  srovnavaci_rovina.text = ini.Text("SROVNAVACI_ROVINA", "TEXT", "SROVNÁVACÍ ROVINA");
  srovnavaci_rovina.vyska = ini.Cislo("SROVNAVACI_ROVINA", "VYSKA", 30);
  srovnavaci_rovina.vyska_popisu = ini.Delka("SROVNAVACI_ROVINA", "VYSKA_POPISU", 20);
  staniceni_radek.text = ini.Text("STANICENI", "TEXT", "STANIČENÍ [Km],[m]");
  staniceni_radek.vyska = ini.Delka("STANICENI", "VYSKA", 30);
  staniceni_radek.vyska_popisu = ini.Delka("STANICENI", "VYSKA_POPISU", 20);

  // These four default bands are stacked upwards without gaps, 40 units each, from 175 to 335.
  ini.Radek(sklon_delka, "SKLON_DELKA", "SKLON [promile] - DÉLKA [m]", 175, 215);
  ini.Radek(dn_material_delka, "DN_MATERIAL_DELKA", "DN [mm] - MATERIÁL - DÉLKA [m]", 215, 255);
  ini.Radek(kapacita_rychlost, "KAPACITA_RYCHLOST", "KAPACITA [l/s] - RYCHLOST [m/s]", 255, 295);
  ini.Radek(navr_prutok_rychlost, "NAVR_PRUTOK_RYCHLOST", "NAVR.PRUTOK [l/s] - RYCHLOST [m/s]", 295, 335);

  hladina = ini.Priznak("HLADINA", "hladina", 1);
  otoc_nazvy_sachet = ini.Cislo("OTOC_NAZVY_SACHET", "otoc_nazvy_sachet", 1);
  vyskove_koty = ini.Priznak("VYSKOVE_KOTY", "vyskove_koty", 0);
  min_vzdalenost_m = ini.DesetinneCislo("VYSKOVE_KOTY", "min_vzdalenost_m", "2.0");
  min_vyska_m = ini.DesetinneCislo("VYSKOVE_KOTY", "min_vyska_m", "0.05");
}

namespace {

// The farthest a length of the sheet may reach: 100 m of paper. A damaged VYKRES.INI or project
// may give any int; within this bound the layout's sums and differences of lengths stay ints.
constexpr int MAX_DELKA_LISTU = 1000000;

// The bound is symmetric, so negative positions survive: -50 stays, while 5,000,000 becomes
// 1,000,000.
void Omez(int& v) { v = std::clamp(v, -MAX_DELKA_LISTU, MAX_DELKA_LISTU); }
template <class R>
void OmezRadek(R& r) {
  Omez(r.vyska);
  Omez(r.vyska_popisu);
  Omez(r.start);
  // The upper edge is bounded only for row types that have one; for S_RadekBezKonce this statement
  // is dropped at compile time.
  if constexpr (requires { r.konec; }) Omez(r.konec);
}

}  // namespace

// Bounds first and derives afterwards, so the scales and pasy never take an unbounded value.
// Running it again without other changes gives the same result, so it can follow any edit of the
// settings.
void CVykres::NastavVykres() {
  // every length and scale within the reach of the layout's arithmetic
  for (int* v : {&ramecek_left, &ramecek_top, &ramecek_right, &ramecek_bottom, &rozpiska_odspodu, &rozpiska_zprava,
                 &rozpiska_sirka, &rozpiska_vyska, &vzdalenost_znacek, &legenda, &meritko.meritko_delka,
                 &meritko.meritko_vyska, &meritko.vyska, &meritko.vyska_popisu, &meritko.start,
                 &orientace_sachet.prumer, &orientace_sachet.vyska_popisu, &orientace_sachet.start,
                 &srovnavaci_rovina.vyska, &srovnavaci_rovina.vyska_popisu, &staniceni_radek.vyska,
                 &staniceni_radek.vyska_popisu})
    Omez(*v);
  for (S_RadekTabulky* r : {&uzemi, &povrch_uzemi, &parcely, &povodi_radek, &vzdalenost_sachet, &kota_upr_terenu,
                            &hloubka_vykopu, &kota_dna_potrubi, &kota_terenu, &sklon_delka, &dn_material_delka,
                            &kapacita_rychlost, &navr_prutok_rychlost})
    OmezRadek(*r);
  OmezRadek(nazvy_sachet);
  OmezRadek(nadpis);
  for (int& v : rozpiska_ram) Omez(v);
  for (int& v : rozpiska_ram_vykres) Omez(v);
  for (int& v : tloustky) Omez(v);
  // With the default denominators 1000 and 100, both drawing scales come out as 100.
  meritko_delka_f = static_cast<float>(meritko.meritko_delka * 0.1);
  meritko_vyska_f = static_cast<float>(meritko.meritko_vyska);
  // The search starts at the second character, so the mark needs a name before it: "Arial CYR"
  // selects 1049, "Arial CE" 1029. An empty font name is simply not found and also gives 1029.
  dll_lang_SetKeyBoardLang(font.find(" CYR", 1) != std::string::npos ? 1049 : 1029);
  // These are copies. After a row's edges change, pasy keeps the old ones until this method runs
  // again.
  pasy = {kota_terenu.start,     kota_terenu.konec,     kota_dna_potrubi.start, kota_dna_potrubi.konec,
          hloubka_vykopu.start, hloubka_vykopu.konec, kota_upr_terenu.start,  kota_upr_terenu.konec};
}

// Calls must come in pairs, true before false. A second true in a row would back up the heights
// already enlarged, and the original ones would be lost.
void CVykres::PrestavVyskuTextu(bool zvetsit) {
  if (!zvetsit) {
    // Puts back the whole base part, not just the heights, so a setting of that part changed
    // between the two calls is undone too. Colours and meritko_textu lie outside it and keep their
    // values.
    static_cast<S_ZalohaVykresu&>(*this) = zaloha;
    return;
  }
  zaloha = static_cast<const S_ZalohaVykresu&>(*this);
  const float m = meritko_textu;
  for (S_RadekTabulky* r : {&uzemi, &povrch_uzemi, &parcely, &povodi_radek, &vzdalenost_sachet, &kota_upr_terenu,
                            &hloubka_vykopu, &kota_dna_potrubi, &kota_terenu, &sklon_delka, &dn_material_delka,
                            &kapacita_rychlost, &navr_prutok_rychlost}) {
    // At factor 1.5 a height of 30 becomes 45, but 25 becomes 37. Because of this truncation,
    // dividing would not bring the old height back; the backup does.
    r->vyska = ZvetsiVysku(r->vyska, m);
    r->vyska_popisu = ZvetsiVysku(r->vyska_popisu, m);
  }
  for (S_RadekBezKonce* r : {&nazvy_sachet, &nadpis}) {
    r->vyska = ZvetsiVysku(r->vyska, m);
    r->vyska_popisu = ZvetsiVysku(r->vyska_popisu, m);
  }
  meritko.vyska = ZvetsiVysku(meritko.vyska, m);
  meritko.vyska_popisu = ZvetsiVysku(meritko.vyska_popisu, m);
  for (S_TitulekRadku* r : {&srovnavaci_rovina, &staniceni_radek}) {
    r->vyska = ZvetsiVysku(r->vyska, m);
    r->vyska_popisu = ZvetsiVysku(r->vyska_popisu, m);
  }
  // Only the text of the orientation marks grows; their diameter stays.
  orientace_sachet.vyska_popisu = ZvetsiVysku(orientace_sachet.vyska_popisu, m);
}

// Takes the lowest start among the rows switched on, beginning from the frame's top. With the
// built-in defaults that is 2240, from the orientation marks; with these switched off it is 2320,
// from vzdalenost_sachet.
int CVykres::VratHorniOkraj() {
  int okraj = ramecek_top;
  for (const S_RadekTabulky* r : {&uzemi, &povrch_uzemi, &parcely, &povodi_radek, &vzdalenost_sachet})
    if (r->zapnuto) okraj = std::min(okraj, r->start);
  if (orientace_sachet.zapnuto) okraj = std::min(okraj, orientace_sachet.start);
  return okraj;
}

int CVykres::VratNejvyssiPopis() {
  int nejvyssi = 0;
  bool prvni = true;
  for (const S_RadekTabulky* r : {&hloubka_vykopu, &kota_dna_potrubi, &kota_terenu, &kota_upr_terenu}) {
    const int konec = r->zapnuto ? r->konec : 0;
    // The first row is taken as it is, so four shown rows that all end below zero give a negative
    // result instead of 0. With the built-in defaults the result is 600, or 450 without
    // kota_upr_terenu.
    nejvyssi = prvni ? konec : std::max(nejvyssi, konec);
    prvni = false;
  }
  return nejvyssi;
}

void CVykres::NastavRamecek(char zapnout, int, int, int, int) { ramecek = static_cast<unsigned char>(zapnout); }

// A null text clears the title.
void CVykres::NastavNadpis(const char* text) { nadpis.text = plt::Utf8Left(text ? text : "", MAX_TEXT_INI); }

void CVykres::NastavTabulky(bool uzemi_a_povrch, bool, bool parcel, bool povodi, bool hladina_) {
  // One switch governs both rows, so they are shown or hidden together.
  uzemi.zapnuto = uzemi_a_povrch;
  povrch_uzemi.zapnuto = uzemi_a_povrch;
  parcely.zapnuto = parcel;
  povodi_radek.zapnuto = povodi;
  hladina = hladina_;
}

void CVykres::ZapniVypniVykopy(bool zapnout) { hloubka_vykopu.zapnuto = zapnout; }

void CVykres::UpravNadpisUprTeren(const char* text) {
  kota_upr_terenu.text = plt::Utf8Left(text ? text : "", MAX_TEXT_RADKU);
}

void CVykres::UpravPoziciUprTeren(int start, int konec) {
  // The edges are stored as given, neither scaled nor bounded, and reach pasy only with the next
  // NastavVykres.
  kota_upr_terenu.start = start;
  kota_upr_terenu.konec = konec;
}

// Replaces the titles read from VYKRES.INI, so it has to run after SetDefault or NactiIni, which
// would set them back. A title whose text is missing in the language keeps its present wording.
void CVykres::ModifyByActualLanguage() {
  NastavTitulek(uzemi.text, 572);
  NastavTitulek(povrch_uzemi.text, 573);
  NastavTitulek(parcely.text, 574);
  NastavTitulek(povodi_radek.text, 575);
  NastavTitulek(vzdalenost_sachet.text, 576);
  NastavTitulek(nazvy_sachet.text, 577);
  NastavTitulek(nadpis.text, 578);
  NastavTitulek(meritko.text, 579);
  NastavTitulek(kota_upr_terenu.text, 580);
  NastavTitulek(hloubka_vykopu.text, 581);
  NastavTitulek(kota_dna_potrubi.text, 582);
  NastavTitulek(kota_terenu.text, 583);
  NastavTitulek(srovnavaci_rovina.text, 584);
  NastavTitulek(staniceni_radek.text, 585);
  NastavTitulek(sklon_delka.text, 586);
  NastavTitulek(dn_material_delka.text, 587);
  NastavTitulek(kapacita_rychlost.text, 588);
  NastavTitulek(navr_prutok_rychlost.text, 589);
}

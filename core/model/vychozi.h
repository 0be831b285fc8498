#pragma once
// Values that the editing dialogs remember between uses: the first-object block and the defaults
// of new labels and elevation marks. The route's constructor returns them to their start values.

#include <cstdint>
#include <optional>
#include <string>

// One group per kind of first object; each ends with the accepted flag and the screen position at
// which the editor opens.
struct S_NovyMaterial {
  double staniceni = 0.0;
  unsigned char tvar = 0;
  double dn = 0.0;
  std::optional<std::string> popis;
  float drsnost = 0.0f;
  float manning = 0.0f;
  unsigned char prijato = 0;
  int32_t x = 0, y = 0;
};

struct S_NovyPas {
  double staniceni = 0.0;
  std::optional<std::string> popis;
  unsigned char prijato = 0;
  int32_t typ = 0;  // 7, 8, 11 or 12
  int32_t x = 0, y = 0;
};

struct S_NovySoubeh {
  double zacatek = 0.0;
  double konec = 0.0;
  std::optional<std::string> popis;
  unsigned char prijato = 0;
  int32_t typ = 0;  // 10
  int32_t x = 0, y = 0;
};

struct S_NovyVykop {
  double staniceni = 0.0;
  double ls = 0.0;
  double sd = 0.0;
  double ps = 0.0;
  unsigned char prijato = 0;
  int32_t x = 0, y = 0;
};

struct S_NovaChranicka {
  double zacatek = 0.0;
  double konec = 0.0;
  double rozdil_nivelety = 0.0;
  double dn = 0.0;
  std::optional<std::string> text;
  unsigned char prijato = 0;
  int32_t typ = 0;  // 5
  int32_t x = 0, y = 0;
};

struct S_NovaVlozka {
  double staniceni = 0.0;
  double dn = 0.0;
  double prutok = 0.0;
  unsigned char leva = 0;
  std::optional<std::string> popis;
  unsigned char prijato = 0;
  int32_t x = 0, y = 0;
};

struct S_NovaSachta {
  double staniceni = 0.0;
  double teren = 0.0;
  double upr_teren = 0.0;
  double kota_horni = 0.0;
  double kota_dolni = 0.0;
  double podsyp = 0.0;
  std::optional<std::string> popis;
  double uhel = 0.0;
  unsigned char atyp = 0;
  double kota_poklopu = 0.0;
  double leva_sirka = 0.0;
  double dno = 0.0;
  double prava_sirka = 0.0;
  unsigned char prijato = 0;
  int32_t x = 0, y = 0;
};

struct S_NovaInvestice {
  double staniceni = 0.0;
  double kota = 0.0;
  double dn = 0.0;
  double dn2 = 0.0;
  std::optional<std::string> popis;
  unsigned char prijato = 0;
  int32_t x = 0, y = 0;
};

struct S_NovyBod {
  double staniceni = 0.0;
  double teren = 0.0;
  double upr_teren = 0.0;
  double kota_horni = 0.0;
  double kota_dolni = 0.0;
  double podsyp = 0.0;
  unsigned char prijato = 0;
  int32_t x = 0, y = 0;
};

struct S_NovyObjektBlok {
  S_NovyMaterial material;
  S_NovyPas pas;
  S_NovySoubeh soubeh;
  S_NovyVykop vykop;
  S_NovaChranicka chranicka;
  S_NovaVlozka vlozka;
  S_NovaSachta sachta;
  S_NovaInvestice investice;
  S_NovyBod bod;
};

// Appearance of the last applied label.
struct S_VychoziPopis {
  uint32_t barva = 0;  // 0x00BBGGRR
  int32_t vyska_popisu = 0;
  int32_t cary = 0;
  int32_t svisle = 0;
};

// Appearance of the last applied elevation mark.
struct S_VychoziVKota {
  int32_t orientace = 0;
  int32_t vypln = 0;
  uint32_t barva = 0;  // 0x00BBGGRR
  int32_t vyska_popisu = 0;
};

extern S_NovyObjektBlok S_NovyObjekt;
extern S_VychoziPopis g_VychoziPopis;
extern S_VychoziVKota g_VychoziVKota;

// The start values that a new route gives the three.
void NastavVychoziHodnotyDialogu();

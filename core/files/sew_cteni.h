#pragma once
// The older text project (".sew"): the file is read whole into the objects below first, so that
// a bad line changes nothing, and the route is then built from them in one go.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/simul.h"

class C_Trasa;
class CVykres;

namespace sewcteni {

// Levels of a point or manhole line as the file gives them (-1000.0 not given; a negative value
// above that is a depth).
struct S_UrovneSew {
  double teren = -1000.0;
  double upr_teren = -1000.0;
  double kota_horni = -1000.0;
  double kota_dolni = -1000.0;
  double podsyp = -1000.0;
};

struct S_BodSew {
  double st = 0.0;
  S_UrovneSew u;
};

struct S_SachtaSew {
  std::string nazev;
  double st = 0.0;
  S_UrovneSew u;
  double uhel = 0.0;
  double dolni_okraj = 0.0;
  double horni_okraj = 0.0;
  double kota_poklopu = 0.0;
  unsigned char atyp = 0;
};

// A connection of the manhole that the line `sachta` (an index into S_ProjektSew::sachty) gave.
struct S_PripojkaSew {
  uint32_t sachta = 0;
  std::string nazev;
  double dno = 0.0;  // negative: a depth below the manhole's terrain
  double dn = 0.0;
  double prutok = 0.0;
  double uhel = 0.0;
};

struct S_MaterialSew {
  double st = 0.0;
  unsigned char tvar = 0;
  double dn = 0.0;
  float drsnost = 0.0f;
  std::string nazev;
};

struct S_InvesticeSew {
  double st = 0.0;
  double dno = 0.0;
  double dn = 0.0;
  double dn2 = 0.0;
  std::string nazev;
};

struct S_VlozkaSew {
  double st = 0.0;
  unsigned char leva = 0;
  double dn = 0.0;
  double prutok = 0.0;
  std::string nazev;
};

struct S_ChranickaSew {
  double od = 0.0;
  double do_ = 0.0;
  int32_t dn = 0;
  double rozdil = 0.0;
  std::string nazev;
};

struct S_SoubehSew {
  double od = 0.0;
  double do_ = 0.0;
  int32_t uroven = 0;
  std::string nazev;
};

struct S_VykopSew {
  double st = 0.0;
  double ls = 0.0;
  double sd = 0.0;
  double ps = 0.0;
};

// A land-use, cadastral, parcel or catchment boundary (`typ` is the record type).
struct S_PasSew {
  int32_t typ = 0;
  double st = 0.0;
  std::string nazev;
};

// A user datum plane at the first record of the stationing.
struct S_RovinaSew {
  double st = 0.0;
  double rovina = 0.0;
};

struct S_VKotaSew {
  double st = 0.0;
  double kota = 0.0;
  int32_t orientace = 0;
  int32_t vypln = 0;
  int32_t barva = 0;
  int32_t vyska = 0;
};

struct S_PopisSew {
  double st = 0.0;
  double kota = 0.0;
  double pod_st = 0.0;
  double pod_kota = 0.0;
  int32_t barva = 0;
  int32_t vyska = 0;
  std::vector<std::string> radky;
};

enum class Druh : uint8_t {
  bod, sachta, pripojka, material, investice, vlozka, chranicka, soubeh, vykop, pas, rovina, vkota, popis
};

// One object line: its kind and its index in the vector of that kind.
struct S_Poradi {
  Druh druh;
  uint32_t index;
};

// Everything the file holds but the settings. Texts are UTF-8.
struct S_ProjektSew {
  std::vector<S_BodSew> body;
  std::vector<S_SachtaSew> sachty;
  std::vector<S_PripojkaSew> pripojky;
  std::vector<S_MaterialSew> materialy;
  std::vector<S_InvesticeSew> investice;
  std::vector<S_VlozkaSew> vlozky;
  std::vector<S_ChranickaSew> chranicky;
  std::vector<S_SoubehSew> soubehy;
  std::vector<S_VykopSew> vykopy;
  std::vector<S_PasSew> pasy;
  std::vector<S_RovinaSew> roviny;
  std::vector<S_VKotaSew> vkoty;
  std::vector<S_PopisSew> popisy;
  std::vector<S_Poradi> poradi;  // every object line, in the order of the file
  std::vector<S_Simul> vysledky;
};

// Reads the file's bytes: 0, or the number of the bad line (as the old reader counted lines).
// The settings go into `nastaveni`, which is not touched beyond the values the file names.
int RozeberSew(std::string_view obsah, S_ProjektSew& projekt, CVykres& nastaveni);

// Builds the objects into the empty route with the same result as adding them one by one in
// the order of the file, and interpolates the whole list once at the end.
void PostavTrasu(C_Trasa& trasa, const S_ProjektSew& projekt);

// The failure text of a bad line: language text 553 with the line number put in.
std::string TextChybyRadku(int radek);

}  // namespace sewcteni

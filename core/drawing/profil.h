#pragma once
// Working state and small helpers of the profile builder: what one rebuild of the display list
// keeps between the walk of the route and the element drawers, the footnotes of the table bands,
// and the lookups that the drawers make on every vertical.

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawing/kresli.h"

struct S_Trasa;
struct DL_Trasa;
struct S_Simul;
struct S_Mat;
class C_Trasa;

namespace tvorba {

// Sheet coordinates saturate here instead of overflowing: an absurd level read from a file
// lands far outside the frame, never in undefined behaviour. The bound leaves room for the
// small offsets that the drawers add to a coordinate afterwards.
constexpr int MEZ_SOURADNICE = 1000000000;
inline int NaSouradnici(double v) {
  if (std::isnan(v)) return 0;
  if (v >= MEZ_SOURADNICE) return MEZ_SOURADNICE;
  if (v <= -MEZ_SOURADNICE) return -MEZ_SOURADNICE;
  return static_cast<int>(v);  // truncation toward zero
}
// a + b on sheet coordinates without overflow
inline int Secti(int a, long long b) {
  long long s = static_cast<long long>(a) + b;
  if (s > INT_MAX) return INT_MAX;
  if (s < INT_MIN) return INT_MIN;
  return static_cast<int>(s);
}

// Number of characters (code points) of a UTF-8 text: the band-label fit rule and the name limits
// count characters, not bytes.
inline int DelkaVZnacich(std::string_view text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
// The first `znaku` characters of a UTF-8 text, never cutting inside a character.
std::string OrizniNaZnaky(std::string_view text, int znaku);

// Name codes of a manhole name: "$S", "$V" and "$K".
struct S_KodyNazvu {
  std::string nazev;     // the text before the earliest marker
  std::string smer;      // direction label (after "$V", else after "$K"), at most 64 characters
  bool bez_odtoku = false;     // "$S": no outflow arrow
  bool bez_smeru = false;      // "$K" without "$V": no direction line
};
S_KodyNazvu RozeberNazevSachty(std::string_view popis);
// The name of an atypical manhole cut at `prvni`, else at `druhy` (the whole text without both).
std::string OrizniNazevNaKodu(std::string_view popis, std::string_view prvni, std::string_view druhy);

// Records at nearly the same stationing, for the text suppression of the verticals. Built once
// per rebuild from the route (which the walk does not reorder), it gives exactly what a scan of
// the route in list order would give, in logarithmic time.
class C_IndexStaniceni {
 public:
  void Postav(DL_Trasa* hlava);
  void Postav(const std::vector<S_Trasa*>& zaznamy);  // the records in list order
  void Vycisti();
  bool JePostaven() const { return postaven; }
  // the first record other than `r`, in list order, whose stationing differs by less than 0.01
  // and whose type is `typ` (any type when typ < 0); null when none
  S_Trasa* PrvniJiny(const S_Trasa* r, double staniceni, int typ) const;
  // The connection flows of the manholes within 0.001 of `staniceni`, added in list order (as
  // the route's own sum over the whole list adds them)
  double SoucetPritoku(double staniceni) const;

 private:
  struct S_Polozka {
    double staniceni;
    int poradi;
    S_Trasa* zaznam;
  };
  std::vector<S_Polozka> polozky;  // sorted by stationing, then list order
  bool postaven = false;
};

// Manhole lines by x: the owner of the first line record of kind 12 with an end at x whose owner
// is a manhole. The line list only grows during a rebuild, so the index takes in the lines
// appended since the last question and answers as the full scan would.
class C_IndexSachet {
 public:
  void Vycisti();
  S_Trasa* Najdi(SL_Line* hlava_seznamu, int x);

 private:
  SL_Line* posledni = nullptr;  // last node taken in
  std::unordered_map<int, S_Trasa*> prvni;
};

// The grade and the DN at a stationing, asked on every vertical. The walk does not change the
// pipe levels or the materials, so while the list is in stationing order they are answered from
// arrays built once per rebuild, with the same result as the route's own walk from the head;
// a list out of order (a stationing shift before its rebuild) is asked the route itself.
class C_DotazyTrasy {
 public:
  void Postav(C_Trasa* trasa);
  void Postav(C_Trasa* trasa, const std::vector<S_Trasa*>& zaznamy);  // the records in list order
  void Vycisti();
  float VratSpad(double s);
  double VratDN(double s);
  // The route's VratMaterial, with the same copy of the user profile when `kopirovat` is set.
  S_Mat* VratMaterial(double s, bool kopirovat);
  // The route's VratQ_dolniho_potrubi: the flow gathered from the tail comes from sums made once.
  float VratQ_dolniho_potrubi(double s);

 private:
  C_Trasa* trasa = nullptr;
  bool serazeno = false;
  std::vector<S_Trasa*> zaznamy;    // list order
  std::vector<double> staniceni;
  std::vector<int> lom_pred;        // nearest grade break at or before i; -1 none
  std::vector<int> lom_po;          // nearest grade break at or after i; -1 none
  int kurzor_spadu = 0;             // first position above the stationing asked last
  std::vector<double> st_materialu; // material records in list order
  std::vector<double> dn_materialu;
  std::vector<S_Trasa*> zaznamy_materialu;
  std::vector<double> od_konce;     // flow gathered from the tail down to position i, tail first
};

}  // namespace tvorba

// State of one rebuild; the profile builder resets it at the start of every rebuild.
struct CKresli::S_StavProfilu {
  bool bezi = false;  // a rebuild is under way (the indexes are valid)

  // scale factors of the rebuild
  double h = 100.0;  // horizontal (meritko_delka_f)
  double v = 100.0;  // vertical (meritko_vyska_f)
  double m = 1.0;    // sheet multiplier (meritko_vykresu)

  // drawer state of the verticals and the object drawers
  int posledni_x_sloupce = INT_MIN;         // last text column of the level rows
  int posledni_x_popisu_objektu = INT_MIN;  // last object label (crossings, branches, sleeves)
  double posledni_kota_staniceni = -1000.0; // last automatic level mark
  double posledni_kota_vyska = -1000.0;
  double chranicka_posun = -1000.0;         // open sleeve: level difference and height
  double chranicka_vyska = -1000.0;
  double nesene_dno = 100000.0;             // carried manhole bottom
  bool nejvyssi_sachta_popsana = false;
  S_Simul* simul_posledni = nullptr;        // simulation record found last

  // footnotes of the band labels
  int pocet_poznamek = 0;
  bool poznamka = false;
  int poznamky_x = 0;
  int poznamky_y = 0;

  // walk of the route
  S_Trasa* predchozi_svislice = nullptr;
  S_Trasa* prvni_svislice = nullptr;

  std::vector<S_Trasa*> zaznamy;  // the records in list order
  std::vector<DL_Trasa*> soubehy; // nodes of the parallel-run records, met by the walk

  // last record of each type, for the highest manhole's name (looked up once per rebuild)
  std::unordered_map<int, S_Trasa*> posledni_typu;

  tvorba::C_IndexStaniceni index_staniceni;
  tvorba::C_IndexSachet index_sachet;
  tvorba::C_DotazyTrasy dotazy;
  S_Trasa* prvni_se_rovinou = nullptr;  // first record that can carry a datum plane

  void Resetuj();
};

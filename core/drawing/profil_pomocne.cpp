// Small helpers of the profile builder: saturating sheet coordinates, character counts of UTF-8
// texts, manhole name codes and the lookups of the verticals.

#include "drawing/profil.h"

#include <algorithm>
#include <cmath>

#include "drawing/kresli.h"
#include "hydraulics/pritoky.h"
#include "model/trasa.h"

namespace tvorba {

// Bytes of the form 10xxxxxx continue a UTF-8 character, so only the other bytes are counted. The
// cut falls on the byte that starts character znaku + 1, which keeps a multi-byte character whole.
// For "čáp" and znaku = 2 the loop stops at 'p' with i = 4 and returns the four bytes of "čá". A
// shorter text comes back unchanged, and a zero or negative count gives an empty string.
std::string OrizniNaZnaky(std::string_view text, int znaku) {
  if (znaku <= 0) return std::string();
  int n = 0;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80) {
      if (n == znaku) break;
      ++n;
    }
  }
  return std::string(text.substr(0, i));
}

// Splits "A1$Vsever" into nazev "A1" and smer "sever". $V takes precedence over $K, and only a
// direction taken from $K sets bez_smeru. The direction runs from behind its code to the end of
// the text, at most 64 characters, so any later code stays inside it.
S_KodyNazvu RozeberNazevSachty(std::string_view popis) {
  S_KodyNazvu k;
  size_t pS = popis.find("$S");
  size_t pV = popis.find("$V");
  size_t pK = popis.find("$K");
  k.bez_odtoku = pS != std::string_view::npos;
  if (pV != std::string_view::npos) {
    k.smer = OrizniNaZnaky(popis.substr(pV + 2), 64);
  } else if (pK != std::string_view::npos) {
    k.smer = OrizniNaZnaky(popis.substr(pK + 2), 64);
    k.bez_smeru = true;
  }
  // npos is the largest size_t, so the minimum ignores codes that are absent and equals npos only
  // when the text has none of them; the whole text is then the name.
  size_t konec = std::min({pS, pV, pK});
  k.nazev = std::string(popis.substr(0, konec == std::string_view::npos ? popis.size() : konec));
  return k;
}

// The order of the arguments is a priority, not a position: druhy is searched only when prvni does
// not occur at all. With neither present the text is returned whole.
std::string OrizniNazevNaKodu(std::string_view popis, std::string_view prvni, std::string_view druhy) {
  size_t p = popis.find(prvni);
  if (p == std::string_view::npos) p = popis.find(druhy);
  return std::string(popis.substr(0, p == std::string_view::npos ? popis.size() : p));
}

void C_IndexStaniceni::Postav(DL_Trasa* hlava) {
  std::vector<S_Trasa*> z;
  for (DL_Trasa* u = hlava; u; u = u->next) z.push_back(u->data);
  Postav(z);
}

// Copies each stationing and keeps the record pointer, so the index must be built again after
// stationings change or records are freed. The entries must not be null. poradi keeps the place in
// the input, which lets the queries answer as a walk from the head would even after sorting.
void C_IndexStaniceni::Postav(const std::vector<S_Trasa*>& zaznamy) {
  polozky.clear();
  polozky.reserve(zaznamy.size());
  int i = 0;
  for (S_Trasa* r : zaznamy) polozky.push_back({r->staniceni, i++, r});
  auto mensi = [](const S_Polozka& a, const S_Polozka& b) { return a.staniceni < b.staniceni; };
  // the route is kept in stationing order; only a list out of order needs the sort
  if (!std::is_sorted(polozky.begin(), polozky.end(), mensi)) std::stable_sort(polozky.begin(), polozky.end(), mensi);
  postaven = true;
}

void C_IndexStaniceni::Vycisti() {
  polozky.clear();
  polozky.shrink_to_fit();
  postaven = false;
}

// Returns the record that comes first in input order among those closer than 0.01 to the
// stationing, or null. A negative typ accepts every type, and a null r excludes nothing.
S_Trasa* C_IndexStaniceni::PrvniJiny(const S_Trasa* r, double staniceni, int typ) const {
  // Every candidate lies in the stretch (s - 0.01, s + 0.01); the exact test below decides, and a
  // slightly wider search start guards against rounding of the subtraction.
  auto od = std::lower_bound(polozky.begin(), polozky.end(), staniceni - 0.011,
                             [](const S_Polozka& a, double s) { return a.staniceni < s; });
  const S_Polozka* nej = nullptr;
  for (auto it = od; it != polozky.end() && it->staniceni < staniceni + 0.011; ++it) {
    if (it->zaznam == r) continue;
    if (!(std::fabs(it->staniceni - staniceni) < 0.01)) continue;
    if (typ >= 0 && it->zaznam->typ != typ) continue;
    // The scan runs by stationing, which differs from input order when the list had to be sorted.
    // If 10.005 was entered before 10.000, a query at 10.002 meets 10.000 first, yet 10.005 wins
    // through its lower poradi.
    if (!nej || it->poradi < nej->poradi) nej = &*it;
  }
  return nej ? nej->zaznam : nullptr;
}

// Adds up the flows of the connections of all manholes closer than 0.001 to the stationing; the
// result is 0 when there are none.
double C_IndexStaniceni::SoucetPritoku(double staniceni) const {
  auto od = std::lower_bound(polozky.begin(), polozky.end(), staniceni - 0.0011,
                             [](const S_Polozka& a, double s) { return a.staniceni < s; });
  std::vector<const S_Polozka*> sachty;
  for (auto it = od; it != polozky.end() && it->staniceni < staniceni + 0.0011; ++it) {
    const S_Trasa* p = it->zaznam;
    if (p->typ != TYP_SACHTA || !p->sachta || !(std::fabs(it->staniceni - staniceni) < 0.001)) continue;
    sachty.push_back(&*it);
  }
  // Floating-point sums depend on the order of addition, so the manholes are put back into input
  // order before adding.
  std::sort(sachty.begin(), sachty.end(), [](const S_Polozka* a, const S_Polozka* b) { return a->poradi < b->poradi; });
  double soucet = 0.0;
  for (const S_Polozka* i : sachty)
    for (const SL_Prip* c = i->zaznam->sachta->pripojky; c; c = c->next)
      if (c->pripojka) soucet += c->pripojka->prutok;
  return soucet;
}

void C_IndexSachet::Vycisti() {
  posledni = nullptr;
  prvni.clear();
}

// Reads the line list incrementally: each call takes in only the lines behind posledni and then
// looks x up in the map. This relies on new lines being appended at the tail, and on Vycisti being
// called before the list is emptied or replaced. The type and owner of a line are read once, when
// it is passed.
S_Trasa* C_IndexSachet::Najdi(SL_Line* hlava_seznamu, int x) {
  SL_Line* u = posledni ? posledni->next : hlava_seznamu;
  for (; u; u = u->next) {
    posledni = u;
    const C_Line* c = u->line;
    if (!c || c->TypVkt != 12 || !c->owner || c->owner->typ != TYP_SACHTA) continue;
    // emplace keeps an existing key, so the earliest line in the list wins for a shared x, just as
    // in a walk from the head.
    prvni.emplace(c->x1, c->owner);
    prvni.emplace(c->x2, c->owner);
  }
  auto it = prvni.find(x);
  return it == prvni.end() ? nullptr : it->second;
}

void C_DotazyTrasy::Postav(C_Trasa* tr) {
  std::vector<S_Trasa*> z;
  if (tr)
    for (DL_Trasa* u = tr->hlava; u; u = u->next) z.push_back(u->data);
  Postav(tr, z);
}

// Prepares the arrays for the four queries below. They hold copies and raw pointers, so they are
// valid only while the route's records stay unchanged. A null route leaves the object empty and
// the queries return zero or null.
void C_DotazyTrasy::Postav(C_Trasa* tr, const std::vector<S_Trasa*>& z) {
  Vycisti();
  trasa = tr;
  if (!tr) return;
  zaznamy = z;
  staniceni.reserve(z.size());
  for (S_Trasa* r : z) {
    staniceni.push_back(r->staniceni);
    if (r->typ == TYP_MATERIAL && r->material) {
      st_materialu.push_back(r->staniceni);
      dn_materialu.push_back(r->material->dn);
      zaznamy_materialu.push_back(r);
    }
  }
  // The binary searches need ascending stationings. The negated comparison also fails for a NaN
  // next to another record, and the queries then hand over to the route's own methods.
  serazeno = true;
  for (size_t i = 1; i < staniceni.size(); ++i)
    if (!(staniceni[i - 1] <= staniceni[i])) serazeno = false;
  const int n = static_cast<int>(zaznamy.size());
  // lom_pred[i] is the nearest grade break at or before record i, lom_po[i] the nearest at or
  // after it, and -1 means none. With breaks at records 0 and 3 of five, lom_pred is 0,0,0,3,3 and
  // lom_po is 0,3,3,3,-1.
  lom_pred.assign(n, -1);
  lom_po.assign(n, -1);
  for (int i = 0, l = -1; i < n; ++i) {
    if (zaznamy[i]->niveleta_zadana == '*') l = i;
    lom_pred[i] = l;
  }
  for (int i = n - 1, l = -1; i >= 0; --i) {
    if (zaznamy[i]->niveleta_zadana == '*') l = i;
    lom_po[i] = l;
  }
  // added in the order the route's walk from the tail adds them, so the sums are the same bits
  od_konce.assign(static_cast<size_t>(n) + 1, 0.0);
  // od_konce[k] holds the route's own inflow plus what records k to n - 1 add, so the last element
  // is that inflow alone.
  od_konce[static_cast<size_t>(n)] = tr->pritok;
  for (int i = n - 1; i >= 0; --i) {
    double soucet = od_konce[static_cast<size_t>(i) + 1];
    PrictiPritok(zaznamy[i], soucet);
    od_konce[static_cast<size_t>(i)] = soucet;
  }
}

void C_DotazyTrasy::Vycisti() {
  trasa = nullptr;
  serazeno = false;
  zaznamy.clear();
  staniceni.clear();
  lom_pred.clear();
  lom_po.clear();
  kurzor_spadu = 0;
  st_materialu.clear();
  dn_materialu.clear();
  zaznamy_materialu.clear();
  od_konce.clear();
}

// The grade comes from the breaks around record N: the rise from kota_horni of the break before to
// kota_dolni of the break after, divided by their distance. From 200.00 at 0 to 201.00 at 50 it is
// 0.02. When N is itself a break both ends coincide, and the stretch from Q to that break is used
// instead. If that has no length either, the grade is 0.
float C_DotazyTrasy::VratSpad(double s) {
  if (!trasa) return 0.0f;
  if (!serazeno || std::isnan(s)) return trasa->VratSpad(s);
  const int n = static_cast<int>(zaznamy.size());
  if (n == 0) return 0.0f;
  // N: the first record above s (the tail when none); Q: the last grade break below s among the
  // records before N (the head when none)
  // the verticals ask at growing stationings: try the last answer and its next before searching
  auto nad = [&](int i) { return i >= n || staniceni[static_cast<size_t>(i)] > s; };
  // nad and pod hold together only for the index upper_bound would return, so a cursor that passes
  // both needs no search.
  auto pod = [&](int i) { return i == 0 || !(staniceni[static_cast<size_t>(i) - 1] > s); };
  int iN0;
  if (kurzor_spadu <= n && pod(kurzor_spadu) && nad(kurzor_spadu))
    iN0 = kurzor_spadu;
  else if (kurzor_spadu < n && pod(kurzor_spadu + 1) && nad(kurzor_spadu + 1))
    iN0 = kurzor_spadu + 1;
  else
    iN0 = static_cast<int>(std::upper_bound(staniceni.begin(), staniceni.end(), s) - staniceni.begin());
  kurzor_spadu = iN0;
  const int e = iN0 < n ? iN0 : n;
  const int iN = iN0 < n ? iN0 : n - 1;
  int j = e > 0 ? lom_pred[e - 1] : -1;
  while (j >= 0 && !(staniceni[j] < s)) j = j > 0 ? lom_pred[j - 1] : -1;
  const S_Trasa* q = j >= 0 ? zaznamy[j] : zaznamy[0];
  const S_Trasa* p = lom_pred[iN] >= 0 ? zaznamy[lom_pred[iN]] : zaznamy[0];
  const S_Trasa* r = lom_po[iN] >= 0 ? zaznamy[lom_po[iN]] : p;
  if (r->staniceni != p->staniceni)
    return static_cast<float>((r->kota_dolni - p->kota_horni) / (r->staniceni - p->staniceni));
  if (q != p && q->staniceni != p->staniceni)
    return static_cast<float>((p->kota_dolni - q->kota_horni) / (p->staniceni - q->staniceni));
  return 0.0f;
}

// A material record closes the stretch it applies to. With records at 30 and 80, a query at 30
// still gets the first, 30.02 gets the second, and 80.02 lies behind the last one and gives 0.
double C_DotazyTrasy::VratDN(double s) {
  if (!trasa) return 0.0;
  if (!serazeno || std::isnan(s)) return trasa->VratDN(s);
  // the material in force: the first whose stationing is above s - 0.01
  auto it = std::upper_bound(st_materialu.begin(), st_materialu.end(), s - 0.01);
  if (it == st_materialu.end()) return 0.0;
  return dn_materialu[static_cast<size_t>(it - st_materialu.begin())];
}

// The returned material stays owned by its record. With kopirovat set, the points of the pipe
// profile also replace the route's polygon, which ends up empty when the material has no profile
// name or the record no profile. If no material is in force, the polygon is left untouched.
S_Mat* C_DotazyTrasy::VratMaterial(double s, bool kopirovat) {
  if (!trasa) return nullptr;
  if (!serazeno || std::isnan(s)) return trasa->VratMaterial(s, kopirovat);
  auto it = std::upper_bound(st_materialu.begin(), st_materialu.end(), s - 0.01);
  if (it == st_materialu.end()) return nullptr;
  S_Trasa* p = zaznamy_materialu[static_cast<size_t>(it - st_materialu.begin())];
  if (kopirovat) {
    trasa->polygon_profilu.clear();
    if (!p->material->nazev_profilu.empty() && p->profil_potrubi) {
      for (const S_BodProfilu& b : p->profil_potrubi->body())
        trasa->polygon_profilu.push_back(S_BodPolygonu{b.x, b.y, 0.0});
    }
    trasa->pocet_bodu_polygonu = static_cast<int32_t>(trasa->polygon_profilu.size());
  }
  return p->material.get();
}

float C_DotazyTrasy::VratQ_dolniho_potrubi(double s) {
  if (!trasa) return 0.0f;
  if (!serazeno || std::isnan(s)) return trasa->VratQ_dolniho_potrubi(s);
  // the walk from the tail takes every record at or above s, then the branch pieces below them
  // up to the first manhole or material
  const int k = static_cast<int>(std::lower_bound(staniceni.begin(), staniceni.end(), s) - staniceni.begin());
  double vysledek = od_konce[static_cast<size_t>(k)];
  for (int j = k - 1; j >= 0; --j)
    if (!PrictiVlozkuPod(zaznamy[static_cast<size_t>(j)], vysledek)) break;
  return static_cast<float>(vysledek);
}

}  // namespace tvorba

// Must run before a new rebuild, because the drawers carry values from one vertical to the next
// and the indexes hold raw pointers. INT_MIN means no text column has been placed yet, so the
// first one is not shifted.
void CKresli::S_StavProfilu::Resetuj() {
  posledni_x_sloupce = INT_MIN;
  posledni_x_popisu_objektu = INT_MIN;
  posledni_kota_staniceni = -1000.0;
  posledni_kota_vyska = -1000.0;
  // -1000 in chranicka_vyska means that no sleeve is open, and 100000 in nesene_dno that no
  // manhole bottom is carried over; the drawers compare against these same numbers.
  chranicka_posun = -1000.0;
  chranicka_vyska = -1000.0;
  nesene_dno = 100000.0;
  nejvyssi_sachta_popsana = false;
  simul_posledni = nullptr;
  pocet_poznamek = 0;
  poznamka = false;
  poznamky_x = 0;
  poznamky_y = 0;
  predchozi_svislice = nullptr;
  prvni_svislice = nullptr;
  posledni_typu.clear();
  index_staniceni.Vycisti();
  index_sachet.Vycisti();
  dotazy.Vycisti();
  prvni_se_rovinou = nullptr;
  zaznamy.clear();
  soubehy.clear();
}

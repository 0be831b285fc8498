// Levels: interpolation of the four level kinds between the given points, the slope of the
// grade line and the datum planes.
//
// The whole-list pass runs after every load and every change of given levels, so it is linear:
// each kind is one walk with the nearest given neighbours of every record known in advance.
// Adding a record re-interpolates only the stretch between its given neighbours.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/trasa.h"

namespace {

bool Zadan(const S_Trasa* p, int druh) {
  switch (druh) {
    case 0: return p->teren_zadan == '*';
    case 1: return p->upr_teren_zadan == '*';
    case 2: return p->niveleta_zadana == '*';
    case 3: return p->podsyp_zadan == '*';
    default: return false;
  }
}

// A drop: the two pipe levels of the point differ.
bool MaSpad(const S_Trasa* p) { return std::fabs(p->kota_horni - p->kota_dolni) > 0.01; }

// What ends the walk upwards for a level kind: a given value, for the pipe levels also a drop.
bool JeHorniMez(const S_Trasa* p, int druh) { return Zadan(p, druh) || (druh == 2 && MaSpad(p)); }

double& Hodnota(S_Trasa* p, int druh) {
  switch (druh) {
    case 0: return p->teren;
    case 1: return p->upr_teren;
    default: return p->podsyp;
  }
}

}  // namespace

void C_Trasa::OverIndexUrovni() {
  if (index_urovni.zmeny != zmeny_seznamu) {
    index_urovni.zmeny = zmeny_seznamu;
    index_urovni.koty_platne = false;
    index_urovni.koty.clear();
    index_urovni.koty_id.clear();
    index_urovni.zadane_platne = false;
    index_urovni.konec = nullptr;
    index_urovni.spod_ustalen.fill(false);
    index_urovni.vrch_ustalen.fill(false);
    index_urovni.cekajici_koty.clear();
    index_urovni.cekajici_uzly.clear();
    index_urovni.pruchod_koty.clear();
    index_urovni.pruchod_uzly.clear();
    index_urovni.sbirat_prosle = false;
    index_urovni.uzel_v_praci = nullptr;
    index_urovni.prosle.clear();
    index_urovni.materialy_platne = false;
    index_urovni.materialy.clear();
    // A removed record may have carried a user datum plane.
    sr_propagovano = false;
  }
}

void C_Trasa::ZaznamenejZmenu() {
  OverIndexUrovni();
  S_IndexUrovni& x = index_urovni;
  x.cely_pruchod = true;
  x.koty_platne = false;
  x.koty.clear();
  x.koty_id.clear();
  x.zadane_platne = false;
  x.spod_ustalen.fill(false);
  x.vrch_ustalen.fill(false);
  x.materialy_platne = false;
  x.materialy.clear();
  sr_propagovano = false;
  // In stationing order, apart from the marks and labels, which may stand anywhere?
  bool mimo = false;
  const S_Trasa* predchozi = nullptr;
  for (DL_Trasa* u = hlava; u && !mimo; u = u->next) {
    const S_Trasa* p = u->data;
    if (p->typ == TYP_VKOTA || p->typ == TYP_POPIS) continue;
    if (predchozi && !(p->staniceni >= predchozi->staniceni)) mimo = true;
    predchozi = p;
  }
  neserazeno = mimo;
}

// The marks are kept sorted by the ID of their object, as it was when they were listed: a
// mark's ID changes only through ZmenVyskoveKoty (which lists them anew), through a release
// (to -2, which no upkeep looks for) and through the project reader's ID pass, after which the
// whole list is interpolated, which lists them anew too.
const std::vector<S_Trasa*>& C_Trasa::VratKoty() {
  OverIndexUrovni();
  if (!index_urovni.koty_platne) {
    auto& koty = index_urovni.koty;
    koty.clear();
    for (DL_Trasa* u = hlava; u; u = u->next) {
      if (u->data->vkota) koty.push_back(u->data);
    }
    std::stable_sort(koty.begin(), koty.end(),
                     [](const S_Trasa* a, const S_Trasa* b) { return a->id < b->id; });
    index_urovni.koty_id.clear();
    for (const S_Trasa* k : koty) index_urovni.koty_id.push_back(k->id);
    index_urovni.koty_platne = true;
  }
  return index_urovni.koty;
}

void C_Trasa::KotyObjektu(int32_t id, std::vector<S_Trasa*>& koty) {
  koty.clear();
  VratKoty();
  const auto& ids = index_urovni.koty_id;
  auto r = std::equal_range(ids.begin(), ids.end(), id);
  for (auto it = r.first; it != r.second; ++it) {
    S_Trasa* k = index_urovni.koty[static_cast<size_t>(it - ids.begin())];
    if (k->id == id && k->vkota) koty.push_back(k);
  }
}

void C_Trasa::ZaradKotu(S_Trasa* kota) {
  OverIndexUrovni();
  if (!index_urovni.koty_platne) return;
  auto& ids = index_urovni.koty_id;
  auto it = std::upper_bound(ids.begin(), ids.end(), kota->id);
  const auto i = it - ids.begin();
  ids.insert(it, kota->id);
  index_urovni.koty.insert(index_urovni.koty.begin() + i, kota);
}

// Walking down from `od` itself, the first node whose level of this kind is given.
DL_Trasa* C_Trasa::DolniZadany(DL_Trasa* od, int druh) {
  if (!od) return nullptr;
  OverIndexUrovni();
  if (!index_urovni.zadane_platne && konec) {
    index_urovni.konec = konec;
    for (int k = 0; k < 4; ++k) {
      DL_Trasa* z = nullptr;
      for (DL_Trasa* u = konec->prev; u; u = u->prev) {
        if (Zadan(u->data, k)) {
          z = u;
          break;
        }
      }
      index_urovni.zadany_pod[static_cast<size_t>(k)] = z;
      index_urovni.zadany[static_cast<size_t>(k)] = Zadan(konec->data, k) ? konec : z;
    }
    index_urovni.zadane_platne = true;
  }
  DL_Trasa* znamy = index_urovni.konec;
  DL_Trasa* pod_znamym = znamy ? znamy->prev : nullptr;
  for (DL_Trasa* u = od; u; u = u->prev) {
    if (u == znamy) return index_urovni.zadany[static_cast<size_t>(druh)];
    if (u == pod_znamym) return index_urovni.zadany_pod[static_cast<size_t>(druh)];
    if (Zadan(u->data, druh)) return u;
  }
  return nullptr;
}

// Walking up from `od` itself, the first node whose level of this kind is given.
DL_Trasa* C_Trasa::HorniZadany(DL_Trasa* od, int druh) {
  for (DL_Trasa* u = od; u; u = u->next) {
    if (Zadan(u->data, druh)) return u;
  }
  return nullptr;
}

// Walking up from `od` itself, the first record that ends the upward walk of this kind.
S_Trasa* C_Trasa::HorniMez(DL_Trasa* od, int druh) {
  for (DL_Trasa* u = od; u; u = u->next) {
    if (JeHorniMez(u->data, druh)) return u->data;
  }
  return nullptr;
}

// One record, one kind: x with its nearest given record below it (d) and its nearest upper
// bound above it (h: a given record, for the pipe levels also a drop), each null when there is
// none. A record between two given values is interpolated between them; one below the first or
// above the last given value takes that value, so that one pass gives what any number of passes
// would (interpolating towards an end that holds no given value needed a pass per record to
// settle); with no given value of the kind at all, the record's value is not given either (a
// project file holds only the given values, so this is what a saved and opened route has).
void C_Trasa::InterpolujZaznam(int druh, S_Trasa* x, S_Trasa* d, S_Trasa* h) {
  // As the walks name them: the head's record stands for a missing lower neighbour, the tail's
  // for a missing upper one, so that the head and the tail are recognised as such.
  S_Trasa* const dd = d ? d : hlava->data;
  S_Trasa* const hh = h ? h : konec->data;
  // The sump of a manhole (its bottom below the outgoing pipe) survives a move of the grade line.
  const double stara_dolni = x->kota_dolni;
  const double sump = x->sachta ? x->kota_dolni - x->sachta->dolni_kota : 0.0;
  auto dno_sachty = [&]() {
    if (!x->sachta) return;
    if (x->sachta->dolni_kota >= -999.0) {
      // A sump is measured between given levels only: one "not given" level on either side would
      // put a given bottom a thousand metres off.
      if (stara_dolni > MEZ_NEZADANE_KOTY && x->kota_dolni > MEZ_NEZADANE_KOTY) {
        x->sachta->dolni_kota = x->kota_dolni - sump;
      }
    } else {
      x->sachta->dolni_kota = x->kota_dolni;
    }
  };
  // A bottom never stands above the outgoing pipe, when that has a level.
  auto omez_dno = [&]() {
    if (x->sachta && x->kota_dolni > MEZ_NEZADANE_KOTY && x->sachta->dolni_kota > x->kota_dolni) {
      x->sachta->dolni_kota = x->kota_dolni;
    }
  };
  // Moves the marks of x from one level to another. When the level has moved, marks that lay
  // near the new level but not near the old one are brought onto it by the next pass.
  DL_Trasa* uzel = index_urovni.uzel_v_praci;
  index_urovni.uzel_v_praci = nullptr;
  bool znovu = false;
  auto zmen_koty = [&](double stara, double nova) {
    // A mark follows from one level to another, never to or from a level not given. A mark's
    // own record carries its object's ID but has no marks of its own.
    if (stara <= MEZ_NEZADANE_KOTY || nova <= MEZ_NEZADANE_KOTY || x->typ == TYP_VKOTA) return;
    ZmenVyskovuKotu(x->id, x->staniceni, stara, nova);
    if (stara != nova && !znovu && !obnova_undo && x->id >= 0 && uzel && uzel->data == x) {
      std::vector<S_Trasa*> koty;
      KotyObjektu(x->id, koty);
      if (!koty.empty()) {
        znovu = true;
        index_urovni.cekajici_uzly.push_back(uzel);
      }
    }
  };
  auto dno_sachty_s_kotami = [&]() {
    if (!x->sachta) return;
    const double stare = x->sachta->dolni_kota;
    dno_sachty();
    omez_dno();
    zmen_koty(stare, x->sachta->dolni_kota);
  };

  switch (druh) {
    case 0:
    case 1: {
      if (Zadan(x, druh)) return;
      double& v = Hodnota(x, druh);
      if (dd != x && hh != x) {
        if (d && h) {
          const double vd = Hodnota(d, druh);
          const double vh = Hodnota(h, druh);
          // Neighbours at one stationing would divide by zero: the lower one's value is taken.
          if (std::fabs(vh - vd) >= 0.01 && std::fabs(h->staniceni - d->staniceni) >= 0.001) {
            v = vd + (x->staniceni - d->staniceni) * (vh - vd) / (h->staniceni - d->staniceni);
          } else {
            v = vd;
          }
        } else if (d) {
          v = Hodnota(d, druh);
        } else if (h) {
          v = Hodnota(h, druh);
        } else {
          v = NEZADANA_KOTA;
        }
        return;
      }
      if (dd == x) {
        v = h ? Hodnota(h, druh) : NEZADANA_KOTA;
      } else {
        v = d ? Hodnota(d, druh) : NEZADANA_KOTA;
      }
      dno_sachty();
      omez_dno();
      return;
    }
    case 2: {
      if (Zadan(x, 2)) {
        dno_sachty_s_kotami();
        return;
      }
      if (dd != x && hh != x) {
        const double stara = x->kota_horni;
        if (d && h) {
          if (std::fabs(h->staniceni - d->staniceni) >= 0.001) {
            x->kota_horni = d->kota_horni + (x->staniceni - d->staniceni) *
                                                (h->kota_dolni - d->kota_horni) /
                                                (h->staniceni - d->staniceni);
          } else {
            x->kota_horni = d->kota_horni;
          }
        } else if (d) {
          x->kota_horni = d->kota_dolni;  // as the tail takes it
        } else if (h) {
          x->kota_horni = h->kota_dolni;  // as the head takes it
        } else {
          x->kota_horni = NEZADANA_KOTA;
        }
        x->kota_dolni = x->kota_horni;
        if (x->chranicka) {
          const double stare_dno = stara - x->chranicka->rozdil_nivelety;
          const double nove_dno = x->kota_horni - x->chranicka->rozdil_nivelety;
          const double vyska = x->chranicka->dn / 1000.0;
          zmen_koty(stare_dno, nove_dno);
          zmen_koty(stare_dno + vyska, nove_dno + vyska);
        }
        zmen_koty(stara, x->kota_horni);
        dno_sachty_s_kotami();
        return;
      }
      if (dd == x) {
        if (h != x) x->kota_horni = x->kota_dolni = h ? h->kota_dolni : NEZADANA_KOTA;
      } else if (d) {
        x->kota_horni = x->kota_dolni = d->kota_dolni;
      } else if (h != x) {
        x->kota_horni = x->kota_dolni = NEZADANA_KOTA;
      }
      // (a drop of its own with nothing given below stays: it is the bound of the records below)
      dno_sachty();
      omez_dno();
      return;
    }
    case 3: {
      if (Zadan(x, 3)) return;
      // Taken over from the nearest given subbase above, not interpolated; above the last one
      // the last one holds.
      if (h && h != x) {
        x->podsyp = h->podsyp;
      } else if (d && d != x) {
        x->podsyp = d->podsyp;
      } else {
        x->podsyp = 0.0;  // as a record without a given subbase starts
      }
      return;
    }
    default:
      return;
  }
}

void C_Trasa::Interpoluj(int druh) {
  if (!hlava || hlava == konec || !aktualni || druh < 0 || druh > 3) return;
  DL_Trasa* d = DolniZadany(aktualni, druh);
  S_Trasa* h = HorniMez(aktualni, druh);
  index_urovni.uzel_v_praci = aktualni;
  InterpolujZaznam(druh, aktualni->data, d ? d->data : nullptr, h);
}

// Re-interpolates one kind over the nodes from `od` to `po` (inclusive, in list order), each
// record exactly as Interpoluj would at that moment of a walk from the head. The four kinds do
// not feed each other (each touches its own levels, and the manhole bottom only of the record at
// hand), so a stretch may be gone over kind after kind.
void C_Trasa::PrepocitejDruh(int druh, DL_Trasa* od, DL_Trasa* po) {
  if (!od || !po || !hlava || hlava == konec) return;
  std::vector<DL_Trasa*> uzly;
  for (DL_Trasa* u = od; u; u = u->next) {
    uzly.push_back(u);
    if (u == po) break;
  }
  // The upper neighbours: records above are handled later in the walk, so their levels (and
  // drops) are still those from before it.
  std::vector<S_Trasa*> horni(uzly.size());
  S_Trasa* h = HorniMez(po->next, druh);
  for (size_t i = uzly.size(); i-- > 0;) {
    if (JeHorniMez(uzly[i]->data, druh)) h = uzly[i]->data;
    horni[i] = h;
  }
  DL_Trasa* du = DolniZadany(od->prev, druh);
  S_Trasa* d = du ? du->data : nullptr;
  for (size_t i = 0; i < uzly.size(); ++i) {
    S_Trasa* x = uzly[i]->data;
    if (Zadan(x, druh)) d = x;
    index_urovni.uzel_v_praci = uzly[i];
    InterpolujZaznam(druh, x, d, horni[i]);
    if (druh == 2 && index_urovni.sbirat_prosle) index_urovni.prosle.push_back(x);
  }
}

// Would a whole-list pass leave records i0..i1 of `z` as they are (see Ustaleno)?
static bool UstalenyUsek(int druh, const std::vector<S_Trasa*>& z, size_t i0, size_t i1,
                  const S_Trasa* vzor, bool shora) {
  if (i0 > i1 || i1 >= z.size()) return true;
  double ref;
  if (druh == 2) {
    if (vzor && !shora && vzor->kota_horni != vzor->kota_dolni) return false;
    ref = vzor ? vzor->kota_dolni : z[i0]->kota_dolni;
  } else {
    ref = vzor ? Hodnota(const_cast<S_Trasa*>(vzor), druh) : Hodnota(z[i0], druh);
  }
  for (size_t i = i0; i <= i1; ++i) {
    S_Trasa* p = z[i];
    if (druh == 2) {
      if (p->kota_horni != p->kota_dolni) return false;
      if (p->kota_horni != ref) return false;
    } else if (Hodnota(p, druh) != ref) {
      return false;
    }
  }
  return true;
}

void C_Trasa::InterpolujCelyList() {
  if (!hlava) return;
  if (hlava == konec) {
    // No neighbour to take a value from: what the record does not give itself is not given.
    for (int druh = 0; druh < 4; ++druh) InterpolujZaznam(druh, hlava->data, nullptr, nullptr);
    OverIndexUrovni();
    index_urovni.cely_pruchod = false;
    return;
  }
  DL_Trasa* puvodni = aktualni;
  OverIndexUrovni();
  index_urovni.cely_pruchod = false;
  index_urovni.cekajici_koty.clear();
  index_urovni.cekajici_uzly.clear();
  index_urovni.pruchod_koty.clear();
  index_urovni.pruchod_uzly.clear();
  index_urovni.sbirat_prosle = false;
  index_urovni.prosle.clear();
  // One walk down for the upper neighbours of every kind, one walk up that interpolates, record
  // after record, kind after kind.
  std::vector<DL_Trasa*> uzly;
  std::vector<S_Trasa*> zaznamy;
  std::vector<S_Trasa*>& koty = index_urovni.koty;
  koty.clear();
  for (DL_Trasa* u = hlava; u; u = u->next) {
    uzly.push_back(u);
    zaznamy.push_back(u->data);
    if (u->data->vkota) koty.push_back(u->data);
  }
  // The marks by the ID of their object (IDs may have been set by hand, as the project reader
  // does); the pass below moves them.
  std::stable_sort(koty.begin(), koty.end(),
                   [](const S_Trasa* a, const S_Trasa* b) { return a->id < b->id; });
  index_urovni.koty_id.clear();
  for (const S_Trasa* k : koty) index_urovni.koty_id.push_back(k->id);
  index_urovni.koty_platne = true;
  const size_t n = zaznamy.size();
  std::vector<std::array<S_Trasa*, 4>> horni(n);
  std::array<S_Trasa*, 4> h{};
  for (size_t i = n; i-- > 0;) {
    for (size_t k = 0; k < 4; ++k) {
      if (JeHorniMez(zaznamy[i], static_cast<int>(k))) h[k] = zaznamy[i];
      horni[i][k] = h[k];
    }
  }
  constexpr size_t ZADNY = SIZE_MAX;
  std::array<size_t, 4> prvni, posledni, predposledni;
  prvni.fill(ZADNY);
  posledni.fill(ZADNY);
  predposledni.fill(ZADNY);
  std::array<S_Trasa*, 4> d{};
  for (size_t i = 0; i < n; ++i) {
    S_Trasa* x = zaznamy[i];
    for (size_t k = 0; k < 4; ++k) {
      if (Zadan(x, static_cast<int>(k))) {
        d[k] = x;
        if (prvni[k] == ZADNY) prvni[k] = i;
        predposledni[k] = posledni[k];
        posledni[k] = i;
      }
    }
    for (size_t k = 0; k < 4; ++k) {
      index_urovni.uzel_v_praci = uzly[i];
      InterpolujZaznam(static_cast<int>(k), x, d[k], horni[i][k]);
    }
  }

  // What the walk has learnt: the given levels below the tail and which ends are settled.
  index_urovni.konec = konec;
  for (size_t k = 0; k < 4; ++k) {
    index_urovni.zadany[k] = posledni[k] == ZADNY ? nullptr : uzly[posledni[k]];
    const size_t pod = posledni[k] == n - 1 ? predposledni[k] : posledni[k];
    index_urovni.zadany_pod[k] = pod == ZADNY ? nullptr : uzly[pod];
    const int druh = static_cast<int>(k);
    if (prvni[k] == ZADNY) {
      index_urovni.spod_ustalen[k] = index_urovni.vrch_ustalen[k] =
          UstalenyUsek(druh, zaznamy, 0, n - 1, nullptr, false);
      continue;
    }
    index_urovni.spod_ustalen[k] =
        prvni[k] == 0 || UstalenyUsek(druh, zaznamy, 0, prvni[k] - 1, zaznamy[prvni[k]], true);
    const S_Trasa* pz = zaznamy[posledni[k]];
    index_urovni.vrch_ustalen[k] =
        posledni[k] == n - 1 ? (druh != 2 || pz->kota_horni == pz->kota_dolni)
                             : UstalenyUsek(druh, zaznamy, posledni[k] + 1, n - 1, pz, false);
  }
  index_urovni.zadane_platne = true;
  aktualni = puvodni;
}

// The objects that got marks since the last pass and that the current one has not gone over:
// their pipe levels are interpolated again, which brings their marks onto them. A mark's object
// is looked for from the mark outwards (it usually stands beside it); the two ends of a parallel
// run share their ID, so the other end goes too.
void C_Trasa::ZacniPruchod() {
  OverIndexUrovni();
  index_urovni.pruchod_koty.swap(index_urovni.cekajici_koty);
  index_urovni.cekajici_koty.clear();
  index_urovni.pruchod_uzly.swap(index_urovni.cekajici_uzly);
  index_urovni.cekajici_uzly.clear();
  index_urovni.prosle.clear();
  index_urovni.sbirat_prosle =
      !index_urovni.pruchod_koty.empty() || !index_urovni.pruchod_uzly.empty();
}

void C_Trasa::DorovnejKoty() {
  OverIndexUrovni();
  index_urovni.sbirat_prosle = false;
  std::vector<DL_Trasa*> koty;
  koty.swap(index_urovni.pruchod_koty);
  std::vector<DL_Trasa*> cekajici_uzly;
  cekajici_uzly.swap(index_urovni.pruchod_uzly);
  if (koty.empty() && cekajici_uzly.empty()) {
    index_urovni.prosle.clear();
    return;
  }
  std::vector<const S_Trasa*> prosle;
  prosle.swap(index_urovni.prosle);
  std::sort(prosle.begin(), prosle.end());
  std::vector<DL_Trasa*> uzly;
  auto pridej = [&](DL_Trasa* u) {
    if (!std::binary_search(prosle.begin(), prosle.end(), u->data) &&
        std::find(uzly.begin(), uzly.end(), u) == uzly.end()) {
      uzly.push_back(u);
    }
  };
  // The two ends of a parallel run share their ID and so their marks: the other end goes too.
  auto pridej_s_partnerem = [&](DL_Trasa* u) {
    pridej(u);
    const S_Trasa* partner = u->data->soubeh ? u->data->soubeh->partner : nullptr;
    if (!partner || partner->id != u->data->id) return;
    for (DL_Trasa *dolu = u->prev, *nahoru = u->next; dolu || nahoru;) {
      if (dolu) {
        if (dolu->data == partner) return pridej(dolu);
        dolu = dolu->prev;
      }
      if (nahoru) {
        if (nahoru->data == partner) return pridej(nahoru);
        nahoru = nahoru->next;
      }
    }
  };
  for (DL_Trasa* u : cekajici_uzly) pridej_s_partnerem(u);
  for (DL_Trasa* k : koty) {
    const int32_t id = k->data->id;
    if (id < 0) continue;
    auto je_objekt = [&](DL_Trasa* u) { return u->data->typ != TYP_VKOTA && u->data->id == id; };
    DL_Trasa* nalezeny = nullptr;
    for (DL_Trasa *dolu = k->prev, *nahoru = k->next; (dolu || nahoru) && !nalezeny;) {
      if (dolu) {
        if (je_objekt(dolu)) nalezeny = dolu;
        dolu = dolu->prev;
      }
      if (nahoru && !nalezeny) {
        if (je_objekt(nahoru)) nalezeny = nahoru;
        nahoru = nahoru->next;
      }
    }
    if (nalezeny) pridej_s_partnerem(nalezeny);
  }
  // In list order, as the pass would; they mostly lie near an end, so the walk goes in from
  // both ends.
  std::vector<DL_Trasa*> serazene;
  if (uzly.size() == 1) {
    serazene = uzly;
  } else if (uzly.size() > 1) {
    std::vector<DL_Trasa*> zdola, shora;
    auto hledany = [&](DL_Trasa* u) { return std::find(uzly.begin(), uzly.end(), u) != uzly.end(); };
    DL_Trasa* a = hlava;
    DL_Trasa* b = konec;
    while (a && b && zdola.size() + shora.size() < uzly.size()) {
      if (hledany(a)) zdola.push_back(a);
      if (a == b) break;
      if (hledany(b)) shora.push_back(b);
      if (a->next == b) break;
      a = a->next;
      b = b->prev;
    }
    serazene = zdola;
    serazene.insert(serazene.end(), shora.rbegin(), shora.rend());
  }
  for (DL_Trasa* u : serazene) PrepocitejDruh(2, u, u);
  index_urovni.prosle.clear();
}

// Would a whole-list pass leave the records from `od` to `po` as they are, and would a new end
// record beside them (which takes the value of `vzor`) leave them so? `vzor` is the given record
// that rules them: the first given one for the records below it (`shora`), the last given one
// for those above it; null when the kind is given nowhere.
bool C_Trasa::Ustaleno(int druh, DL_Trasa* od, DL_Trasa* po, const S_Trasa* vzor, bool shora) {
  if (!od || !po) return true;
  double ref;
  if (druh == 2) {
    if (vzor && !shora && vzor->kota_horni != vzor->kota_dolni) return false;
    ref = vzor ? vzor->kota_dolni : od->data->kota_dolni;
  } else {
    ref = vzor ? Hodnota(const_cast<S_Trasa*>(vzor), druh) : Hodnota(od->data, druh);
  }
  for (DL_Trasa* u = od; u; u = u->next) {
    S_Trasa* p = u->data;
    if (druh == 2) {
      if (p->kota_horni != p->kota_dolni) return false;
      if (p->kota_horni != ref) return false;
    } else if (Hodnota(p, druh) != ref) {
      return false;
    }
    if (u == po) break;
  }
  return true;
}

// Finds out whether the records below the first and above the last given value of the kind
// are settled (see S_IndexUrovni).
void C_Trasa::UrciUstaleni(int druh, bool spod, bool vrch) {
  OverIndexUrovni();
  const size_t k = static_cast<size_t>(druh);
  if (!hlava) return;
  DL_Trasa* prvni = HorniZadany(hlava, druh);
  if (!prvni) {
    const bool u = Ustaleno(druh, hlava, konec, nullptr, false);
    index_urovni.spod_ustalen[k] = index_urovni.vrch_ustalen[k] = u;
    return;
  }
  if (spod) {
    index_urovni.spod_ustalen[k] =
        prvni == hlava || Ustaleno(druh, hlava, prvni->prev, prvni->data, true);
  }
  if (vrch) {
    DL_Trasa* posledni = DolniZadany(konec, druh);
    if (posledni == konec) {
      // Nothing above yet; a new tail under a drop would be a neighbour of a sloped stretch.
      index_urovni.vrch_ustalen[k] =
          druh != 2 || posledni->data->kota_horni == posledni->data->kota_dolni;
    } else {
      index_urovni.vrch_ustalen[k] = Ustaleno(druh, posledni->next, konec, posledni->data, false);
    }
  }
}

// After adding the record of `uzel`: what a whole-list pass would change. A level kind that the
// record gives changes the records between its given neighbours of that kind; one that it does
// not give changes the record itself. The records below the first and above the last given
// value change too unless they are settled (a previous pass may have left them on an end value
// that has changed since).
void C_Trasa::InterpolujOkoli(DL_Trasa* uzel) {
  if (!uzel || !hlava || hlava == konec) return;
  // With two records the list is interpolated for the first time: the whole of it; and after a
  // change in place nothing known about the list holds.
  if (cela_interpolace || hlava->next == konec || index_urovni.cely_pruchod) {
    InterpolujCelyList();
    return;
  }
  DL_Trasa* puvodni = aktualni;
  ZacniPruchod();
  S_Trasa* x = uzel->data;
  for (int druh = 0; druh < 4; ++druh) {
    const size_t k = static_cast<size_t>(druh);
    const bool zadan = Zadan(x, druh);
    DL_Trasa* gp = DolniZadany(uzel->prev, druh);
    DL_Trasa* gn = HorniZadany(uzel->next, druh);
    const bool v_dolnim = !gp;  // nothing given below: the record is in or starts the bottom
    const bool v_hornim = !gn;
    DL_Trasa* od = zadan ? (gp ? gp->next : hlava) : uzel;
    DL_Trasa* po = zadan ? (gn ? gn->prev : konec) : uzel;
    bool spod = zadan && v_dolnim;
    bool vrch = zadan && v_hornim;
    if (v_dolnim && !index_urovni.spod_ustalen[k]) {
      od = hlava;
      if (!zadan) po = gn ? gn->prev : konec;
      spod = true;
    }
    if (v_hornim && !index_urovni.vrch_ustalen[k]) {
      po = konec;
      if (!zadan) od = gp ? gp->next : hlava;
      vrch = true;
    }
    if (!v_dolnim && !index_urovni.spod_ustalen[k]) {
      DL_Trasa* prvni = HorniZadany(hlava, druh);
      if (prvni != hlava) PrepocitejDruh(druh, hlava, prvni->prev);
      spod = true;
    }
    PrepocitejDruh(druh, od, po);
    if (!v_hornim && !index_urovni.vrch_ustalen[k]) {
      DL_Trasa* posledni = DolniZadany(konec, druh);
      if (posledni != konec) PrepocitejDruh(druh, posledni->next, konec);
      vrch = true;
    }
    if (spod || vrch) UrciUstaleni(druh, spod, vrch);
  }
  DorovnejKoty();
  aktualni = puvodni;
}

// What a whole-list pass changes on a list that no record has joined since the last one: the
// records below the first and above the last given value that are not settled yet.
void C_Trasa::DokonciUstaleni() {
  if (!hlava || hlava == konec) return;
  if (cela_interpolace || index_urovni.cely_pruchod) {
    InterpolujCelyList();
    return;
  }
  DL_Trasa* puvodni = aktualni;
  ZacniPruchod();
  for (int druh = 0; druh < 4; ++druh) {
    const size_t k = static_cast<size_t>(druh);
    if (index_urovni.spod_ustalen[k] && index_urovni.vrch_ustalen[k]) continue;
    DL_Trasa* prvni = HorniZadany(hlava, druh);
    if (!prvni) {
      PrepocitejDruh(druh, hlava, konec);
    } else {
      if (!index_urovni.spod_ustalen[k] && prvni != hlava) PrepocitejDruh(druh, hlava, prvni->prev);
      DL_Trasa* posledni = DolniZadany(konec, druh);
      if (!index_urovni.vrch_ustalen[k] && posledni != konec) {
        PrepocitejDruh(druh, posledni->next, konec);
      }
    }
    UrciUstaleni(druh, true, true);
  }
  DorovnejKoty();
  aktualni = puvodni;
}

// Keeps what is known of the given levels below the tail true after an insertion.
void C_Trasa::ZaznamenejPridani(DL_Trasa* uzel) {
  OverIndexUrovni();
  if (!uzel) return;
  // A new end makes the old one an inner record, which the next pass treats as such.
  auto vnitrni = [&](DL_Trasa* u) {
    if (!u || u->data->typ == TYP_VKOTA) return;
    std::vector<S_Trasa*> koty;
    if (!u->data->sachta) {
      if (u->data->id < 0) return;
      KotyObjektu(u->data->id, koty);
      if (koty.empty()) return;
    }
    index_urovni.cekajici_uzly.push_back(u);
  };
  if (uzel == hlava) vnitrni(uzel->next);
  if (uzel == konec) vnitrni(uzel->prev);
  if (!index_urovni.zadane_platne) return;
  S_Trasa* x = uzel->data;
  const bool neco_zadano = Zadan(x, 0) || Zadan(x, 1) || Zadan(x, 2) || Zadan(x, 3);
  if (uzel == index_urovni.konec) {
    // Built while the record's flags were being set: the kinds it gives are its own.
    for (int k = 0; k < 4; ++k) {
      if (Zadan(x, k)) index_urovni.zadany[static_cast<size_t>(k)] = uzel;
    }
  } else if (uzel == konec && uzel->prev && uzel->prev == index_urovni.konec) {
    index_urovni.konec = uzel;
    index_urovni.zadany_pod = index_urovni.zadany;
    for (int k = 0; k < 4; ++k) {
      if (Zadan(x, k)) index_urovni.zadany[static_cast<size_t>(k)] = uzel;
    }
  } else if (neco_zadano) {
    index_urovni.zadane_platne = false;
  }
}

DL_Trasa* C_Trasa::NajdiUzel(const S_Trasa* p) {
  if (!p) return nullptr;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data == p) return u;
  }
  return nullptr;
}

// The material in force at s: the first material in list order above s - 0.01.
S_Mat* C_Trasa::MaterialVSile(double s) {
  OverIndexUrovni();
  auto& m = index_urovni.materialy;
  if (!index_urovni.materialy_platne) {
    m.clear();
    for (DL_Trasa* u = hlava; u; u = u->next) {
      if (u->data->material) m.push_back(u->data);
    }
    index_urovni.materialy_platne = true;
  }
  if (!neserazeno) {
    // In stationing order the first one in list order above s - 0.01 is found by halving.
    auto it = std::upper_bound(m.begin(), m.end(), s - 0.01,
                               [](double v, const S_Trasa* p) { return v < p->staniceni; });
    return it != m.end() ? (*it)->material.get() : nullptr;
  }
  for (S_Trasa* p : m) {
    if (p->staniceni > s - 0.01) return p->material.get();
  }
  return nullptr;
}

float C_Trasa::VratSpad(double s) {
  if (!hlava) return 0.0f;
  auto lom = [](const S_Trasa* p) { return p->niveleta_zadana == '*'; };
  S_Trasa* q = hlava->data;
  DL_Trasa* n = nullptr;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data->staniceni > s) {
      n = u;
      break;
    }
    if (lom(u->data) && u->data->staniceni < s) q = u->data;
  }
  if (!n) n = konec;
  S_Trasa* p = nullptr;
  for (DL_Trasa* u = n; u; u = u->prev) {
    if (lom(u->data)) {
      p = u->data;
      break;
    }
  }
  if (!p) p = hlava->data;
  S_Trasa* r = nullptr;
  for (DL_Trasa* u = n; u; u = u->next) {
    if (lom(u->data)) {
      r = u->data;
      break;
    }
  }
  if (!r) r = p;
  if (r->staniceni != p->staniceni) {
    return static_cast<float>((r->kota_dolni - p->kota_horni) / (r->staniceni - p->staniceni));
  }
  if (q != p && q->staniceni != p->staniceni) {
    return static_cast<float>((p->kota_dolni - q->kota_horni) / (p->staniceni - q->staniceni));
  }
  return 0.0f;
}

bool C_Trasa::VratVyskuRostlehoTerenu(S_Trasa* p, double s, double& vyska) {
  DL_Trasa* uzel = NajdiUzel(p);
  if (!uzel) return false;
  DL_Trasa* du = DolniZadany(uzel, 0);
  S_Trasa* d = du ? du->data : hlava->data;
  S_Trasa* h = HorniMez(uzel, 0);
  if (!h) h = konec->data;
  if (std::fabs(h->staniceni - d->staniceni) < 0.001) return false;
  vyska = d->teren + (s - d->staniceni) * (h->teren - d->teren) / (h->staniceni - d->staniceni);
  return true;
}

S_Trasa* C_Trasa::NajdiNejblizsiLomy(S_Trasa* p, unsigned char dolu) {
  DL_Trasa* uzel = NajdiUzel(p);
  if (!uzel) return nullptr;
  S_Trasa* posledni = nullptr;
  const bool dolu_ = dolu == 1;  // 1 looks below, any other value above
  for (DL_Trasa* u = dolu_ ? uzel->prev : uzel->next; u; u = dolu_ ? u->prev : u->next) {
    S_Trasa* d = u->data;
    if (d->niveleta_zadana == '*') return d;
    if (d->typ != TYP_MATERIAL && d->typ != TYP_KULTURA && d->typ != TYP_KATASTR &&
        d->typ != TYP_SOUBEH) {
      posledni = d;
    }
  }
  return posledni ? posledni : p;
}

void C_Trasa::NastavSrovnRoviny() {
  if (!hlava) return;
  double r = hlava->data->srovnavaci_rovina;
  DL_Trasa* zacatek = nullptr;  // the first record at the stationing of u
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (!zacatek || zacatek->data->staniceni != u->data->staniceni) zacatek = u;
    if (u->data->uziv_sr) {
      r = u->data->srovnavaci_rovina;
      if (zacatek != u && !zacatek->data->uziv_sr) {
        // A plane holds from its stationing: the first record there carries it, as a project
        // file (which names a plane by its stationing) gives it back.
        zacatek->data->uziv_sr = 1;
        u->data->uziv_sr = 0;
        for (DL_Trasa* w = zacatek; w != u->next; w = w->next) w->data->srovnavaci_rovina = r;
      }
    } else {
      u->data->srovnavaci_rovina = r;
    }
  }
  sr_propagovano = true;
}

void C_Trasa::NastavSrovnRovinu(S_Trasa* p, double rovina, int zrusit) {
  if (!p) return;
  if (zrusit == 0) {
    p->srovnavaci_rovina = rovina;
    p->uziv_sr = 1;
  } else {
    p->uziv_sr = 0;
  }
  NastavSrovnRoviny();
}

void C_Trasa::SmazSrovnRoviny() {
  for (DL_Trasa* u = hlava; u; u = u->next) u->data->uziv_sr = 0;
  sr_propagovano = false;
}

void C_Trasa::DoplnSR(double s, double rovina) {
  // The file names the record by its stationing alone: of the records within 0.01 the first at
  // the nearest stationing (a plane is held by the first record at its stationing), not one a
  // hundredth before it.
  S_Trasa* p = nullptr;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const double d = std::fabs(u->data->staniceni - s);
    if (d < 0.01 && (!p || d < std::fabs(p->staniceni - s))) p = u->data;
  }
  if (!p) return;
  p->uziv_sr = 1;
  p->srovnavaci_rovina = rovina;
  sr_propagovano = false;
}

int C_Trasa::JsouDalsiUzivSR() {
  if (!hlava) return 0;
  for (DL_Trasa* u = hlava->next; u; u = u->next) {
    if (u->data->uziv_sr) return 1;
  }
  return 0;
}

S_Trasa* C_Trasa::VratPrvniObjekt_se_SrovnRovinou() {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    switch (u->data->typ) {
      case TYP_TEREN:
      case TYP_SACHTA:
      case TYP_INVESTICE:
      case TYP_VLOZKA:
      case TYP_CHRANICKA:
      case TYP_SOUBEH:
      case TYP_PRIPOJKA:
        return u->data;
      default:
        break;
    }
  }
  return nullptr;
}

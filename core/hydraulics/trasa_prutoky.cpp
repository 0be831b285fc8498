// Flows along the route and the water depth of every point and manhole.
//
// SpoctiHladiny needs, per record, the material in force, the grade just below and the flow of
// the pipe below; asked of the route one by one each is a walk of the list, which makes the
// whole pass quadratic. On a route in stationing order the same answers come from cursors that
// only move forward, and consecutive records with the same pipe, grade and flow share one
// evaluation. SpoctiHladinyPoZaznamech keeps the record-by-record form; the tests hold the two
// to identical results.

#include <cmath>
#include <vector>

#include "Fluxar/fluxar.h"
#include "hydraulics/hydraulika.h"
#include "hydraulics/pritoky.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

int Metoda() { return CVykres::pVykres ? CVykres::pVykres->metoda : METODA_COLEBROOK; }

// The pipe of one record, as the formula family takes it.
struct S_Potrubi {
  char kod = 'k';
  int dn = 0;
};

bool UrciPotrubi(const S_Mat* mat, S_Potrubi* p) {
  switch (mat->tvar) {
    case TVAR_KRUHOVY:
      *p = {'k', static_cast<int>(mat->dn)};
      return true;
    case TVAR_VEJCITY:
      *p = {'v', static_cast<int>(mat->dn * 0.6665999889373779)};
      return true;
    case TVAR_T:
      *p = {'t', static_cast<int>(mat->dn * 0.7886435289710066 * 2)};
      return true;
    case TVAR_POLYGON:
      *p = {'u', 0};
      return true;
    default:
      return false;  // no formula for another shape
  }
}

struct S_Hladina {
  float hloubka = 0.0f;
  char kapacita_ok = 0;
};

// Capacity and depth of one pipe stretch for flow q (l/s) at slope spad (per mille).
// `polygon` is the vertex list for 'u' profiles.
S_Hladina SpoctiUsek(int metoda, const S_Mat* mat, const S_Potrubi& pot,
                     const std::vector<fx_Bod>& polygon, float spad, float q) {
  S_Hladina h;
  const float k_mm = mat->drsnost * 1000.0f;
  // A material without a Manning coefficient gets neither capacity nor depth under Manning.
  const bool bez_manninga = metoda == METODA_MANNING && !(mat->manning > 0.0f);
  float qc = 0.0f;
  float v = 0.0f;
  float hloubka = 0.0f;
  if (pot.kod == 'u') {
    const fx_Bod* b = polygon.data();
    const int n = static_cast<int>(polygon.size());
    const double i = spad * 0.001;
    double dq = 0.0, dv = 0.0;
    switch (metoda) {
      case METODA_COLEBROOK: fx_VratKapacituWh_Col_PLG(b, n, i, k_mm, &dq, &dv); break;
      case METODA_MANNING: fx_VratKapacituManning_PLG(b, n, i, mat->manning, &dq, &dv); break;
      case METODA_PAVLOVSKY: fx_VratKapacituPavlovsky_PLG(b, n, i, &dq, &dv); break;
    }
    qc = static_cast<float>(dq);
    double dh = 0.0, plny = 0.0;
    dv = 0.0;
    switch (metoda) {
      case METODA_COLEBROOK: fx_HloubkaWh_Col_PLG(b, n, i, q, k_mm, &dh, &dv, &plny, 0.01); break;
      // The depth takes the Manning coefficient, as the capacity does.
      case METODA_MANNING: fx_HloubkaManning_PLG(b, n, i, q, mat->manning, &dh, &dv, &plny, 0.01); break;
      case METODA_PAVLOVSKY: fx_HloubkaPavlovsky_PLG(b, n, i, q, &dh, &dv, &plny, 0.01); break;
    }
    if (plny - q < 0.1) dh = 0.0;
    hloubka = static_cast<float>(dh * 0.001);
  } else {
    switch (metoda) {
      case METODA_COLEBROOK: VratKapacitu(pot.dn, spad, k_mm, &qc, &v, pot.kod); break;
      case METODA_MANNING:
        if (!bez_manninga) VratKapacituManning(pot.dn, spad, mat->manning, &qc, &v, pot.kod);
        break;
      case METODA_PAVLOVSKY: VratKapacituPavlovsky(pot.dn, spad, &qc, &v, pot.kod); break;
    }
    int vysledek = 0;
    switch (metoda) {
      case METODA_COLEBROOK: vysledek = VratHloubku(pot.dn, spad, k_mm, q, &v, &hloubka, pot.kod); break;
      case METODA_MANNING:
        if (!bez_manninga) vysledek = VratHloubkuManning(pot.dn, spad, mat->manning, q, &v, &hloubka, pot.kod);
        break;
      case METODA_PAVLOVSKY: vysledek = VratHloubkuPavlovsky(pot.dn, spad, q, &v, &hloubka, pot.kod); break;
    }
    if (vysledek < 0) hloubka = 0.0f;
  }
  if (bez_manninga) {
    qc = 0.0f;
    hloubka = 0.0f;
  }
  // A flat or rising pipe holds no flowing water (the millimetre solvers would leave half the
  // size there).
  if (!(spad > 0.0f)) hloubka = 0.0f;
  h.hloubka = hloubka;
  h.kapacita_ok = (q <= qc && spad >= 0.0f) ? 1 : 0;
  return h;
}

std::vector<fx_Bod> PolygonZeBodu(const std::vector<S_BodPolygonu>& body) {
  std::vector<fx_Bod> v;
  v.reserve(body.size());
  for (const S_BodPolygonu& b : body) v.push_back({b.x, b.y, b.z});
  return v;
}

bool PlatnaMetoda(int metoda) { return metoda >= METODA_COLEBROOK && metoda <= METODA_PAVLOVSKY; }

bool PocitaSe(const S_Trasa* p) { return p->sachta || p->typ == TYP_TEREN; }

}  // namespace

void C_Trasa::SectiPrutoky() {
  double soucet = 0.0;
  for (DL_Trasa* u = konec; u; u = u->prev) {
    S_Trasa* p = u->data;
    double q = 0.0;
    if (PritokVlozky(p, &q)) {
      soucet += q;
    } else if (p->typ == TYP_SACHTA && p->sachta) {
      p->sachta->q_pritok = soucet;
      PrictiPripojky(p, soucet);
      p->sachta->q_odtok = soucet;
    }
  }
}

float C_Trasa::VratQ_dolniho_potrubi(double staniceni) {
  double vysledek = pritok;
  DL_Trasa* u = konec;
  for (; u && u->data->staniceni >= staniceni; u = u->prev) PrictiPritok(u->data, vysledek);
  for (; u; u = u->prev)
    if (!PrictiVlozkuPod(u->data, vysledek)) break;
  return static_cast<float>(vysledek);
}

int C_Trasa::SpoctiHladinyPoZaznamech() {
  if (!hlava) return 1;
  // A record that is not evaluated carries no finding of an earlier state either.
  for (DL_Trasa* u = hlava; u; u = u->next) {
    u->data->hloubka_vody = 0.0f;
    u->data->kapacita_ok = 0;
  }
  const int metoda = Metoda();
  if (!PlatnaMetoda(metoda)) return 0;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa* p = u->data;
    if (!PocitaSe(p)) continue;
    const S_Mat* mat = VratMaterial(p->staniceni, true);
    S_Potrubi pot;
    if (!mat || !UrciPotrubi(mat, &pot)) continue;
    const float spad = VratSpad(p->staniceni - 0.5) * 1000.0f;
    const float q = VratQ_dolniho_potrubi(p->staniceni);
    const std::vector<fx_Bod> polygon = pot.kod == 'u' ? PolygonZeBodu(polygon_profilu) : std::vector<fx_Bod>();
    const S_Hladina h = SpoctiUsek(metoda, mat, pot, polygon, spad, q);
    p->hloubka_vody = h.hloubka;
    p->kapacita_ok = h.kapacita_ok;
  }
  return 0;
}

int C_Trasa::SpoctiHladiny() {
  if (!hlava) return 1;
  // The list in stationing order, as positions.
  std::vector<S_Trasa*> z;
  bool serazeno = !neserazeno;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (!z.empty() && !(u->data->staniceni >= z.back()->staniceni)) serazeno = false;
    z.push_back(u->data);
  }
  if (!serazeno) return SpoctiHladinyPoZaznamech();

  // A record that is not evaluated carries no finding of an earlier state either.
  for (S_Trasa* p : z) {
    p->hloubka_vody = 0.0f;
    p->kapacita_ok = 0;
  }
  const int metoda = Metoda();
  if (!PlatnaMetoda(metoda)) return 0;
  const int n = static_cast<int>(z.size());

  // Per position: the first material at or above it, the nearest grade break at or below and
  // at or above it (-1 for none), and the flow gathered from the tail down to it.
  std::vector<int> dalsi_material(static_cast<size_t>(n) + 1, -1);
  std::vector<int> lom_pod(static_cast<size_t>(n), -1);
  std::vector<int> lom_nad(static_cast<size_t>(n), -1);
  std::vector<double> od_konce(static_cast<size_t>(n) + 1, 0.0);
  auto lom = [&](int j) { return z[static_cast<size_t>(j)]->niveleta_zadana == '*'; };
  auto st = [&](int j) { return z[static_cast<size_t>(j)]->staniceni; };
  for (int j = 0; j < n; ++j) lom_pod[static_cast<size_t>(j)] = lom(j) ? j : (j > 0 ? lom_pod[static_cast<size_t>(j) - 1] : -1);
  od_konce[static_cast<size_t>(n)] = pritok;
  for (int j = n - 1; j >= 0; --j) {
    const S_Trasa* p = z[static_cast<size_t>(j)];
    dalsi_material[static_cast<size_t>(j)] = (p->typ == TYP_MATERIAL && p->material) ? j : dalsi_material[static_cast<size_t>(j) + 1];
    lom_nad[static_cast<size_t>(j)] = lom(j) ? j : (j + 1 < n ? lom_nad[static_cast<size_t>(j) + 1] : -1);
    double soucet = od_konce[static_cast<size_t>(j) + 1];
    PrictiPritok(p, soucet);
    od_konce[static_cast<size_t>(j)] = soucet;
  }

  // Forward-only cursors: the stationings asked for grow with the record's.
  int k_mat = 0;    // first position above s - 0.01
  int k_spad = 0;   // first position above s - 0.5
  int k_prutok = 0; // first position at or above s

  // The grade just below stationing s (VratSpad of the route, by the cursors).
  auto spad_pod = [&](double s) -> float {
    while (k_spad < n && !(st(k_spad) > s)) ++k_spad;
    const bool nalezen = k_spad < n;
    const int idx_n = nalezen ? k_spad : n - 1;
    const S_Trasa* hlavni = z[0];
    // The last grade break passed on the way up to N whose stationing is below s.
    const int prosle = nalezen ? k_spad : n;
    int jq = prosle > 0 ? lom_pod[static_cast<size_t>(prosle) - 1] : -1;
    while (jq >= 0 && !(st(jq) < s)) jq = jq > 0 ? lom_pod[static_cast<size_t>(jq) - 1] : -1;
    const S_Trasa* q = jq >= 0 ? z[static_cast<size_t>(jq)] : hlavni;
    const int jp = lom_pod[static_cast<size_t>(idx_n)];
    const S_Trasa* p = jp >= 0 ? z[static_cast<size_t>(jp)] : hlavni;
    const int jr = lom_nad[static_cast<size_t>(idx_n)];
    const S_Trasa* r = jr >= 0 ? z[static_cast<size_t>(jr)] : p;
    if (r->staniceni != p->staniceni)
      return static_cast<float>((r->kota_dolni - p->kota_horni) / (r->staniceni - p->staniceni));
    if (q != p && q->staniceni != p->staniceni)
      return static_cast<float>((p->kota_dolni - q->kota_horni) / (p->staniceni - q->staniceni));
    return 0.0f;
  };

  // The flow of the pipe below stationing s (VratQ_dolniho_potrubi, by the cursor).
  auto prutok_pod = [&](double s) -> float {
    while (k_prutok < n && !(st(k_prutok) >= s)) ++k_prutok;
    double vysledek = od_konce[static_cast<size_t>(k_prutok)];
    for (int j = k_prutok - 1; j >= 0; --j)
      if (!PrictiVlozkuPod(z[static_cast<size_t>(j)], vysledek)) break;
    return static_cast<float>(vysledek);
  };

  // The last evaluation, reused while material, grade and flow stay the same.
  struct {
    int material = -1;
    float spad = 0.0f;
    float q = 0.0f;
    S_Hladina vysledek;
  } minule;
  int polygon_materialu = -1;
  std::vector<fx_Bod> polygon;
  int posledni_nalezeny = -1;
  int material_posledniho = -1;  // the material in force at that record

  for (int j = 0; j < n; ++j) {
    S_Trasa* p = z[static_cast<size_t>(j)];
    if (!PocitaSe(p)) continue;
    const double s = p->staniceni;
    while (k_mat < n && !(st(k_mat) > s - 0.01)) ++k_mat;
    const int jm = dalsi_material[static_cast<size_t>(k_mat)];
    if (jm < 0) continue;
    posledni_nalezeny = j;
    material_posledniho = jm;
    const S_Trasa* zm = z[static_cast<size_t>(jm)];
    const S_Mat* mat = zm->material.get();
    S_Potrubi pot;
    if (!UrciPotrubi(mat, &pot)) continue;
    const float spad = spad_pod(s - 0.5) * 1000.0f;
    const float q = prutok_pod(s);
    if (jm == minule.material && spad == minule.spad && q == minule.q) {
      p->hloubka_vody = minule.vysledek.hloubka;
      p->kapacita_ok = minule.vysledek.kapacita_ok;
      continue;
    }
    if (pot.kod == 'u' && polygon_materialu != jm) {
      polygon.clear();
      if (!mat->nazev_profilu.empty() && zm->profil_potrubi)
        for (const S_BodProfilu& b : zm->profil_potrubi->body()) polygon.push_back({b.x, b.y, 0.0});
      polygon_materialu = jm;
    }
    const S_Hladina h = SpoctiUsek(metoda, mat, pot, polygon, spad, q);
    minule.material = jm;
    minule.spad = spad;
    minule.q = q;
    minule.vysledek = h;
    p->hloubka_vody = h.hloubka;
    p->kapacita_ok = h.kapacita_ok;
  }
  // Leave the copied polygon as the record-by-record pass leaves it: the copy the route's
  // material lookup makes for the last record that found one (the same material as found here).
  if (posledni_nalezeny >= 0) {
    const S_Trasa* m = z[static_cast<size_t>(material_posledniho)];
    polygon_profilu.clear();
    if (!m->material->nazev_profilu.empty() && m->profil_potrubi)
      for (const S_BodProfilu& b : m->profil_potrubi->body()) polygon_profilu.push_back(S_BodPolygonu{b.x, b.y, 0.0});
    pocet_bodu_polygonu = static_cast<int32_t>(polygon_profilu.size());
  }
  return 0;
}

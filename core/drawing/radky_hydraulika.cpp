// The hydraulic rows of the profile table (slope and length, DN and material, capacity and
// velocity, design flow and velocity), the manhole-distance row, the water-level line, the
// hydraulic findings of the input check and the per-manhole results table. The capacities and
// depths are those of the route's water-level pass: the same formula, the same units.

#include <cmath>
#include <string>
#include <vector>

#include "DorvexLang/dorvexlang.h"
#include "Fluxar/fluxar.h"
#include "drawing/kresli.h"
#include "drawing/profil.h"
#include "drawing/profil_pristup.h"
#include "hydraulics/hydraulika.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

using namespace tvorba;

// Where each row's current stretch starts; null stands for the first vertical.
struct CKresli::S_StavRadek {
  S_Trasa* sklon_lom = nullptr;         // last grade break of the slope row
  S_Trasa* sklon_popis = nullptr;       // last labelled grade break
  S_Trasa* kapacita_popis = nullptr;    // last capacity label
  S_Trasa* prutok_popis = nullptr;      // last design-flow label
  S_Trasa* material = nullptr;          // last material record
  S_Trasa* cary_od = nullptr;           // where the capacity and design-flow lines start
  S_Trasa* sachta = nullptr;            // previous manhole of the distance row
  S_Trasa* hladina = nullptr;           // previous record of the water-level line (none at start)
  bool hladina_zacata = false;
  S_Simul* simul_sachty = nullptr;      // simulation record of the previous manhole
  S_Simul* simul_tato_sachta = nullptr; // that of the manhole being walked
  int dn_posledni = 0;                  // DN of the last evaluation (a polygon has none)
  DL_Trasa* kurzor = nullptr;           // the walk's node, found forward from the last one
};

// The deleter is defined here because S_StavRadek is complete in this source; deleting it through
// an incomplete type would not run its members' cleanup.
void CKresli::S_StavRadekSmaz::operator()(S_StavRadek* s) const { delete s; }

// Creates the state on first use, so the row methods need no separate set-up. Resetting assigns
// over the same object, which keeps references taken earlier valid.
CKresli::S_StavRadek& CKresli::StavRadek() {
  if (!stav_radek) stav_radek.reset(new S_StavRadek);
  return *stav_radek;
}

namespace {

// kinds of the record whose rows are evaluated
enum { DRUH_BOD = 0, DRUH_SACHTA = 1, DRUH_MATERIAL = 2 };

// Every text begins with the stationing, followed by the values in the order the calls in
// KresliNavrhovyPrutok pass them. The first three serve both the plain formatting of material
// records and the numbered dll_lang_Format calls of points, so a changed placeholder has to fit
// both.
const char* const PREKROCEN = "%9.2lf\t\tv úseku je překročen průtok Qskut (%0.2lf) > Qkap (%0.2lf)";
const char* const RYCHLOST = "%9.2lf\t\trychlost proudění > 5 m/s (%0.2lf m/s)";
const char* const SKLON = "%9.2lf\t\tsklon v úseku (%0.2lf) je menší než 1631/DN";
const char* const PREKROCEN_S = "%9.2lf\t\tv šachtě je překročen průtok Qskut (%0.2lf) > Qkap (%0.2lf)";
const char* const RYCHLOST_S = "%9.2lf\t\trychlost proudění pod šachtou > 5 m/s (%0.2lf m/s)";
const char* const SKLON_S = "%9.2lf\t\tsklon pod šachtou (%0.2lf) je menší než 1631/DN";

// The pipe as the formula family takes it.
struct S_Profil {
  // The letter goes to the formula functions as their last argument. 'u' is the exception: it
  // selects the _PLG functions, which take points instead of a DN.
  char kod = 'k';
  int dn = 0;
};

// Returns false for a shape it does not know and leaves p untouched; m must not be null. The cast
// cuts the fraction off: TVAR_VEJCITY with dn 900 gives 599.94 and so 599, TVAR_T with dn 1000
// gives 1577.29 and so 1577.
bool UrciProfil(const S_Mat* m, bool kapacita_sachty, S_Profil& p) {
  switch (m->tvar) {
    case TVAR_KRUHOVY: p = {'k', static_cast<int>(m->dn)}; return true;
    case TVAR_VEJCITY:
      // the capacity row of a manhole takes the single-precision two thirds
      p = {'v', static_cast<int>(m->dn * (kapacita_sachty ? 0.6666659712791443 : 0.6665999889373779))};
      return true;
    case TVAR_T: p = {'t', static_cast<int>(m->dn * 0.7886435289710066 * 2)}; return true;
    case TVAR_POLYGON: p = {'u', 0}; return true;
    default: return false;
  }
}

// The _PLG functions read an array of fx_Bod, hence the copy. The points belong to the route and
// not to the material record, so all polygon pipes of one route share a shape.
std::vector<fx_Bod> Polygon(const C_Trasa* tr) {
  std::vector<fx_Bod> v;
  v.reserve(tr->polygon_profilu.size());
  for (const S_BodPolygonu& b : tr->polygon_profilu) v.push_back({b.x, b.y, b.z});
  return v;
}

// Written as a negated comparison so that a NaN coefficient counts as missing, like zero or a
// negative one.
bool BezManninga(int metoda, const S_Mat* m) { return metoda == METODA_MANNING && !(m->manning > 0.0f); }

// Capacity and velocity of the full pipe.
void Kapacita(int metoda, const S_Mat* m, const S_Profil& p, const C_Trasa* tr, float spad, float& q, float& v) {
  // Zeroed first, so a method that matches no case below yields 0 and 0 and not what the caller
  // had in q and v.
  q = 0.0f;
  v = 0.0f;
  const float k_mm = m->drsnost * 1000.0f;
  if (p.kod == 'u') {
    const std::vector<fx_Bod> b = Polygon(tr);
    const int n = static_cast<int>(b.size());
    // spad is in thousandths, which the DN functions take as it is; the polygon functions get a
    // plain ratio, so 5.0 becomes 0.005.
    const double i = spad * 0.001;
    double dq = 0.0, dv = 0.0;
    switch (metoda) {
      case METODA_COLEBROOK: fx_VratKapacituWh_Col_PLG(b.data(), n, i, k_mm, &dq, &dv); break;
      case METODA_MANNING: fx_VratKapacituManning_PLG(b.data(), n, i, m->manning, &dq, &dv); break;
      case METODA_PAVLOVSKY: fx_VratKapacituPavlovsky_PLG(b.data(), n, i, &dq, &dv); break;
    }
    q = static_cast<float>(dq);
    v = static_cast<float>(dv);
  } else {
    switch (metoda) {
      case METODA_COLEBROOK: VratKapacitu(p.dn, spad, k_mm, &q, &v, p.kod); break;
      case METODA_MANNING:
        if (!BezManninga(metoda, m)) VratKapacituManning(p.dn, spad, m->manning, &q, &v, p.kod);
        break;
      case METODA_PAVLOVSKY: VratKapacituPavlovsky(p.dn, spad, &q, &v, p.kod); break;
    }
  }
  // The polygon branch calls its Manning function without testing the coefficient, so its result
  // is discarded here; in the DN branch the values are still 0 in that case.
  if (BezManninga(metoda, m)) q = v = 0.0f;
}

// Velocity at the depth of flow q (the depth itself is not shown).
float Rychlost(int metoda, const S_Mat* m, const S_Profil& p, const C_Trasa* tr, float spad, float q) {
  // Same choice of formula and same units as in Kapacita, so that flow and capacity can be
  // compared. The depth and the third result are computed along the way and dropped; a DN pipe
  // without a Manning coefficient returns 0.
  const float k_mm = m->drsnost * 1000.0f;
  float v = 0.0f, h = 0.0f;
  if (p.kod == 'u') {
    const std::vector<fx_Bod> b = Polygon(tr);
    const int n = static_cast<int>(b.size());
    const double i = spad * 0.001;
    double dh = 0.0, dv = 0.0, plny = 0.0;
    switch (metoda) {
      case METODA_COLEBROOK: fx_HloubkaWh_Col_PLG(b.data(), n, i, q, k_mm, &dh, &dv, &plny, 0.01); break;
      case METODA_MANNING: fx_HloubkaManning_PLG(b.data(), n, i, q, m->manning, &dh, &dv, &plny, 0.01); break;
      case METODA_PAVLOVSKY: fx_HloubkaPavlovsky_PLG(b.data(), n, i, q, &dh, &dv, &plny, 0.01); break;
    }
    return static_cast<float>(dv);
  }
  switch (metoda) {
    case METODA_COLEBROOK: VratHloubku(p.dn, spad, k_mm, q, &v, &h, p.kod); break;
    case METODA_MANNING:
      if (!BezManninga(metoda, m)) VratHloubkuManning(p.dn, spad, m->manning, q, &v, &h, p.kod);
      break;
    case METODA_PAVLOVSKY: VratHloubkuPavlovsky(p.dn, spad, q, &v, &h, p.kod); break;
  }
  return v;
}

bool JeLom(const S_Trasa* r) { return r->niveleta_zadana == '*'; }

}  // namespace

// Looks a record up by stationing with a tolerance of 0.001, so 12.3004 finds 12.3. The first
// match wins and null means none. The pointer leads into the table itself, so the next rebuild
// overwrites what it shows.
S_VYSLEDKY* CKresli::vrat_vysledek(double staniceni) {
  const int n = pocet_vysledku < POCET_VYSLEDKU ? pocet_vysledku : POCET_VYSLEDKU;
  for (int i = 0; i < n; ++i)
    if (std::fabs(vysledky[static_cast<size_t>(i)].staniceni - staniceni) < 0.001) return &vysledky[static_cast<size_t>(i)];
  return nullptr;
}

// Has to run before the walk: with all starts null again, every row begins at the first vertical,
// and the cursor begins at the head of the route.
void CKresli::ZacniRadkyHydrauliky() { StavRadek() = S_StavRadek{}; }

// Evaluates one point or manhole of the walk. The capacity row comes before the design-flow row on
// purpose of data flow: it reads s.simul_posledni as the previous evaluation left it, and
// KresliNavrhovyPrutok then replaces it with the record of R. Swapping the two would change the
// capacities shown with a simulation.
void CKresli::KresliHydraulikuBodu(S_Trasa* R, S_Trasa* P) {
  CVykres* vy = CVykres::pVykres;
  C_Trasa* tr = C_Trasa::GetPointer();
  if (!vy || !tr || !R) return;
  S_StavProfilu& s = StavProfilu();
  S_StavRadek& z = StavRadek();
  const bool sachta = JeSachta(R);
  const int druh = sachta ? DRUH_SACHTA : DRUH_BOD;

  KresliHladinu(R, P);
  if (sachta) KresliVzdalenostSachet(R);

  // slope and length row; at points the capacity and design-flow rows live inside it
  const S_RadekTabulky& rs = vy->sklon_delka;
  const bool lom = JeLom(R);
  // A manhole with pripojky set steps this row even when the row is switched off.
  const bool krok = lom && (rs.zapnuto || (sachta && R->sachta->pripojky));
  if (krok) {
    // Two starts are kept because sklon_lom moves at every step and sklon_popis only with a label.
    // With breaks at 10.00, 10.008 and 30.00, the second draws its lines but gets no label, being
    // under 0.01 away; the third is labelled with the length from 10.008, that is 19.99.
    S_Trasa* L = z.sklon_lom ? z.sklon_lom : s.prvni_svislice;
    S_Trasa* Lp = z.sklon_popis ? z.sklon_popis : s.prvni_svislice;
    const int xa = Xm(s, L->staniceni), xb = Xm(s, R->staniceni);
    PridejLineRozklad(xa, rs.konec, xb, rs.konec, nullptr, 17, 0, 0, 1);
    PridejLineRozklad(xa, rs.start, xb, rs.start, nullptr, 17, 0, 0, 1);
    PridejLine(xb, rs.konec, xb, rs.start, nullptr, 17);
    if (R->staniceni - Lp->staniceni > 0.01) {
      // The slope is asked for 0.5 before R, to get the stretch that ends at R and not the one
      // that starts there. The factor 1000 turns the ratio into thousandths.
      const double spad = (s.bezi ? s.dotazy.VratSpad(R->staniceni - 0.5) : tr->VratSpad(R->staniceni - 0.5)) * 1000.0f;
      PridejPopisPasu(L->staniceni, R->staniceni, rs.start, rs.konec, rs.vyska_popisu, false,
                      plt::Format("%0.2f - %0.2lf", spad, R->staniceni - L->staniceni), sachta ? 2 : 0);
      z.sklon_popis = R;
    }
    z.sklon_lom = R;
  }
  // The design flow is evaluated at every manhole, grade break or not, because it also fills the
  // manhole's results record. The capacity is stepped only at a break.
  if (sachta) {
    if (lom) KresliKapacitu(R, druh);
    KresliNavrhovyPrutok(R, P, druh);
  } else if (lom && rs.zapnuto) {
    KresliKapacitu(R, druh);
    KresliNavrhovyPrutok(R, P, druh);
  }
}

// Closes the stretch from the previous material record to R and labels it with the material of R,
// so a record describes the pipe that ends at it. A record without material returns at once and
// moves no start.
void CKresli::KresliRadekMaterialu(S_Trasa* R) {
  CVykres* vy = CVykres::pVykres;
  if (!vy || !R || !R->material) return;
  S_StavProfilu& s = StavProfilu();
  S_StavRadek& z = StavRadek();
  const S_RadekTabulky& rd = vy->dn_material_delka;
  S_Trasa* M = z.material ? z.material : s.prvni_svislice;
  if (rd.zapnuto && M) {
    const int xa = Xm(s, M->staniceni), xb = Xm(s, R->staniceni);
    PridejLineRozklad(xa, rd.konec, xb, rd.konec, nullptr, 17, 0, 0, 1);
    PridejLineRozklad(xa, rd.start, xb, rd.start, nullptr, 17, 0, 0, 1);
    PridejLine(xb, rd.konec, xb, rd.start, R, 17);
    const S_Mat* m = R->material.get();
    const double l = R->staniceni - M->staniceni;
    const bool tvarovy = m->tvar == TVAR_VEJCITY || m->tvar == TVAR_T;
    const int dn = NaSouradnici(m->dn);
    // The label rounds the width up where UrciProfil cuts it: TVAR_VEJCITY with dn 900 gives
    // ceil(599.94) = 600 here and 599 in the formulas. For other shapes the value is computed but
    // not printed.
    const int sirka = m->tvar == TVAR_VEJCITY ? NaSouradnici(std::ceil(m->dn * 0.6666))
                                              : NaSouradnici(std::ceil(m->dn * 0.7886435289710066 * 2));
    std::string t;
    if (m->popis) {
      const std::string& n = *m->popis;
      // Text after an '@' replaces the size and name for every shape: "abc@XY" over 12.5 reads "XY
      // - 12.50". This test therefore has to come first.
      const size_t zavinac = n.find('@');
      if (zavinac != std::string::npos) t = plt::Format("%s - %0.2lf", n.c_str() + zavinac + 1, l);
      else if (tvarovy) t = plt::Format("%d/%d - %s - %0.2lf", sirka, dn, n.c_str(), l);
      else if (m->tvar == TVAR_POLYGON) t = plt::Format("%s - %0.2lf", n.c_str(), l);
      else t = plt::Format("%d - %s - %0.2lf", dn, n.c_str(), l);
    } else if (tvarovy) {
      t = plt::Format("%d/%d - ??? - %0.2lf", sirka, dn, l);
    } else {
      t = plt::Format("%d - ??? - %0.2lf", dn, l);
    }
    PridejPopisPasu(M->staniceni, R->staniceni, rd.start, rd.konec, rd.vyska_popisu, false, t, 0);
  }
  // Both rows are evaluated even when the material row is off. They must run before cary_od moves
  // below, since they draw from it: with the last start at 0 and R at 50 they cover 0 to 50, but
  // after the move their lines would have no length.
  KresliKapacitu(R, DRUH_MATERIAL);
  KresliNavrhovyPrutok(R, nullptr, DRUH_MATERIAL);
  z.material = R;
  z.cary_od = R;
}

// Draws the row's lines up to R and, where there is a value, a label with capacity and velocity.
// The lines start at cary_od, which moves only at material records; the label starts at the last
// capacity label. The two starts can differ.
void CKresli::KresliKapacitu(S_Trasa* R, int druh) {
  CVykres* vy = CVykres::pVykres;
  C_Trasa* tr = C_Trasa::GetPointer();
  S_StavProfilu& s = StavProfilu();
  S_StavRadek& z = StavRadek();
  const S_RadekTabulky& rk = vy->kapacita_rychlost;
  if (!rk.zapnuto) return;
  S_Trasa* od = z.cary_od ? z.cary_od : s.prvni_svislice;
  const int xa = Xm(s, od->staniceni), xb = Xm(s, R->staniceni);
  if (druh == DRUH_SACHTA) {
    PridejLine(xa, rk.konec, xb, rk.konec, nullptr, 17);
    PridejLine(xa, rk.start, xb, rk.start, nullptr, 17);
  } else {
    PridejLineRozklad(xa, rk.konec, xb, rk.konec, nullptr, 17, 0, 0, 1);
    PridejLineRozklad(xa, rk.start, xb, rk.start, nullptr, 17, 0, 0, 1);
  }
  PridejLine(xb, rk.konec, xb, rk.start, nullptr, 17);
  S_Trasa* posl = z.kapacita_popis ? z.kapacita_popis : s.prvni_svislice;
  // At 0.01 or less from the last label only the lines are drawn and kapacita_popis stays, so the
  // next label still starts from the older record.
  if (!(R->staniceni - posl->staniceni > 0.01)) return;

  // The second argument is true for a point here but false in KresliNavrhovyPrutok; the two
  // queries are not interchangeable.
  const S_Mat* m = s.bezi ? s.dotazy.VratMaterial(R->staniceni, druh != DRUH_MATERIAL) : tr->VratMaterial(R->staniceni, druh != DRUH_MATERIAL);
  // These values remain when the slope is negative and no simulation is used, and the label then
  // reads "-1.00 - -1.00".
  float qc = -1.0f, vc = -1.0f;
  const float spad = (s.bezi ? s.dotazy.VratSpad(R->staniceni - 0.5) : tr->VratSpad(R->staniceni - 0.5)) * 1000.0f;
  // without a pipe of a known shape in force there is no capacity to show
  S_Profil p;
  bool hodnota = true;
  if (tr->simulace.Pocet() > 0 && s.simul_posledni) {
    qc = static_cast<float>(s.simul_posledni->full_flow);
    vc = static_cast<float>(s.simul_posledni->full_velocity);
  } else if (!m || !UrciProfil(m, druh == DRUH_SACHTA, p)) {
    hodnota = false;
  } else if (spad >= 0.0f) {
    Kapacita(vy->metoda, m, p, tr, spad, qc, vc);
  }
  // skryt_vysledek hides the label at manholes and material records; points ignore it in this row.
  if (hodnota && (druh == DRUH_BOD || !R->skryt_vysledek))
    PridejPopisPasu(posl->staniceni, R->staniceni, rk.start, rk.konec, rk.vyska_popisu, false,
                    plt::Format("%0.2lf - %0.2lf", static_cast<double>(qc), static_cast<double>(vc)), 2);
  // Moves even when the label was withheld, so the next one does not stretch back over this
  // section.
  z.kapacita_popis = R;
}

// Finds the flow and velocity at R and uses them three ways: as findings of the input check, as
// the manhole's results record and as the row's label. rn.zapnuto governs only the drawing, so
// findings and results also come about with the row off. Records within 0.01 of the last evaluated
// one are left out entirely, including the update of s.simul_posledni.
void CKresli::KresliNavrhovyPrutok(S_Trasa* R, S_Trasa* P, int druh) {
  CVykres* vy = CVykres::pVykres;
  C_Trasa* tr = C_Trasa::GetPointer();
  S_StavProfilu& s = StavProfilu();
  S_StavRadek& z = StavRadek();
  const S_RadekTabulky& rn = vy->navr_prutok_rychlost;
  S_Trasa* posl = z.prutok_popis ? z.prutok_popis : s.prvni_svislice;
  if (!(R->staniceni - posl->staniceni > 0.01)) return;

  // 1. material in force and the record's simulation record
  const S_Mat* m = s.bezi ? s.dotazy.VratMaterial(R->staniceni, druh == DRUH_SACHTA) : tr->VratMaterial(R->staniceni, druh == DRUH_SACHTA);
  S_Simul* S = tr->simulace.VratDataPodleStaniceni(R->staniceni);
  // Stored before the test below can return, and also when null: the next KresliKapacitu and
  // finally uprav_vysledky read it.
  s.simul_posledni = S;
  if (druh == DRUH_SACHTA) z.simul_tato_sachta = S;

  // 2. is there anything to show
  bool hodnotit;
  if (druh == DRUH_MATERIAL) {
    hodnotit = m || S;
  } else {
    bool zdroj = JeSachta(R) && R->sachta->MaSachta_Q_na_Pripojkach();
    if (!zdroj) {
      // the walk's node of R, found forward from the last one
      DL_Trasa* u = z.kurzor ? z.kurzor : tr->hlava;
      while (u && u->data != R) u = u->next;
      if (!u)
        for (u = tr->hlava; u && u->data != R; u = u->next) {}
      if (u) {
        z.kurzor = u;
        // Looks back from R for a TYP_VLOZKA record with a flow, no further than the nearest
        // manhole or material record. In the order manhole, inflow, R it is found; with a material
        // record between the inflow and R it is not.
        for (DL_Trasa* d = u->prev; d; d = d->prev) {
          const S_Trasa* p = d->data;
          if (p->typ == TYP_SACHTA || p->typ == TYP_MATERIAL) break;
          if (p->typ == TYP_VLOZKA && p->vlozka && p->vlozka->prutok > 0) {
            zdroj = true;
            break;
          }
        }
      }
    }
    hodnotit = (zdroj && m) || S || JeLom(R);
  }
  // Leaving here keeps prutok_popis where it was, so the next label covers this stretch too.
  if (!hodnotit) return;

  // 3. lines
  S_Trasa* od = z.cary_od ? z.cary_od : s.prvni_svislice;
  if (rn.zapnuto) {
    const int xa = Xm(s, od->staniceni), xb = Xm(s, R->staniceni);
    PridejLineRozklad(xa, rn.konec, xb, rn.konec, nullptr, 17, 0, 0, 1);
    PridejLineRozklad(xa, rn.start, xb, rn.start, nullptr, 17, 0, 0, 1);
    PridejLine(xb, rn.konec, xb, rn.start, nullptr, 17);
  }

  // 4. design flow and its velocity
  const float spad = (s.bezi ? s.dotazy.VratSpad(R->staniceni - 0.5) : tr->VratSpad(R->staniceni - 0.5)) * 1000.0f;
  // With no simulation and a slope of zero or less, Q stays -1 and v stays 0. The capacity row
  // differs at exactly 0, where it still calculates.
  float Q = -1.0f, v = 0.0f;
  S_Profil p;
  // The false matters for TVAR_VEJCITY only: this row uses the 0.6666 factor at manholes too,
  // unlike the capacity row.
  const bool profil = m && UrciProfil(m, false, p);
  if (tr->simulace.Pocet() > 0 && S) {
    Q = static_cast<float>(S->max_flow);
    v = static_cast<float>(S->max_velocity);
  } else if (spad > 0.0f) {
    Q = s.bezi ? s.dotazy.VratQ_dolniho_potrubi(R->staniceni) : tr->VratQ_dolniho_potrubi(R->staniceni);
    // a record with given pipe levels always lies below (the head stands in for one)
    const bool hloubka = druh != DRUH_MATERIAL || Q > 0.0f;
    if (hloubka && profil) v = Rychlost(vy->metoda, m, p, tr, spad, Q);
  }

  // 5. findings of the input check
  if (seznam_zprav.JeSber() && profil) {
    float qc = 0.0f, vc = 0.0f;
    // Calculated anew from the pipe, because the capacity row may be switched off or may show
    // simulation values.
    Kapacita(vy->metoda, m, p, tr, spad, qc, vc);
    const double st = R->staniceni, dq = Q, dqc = qc, dv = v, ds = spad;
    // A polygon has no DN of its own and keeps that of the last sized pipe, so the slope test
    // below goes on using that DN.
    if (p.kod != 'u') z.dn_posledni = p.dn;
    if (Q > qc) {
      seznam_zprav.Pridej(druh == DRUH_MATERIAL ? plt::Format(PREKROCEN, st, dq, dqc)
                          : druh == DRUH_BOD    ? dll_lang_Format(556, PREKROCEN, st, dq, dqc)
                                                : dll_lang_Format(560, PREKROCEN_S, st, dq, dqc));
    }
    if (v > 5.0f) {
      seznam_zprav.Pridej(druh == DRUH_MATERIAL ? plt::Format(RYCHLOST, st, dv)
                          : druh == DRUH_BOD    ? dll_lang_Format(557, RYCHLOST, st, dv)
                                                : dll_lang_Format(561, RYCHLOST_S, st, dv));
    }
    // A DN of 0 (a polygon before any sized pipe) has no minimum slope.
    if (z.dn_posledni > 0 && 1631 / z.dn_posledni > spad) {
      seznam_zprav.Pridej(druh == DRUH_MATERIAL ? plt::Format(SKLON, st, ds)
                          : druh == DRUH_BOD    ? dll_lang_Format(558, SKLON, st, ds)
                                                : dll_lang_Format(562, SKLON_S, st, ds));
    }
  }

  // 6. results record of the manhole
  if (druh == DRUH_SACHTA && pocet_vysledku >= 0 && pocet_vysledku < POCET_VYSLEDKU) {
    // Writes into the current slot without advancing the count; UkonciSachtuHydrauliky does that
    // once the manhole is finished.
    vysledky[static_cast<size_t>(pocet_vysledku)].staniceni = R->staniceni;
    vysledky[static_cast<size_t>(pocet_vysledku)].prutok = Q;
  }

  // 7. label
  // without a pipe of a known shape in force (and no simulation standing in) there is no value
  bool hodnota = profil || (tr->simulace.Pocet() > 0 && S);
  double qt = Q, vt = v;
  // With a loaded simulation the label shows the current step of manhole P. Only the label
  // changes: the findings and the results record above have already used Q and v.
  if (druh != DRUH_MATERIAL && tr->simulace_nactena && JeSachta(P)) {
    qt = P->sachta->krok_data.prutok;
    vt = P->sachta->krok_data.rychlost;
    hodnota = true;
  }
  if (hodnota && rn.zapnuto && !R->skryt_vysledek)
    PridejPopisPasu(posl->staniceni, R->staniceni, rn.start, rn.konec, rn.vyska_popisu, false,
                    plt::Format("%0.2lf - %0.2lf", qt, vt), druh == DRUH_BOD ? 0 : 2);
  // Moves after every evaluation, also when no label was drawn.
  z.prutok_popis = R;
}

// Draws the water level in one of two ways: with vy->hladina set, from the depths stored in the
// records, otherwise between manholes from the simulation. Both ends of a line use the same datum
// D, taken from P or, without P, from R, so a change of datum does not tilt the line.
void CKresli::KresliHladinu(S_Trasa* R, S_Trasa* P) {
  CVykres* vy = CVykres::pVykres;
  C_Trasa* tr = C_Trasa::GetPointer();
  S_StavProfilu& s = StavProfilu();
  S_StavRadek& z = StavRadek();
  const double D = P ? P->srovnavaci_rovina : R->srovnavaci_rovina;
  if (vy->hladina) {
    if (z.hladina) {
      const S_Trasa* Rp = z.hladina;
      // Both ends take the depth of R, which thus holds for the whole stretch ending there; the
      // line leaves Rp at kota_horni and reaches R at kota_dolni. With D 200, a level of 205 and
      // s.v 100, the value passed is -500, so higher levels give smaller numbers.
      PridejLine(X(s, Rp->staniceni), NaSouradnici((D - (Rp->kota_horni + R->hloubka_vody)) * 10000.0 / s.v),
                 X(s, R->staniceni), NaSouradnici((D - (R->kota_dolni + R->hloubka_vody)) * 10000.0 / s.v),
                 nullptr, 13);
      // The LastLine calls act on the line added last, so nothing may be added between PridejLine
      // and them.
      if (R->kapacita_ok) {
        LastLineNastavBarvu(vy->barva_hl);
      } else {
        LastLineNastavBarvu(255);
        LastLineNastavTloustku(3);
      }
      if (vy->barva_hl == 0x010101) LastLineNastavStyl(2);
    }
    // The first record only gets this far: it sets the start, and the line is drawn from the
    // second one on.
    z.hladina = R;
    return;
  }
  if (!JeSachta(R) || tr->simulace.Pocet() == 0) return;
  S_Simul* S = tr->simulace.VratDataPodleStaniceni(R->staniceni);
  // Set here as well as in the design-flow row, because that one can return before reaching its
  // own assignment, and the next manhole needs this record as its start.
  z.simul_tato_sachta = S;
  const S_Simul* Sp = z.simul_sachty;
  if (S && Sp) {
    // A max_level_in of -1000 or lower counts as no value, and max_level takes its place.
    const double yp = Sp->max_level_in <= -1000.0 ? Sp->max_level : Sp->max_level_in;
    PridejLine(X(s, Sp->staniceni), Y(s, D, yp), X(s, S->staniceni), Y(s, D, S->max_level), nullptr, 13);
    LastLineNastavBarvu(zive_barvy.barvy[5]);
    if (zive_barvy.barvy[5] == 0x010101) LastLineNastavStyl(2);
  }
}

// Works from manhole to manhole, the first one measuring from the first vertical. The lines take
// the row's offsets negated, while the label gets them unchanged together with the flag true,
// which the other rows pass as false.
void CKresli::KresliVzdalenostSachet(S_Trasa* R) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  S_StavRadek& z = StavRadek();
  const S_RadekTabulky& r = vy->vzdalenost_sachet;
  S_Trasa* W = z.sachta ? z.sachta : s.prvni_svislice;
  if (r.zapnuto && W) {
    const int xa = Xm(s, W->staniceni), xb = Xm(s, R->staniceni);
    PridejLineRozklad(xa, -r.konec, xb, -r.konec, nullptr, 17, 0, 0, 1);
    PridejLineRozklad(xa, -r.start, xb, -r.start, nullptr, 17, 0, 0, 1);
    PridejLine(xb, -r.konec, xb, -r.start, nullptr, 17);
    if (R->staniceni - W->staniceni > 0.01)
      PridejPopisPasu(W->staniceni, R->staniceni, r.start, r.konec, r.vyska_popisu, true,
                      plt::Format("%0.2lf", R->staniceni - W->staniceni), 1);
  }
  // Moves with the row switched off as well, so the start is always the previous manhole.
  z.sachta = R;
}

// Closes a manhole and must run once for each, after KresliHydraulikuBodu. The current simulation
// record becomes the previous one; doing this earlier would make the water-level line start and
// end at the same manhole. Clearing the current one keeps it from being carried on to a manhole
// that has no record.
void CKresli::UkonciSachtuHydrauliky(S_Trasa* R) {
  S_StavRadek& z = StavRadek();
  z.simul_sachty = z.simul_tato_sachta;
  z.simul_tato_sachta = nullptr;
  // only the first 1000 manholes are recorded; every record is found by its manhole's stationing,
  // also where the design-flow row had nothing to evaluate there (the lowest manhole)
  if (pocet_vysledku >= 0 && pocet_vysledku < POCET_VYSLEDKU) {
    if (R) vysledky[static_cast<size_t>(pocet_vysledku)].staniceni = R->staniceni;
    ++pocet_vysledku;
  }
}

// Runs after the walk, when all records are filled, since each needs its successor. The flows are
// cumulative, so a manhole's own inflow is the difference: flows 12, 9 and 4 give 3, 5 and 4, the
// last keeping its whole flow.
void CKresli::uprav_vysledky() {
  C_Trasa* tr = C_Trasa::GetPointer();
  S_StavProfilu& s = StavProfilu();
  const int n = pocet_vysledku < POCET_VYSLEDKU ? pocet_vysledku : POCET_VYSLEDKU;
  auto V = [&](int i) -> S_VYSLEDKY& { return vysledky[static_cast<size_t>(i)]; };
  for (int i = 0; i < n; ++i) {
    if (i < n - 1) {
      // Without a simulation record from the last evaluation, the inlet level is taken from the
      // outlet level of the next record.
      if (!s.simul_posledni) V(i).hladina_vtok = V(i + 1).hladina_odtok;
      V(i).pritok = V(i).prutok - V(i + 1).prutok;
    } else {
      V(i).pritok = V(i).prutok;
    }
    if (i == 0) {
      // Record 0 is replaced by the summed inflow at its stationing. In the example above, a sum
      // of 2.5 makes its inflow 2.5 and its flow 2.5 + 9 = 11.5. The index answers only while
      // s.bezi is set and it has been built; otherwise the route is asked.
      V(0).pritok = !tr                                           ? 0.0
                    : s.bezi && s.index_staniceni.JePostaven() ? s.index_staniceni.SoucetPritoku(V(0).staniceni)
                                                               : tr->VratSoucetPritoku(V(0).staniceni);
      // record 1 is zeroed when there is only one manhole (the rebuild clears the whole table)
      V(0).prutok = V(0).pritok + V(1).prutok;
    }
  }
  // nothing of the route is held past the rebuild
  StavRadek() = S_StavRadek{};
}

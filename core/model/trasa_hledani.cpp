// Walking the route list and finding records. Nothing here changes a record, but some members
// move aktualni (NajdiVListuZpetne, NajdiVListu, VracejStart, Vracej) or kurzor, or fill nalezene.

#include <cmath>
#include <fstream>

#include "model/trasa.h"
#include "platform/numbers.h"

namespace {

// A record lies at a stationing within this (editing, searching, importing).
constexpr double TOLERANCE_STANICENI = 0.01;
// Results and the save range use the finer one.
constexpr double TOLERANCE_VYSLEDKU = 0.001;

// The comparison is strict, so a difference equal to the tolerance does not match, and a NaN on
// either side gives false.
bool JeBlizko(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

// The flag of level kind druh; 0 for a kind that has none.
char PriznakUrovne(const S_Trasa* p, int druh) {
  // The callers compare the result with '*', so the 0 returned for an unknown kind can never match
  // and their walk runs on to the end of the list.
  switch (druh) {
    case 0: return p->teren_zadan;
    case 1: return p->upr_teren_zadan;
    case 2: return p->niveleta_zadana;
    case 3: return p->podsyp_zadan;
    default: return 0;
  }
}

// Types that stand on the pipe line.
bool StojiNaPotrubi(int typ) {
  switch (typ) {
    case TYP_TEREN: case TYP_SACHTA: case TYP_INVESTICE: case TYP_VLOZKA:
    case TYP_CHRANICKA: case TYP_SOUBEH: case TYP_PRIPOJKA:
      return true;
    default:
      return false;
  }
}

// Pairs are stored as two records of one type, a start and an end. The neighbour searches below
// use this to step over one record.
bool JeDvojice(int typ) { return typ == TYP_CHRANICKA || typ == TYP_SOUBEH; }

// The cast truncates instead of rounding: 12.349 and 12.341 both give 1234, while 12.351 gives
// 1235.
long long Setiny(double s) { return static_cast<long long>(s * 100.0); }

}  // namespace

// With od given, druh is ignored and the search runs back from the node before od to the nearest
// manhole, so od itself is never returned. Without od it starts at aktualni, which may be the
// answer itself, and looks for the flag of level druh. Both searches fall back to the first
// record, so null means an empty list.
S_Trasa* C_Trasa::VratDolniPrvek(int druh, DL_Trasa* od) {
  if (!hlava) return nullptr;
  if (od) {
    for (DL_Trasa* u = od->prev; u; u = u->prev) {
      if (u->data->sachta) return u->data;
    }
    return hlava->data;
  }
  if (druh < 0 || druh > 3) return hlava->data;
  for (DL_Trasa* u = aktualni; u; u = u->prev) {
    if (PriznakUrovne(u->data, druh) == '*') return u->data;
  }
  return hlava->data;
}

// The forward counterpart of VratDolniPrvek: it starts at aktualni inclusive and falls back to the
// last record, also when aktualni is null.
S_Trasa* C_Trasa::VratHorniPrvek(int druh) {
  if (!konec) return nullptr;
  for (DL_Trasa* u = aktualni; u; u = u->next) {
    const S_Trasa* p = u->data;
    if (PriznakUrovne(p, druh) == '*') return u->data;
    // For kind 2 a step between the two levels ends the stretch even without a '*' flag: 250.00
    // against 250.05 stops here, 250.000 against 250.005 does not.
    if (druh == 2 && std::fabs(p->kota_horni - p->kota_dolni) > 0.01) return u->data;
  }
  return konec->data;
}

// The node passed in is tested first. If nothing on the pipe line is found down to the head, its
// own record is returned whatever its type, so a non-null argument never gives null.
S_Trasa* C_Trasa::NajdiNejblizsiZpet(DL_Trasa* uzel) {
  if (!uzel) return nullptr;
  for (DL_Trasa* u = uzel; u; u = u->prev) {
    if (StojiNaPotrubi(u->data->typ)) return u->data;
  }
  return uzel->data;
}

// The result is also kept in prvni_svislice, which is cleared first so that a failed search leaves
// null and not the node of an earlier call. Connections are left out here although they stand on
// the pipe, and material records are let in.
DL_Trasa* C_Trasa::PrvniPlatnaSvislice() {
  prvni_svislice = nullptr;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const int typ = u->data->typ;
    if ((StojiNaPotrubi(typ) && typ != TYP_PRIPOJKA) || typ == TYP_MATERIAL) {
      prvni_svislice = u;
      break;
    }
  }
  return prvni_svislice;
}

// Null comes back for a record that is not in the list, for the last one, and when no further
// record qualifies. With pairs laid out as start1, end1, start2, end2, the skip leads from start1
// to start2 and from end1 to end2, so the role within the pair is kept. VratDalsiTyp is the
// variant without the skip.
S_Trasa* C_Trasa::VratDalsi(S_Trasa* p) {
  if (!p) return nullptr;
  DL_Trasa* u = hlava;
  while (u && u->data != p) u = u->next;
  if (!u || !u->next) return nullptr;
  // From a pair's start the next record of its type is its own end: pass over one.
  int preskocit = JeDvojice(p->typ) ? 1 : 0;
  for (u = u->next; u; u = u->next) {
    if (u->data->typ != p->typ) continue;
    if (preskocit-- > 0) continue;
    return u->data;
  }
  return nullptr;
}

S_Trasa* C_Trasa::VratPredchozi(S_Trasa* p) {
  if (!p) return nullptr;
  DL_Trasa* u = konec;
  while (u && u->data != p) u = u->prev;
  if (!u || !u->prev) return nullptr;
  // The same skip works backwards: from start2 it passes over end1 and returns start1.
  int preskocit = JeDvojice(p->typ) ? 1 : 0;
  for (u = u->prev; u; u = u->prev) {
    if (u->data->typ != p->typ) continue;
    if (preskocit-- > 0) continue;
    return u->data;
  }
  return nullptr;
}

// Only the type of p is read, so p need not be in the list. If it is, p itself may be the result.
S_Trasa* C_Trasa::VratPrvni(S_Trasa* p) {
  if (!p) return nullptr;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data->typ == p->typ) return u->data;
  }
  return nullptr;
}

S_Trasa* C_Trasa::VratPosledni(S_Trasa* p) {
  if (!p) return nullptr;
  for (DL_Trasa* u = konec; u; u = u->prev) {
    if (u->data->typ == p->typ) return u->data;
  }
  return nullptr;
}

// Takes the very next record of the same type, so from the start of a pair it can return that
// pair's own end, which VratDalsi would pass over.
S_Trasa* C_Trasa::VratDalsiTyp(S_Trasa* p) {
  if (!p) return nullptr;
  DL_Trasa* u = hlava;
  while (u && u->data != p) u = u->next;
  if (!u) return nullptr;
  for (u = u->next; u; u = u->next) {
    if (u->data->typ == p->typ) return u->data;
  }
  return nullptr;
}

S_Trasa* C_Trasa::VratPredchoziTyp(S_Trasa* p) {
  if (!p) return nullptr;
  DL_Trasa* u = hlava;
  while (u && u->data != p) u = u->next;
  if (!u) return nullptr;
  for (u = u->prev; u; u = u->prev) {
    if (u->data->typ == p->typ) return u->data;
  }
  return nullptr;
}

S_Trasa* C_Trasa::VratPosledniPrvek() {
  for (DL_Trasa* u = konec; u; u = u->prev) {
    if (u->data->typ == TYP_TEREN || u->data->typ == TYP_SACHTA) return u->data;
  }
  return nullptr;
}

S_Trasa* C_Trasa::VratPosledniPrvekTypu(int typ) {
  for (DL_Trasa* u = konec; u; u = u->prev) {
    if (u->data->typ == typ) return u->data;
  }
  return nullptr;
}

// Each call overwrites nalezene from its beginning and stops at MAX_NALEZENYCH, so further matches
// are dropped without notice. Only the first pocet_nalezenych entries belong to the latest search;
// those beyond it may be left from an earlier one.
int C_Trasa::NajdiVListuPodleStaniceni(double s) {
  pocet_nalezenych = 0;
  for (DL_Trasa* u = hlava; u && pocet_nalezenych < MAX_NALEZENYCH; u = u->next) {
    if (JeBlizko(u->data->staniceni, s, TOLERANCE_STANICENI)) {
      nalezene[static_cast<size_t>(pocet_nalezenych++)] = u->data;
    }
  }
  return pocet_nalezenych;
}

S_Trasa* C_Trasa::StejneStaniceni(double s, int typ) {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data->typ == typ && JeBlizko(u->data->staniceni, s, TOLERANCE_STANICENI)) return u->data;
  }
  return nullptr;
}

bool C_Trasa::JeStaniceni(double s) {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (JeBlizko(u->data->staniceni, s, TOLERANCE_STANICENI)) return true;
  }
  return false;
}

// The type is not looked at: a record of any type at s gives true.
bool C_Trasa::JeTamMaterial(double s) { return JeStaniceni(s); }

// The terrain level tells apart records that share a stationing. The same 0.01 tolerance applies
// to both values, and the first match in list order wins.
S_Trasa* C_Trasa::NajdiVListuPodleStaniceniTerenu(double s, double teren) {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (JeBlizko(u->data->staniceni, s, TOLERANCE_STANICENI) &&
        JeBlizko(u->data->teren, teren, TOLERANCE_STANICENI))
      return u->data;
  }
  return nullptr;
}

S_Trasa* C_Trasa::NajdiVListuTrasy(double s, double teren) {
  return NajdiVListuPodleStaniceniTerenu(s, teren);
}

S_Trasa* C_Trasa::VratDataPodleStaniceni(double s) {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const int typ = u->data->typ;
    // The finer tolerance means that for s = 10.000 a record at 10.005 is not found here, though
    // JeStaniceni(10.000) would accept it.
    if ((typ == TYP_TEREN || typ == TYP_SACHTA) && JeBlizko(u->data->staniceni, s, TOLERANCE_VYSLEDKU))
      return u->data;
  }
  return nullptr;
}

S_Trasa* C_Trasa::NajdiVListuZpetne(int typ, double s) {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data->typ != typ) continue;
    // The walk goes from the head and takes the first record of the type at or beyond s. Comparing
    // hundredths also admits one slightly before s: for s = 12.349 a record at 12.341 matches, as
    // both give 1234. When nothing matches, aktualni stays where it was.
    if (u->data->staniceni > s || Setiny(u->data->staniceni) == Setiny(s)) {
      aktualni = u;
      return u->data;
    }
  }
  return nullptr;
}

S_Trasa* C_Trasa::NajdiVListu(int typ, int n) {
  if (typ < 0 || typ > 6) return nullptr;
  // The counters start at -1 so that n counts from zero: the first record of a type raises its
  // counter to 0 and matches n = 0. The array has room for types 0 to 6 only, which is why both
  // typ and each record's type are checked before indexing.
  int citac[7] = {-1, -1, -1, -1, -1, -1, -1};
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const int t = u->data->typ;
    if (t < 0 || t > 6) continue;
    if (++citac[t] == n && t == typ) {
      aktualni = u;
      return u->data;
    }
  }
  return nullptr;
}

int C_Trasa::JeTypVListu(int typ) {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data->typ == typ) return 1;
  }
  return 0;
}

// The link may be set on one side only. The partner of p is tried first, then the list is searched
// for a record whose partner is p, so either end leads to the other.
S_Trasa* C_Trasa::NajdiZacatekNeboKonecChranicky(S_Trasa* p) {
  if (!p) return nullptr;
  if (p->chranicka && p->chranicka->partner) return p->chranicka->partner;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data->chranicka && u->data->chranicka->partner == p) return u->data;
  }
  return nullptr;
}

S_Trasa* C_Trasa::NajdiZacatekNeboKonecSoubehu(S_Trasa* p) {
  if (!p) return nullptr;
  if (p->soubeh && p->soubeh->partner) return p->soubeh->partner;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data->soubeh && u->data->soubeh->partner == p) return u->data;
  }
  return nullptr;
}

// The four outputs are written only on success; after false they still hold the caller's values.
bool C_Trasa::VratDataSachtyPodleID(int id, double& kota_horni, double& kota_dolni, double& teren,
                                    double& dolni_kota) {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa* p = u->data;
    if (!p->sachta || p->id != id) continue;
    kota_horni = p->kota_horni;
    kota_dolni = p->kota_dolni;
    teren = p->teren;
    dolni_kota = p->sachta->dolni_kota;
    return true;
  }
  return false;
}

S_Mat* C_Trasa::VratMaterial(double s, bool kopirovat) {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa* p = u->data;
    if (p->typ != TYP_MATERIAL || !p->material) continue;
    // A material record applies to the stretch that ends at its stationing, so the first one not
    // before s is taken. With materials at 50 and 120, s = 80 gives the one at 120 and s = 50.005
    // still gives the one at 50. Beyond the last one the result is null, which VratDN turns into
    // 0. This relies on the list being in stationing order.
    if (p->staniceni <= s - TOLERANCE_STANICENI) continue;
    if (kopirovat) {
      // Without a linked profile the copy is emptied: the hydraulics must not compute this
      // pipe on the polygon of the material looked up before it.
      polygon_profilu.clear();
      if (!p->material->nazev_profilu.empty() && p->profil_potrubi) {
        for (const S_BodProfilu& b : p->profil_potrubi->body())
          polygon_profilu.push_back(S_BodPolygonu{b.x, b.y, 0.0});
      }
      pocet_bodu_polygonu = static_cast<int32_t>(polygon_profilu.size());
    }
    // The record goes on holding the material; the caller gets a plain pointer that must not
    // outlive it.
    return p->material.get();
  }
  return nullptr;
}

double C_Trasa::VratDN(double s) {
  const S_Mat* m = VratMaterial(s, false);
  return m ? m->dn : 0.0;
}

// Walks back from the end, leaving out parallel runs. kurzor is left on the record found, or null
// when there is none and 0.0 is returned.
double C_Trasa::PosledniPlatneStaniceni() {
  for (kurzor = konec; kurzor; kurzor = kurzor->prev) {
    const int typ = kurzor->data->typ;
    if (StojiNaPotrubi(typ) && typ != TYP_SOUBEH) return kurzor->data->staniceni;
  }
  return 0.0;
}

// Texts are appended to polozky without clearing it, so the returned count covers this call only
// and may be less than its size. kurzor ends as null.
int C_Trasa::NaplnKomboStanObjektu(int typ, std::vector<std::string>& polozky) {
  int pocet = 0;
  for (kurzor = hlava; kurzor; kurzor = kurzor->next) {
    if (kurzor->data->typ != typ) continue;
    polozky.push_back(plt::Format("%0.2lf", kurzor->data->staniceni));
    ++pocet;
  }
  return pocet;
}

// Adds up the connections of every manhole within 0.001 of s, not just of the first; with none
// there the sum is 0.
double C_Trasa::VratSoucetPritoku(double s) {
  double soucet = 0.0;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa* p = u->data;
    if (p->typ != TYP_SACHTA || !p->sachta || !JeBlizko(p->staniceni, s, TOLERANCE_VYSLEDKU)) continue;
    for (SL_Prip* c = p->sachta->pripojky; c; c = c->next) soucet += c->pripojka->prutok;
  }
  return soucet;
}

void C_Trasa::VratID_PosunSachet(int& pred, int& posunuta, int& za) {
  pred = id_sachta_pred;
  posunuta = id_sachta_posunuta;
  za = id_sachta_za;
}

namespace {

std::string Nazev(const std::optional<std::string>& n) { return n ? *n : std::string("(null)"); }

// A missing sub-record leaves the switch and gives an empty text, as do types without a case.
// ZapisDebug then writes no second line for that record.
std::string PopisPodzaznamu(const S_Trasa* p) {
  switch (p->typ) {
    case TYP_SACHTA:
      if (!p->sachta) break;
      return plt::Format("sachta %s uhel %8.2lf poklop %8.2lf dno %8.2lf", Nazev(p->sachta->popis).c_str(),
                         p->sachta->uhel, p->sachta->kota_poklopu, p->sachta->dolni_kota);
    case TYP_MATERIAL:
      if (!p->material) break;
      return plt::Format("material %s tvar %d dn %8.2lf drsnost %8.5lf", Nazev(p->material->popis).c_str(),
                         p->material->tvar, p->material->dn, static_cast<double>(p->material->drsnost));
    case TYP_INVESTICE:
      if (!p->investice) break;
      return plt::Format("investice %s typ %d dn %8.2lf dno %8.2lf", Nazev(p->investice->popis).c_str(),
                         p->investice->typ, p->investice->dn, p->investice->dno);
    case TYP_VLOZKA:
      if (!p->vlozka) break;
      return plt::Format("vlozka %s dn %8.2lf prutok %8.2lf", Nazev(p->vlozka->popis).c_str(),
                         p->vlozka->dn, p->vlozka->prutok);
    case TYP_CHRANICKA:
      if (!p->chranicka) break;
      return plt::Format("chranicka %s dn %d zacatek %d", Nazev(p->chranicka->popis).c_str(),
                         p->chranicka->dn, p->chranicka->zacatek);
    case TYP_VYKOP:
      if (!p->vykop) break;
      return plt::Format("vykop %8.2lf %8.2lf %8.2lf", p->vykop->ls, p->vykop->sd, p->vykop->ps);
    case TYP_KULTURA:
      if (!p->kultura) break;
      return "kultura " + Nazev(p->kultura->nazev);
    case TYP_KATASTR:
      if (!p->katastr) break;
      return "katastr " + Nazev(p->katastr->nazev);
    case TYP_PARCELA:
      if (!p->parcela) break;
      return "parcela " + Nazev(p->parcela->nazev);
    case TYP_POVODI:
      if (!p->povodi) break;
      return "povodi " + Nazev(p->povodi->nazev);
    default:
      break;
  }
  return std::string();
}

}  // namespace

// A null path or a file that cannot be opened ends the call silently. An existing file is
// replaced.
void C_Trasa::ZapisDebug(const char* cesta_vypisu) {
  if (!cesta_vypisu) return;
  std::ofstream f(cesta_vypisu, std::ios::out | std::ios::trunc);
  if (!f) return;
  f << "staniceni teren st. teren upr. kota odt. kota vtk. podsyp\n";
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa* p = u->data;
    radek = plt::Format("%8.2lf %8.2lf%c %8.2lf%c %8.2lf %8.2lf%c %8.2lf%c", p->staniceni, p->teren,
                        p->teren_zadan, p->upr_teren, p->upr_teren_zadan, p->kota_dolni, p->kota_horni,
                        p->niveleta_zadana, p->podsyp, p->podsyp_zadan);
    f << radek << '\n';
    const std::string pod = PopisPodzaznamu(p);
    if (!pod.empty()) f << pod << '\n';
  }
}

int C_Trasa::SimulPridejData(double staniceni, double full_flow, double full_velocity, double max_flow,
                             double max_velocity, double max_level, double max_level_in) {
  // All seven values are doubles passed by position, so swapping two of them would still compile.
  return simulace.PridejData(
      S_Simul{staniceni, full_flow, full_velocity, max_flow, max_velocity, max_level, max_level_in});
}

void C_Trasa::SimulReset() { simulace.Reset(); }

// Opens a walk with Vracej: the position is saved and the walk starts at the head. There is a
// single saved position, so a second start before the first walk ends overwrites it.
void C_Trasa::VracejStart() {
  Save_curr();
  aktualni = hlava;
}

// Each call resumes behind the record returned last, and the call that finds no more restores the
// saved position and returns null. A caller that stops earlier leaves aktualni in the middle of
// the list unless it calls Restore_curr itself.
S_Trasa* C_Trasa::Vracej(int typ) {
  posledni_vraceny = nullptr;
  for (DL_Trasa* u = aktualni; u; u = u->next) {
    if (u->data->typ == typ) {
      posledni_vraceny = u->data;
      // Stepping on before returning keeps the next call from finding the same record again. After
      // the tail this is null, so the next call goes straight to the restore.
      aktualni = u->next;
      return posledni_vraceny;
    }
  }
  Restore_curr();
  return nullptr;
}

// Only the node pointer is kept, so that node must still be in the list when Restore_curr puts it
// back.
void C_Trasa::Save_curr() { ulozeny = aktualni; }
void C_Trasa::Restore_curr() { aktualni = ulozeny; }

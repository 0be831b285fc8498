// Adding points and manholes, materials, crossings, branch pieces and trenches. Every record
// comes into the route through PridejTerenNiveletu.

#include <cmath>
#include <new>
#include <vector>

#include "model/trasa.h"
#include "model/vykres.h"

namespace {

bool Zadana(double kota) { return kota > MEZ_NEZADANE_KOTY; }

std::optional<std::string> Nazev(const char* popis) {
  if (!popis) return std::nullopt;
  return std::string(popis);
}

}  // namespace

double C_Trasa::PrevedHloubku(const S_Trasa* p, double hloubka) const {
  const int vztazna = CVykres::pVykres ? CVykres::pVykres->hloubka_vztazna : 0;
  double t = p->teren;
  switch (vztazna) {
    case 1: t = p->teren; break;
    case 2: t = std::fmax(p->teren, p->upr_teren); break;
    case 3: t = p->upr_teren; break;
    default: t = std::fmin(p->teren, p->upr_teren); break;
  }
  return hloubka + t;
}

S_Trasa* C_Trasa::PridejTerenNiveletu(double staniceni, double teren, double upr_teren,
                                      double kota_horni, double kota_dolni, double podsyp,
                                      bool skryt_vysledek) {
  ZaradDoListu(staniceni);
  if (!aktualni) return nullptr;
  DL_Trasa* uzel = aktualni;
  posledni_pridany = uzel;
  S_Trasa* x = uzel->data;
  x->skryt_vysledek = skryt_vysledek ? 1 : 0;

  // The datum plane in force below the new record.
  OverIndexUrovni();
  x->uziv_sr = 0;
  if (uzel != hlava) {
    if (sr_propagovano && !cela_interpolace) {
      x->srovnavaci_rovina = uzel->prev->data->srovnavaci_rovina;
    } else {
      NastavSrovnRoviny();
    }
  } else if (uzel->next) {
    sr_propagovano = false;  // the new head's plane (0) now rules the records above it
  }

  x->typ = TYP_TEREN;
  const bool neco_zadano = Zadana(teren) || Zadana(upr_teren) || Zadana(kota_horni) ||
                           Zadana(kota_dolni) || Zadana(podsyp);

  if (Zadana(teren)) {
    x->teren = teren;
    x->teren_zadan = '*';
  } else {
    x->teren_zadan = ' ';
    Interpoluj(0);
  }
  if (Zadana(upr_teren)) {
    x->upr_teren = upr_teren;
    x->upr_teren_zadan = '*';
  } else {
    x->upr_teren_zadan = ' ';
    Interpoluj(1);
  }
  if (Zadana(kota_horni)) {
    if (kota_horni >= 0.0) {
      x->kota_horni = kota_horni;
    } else {
      Interpoluj(0);
      x->kota_horni = PrevedHloubku(x, kota_horni);
    }
    x->niveleta_zadana = '*';
  } else {
    x->niveleta_zadana = ' ';
    Interpoluj(2);
  }
  if (Zadana(kota_dolni)) {
    if (kota_dolni >= 0.0) {
      x->kota_dolni = kota_dolni;
    } else {
      Interpoluj(0);
      x->kota_dolni = PrevedHloubku(x, kota_dolni);
    }
    x->niveleta_zadana = '*';
    if (!Zadana(kota_horni)) x->kota_horni = x->kota_dolni;
  } else {
    x->kota_dolni = x->kota_horni;
  }
  if (Zadana(podsyp)) {
    x->podsyp = podsyp;
    x->podsyp_zadan = '*';
    // The subbase holds downwards up to the next given one.
    for (DL_Trasa* u = uzel->prev; u && u->data->podsyp_zadan != '*'; u = u->prev) {
      u->data->podsyp = podsyp;
    }
  } else {
    x->podsyp_zadan = ' ';
    x->podsyp = 0.0;
    Interpoluj(3);
  }
  x->x = BEZ_SOURADNIC;
  x->y = BEZ_SOURADNIC;

  ZaznamenejPridani(uzel);
  if (neco_zadano) InterpolujOkoli(uzel);
  aktualni = uzel;
  return x;
}

S_Trasa* C_Trasa::PridejZaznamTypu(int32_t typ, double staniceni) {
  vkladany_typ = typ;
  S_Trasa* p = PridejTerenNiveletu(staniceni, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA,
                                   NEZADANA_KOTA, false);
  vkladany_typ = TYP_TEREN;
  return p;
}

void C_Trasa::PridejTerenNiveletuXY(double x, double y, double staniceni, double teren,
                                    double upr_teren, double kota_horni, double kota_dolni,
                                    double podsyp, bool skryt, const char* popis) {
  (void)skryt;
  (void)popis;
  S_Trasa* p = PridejTerenNiveletu(staniceni, teren, upr_teren, kota_horni, kota_dolni, podsyp,
                                   false);
  if (!p) return;
  p->x = x;
  p->y = y;
}

// The records at s (within 0.01), at most 32, in list order, into nalezene. In a sorted list they
// lie together, so the search starts from the tail end nearest to them. Elevation marks and
// labels do not bound the search: their dialogs set their stationing in place.
int C_Trasa::NajdiUStaniceni(double s) {
  pocet_nalezenych = 0;
  auto volny = [](const DL_Trasa* u) { return u->data->typ == TYP_VKOTA || u->data->typ == TYP_POPIS; };
  DL_Trasa* u = hlava;
  if (!neserazeno && konec) {
    u = konec;
    while (u && (u->data->staniceni >= s - 0.02 || volny(u))) u = u->prev;
    u = u ? u->next : hlava;
  }
  for (; u; u = u->next) {
    if (!neserazeno && u->data->staniceni > s + 0.02 && !volny(u)) break;
    if (std::fabs(u->data->staniceni - s) < 0.01 && pocet_nalezenych < MAX_NALEZENYCH) {
      nalezene[static_cast<size_t>(pocet_nalezenych++)] = u->data;
    }
  }
  return pocet_nalezenych;
}

C_Sach* C_Trasa::PridejSachtu(double staniceni, double teren, double upr_teren, double kota_horni,
                              double kota_dolni, double podsyp, const char* popis, double uhel,
                              unsigned char atyp, bool skryt_vysledek) {
  // A manhole takes the place of the plain points at its stationing.
  bool smazano = false;
  if (zachovat_zaznamy) {
    pocet_nalezenych = 0;  // a file's records stand as they are
  } else {
    NajdiUStaniceni(staniceni);
  }
  bool body = false;
  for (int i = 0; i < pocet_nalezenych; ++i) {
    body = body || nalezene[static_cast<size_t>(i)]->typ == TYP_TEREN;
  }
  if (zachovat_zaznamy) {
    // nothing removed, nothing updated
  } else if (body || cela_interpolace) {
    OdoznacAkt();
    for (int i = 0; i < pocet_nalezenych; ++i) {
      S_Trasa* r = nalezene[static_cast<size_t>(i)];
      if (r->typ == TYP_TEREN) r->aktivni = 1;
    }
    SmazAkt();  // re-interpolates the whole list
    smazano = body;
    NajdiUStaniceni(staniceni);
  } else {
    // Without points to remove, only what the removal's whole-list pass would still change.
    DokonciUstaleni();
  }

  for (int i = 0; i < pocet_nalezenych; ++i) {
    S_Trasa* r = nalezene[static_cast<size_t>(i)];
    if (!r->sachta) continue;
    // An update of the manhole already there.
    DL_Trasa* uzel = NajdiUzel(r);
    if (Zadana(teren)) {
      r->teren = teren;
      r->teren_zadan = '*';
    } else {
      r->teren_zadan = ' ';
    }
    if (Zadana(upr_teren)) {
      r->upr_teren = upr_teren;
      r->upr_teren_zadan = '*';
    } else {
      r->upr_teren_zadan = ' ';
    }
    // A depth is converted as for a new record: against the terrain the record will have.
    if ((Zadana(kota_horni) && kota_horni < 0.0) || (Zadana(kota_dolni) && kota_dolni < 0.0)) {
      // The flags just set may have taken a given level from the record, which the index of
      // the given levels still counts.
      index_urovni.zadane_platne = false;
      DL_Trasa* puvodni = aktualni;
      aktualni = uzel;
      Interpoluj(0);
      Interpoluj(1);
      aktualni = puvodni;
    }
    if (Zadana(kota_horni)) {
      r->kota_horni = kota_horni >= 0.0 ? kota_horni : PrevedHloubku(r, kota_horni);
      r->niveleta_zadana = '*';
    } else {
      r->niveleta_zadana = ' ';
    }
    if (Zadana(podsyp)) {
      r->podsyp = podsyp;
      r->podsyp_zadan = '*';
    } else {
      r->podsyp_zadan = ' ';
    }
    if (Zadana(kota_dolni)) {
      r->kota_dolni = kota_dolni >= 0.0 ? kota_dolni : PrevedHloubku(r, kota_dolni);
      r->niveleta_zadana = '*';
      if (!Zadana(kota_horni)) r->kota_horni = r->kota_dolni;
    } else {
      r->kota_dolni = r->kota_horni;
    }
    if (uhel > -2.0) r->sachta->uhel = uhel;
    r->sachta->popis = Nazev(popis);
    InterpolujCelyList();
    posledni_pridany = uzel;
    aktualni = uzel;
    return r->sachta.get();
  }

  S_Trasa* p = PridejTerenNiveletu(staniceni, teren, upr_teren, kota_horni, kota_dolni, podsyp,
                                   skryt_vysledek);
  if (!p) return nullptr;
  DL_Trasa* uzel = aktualni;
  p->typ = TYP_SACHTA;
  p->sachta = std::make_unique<C_Sach>(popis, uhel, 0.5, 0.5, NEZADANA_KOTA);
  // A bottom given as a depth takes the level it stands for.
  if (Zadana(kota_dolni) && kota_dolni < 0.0) {
    p->sachta->dolni_kota = p->kota_dolni;
  } else {
    p->sachta->dolni_kota = kota_dolni;
  }
  p->sachta->atyp = atyp;
  if (p->podsyp < 0.0) p->podsyp = 0.0;
  p->x = BEZ_SOURADNIC;
  p->y = BEZ_SOURADNIC;
  if (smazano) {
    InterpolujCelyList();
  } else {
    InterpolujOkoli(uzel);
  }
  aktualni = uzel;
  return p->sachta.get();
}

C_Sach* C_Trasa::PridejSachtuXY(double x, double y, double staniceni, double teren,
                                double upr_teren, double kota_horni, double kota_dolni,
                                double podsyp, const char* popis, double uhel, unsigned char atyp) {
  C_Sach* s = PridejSachtu(staniceni, teren, upr_teren, kota_horni, kota_dolni, podsyp, popis,
                           uhel, atyp, false);
  if (s && posledni_pridany) {
    posledni_pridany->data->x = x;
    posledni_pridany->data->y = y;
  }
  return s;
}

void C_Trasa::RozsirDataSachty(C_Sach* s, double dolni_okraj, double horni_okraj,
                               double kota_poklopu, double dolni_kota) {
  if (!s) return;
  s->dolni_okraj = dolni_okraj;
  s->horni_okraj = horni_okraj;
  s->kota_poklopu = kota_poklopu;
  s->dolni_kota = dolni_kota > -999.0 ? dolni_kota : NEZADANA_KOTA;
  // The next pass keeps the bottom at or below the downstream level: the manhole waits for it.
  // It is nearly always the manhole just added.
  DL_Trasa* uzel = nullptr;
  if (posledni_pridany && posledni_pridany->data->sachta.get() == s) {
    uzel = posledni_pridany;
  } else {
    for (DL_Trasa* u = hlava; u && !uzel; u = u->next) {
      if (u->data->sachta.get() == s) uzel = u;
    }
  }
  if (uzel) {
    OverIndexUrovni();
    index_urovni.cekajici_uzly.push_back(uzel);
  }
}

S_Trasa* C_Trasa::PridejMaterial(double staniceni, unsigned char tvar, double dn,
                                 const char* popis, float drsnost, float manning) {
  S_Trasa* p = PridejZaznamTypu(TYP_MATERIAL, staniceni);
  if (!p) return nullptr;
  p->typ = TYP_MATERIAL;
  p->material = std::make_unique<S_Mat>();
  p->material->tvar = tvar;
  p->material->dn = dn;
  p->material->popis = Nazev(popis);
  p->material->drsnost = drsnost;
  p->material->manning = manning;
  // Keeps the list of materials in list order: at the end it is appended, elsewhere rebuilt.
  OverIndexUrovni();
  DL_Trasa* uzel = aktualni;
  if (index_urovni.materialy_platne) {
    if (aktualni == konec) {
      index_urovni.materialy.push_back(p);
    } else {
      index_urovni.materialy_platne = false;
    }
  }
  // The records from the material below up to this one have a new material in force, so a new
  // pipe crown: the next pass brings their marks lying near it onto it.
  auto ceka = [&](DL_Trasa* u) {
    if (u->data->id < 0 || u->data->typ == TYP_VKOTA) return;
    std::vector<S_Trasa*> koty;
    KotyObjektu(u->data->id, koty);
    if (!koty.empty()) index_urovni.cekajici_uzly.push_back(u);
  };
  if (VratKoty().empty()) {
    // no marks: nothing waits
  } else if (neserazeno) {
    for (DL_Trasa* u = hlava; u; u = u->next) {
      if (u != uzel) ceka(u);
    }
  } else {
    for (DL_Trasa* u = uzel->prev; u && !u->data->material; u = u->prev) ceka(u);
    for (DL_Trasa* u = uzel->next; u && u->data->staniceni < staniceni + 0.01; u = u->next) ceka(u);
  }
  aktualni = uzel;
  return p;
}

void C_Trasa::ZmenMaterial(double staniceni, double dn, const char* popis, float drsnost) {
  NajdiVListuPodleStaniceni(staniceni);
  for (int i = 0; i < pocet_nalezenych; ++i) {
    S_Trasa* r = nalezene[static_cast<size_t>(i)];
    if (r->material && r->material->popis) {
      r->material->dn = dn;
      r->material->drsnost = drsnost;
      r->material->popis = Nazev(popis);
      ZaznamenejZmenu();  // a new pipe crown
      return;
    }
  }
}

S_Trasa* C_Trasa::PridejInvestici(double staniceni, char typ, double dn, double dno,
                                  const char* popis, double dn2) {
  S_Trasa* p = PridejZaznamTypu(TYP_INVESTICE, staniceni);
  if (!p) return nullptr;
  p->typ = TYP_INVESTICE;
  p->investice = std::make_unique<S_Investice>();
  p->investice->typ = typ;
  p->investice->dn = dn;
  p->investice->dn2 = dn2;
  p->investice->popis = Nazev(popis);
  if (dno >= 0.01) {
    p->investice->dno = dno;
  } else if (Zadana(dno)) {
    p->investice->dno = PrevedHloubku(p, dno);
  } else {
    p->investice->dno = NEZADANA_KOTA;  // a bottom not given stays not given
  }
  return p;
}

S_Trasa* C_Trasa::PridejVlozku(double staniceni, double dn, double prutok, unsigned char leva,
                               const char* popis) {
  S_Trasa* p = PridejZaznamTypu(TYP_VLOZKA, staniceni);
  if (!p) return nullptr;
  p->typ = TYP_VLOZKA;
  p->vlozka = std::make_unique<S_Vlozka>();
  p->vlozka->dn = dn;
  p->vlozka->prutok = prutok;
  p->vlozka->leva = leva;
  p->vlozka->popis = Nazev(popis);
  return p;
}

S_Trasa* C_Trasa::PridejVykop(double staniceni, double ls, double sd, double ps,
                              bool registrovat) {
  S_Trasa* p = PridejZaznamTypu(TYP_VYKOP, staniceni);
  if (!p) return nullptr;
  p->typ = TYP_VYKOP;
  p->vykop = std::make_unique<S_Vykop>();
  p->vykop->ls = ls;
  p->vykop->sd = sd;
  p->vykop->ps = ps;
  if (registrovat) {
    if (C_PricnyProfil* prof = g_ProfilyVykopu.PridejPodleSklonu(ls, sd, ps)) {
      p->vykop->nazev_profilu = prof->nazev;
      // Linked at once, as an undo rebuild or a read would link it: the file saved next must
      // not depend on which of them came first.
      p->profil_vykopu = prof;
    }
  }
  return p;
}

int C_Trasa::ZmenID_v_PoslPridSachte(int id) {
  if (!posledni_pridany || !posledni_pridany->data) return 1;
  posledni_pridany->data->id = id;
  ZaznamenejZmenu();
  return 0;
}

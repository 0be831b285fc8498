// Elevation marks: snapping a clicked height to a characteristic level of an object, and keeping
// the marks attached to an object on its levels when those change.

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/trasa.h"
#include "model/vykres.h"

namespace {

// Takes `kandidat` when it is strictly nearer to `vyska` than the best so far.
bool Blizsi(double vyska, double kandidat, double& nejlepsi) {
  // A tie keeps the earlier candidate, so the order of calls matters: for vyska 5.0 with 4.0 held,
  // 6.0 is refused.
  if (std::fabs(kandidat - vyska) < std::fabs(nejlepsi - vyska)) {
    nejlepsi = kandidat;
    return true;
  }
  return false;
}

// Turns a diameter in millimetres into metres: 300 gives 0.3.
double VyskaInvestice(const S_Investice& i, bool podle_dn2) {
  return (podle_dn2 ? i.dn2 : i.dn) / 1000.0;
}

}  // namespace

double C_Sach::VratNejblizsiVyskovouKotu(double vyska) {
  bool nalezeno = false;
  double nejlepsi = vyska;
  // The first level is taken whatever its distance: nejlepsi starts at vyska itself, and nothing
  // is strictly nearer than zero. Without any level the clicked height comes back unchanged.
  auto zvaz = [&](double k) {
    if (!nalezeno) {
      nejlepsi = k;
      nalezeno = true;
    } else {
      Blizsi(vyska, k, nejlepsi);
    }
  };
  for (SL_Prip* u = pripojky; u; u = u->next) {
    if (u->pripojka) zvaz(u->pripojka->kota_dna);
  }
  // A level at or below -1000 counts as not set and must not attract the click.
  if (kota_poklopu > -1000.0) zvaz(kota_poklopu);
  if (dolni_kota > -1000.0) zvaz(dolni_kota);
  return nejlepsi;
}

double C_Trasa::VratNejblizsiVyskovouKotu(double vyska, double s, S_Trasa* p, uint32_t& barva,
                                          int& nepouzito, int& orientace) {
  (void)nepouzito;
  if (!p) return vyska;
  // Guards the pointers that the switch dereferences; barva and orientace stay as the caller set
  // them.
  if ((p->typ == TYP_INVESTICE && !p->investice) || (p->typ == TYP_SACHTA && !p->sachta) ||
      (p->typ == TYP_CHRANICKA && !p->chranicka)) {
    return vyska;
  }
  const CVykres* v = CVykres::pVykres;
  double k = p->kota_dolni;
  Blizsi(vyska, p->kota_horni, k);
  Blizsi(vyska, p->upr_teren, k);
  Blizsi(vyska, p->teren, k);
  // Offers the level one material diameter above kota_horni: 210.00 with dn 300 gives 210.30.
  if (S_Mat* m = MaterialVSile(s)) Blizsi(vyska, p->kota_horni + m->dn / 1000.0, k);

  switch (p->typ) {
    case TYP_SACHTA:
      if (v) barva = v->barva_sachet;
      Blizsi(vyska, p->sachta->VratNejblizsiVyskovouKotu(vyska), k);
      break;
    case TYP_INVESTICE: {
      if (v) barva = v->barva_investic;
      const S_Investice& i = *p->investice;
      Blizsi(vyska, i.dno, k);
      Blizsi(vyska, i.dno + VyskaInvestice(i, i.dn2 > 0.0), k);
      break;
    }
    case TYP_VLOZKA:
      if (v) barva = v->barva_vlozek;
      break;
    case TYP_CHRANICKA: {
      const double dno = p->kota_horni - p->chranicka->rozdil_nivelety;
      bool vyhrala = Blizsi(vyska, dno, k);
      // The call stands before `|| vyhrala` so that it runs even when the bottom has already won;
      // the other way round the top would be skipped.
      vyhrala = Blizsi(vyska, dno + p->chranicka->dn / 1000.0, k) || vyhrala;
      if (vyhrala && v) barva = v->barva_chranicek;
      break;
    }
    default:
      break;
  }

  // The tens digit is 1 at or above the level and 2 below it; the units digit is 1 past the
  // object's station and 2 otherwise. Clicking 5.2 by level 5.0 before the station gives 12.
  if (s > p->staniceni) {
    orientace = (vyska >= k) ? 11 : 21;
  } else {
    orientace = (vyska >= k) ? 12 : 22;
  }
  return k;
}

double C_Trasa::VratNejblizsiVyskovouKotuChranicky(double vyska, S_Trasa* p) {
  (void)p;
  return vyska;
}

int C_Trasa::ZmenVyskovuKotu(int id, double s, double stara, double nova) {
  if (obnova_undo || id < 0) return 0;
  std::vector<S_Trasa*> moje;
  KotyObjektu(id, moje);
  if (moje.empty()) return 0;
  const S_Mat* m = MaterialVSile(s);
  const double d = m ? m->dn / 1000.0 : 0.0;
  int pocet = 0;
  for (S_Trasa* k : moje) {
    double& kota = k->vkota->kota;
    if (std::fabs(kota - stara) < 0.01) {
      kota = nova;
      ++pocet;
    }
    // Tested on the value after the first pair: a mark can move twice.
    if (m && std::fabs(kota - (stara + d)) < 0.01) {
      // With stara 100.00, nova 100.30 and d 0.30, a mark at 100.00 goes to 100.30, matches again
      // and ends at 100.60, adding 2 to pocet.
      kota = nova + d;
      ++pocet;
    }
  }
  return pocet;
}

// Collects pairs of old and new levels from the two records, then gives the marks found under the
// old ID the new ID and moves those within 1 cm of an old level. Returns the number of moves, not
// of marks.
int C_Trasa::ZmenVyskoveKoty(S_Trasa* stary, S_Trasa* novy) {
  // Free marks carry -1 or -2: a record without an ID of its own has no marks.
  if (!stary || !novy || stary->id < 0) return 0;
  struct Par {
    double stara, nova;
  };
  std::vector<Par> pary;
  if (const S_Mat* m = MaterialVSile(stary->staniceni)) {
    const double d = m->dn / 1000.0;
    pary.push_back({stary->kota_dolni + d, novy->kota_dolni + d});
    pary.push_back({stary->kota_horni + d, novy->kota_horni + d});
  } else {
    pary.push_back({-1.0, -1.0});
  }
  auto ctyri = [&]() {
    pary.push_back({stary->kota_dolni, novy->kota_dolni});
    pary.push_back({stary->kota_horni, novy->kota_horni});
    pary.push_back({stary->teren, novy->teren});
    pary.push_back({stary->upr_teren, novy->upr_teren});
  };
  switch (stary->typ) {
    case TYP_TEREN:
    case TYP_MATERIAL:
    case TYP_CHRANICKA:
    case TYP_SOUBEH:
      ctyri();
      break;
    case TYP_SACHTA: {
      ctyri();
      if (stary->sachta && novy->sachta) {
        if (stary->sachta->dolni_kota > -1000.0 || novy->sachta->dolni_kota > -1000.0) {
          pary.push_back({stary->sachta->dolni_kota, novy->sachta->dolni_kota});
        }
        SL_Prip* a = stary->sachta->pripojky;
        SL_Prip* b = novy->sachta->pripojky;
        // Connections are paired by their position in the two lists; the surplus of a longer list
        // gets no pair.
        for (; a && b; a = a->next, b = b->next) {
          if (a->pripojka && b->pripojka) {
            pary.push_back({a->pripojka->kota_dna, b->pripojka->kota_dna});
          }
        }
      }
      break;
    }
    case TYP_INVESTICE: {
      ctyri();
      if (stary->investice && novy->investice) {
        // The old record decides which diameter measures both heights, so both ends of the pair
        // refer to the same one.
        const bool podle_dn2 = stary->investice->dn2 > 0.0;
        pary.push_back({stary->investice->dno, novy->investice->dno});
        pary.push_back({stary->investice->dno + VyskaInvestice(*stary->investice, podle_dn2),
                        novy->investice->dno + VyskaInvestice(*novy->investice, podle_dn2)});
      }
      break;
    }
    default:
      return 0;
  }

  std::vector<S_Trasa*> moje;
  KotyObjektu(stary->id, moje);
  int pocet = 0;
  for (S_Trasa* k : moje) {
    if (k == stary) continue;
    // Set even when no level matches, so that the mark stays tied to the object.
    k->id = novy->id;
    index_urovni.koty_platne = false;  // listed by the old ID
    for (const Par& p : pary) {
      if (std::fabs(k->vkota->kota - p.stara) < 0.01) {
        k->vkota->kota = p.nova;
        ++pocet;
      }
    }
  }
  return pocet;
}

int C_Trasa::ZrusPripojeneKoty(S_Trasa* p) {
  if (!p || p->id < 0) return 0;
  std::vector<S_Trasa*> moje;
  KotyObjektu(p->id, moje);
  // The object itself may be among the collected records and must stay in the list.
  moje.erase(std::remove(moje.begin(), moje.end(), p), moje.end());
  // Each removal changes the list: the marks were collected first.
  int pocet = 0;
  for (S_Trasa* k : moje) {
    if (VyjmiZListu(k)) ++pocet;
  }
  return pocet;
}

// Searches the undo step at undo_posledni, not the current route. The pointer leads into that
// step, so writing through it changes the stored record.
S_Trasa* C_Trasa::VratDataPodle_ID(int id, int typ) {
  if (undo_posledni < 0 || undo_posledni >= static_cast<int>(undo_pole.size())) return nullptr;
  S_PoleUndoRedo& slot = undo_pole[static_cast<size_t>(undo_posledni)];
  for (int i = 0; i < slot.pocet; ++i) {
    S_Trasa& c = slot.prvky[static_cast<size_t>(i)];
    if (c.id == id && c.typ == typ) return &c;
  }
  return nullptr;
}

int C_Trasa::ZmenVyskuObjektPodleVKoty(int id, double stara, double nova) {
  S_Trasa* c = VratDataPodle_ID(id, TYP_SACHTA);
  if (!c || !c->sachta) return 0;
  int pocet = 0;
  for (SL_Prip* u = c->sachta->pripojky; u; u = u->next) {
    if (u->pripojka && std::fabs(u->pripojka->kota_dna - stara) < 0.01) {
      u->pripojka->kota_dna = nova;
      ++pocet;
    }
  }
  return pocet;
}

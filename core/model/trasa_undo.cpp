// Undo and redo: a history of up to ten complete snapshots of the route, and the edit protocol
// that every change made on the user's behalf starts with.
//
// A snapshot is a deep copy of every record with every field, so an undo followed by a redo
// gives back exactly the route that was there. The rebuild puts the copies back directly, in
// stationing order, rather than through the adders: the adders would drop points beside
// manholes, register trench profiles anew and re-interpolate, none of which a restore wants.

#include <algorithm>
#include <new>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "model/trasa.h"
#include "model/vykres.h"

namespace {

std::unique_ptr<C_Sach> KopirujSachtu(const C_Sach& z) {
  auto c = std::make_unique<C_Sach>(nullptr, z.uhel, z.dolni_okraj, z.horni_okraj, z.kota_poklopu);
  c->atyp = z.atyp;
  c->popis = z.popis;
  c->uhel = z.uhel;
  c->q_pritok = z.q_pritok;
  c->q_odtok = z.q_odtok;
  c->krok_data = z.krok_data;
  c->krok_cas = z.krok_cas;
  c->max_data = z.max_data;
  c->max_cas = z.max_cas;
  c->dolni_kota = z.dolni_kota;
  for (SL_Prip* u = z.pripojky; u; u = u->next) {
    const C_Prip* p = u->pripojka;
    if (!p) continue;
    c->PridejPripojku(nullptr, p->kota_dna, p->dn, p->prutok, p->uhel);
    c->pripojky_konec->pripojka->popis = p->popis;
  }
  return c;
}

// Every field of `z` into the fresh record `c`, sub-records and attributes deep; the partner of a
// pair end is left null (the caller links the copies).
void KopirujZaznam(const S_Trasa& z, S_Trasa& c) {
  c.x = z.x;
  c.y = z.y;
  c.typ = z.typ;
  c.staniceni = z.staniceni;
  c.teren = z.teren;
  c.teren_zadan = z.teren_zadan;
  c.upr_teren = z.upr_teren;
  c.upr_teren_zadan = z.upr_teren_zadan;
  c.kota_horni = z.kota_horni;
  c.niveleta_zadana = z.niveleta_zadana;
  c.kota_dolni = z.kota_dolni;
  c.podsyp = z.podsyp;
  c.podsyp_zadan = z.podsyp_zadan;
  if (z.sachta) c.sachta = KopirujSachtu(*z.sachta);
  if (z.material) c.material = std::make_unique<S_Mat>(*z.material);
  c.profil_potrubi = z.profil_potrubi;
  if (z.investice) c.investice = std::make_unique<S_Investice>(*z.investice);
  if (z.vlozka) c.vlozka = std::make_unique<S_Vlozka>(*z.vlozka);
  if (z.chranicka) {
    c.chranicka = std::make_unique<S_Chranicka>(*z.chranicka);
    c.chranicka->partner = nullptr;
  }
  if (z.soubeh) {
    c.soubeh = std::make_unique<S_Soubeh>();
    c.soubeh->uroven = z.soubeh->uroven;
    c.soubeh->zacatek = z.soubeh->zacatek;
    c.soubeh->popis = z.soubeh->popis;
    if (z.soubeh->body) {
      c.soubeh->body = std::make_unique<C_SeznamBoduSoubehu>();
      for (const auto& b : z.soubeh->body->body) {
        if (b) c.soubeh->body->body.push_back(std::make_unique<S_BodSoubehu>(*b));
      }
    }
  }
  if (z.vykop) c.vykop = std::make_unique<S_Vykop>(*z.vykop);
  c.profil_vykopu = z.profil_vykopu;
  if (z.kultura) c.kultura = std::make_unique<S_NazevPasu>(*z.kultura);
  if (z.katastr) c.katastr = std::make_unique<S_NazevPasu>(*z.katastr);
  if (z.parcela) c.parcela = std::make_unique<S_NazevPasu>(*z.parcela);
  if (z.povodi) c.povodi = std::make_unique<S_NazevPasu>(*z.povodi);
  if (z.vkota) c.vkota = std::make_unique<S_VKota>(*z.vkota);
  if (z.popis) {
    c.popis = std::make_unique<S_Popis>();
    c.popis->kota = z.popis->kota;
    if (z.popis->texty) c.popis->texty = std::make_unique<S_Texty>(*z.popis->texty);
    c.popis->podtrzeni_st = z.popis->podtrzeni_st;
    c.popis->podtrzeni_kota = z.popis->podtrzeni_kota;
    c.popis->barva = z.popis->barva;
    c.popis->vyska_popisu = z.popis->vyska_popisu;
    c.popis->cary = z.popis->cary;
    c.popis->orientace = z.popis->orientace;
  }
  c.id = z.id;
  c.aktivni = z.aktivni;
  c.srovnavaci_rovina = z.srovnavaci_rovina;
  c.uziv_sr = z.uziv_sr;
  c.vykresleno = z.vykresleno;
  c.hloubka_vody = z.hloubka_vody;
  c.kapacita_ok = z.kapacita_ok;
  c.skryt_vysledek = z.skryt_vysledek;
  C_Trasa::KopirujAtributy(z.atributy, &c.atributy, &c.atributy_konec, true);
}

// A linked profile is given back only while its list still holds it; otherwise it is found
// again by the name the record keeps.
C_PricnyProfil* PlatnyProfil(C_SeznamProfilu& seznam, C_PricnyProfil* p,
                             const std::string* nazev) {
  if (p) {
    for (const auto& q : seznam.profily) {
      if (q.get() == p) return p;
    }
  }
  if (nazev && !nazev->empty()) return seznam.NajdiProfil(*nazev, false);
  return nullptr;
}

void UvolniSlot(S_PoleUndoRedo& s) {
  s.prvky.reset();
  s.pocet = 0;
  s.id_aktivni = 0;
  s.partner.clear();
  s.partner_staniceni.clear();
}

}  // namespace

int C_Trasa::KopirujAtributy(SL_Atribut* zdroj, SL_Atribut** hlava_cile, SL_Atribut** konec_cile,
                             bool nahradit) {
  if (!hlava_cile || !konec_cile) return 0;
  if (nahradit) SmazAtributy(*hlava_cile, *konec_cile);
  for (const SL_Atribut* a = zdroj; a; a = a->next) {
    SL_Atribut* n = new (std::nothrow) SL_Atribut;
    if (!n) return 1;
    try {
      n->nazev = a->nazev;
    } catch (const std::bad_alloc&) {
      delete n;
      return 2;
    }
    try {
      n->hodnota = a->hodnota;
    } catch (const std::bad_alloc&) {
      delete n;
      return 3;
    }
    if (*konec_cile) {
      (*konec_cile)->next = n;
    } else {
      *hlava_cile = n;
    }
    *konec_cile = n;
  }
  return 0;
}

void C_Trasa::ZacniUpravu() {
  const int d = smer_undo;
  zmeneno = 1;
  smer_undo = 0;
  if (d != 1) {
    PridejPole_Undo_Redo();
  } else if (undo_pozice < undo_posledni) {
    // Right after a redo the shown state is stored already; the states ahead of it are replaced
    // by this edit and can no longer be redone.
    for (int i = undo_pozice + 1; i <= undo_posledni; ++i) {
      UvolniSlot(undo_pole[static_cast<size_t>(i)]);
    }
    undo_posledni = undo_pozice;
  }
  bez_novych_id = 0;
}

int C_Trasa::PridejPole_Undo_Redo() {
  if (!undo_zapnuto || smer_undo != 0) return 0;
  if (undo_kapacita < 1) undo_kapacita = 10;
  if (static_cast<int>(undo_pole.size()) < undo_kapacita) {
    undo_pole.resize(static_cast<size_t>(undo_kapacita));
  }
  int slot;
  if (undo_pozice < undo_posledni) {
    for (int i = undo_pozice; i <= undo_posledni; ++i) UvolniSlot(undo_pole[static_cast<size_t>(i)]);
    slot = undo_pozice;
  } else if (undo_posledni >= undo_kapacita - 1) {
    UvolniSlot(undo_pole[0]);
    std::rotate(undo_pole.begin(), undo_pole.begin() + 1, undo_pole.begin() + undo_kapacita);
    slot = undo_kapacita - 1;
  } else {
    slot = undo_posledni + 1;
  }
  undo_posledni = undo_pozice = slot;

  S_PoleUndoRedo& s = undo_pole[static_cast<size_t>(slot)];
  UvolniSlot(s);
  // Positions are needed only for the ends of pairs, which are few.
  int n = 0;
  std::unordered_map<const S_Trasa*, int32_t> poradi;
  for (DL_Trasa* u = hlava; u; u = u->next, ++n) {
    if (u->data->chranicka || u->data->soubeh) poradi.emplace(u->data, n);
  }
  s.pocet = n;
  s.id_aktivni = id_aktivni;
  s.prvky = std::make_unique<S_Trasa[]>(static_cast<size_t>(n));
  s.partner.assign(static_cast<size_t>(n), -1);
  s.partner_staniceni.assign(static_cast<size_t>(n), 0.0);
  int i = 0;
  for (DL_Trasa* u = hlava; u; u = u->next, ++i) {
    const S_Trasa& z = *u->data;
    KopirujZaznam(z, s.prvky[static_cast<size_t>(i)]);
    const S_Trasa* partner = z.chranicka ? z.chranicka->partner : z.soubeh ? z.soubeh->partner : nullptr;
    if (partner) {
      auto it = poradi.find(partner);
      if (it != poradi.end()) {
        s.partner[static_cast<size_t>(i)] = it->second;
        s.partner_staniceni[static_cast<size_t>(i)] = partner->staniceni;
      }
    }
  }
  return 0;
}

int C_Trasa::NaplnListUndoRedo() {
  if (undo_posledni < 0 || undo_pozice < 0 || undo_pozice >= static_cast<int>(undo_pole.size())) {
    return 0;
  }
  const S_PoleUndoRedo& s = undo_pole[static_cast<size_t>(undo_pozice)];
  obnova_undo = 1;
  bez_novych_id = 1;
  id_aktivni = s.id_aktivni;

  const size_t n = static_cast<size_t>(s.pocet);
  // Inserting the copies one by one would sort them stably by stationing; sorting first lets
  // every insertion go to the tail.
  std::vector<size_t> poradi(n);
  std::iota(poradi.begin(), poradi.end(), size_t{0});
  auto podle_staniceni = [&](size_t a, size_t b) {
    return s.prvky[a].staniceni < s.prvky[b].staniceni;
  };
  const bool preradit = !std::is_sorted(poradi.begin(), poradi.end(), podle_staniceni);
  if (preradit) std::stable_sort(poradi.begin(), poradi.end(), podle_staniceni);
  std::vector<S_Trasa*> nove(n, nullptr);
  for (size_t i : poradi) {
    const S_Trasa& c = s.prvky[i];
    vkladany_typ = c.typ;
    ZaradDoListu(c.staniceni);
    vkladany_typ = TYP_TEREN;
    if (!aktualni) continue;
    S_Trasa* r = aktualni->data;
    KopirujZaznam(c, *r);
    r->profil_potrubi = PlatnyProfil(g_ProfilyPotrubi, c.profil_potrubi,
                                     c.material ? &c.material->nazev_profilu : nullptr);
    r->profil_vykopu = PlatnyProfil(g_ProfilyVykopu, c.profil_vykopu,
                                    c.vykop ? &c.vykop->nazev_profilu : nullptr);
    nove[i] = r;
    posledni_pridany = aktualni;
  }
  for (size_t i = 0; i < n; ++i) {
    const int32_t j = i < s.partner.size() ? s.partner[i] : -1;
    if (j < 0 || !nove[i] || static_cast<size_t>(j) >= n || !nove[static_cast<size_t>(j)]) continue;
    if (nove[i]->chranicka) nove[i]->chranicka->partner = nove[static_cast<size_t>(j)];
    if (nove[i]->soubeh) nove[i]->soubeh->partner = nove[static_cast<size_t>(j)];
  }

  neserazeno = false;
  sr_propagovano = false;
  ++zmeny_seznamu;
  // A list saved out of order (a stationing shift) was interpolated in that order: its levels
  // are worked out again now that the records stand in their new places. The marks stay quiet.
  if (preradit) InterpolujCelyList();
  obnova_undo = 0;
  // Stays set until the next edit protocol.
  bez_novych_id = 1;
  return 0;
}

namespace {

// Empties the route for a rebuild; the user's datum-plane setting belongs to the project and
// stays.
void VyprazdniProObnovu(C_Trasa& t) {
  CVykres* v = CVykres::pVykres;
  const int uziv_roviny = v ? v->uziv_roviny : 0;
  t.SmazVse();
  if (v) v->uziv_roviny = uziv_roviny;
}

}  // namespace

int C_Trasa::KrokZpet() {
  if (undo_posledni < 0) return 0;  // nothing stored: the route stays as it is
  if (smer_undo == 0 && undo_pozice == undo_posledni) PridejPole_Undo_Redo();
  if (undo_pozice > 0) --undo_pozice;
  smer_undo = -1;
  VyprazdniProObnovu(*this);
  NaplnListUndoRedo();
  return 0;
}

int C_Trasa::KrokVpred() {
  // Nothing ahead to redo: rebuilding the shown slot would revert the last edit.
  if (undo_posledni < 0 || undo_pozice >= undo_posledni) return 0;
  ++undo_pozice;
  smer_undo = 1;
  VyprazdniProObnovu(*this);
  NaplnListUndoRedo();
  id_aktivni = undo_pole[static_cast<size_t>(undo_pozice)].id_aktivni;
  return 0;
}

void C_Trasa::ZrusHistoriUndoRedo() {
  for (S_PoleUndoRedo& s : undo_pole) UvolniSlot(s);
  undo_kapacita = 10;
  undo_pole.resize(static_cast<size_t>(undo_kapacita));
  undo_pozice = 0;
  undo_posledni = -1;
  smer_undo = 0;
}

void C_Trasa::PouzitKrokyZpet(bool zapnout) { undo_zapnuto = zapnout ? 1 : 0; }

void C_Trasa::UndoZrcadliPole() {}

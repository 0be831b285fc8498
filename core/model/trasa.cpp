// The route list: insertion with IDs, removal and deletion of records.

#include "model/trasa.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "model/vychozi.h"
#include "model/vykres.h"

C_Trasa* C_Trasa::pTrasa = nullptr;

void SmazAtributy(SL_Atribut*& hlava, SL_Atribut*& konec) {
  SL_Atribut* a = hlava;
  while (a) {
    SL_Atribut* dalsi = a->next;
    delete a;
    a = dalsi;
  }
  hlava = nullptr;
  konec = nullptr;
}

S_Trasa::~S_Trasa() { SmazAtributy(atributy, atributy_konec); }

C_Trasa::C_Trasa() {
  precti_verzi();
  undo_pole.resize(static_cast<size_t>(undo_kapacita));
  NastavVychoziHodnotyDialogu();
  pTrasa = this;
}

C_Trasa::~C_Trasa() {
  SmazVse();
  ZrusHistoriUndoRedo();
  // The import arrays and the polygon copy go with their members.
  if (pTrasa == this) pTrasa = nullptr;
}

C_Trasa* C_Trasa::GetPointer() { return pTrasa; }

// The place of a kind among records of equal stationing: the order in which a project file
// keeps the kinds (points, manholes, crossings and branch pieces, then sleeves, parallel runs,
// materials, trenches, the four strips, labels, marks).
int C_Trasa::PoradiDruhu(int32_t typ) {
  switch (typ) {
    case TYP_CHRANICKA: return 1;
    case TYP_SOUBEH: return 2;
    case TYP_MATERIAL: return 3;
    case TYP_VYKOP: return 4;
    case TYP_KULTURA: return 5;
    case TYP_KATASTR: return 6;
    case TYP_PARCELA: return 7;
    case TYP_POVODI: return 8;
    case TYP_POPIS: return 9;
    case TYP_VKOTA: return 10;
    default: return 0;
  }
}

void C_Trasa::SeradShodnaStaniceni(const std::unordered_map<const S_Trasa*, size_t>& poradi) {
  auto klic = [&](const DL_Trasa* u) {
    auto it = poradi.find(u->data);
    return it == poradi.end() ? SIZE_MAX : it->second;
  };
  std::vector<DL_Trasa*> beh;
  for (DL_Trasa* u = hlava; u;) {
    beh.clear();
    DL_Trasa* v = u;
    while (v && v->data->staniceni == u->data->staniceni) {
      beh.push_back(v);
      v = v->next;
    }
    if (beh.size() > 1) {
      DL_Trasa* pred = beh.front()->prev;
      std::stable_sort(beh.begin(), beh.end(), [&](DL_Trasa* a, DL_Trasa* b) {
        const int da = PoradiDruhu(a->data->typ), db = PoradiDruhu(b->data->typ);
        return da != db ? da < db : klic(a) < klic(b);
      });
      for (size_t i = 0; i < beh.size(); ++i) {
        beh[i]->prev = i ? beh[i - 1] : pred;
        beh[i]->next = i + 1 < beh.size() ? beh[i + 1] : v;
      }
      if (pred) pred->next = beh.front();
      else hlava = beh.front();
      if (v) v->prev = beh.back();
      else konec = beh.back();
    }
    u = v;
  }
}

void C_Trasa::ZaradDoListu(double staniceni) {
  S_Trasa* prvek = new (std::nothrow) S_Trasa;
  if (!prvek) {
    aktualni = nullptr;
    return;
  }
  if (bez_novych_id) {
    prvek->id = -1;
  } else {
    prvek->id = ++posledni_id;
  }
  prvek->aktivni = 0;

  DL_Trasa* uzel = new (std::nothrow) DL_Trasa;
  if (!uzel) {
    delete prvek;
    aktualni = nullptr;
    return;
  }
  uzel->data = prvek;
  aktualni = uzel;

  // A new record follows every record of lower stationing and every record of equal
  // stationing of its own kind or of a kind that a project file keeps before it.
  const int poradi = PoradiDruhu(vkladany_typ);
  auto za = [&](const DL_Trasa* u) {
    return u->data->staniceni > staniceni ||
           (u->data->staniceni == staniceni && PoradiDruhu(u->data->typ) > poradi);
  };
  // (Not simply !za: a stationing that compares with nothing is neither.)
  auto pred = [&](const DL_Trasa* u) {
    return u->data->staniceni < staniceni ||
           (u->data->staniceni == staniceni && PoradiDruhu(u->data->typ) <= poradi);
  };
  if (!hlava) {
    hlava = konec = uzel;
  } else if (za(hlava)) {
    uzel->next = hlava;
    hlava->prev = uzel;
    hlava = uzel;
  } else if (pred(konec)) {
    uzel->prev = konec;
    konec->next = uzel;
    konec = uzel;
  } else {
    if (konec->data->staniceni == staniceni) {
      // Among the records at the tail's stationing: found from the tail.
      for (kurzor = konec; kurzor->prev && za(kurzor->prev); kurzor = kurzor->prev) {
      }
    } else {
      for (kurzor = hlava->next; kurzor; kurzor = kurzor->next) {
        if (za(kurzor)) break;
      }
    }
    if (kurzor) {
      uzel->next = kurzor;
      uzel->prev = kurzor->prev;
      kurzor->prev->next = uzel;
      kurzor->prev = uzel;
    } else {
      // Only a stationing that compares with nothing (NaN, e.g. after shifts by +inf and -inf)
      // finds no greater node: it goes to the end rather than off the list.
      uzel->prev = konec;
      konec->next = uzel;
      konec = uzel;
    }
  }

  prvek->staniceni = staniceni;
  prvek->typ = TYP_NOVY;
}

void C_Trasa::SmazStrTexty(S_Texty* texty) {
  if (!texty) return;
  texty->radky.clear();
  texty->radky.shrink_to_fit();
}

void C_Trasa::SmazStrTexty(std::unique_ptr<S_Texty>& texty, bool uvolnit) {
  SmazStrTexty(texty.get());
  if (uvolnit) texty.reset();
}

void C_Trasa::SmazPrvek(S_Trasa* prvek, bool uvolnit) {
  if (!prvek) return;
  prvek->sachta.reset();
  prvek->material.reset();
  prvek->investice.reset();
  prvek->vlozka.reset();
  prvek->chranicka.reset();
  prvek->soubeh.reset();
  prvek->vykop.reset();
  prvek->kultura.reset();
  prvek->katastr.reset();
  prvek->parcela.reset();
  prvek->povodi.reset();
  prvek->vkota.reset();
  if (prvek->popis) SmazStrTexty(prvek->popis->texty, true);
  prvek->popis.reset();
  SmazAtributy(prvek->atributy, prvek->atributy_konec);
  // The linked profiles belong to the profile lists.
  if (uvolnit) delete prvek;
}

namespace {

S_Trasa* Partner(const S_Trasa* p) {
  if (p->chranicka) return p->chranicka->partner;
  if (p->soubeh) return p->soubeh->partner;
  return nullptr;
}

}  // namespace

// Unlinks and frees one node, moving the list's pointers off it; no pass, no partner.
void C_Trasa::VyjmiUzel(DL_Trasa* uzel) {
  S_Trasa* prvek = uzel->data;
  // A user datum plane holds from its stationing: a record beside it at that stationing carries
  // it on.
  if (prvek->uziv_sr && uzel->next && uzel->next->data->staniceni == prvek->staniceni &&
      !uzel->next->data->uziv_sr) {
    uzel->next->data->uziv_sr = 1;
    uzel->next->data->srovnavaci_rovina = prvek->srovnavaci_rovina;
  }
  const bool byla_hlava = (uzel == hlava);
  if (byla_hlava) {
    hlava = uzel->next;
    if (hlava) hlava->prev = nullptr;
    if (konec == uzel) konec = nullptr;
  } else if (uzel == konec) {
    konec = uzel->prev;
    konec->next = nullptr;
  } else {
    uzel->prev->next = uzel->next;
    uzel->next->prev = uzel->prev;
  }
  if (posledni_vraceny == prvek) posledni_vraceny = nullptr;
  SmazPrvek(prvek, true);

  DL_Trasa* nahrada = byla_hlava ? uzel->next : uzel->prev;
  if (aktualni == uzel) aktualni = nahrada;
  if (ulozeny == uzel) ulozeny = nahrada;
  if (kurzor == uzel) kurzor = nullptr;
  if (posledni_pridany == uzel) posledni_pridany = nullptr;
  if (prvni_svislice == uzel) prvni_svislice = nullptr;
  delete uzel;
}

bool C_Trasa::VyjmiZListu(S_Trasa* prvek) {
  if (!prvek) return false;
  DL_Trasa* uzel = hlava;
  while (uzel && uzel->data != prvek) uzel = uzel->next;
  if (!uzel) return false;

  // The other end of a pair goes too: half a sleeve or a parallel run draws nothing and no
  // project file can hold it. Its partner is the record it points at, or one pointing at it.
  // They go in list order, as removing them one after another from the head would.
  const S_Trasa* partner = Partner(prvek);
  std::vector<DL_Trasa*> pryc;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u == uzel || (partner && u->data == partner) || Partner(u->data) == prvek) pryc.push_back(u);
  }
  for (DL_Trasa* u : pryc) VyjmiUzel(u);
  ++zmeny_seznamu;
  InterpolujCelyList();
  return true;
}

void C_Trasa::OdoznacAkt() {
  for (DL_Trasa* u = hlava; u; u = u->next) u->data->aktivni = 0;
}

void C_Trasa::SmazAkt() {
  // One walk and one pass, however many records are marked: removing them one by one walked the
  // list twice and interpolated it whole for each. A marked end takes its partner along, as
  // VyjmiZListu does: first every partner of a marked end is marked, and every end whose partner
  // is marked.
  bool neco = false;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (!u->data->aktivni) continue;
    neco = true;
    if (S_Trasa* p = Partner(u->data)) p->aktivni = 1;
  }
  if (!neco) {
    InterpolujCelyList();
    return;
  }
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa* p = Partner(u->data);
    if (p && p->aktivni) u->data->aktivni = 1;
  }
  // In list order, each as VyjmiZListu would remove it (the current node moves as it would).
  DL_Trasa* u = hlava;
  while (u) {
    DL_Trasa* dalsi = u->next;
    if (u->data->aktivni) VyjmiUzel(u);
    u = dalsi;
  }
  ++zmeny_seznamu;
  InterpolujCelyList();
}

void C_Trasa::SmazVse() {
  DL_Trasa* u = hlava;
  while (u) {
    DL_Trasa* dalsi = u->next;
    SmazPrvek(u->data, true);
    delete u;
    u = dalsi;
  }
  hlava = konec = aktualni = nullptr;
  ++zmeny_seznamu;
  ulozeny = kurzor = posledni_pridany = prvni_svislice = nullptr;
  posledni_vraceny = nullptr;
  pocet_nalezenych = 0;
  nalezene.fill(nullptr);
  if (CVykres::pVykres) CVykres::pVykres->uziv_roviny = 0;
}

void C_Trasa::ZnicVsechnyObjekty() {
  SmazVse();
  posledni_chyba.clear();
  ZrusHistoriUndoRedo();
  body_tahu.clear();
  pocet_bodu_tahu = 0;
  import_body.clear();
  pocet_import_bodu = 0;
}

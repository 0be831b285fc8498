// Adding the start/end pairs (sleeves, parallel runs), the strip boundaries, elevation marks and
// labels.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "model/trasa.h"
#include "platform/encoding.h"

namespace {

std::optional<std::string> Nazev(const char* popis) {
  if (!popis) return std::nullopt;
  return std::string(popis);
}

}  // namespace

S_Trasa* C_Trasa::PridejChranicku(double zacatek, double konec_st, int dn, double rozdil_nivelety,
                                  const char* popis) {
  S_Trasa* z = PridejZaznamTypu(TYP_CHRANICKA, zacatek);
  if (!z) return nullptr;
  z->typ = TYP_CHRANICKA;
  z->chranicka = std::make_unique<S_Chranicka>();
  z->chranicka->rozdil_nivelety = rozdil_nivelety;
  z->chranicka->dn = dn;
  z->chranicka->popis = Nazev(popis);
  // The end is added wherever it lies, also at or below stationing 0 (a route may begin below
  // it): a lone start would draw nothing and no project file could keep it.
  z->chranicka->zacatek = 1;
  S_Trasa* k = PridejZaznamTypu(TYP_CHRANICKA, konec_st);
  if (!k) return z;
  k->typ = TYP_CHRANICKA;
  k->chranicka = std::make_unique<S_Chranicka>();
  k->chranicka->rozdil_nivelety = rozdil_nivelety;
  k->chranicka->dn = dn;
  k->chranicka->zacatek = 0;
  z->chranicka->partner = k;
  k->chranicka->partner = z;
  // Both ends carry the ID of the end, as the ends of a parallel run do and as a project file
  // gives them back (it keeps one ID per sleeve): a mark attached at the start stays attached.
  z->id = k->id;
  return k;
}

S_Soubeh* C_Trasa::PridejSoubeh(double zacatek, double konec_st, int uroven, const char* popis) {
  auto pridej_konec = [&](double s) -> S_Trasa* {
    S_Trasa* p = PridejZaznamTypu(TYP_SOUBEH, s);
    if (!p) return nullptr;
    p->typ = TYP_SOUBEH;
    p->soubeh = std::make_unique<S_Soubeh>();
    p->soubeh->uroven = -uroven;
    if (sablona_atributu) KopirujAtributy(sablona_atributu, &p->atributy, &p->atributy_konec, true);
    return p;
  };
  S_Trasa* z = pridej_konec(zacatek);
  if (!z) return nullptr;
  if (popis) {
    z->soubeh->popis = std::string(popis);
    z->soubeh->body = std::make_unique<C_SeznamBoduSoubehu>();
    z->soubeh->body->Pridej(zacatek, NEZADANA_KOTA, 300);
  }
  // The end wherever it lies, as for a sleeve.
  z->soubeh->zacatek = 1;
  S_Trasa* k = pridej_konec(konec_st);
  if (!k) return z->soubeh.get();
  k->soubeh->zacatek = 0;
  z->soubeh->partner = k;
  k->soubeh->partner = z;
  if (z->soubeh->body) z->soubeh->body->Pridej(konec_st, NEZADANA_KOTA, 300);
  // Both ends of a run carry the ID of its end.
  z->id = k->id;
  return k->soubeh.get();
}

namespace {

S_Trasa* PridejPas(C_Trasa& t, int typ, std::unique_ptr<S_NazevPasu> S_Trasa::*clen,
                   double staniceni, const char* popis) {
  S_Trasa* p = t.PridejZaznamTypu(typ, staniceni);
  if (!p) return nullptr;
  p->typ = typ;
  (p->*clen) = std::make_unique<S_NazevPasu>();
  (p->*clen)->nazev = Nazev(popis);
  return p;
}

}  // namespace

S_Trasa* C_Trasa::PridejKulturu(double staniceni, const char* popis) {
  return PridejPas(*this, TYP_KULTURA, &S_Trasa::kultura, staniceni, popis);
}

S_Trasa* C_Trasa::PridejKatastr(double staniceni, const char* popis) {
  return PridejPas(*this, TYP_KATASTR, &S_Trasa::katastr, staniceni, popis);
}

S_Trasa* C_Trasa::PridejParcelu(double staniceni, const char* popis) {
  return PridejPas(*this, TYP_PARCELA, &S_Trasa::parcela, staniceni, popis);
}

S_Trasa* C_Trasa::PridejPovodi(double staniceni, const char* popis) {
  return PridejPas(*this, TYP_POVODI, &S_Trasa::povodi, staniceni, popis);
}

S_Trasa* C_Trasa::ZmenKulturuKatastr(S_Trasa* p, double staniceni, const char* popis) {
  if (!p) return nullptr;
  S_Trasa* novy = nullptr;
  switch (p->typ) {
    case TYP_KULTURA: novy = PridejKulturu(staniceni, popis); break;
    case TYP_KATASTR: novy = PridejKatastr(staniceni, popis); break;
    case TYP_PARCELA: novy = PridejParcelu(staniceni, popis); break;
    case TYP_POVODI: novy = PridejPovodi(staniceni, popis); break;
    default: return nullptr;  // only strip records are moved this way
  }
  if (!novy) return nullptr;
  DL_Trasa* uzel = aktualni;
  VyjmiZListu(p);
  aktualni = uzel;
  return novy;
}

int C_Trasa::PridejVKotu(double staniceni, double kota, int orientace, int vypln, uint32_t barva,
                         int vyska_popisu, const char* text, int id) {
  for (S_Trasa* k : VratKoty()) {
    if (k->vkota && std::fabs(k->staniceni - staniceni) < 0.01 &&
        std::fabs(k->vkota->kota - kota) < 0.01) {
      return 1;
    }
  }
  // A mark uses up no ID of its own; the caller's setting of the flag is given back.
  const unsigned char bylo = bez_novych_id;
  bez_novych_id = 1;
  S_Trasa* p = PridejZaznamTypu(TYP_VKOTA, staniceni);
  bez_novych_id = bylo;
  if (!p) return 2;
  p->typ = TYP_VKOTA;
  p->id = id;
  S_VKota* v = new (std::nothrow) S_VKota;
  if (!v) {
    VyjmiZListu(p);
    return 2;
  }
  p->vkota.reset(v);
  v->kota = kota;
  v->orientace = orientace;
  v->vypln = vypln;
  v->barva = barva;
  v->vyska_popisu = vyska_popisu;
  if (text && *text) v->text = plt::Utf8Left(text, S_VKota::max_text);
  ZaradKotu(p);
  if (id >= 0 && aktualni) index_urovni.cekajici_koty.push_back(aktualni);
  return 0;
}

int C_Trasa::PridejPopis(double staniceni, double kota, double podtrzeni_st,
                         double podtrzeni_kota, const S_Texty* texty, uint32_t barva,
                         int vyska_popisu, int cary, int orientace) {
  S_Trasa* p = PridejZaznamTypu(TYP_POPIS, staniceni);
  if (!p) return 1;
  p->typ = TYP_POPIS;
  try {
    auto popis = std::make_unique<S_Popis>();
    popis->kota = kota;
    popis->podtrzeni_st = podtrzeni_st;
    popis->podtrzeni_kota = podtrzeni_kota;
    popis->barva = barva;
    popis->vyska_popisu = vyska_popisu;
    popis->cary = cary;
    popis->orientace = orientace;
    popis->texty = std::make_unique<S_Texty>();
    if (texty) {
      popis->texty->radky.reserve(texty->radky.size());
      for (const S_RadekTextu& r : texty->radky) {
        S_RadekTextu kopie;
        kopie.text = r.text;
        // The room a line was given never falls below what its text needs.
        kopie.delka = std::max<int32_t>(r.delka, static_cast<int32_t>(r.text.size() + 1));
        popis->texty->radky.push_back(std::move(kopie));
      }
    }
    p->popis = std::move(popis);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

#pragma once
// Builds records straight into a route, without the adders, so the list and the lookups are
// tested on their own.

#include "model/trasa.h"

namespace test_trasa {

inline S_Trasa* Zarad(C_Trasa& t, double s, int typ) {
  t.ZaradDoListu(s);
  S_Trasa* p = t.aktualni->data;
  p->typ = typ;
  switch (typ) {
    case TYP_SACHTA: p->sachta = std::make_unique<C_Sach>(nullptr, 180.0, 0.5, 0.5, -1000.0); break;
    case TYP_MATERIAL: p->material = std::make_unique<S_Mat>(); break;
    case TYP_INVESTICE: p->investice = std::make_unique<S_Investice>(); break;
    case TYP_VLOZKA: p->vlozka = std::make_unique<S_Vlozka>(); break;
    case TYP_CHRANICKA: p->chranicka = std::make_unique<S_Chranicka>(); break;
    case TYP_VYKOP: p->vykop = std::make_unique<S_Vykop>(); break;
    case TYP_KULTURA: p->kultura = std::make_unique<S_NazevPasu>(); break;
    case TYP_KATASTR: p->katastr = std::make_unique<S_NazevPasu>(); break;
    case TYP_SOUBEH: p->soubeh = std::make_unique<S_Soubeh>(); break;
    case TYP_PARCELA: p->parcela = std::make_unique<S_NazevPasu>(); break;
    case TYP_POVODI: p->povodi = std::make_unique<S_NazevPasu>(); break;
    case TYP_VKOTA: p->vkota = std::make_unique<S_VKota>(); break;
    case TYP_POPIS: p->popis = std::make_unique<S_Popis>(); break;
    default: break;
  }
  return p;
}

inline S_Trasa* ZaradMaterial(C_Trasa& t, double s, double dn) {
  S_Trasa* p = Zarad(t, s, TYP_MATERIAL);
  p->material->dn = dn;
  return p;
}

// Both ends of a sleeve (typ 5) or a parallel run (typ 10), linked; returns the start.
inline S_Trasa* ZaradDvojici(C_Trasa& t, double od, double po, int typ) {
  S_Trasa* a = Zarad(t, od, typ);
  S_Trasa* b = Zarad(t, po, typ);
  if (typ == TYP_CHRANICKA) {
    a->chranicka->zacatek = 1;
    a->chranicka->partner = b;
    b->chranicka->partner = a;
  } else {
    a->soubeh->zacatek = 1;
    a->soubeh->partner = b;
    b->soubeh->partner = a;
  }
  return a;
}

}  // namespace test_trasa

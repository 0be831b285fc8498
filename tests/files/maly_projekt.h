#pragma once
// A small project that holds every element kind of the project file once or twice.

#include "model/trasa.h"
#include "model/vykres.h"

namespace testfiles {

inline void PridejAtribut(S_Trasa* p, const char* nazev, const char* hodnota) {
  auto* a = new SL_Atribut;
  a->nazev = nazev;
  a->hodnota = hodnota;
  if (p->atributy_konec) p->atributy_konec->next = a;
  else p->atributy = a;
  p->atributy_konec = a;
}

inline void PostavMalyProjekt(C_Trasa& t) {
  t.pritok = 1.5;
  t.bez_novych_id = 0;
  // Terrain with every level given, and one with plan coordinates only.
  S_Trasa* bod = t.PridejTerenNiveletu(0.0, 250.0, 250.5, 248.0, 248.0, 0.1, false);
  PridejAtribut(bod, "poznamka", "okraj \"obce\" & <pole>");
  t.PridejTerenNiveletuXY(1000.5, 2000.25, 20.0, 251.0, -1000.0, -1000.0, -1000.0, -1000.0, false, nullptr);
  // A manhole with a drop, a cover, two connections (one unnamed).
  C_Sach* s = t.PridejSachtu(10.0, 250.8, -1000.0, 247.9, 247.85, -1000.0, "Š1 <A&B>", 175.0, 1, true);
  t.RozsirDataSachty(s, 0.6, 0.4, 251.2, 247.5);
  s->PridejPripojku("P1", 249.0, 150.7, 0.5, 90.0);
  s->PridejPripojku(nullptr, 249.2, 200.0, 0.0, 45.0);
  // A manhole without a lower level of its own.
  C_Sach* s2 = t.PridejSachtu(30.0, 252.0, -1000.0, 247.5, -1000.0, -1000.0, nullptr, -1000.0, 0, false);
  t.RozsirDataSachty(s2, 0.5, 0.5, -1000.0, -1000.0);
  // Crossings: a circular one and an unnamed one with two dimensions.
  t.PridejInvestici(15.0, 0, 300.0, 249.0, "plyn STL", 0.0);
  t.PridejInvestici(17.0, 0, 800.0, 248.0, nullptr, 1200.0);
  // An unnamed branch piece from the left.
  t.PridejVlozku(12.0, 150.0, 1.2, 1, nullptr);
  t.PridejChranicku(14.0, 16.0, 400, 0.05, "ocel");
  S_Soubeh* run = t.PridejSoubeh(5.0, 25.0, 3, "vodovod");
  run->partner->soubeh->body->Pridej(12.0, 248.5, 100);
  t.PridejMaterial(0.0, 1, 300.0, "PVC KG", 0.0004f, 80.0f);
  S_Trasa* mat = t.PridejMaterial(18.0, 4, 500.0, "", 0.0015f, -1.0f);
  C_PricnyProfil* vejcovod = g_ProfilyPotrubi.NajdiProfil("vejcovod", true);
  mat->material->nazev_profilu = "vejcovod";
  mat->profil_potrubi = vejcovod;
  S_Trasa* vykop = t.PridejVykop(0.0, 1.0, 0.8, 1.5, true);
  vykop->profil_vykopu = g_ProfilyVykopu.NajdiProfil(vykop->vykop->nazev_profilu, false);
  t.PridejKulturu(0.0, "orná půda");
  t.PridejKatastr(0.0, "Brno");
  t.PridejParcelu(3.0, "123/4");
  t.PridejPovodi(0.0, nullptr);
  S_Texty texty;
  texty.radky.push_back({"první řádek", 16});
  texty.radky.push_back({"druhý", 8});
  t.PridejPopis(8.0, 252.0, 8.5, 252.5, &texty, RGB(255, 0, 0), 25, 1, 0);
  t.PridejVKotu(9.0, 251.0, 12, 1, RGB(0, 255, 0), 20, "Kóta", 2);
  t.DoplnSR(10.0, 240.0);
  t.simulace.PridejData({10.0, 20.0, 1.1, 15.0, 0.9, 248.3, -1001.0});
  t.simulace.PridejData({30.0, 21.0, 1.2, 16.0, 1.0, 248.1, 248.2});
}

}  // namespace testfiles

#pragma once
// The generated routes of the benchmarks: every 10 m a terrain point, every 50 m a manhole, every
// 500 m a material, land-use strips and elevation marks between them.

#include <cmath>
#include <memory>
#include <string>

#include "model/sach.h"
#include "model/trasa.h"
#include "platform/numbers.h"

namespace {

S_Trasa* Novy(C_Trasa& tr, double st, int typ, double z) {
  tr.ZaradDoListu(st);
  S_Trasa* r = tr.aktualni->data;
  r->typ = typ;
  r->teren = z;
  r->upr_teren = z + ((static_cast<int>(st) / 37) % 3 == 0 ? 0.4 : 0.0);
  r->kota_horni = r->kota_dolni = z - 2.5;
  r->podsyp = 0.1;
  r->teren_zadan = r->upr_teren_zadan = '*';
  r->niveleta_zadana = '*';
  return r;
}

// A route of about n records with every 10 m a point, every 50 m a manhole, every 500 m a
// material, strips and elevation marks between them.
void Vytvor(C_Trasa& tr, int n) {
  double st = 0;
  int i = 0;
  while (i < n) {
    const double z = 250.0 + 3.0 * std::sin(st / 700.0) + st * 0.002;
    const int k = i % 10;
    if (k == 0 && i % 50 == 0) {
      S_Trasa* r = Novy(tr, st, TYP_MATERIAL, z);
      r->material = std::make_unique<S_Mat>();
      r->material->dn = (i / 50) % 2 ? 300 : 400;
      r->material->popis = "PVC";
      r->material->drsnost = 0.0015f;
      r->material->manning = 80.0f;
      ++i;
    }
    if (k == 5) {
      S_Trasa* r = Novy(tr, st, TYP_SACHTA, z);
      std::string jm = plt::Format("S%d", i);
      r->sachta = std::make_unique<C_Sach>(jm.c_str(), 180.0, 0.5, 0.5, z + 0.05);
      r->sachta->PridejPripojku("p", z - 2.0, 150, 0.5, 90);
    } else if (k == 7) {
      S_Trasa* r = Novy(tr, st + 2, TYP_KULTURA, z);
      r->kultura = std::make_unique<S_NazevPasu>();
      r->kultura->nazev = (i % 20 == 7) ? "orná půda" : "louka";
    } else if (k == 8) {
      S_Trasa* r = Novy(tr, st + 3, TYP_VKOTA, z);
      r->vkota = std::make_unique<S_VKota>();
      r->vkota->kota = z;
      r->vkota->orientace = 11;
    } else {
      Novy(tr, st, TYP_TEREN, z);
    }
    ++i;
    st += 10.0;
  }
  tr.SectiPrutoky();
}

}  // namespace

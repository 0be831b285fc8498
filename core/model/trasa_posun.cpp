// The stationing shift, the automatic manholes at material changes and the generated elevation
// marks beside the object crossings.

#include <cmath>
#include <new>
#include <vector>

#include "model/trasa.h"
#include "model/vychozi.h"
#include "platform/numbers.h"

namespace {

// The bits of S_POSUNY name kinds by sub-record, in their own order.
bool Posouva(const S_Trasa* p, int32_t priznaky) {
  auto bit = [&](int32_t b) { return (priznaky & b) != 0; };
  return (p->typ == TYP_TEREN && bit(S_POSUNY::BODY)) || (p->sachta && bit(S_POSUNY::SACHTY)) ||
         (p->vlozka && bit(S_POSUNY::VLOZKY)) || (p->material && bit(S_POSUNY::MATERIALY)) ||
         (p->investice && bit(S_POSUNY::INVESTICE)) ||
         (p->chranicka && bit(S_POSUNY::CHRANICKY)) || (p->soubeh && bit(S_POSUNY::SOUBEHY)) ||
         (p->vykop && bit(S_POSUNY::VYKOPY)) || (p->kultura && bit(S_POSUNY::KULTURY)) ||
         (p->katastr && bit(S_POSUNY::KATASTRY)) || (p->parcela && bit(S_POSUNY::PARCELY)) ||
         (p->povodi && bit(S_POSUNY::POVODI)) || (p->vkota && bit(S_POSUNY::VKOTY)) ||
         (p->popis && bit(S_POSUNY::POPISY));
}

}  // namespace

bool C_Trasa::PosunStaniceni(double od, double posun, S_POSUNY& posuny) {
  // Only the first moved record at the start is examined: a shift down must not carry it past
  // the record before it.
  double predchozi = 0.0;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa* p = u->data;
    if (Posouva(p, posuny.priznaky) && std::fabs(p->staniceni - od) < 0.01) {
      if (-posun > p->staniceni - predchozi) return false;
      break;
    }
    predchozi = p->staniceni;
  }
  bool posunuto = false;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa* p = u->data;
    if (Posouva(p, posuny.priznaky) &&
        (std::fabs(p->staniceni - od) < 0.01 || p->staniceni > od)) {
      p->staniceni += posun;
      posunuto = true;
    }
  }
  // Moved records may now have passed others: the list stays as it is until the undo/redo
  // rebuild puts it in order again.
  if (posunuto && posun != 0.0) ZaznamenejZmenu();
  InterpolujCelyList();
  return true;
}

void C_Trasa::VygenerujSachtyPodleMaterialu() {
  // The manholes are objects of the route with IDs of their own, also when the rebuild comes
  // right after an undo or a redo (which leave new records without IDs until the next edit).
  const unsigned char bylo = bez_novych_id;
  bez_novych_id = 0;
  int n = 1;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (!u->data->material || u == hlava || u == konec) continue;
    const double s = u->data->staniceni;
    bool obsazeno = false;
    auto zkus = [&](const DL_Trasa* w) {
      if ((w->data->typ == TYP_TEREN || w->data->sachta) &&
          std::fabs(w->data->staniceni - s) < 0.01) {
        obsazeno = true;
      }
    };
    if (neserazeno) {
      for (DL_Trasa* w = hlava; w && !obsazeno; w = w->next) zkus(w);
    } else {
      // In stationing order the records at s lie next to the material (marks and labels, whose
      // stationing their dialogs set in place, do not end the search).
      auto dal = [&](const DL_Trasa* w, bool dolu) {
        if (w->data->typ == TYP_VKOTA || w->data->typ == TYP_POPIS) return true;
        return dolu ? w->data->staniceni > s - 0.02 : w->data->staniceni < s + 0.02;
      };
      for (DL_Trasa* w = u->prev; w && !obsazeno && dal(w, true); w = w->prev) zkus(w);
      for (DL_Trasa* w = u->next; w && !obsazeno && dal(w, false); w = w->next) zkus(w);
    }
    if (obsazeno) continue;
    const std::string nazev = plt::Format("mt_%d", n);
    PridejSachtu(s, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA, NEZADANA_KOTA,
                 nazev.c_str(), NEZADANA_KOTA, 0, false);
    ++n;
  }
  bez_novych_id = bylo;
}

int C_Trasa::VygenerujVyskoveKoty() {
  ZacniUpravu();
  struct Plan {
    double staniceni, kota;
    int orientace;
  };
  std::vector<Plan> plan;
  try {
    int pocet = 0;
    for (DL_Trasa* u = hlava; u; u = u->next) {
      if (u->data->investice) ++pocet;
    }
    if (pocet == 0) return 2;
    plan.reserve(static_cast<size_t>(pocet));
    // Alternately 2.5 m below and above the crossings.
    double posun = -2.5;
    for (DL_Trasa* u = hlava; u; u = u->next) {
      if (!u->data->investice) continue;
      plan.push_back({u->data->staniceni + posun, u->data->investice->dno, posun < 0.0 ? 12 : 11});
      posun = -posun;
    }
  } catch (const std::bad_alloc&) {
    return 1;
  }
  for (const Plan& p : plan) {
    PridejVKotu(p.staniceni, p.kota, p.orientace, g_VychoziVKota.vypln, g_VychoziVKota.barva,
                g_VychoziVKota.vyska_popisu, nullptr, -1);
  }
  return 0;
}

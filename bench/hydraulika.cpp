// Water depths along generated routes of 1,000 / 10,000 / 100,000 records under each formula:
// manholes every 50 m with given pipe levels, points every 2 m between them, branch pieces,
// and materials every 500 m cycling through circular, egg-shaped, T and polygon profiles.
// Prints one line per case: records, formula, the one-pass time and (up to 10,000 records) the
// record-by-record time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "model/profily.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

namespace {

// Records are placed with ZaradDoListu and filled in here: the route's adders also keep the
// datum planes and marks up to date, which is not what is timed.
S_Trasa* Novy(C_Trasa& t, double st, int typ) {
  t.ZaradDoListu(st);
  S_Trasa* p = t.aktualni->data;
  p->staniceni = st;
  p->typ = typ;
  return p;
}

void Postav(C_Trasa& t, int zaznamu, C_PricnyProfil* profil) {
  double st = 0.0;
  double kota = 200.0;
  int n = 0;
  int material = 0;
  while (n < zaznamu) {
    const long krok = static_cast<long>(st * 100.0 + 0.5);
    if (krok % 50000 == 0 && st > 0.0) {
      static const unsigned char tvary[] = {TVAR_KRUHOVY, TVAR_VEJCITY, TVAR_T, TVAR_POLYGON};
      const unsigned char tvar = tvary[material % 4];
      S_Trasa* m = Novy(t, st, TYP_MATERIAL);
      m->material = std::make_unique<S_Mat>();
      m->material->tvar = tvar;
      m->material->dn = 400.0 + 100.0 * (material % 5);
      m->material->drsnost = 0.001f;
      m->material->manning = 76.923f;
      if (tvar == TVAR_POLYGON) {
        m->material->nazev_profilu = profil->nazev;
        m->profil_potrubi = profil;
      }
      ++material;
      ++n;
    }
    if (krok % 5000 == 0) {
      S_Trasa* p = Novy(t, st, TYP_SACHTA);
      p->teren = kota + 3.0;
      p->teren_zadan = '*';
      p->kota_horni = p->kota_dolni = kota;
      p->niveleta_zadana = '*';
      p->sachta = std::make_unique<C_Sach>("S", 180.0, 0.5, 0.5, kota + 3.0);
      p->sachta->PridejPripojku("P", kota + 1.0, 150.0, 2.0 + (n % 7), 90.0);
      kota += (n % 13 == 0) ? -0.05 : 0.2;  // now and then a reverse grade
    } else if (krok % 2600 == 0) {
      S_Trasa* p = Novy(t, st, TYP_VLOZKA);
      p->vlozka = std::make_unique<S_Vlozka>();
      p->vlozka->dn = 150.0;
      p->vlozka->prutok = 1.0 + (n % 3);
    } else {
      S_Trasa* p = Novy(t, st, TYP_TEREN);
      p->teren = kota + 3.0;
      p->teren_zadan = '*';
    }
    ++n;
    st += 2.0;
  }
  t.InterpolujCelyList();
  t.pritok = 5.0;
  t.SectiPrutoky();
}

template <typename F>
double Cas(F f, int opakovani) {
  double nejlepsi = 1e300;
  for (int j = 0; j < opakovani; ++j) {
    const auto a = std::chrono::steady_clock::now();
    f();
    const auto b = std::chrono::steady_clock::now();
    nejlepsi = std::min(nejlepsi, std::chrono::duration<double, std::milli>(b - a).count());
  }
  return nejlepsi;
}

}  // namespace

int main() {
  CVykres vykres;
  C_PricnyProfil* profil = g_ProfilyPotrubi.NajdiProfil("tlama", true);
  const double body[][2] = {{0.0, 0.1}, {0.3, 0.0}, {0.6, 0.1}, {0.7, 0.5}, {0.3, 0.8}, {-0.1, 0.5}};
  for (const auto& b : body) profil->PridejBod(b[0], b[1]);
  const char* nazvy[] = {"", "colebrook-white", "manning", "pavlovsky"};
  for (int zaznamu : {1000, 10000, 100000}) {
    C_Trasa t;
    const double stavba = Cas([&] { Postav(t, zaznamu, profil); }, 1);
    std::fprintf(stderr, "built %d records in %.1f ms\n", zaznamu, stavba);
    int pocet = 0;
    for (DL_Trasa* u = t.hlava; u; u = u->next) ++pocet;
    for (int metoda = 1; metoda <= 3; ++metoda) {
      vykres.metoda = metoda;
      const double jeden = Cas([&] { t.SpoctiHladiny(); }, zaznamu >= 100000 ? 3 : 10);
      std::string radek = plt::Format("records %6d  %-15s  one pass %9.3f ms", pocet, nazvy[metoda], jeden);
      if (zaznamu <= 10000) {
        const double po = Cas([&] { t.SpoctiHladinyPoZaznamech(); }, 1);
        radek += plt::Format("  record by record %9.3f ms", po);
      }
      std::puts(radek.c_str());
      std::fflush(stdout);
    }
  }
  g_ProfilyPotrubi.SmazVse();
  return 0;
}

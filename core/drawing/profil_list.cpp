// The profile builder: lays out the sheet (row headings, frame, fold marks, datum line, row
// separators, stationing axis), places the datum planes and walks the route record by record,
// letting each kind of record add its part of the display list.

#include <cmath>

#include "DorvexLang/dorvexlang.h"
#include "drawing/geometrie.h"
#include "drawing/kresli.h"
#include "drawing/profil.h"
#include "drawing/profil_pristup.h"
#include "drawing/ram.h"
#include "hydraulics/pamet_vypoctu.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

using namespace tvorba;

namespace {

// The text heights are scaled for the rebuild and must come back on every way out, or the next
// rebuild would scale already scaled heights.
class C_VyskyTextu {
 public:
  explicit C_VyskyTextu(CVykres* v) : vykres(v) {
    if (vykres) vykres->PrestavVyskuTextu(true);
  }
  void Obnov() {
    if (vykres) vykres->PrestavVyskuTextu(false);
    vykres = nullptr;
  }
  ~C_VyskyTextu() { Obnov(); }
  C_VyskyTextu(const C_VyskyTextu&) = delete;
  C_VyskyTextu& operator=(const C_VyskyTextu&) = delete;

 private:
  CVykres* vykres;
};

// A rebuild's indexes point into the route and the line list; they must not outlive it.
class C_BehProfilu {
 public:
  explicit C_BehProfilu(CKresli::S_StavProfilu& s) : stav(s) { stav.bezi = true; }
  ~C_BehProfilu() {
    stav.bezi = false;
    stav.index_staniceni.Vycisti();
    stav.index_sachet.Vycisti();
    stav.dotazy.Vycisti();
    stav.prvni_se_rovinou = nullptr;
    stav.posledni_typu.clear();
    stav.zaznamy.clear();
    stav.soubehy.clear();
    // nothing of the route is held past the rebuild (records may go before the next one)
    stav.prvni_svislice = nullptr;
    stav.predchozi_svislice = nullptr;
    stav.simul_posledni = nullptr;
  }
  C_BehProfilu(const C_BehProfilu&) = delete;
  C_BehProfilu& operator=(const C_BehProfilu&) = delete;

 private:
  CKresli::S_StavProfilu& stav;
};

bool JeTypSvislice(int typ) {  // the types that carry a datum plane in the automatic placement
  return typ == 0 || typ == 1 || typ == 3 || typ == 4 || typ == 5 || typ == TYP_PRIPOJKA;
}

// Scale factors are validated where they are read; a rebuild never divides by a bad one.
double PlatneMeritko(float f) {
  double d = f;
  return (std::isfinite(d) && d > 0.0) ? d : 100.0;
}

}  // namespace

namespace tvorba {

bool NazevPasu(const S_Trasa* r, std::string& nazev) {
  const S_NazevPasu* t = nullptr;
  switch (r->typ) {
    case TYP_KULTURA: t = r->kultura.get(); break;
    case TYP_KATASTR: t = r->katastr.get(); break;
    case TYP_PARCELA: t = r->parcela.get(); break;
    case TYP_POVODI: t = r->povodi.get(); break;
    default: return false;
  }
  if (!t || !t->nazev) return false;
  nazev = *t->nazev;
  return true;
}

}  // namespace tvorba

void CKresli::S_StavProfiluSmaz::operator()(S_StavProfilu* s) const { delete s; }

CKresli::S_StavProfilu& CKresli::StavProfilu() {
  if (!stav_profilu) stav_profilu.reset(new S_StavProfilu);
  return *stav_profilu;
}

void CKresli::NastavDialogVykresu(I_DialogVykresu* dialog) { dialog_vykresu = dialog; }

void CKresli::NactiZiveBarvy(bool radia) {
  CVykres* vy = CVykres::pVykres;
  if (vy) {
    zive_barvy.barvy[0] = vy->barva_sachet;
    zive_barvy.barvy[1] = vy->barva_chranicek;
    zive_barvy.barvy[2] = vy->barva_investic;
    zive_barvy.barvy[3] = vy->barva_vlozek;
    zive_barvy.barvy[4] = vy->barva_ut;
    zive_barvy.barvy[5] = vy->barva_hl;
    zive_barvy.barvy[6] = vy->barva_soubehu;
  }
  if (dialog_vykresu) dialog_vykresu->NactiZVykresu(radia);
}

void CKresli::PridejPopisPasu(double a, double b, int start, int konec, int vyska_popisu, bool nad_rovinou,
                              const std::string& text, int korekce) {
  S_StavProfilu& s = StavProfilu();
  const int hp = vyska_popisu;
  const int x = Xm(s, a + (b - a) / 2);
  const int y = nad_rovinou ? -start + (start - konec + hp) / 2 : start + (konec - start + hp) / 2;
  const long long k = DelkaVZnacich(text) - korekce;
  const long long sirka = static_cast<long long>(Xm(s, b)) - Xm(s, a);
  if (sirka > k * hp) {
    PridejText(14, x, y, hp, 0, text.c_str(), nullptr, 1);
    return;
  }
  s.pocet_poznamek++;
  s.poznamka = true;
  std::string cislo = plt::Format("%d", s.pocet_poznamek);
  PridejText(14, x, y, hp, 0, cislo.c_str(), nullptr, 1);
  std::string radka = plt::Format("%3d)   %s", s.pocet_poznamek, text.c_str());
  PridejText(0, s.poznamky_x, s.poznamky_y, hp, 0, radka.c_str(), nullptr, 1);
  s.poznamky_y = Secti(s.poznamky_y, static_cast<long long>(hp) + 5);
}

void CKresli::UpdateSR() {
  C_Trasa* tr = C_Trasa::GetPointer();
  CVykres* vy = CVykres::pVykres;
  if (!tr || !vy || vy->uziv_roviny) return;
  if (!tr->hlava) return;
  const double v = PlatneMeritko(vy->meritko_vyska_f);

  S_Trasa* hl = tr->hlava->data;
  if (!hl->uziv_sr || tr->hlava == tr->konec) {
    hl->srovnavaci_rovina = std::trunc(hl->teren - 13.0);
    hl->uziv_sr = 1;
  }

  const int top = vy->VratHorniOkraj();
  const int g = vy->VratNejvyssiPopis();

  // The walk propagates the planes as it goes (r is the plane in force, as NastavSrovnRoviny
  // carries it); a raise at N changes the planes from N up to this record, which are carried
  // again, so the route ends as if every raise had propagated over the whole list.
  double r = hl->srovnavaci_rovina;
  for (DL_Trasa* u = tr->hlava; u; u = u->next) {
    S_Trasa* p = u->data;
    if (p->uziv_sr) r = p->srovnavaci_rovina;
    else p->srovnavaci_rovina = r;
    if (!JeTypSvislice(p->typ) || !u->prev) continue;
    const double vysoko = std::max(p->teren, p->upr_teren);
    S_Trasa* n = tr->NajdiNejblizsiZpet(u->prev);
    if (!n) continue;
    double d = n->srovnavaci_rovina;
    if (!((d - vysoko) * 10000.0 / v < -top)) continue;
    n->uziv_sr = 1;
    const double zaklad = n->kota_dolni - 1.0;
    if (std::isfinite(d) && std::isfinite(zaklad) && (d - zaklad) * 10000.0 / v < -g) {
      // the least whole number of metres k with (d + k - zaklad) * 10000 / v >= -g
      double k = std::ceil(zaklad - d - g * v / 10000.0);
      if (k < 1.0) k = 1.0;
      // the rounding of the estimate is mended by a step or two; far beyond 2^53 a metre no
      // longer changes the level, so the steps are bounded
      for (int i = 0; i < 4 && k > 1.0 && !((d + (k - 1.0) - zaklad) * 10000.0 / v < -g); ++i) k -= 1.0;
      for (int i = 0; i < 4 && (d + k - zaklad) * 10000.0 / v < -g; ++i) k += 1.0;
      d += k;
    }
    n->srovnavaci_rovina = d;
    // carry the new plane from N up to this record, as the propagation would
    DL_Trasa* un = nullptr;
    for (DL_Trasa* w = u; w; w = w->prev)
      if (w->data == n) { un = w; break; }
    if (un) {
      double rr = d;
      for (DL_Trasa* w = un->next;; w = w->next) {
        if (w->data->uziv_sr) rr = w->data->srovnavaci_rovina;
        else w->data->srovnavaci_rovina = rr;
        if (w == u) break;
      }
      r = rr;
    } else {
      tr->NastavSrovnRovinu(n, d, 0);
      r = p->srovnavaci_rovina;
    }
  }
}

bool CKresli::VratOkrajeListu(long long& xl, long long& xr, long long& yt, long long& yb) {
  C_Trasa* tr = C_Trasa::GetPointer();
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  if (!tr || !vy || !tr->hlava) return false;
  S_Trasa* prvni = s.prvni_svislice;
  if (!s.bezi) {
    DL_Trasa* u = tr->PrvniPlatnaSvislice();
    prvni = u ? u->data : nullptr;
  }
  if (!prvni) return false;
  xl = static_cast<long long>(Xm(s, prvni->staniceni)) - vy->ramecek_left - 50;
  xr = static_cast<long long>(Xm(s, tr->konec->data->staniceni)) + vy->ramecek_right + 50;
  yt = -static_cast<long long>(vy->ramecek_top) - 50;
  yb = static_cast<long long>(vy->ramecek_bottom) + 50;
  return true;
}

int CKresli::NajdiVektoryMimoVykres() {
  long long xl, xr, yt, yb;
  S_HlidaniOkraje& h = hlidani_okraje;
  const bool okraje = VratOkrajeListu(xl, xr, yt, yb);
  const bool hlidano = okraje && h.platne && h.xl == xl && h.xr == xr && h.yt == yt && h.yb == yb;
  std::vector<std::pair<int, int>> venku;
  venku.swap(h.venku);
  h.platne = false;
  if (!okraje) return 0;
  int pocet = 0;
  auto oznac = [&](int x, int y) {
    PridejElipsu(x, y, 100, nullptr, 1);
    LastEllipseNastavBarvu(255);
    ++pocet;
  };
  if (hlidano) {
    // noted as they were appended, in list order
    for (const auto& [x, y] : venku) oznac(x, y);
    return pocet;
  }
  auto mimo = [&](int x, int y) { return x < xl || x > xr || y < yt || y > yb; };
  // only the lines that were there before the circles are tested
  SL_Line* konec = l_tail;
  for (SL_Line* u = l_head; u; u = u->next) {
    const C_Line* c = u->line;
    if (c && (mimo(c->x1, c->y1) || mimo(c->x2, c->y2))) oznac(c->x1, c->y1);
    if (u == konec) break;
  }
  return pocet;
}

void CKresli::UpdatePP(bool radia) {
  C_Trasa* tr = C_Trasa::GetPointer();
  CVykres* vy = CVykres::pVykres;
  if (!tr || !vy) return;
  S_StavProfilu& s = StavProfilu();
  // the water-level pass and then the hydraulic rows ask the same pipes the same questions
  C_PametVypoctu pamet;

  // 1. results table, drawer state, text heights
  SmazVysledky();
  s.Resetuj();
  ZacniRadkyHydrauliky();
  ZacniSymbolyObjektu();
  C_VyskyTextu vysky(vy);

  // 2. sheet dialog, scale factors, automatic datum planes
  NactiZiveBarvy(radia);
  vy->NastavVykres();
  s.h = PlatneMeritko(vy->meritko_delka_f);
  s.v = PlatneMeritko(vy->meritko_vyska_f);
  s.m = (std::isfinite(vy->meritko_vykresu) && vy->meritko_vykresu > 0) ? vy->meritko_vykresu : 1.0;
  // The automatic manholes before the automatic datum planes: a plane may fall on a new
  // manhole, and the next rebuild (or the project opened again) would place it there.
  tr->VygenerujSachtyPodleMaterialu();
  UpdateSR();

  // 3. first vertical, first datum carrier
  DL_Trasa* prvni = tr->PrvniPlatnaSvislice();
  tr->VratPrvniObjekt_se_SrovnRovinou();
  if (!tr->hlava || !prvni) {
    // Nothing to lay out. The old elements would keep owners that may point at freed records.
    UvolniVektory();
    return;
  }
  C_BehProfilu beh(s);
  s.prvni_svislice = prvni->data;

  // 4. a fresh list
  s.zaznamy.clear();
  for (DL_Trasa* u = tr->hlava; u; u = u->next) {
    u->data->vykresleno = 0;
    s.zaznamy.push_back(u->data);
  }
  UvolniVektory();
  // from here every line appended is checked against the sheet limits
  {
    S_HlidaniOkraje& h = hlidani_okraje;
    h.venku.clear();
    h.platne = VratOkrajeListu(h.xl, h.xr, h.yt, h.yb);
  }
  s.index_staniceni.Postav(s.zaznamy);
  s.dotazy.Postav(tr, s.zaznamy);
  s.prvni_se_rovinou = tr->VratPrvniObjekt_se_SrovnRovinou();

  S_Trasa* ps = s.prvni_svislice;
  const double posledni_st = tr->PosledniPlatneStaniceni();

  // 5. datum plane of the head
  {
    S_Trasa* hl = tr->hlava->data;
    const double d0 = std::trunc(ps->teren - 13.0);
    if (ps->uziv_sr) hl->srovnavaci_rovina = ps->srovnavaci_rovina;
    else if (vy->uziv_roviny) hl->srovnavaci_rovina = vy->kota_sr_pocatku;
    else hl->srovnavaci_rovina = d0;
    hl->uziv_sr = 1;
    tr->NastavSrovnRoviny();
  }

  const int x0 = Xm(s, ps->staniceni);

  // 6. row headings
  {
    const int xh = Secti(x0, -static_cast<long long>(vy->legenda));
    auto nadpis = [&](const std::string& text, int vyska, int y) {
      PridejText(8, xh, y, vyska, 0, text.c_str(), nullptr, 1);
    };
    for (const S_RadekTabulky* r : {&vy->uzemi, &vy->povrch_uzemi, &vy->parcely, &vy->povodi_radek,
                                    &vy->vzdalenost_sachet})
      if (r->zapnuto) nadpis(r->text, r->vyska, r->vyska / 2 - (r->start + (r->konec - r->start) / 2));
    if (vy->nazvy_sachet.zapnuto) nadpis(vy->nazvy_sachet.text, vy->nazvy_sachet.vyska, -vy->nazvy_sachet.start);
    if (vy->nadpis.zapnuto) nadpis(vy->nadpis.text, vy->nadpis.vyska, -vy->nadpis.start);
    if (vy->meritko.zapnuto)
      nadpis(plt::Format("%s 1:%d / 1:%d", vy->meritko.text.c_str(), vy->meritko.meritko_delka,
                         vy->meritko.meritko_vyska),
             vy->meritko.vyska, -vy->meritko.start);
    for (const S_RadekTabulky* r : {&vy->kota_upr_terenu, &vy->hloubka_vykopu, &vy->kota_dna_potrubi,
                                    &vy->kota_terenu})
      if (r->zapnuto) nadpis(r->text, r->vyska, -r->start - ((r->konec - r->start) / 2 - r->vyska / 2));
    nadpis(vy->srovnavaci_rovina.text, vy->srovnavaci_rovina.vyska, 10);
    nadpis(vy->staniceni_radek.text, vy->staniceni_radek.vyska, vy->staniceni_radek.vyska + 20);
    for (const S_RadekTabulky* r : {&vy->sklon_delka, &vy->dn_material_delka})
      if (r->zapnuto) nadpis(r->text, r->vyska, r->start + r->vyska);
    if (vy->kapacita_rychlost.zapnuto) {
      const char* metoda = vy->metoda == 2 ? "Manning" : vy->metoda == 3 ? "Pavlovsky" : "Colebrook";
      nadpis(plt::Format("%s (dle: %s)", vy->kapacita_rychlost.text.c_str(), metoda),
             vy->kapacita_rychlost.vyska, vy->kapacita_rychlost.start + vy->kapacita_rychlost.vyska);
    }
    if (vy->navr_prutok_rychlost.zapnuto)
      nadpis(vy->navr_prutok_rychlost.text, vy->navr_prutok_rychlost.vyska,
             vy->navr_prutok_rychlost.start + vy->navr_prutok_rychlost.vyska);
  }

  // 7. frame and fold marks
  if (vy->ramecek) {
    const int xl = Secti(x0, -static_cast<long long>(vy->ramecek_left));
    const int xr = Secti(Xm(s, tr->konec->data->staniceni), vy->ramecek_right);
    const int top = -vy->ramecek_top, bottom = vy->ramecek_bottom;
    PridejLine(xl, bottom, xl, top, nullptr, 18);
    PridejLine(xr, bottom, xr, top, nullptr, 18);
    PridejLineRozklad(xl, top, xr, top, nullptr, 18, 0, 0, 1);
    PridejLineRozklad(xl, bottom, xr, bottom, nullptr, 18, 0, 0, 1);
    if (vy->skladaci_znacky && vy->vzdalenost_znacek > 0) {
      const long long sirka = static_cast<long long>(xr) - xl;
      // at most a million marks, as for the hundreds of the axis
      long long d = vy->vzdalenost_znacek;
      for (int i = 0; d < sirka && i < 1000000; ++i, d += vy->vzdalenost_znacek) {
        const int x = Secti(xr, -d);
        PridejLine(x, top - 25, x, top + 25, nullptr, 18);
        PridejLine(x, bottom - 25, x, bottom + 25, nullptr, 18);
      }
    }
  }

  // 8. datum line
  PridejLineRozklad(x0, 0, Xm(s, posledni_st), 0, nullptr, 10, 0, 0, 2);

  // 9. row separators at the first vertical
  for (const S_RadekTabulky* r : {&vy->uzemi, &vy->povrch_uzemi, &vy->parcely, &vy->povodi_radek,
                                  &vy->vzdalenost_sachet})
    if (r->zapnuto) PridejLine(x0, -r->konec, x0, -r->start, nullptr, 17);
  for (const S_RadekTabulky* r : {&vy->sklon_delka, &vy->dn_material_delka, &vy->kapacita_rychlost,
                                  &vy->navr_prutok_rychlost})
    if (r->zapnuto) PridejLine(x0, r->konec, x0, r->start, nullptr, 17);

  // 10. stationing axis
  {
    auto bod = [&](double st, const std::string& text) {
      const int x = X(s, st);
      PridejText(6, x, 10, 30, 0, text.c_str(), nullptr, 1);
      PridejElipsu(x, 0, 5, nullptr, 1);
      PridejLine(x, 10, x, -10, nullptr, 1);
    };
    std::string t = plt::Format("%0.4lf", ps->staniceni / 1000.0);
    OdstranKoncoveNuly(t);
    bod(ps->staniceni, t);
    if (std::isfinite(ps->staniceni) && std::isfinite(posledni_st)) {
      // at most a million hundreds: a stationing read from a file cannot stall the rebuild
      double S = std::ceil((ps->staniceni + 50.0) / 100.0) * 100.0;
      for (int i = 0; S < posledni_st && i < 1000000; ++i, S += 100.0)
        bod(S, plt::Format("%0.1lf", S / 1000.0));
    }
    bod(posledni_st, plt::Format("%0.5lf", posledni_st / 1000.0));
  }

  // 11. water depths
  tr->SpoctiHladiny();
  pamet.CtiOdZacatku();

  // 12. the walk
  s.poznamky_x = Secti(NaSouradnici(posledni_st * 1000.0 / s.h * s.m * s.m), 200);
  s.poznamky_y = -vy->uzemi.konec + 35;
  ProjdiTrasu();

  // 13. parallel-run pipes
  KresliPotrubiSoubehu();

  // 14. what lies outside, footnote heading, results
  NajdiVektoryMimoVykres();
  vysky.Obnov();
  if (s.poznamka) PridejText(0, s.poznamky_x, -vy->uzemi.konec, 30, 0, dll_lang_GetString1ByID(590), nullptr, 1);
  uprav_vysledky();
  g_Ram.vykresleno = true;
  // the list is of the route as it stands now
  trasa_listu = tr;
  zmeny_listu = tr->zmeny_seznamu;
}

void CKresli::ProjdiTrasu() {
  C_Trasa* tr = C_Trasa::GetPointer();
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  S_Trasa* drivejsi[4] = {s.prvni_svislice, s.prvni_svislice, s.prvni_svislice, s.prvni_svislice};

  for (DL_Trasa* u = tr->hlava; u; u = u->next) {
    S_Trasa* r = u->data;
    switch (r->typ) {
      case TYP_TEREN:
      case TYP_SACHTA:
        KresliHydraulikuBodu(r, s.predchozi_svislice);
        KresliSvisliciTeren(s.predchozi_svislice, r, r->srovnavaci_rovina, r);
        if (r->typ == TYP_SACHTA) {
          KresliNazevSachty(u);
          UkonciSachtuHydrauliky(r);
        }
        s.predchozi_svislice = r;
        break;
      case TYP_MATERIAL:
        KresliRadekMaterialu(r);
        break;
      case TYP_VLOZKA:
        if (r->vlozka && r->vlozka->popis && !r->vlozka->popis->empty() && (*r->vlozka->popis)[0] == '#') {
          const int x = X(s, r->staniceni);
          PridejLine(x, 0, x, -5, r, 9);
          break;
        }
        [[fallthrough]];
      case TYP_INVESTICE:
      case TYP_CHRANICKA:
        KresliSvisliciTeren(s.predchozi_svislice, r, r->srovnavaci_rovina, r);
        s.predchozi_svislice = r;
        break;
      case TYP_KULTURA:
      case TYP_KATASTR:
      case TYP_PARCELA:
      case TYP_POVODI: {
        int i = r->typ == TYP_KULTURA ? 0 : r->typ == TYP_KATASTR ? 1 : r->typ == TYP_PARCELA ? 2 : 3;
        const S_RadekTabulky& radek = i == 0 ? vy->povrch_uzemi : i == 1 ? vy->uzemi
                                    : i == 2 ? vy->parcely : vy->povodi_radek;
        if (radek.zapnuto) {
          const int xa = Xm(s, drivejsi[i]->staniceni), xb = Xm(s, r->staniceni);
          PridejLineRozklad(xa, -radek.konec, xb, -radek.konec, nullptr, 17, 0, 0, 1);
          PridejLineRozklad(xa, -radek.start, xb, -radek.start, nullptr, 17, 0, 0, 1);
          PridejLine(xb, -radek.konec, xb, -radek.start, r, 17);
          std::string nazev;
          if (NazevPasu(r, nazev)) PridejPopisPasu(drivejsi[i]->staniceni, r->staniceni, radek.start, radek.konec, radek.vyska_popisu, true, nazev, 0);
        }
        drivejsi[i] = r;
        break;
      }
      case TYP_SOUBEH:
        KresliZnackySoubehu(r);
        s.soubehy.push_back(u);
        break;
      case TYP_VKOTA:
        KresliVyskovouKotu(r, r->srovnavaci_rovina);
        break;
      case TYP_POPIS:
        KresliPopis(r, r->srovnavaci_rovina);
        break;
      default:
        break;
    }
  }
}

void CKresli::KresliNazevSachty(DL_Trasa* uzel) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  S_Trasa* r = uzel->data;
  if (!vy->orientace_sachet.zapnuto || !r->sachta) return;
  C_Sach* sach = r->sachta.get();
  const double m = s.m;
  const double xm = Xd(s, r->staniceni);
  const int pr = vy->orientace_sachet.prumer;
  const int st = vy->orientace_sachet.start;
  const int hp = vy->nazvy_sachet.vyska_popisu;

  S_KodyNazvu k = RozeberNazevSachty(sach->popis ? std::string_view(*sach->popis) : std::string_view());

  // the name
  if (sach->popis && !sach->atyp && !k.nazev.empty()) {
    if (vy->otoc_nazvy_sachet)  // moved right by a whole half of its height
      PridejText(10, NaSouradnici(xm + hp / 2), -(vy->nazvy_sachet.start + vy->nazvy_sachet.vyska), hp, 90,
                 k.nazev.c_str(), nullptr, 1);
    else
      PridejText(14, NaSouradnici(xm), -vy->nazvy_sachet.start, hp, 0, k.nazev.c_str(), nullptr, 1);
  }

  // the sign
  const int cx = NaSouradnici(xm * m), cy = -st;
  if (sach->atyp) {
    const int xs = NaSouradnici(xm);
    PridejLine(xs - pr, -st - pr, xs + pr, -st - pr, nullptr, 19);
    PridejLine(xs + pr, -st - pr, xs + pr, -st + pr, nullptr, 19);
    PridejLine(xs + pr, -st + pr, xs - pr, -st + pr, nullptr, 19);
    PridejLine(xs - pr, -st + pr, xs - pr, -st - pr, nullptr, 19);
  } else {
    PridejElipsu(NaSouradnici(xm), -st, pr, nullptr, 19);
  }

  // the outflow arrow
  double a = sach->uhel;
  if (a > 0.5 && !k.bez_odtoku) {
    const int xa = NaSouradnici(xm * m + pr), xb = NaSouradnici(xm * m + 50.0 * m);
    PridejLine(xa, cy, xb, cy, nullptr, 19);
    int f1x, f1y, tx, ty, f2x, f2y;
    if (VratBodySipky(xb, cy, xa, cy, NaSouradnici(10.0 * m), f1x, f1y, tx, ty, f2x, f2y, 3.8f)) {
      PridejLine(f1x, f1y, tx, ty, nullptr, 19);
      PridejLine(tx, ty, f2x, f2y, nullptr, 19);
    }
  } else {
    a = 180.0;
  }

  // the direction line
  if (!k.bez_smeru) {
    int px, py;
    if (VratBodVeSmeru(NaSouradnici(50.0 * m), static_cast<float>(a), cx, cy, px, py)) {
      double ax, ay, bx, by;
      if (SpoctiPrusecikSKruznici(cx, cy, px, py, cx, cy, pr, ax, ay, bx, by) != 0) {
        const double da = std::hypot(ax - px, ay - py), db = std::hypot(bx - px, by - py);
        const int ex = NaSouradnici(da <= db ? ax : bx), ey = NaSouradnici(da <= db ? ay : by);
        PridejLine(ex, ey, px, py, nullptr, 19);
        if (!k.smer.empty())
          PridejText(2, ex, ey, vy->nazvy_sachet.vyska_popisu, static_cast<int>(a + 180.0), k.smer.c_str(),
                     nullptr, 19);
      }
      int f1x, f1y, tx, ty, f2x, f2y;
      if (VratBodySipky(cx, cy, px, py, NaSouradnici(10.0 * m), f1x, f1y, tx, ty, f2x, f2y, 6.0f)) {
        PridejLine(f1x, f1y, tx, ty, nullptr, 19);
        PridejLine(tx, ty, f2x, f2y, nullptr, 19);
      }
    }
  }

  // the connections
  for (SL_Prip* p = sach->pripojky; p; p = p->next) {
    const C_Prip* c = p->pripojka;
    if (!c) continue;
    OrientujPripojku(cx, cy, static_cast<float>(a - c->uhel), c->popis ? c->popis->c_str() : nullptr, uzel);
  }
}

void CKresli::KresliZnackySoubehu(S_Trasa* r) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  if (!r->soubeh) return;
  S_Soubeh* sb = r->soubeh.get();
  const COLORREF barva = zive_barvy.barvy[6];
  if (sb->uroven == INT_MAX) sb->uroven = -(vy->orientace_sachet.start - 115);
  const int y = sb->uroven;
  const int x = Xm(s, r->staniceni);
  PridejLine(x, Secti(y, 15), x, Secti(y, -15), r, 11);
  LastLineNastavBarvu(barva);
  if (!sb->zacatek || !sb->partner) return;
  const int xa = x, xb = Xm(s, sb->partner->staniceni);
  PridejLine(xa, y, xb, y, r, 11);
  LastLineNastavBarvu(barva);
  const int ym = Secti(y, -10), yp = Secti(y, 10);
  const int sipky[4][4] = {{xa, y, Secti(xa, 20), ym}, {xa, y, Secti(xa, 20), yp},
                           {xb, y, Secti(xb, -20), ym}, {xb, y, Secti(xb, -20), yp}};
  for (auto& c : sipky) {
    PridejLine(c[0], c[1], c[2], c[3], nullptr, 11);
    LastLineNastavBarvu(barva);
  }
  if (sb->popis) {
    const int xs = Secti(xa, (static_cast<long long>(xb) - xa) / 2);
    const int hp = vy->orientace_sachet.vyska_popisu;
    PridejText(14, xs, ym, hp, 0, sb->popis->c_str(), nullptr, 11);
    LastTextNastavBarvu(vy->barva_soubehu);
    std::string delka = plt::Format("%0.2lf m", std::fabs(r->staniceni - sb->partner->staniceni));
    PridejText(6, xs, yp, hp, 0, delka.c_str(), nullptr, 11);
    LastTextNastavBarvu(vy->barva_soubehu);
  }
}

void CKresli::KresliPotrubiSoubehu() {
  C_Trasa* tr = C_Trasa::GetPointer();
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  const COLORREF barva = vy->barva_soubehu;
  const int hb = vy->kota_dna_potrubi.vyska_popisu;

  // the walk of the route noted the parallel runs in list order
  for (DL_Trasa* u : s.soubehy) {
    S_Trasa* rec = u->data;
    if (rec->typ != TYP_SOUBEH || !rec->soubeh || !rec->soubeh->body) continue;
    bool ma_konec = false;  // the last end point
    int ex = 0, ey = 0;
    bool ma_q = false;      // a point drawn before
    double q_st = 0, q_kota = 0, q_datum = 0;
    auto cary = [&](int x1, int y1, int x2, int y2, double t) {
      PridejLine(x1, y1, x2, y2, rec, 11);
      LastLineNastavBarvu(barva);
      PridejLine(x1, NaSouradnici(y1 - t), x2, NaSouradnici(y2 - t), rec, 11);
      LastLineNastavBarvu(barva);
    };
    for (int i = 0;; ++i) {
      S_BodSoubehu* b = rec->soubeh->body->VratBod(i);
      if (!b) break;
      if (b->kota <= -1000.0) continue;
      double st_d = 0;
      const double D = VratSrovnavaciRovinu(tr->hlava, b->staniceni, st_d);
      const double t = b->dn * 10.0 / s.v;

      // split the stretch where the datum plane changes between the two points
      if (ma_q && q_st < st_d && st_d < b->staniceni) {
        double datum = q_datum;
        for (DL_Trasa* w = u->next; w; w = w->next) {
          S_Trasa* z = w->data;
          if (!(z->typ == 0 || z->typ == 1 || z->typ == 3 || z->typ == 5)) continue;
          if (!(q_st < z->staniceni && z->staniceni < b->staniceni)) continue;
          const double kota = q_kota + (z->staniceni - q_st) * (b->kota - q_kota) / (b->staniceni - q_st);
          const int zx = X(s, z->staniceni);
          if (ma_konec && ey > -100000) cary(ex, ey, zx, Y(s, datum, kota), t);
          datum = z->srovnavaci_rovina;
          ex = zx;
          ey = Y(s, datum, kota);
          ma_konec = true;
        }
      }

      const int x = X(s, b->staniceni);
      const int y = Y(s, D, b->kota);
      if (y > -100000) {
        std::string t2 = plt::Format("%0.2lf/%0.2lf", b->staniceni, b->kota);
        PridejText(10, Secti(x, hb / 2), Secti(y, 10), hb, 90, t2.c_str(), nullptr, 13);
        LastTextNastavBarvu(barva);
      }
      if (ma_konec && ey > -100000) cary(ex, ey, x, y, t);
      ma_konec = true;
      ex = x;
      ey = y;
      ma_q = true;
      q_st = b->staniceni;
      q_kota = b->kota;
      q_datum = D;
    }
  }
}

// Building the route of an older text project in one go.
//
// Added one by one in the order of the file, the objects of a large file would go into the
// middle of the list (the file gives them kind after kind), and each such insertion walks the
// list. Here they are added in stationing order instead, where every insertion is at the end.
// What the order of the file decides is worked out first, walking the file's objects with an
// index of the records they make:
//   - a manhole takes the place of the points at its stationing that came before it, and a
//     manhole line at the stationing of an earlier manhole changes that manhole;
//   - a depth (a negative level) is converted against the terrain as it stood when the line
//     was read, from the terrain levels given so far;
//   - a datum plane marks the first record at its stationing that came before it;
//   - an elevation mark at the stationing and level of an earlier one is refused;
//   - records take their IDs, and trenches their cross-sections, in the order of the file.
// The records are then added in stationing order with those decisions applied (a sleeve or
// parallel run at its later end), records of one stationing are put back into the order of the
// file, and the levels are interpolated once.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "files/sew_cteni.h"
#include "model/trasa.h"

namespace sewcteni {

namespace {

bool Zadana(double v) { return v > MEZ_NEZADANE_KOTY; }
bool JeHloubka(double v) { return Zadana(v) && v < 0.0; }

// Place in the list: stationing, then the order in which the records were made.
struct S_Klic {
  double st;
  uint32_t poradi;
  bool operator<(const S_Klic& o) const { return st < o.st || (st == o.st && poradi < o.poradi); }
};

// One record that the file makes, in the order a one-by-one read would make them.
struct S_Zaznam {
  Druh druh;
  uint32_t index;             // of the object in its vector
  S_Klic klic;
  int32_t id = -1;
  bool konec_paru = false;    // the end record of a sleeve or parallel run
  bool smazan = false;        // a manhole took its place
  bool rovina = false;        // carries a user datum plane
  double kota_roviny = 0.0;
  S_Trasa* zaznam = nullptr;  // once built
};

// Pipe levels of a line whose depth the one-by-one read would have converted: the levels to
// store once the record stands.
struct S_Niveleta {
  bool horni_hloubka = false;
  bool dolni_hloubka = false;
  double horni = 0.0;
  double dolni = 0.0;
  double puvodni_horni = 0.0;  // what the line gave
  double puvodni_dolni = 0.0;
  bool Hloubka() const { return horni_hloubka || dolni_hloubka; }
};

class C_Stavba {
 public:
  C_Stavba(C_Trasa& t, const S_ProjektSew& p) : t_(t), p_(p), id_(t.posledni_id) {}

  void Postav() {
    Rozhodni();
    Pridej();
    Dokonci();
  }

 private:
  // ---- what the order of the file decides

  uint32_t Vytvor(Druh druh, uint32_t index, double st, bool bez_id = false) {
    const uint32_t r = static_cast<uint32_t>(z_.size());
    S_Zaznam zaznam{druh, index, S_Klic{st, r}};
    zaznam.id = bez_id ? -1 : ++id_;
    z_.push_back(zaznam);
    zive_.emplace_hint(zive_.end(), z_.back().klic, r);
    return r;
  }

  void Smaz(uint32_t r) {
    z_[r].smazan = true;
    zive_.erase(z_[r].klic);
    tereny_[0].erase(z_[r].klic);
    tereny_[1].erase(z_[r].klic);
  }

  // The live records within 0.01 of s in list order; at most `max` (the adders look at 32).
  // The record kind of a line's record.
  int32_t Typ(const S_Zaznam& z) const {
    switch (z.druh) {
      case Druh::bod: return TYP_TEREN;
      case Druh::sachta: return TYP_SACHTA;
      case Druh::material: return TYP_MATERIAL;
      case Druh::investice: return TYP_INVESTICE;
      case Druh::vlozka: return TYP_VLOZKA;
      case Druh::chranicka: return TYP_CHRANICKA;
      case Druh::soubeh: return TYP_SOUBEH;
      case Druh::vykop: return TYP_VYKOP;
      case Druh::pas: return p_.pasy[z.index].typ;
      case Druh::vkota: return TYP_VKOTA;
      case Druh::popis: return TYP_POPIS;
      default: return TYP_TEREN;
    }
  }

  std::vector<uint32_t> NajdiU(double s, size_t max) const {
    std::vector<uint32_t> r;
    for (auto it = zive_.lower_bound(S_Klic{s - 0.02, 0}); it != zive_.end() && it->first.st <= s + 0.02; ++it) {
      if (std::fabs(it->first.st - s) < 0.01) {
        r.push_back(it->second);
        if (r.size() == max) break;
      }
    }
    return r;
  }

  // The terrain (0 natural, 1 modified) that interpolation gives a record at `k` whose own
  // value is not given, from the given values of the live records around it.
  double Stin(int druh, const S_Klic& k) const {
    const auto& m = tereny_[druh];
    const auto h = m.upper_bound(k);
    const bool ma_h = h != m.end();
    const bool ma_d = h != m.begin();
    if (ma_d && ma_h) {
      const auto d = std::prev(h);
      const double vd = d->second, vh = h->second;
      if (std::fabs(vh - vd) >= 0.01 && std::fabs(h->first.st - d->first.st) >= 0.001) {
        return vd + (k.st - d->first.st) * (vh - vd) / (h->first.st - d->first.st);
      }
      return vd;
    }
    if (ma_d) return std::prev(h)->second;
    if (ma_h) return h->second;
    return NEZADANA_KOTA;
  }

  double Teren(int druh, const S_Klic& k) const {
    const auto it = tereny_[druh].find(k);
    return it != tereny_[druh].end() ? it->second : Stin(druh, k);
  }

  // A depth as a level against the record's reference terrain (CVykres::hloubka_vztazna).
  double Preved(const S_Klic& k, double hloubka) const {
    S_Trasa x;
    x.teren = Teren(0, k);
    x.upr_teren = Teren(1, k);
    return t_.PrevedHloubku(&x, hloubka);
  }

  void NastavTereny(const S_Klic& k, const S_UrovneSew& u) {
    const double v[2] = {u.teren, u.upr_teren};
    for (int d = 0; d < 2; ++d) {
      if (Zadana(v[d])) tereny_[d][k] = v[d];
      else tereny_[d].erase(k);
    }
  }

  S_Niveleta Niveleta(const S_Klic& k, const S_UrovneSew& u) const {
    S_Niveleta n;
    n.puvodni_horni = u.kota_horni;
    n.puvodni_dolni = u.kota_dolni;
    n.horni_hloubka = JeHloubka(u.kota_horni);
    n.dolni_hloubka = JeHloubka(u.kota_dolni);
    if (n.horni_hloubka) n.horni = Preved(k, u.kota_horni);
    if (n.dolni_hloubka) n.dolni = Preved(k, u.kota_dolni);
    return n;
  }

  void Rozhodni() {
    niveleta_bodu_.resize(p_.body.size());
    niveleta_sachet_.resize(p_.sachty.size());
    cil_sachty_.resize(p_.sachty.size());
    zmeny_sachty_.resize(p_.sachty.size());
    pripojky_sachty_.resize(p_.sachty.size());
    dno_pripojky_.resize(p_.pripojky.size());
    dno_investice_.resize(p_.investice.size());
    profil_vykopu_.resize(p_.vykopy.size());
    z_.reserve(p_.poradi.size() + p_.chranicky.size() + p_.soubehy.size());
    for (const S_Poradi& o : p_.poradi) {
      const uint32_t i = o.index;
      switch (o.druh) {
        case Druh::bod: {
          const S_BodSew& b = p_.body[i];
          const uint32_t r = Vytvor(o.druh, i, b.st);
          NastavTereny(z_[r].klic, b.u);
          niveleta_bodu_[i] = Niveleta(z_[r].klic, b.u);
          break;
        }
        case Druh::sachta: Sachta(i); break;
        case Druh::pripojka: {
          const S_PripojkaSew& c = p_.pripojky[i];
          const uint32_t r = cil_sachty_[c.sachta];
          // A negative bottom is a depth below the manhole's natural terrain.
          dno_pripojky_[i] = c.dno < 0.0 ? c.dno + Teren(0, z_[r].klic) : c.dno;
          pripojky_sachty_[z_[r].index].push_back(i);
          break;
        }
        case Druh::investice: {
          const S_InvesticeSew& v = p_.investice[i];
          const uint32_t r = Vytvor(o.druh, i, v.st);
          dno_investice_[i] = v.dno >= 0.01 ? v.dno : Zadana(v.dno) ? Preved(z_[r].klic, v.dno) : NEZADANA_KOTA;
          break;
        }
        case Druh::chranicka:
        case Druh::soubeh: {
          const bool chranicka = o.druh == Druh::chranicka;
          const double od = chranicka ? p_.chranicky[i].od : p_.soubehy[i].od;
          const double do_ = chranicka ? p_.chranicky[i].do_ : p_.soubehy[i].do_;
          const uint32_t r = Vytvor(o.druh, i, od);
          // Both ends, wherever the end lies, and both carry the ID of the end, as the adders
          // make a pair.
          const uint32_t k = Vytvor(o.druh, i, do_);
          z_[k].konec_paru = true;
          z_[r].id = z_[k].id;
          break;
        }
        case Druh::vykop: {
          const S_VykopSew& v = p_.vykopy[i];
          Vytvor(o.druh, i, v.st);
          if (C_PricnyProfil* prof = g_ProfilyVykopu.PridejPodleSklonu(v.ls, v.sd, v.ps)) {
            profil_vykopu_[i] = prof->nazev;
          }
          break;
        }
        case Druh::rovina: {
          const S_RovinaSew& v = p_.roviny[i];
          // As DoplnSR gives it: to the first record, in the order of the route, at the nearest
          // stationing within 0.01.
          const std::vector<uint32_t> u = NajdiU(v.st, SIZE_MAX);
          if (!u.empty()) {
            auto pred = [&](uint32_t a, uint32_t b) {
              const double da = std::fabs(z_[a].klic.st - v.st), db = std::fabs(z_[b].klic.st - v.st);
              if (da != db) return da < db;
              if (z_[a].klic.st != z_[b].klic.st) return z_[a].klic.st < z_[b].klic.st;
              const int ka = C_Trasa::PoradiDruhu(Typ(z_[a])), kb = C_Trasa::PoradiDruhu(Typ(z_[b]));
              return ka != kb ? ka < kb : z_[a].klic < z_[b].klic;
            };
            const uint32_t nejblizsi = *std::min_element(u.begin(), u.end(), pred);
            z_[nejblizsi].rovina = true;
            z_[nejblizsi].kota_roviny = v.rovina;
          }
          break;
        }
        case Druh::vkota: {
          const S_VKotaSew& v = p_.vkoty[i];
          bool je = false;
          for (uint32_t r : NajdiU(v.st, SIZE_MAX)) {
            je = je || (z_[r].druh == Druh::vkota && std::fabs(p_.vkoty[z_[r].index].kota - v.kota) < 0.01);
          }
          if (!je) Vytvor(o.druh, i, v.st, true);
          break;
        }
        case Druh::material: Vytvor(o.druh, i, p_.materialy[i].st); break;
        case Druh::vlozka: Vytvor(o.druh, i, p_.vlozky[i].st); break;
        case Druh::pas: Vytvor(o.druh, i, p_.pasy[i].st); break;
        case Druh::popis: Vytvor(o.druh, i, p_.popisy[i].st); break;
      }
    }
  }

  void Sachta(uint32_t i) {
    const S_SachtaSew& s = p_.sachty[i];
    std::vector<uint32_t> u = NajdiU(s.st, C_Trasa::MAX_NALEZENYCH);
    bool smazano = false;
    for (uint32_t r : u) {
      if (z_[r].druh == Druh::bod) {
        Smaz(r);
        smazano = true;
      }
    }
    if (smazano) u = NajdiU(s.st, C_Trasa::MAX_NALEZENYCH);
    for (uint32_t r : u) {
      if (z_[r].druh != Druh::sachta) continue;
      // A manhole already there takes this line's values.
      cil_sachty_[i] = r;
      zmeny_sachty_[z_[r].index].push_back(i);
      NastavTereny(z_[r].klic, s.u);
      niveleta_sachet_[i] = Niveleta(z_[r].klic, s.u);
      return;
    }
    const uint32_t r = Vytvor(Druh::sachta, i, s.st);
    cil_sachty_[i] = r;
    NastavTereny(z_[r].klic, s.u);
    niveleta_sachet_[i] = Niveleta(z_[r].klic, s.u);
  }

  // ---- adding in stationing order

  static double BezHloubky(double v) { return JeHloubka(v) ? NEZADANA_KOTA : v; }

  // The adder of a manhole drops the points at its stationing; those left there now came after
  // it in the file and stay, so they are hidden from it for the call.
  template <class F>
  void BezBodu(double s, F&& f) {
    std::vector<S_Trasa*> skryte;
    for (DL_Trasa* u = t_.konec; u && u->data->staniceni >= s - 0.02; u = u->prev) {
      if (u->data->typ == TYP_TEREN && std::fabs(u->data->staniceni - s) < 0.01) {
        u->data->typ = TYP_NOVY;
        skryte.push_back(u->data);
      }
    }
    f();
    for (S_Trasa* p : skryte) p->typ = TYP_TEREN;
  }

  S_Trasa* Aktualni() const { return t_.aktualni ? t_.aktualni->data : nullptr; }

  void PridejSachtu(uint32_t r) {
    const uint32_t j = z_[r].index;
    const S_SachtaSew& s = p_.sachty[j];
    C_Sach* sachta = nullptr;
    S_Trasa* zaznam = nullptr;
    BezBodu(s.st, [&] {
      sachta = t_.PridejSachtu(s.st, s.u.teren, s.u.upr_teren, BezHloubky(s.u.kota_horni), BezHloubky(s.u.kota_dolni),
                               s.u.podsyp, s.nazev.c_str(), s.uhel, s.atyp, false);
      zaznam = t_.posledni_pridany ? t_.posledni_pridany->data : nullptr;
    });
    if (!sachta || !zaznam) return;
    z_[r].zaznam = zaznam;
    uint32_t posledni = j;
    for (uint32_t k : zmeny_sachty_[j]) {
      const S_SachtaSew& m = p_.sachty[k];
      BezBodu(s.st, [&] {
        t_.PridejSachtu(s.st, m.u.teren, m.u.upr_teren, BezHloubky(m.u.kota_horni), BezHloubky(m.u.kota_dolni),
                        m.u.podsyp, m.nazev.c_str(), m.uhel, m.atyp, false);
      });
      posledni = k;
    }
    const S_SachtaSew& l = p_.sachty[posledni];
    t_.RozsirDataSachty(sachta, l.dolni_okraj, l.horni_okraj, l.kota_poklopu, -1001.0);
    for (uint32_t c : pripojky_sachty_[j]) {
      const S_PripojkaSew& p = p_.pripojky[c];
      sachta->PridejPripojku(p.nazev.c_str(), dno_pripojky_[c], p.dn, p.prutok, p.uhel);
    }
    if (niveleta_sachet_[posledni].Hloubka()) niveleta_[zaznam] = &niveleta_sachet_[posledni];
  }

  void Pridej() {
    std::vector<uint32_t> poradi;
    poradi.reserve(z_.size());
    for (uint32_t r = 0; r < z_.size(); ++r) {
      if (z_[r].smazan) continue;
      // A pair is added when its later end comes: the records between its ends are then there
      // already, and none has to be put in between them (a walk of the list each).
      if (z_[r].konec_paru) {
        if (z_[r - 1].klic < z_[r].klic) poradi.push_back(r);
        continue;
      }
      if (r + 1 < z_.size() && z_[r + 1].konec_paru && z_[r].klic < z_[r + 1].klic) continue;
      poradi.push_back(r);
    }
    auto podle_klice = [&](uint32_t a, uint32_t b) { return z_[a].klic < z_[b].klic; };
    if (!std::is_sorted(poradi.begin(), poradi.end(), podle_klice)) std::sort(poradi.begin(), poradi.end(), podle_klice);

    for (uint32_t k : poradi) {
      const uint32_t r = z_[k].konec_paru ? k - 1 : k;  // the first record of the object
      const uint32_t i = z_[r].index;
      switch (z_[r].druh) {
        case Druh::bod: {
          const S_BodSew& b = p_.body[i];
          z_[r].zaznam = t_.PridejTerenNiveletu(b.st, b.u.teren, b.u.upr_teren, BezHloubky(b.u.kota_horni),
                                                BezHloubky(b.u.kota_dolni), b.u.podsyp, false);
          if (z_[r].zaznam && niveleta_bodu_[i].Hloubka()) niveleta_[z_[r].zaznam] = &niveleta_bodu_[i];
          break;
        }
        case Druh::sachta: PridejSachtu(r); break;
        case Druh::material: {
          const S_MaterialSew& m = p_.materialy[i];
          z_[r].zaznam = t_.PridejMaterial(m.st, m.tvar, m.dn, m.nazev.c_str(), m.drsnost, -1.0f);
          break;
        }
        case Druh::investice: {
          const S_InvesticeSew& v = p_.investice[i];
          S_Trasa* p = t_.PridejInvestici(v.st, 0, v.dn, NEZADANA_KOTA, v.nazev.c_str(), v.dn2);
          if (p && p->investice) p->investice->dno = dno_investice_[i];
          z_[r].zaznam = p;
          break;
        }
        case Druh::vlozka: {
          const S_VlozkaSew& v = p_.vlozky[i];
          z_[r].zaznam = t_.PridejVlozku(v.st, v.dn, v.prutok, v.leva, v.nazev.c_str());
          break;
        }
        case Druh::chranicka: {
          const S_ChranickaSew& c = p_.chranicky[i];
          S_Trasa* p = t_.PridejChranicku(c.od, c.do_, c.dn, c.rozdil, c.nazev.c_str());
          if (p && p->chranicka && p->chranicka->partner) {
            z_[r].zaznam = p->chranicka->partner;
            z_[r + 1].zaznam = p;
          } else {
            z_[r].zaznam = p;
          }
          break;
        }
        case Druh::soubeh: {
          const S_SoubehSew& s = p_.soubehy[i];
          ::S_Soubeh* konec = t_.PridejSoubeh(s.od, s.do_, s.uroven, s.nazev.c_str());
          S_Trasa* p = konec && t_.posledni_pridany ? t_.posledni_pridany->data : nullptr;
          if (p && p->soubeh && p->soubeh->partner) {
            z_[r].zaznam = p->soubeh->partner;
            z_[r + 1].zaznam = p;
          } else {
            z_[r].zaznam = p;
          }
          break;
        }
        case Druh::vykop: {
          const S_VykopSew& v = p_.vykopy[i];
          S_Trasa* p = t_.PridejVykop(v.st, v.ls, v.sd, v.ps, false);
          if (p && p->vykop) p->vykop->nazev_profilu = profil_vykopu_[i];
          z_[r].zaznam = p;
          break;
        }
        case Druh::pas: {
          const S_PasSew& s = p_.pasy[i];
          const char* n = s.nazev.c_str();
          z_[r].zaznam = s.typ == TYP_KULTURA   ? t_.PridejKulturu(s.st, n)
                         : s.typ == TYP_KATASTR ? t_.PridejKatastr(s.st, n)
                         : s.typ == TYP_PARCELA ? t_.PridejParcelu(s.st, n)
                                                : t_.PridejPovodi(s.st, n);
          break;
        }
        case Druh::vkota: {
          const S_VKotaSew& v = p_.vkoty[i];
          if (t_.PridejVKotu(v.st, v.kota, v.orientace, v.vypln, static_cast<uint32_t>(v.barva), v.vyska, nullptr,
                             -1) == 0) {
            z_[r].zaznam = Aktualni();
          }
          break;
        }
        case Druh::popis: {
          const S_PopisSew& v = p_.popisy[i];
          S_Texty texty;
          texty.radky.reserve(v.radky.size());
          for (const std::string& radek : v.radky) {
            texty.radky.push_back({radek, static_cast<int32_t>(radek.size() + 1)});
          }
          if (t_.PridejPopis(v.st, v.kota, v.pod_st, v.pod_kota, &texty, static_cast<uint32_t>(v.barva), v.vyska, 1,
                             0) == 0) {
            z_[r].zaznam = Aktualni();
          }
          break;
        }
        case Druh::pripojka:
        case Druh::rovina:
          break;  // no record of their own
      }
    }
  }

  // ---- what the adders could not be told

  // The pipe levels as the adder would have stored them with the depths converted: a level
  // given only downstream stands for the upstream one too, and a downstream one not given takes
  // the upstream one.
  static void NastavNiveletu(S_Trasa* p, const S_Niveleta& n) {
    if (!n.Hloubka()) return;
    if (n.horni_hloubka) {
      p->kota_horni = n.horni;
      p->niveleta_zadana = '*';
    }
    if (n.dolni_hloubka) {
      p->kota_dolni = n.dolni;
      p->niveleta_zadana = '*';
      if (!Zadana(n.puvodni_horni)) p->kota_horni = n.dolni;
    } else if (!Zadana(n.puvodni_dolni)) {
      p->kota_dolni = p->kota_horni;
    }
  }

  // Records of one stationing by kind, as the route keeps them, each kind in the order of the
  // file (the first end of a pair was added with its later end, after records that the file
  // made after it).
  void SeradShodnaStaniceni() {
    bool pary = false;
    for (const S_Zaznam& z : z_) pary = pary || (z.konec_paru && z.zaznam);
    if (!pary) return;
    std::unordered_map<const S_Trasa*, size_t> poradi;
    poradi.reserve(z_.size());
    for (size_t r = 0; r < z_.size(); ++r) {
      if (z_[r].zaznam) poradi[z_[r].zaznam] = r;
    }
    t_.SeradShodnaStaniceni(poradi);
  }

  void Dokonci() {
    bool roviny = false;
    for (const S_Zaznam& z : z_) {
      if (!z.zaznam) continue;
      z.zaznam->id = z.id;
      // Read one by one, a manhole's bottom follows its downstream level from the moment its
      // line gave it the "not given" bottom; the whole-list pass below sets it so.
      if (z.zaznam->sachta) z.zaznam->sachta->dolni_kota = NEZADANA_KOTA;
      if (z.rovina) {
        z.zaznam->uziv_sr = 1;
        z.zaznam->srovnavaci_rovina = z.kota_roviny;
        roviny = true;
      }
    }
    if (roviny) t_.sr_propagovano = false;
    if (id_ > t_.posledni_id) t_.posledni_id = id_;
    for (const auto& [p, n] : niveleta_) NastavNiveletu(p, *n);  // each record's last line with a depth
    SeradShodnaStaniceni();
    // What the level members know of the list was learnt while it was built out of order.
    ++t_.zmeny_seznamu;
    // A record between the last given level and the end takes the value of the record at the
    // end, which the pass itself settles only when it gets there (the end record was added
    // early, with a pair's start, or lay beyond levels that were set afterwards): the second
    // pass interpolates towards the settled value.
    t_.InterpolujCelyList();
    t_.InterpolujCelyList();
  }

  C_Trasa& t_;
  const S_ProjektSew& p_;
  int32_t id_;
  std::vector<S_Zaznam> z_;
  std::map<S_Klic, uint32_t> zive_;
  std::map<S_Klic, double> tereny_[2];  // given natural and modified terrain of the live records
  std::vector<S_Niveleta> niveleta_bodu_, niveleta_sachet_;
  std::vector<uint32_t> cil_sachty_;                   // per manhole line: the record it set
  std::vector<std::vector<uint32_t>> zmeny_sachty_;    // per manhole: the later lines that changed it
  std::vector<std::vector<uint32_t>> pripojky_sachty_;  // per manhole: its connections, in file order
  std::vector<double> dno_pripojky_, dno_investice_;
  std::vector<std::string> profil_vykopu_;
  // The records whose last line gave a pipe level as a depth, with that line's levels.
  std::unordered_map<S_Trasa*, const S_Niveleta*> niveleta_;
};

}  // namespace

void PostavTrasu(C_Trasa& trasa, const S_ProjektSew& projekt) {
  const unsigned char bez_novych_id = trasa.bez_novych_id;
  trasa.bez_novych_id = 1;  // the IDs are given at the end, in the order of the file
  C_Stavba s(trasa, projekt);
  s.Postav();
  trasa.bez_novych_id = bez_novych_id;
}

}  // namespace sewcteni

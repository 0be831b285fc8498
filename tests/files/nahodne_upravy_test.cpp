// Seeded random editing: sequences of the edits the program makes (every adder, removals,
// changes in place, stationing shifts, datum planes, undo and redo), each under the edit protocol
// and followed by a rebuild of the sheet, as the dialogs and the tool modes do. After every step:
//   1. one more whole-list pass changes nothing;
//   2. saving and opening the project in a fresh route gives the same route, field by field, and
//      the same sheet.
// The comparison is at the precision the project file keeps (two decimals): what the route holds
// to more decimals (a bottom kept as a sump on an interpolated stretch, a mark at an interpolated
// level) comes back rounded, and may be drawn one unit apart. Given values lie on a grid of
// quarter metres (now and then a hundredth beside it), which the file keeps exactly. What the
// failures of this test found stands below it as small fixed cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drawing/kresli.h"
#include "platform/numbers.h"
#include "prostredi.h"

namespace testfiles {
namespace {

constexpr double N = NEZADANA_KOTA;

std::string D(double v) {
  if (v <= MEZ_NEZADANE_KOTY) return "- ";
  const double r = std::fabs(v) < 5e-7 ? 0.0 : v;  // -0.000000 and 0.000000 are one value
  return plt::Format("%.6f ", r);
}
std::string I(long long v) { return plt::Format("%lld ", v); }
std::string T(const std::optional<std::string>& s) { return s ? "'" + *s + "' " : "null "; }
std::string Jmeno(const std::optional<std::string>& s) { return s && !s->empty() ? "'" + *s + "' " : "'(unnamed)' "; }

int Poradi(const C_Trasa& t, const S_Trasa* p) {
  int i = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next, ++i) {
    if (u->data == p) return i;
  }
  return -1;
}

// A record as the project file keeps it: what the file does not hold (scratch flags, the buffer
// sizes of label lines, a crossing's kind, the attributes the reader keeps) is left out, profiles
// are named, a missing name of an object the writer names "???" counts as that.
std::string Zaznam(const C_Trasa& t, const S_Trasa& r) {
  std::string o = I(r.typ) + D(r.staniceni);
  if (r.x > BEZ_SOURADNIC_MEZ) o += "xy " + D(r.x) + D(r.y);
  o += D(r.teren) + r.teren_zadan + " " + D(r.upr_teren) + r.upr_teren_zadan + " ";
  o += D(r.kota_horni) + r.niveleta_zadana + " " + D(r.kota_dolni) + D(r.podsyp) + r.podsyp_zadan + " ";
  o += "id " + I(r.id) + I(r.aktivni) + "sr " + D(r.srovnavaci_rovina);
  o += plt::Format("h %.4f ", static_cast<double>(r.hloubka_vody)) + I(r.kapacita_ok) + I(r.skryt_vysledek);
  if (r.profil_potrubi) o += "pp " + r.profil_potrubi->nazev + " ";
  if (r.profil_vykopu) o += "pv " + r.profil_vykopu->nazev + " ";
  if (r.sachta) {
    const C_Sach& s = *r.sachta;
    o += "S[ " + I(s.atyp) + T(s.popis) + D(s.uhel) + D(s.dolni_okraj) + D(s.horni_okraj) + D(s.kota_poklopu) +
         D(s.dolni_kota);
    for (SL_Prip* u = s.pripojky; u; u = u->next) {
      o += "P( " + T(u->pripojka->popis) + D(u->pripojka->kota_dna) + D(u->pripojka->dn) + D(u->pripojka->prutok) +
           D(u->pripojka->uhel) + ")";
    }
    o += "] ";
  }
  if (r.material) {
    const S_Mat& m = *r.material;
    o += "M[ " + I(m.tvar) + D(m.dn) + Jmeno(m.popis) + plt::Format("%.6f %.6f ", m.drsnost, m.manning) + "'" +
         m.nazev_profilu + "'] ";
  }
  if (r.investice) {
    const S_Investice& i = *r.investice;
    o += "I[ " + D(i.dn) + D(i.dn2) + D(i.dno) + Jmeno(i.popis) + "] ";
  }
  if (r.vlozka) o += "V[ " + D(r.vlozka->dn) + I(r.vlozka->leva) + Jmeno(r.vlozka->popis) + D(r.vlozka->prutok) + "] ";
  if (r.chranicka) {
    const S_Chranicka& c = *r.chranicka;
    o += "CH[ " + I(c.zacatek) + D(c.rozdil_nivelety) + I(c.dn) + T(c.popis) + "p" + I(Poradi(t, c.partner)) + "] ";
  }
  if (r.soubeh) {
    const S_Soubeh& s = *r.soubeh;
    o += "SO[ " + I(s.uroven) + I(s.zacatek) + T(s.popis) + "p" + I(Poradi(t, s.partner));
    if (s.body) {
      for (const auto& b : s.body->body) o += "( " + D(b->staniceni) + D(b->kota) + I(b->dn) + ") ";
    }
    o += "] ";
  }
  if (r.vykop) o += "VY[ " + D(r.vykop->ls) + D(r.vykop->sd) + D(r.vykop->ps) + "'" + r.vykop->nazev_profilu + "'] ";
  for (const auto* pas : {&r.kultura, &r.katastr, &r.parcela, &r.povodi}) {
    if (*pas) o += "PAS[ " + T((*pas)->nazev) + "] ";
  }
  if (r.vkota) {
    const S_VKota& v = *r.vkota;
    o += "VK[ " + D(v.kota) + I(v.orientace) + "'" + v.text + "' " + I(v.vypln) + I(v.barva) + I(v.vyska_popisu) + "] ";
  }
  if (r.popis) {
    const S_Popis& p = *r.popis;
    o += "PP[ " + D(p.kota) + D(p.podtrzeni_st) + D(p.podtrzeni_kota) + I(p.barva) + I(p.vyska_popisu) + I(p.cary) +
         I(p.orientace);
    if (p.texty) {
      for (const auto& l : p.texty->radky) o += "'" + l.text + "' ";
    }
    o += "] ";
  }
  for (SL_Atribut* a = r.atributy; a; a = a->next) {
    if (a->nazev != "id") o += "A( " + a->nazev + "=" + a->hodnota + ")";
  }
  return o;
}

std::string Otisk(const C_Trasa& t) {
  std::string o = plt::Format("pritok %.6f\n", t.pritok);
  std::string roviny = "user datum planes";
  const S_Trasa* posledni = nullptr;
  for (DL_Trasa* u = t.hlava; u; u = u->next) {
    o += Zaznam(t, *u->data) + "\n";
    // The file keeps a user plane by its stationing: which of the records there carries it is
    // not kept (the plane that each of them holds is, above).
    if (u->data->uziv_sr && !(posledni && posledni->staniceni == u->data->staniceni)) {
      roviny += " " + D(u->data->staniceni) + D(u->data->srovnavaci_rovina);
      posledni = u->data;
    }
  }
  return o + roviny + "\n";
}

std::vector<std::string> Radky(const std::string& text) {
  std::vector<std::string> v;
  size_t i = 0;
  while (i < text.size()) {
    const size_t k = text.find('\n', i);
    v.push_back(text.substr(i, k == std::string::npos ? std::string::npos : k - i));
    if (k == std::string::npos) break;
    i = k + 1;
  }
  return v;
}

std::vector<std::string> Slova(const std::string& radek) {
  std::vector<std::string> v;
  size_t i = 0;
  while (i < radek.size()) {
    if (radek[i] == ' ') {
      ++i;
    } else if (radek[i] == '"') {  // a sheet text, whole
      const size_t k = radek.find('"', i + 1);
      v.push_back(radek.substr(i, k == std::string::npos ? std::string::npos : k + 1 - i));
      i = k == std::string::npos ? radek.size() : k + 1;
    } else {
      const size_t k = radek.find(' ', i);
      v.push_back(radek.substr(i, k == std::string::npos ? std::string::npos : k - i));
      i = k == std::string::npos ? radek.size() : k;
    }
  }
  return v;
}

bool Cislo(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* konec = nullptr;
  v = std::strtod(s.c_str(), &konec);
  return konec && *konec == '\0';
}

// Two words within `odchylka` when both are numbers, else the same.
bool Blizko(const std::string& a, const std::string& b, double odchylka) {
  if (a == b) return true;
  double x, y;
  return Cislo(a, x) && Cislo(b, y) && std::fabs(x - y) <= odchylka;
}

// The routes line by line at the precision of the project file (values within half a hundredth,
// all else the same); the first line that differs, with its number, or empty.
std::string RozdilTras(const std::string& a, const std::string& b) {
  if (a == b) return "";
  const auto ra = Radky(a), rb = Radky(b);
  for (size_t i = 0; i < std::max(ra.size(), rb.size()); ++i) {
    const std::string x = i < ra.size() ? ra[i] : "(none)", y = i < rb.size() ? rb[i] : "(none)";
    if (x == y) continue;
    const auto sa = Slova(x), sb = Slova(y);
    bool stejne = sa.size() == sb.size();
    for (size_t k = 0; stejne && k < sa.size(); ++k) stejne = Blizko(sa[k], sb[k], 0.0051);
    if (!stejne) return plt::Format("line %zu:\n  ", i) + x + "\n  " + y;
  }
  return "";
}

// The sheet as records: each element's kind, its numbers (coordinates first, then pen, colour,
// owner's ID and the like) and its text.
struct S_Prvek {
  char druh = 0;
  std::vector<long long> souradnice;
  std::vector<long long> ostatni;
  std::string text;
};

std::vector<S_Prvek> Obrazek(const CKresli& k) {
  std::vector<S_Prvek> v;
  auto vlastnik = [](const S_Trasa* o) { return o ? static_cast<long long>(o->id) : -999999LL; };
  for (const SL_Line* u = k.l_head; u; u = u->next) {
    const C_Line& c = *u->line;
    v.push_back({'L', {c.x1, c.y1, c.x2, c.y2}, {c.TypVkt, c.style, c.width, c.colour, vlastnik(c.owner)}, ""});
  }
  for (const SL_Text* u = k.t_head; u; u = u->next) {
    const C_Text& c = *u->text;
    v.push_back({'T', {c.x, c.y}, {c.TypVkt, c.alignment, c.height, c.escapement, c.colour, vlastnik(c.owner)},
                 c.text ? *c.text : std::string("(none)")});
  }
  for (const SL_Ellipse* u = k.e_head; u; u = u->next) {
    const C_Ellipse& c = *u->ellipse;
    v.push_back({'E', {c.x1, c.y1, c.x2, c.y2}, {c.TypVkt, c.colour, vlastnik(c.owner)}, ""});
  }
  for (const SL_Shape* u = k.s_head; u; u = u->next) {
    const C_Shape& c = *u->shape;
    S_Prvek p{'P', {}, {c.TypVkt, c.pen_colour, c.fill_colour}, ""};
    for (const auto& b : c.vertices) {
      p.souradnice.push_back(b.x);
      p.souradnice.push_back(b.y);
    }
    v.push_back(std::move(p));
  }
  return v;
}

std::string Popis(const S_Prvek& p) {
  std::string o(1, p.druh);
  for (long long c : p.souradnice) o += plt::Format(" %lld", c);
  o += " |";
  for (long long c : p.ostatni) o += plt::Format(" %lld", c);
  return o + " \"" + p.text + "\"";
}

// The sheets element by element: the kind, pen, colour, owner and text of each the same; its
// coordinates within one unit and the numbers it writes within a hundredth (a level that the file
// keeps to two decimals may truncate one unit apart).
std::string RozdilListu(const std::vector<S_Prvek>& a, const std::vector<S_Prvek>& b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i >= a.size() || i >= b.size()) {
      return plt::Format("element %zu: ", i) + (i < a.size() ? Popis(a[i]) : Popis(b[i])) + " on one side only";
    }
    const S_Prvek& x = a[i];
    const S_Prvek& y = b[i];
    bool stejne = x.druh == y.druh && x.ostatni == y.ostatni && x.souradnice.size() == y.souradnice.size();
    for (size_t k = 0; stejne && k < x.souradnice.size(); ++k) {
      stejne = std::llabs(x.souradnice[k] - y.souradnice[k]) <= 1;
    }
    if (stejne && x.text != y.text) stejne = Blizko(x.text, y.text, 0.0101);
    if (!stejne) return plt::Format("element %zu:\n  ", i) + Popis(x) + "\n  " + Popis(y);
  }
  return "";
}

class NahodneUpravy : public ProjektTest {
 public:
  void SetUp() override {
    ProjektTest::SetUp();
    vykres_.reset();  // the engine brings the settings record
    kresli_ = std::make_unique<CKresli>();
  }
  void TearDown() override {
    kresli_.reset();
    ProjektTest::TearDown();
  }

  // The project as saved and opened again: the route and the sheet, read by a fresh route with
  // the profile lists of a fresh program; the project in hand and its profiles come back after.
  struct Obraz {
    std::string trasa;
    std::vector<S_Prvek> list;
  };
  Obraz Znovu(C_Trasa& t) {
    const std::string cesta = slozka_ + "nahodny.sxml";
    Obraz o;
    std::string bajty;
    if (t.SestavXML(bajty, false) != 0) return o;
    ZapisSoubor(cesta, bajty);
    auto vykopy = std::move(g_ProfilyVykopu.profily);
    auto potrubi = std::move(g_ProfilyPotrubi.profily);
    g_ProfilyVykopu.profily.clear();
    g_ProfilyPotrubi.profily.clear();
    const CVykres nastaveni = *CVykres::pVykres;
    const int32_t pocitadlo = g_PocitadloProfilu;
    {
      C_Trasa b;
      if (b.PrectiSe_MS_XML(cesta, false) == 0) {
        // as the document does after a load
        b.SectiPrutoky();
        kresli_->UpdatePP(false);
        o.trasa = Otisk(b);
        o.list = Obrazek(*kresli_);
        kresli_->UvolniVektory();
      }
    }
    g_ProfilyVykopu.profily = std::move(vykopy);
    g_ProfilyPotrubi.profily = std::move(potrubi);
    *CVykres::pVykres = nastaveni;
    g_PocitadloProfilu = pocitadlo;
    C_Trasa::pTrasa = &t;
    return o;
  }

  // Saved and opened, the route and its sheet (as the last rebuild left it) come back as they
  // stand.
  void OverUlozeniAOtevreni(const char* pripad = "") {
    const std::vector<S_Prvek> list = Obrazek(*kresli_);
    const std::string pred = Otisk(*trasa_);
    const Obraz o = Znovu(*trasa_);
    EXPECT_EQ(RozdilTras(o.trasa, pred), "") << pripad;
    EXPECT_EQ(RozdilListu(o.list, list), "") << pripad;
  }

  std::unique_ptr<CKresli> kresli_;
};

// One sequence of edits on a fresh route; fails at the first step after which an invariant
// does not hold, naming the step.
void Posloupnost(NahodneUpravy& test, CKresli& kresli, unsigned seed, int kroku,
                 const std::function<NahodneUpravy::Obraz(C_Trasa&)>& znovu) {
  g_ProfilyVykopu.SmazVse();
  g_ProfilyPotrubi.SmazVse();
  g_PocitadloProfilu = 0;
  CVykres::pVykres->SetDefault();
  C_Trasa t;
  t.verze = "2, 1, 0, 7";
  std::mt19937 g(seed);
  auto kostka = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  // quarter metres, now and then a hundredth beside them
  auto staniceni = [&]() {
    double s = kostka(400) * 0.25;
    if (kostka(10) == 0) s += kostka(2) ? 0.01 : -0.01;
    return s;
  };
  auto kota = [&](double od) { return od + kostka(40) * 0.25; };
  auto nebo_n = [&](int procent, double v) { return kostka(100) < procent ? v : N; };
  auto zaznamy = [&]() {
    std::vector<S_Trasa*> v;
    for (DL_Trasa* u = t.hlava; u; u = u->next) v.push_back(u->data);
    return v;
  };
  auto nahodny = [&](int typ = -2) -> S_Trasa* {
    std::vector<S_Trasa*> v;
    for (S_Trasa* p : zaznamy()) {
      if (typ == -2 || p->typ == typ) v.push_back(p);
    }
    return v.empty() ? nullptr : v[static_cast<size_t>(kostka(static_cast<int>(v.size())))];
  };
  const char* jmena[] = {"A", "B1", "plyn", "ocel DN 500", "louka", "$K1", "#odb"};
  auto jmeno = [&]() { return jmena[kostka(7)]; };
  const double dn[] = {250.0, 500.0, 750.0, 1000.0};

  // a route to begin with
  for (int i = 0; i < 4 + kostka(4); ++i) {
    t.PridejTerenNiveletu(i * 20.0, kota(250.0), nebo_n(40, kota(250.0)), nebo_n(50, kota(240.0)), N, N, false);
  }
  std::string popis_kroku;
  for (int krok = 0; krok < kroku; ++krok) {
    const int co = kostka(24);
    popis_kroku = plt::Format("seed %u step %d edit %d", seed, krok, co);
    if (co == 20) {
      t.KrokZpet();
    } else if (co == 21) {
      t.KrokVpred();
    } else {
      t.ZacniUpravu();
      const double s = staniceni();
      switch (co) {
        case 0:
        case 1: {
          // A depth only below terrains given at the record: against an interpolated terrain
          // the level it gives has more decimals than the file keeps.
          const bool hloubka = kostka(5) == 0;
          const double te = hloubka ? kota(250.0) : nebo_n(60, kota(250.0));
          const double ut = hloubka ? kota(250.0) : nebo_n(20, kota(250.0));
          t.PridejTerenNiveletu(s, te, ut, nebo_n(40, hloubka ? -1.5 - kostka(4) * 0.25 : kota(240.0)),
                                nebo_n(10, kota(240.0)), nebo_n(10, kostka(4) * 0.25), false);
          break;
        }
        case 2: {
          C_Sach* m = t.PridejSachtu(s, nebo_n(60, kota(250.0)), N, nebo_n(50, kota(240.0)), nebo_n(20, kota(240.0)),
                                     N, jmeno(), kostka(2) ? 180.0 : 90.0, 0, false);
          if (m && kostka(2)) {
            const S_Trasa* r = t.posledni_pridany ? t.posledni_pridany->data : nullptr;
            const double dolni = r && r->kota_dolni > MEZ_NEZADANE_KOTY ? r->kota_dolni : 240.0;
            t.RozsirDataSachty(m, 0.5, 0.5, nebo_n(50, kota(250.0)), dolni - kostka(4) * 0.25);
          }
          if (m && kostka(3) == 0) m->PridejPripojku("P", kota(240.0), 150.0, 0.5, 90.0);
          break;
        }
        case 3:
          t.PridejMaterial(s, 1, dn[kostka(4)], jmeno(), 0.0015f, 80.0f);
          break;
        case 4:
          // (a bottom as a depth would be one below an interpolated terrain, see above)
          t.PridejInvestici(s, 0, dn[kostka(4)], kota(238.0), jmeno(), kostka(2) ? 0.0 : 500.0);
          break;
        case 5:
          t.PridejVlozku(s, 250.0, kostka(2) ? -1.0 : 1.5, static_cast<unsigned char>(kostka(2)), jmeno());
          break;
        case 6:
          t.PridejChranicku(s, s + 0.25 * (1 + kostka(20)), 500, 0.25, jmeno());
          break;
        case 7: {
          S_Soubeh* so = t.PridejSoubeh(s, s + 0.25 * (2 + kostka(40)), 1 + kostka(3), jmeno());
          if (so && so->partner && so->partner->soubeh->body && kostka(2)) {
            so->partner->soubeh->body->Pridej(s + 0.25, kota(240.0), 250);
          }
          break;
        }
        case 8:
          t.PridejVykop(s, kostka(4) * 0.25, 0.5 + kostka(4) * 0.25, kostka(4) * 0.25, true);
          break;
        case 9: {
          const int druh = kostka(4);
          if (druh == 0) t.PridejKulturu(s, jmeno());
          else if (druh == 1) t.PridejKatastr(s, jmeno());
          else if (druh == 2) t.PridejParcelu(s, jmeno());
          else t.PridejPovodi(s, jmeno());
          break;
        }
        case 10: {
          // a mark at a level of an object, as the mouse places it, or free
          S_Trasa* p = nahodny();
          if (!p || p->typ == TYP_VKOTA || p->typ == TYP_POPIS) break;
          double v = p->kota_horni;
          if (p->sachta && kostka(2)) v = p->sachta->dolni_kota;
          if (v <= MEZ_NEZADANE_KOTY) v = kota(240.0);
          t.PridejVKotu(p->staniceni + (kostka(2) ? 0.25 : -0.25), v, 11, 1, 0, 20, "k", kostka(4) ? p->id : -1);
          break;
        }
        case 11: {
          // each line's length counting its terminator, as the label dialog stores it
          S_Texty texty;
          texty.radky.push_back(S_RadekTextu{"radek", 6});
          if (kostka(2)) texty.radky.push_back(S_RadekTextu{"dalsi radek", 12});
          t.PridejPopis(s, kota(245.0), s + 1.0, kota(250.0), &texty, 0, 20, 1, 0);
          break;
        }
        case 12:
        case 13: {
          // removed through its dialog: the marks attached to it go first
          S_Trasa* p = nahodny();
          if (!p || t.hlava == t.konec) break;
          if (p->typ != TYP_VKOTA) t.ZrusPripojeneKoty(p);
          t.VyjmiZListu(p);
          break;
        }
        case 14: {
          for (S_Trasa* p : zaznamy()) {
            if (kostka(6) == 0) p->aktivni = 1;
          }
          t.SmazAkt();
          break;
        }
        case 15: {
          // the grade-line drag: a point or manhole lowered, its marks along, the pass
          // To a level on the grid: a break given to more decimals than the file keeps would
          // show its rounding in the slope row after an open, magnified by a short pipe.
          S_Trasa* p = nahodny(kostka(2) ? TYP_TEREN : TYP_SACHTA);
          if (!p || p->kota_horni <= MEZ_NEZADANE_KOTY || p->kota_horni != p->kota_dolni) break;
          const double h = p->kota_horni - (std::floor(p->kota_horni * 4.0) / 4.0 - 0.25 * kostka(4));
          if (p->sachta && p->sachta->dolni_kota > MEZ_NEZADANE_KOTY) {
            t.ZmenVyskovuKotu(p->id, p->staniceni, p->sachta->dolni_kota, p->sachta->dolni_kota - h);
            p->sachta->dolni_kota -= h;
          }
          t.ZmenVyskovuKotu(p->id, p->staniceni, p->kota_horni, p->kota_horni - h);
          p->kota_horni -= h;
          p->kota_dolni -= h;
          p->niveleta_zadana = '*';
          t.ZaznamenejZmenu();
          t.InterpolujCelyList();
          break;
        }
        case 16: {
          // the mark dialog: height changed (the mark is released), or released alone, or a new
          // stationing between the records beside it
          S_Trasa* k = nahodny(TYP_VKOTA);
          if (!k) break;
          if (kostka(3) == 0) {
            DL_Trasa* u = t.hlava;
            while (u->data != k) u = u->next;
            const double od = u->prev ? u->prev->data->staniceni : k->staniceni - 1.0;
            const double po = u->next ? u->next->data->staniceni : k->staniceni + 1.0;
            const double nove = std::floor((od + (po - od) * 0.5) * 4.0) / 4.0;
            if (nove > od && nove < po) {
              k->staniceni = nove;
              t.ZaznamenejZmenu();
              t.InterpolujCelyList();
            }
            break;
          }
          if (kostka(2)) k->vkota->kota += 0.25;
          k->id = -2;
          break;
        }
        case 17: {
          // the shift dialog: the shift, then one undo and one redo
          S_POSUNY posuny;
          posuny.priznaky = kostka(2) ? 0x3FFF : (1 << kostka(14));
          S_Trasa* p = nahodny();
          if (!p) break;
          if (t.PosunStaniceni(p->staniceni, 0.25 * (kostka(9) - 2), posuny)) {
            t.KrokZpet();
            t.KrokVpred();
          }
          break;
        }
        case 18: {
          // a datum plane set or taken off at a record that carries one, as the in-place edit box
          // does at the datum line of a vertical
          S_Trasa* p = nahodny();
          if (!p || !(p->typ == TYP_TEREN || p->typ == TYP_SACHTA || p->typ == TYP_INVESTICE ||
                      p->typ == TYP_VLOZKA || p->typ == TYP_CHRANICKA || p->typ == TYP_SOUBEH)) {
            break;
          }
          CVykres::pVykres->uziv_roviny = 1;
          t.NastavSrovnRovinu(p, 230.0 + kostka(10), kostka(4) ? 0 : 1);
          break;
        }
        case 19: {
          S_Trasa* p = nahodny(TYP_KULTURA);
          if (p) t.ZmenKulturuKatastr(p, s, jmeno());
          break;
        }
        default: {
          t.PridejTerenNiveletu(s, kota(250.0), N, N, N, N, false);
          break;
        }
      }
    }
    t.SectiPrutoky();
    kresli.UpdatePP(false);
    const std::vector<S_Prvek> list = Obrazek(kresli);
    const std::string pred = Otisk(t);
    // 1. one more whole-list pass changes nothing
    t.InterpolujCelyList();
    ASSERT_EQ(RozdilTras(Otisk(t), pred), "") << popis_kroku << ": a further pass moved something";
    // 2. save and open
    const NahodneUpravy::Obraz o = znovu(t);
    ASSERT_FALSE(o.trasa.empty()) << popis_kroku << ": the project could not be saved and opened";
    ASSERT_EQ(RozdilTras(o.trasa, pred), "") << popis_kroku << ": the route read back differs\n" << o.trasa << "\n" << pred;
    ASSERT_EQ(RozdilListu(o.list, list), "") << popis_kroku << ": the sheet read back differs";
    // (the sheet of the route in hand is drawn again after the next edit; nothing paints between)
  }
  (void)test;
}

// ---- what the sequences found, each as the smallest case that shows it

// The automatic manhole at a material change stood after its material, while a project file
// keeps manholes before materials: each open put it before, and the rows of the sheet changed.
TEST_F(NahodneUpravy, SachtaUZmenyMaterialuStojiPoOtevreniTamKdeStala) {
  trasa_->PridejTerenNiveletu(0.0, 250.0, N, 246.0, 246.0, N, false);
  trasa_->PridejTerenNiveletu(20.0, 251.0, N, N, N, N, false);
  trasa_->PridejMaterial(20.0, 1, 250.0, "PVC", 0.0015f, 80.0f);
  trasa_->PridejTerenNiveletu(40.0, 252.0, N, 247.0, 247.0, N, false);
  trasa_->PridejMaterial(60.0, 1, 500.0, "beton", 0.0015f, 80.0f);
  trasa_->PridejTerenNiveletu(60.0, 252.0, N, 247.5, 247.5, N, false);
  kresli_->UpdatePP(false);  // the automatic manhole at 20
  OverUlozeniAOtevreni();
}

// A stationing shift can bring a point onto a manhole's stationing, or two manholes together; the
// file keeps them all, but a manhole read took the place of the point (with its given level) or
// of the manhole before it.
TEST_F(NahodneUpravy, ZaznamySouboruNaJednomStaniceniZustanouVsechny) {
  trasa_->PridejTerenNiveletu(0.0, 250.0, N, 246.0, 246.0, N, false);
  trasa_->PridejTerenNiveletu(15.0, 251.0, N, 245.0, 245.0, N, false);
  trasa_->PridejSachtu(20.0, 251.0, N, N, N, N, "S1", 180.0, 0, false);
  trasa_->PridejSachtu(30.0, 251.0, N, N, N, N, "S2", 180.0, 0, false);
  trasa_->PridejTerenNiveletu(40.0, 252.0, N, 247.0, 247.0, N, false);
  // the points and the second manhole shift onto the stationings of the first manhole
  trasa_->ZacniUpravu();
  S_POSUNY posuny;
  posuny.priznaky = S_POSUNY::BODY;
  ASSERT_TRUE(trasa_->PosunStaniceni(15.0, 5.0, posuny));
  posuny.priznaky = S_POSUNY::SACHTY;
  ASSERT_TRUE(trasa_->PosunStaniceni(30.0, -10.0, posuny));
  trasa_->KrokZpet();
  trasa_->KrokVpred();
  kresli_->UpdatePP(false);
  OverUlozeniAOtevreni();
}

// After an undo or a redo no record takes a new ID until the next edit; the rebuild that follows
// added the automatic manholes at material changes then, all with ID -1, and a file gave them IDs.
TEST_F(NahodneUpravy, AutomatickaSachtaPoKrokuZpetMaSveId) {
  trasa_->PridejTerenNiveletu(0.0, 250.0, N, 246.0, 246.0, N, false);
  trasa_->PridejTerenNiveletu(40.0, 252.0, N, 247.0, 247.0, N, false);
  trasa_->ZacniUpravu();
  trasa_->PridejMaterial(20.0, 1, 250.0, "PVC", 0.0015f, 80.0f);
  trasa_->PridejMaterial(30.0, 1, 500.0, "beton", 0.0015f, 80.0f);
  trasa_->ZacniUpravu();
  trasa_->PridejTerenNiveletu(10.0, 251.0, N, N, N, N, false);
  trasa_->KrokZpet();
  kresli_->UpdatePP(false);  // the automatic manholes at 20 and 30
  std::vector<int> id;
  for (DL_Trasa* u = trasa_->hlava; u; u = u->next) {
    if (u->data->sachta) id.push_back(u->data->id);
  }
  ASSERT_EQ(id.size(), 2u);
  EXPECT_GE(id[0], 0);
  EXPECT_GE(id[1], 0);
  EXPECT_NE(id[0], id[1]);
  OverUlozeniAOtevreni();
}

// What a project file does not hold it cannot give back: after the only given pipe level (or all
// but one record) went, the records kept levels worked out from it, and came back without any.
TEST_F(NahodneUpravy, UrovneBezZadaneHodnotyNejsouZadane) {
  for (bool jeden : {false, true}) {
    TearDown();  // a fresh project for each case
    SetUp();
    trasa_->PridejTerenNiveletu(0.0, 250.0, N, N, N, 0.25, false);
    S_Trasa* zadany = trasa_->PridejTerenNiveletu(20.0, 251.0, N, 246.0, 246.0, N, false);
    S_Trasa* treti = trasa_->PridejTerenNiveletu(40.0, 252.0, N, N, N, N, false);
    trasa_->ZacniUpravu();
    trasa_->VyjmiZListu(zadany);
    if (jeden) trasa_->VyjmiZListu(treti);
    kresli_->UpdatePP(false);
    EXPECT_EQ(trasa_->hlava->data->kota_horni, NEZADANA_KOTA) << (jeden ? "one record" : "");
    OverUlozeniAOtevreni(jeden ? "one record" : "");
  }
}

// A mark below the first point is the head; the pass left its levels as they were when it came,
// which a file read in stationing order gives as "not given", and the slope row took them.
TEST_F(NahodneUpravy, KotaPredPrvnimBodemMaUrovneTrasy) {
  trasa_->PridejTerenNiveletu(0.0, 250.0, N, 246.0, 246.0, N, false);
  trasa_->PridejTerenNiveletu(40.0, 251.0, N, 247.0, 247.0, N, false);
  trasa_->PridejMaterial(40.0, 1, 250.0, "PVC", 0.0015f, 80.0f);
  trasa_->PridejVKotu(-0.25, 249.0, 11, 1, 0, 20, "k", -1);
  kresli_->UpdatePP(false);
  EXPECT_EQ(trasa_->hlava->data->kota_horni, 246.0);
  OverUlozeniAOtevreni();
}

// A point whose pipe was checked once and then no longer (its material went) kept the finding, and
// its water line was drawn red until the project was opened again.
TEST_F(NahodneUpravy, NalezKapacityNezustavaZMinula) {
  trasa_->PridejTerenNiveletu(0.0, 250.0, N, 246.0, 246.0, N, false);
  trasa_->PridejTerenNiveletu(20.0, 250.5, N, N, N, N, false);
  trasa_->PridejTerenNiveletu(40.0, 251.0, N, 247.0, 247.0, N, false);
  S_Trasa* m = trasa_->PridejMaterial(40.0, 1, 250.0, "PVC", 0.0015f, 80.0f);
  kresli_->UpdatePP(false);
  trasa_->ZacniUpravu();
  trasa_->VyjmiZListu(m);
  kresli_->UpdatePP(false);
  OverUlozeniAOtevreni();
}

// The automatic datum planes were placed before the automatic manholes: a plane that falls on a
// new manhole came only with the next rebuild, or with the project opened again.
TEST_F(NahodneUpravy, AutomatickaRovinaPadneNaNovouSachtuHned) {
  trasa_->PridejTerenNiveletu(0.0, 250.0, N, 246.0, 246.0, N, false);
  trasa_->PridejTerenNiveletu(40.0, 250.0, N, N, N, N, false);
  // terrain high enough above the pipe that no datum plane brings it within the sheet
  trasa_->PridejTerenNiveletu(60.0, 280.0, N, 247.0, 247.0, N, false);
  trasa_->PridejTerenNiveletu(80.0, 280.0, N, N, N, N, false);
  trasa_->PridejMaterial(50.0, 1, 250.0, "PVC", 0.0015f, 80.0f);
  kresli_->UpdatePP(false);
  const std::string pred = Otisk(*trasa_);
  kresli_->UpdatePP(false);
  EXPECT_EQ(RozdilTras(Otisk(*trasa_), pred), "") << "a second rebuild changed the route";
  OverUlozeniAOtevreni();
}

// A project file names a user datum plane by its stationing: a record a hundredth before the one
// that carried it took it, and so did the first of two records at its stationing.
TEST_F(NahodneUpravy, RovinaZustavaNaSvemStaniceni) {
  for (bool druhy : {false, true}) {
    TearDown();  // a fresh project for each case
    SetUp();
    CVykres::pVykres->uziv_roviny = 1;
    trasa_->PridejTerenNiveletu(0.0, 250.0, N, 246.0, 246.0, N, false);
    C_Sach* s = trasa_->PridejSachtu(40.0, N, N, N, N, N, "S", 180.0, 0, false);
    // after the manhole, which would take the place of points within a hundredth
    trasa_->PridejTerenNiveletu(39.99, 251.0, N, N, N, N, false);
    S_Trasa* bod = trasa_->PridejTerenNiveletu(40.0, 251.0, N, N, N, N, false);
    trasa_->PridejTerenNiveletu(80.0, 252.0, N, 247.0, 247.0, N, false);
    S_Trasa* nosic = bod;
    if (!druhy) {
      for (DL_Trasa* u = trasa_->hlava; u; u = u->next) {
        if (u->data->sachta.get() == s) nosic = u->data;
      }
    }
    trasa_->NastavSrovnRovinu(nosic, 240.0, 0);
    kresli_->UpdatePP(false);
    OverUlozeniAOtevreni(druhy ? "on the second record" : "beside a record");
  }
}

// The sequences in shards, so that the test runner spreads them over the cores.
class NahodneUpravyShard : public NahodneUpravy, public ::testing::WithParamInterface<int> {};

constexpr int POCET_SHARDU = 24;
constexpr int POSLOUPNOSTI_NA_SHARD = 100;

TEST_P(NahodneUpravyShard, KazdyKrokDrziObaInvarianty) {
  const int shard = GetParam();
  for (int i = 0; i < POSLOUPNOSTI_NA_SHARD; ++i) {
    const unsigned seed = static_cast<unsigned>(shard * POSLOUPNOSTI_NA_SHARD + i + 1);
    Posloupnost(*this, *kresli_, seed, 6 + static_cast<int>(seed % 7),
                [this](C_Trasa& t) { return Znovu(t); });
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Sady, NahodneUpravyShard, ::testing::Range(0, POCET_SHARDU));

}  // namespace
}  // namespace testfiles

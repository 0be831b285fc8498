// The route, its crossings, strips and levels from a DXF drawing read into its model.
//
// Plan positions are metres in the model's axes (y mirrored): a model coordinate divided by the
// model's scale. Directions and lengths are computed in doubles, so the coordinates of a national
// grid (a million metres, negative) or of UTM northings go in as they are.

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/geometrie.h"
#include "drawing/kresli.h"
#include "files/dxf_vstup.h"
#include "model/trasa.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

namespace {

constexpr const char* kBezJmena = "???";

// Records made at a stationing only (strips, materials, crossings, points typed in) hold the
// marker of no coordinates (S_Trasa::MaSouradnice); taking them would give segments to the origin.

// Direction of the segment from a to b, 0 to 360 degrees counter-clockwise on the screen (y down),
// as VratUhelUsecky gives it for integer points.
double Smer(const S_DXFBod& a, const S_DXFBod& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (dx == 0.0) return dy < 0.0 ? 90.0 : 270.0;
  const double u = std::atan2(dy, dx) * 57.29577950560105;
  return u > 0.0 ? 360.0 - u : std::fabs(u);
}

// The deflection at b of the route a-b-c, as the manhole's angle.
float Uhel(const S_DXFBod& a, const S_DXFBod& b, const S_DXFBod& c) {
  const float a1 = static_cast<float>(Smer(a, b));
  const float a2 = static_cast<float>(Smer(b, c));
  return static_cast<float>(360.0 - VratRozdilUhlu(a1, a2));
}

double Delka(const S_DXFBod& a, const S_DXFBod& b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::string VelkymiPismeny(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool ZacinaNa(const std::string& s, std::string_view zacatek) { return s.compare(0, zacatek.size(), zacatek) == 0; }

}  // namespace

// ---- the route from the picked polyline

int C_Trasa::Import_POL_DXF(const char* nazev, double staniceni, double hloubka, bool je_teren,
                            bool obracene, C_DXFVstup* model, bool sachty, bool) {
  if (!model) return 1;
  C_DXFPolyline* p = g_VybranaPolyline;
  if (p) p->pouzita = 1;
  if (!p || p->body.size() < 2) return 2;

  if (nazev && *nazev) {
    // The companion files are named after the drawing: "trasa.dxf" gives "trasa.DXF".
    const std::string jmeno = plt::Utf8Left(nazev, 255);
    const size_t znaku = plt::Utf8Length(jmeno);
    cesta_pruvodni = znaku >= 3 ? plt::Utf8Left(jmeno, znaku - 3) + "DXF" : jmeno;
  }

  std::vector<S_DXFBod>& b = p->body;
  for (S_DXFBod& v : b)
    if (v.z < 1.0) v.z = 100.0;

  const double m = model->meritko;
  auto pridej = [&](const S_DXFBod& v, double s, float uhel) {
    const double teren = je_teren ? v.z : v.z + hloubka;
    const double kota = je_teren ? v.z - hloubka : v.z;
    if (sachty)
      PridejSachtuXY(v.x / m, v.y / m, s, teren, teren, kota, kota, 0.0, kBezJmena, uhel, 0);
    else
      PridejTerenNiveletuXY(v.x / m, v.y / m, s, teren, teren, kota, kota, 0.0, false, nullptr);
  };

  const int n = static_cast<int>(b.size());
  double s = staniceni;
  if (!obracene) {
    // A route continued from where an earlier one ended has its first point there already.
    if (!JeStaniceni(s)) pridej(b[0], s, 180.0f);
    for (int i = 1; i < n; ++i) {
      s += Delka(b[i - 1], b[i]) / m;
      pridej(b[i], s, i == n - 1 ? 0.0f : Uhel(b[i - 1], b[i], b[i + 1]));
    }
  } else {
    pridej(b[n - 1], s, 180.0f);
    for (int i = n - 2; i >= 0; --i) {
      s += Delka(b[i + 1], b[i]) / m;
      pridej(b[i], s, i == 0 ? 0.0f : Uhel(b[i + 1], b[i], b[i - 1]));
    }
  }
  zmeneno = 1;
  return 0;
}

// ---- objects where the route crosses the polylines of a layer

namespace {

enum class Objekt { Investice, Kultura, Parcela, Povodi, Katastr };

struct S_Pravidlo {
  const char* vrstva;        // the polyline layer (upper-cased) begins with it; null: crossings
  const char* vrstva_textu;  // the layer a naming text must lie in
  bool jmeno_pred_rozsahem;  // the name's text is claimed before the range test
  int typ_duplicity;         // no second record of this type at one stationing; 0: no test
};

S_Pravidlo Pravidlo(Objekt o) {
  switch (o) {
    case Objekt::Kultura: return {"KULTURY", "KULTURY", false, TYP_KULTURA};
    case Objekt::Parcela: return {"PARCELY", "PARCELY", false, TYP_PARCELA};
    case Objekt::Povodi: return {"POVODI", "POVODI", true, TYP_POVODI};
    case Objekt::Katastr: return {"KATASTRY", "KATASTRY", true, 0};
    case Objekt::Investice: break;
  }
  return {nullptr, nullptr, false, 0};
}

bool VrstvaProchazi(const S_Pravidlo& pr, const std::string& vrstva) {
  const std::string v = VelkymiPismeny(vrstva);
  if (pr.vrstva) return ZacinaNa(v, pr.vrstva);
  // crossings: every layer but those of the route and the strips
  for (const char* jina : {"TRASA", "KULTURY", "KATASTRY", "POVRCHY", "PARCELY", "POVODI"})
    if (ZacinaNa(v, jina)) return false;
  return true;
}

// The free text nearest to (x, y) within 20 m names the object and is claimed, whatever its
// layer; the name is its string only when it lies in `vrstva`.
std::string Pojmenuj(C_DXFVstup& model, double x, double y, const char* vrstva) {
  const double m = model.meritko;
  C_DXFText* nejblizsi = nullptr;
  double nejmensi = 20.0;
  for (C_DXFText* t = model.VratTexty(); t; t = t->next) {
    if (t->pouzit) continue;
    const double d = std::hypot(t->x / m - x, t->y / m - y);
    if (d < nejmensi) {
      nejmensi = d;
      nejblizsi = t;
    }
  }
  if (!nejblizsi) return kBezJmena;
  nejblizsi->pouzit = 1;
  return nejblizsi->vrstva == vrstva ? nejblizsi->text : std::string(kBezJmena);
}

struct S_BodTrasy {
  double staniceni, x, y;
};

int ImportujPrusecky(C_Trasa& trasa, C_DXFVstup* model, Objekt o) {
  if (!model) return 1;
  std::vector<S_BodTrasy> body;
  try {
    for (DL_Trasa* u = trasa.hlava; u; u = u->next) {
      const S_Trasa& r = *u->data;
      if ((r.typ == TYP_TEREN || r.typ == TYP_SACHTA) && r.MaSouradnice()) body.push_back({r.staniceni, r.x, r.y});
    }
  } catch (const std::bad_alloc&) {
    return 1;
  }
  const S_Pravidlo pr = Pravidlo(o);
  const double m = model->meritko;
  // The end of the route as it was: what this import adds does not carry the end further.
  const double mez = trasa.konec ? trasa.konec->data->staniceni + 1.0 : 0.0;
  int pridano = 0;
  for (size_t k = 0; k + 1 < body.size(); ++k) {
    const S_BodTrasy& a = body[k];
    const S_BodTrasy& b = body[k + 1];
    for (C_DXFPolyline* p = model->VratPolyline(); p; p = p->next) {
      if (p->pouzita || !VrstvaProchazi(pr, p->vrstva)) continue;
      for (size_t j = 0; j + 1 < p->body.size(); ++j) {
        const S_DXFBod& c = p->body[j];
        const S_DXFBod& d = p->body[j + 1];
        double px, py;
        if (!SpoctiPrusecikUsecek(a.x, a.y, b.x, b.y, c.x / m, c.y / m, d.x / m, d.y / m, px, py, true)) continue;
        const double l = std::hypot(px - a.x, py - a.y) + a.staniceni;
        auto v_rozsahu = [&] { return l < mez; };
        if (o == Objekt::Investice) {
          if (!v_rozsahu()) continue;
          // to the centimetre below, whatever the binary form of l
          const double s = std::floor(l * 100.0 + 1e-6) * 0.01;
          trasa.PridejInvestici(s, 1, 0.0, -1.0, p->vrstva.c_str(), 600.0);
          ++pridano;
          continue;
        }
        std::string jmeno;
        if (pr.jmeno_pred_rozsahem) jmeno = Pojmenuj(*model, px, py, pr.vrstva_textu);
        if (!v_rozsahu()) continue;
        if (!pr.jmeno_pred_rozsahem) jmeno = Pojmenuj(*model, px, py, pr.vrstva_textu);
        if (pr.typ_duplicity != 0 && trasa.StejneStaniceni(l, pr.typ_duplicity)) continue;
        switch (o) {
          case Objekt::Kultura: trasa.PridejKulturu(l, jmeno.c_str()); break;
          case Objekt::Parcela: trasa.PridejParcelu(l, jmeno.c_str()); break;
          case Objekt::Povodi: trasa.PridejPovodi(l, jmeno.c_str()); break;
          case Objekt::Katastr: trasa.PridejKatastr(l, jmeno.c_str()); break;
          case Objekt::Investice: break;
        }
        ++pridano;
      }
    }
  }
  // what was added is saved, or asked about, like any other change
  if (pridano > 0) trasa.zmeneno = 1;
  return 0;
}

}  // namespace

int C_Trasa::ImportDXF_Invest(C_DXFVstup* model) {
  const int r = ImportujPrusecky(*this, model, Objekt::Investice);
  if (r == 0 && CKresli::pKresli && CKresli::pKresli->VratView()) CKresli::pKresli->VratView()->RequestRepaint(true);
  return r;
}

int C_Trasa::ImportDXF_Povrchy(C_DXFVstup* model) { return ImportujPrusecky(*this, model, Objekt::Kultura); }
int C_Trasa::ImportDXF_Parcely(C_DXFVstup* model) { return ImportujPrusecky(*this, model, Objekt::Parcela); }
int C_Trasa::ImportDXF_Povodi(C_DXFVstup* model) { return ImportujPrusecky(*this, model, Objekt::Povodi); }
int C_Trasa::ImportDXF_Katastry(C_DXFVstup* model) { return ImportujPrusecky(*this, model, Objekt::Katastr); }

// ---- levels from the elevation texts

namespace {

// The level an elevation text states: "245,30", " 245.30 ", "(245.30)" and "245 30" all read
// 245.30. None for a text that is no number after this cleaning ("P12", "245.30 m").
std::optional<double> VyskaZTextu(std::string_view text) {
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', '.');
  const auto mezera = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  size_t a = 0, e = s.size();
  while (a < e && mezera(s[a])) ++a;
  while (e > a && mezera(s[e - 1])) --e;
  s = s.substr(a, e - a);
  std::string cisty;
  for (char c : s) {
    if (c == '(' || c == ')') continue;
    cisty += (c == ' ' || c == '\t') ? '.' : c;
  }
  double v = 0.0;
  if (cisty.empty() || plt::ScanDecimal(cisty, v) != cisty.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The nearest free elevation text below R of (x, y) whose string does or does not hold "(",
// claimed, with the level it states.
std::optional<double> VezmiVysku(C_DXFVstup& model, double x, double y, double r, bool potrubi) {
  const double m = model.meritko;
  C_DXFText* nejblizsi = nullptr;
  double nejmensi = r, vyska = 0.0;
  for (C_DXFText* t = model.VratTexty(); t; t = t->next) {
    if (t->pouzit || t->vrstva != "VYSKOPIS" || t->text.empty()) continue;
    if ((t->text.find('(') != std::string::npos) != potrubi) continue;
    const std::optional<double> v = VyskaZTextu(t->text);
    if (!v) continue;
    const double d = std::hypot(t->x / m - x, t->y / m - y);
    if (d < nejmensi) {
      nejmensi = d;
      nejblizsi = t;
      vyska = *v;
    }
  }
  if (!nejblizsi) return std::nullopt;
  nejblizsi->pouzit = 1;
  return vyska;
}

}  // namespace

int C_Trasa::DoplnVysky_z_DXF(C_DXFVstup* model) {
  if (!model) return 1;
  std::vector<S_Trasa*> zaznamy;
  for (DL_Trasa* u = hlava; u; u = u->next)
    if (u->data->MaSouradnice()) zaznamy.push_back(u->data);

  for (size_t i = 0; i < zaznamy.size(); ++i) {
    S_Trasa& p = *zaznamy[i];
    // half the way to the neighbours in the plan, at least 10 m
    double r = std::numeric_limits<double>::infinity();
    if (i > 0) r = std::hypot(p.x - zaznamy[i - 1]->x, p.y - zaznamy[i - 1]->y) / 2.0;
    if (i + 1 < zaznamy.size()) r = std::min(r, std::hypot(p.x - zaznamy[i + 1]->x, p.y - zaznamy[i + 1]->y) / 2.0);
    if (r < 10.0) r = 10.0;

    std::optional<double> teren = VezmiVysku(*model, p.x, p.y, r, false);
    std::optional<double> potrubi = VezmiVysku(*model, p.x, p.y, r, true);
    const double pred[4] = {p.teren, p.upr_teren, p.kota_horni, p.kota_dolni};
    const double hloubka = p.upr_teren - p.kota_dolni;
    // the pipe lies below the terrain: two texts of the wrong kinds are exchanged
    if (teren && potrubi && *potrubi > *teren) std::swap(teren, potrubi);
    if (teren) p.teren = p.upr_teren = *teren;
    p.kota_horni = potrubi ? *potrubi : p.upr_teren - hloubka;
    p.kota_dolni = p.kota_horni;
    if (p.sachta) {
      p.sachta->dolni_kota = p.kota_dolni;
      p.sachta->atyp = 0;
    }
    if (pred[0] != p.teren || pred[1] != p.upr_teren || pred[2] != p.kota_horni || pred[3] != p.kota_dolni)
      zmeneno = 1;
  }
  return 0;
}

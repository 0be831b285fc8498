// The symbols of single objects on the profile: crossing labels and shapes, the well symbol,
// branch-piece labels and marks, sleeve labels, the house connections of a manhole, the automatic
// level marks, the orientation marks of connections, the user's elevation marks and labels.
// The labels of crossings, branch pieces and sleeves stand in one row above the terrain and push
// each other to the right so that they never overlap.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "drawing/geometrie.h"
#include "drawing/kontrola.h"
#include "drawing/kresli.h"
#include "drawing/profil.h"
#include "drawing/profil_pristup.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

using namespace tvorba;

namespace {

// Adds the lines, texts, ellipses and filled shapes that mark single objects on the profile.
// KresliObjektSvislice and KresliObjektPoPotrubi choose the drawing method from the type of the
// object. The methods share the state from StavProfilu(): each label reads the x where the
// previous one ended and stores its own end, so objects have to come from left to right.
// Pridej_Kotu likewise remembers the last mark and alternates its side through strana_koty, which
// ZacniSymbolyObjektu resets.
std::string_view Nazev(const std::optional<std::string>& n) {
  // A missing name and an empty one look the same here, so callers that must tell them apart test
  // the optional itself. The view lasts only as long as the string in it.
  return n ? std::string_view(*n) : std::string_view();
}

// The name as the label shows it: without the code when it begins with '$'.
std::string ZobrazenyNazev(std::string_view n) {
  // Drops the '$' and the one character after it, so "$V 12" shows as " 12" with its blank. The
  // size test matters because substr(2) throws on a lone "$".
  if (!n.empty() && n[0] == '$') return std::string(n.size() >= 2 ? n.substr(2) : std::string_view());
  return std::string(n);
}

int Orez(double v) { return NaSouradnici(v); }

}  // namespace

// Pridej_Kotu flips the side before using it, so the first mark after this lands on the left.
void CKresli::ZacniSymbolyObjektu() { strana_koty = true; }

// Reads the sixth decimal of `dn` as a power of ten: 0.250003 ends in 3 and gives 1000. Any digit
// outside 1 to 6 also gives 1000. KresliInvestici scales the fraction of the size by the result.
int CKresli::VratNasobekSirky(double dn) {
  const std::string t = plt::Format("%0.6lf", dn);
  const size_t tecka = t.find('.');
  if (tecka == std::string::npos || tecka + 6 >= t.size()) return 1000;
  switch (t[tecka + 6]) {
    case '1': return 10;
    case '2': return 100;
    case '3': return 1000;
    case '4': return 10000;
    case '5': return 100000;
    case '6': return 1000000;
    default: return 1000;
  }
}

// A crossing gets only its label here; its shape comes from KresliObjektPoPotrubi. The house
// connections are the last choice, for manholes.
void CKresli::KresliObjektSvislice(S_Trasa* R, S_Trasa* P, int x, int W, int T, double /*D*/,
                                   S_Trasa* vlastnik) {
  if (!R) return;
  if (R->typ == TYP_INVESTICE && R->investice) KresliPopisInvestice(R, P, x, W, T, vlastnik);
  else if (R->typ == TYP_VLOZKA && R->vlozka) KresliPopisVlozky(R, x, W, T, vlastnik);
  else if (JeSachta(R)) KresliPripojkySachty(R, P);
}

void CKresli::KresliObjektPoPotrubi(S_Trasa* R, S_Trasa* /*P*/, int x, int W, int T, double /*D*/,
                                    S_Trasa* /*vlastnik*/) {
  if (!R) return;
  // The test of popis is needed: KresliPopisChranicky dereferences it unchecked.
  if (R->typ == TYP_INVESTICE && R->investice) KresliInvestici(R, x);
  else if (R->typ == TYP_CHRANICKA && R->chranicka && R->chranicka->popis) KresliPopisChranicky(R, x, W, T);
}

// Writes the upright label around xc, which starts at the object's x and moves right when the row
// is taken. The leader at the end joins the true x at level T to the moved xc, so a pushed label
// still points at its object.
void CKresli::KresliPopisInvestice(S_Trasa* R, S_Trasa* P, int x, int W, int T, S_Trasa* vlastnik) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  const S_Investice* inv = R->investice.get();
  const COLORREF barva = zive_barvy.barvy[2];
  const int hL = vy->orientace_sachet.vyska_popisu;
  const int pul = Orez(hL * 0.5);
  const double DN = inv->dn;
  const std::string_view n = Nazev(inv->popis);
  const bool ma_nazev = inv->popis.has_value();
  const char kod = KodInvestice(n, 3);
  const int y = Secti(W, -100);
  int xc = x;

  auto text = [&](int a, const std::string& t) {
    PridejText(0, a, y, hL, 90, t.c_str(), nullptr, 7);
    LastTextNastavBarvu(barva);
  };
  // the bottom level appended to the DN text, or as an automatic mark
  auto dno = [&](std::string& t) {
    if (!(inv->dno > 0)) return;
    if (!vy->vyskove_koty) {
      t += t.empty() ? plt::Format("%0.2lf", inv->dno) : plt::Format(", %0.2lf", inv->dno);
    } else if (P) {
      // The -1000 has no effect for a crossing, as Pridej_Kotu takes the level from
      // R->investice->dno.
      Pridej_Kotu(R, P->srovnavaci_rovina, -1000.0);
    }
  };

  // Two texts side by side: the name left of xc, the size right of it.
  if (ma_nazev && (DN >= 0.01 || inv->dno == 0.0)) {
    bool dva = true;
    int a = Secti(xc, -static_cast<long long>(hL) - 2);
    // A code followed by two blanks puts both texts into one column centred on xc.
    if (n.size() >= 4 && n[0] == '$' && n[2] == ' ' && n[3] == ' ') {
      dva = false;
      a = Secti(xc, -(hL / 2));
    }
    // When the name would start inside the previous label, it moves to that label's end and xc
    // follows. With hL = 20, x = 100 and a previous end of 90, the name goes from 78 to 90, xc
    // becomes 112, the size stands at 114 and the next label may start at 134.
    if (a < s.posledni_x_popisu_objektu) {
      a = s.posledni_x_popisu_objektu;
      xc = Secti(a, static_cast<long long>(hL) + 2);
    }
    text(a, ZobrazenyNazev(n));
    if (dva) a = Secti(xc, 2);
    std::string t;
    // For code 'S' the value is printed as a level, matching KresliStudnu, which draws a line at
    // that height. Codes 'V', 'T' and 'K' carry two dimensions.
    if (DN > 0.01) {
      if (kod == 'S') t = plt::Format("%0.2lf", DN);
      else if (kod == 'V' || kod == 'T' || kod == 'K')
        t = plt::Format("%d/%d", Orez(DN), Orez(inv->dn2));
      else t = plt::Format("DN %d", Orez(DN));
    }
    dno(t);
    text(a, t);
    s.posledni_x_popisu_objektu = Secti(xc, static_cast<long long>(hL) + 2);
  } else {
    // One column, centred on xc, so only half a text height is kept on the left.
    int a = Secti(xc, -pul);
    if (a < s.posledni_x_popisu_objektu) {
      a = s.posledni_x_popisu_objektu;
      xc = Secti(a, pul);
    }
    s.posledni_x_popisu_objektu = Secti(xc, static_cast<long long>(pul) + 2);
    // A named crossing reaches this branch only with a size below 0.01, so there is no size to
    // print beside the name.
    if (ma_nazev) {
      text(a, ZobrazenyNazev(n));
    } else {
      std::string t = DN > 0.01 ? plt::Format("DN %d", Orez(DN)) : std::string();
      dno(t);
      text(a, t);
    }
  }
  if (kod == 'S') KresliStudnu(R);
  PridejLine(x, T, xc, y, vlastnik, 7);
  LastLineNastavBarvu(barva);
}

// Draws the well as two sides from the terrain down to the bottom level, with a water mark at the
// level held in `dn`. The sides may start at different heights, since the terrain is read
// separately at each.
void CKresli::KresliStudnu(S_Trasa* R) {
  C_Trasa* tr = C_Trasa::GetPointer();
  S_StavProfilu& s = StavProfilu();
  const S_Investice* inv = R->investice.get();
  const double xs = Xd(s, R->staniceni);
  // Half the width on the sheet: 0.5 of station times 1000 / s.h, the same 0.5 at which the
  // terrain is read below. With s.h = 100 it is 5.
  const double w = 500.0 / s.h;
  const int xl = Orez(xs - w), xr = Orez(xs + w);
  // Where the natural terrain cannot be interpolated the crossing's own terrain stands in, so the
  // well's sides never drop to level 0.
  double t1 = R->teren, t2 = R->teren;
  if (tr) {
    if (!tr->VratVyskuRostlehoTerenu(R, R->staniceni - 0.5, t1)) t1 = R->teren;
    if (!tr->VratVyskuRostlehoTerenu(R, R->staniceni + 0.5, t2)) t2 = t1;
  }
  const double dR = R->srovnavaci_rovina;
  const int yb = Y(s, dR, inv->dno);
  const double ywd = Yd(s, dR, inv->dn);
  const int yw = Orez(ywd);
  auto cara = [&](int x1, int y1, int x2, int y2) {
    PridejLine(x1, y1, x2, y2, nullptr, 7);
    LastLineNastavBarvu(0);
  };
  cara(xl, Y(s, dR, t1), xl, yb);
  cara(xl, yb, xr, yb);
  cara(xr, Y(s, dR, t2), xr, yb);
  // The level line and the two below it lose 10 at each end per step, which forms the usual water
  // surface sign.
  cara(xl, yw, Orez(xs + w + 40), yw);
  const int y5 = Orez(yw + 5), y10 = Orez(yw + 10);
  cara(Orez(xs - w + 10), y5, Orez(xs + w + 30), y5);
  cara(Orez(xs - w + 20), y10, Orez(xs + w + 20), y10);
  cara(xl, yb, Orez(xs + w + 40), yb);
  Pridej_Kotu_2(7, R->staniceni + w / 2, inv->dno, dR, 1);
  Pridej_Kotu_2(7, R->staniceni + w / 2, inv->dn, dR, 0);
}

// Draws the crossing's section at its level. Code 'K' gives a box, a whole-number size an ellipse,
// a size with a fraction a box of encoded width, and a negative size a short line below the
// terrain.
void CKresli::KresliInvestici(S_Trasa* R, int x) {
  S_StavProfilu& s = StavProfilu();
  const S_Investice* inv = R->investice.get();
  const COLORREF barva = zive_barvy.barvy[2];
  const double DN = inv->dn;
  const double dR = R->srovnavaci_rovina;
  const char kod = KodInvestice(Nazev(inv->popis), 2);
  const int xc = x;
  auto box = [&](int xl, int yt, int xr, int yb) {
    const int c[4][4] = {{xl, yt, xr, yt}, {xr, yt, xr, yb}, {xr, yb, xl, yb}, {xl, yb, xl, yt}};
    for (const auto& l : c) {
      PridejLine(l[0], l[1], l[2], l[3], nullptr, 7);
      LastLineNastavBarvu(barva);
    }
  };
  if (kod == 'K') {
    // DN is the width and dn2 the height, both in thousandths of the level unit. With DN = 1000,
    // dn2 = 500 and s.h = 100 the box is 10 wide on the sheet and rises 0.5 above the bottom
    // level.
    const double hw = DN * 0.5 / s.h;
    box(Orez(xc - hw), Y(s, dR, inv->dno + inv->dn2 * 0.001), Orez(xc + hw), Y(s, dR, inv->dno));
    return;
  }
  // The well has already been handled by KresliPopisInvestice, together with its label.
  if (kod == 'S') return;
  if (DN > 0.01 && inv->dno > 0) {
    // For 'V' and 'T' the height comes from dn2 while the width stays DN, so the outline need not
    // be round.
    const double H = (kod == 'V' || kod == 'T') ? inv->dn2 : DN;
    const double yb = Yd(s, dR, inv->dno), yt = Yd(s, dR, inv->dno + H * 0.001);
    const double f = DN - std::trunc(DN);
    // The fraction of DN serves as a switch: 300 draws an ellipse, 300.25 a box. The tolerance of
    // 0.001 absorbs rounding and the tiny digits in the last decimals.
    if (f * 1000.0 <= 1.0) {
      const int r = std::abs(Orez((R->staniceni + DN * 0.0005) * 1000.0 / s.h - xc));
      PridejElipsu(Secti(xc, -static_cast<long long>(r)), Orez(yt), Secti(xc, r), Orez(yb), nullptr, 7);
      LastEllipseNastavBarvu(barva);
      // The centre line runs at half height and reaches 0.25 of station past the outline on both
      // sides.
      const double e = DN * 0.0005 + 0.25;
      const int ya = Y(s, dR, inv->dno + H * 0.0005);
      PridejLine(X(s, R->staniceni - e), ya, X(s, R->staniceni + e), ya, nullptr, 7);
      LastLineNastavStyl(2);
      LastLineNastavBarvu(barva);
    } else {
      const int m = VratNasobekSirky(DN);
      // For DN = 300.25 and s.h = 100 the multiplier is 1000, the half width 12.5, and the
      // rounding, which takes halves down, gives 12. Values under 1.49 become 1 so that a narrow
      // box does not collapse into a line.
      double hw = std::ceil(f * m * 0.5 * 10.0 / s.h - 0.50001);
      if (hw < 1.49) hw = 1;
      box(Orez(xc - hw), Orez(yt), Orez(xc + hw), Orez(yb));
    }
  } else if (DN < 0 && inv->dno > -999) {
    const int y = Y(s, dR, R->teren + DN * 0.01);
    PridejLine(X(s, R->staniceni - 0.375), y, X(s, R->staniceni + 0.375), y, nullptr, 7);
    LastLineNastavBarvu(0);
  }
}

void CKresli::KresliPopisVlozky(S_Trasa* R, int x, int W, int T, S_Trasa* vlastnik) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  const S_Vlozka* vl = R->vlozka.get();
  const COLORREF barva = zive_barvy.barvy[3];
  const int hL = vy->orientace_sachet.vyska_popisu;
  const int pul = Orez(hL * 0.5);
  const std::string nazev = vl->popis ? *vl->popis : std::string("???");
  std::string t = nazev;
  if (vl->dn >= 0) t += plt::Format(", DN=%d", Orez(vl->dn));
  if (vl->prutok >= 0) t += plt::Format(", %0.2lf l/s", vl->prutok);
  int a = x;
  // Here `a` is the middle of the label, unlike in the crossing label, so its left edge a - pul is
  // what must clear the previous one. The wider type keeps that subtraction from overflowing.
  if (static_cast<long long>(a) - pul < s.posledni_x_popisu_objektu) a = Secti(s.posledni_x_popisu_objektu, pul);
  PridejText(0, Orez(a - hL * 0.5), Secti(W, -165), hL, 90, t.c_str(), nullptr, 9);
  LastTextNastavBarvu(barva);
  s.posledni_x_popisu_objektu = Secti(a, hL);
  PridejLine(x, T, a, Secti(W, -120), vlastnik, 9);
  LastLineNastavBarvu(barva);
  // The mark stands on the leader's end and reaches from W - 120 up to W - 160, just short of the
  // text that starts at W - 165.
  KreslZnackuVlozky(a, Secti(W, -120), vl->leva);
}

// Draws a frame 20 wide and 40 high standing on (x, y) and fills one half of it: the left when
// `zleva` is non-zero, otherwise the right. If no shape can be added, the bare frame remains.
void CKresli::KreslZnackuVlozky(int x, int y, unsigned char zleva) {
  const COLORREF barva = zive_barvy.barvy[3];
  const int c[4][4] = {{x - 10, y, x + 10, y},
                       {x + 10, y, x + 10, y - 40},
                       {x + 10, y - 40, x - 10, y - 40},
                       {x - 10, y - 40, x - 10, y}};
  for (const auto& l : c) {
    PridejLine(l[0], l[1], l[2], l[3], nullptr, 9);
    LastLineNastavBarvu(barva);
  }
  if (C_Shape* tvar = PridejShape(9)) {
    const int a = zleva ? x - 10 : x;
    tvar->PridejBod(a, y - 40);
    tvar->PridejBod(a + 10, y - 40);
    tvar->PridejBod(a + 10, y);
    tvar->PridejBod(a, y);
    tvar->pen_colour = barva;
    tvar->fill_colour = barva;
  }
}

// Places a single upright text by the same rule as the one-column crossing label. It relies on the
// caller having checked that popis exists.
void CKresli::KresliPopisChranicky(S_Trasa* R, int x, int W, int T) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  const COLORREF barva = zive_barvy.barvy[1];
  const int hL = vy->orientace_sachet.vyska_popisu;
  const int pul = Orez(hL * 0.5);
  int xs = x;
  int a = Secti(xs, -pul);
  if (a < s.posledni_x_popisu_objektu) {
    a = s.posledni_x_popisu_objektu;
    xs = Secti(a, pul);
  }
  PridejText(0, a, Secti(W, -100), hL, 90, R->chranicka->popis->c_str(), nullptr, 8);
  LastTextNastavBarvu(barva);
  PridejLine(x, T, xs, Secti(W, -100), nullptr, 8);
  LastLineNastavBarvu(barva);
  s.posledni_x_popisu_objektu = Secti(xs, static_cast<long long>(hL) + 2);
}

// Walks the manhole's linked list and draws each connection as an ellipse standing on its bottom
// level, skipping nodes without data. Levels are measured from the datum of P, or from that of R
// when there is no P; level marks are added only with P.
void CKresli::KresliPripojkySachty(S_Trasa* R, S_Trasa* P) {
  S_StavProfilu& s = StavProfilu();
  const COLORREF barva = zive_barvy.barvy[0];
  const double Dc = P ? P->srovnavaci_rovina : R->srovnavaci_rovina;
  const double xs = Xd(s, R->staniceni);
  for (SL_Prip* u = R->sachta->pripojky; u; u = u->next) {
    const C_Prip* c = u->pripojka;
    if (!c) continue;
    const int r = std::abs(Orez((R->staniceni - c->dn * 0.0005) * 1000.0 / s.h - xs));
    PridejElipsu(Orez(xs - r), Y(s, Dc, c->kota_dna + c->dn * 0.001), Orez(xs + r), Y(s, Dc, c->kota_dna),
                 nullptr, 12);
    LastEllipseNastavBarvu(barva);
    if (P) Pridej_Kotu(R, P->srovnavaci_rovina, c->kota_dna);
  }
}

// Adds an automatic level mark beside the object. For a crossing the level is its own dno and the
// `kota` argument is ignored; for a manhole it is `kota`. Other types get no mark.
void CKresli::Pridej_Kotu(S_Trasa* R, double datum, double kota) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  if (!vy || !R || !vy->vyskove_koty) return;
  const bool investice = R->typ == TYP_INVESTICE && R->investice;
  // -1000 in both remembered values means no mark has been placed yet, so there is nothing to
  // compare with.
  const bool drive = std::fabs(s.posledni_kota_staniceni + 1000.0) >= 0.1 ||
                     std::fabs(s.posledni_kota_vyska + 1000.0) >= 0.1;
  // A crossing close to the last mark in both station and level gets none, since the two would
  // overlap. Leaving before the flip below keeps the alternation of sides intact.
  if (drive && investice && std::fabs(R->staniceni - s.posledni_kota_staniceni) < vy->min_vzdalenost_m &&
      std::fabs(R->investice->dno - s.posledni_kota_vyska) < vy->min_vyska_m)
    return;
  s.posledni_kota_staniceni = R->staniceni;
  if (investice) s.posledni_kota_vyska = R->investice->dno;
  strana_koty = !strana_koty;
  double uroven;
  if (investice) uroven = R->investice->dno;
  else if (R->typ == TYP_SACHTA) uroven = kota;
  else return;
  if (uroven < -999.9) return;
  const int y = Y(s, datum, uroven);
  const double xf = Xd(s, R->staniceni);
  // The mark reaches 20 to either side of X0, so it clears the object's axis on both sides; a line
  // at the level then ties it back to the axis.
  const int X0 = strana_koty ? Orez(xf + 60) : Orez(xf - 20 - 25);
  const int k = investice ? 7 : 1;
  const COLORREF barva = zive_barvy.barvy[2];
  auto cara = [&](int x1, int y1, int x2, int y2) {
    PridejLine(x1, y1, x2, y2, nullptr, k);
    if (investice) LastLineNastavBarvu(barva);
  };
  cara(X0 - 20, y - 20, X0, y);
  cara(X0 - 20, y - 20, X0 + 20, y - 20);
  cara(X0, y, X0 + 20, y - 20);
  cara(X0, y - 30, X0, y - 20);
  cara(X0, y, Orez(xf), y);
  PridejText(10, X0 + 38, y - 23, 18, 0, plt::Format("%0.2lf", uroven), nullptr, k);
  if (investice) LastTextNastavBarvu(barva);
}

// Adds a mark with its tip exactly on the level, mirrored by z: for druh = 1 the body, shelf and
// text lie below the level, otherwise above it. KresliStudnu uses the two forms for the bottom and
// the water level, so the texts point away from the well's inside.
void CKresli::Pridej_Kotu_2(int k, double staniceni, double kota, double datum, int druh) {
  S_StavProfilu& s = StavProfilu();
  const int X0 = X(s, staniceni), y = Y(s, datum, kota);
  const std::string t = plt::Format("%0.2lf", kota);
  const int z = druh == 1 ? 1 : -1;  // the triangle points up onto the level (1) or down
  const int yz = y + z * 15;
  const int yc = Orez(y + z * 22.5);
  PridejLine(X0, y, X0 + 15, yz, nullptr, k);
  PridejLine(X0 + 15, yz, X0 - 15, yz, nullptr, k);
  PridejLine(X0 - 15, yz, X0, y, nullptr, k);
  PridejLine(X0, yz, X0, yc, nullptr, k);
  PridejLine(X0, yc, Orez(X0 + 75), yc, nullptr, k);
  PridejText(druh == 1 ? 0 : 8, X0 + 5, Orez(y + z * 27.0), 18, 0, t, nullptr, k);
}

// Draws a line with an arrow between the manhole's outline and a point m * 50 from its centre in
// the direction `uhel`, with the name at the outer point. Without that point nothing is drawn.
void CKresli::OrientujPripojku(int cx, int cy, float uhel, const char* nazev, DL_Trasa* uzel) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  if (!vy) return;
  const double m = s.m;
  const int r = vy->orientace_sachet.prumer;
  int px, py;
  if (!VratBodVeSmeru(Orez(m * 50), uhel, cx, cy, px, py)) return;

  // Starts at the centre, which remains the inner end of the line if no crossing with the outline
  // is found.
  double ex = cx, ey = cy;
  bool nalezen = false;
  S_Trasa* R = uzel ? uzel->data : nullptr;
  if (JeSachta(R) && R->sachta->atyp) {
    const double sx = X(s, R->staniceni), sy = -vy->orientace_sachet.start;
    // An atypical manhole is a square with sides of 2r. Its four sides are tried in turn, and the
    // hit nearest the outer point wins.
    const double strany[4][4] = {{sx - r, sy - r, sx + r, sy - r},
                                 {sx + r, sy - r, sx + r, sy + r},
                                 {sx + r, sy + r, sx - r, sy + r},
                                 {sx - r, sy + r, sx - r, sy - r}};
    double nej = 0;
    for (const auto& st : strany) {
      double qx, qy;
      if (!SpoctiPrusecikUsecek(cx, cy, px, py, st[0], st[1], st[2], st[3], qx, qy, true)) continue;
      const double d = std::hypot(qx - px, qy - py);
      if (!nalezen || d < nej) {
        nej = d;
        ex = qx;
        ey = qy;
        nalezen = true;
      }
    }
  } else {
    double ax, ay, bx, by;
    if (SpoctiPrusecikSKruznici(cx, cy, px, py, cx, cy, r, ax, ay, bx, by) != 0) {
      // The line through the centre meets the circle twice, and the nearer hit is the one facing
      // the outer point. With r = 30 and that point 50 away, the distances are 20 and 80, so the
      // first is taken.
      const bool a_blize = std::hypot(ax - px, ay - py) <= std::hypot(bx - px, by - py);
      ex = a_blize ? ax : bx;
      ey = a_blize ? ay : by;
      nalezen = true;
    }
  }
  const int exi = Orez(ex), eyi = Orez(ey);
  PridejLine(exi, eyi, px, py, nullptr, 19);
  int f1x, f1y, tx, ty, f2x, f2y;
  if (VratBodySipky(px, py, exi, eyi, Orez(m * 10), f1x, f1y, tx, ty, f2x, f2y, 3.8f)) {
    PridejLine(f1x, f1y, tx, ty, nullptr, 19);
    PridejLine(tx, ty, f2x, f2y, nullptr, 19);
  }
  if (nazev) {
    // The text extends away from the centre: upwards when the outer point lies above it, leftwards
    // when it lies to the left. Otherwise the name would run over the arrow.
    unsigned zarovnani = cy >= py ? 8u : 0u;
    if (cx >= px) zarovnani += 2;
    PridejText(zarovnani, px, py, vy->orientace_sachet.vyska_popisu, 0, nazev, nullptr, 19);
  }
}

// Draws the user's elevation mark: a triangle with its tip on the level, a stem, and a shelf that
// carries the number.
void CKresli::KresliVyskovouKotu(S_Trasa* R, double datum) {
  S_StavProfilu& s = StavProfilu();
  if (!R || !R->vkota) return;
  const S_VKota* k = R->vkota.get();
  const int o = k->orientace;
  // The tens digit chooses above (1) or below (2), the units digit a shelf to the right (1) or
  // left (2). Any other code draws nothing.
  if (o != 11 && o != 12 && o != 21 && o != 22) return;
  const std::string t = plt::Format("%0.2lf", k->kota);
  // The shelf's length in whole text heights: a DelkaVZnacich of 6 gives 4.2, cut to 4.
  const long long kk = static_cast<long long>(0.7 * DelkaVZnacich(t));
  const long long e = k->vyska_popisu;
  const int X0 = Orez(Xd(s, R->staniceni) * s.m);
  const int y = Y(s, datum, k->kota);
  const long long z = o < 20 ? -1 : 1;  // the triangle stands above the level (1x) or hangs below
  const long long sm = (o % 10 == 1) ? 1 : -1;
  // Distances are given once and mirrored by the signs. For orientation 12 and e = 20 the
  // triangle's base is at y - 20, the shelf at y - 40 running left, and the text at y - 45.
  auto Yv = [&](long long d) { return Secti(y, z * d); };
  auto Xv = [&](long long d) { return Secti(X0, d); };
  auto cara = [&](int x1, int y1, int x2, int y2, S_Trasa* vlastnik) {
    PridejLine(x1, y1, x2, y2, vlastnik, 14);
    if (k->barva != 0) LastLineNastavBarvu(0);
  };
  cara(X0, y, Xv(e), Yv(e), nullptr);
  cara(Xv(e), Yv(e), Xv(-e), Yv(e), nullptr);
  cara(Xv(-e), Yv(e), X0, y, nullptr);
  cara(X0, Yv(e), X0, Yv(2 * e), R);
  cara(X0, Yv(2 * e), Xv(sm * e * kk), Yv(2 * e), R);
  const unsigned zarovnani = (z < 0 ? 8u : 0u) + (sm < 0 ? 2u : 0u);
  PridejText(zarovnani, X0, Yv(2 * e + 5), static_cast<int>(e), 0, t, nullptr, 14);
  if (k->vypln) {
    if (C_Shape* tvar = PridejShape(14)) {
      tvar->PridejBod(X0, y);
      tvar->PridejBod(Xv(e), Yv(e));
      tvar->PridejBod(Xv(-e), Yv(e));
      tvar->fill_colour = k->barva != 0 ? k->barva : 0;
    }
  }
}

// Draws the user's multi-line label, its underline and a leader to the point it describes. The
// text has its own anchor (podtrzeni_st, podtrzeni_kota), so it can stand apart from that point.
void CKresli::KresliPopis(S_Trasa* R, double datum) {
  S_StavProfilu& s = StavProfilu();
  if (!R || !R->popis || !R->popis->texty || R->popis->texty->Pocet() == 0) return;
  const S_Popis* p = R->popis.get();
  const std::vector<S_RadekTextu>& radky = p->texty->radky;
  const long long e = p->vyska_popisu;
  int nejdelsi = 0;
  for (const S_RadekTextu& r : radky) nejdelsi = std::max(nejdelsi, r.delka);
  // An estimate of the text width from the longest line, at 0.65 of the text height per character;
  // the underline and the choice of the leader's end rest on it.
  const int wt = Orez(e * 0.65 * nejdelsi);
  const long long bt = p->orientace ? wt : e * static_cast<long long>(radky.size());
  const int X0 = Orez(p->podtrzeni_st * 1000.0 / s.h * s.m);
  const int Y0 = Y(s, datum, p->podtrzeni_kota);
  for (size_t i = 0; i < radky.size(); ++i) {
    // Rows are a text height plus 4 apart. Horizontal text stacks downwards, upright text to the
    // right.
    const long long d = static_cast<long long>(i) * (e + 4);
    if (p->orientace == 0)
      PridejText(8, X0, Secti(Y0, d), static_cast<int>(e), 0, radky[i].text, nullptr, 1);
    else
      PridejText(8, Secti(X0, d - 10), Y0, static_cast<int>(e), 90, radky[i].text, nullptr, 1);
    if (p->barva != 0) LastTextNastavBarvu(p->barva);
  }
  const int Xp = Orez(Xd(s, R->staniceni) * s.m);
  const int Yp = Y(s, datum, p->kota);
  // True when the middle of the text lies at or right of the described point. With X0 = 200, wt =
  // 100 and Xp = 150 the middle is 250, so the leader starts from the left end.
  const bool vpravo = X0 + wt * 0.5 >= Xp;
  // The same choice for upright text, which runs upwards from Y0: a point at or below its middle
  // is joined to the lower end.
  const bool dole = Yp + bt * 0.5 >= Y0;
  const int y3 = Secti(Y0, 3);
  const int xl = Secti(X0, -10);
  // Without lines switched on, only the underline is added, in style 5, and there is no leader.
  if (p->cary == 0) {
    if (p->orientace == 0) PridejLine(xl, y3, Secti(X0, wt), y3, R, 16);
    else PridejLine(xl, Y0, xl, Secti(Y0, -static_cast<long long>(wt)), R, 16);
    LastLineNastavStyl(5);
    return;
  }
  auto cara = [&](int x1, int y1, int x2, int y2, int typ, int sirka) {
    PridejLine(x1, y1, x2, y2, R, typ);
    LastLineNastavBarvu(p->barva);
    if (sirka != 1) LastLineNastavTloustku(sirka);
  };
  if (p->orientace == 0) {
    // The underline runs 10 past the text on the side facing the point, and the leader starts from
    // that end, so the two join without touching the letters.
    if (vpravo) cara(xl, y3, Secti(X0, wt), y3, 16, 2);
    else cara(X0, y3, Secti(X0, static_cast<long long>(wt) + 10), y3, 16, 2);
    if (vpravo) cara(xl, y3, Xp, Yp, 15, 1);
    else cara(Secti(X0, static_cast<long long>(wt) + 10), y3, Xp, Yp, 15, 1);
  } else {
    cara(xl, Y0, xl, Secti(Y0, -static_cast<long long>(wt)), 16, 2);
    if (dole) cara(xl, y3, Xp, Yp, 15, 1);
    else cara(xl, Secti(Y0, -bt), Xp, Yp, 15, 1);
  }
  // A short thick stroke marks the described point, drawn on the side away from the text so that
  // it does not cover the leader.
  cara(Xp, Yp, vpravo ? Xp - 10 : Xp + 10, Yp, 15, 5);
}

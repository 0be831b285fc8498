// The element drawers of the profile: the vertical of a record through the level rows with its
// values and stationing, and the part of the profile between the previous vertical and this one
// (the pipe, the two halves of the manholes, the sleeve and the terrain lines).

#include <cmath>

#include "drawing/kresli.h"
#include "drawing/profil.h"
#include "drawing/profil_pristup.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

using namespace tvorba;

// Only the first other record within 0.01 in route order is examined, and the answer is whether
// that one has been drawn. While a rebuild runs and the index is ready, it replaces the walk
// through the list.
bool CKresli::JePodobneStaniceni(S_Trasa* r) {
  C_Trasa* tr = C_Trasa::GetPointer();
  if (!tr || !r) return false;
  S_StavProfilu& s = StavProfilu();
  S_Trasa* jiny = nullptr;
  if (s.bezi && s.index_staniceni.JePostaven()) {
    jiny = s.index_staniceni.PrvniJiny(r, r->staniceni, -1);
  } else {
    for (DL_Trasa* u = tr->hlava; u && !jiny; u = u->next)
      if (u->data != r && std::fabs(u->data->staniceni - r->staniceni) < 0.01) jiny = u->data;
  }
  return jiny && jiny->vykresleno;
}

// The index and the walk use the same 0.01 tolerance and both return the first match in route
// order, so the result does not depend on whether a rebuild is running.
S_Trasa* CKresli::VratStejneStaniceniProTyp(S_Trasa* r, int typ) {
  C_Trasa* tr = C_Trasa::GetPointer();
  if (!tr || !r) return nullptr;
  S_StavProfilu& s = StavProfilu();
  if (s.bezi && s.index_staniceni.JePostaven()) return s.index_staniceni.PrvniJiny(r, r->staniceni, typ);
  for (DL_Trasa* u = tr->hlava; u; u = u->next)
    if (u->data != r && u->data->typ == typ && std::fabs(u->data->staniceni - r->staniceni) < 0.01)
      return u->data;
  return nullptr;
}

// Acts on the line (co = 1) or text (co = 2) added last, so it has to follow the Pridej call
// directly. Record types outside the switch keep the colour and type given at creation.
void CKresli::NastavBarvuPrvku_L(S_Trasa* r, unsigned co) {
  if (!r || (co != 1 && co != 2)) return;
  COLORREF barva;
  int typ;
  switch (r->typ) {
    case TYP_TEREN: barva = 0; typ = 1; break;
    case TYP_INVESTICE: barva = zive_barvy.barvy[2]; typ = 7; break;
    case TYP_VLOZKA: barva = zive_barvy.barvy[3]; typ = 9; break;
    case TYP_CHRANICKA: barva = zive_barvy.barvy[1]; typ = 8; break;
    default: return;
  }
  if (co == 1) {
    LastLineNastavBarvu(barva);
    LastLineNastavTypVkt(typ);
  } else {
    LastTextNastavBarvu(barva);
    LastTextNastavTypVkt(typ);
  }
}

void CKresli::PridejNohu(S_Trasa* r, int x1, int y1, int x2, int y2) {
  PridejLine(x1, y1, x2, y2, nullptr, 1);
  NastavBarvuPrvku_L(r, 1);
}

// Draws a triangle with its tip on the datum line y = 0 and its right half filled, a short stem
// above it and the datum level beside it. Negative y points up on the sheet.
void CKresli::Kresli_KacuSR(S_Trasa* r) {
  CVykres* vy = CVykres::pVykres;
  S_StavProfilu& s = StavProfilu();
  const int x = X(s, r->staniceni);
  PridejLine(x - 30, -30, x, 0, nullptr, 6);
  PridejLine(x - 30, -30, x + 30, -30, nullptr, 6);
  PridejLine(x, 0, x + 30, -30, nullptr, 6);
  PridejLine(x, -40, x, -30, nullptr, 6);
  if (C_Shape* tvar = PridejShape(6)) {
    tvar->PridejBod(x, -30);
    tvar->PridejBod(x + 30, -30);
    tvar->PridejBod(x, 0);
    tvar->fill_colour = 0;
  }
  std::string t = plt::Format("%0.2lf", r->srovnavaci_rovina);
  PridejText(8, x + 10, -35, vy->srovnavaci_rovina.vyska_popisu, 0, t.c_str(), nullptr, 1);
}

// The match on x is exact, so callers must pass an x computed with the same rounding as the
// manhole line. Outside a rebuild the whole line list is walked.
S_Trasa* CKresli::Vrat_S_Trasa_DolniSachty(int x) {
  S_StavProfilu& s = StavProfilu();
  if (s.bezi) return s.index_sachet.Najdi(l_head, x);
  for (SL_Line* u = l_head; u; u = u->next) {
    const C_Line* c = u->line;
    if (c && c->TypVkt == 12 && (c->x1 == x || c->x2 == x) && c->owner && c->owner->typ == TYP_SACHTA)
      return c->owner;
  }
  return nullptr;
}

// Finds the last record of type 0, 1, 3 or 5 before the first record at or above st, and puts its
// stationing in out. With such records at 0, 40 and 90, st = 40 yields the one at 0. If nothing
// suitable lies below st, the first suitable record from there on is taken; with none at all both
// results are 0.
double CKresli::VratSrovnavaciRovinu(DL_Trasa* hlava, double st, double& out) {
  S_Trasa* kandidat = nullptr;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa* r = u->data;
    if (kandidat && !(r->staniceni < st)) {
      // A datum below -100 counts as not set. The zero is written into the candidate and into the
      // head record, so this query can change the route's data.
      if (kandidat->srovnavaci_rovina < -100.0) {
        hlava->data->srovnavaci_rovina = 0;
        kandidat->srovnavaci_rovina = 0;
      }
      out = kandidat->staniceni;
      return kandidat->srovnavaci_rovina;
    }
    if (r->typ == 0 || r->typ == 1 || r->typ == 3 || r->typ == 5) kandidat = r;
  }
  if (kandidat) {
    out = kandidat->staniceni;
    return kandidat->srovnavaci_rovina;
  }
  out = 0;
  return 0.0;
}

// P is the previous vertical, null for the first one, and R the record being drawn. Calls must go
// by growing stationing within one rebuild, since the text column, the carried manhole bottom and
// the open sleeve pass from call to call through StavProfilu.
void CKresli::KresliSvisliciTeren(S_Trasa* P, S_Trasa* R, double /*datum*/, S_Trasa* vlastnik) {
  C_Trasa* tr = C_Trasa::GetPointer();
  CVykres* vy = CVykres::pVykres;
  if (!tr || !vy || !R) return;
  S_StavProfilu& s = StavProfilu();
  const COLORREF barva_sachet = zive_barvy.barvy[0];
  const COLORREF barva_chranicek = zive_barvy.barvy[1];
  const COLORREF barva_ut = zive_barvy.barvy[4];
  const int hp = vy->staniceni_radek.vyska_popisu;
  const int x = X(s, R->staniceni);
  // the route's lookups, answered by the rebuild's arrays while one runs
  auto spad = [&](double st) { return s.bezi ? s.dotazy.VratSpad(st) : tr->VratSpad(st); };
  auto dn = [&](double st) { return s.bezi ? s.dotazy.VratDN(st) : tr->VratDN(st); };
  // The centre of a row, negated because the rows lie above y = 0.
  auto mid = [](const S_RadekTabulky& r) { return -NaSouradnici(r.start + (r.konec - r.start) * 0.5); };

  // 1. texts only once per stationing (a sleeve keeps its own)
  bool t = true;
  if ((R->typ == 0 || R->typ == 1 || R->typ == 3 || R->typ == 4) && JePodobneStaniceni(R)) t = false;
  // Later records at the same stationing read this flag through JePodobneStaniceni and then leave
  // out their texts.
  R->vykresleno = 1;

  // 2. the text column
  int Xs = NaSouradnici(R->staniceni * 1000.0 / s.h + hp * 0.5);
  bool posunuto = false;
  // Xs can sit at the limit of int, so the subtraction is done in long long.
  if (static_cast<long long>(Xs) - hp < s.posledni_x_sloupce) {
    Xs = Secti(s.posledni_x_sloupce, hp);
    posunuto = t;
  }
  s.posledni_x_sloupce = Xs;
  const int Xc = NaSouradnici(Xs - hp * 0.5);

  // 3. stationing
  if (t) {
    std::string st = plt::Format("%0.2lf", R->staniceni);
    PridejText(10, Xs, 50, hp, 90, st.c_str(), nullptr, 1);
    NastavBarvuPrvku_L(R, 2);
    if (posunuto) PridejNohu(R, x, 0, Xc, 40);
  }

  // 4. user datum plane
  if (R->uziv_sr) Kresli_KacuSR(R);

  // 5. level rows
  int yv = 0;
  // When the text column was shifted, short slanted and straight pieces at both edges of the row
  // lead from the vertical to the column.
  auto nohy = [&](const S_RadekTabulky& r) {
    PridejNohu(R, x, -r.start, Xc, -r.start - 5);
    PridejNohu(R, Xc, -r.start - 5, Xc, -r.start - 10);
    PridejNohu(R, x, -r.konec, Xc, -r.konec + 5);
    PridejNohu(R, Xc, -r.konec + 5, Xc, -r.konec + 10);
  };
  auto hodnota = [&](const S_RadekTabulky& r, int xt, double v) {
    std::string tx = plt::Format("%0.2lf", v);
    PridejText(14, xt, mid(r), r.vyska_popisu, 90, tx.c_str(), nullptr, 1);
    NastavBarvuPrvku_L(R, 2);
  };
  const S_RadekTabulky* rady[3] = {&vy->kota_terenu, &vy->kota_dna_potrubi, &vy->hloubka_vykopu};
  for (int i = 0; i < 3; ++i) {
    const S_RadekTabulky& r = *rady[i];
    if (!r.zapnuto) continue;
    PridejLine(x, yv, x, -r.start, vlastnik, 1);
    NastavBarvuPrvku_L(R, 1);
    yv = -r.konec;
    // The third row is the trench depth: reference terrain minus invert plus bedding, for example
    // 252.30 - 250.10 + 0.10 = 2.30.
    double v = i == 0 ? R->teren
             : i == 1 ? R->kota_dolni
                      : Teren(R, vy->hloubka_vykopu_vztazna, false) - R->kota_dolni + R->podsyp;
    if (t) hodnota(r, Xs, v);
    if (posunuto) nohy(r);
    // A step in the invert needs two values. The column mark already stands at Xs, so kota_horni
    // normally moves one text height to the right of kota_dolni, and the mark moves with it so
    // that the next vertical keeps clear of both.
    if (i == 1 && std::fabs(R->kota_dolni - R->kota_horni) > 0.01) {
      const int h2 = r.vyska_popisu;
      int X2 = NaSouradnici(R->staniceni * 1000.0 / s.h + h2 * 0.5);
      if (static_cast<long long>(X2) - h2 < s.posledni_x_sloupce) X2 = Secti(s.posledni_x_sloupce, h2);
      s.posledni_x_sloupce = X2;
      if (t) hodnota(r, X2, R->kota_horni);
    }
  }

  // 6. modified-terrain row, water depth and simulation levels
  {
    const S_RadekTabulky& r = vy->kota_upr_terenu;
    const bool hl = vy->hladina != 0;
    S_Simul* S = tr->simulace.VratDataPodleStaniceni(R->staniceni);
    s.simul_posledni = S;
    // A terrain record may share its stationing with a record of type 0; that record's natural
    // terrain is then shown when R has no modified terrain of its own.
    S_Trasa* Q = R->typ == TYP_TEREN ? VratStejneStaniceniProTyp(R, 0) : nullptr;
    const double d = std::fabs(R->teren - R->upr_teren);
    const bool sim = tr->simulace_nactena != 0;
    if ((r.zapnuto || hl) && (d > 0.01 || Q || sim || S || hl)) {
      // The vertical is interrupted only under these conditions; otherwise yv stays and the
      // segment of step 7 runs straight through the row.
      if ((r.zapnuto && d > 0.01) || (hl && std::fabs(R->hloubka_vody) > 0.01) || Q ||
          (S && R->typ == TYP_SACHTA && !hl)) {
        PridejLine(x, yv, x, -r.start, vlastnik, 1);
        yv = -r.konec;
      }
      if (sim) {
        if (JeSachta(R)) {
          std::string tx = plt::Format("%0.2lf", static_cast<double>(R->sachta->krok_data.hladina));
          PridejText(14, Xs, mid(r), r.vyska_popisu, 90, tx.c_str(), nullptr, 1);
        }
      } else if (t) {
        // Q is not null when it is read here: with d at or below 0.01 the condition can hold only
        // through Q.
        if (r.zapnuto && (d > 0.01 || Q)) hodnota(r, Xs, d > 0.01 ? R->upr_teren : Q->teren);
        if (S && !hl) {
          // The inlet level is added after a slash only when it is set, meaning above -1000, and
          // differs from the outlet level.
          std::string tx = (S->max_level_in > -1000.0 && S->max_level_in != S->max_level)
                               ? plt::Format("%0.2lf/%0.2lf", S->max_level, S->max_level_in)
                               : plt::Format("%0.2lf", S->max_level);
          if (pocet_vysledku >= 0 && pocet_vysledku < POCET_VYSLEDKU) {
            vysledky[pocet_vysledku].hladina_vtok = S->max_level_in;
            vysledky[pocet_vysledku].hladina_odtok = S->max_level;
          }
          // The modified terrain may already occupy this column, so the level moves one text
          // height to the right and the column mark follows.
          if (d > 0.01) {
            Xs = Secti(Xs, hp);
            s.posledni_x_sloupce = Xs;
          }
          PridejText(14, Xs, mid(r), r.vyska_popisu, 90, tx.c_str(), nullptr, 1);
          LastTextNastavBarvu(vy->barva_hl);
        } else if ((R->typ == TYP_TEREN || R->typ == TYP_SACHTA) && hl && R->hloubka_vody > 0.01) {
          std::string tx = plt::Format("%0.2lf", static_cast<double>(R->hloubka_vody));
          if (pocet_vysledku >= 0 && pocet_vysledku < POCET_VYSLEDKU)
            vysledky[pocet_vysledku].hladina_odtok = R->hloubka_vody;
          if (r.zapnuto && d > 0.01) {
            Xs = Secti(Xs, hp);
            s.posledni_x_sloupce = Xs;
          }
          PridejText(14, Xs, mid(r), r.vyska_popisu, 90, tx.c_str(), nullptr, 1);
          // In a COLORREF the low byte is red, so 255 marks insufficient capacity in pure red.
          LastTextNastavBarvu(R->kapacita_ok ? vy->barva_hl : 255);
        }
      }
      if (posunuto) nohy(r);
    }
  }

  // 7. datum and top of the vertical
  double D = R->srovnavaci_rovina;
  // Where the datum changes between two verticals, the lower plane is used, which gives the higher
  // point on the sheet for the same level.
  if (P) D = P->srovnavaci_rovina <= R->srovnavaci_rovina ? P->srovnavaci_rovina : R->srovnavaci_rovina;
  // the trench reference takes the lower terrain for 0 and the higher for an unknown code
  const int vz = vy->hloubka_vykopu_vztazna;
  const int W = Y(s, D, vz == 0 ? std::min(R->teren, R->upr_teren) : Teren(R, vz, true));
  // A terrain record reaches up to the higher of its two terrains, so that its vertical meets both
  // terrain lines. Other records follow the trench reference, with the lower terrain for 0 and
  // unknown codes.
  const double teren_T = R->typ == TYP_TEREN ? std::max(R->teren, R->upr_teren)
                                             : Teren(R, vy->hloubka_vykopu_vztazna, false);
  const int T = Y(s, D, teren_T);
  PridejLine(x, yv, x, T, vlastnik, 1);
  NastavBarvuPrvku_L(R, 1);

  // 8. the object of the record
  KresliObjektSvislice(R, P, x, W, T, D, vlastnik);

  // 9. pipe crown and the manhole halves
  const bool na_potrubi = R->typ == 0 || R->typ == 1 || R->typ == 3 || R->typ == 4 || R->typ == 5;
  // Nothing lies before the head record, so the crown and the manhole halves need both a previous
  // vertical and an R other than the head.
  if (P && na_potrubi && R != tr->hlava->data) {
    const double n = dn(R->staniceni) * 0.001;
    // The grade is sampled half a unit before R to get the pipe arriving there, since a grade
    // break may sit exactly at R.
    const double sp = spad(R->staniceni - 0.5);
    const double dP = P->srovnavaci_rovina;
    auto yP = [&](double kota) { return Y(s, dP, kota); };
    // An insert piece at the stationing of a manhole borrows that manhole's half widths, so the
    // pipe still ends at the manhole wall.
    auto sachta_u = [&](S_Trasa* z) -> C_Sach* {
      if (JeSachta(z)) return z->sachta.get();
      if (z->typ == TYP_VLOZKA) {
        S_Trasa* sa = s.bezi ? s.index_staniceni.PrvniJiny(nullptr, z->staniceni, TYP_SACHTA)
                             : tr->StejneStaniceni(z->staniceni, TYP_SACHTA);
        if (sa && sa->sachta) return sa->sachta.get();
      }
      return nullptr;
    };
    C_Sach* cu = sachta_u(P);
    C_Sach* cw = sachta_u(R);
    const double u = cu ? cu->horni_okraj : 0.0;
    const double w = cw ? cw->dolni_okraj : 0.0;
    const int xa = X(s, P->staniceni + u);
    const int xb = X(s, R->staniceni - w);
    const bool p_sachta = JeSachta(P), r_sachta = JeSachta(R);
    // The ends of the crown are moved along the grade only when the record itself is a manhole.
    // With an invert of 250.00, a diameter of 0.30, a grade of 0.02 and a half width of 0.50, the
    // crown at the wall is 250.31.
    const double u1 = p_sachta ? u : 0.0, w1 = r_sachta ? w : 0.0;

    // b. crown
    PridejLine(xa, yP(P->kota_horni + n + sp * u1), xb, yP(R->kota_dolni + n - sp * w1),
               p_sachta ? P : Vrat_S_Trasa_DolniSachty(xa), 4);
    LastLineNastavBarvu(barva_sachet);

    auto cara_sachty = [&](int x1, int y1, int x2, int y2, bool atyp) {
      PridejLine(x1, y1, x2, y2, nullptr, 12);
      if (atyp) {
        LastLineNastavBarvu(0);
        LastLineNastavTloustku(3);
      } else {
        LastLineNastavBarvu(barva_sachet);
      }
    };
    const int h2 = vy->kota_dna_potrubi.vyska_popisu;

    // c. upper half of P's manhole
    if (p_sachta) {
      C_Sach* c = P->sachta.get();
      const int xp = X(s, P->staniceni);
      int top;
      // A cover level at or below -999 counts as not entered, and the terrain then forms the top
      // of the manhole.
      if (c->kota_poklopu > -999.0) {
        top = yP(c->kota_poklopu);
        std::string tx = plt::Format("%0.2lf", c->kota_poklopu);
        // An atypical manhole can also get its name to the left of the axis, so its cover level
        // goes to the right.
        const int xc = NaSouradnici(c->atyp ? xp + h2 * 0.5 : xp - h2 * 0.5);
        PridejText(0, xc, Secti(top, -10), h2, 90, tx.c_str(), nullptr, 1);
      } else {
        top = yP(Teren(P, vy->hloubka_vykopu_vztazna, false));
      }
      if (c->atyp && c->popis) {
        std::string jm = OrizniNazevNaKodu(*c->popis, "$V", "$K");
        PridejText(0, NaSouradnici(xp - 13.0), Secti(top, -10), 26, 90, jm.c_str(), nullptr, 1);
      }
      if (c->horni_okraj >= 0.01) {
        const bool atyp = c->atyp != 0;
        cara_sachty(xa, yP(P->kota_horni + n + sp * u), xa, top, atyp);
        cara_sachty(xa, top, xp, top, atyp);
        double b;
        // Step d of the previous call left the bottom of this manhole here while it was R, so both
        // halves end at one level. This must be read before step d below overwrites it with the
        // bottom of the next manhole. Without a carried value the bottom is derived from P.
        if (s.nesene_dno < 100000.0) {
          b = s.nesene_dno;
        } else if (c->dolni_kota < P->kota_horni) {
          b = c->dolni_kota - sp * u;
          s.nesene_dno = b;
        } else {
          b = P->kota_horni - sp * u;
        }
        // y grows downwards, so the maximum picks the deeper level. With b = 249.50 and kota_dolni
        // = 250.00 the slab ends at 249.30, which is 0.2 under the deeper one.
        const double yfd = std::max(Yd(s, dP, b - 0.2), Yd(s, dP, P->kota_dolni - 0.2));
        const int yf = NaSouradnici(yfd);
        cara_sachty(xa, yP(P->kota_horni + sp * u), xa, yf, atyp);
        if (c->dolni_kota < P->kota_horni) {
          // 2000 / s.v is the same 0.2 in sheet units (0.2 * 10000 / s.v), so this line lies above
          // the underside by the thickness of the slab.
          const int yd = NaSouradnici(yfd - 2000.0 / s.v);
          PridejLine(xa, yd, xp, yd, nullptr, 12);  // no colour of its own
        }
        cara_sachty(xa, yf, xp, yf, atyp);
      }
    }

    // d. lower half of R's manhole
    if (r_sachta) {
      C_Sach* c = R->sachta.get();
      const int xr = X(s, R->staniceni);
      const int top = c->kota_poklopu > -999.0 ? yP(c->kota_poklopu)
                                               : Y(s, D, Teren(R, vy->hloubka_vykopu_vztazna, false));
      // The outline of the lower half is drawn only when both half widths exceed 0.01, but the
      // bottom for the next call is computed in either case.
      const bool okraje = c->horni_okraj > 0.01 && c->dolni_okraj > 0.01;
      const bool atyp = c->atyp != 0;
      if (okraje) {
        cara_sachty(xb, yP(R->kota_dolni + n - sp * w), xb, top, atyp);
        cara_sachty(xb, top, xr, top, atyp);
      }
      // A manhole floor that differs from the incoming invert is carried as it is, capped by
      // kota_horni; otherwise the bottom follows the grade to the lower wall.
      if (std::fabs(R->kota_dolni - c->dolni_kota) > 0.01)
        s.nesene_dno = std::min(c->dolni_kota, R->kota_horni);
      else
        s.nesene_dno = R->kota_horni - sp * w;
      const int yf = NaSouradnici(std::max(Yd(s, dP, s.nesene_dno - 0.2), Yd(s, dP, R->kota_dolni - 0.2)));
      if (okraje) {
        cara_sachty(xb, yP(R->kota_dolni - sp * w), xb, yf, atyp);
        cara_sachty(xb, yf, xr, yf, atyp);
      }
    }

    // e. the highest manhole's name, once per rebuild
    if (r_sachta && !s.nejvyssi_sachta_popsana) {
      // VratPosledni is asked once for each type of P in a rebuild and its answer reused, which
      // assumes that the result depends on P only through its type.
      auto it = s.posledni_typu.find(P->typ);
      S_Trasa* M;
      if (it != s.posledni_typu.end()) {
        M = it->second;
      } else {
        M = tr->VratPosledni(P);
        s.posledni_typu.emplace(P->typ, M);
      }
      if (JeSachta(M) && M->sachta->atyp && M->sachta->popis) {
        C_Sach* c = M->sachta.get();
        const double dM = M->srovnavaci_rovina;
        const int top = c->kota_poklopu > -999.0 ? Y(s, dM, c->kota_poklopu)
                                                 : Y(s, dM, Teren(M, vy->hloubka_vykopu_vztazna, false));
        std::string jm = OrizniNazevNaKodu(*c->popis, "$V", "$S");
        PridejText(0, NaSouradnici(X(s, M->staniceni) - 13.0), Secti(top, -10), 26, 90, jm.c_str(), nullptr, 1);
        // Set only after the name was really drawn, so a manhole without a match lets the next one
        // try again.
        s.nejvyssi_sachta_popsana = true;
      }
    }
  }

  // 10. crossing drawing and sleeve label
  KresliObjektPoPotrubi(R, P, x, W, T, D, vlastnik);

  // 11. channel, invert and sleeve
  if (P) {
    const double dP = P->srovnavaci_rovina;
    auto yP = [&](double kota) { return Y(s, dP, kota); };
    const bool r_sachta = JeSachta(R);
    // a. channel of R's manhole
    if (r_sachta && R != tr->konec->data) {
      const C_Sach* c = R->sachta.get();
      const double dR = R->srovnavaci_rovina;
      const int x1 = X(s, R->staniceni), x2 = X(s, R->staniceni + c->horni_okraj);
      if (std::fabs(c->dolni_kota - R->kota_dolni) > 0.01) {
        const int y = Y(s, dR, c->dolni_kota);
        PridejLine(x1, y, x2, y, nullptr, 12);
      } else {
        // Sampled half a unit behind R to get the grade of the outgoing stretch. The channel
        // starts at the lower of the two inverts and rises with that grade; a manhole with a
        // separate floor level gets a flat line instead.
        const double s2 = spad(R->staniceni + 0.5);
        const double f = std::min(R->kota_dolni, R->kota_horni);
        PridejLine(x1, Y(s, dR, f), x2, Y(s, dR, f + s2 * c->horni_okraj), nullptr, 12);
      }
      LastLineNastavBarvu(barva_sachet);
    }
    // b. invert
    const double s3 = spad(P->staniceni + 0.5);
    // True when the floor of R's manhole differs from the incoming invert; the pipe then has to
    // stop at the wall instead of running to the axis.
    const bool jimka = r_sachta && std::fabs(R->sachta->dolni_kota - R->kota_dolni) > 0.01;
    auto cara = [&](int x1, int y1, int x2, int y2, S_Trasa* o, int typ) {
      PridejLine(x1, y1, x2, y2, o, typ);
      LastLineNastavBarvu(barva_sachet);
    };
    // The invert ends at the lower wall, at 249.99 for kota_dolni = 250.00, grade 0.02 and half
    // width 0.50. From there a flat line at the floor level leads to the axis.
    auto jimka_cary = [&](int x1, int y1, int typ_dna) {
      const double ro = R->sachta->dolni_okraj;
      const int xw = X(s, R->staniceni - ro);
      cara(x1, y1, xw, yP(R->kota_dolni - s3 * ro), nullptr, 4);
      const int yd = yP(R->sachta->dolni_kota);
      cara(xw, yd, X(s, R->staniceni), yd, nullptr, typ_dna);
    };
    // Behind a manhole the invert begins at its upper wall, because the channel drawn in the
    // previous call already covers the part from the axis. The head record had no such call as R
    // in step a, so its invert starts at the axis.
    if (JeSachta(P) && P != tr->hlava->data) {
      const double ho = P->sachta->horni_okraj;
      const int x1 = X(s, P->staniceni + ho), y1 = yP(P->kota_horni + s3 * ho);
      if (jimka) jimka_cary(x1, y1, 4);
      else cara(x1, y1, X(s, R->staniceni), yP(R->kota_dolni), P, 4);
    } else {
      const int x1 = X(s, P->staniceni), y1 = yP(P->kota_horni);
      if (jimka) {
        jimka_cary(x1, y1, 12);
      } else {
        S_Trasa* pr = s.bezi ? s.prvni_se_rovinou : tr->VratPrvniObjekt_se_SrovnRovinou();
        // The line belongs to P when P stands at the first record with a datum plane; otherwise
        // its owner is looked up from a manhole line that touches x1.
        S_Trasa* o = (pr && std::fabs(pr->staniceni - P->staniceni) < 0.01) ? P : Vrat_S_Trasa_DolniSachty(x1);
        cara(x1, y1, X(s, R->staniceni), yP(R->kota_dolni), o, 4);
      }
    }
    // c. sleeve
    if (s.chranicka_vyska > -1000.0) {
      const double o = s.chranicka_posun, g = s.chranicka_vyska;
      const int x1 = X(s, P->staniceni), x2 = X(s, R->staniceni);
      PridejLine(x1, yP(P->kota_horni - o), x2, yP(R->kota_dolni - o), nullptr, 8);
      LastLineNastavBarvu(barva_chranicek);
      PridejLine(x1, yP(P->kota_horni - o + g), x2, yP(R->kota_dolni - o + g), nullptr, 8);
      LastLineNastavBarvu(barva_chranicek);
    }
  }

  // 12. sleeve state
  if (R->typ == TYP_CHRANICKA && R->chranicka) {
    if (R->chranicka->zacatek) {
      s.chranicka_posun = R->chranicka->rozdil_nivelety;
      s.chranicka_vyska = R->chranicka->dn * 0.001;
    } else {
      s.chranicka_posun = -1000.0;
      s.chranicka_vyska = -1000.0;
    }
  }

  // 13. terrain lines
  if (P) {
    // Both ends use P's datum, as the pipe of this stretch does, so terrain and pipe keep their
    // true distance even where R has another datum.
    const double dP = P->srovnavaci_rovina;
    const int x1 = X(s, P->staniceni), x2 = X(s, R->staniceni);
    PridejLine(x1, Y(s, dP, P->teren), x2, Y(s, dP, R->teren), nullptr, 2);
    const double dr = std::fabs(R->teren - R->upr_teren), dp = std::fabs(P->teren - P->upr_teren);
    // The modified terrain is left out when it matches the natural one at both ends. A stretch
    // that returns to natural terrain at R is drawn only if R's value carries the '*' mark.
    if ((dr >= 0.01 || dp >= 0.01) && (dr > 0.01 || R->upr_teren_zadan == '*')) {
      PridejLine(x1, Y(s, dP, P->upr_teren), x2, Y(s, dP, R->upr_teren), nullptr, 3);
      LastLineNastavStyl(2);
      LastLineNastavBarvu(barva_ut);
    }
  }
}

// The route table's lines and symbols: one fixed-width line per record in its type's form.

#include <cmath>

#include "dialogs/dial_trasa.h"
#include "dialogs/obrazky.h"
#include "model/sach.h"
#include "model/trasa.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

namespace {

// Right-aligned in `sirka` characters, as "%5s" once aligned single-byte names.
std::string Zprava(const std::string& s, size_t sirka) {
  // Width is counted in characters, not bytes: a two-character name holding one two-byte letter is
  // three bytes long and still gets three spaces at width 5. Testing n >= sirka first also keeps
  // the unsigned subtraction from wrapping; a longer text comes back whole, never cut.
  const size_t n = plt::Utf8Length(s);
  return n >= sirka ? s : std::string(sirka - n, ' ') + s;
}

// Left-aligned in `sirka` characters.
std::string Zleva(const std::string& s, size_t sirka) {
  const size_t n = plt::Utf8Length(s);
  return n >= sirka ? s : s + std::string(sirka - n, ' ');
}

// An absent text and an empty one count as the same, so callers may dereference the optional once
// this returns true.
bool MaText(const std::optional<std::string>& s) { return s && !s->empty(); }

// Measured from teren, not upr_teren, with the bedding added below kota_dolni: 250.00 - 248.00 +
// 0.10 gives 2.10.
double Hloubka(const S_Trasa& r) { return r.teren - r.kota_dolni + r.podsyp; }

// Each %c prints the flag stored beside its level directly after the number, so the arguments must
// keep this order of value and flag. kota_dolni has no flag, and the depth at the end is computed
// here rather than read from the record.
std::string Urovne(const S_Trasa& r) {
  return plt::Format("%9.2lf %8.2lf%c %8.2lf%c %8.2lf%c %8.2lf  %4.2lf%c %5.2lf", r.staniceni, r.teren,
                     r.teren_zadan, r.upr_teren, r.upr_teren_zadan, r.kota_horni, r.niveleta_zadana,
                     r.kota_dolni, r.podsyp, r.podsyp_zadan, Hloubka(r));
}

// The size of a pipe profile: its DN, or width/height of the shaped profiles.
std::string RozmerMaterialu(const S_Mat& m) {
  switch (m.tvar) {
    case TVAR_KRUHOVY: return plt::Format("%d", Cele(m.dn));
    // Rounded up before Cele, which would otherwise truncate: dn 600 gives 399.96, so the text is
    // 400/600 and not 399/600.
    case TVAR_VEJCITY: return plt::Format("%d/%d", Cele(std::ceil(m.dn * 0.6665999889373779)), Cele(m.dn));
    // The factor is doubled before rounding up: dn 600 gives about 946.4, shown as 947/600.
    case TVAR_T: return plt::Format("%d/%d", Cele(std::ceil(m.dn * 0.7886435289710066 * 2)), Cele(m.dn));
    default: return std::string();
  }
}

// The first detail present wins, in the order written, and r.typ is not consulted. The result
// points into the record, so it is good only while the record lives; null means that none of the
// four details is there.
const std::optional<std::string>* NazevPasu(const S_Trasa& r) {
  const S_NazevPasu* p = r.kultura ? r.kultura.get()
                         : r.katastr ? r.katastr.get()
                         : r.parcela ? r.parcela.get()
                         : r.povodi ? r.povodi.get()
                                    : nullptr;
  return p ? &p->nazev : nullptr;
}

}  // namespace

// Where a type has two symbols, a record without its detail takes the second one, so a TYP_VLOZKA
// with no vlozka shows SYM_VLOZKA_PRAVA. An unknown type gives -1.
int SymbolZaznamu(const S_Trasa& r) {
  switch (r.typ) {
    case TYP_TEREN: return SYM_BOD;
    case TYP_SACHTA: return r.sachta && r.sachta->pripojky ? SYM_SACHTA_PRIPOJKY : SYM_SACHTA;
    case TYP_MATERIAL: return SYM_MATERIAL;
    case TYP_INVESTICE: return SYM_INVESTICE;
    case TYP_VLOZKA: return r.vlozka && r.vlozka->leva ? SYM_VLOZKA_LEVA : SYM_VLOZKA_PRAVA;
    case TYP_CHRANICKA: return r.chranicka && r.chranicka->zacatek ? SYM_CHRANICKA_ZACATEK : SYM_CHRANICKA_KONEC;
    case TYP_VYKOP: return SYM_VYKOP;
    case TYP_KULTURA: return SYM_KULTURA;
    case TYP_KATASTR: return SYM_KATASTR;
    case TYP_SOUBEH: return r.soubeh && r.soubeh->zacatek ? SYM_SOUBEH_ZACATEK : SYM_SOUBEH_KONEC;
    case TYP_PARCELA: return SYM_PARCELA;
    case TYP_POVODI: return SYM_POVODI;
    default: return -1;
  }
}

// A case that lacks the detail it needs breaks out of the switch and ends in the levels form at
// the bottom, so a row still gets a line. The manhole case instead prints a blank name, and the
// named strips print the stationing alone.
std::string RadekZaznamu(C_Trasa& trasa, const S_Trasa& r, bool jeden_typ) {
  if (!jeden_typ) return Urovne(r);
  const double s = r.staniceni;
  switch (r.typ) {
    case TYP_SACHTA: {
      // Cut to five characters here and padded to five by Zprava below, so the level columns start
      // at the same place for short, long and missing names.
      const std::string jmeno = r.sachta && MaText(r.sachta->popis) ? plt::Utf8Left(*r.sachta->popis, 5) : "     ";
      return Zprava(jmeno, 5) +
             plt::Format(" %9.2lf %8.2lf%c %8.2lf%c %8.2lf%c %8.2lf   %5.2lf", s, r.teren, r.teren_zadan, r.upr_teren,
                         r.upr_teren_zadan, r.kota_horni, r.niveleta_zadana, r.kota_dolni, Hloubka(r));
    }
    case TYP_MATERIAL: {
      if (!r.material) break;
      const S_Mat& m = *r.material;
      // The size is padded to ten characters so that descriptions line up: 400/600 takes seven and
      // gets three spaces.
      const std::string zaklad = plt::Format("%9.2lf  %d  ", s, static_cast<int>(m.tvar)) + Zleva(RozmerMaterialu(m), 10);
      return MaText(m.popis) ? zaklad + "  " + *m.popis : zaklad;
    }
    case TYP_INVESTICE: {
      if (!r.investice) break;
      const S_Investice& i = *r.investice;
      const std::string zaklad = plt::Format("%9.2lf  %8.2lf  %d", s, i.dno, Cele(i.dn));
      return MaText(i.popis) ? zaklad + "  " + *i.popis : zaklad;
    }
    case TYP_VLOZKA: {
      if (!r.vlozka) break;
      const S_Vlozka& v = *r.vlozka;
      // The leading space in the shorter word makes both sides five characters wide, keeping the
      // dn column aligned.
      const std::string zaklad = plt::Format("%9.2lf  ", s) + (v.leva ? " levá" : "pravá") + plt::Format("  %d", Cele(v.dn));
      return MaText(v.popis) ? zaklad + "  " + *v.popis : zaklad;
    }
    case TYP_CHRANICKA: {
      if (!r.chranicka) break;
      const S_Chranicka& c = *r.chranicka;
      // The text is the start's: its own on the start, the partner's on the end.
      const S_Trasa* zacatek = c.zacatek ? &r : trasa.NajdiZacatekNeboKonecChranicky(const_cast<S_Trasa*>(&r));
      // Stays null when no start is found or it has no detail; the line then ends after the
      // numbers.
      const std::optional<std::string>* text =
          zacatek && zacatek->chranicka ? &zacatek->chranicka->popis : nullptr;
      const std::string zaklad = plt::Format("%9.2lf  %4d  %5.2lf", s, c.dn, c.rozdil_nivelety);
      return text && MaText(*text) ? zaklad + " " + Zprava(**text, 5) : zaklad;
    }
    case TYP_VYKOP:
      if (!r.vykop) break;
      return plt::Format("%9.2lf  %5.2lf  %5.2lf  %5.2lf", s, r.vykop->ls, r.vykop->sd, r.vykop->ps);
    case TYP_KULTURA:
    case TYP_KATASTR:
    case TYP_PARCELA:
    case TYP_POVODI: {
      const std::optional<std::string>* n = NazevPasu(r);
      return n && MaText(*n) ? plt::Format("%9.2lf  ", s) + Zprava(**n, 5) : plt::Format("%9.2lf", s);
    }
    case TYP_SOUBEH: {
      if (!r.soubeh) break;
      // The text belongs to the start, so an end looks its partner up in the route. If none is
      // found, only the stationing is printed.
      const S_Trasa* zacatek = r.soubeh->zacatek ? &r : trasa.NajdiZacatekNeboKonecSoubehu(const_cast<S_Trasa*>(&r));
      const std::optional<std::string>* text = zacatek && zacatek->soubeh ? &zacatek->soubeh->popis : nullptr;
      return text && MaText(*text) ? plt::Format("%9.2lf  ", s) + Zprava(**text, 5) : plt::Format("%9.2lf", s);
    }
    default: break;
  }
  return Urovne(r);
}

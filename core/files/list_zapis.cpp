// The route as a tab-separated text list (code page 1250, CR LF): one line per record with its
// levels and a short description of its object.

#include <string>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/numbers.h"
#include "platform/prompt.h"
#include "platform/render_target.h"

namespace {

const char* Text(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }

// The object part of a record's line, after its levels; empty for a type the list leaves out.
std::string CastObjektu(const S_Trasa& p) {
  const auto s_nazvem = [](const char* nazev, const char* bez, const char* s) {
    return nazev ? plt::Format(s, nazev) : std::string(bez);
  };
  switch (p.typ) {
    case TYP_SACHTA: {
      const char* n = p.sachta ? Text(p.sachta->popis) : nullptr;
      const S_VYSLEDKY* v = CKresli::pKresli ? CKresli::pKresli->vrat_vysledek(p.staniceni) : nullptr;
      if (v && n) {
        return plt::Format("\tSACHTA\t%s \t%0.2lf\t%0.2lf\t%0.2lf\t%0.2lf\n", n, v->pritok, v->prutok, v->hladina_vtok,
                           v->hladina_odtok);
      }
      if (v) {
        return plt::Format("\tSACHTA\t%0.2lf\t%0.2lf\t%0.2lf\t%0.2lf\n", v->pritok, v->prutok, v->hladina_vtok,
                           v->hladina_odtok);
      }
      return s_nazvem(n, "\tSACHTA\n", "\tSACHTA\t%s\n");
    }
    case TYP_MATERIAL: {
      const int dn = p.material ? plt::SaturateToInt(p.material->dn) : 0;
      const char* n = p.material ? Text(p.material->popis) : nullptr;
      return n ? plt::Format("\tMATERIAL\tDN = %d, %s\n", dn, n) : plt::Format("\tMATERIAL\tDN = %d\n", dn);
    }
    case TYP_INVESTICE: {
      const S_Investice* i = p.investice.get();
      const int dn = i ? plt::SaturateToInt(i->dn) : 0;
      const double dno = i ? i->dno : NEZADANA_KOTA;
      const char* n = i ? Text(i->popis) : nullptr;
      return n ? plt::Format("\tINVESTICE\tDN = %d, dno = %8.2f, %s\n", dn, dno, n)
               : plt::Format("\tINVESTICE\tDN = %d, dno = %8.2f\n", dn, dno);
    }
    case TYP_VLOZKA: {
      const int dn = p.vlozka ? plt::SaturateToInt(p.vlozka->dn) : 0;
      const char* n = p.vlozka ? Text(p.vlozka->popis) : nullptr;
      return n ? plt::Format("\tVLOZKA\tDN = %d, %s\n", dn, n) : plt::Format("\tVLOZKA\tDN = %d\n", dn);
    }
    case TYP_CHRANICKA: {
      const S_Chranicka* c = p.chranicka.get();
      if (!c) return "\tCHRANICKA\n";
      // The start says where the sleeve ends, the end where it begins; a sleeve without its
      // other end gives its own stationing.
      const char* slovo = c->zacatek ? "končí" : "začíná";
      const double st = c->partner ? c->partner->staniceni : p.staniceni;
      const char* n = Text(c->popis);
      return n ? plt::Format("\tCHRANICKA\tDN = %d, %s, %s v st: %f\n", c->dn, n, slovo, st)
               : plt::Format("\tCHRANICKA\tDN = %d, %s v st: %f\n", c->dn, slovo, st);
    }
    case TYP_VYKOP: {
      const S_Vykop* v = p.vykop.get();
      return plt::Format("\tVYKOP\tls = %f, sd = %f, ps = %f\n", v ? v->ls : 0.0, v ? v->sd : 0.0, v ? v->ps : 0.0);
    }
    case TYP_KULTURA: return s_nazvem(p.kultura ? Text(p.kultura->nazev) : nullptr, "\tKULTURA\tNULL\n", "\tKULTURA\t%s\n");
    case TYP_KATASTR: return s_nazvem(p.katastr ? Text(p.katastr->nazev) : nullptr, "\tKATASTR\tNULL\n", "\tKATASTR\t%s\n");
    case TYP_SOUBEH: {
      const S_Soubeh* s = p.soubeh.get();
      if (!s) return "\tSOUBEH\n";
      // The end carries no name of its own: it gives its start's.
      const char* n = Text(s->popis);
      if (!n && s->partner && s->partner->soubeh) n = Text(s->partner->soubeh->popis);
      const char* slovo = s->zacatek ? "končí" : "začíná";
      const double st = s->partner ? s->partner->staniceni : p.staniceni;
      return plt::Format("\tSOUBEH\t%s, %s v st: %f\n", n ? n : "", slovo, st);
    }
    case TYP_PARCELA:
      return s_nazvem(p.parcela ? Text(p.parcela->nazev) : nullptr, "\tPARCELA\tpopis = NULL\n", "\tPARCELA\t%s\n");
    case TYP_POVODI: return s_nazvem(p.povodi ? Text(p.povodi->nazev) : nullptr, "\tPOVODI\tNULL\n", "\tPOVODI\t%s\n");
    default: return std::string();
  }
}

// Every line feed of the list becomes CR LF.
void PridejRadky(std::string& out, const std::string& text) {
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
}

}  // namespace

bool C_Trasa::ZapisList(const std::string& cesta) {
  std::string text;
  PridejRadky(text, "staniceni\tteren st.\tteren upr.\tkota odtok\tkota vtok\tobjekt\tpopis\tQ.přítok\tQ.kumul\t"
                    "Hl.přítok\tHl.odtok\n");
  for (const DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa& p = *u->data;
    const bool teren = p.typ == TYP_TEREN;
    const std::string objekt = teren ? std::string() : CastObjektu(p);
    if (!teren && objekt.empty()) continue;  // elevation marks and labels are no part of the list
    PridejRadky(text, plt::Format("%8.2lf\t%8.2lf%1c\t%8.2lf%c\t%8.2lf\t%8.2lf%1c%s", p.staniceni, p.teren,
                                  p.teren_zadan, p.upr_teren, p.upr_teren_zadan, p.kota_dolni, p.kota_horni,
                                  p.niveleta_zadana, teren ? "\tTERÉN\n" : " ") +
                          objekt);
  }
  std::string bajty;
  plt::EncodingError chyba;
  if (!plt::Utf8ToCp1250(text, bajty, &chyba)) {
    // Nothing is left out: a character that the code page cannot hold is written as "?", and
    // the user is told which.
    plt::Utf8ToCp1250Replacing(text, bajty);
    plt::MessageBox(dll_lang_Format(45110, "Znak %s nelze v seznamu zapsat; místo něj a místo dalších takových znaků je v souboru „?“.",
                                    plt::DescribeCharacter(chyba.character).c_str()),
                    dll_lang_Format(45111, "Seznam"), plt::MB_ICONWARNING);
  }
  return plt::WriteFileAtomically(cesta, bajty) == 0;
}

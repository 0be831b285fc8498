// The description of the current element in the status text, and the item texts of the
// selection popup. Every text comes from the language catalogue, checked against its built-in
// Czech form so that a catalogue text can never read the values as other types.

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

namespace {

// The pointer borrows the record's own string, so it is good only while that name is unchanged.
// Null means no name; an empty name is still a name.
const char* Jmeno(const std::optional<std::string>& n) { return n ? n->c_str() : nullptr; }

template <class T>
const char* JmenoZ(const std::unique_ptr<T>& sub) {
  return sub ? Jmeno(sub->popis) : nullptr;
}

const char* JmenoPasu(const std::unique_ptr<S_NazevPasu>& p) {
  return p && p->nazev ? p->nazev->c_str() : nullptr;
}

// The first `n` characters of a UTF-8 text.
std::string Zacatek(const std::string& s, size_t n) {
  size_t i = 0;
  for (size_t znaku = 0; i < s.size() && znaku < n; ++znaku) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}

// Text `s_jmenem` with the arguments and the name, or `bez_jmena` without it when there is none.
#define S_JMENEM(jmeno, id_s, vzor_s, id_bez, vzor_bez, ...)                          \
  ((jmeno) ? dll_lang_Format(id_s, vzor_s, __VA_ARGS__, (jmeno))                     \
           : dll_lang_Format(id_bez, vzor_bez, __VA_ARGS__))

}  // namespace

// Builds the text for the record's type, then appends the stationing under the pointer. A type
// whose detail data is missing leaves the first part empty, so only the pointer's stationing is
// shown. Without a current record the previous status text stays.
void CKresli::FormatMsg() {
  if (!l_curr || !l_curr->line->owner) return;
  const C_Line& l = *l_curr->line;
  S_Trasa* R = l.owner;
  C_Trasa* tr = C_Trasa::GetPointer();
  const double st = R->staniceni;
  // Measured from teren down to kota_dolni, with podsyp added: 250.00 - 247.50 + 0.10 gives 2.60.
  const double hloubka = R->teren - R->kota_dolni + R->podsyp;
  std::string text;
  switch (R->typ) {
    case TYP_TEREN:
      text = dll_lang_Format(
          475, "st = %0.2lf  terén %0.2lf%c  upr. terén %0.2lf%c  dno %0.2lf%c / %0.2lf  podsyp %0.2lf%c  hloubka %0.2lf",
          st, R->teren, R->teren_zadan, R->upr_teren, R->upr_teren_zadan, R->kota_horni,
          R->niveleta_zadana, R->kota_dolni, R->podsyp, R->podsyp_zadan, hloubka);
      break;
    case TYP_SACHTA: {
      const char* jmeno = R->sachta ? Jmeno(R->sachta->popis) : nullptr;
      // A manhole record owns two sorts of line. On VKT_SACHTA lines the text names this manhole,
      // the DN and the next manhole, and needs both names; on the others it gives the levels at
      // the manhole.
      if (l.TypVkt == VKT_SACHTA) {
        S_Trasa* dalsi = tr ? tr->VratDalsiTyp(R) : nullptr;
        const char* jmeno_dalsi = dalsi && dalsi->sachta ? Jmeno(dalsi->sachta->popis) : nullptr;
        if (!dalsi || !jmeno || !jmeno_dalsi) {
          text = "???";
        } else {
          // The DN is read 1.0 before the next manhole, so for one at 150.0 it is taken at 149.0.
          // The 0.001 keeps a value just under a whole number from being cut down: 299.9995
          // becomes 300. tr is not null here, since dalsi came from it.
          const int dn = static_cast<int>(tr->VratDN(dalsi->staniceni - 1.0) + 0.001);
          text = plt::Format("%s <--DN %d--> %s", jmeno, dn, jmeno_dalsi);
        }
      } else {
        // Kept in a named string because the format call needs its c_str() to stay valid.
        const std::string zkratka = jmeno ? Zacatek(jmeno, 5) : std::string("???");
        text = dll_lang_Format(
            477, "%s  st = %0.2lf  terén %0.2lf%c  upr. terén %0.2lf%c  dno %0.2lf%c / %0.2lf  podsyp %0.2lf%c  hloubka %0.2lf",
            zkratka.c_str(), st, R->teren, R->teren_zadan, R->upr_teren, R->upr_teren_zadan,
            R->kota_horni, R->niveleta_zadana, R->kota_dolni, R->podsyp, R->podsyp_zadan, hloubka);
      }
      break;
    }
    case TYP_MATERIAL: {
      if (!R->material) break;
      const S_Mat& m = *R->material;
      // The DN is made into text first, so one %s serves both shapes: tvar below 2 prints a whole
      // number such as 300, the others three decimals padded to eight places, such as 1.200.
      const std::string dn = m.tvar < 2 ? plt::Format("%d", static_cast<int>(m.dn))
                                        : plt::Format("%8.3lf", m.dn);
      // S_JMENEM puts the name after the other arguments, so its %s must be the last in the
      // pattern. It evaluates the name expression twice, which is harmless only for expressions
      // without side effects.
      text = S_JMENEM(Jmeno(m.popis), 478, "st = %0.2lf  materiál: profil %d, DN %s, %s", 479,
                      "st = %0.2lf  materiál: profil %d, DN %s", st, static_cast<int>(m.tvar),
                      dn.c_str());
      break;
    }
    case TYP_INVESTICE: {
      if (!R->investice) break;
      const S_Investice& o = *R->investice;
      text = S_JMENEM(Jmeno(o.popis), 480, "st = %0.2lf  objekt: dno %0.2lf, rozměr %d, %s", 481,
                      "st = %0.2lf  objekt: dno %0.2lf, rozměr %d", st, o.dno,
                      static_cast<int>(o.dn));
      break;
    }
    case TYP_VLOZKA: {
      if (!R->vlozka) break;
      const S_Vlozka& v = *R->vlozka;
      const std::string strana = v.leva ? dll_lang_Format(482, "vlevo") : dll_lang_Format(483, "vpravo");
      // Written out instead of using S_JMENEM because the two patterns take the DN differently: %d
      // with a name, %0.2lf without. One shared argument list could not fit both.
      if (v.popis)
        text = dll_lang_Format(484, "st = %0.2lf  vložka %s: DN %d, přítok %0.2lf l/s, %s", st,
                               strana.c_str(), static_cast<int>(v.dn), v.prutok, v.popis->c_str());
      else
        text = dll_lang_Format(485, "st = %0.2lf  vložka %s: DN %0.2lf, přítok %0.2lf l/s", st,
                               strana.c_str(), v.dn, v.prutok);
      break;
    }
    case TYP_CHRANICKA: {
      if (!R->chranicka) break;
      const S_Chranicka& c = *R->chranicka;
      if (c.zacatek) {
        text = S_JMENEM(Jmeno(c.popis), 495, "st = %0.2lf  začátek chráničky: DN %d, odsazení %0.2lf, %s",
                        496, "st = %0.2lf  začátek chráničky: DN %d, odsazení %0.2lf", st, c.dn,
                        c.rozdil_nivelety);
      } else {
        // The end of a casing takes its name from the partner record at the start, not from its
        // own popis. With no partner the pattern without a name is used.
        const char* jmeno = c.partner ? JmenoZ(c.partner->chranicka) : nullptr;
        text = S_JMENEM(jmeno, 497, "st = %0.2lf  konec chráničky: DN %d, odsazení %0.2lf, %s", 498,
                        "st = %0.2lf  konec chráničky: DN %d, odsazení %0.2lf", st, c.dn,
                        c.rozdil_nivelety);
      }
      break;
    }
    case TYP_VYKOP:
      if (!R->vykop) break;
      text = dll_lang_Format(486, "st = %0.2lf  výkop: levý svah %0.2lf, šířka dna %0.2lf, pravý svah %0.2lf",
                             st, R->vykop->ls, R->vykop->sd, R->vykop->ps);
      break;
    case TYP_KULTURA:
      // No check for missing data is needed in the strip types: JmenoPasu returns null for it, and
      // the stationing is still printed.
      text = S_JMENEM(JmenoPasu(R->kultura), 487, "st = %0.2lf  kultura: %s", 488,
                      "st = %0.2lf  kultura", st);
      break;
    case TYP_KATASTR:
      text = S_JMENEM(JmenoPasu(R->katastr), 489, "st = %0.2lf  katastrální území: %s", 490,
                      "st = %0.2lf  katastrální území", st);
      break;
    case TYP_PARCELA:
      text = S_JMENEM(JmenoPasu(R->parcela), 491, "st = %0.2lf  parcela: %s", 492,
                      "st = %0.2lf  parcela", st);
      break;
    case TYP_POVODI:
      text = S_JMENEM(JmenoPasu(R->povodi), 493, "st = %0.2lf  povodí: %s", 494,
                      "st = %0.2lf  povodí", st);
      break;
    case TYP_SOUBEH: {
      if (!R->soubeh) break;
      const S_Soubeh& s = *R->soubeh;
      if (s.zacatek) {
        text = S_JMENEM(Jmeno(s.popis), 499, "st = %0.2lf  začátek souběhu: %s", 500,
                        "st = %0.2lf  začátek souběhu", st);
      } else {
        // As with the casing, the name comes from the record at the start, and a missing partner
        // gives the text without one.
        const char* jmeno = s.partner ? JmenoZ(s.partner->soubeh) : nullptr;
        text = S_JMENEM(jmeno, 501, "st = %0.2lf  konec souběhu: %s", 502,
                        "st = %0.2lf  konec souběhu", st);
      }
      break;
    }
    case TYP_VKOTA:
      if (!R->vkota) break;
      text = dll_lang_Format(503, "st = %0.2lf  výšková kóta %0.2lf", st, R->vkota->kota);
      break;
    case TYP_POPIS:
      text = dll_lang_Format(504, "st = %0.2lf  popis", st);
      break;
    default:
      break;
  }
  // The pointer's own stationing, independent of the record's st: the x from x_skut times the
  // length scale, over 1000. An x of 120 at scale 500 gives 60.00. vykres must be set by now.
  const double st_mysi = x_skut(mouse_x) * static_cast<double>(vykres->meritko_delka_f) / 1000.0;
  text += dll_lang_Format(505, "   [st = %0.2lf]", st_mysi);
  NastavStavovyText(text);
}

void CKresli::NastavRetezecTypu(SL_Line* uzel, std::string& text) {
  if (!uzel || !uzel->line->owner) return;
  const S_Trasa* R = uzel->line->owner;
  // A %s must not receive a null pointer, so a missing name is shown as a dash.
  auto nebo_pomlcka = [](const char* n) { return n ? n : "-"; };
  switch (R->typ) {
    case TYP_TEREN:
      text = dll_lang_Format(543, "Bod terénu");
      break;
    case TYP_SACHTA:
      text = dll_lang_Format(544, "Šachta %s", nebo_pomlcka(R->sachta ? Jmeno(R->sachta->popis) : nullptr));
      break;
    case TYP_MATERIAL:
      text = dll_lang_Format(532, "Materiál %s", nebo_pomlcka(JmenoZ(R->material)));
      break;
    case TYP_INVESTICE:
      text = dll_lang_Format(545, "Objekt %s", nebo_pomlcka(JmenoZ(R->investice)));
      break;
    case TYP_CHRANICKA: {
      // An end record is swapped for its partner, so both ends show the same name in the popup.
      // With no partner, or no casing data at all, the name becomes the dash.
      const S_Trasa* zacatek = R->chranicka && !R->chranicka->zacatek ? R->chranicka->partner : R;
      text = dll_lang_Format(174, "Chránička %s",
                             nebo_pomlcka(zacatek ? JmenoZ(zacatek->chranicka) : nullptr));
      break;
    }
    case TYP_KULTURA:
      text = dll_lang_Format(533, "Kultura %s", nebo_pomlcka(JmenoPasu(R->kultura)));
      break;
    case TYP_KATASTR:
      text = dll_lang_Format(536, "Katastrální území %s", nebo_pomlcka(JmenoPasu(R->katastr)));
      break;
    case TYP_SOUBEH: {
      // The same swap as for the casing, so either end of the run shows the name held at its
      // start.
      const S_Trasa* zacatek = R->soubeh && !R->soubeh->zacatek ? R->soubeh->partner : R;
      text = dll_lang_Format(531, "Souběh %s", nebo_pomlcka(zacatek ? JmenoZ(zacatek->soubeh) : nullptr));
      break;
    }
    case TYP_PARCELA:
      text = dll_lang_Format(534, "Parcela %s", nebo_pomlcka(JmenoPasu(R->parcela)));
      break;
    case TYP_POVODI:
      text = dll_lang_Format(535, "Povodí %s", nebo_pomlcka(JmenoPasu(R->povodi)));
      break;
    default:
      break;  // branch pieces, trenches, marks and labels keep "???"
  }
}

/*
 * Reduces a route to one string, so that two builds are compared by a single string comparison,
 * and replays a parsed project through the route's own adders. The dump only reads: it walks the
 * linked list from hlava and appends a block for each sub-object a record holds. The replay
 * follows poradi, whose entries name a kind and an index into the vector of that kind, which keeps
 * the order across kinds that the separate vectors lose. Levels are part of the text, so a route
 * is dumped after its interpolation, the last step of the replay.
 */
#pragma once
// What the tests of the older text project share: a readable dump of a whole route, and the
// route built the plain way, object by object in the order of the file, that the reader's own
// build must match.

#include <string>
#include <vector>

#include "files/sew_cteni.h"
#include "model/trasa.h"
#include "platform/numbers.h"

namespace testfiles {

// Quotes what is there and leaves null bare, so a missing name, an empty one and a name that reads
// null give three different dumps.
inline std::string Nazev(const std::optional<std::string>& s) { return s ? "\"" + *s + "\"" : "null"; }

// Every field a reader sets, one record a line.
inline std::string VypisTrasy(const C_Trasa& t) {
  // The blocks after the bars carry no kind name; typ at the head of the line tells the record's
  // kind. An absent sub-object adds nothing, so a build that forgets to make one shows up as a
  // shorter line.
  std::string s;
  for (const DL_Trasa* u = t.hlava; u; u = u->next) {
    const S_Trasa& p = *u->data;
    // %.17g has enough digits to tell any two different doubles apart, so the stationing must
    // agree to the last bit.
    s += plt::Format("%d st=%.17g id=%d sr=%d/%.17g xy=%g,%g", p.typ, p.staniceni, p.id, p.uziv_sr,
                     p.srovnavaci_rovina, p.x, p.y);
    // An elevation mark has a level of its own; the levels of its record are none of its values
    // and are not kept up (the whole-list pass leaves marks out).
    if (p.typ != TYP_VKOTA) {
      // The _zadan characters go in beside the levels, so the same number reached with a different
      // mark still makes the dumps differ.
      s += plt::Format(" t=%.17g%c ut=%.17g%c h=%.17g d=%.17g%c ps=%.17g%c", p.teren, p.teren_zadan, p.upr_teren,
                       p.upr_teren_zadan, p.kota_horni, p.kota_dolni, p.niveleta_zadana, p.podsyp, p.podsyp_zadan);
    }
    if (const C_Sach* m = p.sachta.get()) {
      s += plt::Format(" | %s uhel=%.17g okraje=%.17g/%.17g poklop=%.17g atyp=%d dno=%.17g", Nazev(m->popis).c_str(),
                       m->uhel, m->dolni_okraj, m->horni_okraj, m->kota_poklopu, m->atyp, m->dolni_kota);
      // Printed in list order, so the order of the pipes counts as well as their values.
      for (const SL_Prip* c = m->pripojky; c; c = c->next) {
        const C_Prip& q = *c->pripojka;
        s += plt::Format(" [%s %.17g %.17g %.17g %.17g]", Nazev(q.popis).c_str(), q.kota_dna, q.dn, q.prutok, q.uhel);
      }
    }
    if (const S_Mat* m = p.material.get()) {
      s += plt::Format(" | tvar=%d dn=%.17g %s drsnost=%.9g manning=%.9g profil=%s", m->tvar, m->dn,
                       Nazev(m->popis).c_str(), m->drsnost, m->manning, m->nazev_profilu.c_str());
    }
    if (const S_Investice* v = p.investice.get()) {
      s += plt::Format(" | typ=%d dn=%.17g/%.17g dno=%.17g %s", v->typ, v->dn, v->dn2, v->dno, Nazev(v->popis).c_str());
    }
    if (const S_Vlozka* v = p.vlozka.get()) {
      s += plt::Format(" | dn=%.17g leva=%d prutok=%.17g %s", v->dn, v->leva, v->prutok, Nazev(v->popis).c_str());
    }
    if (const S_Chranicka* v = p.chranicka.get()) {
      // The partner is shown by its stationing, since its address would differ from build to
      // build; -1 stands for no partner.
      s += plt::Format(" | zacatek=%d dn=%d rozdil=%.17g %s partner=%.17g", v->zacatek, v->dn, v->rozdil_nivelety,
                       Nazev(v->popis).c_str(), v->partner ? v->partner->staniceni : -1.0);
    }
    if (const S_Soubeh* v = p.soubeh.get()) {
      s += plt::Format(" | zacatek=%d uroven=%d %s partner=%.17g", v->zacatek, v->uroven, Nazev(v->popis).c_str(),
                       v->partner ? v->partner->staniceni : -1.0);
      if (v->body) {
        for (int i = 0; i < v->body->Pocet(); ++i) {
          const S_BodSoubehu* b = v->body->body[static_cast<size_t>(i)].get();
          s += plt::Format(" (%.17g %.17g %d)", b->staniceni, b->kota, b->dn);
        }
      }
    }
    if (const S_Vykop* v = p.vykop.get()) {
      s += plt::Format(" | %.17g %.17g %.17g profil=%s", v->ls, v->sd, v->ps, v->nazev_profilu.c_str());
    }
    for (const auto* pas : {p.kultura.get(), p.katastr.get(), p.parcela.get(), p.povodi.get()}) {
      if (pas) s += " | " + Nazev(pas->nazev);
    }
    if (const S_VKota* v = p.vkota.get()) {
      s += plt::Format(" | kota=%.17g %d %d %u %d \"%s\"", v->kota, v->orientace, v->vypln, v->barva, v->vyska_popisu,
                       v->text.c_str());
    }
    if (const S_Popis* v = p.popis.get()) {
      s += plt::Format(" | kota=%.17g pod=%.17g/%.17g %u %d cary=%d or=%d", v->kota, v->podtrzeni_st, v->podtrzeni_kota,
                       v->barva, v->vyska_popisu, v->cary, v->orientace);
      if (v->texty) {
        for (const S_RadekTextu& r : v->texty->radky) s += " \"" + r.text + "\"";
      }
    }
    s += "\n";
  }
  // The id counter is compared too: a build that makes the same records but leaves another last id
  // fails.
  s += plt::Format("posledni_id=%d\n", t.posledni_id);
  return s;
}

// The objects added one by one in the order of the file, as the reader's own build must give
// them; the manhole lines change the manhole the adder returns.
inline void PostavPostupne(C_Trasa& t, const sewcteni::S_ProjektSew& p) {
  using sewcteni::Druh;
  // Indexed like p.sachty and filled as manholes are added. A connection pipe looks its manhole up
  // here, so poradi must give the manhole first; until then both pointers are null.
  std::vector<std::pair<C_Sach*, S_Trasa*>> sachty(p.sachty.size());
  for (const sewcteni::S_Poradi& o : p.poradi) {
    const uint32_t i = o.index;
    switch (o.druh) {
      case Druh::bod: {
        const auto& b = p.body[i];
        t.PridejTerenNiveletu(b.st, b.u.teren, b.u.upr_teren, b.u.kota_horni, b.u.kota_dolni, b.u.podsyp, false);
        break;
      }
      case Druh::sachta: {
        const auto& m = p.sachty[i];
        C_Sach* s = t.PridejSachtu(m.st, m.u.teren, m.u.upr_teren, m.u.kota_horni, m.u.kota_dolni, m.u.podsyp,
                                   m.nazev.c_str(), m.uhel, m.atyp, false);
        t.RozsirDataSachty(s, m.dolni_okraj, m.horni_okraj, m.kota_poklopu, -1001.0);
        // Taken straight after the add, while posledni_pridany still is this manhole's record.
        sachty[i] = {s, t.posledni_pridany->data};
        break;
      }
      case Druh::pripojka: {
        const auto& c = p.pripojky[i];
        auto [s, zaznam] = sachty[c.sachta];
        // A negative dno is a depth under the manhole's terrain: -1.5 with teren 250 gives 248.5.
        // Zero and above is taken as a level. The terrain is the record's at this moment, before
        // the final interpolation.
        s->PridejPripojku(c.nazev.c_str(), c.dno < 0.0 ? c.dno + zaznam->teren : c.dno, c.dn, c.prutok, c.uhel);
        break;
      }
      case Druh::material: {
        const auto& m = p.materialy[i];
        t.PridejMaterial(m.st, m.tvar, m.dn, m.nazev.c_str(), m.drsnost, -1.0f);
        break;
      }
      case Druh::investice: {
        const auto& v = p.investice[i];
        t.PridejInvestici(v.st, 0, v.dn, v.dno, v.nazev.c_str(), v.dn2);
        break;
      }
      case Druh::vlozka: {
        const auto& v = p.vlozky[i];
        t.PridejVlozku(v.st, v.dn, v.prutok, v.leva, v.nazev.c_str());
        break;
      }
      case Druh::chranicka: {
        const auto& v = p.chranicky[i];
        t.PridejChranicku(v.od, v.do_, v.dn, v.rozdil, v.nazev.c_str());
        break;
      }
      case Druh::soubeh: {
        const auto& v = p.soubehy[i];
        t.PridejSoubeh(v.od, v.do_, v.uroven, v.nazev.c_str());
        break;
      }
      case Druh::vykop: {
        const auto& v = p.vykopy[i];
        t.PridejVykop(v.st, v.ls, v.sd, v.ps, true);
        break;
      }
      case Druh::pas: {
        const auto& v = p.pasy[i];
        const char* n = v.nazev.c_str();
        // Whatever is none of the three types tested goes in as povodi.
        if (v.typ == TYP_KULTURA) t.PridejKulturu(v.st, n);
        else if (v.typ == TYP_KATASTR) t.PridejKatastr(v.st, n);
        else if (v.typ == TYP_PARCELA) t.PridejParcelu(v.st, n);
        else t.PridejPovodi(v.st, n);
        break;
      }
      case Druh::rovina: t.DoplnSR(p.roviny[i].st, p.roviny[i].rovina); break;
      case Druh::vkota: {
        const auto& v = p.vkoty[i];
        t.PridejVKotu(v.st, v.kota, v.orientace, v.vypln, static_cast<uint32_t>(v.barva), v.vyska, nullptr, -1);
        break;
      }
      case Druh::popis: {
        const auto& v = p.popisy[i];
        S_Texty texty;
        // The length is one more than the bytes of the text: "popis" gives 6.
        for (const std::string& r : v.radky) texty.radky.push_back({r, static_cast<int32_t>(r.size() + 1)});
        t.PridejPopis(v.st, v.kota, v.pod_st, v.pod_kota, &texty, static_cast<uint32_t>(v.barva), v.vyska, 1, 0);
        break;
      }
    }
  }
  t.InterpolujCelyList();
}

}  // namespace testfiles

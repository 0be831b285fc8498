/*
 * Writes a route as text, so that tests can compare whole states with one string comparison. Otisk
 * of a route walks the linked list from hlava and gives each record a line of its own; Otisk of a
 * record writes the plain fields first and then a tagged group for each optional part that is
 * present. The route is handed down to the record text so that partner pointers can be written as
 * list positions. PrvniRozdil compares the same texts pair by pair and shows only the first
 * mismatch. PridejAtribut works the other way and gives a record an attribute for a test to look
 * at.
 */
#pragma once
// A complete, exact text of a route (every field of every record, numbers in hexadecimal
// floating point), so that two routes can be compared field by field in one assertion.

#include <string>

#include "model/trasa.h"
#include "platform/numbers.h"

namespace test_edit {

// The trailing space keeps neighbouring fields apart, so 1 and 23 cannot read like 12 and 3. The
// text is stricter than ==: 0.0 and -0.0 are written differently.
inline std::string C(double v) { return plt::Format("%a ", v); }
inline std::string I(long long v) { return plt::Format("%lld ", v); }
// The quotes separate three cases: no value gives null, an empty one gives '', and the word null
// as a name gives 'null'.
inline std::string T(const std::optional<std::string>& s) { return s ? "'" + *s + "' " : "null "; }
inline std::string T(const std::string& s) { return "'" + s + "' "; }

// The number of records in the list.
inline int Pocet(const C_Trasa& t) {
  int n = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next) ++n;
  return n;
}

// The position of `p` in the list, -1 when it is not there.
inline int Poradi(const C_Trasa& t, const S_Trasa* p) {
  // Compares addresses, not contents, so an equal copy of the record is not found.
  int i = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next, ++i) {
    if (u->data == p) return i;
  }
  return -1;
}

// Without `t` the partners of sleeves and parallel runs are left out, since a position means
// something only within a list. A part that is absent writes nothing, so its mere presence already
// makes two texts differ.
inline std::string Otisk(const S_Trasa& r, const C_Trasa* t = nullptr) {
  std::string o;
  o += I(r.typ) + C(r.staniceni) + C(r.x) + C(r.y);
  // The flags such as teren_zadan are single characters, ' ' or '*', and go in as they are. A
  // level that is given and one that was interpolated to the same value therefore differ in the
  // text.
  o += C(r.teren) + r.teren_zadan + C(r.upr_teren) + r.upr_teren_zadan;
  o += C(r.kota_horni) + r.niveleta_zadana + C(r.kota_dolni) + C(r.podsyp) + r.podsyp_zadan;
  o += I(r.id) + I(r.aktivni) + C(r.srovnavaci_rovina) + I(r.uziv_sr) + I(r.vykresleno);
  o += C(r.hloubka_vody) + I(r.kapacita_ok) + I(r.skryt_vysledek);
  // Profiles are written as addresses: two records match only when they point to the same profile
  // objects or to none. Such a text can be compared only within one run of the program.
  o += plt::Format("pp=%p pv=%p ", static_cast<const void*>(r.profil_potrubi),
                   static_cast<const void*>(r.profil_vykopu));
  if (r.sachta) {
    const C_Sach& s = *r.sachta;
    o += "S[" + I(s.atyp) + T(s.popis) + C(s.uhel) + C(s.dolni_okraj) + C(s.horni_okraj) +
         C(s.kota_poklopu) + C(s.q_pritok) + C(s.q_odtok) + C(s.dolni_kota);
    o += C(s.krok_data.hladina) + I(s.krok_data.prutok) + C(s.max_data.rychlost) +
         I(s.krok_cas.rok) + I(s.max_cas.minuta);
    // Connections are written in list order, so the same ones in another order count as a
    // difference. Each node must hold a connection, as it is dereferenced unchecked.
    for (SL_Prip* u = s.pripojky; u; u = u->next) {
      o += "P(" + T(u->pripojka->popis) + C(u->pripojka->kota_dna) + C(u->pripojka->dn) +
           C(u->pripojka->prutok) + C(u->pripojka->uhel) + ")";
    }
    o += "] ";
  }
  if (r.material) {
    const S_Mat& m = *r.material;
    o += "M[" + I(m.tvar) + C(m.dn) + T(m.popis) + C(m.drsnost) + C(m.manning) +
         T(m.nazev_profilu) + "] ";
  }
  if (r.investice) {
    const S_Investice& i = *r.investice;
    o += "I[" + I(i.typ) + C(i.dn) + C(i.dn2) + C(i.dno) + T(i.popis) + "] ";
  }
  if (r.vlozka) {
    o += "V[" + C(r.vlozka->dn) + I(r.vlozka->leva) + T(r.vlozka->popis) + C(r.vlozka->prutok) + "] ";
  }
  if (r.chranicka) {
    const S_Chranicka& c = *r.chranicka;
    o += "CH[" + I(c.zacatek) + C(c.rozdil_nivelety) + I(c.dn) + T(c.popis);
    // A position instead of an address lets two separately built routes match when their pairs are
    // linked alike. A partner outside the list shows as -1.
    if (t) o += "p=" + I(Poradi(*t, c.partner));
    o += "] ";
  }
  if (r.soubeh) {
    const S_Soubeh& s = *r.soubeh;
    o += "SO[" + I(s.uroven) + I(s.zacatek) + T(s.popis);
    if (t) o += "p=" + I(Poradi(*t, s.partner));
    // A list of points that exists but is empty gives B(), no list gives nothing.
    if (s.body) {
      o += "B(";
      for (const auto& b : s.body->body) o += C(b->staniceni) + C(b->kota) + I(b->dn);
      o += ")";
    }
    o += "] ";
  }
  if (r.vykop) {
    o += "VY[" + C(r.vykop->ls) + C(r.vykop->sd) + C(r.vykop->ps) + T(r.vykop->nazev_profilu) + "] ";
  }
  if (r.kultura) o += "K[" + T(r.kultura->nazev) + "] ";
  if (r.katastr) o += "KA[" + T(r.katastr->nazev) + "] ";
  if (r.parcela) o += "PA[" + T(r.parcela->nazev) + "] ";
  if (r.povodi) o += "PO[" + T(r.povodi->nazev) + "] ";
  if (r.vkota) {
    const S_VKota& v = *r.vkota;
    o += "VK[" + C(v.kota) + I(v.orientace) + T(v.text) + I(v.vypln) + I(v.barva) +
         I(v.vyska_popisu) + "] ";
  }
  if (r.popis) {
    const S_Popis& p = *r.popis;
    o += "PP[" + C(p.kota) + C(p.podtrzeni_st) + C(p.podtrzeni_kota) + I(p.barva) +
         I(p.vyska_popisu) + I(p.cary) + I(p.orientace);
    if (p.texty) {
      for (const auto& l : p.texty->radky) o += T(l.text) + I(l.delka);
    }
    o += "] ";
  }
  for (SL_Atribut* a = r.atributy; a; a = a->next) o += "A(" + T(a->nazev) + T(a->hodnota) + ")";
  return o;
}

inline std::string Otisk(const C_Trasa& t) {
  std::string o;
  for (DL_Trasa* u = t.hlava; u; u = u->next) o += Otisk(*u->data, &t) + "\n";
  return o;
}

// The first record in which the two routes differ, both texts; empty when they are the same.
inline std::string PrvniRozdil(const C_Trasa& a, const C_Trasa& b) {
  DL_Trasa* u = a.hlava;
  DL_Trasa* w = b.hlava;
  // Each list steps on until both have ended, so a longer route is noticed too: with 2 records
  // against 3, record 2 is compared as "(none)" with a real text. A record's text starts with a
  // number and so cannot equal "(none)".
  for (int i = 0; u || w; ++i, u = u ? u->next : nullptr, w = w ? w->next : nullptr) {
    const std::string x = u ? Otisk(*u->data, &a) : "(none)";
    const std::string y = w ? Otisk(*w->data, &b) : "(none)";
    if (x != y) return plt::Format("record %d:\n  ", i) + x + "\n  " + y;
  }
  return "";
}

// The attribute is built on the stack and is gone on return, so the record must not be left
// pointing to it. Head and tail of the record's list are both handed over by address, so an empty
// list can get its first node.
inline void PridejAtribut(S_Trasa* p, const char* nazev, const char* hodnota) {
  SL_Atribut a;
  a.nazev = nazev;
  a.hodnota = hodnota;
  C_Trasa::KopirujAtributy(&a, &p->atributy, &p->atributy_konec, false);
}

}  // namespace test_edit

// The record editor's controls turned into route calls: Add and Change, Delete, the conversion of
// a terrain point into a manhole, and a first object's values left for the route table.

#include <cmath>
#include <memory>

#include "dialogs/dial_prvek.h"
#include "drawing/kresli.h"
#include "model/sach.h"
#include "model/trasa.h"
#include "model/vychozi.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

namespace {

// What of a record outlives its removal by Change: the levels its elevation marks are matched
// against, its user attributes, its plan coordinates and a manhole's simulation results.
std::unique_ptr<S_Trasa> KopieZaznamu(const S_Trasa& z) {
  // The copy gets its own C_Sach and S_Investice, because Pouzij takes the original out of the
  // route before PrevezmiUdaje and ZmenVyskoveKoty read these values.
  auto c = std::make_unique<S_Trasa>();
  c->typ = z.typ;
  c->id = z.id;
  c->x = z.x;
  c->y = z.y;
  c->staniceni = z.staniceni;
  c->teren = z.teren;
  c->upr_teren = z.upr_teren;
  c->kota_horni = z.kota_horni;
  c->kota_dolni = z.kota_dolni;
  c->podsyp = z.podsyp;
  if (z.sachta) {
    const C_Sach& s = *z.sachta;
    c->sachta = std::make_unique<C_Sach>(nullptr, s.uhel, s.dolni_okraj, s.horni_okraj, s.kota_poklopu);
    c->sachta->dolni_kota = s.dolni_kota;
    c->sachta->krok_data = s.krok_data;
    c->sachta->krok_cas = s.krok_cas;
    c->sachta->max_data = s.max_data;
    c->sachta->max_cas = s.max_cas;
    // Of a connection only kota_dna and dn are kept; the name goes as null, the flow and angle as
    // 0.0. The copy serves for matching levels and cannot stand in for the manhole itself.
    for (SL_Prip* u = s.pripojky; u; u = u->next)
      if (u->pripojka) c->sachta->PridejPripojku(nullptr, u->pripojka->kota_dna, u->pripojka->dn, 0.0, 0.0);
  }
  if (z.investice) c->investice = std::make_unique<S_Investice>(*z.investice);
  C_Trasa::KopirujAtributy(z.atributy, &c->atributy, &c->atributy_konec, true);
  return c;
}

// The record that Change has made takes over what the adders do not carry.
void PrevezmiUdaje(const S_Trasa& stary, S_Trasa& novy) {
  // The adder calls in Pouzij pass neither attributes nor coordinates, so without this step Change
  // would lose both.
  C_Trasa::KopirujAtributy(stary.atributy, &novy.atributy, &novy.atributy_konec, true);
  novy.x = stary.x;
  novy.y = stary.y;
  if (stary.sachta && novy.sachta) {
    novy.sachta->krok_data = stary.sachta->krok_data;
    novy.sachta->krok_cas = stary.sachta->krok_cas;
    novy.sachta->max_data = stary.sachta->max_data;
    novy.sachta->max_cas = stary.sachta->max_cas;
  }
}

// The length test refuses a bare two-character code: "$K" gives false, while "$K" with the two
// spaces that PopisInvestice appends gives true.
bool ZacinaKodemKTV(const std::string& popis) {
  if (popis.size() <= 2 || popis[0] != '$') return false;
  const char k = popis[1];
  return k == 'K' || k == 'k' || k == 'T' || k == 't' || k == 'V' || k == 'v';
}

}  // namespace

C_DialPrvek::S_Hodnoty C_DialPrvek::NactiOvladace(bool s_jinou_kotou) {
  plt::Controls& o = O();
  S_Hodnoty h{};
  h.S = CisloOvladace(o, IDC_STANICENI);
  h.N = o.Checked(IDC_TEREN_ZADAN) ? CisloOvladace(o, IDC_TEREN) : NEZADANA_KOTA;
  h.M = o.Checked(IDC_UPR_TEREN_ZADAN) ? CisloOvladace(o, IDC_UPR_TEREN) : NEZADANA_KOTA;
  // One box stands for both pipe levels, so U and D start out given or not given together. D0 is
  // read even with the box off, for the manhole case of Pouzij.
  const bool niveleta = o.Checked(IDC_NIVELETA_ZADANA);
  h.U = niveleta ? CisloOvladace(o, IDC_KOTA_HORNI) : NEZADANA_KOTA;
  h.D = niveleta ? CisloOvladace(o, IDC_KOTA_DOLNI) : NEZADANA_KOTA;
  h.D0 = CisloOvladace(o, IDC_KOTA_DOLNI);
  // The other level counts only while its box is there to be seen.
  if (s_jinou_kotou && o.Shown(IDC_JINA_KOTA_ZADANA) && o.Checked(IDC_JINA_KOTA_ZADANA))
    h.U = h.D = CisloOvladace(o, IDC_JINA_KOTA);
  h.P = o.Checked(IDC_PODSYP_ZADAN) ? CisloOvladace(o, IDC_PODSYP) : NEZADANA_KOTA;
  return h;
}

std::string C_DialPrvek::PopisInvestice() {
  std::string popis = plt::Utf8Left(O().Text(IDC_SEZNAM_POPISU), 63);
  if (popis == "$K" || popis == "$k") {
    popis = std::string("$K  ");
    O().SetText(IDC_SEZNAM_POPISU, popis);
  }
  return popis;
}

void C_DialPrvek::RozmeryInvestice(const std::string& popis, double& a, double& b) {
  const std::string text = plt::Utf8Left(O().Text(IDC_HODNOTA_1), 31);
  a = PrevedNaCislo(std::string_view(text));
  b = 0.0;
  // With such a code "1200/800" gives a = 1200 and b = 800, and "1200" gives a = 1200 and b = 0. A
  // text under three characters keeps the plain reading above.
  if (ZacinaKodemKTV(popis) && plt::Utf8Length(text) >= 3) {
    const size_t lomitko = text.find('/');
    a = plt::AtofC(text.substr(0, lomitko));
    // Without a "/" there is no second dimension.
    b = lomitko == std::string::npos ? 0.0 : plt::AtofC(text.substr(lomitko + 1));
  }
}

// Zero adds a record, anything else replaces the shown one: the old record is copied and taken
// out, the type's adder makes one from the controls, and the copy then supplies attributes,
// coordinates and the levels for the marks.
void C_DialPrvek::Pouzij(int zmena) {
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!trasa) return;
  plt::Controls& o = O();
  // The modal run only leaves values behind; C_DialTrasa::PrvniObjekt makes the record from them
  // after the dialog has closed.
  if (prvni_objekt) {
    UlozNovyObjekt();
    trasa->ZacniUpravu();
    // All four flags are raised whatever the type, since the route table clears and tests only the
    // flag of the type it asked for.
    S_NovyObjekt.bod.prijato = 1;
    S_NovyObjekt.sachta.prijato = 1;
    S_NovyObjekt.investice.prijato = 1;
    S_NovyObjekt.vlozka.prijato = 1;
    o.EndModal(plt::ID_ENTER);
    return;
  }
  // Nothing is shown: nothing to apply, and no undo step for it.
  S_Trasa* r = Upravovany();
  if (!r) return;
  // The type and the controls are read before anything changes, because Change takes r out of the
  // route ahead of the switch.
  const int typ = r->typ;
  trasa->ZacniUpravu();
  const S_Hodnoty h = NactiOvladace(true);
  // A higher id at the end of the method marks a record made during this call, as opposed to one
  // the adder merely updated.
  const int posledni_id = trasa->posledni_id;

  std::unique_ptr<S_Trasa> stary;
  if (zmena) {
    // Moving from 12.50 to 12.60 detaches the elevation marks, moving to 12.505 keeps them for
    // ZmenVyskoveKoty. This needs r still in the route.
    if (std::fabs(r->staniceni - h.S) > 0.01) trasa->ZrusPripojeneKoty(r);
    stary = KopieZaznamu(*r);
    trasa->VyjmiZListu(r);
    upravovany = nullptr;
    zobrazeny = nullptr;
  }

  switch (typ) {
    case TYP_TEREN:
      trasa->PridejTerenNiveletu(h.S, h.N, h.M, h.U, h.D, h.P, false);
      break;
    case TYP_SACHTA: {
      const double uhel = CisloOvladace(o, IDC_UHEL);
      const std::string poklop = plt::Utf8Left(o.Text(IDC_POKLOP), 31);
      double K = PrevedNaCislo(std::string_view(poklop));
      const bool relativni = !poklop.empty() && poklop[0] == '+' && K > NEZADANA_KOTA;
      const double L = CisloOvladace(o, IDC_LEVA_SIRKA);
      const double R = CisloOvladace(o, IDC_PRAVA_SIRKA);
      // Add does not read the bottom edit; the ungiven value makes the new manhole's bottom its
      // kota_dolni further down.
      double B = zmena ? CisloOvladace(o, IDC_DNO_SACHTY) : NEZADANA_KOTA;
      const std::string popis = plt::Utf8Left(o.Text(IDC_POPIS), 31);
      const char* jmeno = popis.empty() ? " " : popis.c_str();
      double D = h.D;
      // A given bottom more than 0.01 away from the downstream edit makes that edit count even
      // with its box off: B = 248.00 and D0 = 248.50 give D = 248.50.
      if (B > 0.001 && std::fabs(B - h.D0) > 0.01) D = h.D0;
      C_Sach* s = trasa->PridejSachtu(h.S, h.N, h.M, h.U, D, h.P, jmeno, uhel,
                                      o.Checked(IDC_ATYP) ? 1 : 0, o.Checked(IDC_VYTLAK));
      S_Trasa* nova = trasa->aktualni ? trasa->aktualni->data : nullptr;
      if (!s || !nova) break;
      // A cover given as a height above the terrain: above the record's terrain, given or
      // interpolated.
      if (relativni) K += h.N > MEZ_NEZADANE_KOTY ? h.N : nova->teren;
      // The bottom may not lie above the record's lower pipe level: with kota_dolni 248.50 a typed
      // 248.70 becomes 248.50, and 248.00 stays. Without a usable bottom or given pipe levels,
      // kota_dolni is taken.
      if (B < 0.001 || !o.Checked(IDC_NIVELETA_ZADANA))
        B = nova->kota_dolni;
      else
        B = std::fmin(B, nova->kota_dolni);
      trasa->RozsirDataSachty(s, L, R, K, B);
      // Change has to write the connections back from the grid every time, since they left with
      // the old record; Add writes them only from an edited grid.
      if (pripojky.zmeneno || zmena) {
        if (C_Sach* mrizka = pripojky.VytvorSachtu(o)) {
          for (SL_Prip* u = mrizka->pripojky; u; u = u->next) {
            const C_Prip& p = *u->pripojka;
            double dno = p.kota_dna;
            // An ungiven level takes U from the controls first; if the result is zero, the new
            // record's kota_horni replaces it. In the same way a zero angle becomes 90.
            if (dno < -999.0) dno = h.U;
            if (std::fabs(dno) < 0.001) dno = nova->kota_horni;
            const double uhel_p = std::fabs(p.uhel) < 0.001 ? 90.0 : p.uhel;
            s->PridejPripojku(p.popis ? p.popis->c_str() : nullptr, dno, p.dn, p.prutok, uhel_p);
          }
        }
      }
      // Cleared so that a further Add does not repeat these connections unless the grid counts as
      // edited again.
      pripojky.ZrusZmenu();
      break;
    }
    case TYP_INVESTICE: {
      const std::string popis = PopisInvestice();
      double a = 0.0, b = 0.0;
      RozmeryInvestice(popis, a, b);
      // The other level replaces the crossing's bottom edit only while its box is both shown and
      // ticked, as in NactiOvladace.
      const bool jina = o.Shown(IDC_JINA_KOTA_ZADANA) && o.Checked(IDC_JINA_KOTA_ZADANA);
      const double dno = CisloOvladace(o, jina ? IDC_JINA_KOTA : IDC_HODNOTA_2);
      trasa->PridejInvestici(h.S, 3, a, dno, popis.empty() ? nullptr : popis.c_str(), b);
      // An empty description is no name for the catalogue.
      if (!popis.empty()) {
        ciselnik.PridejJmeno(popis.c_str(), true);
        NaplnSeznamPopisu();
      }
      break;
    }
    case TYP_VLOZKA: {
      const double prutok = CisloOvladace(o, IDC_HODNOTA_2);
      const double dn = CisloOvladace(o, IDC_HODNOTA_1);
      const std::string jmeno = plt::Utf8Left(o.Text(IDC_POPIS), 63);
      trasa->PridejVlozku(h.S, dn, prutok, o.Checked(IDC_LEVA) ? 1 : 0, jmeno.c_str());
      break;
    }
    default: break;
  }

  S_Trasa* nova = trasa->aktualni ? trasa->aktualni->data : nullptr;
  // Change keeps what the adders do not carry, on a record it has made (not on another manhole
  // that the new stationing met and the adder updated).
  if (stary && nova && nova->id > posledni_id) PrevezmiUdaje(*stary, *nova);
  trasa->SectiPrutoky();
  // Only Change hands the marks over: Add leaves the shown record and its marks alone.
  if (stary && nova) trasa->ZmenVyskoveKoty(stary.get(), nova);
  PoZmene();
  if (nova) {
    NaplnZaznamem(nova);
    trasa->id_aktivni = nova->id;
  }
}

void C_DialPrvek::OnSmazat() {
  C_Trasa* trasa = C_Trasa::GetPointer();
  S_Trasa* r = Upravovany();
  if (!trasa || !r) return;
  trasa->ZacniUpravu();
  // The marks are detached first, while the record is still part of the route.
  trasa->ZrusPripojeneKoty(r);
  trasa->VyjmiZListu(r);
  upravovany = nullptr;
  zobrazeny = nullptr;
  // The flows of the manholes downstream no longer hold what a deleted one brought.
  trasa->SectiPrutoky();
  PoZmene();
  SchovejOkno();
}

void C_DialPrvek::OnZmenitNaSachtu() {
  C_Trasa* trasa = C_Trasa::GetPointer();
  S_Trasa* r = Upravovany();
  if (!trasa || !r || r->typ != TYP_TEREN) return;
  // Read before Pouzij(1), which ends by refilling the controls from the record it has made.
  const S_Hodnoty h = NactiOvladace(false);
  Pouzij(1);
  trasa->PridejSachtu(h.S, h.N, h.M, h.U, h.D, h.P, "???", 180.0, 0, false);
  // Pouzij summed the flows before the manhole was there, so they are summed again.
  trasa->SectiPrutoky();
  PoZmene();
  if (trasa->aktualni) {
    NaplnZaznamem(trasa->aktualni->data);
    trasa->id_aktivni = trasa->aktualni->data->id;
  }
}

void C_DialPrvek::UlozNovyObjekt() {
  plt::Controls& o = O();
  S_NovyBod& bod = S_NovyObjekt.bod;
  const S_Hodnoty h = NactiOvladace(true);
  // The stationing goes into the terrain group for every type; crossings and branch pieces take
  // theirs from there below.
  bod.staniceni = h.S;
  switch (typ_noveho) {
    case TYP_TEREN:
      bod.teren = h.N;
      bod.upr_teren = h.M;
      bod.kota_horni = h.U;
      bod.kota_dolni = h.D;
      bod.podsyp = h.P;
      break;
    case TYP_SACHTA: {
      S_NovaSachta& s = S_NovyObjekt.sachta;
      s.staniceni = h.S;
      s.teren = h.N;
      s.upr_teren = h.M;
      s.kota_horni = h.U;
      s.kota_dolni = h.D;
      s.podsyp = h.P;
      s.uhel = CisloOvladace(o, IDC_UHEL);
      const std::string poklop = plt::Utf8Left(o.Text(IDC_POKLOP), 31);
      s.kota_poklopu = PrevedNaCislo(std::string_view(poklop));
      // "+0.30" over a given terrain of 251.20 becomes 251.50. Unlike in Pouzij there is no record
      // yet whose terrain could serve when none was typed.
      if (!poklop.empty() && poklop[0] == '+' && s.kota_poklopu > NEZADANA_KOTA) {
        // Above the given terrain; without one the cover is left to be given later.
        s.kota_poklopu = s.teren > MEZ_NEZADANE_KOTY ? s.kota_poklopu + s.teren : NEZADANA_KOTA;
      }
      s.leva_sirka = CisloOvladace(o, IDC_LEVA_SIRKA);
      s.prava_sirka = CisloOvladace(o, IDC_PRAVA_SIRKA);
      s.dno = CisloOvladace(o, IDC_DNO_SACHTY);
      s.atyp = o.Checked(IDC_ATYP) ? 1 : 0;
      const std::string jmeno = plt::Utf8Left(o.Text(IDC_POPIS), 31);
      s.popis = jmeno.empty() ? "???" : jmeno;
      break;
    }
    case TYP_INVESTICE: {
      S_NovaInvestice& i = S_NovyObjekt.investice;
      i.staniceni = bod.staniceni;
      i.kota = CisloOvladace(o, IDC_HODNOTA_2);
      const std::string popis = PopisInvestice();
      RozmeryInvestice(popis, i.dn, i.dn2);
      if (!popis.empty()) {
        i.popis = popis;
        ciselnik.PridejJmeno(popis.c_str(), true);
        NaplnSeznamPopisu();
      }
      break;
    }
    case TYP_VLOZKA: {
      S_NovaVlozka& v = S_NovyObjekt.vlozka;
      v.staniceni = bod.staniceni;
      v.prutok = CisloOvladace(o, IDC_HODNOTA_2);
      v.dn = CisloOvladace(o, IDC_HODNOTA_1);
      v.leva = o.Checked(IDC_LEVA) ? 1 : 0;
      const std::string jmeno = plt::Utf8Left(o.Text(IDC_POPIS), 63);
      v.popis = jmeno.empty() ? "???" : jmeno;
      break;
    }
    default: break;
  }
}

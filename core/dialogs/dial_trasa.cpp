// The route table: its controls, the refill, choosing rows, the type filter and first-object
// entry.

#include "dialogs/dial_trasa.h"

#include <bit>
#include <sstream>

#include "dialogs/obrazky.h"
#include "dialogs/vyber_vykresu.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vychozi.h"
#include "platform/prompt.h"

namespace {

using K = plt::ControlKind;

}  // namespace

// One row for each listed type. The first number is the choice that the switches of PrvniObjekt go
// by, the second the record type, the third its bit in maska. Bits do not follow the choices:
// choice 9 has 0x4, choice 3 has 0x8. Each bit must stay unique, or two types would be filtered
// together.
const std::vector<S_VolbaTypu>& VolbyTypu() {
  static const std::vector<S_VolbaTypu> v = {
      {1, TYP_TEREN, 0x1, 1068, 1070, 335, "Terén", 448, 435, {1069, 0}},
      {2, TYP_SACHTA, 0x2, 1071, 1098, 336, "Šachty", 449, 436, {1080, 1089}},
      {3, TYP_INVESTICE, 0x8, 1072, 1099, 337, "Křížení", 451, 438, {1082, 0}},
      {4, TYP_VLOZKA, 0x10, 1073, 1100, 338, "Přípojky", 452, 439, {1091, 1083}},
      {5, TYP_CHRANICKA, 0x20, 1074, 1101, 339, "Chráničky", 453, 440, {1090, 1084}},
      {6, TYP_VYKOP, 0x40, 1077, 1102, 340, "Výkopy", 455, 442, {1085, 0}},
      {7, TYP_KULTURA, 0x80, 1078, 1103, 341, "Kultury", 456, 443, {1086, 0}},
      {8, TYP_KATASTR, 0x100, 1079, 1104, 342, "Katastry", 457, 444, {1088, 0}},
      {9, TYP_MATERIAL, 0x4, 1087, 1105, 343, "Potrubí", 450, 437, {1081, 0}},
      {10, TYP_SOUBEH, 0x200, 1092, 1106, 344, "Souběhy", 454, 441, {1095, 1093}},
      {11, TYP_PARCELA, 0x400, 1096, 1107, 345, "Parcely", 457, 445, {1097, 0}},
      {12, TYP_POVODI, 0x800, 1108, 1110, 346, "Povodí", 457, 446, {1109, 0}},
  };
  return v;
}

// Searches by record type, VolbaCislo below by choice number. Both return null for a number that
// is not in the table, so callers test the result.
const S_VolbaTypu* VolbaTypu(int typ) {
  for (const S_VolbaTypu& v : VolbyTypu())
    if (v.typ == typ) return &v;
  return nullptr;
}

namespace {

// The legend's symbols, by the ids of their pictures.
struct S_Legenda {
  int id;
  int symbol;
};
// Ties a picture control to its symbol; SestavOvladace adds the symbol to OBR_SYMBOL to get the
// picture. The ids are those in the last column of VolbyTypu.
constexpr S_Legenda LEGENDA[] = {
    {1069, SYM_BOD},           {1080, SYM_SACHTA_PRIPOJKY}, {1089, SYM_SACHTA},         {1081, SYM_MATERIAL},
    {1082, SYM_INVESTICE},     {1091, SYM_VLOZKA_LEVA},     {1083, SYM_VLOZKA_PRAVA},   {1090, SYM_CHRANICKA_ZACATEK},
    {1084, SYM_CHRANICKA_KONEC}, {1085, SYM_VYKOP},          {1086, SYM_KULTURA},        {1088, SYM_KATASTR},
    {1095, SYM_SOUBEH_ZACATEK}, {1093, SYM_SOUBEH_KONEC},    {1097, SYM_PARCELA},        {1109, SYM_POVODI},
};

TabulkaOvladacu SestavOvladace() {
  TabulkaOvladacu t = {
      {IDC_SEZNAM, K::list, "", 0, 0, 0, plt::CF_MONOSPACE},
      {IDC_NASTAVENI, K::group, "Nastavení", 332},
      {IDC_HLAVICKA_E, K::label, "E"},
      {IDC_HLAVICKA_A, K::label, "A"},
  };
  // Two controls come from each row of the type table: a toggle that lists the type alone and a
  // check box that adds it to the list or takes it out. Only the check box carries the type's
  // name.
  for (const S_VolbaTypu& v : VolbyTypu()) {
    t.push_back({v.jen, K::toggle, ""});
    t.push_back({v.filtr, K::check, v.vychozi, v.text});
  }
  for (const S_Legenda& l : LEGENDA) t.push_back({l.id, K::picture, "", 0, 0, 0, plt::CF_NONE, OBR_SYMBOL + l.symbol});
  t.push_back({IDC_VSE, K::button, "&Vše", 333});
  t.push_back({IDC_PODLE_VYKRESU, K::check, "&Posun z výkresu", 347});
  return t;
}

// A type missing from the table gets 0, so it passes no filter and is never listed, whatever maska
// holds.
uint32_t BitTypu(int typ) {
  const S_VolbaTypu* v = VolbaTypu(typ);
  return v ? v->bit : 0;
}

const S_VolbaTypu* VolbaCislo(int volba) {
  for (const S_VolbaTypu& v : VolbyTypu())
    if (v.volba == volba) return &v;
  return nullptr;
}

void Varuj() {
  plt::MessageBox(TextJazyka(530, "Trasa k tomu nemá dost bodů: zadejte nejdříve body terénu nebo šachty."),
                  TextJazyka(529, "Upozornění"), plt::MB_ICONWARNING);
}

const char* NeboOtazniky(const std::optional<std::string>& s) { return s && !s->empty() ? s->c_str() : "???"; }

}  // namespace

const TabulkaOvladacu& OvladaceTrasy() {
  static const TabulkaOvladacu t = SestavOvladace();
  return t;
}

C_DialTrasa::C_DialTrasa() : C_Dialog(DLG_TRASA, OvladaceTrasy()) {}

C_DialTrasa::~C_DialTrasa() = default;

void C_DialTrasa::OnInitDialog() {
  // With this box off, VyberPodleVykresu returns at once, so the table does not follow the drawing
  // until the user ticks it.
  O().Check(IDC_PODLE_VYKRESU, false);
  NastavPrepinace();
}

void C_DialTrasa::NastavTexty() {
  C_Dialog::NastavTexty();
  O().SetTitle(TextJazyka(329, "Seznam objektů trasy"));
  // One heading over two columns, split at its run of spaces.
  std::istringstream hlavicka(TextJazyka(334, "E   A"));
  // Reading with >> skips any run of spaces, so "E   A" gives "E" and "A"; a text with a single
  // word would leave the second heading empty.
  std::string e, a;
  hlavicka >> e >> a;
  O().SetText(IDC_HLAVICKA_E, e);
  O().SetText(IDC_HLAVICKA_A, a);
}

void C_DialTrasa::UkazOkno() {
  C_Dialog::UkazOkno();
  // Obnov skips a hidden table, so the rows may be behind the route by the time the window is
  // shown.
  NaplnSeznam();
}

// With null the table is just shown and focused; with a record it is also narrowed to that
// record's type.
void C_DialTrasa::Ukaz(S_Trasa* zaznam) {
  if (!MaOvladace()) return;
  UkazOkno();
  O().Focus(IDC_SEZNAM);
  if (!zaznam) return;
  if (const S_VolbaTypu* v = VolbaTypu(zaznam->typ)) ZobrazPouzeTyp(v->volba);
}

void C_DialTrasa::Obnov() {
  // A hidden table is filled when it is shown: a long route is not listed after every edit.
  if (MaOvladace() && JeViditelne()) NaplnSeznam();
}

void C_DialTrasa::NastavPrepinace() {
  // A mask of 0x2 ticks one check box and presses its toggle; 0x3 ticks two boxes and presses no
  // toggle, as no type is then listed alone.
  const bool jeden = std::popcount(maska) == 1;
  for (const S_VolbaTypu& v : VolbyTypu()) {
    O().Check(v.filtr, (maska & v.bit) != 0);
    O().Check(v.jen, jeden && (maska & v.bit) != 0);
  }
}

// Lists the route in its own order, filtered by maska. With exactly one type chosen the heading
// and title are that type's; with several or none they are the general ones.
void C_DialTrasa::NaplnSeznam() {
  C_Trasa* trasa = C_Trasa::GetPointer();
  plt::Controls& o = O();
  const bool jeden_typ = std::popcount(maska) == 1;
  int nadpis = 448, titulek = 447;
  if (jeden_typ) {
    for (const S_VolbaTypu& v : VolbyTypu())
      if (maska & v.bit) nadpis = v.nadpis, titulek = v.titulek;
  }
  o.SetColumns(IDC_SEZNAM, {TextJazyka(330, "Typ"), TextJazyka(nadpis, "")});
  o.SetTitle(TextJazyka(titulek, "Seznam objektů trasy"));

  std::vector<plt::ListRow> radky;
  zaznamy.clear();
  if (trasa) {
    for (DL_Trasa* u = trasa->hlava; u; u = u->next) {
      const S_Trasa& r = *u->data;
      if (!(maska & BitTypu(r.typ))) continue;
      // Ids and rows are added in step, so a row's number is also its index in zaznamy.
      // ZaznamRadku depends on this.
      zaznamy.push_back(r.id);
      radky.push_back({SymbolZaznamu(r), {RadekZaznamu(*trasa, r, jeden_typ)}});
    }
  }
  pocet = static_cast<uint32_t>(zaznamy.size());
  o.SetRows(IDC_SEZNAM, radky);
  // A new list: the row chosen before is nobody's now.
  vybrany = -1;
  // OnSelect ignores the row number it handled last, so without this reset the same number could
  // not be chosen in the new list.
  predchozi_vyber = -1;
}

// Finds the record by walking the route under the same filter as NaplnSeznam and then checking the
// id. If row 2 was filled with id 7 and the walk now meets id 9 there, the table is refilled and
// null returned, so the caller does nothing with a wrong record. Rows out of range also give null.
S_Trasa* C_DialTrasa::ZaznamRadku(int radek) {
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!trasa || radek < 0 || static_cast<size_t>(radek) >= zaznamy.size()) return nullptr;
  int i = 0;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) {
    if (!(maska & BitTypu(u->data->typ))) continue;
    if (i++ == radek) {
      if (u->data->id == zaznamy[static_cast<size_t>(radek)]) return u->data;
      break;
    }
  }
  // The route changed without the table hearing of it: it lists the route as it is now.
  NaplnSeznam();
  return nullptr;
}

void C_DialTrasa::OnSelect(int id) {
  if (id != IDC_SEZNAM) return;
  const int radek = O().Selection(IDC_SEZNAM);
  // A repeated event for the same row is dropped, which spares a second redraw and selection in
  // the drawing.
  if (radek < 0 || radek == predchozi_vyber) return;
  S_Trasa* r = ZaznamRadku(radek);
  if (!r) return;
  predchozi_vyber = vybrany = radek;
  // The table's mark is its own flag: the route's delete mark is left alone.
  if (C_Trasa* trasa = C_Trasa::GetPointer()) {
    // Only records of the listed types are unmarked; a mark on a filtered-out type stays.
    for (DL_Trasa* u = trasa->hlava; u; u = u->next)
      if (maska & BitTypu(u->data->typ)) u->data->oznacen = 0;
  }
  r->oznacen = 1;
  if (kresli) {
    kresli->PrekresliPrvek(r);
    VyberVeVykresu(*kresli, r);
  }
}

void C_DialTrasa::OnActivate(int id) {
  if (id != IDC_SEZNAM) return;
  O().Focus(IDC_SEZNAM);
  S_Trasa* r = ZaznamRadku(O().Selection(IDC_SEZNAM));
  if (r && kresli) OtevriVeVykresu(*kresli, r);
}

void C_DialTrasa::PrepniTyp(int volba) {
  const S_VolbaTypu* v = VolbaCislo(volba);
  if (!v) return;
  // The box has already changed when its click arrives, so its state is the wanted one. Unticking
  // the last type leaves maska at 0 and the list empty.
  if (O().Checked(v->filtr))
    maska |= v->bit;
  else
    maska &= ~v->bit;
  NastavPrepinace();
  NaplnSeznam();
}

void C_DialTrasa::OnClick(int id) {
  switch (id) {
    // Enter refills the table and returns, so the click does not reach C_Dialog::OnClick.
    case plt::ID_ENTER: NaplnSeznam(); return;
    case IDC_VSE:
      maska |= VSECHNY_TYPY;
      NastavPrepinace();
      NaplnSeznam();
      return;
    // Nothing to do at the click: the box is read when the drawing reports a record.
    case IDC_PODLE_VYKRESU: return;
    default: break;
  }
  for (const S_VolbaTypu& v : VolbyTypu()) {
    if (id == v.filtr) return PrepniTyp(v.volba);
    // A click on the button of the type already listed alone acts as well.
    if (id == v.jen) return ZobrazPouzeTyp(v.volba);
  }
  C_Dialog::OnClick(id);
}

void C_DialTrasa::VyberPodleVykresu(S_Trasa* zaznam) {
  if (!MaOvladace() || !zaznam || !O().Checked(IDC_PODLE_VYKRESU) || zaznamy.empty()) return;
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!trasa) return;
  // Counts only records that pass the filter, as NaplnSeznam did, so i is the row number. A record
  // of a type not listed ends the walk with no selection.
  int i = 0;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) {
    if (!(maska & BitTypu(u->data->typ))) continue;
    if (u->data == zaznam) {
      O().Select(IDC_SEZNAM, i);
      O().Focus(IDC_SEZNAM);
      return;
    }
    ++i;
  }
}

// Halfway between two terrain points, or between two manholes if there are not two terrain points:
// 0.0 and 50.0 give 25.0. The kinds are not mixed, so one point and one manhole give -1.0, the
// mark for no result.
double C_DialTrasa::VratStredniStaniceni(bool varovat) {
  C_Trasa* trasa = C_Trasa::GetPointer();
  S_Trasa* a = trasa ? trasa->NajdiVListu(TYP_TEREN, 0) : nullptr;
  S_Trasa* b = trasa ? trasa->NajdiVListu(TYP_TEREN, 1) : nullptr;
  if (trasa && (!a || !b)) {
    a = trasa->NajdiVListu(TYP_SACHTA, 0);
    b = trasa->NajdiVListu(TYP_SACHTA, 1);
  }
  if (a && b) return (a->staniceni + b->staniceni) / 2.0;
  if (varovat) Varuj();
  return -1.0;
}

// Opens the current record in the drawing before the update and the zoom; with no drawing attached
// it does nothing.
void C_DialTrasa::AktualizujVykres() {
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!kresli) return;
  if (trasa && trasa->aktualni) OtevriVeVykresu(*kresli, trasa->aktualni->data);
  kresli->UpdatePP(false);
  if (plt::ViewServices* v = kresli->VratView()) {
    kresli->Zoom(v->ClientRect(), 1);
    v->RequestRepaint(true);
  }
}

// Lists one type alone, and when the route has no record of it, first asks for one. The mask
// changes before that entry, so it stays on the new type even if the user cancels.
void C_DialTrasa::ZobrazPouzeTyp(int volba) {
  const S_VolbaTypu* v = VolbaCislo(volba);
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!v || !MaOvladace()) return;
  maska = v->bit;
  if (trasa && !trasa->JeTypVListu(v->typ)) {
    // True also comes back when only a warning was shown; the table then goes on to an empty list
    // of that type.
    if (!PrvniObjekt(*v)) {
      // A cancelled entry leaves the list as it was until its next refill.
      return;
    }
  }
  NastavPrepinace();
  NaplnSeznam();
}

// Presets the type's group in S_NovyObjekt, lets the modal editor fill it, and turns it into a
// record if it was accepted. The route must exist, which ZobrazPouzeTyp has checked. False means
// that there was no editor or the entry was cancelled.
bool C_DialTrasa::PrvniObjekt(const S_VolbaTypu& v) {
  C_Trasa* trasa = C_Trasa::GetPointer();
  const plt::Point roh = tvurce_ ? tvurce_->RohPohledu() : plt::Point{};
  S_NovyObjektBlok& n = S_NovyObjekt;
  // Whether the route can take the object at all.
  switch (v.volba) {
    case 3: case 4: case 5: case 10:
      // These four choices need two terrain points or two manholes; the call shows the warning
      // itself. The choices in the next group need just one record of any kind in the route.
      if (!(VratStredniStaniceni(true) > -1.0)) return true;
      break;
    case 6: case 7: case 8: case 9: case 11: case 12:
      if (!trasa->VratPosledniPrvek()) {
        Varuj();
        return true;
      }
      break;
    default: break;
  }
  // The record editor opens where the terrain group says, whatever the type.
  n.bod.x = roh.x;
  n.bod.y = roh.y;
  // Excavations, materials and the strip types are offered at the stationing of the last record,
  // or at 0.0 in an empty route.
  const double posledni = trasa->VratPosledniPrvek() ? trasa->VratPosledniPrvek()->staniceni : 0.0;
  switch (v.volba) {
    // The flag is lowered before each run, since the groups outlive it and an acceptance from an
    // earlier entry would otherwise count for this one.
    case 1: n.bod.prijato = 0; break;
    case 2:
      n.sachta.leva_sirka = 0.5;
      n.sachta.prava_sirka = 0.5;
      n.sachta.kota_poklopu = NEZADANA_KOTA;
      // The bottom is not given until the user gives it.
      n.sachta.dno = NEZADANA_KOTA;
      n.sachta.x = roh.x, n.sachta.y = roh.y;
      n.sachta.prijato = 0;
      break;
    case 3: n.investice.x = roh.x, n.investice.y = roh.y, n.investice.prijato = 0; break;
    case 4: n.vlozka.x = roh.x, n.vlozka.y = roh.y, n.vlozka.prijato = 0; break;
    case 5:
      n.chranicka.dn = 1000.0;
      n.chranicka.rozdil_nivelety = 0.16;
      n.chranicka.typ = 5;
      n.chranicka.x = roh.x, n.chranicka.y = roh.y, n.chranicka.prijato = 0;
      break;
    case 6:
      n.vykop.staniceni = posledni;
      n.vykop.ls = n.vykop.sd = n.vykop.ps = 1.0;
      n.vykop.x = roh.x, n.vykop.y = roh.y, n.vykop.prijato = 0;
      break;
    case 7: case 8: case 11: case 12:
      // Four choices share this group, so typ tells the editor which of them is being entered.
      n.pas.staniceni = posledni;
      n.pas.typ = v.typ;
      n.pas.x = roh.x, n.pas.y = roh.y, n.pas.prijato = 0;
      break;
    case 9:
      n.material.staniceni = posledni;
      n.material.tvar = TVAR_KRUHOVY;
      n.material.dn = 1000.0;
      n.material.x = roh.x, n.material.y = roh.y, n.material.prijato = 0;
      break;
    case 10: n.soubeh.typ = 10, n.soubeh.x = roh.x, n.soubeh.y = roh.y, n.soubeh.prijato = 0; break;
    default: break;
  }
  {
    // The block ends the editor's life before any record is added. Its return value is not used;
    // the accepted flag decides instead.
    std::unique_ptr<I_ModalniEditor> editor = tvurce_ ? tvurce_->VytvorEditor(v.volba) : nullptr;
    if (!editor) return false;
    editor->SpustPrvniObjekt(v.typ);
  }
  const bool prijato = [&] {
    switch (v.volba) {
      case 1: return n.bod.prijato != 0;
      case 2: return n.sachta.prijato != 0;
      case 3: return n.investice.prijato != 0;
      case 4: return n.vlozka.prijato != 0;
      case 5: return n.chranicka.prijato != 0;
      case 6: return n.vykop.prijato != 0;
      case 9: return n.material.prijato != 0;
      case 10: return n.soubeh.prijato != 0;
      // Covers choices 7, 8, 11 and 12, the users of the shared group.
      default: return n.pas.prijato != 0;
    }
  }();
  if (!prijato) return false;

  switch (v.volba) {
    case 1: {
      const S_NovyBod& b = n.bod;
      trasa->PridejTerenNiveletu(b.staniceni, b.teren, b.upr_teren, b.kota_horni, b.kota_dolni, b.podsyp, false);
      break;
    }
    case 2: {
      const S_NovaSachta& s = n.sachta;
      C_Sach* m = trasa->PridejSachtu(s.staniceni, s.teren, s.upr_teren, s.kota_horni, s.kota_dolni, s.podsyp,
                                      s.popis ? s.popis->c_str() : nullptr, s.uhel, s.atyp, false);
      // The widths, cover and bottom are not among the values PridejSachtu takes, so they follow
      // in a second call on the manhole it returned.
      trasa->RozsirDataSachty(m, s.leva_sirka, s.prava_sirka, s.kota_poklopu, s.dno);
      break;
    }
    case 3: {
      const S_NovaInvestice& i = n.investice;
      trasa->PridejInvestici(i.staniceni, static_cast<char>(255), i.dn, i.kota, NeboOtazniky(i.popis), i.dn2);
      break;
    }
    case 4: {
      const S_NovaVlozka& l = n.vlozka;
      trasa->PridejVlozku(l.staniceni, l.dn, l.prutok, l.leva, l.popis ? l.popis->c_str() : nullptr);
      break;
    }
    case 5: {
      const S_NovaChranicka& c = n.chranicka;
      trasa->PridejChranicku(c.zacatek, c.konec, Cele(c.dn), c.rozdil_nivelety, NeboOtazniky(c.text));
      break;
    }
    case 6: trasa->PridejVykop(n.vykop.staniceni, n.vykop.ls, n.vykop.sd, n.vykop.ps, true); break;
    case 7: trasa->PridejKulturu(n.pas.staniceni, NeboOtazniky(n.pas.popis)); break;
    case 8: trasa->PridejKatastr(n.pas.staniceni, NeboOtazniky(n.pas.popis)); break;
    case 11: trasa->PridejParcelu(n.pas.staniceni, NeboOtazniky(n.pas.popis)); break;
    case 12: trasa->PridejPovodi(n.pas.staniceni, NeboOtazniky(n.pas.popis)); break;
    case 9: {
      const S_NovyMaterial& m = n.material;
      trasa->PridejMaterial(m.staniceni, m.tvar, m.dn, NeboOtazniky(m.popis), m.drsnost, m.manning);
      break;
    }
    case 10: trasa->PridejSoubeh(n.soubeh.zacatek, n.soubeh.konec, 2205, NeboOtazniky(n.soubeh.popis)); break;
    default: break;
  }
  // A new manhole or branch piece changes what flows where.
  trasa->SectiPrutoky();
  S_Trasa* pridany = trasa->posledni_pridany ? trasa->posledni_pridany->data : nullptr;
  AktualizujVykres();
  // Choice 6 is not opened in the drawing after it is added. A terrain point or manhole gets a
  // second update and zoom once it has been opened.
  if (v.volba != 6 && kresli && pridany && PlatnyZaznam(trasa, pridany, pridany->id)) {
    OtevriVeVykresu(*kresli, pridany);
    if (v.volba == 1 || v.volba == 2) AktualizujVykres();
  }
  return true;
}

// The record editor: its controls, its filling and layout by record type, and the change
// handlers that keep related levels together. Applying the controls to the route is in
// dial_prvek_pouzij.cpp, the connections grid in pripojky.cpp.

#include "dialogs/dial_prvek.h"

#include <cmath>

#include "DorvexLang/dorvexlang.h"
#include "dialogs/obrazky.h"
#include "drawing/kresli.h"
#include "model/sach.h"
#include "model/trasa.h"
#include "model/vychozi.h"
#include "model/vykres.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

namespace {

using K = plt::ControlKind;

}  // namespace

// The table is a static local, built on the first call and kept until the program ends, so the
// reference the constructor passes to the base class stays valid.
const TabulkaOvladacu& OvladacePrvku() {
  static const TabulkaOvladacu t = {
      {1204, K::label, "Staničení", 308},
      {IDC_STANICENI, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {1239, K::label, "Terén stávající", 309},
      {IDC_TEREN, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {IDC_TEREN_ZADAN, K::check, ""},
      {1240, K::label, "Terén upravený", 310},
      {IDC_UPR_TEREN, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {IDC_UPR_TEREN_ZADAN, K::check, ""},
      {1207, K::label, "Kóta vtoku", 311},
      {IDC_KOTA_HORNI, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {IDC_NIVELETA_ZADANA, K::check, ""},
      {1246, K::label, "Kóta odtoku", 312},
      {IDC_KOTA_DOLNI, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {1209, K::label, "Podsyp", 313},
      {IDC_PODSYP, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {IDC_PODSYP_ZADAN, K::check, ""},
      {1210, K::label, "Hl.výkopu:", 318},
      {IDC_HLOUBKA, K::label, "0.00", 319},
      {IDC_KOPIE_1003_1002, K::button, "", 0, 0, 0, plt::CF_NONE, OBR_KOPIE_NAHORU},
      {IDC_KOPIE_1002_1003, K::button, "", 0, 0, 0, plt::CF_NONE, OBR_KOPIE_DOLU},
      {IDC_KOPIE_1005_1004, K::button, "", 0, 0, 0, plt::CF_NONE, OBR_KOPIE_NAHORU},
      {IDC_KOPIE_1004_1005, K::button, "", 0, 0, 0, plt::CF_NONE, OBR_KOPIE_DOLU},
      {IDC_POPISEK_POPISU, K::label, "Popis", 314},
      {IDC_POPIS, K::edit, "", 0, 22, 30},
      {IDC_SEZNAM_POPISU, K::combo, "", 0, 20, 30, plt::CF_SORTED},
      {IDC_CISELNIK, K::button, "..."},
      {IDC_POPISEK_1, K::label, "Val_1", 315},
      {IDC_HODNOTA_1, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {IDC_POPISEK_2, K::label, "Val_2", 316},
      {IDC_HODNOTA_2, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {IDC_LEVA, K::check, "zleva", 317},
      {IDC_JINA_KOTA_ZADANA, K::check, "ak.", 323},
      {IDC_JINA_KOTA, K::edit, "", 0, 10, 0, plt::CF_RIGHT},
      {IDC_ATYP, K::check, "Jiný objekt", 324},
      {IDC_VYTLAK, K::check, "Úsek výtlaku", 326},
      {IDC_POPISEK_UHLU, K::label, "Úhel", 434},
      {IDC_UHEL, K::edit, "", 0, 8, 0, plt::CF_RIGHT},
      {IDC_POPISEK_POKLOPU, K::label, "Kóta poklopu", 325},
      {IDC_POKLOP, K::edit, "", 0, 8, 0, plt::CF_RIGHT},
      {IDC_POPISEK_DNA, K::label, "Dno šachty", 327},
      {IDC_DNO_SACHTY, K::edit, "", 0, 8, 0, plt::CF_RIGHT},
      {IDC_POPISEK_LEVE, K::label, "Levá šířka", 45203},
      {IDC_LEVA_SIRKA, K::edit, "", 0, 8, 0, plt::CF_RIGHT},
      {IDC_POPISEK_PRAVE, K::label, "Pravá šířka", 328},
      {IDC_PRAVA_SIRKA, K::edit, "", 0, 8, 0, plt::CF_RIGHT},
      {IDC_OBRAZEK_SACHTY, K::picture, "", 0, 0, 0, plt::CF_NONE, OBR_SACHTA},
      {IDC_NADPIS_PRIPOJEK, K::label, "PŘÍPOJKY:", 433},
      {IDC_PRIPOJKY, K::grid, "", 0, 4},
      {IDC_PRVNI, K::button, "|<", 0, 0, 0, plt::CF_NONE, OBR_PRVNI},
      {IDC_PREDCHOZI, K::button, "<", 0, 0, 0, plt::CF_NONE, OBR_PREDCHOZI},
      {IDC_DALSI, K::button, ">", 0, 0, 0, plt::CF_NONE, OBR_DALSI},
      {IDC_POSLEDNI, K::button, ">|", 0, 0, 0, plt::CF_NONE, OBR_POSLEDNI},
      {IDC_SMAZAT, K::button, "&Smazat", 320},
      {IDC_PRIDAT, K::button, "Při&dat", 321},
      {IDC_ZMENIT, K::button, "&Změnit", 322},
      {IDC_NA_SACHTU, K::button, "Změnit na šachtu", 45204},
  };
  return t;
}

// The manhole column is shown and hidden as one block through UkazSloupecSachty. A control added
// to the column must be added here too, and the array size of 11 raised with it; otherwise the
// control would stay as it was when the record type changes.
const int SLOUPEC_SACHTY[11] = {IDC_POPISEK_UHLU, IDC_UHEL,       IDC_POPISEK_POKLOPU, IDC_POKLOP,
                                IDC_POPISEK_DNA,  IDC_DNO_SACHTY, IDC_POPISEK_LEVE,    IDC_LEVA_SIRKA,
                                IDC_POPISEK_PRAVE, IDC_PRAVA_SIRKA, IDC_OBRAZEK_SACHTY};

namespace {

// The five level fields that are enabled and disabled together. Filling enables them for every
// record, and ZakazUrovne turns them off again for crossings and connections.
const int UROVNE[] = {IDC_TEREN, IDC_UPR_TEREN, IDC_KOTA_HORNI, IDC_KOTA_DOLNI, IDC_PODSYP};
// Four boxes for five levels: the inflow and outflow levels share IDC_NIVELETA_ZADANA, which is
// why OnChange treats that box differently from the other three.
const int ZADANE[] = {IDC_TEREN_ZADAN, IDC_UPR_TEREN_ZADAN, IDC_NIVELETA_ZADANA, IDC_PODSYP_ZADAN};
const int KOPIE[] = {IDC_KOPIE_1003_1002, IDC_KOPIE_1002_1003, IDC_KOPIE_1005_1004, IDC_KOPIE_1004_1005};

// The terrain that the trench depth is measured from, by the sheet's trench-depth reference.
double ReferencniTeren(const S_Trasa& r) {
  // Without a drawing the reference is 0 and falls to the default, the lower terrain. With an
  // existing terrain of 250.00 and a modified one of 249.20, case 1 gives 250.00, case 3 gives
  // 249.20, case 2 the higher 250.00 and the default 249.20. For an outflow level of 247.50 and a
  // bedding of 0.10, the filled depth is then 250.00 - 247.50 + 0.10 = 2.60 in case 1.
  const int vztazna = CVykres::pVykres ? CVykres::pVykres->hloubka_vykopu_vztazna : 0;
  switch (vztazna) {
    case 1: return r.teren;
    case 3: return r.upr_teren;
    case 2: return std::fmax(r.teren, r.upr_teren);
    default: return std::fmin(r.teren, r.upr_teren);
  }
}

// True for a description that starts with "$" and one of the letters in `kody`, in either case.
// `kody` must hold capital ASCII letters, because the lower-case form is reached by shifting from
// 'A' to 'a'.
bool ZacinaKodem(const std::string& popis, const char* kody) {
  // Something must follow the code letter: "$K" alone has two characters and is refused, while
  // "$k1" matches "KTV".
  if (popis.size() <= 2 || popis[0] != '$') return false;
  for (const char* k = kody; *k; ++k)
    if (popis[1] == *k || popis[1] == *k - 'A' + 'a') return true;
  return false;
}

}  // namespace

// The catalogue is loaded here, before the dialog is initialised, because OnInitDialog fills the
// combo from the names already held. If the file cannot be opened, the warning box appears during
// construction and the combo starts empty.
C_DialPrvek::C_DialPrvek() : C_EditorZaznamu(DLG_PRVEK, OvladacePrvku()) {
  OtevriCiselnik(ciselnik, CISELNIK_INVESTICE);
}

C_DialPrvek::~C_DialPrvek() = default;

void C_DialPrvek::OnInitDialog() {
  NaplnSeznamPopisu();
  pripojky.NastavTexty(O());
}

void C_DialPrvek::NaplnSeznamPopisu() { O().SetItems(IDC_SEZNAM_POPISU, ciselnik.Jmena()); }

// The handlers fetch the edited record through this method instead of using `upravovany` directly.
// The pointer is checked together with the id noted when the record was filled in, and callers
// must be ready for null.
S_Trasa* C_DialPrvek::Upravovany() {
  return PlatnyZaznam(C_Trasa::GetPointer(), upravovany, id_upravovaneho);
}

// The title set here is the general one. Filling a record or laying out a first object writes a
// title for its type afterwards, so this has to run before them.
void C_DialPrvek::NastavTexty() {
  C_Dialog::NastavTexty();
  O().SetTitle(TextJazyka(307, "Prvek trasy"));
  pripojky.NastavTexty(O());
}

// The topic follows the record on display, not the one being edited; 0 is returned when none is
// displayed, as during the entry of a first object.
int C_DialPrvek::TemaNapovedy() {
  S_Trasa* z = Zobrazeny();
  if (!z) return 0;
  switch (z->typ) {
    case TYP_TEREN: return 599;
    case TYP_SACHTA: return 598;
    case TYP_INVESTICE: return 600;
    case TYP_VLOZKA: return 601;
    default: return 594;
  }
}

void C_DialPrvek::UkazSloupecSachty(bool ukaz) {
  for (int id : SLOUPEC_SACHTY) O().Show(id, ukaz);
}

// Used for crossings and connections, whose levels are not typed here. The four manhole fields are
// turned off as well; NaplnZaznamem enables those only in its manhole branch, while the level
// fields and their boxes come back with every record.
void C_DialPrvek::ZakazUrovne() {
  for (int id : UROVNE) O().Enable(id, false);
  for (int id : ZADANE) O().Enable(id, false);
  for (int id : {IDC_POKLOP, IDC_DNO_SACHTY, IDC_LEVA_SIRKA, IDC_PRAVA_SIRKA}) O().Enable(id, false);
}

// Shows the two value fields under the labels given. It can show the side box but does not hide
// it, so a caller passing false for `strana` relies on the box having been hidden earlier.
void C_DialPrvek::UkazHodnoty(const std::string& popisek1, const std::string& popisek2, bool strana) {
  plt::Controls& o = O();
  for (int id : {IDC_POPISEK_1, IDC_POPISEK_2, IDC_HODNOTA_1, IDC_HODNOTA_2}) o.Show(id, true);
  o.SetText(IDC_POPISEK_1, popisek1);
  o.SetText(IDC_POPISEK_2, popisek2);
  if (strana) {
    o.Show(IDC_LEVA, true);
    o.SetText(IDC_LEVA, TextJazyka(463, "Připojena zleva"));
  }
}

// Shared by an existing connection and a new one. A missing description leaves the field
// untouched, which works because both callers have emptied it before. The first value field takes
// the diameter as a whole number, the second the flow.
void C_DialPrvek::NaplnVlozku(const std::optional<std::string>& popis, double dn, double prutok,
                              unsigned char leva) {
  plt::Controls& o = O();
  if (popis) o.SetText(IDC_POPIS, *popis);
  o.SetText(IDC_HODNOTA_2, F2(prutok));
  o.SetText(IDC_HODNOTA_1, plt::Format("%d", Cele(dn)));
  o.Check(IDC_LEVA, leva != 0);
  UkazHodnoty(TextJazyka(467, "DN [mm]"), TextJazyka(470, "Průtok [l/s]"), true);
}

// With a null record or no controls nothing changes, and the record displayed before remains.
void C_DialPrvek::Napln(S_Trasa* zaznam) {
  if (!zaznam || !MaOvladace()) return;
  NaplnZaznamem(zaznam);
}

// The common part first puts the dialog into a neutral state, then the switch shows, enables and
// fills what the type needs. A control that only one type uses must therefore be hidden or reset
// before the switch, or it lingers from the previously displayed record.
void C_DialPrvek::NaplnZaznamem(S_Trasa* r) {
  C_Trasa* trasa = C_Trasa::GetPointer();
  plt::Controls& o = O();
  // 1: nothing reacts to the writes below as to typing until the record is set as edited
  upravovany = nullptr;
  zobrazeny = r;
  id_zobrazeneho = r->id;
  o.Show(IDC_NA_SACHTU, false);
  o.Show(IDC_CISELNIK, false);

  // 2: the slopes below and above the record
  const double pod = trasa ? trasa->VratSpad(r->staniceni - 0.01) * 1000.0 : 0.0;
  // The slope is sampled 0.01 before and after the station, since it may break at the record
  // itself. The factor 1000 turns a ratio into per mille: 0.005 is shown as 5.00 ‰. Without a
  // route both slopes are 0.
  const double nad = trasa ? trasa->VratSpad(r->staniceni + 0.01) * 1000.0 : 0.0;
  std::string spady;
  if (r->typ == TYP_SACHTA && r->sachta)
    spady = dll_lang_Format(541, "sklon pod %0.2lf ‰, nad %0.2lf ‰, Q odtok %0.2lf l/s, přítok %0.2lf l/s",
                            pod, nad, r->sachta->q_odtok, r->sachta->q_pritok);
  else
    spady = dll_lang_Format(542, "sklon pod %0.2lf ‰, nad %0.2lf ‰", pod, nad);

  // 3
  o.Show(IDC_SEZNAM_POPISU, false);
  // The previous record may have been a crossing or a connection, for which ZakazUrovne disabled
  // these fields.
  for (int id : UROVNE) o.Enable(id, true);
  for (int id : ZADANE) o.Enable(id, true);
  o.Enable(IDC_PRIDAT, false);
  // Copying between levels makes sense only for the types whose levels can be typed; crossings and
  // connections have theirs disabled below.
  const bool kopie = r->typ == TYP_TEREN || r->typ == TYP_SACHTA;
  for (int id : KOPIE) o.Show(id, kopie);
  o.Show(IDC_NA_SACHTU, r->typ == TYP_TEREN);
  o.Show(IDC_PRIDAT, true);
  o.Show(IDC_SMAZAT, true);
  if (!o.DialogShown()) UkazOkno();

  // 4: the manhole column and the grid for a manhole only
  const bool sachta = r->typ == TYP_SACHTA && r->sachta;
  // The type alone is not enough: a record of manhole type that carries no manhole data gets
  // neither the column nor the grid, and its branch in the switch ends at once.
  UkazSloupecSachty(sachta);
  o.Show(IDC_PRIPOJKY, sachta);

  // 5
  upravovany = r;
  // The id is stored together with the pointer because Upravovany() checks both. From here on the
  // change handlers compare what is typed with this record.
  id_upravovaneho = r->id;
  for (int id : {IDC_POPISEK_POPISU, IDC_POPIS}) o.Show(id, true);
  for (int id : {IDC_POPISEK_1, IDC_POPISEK_2, IDC_HODNOTA_1, IDC_HODNOTA_2, IDC_LEVA, IDC_JINA_KOTA_ZADANA,
                 IDC_JINA_KOTA, IDC_ATYP, IDC_NADPIS_PRIPOJEK})
    o.Show(id, false);
  // Emptied for every type, because a record without a description writes nothing here and would
  // otherwise show the text of the one before.
  o.SetText(IDC_POPIS, "");

  // 6: the values, the "given" boxes from the record's flags
  o.SetText(IDC_STANICENI, F2(r->staniceni));
  o.SetText(IDC_TEREN, F2(r->teren));
  // A level counts as given when its flag is '*'; any other character leaves the box clear. The
  // same holds for the three boxes below.
  o.Check(IDC_TEREN_ZADAN, r->teren_zadan == '*');
  o.SetText(IDC_UPR_TEREN, F2(r->upr_teren));
  o.Check(IDC_UPR_TEREN_ZADAN, r->upr_teren_zadan == '*');
  o.SetText(IDC_KOTA_HORNI, F2(r->kota_horni));
  o.Check(IDC_NIVELETA_ZADANA, r->niveleta_zadana == '*');
  o.SetText(IDC_KOTA_DOLNI, F2(r->kota_dolni));
  o.SetText(IDC_PODSYP, F2(r->podsyp));
  o.Check(IDC_PODSYP_ZADAN, r->podsyp_zadan == '*');

  // 7: the trench depth
  o.SetText(IDC_HLOUBKA, F2(ReferencniTeren(*r) - r->kota_dolni + r->podsyp));

  // 9: by type
  switch (r->typ) {
    case TYP_TEREN:
      o.SetTitle(dll_lang_Format(458, "Bod terénu - %s", spady.c_str()));
      for (int id : {IDC_POPISEK_POPISU, IDC_POPIS}) o.Show(id, false);
      break;
    case TYP_SACHTA: {
      if (!r->sachta) break;
      const C_Sach& s = *r->sachta;
      // These fields may still be disabled from a crossing or connection shown earlier, and no
      // earlier step of the filling enables them.
      for (int id : {IDC_POKLOP, IDC_DNO_SACHTY, IDC_LEVA_SIRKA, IDC_PRAVA_SIRKA}) o.Enable(id, true);
      for (int id : {IDC_JINA_KOTA_ZADANA, IDC_JINA_KOTA, IDC_ATYP, IDC_NADPIS_PRIPOJEK}) o.Show(id, true);
      o.SetTitle(dll_lang_Format(459, "Šachta - %s", spady.c_str()));
      if (s.popis) o.SetText(IDC_POPIS, *s.popis);
      o.SetText(IDC_UHEL, F2(s.uhel));
      o.SetText(IDC_POKLOP, F2(s.kota_poklopu));
      o.SetText(IDC_DNO_SACHTY, F2(s.dolni_kota));
      o.SetText(IDC_LEVA_SIRKA, F2(s.dolni_okraj));
      o.SetText(IDC_PRAVA_SIRKA, F2(s.horni_okraj));
      o.Check(IDC_ATYP, s.atyp != 0);
      // This box comes from the route record itself, not from the manhole data like the fields
      // around it.
      o.Check(IDC_VYTLAK, r->skryt_vysledek != 0);
      pripojky.Napln(o, r->sachta.get());
      break;
    }
    case TYP_INVESTICE: {
      o.SetTitle(dll_lang_Format(460, "Křížení - %s", spady.c_str()));
      o.Show(IDC_CISELNIK, true);
      ZakazUrovne();
      // A crossing takes its description from the combo with the catalogue names, so the plain
      // field gives way to it.
      o.Show(IDC_POPIS, false);
      o.Show(IDC_SEZNAM_POPISU, true);
      o.Show(IDC_JINA_KOTA_ZADANA, true);
      o.Show(IDC_JINA_KOTA, true);
      std::string popisek = TextJazyka(467, "DN [mm]");
      std::string rozmer;
      if (r->investice) {
        const S_Investice& i = *r->investice;
        rozmer = plt::Format("%d", Cele(i.dn));
        o.SetText(IDC_SEZNAM_POPISU, i.popis ? *i.popis : std::string());
        // The code at the start of the description decides how the size is written. With "$K1", dn
        // 800 and dn2 600 the field reads "800/600" and the label asks for width and height;
        // without a code it stays a whole DN.
        if (i.popis && ZacinaKodem(*i.popis, "KTV")) {
          popisek = TextJazyka(472, "Rozměr š/v [mm]");
          rozmer = plt::Format("%d/%d", Cele(i.dn), Cele(i.dn2));
        } else if (i.popis && ZacinaKodem(*i.popis, "S")) {
          // This diameter is in metres, so it keeps its decimals; written as a whole number like
          // the others, 1.2 would lose its fraction.
          popisek = TextJazyka(471, "Průměr [m]");
          rozmer = F2(i.dn);
        }
        o.SetText(IDC_HODNOTA_2, F2(i.dno));
      }
      o.SetText(IDC_HODNOTA_1, rozmer);
      UkazHodnoty(popisek, TextJazyka(468, "Kóta dna"), false);
      break;
    }
    case TYP_VLOZKA: {
      o.SetTitle(dll_lang_Format(461, "Přípojka - %s", spady.c_str()));
      ZakazUrovne();
      if (r->vlozka) NaplnVlozku(r->vlozka->popis, r->vlozka->dn, r->vlozka->prutok, r->vlozka->leva);
      break;
    }
    default: break;
  }

  // 10: a pair of equal levels is kept equal while the first of them is typed
  kopirovat_teren = std::fabs(r->teren - r->upr_teren) < 0.01 ? 1 : 0;
  // The tolerance is 0.01: levels of 247.500 and 247.504 count as equal, and the outflow level
  // will follow the inflow level as it is typed, while 247.50 and 247.30 stay independent. The
  // flag is worked out anew for each record, and OnChange clears it once the user types in the
  // second field.
  kopirovat_niveletu = std::fabs(r->kota_horni - r->kota_dolni) < 0.01 ? 1 : 0;

  o.UpdateLayout();
  // 2 and 11
  NaplnZaklad();
}

// ---- first-object layout ----

void C_DialPrvek::RozvrhniProTyp(int typ) {
  plt::Controls& o = O();
  S_NovyBod& bod = S_NovyObjekt.bod;
  // A first object has no record behind it, so there is nothing for the handlers to compare with.
  upravovany = nullptr;
  // Only the station and levels are zeroed. The dialog position in the same structure is kept, as
  // are the manhole, crossing and connection values offered further down.
  bod.staniceni = bod.teren = bod.upr_teren = bod.kota_horni = bod.kota_dolni = bod.podsyp = 0.0;
  o.Show(IDC_SEZNAM_POPISU, false);
  for (int id : UROVNE) o.Enable(id, true);
  for (int id : ZADANE) o.Enable(id, true);
  for (int id : {IDC_JINA_KOTA_ZADANA, IDC_JINA_KOTA, IDC_NADPIS_PRIPOJEK, IDC_ATYP}) o.Show(id, false);
  UkazSloupecSachty(false);
  o.Enable(IDC_PRIDAT, false);
  for (int id : KOPIE) o.Show(id, typ == TYP_TEREN);
  for (int id : {IDC_POPISEK_POPISU, IDC_POPIS}) o.Show(id, true);
  for (int id : {IDC_POPISEK_1, IDC_POPISEK_2, IDC_HODNOTA_1, IDC_HODNOTA_2, IDC_LEVA}) o.Show(id, false);
  o.Show(IDC_PRIPOJKY, false);
  o.SetText(IDC_POPIS, "");
  o.SetText(IDC_STANICENI, F2(bod.staniceni));
  o.SetText(IDC_TEREN, F2(bod.teren));
  o.SetText(IDC_UPR_TEREN, F2(bod.upr_teren));
  o.SetText(IDC_KOTA_HORNI, F2(bod.kota_horni));
  o.SetText(IDC_KOTA_DOLNI, F2(bod.kota_dolni));
  o.SetText(IDC_PODSYP, F2(bod.podsyp));
  // All boxes start ticked and the change handlers leave them alone, since in this mode OnChange
  // has no record to measure a difference against.
  for (int id : ZADANE) o.Check(id, true);
  // Both terrains are equal here, so no choice of reference terrain is needed as it is for an
  // existing record.
  o.SetText(IDC_HLOUBKA, F2(bod.teren - bod.kota_dolni + bod.podsyp));

  switch (typ) {
    case TYP_TEREN:
      o.SetTitle(TextJazyka(464, "Nový bod terénu"));
      for (int id : {IDC_POPISEK_POPISU, IDC_POPIS}) o.Show(id, false);
      break;
    case TYP_SACHTA: {
      const S_NovaSachta& s = S_NovyObjekt.sachta;
      UkazSloupecSachty(true);
      for (int id : {IDC_NADPIS_PRIPOJEK, IDC_ATYP}) o.Show(id, true);
      // The grid shows where the connections go; they are entered once the manhole exists.
      pripojky.Napln(o, nullptr);
      o.Enable(IDC_PRIPOJKY, false);
      o.SetTitle(TextJazyka(465, "Nová šachta"));
      o.SetText(IDC_POPIS, s.popis && !s.popis->empty() ? *s.popis : "???");
      o.SetText(IDC_UHEL, F2(s.uhel));
      o.SetText(IDC_POKLOP, F2(s.kota_poklopu));
      o.SetText(IDC_DNO_SACHTY, F2(s.dno));
      o.SetText(IDC_LEVA_SIRKA, F2(s.leva_sirka));
      o.SetText(IDC_PRAVA_SIRKA, F2(s.prava_sirka));
      o.Check(IDC_ATYP, s.atyp != 0);
      o.Check(IDC_VYTLAK, false);
      o.Show(IDC_JINA_KOTA_ZADANA, true);
      o.Show(IDC_JINA_KOTA, true);
      break;
    }
    case TYP_INVESTICE: {
      const S_NovaInvestice& i = S_NovyObjekt.investice;
      o.SetTitle(TextJazyka(466, "Nové křížení"));
      ZakazUrovne();
      o.Show(IDC_POPIS, false);
      o.Show(IDC_SEZNAM_POPISU, true);
      const double zlomek = i.dn - std::trunc(i.dn);
      // Whole sizes are written without decimals, others with four: 300 gives "300" and 1.2 gives
      // "1.2000". A fraction below 0.001 is taken as rounding noise and dropped.
      o.SetText(IDC_HODNOTA_1, std::fabs(zlomek) >= 0.001 ? plt::Format("%0.4lf", i.dn) : plt::Format("%d", Cele(i.dn)));
      o.SetText(IDC_HODNOTA_2, F2(i.kota));
      UkazHodnoty(TextJazyka(467, "DN [mm]"), TextJazyka(468, "Kóta dna"), false);
      o.Show(IDC_JINA_KOTA_ZADANA, true);
      o.Show(IDC_JINA_KOTA, true);
      break;
    }
    case TYP_VLOZKA: {
      const S_NovaVlozka& v = S_NovyObjekt.vlozka;
      o.SetTitle(TextJazyka(469, "Nová přípojka"));
      ZakazUrovne();
      NaplnVlozku(v.popis, v.dn, v.prutok, v.leva);
      break;
    }
    default: break;
  }
  o.UpdateLayout();
}

// Without controls the result is the same as if the user had pressed Escape. The mode and the type
// are set before any control is touched, and NastavTexty comes before RozvrhniProTyp so that the
// title for the type replaces the general one.
int C_DialPrvek::SpustPrvniObjekt(int typ) {
  if (!MaOvladace()) return plt::ID_ESCAPE;
  prvni_objekt = 1;
  typ_noveho = typ;
  zobrazeny = nullptr;
  id_zobrazeneho = -1;
  modalni_ = true;
  NastavTexty();
  plt::Controls& o = O();
  o.Show(IDC_CISELNIK, false);
  o.Show(IDC_NA_SACHTU, false);
  o.MoveDialog(S_NovyObjekt.bod.x, S_NovyObjekt.bod.y);
  // There is no record yet to delete or to add another next to, so both buttons go.
  o.Show(IDC_PRIDAT, false);
  o.Show(IDC_SMAZAT, false);
  RozvrhniProTyp(typ);
  NaplnZaklad();
  return SpustModalne();
}

// ---- change handlers ----

void C_DialPrvek::ZapisSUdalosti(int id, const std::string& text) {
  // The handler is called explicitly after the write, so a level filled by the program has the
  // same consequences as one typed by hand. The chains are short: a terrain or inflow level passes
  // its text to its partner, whose own handler passes nothing back.
  O().SetText(id, text);
  OnChange(id);
}

void C_DialPrvek::OnChange(int id) {
  plt::Controls& o = O();
  if (id == IDC_PRIPOJKY) {
    pripojky.PriZmene(o);
    return;
  }
  // In first-object mode `r` is null, and so it is when the edited record is no longer valid.
  // Apart from the copying done for a first object, every branch below then does nothing.
  S_Trasa* r = prvni_objekt ? nullptr : Upravovany();
  auto hodnota = [&] { return CisloOvladace(o, id, 64); };
  switch (id) {
    case IDC_STANICENI:
      if (r && ZmenaStaniceni()) pripojky.ZrusZmenu();
      break;
    case IDC_TEREN:
      if (prvni_objekt) {
        ZapisSUdalosti(IDC_UPR_TEREN, o.Text(IDC_TEREN));
      } else if (r) {
        // The copy goes through the handler, so the modified terrain also updates its own box. If
        // the record holds 250.00 for both and 250.30 is typed, both boxes are ticked; typing
        // 250.00 again clears both.
        if (kopirovat_teren) ZapisSUdalosti(IDC_UPR_TEREN, o.Text(IDC_TEREN));
        o.Check(IDC_TEREN_ZADAN, std::fabs(hodnota() - r->teren) > 0.01);
      }
      break;
    case IDC_UPR_TEREN:
      if (!r) break;
      // Only typing in this field itself breaks the pair. When the text arrives as a copy from the
      // existing terrain, the focus is elsewhere and the two keep moving together.
      if (o.HasFocus(IDC_UPR_TEREN)) kopirovat_teren = 0;
      o.Check(IDC_UPR_TEREN_ZADAN, std::fabs(hodnota() - r->upr_teren) > 0.01);
      break;
    case IDC_KOTA_HORNI:
      if (prvni_objekt) {
        ZapisSUdalosti(IDC_KOTA_DOLNI, o.Text(IDC_KOTA_HORNI));
      } else if (r) {
        // The box is only ticked here, never cleared, because it serves both the inflow and the
        // outflow level: clearing it when one returns to its stored value would lose the mark made
        // by the other.
        if (std::fabs(hodnota() - r->kota_horni) > 0.01) o.Check(IDC_NIVELETA_ZADANA, true);
        if (kopirovat_niveletu) ZapisSUdalosti(IDC_KOTA_DOLNI, o.Text(IDC_KOTA_HORNI));
      }
      break;
    // The sump test below uses the stored levels, not the typed ones, so it gives the same answer
    // throughout the typing. With 247.50 stored for both, typing 247.20 puts 247.20 into the
    // manhole bottom too.
    case IDC_KOTA_DOLNI:
      if (!r) break;
      if (o.HasFocus(IDC_KOTA_DOLNI)) kopirovat_niveletu = 0;
      if (std::fabs(hodnota() - r->kota_dolni) > 0.01) o.Check(IDC_NIVELETA_ZADANA, true);
      // A manhole without a sump keeps its bottom on the downstream level.
      if (r->sachta && std::fabs(r->kota_dolni - r->sachta->dolni_kota) < 0.01)
        o.SetText(IDC_DNO_SACHTY, o.Text(IDC_KOTA_DOLNI));
      break;
    case IDC_PODSYP:
      // The bedding has a finer tolerance than the levels: a change of 0.005 ticks this box but
      // would not tick theirs.
      if (r) o.Check(IDC_PODSYP_ZADAN, std::fabs(hodnota() - r->podsyp) > 0.001);
      break;
    default: break;
  }
}

void C_DialPrvek::OnClick(int id) {
  plt::Controls& o = O();
  // Copies at most 31 characters from the first control to the second and runs the target's
  // handler, so the "given" boxes follow just as they do after typing.
  auto kopie = [&](int z, int do_) { ZapisSUdalosti(do_, plt::Utf8Left(o.Text(z), 31)); };
  switch (id) {
    case plt::ID_ENTER: OnPotvrdit(); return;
    case IDC_PRIDAT: Pouzij(0); return;
    case IDC_ZMENIT: Pouzij(1); return;
    case IDC_SMAZAT: OnSmazat(); return;
    case IDC_NA_SACHTU: OnZmenitNaSachtu(); return;
    case IDC_CISELNIK: OtevriSouborCiselniku(ciselnik); return;
    case IDC_KOPIE_1003_1002: kopie(IDC_UPR_TEREN, IDC_TEREN); return;
    case IDC_KOPIE_1002_1003: kopie(IDC_TEREN, IDC_UPR_TEREN); return;
    case IDC_KOPIE_1005_1004: kopie(IDC_KOTA_DOLNI, IDC_KOTA_HORNI); return;
    case IDC_KOPIE_1004_1005: kopie(IDC_KOTA_HORNI, IDC_KOTA_DOLNI); return;
    default: break;
  }
  // Buttons not handled above are first offered to the record navigation; only what that declines
  // reaches the base dialog.
  if (!Naviguj(id)) C_Dialog::OnClick(id);
}

// OnInitDialog fills the combo once, but the user can get at the catalogue through the "..."
// button while the editor is open, so the list is dealt with again whenever the combo is entered.
void C_DialPrvek::OnFocus(int id) {
  if (id == IDC_SEZNAM_POPISU) ObnovCiselnik(IDC_SEZNAM_POPISU, ciselnik);
}

// This key leads to a fixed topic that TemaNapovedy does not return for any record type.
void C_DialPrvek::OnKey(int key) {
  if (key == plt::KEY_NUMPAD8) OtevriNapovedu(597);
}

#pragma once
// The record editor of the route's point-like records: terrain points, manholes, crossings and
// branch pieces, with the grid of a manhole's house connections. Modeless, made once by the
// engine; the route table also runs it modally for a first object of one of its four types.

#include <memory>
#include <optional>
#include <string>

#include "dialogs/ciselnik.h"
#include "dialogs/editor.h"
#include "dialogs/prvni_objekt.h"

class C_Sach;
struct S_Trasa;

// The controls of the editor that this file and its window both know by name.
enum : int {
  IDC_POPIS = 1001,          // manhole name, branch-piece name
  IDC_TEREN = 1002,
  IDC_UPR_TEREN = 1003,
  IDC_KOTA_HORNI = 1004,
  IDC_KOTA_DOLNI = 1005,
  IDC_PODSYP = 1006,
  IDC_TEREN_ZADAN = 1007,
  IDC_UPR_TEREN_ZADAN = 1008,
  IDC_NIVELETA_ZADANA = 1009,
  IDC_UHEL = 1010,
  IDC_PODSYP_ZADAN = 1011,
  IDC_SEZNAM_POPISU = 1012,  // crossing descriptions, from the catalogue
  IDC_HLOUBKA = 1013,
  IDC_POPISEK_POPISU = 1014,
  IDC_POPISEK_1 = 1015,
  IDC_POPISEK_2 = 1016,
  IDC_LEVA = 1017,
  IDC_HODNOTA_1 = 1018,      // crossing dimensions; branch-piece DN
  IDC_HODNOTA_2 = 1019,      // crossing bottom; branch-piece flow
  IDC_PRIPOJKY = 1042,       // the connections grid
  IDC_POPISEK_UHLU = 1046,
  IDC_OBRAZEK_SACHTY = 1078,
  IDC_POPISEK_POKLOPU = 1122,
  IDC_POKLOP = 1123,
  IDC_POPISEK_LEVE = 1124,
  IDC_LEVA_SIRKA = 1125,
  IDC_POPISEK_PRAVE = 1126,
  IDC_PRAVA_SIRKA = 1127,
  IDC_NADPIS_PRIPOJEK = 1128,
  IDC_ATYP = 1135,
  IDC_JINA_KOTA = 1159,
  IDC_JINA_KOTA_ZADANA = 1160,
  IDC_POPISEK_DNA = 1167,
  IDC_DNO_SACHTY = 1168,
  IDC_VYTLAK = 1174,
  IDC_NA_SACHTU = 1184,
  IDC_KOPIE_1003_1002 = 103,
  IDC_KOPIE_1002_1003 = 104,
  IDC_KOPIE_1005_1004 = 105,
  IDC_KOPIE_1004_1005 = 106,
};

// Every control of the editor.
const TabulkaOvladacu& OvladacePrvku();
// The controls of the manhole column, shown for a manhole only.
extern const int SLOUPEC_SACHTY[11];

// The connections grid of the shown manhole: every connection a row, and an empty row to type a
// new one into.
class C_DialPripojky {
 public:
  // Shows the grid with the manhole's connections (null: the grid is shown as it is). The grid
  // counts as edited afterwards, as a written first name always did.
  void Napln(plt::Controls& o, C_Sach* manhole);
  // A manhole object holding a connection for every row with anything in it; kept until the
  // next one is built.
  C_Sach* VytvorSachtu(plt::Controls& o);
  void ZrusZmenu() { zmeneno = 0; }
  // A cell was edited: the grid counts as edited, and an empty row stays at the end.
  void PriZmene(plt::Controls& o);
  // The column headings (language text 259, split at its runs of spaces).
  void NastavTexty(plt::Controls& o);

  unsigned char zmeneno = 0;
  C_Sach* sachta = nullptr;  // not owned
  std::unique_ptr<C_Sach> nova_sachta;
};

class C_DialPrvek : public C_EditorZaznamu, public I_ModalniEditor {
 public:
  C_DialPrvek();
  ~C_DialPrvek() override;

  // After the controls are connected: the description list from the catalogue.
  void OnInitDialog();

  // C_DialogKresli: shows and fills the editor; nothing for null.
  void Napln(S_Trasa* zaznam) override;

  void Pouzij(int zmena) override;
  void OnSmazat();
  void OnPotvrdit() { Potvrd(); }
  void OnZmenitNaSachtu();
  // The values of the controls into the first-object groups of S_NovyObjekt.
  void UlozNovyObjekt();
  void RozvrhniProTyp(int typ);

  // I_ModalniEditor: a first object of type 0, 1, 3 or 4.
  int SpustPrvniObjekt(int typ) override;

  // plt::ControlEvents
  void OnChange(int id) override;
  void OnClick(int id) override;
  void OnFocus(int id) override;
  void OnKey(int key) override;

  int typ_noveho = 0;
  unsigned char prvni_objekt = 0;
  unsigned char kopirovat_teren = 1;
  unsigned char kopirovat_niveletu = 1;
  C_Ciselnik ciselnik{true};
  C_DialPripojky pripojky;
  S_Trasa* upravovany = nullptr;
  int id_upravovaneho = -1;

 protected:
  void NastavTexty() override;
  int TemaNapovedy() override;
  void NaplnZaznamem(S_Trasa* zaznam) override;

 private:
  // What the controls say, by the reading rules: S stationing, N and M the terrains, U and D the
  // pipe levels, D0 the downstream edit whatever its box, P the subbase (-1000.0: not given).
  struct S_Hodnoty {
    double S, N, M, U, D, D0, P;
  };
  S_Hodnoty NactiOvladace(bool s_jinou_kotou);
  S_Trasa* Upravovany();
  // Writes a control and runs its change handler, as the copies between rows do.
  void ZapisSUdalosti(int id, const std::string& text);
  void UkazSloupecSachty(bool ukaz);
  // The type's two values with their labels, and for a branch piece the side it joins from.
  void UkazHodnoty(const std::string& popisek1, const std::string& popisek2, bool strana);
  void NaplnVlozku(const std::optional<std::string>& popis, double dn, double prutok, unsigned char leva);
  void ZakazUrovne();
  void NaplnSeznamPopisu();
  // The crossing's description from the combo box, with the "$K" rule.
  std::string PopisInvestice();
  // The crossing's two dimensions from 1018 under the description's "$" rule.
  void RozmeryInvestice(const std::string& popis, double& a, double& b);
};

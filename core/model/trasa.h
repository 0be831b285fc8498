#pragma once
// The route: one list of stationed records, kept sorted by stationing, with a typed sub-record
// per object kind. Every part of the program reaches it through C_Trasa::GetPointer() and reads
// and writes the records directly, so the records are plain data with public fields.
//
// Ownership: the route owns its nodes and records (the intrusive list below keeps their
// addresses stable while callers walk it); a record owns its sub-record (std::unique_ptr), its
// names and its attribute list. Pair partners and linked profiles are plain, non-owning pointers.

#include <array>
#include <iosfwd>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/profily.h"
#include "model/sach.h"
#include "model/simul.h"

// Object type of a record (S_Trasa::typ). There is no type 9.
enum TypPrvku : int32_t {
  TYP_NOVY = -1,  // just inserted, before its adder sets the type
  TYP_TEREN = 0,
  TYP_SACHTA = 1,
  TYP_MATERIAL = 2,
  TYP_INVESTICE = 3,
  TYP_VLOZKA = 4,
  TYP_CHRANICKA = 5,
  TYP_VYKOP = 6,
  TYP_KULTURA = 7,
  TYP_KATASTR = 8,
  TYP_SOUBEH = 10,
  TYP_PARCELA = 11,
  TYP_POVODI = 12,
  TYP_VKOTA = 13,
  TYP_POPIS = 14,
  // State code of the older text reader's connection section; no record has it, but the
  // queries that list "vertical" types accept it.
  TYP_PRIPOJKA = 1001,
};

// Pipe profile shape of a material (S_Mat::tvar).
enum TvarProfilu : unsigned char {
  TVAR_KRUHOVY = 1,   // circular
  TVAR_VEJCITY = 2,   // egg-shaped, height 1.5 x width
  TVAR_T = 3,         // code 't', height 0.634 x width
  TVAR_POLYGON = 4,   // user polygon of g_ProfilyPotrubi
};

// Hydraulic formula of the project.
enum HydraulickaMetoda : int32_t {
  METODA_COLEBROOK = 1,
  METODA_MANNING = 2,
  METODA_PAVLOVSKY = 3,
};

// A level at or below this is "not given"; callers pass -1000.0.
constexpr double NEZADANA_KOTA = -1000.0;
constexpr double MEZ_NEZADANE_KOTY = -999.99;
// x, y of a record without plan coordinates: the DBL_MIN that the adders set, or anything in
// (0, BEZ_SOURADNIC_MEZ]. Negative coordinates are real: the national grid has nothing else.
constexpr double BEZ_SOURADNIC = DBL_MIN;
constexpr double BEZ_SOURADNIC_MEZ = 2.2250738585072014e-307;

// Kinds of record that a stationing shift moves: bit k set moves kind k.
struct S_POSUNY {
  enum : int32_t {
    BODY = 1 << 0,
    SACHTY = 1 << 1,
    VLOZKY = 1 << 2,
    MATERIALY = 1 << 3,
    INVESTICE = 1 << 4,
    CHRANICKY = 1 << 5,
    SOUBEHY = 1 << 6,
    VYKOPY = 1 << 7,
    KULTURY = 1 << 8,
    KATASTRY = 1 << 9,
    PARCELY = 1 << 10,
    POVODI = 1 << 11,
    VKOTY = 1 << 12,
    POPISY = 1 << 13,
  };
  int32_t priznaky = 0;
};

struct S_Trasa;
class C_DXFVstup;

// User attribute carried from the project file (singly linked, owned by its record).
struct SL_Atribut {
  SL_Atribut* next = nullptr;
  std::string nazev;
  std::string hodnota;
};

// Frees a whole attribute list; head and tail become null.
void SmazAtributy(SL_Atribut*& hlava, SL_Atribut*& konec);

// Pipe material.
struct S_Mat {
  unsigned char tvar = TVAR_KRUHOVY;  // TvarProfilu
  double dn = 0.0;                    // mm; the height for shaped profiles
  std::optional<std::string> popis;
  float drsnost = 0.0f;               // wall roughness, m
  float manning = 0.0f;               // reciprocal of n
  std::string nazev_profilu;          // user pipe profile in g_ProfilyPotrubi; empty when none
};

// Object crossing.
struct S_Investice {
  char typ = 0;
  double dn = 0.0;
  double dn2 = 0.0;  // 0.1 or less: a circular profile of diameter dn
  double dno = NEZADANA_KOTA;
  std::optional<std::string> popis;
};

// Branch piece.
struct S_Vlozka {
  double dn = 0.0;
  unsigned char leva = 0;
  std::optional<std::string> popis;
  double prutok = -1.0;  // -1 or less: no inflow
};

// One end of a protective sleeve.
struct S_Chranicka {
  S_Trasa* partner = nullptr;
  unsigned char zacatek = 0;  // 1 on the start (the lower stationing)
  double rozdil_nivelety = 0.0;
  int32_t dn = 0;
  std::optional<std::string> popis;  // start only
};

// One end of a parallel run.
struct S_Soubeh {
  int32_t uroven = 0;  // the level given to PridejSoubeh, negated; the same on both ends
  S_Trasa* partner = nullptr;
  unsigned char zacatek = 0;
  std::optional<std::string> popis;           // start only
  std::unique_ptr<C_SeznamBoduSoubehu> body;  // start only
};

// Trench shape from its stationing upwards.
struct S_Vykop {
  double ls = 0.0;
  double sd = 0.0;
  double ps = 0.0;
  std::string nazev_profilu;  // cross-section in g_ProfilyVykopu; empty when none
};

// Elevation mark.
struct S_VKota {
  static constexpr size_t max_text = 64;  // characters kept of `text`

  double kota = NEZADANA_KOTA;
  int32_t orientace = 11;  // 11, 12, 21 or 22
  std::string text;
  int32_t vypln = 0;
  uint32_t barva = 0;  // 0x00BBGGRR, as the project files store it
  int32_t vyska_popisu = 20;
};

// One line of a multi-line text; `delka` is the size the line was given room for.
struct S_RadekTextu {
  std::string text;
  int32_t delka = 0;
};

struct S_Texty {
  std::vector<S_RadekTextu> radky;
  int Pocet() const { return static_cast<int>(radky.size()); }
};

// Label.
struct S_Popis {
  double kota = NEZADANA_KOTA;
  std::unique_ptr<S_Texty> texty;
  double podtrzeni_st = 0.0;
  double podtrzeni_kota = 0.0;
  uint32_t barva = 0;  // 0x00BBGGRR
  int32_t vyska_popisu = 20;
  int32_t cary = 1;
  int32_t orientace = 0;
};

// Vertex in the form the hydraulic library takes; z is always 0.
struct S_BodPolygonu {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// Name cell of a strip record (land use, cadastral area, parcel, catchment).
struct S_NazevPasu {
  std::optional<std::string> nazev;  // null when the record has no name
};

// One route record.
struct S_Trasa {
  S_Trasa() = default;
  ~S_Trasa();
  S_Trasa(const S_Trasa&) = delete;
  S_Trasa& operator=(const S_Trasa&) = delete;

  double x = BEZ_SOURADNIC;
  double y = BEZ_SOURADNIC;
  bool MaSouradnice() const { return !(x > 0.0 && x <= BEZ_SOURADNIC_MEZ); }
  int32_t typ = TYP_NOVY;
  double staniceni = 0.0;
  double teren = NEZADANA_KOTA;
  char teren_zadan = ' ';
  double upr_teren = NEZADANA_KOTA;
  char upr_teren_zadan = ' ';
  double kota_horni = NEZADANA_KOTA;
  char niveleta_zadana = ' ';
  double kota_dolni = NEZADANA_KOTA;
  double podsyp = NEZADANA_KOTA;
  char podsyp_zadan = ' ';
  std::unique_ptr<C_Sach> sachta;
  std::unique_ptr<S_Mat> material;
  C_PricnyProfil* profil_potrubi = nullptr;  // linked by name, owned by g_ProfilyPotrubi
  std::unique_ptr<S_Investice> investice;
  std::unique_ptr<S_Vlozka> vlozka;
  std::unique_ptr<S_Chranicka> chranicka;
  std::unique_ptr<S_Soubeh> soubeh;
  std::unique_ptr<S_Vykop> vykop;
  C_PricnyProfil* profil_vykopu = nullptr;  // linked by name, owned by g_ProfilyVykopu
  std::unique_ptr<S_NazevPasu> kultura;
  std::unique_ptr<S_NazevPasu> katastr;
  std::unique_ptr<S_NazevPasu> parcela;
  std::unique_ptr<S_NazevPasu> povodi;
  std::unique_ptr<S_VKota> vkota;
  std::unique_ptr<S_Popis> popis;
  int32_t id = -1;  // for an elevation mark the ID of its object; -1 or -2 when free
  char aktivni = 0;  // marked for deletion (SmazAkt)
  char oznacen = 0;  // marked in the route table; apart from aktivni, so no deletion takes it
  double srovnavaci_rovina = 0.0;
  char uziv_sr = 0;
  char vykresleno = 0;
  float hloubka_vody = 0.0f;
  char kapacita_ok = 0;
  char skryt_vysledek = 0;
  SL_Atribut* atributy = nullptr;  // owned
  SL_Atribut* atributy_konec = nullptr;
};

// Node of the route list: prev has the lower stationing (downstream), next the higher.
struct DL_Trasa {
  S_Trasa* data = nullptr;  // owned by the route
  DL_Trasa* prev = nullptr;
  DL_Trasa* next = nullptr;
};

// One undo history slot: flat copies of the records in list order.
struct S_PoleUndoRedo {
  int32_t pocet = 0;
  std::unique_ptr<S_Trasa[]> prvky;
  int32_t id_aktivni = 0;
  // Per copy, for a sleeve or parallel-run end: the index of its partner's copy (-1 none) and
  // the partner's stationing exactly as it was.
  std::vector<int32_t> partner;
  std::vector<double> partner_staniceni;
};

// Point of the imported polar traverse (whole metres).
struct S_BodTahu {
  int32_t x = 0;
  int32_t y = 0;
};

// Point of the temporary import polygon, in the column order of the files.
struct S_ImportBod {
  double y = 0.0;
  double x = 0.0;
  double z = NEZADANA_KOTA;       // terrain level
  double kota2 = NEZADANA_KOTA;   // pipe level
  double uhel = 180.0;            // angle at the point
};

// What the route asks of the view that shows it (save, save as, start a new project); each
// returns whether it succeeded. The program's view implements it; tests stub it.
class C_HostPohledu {
public:
  virtual ~C_HostPohledu() = default;
  virtual bool PozadejUlozeni() = 0;
  virtual bool PozadejUlozeniJako() = 0;
  virtual bool PozadejNovy() = 0;
};

class C_Trasa {
public:
  static constexpr int MAX_NALEZENYCH = 32;

  C_Trasa();
  virtual ~C_Trasa();
  C_Trasa(const C_Trasa&) = delete;
  C_Trasa& operator=(const C_Trasa&) = delete;

  static C_Trasa* GetPointer();
  static C_Trasa* pTrasa;

  // --- list and records
  void ZaradDoListu(double staniceni);
  void SmazPrvek(S_Trasa* prvek, bool uvolnit);
  // Removes the record and, for one end of a sleeve or a parallel run, its other end too (a
  // caller removing a pair needs to remove one end only), then re-interpolates the whole list.
  bool VyjmiZListu(S_Trasa* prvek);
  void OdoznacAkt();
  void SmazAkt();
  void SmazVse();
  void ZnicVsechnyObjekty();
  // Frees every line; with uvolnit also the S_Texty itself. Null does nothing.
  void SmazStrTexty(std::unique_ptr<S_Texty>& texty, bool uvolnit);
  void SmazStrTexty(S_Texty* texty);

  // --- navigation and lookups
  S_Trasa* VratDolniPrvek(int druh, DL_Trasa* od);
  S_Trasa* VratHorniPrvek(int druh);
  S_Trasa* NajdiNejblizsiZpet(DL_Trasa* uzel);
  DL_Trasa* PrvniPlatnaSvislice();
  S_Trasa* VratDalsi(S_Trasa* p);
  S_Trasa* VratPredchozi(S_Trasa* p);
  S_Trasa* VratPrvni(S_Trasa* p);
  S_Trasa* VratPosledni(S_Trasa* p);
  S_Trasa* VratDalsiTyp(S_Trasa* p);
  S_Trasa* VratPredchoziTyp(S_Trasa* p);
  S_Trasa* VratPosledniPrvek();
  S_Trasa* VratPosledniPrvekTypu(int typ);
  int NajdiVListuPodleStaniceni(double s);
  S_Trasa* StejneStaniceni(double s, int typ);
  bool JeStaniceni(double s);
  bool JeTamMaterial(double s);
  S_Trasa* NajdiVListuPodleStaniceniTerenu(double s, double teren);
  S_Trasa* NajdiVListuTrasy(double s, double teren);
  S_Trasa* VratDataPodleStaniceni(double s);
  S_Trasa* NajdiVListuZpetne(int typ, double s);
  S_Trasa* NajdiVListu(int typ, int n);
  int JeTypVListu(int typ);
  S_Trasa* NajdiZacatekNeboKonecChranicky(S_Trasa* p);
  S_Trasa* NajdiZacatekNeboKonecSoubehu(S_Trasa* p);
  bool VratDataSachtyPodleID(int id, double& kota_horni, double& kota_dolni, double& teren,
                             double& dolni_kota);
  S_Mat* VratMaterial(double s, bool kopirovat);
  double VratDN(double s);
  double PosledniPlatneStaniceni();
  // The stationings of every record of the type, "%0.2lf", in list order; returns how many.
  int NaplnKomboStanObjektu(int typ, std::vector<std::string>& polozky);
  double VratSoucetPritoku(double s);
  void VratID_PosunSachet(int& pred, int& posunuta, int& za);
  void ZapisDebug(const char* cesta);
  int SimulPridejData(double staniceni, double full_flow, double full_velocity, double max_flow,
                      double max_velocity, double max_level, double max_level_in);
  void SimulReset();
  void VracejStart();
  S_Trasa* Vracej(int typ);
  void Save_curr();
  void Restore_curr();

  // --- adding and changing objects
  // Every adder returns with the new record's node in aktualni (and posledni_pridany). Names
  // are copied; null stays null. Levels at or below -999.99 are not given; a negative pipe
  // level (or crossing bottom) above that is a depth below the reference terrain.
  S_Trasa* PridejTerenNiveletu(double staniceni, double teren, double upr_teren, double kota_horni,
                               double kota_dolni, double podsyp, bool skryt_vysledek);
  void PridejTerenNiveletuXY(double x, double y, double staniceni, double teren, double upr_teren,
                             double kota_horni, double kota_dolni, double podsyp, bool skryt,
                             const char* popis);
  C_Sach* PridejSachtu(double staniceni, double teren, double upr_teren, double kota_horni,
                       double kota_dolni, double podsyp, const char* popis, double uhel,
                       unsigned char atyp, bool skryt_vysledek);
  C_Sach* PridejSachtuXY(double x, double y, double staniceni, double teren, double upr_teren,
                         double kota_horni, double kota_dolni, double podsyp, const char* popis,
                         double uhel, unsigned char atyp);
  void RozsirDataSachty(C_Sach* s, double dolni_okraj, double horni_okraj, double kota_poklopu,
                        double dolni_kota);
  S_Trasa* PridejMaterial(double staniceni, unsigned char tvar, double dn, const char* popis,
                          float drsnost, float manning);
  void ZmenMaterial(double staniceni, double dn, const char* popis, float drsnost);
  S_Trasa* PridejInvestici(double staniceni, char typ, double dn, double dno, const char* popis,
                           double dn2);
  S_Trasa* PridejVlozku(double staniceni, double dn, double prutok, unsigned char leva,
                        const char* popis);
  // Both ends of a sleeve, wherever the end lies, both with the end's ID; returns the end record.
  S_Trasa* PridejChranicku(double zacatek, double konec, int dn, double rozdil_nivelety,
                           const char* popis);
  // Both ends of a parallel run, wherever the end lies; returns the end's S_Soubeh.
  S_Soubeh* PridejSoubeh(double zacatek, double konec, int uroven, const char* popis);
  S_Trasa* PridejVykop(double staniceni, double ls, double sd, double ps, bool registrovat);
  S_Trasa* PridejKulturu(double staniceni, const char* popis);
  S_Trasa* PridejKatastr(double staniceni, const char* popis);
  S_Trasa* PridejParcelu(double staniceni, const char* popis);
  S_Trasa* PridejPovodi(double staniceni, const char* popis);
  S_Trasa* ZmenKulturuKatastr(S_Trasa* p, double staniceni, const char* popis);
  // 0 added, 1 a mark already there, 2 out of memory.
  int PridejVKotu(double staniceni, double kota, int orientace, int vypln, uint32_t barva,
                  int vyska_popisu, const char* text, int id);
  // 0 added, 1 out of memory. The lines are copied whole, whatever room the caller gave them.
  int PridejPopis(double staniceni, double kota, double podtrzeni_st, double podtrzeni_kota,
                  const S_Texty* texty, uint32_t barva, int vyska_popisu, int cary, int orientace);
  int ZmenID_v_PoslPridSachte(int id);
  // A record that will be of kind `typ`, at the stationing, with no level given (its levels are
  // interpolated): the base of every adder but those of points and manholes. Records of equal
  // stationing stand by kind in the order a project file keeps the kinds, each kind in the order
  // its records came, so that a route opened from a file has the order it was saved with.
  S_Trasa* PridejZaznamTypu(int32_t typ, double staniceni);
  // The place of a kind among records of equal stationing (0 first); the readers that build a
  // route out of order put its ties back by it.
  static int PoradiDruhu(int32_t typ);
  // Puts every run of records of equal stationing in that order: by kind, and within a kind by
  // `poradi` (the order a reader met them in its file; records it does not hold go last).
  void SeradShodnaStaniceni(const std::unordered_map<const S_Trasa*, size_t>& poradi);
  // The level of a depth below the record's reference terrain (CVykres::hloubka_vztazna).
  double PrevedHloubku(const S_Trasa* p, double hloubka) const;

  // --- levels, datum planes, stationing shift
  // druh: 0 natural terrain, 1 modified terrain, 2 pipe levels, 3 subbase.
  void Interpoluj(int druh);
  void InterpolujCelyList();
  float VratSpad(double s);
  bool VratVyskuRostlehoTerenu(S_Trasa* p, double s, double& vyska);
  S_Trasa* NajdiNejblizsiLomy(S_Trasa* p, unsigned char dolu);
  void NastavSrovnRoviny();
  void NastavSrovnRovinu(S_Trasa* p, double rovina, int zrusit);
  void SmazSrovnRoviny();
  void DoplnSR(double s, double rovina);
  int JsouDalsiUzivSR();
  S_Trasa* VratPrvniObjekt_se_SrovnRovinou();
  bool PosunStaniceni(double od, double posun, S_POSUNY& posuny);
  void VygenerujSachtyPodleMaterialu();
  int VygenerujVyskoveKoty();
  double VratNejblizsiVyskovouKotu(double vyska, double s, S_Trasa* p, uint32_t& barva,
                                   int& nepouzito, int& orientace);
  double VratNejblizsiVyskovouKotuChranicky(double vyska, S_Trasa* p);
  int ZmenVyskovuKotu(int id, double s, double stara, double nova);
  int ZmenVyskoveKoty(S_Trasa* stary, S_Trasa* novy);
  int ZrusPripojeneKoty(S_Trasa* p);
  S_Trasa* VratDataPodle_ID(int id, int typ);
  int ZmenVyskuObjektPodleVKoty(int id, double stara, double nova);

  // Every change of a record in place goes through here, before the next adder, pass or lookup:
  // a stationing, an ID or a type, a level or its flag, a manhole's bottom, a datum plane, a
  // material's DN, or nodes relinked. What the level members keep about the list (below) is
  // worked out again when next asked, the next re-interpolation is a whole-list pass, and the
  // list is known to be in stationing order or not. A changed stationing, level or flag leaves
  // the levels to be worked out again: the caller runs InterpolujCelyList after it, as the
  // grade-line drag does. An elevation mark's height and its release (ID -2) need neither.
  void ZaznamenejZmenu();
  // Counted up by every removal of nodes from the list, so that what the level members keep
  // about the list (below) is never used after its nodes are gone.
  uint32_t zmeny_seznamu = 0;
  // The list is out of stationing order (a stationing shift, until the undo/redo rebuild).
  bool neserazeno = false;
  // When set, the adders re-interpolate the whole list after each addition instead of the
  // stretch around the new record. The results are the same; it is there to show that.
  bool cela_interpolace = false;
  // Every record holds the datum plane in force at it (NastavSrovnRoviny ran since the last
  // change of the user planes), so a new record can take it from its neighbour below.
  bool sr_propagovano = false;
  // While set (a project being read), a manhole is added as it stands: it does not take the place
  // of the points at its stationing, nor update a manhole there. A file holds what a stationing
  // shift brought together, and all of it is to come back.
  unsigned char zachovat_zaznamy = 0;

private:
  // What the level members know about the list, so that adding at the end of the route and the
  // upkeep of elevation marks do not walk the whole list each time.
  struct S_IndexUrovni {
    uint32_t zmeny = 0;                    // zmeny_seznamu when this was built
    bool koty_platne = false;
    std::vector<S_Trasa*> koty;            // every elevation mark of the list, by the ID
    std::vector<int32_t> koty_id;          // of its object as it was when listed (koty_id)
    bool zadane_platne = false;
    DL_Trasa* konec = nullptr;             // a node of the list (the tail when it was built)
    std::array<DL_Trasa*, 4> zadany{};     // per level kind the nearest given record at or
                                           // below `konec`; null when there is none
    std::array<DL_Trasa*, 4> zadany_pod{};  // the same strictly below `konec`
    // Per level kind: the records below the first given value (spod) and above the last one
    // (vrch) already hold what a whole-list pass gives them, and a new head or tail with its
    // own interpolated value changes none of them.
    std::array<bool, 4> spod_ustalen{};
    std::array<bool, 4> vrch_ustalen{};
    // Elevation marks added since the last pass: the pass would bring a mark lying within 0.01
    // of its object's level onto it.
    std::vector<DL_Trasa*> cekajici_koty;
    // Records whose pipe levels the next pass goes over although they come out the same: a
    // manhole whose bottom was set (the pass keeps it at or below the downstream level and
    // brings the marks at it along), a head or tail with a manhole or marks that a new record
    // has made an inner one (an inner record's marks are brought onto its levels), and a
    // record with marks whose level a pass has moved (the next pass brings the marks lying
    // near the new level onto it).
    std::vector<DL_Trasa*> cekajici_uzly;
    // What waited when the current pass began; it is gone over at the pass's end.
    std::vector<DL_Trasa*> pruchod_koty;
    std::vector<DL_Trasa*> pruchod_uzly;
    bool sbirat_prosle = false;
    // The node of the record being interpolated (null when not known).
    DL_Trasa* uzel_v_praci = nullptr;
    // Every material record in list order, for the material in force at a stationing.
    bool materialy_platne = false;
    std::vector<S_Trasa*> materialy;
    // The records whose pipe levels the current pass went over (kept only while marks or
    // manholes wait).
    std::vector<const S_Trasa*> prosle;
    // A record was changed in place since the last whole-list pass (ZaznamenejZmenu): the next
    // re-interpolation is one.
    bool cely_pruchod = false;
  };
  S_IndexUrovni index_urovni;

  void OverIndexUrovni();
  const std::vector<S_Trasa*>& VratKoty();
  void KotyObjektu(int32_t id, std::vector<S_Trasa*>& koty);
  void ZaradKotu(S_Trasa* kota);
  DL_Trasa* DolniZadany(DL_Trasa* od, int druh);
  DL_Trasa* HorniZadany(DL_Trasa* od, int druh);
  S_Trasa* HorniMez(DL_Trasa* od, int druh);
  bool Ustaleno(int druh, DL_Trasa* od, DL_Trasa* po, const S_Trasa* vzor, bool shora);
  void UrciUstaleni(int druh, bool spod, bool vrch);
  void InterpolujZaznam(int druh, S_Trasa* x, S_Trasa* d, S_Trasa* h);
  void PrepocitejDruh(int druh, DL_Trasa* od, DL_Trasa* po);
  void InterpolujOkoli(DL_Trasa* uzel);
  void DokonciUstaleni();
  void ZacniPruchod();
  void DorovnejKoty();
  void ZaznamenejPridani(DL_Trasa* uzel);
  int NajdiUStaniceni(double s);
  void VyjmiUzel(DL_Trasa* uzel);
  // The kind of the record that the next ZaradDoListu inserts (the adders set it around their
  // insertion): it decides the record's place among records of equal stationing.
  int32_t vkladany_typ = TYP_TEREN;
  S_Mat* MaterialVSile(double s);
  DL_Trasa* NajdiUzel(const S_Trasa* p);

public:

  // --- undo and redo
  // The edit protocol: every change made on the user's behalf starts with it.
  void ZacniUpravu();
  int PridejPole_Undo_Redo();
  int NaplnListUndoRedo();
  int KrokZpet();
  int KrokVpred();
  void ZrusHistoriUndoRedo();
  void PouzitKrokyZpet(bool zapnout);
  // 0, or 1, 2, 3 when a node, a name or a value cannot be allocated (the copied part stays).
  static int KopirujAtributy(SL_Atribut* zdroj, SL_Atribut** hlava, SL_Atribut** konec,
                             bool nahradit);
  void UndoZrcadliPole();

  // --- flows and water levels
  void SectiPrutoky();
  float VratQ_dolniho_potrubi(double staniceni);
  int SpoctiHladiny();
  // SpoctiHladiny by the route lookups themselves, one walk per record; the sorted route gets
  // the same results in one pass.
  int SpoctiHladinyPoZaznamech();
  int NastavDataZ_Mouse();
  int NastavMaxDataZ_Mouse();
  void SmazDataZ_Mouse();
  bool JsouMouseData();
  // The results file: cesta_pruvodni with "sed" in place of its last three characters, found
  // case-insensitively in its folder when the exact name is missing. False when the companion
  // name is shorter than three characters.
  bool VratCestuMouse(std::string& soubor) const;

  // --- routes and objects from a DXF drawing (the model's picked polyline, its layers and texts)
  // The picked polyline as points or manholes from `staniceni` on: 0 done, 1 no model, 2 no
  // polyline picked or one without vertices. `nazev` names the companion files.
  int Import_POL_DXF(const char* nazev, double staniceni, double hloubka, bool je_teren, bool obracene,
                     C_DXFVstup* model, bool sachty, bool);
  // Crossings, land-use, parcel, catchment and cadastral boundaries where the route crosses the
  // polylines of their layers: 0 done, 1 no model or no memory. Like the level import, they mark
  // the project modified when they add or change anything.
  int ImportDXF_Invest(C_DXFVstup* model);
  int ImportDXF_Povrchy(C_DXFVstup* model);
  int ImportDXF_Parcely(C_DXFVstup* model);
  int ImportDXF_Povodi(C_DXFVstup* model);
  int ImportDXF_Katastry(C_DXFVstup* model);
  // Terrain and pipe levels from the elevation texts near each record: 0, or 1 without a model.
  int DoplnVysky_z_DXF(C_DXFVstup* model);

  // --- XML project files and the save prompt
  // Sets `verze`, the version text of the project file's version comment.
  bool precti_verzi();
  // Writes the whole project, or with jen_rozsah the stretch rozsah_od..rozsah_do, in the XML
  // project format: 0 written, 1 refused because a write is running, 2 the stream or the file
  // failed. The file variant writes a temporary file beside `soubor` and renames it over the
  // file only when everything was written. Only a whole-project write clears `zmeneno`.
  int ZapisSe_XML(std::ostream& ar, bool jen_rozsah);
  int ZapisSe_XML(const std::string& soubor, bool jen_rozsah);
  // The file's bytes (code page 1250) into `obsah`; 0 or 1 as above.
  int SestavXML(std::string& obsah, bool jen_rozsah);
  // `text` escaped for the project file, in code page 1250; kept in opraveny_text.
  const char* OpravZnaky(const char* text);
  // Reads a project (jen_nastaveni false) or only its profiles, settings and results (a
  // template applied): 0 read; the check's 1, 2, 3 or 10 with nothing changed; 4 the reading
  // failed part way and everything was put back as it was.
  int PrectiSe_MS_XML(const std::string& soubor, bool jen_nastaveni);
  // Checks the file against its document type: 0 valid, 1 an error, 10 an error on line 3 or a
  // document type that cannot be loaded, 2 the parser could not be created. Shows every error.
  int SpustParser(const std::string& soubor);
  void Nastav_ID();
  int asocoiuj_profily();
  int asocoiuj_vykopy();
  // Settles the project in hand before it is replaced or closed: 0 modified and unnamed (the
  // caller offers Save As), 1 go on, 10 cancelled (also when the save the user asked for failed).
  int UlozitZmeny(int = 0);
  // Deletes the lock file of `cesta` (the path followed by "^^^") unless opened read-only.
  void smaz_log(const std::string& cesta);

  // --- older text projects
  // Reads a project of the older text format (".sew", code page 1250): 0 read (also an empty
  // file); -N line N is bad, with posledni_chyba telling so and the project in hand left as it
  // was; 1 the file cannot be opened; 2 no memory for the route (it is then empty). `cesta` is
  // the file's path (for the companion files).
  int PrectiSe(const std::string& soubor);
  int PrectiSe(std::istream& ar, const std::string& cesta);
  // The field readers of the older text format, on a zero-terminated line. PrectiDouble returns
  // where the number ended, or a negative code in place of the pointer (KodPole of
  // files/sew_pole.h tells them apart): -1 more than 62 number characters, -3 an empty field,
  // else minus the code of the character that ended it (-10 for a line feed). PrectiText
  // returns where the text ended, or -1 when it holds more than `len` characters; `dst` holds
  // len + 1 bytes.
  static char* PreskocTabMez(char* p);
  static char* PreskocTab_or_Mez(char* p);
  static char* PrectiDouble(char* p, double& hodnota);
  static char* PrectiText(char* src, char* dst, int len);
  // Keeps `text` as the last failure; null changes nothing.
  void NastavChybu(const char* text);

  // --- lists and imports
  // Writes the route as a tab-separated list (code page 1250, CR LF); false when the file
  // could not be written (a file already there is then left as it was).
  bool ZapisList(const std::string& cesta);
  // ".lst" stationings and elevations: 0 done, 1 the file cannot be opened.
  int Import_POL_LST(const std::string& cesta, bool sachty, double hloubka);
  // The preview plan of a ".pol" polygon into body_tahu: 0 done, 1 the file cannot be opened.
  int Import_POL_XY_prev(const std::string& cesta);
  // A ".pol" polygon into the route: 1 done, 0 the file cannot be opened.
  int Import_POL(const std::string& cesta, bool sachty, double hloubka);
  // ".plz" (a second level) and ".plg" (a depth) coordinate lists into import_body: 0 done,
  // 1 the file cannot be opened, 2 the file holds no data line, 10 a line whose first or second
  // field cannot be read. A failure keeps the previous polygon.
  int PrectiYXZD(const std::string& cesta);
  int PrectiYXZZ(const std::string& cesta);
  // The temporary polygon into the route: 0 done, 1 there is none.
  int ImportYXZD(bool sachty, double hloubka, bool obracene, double staniceni);

  // --- data
  double pritok = 0.0;
  // Copy of the vertices of the user pipe profile of the material found last by VratMaterial
  // with its copy flag.
  std::vector<S_BodPolygonu> polygon_profilu;
  int32_t pocet_bodu_polygonu = 0;
  std::string verze;
  unsigned char jen_pro_cteni = 0;
  unsigned char undo_zapnuto = 1;
  int32_t id_sachta_pred = 0;
  int32_t id_sachta_posunuta = 0;
  int32_t id_sachta_za = 0;
  std::string opraveny_text;   // output of the XML text escaper
  std::string cesta_opravena;  // repaired project copy to adopt; empty when none
  unsigned char obnova_undo = 0;
  int32_t id_aktivni = 0;
  unsigned char bez_novych_id = 0;
  unsigned char zapis_bezi = 0;
  DL_Trasa* prvni_svislice = nullptr;
  SL_Atribut* sablona_atributu = nullptr;  // not owned
  int32_t pocet_bodu_tahu = 0;
  std::vector<S_BodTahu> body_tahu;
  std::vector<S_ImportBod> import_body;
  int32_t pocet_import_bodu = 0;
  double rozsah_do = 0.0;
  double rozsah_od = 0.0;
  double hloubka_ulozeni = 1.8;
  C_Simul simulace;
  int32_t pocet_kroku = 0;
  int32_t krok = 0;
  C_HostPohledu* hwnd_pohledu = nullptr;  // not owned
  unsigned char zmeneno = 0;
  unsigned char simulace_nactena = 0;
  std::string cesta;           // project path; empty for an unnamed project
  std::string cesta_pruvodni;  // base name of the companion files
  std::string posledni_chyba;
  std::array<S_Trasa*, MAX_NALEZENYCH> nalezene{};
  int32_t pocet_nalezenych = 0;
  std::string radek;
  S_Trasa* posledni_vraceny = nullptr;
  DL_Trasa* hlava = nullptr;
  DL_Trasa* konec = nullptr;
  DL_Trasa* aktualni = nullptr;
  DL_Trasa* ulozeny = nullptr;
  DL_Trasa* kurzor = nullptr;  // scratch pointer of list walks; any member may overwrite it
  DL_Trasa* posledni_pridany = nullptr;
  std::vector<S_PoleUndoRedo> undo_pole;  // undo_kapacita slots
  int32_t undo_pozice = 0;
  int32_t undo_kapacita = 10;
  int32_t undo_posledni = -1;
  int32_t smer_undo = 0;
  int32_t posledni_id = -1;
};

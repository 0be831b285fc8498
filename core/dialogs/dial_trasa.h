#pragma once
// The route table: a modeless list of the route's records, one fixed-width line and a type
// symbol each, filtered by object types. Choosing a row marks the record and makes it current
// in the drawing; a double click opens its editor. Twelve "one type only" buttons list a single
// type, and when the route has no object of that type yet they run the first-object entry.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/editor.h"
#include "dialogs/prvni_objekt.h"

struct S_Trasa;
class C_Trasa;

enum : int {
  IDC_SEZNAM = 1066,         // the list of records
  IDC_NASTAVENI = 1248,      // the frame of the type controls
  IDC_HLAVICKA_E = 1249,     // heading of the "one type only" column
  IDC_HLAVICKA_A = 1250,     // heading of the filter column
  IDC_VSE = 1075,            // every type
  IDC_PODLE_VYKRESU = 1076,  // follow the drawing
};

// One of the twelve type choices.
struct S_VolbaTypu {
  int volba;         // 1 to 12
  int typ;           // TypPrvku
  uint32_t bit;      // of MaskaTypu
  int filtr;         // its check box
  int jen;           // its "one type only" button
  int text;          // language text of the check box
  const char* vychozi;
  int nadpis;        // heading of the lines when it is listed alone
  int titulek;       // caption when it is listed alone
  int legenda[2];    // its symbols beside the check box (0: none)
};
const std::vector<S_VolbaTypu>& VolbyTypu();
// The choice of a record type; null for a type the table does not list.
const S_VolbaTypu* VolbaTypu(int typ);
constexpr uint32_t VSECHNY_TYPY = 0xFFF;

// The symbol and the line of a record as the table lists them: with one type listed in that
// type's own form, with several in the levels form of a terrain point.
int SymbolZaznamu(const S_Trasa& r);
std::string RadekZaznamu(C_Trasa& trasa, const S_Trasa& r, bool jeden_typ);

const TabulkaOvladacu& OvladaceTrasy();

class C_DialTrasa : public C_Dialog {
 public:
  C_DialTrasa();
  ~C_DialTrasa() override;

  // Who makes the temporary editors of first-object entry (owned; null: none can run).
  void NastavTvurceEditoru(std::unique_ptr<I_TvurceEditoru> tvurce) { tvurce_ = std::move(tvurce); }
  // After the controls are connected.
  void OnInitDialog();

  // C_DialogKresli
  void UkazOkno() override;
  void Ukaz(S_Trasa* zaznam) override;
  void Obnov() override;
  void VyberPodleVykresu(S_Trasa* zaznam) override;
  void ZobrazPouzeTyp(int volba) override;

  void NaplnSeznam();
  void NastavPrepinace();
  void PrepniTyp(int volba);
  double VratStredniStaniceni(bool varovat);
  void AktualizujVykres();

  // plt::ControlEvents
  void OnClick(int id) override;
  void OnSelect(int id) override;
  void OnActivate(int id) override;

  uint32_t pocet = 0;
  // The IDs of the records listed, in route order: row i shows the i-th listed record, which
  // is found again by walking the route and taken only while it still has this ID.
  std::vector<int32_t> zaznamy;
  int32_t vybrany = -1;
  int32_t predchozi_vyber = -1;
  uint32_t maska = VSECHNY_TYPY;

 protected:
  void NastavTexty() override;
  int TemaNapovedy() override { return 602; }

 private:
  // The record of a row; null (and the list filled again) when the route has changed under it.
  S_Trasa* ZaznamRadku(int radek);
  // Runs the first-object entry of a choice; true when an object was added.
  bool PrvniObjekt(const S_VolbaTypu& v);

  std::unique_ptr<I_TvurceEditoru> tvurce_;
};

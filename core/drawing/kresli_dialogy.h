#pragma once
// The engine's sixteen modeless dialogs as the engine sees them: what it asks of each, the ids by
// which it knows them, and who makes them. The engine is the dialogs' switchboard; the dialogs'
// own logic and windows live with each dialog, which answers the requests of its role and
// ignores the others.

#include <array>
#include <memory>
#include <string>

#include "platform/render_target.h"

struct S_Trasa;
class CKresli;

// The dialogs, by their resource ids.
enum : int {
  DLG_TRASA = 129,             // route table
  DLG_OBJEKTY = 130,           // strip objects: land use, cadastral area, parcel, catchment
  DLG_PRVEK = 131,             // record editor
  DLG_MATERIAL = 143,          // pipe material
  DLG_VYKRES = 153,            // sheet settings
  DLG_IMPORT = 157,            // import with preview
  DLG_VYKOP = 162,             // trench shape
  DLG_POSUN_STANICENI = 164,   // stationing shift
  DLG_ORIENTACE = 166,         // route orientation
  DLG_SKLON = 175,             // required slope
  DLG_CHRANICKA = 177,         // protective sleeve
  DLG_SOUBEH = 178,            // parallel run
  DLG_VYSKOVA_KOTA = 180,      // elevation mark
  DLG_POPIS = 181,             // label
  DLG_ROZSAH_ULOZENI = 189,    // save range
  DLG_VSTUPNI_PRUTOK = 205,    // input flow
};

// The order in which the engine makes them.
inline constexpr std::array<int, 16> PORADI_DIALOGU = {
    DLG_TRASA,     DLG_OBJEKTY,       DLG_VYKOP,         DLG_PRVEK,
    DLG_CHRANICKA, DLG_SOUBEH,        DLG_MATERIAL,      DLG_POSUN_STANICENI,
    DLG_VYKRES,    DLG_VYSKOVA_KOTA,  DLG_POPIS,         DLG_ORIENTACE,
    DLG_SKLON,     DLG_ROZSAH_ULOZENI, DLG_IMPORT,       DLG_VSTUPNI_PRUTOK};

// The order in which the engine lets them go: first the ten the engine has always owned, then
// the six that used to live until the process ended.
inline constexpr std::array<int, 16> PORADI_ZANIKU = {
    DLG_TRASA,    DLG_OBJEKTY,  DLG_PRVEK,          DLG_CHRANICKA, DLG_SOUBEH,
    DLG_MATERIAL, DLG_VYKOP,    DLG_POSUN_STANICENI, DLG_SKLON,    DLG_ROZSAH_ULOZENI,
    DLG_VYKRES,   DLG_VYSKOVA_KOTA, DLG_POPIS,      DLG_ORIENTACE, DLG_IMPORT,
    DLG_VSTUPNI_PRUTOK};

// The editing dialog of a record type (0 when the type has none).
int DialogTypu(int typ);

// One modeless dialog of the engine. The window is hidden until shown and is never re-created;
// the object is destroyed while its parent window still exists (CKresli::ZnicDialogy).
class C_DialogKresli {
 public:
  explicit C_DialogKresli(int id) : id_(id) {}
  virtual ~C_DialogKresli() = default;
  C_DialogKresli(const C_DialogKresli&) = delete;
  C_DialogKresli& operator=(const C_DialogKresli&) = delete;

  int VratId() const { return id_; }

  virtual void UkazOkno() = 0;
  virtual void SchovejOkno() = 0;
  virtual bool JeViditelne() const = 0;

  // The editors (131, 143, 177, 130, 178, 180, 181, and 162 for a trench): fill with the record
  // and show.
  virtual void Napln(S_Trasa* zaznam) { (void)zaznam; }
  // The route table (129): show it at the record (null: none selected), refresh it, follow the
  // drawing's current record, show one object kind only (choice 1 to 12).
  virtual void Ukaz(S_Trasa* zaznam) { (void)zaznam; }
  virtual void Obnov() {}
  virtual void VyberPodleVykresu(S_Trasa* zaznam) { (void)zaznam; }
  virtual void ZobrazPouzeTyp(int volba) { (void)volba; }
  // The stationing shift (164): the stationing to shift from.
  virtual void NastavStaniceni(double staniceni) { (void)staniceni; }
  // The input flow (205): the route's inflow into the edit.
  virtual void NaplnPrutok() {}
  // The trench shape (162): write the trench volumes.
  virtual void OnZapsatObjemy() {}
  // The pipe material (143): lay out for the hydraulic formula chosen.
  virtual void NastavVzhledPodleAutora() {}
  // The required slope (175) and the save range (189): a click in the drawing picks a node or a
  // record (window point for the slope, sheet point for the range).
  virtual void VyberUzel(unsigned flags, plt::Point bod) { (void)flags, (void)bod; }
  virtual void VyberPrvek(unsigned flags, plt::Point bod) { (void)flags, (void)bod; }
  // The import (157): read a DXF drawing, a polygon (1) or coordinate list (2), a LandXML file.
  virtual void NactiDXF(const std::string& soubor, const std::string& vrstvy, bool novy) {
    (void)soubor, (void)vrstvy, (void)novy;
  }
  virtual void NactiPOL_XY(int mod, const std::string& soubor) { (void)mod, (void)soubor; }
  virtual void NactiLandXML(const std::string& soubor, const std::string& volby) {
    (void)soubor, (void)volby;
  }

 private:
  int id_;
};

// Makes the engine's dialogs as children of the view that binds the engine. A dialog that is not
// there to be made comes back null: the engine then goes without it.
class I_TvurceDialogu {
 public:
  virtual ~I_TvurceDialogu() = default;
  virtual std::unique_ptr<C_DialogKresli> VytvorDialog(int id, CKresli& kresli) = 0;
};

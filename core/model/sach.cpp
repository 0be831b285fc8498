// Manholes and their house connections.

#include "model/sach.h"

#include <cmath>

#include "model/trasa.h"

// Builds manholes and keeps the house connections of each in a singly linked list, in order of
// addition. The manhole owns both the nodes and the connections in them, so removing, clearing or
// destroying frees both, and a connection pointer obtained earlier dies with them.
// VratPripokyStart sets a cursor stored in the manhole and VratDalsiPripojku advances it until
// null, so one such walk can run at a time. Texts are copied, and a null text stays distinct from
// an empty one.
static std::optional<std::string> KopirujNazev(const char* popis) {
  if (!popis) return std::nullopt;
  return std::string(popis);
}

C_Prip::C_Prip(const char* popis_, double kota_dna_, double dn_, double prutok_, double uhel_)
    : popis(KopirujNazev(popis_)), kota_dna(kota_dna_), dn(dn_), prutok(prutok_), uhel(uhel_) {}

C_Sach::C_Sach(const char* popis_, double uhel_, double dolni_okraj_, double horni_okraj_,
               double kota_poklopu_)
    : popis(KopirujNazev(popis_)),
      uhel(uhel_ > MEZ_NEZADANE_KOTY ? uhel_ : 180.0),
      dolni_okraj(dolni_okraj_),
      horni_okraj(horni_okraj_),
      kota_poklopu(kota_poklopu_) {}

C_Sach::~C_Sach() { SmazPripojky(); }

void C_Sach::PridejPripojku(const char* popis_, double kota_dna, double dn, double prutok,
                            double uhel_) {
  SL_Prip* uzel = new SL_Prip;
  uzel->pripojka = new C_Prip(popis_, kota_dna, dn, prutok, uhel_);
  if (!pripojky) {
    pripojky = pripojky_konec = uzel;
  } else {
    pripojky_konec->next = uzel;
    pripojky_konec = uzel;
  }
}

void C_Sach::VyjmiPripojku(C_Prip* pripojka) {
  SL_Prip* pred = nullptr;
  for (SL_Prip* u = pripojky; u; pred = u, u = u->next) {
    if (u->pripojka != pripojka) continue;
    if (pred) {
      pred->next = u->next;
    } else {
      pripojky = u->next;
    }
    // For a sole node `pred` is null, so head and tail both become null, as appending expects of
    // an empty list.
    if (pripojky_konec == u) pripojky_konec = pred;
    // Moves the cursor past the node being freed, so a walk in progress continues with the next
    // connection.
    if (iterator == u) iterator = u->next;
    if (pracovni == u) pracovni = nullptr;
    delete u->pripojka;
    delete u;
    return;
  }
}

void C_Sach::SmazPripojky() {
  SL_Prip* u = pripojky;
  while (u) {
    SL_Prip* dalsi = u->next;
    delete u->pripojka;
    delete u;
    u = dalsi;
  }
  pripojky = pripojky_konec = iterator = pracovni = nullptr;
}

void C_Sach::VratPripokyStart() { iterator = pripojky; }

C_Prip* C_Sach::VratDalsiPripojku() {
  if (!iterator) return nullptr;
  C_Prip* p = iterator->pripojka;
  iterator = iterator->next;
  return p;
}

bool C_Sach::MaSachta_Q_na_Pripojkach() {
  for (SL_Prip* u = pripojky; u; u = u->next) {
    if (std::fabs(u->pripojka->prutok) > 0.01) return true;
  }
  return false;
}

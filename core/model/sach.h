#pragma once
// A manhole and its house connections. The manhole owns its connections; the connection list is
// singly linked so that the walks of the drawing and the writers keep their old shape.

#include <cstdint>
#include <optional>
#include <string>

// Values of one manhole at one time step of the results file, exactly as the file stores them
// (20 bytes, little-endian).
struct S_MouseData {
  float hladina = 0.0f;          // water level in the manhole ("hl")
  int32_t prutok = 0;            // flow, a whole number ("Q")
  float rychlost = 0.0f;         // velocity ("v")
  float hladina_pritok = 0.0f;   // level of the pipe arriving at the manhole
  float hladina_odtok = 0.0f;    // level of the pipe leaving the manhole
};
static_assert(sizeof(S_MouseData) == 20, "the results file holds 20 bytes per manhole");

// Time of one step of the results file (8 bytes; the last two are not read).
struct S_MouseCas {
  int16_t rok = 0;
  uint8_t mesic = 0;
  uint8_t den = 0;
  uint8_t hodina = 0;
  uint8_t minuta = 0;
  uint8_t rezerva[2] = {0, 0};
};
static_assert(sizeof(S_MouseCas) == 8, "the results file holds 8 bytes per time");

// A house connection.
class C_Prip {
public:
  C_Prip(const char* popis, double kota_dna, double dn, double prutok, double uhel);

  std::optional<std::string> popis;  // null stays null
  double kota_dna = -1000.0;         // bottom level
  double dn = 0.0;                   // mm; written to files as an integer
  double prutok = 0.0;               // l/s
  double uhel = 0.0;                 // degrees
};

// Node of the connection list.
struct SL_Prip {
  C_Prip* pripojka = nullptr;  // owned by the manhole
  SL_Prip* next = nullptr;
};

class C_Sach {
public:
  C_Sach(const char* popis, double uhel, double dolni_okraj, double horni_okraj, double kota_poklopu);
  ~C_Sach();
  C_Sach(const C_Sach&) = delete;
  C_Sach& operator=(const C_Sach&) = delete;

  void PridejPripojku(const char* popis, double kota_dna, double dn, double prutok, double uhel);
  void VyjmiPripojku(C_Prip* pripojka);
  void SmazPripojky();
  void VratPripokyStart();
  C_Prip* VratDalsiPripojku();
  bool MaSachta_Q_na_Pripojkach();

  // --- levels, datum planes, stationing shift
  double VratNejblizsiVyskovouKotu(double vyska);

  unsigned char atyp = 0;
  std::optional<std::string> popis;  // name; null stays null
  double uhel = 180.0;
  double dolni_okraj = 0.5;
  double horni_okraj = 0.5;
  double kota_poklopu = -1000.0;
  double q_pritok = 0.0;
  double q_odtok = 0.0;
  S_MouseData krok_data;
  S_MouseCas krok_cas;
  S_MouseData max_data;
  S_MouseCas max_cas;
  double dolni_kota = -1000.0;
  SL_Prip* pripojky = nullptr;
  SL_Prip* pripojky_konec = nullptr;
  SL_Prip* iterator = nullptr;
  SL_Prip* pracovni = nullptr;
};

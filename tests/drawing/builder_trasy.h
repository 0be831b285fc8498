#pragma once
// Fixture routes of the profile builder tests: a small script of adder calls per route, read from
// tests/fixtures/builder/<name>.trasa, so a fixture shows in a few lines what its sheet holds.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"

// Builds the route described by the script into the current route object and applies its
// settings lines to the current settings record. Returns an empty string, or what went wrong.
inline std::string NactiTrasu(const std::string& cesta);

// Path of a fixture file of the builder tests.
inline std::string CestaFixture(const std::string& jmeno);



namespace builder_trasy {

// Words of a script line; "..." keeps blanks, "-" stands for a null name.
inline std::vector<std::string> Slova(const std::string& radek) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < radek.size()) {
    while (i < radek.size() && (radek[i] == ' ' || radek[i] == '\t')) ++i;
    if (i >= radek.size()) break;
    if (radek[i] == '"') {
      size_t j = radek.find('"', i + 1);
      if (j == std::string::npos) j = radek.size();
      w.push_back(radek.substr(i + 1, j - i - 1));
      i = j + 1;
    } else {
      size_t j = i;
      while (j < radek.size() && radek[j] != ' ' && radek[j] != '\t') ++j;
      w.push_back(radek.substr(i, j - i));
      i = j;
    }
  }
  return w;
}

inline double D(const std::string& s) { return plt::AtofC(s); }
inline int I(const std::string& s) { return static_cast<int>(plt::AtofC(s)); }

// a name argument: "-" means none
inline char* N(std::string& s) { return s == "-" ? nullptr : s.data(); }

inline bool Nastav(CVykres* vy, const std::string& klic, const std::string& hodnota) {
  if (klic == "ramecek") vy->ramecek = I(hodnota);
  else if (klic == "skladaci_znacky") vy->skladaci_znacky = I(hodnota);
  else if (klic == "vzdalenost_znacek") vy->vzdalenost_znacek = I(hodnota);
  else if (klic == "hladina") vy->hladina = I(hodnota);
  else if (klic == "hloubka_vykopu_vztazna") vy->hloubka_vykopu_vztazna = I(hodnota);
  else if (klic == "otoc_nazvy_sachet") vy->otoc_nazvy_sachet = I(hodnota);
  else if (klic == "kota_upr_terenu") vy->kota_upr_terenu.zapnuto = I(hodnota);
  else if (klic == "hloubka_vykopu") vy->hloubka_vykopu.zapnuto = I(hodnota);
  else if (klic == "uzemi") vy->uzemi.zapnuto = I(hodnota);
  else if (klic == "povrch_uzemi") vy->povrch_uzemi.zapnuto = I(hodnota);
  else if (klic == "parcely") vy->parcely.zapnuto = I(hodnota);
  else if (klic == "povodi") vy->povodi_radek.zapnuto = I(hodnota);
  else if (klic == "meritko_textu") vy->meritko_textu = static_cast<float>(D(hodnota));
  else return false;
  return true;
}

}  // namespace builder_trasy

inline std::string CestaFixture(const std::string& jmeno) {
  const char* f = std::getenv("PELTO_FIXTURES");
  return std::string(f ? f : "tests/fixtures/") + "builder/" + jmeno;
}

inline std::string NactiTrasu(const std::string& cesta) {
  using namespace builder_trasy;
  std::ifstream in(cesta);
  if (!in) return "cannot open " + cesta;
  C_Trasa* tr = C_Trasa::GetPointer();
  CVykres* vy = CVykres::pVykres;
  C_Sach* sachta = nullptr;
  S_Soubeh* soubeh = nullptr;
  std::string radek;
  int cislo = 0;
  while (std::getline(in, radek)) {
    ++cislo;
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    std::vector<std::string> w = Slova(radek);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& c = w[0];
    auto chyba = [&]() { return cesta + ":" + std::to_string(cislo) + ": " + radek; };
    auto ma = [&](size_t n) { return w.size() >= n + 1; };
    if (c == "nastav" && ma(2)) {
      if (!Nastav(vy, w[1], w[2])) return chyba();
    } else if (c == "bod" && ma(6)) {
      // stationing, terrain, modified terrain, upper and lower invert, subbase
      if (!tr->PridejTerenNiveletu(D(w[1]), D(w[2]), D(w[3]), D(w[4]), D(w[5]), D(w[6]), false)) return chyba();
    } else if (c == "sachta" && ma(9)) {
      // stationing, levels as for a point, name, angle, atypical
      sachta = tr->PridejSachtu(D(w[1]), D(w[2]), D(w[3]), D(w[4]), D(w[5]), D(w[6]), N(w[7]), D(w[8]),
                                static_cast<unsigned char>(I(w[9])), false);
      if (!sachta) return chyba();
    } else if (c == "okraje" && ma(4) && sachta) {
      // lower margin, upper margin, cover, bottom of the last manhole
      tr->RozsirDataSachty(sachta, D(w[1]), D(w[2]), D(w[3]), D(w[4]));
    } else if (c == "pripojka" && ma(5) && sachta) {
      sachta->PridejPripojku(N(w[1]), D(w[2]), D(w[3]), D(w[4]), D(w[5]));
    } else if (c == "material" && ma(6)) {
      if (!tr->PridejMaterial(D(w[1]), static_cast<unsigned char>(I(w[2])), D(w[3]), N(w[4]),
                              static_cast<float>(D(w[5])), static_cast<float>(D(w[6]))))
        return chyba();
    } else if (c == "investice" && ma(6)) {
      if (!tr->PridejInvestici(D(w[1]), static_cast<char>(I(w[2])), D(w[3]), D(w[4]), N(w[5]), D(w[6])))
        return chyba();
    } else if (c == "vlozka" && ma(5)) {
      if (!tr->PridejVlozku(D(w[1]), D(w[2]), D(w[3]), static_cast<unsigned char>(I(w[4])), N(w[5])))
        return chyba();
    } else if (c == "chranicka" && ma(5)) {
      if (!tr->PridejChranicku(D(w[1]), D(w[2]), I(w[3]), D(w[4]), N(w[5]))) return chyba();
    } else if (c == "soubeh" && ma(4)) {
      soubeh = tr->PridejSoubeh(D(w[1]), D(w[2]), I(w[3]), N(w[4]));
      if (!soubeh) return chyba();
    } else if (c == "bod_soubehu" && ma(3) && soubeh && soubeh->partner && soubeh->partner->soubeh &&
               soubeh->partner->soubeh->body) {
      soubeh->partner->soubeh->body->Pridej(D(w[1]), D(w[2]), I(w[3]));
    } else if ((c == "kultura" || c == "katastr" || c == "parcela" || c == "povodi") && ma(2)) {
      S_Trasa* r = c == "kultura"   ? tr->PridejKulturu(D(w[1]), N(w[2]))
                   : c == "katastr" ? tr->PridejKatastr(D(w[1]), N(w[2]))
                   : c == "parcela" ? tr->PridejParcelu(D(w[1]), N(w[2]))
                                    : tr->PridejPovodi(D(w[1]), N(w[2]));
      if (!r) return chyba();
    } else if (c == "pritok" && ma(1)) {
      // inflow at the upper end of the route, l/s
      tr->pritok = D(w[1]);
    } else if (c == "rovina" && ma(2)) {
      // a user datum plane at the first record of the stationing
      tr->DoplnSR(D(w[1]), D(w[2]));
    } else {
      return chyba();
    }
  }
  tr->InterpolujCelyList();
  tr->SectiPrutoky();
  return std::string();
}

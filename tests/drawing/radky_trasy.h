#pragma once
// Fixture routes of the hydraulic-row and symbol tests, tests/fixtures/rows/<name>.trasa: the
// builder's route script, plus lines that the builder's script does not know, applied after the
// route is built:
//   nastav2 <key> <value>              settings of the rows, marks and formulas
//   vkota <st> <level> <orientation> <fill> <colour hex> <height> <id>
//   popis <st> <level> <text st> <text level> <colour hex> <height> <leaders> <orientation>
//         "<line>" <length> ...        a label with its lines
//   simul <st> <full flow> <full v> <max flow> <max v> <max level> <max level in>
//   polygon <name> <x> <y> ...         a user pipe profile (metres), linked to the materials
//                                      whose profile name it is: material <st> 4 ... then
//   profil_materialu <st> <name>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "builder_trasy.h"
#include "model/profily.h"
#include "model/trasa.h"
#include "model/vykres.h"

inline std::string CestaRows(const std::string& jmeno) {
  const char* f = std::getenv("PELTO_FIXTURES");
  return std::string(f ? f : "tests/fixtures/") + "rows/" + jmeno;
}

namespace radky_trasy {

inline bool Nastav2(CVykres* vy, const std::string& k, const std::string& h) {
  using builder_trasy::D;
  using builder_trasy::I;
  auto radek = [&](S_RadekTabulky& r) { r.zapnuto = static_cast<unsigned char>(I(h)); };
  if (k == "vyskove_koty") vy->vyskove_koty = static_cast<unsigned char>(I(h));
  else if (k == "min_vzdalenost_m") vy->min_vzdalenost_m = D(h);
  else if (k == "min_vyska_m") vy->min_vyska_m = D(h);
  else if (k == "metoda") vy->metoda = I(h);
  else if (k == "hladina") vy->hladina = static_cast<unsigned char>(I(h));
  else if (k == "barva_hl") vy->barva_hl = static_cast<COLORREF>(std::stoul(h, nullptr, 16));
  else if (k == "sklon_delka") radek(vy->sklon_delka);
  else if (k == "dn_material_delka") radek(vy->dn_material_delka);
  else if (k == "kapacita_rychlost") radek(vy->kapacita_rychlost);
  else if (k == "navr_prutok_rychlost") radek(vy->navr_prutok_rychlost);
  else if (k == "vzdalenost_sachet") radek(vy->vzdalenost_sachet);
  else if (k == "orientace_sachet") vy->orientace_sachet.zapnuto = static_cast<unsigned char>(I(h));
  else return false;
  return true;
}

}  // namespace radky_trasy

// Builds the fixture route; an empty string, or what went wrong.
inline std::string NactiRows(const std::string& cesta) {
  using namespace builder_trasy;
  std::ifstream in(cesta);
  if (!in) return "cannot open " + cesta;
  std::ostringstream zaklad;
  std::vector<std::string> dalsi;
  std::string radek;
  while (std::getline(in, radek)) {
    std::vector<std::string> w = Slova(radek);
    static const char* mine[] = {"nastav2", "vkota", "popis", "simul", "polygon", "profil_materialu"};
    bool moje = false;
    for (const char* m : mine) moje = moje || (!w.empty() && w[0] == m);
    if (moje) dalsi.push_back(radek);
    else zaklad << radek << "\n";
  }
  const char* out = std::getenv("PELTO_TEST_OUT");
  // one scratch file per script and process: several tests read one script side by side
  const std::string docasny = std::string(out ? out : "/tmp/") + "zaklad_" +
                              std::to_string(::getpid()) + "_" +
                              cesta.substr(cesta.find_last_of('/') + 1);
  { std::ofstream(docasny) << zaklad.str(); }
  std::string chyba = NactiTrasu(docasny);
  if (!chyba.empty()) return chyba;
  C_Trasa* tr = C_Trasa::GetPointer();
  CVykres* vy = CVykres::pVykres;
  for (const std::string& r : dalsi) {
    std::vector<std::string> w = Slova(r);
    auto ma = [&](size_t n) { return w.size() >= n + 1; };
    const std::string& c = w[0];
    if (c == "nastav2" && ma(2)) {
      if (!radky_trasy::Nastav2(vy, w[1], w[2])) return "bad setting: " + r;
    } else if (c == "vkota" && ma(7)) {
      if (tr->PridejVKotu(D(w[1]), D(w[2]), I(w[3]), I(w[4]), static_cast<uint32_t>(std::stoul(w[5], nullptr, 16)),
                          I(w[6]), nullptr, I(w[7])) != 0)
        return "vkota: " + r;
    } else if (c == "popis" && ma(8)) {
      S_Texty t;
      for (size_t i = 9; i + 1 < w.size(); i += 2) t.radky.push_back({w[i], I(w[i + 1])});
      if (tr->PridejPopis(D(w[1]), D(w[2]), D(w[3]), D(w[4]), &t, static_cast<uint32_t>(std::stoul(w[5], nullptr, 16)),
                          I(w[6]), I(w[7]), I(w[8])) != 0)
        return "popis: " + r;
    } else if (c == "simul" && ma(7)) {
      tr->SimulPridejData(D(w[1]), D(w[2]), D(w[3]), D(w[4]), D(w[5]), D(w[6]), D(w[7]));
    } else if (c == "polygon" && ma(3)) {
      C_PricnyProfil* p = g_ProfilyPotrubi.NajdiProfil(w[1], true);
      if (!p) return "polygon: " + r;
      p->SmazBody();
      for (size_t i = 2; i + 1 < w.size(); i += 2) p->PridejBod(D(w[i]), D(w[i + 1]));
    } else if (c == "profil_materialu" && ma(2)) {
      S_Trasa* m = tr->StejneStaniceni(D(w[1]), TYP_MATERIAL);
      if (!m || !m->material) return "profil_materialu: " + r;
      m->material->nazev_profilu = w[2];
      m->profil_potrubi = g_ProfilyPotrubi.NajdiProfil(w[2], false);
      if (m->profil_potrubi) m->material->dn = m->profil_potrubi->VratVysku() * 1000.0;
    } else {
      return "bad line: " + r;
    }
  }
  return std::string();
}

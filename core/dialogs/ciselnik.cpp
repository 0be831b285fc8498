// The user catalogues: loading, set-or-add, writing, and where the files live.

#include "dialogs/ciselnik.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "DorvexLang/dorvexlang.h"
#include "model/vemlor.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/numbers.h"
#include "platform/prompt.h"

bool C_Ciselnik::NastavSoubor(const char* path) {
  if (!path || cesta) return false;
  cesta = path;
  std::ifstream f(*cesta, std::ios::binary);
  return f.good();
}

bool C_Ciselnik::Nacti(int rezerva) {
  if (nacteno) return false;
  std::ifstream f(cesta ? *cesta : std::string(), std::ios::binary);
  if (!cesta || !f) {
    ZobrazHlaseni(dll_lang_GetString1ByID(515));
    // The file is there empty for the next load; a path that cannot be created stays missing.
    if (cesta) std::ofstream(*cesta, std::ios::binary | std::ios::app);
    return false;
  }
  std::vector<S_PolozkaCiselniku> nove;
  if (rezerva > 0) nove.reserve(static_cast<size_t>(rezerva));
  std::string radek;
  while (plt::ReadLine(f, radek)) {
    // A blank line typed into the file ends nothing: the entries after it are kept.
    if (radek.empty()) continue;
    if (radek.size() > MAX_RADEK) radek.resize(MAX_RADEK);  // code page 1250: a byte a character
    const std::string text = plt::Cp1250ToUtf8(radek);
    S_PolozkaCiselniku p;
    const size_t rovnase = jen_jmena ? std::string::npos : text.find('=');
    p.jmeno = text.substr(0, rovnase);
    if (rovnase != std::string::npos) {
      const std::string zbytek = text.substr(rovnase + 1);
      const size_t strednik = zbytek.find(';');
      if (strednik != std::string::npos) {
        p.hodnota1 = PrevedNaCislo(std::string_view(zbytek).substr(0, strednik));
        p.hodnota2 = PrevedNaCislo(std::string_view(zbytek).substr(strednik + 1));
      } else {
        p.hodnota1 = PrevedNaCislo(std::string_view(zbytek));
      }
    }
    // Every entry has a name: a line of "=1.5" names nothing.
    if (!p.jmeno.empty()) nove.push_back(std::move(p));
  }
  polozky = std::move(nove);
  pocet = static_cast<int>(polozky.size());
  nacteno = true;
  return true;
}

void C_Ciselnik::NactiZnovu() {
  Vyprazdni();
  if (!Nacti(1)) {
    // The file had gone; the failed load has created it empty, and so the catalogue starts.
    polozky.clear();
    pocet = 0;
    nacteno = true;
  }
}

int C_Ciselnik::NastavHodnoty(const char* jmeno, double h1, double h2, bool ulozit) {
  const std::string j = jmeno ? jmeno : "";
  if (j.empty()) return 1;
  for (S_PolozkaCiselniku& p : polozky) {
    if (p.jmeno == j) {
      p.hodnota1 = h1;
      p.hodnota2 = h2;
      if (ulozit) Uloz();
      return 1;
    }
  }
  // What the user changed in the file meanwhile is taken in before the entry is appended.
  NactiZnovu();
  polozky.push_back({j, h1, h2});
  pocet = static_cast<int>(polozky.size());
  if (ulozit) Uloz();
  return 1;
}

int C_Ciselnik::PridejJmeno(const char* jmeno, bool ulozit) {
  const std::string j = jmeno ? jmeno : "";
  if (j.empty()) return 1;
  for (const S_PolozkaCiselniku& p : polozky) {
    if (p.jmeno == j) {
      if (ulozit) UlozJmena();
      return 1;
    }
  }
  NactiZnovu();
  polozky.push_back({j, 0.0, -1.0});
  pocet = static_cast<int>(polozky.size());
  if (ulozit) UlozJmena();
  return 1;
}

bool C_Ciselnik::Zapis(bool s_hodnotami) {
  if (pocet <= 0 || !cesta) return false;
  std::string text;
  for (int i = 0; i < pocet && static_cast<size_t>(i) < polozky.size(); ++i) {
    const S_PolozkaCiselniku& p = polozky[static_cast<size_t>(i)];
    if (i) text += '\n';
    text += p.jmeno;
    if (s_hodnotami) text += plt::Format("=%lf;%lf", p.hodnota1, p.hodnota2);
  }
  std::string bajty;
  plt::EncodingError chyba;
  if (!plt::Utf8ToCp1250(text, bajty, &chyba)) {
    // Nothing is left out: a character the code page cannot hold is written as "?", and the
    // user is told which.
    plt::Utf8ToCp1250Replacing(text, bajty);
    ZobrazHlaseni(dll_lang_Format(45201, "Znak %s nelze v číselníku zapsat; místo něj a místo dalších takových znaků je v souboru „?“.",
                                  plt::DescribeCharacter(chyba.character).c_str())
                      .c_str());
  }
  return plt::WriteFileAtomically(*cesta, bajty) == 0;
}

bool C_Ciselnik::Uloz() { return Zapis(true); }

bool C_Ciselnik::UlozJmena() { return Zapis(false); }

bool C_Ciselnik::Vyprazdni() {
  if (!nacteno) return false;
  polozky.clear();
  pocet = 0;
  nacteno = false;
  return true;
}

void C_Ciselnik::ZobrazHlaseni(const char* text) {
  if (text) plt::MessageBox(text, cesta ? *cesta : std::string(), plt::MB_ICONWARNING);
}

std::vector<std::string> C_Ciselnik::Jmena() const {
  std::vector<std::string> v;
  for (int i = 0; i < pocet && static_cast<size_t>(i) < polozky.size(); ++i)
    v.push_back(polozky[static_cast<size_t>(i)].jmeno);
  return v;
}

std::string PripravCiselnik(const S_DruhCiselniku& druh) {
  std::string slozka;
  if (ReadAppDataFromReg(slozka) != 0) return std::string();
  slozka += "/Dorvex";
  std::error_code ec;
  std::filesystem::create_directories(slozka, ec);
  const std::string cesta = slozka + "/" + druh.soubor;
  // The seed never replaces a catalogue the user has.
  std::filesystem::copy_file(GetPathEXE() + druh.semeno, cesta, std::filesystem::copy_options::none, ec);
  return cesta;
}

void OtevriCiselnik(C_Ciselnik& ciselnik, const S_DruhCiselniku& druh) {
  const std::string cesta = PripravCiselnik(druh);
  ciselnik.NastavSoubor(cesta.c_str());
  ciselnik.Nacti(0);
}

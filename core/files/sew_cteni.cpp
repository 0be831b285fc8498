// The older text project (".sew"): section headers in brackets, tab-separated object lines and a
// settings part of blocks and keys. The whole file is read before anything changes; the route
// is then built from what was read (sew_stavba.cpp).

#include "files/sew_cteni.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <istream>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "DorvexLang/dorvexlang.h"
#include "files/sew_pole.h"
#include "files/xml_nastaveni.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

namespace sewcteni {

namespace {

// The longest texts: a text field of an object line, and a settings value.
constexpr size_t kMaxTextuPole = 32;
constexpr size_t kMaxTextuNastaveni = 126;
// The line buffer of the old reader held 255 characters.
constexpr size_t kMaxRadku = 255;

// Section codes of the file; a settings key or block is told by kKlic and kBlok.
enum : int {
  kZadna = -1,
  kTeren = 0,
  kSachty = 1,
  kMaterialy = 2,
  kInvestice = 3,
  kVlozky = 4,
  kChranicky = 5,
  kVykopy = 6,
  kKultury = 7,
  kKatastry = 8,
  kRoviny = 9,
  kSoubehy = 10,
  kParcely = 11,
  kPovodi = 12,
  kVKoty = 13,
  kPopisy = 14,
  kPripojky = 1001,
  kData = 2999,  // block code inside an object section
  kNastaveni = 3000,
  kBlok = 3001,
  kKlic = 3002,
  kVysledky = 3072,
  kTextVysledku = 3073,
};

struct S_Hlavicka {
  const char* nazev;
  int kod;
};

constexpr S_Hlavicka kSekce[] = {
    {"[TERAIN]", kTeren},
    {"[MANHOLES]", kSachty},
    {"[connection_pipes]", kPripojky},
    {"[OBJECT_CROSSINGS]", kInvestice},
    {"[DESCRIPT]", kPopisy},
    {"[ARROW_LEVEL]", kVKoty},
    {"[BRANCH_PIECES]", kVlozky},
    {"[PROTECTION_PIPES]", kChranicky},
    {"[PARALELL_PIPES]", kSoubehy},
    {"[EXCAVATIONES]", kVykopy},
    {"[AGRICULTURE_TYPE]", kKultury},
    {"[CADASTER]", kKatastry},
    {"[PARCEL_TYPE]", kParcely},
    {"[BASIN_TYPE]", kPovodi},
    {"[MATERIAL]", kMaterialy},
    {"[ELEVATION]", kRoviny},
    {"[SETTINGS]", kNastaveni},
    {"[SIMULACE_VYSLEDKY]", kVysledky},
    {"[SIMULACE_TEXT]", kTextVysledku},
};

// A number truncated towards zero; false outside the range of a 32-bit integer.
bool NaCele(double v, int32_t& cele) {
  const double t = std::trunc(v);
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) return false;
  cele = static_cast<int32_t>(t);
  return true;
}

// ---- the settings

// A setting that a key of a block sets.
struct S_Nastaveni {
  enum Druh : uint8_t { bajt, cele, barva, text } druh;
  void* pole;
};

// The blocks and keys of the settings part, taken from the walk the project files share, with
// the field of the record that each (block, key) sets.
class C_Tabulka {
 public:
  explicit C_Tabulka(CVykres& n) {
    Sber s{*this};
    xmlnast::ProjdiNastaveni(n, s);
  }
  bool JeBlok(std::string_view nazev) const { return bloky_.count(nazev) != 0; }
  bool JeKlic(std::string_view nazev) const { return klice_.count(nazev) != 0; }
  const S_Nastaveni* Pole(std::string_view blok, std::string_view klic) const {
    auto it = pole_.find({blok, klic});
    return it == pole_.end() ? nullptr : &it->second;
  }

 private:
  struct Sber {
    C_Tabulka& t;
    const char* blok = nullptr;
    template <class T>
    void Metoda(const char*, T&) {}
    void Skupina(const char*, const char* b = nullptr) { blok = b; }
    void KonecSkupiny(const char*) { blok = nullptr; }
    template <class T>
    void Cele(const char*, T& pole, const char* klic = nullptr, const char* b = nullptr) {
      S_Nastaveni::Druh druh;
      if constexpr (std::is_same_v<T, unsigned char>) {
        druh = S_Nastaveni::bajt;
      } else if constexpr (std::is_same_v<T, int32_t>) {
        druh = S_Nastaveni::cele;
      } else {
        static_assert(std::is_same_v<T, uint32_t>, "a setting of the older format is a byte, an int or a colour");
        druh = S_Nastaveni::barva;
      }
      t.Pridej(b ? b : blok, klic, {druh, &pole});
    }
    void Realne(const char*, double&) {}
    void Text(const char*, std::string& pole, size_t, const char* klic = nullptr, const char* b = nullptr) {
      t.Pridej(b ? b : blok, klic, {S_Nastaveni::text, &pole});
    }
  };
  void Pridej(const char* blok, const char* klic, S_Nastaveni n) {
    if (!blok || !klic) return;
    bloky_.insert(blok);
    klice_.insert(klic);
    pole_.emplace(std::pair<std::string_view, std::string_view>(blok, klic), n);
  }

  std::unordered_set<std::string_view> bloky_, klice_;
  std::map<std::pair<std::string_view, std::string_view>, S_Nastaveni> pole_;
};

// A value line of a settings key: a number from its first character, or a text up to a tab.
bool CtiHodnotu(const S_Nastaveni& n, std::string_view radek) {
  const char* p = radek.data();
  const char* konec = p + radek.size();
  if (n.druh == S_Nastaveni::text) {
    std::string bajty;
    if (!sewpole::CtiText(p, konec, kMaxTextuNastaveni, bajty).Precteno()) return false;
    *static_cast<std::string*>(n.pole) = plt::Cp1250ToUtf8(bajty);
    return true;
  }
  double v = 0.0;
  const sewpole::S_Pole r = sewpole::CtiCislo(p, konec, v);
  if (r.kod != 0 && r.kod != -10) return false;
  int32_t cele = 0;
  if (!NaCele(v, cele)) return false;
  switch (n.druh) {
    case S_Nastaveni::bajt: *static_cast<unsigned char*>(n.pole) = static_cast<unsigned char>(cele); break;
    case S_Nastaveni::cele: *static_cast<int32_t*>(n.pole) = cele; break;
    default: *static_cast<uint32_t*>(n.pole) = static_cast<uint32_t>(cele); break;
  }
  return true;
}

// ---- object lines

// The fields of one object line, read from left to right; tabs before each field are skipped.
class C_Pole {
 public:
  explicit C_Pole(std::string_view radek) : p_(radek.data()), konec_(radek.data() + radek.size()) {}

  // The last field of a line may also end at its line feed.
  bool Cislo(double& v, bool posledni = false) {
    p_ = sewpole::PreskocTaby(p_, konec_);
    const sewpole::S_Pole r = sewpole::CtiCislo(p_, konec_, v);
    p_ = r.konec;
    na_konci_ = r.kod == -10;
    return r.kod == 0 || (posledni && na_konci_);
  }
  bool Cele(int32_t& v, bool posledni = false) {
    double d = 0.0;
    return Cislo(d, posledni) && NaCele(d, v);
  }
  bool Text(std::string& text) {
    std::string bajty;
    if (!TextBajty(bajty)) return false;
    text = plt::Cp1250ToUtf8(bajty);
    return true;
  }
  bool TextBajty(std::string& bajty) {
    p_ = sewpole::PreskocTaby(p_, konec_);
    const sewpole::S_Pole r = sewpole::CtiText(p_, konec_, kMaxTextuPole, bajty);
    p_ = r.konec;
    return r.Precteno();
  }
  // The line ended right after the field read last.
  bool NaKonci() const { return na_konci_ || p_ >= konec_ || *p_ == '\0'; }

 private:
  const char* p_;
  const char* konec_;
  bool na_konci_ = false;
};

bool CtiUrovne(C_Pole& f, S_UrovneSew& u, bool podsyp_posledni) {
  // The file gives the downstream pipe level before the upstream one.
  return f.Cislo(u.teren) && f.Cislo(u.upr_teren) && f.Cislo(u.kota_dolni) && f.Cislo(u.kota_horni) &&
         (podsyp_posledni ? f.Cislo(u.podsyp, true) : true);
}

class C_Cteni {
 public:
  C_Cteni(std::string_view obsah, S_ProjektSew& p, CVykres& n) : radky_(obsah, kMaxRadku), p_(p), n_(n), tabulka_(n) {}

  int Cti() {
    std::string_view r;
    while (radky_.Dalsi(r)) {
      ++cislo_;
      if (r[0] == ';') continue;
      if (r.substr(0, 5) == "[END]") return 0;
      if (r[0] == '[' && Hlavicka(r)) continue;
      if (blok_ == kData) {
        if (!ObjektovyRadek(r)) return cislo_;
      } else if (blok_ == kBlok && sekce_ == kKlic) {
        const S_Nastaveni* pole = tabulka_.Pole(nazev_bloku_, klic_);
        if (pole && !CtiHodnotu(*pole, r)) return cislo_;
      }
    }
    return 0;
  }

 private:
  // A section header, settings block or key; false for an ordinary line.
  bool Hlavicka(std::string_view r) {
    const size_t z = r.find(']');
    if (z == std::string_view::npos) return false;
    const std::string_view nazev = r.substr(0, z + 1);
    for (const S_Hlavicka& h : kSekce) {
      if (nazev != h.nazev) continue;
      // A connections header counts only among the manholes.
      if (h.kod == kPripojky && sekce_ != kSachty && sekce_ != kPripojky) return false;
      sekce_ = h.kod;
      blok_ = h.kod == kNastaveni ? kNastaveni : kData;
      return true;
    }
    if (tabulka_.JeBlok(nazev)) {
      sekce_ = blok_ = kBlok;
      nazev_bloku_ = nazev;
      return true;
    }
    if (tabulka_.JeKlic(nazev)) {
      sekce_ = kKlic;
      klic_ = nazev;
      return true;
    }
    return false;
  }

  template <class T>
  T& Nove(std::vector<T>& v, Druh druh) {
    p_.poradi.push_back({druh, static_cast<uint32_t>(v.size())});
    return v.emplace_back();
  }

  bool ObjektovyRadek(std::string_view r) {
    C_Pole f(r);
    switch (sekce_) {
      case kTeren: {
        S_BodSew b;
        if (!f.Cislo(b.st) || !CtiUrovne(f, b.u, true)) return false;
        Nove(p_.body, Druh::bod) = b;
        return true;
      }
      case kSachty: {
        S_SachtaSew s;
        int32_t atyp = 0;
        if (!f.Text(s.nazev) || !f.Cislo(s.st) || !f.Cislo(s.u.teren) || !f.Cislo(s.u.upr_teren) ||
            !f.Cislo(s.u.kota_dolni) || !f.Cislo(s.u.kota_horni) || !f.Cislo(s.uhel) || !f.Cislo(s.u.podsyp) ||
            !f.Cislo(s.dolni_okraj) || !f.Cislo(s.horni_okraj) || !f.Cislo(s.kota_poklopu) || !f.Cele(atyp, true)) {
          return false;
        }
        s.atyp = atyp < 0 ? 0 : static_cast<unsigned char>(atyp);
        ma_sachtu_ = true;
        posledni_sachta_ = static_cast<uint32_t>(p_.sachty.size());
        Nove(p_.sachty, Druh::sachta) = std::move(s);
        return true;
      }
      case kPripojky: {
        // Without a manhole before them, connections are passed by.
        if (!ma_sachtu_) return true;
        S_PripojkaSew c;
        c.sachta = posledni_sachta_;
        if (!f.Text(c.nazev) || !f.Cislo(c.dno) || !f.Cislo(c.dn) || !f.Cislo(c.prutok) || !f.Cislo(c.uhel, true)) {
          return false;
        }
        Nove(p_.pripojky, Druh::pripojka) = std::move(c);
        return true;
      }
      case kMaterialy: {
        S_MaterialSew m;
        int32_t tvar = 0;
        double drsnost = 0.0;
        if (!f.Cislo(m.st) || !f.Cele(tvar) || !f.Cislo(m.dn) || !f.Cislo(drsnost) || !f.Text(m.nazev)) return false;
        m.tvar = static_cast<unsigned char>(tvar);
        m.drsnost = static_cast<float>(drsnost);
        Nove(p_.materialy, Druh::material) = std::move(m);
        return true;
      }
      case kInvestice: {
        S_InvesticeSew i;
        std::string profil;
        if (!f.Cislo(i.st) || !f.Cislo(i.dno) || !f.TextBajty(profil) || !f.Text(i.nazev)) return false;
        // "800/600" gives both dimensions, "1000" the first; each as atof reads it.
        const size_t lomitko = profil.find('/');
        i.dn = plt::AtofC(std::string_view(profil).substr(0, lomitko));
        i.dn2 = lomitko == std::string::npos ? 0.0 : plt::AtofC(std::string_view(profil).substr(lomitko + 1));
        Nove(p_.investice, Druh::investice) = std::move(i);
        return true;
      }
      case kVlozky: {
        S_VlozkaSew v;
        std::string strana;
        if (!f.Cislo(v.st) || !f.TextBajty(strana) || !f.Cislo(v.dn) || !f.Cislo(v.prutok) || !f.Text(v.nazev)) {
          return false;
        }
        v.leva = !strana.empty() && strana[0] == '>' ? 1 : 0;
        Nove(p_.vlozky, Druh::vlozka) = std::move(v);
        return true;
      }
      case kChranicky: {
        S_ChranickaSew c;
        if (!f.Cislo(c.od) || !f.Cislo(c.do_) || !f.Cele(c.dn) || !f.Cislo(c.rozdil) || !f.Text(c.nazev)) return false;
        Nove(p_.chranicky, Druh::chranicka) = std::move(c);
        return true;
      }
      case kSoubehy: {
        S_SoubehSew s;
        if (!f.Cislo(s.od) || !f.Cislo(s.do_) || !f.Cele(s.uroven) || !f.Text(s.nazev)) return false;
        Nove(p_.soubehy, Druh::soubeh) = std::move(s);
        return true;
      }
      case kVykopy: {
        S_VykopSew v;
        if (!f.Cislo(v.st) || !f.Cislo(v.ls) || !f.Cislo(v.sd) || !f.Cislo(v.ps, true)) return false;
        Nove(p_.vykopy, Druh::vykop) = v;
        return true;
      }
      case kKultury:
      case kKatastry:
      case kParcely:
      case kPovodi: {
        S_PasSew s;
        s.typ = sekce_ == kKultury ? TYP_KULTURA : sekce_ == kKatastry ? TYP_KATASTR
                : sekce_ == kParcely ? TYP_PARCELA : TYP_POVODI;
        if (!f.Cislo(s.st) || !f.Text(s.nazev)) return false;
        Nove(p_.pasy, Druh::pas) = std::move(s);
        return true;
      }
      case kRoviny: {
        S_RovinaSew s;
        if (!f.Cislo(s.st) || !f.Cislo(s.rovina, true)) return false;
        Nove(p_.roviny, Druh::rovina) = s;
        return true;
      }
      case kVKoty: {
        S_VKotaSew k;
        if (!f.Cislo(k.st) || !f.Cislo(k.kota) || !f.Cele(k.orientace) || !f.Cele(k.vypln) || !f.Cele(k.barva) ||
            !f.Cele(k.vyska, true)) {
          return false;
        }
        Nove(p_.vkoty, Druh::vkota) = k;
        return true;
      }
      case kPopisy: return Popis(f);
      case kVysledky: {
        S_Simul s;
        if (!f.Cislo(s.staniceni) || !f.Cislo(s.full_flow) || !f.Cislo(s.full_velocity) || !f.Cislo(s.max_flow) ||
            !f.Cislo(s.max_velocity) || !f.Cislo(s.max_level, true)) {
          return false;
        }
        s.max_level_in = -1001.0;
        if (!f.NaKonci() && !f.Cislo(s.max_level_in, true)) return false;
        p_.vysledky.push_back(s);
        return true;
      }
      case kTextVysledku: {
        // The title of the modified-terrain row, from the first character up to a tab.
        std::string bajty;
        if (!sewpole::CtiText(r.data(), r.data() + r.size(), kMaxTextuNastaveni, bajty).Precteno()) return false;
        n_.kota_upr_terenu.text = plt::Cp1250ToUtf8(bajty);
        return true;
      }
      default:
        return true;  // a line of a settings key inside an object section
    }
  }

  // A label: its line, then the number of its text lines (1 to 100), then the lines whole. The
  // count and the texts are not counted as lines of the file.
  bool Popis(C_Pole& f) {
    S_PopisSew s;
    if (!f.Cislo(s.st) || !f.Cislo(s.kota) || !f.Cislo(s.pod_st) || !f.Cislo(s.pod_kota) || !f.Cele(s.barva) ||
        !f.Cele(s.vyska, true)) {
      return false;
    }
    std::string_view r;
    if (!radky_.Dalsi(r)) return false;
    const long long pocet = plt::AtoiC(r);
    if (pocet < 1 || pocet > 100) return false;
    for (long long i = 0; i < pocet; ++i) {
      if (!radky_.Dalsi(r)) return false;
      std::string_view text = sewpole::BezKonceRadku(r);
      text = text.substr(0, text.find('\0'));  // the line as a C string saw it
      s.radky.push_back(plt::Cp1250ToUtf8(text));
    }
    Nove(p_.popisy, Druh::popis) = std::move(s);
    return true;
  }

  sewpole::C_Radky radky_;
  S_ProjektSew& p_;
  CVykres& n_;
  C_Tabulka tabulka_;
  int cislo_ = 0;
  int sekce_ = kZadna;
  int blok_ = kZadna;
  std::string_view nazev_bloku_;
  std::string_view klic_;
  bool ma_sachtu_ = false;
  uint32_t posledni_sachta_ = 0;
};

}  // namespace

int RozeberSew(std::string_view obsah, S_ProjektSew& projekt, CVykres& nastaveni) {
  C_Cteni c(obsah, projekt, nastaveni);
  return c.Cti();
}

std::string TextChybyRadku(int radek) {
  // The catalogue's text is no format: only the line number is put in, in place of "%d".
  std::string text = dll_lang_GetString1ByID(553);
  if (text.empty()) text = "Chybný řádek %d souboru.";
  const size_t d = text.find("%d");
  if (d != std::string::npos) text.replace(d, 2, std::to_string(radek));
  return text;
}

}  // namespace sewcteni

namespace sewcteni {
namespace {

// The companion base name: the full path with "DXF" in place of its last three characters.
std::string PruvodniJmeno(const std::string& cesta) {
  std::error_code e;
  std::string plna = std::filesystem::absolute(cesta, e).string();
  if (e) plna = cesta;
  if (plna.size() >= 3) plna.replace(plna.size() - 3, 3, "DXF");
  return plna;
}

int Nacti(C_Trasa& t, std::string_view obsah, const std::string& cesta) {
  S_ProjektSew projekt;
  // The settings are read into a copy that takes the place of the record only when the whole
  // file has been read.
  std::optional<CVykres> nastaveni;
  if (CVykres::pVykres) {
    nastaveni.emplace(*CVykres::pVykres);
  } else {
    nastaveni.emplace();
    CVykres::pVykres = nullptr;  // a scratch record: without one, nothing is kept
  }
  const int chyba = RozeberSew(obsah, projekt, *nastaveni);
  if (chyba != 0) {
    t.NastavChybu(TextChybyRadku(chyba).c_str());
    return -chyba;
  }
  // The project in hand is settled first; the answer does not stop the reading.
  t.UlozitZmeny(0);
  if (CVykres::pVykres) *CVykres::pVykres = *nastaveni;
  t.simulace.Reset();
  t.cesta = cesta;
  t.SmazVse();
  t.ZrusHistoriUndoRedo();
  t.zmeneno = 0;
  if (!cesta.empty()) t.cesta_pruvodni = PruvodniJmeno(cesta);
  try {
    for (const S_Simul& s : projekt.vysledky) t.simulace.PridejData(s);
    PostavTrasu(t, projekt);
  } catch (const std::bad_alloc&) {
    t.SmazVse();
    t.simulace.Reset();
    t.NastavChybu(dll_lang_Format(45102, "Pro projekt %s není dost paměti.", cesta.c_str()).c_str());
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace sewcteni

int C_Trasa::PrectiSe(const std::string& soubor) {
  std::string obsah;
  if (!sewpole::NactiSoubor(soubor, obsah)) {
    NastavChybu(dll_lang_Format(45101, "Soubor %s nelze otevřít.", soubor.c_str()).c_str());
    return 1;
  }
  return sewcteni::Nacti(*this, obsah, soubor);
}

int C_Trasa::PrectiSe(std::istream& ar, const std::string& cesta_souboru) {
  std::ostringstream s;
  s << ar.rdbuf();
  if (ar.bad()) {
    NastavChybu(dll_lang_Format(45101, "Soubor %s nelze otevřít.", cesta_souboru.c_str()).c_str());
    return 1;
  }
  return sewcteni::Nacti(*this, s.view(), cesta_souboru);
}

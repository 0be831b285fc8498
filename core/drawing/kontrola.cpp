// The input check: contradictions in what the user entered, plus the hydraulic findings of a
// fresh profile rebuild, written as a plain text report in the per-user data folder.

#include "drawing/kontrola.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <system_error>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "drawing/profil.h"
#include "model/trasa.h"
#include "model/vemlor.h"
#include "platform/atomic_file.h"

C_SeznamZprav::~C_SeznamZprav() { Smaz(); }

int C_SeznamZprav::Pridej(const char* text) {
  if (!text) return 1;
  if (Obsahuje(text)) return 2;
  std::unique_ptr<S_Uzel> u(new (std::nothrow) S_Uzel);
  if (!u) return 2;
  try {
    u->text = text;
    texty.insert(u->text);
  } catch (const std::bad_alloc&) {
    return 3;
  }
  S_Uzel* novy = u.get();
  if (konec) konec->dalsi = std::move(u);
  else hlava = std::move(u);
  konec = novy;
  ++pocet;
  return 0;
}

int C_SeznamZprav::Obsahuje(const char* text) const {
  if (!text) return 1;
  return texty.count(std::string_view(text)) ? 1 : 0;
}

void C_SeznamZprav::Smaz() {
  texty.clear();
  // iteratively, so a long list does not recurse through the node destructors
  while (hlava) hlava = std::move(hlava->dalsi);
  konec = nullptr;
  pocet = 0;
}

int C_SeznamZprav::Pocet() const { return pocet; }

int C_SeznamZprav::Zapis(FILE* soubor) const {
  if (!soubor) return 1;
  for (const S_Uzel* u = hlava.get(); u; u = u->dalsi.get()) {
    std::fputs(u->text.c_str(), soubor);
    std::fputc('\n', soubor);
  }
  return std::ferror(soubor) ? 2 : 0;
}

char KodInvestice(std::string_view popis, size_t min_delka, std::string_view kody) {
  if (popis.size() < min_delka || popis.size() < 2 || popis[0] != '$') return 0;
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(popis[1])));
  return kody.find(k) != std::string_view::npos ? k : 0;
}

bool CKresli::VratCestuChyb(std::string& cesta) {
  std::string slozka;
  if (ReadAppDataFromReg(slozka) != 0 || slozka.empty()) return false;
  cesta = (std::filesystem::path(slozka) / "Dorvex" / "last_err_s.txt").string();
  return true;
}

namespace {

// Texts of the report; the built-in Czech forms stand when the catalogue has none that fits.
const char* const NADPIS = "Kontrola zadání - nalezené nesrovnalosti:";
const char* const LOM_BEZ_SACHTY = "%9.2lf\t\tlom nivelety bez šachty";
const char* const PROTISPAD = "%9.2lf\t\tdno potrubí stoupá po proudu (protispád)";
const char* const PRIPOJKA = "%9.2lf\t\tdno přípojky leží pod dnem potrubí nebo nad terénem";
const char* const KRIZENI = "%9.2lf\t\tkřížení s objektem je příliš blízko potrubí";
const char* const NAD_TERENEM = "%9.2lf\t\tpotrubí je nad terénem";

double VyssiTeren(const S_Trasa* r) { return r->teren > r->upr_teren ? r->teren : r->upr_teren; }

// The report is gathered in memory and saved whole through the save helper: a failed check never
// leaves a truncated report behind, and two programs checking at once take turns (the second
// waits while the first holds the report's temporary file).
class C_Zprava {
 public:
  explicit C_Zprava(const std::string& c) : soubor(c) {}
  ~C_Zprava() {
    if (f) std::fclose(f);
    std::free(data);
  }
  C_Zprava(const C_Zprava&) = delete;
  C_Zprava& operator=(const C_Zprava&) = delete;
  bool Otevri() {
    if (soubor.Open() != 0) return false;
    f = open_memstream(&data, &delka);
    return f != nullptr;
  }
  FILE* Soubor() { return f; }
  void Radek(const std::string& t) {
    std::fputs(t.c_str(), f);
    std::fputc('\n', f);
  }
  bool Zavri() {
    const bool chyba = std::ferror(f) != 0;
    const bool zavreno = std::fclose(f) == 0;
    f = nullptr;
    if (chyba || !zavreno) return false;
    return soubor.Write(std::string_view(data, delka)) == 0 && soubor.Commit() == 0;
  }

 private:
  plt::AtomicFile soubor;
  FILE* f = nullptr;
  char* data = nullptr;
  size_t delka = 0;
};

}  // namespace

int CKresli::NastavKresliChyby() {
  C_Trasa* tr = C_Trasa::GetPointer();
  if (!tr) return -1;
  if (!tr->hlava) return -3;

  std::string cesta;
  if (!VratCestuChyb(cesta)) return -2;
  {
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(cesta).parent_path(), e);
    if (e) return -2;
  }
  C_Zprava zprava(cesta);
  if (!zprava.Otevri()) return -2;

  const char* nadpis = dll_lang_GetString1ByID(546);
  zprava.Radek(*nadpis ? nadpis : NADPIS);
  int pocet = 0;
  auto nalez = [&](int id, const char* vychozi, double staniceni) {
    zprava.Radek(dll_lang_Format(id, vychozi, staniceni));
    ++pocet;
  };

  // The material in force at each record, answered as the route's own lookup answers it but
  // without a walk from the head for every record.
  tvorba::C_DotazyTrasy dotazy;
  dotazy.Postav(tr);
  for (DL_Trasa* u = tr->hlava; u; u = u->next) {
    S_Trasa* r = u->data;
    // 1. a grade break without a manhole
    if (r->niveleta_zadana == '*' && !r->sachta) nalez(547, LOM_BEZ_SACHTY, r->staniceni);
    // 2. inverts that step the wrong way. Elevation marks are left out on both sides: a mark
    // stands beside the pipe, not on it.
    if (r->typ != TYP_VKOTA) {
      DL_Trasa* dalsi = u->next;
      while (dalsi && dalsi->data->typ == TYP_VKOTA) dalsi = dalsi->next;
      if (dalsi && r->kota_dolni > dalsi->data->kota_horni) nalez(548, PROTISPAD, dalsi->data->staniceni);
    }
    // 3. connections outside their manhole
    if (r->sachta) {
      for (SL_Prip* p = r->sachta->pripojky; p; p = p->next) {
        if (!p->pripojka) continue;
        const double dno = p->pripojka->kota_dna;
        if (dno < r->kota_dolni || dno > VyssiTeren(r)) nalez(549, PRIPOJKA, r->staniceni);
      }
    }
    // 4. crossings too close to the pipe. A well ('$S') holds a level in its DN, not a size:
    // it has no top to compare.
    if (r->investice) {
      const S_Investice* inv = r->investice.get();
      const std::string_view popis = inv->popis ? std::string_view(*inv->popis) : std::string_view();
      if (KodInvestice(popis, 3) != 'S') {
        const S_Mat* mat = dotazy.VratMaterial(r->staniceni, false);
        const double vrch_potrubi = r->kota_horni + (mat ? mat->dn / 1000.0 : 0.0);
        const double dno = inv->dno;
        const double vrch = dno + (KodInvestice(popis, 3, "KTV") ? inv->dn2 : inv->dn) / 1000.0;
        const double dole = r->kota_horni - 0.5, nahore = vrch_potrubi + 0.5;
        // the crossing's height and the band around the pipe overlap
        const double spodek = dno < vrch ? dno : vrch, svrsek = dno < vrch ? vrch : dno;
        if (spodek < nahore && svrsek > dole) nalez(550, KRIZENI, r->staniceni);
      }
    }
    // 5. a pipe above the terrain
    const int t = r->typ;
    if (t == 0 || t == 1 || t == 3 || t == 4 || t == 5 || t == TYP_PRIPOJKA) {
      if (const S_Mat* mat = dotazy.VratMaterial(r->staniceni, false)) {
        if (r->kota_horni + mat->dn / 1000.0 > VyssiTeren(r)) nalez(552, NAD_TERENEM, r->staniceni);
      }
    }
  }

  // The hydraulic findings of one fresh rebuild, and only of that one.
  seznam_zprav.Smaz();
  seznam_zprav.NastavSber(true);
  UpdatePP(false);
  seznam_zprav.NastavSber(false);
  pocet += seznam_zprav.Pocet();
  const int zapsano = seznam_zprav.Zapis(zprava.Soubor());
  seznam_zprav.Smaz();
  if (zapsano != 0 || !zprava.Zavri()) return -2;
  return pocet;
}

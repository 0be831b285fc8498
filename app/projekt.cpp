// The document's project commands beyond open and save: a new project from a template, a
// template's settings applied, the repair of a project whose document type cannot be loaded,
// the lock file of the project in hand and the autosave copy.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "DorvexLang/dorvexlang.h"
#include "dokument.h"
#include "drawing/kresli.h"
#include "files/xml_text.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/atomic_file.h"
#include "platform/file_dialog.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "texty.h"
#include "zaloha.h"
#include "zamek.h"

namespace {

// This computer and its user, as the run found them first: a lock written now and one tested
// later name the same computer.
const S_Identita& Identita() {
  static const S_Identita ja = TatoIdentita();
  return ja;
}

char Velke(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool StejneBezVelikosti(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Velke(x) == Velke(y); });
}

bool Existuje(const std::string& cesta) {
  struct stat st {};
  return ::stat(cesta.c_str(), &st) == 0;
}

// Asks before a file is replaced.
bool SmimNahradit(const std::string& cesta, const char* titulek) {
  return plt::MessageBox(dll_lang_Format(45001, "Soubor %s již existuje.\nChcete jej nahradit?", cesta.c_str()),
                         titulek, plt::MB_YESNO | plt::MB_ICONWARNING) == plt::IDYES;
}

bool Zamykat() { return CVykres::pVykres && CVykres::pVykres->zamykat != 0; }

// The encoding the XML declaration names ("" when none).
std::string KodovaniDeklarace(const std::string& obsah) {
  if (obsah.compare(0, 5, "<?xml") != 0) return std::string();
  const size_t konec = obsah.find("?>");
  const size_t e = obsah.find("encoding", 0);
  if (konec == std::string::npos || e == std::string::npos || e > konec) return std::string();
  const size_t u = obsah.find_first_of("\"'", e);
  if (u == std::string::npos || u > konec) return std::string();
  const size_t u2 = obsah.find(obsah[u], u + 1);
  if (u2 == std::string::npos || u2 > konec) return std::string();
  return obsah.substr(u + 1, u2 - u - 1);
}

}  // namespace

// ---- names and texts ----

bool JeSablona(const std::string& cesta) { return StejneBezVelikosti(plt::PriponaSouboru(cesta), "sxmlt"); }

std::string CestaOpravene(const std::string& cesta) {
  const size_t lomitko = cesta.rfind('/');
  const size_t zacatek = lomitko == std::string::npos ? 0 : lomitko + 1;
  std::string jmeno = cesta.substr(zacatek);
  for (char& c : jmeno) c = Velke(c);
  const size_t sxml = jmeno.find(".SXML");
  if (sxml != std::string::npos) jmeno.resize(sxml);
  return cesta.substr(0, zacatek) + jmeno + "__O.SXML";
}

bool OpravDeklaraci(const std::string& obsah, const std::string& slozka, std::string& opraveny) {
  // The prolog: processing instructions and comments up to the declaration; the root element
  // (or anything else) first means there is none.
  size_t i = 0;
  while ((i = obsah.find('<', i)) != std::string::npos) {
    if (obsah.compare(i, 2, "<?") == 0) {
      i = obsah.find("?>", i + 2);
      if (i == std::string::npos) return false;
      i += 2;
    } else if (obsah.compare(i, 4, "<!--") == 0) {
      i = obsah.find("-->", i + 4);
      if (i == std::string::npos) return false;
      i += 3;
    } else if (obsah.compare(i, 9, "<!DOCTYPE") == 0) {
      break;
    } else {
      return false;
    }
  }
  if (i == std::string::npos) return false;
  // Its end, past quoted literals; an internal subset is more than one line can replace.
  size_t konec = i + 9;
  char uvozovka = 0;
  for (; konec < obsah.size(); ++konec) {
    const char c = obsah[konec];
    if (uvozovka) {
      if (c == uvozovka) uvozovka = 0;
    } else if (c == '"' || c == '\'') {
      uvozovka = c;
    } else if (c == '[') {
      return false;
    } else if (c == '>') {
      break;
    }
  }
  if (konec >= obsah.size()) return false;
  // The installed document type, named as the project writer names it.
  std::string deklarace = "<!DOCTYPE sewer SYSTEM \"";
  const std::string dtd = slozka + "sewer.dtd";
  if (StejneBezVelikosti(KodovaniDeklarace(obsah), "windows-1250"))
    xmltext::PridejSurove(deklarace, dtd);
  else
    deklarace += dtd;
  deklarace += "\">";
  opraveny = obsah.substr(0, i) + deklarace + obsah.substr(konec + 1);
  return true;
}

int PricinaChyby(int chyba) {
  switch (chyba) {
    case 0: return 0;
    case ENOENT: return 2;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: case EISDIR: return 5;
    case EBADF: return 6;
    case EIO: return 10;
    case ENOSPC: case EDQUOT: return 13;
    default: return 1;
  }
}

const char* TextPriciny(int pricina) {
  static const char* const texty[] = {
      "No error occurred.",
      "An unspecified error occurred.",
      "The file could not be located.",
      "All or part of the path is invalid.",
      "The permitted number of open files was exceeded.",
      "The file could not be accessed.",
      "There was an attempt to use an invalid file handle.",
      "The current working directory cannot be removed.",
      "There are no more directory entries.",
      "There was an error trying to set the file pointer.",
      "There was a hardware error.",
      "SHARE.EXE was not loaded, or a shared region was locked.",
      "There was an attempt to lock a region that was already locked.",
      "The disk is full.",
      "The end of file was reached. ",
  };
  return pricina >= 0 && pricina < static_cast<int>(std::size(texty)) ? texty[pricina] : texty[1];
}

// ---- lock file ----

int zapis_log(const std::string& cesta) {
  if (const C_Trasa* t = C_Trasa::GetPointer(); t && t->jen_pro_cteni) return 1;
  // Not being able to make the lock is no reason to stop the user: nothing is said.
  ZamkniProjekt(cesta, Identita(), std::time(nullptr));
  return 0;
}

CPeltoDoc::~CPeltoDoc() {
  // The normal roads have given the lock up through the save prompt already; a forced end of
  // the program (the session closing) has not.
  if (soubor_ && !JeSablona(cesta_)) OdemkniProjekt(cesta_, Identita());
}

bool CPeltoDoc::ZkontrolujLog(const std::string& cesta) {
  S_Zamek drzitel;
  if (ZamkniProjekt(cesta, Identita(), std::time(nullptr), &drzitel) != VysledekZamku::cizi) return false;
  if (C_Trasa* t = C_Trasa::GetPointer()) t->jen_pro_cteni = 1;
  plt::MessageBox(dll_lang_Format(566,
                                  "Projekt má právě otevřený jiný počítač, zde bude jen pro čtení.\n"
                                  "Počítač: %s\nUživatel: %s",
                                  drzitel.pocitac.c_str(), drzitel.uzivatel.c_str()),
                  NazevProgramu(), plt::MB_OK | plt::MB_ICONWARNING);
  return true;
}

int CPeltoDoc::ZapisLog(const std::string& cesta) {
  if (const C_Trasa* t = C_Trasa::GetPointer(); t && t->jen_pro_cteni) return 1;
  return zapis_log(cesta);
}

void CPeltoDoc::ObnovZamek() {
  const C_Trasa* t = C_Trasa::GetPointer();
  if (!t || t->jen_pro_cteni || !Zamykat() || !soubor_ || JeSablona(cesta_)) return;
  zapis_log(cesta_);
}

void CPeltoDoc::PresunZamek(const std::string& stary, const std::string& novy) {
  C_Trasa* t = C_Trasa::GetPointer();
  if (!t || !Zamykat() || stary == novy) return;
  // The old file is left: its lock goes unless it is another computer's.
  if (!stary.empty() && !t->jen_pro_cteni) OdemkniProjekt(stary, Identita());
  t->jen_pro_cteni = 0;
  if (!JeSablona(novy)) {
    ZkontrolujLog(novy);
    ZapisLog(novy);
  }
}

void CPeltoDoc::CasovacLogu() {
  const C_Trasa* t = C_Trasa::GetPointer();
  if (!t || Zaneprazdnen() || !Zamykat() || !soubor_ || JeSablona(cesta_)) return;
  zapis_log(cesta_);
}

// ---- autosave ----

bool CPeltoDoc::CasovacZalohy() {
  C_Trasa* t = C_Trasa::GetPointer();
  if (Zaneprazdnen()) return false;
  // Only unsaved work is kept: the copy left by a run that ended badly stays until the project
  // changes. A project open read-only leaves the copy of the computer that holds it alone.
  if (!t || !soubor_ || !t->zmeneno || t->jen_pro_cteni) return true;
  const int r = ZapisZalohu(*t, cesta_);
  if (r == 1) return false;
  if (r == 0) {
    chyba_zalohy_ = false;
  } else if (!chyba_zalohy_) {
    chyba_zalohy_ = true;
    if (host_)
      host_->ZpravaStavu(dll_lang_Format(46103, "Automatické uložení do %s se nezdařilo: %s",
                                         CestaZalohy(cesta_).c_str(), std::strerror(r)));
  }
  return true;
}

// ---- templates ----

int CPeltoDoc::NovyPodleSablony() {
  Zaneprazdneni z(*this);
  CFileDialogEx dlg(true, "sxmlt", "*.sxmlt", plt::OFN_OVERWRITEPROMPT, FILTR_SABLONY,
                    host_ ? host_->RodicDialogu() : nullptr);
  if (dlg.DoModal() != plt::IDOK) return 1;
  const std::string sablona = dlg.GetPathName();
  C_Trasa* trasa = C_Trasa::GetPointer();
  CKresli* kresli = CKresli::pKresli;
  if (trasa && kresli) {
    if (!VyresNeulozene(0)) return 2;
    trasa->jen_pro_cteni = 0;
    trasa->SmazVse();
    trasa->ZrusHistoriUndoRedo();
    kresli->UvolniVektory();
    kresli->SchovejDialogy();
    kresli->DefaultVykres();
  }
  // The whole load, settings and objects; a template that cannot be read has said why and
  // leaves the default settings.
  OnOpenDocument(sablona);
  if (trasa) {
    trasa->ZnicVsechnyObjekty();
    trasa->ZrusHistoriUndoRedo();
    // The new project has no file yet: its save prompt offers Save As, and nothing it does
    // touches the template's folder.
    trasa->cesta.clear();
  }
  if (kresli) {
    kresli->SchovejDialogy();
    kresli->UvolniVektory();
  }
  OnNewDocument();
  return 0;
}

void CPeltoDoc::OnAplikujSablonu() {
  Zaneprazdneni z(*this);
  CFileDialogEx dlg(true, "sxml", "*.sxml", plt::OFN_FILEMUSTEXIST | plt::OFN_OVERWRITEPROMPT, FILTR_APLIKACE,
                    host_ ? host_->RodicDialogu() : nullptr);
  if (dlg.DoModal() != plt::IDOK) return;
  AplikujSablonu(dlg.GetPathName());
}

bool CPeltoDoc::AplikujSablonu(const std::string& cesta) {
  Zaneprazdneni z(*this);
  int chyba = 0;
  const int fd = ::open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    chyba = errno;
  } else {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) chyba = EISDIR;
    ::close(fd);
  }
  if (chyba) {
    plt::MessageBox(plt::Format("Can't open file %s, error = %s\n", cesta.c_str(), TextPriciny(PricinaChyby(chyba))),
                    "CHYBA", plt::MB_OK);
    return false;
  }
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!trasa) return false;
  const int r = trasa->PrectiSe_MS_XML(cesta, true);
  if (r == 10) NabidniOpravu(cesta, true);
  if (r != 0) return false;
  if (CKresli* k = CKresli::pKresli) k->UpdatePP(true);
  if (host_) {
    host_->PrizpusobKresbe();
    host_->Invaliduj();
  }
  trasa->zmeneno = 1;
  return true;
}

// ---- document-type repair ----

void CPeltoDoc::NabidniOpravu(const std::string& cesta, bool jen_nastaveni) {
  // A repaired copy that fails again would only give a copy of the copy.
  if (!host_ || std::find(opravene_.begin(), opravene_.end(), cesta) != opravene_.end()) return;
  host_->SpustPozdeji([this, cesta, jen_nastaveni] { OpravDoctype(cesta, jen_nastaveni); });
}

int CPeltoDoc::OpravDoctype(const std::string& cesta, bool jen_nastaveni) {
  Zaneprazdneni z(*this);
  std::string obsah;
  {
    std::ifstream f(cesta, std::ios::binary);
    if (!f) return 1;
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) return 1;
    obsah = s.str();
  }
  std::string opraveny;
  if (!OpravDeklaraci(obsah, plt::DataDir(), opraveny)) return 1;
  const std::string cil = CestaOpravene(cesta);
  if (cil == cesta) return 1;
  if (Existuje(cil) && !SmimNahradit(cil, "Oprava projektu")) return 1;
  if (plt::WriteFileAtomically(cil, opraveny) != 0) return 1;
  opravene_.push_back(cil);
  plt::MessageBox(dll_lang_Format(591,
                                  "Definici typu dokumentu projektu se nepodařilo načíst.\n"
                                  "Opravená kopie projektu byla uložena jako\n%s",
                                  cil.c_str()),
                  TextNeboVychozi(592, "Oprava projektu"), plt::MB_OK | plt::MB_ICONINFORMATION);
  OtevriOpraveny(cil, jen_nastaveni);
  return 0;
}

void CPeltoDoc::OtevriOpraveny(const std::string& cesta, bool jen_nastaveni) {
  Zaneprazdneni z(*this);
  if (!jen_nastaveni) novy = 1;
  CFileDialogEx dlg(true, "sxml", cesta.c_str(), plt::OFN_HIDEREADONLY | plt::OFN_OVERWRITEPROMPT, FILTR_OTEVRIT,
                    host_ ? host_->RodicDialogu() : nullptr);
  if (dlg.DoModal() != plt::IDOK) return;
  if (jen_nastaveni)
    AplikujSablonu(dlg.GetPathName());
  else
    OtevriSoubor(dlg.GetPathName(), true);
}

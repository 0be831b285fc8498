// The document: opening a project (the load steps in their order), saving it through the XML
// writer with its result checked, the new document, and the roads that settle unsaved work
// before the project is replaced or the program closes.

#include "dokument.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "files/xml_text.h"
#include "model/simul.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/config.h"
#include "platform/file_dialog.h"
#include "platform/prompt.h"
#include "texty.h"

namespace {

std::string Mala(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

int Zprava(const std::string& text, unsigned priznaky = plt::MB_OK | plt::MB_ICONWARNING) {
  return plt::MessageBox(text, NazevProgramu(), priznaky);
}

// Why the writer wrote nothing: another write under way, or what the folder says.
std::string DuvodNezapsani(const std::string& cesta, int vysledek) {
  if (vysledek == 1) return dll_lang_Format(46004, "právě probíhá jiný zápis projektu");
  const size_t l = cesta.rfind('/');
  const std::string slozka = l == std::string::npos ? "." : (l == 0 ? "/" : cesta.substr(0, l));
  if (::access(slozka.c_str(), W_OK) != 0) return std::strerror(errno);
  return dll_lang_Format(46005, "soubor nelze zapsat");
}

}  // namespace

DruhProjektu UrciDruh(const std::string& cesta) {
  const std::string p = Mala(plt::PriponaSouboru(cesta));
  if (p == "sxml" || p == "sxmlt") return DruhProjektu::xml;
  if (p == "sew") return DruhProjektu::stary;
  return DruhProjektu::zadny;
}

std::string CestaRozpisky(const std::string& cesta) {
  const std::string pripona = plt::PriponaSouboru(cesta);
  const std::string zaklad = cesta.substr(0, cesta.size() - (pripona.empty() ? 0 : pripona.size() + 1));
  return zaklad + (Mala(pripona) == "sxmlt" ? ".stgt" : ".stg");
}

std::string NavrhJmena(const std::string& pruvodni) {
  for (size_t i = pruvodni.size(); i-- > 1;) {
    if (pruvodni[i] == '.') return pruvodni.substr(0, i);
  }
  return pruvodni;
}

// ---- the document's own state ----

void CPeltoDoc::SetPathName(const std::string& cesta, bool nedavne) {
  cesta_ = cesta;
  titulek_ = plt::JmenoSouboru(cesta);
  if (nedavne && host_) host_->PridejNedavny(cesta);
  ObnovTitulek();
}

void CPeltoDoc::SetTitle(const std::string& titulek) {
  titulek_ = titulek;
  ObnovTitulek();
}

void CPeltoDoc::ObnovTitulek() {
  if (host_) host_->TitulekZmenen();
}

std::string CPeltoDoc::TitulekOkna() const {
  return titulek_.empty() ? NazevProgramu() : titulek_ + " - " + NazevProgramu();
}

void CPeltoDoc::DeleteContents() {
  // The title block is the one content the document holds besides the route.
}

// ---- new and open ----

bool CPeltoDoc::OnNewDocument() {
  novy = 1;
  DeleteContents();
  cesta_.clear();
  soubor_ = false;
  SetModifiedFlag(false);
  SetPathName(TextNovehoProjektu(), false);
  return true;
}

bool CPeltoDoc::MuzeBytNahrazen() {
  // The route's own prompt settles the route; this question is only for what the document
  // holds besides it, and never comes on top of the route's prompt.
  const C_Trasa* trasa = C_Trasa::GetPointer();
  if (!IsModified() || (trasa && trasa->zmeneno)) return true;
  const int r = Zprava(dll_lang_Format(46008, "Uložit změny v dokumentu %s?", titulek_.c_str()),
                       plt::MB_YESNOCANCEL | plt::MB_ICONQUESTION);
  if (r == plt::IDCANCEL) return false;
  if (r == plt::IDYES) return OnFileSave();
  return true;
}

bool CPeltoDoc::OtevriSoubor(const std::string& cesta, bool cely_titulek) {
  Zaneprazdneni z(*this);
  C_Trasa* trasa = C_Trasa::GetPointer();
  const bool zmeneny = trasa && trasa->zmeneno;
  const int ulozeni = pocet_ulozeni_;
  // Unsaved work is settled first, and Cancel keeps it: work without a file is offered Save As.
  // The readers' own question then finds nothing left to ask.
  if (trasa && trasa->zmeneno && !VyresNeulozene(0)) return false;
  if (!MuzeBytNahrazen() || !OnOpenDocument(cesta)) {
    // The project in hand was not left after all: what was not saved still counts as unsaved,
    // and its lock, which the save prompt gave up, is taken again.
    if (trasa && zmeneny && pocet_ulozeni_ == ulozeni) trasa->zmeneno = 1;
    ObnovZamek();
    return false;
  }
  SetPathName(cesta, true);
  soubor_ = true;
  if (cely_titulek) SetTitle(cesta);
  return true;
}

bool CPeltoDoc::OnOpenDocument(const std::string& cesta) {
  Zaneprazdneni z(*this);
  {
    std::ifstream soubor(cesta, std::ios::binary);
    struct stat st {};
    if (!soubor || ::stat(cesta.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
      const int chyba = errno ? errno : EISDIR;
      Zprava(dll_lang_Format(46001, "Soubor %s nelze otevřít:\n%s", cesta.c_str(), std::strerror(chyba)));
      return false;
    }
    if (st.st_size == 0) {
      // An empty file is not read: the project in hand stays, under the new path.
      DeleteContents();
      SetModifiedFlag(false);
      return true;
    }
  }
  const bool zmeneny = IsModified();
  const unsigned char byl_novy = novy;
  DeleteContents();
  SetModifiedFlag(true);
  if (!NactiProjekt(cesta)) {
    SetModifiedFlag(zmeneny);
    novy = byl_novy;
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

bool CPeltoDoc::NactiProjekt(const std::string& cesta) {
  C_Trasa* trasa = C_Trasa::GetPointer();
  CKresli* kresli = CKresli::pKresli;
  CVykres* vykres = CVykres::pVykres;
  novy = 0;
  // What a failed read gives back: the settings and the results in force before the open.
  std::optional<CVykres> nastaveni;
  if (vykres) nastaveni.emplace(*vykres);
  std::vector<std::unique_ptr<S_Simul>> vysledky;
  if (trasa) vysledky = std::move(trasa->simulace.data);
  auto vrat = [&] {
    if (vykres && nastaveni) *vykres = *nastaveni;
    if (trasa) {
      trasa->simulace.Reset();
      trasa->simulace.data = std::move(vysledky);
    }
    if (host_ && vykres)
      host_->NastavCasovacZalohy(plt::GetConfig().ReadInt("sew_autosave", "sew_time", vykres->minuty_zalohy));
  };

  if (kresli) {
    kresli->DefaultVykres();
    kresli->SchovejDialogy();
  }
  if (trasa) trasa->simulace.Reset();
  if (!host_ || !trasa || !kresli || !vykres) return true;

  vykres->minuty_zalohy = plt::GetConfig().ReadInt("sew_autosave", "sew_time", vykres->minuty_zalohy);
  host_->NastavCasovacZalohy(vykres->minuty_zalohy);
  host_->PrvniAktualizace();

  std::string rozpiska = cesta;
  switch (UrciDruh(cesta)) {
    case DruhProjektu::xml: {
      const int r = trasa->PrectiSe_MS_XML(cesta, false);
      if (r != 0) {
        // The reader has said why; the project in hand stays.
        vrat();
        if (r == 10) NabidniOpravu(cesta, false);
        return false;
      }
      rozpiska = CestaRozpisky(cesta);
      break;
    }
    case DruhProjektu::stary: {
      const int r = trasa->PrectiSe(cesta);
      if (r != 0 && !trasa->posledni_chyba.empty())
        plt::MessageBox(trasa->posledni_chyba, TextNeboVychozi(593, "Chyba při čtení projektu"),
                        plt::MB_OK | plt::MB_ICONWARNING);
      // A file that could not be read, or a bad line, leaves the project in hand as it was: the
      // open fails. Out of memory the route is empty; the open goes on with it.
      if (r != 0 && r != 2) {
        vrat();
        return false;
      }
      rozpiska = CestaRozpisky(cesta);
      break;
    }
    case DruhProjektu::zadny:
      break;
  }
  NactiRozpisku(rozpiska);
  trasa->jen_pro_cteni = 0;
  // A template is shared by everyone who starts from it: it takes no lock.
  if (vykres->zamykat && !JeSablona(cesta)) {
    ZkontrolujLog(cesta);
    ZapisLog(cesta);
  }
  trasa->InterpolujCelyList();
  trasa->SectiPrutoky();
  kresli->UpdatePP(true);
  host_->PrizpusobKresbe();
  host_->Invaliduj();
  return true;
}

// ---- save ----

bool CPeltoDoc::OnSaveDocument(const std::string& cesta) {
  Zaneprazdneni z(*this);
  C_Trasa* trasa = C_Trasa::GetPointer();
  switch (UrciDruh(cesta)) {
    case DruhProjektu::stary: {
      // The older format is read only: the project goes under a new name.
      const bool ok = OnFileSaveAs();
      ObnovTitulek();
      return ok;
    }
    case DruhProjektu::zadny:
      Zprava(dll_lang_Format(46006, "Projekt lze uložit jen jako *.sxml nebo jako šablonu *.sxmlt:\n%s",
                             cesta.c_str()));
      return false;
    case DruhProjektu::xml:
      break;
  }
  if (!trasa) return false;
  const int r = trasa->ZapisSe_XML(cesta, false);
  if (r != 0) {
    Zprava(dll_lang_Format(46003, "Projekt se nepodařilo uložit do %s:\n%s", cesta.c_str(),
                           DuvodNezapsani(cesta, r).c_str()),
           plt::MB_OK | plt::MB_ICONERROR);
    return false;
  }
  ++pocet_ulozeni_;
  if (MaRozpisku()) UlozRozpisku(CestaRozpisky(cesta));
  SetModifiedFlag(false);
  ObnovTitulek();
  return true;
}

void CPeltoDoc::NastavCestuTrasy(const std::string& cesta) {
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!trasa) return;
  // As the reader names a project it has read.
  trasa->cesta = cesta;
  std::string pruvodni = xmltext::Zkrat(cesta, 255);
  if (pruvodni.size() >= 3) pruvodni.replace(pruvodni.size() - 3, 3, "DXF");
  trasa->cesta_pruvodni = pruvodni;
}

bool CPeltoDoc::OnFileSaveAs() {
  Zaneprazdneni z(*this);
  const C_Trasa* trasa = C_Trasa::GetPointer();
  std::string navrh = trasa ? NavrhJmena(trasa->cesta_pruvodni) : std::string();
  std::string cesta;
  while (true) {
    CFileDialogEx dlg(false, "sxml", navrh.c_str(), plt::OFN_HIDEREADONLY | plt::OFN_OVERWRITEPROMPT,
                      FILTR_ULOZIT, host_ ? host_->RodicDialogu() : nullptr);
    if (dlg.DoModal() != plt::IDOK) return false;
    cesta = dlg.GetPathName();
    if (UrciDruh(cesta) != DruhProjektu::zadny) break;
    // A name of no project kind (typed under "All files") is still saved as a project.
    cesta += ".sxml";
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0) break;
    const int odpoved =
        plt::MessageBox(dll_lang_Format(45001, "Soubor %s již existuje.\nChcete jej nahradit?", cesta.c_str()),
                        "Uložit jako", plt::MB_YESNO | plt::MB_ICONWARNING);
    if (odpoved == plt::IDYES) break;
    navrh = cesta;
  }
  if (UrciDruh(cesta) == DruhProjektu::stary) {
    // The older format is read only: the file is left as it is.
    Zprava(dll_lang_Format(46006, "Projekt lze uložit jen jako *.sxml nebo jako šablonu *.sxmlt:\n%s",
                           cesta.c_str()));
    return false;
  }
  if (!OnSaveDocument(cesta)) return false;
  const std::string stary = soubor_ ? cesta_ : std::string();
  NastavCestuTrasy(cesta);
  SetPathName(cesta, true);
  soubor_ = true;
  PresunZamek(stary, cesta);
  return true;
}

bool CPeltoDoc::OnFileSave() {
  Zaneprazdneni z(*this);
  bool ok;
  if (novy) {
    ok = OnFileSaveAs();
    // Only a project that got a file stops being new: a cancelled Save As leaves it unnamed.
    if (ok) novy = 0;
  } else if (UrciDruh(cesta_) == DruhProjektu::stary) {
    ok = OnFileSaveAs();
  } else {
    ok = OnSaveDocument(cesta_);
  }
  ObnovTitulek();
  return ok;
}

bool CPeltoDoc::UlozProjekt() {
  const bool ok = OnFileSaveAs();
  if (ok) {
    novy = 0;
    if (C_Trasa* trasa = C_Trasa::GetPointer()) trasa->zmeneno = 0;
  }
  ObnovTitulek();
  return ok;
}

void CPeltoDoc::OnFileOpen() {
  novy = 1;
  CFileDialogEx dlg(true, "sxml", "", plt::OFN_HIDEREADONLY | plt::OFN_OVERWRITEPROMPT, FILTR_OTEVRIT,
                    host_ ? host_->RodicDialogu() : nullptr);
  if (dlg.DoModal() != plt::IDOK) return;
  OtevriSoubor(dlg.GetPathName(), true);
}

bool CPeltoDoc::OnFileNew() {
  Zaneprazdneni z(*this);
  if (!VyresNeulozene(0)) return false;
  C_Trasa* trasa = C_Trasa::GetPointer();
  CKresli* kresli = CKresli::pKresli;
  if (trasa) {
    // The new project is this computer's own, whatever lock the old one had.
    trasa->jen_pro_cteni = 0;
    trasa->SmazVse();
    trasa->ZrusHistoriUndoRedo();
    // A new project has no file: nothing of it may be saved over the old project's files.
    trasa->cesta.clear();
    trasa->cesta_pruvodni.clear();
  }
  if (kresli) {
    kresli->UvolniVektory();
    kresli->SchovejDialogy();
    kresli->DefaultVykres();
  }
  OnNewDocument();
  if (CVykres::pVykres) CVykres::pVykres->ModifyByActualLanguage();
  if (host_) host_->Invaliduj();
  if (kresli) kresli->UkazDialogTrasa();
  return true;
}

// ---- closing ----

bool CPeltoDoc::VyresNeulozene(int okno) {
  C_Trasa* trasa = C_Trasa::GetPointer();
  if (!trasa) return true;
  const int r = trasa->UlozitZmeny(okno);
  if (r == 10) return false;
  if (r != 0) return true;
  // Modified and without a file: the prompt itself asks nothing, so the question is put here.
  const int odpoved = plt::MessageBox(dll_lang_GetString1ByID(508), dll_lang_GetString1ByID(507),
                                      plt::MB_YESNOCANCEL | plt::MB_ICONQUESTION);
  if (odpoved == plt::IDCANCEL) return false;
  if (odpoved == plt::IDNO) {
    trasa->zmeneno = 0;
    return true;
  }
  return UlozProjekt();
}

bool CPeltoDoc::OnCloseDocument() {
  if (!VyresNeulozene(0)) return false;
  DeleteContents();
  return true;
}

bool CPeltoDoc::MuzeZavritOkno() {
  Zaneprazdneni z(*this);
  if (!VyresNeulozene(1)) return false;
  if (!MuzeBytNahrazen() || !OnCloseDocument()) {
    ObnovZamek();
    return false;
  }
  return true;
}

// ---- title block ----
// Not kept yet: no title block is read or written.

void CPeltoDoc::NactiRozpisku(const std::string&) {}
void CPeltoDoc::UlozRozpisku(const std::string&) {}

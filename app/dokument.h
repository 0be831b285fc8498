#pragma once
// The program's document: which file the project in hand belongs to, how a file is read into the
// route and written from it, and the roads by which the project is replaced or closed. It talks
// to the window only through its host (the view), so its steps run in tests without a display.

#include <functional>
#include <string>
#include <vector>

class wxWindow;

// What the document asks of the view that shows it.
class I_HostDokumentu {
 public:
  virtual ~I_HostDokumentu() = default;
  // The view's initial update: binds the drawing engine to the view and the status bar.
  virtual void PrvniAktualizace() = 0;
  // The autosave timer: its interval in minutes; 0 or less stops it.
  virtual void NastavCasovacZalohy(int minuty) = 0;
  // Zooms the drawing to the view's client area.
  virtual void PrizpusobKresbe() = 0;
  virtual void Invaliduj() = 0;
  // The document's title changed: the frame's caption follows.
  virtual void TitulekZmenen() = 0;
  // A path for the recent-file list.
  virtual void PridejNedavny(const std::string& cesta) = 0;
  // The parent of the file dialogs (null: none).
  virtual wxWindow* RodicDialogu() = 0;
  // Runs `ukol` once the command under way has returned to the toolkit.
  virtual void SpustPozdeji(std::function<void()> ukol) = 0;
  // A short message in the status bar.
  virtual void ZpravaStavu(const std::string& text) = 0;
};

// The filters of the project file dialogs: every kind that opens, the kinds that are written,
// the templates, and the projects whose settings a template applies.
inline constexpr const char* FILTR_OTEVRIT =
    "Pelto(*.sxml,*.sew,*.sxmlt)|*.sxml;*.sew;*.sxmlt|Pelto(*.sxml)|*.sxml|Pelto ver. 4.0(*.sew)|*.sew|"
    "Pelto-šablona(*.sxmlt)|*.sxmlt|All files(*.*)|*.*|";
inline constexpr const char* FILTR_ULOZIT =
    "Pelto(*.sxml)|*.sxml|Pelto-šablona(*.sxmlt)|*.sxmlt|All files(*.*)|*.*|";
inline constexpr const char* FILTR_SABLONY = "Pelto-šablona(*.sxmlt)|*.sxmlt|";
inline constexpr const char* FILTR_APLIKACE = "*.sxml|*.sxml|";

// What a path is, by its final extension.
enum class DruhProjektu { xml, stary, zadny };
DruhProjektu UrciDruh(const std::string& cesta);
// The title block's file beside a project: the final extension ".sxml" becomes ".stg" and
// ".sxmlt" ".stgt", any other final extension is replaced by ".stg"; folder and stem keep their
// case.
std::string CestaRozpisky(const std::string& cesta);
// The name the Save As dialog offers: the companion base name cut at its last '.' (searched
// from the end down to its second character).
std::string NavrhJmena(const std::string& pruvodni);
// A template's path (".sxmlt", any case).
bool JeSablona(const std::string& cesta);
// The repaired copy of a project whose document type cannot be loaded: beside it, its file name
// in capitals cut before its ".SXML", then "__O.SXML" (the folder as it is).
std::string CestaOpravene(const std::string& cesta);
// The project file with its document-type declaration naming the installed "sewer.dtd" in
// `slozka` (the data folder), in the file's own encoding; false when the file has no declaration
// that can be replaced so (none before the root element, or one with an internal subset).
bool OpravDeklaraci(const std::string& obsah, const std::string& slozka, std::string& opraveny);
// The cause code of a file that cannot be opened, from its errno (0 none, 1 unspecified, 2 not
// found, 3 bad path, 4 too many open files, 5 access denied, 6 invalid handle, 10 hardware, 13
// disk full), and the text of a cause code (0 to 14).
int PricinaChyby(int chyba);
const char* TextPriciny(int pricina);

// Writes the lock file of `cesta` unless the project is open read-only (then 1; else 0). A lock
// that another computer holds now is left alone.
int zapis_log(const std::string& cesta);

class CPeltoDoc {
 public:
  explicit CPeltoDoc(I_HostDokumentu* host = nullptr) : host_(host) {}
  // A lock of this computer on the project's file goes with the document.
  ~CPeltoDoc();
  CPeltoDoc(const CPeltoDoc&) = delete;
  CPeltoDoc& operator=(const CPeltoDoc&) = delete;
  void NastavHost(I_HostDokumentu* host) { host_ = host; }

  // ---- the document's own state
  bool IsModified() const { return zmeneny_; }
  void SetModifiedFlag(bool zmeneny = true) { zmeneny_ = zmeneny; }
  const std::string& GetPathName() const { return cesta_; }
  const std::string& GetTitle() const { return titulek_; }
  // The path of the document; with `nedavne` it joins the recent-file list. The title becomes the
  // path's file name.
  void SetPathName(const std::string& cesta, bool nedavne);
  void SetTitle(const std::string& titulek);
  void ObnovTitulek();
  // The title that the frame's caption shows (the title followed by the program's name).
  std::string TitulekOkna() const;

  // ---- the framework's roads
  // A new, unnamed document (the route is left to the caller).
  bool OnNewDocument();
  // The document's opening of a file (command line, a dropped file, a recent file, Open): asks
  // whether the document may be replaced, reads the file and takes its path. False when nothing
  // changed: the project, its path, the title and the recent-file list are as they were.
  // `cely_titulek` makes the title the whole path instead of the file name.
  bool OtevriSoubor(const std::string& cesta, bool cely_titulek = false);
  // Reads the file into the route (the load steps); false with the previous project restored.
  bool OnOpenDocument(const std::string& cesta);
  // Writes the project to the path: only ".sxml" and ".sxmlt" are written; an older ".sew" name
  // goes to Save As. False, with the modified marks kept, when nothing was written.
  bool OnSaveDocument(const std::string& cesta);
  // The document closes: the unsaved route is settled first; false when the user would rather
  // keep it open (or a save they asked for failed).
  bool OnCloseDocument();
  void DeleteContents();
  // The framework's own question while the document's flag is set; false when cancelled.
  bool MuzeBytNahrazen();
  // The frame closes: the route's save prompt, then the document's close. False: stay open.
  bool MuzeZavritOkno();

  // ---- project commands
  bool OnFileNew();
  void OnFileOpen();
  bool OnFileSave();
  bool OnFileSaveAs();
  // Save As, after which the route counts as saved.
  bool UlozProjekt();
  // A new project with a template's settings: 0 a template was read, 1 the file dialog was
  // cancelled, 2 the save prompt was.
  int NovyPodleSablony();
  // The settings of a template into the project in hand.
  void OnAplikujSablonu();
  // The view's timers. The autosave copy: false when it has to wait (a load, a save or another
  // write under way), to be tried again soon. The lock-file refresh.
  bool CasovacZalohy();
  void CasovacLogu();
  // The document-type repair, run after the failed open has returned: writes the repaired copy
  // of `cesta` and offers it (`jen_nastaveni`: its settings go into the project in hand, as the
  // template applied). 0 when the copy was written, 1 when nothing was.
  int OpravDoctype(const std::string& cesta, bool jen_nastaveni);
  void OtevriOpraveny(const std::string& cesta, bool jen_nastaveni);

  // The project's own file: false while it has none (a new project, one from a template).
  bool MaSoubor() const { return soubor_; }
  // A load, a save or a project command is under way.
  bool Zaneprazdnen() const { return zaneprazdneni_ > 0; }

  // The document has no file of its own yet: Save goes to Save As.
  unsigned char novy = 1;

 private:
  // Settles the route's unsaved changes before it is replaced or closed (the save prompt with
  // `okno` as its argument); an unnamed project is asked about too. False: stop.
  bool VyresNeulozene(int okno);
  bool NactiProjekt(const std::string& cesta);
  // The route's own names of the project after it was saved under a new one.
  void NastavCestuTrasy(const std::string& cesta);
  // Lock file of a project: the test (true when another computer holds it: the project is then
  // open read-only, and the user is told), the write, and the lock of the project in hand taken
  // again when an operation gave it up but did not leave the project. The lock goes to a new
  // file after Save As.
  bool ZkontrolujLog(const std::string& cesta);
  int ZapisLog(const std::string& cesta);
  void ObnovZamek();
  void PresunZamek(const std::string& stary, const std::string& novy);
  // The settings of the template `cesta` into the project in hand; false when nothing was read.
  bool AplikujSablonu(const std::string& cesta);
  // The repair of `cesta` is offered once the failed open has returned; never for a copy that
  // was repaired already.
  void NabidniOpravu(const std::string& cesta, bool jen_nastaveni);
  // Title block of a project.
  void NactiRozpisku(const std::string& cesta);
  bool MaRozpisku() const { return false; }
  void UlozRozpisku(const std::string& cesta);

  // Counts the operations under way while it lives.
  class Zaneprazdneni {
   public:
    explicit Zaneprazdneni(CPeltoDoc& d) : d_(d) { ++d_.zaneprazdneni_; }
    ~Zaneprazdneni() { --d_.zaneprazdneni_; }
    Zaneprazdneni(const Zaneprazdneni&) = delete;
    Zaneprazdneni& operator=(const Zaneprazdneni&) = delete;

   private:
    CPeltoDoc& d_;
  };

  I_HostDokumentu* host_;
  bool zmeneny_ = false;
  std::string cesta_;
  std::string titulek_;
  bool soubor_ = false;
  int zaneprazdneni_ = 0;
  // Completed saves, so that a failed open knows whether the project in hand was saved.
  int pocet_ulozeni_ = 0;
  // The repaired copies written in this run.
  std::vector<std::string> opravene_;
  // An autosave failure was reported (once, until a copy is written again).
  bool chyba_zalohy_ = false;
};

#pragma once
// The program's document: which file the project in hand belongs to, how a file is read into the
// route and written from it, and the roads by which the project is replaced or closed. It talks
// to the window only through its host (the view), so its steps run in tests without a display.

#include <string>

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
};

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

class CPeltoDoc {
 public:
  explicit CPeltoDoc(I_HostDokumentu* host = nullptr) : host_(host) {}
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
  // The view's timers: the autosave copy and the lock-file refresh.
  void CasovacZalohy();
  void CasovacLogu();

  // The document has no file of its own yet: Save goes to Save As.
  unsigned char novy = 1;

 private:
  // Settles the route's unsaved changes before it is replaced or closed (the save prompt with
  // `okno` as its argument); an unnamed project is asked about too. False: stop.
  bool VyresNeulozene(int okno);
  bool NactiProjekt(const std::string& cesta);
  // The route's own names of the project after it was saved under a new one.
  void NastavCestuTrasy(const std::string& cesta);
  // Lock file, document-type repair and title block of a project.
  bool ZkontrolujLog(const std::string& cesta);
  int ZapisLog(const std::string& cesta);
  int OpravDoctype(const std::string& cesta);
  void NactiRozpisku(const std::string& cesta);
  bool MaRozpisku() const { return false; }
  void UlozRozpisku(const std::string& cesta);

  I_HostDokumentu* host_;
  bool zmeneny_ = false;
  std::string cesta_;
  std::string titulek_;
};

#pragma once
// The view: the one canvas of the main frame in which the profile sheet is shown, for the whole
// run. It paints the engine's cached sheet, forwards the pointer and the keys to the engine,
// answers the route's requests to save or begin a project, holds the two timers of the project
// and is the parent of the engine's dialogs.

#include <memory>

#include <wx/timer.h>
#include <wx/window.h>

#include "drawing/kresli_dialogy.h"
#include "drawing/ram.h"
#include "drawing/tisk_wx.h"
#include "model/trasa.h"
#include "platform/canvas_services_wx.h"
#include "platform/view_services_wx.h"
#include "vstup.h"

class CKresli;
class CPeltoDoc;
namespace plt {
class StatusBar;
}

class CPeltoView : public wxWindow, public C_HostPohledu, public I_TvurceDialogu {
 public:
  CPeltoView(wxWindow* rodic, CPeltoDoc& dokument, plt::StatusBar* stavovy_radek);
  ~CPeltoView() override;

  // Binds the drawing engine to the view and the status bar; run for a new document and again
  // by every load. The lock refresh starts once.
  void OnInitialUpdate();
  // Lets the engine's dialogs go and unbinds the engine, before the window goes.
  void Odpoj();

  // The autosave timer (0 or less stops it).
  void NastavCasovacZalohy(int minuty);
  // Zooms the drawing to the client area; a resize keeps it fitted until the view is changed.
  void PrizpusobKresbe();
  // A repaint of the sheet from the display list.
  void Invaliduj();

  // The view's key handling, as the keys and the navigation commands reach it.
  void Klavesa(unsigned kod, unsigned opakovani, unsigned priznaky);

  // The view's commands.
  void OnFileNew();
  void OnNovyPodleSablony();
  void OnAutomatickeUkladani();
  void OnEditUndo();
  void OnEditRedo();
  void OnNastaveniJazyka();
  // Print, and the drawing as a metafile beside the project or on the clipboard.
  void OnFilePrint();
  void OnMetasoubor();
  void OnMetasouborSchranka();

  // C_HostPohledu: the route's requests.
  bool PozadejUlozeni() override;
  bool PozadejUlozeniJako() override;
  bool PozadejNovy() override;

  // I_TvurceDialogu: the engine's dialogs, as children of the view.
  std::unique_ptr<C_DialogKresli> VytvorDialog(int id, CKresli& kresli) override;

  plt::ViewServices& Sluzby() { return sluzby_; }
  plt::SheetCache& Cache() { return cache_; }
  // The printer: the desktop's print dialog and printers, keeping the last choice.
  C_TiskarnaWx& Tiskarna() { return tiskarna_; }
  int PocetKresleni() const { return kresleni_; }

  // The title block's rectangle in the view's logical coordinates.
  plt::Rect ram_rozpisky{};
  // The lock-file refresh has been started.
  bool casovac_logu = false;

 private:
  void OnPaint(wxPaintEvent& e);
  void OnSize(wxSizeEvent& e);
  void OnMys(wxMouseEvent& e);
  void OnKolecko(wxMouseEvent& e);
  void OnKeyDown(wxKeyEvent& e);
  void OnCasovacZalohy(wxTimerEvent& e);
  void OnCasovacLogu(wxTimerEvent& e);
  // The autosave, unless a message box or a file dialog is open (the route may be half read
  // under it); one that had to wait is tried again soon.
  void Zalohuj();
  CKresli* Kresli() const;
  void UkazStavovyText();
  // The metafile of the next paint (empty name: the clipboard), painted now; a failure is said.
  void KresliMetafil(const std::string& jmeno);
  // True, and said to the user, when the drawing holds nothing for a picture.
  bool PrazdnyVykres();

  CPeltoDoc& dokument_;
  plt::StatusBar* stavovy_radek_;
  plt::CanvasServices sluzby_;
  plt::SheetCache cache_;
  wxTimer casovac_zalohy_;
  wxTimer casovac_zamku_;
  wxTimer opakovani_zalohy_;
  class ModalniOkna;
  std::unique_ptr<ModalniOkna> modalni_;
  C_TiskarnaWx tiskarna_;
  int kresleni_ = 0;
  bool odpojen_ = false;
  // The window of the sheet right after a fit, while the view still shows it.
  bool fit_platny_ = false;
  S_Vyrez fit_{};
  plt::Rect fit_klient_{};
};

// The view of the run (the timers and the commands reach the document through it).
extern CPeltoView* aktivni_pohled;

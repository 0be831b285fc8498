#pragma once
// The main frame: the menus, the four toolbars, the status bar, the one view, the document and
// the recent-file list; the table of command handlers and their enable and check rules; files
// dropped on it; and the road by which it closes.

#include <array>
#include <functional>
#include <string>
#include <unordered_map>

#include <wx/aui/aui.h>
#include <wx/frame.h>

#include "dokument.h"
#include "nedavne.h"
#include "platform/view_services.h"
#include "prikazy.h"

class CPeltoView;
class wxAuiToolBar;

class CMainFrame : public wxFrame, public I_HostDokumentu {
 public:
  CMainFrame();
  ~CMainFrame() override;

  CPeltoDoc& Dokument() { return dokument_; }
  CPeltoView* Pohled() { return pohled_; }
  C_NedavneSoubory& Nedavne() { return nedavne_; }

  // Sets the menus in the current language: 1 when the language library has no language (the
  // default captions stay), else 0.
  int PrelozMenu();
  // The toolbar of a show/hide command.
  wxAuiToolBar* Panel(int prikaz) const;
  bool JePanelViditelny(int prikaz) const;
  void PrepniPanel(int prikaz);
  // Opens the recent file i through the document's opening.
  void OtevriNedavny(int i);
  // The state the command rules look at, as it is now.
  S_StavPrikazu StavPrikazu();
  // Whether a command has its handler.
  bool MaObsluhu(int id) const { return obsluhy_.count(id) != 0; }

  // I_HostDokumentu
  void PrvniAktualizace() override;
  void NastavCasovacZalohy(int minuty) override;
  void PrizpusobKresbe() override;
  void Invaliduj() override;
  void TitulekZmenen() override;
  void PridejNedavny(const std::string& cesta) override;
  wxWindow* RodicDialogu() override { return this; }
  void SpustPozdeji(std::function<void()> ukol) override;
  void ZpravaStavu(const std::string& text) override;

 private:
  class StavovyRadek : public plt::StatusBar {
   public:
    explicit StavovyRadek(wxFrame& f) : ramec_(f) {}
    void SetStatusText(int pane, const std::string& text) override;

   private:
    wxFrame& ramec_;
  };

  void VytvorPanely();
  void VytvorStavovyRadek();
  void NaplnObsluhy();
  void VytvorMenu(bool jazyk);
  void ObnovNedavne();
  void UlozRozlozeni();
  void NactiRozlozeni();
  void PopupPanelu(wxMouseEvent& e);
  void OnPrikaz(wxCommandEvent& e);
  void OnUpdateUI(wxUpdateUIEvent& e);
  void OnIdle(wxIdleEvent& e);
  void OnClose(wxCloseEvent& e);

  wxAuiManager aui_;
  std::array<wxAuiToolBar*, 4> panely_{};
  StavovyRadek stavovy_radek_{*this};
  CPeltoDoc dokument_{this};
  CPeltoView* pohled_ = nullptr;
  C_NedavneSoubory nedavne_{POCET_NEDAVNYCH};
  wxMenu* menu_projekt_ = nullptr;
  int pozice_nedavnych_ = -1;
  int pocet_nedavnych_v_menu_ = 0;
  std::unordered_map<int, std::function<void()>> obsluhy_;
  bool stav_platny_ = false;
  S_StavPrikazu stav_;
  std::string indikatory_;
};

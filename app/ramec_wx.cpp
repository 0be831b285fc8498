// The main frame: bars, menus, the command table, dropped files and closing.

#include "ramec_wx.h"

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "ikony_wx.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/config.h"
#include "pohled_wx.h"
#include "texty.h"

namespace {

constexpr const char* SEKCE_ROZLOZENI = "GeneralPelto";

wxString U(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

// A menu caption as the toolkit takes it: an accelerator after the tab only when it has a
// modifier; the view's own keys (Home, Page Up, the keypad) are named in the caption instead,
// so that the menu never takes them from the canvas.
wxString Popisek(const std::string& text) {
  const size_t tab = text.find('\t');
  if (tab == std::string::npos) return U(text);
  const std::string klavesa = text.substr(tab + 1);
  // A modifier keeps the text whole, and the toolkit turns the part after the tab into an
  // accelerator. A lone "Home" after the tab fails all three tests and ends up as "  (Home)"
  // behind the caption.
  const bool modifikator = klavesa.find("Ctrl+") != std::string::npos ||
                           klavesa.find("Alt+") != std::string::npos ||
                           klavesa.find("Shift+") != std::string::npos;
  if (modifikator) return U(text);
  return U(text.substr(0, tab)) + "  (" + U(klavesa) + ")";
}

class UpusteniSouboru : public wxFileDropTarget {
 public:
  explicit UpusteniSouboru(CMainFrame& f) : ramec_(f) {}
  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& soubory) override {
    if (soubory.empty()) return false;
    // Opened after the drop has ended, by the same road as Open.
    const std::string cesta(soubory[0].utf8_str());
    // Of several dropped files the first is opened. The path is copied into the lambda because the
    // list belongs to the drop and may be gone when the queued call runs.
    ramec_.CallAfter([this, cesta] { ramec_.Dokument().OtevriSoubor(cesta); });
    return true;
  }

 private:
  CMainFrame& ramec_;
};

bool JeKontrolovany(const S_Prikaz& p) { return p.zatrzeni != Zatrzeni::zadne; }

}  // namespace

// Ignores a text for a field that does not exist. This covers the time before VytvorStavovyRadek
// too, as the constructor hands this object to the view while there is no status bar yet.
void CMainFrame::StavovyRadek::SetStatusText(int pane, const std::string& text) {
  if (ramec_.GetStatusBar() && pane >= 0 && pane < ramec_.GetStatusBar()->GetFieldsCount())
    ramec_.SetStatusText(U(text), pane);
}

// The order matters: the bars must be panes before NactiRozlozeni applies the saved layout to
// them, and the status bar must exist for it to be shown or hidden. NaplnObsluhy keeps a reference
// to the view, and PrelozMenu lists the recent files, so both come after what they use. One Update
// at the end lays everything out.
CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, NazevProgramu(), wxDefaultPosition, wxSize(1200, 800)) {
  SetIcons(IkonaProgramu());
  aui_.SetManagedWindow(this);
  pohled_ = new CPeltoView(this, dokument_, &stavovy_radek_);
  aui_.AddPane(pohled_, wxAuiPaneInfo().Name("pohled").CenterPane().PaneBorder(false));
  VytvorPanely();
  VytvorStavovyRadek();
  NactiRozlozeni();
  NaplnObsluhy();
  nedavne_.Nacti(plt::GetConfig());
  PrelozMenu();
  aui_.Update();

  // These keys arrive as wxEVT_MENU with the command's id, like a menu choice, so OnPrikaz checks
  // their rules too.
  const wxAcceleratorEntry klavesy[] = {
      {wxACCEL_CTRL, 'N', ID_FILE_NEW},          {wxACCEL_CTRL, 'O', ID_FILE_OPEN},
      {wxACCEL_CTRL, 'S', ID_FILE_SAVE},         {wxACCEL_CTRL, 'P', ID_FILE_PRINT},
      {wxACCEL_CTRL, 'Z', ID_EDIT_UNDO},         {wxACCEL_ALT, WXK_BACK, ID_EDIT_UNDO},
      {wxACCEL_CTRL, 'Y', ID_EDIT_REDO},         {wxACCEL_SHIFT, 'Z', ID_ZOOM_PREDCHOZI},
      {wxACCEL_SHIFT, 'Y', ID_ZOOM_OPAKOVAT},    {wxACCEL_ALT, 'S', ID_SEZNAM_ALT_S},
  };
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(klavesy)), klavesy));
  SetDropTarget(new UpusteniSouboru(*this));

  // Bound without an id, so one handler gets the menu, the toolbars, the popups and the
  // accelerators.
  Bind(wxEVT_MENU, &CMainFrame::OnPrikaz, this);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateUI, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
  Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& e) {
    // The items ask for their state as the menu opens; a state kept from earlier could show old
    // checks and greying.
    stav_platny_ = false;
    e.Skip();
  });
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

// The view was given dokument_ and stavovy_radek_, which are destroyed before the base class
// deletes the child windows, so it is detached first. After a normal close OnClose has already
// called Odpoj, so Odpoj must bear a second call. UnInit takes the manager's event handler off the
// frame while the frame still exists.
CMainFrame::~CMainFrame() {
  if (pohled_) pohled_->Odpoj();
  aui_.UnInit();
}

// ---- bars ----

void CMainFrame::VytvorPanely() {
  // Made in the order 128, 170, 183, 186 and docked in one row as 128, 183, 170, 186.
  const std::vector<S_Panel>& panely = TabulkaPanelu();
  const int poradi_vytvoreni[] = {128, 170, 183, 186};
  // A bar is stored at its position in the table, not in order of creation, so that panely_[i] and
  // TabulkaPanelu()[i] stay the same bar: 170 is made second but goes to index 2. The search has
  // no end test, so each id listed above must be in the table.
  for (int id : poradi_vytvoreni) {
    size_t i = 0;
    while (panely[i].id != id) ++i;
    const S_Panel& p = panely[i];
    auto* bar = new wxAuiToolBar(this, p.id, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER | wxAUI_TB_HORZ_LAYOUT);
    bar->SetToolBitmapSize(wxSize(16, 15));
    for (int t : p.tlacitka) {
      if (t == 0) {
        bar->AddSeparator();
        continue;
      }
      const S_Prikaz* pr = NajdiPrikaz(t);
      std::string tip;
      // One call gives both texts: the long help as its result and the tooltip through tip. A
      // button whose command is unknown or has no text number keeps both empty.
      const std::string dlouhy = pr && pr->text ? dll_lang_GetString2ByID(pr->text, &tip) : "";
      bar->AddTool(t, wxString(), IkonaPrikazu(t), U(tip), pr && JeKontrolovany(*pr) ? wxITEM_CHECK : wxITEM_NORMAL);
      bar->SetToolLongHelp(t, U(dlouhy));
    }
    bar->Realize();
    bar->Bind(wxEVT_RIGHT_DOWN, &CMainFrame::PopupPanelu, this);
    panely_[i] = bar;
  }
  for (size_t i = 0; i < panely.size(); ++i) {
    // The pane name, such as "panel128", is the key by which a saved layout finds its bar again;
    // under a changed name the stored place would not be applied.
    aui_.AddPane(panely_[i], wxAuiPaneInfo()
                                 .Name(wxString::Format("panel%d", panely[i].id))
                                 .Caption(U(TextNeboVychozi(panely[i].text, panely[i].vychozi)))
                                 .ToolbarPane()
                                 .Top()
                                 .Row(0)
                                 .Position(static_cast<int>(i)));
  }
}

void CMainFrame::VytvorStavovyRadek() {
  wxStatusBar* sb = CreateStatusBar(4);
  const int sirky[] = {-1, 60, 60, 60};
  sb->SetStatusWidths(4, sirky);
  SetStatusBarPane(0);
}

wxAuiToolBar* CMainFrame::Panel(int prikaz) const {
  const std::vector<S_Panel>& panely = TabulkaPanelu();
  for (size_t i = 0; i < panely.size(); ++i)
    if (panely[i].prikaz == prikaz) return panely_[i];
  return nullptr;
}

bool CMainFrame::JePanelViditelny(int prikaz) const {
  wxAuiToolBar* bar = Panel(prikaz);
  if (!bar) return false;
  // The cast is needed because GetPane is not const; the pane is only read. For a window the
  // manager does not know, IsOk is false.
  const wxAuiPaneInfo& p = const_cast<wxAuiManager&>(aui_).GetPane(bar);
  return p.IsOk() && p.IsShown();
}

void CMainFrame::PrepniPanel(int prikaz) {
  wxAuiToolBar* bar = Panel(prikaz);
  if (!bar) return;
  wxAuiPaneInfo& p = aui_.GetPane(bar);
  if (!p.IsOk()) return;
  // Show changes the pane's record alone; Update does the layout. The kept state is dropped
  // because it holds the visibility of the bars.
  p.Show(!p.IsShown());
  aui_.Update();
  stav_platny_ = false;
}

void CMainFrame::PopupPanelu(wxMouseEvent& e) {
  // The press goes on to the bar as well.
  e.Skip();
  auto* okno = dynamic_cast<wxWindow*>(e.GetEventObject());
  // Converted to frame coordinates now, because the event no longer exists when the queued call
  // runs.
  const wxPoint bod = okno ? ScreenToClient(okno->ClientToScreen(e.GetPosition())) : e.GetPosition();
  // PopupMenu holds on until the menu closes, so it waits until the bar has finished with the
  // press. For the same reason the menu can live on the stack. The choice arrives in OnPrikaz.
  CallAfter([this, bod] {
    wxMenu menu;
    for (const auto& [id, text] : {std::pair{ID_PANEL_STANDARDNI, 38}, std::pair{ID_PANEL_OBJEKTY, 39},
                                   std::pair{ID_PANEL_ZOBRAZENI, 40}, std::pair{ID_PANEL_NASTROJE, 41}}) {
      const S_Prikaz* p = NajdiPrikaz(id);
      menu.AppendCheckItem(id, U(TextNeboVychozi(text, p ? p->vychozi : "")));
    }
    PopupMenu(&menu, bod);
  });
}

void CMainFrame::UlozRozlozeni() {
  plt::Config& c = plt::GetConfig();
  c.WriteString(SEKCE_ROZLOZENI, "Perspective", std::string(aui_.SavePerspective().utf8_str()));
  c.WriteInt(SEKCE_ROZLOZENI, "StatusBar", GetStatusBar() && GetStatusBar()->IsShown() ? 1 : 0);
  c.Flush();
}

void CMainFrame::NactiRozlozeni() {
  plt::Config& c = plt::GetConfig();
  const std::string p = c.ReadString(SEKCE_ROZLOZENI, "Perspective", "");
  // With no saved layout the places given in VytvorPanely stay. The false holds back the layout
  // pass, which the constructor makes once at its end.
  if (!p.empty()) aui_.LoadPerspective(U(p), false);
  // The bars' captions come from the language library whatever the saved layout says.
  const std::vector<S_Panel>& panely = TabulkaPanelu();
  for (size_t i = 0; i < panely.size(); ++i) {
    wxAuiPaneInfo& pane = aui_.GetPane(panely_[i]);
    if (pane.IsOk()) pane.Caption(U(TextNeboVychozi(panely[i].text, panely[i].vychozi)));
  }
  if (GetStatusBar()) GetStatusBar()->Show(c.ReadInt(SEKCE_ROZLOZENI, "StatusBar", 1) != 0);
}

// ---- menus ----

int CMainFrame::PrelozMenu() {
  dll_lang_GetActualLanguage();
  const bool jazyk = dll_lang_GetLanguagesCount() > 0;
  VytvorMenu(jazyk);
  return jazyk ? 0 : 1;
}

// Walks a flat list in which popup opens a menu and konec_popupu closes it; the stacks hold the
// menus still open and their captions. For popup A, popup B, end, end, B is hung into A as a
// submenu and then A goes to the bar. The list must be balanced, with its items inside a popup,
// since zasobnik.back() is taken without a check.
void CMainFrame::VytvorMenu(bool jazyk) {
  auto* lista = new wxMenuBar;
  std::vector<wxMenu*> zasobnik;
  std::vector<wxString> popisky;
  menu_projekt_ = nullptr;
  pozice_nedavnych_ = -1;
  pocet_nedavnych_v_menu_ = 0;
  for (const S_PolozkaMenu& m : RozvrzeniMenu()) {
    switch (m.druh) {
      case DruhPolozky::popup:
        zasobnik.push_back(new wxMenu);
        popisky.push_back(U(jazyk ? TextNeboVychozi(m.text, m.vychozi) : std::string(m.vychozi)));
        if (!menu_projekt_) menu_projekt_ = zasobnik.back();
        break;
      case DruhPolozky::konec_popupu: {
        wxMenu* hotove = zasobnik.back();
        const wxString popisek = popisky.back();
        zasobnik.pop_back();
        popisky.pop_back();
        if (zasobnik.empty())
          lista->Append(hotove, popisek);
        else
          zasobnik.back()->AppendSubMenu(hotove, popisek);
        break;
      }
      case DruhPolozky::oddelovac:
        zasobnik.back()->AppendSeparator();
        break;
      case DruhPolozky::nedavne:
        // The place is the number of items before it. ObnovNedavne inserts into menu_projekt_, the
        // first popup opened, so this entry must lie directly in that popup.
        pozice_nedavnych_ = static_cast<int>(zasobnik.back()->GetMenuItemCount());
        break;
      case DruhPolozky::prikaz: {
        const S_Prikaz* p = NajdiPrikaz(m.id);
        if (!p) break;
        std::string napoveda;
        if (p->text) napoveda = dll_lang_GetString2ByID(p->text, nullptr);
        const wxString popisek = Popisek(TextPrikazu(*p, jazyk));
        if (JeKontrolovany(*p))
          zasobnik.back()->AppendCheckItem(p->id, popisek, U(napoveda));
        else
          zasobnik.back()->Append(p->id, popisek, U(napoveda));
        break;
      }
    }
  }
  // SetMenuBar takes the old bar off without deleting it, so it is deleted here, after the
  // exchange. At the first call there is none, and deleting a null pointer does nothing.
  wxMenuBar* stara = GetMenuBar();
  SetMenuBar(lista);
  delete stara;
  ObnovNedavne();
  stav_platny_ = false;
}

void CMainFrame::ObnovNedavne() {
  if (!menu_projekt_ || pozice_nedavnych_ < 0) return;
  // Each removal moves the next entry up, so the same position is destroyed again: three entries
  // starting at position 9 mean three removals at 9.
  for (int i = 0; i < pocet_nedavnych_v_menu_; ++i) menu_projekt_->Destroy(menu_projekt_->FindItemByPosition(static_cast<size_t>(pozice_nedavnych_)));
  const std::vector<std::string>& s = nedavne_.Seznam();
  int n = 0;
  // The limit keeps the ids inside the range that OnPrikaz and OnUpdateUI test, where the id minus
  // ID_FILE_MRU_FILE1 gives back the index.
  for (size_t i = 0; i < s.size() && static_cast<int>(i) < POCET_NEDAVNYCH; ++i, ++n)
    menu_projekt_->Insert(static_cast<size_t>(pozice_nedavnych_ + n), ID_FILE_MRU_FILE1 + n,
                          U(C_NedavneSoubory::Popisek(n, s[i])), U(s[i]));
  if (n == 0) {
    // The place of the list, shown greyed while it is empty.
    menu_projekt_->Insert(static_cast<size_t>(pozice_nedavnych_), ID_FILE_MRU_FILE1,
                          U(TextNeboVychozi(46010, "Naposledy otevřené soubory")));
    // The placeholder counts as one entry, so that the next refresh removes it. It has the first
    // file's id, and OnUpdateUI greys it because 0 < 0 fails.
    n = 1;
  }
  pocet_nedavnych_v_menu_ = n;
}

void CMainFrame::OtevriNedavny(int i) {
  const std::vector<std::string>& s = nedavne_.Seznam();
  if (i < 0 || i >= static_cast<int>(s.size())) return;
  // A copy, not a reference: the document can call PridejNedavny through its host interface, and
  // that changes the list.
  const std::string cesta = s[static_cast<size_t>(i)];
  dokument_.OtevriSoubor(cesta);
}

// ---- the command table ----

void CMainFrame::NaplnObsluhy() {
  CPeltoView& v = *pohled_;
  // Reads the pointer at each command rather than once here, so that a handler meets the engine of
  // that moment and does nothing while it is null.
  auto kresli = [] { return CKresli::pKresli; };
  // Some view commands replay keys: 109 is the keypad minus, 107 the keypad plus, 13 Enter.
  // Klavesa also gets the scan code with the extended-key bit: Home is key 36 with 0x47 + 0x100 =
  // 327, the pair PrevedKlavesu gives for WXK_HOME. For an id missing from this table MaObsluhu is
  // false and OnPrikaz passes the event on.
  obsluhy_ = {
      {ID_FILE_NEW, [&v] { v.OnFileNew(); }},
      {ID_FILE_OPEN, [this] { dokument_.OnFileOpen(); }},
      {ID_FILE_SAVE, [this] { dokument_.OnFileSave(); }},
      {ID_FILE_SAVE_AS, [this] { dokument_.OnFileSaveAs(); }},
      {ID_NOVY_PODLE_SABLONY, [&v] { v.OnNovyPodleSablony(); }},
      {ID_APLIKUJ_SABLONU, [this] { dokument_.OnAplikujSablonu(); }},
      {ID_AUTOMATICKE_UKLADANI, [&v] { v.OnAutomatickeUkladani(); }},
      {ID_APP_EXIT, [this] { Close(); }},
      {ID_EDIT_UNDO, [&v] { v.OnEditUndo(); }},
      {ID_EDIT_REDO, [&v] { v.OnEditRedo(); }},
      {ID_PANEL_STANDARDNI, [this] { PrepniPanel(ID_PANEL_STANDARDNI); }},
      {ID_PANEL_OBJEKTY, [this] { PrepniPanel(ID_PANEL_OBJEKTY); }},
      {ID_PANEL_ZOBRAZENI, [this] { PrepniPanel(ID_PANEL_ZOBRAZENI); }},
      {ID_PANEL_NASTROJE, [this] { PrepniPanel(ID_PANEL_NASTROJE); }},
      {ID_VIEW_STATUS_BAR,
       [this] {
         if (wxStatusBar* sb = GetStatusBar()) {
           sb->Show(!sb->IsShown());
           // Showing or hiding the bar does not by itself lay out the frame again; the size event
           // does.
           SendSizeEvent();
         }
       }},
      {ID_ZMENSIT, [kresli] { if (CKresli* k = kresli()) k->OnKeyDown(109, 0, 0); }},
      {ID_ZVETSIT, [kresli] { if (CKresli* k = kresli()) k->OnKeyDown(107, 0, 0); }},
      {ID_MAXIMALNE, [kresli] { if (CKresli* k = kresli()) k->OnKeyDown(13, 0, 0); }},
      {ID_POPUP_ENTER, [kresli] { if (CKresli* k = kresli()) k->OnKeyDown(13, 0, 0); }},
      {ID_JDI_ZACATEK, [&v] { v.Klavesa(36, 1, 327); }},
      {ID_JDI_KONEC, [&v] { v.Klavesa(35, 1, 335); }},
      {ID_OBRAZOVKA_VLEVO, [&v] { v.Klavesa(33, 1, 329); }},
      {ID_OBRAZOVKA_VPRAVO, [&v] { v.Klavesa(34, 1, 337); }},
      {ID_NAHORU, [&v] { v.Klavesa(38, 1, 328); }},
      {ID_DOLU, [&v] { v.Klavesa(40, 1, 336); }},
      {ID_VLEVO, [&v] { v.Klavesa(37, 1, 331); }},
      {ID_VPRAVO, [&v] { v.Klavesa(39, 1, 333); }},
      {ID_ZOOM_PREDCHOZI, [kresli] { if (CKresli* k = kresli()) k->ZoomZpet(); }},
      {ID_ZOOM_OPAKOVAT, [kresli] { if (CKresli* k = kresli()) k->ZoomVpred(); }},
      // the route table at the current element
      {ID_OBJEKTY_SEZNAM, [kresli] { if (CKresli* k = kresli()) k->OnLButtonDblClk(0, {0, 0}); }},
      {ID_SEZNAM_ALT_S, [kresli] { if (CKresli* k = kresli()) k->OnLButtonDblClk(0, {0, 0}); }},
      {ID_POPUP_SEZNAM, [kresli] { if (CKresli* k = kresli()) k->OnLButtonDblClk(0, {0, 0}); }},
      // the dialogs of the tools
      {ID_ULOZIT_VYBER, [kresli] { if (CKresli* k = kresli()) k->NastavKresliDialZapisRozsah(); }},
      {ID_POSUN_STANICENI, [kresli] { if (CKresli* k = kresli()) k->NastavKresliPosunStan(); }},
      {ID_VYPOCET_VYKOPU, [kresli] { if (CKresli* k = kresli()) k->ZapsatVykopy(); }},
      {ID_ORIENTACE_TRASY, [kresli] { if (CKresli* k = kresli()) k->NastavKresliDialOrient(); }},
      {ID_NASTAVENI_VYKRESU, [kresli] { if (CKresli* k = kresli()) k->NastavKresliDialVykres(); }},
      {ID_POPUP_VYKRES, [kresli] { if (CKresli* k = kresli()) k->NastavKresliDialVykres(); }},
      {ID_NASTAVENI_JAZYKA, [&v] { v.OnNastaveniJazyka(); }},
      {ID_FILE_PRINT, [&v] { v.OnFilePrint(); }},
      {ID_METASOUBOR, [&v] { v.OnMetasoubor(); }},
      {ID_METASOUBOR_SCHRANKA, [&v] { v.OnMetasouborSchranka(); }},
      // the tool modes of the drawing
      {ID_MOD_INFO, [kresli] { if (CKresli* k = kresli()) k->NastavKresliModInfo(); }},
      {ID_MOD_SOUBEH, [kresli] { if (CKresli* k = kresli()) k->NastavKresliModPosunSoubeh(); }},
      {ID_MOD_NIVELETA, [kresli] { if (CKresli* k = kresli()) k->NastavKresliModPosunNiv(); }},
      {ID_VLOZIT_KOTU, [kresli] { if (CKresli* k = kresli()) k->NastavVlozitKotu(); }},
      {ID_VLOZIT_POPIS, [kresli] { if (CKresli* k = kresli()) k->NastavVlozitPopis(); }},
      {ID_MOD_POSUN_KOTY, [kresli] { if (CKresli* k = kresli()) k->NastavKresliModMove(); }},
      {ID_ZOOM_MYSI, [kresli] { if (CKresli* k = kresli()) k->NastavKresliModZoom(); }},
      {ID_POPUP_ZOOM, [kresli] { if (CKresli* k = kresli()) k->NastavKresliModZoom(); }},
      {ID_ZMENA_SKLONU,
       [kresli] {
         if (CKresli* k = kresli()) {
           k->NastavKresliModInfo();
           k->NastavKresliDialSklon();
         }
       }},
  };
  // the first object of a kind in its dialog, the route table showing that kind only
  const std::pair<int, std::pair<int, int>> druhy[] = {
      {ID_OBJEKTY_TEREN, {0, 1}},     {ID_OBJEKTY_SACHTY, {1, 2}},    {ID_OBJEKTY_KRIZENI, {3, 3}},
      {ID_OBJEKTY_POTRUBI, {2, 9}},   {ID_OBJEKTY_PRIPOJKY, {4, 4}},  {ID_OBJEKTY_CHRANICKY, {5, 5}},
      {ID_OBJEKTY_VYKOPY, {6, 6}},    {ID_OBJEKTY_KULTURY, {7, 7}},   {ID_OBJEKTY_KATASTRY, {8, 8}},
      {ID_OBJEKTY_SOUBEHY, {10, 10}}, {ID_OBJEKTY_PARCELY, {11, 11}}, {ID_OBJEKTY_POVODI, {12, 12}}};
  // The first number goes to NajdiPrvniTyp, the second to PouzeTyp. The two are not
  // interchangeable: ID_OBJEKTY_POTRUBI has 2 and 9.
  for (const auto& [id, druh] : druhy) {
    obsluhy_[id] = [kresli, druh = druh] {
      if (CKresli* k = kresli()) {
        k->NajdiPrvniTyp(druh.first);
        k->PouzeTyp(druh.second);
      }
    };
  }
  // the selection popup's entries
  for (int id = ID_VYBER_1; id <= ID_VYBER_16; ++id)
    obsluhy_[id] = [kresli, id] { if (CKresli* k = kresli()) k->ZavolejVyber(id - 119); };
}

// Keeps the state between calls, since a round of update events asks for it once per item. Code
// that changes something the rules look at must clear stav_platny_, or the commands are judged by
// the old state.
S_StavPrikazu CMainFrame::StavPrikazu() {
  if (!stav_platny_) {
    stav_ = ZjistiStav(C_Trasa::GetPointer(), CKresli::pKresli);
    const std::vector<S_Panel>& panely = TabulkaPanelu();
    for (size_t i = 0; i < panely.size(); ++i) stav_.panely[i] = JePanelViditelny(panely[i].prikaz);
    stav_.stavovy_radek = GetStatusBar() && GetStatusBar()->IsShown();
    stav_platny_ = true;
  }
  return stav_;
}

void CMainFrame::OnPrikaz(wxCommandEvent& e) {
  const int id = e.GetId();
  // Cleared before the rules are asked, so that they judge the present state, and again after the
  // handler, which may have changed it.
  stav_platny_ = false;
  if (id == ID_ZMENA_JAZYKA) {
    PrelozMenu();
    return;
  }
  if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + POCET_NEDAVNYCH) {
    OtevriNedavny(id - ID_FILE_MRU_FILE1);
    return;
  }
  const S_Prikaz* p = NajdiPrikaz(id);
  auto it = obsluhy_.find(id);
  if (!p || it == obsluhy_.end()) {
    e.Skip();
    return;
  }
  // A command reaches its handler only while its rules allow it (an accelerator or a popup
  // does not ask the menu first).
  if (!VyhodnotPrikaz(*p, StavPrikazu(), true).povoleno) return;
  it->second();
  // The Exit handler may have led to Destroy by now, but a top-level window is deleted later, in
  // idle time, so the frame is still alive for this write.
  stav_platny_ = false;
}

void CMainFrame::OnUpdateUI(wxUpdateUIEvent& e) {
  const int id = e.GetId();
  if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + POCET_NEDAVNYCH) {
    e.Enable(id - ID_FILE_MRU_FILE1 < static_cast<int>(nedavne_.Seznam().size()));
    return;
  }
  const S_Prikaz* p = NajdiPrikaz(id);
  if (!p) {
    e.Skip();
    return;
  }
  // Passes on whether the command has a handler; OnPrikaz can pass true because it has found one
  // by then.
  const S_StavPolozky s = VyhodnotPrikaz(*p, StavPrikazu(), MaObsluhu(id));
  e.Enable(s.povoleno);
  if (JeKontrolovany(*p)) e.Check(s.zatrzeno);
}

void CMainFrame::OnIdle(wxIdleEvent& e) {
  e.Skip();
  // The toolbars ask for their state after the frame's idle: they see it as it is now.
  stav_platny_ = false;
  // The lock-key indicators, where the window system tells them.
  std::string ind;
  // On other window systems ind stays empty like indikatory_, and the fields are left alone.
  if (wxGetDisplayInfo().type == wxDisplayX11) {
    ind += wxGetKeyState(WXK_CAPITAL) ? '1' : '0';
    ind += wxGetKeyState(WXK_NUMLOCK) ? '1' : '0';
    ind += wxGetKeyState(WXK_SCROLL) ? '1' : '0';
  }
  if (ind != indikatory_ && GetStatusBar()) {
    indikatory_ = ind;
    const char* texty[] = {"CAP", "NUM", "SCRL"};
    // The digits stand for Caps, Num and Scroll Lock in fields 1 to 3: "010" writes NUM into field
    // 2 and empties fields 1 and 3.
    for (int i = 0; i < 3; ++i)
      SetStatusText(i < static_cast<int>(ind.size()) && ind[static_cast<size_t>(i)] == '1' ? texty[i] : "", i + 1);
  }
}

// ---- the document's host ----

void CMainFrame::PrvniAktualizace() { pohled_->OnInitialUpdate(); }
void CMainFrame::NastavCasovacZalohy(int minuty) { pohled_->NastavCasovacZalohy(minuty); }
void CMainFrame::PrizpusobKresbe() { pohled_->PrizpusobKresbe(); }
void CMainFrame::Invaliduj() {
  // A change in the drawing can change which commands are allowed, so the kept state is dropped
  // along with the picture.
  stav_platny_ = false;
  pohled_->Invaliduj();
}
void CMainFrame::TitulekZmenen() { SetTitle(U(dokument_.TitulekOkna())); }
void CMainFrame::SpustPozdeji(std::function<void()> ukol) { CallAfter(ukol); }
void CMainFrame::ZpravaStavu(const std::string& text) { stavovy_radek_.SetStatusText(0, text); }

// The list is stored at each addition, because closing saves the layout but not this list.
void CMainFrame::PridejNedavny(const std::string& cesta) {
  nedavne_.Pridej(cesta);
  nedavne_.Uloz(plt::GetConfig());
  ObnovNedavne();
}

// ---- closing ----

void CMainFrame::OnClose(wxCloseEvent& e) {
  if (e.CanVeto() && !dokument_.MuzeZavritOkno()) {
    e.Veto();
    return;
  }
  // From here closing is certain. The layout is saved first, while the bars and the status bar
  // still stand.
  UlozRozlozeni();
  // The engine lets its dialogs and the view go while the windows still exist.
  pohled_->Odpoj();
  Destroy();
}

// The view: painting from the sheet cache, input forwarded to the engine, the route's requests,
// the project's timers, and the view's commands.

#include "pohled_wx.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/modalhook.h>

#include "DorvexLang/dorvexlang.h"
#include "DorvexLang/dorvexlang_wx.h"
#include "dokument.h"
#include "drawing/kresli.h"
#include "drawing/kresli_dialogy_wx.h"
#include "model/vykres.h"
#include "prikazy.h"
#include "platform/config.h"
#include "platform/file_dialog.h"
#include "platform/numbers.h"
#include "platform/prompt.h"
#include "texty.h"
#include "zadani_wx.h"
#include "zaloha.h"

CPeltoView* aktivni_pohled = nullptr;

// Counts the toolkit's modal dialogs (message boxes and file dialogs included) while they are
// open.
class CPeltoView::ModalniOkna : public wxModalDialogHook {
 public:
  ModalniOkna() { Register(); }
  ~ModalniOkna() override { Unregister(); }
  int pocet = 0;

 protected:
  int Enter(wxDialog*) override {
    ++pocet;
    return wxID_NONE;
  }
  void Exit(wxDialog*) override { --pocet; }
};

namespace {

enum : int { CASOVAC_ZALOHY = 1, CASOVAC_LOGU = 2, OPAKOVANI_ZALOHY = 3 };
// An autosave that had to wait is tried again after this long.
constexpr int ODKLAD_ZALOHY_MS = 15000;

S_StavMysi StavMysi(const wxMouseState& m) {
  S_StavMysi s;
  s.leve = m.LeftIsDown();
  s.prave = m.RightIsDown();
  s.prostredni = m.MiddleIsDown();
  s.shift = m.ShiftDown();
  s.ctrl = m.ControlDown();
  s.x1 = m.Aux1IsDown();
  s.x2 = m.Aux2IsDown();
  return s;
}

bool StejnyVyrez(const S_Vyrez& v) {
  return v.x0 == g_Ram.x0 && v.y0 == g_Ram.y0 && v.x1 == g_Ram.x1 && v.y1 == g_Ram.y1 &&
         v.meritko == g_Ram.meritko;
}

}  // namespace

CPeltoView::CPeltoView(wxWindow* rodic, CPeltoDoc& dokument, plt::StatusBar* stavovy_radek)
    : wxWindow(rodic, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      dokument_(dokument),
      stavovy_radek_(stavovy_radek),
      sluzby_(this),
      casovac_zalohy_(this, CASOVAC_ZALOHY),
      casovac_zamku_(this, CASOVAC_LOGU),
      opakovani_zalohy_(this, OPAKOVANI_ZALOHY),
      modalni_(std::make_unique<ModalniOkna>()),
      tiskarna_(this) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(*wxWHITE);
  // The lock-file option: on unless the settings say otherwise; a missing value is written.
  if (CVykres* v = CVykres::pVykres) {
    v->zamykat = 1;
    const int volba = plt::GetConfig().ReadInt("sew_write_log", "sew_log", -1);
    if (volba < 0)
      plt::GetConfig().WriteInt("sew_write_log", "sew_log", v->zamykat);
    else
      v->zamykat = volba;
  }
  if (C_Trasa* t = C_Trasa::GetPointer()) t->hwnd_pohledu = this;
  Bind(wxEVT_PAINT, &CPeltoView::OnPaint, this);
  Bind(wxEVT_SIZE, &CPeltoView::OnSize, this);
  for (auto typ : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN,
                   wxEVT_MIDDLE_DOWN})
    Bind(typ, &CPeltoView::OnMys, this);
  Bind(wxEVT_MOUSEWHEEL, &CPeltoView::OnKolecko, this);
  Bind(wxEVT_KEY_DOWN, &CPeltoView::OnKeyDown, this);
  // The keys held at a click choose its mode; the view counts them, and forgets them all when
  // the keyboard goes elsewhere (their release would not come here).
  Bind(wxEVT_KEY_UP, [](wxKeyEvent& e) {
    e.Skip();
    if (const S_Klavesa k = PrevedKlavesu(e.GetKeyCode()); k.kod) NastavDrzenouKlavesu(k.kod, false);
  });
  Bind(wxEVT_KILL_FOCUS, [](wxFocusEvent& e) {
    e.Skip();
    UvolniDrzeneKlavesy();
  });
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    if (CKresli* k = Kresli()) k->ZtrataMysi();
  });
  Bind(wxEVT_TIMER, &CPeltoView::OnCasovacZalohy, this, CASOVAC_ZALOHY);
  Bind(wxEVT_TIMER, &CPeltoView::OnCasovacLogu, this, CASOVAC_LOGU);
  Bind(wxEVT_TIMER, &CPeltoView::OnCasovacZalohy, this, OPAKOVANI_ZALOHY);
}

CPeltoView::~CPeltoView() { Odpoj(); }

CKresli* CPeltoView::Kresli() const { return odpojen_ ? nullptr : CKresli::pKresli; }

void CPeltoView::Odpoj() {
  if (odpojen_) return;
  odpojen_ = true;
  casovac_zalohy_.Stop();
  casovac_zamku_.Stop();
  opakovani_zalohy_.Stop();
  if (CKresli* k = CKresli::pKresli) {
    k->ZnicDialogy();
    if (k->VratView() == &sluzby_) k->SetCWnd(nullptr);
    k->NastavTvurceDialogu(nullptr);
    k->SetStatusBar(nullptr);
  }
  if (C_Trasa* t = C_Trasa::GetPointer(); t && t->hwnd_pohledu == this) t->hwnd_pohledu = nullptr;
  if (aktivni_pohled == this) aktivni_pohled = nullptr;
}

void CPeltoView::OnInitialUpdate() {
  CKresli* k = Kresli();
  if (!k) return;
  aktivni_pohled = this;
  k->NastavTvurceDialogu(this);
  k->SetCWnd(&sluzby_);
  k->SetStatusBar(stavovy_radek_);
  ram_rozpisky = plt::Rect{100, 100, 500, 500};
  if (!casovac_logu && CVykres::pVykres && CVykres::pVykres->zamykat) {
    casovac_zamku_.Start(600000);
    casovac_logu = true;
  }
  // The autosave runs from the start, so that a project saved for the first time is kept too.
  if (!casovac_zalohy_.IsRunning() && CVykres::pVykres) {
    CVykres::pVykres->minuty_zalohy =
        OrezInterval(plt::GetConfig().ReadInt("sew_autosave", "sew_time", CVykres::pVykres->minuty_zalohy));
    NastavCasovacZalohy(CVykres::pVykres->minuty_zalohy);
  }
}

std::unique_ptr<C_DialogKresli> CPeltoView::VytvorDialog(int id, CKresli& kresli) {
  return VytvorDialogKresli(id, this, kresli);
}

// ---- painting ----

void CPeltoView::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  CKresli* k = Kresli();
  if (!k) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return;
  }
  ++kresleni_;
  cache_.Paint(
      dc, GetClientSize(), k->VratKlicListu(), [k](plt::RenderTarget& t) { k->KresliList(t, true); },
      [k](plt::RenderTarget& t) { k->KresliPrechodne(t); }, GetContentScaleFactor());
  // The start-up benchmark: the first sheet with something on it ends the run.
  static bool mereni = std::getenv("PELTO_EXIT_AFTER_FIRST_SHEET") != nullptr;
  if (mereni && k->VratPrvniLine()) {
    mereni = false;
    std::printf("sheet painted\n");
    std::fflush(stdout);
    CallAfter([this] { wxGetTopLevelParent(this)->Close(true); });
  }
}

void CPeltoView::Invaliduj() {
  cache_.Invalidate();
  Refresh(true);
}

void CPeltoView::PrizpusobKresbe() {
  CKresli* k = Kresli();
  if (!k) return;
  const plt::Rect c = sluzby_.ClientRect();
  k->Zoom(c, 1);
  fit_platny_ = k->ext_platne;
  fit_ = S_Vyrez{g_Ram.x0, g_Ram.y0, g_Ram.x1, g_Ram.y1, g_Ram.meritko};
  fit_klient_ = c;
}

void CPeltoView::OnSize(wxSizeEvent& e) {
  e.Skip();
  CKresli* k = Kresli();
  if (!k) return;
  const plt::Rect c = sluzby_.ClientRect();
  if (c.Width() < 1 || c.Height() < 1 || c == g_Ram.client) return;
  if (fit_platny_ && StejnyVyrez(fit_) && g_Ram.client == fit_klient_) {
    // Still the whole drawing: fitted again, in place of the fit in the zoom history.
    ++g_Ram.zaneprazdnen;
    PrizpusobKresbe();
    --g_Ram.zaneprazdnen;
  } else if (g_Ram.MaHistorii()) {
    // The stretch of the sheet across the width stays in view at the new size.
    g_Ram.NastavKlientskouOblast(c, false);
  }
  Refresh(false);
}

// ---- input ----

void CPeltoView::UkazStavovyText() {
  if (CKresli* k = Kresli(); k && stavovy_radek_) stavovy_radek_->SetStatusText(0, k->VratStavovyText());
}

void CPeltoView::OnMys(wxMouseEvent& e) {
  e.Skip();
  CKresli* k = Kresli();
  if (!k) return;
  const plt::Point bod{e.GetX(), e.GetY()};
  const S_StavMysi stav = StavMysi(e);
  const wxEventType typ = e.GetEventType();
  if (typ == wxEVT_MOTION) {
    k->OnMouseMove(PriznakyMysi(stav, UdalostMysi::pohyb), bod, C_Trasa::GetPointer() ? C_Trasa::GetPointer()->hlava : nullptr);
    UkazStavovyText();
  } else if (typ == wxEVT_LEFT_DOWN) {
    SetFocus();
    k->OnLButtonDown(PriznakyMysi(stav, UdalostMysi::leve_dolu), bod);
    // A drag keeps the pointer until its release, also outside the window.
    if (k->CekaNaUvolneni() && !HasCapture()) CaptureMouse();
  } else if (typ == wxEVT_LEFT_UP) {
    k->OnLButtonUp(PriznakyMysi(stav, UdalostMysi::leve_nahoru), bod);
    if (HasCapture()) ReleaseMouse();
  } else if (typ == wxEVT_LEFT_DCLICK) {
    k->OnLButtonDblClk(PriznakyMysi(stav, UdalostMysi::leve_dvakrat), bod);
  } else if (typ == wxEVT_RIGHT_DOWN) {
    SetFocus();
    k->OnRButtonDown(PriznakyMysi(stav, UdalostMysi::prave_dolu), bod);
  } else if (typ == wxEVT_MIDDLE_DOWN) {
    SetFocus();
    k->OnMButtonDown(PriznakyMysi(stav, UdalostMysi::prostredni_dolu), bod);
  }
}

void CPeltoView::OnKolecko(wxMouseEvent& e) {
  e.Skip();
  CKresli* k = Kresli();
  if (!k || e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return;
  // The toolkit gives the point in client coordinates already.
  const int otoceni = e.GetWheelRotation();
  const short delta = static_cast<short>(otoceni > 32767 ? 32767 : (otoceni < -32768 ? -32768 : otoceni));
  k->OnMouseWheel(PriznakyMysi(StavMysi(e), UdalostMysi::kolecko), delta, plt::Point{e.GetX(), e.GetY()});
}

void CPeltoView::OnKeyDown(wxKeyEvent& e) {
  e.Skip();
  const S_Klavesa k = PrevedKlavesu(e.GetKeyCode());
  if (!k.kod) return;
  NastavDrzenouKlavesu(k.kod, true);
  Klavesa(k.kod, 1, k.priznaky);
}

void CPeltoView::Klavesa(unsigned kod, unsigned opakovani, unsigned priznaky) {
  CKresli* k = Kresli();
  if (!k) return;
  // Escape ends any tool mode before the drawing sees the key.
  if (kod == 27) k->NastavKresliModInfo();
  k->OnKeyDown(kod, opakovani, priznaky);
  // D opens the route table at the current element, as a double click does.
  if (kod == 68) k->OnLButtonDblClk(0, plt::Point{0, 0});
}

// ---- printing and the metafile ----

void CPeltoView::OnFilePrint() {
  CKresli* k = Kresli();
  if (!k) return;
  const std::string& cesta = dokument_.GetPathName();
  // no title block object yet: it comes with the title block itself
  if (k->Tisk(tiskarna_, nullptr, cesta.empty() ? std::string("Pelto") : cesta) == TISK_CHYBA)
    plt::MessageBox(dll_lang_Format(45304, "Tisk se nezdařil."), dll_lang_GetString1ByID(554),
                    plt::MB_OK | plt::MB_ICONWARNING);
}

void CPeltoView::OnMetasoubor() {
  if (PrazdnyVykres()) return;
  // A new project's path name is its title, no file: it has no place of its own, and the user
  // names the metafile.
  const std::string& projekt = dokument_.GetPathName();
  std::string jmeno = projekt.rfind('/', 0) == 0 ? CKresli::VratJmenoMetafilu(projekt) : std::string();
  if (jmeno.empty()) {
    CFileDialogEx dialog(false, "emf", "vykres.emf", plt::OFN_HIDEREADONLY | plt::OFN_OVERWRITEPROMPT,
                         "Metasoubor (*.emf)|*.emf||", this);
    if (dialog.DoModal() != plt::IDOK) return;
    jmeno = dialog.GetPathName();
  }
  KresliMetafil(jmeno);
}

void CPeltoView::OnMetasouborSchranka() {
  if (!PrazdnyVykres()) KresliMetafil(std::string());
}

bool CPeltoView::PrazdnyVykres() {
  CKresli* k = Kresli();
  int x0, y0, x1, y1;
  if (!k) return true;
  if (k->MaxMin(x0, y0, x1, y1)) return false;
  plt::MessageBox(dll_lang_Format(45305, "Výkres je prázdný."), "Pelto", plt::MB_OK | plt::MB_ICONWARNING);
  return true;
}

void CPeltoView::KresliMetafil(const std::string& jmeno) {
  CKresli* k = Kresli();
  if (!k) return;
  const std::string chyba =
      jmeno.empty() ? dll_lang_Format(45303, "Obrázek výkresu se nepodařilo vložit do schránky.")
                    : dll_lang_Format(45302, "Metasoubor %s se nepodařilo zapsat.", jmeno.c_str());
  if (k->KresliMetafile(jmeno) != 0) {
    plt::MessageBox(chyba, "Pelto", plt::MB_OK | plt::MB_ICONWARNING);
    return;
  }
  k->SetCWnd(&sluzby_);
  k->Kresli(false);
  if (k->metafile_vysledek != 0) plt::MessageBox(chyba, "Pelto", plt::MB_OK | plt::MB_ICONWARNING);
}

// ---- the route's requests ----

bool CPeltoView::PozadejUlozeni() { return dokument_.OnFileSave(); }
bool CPeltoView::PozadejUlozeniJako() { return dokument_.OnFileSaveAs(); }
bool CPeltoView::PozadejNovy() {
  OnFileNew();
  return true;
}

// ---- timers ----

void CPeltoView::NastavCasovacZalohy(int minuty) {
  // One minute is shorter in tests ("sew_unit_ms" in the settings).
  const int perioda = PeriodaZalohy(minuty, plt::GetConfig().ReadInt("sew_autosave", "sew_unit_ms", 60000));
  opakovani_zalohy_.Stop();
  if (perioda < 1)
    casovac_zalohy_.Stop();
  else
    casovac_zalohy_.Start(perioda);
}

void CPeltoView::OnCasovacZalohy(wxTimerEvent&) { Zalohuj(); }

void CPeltoView::Zalohuj() {
  if (odpojen_) return;
  if (modalni_->pocet > 0 || !dokument_.CasovacZalohy()) {
    const int perioda = casovac_zalohy_.IsRunning() ? casovac_zalohy_.GetInterval() : 0;
    if (perioda > 0 && !opakovani_zalohy_.IsRunning())
      opakovani_zalohy_.StartOnce(std::min(ODKLAD_ZALOHY_MS, perioda));
  }
}

void CPeltoView::OnCasovacLogu(wxTimerEvent&) { dokument_.CasovacLogu(); }

// ---- commands ----

void CPeltoView::OnFileNew() {
  dokument_.OnFileNew();
}

void CPeltoView::OnNovyPodleSablony() {
  const int r = dokument_.NovyPodleSablony();
  Invaliduj();
  if (CKresli* k = Kresli(); k && r == 0) k->UkazDialogTrasa();
}

void CPeltoView::OnAutomatickeUkladani() {
  CVykres* v = CVykres::pVykres;
  if (!v) return;
  plt::Config& c = plt::GetConfig();
  v->minuty_zalohy = OrezInterval(c.ReadInt("sew_autosave", "sew_time", v->minuty_zalohy));
  const std::string titulek = TextNeboVychozi(522, "Automatické ukládání");
  const std::string popis = TextNeboVychozi(523, "Interval automatického ukládání v minutách (0 vypne):");
  std::string text = plt::Format("%d", v->minuty_zalohy);
  int minuty = v->minuty_zalohy;
  while (true) {
    C_DialZadani dialog(wxGetTopLevelParent(this), titulek.c_str(), popis.c_str(), text, 64);
    dialog.DoModal();
    // Cancel keeps the interval in force.
    if (!dialog.Potvrzeno() || PrectiInterval(text, minuty)) break;
    plt::MessageBox(dll_lang_Format(46104, "Interval je celý počet minut od 1 do %d; 0 automatické ukládání vypne.",
                                    NEJDELSI_INTERVAL_ZALOHY),
                    titulek, plt::MB_OK | plt::MB_ICONWARNING);
  }
  v->minuty_zalohy = minuty;
  c.WriteInt("sew_autosave", "sew_time", minuty);
  c.Flush();
  NastavCasovacZalohy(minuty);
}

void CPeltoView::OnEditUndo() {
  if (CKresli* k = Kresli()) k->KrokZpet();
  Invaliduj();
}

void CPeltoView::OnEditRedo() {
  if (CKresli* k = Kresli()) k->KrokVpred();
  Invaliduj();
}

void CPeltoView::OnNastaveniJazyka() {
  C_DialSelectLang dialog(wxGetTopLevelParent(this));
  dialog.DoModal();
  if (dialog.IsLangChanged()) {
    // The frame translates its menus once this command has left the menu that sent it.
    wxCommandEvent zmena(wxEVT_MENU, ID_ZMENA_JAZYKA);
    wxPostEvent(wxGetTopLevelParent(this), zmena);
  }
  if (CVykres::pVykres) CVykres::pVykres->ModifyByActualLanguage();
  if (CKresli* k = Kresli()) k->UpdatePP(false);
  if (dokument_.novy)
    dokument_.SetTitle(TextNovehoProjektu());
  else
    dokument_.ObnovTitulek();
  Invaliduj();
}

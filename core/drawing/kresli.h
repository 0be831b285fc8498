#pragma once
// The drawing and interaction engine of the profile sheet: one object per process. It owns the
// sheet settings and the display list (lines, texts, ellipses and filled polygons in sheet units,
// tenths of a millimetre with y downwards) that the profile builder fills and painting plays back
// through the view transform. The engine reaches its window only through the view services of
// the platform layer; painting goes to a drawing target.

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/geometrie.h"
#include "drawing/kontrola.h"
#include "drawing/mody.h"
#include "drawing/kresli_dialogy.h"
#include "drawing/ram.h"
#include "drawing/zasoba.h"
#include "platform/render_target.h"
#include "platform/view_services.h"

struct S_Trasa;
class C_Trasa;
class CVykres;
class C_TiskovaUloha;
class I_Tiskarna;
class I_Rozpiska;

// ---- kinds of drawing elements ----
// The kind code of every record; it selects the DXF layer and the print line width.
enum : int {
  VKT_OBECNY = 1,            // axis, band texts, verticals at terrain points, most texts
  VKT_TEREN_ROSTLY = 2,
  VKT_TEREN_UPRAVENY = 3,
  VKT_POTRUBI = 4,
  VKT_PROVOZNI_OBJEKT = 5,   // a layer name only
  VKT_KOTA_SROVN_ROVINY = 6,
  VKT_INVESTICE = 7,
  VKT_CHRANICKA = 8,
  VKT_KANAL_VLOZKY = 9,
  VKT_SROVN_ROVINA = 10,
  VKT_SOUBEH = 11,
  VKT_SACHTA = 12,
  VKT_HLADINA = 13,
  VKT_VYSKOVA_KOTA = 14,
  VKT_POPIS_BOD = 15,
  VKT_POPIS_TEXT = 16,
  VKT_TABULKA = 17,
  VKT_RAMECEK = 18,
  VKT_ORIENTACE = 19,
};

// Slots of `CVykres::tloustky`, in their order.
enum : int {
  TL_BASE = 0,
  TL_NATURE_TERRAIN,
  TL_NEW_TERRAIN,
  TL_TAB,
  TL_FRAME,
  TL_MANHOLE,
  TL_MAINS,
  TL_INNPIECE,
  TL_DEFAULT,
  TL_SIDE_RUN,
  TL_LEVEL,
  TL_MANHOLEMARKS,
  TL_PIPE,
  TL_POCET
};

// DXF layer of a kind ("DEFAULT" outside 1..19).
const char* VratVrstvuTypVkt(int TypVkt);
// Print line-width slot of a kind (`TL_DEFAULT` outside 1..19).
int VratSlotTloustky(int TypVkt);
// Printer pen width of a kind: the slot's print width times the factor, truncated, or -100 when
// that print width is below 1 (such lines are not printed).
int VratTloustkuTiskuTypVkt(int TypVkt, double faktor);

// ---- display-list records ----

struct C_Line {
  int TypVkt = VKT_OBECNY;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int style = plt::PEN_SOLID;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible
  int width = 1;               // pixels on screen
  std::uint32_t colour = 0;    // 0x00BBGGRR
  S_Trasa* owner = nullptr;    // not owned; null for sheet furniture
  int state = 0;               // 0 normal, 2 under the pointer, 3 being edited

  int VratTloustkuTisku(double faktor) const { return VratTloustkuTiskuTypVkt(TypVkt, faktor); }
};

struct C_Ellipse {
  int TypVkt = VKT_OBECNY;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // bounding box
  std::uint32_t colour = 0;
  S_Trasa* owner = nullptr;
  int state = 0;

  int VratTloustkuTisku(double faktor) const { return VratTloustkuTiskuTypVkt(TypVkt, faktor); }
};

struct C_Text {
  int TypVkt = VKT_OBECNY;
  unsigned alignment = 0;      // SetTextAlign flags
  int x = 0, y = 0;            // reference point
  int height = 0;              // sheet units
  int escapement = 0;          // tenths of a degree
  std::uint32_t colour = 0;
  std::optional<std::string> text;  // UTF-8; none when the adder got none
  S_Trasa* owner = nullptr;
};

struct C_Shape {
  int TypVkt = 0;
  std::vector<plt::Point> vertices;  // sheet units, in order
  std::uint32_t pen_colour = 0;
  std::uint32_t fill_colour = 0;

  // Appends a vertex; false when memory runs out.
  bool PridejBod(int x, int y);
  int VratPocet() const { return static_cast<int>(vertices.size()); }
  // The vertices in list order.
  std::vector<plt::Point> VratPoleBodu() const { return vertices; }
};

// The font, alignment and colour of a run of texts being painted: the target is told only what
// changes from one text to the next (font of the sheet's face, weight 400, width 0.6 of the height).
struct S_StavTextu {
  explicit S_StavTextu(const CVykres* vykres);
  void Zarovnej(plt::RenderTarget& t, unsigned zarovnani);
  // Alignment, font of height `vyska` (device pixels) and colour of the text `x`.
  void Nastav(plt::RenderTarget& t, const C_Text& x, int vyska);

  plt::FontSpec font;
  unsigned zarovnani = 0;
  std::uint32_t barva = 0;
  bool zarovnani_nastaveno = false, font_nastaven = false, barva_nastavena = false;
};

// List nodes: singly linked, in the order the records were added. Their addresses stay valid
// until the list is freed, so the current element and the dialogs may hold a node.
struct SL_Line {
  C_Line* line = nullptr;
  SL_Line* next = nullptr;
};
struct SL_Text {
  C_Text* text = nullptr;
  SL_Text* next = nullptr;
};
struct SL_Ellipse {
  C_Ellipse* ellipse = nullptr;
  SL_Ellipse* next = nullptr;
};
struct SL_Shape {
  C_Shape* shape = nullptr;
  SL_Shape* next = nullptr;
};

// One row of the per-manhole results table.
struct S_VYSLEDKY {
  double staniceni = 0.0;      // stationing of the manhole
  double pritok = 0.0;         // flow added at the manhole, l/s
  double prutok = 0.0;         // design flow of the pipe below, l/s
  double hladina_vtok = 0.0;   // water value on the arriving side
  double hladina_odtok = 0.0;  // water value on the leaving side
};
constexpr int POCET_VYSLEDKU = 1000;

// Windows 9x (1) or later (2); the dialogs choose their button bitmaps by it.
extern int g_TypSystemu;

// Mouse-key flags of the pointer messages.
enum : unsigned {
  MK_LBUTTON = 0x0001,
  MK_RBUTTON = 0x0002,
  MK_SHIFT = 0x0004,
  MK_CONTROL = 0x0008,
  MK_MBUTTON = 0x0010,
  MK_XBUTTON1 = 0x0020,
  MK_XBUTTON2 = 0x0040,
};

class CKresli {
 public:
  static CKresli* pKresli;

  CKresli();
  virtual ~CKresli();
  CKresli(const CKresli&) = delete;
  CKresli& operator=(const CKresli&) = delete;

  // ---- binding ----
  // Binds the view that the engine paints for (null unbinds). The first binding makes the
  // dialogs that are missing (through the dialog maker), the right-click popup and the first
  // cursor; a later one only stores the view.
  void SetCWnd(plt::ViewServices* view);
  plt::ViewServices* VratView() const { return view; }
  void SetStatusBar(plt::StatusBar* bar) { status_bar = bar; }
  void PrectiSystem();

  // ---- host events ----
  void Set_event_hwnd_change_curr_manhole(plt::HostWindow okno) { event_hwnd = okno; }
  void Set_event_msg_change_curr_manhole(unsigned msg) { event_msg_change_curr_manhole = msg; }
  void Set_event_msg_change_curr_pipe(unsigned msg) { event_msg_change_curr_pipe = msg; }
  void Set_event_msg_lbdown_ed_manh(unsigned msg) { event_msg_lbdown_ed_manh = msg; }
  void Set_event_msg_lbdown_ed_pipe(unsigned msg) { event_msg_lbdown_ed_pipe = msg; }
  void Set_event_msg_lbdown_move_nivel(unsigned msg) { event_msg_lbdown_move_nivel = msg; }
  void Set_event_msg_lbmove_move_nivel(unsigned msg) { event_msg_lbmove_move_nivel = msg; }
  void Set_event_msg_lbup_move_nivel(unsigned msg) { event_msg_lbup_move_nivel = msg; }
  void Set_prog_user_id(unsigned id) { prog_user_id = id; }
  // Where the events go (the hosting program's sink; null: nowhere).
  void NastavHostEvents(plt::HostEvents* sink) { host_events = sink; }
  // Sends one event when a host is registered (event window and host id non-zero) and the
  // message number is set; true when it was sent.
  bool PosliHostEvent(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);

  // ---- display list ----
  void PridejLine(int x1, int y1, int x2, int y2, S_Trasa* owner, int TypVkt);
  void PridejLineRozklad(int x1, int y1, int x2, int y2, S_Trasa* owner, int TypVkt,
                         std::uint32_t colour, int style, int width);
  void PridejText(unsigned alignment, int x, int y, int height, int angle, const char* text,
                  S_Trasa* owner, int TypVkt);
  void PridejText(unsigned alignment, int x, int y, int height, int angle,
                  const std::string& text, S_Trasa* owner, int TypVkt) {
    PridejText(alignment, x, y, height, angle, text.c_str(), owner, TypVkt);
  }
  void PridejElipsu(int x1, int y1, int x2, int y2, S_Trasa* owner, int TypVkt);
  void PridejElipsu(int cx, int cy, int r, S_Trasa* owner, int TypVkt);
  // An empty polygon at the tail of its list (null when memory runs out); the caller adds the
  // vertices and sets the colours.
  C_Shape* PridejShape(int kind);
  void LastLineNastavStyl(int style);
  void LastLineNastavTloustku(int width);
  void LastLineNastavBarvu(std::uint32_t colour);
  void LastLineNastavTypVkt(int TypVkt);
  void LastTextNastavBarvu(std::uint32_t colour);
  void LastTextNastavTypVkt(int TypVkt);
  void LastEllipseNastavBarvu(std::uint32_t colour);
  // Frees the whole display list; the current element, both element markers and the entries of
  // the selection popup become null, and the kept storage of the records names no owner.
  void UvolniVektory();
  // The records of the display list point at route records (`owner`) that every paint follows.
  // Hence: any removal of route records (VyjmiZListu, SmazAkt, SmazVse, an undo or redo step, a
  // read, the end of the route object) is followed, before the next paint, by a rebuild
  // (UpdatePP) or by emptying the list (UvolniVektory). True when the list was built from the
  // route and records have been removed since (or the route is gone). Painting such a list stops
  // a debug build; a release build empties it and paints nothing of it.
  bool JeListZastaraly() const;
  // Frees the playback overlay.
  void UvolniLineMouse();
  // Appends a line to the playback overlay.
  SL_Line* PridejLineMouse(int x1, int y1, int x2, int y2, std::uint32_t colour, int style,
                           int width);

  SL_Line* VratPrvniLine() const { return l_head; }
  SL_Text* VratPrvniText() const { return t_head; }
  SL_Ellipse* VratPrvniEllipse() const { return e_head; }
  SL_Shape* VratPrvniShape() const { return s_head; }
  SL_Line* VratPrvniLineMouse() const { return lm_head; }
  std::size_t VratPocetLines() const { return lines_pocet; }

  // ---- results table ----
  // Writes the next row while fewer than 1000 are held; false when the table is full.
  bool PridejVysledek(const S_VYSLEDKY& radek);
  void SmazVysledky();

  // ---- painting ----
  // The request to repaint: the next paint of the view redraws the sheet. In metafile mode the
  // sheet goes into the metafile (a file, or the clipboard when the name is empty) here and now.
  // The view's paint handler calls Paint (or its cache), never this: it would ask for another
  // paint.
  void Kresli(bool erase);
  // The sheet painted into a target that the caller supplies (the clipboard bitmap, tests),
  // with the edited element but without the metafile, the title-block frame and the overlay.
  void kresli_na_DC(plt::RenderTarget& target, bool erase);
  // The view's paint: the sheet and everything transient over it.
  void Paint(plt::RenderTarget& target);
  // The sheet alone, as the view caches it; `erase` fills the visible area white first.
  void KresliList(plt::RenderTarget& target, bool erase);
  // What changes without a rebuild: highlighted and edited lines, the rubber band, the overlay.
  void KresliPrechodne(plt::RenderTarget& target);
  // Changes whenever the cached picture of the sheet is out of date (display list, transform,
  // client size); the view compares it with the key of its cached bitmap.
  std::uint64_t VratKlicListu() const;
  // The cached sheet is out of date (colours, marks in the route table, the list changed).
  void ZneplatniList() { ++generace; }
  // Lines whose owner is the record are shown again (the route table's marks changed).
  void PrekresliPrvek(S_Trasa* owner);
  // Puts the next `Kresli` into an enhanced metafile (empty name: onto the clipboard).
  void NastavMetafile(const std::string& jmeno) {
    metafile = true;
    metafile_jmeno = jmeno;
  }

  // ---- view transform and zoom ----
  CRam* VratRam();
  int x_okno(long x);
  int y_okno(long y);
  int x_skut(long x);
  int y_skut(long y);
  // Extents of all line ends and ellipse boxes; false (outputs untouched) when there are none.
  bool MaxMin(int& xmin, int& ymin, int& xmax, int& ymax);
  void Zoom(plt::Rect client, char mode);
  void ZoomHome(plt::Rect client);
  void ZoomEnd(plt::Rect client);
  void ZoomZpet();
  void ZoomVpred();
  bool JeZoomPred();
  bool JeZoomZa();
  void VratVyskuSirku(int& height, int& width);
  // A wheel step; `delta` may be a fraction of 120 (smooth scrolling), whole steps of 120 zoom.
  void OnMouseWheel(unsigned flags, short delta, plt::Point point);

  // ---- plane geometry ----
  static double VzdalenostBoduOdPrimky(int px, int py, int x1, int y1, int x2, int y2, int& footx,
                                       int& footy);

  // ---- status text ----
  const std::string& VratStavovyText() const { return stavovy_text; }
  // Stores the status text, cut to 255 bytes without splitting a character.
  void NastavStavovyText(std::string_view text);

  CVykres* VratVykres() const { return vykres.get(); }

  // --- profile builder
  // The seven drawing colours the drawers use, in the settings record's order (manholes, sleeves,
  // crossings, branch pieces, modified terrain, water level, parallel runs). Every rebuild copies
  // them from the settings record; the sheet-settings dialog edits them in place.
  struct S_ZiveBarvy {
    std::uint32_t barvy[7] = {0, 0, 0, 0, 0, 0, 0};
  };
  // What the rebuild tells the sheet-settings dialog (it shows the settings it was refreshed from).
  class I_DialogVykresu {
   public:
    virtual ~I_DialogVykresu() = default;
    virtual void NactiZVykresu(bool radia) = 0;
  };
  S_ZiveBarvy zive_barvy;
  void NastavDialogVykresu(I_DialogVykresu* dialog);  // null: none (the builder runs headless)

  void UpdatePP(bool radia);
  void UpdateSR();
  int NajdiVektoryMimoVykres();
  void KresliSvisliciTeren(S_Trasa* P, S_Trasa* R, double datum, S_Trasa* vlastnik);
  bool JePodobneStaniceni(S_Trasa* R);
  S_Trasa* VratStejneStaniceniProTyp(S_Trasa* R, int typ);
  void NastavBarvuPrvku_L(S_Trasa* R, unsigned co);
  void PridejNohu(S_Trasa* R, int x1, int y1, int x2, int y2);
  void Kresli_KacuSR(S_Trasa* R);
  S_Trasa* Vrat_S_Trasa_DolniSachty(int x);
  double VratSrovnavaciRovinu(struct DL_Trasa* hlava, double s, double& out);
  // A band label centred in a table row between stationings a < b, or a footnote when it does
  // not fit (korekce: characters the row subtracts from the text's length).
  // The row is given by its START, END and value height (VYSKA_POPISU).
  void PridejPopisPasu(double a, double b, int start, int konec, int vyska_popisu, bool nad_rovinou,
                       const std::string& text, int korekce);
  // State of the rebuild in progress (drawer state, footnotes, indexes); see drawing/profil.h.
  struct S_StavProfilu;
  S_StavProfilu& StavProfilu();

  // The hydraulic rows and the object drawers (drawing/radky_hydraulika.cpp, drawing/symboly.cpp).
  void ZacniRadkyHydrauliky();   // step 1 of the rebuild: state of the hydraulic rows
  void ZacniSymbolyObjektu();    // step 1 of the rebuild: state of the object drawers
  void KresliHydraulikuBodu(S_Trasa* R, S_Trasa* P);
  void KresliRadekMaterialu(S_Trasa* R);
  void UkonciSachtuHydrauliky(S_Trasa* R);
  void uprav_vysledky();
  void KresliObjektSvislice(S_Trasa* R, S_Trasa* P, int x, int W, int T, double D, S_Trasa* vlastnik);
  void KresliObjektPoPotrubi(S_Trasa* R, S_Trasa* P, int x, int W, int T, double D, S_Trasa* vlastnik);
  void OrientujPripojku(int x, int y, float uhel, const char* nazev, struct DL_Trasa* uzel);
  void KresliVyskovouKotu(S_Trasa* R, double datum);
  void KresliPopis(S_Trasa* R, double datum);

  // hydraulic rows, symbols, marks and labels
  // The first results record whose stationing lies within 0.001 of `staniceni`; null when none.
  S_VYSLEDKY* vrat_vysledek(double staniceni);
  void Pridej_Kotu(S_Trasa* R, double datum, double kota);
  void Pridej_Kotu_2(int TypVkt, double staniceni, double kota, double datum, int druh);
  void KreslZnackuVlozky(int x, int y, unsigned char zleva);
  static int VratNasobekSirky(double dn);
  // State of the hydraulic rows during one rebuild (drawing/radky_hydraulika.cpp).
  struct S_StavRadek;
  S_StavRadek& StavRadek();
  // Side of the next automatic level mark; set again at the start of every rebuild, so one
  // project always gives the same sheet.
  bool strana_koty = true;
 private:
  void KresliHladinu(S_Trasa* R, S_Trasa* P);
  void KresliVzdalenostSachet(S_Trasa* R);
  void KresliKapacitu(S_Trasa* R, int druh);
  void KresliNavrhovyPrutok(S_Trasa* R, S_Trasa* P, int druh);
  void KresliPopisInvestice(S_Trasa* R, S_Trasa* P, int x, int W, int T, S_Trasa* vlastnik);
  void KresliStudnu(S_Trasa* R);
  void KresliInvestici(S_Trasa* R, int x);
  void KresliPopisVlozky(S_Trasa* R, int x, int W, int T, S_Trasa* vlastnik);
  void KresliPopisChranicky(S_Trasa* R, int x, int W, int T);
  void KresliPripojkySachty(S_Trasa* R, S_Trasa* P);
  struct S_StavRadekSmaz {
    void operator()(S_StavRadek* s) const;
  };
  std::unique_ptr<S_StavRadek, S_StavRadekSmaz> stav_radek;
 public:

 private:
  void NactiZiveBarvy(bool radia);
  void ProjdiTrasu();
  void KresliNazevSachty(struct DL_Trasa* uzel);
  void KresliZnackySoubehu(S_Trasa* R);
  void KresliPotrubiSoubehu();
  struct S_StavProfiluSmaz {
    void operator()(S_StavProfilu* s) const;
  };
  std::unique_ptr<S_StavProfilu, S_StavProfiluSmaz> stav_profilu;
  I_DialogVykresu* dialog_vykresu = nullptr;
 public:
  // --- end of profile builder

  // --- tool modes and input
  // Mode commands of the menus and toolbars (the cursor follows where it says so).
  void NastavKresliModInfo();
  void NastavKresliModPosunNiv();
  void NastavKresliModPosunSoubeh();
  void NastavKresliModZoom();
  void NastavVlozitKotu();
  void NastavVlozitPopis();
  void NastavKresliModMove();  // the cursor stays
  void NastavZoom();           // the next three without the cursor
  void NastavInfo();
  void NastavPosunNiveletou();
  bool JeNastavenZoom() const;
  bool JeNastavenoInfo() const;
  bool JeNastavenPosunNiveletou() const;
  int VratNastVklKotu() const;
  int VratNastVklPopis() const;
  int VratNastPosunNiveletu() const;
  int VratNastPosunSoubeh() const;
  int VratNastModInformace() const;
  int VratNastBMove() const;

  // Pointer and keys of the view: client points in pixels, the flags of MK_* values, the keys
  // of VK_* numbers.
  void OnMouseMove(unsigned flags, plt::Point point, struct DL_Trasa* hlava);
  void OnLButtonDown(unsigned flags, plt::Point point);
  void OnLButtonUp(unsigned flags, plt::Point point);
  void OnRButtonDown(unsigned flags, plt::Point point);
  void OnLButtonDblClk(unsigned flags, plt::Point point);
  void OnMButtonDown(unsigned flags, plt::Point point);
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
  // Applies the value of the in-place edit to the datum plane of the edited element.
  void NastavSR();
  // A key pressed in the in-place edit `e` (its box calls this); true when the edit handled it.
  bool KlavesaEditu(CCiselnyEdit* e, unsigned klavesa);
  CCiselnyEdit* VratEdit() const { return edit.get(); }
  // Closes the in-place edit; while its own key is being handled it goes only afterwards.
  void ZrusEdit();

  void NastavPrehravani(I_Prehravani* p) { prehravani = p; }
  // The cursor of the drawing: stored and set on the view.
  void NastavKurzor(int kurzor);
  int VratKurzor() const { return akt_kurzor; }
  // The stationing, the datum level and the level under the pointer where it last reached the
  // hit testing (mys_staniceni, mys_sr, mys_kota). They are worked out when they are asked for:
  // the datum level takes a walk of the route, which a pointer move need not pay.
  void SpoctiPoziciMysi();
  // What the pointer drags, drawn over the sheet: the grade-line and parallel-run rubber lines.
  void KresliTahy(plt::RenderTarget& t);
  // The press began what its release ends (a drag, a zoom rectangle, a move of a mark or label):
  // the view keeps the pointer until then.
  bool CekaNaUvolneni() const;
  // The view lost the pointer before the release: what the press began ends without a change.
  void ZtrataMysi();

 private:
  bool JeDialogViditelny(int dialog) const;
  // The line nearest to a sheet point among those with an owner that `filtr` accepts (all with
  // an owner when null); ties keep the earlier line.
  SL_Line* NajdiNejblizsi(int xs, int ys, bool (*filtr)(const S_Trasa*));
  SL_Line* NajdiNejblizsiPodleModu(int xs, int ys);
  void ZacniTahNivelety(plt::Point point);
  void ZacniTahSoubehu(plt::Point point);
  void ZacniEditSR(plt::Point point);
  bool PosunKotuNeboPopis();
  void DokonciTahNivelety();
  void DokonciTahSoubehu();
  void VlozKotu();
  void VlozPopis();
  // The level change of a grade-line drag for the last pointer position, metres.
  double VratPosunNivelety() const;
  void Prestav();  // rebuild the profile and repaint the view

  I_Prehravani* prehravani = nullptr;
  std::unique_ptr<CCiselnyEdit> edit;            // the in-place edit
  std::vector<std::unique_ptr<CCiselnyEdit>> edit_ke_zruseni;  // closed inside its own key
  int edit_v_obsluze = 0;                        // depth of the edit's key handling
  plt::Point bod_pozice{};                       // sheet point where the pointer last reached hit testing
  bool pozice_spoctena = true;                   // mys_* hold the values for it

 public:
  // --- printing
  // Prints the sheet on `tiskarna` (the view's printer) under the document's name, with the
  // title block when one is given. 0 when it was printed, 1 when there was nothing to print
  // (said to the user), 2 when the user stopped it, 3 when the printer failed.
  int Tisk(I_Tiskarna& tiskarna, I_Rozpiska* rozpiska, const std::string& jmeno_dokumentu);
  // The print line-width dialog, when the program registered one (NastavDialogTiskCar).
  void NastavKresliNastavTisk();
  // Who opens the print line-width dialog on the settings (null: nobody).
  void NastavDialogTiskCar(void (*otevri)(CVykres&)) { dialog_tisk_car = otevri; }
  // The title block's place on the sheet from its distances and size, and its window rectangle.
  void PrepoctiOleRam();
  // The reverse, after the user moved or resized the title block in the view.
  void PrepoctiOleRamZpet();
  struct S_TiskovaUlohaSmaz {
    void operator()(C_TiskovaUloha* u) const;
  };
  std::unique_ptr<C_TiskovaUloha, S_TiskovaUlohaSmaz> tiskova_uloha;  // from the first print
  void (*dialog_tisk_car)(CVykres&) = nullptr;

  // --- drawing export
  // All exports return 0 when the file (or the clipboard) holds the picture; the caller tells
  // the user of a failure.
  // DXF through Cadrel: 1 without a path or when the file cannot be written.
  int ZapisDXF_New(const std::string& cesta);
  // The DXF layer of an element kind.
  static const char* VratJmenoHladiny(int typVkt) { return VratVrstvuTypVkt(typVkt); }
  // The older DXF text: 1 without a path or when the file cannot be written.
  int ZapisDXF(const std::string& cesta);
  // The layer name of a colour of the older DXF, and its colour number.
  static int Vrat_ACAD_COLOR(std::string& jmeno, std::uint32_t barva);
  // SVG: 1 without a path, 3 when the file cannot be written, 4 when the drawing has no width.
  int ZapisSVG(const std::string& cesta);
  // The same picture as text (the clipboard's), of the whole drawing or of the part `vyrez`
  // (sheet units) alone; 4 when that has no width.
  int VytvorSVG(std::string& svg, const plt::Rect* vyrez = nullptr);
  // The next Kresli paints an enhanced metafile into the file `jmeno`, or onto the clipboard
  // for an empty name; 1 (nothing set) when the name is the project's own file.
  int KresliMetafile(const std::string& jmeno);
  // The metafile beside the project: its path with every ".sxml" replaced by ".emf"; a path
  // without ".sxml" gets ".emf" in place of its last extension (or after its name), so the
  // project itself is never the metafile. Empty for an unnamed project.
  static std::string VratJmenoMetafilu(const std::string& cesta_projektu);
  // A picture of the view as its window shows it, on the clipboard as a bitmap and as SVG:
  // 1 when the window has no area, 2 when the clipboard cannot be had.
  int KresliDoClipBoardu(plt::ViewServices* view);

  // --- playback

  // --- input check
  // The distinct messages that a rebuild adds while the input check collects them.
  C_SeznamZprav seznam_zprav;
  // Runs the input check and writes the report: the number of findings, -1 without a route
  // object, -3 for a route without records, -2 when the report cannot be written.
  int NastavKresliChyby();
  // The report's path (the per-user data folder / "Dorvex" / "last_err_s.txt"); false when the
  // per-user folder is not known.
  static bool VratCestuChyb(std::string& cesta);

  // --- dialogs and commands
  // Who makes the dialogs when a view binds the engine (null: nobody, the engine goes without).
  void NastavTvurceDialogu(I_TvurceDialogu* tvurce) { tvurce_dialogu = tvurce; }
  // The dialog of a resource id; null when it was never made.
  C_DialogKresli* VratDialog(int id) const;
  // Lets every dialog go, in a fixed order, while their parent window still exists.
  void ZnicDialogy();
  void NastavDialogTyp();
  void SchovejDialogy();
  void UkazDialogTrasa();
  void UpdateTrasa();
  void NastavKresliDialVykres();
  void NastavKresliPosunStan();
  void NastavKresliDialSklon();
  void NastavKresliDialZapisRozsah();
  void NastavKresliDialOrient();
  void NastavKresliDialVstupQ();
  void ZapsatVykopy();
  void NastavVzhledMaterialuPodleAutora();
  void PrectiDXF(const std::string& soubor, const std::string& vrstvy, bool novy);
  void PrectiPOL_XY(const std::string& soubor, int mod);
  void PrectiXML_Import(const std::string& soubor, const std::string& volby);
  void KrokZpet();
  void KrokVpred();
  void DefaultVykres();
  void VykresNastavRamecek(char zapnout, int a, int b, int c, int d);
  void VykresNastavNadpis(const char* text);
  void NastavTabulky(bool a, bool b, bool c, bool d, bool e);
  void ZapniVypniVykopy(bool zapnout);
  void UpravNadpisUprTeren(const char* text);
  void UpravPoziciUprTeren(int start, int konec);
  void OnPotrubiPlg();
  void OnVykopyPlg() {}

  // --- current element and status
  // Highlight of the current element (drawn over the sheet by the next paint) and its status
  // text.
  void KresliCurr();
  void KresliCurrMouseMove(C_Line* l);
  void KresliCurrEdit(C_Line* l);
  void KresliCurrPuvodni(C_Line* l);
  void OdoznacMinulyEdit();
  void ResetInvert();
  void FormatMsg();
  // The last line of the record, or null.
  SL_Line* NajdiLine(S_Trasa* prvek);
  // With `select`, the record's last line becomes current; the view is scrolled to the current
  // element when it lies outside.
  void Najdi_pC_Line(S_Trasa* prvek, int select);
  // The record's dialog (the trench dialog for a trench) with its last line current.
  SL_Line* Najdi_pC_LineX(S_Trasa* prvek);
  // The first line whose owner has the ID becomes current: 1, or 0 (nothing changes).
  int Nastav_l_curr_Podle_ID(int id);
  // The first object of a kind in its dialog; false when the drawing has none.
  bool NajdiPrvniTyp(int typ);
  void PouzeTyp(int volba);
  // The selection popup: the records of the lines at a stationing (within 0.01), at most 16.
  int NastavAktLines(double staniceni);
  bool AdresaNactena(SL_Line* uzel) const;
  void NastavMenuVyber(plt::Point point);
  // The popup's text of an entry ("???" for kinds without one).
  void NastavRetezecTypu(SL_Line* uzel, std::string& text);
  // Entry 1 to 16 becomes current and its dialog opens; nothing past the count.
  void ZavolejVyber(int index);

 private:
  // The hover report of a line's record to a registered host.
  void HlasHover(const C_Line* l);
  // The lines that may be in a state other than 0: those found in a state by a walk of the
  // whole list after the list last changed, those that the highlight set, and the edited
  // elements. A state set on a line directly, not through these members, shows from the next
  // change of the list on.
  const std::vector<const C_Line*>& VratCaryVeStavu();
  std::vector<const C_Line*> cary_ve_stavu;      // found by the walk
  std::vector<const C_Line*> cary_ve_stavu_vse;  // with the others, for the paint
  std::uint64_t cary_ve_stavu_generace = 0;
  // The lines that KresliCurr highlighted; they go with the display list.
  std::vector<C_Line*> zvyraznene;
  SL_Line* zvyrazneny_curr = nullptr;  // the current element they were highlighted for

 public:
 public:
  // metafile mode of the next Kresli
  bool metafile = false;
  std::string metafile_jmeno;
  int metafile_vysledek = 0;  // 0 when the last metafile or clipboard picture was made

  // results table
  std::array<S_VYSLEDKY, POCET_VYSLEDKU> vysledky{};
  int pocet_vysledku = 0;

  // host events
  plt::HostWindow event_hwnd = 0;
  unsigned event_msg_change_curr_manhole = 0;
  unsigned event_msg_change_curr_pipe = 0;
  unsigned event_msg_lbdown_ed_manh = 0;
  unsigned event_msg_lbdown_ed_pipe = 0;
  unsigned event_msg_lbdown_move_nivel = 0;
  unsigned event_msg_lbmove_move_nivel = 0;
  unsigned event_msg_lbup_move_nivel = 0;
  unsigned prog_user_id = 0;
  plt::HostEvents* host_events = nullptr;
  int posledni_hover_objekt = -1;
  int posledni_hover_druh = -1;

  int pocet_vyberu = 0;           // entries of the selection popup
  int mezera_textu = 5;           // sheet units added to text heights by the builder
  bool tazeni = false;            // a grade-line drag is under way
  plt::StatusBar* status_bar = nullptr;
  int smer_kroku = 0;             // last manual playback step: 1 back, 2 forward
  int vyber_predpona = 0;
  std::array<SL_Line*, 16> vyber{};  // entries of the selection popup
  std::vector<plt::MenuItem> menu_popup;   // right-click menu, built when the dialogs are made
  std::vector<plt::MenuItem> menu_druhe;
  std::vector<plt::MenuItem> menu_vyber;   // selection popup

  // display list
  SL_Line* l_head = nullptr;
  SL_Line* l_curr = nullptr;      // the current element
  SL_Line* l_tail = nullptr;
  SL_Line* l_dialog = nullptr;    // the element whose editing dialog was opened last
  SL_Line* l_edit = nullptr;      // the datum-plane line edited in place
  SL_Line* lm_head = nullptr;     // playback overlay
  SL_Line* lm_tail = nullptr;
  SL_Text* t_head = nullptr;
  SL_Text* t_curr = nullptr;
  SL_Text* t_tail = nullptr;
  SL_Ellipse* e_head = nullptr;
  SL_Ellipse* e_curr = nullptr;
  SL_Ellipse* e_tail = nullptr;
  SL_Shape* s_head = nullptr;
  SL_Shape* s_tail = nullptr;

  // extents, set by MaxMin
  int ext_xmin = 0, ext_ymin = 0, ext_xmax = 0, ext_ymax = 0;
  bool ext_platne = false;        // false: there are no extents (empty list)

  std::unique_ptr<CVykres> vykres;
  int mouse_x = 0, mouse_y = 0;   // window pixels of the last pointer move
  plt::Rect invertovany{};        // cleared by zooming
  plt::ViewServices* view = nullptr;
  std::string stavovy_text;
  // the modeless dialogs, in their creation order (null: not made)
  std::array<std::unique_ptr<C_DialogKresli>, PORADI_DIALOGU.size()> dialogy;
  I_TvurceDialogu* tvurce_dialogu = nullptr;

  // grade-line drag: previous break, dragged point, next break (window points), start y
  int niv_x1 = 0, niv_y1 = 0, niv_x = INT_MAX, niv_y = 0, niv_x2 = 0, niv_y2 = 0, niv_start_y = 0;
  bool kurzory_nacteny = false;
  int akt_kurzor = plt::CURSOR_ARROW;
  // parallel-run drag
  int sb_x1 = INT_MAX, sb_start_y = 0, sb_x2 = 0, sb_y = 0;
  // pointer position in the sheet: level, stationing, datum-plane level
  double mys_kota = 0.0, mys_staniceni = 0.0, mys_sr = 0.0;

 private:
  void PaintLines(plt::RenderTarget& t, const plt::Rect* area);
  void PaintEllipses(plt::RenderTarget& t, const plt::Rect* area);
  void PaintTexts(plt::RenderTarget& t, const plt::Rect* area);
  void PaintShapes(plt::RenderTarget& t, const plt::Rect* area);
  void PaintLine(plt::RenderTarget& t, const C_Line& l, const plt::Rect* area);
  void OverPlatnostListu();
  // The route the display list was built from and its count of removals then (C_Trasa::
  // zmeny_seznamu); null when the list holds nothing of a route.
  const C_Trasa* trasa_listu = nullptr;
  std::uint32_t zmeny_listu = 0;
  void KresliDoMetafilu();

  // storage of the records and nodes (stable addresses, emptied together and kept for the
  // next rebuild)
  C_Zasoba<C_Line> lines;
  C_Zasoba<SL_Line> line_nodes;
  std::deque<C_Line> lines_mouse;
  std::deque<SL_Line> line_mouse_nodes;
  C_Zasoba<C_Text> texts;
  C_Zasoba<SL_Text> text_nodes;
  C_Zasoba<C_Ellipse> ellipses;
  C_Zasoba<SL_Ellipse> ellipse_nodes;
  C_Zasoba<C_Shape, 64> shapes;
  C_Zasoba<SL_Shape, 64> shape_nodes;
  std::size_t lines_pocet = 0;
  std::uint64_t generace = 1;
  int zbytek_kolecka = 0;  // wheel rotation not yet used (smooth scrolling)

  // The lines outside the sheet, noted as they are appended during a rebuild so the search
  // for them needs no second pass over every line. Valid while `platne` holds and the sheet
  // limits are still these.
  struct S_HlidaniOkraje {
    bool platne = false;
    long long xl = 0, xr = 0, yt = 0, yb = 0;
    std::vector<std::pair<int, int>> venku;  // first ends of those lines, in list order
  };
  S_HlidaniOkraje hlidani_okraje;
  // The sheet limits NajdiVektoryMimoVykres tests against; false when there is no first vertical.
  bool VratOkrajeListu(long long& xl, long long& xr, long long& yt, long long& yb);
};

// The tool modes of the engine and the pointer and keys of the view: hovering, pressing, the
// right-click popup, the middle button and the keys of the drawing.

#include <algorithm>
#include <cmath>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

// NajdiNejblizsi calls these filters only for lines that have an owner, so neither of them tests r
// for null.
bool JeBodNeboSachta(const S_Trasa* r) { return r->typ == TYP_TEREN || r->typ == TYP_SACHTA; }
bool JeSoubeh(const S_Trasa* r) { return r->typ == TYP_SOUBEH; }

}  // namespace

// ---- modes ----

void CKresli::NastavKurzor(int kurzor) {
  // The cursor is kept even without a view, because it is also state: PosunKotuNeboPopis reads
  // akt_kurzor to decide what a release drops.
  akt_kurzor = kurzor;
  if (view) view->SetCursor(kurzor);
}

void CKresli::NastavKresliModInfo() {
  NastavKurzor(plt::CURSOR_INFO);
  g_ModyKresleni.NastavInfo();
}

void CKresli::NastavKresliModPosunNiv() {
  NastavKurzor(plt::CURSOR_NIVELETA);
  g_ModyKresleni.NastavPosunNiv();
}

void CKresli::NastavKresliModPosunSoubeh() {
  NastavKurzor(plt::CURSOR_SOUBEH);
  g_ModyKresleni.NastavPosunSoubeh();
}

void CKresli::NastavKresliModZoom() {
  NastavKurzor(plt::CURSOR_ZOOM);
  g_ModyKresleni.NastavZoom();
}

void CKresli::NastavVlozitKotu() {
  // The insert mode goes through the same entry as the held key, so OnLButtonDown finds
  // VratVlozitKotu set whichever way it was chosen.
  g_ModyKresleni.NastavPodleKlaves(VK_K);
  NastavKurzor(plt::CURSOR_INSERT_KOTA);
}

void CKresli::NastavVlozitPopis() {
  g_ModyKresleni.NastavPodleKlaves(VK_P);
  NastavKurzor(plt::CURSOR_INSERT_POPIS);
}

// From here down the setters change the mode alone and leave the cursor as it is. For the move
// mode OnMouseMove picks the cursor, according to the line under the pointer.
void CKresli::NastavKresliModMove() { g_ModyKresleni.NastavMove(); }
void CKresli::NastavZoom() { g_ModyKresleni.NastavZoom(); }
void CKresli::NastavInfo() { g_ModyKresleni.NastavInfo(); }
void CKresli::NastavPosunNiveletou() { g_ModyKresleni.NastavPosunNiv(); }
bool CKresli::JeNastavenZoom() const { return g_ModyKresleni.VratZoom() != 0; }
bool CKresli::JeNastavenoInfo() const { return g_ModyKresleni.VratInfo() != 0; }
bool CKresli::JeNastavenPosunNiveletou() const { return g_ModyKresleni.VratPosunNiv() != 0; }
int CKresli::VratNastVklKotu() const { return g_ModyKresleni.VratVlozitKotu(); }
int CKresli::VratNastVklPopis() const { return g_ModyKresleni.VratVlozitPopis(); }
int CKresli::VratNastPosunNiveletu() const { return g_ModyKresleni.VratPosunNiv(); }
int CKresli::VratNastPosunSoubeh() const { return g_ModyKresleni.VratPosunSoubeh(); }
int CKresli::VratNastModInformace() const { return g_ModyKresleni.VratInfo(); }
int CKresli::VratNastBMove() const { return g_ModyKresleni.VratMove(); }

// A dialog that does not exist counts as hidden. After a true result the callers may therefore use
// VratDialog(dialog) without another null test.
bool CKresli::JeDialogViditelny(int dialog) const {
  const C_DialogKresli* d = VratDialog(dialog);
  return d && d->JeViditelne();
}

// ---- hit testing ----

SL_Line* CKresli::NajdiNejblizsi(int xs, int ys, bool (*filtr)(const S_Trasa*)) {
  // One pass over all lines with a running best. A null filter lets every owned line through,
  // equal distances keep the earlier line, and the result is null when no line qualifies.
  SL_Line* nejblizsi = nullptr;
  double nejmensi = 0.0;
  double mez = 0.0;  // lines whose box lies farther than this cannot be nearer
  const double px = xs, py = ys;
  // The records' storage holds them in list order, node by node.
  const std::size_t pocet = lines.size();
  // The same index serves lines and line_nodes, so record i must stay the record of node i;
  // otherwise the node returned would belong to another line.
  for (std::size_t i = 0; i < pocet; ++i) {
    const C_Line& l = lines[i];
    if (!l.owner || (filtr && !filtr(l.owner))) continue;
    if (nejblizsi) {
      // The distance measured below is never shorter than the distance to the line's box less
      // the rounding of its foot point (under 1.5 units), so a box this far off is passed over
      // without changing which line is nearest.
      const double dx = std::fmax(std::fmax(std::fmin(l.x1, l.x2) - px, px - std::fmax(l.x1, l.x2)), 0.0);
      // Each axis gives 0 inside the box and the gap outside it. For a span of 10 to 50 and a
      // pointer at 70 the gap is max(10 - 70, 70 - 50, 0) = 20.
      const double dy = std::fmax(std::fmax(std::fmin(l.y1, l.y2) - py, py - std::fmax(l.y1, l.y2)), 0.0);
      // Both sides are squares, which saves a root for each line. With the best distance 5 the
      // limit is 49, so a box 6 and 4 units away (36 + 16 = 52) is skipped.
      if (dx * dx + dy * dy > mez) continue;
    }
    int fx, fy;
    const double d = VzdalenostBoduOdPrimky(xs, ys, l.x1, l.y1, l.x2, l.y2, fx, fy);
    if (!nejblizsi || d < nejmensi) {
      nejblizsi = &line_nodes[i];
      nejmensi = d;
      mez = (d + 2.0) * (d + 2.0);
    }
  }
  return nejblizsi;
}

SL_Line* CKresli::NajdiNejblizsiPodleModu(int xs, int ys) {
  // The two drag modes only offer lines they can move, and the grade-line mode wins if both are
  // set. In the other modes any owned line can become current.
  if (g_ModyKresleni.VratPosunNiv()) return NajdiNejblizsi(xs, ys, JeBodNeboSachta);
  if (g_ModyKresleni.VratPosunSoubeh()) return NajdiNejblizsi(xs, ys, JeSoubeh);
  return NajdiNejblizsi(xs, ys, nullptr);
}

void CKresli::SpoctiPoziciMysi() {
  // The position is worked out at most once per hover: OnMouseMove stores bod_pozice and clears
  // the flag, and the first caller that needs station and level pays for the datum lookup.
  if (pozice_spoctena) return;
  pozice_spoctena = true;
  C_Trasa* tr = C_Trasa::GetPointer();
  const int xs = bod_pozice.x, ys = bod_pozice.y;
  // Sheet units to station, the inverse of the conversion in ZacniTahNivelety: x = 240 at a length
  // scale of 500 gives 120.
  mys_staniceni = xs * static_cast<double>(vykres->meritko_delka_f) / 1000.0;
  double st = 0.0;
  mys_sr = VratSrovnavaciRovinu(tr ? tr->hlava : nullptr, mys_staniceni, st);
  // Sheet y grows downwards from the datum plane, hence the minus. With the datum at 200, y = -300
  // and a height scale of 100 the level is 200 + 3 = 203.
  mys_kota = mys_sr - ys * static_cast<double>(vykres->meritko_vyska_f) / 10000.0;
}

// ---- pointer ----

void CKresli::OnMouseMove(unsigned flags, plt::Point point, DL_Trasa* hlava) {
  // The pointer handlers for moving, pressing and double clicking share this gate; the middle
  // button and the keys do not.
  if (!g_PrehravaniZastaveno) return;
  C_Line* curr = l_curr ? l_curr->line : nullptr;
  S_Trasa* vlastnik = curr ? curr->owner : nullptr;

  // Move mode: the cursor tells what a drag would move.
  if (g_ModyKresleni.VratMove() && curr) {
    const int kurzor = curr->TypVkt == VKT_VYSKOVA_KOTA ? plt::CURSOR_MOVE_KOTA
                       : curr->TypVkt == VKT_POPIS_BOD  ? plt::CURSOR_MOVE_POPIS
                       : curr->TypVkt == VKT_POPIS_TEXT ? plt::CURSOR_MOVE_POPIS_TEXT
                                                        : plt::CURSOR_INFO;
    if (kurzor != akt_kurzor) {
      NastavKurzor(kurzor);
      // A changed cursor ends this move, except over a label's text. The next move finds the
      // cursor already right and goes on to the picking below.
      if (curr->TypVkt != VKT_POPIS_TEXT) return;
    }
  }

  // A parallel run dragged up or down: its rubber line follows the pointer.
  if (g_ModyKresleni.VratPosunSoubeh() && curr && flags == MK_LBUTTON && sb_x1 != INT_MAX &&
      vlastnik && vlastnik->soubeh && vlastnik->soubeh->zacatek && curr->y1 == curr->y2) {
    // Always computed from the line's stored place plus the whole travel, so steps do not add up
    // errors. A line at window y 200, pressed at 205 with the pointer now at 215, is shown at 210.
    sb_y = plt::SaturateToInt(static_cast<double>(y_okno(curr->y1)) + point.y - sb_start_y);
    mouse_x = point.x;
    mouse_y = point.y;
    if (view) view->RequestRepaint(false);
    return;
  }

  // A grade-line point dragged: the rubber line and the new levels in the status bar.
  if (g_ModyKresleni.VratPosunNiv() && curr && flags == MK_LBUTTON && niv_x != INT_MAX) {
    tazeni = true;
    if (vlastnik && JeBodNeboSachta(vlastnik)) {
      // The position has to be stored before VratPosunNivelety is called, because that reads
      // mouse_y.
      mouse_x = point.x;
      mouse_y = point.y;
      const double H = VratPosunNivelety();
      // H is positive when the pointer goes down, so it is subtracted from the levels and the
      // status text shows it as -H.
      const double a = vlastnik->kota_horni - H, b = vlastnik->kota_dolni - H;
      double teren = vlastnik->teren;
      // Chooses the ground level the depth is measured from: 0 takes the lower of the two, 2 the
      // higher, 3 upr_teren, and any other value keeps teren.
      switch (vykres->hloubka_vztazna) {
        case 0: teren = std::min(vlastnik->teren, vlastnik->upr_teren); break;
        case 2: teren = std::max(vlastnik->teren, vlastnik->upr_teren); break;
        case 3: teren = vlastnik->upr_teren; break;
        default: break;
      }
      // Ground 250.00, new lower level 247.50 and podsyp 0.10 give a depth of 2.60.
      const double hloubka = teren - b + vlastnik->podsyp;
      NastavStavovyText(dll_lang_Format(551, "nová niveleta %0.2lf / %0.2lf,  posun %0.2lf m,  hloubka %0.2lf m",
                                        a, b, -H, hloubka));
      if (status_bar) status_bar->SetStatusText(0, stavovy_text);
      // The host gets centimetres, cut as they always were.
      PosliHostEvent(event_msg_lbmove_move_nivel,
                     static_cast<std::uintptr_t>(static_cast<std::intptr_t>(plt::SaturateToInt(b * 100.0))),
                     plt::SaturateToInt(hloubka * 100.0));
      if (view) view->RequestRepaint(false);
    }
  }

  g_ModyKresleni.NastavPodleTlacitek(flags);
  mouse_x = point.x;
  mouse_y = point.y;
  if (edit && !edit->DrziMys()) {
    // Closing the box this way drops the typed text; only NastavSR writes a level.
    ZrusEdit();
    NastavKurzor(plt::CURSOR_INFO);
  }

  if (g_ModyKresleni.VratPan()) {
    NastavKurzor(plt::CURSOR_PAN);
    // -1 means there is no earlier point, so the first move of a pan only stores one. Later moves
    // shift by the last step: from 100 to 130 the frame gets -30.
    if (g_ModyKresleni.VratPanX() != -1) {
      g_Ram.Posun(g_ModyKresleni.VratPanX() - point.x, g_ModyKresleni.VratPanY() - point.y);
      if (view) view->RequestRepaint(true);
    }
    g_ModyKresleni.NastavPanBod(point.x, point.y);
    return;
  }

  if (g_ModyKresleni.VratZoom()) {
    g_ZoomObdelnik.Tahni(flags, point.x, point.y);
    return;
  }

  if (!l_head) return;
  (void)hlava;  // the route's head: SpoctiPoziciMysi takes it when it is asked
  bod_pozice = plt::Point{x_skut(point.x), y_skut(point.y)};
  pozice_spoctena = false;
  // While the left button alone is held the current line must not change, since the drag and its
  // release work on l_curr.
  if (flags != MK_LBUTTON) {
    SL_Line* u = NajdiNejblizsiPodleModu(x_skut(point.x), y_skut(point.y));
    // When the mode's filter finds nothing, the previous line stays current instead of becoming
    // null.
    if (u) l_curr = u;
  }
  if (l_curr && JeDialogViditelny(DLG_TRASA)) VratDialog(DLG_TRASA)->VyberPodleVykresu(l_curr->line->owner);
  KresliCurr();
}

// The order decides who gets the press: open dialogs first, then inserting, the start of a drag,
// an open datum edit and the zoom rectangle. Only what is left counts as a click on the current
// line, which opens the datum edit, the menu, the host's editor or the record's dialog.
void CKresli::OnLButtonDown(unsigned flags, plt::Point point) {
  if (!g_PrehravaniZastaveno) return;
  if (!l_curr) {
    OnLButtonDblClk(flags, point);
    return;
  }
  if (JeDialogViditelny(DLG_SKLON)) {
    VratDialog(DLG_SKLON)->VyberUzel(flags, point);
    return;
  }
  if (JeDialogViditelny(DLG_ROZSAH_ULOZENI)) {
    VratDialog(DLG_ROZSAH_ULOZENI)->VyberPrvek(flags, plt::Point{x_skut(point.x), y_skut(point.y)});
    return;
  }
  if (g_ModyKresleni.VratPosunNiv()) tazeni = true;

  const int hodnota = static_cast<int>(flags);
  if (JeKlavesaDrzena(VK_K) || hodnota == 75) NastavVlozitKotu();
  if (JeKlavesaDrzena(VK_P) || hodnota == 80) NastavVlozitPopis();
  g_ModyKresleni.NastavPodleKlaves(hodnota);

  C_Trasa* tr = C_Trasa::GetPointer();
  // The route is tested here because VlozKotu and VlozPopis use it unchecked. Both end in Prestav,
  // so l_curr is tested again before it is used further down.
  if (g_ModyKresleni.VratVlozitKotu() && tr) VlozKotu();
  if (g_ModyKresleni.VratVlozitPopis() && tr) VlozPopis();

  if (JeDialogViditelny(DLG_POSUN_STANICENI)) {
    if (l_curr && l_curr->line->owner)
      VratDialog(DLG_POSUN_STANICENI)->NastavStaniceni(l_curr->line->owner->staniceni);
    return;
  }
  // Starting a drag replaces l_curr with the line found at the press, and the steps below then
  // work with that line.
  if (g_ModyKresleni.VratPosunNiv()) ZacniTahNivelety(point);
  if (g_ModyKresleni.VratPosunSoubeh()) ZacniTahSoubehu(point);
  if (edit && l_edit) {
    NastavSR();
    return;
  }
  if (g_ModyKresleni.VratZoom()) {
    g_ZoomObdelnik.Zacni(flags, point.x, point.y);
    return;
  }
  if (!l_curr || !l_curr->line->owner) return;
  C_Line& l = *l_curr->line;
  // Sheet y 0 is the datum plane itself, so a press on such a line edits the datum level and not
  // the record.
  if (l.y1 == 0) {
    ZacniEditSR(point);
    return;
  }
  S_Trasa* vlastnik = l.owner;
  if (tr) tr->id_aktivni = vlastnik->id;
  const bool host = event_hwnd && prog_user_id;
  // Several records can share one station, and then their vertical lines coincide and the menu
  // lets the user choose. NastavAktLines stands before the host test, so it runs for a vertical
  // line even when a host is connected.
  if (l.x1 == l.x2 && NastavAktLines(vlastnik->staniceni) > 1 && !host) {
    NastavMenuVyber(point);
    // The menu took the rest of the press: a drag begun by it would wait for a release that
    // never comes.
    niv_x = INT_MAX;
    sb_x1 = INT_MAX;
    return;
  }
  if (host) {
    if (l.TypVkt != VKT_SACHTA) {
      PosliHostEvent(event_msg_lbdown_ed_manh, 0, vlastnik->id);
    } else if (S_Trasa* dalsi = tr ? tr->VratDalsiTyp(vlastnik) : nullptr) {
      // For a shaft line the message carries two ids, the pressed record's and that of the record
      // VratDalsiTyp returns. Without such a record nothing is sent.
      PosliHostEvent(event_msg_lbdown_ed_pipe, static_cast<std::uintptr_t>(vlastnik->id), dalsi->id);
    }
    return;
  }
  NastavDialogTyp();
}

void CKresli::OnRButtonDown(unsigned flags, plt::Point point) {
  // A right press during a plain left drag opens no popup.
  if (!g_PrehravaniZastaveno || flags == (MK_LBUTTON | MK_RBUTTON)) return;
  // The view receives the command chosen.
  if (view && !menu_popup.empty()) view->PopupMenu(menu_popup, point);
}

void CKresli::OnLButtonDblClk(unsigned /*flags*/, plt::Point /*point*/) {
  if (!g_PrehravaniZastaveno) return;
  if (C_DialogKresli* d = VratDialog(DLG_TRASA)) d->Ukaz(l_curr ? l_curr->line->owner : nullptr);
}

void CKresli::OnMButtonDown(unsigned /*flags*/, plt::Point /*point*/) {
  NastavKurzor(plt::CURSOR_PAN);
}

// ---- keys ----

void CKresli::OnKeyDown(unsigned key, unsigned /*repeat*/, unsigned /*flags*/) {
  C_Trasa* tr = C_Trasa::GetPointer();
  // Without a view the keys still work on the frame, using its own stored client area.
  const plt::Rect client = view ? view->ClientRect() : g_Ram.client;
  auto prekresli = [this] {
    if (view) view->RequestRepaint(true);
  };
  switch (key) {
    case VK_RETURN:
      if (edit && l_edit) {
        NastavSR();
      } else {
        Zoom(client, 1);
        prekresli();
      }
      if (tr && tr->JsouMouseData()) Prestav();
      break;
    case VK_SPACE:
    case VK_M:
    case VK_P:
    case VK_OEM_COMMA:
    case VK_OEM_PERIOD:
      if (prehravani && tr && tr->JsouMouseData()) prehravani->Klavesa(key);
      break;
    case VK_PRIOR:
    case VK_NEXT: {
      const int w = client.Width();
      // A page step leaves a tenth of the width visible from the previous page: 1000 wide moves by
      // 900.
      const int krok = w - w / 10;
      g_Ram.Posun(key == VK_PRIOR ? -krok : krok, 0);
      prekresli();
      break;
    }
    case VK_END:
      ZoomEnd(client);
      prekresli();
      break;
    case VK_HOME:
      ZoomHome(client);
      prekresli();
      break;
    case VK_LEFT:
      g_Ram.PosunVlevo();
      prekresli();
      break;
    case VK_UP:
      g_Ram.PosunNahoru();
      prekresli();
      break;
    case VK_RIGHT:
      g_Ram.PosunVpravo();
      prekresli();
      break;
    case VK_DOWN:
      g_Ram.PosunDolu();
      prekresli();
      break;
    case VK_ADD:
      g_Ram.Zvetsi(0.25f);
      prekresli();
      break;
    case VK_SUBTRACT:
      g_Ram.Zmensi(0.25f);
      prekresli();
      break;
    default:
      break;
  }
}

// UpdatePP comes first so that Kresli draws the new state. Do not carry a line pointer across this
// call: NastavSR clears l_edit before it for that reason.
void CKresli::Prestav() {
  UpdatePP(false);
  Kresli(true);
}

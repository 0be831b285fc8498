// The current element: its highlight, the members that make a record's line current, and the
// popup that chooses among the records at one stationing.
//
// Highlights are states of the lines (2 under the pointer, 3 being edited) that the next paint
// draws over the cached sheet; changing them only asks for that paint.

#include <algorithm>
#include <cmath>

#include "drawing/kresli.h"
#include "model/trasa.h"

namespace {
// Signed half of b - a, truncated toward zero. The subtraction runs in 64 bits, so even INT_MIN to
// INT_MAX does not overflow. The sign stays, so a frame from 100 to 20 gives -40 and keeps its
// direction when rebuilt.
int Polovina(int a, int b) {
  return static_cast<int>((static_cast<long long>(b) - a) / 2);
}
// Callers pass int values, so the 64-bit sum cannot overflow; a result outside int stops at the
// limit instead of wrapping round.
int Secti(long long a, long long b) {
  const long long v = a + b;
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}
}  // namespace

void CKresli::KresliCurrMouseMove(C_Line* l) {
  if (!l) return;
  if (view) view->RequestRepaint(false);
  HlasHover(l);
}

void CKresli::HlasHover(const C_Line* l) {
  // The hover reports to a host: a record once, however many of its lines light up.
  S_Trasa* R = l->owner;
  if (!R || !event_hwnd || !prog_user_id) return;
  if (l->TypVkt != VKT_SACHTA) {
    // The id alone is not enough to spot a repeat: one record can own both manhole lines and other
    // lines, so moving between them must report again. Kind 1 stands for the other lines, 2 for
    // manhole lines.
    if (R->id != posledni_hover_objekt || posledni_hover_druh != 1) {
      // The zero clears the pipe before the new record is announced; the manhole branch clears in
      // the opposite sense.
      PosliHostEvent(event_msg_change_curr_pipe, 0, 0);
      PosliHostEvent(event_msg_change_curr_manhole, 0, R->id);
      posledni_hover_objekt = R->id;
      posledni_hover_druh = 1;
    }
  } else if (R->id != posledni_hover_objekt || posledni_hover_druh != 2) {
    C_Trasa* tr = C_Trasa::GetPointer();
    // Without a following record nothing is sent and the last report stays as it was, so the next
    // call tries again.
    if (S_Trasa* dalsi = tr ? tr->VratDalsiTyp(R) : nullptr) {
      PosliHostEvent(event_msg_change_curr_manhole, 0, 0);
      PosliHostEvent(event_msg_change_curr_pipe, static_cast<std::uintptr_t>(R->id), dalsi->id);
      posledni_hover_objekt = R->id;
      posledni_hover_druh = 2;
    }
  }
}

void CKresli::KresliCurrEdit(C_Line* l) {
  if (l && view) view->RequestRepaint(false);
}

void CKresli::KresliCurrPuvodni(C_Line* l) {
  if (l && view) view->RequestRepaint(false);
}

// Takes the editing state off the lines in the list, with one repaint request however many change.
// States other than 3 are left alone.
void CKresli::OdoznacMinulyEdit() {
  bool zmena = false;
  for (SL_Line* u = l_head; u; u = u->next) {
    if (u->line->state == 3) {
      u->line->state = 0;
      zmena = true;
    }
  }
  if (zmena && view) view->RequestRepaint(false);
}

void CKresli::ResetInvert() {
  // Equal edges mean that nothing is inverted, so no repaint is needed.
  if (invertovany.left == invertovany.right) return;
  invertovany.left = invertovany.right = 0;
  if (view) view->RequestRepaint(false);
}

void CKresli::KresliCurr() {
  // An early return leaves zvyrazneny_curr untouched, so the first call that gets through still
  // sees the change of l_curr.
  if (tazeni || !view) return;
  C_Line* v_dialogu = l_dialog ? l_dialog->line : nullptr;
  // The same element under the pointer keeps its highlight; only the text changes with the
  // pointer's stationing.
  if (l_curr != zvyrazneny_curr || !l_curr) {
    for (C_Line* l : zvyraznene) {
      // A line that has left state 2 since it was highlighted, for example to 3 for editing, keeps
      // its newer state.
      if (l->state != 2) continue;
      if (l != v_dialogu) KresliCurrPuvodni(l);
      l->state = 0;
    }
    zvyraznene.clear();
    zvyrazneny_curr = l_curr;
    if (l_curr) {
      C_Line* curr = l_curr->line;
      if (curr->TypVkt == VKT_SACHTA && curr->owner) {
        // every line of the manhole
        for (SL_Line* u = l_head; u; u = u->next) {
          C_Line* l = u->line;
          if (l->TypVkt != VKT_SACHTA || l->owner != curr->owner) continue;
          KresliCurrMouseMove(l);
          l->state = 2;
          zvyraznene.push_back(l);
        }
      } else {
        KresliCurrMouseMove(curr);
      }
      if (curr != v_dialogu) {
        // If the manhole loop already lit this line, it has state 2 and is in zvyraznene; the test
        // prevents a second entry.
        if (curr->state != 2) zvyraznene.push_back(curr);
        curr->state = 2;
      }
    }
  } else {
    C_Line* curr = l_curr->line;
    HlasHover(curr);
    // The state may have changed while the pointer stayed, for example to 0 in OdoznacMinulyEdit.
    // The line may then still be in zvyraznene, hence the search before adding it.
    if (curr != v_dialogu && curr->state != 2) {
      if (std::find(zvyraznene.begin(), zvyraznene.end(), curr) == zvyraznene.end())
        zvyraznene.push_back(curr);
      curr->state = 2;
      view->RequestRepaint(false);
    }
  }
  FormatMsg();
}

// Scans all lines only when generace changes; later highlights come from zvyraznene, l_dialog and
// l_edit. A cached line may therefore have gone back to state 0. The returned vector is a member
// that the next call overwrites.
const std::vector<const C_Line*>& CKresli::VratCaryVeStavu() {
  if (cary_ve_stavu_generace != generace) {
    cary_ve_stavu.clear();
    for (const C_Line& l : lines)
      if (l.state != 0) cary_ve_stavu.push_back(&l);
    cary_ve_stavu_generace = generace;
  }
  std::vector<const C_Line*>& v = cary_ve_stavu_vse;
  v.assign(cary_ve_stavu.begin(), cary_ve_stavu.end());
  auto pridej = [&v](const C_Line* l) {
    if (std::find(v.begin(), v.end(), l) == v.end()) v.push_back(l);
  };
  for (const C_Line* l : zvyraznene) pridej(l);
  if (l_dialog) pridej(l_dialog->line);
  if (l_edit) pridej(l_edit->line);
  return v;
}

// ---- finding elements ----

SL_Line* CKresli::NajdiLine(S_Trasa* prvek) {
  SL_Line* posledni = nullptr;
  for (SL_Line* u = l_head; u; u = u->next)
    if (u->line->owner == prvek) posledni = u;
  return posledni;
}

// With select at 0, prvek is ignored and the line already current is brought into the frame.
void CKresli::Najdi_pC_Line(S_Trasa* prvek, int select) {
  if (select) l_curr = NajdiLine(prvek);
  if (l_curr) {
    const C_Line& l = *l_curr->line;
    // The corners of g_Ram may lie in either order, so the test uses sorted copies while the new
    // corners keep the original direction. A frame 0 to 1000 and a line at 1500 give half 500 and
    // a new frame 1000 to 2000; from 1000 to 0 it becomes 2000 to 1000.
    const int xl = std::min(g_Ram.x0, g_Ram.x1), xr = std::max(g_Ram.x0, g_Ram.x1);
    const int yt = std::min(g_Ram.y0, g_Ram.y1), yb = std::max(g_Ram.y0, g_Ram.y1);
    bool posun = false;
    if (l.x1 < xl || l.x1 > xr) {
      const int pul = Polovina(g_Ram.x0, g_Ram.x1);
      g_Ram.x0 = Secti(l.x1, -static_cast<long long>(pul));
      g_Ram.x1 = Secti(l.x1, pul);
      posun = true;
    } else if (l.y2 < yt || l.y2 > yb) {
      const int pul = Polovina(g_Ram.y0, g_Ram.y1);
      g_Ram.y0 = Secti(l.y2, -static_cast<long long>(pul));
      g_Ram.y1 = Secti(l.y2, pul);
      posun = true;
    }
    if (posun && view) view->RequestRepaint(true);
  }
  KresliCurr();
}

SL_Line* CKresli::Najdi_pC_LineX(S_Trasa* prvek) {
  // A trench goes straight to its dialog and leaves l_curr as it was. The return value is null on
  // both paths; other records are found through l_curr.
  if (prvek && prvek->typ == TYP_VYKOP) {
    if (C_DialogKresli* d = VratDialog(DLG_VYKOP)) d->Napln(prvek);
    return nullptr;
  }
  l_curr = NajdiLine(prvek);
  KresliCurr();
  NastavDialogTyp();
  return nullptr;
}

// Changes only l_curr; the highlight follows at the next KresliCurr. An unknown id returns 0 and
// keeps the former element.
int CKresli::Nastav_l_curr_Podle_ID(int id) {
  for (SL_Line* u = l_head; u; u = u->next) {
    if (u->line->owner && u->line->owner->id == id) {
      l_curr = u;
      return 1;
    }
  }
  return 0;
}

bool CKresli::NajdiPrvniTyp(int typ) {
  // For trenches the answer is true even when there is no record or dialog to fill.
  if (typ == TYP_VYKOP) {
    C_Trasa* tr = C_Trasa::GetPointer();
    S_Trasa* vykop = tr ? tr->NajdiVListu(TYP_VYKOP, 0) : nullptr;
    C_DialogKresli* d = VratDialog(DLG_VYKOP);
    if (vykop && d) d->Napln(vykop);
    return true;
  }
  for (SL_Line* u = l_head; u; u = u->next) {
    if (u->line->owner && u->line->owner->typ == typ) {
      l_curr = u;
      KresliCurr();
      NastavDialogTyp();
      return true;
    }
  }
  return false;
}

void CKresli::PouzeTyp(int volba) {
  if (C_DialogKresli* d = VratDialog(DLG_TRASA)) d->ZobrazPouzeTyp(volba);
}

// ---- the selection popup ----

bool CKresli::AdresaNactena(SL_Line* uzel) const {
  if (!uzel) return false;
  // Owners are compared rather than list nodes, so a record drawn with several lines is offered
  // once.
  for (int i = 0; i < pocet_vyberu; ++i)
    if (vyber[static_cast<size_t>(i)]->line->owner == uzel->line->owner) return true;
  return false;
}

int CKresli::NastavAktLines(double staniceni) {
  pocet_vyberu = 0;
  for (SL_Line* u = l_head; u && pocet_vyberu < static_cast<int>(vyber.size()); u = u->next) {
    const S_Trasa* R = u->line->owner;
    // The tolerance is strict: for 12.35 a record at 12.345 is taken and one at 12.37 is not.
    // AdresaNactena reads the part of vyber filled so far, and a full vyber ends the search.
    if (!R || std::fabs(R->staniceni - staniceni) >= 0.01 || AdresaNactena(u)) continue;
    vyber[static_cast<size_t>(pocet_vyberu++)] = u;
  }
  return pocet_vyberu;
}

void CKresli::NastavMenuVyber(plt::Point point) {
  menu_vyber.clear();
  for (int i = 0; i < pocet_vyberu; ++i) {
    std::string text = "???";
    NastavRetezecTypu(vyber[static_cast<size_t>(i)], text);
    menu_vyber.push_back(plt::MenuItem{120 + i, text});
  }
  // The view receives the command chosen and calls ZavolejVyber with it.
  if (view && !menu_vyber.empty()) view->PopupMenu(menu_vyber, point);
  menu_vyber.clear();
}

void CKresli::ZavolejVyber(int index) {
  // The index counts from 1, so 1 picks vyber[0]. It refers to the choice left by the last
  // NastavAktLines, whose list nodes must still exist.
  if (index < 1 || index > pocet_vyberu) return;
  l_curr = vyber[static_cast<size_t>(index - 1)];
  C_Trasa* tr = C_Trasa::GetPointer();
  if (tr && l_curr->line->owner) tr->id_aktivni = l_curr->line->owner->id;
  NastavDialogTyp();
}

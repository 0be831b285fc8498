// Pointer and keyboard input that the view forwards to the engine. The keys that move the view
// (fit, page and arrow steps, beginning and end, zoom in and out), the right-click popup and the
// route table on a double click; picking, the drags and the other tool modes act on top of these.

#include "drawing/kresli.h"
#include "model/trasa.h"

void CKresli::OnMouseMove(unsigned flags, plt::Point point, DL_Trasa* hlava) {
  (void)flags;
  (void)hlava;
  mouse_x = point.x;
  mouse_y = point.y;
}

void CKresli::OnLButtonDown(unsigned flags, plt::Point point) {
  // Without a current element a click does what a double click does.
  if (!l_curr) OnLButtonDblClk(flags, point);
}

void CKresli::OnLButtonUp(unsigned flags, plt::Point point) {
  (void)flags;
  (void)point;
}

void CKresli::OnLButtonDblClk(unsigned flags, plt::Point point) {
  (void)flags;
  (void)point;
  if (C_DialogKresli* d = VratDialog(DLG_TRASA)) d->Ukaz(l_curr ? l_curr->line->owner : nullptr);
}

void CKresli::OnRButtonDown(unsigned flags, plt::Point point) {
  // Both buttons held: the right one only ends a left drag.
  if (flags == (MK_LBUTTON | MK_RBUTTON)) return;
  // The view receives the command chosen.
  if (view && !menu_popup.empty()) view->PopupMenu(menu_popup, point);
}

void CKresli::OnMButtonDown(unsigned flags, plt::Point point) {
  (void)flags;
  (void)point;
}

void CKresli::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  (void)repeat;
  (void)flags;
  if (!view) return;
  const plt::Rect client = view->ClientRect();
  const int W = client.Width();
  switch (key) {
    case 13:
      Zoom(client, 1);
      view->RequestRepaint(true);
      if (C_Trasa* t = C_Trasa::GetPointer(); t && t->JsouMouseData()) {
        UpdatePP(false);
        view->RequestRepaint(true);
      }
      break;
    case 33: g_Ram.Posun(-(W - W / 10), 0); break;
    case 34: g_Ram.Posun(W - W / 10, 0); break;
    case 35: ZoomEnd(client); break;
    case 36: ZoomHome(client); break;
    case 37: g_Ram.PosunVlevo(); break;
    case 38: g_Ram.PosunNahoru(); break;
    case 39: g_Ram.PosunVpravo(); break;
    case 40: g_Ram.PosunDolu(); break;
    case 107: g_Ram.Zvetsi(0.25f); break;
    case 109: g_Ram.Zmensi(0.25f); break;
    default: return;
  }
  if (key != 13) view->RequestRepaint(true);
}

// Where the engine's dialogs are made. A dialog joins the switch below as it is built; until
// then the engine goes without it and the commands that would show it stay disabled.

#include "drawing/kresli_dialogy_wx.h"

#include <wx/window.h>

std::unique_ptr<C_DialogKresli> VytvorDialogKresli(int id, wxWindow* rodic, CKresli& kresli) {
  (void)rodic;
  (void)kresli;
  switch (id) {
    default: return nullptr;
  }
}

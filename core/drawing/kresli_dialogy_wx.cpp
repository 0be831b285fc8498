// Where the engine's dialogs are made. A dialog joins the switch below as it is built; until
// then the engine goes without it and the commands that would show it stay disabled.

#include "drawing/kresli_dialogy_wx.h"

#include <wx/window.h>

#include "dialogs/dialogy_wx.h"

std::unique_ptr<C_DialogKresli> VytvorDialogKresli(int id, wxWindow* rodic, CKresli& kresli) {
  switch (id) {
    case DLG_TRASA: return VytvorDialTrasa(rodic, kresli);
    case DLG_PRVEK: return VytvorDialPrvek(rodic, kresli);
    default: return nullptr;
  }
}

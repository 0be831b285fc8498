#pragma once
// The engine's dialogs as windows: each is made as a child of the view that binds the engine.

#include <memory>

#include "drawing/kresli_dialogy.h"

class wxWindow;

// One of the engine's dialogs (by its resource id) as a child of `rodic`; null for a dialog that
// is not there to be made.
std::unique_ptr<C_DialogKresli> VytvorDialogKresli(int id, wxWindow* rodic, CKresli& kresli);

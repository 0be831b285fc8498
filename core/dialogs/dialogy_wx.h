#pragma once
// The makers of the dialogs' windows: each builds its dialog's logic, its window and connects the
// two. The engine's dialog switch (drawing/kresli_dialogy_wx.cpp) calls them.

#include <memory>

#include "drawing/kresli_dialogy.h"

class C_DialPrvek;
class wxWindow;

// The record editor (131) and the route table (129), modeless, as children of the view.
std::unique_ptr<C_DialogKresli> VytvorDialPrvek(wxWindow* rodic, CKresli& kresli);
std::unique_ptr<C_DialogKresli> VytvorDialTrasa(wxWindow* rodic, CKresli& kresli);
// The record editor as a temporary modal window for a first object.
std::unique_ptr<C_DialPrvek> VytvorModalniPrvek(wxWindow* rodic);

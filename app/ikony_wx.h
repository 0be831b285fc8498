#pragma once
// The pictures of the toolbar buttons (16 x 15, and twice that for dense screens) and the
// program's icon, drawn as small vector pictures.

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

// The button picture of a command; an empty bundle for a command without one.
wxBitmapBundle IkonaPrikazu(int id);

// The program's icon in the usual sizes.
wxIconBundle IkonaProgramu();

#pragma once
// The pointer cursors of the drawing's tool modes, drawn by the library (32 x 32 with their hot
// spots) and made once per process on first use.

#include <wx/cursor.h>
#include <wx/image.h>

namespace plt {

// The picture of a tool-mode cursor (plt::CursorId) with its hot spot set as the image's cursor
// options; an invalid image for the ids that take a stock cursor.
wxImage ObrazekKurzoru(int cursor_id);

// The cursor of an id: the drawn ones for the tool modes, the toolkit's own for the rest.
const wxCursor& KurzorKresleni(int cursor_id);

}  // namespace plt

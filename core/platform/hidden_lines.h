#pragma once
// Which lines of a paint still show in the picture. On a sheet fitted to the window thousands of
// records fall on one column of pixels and most of their lines are painted over by the lines of
// the records after them; the screen leaves those out (a printer or an export gets them all).

#include <cstdint>
#include <vector>

#include "platform/render_target.h"

namespace plt {

// A line held back for the screen: device pixels, the end pixel included, as a stroke with round
// caps inks it; `pen` indexes the caller's pens (styles as they draw: see EffectivePenStyle).
struct HeldLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t pen = 0;
};

// Marks (1 in `shown`) the lines that show when all are drawn in order into `area`. A line shows
// unless every pixel it inks inside the area is inked wholly by a later line. Only solid
// horizontal and vertical lines ink their pixels wholly; a sloped line's edges are only partly
// inked and a styled line has gaps, so they hide nothing. The end pixels of a one-pixel line are
// inked nine tenths: the ends of two lines over a pixel hide it. Invisible pens show nothing.
// `covered` is the caller's scratch space (one byte a pixel), kept to spare the allocation.
void MarkShownLines(const std::vector<HeldLine>& lines, const std::vector<PenSpec>& pens,
                    const Rect& area, std::vector<unsigned char>& shown,
                    std::vector<unsigned char>& covered);

}  // namespace plt

#pragma once
// The drawing target: what the drawing engine, printing and the exports paint into. It keeps
// the old device-context model (a selected pen, brush and font, text alignment flags, integer
// device coordinates) so that one paint walker serves the screen, a bitmap, the printer and an
// enhanced metafile alike. Colours are 0x00BBGGRR values, as the project file stores them.

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plt {

using Colour = std::uint32_t;  // 0x00BBGGRR

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// Left, top, right, bottom, as the old RECT.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// Pen styles with the old numbers.
enum PenStyle : int {
  PEN_SOLID = 0,
  PEN_DASH = 1,
  PEN_DOT = 2,
  PEN_DASHDOT = 3,
  PEN_DASHDOTDOT = 4,
  PEN_NULL = 5,
};

// Text alignment flags with the old numbers. TA_CENTER holds the TA_RIGHT bit: test it first.
enum TextAlignFlags : unsigned {
  TA_LEFT = 0,
  TA_TOP = 0,
  TA_RIGHT = 2,
  TA_CENTER = 6,
  TA_BOTTOM = 8,
  TA_BASELINE = 24,
};
constexpr unsigned TA_HORZ_MASK = 6;
constexpr unsigned TA_VERT_MASK = 24;

struct PenSpec {
  int style = PEN_SOLID;
  int width = 1;  // device pixels; 0 is a hairline
  Colour colour = 0;
  bool operator==(const PenSpec&) const = default;
};

struct BrushSpec {
  bool hollow = true;
  Colour colour = 0;
  bool operator==(const BrushSpec&) const = default;
};

struct FontSpec {
  std::string face;     // as the settings hold it, e.g. "Arial CE"
  int height = 0;       // cell height in device pixels
  int width = 0;        // average character width asked for (0: natural)
  int escapement = 0;   // tenths of a degree, counter-clockwise on the screen
  int weight = 400;
  int charset = 0;
  bool operator==(const FontSpec&) const = default;
};

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;

  virtual void SetPen(const PenSpec& pen) = 0;
  virtual void SetBrush(const BrushSpec& brush) = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void SetTextAlign(unsigned flags) = 0;
  virtual void SetTextColour(Colour colour) = 0;

  // A line from (x1, y1) to (x2, y2); the end pixel is left out.
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Ellipse in its bounding box (any corner order), outlined with the pen, filled with the brush.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // Closed polygon, even-odd fill with the brush, outlined with the pen.
  virtual void Polygon(const Point* points, std::size_t count) = 0;
  // Text at its reference point, placed by the alignment flags in the text's rotated frame.
  virtual void Text(int x, int y, std::string_view utf8) = 0;
  // Solid fill without outline (erasing the background).
  virtual void FillRect(const Rect& rect, Colour colour) = 0;

  // The device area that is visible, for culling; false when everything must be drawn
  // (a metafile keeps what lies outside any window).
  virtual bool VisibleArea(Rect& area) const = 0;
};

// ---- pure helpers shared by the targets ----

// Top-left corner of a text's box, from the reference point, the alignment flags, the angle
// (tenths of a degree) and the text's extent in the unrotated frame. This is what a device
// context does with SetTextAlign on a rotated font; targets that draw from the top-left (wx)
// place their text with it. Result rounded to the nearest pixel.
struct TextAnchorInput {
  int x = 0;
  int y = 0;
  unsigned flags = 0;
  int escapement = 0;
  double width = 0;
  double height = 0;
  double descent = 0;
};
Point TextTopLeft(const TextAnchorInput& in);

// A real installed face for a face name of the settings: the code-page suffix (" CE", " CYR",
// " Baltic", " Greek", " Tur") is dropped and Arial is served by its metric twin.
std::string MapFaceName(std::string_view face);

// Dash pattern of a pen style, in multiples of the pen width (at least one pixel): on/off
// lengths, count 0 for solid or invisible pens. Close to the old cosmetic patterns so that the
// screen and the printed sheet look alike.
struct DashPattern {
  int count = 0;
  int lengths[6] = {0, 0, 0, 0, 0, 0};
};
DashPattern DashesOf(int style);

// Clips the segment to the rectangle [xmin, xmax] x [ymin, ymax] (Liang-Barsky, in double).
// False when nothing of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                 double xmax, double ymax);

// Double to int, truncated toward zero, saturated at the int range (NaN gives 0).
inline int SaturateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace plt

#pragma once
// Cadrel, the writing side: a DXF drawing written through dxflib, one file at a time.
//
// The calls follow one another as a drawing is written: create the file, add the layers, then
// the entities, each on the layer chosen last, and close. The drawing is kept in memory until
// the close, which writes the whole file (AutoCAD 2000 format, AC1015) beside its target and
// renames it into place, so that a failed or partial write never replaces a good file. The
// extents in the header and the initial view are those of what was written.
//
// Coordinates are passed as they should appear in the drawing. Texts are UTF-8; the file is in
// code page 1250, and a character that 1250 cannot hold goes out as the DXF escape \U+XXXX.
// Colours are 0x00BBGGRR values; they become the nearest colour of the DXF colour index.
//
// Not thread-safe: there is one drawing being written per process.

#include <cstdint>
#include <string>
#include <string_view>

// A point of the drawing.
struct dxf_w_point {
  int x = 0;
  int y = 0;
};

// A pen. On an entity the style is the old pen style (0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot; 5 invisible draws nothing) and the width its width in screen pixels, which
// becomes a line weight (1 stays the layer's). On a layer the style and the width are this
// library's own and do not matter: layers are continuous and of the default weight.
struct dxf_w_pen {
  int style = 0;
  int width = 1;
  int reserved = 0;
  std::uint32_t colour = 0;
};

// The fill of a shape: its colour (the flag and the third value are not used).
struct dxf_w_fill {
  int flag = 0;
  std::uint32_t colour = 0;
  int reserved = 0;
};

// Starts a drawing to be written to `path` (the version asked for, and the extents given, are
// not binding: the file is always AC1015 and its extents are computed). Non-zero when the
// file can be written there; a drawing still open is given up.
int dxf_w_create_file(const char* path, int version, double xmin, double ymin, double xmax,
                      double ymax);

// Adds a layer with the colour of its pen (`kind` and `number` are the caller's; a name given
// twice keeps its first colour).
void dxf_w_add_layer(const char* name, int kind, int number, const dxf_w_pen& pen);

// From now on an entity whose colour is its layer's colour takes the layer's colour (BYLAYER).
void dxf_w_set_colors_by_layers();

// The layer of the entities that follow (a layer that was not added is added with the colour
// black). Before the first call the entities go to the layer "0".
void dxf_w_set_layer_name(const char* name);

void dxf_w_write_line(const dxf_w_point& a, const dxf_w_point& b, const dxf_w_pen& pen);
// A circle; one of radius 0 or less is not written.
void dxf_w_write_circle(const dxf_w_point& centre, double radius, const dxf_w_pen& pen);
// An ellipse with axes along x and y (`angle` is not used); one flat ellipse becomes a line.
void dxf_w_write_ellipse(const dxf_w_point& centre, double half_width, double half_height,
                         double angle, const dxf_w_pen& pen);
// A text at its reference point, placed by the old text-alignment flags (0 left, 2 right,
// 6 centre; top, 8 bottom, 24 base line); the angle in tenths of a degree, counter-clockwise.
// A null or empty text is not written; control characters become blanks.
void dxf_w_write_text(const dxf_w_point& point, const char* text, int height, double angle,
                      unsigned alignment, std::uint32_t colour);
// A filled polygon outlined with the pen (`kind` is the caller's).
void dxf_w_write_shape(const dxf_w_point* points, int count, const dxf_w_pen& pen,
                       const dxf_w_fill& fill, int kind);
// A filled triangle or quadrilateral (a solid), corners in the solid's order; no outline.
void dxf_w_write_desk(const dxf_w_point* points, int count, std::uint32_t fill_colour);

// Writes the drawing and puts the file in place. 0 when the file is complete; otherwise the
// target is left as it was.
int dxf_w_close_file();

// The bytes of a text as this library writes it: code page 1250, \U+XXXX for the characters
// 1250 cannot hold, a blank for every control character (a line end would break the file).
std::string dxf_w_encode_text(std::string_view utf8);

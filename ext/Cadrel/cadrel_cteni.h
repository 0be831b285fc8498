#pragma once
// Cadrel, reading: a DXF drawing read whole at open and then served entity by entity.
//
// Coordinates, heights and radii are the drawing's units times 100 as 32-bit integers, rounded to
// the nearest and saturated at the int range (a drawing in metres gives centimetres). Texts and
// layer names come out in UTF-8: decoded from the code page of $DWGCODEPAGE for drawings before
// AC1021, from UTF-8 for AC1021 and later, with the \U+XXXX escapes resolved.
//
// What the walk serves: the model-space entities of the ENTITIES section in file order, of the
// kinds below; paper space is left out, and so are the kinds not listed (circles, ellipses,
// splines, multi-line texts, hatches, dimensions...). Polylines come with their vertices as
// chords (bulges are not followed); a closed one ends with its first vertex again; polyface and
// mesh polylines are left out. Entities of block definitions are kept apart and walked only
// through an insert of their block.
//
// Only ASCII DXF is read: a binary DXF or a DWG file cannot be opened. A readable file that is
// no drawing opens to a drawing without entities.
//
// Numbers are read the same under any locale of the C library; the C++ global locale must stay
// the classic one (the program never changes it).

#include <cstdint>
#include <optional>
#include <string>

// Kind of an entity (dxf_feature::kind).
enum dxf_kind : int32_t {
  DXF_TEXT = 1,
  DXF_POINT = 2,
  DXF_LINE = 3,
  DXF_ARC = 5,
  DXF_POLYLINE = 8,  // a polyline with its vertex field
  DXF_INSERT = 9,    // a block insert
};

struct dxf_xyz {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
};

struct dxf_file;     // an open drawing
struct dxf_block;    // a block definition of an open drawing
struct dxf_feature;  // one entity

// The drawing at `path`; null when the file cannot be read or is a binary DXF or DWG file.
dxf_file* dxf_r_open(const char* path);
void dxf_r_close(dxf_file* file);

// The layers: those of the layer table in its order, then the names that entities use without a
// table entry, in the order met.
int dxf_r_get_layers_count(const dxf_file* file);
// Null for an index outside the table.
const char* dxf_r_get_layer_name_by_id(const dxf_file* file, int id);

// The walk of the entities: read_start, then read_feature until it gives null.
void dxf_r_read_start(dxf_file* file);
const dxf_feature* dxf_r_read_feature(dxf_file* file);

int32_t dxf_r_get_kind(const dxf_feature* f);
// Index of the entity's layer in the layer table; -1 when the entity names none.
int dxf_r_get_layer_id(const dxf_feature* f);
// "" when the entity names no layer.
const char* dxf_r_get_layer_name(const dxf_file* file, const dxf_feature* f);

// Texts: the text (null for an empty one or another kind), its height (units x 100) and angle
// (whole degrees), and its place as {x, y}: the insertion point, or for a text justified about a
// point (centred, right, middle, top...) that alignment point.
std::optional<std::string> dxf_r_get_text(const dxf_file* file, const dxf_feature* f);
int dxf_r_get_text_height(const dxf_feature* f);
int dxf_r_get_text_angle(const dxf_feature* f);
const int32_t* dxf_r_get_text_origin(const dxf_feature* f);

// 0, or 1 when the entity is of another kind.
int dxf_r_get_point(const dxf_feature* f, dxf_xyz& point);
int dxf_r_get_line(const dxf_feature* f, dxf_xyz& p1, dxf_xyz& p2);

// Vertices: 2 for a line, the vertices of a polyline; the field is null when there are none.
int dxf_r_get_vertex_count(const dxf_feature* f);
const dxf_xyz* dxf_r_get_vertex_field(const dxf_feature* f);

// An arc: centre {x, y} with its z, the radius in whole units, the start and end points {x, y},
// the start and end angles in degrees and the radius (units x 100). 0, or 1 for another kind.
int dxf_r_get_arc_ex(const dxf_feature* f, int32_t centre[2], int32_t& centre_z, int32_t& radius_units,
                     int32_t start[2], int32_t end[2], double& angle1, double& angle2, double& radius);

// The block of an insert, null when the drawing defines no block of that name; `flags` gets the
// block's flags, `x`, `y` the insertion point and `columns`, `rows` the insert's array counts.
const dxf_block* dxf_r_get_block(const dxf_file* file, const dxf_feature* f, unsigned char& flags,
                                 int& x, int& y, int& columns, int& rows);

// The walk of one block's entities (the insert's placement is not applied). An entity on layer
// "0" comes out on the insert's layer `layer_id`, as DXF inserts place it.
void dxf_r_read_block_start(dxf_file* file);
const dxf_feature* dxf_r_read_block_feature(dxf_file* file, const dxf_block* block, int layer_id);

// $EXTMIN.x, $EXTMIN.y, $EXTMAX.x, $EXTMAX.y (units x 100) into `buffer`, returned. All four are
// 0 when the drawing gives no extents, or gives ones that no drawing has (the +-1e20 of an empty
// drawing, or anything outside the int range).
const int32_t* dxf_r_get_ext_min_max(const dxf_file* file, int32_t buffer[4]);

// Cadrel, reading. dxflib parses the file in one pass and calls us back entity by entity; we
// collect what the walk serves, then hand it out from memory.
//
// dxflib trusts its input more than a reader of foreign files may: it allocates the vertex and
// control-point arrays of the size a file claims, gives a lightweight polyline without a vertex
// count the vertices left from the one before, loops for ever on a line longer than its buffer,
// and throws on a short "dxflib" comment. So the file is first passed through PrepareForDxflib,
// which keeps only the entities we read, gives every lightweight polyline the vertex count it
// really has, cuts long lines and ends the file properly. What it writes is still the same
// drawing for everything we read.

#include "Cadrel/cadrel_cteni.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <iconv.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/encoding.h"

struct dxf_feature {
  int32_t layer_id = -1;
  int32_t flags = 0;
  int32_t kind = 0;
  std::vector<dxf_xyz> vertices;  // point 1, line 2, polyline all
  std::string text;               // as the file holds it, not yet decoded
  int32_t origin[2] = {0, 0};
  int32_t height = 0;
  int32_t angle = 0;
  int32_t centre[2] = {0, 0};
  int32_t centre_z = 0;
  int32_t start[2] = {0, 0};
  int32_t end[2] = {0, 0};
  double angle1 = 0.0;
  double angle2 = 0.0;
  double radius = 0.0;
  std::string block_name;  // insert
  int32_t block = -1;      // index of the inserted block; -1 when the drawing has none of the name
  int32_t insert_at[2] = {0, 0};
  int32_t columns = 1;
  int32_t rows = 1;
};

struct dxf_block {
  std::string name;
  int32_t flags = 0;
  std::vector<dxf_feature> features;
};

namespace {

// How texts of the file are to be decoded.
class Decoder {
 public:
  Decoder() = default;
  ~Decoder() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  void Set(const std::string& acadver, const std::string& codepage);
  std::string Decode(std::string_view raw);

 private:
  enum class Source { Utf8, Cp1250, Iconv, Unknown };
  std::string ByCodePage(std::string_view raw);
  std::string ByIconv(std::string_view raw);

  Source source_ = Source::Unknown;
  bool utf8_first_ = false;  // AC1021 and later: UTF-8; the code page only for text that is not
  iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

}  // namespace

struct dxf_file {
  std::vector<std::string> layer_raw;  // names as the file holds them
  std::vector<std::string> layer_utf8;
  std::unordered_map<std::string, int> layer_index;
  std::vector<dxf_feature> entities;
  std::vector<dxf_block> blocks;
  std::unordered_map<std::string, int> block_index;
  size_t cursor = 0;
  size_t block_cursor = 0;
  dxf_feature block_scratch;
  bool has_extmin = false, has_extmax = false;
  double extmin[2] = {0, 0}, extmax[2] = {0, 0};
  std::string acadver, codepage;
  mutable Decoder decoder;  // keeps its converter between texts

  int LayerId(const std::string& raw) {
    if (raw.empty()) return -1;
    auto it = layer_index.find(raw);
    if (it != layer_index.end()) return it->second;
    const int id = static_cast<int>(layer_raw.size());
    layer_raw.push_back(raw);
    layer_index.emplace(raw, id);
    return id;
  }
};

namespace {

// ---- numbers

// Drawing units to the library's: x 100, rounded, saturated at the int range; NaN gives 0.
int32_t Units(double v) {
  if (std::isnan(v)) return 0;
  const double s = v * 100.0;
  if (s >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (s <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(std::llround(s));
}

int32_t Whole(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (v <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(std::llround(v));
}

dxf_xyz Point(double x, double y, double z) { return dxf_xyz{Units(x), Units(y), Units(z)}; }

// ---- texts

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "\U+XXXX" is how a drawing writes a character its code page cannot hold.
std::string ResolveUnicodeEscapes(std::string s) {
  if (s.find("\\U+") == std::string::npos && s.find("\\u+") == std::string::npos) return s;
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '\\' && i + 7 <= s.size() && (s[i + 1] == 'U' || s[i + 1] == 'u') && s[i + 2] == '+') {
      char32_t c = 0;
      bool ok = true;
      for (size_t k = 3; k < 7; ++k) {
        const int d = HexDigit(s[i + k]);
        if (d < 0) {
          ok = false;
          break;
        }
        c = c * 16 + static_cast<char32_t>(d);
      }
      if (ok && !(c >= 0xD800 && c <= 0xDFFF) && c != 0) {
        plt::AppendUtf8Character(out, c);
        i += 7;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

void Decoder::Set(const std::string& acadver, const std::string& codepage) {
  // AC1021 is the first version written in UTF-8.
  utf8_first_ = acadver.size() == 6 && acadver.compare(0, 2, "AC") == 0 && acadver >= "AC1021";
  std::string digits;
  for (const char* prefix : {"ANSI_", "DOS"}) {
    const size_t n = std::strlen(prefix);
    if (codepage.size() > n && EqualNoCase(std::string_view(codepage).substr(0, n), prefix))
      digits = codepage.substr(n);
  }
  for (char c : digits)
    if (c < '0' || c > '9') digits.clear();
  if (digits == "1250") {
    source_ = Source::Cp1250;
  } else if (!digits.empty()) {
    cd_ = iconv_open("UTF-8", ("CP" + digits).c_str());
    source_ = cd_ == reinterpret_cast<iconv_t>(-1) ? Source::Unknown : Source::Iconv;
  } else {
    source_ = Source::Unknown;
  }
  if (utf8_first_ && source_ == Source::Unknown) source_ = Source::Utf8;
}

std::string Decoder::ByIconv(std::string_view raw) {
  std::string out;
  std::vector<char> buffer(raw.size() * 4 + 16);
  char* in = const_cast<char*>(raw.data());
  size_t in_left = raw.size();
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  while (in_left > 0) {
    char* o = buffer.data();
    size_t o_left = buffer.size();
    const size_t r = iconv(cd_, &in, &in_left, &o, &o_left);
    out.append(buffer.data(), static_cast<size_t>(o - buffer.data()));
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // a byte the code page does not define
    out += "\xEF\xBF\xBD";
    ++in;
    --in_left;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

std::string Decoder::ByCodePage(std::string_view raw) {
  switch (source_) {
    case Source::Iconv: return ByIconv(raw);
    case Source::Cp1250: return plt::Cp1250ToUtf8(raw);
    case Source::Utf8:
    case Source::Unknown:
      // No code page we know: text that is UTF-8 stays, anything else is taken as 1250, the code
      // page of the drawings this program is used with.
      if (plt::IsValidUtf8(raw)) return std::string(raw);
      return plt::Cp1250ToUtf8(raw);
  }
  return std::string(raw);
}

std::string Decoder::Decode(std::string_view raw) {
  if (IsAscii(raw)) return ResolveUnicodeEscapes(std::string(raw));
  if (utf8_first_ && plt::IsValidUtf8(raw)) return ResolveUnicodeEscapes(std::string(raw));
  return ResolveUnicodeEscapes(ByCodePage(raw));
}

// ---- preparing the file for dxflib

constexpr size_t kMaxLine = 1000;  // dxflib reads lines into buffers of 1024

bool Kept(std::string_view name) {
  static const char* const kKept[] = {"SECTION", "ENDSEC", "TABLE",      "ENDTAB",   "LAYER",
                                      "BLOCK",   "ENDBLK", "LINE",       "POLYLINE", "VERTEX",
                                      "SEQEND",  "TEXT",   "LWPOLYLINE", "POINT",    "ARC",
                                      "INSERT"};
  for (const char* k : kKept)
    if (name == k) return true;
  return false;
}

struct Pair {
  int code;
  std::string_view value;
};

class LineSource {
 public:
  explicit LineSource(std::string_view bytes) : s_(bytes) {}
  bool Next(std::string_view& line) {
    if (pos_ >= s_.size()) return false;
    size_t e = s_.find('\n', pos_);
    if (e == std::string_view::npos) e = s_.size();
    line = s_.substr(pos_, e - pos_);
    pos_ = e + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

 private:
  std::string_view s_;
  size_t pos_ = 0;
};

// A group code: an integer with blanks around it; false for anything else.
bool ParseCode(std::string_view line, int& code) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  size_t e = line.size();
  while (e > i && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
  if (i == e || e - i > 6) return false;
  bool negative = false;
  if (line[i] == '-' || line[i] == '+') {
    negative = line[i] == '-';
    if (++i == e) return false;
  }
  int v = 0;
  for (; i < e; ++i) {
    if (line[i] < '0' || line[i] > '9') return false;
    v = v * 10 + (line[i] - '0');
  }
  code = negative ? -v : v;
  return true;
}

void Emit(std::string& out, int code, std::string_view value) {
  out += std::to_string(code);
  out += '\n';
  out.append(value.substr(0, kMaxLine));
  out += '\n';
}

// A lightweight polyline with the vertex count it has, stated before its first vertex, and
// without vertex data that comes before any vertex.
void EmitLwPolyline(std::string& out, const std::vector<Pair>& groups) {
  int vertices = 0;
  for (const Pair& p : groups)
    if (p.code == 10) ++vertices;
  Emit(out, 0, "LWPOLYLINE");
  bool counted = false, seen_vertex = false;
  for (const Pair& p : groups) {
    if (p.code == 90) continue;
    if (p.code == 10) {
      if (!counted) Emit(out, 90, std::to_string(vertices));
      counted = seen_vertex = true;
    }
    if (!seen_vertex && (p.code == 20 || p.code == 30 || p.code == 42)) continue;
    Emit(out, p.code, p.value);
  }
  if (!counted) Emit(out, 90, "0");
}

std::string PrepareForDxflib(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + 64);
  LineSource lines(bytes);
  std::string_view code_line, value;
  bool skipping = false, in_lw = false, ended = false;
  std::vector<Pair> lw;
  while (!ended && lines.Next(code_line) && lines.Next(value)) {
    int code;
    if (!ParseCode(code_line, code) || code < 0 || code >= DL_DXF_MAXGROUPCODE || code == 999) continue;
    if (code == 0) {
      if (in_lw) EmitLwPolyline(out, lw);
      in_lw = false;
      lw.clear();
      if (value == "EOF") {
        ended = true;
        break;
      }
      skipping = !Kept(value);
      if (value == "LWPOLYLINE") {
        in_lw = true;
        continue;
      }
      if (!skipping) Emit(out, 0, value);
      continue;
    }
    if (skipping) continue;
    if (in_lw)
      lw.push_back(Pair{code, value});
    else
      Emit(out, code, value);
  }
  if (in_lw) EmitLwPolyline(out, lw);
  Emit(out, 0, "EOF");
  return out;
}

// ---- collecting

class Collector : public DL_CreationAdapter {
 public:
  explicit Collector(dxf_file& file) : f_(file) {}

  void addLayer(const DL_LayerData& d) override { f_.LayerId(d.name); }

  void addBlock(const DL_BlockData& d) override {
    Finish();
    block_ = static_cast<int>(f_.blocks.size());
    dxf_block& b = f_.blocks.emplace_back();
    b.name = d.name;
    b.flags = d.flags;
    // the first definition of a name is the one inserts find
    f_.block_index.emplace(d.name, block_);
  }
  void endBlock() override {
    Finish();
    block_ = -1;
  }

  void addPoint(const DL_PointData& d) override {
    Finish();
    if (Skipped()) return;
    dxf_feature e = New(DXF_POINT);
    e.vertices.push_back(Point(d.x, d.y, d.z));
    Put(std::move(e));
  }

  void addLine(const DL_LineData& d) override {
    Finish();
    if (Skipped()) return;
    dxf_feature e = New(DXF_LINE);
    e.vertices = {Point(d.x1, d.y1, d.z1), Point(d.x2, d.y2, d.z2)};
    Put(std::move(e));
  }

  void addArc(const DL_ArcData& d) override {
    Finish();
    if (Skipped()) return;
    dxf_feature e = New(DXF_ARC);
    e.centre[0] = Units(d.cx);
    e.centre[1] = Units(d.cy);
    e.centre_z = Units(d.cz);
    e.radius = std::isfinite(d.radius) ? d.radius * 100.0 : 0.0;
    e.angle1 = std::isfinite(d.angle1) ? d.angle1 : 0.0;
    e.angle2 = std::isfinite(d.angle2) ? d.angle2 : 0.0;
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    e.start[0] = Units(d.cx + d.radius * std::cos(e.angle1 * kRad));
    e.start[1] = Units(d.cy + d.radius * std::sin(e.angle1 * kRad));
    e.end[0] = Units(d.cx + d.radius * std::cos(e.angle2 * kRad));
    e.end[1] = Units(d.cy + d.radius * std::sin(e.angle2 * kRad));
    Put(std::move(e));
  }

  void addText(const DL_TextData& d) override {
    Finish();
    if (Skipped()) return;
    dxf_feature e = New(DXF_TEXT);
    e.text = d.text;
    // Justified about a point (left of the base line is the insertion point itself; aligned and
    // fitted texts run from the insertion point).
    const int h = d.hJustification, v = d.vJustification;
    const bool about_point = (h == 1 || h == 2 || h == 4 || (v != 0 && h != 3 && h != 5)) &&
                             std::isfinite(d.apx) && std::isfinite(d.apy);
    e.origin[0] = Units(about_point ? d.apx : d.ipx);
    e.origin[1] = Units(about_point ? d.apy : d.ipy);
    e.height = Units(d.height);
    e.angle = Whole(d.angle * 180.0 / 3.14159265358979323846);
    Put(std::move(e));
  }

  void addInsert(const DL_InsertData& d) override {
    Finish();
    if (Skipped()) return;
    dxf_feature e = New(DXF_INSERT);
    e.block_name = d.name;
    e.insert_at[0] = Units(d.ipx);
    e.insert_at[1] = Units(d.ipy);
    e.columns = d.cols;
    e.rows = d.rows;
    Put(std::move(e));
  }

  void addPolyline(const DL_PolylineData& d) override {
    Finish();
    // polyface and mesh polylines are surfaces, not lines
    if (Skipped() || (d.flags & (16 | 64))) {
      dropping_vertices_ = true;
      return;
    }
    dropping_vertices_ = false;
    pending_ = New(DXF_POLYLINE);
    pending_->flags = d.flags;
    // The elevation of a 2D polyline: group 38 of a lightweight one, the z of an old one's own
    // point; dxflib hands either over as the extrusion's elevation.
    elevation_ = getExtrusion()->getElevation();
  }

  void addVertex(const DL_VertexData& d) override {
    if (!pending_ || dropping_vertices_) return;
    const bool three_d = (pending_->flags & 8) != 0;
    pending_->vertices.push_back(Point(d.x, d.y, three_d ? d.z : elevation_));
  }

  void endEntity() override { Finish(); }
  void endSequence() override { Finish(); }

  void setVariableString(const std::string& key, const std::string& value, int) override {
    if (key == "$ACADVER") f_.acadver = value;
    if (key == "$DWGCODEPAGE") f_.codepage = value;
  }
  void setVariableVector(const std::string& key, double x, double y, double, int) override {
    if (key == "$EXTMIN") {
      f_.has_extmin = true;
      f_.extmin[0] = x;
      f_.extmin[1] = y;
    } else if (key == "$EXTMAX") {
      f_.has_extmax = true;
      f_.extmax[0] = x;
      f_.extmax[1] = y;
    }
  }

  // A polyline still waiting for its end (a file that ends inside one).
  void Finish() {
    if (!pending_) return;
    dxf_feature e = std::move(*pending_);
    pending_.reset();
    // a closed polyline gets its closing segment
    if ((e.flags & 1) && e.vertices.size() >= 2) {
      const dxf_xyz a = e.vertices.front(), b = e.vertices.back();
      if (a.x != b.x || a.y != b.y || a.z != b.z) e.vertices.push_back(a);
    }
    if (e.vertices.size() >= 2) Put(std::move(e));
  }

 private:
  // Paper space is the sheet around the drawing; inside a block definition there is none.
  bool Skipped() { return block_ < 0 && getAttributes().isInPaperSpace(); }

  dxf_feature New(int32_t kind) {
    dxf_feature e;
    e.kind = kind;
    e.layer_id = f_.LayerId(getAttributes().getLayer());
    return e;
  }

  void Put(dxf_feature e) {
    if (block_ >= 0)
      f_.blocks[static_cast<size_t>(block_)].features.push_back(std::move(e));
    else
      f_.entities.push_back(std::move(e));
  }

  dxf_file& f_;
  int block_ = -1;
  std::optional<dxf_feature> pending_;
  bool dropping_vertices_ = false;
  double elevation_ = 0.0;
};

void ResolveInserts(dxf_file& f, std::vector<dxf_feature>& features) {
  for (dxf_feature& e : features) {
    if (e.kind != DXF_INSERT) continue;
    auto it = f.block_index.find(e.block_name);
    e.block = it == f.block_index.end() ? -1 : it->second;
  }
}

bool IsBinaryOrDwg(std::string_view bytes) {
  constexpr std::string_view kBinary = "AutoCAD Binary DXF";
  if (bytes.substr(0, kBinary.size()) == kBinary) return true;
  // A DWG file starts with its version, "AC1015" and the like, and binary data right after it.
  return bytes.size() >= 7 && bytes.substr(0, 3) == "AC1" && bytes[6] != '\r' && bytes[6] != '\n';
}

}  // namespace

dxf_file* dxf_r_open(const char* path) {
  if (!path) return nullptr;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return nullptr;
    std::string_view view(bytes);
    if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
    if (IsBinaryOrDwg(view)) return nullptr;

    auto file = std::make_unique<dxf_file>();
    {
      std::istringstream prepared(PrepareForDxflib(view));
      bytes.clear();
      bytes.shrink_to_fit();
      Collector collector(*file);
      DL_Dxf dxf;
      dxf.in(prepared, &collector);
      collector.Finish();
    }
    ResolveInserts(*file, file->entities);
    for (dxf_block& b : file->blocks) ResolveInserts(*file, b.features);
    file->decoder.Set(file->acadver, file->codepage);
    file->layer_utf8.reserve(file->layer_raw.size());
    for (const std::string& raw : file->layer_raw) file->layer_utf8.push_back(file->decoder.Decode(raw));
    return file.release();
  } catch (const std::exception&) {
    // out of memory, or dxflib failing on what it was given: the file cannot be read
    return nullptr;
  }
}

void dxf_r_close(dxf_file* file) { delete file; }

int dxf_r_get_layers_count(const dxf_file* file) {
  return file ? static_cast<int>(file->layer_utf8.size()) : 0;
}

const char* dxf_r_get_layer_name_by_id(const dxf_file* file, int id) {
  if (!file || id < 0 || static_cast<size_t>(id) >= file->layer_utf8.size()) return nullptr;
  return file->layer_utf8[static_cast<size_t>(id)].c_str();
}

void dxf_r_read_start(dxf_file* file) {
  if (file) file->cursor = 0;
}

const dxf_feature* dxf_r_read_feature(dxf_file* file) {
  if (!file || file->cursor >= file->entities.size()) return nullptr;
  return &file->entities[file->cursor++];
}

int32_t dxf_r_get_kind(const dxf_feature* f) { return f ? f->kind : 0; }

int dxf_r_get_layer_id(const dxf_feature* f) { return f ? f->layer_id : -1; }

const char* dxf_r_get_layer_name(const dxf_file* file, const dxf_feature* f) {
  const char* name = f ? dxf_r_get_layer_name_by_id(file, f->layer_id) : nullptr;
  return name ? name : "";
}

std::optional<std::string> dxf_r_get_text(const dxf_file* file, const dxf_feature* f) {
  if (!file || !f || f->kind != DXF_TEXT || f->text.empty()) return std::nullopt;
  return file->decoder.Decode(f->text);
}

int dxf_r_get_text_height(const dxf_feature* f) { return f && f->kind == DXF_TEXT ? f->height : 0; }

int dxf_r_get_text_angle(const dxf_feature* f) { return f && f->kind == DXF_TEXT ? f->angle : 0; }

const int32_t* dxf_r_get_text_origin(const dxf_feature* f) {
  return f && f->kind == DXF_TEXT ? f->origin : nullptr;
}

int dxf_r_get_point(const dxf_feature* f, dxf_xyz& point) {
  if (!f || f->kind != DXF_POINT || f->vertices.empty()) return 1;
  point = f->vertices[0];
  return 0;
}

int dxf_r_get_line(const dxf_feature* f, dxf_xyz& p1, dxf_xyz& p2) {
  if (!f || f->kind != DXF_LINE || f->vertices.size() != 2) return 1;
  p1 = f->vertices[0];
  p2 = f->vertices[1];
  return 0;
}

int dxf_r_get_vertex_count(const dxf_feature* f) {
  if (!f || (f->kind != DXF_LINE && f->kind != DXF_POLYLINE)) return 0;
  return static_cast<int>(f->vertices.size());
}

const dxf_xyz* dxf_r_get_vertex_field(const dxf_feature* f) {
  if (!f || (f->kind != DXF_LINE && f->kind != DXF_POLYLINE) || f->vertices.empty()) return nullptr;
  return f->vertices.data();
}

int dxf_r_get_arc_ex(const dxf_feature* f, int32_t centre[2], int32_t& centre_z, int32_t& radius_units,
                     int32_t start[2], int32_t end[2], double& angle1, double& angle2, double& radius) {
  if (!f || f->kind != DXF_ARC) return 1;
  centre[0] = f->centre[0];
  centre[1] = f->centre[1];
  centre_z = f->centre_z;
  radius_units = Whole(f->radius / 100.0);
  start[0] = f->start[0];
  start[1] = f->start[1];
  end[0] = f->end[0];
  end[1] = f->end[1];
  angle1 = f->angle1;
  angle2 = f->angle2;
  radius = f->radius;
  return 0;
}

const dxf_block* dxf_r_get_block(const dxf_file* file, const dxf_feature* f, unsigned char& flags,
                                 int& x, int& y, int& columns, int& rows) {
  if (!file || !f || f->kind != DXF_INSERT || f->block < 0) return nullptr;
  const dxf_block& b = file->blocks[static_cast<size_t>(f->block)];
  flags = static_cast<unsigned char>(b.flags);
  x = f->insert_at[0];
  y = f->insert_at[1];
  columns = f->columns;
  rows = f->rows;
  return &b;
}

void dxf_r_read_block_start(dxf_file* file) {
  if (file) file->block_cursor = 0;
}

const dxf_feature* dxf_r_read_block_feature(dxf_file* file, const dxf_block* block, int layer_id) {
  if (!file || !block || file->block_cursor >= block->features.size()) return nullptr;
  const dxf_feature& e = block->features[file->block_cursor++];
  const bool on_zero = e.layer_id >= 0 && file->layer_raw[static_cast<size_t>(e.layer_id)] == "0";
  if (!on_zero) return &e;
  file->block_scratch = e;
  file->block_scratch.layer_id = layer_id;
  return &file->block_scratch;
}

const int32_t* dxf_r_get_ext_min_max(const dxf_file* file, int32_t buffer[4]) {
  buffer[0] = buffer[1] = buffer[2] = buffer[3] = 0;
  if (!file || !file->has_extmin || !file->has_extmax) return buffer;
  const double v[4] = {file->extmin[0], file->extmin[1], file->extmax[0], file->extmax[1]};
  int32_t r[4];
  for (int i = 0; i < 4; ++i) {
    const double s = v[i] * 100.0;
    // the +-1e20 of a drawing that has never held anything, or other nonsense: no extents
    if (!std::isfinite(s) || s >= static_cast<double>(INT32_MAX) || s <= static_cast<double>(INT32_MIN))
      return buffer;
    r[i] = static_cast<int32_t>(std::llround(s));
  }
  for (int i = 0; i < 4; ++i) buffer[i] = r[i];
  return buffer;
}

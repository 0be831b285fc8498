// Enhanced metafile target over libEMF.

#include "platform/emf_target.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <libEMF/emf.h>

#include "platform/atomic_file.h"

namespace plt {

namespace {

// Records drawing calls into an enhanced metafile through libEMF and replaces the target file only
// when every step has succeeded. Begin opens a temporary file with a device context on it, the
// setters and drawing methods write to that context, and End closes it, inserts the collected
// comments and commits. All of them share impl_, where a zero dc means that no picture is open and
// drawing calls do nothing. Texts arrive as UTF-8 and are turned into UTF-16 first.
std::u16string Utf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    size_t n;
    if (c < 0x80) {
      cp = c;
      n = 1;
    } else if ((c >> 5) == 6 && i + 1 < s.size()) {
      // The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, the letter é.
      cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
      n = 2;
    } else if ((c >> 4) == 14 && i + 2 < s.size()) {
      cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
      n = 3;
    } else if ((c >> 3) == 30 && i + 3 < s.size()) {
      cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
           (s[i + 3] & 0x3F);
      n = 4;
    } else {
      // A byte that starts no sequence, or one whose sequence is cut off by the end, becomes the
      // replacement character. Stepping a single byte keeps the loop moving and lets decoding
      // resume at the next one.
      cp = 0xFFFD;
      n = 1;
    }
    i += n;
    if (cp >= 0x10000) {
      // Beyond 16 bits a surrogate pair is needed. U+1F600 leaves 0xF600, whose upper bits 0x3D
      // give D83D and lower ten bits 0x200 give DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// Copies unit by unit, as WCHAR need not be the same type as char16_t. The closing zero counts in
// the size, so the text length is one less.
std::vector<WCHAR> Wide(std::string_view s) {
  std::u16string u = Utf16(s);
  std::vector<WCHAR> w(u.begin(), u.end());
  w.push_back(0);
  return w;
}

}  // namespace

struct EmfTarget::Impl {
  HDC dc = 0;
  FILE* fp = nullptr;
  std::unique_ptr<AtomicFile> file;  // libEMF writes its temporary file through `fp`
  // The pen, brush and font created here and still to be deleted; zero when there is none, as with
  // a stock object.
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  bool failed = false;
  std::vector<std::string> comments;  // written after the header when the file is complete

  // The order matters: closing the context still writes through fp, so the stream is closed after
  // it and the temporary file is dropped last.
  void Discard() {
    if (dc) {
      HENHMETAFILE mf = CloseEnhMetaFileWithFILE(dc);
      if (mf) DeleteEnhMetaFile(mf);
      dc = 0;
    }
    if (fp) {
      std::fclose(fp);
      fp = nullptr;
    }
    file.reset();  // the temporary file goes, the old file stays
  }
};

EmfTarget::EmfTarget() : impl_(std::make_unique<Impl>()) {}

EmfTarget::~EmfTarget() { impl_->Discard(); }

bool EmfTarget::IsOpen() const { return impl_->dc != 0; }

bool EmfTarget::Begin(const std::string& path, const Rect& frame, const std::string& description) {
  // A picture still in progress is abandoned, without touching its target file.
  impl_->Discard();
  impl_->failed = false;
  impl_->file = std::make_unique<AtomicFile>(path);
  if (impl_->file->Open() != 0) {
    impl_->file.reset();
    return false;
  }
  impl_->fp = std::fopen(impl_->file->TempPath().c_str(), "wb");
  if (!impl_->fp) {
    impl_->file.reset();
    return false;
  }
  RECT r{frame.left, frame.top, frame.right, frame.bottom};
  // application name, then an empty picture name
  std::string desc = description;
  desc.push_back('\0');
  desc.push_back('\0');
  impl_->dc = CreateEnhMetaFileWithFILEA(0, impl_->fp, &r, desc.c_str());
  if (!impl_->dc) {
    impl_->Discard();
    return false;
  }
  // Text is drawn without a filled box behind it, and areas that a polygon covers twice stay
  // empty.
  SetBkMode(impl_->dc, TRANSPARENT);
  SetPolyFillMode(impl_->dc, ALTERNATE);
  return true;
}

// Only keeps a copy; End puts the comments into the file in the order they were given.
void EmfTarget::Comment(std::string_view data) {
  if (!impl_->dc) return;
  impl_->comments.emplace_back(data);
}

namespace {

// Writes the low byte first whatever the machine's own order: 70 becomes 46 00 00 00. The four
// bytes must already exist.
void PutDword(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
uint32_t GetDword(const std::string& b, size_t at) {
  uint32_t v = 0;
  // Going through unsigned char keeps bytes from 0x80 up from being widened as negative numbers.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

// libEMF has no comment records: they are put in after the header record, whose byte and
// record counts are brought up to date.
bool InsertComments(const std::string& path, const std::vector<std::string>& comments) {
  if (comments.empty()) return true;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string b;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.append(buf, n);
  const bool read_ok = !std::ferror(f);
  std::fclose(f);
  // 88 bytes is the shortest header of an enhanced metafile, and its record type is 1. The check
  // also guarantees that the fields at 48 and 52 exist.
  if (!read_ok || b.size() < 88 || GetDword(b, 0) != 1) return false;
  const uint32_t header = GetDword(b, 4);
  if (header > b.size()) return false;
  std::string records;
  for (const std::string& c : comments) {
    // Records must end on a multiple of four bytes. Five bytes of data take 8, so the record is 20
    // bytes long while its data size field still says 5.
    const uint32_t padded = static_cast<uint32_t>((c.size() + 3) / 4 * 4);
    std::string r(12 + padded, '\0');
    PutDword(r, 0, 70);  // EMR_GDICOMMENT
    PutDword(r, 4, 12 + padded);
    PutDword(r, 8, static_cast<uint32_t>(c.size()));
    r.replace(12, c.size(), c);
    records += r;
  }
  b.insert(header, records);
  // The header keeps its length; only the file size at 48 and the record count at 52 change.
  PutDword(b, 48, static_cast<uint32_t>(b.size()));
  PutDword(b, 52, GetDword(b, 52) + static_cast<uint32_t>(comments.size()));
  f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  if (std::fclose(f) != 0) ok = false;
  return ok;
}

}  // namespace

bool EmfTarget::End() {
  if (!impl_->dc) return false;
  // Our own objects must not be deleted while selected, so stock ones take their place first.
  SelectObject(impl_->dc, GetStockObject(BLACK_PEN));
  SelectObject(impl_->dc, GetStockObject(WHITE_BRUSH));
  SelectObject(impl_->dc, GetStockObject(SYSTEM_FONT));
  if (impl_->pen) DeleteObject(impl_->pen);
  if (impl_->brush) DeleteObject(impl_->brush);
  if (impl_->font) DeleteObject(impl_->font);
  impl_->pen = 0;
  impl_->brush = 0;
  impl_->font = 0;
  HENHMETAFILE mf = CloseEnhMetaFileWithFILE(impl_->dc);
  impl_->dc = 0;
  // Frees only the handle; the file on disk stays.
  if (mf) DeleteEnhMetaFile(mf);
  bool ok = mf != 0 && !impl_->failed;
  // Buffered data may fail to reach the disk only now, so flush and close are both checked before
  // anything is committed.
  if (std::fflush(impl_->fp) != 0 || std::ferror(impl_->fp)) ok = false;
  if (std::fclose(impl_->fp) != 0) ok = false;
  impl_->fp = nullptr;
  // Works on the closed temporary file, before Commit, so a failure here leaves the old file as it
  // was.
  if (ok && !InsertComments(impl_->file->TempPath(), impl_->comments)) ok = false;
  impl_->comments.clear();
  if (ok && impl_->file->Commit() != 0) ok = false;
  impl_->file.reset();  // after a failure the temporary file goes
  return ok;
}

void EmfTarget::SetPen(const PenSpec& p) {
  if (!impl_->dc) return;
  // A style outside the known range is drawn as a solid line.
  const int style = (p.style >= PEN_SOLID && p.style <= PEN_NULL) ? p.style : PEN_SOLID;
  HPEN pen = CreatePen(style, p.width, p.colour);
  // The new pen is selected before the old one is deleted, because a selected object must not be
  // deleted; brushes and fonts follow the same order.
  SelectObject(impl_->dc, pen);
  if (impl_->pen) DeleteObject(impl_->pen);
  impl_->pen = pen;
}

void EmfTarget::SetBrush(const BrushSpec& b) {
  if (!impl_->dc) return;
  if (b.hollow) {
    SelectObject(impl_->dc, GetStockObject(NULL_BRUSH));
    if (impl_->brush) DeleteObject(impl_->brush);
    // The stock brush is not ours to delete, so nothing is remembered.
    impl_->brush = 0;
    return;
  }
  HBRUSH brush = CreateSolidBrush(b.colour);
  SelectObject(impl_->dc, brush);
  if (impl_->brush) DeleteObject(impl_->brush);
  impl_->brush = brush;
}

void EmfTarget::SetFont(const FontSpec& f) {
  if (!impl_->dc) return;
  std::vector<WCHAR> face = Wide(f.face);
  // The limit includes the closing zero: a name of 40 letters is cut to 31.
  if (face.size() > LF_FACESIZE) {
    face.resize(LF_FACESIZE);
    face.back() = 0;
  }
  HFONT font = CreateFontW(f.height, f.width, f.escapement, 0, f.weight, FALSE, FALSE, FALSE,
                           static_cast<DWORD>(f.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.data());
  SelectObject(impl_->dc, font);
  if (impl_->font) DeleteObject(impl_->font);
  impl_->font = font;
}

void EmfTarget::SetTextAlign(unsigned flags) {
  // The leading :: reaches the GDI function; the bare name would mean this method.
  if (impl_->dc) ::SetTextAlign(impl_->dc, flags);
}

void EmfTarget::SetTextColour(Colour colour) {
  if (impl_->dc) ::SetTextColor(impl_->dc, colour);
}

void EmfTarget::Line(int x1, int y1, int x2, int y2) {
  if (!impl_->dc) return;
  MoveToEx(impl_->dc, x1, y1, nullptr);
  LineTo(impl_->dc, x2, y2);
}

void EmfTarget::Ellipse(int left, int top, int right, int bottom) {
  if (impl_->dc) ::Ellipse(impl_->dc, left, top, right, bottom);
}

void EmfTarget::Polygon(const Point* points, std::size_t count) {
  if (!impl_->dc || count == 0) return;
  std::vector<POINT> p(count);
  for (size_t i = 0; i < count; ++i) p[i] = POINT{points[i].x, points[i].y};
  ::Polygon(impl_->dc, p.data(), static_cast<INT>(count));
}

void EmfTarget::Text(int x, int y, std::string_view utf8) {
  if (!impl_->dc || utf8.empty()) return;
  std::vector<WCHAR> w = Wide(utf8);
  // The closing zero is not part of the text to draw.
  TextOutW(impl_->dc, x, y, w.data(), static_cast<INT>(w.size() - 1));
}

void EmfTarget::FillRect(const Rect& rect, Colour colour) {
  if (!impl_->dc) return;
  HBRUSH b = CreateSolidBrush(colour);
  // The previous brush and pen are put back afterwards, so those chosen by SetBrush and SetPen
  // stay in force.
  HGDIOBJ old_brush = SelectObject(impl_->dc, b);
  // Without a pen there is no outline, and Rectangle then fills one unit less to the right and
  // below; the + 1 on both edges makes up for it.
  HGDIOBJ old_pen = SelectObject(impl_->dc, GetStockObject(NULL_PEN));
  ::Rectangle(impl_->dc, rect.left, rect.top, rect.right + 1, rect.bottom + 1);
  SelectObject(impl_->dc, old_pen);
  SelectObject(impl_->dc, old_brush);
  DeleteObject(b);
}

// The rectangle is left untouched, so only the result may be used.
bool EmfTarget::VisibleArea(Rect&) const { return false; }

}  // namespace plt

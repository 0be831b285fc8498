// The drawing engine: construction, host events, the display list and its adders.

#include "drawing/kresli.h"

#include <cmath>
#include <new>

#include "model/trasa.h"
#include "model/vykres.h"

// Sets up and tears down the engine and keeps the display list that a rebuild fills. An adder
// takes a record from its storage, links a node for it at the tail of that kind's list and raises
// generace. The LastLine, LastText and LastEllipse setters change whatever record is at the tail,
// so they belong directly after the add they refer to. When memory runs out, an adder drops its
// half-added record and drawing goes on without that element. UvolniVektory empties all these
// lists together, while the playback overlay has storage and a release of its own.
CKresli* CKresli::pKresli = nullptr;
int g_TypSystemu = 2;

namespace {

// A row's position in the table is its kind code, so the rows must stay in the order of the VKT_
// values.
struct S_TypVkt {
  const char* vrstva;
  int slot;
};

// Kinds 1..19: DXF layer and print line-width slot.
constexpr S_TypVkt TABULKA_TYPVKT[20] = {
    {"DEFAULT", TL_DEFAULT},            // 0 (not a kind)
    {"DEFAULT", TL_DEFAULT},            // 1 general
    {"TEREN_ROSTLY", TL_NATURE_TERRAIN},
    {"TEREN_UPRAVENY", TL_NEW_TERRAIN},
    {"POTRUBI", TL_PIPE},
    {"PROVOZNI_OBJEKT", TL_DEFAULT},
    {"KOTA_SROVN_ROVINY", TL_SIDE_RUN},
    {"INVESTICE", TL_MAINS},
    {"CHRANICKY", TL_DEFAULT},
    {"KANAL_VLOZKY", TL_INNPIECE},
    {"SROVN_ROVINA", TL_BASE},
    {"SOUBEH", TL_SIDE_RUN},
    {"SACHTY", TL_MANHOLE},
    {"HLADINA", TL_LEVEL},
    {"DEFAULT", TL_SIDE_RUN},           // 14 elevation mark
    {"DEFAULT", TL_SIDE_RUN},           // 15 label at the point
    {"DEFAULT", TL_SIDE_RUN},           // 16 label at the text
    {"DEFAULT", TL_TAB},
    {"DEFAULT", TL_FRAME},
    {"DEFAULT", TL_MANHOLEMARKS},
};

// Row 0 catches codes outside 1 to 19, among them the 0 that a fresh C_Shape holds, so callers can
// index with an unchecked kind.
const S_TypVkt& Radek(int TypVkt) {
  return (TypVkt >= 1 && TypVkt <= 19) ? TABULKA_TYPVKT[TypVkt] : TABULKA_TYPVKT[0];
}

}  // namespace

const char* VratVrstvuTypVkt(int TypVkt) { return Radek(TypVkt).vrstva; }
int VratSlotTloustky(int TypVkt) { return Radek(TypVkt).slot; }

int VratTloustkuTiskuTypVkt(int TypVkt, double faktor) {
  // Without settings every slot has its default of 1.
  const int sirka = CVykres::pVykres ? CVykres::pVykres->tloustky[VratSlotTloustky(TypVkt)] : 1;
  // The test looks at the slot's width before the factor is applied. A width of 3 with factor 2.5
  // gives 7.5 and so 7, while a width of 0 gives -100 whatever the factor.
  if (sirka < 1) return -100;
  return plt::SaturateToInt(sirka * faktor);
}

bool C_Shape::PridejBod(int x, int y) {
  try {
    vertices.push_back(plt::Point{x, y});
  } catch (const std::bad_alloc&) {
    // A failed push_back leaves the vector as it was, so the polygon keeps the vertices added
    // before.
    return false;
  }
  return true;
}

CKresli::CKresli() {
  PrectiSystem();
  pKresli = this;
  vykres = std::make_unique<CVykres>();
  niv_x = INT_MAX;
  sb_x1 = INT_MAX;
}

CKresli::~CKresli() {
  ZnicDialogy();
  vykres.reset();
  // Cleared by hand because VratTloustkuTiskuTypVkt reads through this static pointer; with null
  // it falls back to width 1 instead of following a destroyed object.
  CVykres::pVykres = nullptr;
  UvolniVektory();
  UvolniLineMouse();
  // The zoom rectangle is a global that outlives the engine, so it is detached, but only when it
  // is bound to this engine's view.
  if (g_ZoomObdelnik.okno == view) g_ZoomObdelnik.NastavOkno(nullptr);
  // An engine constructed later has put itself here, and its registration must survive the end of
  // this one.
  if (pKresli == this) pKresli = nullptr;
}

void CKresli::PrectiSystem() {
  // No Windows 9x here.
  g_TypSystemu = 2;
}

bool CKresli::PosliHostEvent(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
  if (!event_hwnd || !prog_user_id || !msg || !host_events) return false;
  host_events->Send(event_hwnd, msg, wparam, lparam);
  // True means that the event was handed to the sink; what Send made of it is not reported.
  return true;
}

// ---- display list ----

void CKresli::PridejLine(int x1, int y1, int x2, int y2, S_Trasa* owner, int TypVkt) {
  try {
    C_Line& l = lines.Pridej();
    // The storage can hand back a record from an earlier list, so its old colour, style, width and
    // state are wiped first.
    l = C_Line{};
    l.TypVkt = TypVkt;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.owner = owner;
    SL_Line& n = line_nodes.Pridej();
    n.line = &l;
    n.next = nullptr;
    if (l_tail)
      l_tail->next = &n;
    else
      l_head = &n;
    l_tail = &n;
    ++lines_pocet;
    ++generace;
  } catch (const std::bad_alloc&) {
    // The record is simply missing: painting walks the records in their storage.
    if (lines.size() > line_nodes.size()) lines.pop_back();
    // A line that was not stored must not be noted as lying outside the sheet either.
    return;
  }
  S_HlidaniOkraje& h = hlidani_okraje;
  // One end beyond a limit is enough, and the limits themselves count as inside. What gets noted
  // is the first end, even when only the second one lies outside.
  if (h.platne && (x1 < h.xl || x1 > h.xr || y1 < h.yt || y1 > h.yb || x2 < h.xl || x2 > h.xr ||
                   y2 < h.yt || y2 > h.yb)) {
    try {
      h.venku.emplace_back(x1, y1);
    } catch (const std::bad_alloc&) {
      h.platne = false;  // the search then walks all lines
    }
  }
}

// A piece count beyond this means coordinates no sheet has; the line is then cut into this many
// equal pieces rather than millions.
constexpr long long MAX_KUSU_ROZKLADU = 10000;

void CKresli::PridejLineRozklad(int x1, int y1, int x2, int y2, S_Trasa* owner, int TypVkt,
                                std::uint32_t colour, int style, int width) {
  auto pridej = [&](int ax, int ay, int bx, int by) {
    // PridejLine reports no failure, so an unchanged tail is the sign that nothing was added.
    // Without the test below, colour, style and width would overwrite those of the previous line.
    const SL_Line* pred = l_tail;
    PridejLine(ax, ay, bx, by, owner, TypVkt);
    if (l_tail == pred) return;
    C_Line* l = l_tail->line;
    l->colour = colour;
    l->style = style;
    l->width = width;
  };
  // Converted to double before subtracting, since the difference of two far apart int coordinates
  // can overflow int.
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  // Most lines are short: |dx| + |dy| <= 1000 bounds the length, so the one piece is clear
  // without the square root.
  if (std::fabs(dx) + std::fabs(dy) <= 1000.0) {
    pridej(x1, y1, x2, y2);
    return;
  }
  // Needed for slanted lines: dx = dy = 700 sums to 1400 but is only about 990 long, so it stays
  // in one piece.
  const double delka = std::hypot(dx, dy);
  const long long L = static_cast<long long>(delka);
  if (L <= 1000) {
    pridej(x1, y1, x2, y2);
    return;
  }
  // Cut points at 1000, 2000, ... units from the start, before the end.
  double krok = 1000.0;
  // Rounds L / 1000 up. L = 2500 gives 3 pieces with cuts at 1000 and 2000 and a last piece of
  // 500; L = 2000 gives 2, so no cut falls on the end itself.
  long long kusu = (L - 1) / 1000 + 1;
  if (kusu > MAX_KUSU_ROZKLADU) {
    kusu = MAX_KUSU_ROZKLADU;
    // With L = 20000000 the count would be 20000; it is held at 10000 and the step grows to 2000.
    krok = static_cast<double>(L) / kusu;
  }
  int px = x1, py = y1;
  for (long long k = 1; k < kusu; ++k) {
    // Each cut is computed from the start of the line and not from the previous cut, so rounding
    // errors do not add up.
    const double t = k * krok / static_cast<double>(L);
    const int cx = plt::SaturateToInt(x1 + dx * t);
    const int cy = plt::SaturateToInt(y1 + dy * t);
    pridej(px, py, cx, cy);
    px = cx;
    py = cy;
  }
  // The last piece ends on the given end point itself, and each piece starts where the one before
  // ended, so no gaps appear.
  pridej(px, py, x2, y2);
}

void CKresli::PridejText(unsigned alignment, int x, int y, int height, int angle,
                         const char* text, S_Trasa* owner, int TypVkt) {
  try {
    C_Text& t = texts.Pridej();
    // The fields are set one by one, because assigning a fresh C_Text would throw away the text
    // buffer. A field added to C_Text must therefore be set here too, or a reused record brings
    // its old value along.
    t.TypVkt = TypVkt;
    t.alignment = alignment;
    t.x = x;
    t.y = y;
    t.height = height;
    // Whole degrees become tenths: 45 is stored as 450.
    t.escapement = plt::SaturateToInt(10.0 * angle);
    t.colour = 0;
    // a reused record keeps its text's buffer
    if (!text)
      t.text.reset();
    else if (t.text)
      t.text->assign(text);
    else
      t.text.emplace(text);
    t.owner = owner;
    SL_Text& n = text_nodes.Pridej();
    n.text = &t;
    n.next = nullptr;
    if (t_tail)
      t_tail->next = &n;
    else
      t_head = &n;
    t_tail = &n;
    ++generace;
  } catch (const std::bad_alloc&) {
    // Copying the text can also run out of memory, after the record was taken but before its node
    // was. The sizes then differ by one and the record is removed.
    if (texts.size() > text_nodes.size()) texts.pop_back();
  }
}

void CKresli::PridejElipsu(int x1, int y1, int x2, int y2, S_Trasa* owner, int TypVkt) {
  try {
    C_Ellipse& e = ellipses.Pridej();
    e = C_Ellipse{};
    e.TypVkt = TypVkt;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.owner = owner;
    SL_Ellipse& n = ellipse_nodes.Pridej();
    n.ellipse = &e;
    n.next = nullptr;
    if (e_tail)
      e_tail->next = &n;
    else
      e_head = &n;
    e_tail = &n;
    ++generace;
  } catch (const std::bad_alloc&) {
    if (ellipses.size() > ellipse_nodes.size()) ellipses.pop_back();
  }
}

void CKresli::PridejElipsu(int cx, int cy, int r, S_Trasa* owner, int TypVkt) {
  // The sums are formed in 64 bits and clamped, so a centre near the int limits gives a box cut
  // off at the limit instead of an overflow.
  auto sat = [](long long v) {
    return static_cast<int>(v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v));
  };
  // Centre (500, 300) with radius 20 becomes the box (480, 280) to (520, 320).
  PridejElipsu(sat(static_cast<long long>(cx) - r), sat(static_cast<long long>(cy) - r),
               sat(static_cast<long long>(cx) + r), sat(static_cast<long long>(cy) + r), owner,
               TypVkt);
}

C_Shape* CKresli::PridejShape(int kind) {
  try {
    C_Shape& s = shapes.Pridej();
    s.TypVkt = kind;
    // Clearing the vector in place keeps its capacity for the new vertices of a reused record.
    s.vertices.clear();
    s.pen_colour = 0;
    s.fill_colour = 0;
    SL_Shape& n = shape_nodes.Pridej();
    n.shape = &s;
    n.next = nullptr;
    if (s_tail)
      s_tail->next = &n;
    else
      s_head = &n;
    s_tail = &n;
    ++generace;
    return &s;
  } catch (const std::bad_alloc&) {
    if (shapes.size() > shape_nodes.size()) shapes.pop_back();
    return nullptr;
  }
}

void CKresli::LastLineNastavStyl(int style) {
  // The comma keeps both assignments under the one condition. Raising generace marks the cached
  // picture of the sheet as out of date.
  if (l_tail) l_tail->line->style = style, ++generace;
}
void CKresli::LastLineNastavTloustku(int width) {
  if (l_tail) l_tail->line->width = width, ++generace;
}
void CKresli::LastLineNastavBarvu(std::uint32_t colour) {
  if (l_tail) l_tail->line->colour = colour, ++generace;
}
void CKresli::LastLineNastavTypVkt(int TypVkt) {
  if (l_tail) l_tail->line->TypVkt = TypVkt;
}
void CKresli::LastTextNastavBarvu(std::uint32_t colour) {
  if (t_tail) t_tail->text->colour = colour, ++generace;
}
void CKresli::LastTextNastavTypVkt(int TypVkt) {
  if (t_tail) t_tail->text->TypVkt = TypVkt;
}
void CKresli::LastEllipseNastavBarvu(std::uint32_t colour) {
  if (e_tail) e_tail->ellipse->colour = colour, ++generace;
}

void CKresli::UvolniVektory() {
  // The storage is kept for the next list: it keeps no pointer at a record that may be freed.
  for (C_Line& l : lines) l.owner = nullptr;
  for (C_Text& t : texts) t.owner = nullptr;
  for (C_Ellipse& e : ellipses) e.owner = nullptr;
  // The popup entries, like the current, dialog and edit pointers below, point at nodes that are
  // about to go.
  vyber.fill(nullptr);
  pocet_vyberu = 0;
  trasa_listu = nullptr;
  // The noted outside ends describe the old lines, so they are dropped with them.
  hlidani_okraje.platne = false;
  hlidani_okraje.venku.clear();
  line_nodes.clear();
  lines.clear();
  text_nodes.clear();
  texts.clear();
  ellipse_nodes.clear();
  ellipses.clear();
  shape_nodes.clear();
  shapes.clear();
  l_head = l_curr = l_tail = nullptr;
  l_dialog = l_edit = nullptr;
  zvyraznene.clear();
  zvyrazneny_curr = nullptr;
  t_head = t_curr = t_tail = nullptr;
  e_head = e_curr = e_tail = nullptr;
  s_head = s_tail = nullptr;
  lines_pocet = 0;
  ++generace;
}

void CKresli::UvolniLineMouse() {
  line_mouse_nodes.clear();
  lines_mouse.clear();
  lm_head = lm_tail = nullptr;
}

// Leaves generace alone, because the overlay is painted over the cached sheet and is no part of
// it. A deque does not move its elements when it grows at the end, so the returned node and the
// stored links stay valid until UvolniLineMouse.
SL_Line* CKresli::PridejLineMouse(int x1, int y1, int x2, int y2, std::uint32_t colour, int style,
                                  int width) {
  try {
    C_Line& l = lines_mouse.emplace_back();
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.colour = colour;
    l.style = style;
    l.width = width;
    SL_Line& n = line_mouse_nodes.emplace_back();
    n.line = &l;
    if (lm_tail)
      lm_tail->next = &n;
    else
      lm_head = &n;
    lm_tail = &n;
    return &n;
  } catch (const std::bad_alloc&) {
    if (lines_mouse.size() > line_mouse_nodes.size()) lines_mouse.pop_back();
    return nullptr;
  }
}

bool CKresli::PridejVysledek(const S_VYSLEDKY& radek) {
  // The count is a public member, so both bounds are checked before it serves as an index; the
  // last usable row is 999.
  if (pocet_vysledku < 0 || pocet_vysledku >= POCET_VYSLEDKU) return false;
  vysledky[pocet_vysledku++] = radek;
  return true;
}

void CKresli::SmazVysledky() {
  vysledky.fill(S_VYSLEDKY{});
  pocet_vysledku = 0;
}

void CKresli::NastavStavovyText(std::string_view text) {
  constexpr size_t MAX = 255;
  if (text.size() > MAX) {
    // text[n] is the first byte to be dropped. If a two-byte character occupies bytes 254 and 255,
    // text[255] is a continuation byte, n steps back to 254 and the whole character is left out.
    size_t n = MAX;
    // never cut inside a UTF-8 character
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text = text.substr(0, n);
  }
  stavovy_text.assign(text);
}

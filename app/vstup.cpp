// The key table and the pointer flags.

#include "vstup.h"

#include <wx/defs.h>

#include "drawing/kresli.h"

namespace {

// The scan code with its extended-key bit, as the navigation keys reported it.
constexpr unsigned ROZSIRENA = 0x100;

// One key: the toolkit's code, the virtual-key number and the scan code, to which ROZSIRENA is
// added for extended keys. Home is 0x47 + 0x100 = 0x147 and the keypad's Home plain 0x47, both
// with number 36, so that bit alone tells them apart.
struct S_Radek {
  int wx;
  unsigned vk;
  unsigned sken;
};

// Keys whose toolkit code is not their number.
constexpr S_Radek TABULKA[] = {
    {WXK_BACK, 8, 0x0E},
    {WXK_TAB, 9, 0x0F},
    {WXK_RETURN, 13, 0x1C},
    {WXK_NUMPAD_ENTER, 13, 0x1C | ROZSIRENA},
    {WXK_SHIFT, 16, 0x2A},
    {WXK_CONTROL, 17, 0x1D},
    {WXK_ALT, 18, 0x38},
    {WXK_PAUSE, 19, 0x45},
    {WXK_CAPITAL, 20, 0x3A},
    {WXK_ESCAPE, 27, 0x01},
    {WXK_SPACE, 32, 0x39},
    {WXK_PAGEUP, 33, 0x49 | ROZSIRENA},
    {WXK_PAGEDOWN, 34, 0x51 | ROZSIRENA},
    {WXK_END, 35, 0x4F | ROZSIRENA},
    {WXK_HOME, 36, 0x47 | ROZSIRENA},
    {WXK_LEFT, 37, 0x4B | ROZSIRENA},
    {WXK_UP, 38, 0x48 | ROZSIRENA},
    {WXK_RIGHT, 39, 0x4D | ROZSIRENA},
    {WXK_DOWN, 40, 0x50 | ROZSIRENA},
    {WXK_INSERT, 45, 0x52 | ROZSIRENA},
    {WXK_DELETE, 46, 0x53 | ROZSIRENA},
    // the numeric keypad: its navigation keys are those of the main block without the extended bit
    {WXK_NUMPAD_PAGEUP, 33, 0x49},
    {WXK_NUMPAD_PAGEDOWN, 34, 0x51},
    {WXK_NUMPAD_END, 35, 0x4F},
    {WXK_NUMPAD_HOME, 36, 0x47},
    {WXK_NUMPAD_LEFT, 37, 0x4B},
    {WXK_NUMPAD_UP, 38, 0x48},
    {WXK_NUMPAD_RIGHT, 39, 0x4D},
    {WXK_NUMPAD_DOWN, 40, 0x50},
    {WXK_NUMPAD_INSERT, 45, 0x52},
    {WXK_NUMPAD_DELETE, 46, 0x53},
    {WXK_NUMPAD_BEGIN, 12, 0x4C},
    {WXK_NUMPAD_MULTIPLY, 106, 0x37},
    {WXK_NUMPAD_ADD, 107, 0x4E},
    {WXK_NUMPAD_SEPARATOR, 108, 0},
    {WXK_NUMPAD_SUBTRACT, 109, 0x4A},
    {WXK_NUMPAD_DECIMAL, 110, 0x53},
    {WXK_NUMPAD_DIVIDE, 111, 0x35 | ROZSIRENA},
    {WXK_MULTIPLY, 106, 0x37},
    {WXK_ADD, 107, 0x4E},
    {WXK_SUBTRACT, 109, 0x4A},
    {WXK_DECIMAL, 110, 0x53},
    {WXK_DIVIDE, 111, 0x35 | ROZSIRENA},
    {WXK_NUMLOCK, 144, 0x45 | ROZSIRENA},
    {WXK_SCROLL, 145, 0x46},
    // the punctuation keys, by the characters of either shift state
    {';', 186, 0x27}, {':', 186, 0x27},
    {'=', 187, 0x0D}, {'+', 187, 0x0D},
    {',', 188, 0x33}, {'<', 188, 0x33},
    {'-', 189, 0x0C}, {'_', 189, 0x0C},
    {'.', 190, 0x34}, {'>', 190, 0x34},
    {'/', 191, 0x35}, {'?', 191, 0x35},
    {'`', 192, 0x29}, {'~', 192, 0x29},
    {'[', 219, 0x1A}, {'{', 219, 0x1A},
    {'\\', 220, 0x2B}, {'|', 220, 0x2B},
    {']', 221, 0x1B}, {'}', 221, 0x1B},
    {'\'', 222, 0x28}, {'"', 222, 0x28},
};

}  // namespace

S_Klavesa PrevedKlavesu(int kod) {
  // The first matching row wins, and the ranges below are tried only when no row fits. They give a
  // number without a scan code, so their flags are 0.
  for (const S_Radek& r : TABULKA)
    if (r.wx == kod) return S_Klavesa{r.vk, r.sken};
  // Letters come in capitals and digits as themselves: their numbers are their codes.
  if ((kod >= 'A' && kod <= 'Z') || (kod >= '0' && kod <= '9')) return S_Klavesa{static_cast<unsigned>(kod), 0};
  // Small letters get the number of their capital: 'a' becomes 65, the same as 'A'.
  if (kod >= 'a' && kod <= 'z') return S_Klavesa{static_cast<unsigned>(kod - 'a' + 'A'), 0};
  // The keypad digits follow one another in both numberings, so the distance from the first is
  // enough: keypad 5 is 96 + 5 = 101. In the same way F3 below is 112 + 2 = 114.
  if (kod >= WXK_NUMPAD0 && kod <= WXK_NUMPAD9) return S_Klavesa{static_cast<unsigned>(96 + kod - WXK_NUMPAD0), 0};
  if (kod >= WXK_F1 && kod <= WXK_F24) return S_Klavesa{static_cast<unsigned>(112 + kod - WXK_F1), 0};
  // An unknown key gives number 0 and flags 0.
  return S_Klavesa{};
}

unsigned PriznakyMysi(const S_StavMysi& s, UdalostMysi u) {
  // Copies of the reported buttons, which the event then corrects. The result is therefore the
  // same whether or not the toolkit has already counted the button that is just going down or up.
  bool leve = s.leve, prave = s.prave, prostredni = s.prostredni;
  switch (u) {
    case UdalostMysi::leve_dolu:
    case UdalostMysi::leve_dvakrat: leve = true; break;
    case UdalostMysi::leve_nahoru: leve = false; break;
    case UdalostMysi::prave_dolu: prave = true; break;
    case UdalostMysi::prave_nahoru: prave = false; break;
    case UdalostMysi::prostredni_dolu: prostredni = true; break;
    case UdalostMysi::prostredni_nahoru: prostredni = false; break;
    // A move or a wheel turn changes no button, so the reported state stands.
    case UdalostMysi::pohyb:
    case UdalostMysi::kolecko: break;
  }
  // With the usual MK_ values, a left press with Shift held gives 1 + 4 = 5, even if s.leve was
  // still false.
  unsigned f = 0;
  if (leve) f |= MK_LBUTTON;
  if (prave) f |= MK_RBUTTON;
  if (s.shift) f |= MK_SHIFT;
  if (s.ctrl) f |= MK_CONTROL;
  if (prostredni) f |= MK_MBUTTON;
  // These are the bits of MK_XBUTTON1 and MK_XBUTTON2. No event kind exists for the two extra
  // buttons, so they are passed on as reported.
  if (s.x1) f |= 0x20;
  if (s.x2) f |= 0x40;
  return f;
}

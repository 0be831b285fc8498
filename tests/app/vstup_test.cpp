// The key numbers and pointer flags the view hands the engine, which compares them exactly.

#include <gtest/gtest.h>

#include <wx/defs.h>

#include "drawing/kresli.h"
#include "vstup.h"

TEST(Vstup, KeysGetTheNumbersOfTheOldKeyMessages) {
  const struct {
    int wx;
    unsigned kod;
    unsigned priznaky;
  } pripady[] = {
      {WXK_ESCAPE, 27, 0x01},         {WXK_RETURN, 13, 0x1C},       {WXK_NUMPAD_ENTER, 13, 0x11C},
      {WXK_SPACE, 32, 0x39},          {WXK_PAGEUP, 33, 0x149},      {WXK_PAGEDOWN, 34, 0x151},
      {WXK_END, 35, 0x14F},           {WXK_HOME, 36, 0x147},        {WXK_LEFT, 37, 0x14B},
      {WXK_UP, 38, 0x148},            {WXK_RIGHT, 39, 0x14D},       {WXK_DOWN, 40, 0x150},
      // the keypad's navigation keys are the same keys without the extended bit
      {WXK_NUMPAD_HOME, 36, 0x47},    {WXK_NUMPAD_LEFT, 37, 0x4B},  {WXK_NUMPAD_PAGEDOWN, 34, 0x51},
      {WXK_NUMPAD_ADD, 107, 0x4E},    {WXK_NUMPAD_SUBTRACT, 109, 0x4A},
      // the main keyboard's plus and minus are other keys than the keypad's
      {'+', 187, 0x0D},               {'-', 189, 0x0C},             {'=', 187, 0x0D},
      {',', 188, 0x33},               {'.', 190, 0x34},             {'<', 188, 0x33},
      {'D', 68, 0},                   {'d', 68, 0},                 {'M', 77, 0},
      {'P', 80, 0},                   {'Z', 90, 0},                 {'7', 55, 0},
      {WXK_NUMPAD0, 96, 0},           {WXK_NUMPAD9, 105, 0},        {WXK_F1, 112, 0},
      {WXK_F12, 123, 0},              {WXK_DELETE, 46, 0x153},      {WXK_BACK, 8, 0x0E},
      {WXK_SHIFT, 16, 0x2A},          {WXK_CONTROL, 17, 0x1D},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.wx);
    const S_Klavesa k = PrevedKlavesu(p.wx);
    EXPECT_EQ(k.kod, p.kod);
    EXPECT_EQ(k.priznaky, p.priznaky);
  }
  // keys the engine has no number for
  for (int wx : {static_cast<int>(WXK_NONE), 0x1F600, static_cast<int>(WXK_WINDOWS_MENU) + 1000})
    EXPECT_EQ(PrevedKlavesu(wx).kod, 0u) << wx;
}

TEST(Vstup, PointerFlagsAreThoseOfTheOldPointerMessages) {
  S_StavMysi nic;
  S_StavMysi leve;
  leve.leve = true;
  S_StavMysi ctrl;
  ctrl.ctrl = true;
  S_StavMysi shift;
  shift.shift = true;
  S_StavMysi obe;
  obe.leve = obe.prave = true;
  S_StavMysi vse;
  vse.leve = vse.prave = vse.prostredni = vse.shift = vse.ctrl = vse.x1 = vse.x2 = true;
  const struct {
    S_StavMysi stav;
    UdalostMysi udalost;
    unsigned priznaky;
  } pripady[] = {
      {nic, UdalostMysi::pohyb, 0},
      // a press counts its own button even when the toolkit reports the state before it
      {nic, UdalostMysi::leve_dolu, MK_LBUTTON},
      {ctrl, UdalostMysi::leve_dolu, MK_LBUTTON | MK_CONTROL},  // 9: the Ctrl click
      {leve, UdalostMysi::leve_dolu, MK_LBUTTON},
      {nic, UdalostMysi::leve_dvakrat, MK_LBUTTON},
      // a release leaves its own button out
      {leve, UdalostMysi::leve_nahoru, 0},
      {obe, UdalostMysi::prave_nahoru, MK_LBUTTON},
      {leve, UdalostMysi::prave_dolu, MK_LBUTTON | MK_RBUTTON},  // 3: both held
      {nic, UdalostMysi::prostredni_dolu, MK_MBUTTON},           // 16: the pan
      {shift, UdalostMysi::pohyb, MK_SHIFT},                     // 4: the pan
      {leve, UdalostMysi::pohyb, MK_LBUTTON},                    // the drags
      {ctrl, UdalostMysi::kolecko, MK_CONTROL},                  // 8: the finer wheel
      {vse, UdalostMysi::pohyb, 0x7F},
  };
  for (const auto& p : pripady) EXPECT_EQ(PriznakyMysi(p.stav, p.udalost), p.priznaky);
}

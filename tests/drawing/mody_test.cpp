// The tool-mode state: which setter clears what, the end of a click, the held keys and the
// pointer flags that pan.

#include "drawing/mody.h"

#include <gtest/gtest.h>

#include "drawing/kresli.h"

namespace {

// The mode flags, in the order of the table below.
struct S_Mody {
  int zoom, niv, soubeh, info, kota, popis, move, pan;
};
S_Mody Flagy(const C_ModyKresleni& m) {
  return S_Mody{m.VratZoom(),      m.VratPosunNiv(),   m.VratPosunSoubeh(), m.VratInfo(),
                m.VratVlozitKotu(), m.VratVlozitPopis(), m.VratMove(),        m.VratPan()};
}
bool operator==(const S_Mody& a, const S_Mody& b) {
  return a.zoom == b.zoom && a.niv == b.niv && a.soubeh == b.soubeh && a.info == b.info &&
         a.kota == b.kota && a.popis == b.popis && a.move == b.move && a.pan == b.pan;
}
void PrintTo(const S_Mody& m, std::ostream* os) {
  *os << "zoom " << m.zoom << " niv " << m.niv << " soubeh " << m.soubeh << " info " << m.info
      << " kota " << m.kota << " popis " << m.popis << " move " << m.move << " pan " << m.pan;
}

class Mody : public ::testing::Test {
 protected:
  void SetUp() override { UvolniDrzeneKlavesy(); }
  void TearDown() override { UvolniDrzeneKlavesy(); }
};

}  // namespace

TEST_F(Mody, EachSetterLeavesOnlyItsOwnMode) {
  struct {
    void (C_ModyKresleni::*setter)();
    S_Mody po;
  } pripady[] = {
      {&C_ModyKresleni::NastavZoom, {1, 0, 0, 0, 0, 0, 0, 0}},
      {&C_ModyKresleni::NastavInfo, {0, 0, 0, 1, 0, 0, 0, 0}},
      {&C_ModyKresleni::NastavPosunNiv, {0, 1, 0, 0, 0, 0, 0, 0}},
      {&C_ModyKresleni::NastavPosunSoubeh, {0, 0, 1, 0, 0, 0, 0, 0}},
      {&C_ModyKresleni::NastavVlozitKotu, {0, 0, 0, 0, 1, 0, 0, 0}},
      {&C_ModyKresleni::NastavVlozitPopis, {0, 0, 0, 0, 0, 1, 0, 0}},
      {&C_ModyKresleni::NastavMove, {0, 0, 0, 0, 0, 0, 1, 0}},
  };
  for (const auto& p : pripady) {
    // from every other mode, with the pan flag on as well
    for (const auto& predtim : pripady) {
      C_ModyKresleni m;
      (m.*predtim.setter)();
      m.NastavPodleTlacitek(MK_SHIFT);
      ASSERT_EQ(m.VratPan(), 1);
      (m.*p.setter)();
      EXPECT_EQ(Flagy(m), p.po);
    }
  }
}

TEST_F(Mody, PersistentMoveSurvivesEveryReset) {
  C_ModyKresleni m;
  EXPECT_EQ(m.VratPanX(), -1);
  EXPECT_EQ(m.VratTrvalyMove(), 0);
  m.NastavMove();
  EXPECT_EQ(m.VratTrvalyMove(), 1);
  m.NastavInfo();
  m.Vynuluj();
  m.KonecKliku();
  EXPECT_EQ(m.VratMove(), 0);
  EXPECT_EQ(m.VratTrvalyMove(), 1);
}

TEST_F(Mody, ResetsClearTheirOwnFlagsOnly) {
  C_ModyKresleni m;
  m.NastavPosunNiv();
  NastavDrzenouKlavesu(VK_Z, true);
  NastavDrzenouKlavesu(VK_Q, true);
  m.NastavPodleKlaves(MK_LBUTTON | MK_CONTROL);
  EXPECT_EQ(Flagy(m), (S_Mody{1, 1, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(m.VratCtrlKlik(), 1);
  m.KonecKliku();  // zoom, move and Ctrl click
  EXPECT_EQ(Flagy(m), (S_Mody{0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.VratCtrlKlik(), 0);

  m.NastavVlozitPopis();
  m.NastavPodleTlacitek(MK_MBUTTON);
  m.Vynuluj();  // pan, zoom, insert mark and label, move, Ctrl click; the drags stay
  EXPECT_EQ(Flagy(m), (S_Mody{0, 0, 0, 0, 0, 0, 0, 0}));
  m.NastavPosunSoubeh();
  m.Vynuluj();
  EXPECT_EQ(m.VratPosunSoubeh(), 1);
}

TEST_F(Mody, HeldKeysAndClickValues) {
  struct {
    unsigned klavesa;  // held, 0 for none
    int hodnota;       // the click's value
    S_Mody po;
    int ctrl;
  } pripady[] = {
      {0, MK_LBUTTON, {0, 0, 0, 1, 0, 0, 0, 0}, 0},
      {0, MK_LBUTTON | MK_CONTROL, {0, 0, 0, 1, 0, 0, 0, 0}, 1},
      {VK_Z, MK_LBUTTON, {1, 0, 0, 1, 0, 0, 0, 0}, 0},  // zoom joins the mode in force
      {VK_K, MK_LBUTTON, {0, 0, 0, 0, 1, 0, 0, 0}, 0},
      {0, 75, {0, 0, 0, 0, 1, 0, 0, 0}, 0},  // L+R+Ctrl+X2 is the K key's number
      {VK_P, MK_LBUTTON, {0, 0, 0, 0, 0, 1, 0, 0}, 0},
      {0, 80, {0, 0, 0, 0, 0, 1, 0, 0}, 0},  // M+X2 is the P key's number
      {VK_Q, MK_LBUTTON | MK_CONTROL, {0, 0, 0, 1, 0, 0, 1, 0}, 1},
  };
  for (const auto& p : pripady) {
    C_ModyKresleni m;
    m.NastavInfo();
    UvolniDrzeneKlavesy();
    if (p.klavesa) NastavDrzenouKlavesu(p.klavesa, true);
    m.NastavPodleKlaves(p.hodnota);
    EXPECT_EQ(Flagy(m), p.po) << p.klavesa << " " << p.hodnota;
    EXPECT_EQ(m.VratCtrlKlik(), p.ctrl) << p.klavesa << " " << p.hodnota;
  }
  // a key let go, or all of them when the view loses the focus
  NastavDrzenouKlavesu(VK_K, true);
  NastavDrzenouKlavesu(VK_K, false);
  EXPECT_FALSE(JeKlavesaDrzena(VK_K));
  NastavDrzenouKlavesu(VK_P, true);
  NastavDrzenouKlavesu(VK_Z, true);
  UvolniDrzeneKlavesy();
  EXPECT_FALSE(JeKlavesaDrzena(VK_P));
  EXPECT_FALSE(JeKlavesaDrzena(VK_Z));
  NastavDrzenouKlavesu(100000, true);  // out of range: ignored
  EXPECT_FALSE(JeKlavesaDrzena(100000));
}

TEST_F(Mody, OnlyExactlyShiftOrTheMiddleButtonPans) {
  struct {
    unsigned flags;
    int pan;
  } pripady[] = {{MK_SHIFT, 1}, {MK_MBUTTON, 1}, {MK_SHIFT | MK_LBUTTON, 0},
                 {MK_MBUTTON | MK_CONTROL, 0}, {0, 0}, {MK_LBUTTON, 0}};
  for (const auto& p : pripady) {
    C_ModyKresleni m;
    m.NastavPanBod(10, 20);
    m.NastavPodleTlacitek(p.flags);
    EXPECT_EQ(m.VratPan(), p.pan) << p.flags;
    EXPECT_EQ(m.VratPanX(), p.pan ? 10 : -1) << p.flags;  // a pan ended forgets its anchor
  }
}

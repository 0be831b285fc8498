// The record storage of the display list: stable addresses, order, and records reused after
// the list is emptied that carry nothing over from their earlier use.

#include "drawing/zasoba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/kresli.h"

namespace {

TEST(Zasoba, KeepsAddressesAndOrderAcrossBlocksAndReusesThemAfterClear) {
  C_Zasoba<int, 4> z;
  std::vector<int*> adresy;
  for (int i = 0; i < 11; ++i) {
    int& x = z.Pridej();
    x = i;
    adresy.push_back(&x);
  }
  ASSERT_EQ(z.size(), 11u);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(adresy[i], &z[i]);
  int oc = 0;
  for (int x : z) EXPECT_EQ(x, oc++);
  EXPECT_EQ(oc, 11);

  // the last one forgotten at a block's start and at its middle, then added again in place
  z.pop_back();
  z.pop_back();
  EXPECT_EQ(&z.Pridej(), adresy[9]);
  EXPECT_EQ(&z.Pridej(), adresy[10]);
  EXPECT_EQ(&z.Pridej(), &z[11]);
  z.pop_back();

  z.clear();
  EXPECT_TRUE(z.empty());
  EXPECT_EQ(z.begin(), z.end());
  for (int i = 0; i < 11; ++i) EXPECT_EQ(&z.Pridej(), adresy[i]) << i;
}

TEST(Zasoba, GivesBackWhatASmallerFillingDoesNotNeed) {
  C_Zasoba<std::string, 2> z;
  for (int i = 0; i < 40; ++i) z.Pridej() = "dlouhý text, který se do krátkého řetězce nevejde";
  z.clear();  // the large filling just ended: every block stays
  for (int i = 0; i < 40; ++i) z.Pridej();
  z.clear();
  z.Pridej();
  z.clear();  // one record: at most four blocks stay
  // blocks beyond the ones kept are new: their strings are empty again
  for (int i = 0; i < 40; ++i) {
    std::string& s = z.Pridej();
    if (i >= 8) {
      EXPECT_TRUE(s.empty()) << i;
    }
  }
}

// A rebuild writes every record anew: what an earlier list set on a record must not show in the
// next one that reuses it.
TEST(Zasoba, ReusedDisplayRecordsStartFromTheirDefaults) {
  CKresli k;
  k.PridejLine(1, 2, 3, 4, nullptr, VKT_POTRUBI);
  k.LastLineNastavBarvu(0xFF);
  k.LastLineNastavStyl(plt::PEN_DOT);
  k.LastLineNastavTloustku(3);
  k.VratPrvniLine()->line->state = 2;
  k.PridejText(6, 5, 6, 25, 90, "starý", nullptr, VKT_POTRUBI);
  k.LastTextNastavBarvu(0xFF00);
  k.PridejElipsu(0, 0, 10, 10, nullptr, 1);
  k.LastEllipseNastavBarvu(0xFF);
  C_Shape* sh = k.PridejShape(3);
  ASSERT_NE(sh, nullptr);
  sh->PridejBod(1, 1);
  sh->pen_colour = sh->fill_colour = 0xFF;
  k.UvolniVektory();
  EXPECT_EQ(k.VratPrvniLine(), nullptr);
  EXPECT_EQ(k.VratPrvniText(), nullptr);

  k.PridejLine(7, 8, 9, 10, nullptr, 1);
  k.PridejText(0, 1, 1, 10, 0, static_cast<const char*>(nullptr), nullptr, 1);
  k.PridejText(0, 1, 1, 10, 0, "nový", nullptr, 1);
  k.PridejElipsu(1, 1, 2, 2, nullptr, 1);
  C_Shape* sh2 = k.PridejShape(5);
  ASSERT_NE(sh2, nullptr);

  const SL_Line* l = k.VratPrvniLine();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->next, nullptr);
  EXPECT_EQ(l->line->colour, 0u);
  EXPECT_EQ(l->line->style, plt::PEN_SOLID);
  EXPECT_EQ(l->line->width, 1);
  EXPECT_EQ(l->line->state, 0);
  EXPECT_EQ(l->line->TypVkt, 1);
  const SL_Text* t = k.VratPrvniText();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->text->text.has_value());
  EXPECT_EQ(t->text->colour, 0u);
  EXPECT_EQ(t->text->escapement, 0);
  ASSERT_NE(t->next, nullptr);
  EXPECT_EQ(t->next->text->text.value_or(""), "nový");
  EXPECT_EQ(t->next->next, nullptr);
  EXPECT_EQ(k.VratPrvniEllipse()->ellipse->colour, 0u);
  EXPECT_EQ(k.VratPrvniEllipse()->next, nullptr);
  EXPECT_EQ(sh2->VratPocet(), 0);
  EXPECT_EQ(sh2->pen_colour, 0u);
  EXPECT_EQ(sh2->fill_colour, 0u);
  EXPECT_EQ(sh2->TypVkt, 5);
  EXPECT_EQ(k.VratPrvniShape()->next, nullptr);
}

}  // namespace

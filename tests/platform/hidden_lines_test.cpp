// Which lines of a paint still show: only lines wholly painted over by later ones are left out.

#include "platform/hidden_lines.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using plt::HeldLine;
using plt::PenSpec;

namespace {

enum : std::uint32_t { BLACK, RED, DOTTED, WIDE3, WIDE2, NONE };
const std::vector<PenSpec> kPens = {
    {plt::PEN_SOLID, 1, 0},
    {plt::PEN_SOLID, 0, plt::Rgb(255, 0, 0)},  // a hairline is one pixel too
    {plt::PEN_DOT, 1, 0},
    {plt::PEN_SOLID, 3, 0},
    {plt::PEN_SOLID, 2, 0},
    {plt::PEN_NULL, 1, 0},
};

std::vector<int> Shown(const std::vector<HeldLine>& lines, plt::Rect area = {0, 0, 100, 100}) {
  std::vector<unsigned char> shown, scratch;
  plt::MarkShownLines(lines, kPens, area, shown, scratch);
  return std::vector<int>(shown.begin(), shown.end());
}

}  // namespace

TEST(MarkShownLines, OnlyWhatLaterLinesPaintOverWhollyIsLeftOut) {
  struct Case {
    const char* what;
    std::vector<HeldLine> lines;
    std::vector<int> shown;
  } cases[] = {
      {"painted over by a longer line", {{10, 10, 30, 10, BLACK}, {31, 10, 9, 10, RED}}, {0, 1}},
      // a tenth of its end pixels is left in sight, and a hundredth when drawn twice more
      {"the same line again", {{10, 10, 30, 10, BLACK}, {30, 10, 10, 10, RED}}, {1, 1}},
      {"and again", {{10, 10, 30, 10, BLACK}, {30, 10, 10, 10, RED}, {10, 10, 30, 10, RED}},
       {0, 1, 1}},
      {"an earlier line never hides a later one",
       {{10, 10, 30, 10, RED}, {15, 10, 20, 10, BLACK}}, {1, 1}},
      {"painted over in part", {{10, 10, 30, 10, BLACK}, {10, 10, 20, 10, RED}}, {1, 1}},
      {"over in two pieces",
       {{10, 10, 30, 10, BLACK}, {8, 10, 20, 10, RED}, {19, 10, 32, 10, RED}}, {0, 1, 1}},
      {"vertical lines alike", {{40, 5, 40, 50, RED}, {40, 2, 40, 60, BLACK}}, {0, 1}},
      {"a dotted line has gaps", {{10, 10, 30, 10, BLACK}, {10, 10, 30, 10, DOTTED}}, {1, 1}},
      {"but is hidden like any other", {{10, 10, 30, 10, DOTTED}, {9, 10, 31, 10, BLACK}}, {0, 1}},
      {"a sloped line inks its edges in part",
       {{10, 10, 30, 30, BLACK}, {10, 10, 30, 30, RED}}, {1, 1}},
      {"a sloped line is hidden with its edges",
       {{10, 12, 30, 14, RED}, {8, 9, 32, 9, WIDE3}, {8, 12, 32, 12, WIDE3}, {8, 15, 32, 15, WIDE3},
        {8, 18, 32, 18, WIDE3}},
       {0, 1, 1, 1, 1}},
      {"an invisible pen shows nothing and hides nothing",
       {{10, 10, 30, 10, BLACK}, {10, 10, 30, 10, NONE}}, {1, 0}},
      {"a three-pixel pen covers the rows beside its axis",
       {{10, 11, 30, 11, RED}, {10, 9, 30, 9, RED}, {10, 10, 30, 10, WIDE3}}, {0, 0, 1}},
      {"but not the row after", {{10, 12, 30, 12, RED}, {10, 10, 30, 10, WIDE3}}, {1, 1}},
      {"nor what its round caps reach past the ends",
       {{7, 10, 9, 10, RED}, {10, 10, 30, 10, WIDE3}}, {1, 1}},
      // an even pen lies on the pixel edges: rows 9 and 10, and its far end is a cap
      {"a two-pixel pen", {{10, 9, 20, 9, RED}, {10, 10, 29, 10, RED}, {10, 10, 30, 10, WIDE2}},
       {0, 0, 1}},
      {"and its far end pixel", {{29, 10, 30, 10, RED}, {10, 10, 30, 10, WIDE2}}, {1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.lines), c.shown) << c.what;
}

// The end pixel of a one-pixel line holds its cap: nine tenths inked. One end over a pixel leaves
// a tenth of what lies below in sight, two leave a hundredth (or a tenth, in one stroke).
TEST(MarkShownLines, TwoLineEndsHideAPixelOneDoesNot) {
  const HeldLine short_red{5, 5, 6, 5, RED};
  const std::vector<HeldLine> one_end = {short_red, {5, 5, 5, 9, BLACK}, {6, 5, 6, 9, BLACK}};
  EXPECT_EQ(Shown(one_end), (std::vector<int>{1, 1, 1}));
  std::vector<HeldLine> two_ends = one_end;
  two_ends.push_back({5, 1, 5, 5, BLACK});
  two_ends.push_back({6, 1, 6, 5, BLACK});
  EXPECT_EQ(Shown(two_ends), (std::vector<int>{0, 1, 1, 1, 1}));
  // the inner pixels of a line are inked wholly
  EXPECT_EQ(Shown({short_red, {4, 5, 7, 5, BLACK}}), (std::vector<int>{0, 1}));
}

TEST(MarkShownLines, OnlyTheAreaCounts) {
  // outside the area nothing shows; a line reaching in shows by its pixels inside
  EXPECT_EQ(Shown({{-50, -5, -10, -5, BLACK}, {200, 10, 300, 10, BLACK}}),
            (std::vector<int>{0, 0}));
  EXPECT_EQ(Shown({{-50, 10, 30, 10, RED}, {-1, 10, 31, 10, BLACK}}), (std::vector<int>{0, 1}));
  EXPECT_EQ(Shown({{-50, 10, 30, 10, RED}, {1, 10, 30, 10, BLACK}}), (std::vector<int>{1, 1}));
  // the area need not start at the origin, and ends far out of range do no harm
  const plt::Rect inner{20, 20, 40, 40};
  EXPECT_EQ(Shown({{0, 30, 100, 30, RED}, {19, 30, 41, 30, BLACK}}, inner),
            (std::vector<int>{0, 1}));
  EXPECT_EQ(Shown({{INT_MIN, 30, INT_MAX, 30, RED}, {INT_MIN, 30, INT_MAX, 30, BLACK},
                   {INT_MIN, INT_MIN, INT_MAX, INT_MAX, RED}},
                  inner),
            (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(Shown({{10, 10, 30, 10, BLACK}}, plt::Rect{0, 0, 0, 0}), (std::vector<int>{0}));
}

// Plane geometry on tables of cases, the degenerate ones included.

#include "drawing/geometrie.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "drawing/kresli.h"

// The sheet's y grows downwards, so 90 degrees leads to a smaller y. Coordinates are cut toward
// zero, which makes the short factor visible: at 90 degrees 99.99.. becomes 99, and 45 degrees
// turns 70.71 into 70. At 180 and 270 degrees the full 100 is expected, so one formula for the
// whole circle would change these results.
TEST(Geometrie, BodVeSmeruTruncatesPerQuadrantWithTheOldFactor) {
  struct Case {
    int d;
    float angle;
    int x, y;
  } cases[] = {
      {100, 0, 100, 0},   {100, 90, 0, -99},  // the factor is a little short of pi/180
      {100, 180, -100, 0}, {100, 270, 0, 100}, {100, 360, 99, 0}, {100, 45, 70, -70},
      {100, 135, -70, -70}, {100, 225, -70, 70}, {100, 315, 70, 70}, {0, 123, 0, 0},
  };
  for (const Case& c : cases) {
    int x = 0, y = 0;
    ASSERT_TRUE(VratBodVeSmeru(c.d, c.angle, 10, 20, x, y)) << c.angle;
    EXPECT_EQ(x, 10 + c.x) << c.angle;
    EXPECT_EQ(y, 20 + c.y) << c.angle;
  }
}

TEST(Geometrie, BodVeSmeruRefusesAnglesAbove360) {
  // Odd start values show that a refused call leaves both outputs untouched.
  int x = -7, y = -8;
  EXPECT_FALSE(VratBodVeSmeru(100, 360.5f, 0, 0, x, y));
  EXPECT_EQ(x, -7);
  EXPECT_EQ(y, -8);
  // negative angles take the first quadrant's branch
  ASSERT_TRUE(VratBodVeSmeru(100, -90, 0, 0, x, y));
  // Minus 90 degrees points down the sheet, so y is positive. It comes out as 99, while the
  // equivalent 270 degrees in the table above gives 100.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 99);
}

// Angles run counterclockwise as seen on the sheet: up and to the right is 45, down and to the
// right is 315. Two equal points give 270, the same as a line straight down, so the result alone
// does not reveal a zero length.
TEST(Geometrie, UhelUsecky) {
  struct Case {
    int x1, y1, x2, y2;
    double uhel;
  } cases[] = {
      {0, 0, 0, 0, 270}, {0, 0, 10, -10, 45}, {0, 0, 10, 0, 0},    {0, 0, -10, 0, 180},
      {0, 0, 0, -5, 90}, {0, 0, 0, 5, 270},   {0, 0, 10, 10, 315}, {5, 5, -5, 15, 225},
  };
  for (const Case& c : cases)
    // the degree factor is the program's own, a little off 180/pi
    EXPECT_NEAR(VratUhelUsecky(c.x1, c.y1, c.x2, c.y2), c.uhel, 1e-7)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

// The expected values follow 180 + a2 - a1 brought into 0 to 360: for 350 and 10 that is 180 - 340
// = -160, hence 200. Equal angles therefore give 180, not 0. The two half turns stay distinct, one
// giving 0 and the other 360.
TEST(Geometrie, RozdilUhlu) {
  struct Case {
    float a1, a2;
    double r;
  } cases[] = {{350, 10, 200}, {10, 350, 160}, {0, 180, 0}, {180, 0, 360}, {90, 90, 180}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(VratRozdilUhlu(c.a1, c.a2), c.r) << c.a1 << " " << c.a2;
}

TEST(Geometrie, BodySipky) {
  int f1x, f1y, tx, ty, f2x, f2y;
  // With width 10 the outer points lie 5 to either side of the line, 20 back from its end at x =
  // 100. The middle point is at 80 + 10 x (1 - 1/5) = 88.
  ASSERT_TRUE(VratBodySipky(0, 0, 100, 0, 10, f1x, f1y, tx, ty, f2x, f2y, 5.0f));
  EXPECT_EQ(f1x, 80);
  EXPECT_EQ(f1y, 5);
  EXPECT_EQ(f2x, 80);
  EXPECT_EQ(f2y, -5);
  EXPECT_EQ(tx, 88);  // width x (1 - 1/ratio) beyond the base
  EXPECT_EQ(ty, 0);

  // Six different values, so a refused call that wrote or swapped any output would show.
  int o[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(VratBodySipky(0, 0, 4, 0, 10, o[0], o[1], o[2], o[3], o[4], o[5], 3.8f));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(o[i], i + 1);
}

// The distance is to the segment, not to the endless line: for (15, 5) the foot stops at the end
// (10, 0), giving hypot(5, 5). The foot is returned in whole units, but the distance does not come
// from that cut foot: for (0, 20) the foot reads (9, 10) while the distance is still hypot(10,
// 10).
TEST(Geometrie, VzdalenostBoduOdPrimky) {
  struct Case {
    int px, py, x1, y1, x2, y2;
    double d;
    int fx, fy;
  } cases[] = {
      {5, 5, 0, 0, 10, 0, 5, 5, 0},
      {15, 5, 0, 0, 10, 0, std::hypot(5.0, 5.0), 10, 0},
      {-3, 4, 0, 0, 10, 0, 5, 0, 0},
      {3, 5, 0, 0, 0, 10, 3, 0, 5},
      {3, 20, 0, 0, 0, 10, std::hypot(3.0, 10.0), 0, 10},
      {3, 4, 0, 0, 0, 0, 5, 0, 0},  // a point segment: the horizontal rule wins
      {20, 0, 0, 0, 10, 10, std::hypot(10.0, 10.0), 10, 10},  // past the end: the end
      {0, 20, 0, 0, 10, 10, std::hypot(10.0, 10.0), 9, 10},  // the foot is truncated: 9.99..
      // an end at a level far off the sheet, saturated at the int range
      {3, 1000, 0, INT_MIN, 0, -5, std::hypot(3.0, 1005.0), 0, -5},
      {3, -1000, 0, INT_MAX, 0, 5, std::hypot(3.0, 1005.0), 0, 5},
      {1000, 4, INT_MIN, 0, -5, 0, std::hypot(1005.0, 4.0), -5, 0},
      {1000, 10, INT_MIN, 0, 0, 10, 1000, 0, 10},
  };
  // The rows with INT_MIN and INT_MAX hold only if differences are formed in a type wider than
  // int, since 1000 - INT_MIN does not fit.
  for (const Case& c : cases) {
    int fx = -99, fy = -99;
    EXPECT_NEAR(CKresli::VzdalenostBoduOdPrimky(c.px, c.py, c.x1, c.y1, c.x2, c.y2, fx, fy), c.d,
                1e-9)
        << c.px << "," << c.py;
    EXPECT_EQ(fx, c.fx) << c.px << "," << c.py;
    EXPECT_EQ(fy, c.fy) << c.px << "," << c.py;
  }
  // inside a sloped segment: the exact perpendicular distance
  int fx, fy;
  EXPECT_NEAR(CKresli::VzdalenostBoduOdPrimky(0, 10, 0, 0, 10, 10, fx, fy), 10 / std::sqrt(2.0),
              1e-9);
  EXPECT_NEAR(fx, 5, 1);
  EXPECT_NEAR(fy, 5, 1);
}

// The result is a code, not a count: 0 for no point, 1 for two points, 100 for a touch, which
// writes the same point twice. The line is endless: the one through (0, 0) and (1, 1) also yields
// (-1, -1).
TEST(Geometrie, PrusecikSKruznici) {
  struct Case {
    double x1, y1, x2, y2, cx, cy, r;
    int vysledek;
    double ax, ay, bx, by;
  } cases[] = {
      {-5, 0, 5, 0, 0, 1, 1, 100, 0, 0, 0, 0},         // touches
      {-5, 0, 5, 0, 0, 0, 2, 1, 2, 0, -2, 0},          // horizontal: larger x first
      {-5, 5, 5, 5, 0, 0, 1, 0, 0, 0, 0, 0},           // misses
      {1, -5, 1, 5, 0, 0, 1, 100, 1, 0, 1, 0},         // vertical, touching
      {0, -5, 0, 5, 0, 0, 2, 1, 0, 2, 0, -2},          // vertical: larger y first
      {3, -5, 3, 5, 0, 0, 1, 0, 0, 0, 0, 0},
      {0, 0, 1, 1, 0, 0, std::sqrt(2.0), 1, 1, 1, -1, -1},  // sloped
      {0, 10, 1, 11, 0, 0, 1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    const int v = SpoctiPrusecikSKruznici(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy, c.r, ax, ay, bx, by);
    EXPECT_EQ(v, c.vysledek) << c.x1 << "," << c.y1;
    // On a miss the zeros in the table only fill the row.
    if (v == 0) continue;
    EXPECT_NEAR(ax, c.ax, 1e-9);
    EXPECT_NEAR(ay, c.ay, 1e-9);
    EXPECT_NEAR(bx, c.bx, 1e-9);
    EXPECT_NEAR(by, c.by, 1e-9);
  }
}

TEST(Geometrie, PrusecikUsecek) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool jen;
    bool vysledek;
    double px, py;  // NaN: not written
  } cases[] = {
      {0, 0, 10, 10, 0, 5, 10, 15, false, false, NAN, NAN},   // parallel
      {0, 0, 0, 10, 5, 0, 5, 10, false, false, NAN, NAN},     // both vertical
      {0, 0, 1, 1, 10, 0, 9, 1, true, false, 5, 5},           // lines cross outside both
      {0, 0, 1, 1, 10, 0, 9, 1, false, true, 5, 5},
      {0, -5, 0, 5, -5, 0, 5, 0, true, true, 0, 0},           // first vertical
      {0, 0, 0, 5, -5, 0, 5, 0, true, false, 0, 0},           // ... touching its end is out
      {-5, 0, 5, 0, 0, -5, 0, 5, true, true, 0, 0},           // second vertical
      {0, 0, 10, 0, 10, -5, 10.00005, 5, true, true, 10.00005, 0},  // near-vertical, at the end
      {0, 0, 10, 10, 0, 10, 10, 0, true, true, 5, 5},
  };
  for (const Case& c : cases) {
    // NaN reveals whether the call wrote a point. Parallel lines must leave it, yet lines that
    // cross outside the segments write (5, 5) even when jen is true and the result is false.
    double px = NAN, py = NAN;
    EXPECT_EQ(SpoctiPrusecikUsecek(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, px, py, c.jen),
              c.vysledek)
        << c.x1 << "," << c.y1 << " " << c.x3 << "," << c.y3 << " " << c.jen;
    if (std::isnan(c.px)) {
      EXPECT_TRUE(std::isnan(px));
    } else {
      EXPECT_NEAR(px, c.px, 1e-9);
      EXPECT_NEAR(py, c.py, 1e-9);
    }
  }
}

// Zeros go only after a decimal point, and one digit always stays behind it: 3.0000 becomes 3.0,
// while 100 is left alone. The buffer and string overloads must agree on each case.
TEST(Geometrie, OdstranKoncoveNuly) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"2.5000", "2.5"}, {"3.0000", "3.0"}, {"100", "100"}, {"10", "10"},
               {"0.1000", "0.1"}, {"1.00", "1.0"},   {"12.3400", "12.34"}, {"", ""}};
  for (const Case& c : cases) {
    char buf[32];
    std::strcpy(buf, c.in);
    OdstranKoncoveNuly(buf);
    EXPECT_STREQ(buf, c.out) << c.in;
    std::string s = c.in;
    OdstranKoncoveNuly(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
  // A null pointer is accepted; returning at all is the check.
  OdstranKoncoveNuly(static_cast<char*>(nullptr));
}

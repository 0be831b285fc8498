// Pure helpers of the drawing targets: text placement, face names, dashes, clipping.

#include "platform/render_target.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using plt::Point;
using plt::TextAnchorInput;

TEST(TextTopLeft, AlignmentInTheRotatedFrame) {
  struct Case {
    unsigned flags;
    int esc;
    Point expected;
  } cases[] = {
      // w 100, h 20, descent 4, reference point (300, 50)
      {0, 0, {300, 50}},      // left top
      {2, 0, {200, 50}},      // right
      {6, 0, {250, 50}},      // centre (holds the right bit)
      {8, 0, {300, 30}},      // bottom
      {24, 0, {300, 34}},     // base line: up by the ascent
      {14, 0, {250, 30}},     // centre bottom: a band label
      {10, 0, {200, 30}},     // right bottom
      {10, 900, {280, 150}},  // vertical, right bottom: the stationing column
      {2, 2700, {300, -50}},  // reading down, right: ends at the point
      {0, 1800, {300, 50}},   // upside down, left top: the box lies up and left
      {6, 1800, {350, 50}},
      {24, 900, {284, 50}},
  };
  for (const Case& c : cases) {
    TextAnchorInput in;
    in.x = 300;
    in.y = 50;
    in.flags = c.flags;
    in.escapement = c.esc;
    in.width = 100;
    in.height = 20;
    in.descent = 4;
    EXPECT_EQ(plt::TextTopLeft(in), c.expected) << "flags " << c.flags << " esc " << c.esc;
  }
}

TEST(MapFaceName, CodePageSuffixesAndMetricTwins) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Arial CE", "Liberation Sans"}, {"Arial CYR", "Liberation Sans"},
      {"Arial", "Liberation Sans"},    {"Arial Baltic", "Liberation Sans"},
      {"Times New Roman CE", "Liberation Serif"}, {"Courier New Greek", "Liberation Mono"},
      {"DejaVu Sans", "DejaVu Sans"},  {"", "Liberation Sans"},
      {"CE", "CE"},                    {"Verdana Tur", "Verdana"},
  };
  for (const Case& c : cases) EXPECT_EQ(plt::MapFaceName(c.in), c.out) << c.in;
}

TEST(DashesOf, SolidAndInvisibleHaveNone) {
  EXPECT_EQ(plt::DashesOf(plt::PEN_SOLID).count, 0);
  EXPECT_EQ(plt::DashesOf(plt::PEN_NULL).count, 0);
  EXPECT_EQ(plt::DashesOf(plt::PEN_DOT).count, 2);
  EXPECT_EQ(plt::DashesOf(plt::PEN_DASHDOT).count, 4);
  EXPECT_EQ(plt::DashesOf(plt::PEN_DASHDOTDOT).count, 6);
  EXPECT_EQ(plt::Rgb(0, 0, 255), 0xFF0000u);
  EXPECT_EQ(plt::RedOf(0x00332211), 0x11);
  EXPECT_EQ(plt::BlueOf(0x00332211), 0x33);
}

TEST(ClipSegment, Cases) {
  struct Case {
    double x1, y1, x2, y2;
    bool visible;
    double cx1, cy1, cx2, cy2;
  } cases[] = {
      {10, 10, 20, 20, true, 10, 10, 20, 20},          // inside
      {-100, 50, 200, 50, true, 0, 50, 100, 50},       // across
      {-10, -10, -5, 50, false, 0, 0, 0, 0},           // left of it
      {50, -1e12, 50, 1e12, true, 50, 0, 50, 100},     // huge
      {-50, 50, 50, 150, true, 0, 100, 0, 100},        // touches the corner
      {200, 0, 300, 100, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(plt::ClipSegment(x1, y1, x2, y2, 0, 0, 100, 100), c.visible) << c.x1 << "," << c.y1;
    if (!c.visible) continue;
    EXPECT_NEAR(x1, c.cx1, 1e-9);
    EXPECT_NEAR(y1, c.cy1, 1e-9);
    EXPECT_NEAR(x2, c.cx2, 1e-9);
    EXPECT_NEAR(y2, c.cy2, 1e-9);
  }
  EXPECT_EQ(plt::SaturateToInt(1e20), INT_MAX);
  EXPECT_EQ(plt::SaturateToInt(-1e20), INT_MIN);
  EXPECT_EQ(plt::SaturateToInt(NAN), 0);
  EXPECT_EQ(plt::SaturateToInt(-2.9), -2);
}

// The metafile target: a finished file replaces the old one, an unfinished or failed one never
// does.

#include "platform/emf_target.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {
std::string Out(const char* name) { return std::string(std::getenv("PELTO_TEST_OUT")) + name; }
std::string Read(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
void Write(const std::string& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
}  // namespace

TEST(EmfTarget, WritesAWholeFileOrLeavesTheOldOne) {
  const std::string path = Out("emf_target.emf");
  Write(path, "old");
  {
    plt::EmfTarget t;
    ASSERT_TRUE(t.Begin(path, plt::Rect{0, 0, 1000, 1000}, "Pelto"));
    t.SetPen(plt::PenSpec{plt::PEN_DOT, 1, plt::Rgb(255, 0, 0)});
    t.Line(0, 0, 10, 10);
    // never ended: discarded
  }
  EXPECT_EQ(Read(path), "old");
  std::remove((path + ".tmp~").c_str());

  plt::EmfTarget t;
  ASSERT_TRUE(t.Begin(path, plt::Rect{0, 0, 1000, 1000}, "Pelto"));
  t.SetPen(plt::PenSpec{plt::PEN_SOLID, 2, 0});
  t.Line(0, 0, 10, 10);
  t.SetBrush(plt::BrushSpec{false, plt::Rgb(0, 255, 0)});
  const plt::Point tri[] = {{0, 0}, {10, 0}, {5, 8}};
  t.Polygon(tri, 3);
  plt::FontSpec f;
  f.face = "Arial CE";
  f.height = 20;
  f.width = 12;
  f.escapement = 900;
  t.SetFont(f);
  t.SetTextAlign(plt::TA_BASELINE);
  t.Text(5, 5, "Žluťoučký");
  t.Comment("Pelto");
  ASSERT_TRUE(t.End());
  const std::string b = Read(path);
  ASSERT_GT(b.size(), 100u);
  EXPECT_EQ(static_cast<unsigned char>(b[0]), 1);  // the header record
  EXPECT_EQ(b.substr(40, 4), " EMF");
  EXPECT_FALSE(t.IsOpen());

  plt::EmfTarget bad;
  EXPECT_FALSE(bad.Begin("/nonexistent-folder/x.emf", plt::Rect{0, 0, 10, 10}, "Pelto"));
  EXPECT_FALSE(bad.End());
  bad.Line(0, 0, 1, 1);  // harmless when not open
}

// The metafile target: a finished file replaces the old one, an unfinished or failed one never
// does.

#include "platform/emf_target.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

#include "zabity_zapis.h"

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

// Exports killed half way leave the old picture and at most one temporary file, which the next
// export removes; an export over a link writes the file it names, with that file's bits.
TEST(EmfTarget, KilledExportsLeaveOneLeftoverAndALinkStays) {
  namespace fs = std::filesystem;
  const fs::path dir = Out("emf_zabity");
  fs::remove_all(dir);
  fs::create_directories(dir / "real");
  const std::string real = (dir / "real" / "a.emf").string();
  Write(real, "old");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  fs::create_symlink("real/a.emf", dir / "a.emf");
  const std::string link = (dir / "a.emf").string();
  auto export_ = [&] {
    plt::EmfTarget t;
    if (!t.Begin(link, plt::Rect{0, 0, 1000, 1000}, "Pelto")) return false;
    for (int i = 0; i < 2000; ++i) t.Line(i, 0, i, 1000);
    return t.End();
  };
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ZabijZapisUprostred([&] { export_(); }, 4096));
  EXPECT_EQ(Read(real), "old");
  int others = 0;
  for (const auto& e : fs::directory_iterator(dir / "real")) others += e.path().filename() != "a.emf";
  EXPECT_EQ(others, 1);
  ASSERT_TRUE(export_());
  others = 0;
  for (const auto& e : fs::directory_iterator(dir / "real")) others += e.path().filename() != "a.emf";
  EXPECT_EQ(others, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real).substr(40, 4), " EMF");
  struct stat st;
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

/*
 * Checks the conversions between UTF-8 and code page 1250, the cuts by characters and by bytes,
 * and the line reader. The round trips go out and back, and some expected bytes are spelled out so
 * that the two directions are not merely compared with each other. Failing inputs and cuts sit in
 * tables, and each row runs through one loop with its text as the trace.
 */
#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(Encoding, CzechTextRoundTripsThrough1250) {
  const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy – „€“ ŘŠČŽÝÁÍÉÚŮŤĎŇĚ";
  std::string cp;
  plt::EncodingError err;
  ASSERT_TRUE(plt::Utf8ToCp1250(utf8, cp, &err));
  // Six characters give six bytes: ř is F8, í is ED and š is 9A, though the same text takes nine
  // bytes in UTF-8.
  EXPECT_EQ(cp.substr(0, 6), "P\xF8\xEDli\x9A");
  EXPECT_NE(cp.find("\x9E\x6C\x75\x9D"), std::string::npos);  // "žluť"
  EXPECT_NE(cp.find("\x84\x80\x93"), std::string::npos);      // „€“
  EXPECT_EQ(plt::Utf8Length(utf8), cp.size());
  EXPECT_EQ(plt::Cp1250ToUtf8(cp), utf8);
}

TEST(Encoding, EveryByteOf1250SurvivesARoundTrip) {
  std::string all;
  // The range takes in 0x81, 0x83, 0x88, 0x90 and 0x98, to which 1250 assigns no character. They
  // too must come back as themselves.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = plt::Cp1250ToUtf8(all);
  EXPECT_TRUE(plt::IsValidUtf8(utf8));
  EXPECT_EQ(plt::Utf8Length(utf8), all.size());
  std::string back;
  ASSERT_TRUE(plt::Utf8ToCp1250(utf8, back));
  EXPECT_EQ(back, all);
}

struct Unmappable {
  const char* utf8;
  // Counted in bytes, not characters: in "Kč €5 ß→" seven characters stand before the arrow, but č
  // and ß take two bytes and € three, which makes 11.
  size_t offset;
  char32_t character;
  bool invalid;
};

const Unmappable kUnmappable[] = {
    {"abcЖd", 3, U'Ж', false},         // Cyrillic
    {"Kč €5 ß→", 11, U'→', false},     // ß is in 1250, the arrow is not
    {"x😀", 1, U'😀', false},           // outside the basic plane
    {"ok\xC3(", 2, U'\uFFFD', true},   // a lead byte without its continuation
    {"\xED\xA0\x80", 0, U'\uFFFD', true},  // a surrogate written as UTF-8
    {"\xC0\xAF", 0, U'\uFFFD', true},      // an overlong form
};

TEST(Encoding, ACharacter1250CannotHoldIsReported) {
  for (const Unmappable& c : kUnmappable) {
    SCOPED_TRACE(c.utf8);
    // A failed conversion must leave the caller's string as it was, so it starts with a text that
    // any write would disturb.
    std::string out = "unchanged";
    plt::EncodingError err;
    EXPECT_FALSE(plt::Utf8ToCp1250(c.utf8, out, &err));
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(err.offset, c.offset);
    EXPECT_EQ(err.character, c.character);
    EXPECT_EQ(err.invalid_utf8, c.invalid);
  }
  std::string out;
  // The replacing form does not fail: it writes a question mark for each character without a place
  // in 1250 and returns their number, here Ж and the arrow.
  EXPECT_EQ(plt::Utf8ToCp1250Replacing("aЖ€→b", out), 2u);
  EXPECT_EQ(out, "a?\x80?b");
  EXPECT_EQ(plt::DescribeCharacter(U'Ж'), "\"Ж\" (U+0416)");
  EXPECT_EQ(plt::DescribeCharacter(0x81), "U+0081");
}

struct CutCase {
  const char* text;
  size_t count;
  const char* left;
  // A limit in bytes that falls inside a character drops that character whole. Four bytes hold
  // "Žlu" (2+1+1), and ť would need two more; five bytes hold one €, as two take six.
  size_t max_bytes;
  const char* left_bytes;
};

const CutCase kCuts[] = {
    {"Žluťoučký", 4, "Žluť", 4, "Žlu"},
    {"Žluťoučký", 0, "", 1, ""},
    {"abc", 10, "abc", 10, "abc"},
    {"€€", 1, "€", 5, "€"},
    {"a\xFF" "b", 2, "a\xFF", 2, "a\xFF"},  // a stray byte counts as one character
};

TEST(Encoding, CutsNeverSplitACharacter) {
  for (const CutCase& c : kCuts) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(plt::Utf8Left(c.text, c.count), c.left);
    EXPECT_EQ(plt::Utf8LeftBytes(c.text, c.max_bytes), c.left_bytes);
  }
  EXPECT_EQ(plt::Utf8Length("Žluťoučký kůň"), 13u);
  EXPECT_EQ(plt::Utf8Length(""), 0u);
}

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  std::string line;
  while (plt::ReadLine(in, line)) lines.push_back(line);
  return lines;
}

TEST(Encoding, LinesEndWithCrLfOrLf) {
  using V = std::vector<std::string>;
  // The last line counts even without a line end, while an end after the last line starts no
  // further empty one, as the next case shows.
  EXPECT_EQ(Lines("a\r\nb\n\r\n\nc"), (V{"a", "b", "", "", "c"}));
  EXPECT_EQ(Lines("x\r\n"), (V{"x"}));
  EXPECT_EQ(Lines(""), V{});
  EXPECT_EQ(Lines("a\rb\n"), (V{"a\rb"}));  // a CR inside a line belongs to it
}

}  // namespace

#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

struct ReadCase {
  const char* text;
  double prevedeno;  // PrevedNaCislo
  double atof;       // atof-style, a comma ends the number
};

const ReadCase kReadCases[] = {
    {"12,75", 12.75, 12.0},
    {"12.75", 12.75, 12.75},
    {"1,234.5", 1.234, 1.0},
    {"", 0.0, 0.0},
    {"abc", 0.0, 0.0},
    {"  \t-3.5m", -3.5, -3.5},
    {"+7", 7.0, 7.0},
    {".5", 0.5, 0.5},
    {"5.", 5.0, 5.0},
    {"-", 0.0, 0.0},
    {"1e3", 1000.0, 1000.0},
    {"1e", 1.0, 1.0},
    {"1e+", 1.0, 1.0},
    {"2.5E-1x", 0.25, 0.25},
    {"0x1A", 0.0, 0.0},
    {"inf", 0.0, 0.0},
    {"nan", 0.0, 0.0},
    {"-infinity", 0.0, 0.0},
    {"0,1", 0.1, 0.0},
};

void CheckReading() {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(PrevedNaCislo(std::string_view(c.text)), c.prevedeno);
    EXPECT_DOUBLE_EQ(plt::AtofC(c.text), c.atof);
  }
}

class CzechLocale {
 public:
  CzechLocale() : ok_(std::setlocale(LC_ALL, "cs_CZ.UTF-8") != nullptr) {}
  ~CzechLocale() { std::setlocale(LC_ALL, "C"); }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

TEST(Numbers, ReadsDecimalPrefixInCLocale) { CheckReading(); }

TEST(Numbers, ReadsDecimalPrefixUnderCzechLocale) {
  CzechLocale cz;
  if (!cz.ok()) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  CheckReading();
}

TEST(Numbers, PrevedNaCisloChangesTheCallersText) {
  std::string s = "12,75";
  EXPECT_DOUBLE_EQ(PrevedNaCislo(s), 12.75);
  EXPECT_EQ(s, "12.75");
  char buf[] = "3,5";
  EXPECT_DOUBLE_EQ(PrevedNaCislo(buf), 3.5);
  EXPECT_STREQ(buf, "3.5");
  const std::string keep = "4,5";
  EXPECT_DOUBLE_EQ(PrevedNaCislo(std::string_view(keep)), 4.5);
  EXPECT_EQ(keep, "4,5");
  EXPECT_DOUBLE_EQ(PrevedNaCislo(static_cast<char*>(nullptr)), 0.0);
}

TEST(Numbers, ScanReportsHowMuchItTook) {
  double v = -1;
  EXPECT_EQ(plt::ScanDecimal("  12.5kg", v), 6u);
  EXPECT_DOUBLE_EQ(v, 12.5);
  EXPECT_EQ(plt::ScanDecimal("x", v), 0u);
  EXPECT_DOUBLE_EQ(v, 0.0);
}

struct FormatCase {
  const char* fmt;
  double value;
  const char* expected;
};

const FormatCase kFormatCases[] = {
    {"%0.2lf", 12.5, "12.50"},
    {"%0.2lf", 0.125, "0.12"},   // 0.125 is exact: ties round to even
    {"%0.2lf", 0.135, "0.14"},   // 0.135 lies above the tie in binary
    {"%0.3lf", -1000.0, "-1000.000"},
    {"%0.6lf", 1.0 / 3.0, "0.333333"},
    {"%8.2lf", 3.14159, "    3.14"},
    {"%.1f", 2.25, "2.2"},
    {"%g", 1e-5, "1e-05"},
};

void CheckFormatting() {
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE(c.fmt);
    EXPECT_EQ(plt::Format(c.fmt, c.value), c.expected);
  }
  EXPECT_EQ(plt::Format("%d;%s", 42, "x"), "42;x");
  std::string longText(1000, 'a');
  EXPECT_EQ(plt::Format("%s!", longText.c_str()), longText + "!");
}

TEST(Numbers, FormatsInCLocale) { CheckFormatting(); }

TEST(Numbers, FormatsCLocaleBytesUnderCzechLocale) {
  CzechLocale cz;
  if (!cz.ok()) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  CheckFormatting();
}

}  // namespace

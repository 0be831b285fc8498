/*
 * Checks number reading and formatting that must not depend on the process locale. The reading and
 * formatting tables each run twice, once in the C locale and once under the Czech one, whose
 * decimal sign is a comma. The widest test compares Format with FormatPomalu, the reference, over
 * fixed and random values. Other tests cover the overloads that change the caller's text, integer
 * reading and the count of characters taken.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <vector>
#include <string>

namespace {

struct ReadCase {
  const char* text;
  // A comma is read as a decimal point here, so "1,234.5" becomes 1.234 and the second point ends
  // the number. The atof style stops at the comma and gives 1.
  double prevedeno;  // PrevedNaCislo
  double atof;       // atof-style, a comma ends the number
};

// Only plain decimals count. The C library's own atof would take "0x1A" as 26 and accept inf and
// nan; here all of these give 0. An exponent without digits is left out, so "1e+" is 1.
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
    // The view picks the overload that cannot write to the table's text, which AtofC reads next.
    EXPECT_DOUBLE_EQ(PrevedNaCislo(std::string_view(c.text)), c.prevedeno);
    EXPECT_DOUBLE_EQ(plt::AtofC(c.text), c.atof);
  }
}

class CzechLocale {
 public:
  // setlocale returns null and changes nothing when the locale is not installed, so ok() has to be
  // asked before relying on it.
  CzechLocale() : ok_(std::setlocale(LC_ALL, "cs_CZ.UTF-8") != nullptr) {}
  // The locale belongs to the whole process, so it is put back even when a test leaves early by a
  // skip or a failed assertion. Otherwise later tests would run under the Czech one.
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
  // Given a string or a char buffer that can be written, the function puts the point in place of
  // the comma in the caller's own text. Through a view the text stays as it was.
  EXPECT_EQ(s, "12.75");
  char buf[] = "3,5";
  EXPECT_DOUBLE_EQ(PrevedNaCislo(buf), 3.5);
  EXPECT_STREQ(buf, "3.5");
  const std::string keep = "4,5";
  EXPECT_DOUBLE_EQ(PrevedNaCislo(std::string_view(keep)), 4.5);
  EXPECT_EQ(keep, "4,5");
  // The cast chooses the char* overload; a bare nullptr would not say which one is meant. A null
  // text reads as 0.
  EXPECT_DOUBLE_EQ(PrevedNaCislo(static_cast<char*>(nullptr)), 0.0);
}

TEST(Numbers, AtoiReadsTheLeadingInteger) {
  const struct {
    const char* text;
    // Reading stops at the first character that is not a digit, so "1e3" is 1, and a sign must
    // touch its digits. A number too long for the type gives twelve nines instead of wrapping
    // round.
    long long value;
  } kCases[] = {{" \t12x", 12}, {"-7", -7}, {"+3", 3}, {"x5", 0}, {"", 0}, {"\n5\n", 5}, {"2.9", 2}, {"1e3", 1},
                {"- 4", 0}, {"99999999999999999999999", 999999999999LL}};
  for (const auto& c : kCases) EXPECT_EQ(plt::AtoiC(c.text), c.value) << c.text;
}

TEST(Numbers, ScanReportsHowMuchItTook) {
  double v = -1;
  // The count includes the leading blanks: two of them and the four characters of 12.5. The unit
  // is left for the caller.
  EXPECT_EQ(plt::ScanDecimal("  12.5kg", v), 6u);
  EXPECT_DOUBLE_EQ(v, 12.5);
  EXPECT_EQ(plt::ScanDecimal("x", v), 0u);
  // A failed scan still writes the value, so the 12.5 from before is gone. The count of 0 is what
  // tells failure from a real zero.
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
  // A long argument must come through whole, whatever room the formatter starts with.
  EXPECT_EQ(plt::Format("%s!", longText.c_str()), longText + "!");
}

TEST(Numbers, FormatsInCLocale) { CheckFormatting(); }

TEST(Numbers, FormatsCLocaleBytesUnderCzechLocale) {
  CzechLocale cz;
  if (!cz.ok()) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  CheckFormatting();
}

// The common formats have their own writer; every output must be byte for byte what vsnprintf
// writes in the C locale, ties, signs of zero, widths and the values that fall back included.
TEST(Numbers, OwnFormattingMatchesVsnprintf) {
  const char* formaty_f[] = {"%0.2lf", "%.3f", "%0.1lf", "%0.4lf", "%0.5lf", "%0.6lf", "%f",
                             "%8.2lf", "%-8.2lf|", "%08.2f", "%+.2f", "% .2f", "%+08.3f",
                             "%-+9.1f|", "%.0f", "%12.0f", "%F", "%.17f", "%.20f", "%0.2f - %0.2lf",
                             "x%.2lfy", "%#.0f", "%e", "%g", "%10.3e"};
  const double hodnoty[] = {0.0, -0.0, 0.125, 0.375, 2.675, 1.005, 0.135, 2.5, 3.5, -2.5, 0.5,
                            -0.5, 1.5, 1e22, 1e23, -1e22, 1e300, -1.7976931348623157e308,
                            4.9e-324, 2.2250738585072014e-308, 1e-7, -1e-7, -0.001, -0.004,
                            -0.005, 0.005, 0.015, 0.025, 123456789.125, 9.995, 99.995, 999.9995,
                            0.1, 0.2, 0.3, 1.0 / 3.0, -2.0 / 3.0, 12.5, 250.0049999,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::quiet_NaN()};
  // A fixed seed repeats the same values from run to run, so a failure can be reproduced.
  std::mt19937_64 gen(20261219);
  std::vector<double> vse(std::begin(hodnoty), std::end(hodnoty));
  std::uniform_real_distribution<double> metry(-5000.0, 5000.0);
  std::uniform_int_distribution<int> setiny(-2000000, 2000000);
  std::uniform_int_distribution<std::uint64_t> bity;
  for (int i = 0; i < 4000; ++i) {
    vse.push_back(metry(gen));
    // ties of the last shown digit, as the sheet's levels and stationings make them
    vse.push_back(setiny(gen) / 100.0 + 0.005);
    // Thousandths with half a unit added: 1234 gives 1.2345, next to the tie for three decimals.
    // Most such values have no exact binary form, so the digits beyond decide the rounding.
    vse.push_back(setiny(gen) / 1000.0 + 0.0005);
    // Eighths are exact in binary, so 1/8 = 0.125 is a true tie at two decimals and must go to the
    // even digit.
    vse.push_back(setiny(gen) / 8.0);
    double d;
    const std::uint64_t b = bity(gen);
    // Copying the bytes is the defined way to view an integer's bits as a double; a pointer cast
    // would break the aliasing rules.
    std::memcpy(&d, &b, sizeof d);
    vse.push_back(d);  // any bit pattern: huge, tiny, subnormal, inf and nan
  }
  for (const char* f : formaty_f) {
    for (double v : vse) {
      // every format gets as many values as its widest member converts (two)
      const std::string rychle = plt::Format(f, v, v);
      // A format with one conversion ignores the second value, as the C standard allows for
      // surplus arguments.
      const std::string vzor = plt::FormatPomalu(f, v, v);
      // Stops at the first difference. The hexadecimal form shows the exact double, which a
      // rounded decimal would hide.
      ASSERT_EQ(rychle, vzor) << f << " of " << std::hexfloat << v;
    }
  }
  const char* formaty_d[] = {"%d", "%5d", "%-5d|", "%05d", "%+d", "% d", "%+05d", "%i", "%3d)   x"};
  // INT_MIN is here because its magnitude does not fit an int: a writer that simply negated it
  // would overflow.
  const int cela[] = {0, 1, -1, 7, -7, 42, 99999, -99999, 123456, INT_MAX, INT_MIN};
  for (const char* f : formaty_d)
    for (int v : cela) ASSERT_EQ(plt::Format(f, v), plt::FormatPomalu(f, v)) << f << " of " << v;
  const char* formaty_u[] = {"%u", "%x", "%X", "%06x", "%-6x|", "%8X", "a%u"};
  // 0xFFFFFF just fills the six digits of %06x and 0x1000000 needs seven. A width is a minimum, so
  // no digit may be lost.
  const unsigned bez[] = {0u, 1u, 0xABCDEFu, 0xFFFFFFu, 0x1000000u, UINT_MAX};
  for (const char* f : formaty_u)
    for (unsigned v : bez) ASSERT_EQ(plt::Format(f, v), plt::FormatPomalu(f, v)) << f << " of " << v;
  EXPECT_EQ(plt::Format("%ld %lld %lu", LONG_MIN, LLONG_MAX, ULONG_MAX),
            plt::FormatPomalu("%ld %lld %lu", LONG_MIN, LLONG_MAX, ULONG_MAX));
  // Widths count bytes: "orná půda" has nine characters but eleven bytes, so %10s adds no blank.
  const char* texty[] = {"", "a", "DN 300", "orná půda", "dlouhý text přes šestnáct bajtů"};
  const char* formaty_s[] = {"%s", "%10s|", "%-10s|", "%.3s|", "%8.2s|", "%s (dle: %s)", "100%% %s"};
  for (const char* f : formaty_s)
    for (const char* t : texty) ASSERT_EQ(plt::Format(f, t, t), plt::FormatPomalu(f, t, t)) << f;
  // The volatile pointer is read at run time, so the compiler cannot treat the argument as a known
  // null.
  const char* volatile nic = nullptr;  // a null text goes to vsnprintf, which writes "(null)"
  EXPECT_EQ(plt::Format("%s", nic), plt::FormatPomalu("%s", nic));
  // %hd of an int outside short: both writers must cut it as vsnprintf does. The value is promoted
  // to int in any case, so passing an int is defined; only the format check objects to it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
  EXPECT_EQ(plt::Format("%c|%5.1e|%hd|%*d", 'q', 2.5, 70000, 6, 3),
            plt::FormatPomalu("%c|%5.1e|%hd|%*d", 'q', 2.5, 70000, 6, 3));
#pragma GCC diagnostic pop
  // Compared with a written-out text rather than the reference, so a mistake shared by both
  // writers would show. Letters directly before a conversion stay, and 0xFF is padded to 0000ff.
  EXPECT_EQ(plt::Format("T %d a%u %d %d h%d e%d c%06x %s", -5, 24u, 100, -200, 25, 900, 0xFFu, "t"),
            "T -5 a24 100 -200 h25 e900 c0000ff t");
}

}  // namespace

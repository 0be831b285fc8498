#pragma once
// Numbers that reach a file or the screen are formatted and read here, and only here, so that
// the user's locale (a Czech desktop writes "12,5") never changes what the program writes or reads.

#include <cstdarg>
#include <string>
#include <string_view>

namespace plt {

// printf-style formatting in the C locale: "%0.2lf" gives "12.50" under any LC_NUMERIC, rounded
// exactly as glibc rounds in the C locale.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* fmt, va_list args);
// The same through vsnprintf alone, the reference that the common formats' own path is held to.
std::string FormatPomalu(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VFormatPomalu(const char* fmt, va_list args);

// The longest decimal number at the start of `text` after white space: optional sign, digits with
// an optional point, an optional exponent (only when digits follow it). No hex, inf or nan.
// Returns the number of characters taken from `text` (0 when there is no number); `value` gets the
// number, or 0.0 when there is none.
size_t ScanDecimal(std::string_view text, double& value);

// atof-style reading: the longest decimal prefix, 0.0 when there is none. A comma ends the number.
double AtofC(std::string_view text);

// atoi-style reading: white space, a sign and the digits that follow; 0 without digits. Digits
// after the twelfth are passed by, so that no count overflows.
long long AtoiC(std::string_view text);

}  // namespace plt

// Reads a typed number that may use a comma as the decimal point. Like the atof of old, every
// comma of the caller's text becomes a point first; the overload taking a view leaves its argument
// alone.
double PrevedNaCislo(char* text);
double PrevedNaCislo(std::string& text);
double PrevedNaCislo(std::string_view text);
inline double PrevedNaCislo(const char* text) { return PrevedNaCislo(std::string_view(text ? text : "")); }

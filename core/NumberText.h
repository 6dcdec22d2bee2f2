#pragma once
// Number text as the coordinate boxes show and read it, in UTF-8. The decimal separator is
// always "." in both directions, whatever the user's locale, so a value written can always be
// read.
#include <string>

namespace core {

// "%5.2f": fixed notation with two decimals, right-aligned to five characters. The value is
// first taken to 18 significant digits, then rounded at the second decimal half away from
// zero; a negative value that rounds to zero carries no sign.
std::string FormatFloat52(double value);

// Text to number: optional leading and trailing ASCII spaces, an optional sign followed by at
// least one character, digits with an optional "." and fraction, an optional exponent letter
// with optional sign and digits. "." reads 0 and "1e" reads 1. Raises EConvertError naming the
// text. The result is the nearest double, ties to even; a number beyond the double range (1e400,
// 1e2147483648) is read as an infinity of its sign, for ToDouble to refuse.
double StrToFloat(const std::string& text);

// A decimal: its significant digits as an integer with the value's sign, and the power of ten
// that scales them (0.02 → "2", −2).
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
};
// The shortest decimal that reads back as a finite value.
TDecimal ShortestDecimal(double value);

// Stores a number read as a double: beyond the double range raises EOverflow.
double ToDouble(double read);

}  // namespace core

#pragma once
// Number text as the coordinate boxes show and read it. The decimal separator is always
// "." in both directions, whatever the user's locale, so a value written can always be read.
#include <QString>

namespace platform {

// "%5.2f": fixed notation with two decimals, right-aligned to five characters. The value is
// first taken to 18 significant digits, then rounded at the second decimal half away from
// zero; a negative value that rounds to zero carries no sign.
QString FormatFloat52(double value);

// Text to number: optional leading and trailing ASCII spaces, an optional sign followed by at
// least one character, digits with an optional "." and fraction, an optional exponent letter
// with optional sign and digits. "." reads 0 and "1e" reads 1. Raises EConvertError naming the
// text. The result is an extended value: it may lie beyond the double range.
long double StrToFloat(const QString& text);

// Stores an extended value as a double: beyond the double range raises EOverflow.
double ToDouble(long double value);

}  // namespace platform

#include "core/NumberText.h"

#include "core/Errors.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace core {

namespace {

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// The finite value rounded to 1 + decimals significant digits, exactly and ties to even, as the
// C library prints "%.*e" (glibc and musl alike).
TDecimal Rounded(double value, int decimals) {
    // d.ddde±x in the locale's own separator, which is skipped: digits and exponent only.
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", decimals, value);
    TDecimal decimal;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p == '-' || IsDigit(*p)) decimal.Digits += *p;
    decimal.Exponent = std::atoi(p + 1) - decimals;
    return decimal;
}

}  // namespace

std::string FormatFloat52(double value) {
    if (std::isnan(value)) return "  NAN";
    if (std::isinf(value)) return value > 0 ? "  INF" : " -INF";

    // The 18 significant digits.
    TDecimal decimal = Rounded(value, 17);
    const bool negative = decimal.Digits[0] == '-';
    if (negative) decimal.Digits.erase(0, 1);
    const std::string& digits = decimal.Digits;

    // The value times 100 is digits × 10^(Exponent + 2); keep its integer part and round half
    // away from zero on the first dropped digit.
    std::string hundredths;
    const int drop = -decimal.Exponent - 2;
    if (drop <= 0) {
        hundredths = digits + std::string(-drop, '0');
    } else {
        const int keep = static_cast<int>(digits.size()) - drop;
        hundredths = keep > 0 ? digits.substr(0, keep) : std::string();
        const char first_dropped = keep >= 0 ? digits[keep] : '0';
        if (hundredths.empty()) hundredths = "0";
        if (first_dropped >= '5') Increment(hundredths);
    }
    const auto nonzero = hundredths.find_first_not_of('0');
    if (nonzero == std::string::npos) {
        hundredths = "000";
    } else {
        hundredths.erase(0, nonzero);
        if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
    }
    std::string text = hundredths.substr(0, hundredths.size() - 2) + "." +
                       hundredths.substr(hundredths.size() - 2);
    if (negative && nonzero != std::string::npos) text.insert(text.begin(), '-');
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    return text;
}

double StrToFloat(const std::string& text) {
    // Byte by byte: every byte of a character beyond ASCII is refused like any other stranger.
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;

    std::string normal;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    if (i >= end) throw EConvertError(text);

    std::string mantissa;
    while (i < end && IsDigit(text[i])) mantissa += text[i++];
    if (i < end && text[i] == '.') {
        mantissa += '.';
        ++i;
        while (i < end && IsDigit(text[i])) mantissa += text[i++];
    }
    if (mantissa.empty()) throw EConvertError(text);  // "e5" has no number before its exponent
    std::string exponent;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        std::string sign;
        if (i < end && (text[i] == '+' || text[i] == '-')) sign = text[i++];
        while (i < end && IsDigit(text[i])) exponent += text[i++];
        if (!exponent.empty()) exponent = "e" + sign + exponent;
    }
    if (i != end) throw EConvertError(text);

    normal += "0" + mantissa + exponent;  // a leading 0 makes "." and "" read as zero
    // The C library reads to the nearest double, ties to even, and a number beyond the double
    // range as an infinity: still a number, which overflows when it is stored.
    return strtod_l(normal.c_str(), nullptr, CLocale());
}

TDecimal ShortestDecimal(double value) {
    const auto readsBack = [value](const TDecimal& decimal) {
        const std::string back = decimal.Digits + "e" + std::to_string(decimal.Exponent);
        return strtod_l(back.c_str(), nullptr, CLocale()) == value;
    };
    for (int decimals = 0;; ++decimals) {
        const TDecimal decimal = Rounded(value, decimals);
        // Seventeen significant digits always read back.
        if (decimals >= 16 || readsBack(decimal)) return decimal;
        // Above a power of two the doubles lie twice as far apart as below it: the decimal nearest
        // that power may lie below, past the narrower half of what reads as it, while the next one
        // away from zero lies within the wider half.
        TDecimal away = decimal;
        std::string magnitude = away.Digits.substr(away.Digits[0] == '-');
        Increment(magnitude);
        away.Digits = (value < 0 ? "-" : "") + magnitude;
        if (readsBack(away)) return away;
    }
}

double ToDouble(double read) {
    if (std::isinf(read)) throw EOverflow();
    return read;
}

}  // namespace core

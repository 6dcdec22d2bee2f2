#include "platform/NumberText.h"

#include "platform/Errors.h"

#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace platform {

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

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

}  // namespace

QString FormatFloat52(double value) {
    if (std::isnan(value)) return QStringLiteral("  NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("  INF") : QStringLiteral(" -INF");

    // d.ddddddddddddddddde±X: the 18 significant digits and the decimal exponent.
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, 17).ptr = '\0';
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    std::string digits;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    const int exponent = std::atoi(p + 1);

    // The value times 100 is digits × 10^(exponent − 15); keep its integer part and round
    // half away from zero on the first dropped digit.
    std::string hundredths;
    const int drop = 15 - exponent;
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
    return QString::fromLatin1(text.c_str()).rightJustified(5, u' ');
}

long double StrToFloat(const QString& text) {
    const std::u16string s = text.toStdU16String();
    std::size_t begin = 0, end = s.size();
    while (begin < end && s[begin] == u' ') ++begin;
    while (end > begin && s[end - 1] == u' ') --end;

    std::string normal;
    std::size_t i = begin;
    if (i < end && (s[i] == u'+' || s[i] == u'-')) normal += static_cast<char>(s[i++]);
    if (i >= end) throw EConvertError(text);

    std::string mantissa;
    while (i < end && IsDigit(s[i])) mantissa += static_cast<char>(s[i++]);
    if (i < end && s[i] == u'.') {
        mantissa += '.';
        ++i;
        while (i < end && IsDigit(s[i])) mantissa += static_cast<char>(s[i++]);
    }
    if (mantissa.empty()) throw EConvertError(text);  // "e5" has no number before its exponent
    std::string exponent;
    if (i < end && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        std::string sign;
        if (i < end && (s[i] == u'+' || s[i] == u'-')) sign = static_cast<char>(s[i++]);
        while (i < end && IsDigit(s[i])) exponent += static_cast<char>(s[i++]);
        if (!exponent.empty()) exponent = "e" + sign + exponent;
    }
    if (i != end) throw EConvertError(text);

    normal += "0" + mantissa + exponent;  // a leading 0 makes "." and "" read as zero
    // The C library reads to the nearest double, ties to even; reading to the extended type and
    // rounding that to a double would round twice and miss near ties. Only a number beyond the
    // double range is read as an extended value, infinite beyond that range too: either way a
    // number, which overflows when it is stored.
    const double nearest = strtod_l(normal.c_str(), nullptr, CLocale());
    if (!std::isinf(nearest)) return nearest;
    return strtold_l(normal.c_str(), nullptr, CLocale());
}

TDecimal ShortestDecimal(double value) {
    for (int decimals = 0;; ++decimals) {
        // d.ddde±x in the locale's own separator, which is skipped: digits and exponent only.
        char text[48];
        std::snprintf(text, sizeof text, "%.*e", decimals, value);
        TDecimal decimal;
        const char* p = text;
        for (; *p != '\0' && *p != 'e'; ++p)
            if (*p == '-' || IsDigit(static_cast<unsigned char>(*p))) decimal.Digits += *p;
        decimal.Exponent = std::atoi(p + 1) - decimals;
        // Seventeen significant digits always read back.
        const std::string back = decimal.Digits + "e" + std::to_string(decimal.Exponent);
        if (decimals >= 16 || strtod_l(back.c_str(), nullptr, CLocale()) == value) return decimal;
    }
}

double ToDouble(long double value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) throw EOverflow();
    return stored;
}

}  // namespace platform

#pragma once
// What the fuzzers hold the program's results against, written apart from the program: the
// boxes' rules for a number (core/NumberText.h states them) read again, with the exact value a
// text writes, and the double nearest a value decided in exact rational arithmetic.
#include "ExactCentroid.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>
#include <string>

namespace pondrel_fuzz {

using pondrel_test::Rational;
using boost::multiprecision::cpp_int;

// A result that is not what the reference says: said, and the run stops there, so that libFuzzer
// keeps the input that led to it.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}
inline void Expect(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

// Quoted with its control characters, quotes and backslashes as \xNN, for a failure's message.
inline std::string Shown(const std::string& text) {
    std::string shown = "\"";
    for (const unsigned char c : text) {
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", c);
        shown += c >= ' ' && c != 0x7F && c != '"' && c != '\\' ? std::string(1, static_cast<char>(c)) : code;
    }
    return shown + "\"";
}

// A number as written: its sign, its digits, and the power of ten that scales them. A written
// exponent too large to matter is kept as a sign of its own (the value is then zero or beyond
// every double, whatever the digits).
struct TWritten {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
    int beyond = 0;  // +1: far above every double, -1: far below, 0: the exponent holds
};

// The rules: ASCII spaces on either side; a sign; digits with a point anywhere among them, or a
// point alone; then e or E, a sign and digits, each part of it optional. Nothing else.
inline std::optional<TWritten> ReadWritten(const std::string& text) {
    static const std::regex rules(R"(^ *([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?)([0-9]*))? *$)");
    std::smatch m;
    if (!std::regex_match(text, m, rules) || (m[2].length() == 0 && !m[3].matched)) return std::nullopt;
    TWritten w;
    w.negative = m[1] == "-";
    w.digits = m[2].str() + m[3].str();
    std::string exponent = m[5].str();
    exponent.erase(0, exponent.find_first_not_of('0'));
    const bool down = m[4] == "-";
    if (exponent.size() > 9) w.beyond = down ? -1 : 1;
    else if (!exponent.empty()) w.exponent = (down ? -1 : 1) * std::stoll(exponent);
    w.exponent -= m[3].length();
    return w;
}

// The double's own binary value, exactly.
inline Rational Exact(double x) {
    int e;
    const double m = std::frexp(std::fabs(x), &e);
    const Rational mantissa{cpp_int(static_cast<long long>(std::ldexp(m, 53)))};
    const Rational power{boost::multiprecision::pow(cpp_int(2), static_cast<unsigned>(std::abs(e - 53)))};
    const Rational v = e >= 53 ? Rational(mantissa * power) : Rational(mantissa / power);
    return x < 0 ? Rational(-v) : v;
}

// Ten to a power, exactly.
inline Rational PowerOfTen(long long n) {
    const Rational p{boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(n < 0 ? -n : n))};
    return n < 0 ? Rational(1 / p) : p;
}

// Where a written value stands: far beyond every double, far below the least one, or exactly.
struct TValue {
    int beyond = 0;
    Rational exact;
};
inline TValue ValueOf(const TWritten& w) {
    const std::size_t first = w.digits.find_first_not_of('0');
    if (first == std::string::npos) return {0, 0};
    if (w.beyond) return {w.beyond, 0};
    // The value lies in [10^(order - 1), 10^order).
    const long long order = w.exponent + static_cast<long long>(w.digits.size() - first);
    if (order > 400) return {1, 0};
    if (order < -400) return {-1, 0};
    const Rational v = Rational(cpp_int(w.digits.substr(first))) * PowerOfTen(w.exponent);
    return {0, w.negative ? Rational(-v) : v};
}

// Whether x is the double nearest the value, ties to the even one, and an infinity of its sign
// beyond the largest double by half a step or more; why not, when it is not.
inline std::optional<std::string> NotNearest(const TWritten& w, double x) {
    const TValue v = ValueOf(w);
    const bool negative = w.negative;
    if (std::signbit(x) != negative) return "the sign is lost";
    if (v.beyond > 0) return std::isinf(x) ? std::nullopt : std::optional<std::string>("not an infinity");
    if (v.beyond < 0 || v.exact == 0) return x == 0 ? std::nullopt : std::optional<std::string>("not zero");
    const Rational a = negative ? Rational(-v.exact) : v.exact;
    const double m = std::fabs(x);
    // Halfway from the largest double to the next power of two is where the infinities begin.
    const Rational top = Exact(DBL_MAX) + Exact(DBL_MAX - std::nextafter(DBL_MAX, 0)) / 2;
    if (std::isinf(m)) return a >= top ? std::nullopt : std::optional<std::string>("an infinity, though within range");
    const Rational here = Exact(m);
    const Rational below = m == 0 ? Rational(0) : (here + Exact(std::nextafter(m, 0.0))) / 2;
    const Rational above = m == DBL_MAX ? top : (here + Exact(std::nextafter(m, INFINITY))) / 2;
    // The last bit of the significand: of the multiple of the least double below the normal range.
    int e;
    const long long significand = m < DBL_MIN ? static_cast<long long>(m / std::numeric_limits<double>::denorm_min())
                                              : static_cast<long long>(std::ldexp(std::frexp(m, &e), 53));
    const bool even = significand % 2 == 0;
    if (a < below || a > above || ((a == below || a == above) && !even)) return "not the nearest double";
    return std::nullopt;
}

}  // namespace pondrel_fuzz

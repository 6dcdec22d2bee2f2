#pragma once
// The centre of gravity of a quadrilateral plate in exact rational arithmetic on decimal text,
// apart from the program's arithmetic: the figures' reference.
#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pondrel_test {

using Rational = boost::multiprecision::cpp_rational;

// "-12.5e-3" and the like, as the exact number it writes.
inline Rational DecimalValue(const std::string& text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, e);
    int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.') exponent -= static_cast<int>(mantissa.size() - i - 1);
        else if (mantissa[i] != '-' && mantissa[i] != '+' && (mantissa[i] != '0' || !digits.empty()))
            digits += mantissa[i];  // no leading zero, which would make the digits octal
    }
    if (digits.empty()) return 0;
    const Rational power{boost::multiprecision::pow(boost::multiprecision::cpp_int(10),
                                                    static_cast<unsigned>(std::abs(exponent)))};
    Rational value{boost::multiprecision::cpp_int(digits)};
    value = exponent >= 0 ? Rational(value * power) : Rational(value / power);
    return mantissa[0] == '-' ? Rational(-value) : value;
}

// The shortest decimal text that reads back as the double.
// (The browser build's library has no floating-point to_chars.)
inline std::string Shortest(double value) {
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

using TFigureText = std::array<std::array<std::string, 2>, 4>;

// The plate's centroid by the shoelace formula; the plate must have an area.
inline std::array<Rational, 2> ExactCentroid(const TFigureText& figure) {
    std::array<std::array<Rational, 2>, 4> p;
    for (int i = 0; i < 4; ++i) p[i] = {DecimalValue(figure[i][0]), DecimalValue(figure[i][1])};
    Rational twice, sx, sy;
    for (int i = 0; i < 4; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % 4];
        const Rational cross = a[0] * b[1] - b[0] * a[1];
        twice += cross;
        sx += (a[0] + b[0]) * cross;
        sy += (a[1] + b[1]) * cross;
    }
    return {sx / (3 * twice), sy / (3 * twice)};
}

}  // namespace pondrel_test

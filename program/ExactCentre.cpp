#include "program/ExactCentre.h"

#include "core/NumberText.h"

#include <cstdlib>

namespace pondrel {

using boost::multiprecision::cpp_int;
using surface::TRealPoint;

namespace {

// Twice the signed area of the triangle o p q.
TRational Cross(const TExactPoint& o, const TExactPoint& p, const TExactPoint& q) {
    return (p[0] - o[0]) * (q[1] - o[1]) - (q[0] - o[0]) * (p[1] - o[1]);
}

}  // namespace

TRational DecimalValue(double coordinate) {
    const core::TDecimal decimal = core::ShortestDecimal(coordinate);
    const cpp_int power = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(std::abs(decimal.Exponent)));
    const TRational digits{cpp_int(decimal.Digits)};
    return decimal.Exponent >= 0 ? TRational(digits * power) : TRational(digits / power);
}

// As the construction finds it: the plate is the triangles ABD and CBD together, so G is their
// centroids weighed by their areas (signed, so that a concave plate's dent counts against it).
std::optional<TExactPoint> DecimalCentroid(const std::array<TRealPoint, 4>& v) {
    std::array<TExactPoint, 4> p;
    for (std::size_t i = 0; i < 4; ++i) p[i] = {DecimalValue(v[i].X), DecimalValue(v[i].Y)};
    const TExactPoint &a = p[0], &b = p[1], &c = p[2], &d = p[3];
    const TRational abd = Cross(a, b, d), cbd = Cross(b, c, d);
    if (abd + cbd == 0) return std::nullopt;
    TExactPoint g;
    for (std::size_t i = 0; i < 2; ++i) g[i] = (abd * (a[i] + b[i] + d[i]) + cbd * (b[i] + c[i] + d[i])) / (3 * (abd + cbd));
    return g;
}

TExactPoint DecimalAverage(const std::array<TRealPoint, 4>& v) {
    TExactPoint m;
    for (const TRealPoint& p : v) {
        m[0] += DecimalValue(p.X);
        m[1] += DecimalValue(p.Y);
    }
    return {m[0] / 4, m[1] / 4};
}

std::string FractionText(const TRational& value) {
    const std::string numerator = boost::multiprecision::numerator(value).str();
    const cpp_int denominator = boost::multiprecision::denominator(value);
    return denominator == 1 ? numerator : numerator + "/" + denominator.str();
}

}  // namespace pondrel

#include "program/Exact.h"

#include "program/Construction.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace pondrel {

using surface::TRealPoint;

// Which number a stored coordinate stands for. The boxes hold decimal text; a typed 1.234 is
// stored as the double nearest 1.234, and a click stores k × 0.02 as the double nearest it. The
// coordinate's decimal value is taken to be the shortest decimal that reads back as its double.
// Every decimal of at most 15 significant digits reads back from its double unchanged and no
// shorter decimal reads as that double, so this is exactly the number typed or clicked, for any
// text a pupil types and every point of the plane. The double's own binary value would not be:
// 0.1 is stored a little above 0.1, so A(0.1, 0.3), B(0.5, 1.1), C(0.2, 0.5) are not on one line
// in binary, though they are as written. A decimal of more digits than a double holds is not
// kept by any double; its shortest neighbour, within half a unit in the last place, stands in.

namespace {

using BigInt = boost::multiprecision::cpp_int;

constexpr double kUnit = DBL_EPSILON / 2;  // u: a double's relative rounding, 2^-53

// Below this the rounding bound of SignedArea no longer covers underflow; decide exactly.
constexpr double kSmallestBounded = 0x1p-900;

bool Subnormal(double x) { return x != 0 && std::fabs(x) < DBL_MIN; }

// Whether SignedArea's double result for these points has the sign of the exact area of their
// decimal values. Each decimal lies within u|x| of its (normal) double and each operation
// rounds by at most u, so with Sx = |x1| + |x3| and the like, the two differences multiplied
// are off by 2u·Sx and 2u·Sy, each product by 5u·Sx·Sy, and the area by at most
// (3u + O(u²))·P with P = Sx13·Sy23 + Sx23·Sy13. A result beyond 4u·P has the exact sign.
bool SignIsSure(double area, const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    for (double x : {p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y})
        if (Subnormal(x)) return false;
    const double p = (std::fabs(p1.X) + std::fabs(p3.X)) * (std::fabs(p2.Y) + std::fabs(p3.Y)) +
                     (std::fabs(p2.X) + std::fabs(p3.X)) * (std::fabs(p1.Y) + std::fabs(p3.Y));
    return p >= kSmallestBounded && std::fabs(area) > 4 * kUnit * p;
}

BigInt PowerOfTen(int exponent) {
    return boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(std::abs(exponent)));
}

// Decimal values on a common scale: each as an integer times 10^exponent. Every exact number
// here starts from these.
template <std::size_t N>
std::array<BigInt, N> OnOneScale(const std::array<double, N>& values, int& exponent) {
    std::array<core::TDecimal, N> decimals;
    for (std::size_t i = 0; i < N; ++i) decimals[i] = core::ShortestDecimal(values[i]);
    exponent = decimals[0].Exponent;
    for (const core::TDecimal& decimal : decimals) exponent = std::min(exponent, decimal.Exponent);
    std::array<BigInt, N> scaled;
    for (std::size_t i = 0; i < N; ++i)
        scaled[i] = BigInt(decimals[i].Digits) * PowerOfTen(decimals[i].Exponent - exponent);
    return scaled;
}

// numerator / denominator (above 0) to the nearest double, ties to even: a quotient of 63 or 64
// bits with a sticky last bit for whatever the division left, which the conversion to double
// rounds once, as the exact quotient would be rounded. (Below the normal range the scaling
// rounds a second time: off by at most the smallest double.)
double Nearest(const BigInt& numerator, const BigInt& denominator) {
    if (numerator == 0) return 0;
    const BigInt magnitude = abs(numerator);
    const int shift = 63 - static_cast<int>(boost::multiprecision::msb(magnitude)) +
                      static_cast<int>(boost::multiprecision::msb(denominator));
    BigInt quotient, remainder;
    if (shift >= 0)
        divide_qr(BigInt(magnitude << shift), denominator, quotient, remainder);
    else
        divide_qr(magnitude, BigInt(denominator << -shift), quotient, remainder);
    std::uint64_t bits = static_cast<std::uint64_t>(quotient);
    if (remainder != 0) bits |= 1;
    const double value = std::ldexp(static_cast<double>(bits), -shift);
    return numerator < 0 ? -value : value;
}

// numerator / denominator × 10^exponent to the nearest double.
double Ratio(BigInt numerator, BigInt denominator, int exponent) {
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    const BigInt power = PowerOfTen(exponent);
    return exponent >= 0 ? Nearest(numerator * power, denominator) : Nearest(numerator, denominator * power);
}

// numerator / denominator × 10^exponent exactly.
TRational Exactly(const BigInt& numerator, const BigInt& denominator, int exponent) {
    const TRational ratio = TRational(numerator) / TRational(denominator);
    return exponent >= 0 ? TRational(ratio * PowerOfTen(exponent)) : TRational(ratio / PowerOfTen(exponent));
}

// The exact area of the decimal values, to the nearest double; one too small for a double keeps
// its sign as the smallest double of that sign.
double ExactArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    int ex, ey;
    const auto [x1, x2, x3] = OnOneScale<3>({p1.X, p2.X, p3.X}, ex);
    const auto [y1, y2, y3] = OnOneScale<3>({p1.Y, p2.Y, p3.Y}, ey);
    // The area is twice this over 2, i.e. five times it over ten.
    const BigInt twice = (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
    if (twice == 0) return 0;
    const std::string text = BigInt(twice * 5).str() + "e" + std::to_string(ex + ey - 1);
    const double area = core::ToDouble(core::StrToFloat(text));
    if (area != 0) return area;
    return twice > 0 ? std::numeric_limits<double>::denorm_min() : -std::numeric_limits<double>::denorm_min();
}

// By the shoelace formula: with the cross products k_i = x_i y_(i+1) - x_(i+1) y_i, twice the
// area is the sum of the k_i, and the centroid is the sum of (p_i + p_(i+1)) k_i over three times
// that. The area is on the scale of x times y, each sum on that of its own coordinate times the
// area.
struct TShoelace {
    BigInt twice, sx, sy;
    int ex, ey;
};

TShoelace Shoelace(const std::array<TRealPoint, 4>& v) {
    TShoelace s;
    const auto x = OnOneScale<4>({v[0].X, v[1].X, v[2].X, v[3].X}, s.ex);
    const auto y = OnOneScale<4>({v[0].Y, v[1].Y, v[2].Y, v[3].Y}, s.ey);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        const BigInt k = x[i] * y[j] - x[j] * y[i];
        s.twice += k;
        s.sx += (x[i] + x[j]) * k;
        s.sy += (y[i] + y[j]) * k;
    }
    return s;
}

}  // namespace

double DecimalSignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    const double area = SignedArea(p1, p2, p3);
    return SignIsSure(area, p1, p2, p3) ? area : ExactArea(p1, p2, p3);
}

std::optional<TExactPlate> DecimalPlate(const std::array<TRealPoint, 4>& v) {
    const TShoelace s = Shoelace(v);
    if (s.twice == 0) return std::nullopt;
    return TExactPlate{Ratio(s.twice, 2, s.ex + s.ey), {Ratio(s.sx, 3 * s.twice, s.ex), Ratio(s.sy, 3 * s.twice, s.ey)}};
}

std::optional<TExactPoint> DecimalCentroid(const std::array<TRealPoint, 4>& v) {
    const TShoelace s = Shoelace(v);
    if (s.twice == 0) return std::nullopt;
    return TExactPoint{Exactly(s.sx, 3 * s.twice, s.ex), Exactly(s.sy, 3 * s.twice, s.ey)};
}

TExactPoint DecimalAverage(const std::array<TRealPoint, 4>& v) {
    int ex, ey;
    const auto x = OnOneScale<4>({v[0].X, v[1].X, v[2].X, v[3].X}, ex);
    const auto y = OnOneScale<4>({v[0].Y, v[1].Y, v[2].Y, v[3].Y}, ey);
    return {Exactly(x[0] + x[1] + x[2] + x[3], 4, ex), Exactly(y[0] + y[1] + y[2] + y[3], 4, ey)};
}

TRational DecimalValue(double x) {
    const core::TDecimal decimal = core::ShortestDecimal(x);
    return Exactly(BigInt(decimal.Digits), 1, decimal.Exponent);
}

TExactPoint DecimalPoint(const TRealPoint& p) { return {DecimalValue(p.X), DecimalValue(p.Y)}; }

TRealPoint NearestPoint(const TExactPoint& p) { return {static_cast<double>(p[0]), static_cast<double>(p[1])}; }

std::string FractionText(const TRational& value) {
    const std::string numerator = boost::multiprecision::numerator(value).str();
    const BigInt denominator = boost::multiprecision::denominator(value);
    return denominator == 1 ? numerator : numerator + "/" + denominator.str();
}

}  // namespace pondrel

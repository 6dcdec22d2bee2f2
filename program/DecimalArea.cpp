#include "program/PondrelU.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace pondrel {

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

// Decimal values on a common scale: each as an integer times 10^exponent.
std::array<BigInt, 3> OnOneScale(std::array<double, 3> values, int& exponent) {
    std::array<core::TDecimal, 3> decimals;
    for (std::size_t i = 0; i < 3; ++i) decimals[i] = core::ShortestDecimal(values[i]);
    exponent = std::min({decimals[0].Exponent, decimals[1].Exponent, decimals[2].Exponent});
    std::array<BigInt, 3> scaled;
    for (std::size_t i = 0; i < 3; ++i)
        scaled[i] = BigInt(decimals[i].Digits) *
                    boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(decimals[i].Exponent - exponent));
    return scaled;
}

// The exact area of the decimal values, to the nearest double; one too small for a double keeps
// its sign as the smallest double of that sign.
double ExactArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    int ex, ey;
    const auto [x1, x2, x3] = OnOneScale({p1.X, p2.X, p3.X}, ex);
    const auto [y1, y2, y3] = OnOneScale({p1.Y, p2.Y, p3.Y}, ey);
    // The area is twice this over 2, i.e. five times it over ten.
    const BigInt twice = (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
    if (twice == 0) return 0;
    const std::string text = BigInt(twice * 5).str() + "e" + std::to_string(ex + ey - 1);
    const double area = core::ToDouble(core::StrToFloat(text));
    if (area != 0) return area;
    return twice > 0 ? std::numeric_limits<double>::denorm_min() : -std::numeric_limits<double>::denorm_min();
}

}  // namespace

double DecimalSignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    const double area = SignedArea(p1, p2, p3);
    return SignIsSure(area, p1, p2, p3) ? area : ExactArea(p1, p2, p3);
}

}  // namespace pondrel

#pragma once
// Exact arithmetic on the vertices' decimal values. Every vertex is a decimal as typed or clicked,
// the shortest decimal that reads back as its double, so the areas, G and the vertices' average
// are rational: the validity test takes its signs from here, the construction holds its G against
// the exact one, and the caption shows G as the fraction it is.
#include "surface/RealPoint.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <optional>
#include <string>

namespace pondrel {

using TRational = boost::multiprecision::cpp_rational;
using TExactPoint = std::array<TRational, 2>;

// SignedArea (program/Construction.h) as exact arithmetic on the coordinates' decimal values
// gives it: its sign is always exact, its size that of a double (the smallest double rather than
// zero).
double DecimalSignedArea(const surface::TRealPoint& p1, const surface::TRealPoint& p2, const surface::TRealPoint& p3);
// The signed area and centre of gravity of the plate ABCD on those values, each to the nearest
// double; none when the area is zero.
struct TExactPlate {
    double Area;
    surface::TRealPoint Centroid;
};
std::optional<TExactPlate> DecimalPlate(const std::array<surface::TRealPoint, 4>& v);
// The same centre of gravity exactly; none when it has no area.
std::optional<TExactPoint> DecimalCentroid(const std::array<surface::TRealPoint, 4>& v);
// (a + b + c + d) / 4 on those values.
TExactPoint DecimalAverage(const std::array<surface::TRealPoint, 4>& v);
// A coordinate's decimal value, and a point's, exactly.
TRational DecimalValue(double x);
TExactPoint DecimalPoint(const surface::TRealPoint& p);
// An exact point to the nearest double on each axis.
surface::TRealPoint NearestPoint(const TExactPoint& p);
// In lowest terms: "16/9", "-16/9", "2".
std::string FractionText(const TRational& value);

}  // namespace pondrel

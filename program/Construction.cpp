#include "program/Construction.h"

#include "program/Exact.h"
#include "program/Lesson.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pondrel {

using core::FAdd;
using core::FDiv;
using core::FMul;
using core::FSub;

namespace {
// How far, relative to the plate's size, G may move with what a double does not hold of the
// coordinates before it is no longer fixed by them (a billionth).
constexpr double kSettled = 0x1p-30;
}  // namespace

double SignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    return FDiv(FSub(FMul(FSub(p1.X, p3.X), FSub(p2.Y, p3.Y)),
                     FMul(FSub(p2.X, p3.X), FSub(p1.Y, p3.Y))),
                2);
}

double Extent(const std::array<TRealPoint, 4>& v) {
    double extent = 0;
    for (const TRealPoint& p : v)
        for (const TRealPoint& q : v) extent = std::max({extent, std::fabs(p.X - q.X), std::fabs(p.Y - q.Y)});
    return extent;
}

TRealPoint CentroidOf(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    return {FAdd(FAdd(p1.X, p2.X), p3.X) / 3, FAdd(FAdd(p1.Y, p2.Y), p3.Y) / 3};
}

std::array<TCut, 2> Cuts(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c, const TRealPoint& d) {
    return {{{b, d, a, c}, {c, a, b, d}}};
}

namespace {

// Half the step from |x| to the next double up: how far a typed decimal of more digits than a
// double holds may lie from the double that stands for it.
double HalfStep(double x) {
    const double a = std::fabs(x);
    return (std::nextafter(a, std::numeric_limits<double>::infinity()) - a) / 2;
}

// How far G may move while each coordinate moves within its half step: to first order, the sum of
// those half steps times G's derivatives. With the shoelace sums T (twice the area) and S, G = S / 3T,
// and taken about G itself G's derivative is S's over 3T; k_i is x_i y_(i+1) - x_(i+1) y_i.
double Spread(const std::array<TRealPoint, 4>& v, const TExactPlate& plate) {
    std::array<TRealPoint, 4> q;
    for (std::size_t i = 0; i < 4; ++i) q[i] = {v[i].X - plate.Centroid.X, v[i].Y - plate.Centroid.Y};
    std::array<double, 4> k;
    for (std::size_t i = 0; i < 4; ++i) k[i] = q[i].X * q[(i + 1) % 4].Y - q[(i + 1) % 4].X * q[i].Y;
    double x = 0, y = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const TRealPoint &p = q[(i + 3) % 4], &c = q[i], &n = q[(i + 1) % 4];
        const double kk = k[(i + 3) % 4] + k[i];
        const double hx = HalfStep(v[i].X), hy = HalfStep(v[i].Y);
        x += std::fabs(kk + (c.X + n.X) * n.Y - (p.X + c.X) * p.Y) * hx +
             std::fabs((p.X + c.X) * p.X - (c.X + n.X) * n.X) * hy;
        y += std::fabs((c.Y + n.Y) * n.Y - (p.Y + c.Y) * p.Y) * hx +
             std::fabs(kk + (p.Y + c.Y) * p.X - (c.Y + n.Y) * n.X) * hy;
    }
    return std::max(x, y) / (6 * std::fabs(plate.Area));
}

// Whether the meeting point of the joining lines stands for the exact centre of gravity: as close
// as the arithmetic of a plate of this size allows, and read the same in the G row.
bool Agrees(const TRealPoint& meeting, const TRealPoint& exact, double size) {
    const double tolerance = kAgreement * size;
    return std::fabs(meeting.X - exact.X) <= tolerance && std::fabs(meeting.Y - exact.Y) <= tolerance &&
           core::FormatFloat52(meeting.X) == core::FormatFloat52(exact.X) &&
           core::FormatFloat52(meeting.Y) == core::FormatFloat52(exact.Y);
}

}  // namespace

// Cut along each diagonal, the plate's centre of gravity lies on the line joining the
// centroids of the two triangles; G is where the two joining lines meet. When the lines are
// nearly parallel, as in a thin plate, rounding in the centroids moves their meeting point far
// along them (G2 - G1 is a third of the diagonal AC, G4 - G3 of BD, and their cross product is
// the plate's area over 9); or the centroids round together and the line is lost. G is then the
// exact centre of gravity, which the lines would meet in exact arithmetic.
TConstructionPoints ConstructionOf(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c, const TRealPoint& d) {
    const auto cuts = Cuts(a, b, c, d);
    TConstructionPoints k;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        k.Centroid[2 * i] = CentroidOf(cuts[i].apex1, cuts[i].end1, cuts[i].end2);
        k.Centroid[2 * i + 1] = CentroidOf(cuts[i].apex2, cuts[i].end1, cuts[i].end2);
    }
    // Named one by one: a lambda below uses them, which a structured binding may not be in C++20.
    const TRealPoint &g1 = k.Centroid[0], &g2 = k.Centroid[1], &g3 = k.Centroid[2], &g4 = k.Centroid[3];
    // SignedArea(G1, G2, ·) is linear along G3G4 and zero where it meets G1G2.
    const double s1 = SignedArea(g1, g2, g3);
    const double s2 = SignedArea(g1, g2, g4);
    const double s = FSub(s1, s2);
    const auto meeting = [&]() -> TRealPoint {
        return {FDiv(FSub(FMul(s1, g4.X), FMul(s2, g3.X)), s), FDiv(FSub(FMul(s1, g4.Y), FMul(s2, g3.Y)), s)};
    };
    // A plate of no area has no centre of gravity; the division fails as its diagonals say.
    const auto plate = DecimalPlate({a, b, c, d});
    if (!plate) {
        k.G = meeting();
        return k;
    }
    const double size = Extent({a, b, c, d});
    // Written so that a spread that left the double range unsettles G too.
    k.Settled = Spread({a, b, c, d}, *plate) <= kSettled * size;
    k.G = plate->Centroid;
    if (s != 0)
        if (const TRealPoint m = meeting(); Agrees(m, plate->Centroid, size)) k.G = m;
    return k;
}

const TConstructionPoints& TConstructionCache::Of(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                                                  const TRealPoint& d) {
    const std::array<TRealPoint, 4> v = {a, b, c, d};
    if (!last_ || std::memcmp(last_->Vertices.data(), v.data(), sizeof v) != 0) {
        // What raises leaves the last one as it was.
        const TConstructionPoints k = ConstructionOf(a, b, c, d);
        last_ = TLast{v, k};
    }
    return last_->Points;
}

TConstructionPoints CentroidConstruction(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                                         const TRealPoint& d) {
    return Lesson().Construction.Of(a, b, c, d);
}

}  // namespace pondrel

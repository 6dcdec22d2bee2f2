#pragma once
// The construction's mathematics, apart from its drawing (program/ConstructionPicture.h): the
// plate cut along each diagonal into two triangles, their centroids, and G where the two joining
// lines meet, held against the exact centre of gravity (program/Exact.h). Nothing here draws.
#include "surface/RealPoint.h"

#include <array>
#include <optional>

namespace pondrel {

using surface::TRealPoint;

// How far, relative to the plate's size, the construction's G may stand from the exact one: far
// beyond the few units in the last place a plate of ordinary shape is off by, and still about a
// trillionth of its size.
inline constexpr double kAgreement = 0x1p-40;

double SignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3);
// The largest difference between two vertices' x or two vertices' y: the figure's size.
double Extent(const std::array<TRealPoint, 4>& v);
// Where the triangle's medians meet.
TRealPoint CentroidOf(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3);

// A cut along the diagonal from one end to the other leaves a triangle on either side.
struct TCut {
    TRealPoint end1, end2, apex1, apex2;
};
// Along BD, then along AC.
std::array<TCut, 2> Cuts(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c, const TRealPoint& d);

// The construction's arithmetic on the plate ABCD, which Go's verdict and the drawing share:
// the centroids G1 … G4 of ABD, CBD, BCA and DCA, and G. Raises as the construction does.
// Settled: whether the vertices, each standing for a decimal anywhere within half a step of its
// double, fix G to a billionth of the figure's size; a plate too thin for that has no G to show.
struct TConstructionPoints {
    std::array<TRealPoint, 4> Centroid;
    TRealPoint G;
    bool Settled = true;
};
TConstructionPoints ConstructionOf(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c, const TRealPoint& d);

// The last construction computed, by its vertices' bits: Go's verdict and the drawing that
// follows it (a drag's every step) ask for the same one, and its exact arithmetic is the costly
// part.
class TConstructionCache {
public:
    const TConstructionPoints& Of(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c, const TRealPoint& d);

private:
    struct TLast {
        std::array<TRealPoint, 4> Vertices;
        TConstructionPoints Points;
    };
    std::optional<TLast> last_;
};

// The construction of the plate ABCD, through the form's cache (program/Lesson.h).
TConstructionPoints CentroidConstruction(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                                         const TRealPoint& d);

}  // namespace pondrel

#pragma once
// Why G is the balance point, as mechanics: the plate of uniform thickness hung from a pin, held
// on a pin beneath it, weighed as two triangles on a lever, cut by a line through G; and the
// wire frame's centre beside it. The plate's centre of gravity is the exact one (program/Exact.h)
// and M the vertices' average there; the rest is in doubles. Nothing here draws.
//
// Units: the plane's; the plate's density is 1 per square unit, so its mass is its area, and
// its weight that times the gravity it is hung under. Angles are counter-clockwise positive.
#include "program/Exact.h"
#include "surface/RealPoint.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace pondrel {

using surface::TRealPoint;
using TQuadrilateral = std::array<TRealPoint, 4>;

// The plate ABCD as mechanics sees it: its vertices, its area (above 0 whichever way round they
// go) and G.
struct TPlate {
    TQuadrilateral Vertices;
    double Area;
    TRealPoint G;
};
// None for a plate of no area, which has no centre of gravity.
std::optional<TPlate> PlateOf(const TQuadrilateral& v);

// A polygon's signed area by the shoelace formula: above 0 counter-clockwise.
double PolygonArea(std::span<const TRealPoint> polygon);
// The plate's moment of inertia about an axis through p square to the plane (its polar second
// moment, by the shoelace formula's triangle fan from p).
double MomentOfInertia(const TPlate& plate, TRealPoint p);

// Two points are one where they are as close as the construction's G is to the exact one
// (program/Construction.h, kAgreement), beside the plate's size.
bool SamePoint(const TPlate& plate, TRealPoint p, TRealPoint q);

// ---- Hung from a pin ----

// The turn, in degrees in (-180, 180], that brings G straight below the pin: the shortest from the
// figure as it is. 0 for a pin at G, which holds the plate as it is in any position.
double RestAngleDegrees(const TPlate& plate, TRealPoint pin);

// The standard gravity, in units a second squared: a unit is taken for a metre, so that a
// figure of a few units swings in a few seconds, as a card plate of that many metres would.
inline constexpr double kGravity = 9.80665;
// The fraction of the critical damping that stops the swing: light enough for a pupil to watch
// it swing a dozen times (from 131° to rest, 12 periods), and for its period to be the undamped
// one to a part in 200.
inline constexpr double kDampingRatio = 0.1;
// At rest: within this many degrees of the rest angle, and slower than this many degrees a
// period.
inline constexpr double kRestDegrees = 0.05;
inline constexpr double kRestDegreesPerPeriod = 0.05;

// The plate's turn from the figure as it is, in radians, and how fast it turns, in radians a
// second.
struct TSwing {
    double Angle = 0;
    double Speed = 0;
};

// The plate swinging about a pin as a rigid compound pendulum: a pin anywhere (inside, on or
// outside it, a pin on a weightless rod), the plate's true moment of inertia about the pin, and
// damping proportional to the speed.
class TPendulum {
public:
    TPendulum(const TPlate& plate, TRealPoint pin, double gravity = kGravity, double dampingRatio = kDampingRatio);

    // Where it comes to rest, in radians (RestAngleDegrees).
    double RestAngle() const { return rest_; }
    // The period of a small swing, 2π √(I / (m g d)), in seconds; none for a pin at G.
    std::optional<double> Period() const;
    // The swing as it starts: the figure as it is, still. A plate balanced with G straight above
    // the pin starts nudged by a tenth of a degree towards the way its rest angle turns, as
    // the least breath of air would nudge it, rather than waiting for rounding to tip it.
    TSwing Start() const;
    // The swing after the given seconds: fourth-order Runge–Kutta in sub-steps of at most a
    // hundredth of a period, so a frame of any length is stable.
    TSwing Step(TSwing swing, double seconds) const;
    // Within kRestDegrees of the rest angle (a whole number of turns apart) and slower than
    // kRestDegreesPerPeriod: what a pupil sees as still.
    bool AtRest(const TSwing& swing) const;

private:
    // The angular acceleration at an angle and speed.
    double Acceleration(double angle, double speed) const;

    double rest_ = 0;
    // ω₀² = m g d / I and 2 ζ ω₀ of the equation θ'' = -ω₀² sin(θ - rest) - 2 ζ ω₀ θ'.
    double stiffness_ = 0, damping_ = 0;
};

// ---- Held on a pin beneath it ----

// The plate lying level on a pin under the point q, seen from above as the plane shows it: its
// weight at G turns it about q, down on G's side. Moment is weight × (G - q), whose signs say
// which way it tips along each axis; Strength its size, weight × distance, zero only at G.
struct TTip {
    TRealPoint Moment;
    double Strength;
};
TTip TurningEffect(const TPlate& plate, TRealPoint q, double gravity = kGravity);

// ---- The three centres ----

// The wire frame's centre: the perimeter's, each edge weighted by its length.
TRealPoint FrameCentre(const TQuadrilateral& v);
// M, the vertices' average (program/Exact.h), to the nearest double.
TRealPoint AverageCentre(const TQuadrilateral& v);
// G and M are one point exactly, on the vertices' decimal values: a parallelogram.
bool PlateIsAverage(const TQuadrilateral& v);
// G and F are one point (SamePoint): a rhombus, for one.
bool PlateIsFrame(const TPlate& plate);
// Where the lines AC and BD cross, the point pupils often take for G: inside the plate for a
// convex one, and on the diagonal outside it, or beyond both, for a concave one. None where the
// two lines are parallel (a plate of no area).
std::optional<TRealPoint> DiagonalsCrossing(const TQuadrilateral& v);

// ---- The lever ----

// The plate cut along BD into the triangles ABD and CBD (the construction's G1 and G2), each
// hung at its centroid with its area for weight, exactly on the vertices' decimal values. The
// areas are signed as the plate's order of vertices goes, so they add up to the plate's: where
// BD runs outside a concave plate, one triangle is the part cut away and weighs less than
// nothing. G divides G1G2 in the ratio Weight2 : Weight1, G1G being Weight2 / (Weight1 + Weight2)
// of G1G2, and Weight1 × (G - G1) = Weight2 × (G2 - G).
struct TLever {
    TRational Weight1, Weight2;
    TExactPoint G1, G2, G;
    // G1G as a fraction of G1G2, and GG2.
    TRational Arm1, Arm2;
};
// None for a plate of no area.
std::optional<TLever> LeverOf(const TQuadrilateral& v);

// ---- The cut ----

// The plate cut by the line through p at the given angle from the x-axis, in degrees: the part
// to the left of the line's direction and the part to its right, each a polygon (empty where the
// line misses the plate) with its area.
struct TPart {
    std::vector<TRealPoint> Polygon;
    double Area;
};
struct TCutParts {
    TPart Left, Right;
};
TCutParts CutThrough(const TQuadrilateral& v, TRealPoint p, double degrees);

}  // namespace pondrel

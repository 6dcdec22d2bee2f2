#include "program/Mechanics.h"

#include "program/Construction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pondrel {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// A tenth of a degree, a third of a pixel at the end of a plate of four units: what a plate
// balanced upside down on its pin is nudged by.
constexpr double kNudge = 0.1 * kRadiansPerDegree;
// The longest sub-step of the swing, as a fraction of its period: RK4's error over a swing is
// then some parts in ten million of its amplitude.
constexpr double kStepsPerPeriod = 100;

TRealPoint Minus(TRealPoint p, TRealPoint q) { return {p.X - q.X, p.Y - q.Y}; }

TRational TwiceArea(const TExactPoint& o, const TExactPoint& p, const TExactPoint& q) {
    return (p[0] - o[0]) * (q[1] - o[1]) - (q[0] - o[0]) * (p[1] - o[1]);
}

TExactPoint CentroidOf(const TExactPoint& p, const TExactPoint& q, const TExactPoint& r) {
    return {(p[0] + q[0] + r[0]) / 3, (p[1] + q[1] + r[1]) / 3};
}

// Which side of the line through p along u a point lies: above 0 on the left.
double Side(TRealPoint p, TRealPoint u, TRealPoint x) { return u.X * (x.Y - p.Y) - u.Y * (x.X - p.X); }

// The polygon's part on one side of the line (sign 1 the left, -1 the right), by clipping each
// edge against it; where the plate is concave, the part can run back along the line, which adds
// nothing to its area.
std::vector<TRealPoint> Clipped(const TQuadrilateral& v, TRealPoint p, TRealPoint u, double sign) {
    std::vector<TRealPoint> part;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const TRealPoint s = v[i], e = v[(i + 1) % v.size()];
        const double ds = sign * Side(p, u, s), de = sign * Side(p, u, e);
        if (ds >= 0) part.push_back(s);
        if ((ds > 0 && de < 0) || (ds < 0 && de > 0)) {
            const double t = ds / (ds - de);
            part.push_back({s.X + t * (e.X - s.X), s.Y + t * (e.Y - s.Y)});
        }
    }
    if (part.size() < 3) part.clear();
    return part;
}

TPart PartOf(std::vector<TRealPoint> polygon) {
    const double area = std::fabs(PolygonArea(polygon));
    return {std::move(polygon), area};
}

}  // namespace

std::optional<TPlate> PlateOf(const TQuadrilateral& v) {
    const auto plate = DecimalPlate(v);
    if (!plate) return std::nullopt;
    return TPlate{v, std::fabs(plate->Area), plate->Centroid};
}

double PolygonArea(std::span<const TRealPoint> polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TRealPoint &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
        twice += p.X * q.Y - q.X * p.Y;
    }
    return twice / 2;
}

// Each triangle of the fan from p to an edge (q1, q2), with k = q1 × q2 twice its signed area,
// has the polar second moment k (|q1|² + q1·q2 + |q2|²) / 12 about p.
double MomentOfInertia(const TPlate& plate, TRealPoint p) {
    double sum = 0;
    const TQuadrilateral& v = plate.Vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const TRealPoint q1 = Minus(v[i], p), q2 = Minus(v[(i + 1) % v.size()], p);
        const double k = q1.X * q2.Y - q2.X * q1.Y;
        sum += k * (q1.X * q1.X + q1.X * q2.X + q2.X * q2.X + q1.Y * q1.Y + q1.Y * q2.Y + q2.Y * q2.Y);
    }
    return std::fabs(sum) / 12;
}

bool SamePoint(const TPlate& plate, TRealPoint p, TRealPoint q) {
    const double tolerance = kAgreement * Extent(plate.Vertices);
    return std::fabs(p.X - q.X) <= tolerance && std::fabs(p.Y - q.Y) <= tolerance;
}

double RestAngleDegrees(const TPlate& plate, TRealPoint pin) {
    if (SamePoint(plate, plate.G, pin)) return 0;
    const TRealPoint r = Minus(plate.G, pin);
    // G is at φ from the pin and comes to rest at -90°.
    double turn = -90 - std::atan2(r.Y, r.X) / kRadiansPerDegree;
    if (turn <= -180) turn += 360;
    return turn;
}

TPendulum::TPendulum(const TPlate& plate, TRealPoint pin, double gravity, double dampingRatio)
    : rest_(RestAngleDegrees(plate, pin) * kRadiansPerDegree) {
    if (SamePoint(plate, plate.G, pin)) return;
    const TRealPoint r = Minus(plate.G, pin);
    stiffness_ = plate.Area * gravity * std::hypot(r.X, r.Y) / MomentOfInertia(plate, pin);
    damping_ = 2 * dampingRatio * std::sqrt(stiffness_);
}

std::optional<double> TPendulum::Period() const {
    if (stiffness_ == 0) return std::nullopt;
    return 2 * std::numbers::pi / std::sqrt(stiffness_);
}

TSwing TPendulum::Start() const {
    if (stiffness_ != 0 && std::numbers::pi - std::fabs(rest_) < kNudge) return {std::copysign(kNudge, rest_), 0};
    return {};
}

double TPendulum::Acceleration(double angle, double speed) const {
    return -stiffness_ * std::sin(angle - rest_) - damping_ * speed;
}

TSwing TPendulum::Step(TSwing swing, double seconds) const {
    if (!(seconds > 0)) return swing;
    if (stiffness_ == 0) return {swing.Angle + swing.Speed * seconds, swing.Speed};
    const double longest = *Period() / kStepsPerPeriod;
    const double steps = std::ceil(seconds / longest);
    const double h = seconds / steps;
    for (double i = 0; i < steps; ++i) {
        const double a = swing.Angle, w = swing.Speed;
        const double k1a = w, k1w = Acceleration(a, w);
        const double k2a = w + h / 2 * k1w, k2w = Acceleration(a + h / 2 * k1a, k2a);
        const double k3a = w + h / 2 * k2w, k3w = Acceleration(a + h / 2 * k2a, k3a);
        const double k4a = w + h * k3w, k4w = Acceleration(a + h * k3a, k4a);
        swing.Angle = a + h / 6 * (k1a + 2 * k2a + 2 * k3a + k4a);
        swing.Speed = w + h / 6 * (k1w + 2 * k2w + 2 * k3w + k4w);
    }
    return swing;
}

bool TPendulum::AtRest(const TSwing& swing) const {
    if (stiffness_ == 0) return swing.Speed == 0;
    const double off = std::remainder(swing.Angle - rest_, 2 * std::numbers::pi);
    return std::fabs(off) <= kRestDegrees * kRadiansPerDegree &&
           std::fabs(swing.Speed) <= kRestDegreesPerPeriod * kRadiansPerDegree / *Period();
}

TTip TurningEffect(const TPlate& plate, TRealPoint q, double gravity) {
    const double weight = plate.Area * gravity;
    const TRealPoint r = Minus(plate.G, q);
    return {{weight * r.X, weight * r.Y}, weight * std::hypot(r.X, r.Y)};
}

TRealPoint FrameCentre(const TQuadrilateral& v) {
    double length = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const TRealPoint &p = v[i], &q = v[(i + 1) % v.size()];
        const double edge = std::hypot(q.X - p.X, q.Y - p.Y);
        length += edge;
        x += edge * (p.X + q.X) / 2;
        y += edge * (p.Y + q.Y) / 2;
    }
    return {x / length, y / length};
}

TRealPoint AverageCentre(const TQuadrilateral& v) { return NearestPoint(DecimalAverage(v)); }

bool PlateIsAverage(const TQuadrilateral& v) {
    const auto g = DecimalCentroid(v);
    return g && *g == DecimalAverage(v);
}

bool PlateIsFrame(const TPlate& plate) { return SamePoint(plate, plate.G, FrameCentre(plate.Vertices)); }

std::optional<TLever> LeverOf(const TQuadrilateral& v) {
    const auto g = DecimalCentroid(v);
    if (!g) return std::nullopt;
    const TExactPoint a = DecimalPoint(v[0]), b = DecimalPoint(v[1]), c = DecimalPoint(v[2]), d = DecimalPoint(v[3]);
    // ABD and BCD go round as the plate does; their sum is the plate's signed area.
    TRational w1 = TwiceArea(a, b, d) / 2, w2 = TwiceArea(b, c, d) / 2;
    if (w1 + w2 < 0) w1 = -w1, w2 = -w2;
    const TRational total = w1 + w2;
    return TLever{w1, w2, CentroidOf(a, b, d), CentroidOf(c, b, d), *g, w2 / total, w1 / total};
}

TCutParts CutThrough(const TQuadrilateral& v, TRealPoint p, double degrees) {
    const TRealPoint u{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    return {PartOf(Clipped(v, p, u, 1)), PartOf(Clipped(v, p, u, -1))};
}

std::optional<TRealPoint> DiagonalsCrossing(const TQuadrilateral& v) {
    const auto& [a, b, c, d] = v;
    // A + t (C - A) on BD: t = ((B - A) × (D - B)) / ((C - A) × (D - B)).
    const double acX = c.X - a.X, acY = c.Y - a.Y, bdX = d.X - b.X, bdY = d.Y - b.Y;
    const double across = acX * bdY - acY * bdX;
    if (across == 0) return std::nullopt;
    const double t = ((b.X - a.X) * bdY - (b.Y - a.Y) * bdX) / across;
    return TRealPoint{a.X + t * acX, a.Y + t * acY};
}

}  // namespace pondrel

// The plate's mechanics against arithmetic of the test's own: the rest angle against atan2 of
// G - pin and against G turned below the pin, the swing's period against the compound pendulum's
// formula with the moment of inertia of the two triangles, the wire frame's centre against the
// perimeter walked in small steps, the lever against exact rationals on the decimal text, and the
// cut's areas against the shoelace formula of the parts worked out by hand.
#include "ExactCentroid.h"

#include "core/NumberText.h"
#include "program/Exact.h"
#include "program/Mechanics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::DecimalValue;
using pondrel_test::ExactCentroid;
using pondrel_test::Rational;
using pondrel_test::TFigureText;

constexpr double kPi = std::numbers::pi;

TQuadrilateral Stored(const TFigureText& figure) {
    TQuadrilateral v;
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = {core::ToDouble(core::StrToFloat(figure[i][0])), core::ToDouble(core::StrToFloat(figure[i][1]))};
    return v;
}

TPlate Plate(const TFigureText& figure) { return *PlateOf(Stored(figure)); }

std::string Describe(const TFigureText& figure) {
    std::string text;
    for (const auto& p : figure) text += p[0] + "," + p[1] + " ";
    return text;
}

TRealPoint Nearest(const std::array<Rational, 2>& p) { return {static_cast<double>(p[0]), static_cast<double>(p[1])}; }

double Size(const TQuadrilateral& v) {
    double size = 0;
    for (const TRealPoint& a : v)
        for (const TRealPoint& b : v) size = std::max(size, std::hypot(a.X - b.X, a.Y - b.Y));
    return size;
}

const TFigureText kWorked = {{{"0", "0"}, {"4", "0"}, {"4", "2"}, {"0", "4"}}};
const TFigureText kConcave = {{{"0", "0"}, {"4", "0"}, {"1", "1"}, {"0", "4"}}};
const TFigureText kParallelogram = {{{"0", "0"}, {"3", "0"}, {"4.5", "2"}, {"1.5", "2"}}};
const TFigureText kRhombus = {{{"0", "0"}, {"3", "-1"}, {"6", "0"}, {"3", "1"}}};  // edges of √10
const TFigureText kKite = {{{"0", "0"}, {"1", "-1"}, {"4", "0"}, {"1", "1"}}};
const TFigureText kClockwise = {{{"0", "4"}, {"4", "2"}, {"4", "0"}, {"0", "0"}}};
const TFigureText kLarge = {{{"120000", "-35000"}, {"410000", "-20000"}, {"380000", "250000"}, {"95000", "190000"}}};
const TFigureText kSmall = {{{"0.0001", "0.0002"}, {"0.0009", "0.0001"}, {"0.0011", "0.0008"}, {"0.0002", "0.0007"}}};
const TFigureText kDecimals = {{{"-2.34", "-1.06"}, {"2.9", "-0.62"}, {"1.04", "3.3"}, {"-4.1", "0.08"}}};

const TFigureText kFigures[] = {kWorked, kConcave, kParallelogram, kRhombus, kKite, kClockwise, kLarge, kSmall, kDecimals};

// Pins for a figure: at each vertex, inside (at M, and between A and G), on the middle of an
// edge, outside on a rod (beyond C, and above the plate), straight above and below G.
std::vector<TRealPoint> Pins(const TQuadrilateral& v, TRealPoint g) {
    const double size = Size(v);
    std::vector<TRealPoint> pins(v.begin(), v.end());
    pins.push_back({(v[0].X + v[1].X + v[2].X + v[3].X) / 4, (v[0].Y + v[1].Y + v[2].Y + v[3].Y) / 4});
    pins.push_back({(v[0].X + g.X) / 2, (v[0].Y + g.Y) / 2});
    pins.push_back({(v[1].X + v[2].X) / 2, (v[1].Y + v[2].Y) / 2});
    pins.push_back({v[2].X + (v[2].X - g.X), v[2].Y + (v[2].Y - g.Y)});
    pins.push_back({g.X - size / 3, g.Y + 2 * size});
    pins.push_back({g.X, g.Y + size / 2});
    pins.push_back({g.X, g.Y - size / 2});
    return pins;
}

// A pin at G, which the figures' M is for a parallelogram.
bool AtG(TRealPoint pin, TRealPoint g) { return pin.X == g.X && pin.Y == g.Y; }

// Each figure hung from each of its pins but G: the check has the figure, its plate, G as the
// test's own arithmetic finds it, and the pin.
template <typename TCheck>
void ForEachPin(const TCheck& check) {
    for (const TFigureText& figure : kFigures) {
        const TPlate plate = Plate(figure);
        const TRealPoint g = Nearest(ExactCentroid(figure));
        for (const TRealPoint& pin : Pins(plate.Vertices, g))
            if (!AtG(pin, g)) check(figure, plate, g, pin);
    }
}

// G turned by the angle about the pin.
TRealPoint Turned(TRealPoint g, TRealPoint pin, double degrees) {
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    const double x = g.X - pin.X, y = g.Y - pin.Y;
    return {pin.X + c * x - s * y, pin.Y + s * x + c * y};
}

// ---- The rest angle ----

TEST(Mechanics, TheWorkedExampleHungAtATurnsMinus131Degrees) {
    EXPECT_NEAR(RestAngleDegrees(Plate(kWorked), {0, 0}), -131.18592516570965, 1e-9);
}

TEST(Mechanics, TheRestAngleBringsGStraightBelowThePin) {
    ForEachPin([](const TFigureText& figure, const TPlate& plate, TRealPoint g, TRealPoint pin) {
        const double theta = RestAngleDegrees(plate, pin);
        const double d = std::hypot(g.X - pin.X, g.Y - pin.Y);
        // atan2 of G - pin is -90° once turned: the turn is -90° less that angle, the
        // shortest way round.
        double expected = -90 - std::atan2(g.Y - pin.Y, g.X - pin.X) * 180 / kPi;
        if (expected <= -180) expected += 360;
        EXPECT_NEAR(theta, expected, 1e-9) << Describe(figure) << " pin " << pin.X << "," << pin.Y;
        EXPECT_GT(theta, -180);
        EXPECT_LE(theta, 180);
        const TRealPoint below = Turned(g, pin, theta);
        EXPECT_NEAR(below.X, pin.X, 1e-12 * d) << Describe(figure);
        EXPECT_NEAR(below.Y, pin.Y - d, 1e-12 * d) << Describe(figure);
    });
}

TEST(Mechanics, StraightBelowTurnsNothingAndStraightAboveTurnsHalfRound) {
    const TPlate plate = Plate(kWorked);
    EXPECT_EQ(RestAngleDegrees(plate, {plate.G.X, plate.G.Y + 1}), 0);
    EXPECT_EQ(RestAngleDegrees(plate, {plate.G.X, plate.G.Y - 1}), 180);
}

TEST(Mechanics, APinAtGHoldsThePlateAsItIs) {
    for (const TFigureText& figure : kFigures) {
        const TPlate plate = Plate(figure);
        EXPECT_EQ(RestAngleDegrees(plate, plate.G), 0) << Describe(figure);
        EXPECT_EQ(TurningEffect(plate, plate.G).Strength, 0) << Describe(figure) << ": level on a pin at G";
        const TPendulum pendulum(plate, plate.G);
        EXPECT_FALSE(pendulum.Period());
        const TSwing still = pendulum.Step(pendulum.Start(), 10);
        EXPECT_EQ(still.Angle, 0);
        EXPECT_TRUE(pendulum.AtRest(still));
    }
}

// ---- The moment of inertia and the swing ----

// The polar second moment about the pin of the two triangles ABD and BCD, each
// area × (a·a + b·b + c·c + a·b + b·c + c·a) / 6 with its vertices taken from the pin, signed as
// it goes round.
double TrianglesMoment(const TQuadrilateral& v, TRealPoint pin) {
    const auto triangle = [&](TRealPoint a, TRealPoint b, TRealPoint c) {
        a = {a.X - pin.X, a.Y - pin.Y}, b = {b.X - pin.X, b.Y - pin.Y}, c = {c.X - pin.X, c.Y - pin.Y};
        const double area = ((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2;
        const auto dot = [](TRealPoint p, TRealPoint q) { return p.X * q.X + p.Y * q.Y; };
        return area * (dot(a, a) + dot(b, b) + dot(c, c) + dot(a, b) + dot(b, c) + dot(c, a)) / 6;
    };
    return std::fabs(triangle(v[0], v[1], v[3]) + triangle(v[1], v[2], v[3]));
}

TEST(Mechanics, TheMomentOfInertiaIsTheTwoTrianglesAndFollowsTheParallelAxes) {
    for (const TFigureText& figure : kFigures) {
        const TPlate plate = Plate(figure);
        const double atG = MomentOfInertia(plate, plate.G);
        for (const TRealPoint& pin : Pins(plate.Vertices, plate.G)) {
            const double moment = MomentOfInertia(plate, pin);
            EXPECT_NEAR(moment, TrianglesMoment(plate.Vertices, pin), 1e-9 * moment) << Describe(figure);
            const double d2 = (pin.X - plate.G.X) * (pin.X - plate.G.X) + (pin.Y - plate.G.Y) * (pin.Y - plate.G.Y);
            EXPECT_NEAR(moment, atG + plate.Area * d2, 1e-9 * moment) << Describe(figure);
        }
    }
    // A unit square about its centre: 1/6.
    const TPlate square = Plate({{{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}}});
    EXPECT_DOUBLE_EQ(MomentOfInertia(square, {0.5, 0.5}), 1.0 / 6);
}

// The times at which the angle crosses the rest angle upwards, from a swing stepped in frames.
std::vector<double> UpwardCrossings(const TPendulum& pendulum, TSwing swing, double frame, int frames) {
    std::vector<double> times;
    double before = swing.Angle - pendulum.RestAngle();
    for (int i = 1; i <= frames; ++i) {
        swing = pendulum.Step(swing, frame);
        const double after = swing.Angle - pendulum.RestAngle();
        if (before < 0 && after >= 0) times.push_back((i - 1 + before / (before - after)) * frame);
        before = after;
    }
    return times;
}

TEST(Mechanics, ASmallSwingKeepsTheCompoundPendulumsPeriod) {
    ForEachPin([](const TFigureText& figure, const TPlate& plate, TRealPoint g, TRealPoint pin) {
        const double d = std::hypot(g.X - pin.X, g.Y - pin.Y);
        const double area = std::fabs(PolygonArea(plate.Vertices));
        const double expected = 2 * kPi * std::sqrt(TrianglesMoment(plate.Vertices, pin) / (area * kGravity * d));
        const TPendulum pendulum(plate, pin, kGravity, 0);
        ASSERT_TRUE(pendulum.Period());
        EXPECT_NEAR(*pendulum.Period(), expected, 1e-9 * expected) << Describe(figure);
        // Half a degree off rest, let go: a swing of half a degree is slower than the small
        // swing's by a part in 200 000. Frames of a tenth of a period and of three periods,
        // stepped ten periods.
        for (const double frame : {expected / 10, 3 * expected}) {
            const TSwing start{pendulum.RestAngle() + 0.5 * kPi / 180, 0};
            const auto crossings = UpwardCrossings(pendulum, start, frame, static_cast<int>(10 * expected / frame));
            if (frame > expected) {
                // Seen every three periods, it is where it started.
                const TSwing later = pendulum.Step(start, frame);
                EXPECT_NEAR(later.Angle, start.Angle, 1e-3 * kPi / 180) << Describe(figure);
                continue;
            }
            ASSERT_GE(crossings.size(), 8u) << Describe(figure);
            const double measured = (crossings.back() - crossings.front()) / (crossings.size() - 1);
            EXPECT_NEAR(measured, expected, 2e-4 * expected) << Describe(figure) << " pin " << pin.X << "," << pin.Y;
        }
    });
}

TEST(Mechanics, ADampedSwingComesToRestAtTheRestAngle) {
    ForEachPin([](const TFigureText& figure, const TPlate& plate, TRealPoint, TRealPoint pin) {
        const TPendulum pendulum(plate, pin);
        const double period = *pendulum.Period();
        TSwing swing = pendulum.Start();
        int frames = 0;
        // Sixty frames a period, for at most two hundred periods.
        while (!pendulum.AtRest(swing) && frames < 12000) swing = pendulum.Step(swing, period / 60), ++frames;
        ASSERT_TRUE(pendulum.AtRest(swing)) << Describe(figure) << " pin " << pin.X << "," << pin.Y;
        if (std::fabs(RestAngleDegrees(plate, pin)) > 1) {
            EXPECT_GT(frames, 60) << "a swing of some periods, not a jump";
        }
        const double off = std::remainder(swing.Angle * 180 / kPi - RestAngleDegrees(plate, pin), 360);
        EXPECT_LE(std::fabs(off), kRestDegrees) << Describe(figure);
        // And it stays there.
        const TSwing later = pendulum.Step(swing, 5 * period);
        EXPECT_TRUE(pendulum.AtRest(later));
    });
}

TEST(Mechanics, AtRestNeedsBothTheAngleAndTheSpeed) {
    const TPlate plate = Plate(kWorked);
    const TPendulum pendulum(plate, {0, 0});
    const double rest = pendulum.RestAngle(), period = *pendulum.Period();
    const double degree = kPi / 180;
    EXPECT_TRUE(pendulum.AtRest({rest, 0}));
    EXPECT_TRUE(pendulum.AtRest({rest + 2 * kPi, 0}));
    EXPECT_FALSE(pendulum.AtRest({rest + 0.1 * degree, 0})) << "still at the end of a swing";
    EXPECT_FALSE(pendulum.AtRest({rest, 0.1 * degree / period})) << "passing the rest angle";
    EXPECT_FALSE(pendulum.AtRest(pendulum.Start()));
}

TEST(Mechanics, APlateBalancedUpsideDownTipsTheWayItsRestAngleTurns) {
    const TPlate plate = Plate(kWorked);
    const TPendulum pendulum(plate, {plate.G.X, plate.G.Y - 1});
    EXPECT_EQ(pendulum.RestAngle(), kPi);
    const TSwing start = pendulum.Start();
    EXPECT_GT(start.Angle, 0);
    EXPECT_LE(start.Angle, 0.1 * kPi / 180) << "unseen";
    EXPECT_GT(pendulum.Step(start, 1.5 * *pendulum.Period()).Angle, kPi / 2) << "fallen within a period and a half";
}

// ---- Held on a pin ----

TEST(Mechanics, TheTurningEffectIsWeightTimesDistanceDownOnGsSide) {
    ForEachPin([](const TFigureText& figure, const TPlate& plate, TRealPoint g, TRealPoint q) {
        const double weight = std::fabs(PolygonArea(plate.Vertices)) * kGravity;
        const TTip tip = TurningEffect(plate, q);
        const double d = std::hypot(g.X - q.X, g.Y - q.Y);
        EXPECT_NEAR(tip.Strength, weight * d, 1e-12 * weight * Size(plate.Vertices)) << Describe(figure);
        EXPECT_GT(tip.Strength, 0);
        // Down where G is: on the side of G's x and y from the pin.
        EXPECT_EQ(tip.Moment.X > 0, g.X > q.X) << Describe(figure);
        EXPECT_EQ(tip.Moment.Y > 0, g.Y > q.Y) << Describe(figure);
    });
}

// ---- The three centres ----

// The wire walked along its perimeter in equal small steps, each step's middle averaged.
TRealPoint WalkedFrame(const TQuadrilateral& v) {
    double perimeter = 0;
    for (std::size_t i = 0; i < 4; ++i) perimeter += std::hypot(v[(i + 1) % 4].X - v[i].X, v[(i + 1) % 4].Y - v[i].Y);
    constexpr int kSteps = 400000;
    double x = 0, y = 0;
    std::size_t edge = 0;
    double start = 0;  // of the edge, along the perimeter
    for (int i = 0; i < kSteps; ++i) {
        const double at = (i + 0.5) * perimeter / kSteps;
        double length;
        while (at > start + (length = std::hypot(v[(edge + 1) % 4].X - v[edge].X, v[(edge + 1) % 4].Y - v[edge].Y)) &&
               edge < 3)
            start += length, ++edge;
        const double t = (at - start) / length;
        x += v[edge].X + t * (v[(edge + 1) % 4].X - v[edge].X);
        y += v[edge].Y + t * (v[(edge + 1) % 4].Y - v[edge].Y);
    }
    return {x / kSteps, y / kSteps};
}

TEST(Mechanics, TheWorkedExamplesFrameCentre) {
    // Its edges 4, 2, 2√5 and 4: F = ((16 + 4√5) / (10 + 2√5), (10 + 6√5) / (10 + 2√5)), whose y is
    // the golden ratio.
    const double r5 = std::sqrt(5.0);
    const TRealPoint f = FrameCentre(Stored(kWorked));
    EXPECT_NEAR(f.X, (16 + 4 * r5) / (10 + 2 * r5), 1e-15);
    EXPECT_NEAR(f.Y, (1 + r5) / 2, 1e-15);
    EXPECT_NEAR(f.X, 1.7236, 1e-4);
    EXPECT_NEAR(f.Y, 1.6180, 1e-4);
}

TEST(Mechanics, TheFrameCentreIsThePerimetersCentre) {
    for (const TFigureText& figure : kFigures) {
        const TQuadrilateral v = Stored(figure);
        const TRealPoint f = FrameCentre(v), walked = WalkedFrame(v);
        EXPECT_NEAR(f.X, walked.X, 1e-5 * Size(v)) << Describe(figure);
        EXPECT_NEAR(f.Y, walked.Y, 1e-5 * Size(v)) << Describe(figure);
    }
}

TEST(Mechanics, WhichCentresAreOnePoint) {
    const struct {
        const char* name;
        TFigureText figure;
        bool gIsM, gIsF;
    } rows[] = {
        {"trapezium", kWorked, false, false},
        {"concave", kConcave, false, false},
        {"parallelogram", kParallelogram, true, true},  // any centre of symmetry is all three
        {"rhombus", kRhombus, true, true},
        {"kite", kKite, false, false},
        {"decimals", kDecimals, false, false},
        {"parallelogram of decimals", {{{"0.1", "0.2"}, {"3.3", "0.7"}, {"4.4", "2.9"}, {"1.2", "2.4"}}}, true, true},
        // An isosceles trapezium whose legs weigh what keeps F at G: bases 2 and 4, height h with
        // G at h·5/9 and F at h·(2 + 2·√(1 + h²)·½) / (6 + 2√(1 + h²)): none for h > 0.
        {"isosceles trapezium", {{{"0", "0"}, {"4", "0"}, {"3", "1"}, {"1", "1"}}}, false, false},
    };
    for (const auto& row : rows) {
        const TQuadrilateral v = Stored(row.figure);
        const TPlate plate = *PlateOf(v);
        EXPECT_EQ(PlateIsAverage(v), row.gIsM) << row.name;
        EXPECT_EQ(PlateIsFrame(plate), row.gIsF) << row.name;
        const auto m = DecimalAverage(v);
        EXPECT_EQ(AverageCentre(v).X, static_cast<double>(m[0]));
        EXPECT_EQ(AverageCentre(v).Y, static_cast<double>(m[1]));
    }
}

// ---- The lever ----

TEST(Mechanics, TheLeverBalancesExactly) {
    for (const TFigureText& figure : kFigures) {
        std::array<std::array<Rational, 2>, 4> p;
        for (int i = 0; i < 4; ++i) p[i] = {DecimalValue(figure[i][0]), DecimalValue(figure[i][1])};
        const auto& [a, b, c, d] = p;
        const auto twice = [](const auto& o, const auto& q, const auto& r) {
            return (q[0] - o[0]) * (r[1] - o[1]) - (r[0] - o[0]) * (q[1] - o[1]);
        };
        // The triangles' areas, signed as the plate goes round: ABD and BCD.
        const Rational plate = (twice(a, b, d) + twice(b, c, d)) / 2;
        const Rational sign = plate > 0 ? 1 : -1;
        const Rational w1 = sign * twice(a, b, d) / 2, w2 = sign * twice(b, c, d) / 2;
        const std::array<Rational, 2> g1 = {(a[0] + b[0] + d[0]) / 3, (a[1] + b[1] + d[1]) / 3};
        const std::array<Rational, 2> g2 = {(c[0] + b[0] + d[0]) / 3, (c[1] + b[1] + d[1]) / 3};
        const auto g = ExactCentroid(figure);

        const auto lever = LeverOf(Stored(figure));
        ASSERT_TRUE(lever);
        EXPECT_EQ(lever->Weight1, w1) << Describe(figure);
        EXPECT_EQ(lever->Weight2, w2) << Describe(figure);
        EXPECT_EQ(lever->Weight1 + lever->Weight2, abs(plate));
        EXPECT_EQ(lever->G1, g1);
        EXPECT_EQ(lever->G2, g2);
        EXPECT_EQ(lever->G, g);
        for (int k = 0; k < 2; ++k) {
            // Weight × distance the same on both sides, and G where the weights put it.
            EXPECT_EQ(w1 * (g[k] - g1[k]), w2 * (g2[k] - g[k])) << Describe(figure);
            EXPECT_EQ(g[k], (w1 * g1[k] + w2 * g2[k]) / (w1 + w2)) << Describe(figure);
            EXPECT_EQ(g[k] - g1[k], lever->Arm1 * (g2[k] - g1[k]));
            EXPECT_EQ(g2[k] - g[k], lever->Arm2 * (g2[k] - g1[k]));
        }
        EXPECT_EQ(lever->Arm1 + lever->Arm2, 1);
    }
}

TEST(Mechanics, TheWorkedExamplesLeverWeighsEightAndFour) {
    const auto lever = *LeverOf(Stored(kWorked));
    EXPECT_EQ(lever.Weight1, 8);
    EXPECT_EQ(lever.Weight2, 4);
    EXPECT_EQ(FractionText(lever.Arm1), "1/3");
    EXPECT_EQ(FractionText(lever.Arm2), "2/3");
    EXPECT_EQ(FractionText(lever.G1[0]), "4/3");
    EXPECT_EQ(FractionText(lever.G1[1]), "4/3");
    EXPECT_EQ(FractionText(lever.G2[0]), "8/3");
    EXPECT_EQ(FractionText(lever.G2[1]), "2");
    EXPECT_EQ(FractionText(lever.G[0]), "16/9");
    EXPECT_EQ(FractionText(lever.G[1]), "14/9");
    // Concave at C, BD runs outside the plate: CBD is the part cut away from ABD.
    const auto concave = *LeverOf(Stored(kConcave));
    EXPECT_EQ(concave.Weight1, 8);
    EXPECT_EQ(concave.Weight2, -4);
}

// ---- The cut ----

double Shoelace(const std::vector<TRealPoint>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += polygon[i].X * polygon[(i + 1) % polygon.size()].Y - polygon[(i + 1) % polygon.size()].X * polygon[i].Y;
    return std::fabs(twice) / 2;
}

TEST(Mechanics, TheCutsPartsAreTheHandWorkedPolygons) {
    constexpr double gx = 16.0 / 9, gy = 14.0 / 9;
    const struct {
        const char* name;
        TFigureText figure;
        TRealPoint through;
        double degrees;
        std::vector<TRealPoint> left, right;
    } rows[] = {
        // Level through G: below it a rectangle 4 × 14/9, above it the rest.
        {"worked, level", kWorked, {gx, gy}, 0, {{4, gy}, {4, 2}, {0, 4}, {0, gy}}, {{0, 0}, {4, 0}, {4, gy}, {0, gy}}},
        // Upright through G, going up: left of it x < 16/9 under the top edge y = 4 - x/2.
        {"worked, upright", kWorked, {gx, gy}, 90, {{gx, 0}, {0, 0}, {0, 4}, {gx, 4 - gx / 2}},
         {{gx, 0}, {4, 0}, {4, 2}, {gx, 4 - gx / 2}}},
        // Level through G = C = (1, 1) of the dart: 5/2 below, 3/2 above.
        {"concave, level", kConcave, {1, 1}, 0, {{0, 1}, {1, 1}, {0, 4}}, {{0, 0}, {4, 0}, {1, 1}, {0, 1}}},
        // Along the diagonal AC of the worked example, turned the other way: CDA on the right.
        {"worked, along CA", kWorked, {4, 2}, 180 + std::atan2(2.0, 4.0) * 180 / std::numbers::pi,
         {{0, 0}, {4, 0}, {4, 2}}, {{4, 2}, {0, 4}, {0, 0}}},
    };
    for (const auto& row : rows) {
        const TCutParts parts = CutThrough(Stored(row.figure), row.through, row.degrees);
        EXPECT_NEAR(parts.Left.Area, Shoelace(row.left), 1e-12) << row.name;
        EXPECT_NEAR(parts.Right.Area, Shoelace(row.right), 1e-12) << row.name;
        EXPECT_NEAR(Shoelace(parts.Left.Polygon), parts.Left.Area, 1e-12) << row.name;
    }
    // The carrot problem: a cut through G does not halve the plate.
    const TCutParts level = CutThrough(Stored(kWorked), {gx, gy}, 0);
    EXPECT_NEAR(level.Right.Area, 56.0 / 9, 1e-12);
    EXPECT_NEAR(level.Left.Area, 52.0 / 9, 1e-12);
}

TEST(Mechanics, TheCutsPartsAddUpToThePlate) {
    for (const TFigureText& figure : kFigures) {
        const TPlate plate = Plate(figure);
        for (double degrees = -180; degrees < 180; degrees += 7.5) {
            const TCutParts parts = CutThrough(plate.Vertices, plate.G, degrees);
            EXPECT_NEAR(parts.Left.Area + parts.Right.Area, plate.Area, 1e-12 * plate.Area) << Describe(figure);
            EXPECT_GT(parts.Left.Area, 0);
            EXPECT_GT(parts.Right.Area, 0);
            // Turned half round, the line's sides change places.
            const TCutParts back = CutThrough(plate.Vertices, plate.G, degrees + 180);
            EXPECT_NEAR(back.Left.Area, parts.Right.Area, 1e-9 * plate.Area) << Describe(figure);
        }
        // A line beside the plate leaves it whole on one side.
        const double size = Size(plate.Vertices);
        const TCutParts beside = CutThrough(plate.Vertices, {plate.G.X, plate.G.Y + 2 * size}, 0);
        EXPECT_TRUE(beside.Left.Polygon.empty());
        EXPECT_EQ(beside.Left.Area, 0);
        EXPECT_NEAR(beside.Right.Area, plate.Area, 1e-12 * plate.Area);
    }
}

}  // namespace

// The construction of the centre of gravity with no toolkit: worked values, its failures, and G
// against exact rational arithmetic over ordinary figures and over thin plates, where the joining
// lines are nearly parallel.
#include "ExactCentroid.h"
#include "ExpectError.h"
#include "FormFixture.h"

#include "core/NumberText.h"
#include "program/Construction.h"
#include "program/GoVerdict.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::ExactCentroid;
using pondrel_test::Form;
using pondrel_test::Rational;
using pondrel_test::TFigureText;

void SetVertices(const std::array<TRealPoint, 4>& v) { PtA = v[0], PtB = v[1], PtC = v[2], PtD = v[3]; }

double Size(const std::array<TRealPoint, 4>& v) {
    double size = 0;
    for (const TRealPoint& a : v)
        for (const TRealPoint& b : v) size = std::max(size, std::hypot(a.X - b.X, a.Y - b.Y));
    return size;
}

// Whether p lies within tolerance of the exact point on each axis.
bool Within(const TRealPoint& p, const std::array<Rational, 2>& exact, double tolerance) {
    return abs(Rational(p.X) - exact[0]) <= Rational(tolerance) && abs(Rational(p.Y) - exact[1]) <= Rational(tolerance);
}

std::string Describe(const TFigureText& figure) {
    std::string text;
    for (const auto& p : figure) text += p[0] + "," + p[1] + " ";
    return text;
}

TEST_F(Form, WorkedValues) {
    const struct {
        const char* name;
        std::array<const char*, 8> texts;
        TRealPoint g;
        const char *x, *y;
    } rows[] = {
        {"trapezium", {"0", "0", "4", "0", "4", "2", "0", "4"}, {16.0 / 9, 14.0 / 9}, " 1.78", " 1.56"},
        {"square", {"0", "0", "2", "0", "2", "2", "0", "2"}, {1, 1}, " 1.00", " 1.00"},
        {"concave, G on C", {"0", "0", "4", "0", "1", "1", "0", "4"}, {1, 1}, " 1.00", " 1.00"},
        {"B on AC: the triangle ACD", {"0", "0", "1", "0", "2", "0", "0", "1"}, {2.0 / 3, 1.0 / 3}, " 0.67", " 0.33"},
        // Thin darts: their area lies along AB and AD, G at (N + 2) / 6 on both axes.
        {"dart of 1e15, its meeting point a few hundredths off", {"0", "0", "1e15", "0", "1", "1", "0", "1e15"},
         {166666666666667, 166666666666667}, "166666666666667.00", "166666666666667.00"},
        {"dart of 1e16, where G1 and G2 round onto one point", {"0", "0", "1e16", "0", "1", "1", "0", "1e16"},
         {1666666666666667, 1666666666666667}, "1666666666666667.00", "1666666666666667.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TypeVertices(row.texts);
        ASSERT_TRUE(window.Enabled(TControl::BitBtnGo)) << window.State(TControl::BitBtnGo).toolTip;
        Guard(window, [&] { form.BitBtnGoClick(); });
        EXPECT_TRUE(window.errors.empty());
        const double tolerance = 1e-15 * Size({PtA, PtB, PtC, PtD});
        EXPECT_NEAR(PtG.X, row.g.X, tolerance);
        EXPECT_NEAR(PtG.Y, row.g.Y, tolerance);
        EXPECT_TRUE(window.Visible(TControl::PanelG));
        EXPECT_EQ(window.Text(TControl::EditXG), row.x);
        EXPECT_EQ(window.Text(TControl::EditYG), row.y);
    }
}

TEST_F(Form, CentroidIsTheAreaCentroidNotTheVertexAverage) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> grid(-300, 300);  // clicks land on multiples of 0.02
    std::uniform_real_distribution<double> anywhere(-6, 6);
    int tried = 0, concave = 0, awayFromAverage = 0;
    while (tried < 3000) {
        std::array<TRealPoint, 4> v;
        for (TRealPoint& p : v)
            p = tried % 2 ? TRealPoint{anywhere(random), anywhere(random)}
                          : TRealPoint{grid(random) * 0.02, grid(random) * 0.02};
        SetVertices(v);
        if (!QuadrilateralIsValid()) continue;
        ++tried;
        ConstructCentroid();
        TFigureText text;
        for (int i = 0; i < 4; ++i) text[i] = {pondrel_test::Shortest(v[i].X), pondrel_test::Shortest(v[i].Y)};
        const auto exact = ExactCentroid(text);
        const double size = Size(v);
        ASSERT_TRUE(Within(PtG, exact, 1e-12 * size)) << tried << ": " << Describe(text);
        const double ax = (v[0].X + v[1].X + v[2].X + v[3].X) / 4, ay = (v[0].Y + v[1].Y + v[2].Y + v[3].Y) / 4;
        if (!Within({ax, ay}, exact, 1e-6 * size)) {
            ++awayFromAverage;
            EXPECT_GT(std::hypot(PtG.X - ax, PtG.Y - ay), 1e-6 * size);
        }
        const double a = SignedArea(v[0], v[1], v[2]), b = SignedArea(v[1], v[2], v[3]);
        const double c = SignedArea(v[2], v[3], v[0]), d = SignedArea(v[3], v[0], v[1]);
        const int turns = (a > 0) + (b > 0) + (c > 0) + (d > 0);
        concave += turns == 3 || turns == 1;
    }
    EXPECT_GT(concave, 300) << "concave plates are among the samples";
    EXPECT_GT(awayFromAverage, 2500) << "G is in general not the vertex average";
}

// Thin plates along a random line, their width from a tenth down to 1e-15 of their length, typed
// as the shortest decimals of their doubles (what the program holds) and with 17 digits (which a
// double does not hold). Where Go is on, G is the exact centroid of the decimals typed; where it
// is off, the figure is refused as too small. The thinnest are refused, the rest computed.
TEST_F(Form, AThinPlateHasItsExactCentreOfGravityOrGoIsOff) {
    std::mt19937_64 random(404);
    std::uniform_real_distribution<double> coordinate(-10, 10), along(0.05, 0.95);
    std::uniform_int_distribution<int> thinness(1, 15);
    const struct {
        const char* name;
        std::string (*text)(double);
        double tolerance;  // relative to the plate's size
    } typings[] = {
        {"shortest", pondrel_test::Shortest, 1e-12},
        {"17 digits",
         [](double x) {
             char text[40];
             std::snprintf(text, sizeof text, "%.17g", x);
             return std::string(text);
         },
         1e-8},
    };
    for (const auto& typing : typings) {
        SCOPED_TRACE(typing.name);
        int on = 0, off = 0;
        for (int n = 0; n < 2000; ++n) {
            const TRealPoint p{coordinate(random), coordinate(random)}, q{coordinate(random), coordinate(random)};
            const double width = std::pow(10.0, -thinness(random));
            // B and D on either side of the diagonal AC, across it by width times its length.
            const double t1 = along(random), t2 = along(random);
            const std::array<double, 8> xy{p.X, p.Y,
                                           p.X + t1 * (q.X - p.X) - width * (q.Y - p.Y),
                                           p.Y + t1 * (q.Y - p.Y) + width * (q.X - p.X),
                                           q.X, q.Y,
                                           p.X + t2 * (q.X - p.X) + width * (q.Y - p.Y),
                                           p.Y + t2 * (q.Y - p.Y) - width * (q.X - p.X)};
            TFigureText text;
            std::array<TRealPoint, 4> v;
            for (int i = 0; i < 4; ++i) {
                text[i] = {typing.text(xy[2 * i]), typing.text(xy[2 * i + 1])};
                v[i] = {core::StrToFloat(text[i][0]), core::StrToFloat(text[i][1])};
            }
            SetVertices(v);
            if (!QuadrilateralIsValid()) continue;
            const TGoVerdict verdict = GoVerdict();
            if (!verdict.Enabled) {
                ++off;
                EXPECT_EQ(verdict.Reason, "図形が小さすぎて調べられません") << Describe(text);
                continue;
            }
            ++on;
            ConstructCentroid();
            ASSERT_TRUE(Within(PtG, ExactCentroid(text), typing.tolerance * Size(v)))
                << Describe(text) << " G = " << PtG.X << ", " << PtG.Y;
        }
        EXPECT_GT(on, 1000);
        EXPECT_GT(off, 200);
    }
}

TEST_F(Form, ParallelDiagonalsRaiseTheDivisionErrorAndKeepG) {
    PtG = {7, 8};
    const struct {
        const char* name;
        std::array<TRealPoint, 4> v;
        const char* message;
        bool invalid;
    } rows[] = {
        {"A on C", {{{1, 1}, {3, 0}, {1, 1}, {0, 3}}}, "不正な浮動小数点数演算命令", true},
        {"all on one line", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, "不正な浮動小数点数演算命令", true},
        {"parallel diagonals", {{{0, 0}, {0, 1}, {2, 0}, {2, 1}}}, "0 による浮動小数点数除算", false},
    };
    const auto picture = [&] {
        const core::TRaster& raster = form.MivoImage.Picture();
        return std::vector<unsigned char>(raster.Bytes(), raster.Bytes() + raster.Stride() * raster.Height());
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetVertices(row.v);
        const auto before = picture();
        if (row.invalid)
            EXPECT_ERROR(ConstructCentroid(), core::EInvalidOp, row.message);
        else
            EXPECT_ERROR(ConstructCentroid(), core::EZeroDivide, row.message);
        EXPECT_EQ(PtG.X, 7);
        EXPECT_EQ(PtG.Y, 8);
        EXPECT_TRUE(picture() == before) << "a construction that fails draws nothing";
    }
}

}  // namespace

// The validity test that gates Go, with no toolkit: its reasons for a table of figures, and its
// verdict against exact integer arithmetic over many small figures. Compiled for WebAssembly
// too, where the arithmetic must come out the same.
#include "FormFixture.h"
#include "program/Construction.h"
#include "program/Exact.h"
#include "program/GoVerdict.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <map>
#include <random>
#include <string>

namespace {

using namespace pondrel;
using pondrel_test::Form;

void SetVertices(const std::array<TRealPoint, 4>& v) { PtA = v[0], PtB = v[1], PtC = v[2], PtD = v[3]; }

TEST_F(Form, GoOffReasonNamesWhatIsWrong) {
    const struct {
        const char* name;
        std::array<TRealPoint, 4> v;
        const char* reason;
    } rows[] = {
        {"bow tie", {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}}, "辺BCと辺DAが交わっています"},
        {"the other bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, "辺ABと辺CDが交わっています"},
        {"A on B", {{{1, 1}, {1, 1}, {3, 0}, {0, 3}}}, "頂点AとBが重なっています"},
        {"C on A", {{{0, 0}, {2, 0}, {0, 0}, {0, 2}}}, "頂点AとCが重なっています"},
        {"D on B", {{{0, 0}, {2, 0}, {1, 3}, {2, 0}}}, "頂点BとDが重なっています"},
        {"three on one point", {{{5, 5}, {5, 5}, {1, 0}, {5, 5}}}, "頂点A、B、Dが重なっています"},
        {"two pairs", {{{0, 0}, {0, 0}, {1, 1}, {1, 1}}}, "頂点AとB、頂点CとDが重なっています"},
        {"as at start", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, "頂点A、B、C、Dが重なっています"},
        {"all on one line", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, "4つの頂点が一直線上にあります"},
        {"B on line AC beyond C", {{{0, 0}, {3, 0}, {2, 0}, {0, 1}}}, "頂点A、B、Cが一直線上にあります"},
        {"D on line CA beyond A", {{{0, 0}, {2, 0}, {2, 2}, {-1, -1}}}, "頂点A、C、Dが一直線上にあります"},
        {"too large for a pixel", {{{1e307, 0}, {0, 1}, {0, 0}, {1, 0}}}, "図形が大きすぎてかけません"},
        {"too large for the test", {{{1e200, 0}, {0, 1e200}, {-1e200, 0}, {0, -1e200}}},
         "図形が大きすぎてかけません"},
        {"too small for the test", {{{0, 0}, {1e-100, 0}, {1e-100, 1e-100}, {0, 1e-100}}},
         "図形が小さすぎて調べられません"},
        {"square of 1e-160", {{{0, 0}, {1e-160, 0}, {1e-160, 1e-160}, {0, 1e-160}}}, "図形が小さすぎて調べられません"},
        {"square of 1e-162, whose areas are below every double",
         {{{0, 0}, {1e-162, 0}, {1e-162, 1e-162}, {0, 1e-162}}}, "図形が小さすぎて調べられません"},
        {"bow tie of 1e-162", {{{0, 0}, {1e-162, 0}, {0, 1e-162}, {1e-162, 1e-162}}}, "図形が小さすぎて調べられません"},
        {"bow tie of 1e-200", {{{0, 0}, {1e-200, 0}, {0, 1e-200}, {1e-200, 1e-200}}}, "図形が小さすぎて調べられません"},
        {"C on side AB as written", {{{0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}, {1, 0}}}, "頂点A、B、Cが一直線上にあります"},
        {"1e-11 square at 1e6, its vertices typed apart but held as one",
         {{{1000000, 0}, {1000000.00000000001, 0}, {1000000.00000000001, 0.00000000001}, {1000000, 0.00000000001}}},
         "図形が小さすぎて調べられません"},
        {"bow tie of 1e-11 at 1e6", {{{1e6, 0}, {1e6, 1e-11}, {1e6 + 1e-11, 0}, {1e6 + 1e-11, 1e-11}}},
         "図形が小さすぎて調べられません"},
        {"sliver of area 1e-14 whose G the doubles do not fix",
         {{{0, 0}, {7.9470204868666711, -6.5069990197067842}, {10, -8.1879731283697049},
           {1.8247984676756175, -1.4941400818018159}}},
         "図形が小さすぎて調べられません"},
        {"sliver of area 3e-15 along y = 2x/3", {{{0, 0}, {3, 1.999999999999999}, {6, 4}, {1.5, 1}}},
         "図形が小さすぎて調べられません"},
        {"valid, but its construction overflows",
         {{{-19.25, -29.5}, {-1, 1.36}, {0, 30.75}, {-8.707404820598148e286, 0}}}, "図形が大きすぎてかけません"},
        {"rectangle", {{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}}, ""},
        {"concave at C", {{{0, 0}, {4, 0}, {1, 1}, {0, 4}}}, ""},
        {"B on the segment AC", {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}}, ""},
        {"dart of area 1e16, whose centroids G1 and G2 round together",
         {{{0, 0}, {1e16, 0}, {1, 1}, {0, 1e16}}}, ""},
        {"the same dart at 1e15", {{{0, 0}, {1e15, 0}, {1, 1}, {0, 1e15}}}, ""},
        {"A on B in a plate of size 1e6", {{{1e6, 0}, {1e6, 0}, {1e6, 1}, {0, 1}}}, "頂点AとBが重なっています"},
    };
    for (const auto& row : rows) {
        SetVertices(row.v);
        EXPECT_EQ(GoOffReason(), row.reason) << row.name;
    }
}

TEST(Validity, AdmitsConvexAndConcaveRejectsCrossedAndCollapsed) {
    const struct {
        const char* name;
        TRealPoint a, b, c, d;
        bool valid;
    } rows[] = {
        {"rectangle", {-2, -1}, {2, -1}, {2, 1}, {-2, 1}, true},
        {"clockwise rectangle", {-2, 1}, {2, 1}, {2, -1}, {-2, -1}, true},
        {"bow tie, BC crosses DA", {0, 0}, {2, 0}, {0, 2}, {2, 2}, false},
        {"bow tie, AB crosses CD", {0, 0}, {2, 2}, {2, 0}, {0, 2}, false},
        {"concave at C", {0, 0}, {4, 0}, {1, 1}, {0, 4}, true},
        {"concave at A", {1, 1}, {4, 0}, {4, 4}, {0, 4}, true},
        {"B on the segment AC", {0, 0}, {1, 0}, {2, 0}, {0, 1}, true},
        {"B on line AC beyond C", {0, 0}, {3, 0}, {2, 0}, {0, 1}, false},
        {"A equals B", {1, 1}, {1, 1}, {3, 0}, {0, 3}, false},
        {"C equals A", {0, 0}, {2, 0}, {0, 0}, {0, 2}, false},
        {"all at the origin", {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
        {"all on one line", {0, 0}, {1, 1}, {2, 2}, {3, 3}, false},
        {"D between its neighbours C and A", {0, 0}, {2, 0}, {2, 2}, {1, 1}, true},
        {"D on line CA beyond A", {0, 0}, {2, 0}, {2, 2}, {-1, -1}, false},
    };
    for (const auto& row : rows) {
        PtA = row.a, PtB = row.b, PtC = row.c, PtD = row.d;
        EXPECT_EQ(QuadrilateralIsValid(), row.valid) << row.name;
    }
}

// Decimal coordinates are stored as the nearest doubles, whose areas come out a little off
// zero where the decimals' areas are zero. The test decides as the decimals would: every
// figure below has three vertices exactly on one line, placed so that the figure collapses.
TEST(Validity, DecidesAsTheDecimalsWritten) {
    const std::array<TRealPoint, 4> refused[] = {
        {{{0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}, {1, 0}}},  // C on side AB
        {{{1, 3}, {5, 11}, {2, 5}, {10, 0}}},            // the same, ten times larger
        // Random two-decimal figures; in doubles the first nine pass.
        {{{4.61, -2.23}, {-1.45, 1.61}, {4.56, 2.88}, {-4.48, 3.53}}},
        {{{-2.4, -5.18}, {-1.65, 1.99}, {-1.9, -0.4}, {4.35, -3.76}}},
        {{{1.94, 2.27}, {-0.31, 1.12}, {-2, 3.8}, {1.38, -1.56}}},
        {{{-9.65, -1.27}, {-4.54, 1.63}, {-0.38, 3.88}, {0.57, 4.53}}},
        {{{-0.83, -0.88}, {-1.01, -2.21}, {-0.65, 0.45}, {3.88, -4.2}}},
        {{{1.08, -0.27}, {2.02, -1.17}, {-0.64, 1.92}, {2.8, -2.46}}},
        {{{-9.88, 1.47}, {2.9, 4.23}, {-3.26, 2.39}, {-1.36, 3.31}}},
        {{{-3.91, 3.94}, {-1.66, -0.04}, {-1.1, -2.32}, {0.59, -4.02}}},
        {{{1.9, -0.81}, {0.17, -2.42}, {4.3, 1.94}, {-1.56, -4.03}}},
        {{{4.16, 1.15}, {1.36, 0.69}, {2.76, 0.92}, {3.02, 0.86}}},
        {{{3.34, 4.12}, {-2.85, -0.94}, {2.01, 0.02}, {-0.65, -8.18}}},
        {{{2.4, -1.52}, {2.63, 0.25}, {3.85, -2.55}, {3.24, -1.15}}},
        // Three of them on one line whose doubles' area lies between 1.2 and 1.37 times u·P,
        // the size of its rounding bound's terms: a bound of u·P would take their sign as sure.
        {{{3.36, -2.97}, {9.56, -10.37}, {-0.05, 1.1}, {-15, -15}}},
        {{{4, -7}, {5.07, 0.99}, {16.83, 2.95}, {-0.81, 0.01}}},
        {{{2.43, -0.47}, {-19, 4}, {-3.45, 3.01}, {-18.15, 11.71}}},
        {{{-5.85, 11.76}, {3.87, -6.06}, {-20, 8}, {-4.23, 8.79}}},
        {{{4.6, 0.8}, {8.8, 1.4}, {-3.8, -0.4}, {-2, 12}}},
        {{{11, 6}, {0.03, 6.02}, {4.47, 14.21}, {-4.41, -2.17}}},
        {{{-0.06, 0.01}, {-10, 20}, {-4.3, 0.57}, {4.18, -0.55}}},
        {{{16.4, 20.498}, {-2.304, -1.702}, {-2, -17}, {11.724, 14.948}}},
        {{{1.36, 1.42}, {2.34, 6.84}, {-0.11, -6.71}, {7, 19}}},
    };
    for (const auto& v : refused) {
        SetVertices(v);
        EXPECT_FALSE(QuadrilateralIsValid()) << v[0].X << " " << v[0].Y;
    }
    // A straight angle at B, its doubles' area off zero either way, and a plain decimal plate.
    const std::array<TRealPoint, 4> accepted[] = {
        {{{0.1, 0.3}, {0.2, 0.5}, {0.5, 1.1}, {1, 0}}},
        {{{0.5, 1.1}, {0.2, 0.5}, {0.1, 0.3}, {1, 0}}},
        {{{0.1, 0.3}, {1, 0}, {0.5, 1.1}, {0.2, 0.5}}},
        {{{-0.3, -0.1}, {0.7, -0.1}, {0.7, 0.9}, {-0.3, 0.9}}},
    };
    for (const auto& v : accepted) {
        SetVertices(v);
        EXPECT_TRUE(QuadrilateralIsValid()) << v[0].X << " " << v[0].Y;
    }
}

// What a click and the keyboard store: the area of decimals on one line is zero.
TEST(Validity, DecimalAreaOfALineIsZero) {
    EXPECT_NE(SignedArea({0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}), 0) << "in doubles it is not";
    EXPECT_EQ(DecimalSignedArea({0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}), 0);
    EXPECT_EQ(DecimalSignedArea({1.234, 0.02 * 3}, {2.468, 0.12}, {0, 0}), 0);
    // Sides of 1e-162: the area, 5e-325, is below every double but keeps its sign.
    EXPECT_GT(DecimalSignedArea({0, 0}, {1e-162, 0}, {0, 1e-162}), 0);
    EXPECT_LT(DecimalSignedArea({0, 0}, {0, 1e-162}, {1e-162, 0}), 0);
    EXPECT_EQ(DecimalSignedArea({0, 4}, {1, 1}, {2, 2}), 2) << "a sure double result is kept";
    EXPECT_EQ(DecimalSignedArea({1e-320, 0}, {2e-320, 0}, {0, 1}), 5e-321) << "subnormal coordinates";
}

// The margin beyond which the doubles' area is taken to have the decimals' sign covers what the
// rounding of the decimals and of the arithmetic can do, by the derivation in program/Exact.cpp:
// a smaller one takes a wrong sign as sure. A lies between C and D, a hair off their line: the
// decimals put it on B's side of CD, and AB crosses CD; the doubles put it on the other side, over
// 2u·P from zero (P the sum the derivation bounds by), and ABCD would be a plate.
TEST_F(Form, TheSignMarginCoversTheDecimalsRounding) {
    const TRealPoint a{4.44e-16, -4.44e-16}, b{-4, 4}, c{4.000000012969124, 4.960000001089496},
        d{-4.000000009186849, -4.959999996399477};
    const double area = SignedArea(c, d, a);
    const double p = (std::fabs(c.X) + std::fabs(a.X)) * (std::fabs(d.Y) + std::fabs(a.Y)) +
                     (std::fabs(d.X) + std::fabs(a.X)) * (std::fabs(c.Y) + std::fabs(a.Y));
    const double u = DBL_EPSILON / 2;
    EXPECT_LT(area, -2 * u * p) << "the doubles' area, beyond 2u·P";
    EXPECT_GT(DecimalSignedArea(c, d, a), 0) << "the decimals' area";
    SetVertices({a, b, c, d});
    EXPECT_EQ(GoOffReason(), "辺ABと辺CDが交わっています");
}

TEST(Validity, SignedAreaIsPositiveCounterClockwise) {
    EXPECT_EQ(SignedArea({0, 0}, {4, 0}, {0, 2}), 4);
    EXPECT_EQ(SignedArea({0, 0}, {0, 2}, {4, 0}), -4);
    EXPECT_EQ(SignedArea({0, 0}, {1, 1}, {2, 2}), 0);
}

// Exact orientation of points k / 10 given by their integers k, apart from the program's arithmetic.
long long Orient(const std::array<int, 2>& p, const std::array<int, 2>& q, const std::array<int, 2>& r) {
    return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
}

int Sign(long long v) { return (v > 0) - (v < 0); }

// The vertices a reason names, in the order it names them (the letters are its only ASCII).
std::string Named(const std::string& text) {
    std::string letters;
    for (char c : text)
        if (c >= 'A' && c <= 'D') letters += c;
    return letters;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Over many figures on a small grid of tenths, where crossings, coincidences and lines are
// common and the doubles of the decimals are off a little: Go is on exactly when the figure
// passes the validity test in exact integer arithmetic, and every reason is true of the figure.
TEST_F(Form, GoFollowsExactArithmeticAndEveryReasonIsTrue) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-3, 3);
    std::map<std::string, int> seen;
    for (int n = 0; n < 20000; ++n) {
        std::array<std::array<int, 2>, 4> k;
        std::array<TRealPoint, 4> v;
        for (int i = 0; i < 4; ++i) {
            k[i] = {coordinate(random), coordinate(random)};
            v[i] = {k[i][0] / 10.0, k[i][1] / 10.0};  // the doubles typed "0.3" and the like are
        }
        SetVertices(v);
        const int a = Sign(Orient(k[0], k[1], k[2])), b = Sign(Orient(k[1], k[2], k[3]));
        const int c = Sign(Orient(k[2], k[3], k[0])), d = Sign(Orient(k[3], k[0], k[1]));
        const bool valid = (a * b > 0 || c * d > 0) && (d * a > 0 || b * c > 0);
        const TGoVerdict verdict = GoVerdict();
        ASSERT_EQ(verdict.Enabled, valid) << n << ": " << verdict.Reason;
        ASSERT_EQ(verdict.Reason.empty(), valid) << verdict.Reason;
        if (valid) continue;
        const std::string& reason = verdict.Reason;
        const auto at = [&](char letter) { return k[letter - 'A']; };
        if (EndsWith(reason, "が重なっています")) {
            ++seen["coincide"];
            // "頂点AとB、頂点CとDが…": each group of vertices lies on one point.
            std::size_t from = 0;
            do {
                const std::size_t next = reason.find("、頂点", from);
                const std::string group = Named(reason.substr(from, next - from));
                ASSERT_GE(group.size(), 2u) << reason;
                for (char l : group) EXPECT_EQ(at(l), at(group[0])) << reason;
                from = next == std::string::npos ? next : next + 1;
            } while (from != std::string::npos);
        } else if (EndsWith(reason, "が交わっています")) {
            ++seen["cross"];
            const std::string sides = Named(reason);
            ASSERT_EQ(sides.size(), 4u) << reason;
            const char p = sides[0], q = sides[1], r = sides[2], s = sides[3];
            // Each side has its ends strictly on either side of the other's line.
            EXPECT_LT(Orient(at(p), at(q), at(r)) * Orient(at(p), at(q), at(s)), 0) << reason;
            EXPECT_LT(Orient(at(r), at(s), at(p)) * Orient(at(r), at(s), at(q)), 0) << reason;
        } else if (reason == "4つの頂点が一直線上にあります") {
            ++seen["four on a line"];
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 0);
            EXPECT_EQ(c, 0);
        } else {
            ++seen["three on a line"];
            ASSERT_TRUE(EndsWith(reason, "が一直線上にあります")) << reason;
            const std::string three = Named(reason);
            ASSERT_EQ(three.size(), 3u) << reason;
            EXPECT_EQ(Orient(at(three[0]), at(three[1]), at(three[2])), 0) << reason;
        }
    }
    EXPECT_EQ(seen.size(), 4u) << "the grid produces every kind";
}

}  // namespace

// The validity test that gates Go, with no toolkit: its reasons for a table of figures, and its
// verdict against exact integer arithmetic over many small figures. Compiled for WebAssembly
// too, where the arithmetic must come out the same.
#include "FormFixture.h"

#include <array>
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
        {"valid, but its construction overflows",
         {{{-19.25, -29.5}, {-1, 1.36}, {0, 30.75}, {-8.707404820598148e286, 0}}}, "図形が大きすぎてかけません"},
        {"rectangle", {{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}}, ""},
        {"concave at C", {{{0, 0}, {4, 0}, {1, 1}, {0, 4}}}, ""},
        {"B on the segment AC", {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}}, ""},
    };
    for (const auto& row : rows) {
        SetVertices(row.v);
        EXPECT_EQ(GoOffReason(), row.reason) << row.name;
    }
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

#include "program/GoVerdict.h"

#include "program/Construction.h"
#include "program/Exact.h"
#include "program/FormMain.h"
#include "program/Vertices.h"

#include "core/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace pondrel {

using core::FMul;

namespace {

std::string Letter(std::size_t i) { return std::string(1, "ABCD"[i]); }

// The parts joined with the separator between each two.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

constexpr char kTooSmall[] = "図形が小さすぎて調べられません";
constexpr double kFewSteps = 4;

// Each bracket of the validity test keeps two opposite sides apart and holds when one of its
// two products is above 0; the second is computed only when the first is not.
struct TBracket {
    const char* sides;
    double first, second;
    bool holds;
};

TBracket Bracket(const char* sides, double p1, double p2, double q1, double q2) {
    const double first = FMul(p1, p2);
    if (first > 0) return {sides, first, 0, true};
    const double second = FMul(q1, q2);
    return {sides, first, second, second > 0};
}

// The validity test's working: the areas a = ABC, b = BCD, c = CDA, d = DAB (area i leaves
// out vertex i + 3), and its brackets for BC and DA (a × b, c × d), then for AB and CD
// (d × a, b × c), the second only when the first holds.
struct TValidityTest {
    std::array<double, 4> area;
    std::array<std::optional<TBracket>, 2> brackets;
    bool valid = false;
};

TValidityTest TestValidity() {
    TValidityTest t;
    t.area = {DecimalSignedArea(PtA, PtB, PtC), DecimalSignedArea(PtB, PtC, PtD), DecimalSignedArea(PtC, PtD, PtA),
              DecimalSignedArea(PtD, PtA, PtB)};
    const auto [a, b, c, d] = t.area;
    t.brackets[0] = Bracket("辺BCと辺DA", a, b, c, d);
    if (t.brackets[0]->holds) t.brackets[1] = Bracket("辺ABと辺CD", d, a, b, c);
    t.valid = t.brackets[1] && t.brackets[1]->holds;
    return t;
}

// Groups of coinciding vertices: "頂点AとB", "頂点A、B、C", joined by "、".
std::string Coinciding(const std::array<TRealPoint, 4>& v) {
    std::vector<std::string> groups;
    std::array<bool, 4> grouped{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (grouped[i]) continue;
        std::vector<std::string> letters{Letter(i)};
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (v[j].X == v[i].X && v[j].Y == v[i].Y) {
                letters.push_back(Letter(j));
                grouped[j] = true;
            }
        if (letters.size() > 1)
            groups.push_back("頂点" + Join(letters, letters.size() == 2 ? "と" : "、"));
    }
    return groups.empty() ? std::string() : Join(groups, "、") + "が重なっています";
}

// Whether the figure spans no more than a few steps between neighbouring doubles at its largest
// coordinate, though more than none: each coordinate stands for whatever was typed within half a
// step, so its shape is lost, and vertices typed apart may have been rounded onto one point.
bool BeyondPrecision(const std::array<TRealPoint, 4>& v) {
    double largest = 0;
    for (const TRealPoint& p : v) largest = std::max({largest, std::fabs(p.X), std::fabs(p.Y)});
    const double step = std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest;
    const double extent = Extent(v);
    return extent > 0 && extent <= kFewSteps * step;
}

// Why a figure failed the test. The areas' signs are exact, so a zero area means three vertices
// truly on one line, and a product of two nonzero areas that is not above 0 either is below 0
// or is too small for a double.
std::string WhyInvalid(const TValidityTest& t) {
    const std::array<TRealPoint, 4> v{PtA, PtB, PtC, PtD};
    if (BeyondPrecision(v)) return kTooSmall;
    if (std::string coinciding = Coinciding(v); !coinciding.empty()) return coinciding;
    for (const auto& bracket : t.brackets)
        if (bracket && !bracket->holds && bracket->first < 0 && bracket->second < 0)
            return std::string(bracket->sides) + "が交わっています";
    // With no two vertices coinciding, two zero areas put all four on one line.
    const auto [a, b, c, d] = t.area;
    if (a == 0 && b == 0 && c == 0 && d == 0) return "4つの頂点が一直線上にあります";
    for (std::size_t i = 0; i < t.area.size(); ++i)
        if (t.area[i] == 0) {
            std::vector<std::string> letters;
            for (std::size_t j = 0; j < 4; ++j)
                if (j != (i + 3) % 4) letters.push_back(Letter(j));
            return "頂点" + Join(letters, "、") + "が一直線上にあります";
        }
    return kTooSmall;
}

void ToPixel(const TRealPoint& p) {
    const TMivoImage& surface = FormMain->MivoImage;
    double wx, wy;
    int px, py;
    surface.ModelToWorld(p.X, p.Y, wx, wy);
    surface.WorldToPixel(wx, wy, px, py);
}

}  // namespace

bool QuadrilateralIsValid() { return TestValidity().valid; }

TGoVerdict GoVerdict() {
    // Drawing fails exactly when a vertex has no pixel.
    try {
        for (const TRealPoint& p : {PtA, PtB, PtC, PtD}) ToPixel(p);
    } catch (const core::EError&) {
        return {false, kTooLargeToDraw, {}};
    }
    std::optional<TValidityTest> test;
    try {
        test = TestValidity();
    } catch (const core::EError&) {
        return {false, kTooLargeToDraw, std::current_exception()};
    }
    if (!test->valid) return {false, WhyInvalid(*test), {}};
    // The construction draws lines between the vertices, the midpoints of its sides and
    // diagonals, the triangles' centroids and G, and circles of 0.05 around the last two: all
    // of them have pixels when the vertices and G do. A figure that passes has diagonals that are
    // not parallel, so the construction has its G; only its products can leave the double range.
    try {
        const TConstructionPoints k = CentroidConstruction(PtA, PtB, PtC, PtD);
        // Too thin for what a double holds of its coordinates to fix G: a plate too small to examine.
        if (!k.Settled) return {false, kTooSmall, {}};
        ToPixel(k.G);
    } catch (const core::EError&) {
        return {false, kTooLargeToDraw, {}};
    }
    return {true, {}, {}};
}

std::string GoOffReason() { return GoVerdict().Reason; }

}  // namespace pondrel

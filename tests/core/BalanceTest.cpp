// The plate on a pin, the three centres and the lever: the tilt against weight × distance worked
// out here, which way a pin on either side of G tips it, the caption's centres and the points that
// are one (a parallelogram, a rhombus), the lever's text against exact rationals, and what the
// plane shows of each.
#include "ExactCentroid.h"
#include "FormFixture.h"

#include "core/NumberText.h"
#include "program/Balance.h"
#include "program/Centres.h"
#include "program/Exact.h"
#include "program/Lever.h"
#include "program/Style.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::DecimalValue;
using pondrel_test::PlaneForm;
using pondrel_test::Rational;
using TQuad = std::array<TRealPoint, 4>;

// A(0,0) B(4,0) C(4,2) D(0,4): area 12 by the shoelace formula, G = (16/9, 14/9).
const TQuad kWorked{{{0, 0}, {4, 0}, {4, 2}, {0, 4}}};
constexpr double kArea = 12, kGX = 16.0 / 9, kGY = 14.0 / 9;

std::string Number(double value) {
    const std::string text = core::FormatFloat52(value);
    return text.substr(text.find_first_not_of(' '));
}

// The compass's eighths counter-clockwise from the right, so that the opposite of each is four on.
const char* const kEighths[] = {"右", "右上", "上", "左上", "左", "左下", "下", "右下"};

// Pins around G, and the eighth of the compass G lies in from each, as a sketch shows it.
struct TPinCase {
    TRealPoint pin;
    int side;  // into kEighths
};
const TPinCase kPins[] = {{{0.5, 1.5}, 0}, {{1, 1}, 1}, {{kGX, 0.5}, 2}, {{3, 1}, 3},
                          {{3, kGY}, 4},   {{3, 3}, 5}, {{kGX, 3}, 6},   {{0.5, 3}, 7}};

TEST(Tilt, GoesDownOnGsSideByWeightTimesDistanceAndTheOtherWayAcrossG) {
    for (const TPinCase& c : kPins) {
        SCOPED_TRACE(Number(c.pin.X) + "," + Number(c.pin.Y));
        EXPECT_EQ(DownSide(kWorked, c.pin), kEighths[c.side]);
        const double arm = std::hypot(kGX - c.pin.X, kGY - c.pin.Y);
        const std::vector<std::string> text = TiltText(kWorked, c.pin);
        ASSERT_EQ(text.size(), 2u);
        EXPECT_EQ(text[0], "支点 (" + Number(c.pin.X) + ", " + Number(c.pin.Y) + ")：" + kEighths[c.side] + "の側が下がる");
        EXPECT_EQ(text[1], "回す力 = 重さ " + Number(kArea) + " × きょり " + Number(arm) + " = " + Number(kArea * arm));
        // The pin as far on the other side of G: the plate tips the other way, as strongly.
        const TRealPoint across{2 * kGX - c.pin.X, 2 * kGY - c.pin.Y};
        EXPECT_EQ(DownSide(kWorked, across), kEighths[(c.side + 4) % 8]);
        EXPECT_EQ(TiltText(kWorked, across).at(1), text[1]);
    }
    EXPECT_EQ(DownSide(kWorked, {kGX, kGY}), "");
    EXPECT_EQ(TiltText(kWorked, {kGX, kGY}), std::vector<std::string>{"支点 (1.78, 1.56) は G の真下：板は水平につり合う"});
    EXPECT_TRUE(TiltText({{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, {1, 1}).empty());
}

TEST(ThreeCentres, SayWhereTwoAreOnePoint) {
    EXPECT_TRUE(Coincidences(kWorked).empty());
    // A kite is symmetric about a diagonal, and none of its three centres is another.
    EXPECT_TRUE(Coincidences({{{0, 0}, {2, -1}, {4, 0}, {2, 3}}}).empty());
    // A parallelogram, a rhombus among them, is symmetric about its centre: G is M, and F.
    for (const TQuad& v : {TQuad{{{0, 0}, {4, 0}, {5, 2}, {1, 2}}}, TQuad{{{0, 0}, {2, 1}, {4, 0}, {2, -1}}}})
        EXPECT_EQ(Coincidences(v), (std::vector<std::string>{"G と M は同じ点（平行四辺形）", "G と F は同じ点"}));
}

std::string Fraction(const Rational& r) { return r.str(); }
std::string Pair(const std::array<Rational, 2>& p) { return "(" + Fraction(p[0]) + ", " + Fraction(p[1]) + ")"; }

// The lever worked out on the decimals as typed: each triangle's area by the cross product, its
// centroid the average of its corners, G the weighted mean.
std::vector<std::string> LeverByHand(const std::array<std::array<const char*, 2>, 4>& figure) {
    std::array<std::array<Rational, 2>, 4> v;
    for (std::size_t i = 0; i < 4; ++i) v[i] = {DecimalValue(figure[i][0]), DecimalValue(figure[i][1])};
    const auto area = [&](std::size_t p, std::size_t q, std::size_t r) {
        return ((v[q][0] - v[p][0]) * (v[r][1] - v[p][1]) - (v[r][0] - v[p][0]) * (v[q][1] - v[p][1])) / 2;
    };
    const auto centroid = [&](std::size_t p, std::size_t q, std::size_t r) {
        return std::array<Rational, 2>{(v[p][0] + v[q][0] + v[r][0]) / 3, (v[p][1] + v[q][1] + v[r][1]) / 3};
    };
    const Rational w1 = area(0, 1, 3), w2 = area(2, 3, 1), total = w1 + w2;
    const auto g1 = centroid(0, 1, 3), g2 = centroid(2, 1, 3);
    const std::array<Rational, 2> g{(w1 * g1[0] + w2 * g2[0]) / total, (w1 * g1[1] + w2 * g2[1]) / total};
    const Rational arm1 = w2 / total, arm2 = w1 / total;
    return {"てこ G1 " + Pair(g1) + " に △ABD の重さ " + Fraction(w1) + "、G2 " + Pair(g2) + " に △CBD の重さ " + Fraction(w2),
            "G1G = " + Fraction(arm1) + " G1G2、GG2 = " + Fraction(arm2) + " G1G2",
            Fraction(w1) + " × " + Fraction(arm1) + " = " + Fraction(w2) + " × " + Fraction(arm2) + " = " + Fraction(w1 * arm1),
            "G = (" + Fraction(w1) + "·G1 + " + Fraction(w2) + "·G2) / " + Fraction(total) + " = " + Pair(g)};
}

TEST(Lever, WeighsTheWorkedExampleEightAndFour) {
    EXPECT_EQ(LeverText(kWorked), (std::vector<std::string>{"てこ G1 (4/3, 4/3) に △ABD の重さ 8、G2 (8/3, 2) に △CBD の重さ 4",
                                                           "G1G = 1/3 G1G2、GG2 = 2/3 G1G2", "8 × 1/3 = 4 × 2/3 = 8/3",
                                                           "G = (8·G1 + 4·G2) / 12 = (16/9, 14/9)"}));
    EXPECT_EQ(LeverText(kWorked), LeverByHand({{{"0", "0"}, {"4", "0"}, {"4", "2"}, {"0", "4"}}}));
}

TEST(Lever, WeighsADecimalFigureInExactFractions) {
    const std::array<std::array<const char*, 2>, 4> figure{{{"0.1", "0"}, {"3.25", "0.2"}, {"2.7", "1.55"}, {"0.3", "2.1"}}};
    TQuad v;
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = {core::ToDouble(core::StrToFloat(figure[i][0])), core::ToDouble(core::StrToFloat(figure[i][1]))};
    EXPECT_EQ(LeverText(v), LeverByHand(figure));
}

struct BalanceForm : PlaneForm {
    core::TPixel PixelAt(double x, double y) {
        const core::TPoint p = At(x, y);
        return form.MivoImage.Picture().At(p.X, p.Y);
    }
    std::size_t Count(core::TColor colour) const {
        const core::TRaster& p = form.MivoImage.Picture();
        std::size_t n = 0;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) n += p.At(x, y) == core::ToPixelOf(colour);
        return n;
    }
    void Run(TCommand command) { Guard(window, [&] { form.Command(command); }); }
};

TEST_F(BalanceForm, AClickPlacesThePinAndTheSideGoingDownIsShadedUntilEsc) {
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    const auto before = Shown();
    const bool couldUndo = form.History.CanUndo();
    EXPECT_EQ(Count(kStyle.Balance.Down), 0u);
    TKeyPress key{.Key = TKey::Character, .Letter = 'F', .Ctrl = true, .Shift = true};
    ASSERT_TRUE(form.TakesKey(key));
    Guard(window, [&] { form.FormKey(key); });
    EXPECT_TRUE(form.CommandChecked(TCommand::Support));
    EXPECT_EQ(CentresCaption(), std::vector<std::string>{"ささえる：支点を置く所をクリックかタップ"});
    Click(At(3, 1));
    // The click placed the pin, not a vertex, and made no step of the figure.
    EXPECT_EQ(VertexTexts(), before.boxes);
    EXPECT_EQ(form.History.CanUndo(), couldUndo);
    EXPECT_EQ(CentresCaption(), TiltText(kWorked, {3, 1}));
    // G lies up and to the left of (3, 1): that side is shaded, the corner by B is not.
    EXPECT_EQ(PixelAt(0.5, 3), core::ToPixelOf(kStyle.Balance.Down));
    EXPECT_EQ(PixelAt(3.8, 0.3), core::ToPixelOf(kStyle.Plate.Fill));
    EXPECT_EQ(PixelAt(3, 1), core::ToPixelOf(kStyle.Balance.Pin));
    // A tap moves the pin to the other side of G, and the other side goes down.
    platform.TapPlane(At(0.5, 3), 0);
    EXPECT_EQ(PixelAt(3.8, 0.3), core::ToPixelOf(kStyle.Balance.Down));
    EXPECT_EQ(PixelAt(0.3, 3.5), core::ToPixelOf(kStyle.Plate.Fill));
    TKeyPress escape{.Key = TKey::Escape};
    ASSERT_TRUE(form.TakesKey(escape));
    Guard(window, [&] { form.FormKey(escape); });
    EXPECT_FALSE(form.CommandChecked(TCommand::Support));
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(form.TakesKey(escape)) << "Esc is left to what it always did";
}

TEST_F(BalanceForm, OnGThePlateStaysLevelAndNothingIsShaded) {
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    Run(TCommand::Go);
    Guard(window, [&] { form.SupportAt(form.Centroid()); });
    EXPECT_EQ(Count(kStyle.Balance.Down), 0u);
    EXPECT_EQ(CentresCaption(), std::vector<std::string>{"支点 (1.78, 1.56) は G の真下：板は水平につり合う"});
}

TEST_F(BalanceForm, TheThreeCentresNameWhatHangsWhereAndTheLeverWeighsOverGo) {
    TypeVertices({"0", "0", "4", "0", "5", "2", "1", "2"});
    Run(TCommand::Frame);
    EXPECT_EQ(CentresCaption(), (std::vector<std::string>{"M 頂点の平均 (2.50, 1.00)：4つの角に等しいおもり",
                                                         "F 針金の重心 (2.50, 1.00)：周の針金だけ"}));
    EXPECT_GT(Count(kStyle.Balance.Frame), 0u);
    Run(TCommand::Go);
    EXPECT_EQ(CentresCaption(),
              (std::vector<std::string>{"G 板の重心 (2.50, 1.00)：板全体の重さ", "M 頂点の平均 (2.50, 1.00)：4つの角に等しいおもり",
                                        "F 針金の重心 (2.50, 1.00)：周の針金だけ", "G と M は同じ点（平行四辺形）",
                                        "G と F は同じ点"}));
    Run(TCommand::Frame);
    EXPECT_EQ(Count(kStyle.Balance.Frame), 0u);
    // The lever asked for on a plate without Go's picture runs Go for it.
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    EXPECT_EQ(Count(kStyle.Balance.Lever), 0u);
    Run(TCommand::Lever);
    EXPECT_TRUE(window.Visible(TControl::PanelG));
    EXPECT_EQ(CentresCaption(), LeverText(kWorked));
    EXPECT_GT(Count(kStyle.Balance.Lever), 0u);
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(BalanceForm, TheAddressKeepsThePinTheFrameAndTheLever) {
    Guard(window, [&] { form.OpenAddress({{"vertices", "0,0 4,0 4,2 0,4"}, {"frame", ""}, {"balance", "3,1.5"}, {"lever", ""}}); });
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(form.FigureQuery(), "vertices=0.00,0.00+4.00,0.00+4.00,2.00+0.00,4.00&go&frame&balance=3,1.5&lever");
    Guard(window, [&] { form.OpenAddress({{"vertices", "0,0 4,4 4,0 0,4"}, {"balance", "1,1"}}); });
    EXPECT_EQ(window.errors, std::vector<std::string>{GoIsOff("balance=", TLanguage::Japanese)});
}

}  // namespace

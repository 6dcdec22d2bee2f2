// The two centres side by side, and G as the exact fraction it is: the program's exact
// arithmetic against the shoelace formula's (ExactCentroid.h) over a family of figures, the
// average against G for parallelograms and for figures that are not, and what the plane shows.
#include "ExactCentroid.h"
#include "FormFixture.h"

#include "core/NumberText.h"
#include "program/Centres.h"
#include "program/Design.h"
#include "program/Exact.h"
#include "program/Lesson.h"
#include "program/Style.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::DecimalValue;
using pondrel_test::ExactCentroid;
using pondrel_test::Form;
using pondrel_test::Rational;
using pondrel_test::TFigureText;

// Reads the typed text into the doubles the program holds. The text itself goes to ExactCentroid,
// so a comparison of the two also covers the step from double back to decimal: "0.1" has no exact
// double, yet must count as 1/10.
std::array<TRealPoint, 4> Stored(const TFigureText& figure) {
    std::array<TRealPoint, 4> v;
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = {core::ToDouble(core::StrToFloat(figure[i][0])), core::ToDouble(core::StrToFloat(figure[i][1]))};
    return v;
}

// Release is left as TKeyPress sets it; CentresForm::Press sets it for the second half of the
// stroke.
TKeyPress FunctionKey(int n, bool shift = false) {
    TKeyPress key;
    key.Function = static_cast<std::uint8_t>(n);
    key.Shift = shift;
    return key;
}

// Convex, concave, thin, far from the origin, with clicked and typed decimals of many digits,
// negative and mixed signs, in either orientation.
const TFigureText kFigures[] = {
    {{{"0", "0"}, {"4", "0"}, {"4", "2"}, {"0", "4"}}},
    {{{"0", "0"}, {"0", "4"}, {"4", "2"}, {"4", "0"}}},
    {{{"0", "0"}, {"4", "0"}, {"1", "1"}, {"0", "4"}}},
    {{{"-2.34", "-1.06"}, {"2.9", "-0.62"}, {"1.04", "3.3"}, {"-4.1", "0.08"}}},
    {{{"0.1", "0.3"}, {"0.5", "1.1"}, {"0.2", "0.5"}, {"-0.7", "0.9"}}},
    {{{"1e15", "1"}, {"1e15", "0"}, {"1.000000000000001e15", "0"}, {"1.000000000000001e15", "3"}}},
    {{{"0", "0"}, {"1e16", "0"}, {"1", "1"}, {"0", "1e16"}}},
    {{{"123.456789", "-0.000123"}, {"124", "5.5"}, {"119.02", "7.25"}, {"118.5", "-3"}}},
    {{{"-1.5", "2.25"}, {"-3.75", "-1.125"}, {"0.0625", "-4"}, {"2.5", "0.5"}}},
};

// Equality is exact, with no tolerance. For the first figure the shoelace terms are 8 and 16, so
// the area is 12 and G = (128/72, 112/72) = (16/9, 14/9).
TEST(Centres, GExactlyAgreesWithTheShoelaceFormula) {
    for (const TFigureText& figure : kFigures) {
        const auto g = DecimalCentroid(Stored(figure));
        // Stops here on an empty result, since the next line dereferences it.
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(*g, ExactCentroid(figure)) << figure[0][0] << "," << figure[0][1] << " …";
    }
}

// The centroid divides by the area, so a zero area must give an empty optional and not a point.
// The first figure lies on one line; the second crosses itself, with shoelace terms -4 and 4.
TEST(Centres, APlateWithNoAreaHasNoExactG) {
    EXPECT_FALSE(DecimalCentroid(Stored({{{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}}})));
    EXPECT_FALSE(DecimalCentroid(Stored({{{"0", "0"}, {"2", "2"}, {"2", "0"}, {"0", "2"}}})));  // two halves cancel
}

// A whole number has no denominator (8/4 gives "2"), and the minus sign stands in front even when
// the divisor was the negative part.
TEST(Centres, FractionsInLowestTermsWithTheirSign) {
    const struct {
        Rational value;
        const char* text;
    } rows[] = {
        {Rational(16, 9), "16/9"},  {Rational(-16, 9), "-16/9"}, {Rational(32, 18), "16/9"}, {Rational(8, 4), "2"},
        {Rational(-3), "-3"},       {Rational(0), "0"},          {Rational(1) / -2, "-1/2"},
    };
    for (const auto& row : rows) EXPECT_EQ(FractionText(row.value), row.text);
}

// In a parallelogram the diagonals share their midpoint, which is both the average of the vertices
// and the centre of the area: (2.5, 1) for the first one.
TEST(Centres, TheTwoCentresMeetForAParallelogramOnly) {
    const TFigureText parallelograms[] = {
        {{{"0", "0"}, {"4", "0"}, {"5", "2"}, {"1", "2"}}},
        {{{"-2.34", "-1.06"}, {"2.9", "-0.62"}, {"3.04", "2.3"}, {"-2.2", "1.86"}}},
        {{{"0", "0"}, {"0", "3"}, {"-2", "3"}, {"-2", "0"}}},
    };
    for (const TFigureText& figure : parallelograms) {
        const auto v = Stored(figure);
        EXPECT_EQ(DecimalAverage(v), *DecimalCentroid(v)) << figure[2][0];
    }
    // Not parallelograms: a trapezium (one pair of parallel sides), a kite, a concave dart.
    const TFigureText others[] = {
        {{{"0", "0"}, {"4", "0"}, {"4", "2"}, {"0", "4"}}},
        {{{"0", "0"}, {"2", "-1"}, {"4", "0"}, {"2", "3"}}},
        {{{"0", "0"}, {"4", "0"}, {"1", "1"}, {"0", "4"}}},
    };
    // The points need differ on one axis only: the kite has x = 2 for both centres, but y = 1/2
    // for the average and 2/3 for G.
    for (const TFigureText& figure : others) {
        const auto v = Stored(figure);
        std::array<Rational, 2> average{};
        // Works from the typed text in rationals, so the expected average carries no rounding and
        // does not depend on the doubles given to DecimalAverage.
        for (const auto& p : figure) average = {average[0] + DecimalValue(p[0]) / 4, average[1] + DecimalValue(p[1]) / 4};
        EXPECT_EQ(DecimalAverage(v), average);
        EXPECT_NE(DecimalAverage(v), ExactCentroid(figure)) << figure[2][0];
    }
}

struct CentresForm : Form {
    // Sends a whole keystroke, the press and then the release, so that one call flips a switch
    // once. A failed ASSERT_TRUE leaves only this helper; the calling test runs on.
    void Press(TKeyPress key) {
        ASSERT_TRUE(form.TakesKey(key));
        Guard(window, [&] { form.FormKey(key); });
        key.Release = true;
        Guard(window, [&] { form.FormKey(key); });
    }
    // Row by row from the top, so the pixel at x, y has the index y * width + x, which the corner
    // test relies on.
    std::vector<core::TPixel> Pixels() const {
        const core::TRaster& p = form.MivoImage.Picture();
        std::vector<core::TPixel> pixels;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) pixels.push_back(p.At(x, y));
        return pixels;
    }
    // Counts exact matches over the whole picture; a pixel of a blended shade is not included.
    std::size_t Count(core::TColor colour) const {
        std::size_t n = 0;
        for (core::TPixel pixel : Pixels()) n += pixel == core::ToPixelOf(colour);
        return n;
    }
};

TEST_F(CentresForm, BothStartOffAndTheFunctionKeysSwitchThemWhereverTheFocusIs) {
    EXPECT_EQ(window.Text(TControl::BitBtnAverage), "○平均");
    EXPECT_EQ(window.Text(TControl::BitBtnExact), "○分数");
    EXPECT_FALSE(form.TakesKey(FunctionKey(9, true)));
    EXPECT_FALSE(form.TakesKey(FunctionKey(7)));
    // Each round ends with both switches off again, so the next focus starts from the same state.
    for (TControl focus : {TControl::EditXA, TControl::BitBtnGo, TControl::Window}) {
        window.SetFocus(focus);
        Press(FunctionKey(9));
        EXPECT_TRUE(Lesson().AverageShown);
        // A screen reader hears the state in the switch's description.
        EXPECT_TRUE(window.controls[TControl::BitBtnAverage].toolTip.ends_with(kSwitchOnSaid));
        // F9 must leave the other switch alone.
        EXPECT_TRUE(window.controls[TControl::BitBtnExact].toolTip.ends_with(kSwitchOffSaid));
        EXPECT_EQ(window.Text(TControl::BitBtnAverage), "●平均");
        Press(FunctionKey(2));
        EXPECT_TRUE(Lesson().ExactShown);
        EXPECT_EQ(window.Text(TControl::BitBtnExact), "●分数");
        Press(FunctionKey(9));
        Press(FunctionKey(2));
        EXPECT_FALSE(Lesson().AverageShown || Lesson().ExactShown);
        EXPECT_TRUE(window.Focused(focus));
    }
}

// M needs only the vertices and so appears before Go: (8/4, 6/4) = (2, 1.5). G's lines wait for
// the construction. Switching the average off takes away G's decimal line together with M's, and
// leaves the fraction.
TEST_F(CentresForm, TheCaptionNamesBothCentresAndGAsFractions) {
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    Guard(window, [&] { form.BitBtnAverageClick(); });
    EXPECT_EQ(CentresCaption(), std::vector<std::string>{"M 頂点の平均 (2.00, 1.50)"});
    Guard(window, [&] { form.BitBtnGoClick(); });
    EXPECT_EQ(CentresCaption(), (std::vector<std::string>{"G 板の重心 (1.78, 1.56)", "M 頂点の平均 (2.00, 1.50)"}));
    Guard(window, [&] { form.BitBtnExactClick(); });
    EXPECT_EQ(CentresCaption(),
              (std::vector<std::string>{"G 板の重心 (1.78, 1.56)", "G = (16/9, 14/9)", "M 頂点の平均 (2.00, 1.50)"}));
    Guard(window, [&] { form.BitBtnAverageClick(); });
    EXPECT_EQ(CentresCaption(), std::vector<std::string>{"G = (16/9, 14/9)"});
    // A new figure has no construction yet, and so no G.
    TypeVertices({"-1", "-1", "1", "-1", "1", "1", "-1", "2"});
    // The exact switch is still on here, so the caption is empty for want of a G and not because
    // nothing was asked for.
    EXPECT_TRUE(CentresCaption().empty());
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(CentresForm, MIsMarkedInItsColourAndOffLeavesThePictureAsBefore) {
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    Guard(window, [&] { form.BitBtnGoClick(); });
    // Taken after Go, so that the construction is in both pictures and only the centres' marks can
    // make a difference.
    const auto before = Pixels();
    EXPECT_EQ(Count(kStyle.Average.Colour), 0u);
    Guard(window, [&] { form.BitBtnAverageClick(); });
    // The cross's centre at M (2, 1.5), its arms' ends, and the caption.
    EXPECT_EQ(Pixel(2, 1.5), kStyle.Average.Colour);
    // The arms run diagonally: points up and to the right and down and to the left of M have its
    // colour, while the one straight above keeps the plate's fill.
    EXPECT_EQ(Pixel(2.06, 1.56), kStyle.Average.Colour);
    EXPECT_EQ(Pixel(1.94, 1.44), kStyle.Average.Colour);
    EXPECT_EQ(Pixel(2, 1.56), kStyle.Plate.Fill) << "between the arms";
    EXPECT_GT(Count(kStyle.Average.Colour), 60u);
    // The average goes off while the fraction is still shown, so the caption is redrawn in
    // between, and the last switch must still give back every pixel.
    Guard(window, [&] { form.BitBtnExactClick(); });
    Guard(window, [&] { form.BitBtnAverageClick(); });
    Guard(window, [&] { form.BitBtnExactClick(); });
    EXPECT_EQ(Pixels(), before);
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(CentresForm, TheCaptionStandsInTheBottomLeftCorner) {
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    Guard(window, [&] { form.BitBtnGoClick(); });
    const auto before = Pixels();
    // With the average off, the caption is the fraction line alone, and the pixels that change are
    // the caption's.
    Guard(window, [&] { form.BitBtnExactClick(); });
    const auto after = Pixels();
    const int width = form.MivoImage.Picture().Width(), height = form.MivoImage.Picture().Height();
    // The box starts inside out, so the first changed pixel sets all four sides. If nothing
    // changed, left stays at width and the check against 8 fails.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (after[y * width + x] != before[y * width + x])
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    // One line of twelve-pixel letters, four pixels from the left and the bottom edge, in red.
    EXPECT_GE(left, 4);
    EXPECT_LT(left, 8);
    // The bottom found is the last changed row itself, so at most height - 5, which leaves four
    // rows untouched below it.
    EXPECT_LT(bottom, height - 4);
    EXPECT_GT(bottom, height - 10);
    // Together with the bottom's limit this holds the changed rows to fewer than twenty, too few
    // for a second line of such letters.
    EXPECT_GT(top, height - 24);
    EXPECT_LT(right, width / 3);
    EXPECT_GT(Count(core::clRed), 0u);
}

}  // namespace

// Guess first: the diagonals' crossing against the two lines' equations solved by Cramer's rule,
// the guess's distance to G against G's exact value, the cut's areas shown against the shoelace
// formula over the plate clipped by hand, and the ways a pupil places the guess: a click, a tap,
// the arrow keys and Enter, Esc to give up, none of them a vertex or a step of undo.
#include "FormFixture.h"

#include "program/Centres.h"
#include "program/Commands.h"
#include "program/GivenFigure.h"
#include "program/Guess.h"
#include "program/Keys.h"
#include "program/Lesson.h"
#include "program/Mechanics.h"
#include "program/Vertices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::PlaneForm;

// The lines through (x1, y1), (x2, y2) and (x3, y3), (x4, y4) meet where both equations hold.
TRealPoint Meeting(TRealPoint p1, TRealPoint p2, TRealPoint p3, TRealPoint p4) {
    const double a1 = p2.Y - p1.Y, b1 = p1.X - p2.X, c1 = a1 * p1.X + b1 * p1.Y;
    const double a2 = p4.Y - p3.Y, b2 = p3.X - p4.X, c2 = a2 * p3.X + b2 * p3.Y;
    const double det = a1 * b2 - a2 * b1;
    return {(c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det};
}

struct TCrossingCase {
    const char* name;
    TQuadrilateral plate;
    TRealPoint expected;  // worked by hand
    bool insideBoth;      // on both diagonals, between their ends
};

const TCrossingCase kCrossings[] = {
    {"square", {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}, {1, 1}, true},
    // AC is y = x/2 and BD x + y = 4.
    {"worked example", {{{0, 0}, {4, 0}, {4, 2}, {0, 4}}}, {8.0 / 3, 4.0 / 3}, true},
    {"clockwise trapezium", {{{0, 0}, {1, 3}, {3, 3}, {4, 0}}}, {2, 2}, true},
    // Concave at D: the lines cross on AC, beyond BD's end at D.
    {"dart", {{{0, 0}, {4, 2}, {0, 4}, {1, 2}}}, {0, 2}, false},
    // Concave at C: the lines cross on BD, beyond AC's end at C.
    {"arrowhead", {{{0, 0}, {4, 0}, {1, 1}, {0, 4}}}, {2, 2}, false},
};

TEST(Guess, TheDiagonalsCrossWhereTheirLinesEquationsMeet) {
    for (const TCrossingCase& c : kCrossings) {
        const auto crossing = DiagonalsCrossing(c.plate);
        ASSERT_TRUE(crossing) << c.name;
        const auto& [a, b, cc, d] = c.plate;
        const TRealPoint meeting = Meeting(a, cc, b, d);
        EXPECT_NEAR(crossing->X, meeting.X, 1e-12) << c.name;
        EXPECT_NEAR(crossing->Y, meeting.Y, 1e-12) << c.name;
        EXPECT_NEAR(crossing->X, c.expected.X, 1e-12) << c.name;
        EXPECT_NEAR(crossing->Y, c.expected.Y, 1e-12) << c.name;
        // Where along each diagonal it lies, from its first end (0) to its second (1).
        const auto along = [&](TRealPoint p, TRealPoint q) {
            return std::abs(q.X - p.X) > std::abs(q.Y - p.Y) ? (crossing->X - p.X) / (q.X - p.X) : (crossing->Y - p.Y) / (q.Y - p.Y);
        };
        const double onAC = along(a, cc), onBD = along(b, d);
        EXPECT_EQ(onAC > 0 && onAC < 1 && onBD > 0 && onBD < 1, c.insideBoth) << c.name << ": " << onAC << ", " << onBD;
    }
}

TEST(Guess, ParallelDiagonalsDoNotCross) {
    EXPECT_FALSE(DiagonalsCrossing({{{0, 0}, {0, 1}, {2, 0}, {2, 1}}}));
}

// The plate clipped to one side of the line through p in the direction (cos, sin), by hand, and
// its area by the shoelace formula.
double ShoelaceOfSide(const TQuadrilateral& v, TRealPoint p, double degrees, int side) {
    const double c = std::cos(degrees * std::numbers::pi / 180), s = std::sin(degrees * std::numbers::pi / 180);
    const auto height = [&](TRealPoint q) { return side * (c * (q.Y - p.Y) - s * (q.X - p.X)); };
    std::vector<TRealPoint> kept;
    for (std::size_t i = 0; i < 4; ++i) {
        const TRealPoint q = v[i], r = v[(i + 1) % 4];
        const double hq = height(q), hr = height(r);
        if (hq >= 0) kept.push_back(q);
        if ((hq >= 0) != (hr >= 0)) {
            const double t = hq / (hq - hr);
            kept.push_back({q.X + t * (r.X - q.X), q.Y + t * (r.Y - q.Y)});
        }
    }
    double twice = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const TRealPoint q = kept[i], r = kept[(i + 1) % kept.size()];
        twice += q.X * r.Y - r.X * q.Y;
    }
    return std::abs(twice) / 2;
}

std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

struct GuessForm : PlaneForm {
    void Open(const TAddress& address) { Guard(window, [&] { form.OpenAddress(address); }); }
    void Run(TCommand command) { form.Command(command); }
    void Key(TKey name, bool shift = false) {
        TKeyPress key{name};
        key.Shift = shift;
        platform.Key(key);
        key.Release = true;
        platform.Key(key);
    }
    std::vector<std::string> Caption() const { return CentresCaption(); }
    bool CaptionHas(const std::string& line) const {
        const auto lines = Caption();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(GuessForm, TheGuessStandsBesideGTheCrossingAndMWithTheirDistances) {
    // G = (16/9, 14/9): from (1.5, 1.5) it is √((5/18)² + (1/18)²) = √26/18 ≈ 0.283.
    Open({{"vertices", "0,0 4,0 4,2 0,4"}, {"guess", "1.5,1.5"}, {"go", ""}});
    EXPECT_EQ(TwoDecimals(std::sqrt(26.0) / 18), "0.28");
    EXPECT_TRUE(CaptionHas("あなたの予想 (1.50, 1.50)　G との距離 0.28"));
    // The crossing (8/3, 4/3) is √((8/9)² + (2/9)²) = √68/9 ≈ 0.916 from G, M (2, 1.5) √((2/9)² + (1/18)²) ≈ 0.229.
    EXPECT_TRUE(CaptionHas("対角線の交点 (2.67, 1.33)　G との距離 " + TwoDecimals(std::sqrt(68.0) / 9)));
    EXPECT_TRUE(CaptionHas("頂点の平均 M (2.00, 1.50)　G との距離 " + TwoDecimals(std::hypot(2.0 / 9, 1.0 / 18))));
    EXPECT_EQ(form.FigureQuery(), "vertices=0.00,0.00+4.00,0.00+4.00,2.00+0.00,4.00&go&guess=1.5,1.5");
}

TEST_F(GuessForm, BeforeGoTheGuessIsMarkedAloneAndGoShowsTheRest) {
    Open({{"vertices", "0,0 4,0 4,2 0,4"}, {"guess", "1.5,1.5"}});
    EXPECT_TRUE(Caption().empty());
    EXPECT_FALSE(form.CommandEnabled(TCommand::TurnCut));
    EXPECT_TRUE(form.CommandEnabled(TCommand::Guess));
    Run(TCommand::Go);
    EXPECT_EQ(Caption().size(), 5u);
    EXPECT_FALSE(form.CommandEnabled(TCommand::Guess));
    EXPECT_TRUE(form.CommandEnabled(TCommand::TurnCut));
}

TEST_F(GuessForm, TheCutsAreasShownAgreeWithTheShoelaceFormulaAtEveryTurn) {
    const char* const plates[] = {"0,0 4,0 4,2 0,4", "0,0 4,0 1,1 0,4", "-2.34,-1.06 2.9,-0.62 1.04,3.3 -4.1,0.08"};
    for (const char* plate : plates) {
        Open({{"vertices", plate}, {"guess", "0,0"}, {"go", ""}});
        const TQuadrilateral v{PtA, PtB, PtC, PtD};
        const TRealPoint g = form.Centroid();
        bool differ = false;
        for (int degrees = 0; degrees < 360; degrees += kCutTurn) {
            const double left = ShoelaceOfSide(v, g, degrees, 1), right = ShoelaceOfSide(v, g, degrees, -1);
            EXPECT_TRUE(CaptionHas("桃色の部分の面積 " + TwoDecimals(left))) << plate << " at " << degrees << "°";
            EXPECT_TRUE(CaptionHas("だいだい色の部分の面積 " + TwoDecimals(right))) << plate << " at " << degrees << "°";
            differ = differ || TwoDecimals(left) != TwoDecimals(right);
            Run(TCommand::TurnCut);
        }
        // A full turn brings it back, and back by a turn is the turn before.
        EXPECT_EQ(Lesson().Guess.CutDegrees, 0);
        Run(TCommand::TurnCutBack);
        EXPECT_EQ(Lesson().Guess.CutDegrees, 360 - kCutTurn);
        Run(TCommand::TurnCut);
        // Through G, the parts still differ: the carrot problem.
        EXPECT_TRUE(differ) << plate;
    }
}

TEST_F(GuessForm, AClickOrATapWhileGuessingPlacesTheGuessNotAVertex) {
    for (const bool tap : {false, true}) {
        Open({{"vertices", "0,0 4,0 4,2 0,4"}});
        const auto before = Shown();
        const bool couldUndo = form.History.CanUndo();
        Run(TCommand::Guess);
        EXPECT_TRUE(form.CommandChecked(TCommand::Guess));
        EXPECT_TRUE(window.Focused(kPlane));
        const core::TPoint at = At(1, 2);
        if (tap) platform.TapPlane(at, 1000);
        else Click(at);
        EXPECT_FALSE(form.CommandChecked(TCommand::Guess));
        ASSERT_TRUE(GuessPoint());
        EXPECT_DOUBLE_EQ(GuessPoint()->X, 1);
        EXPECT_DOUBLE_EQ(GuessPoint()->Y, 2);
        EXPECT_EQ(Shown().boxes, before.boxes);
        EXPECT_EQ(Shown().named, before.named);
        EXPECT_EQ(form.History.CanUndo(), couldUndo);
        EXPECT_NE(Shown().picture, before.picture);
        // The next click places a vertex again.
        Click(At(-1, -1));
        EXPECT_NE(Shown().boxes, before.boxes);
        ShowGuess(std::nullopt);
    }
}

TEST_F(GuessForm, TheArrowKeysMoveTheMarkAndEnterSetsIt) {
    Open({{"vertices", "0,0 4,0 4,2 0,4"}});
    Run(TCommand::Guess);
    // The mark starts in the middle of the plate's extent, (2, 2).
    for (int i = 0; i < 3; ++i) Key(TKey::Left);
    Key(TKey::Down, true);
    EXPECT_FALSE(GuessPoint());
    EXPECT_EQ(Shown().boxes[0], " 0.00");
    Key(TKey::Enter);
    ASSERT_TRUE(GuessPoint());
    EXPECT_NEAR(GuessPoint()->X, 1.7, 1e-12);
    EXPECT_NEAR(GuessPoint()->Y, 1.99, 1e-12);
    EXPECT_FALSE(Guessing());
    // Esc gives up a new placing, and the guess stays where Enter put it.
    Run(TCommand::Guess);
    Key(TKey::Right);
    Key(TKey::Escape);
    EXPECT_FALSE(Guessing());
    EXPECT_NEAR(GuessPoint()->X, 1.7, 1e-12);
    // Elsewhere Esc and Enter do what they always did.
    EXPECT_FALSE(form.TakesKey(TKeyPress{TKey::Escape}));
}

TEST_F(GuessForm, RAndShiftROnThePlaneTurnTheCutAndElsewhereDoNothing) {
    Open({{"vertices", "0,0 4,0 4,2 0,4"}, {"guess", "1.5,1.5"}, {"go", ""}});
    TKeyPress r{TKey::Character, 'R'};
    window.SetFocus(TControl::BitBtnGo);
    EXPECT_FALSE(form.TakesKey(r));
    window.SetFocus(kPlane);
    platform.Key(r);
    EXPECT_EQ(Lesson().Guess.CutDegrees, kCutTurn);
    r.Shift = true;
    platform.Key(r);
    platform.Key(r);
    EXPECT_EQ(Lesson().Guess.CutDegrees, 360 - kCutTurn);
}

TEST_F(GuessForm, WithoutAGuessGosPictureIsAsItWas) {
    Open({{"vertices", "0,0 4,0 4,2 0,4"}, {"go", ""}});
    const auto without = Shown();
    Open({{"vertices", "0,0 4,0 4,2 0,4"}, {"guess", "1,1"}, {"go", ""}});
    EXPECT_NE(Shown().picture, without.picture);
    ShowGuess(std::nullopt);
    EXPECT_EQ(Shown().picture, without.picture);
}

}  // namespace

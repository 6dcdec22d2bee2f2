// The grid, the snap and the arrow keys over the reference window: the grid under the figure
// leaves the plate's fill closed, clicks and the read-out land on the grid, the arrow keys move
// the selected vertex by the step they name, and a key held down is one undo step.
#include "FormFixture.h"
#include "program/Commands.h"
#include "program/GivenFigure.h"
#include "program/Lesson.h"
#include "program/Nudge.h"
#include "program/Snap.h"
#include "program/Style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::PlaneForm;

struct Grid : PlaneForm {
    void Open(const TAddress& address) { Guard(window, [&] { form.OpenAddress(address); }); }
    std::vector<core::TPixel> Pixels() const {
        const core::TRaster& p = form.MivoImage.Picture();
        return {reinterpret_cast<const core::TPixel*>(p.Bytes()),
                reinterpret_cast<const core::TPixel*>(p.Bytes()) + static_cast<std::size_t>(p.Width()) * p.Height()};
    }
    // The plane with the focus, as a press gives it while no control has it: a click where it
    // places nothing new (the vertex the top row names, where it is).
    void FocusThePlane() {
        window.SetFocus(TControl::Window);
        const std::uint8_t named = CurVertex;
        const TRealPoint* vertices[] = {&PtA, &PtB, &PtC, &PtD};
        Click(At(vertices[named]->X, vertices[named]->Y));
        Guard(window, [&] { form.PanelAClick(named); });
        ASSERT_EQ(window.focus, kPlane);
    }
    static TKeyPress Arrow(TKey key, bool shift = false) {
        TKeyPress press{key};
        press.Shift = shift;
        return press;
    }
    std::array<std::string, 2> Box(int vertex) const {
        return {window.Text(kVertexBoxes[2 * vertex]), window.Text(kVertexBoxes[2 * vertex + 1])};
    }
};

// The grid lies under the figure: wherever the picture without it is not the plane's colour (the
// plate, its outline, its letters), the picture with it is the same, so the plate's fill closed
// as before; and the grid shows on the plane, for plates convex, concave, and along the axes.
TEST_F(Grid, LiesUnderTheFigureAndLeavesTheFillClosed) {
    const std::array<const char*, 8> figures[] = {
        {"0", "0", "4", "0", "4", "2", "0", "4"},
        {"-3", "-2", "3", "-2", "0", "-1", "0", "3"},
        {"-2.5", "-1.5", "2.5", "-1.5", "2.5", "1.5", "-2.5", "1.5"},
    };
    const core::TPixel plane = core::ToPixelOf(kStyle.Plane), line = core::ToPixelOf(kStyle.Grid.Line),
                       axis = core::ToPixelOf(kStyle.Grid.Axis), numbers = core::ToPixelOf(kStyle.Grid.Numbers);
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure[0] + std::string(",") + figure[1]);
        TypeVertices(figure);
        const std::vector<core::TPixel> without = Pixels();
        form.Command(TCommand::Grid);
        ASSERT_TRUE(Lesson().View.Grid);
        const std::vector<core::TPixel> with = Pixels();
        ASSERT_EQ(with.size(), without.size());
        std::size_t gridPixels = 0;
        for (std::size_t i = 0; i < with.size(); ++i) {
            if (without[i] != plane) {
                EXPECT_EQ(with[i], without[i]) << "pixel " << i;
            } else {
                // The fill reached every cell of the grid outside the plate.
                EXPECT_TRUE(with[i] == plane || with[i] == line || with[i] == axis || with[i] == numbers) << "pixel " << i;
            }
            gridPixels += with[i] == line;
        }
        EXPECT_GT(gridPixels, 1000u);
        form.Command(TCommand::Grid);
        EXPECT_EQ(Pixels(), without);
    }
}

// Whole or half units, either side of the origin; halves away from zero, and no -0.
TEST(Snap, PointsLandOnTheNearestStep) {
    const struct {
        double value, step, snapped;
    } rows[] = {
        {2.14, 1, 2}, {0.88, 1, 1}, {-2.14, 1, -2}, {-0.88, 1, -1}, {2.5, 1, 3}, {-2.5, 1, -3}, {-0.4, 1, 0},
        {2.14, 0.5, 2}, {2.26, 0.5, 2.5}, {-0.74, 0.5, -0.5}, {0.25, 0.5, 0.5}, {-0.25, 0.5, -0.5}, {-0.2, 0.5, 0},
        {1.76, 0.5, 2}, {3.14, 0, 3.14}, {-0.02, 0, -0.02},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.value) + " by " + std::to_string(row.step));
        const double snapped = Snapped(row.value, row.step);
        EXPECT_EQ(snapped, row.snapped);
        EXPECT_FALSE(snapped == 0 && std::signbit(snapped));
    }
}

// With &snap=1 a click near (2.14, 0.88) places (2, 1), and the read-out shows it before the
// click; with half units, (2, 1) again and (2.5, 1) from (2.34, 0.88); without, the point itself.
TEST_F(Grid, AClickPlacesTheSnappedPointTheReadOutShows) {
    const struct {
        TAddress address;
        double x, y;
        const char *placedX, *placedY;
    } rows[] = {
        {{{"snap", "1"}}, 2.14, 0.88, " 2.00", " 1.00"},
        {{{"snap", "0.5"}}, 2.14, 0.88, " 2.00", " 1.00"},
        {{{"snap", "0.5"}}, 2.34, 0.88, " 2.50", " 1.00"},
        {{{"snap", "1"}}, -2.14, -0.62, "-2.00", "-1.00"},
        {{}, 2.14, 0.88, " 2.14", " 0.88"},
    };
    for (const auto& row : rows) {
        Lesson().View = {};
        Open(row.address);
        Guard(window, [&] { form.PanelAClick(0); });
        const core::TPoint at = At(row.x, row.y);
        Guard(window, [&] { form.MivoImageMouseMove(at.X, at.Y); });
        EXPECT_EQ(window.Text(TControl::EditXP), row.placedX);
        EXPECT_EQ(window.Text(TControl::EditYP), row.placedY);
        Click(at);
        EXPECT_EQ(Box(0), (std::array<std::string, 2>{row.placedX, row.placedY}));
    }
}

TEST_F(Grid, TheSwitchesAreKeptInTheLink) {
    EXPECT_EQ(FigureQuery().find("grid"), std::string::npos);
    EXPECT_EQ(FigureQuery().find("snap"), std::string::npos);
    form.Command(TCommand::Grid);
    form.Command(TCommand::HalfUnits);
    EXPECT_TRUE(form.CommandChecked(TCommand::Snap));
    EXPECT_NE(FigureQuery().find("&grid&snap=0.5"), std::string::npos);
    form.Command(TCommand::HalfUnits);
    EXPECT_NE(FigureQuery().find("&grid&snap=1"), std::string::npos);
    form.Command(TCommand::Snap);
    EXPECT_FALSE(form.CommandChecked(TCommand::Snap));
    EXPECT_EQ(FigureQuery().find("snap"), std::string::npos);
}

// The selected vertex (the one the next click places) moves by the step of the key: 0.1, or 0.01
// with Shift; with the snap, to the next grid point; screen readers hear where it went.
TEST_F(Grid, ArrowsMoveTheSelectedVertexOnTheFocusedPlane) {
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    Guard(window, [&] { form.PanelAClick(1); });
    // Not while a box has the focus: there the arrows move the caret.
    window.ClickInto(TControl::EditXA);
    EXPECT_FALSE(form.TakesKey(Arrow(TKey::Right)));
    FocusThePlane();
    const struct {
        TKeyPress key;
        const char *x, *y;
    } rows[] = {
        {Arrow(TKey::Right), " 4.10", " 0.00"}, {Arrow(TKey::Right), " 4.20", " 0.00"},
        {Arrow(TKey::Right), " 4.30", " 0.00"}, {Arrow(TKey::Up, true), " 4.30", " 0.01"},
        {Arrow(TKey::Down), " 4.30", "-0.09"},  {Arrow(TKey::Left, true), " 4.29", "-0.09"},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(form.TakesKey(row.key));
        platform.Stroke(row.key);
        EXPECT_EQ(Box(1), (std::array<std::string, 2>{row.x, row.y}));
    }
    // No binary remainder gathered: three steps of 0.1 are 0.3 exactly as typed.
    EXPECT_EQ(PtB.X, 4.29);
    EXPECT_EQ(window.State(kPlane).description, "頂点B (4.29, -0.09)");
    form.Command(TCommand::Snap);
    platform.Stroke(Arrow(TKey::Right));
    EXPECT_EQ(Box(1), (std::array<std::string, 2>{" 5.00", "-0.09"}));
    platform.Stroke(Arrow(TKey::Up));
    EXPECT_EQ(Box(1), (std::array<std::string, 2>{" 5.00", " 0.00"}));
    platform.Stroke(Arrow(TKey::Left));
    EXPECT_EQ(Box(1), (std::array<std::string, 2>{" 4.00", " 0.00"}));
    form.Command(TCommand::HalfUnits);
    platform.Stroke(Arrow(TKey::Left));
    EXPECT_EQ(Box(1), (std::array<std::string, 2>{" 3.50", " 0.00"}));
    // The top row still names the vertex moved: arrows place nothing.
    EXPECT_EQ(window.Text(TControl::PanelP), RowCaption("B"));
}

// Go's picture follows the vertex, as in a drag, with G's row.
TEST_F(Grid, TheConstructionFollowsTheArrows) {
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    Guard(window, [&] { form.PanelAClick(2); });
    FocusThePlane();
    form.Command(TCommand::Go);
    platform.Stroke(Arrow(TKey::Up));
    EXPECT_TRUE(window.Visible(TControl::PanelG));
    EXPECT_TRUE(Lesson().ConstructionDrawn);
    const TShown moved = Shown();
    TypeVertices({"0", "0", "4", "0", "4", "2.1", "0", "4"});
    Guard(window, [&] { form.BitBtnGoClick(); });
    EXPECT_EQ(Shown().picture, moved.picture);
    EXPECT_EQ(Shown().gRow, moved.gRow);
}

// A key held down, its repeats coming as presses (the desktop, the page) or as a release and a
// press (X without detectable repeat), is one undo step; two presses are two.
TEST_F(Grid, AHeldArrowIsOneUndoStep) {
    for (const bool pairs : {false, true}) {
        SCOPED_TRACE(pairs ? "repeats as a release and a press" : "repeats as presses");
        TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
        Guard(window, [&] { form.PanelAClick(0); });
        FocusThePlane();
        const auto before = Box(0);
        TKeyPress key = Arrow(TKey::Right);
        platform.Key(key);
        key.Repeat = true;
        for (int i = 0; i < 9; ++i) {
            if (pairs) {
                key.Release = true;
                platform.Key(key);
                key.Release = false;
            }
            platform.Key(key);
        }
        key.Repeat = false;
        key.Release = true;
        platform.Key(key);
        EXPECT_EQ(Box(0), (std::array<std::string, 2>{" 1.00", " 0.00"}));
        platform.Stroke(Arrow(TKey::Up));
        EXPECT_EQ(Box(0), (std::array<std::string, 2>{" 1.00", " 0.10"}));
        form.Command(TCommand::Undo);
        EXPECT_EQ(Box(0), (std::array<std::string, 2>{" 1.00", " 0.00"}));
        form.Command(TCommand::Undo);
        EXPECT_EQ(Box(0), before);
        form.Command(TCommand::Redo);
        EXPECT_EQ(Box(0), (std::array<std::string, 2>{" 1.00", " 0.00"}));
        // After the release, a click is a step of its own.
        Click(At(2, 2));
        form.Command(TCommand::Undo);
        EXPECT_EQ(Box(0), (std::array<std::string, 2>{" 1.00", " 0.00"}));
    }
}

TEST(Nudge, StepsToTheNextGridPointOrByThePlainStep) {
    EXPECT_EQ(Nudged(0.2, 1, 0, 0.1), 0.3);
    EXPECT_EQ(Nudged(-0.1, 1, 0, 0.1), 0.0);
    EXPECT_FALSE(std::signbit(Nudged(0.1, -1, 0, 0.1)));
    EXPECT_EQ(Nudged(2.14, 1, 1, 0.1), 3);
    EXPECT_EQ(Nudged(2.14, -1, 1, 0.1), 2);
    EXPECT_EQ(Nudged(2, -1, 1, 0.1), 1);
    EXPECT_EQ(Nudged(-0.3, 1, 0.5, 0.1), 0);
    EXPECT_EQ(Nudged(-0.5, -1, 0.5, 0.1), -1);
}

}  // namespace

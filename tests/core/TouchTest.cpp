// Fingers on the plane, over the reference window: a tap places as a click does, a drag drags,
// and neither a gesture of two fingers nor a double tap puts a vertex where the pupil did not
// mean one.
#include "FormFixture.h"
#include "program/Design.h"
#include "program/Lesson.h"
#include "program/Steps.h"
#include "program/Zoom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::Form;

struct Fingers : Form {
    // What a pinch must leave alone.
    Fingers() { OpenWorkedExampleWithGo(); }
    void Down(int finger, core::TPoint p) { Guard(window, [&] { form.MivoImageTouchDown(finger, p.X, p.Y); }); }
    void Move(int finger, core::TPoint p) { Guard(window, [&] { form.MivoImageTouchMove(finger, p.X, p.Y); }); }
    void Up(int finger, core::TPoint p, double time) {
        Guard(window, [&] { form.MivoImageTouchUp(finger, p.X, p.Y, time); });
    }
    void Tap(core::TPoint p, double time) {
        Down(7, p);
        Up(7, p, time);
    }
};

TEST_F(Fingers, ATapPlacesTheNamedVertexWhereItLiftsAndATapThatStraysALittleIsOne) {
    Tap(At(1, 1), 0);
    EXPECT_EQ(VertexTexts()[0], " 1.00");
    EXPECT_EQ(VertexTexts()[1], " 1.00");
    EXPECT_EQ(window.Text(TControl::PanelP), " B(　　　,　　　)");
    Down(3, At(-1, 2));
    Move(3, {At(-1, 2).X + kTouchSlop, At(-1, 2).Y - kTouchSlop});
    Up(3, At(-1, 2), 5000);
    EXPECT_EQ(VertexTexts()[2], "-1.00");
    EXPECT_EQ(VertexTexts()[3], " 2.00");
    EXPECT_TRUE(window.errors.empty());
}

// Taps soon after each other on one spot are one: a double tap, or a pupil tapping twice to be
// sure, places one vertex. Taps apart in time, or in place, place one vertex each.
TEST_F(Fingers, ADoubleTapPlacesOneVertex) {
    const struct {
        const char* name;
        core::TPoint second;
        double after;
        bool places;
    } rows[] = {
        {"a double tap", At(1, 1), 120, false},
        {"a double tap a finger's breadth off", {At(1, 1).X + kDoubleTapDistance, At(1, 1).Y}, 120, false},
        {"as slow as a double click can be", At(1, 1), kDoubleTapMilliseconds, false},
        {"a tap later", At(1, 1), kDoubleTapMilliseconds + 1, true},
        {"a tap elsewhere", {At(1, 1).X + kDoubleTapDistance + 1, At(1, 1).Y}, 120, true},
    };
    double now = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        now += 10000;
        TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
        Guard(window, [&] { form.PanelAClick(0); });
        Tap(At(1, 1), now);
        Tap(row.second, now + row.after);
        EXPECT_EQ(VertexTexts()[0], " 1.00");
        EXPECT_EQ(VertexTexts()[2] != " 4.00", row.places) << "B is " << VertexTexts()[2];
        EXPECT_EQ(window.Text(TControl::PanelP), row.places ? " C(　　　,　　　)" : " B(　　　,　　　)");
    }
    // Three taps in quick succession are one too.
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    Guard(window, [&] { form.PanelAClick(0); });
    for (int i = 0; i < 3; ++i) Tap(At(1, 1), 100000 + 200 * i);
    EXPECT_EQ(VertexTexts()[2], " 4.00");
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(Fingers, OneFingerDragsTheNamedVertexFromWhereItCameDown) {
    Down(1, At(-1, -1));
    for (double x : {-1.5, -2.0}) Move(1, At(x, -1));
    Up(1, At(-2, -1), 0);
    EXPECT_EQ(VertexTexts()[0], "-2.00");
    EXPECT_EQ(VertexTexts()[1], "-1.00");
    EXPECT_EQ(window.Text(TControl::PanelP), " B(　　　,　　　)");
    EXPECT_TRUE(window.Visible(TControl::PanelG)) << "Go's picture follows the dragged plate";
}

// Two fingers, however they move and in whichever order they lift, change nothing of the figure
// (they zoom the plane, which 実寸 takes back to the picture before): not when the first has moved
// before the second came down, and not when the browser takes the finger of a drag for a pan.
TEST_F(Fingers, AGestureOfTwoFingersNeverPlacesOrMovesAVertex) {
    const TShown before = Shown();
    const core::TPoint a = At(-1, 0), b = At(1, 0);
    const struct {
        const char* name;
        bool firstMovesAlone;
        bool secondLiftsFirst;
    } rows[] = {{"a pinch", false, false}, {"after the first finger dragged", true, false},
                {"the second finger lifting first", true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Down(1, a);
        if (row.firstMovesAlone) Move(1, At(-1.5, 0));
        Down(2, b);
        for (double d : {0.5, 1.0, 2.0}) {
            Move(1, At(-1 - d, 0.2 * d));
            Move(2, At(1 + d, -0.2 * d));
        }
        Up(row.secondLiftsFirst ? 2 : 1, At(-3, 0.4), 0);
        Move(row.secondLiftsFirst ? 1 : 2, At(3, -0.4));
        Up(row.secondLiftsFirst ? 1 : 2, At(3, -0.4), 0);
        EXPECT_NE(Lesson().View.Zoom, kActualZoom) << "the fingers parted";
        form.Command(TCommand::ZoomActual);
        EXPECT_EQ(Shown(), before);
    }
    // A drag the browser takes for a pan is taken back.
    Down(5, a);
    Move(5, At(-2, 0));
    Guard(window, [&] { form.MivoImageTouchCancel(5); });
    EXPECT_EQ(Shown(), before);
    // And the next tap is a tap.
    Tap(At(2, 3), 0);
    EXPECT_EQ(VertexTexts()[0], " 2.00");
    EXPECT_TRUE(window.errors.empty());
}

// The first two fingers hold the plane: parted to twice their distance the scale doubles about
// their midpoint, and the plane's point under the midpoint follows it as it moves.
TEST_F(Fingers, APinchZoomsAboutItsMidpoint) {
    const core::TPoint a = At(-1, 1), b = At(1, 1), mid = At(0, 1);
    const auto moved = [](core::TPoint p, int dx, int dy) { return core::TPoint{p.X + dx, p.Y + dy}; };
    Down(1, a);
    Down(2, b);
    Move(1, moved(a, -50, 0));
    Move(2, moved(b, 50, 0));
    EXPECT_EQ(Lesson().View.Zoom, 200);
    EXPECT_EQ(form.MivoImage.Dots(), 100);
    EXPECT_EQ(At(0, 1), mid);
    // Both fingers moved 30 pixels right and 20 down, apart as they were: so has the plane.
    Move(1, moved(a, -20, 20));
    Move(2, moved(b, 80, 20));
    EXPECT_EQ(Lesson().View.Zoom, 200);
    EXPECT_EQ(At(0, 1), moved(mid, 30, 20));
    Up(1, a, 0);
    Up(2, b, 0);
    EXPECT_EQ(VertexTexts()[0], " 0.00");
    EXPECT_EQ(VertexTexts()[3], " 0.00");
    EXPECT_TRUE(window.errors.empty());
}

}  // namespace

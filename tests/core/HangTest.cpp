// The plate hung from a pin (program/Hang.h) over the reference window, its frames given with
// times of the test's own: the picture at rest turned by the rest angle, the swing to it, Esc and
// the edits that end it, and the two lines that cross at G.
#include "FormFixture.h"
#include "program/Commands.h"
#include "program/Hang.h"
#include "program/Lesson.h"
#include "program/Mechanics.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace pondrel_test {
namespace {

constexpr double kFrame = 1000.0 / 60;
// The worked example's G, as fractions: (16/9, 14/9).
constexpr double kGX = 16.0 / 9, kGY = 14.0 / 9;

struct Hanging : PlaneForm {
    Hanging() {
        TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
        Guard(window, [&] { form.BitBtnGoClick(); });
    }
    // つるす, then a click at the plane's point.
    void HangAt(double x, double y) {
        form.Command(TCommand::Hang);
        Click(At(x, y));
    }
    // Frames at the display's rate, from the time given, as long as the form asks for them;
    // returns how many came.
    int Frames(double& time, int most = 100000) {
        int frames = 0;
        while (window.frameRequested && frames < most) {
            window.frameRequested = false;
            Guard(window, [&] { form.AnimationFrame(time); });
            time += kFrame;
            ++frames;
        }
        return frames;
    }
    const THang& Hang() const { return form.Lesson().Hang; }
    bool HasLineColour() const {
        const core::TRaster& p = form.MivoImage.Picture();
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x)
                if (p.Row(y)[x] == core::ToPixelOf(kStyle.Hang.Line)) return true;
        return false;
    }
    // Whether the colour is at the pixel of the plane's point or one beside it, turned about the
    // pin (x0, y0) by the angle in degrees.
    bool NearPixel(double x, double y, double x0, double y0, double degrees, core::TColor colour) {
        const double a = degrees * std::numbers::pi / 180;
        int px, py;
        form.MivoImage.WorldToPixel(x0 + std::cos(a) * (x - x0) - std::sin(a) * (y - y0),
                                    y0 + std::sin(a) * (x - x0) + std::cos(a) * (y - y0), px, py);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (form.MivoImage.Canvas().Pixel(px + dx, py + dy) == colour) return true;
        return false;
    }
};

// Hung at A, the worked example turns -131.19° (atan2 by hand: G at atan2(14, 16) from A comes to
// -90°): each vertex's pixel is where that turn puts it, and G lies straight below the pin on the
// line drawn through it.
TEST_F(Hanging, AtRestThePictureIsTurnedByTheRestAngle) {
    const double rest = -90 - std::atan2(kGY, kGX) * 180 / std::numbers::pi;
    ASSERT_NEAR(rest, -131.18592516570965, 1e-9);
    // The plate alone, whose vertices the construction does not draw over.
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4.0"});
    ASSERT_TRUE(form.OpenHang({0, 0}));
    // Each vertex's pixel is where the turn puts it, and where the figure as it is has it, the
    // turned plate has none of its outline.
    for (const auto& [x, y] : {std::pair{4.0, 0.0}, {4.0, 2.0}, {0.0, 4.0}}) {
        EXPECT_TRUE(NearPixel(x, y, 0, 0, rest, kStyle.Plate.Outline)) << x << "," << y;
        EXPECT_FALSE(NearPixel(x, y, 0, 0, 0, kStyle.Plate.Outline)) << x << "," << y;
    }
    const double below = std::hypot(kGX, kGY);
    EXPECT_EQ(Pixel(0, -below / 2), kStyle.Hang.Line);
    EXPECT_EQ(Pixel(0, -below - 2 * kStyle.Construction.MarkRadius), kStyle.Hang.Line);
    const TRealPoint g = HungPoint({kGX, kGY});
    EXPECT_NEAR(g.X, 0, 1e-12);
    EXPECT_NEAR(g.Y, -below, 1e-12);
    // The figure itself has not moved: the boxes and G's row are as Go left them.
    EXPECT_EQ(window.Text(TControl::EditXB), " 4.00");
    EXPECT_EQ(window.Text(TControl::EditXG), " 1.78");
}

// Stepped frame by frame the plate swings past its rest and back many times, and at rest shows
// exactly the picture of the plate hung at rest at once.
TEST_F(Hanging, FramesSwingItToRestAtTheRestAngle) {
    HangAt(0, 0);
    ASSERT_TRUE(window.frameRequested);
    EXPECT_EQ(Hang().Angle, 0);
    const TPendulum pendulum(*PlateOf({PtA, PtB, PtC, PtD}), {0, 0});
    double time = 1000;
    // Half a period in, the plate has swung past its rest.
    Frames(time, static_cast<int>(*pendulum.Period() / 2 * 1000 / kFrame) + 1);
    EXPECT_LT(Hang().Angle, pendulum.RestAngle() - 0.5);
    const int frames = Frames(time);
    EXPECT_GT(frames, static_cast<int>(5 * *pendulum.Period() * 1000 / kFrame));
    EXPECT_LT(frames, 100000);
    EXPECT_FALSE(Hang().Swinging);
    EXPECT_EQ(Hang().Angle, pendulum.RestAngle());
    const TShown swung = Shown();
    ASSERT_TRUE(form.OpenHang({0, 0}));
    EXPECT_EQ(Shown(), swung);
}

// A frame is stepped by the time since the last: a long frame goes as far as many short ones.
TEST_F(Hanging, AFrameStepsByTheTimeSinceTheLast) {
    HangAt(0, 0);
    double time = 0;
    Frames(time, 31);
    const double angle = Hang().Angle;
    platform.Stroke(TKeyPress{TKey::Escape});
    ASSERT_FALSE(HangShown());
    HangAt(0, 0);
    Guard(window, [&] { form.AnimationFrame(5000); });
    Guard(window, [&] { form.AnimationFrame(5000 + 30 * kFrame); });
    EXPECT_LT(angle, -0.2);
    EXPECT_NEAR(Hang().Angle, angle, 1e-6);
}

TEST_F(Hanging, ReducedMotionShowsItAtRestAtOnce) {
    window.reducedMotion = true;
    HangAt(0, 0);
    EXPECT_FALSE(window.frameRequested);
    EXPECT_FALSE(Hang().Swinging);
    EXPECT_NEAR(Hang().Angle * 180 / std::numbers::pi, -131.18592516570965, 1e-9);
}

// Esc, and each edit, ends the swing: no frame is asked for any more, and the picture is the
// figure as it is, without the lines; after Esc, exactly the picture before the hang.
TEST_F(Hanging, EscAndEveryEditEndIt) {
    const auto select = [&](int vertex) { Guard(window, [&] { form.PanelAClick(vertex); }); };
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"Esc", [&] { platform.Stroke(TKeyPress{TKey::Escape}); }},
        {"a click that places", [&] { select(0); Click(At(0.5, 0)); }},
        {"a box read", [&] { TypeVertices({"0", "0", "5", "0", "4", "2", "0", "4"}); }},
        {"a drag",
         [&] {
             select(2);
             platform.PressPlane(At(4, 2));
             platform.DragTo(At(5, 2));
             Guard(window, [&] { form.MivoImageMouseUp(); });
         }},
        {"undo", [&] { form.Command(TCommand::Undo); }},
        {"Go", [&] { Guard(window, [&] { form.BitBtnGoClick(); }); }},
    };
    for (const auto& [name, end] : ends) {
        const TShown before = Shown();
        HangAt(0, 0);
        double time = 0;
        Frames(time, 20);
        ASSERT_TRUE(window.frameRequested) << name;
        ASSERT_TRUE(HasLineColour()) << name;
        end();
        EXPECT_FALSE(HangShown()) << name;
        EXPECT_FALSE(HasLineColour()) << name;
        if (name == std::string("Esc")) {
            EXPECT_EQ(Shown(), before);
        }
        // A frame asked for before comes to nothing, and asks for no other.
        Frames(time);
        EXPECT_FALSE(window.frameRequested) << name;
        EXPECT_FALSE(HasLineColour()) << name;
    }
}

// Hung from A and then from a pin near it, the two lines cross at G, which is marked there.
TEST_F(Hanging, TwoLinesCrossAtG) {
    HangAt(0, 0);
    double time = 0;
    Frames(time);
    EXPECT_FALSE(LinesCrossing());
    form.Command(TCommand::Hang);
    Click(At(-0.5, -0.5));
    ASSERT_EQ(Hang().Pins.size(), 2u);
    // The second pin is the plate's point that showed there.
    const TRealPoint second = HungPoint(Hang().Pins[1]);
    EXPECT_NEAR(second.X, -0.5, 1e-9);
    EXPECT_NEAR(second.Y, -0.5, 1e-9);
    EXPECT_FALSE(LinesCrossing());
    Frames(time);
    const auto g = LinesCrossing();
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->X, kGX, 1e-9);
    EXPECT_NEAR(g->Y, kGY, 1e-9);
    // Straight below the second pin, and ringed in G's colour.
    const TRealPoint shown = HungPoint(*g);
    EXPECT_NEAR(shown.X, -0.5, 1e-9);
    EXPECT_LT(shown.Y, -0.5);
    EXPECT_EQ(Pixel(shown.X + kStyle.Construction.MarkRadius, shown.Y), kStyle.Construction.G);
}

// A tap picks the pin as a click does, and places no vertex.
TEST_F(Hanging, ATapPicksThePin) {
    form.Command(TCommand::Hang);
    platform.TapPlane(At(1, 1), 0);
    ASSERT_EQ(Hang().Pins.size(), 1u);
    EXPECT_EQ(Hang().Pins[0].X, 1);
    EXPECT_EQ(Hang().Pins[0].Y, 1);
    EXPECT_EQ(window.Text(TControl::EditXA), " 0.00");
}

// The address opens it at rest, and the link of the plate so hung carries its pin.
TEST_F(Hanging, TheAddressHangsIt) {
    ASSERT_TRUE(form.OpenHang({0, 0}));
    const TShown hung = Shown();
    EXPECT_NE(form.FigureQuery().find("&hang=0,0"), std::string::npos) << form.FigureQuery();
    Guard(window, [&] { form.OpenAddress({{"vertices", "0,0 4,0 4,2 0,4"}, {"go", ""}, {"hang", "0,0"}}); });
    EXPECT_EQ(Shown(), hung);
}

}  // namespace
}  // namespace pondrel_test

// The plane's scale, over the reference window: every conversion follows the scale and the
// origin at every step, so that a click lands where the picture shows it; the keys, the wheel and
// 図に合わせる; the address's zoom=.
#include "FormFixture.h"
#include "program/ConstructionPicture.h"
#include "program/GivenFigure.h"
#include "program/Lesson.h"
#include "program/Zoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using namespace pondrel;
using pondrel_test::Form;

struct Zoom : Form {
    Zoom() { OpenWorkedExampleWithGo(); }
    TRealPoint Under(core::TPoint pixel) {
        TRealPoint p;
        form.MivoImage.PixelToModelPt(pixel.X, pixel.Y, p);
        return p;
    }
    void Key(char sign, bool ctrl = false) {
        TKeyPress key;
        key.Key = TKey::Character;
        key.Sign = sign;
        key.Ctrl = ctrl;
        if (form.TakesKey(key)) form.FormKey(key);
    }
    int Percent() const { return Lesson().View.Zoom; }
};

// At every step, whole pixels a unit from the plane's centre, both ways; and the pixel where G's
// red lines meet reads G within half a pixel, as a click there would place it.
TEST_F(Zoom, EveryStepConvertsBothWaysAndAClickAtGReadsG) {
    const core::TPoint centre{314, 249};
    // The worked example moved so that G, at (-2/9, -4/9), stays on the plane at 800 %.
    const std::array<const char*, 8> figure{"-2", "-2", "2", "-2", "2", "0", "-2", "2"};
    TypeVertices(figure);
    Guard(window, [&] { form.BitBtnGoClick(); });
    for (const int percent : kZoomSteps) {
        SCOPED_TRACE(percent);
        form.SetZoom(percent);
        const int dots = DotsOf(percent);
        EXPECT_EQ(form.MivoImage.Dots(), dots);
        EXPECT_EQ(dots, std::lround(percent / 2.0 + 0.001)) << "halves up";
        for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {-3, 2}, {4, -4}}) {
            EXPECT_EQ(At(x, y), (core::TPoint{centre.X + dots * x, centre.Y - dots * y}));
            EXPECT_EQ(Under(At(x, y)).X, x);
            EXPECT_EQ(Under(At(x, y)).Y, y);
        }
        const core::TPoint g = At(PtG.X, PtG.Y);
        EXPECT_EQ(form.MivoImage.Canvas().Pixel(g.X, g.Y), core::clRed);
        Guard(window, [&] { form.MivoImageMouseMove(g.X, g.Y); });
        const double x = std::stod(window.Text(TControl::EditXP)), y = std::stod(window.Text(TControl::EditYP));
        EXPECT_LE(std::fabs(x - PtG.X), 0.5 / dots + 0.005);
        EXPECT_LE(std::fabs(y - PtG.Y), 0.5 / dots + 0.005);
        // A press there places the vertex at the point the read-out shows.
        Guard(window, [&] { form.PanelAClick(3); });
        Guard(window, [&] { form.MivoImageMouseDown(g.X, g.Y); form.MivoImageMouseUp(); });
        EXPECT_EQ(window.Text(TControl::EditXD), window.Text(TControl::EditXP));
        EXPECT_EQ(window.Text(TControl::EditYD), window.Text(TControl::EditYP));
        TypeVertices(figure);
        Guard(window, [&] { form.BitBtnGoClick(); });
    }
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(Zoom, StepsRunFromTheLeastToTheMost) {
    EXPECT_EQ(ZoomStep(100, +1), 125);
    EXPECT_EQ(ZoomStep(100, -1), 75);
    EXPECT_EQ(ZoomStep(110, -1), 100) << "from between two steps, to the nearer one that way";
    EXPECT_EQ(ZoomStep(110, +1), 125);
    EXPECT_EQ(ZoomStep(kMostZoom, +1), kMostZoom);
    EXPECT_EQ(ZoomStep(kLeastZoom, -1), kLeastZoom);
    for (int i = 0; i < 20; ++i) form.Command(TCommand::ZoomIn);
    EXPECT_EQ(Percent(), kMostZoom);
    EXPECT_FALSE(form.CommandEnabled(TCommand::ZoomIn));
    for (int i = 0; i < 20; ++i) form.Command(TCommand::ZoomOut);
    EXPECT_EQ(Percent(), kLeastZoom);
    EXPECT_EQ(form.MivoImage.Dots(), 13) << "25 % of 50 pixels, halves up";
    EXPECT_FALSE(form.CommandEnabled(TCommand::ZoomOut));
    form.Command(TCommand::ZoomActual);
    EXPECT_EQ(form.MivoImage.Dots(), kDots);
    EXPECT_FALSE(form.CommandEnabled(TCommand::ZoomActual));
}

// Plus, minus, 0 and 9 on the focused plane, and with Ctrl on the desktop; in a browser Ctrl with
// them stays the page's zoom, and in a box they type.
TEST_F(Zoom, KeysZoomOnThePlaneAndWithCtrlOutsideABrowser) {
    Key('+', true);
    EXPECT_EQ(Percent(), 125);
    Key('=', true);
    EXPECT_EQ(Percent(), 150) << "= shares its key with +";
    Key('-', true);
    EXPECT_EQ(Percent(), 125);
    Key('0', true);
    EXPECT_EQ(Percent(), 100);
    window.SetFocus(TControl::EditXA);
    Key('+');
    EXPECT_EQ(Percent(), 100) << "a box types it";
    window.SetFocus(TControl::MivoImage);
    Key('+');
    Key('+');
    EXPECT_EQ(Percent(), 150);
    Key('-');
    Key('0');
    EXPECT_EQ(Percent(), 100);
    Key('9');
    EXPECT_EQ(Percent(), 224);
    window.inBrowser = true;
    window.SetFocus(TControl::EditXA);
    for (const char sign : {'+', '-', '0', '9'}) {
        TKeyPress key;
        key.Key = TKey::Character;
        key.Sign = sign;
        key.Ctrl = true;
        EXPECT_FALSE(form.TakesKey(key)) << sign;
    }
    window.SetFocus(TControl::MivoImage);
    Key('0');
    EXPECT_EQ(Percent(), 100) << "the focused plane's own keys work in a browser";
}

// The wheel with Ctrl steps about the pointer: the plane's point under it stays under it.
TEST_F(Zoom, TheWheelWithCtrlZoomsAboutThePointer) {
    EXPECT_FALSE(form.TakesWheel(false));
    EXPECT_TRUE(form.TakesWheel(true));
    const core::TPoint pointer{500, 100};
    TRealPoint before = Under(pointer);
    for (const auto& [turn, percent] : {std::pair{1.0, 125}, {1.0, 150}, {0.5, 150}, {0.5, 200}, {-3.0, 100}}) {
        SCOPED_TRACE(percent);
        const double notches = turn;
        Guard(window, [&] { form.MivoImageWheel(pointer.X, pointer.Y, notches); });
        EXPECT_EQ(Percent(), percent);
        // Within the half pixel the origin is rounded to, at the scale before and after.
        const TRealPoint after = Under(pointer);
        const double pixel = 1.0 / std::min<int>(form.MivoImage.Dots(), DotsOf(ZoomStep(percent, -1))) + 1e-12;
        EXPECT_LE(std::fabs(after.X - before.X), pixel);
        EXPECT_LE(std::fabs(after.Y - before.Y), pixel);
        before = after;
    }
    EXPECT_EQ(window.Text(TControl::EditXA), " 0.00") << "no vertex moves";
}

// 図に合わせる: the largest whole pixels a unit at which the figure, G included, fits with room
// around it, at the plane's centre; 実寸 brings back 50 pixels a unit about the centre.
TEST_F(Zoom, FitPutsTheWholeFigureLargeInThePlane) {
    form.Command(TCommand::ZoomFit);
    // 4 × 4 units in 629 × 498 less 24 pixels each side: 112 pixels a unit.
    EXPECT_EQ(form.MivoImage.Dots(), 112);
    EXPECT_EQ(Percent(), 224);
    EXPECT_EQ(At(2, 2), (core::TPoint{314, 249}));
    for (const TRealPoint& p : {PtA, PtB, PtC, PtD}) {
        const core::TPoint at = At(p.X, p.Y);
        EXPECT_GE(at.X, kFitRoom);
        EXPECT_LE(at.X, 629 - kFitRoom);
        EXPECT_GE(at.Y, kFitRoom);
        EXPECT_LE(at.Y, 498 - kFitRoom);
    }
    EXPECT_TRUE(window.Visible(TControl::PanelG)) << "Go's picture is drawn again at the new scale";
    form.Command(TCommand::ZoomActual);
    EXPECT_EQ(At(0, 0), (core::TPoint{314, 249}));
    // A tiny figure fits at the most; one far larger than the plane at the least.
    TypeVertices({"0", "0", "0.1", "0", "0.1", "0.1", "0", "0.1"});
    form.Command(TCommand::ZoomFit);
    EXPECT_EQ(Percent(), kMostZoom);
    TypeVertices({"0", "0", "400", "0", "400", "200", "0", "400"});
    form.Command(TCommand::ZoomFit);
    EXPECT_EQ(Percent(), kLeastZoom);
    EXPECT_TRUE(window.errors.empty());
}

// zoom= opens the plane at that scale about its centre, and the link carries it when not 100.
TEST_F(Zoom, TheAddressOpensTheScaleAndTheLinkCarriesIt) {
    EXPECT_EQ(form.FigureQuery().find("zoom"), std::string::npos);
    Guard(window, [&] { form.OpenAddress({{"vertices", "0,0 4,0 4,2 0,4"}, {"go", ""}, {"zoom", "200"}}); });
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(form.MivoImage.Dots(), 100);
    EXPECT_EQ(At(PtG.X, PtG.Y), (core::TPoint{314 + 178, 249 - 156})) << "G at 100 pixels a unit";
    EXPECT_EQ(form.FigureQuery(), "vertices=0.00,0.00+4.00,0.00+4.00,2.00+0.00,4.00&go&zoom=200");
    int percent = 0;
    EXPECT_EQ(ReadZoom("33", percent, "--zoom"), std::nullopt);
    EXPECT_EQ(percent, 33);
    EXPECT_EQ(ReadZoom("1000", percent, "--zoom"), "--zoom must be a whole percent from 25 to 800, not '1000'.");
}

}  // namespace

// The presentation view (program/Presentation.h) over the reference window: the scale it takes
// for screens and figures, its letters' size as drawn, the clicker's keys, and the window given
// back as it was.
#include "FormFixture.h"
#include "program/Captions.h"
#include "program/Centres.h"
#include "program/Commands.h"
#include "program/Design.h"
#include "program/GivenFigure.h"
#include "program/Controls.h"
#include "program/Keys.h"
#include "program/Lesson.h"
#include "program/Presentation.h"
#include "program/Steps.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace pondrel_test {
namespace {

TKeyPress Function(int n, bool shift = false) {
    TKeyPress key;
    key.Function = static_cast<std::uint8_t>(n);
    key.Shift = shift;
    return key;
}
TKeyPress Named(TKey name) { return TKeyPress{name}; }

constexpr TSize kFullHd{1920, 1080}, k4K{3840, 2160};

struct Presentation : Form {
    TReferencePlatform platform{window, form};
    void Key(const TKeyPress& key) {
        platform.Stroke(key);
    }
    void Present(TSize screen) {
        platform.screen = screen;
        Key(Function(5, true));
    }
    void Open(const std::array<const char*, 8>& texts) { TypeVertices(texts); }
    void Go() { Guard(window, [&] { form.BitBtnGoClick(); }); }
    int Dots() const { return form.MivoImage.Dots(); }
    // The rows, from the top, in which the rectangle holds a pixel of the colour, each run of
    // such rows apart: one a line of letters.
    std::vector<int> InkHeights(const core::TRect& r, core::TColor colour) const {
        const core::TRaster& p = form.MivoImage.Picture();
        std::vector<int> heights;
        int run = 0;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, p.Height()); ++y) {
            bool ink = false;
            for (int x = std::max(r.left, 0); x < std::min(r.right, p.Width()) && !ink; ++x)
                ink = p.Row(y)[x] == core::ToPixelOf(colour);
            if (ink) ++run;
            if ((!ink || y + 1 == std::min(r.bottom, p.Height())) && run) {
                heights.push_back(run);
                run = 0;
            }
        }
        return heights;
    }
    // The pixel of a point of the plane.
    core::TPoint PixelOf(const TRealPoint& p) const {
        double wx, wy;
        int px, py;
        form.MivoImage.ModelToWorld(p.X, p.Y, wx, wy);
        form.MivoImage.WorldToPixel(wx, wy, px, py);
        return {px, py};
    }
};

constexpr std::array<const char*, 8> kWorkedExample = {"0", "0", "4", "0", "4", "2", "0", "4"};

// The scale for each screen and figure: the largest whole number of pixels a unit at which the
// figure with its letters fits between the captions' rows. Worked out from the style's row for
// the screen: on 1920 × 1080 (and 1024 × 768) IPAPGothic at 40 pixels, a line 41 high and M, the
// widest letter, 36 wide, margins of 12 + 4 and a gap of 6 between lines, a pen of 4, two rows
// of captions above and below (126 pixels each); on 3840 × 2160 all of it twice, the face at 80
// pixels (a line 81 high, M 72 wide). The worked example is 4 + 0.16 units high (the marks'
// reach around it): (1080 − 2 × 126 − 41 − 4) / 4.16 = 188.2.
struct TScaleCase {
    const char* name;
    TSize screen;
    std::array<const char*, 8> vertices;
    int dots;
};
const TScaleCase kScales[] = {
    {"worked example, 1920 × 1080", kFullHd, kWorkedExample, 188},
    {"worked example, 3840 × 2160", k4K, kWorkedExample, 377},
    {"wide and flat, 1920 × 1080", kFullHd, {"-8", "0", "8", "0", "8", "1", "-8", "1"}, 114},
    {"wide and flat, 3840 × 2160", k4K, {"-8", "0", "8", "0", "8", "1", "-8", "1"}, 228},
    {"a small square far out, 1920 × 1080", kFullHd, {"100", "100", "100.5", "100", "100.5", "100.5", "100", "100.5"}, 1186},
    {"a projector's 1024 × 768", {1024, 768}, kWorkedExample, 113},
};

TEST_F(Presentation, TakesTheLargestWholeScaleThatFitsTheFigure) {
    for (const TScaleCase& c : kScales) {
        SCOPED_TRACE(c.name);
        Open(c.vertices);
        Present(c.screen);
        ASSERT_TRUE(window.fullScreen);
        ASSERT_EQ(form.MivoImage.Width(), c.screen.Width);
        ASSERT_EQ(form.MivoImage.Height(), c.screen.Height);
        EXPECT_EQ(Dots(), c.dots);
        // Each vertex with its letter lies in the plane.
        for (const TRealPoint& p : {PtA, PtB, PtC, PtD}) {
            const core::TPoint at = PixelOf(p);
            EXPECT_GE(at.X, 0);
            EXPECT_GE(at.Y, 0);
            EXPECT_LE(at.X + 36 * (c.screen.Width / 1920 > 1 ? 2 : 1), c.screen.Width);
            EXPECT_LE(at.Y + 41, c.screen.Height);
        }
        Key(Named(TKey::Escape));
        ASSERT_FALSE(window.fullScreen);
    }
}

// The window's own scale, that of a figure that sets none (four vertices on one point).
TEST_F(Presentation, KeepsTheWindowsScaleForAPoint) {
    Present(kFullHd);
    EXPECT_EQ(Dots(), kDots);
    EXPECT_EQ(PixelOf({0, 0}), (core::TPoint{960, 540}));
}

// Every letter and caption on the plane, measured in the picture: each vertex's letter (blue, on
// its cell of the plate's colour, right and below the vertex) and each caption's lines (within
// the places the captions took), after Go with both centres shown and at stages along the way.
TEST_F(Presentation, LettersAndCaptionsAreAtLeast24PixelsHigh) {
    for (const TSize screen : {kFullHd, k4K}) {
        SCOPED_TRACE(std::to_string(screen.Width) + " × " + std::to_string(screen.Height));
        StartForm(form);
        Open(kWorkedExample);
        Guard(window, [&] { form.ShowCentres(true, true); });
        Present(screen);
        for (const int stage : {int{kPlateOnly}, int{kDiagonalBD}, int{kJoinG1G2}, int{kStageG}, -1}) {
            SCOPED_TRACE("stage " + std::to_string(stage));
            if (stage == -1) Go();
            else if (stage != kPlateOnly) Guard(window, [&] { OpenGivenStage(stage); });
            const auto face = core::Face(form.MivoImage.Canvas().Font());
            for (const auto& [p, name] : {std::pair(PtA, "A"), std::pair(PtB, "B"), std::pair(PtC, "C"), std::pair(PtD, "D")}) {
                SCOPED_TRACE(name);
                const core::TPoint at = PixelOf(p);
                const std::vector<int> letter =
                    InkHeights({at.X, at.Y, at.X + face->Advance(name), at.Y + face->Height()}, kStyle.Plate.Letters);
                ASSERT_EQ(letter.size(), 1u);
                EXPECT_GE(letter[0], 24);
            }
            const std::vector<core::TRect> places = CaptionPlaces();
            EXPECT_EQ(places.size(), stage == kPlateOnly || stage == -1 ? 1u : 2u) << "the centres' caption, and a stage's";
            for (const core::TRect& place : places) {
                std::vector<int> lines;
                for (const core::TColor colour : {kStyle.Caption.Stage, kStyle.Construction.G, kStyle.Average.Colour})
                    for (const int height : InkHeights(place, colour)) lines.push_back(height);
                ASSERT_FALSE(lines.empty());
                for (const int height : lines) EXPECT_GE(height, 24);
            }
        }
        Key(Named(TKey::Escape));
    }
}

// G's row is out of sight: its caption shows G.
TEST_F(Presentation, ShowsGInItsCaption) {
    Open(kWorkedExample);
    Go();
    Present(kFullHd);
    ASSERT_EQ(CaptionPlaces().size(), 1u);
    EXPECT_EQ(CentresCaption(), (std::vector<std::string>{"G 板の重心 (1.78, 1.56)"}));
    Key(Named(TKey::Escape));
    EXPECT_TRUE(CentresCaption().empty());
}

// A clicker's PageDown and PageUp step as F8 and Shift+F8 do, held down too; outside the
// presentation they are not the program's, nor Esc.
TEST_F(Presentation, PageDownAndPageUpStepTheStages) {
    Open(kWorkedExample);
    for (const TKey key : {TKey::PageDown, TKey::PageUp, TKey::Escape}) EXPECT_FALSE(form.TakesKey(Named(key)));
    Present(kFullHd);
    Key(Named(TKey::PageDown));
    EXPECT_EQ(Lesson().StageShown, 1);
    Key(Named(TKey::PageDown));
    EXPECT_EQ(Lesson().StageShown, 2);
    Key(Named(TKey::PageUp));
    EXPECT_EQ(Lesson().StageShown, 1);
    platform.Stroke(Named(TKey::PageDown), {}, TReferencePlatform::THow::Hold);
    EXPECT_EQ(Lesson().StageShown, 3);
    TKeyPress alt = Named(TKey::PageDown);
    alt.Ctrl = true;
    EXPECT_FALSE(form.TakesKey(alt)) << "with its modifiers exactly";
    EXPECT_TRUE(window.fullScreen);
    EXPECT_EQ(form.MivoImage.Width(), kFullHd.Width) << "the stages keep the presentation's plane";
}

// Esc gives back the window exactly as it was: its size, the plane's scale and picture, the
// panel's place, the note and the focus: with the note shown over a figure, the focus on it, and
// after Go with the focus in a box.
TEST_F(Presentation, EscGivesBackTheWindowAsItWas) {
    const auto before = [&] {
        return std::tuple(Shown(), window.Bounds(TControl::PanelMain), window.Bounds(kPlane), Dots(),
                          window.Visible(TControl::MemoSetsumei), window.focus, form.MivoImage.Canvas().Font());
    };
    for (const bool start : {true, false}) {
        StartForm(form);
        SCOPED_TRACE(start ? "the note shown" : "after Go, the focus in a box");
        Open(kWorkedExample);
        if (start) {
            Guard(window, [&] { form.Command(TCommand::Help); });
            window.SetFocus(TControl::MemoSetsumei);
            ASSERT_TRUE(window.Visible(TControl::MemoSetsumei));
        } else {
            Go();
            platform.FocusByClick(TControl::EditXB);
        }
        const auto was = before();
        Present(kFullHd);
        EXPECT_NE(window.Bounds(kPlane), std::get<2>(was));
        EXPECT_FALSE(window.Visible(TControl::MemoSetsumei));
        EXPECT_EQ(window.focus, TControl::Window);
        EXPECT_GE(window.Bounds(TControl::PanelMain).Left, kFullHd.Width) << "out of the way";
        Key(TKeyPress{TKey::Tab});
        EXPECT_EQ(window.focus, TControl::Window) << "Tab takes the focus to no control out of sight";
        Key(Named(TKey::Escape));
        EXPECT_FALSE(window.fullScreen);
        EXPECT_EQ(before(), was);
    }
}

// The command again leaves it too, and the menu's switch says whether it is on.
TEST_F(Presentation, TheCommandSwitchesItOnAndOff) {
    Open(kWorkedExample);
    const auto was = Shown();
    Guard(window, [&] { form.Command(TCommand::Present); });
    platform.FollowFullScreen();
    EXPECT_TRUE(form.CommandChecked(TCommand::Present));
    Guard(window, [&] { form.Command(TCommand::Present); });
    platform.FollowFullScreen();
    EXPECT_FALSE(form.CommandChecked(TCommand::Present));
    EXPECT_EQ(Shown(), was);
    EXPECT_EQ(KeyText(TCommand::Present), "F5") << "the desktop's key";
    window.inBrowser = true;
    EXPECT_EQ(KeyText(TCommand::Present), "Shift+F5") << "a page keeps F5 for its reload";
    EXPECT_FALSE(form.CommandOffered(TCommand::LeavePresentation)) << "Esc alone, no menu item";
}

}  // namespace
}  // namespace pondrel_test

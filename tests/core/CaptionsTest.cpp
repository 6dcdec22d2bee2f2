// The captions on the plane (program/Captions.h), over the reference window: a stage's and the
// two centres', each clear of the figure and of the other, within the part of the plane in view,
// and a figure that leaves no room.
#include "FormFixture.h"
#include "program/Captions.h"
#include "program/Centres.h"
#include "program/Design.h"
#include "program/Keys.h"
#include "program/Steps.h"
#include "program/Lesson.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include "core/Region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pondrel_test {
namespace {

using Figure = std::array<const char*, 8>;
constexpr Figure kWorkedExample = {"0", "0", "4", "0", "4", "2", "0", "4"};
// D at the top edge of the plane at design size.
constexpr Figure kReachesTheTop = {"-2", "-1", "3", "-1", "3", "2", "-1", "4.9"};
// A tall strip from the bottom edge to the top, the sides free.
constexpr Figure kTopToBottom = {"-1", "-4.9", "1", "-4.9", "1", "4.9", "-1", "4.9"};
// A in the bottom-left corner.
constexpr Figure kBottomLeft = {"-6.2", "-4.9", "3", "-1", "3", "2", "-1", "3"};
// The whole plane.
constexpr Figure kEverywhere = {"-6.2", "-4.9", "6", "-4.9", "6", "4.9", "-6.2", "4.9"};

enum class TEdge { Top, Bottom };

// Where two pictures first differ, or nothing when they are the same.
std::string Difference(const core::TRaster& a, const core::TRaster& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "another size";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) return "at " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

struct Captions : Form {
    const core::TRaster& Picture() const { return form.MivoImage.Picture(); }
    static bool Inside(const core::TRect& inner, const core::TRect& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    }
    static core::TRect Rect(const TBounds& b) { return {b.Left, b.Top, b.Right(), b.Bottom()}; }
    void Show(const Figure& figure, int stage, bool average, bool exact) {
        TypeVertices(figure);
        ASSERT_TRUE(window.Enabled(TControl::BitBtnGo));
        Guard(window, [&] { form.ShowCentres(average, exact); });
        if (stage == kPlateOnly) Guard(window, [&] { form.BitBtnGoClick(); });
        else ASSERT_TRUE(form.OpenStage(stage));
        ASSERT_TRUE(window.errors.empty()) << window.errors.front();
    }
    // The figure alone, the captions lifted off it and put back.
    core::TRaster FigureAlone() {
        LiftCaptions();
        core::TRaster alone = Picture();
        PutCaptions();
        return alone;
    }
    // Holds for every caption shown: it lies within the view and meets no other; under it and a
    // margin around it the figure alone has only the plane's colour; and the captions change
    // nothing of the picture outside their places.
    void ExpectClearOfTheFigure(const core::TRect& view) {
        const std::vector<core::TRect> places = CaptionPlaces();
        ASSERT_FALSE(places.empty());
        const core::TRaster alone = FigureAlone();
        const core::TRaster& shown = Picture();
        for (std::size_t i = 0; i < places.size(); ++i) {
            const core::TRect& p = places[i];
            EXPECT_TRUE(Inside(p, view)) << "caption " << i << " at " << p.left << "," << p.top << "–" << p.right << ","
                                         << p.bottom;
            for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(core::IsEmpty(core::Intersection(p, places[j]))) << i << j;
            const core::TRect room = core::Intersection({p.left - 2, p.top - 2, p.right + 2, p.bottom + 2},
                                                        {0, 0, alone.Width(), alone.Height()});
            for (int y = room.top; y < room.bottom; ++y)
                for (int x = room.left; x < room.right; ++x)
                    ASSERT_EQ(alone.At(x, y), core::ToPixelOf(kStyle.Plane)) << "the figure under caption " << i
                                                                              << " at " << x << "," << y;
        }
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                if (shown.At(x, y) != alone.At(x, y)) {
                    bool in = false;
                    for (const core::TRect& p : places) in = in || (x >= p.left && x < p.right && y >= p.top && y < p.bottom);
                    ASSERT_TRUE(in) << "a caption changed " << x << "," << y << " outside its place";
                }
    }
};

// Each figure with what it shows and the part of the plane in view (none: all of it), and
// where its first caption goes: along the top or the bottom edge, on the left or the right.
TEST_F(Captions, EachCaptionFindsRoomClearOfTheFigureWithinTheView) {
    const struct {
        const char* name;
        Figure figure;
        int stage;
        bool average, exact;
        TBounds view;
        TEdge edge;
        bool left;
    } rows[] = {
        {"the worked example's stage 6", kWorkedExample, kJoinG1G2, false, false, {}, TEdge::Top, true},
        {"D at the top edge: the caption along the bottom", kReachesTheTop, kJoinG1G2, false, false, {}, TEdge::Bottom, true},
        {"from the bottom edge to the top: in a corner, in more lines", kTopToBottom, kJoinG1G2, false, false, {},
         TEdge::Top, true},
        {"A in the bottom-left corner: the two centres bottom right", kBottomLeft, kPlateOnly, true, true, {},
         TEdge::Bottom, false},
        {"both captions, D at the top", kReachesTheTop, kStageG, true, true, {}, TEdge::Bottom, true},
        // A phone, the plane scrolled to its centre, 390 pixels of it wide and 300 high: the
        // figure at the top right of the view, both captions below it.
        {"a phone's view", kWorkedExample, kStageG, true, false, {120, 99, 390, 300}, TEdge::Bottom, true},
        // A phone on its side: the whole width, 240 pixels high.
        {"a phone on its side", kWorkedExample, kStageG, true, true, {0, 129, 629, 240}, TEdge::Bottom, true},
        {"at 200 % zoom", kWorkedExample, kJoinG1G2, true, false, {171, 140, 300, 200}, TEdge::Bottom, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Guard(window, [&] { KeepCaptionsInView(row.view); });
        Show(row.figure, row.stage, row.average, row.exact);
        const core::TRect whole{0, 0, Picture().Width(), Picture().Height()};
        const core::TRect view = row.view.Width ? Rect(row.view) : whole;
        ExpectClearOfTheFigure(view);
        const core::TRect first = CaptionPlaces().front();
        EXPECT_EQ(first.top - view.top < view.bottom - first.bottom, row.edge == TEdge::Top);
        EXPECT_EQ(first.left - view.left < view.right - first.right, row.left);
        Guard(window, [&] { KeepCaptionsInView({}); });
    }
    EXPECT_TRUE(window.errors.empty());
}

// The tall strip leaves a column on either side: the stage's caption wraps into it.
TEST_F(Captions, AStagesCaptionTakesMoreLinesWhereTheFigureLeavesOnlyAColumn) {
    Show(kWorkedExample, kJoinG1G2, false, false);
    const core::TRect wide = CaptionPlaces().front();
    Show(kTopToBottom, kJoinG1G2, false, false);
    const core::TRect narrow = CaptionPlaces().front();
    EXPECT_LT(narrow.right - narrow.left, (wide.right - wide.left) * 3 / 5);
    EXPECT_GT(narrow.bottom - narrow.top, (wide.bottom - wide.top) * 3 / 2);
}

// The captions follow the part in view as it moves, and leave the picture as it was drawn anew.
TEST_F(Captions, ANewViewMovesTheCaptionsAndLeavesNothingBehind) {
    Show(kWorkedExample, kStageG, true, true);
    Guard(window, [&] { KeepCaptionsInView({120, 99, 390, 300}); });
    const core::TRaster moved = Picture();
    const std::vector<core::TRect> there = CaptionPlaces();
    Guard(window, [&] { KeepCaptionsInView({0, 0, 0, 0}); });
    EXPECT_NE(CaptionPlaces().front().top, there.front().top);
    Guard(window, [&] { KeepCaptionsInView({120, 99, 390, 300}); });
    EXPECT_EQ(Difference(Picture(), moved), "");
    // Drawn anew from the figure: the same picture.
    Guard(window, [&] { RedrawFigure(); });
    EXPECT_EQ(Difference(Picture(), moved), "");
}

// A caption put before more is drawn on the figure (the plate's, then Go's; a stage, then the
// next) is lifted first: the picture is the one drawn anew at once.
TEST_F(Captions, CaptionsPutBeforeMoreIsDrawnLeaveNothingBehind) {
    TypeVertices(kReachesTheTop);
    Guard(window, [&] { form.ShowCentres(true, true); });
    Guard(window, [&] { form.BitBtnGoClick(); });
    const core::TRaster afterGo = Picture();
    Guard(window, [&] { RedrawFigure(); });
    EXPECT_EQ(Difference(Picture(), afterGo), "") << "the caption before Go, of M alone, stays under Go's";
    ASSERT_TRUE(form.OpenStage(kCentroidG1));
    form.Command(TCommand::NextStage);
    const core::TRaster stepped = Picture();
    Guard(window, [&] { RedrawFigure(); });
    EXPECT_EQ(Difference(Picture(), stepped), "");
}

// Where the figure fills the plane there is no free room: the stage's caption keeps to an edge
// in one line, on its band, where it hides the fewest of the figure's lines and letters, and the
// captions still meet neither each other nor the plane's edges.
TEST_F(Captions, AFigureThatLeavesNoRoomHasTheCaptionAlongAnEdgeOnItsBand) {
    Show(kEverywhere, kStageG, true, false);
    const std::vector<core::TRect> places = CaptionPlaces();
    ASSERT_EQ(places.size(), 2u);
    const auto face = core::Face(form.MivoImage.Canvas().Font());
    const core::TRect& stage = places[0];
    EXPECT_LT(stage.bottom - stage.top, 2 * face->Height()) << "one line";
    EXPECT_TRUE(stage.top < 8 || stage.bottom > Picture().Height() - 8);
    EXPECT_TRUE(core::IsEmpty(core::Intersection(places[0], places[1])));
    // On its band: every pixel of its place is the plane's colour or the caption's black.
    for (int y = stage.top; y < stage.bottom; ++y)
        for (int x = stage.left; x < stage.right; ++x)
            ASSERT_TRUE(Picture().At(x, y) == core::ToPixelOf(kStyle.Plane) ||
                        Picture().At(x, y) == core::ToPixelOf(core::clBlack))
                << x << "," << y;
    EXPECT_TRUE(window.errors.empty());
}

// A stage step changes the plate where the stage before had changed it, the construction and
// the caption: reported apart, the room between them is never put again. On a 4K plane the
// caption at the top left and the figure at the centre span a quarter of it.
TEST_F(Captions, AStageStepReportsTheCaptionAndTheFigureApart) {
    Guard(window, [&] { form.MivoImage.SetSize(3711, 2160); });
    static_cast<core::TImage&>(form.MivoImage).Paint();
    TypeVertices(kWorkedExample);
    ASSERT_TRUE(form.OpenStage(kCentroidG1));
    window.changes.clear();
    TKeyPress f8;
    f8.Function = 8;
    Guard(window, [&] { form.FormKey(f8); });
    ASSERT_EQ(Lesson().StageShown, kMediansCBD);
    long long area = 0;
    for (const core::TRect& r : window.changes) area += core::Area(r);
    EXPECT_LT(static_cast<double>(area), 0.04 * 3711 * 2160);
}

}  // namespace
}  // namespace pondrel_test

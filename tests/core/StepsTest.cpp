// The construction step by step (program/Steps.h) and a vertex dragged (program/Drag.h), over the
// reference window.
#include "FormFixture.h"
#include "program/Controls.h"
#include "program/Drag.h"
#include "program/Keys.h"
#include "program/Steps.h"
#include "program/Construction.h"
#include "program/ConstructionPicture.h"
#include "program/Lesson.h"
#include "program/Style.h"
#include "program/Vertices.h"
#include "core/Errors.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace pondrel_test {
namespace {

// X and Y by turns: A(0, 0), B(4, 0), C(4, 2), D(0, 4). The area is 12 and the centroid is
// (128/72, 112/72), which the boxes show as 1.78 and 1.56, the numbers expected below.
constexpr std::array<const char*, 8> kWorkedExample = {"0", "0", "4", "0", "4", "2", "0", "4"};

// Release keeps its default, so this is the press of the key. A test for the release has to set
// it.
TKeyPress F8(bool shift = false) {
    TKeyPress key;
    key.Function = 8;
    key.Shift = shift;
    return key;
}

struct Steps : Form {
    // The form is asked first, as a platform does, and a key it does not take has no effect here.
    // The tests that expect nothing to happen rest on this.
    void Key(const TKeyPress& key) {
        if (form.TakesKey(key)) Guard(window, [&] { form.FormKey(key); });
    }
    // A copy, so that it can be compared with a later picture after the raster has been drawn
    // anew. The rows follow one another without gaps: pixel i lies in row i / width.
    std::vector<core::TPixel> Picture() {
        const core::TRaster& r = form.MivoImage.Picture();
        std::vector<core::TPixel> pixels;
        for (int y = 0; y < r.Height(); ++y) pixels.insert(pixels.end(), r.Row(y), r.Row(y) + r.Width());
        return pixels;
    }
    // The rows holding a pixel of the caption's colour, black, which the figure never draws in.
    std::set<int> CaptionRows() {
        const core::TRaster& r = form.MivoImage.Picture();
        // The set is sorted, so its last element is the lowest row the caption reaches. An empty
        // set means that no caption is drawn.
        std::set<int> rows;
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                if (r.Row(y)[x] == core::ToPixelOf(core::clBlack)) rows.insert(y);
        return rows;
    }
    bool Shows(core::TColor colour) {
        const auto pixels = Picture();
        return std::find(pixels.begin(), pixels.end(), core::ToPixelOf(colour)) != pixels.end();
    }
};

TEST_F(Steps, F8WalksFromThePlateToGAndShiftF8Back) {
    TypeVertices(kWorkedExample);
    ASSERT_TRUE(window.Enabled(TControl::BitBtnGo));
    for (int stage = 1; stage <= kStageCount + 2; ++stage) {
        Key(F8());
        const int shown = std::min(stage, kStageCount);
        EXPECT_EQ(Lesson().StageShown, shown);
        // G is in its row only once the construction has reached it.
        EXPECT_EQ(window.Visible(TControl::PanelG), shown == kStageCount) << stage;
    }
    EXPECT_EQ(window.Text(TControl::EditXG), " 1.78");
    for (int stage = kStageCount - 1; stage >= -1; --stage) {
        Key(F8(true));
        EXPECT_EQ(Lesson().StageShown, std::max(stage, 0));
    }
    EXPECT_TRUE(CaptionRows().empty()) << "the plate alone has no caption";
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(Steps, SteppingStartsFromGosPictureAndTheButtonsStepAsTheKeysDo) {
    TypeVertices(kWorkedExample);
    Guard(window, [&] { form.BitBtnGoClick(); });
    Key(F8());
    EXPECT_EQ(Lesson().StageShown, kPlateOnly) << "past the last stage the whole construction stays";
    EXPECT_TRUE(Lesson().ConstructionDrawn);
    Guard(window, [&] { form.BitBtnPrevClick(); });
    EXPECT_EQ(Lesson().StageShown, kStageCount - 1);
    EXPECT_FALSE(window.Visible(TControl::PanelG));
    Guard(window, [&] { form.BitBtnNextClick(); });
    EXPECT_EQ(Lesson().StageShown, kStageCount);
    // Enter on a focused step button presses it.
    window.SetFocus(TControl::BitBtnPrev);
    Key(TKeyPress{TKey::Enter});
    EXPECT_EQ(Lesson().StageShown, kStageCount - 1);
}

TEST_F(Steps, SteppingNeedsGoAndAnEditEndsIt) {
    // At start Go is off: the keys and the buttons do nothing, and the buttons are off.
    for (TControl button : {TControl::BitBtnPrev, TControl::BitBtnNext}) EXPECT_FALSE(window.Enabled(button));
    Key(F8());
    Guard(window, [&] { form.BitBtnNextClick(); });
    EXPECT_EQ(Lesson().StageShown, kPlateOnly);
    EXPECT_TRUE(CaptionRows().empty());

    TypeVertices(kWorkedExample);
    // At the plate only ▶ can step.
    EXPECT_FALSE(window.Enabled(TControl::BitBtnPrev));
    EXPECT_TRUE(window.Enabled(TControl::BitBtnNext));
    Key(F8());
    Key(F8());
    EXPECT_EQ(Lesson().StageShown, kMediansABD);
    // A box's value typed anew is an edit: the picture is the plate again, and stepping begins
    // from it.
    window.SetText(TControl::EditXA, "0.5");
    Guard(window, [&] { form.EditXAExit(); });
    EXPECT_EQ(Lesson().StageShown, kPlateOnly);
    EXPECT_TRUE(CaptionRows().empty());
    Key(F8());
    EXPECT_EQ(Lesson().StageShown, kDiagonalBD);

    // An edit that turns Go off turns the buttons off, and one holding the focus gives it up.
    window.SetFocus(TControl::BitBtnNext);
    auto crossed = kWorkedExample;
    crossed[4] = "0", crossed[6] = "4";
    TypeVertices(crossed);
    EXPECT_FALSE(window.Enabled(TControl::BitBtnNext));
    EXPECT_TRUE(window.Focused(TControl::Window));
    Key(F8());
    EXPECT_EQ(Lesson().StageShown, kPlateOnly);
}

// Each button is on exactly where it can step; off, its tooltip says why, in a pupil's words.
TEST_F(Steps, TheButtonThatCannotStepIsOffWithItsReason) {
    const auto expect = [&](const char* where, bool back, bool on, const char* backTip, const char* onTip) {
        SCOPED_TRACE(where);
        EXPECT_EQ(window.Enabled(TControl::BitBtnPrev), back);
        EXPECT_EQ(window.Enabled(TControl::BitBtnNext), on);
        EXPECT_EQ(window.State(TControl::BitBtnPrev).toolTip, backTip);
        EXPECT_EQ(window.State(TControl::BitBtnNext).toolTip, onTip);
    };
    expect("Go off", false, false, kStepsOff, kStepsOff);
    TypeVertices(kWorkedExample);
    expect("the plate", false, true, kPrevAtPlate, kNextTip);
    Key(F8());
    expect("stage 1", true, true, kPrevTip, kNextTip);
    ASSERT_TRUE(form.OpenStage(kStageCount));
    expect("the last stage", true, false, kPrevTip, kNextAtEnd);
    Key(F8(true));
    expect("the stage before it", true, true, kPrevTip, kNextTip);
    Guard(window, [&] { form.BitBtnGoClick(); });
    expect("Go's picture, where F8 does nothing", true, false, kPrevTip, kNextAtEnd);
    Key(F8());
    EXPECT_EQ(StagePosition(), kStageCount);
    auto crossed = kWorkedExample;
    crossed[4] = "0", crossed[6] = "4";
    TypeVertices(crossed);
    expect("Go off again", false, false, kStepsOff, kStepsOff);
}

// The focused button that goes off at an end hands the focus to the other, which steps back the
// other way: never to the window, where the next Space would be lost, nor on to Exit.
TEST_F(Steps, AFocusedButtonGoingOffAtAnEndHandsTheFocusToTheOther) {
    TypeVertices(kWorkedExample);
    ASSERT_TRUE(form.OpenStage(kStageCount - 1));
    // Space presses a focused button at its release.
    const auto space = [&] {
        TKeyPress key{TKey::Space};
        Key(key);
        key.Release = true;
        Key(key);
    };
    window.SetFocus(TControl::BitBtnNext);
    space();
    EXPECT_EQ(Lesson().StageShown, kStageCount);
    EXPECT_EQ(window.focus, TControl::BitBtnPrev);
    ASSERT_TRUE(form.OpenStage(kDiagonalBD));
    space();
    EXPECT_EQ(StagePosition(), kPlateOnly);
    EXPECT_EQ(window.focus, TControl::BitBtnNext);
    // Go while ▶ has the focus: ▶ goes off at Go's picture.
    Guard(window, [&] { form.BitBtnGoClick(); });
    EXPECT_EQ(window.focus, TControl::BitBtnPrev);
}

TEST_F(Steps, TheLastStageIsGosPictureWithTheCaptionAlongTheTop) {
    TypeVertices(kWorkedExample);
    Guard(window, [&] { form.BitBtnGoClick(); });
    const auto go = Picture();
    // OpenStage says whether the stage could be shown. ASSERT is used because the comparison below
    // would mean nothing without the picture.
    ASSERT_TRUE(form.OpenStage(kStageCount));
    const auto last = Picture();
    const std::set<int> caption = CaptionRows();
    ASSERT_FALSE(caption.empty());
    const int width = form.MivoImage.Picture().Width();
    for (std::size_t i = 0; i < go.size(); ++i)
        if (go[i] != last[i]) {
            // The two pictures may differ in the rows of the caption alone. The row comes from the
            // index: with a width of 628, pixel 1300 is in row 2.
            EXPECT_TRUE(caption.count(static_cast<int>(i) / width)) << "pixel " << i;
        }
    // Along the top edge: above the figure, whose top vertex D is at y = 4, 49 pixels down.
    EXPECT_LT(*caption.rbegin(), 49 - 3);
    EXPECT_EQ(window.Text(TControl::EditYG), " 1.56");
    // Go from any stage draws Go's picture, with no caption or diagonal left of the stage.
    for (int stage : {static_cast<int>(kDiagonalBD), kStageCount}) {
        // An early stage and the last one are tried, since each leaves something different on the
        // plane to be cleared. The empty tool tip shows that the caption's text is gone as well.
        ASSERT_TRUE(form.OpenStage(stage));
        Guard(window, [&] { form.BitBtnGoClick(); });
        EXPECT_TRUE(Picture() == go) << stage;
        EXPECT_EQ(window.controls[TControl::MivoImage].toolTip, "");
    }
}

// The picture shows the caption; a screen reader hears it as the plane's description, and no
// tooltip repeats it over the figure wherever the pointer rests.
TEST_F(Steps, TheCaptionIsThePlanesDescriptionAndNoTooltip) {
    TypeVertices(kWorkedExample);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        Key(F8());
        EXPECT_EQ(window.State(TControl::MivoImage).description, StageCaption(stage));
        EXPECT_EQ(window.State(TControl::MivoImage).toolTip, "") << stage;
    }
    Guard(window, [&] { form.BitBtnGoClick(); });
    EXPECT_EQ(window.State(TControl::MivoImage).description, "");
    EXPECT_EQ(window.State(TControl::MivoImage).toolTip, "");
}

TEST_F(Steps, EachStageAddsToThePictureInGosColours) {
    TypeVertices(kWorkedExample);
    const struct {
        int stage;
        bool cutBD, cutAC, red;
    } stages[] = {
        {kDiagonalBD, true, false, false}, {kJoinG1G2, true, false, true}, {kDiagonalAC, true, true, true},
        {kJoinG3G4, true, true, true},     {kStageG, true, true, true},
    };
    for (const auto& s : stages) {
        ASSERT_TRUE(form.OpenStage(s.stage));
        EXPECT_EQ(Shows(kStyle.Construction.Cuts[0]), s.cutBD) << s.stage;
        EXPECT_EQ(Shows(kStyle.Construction.Cuts[1]), s.cutAC) << s.stage;
        EXPECT_EQ(Shows(core::clRed), s.red) << s.stage;
    }
    // Every stage shows something the one before did not, each with its own caption.
    std::set<std::string> captions;
    ASSERT_TRUE(form.OpenStage(1));
    auto before = Picture();
    captions.insert(StageCaption(1));
    for (int stage = 2; stage <= kStageCount; ++stage) {
        ASSERT_TRUE(form.OpenStage(stage));
        const auto now = Picture();
        const int top = *CaptionRows().rbegin() + 1, width = form.MivoImage.Picture().Width();
        EXPECT_FALSE(std::equal(now.begin() + top * width, now.end(), before.begin() + top * width)) << stage;
        before = now;
        captions.insert(StageCaption(stage));
    }
    EXPECT_EQ(captions.size(), static_cast<std::size_t>(kStageCount));
}

TEST_F(Steps, ALongCaptionWrapsInsideANarrowPlaneAndANewSizeKeepsTheStage) {
    TypeVertices(kWorkedExample);
    ASSERT_TRUE(form.OpenStage(kJoinG1G2));
    const std::size_t wide = CaptionRows().size();
    Guard(window, [&] { form.MivoImage.SetSize(260, 498); });
    EXPECT_EQ(Lesson().StageShown, kJoinG1G2);
    EXPECT_GT(CaptionRows().size(), wide) << "more lines";
    const core::TRaster& r = form.MivoImage.Picture();
    for (int y : CaptionRows())
        for (int x = r.Width() - 3; x < r.Width(); ++x) EXPECT_NE(r.Row(y)[x], core::ToPixelOf(core::clBlack));
}

// Both editions read the stage first, but the form refuses one outside the construction itself,
// with the program's range check error, whether stepping is possible or not, and shows nothing.
TEST_F(Steps, AStageOutsideTheConstructionIsRefusedWithTheRangeCheckError) {
    for (const bool go : {false, true}) {
        if (go) TypeVertices(kWorkedExample);
        ASSERT_EQ(window.Enabled(TControl::BitBtnGo), go);
        const auto before = Picture();
        for (const int stage : {int{kPlateOnly}, -1, kStageCount + 1, std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max()}) {
            window.errors.clear();
            Guard(window, [&] { form.OpenStage(stage); });
            EXPECT_EQ(window.errors, std::vector<std::string>{core::ERangeError().Message()}) << stage;
            EXPECT_EQ(Lesson().StageShown, kPlateOnly) << stage;
            EXPECT_TRUE(Picture() == before) << stage;
        }
    }
}

TEST(ReadStage, TakesAWholeNumberOfAStageAndNamesTheOptionOtherwise) {
    // Shared by both loops: the good texts end with 13, and the refused ones must leave that value
    // untouched.
    int stage = 0;
    for (const auto& [text, read] : std::vector<std::pair<std::string, int>>{{"1", 1}, {"6", 6}, {"13", 13}}) {
        EXPECT_EQ(ReadStage(text, stage, "--stage"), std::nullopt) << text;
        EXPECT_EQ(stage, read);
    }
    // Besides numbers out of range these are spellings that a lenient conversion would accept: a
    // leading zero, space or sign, and a fraction. 13 and 14 are the last stage and the first
    // beyond it, so a change in the number of stages has to change them here.
    for (const std::string text : {"0", "14", "01", "", " 1", "1.0", "x", "-1", "+1", "100"}) {
        EXPECT_EQ(ReadStage(text, stage, "--stage"),
                  "--stage must be a whole number from 1 to " + std::to_string(kStageCount) + ", not '" + text + "'.")
            << text;
        EXPECT_EQ(stage, 13) << "left as it was";
    }
}

TEST(StepKeys, F8AloneOrWithShiftIsTakenAtItsPressOnly) {
    TMemoryWindow window;
    TFormMain form{window};
    TKeyPress key = F8();
    // Go is off on this new form, yet the key is taken. TakesKey judges the key, and whether
    // stepping does anything is settled later in FormKey.
    EXPECT_TRUE(form.TakesKey(key));
    key.Shift = true;
    EXPECT_TRUE(form.TakesKey(key));
    key.Release = true;
    EXPECT_FALSE(form.TakesKey(key));
    for (auto modifier : {&TKeyPress::Ctrl, &TKeyPress::Meta}) {
        // A new press for each modifier, so that Ctrl and Meta are tried singly and not together
        // in the second round.
        TKeyPress with = F8();
        with.*modifier = true;
        EXPECT_FALSE(form.TakesKey(with));
    }
    TKeyPress f7 = F8();
    f7.Function = 7;
    EXPECT_FALSE(form.TakesKey(f7));
    EXPECT_EQ(AccessibleName(TControl::BitBtnPrev), "前の段階");
    EXPECT_EQ(AccessibleName(TControl::BitBtnNext), "次の段階");
}

// The step buttons sit in the exit panel between 説明 and 終了, clear of both.
TEST(StepButtons, FitBetweenHelpAndExit) {
    for (const TBounds& b : {kPrev, kNext}) {
        EXPECT_GE(b.Top, kSetsumei.Bottom());
        EXPECT_LE(b.Bottom(), kExit.Top);
        EXPECT_GE(b.Left, 0);
        EXPECT_LE(b.Right(), kPanelMainWidth - 2);
    }
    EXPECT_LE(kPrev.Right(), kNext.Left);
}

struct Drag : Steps {
    // Plays what a platform reports: a move at all times, and a drag as well only while the form
    // says that one is under way. Before a press or after a release the same call just moves the
    // pointer.
    void Move(double x, double y) {
        int px, py;
        form.MivoImage.WorldToPixel(x, y, px, py);
        Guard(window, [&] { form.MivoImageMouseMove(px, py); });
        if (Dragging()) Guard(window, [&] { form.MivoImageMouseDrag(px, py); });
    }
    // The press is given (0, 0) on purpose of no weight: the vertex goes where the last Move left
    // the pointer. A test must therefore call Move before Press.
    void Press() { Guard(window, [&] { form.MivoImageMouseDown(0, 0); }); }
    void Release() { Guard(window, [&] { form.MivoImageMouseUp(); }); }
};

TEST_F(Drag, TheVertexFollowsThePointerUntilRelease) {
    TypeVertices(kWorkedExample);
    Move(0, 0);
    Press();
    EXPECT_EQ(window.Text(TControl::PanelP), " B(　　　,　　　)") << "the cycle moves on at the press";
    // Whole pixels at the plane's scale, so PtA.X can be compared exactly. The last move puts A on
    // C at (4, 2), where the figure is no longer a proper quadrilateral and Go turns off, though
    // the boxes still follow.
    const struct {
        double x, y;
        const char *ax, *ay;
        bool go;
    } moves[] = {{0.5, 0.5, " 0.50", " 0.50", true}, {1, -1, " 1.00", "-1.00", true}, {4, 2, " 4.00", " 2.00", false}};
    for (const auto& m : moves) {
        Move(m.x, m.y);
        EXPECT_EQ(window.Text(TControl::EditXA), m.ax);
        EXPECT_EQ(window.Text(TControl::EditYA), m.ay);
        EXPECT_EQ(window.Text(TControl::EditXP), m.ax);
        EXPECT_EQ(PtA.X, m.x);
        EXPECT_EQ(window.Enabled(TControl::BitBtnGo), m.go);
    }
    Move(-1, -1);
    Release();
    // After the release Dragging is false, so just the move is sent. It must touch neither vertex
    // A nor the next one, B.
    Move(2, 3);
    EXPECT_EQ(window.Text(TControl::EditXA), "-1.00") << "released: the vertex stays";
    EXPECT_EQ(window.Text(TControl::PanelP), " B(　　　,　　　)");
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(Drag, TheConstructionShownBeforeThePressFollowsWhileGoIsOn) {
    TypeVertices(kWorkedExample);
    Guard(window, [&] { form.BitBtnGoClick(); });
    Move(0, 0);
    Press();
    // The press itself is a click, as ever: the plate alone.
    EXPECT_FALSE(Lesson().ConstructionDrawn);
    EXPECT_FALSE(window.Visible(TControl::PanelG));
    Move(-1, -1);
    EXPECT_TRUE(Lesson().ConstructionDrawn);
    EXPECT_TRUE(window.Visible(TControl::PanelG));
    EXPECT_EQ(Pixel(PtG.X, PtG.Y), core::clRed);
    EXPECT_EQ(window.Text(TControl::EditXG), core::FormatFloat52(CentroidConstruction(PtA, PtB, PtC, PtD).G.X));
    // Where Go is off, the plate alone, as a click draws it; on again, the construction again.
    Move(4, 2);
    EXPECT_FALSE(Lesson().ConstructionDrawn);
    EXPECT_FALSE(window.Visible(TControl::PanelG));
    Move(0, 0);
    EXPECT_TRUE(Lesson().ConstructionDrawn);
    EXPECT_EQ(window.Text(TControl::EditXG), " 1.78");
    Release();
}

TEST_F(Drag, AStageShownBeforeThePressIsKeptWhileDragging) {
    TypeVertices(kWorkedExample);
    ASSERT_TRUE(form.OpenStage(kJoinG1G2));
    Move(0, 0);
    Press();
    Move(0.5, -0.5);
    EXPECT_EQ(Lesson().StageShown, kJoinG1G2);
    EXPECT_FALSE(CaptionRows().empty());
    Release();
}

// A browser repeats a move where the pointer stays, when the page changes under it.
TEST_F(Drag, AMoveToThePixelOfTheLastDrawsNothing) {
    TypeVertices(kWorkedExample);
    Guard(window, [&] { form.BitBtnGoClick(); });
    Move(0, 0);
    Press();
    Move(1, 1);
    // Cleared after the first move to (1, 1), so what is recorded from here on can come from the
    // repeated move alone.
    window.changes.clear();
    Move(1, 1);
    EXPECT_TRUE(window.changes.empty());
    Release();
}

TEST_F(Drag, APlainClickIsTheClickOfOld) {
    TypeVertices(kWorkedExample);
    Guard(window, [&] { form.BitBtnGoClick(); });
    Move(1, 1);
    Press();
    Release();
    EXPECT_EQ(window.Text(TControl::EditXA), " 1.00");
    EXPECT_FALSE(Lesson().ConstructionDrawn);
    EXPECT_FALSE(window.Visible(TControl::PanelG));
    EXPECT_EQ(window.Text(TControl::PanelP), " B(　　　,　　　)");
}

}  // namespace
}  // namespace pondrel_test

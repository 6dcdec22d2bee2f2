// The program's logic with no toolkit: the form over a window that remembers what was done to
// it, driven through the handlers and the guard as a platform drives them.
#include "ExpectError.h"
#include "FormFixture.h"
#include "program/Captions.h"
#include "program/ConstructionPicture.h"
#include "program/Guard.h"
#include "program/Lesson.h"
#include "program/SetsumeiText.h"
#include "program/Steps.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::Form;
using pondrel::TMemoryWindow;

constexpr std::array<const char*, 8> kWorkedExample = {"0", "0", "4", "0", "4", "2", "0", "4"};

TEST_F(Form, StartsWithTheFourVerticesAtTheOriginAndGoOff) {
    EXPECT_EQ(VertexTexts(), (std::array<std::string, 8>{" 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00",
                                                         " 0.00", " 0.00"}));
    EXPECT_FALSE(window.Enabled(TControl::BitBtnGo));
    EXPECT_EQ(window.State(TControl::BitBtnGo).toolTip, "頂点A、B、C、Dが重なっています");
    EXPECT_FALSE(window.Visible(TControl::PanelG));
    EXPECT_EQ(window.Text(TControl::PanelP), " A(　　　,　　　)");
    // The note is centred over the plane once, at creation.
    const TBounds note = window.Bounds(TControl::MemoSetsumei);
    EXPECT_EQ(note.Left, (629 - 481) / 2);
    EXPECT_EQ(note.Top, (498 - 453) / 2);
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(Form, WorkedExampleFromTypingToTheCentreOfGravity) {
    TypeVertices(kWorkedExample);
    EXPECT_EQ(VertexTexts(), (std::array<std::string, 8>{" 0.00", " 0.00", " 4.00", " 0.00", " 4.00", " 2.00",
                                                         " 0.00", " 4.00"}));
    ASSERT_TRUE(window.Enabled(TControl::BitBtnGo));
    EXPECT_EQ(window.State(TControl::BitBtnGo).toolTip, "");
    EXPECT_EQ(Pixel(2, 1), kStyle.Plate.Fill);
    EXPECT_EQ(Pixel(3.9, 3.9), kStyle.Plane);
    window.changes.clear();
    Guard(window, [&] { form.BitBtnGoClick(); });
    EXPECT_EQ(window.Text(TControl::EditXG), " 1.78");
    EXPECT_EQ(window.Text(TControl::EditYG), " 1.56");
    EXPECT_TRUE(window.Visible(TControl::PanelG));
    EXPECT_TRUE(Lesson().ConstructionDrawn);
    EXPECT_FALSE(window.changes.empty()) << "the platform is told where to show the construction";
    EXPECT_TRUE(window.errors.empty());
}

// All eight boxes convert or none is stored: a bad box leaves the stored vertices, every box's
// text and Go as they were.
TEST_F(Form, ABadBoxStoresNothingAndReportsTheExactMessage) {
    TypeVertices(kWorkedExample);
    auto texts = kWorkedExample;
    texts[0] = "1";
    texts[5] = "2,5";
    TypeVertices(texts);
    ASSERT_EQ(window.errors, std::vector<std::string>{"'2,5' は浮動小数点数ではありません"});
    EXPECT_EQ(PtA.X, 0);
    EXPECT_EQ(window.Text(TControl::EditXA), "1");
    EXPECT_EQ(window.Text(TControl::EditYC), "2,5");
    EXPECT_TRUE(window.Enabled(TControl::BitBtnGo));
}

// Whatever focus and selection the platform gives back as the error box closes, the pupil is
// then in the box whose exit raised, its text selected; an error box that no exit opened leaves
// the focus as it was.
TEST_F(Form, TheErrorBoxClosingPutsThePupilBackInTheBoxToMend) {
    TypeVertices(kWorkedExample);
    window.ClickInto(TControl::EditYB);
    window.SetText(TControl::EditYB, "q");
    window.ClickInto(TControl::BitBtnGo);
    Guard(window, [&] { form.ControlExit(TControl::EditYB); });
    ASSERT_EQ(window.errors, std::vector<std::string>{"'q' は浮動小数点数ではありません"});
    EXPECT_EQ(window.focus, TControl::EditYB) << "taken back from Go at once";
    window.ClickInto(TControl::EditXA);
    Guard(window, [&] { form.ErrorBoxClosed(); });
    EXPECT_EQ(window.focus, TControl::EditYB);
    EXPECT_TRUE(window.State(TControl::EditYB).selected);
    // The next box closes with nothing to mend.
    window.ClickInto(TControl::EditXA);
    Guard(window, [&] { form.ErrorBoxClosed(); });
    EXPECT_EQ(window.focus, TControl::EditXA);
    EXPECT_FALSE(window.State(TControl::EditXA).selected);
}

TEST_F(Form, ClicksPlaceTheVerticesInTurnAndTheRowShowsThePointer) {
    const struct {
        int x, y;
        const char *px, *py, *next;
    } clicks[] = {
        {314, 249, " 0.00", " 0.00", " B(　　　,　　　)"},
        {514, 249, " 4.00", " 0.00", " C(　　　,　　　)"},
        {514, 149, " 4.00", " 2.00", " D(　　　,　　　)"},
        {314, 49, " 0.00", " 4.00", " A(　　　,　　　)"},
    };
    for (const auto& c : clicks) {
        Guard(window, [&] { form.MivoImageMouseMove(c.x, c.y); });
        EXPECT_EQ(window.Text(TControl::EditXP), c.px);
        EXPECT_EQ(window.Text(TControl::EditYP), c.py);
        // The press's own position does not count: the last move's point is placed.
        Guard(window, [&] { form.MivoImageMouseDown(0, 0); });
        EXPECT_EQ(window.Text(TControl::PanelP), c.next);
    }
    EXPECT_EQ(VertexTexts(), (std::array<std::string, 8>{" 0.00", " 0.00", " 4.00", " 0.00", " 4.00", " 2.00",
                                                         " 0.00", " 4.00"}));
    EXPECT_TRUE(window.Enabled(TControl::BitBtnGo));
    // A click on a row's panel selects the vertex its tag names; G's selects none.
    Guard(window, [&] { form.PanelAClick(kRowTags[3]); });
    EXPECT_EQ(window.Text(TControl::PanelP), " C(　　　,　　　)");
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(Form, GoGoingOffUnderTheFocusLeavesTheFocusWithTheWindow) {
    TypeVertices(kWorkedExample);
    window.SetFocus(TControl::BitBtnGo);
    auto crossed = kWorkedExample;
    crossed[4] = "0", crossed[6] = "4";  // C and D swapped: BC and DA cross
    TypeVertices(crossed);
    EXPECT_FALSE(window.Enabled(TControl::BitBtnGo));
    EXPECT_EQ(window.State(TControl::BitBtnGo).toolTip, "辺BCと辺DAが交わっています");
    EXPECT_EQ(window.focus, TControl::Window);
}

TEST_F(Form, TheNoteHidesAndShowsWithTheFocus) {
    Guard(window, [&] { form.MemoSetsumeiExit(); });
    EXPECT_FALSE(window.Visible(TControl::MemoSetsumei));
    EXPECT_EQ(window.focus, TControl::Window) << "not on to the next control";
    Guard(window, [&] { form.BitBtnSetsumeiClick(); });
    EXPECT_TRUE(window.Visible(TControl::MemoSetsumei));
    EXPECT_EQ(window.focus, TControl::MemoSetsumei);
    Guard(window, [&] { form.BitBtnExitClick(); });
    EXPECT_TRUE(window.closed);
}

// A new size leaves a blank picture: the figure and its construction are drawn again, centred,
// and the read-out follows the pointer that now stands over another point of the plane.
TEST_F(Form, ANewSizeRedrawsTheConstructionAndTracksThePointer) {
    TypeVertices(kWorkedExample);
    Guard(window, [&] { form.BitBtnGoClick(); });
    window.pointer = core::TPoint{400, 300};
    Guard(window, [&] { form.MivoImage.SetSize(800, 600); });
    EXPECT_EQ(form.MivoImage.OriginX(), 400);
    // The plate's 12 square units, less the lines over it.
    int plate = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) plate += form.MivoImage.Canvas().Pixel(x, y) == kStyle.Plate.Fill;
    EXPECT_GT(plate, 12 * kDots * kDots * 8 / 10);
    EXPECT_EQ(Pixel(3.9, 3.9), kStyle.Plane);
    EXPECT_EQ(Pixel(PtG.X, PtG.Y), core::clRed) << "the construction is drawn again";
    EXPECT_EQ(window.Text(TControl::EditXP), " 0.00");
    EXPECT_EQ(window.Text(TControl::EditYP), " 0.00");
    EXPECT_TRUE(window.errors.empty());
}

TEST(Guard, PassesEveryErrorToTheWindowAndNothingOn) {
    TMemoryWindow window;
    Guard(window, [] { throw core::EZeroDivide(); });
    Guard(window, [] { throw std::runtime_error("plain"); });
    Guard(window, [] { throw 42; });
    EXPECT_EQ(window.errors, (std::vector<std::string>{"0 による浮動小数点数除算", "plain", core::kUnexpectedError}));
}

// A page that shows only part of the plane keeps the note within that part.
TEST(NoteInView, KeepsItsPlaceWhereTheViewHoldsIt) {
    const TBounds centred{74, 22, 481, 453};
    EXPECT_EQ(NoteInView(centred, {0, 0, 629, 498}), centred);
    EXPECT_EQ(NoteInView(centred, {0, 0, 1900, 1000}), centred);
    EXPECT_EQ(NoteInView(centred, {74, 22, 481, 453}), centred);
}

TEST(NoteInView, ShrinksToANarrowViewAndMovesTheLeastIntoIt) {
    // A phone held upright scrolls a plane 629 wide through 261 columns, its middle in view.
    EXPECT_EQ(NoteInView({74, 22, 481, 453}, {184, 0, 261, 828}), (TBounds{184, 22, 261, 453}));
    // A view scrolled below the note's place.
    EXPECT_EQ(NoteInView({74, 22, 481, 453}, {0, 300, 700, 390}), (TBounds{74, 300, 481, 390}));
    // Scrolled to the right of it: the note's right edge at the view's.
    EXPECT_EQ(NoteInView({74, 22, 481, 453}, {100, 0, 600, 498}), (TBounds{100, 22, 481, 453}));
}

TEST(NoteInView, GrowsBackToItsDesignedSize) {
    // An iPad turned to landscape and back.
    const TBounds shrunk = NoteInView({105, 355, 481, 453}, {0, 0, 1051, 804});
    EXPECT_EQ(shrunk, (TBounds{105, 351, 481, 453}));
    const TBounds narrow = NoteInView({184, 22, 261, 453}, {0, 0, 629, 498});
    EXPECT_EQ(narrow, (TBounds{148, 22, 481, 453}));
    // A view with nothing in it leaves the note where it is.
    EXPECT_EQ(NoteInView(narrow, {0, 0, 0, 0}), narrow);
}

TEST_F(Form, TheNoteIsKeptInViewOnlyWhileShown) {
    Guard(window, [&] { KeepNoteInView({0, 100, 300, 300}); });
    EXPECT_EQ(window.Bounds(TControl::MemoSetsumei), (TBounds{0, 100, 300, 300}));
    HideNote();
    Guard(window, [&] { KeepNoteInView({0, 0, 629, 498}); });
    EXPECT_EQ(window.Bounds(TControl::MemoSetsumei), (TBounds{0, 100, 300, 300}));
    EXPECT_TRUE(window.errors.empty());
}

// The part of the plane a page shows reaches the note and the captions through the form.
TEST_F(Form, ThePlaneInViewHoldsTheNoteAndTheCaptions) {
    TypeVertices(kWorkedExample);
    ASSERT_TRUE(form.OpenStage(kDiagonalBD));
    ASSERT_TRUE(window.Visible(TControl::MemoSetsumei));
    const TBounds view{0, 100, 300, 300};
    Guard(window, [&] { form.PlaneInView(view); });
    EXPECT_EQ(window.Bounds(TControl::MemoSetsumei), view);
    const std::vector<core::TRect> places = CaptionPlaces();
    ASSERT_FALSE(places.empty());
    for (const core::TRect& place : places)
        EXPECT_TRUE(place.left >= view.Left && place.top >= view.Top && place.right <= view.Right() &&
                    place.bottom <= view.Bottom())
            << place.left << "," << place.top << "–" << place.right << "," << place.bottom;
    EXPECT_TRUE(window.errors.empty());
}

// Each form keeps its own lesson: a form made beside another (as the refresh's tests compare two)
// starts with no stage, no centres and no captions, and leaves the other's as they were.
TEST(Forms, EachKeepsItsOwnLesson) {
    TMemoryWindow firstWindow;
    TFormMain first{firstWindow};
    pondrel_test::StartForm(first);
    for (int i = 0; i < kVertexBoxCount; ++i) firstWindow.SetText(kVertexBoxes[i], kWorkedExample[i]);
    Guard(firstWindow, [&] {
        first.EditXAExit();
        first.ShowCentres(true, true);
    });
    ASSERT_TRUE(first.OpenStage(kJoinG1G2));
    const std::size_t captions = first.Lesson().Captions.Shown.size();
    ASSERT_GT(captions, 0u);

    TMemoryWindow secondWindow;
    TFormMain second{secondWindow};
    pondrel_test::StartForm(second);
    EXPECT_EQ(second.Lesson().StageShown, kPlateOnly);
    EXPECT_FALSE(second.Lesson().AverageShown || second.Lesson().ExactShown);
    EXPECT_TRUE(second.Lesson().Captions.Shown.empty());
    EXPECT_EQ(first.Lesson().StageShown, kJoinG1G2);
    EXPECT_TRUE(first.Lesson().AverageShown && first.Lesson().ExactShown);
    EXPECT_EQ(first.Lesson().Captions.Shown.size(), captions);
    EXPECT_TRUE(firstWindow.errors.empty() && secondWindow.errors.empty());
}

// The note as one text is its lines, the empty first line too.
TEST(NoteText, IsItsLinesOneAfterAnother) {
    std::vector<std::string> lines(1);
    for (const char c : SetsumeiText()) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    EXPECT_EQ(lines, SetsumeiLines());
}

// The note's pictures in text, line by line, and every line that draws with arrows or
// box-drawing characters belongs to one of them.
TEST(NotePictures, AreTheFormulaAndTheCloseBoxWhole) {
    const std::vector<std::vector<std::string>> drawn = {
        {"→　→　→　→", "→　 ａ＋ｂ＋ｃ＋ｄ", "ｇ＝──────── で表される", "４"},
        {"┌────┐", "│ 閉じる │", "└────┘"},
    };
    const auto& lines = SetsumeiLines();
    ASSERT_EQ(std::size(kSetsumeiPictures), drawn.size());
    std::vector<bool> inPicture(lines.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const TLineRun run = kSetsumeiPictures[k];
        ASSERT_EQ(run.Count, static_cast<int>(drawn[k].size()));
        for (int i = 0; i < run.Count; ++i) {
            EXPECT_NE(lines.at(run.First + i).find(drawn[k][i]), std::string::npos) << "line " << run.First + i + 1;
            inPicture[run.First + i] = true;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const char* drawing : {"→", "─", "│"}) {
            if (lines[i].find(drawing) != std::string::npos) {
                EXPECT_TRUE(inPicture[i]) << "line " << i + 1;
            }
        }
    }
}

}  // namespace

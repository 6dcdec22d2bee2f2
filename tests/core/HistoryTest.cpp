// The figure's history over the reference window: each kind of step taken back whole and put
// back, what is no step, the hundred steps kept, redo cleared by a new step, and undo and redo
// never raising an error of their own.
#include "FormFixture.h"
#include "core/Errors.h"
#include "program/Centres.h"
#include "program/Design.h"
#include "program/History.h"
#include "program/Lesson.h"
#include "program/Steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::PlaneForm;

struct History : PlaneForm {
    void Click(double x, double y) { PlaneForm::Click(At(x, y)); }
    void Drag(core::TPoint from, core::TPoint to) {
        platform.PressPlane(from);
        for (int i = 1; i <= 5; ++i) platform.DragTo({from.X + (to.X - from.X) * i / 5, from.Y + (to.Y - from.Y) * i / 5});
        Guard(window, [&] { form.MivoImageMouseUp(); });
    }
    void Finger(int finger, void (TFormMain::*what)(int, int, int), core::TPoint at) {
        Guard(window, [&] { (form.*what)(finger, at.X, at.Y); });
    }
    void Lift(int finger, core::TPoint at, double time) {
        Guard(window, [&] { form.MivoImageTouchUp(finger, at.X, at.Y, time); });
    }
    void Tap(core::TPoint at, double time) {
        Finger(1, &TFormMain::MivoImageTouchDown, at);
        Lift(1, at, time);
    }
    // A finger's drag from one point to another, moved in steps beyond a tap's stray.
    void FingerDrag(core::TPoint from, core::TPoint to) {
        Finger(1, &TFormMain::MivoImageTouchDown, from);
        for (int i = 1; i <= 5; ++i)
            Finger(1, &TFormMain::MivoImageTouchMove, {from.X + (to.X - from.X) * i / 5, from.Y + (to.Y - from.Y) * i / 5});
    }
    void Open(const TAddress& address) { Guard(window, [&] { form.OpenAddress(address); }); }
    // The box's text replaced by typing.
    void Type(TControl box, const std::string& text) {
        window.ClickInto(box);
        window.SelectAllByKey();
        window.Type(text);
    }
    void Leave(TControl box) { Guard(window, [&] { form.ControlExit(box); }); }
    void Undo() { form.Command(TCommand::Undo); }
    void Redo() { form.Command(TCommand::Redo); }
    bool CanUndo() const { return form.CommandEnabled(TCommand::Undo); }
    bool CanRedo() const { return form.CommandEnabled(TCommand::Redo); }
    // The worked example typed, a step, with Go's picture on it, which is none.
    void WorkedExample() {
        TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
        Guard(window, [&] { form.BitBtnGoClick(); });
    }
};

// A change of the figure, as the pupil makes it, after what it is made on (Go's picture on the
// worked example, or more).
struct TChange {
    const char* name;
    std::function<void(History&)> make;
    std::function<void(History&)> on = [](History&) {};
};

void PrintTo(const TChange& change, std::ostream* out) { *out << change.name; }

const TChange kSteps[] = {
    {"a click", [](History& h) { h.Click(1, 1); }},
    {"a tap", [](History& h) { h.Tap(h.At(1, 1), 0); }},
    {"a box's value read", [](History& h) {
         h.Type(TControl::EditXB, "5");
         h.Leave(TControl::EditXB);
     }},
    {"a drag", [](History& h) { h.Drag(h.At(0, 0), h.At(-1, -2)); }},
    {"a drag at a stage", [](History& h) { h.Drag(h.At(4, 2), h.At(5, 3)); },
     [](History& h) { h.form.Command(TCommand::PrevStage); }},
    {"a click at a stage", [](History& h) { h.Click(1, 1); }, [](History& h) { h.form.Command(TCommand::PrevStage); }},
    {"a click on the plate", [](History& h) { h.Click(1, 1); }, [](History& h) { h.Leave(TControl::EditXA); }},
    {"a finger's drag", [](History& h) {
         h.FingerDrag(h.At(0, 0), h.At(-1, -2));
         h.Lift(1, h.At(-1, -2), 0);
     }},
    {"a link", [](History& h) { h.Open({{"vertices", "1,1 3,1 3,3 1,3"}, {"go", ""}}); }},
    {"a link at a stage", [](History& h) { h.Open({{"vertices", "1,1 3,1 3,3 1,3"}, {"stage", "6"}}); }},
    // The figure is shown before Go is refused for it.
    {"a link whose Go is refused", [](History& h) {
         h.Open({{"vertices", "0,0 2,2 2,0 0,2"}, {"go", ""}});
         EXPECT_EQ(h.window.errors, std::vector<std::string>{GoIsOff("go", TLanguage::Japanese)});
         h.platform.CloseError();
     }},
    {"the command line", [](History& h) {
         const auto refused = h.form.OpenFigure({"1", "1", "3", "1", "3", "3", "1", "3"}, "--vertices", TLanguage::English);
         EXPECT_FALSE(refused);
     }},
};

struct EachStep : History, testing::WithParamInterface<TChange> {};

TEST_P(EachStep, IsTakenBackWholeByUndoAndPutBackByRedo) {
    const TShown start = Shown();
    WorkedExample();
    GetParam().on(*this);
    const TShown before = Shown();
    GetParam().make(*this);
    ASSERT_FALSE(platform.ErrorOpen()) << window.errors.back();
    const std::size_t errors = window.errors.size();
    const TShown after = Shown();
    ASSERT_NE(after, before);
    ASSERT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());
    Undo();
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(CanRedo());
    Redo();
    EXPECT_EQ(Shown(), after);
    EXPECT_FALSE(CanRedo());
    // One step each: two undos take back the change and the worked example. The figure at start
    // is drawn as every other time (its first picture was drawn before the plane had its origin).
    Undo();
    Undo();
    TShown drawn = start;
    drawn.picture = Shown().picture;
    EXPECT_EQ(Shown(), drawn);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(window.errors.size(), errors);
}

INSTANTIATE_TEST_SUITE_P(Steps, EachStep, testing::ValuesIn(kSteps));

const TChange kNoSteps[] = {
    {"Go", [](History& h) { Guard(h.window, [&] { h.form.BitBtnGoClick(); }); }},
    {"a stage", [](History& h) { h.form.Command(TCommand::PrevStage); }},
    {"a stage from the plate", [](History& h) {
         h.Leave(TControl::EditXA);
         h.form.Command(TCommand::NextStage);
     }},
    {"a switch", [](History& h) { h.form.Command(TCommand::Average); }},
    {"a box left with its value as it was", [](History& h) {
         h.Type(TControl::EditXB, "4");
         h.Leave(TControl::EditXB);
     }},
    {"a click on a row", [](History& h) { Guard(h.window, [&] { h.form.PanelAClick(2); }); }},
    {"a new size", [](History& h) { h.form.MivoImage.SetSize(kDesignSurfaceSize.Width + 40, kDesignSurfaceSize.Height); }},
    {"a pinch", [](History& h) {
         h.FingerDrag(h.At(0, 0), h.At(-1, -2));
         h.Finger(2, &TFormMain::MivoImageTouchDown, h.At(2, 2));
         h.Lift(1, h.At(-1, -2), 0);
         h.Lift(2, h.At(2, 2), 0);
     }},
    {"a drag the page took", [](History& h) {
         h.FingerDrag(h.At(0, 0), h.At(-1, -2));
         Guard(h.window, [&] { h.form.MivoImageTouchCancel(1); });
     }},
};

struct EachNoStep : History, testing::WithParamInterface<TChange> {};

// What it shows belongs to the step before it: undo takes that step back, and redo brings it back
// as the change left it.
TEST_P(EachNoStep, BelongsToTheStepBeforeIt) {
    const TShown start = Shown();
    WorkedExample();
    GetParam().make(*this);
    ASSERT_TRUE(window.errors.empty()) << window.errors.front();
    const TShown after = Shown();
    Undo();
    EXPECT_EQ(Shown().boxes, start.boxes);
    EXPECT_FALSE(CanUndo());
    Redo();
    EXPECT_EQ(Shown(), after);
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(NoSteps, EachNoStep, testing::ValuesIn(kNoSteps));

TEST_F(History, KeepsTheLastHundredStepsAndLetsTheOldestGo) {
    // The boxes and the vertex the next click places.
    using TFigure = std::pair<std::array<std::string, 8>, std::string>;
    const auto figure = [&] { return TFigure{VertexTexts(), window.Text(TControl::PanelP)}; };
    std::vector<TFigure> shown = {figure()};
    constexpr int kClicks = static_cast<int>(kUndoSteps) + 5;
    for (int i = 0; i < kClicks; ++i) {
        Click(-4 + (i % 16) * 0.5, -3 + (i / 16) * 0.5);
        shown.push_back(figure());
    }
    for (std::size_t undone = 1; undone <= kUndoSteps; ++undone) {
        ASSERT_TRUE(CanUndo()) << undone;
        Undo();
        ASSERT_EQ(figure(), shown[shown.size() - 1 - undone]) << undone;
    }
    EXPECT_FALSE(CanUndo());
    Undo();
    EXPECT_EQ(figure(), shown[shown.size() - 1 - kUndoSteps]);
    for (std::size_t redone = 1; redone <= kUndoSteps; ++redone) Redo();
    EXPECT_EQ(figure(), shown.back());
    EXPECT_FALSE(CanRedo());
}

TEST_F(History, ANewStepClearsRedoAndWhatIsNoStepKeepsIt) {
    Click(1, 1);
    Click(3, 1);
    Undo();
    ASSERT_TRUE(CanRedo());
    // No steps: Go is off, a box left as it was, a switch, a click on a row.
    Leave(TControl::EditXA);
    form.Command(TCommand::Exact);
    Guard(window, [&] { form.PanelAClick(3); });
    EXPECT_TRUE(CanRedo());
    Click(2, 2);
    EXPECT_FALSE(CanRedo());
    const TShown now = Shown();
    Redo();
    EXPECT_EQ(Shown(), now);
    EXPECT_EQ(Shown().boxes[6], " 2.00") << "the click on D's row named D";
}

TEST_F(History, TheSwitchesStayAsTheyAre) {
    WorkedExample();
    Click(1, 1);
    form.Command(TCommand::Average);
    form.Command(TCommand::Exact);
    Undo();
    EXPECT_TRUE(Lesson().AverageShown);
    EXPECT_TRUE(Lesson().ExactShown);
    EXPECT_EQ(window.Text(TControl::BitBtnAverage), SwitchCaption(kSwitches[0], true));
    EXPECT_TRUE(window.Visible(TControl::PanelG));
}

TEST_F(History, ADragIsOneStepWhateverItsMovesAndATouchTakenBackKeepsRedo) {
    Click(1, 1);
    Undo();
    FingerDrag(At(0, 0), At(2, 3));
    EXPECT_EQ(VertexTexts()[0], " 2.00");
    EXPECT_FALSE(CanRedo()) << "the drag is a step while it goes on";
    Finger(2, &TFormMain::MivoImageTouchDown, At(-2, 2));
    EXPECT_EQ(VertexTexts()[0], " 0.00");
    EXPECT_TRUE(CanRedo());
    EXPECT_FALSE(CanUndo());
    Redo();
    EXPECT_EQ(VertexTexts()[0], " 1.00");
}

TEST_F(History, UndoDuringADragEndsItThere) {
    WorkedExample();
    const TShown before = Shown();
    platform.PressPlane(At(0, 0));
    platform.DragTo(At(-1, -1));
    Undo();
    EXPECT_EQ(Shown(), before);
    platform.DragTo(At(-2, -2));
    Guard(window, [&] { form.MivoImageMouseUp(); });
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(CanRedo());
}

// A change that was no step (typing not read, a value refused) goes first: undo shows the last
// step's figure again, and the next undo takes that step back.
TEST_F(History, UndoTakesBackFirstWhatWasNoStep) {
    WorkedExample();
    const TShown shown = Shown();
    Type(TControl::EditXB, "x");
    Leave(TControl::EditXB);
    ASSERT_EQ(window.errors.size(), 1u);
    platform.CloseError();
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(Shown(), shown);
    Type(TControl::EditYB, "3");
    EXPECT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(Shown(), shown);
    Undo();
    EXPECT_EQ(VertexTexts()[2], " 0.00");
    EXPECT_EQ(window.errors.size(), 1u);
}

// A figure too large to draw is refused once it has been stored and written into the boxes; undo
// shows the last figure that was drawn, without a word.
TEST_F(History, UndoAfterAFigureTooLargeShowsTheLastOneDrawn) {
    WorkedExample();
    Click(1, 1);
    const TShown shown = Shown();
    Type(TControl::EditXB, "1e307");
    Leave(TControl::EditXB);
    ASSERT_EQ(window.errors.size(), 1u);
    platform.CloseError();
    ASSERT_NE(Shown(), shown);
    // Nothing after it changes the figure: the figure refused is no step for them to record.
    Guard(window, [&] { form.MivoImageMouseUp(); });
    Lift(1, At(2, 2), 0);
    Undo();
    EXPECT_EQ(Shown(), shown);
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(window.errors.size(), 1u);
}

// Every figure kept was drawn once, and is drawn the same again; one that could not be (the
// history handed one it never showed) is shown as far as it can be, with Go off, and undo and
// redo still say nothing.
TEST_F(History, UndoAndRedoRaiseNoErrorOfTheirOwn) {
    form.History.Step([] { PtA = {1e307, 0}; });
    WorkedExample();
    Undo();
    EXPECT_EQ(PtA.X, 1e307);
    EXPECT_FALSE(window.Enabled(TControl::BitBtnGo));
    Redo();
    Undo();
    Undo();
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    EXPECT_EQ(PtA.X, 0);
}

TEST_F(History, TheKeysAreTheFiguresButInABoxWithTypingNotRead) {
    struct TChord {
        char letter;
        bool shift;
    };
    const TChord kChords[] = {{'Z', false}, {'Y', false}, {'Z', true}};
    const auto takes = [&](const TChord& chord) { return form.TakesKey({TKey::Character, chord.letter, false, true, chord.shift}); };
    WorkedExample();
    for (const TControl at : {TControl::Window, TControl::EditXA, TControl::EditYG, TControl::BitBtnExit}) {
        window.ClickInto(at);
        for (const TChord& chord : kChords) EXPECT_TRUE(takes(chord)) << AccessibleName(at) << " " << chord.letter;
    }
    Type(TControl::EditXA, "7");
    for (const TChord& chord : kChords) EXPECT_FALSE(takes(chord)) << chord.letter;
    platform.Stroke({TKey::Character, 'Z', false, true}, [&] { window.UndoTyping(); });
    EXPECT_EQ(VertexTexts()[0], " 0.00");
    EXPECT_TRUE(takes(kChords[0]));
    // Ctrl+Z is now the figure's: the worked example is taken back.
    platform.Stroke({TKey::Character, 'Z', false, true}, [&] { window.UndoTyping(); });
    EXPECT_EQ(VertexTexts()[2], " 0.00");
    platform.Stroke({TKey::Character, 'Z', false, true, true}, [&] { window.RedoTyping(); });
    EXPECT_EQ(VertexTexts()[2], " 4.00");
}

}  // namespace

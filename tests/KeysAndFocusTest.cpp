// The keyboard and the focus as on the desktop the window follows: Alt keys, Enter on a
// button, where the focus goes when the control holding it disappears, and the note's click.
#include "WindowFixture.h"
#include "program/Lesson.h"
#include "program/Vertices.h"

#include <QMenu>

using namespace pondrel;

namespace {

const std::array<TRealPoint, 4> kRectangle = {{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}};

struct Key {
    const char* name;
    int key;
    char text;
    Qt::KeyboardModifiers modifiers;
};

// A key as the window system delivers it: press and release, the text the keyboard gives.
void Send(QWidget* to, const Key& k) {
    const QString text = k.text ? QString(QChar(k.text)) : QString();
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, text);
    QApplication::sendEvent(to, &release);
}

}  // namespace

TEST_F(WindowTest, AltKeysNeverTypeIntoABox) {
    Type(f().EditXA, QStringLiteral(" 1"));
    ASSERT_FALSE(f().BitBtnGo->isEnabled());
    const Key keys[] = {
        {"Alt+1", Qt::Key_1, '1', Qt::AltModifier},
        {"Alt+G, Go disabled", Qt::Key_G, 'g', Qt::AltModifier},
        {"Alt+A", Qt::Key_A, 'a', Qt::AltModifier},
        {"Alt+D", Qt::Key_D, 'd', Qt::AltModifier},
        {"Alt+Q", Qt::Key_Q, 'q', Qt::AltModifier},
        {"Alt+Shift+A", Qt::Key_A, 'A', Qt::AltModifier | Qt::ShiftModifier},
        {"Alt+minus", Qt::Key_Minus, '-', Qt::AltModifier},
        {"Alt+period", Qt::Key_Period, '.', Qt::AltModifier},
        {"Alt+keypad 5", Qt::Key_5, '5', Qt::AltModifier | Qt::KeypadModifier},
        {"Ctrl+Alt+1", Qt::Key_1, '1', Qt::AltModifier | Qt::ControlModifier},
    };
    for (const Key& k : keys) {
        Send(QApplication::focusWidget(), k);
        EXPECT_EQ(f().EditXA->text(), QStringLiteral(" 1")) << k.name;
        EXPECT_TRUE(f().EditXA->hasFocus()) << k.name;
    }
    EXPECT_FALSE(f().MemoSetsumei->isVisible()) << "no Alt key above is an accelerator";
    EXPECT_EQ(PtA.X, 0) << "no refresh ran";
    Tab();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(PtA.X, 1);
}

// Alt with a menu's letter opens that menu of the menu bar and types nothing. The box is not left
// while a menu or the menu bar has the keyboard: Escape gives it back to the box, unread; when the
// focus goes on from the menu bar to another control, the box is left then, and read.
TEST_F(WindowTest, AMenusAltKeyOpensItAndTheBoxIsLeftOnlyForAnotherControl) {
    Type(f().EditXA, QStringLiteral(" 1"));
    const Key altP{"Alt+P", Qt::Key_P, 'p', Qt::AltModifier};
    Send(QApplication::focusWidget(), altP);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), QString::fromUtf8(kMenus[4].caption));
    EXPECT_EQ(f().EditXA->text(), QStringLiteral(" 1"));
    Send(menu, {"Escape", Qt::Key_Escape, 0, Qt::NoModifier});
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    EXPECT_TRUE(f().EditXA->hasFocus());
    EXPECT_EQ(f().EditXA->text(), QStringLiteral(" 1"));
    EXPECT_EQ(PtA.X, 0) << "the box was not left";

    Send(QApplication::focusWidget(), altP);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // Closed otherwise (a click outside), the menu leaves the keyboard with the menu bar.
    menu->hide();
    EXPECT_FALSE(f().EditXA->hasFocus());
    EXPECT_EQ(PtA.X, 0);
    f().EditXB->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(PtA.X, 1) << "the box was left for another control";
    EXPECT_TRUE(errors.isEmpty());
}

// A(−2,−1) B(2,−1) C(2,1) D(−2,1), then A's x typed as 2 (A onto B, not yet read), then Alt+G
// and Tab in one burst: Go presses on the state of its moment, and Tab's refresh then undoes it.
TEST_F(WindowTest, AcceleratorActsAtThePressOnTheStateOfThatMoment) {
    TypeVertices(kRectangle);
    ASSERT_TRUE(f().BitBtnGo->isEnabled());
    Type(f().EditXA, QStringLiteral("2"));
    Send(f().EditXA, {"Alt+G", Qt::Key_G, 'g', Qt::AltModifier});
    EXPECT_TRUE(f().PanelG->isVisible()) << "constructed at the press, on the stored rectangle";
    EXPECT_TRUE(f().EditXA->hasFocus());
    Send(f().EditXA, {"Tab", Qt::Key_Tab, '\t', Qt::NoModifier});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_FALSE(f().PanelG->isVisible());
    // Nothing is left to happen later: no click arrives after the refresh.
    QTest::qWait(300);
    EXPECT_FALSE(f().PanelG->isVisible());
    const QImage picture = Picture();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) red += platform::FromQRgb(picture.pixel(x, y)) == platform::clRed;
    EXPECT_EQ(red, 0) << "no construction on the collapsed plate";

    // Alt+H and a digit at once: the digit goes where the press put the focus, the note.
    Type(f().EditXB, QStringLiteral("3"));
    Send(f().EditXB, {"Alt+H", Qt::Key_H, 'h', Qt::AltModifier});
    Send(QApplication::focusWidget(), {"7", Qt::Key_7, '7', Qt::NoModifier});
    EXPECT_TRUE(f().MemoSetsumei->hasFocus());
    EXPECT_EQ(f().EditXB->text(), QStringLiteral(" 3.00")) << "read and rewritten as the focus left";
}

TEST_F(WindowTest, AcceleratorLettersIgnoreShiftAndEnterPressesTheFocusedButton) {
    DismissNote();
    const struct {
        const char* name;
        QWidget* focus;
        Key key;
    } rows[] = {
        {"Alt+Shift+H in a box", f().EditXB, {"", Qt::Key_H, 'H', Qt::AltModifier | Qt::ShiftModifier}},
        {"Shift+H on Exit", f().BitBtnExit, {"", Qt::Key_H, 'H', Qt::ShiftModifier}},
        {"Enter on Help", f().BitBtnSetsumei, {"", Qt::Key_Return, '\r', Qt::NoModifier}},
        {"keypad Enter on Help", f().BitBtnSetsumei, {"", Qt::Key_Enter, '\r', Qt::KeypadModifier}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.focus->setFocus(Qt::OtherFocusReason);
        Idle();
        Send(row.focus, row.key);
        EXPECT_TRUE(f().MemoSetsumei->isVisible()) << "Help was pressed at once";
        EXPECT_TRUE(f().MemoSetsumei->hasFocus());
        HideNote();
    }
    f().EditXA->setFocus(Qt::OtherFocusReason);
    Send(f().EditXA, {"Alt+Shift+X", Qt::Key_X, 'X', Qt::AltModifier | Qt::ShiftModifier});
    EXPECT_FALSE(f().isVisible());
}

TEST_F(WindowTest, HidingTheControlWithTheFocusLeavesItWithTheWindow) {
    // A click on the note hides it; the next key reaches no box.
    DismissNote();
    EXPECT_EQ(QApplication::focusWidget(), &f());
    EXPECT_TRUE(f().EditXA->selectedText().isEmpty());
    Send(QApplication::focusWidget(), {"7", Qt::Key_7, '7', Qt::NoModifier});
    EXPECT_EQ(f().EditXA->text(), QStringLiteral(" 0.00"));

    // The G row hides under the focus at a click on the plane: the focus does not pass on to
    // Exit, where Space would close the program.
    TypeVertices(kRectangle);
    QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
    ASSERT_TRUE(f().PanelG->isVisible());
    f().EditYG->setFocus(Qt::MouseFocusReason);
    ClickAt(1, 1);
    EXPECT_FALSE(f().PanelG->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &f());
    Send(&f(), {"Space", Qt::Key_Space, ' ', Qt::NoModifier});
    EXPECT_TRUE(f().isVisible());
}

TEST_F(WindowTest, TabFromTheWindowGoesToTheEndsOfTheTabOrder) {
    DismissNote();
    const struct {
        const char* name;
        Key key;
        QWidget* lands;
    } rows[] = {
        {"Tab", {"", Qt::Key_Tab, '\t', Qt::NoModifier}, f().EditXA},
        {"Shift+Tab", {"", Qt::Key_Backtab, 0, Qt::ShiftModifier}, f().EditYP},
    };
    for (const auto& row : rows) {
        f().setFocus(Qt::OtherFocusReason);
        Send(&f(), row.key);
        EXPECT_EQ(QApplication::focusWidget(), row.lands) << row.name;
    }
}

TEST_F(WindowTest, NoteHidesOnlyOnALeftClickOverIt) {
    QWidget* note = f().MemoSetsumei->viewport();
    const QPoint inside(40, 30);
    QTest::mouseClick(note, Qt::MiddleButton, {}, inside);
    EXPECT_TRUE(f().MemoSetsumei->isVisible()) << "middle click";
    // Pressed on the note, released over the plane left of it: the release still goes to the
    // note, which took the press.
    QTest::mousePress(note, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(note, Qt::LeftButton, {}, QPoint(-30, 30));
    EXPECT_TRUE(f().MemoSetsumei->isVisible()) << "released off the note";
    QTest::mouseClick(note, Qt::LeftButton, {}, inside);
    EXPECT_FALSE(f().MemoSetsumei->isVisible());
}

// Tab from the last vertex box: its refresh runs before the next control is chosen, so a
// figure that turns Go on sends the focus to Go, and Enter then constructs. A figure Go
// refuses passes over Go; one that turns Go off leaves the focus with the window, where
// neither Enter nor Space does anything.
TEST_F(WindowTest, TabFromTheLastBoxChoosesTheNextControlAfterItsRefresh) {
    DismissNote();
    TypeVertices(kRectangle);
    ASSERT_TRUE(f().BitBtnGo->isEnabled());
    const struct {
        const char* name;
        const char* yd;  // D's y; A, B and C stay those of the rectangle
        QWidget* lands;
    } rows[] = {
        {"Go turns off: CD crosses AB", "-3", &f()},
        {"Go stays off", "-4", f().BitBtnExit},
        {"Go turns on", "1", f().BitBtnGo},
        {"Go stays on", "2", f().BitBtnGo},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Type(f().EditYD, QString::fromLatin1(row.yd));
        Tab();
        EXPECT_EQ(QApplication::focusWidget(), row.lands);
        if (row.lands != f().BitBtnGo) continue;
        Send(f().BitBtnGo, {"Enter", Qt::Key_Return, '\r', Qt::NoModifier});
        EXPECT_TRUE(f().PanelG->isVisible()) << "constructed";
        EXPECT_TRUE(f().isVisible());
    }
    EXPECT_TRUE(errors.isEmpty());
    // Shift+Tab goes back along the same order, and on from the first box round to the last.
    for (auto [from, lands] : {std::pair{f().EditXB, f().EditYA}, {f().EditXA, f().EditYP}}) {
        Type(from, QStringLiteral("-2"));
        Send(from, {"Shift+Tab", Qt::Key_Backtab, 0, Qt::ShiftModifier});
        EXPECT_EQ(QApplication::focusWidget(), lands);
    }
}

// F9 and F2 press the switches below Go from any control, a box included, without typing or
// moving the focus; with a modifier they are not theirs.
TEST_F(WindowTest, FunctionKeysPressTheSwitchesWhereverTheFocusIs) {
    TypeVertices(kRectangle);
    Type(f().EditXA, QStringLiteral("-3"));
    const Key f9{"F9", Qt::Key_F9, 0, Qt::NoModifier}, f2{"F2", Qt::Key_F2, 0, Qt::NoModifier};
    for (const Key& k : {f9, f2, Key{"Shift+F9", Qt::Key_F9, 0, Qt::ShiftModifier}, Key{"Ctrl+F2", Qt::Key_F2, 0, Qt::ControlModifier}})
        Send(f().EditXA, k);
    EXPECT_EQ(f().BitBtnAverage->text(), QStringLiteral("●平均"));
    EXPECT_EQ(f().BitBtnExact->text(), QStringLiteral("●分数"));
    EXPECT_TRUE(f().EditXA->hasFocus());
    EXPECT_EQ(f().EditXA->text(), QStringLiteral("-3"));
    for (const Key& k : {f9, f2}) Send(f().EditXA, k);
    EXPECT_EQ(f().BitBtnAverage->text(), QStringLiteral("○平均"));
    EXPECT_EQ(f().BitBtnExact->text(), QStringLiteral("○分数"));
    EXPECT_TRUE(errors.isEmpty());
}

// The focused control shows the focus mark once the keyboard has moved the focus, and only the
// focused one: a click before that leaves the window as it always looked. The mark is a dotted
// line the design's inset inside a button's edges, and inside the note's.
TEST_F(WindowTest, TheFocusMarkShowsOnTheFocusedControlOnceTheKeyboardHasMovedTheFocus) {
    DismissNote();
    TBitBtn* average = f().BitBtnAverage;
    const QImage plain = average->grab().toImage(), exactPlain = f().BitBtnExact->grab().toImage();
    // Clicked twice, it is off again and has the focus.
    QTest::mouseClick(average, Qt::LeftButton);
    QTest::mouseClick(average, Qt::LeftButton);
    ASSERT_TRUE(average->hasFocus());
    EXPECT_EQ(average->grab().toImage(), plain) << "no mark before the keyboard moved the focus";

    Send(average, {"Shift+Tab", Qt::Key_Backtab, 0, Qt::ShiftModifier});
    Send(QApplication::focusWidget(), {"Tab", Qt::Key_Tab, '\t', Qt::NoModifier});
    ASSERT_TRUE(average->hasFocus());
    const QImage marked = average->grab().toImage();
    ASSERT_EQ(marked.size(), plain.size());
    const QRect ring =
        QRect(QPoint(0, 0), plain.size()).adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset, -kFocusMarkInset);
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
            ++changed;
            const bool onRing = ((x == ring.left() || x == ring.right()) && y >= ring.top() && y <= ring.bottom()) ||
                                ((y == ring.top() || y == ring.bottom()) && x >= ring.left() && x <= ring.right());
            EXPECT_TRUE(onRing) << x << "," << y;
            EXPECT_EQ(marked.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
        }
    EXPECT_GT(changed, ring.width()) << "a dotted line all round";

    Send(average, {"Tab", Qt::Key_Tab, '\t', Qt::NoModifier});
    EXPECT_EQ(average->grab().toImage(), plain) << "the mark goes with the focus";
    EXPECT_NE(f().BitBtnExact->grab().toImage(), exactPlain);

    // Help's key gives the note the focus, and the note shows the mark inside its edges.
    const QImage notePlain = [&] {
        f().MemoSetsumei->show();
        const QImage image = f().MemoSetsumei->grab().toImage();
        f().MemoSetsumei->hide();
        return image;
    }();
    Send(QApplication::focusWidget(), {"Alt+H", Qt::Key_H, 'h', Qt::AltModifier});
    ASSERT_TRUE(f().MemoSetsumei->hasFocus());
    const QImage note = f().MemoSetsumei->grab().toImage();
    // Its row lies in the margin above the first line of text.
    const auto dots = [](const QImage& image) {
        int black = 0;
        for (int x = 0; x < image.width(); ++x) black += image.pixel(x, kNoteFocusMarkInset) == qRgb(0, 0, 0);
        return black;
    };
    EXPECT_GT(dots(note), note.width() / 3);
    EXPECT_EQ(dots(notePlain), 0);
}

// A key held down on X comes as presses alone, the X server asked so (platform/Keyboard.h): a
// press of a key that is down is its repeat and presses nothing, until the key is let go. Qt's
// own mark of a repeat, on a key of no scan code, says the same.
TEST_F(WindowTest, APressOfAKeyThatIsDownIsItsRepeat) {
    TypeVertices(kRectangle);
    f().BitBtnNext->setFocus(Qt::TabFocusReason);
    const auto enter = [&](QEvent::Type type, quint32 code, quint64 time, bool marked = false) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, code, 0, 0, QStringLiteral("\r"), marked);
        key.setTimestamp(time);
        QApplication::sendEvent(f().BitBtnNext, &key);
    };
    enter(QEvent::KeyPress, 36, 1000);
    enter(QEvent::KeyPress, 36, 1660);
    enter(QEvent::KeyPress, 36, 1700);
    enter(QEvent::KeyRelease, 36, 1720);
    EXPECT_EQ(Lesson().StageShown, 1) << "held: one press";
    enter(QEvent::KeyPress, 36, 2000);
    enter(QEvent::KeyRelease, 36, 2100);
    EXPECT_EQ(Lesson().StageShown, 2) << "let go and pressed again";
    enter(QEvent::KeyPress, 0, 0, true);
    EXPECT_EQ(Lesson().StageShown, 2) << "Qt's repeat";
    EXPECT_TRUE(f().BitBtnNext->hasFocus());
}

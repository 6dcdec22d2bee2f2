#include "WindowFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>

using namespace pondrel;

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem) {
    EXPECT_EQ(f().size(), kDesignSize);
    EXPECT_EQ(f().windowTitle(), QString(44, QChar(0x3000)) + QStringLiteral("ポンドレル"));
    const struct {
        const char* name;
        QWidget* control;
        QRect geometry;
    } rows[] = {
        {"surface", f().MivoImage, {0, 0, 629, 498}},
        {"right panel", f().PanelMain, {629, 0, 129, 498}},
        {"row P", f().PanelP, {1, 1, 127, 39}},
        {"row A", f().PanelA, {1, 40, 127, 39}},
        {"row B", f().PanelB, {1, 79, 127, 39}},
        {"row C", f().PanelC, {1, 118, 127, 39}},
        {"row D", f().PanelD, {1, 157, 127, 39}},
        {"row G", f().PanelG, {1, 196, 127, 39}},
        {"x box", f().EditXA, {26, 10, 39, 20}},
        {"y box", f().EditYD, {73, 10, 39, 20}},
        {"Go", f().BitBtnGo, {31, 286, 77, 29}},
        {"exit panel", f().PanelExit, {1, 386, 127, 111}},
        {"Help", f().BitBtnSetsumei, {28, 2, 77, 29}},
        {"Exit", f().BitBtnExit, {26, 71, 77, 29}},
        {"note, centred over the surface", f().MemoSetsumei, {74, 22, 481, 453}},
    };
    for (const auto& row : rows) EXPECT_EQ(row.control->geometry(), row.geometry) << row.name;
    EXPECT_EQ(f().MivoImage->Dots(), 50);
    EXPECT_EQ(f().children().last(), f().MemoSetsumei) << "the note is drawn above the surface";
}

TEST_F(WindowTest, CaptionsAndTheirFaces) {
    const struct {
        const char* name;
        QWidget* control;
        QString text;
        TFaceRole face;
    } rows[] = {
        {"row A", f().PanelA, RowCaption("&A"), TFaceRole::Row},
        {"row G", f().PanelG, RowCaption("G"), TFaceRole::Row},
        {"box", f().EditXA, QStringLiteral(" 0.00"), TFaceRole::Box},
        {"Go", f().BitBtnGo, QStringLiteral("実行 &G"), TFaceRole::Go},
        {"Help", f().BitBtnSetsumei, QStringLiteral("説明 &H"), TFaceRole::HelpExit},
        {"Exit", f().BitBtnExit, QStringLiteral("終了 &X"), TFaceRole::HelpExit},
        {"note", f().MemoSetsumei, QString(), TFaceRole::Note},
        {"window", &f(), QString(), TFaceRole::Window},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (auto* panel = qobject_cast<TPanel*>(row.control)) {
            EXPECT_EQ(panel->Caption(), row.text);
        }
        if (auto* box = qobject_cast<TEdit*>(row.control)) {
            EXPECT_EQ(box->text(), row.text);
        }
        if (auto* button = qobject_cast<TBitBtn*>(row.control)) {
            EXPECT_EQ(button->text(), row.text);
        }
        const QFontInfo face(row.control->font());
        const TFace& want = FaceOf(row.face);
        EXPECT_EQ(face.family(), QString::fromUtf8(want.family)) << "the face is installed and used";
        EXPECT_EQ(face.pixelSize(), want.pixels);
        EXPECT_EQ(face.bold(), want.bold);
    }
    EXPECT_EQ(f().MemoSetsumei->toPlainText().split(u'\n'), SetsumeiLines());
    EXPECT_EQ(SetsumeiLines().size(), 32);
    EXPECT_TRUE(f().EditXP->isReadOnly());
    EXPECT_TRUE(f().EditXG->isReadOnly());
    EXPECT_FALSE(f().EditXA->isReadOnly());
}

TEST_F(WindowTest, TabRunsFromTheNoteDownTheRowsThenTheButtons) {
    TypeVertices({{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}});
    ASSERT_TRUE(f().BitBtnGo->isEnabled());
    QTest::mouseClick(f().BitBtnSetsumei, Qt::LeftButton);
    ASSERT_TRUE(f().MemoSetsumei->hasFocus());
    // Every box left refreshes the figure, which hides the G row: Tab never reaches it.
    const std::vector<QWidget*> expected = {f().EditXA, f().EditYA, f().EditXB, f().EditYB, f().EditXC,
                                            f().EditYC, f().EditXD, f().EditYD, f().BitBtnGo, f().BitBtnExit,
                                            f().BitBtnSetsumei, f().EditXP, f().EditYP, f().EditXA};
    std::vector<QWidget*> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Tab();
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_FALSE(f().MemoSetsumei->isVisible());
    EXPECT_TRUE(f().isVisible()) << "Tab pressed nothing";
}

TEST_F(WindowTest, NoteHasTheFocusAtStartAndHidesOnAClick) {
    EXPECT_TRUE(f().MemoSetsumei->isVisible());
    EXPECT_TRUE(f().MemoSetsumei->hasFocus());
    // A click on the surface beside the note does not take the focus.
    MoveTo({10, 10});
    Press({10, 10});
    EXPECT_TRUE(f().MemoSetsumei->isVisible());
    EXPECT_TRUE(f().MemoSetsumei->hasFocus());
    // A click anywhere on the note, its text included, hides it.
    QTest::mouseClick(f().MemoSetsumei->viewport(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FALSE(f().MemoSetsumei->isVisible());
    // Help brings it back, with the focus, at the place it was given at creation.
    f().resize(780, 560);
    QTest::mouseClick(f().BitBtnSetsumei, Qt::LeftButton);
    EXPECT_TRUE(f().MemoSetsumei->isVisible());
    EXPECT_TRUE(f().MemoSetsumei->hasFocus());
    EXPECT_EQ(f().MemoSetsumei->pos(), QPoint(74, 22));
    EXPECT_EQ(f().MivoImage->geometry(), QRect(0, 0, 651, 560));
    EXPECT_EQ(f().PanelExit->geometry(), QRect(1, 448, 127, 111));
}

TEST_F(WindowTest, TabFromTheNoteHidesIt) {
    Tab();
    EXPECT_FALSE(f().MemoSetsumei->isVisible());
    EXPECT_TRUE(f().EditXA->hasFocus());
}

TEST_F(WindowTest, AcceleratorsWorkOnlyForEnabledVisibleButtons) {
    QTest::mouseClick(f().PanelC, Qt::LeftButton, {}, QPoint(5, 5));
    Type(f().EditXA, QStringLiteral("1.5"));
    ASSERT_FALSE(f().BitBtnGo->isEnabled());
    ASSERT_EQ(CurVertex, 2);
    // Alt+G on a disabled Go does nothing; Alt+A of a row panel does nothing either: it
    // neither selects A nor moves the focus.
    QTest::keyClick(f().EditXA, Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(f().EditXA, Qt::Key_A, Qt::AltModifier);
    QTest::qWait(250);
    EXPECT_FALSE(f().PanelG->isVisible());
    EXPECT_TRUE(f().EditXA->hasFocus());
    EXPECT_EQ(CurVertex, 2);
    EXPECT_EQ(f().PanelP->Caption(), RowCaption("C"));
    // Alt+H presses Help, which shows and focuses the note.
    QTest::keyClick(f().EditXA, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f().MemoSetsumei->isVisible(); }));
    EXPECT_TRUE(f().MemoSetsumei->hasFocus());
    // A hidden Help button does not answer.
    f().BitBtnSetsumei->hide();
    f().EditXA->setFocus();
    QTest::keyClick(f().EditXA, Qt::Key_H, Qt::AltModifier);
    QTest::qWait(250);
    EXPECT_FALSE(f().MemoSetsumei->isVisible());
    // Alt+X closes the window.
    QTest::keyClick(f().EditXA, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f().isVisible(); }));
}

TEST_F(WindowTest, PlainLetterWhileAButtonHasTheFocus) {
    f().BitBtnSetsumei->setFocus();
    QTest::keyClick(f().BitBtnSetsumei, Qt::Key_G);  // Go is disabled: nothing
    EXPECT_FALSE(f().PanelG->isVisible());
    EXPECT_TRUE(f().isVisible());
    QTest::keyClick(f().BitBtnSetsumei, Qt::Key_X);
    EXPECT_FALSE(f().isVisible());
}

// Another window taking the activation (another program, a popup, the error box itself) is
// not the pupil leaving a box or the note: a bad text must not raise its error box again
// each time the window is left, and the note stays up.
TEST_F(WindowTest, LosingTheActivationIsNotAnExit) {
    QWidget other;
    auto switchAway = [&] {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        f().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    };
    switchAway();
    EXPECT_TRUE(f().MemoSetsumei->isVisible());
    EXPECT_TRUE(f().MemoSetsumei->hasFocus());
    Type(f().EditXA, QStringLiteral("1.5x"));
    switchAway();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(f().EditXA->hasFocus());
    EXPECT_EQ(f().EditXA->text(), QStringLiteral("1.5x"));
    Tab();  // leaving the box for another control is an exit
    EXPECT_EQ(errors, QStringList{QStringLiteral("'1.5x' は浮動小数点数ではありません.")});
}

// The note's boxes drawn with line characters only join up when every line is exactly as
// high as the face's pixel size.
TEST_F(WindowTest, NoteLinesAreAsHighAsItsFace) {
    const QTextDocument* note = f().MemoSetsumei->document();
    const int pixels = FaceOf(TFaceRole::Note).pixels;
    int lines = 0;
    for (QTextBlock b = note->begin(); b.next().isValid(); b = b.next()) {
        const qreal step = note->documentLayout()->blockBoundingRect(b.next()).top() -
                           note->documentLayout()->blockBoundingRect(b).top();
        EXPECT_EQ(step, pixels * b.layout()->lineCount()) << "line " << b.blockNumber() + 1;
        lines += b.layout()->lineCount();
    }
    EXPECT_GE(lines, SetsumeiLines().size() - 1);
}

TEST_F(WindowTest, ExitButtonClosesTheWindow) {
    QTest::mouseClick(f().BitBtnExit, Qt::LeftButton);
    EXPECT_FALSE(f().isVisible());
}

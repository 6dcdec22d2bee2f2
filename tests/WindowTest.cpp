#include "WindowFixture.h"
#include "program/Lesson.h"
#include "program/Vertices.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>

using namespace pondrel;

namespace {

// Whether anything but `background` is drawn in `area` of `image`.
bool Drawn(const QImage& image, const QRect& area, const QColor& background) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background.rgb()) return true;
    return false;
}

}  // namespace

TEST_F(WindowTest, AtStartTheNoteIsCentredOverTheSurfaceAndDrawnAboveIt) {
    // The client area below the menu bar has the design size.
    EXPECT_EQ(f().Client()->size(), ToQSize(kDesignSize));
    EXPECT_EQ(f().Client()->geometry(), QRect(QPoint(0, f().MenuBar()->height()), ToQSize(kDesignSize)));
    EXPECT_GT(f().MenuBar()->height(), 0);
    EXPECT_EQ(f().size(), ToQSize(kDesignSize) + QSize(0, f().MenuBar()->height()));
    EXPECT_EQ(f().windowTitle(), WindowTitle(QGuiApplication::platformName()));
    EXPECT_EQ(f().Form().MivoImage.Dots(), 50);
    const QRectF note = f().MemoSetsumei->geometry(), surface = f().MivoImage->geometry();
    EXPECT_TRUE(surface.contains(note));
    // As near the middle as whole pixels allow.
    EXPECT_LE(qAbs(note.center().x() - surface.center().x()), 0.5);
    EXPECT_LE(qAbs(note.center().y() - surface.center().y()), 0.5);
    // The note's margin shows its own colour, not the surface under it.
    const QPoint margin = f().MemoSetsumei->geometry().topLeft() + QPoint(1, 1);
    const QColor noteColour = f().MemoSetsumei->palette().color(QPalette::Base);
    ASSERT_NE(Picture().pixel(f().MivoImage->mapFrom(f().Client(), margin)), noteColour.rgb());
    EXPECT_EQ(f().Client()->grab().toImage().pixel(margin), noteColour.rgb()) << "the note is drawn above the surface";
}

// The name shows in the title bar: centred by padding where the window manager draws the title
// (X11), the name alone where the program draws it (Wayland's client-side decorations).
TEST(WindowTitle, PadsTheNameOnlyOnX11) {
    const QString name = QStringLiteral("ポンドレル");
    const struct {
        const char* platform;
        QString title;
    } rows[] = {
        {"xcb", QString(44, QChar(0x3000)) + name},
        {"wayland", name},
        {"wayland-egl", name},
        {"offscreen", name},
    };
    for (const auto& row : rows) EXPECT_EQ(WindowTitle(QString::fromLatin1(row.platform)), row.title) << row.platform;
}

// At any size the right panel keeps its width against the window's right edge and the surface
// takes the rest, below the menu bar; in the panel the rows stay stacked at the top and the exit
// panel at the bottom.
TEST_F(WindowTest, ThePanelStaysDockedAtEverySize) {
    const std::vector<TPanel*> rows = {f().PanelP, f().PanelA, f().PanelB, f().PanelC, f().PanelD, f().PanelG};
    const QSize design = f().size();
    for (const QSize size : {design, f().maximumSize(), f().minimumSize(), design}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        f().resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f().size() == size; }));
        EXPECT_EQ(f().Client()->geometry(), f().rect().adjusted(0, f().MenuBar()->height(), 0, 0));
        const QRect window = f().Client()->rect(), panel = f().PanelMain->geometry();
        EXPECT_EQ(panel.width(), kPanelMainWidth);
        EXPECT_EQ(panel.right(), window.right());
        EXPECT_EQ(panel.top(), window.top());
        EXPECT_EQ(panel.bottom(), window.bottom());
        EXPECT_EQ(f().MivoImage->geometry(), QRect(window.topLeft(), QPoint(panel.left() - 1, window.bottom())));

        // Inside the panel's bevel.
        const QRect inside = f().PanelMain->contentsRect();
        int top = inside.top();
        for (const TPanel* row : rows) {
            EXPECT_EQ(row->geometry().top(), top) << row->Caption().toStdString();
            EXPECT_EQ(row->geometry().left(), inside.left());
            EXPECT_EQ(row->geometry().right(), inside.right());
            top = row->geometry().bottom() + 1;
        }
        const QRect exit = f().PanelExit->geometry();
        EXPECT_EQ(exit.bottom(), inside.bottom());
        EXPECT_EQ(exit.left(), inside.left());
        EXPECT_EQ(exit.right(), inside.right());
        EXPECT_GT(exit.top(), top) << "clear of the rows";
    }
}

// Each row's two boxes sit over the gaps of its caption: the letter, the comma and the closing
// bracket show around them, and each box shows its number.
TEST_F(WindowTest, EachRowShowsItsCaptionAroundItsBoxes) {
    TypeVertices({{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}});
    QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
    ASSERT_TRUE(f().PanelG->isVisible());
    const auto rowBoxes = f().Boxes();
    for (int i = 0; i < kRowCount; ++i) {
        TPanel* const row = f().Rows()[i];
        const TEdit *x = rowBoxes[2 * i], *y = rowBoxes[2 * i + 1];
        SCOPED_TRACE(row->Caption().toStdString());
        const QRect inside = row->contentsRect();
        ASSERT_TRUE(inside.contains(x->geometry()));
        ASSERT_TRUE(inside.contains(y->geometry()));
        ASSERT_LT(x->geometry().right(), y->geometry().left());
        const QImage shown = row->grab().toImage();
        const QColor face = row->palette().color(QPalette::Window);
        const auto strip = [&](int left, int right) {
            return QRect(QPoint(left, inside.top()), QPoint(right, inside.bottom()));
        };
        EXPECT_TRUE(Drawn(shown, strip(inside.left(), x->geometry().left() - 1), face)) << "the letter";
        EXPECT_TRUE(Drawn(shown, strip(x->geometry().right() + 1, y->geometry().left() - 1), face)) << "the comma";
        EXPECT_TRUE(Drawn(shown, strip(y->geometry().right() + 1, inside.right()), face)) << "the bracket";
        for (const TEdit* box : {x, y}) {
            const QRect text = box->geometry().adjusted(2, 2, -2, -2);
            EXPECT_TRUE(Drawn(shown, text, box->palette().color(QPalette::Base))) << box->text().toStdString();
        }
    }
    // No vertex box covers another, across the rows either.
    const auto boxes = f().VertexBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(QRect(boxes[i]->mapTo(&f(), QPoint()), boxes[i]->size())
                             .intersects(QRect(boxes[j]->mapTo(&f(), QPoint()), boxes[j]->size())))
                << i << " and " << j;
}

TEST_F(WindowTest, CaptionsAndTheirFaces) {
    const struct {
        const char* name;
        QWidget* control;
        QString text;
        TFaceRole face;
    } rows[] = {
        {"row A", f().PanelA, QString::fromStdString(RowCaption("&A")), TFaceRole::Row},
        {"row G", f().PanelG, QString::fromStdString(RowCaption("G")), TFaceRole::Row},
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
    QStringList lines;
    for (const std::string& line : SetsumeiLines()) lines << QString::fromStdString(line);
    EXPECT_EQ(f().MemoSetsumei->toPlainText().split(u'\n'), lines);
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
    // Every box left refreshes the figure, which hides the G row: Tab never reaches it. The plate
    // shows no stage, so ◀ is off and Tab passes it.
    const std::vector<QWidget*> expected = {f().EditXA, f().EditYA, f().EditXB, f().EditYB, f().EditXC,
                                            f().EditYC, f().EditXD, f().EditYD, f().BitBtnGo, f().BitBtnExit,
                                            f().BitBtnAverage, f().BitBtnExact, f().BitBtnNext, f().BitBtnSetsumei,
                                            f().EditXP, f().EditYP, f().EditXA, f().EditYA};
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
    const QPoint given = f().MemoSetsumei->pos();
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
    EXPECT_EQ(f().MemoSetsumei->pos(), given);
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
    EXPECT_EQ(f().EditXA->text(), QStringLiteral("1.5")) << "Alt never types";
    EXPECT_EQ(CurVertex, 2);
    EXPECT_EQ(f().PanelP->Caption(), QString::fromStdString(RowCaption("C")));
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

namespace {

// The regions Qt hands the plane to repaint, as they come.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* view) { view->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

// F8 changes the stage's caption along the top edge and the figure in the middle; the plane
// repaints those, never the room between them.
TEST_F(WindowTest, AStageStepRepaintsTheCaptionAndTheFigureApart) {
    DismissNote();
    const auto boxes = f().VertexBoxes();
    const char* worked[] = {"0", "0", "4", "0", "4", "2", "0", "4"};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(QString::fromLatin1(worked[i]));
    f().Form().EditXAExit();
    ASSERT_TRUE(f().Form().OpenStage(kCentroidG1));
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    PaintedRegions regions(f().MivoImage);
    f().Form().Command(TCommand::NextStage);
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    ASSERT_EQ(Lesson().StageShown, kMediansCBD);
    const QRect caption(0, 0, f().MivoImage->width(), 24), figure = QRect(PixelOf(0, 4), PixelOf(4, 0)).adjusted(-8, -8, 16, 16);
    EXPECT_TRUE(regions.painted.intersects(caption));
    EXPECT_TRUE(regions.painted.intersects(figure));
    EXPECT_FALSE(regions.painted.contains(PixelOf(-3, 1))) << "left of the figure, below the caption";
    EXPECT_FALSE(regions.painted.contains(PixelOf(2, 4.5))) << "between the caption and the figure";
    EXPECT_TRUE(errors.isEmpty());
}

// The window at any size: the figure follows the surface, and the size stays usable.
#include "WindowFixture.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include <QScreen>

using namespace pondrel;

namespace {

const std::array<TRealPoint, 4> kRectangle = {{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}};

}  // namespace

// A window made larger, then smaller, with a construction shown and a box holding text that is
// not a number yet: the figure is drawn again around the new centre from the stored vertices.
TEST_F(WindowTest, TheFigureFollowsTheSurfaceSize) {
    TypeVertices(kRectangle);
    QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
    ASSERT_TRUE(f().PanelG->isVisible());
    Type(f().EditYC, QStringLiteral("abc"));
    for (const QSize size : {QSize(790, 590), f().minimumSize(), ToQSize(kDesignSize)}) {
        SCOPED_TRACE(size.width());
        f().resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Picture().size() == f().MivoImage->size(); }));
        const TMivoImage& s = f().Form().MivoImage;
        EXPECT_EQ(QPoint(s.OriginX(), s.OriginY()), QPoint(s.Width() / 2, s.Height() / 2));
        EXPECT_EQ(Pixel(PixelOf(1.5, -1)), platform::clBlue) << "side AB around the new centre";
        EXPECT_EQ(Pixel(PixelOf(0, 0)), platform::clRed) << "G's circle, drawn again";
        EXPECT_EQ(Pixel({1, 1}), kStyle.Plane) << "outside";
        EXPECT_TRUE(f().PanelG->isVisible());
        EXPECT_EQ(f().EditXG->text(), QStringLiteral(" 0.00"));
        EXPECT_EQ(f().EditYC->text(), QStringLiteral("abc")) << "no box was read";
        EXPECT_TRUE(errors.isEmpty());
        // The read-out and a click agree with the drawing.
        MoveTo(PixelOf(2, 1));
        EXPECT_EQ(f().EditXP->text(), QStringLiteral(" 2.00"));
        EXPECT_EQ(f().EditYP->text(), QStringLiteral(" 1.00"));
    }
}

TEST_F(WindowTest, AResizeReportsNoErrorForAFigureThatCouldNotBeDrawn) {
    TypeVertices(kRectangle);
    Type(f().EditXC, QStringLiteral("1e307"));
    Tab();
    ASSERT_EQ(errors.size(), 1);
    f().resize(700, 520);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Picture().size() == f().MivoImage->size(); }));
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(WindowTest, TheWindowSizeStaysUsable) {
    const QSize design = f().size();
    f().resize(1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f().size() != design; }));
    EXPECT_EQ(f().size(), f().minimumSize());
    const QRect go = f().BitBtnGo->geometry();
    EXPECT_LT(go.bottom(), f().PanelExit->geometry().top()) << "Go stays clear of the exit panel";
    for (const QWidget* below : {f().BitBtnAverage, f().BitBtnExact})
        EXPECT_LT(below->geometry().bottom(), f().PanelExit->geometry().top()) << "so do the switches below it";
    EXPECT_GT(f().MivoImage->width(), 100);

    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens()) largest = largest.expandedTo(screen->size());
    f().resize(16000, 16000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f().size() != f().minimumSize(); }));
    EXPECT_LE(f().width(), largest.width());
    EXPECT_LE(f().height(), largest.height());
    EXPECT_LE(Picture().width(), largest.width());
}

// A screen that changes its size (a projector, a new resolution) moves the largest size with
// it, whether its whole geometry changes or only the part panels leave free. The window's
// limit here is the one it had while the screen was smaller.
TEST_F(WindowTest, TheLargestSizeFollowsAScreenThatChangesItsSize) {
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens()) largest = largest.expandedTo(screen->size());
    ASSERT_GT(largest.width(), kDesignSize.Width) << "a screen larger than the window";
    for (QScreen* screen : QGuiApplication::screens()) {
        for (const auto changed : {&QScreen::geometryChanged, &QScreen::availableGeometryChanged}) {
            f().setMaximumSize(ToQSize(kDesignSize));
            (screen->*changed)(screen->geometry());
            EXPECT_EQ(f().maximumSize(), largest) << screen->name().toStdString();
        }
    }
}

// A resize without a mouse move (from the keyboard, by a tiling window manager) moves the plane
// under a pointer that stays: the read-out and the next click take the point now under it.
// A pointer elsewhere leaves the read-out alone.
TEST_F(WindowTest, AfterAResizeThePointerReadsThePointNowUnderIt) {
    DismissNote();
    const QPoint at = PixelOf(1, 1);
    MoveTo(at);
    ASSERT_EQ(f().EditXP->text(), QStringLiteral(" 1.00"));
    // The origin moves 20 pixels right and 30 down: 0.4 and 0.6 of a unit.
    const QSize design = f().size();
    f().resize(design + QSize(40, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Picture().size() == f().MivoImage->size(); }));
    EXPECT_EQ(f().EditXP->text(), QStringLiteral(" 0.60"));
    EXPECT_EQ(f().EditYP->text(), QStringLiteral(" 1.60"));
    Press(at);
    EXPECT_EQ(PtA.X, 0.6);
    EXPECT_EQ(PtA.Y, 1.6);
    EXPECT_EQ(PixelOf(PtA.X, PtA.Y), at) << "placed under the pointer";

    QTest::mouseMove(f().PanelMain, QPoint(10, 10));
    f().resize(design);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Picture().size() == f().MivoImage->size(); }));
    EXPECT_EQ(f().EditXP->text(), QStringLiteral(" 0.60")) << "the pointer is over the panel";
    EXPECT_EQ(f().EditYP->text(), QStringLiteral(" 1.60"));
    EXPECT_TRUE(errors.isEmpty());
}

// The presentation view (F5) fills the screen, with the plane over all of it, and Esc gives the
// window back as it was: its place and size, the panel, and the picture pixel for pixel; and so
// from a maximised window, which stays maximised.
TEST_F(WindowTest, ThePresentationFillsTheScreenAndEscGivesTheWindowBack) {
    TypeVertices(kRectangle);
    QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "at its size");
        if (maximised) {
            const QSize unmaximised = f().size();
            f().showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return f().isMaximized() && f().size() != unmaximised && Picture().size() == f().MivoImage->size();
            }));
        }
        const QRect place = f().geometry();
        const QImage before = Picture();
        QTest::keyClick(&f(), Qt::Key_F5);
        const QSize screen = f().screen()->size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f().isFullScreen() && Picture().size() == screen; }));
        EXPECT_EQ(f().MivoImage->geometry(), QRect(QPoint(0, 0), screen)) << "the plane over the whole screen";
        EXPECT_GE(f().Control(TControl::PanelMain)->x(), screen.width()) << "the panel out of sight";
        EXPECT_GT(f().Form().MivoImage.Dots(), kDots);
        QTest::keyClick(&f(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f().isFullScreen() && Picture().size() == before.size(); }));
        EXPECT_EQ(f().geometry(), place);
        EXPECT_EQ(f().isMaximized(), maximised);
        EXPECT_TRUE(Picture() == before) << "the picture as it was";
        EXPECT_EQ(f().Form().MivoImage.Dots(), kDots);
        EXPECT_TRUE(errors.isEmpty());
    }
}

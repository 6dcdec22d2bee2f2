#include "WindowFixture.h"
#include "core/ExactCentroid.h"

using namespace pondrel;

TEST_F(WindowTest, ConstructionPixels) {
    TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
    QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
    const QPoint g = PixelOf(PtG.X, PtG.Y);
    // The red ring of 2.5 pixels around G. The joining lines run through G along (2, −1) and
    // (1, 1) on the screen; these pixels lie clear of them.
    for (QPoint d : {QPoint(0, 2), QPoint(0, -2)}) EXPECT_EQ(Pixel(g + d), platform::clRed) << d.y();
    for (QPoint d : {QPoint(0, 4), QPoint(0, -4), QPoint(4, 0)})
        EXPECT_NE(Pixel(g + d), platform::clRed) << d.x() << "," << d.y();
    // A median of each diagonal's triangles, a quarter of the way along.
    EXPECT_EQ(Pixel(PixelOf(3, 0.5)), 0xDD00FFu) << "median from B to the midpoint of DA";
    EXPECT_EQ(Pixel(PixelOf(0.5, 0.75)), 0x00DDFFu) << "median from A to the midpoint of CD";
    // The thick joining line G1–G2 crosses the column of its midpoint in red.
    const QPoint mid = PixelOf(2, 5.0 / 3);
    int red = 0;
    for (int dy = -2; dy <= 2; ++dy) red += Pixel(mid + QPoint(0, dy)) == platform::clRed;
    EXPECT_GE(red, 2);

    // The next refresh erases the construction and hides the G row.
    Type(f().EditXA, QStringLiteral("0"));
    Tab();
    EXPECT_FALSE(f().PanelG->isVisible());
    const QImage picture = Picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_NE(platform::FromQRgb(picture.pixel(x, y)), platform::clRed) << x << "," << y;
}

TEST_F(WindowTest, GoWithTheMouseRightAfterTypingUsesTheTypedValue) {
    TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
    Type(f().EditXC, QStringLiteral("4.234"));
    QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);  // the press moves the focus, which refreshes
    EXPECT_EQ(PtC.X, 4.234);
    EXPECT_EQ(f().EditXC->text(), QStringLiteral(" 4.23"));
    const auto exact = pondrel_test::ExactCentroid({{{"0", "0"}, {"4", "0"}, {"4.234", "2"}, {"0", "4"}}});
    EXPECT_NEAR(PtG.X, static_cast<double>(exact[0]), 1e-14);
    EXPECT_TRUE(f().PanelG->isVisible());
}

TEST_F(WindowTest, AltGKeepsTheFocusAndUsesTheLastRefresh) {
    TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
    Type(f().EditXC, QStringLiteral("3"));
    QTest::keyClick(f().EditXC, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f().PanelG->isVisible(); }));
    EXPECT_TRUE(f().EditXC->hasFocus());
    EXPECT_EQ(f().EditXC->text(), QStringLiteral("3"));
    EXPECT_NEAR(PtG.X, 16.0 / 9, 1e-15);
    EXPECT_EQ(f().EditXG->text(), QStringLiteral(" 1.78"));
    EXPECT_EQ(f().EditYG->text(), QStringLiteral(" 1.56"));
}

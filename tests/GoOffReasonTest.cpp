#include "ExpectError.h"
#include "WindowFixture.h"
#include "program/Construction.h"
#include "program/GoVerdict.h"

#include <QToolTip>

using namespace pondrel;

// Typed as written, three decimals on one line: refused, and the tooltip says so. Where the
// construction cannot be computed Go is off too, although the figure passes the test.
TEST_F(WindowTest, GoIsOffForDecimalsOnALineAndWhereTheConstructionWouldFail) {
    TypeVertices({{{0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}, {1, 0}}});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("頂点A、B、Cが一直線上にあります"));

    TypeVertices({{{-19.25, -29.5}, {-1, 1.36}, {0, 30.75}, {-8.707404820598148e286, 0}}});
    ASSERT_TRUE(QuadrilateralIsValid());
    EXPECT_ERROR(CentroidConstruction(PtA, PtB, PtC, PtD), core::EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("図形が大きすぎてかけません"));
}

// The figure a pupil enters sets the tooltip; a figure Go accepts clears it.
TEST_F(WindowTest, GoTooltipFollowsTheFigure) {
    DismissNote();
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("頂点A、B、C、Dが重なっています")) << "at start";
    TypeVertices({{{0, 0}, {2, 0}, {0, 2}, {2, 2}}});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("辺BCと辺DAが交わっています"));
    TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
    EXPECT_TRUE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QString());
    // A refresh that fails in drawing leaves Go off with its reason.
    Type(f().EditXA, QStringLiteral("1e307"));
    Tab();
    EXPECT_EQ(errors, QStringList{QStringLiteral("浮動小数点数のオーバーフロー.")});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("図形が大きすぎてかけません"));
}

// Qt hands tooltip events to a disabled widget too, so hovering a disabled Go shows the reason.
TEST_F(WindowTest, DisabledGoShowsItsTooltip) {
    DismissNote();
    ASSERT_FALSE(f().BitBtnGo->isEnabled());
    const QPoint centre = f().BitBtnGo->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, f().BitBtnGo->mapToGlobal(centre));
    QApplication::sendEvent(f().BitBtnGo, &hover);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("頂点A、B、C、Dが重なっています"));
    QToolTip::hideText();
}

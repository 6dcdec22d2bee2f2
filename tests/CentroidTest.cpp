#include "ExpectError.h"
#include "WindowFixture.h"

#include <random>

using namespace pondrel;

namespace {

// The area centroid of a simple polygon by the shoelace formula, independent of the
// construction.
TRealPoint ShoelaceCentroid(const std::array<TRealPoint, 4>& p) {
    long double area = 0, cx = 0, cy = 0;
    for (int i = 0; i < 4; ++i) {
        const TRealPoint& a = p[i];
        const TRealPoint& b = p[(i + 1) % 4];
        const long double cross = static_cast<long double>(a.X) * b.Y - static_cast<long double>(b.X) * a.Y;
        area += cross;
        cx += (static_cast<long double>(a.X) + b.X) * cross;
        cy += (static_cast<long double>(a.Y) + b.Y) * cross;
    }
    return {static_cast<double>(cx / (3 * area)), static_cast<double>(cy / (3 * area))};
}

}  // namespace

TEST_F(WindowTest, WorkedValues) {
    const struct {
        const char* name;
        std::array<TRealPoint, 4> v;
        TRealPoint g;
        const char *x, *y;
    } rows[] = {
        {"trapezium", {{{0, 0}, {4, 0}, {4, 2}, {0, 4}}}, {16.0 / 9, 14.0 / 9}, " 1.78", " 1.56"},
        {"square", {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}, {1, 1}, " 1.00", " 1.00"},
        {"concave, G on C", {{{0, 0}, {4, 0}, {1, 1}, {0, 4}}}, {1, 1}, " 1.00", " 1.00"},
        {"B on AC: the triangle ACD", {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}}, {2.0 / 3, 1.0 / 3}, " 0.67", " 0.33"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TypeVertices(row.v);
        ASSERT_TRUE(f().BitBtnGo->isEnabled());
        QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
        EXPECT_NEAR(PtG.X, row.g.X, 1e-15);
        EXPECT_NEAR(PtG.Y, row.g.Y, 1e-15);
        EXPECT_TRUE(f().PanelG->isVisible());
        EXPECT_EQ(f().EditXG->text(), QString::fromUtf8(row.x));
        EXPECT_EQ(f().EditYG->text(), QString::fromUtf8(row.y));
    }
}

TEST_F(WindowTest, CentroidIsTheAreaCentroidNotTheVertexAverage) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> grid(-300, 300);  // clicks land on multiples of 0.02
    std::uniform_real_distribution<double> anywhere(-6, 6);
    int tried = 0, concave = 0, awayFromAverage = 0;
    while (tried < 3000) {
        std::array<TRealPoint, 4> v;
        for (TRealPoint& p : v)
            p = tried % 2 ? TRealPoint{anywhere(random), anywhere(random)}
                          : TRealPoint{grid(random) * 0.02, grid(random) * 0.02};
        SetVertices(v);
        if (!QuadrilateralIsValid()) continue;
        // Leave out slivers, whose centroid is ill-conditioned for any method.
        double size = 0;
        for (const TRealPoint& a : v)
            for (const TRealPoint& b : v) size = std::max(size, std::hypot(a.X - b.X, a.Y - b.Y));
        const TRealPoint o = ShoelaceCentroid(v);
        const double area = std::fabs((SignedArea(v[0], v[1], v[2]) + SignedArea(v[2], v[3], v[0])));
        if (area < 0.05 * size * size) continue;
        ++tried;
        ConstructCentroid();
        const double tolerance = 1e-12 * size;
        ASSERT_NEAR(PtG.X, o.X, tolerance) << tried;
        ASSERT_NEAR(PtG.Y, o.Y, tolerance) << tried;
        const double ax = (v[0].X + v[1].X + v[2].X + v[3].X) / 4, ay = (v[0].Y + v[1].Y + v[2].Y + v[3].Y) / 4;
        if (std::hypot(o.X - ax, o.Y - ay) > 1e-6 * size) {
            ++awayFromAverage;
            EXPECT_GT(std::hypot(PtG.X - ax, PtG.Y - ay), 1e-6 * size);
        }
        const double a = SignedArea(v[0], v[1], v[2]), b = SignedArea(v[1], v[2], v[3]);
        const double c = SignedArea(v[2], v[3], v[0]), d = SignedArea(v[3], v[0], v[1]);
        concave += (a > 0) + (b > 0) + (c > 0) + (d > 0) == 3 || (a > 0) + (b > 0) + (c > 0) + (d > 0) == 1;
    }
    EXPECT_GT(concave, 300) << "concave plates are among the samples";
    EXPECT_GT(awayFromAverage, 2500) << "G is in general not the vertex average";
}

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
    const TRealPoint o = ShoelaceCentroid({{{0, 0}, {4, 0}, {4.234, 2}, {0, 4}}});
    EXPECT_NEAR(PtG.X, o.X, 1e-14);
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

TEST_F(WindowTest, ParallelDiagonalsRaiseTheDivisionErrorAndKeepG) {
    PtG = {7, 8};
    const struct {
        const char* name;
        std::array<TRealPoint, 4> v;
        const char* message;
        bool invalid;
    } rows[] = {
        {"A on C", {{{1, 1}, {3, 0}, {1, 1}, {0, 3}}}, "不正な浮動小数点数演算命令", true},
        {"all on one line", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, "不正な浮動小数点数演算命令", true},
        {"parallel diagonals", {{{0, 0}, {0, 1}, {2, 0}, {2, 1}}}, "0 による浮動小数点数除算", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetVertices(row.v);
        const QImage before = Picture();
        if (row.invalid)
            EXPECT_ERROR(ConstructCentroid(), core::EInvalidOp, row.message);
        else
            EXPECT_ERROR(ConstructCentroid(), core::EZeroDivide, row.message);
        EXPECT_EQ(PtG.X, 7);
        EXPECT_EQ(PtG.Y, 8);
        EXPECT_TRUE(Picture() == before) << "a construction that fails draws nothing";
    }
}

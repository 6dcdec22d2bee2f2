/*
 * Checks the canvas mainly by exact pixel counts. A small picture is cleared to white, shapes are
 * drawn in a border colour, and the pixels of one colour are counted and compared with a number
 * derived from the geometry or the font metrics. This works only while drawing blends no colours,
 * which the line and text tests confirm by accounting for the whole area. Pen and brush settings
 * persist between calls, so a test changes them before the call they affect.
 */
#include "platform/Image.h"

#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>


using namespace platform;

namespace {

constexpr TColor kBorder = 0xFF0000;
constexpr TColor kFill = 0x00FF00;
constexpr TColor kWhite = 0xFFFFFF;

struct Surface {
    // The size comes first because the first use of the canvas creates the picture at the
    // control's size. Afterwards the pen is kBorder and the brush kWhite.
    explicit Surface(int w, int h) {
        image.resize(w, h);
        canvas().SetPenColor(kBorder);
        canvas().SetBrushColor(kWhite);
        canvas().FillRect(canvas().ClipRect());
    }
    TCanvas& canvas() { return image.Canvas(); }
    // Needs at least one point. The loop starts with the first point again, a line of no length,
    // and the pen ends on the last point.
    void Polyline(std::initializer_list<QPoint> points) {
        canvas().MoveTo(points.begin()->x(), points.begin()->y());
        for (const QPoint& p : points) canvas().LineTo(p.x(), p.y());
    }
    int Count(TColor color) {
        int n = 0;
        for (int y = 0; y < image.Picture().height(); ++y)
            for (int x = 0; x < image.Picture().width(); ++x) n += canvas().Pixel(x, y) == color;
        return n;
    }
    TImage image;
};

}  // namespace

TEST(Canvas, PictureIsCreatedOnFirstUseAtTheControlSizeAndFollowsItsSize) {
    TImage image;
    int resized = 0;
    QObject::connect(&image, &TImage::Resize, [&] { ++resized; });
    image.resize(30, 20);
    // Reading Picture() does not create it; the Canvas() call that follows does.
    EXPECT_TRUE(image.Picture().isNull());
    image.Canvas().ClipRect();
    EXPECT_EQ(image.Picture().size(), QSize(30, 20));
    // Showing the control delivers its pending resize event, which must not count as a change
    // because the picture already has that size.
    image.show();
    EXPECT_EQ(resized, 0) << "the size it was made at";
    image.Canvas().SetBrushColor(kBorder);
    image.Canvas().FillRect(QRect(0, 0, 30, 20));
    image.resize(60, 40);
    // Waiting runs the event loop, so the picture may catch up after resize() has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return image.Canvas().ClipRect() == QRect(0, 0, 60, 40); }));
    EXPECT_EQ(resized, 1);
    // This pixel was kBorder before the resize, so white shows that the old content was not
    // carried over.
    EXPECT_EQ(image.Canvas().Pixel(5, 5), kWhite) << "blank, to be drawn again by its owner";
}

TEST(Canvas, LinesAreAliasedAndHitWholePixels) {
    Surface s(12, 12);
    s.Polyline({{2, 3}, {9, 3}});
    for (int x = 2; x <= 9; ++x) EXPECT_EQ(s.canvas().Pixel(x, 3), kBorder) << x;
    EXPECT_EQ(s.canvas().Pixel(2, 2), kWhite);
    EXPECT_EQ(s.canvas().Pixel(2, 4), kWhite);
    EXPECT_EQ(s.Count(kBorder) + s.Count(kWhite), 144) << "no blended colours";
    EXPECT_EQ(s.canvas().PenPos(), QPoint(9, 3));
}

TEST(FloodFill, BorderStyleOnSmallFixtures) {
    const struct {
        const char* name;
        bool gap;
        QPoint seed;
        int filled;  // pixels of the fill colour afterwards
    } rows[] = {
        {"outside a closed ring stays outside", false, {0, 0}, 20 * 20 - 10 * 10},
        {"inside a closed ring stays inside", false, {8, 8}, 8 * 8},
        {"a one-pixel gap lets the fill through", true, {0, 0}, 20 * 20 - 10 * 10 + 8 * 8 + 1},
        {"a seed on the border fills nothing", false, {5, 5}, 0},
        {"a seed outside the picture fills nothing", false, {-1, 3}, 0},
        {"a seed below the picture fills nothing", false, {3, 20}, 0},
    };
    for (const auto& row : rows) {
        Surface s(20, 20);
        // A 10 × 10 ring; with the gap, (10, 5) stays open.
        s.Polyline({{9, 5}, {5, 5}, {5, 14}, {14, 14}, {14, 5}, {row.gap ? 11 : 9, 5}});
        s.canvas().SetBrushColor(kFill);
        s.canvas().FloodFill(row.seed.x(), row.seed.y(), kBorder, TFillStyle::fsBorder);
        // The ring spans 5 to 14 both ways, 100 pixels with its inside, which is 8 × 8. Outside is
        // 400 − 100 = 300; through the gap the fill also takes the inside and the gap pixel, 300 +
        // 64 + 1 = 365.
        EXPECT_EQ(s.Count(kFill), row.filled) << row.name;
    }
}

TEST(FloodFill, SurfaceStyleFillsOnlyTheSeedsColour) {
    Surface s(20, 20);
    s.Polyline({{5, 5}, {14, 5}, {14, 14}, {5, 14}, {5, 5}});
    s.canvas().SetBrushColor(kFill);
    s.canvas().FloodFill(8, 8, kWhite, TFillStyle::fsSurface);
    EXPECT_EQ(s.Count(kFill), 64);
    // A seed of another colour fills nothing; filling with the surface colour itself ends.
    s.canvas().FloodFill(5, 5, kWhite, TFillStyle::fsSurface);
    EXPECT_EQ(s.Count(kFill), 64);
    s.canvas().SetBrushColor(kWhite);
    // Here the new colour equals the one being replaced, so recolouring a pixel cannot mark it as
    // done; the fill has to end by other means.
    s.canvas().FloodFill(0, 0, kWhite, TFillStyle::fsSurface);
    // 400 pixels less the 64 filled inside and the 36 of the ring leave 300.
    EXPECT_EQ(s.Count(kWhite), 400 - 64 - 36);
}

TEST(FloodFill, PixelsAlreadyOfTheFillColourDoNotStopIt) {
    Surface s(20, 20);
    s.canvas().SetPenColor(kFill);
    s.Polyline({{10, 0}, {10, 19}});  // a wall of the fill colour across the picture
    s.canvas().SetPenColor(kBorder);
    // Two equal points draw a single border pixel, the only one the fill must leave out.
    s.Polyline({{3, 3}, {3, 3}});
    s.canvas().SetBrushColor(kFill);
    s.canvas().FloodFill(0, 0, kBorder, TFillStyle::fsBorder);
    EXPECT_EQ(s.Count(kFill), 400 - 1);
    // This corner lies beyond the wall, so it shows that the fill crossed pixels that already had
    // its colour.
    EXPECT_EQ(s.canvas().Pixel(19, 19), kFill);
}

TEST(FloodFill, ThickSlantedOutlineCloses) {
    Surface s(60, 60);
    s.canvas().SetPenWidth(2);
    s.Polyline({{30, 3}, {57, 31}, {29, 56}, {4, 28}, {30, 3}});
    s.canvas().SetBrushColor(kFill);
    s.canvas().FloodFill(0, 0, kBorder, TFillStyle::fsBorder);
    EXPECT_EQ(s.canvas().Pixel(30, 30), kWhite) << "the fill leaked inside";
    // The outside corner must be filled too, or a fill that did nothing would pass the check on
    // the centre.
    EXPECT_EQ(s.canvas().Pixel(59, 59), kFill);
}

TEST(FloodFill, DeepSerpentineNeedsNoRecursion) {
    // Walls across every other row, with the gap alternating sides: one long path.
    const int n = 1001;
    Surface s(n, n);
    for (int y = 1; y < n; y += 2) {
        // The wall at y = 1 leaves x = 0 open, the one at y = 3 leaves x = n − 1 open, and so on
        // down.
        const bool left = (y / 2) % 2 == 0;
        s.Polyline({{left ? 1 : 0, y}, {left ? n - 1 : n - 2, y}});
    }
    s.canvas().SetBrushColor(kFill);
    s.canvas().FloodFill(0, 0, kBorder, TFillStyle::fsBorder);
    EXPECT_EQ(s.canvas().Pixel(n - 1, n - 1), kFill);
    // The 501 even rows are open over 1001 pixels and the 500 walls have one gap pixel apiece:
    // 501501 + 500 = 502001. One recursive call per pixel could go that deep.
    EXPECT_EQ(s.Count(kFill), n * (n / 2 + 1) + n / 2);
}

TEST(FloodFill, ClearBrushFillsNothing) {
    Surface s(10, 10);
    s.canvas().SetBrushColor(kFill);
    s.canvas().SetBrushStyle(TBrushStyle::bsClear);
    s.canvas().FloodFill(0, 0, kBorder, TFillStyle::fsBorder);
    EXPECT_EQ(s.Count(kFill), 0);
}

TEST(TextOut, CellIsPaintedOnlyWithASolidBrush) {
    for (TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
        Surface s(60, 30);
        s.canvas().SetBrushColor(kFill);
        s.canvas().SetBrushStyle(style);
        s.canvas().SetFontColor(kBorder);
        s.canvas().TextOut(5, 4, QStringLiteral("A"));
        const QFontMetrics m(s.canvas().Font());
        // The cell is the letter's advance wide and the font's height tall.
        const int cell = m.horizontalAdvance(QStringLiteral("A")) * m.height();
        const int ink = s.Count(kBorder);
        EXPECT_GT(ink, 0);
        if (style == TBrushStyle::bsSolid) {
            // Equality also means that no ink falls outside the cell.
            EXPECT_EQ(s.Count(kFill) + ink, cell) << "the cell is brush and ink only";
            EXPECT_EQ(s.canvas().Pixel(5, 4), kFill) << "the cell starts at the point";
            EXPECT_EQ(s.canvas().Pixel(4, 4), kWhite);
        } else {
            EXPECT_EQ(s.Count(kFill), 0);
        }
        EXPECT_EQ(s.Count(kWhite) + s.Count(kFill) + ink, 60 * 30) << "no antialiased text";
        // Writing moves the pen right by the text's advance and keeps its height.
        EXPECT_EQ(s.canvas().PenPos(), QPoint(5 + m.horizontalAdvance(QStringLiteral("A")), 4));
    }
}

TEST(Canvas, FarAwayCoordinatesAreSafe) {
    Surface s(20, 20);
    s.canvas().MoveTo(10, 10);
    // The vertical distance, −2147483657, does not fit in 32 bits. The line climbs at almost 45°
    // from (10, 10), so about ten of its pixels fall in the picture.
    s.canvas().LineTo(2147483647, -2147483647);
    s.canvas().TextOut(2147483647, 2147483647, QStringLiteral("D"));
    s.canvas().TextOut(-2147483647, 5, QStringLiteral("D"));
    EXPECT_EQ(s.canvas().Pixel(10, 10), kBorder);
    EXPECT_GT(s.Count(kBorder), 5);
}

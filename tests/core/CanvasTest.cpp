/*
 * Checks the canvas pixel by pixel: when a picture comes into being, which rectangles a drawing
 * step reports, and what lines, flood fills and text leave behind. The two cases on size and on
 * Unsettled use a bare TImage, because they depend on how the picture is first made. The others
 * draw on a Surface, a small white picture with the border pen already selected, and compare
 * single pixels or exact counts, so one stray or blended pixel can fail them.
 * ExpectChangesReported works differently: it copies the raster, runs a step, and holds the pixels
 * that differ against the rectangles sent through OnChange.
 */
#include "TestFace.h"
#include "core/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace core;

namespace {

// The three colours differ from one another, so their counts can be added up: when the sum equals
// the area of the picture, no pixel has a blended or unexpected colour.
constexpr TColor kBorder = 0xFF0000;
constexpr TColor kFill = 0x00FF00;
constexpr TColor kWhite = 0xFFFFFF;

// The constructor leaves the brush white, so a test that wants a visible fill sets kFill first;
// without that, Count(kFill) would stay 0 whatever the fill did.
struct Surface {
    explicit Surface(int w, int h) {
        pondrel_test::UseTestFace();
        image.SetSize(w, h);
        canvas().SetPenColor(kBorder);
        canvas().SetBrushColor(kWhite);
        canvas().FillRect(canvas().ClipRect());
    }
    TCanvas& canvas() { return image.Canvas(); }
    // LineTo also goes to the first point, so a list that repeats one point, such as {{3, 3}, {3,
    // 3}}, still paints that pixel. The list needs at least one point, since begin() is read
    // unchecked.
    void Polyline(std::initializer_list<TPoint> points) {
        canvas().MoveTo(points.begin()->X, points.begin()->Y);
        for (const TPoint& p : points) canvas().LineTo(p.X, p.Y);
    }
    // Reads through the canvas, which gives a TColor, so the result compares directly with the
    // colours used for drawing and needs no ToPixelOf.
    int Count(TColor color) {
        int n = 0;
        for (int y = 0; y < image.Picture().Height(); ++y)
            for (int x = 0; x < image.Picture().Width(); ++x) n += canvas().Pixel(x, y) == color;
        return n;
    }
    TImage image;
};

// Runs a drawing step, and checks that every pixel it changed lies inside the rectangles it
// reported, and those inside the picture: a platform repaints only what a change reports.
template <class Step>
void ExpectChangesReported(TImage& image, const char* name, Step&& step) {
    SCOPED_TRACE(name);
    const int width = image.Picture().Width(), height = image.Picture().Height();
    std::vector<TRect> reported;
    image.OnChange = [&](const TRect& r) { reported.push_back(r); };
    // This has to be a copy: the step draws into the same raster, and a reference would compare
    // the picture with itself.
    const TRaster before = image.Picture();
    step();
    // The handler refers to a local vector, so it must be gone before this function returns, or
    // the next drawing on the image would write to a dead object.
    image.OnChange = nullptr;
    EXPECT_FALSE(reported.empty());
    // Rectangles are half-open: in a picture 40 wide, right may be 40, while the last column it
    // covers is 39.
    for (const TRect& r : reported) EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height);
    int outside = 0;
    std::string first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (before.At(x, y) == image.Picture().At(x, y)) continue;
            // The increment stands behind the &&, so it runs only for a changed pixel that no
            // rectangle covers. The first of these, in row order, is kept for the failure message.
            if (std::none_of(reported.begin(), reported.end(), [&](const TRect& r) {
                    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                }) && outside++ == 0)
                first = std::to_string(x) + "," + std::to_string(y);
        }
    EXPECT_EQ(outside, 0) << "pixels changed outside what was reported, the first at " << first;
}

}  // namespace

// SetSize alone makes no picture; the first use of the canvas does, at the size set by then.
// Setting 30 × 20 again must not call OnResize, while 60 × 40 calls it once and drops the old
// drawing: pixel (5, 5), just filled with the border colour, comes back white.
TEST(Canvas, PictureIsCreatedOnFirstUseAtTheControlSizeAndFollowsItsSize) {
    TImage image;
    int resized = 0;
    image.OnResize = [&] { ++resized; };
    image.SetSize(30, 20);
    EXPECT_FALSE(image.HasPicture());
    image.Canvas().ClipRect();
    EXPECT_EQ(image.Picture().Width(), 30);
    EXPECT_EQ(image.Picture().Height(), 20);
    image.SetSize(30, 20);
    EXPECT_EQ(resized, 0) << "the size it was made at";
    image.Canvas().SetBrushColor(kBorder);
    image.Canvas().FillRect({0, 0, 30, 20});
    image.SetSize(60, 40);
    const TRect whole = image.Canvas().ClipRect();
    EXPECT_EQ(std::vector<int>({whole.right, whole.bottom}), std::vector<int>({60, 40}));
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(image.Canvas().Pixel(5, 5), kWhite) << "blank, to be drawn again by its owner";
}

// An owner that redraws only where its picture changed asks the image where that is: outside
// Unsettled every pixel is still the blank colour, in a new picture, after a new size, and
// after the owner has settled it.
TEST(Canvas, UnsettledHoldsEveryChangeSinceThePictureWasLastBlankOutsideIt) {
    // The rows run in order on one image, each starting from what the last one left. The line from
    // the origin to (10, 5) inks columns 0 to 10, so a tight right edge would be 11; the expected
    // 12 shows a margin of one pixel. Settling to {0, 0, 21, 6} then fits the line to (20, 5)
    // exactly, and the rectangle filled next widens that to {0, 0, 35, 25}.
    TImage image;
    image.SetSize(40, 30);
    image.SetBlank(ToPixelOf(kFill));
    const struct {
        const char* name;
        std::function<void()> step;
        TRect unsettled;
        bool blank;  // every pixel is the blank colour
    } rows[] = {
        {"a new picture", [&] { image.Canvas().ClipRect(); }, {}, true},
        {"a line", [&] { image.Canvas().LineTo(10, 5); }, {0, 0, 12, 7}, false},
        {"a line beside it", [&] { image.Canvas().LineTo(20, 5); }, {0, 0, 22, 7}, false},
        {"settled around the lines", [&] { image.Settle({0, 0, 21, 6}); }, {0, 0, 21, 6}, false},
        {"a filled rectangle", [&] { image.Canvas().FillRect({30, 20, 35, 25}); }, {0, 0, 35, 25}, false},
        {"a new size", [&] { image.SetSize(20, 10); }, {}, true},
        {"a new blank colour", [&] { image.SetBlank(ToPixelOf(kWhite)); }, {0, 0, 20, 10}, false},
        {"settled as nothing", [&] { image.Settle({5, 5, 5, 9}); }, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Changing the blank colour repaints nothing: the picture stays green while blank is now
        // white, so the whole 20 × 10 counts as unsettled. Settling with a rectangle of no width
        // gives the empty one, although the pixels still differ from the blank colour.
        row.step();
        const TRect u = image.Unsettled();
        EXPECT_EQ(std::vector<int>({u.left, u.top, u.right, u.bottom}),
                  std::vector<int>({row.unsettled.left, row.unsettled.top, row.unsettled.right, row.unsettled.bottom}));
        const TRaster& r = image.Picture();
        bool blank = true;
        for (int y = 0; y < r.Height(); ++y) blank = blank && std::all_of(r.Row(y), r.Row(y) + r.Width(), [&](TPixel p) { return p == image.Blank(); });
        EXPECT_EQ(blank, row.blank);
    }
}

// A platform repaints only what a change reports: every pixel a step changed lies inside the
// rectangle it reported, and the rectangle lies inside the picture.
TEST(Canvas, ChangesReportTheRectangleTheyTouched) {
    // The four steps share one picture, each compared with the state just before it. The wide line
    // crosses the left edge near row 10, so its report must be cut to the picture; a negative left
    // would fail.
    Surface s(40, 30);
    s.canvas().SetPenWidth(2);
    ExpectChangesReported(s.image, "a wide line leaving the picture", [&] { s.Polyline({{3, 4}, {-20, 50}}); });
    s.canvas().SetPenWidth(1);
    ExpectChangesReported(s.image, "a thin line", [&] { s.Polyline({{30, 2}, {39, 29}}); });
    ExpectChangesReported(s.image, "a letter", [&] { s.canvas().TextOut(10, 10, "A"); });
    s.canvas().SetBrushColor(kFill);
    ExpectChangesReported(s.image, "a fill", [&] { s.canvas().FloodFill(0, 29, kBorder, TFillStyle::fsBorder); });
}

// Descenders reach below the cell of a face at some sizes (g, j, y from 15 pixels), accents and
// tall capitals above it: the reported rectangle holds the ink wherever it falls, with the cell
// painted or clear.
TEST(Canvas, TextReportsAllItsInkAtEverySize) {
    for (const TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear})
        for (int pixels = 8; pixels <= 40; ++pixels)
            for (const char* text : {"g", "j", "y", "Q", "Éj", "ÅÇ", "gjpqy", "(|)", "図形"}) {
                // A fresh surface for each text keeps earlier ink from hiding a change. Starting
                // at (30, 25) leaves room for ink that falls left of the cell or above it, where a
                // report of the bare cell would miss it.
                Surface s(120, 90);
                s.canvas().SetBrushStyle(style);
                s.canvas().SetBrushColor(kFill);
                s.canvas().SetFont({"IPAPGothic", pixels, false});
                ExpectChangesReported(
                    s.image, (std::string(text) + " at " + std::to_string(pixels) + " pixels").c_str(),
                    [&] { s.canvas().TextOut(30, 25, text); });
            }
}

TEST(Canvas, LinesAreAliasedAndHitWholePixels) {
    Surface s(12, 12);
    s.Polyline({{2, 3}, {9, 3}});
    for (int x = 2; x <= 9; ++x) EXPECT_EQ(s.canvas().Pixel(x, 3), kBorder) << x;
    EXPECT_EQ(s.canvas().Pixel(2, 2), kWhite);
    EXPECT_EQ(s.canvas().Pixel(2, 4), kWhite);
    EXPECT_EQ(s.Count(kBorder) + s.Count(kWhite), 144) << "no blended colours";
    EXPECT_EQ(s.canvas().PenPos(), (TPoint{9, 3}));
}

// The ring spans 5 to 14 both ways, so it covers 100 of the 400 pixels with its inside. That gives
// 300 outside and 8 × 8 = 64 inside, and with the gap 300 + 64 + 1 = 365, the gap itself being
// filled too. Row 20 is the first one below the picture.
TEST(CanvasFloodFill, BorderStyleOnSmallFixtures) {
    const struct {
        const char* name;
        bool gap;
        TPoint seed;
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
        s.canvas().FloodFill(row.seed.X, row.seed.Y, kBorder, TFillStyle::fsBorder);
        EXPECT_EQ(s.Count(kFill), row.filled) << row.name;
    }
}

TEST(CanvasFloodFill, SurfaceStyleFillsOnlyTheSeedsColour) {
    Surface s(20, 20);
    s.Polyline({{5, 5}, {14, 5}, {14, 14}, {5, 14}, {5, 5}});
    s.canvas().SetBrushColor(kFill);
    s.canvas().FloodFill(8, 8, kWhite, TFillStyle::fsSurface);
    EXPECT_EQ(s.Count(kFill), 64);
    // A seed of another colour fills nothing; filling with the surface colour itself ends.
    s.canvas().FloodFill(5, 5, kWhite, TFillStyle::fsSurface);
    EXPECT_EQ(s.Count(kFill), 64);
    s.canvas().SetBrushColor(kWhite);
    // Here painted pixels still match the colour being looked for, so a fill that told visited
    // pixels by their colour alone would never end. The count is the outside: 400 less 64 filled
    // and 36 of the ring.
    s.canvas().FloodFill(0, 0, kWhite, TFillStyle::fsSurface);
    EXPECT_EQ(s.Count(kWhite), 400 - 64 - 36);
}

// With fsBorder only the border colour stops the fill. The wall at column 10 already has the fill
// colour and must be crossed to reach (19, 19); the single border pixel at (3, 3) is the one left
// out of 400.
TEST(CanvasFloodFill, PixelsAlreadyOfTheFillColourDoNotStopIt) {
    Surface s(20, 20);
    s.canvas().SetPenColor(kFill);
    s.Polyline({{10, 0}, {10, 19}});  // a wall of the fill colour across the picture
    s.canvas().SetPenColor(kBorder);
    s.Polyline({{3, 3}, {3, 3}});
    s.canvas().SetBrushColor(kFill);
    s.canvas().FloodFill(0, 0, kBorder, TFillStyle::fsBorder);
    EXPECT_EQ(s.Count(kFill), 400 - 1);
    EXPECT_EQ(s.canvas().Pixel(19, 19), kFill);
}

// The sides run at a slant and so are drawn in steps; a hole at any step would let the fill from
// the corner reach (30, 30).
TEST(CanvasFloodFill, ThickSlantedOutlineCloses) {
    Surface s(60, 60);
    s.canvas().SetPenWidth(2);
    s.Polyline({{30, 3}, {57, 31}, {29, 56}, {4, 28}, {30, 3}});
    s.canvas().SetBrushColor(kFill);
    s.canvas().FloodFill(0, 0, kBorder, TFillStyle::fsBorder);
    EXPECT_EQ(s.canvas().Pixel(30, 30), kWhite) << "the fill leaked inside";
    EXPECT_EQ(s.canvas().Pixel(59, 59), kFill);
}

// The 500 walls stand on the odd rows, with the gap at column 0 for row 1, at the last column for
// row 3, and so on. The fill must take 501 open rows of 1001 pixels and 500 gaps, 502001 in all,
// along a path where one call per pixel could exhaust the stack.
TEST(CanvasFloodFill, DeepSerpentineNeedsNoRecursion) {
    // Walls across every other row, with the gap alternating sides: one long path.
    const int n = 1001;
    Surface s(n, n);
    for (int y = 1; y < n; y += 2) {
        const bool left = (y / 2) % 2 == 0;
        s.Polyline({{left ? 1 : 0, y}, {left ? n - 1 : n - 2, y}});
    }
    s.canvas().SetBrushColor(kFill);
    s.canvas().FloodFill(0, 0, kBorder, TFillStyle::fsBorder);
    EXPECT_EQ(s.canvas().Pixel(n - 1, n - 1), kFill);
    EXPECT_EQ(s.Count(kFill), n * (n / 2 + 1) + n / 2);
}

TEST(CanvasFloodFill, ClearBrushFillsNothing) {
    Surface s(10, 10);
    s.canvas().SetBrushColor(kFill);
    s.canvas().SetBrushStyle(TBrushStyle::bsClear);
    s.canvas().FloodFill(0, 0, kBorder, TFillStyle::fsBorder);
    EXPECT_EQ(s.Count(kFill), 0);
}

TEST(CanvasTextOut, CellIsPaintedOnlyWithASolidBrush) {
    for (TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
        Surface s(60, 30);
        s.canvas().SetBrushColor(kFill);
        s.canvas().SetBrushStyle(style);
        s.canvas().SetFontColor(kBorder);
        s.canvas().TextOut(5, 4, "A");
        const auto face = Face(s.canvas().Font());
        // The cell is the advance of the text times the height of the face. With a solid brush,
        // fill and ink together must equal it, which also shows that no ink of this letter falls
        // outside. The pen ends one advance to the right at the same height.
        const int cell = face->Advance("A") * face->Height();
        const int ink = s.Count(kBorder);
        EXPECT_GT(ink, 0);
        if (style == TBrushStyle::bsSolid) {
            EXPECT_EQ(s.Count(kFill) + ink, cell) << "the cell is brush and ink only";
            EXPECT_EQ(s.canvas().Pixel(5, 4), kFill) << "the cell starts at the point";
            EXPECT_EQ(s.canvas().Pixel(4, 4), kWhite);
        } else {
            EXPECT_EQ(s.Count(kFill), 0);
        }
        EXPECT_EQ(s.Count(kWhite) + s.Count(kFill) + ink, 60 * 30) << "no antialiased text";
        EXPECT_EQ(s.canvas().PenPos(), (TPoint{5 + face->Advance("A"), 4}));
    }
}

TEST(Canvas, FarAwayCoordinatesAreSafe) {
    Surface s(20, 20);
    s.canvas().MoveTo(10, 10);
    // From (10, 10) the vertical distance is -2147483657, which does not fit in 32 bits, so the
    // line has to be worked out in a wider type or clipped first. It climbs at close to 45 degrees
    // and leaves about ten pixels in the picture, hence the check for more than 5.
    s.canvas().LineTo(2147483647, -2147483647);
    s.canvas().TextOut(2147483647, 2147483647, "D");
    s.canvas().TextOut(-2147483647, 5, "D");
    EXPECT_EQ(s.canvas().Pixel(10, 10), kBorder);
    EXPECT_GT(s.Count(kBorder), 5);
}

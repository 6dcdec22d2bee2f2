/*
 * Holds the raster's flood fill against a slow breadth-first model and against small pictures
 * whose pixel counts can be worked out by hand. The random tests build a picture, let the model
 * fill a copy, run the real fill on the original and compare the two byte for byte. The generators
 * have fixed seeds and the failure message names the round, so a mismatch can be replayed. The
 * remaining tests pin down the return value, slanted outlines and filling with the surface's own
 * colour.
 */
#include "core/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <utility>
#include <vector>

using namespace core;

namespace {

constexpr TPixel kWhite = ToPixel(0xFFFFFF);
constexpr TPixel kBorder = ToPixel(0x0000FF);
constexpr TPixel kFill = ToPixel(0x00FF00);

int Count(const TRaster& r, TPixel color) {
    int n = 0;
    for (int y = 0; y < r.Height(); ++y) n += static_cast<int>(std::count(r.Row(y), r.Row(y) + r.Width(), color));
    return n;
}

// The sizes are compared first, so the byte comparison runs only over pictures of equal
// dimensions.
bool Same(const TRaster& a, const TRaster& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bytes(), a.Bytes() + a.Stride() * a.Height(), b.Bytes());
}

// A plain breadth-first fill of the four-connected area around the seed: slow and plainly right.
TRaster PlainFill(TRaster r, int sx, int sy, TPixel key, TFillStyle style, TPixel fill) {
    // Whether a pixel belongs to the area: for fsSurface when it has the key colour, for fsBorder
    // when it has any other. With a white pixel and kBorder as key, the first comparison is false,
    // and so is the style test under fsBorder, and false == false puts the pixel in.
    auto in = [&](int x, int y) { return (r.At(x, y) == key) == (style == TFillStyle::fsSurface); };
    // Contains comes first, so no pixel is read for a seed beside the picture; the copy then goes
    // back unchanged.
    if (!r.Contains(sx, sy) || !in(sx, sy)) return r;
    const int w = r.Width();
    std::vector<char> seen(static_cast<std::size_t>(w) * r.Height());
    // True on the first visit to a pixel only. Colour cannot stand in for this mask: under
    // fsBorder a painted pixel still differs from the key and would be queued without end.
    auto first = [&](int x, int y) { return !std::exchange(seen[static_cast<std::size_t>(y) * w + x], 1); };
    std::deque<std::pair<int, int>> queue{{sx, sy}};
    first(sx, sy);
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        r.Row(y)[x] = fill;
        // The picture is read while it is being painted. That does no harm, since a painted pixel
        // is already marked and one not yet painted still has its first colour.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (r.Contains(x + dx, y + dy) && in(x + dx, y + dy) && first(x + dx, y + dy)) queue.push_back({x + dx, y + dy});
    }
    return r;
}

// A picture of random walls in the border colour and others, the fill colour among them.
TRaster RandomPicture(std::mt19937& random) {
    // White is entry 0, the open ground; walls draw from entries 1 to 3. Pixels already in the
    // fill colour must be passed through by a border fill, but they stop a surface fill whose key
    // is another colour.
    const TPixel palette[] = {kWhite, kBorder, kFill, ToPixel(0x123456)};
    // Widths around the four- and eight-pixel steps of the vectorised runs.
    const int w = std::uniform_int_distribution(1, 75)(random), h = std::uniform_int_distribution(1, 40)(random);
    TRaster r(w, h, kWhite);
    // Sparse walls leave large areas; dense ones leave a maze of small pockets.
    std::bernoulli_distribution wall(std::uniform_real_distribution(0.05, 0.6)(random));
    std::uniform_int_distribution<int> other(1, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) r.Row(y)[x] = palette[wall(random) ? other(random) : 0];
    return r;
}

}  // namespace

TEST(FloodFill, AgreesWithAPlainBreadthFirstFillOnRandomPictures) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 400; ++round) {
        TRaster r = RandomPicture(random);
        const int w = r.Width(), h = r.Height();
        // From -1 to w and -1 to h, so some seeds fall one pixel outside on each side, where
        // nothing may change.
        const int sx = std::uniform_int_distribution(-1, w)(random), sy = std::uniform_int_distribution(-1, h)(random);
        const TFillStyle style = round % 2 ? TFillStyle::fsSurface : TFillStyle::fsBorder;
        // A surface fill takes the seed's own colour as key, so a seed in the picture always has
        // something to fill. Clamping gives a seed outside a pixel to read.
        const TPixel key = style == TFillStyle::fsBorder ? kBorder : r.At(std::clamp(sx, 0, w - 1), std::clamp(sy, 0, h - 1));
        const TRaster expected = PlainFill(r, sx, sy, key, style, kFill);
        r.FloodFill(sx, sy, key, style, kFill);
        ASSERT_TRUE(Same(r, expected)) << "round " << round << ", " << w << " × " << h << ", seed " << sx << "," << sy;
    }
}

// A fill inside a rectangle is the fill of the rectangle cut out as a picture of its own, put
// back; the rest of the picture is neither read nor written. Rectangles reach past the picture.
TEST(FloodFill, InsideARectangleFillsAsIfThePictureEndedThere) {
    std::mt19937 random(20260611);
    for (int round = 0; round < 400; ++round) {
        TRaster r = RandomPicture(random);
        const int w = r.Width(), h = r.Height();
        auto between = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };
        const int left = between(-2, w - 1), top = between(-2, h - 1);
        // Right and bottom are exclusive. The lower bound max(left + 1, 1) keeps at least one
        // column of the picture inside: left = -2 gives right >= 1, so column 0 is covered. Rows
        // work the same way.
        const TRect within{left, top, between(std::max(left + 1, 1), w + 2), between(std::max(top + 1, 1), h + 2)};
        const TRect inside{std::max(left, 0), std::max(top, 0), std::min(within.right, w), std::min(within.bottom, h)};
        // The seed may lie one pixel outside the clipped rectangle yet still in the picture. Its
        // key then comes from its own pixel and matches, but the rectangle must still stop the
        // fill.
        const int sx = between(inside.left - 1, inside.right), sy = between(inside.top - 1, inside.bottom);
        const TFillStyle style = round % 2 ? TFillStyle::fsSurface : TFillStyle::fsBorder;
        const TPixel key = style == TFillStyle::fsBorder ? kBorder : r.At(std::clamp(sx, 0, w - 1), std::clamp(sy, 0, h - 1));
        TRaster cut(inside.right - inside.left, inside.bottom - inside.top, kWhite);
        for (int y = inside.top; y < inside.bottom; ++y)
            std::copy(r.Row(y) + inside.left, r.Row(y) + inside.right, cut.Row(y - inside.top));
        // The seed moves into the cut's coordinates; one outside the rectangle lands outside the
        // cut, and the model returns it unfilled.
        const TRaster filled = PlainFill(cut, sx - inside.left, sy - inside.top, key, style, kFill);
        TRaster expected = r;
        for (int y = inside.top; y < inside.bottom; ++y)
            std::copy(filled.Row(y - inside.top), filled.Row(y - inside.top) + filled.Width(), expected.Row(y) + inside.left);
        r.FloodFill(sx, sy, key, style, kFill, within);
        ASSERT_TRUE(Same(r, expected)) << "round " << round << ", " << w << " × " << h << ", seed " << sx << "," << sy
                                       << " inside " << within.left << "," << within.top << " – " << within.right << ","
                                       << within.bottom;
    }
}

TEST(FloodFill, NothingToFillLeavesThePictureUntouched) {
    TRaster r(40, 30, kWhite);
    r.Row(5)[5] = kBorder;
    const TRaster before = r;
    const struct {
        const char* name;
        int x, y;
        TPixel key;
        TFillStyle style;
    } rows[] = {
        {"seed on the border", 5, 5, kBorder, TFillStyle::fsBorder},
        {"seed of another colour than the surface", 5, 5, kWhite, TFillStyle::fsSurface},
        {"seed beside the picture", 40, 0, kBorder, TFillStyle::fsBorder},
        {"seed above the picture", 0, -1, kBorder, TFillStyle::fsBorder},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(r.FloodFill(row.x, row.y, row.key, row.style, kFill)) << row.name;
        EXPECT_TRUE(Same(r, before)) << row.name;
    }
    // The same picture does fill from an open seed: all 1200 pixels but the single border one,
    // which the fill runs around.
    EXPECT_TRUE(r.FloodFill(0, 0, kBorder, TFillStyle::fsBorder, kFill));
    EXPECT_EQ(Count(r, kFill), 40 * 30 - 1);
}

TEST(FloodFill, DiagonalOutlinesOfEitherPenKeepTheFillOut) {
    for (int pen : {1, 2}) {
        // A diamond: four slanted sides of different slopes, drawn end to end as the plate is.
        TRaster r(64, 64, kWhite);
        // The first corner is repeated as the fifth entry, so four lines close the outline.
        const int corners[][2] = {{32, 3}, {60, 31}, {31, 58}, {5, 29}, {32, 3}};
        for (int i = 0; i < 4; ++i) r.Line(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], pen, kBorder);
        // Every white pixel, on both sides of the outline, counted before any fill. The sum below
        // must equal it, which shows that no outline pixel was painted over.
        const int inside = Count(r, kWhite);
        ASSERT_TRUE(r.FloodFill(0, 0, kBorder, TFillStyle::fsBorder, kFill));
        EXPECT_EQ(r.At(32, 31), kWhite) << pen << " px: the fill leaked inside";
        // The corner opposite the seed is reached only by going around the diamond.
        EXPECT_EQ(r.At(63, 63), kFill);
        // Exactly the four corners' areas outside are filled; the inside is all still white.
        EXPECT_EQ(Count(r, kFill) + Count(r, kWhite), inside) << pen << " px";
        const int outsideFilled = Count(r, kFill);
        ASSERT_TRUE(r.FloodFill(32, 31, kBorder, TFillStyle::fsBorder, kFill));
        // White left over here would be a pocket that the outline cuts off from the middle.
        EXPECT_EQ(Count(r, kWhite), 0) << pen << " px: the inside is one area";
        EXPECT_GT(Count(r, kFill), outsideFilled);
    }
}

TEST(FloodFill, SurfaceStyleFillsOnlyTheSeedsColour) {
    TRaster r(20, 20, kWhite);
    r.FillRect({5, 5, 15, 15}, kBorder);
    // The 10 × 10 block keeps a ring one pixel wide, 100 - 64 = 36 pixels, around an 8 × 8 white
    // inside.
    r.FillRect({6, 6, 14, 14}, kWhite);
    EXPECT_TRUE(r.FloodFill(8, 8, kWhite, TFillStyle::fsSurface, kFill));
    EXPECT_EQ(Count(r, kFill), 64);
    // The surface colour as the fill: the visited mask, not the colour, ends it.
    EXPECT_TRUE(r.FloodFill(0, 0, kWhite, TFillStyle::fsSurface, kWhite));
    // The 300 white pixels around the block; the inside took the fill colour in the first call.
    EXPECT_EQ(Count(r, kWhite), 400 - 100);
}

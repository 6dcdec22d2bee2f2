/*
 * Pins the font's metrics and glyph pixels to fixed desktop values, since layout and pictures
 * depend on both. Glyphs are drawn into small rasters in three distinct colours, so ink, cell and
 * untouched ground can be told apart, and Rows turns them into text that a failed comparison can
 * print. Most tests share one face loaded from the build's font file; the last loads the same file
 * from memory and expects an identical drawing.
 */
#include "core/Font.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace core;

namespace {

constexpr TPixel kWhite = ToPixel(0xFFFFFF);
constexpr TPixel kInk = ToPixel(0xFF0000);
constexpr TPixel kCell = ToPixel(0x88FFFF);

// The picture's letters: IPAPGothic at 12 pixels (the file is given by the build).
const TFont& Face() {
    // Loaded on the first call and kept for the whole run, so the tests share it and may run in
    // any order.
    static const TFont face(PONDREL_TEST_FONT, 0, 12);
    return face;
}

std::vector<std::string> Rows(const TRaster& r) {
    std::vector<std::string> rows;
    for (int y = 0; y < r.Height(); ++y) {
        std::string row;
        // Any third colour becomes a space, so a cell pixel left unpainted shows up as a mismatch.
        for (int x = 0; x < r.Width(); ++x) row += r.At(x, y) == kInk ? '#' : r.At(x, y) == kCell ? '.' : ' ';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(Font, MetricsAreTheDesktopsCell) {
    // QFontMetrics for IPAPGothic 12 px, not smoothed, hinted vertically: ascent 11, descent 2,
    // advance 8 for A and B.
    EXPECT_EQ(Face().Ascent(), 11);
    EXPECT_EQ(Face().Descent(), 2);
    EXPECT_EQ(Face().Height(), 13);
    EXPECT_EQ(Face().Advance("A"), 8);
    EXPECT_EQ(Face().Advance("AB"), 16);
    EXPECT_EQ(Face().Advance(""), 0);
}

// The glyphs as Qt draws them on the desktop (NoAntialias, PreferVerticalHinting): the core's
// FreeType must set the same pixels, cell and all.
TEST(Font, GlyphsMatchTheDesktopsPixels) {
    const struct {
        const char* text;
        std::vector<std::string> rows;
    } glyphs[] = {
        {"A",
         {"........", "........", "...#....", "...##...", "..#.#...", "..#..#..", "..#..#..", ".#####..",
          ".#....#.", ".#....#.", "#.....#.", "........", "........"}},
        {"8",
         {"........", "........", "..####..", ".#....#.", ".#....#.", ".##..#..", "..###...", ".#...##.",
          ".#....#.", ".#....#.", "..####..", "........", "........"}},
    };
    for (const auto& g : glyphs) {
        // The raster is exactly one cell, 8 wide and 13 high, so the rows account for every pixel.
        // Draw returns the advance.
        TRaster r(8, 13, kWhite);
        EXPECT_EQ(Face().Draw(r, 0, 0, g.text, kInk, &kCell), 8);
        EXPECT_EQ(Rows(r), g.rows) << g.text;
    }
}

TEST(Font, CellIsPaintedOnlyWhenGiven) {
    TRaster painted(20, 20, kWhite), clear(20, 20, kWhite);
    Face().Draw(painted, 3, 4, "A", kInk, &kCell);
    Face().Draw(clear, 3, 4, "A", kInk, nullptr);
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The cell starts at the drawing position and spans the advance by the height: columns
            // 3 to 10 and rows 4 to 16.
            const bool inCell = x >= 3 && x < 3 + 8 && y >= 4 && y < 4 + 13;
            const TPixel p = painted.At(x, y), q = clear.At(x, y);
            ink += p == kInk;
            EXPECT_EQ(p == kInk, q == kInk) << "the same letter either way, " << x << "," << y;
            if (p != kInk) {
                EXPECT_EQ(p, inCell ? kCell : kWhite) << x << "," << y;
            }
            if (q != kInk) {
                EXPECT_EQ(q, kWhite) << x << "," << y;
            }
            if (!inCell) {
                EXPECT_NE(p, kInk) << "ink outside the cell at " << x << "," << y;
            }
        }
    // Without this, a glyph that draws nothing would pass every check above.
    EXPECT_GT(ink, 10);
}

TEST(Font, FarAwayTextIsSafeAndMeasured) {
    TRaster r(20, 20, kWhite);
    // D is 9 pixels wide on the desktop.
    EXPECT_EQ(Face().Draw(r, INT_MAX, INT_MAX, "D", kInk, &kCell), 9);
    EXPECT_EQ(Face().Draw(r, INT_MIN, 5, "DDD", kInk, &kCell), 27);
    // Columns -4 to 4 and rows -12 to 0 are covered, so only row 0 up to column 4 shows; the three
    // pixels below test that edge.
    EXPECT_EQ(Face().Draw(r, -4, -12, "D", kInk, &kCell), 9) << "its bottom-right corner shows";
    EXPECT_EQ(r.At(4, 0), kCell);
    EXPECT_EQ(r.At(5, 0), kWhite);
    EXPECT_EQ(r.At(0, 1), kWhite);
}

TEST(Font, FaceFromBytesDrawsAsFromTheFile) {
    std::ifstream file(PONDREL_TEST_FONT, std::ios::binary);
    const TFont face(std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {}), 0, 12);
    TRaster a(60, 13, kWhite), b(60, 13, kWhite);
    face.Draw(a, 0, 0, "ABCD", kInk, &kCell);
    Face().Draw(b, 0, 0, "ABCD", kInk, &kCell);
    EXPECT_EQ(Rows(a), Rows(b));
    // Unreadable bytes and a missing file both throw from the constructor, so no face without a
    // font comes into being.
    EXPECT_THROW(TFont(std::vector<unsigned char>{1, 2, 3}, 0, 12), std::runtime_error);
    EXPECT_THROW(TFont("/nonexistent/face.ttf", 0, 12), std::runtime_error);
}

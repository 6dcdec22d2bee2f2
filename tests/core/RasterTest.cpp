/*
 * Checks the raster through its public calls: how a colour value is laid out in bytes, how sizes
 * and rectangles are clamped, and what reset and copying do to the pixels. Fills and resets are
 * judged by counting the pixels of the new colour over the whole picture, so a pixel missed or
 * painted in excess changes the count.
 */
#include "core/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

using namespace core;

TEST(Raster, PixelsAreThePlatformsBytesAndTurnBackIntoTheProgramsColourValue) {
    TRaster r(3, 2, ToPixel(0xFFFFFF));
    r.Row(1)[2] = ToPixel(0x3366CC);  // $00BBGGRR: red CC, green 66, blue 33
#ifdef PONDREL_PIXELS_RGBA
    const unsigned char shown[] = {0xCC, 0x66, 0x33, 0xFF};  // a canvas's ImageData: red first, opaque
#else
    const unsigned char shown[] = {0x33, 0x66, 0xCC, 0xFF};  // Qt's RGB32: the word 0xFFRRGGBB
#endif
    // Row 1, pixel 2 starts at byte 1 * 12 + 2 * 4 = 20.
    EXPECT_TRUE(std::equal(shown, shown + 4, r.Bytes() + 1 * r.Stride() + 2 * 4));
    EXPECT_EQ(FromPixel(r.At(2, 1)), 0x3366CCu);
    EXPECT_EQ(r.Stride(), 3u * 4) << "rows follow each other with no gap";
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(r.Row(1)), r.Bytes() + r.Stride());
}

TEST(Raster, IsAtLeastOnePixelAndReadsOutsideAsNoPixel) {
    const TRaster r(0, -5, ToPixel(0x123456));
    EXPECT_EQ(r.Width(), 1);
    EXPECT_EQ(r.Height(), 1);
    EXPECT_EQ(r.At(0, 0), ToPixel(0x123456));
    // ToPixel sets the top byte to 0xFF, so a zero there tells "no pixel" from every colour, black
    // included.
    for (auto [x, y] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) EXPECT_EQ(r.At(x, y) >> 24, 0u) << x << "," << y;
}

TEST(Raster, FillRectCoversItsPartInsideThePictureOnly) {
    // Right and bottom are exclusive: columns 8 and 9 and rows 5 to 7 remain of the bottom-right
    // case, 2 * 3 pixels.
    const struct {
        const char* name;
        TRect rect;
        int filled;
    } rows[] = {
        {"inside", {2, 1, 5, 3}, 3 * 2},
        {"over the top-left corner", {-100, -100, 2, 2}, 2 * 2},
        {"over the bottom-right corner", {8, 5, 2147483647, 2147483647}, 2 * 3},
        {"beside the picture", {10, 0, 20, 8}, 0},
        {"empty", {4, 4, 4, 6}, 0},
        {"inside out", {6, 6, 3, 3}, 0},
    };
    for (const auto& row : rows) {
        TRaster r(10, 8, ToPixel(0xFFFFFF));
        r.FillRect(row.rect, ToPixel(0x00FF00));
        int n = 0;
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x) n += r.At(x, y) == ToPixel(0x00FF00);
        EXPECT_EQ(n, row.filled) << row.name;
    }
}

TEST(Raster, ResetTakesTheNewSizeBlankWhetherItGrowsOrShrinks) {
    TRaster r(37, 5, ToPixel(0x000000));
    for (auto [w, h] : {std::pair{36, 5}, {37, 5}, {5, 5}, {200, 3}, {1, 1}}) {
        // A mark in the one pixel every size has: if Reset kept it, 36 × 5 would count 179 instead
        // of 180.
        r.Row(0)[0] = ToPixel(0x0000FF);
        r.Reset(w, h, ToPixel(0x00FF00));
        EXPECT_EQ(r.Width(), w);
        EXPECT_EQ(r.Height(), h);
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) n += r.At(x, y) == ToPixel(0x00FF00);
        EXPECT_EQ(n, w * h) << w << " × " << h;
    }
}

TEST(Raster, CopiesAreIndependent) {
    TRaster a(9, 7, ToPixel(0xFFFFFF));
    TRaster b = a;
    b.Row(3)[4] = ToPixel(0x0000FF);
    EXPECT_EQ(a.At(4, 3), ToPixel(0xFFFFFF));
    // Assignment replaces the pixels of an existing raster, where the line declaring b tested
    // construction; the buffers must still differ afterwards.
    a = b;
    EXPECT_EQ(a.At(4, 3), ToPixel(0x0000FF));
    EXPECT_NE(a.Bytes(), b.Bytes());
}

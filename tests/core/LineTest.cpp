#include "core/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <utility>

using namespace core;

namespace {

constexpr TPixel kWhite = ToPixel(0xFFFFFF);
constexpr TPixel kInk = ToPixel(0xFF0000);

using Pixels = std::set<std::pair<int, int>>;

Pixels Ink(const TRaster& r) {
    Pixels ink;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            if (r.At(x, y) == kInk) ink.insert({x, y});
    return ink;
}

Pixels Draw(int w, int h, int x0, int y0, int x1, int y1, int width) {
    TRaster r(w, h, kWhite);
    r.Line(x0, y0, x1, y1, width, kInk);
    return Ink(r);
}

// Twice the distance from the centre of pixel (x, y) to the segment a–b, in doubles.
double CentreDistance(std::pair<int, int> p, double ax, double ay, double bx, double by) {
    const double px = p.first + 0.5, py = p.second + 0.5, dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

TEST(ThinLine, OnePixelPerStepBothEndsAndNothingBeyond) {
    const struct {
        int x0, y0, x1, y1;
    } rows[] = {{2, 3, 9, 3}, {4, 1, 4, 12}, {1, 1, 12, 12}, {12, 2, 1, 13}, {0, 0, 13, 5},
                {3, 13, 5, 0}, {7, 7, 7, 7},  {13, 9, 0, 4},  {5, 2, 11, 13}};
    for (const auto& l : rows) {
        const Pixels ink = Draw(14, 14, l.x0, l.y0, l.x1, l.y1, 1);
        const bool steep = std::abs(l.y1 - l.y0) > std::abs(l.x1 - l.x0);
        const int steps = std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)) + 1;
        EXPECT_EQ(static_cast<int>(ink.size()), steps) << l.x0 << "," << l.y0 << " to " << l.x1 << "," << l.y1;
        EXPECT_TRUE(ink.count({l.x0, l.y0}) && ink.count({l.x1, l.y1})) << "both ends, " << l.x0 << "," << l.y0;
        std::set<int> majors;
        for (const auto& [x, y] : ink) {
            majors.insert(steep ? y : x);
            // The pixel the line passes through, or its neighbour across the nearer edge.
            EXPECT_LT(CentreDistance({x, y}, l.x0 + 0.5, l.y0 + 0.5, l.x1 + 0.5, l.y1 + 0.5), 1.0) << x << "," << y;
        }
        EXPECT_EQ(static_cast<int>(majors.size()), steps) << "one pixel per step";
        EXPECT_EQ(Draw(14, 14, l.x1, l.y1, l.x0, l.y0, 1), ink) << "the same line either way";
    }
}

TEST(ThinLine, FarEndsGiveThePixelsOfTheSameLineNearby) {
    // Same slope, ends 2^31 apart: the visible pixels are those of the short line.
    EXPECT_EQ(Draw(40, 20, 0, 0, 2000000000, 1000000000, 1), Draw(40, 20, 0, 0, 40, 20, 1));
    EXPECT_EQ(Draw(40, 20, 3, -2, -1999999997, 999999998, 1), Draw(40, 20, 3, -2, -37, 18, 1));
    Pixels row, column;
    for (int x = 0; x < 40; ++x) row.insert({x, 5});
    for (int y = 0; y < 20; ++y) column.insert({7, y});
    EXPECT_EQ(Draw(40, 20, INT_MIN, 5, INT_MAX, 5, 1), row);
    EXPECT_EQ(Draw(40, 20, 7, INT_MAX, 7, INT_MIN, 1), column);
    EXPECT_TRUE(Draw(40, 20, INT_MIN, INT_MIN, INT_MAX, INT_MIN, 1).empty());
}

TEST(WideLine, TwoPixelPenCoversTheSegmentAndItsRoundEnds) {
    // A level line between pixel corners 2 and 9: rows 2 and 3, and the caps reach one column
    // out to the left (centre 1.5 lies within 1 of the end 2, 3) but not to the right of 9.
    Pixels expected;
    for (int x = 1; x <= 9; ++x) expected.insert({x, 2}), expected.insert({x, 3});
    EXPECT_EQ(Draw(12, 12, 2, 3, 9, 3, 2), expected);
    EXPECT_EQ(Draw(12, 12, 9, 3, 2, 3, 2), expected);
    // One step: the caps' pixels around both ends. No step at all: nothing, unlike the thin pen.
    EXPECT_EQ(Draw(12, 12, 5, 5, 6, 5, 2), (Pixels{{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}}));
    EXPECT_EQ(Draw(12, 12, 5, 5, 6, 6, 2), (Pixels{{4, 4}, {5, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}, {6, 6}}));
    EXPECT_TRUE(Draw(12, 12, 5, 5, 5, 5, 2).empty());
    EXPECT_EQ(Draw(12, 12, 5, 5, 5, 5, 1), (Pixels{{5, 5}}));
}

TEST(WideLine, EveryPixelWithinHalfThePenAndRowsOverlap) {
    const struct {
        int x0, y0, x1, y1;
    } rows[] = {{3, 3, 40, 17}, {38, 2, 4, 37}, {5, 30, 36, 6}, {20, 2, 21, 38}, {2, 20, 38, 21}};
    for (const auto& l : rows) {
        const Pixels ink = Draw(42, 42, l.x0, l.y0, l.x1, l.y1, 2);
        for (int y = 0; y < 42; ++y)
            for (int x = 0; x < 42; ++x) {
                const double d = CentreDistance({x, y}, l.x0, l.y0, l.x1, l.y1);
                EXPECT_EQ(ink.count({x, y}) == 1, d <= 1) << x << "," << y << " at " << d;
            }
        // Unbroken: the runs of neighbouring rows share a column, so no four-connected fill crosses.
        for (int y = 0; y + 1 < 42; ++y) {
            bool here = false, next = false, shared = false;
            for (int x = 0; x < 42; ++x) {
                here |= ink.count({x, y}) > 0;
                next |= ink.count({x, y + 1}) > 0;
                shared |= ink.count({x, y}) && ink.count({x, y + 1});
            }
            if (here && next) {
                EXPECT_TRUE(shared) << "rows " << y << " and " << y + 1;
            }
        }
    }
}

TEST(WideLine, FarEndsAreCutToThePicture) {
    Pixels band;
    for (int x = 0; x < 30; ++x) band.insert({x, 9}), band.insert({x, 10});
    EXPECT_EQ(Draw(30, 20, INT_MIN, 10, INT_MAX, 10, 2), band);
    EXPECT_EQ(Draw(30, 20, 0, 0, 2000000000, 1000000000, 2), Draw(30, 20, 0, 0, 60, 30, 2));
    EXPECT_TRUE(Draw(30, 20, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 2).empty());
}

// A pen is as many pixels across as it is wide, whatever its width and direction: a level line
// covers that many rows along its length, an upright one that many columns, and the round caps
// reach half the width past the ends, so the ink's box is the ends' box grown by the width, the
// odd pens centred on the end pixels and the even ones on their corners (as the two-pixel pen).
TEST(WideLine, EveryWidthIsThatManyPixelsAcross) {
    const struct {
        const char* direction;
        int x0, y0, x1, y1;
    } lines[] = {{"level", 10, 20, 30, 20},         {"upright", 20, 10, 20, 30},
                 {"falling diagonal", 10, 10, 30, 30}, {"rising diagonal", 10, 30, 30, 10},
                 {"shallow", 8, 17, 32, 23},        {"steep", 23, 8, 17, 32}};
    for (int width = 1; width <= 9; ++width)
        for (const auto& l : lines) {
            SCOPED_TRACE(testing::Message() << l.direction << " line, width " << width);
            const Pixels ink = Draw(44, 44, l.x0, l.y0, l.x1, l.y1, width);
            ASSERT_FALSE(ink.empty());
            EXPECT_EQ(Draw(44, 44, l.x1, l.y1, l.x0, l.y0, width), ink) << "the same line either way";
            int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
            for (const auto& [x, y] : ink) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            const int reach = width / 2;
            EXPECT_EQ(left, std::min(l.x0, l.x1) - reach);
            EXPECT_EQ(top, std::min(l.y0, l.y1) - reach);
            EXPECT_EQ(right - left, std::abs(l.x1 - l.x0) + width - 1);
            EXPECT_EQ(bottom - top, std::abs(l.y1 - l.y0) + width - 1);
            // Along a level or upright line, each step between the ends is a full cross-section.
            if (l.x0 != l.x1 && l.y0 != l.y1) continue;
            const bool level = l.y0 == l.y1;
            for (int along = level ? l.x0 : l.y0; along <= (level ? l.x1 : l.y1); ++along) {
                int across = 0;
                for (const auto& [x, y] : ink) across += (level ? x : y) == along;
                EXPECT_EQ(across, width) << "at " << along;
            }
        }
}

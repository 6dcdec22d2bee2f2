// The few rectangles apart that hold a picture's changes (core/Region.h).
#include "core/Region.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core;

namespace {

std::vector<std::vector<int>> Parts(const TRegion& region) {
    std::vector<std::vector<int>> parts;
    for (const TRect& r : region.Parts()) parts.push_back({r.left, r.top, r.right, r.bottom});
    return parts;
}

TEST(Region, PartsFarApartStayApartAndNearOnesJoin) {
    TRegion region;
    EXPECT_TRUE(region.Empty());
    region.Add({0, 0, 0, 5});
    EXPECT_TRUE(region.Empty()) << "an empty rectangle adds nothing";
    // A caption's line at the top left, and a figure in the middle of a large plane.
    region.Add({4, 4, 600, 18});
    region.Add({1800, 1000, 2000, 1200});
    EXPECT_EQ(Parts(region), (std::vector<std::vector<int>>{{4, 4, 600, 18}, {1800, 1000, 2000, 1200}}));
    // The caption's next line, two pixels below: one part with the first.
    region.Add({4, 20, 500, 34});
    // A label overlapping the figure joins it.
    region.Add({1990, 1190, 2010, 1205});
    EXPECT_EQ(Parts(region), (std::vector<std::vector<int>>{{4, 4, 600, 34}, {1800, 1000, 2010, 1205}}));
    EXPECT_EQ(region.Bounds().right, 2010);
    EXPECT_EQ(region.Bounds().top, 4);
    region.Clear();
    EXPECT_TRUE(region.Empty());
}

TEST(Region, PastTheMostPartsTheClosestJoin) {
    TRegion region;
    for (int i = 0; i < static_cast<int>(TRegion::kMostParts); ++i) region.Add({100 * i, 0, 100 * i + 10, 10});
    ASSERT_EQ(region.Parts().size(), TRegion::kMostParts);
    // One more, nearer the last than any two are to each other, though too far to join it by
    // itself: those two join; the others stay.
    const int last = 100 * (static_cast<int>(TRegion::kMostParts) - 1);
    region.Add({last + 40, 0, last + 50, 10});
    ASSERT_EQ(region.Parts().size(), TRegion::kMostParts);
    long long area = 0;
    for (const TRect& r : region.Parts()) area += Area(r);
    EXPECT_EQ(area, 10 * 10 * static_cast<long long>(TRegion::kMostParts - 1) + 50 * 10);
}

}  // namespace

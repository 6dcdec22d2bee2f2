#pragma once
// A few rectangles apart that together hold every rectangle added to them: the parts of a
// picture that changed in separate places (a caption along an edge, a figure in the middle)
// stay apart, so that whoever shows or draws them again touches only those places, and never
// the room between them.
#include "core/Raster.h"

#include <cstddef>
#include <vector>

namespace core {

bool IsEmpty(const TRect& r);
// The smallest rectangle that holds both; an empty one holds nothing.
TRect Union(const TRect& a, const TRect& b);
TRect Intersection(const TRect& a, const TRect& b);
long long Area(const TRect& r);

class TRegion {
public:
    // Two parts become one when that one would cover no more than twice the pixels the two
    // cover apart (lines of one caption, a label beside its vertex); so do the two that cost the
    // least so when there would be more than this many parts.
    static constexpr std::size_t kMostParts = 8;

    void Add(const TRect& rect);
    void Clear() { parts_.clear(); }
    bool Empty() const { return parts_.empty(); }
    const std::vector<TRect>& Parts() const { return parts_; }
    // The one rectangle that holds every part.
    TRect Bounds() const;

private:
    std::vector<TRect> parts_;
};

}  // namespace core

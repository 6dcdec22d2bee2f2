/*
 * Rectangle arithmetic, and a short list of rectangles built on it. Adding a rectangle first
 * absorbs the parts worth joining to it, then, if the list has grown too long, merges the cheapest
 * pair. Parts are never empty but may overlap: two long thin strips that cross stay separate.
 */
#include "core/Region.h"

#include <algorithm>
#include <limits>

namespace core {

bool IsEmpty(const TRect& r) { return r.left >= r.right || r.top >= r.bottom; }

TRect Union(const TRect& a, const TRect& b) {
    // Keeps the zero rectangle that Bounds starts from from pulling the result to the origin.
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

TRect Intersection(const TRect& a, const TRect& b) {
    const TRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
    return IsEmpty(r) ? TRect{} : r;
}

long long Area(const TRect& r) {
    return IsEmpty(r) ? 0 : static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

namespace {

// What joining the two parts covers beyond what they cover apart.
long long Waste(const TRect& a, const TRect& b) { return Area(Union(a, b)) - 2 * (Area(a) + Area(b)); }

}  // namespace

void TRegion::Add(const TRect& rect) {
    if (IsEmpty(rect)) return;
    TRect joined = rect;
    // A part joined may now be worth joining with another: until none is.
    for (bool again = true; again;) {
        again = false;
        // Two 10 by 10 squares side by side with a gap of 20 cover 400 joined, twice their 200,
        // and join; a gap of 21 keeps them apart.
        for (auto part = parts_.begin(); part != parts_.end(); ++part)
            if (Waste(joined, *part) <= 0) {
                joined = Union(joined, *part);
                // Erasing invalidates the iterator, so the scan starts over with the grown
                // rectangle.
                parts_.erase(part);
                again = true;
                break;
            }
    }
    parts_.push_back(joined);
    while (parts_.size() > kMostParts) {
        std::size_t a = 0, b = 1;
        long long least = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < parts_.size(); ++i)
            for (std::size_t j = i + 1; j < parts_.size(); ++j)
                if (const long long waste = Waste(parts_[i], parts_[j]); waste < least) least = waste, a = i, b = j;
        parts_[a] = Union(parts_[a], parts_[b]);
        // b is greater than a, so part a keeps its index.
        parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(b));
    }
}

TRect TRegion::Bounds() const {
    TRect bounds;
    for (const TRect& part : parts_) bounds = Union(bounds, part);
    return bounds;
}

}  // namespace core

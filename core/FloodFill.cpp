#include "core/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace core {

namespace {

// One row of the picture and its row of the visited mask (null when the fill needs none).
struct Span {
    TPixel* px;
    unsigned char* seen;
};

// The area and the fill. Masked: the fill colour itself belongs to the area, so a filled pixel
// cannot be told from an open one by its colour and a mask of visited pixels keeps the fill
// finite and exact. Otherwise a pixel leaves the area as it is filled, and no mask is needed.
template <bool Masked>
struct Area {
    TPixel key;     // the border colour, or the surface colour
    bool border;  // fill what is not the border, or what is the surface
    TPixel fill;
    int left, right;  // the columns the fill may reach, right excluded

    bool In(TPixel px) const { return border ? px != key : px == key; }
    bool Open(const Span& r, int x) const {
        if constexpr (Masked) return !r.seen[x] && In(r.px[x]);
        else return In(r.px[x]);
    }
    void Fill(const Span& r, int x) const {
        r.px[x] = fill;
        if constexpr (Masked) r.seen[x] = 1;
    }

    // Four pixels at a time: the lanes that are not in the area, as a 4-bit mask; their marks
    // as one word; the fill stored into all four.
#ifdef __SSE2__
    int OutMask(const TPixel* p) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int isKey = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(key)))));
        return border ? isKey : ~isKey & 0xF;
    }
    void Store4(TPixel* p) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_set1_epi32(static_cast<int>(fill))); }
#else
    // Without vectors (WebAssembly without SIMD) the same in plain compares, with no branch.
    int OutMask(const TPixel* p) const {
        const int isKey = (p[0] == key) | (p[1] == key) << 1 | (p[2] == key) << 2 | (p[3] == key) << 3;
        return border ? isKey : ~isKey & 0xF;
    }
    void Store4(TPixel* p) const { std::fill_n(p, 4, fill); }
#endif
    // The row's marks are read and written only where there are any: without a mask its
    // pointer is null, and even the address of a mark would be arithmetic on null.
    static std::uint32_t Seen4(const Span& r, int x) {
        if constexpr (Masked) {
            std::uint32_t v;
            std::memcpy(&v, r.seen + x, 4);
            return v;
        } else {
            return 0;
        }
    }
    static void Mark(const Span& r, int x, int n) {
        if constexpr (Masked) std::memset(r.seen + x, 1, n);
    }

    // Fills the run that starts at from and returns its end: the first x in [from, right) that
    // is not open, or right.
    int FillRight(const Span& r, int from) const {
        int x = from;
        for (; x + 8 <= right; x += 8) {
            if (Seen4(r, x) | Seen4(r, x + 4) | OutMask(r.px + x) | OutMask(r.px + x + 4)) break;
            Store4(r.px + x);
            Store4(r.px + x + 4);
            Mark(r, x, 8);
        }
        for (; x < right && Open(r, x); ++x) Fill(r, x);
        return x;
    }

    // Fills leftwards from `from` while the pixels are open and returns the leftmost pixel
    // filled; from + 1 when the pixel at from is not open.
    int FillLeft(const Span& r, int from) const {
        int x = from + 1;  // the leftmost pixel filled so far
        for (; x - 4 >= left; x -= 4) {
            if (Seen4(r, x - 4) | OutMask(r.px + x - 4)) break;
            Store4(r.px + x - 4);
            Mark(r, x - 4, 4);
        }
        for (; x > left && Open(r, x - 1); --x) Fill(r, x - 1);
        return x;
    }

    // The first open x in [from, to), or to.
    int SkipClosed(const Span& r, int from, int to) const {
        int x = from;
        for (; x + 4 <= to; x += 4) {
            std::uint32_t seen = Seen4(r, x);
            const int seenBits = (seen & 1) | (seen >> 7 & 2) | (seen >> 14 & 4) | (seen >> 21 & 8);
            const int open = ~(OutMask(r.px + x) | seenBits) & 0xF;
            if (open) return x + __builtin_ctz(open);
        }
        while (x < to && !Open(r, x)) ++x;
        return x;
    }
};

// A span [left, right] of row y whose neighbour row y + dy is still to be scanned.
struct Segment {
    int y, left, right, dy;
};

// Span fill after Heckbert's seed fill: an explicit stack, so that a picture of any size
// cannot exhaust the call stack, and each row scanned only where its parent span did not
// already cover it. Four-connected, so that an eight-connected outline closes. The seed is open.
template <bool Masked>
void FillArea(TRaster& raster, int x, int y, const Area<Masked>& area, int top, int bottom) {
    // The mask covers the rectangle's rows and is the fill's alone: it is not kept for the next.
    std::unique_ptr<unsigned char[]> visited;
    const std::size_t w = static_cast<std::size_t>(raster.Width());
    if constexpr (Masked) visited.reset(new unsigned char[w * (bottom - top)]());
    auto span = [&](int r) {
        return Span{raster.Row(r), Masked ? visited.get() + static_cast<std::size_t>(r - top) * w : nullptr};
    };

    std::vector<Segment> stack;
    auto push = [&](int from, int left, int right, int dy) {
        if (from + dy >= top && from + dy < bottom) stack.push_back({from, left, right, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        const int row = s.y + s.dy;
        const Span line = span(row);
        // The run through the segment's left end may reach further left than the segment.
        int start;
        if (area.Open(line, s.left)) {
            start = area.FillLeft(line, s.left);
            if (start < s.left) push(row, start, s.left - 1, -s.dy);  // leaks back left
        } else {
            start = area.SkipClosed(line, s.left + 1, s.right + 1);
        }
        while (start <= s.right) {
            const int end = area.FillRight(line, std::max(start, s.left + 1)) - 1;
            push(row, start, end, s.dy);
            if (end > s.right) push(row, s.right + 1, end, -s.dy);  // leaks back right
            start = area.SkipClosed(line, end + 1, s.right + 1);
        }
    }
}

}  // namespace

bool TRaster::FloodFill(int x, int y, TPixel key, TFillStyle style, TPixel fill) {
    return FloodFill(x, y, key, style, fill, {0, 0, width_, height_});
}

bool TRaster::FloodFill(int x, int y, TPixel key, TFillStyle style, TPixel fill, TRect within) {
    // Nothing to do is decided first, reading the seed alone.
    within = {std::max(within.left, 0), std::max(within.top, 0), std::min(within.right, width_),
              std::min(within.bottom, height_)};
    if (x < within.left || y < within.top || x >= within.right || y >= within.bottom) return false;
    const bool border = style == TFillStyle::fsBorder;
    const Area<false> plain{key, border, fill, within.left, within.right};
    if (!plain.In(Row(y)[x])) return false;
    if (plain.In(fill))
        FillArea(*this, x, y, Area<true>{key, border, fill, within.left, within.right}, within.top, within.bottom);
    else
        FillArea(*this, x, y, plain, within.top, within.bottom);
    return true;
}

}  // namespace core

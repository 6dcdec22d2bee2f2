#include "platform/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Pixels of an RGB32 picture always carry alpha 0xFF. While the fill runs, a filled pixel
// carries alpha 0 instead: that marks it visited, so no separate mask is needed and the fill
// ends even when the fill colour itself belongs to the area. The alpha is restored at the end.
constexpr QRgb kOpaque = 0xFF000000u;

struct Area {
    QRgb key;     // the border colour, or the surface colour, opaque
    bool border;  // fill what is not the border, or what is the surface

    bool In(QRgb px) const {
        return border ? (static_cast<std::int32_t>(px) < 0 && px != key) : px == key;
    }

#ifdef __SSE2__
    // Lanes that are not in the area, as a 4-bit mask.
    int OutMask(__m128i v) const {
        const __m128i isKey = _mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(key)));
        const __m128i out = border ? _mm_or_si128(isKey, _mm_cmpgt_epi32(v, _mm_set1_epi32(-1)))
                                   : _mm_xor_si128(isKey, _mm_set1_epi32(-1));
        return _mm_movemask_ps(_mm_castsi128_ps(out));
    }
#endif

    // Fills the run that starts at from with mark and returns its end: the first x in
    // [from, to) whose pixel is out of the area, or to. Blocks wholly in the area are marked
    // as they are read, so the run costs one pass.
    int FillRight(QRgb* row, int from, int to, QRgb mark) const {
        int x = from;
#ifdef __SSE2__
        const __m128i m = _mm_set1_epi32(static_cast<int>(mark));
        for (; x + 8 <= to; x += 8) {
            auto* p = reinterpret_cast<__m128i*>(row + x);
            const __m128i a = _mm_loadu_si128(p), b = _mm_loadu_si128(p + 1);
            if (OutMask(a) | OutMask(b)) break;
            _mm_storeu_si128(p, m);
            _mm_storeu_si128(p + 1, m);
        }
#endif
        for (; x < to && In(row[x]); ++x) row[x] = mark;
        return x;
    }

    // The first x in [from, to) whose pixel is in the area, or to.
    int SkipOut(const QRgb* row, int from, int to) const {
        int x = from;
#ifdef __SSE2__
        for (; x + 4 <= to; x += 4) {
            const int m = ~OutMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x))) & 0xF;
            if (m) return x + __builtin_ctz(m);
        }
#endif
        while (x < to && !In(row[x])) ++x;
        return x;
    }

    // Fills leftwards from `from` while the pixels are in the area and returns the leftmost
    // pixel filled; from + 1 when the pixel at from is not in the area.
    int FillLeft(QRgb* row, int from, QRgb mark) const {
        int x = from + 1;  // the leftmost pixel filled so far
#ifdef __SSE2__
        const __m128i m = _mm_set1_epi32(static_cast<int>(mark));
        for (; x - 4 >= 0; x -= 4) {
            auto* p = reinterpret_cast<__m128i*>(row + x - 4);
            if (OutMask(_mm_loadu_si128(p))) break;
            _mm_storeu_si128(p, m);
        }
#endif
        for (; x > 0 && In(row[x - 1]); --x) row[x - 1] = mark;
        return x;
    }
};

// Makes every pixel of a row opaque again.
void RestoreAlpha(QRgb* row, int width) {
    int x = 0;
#ifdef __SSE2__
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    for (; x + 4 <= width; x += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(p, _mm_or_si128(_mm_loadu_si128(p), opaque));
    }
#endif
    for (; x < width; ++x) row[x] |= kOpaque;
}

// A span [left, right] of row y whose neighbour row y + dy is still to be scanned.
struct Segment {
    int y, left, right, dy;
};

}  // namespace

// Span fill after Heckbert's seed fill: an explicit stack, so that a picture of any size
// cannot exhaust the call stack, and each row scanned only where its parent span did not
// already cover it. Four-connected, so that an eight-connected outline closes.
void ScanlineFill(QImage& picture, QPoint seed, QRgb color, TFillStyle style, QRgb fill) {
    if (!picture.rect().contains(seed)) return;
    const int w = picture.width(), h = picture.height();
    const Area area{color | kOpaque, style == TFillStyle::fsBorder};
    const QRgb mark = fill & ~kOpaque;
    auto row = [&](int y) { return reinterpret_cast<QRgb*>(picture.scanLine(y)); };
    if (!area.In(row(seed.y())[seed.x()])) return;

    std::vector<Segment> stack;
    auto push = [&](int y, int left, int right, int dy) {
        if (y + dy >= 0 && y + dy < h) stack.push_back({y, left, right, dy});
    };
    push(seed.y(), seed.x(), seed.x(), 1);
    push(seed.y() + 1, seed.x(), seed.x(), -1);
    int top = seed.y(), bottom = seed.y();
    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        const int y = s.y + s.dy;
        QRgb* line = row(y);
        // The run through the segment's left end may reach further left than the segment.
        int start;
        if (area.In(line[s.left])) {
            start = area.FillLeft(line, s.left, mark);
            if (start < s.left) push(y, start, s.left - 1, -s.dy);  // leaks back left
        } else {
            start = area.SkipOut(line, s.left + 1, s.right + 1);
        }
        if (start <= s.right) top = std::min(top, y), bottom = std::max(bottom, y);
        while (start <= s.right) {
            const int end = area.FillRight(line, std::max(start, s.left + 1), w, mark) - 1;
            push(y, start, end, s.dy);
            if (end > s.right) push(y, s.right + 1, end, -s.dy);  // leaks back right
            start = area.SkipOut(line, end + 1, s.right + 1);
        }
    }
    for (int y = top; y <= bottom; ++y) RestoreAlpha(row(y), w);
}

}  // namespace platform

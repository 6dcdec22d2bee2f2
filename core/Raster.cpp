#include "core/Raster.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace core {

namespace {

// The compiler leaves a plain loop of 32-bit stores as it is at -O2; whole pictures are filled
// at every redraw, sixteen bytes at a time is four times as fast. Without SSE2 (WebAssembly
// may lack SIMD), two pixels to a 64-bit store.
void FillPixels(TPixel* p, std::size_t n, TPixel color) {
#ifdef __SSE2__
    for (; n > 0 && reinterpret_cast<std::uintptr_t>(p) % 16 != 0; --n) *p++ = color;
    const __m128i v = _mm_set1_epi32(static_cast<int>(color));
    for (; n >= 16; n -= 16, p += 16) {
        auto* q = reinterpret_cast<__m128i*>(p);
        _mm_store_si128(q, v);
        _mm_store_si128(q + 1, v);
        _mm_store_si128(q + 2, v);
        _mm_store_si128(q + 3, v);
    }
#else
    for (; n > 0 && reinterpret_cast<std::uintptr_t>(p) % 8 != 0; --n) *p++ = color;
    const std::uint64_t two = std::uint64_t{color} << 32 | color;
    for (; n >= 8; n -= 8, p += 8)
        for (int i = 0; i < 8; i += 2) std::memcpy(p + i, &two, sizeof two);
#endif
    std::fill_n(p, n, color);
}

}  // namespace

TRaster::TRaster(int width, int height, TPixel fill) { Reset(width, height, fill); }

TRaster::TRaster(const TRaster& other)
    : width_(other.width_), height_(other.height_), capacity_(other.Count()),
      pixels_(capacity_ ? new TPixel[capacity_] : nullptr) {
    if (capacity_) std::memcpy(pixels_.get(), other.pixels_.get(), capacity_ * sizeof(TPixel));
}

TRaster& TRaster::operator=(const TRaster& other) {
    if (this != &other) *this = TRaster(other);
    return *this;
}

void TRaster::Reset(int width, int height, TPixel fill) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    const std::size_t count = Count();
    if (count > capacity_ || count * 2 < capacity_) {
        pixels_.reset();  // before the new memory is taken, so that the two are never held at once
        pixels_.reset(new TPixel[count]);
        capacity_ = count;
    }
    FillPixels(pixels_.get(), count, fill);
}

void TRaster::Fill(TPixel color) { FillPixels(pixels_.get(), Count(), color); }

void TRaster::FillRect(TRect rect, TPixel color) {
    const int left = std::max(rect.left, 0), right = std::min(rect.right, width_);
    const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, height_);
    if (left >= right) return;
    if (left == 0 && right == width_) {
        if (top < bottom) FillPixels(Row(top), static_cast<std::size_t>(bottom - top) * width_, color);
        return;
    }
    for (int y = top; y < bottom; ++y) FillPixels(Row(y) + left, static_cast<std::size_t>(right - left), color);
}

}  // namespace core

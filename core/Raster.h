#pragma once
// The picture: a retained buffer of opaque 32-bit pixels, and what the program draws on it.
// Plain C++, so that every platform shows the same pixels.
//
// A pixel holds red, green, blue and 255 in the byte order its platform shows as it is, which
// the build chooses: red first (RGBA8888, PONDREL_PIXELS_RGBA) for a browser's ImageData;
// otherwise blue first, the word 0xFFRRGGBB of Qt's own format (QImage::Format_RGB32), which Qt
// copies to the window with memcpy where it converts every pixel of any other format: a
// quarter of the frame of a new size at 4K. The program's colour values ($00BBGGRR) become
// pixels through ToPixel alone.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace core {

static_assert(std::endian::native == std::endian::little, "pixels are written as little-endian words");

using TPixel = std::uint32_t;

// Where red is among a pixel's bytes; blue is in its mirror place, green is the second byte.
#ifdef PONDREL_PIXELS_RGBA
inline constexpr int kRedByte = 0;
#else
inline constexpr int kRedByte = 2;
#endif

// A colour value $00BBGGRR as a pixel.
constexpr TPixel ToPixel(std::uint32_t bgr) {
    return (bgr & 0xFFu) << 8 * kRedByte | (bgr & 0xFF00u) | (bgr >> 16 & 0xFFu) << 8 * (2 - kRedByte) | 0xFF000000u;
}
// A pixel back as a colour value $00BBGGRR.
constexpr std::uint32_t FromPixel(TPixel p) {
    return (p >> 8 * kRedByte & 0xFFu) | (p & 0xFF00u) | (p >> 8 * (2 - kRedByte) & 0xFFu) << 16;
}

enum class TFillStyle {
    fsBorder,   // the area around the seed bounded by pixels of the given colour
    fsSurface,  // the area around the seed made of pixels of the given colour
};

// A rectangle of pixels, its right and bottom edges excluded.
struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class TRaster {
public:
    TRaster() = default;
    // A picture of at least one pixel each way, filled with the colour.
    TRaster(int width, int height, TPixel fill);
    TRaster(const TRaster& other);
    TRaster& operator=(const TRaster& other);
    TRaster(TRaster&&) noexcept = default;
    TRaster& operator=(TRaster&&) noexcept = default;

    // Takes the new size, filled with the colour. The pixels' memory is kept when it is large
    // enough and not more than twice what is needed: a window resized by hand changes size
    // by a few pixels at a time, and fresh memory of a large picture costs a page fault per
    // page on its first write.
    void Reset(int width, int height, TPixel fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bytes from one row to the next.
    std::size_t Stride() const { return static_cast<std::size_t>(width_) * sizeof(TPixel); }
    TPixel* Row(int y) { return pixels_.get() + static_cast<std::size_t>(y) * width_; }
    const TPixel* Row(int y) const { return pixels_.get() + static_cast<std::size_t>(y) * width_; }
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(pixels_.get()); }
    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(pixels_.get()); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The pixel at (x, y); outside the picture, white with a zero top byte (no pixel's value).
    TPixel At(int x, int y) const { return Contains(x, y) ? Row(y)[x] : 0x00FFFFFFu; }

    void Fill(TPixel color);
    // The part of the rectangle inside the picture.
    void FillRect(TRect rect, TPixel color);
    // A line from (x0, y0) to (x1, y1) with a round pen of the given width, both ends drawn.
    // Width 1 (or less) sets one pixel per step of the longer axis; a wider pen sets every
    // pixel whose centre lies within half the width of the segment, and draws nothing when the
    // segment has no length. Coordinates may lie
    // anywhere in the int range: only the part near the picture is walked.
    void Line(int x0, int y0, int x1, int y1, int width, TPixel color);
    // The four-connected area around the seed that the style describes, filled with the colour.
    // Returns whether there was anything to fill; when not, no pixel was read but the seed's.
    bool FloodFill(int x, int y, TPixel key, TFillStyle style, TPixel fill);
    // The same inside the rectangle alone, as if the picture ended at its edges: nothing
    // outside it is read or written. A seed outside it fills nothing.
    bool FloodFill(int x, int y, TPixel key, TFillStyle style, TPixel fill, TRect within);

private:
    std::size_t Count() const { return static_cast<std::size_t>(width_) * height_; }

    int width_ = 0, height_ = 0;
    std::size_t capacity_ = 0;
    // Not value-initialised: every pixel is written with the fill colour once.
    std::unique_ptr<TPixel[]> pixels_;
};

}  // namespace core

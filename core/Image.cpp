#include "core/Image.h"

#include <algorithm>

namespace core {

TImage::TImage() : canvas_(*this) {}

TImage::~TImage() = default;

TRaster& TImage::EnsureRaster() {
    if (!HasPicture()) raster_.Reset(std::max(width_, 1), std::max(height_, 1), ToPixelOf(clWhite));
    return raster_;
}

// A size given before the first drawing (as a window's layout gives it at creation) makes a
// picture of that very size when it is first drawn on.
void TImage::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (!HasPicture() || (raster_.Width() == std::max(width_, 1) && raster_.Height() == std::max(height_, 1)))
        return;
    raster_.Reset(std::max(width_, 1), std::max(height_, 1), ToPixelOf(clWhite));
    Resized();
    Changed({0, 0, raster_.Width(), raster_.Height()});
    if (OnResize) OnResize();
}

void TImage::Changed(const TRect& rect) {
    if (OnChange) OnChange(rect);
}

}  // namespace core

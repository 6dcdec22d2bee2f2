#include "core/Image.h"

#include <algorithm>

namespace core {

TImage::TImage() : canvas_(*this) {}

TImage::~TImage() = default;

TRaster& TImage::EnsureRaster() {
    if (!HasPicture()) {
        raster_.Reset(std::max(width_, 1), std::max(height_, 1), blank_);
        unsettled_.Clear();
    }
    return raster_;
}

void TImage::SetBlank(TPixel color) {
    blank_ = color;
    if (HasPicture()) {
        unsettled_.Clear();
        unsettled_.Add({0, 0, raster_.Width(), raster_.Height()});
    }
}

void TImage::Settle(const TRect& unsettled) {
    unsettled_.Clear();
    unsettled_.Add(unsettled);
}

// A size given before the first drawing (as a window's layout gives it at creation) makes a
// picture of that very size when it is first drawn on.
void TImage::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (!HasPicture() || (raster_.Width() == std::max(width_, 1) && raster_.Height() == std::max(height_, 1)))
        return;
    raster_.Reset(std::max(width_, 1), std::max(height_, 1), blank_);
    unsettled_.Clear();
    gathered_.Clear();
    Resized();
    // All of it to be shown, none of it unsettled.
    if (OnChange) OnChange({0, 0, raster_.Width(), raster_.Height()});
    if (OnResize) OnResize();
}

void TImage::Changed(const TRect& rect) {
    unsettled_.Add(rect);
    if (gathering_) gathered_.Add(rect);
    else if (OnChange) OnChange(rect);
}

TImage::TGatheredChanges::TGatheredChanges(TImage& image) : image_(image) { ++image_.gathering_; }

TImage::TGatheredChanges::~TGatheredChanges() {
    if (--image_.gathering_ > 0) return;
    const std::vector<TRect> gathered = image_.gathered_.Parts();
    image_.gathered_.Clear();
    if (image_.OnChange)
        for (const TRect& part : gathered) image_.OnChange(part);
}

}  // namespace core

#include "core/Image.h"

#include <algorithm>

namespace core {

TImage::TImage() : canvas_(*this) {}

TImage::~TImage() = default;

namespace {

bool IsEmpty(const TRect& r) { return r.left >= r.right || r.top >= r.bottom; }

TRect Union(const TRect& a, const TRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

TRaster& TImage::EnsureRaster() {
    if (!HasPicture()) {
        raster_.Reset(std::max(width_, 1), std::max(height_, 1), blank_);
        unsettled_ = {};
    }
    return raster_;
}

void TImage::SetBlank(TPixel color) {
    blank_ = color;
    if (HasPicture()) unsettled_ = {0, 0, raster_.Width(), raster_.Height()};
}

void TImage::Settle(const TRect& unsettled) { unsettled_ = IsEmpty(unsettled) ? TRect{} : unsettled; }

// A size given before the first drawing (as a window's layout gives it at creation) makes a
// picture of that very size when it is first drawn on.
void TImage::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (!HasPicture() || (raster_.Width() == std::max(width_, 1) && raster_.Height() == std::max(height_, 1)))
        return;
    raster_.Reset(std::max(width_, 1), std::max(height_, 1), blank_);
    unsettled_ = gathered_ = {};
    Resized();
    // All of it to be shown, none of it unsettled.
    if (OnChange) OnChange({0, 0, raster_.Width(), raster_.Height()});
    if (OnResize) OnResize();
}

void TImage::Changed(const TRect& rect) {
    unsettled_ = Union(unsettled_, rect);
    if (gathering_) gathered_ = Union(gathered_, rect);
    else if (OnChange) OnChange(rect);
}

TImage::TGatheredChanges::TGatheredChanges(TImage& image) : image_(image) { ++image_.gathering_; }

TImage::TGatheredChanges::~TGatheredChanges() {
    if (--image_.gathering_ > 0 || IsEmpty(image_.gathered_)) return;
    const TRect gathered = image_.gathered_;
    image_.gathered_ = {};
    if (image_.OnChange) image_.OnChange(gathered);
}

}  // namespace core

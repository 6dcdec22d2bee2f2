#include "core/Raster.h"

#include <algorithm>

namespace core {

TRaster::TRaster(int width, int height, TPixel fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void TRaster::Fill(TPixel color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void TRaster::FillRect(TRect rect, TPixel color) {
    const int left = std::max(rect.left, 0), right = std::min(rect.right, width_);
    const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, height_);
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) std::fill(Row(y) + left, Row(y) + right, color);
}

}  // namespace core

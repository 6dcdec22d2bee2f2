/*
 * Converts between world coordinates and canvas pixels. Each drawing call sends its point through
 * WorldToPixel first, so rounding and clamping are settled before the canvas sees it.
 */
#include "surface/ImageI.h"

#include "core/Errors.h"

#include <cmath>

namespace surface {

using core::FAdd;
using core::FDiv;
using core::FMul;
using core::FSub;

namespace {

int ToPixel(double t) {
    constexpr double limit = 2147483647.0;
    // Tested before the cast, which is undefined for values an int cannot hold; NaN fails both
    // comparisons and gives -2147483647.
    if (std::fabs(t) <= limit) return static_cast<int>(std::nearbyint(t));  // ties to even
    return t >= 0 ? 2147483647 : -2147483647;
}

}  // namespace

TImageI::TImageI() : TImageO() { FDots = 20; }

TImageI::~TImageI() = default;

void TImageI::Paint() { TImageO::Paint(); }

void TImageI::WorldToPixel(double x, double y, int& px, int& py) const {
    const double column = FAdd(FMul(FDots, x), FOriginX);
    // Rows grow downward, hence the subtraction: with origin row 100 and 20 dots, y = 1.5 gives
    // row 70.
    const double row = FSub(FOriginY, FMul(FDots, y));
    px = ToPixel(column);
    py = ToPixel(row);
}

void TImageI::PixelToWorld(int px, int py, double& x, double& y) const {
    const double wx = FDiv(core::ISub(px, FOriginX), FDots);
    const double wy = FDiv(core::ISub(FOriginY, py), FDots);
    // Stored only after both divisions, so an error leaves the caller's values unchanged.
    x = wx;
    y = wy;
}

void TImageI::WMoveTo(double x, double y) {
    int px, py;
    WorldToPixel(x, y, px, py);
    Canvas().MoveTo(px, py);
}

void TImageI::WLineTo(double x, double y) {
    int px, py;
    WorldToPixel(x, y, px, py);
    Canvas().LineTo(px, py);
}

void TImageI::WFloodFill(double x, double y, TColor color, TFillStyle style) {
    int px, py;
    WorldToPixel(x, y, px, py);
    Canvas().FloodFill(px, py, color, style);
}

void TImageI::WTextOut(double x, double y, std::string_view text) {
    int px, py;
    WorldToPixel(x, y, px, py);
    Canvas().TextOut(px, py, text);
}

}  // namespace surface

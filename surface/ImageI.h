#pragma once
// The world layer: a plane measured in units of Dots pixels, y pointing up, its origin at
// the origin pixel. Every point drawn passes through WorldToPixel, every mouse position read
// through PixelToWorld.
#include "surface/ImageO.h"

#include <cstdint>
#include <string_view>

namespace surface {

class TImageI : public TImageO {
public:
    TImageI();
    ~TImageI() override;

    std::uint16_t Dots() const { return FDots; }
    void SetDots(std::uint16_t dots) { FDots = dots; }

    // Rounds ties to even; beyond the integer range clamps to ±2147483647. A product with
    // Dots beyond the double range raises the overflow error.
    void WorldToPixel(double x, double y, int& px, int& py) const;
    // Raises the division errors when Dots is 0.
    void PixelToWorld(int px, int py, double& x, double& y) const;

    void WMoveTo(double x, double y);
    void WLineTo(double x, double y);
    // Seeded at the point's pixel with the current brush; color is the border colour in
    // border style, the surface colour in surface style.
    void WFloodFill(double x, double y, TColor color, TFillStyle style);
    // Text with its top-left corner at the point.
    void WTextOut(double x, double y, std::string_view text);

protected:
    void Paint() override;

    std::uint16_t FDots = 0;
};

}  // namespace surface

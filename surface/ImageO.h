#pragma once
// The pixel layer: an image control with an origin pixel and shorthand setters for the
// picture's drawing attributes.
#include "core/Image.h"

#include <cstdint>

namespace surface {

using core::TColor;
using core::TFillStyle;

class TImageO : public core::TImage {
public:
    // A new surface is 100 × 100 until a layout sizes it.
    TImageO();
    ~TImageO() override;

    void SetOrigin(int x, int y);
    // The origin stands this far from the centre, in pixels, from now on (0, 0 until set).
    void SetOriginShift(int dx, int dy);
    std::int32_t OriginX() const { return FOriginX; }
    std::int32_t OriginY() const { return FOriginY; }

    void SetPenColor(TColor color);
    void SetPenWidth(int width);
    void SetBrushColor(TColor color);
    void SetFontColor(TColor color);
    // Fills the whole picture with the colour, leaving the brush as it was.
    void FillBackground(TColor color);

protected:
    // The origin follows the control's size: it is the centre, moved by the origin's shift, at
    // every paint and after every change of the picture's size, and the top-left pixel before the
    // first of either.
    void Paint() override;
    void Resized() override;

    std::int32_t FOriginX = 0;
    std::int32_t FOriginY = 0;
    std::int32_t FOriginShiftX = 0, FOriginShiftY = 0;

private:
    void CentreOrigin();
};

}  // namespace surface

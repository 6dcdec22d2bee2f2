/*
 * Keeps the drawing origin at the control's centre plus a stored shift, and hands pen, brush and
 * font settings to the canvas. Painting, resizing and a new shift each recompute the origin.
 */
#include "surface/ImageO.h"

namespace surface {

TImageO::TImageO() { SetSize(100, 100); }

TImageO::~TImageO() = default;

void TImageO::Paint() {
    core::TImage::Paint();
    CentreOrigin();
}

void TImageO::Resized() {
    core::TImage::Resized();
    CentreOrigin();
}

// Integer halves round down: width 101 with shift -10 gives x = 40.
void TImageO::CentreOrigin() { SetOrigin(Width() / 2 + FOriginShiftX, Height() / 2 + FOriginShiftY); }

void TImageO::SetOriginShift(int dx, int dy) {
    FOriginShiftX = dx;
    FOriginShiftY = dy;
    CentreOrigin();
}

// A value set directly lasts until the next recentring.
void TImageO::SetOrigin(int x, int y) {
    FOriginX = x;
    FOriginY = y;
}

void TImageO::SetPenColor(TColor color) { Canvas().SetPenColor(color); }
void TImageO::SetPenWidth(int width) { Canvas().SetPenWidth(width); }
void TImageO::SetBrushColor(TColor color) { Canvas().SetBrushColor(color); }
void TImageO::SetFontColor(TColor color) { Canvas().SetFontColor(color); }

void TImageO::FillBackground(TColor color) {
    core::TCanvas& canvas = Canvas();
    const TColor oldColor = canvas.BrushColor();
    const core::TBrushStyle oldStyle = canvas.BrushStyle();
    canvas.SetBrushColor(color);
    // A patterned or clear brush would not cover the picture.
    canvas.SetBrushStyle(core::TBrushStyle::bsSolid);
    canvas.FillRect(canvas.ClipRect());
    canvas.SetBrushColor(oldColor);
    canvas.SetBrushStyle(oldStyle);
}

}  // namespace surface

#include "program/Grid.h"

#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pondrel {

namespace {

// The picture's pixel of a point of the plane.
core::TPoint PixelOf(const TMivoImage& s, double x, double y) {
    double wx, wy;
    core::TPoint p;
    s.ModelToWorld(x, y, wx, wy);
    s.WorldToPixel(wx, wy, p.X, p.Y);
    return p;
}

// Every how many units a number is written, so that neighbours keep apart at the plane's scale.
int NumberEvery(int unitPixels, int widest) {
    for (int every : {1, 2, 5, 10, 20, 50, 100})
        if (every * unitPixels >= widest + 2 * PictureStyle().Grid.NumberGap) return every;
    return 200;
}

// The grid alone on the plane's colour, the size of the picture.
core::TRaster GridLayer(const TMivoImage& s, int width, int height) {
    const TGridStyle& style = PictureStyle().Grid;
    core::TRaster layer(width, height, core::ToPixelOf(PictureStyle().Plane));
    TRealPoint low, high;
    s.PixelToModelPt(0, height - 1, low);
    s.PixelToModelPt(width - 1, 0, high);
    const long long left = std::llround(std::ceil(low.X)), right = std::llround(std::floor(high.X));
    const long long bottom = std::llround(std::ceil(low.Y)), top = std::llround(std::floor(high.Y));
    const core::TPixel line = core::ToPixelOf(style.Line), axis = core::ToPixelOf(style.Axis);
    for (long long x = left; x <= right; ++x) {
        const int px = PixelOf(s, static_cast<double>(x), 0).X;
        layer.FillRect({px, 0, px + 1, height}, x == 0 ? axis : line);
    }
    for (long long y = bottom; y <= top; ++y) {
        const int py = PixelOf(s, 0, static_cast<double>(y)).Y;
        layer.FillRect({0, py, width, py + 1}, y == 0 ? axis : line);
    }
    // The vertical axis over the horizontal lines.
    const core::TPoint origin = PixelOf(s, 0, 0);
    layer.FillRect({origin.X, 0, origin.X + 1, height}, axis);

    const TFace& face = FaceOf(style.Face);
    const auto font = core::Face({face.family, style.Pixels ? style.Pixels : face.pixels, face.bold});
    const core::TPixel ink = core::ToPixelOf(style.Numbers);
    const long long farthest = std::max({std::llabs(left), std::llabs(right), std::llabs(bottom), std::llabs(top)});
    const int every = NumberEvery(PixelOf(s, 1, 0).X - origin.X, font->Advance("-" + std::to_string(farthest)));
    const int gap = style.NumberGap;
    // Each unit's number below the horizontal axis and right of its line, and beside the vertical
    // axis below its line; the origin's once.
    for (long long x = left; x <= right; ++x)
        if (x % every == 0) font->Draw(layer, PixelOf(s, static_cast<double>(x), 0).X + gap, origin.Y + gap, std::to_string(x), ink, nullptr);
    for (long long y = bottom; y <= top; ++y)
        if (y != 0 && y % every == 0)
            font->Draw(layer, origin.X + gap, PixelOf(s, 0, static_cast<double>(y)).Y + gap, std::to_string(y), ink, nullptr);
    return layer;
}

}  // namespace

void DrawGrid() {
    if (!Lesson().View.Grid) return;
    TMivoImage& s = FormMain->MivoImage;
    core::TCanvas& canvas = s.Canvas();
    core::TRaster& picture = canvas.Pixels();
    const core::TRaster layer = GridLayer(s, picture.Width(), picture.Height());
    const core::TPixel plane = core::ToPixelOf(PictureStyle().Plane);
    for (int y = 0; y < picture.Height(); ++y) {
        core::TPixel* row = picture.Row(y);
        const core::TPixel* grid = layer.Row(y);
        for (int x = 0; x < picture.Width(); ++x)
            if (row[x] == plane) row[x] = grid[x];
    }
    canvas.Changed({0, 0, picture.Width(), picture.Height()});
}

void ShowGrid(bool grid) {
    Lesson().View.Grid = grid;
    RedrawFigure();
}

void SwitchGrid() { ShowGrid(!Lesson().View.Grid); }

}  // namespace pondrel

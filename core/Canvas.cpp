/*
 * Draws lines, fills and text into the raster an image owns, using the pen, brush and font kept
 * between calls. A drawing call fetches the raster through the owner, draws with colours converted
 * to pixels, then passes the touched rectangle to Changed, which clips it and tells the owner.
 * Text takes its face from a process-wide cache, filled on demand by the source given to
 * SetFaceSource, which must be set before the first face is opened.
 */
#include "core/Canvas.h"

#include "core/Image.h"

#include <algorithm>
#include <climits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace core {

namespace {

// Brings a 64-bit coordinate back into int range, so that sums near the limits are clamped instead
// of overflowing.
int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN + 1, INT_MAX)); }

TFaceSource& Source() {
    static TFaceSource source;
    return source;
}

// The part of the rectangle inside a picture of the given size.
TRect Inside(TRect r, int width, int height) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width);
    r.bottom = std::min(r.bottom, height);
    return r;
}

}  // namespace

// Faces already cached stay in use; a new source serves just the requests not yet opened.
void SetFaceSource(TFaceSource source) { Source() = std::move(source); }

std::shared_ptr<const TFont> Face(const TFontRequest& font) {
    // Drawing happens on one thread, but a test may open faces from several.
    static std::mutex lock;
    static std::map<std::tuple<std::string, int, bool>, std::shared_ptr<const TFont>> faces;
    const std::lock_guard<std::mutex> hold(lock);
    // The lookup inserts an empty slot for a new key. If the source is missing or throws, the slot
    // stays null and the next call tries again.
    std::shared_ptr<const TFont>& face = faces[{font.Family, font.Pixels, font.Bold}];
    if (!face) {
        if (!Source()) throw std::runtime_error("no face source for " + font.Family);
        face = Source()(font);
    }
    return face;
}

TCanvas::TCanvas(TImage& owner) : owner_(owner) {}

void TCanvas::SetFont(const TFontRequest& font) { font_ = font; }

TRaster& TCanvas::Raster() { return owner_.EnsureRaster(); }

// Right and bottom are exclusive; a rectangle empty after clipping is not reported.
void TCanvas::Changed(const TRect& rect) {
    const TRaster& raster = owner_.raster_;
    const TRect inside = Inside(rect, raster.Width(), raster.Height());
    if (inside.left < inside.right && inside.top < inside.bottom) owner_.Changed(inside);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = {x, y};
    Raster().Line(from.X, from.Y, x, y, penWidth_, ToPixelOf(penColor_));
    // A round pen reaches half its width past either end.
    const long long reach = std::max(penWidth_, 1) / 2 + 1;
    // Width 3 from (10, 10) to (20, 10) gives reach 2 and the rectangle 8, 8, 23, 13.
    Changed({Saturate(std::min(from.X, x) - reach), Saturate(std::min(from.Y, y) - reach),
             Saturate(std::max(from.X, x) + reach + 1), Saturate(std::max(from.Y, y) + reach + 1)});
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
    TRaster& raster = Raster();
    if (brushStyle_ != TBrushStyle::bsSolid) return;
    // The fill returns no bounds here, so a successful one reports the whole picture.
    if (raster.FloodFill(x, y, ToPixelOf(color), style, ToPixelOf(brushColor_)))
        Changed({0, 0, raster.Width(), raster.Height()});
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    TRaster& raster = Raster();
    const std::shared_ptr<const TFont> face = Face(font_);
    const TPixel cell = ToPixelOf(brushColor_);
    // The letters may reach past their cell (descenders below it at some sizes): the change is
    // what the drawing touched, not the cell.
    TRect touched;
    const int width = face->Draw(raster, x, y, text, ToPixelOf(fontColor_),
                                 brushStyle_ == TBrushStyle::bsSolid ? &cell : nullptr, &touched);
    penPos_ = {Saturate(static_cast<long long>(x) + width), y};
    Changed(touched);
}

TRect TCanvas::ClipRect() {
    const TRaster& raster = Raster();
    return {0, 0, raster.Width(), raster.Height()};
}

void TCanvas::FillRect(const TRect& rect) {
    TRaster& raster = Raster();
    if (brushStyle_ != TBrushStyle::bsSolid) return;
    raster.FillRect(rect, ToPixelOf(brushColor_));
    Changed(rect);
}

TColor TCanvas::Pixel(int x, int y) {
    const TRaster& raster = Raster();
    // This test must come before the row is indexed.
    if (!raster.Contains(x, y)) return 0xFFFFFFFFu;
    return FromPixel(raster.Row(y)[x]);
}

}  // namespace core

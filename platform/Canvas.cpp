/*
 * Draws lines, text and fills into the raster supplied by the owning image, with pen, brush and
 * font settings kept between calls. The drawing methods fetch that raster through Raster(), turn
 * colours into pixels with ToPixel and request a repaint through Changed(). The pen position links
 * calls: LineTo starts where MoveTo, TextOut or an earlier LineTo left it. SetFont keeps the QFont
 * and the core face in step, and TextOut draws with the face.
 */
#include "platform/Canvas.h"

#include "platform/Image.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace platform {

namespace {

// Narrows a sum made in long long to int by clamping instead of wrapping. The lowest result is
// INT_MIN + 1, whose negation still fits an int.
int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN + 1, INT_MAX)); }

// A font sized in points has pixelSize() -1 and is converted at 96 dots per inch: 9 points give 9
// * 96 / 72 = 12 pixels.
int PixelSize(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF() * 96 / 72));
}

// The file and face index fontconfig matches for the face, as Qt's own font lookup does.
std::pair<std::string, int> FontFile(const QFont& font) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family().toUtf8().constData()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, PixelSize(font));
    FcPatternAddInteger(pattern, FC_WEIGHT, font.bold() ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, font.italic() ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    int index = 0;
    std::pair<std::string, int> found;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The file name belongs to the match, so it is copied before the match is destroyed.
        found = {reinterpret_cast<const char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    if (found.first.empty()) throw std::runtime_error("no font file for " + font.family().toStdString());
    return found;
}

}  // namespace

// The hinting is asked for explicitly: Qt drops hinting when it scales the screen, which would
// change the letters of the picture, though the picture itself is never scaled.
QFont PictureFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

std::shared_ptr<const core::TFont> PictureFace(const QFont& font) {
    // Drawn on the GUI thread only; faces stay open for the program's life.
    static std::map<std::tuple<QString, int, bool, bool>, std::shared_ptr<const core::TFont>> faces;
    const auto key = std::make_tuple(font.family(), PixelSize(font), font.bold(), font.italic());
    // A new key gets a null entry first. If FontFile or the face's constructor throws, the entry
    // stays null and the next call tries again.
    std::shared_ptr<const core::TFont>& face = faces[key];
    if (!face) {
        const auto [path, index] = FontFile(font);
        face = std::make_shared<const core::TFont>(path, index, PixelSize(font));
    }
    return face;
}

core::TPixel ToPixel(TColor color) { return core::ToPixel(FromQRgb(ToQColor(color).rgb())); }

TCanvas::TCanvas(TImage& owner) : owner_(owner) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    SetFont(font);
}

TCanvas::~TCanvas() = default;

void TCanvas::SetFont(const QFont& font) {
    font_ = PictureFont(font);
    face_ = PictureFace(font_);
}

core::TRaster& TCanvas::Raster() { return owner_.EnsureRaster(); }

void TCanvas::Changed() { owner_.update(); }

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
    // The old position is saved before penPos_ moves on: MoveTo(0, 0), LineTo(10, 0), LineTo(10,
    // 5) draws two joined segments.
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    Raster().Line(from.x(), from.y(), x, y, penWidth_, ToPixel(penColor_));
    Changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
    core::TRaster& raster = Raster();
    if (brushStyle_ != TBrushStyle::bsSolid) return;
    const core::TFillStyle area = style == TFillStyle::fsBorder ? core::TFillStyle::Border : core::TFillStyle::Surface;
    // A repaint is requested only when the raster's fill returns true.
    if (raster.FloodFill(x, y, ToPixel(color), area, ToPixel(brushColor_))) Changed();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const core::TPixel cell = ToPixel(brushColor_);
    // A null cell colour leaves the background behind the letters unpainted, as a clear brush
    // requires.
    const int width = face_->Draw(Raster(), x, y, text.toStdString(), ToPixel(fontColor_),
                                  brushStyle_ == TBrushStyle::bsSolid ? &cell : nullptr);
    penPos_ = QPoint(Saturate(static_cast<long long>(x) + width), y);
    Changed();
}

QRect TCanvas::ClipRect() {
    const core::TRaster& raster = Raster();
    return QRect(0, 0, raster.Width(), raster.Height());
}

void TCanvas::FillRect(const QRect& rect) {
    core::TRaster& raster = Raster();
    if (brushStyle_ != TBrushStyle::bsSolid) return;
    // The far edges are passed as left + width and top + height, one beyond QRect's right() and
    // bottom(): left 10 and width 5 give 15, where right() is 14.
    raster.FillRect({rect.left(), rect.top(), Saturate(rect.left() + static_cast<long long>(rect.width())),
                     Saturate(rect.top() + static_cast<long long>(rect.height()))},
                    ToPixel(brushColor_));
    Changed();
}

TColor TCanvas::Pixel(int x, int y) {
    const core::TRaster& raster = Raster();
    // Outside the picture the result is 0xFFFFFFFF, and the check keeps Row from being indexed out
    // of range.
    if (!raster.Contains(x, y)) return 0xFFFFFFFFu;
    return core::FromPixel(raster.Row(y)[x]);
}

}  // namespace platform

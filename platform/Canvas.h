#pragma once
// The drawing canvas of an image control's retained picture. It keeps the drawing
// attributes between calls (pen, brush, font and the pen position) and draws with the core's
// raster, pixel-exact: no antialiasing, so a closed outline of any width keeps a border fill
// from leaking.
#include "core/Font.h"
#include "core/Raster.h"
#include "platform/Colors.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

namespace platform {

class TImage;

enum class TBrushStyle { bsSolid, bsClear };
enum class TFillStyle {
    fsBorder,   // fill the area around the seed bounded by pixels of the given colour
    fsSurface,  // fill the area around the seed made of pixels of the given colour
};

// A face as Qt draws letters the way the picture has them: not smoothed, and hinted as Debian's
// fonts are by default (slight, vertical only) whatever the scale factor.
QFont PictureFont(QFont font);
// The font file fontconfig chooses for the face, opened by the core at the face's pixel size;
// one per face and size for the whole program. Throws std::runtime_error when there is none.
std::shared_ptr<const core::TFont> PictureFace(const QFont& font);
// A colour value, system colours resolved, as a pixel of the picture.
core::TPixel ToPixel(TColor color);

class TCanvas {
public:
    explicit TCanvas(TImage& owner);
    ~TCanvas();

    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color) { penColor_ = color; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width; }
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color) { brushColor_ = color; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(TBrushStyle style) { brushStyle_ = style; }
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color) { fontColor_ = color; }
    QPoint PenPos() const { return penPos_; }

    void MoveTo(int x, int y);
    // A line with the pen from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // Fills with the brush; a seed outside the picture, or one that does not belong to the
    // area the style describes, fills nothing. A clear brush fills nothing.
    void FloodFill(int x, int y, TColor color, TFillStyle style);
    // Text with its cell's top-left corner at (x, y); the cell is painted in the brush
    // colour when the brush is solid. The pen moves to the cell's top-right corner.
    void TextOut(int x, int y, const QString& text);
    // The whole picture.
    QRect ClipRect();
    void FillRect(const QRect& rect);
    TColor Pixel(int x, int y);

private:
    core::TRaster& Raster();
    void Changed();

    TImage& owner_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    QFont font_;
    std::shared_ptr<const core::TFont> face_;
    TColor fontColor_ = clWindowText;
    QPoint penPos_;
};

}  // namespace platform

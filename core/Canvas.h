#pragma once
// The drawing canvas of an image's retained picture. It keeps the drawing attributes between
// calls (pen, brush, font and the pen position) and draws with the raster, pixel-exact: no
// antialiasing, so a closed outline of any width keeps a border fill from leaking.
#include "core/Colors.h"
#include "core/Font.h"
#include "core/Raster.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace core {

class TImage;

enum class TBrushStyle { bsSolid, bsClear };

// A face asked for by its family name, whole pixel size and weight.
struct TFontRequest {
    std::string Family;
    int Pixels = 12;
    bool Bold = false;
    friend bool operator==(const TFontRequest&, const TFontRequest&) = default;
};

// Where the faces come from: the platform's font files (fontconfig on the desktop, the files
// shipped with a page in a browser). Set once, before the first text is drawn; a source that
// finds no face throws std::runtime_error.
using TFaceSource = std::function<std::shared_ptr<const TFont>(const TFontRequest&)>;
void SetFaceSource(TFaceSource source);
// The face the request names, opened once for the program's life.
std::shared_ptr<const TFont> Face(const TFontRequest& font);

// A colour value, system colours resolved, as a pixel of the picture.
constexpr TPixel ToPixelOf(TColor color) { return ToPixel(Resolve(color)); }

struct TPoint {
    int X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

class TCanvas {
public:
    explicit TCanvas(TImage& owner);

    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color) { penColor_ = color; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width; }
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color) { brushColor_ = color; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(TBrushStyle style) { brushStyle_ = style; }
    const TFontRequest& Font() const { return font_; }
    void SetFont(const TFontRequest& font);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color) { fontColor_ = color; }
    TPoint PenPos() const { return penPos_; }

    void MoveTo(int x, int y);
    // A line with the pen from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // Fills with the brush; a seed outside the picture, or one that does not belong to the
    // area the style describes, fills nothing. A clear brush fills nothing.
    void FloodFill(int x, int y, TColor color, TFillStyle style);
    // Text (UTF-8) with its cell's top-left corner at (x, y); the cell is painted in the brush
    // colour when the brush is solid. The pen moves to the cell's top-right corner.
    void TextOut(int x, int y, std::string_view text);
    // The whole picture.
    TRect ClipRect();
    void FillRect(const TRect& rect);
    // The colour value of a pixel; outside the picture, $FFFFFFFF.
    TColor Pixel(int x, int y);

    // The picture's pixels, for a routine that draws on them itself. It reports what it
    // changed with Changed, as the canvas's own operations do, for the platform to show.
    TRaster& Pixels() { return Raster(); }
    void Changed(const TRect& rect);

private:
    TRaster& Raster();

    TImage& owner_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    TFontRequest font_{"IPAPGothic", 12, false};
    TColor fontColor_ = clWindowText;
    TPoint penPos_;
};

}  // namespace core

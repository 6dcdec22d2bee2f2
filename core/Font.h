#pragma once
// Letters on the picture, drawn by FreeType from a face the platform hands over (a file or its
// bytes): not smoothed, hinted for one-bit pixels, at a whole pixel size. Text is laid out on
// one line, glyph after glyph by their hinted advances; the cell it stands in is the advances'
// sum wide and ascent plus descent high.
#include "core/Raster.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class TFont {
public:
    // The face at index face of the file; throws std::runtime_error when FreeType cannot open it.
    TFont(const std::string& path, int face, int pixels);
    // The face from the bytes of a font file, which the font keeps.
    TFont(std::vector<unsigned char> bytes, int face, int pixels);
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    int Pixels() const;
    // Pixels above and below the baseline, whole.
    int Ascent() const;
    int Descent() const;
    int Height() const { return Ascent() + Descent(); }
    // The width of the text's cell: the sum of its glyphs' advances. The text is UTF-8.
    int Advance(std::string_view text) const;
    // Draws the text with its cell's top-left corner at (x, y), the letters in ink; the cell
    // itself is painted first in *cell when it is given. Returns the cell's width. *touched,
    // when given, receives the part of the picture the text may have changed: the cell and the
    // ink outside it, which a face's descenders, accents or overhangs put there at some sizes.
    int Draw(TRaster& raster, int x, int y, std::string_view text, TPixel ink, const TPixel* cell,
             TRect* touched = nullptr) const;
    // What drawing the text with its cell's top-left corner at (x, y) may change, before it is
    // drawn: the cell and its glyphs' boxes, wherever they fall (not kept to any picture).
    TRect Reach(int x, int y, std::string_view text) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace core

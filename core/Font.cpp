/*
 * Loads one FreeType face at a fixed pixel size, then measures and draws UTF-8 text with it. Text
 * becomes code points, then glyph indices, and each index looks up a hinted advance and a one-bit
 * bitmap, both kept after first use. Measuring sums the advances; drawing walks the same advances
 * with a pen and copies set bits into the raster, clipped to it. The const methods fill these
 * caches and reuse FreeType's single glyph slot, so calls on one font must not overlap between
 * threads.
 */
#include "core/Font.h"

#include "core/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <unordered_map>

namespace core {

namespace {

// Positions and widths are summed in 64 bits and brought back to int here: 3000000000 becomes
// 2147483647. The lower bound is INT_MIN + 1, so a result can still be negated.
long long Saturate(long long v) { return std::clamp<long long>(v, INT_MIN + 1, INT_MAX); }

}  // namespace

struct TFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // FreeType reads a memory face straight from this buffer without copying it, so it must stay
    // unchanged while the face is open. It is empty for a face opened by path.
    std::vector<unsigned char> bytes;
    int pixels = 0;
    int ascent = 0, descent = 0;
    // Hinted advances by glyph, as drawing and measuring both need them.
    mutable std::unordered_map<FT_UInt, int> advances;
    // Each glyph as rendered, once: its box from the pen on the baseline (none for a glyph with
    // no ink) and its rows of bits, a bit a pixel from the left.
    struct TGlyph {
        int left = 0, top = 0, width = 0, rows = 0, pitch = 0;
        std::vector<unsigned char> bits;
        // The leftmost pixel is the highest bit of its byte: col 10 reads byte 1 of the row with
        // mask 0x20.
        bool Lit(int row, int col) const { return bits[static_cast<std::size_t>(row * pitch + (col >> 3))] & (0x80 >> (col & 7)); }
    };
    mutable std::unordered_map<FT_UInt, TGlyph> glyphs;

    // Also runs when Open throws partway, hence the null checks. The face goes before the library
    // that owns it, and bytes outlives both because members are destroyed after this body.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Advances and bitmaps are loaded with the same flags, so the pen steps by the widths that
    // belong to the drawn shapes.
    static constexpr FT_Int32 kLoad = FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO;

    void Open(const char* path, int index, int size) {
        if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType did not start");
        const FT_Error error = path ? FT_New_Face(library, path, index, &face)
                                    : FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()),
                                                         index, &face);
        if (error) throw std::runtime_error(std::string("FreeType cannot open the face ") + (path ? path : "in memory"));
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)))
            throw std::runtime_error("FreeType cannot set the face's size");
        pixels = size;
        // The hinted size's own metrics, whole pixels: the ascender rounded up and the
        // descender down, as the text cell of the desktop's letters is measured.
        ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
        // Metrics are in 64ths of a pixel and the descender is normally negative; the shift rounds
        // down, so -130 gives -3 and a descent of 3.
        descent = static_cast<int>(-(face->size->metrics.descender >> 6));
    }

    // A character the face lacks gives index 0, the face's missing-glyph shape, which is measured
    // and drawn like any other.
    FT_UInt Glyph(char32_t c) const { return FT_Get_Char_Index(face, c); }

    // Rounds to the nearest pixel: 480 64ths (7.5) gives 8. A glyph that fails to load is
    // remembered with advance 0.
    int AdvanceOf(FT_UInt glyph) const {
        if (auto it = advances.find(glyph); it != advances.end()) return it->second;
        const int advance = FT_Load_Glyph(face, glyph, kLoad) ? 0 : static_cast<int>((face->glyph->advance.x + 32) >> 6);
        advances.emplace(glyph, advance);
        return advance;
    }

    // The bits are copied out because the next load overwrites FreeType's slot. A failed glyph is
    // stored empty and not tried again. References stay valid as the map grows, since
    // unordered_map does not move its elements.
    const TGlyph& GlyphOf(FT_UInt glyph) const {
        if (auto it = glyphs.find(glyph); it != glyphs.end()) return it->second;
        TGlyph g;
        if (!FT_Load_Glyph(face, glyph, kLoad) && !FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO)) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            if (bitmap.rows > 0 && bitmap.width > 0) {
                // FreeType counts bitmap_top upwards from the baseline and the picture counts
                // downwards, hence the minus. Rows are stored without padding: 10 pixels take 2
                // bytes.
                g = {face->glyph->bitmap_left, -face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                     static_cast<int>(bitmap.rows), static_cast<int>((bitmap.width + 7) / 8), {}};
                for (unsigned row = 0; row < bitmap.rows; ++row) {
                    const unsigned char* bits = bitmap.buffer + static_cast<long long>(row) * bitmap.pitch;
                    g.bits.insert(g.bits.end(), bits, bits + g.pitch);
                }
            }
        }
        return glyphs.emplace(glyph, std::move(g)).first->second;
    }
};

TFont::TFont(const std::string& path, int face, int pixels) : face_(std::make_unique<Face>()) {
    face_->Open(path.c_str(), face, pixels);
}

TFont::TFont(std::vector<unsigned char> bytes, int face, int pixels) : face_(std::make_unique<Face>()) {
    // The bytes must be in place before Open, which hands FreeType their address when the path is
    // null.
    face_->bytes = std::move(bytes);
    face_->Open(nullptr, face, pixels);
}

TFont::~TFont() = default;

int TFont::Pixels() const { return face_->pixels; }
int TFont::Ascent() const { return face_->ascent; }
int TFont::Descent() const { return face_->descent; }

int TFont::Advance(std::string_view text) const {
    long long width = 0;
    for (char32_t c : CodePoints(text)) width += face_->AdvanceOf(face_->Glyph(c));
    return static_cast<int>(Saturate(width));
}

// The whole width is summed before anything is painted, because the cell has to be filled before
// the letters go over it.
int TFont::Draw(TRaster& raster, int x, int y, std::string_view text, TPixel ink, const TPixel* cell,
                TRect* touched) const {
    const std::u32string codes = CodePoints(text);
    long long width = 0;
    for (char32_t c : codes) width += face_->AdvanceOf(face_->Glyph(c));
    const long long right = static_cast<long long>(x) + width, bottom = static_cast<long long>(y) + Height();
    if (touched) *touched = {};
    // Entirely outside the picture: nothing to draw, and coordinates near the int range's ends
    // never reach the pixel arithmetic below.
    if (x >= raster.Width() || y >= raster.Height() || right < 0 || bottom < 0) return static_cast<int>(Saturate(width));
    if (cell)
        raster.FillRect({x, y, static_cast<int>(std::min<long long>(right, INT_MAX)), static_cast<int>(bottom)}, *cell);
    const long long baseline = static_cast<long long>(y) + Ascent();
    long long pen = x;
    for (char32_t c : codes) {
        const FT_UInt glyph = face_->Glyph(c);
        // Stopping early does not shorten the returned width, which was summed above.
        if (pen >= raster.Width()) break;
        const Face::TGlyph& g = face_->GlyphOf(glyph);
        const long long left = pen + g.left, top = baseline + g.top;
        for (int row = 0; row < g.rows; ++row) {
            const long long py = top + row;
            if (py < 0 || py >= raster.Height()) continue;
            TPixel* line = raster.Row(static_cast<int>(py));
            for (int col = 0; col < g.width; ++col) {
                const long long px = left + col;
                // Tested for each pixel, as a glyph may straddle either edge: with left at -2,
                // columns 0 and 1 are skipped.
                if (px >= 0 && px < raster.Width() && g.Lit(row, col)) line[px] = ink;
            }
        }
        pen += face_->AdvanceOf(glyph);
    }
    if (touched) {
        const TRect reach = Reach(x, y, text);
        *touched = {std::max(reach.left, 0), std::max(reach.top, 0), std::min(reach.right, raster.Width()),
                    std::min(reach.bottom, raster.Height())};
    }
    return static_cast<int>(Saturate(width));
}

// Starts from the cell's left edge and height, then widens to each glyph's box: at x = 10, a first
// glyph with left -1 moves the left edge to 9. Empty text gives a rectangle of no width.
TRect TFont::Reach(int x, int y, std::string_view text) const {
    long long pen = x;
    const long long baseline = static_cast<long long>(y) + Ascent();
    long long left = x, top = y, right = x, bottom = static_cast<long long>(y) + Height();
    for (char32_t c : CodePoints(text)) {
        const FT_UInt glyph = face_->Glyph(c);
        if (const Face::TGlyph& g = face_->GlyphOf(glyph); g.rows > 0) {
            left = std::min(left, pen + g.left);
            top = std::min(top, baseline + g.top);
            right = std::max(right, pen + g.left + g.width);
            bottom = std::max(bottom, baseline + g.top + g.rows);
        }
        pen += face_->AdvanceOf(glyph);
    }
    // The pen now stands at the cell's right edge, which may lie beyond the last ink, as after a
    // trailing space.
    right = std::max(right, pen);
    const auto whole = [](long long v) { return static_cast<int>(Saturate(v)); };
    return {whole(left), whole(top), whole(right), whole(bottom)};
}

}  // namespace core

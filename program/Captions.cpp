#include "program/Captions.h"

#include "core/Region.h"
#include "core/Utf8.h"
#include "program/Centres.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Steps.h"
#include "program/Style.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace pondrel {

namespace {

using TShown = TCaptionsShown::TShown;

// The captions' look in the style drawn now.
const TCaptionStyle& Look() { return PictureStyle().Caption; }

TCaptionsShown& Captions() { return Lesson().Captions; }

// Marks a line may not begin with: they stay at the end of the line before, past its width.
bool StaysOnLine(std::string_view character) { return character == "。" || character == "、"; }

// The lines the text takes in the width, broken between any two characters as Japanese is. A
// line is as wide as its characters' advances together (core/Font.h).
std::vector<std::string> Wrap(const std::string& text, const core::TFont& face, int width) {
    std::vector<std::string> lines(1);
    int used = 0;
    for (const core::TCharacter& c : core::Characters(text)) {
        const std::string_view character = c.Bytes;
        const int advance = face.Advance(character);
        if (!lines.back().empty() && used + advance > width && !StaysOnLine(character)) {
            lines.emplace_back();
            used = 0;
        }
        lines.back() += character;
        used += advance;
    }
    return lines;
}

// A caption laid out: its lines from its top-left corner.
struct TBlock {
    std::vector<TCaptionLine> lines;
    int width = 0, height = 0;
};

TBlock Layout(std::vector<TCaptionLine> lines, const core::TFont& face) {
    TBlock block{std::move(lines)};
    for (const TCaptionLine& line : block.lines) block.width = std::max(block.width, face.Advance(line.text));
    const int count = static_cast<int>(block.lines.size());
    block.height = count * face.Height() + std::max(count - 1, 0) * Look().LineGap;
    return block;
}

int LineTop(int top, std::size_t line, const core::TFont& face) {
    return top + static_cast<int>(line) * (face.Height() + Look().LineGap);
}

enum class TCorner { TopLeft, TopRight, BottomLeft, BottomRight };

// A block in a corner of the view: its letters' top-left corner, its band, and all it covers.
struct TPlace {
    int left = 0, top = 0;
    core::TRect band, covered;
};

core::TRect Grown(const core::TRect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// The caption put before that the rectangle meets, if any.
const TShown* Met(const core::TRect& rect) {
    for (const TShown& s : Captions().Shown)
        if (!core::IsEmpty(core::Intersection(rect, s.covered))) return &s;
    return nullptr;
}

// In the corner of the view, or where a caption put before stands there, beside it, further
// from that edge.
TPlace At(const TBlock& block, TCorner corner, const core::TRect& view, const core::TFont& face) {
    TPlace p;
    const bool left = corner == TCorner::TopLeft || corner == TCorner::BottomLeft;
    const bool top = corner == TCorner::TopLeft || corner == TCorner::TopRight;
    p.left = left ? view.left + Look().Margin : view.right - Look().Margin - block.width;
    p.top = top ? view.top + Look().Margin : view.bottom - Look().Margin - block.height;
    for (std::size_t moved = 0;; ++moved) {
        p.band = {p.left - Look().Band, p.top - Look().Band, p.left + block.width + Look().Band, p.top + block.height + Look().Band};
        p.covered = p.band;
        for (std::size_t i = 0; i < block.lines.size(); ++i)
            p.covered = core::Union(p.covered, face.Reach(p.left, LineTop(p.top, i, face), block.lines[i].text));
        const TShown* other = Met(Grown(p.covered, Look().Margin));
        if (!other || moved == Captions().Shown.size()) return p;
        p.top = top ? other->covered.bottom + Look().Margin + (p.top - p.covered.top)
                    : other->covered.top - Look().Margin - (p.covered.bottom - p.top);
    }
}

core::TRect Whole(const core::TRaster& picture) { return {0, 0, picture.Width(), picture.Height()}; }

// The pixels in the rectangle of none of the colours given, counted up to more than `enough`:
// with the plane's colour, the figure's; with the plate's too, its lines and letters.
long long PixelsBut(const core::TRaster& picture, const core::TRect& rect, std::initializer_list<core::TColor> colours,
                    long long enough) {
    const core::TRect r = core::Intersection(rect, Whole(picture));
    std::vector<core::TPixel> but;
    for (core::TColor colour : colours) but.push_back(core::ToPixelOf(colour));
    long long count = 0;
    for (int y = r.top; y < r.bottom && count <= enough; ++y) {
        const core::TPixel* row = picture.Row(y);
        count += std::count_if(row + r.left, row + r.right,
                               [&](core::TPixel p) { return std::find(but.begin(), but.end(), p) == but.end(); });
    }
    return count;
}

// The first of the block's places, in the corners' order, where it covers only the plane's
// colour, with room around it, and meets no other caption.
std::optional<TPlace> FirstFree(const TBlock& block, std::span<const TCorner> corners, const core::TRect& view,
                                const core::TFont& face, const core::TRaster& picture) {
    for (TCorner corner : corners) {
        const TPlace p = At(block, corner, view, face);
        const core::TRect room = Grown(p.covered, Look().Margin);
        const TPictureStyle& style = PictureStyle();
        if (!Met(room) && PixelsBut(picture, room, {style.Plane, style.Grid.Line, style.Grid.Axis, style.Grid.Numbers}, 0) == 0)
            return p;
    }
    return std::nullopt;
}

// Of the block's places, the one that covers the fewest of the figure's lines and letters (its
// plate's fill hides the least under a band), among those that meet no other caption where there
// are such; the first of equals.
TPlace LeastHidden(const TBlock& block, std::span<const TCorner> corners, const core::TRect& view,
                   const core::TFont& face, const core::TRaster& picture) {
    struct TBest {
        TPlace place;
        bool meets;
        long long count;
    };
    std::optional<TBest> best;
    for (TCorner corner : corners) {
        const TPlace p = At(block, corner, view, face);
        const bool meets = Met(Grown(p.covered, Look().Margin)) != nullptr;
        if (best && meets && !best->meets) continue;
        const bool rival = best && meets == best->meets;
        const TPictureStyle& style = PictureStyle();
        const long long count = PixelsBut(picture, p.covered,
                                          {style.Plane, style.Plate.Fill, style.Grid.Line, style.Grid.Axis, style.Grid.Numbers},
                                          rival ? best->count : std::numeric_limits<long long>::max());
        if (!rival || count < best->count) best = TBest{p, meets, count};
    }
    return best->place;
}

// Draws the block there on its band, keeping the pixels it covers.
void Draw(const TBlock& block, const TPlace& place, const core::TFont& face) {
    core::TCanvas& canvas = FormMain->MivoImage.Canvas();
    const core::TRaster& picture = canvas.Pixels();
    TShown shown{core::Intersection(place.covered, Whole(picture)), {}};
    for (int y = shown.covered.top; y < shown.covered.bottom; ++y)
        shown.under.insert(shown.under.end(), picture.Row(y) + shown.covered.left, picture.Row(y) + shown.covered.right);
    Captions().Shown.push_back(std::move(shown));

    const core::TColor fontColour = canvas.FontColor(), brushColour = canvas.BrushColor();
    const core::TBrushStyle brushStyle = canvas.BrushStyle();
    canvas.SetBrushStyle(core::TBrushStyle::bsSolid);
    canvas.SetBrushColor(PictureStyle().Plane);
    canvas.FillRect(core::Intersection(place.band, Whole(picture)));
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        canvas.SetFontColor(block.lines[i].colour);
        canvas.TextOut(place.left, LineTop(place.top, i, face), block.lines[i].text);
    }
    canvas.SetBrushStyle(brushStyle);
    canvas.SetBrushColor(brushColour);
    canvas.SetFontColor(fontColour);
}

core::TRect ViewIn(const core::TRaster& picture) {
    const TBounds& given = Captions().View;
    const core::TRect whole = Whole(picture);
    const core::TRect view = core::Intersection({given.Left, given.Top, given.Right(), given.Bottom()}, whole);
    return given.Width <= 0 || given.Height <= 0 || core::IsEmpty(view) ? whole : view;
}

constexpr TCorner kAllCorners[] = {TCorner::TopLeft, TCorner::TopRight, TCorner::BottomLeft, TCorner::BottomRight};
constexpr TCorner kCentresCorners[] = {TCorner::BottomLeft, TCorner::BottomRight, TCorner::TopLeft, TCorner::TopRight};

TBlock StageBlock(const std::string& caption, int width, const core::TFont& face) {
    std::vector<TCaptionLine> lines;
    for (std::string& text : Wrap(caption, face, width)) lines.push_back({std::move(text), Look().Stage});
    return Layout(std::move(lines), face);
}

// The stage's caption wrapped to the view's width; where that finds no room, in more lines, each
// narrower; where none does, in the fewest.
void PutStageCaption(const std::string& caption, const core::TRect& view, const core::TFont& face,
                     const core::TRaster& picture) {
    const TBlock widest = StageBlock(caption, std::max(view.right - view.left - 2 * Look().Margin, 1), face);
    if (const auto place = FirstFree(widest, kAllCorners, view, face, picture)) return Draw(widest, *place, face);
    const int advance = face.Advance(caption), narrowest = Look().Narrowest * face.Pixels();
    int width = widest.width;
    for (std::size_t lines = widest.lines.size() + 1;; ++lines) {
        const int narrower = advance / static_cast<int>(lines) + face.Pixels();
        if (narrower < narrowest || narrower >= width) break;
        width = narrower;
        const TBlock block = StageBlock(caption, width, face);
        if (block.lines.size() < lines) continue;
        if (const auto place = FirstFree(block, kAllCorners, view, face, picture)) return Draw(block, *place, face);
    }
    Draw(widest, LeastHidden(widest, kAllCorners, view, face, picture), face);
}

void PutCentresCaption(std::vector<TCaptionLine> lines, const core::TRect& view, const core::TFont& face,
                       const core::TRaster& picture) {
    const TBlock block = Layout(std::move(lines), face);
    const auto place = FirstFree(block, kCentresCorners, view, face, picture);
    Draw(block, place ? *place : LeastHidden(block, kCentresCorners, view, face, picture), face);
}

}  // namespace

void KeepCaptionsInView(TBounds view) {
    TCaptionsShown& captions = Captions();
    if (view == captions.View) return;
    captions.View = view;
    if (!captions.Shown.empty()) PutCaptions();
}

void PutCaptions() {
    LiftCaptions();
    const int shown = Lesson().StageShown;
    const bool stage = shown != kPlateOnly;
    std::vector<TCaptionLine> centres = CentresCaptionLines();
    if (!stage && centres.empty()) return;
    TMivoImage& s = FormMain->MivoImage;
    const auto face = core::Face(s.Canvas().Font());
    const core::TRaster& picture = s.Canvas().Pixels();
    Captions().Width = picture.Width();
    Captions().Height = picture.Height();
    const core::TRect view = ViewIn(picture);
    if (stage) PutStageCaption(StageCaption(shown), view, *face, picture);
    if (!centres.empty()) PutCentresCaption(std::move(centres), view, *face, picture);
}

void LiftCaptions() {
    TCaptionsShown& captions = Captions();
    if (captions.Shown.empty()) return;
    core::TCanvas& canvas = FormMain->MivoImage.Canvas();
    core::TRaster& picture = canvas.Pixels();
    if (picture.Width() == captions.Width && picture.Height() == captions.Height)
        for (auto shown = captions.Shown.rbegin(); shown != captions.Shown.rend(); ++shown) {
            const core::TRect& r = shown->covered;
            const int width = r.right - r.left;
            for (int y = r.top; y < r.bottom; ++y)
                std::copy_n(shown->under.begin() + static_cast<std::ptrdiff_t>(y - r.top) * width, width,
                            picture.Row(y) + r.left);
            canvas.Changed(r);
        }
    captions.Shown.clear();
}

void ForgetCaptions() { Captions().Shown.clear(); }

std::vector<core::TRect> CaptionPlaces() {
    std::vector<core::TRect> places;
    for (const TShown& s : Captions().Shown) places.push_back(s.covered);
    return places;
}

}  // namespace pondrel

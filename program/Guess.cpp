#include "program/Guess.h"

#include "core/NumberText.h"
#include "program/Captions.h"
#include "program/Centres.h"
#include "program/ConstructionPicture.h"
#include "program/Controls.h"
#include "program/Focus.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Mechanics.h"
#include "program/Snap.h"
#include "program/Steps.h"
#include "program/Style.h"
#include "program/VertexList.h"
#include "program/Vertices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pondrel {

namespace {

TGuess& Guess() { return Lesson().Guess; }
TQuadrilateral Plate() { return {PtA, PtB, PtC, PtD}; }

// The middle of the plate's extent: neither G nor either of the usual wrong answers, so that the
// mark's start suggests none of them.
TRealPoint MiddleOfExtent() {
    const TQuadrilateral v = Plate();
    const auto [left, right] = std::minmax({v[0].X, v[1].X, v[2].X, v[3].X});
    const auto [bottom, top] = std::minmax({v[0].Y, v[1].Y, v[2].Y, v[3].Y});
    return {(left + right) / 2, (bottom + top) / 2};
}

// The cut's direction, exactly as every platform computes it: the cosines of the multiples of 15°
// from square roots, which every platform rounds alike, rather than from a library's cosine,
// which may differ in its last bit from one to another and move a pixel of the shading.
TRealPoint CutDirection(int degrees) {
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
    const std::array<double, 7> cosine{1, (r6 + r2) / 4, r3 / 2, r2 / 2, 0.5, (r6 - r2) / 4, 0};
    const int within = degrees % 90, step = within / kCutTurn;
    TRealPoint d{cosine[static_cast<std::size_t>(step)], cosine[static_cast<std::size_t>(6 - step)]};
    for (int quarter = degrees / 90; quarter > 0; --quarter) d = {-d.Y, d.X};
    return d;
}

// Which side of the cut the point lies on: left of its direction, as CutThrough's Left.
bool LeftOfCut(TRealPoint d, TRealPoint p) { return d.X * (p.Y - PtG.Y) - d.Y * (p.X - PtG.X) > 0; }

void DrawText(TRealPoint at, core::TColor colour, const char* text) {
    TMivoImage& s = FormMain->MivoImage;
    s.SetFontColor(colour);
    s.Canvas().SetBrushStyle(core::TBrushStyle::bsClear);
    s.MTextOutPt(at, text);
    s.Canvas().SetBrushStyle(core::TBrushStyle::bsSolid);
}

// The guess: a ring twice as wide as G's with a dot in it, named beside it.
void DrawGuessMark(TRealPoint p) {
    TMivoImage& s = FormMain->MivoImage;
    const TGuessStyle& style = PictureStyle().Guess;
    s.SetPenColor(style.Colour);
    s.SetPenWidth(PictureStyle().Pen);
    s.MCirclePt(p, style.Reach);
    s.MCirclePt(p, style.Reach / 4);
    DrawText({p.X + style.Reach, p.Y - style.Reach}, style.Colour, kGuessMarkNames[0]);
}

// The diagonals' crossing: an upright cross, as M's is a slanting one.
void DrawCrossingMark(TRealPoint p) {
    TMivoImage& s = FormMain->MivoImage;
    const TGuessStyle& style = PictureStyle().Guess;
    s.SetPenColor(style.Crossing);
    s.SetPenWidth(PictureStyle().Pen);
    s.MMoveTo(p.X - style.Reach, p.Y);
    s.MLineTo(p.X + style.Reach, p.Y);
    s.MMoveTo(p.X, p.Y - style.Reach);
    s.MLineTo(p.X, p.Y + style.Reach);
    DrawText({p.X + style.Reach, p.Y - style.Reach}, style.Crossing, kGuessMarkNames[1]);
}

// Every pixel of the plate's own colour takes its part's shade, by the side of the cut its
// centre lies on; the construction and the marks over the plate keep their colours.
void ShadeParts(TRealPoint d) {
    TMivoImage& s = FormMain->MivoImage;
    core::TRaster& picture = s.Canvas().Pixels();
    const TGuessStyle& style = PictureStyle().Guess;
    const core::TPixel plate = core::ToPixelOf(PictureStyle().Plate.Fill), left = core::ToPixelOf(style.LeftPart),
                       right = core::ToPixelOf(style.RightPart);
    for (int y = 0; y < picture.Height(); ++y) {
        core::TPixel* row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            if (row[x] != plate) continue;
            TRealPoint p;
            s.PixelToModelPt(x, y, p);
            row[x] = LeftOfCut(d, p) ? left : right;
        }
    }
    s.Canvas().Changed({0, 0, picture.Width(), picture.Height()});
}

// The cut where it runs over the plate: between each pair of its crossings with the outline, in
// order along it (a concave plate can hold it in two pieces).
void DrawCut(TRealPoint d) {
    const TQuadrilateral v = Plate();
    std::vector<double> along;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const TRealPoint p = v[i], q = v[(i + 1) % v.size()];
        if (LeftOfCut(d, p) == LeftOfCut(d, q)) continue;
        const double sp = d.X * (p.Y - PtG.Y) - d.Y * (p.X - PtG.X), sq = d.X * (q.Y - PtG.Y) - d.Y * (q.X - PtG.X);
        const double u = sp / (sp - sq);
        const TRealPoint at{p.X + u * (q.X - p.X), p.Y + u * (q.Y - p.Y)};
        along.push_back((at.X - PtG.X) * d.X + (at.Y - PtG.Y) * d.Y);
    }
    std::sort(along.begin(), along.end());
    TMivoImage& s = FormMain->MivoImage;
    s.SetPenColor(PictureStyle().Guess.Cut);
    s.SetPenWidth(PictureStyle().Pen);
    for (std::size_t i = 0; i + 1 < along.size(); i += 2) {
        s.MMoveTo(PtG.X + along[i] * d.X, PtG.Y + along[i] * d.Y);
        s.MLineTo(PtG.X + along[i + 1] * d.X, PtG.Y + along[i + 1] * d.Y);
    }
}

std::string DistanceText(TRealPoint p) { return "　G との距離 " + ShownNumber(std::hypot(p.X - PtG.X, p.Y - PtG.Y)); }

void Redraw() { RedrawFigure(); }

}  // namespace

bool CanGuess() { return !GShown(); }
bool Guessing() { return FormMain && Guess().Picking && !GShown(); }

void SwitchGuess() {
    TGuess& guess = Guess();
    if (Guessing()) return StopGuess();
    // The box left runs its exit first: typing not yet read becomes the figure the guess is on.
    MoveFocus(kPlane);
    guess.Picking = true;
    guess.Mark = guess.Point.value_or(MiddleOfExtent());
    Window().SetDescription(kPlane, "予想: 重心だと思う点をクリックかタップ、または矢印キーで動かして Enter");
    Redraw();
}

void StopGuess() {
    Guess().Picking = false;
    Window().SetDescription(kPlane, "");
    Redraw();
}

bool PlaceGuess() {
    if (!Guessing()) return false;
    ShowGuess(PtMouse);
    return true;
}

void MoveGuessMark(TArrow arrow, bool finer) {
    TRealPoint& mark = Guess().Mark;
    const double grid = finer ? 0.0 : SnapStep(), plain = finer ? kFinerStep : kPlainStep;
    const int direction = arrow == TArrow::Right || arrow == TArrow::Up ? 1 : -1;
    if (arrow == TArrow::Left || arrow == TArrow::Right) mark.X = Nudged(mark.X, direction, grid, plain);
    else mark.Y = Nudged(mark.Y, direction, grid, plain);
    Window().SetDescription(kPlane, "予想 " + PointText(mark));
    Redraw();
}

void SetGuessAtMark() { ShowGuess(Guess().Mark); }

void ShowGuess(std::optional<TRealPoint> point) {
    TGuess& guess = Guess();
    guess.Picking = false;
    guess.Point = point;
    Window().SetDescription(kPlane, point ? "あなたの予想 " + PointText(*point) : "");
    Redraw();
}

bool CutShown() { return FormMain && GShown() && Guess().Point; }

void TurnCut(int by) {
    TGuess& guess = Guess();
    guess.CutDegrees = ((guess.CutDegrees + by * kCutTurn) % 360 + 360) % 360;
    Redraw();
}

void MarkGuess() {
    const TGuess& guess = Guess();
    if (!CutShown()) {
        if (Guessing()) DrawGuessMark(guess.Mark);
        else if (guess.Point) DrawGuessMark(*guess.Point);
        return;
    }
    const TRealPoint d = CutDirection(guess.CutDegrees);
    ShadeParts(d);
    DrawCut(d);
    if (const auto crossing = DiagonalsCrossing(Plate())) DrawCrossingMark(*crossing);
    DrawGuessMark(*guess.Point);
}

std::vector<TCaptionLine> GuessCaptionLines() {
    if (!CutShown()) return {};
    const TGuess& guess = Guess();
    const TGuessStyle& style = PictureStyle().Guess;
    std::vector<TCaptionLine> lines{{"あなたの予想 " + PointText(*guess.Point) + DistanceText(*guess.Point), style.Colour}};
    if (const auto crossing = DiagonalsCrossing(Plate()))
        lines.push_back({"対角線の交点 " + PointText(*crossing) + DistanceText(*crossing), style.Crossing});
    const TRealPoint m = AverageCentre(Plate());
    lines.push_back({"頂点の平均 M " + PointText(m) + DistanceText(m), PictureStyle().Average.Colour});
    const TCutParts parts = CutThrough(Plate(), PtG, guess.CutDegrees);
    lines.push_back({"桃色の部分の面積 " + ShownNumber(parts.Left.Area), style.LeftText});
    lines.push_back({"だいだい色の部分の面積 " + ShownNumber(parts.Right.Area), style.RightText});
    return lines;
}

std::optional<TRealPoint> GuessPoint() { return Guess().Point; }

std::optional<std::string> ReadGuess(std::string_view text, TRealPoint& point, std::string_view option, TLanguage language) {
    TPointTexts texts;
    if (auto wrong = ReadPoint(text, texts, option, language)) return wrong;
    point = {core::ToDouble(core::StrToFloat(texts[0])), core::ToDouble(core::StrToFloat(texts[1]))};
    return {};
}

}  // namespace pondrel

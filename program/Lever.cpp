/*
 * Shows the plate's G as the balance point of two triangles, ABD and CBD, weighed at their own
 * centroids. LeverOf gives the weights and arms as exact fractions; LeverText words them, and
 * MarkLever turns the points into doubles only to draw them. One flag in the lesson's Balance
 * switches it, and both the drawing and the captions also need G shown, so they come and go
 * together.
 */
#include "program/Lever.h"

#include "program/ConstructionPicture.h"
#include "program/Exact.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Mechanics.h"
#include "program/Steps.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include <cmath>

namespace pondrel {

namespace {

std::array<TRealPoint, 4> Vertices() { return {PtA, PtB, PtC, PtD}; }

std::string Exact(const TExactPoint& p) { return "(" + FractionText(p[0]) + ", " + FractionText(p[1]) + ")"; }

// A weight hanging on a string below the point, its circle's area its share of the heavier one,
// and its area beside it.
void Weight(TRealPoint at, const TRational& weight, const TRational& heavier, const std::string& text) {
    TMivoImage& s = FormMain->MivoImage;
    core::TCanvas& canvas = s.Canvas();
    const TBalanceStyle& style = PictureStyle().Balance;
    const double share = std::fabs(static_cast<double>(weight / heavier));
    // The root makes the area, not the radius, follow the share: a quarter of the heavier weight
    // gets half its radius. A negative weight is drawn by its size, its sign left to the text. The
    // heavier weight must not be zero, since it divides.
    const double radius = style.WeightReach * std::sqrt(share), string = 2 * style.WeightReach;
    const TRealPoint centre{at.X, at.Y - string - radius};
    s.SetPenColor(style.Lever);
    s.SetPenWidth(PictureStyle().ThinPen);
    s.MMoveToPt(at);
    s.MLineTo(centre.X, centre.Y + radius);
    s.MCirclePt(centre, radius);
    s.SetBrushColor(style.Lever);
    // The fill spreads until it meets the pen's colour, so the closed circle has to be drawn
    // first, in that same colour.
    s.MFloodFillPt(centre, style.Lever, core::TFillStyle::fsBorder);
    s.SetFontColor(style.Lever);
    canvas.SetBrushStyle(core::TBrushStyle::bsClear);
    s.MTextOutPt({centre.X + radius, centre.Y + radius}, text);
    canvas.SetBrushStyle(core::TBrushStyle::bsSolid);
    s.SetPenWidth(PictureStyle().Pen);
}

}  // namespace

// Empty when LeverOf finds no lever. With weights 6 and 2 the arms are 1/4 and 3/4 of G1G2, and
// both products come to 3/2.
std::vector<std::string> LeverText(const std::array<TRealPoint, 4>& v) {
    const auto lever = LeverOf(v);
    if (!lever) return {};
    const std::string w1 = FractionText(lever->Weight1), w2 = FractionText(lever->Weight2);
    const std::string a1 = FractionText(lever->Arm1), a2 = FractionText(lever->Arm2);
    return {"てこ G1 " + Exact(lever->G1) + " に △ABD の重さ " + w1 + "、G2 " + Exact(lever->G2) + " に △CBD の重さ " + w2,
            "G1G = " + a1 + " G1G2、GG2 = " + a2 + " G1G2",
            w1 + " × " + a1 + " = " + w2 + " × " + a2 + " = " + FractionText(lever->Weight1 * lever->Arm1),
            "G = (" + w1 + "·G1 + " + w2 + "·G2) / " + FractionText(lever->Weight1 + lever->Weight2) + " = " + Exact(lever->G)};
}

bool LeverShown() { return FormMain && Lesson().Balance.Lever; }

bool CanShowLever() { return LeverShown() || GShown() || Window().Enabled(TControl::BitBtnGo); }

// The lever weighs what Go has found: asked for before Go, it runs Go first.
void SwitchLever() {
    if (LeverShown()) return LeaveLever();
    if (!GShown()) {
        LeaveStage();
        ConstructCentroid();
        ShowCentroid();
    }
    // Set only after the construction, so that an error raised there leaves the lever off.
    Lesson().Balance.Lever = true;
    RedrawFigure();
}

void LeaveLever() {
    Lesson().Balance.Lever = false;
    RedrawFigure();
}

void MarkLever() {
    if (!LeverShown() || !GShown()) return;
    const auto lever = LeverOf(Vertices());
    if (!lever) return;
    TMivoImage& s = FormMain->MivoImage;
    const TBalanceStyle& style = PictureStyle().Balance;
    // G is rounded from its own exact value, not worked out from the rounded ends.
    const TRealPoint g1 = NearestPoint(lever->G1), g2 = NearestPoint(lever->G2), g = NearestPoint(lever->G);
    s.SetPenColor(style.Lever);
    s.SetPenWidth(style.ArmPen);
    s.MMoveToPt(g1);
    s.MLineToPt(g2);
    // The fulcrum: a wedge with its point at G.
    const double reach = style.WeightReach;
    s.SetPenWidth(PictureStyle().Pen);
    s.MMoveToPt(g);
    s.MLineTo(g.X - reach, g.Y - 1.5 * reach);
    s.MLineTo(g.X + reach, g.Y - 1.5 * reach);
    s.MLineToPt(g);
    // Compared by size, so of -2 and 6 the heavier is 6; equal weights both get the full circle.
    const TRational heavier = abs(lever->Weight1) > abs(lever->Weight2) ? lever->Weight1 : lever->Weight2;
    Weight(g1, lever->Weight1, heavier, FractionText(lever->Weight1));
    Weight(g2, lever->Weight2, heavier, FractionText(lever->Weight2));
}

std::vector<TCaptionLine> LeverCaptionLines() {
    std::vector<TCaptionLine> lines;
    if (!LeverShown() || !GShown()) return lines;
    for (std::string& text : LeverText(Vertices())) lines.push_back({std::move(text), PictureStyle().Balance.Lever});
    return lines;
}

}  // namespace pondrel

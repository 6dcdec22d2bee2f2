#include "program/Centres.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "program/Design.h"
#include "program/PondrelU.h"

#include <cstdlib>

namespace pondrel {

bool AverageShown = false, ExactShown = false;

namespace {

using boost::multiprecision::cpp_int;

// M's mark: a cross of this half-width in units, in its own colour, with its letter beside it.
constexpr double kCrossReach = 0.08;
constexpr int kCrossPen = 2;
// The caption's distance from the plane's left and bottom edges, in pixels.
constexpr int kCaptionMargin = 4;

std::array<TRealPoint, 4> Vertices() { return {PtA, PtB, PtC, PtD}; }

// A number as the G row shows it, without the row's leading space: "1.78", "-0.50".
std::string Shown(double value) {
    const std::string text = core::FormatFloat52(value);
    return text.substr(text.find_first_not_of(' '));
}

std::string PairText(const std::string& x, const std::string& y) { return "(" + x + ", " + y + ")"; }

TRealPoint Nearest(const TExactPoint& p) {
    return {static_cast<double>(p[0]), static_cast<double>(p[1])};
}

TRational Cross(const TExactPoint& o, const TExactPoint& p, const TExactPoint& q) {
    return (p[0] - o[0]) * (q[1] - o[1]) - (q[0] - o[0]) * (p[1] - o[1]);
}

}  // namespace

TRational DecimalValue(double coordinate) {
    const core::TDecimal decimal = core::ShortestDecimal(coordinate);
    const cpp_int power = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(std::abs(decimal.Exponent)));
    const TRational digits{cpp_int(decimal.Digits)};
    return decimal.Exponent >= 0 ? TRational(digits * power) : TRational(digits / power);
}

// As the construction finds it: the plate is the triangles ABD and CBD together, so G is their
// centroids weighed by their areas (signed, so that a concave plate's dent counts against it).
std::optional<TExactPoint> DecimalCentroid(const std::array<TRealPoint, 4>& v) {
    std::array<TExactPoint, 4> p;
    for (std::size_t i = 0; i < 4; ++i) p[i] = {DecimalValue(v[i].X), DecimalValue(v[i].Y)};
    const TExactPoint &a = p[0], &b = p[1], &c = p[2], &d = p[3];
    const TRational abd = Cross(a, b, d), cbd = Cross(b, c, d);
    if (abd + cbd == 0) return std::nullopt;
    TExactPoint g;
    for (std::size_t i = 0; i < 2; ++i) g[i] = (abd * (a[i] + b[i] + d[i]) + cbd * (b[i] + c[i] + d[i])) / (3 * (abd + cbd));
    return g;
}

TExactPoint DecimalAverage(const std::array<TRealPoint, 4>& v) {
    TExactPoint m;
    for (const TRealPoint& p : v) {
        m[0] += DecimalValue(p.X);
        m[1] += DecimalValue(p.Y);
    }
    return {m[0] / 4, m[1] / 4};
}

std::string FractionText(const TRational& value) {
    const std::string numerator = boost::multiprecision::numerator(value).str();
    const cpp_int denominator = boost::multiprecision::denominator(value);
    return denominator == 1 ? numerator : numerator + "/" + denominator.str();
}

namespace {

// A caption's line, in the colour of the point it names.
struct TLine {
    std::string text;
    core::TColor colour;
};

std::vector<TLine> CaptionLines() {
    std::vector<TLine> lines;
    if (ConstructionDrawn) {
        if (AverageShown) lines.push_back({"G 板の重心 " + PairText(Shown(PtG.X), Shown(PtG.Y)), core::clRed});
        if (ExactShown)
            if (const auto g = DecimalCentroid(Vertices()))
                lines.push_back({"G = " + PairText(FractionText((*g)[0]), FractionText((*g)[1])), core::clRed});
    }
    if (AverageShown) {
        const TRealPoint m = Nearest(DecimalAverage(Vertices()));
        lines.push_back({"M 頂点の平均 " + PairText(Shown(m.X), Shown(m.Y)), kAverageColour});
    }
    return lines;
}

}  // namespace

std::vector<std::string> CentresCaption() {
    std::vector<std::string> texts;
    for (const TLine& line : CaptionLines()) texts.push_back(line.text);
    return texts;
}

// The caption stands in the bottom-left corner of the plane, left-aligned, its last line
// kCaptionMargin above the bottom edge: a figure is drawn around the origin at the centre, so
// the corner is where it least often is, and the top edge is left to the construction's stages.
// Each line is in the colour of the point it names, on the plane's colour.
void DrawCentres() {
    if (!AverageShown && !ExactShown) return;
    TMivoImage& s = FormMain->MivoImage;
    core::TCanvas& canvas = s.Canvas();
    if (AverageShown) {
        const TRealPoint m = Nearest(DecimalAverage(Vertices()));
        s.SetPenColor(kAverageColour);
        s.SetPenWidth(kCrossPen);
        s.MMoveTo(core::FSub(m.X, kCrossReach), core::FSub(m.Y, kCrossReach));
        s.MLineTo(core::FAdd(m.X, kCrossReach), core::FAdd(m.Y, kCrossReach));
        s.MMoveTo(core::FSub(m.X, kCrossReach), core::FAdd(m.Y, kCrossReach));
        s.MLineTo(core::FAdd(m.X, kCrossReach), core::FSub(m.Y, kCrossReach));
        s.SetFontColor(kAverageColour);
        canvas.SetBrushStyle(core::TBrushStyle::bsClear);
        s.MTextOutPt({core::FAdd(m.X, kCrossReach), core::FSub(m.Y, kCrossReach)}, "M");
        canvas.SetBrushStyle(core::TBrushStyle::bsSolid);
    }
    const std::vector<TLine> lines = CaptionLines();
    const int height = core::Face(canvas.Font())->Height();
    int top = s.Height() - kCaptionMargin - height * static_cast<int>(lines.size());
    s.SetBrushColor(kOutsideColour);
    for (const TLine& line : lines) {
        s.SetFontColor(line.colour);
        canvas.TextOut(kCaptionMargin, top, line.text);
        top += height;
    }
}

namespace {

void ShowSwitches() {
    for (const TSwitch& s : kSwitches)
        Window().SetText(s.control, SwitchCaption(s, s.control == TControl::BitBtnAverage ? AverageShown : ExactShown));
}

}  // namespace

void StartCentres() {
    AverageShown = ExactShown = false;
    ShowSwitches();
    for (const TSwitch& s : kSwitches) Window().SetToolTip(s.control, s.toolTip);
}

void ShowCentres(bool average, bool exact) {
    AverageShown = average;
    ExactShown = exact;
    ShowSwitches();
    RedrawFigure();
}

void SwitchAverage() { ShowCentres(!AverageShown, ExactShown); }
void SwitchExact() { ShowCentres(AverageShown, !ExactShown); }

}  // namespace pondrel

#include "program/Centres.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "program/Design.h"
#include "program/ExactCentre.h"
#include "program/PondrelU.h"

namespace pondrel {

bool AverageShown = false, ExactShown = false;

namespace {

// M's mark: a cross of this half-width in units, in its own colour, with its letter beside it.
constexpr double kCrossReach = 0.08;
constexpr int kCrossPen = 2;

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

}  // namespace

std::optional<std::array<std::string, 2>> ExactCentroidText(const std::array<TRealPoint, 4>& v) {
    const auto g = DecimalCentroid(v);
    if (!g) return std::nullopt;
    return std::array<std::string, 2>{FractionText((*g)[0]), FractionText((*g)[1])};
}

std::vector<TCaptionLine> CentresCaptionLines() {
    std::vector<TCaptionLine> lines;
    if (GShown()) {
        if (AverageShown) lines.push_back({"G 板の重心 " + PairText(Shown(PtG.X), Shown(PtG.Y)), core::clRed});
        if (ExactShown)
            if (const auto g = ExactCentroidText(Vertices()))
                lines.push_back({"G = " + PairText((*g)[0], (*g)[1]), core::clRed});
    }
    if (AverageShown) {
        const TRealPoint m = Nearest(DecimalAverage(Vertices()));
        lines.push_back({"M 頂点の平均 " + PairText(Shown(m.X), Shown(m.Y)), kAverageColour});
    }
    return lines;
}

std::vector<std::string> CentresCaption() {
    std::vector<std::string> texts;
    for (const TCaptionLine& line : CentresCaptionLines()) texts.push_back(line.text);
    return texts;
}

void MarkAverage() {
    if (!AverageShown) return;
    TMivoImage& s = FormMain->MivoImage;
    core::TCanvas& canvas = s.Canvas();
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

namespace {

void ShowSwitches() {
    for (const TSwitch& s : kSwitches) {
        const bool on = s.control == TControl::BitBtnAverage ? AverageShown : ExactShown;
        Window().SetText(s.control, SwitchCaption(s, on));
        Window().SetToolTip(s.control, std::string(s.toolTip) + "。" + (on ? kSwitchOnSaid : kSwitchOffSaid));
    }
}

}  // namespace

void StartCentres() {
    AverageShown = ExactShown = false;
    ShowSwitches();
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

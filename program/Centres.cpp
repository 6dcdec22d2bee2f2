#include "program/Centres.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "program/ConstructionPicture.h"
#include "program/Design.h"
#include "program/Exact.h"
#include "program/Guess.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Presentation.h"
#include "program/Mechanics.h"
#include "program/Style.h"
#include "program/Vertices.h"

namespace pondrel {

namespace {

std::array<TRealPoint, 4> Vertices() { return {PtA, PtB, PtC, PtD}; }

// A number as the G row shows it, without the row's leading space: "1.78", "-0.50".
std::string Shown(double value) {
    const std::string text = core::FormatFloat52(value);
    return text.substr(text.find_first_not_of(' '));
}

std::string PairText(const std::string& x, const std::string& y) { return "(" + x + ", " + y + ")"; }

}  // namespace

std::optional<std::array<std::string, 2>> ExactCentroidText(const std::array<TRealPoint, 4>& v) {
    const auto g = DecimalCentroid(v);
    if (!g) return std::nullopt;
    return std::array<std::string, 2>{FractionText((*g)[0]), FractionText((*g)[1])};
}

TThreeCentres ThreeCentres(std::optional<TRealPoint> pin) {
    TThreeCentres centres{PtG, AverageCentre(Vertices()), FrameCentre(Vertices()), std::nullopt};
    if (pin)
        if (const auto plate = PlateOf(Vertices())) centres.Hang = RestAngleDegrees(*plate, *pin);
    return centres;
}

std::vector<TCaptionLine> CentresCaptionLines() {
    const TLesson& lesson = Lesson();
    const core::TColor g = PictureStyle().Construction.G, average = PictureStyle().Average.Colour;
    std::vector<TCaptionLine> lines;
    if (GShown()) {
        // The presentation view has put G's row out of the way: its caption shows G instead.
        if (lesson.AverageShown || Presenting()) lines.push_back({"G 板の重心 " + PointText(PtG), g});
        if (lesson.ExactShown)
            if (const auto fractions = ExactCentroidText(Vertices()))
                lines.push_back({"G = " + PairText((*fractions)[0], (*fractions)[1]), g});
    }
    if (lesson.AverageShown) {
        const TRealPoint m = AverageCentre(Vertices());
        lines.push_back({"M 頂点の平均 " + PointText(m), average});
    }
    for (TCaptionLine& line : GuessCaptionLines()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> CentresCaption() {
    std::vector<std::string> texts;
    for (const TCaptionLine& line : CentresCaptionLines()) texts.push_back(line.text);
    return texts;
}

void MarkAverage() {
    // The guess after Go stands beside it too (program/Guess.h).
    if (!Lesson().AverageShown && !CutShown()) return;
    TMivoImage& s = FormMain->MivoImage;
    core::TCanvas& canvas = s.Canvas();
    const TAverageStyle& style = PictureStyle().Average;
    const double reach = style.CrossReach;
    const TRealPoint m = AverageCentre(Vertices());
    s.SetPenColor(style.Colour);
    s.SetPenWidth(style.CrossPen);
    s.MMoveTo(core::FSub(m.X, reach), core::FSub(m.Y, reach));
    s.MLineTo(core::FAdd(m.X, reach), core::FAdd(m.Y, reach));
    s.MMoveTo(core::FSub(m.X, reach), core::FAdd(m.Y, reach));
    s.MLineTo(core::FAdd(m.X, reach), core::FSub(m.Y, reach));
    s.SetFontColor(style.Colour);
    canvas.SetBrushStyle(core::TBrushStyle::bsClear);
    s.MTextOutPt({core::FAdd(m.X, reach), core::FSub(m.Y, reach)}, "M");
    canvas.SetBrushStyle(core::TBrushStyle::bsSolid);
}

namespace {

void ShowSwitches() {
    for (const TSwitch& s : kSwitches) {
        const bool on = s.control == TControl::BitBtnAverage ? Lesson().AverageShown : Lesson().ExactShown;
        Window().SetText(s.control, SwitchCaption(s, on));
        Window().SetToolTip(s.control, std::string(s.toolTip) + "。" + (on ? kSwitchOnSaid : kSwitchOffSaid));
    }
}

}  // namespace

std::string ShownNumber(double value) { return Shown(value); }
std::string PointText(const TRealPoint& p) { return PairText(Shown(p.X), Shown(p.Y)); }

void StartCentres() { ShowSwitches(); }

void ShowCentres(bool average, bool exact) {
    Lesson().AverageShown = average;
    Lesson().ExactShown = exact;
    ShowSwitches();
    RedrawFigure();
}

void SwitchAverage() { ShowCentres(!Lesson().AverageShown, Lesson().ExactShown); }
void SwitchExact() { ShowCentres(Lesson().AverageShown, !Lesson().ExactShown); }

}  // namespace pondrel

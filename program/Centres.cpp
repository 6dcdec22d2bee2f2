/*
 * Words the caption that names the plate's centres and marks M and F as crosses over the drawn
 * figure. What appears depends on flags kept in the lesson: a switch stores its flag, then has the
 * figure redrawn, and the caption's lines are worked out from the flags at each call. Printed
 * coordinates come from GAsItIs and FigureAsItIs, whereas the crosses and the tests for coinciding
 * points take the vertices PtA to PtD. Lines for the pin, the lever and the guess follow those of
 * the centres.
 */
#include "program/Hang.h"
#include "program/Centres.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "program/Balance.h"
#include "program/ConstructionPicture.h"
#include "program/Lever.h"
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
    // Cuts the padding at the first character that is not a space, so "  1.78" becomes "1.78"; the
    // text must hold such a character, or substr throws.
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
    // G is read from PtG, where ConstructCentroid leaves it, so the construction must have run for
    // these vertices; M and F are worked out afresh. Hang stays empty without a pin or for a plate
    // PlateOf refuses.
    TThreeCentres centres{PtG, AverageCentre(Vertices()), FrameCentre(Vertices()), std::nullopt};
    if (pin)
        if (const auto plate = PlateOf(Vertices())) centres.Hang = RestAngleDegrees(*plate, *pin);
    return centres;
}

std::vector<TCaptionLine> CentresCaptionLines() {
    const TLesson& lesson = Lesson();
    const bool frame = lesson.Balance.Frame;
    const core::TColor g = PictureStyle().Construction.G, average = PictureStyle().Average.Colour;
    // With the wire frame's centre, each centre says what hangs where.
    const auto hangs = [frame](const char* what) { return frame ? std::string("：") + what : std::string(); };
    std::vector<TCaptionLine> lines;
    if (GShown()) {
        // The presentation view has put G's row out of the way: its caption shows G instead.
        if (lesson.AverageShown || frame || Presenting())
            lines.push_back({"G 板の重心 " + PointText(GAsItIs()) + hangs(kPlateHangs), g});
        // Tested apart from the line above: with only the fractions on, outside the presentation
        // view, G's caption is the fraction line alone.
        if (lesson.ExactShown)
            if (const auto fractions = ExactCentroidText(FigureAsItIs()))
                lines.push_back({"G = " + PairText((*fractions)[0], (*fractions)[1]), g});
    }
    if (lesson.AverageShown || frame) {
        const TRealPoint m = AverageCentre(FigureAsItIs());
        lines.push_back({"M 頂点の平均 " + PointText(m) + hangs(kAverageHangs), average});
    }
    if (frame) {
        const core::TColor colour = PictureStyle().Balance.Frame;
        lines.push_back({"F 針金の重心 " + PointText(FrameCentre(FigureAsItIs())) + hangs(kFrameHangs), colour});
        // Both sentences name G, so they wait until G is shown, though M and F do not.
        if (GShown())
            for (std::string& text : Coincidences(Vertices())) lines.push_back({std::move(text), PictureStyle().Caption.Stage});
    }
    for (auto more : {SupportCaptionLines(), LeverCaptionLines()}) lines.insert(lines.end(), more.begin(), more.end());
    for (TCaptionLine& line : GuessCaptionLines()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> Coincidences(const std::array<TRealPoint, 4>& v) {
    std::vector<std::string> texts;
    const auto plate = PlateOf(v);
    // Must come before the tests below, since PlateIsFrame is handed the plate itself. Both tests
    // may hold: a square gives two lines.
    if (!plate) return texts;
    if (PlateIsAverage(v)) texts.emplace_back("G と M は同じ点（平行四辺形）");
    if (PlateIsFrame(*plate)) texts.emplace_back("G と F は同じ点");
    return texts;
}

std::vector<std::string> CentresCaption() {
    std::vector<std::string> texts;
    for (const TCaptionLine& line : CentresCaptionLines()) texts.push_back(line.text);
    return texts;
}

namespace {

// A cross at the point with its letter beside it, in the colour.
void MarkCross(TRealPoint p, const char* letter, core::TColor colour) {
    TMivoImage& s = FormMain->MivoImage;
    core::TCanvas& canvas = s.Canvas();
    const TAverageStyle& style = PictureStyle().Average;
    // The reach is in the plane's units, not pixels: with 0.1 at (2, 1.5), the strokes run from
    // (1.9, 1.4) to (2.1, 1.6) and from (1.9, 1.6) to (2.1, 1.4).
    const double reach = style.CrossReach;
    s.SetPenColor(colour);
    s.SetPenWidth(style.CrossPen);
    s.MMoveTo(core::FSub(p.X, reach), core::FSub(p.Y, reach));
    s.MLineTo(core::FAdd(p.X, reach), core::FAdd(p.Y, reach));
    s.MMoveTo(core::FSub(p.X, reach), core::FAdd(p.Y, reach));
    s.MLineTo(core::FAdd(p.X, reach), core::FSub(p.Y, reach));
    s.SetFontColor(colour);
    // A clear brush keeps the letter from painting a box over the figure. The brush is then set
    // solid, whatever it was before, and the pen and font keep the cross's settings.
    canvas.SetBrushStyle(core::TBrushStyle::bsClear);
    s.MTextOutPt({core::FAdd(p.X, reach), core::FSub(p.Y, reach)}, letter);
    canvas.SetBrushStyle(core::TBrushStyle::bsSolid);
}

}  // namespace

void MarkAverage() {
    const TBalanceShown& balance = Lesson().Balance;
    // The guess after Go stands beside M too (program/Guess.h).
    if (Lesson().AverageShown || balance.Frame || CutShown()) MarkCross(AverageCentre(Vertices()), "M", PictureStyle().Average.Colour);
    if (balance.Frame) MarkCross(FrameCentre(Vertices()), "F", PictureStyle().Balance.Frame);
    // Called whatever the centres' switches say, and after the crosses, so that the pin and lever
    // are drawn over them.
    MarkSupport();
    MarkLever();
}

namespace {

void ShowSwitches() {
    for (const TSwitch& s : kSwitches) {
        // Any control but BitBtnAverage reads ExactShown, so a further entry in kSwitches needs a
        // case of its own here.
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
    // Both flags are stored first, because the buttons' texts and the redrawn figure are made from
    // them.
    Lesson().AverageShown = average;
    Lesson().ExactShown = exact;
    ShowSwitches();
    RedrawFigure();
}

void SwitchAverage() { ShowCentres(!Lesson().AverageShown, Lesson().ExactShown); }
void SwitchExact() { ShowCentres(Lesson().AverageShown, !Lesson().ExactShown); }

void ShowFrame(bool shown) {
    // The two buttons' texts do not depend on this flag, so only the figure is refreshed.
    Lesson().Balance.Frame = shown;
    RedrawFigure();
}
void SwitchFrame() { ShowFrame(!Lesson().Balance.Frame); }

}  // namespace pondrel

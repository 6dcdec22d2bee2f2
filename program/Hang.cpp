#include "program/Hang.h"

#include "program/ConstructionPicture.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Mechanics.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include <algorithm>
#include <cmath>

namespace pondrel {

namespace {

THang& Hang() { return Lesson().Hang; }

TQuadrilateral Figure() { return {PtA, PtB, PtC, PtD}; }

// Where the figure's point p shows with the pin (in the figure's frame) at onPlane, turned by the
// angle.
TRealPoint Turned(TRealPoint p, TRealPoint pin, TRealPoint onPlane, double angle) {
    const double c = std::cos(angle), s = std::sin(angle), x = p.X - pin.X, y = p.Y - pin.Y;
    return {onPlane.X + c * x - s * y, onPlane.Y + s * x + c * y};
}

// The inverse: the figure's point that shows at the picture's point q.
TRealPoint Unturned(TRealPoint q, TRealPoint pin, TRealPoint onPlane, double angle) {
    return Turned(q, onPlane, pin, -angle);
}

// The line a hang leaves on the plate: from the pin through G to where it last leaves the plate
// (past G at least, which a concave plate may not hold), in the figure's frame; none for a pin at
// G, where the plate hangs as it is.
std::optional<std::array<TRealPoint, 2>> HangLine(const TPlate& plate, TRealPoint pin) {
    if (SamePoint(plate, plate.G, pin)) return std::nullopt;
    const double rx = plate.G.X - pin.X, ry = plate.G.Y - pin.Y;
    // pin + t r, with G at t = 1, crosses the edge p + u s (u from 0 to 1) at the largest t.
    double reach = 1;
    const TQuadrilateral& v = plate.Vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const TRealPoint p = v[i], q = v[(i + 1) % v.size()];
        const double sx = q.X - p.X, sy = q.Y - p.Y, across = rx * sy - ry * sx;
        if (across == 0) continue;
        const double t = ((p.X - pin.X) * sy - (p.Y - pin.Y) * sx) / across;
        const double u = ((p.X - pin.X) * ry - (p.Y - pin.Y) * rx) / across;
        if (u >= 0 && u <= 1) reach = std::max(reach, t);
    }
    return std::array<TRealPoint, 2>{pin, TRealPoint{pin.X + reach * rx, pin.Y + reach * ry}};
}

// The lines, the pin on its rod, and G where two lines cross, over the turned plate.
void DrawHangLines(const TPlate& plate) {
    const THang& hang = Hang();
    TMivoImage& s = FormMain->MivoImage;
    const TPictureStyle& style = PictureStyle();
    const TRealPoint pin = hang.Pins.back();
    const auto shown = [&](TRealPoint p) { return Turned(p, pin, hang.PinOnPlane, hang.Angle); };
    s.SetPenWidth(style.Pen);
    s.SetPenColor(style.Hang.Line);
    for (const TRealPoint& p : hang.Pins)
        if (const auto line = HangLine(plate, p)) {
            s.MMoveToPt(shown((*line)[0]));
            s.MLineToPt(shown((*line)[1]));
        }
    s.SetPenColor(style.Hang.Pin);
    s.MCirclePt(hang.PinOnPlane, style.Hang.PinRadius);
    if (const auto g = LinesCrossing()) {
        const TRealPoint at = shown(*g);
        s.SetPenColor(style.Construction.G);
        s.MCirclePt(at, style.Construction.MarkRadius);
        s.SetFontColor(style.Construction.G);
        core::TCanvas& canvas = s.Canvas();
        canvas.SetBrushStyle(core::TBrushStyle::bsClear);
        s.MTextOutPt({at.X + style.Construction.MarkRadius, at.Y - style.Construction.MarkRadius}, kHangCrossingName);
        canvas.SetBrushStyle(core::TBrushStyle::bsSolid);
    }
}

void Draw() {
    if (Hang().Pins.empty()) RedrawFigure();
    else DrawHung();
}

// Shown at rest, exactly at the rest angle, with its line kept.
void ComeToRest(const TPendulum& pendulum) {
    THang& hang = Hang();
    hang.Angle = pendulum.RestAngle();
    hang.Speed = 0;
    hang.Swinging = false;
    hang.LastFrame.reset();
}

}  // namespace

bool HangShown() { return Hang().Picking || !Hang().Pins.empty(); }

bool CanHang() { return Window().Enabled(TControl::BitBtnGo) && PlateOf(Figure()).has_value(); }

void StartPicking() { Hang().Picking = true; }

bool PicksPin() { return Hang().Picking; }

void HangAt(TRealPoint onPlane) {
    const auto plate = PlateOf(Figure());
    THang& hang = Hang();
    hang.Picking = false;
    if (!plate) return;
    // The pin is the plate's point under the pointer as the plate shows now, turned or not.
    const TRealPoint pin = hang.Pins.empty() ? onPlane : Unturned(onPlane, hang.Pins.back(), hang.PinOnPlane, hang.Angle);
    hang.Pins.push_back(pin);
    hang.PinOnPlane = onPlane;
    hang.Speed = 0;
    const TPendulum pendulum(*plate, pin);
    // From the figure as it is, the pendulum's own start, nudged where G stands straight above.
    if (hang.Pins.size() == 1) hang.Angle = pendulum.Start().Angle;
    if (Window().ReducesMotion() || pendulum.AtRest({hang.Angle, 0})) {
        ComeToRest(pendulum);
    } else {
        hang.Swinging = true;
        hang.LastFrame.reset();
        Window().RequestFrame();
    }
    DrawHung();
}

void HangAtRest(TRealPoint pin) {
    ForgetHang();
    const auto plate = PlateOf(Figure());
    if (!plate) return;
    THang& hang = Hang();
    hang.Pins = {pin};
    hang.PinOnPlane = pin;
    ComeToRest(TPendulum(*plate, pin));
    DrawHung();
}

void HangFrame(double milliseconds) {
    THang& hang = Hang();
    if (!hang.Swinging || hang.Pins.empty()) return;
    const auto plate = PlateOf(Figure());
    if (!plate) return ForgetHang();
    const TPendulum pendulum(*plate, hang.Pins.back());
    if (hang.LastFrame) {
        const TSwing swing = pendulum.Step({hang.Angle, hang.Speed}, (milliseconds - *hang.LastFrame) / 1000);
        hang.Angle = swing.Angle;
        hang.Speed = swing.Speed;
    }
    hang.LastFrame = milliseconds;
    if (pendulum.AtRest({hang.Angle, hang.Speed})) ComeToRest(pendulum);
    else Window().RequestFrame();
    DrawHung();
}

void StopHang() {
    if (!HangShown()) return;
    ForgetHang();
    Draw();
}

void ForgetHang() {
    if (Hang().Drawing) return;
    Hang() = {};
}

std::array<TRealPoint, 4> FigureAsItIs() { return Hang().Drawing ? Hang().AsItIs : Figure(); }
TRealPoint GAsItIs() { return Hang().Drawing ? Hang().GAsItIs : PtG; }

TRealPoint HungPoint(TRealPoint p) {
    const THang& hang = Hang();
    return hang.Pins.empty() ? p : Turned(p, hang.Pins.back(), hang.PinOnPlane, hang.Angle);
}

std::optional<TRealPoint> LinesCrossing() {
    const THang& hang = Hang();
    if (hang.Pins.size() < 2 || hang.Swinging) return std::nullopt;
    const auto plate = PlateOf(Figure());
    if (!plate) return std::nullopt;
    const auto first = HangLine(*plate, hang.Pins[hang.Pins.size() - 2]), second = HangLine(*plate, hang.Pins.back());
    if (!first || !second) return std::nullopt;
    // p + t r = q + u s, solved for t by the cross product.
    const TRealPoint p = (*first)[0], q = (*second)[0];
    const double rx = (*first)[1].X - p.X, ry = (*first)[1].Y - p.Y, sx = (*second)[1].X - q.X, sy = (*second)[1].Y - q.Y;
    const double across = rx * sy - ry * sx;
    if (std::fabs(across) <= 1e-9 * std::hypot(rx, ry) * std::hypot(sx, sy)) return std::nullopt;
    const double t = ((q.X - p.X) * sy - (q.Y - p.Y) * sx) / across;
    return TRealPoint{p.X + t * rx, p.Y + t * ry};
}

// The figure's picture drawn on the turned vertices, as a redraw draws it, then the vertices and
// G given back: the picture turns, the figure does not.
void DrawHung() {
    THang& hang = Hang();
    const auto plate = PlateOf(Figure());
    if (hang.Pins.empty() || !plate) return RedrawFigure();
    {
        const TQuadrilateral figure = Figure();
        const TRealPoint g = PtG;
        hang.Drawing = true;
        hang.AsItIs = figure;
        hang.GAsItIs = g;
        struct TGiveBack {
            const TQuadrilateral& figure;
            const TRealPoint& g;
            THang& hang;
            ~TGiveBack() {
                PtA = figure[0], PtB = figure[1], PtC = figure[2], PtD = figure[3];
                PtG = g;
                hang.Drawing = false;
            }
        } giveBack{figure, g, hang};
        PtA = HungPoint(figure[0]), PtB = HungPoint(figure[1]), PtC = HungPoint(figure[2]), PtD = HungPoint(figure[3]);
        RedrawFigure();
    }
    DrawHangLines(*plate);
}

}  // namespace pondrel

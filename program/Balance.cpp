#include "program/Balance.h"

#include "core/NumberText.h"
#include "core/Region.h"
#include "program/Centres.h"
#include "program/FormMain.h"
#include "program/GoVerdict.h"
#include "program/Lesson.h"
#include "program/Mechanics.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pondrel {

namespace {

std::array<TRealPoint, 4> Vertices() { return {PtA, PtB, PtC, PtD}; }

TBalanceShown& Shown() { return Lesson().Balance; }

// The compass's eighths, counter-clockwise from the right, as the plane shows them (y up).
constexpr const char* kEighths[] = {"右", "右上", "上", "左上", "左", "左下", "下", "右下"};

// A number as the G row shows it, without the row's leading space.
std::string Number(double value) {
    const std::string text = core::FormatFloat52(value);
    return text.substr(text.find_first_not_of(' '));
}

// The point lies inside the plate or on its edge (by the winding of its edges about it).
bool Inside(const std::array<TRealPoint, 4>& v, TRealPoint p) {
    int winding = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const TRealPoint &a = v[i], &b = v[(i + 1) % v.size()];
        const double side = (b.X - a.X) * (p.Y - a.Y) - (p.X - a.X) * (b.Y - a.Y);
        if (a.Y <= p.Y && b.Y > p.Y && side > 0) ++winding;
        if (a.Y > p.Y && b.Y <= p.Y && side < 0) --winding;
    }
    return winding != 0;
}

// Every pixel of the plate's colour inside the plate on G's side of the line through the pin
// square to its arm takes the colour of the side going down; the lines and letters over the plate
// stay as they are.
void ShadeDownSide(const TPlate& plate, TRealPoint pin) {
    TMivoImage& s = FormMain->MivoImage;
    core::TCanvas& canvas = s.Canvas();
    core::TRaster& picture = canvas.Pixels();
    const core::TPixel fill = core::ToPixelOf(PictureStyle().Plate.Fill), down = core::ToPixelOf(PictureStyle().Balance.Down);
    const TRealPoint arm{plate.G.X - pin.X, plate.G.Y - pin.Y};
    // Only the pixels the plate's corners span: a plane of 4K has eight million.
    core::TRect span{picture.Width(), picture.Height(), 0, 0};
    for (const TRealPoint& v : plate.Vertices) {
        double wx, wy;
        int px, py;
        s.ModelToWorld(v.X, v.Y, wx, wy);
        s.WorldToPixel(wx, wy, px, py);
        span = {std::min(span.left, px), std::min(span.top, py), std::max(span.right, px + 1), std::max(span.bottom, py + 1)};
    }
    span = core::Intersection(span, {0, 0, picture.Width(), picture.Height()});
    for (int y = span.top; y < span.bottom; ++y) {
        core::TPixel* row = picture.Row(y);
        for (int x = span.left; x < span.right; ++x) {
            if (row[x] != fill) continue;
            TRealPoint p;
            s.PixelToModelPt(x, y, p);
            if ((p.X - pin.X) * arm.X + (p.Y - pin.Y) * arm.Y > 0 && Inside(plate.Vertices, p)) row[x] = down;
        }
    }
    canvas.Changed(span);
}

// An arrow from one point to another, its head at the second.
void Arrow(TRealPoint from, TRealPoint to, double head) {
    TMivoImage& s = FormMain->MivoImage;
    s.MMoveToPt(from);
    s.MLineToPt(to);
    const double angle = std::atan2(from.Y - to.Y, from.X - to.X);
    for (const double turn : {-std::numbers::pi / 6, std::numbers::pi / 6}) {
        s.MMoveToPt(to);
        s.MLineToPt({to.X + head * std::cos(angle + turn), to.Y + head * std::sin(angle + turn)});
    }
}

}  // namespace

std::string DownSide(const std::array<TRealPoint, 4>& v, TRealPoint q) {
    const auto plate = PlateOf(v);
    if (!plate || SamePoint(*plate, q, plate->G)) return {};
    const double turns = std::atan2(plate->G.Y - q.Y, plate->G.X - q.X) / (2 * std::numbers::pi);
    const auto eighth = static_cast<long>(std::lround(turns * 8));
    return kEighths[((eighth % 8) + 8) % 8];
}

std::vector<std::string> TiltText(const std::array<TRealPoint, 4>& v, TRealPoint q) {
    const auto plate = PlateOf(v);
    if (!plate) return {};
    const std::string pin = "支点 " + PointText(q);
    if (SamePoint(*plate, q, plate->G)) return {pin + " は G の真下：板は水平につり合う"};
    // The weight as the plate's area: a card of one weight a square unit.
    const TTip tip = TurningEffect(*plate, q, 1.0);
    const double distance = std::hypot(plate->G.X - q.X, plate->G.Y - q.Y);
    return {pin + "：" + DownSide(v, q) + "の側が下がる",
            "回す力 = 重さ " + Number(plate->Area) + " × きょり " + Number(distance) + " = " + Number(tip.Strength)};
}

bool Supporting() { return FormMain && Shown().Supporting; }

bool CanSupport() { return Supporting() || QuadrilateralIsValid(); }

void SwitchSupport() {
    if (Supporting()) return LeaveSupport();
    Shown().Supporting = true;
    RedrawFigure();
}

void LeaveSupport() {
    Shown() = {.Supporting = false, .Pin = std::nullopt, .Frame = Shown().Frame, .Lever = Shown().Lever};
    RedrawFigure();
}

void PlacePinAt(int x, int y) {
    TRealPoint p;
    FormMain->MivoImage.PixelToModelPt(x, y, p);
    PlacePin(p);
}

void PlacePin(TRealPoint pin) {
    Shown().Supporting = true;
    Shown().Pin = pin;
    RedrawFigure();
}

void MarkSupport() {
    if (!Supporting() || !Shown().Pin) return;
    const auto plate = PlateOf(Vertices());
    if (!plate) return;
    const TRealPoint pin = *Shown().Pin;
    const TBalanceStyle& style = PictureStyle().Balance;
    TMivoImage& s = FormMain->MivoImage;
    const bool level = SamePoint(*plate, pin, plate->G);
    if (!level) ShadeDownSide(*plate, pin);
    // The pin a disc, filled before the arm leaves its edge.
    s.SetPenColor(style.Pin);
    s.SetPenWidth(PictureStyle().Pen);
    s.MCirclePt(pin, style.PinRadius);
    s.SetBrushColor(style.Pin);
    s.MFloodFillPt(pin, style.Pin, core::TFillStyle::fsBorder);
    if (level) return;
    const double distance = std::hypot(plate->G.X - pin.X, plate->G.Y - pin.Y), edge = style.PinRadius / distance;
    s.SetPenWidth(style.ArmPen);
    Arrow({pin.X + edge * (plate->G.X - pin.X), pin.Y + edge * (plate->G.Y - pin.Y)}, plate->G, style.HeadReach);
    s.SetPenWidth(PictureStyle().Pen);
}

std::vector<TCaptionLine> SupportCaptionLines() {
    std::vector<TCaptionLine> lines;
    if (!Supporting()) return lines;
    const core::TColor colour = PictureStyle().Balance.Pin;
    if (!Shown().Pin) return {{"ささえる：支点を置く所をクリックかタップ", colour}};
    for (std::string& text : TiltText(Vertices(), *Shown().Pin)) lines.push_back({std::move(text), colour});
    return lines;
}

}  // namespace pondrel

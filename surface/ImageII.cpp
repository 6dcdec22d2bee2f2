#include "surface/ImageII.h"

#include "core/Errors.h"

#include <cmath>
#include <numbers>

namespace surface {

using core::FAdd;
using core::FDiv;
using core::FMul;
using core::FSub;

TImageII::TImageII() : TImageI() {
    SetScale(1, 1);
    SetRotation(0);
    SetShift(0, 0);
    SetAuxAngle(0);
}

TImageII::~TImageII() = default;

void TImageII::Paint() { TImageI::Paint(); }

void TImageII::SetScale(double sx, double sy) {
    FScaleX = sx;
    FScaleY = sy;
}

void TImageII::SetRotation(double degrees) {
    if (!std::isfinite(degrees)) throw core::EInvalidOp();
    FAngle = degrees;
    // Where FAngle × π leaves the double range, whole turns come off first; they come off
    // exactly, and every angle below that range is used as given.
    const double turned = std::isinf(FAngle * std::numbers::pi) ? std::fmod(FAngle, 360.0) : FAngle;
    const double r = turned * std::numbers::pi / 180;
    FCos = std::cos(r);
    FSin = std::sin(r);
}

void TImageII::SetShift(double tx, double ty) {
    FShiftX = tx;
    FShiftY = ty;
}

void TImageII::SetAuxAngle(double degrees) {
    // Stepping by whole turns never brings an infinite angle into range: it has no meaning.
    if (!std::isfinite(degrees)) throw core::EInvalidOp();
    // Whole turns come off in one exact step, so huge magnitudes cannot keep a loop going;
    // for every angle that stepping by 360 could reduce, the result is the same.
    double a = std::fmod(degrees, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    FAuxAngle = a;
    FAuxAngleRad = FAuxAngle * std::numbers::pi / 180;
}

void TImageII::ModelToWorld(double x, double y, double& wx, double& wy) const {
    const double sx = FMul(x, FScaleX);
    const double sy = FMul(y, FScaleY);
    const double rx = FSub(FMul(sx, FCos), FMul(sy, FSin));
    const double ry = FAdd(FMul(sx, FSin), FMul(sy, FCos));
    wx = FAdd(rx, FShiftX);
    wy = FAdd(ry, FShiftY);
}

void TImageII::PixelToModel(int px, int py, double& x, double& y) const {
    double wx, wy;
    PixelToWorld(px, py, wx, wy);
    const double dx = FSub(wx, FShiftX);
    const double dy = FSub(wy, FShiftY);
    const double mx = FDiv(FAdd(FMul(dx, FCos), FMul(dy, FSin)), FScaleX);
    const double my = FDiv(FAdd(FMul(-dx, FSin), FMul(dy, FCos)), FScaleY);
    x = mx;
    y = my;
}

void TImageII::PixelToModelPt(int px, int py, TRealPoint& p) const { PixelToModel(px, py, p.X, p.Y); }

void TImageII::MMoveTo(double x, double y) {
    double wx, wy;
    ModelToWorld(x, y, wx, wy);
    WMoveTo(wx, wy);
}

void TImageII::MLineTo(double x, double y) {
    double wx, wy;
    ModelToWorld(x, y, wx, wy);
    WLineTo(wx, wy);
}

void TImageII::MMoveToPt(const TRealPoint& p) { MMoveTo(p.X, p.Y); }
void TImageII::MLineToPt(const TRealPoint& p) { MLineTo(p.X, p.Y); }

void TImageII::MFloodFill(double x, double y, TColor color, TFillStyle style) {
    double wx, wy;
    ModelToWorld(x, y, wx, wy);
    WFloodFill(wx, wy, color, style);
}

void TImageII::MFloodFillPt(const TRealPoint& p, TColor color, TFillStyle style) {
    MFloodFill(p.X, p.Y, color, style);
}

void TImageII::MTextOutPt(const TRealPoint& p, std::string_view text) {
    double wx, wy;
    ModelToWorld(p.X, p.Y, wx, wy);
    WTextOut(wx, wy, text);
}

void TImageII::MCircle(double cx, double cy, double r) {
    MMoveTo(FAdd(cx, r), cy);
    double a = 0;
    constexpr double step = std::numbers::pi / 60;  // 3 degrees
    do {
        a += step;
        MLineTo(FAdd(cx, FMul(r, std::cos(a))), FAdd(cy, FMul(r, std::sin(a))));
    } while (!(a > 2 * std::numbers::pi));
}

void TImageII::MCirclePt(const TRealPoint& p, double r) { MCircle(p.X, p.Y, r); }

}  // namespace surface

#pragma once
// The model layer: a model point is scaled per axis, rotated about the world origin and
// shifted before it is drawn; a pixel maps back through the exact inverse. The figure
// primitives apply the transform on every call.
#include "surface/ImageI.h"
#include "surface/RealPoint.h"

namespace surface {

class TImageII : public TImageI {
public:
    TImageII();
    ~TImageII() override;

    void SetScale(double sx, double sy);
    // Any finite angle; an infinite or undefined one raises the invalid-operation error
    // before anything is stored.
    void SetRotation(double degrees);
    void SetShift(double tx, double ty);
    double ShiftX() const { return FShiftX; }
    double ShiftY() const { return FShiftY; }
    // Normalised into (−180, 180]; not finite raises as SetRotation does.
    void SetAuxAngle(double degrees);

    void ModelToWorld(double x, double y, double& wx, double& wy) const;
    void PixelToModel(int px, int py, double& x, double& y) const;
    void PixelToModelPt(int px, int py, TRealPoint& p) const;

    void MMoveTo(double x, double y);
    void MLineTo(double x, double y);
    void MMoveToPt(const TRealPoint& p);
    void MLineToPt(const TRealPoint& p);
    void MFloodFill(double x, double y, TColor color, TFillStyle style);
    void MFloodFillPt(const TRealPoint& p, TColor color, TFillStyle style);
    void MTextOutPt(const TRealPoint& p, std::string_view text);
    // A closed polygon of 120 chords.
    void MCircle(double cx, double cy, double r);
    void MCirclePt(const TRealPoint& p, double r);

    double Angle() const { return FAngle; }
    double Cos() const { return FCos; }
    double Sin() const { return FSin; }
    double AuxAngle() const { return FAuxAngle; }
    double AuxAngleRad() const { return FAuxAngleRad; }

protected:
    void Paint() override;

    double FShiftX = 0, FShiftY = 0;
    double FAngle = 0;
    double FCos = 1, FSin = 0;
    double FScaleX = 1, FScaleY = 1;
    double FAuxAngle = 0;
    double FAuxAngleRad = 0;
};

}  // namespace surface

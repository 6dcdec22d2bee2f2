#pragma once
// The spatial view layer: a view direction, an up vector, a view origin and a projection
// point, and the two results kept current from them: the rotation from space into view
// coordinates and the coefficients of the parallel projection onto the view plane.
#include "surface/ImageII.h"

namespace surface {

struct T3DPoint {
    double X = 0, Y = 0, Z = 0;
};

// The horizontal (U) and vertical (V) coefficient of one space axis in the projection.
struct TProjPair {
    double U = 0, V = 0;
};

class TImageIII : public TImageII {
public:
    TImageIII();
    ~TImageIII() override;

    // The setters work for every finite vector. An error leaves every field as it was: the
    // invalid-operation error for a zero view direction or an up vector that is not finite,
    // the overflow error for a projection whose coefficients leave the double range.
    void SetViewDirection(double x, double y, double z);
    void SetUpVector(double x, double y, double z);
    void SetViewOrigin(double x, double y, double z);
    void SetProjectionPoint(double x, double y, double z);
    // Raises the overflow error when a view coordinate leaves the double range.
    void SpaceToView(double x, double y, double z, double& vx, double& vy, double& vz) const;

    using TMatrix = double[3][3];
    const TMatrix& Rot() const { return FRot; }
    const TProjPair (&Proj() const)[3] { return FProj; }
    const T3DPoint& ViewOrigin() const { return FViewOrigin; }
    const T3DPoint& ProjPoint() const { return FProjPoint; }
    const T3DPoint& ProjView() const { return FProjView; }
    const T3DPoint& ViewDir() const { return FViewDir; }
    const T3DPoint& UpVector() const { return FUpVector; }

protected:
    void Paint() override;
    void UpdateRotation();
    void UpdateProjection();

    TProjPair FProj[3];
    double FRot[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    T3DPoint FViewOrigin;
    T3DPoint FProjPoint;
    T3DPoint FProjView;
    T3DPoint FViewDir;
    T3DPoint FUpVector;

private:
    class Transaction;
    void RotateX(double c, double s);
    void RotateY(double c, double s);
    void RotateZ(double c, double s);
};

}  // namespace surface

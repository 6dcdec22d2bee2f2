#include "surface/ImageIII.h"

#include "platform/Errors.h"

#include <cmath>

namespace surface {

using platform::FDiv;

namespace {
constexpr double kTiny = 1e-10;
constexpr double kSentinel = 1e20;
}  // namespace

TImageIII::TImageIII(QWidget* owner) : TImageII(owner) {
    SetViewDirection(0, 0, 1);
    SetUpVector(0, 1, 0);
    SetViewOrigin(0, 0, 0);
    SetProjectionPoint(std::sqrt(3.0), 1, 6);
}

TImageIII::~TImageIII() = default;

void TImageIII::Paint() { TImageII::Paint(); }

void TImageIII::SetViewDirection(double x, double y, double z) {
    const double len = std::sqrt(x * x + y * y + z * z);
    const T3DPoint dir{FDiv(x, len), FDiv(y, len), FDiv(z, len)};
    FViewDir = dir;
    UpdateRotation();
}

void TImageIII::SetUpVector(double x, double y, double z) {
    FUpVector = {x, y, z};
    UpdateRotation();
}

void TImageIII::SetViewOrigin(double x, double y, double z) {
    FViewOrigin = {x, y, z};
    UpdateProjection();
}

void TImageIII::SetProjectionPoint(double x, double y, double z) {
    FProjPoint = {x, y, z};
    UpdateProjection();
}

void TImageIII::SpaceToView(double x, double y, double z, double& vx, double& vy, double& vz) const {
    const double d[3] = {x - FViewOrigin.X, y - FViewOrigin.Y, z - FViewOrigin.Z};
    double v[3];
    for (int r = 0; r < 3; ++r) v[r] = FRot[r][0] * d[0] + FRot[r][1] * d[1] + FRot[r][2] * d[2];
    vx = v[0];
    vy = v[1];
    vz = v[2];
}

// Each rotation left-multiplies FRot, reading the old values of both rows.
void TImageIII::RotateX(double c, double s) {
    for (int j = 0; j < 3; ++j) {
        const double r2 = FRot[1][j], r3 = FRot[2][j];
        FRot[1][j] = c * r2 - s * r3;
        FRot[2][j] = s * r2 + c * r3;
    }
}

void TImageIII::RotateY(double c, double s) {
    for (int j = 0; j < 3; ++j) {
        const double r1 = FRot[0][j], r3 = FRot[2][j];
        FRot[0][j] = c * r1 + s * r3;
        FRot[2][j] = c * r3 - s * r1;
    }
}

void TImageIII::RotateZ(double c, double s) {
    for (int j = 0; j < 3; ++j) {
        const double r1 = FRot[0][j], r2 = FRot[1][j];
        FRot[0][j] = c * r1 - s * r2;
        FRot[1][j] = s * r1 + c * r2;
    }
}

void TImageIII::UpdateRotation() {
    const T3DPoint& d = FViewDir;
    const T3DPoint& u = FUpVector;
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 3; ++j) FRot[r][j] = r == j ? 1 : 0;
    // Turn the view direction into the x–z plane, then onto the z axis.
    const double c = std::sqrt(d.Z * d.Z + d.Y * d.Y);
    if (c > kTiny) RotateX(d.Z / c, d.Y / c);
    RotateY(c, -d.X);
    // Turn the up vector's part in the view plane onto +y; undetermined when it is parallel
    // to the view direction.
    const double e = FRot[0][0] * u.X + FRot[0][1] * u.Y + FRot[0][2] * u.Z;
    const double h = FRot[1][0] * u.X + FRot[1][1] * u.Y + FRot[1][2] * u.Z;
    const double l = std::sqrt(h * h + e * e);
    if (l > kTiny) RotateZ(h / l, e / l);
    UpdateProjection();
}

void TImageIII::UpdateProjection() {
    SpaceToView(FProjPoint.X, FProjPoint.Y, FProjPoint.Z, FProjView.X, FProjView.Y, FProjView.Z);
    double kx = kSentinel, ky = kSentinel;
    if (!(std::fabs(FProjView.Z) < kTiny)) {
        kx = FProjView.X / FProjView.Z;
        ky = FProjView.Y / FProjView.Z;
    }
    for (int j = 0; j < 3; ++j) {
        FProj[j].U = FRot[0][j] - FRot[2][j] * kx;
        FProj[j].V = FRot[1][j] - FRot[2][j] * ky;
    }
}

}  // namespace surface

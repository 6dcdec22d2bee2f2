#include "surface/ImageIII.h"

#include "core/Errors.h"

#include <algorithm>
#include <cmath>

namespace surface {

using core::FAdd;
using core::FDiv;
using core::FMul;
using core::FSub;

namespace {

constexpr double kTiny = 1e-10;
constexpr double kSentinel = 1e20;

// The power of two that brings the largest component of a finite vector into [1, 2); 0 for
// the zero vector. Scaling by it is exact, so the vector keeps its direction bit for bit,
// and its squares can neither overflow nor underflow.
int Exponent(double x, double y, double z) {
    const double largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    return largest > 0 && std::isfinite(largest) ? std::ilogb(largest) : 0;
}

}  // namespace

TImageIII::TImageIII() : TImageII() {
    SetViewDirection(0, 0, 1);
    SetUpVector(0, 1, 0);
    SetViewOrigin(0, 0, 0);
    SetProjectionPoint(std::sqrt(3.0), 1, 6);
}

TImageIII::~TImageIII() = default;

void TImageIII::Paint() { TImageII::Paint(); }

// A change of the set-up either completes or, when its arithmetic raises, leaves every field
// as it was, so that the derived results always belong to the set-up values.
class TImageIII::Transaction {
public:
    explicit Transaction(TImageIII& s)
        : s_(s), viewOrigin_(s.FViewOrigin), projPoint_(s.FProjPoint), projView_(s.FProjView),
          viewDir_(s.FViewDir), upVector_(s.FUpVector) {
        std::copy(&s.FProj[0], &s.FProj[0] + 3, proj_);
        std::copy(&s.FRot[0][0], &s.FRot[0][0] + 9, &rot_[0][0]);
    }
    ~Transaction() {
        if (committed_) return;
        std::copy(proj_, proj_ + 3, &s_.FProj[0]);
        std::copy(&rot_[0][0], &rot_[0][0] + 9, &s_.FRot[0][0]);
        s_.FViewOrigin = viewOrigin_;
        s_.FProjPoint = projPoint_;
        s_.FProjView = projView_;
        s_.FViewDir = viewDir_;
        s_.FUpVector = upVector_;
    }
    void Commit() { committed_ = true; }

private:
    TImageIII& s_;
    TProjPair proj_[3];
    double rot_[3][3];
    T3DPoint viewOrigin_, projPoint_, projView_, viewDir_, upVector_;
    bool committed_ = false;
};

void TImageIII::SetViewDirection(double x, double y, double z) {
    // The length of the vector scaled by a power of two gives the same direction as the
    // plain length wherever that is a double, and a true one for every other finite vector.
    const int k = Exponent(x, y, z);
    const double sx = std::scalbn(x, -k), sy = std::scalbn(y, -k), sz = std::scalbn(z, -k);
    const double len = std::sqrt(sx * sx + sy * sy + sz * sz);
    const T3DPoint dir{FDiv(sx, len), FDiv(sy, len), FDiv(sz, len)};
    Transaction change(*this);
    FViewDir = dir;
    UpdateRotation();
    change.Commit();
}

// An infinite or undefined component gives the view no up direction at all.
void TImageIII::SetUpVector(double x, double y, double z) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) throw core::EInvalidOp();
    Transaction change(*this);
    FUpVector = {x, y, z};
    UpdateRotation();
    change.Commit();
}

void TImageIII::SetViewOrigin(double x, double y, double z) {
    Transaction change(*this);
    FViewOrigin = {x, y, z};
    UpdateProjection();
    change.Commit();
}

void TImageIII::SetProjectionPoint(double x, double y, double z) {
    Transaction change(*this);
    FProjPoint = {x, y, z};
    UpdateProjection();
    change.Commit();
}

void TImageIII::SpaceToView(double x, double y, double z, double& vx, double& vy, double& vz) const {
    const double d[3] = {FSub(x, FViewOrigin.X), FSub(y, FViewOrigin.Y), FSub(z, FViewOrigin.Z)};
    double v[3];
    for (int r = 0; r < 3; ++r)
        v[r] = FAdd(FAdd(FMul(FRot[r][0], d[0]), FMul(FRot[r][1], d[1])), FMul(FRot[r][2], d[2]));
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
    // to the view direction. Only its direction counts, so the up vector is scaled by a power
    // of two first, and the threshold with it.
    const int k = Exponent(u.X, u.Y, u.Z);
    const double ux = std::scalbn(u.X, -k), uy = std::scalbn(u.Y, -k), uz = std::scalbn(u.Z, -k);
    const double e = FRot[0][0] * ux + FRot[0][1] * uy + FRot[0][2] * uz;
    const double h = FRot[1][0] * ux + FRot[1][1] * uy + FRot[1][2] * uz;
    const double l = std::sqrt(h * h + e * e);
    if (l > std::scalbn(kTiny, -k)) RotateZ(h / l, e / l);
    UpdateProjection();
}

void TImageIII::UpdateProjection() {
    SpaceToView(FProjPoint.X, FProjPoint.Y, FProjPoint.Z, FProjView.X, FProjView.Y, FProjView.Z);
    double kx = kSentinel, ky = kSentinel;
    if (!(std::fabs(FProjView.Z) < kTiny)) {
        kx = FDiv(FProjView.X, FProjView.Z);
        ky = FDiv(FProjView.Y, FProjView.Z);
    }
    for (int j = 0; j < 3; ++j) {
        FProj[j].U = FSub(FRot[0][j], FMul(FRot[2][j], kx));
        FProj[j].V = FSub(FRot[1][j], FMul(FRot[2][j], ky));
    }
}

}  // namespace surface

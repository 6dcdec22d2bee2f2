/*
 * Tests the drawing surface TMivoImage, from its plane mapping up to its spatial view. Points pass
 * from model to world by scale, rotation and shift, and from world to pixel by Dots and the
 * origin, which a paint places at the centre. Circles, fills and text are checked by reading
 * pixels back at positions worked out through that mapping. The spatial part derives a rotation
 * and projection coefficients from a view direction, an up vector, a view origin and a projection
 * point. Where a setter refuses its input, the tests also require that the earlier values stay.
 */
#include "ExpectError.h"
#include "TestFace.h"
#include "program/Design.h"
#include "surface/MivoImage.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>
#include <numbers>

using namespace surface;
using core::TFillStyle;
using core::TPoint;

namespace {

// The platform is about to show the picture.
void Paint(core::TImage& s) { s.Paint(); }

// A surface at the main window's design size and scale, origin at its centre as after a paint.
struct DesignSurface : testing::Test {
    // The paint has to come last, as it places the origin at the centre of the size it finds. With
    // 50 dots to a unit the origin is pixel (314, 249), and the numbers in the tests below are
    // built on these three values.
    DesignSurface() {
        pondrel_test::UseTestFace();
        s.SetSize(pondrel::kDesignSurfaceSize.Width, pondrel::kDesignSurfaceSize.Height);
        s.SetDots(50);
        Paint(s);  // paints, which places the origin
    }
    TMivoImage s;
};

}  // namespace

TEST(SurfaceDefaults, NewSurfaceBeforeAnyPaint) {
    TMivoImage s;
    EXPECT_EQ(s.Width(), 100);
    EXPECT_EQ(s.Height(), 100);
    EXPECT_EQ(s.Dots(), 20);
    EXPECT_EQ(s.OriginX(), 0);
    EXPECT_EQ(s.OriginY(), 0);
    // Started at -1 so that the zeros expected below must come from the call.
    int px = -1, py = -1;
    s.WorldToPixel(0, 0, px, py);
    EXPECT_EQ((TPoint{px, py}), (TPoint{0, 0}));
}

TEST(SurfaceDefaults, PaintPlacesTheOriginAtTheCentre) {
    TMivoImage s;
    s.SetSize(pondrel::kDesignSurfaceSize.Width, pondrel::kDesignSurfaceSize.Height);
    Paint(s);
    EXPECT_EQ(s.OriginX(), 314);
    EXPECT_EQ(s.OriginY(), 249);
    // A new size moves the origin at the next paint. An odd height is halved downwards: 51 gives
    // 25.
    s.SetSize(100, 51);
    Paint(s);
    EXPECT_EQ((TPoint{s.OriginX(), s.OriginY()}), (TPoint{50, 25}));
}

TEST_F(DesignSurface, WorldToPixelRoundsTiesToEvenAndClamps) {
    // The pixel is 314 + 50x across and 249 − 50y down, so y grows upwards: (1, 1) gives (364,
    // 199). Ties go to the even neighbour, 314.5 to 314 and 315.5 to 316. Results beyond the
    // integers are held at ±2147483647, which keeps the lowest integer out of use.
    const struct {
        const char* name;
        double x, y;
        int px, py;
    } rows[] = {
        {"unit point", 1, 1, 364, 199},
        {"left and up", -2, 0.5, 214, 224},
        {"tie rounds down to even", 0.01, 0, 314, 249},
        {"tie rounds up to even", 0.03, 0, 316, 249},
        {"row tie", 0, 0.01, 314, 248},  // 249 − 0.5 = 248.5 → 248
        {"beyond the integers", 1e9, -1e9, 2147483647, 2147483647},
        {"never the lowest integer", -1e9, 1e9, -2147483647, -2147483647},
        {"far beyond", 1e300, -1e300, 2147483647, 2147483647},
    };
    for (const auto& row : rows) {
        int px, py;
        s.WorldToPixel(row.x, row.y, px, py);
        EXPECT_EQ((TPoint{px, py}), (TPoint{row.px, row.py})) << row.name;
    }
}

TEST_F(DesignSurface, PixelToWorldIsTheInverse) {
    double x, y;
    s.PixelToWorld(0, 0, x, y);
    // (0 − 314) / 50 = −6.28 across, and (249 − 0) / 50 = 4.98 up.
    EXPECT_DOUBLE_EQ(x, -6.28);
    EXPECT_DOUBLE_EQ(y, 4.98);
    s.PixelToWorld(364, 199, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // Whole pixels must survive the way to the world and back, though most of the world values
    // have no exact double. The rounding to the nearest pixel absorbs the error.
    for (int px : {0, 13, 314, 628})
        for (int py : {0, 77, 497}) {
            s.PixelToWorld(px, py, x, y);
            int bx, by;
            s.WorldToPixel(x, y, bx, by);
            EXPECT_EQ((TPoint{bx, by}), (TPoint{px, py}));
        }
}

TEST_F(DesignSurface, FailuresOfTheWorldMapping) {
    int a, b;
    double x, y;
    // 50 × 1e308 leaves the double range, so the mapping raises. 1e300 in the test above stays
    // finite when multiplied and is merely clamped.
    EXPECT_ERROR(s.WorldToPixel(1e308, 0, a, b), core::EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_ERROR(s.WorldToPixel(0, -1e308, a, b), core::EOverflow, "浮動小数点数のオーバーフロー");
    // The lowest integer minus the origin's 314 no longer fits an integer. It is written as a
    // difference because 2147483648 is itself no int.
    EXPECT_ERROR(s.PixelToWorld(-2147483647 - 1, 0, x, y), core::EIntOverflow, "整数のオーバーフロー");
    s.SetDots(0);
    int px, py;
    s.WorldToPixel(123.4, -5, px, py);
    EXPECT_EQ((TPoint{px, py}), (TPoint{314, 249})) << "Dots 0 maps everything to the origin";
    // With Dots 0 the distance from the origin is divided by zero. At pixel 0 that is −314 / 0, a
    // division by zero, while at the origin itself it is 0 / 0, which has no value and raises the
    // other error.
    EXPECT_ERROR(s.PixelToWorld(0, 0, x, y), core::EZeroDivide, "0 による浮動小数点数除算");
    EXPECT_ERROR(s.PixelToWorld(314, 249, x, y), core::EInvalidOp, "不正な浮動小数点数演算命令");
}

TEST_F(DesignSurface, ModelDefaultsAreTheIdentity) {
    // Compared exactly, from very small to very large values: with the default scale, rotation and
    // shift the mapping must not add even a rounding error.
    for (double v : {0.0, 1.0, -3.25, 1e-300, 1e300}) {
        double wx, wy;
        s.ModelToWorld(v, -v / 3, wx, wy);
        EXPECT_EQ(wx, v);
        EXPECT_EQ(wy, -v / 3);
    }
    double mx, my, wx, wy;
    s.PixelToModel(17, 401, mx, my);
    s.PixelToWorld(17, 401, wx, wy);
    EXPECT_EQ(mx, wx);
    EXPECT_EQ(my, wy);
}

TEST_F(DesignSurface, RotationScaleAndShift) {
    s.SetRotation(90);
    // The cosine of the double nearest to π/2 is about 6.123e-17 and not 0, so the test expects
    // that small remainder. The sine rounds to exactly 1.
    EXPECT_NEAR(s.Cos(), 6.123e-17, 1e-19);
    EXPECT_EQ(s.Sin(), 1);
    double wx, wy;
    s.ModelToWorld(1, 0, wx, wy);
    EXPECT_NEAR(wx, 6.123e-17, 1e-19);
    EXPECT_EQ(wy, 1);

    s.SetShift(1, 2);
    s.SetRotation(30);
    s.SetScale(1.5, 0.5);
    // Going from pixel to model and on to world must agree with going from pixel to world
    // directly. Scale, rotation and shift are all set to uneven values, so a wrong order of the
    // three would show.
    for (TPoint p : {TPoint{0, 0}, TPoint{400, 100}, TPoint{628, 497}}) {
        double mx, my, bx, by, px, py;
        s.PixelToModel(p.X, p.Y, mx, my);
        s.ModelToWorld(mx, my, bx, by);
        s.PixelToWorld(p.X, p.Y, px, py);
        EXPECT_NEAR(bx, px, 1e-12);
        EXPECT_NEAR(by, py, 1e-12);
    }
    s.SetScale(0, 1);
    double a, b;
    EXPECT_ERROR(s.PixelToModel(0, 0, a, b), core::EZeroDivide, "0 による浮動小数点数除算");
    s.SetScale(1, 1);
    // Rotation and shift are taken away so that the world x at pixel 314 is exactly 0. Over the
    // scale of 0 it becomes 0 / 0, the invalid operation, where the call before had a nonzero
    // value over 0.
    s.SetRotation(0);
    s.SetShift(0, 0);
    s.SetScale(0, 1);
    EXPECT_ERROR(s.PixelToModel(314, 0, a, b), core::EInvalidOp, "不正な浮動小数点数演算命令");
}

TEST(Rotation, AnyFiniteAngleTurnsByItsRemainderOfWholeTurns) {
    TMivoImage s;
    const double d = std::numbers::pi / 180;
    // The remainder is what is left after whole turns of 360 degrees, with the sign of the angle.
    // Turning such angles into radians first would round away far more than a turn, so the
    // expected values are worked out from the remainder.
    const struct {
        const char* name;
        double degrees, remainder;
    } rows[] = {
        {"2^1023 is 8 degrees past whole turns", 0x1p1023, 8},
        {"and the other way round", -0x1p1023, -8},
        {"whole turns only", 0x1.68p1023, 0},  // 360 × 2^1015
        {"the largest double", DBL_MAX, 128},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        s.SetRotation(row.degrees);
        // The angle is kept as it was given. The reduction goes into the sine and cosine alone.
        EXPECT_EQ(s.Angle(), row.degrees);
        EXPECT_NEAR(s.Cos(), std::cos(row.remainder * d), 1e-15);
        EXPECT_NEAR(s.Sin(), std::sin(row.remainder * d), 1e-15);
        double wx, wy;
        s.ModelToWorld(1, 0, wx, wy);
        EXPECT_NEAR(wy, std::sin(row.remainder * d), 1e-15);
    }
}

TEST(Rotation, AnAngleThatIsNotFiniteRaisesBeforeStoring) {
    TMivoImage s;
    // An angle other than the default, so that a failed call that reset the fields would be
    // noticed.
    s.SetRotation(30);
    const double cos = s.Cos(), sin = s.Sin();
    for (double degrees : {INFINITY, -INFINITY, NAN}) {
        EXPECT_ERROR(s.SetRotation(degrees), core::EInvalidOp, "不正な浮動小数点数演算命令");
        EXPECT_EQ(s.Angle(), 30);
        EXPECT_EQ(s.Cos(), cos);
        EXPECT_EQ(s.Sin(), sin);
    }
}

TEST(AuxAngle, NormalisesIntoTheHalfOpenRange) {
    TMivoImage s;
    // The range runs from −180, left out, to 180, included. So 540 − 360 = 180 stays, −180 becomes
    // 180, and 190 becomes −170. For 1e18 + 4096 the remainders are 280 and 136, together 416,
    // which leaves 56.
    const struct {
        double in, out;
    } rows[] = {{0, 0}, {540, 180}, {-180, 180}, {-540, 180}, {190, -170}, {180, 180},
                {-179.5, -179.5}, {720.25, 0.25}, {1e18 + 4096, 56}};
    for (const auto& row : rows) {
        s.SetAuxAngle(row.in);
        EXPECT_EQ(s.AuxAngle(), row.out) << row.in;
        EXPECT_DOUBLE_EQ(s.AuxAngleRad(), row.out * std::numbers::pi / 180);
    }
    // No exact value is expected here, just that one step brings even a huge angle into the range.
    s.SetAuxAngle(-3.7e300);
    EXPECT_GT(s.AuxAngle(), -180);
    EXPECT_LE(s.AuxAngle(), 180);
    // Stepping never ends for an infinite angle, so it has no normal form.
    s.SetAuxAngle(190);
    for (double degrees : {INFINITY, -INFINITY, NAN}) {
        EXPECT_ERROR(s.SetAuxAngle(degrees), core::EInvalidOp, "不正な浮動小数点数演算命令");
        EXPECT_EQ(s.AuxAngle(), -170);
    }
}

TEST(AuxAngle, MatchesStepping) {
    TMivoImage s;
    // The start and the step are whole eighths, which doubles hold exactly. The stepping below
    // therefore gathers no rounding error, and the results can be compared with EXPECT_EQ.
    for (double deg = -10000.125; deg < 10000; deg += 97.375) {
        double a = deg;
        while (a > 180) a -= 360;
        while (a <= -180) a += 360;
        s.SetAuxAngle(deg);
        EXPECT_EQ(s.AuxAngle(), a) << deg;
    }
}

TEST_F(DesignSurface, CircleIsAClosedPolygonOf120Chords) {
    // A huge radius makes one chord more or less visible in the final pen position.
    s.SetDots(20);
    // At 20 dots the radius is 20000 pixels and a chord of 3 degrees is about 1047 pixels long. A
    // missing or extra chord would leave the pen that far from the starting point at angle 0.
    s.MCircle(0, 0, 1000);
    int px, py;
    s.WorldToPixel(1000, 0, px, py);
    EXPECT_EQ((s.Canvas().PenPos()), (TPoint{px, py}));
}

TEST(Circle, TwoAndAHalfPixelRingAroundItsCentre) {
    TMivoImage s;
    s.SetSize(21, 21);
    s.SetDots(50);
    Paint(s);
    s.FillBackground(core::clWhite);
    s.SetPenColor(core::clBlue);
    // 0.05 × 50 = 2.5 pixels. So small a circle shows whether the rounding of its corners still
    // leaves a ring.
    s.MCircle(0, 0, 0.05);
    const TPoint c{s.OriginX(), s.OriginY()};
    int drawn = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            if (s.Canvas().Pixel(x, y) == core::clBlue) {
                ++drawn;
                // The distance from the centre may miss 2.5 by one pixel either way, which allows
                // for the rounding of the corners and the width of the line.
                const double r = std::hypot(x - c.X, y - c.Y);
                EXPECT_GE(r, 1.5) << x << "," << y;
                EXPECT_LE(r, 3.5) << x << "," << y;
            }
    EXPECT_GE(drawn, 12);
    EXPECT_EQ(s.Canvas().Pixel(c.X, c.Y), core::clWhite);
    // ±2.5 pixels round to ±2 (ties to even).
    for (TPoint d : {TPoint{2, 0}, TPoint{-2, 0}, TPoint{0, 2}, TPoint{0, -2}})
        EXPECT_EQ(s.Canvas().Pixel(c.X + d.X, c.Y + d.Y), core::clBlue) << d.X << "," << d.Y;
    // The ring is closed: a fill from the centre stays inside it.
    s.SetBrushColor(core::clRed);
    // A gap in the ring would let the fill run out to the corner of the picture, which must still
    // be white.
    s.MFloodFill(0, 0, core::clBlue, TFillStyle::fsBorder);
    EXPECT_EQ(s.Canvas().Pixel(0, 0), core::clWhite);
}

TEST_F(DesignSurface, ScaledCircleIsAnEllipse) {
    s.FillBackground(core::clWhite);
    s.SetPenColor(core::clBlue);
    s.SetScale(2, 1);
    s.MCircle(0, 0, 1);
    // Half-axes of 100 and 50 pixels.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    // Finds the box around the blue pixels. The least values start above any pixel and the
    // greatest below, so an empty picture fails the checks.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Canvas().Pixel(x, y) == core::clBlue) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // The scale doubles x alone: 314 ± 2 × 50 gives 214 and 414, and 249 ± 50 gives 199 and 299.
    EXPECT_EQ(minX, 214);
    EXPECT_EQ(maxX, 414);
    EXPECT_EQ(minY, 199);
    EXPECT_EQ(maxY, 299);
}

TEST_F(DesignSurface, TextAndFillAtModelPoints) {
    s.FillBackground(0xFFFF88);
    s.SetBrushColor(0xFFFFCC);
    s.SetPenColor(core::clBlue);
    s.MMoveTo(-1, -1);
    // The last point is the first again. The outline must close, or the fill up to the blue border
    // would spill over the background that is checked at (0, 0).
    for (TRealPoint p : {TRealPoint{1, -1}, TRealPoint{1, 1}, TRealPoint{-1, 1}, TRealPoint{-1, -1}}) s.MLineToPt(p);
    s.MFloodFillPt({0, 0}, core::clBlue, TFillStyle::fsBorder);
    EXPECT_EQ(s.Canvas().Pixel(314, 249), 0xFFFFCCu);
    EXPECT_EQ(s.Canvas().Pixel(0, 0), 0xFFFF88u);
    s.SetBrushColor(core::clRed);
    s.SetFontColor(core::clBlue);
    s.MTextOutPt({2, 2}, "A");
    // (2, 2) lies at 314 + 100 and 249 − 100. The cell behind the letter is painted in the brush
    // colour, red, so its corner is red although the letter itself is blue.
    EXPECT_EQ(s.Canvas().Pixel(414, 149), core::clRed) << "the cell's top-left corner is at the point";
}

// The spatial view layer.

namespace {
// Reports the row and column that differ, counted from 1. The small tolerance allows for the
// rounding in the square roots and products behind the matrix.
void ExpectRows(const TImageIII& s, const TImageIII::TMatrix& want) {
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(s.Rot()[r][j], want[r][j], 1e-15) << "row " << r + 1 << " column " << j + 1;
}
constexpr double kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
}  // namespace

TEST(SpatialView, ConstructorDefaults) {
    TMivoImage s;
    ExpectRows(s, kIdentity);
    const double r3 = std::sqrt(3.0);
    EXPECT_EQ(s.ProjView().X, r3);
    EXPECT_EQ(s.ProjView().Z, 6);
    // With the view along z the coefficients of z are −X / Z and −Y / Z of the projection
    // direction, here −√3 / 6 and −1 / 6. The x and y columns are those of the identity.
    const double u[3] = {1, 0, -r3 / 6}, v[3] = {0, 1, -1.0 / 6};
    for (int j = 0; j < 3; ++j) {
        EXPECT_DOUBLE_EQ(s.Proj()[j].U, u[j]);
        EXPECT_DOUBLE_EQ(s.Proj()[j].V, v[j]);
    }
    EXPECT_EQ(s.ViewDir().Z, 1);
    EXPECT_EQ(s.UpVector().Y, 1);
}

TEST(SpatialView, RotationRows) {
    // The third row is the view direction brought to length 1, and the second is the up vector
    // where the two are at right angles. If up lies along the view it gives no direction in the
    // plane, and the turn about the view axis is left out.
    const struct {
        const char* name;
        double dir[3], up[3];
        double rows[3][3];
        double viewDir[3];
    } cases[] = {
        {"along x", {1, 0, 0}, {0, 1, 0}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {1, 0, 0}},
        {"length 2 is normalised", {0, 0, 2}, {0, 1, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 1}},
        {"up along the view skips the last turn", {0, 0, 1}, {0, 0, 1}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 1}},
        {"along y, up along z", {0, 1, 0}, {0, 0, 1}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMivoImage s;
        s.SetUpVector(c.up[0], c.up[1], c.up[2]);
        s.SetViewDirection(c.dir[0], c.dir[1], c.dir[2]);
        ExpectRows(s, c.rows);
        EXPECT_EQ(s.ViewDir().X, c.viewDir[0]);
        EXPECT_EQ(s.ViewDir().Y, c.viewDir[1]);
        EXPECT_EQ(s.ViewDir().Z, c.viewDir[2]);
        // The view direction becomes the view z axis.
        double vx, vy, vz;
        s.SpaceToView(c.viewDir[0], c.viewDir[1], c.viewDir[2], vx, vy, vz);
        EXPECT_NEAR(vz, 1, 1e-15);
        // The up vector points along the view y axis unless it is parallel to the view.
        s.SpaceToView(c.up[0], c.up[1], c.up[2], vx, vy, vz);
        // A view z of less than 1 in size means that the unit up vector is not parallel to the
        // view, so it has a part in the view plane. That part must point upwards.
        if (std::fabs(vz) < 1) {
            EXPECT_GT(vy, 0);
        }
    }
}

TEST(SpatialView, ZeroViewDirectionFailsBeforeStoring) {
    TMivoImage s;
    s.SetViewDirection(1, 0, 0);
    // A direction of length 0 cannot be normalised. The error must come before any field is
    // written, so the view along x set above is still there afterwards.
    EXPECT_ERROR(s.SetViewDirection(0, 0, 0), core::EInvalidOp, "不正な浮動小数点数演算命令");
    EXPECT_EQ(s.ViewDir().X, 1);
    ExpectRows(s, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}});
}

namespace {
// Every field of the spatial view, set-up and derived.
std::vector<double> ViewState(const TImageIII& s) {
    // The nine elements of the matrix lie one after another, so a single range from the first one
    // takes them all. Two states compared with this vector must match exactly, not within a
    // tolerance.
    std::vector<double> v(&s.Rot()[0][0], &s.Rot()[0][0] + 9);
    for (const TProjPair& p : s.Proj()) v.insert(v.end(), {p.U, p.V});
    for (const T3DPoint& p : {s.ViewOrigin(), s.ProjPoint(), s.ProjView(), s.ViewDir(), s.UpVector()})
        v.insert(v.end(), {p.X, p.Y, p.Z});
    return v;
}
}  // namespace

TEST(SpatialView, ExtremeVectorsActLikeOrdinaryOnesOfTheirDirection) {
    // Squaring 1e200 overflows and squaring 1e-200 gives 0, so a length taken directly from the
    // squares would fail for both. Each case is set beside ordinary numbers of the same direction:
    // (0, 3e160, 4e160) must act as (0, 3, 4). The last case differs: an up vector that short
    // counts as none.
    const double big = DBL_MAX, tiny = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* name;
        T3DPoint dir, up, ordinaryDir, ordinaryUp;
    } cases[] = {
        {"long view direction", {1e200, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
        {"long view direction off the axes", {0, 3e160, 4e160}, {0, 1, 0}, {0, 3, 4}, {0, 1, 0}},
        {"short view direction", {1e-200, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
        {"shortest view direction", {0, 0, tiny}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
        {"largest view direction", {big, -big, big}, {0, 1, 0}, {1, -1, 1}, {0, 1, 0}},
        {"long up vector", {0, 0, 1}, {1e200, 1e200, 0}, {0, 0, 1}, {1, 1, 0}},
        {"largest up vector", {1, 2, 3}, {big, -big, big}, {1, 2, 3}, {1, -1, 1}},
        {"up vector too short to point anywhere", {0, 0, 1}, {1e-200, 1e-200, 0}, {0, 0, 1}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMivoImage extreme, ordinary;
        // Both surfaces go through the same two calls in the same order, so the numbers given are
        // the one difference between them.
        extreme.SetUpVector(c.up.X, c.up.Y, c.up.Z);
        extreme.SetViewDirection(c.dir.X, c.dir.Y, c.dir.Z);
        ordinary.SetUpVector(c.ordinaryUp.X, c.ordinaryUp.Y, c.ordinaryUp.Z);
        ordinary.SetViewDirection(c.ordinaryDir.X, c.ordinaryDir.Y, c.ordinaryDir.Z);
        const T3DPoint &a = extreme.ViewDir(), &b = ordinary.ViewDir();
        EXPECT_NEAR(a.X, b.X, 1e-15);
        EXPECT_NEAR(a.Y, b.Y, 1e-15);
        EXPECT_NEAR(a.Z, b.Z, 1e-15);
        ExpectRows(extreme, ordinary.Rot());
    }
}

TEST(SpatialView, ResultsBeyondTheDoubleRangeRaiseAndKeepEveryField) {
    TMivoImage s;
    std::vector<double> before = ViewState(s);
    // The projection direction lies almost in the view plane: the coefficients overflow.
    EXPECT_ERROR(s.SetProjectionPoint(1e300, 0, 1e-9), core::EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_EQ(ViewState(s), before);
    EXPECT_ERROR(s.SetProjectionPoint(INFINITY, 0, 1), core::EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_EQ(ViewState(s), before);
    EXPECT_ERROR(s.SetViewOrigin(NAN, 0, 0), core::EInvalidOp, "不正な浮動小数点数演算命令");
    EXPECT_EQ(ViewState(s), before);
    EXPECT_ERROR(s.SetUpVector(0, INFINITY, 0), core::EInvalidOp, "不正な浮動小数点数演算命令");
    EXPECT_EQ(ViewState(s), before);
    // The view origin and the projection point lie the whole double range apart.
    s.SetProjectionPoint(DBL_MAX, 0, 6);
    // The projection point has just been changed with success, so the state to be kept is taken
    // anew.
    before = ViewState(s);
    // The distance from −DBL_MAX to DBL_MAX is twice the largest double and overflows, though both
    // points can be stored.
    EXPECT_ERROR(s.SetViewOrigin(-DBL_MAX, 0, 0), core::EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_EQ(ViewState(s), before);
    for (double v : before) EXPECT_TRUE(std::isfinite(v));
}

TEST(SpatialView, DegenerateProjectionUsesTheSentinel) {
    TMivoImage s;
    // The point lies at the height of the view plane, so the projection direction has a z of 0 and
    // there is no ratio to form. The z column then holds −1e20 in place of a quotient, and no
    // error is raised.
    s.SetProjectionPoint(1, 0, 0);
    EXPECT_EQ(s.Proj()[2].U, -1e20);
    EXPECT_EQ(s.Proj()[2].V, -1e20);
    EXPECT_EQ(s.Proj()[0].U, 1);
}

TEST(SpatialView, ViewOriginMovesOnlyTheProjection) {
    TMivoImage s;
    s.SetViewDirection(1, 2, 3);
    double before[3][3];
    // Copied out, because Rot and ProjView show the live fields and the change of origin below
    // would otherwise be compared with itself.
    std::copy(&s.Rot()[0][0], &s.Rot()[0][0] + 9, &before[0][0]);
    const T3DPoint oldView = s.ProjView();
    s.SetViewOrigin(5, -1, 2);
    ExpectRows(s, before);
    EXPECT_NE(s.ProjView().X, oldView.X);
    // The projection lands where the line through p parallel to the projection direction
    // meets the view plane.
    const double p[3] = {0.7, -2.5, 4};
    double vx, vy, vz;
    s.SpaceToView(p[0], p[1], p[2], vx, vy, vz);
    // The point measured from the view origin (5, −1, 2), since the coefficients apply to that
    // difference.
    const double d[3] = {p[0] - 5, p[1] + 1, p[2] - 2};
    double u = 0, v = 0;
    for (int j = 0; j < 3; ++j) u += s.Proj()[j].U * d[j], v += s.Proj()[j].V * d[j];
    const T3DPoint& pv = s.ProjView();
    // Sliding from the point along the projection direction until the view z is 0 takes vz / pv.Z
    // of that direction, and x changes by pv.X times as much. The coefficients must give the same
    // place in a single step.
    EXPECT_NEAR(u, vx - pv.X / pv.Z * vz, 1e-12);
    EXPECT_NEAR(v, vy - pv.Y / pv.Z * vz, 1e-12);
}

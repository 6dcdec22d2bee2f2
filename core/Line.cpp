// Lines on the picture. Both pens are pixel-exact and take no notice of what lies under them,
// so that a closed outline of either width keeps a border fill from leaking.
#include "core/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace core {

namespace {

using std::int64_t;
// Products of two coordinate differences need 66 bits; GCC and clang (wasm32 included) have it.
__extension__ using int128_t = __int128;

// Cuts the segment a–b to the box [lo, hi]² of each axis (Liang–Barsky); false when nothing
// is left. The cut ends lie on the same line.
bool ClipSegment(double& ax, double& ay, double& bx, double& by, double left, double top, double right,
                 double bottom) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - left, right - ax, ay - top, bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double sx = ax, sy = ay;
    ax = sx + t0 * dx;
    ay = sy + t0 * dy;
    bx = sx + t1 * dx;
    by = sy + t1 * dy;
    return true;
}

// The one-pixel pen: along the longer axis every step from end to end sets one pixel, the one
// the line passes through there. The
// exact coordinate of the first visible step is found in 128-bit arithmetic, as ends far
// outside the picture may lie 2^32 apart; the steps after it follow by integer remainders.
template <bool Steep>
void ThinLine(TRaster& r, int64_t u0, int64_t v0, int64_t u1, int64_t v1, TPixel color) {
    if (u1 < u0) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const int64_t uLimit = Steep ? r.Height() : r.Width();
    const int64_t vLimit = Steep ? r.Width() : r.Height();
    const int64_t from = std::max<int64_t>(u0, 0), to = std::min<int64_t>(u1, uLimit - 1);
    if (from > to) return;
    const int64_t du = u1 - u0, dv = v1 - v0;
    auto put = [&](int64_t u, int64_t v) {
        if (v < 0 || v >= vLimit) return;
        if constexpr (Steep) r.Row(static_cast<int>(u))[v] = color;
        else r.Row(static_cast<int>(v))[u] = color;
    };
    if (du == 0) {
        put(u0, v0);
        return;
    }
    // A rising line is read at the middle of each step, a falling one at its start (so Qt's
    // cosmetic pen draws them, within a pixel here and there): v = v0 + floor(num / den),
    // kept as v and the remainder e in [0, den).
    const int64_t den = 2 * du, step = 2 * dv;
    const int128_t num = static_cast<int128_t>(2 * (from - u0) + (dv > 0)) * dv;
    int128_t q = num / den, rem = num % den;
    if (rem < 0) {
        rem += den;
        --q;
    }
    int64_t v = v0 + static_cast<int64_t>(q);
    int64_t e = static_cast<int64_t>(rem);
    for (int64_t u = from;; ++u) {
        put(u, v);
        if (u == to) break;
        // |dv| ≤ du, so one step moves v by one at most.
        e += step;
        if (e >= den) {
            e -= den;
            ++v;
        } else if (e < 0) {
            e += den;
            --v;
        }
    }
}

// The wide pen: the pixels whose centres lie within radius of the segment (a capsule: the
// round caps included), row by row. The capsule is convex, so on each row it is one run,
// from the leftmost to the rightmost point of the caps and the band between them.
void WideLine(TRaster& r, double ax, double ay, double bx, double by, double radius, TPixel color) {
    const double margin = radius + 2;
    if (!ClipSegment(ax, ay, bx, by, -margin, -margin, r.Width() + margin, r.Height() + margin)) return;
    const double dx = bx - ax, dy = by - ay, length = std::hypot(dx, dy);
    // The band's corners, radius off the segment on either side.
    const double nx = length > 0 ? -dy / length * radius : 0, ny = length > 0 ? dx / length * radius : 0;
    const double corner[4][2] = {{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
    const int top = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - radius)));
    const int bottom = std::min(r.Height() - 1, static_cast<int>(std::ceil(std::max(ay, by) + radius)));
    for (int y = top; y <= bottom; ++y) {
        const double cy = y + 0.5;
        double left = HUGE_VAL, right = -HUGE_VAL;
        for (const auto& [px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double h = cy - py;
            if (std::fabs(h) > radius) continue;
            const double half = std::sqrt(radius * radius - h * h);
            left = std::min(left, px - half);
            right = std::max(right, px + half);
        }
        if (length > 0) {
            for (int i = 0; i < 4; ++i) {
                const double* p = corner[i];
                const double* q = corner[(i + 1) % 4];
                if ((cy < p[1] && cy < q[1]) || (cy > p[1] && cy > q[1]) || p[1] == q[1]) continue;
                const double x = p[0] + (cy - p[1]) / (q[1] - p[1]) * (q[0] - p[0]);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        // Columns whose centres x + ½ lie in [left, right].
        const double first = std::max(std::ceil(left - 0.5), 0.0);
        const double last = std::min(std::floor(right - 0.5), r.Width() - 1.0);
        if (first > last) continue;
        std::fill(r.Row(y) + static_cast<int>(first), r.Row(y) + static_cast<int>(last) + 1, color);
    }
}

}  // namespace

void TRaster::Line(int x0, int y0, int x1, int y1, int width, TPixel color) {
    if (width > 1) {
        // A wide line of no length draws nothing, as on the desktop before: a plate whose
        // corners all coincide leaves no mark for the fill to stop at.
        if (x0 == x1 && y0 == y1) return;
        // An odd pen runs through the centres of its end pixels, as the one-pixel pen does, and
        // an even one along their corners: either way no pixel centre lies exactly half the
        // width off the line, so a pen is as many pixels across as it is wide. Through the
        // corners an odd pen would take the pixels on that boundary on both sides, one too many.
        const double shift = width % 2 ? 0.5 : 0.0;
        WideLine(*this, x0 + shift, y0 + shift, x1 + shift, y1 + shift, width / 2.0, color);
        return;
    }
    const int64_t dx = static_cast<int64_t>(x1) - x0, dy = static_cast<int64_t>(y1) - y0;
    if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) ThinLine<false>(*this, x0, y0, x1, y1, color);
    else ThinLine<true>(*this, y0, x0, y1, x1, color);
}

}  // namespace core

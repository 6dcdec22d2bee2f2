#include "platform/Canvas.h"

#include <vector>

namespace platform {

// Span fill with an explicit stack, so that a picture of any size cannot exhaust the call
// stack; four-connected, so that an eight-connected outline closes. The mask of visited
// pixels keeps it finite even when the fill colour counts as part of the area.
void ScanlineFill(QImage& picture, QPoint seed, QRgb color, TFillStyle style, QRgb fill) {
    const int w = picture.width(), h = picture.height();
    if (!picture.rect().contains(seed)) return;
    color |= 0xFF000000u;
    fill |= 0xFF000000u;
    const bool border = style == TFillStyle::fsBorder;
    std::vector<unsigned char> visited(static_cast<std::size_t>(w) * h, 0);
    auto row = [&](int y) { return reinterpret_cast<QRgb*>(picture.scanLine(y)); };
    auto inside = [&](const QRgb* line, int x, int y) {
        if (visited[static_cast<std::size_t>(y) * w + x]) return false;
        const QRgb px = line[x] | 0xFF000000u;
        return border ? px != color : px == color;
    };

    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        QRgb* line = row(p.y());
        if (!inside(line, p.x(), p.y())) continue;
        int left = p.x(), right = p.x();
        while (left > 0 && inside(line, left - 1, p.y())) --left;
        while (right < w - 1 && inside(line, right + 1, p.y())) ++right;
        unsigned char* mark = &visited[static_cast<std::size_t>(p.y()) * w];
        for (int x = left; x <= right; ++x) {
            line[x] = fill;
            mark[x] = 1;
        }
        for (int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(ny);
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool in = inside(next, x, ny);
                if (in && !inRun) stack.emplace_back(x, ny);
                inRun = in;
            }
        }
    }
}

}  // namespace platform

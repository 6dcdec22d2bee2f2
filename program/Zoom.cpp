#include "program/Zoom.h"

#include "program/ConstructionPicture.h"
#include "program/Design.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Vertices.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace pondrel {

namespace {

TView& View() { return Lesson().View; }

// A pixel's distance beyond the int range cannot be drawn anyway; the origin stays where the
// surface can hold it.
int ToShift(double pixels) {
    constexpr double limit = 1 << 30;
    return static_cast<int>(std::lround(std::clamp(pixels, -limit, limit)));
}

core::TPoint Centre() {
    const TMivoImage& s = FormMain->MivoImage;
    return {s.Width() / 2, s.Height() / 2};
}

// The surface takes the view: the scale and the origin; the figure is drawn again, and the
// read-out shows the point now under the pointer.
void Show(int percent, core::TPoint shift) {
    TView& view = View();
    percent = std::clamp(percent, kLeastZoom, kMostZoom);
    // A finger's move repeated where it was changes nothing.
    if (percent == view.Zoom && shift == view.Shift) return;
    view.Zoom = percent;
    view.Shift = shift;
    TMivoImage& s = FormMain->MivoImage;
    s.SetDots(static_cast<std::uint16_t>(DotsOf(view.Zoom)));
    s.SetOriginShift(shift.X, shift.Y);
    RedrawFigure();
    TrackPointer();
}

}  // namespace

int DotsOf(int percent) { return (kDots * percent + 50) / 100; }

int ZoomStep(int percent, int steps) {
    if (steps > 0) {
        const auto next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
        return next == std::end(kZoomSteps) ? percent : *next;
    }
    const auto below = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
    return below == std::begin(kZoomSteps) ? percent : *std::prev(below);
}

TZoomAnchor AnchorAt(double x, double y) {
    const TMivoImage& s = FormMain->MivoImage;
    return {View().Zoom, {s.OriginX(), s.OriginY()}, x, y};
}

void ZoomFromAnchor(const TZoomAnchor& anchor, int percent, double x, double y) {
    const int to = std::clamp(percent, kLeastZoom, kMostZoom);
    // The origin keeps its offset from the point, scaled by the ratio of the scales.
    const double ratio = static_cast<double>(DotsOf(to)) / DotsOf(anchor.Zoom);
    const core::TPoint centre = Centre();
    const double ox = x + (anchor.Origin.X - anchor.X) * ratio, oy = y + (anchor.Origin.Y - anchor.Y) * ratio;
    Show(to, {ToShift(ox - centre.X), ToShift(oy - centre.Y)});
}

void ZoomAbout(int percent, core::TPoint pixel) {
    ZoomFromAnchor(AnchorAt(pixel.X, pixel.Y), percent, pixel.X, pixel.Y);
}

void SetZoom(int percent) { ZoomAbout(percent, Centre()); }
void ZoomIn() { ZoomAbout(ZoomStep(View().Zoom, +1), Centre()); }
void ZoomOut() { ZoomAbout(ZoomStep(View().Zoom, -1), Centre()); }
void ZoomActual() { Show(kActualZoom, {0, 0}); }
bool CanZoomIn() { return View().Zoom < kMostZoom; }
bool CanZoomOut() { return View().Zoom > kLeastZoom; }

void ZoomToFit() {
    std::vector<TRealPoint> points{PtA, PtB, PtC, PtD};
    const TLesson& lesson = Lesson();
    if (lesson.ConstructionDrawn || lesson.StageShown != kPlateOnly) points.push_back(PtG);
    double left = points[0].X, right = left, bottom = points[0].Y, top = bottom;
    for (const TRealPoint& p : points) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        bottom = std::min(bottom, p.Y);
        top = std::max(top, p.Y);
    }
    const TMivoImage& s = FormMain->MivoImage;
    // The largest whole number of pixels a unit at which the figure and its margin fit.
    const double roomX = std::max(s.Width() - 2 * kFitRoom, 1), roomY = std::max(s.Height() - 2 * kFitRoom, 1);
    double dots = DotsOf(kMostZoom);
    if (right > left) dots = std::min(dots, std::floor(roomX / (right - left)));
    if (top > bottom) dots = std::min(dots, std::floor(roomY / (top - bottom)));
    // As a percent of kDots, whose whole pixels are exactly those dots.
    const int percent = std::clamp(static_cast<int>(dots) * 100 / kDots, kLeastZoom, kMostZoom);
    const int fitted = DotsOf(percent);
    Show(percent, {ToShift(-fitted * (left + right) / 2), ToShift(fitted * (bottom + top) / 2)});
}

void WheelZoom(core::TPoint pixel, double notches) {
    TView& view = View();
    view.Wheel += notches;
    int steps = 0;
    while (view.Wheel >= 1) view.Wheel -= 1, ++steps;
    while (view.Wheel <= -1) view.Wheel += 1, --steps;
    int percent = view.Zoom;
    for (; steps > 0; --steps) percent = ZoomStep(percent, +1);
    for (; steps < 0; ++steps) percent = ZoomStep(percent, -1);
    if (percent != view.Zoom) ZoomAbout(percent, pixel);
}

std::optional<std::string> ReadZoom(std::string_view text, int& percent, std::string_view option,
                                    TLanguage language) {
    int read = 0;
    bool plain = !text.empty() && text.size() <= 3 && text[0] != '0';
    for (const char c : text) {
        plain = plain && c >= '0' && c <= '9';
        read = read * 10 + (c - '0');
    }
    if (plain && read >= kLeastZoom && read <= kMostZoom) {
        percent = read;
        return {};
    }
    const std::string given = "'" + std::string(text) + "'", least = std::to_string(kLeastZoom),
                      most = std::to_string(kMostZoom);
    return language == TLanguage::English
               ? std::string(option) + " must be a whole percent from " + least + " to " + most + ", not " + given + "."
               : std::string(option) + ": 倍率は" + least + "から" + most + "までの整数（パーセント）です。" + given +
                     " ではありません";
}

}  // namespace pondrel

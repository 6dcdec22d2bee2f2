/*
 * Turns the view's two snapping switches into a step and rounds points to it; both switch commands
 * go through ShowSnap.
 */
#include "program/Snap.h"

#include "program/Lesson.h"
#include "program/Vertices.h"

#include <cmath>

namespace pondrel {

double SnapStep() {
    const TView& view = Lesson().View;
    return view.Snap ? (view.HalfUnits ? 0.5 : 1.0) : 0.0;
}

double Snapped(double value, double step) {
    if (step == 0) return value;
    const double snapped = std::round(value / step) * step;
    // Rounding -0.3 to a step of 1 gives -0, which compares equal to 0 and is replaced by plain 0.
    return snapped == 0 ? 0.0 : snapped;
}

surface::TRealPoint SnappedPoint(const surface::TRealPoint& p) {
    const double step = SnapStep();
    return {Snapped(p.X, step), Snapped(p.Y, step)};
}

void ShowSnap(bool snap, bool halfUnits) {
    TView& view = Lesson().View;
    view.Snap = snap;
    view.HalfUnits = halfUnits;
    TrackPointer();
}

void SwitchSnap() { ShowSnap(!Lesson().View.Snap, Lesson().View.HalfUnits); }

void SwitchHalfUnits() {
    const bool half = !Lesson().View.HalfUnits;
    // Turning half units off leaves snapping as it was.
    ShowSnap(Lesson().View.Snap || half, half);
}

}  // namespace pondrel

#pragma once
// What the window shows of the plate as a thing that balances (program/Balance.h): the plate held
// on a pin beneath it (ささえる), the wire frame's centre beside G and M, and the lever of the two
// triangles (てこ). The form keeps one (program/Lesson.h); all off as a new window starts. These
// are views, not steps of the figure: undo leaves them as they are.
#include "surface/RealPoint.h"

#include <optional>

namespace pondrel {

struct TBalanceShown {
    // ささえる is on: a click or a tap on the plane places the pin, and the picture shows which
    // way the plate tips on it; the pin, once placed.
    bool Supporting = false;
    std::optional<surface::TRealPoint> Pin;
    // F is marked and named beside G and M in the centres' caption.
    bool Frame = false;
    // The lever G1–G–G2 is drawn over Go's picture, with its weights and arms in the caption.
    bool Lever = false;
};

}  // namespace pondrel

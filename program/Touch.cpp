#include "program/Touch.h"

#include "program/Design.h"
#include "program/Drag.h"
#include "program/PondrelU.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace pondrel {

namespace {

struct TFinger {
    int Id;
    core::TPoint At;
};

struct TTouch {
    std::vector<int> Down;           // the fingers on the plane
    std::optional<TFinger> One;      // the finger of a touch of one finger, where it came down
    bool Dragging = false;           // it has moved beyond a tap's stray
    bool Gesture = false;            // a second finger came: nothing until every finger is up
    std::optional<core::TPoint> Tap; // where the last tap lifted, and when
    double TapTime = 0;
};

TTouch Touch;

bool Near(core::TPoint a, core::TPoint b, int distance) {
    return std::abs(a.X - b.X) <= distance && std::abs(a.Y - b.Y) <= distance;
}

void Lifted(int finger) {
    Touch.Down.erase(std::remove(Touch.Down.begin(), Touch.Down.end(), finger), Touch.Down.end());
    if (Touch.Down.empty()) Touch.Gesture = false;
    if (Touch.One && Touch.One->Id == finger) {
        Touch.One.reset();
        Touch.Dragging = false;
    }
}

}  // namespace

void TouchDown(int finger, int x, int y) {
    // A finger the platform never said was lifted is down once.
    if (std::find(Touch.Down.begin(), Touch.Down.end(), finger) != Touch.Down.end()) Lifted(finger);
    Touch.Down.push_back(finger);
    if (Touch.Down.size() == 1) {
        Touch.One = TFinger{finger, {x, y}};
        Touch.Dragging = false;
        return;
    }
    if (Touch.Dragging) UndoDrag();
    Touch.One.reset();
    Touch.Dragging = false;
    Touch.Gesture = true;
    Touch.Tap.reset();
}

void TouchMove(int finger, int x, int y) {
    if (Touch.Gesture || !Touch.One || Touch.One->Id != finger) return;
    if (!Touch.Dragging) {
        if (Near({x, y}, Touch.One->At, kTouchSlop)) return;
        // The drag places the vertex where the finger came down, then follows it.
        Touch.Dragging = true;
        Touch.Tap.reset();
        TrackMouse(Touch.One->At.X, Touch.One->At.Y);
        StartDrag();
        PlaceVertex();
    }
    DragVertex(x, y);
}

void TouchUp(int finger, int x, int y, double time) {
    const bool tap = !Touch.Gesture && Touch.One && Touch.One->Id == finger && !Touch.Dragging;
    if (Touch.Dragging && Touch.One && Touch.One->Id == finger) EndDrag();
    Lifted(finger);
    if (!tap) return;
    // Taps in quick succession on one spot are one: only the first places.
    const bool again = Touch.Tap && time - Touch.TapTime <= kDoubleTapMilliseconds &&
                       Near({x, y}, *Touch.Tap, kDoubleTapDistance);
    Touch.Tap = core::TPoint{x, y};
    Touch.TapTime = time;
    if (again) return;
    TrackMouse(x, y);
    PlaceVertex();
}

void TouchCancel(int finger) {
    if (Touch.Dragging && Touch.One && Touch.One->Id == finger) UndoDrag();
    Lifted(finger);
}

void ForgetTouches() { Touch = {}; }

}  // namespace pondrel

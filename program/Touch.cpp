#include "program/Touch.h"

#include "program/Design.h"
#include "program/Drag.h"
#include "program/Lesson.h"
#include "program/Vertices.h"

#include <algorithm>
#include <cstdlib>

namespace pondrel {

namespace {

TTouch& Touch() { return Lesson().Touch; }

bool Near(core::TPoint a, core::TPoint b, int distance) {
    return std::abs(a.X - b.X) <= distance && std::abs(a.Y - b.Y) <= distance;
}

void Lifted(int finger) {
    TTouch& touch = Touch();
    touch.Down.erase(std::remove(touch.Down.begin(), touch.Down.end(), finger), touch.Down.end());
    if (touch.Down.empty()) touch.Gesture = false;
    if (touch.One && touch.One->Id == finger) {
        touch.One.reset();
        touch.Dragging = false;
    }
}

}  // namespace

void TouchDown(int finger, int x, int y) {
    TTouch& touch = Touch();
    // A finger the platform never said was lifted is down once.
    if (std::find(touch.Down.begin(), touch.Down.end(), finger) != touch.Down.end()) Lifted(finger);
    touch.Down.push_back(finger);
    if (touch.Down.size() == 1) {
        touch.One = TTouch::TFinger{finger, {x, y}};
        touch.Dragging = false;
        return;
    }
    if (touch.Dragging) UndoDrag();
    touch.One.reset();
    touch.Dragging = false;
    touch.Gesture = true;
    touch.Tap.reset();
}

void TouchMove(int finger, int x, int y) {
    TTouch& touch = Touch();
    if (touch.Gesture || !touch.One || touch.One->Id != finger) return;
    if (!touch.Dragging) {
        if (Near({x, y}, touch.One->At, kTouchSlop)) return;
        // The drag places the vertex where the finger came down, then follows it.
        touch.Dragging = true;
        touch.Tap.reset();
        TrackMouse(touch.One->At.X, touch.One->At.Y);
        StartDrag();
        PlaceVertex();
    }
    DragVertex(x, y);
}

void TouchUp(int finger, int x, int y, double time) {
    TTouch& touch = Touch();
    const bool tap = !touch.Gesture && touch.One && touch.One->Id == finger && !touch.Dragging;
    if (touch.Dragging && touch.One && touch.One->Id == finger) EndDrag();
    Lifted(finger);
    if (!tap) return;
    // Taps in quick succession on one spot are one: only the first places.
    const bool again = touch.Tap && time - touch.TapTime <= kDoubleTapMilliseconds &&
                       Near({x, y}, *touch.Tap, kDoubleTapDistance);
    touch.Tap = core::TPoint{x, y};
    touch.TapTime = time;
    if (again) return;
    TrackMouse(x, y);
    PlaceVertex();
}

void TouchCancel(int finger) {
    TTouch& touch = Touch();
    if (touch.Dragging && touch.One && touch.One->Id == finger) UndoDrag();
    Lifted(finger);
}

}  // namespace pondrel

/*
 * Turns the stream of finger events into placing, dragging and zooming, with all state in the
 * lesson's one TTouch. A first finger is remembered in One and does nothing until it either strays
 * far enough to become a drag or lifts as a tap. A second finger cancels that and starts a pinch,
 * and Gesture then blocks taps and drags until Down is empty. Both lifting and cancelling end in
 * Lifted, which clears what the finger held.
 */
#include "program/Hang.h"
#include "program/Touch.h"

#include "program/Design.h"
#include "program/Drag.h"
#include "program/Lesson.h"
#include "program/Vertices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pondrel {

namespace {

TTouch& Touch() { return Lesson().Touch; }

bool Near(core::TPoint a, core::TPoint b, int distance) {
    return std::abs(a.X - b.X) <= distance && std::abs(a.Y - b.Y) <= distance;
}

// The pointer goes into Down, so adding or erasing a finger invalidates it.
TTouch::TFinger* Finger(int finger) {
    TTouch& touch = Touch();
    const auto found = std::find_if(touch.Down.begin(), touch.Down.end(), [&](const auto& f) { return f.Id == finger; });
    return found == touch.Down.end() ? nullptr : &*found;
}

core::TPoint Between(core::TPoint a, core::TPoint b) { return {a.X + b.X, a.Y + b.Y}; }  // twice the midpoint
double Apart(core::TPoint a, core::TPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

void StartPinch() {
    TTouch& touch = Touch();
    const core::TPoint a = touch.Down[0].At, b = touch.Down[1].At, mid = Between(a, b);
    // Between returns a sum so that the halving happens here in doubles: x at 3 and 4 gives 3.5,
    // which integer division would cut to 3.
    touch.Pinch = TTouch::TPinch{{touch.Down[0].Id, touch.Down[1].Id}, {a, b}, AnchorAt(mid.X / 2.0, mid.Y / 2.0)};
}

// The plane under the two fingers: scaled by how far they have parted, about their midpoint.
void FollowPinch() {
    TTouch& touch = Touch();
    const TTouch::TPinch& pinch = *touch.Pinch;
    const TTouch::TFinger *a = Finger(pinch.Ids[0]), *b = Finger(pinch.Ids[1]);
    if (!a || !b) return;
    const double from = Apart(pinch.From[0], pinch.From[1]), now = Apart(a->At, b->At);
    // Scaled from the zoom at the pinch's start, not the last move's, so rounding doesn't build
    // up: zoom 100 with fingers parting from 200 to 300 pixels gives 150. Fingers that began on
    // one pixel keep the zoom, which avoids dividing by zero.
    const int percent = from < 1 ? pinch.Anchor.Zoom : static_cast<int>(std::lround(pinch.Anchor.Zoom * now / from));
    const core::TPoint mid = Between(a->At, b->At);
    ZoomFromAnchor(pinch.Anchor, percent, mid.X / 2.0, mid.Y / 2.0);
}

void Lifted(int finger) {
    TTouch& touch = Touch();
    touch.Down.erase(std::remove_if(touch.Down.begin(), touch.Down.end(), [&](const auto& f) { return f.Id == finger; }),
                     touch.Down.end());
    if (touch.Down.empty()) touch.Gesture = false;
    if (touch.Pinch && (touch.Pinch->Ids[0] == finger || touch.Pinch->Ids[1] == finger)) touch.Pinch.reset();
    if (touch.One && touch.One->Id == finger) {
        touch.One.reset();
        touch.Dragging = false;
    }
}

}  // namespace

void TouchDown(int finger, int x, int y) {
    TTouch& touch = Touch();
    // A finger the platform never said was lifted is down once.
    if (Finger(finger)) Lifted(finger);
    touch.Down.push_back({finger, {x, y}});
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
    // A third finger leaves the running pinch with its first two.
    if (touch.Down.size() == 2) StartPinch();
}

void TouchMove(int finger, int x, int y) {
    TTouch& touch = Touch();
    if (TTouch::TFinger* moved = Finger(finger)) moved->At = {x, y};
    if (touch.Pinch) FollowPinch();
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
    // Decided before Lifted, which clears the One and Gesture it reads.
    const bool tap = !touch.Gesture && touch.One && touch.One->Id == finger && !touch.Dragging;
    if (touch.Dragging && touch.One && touch.One->Id == finger) EndDrag();
    Lifted(finger);
    if (!tap) return;
    // Taps in quick succession on one spot are one: only the first places.
    const bool again = touch.Tap && time - touch.TapTime <= kDoubleTapMilliseconds &&
                       Near({x, y}, *touch.Tap, kDoubleTapDistance);
    // Stored even for a repeated tap, so each tap is compared with the one just before it, and a
    // quick run on one spot places once.
    touch.Tap = core::TPoint{x, y};
    touch.TapTime = time;
    if (again) return;
    TrackMouse(x, y);
    if (PicksPin()) HangAt(PtMouse);
    else PlaceVertex();
}

void TouchCancel(int finger) {
    TTouch& touch = Touch();
    if (touch.Dragging && touch.One && touch.One->Id == finger) UndoDrag();
    Lifted(finger);
}

}  // namespace pondrel

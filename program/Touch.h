#pragma once
// The fingers on the plane, as a touch screen reports them, and what they do; a platform hands
// every finger over and decides nothing itself. One finger's tap places the vertex the top row
// names where it lifts, as a click does; its move beyond a tap's stray drags that vertex from
// where the finger came down (program/Drag.h). A second finger makes the touch a gesture of two
// fingers (a pinch, a pan), which never places or moves a vertex: a drag the first finger had
// begun is taken back, and nothing more happens until every finger is up. A tap soon after a
// tap and near it is the second half of a double tap, which places one vertex, never two on one
// point. A mouse's double click is two presses, as it always was; this is for fingers only.
#include "core/Canvas.h"

#include <optional>
#include <vector>

namespace pondrel {

// The fingers on the plane, kept by the form (program/Lesson.h): none down and no tap before, as
// a new window starts.
struct TTouch {
    struct TFinger {
        int Id;
        core::TPoint At;
    };
    std::vector<int> Down;            // the fingers on the plane
    std::optional<TFinger> One;       // the finger of a touch of one finger, where it came down
    bool Dragging = false;            // it has moved beyond a tap's stray
    bool Gesture = false;             // a second finger came: nothing until every finger is up
    std::optional<core::TPoint> Tap;  // where the last tap lifted, and when
    double TapTime = 0;
};

// finger: the platform's number for it while it is down; (x, y): the picture's pixel under it;
// time: in milliseconds, from any fixed moment.
void TouchDown(int finger, int x, int y);
void TouchMove(int finger, int x, int y);
void TouchUp(int finger, int x, int y, double time);
// The platform took the finger for itself (the page panned under it): what it had begun is
// taken back.
void TouchCancel(int finger);

}  // namespace pondrel

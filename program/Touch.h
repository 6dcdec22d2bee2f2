#pragma once
// The fingers on the plane, as a touch screen reports them, and what they do; a platform hands
// every finger over and decides nothing itself. One finger's tap places the vertex the top row
// names where it lifts, as a click does; its move beyond a tap's stray drags that vertex from
// where the finger came down (program/Drag.h). A second finger makes the touch a gesture of two
// fingers (a pinch, a pan), which never places or moves a vertex: a drag the first finger had
// begun is taken back, and nothing more happens until every finger is up. A tap soon after a
// tap and near it is the second half of a double tap, which places one vertex, never two on one
// point. A mouse's double click is two presses, as it always was; this is for fingers only.
// The first two fingers of a gesture hold the plane: it zooms as they part or close, about
// their midpoint, and follows it as it moves (program/Zoom.h).
#include "core/Canvas.h"
#include "program/Zoom.h"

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
    std::vector<TFinger> Down;        // the fingers on the plane, where each was last seen
    std::optional<TFinger> One;       // the finger of a touch of one finger, where it came down
    bool Dragging = false;            // it has moved beyond a tap's stray
    bool Gesture = false;             // a second finger came: nothing until every finger is up
    std::optional<core::TPoint> Tap;  // where the last tap lifted, and when
    double TapTime = 0;
    // The two fingers that hold the plane, where they were when the second came down, and the
    // plane's scale and origin then; none once either has lifted.
    struct TPinch {
        int Ids[2];
        core::TPoint From[2];
        TZoomAnchor Anchor;
    };
    std::optional<TPinch> Pinch;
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

#pragma once
// Dragging a vertex on the plane: a press places the vertex the top row names, as a click does,
// and moves the cycle on; while the button or finger stays down that vertex follows the pointer,
// the boxes and the read-out with it. The picture keeps what it showed before the press: Go's
// construction or a stage of it is drawn again for each new position while Go would be on, and
// the plate alone where Go is off.
#include "core/Canvas.h"
#include "program/Steps.h"
#include "surface/RealPoint.h"

#include <cstdint>
#include <optional>

namespace pondrel {

// A press on the plane and its drag, kept by the form (program/Lesson.h).
struct TDrag {
    // The press placed a vertex, which follows the pointer.
    bool Active = false;
    std::uint8_t Vertex = 0;
    // The press can be taken back: the vertex the top row named (which it placed, if one of A to
    // D) and where that vertex was before.
    bool Pressed = false;
    std::uint8_t Named = 0;
    surface::TRealPoint From;
    // What the picture showed before the press: Go's construction, or a stage of it.
    bool Construction = false;
    int Stage = kPlateOnly;
    // The pixel the vertex was last dragged to: a browser repeats a move where the pointer stays
    // (after the page changed under it), which has nothing to draw.
    std::optional<core::TPoint> At;
};

// Before the press places the vertex: which one it is and what the picture shows.
void StartDrag();
// The pointer, still down, is over the picture's pixel (x, y).
void DragVertex(int x, int y);
// The button or finger is up: the vertex stays where the last move put it.
void EndDrag();
// The press and its drag are taken back (the finger's touch became a gesture of two fingers, or
// the platform took it for a pan): the vertex is where it was before the press, the top row
// names it again, and the picture shows what it showed.
void UndoDrag();
// Whether a press is being dragged.
bool Dragging();

}  // namespace pondrel

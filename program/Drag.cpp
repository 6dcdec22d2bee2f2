#include "program/Drag.h"

#include "program/PondrelU.h"

#include "core/Canvas.h"

#include <optional>

namespace pondrel {

namespace {

struct TDrag {
    // The press placed a vertex, which follows the pointer.
    bool Active = false;
    std::uint8_t Vertex = 0;
    // The press can be taken back: the vertex the top row named (which it placed, if one of A to
    // D) and where that vertex was before.
    bool Pressed = false;
    std::uint8_t Named = 0;
    TRealPoint From;
    // What the picture showed before the press: Go's construction, or a stage of it.
    bool Construction = false;
    int Stage = kPlateOnly;
    // The pixel the vertex was last dragged to: a browser repeats a move where the pointer stays
    // (after the page changed under it), which has nothing to draw.
    std::optional<core::TPoint> At;
};

TDrag Drag;

TRealPoint& Vertex(std::uint8_t index) {
    TRealPoint* vertices[] = {&PtA, &PtB, &PtC, &PtD};
    return *vertices[index];
}

// The dragged vertex is where it now is: the figure refreshed, and drawn as before the press.
void ShowDragged() {
    WriteVertices();
    RefreshFigure();
    ShowAsBefore(Drag.Construction, Drag.Stage);
}

}  // namespace

void StartDrag() {
    const bool places = CurVertex < 4;
    Drag = {places, CurVertex, true, CurVertex, places ? Vertex(CurVertex) : TRealPoint{}, ConstructionDrawn, StageShown, {}};
}

void DragVertex(int x, int y) {
    if (!Drag.Active || Drag.At == core::TPoint{x, y}) return;
    Drag.At = core::TPoint{x, y};
    TrackMouse(x, y);
    Vertex(Drag.Vertex) = PtMouse;
    ShowDragged();
}

void EndDrag() { Drag.Active = Drag.Pressed = false; }

void UndoDrag() {
    if (!Drag.Pressed) return;
    if (Drag.Active) Vertex(Drag.Vertex) = Drag.From;
    Drag.Active = Drag.Pressed = false;
    SelectVertex(Drag.Named);
    ShowDragged();
}

bool Dragging() { return Drag.Active; }

}  // namespace pondrel

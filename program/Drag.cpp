#include "program/Drag.h"

#include "program/PondrelU.h"

#include "core/Canvas.h"

#include <optional>

namespace pondrel {

namespace {

struct TDrag {
    bool Active = false;
    std::uint8_t Vertex = 0;
    // What the picture showed before the press: Go's construction, or a stage of it.
    bool Construction = false;
    int Stage = kPlateOnly;
    // The pixel the vertex was last dragged to: a browser repeats a move where the pointer stays
    // (after the page changed under it), which has nothing to draw.
    std::optional<core::TPoint> At;
};

TDrag Drag;

}  // namespace

void StartDrag() { Drag = {CurVertex < 4, CurVertex, ConstructionDrawn, StageShown, {}}; }

void DragVertex(int x, int y) {
    if (!Drag.Active || Drag.At == core::TPoint{x, y}) return;
    Drag.At = core::TPoint{x, y};
    TrackMouse(x, y);
    TRealPoint* vertices[] = {&PtA, &PtB, &PtC, &PtD};
    *vertices[Drag.Vertex] = PtMouse;
    WriteVertices();
    RefreshFigure();
    if (!SteppingPossible()) return;
    if (Drag.Construction) {
        ConstructCentroid();
        ShowCentroid();
    } else if (Drag.Stage != kPlateOnly) {
        DrawStage(Drag.Stage);
        if (Drag.Stage == kStageG) ShowCentroid();
    }
    EnableSteps();
}

void EndDrag() { Drag.Active = false; }

bool Dragging() { return Drag.Active; }

}  // namespace pondrel

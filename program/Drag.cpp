#include "program/Drag.h"

#include "program/PondrelU.h"

namespace pondrel {

namespace {

struct TDrag {
    bool Active = false;
    std::uint8_t Vertex = 0;
    // What the picture showed before the press: Go's construction, or a stage of it.
    bool Construction = false;
    int Stage = kPlateOnly;
};

TDrag Drag;

}  // namespace

void StartDrag() { Drag = {CurVertex < 4, CurVertex, ConstructionDrawn, StageShown}; }

void DragVertex(int x, int y) {
    if (!Drag.Active) return;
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
}

void EndDrag() { Drag.Active = false; }

bool Dragging() { return Drag.Active; }

}  // namespace pondrel

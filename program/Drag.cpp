#include "program/Drag.h"

#include "program/Guess.h"
#include "program/ConstructionPicture.h"
#include "program/Lesson.h"
#include "program/Steps.h"
#include "program/Vertices.h"

namespace pondrel {

namespace {

TDrag& Drag() { return Lesson().Drag; }

TRealPoint& Vertex(std::uint8_t index) {
    TRealPoint* vertices[] = {&PtA, &PtB, &PtC, &PtD};
    return *vertices[index];
}

// The dragged vertex is where it now is: the figure refreshed, and drawn as before the press.
void ShowDragged() {
    const TDrag& drag = Drag();
    WriteVertices();
    RefreshFigure();
    ShowAsBefore(drag.Construction, drag.Stage);
}

}  // namespace

void StartDrag() {
    // A press that places the guess (program/Guess.h) drags nothing.
    const bool places = CurVertex < 4 && !Guessing();
    const TLesson& lesson = Lesson();
    Drag() = {places, CurVertex, true, CurVertex, places ? Vertex(CurVertex) : TRealPoint{}, lesson.ConstructionDrawn,
              lesson.StageShown, {}};
}

void DragVertex(int x, int y) {
    TDrag& drag = Drag();
    if (!drag.Active || drag.At == core::TPoint{x, y}) return;
    drag.At = core::TPoint{x, y};
    TrackMouse(x, y);
    Vertex(drag.Vertex) = PtMouse;
    ShowDragged();
}

void EndDrag() { Drag().Active = Drag().Pressed = false; }

void UndoDrag() {
    TDrag& drag = Drag();
    if (!drag.Pressed) return;
    if (drag.Active) Vertex(drag.Vertex) = drag.From;
    drag.Active = drag.Pressed = false;
    SelectVertex(drag.Named);
    ShowDragged();
}

bool Dragging() { return Drag().Active; }

}  // namespace pondrel

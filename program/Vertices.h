#pragma once
// The vertex entry and validity cycle: the vertices read from the boxes and written back, the
// plate drawn from them, the point under the mouse, and the vertex the next click places.
#include "program/Window.h"
#include "surface/RealPoint.h"

#include <cstdint>

namespace pondrel {

using surface::TRealPoint;

// The vertices, the point under the mouse, and the vertex the next click places
// (0 = A … 3 = D; any other value places nothing).
extern TRealPoint PtA, PtB, PtC, PtD, PtMouse;
extern std::uint8_t CurVertex;

// Reads all eight boxes and stores the vertices only when every one of them converts.
void ReadVertices();
void WriteVertices();
// Whether the vertex box holds typing not yet read: its text is not the one the program wrote
// for the vertex stored. False for any other control.
bool TypedNotRead(TControl box);
void DrawQuadrilateral();
void RefreshFigure();
// The refresh without reading the boxes: the stored vertices written into them and drawn, and
// Go's state for them.
void ShowFigure();
// Draws the figure again from the stored vertices, the construction too if it was drawn on
// it; for a surface that has changed its size. Reads no box and reports no error.
void RedrawFigure();
void SelectVertex(std::uint8_t index);
void TrackMouse(int x, int y);
// Tracks the pointer where it now is over the surface, without a mouse move: after a change of
// size (from the keyboard, by a tiling window manager) the plane has moved under it, and the
// read-out and the next click take the point now under it. Elsewhere it changes nothing.
void TrackPointer();
void PlaceVertex();

}  // namespace pondrel

#pragma once
// The grid under the figure (方眼): a light line every unit, the axes through the origin, and a
// number every unit beside each axis, where the plane's colour shows, so that the plate, its
// outline and everything drawn after them lie over it. It follows the plane's scale and origin
// through the surface's own conversions. Off at start (program/View.h).
namespace pondrel {

// Puts the grid into the picture as it stands, wherever it shows the plane's colour; nothing
// while the grid is off. Drawn after the plate's fill, it cannot break the fill's border.
void DrawGrid();
// The grid shown or hidden, and the figure drawn again with it.
void ShowGrid(bool grid);
void SwitchGrid();

}  // namespace pondrel

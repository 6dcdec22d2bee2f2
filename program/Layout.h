#pragma once
// The window's layout, decided here for every platform from the table of controls
// (program/Controls.h): as the client area takes a new size, the docked controls follow it (the
// plane fills what the right panel leaves; in the panel, inside its bevel, the rows are docked to
// the top and the exit panel to the bottom), and the others keep their places; the note, centred
// over the plane once as the form is created (program/SetsumeiText.h), keeps its own. Where the
// plane scrolls inside its part of the window (a page on a small screen), the plane is never
// smaller than kSmallestPagePlane.
#include "program/Controls.h"

#include <vector>

namespace pondrel {

struct TPlaced {
    TControl control;
    TBounds bounds;
    friend constexpr bool operator==(const TPlaced&, const TPlaced&) = default;
};

// The docked controls' places for a client area of the size, each parent before its children,
// and in each parent as docking fills it: the top edge's from the top down, the bottom edge's
// from the bottom up, then the left, the right and what fills the rest.
// While the presentation is on, what it puts out of the way lies just past the client area's edge
// (program/Presentation.h), and what it left is filled.
std::vector<TPlaced> Docked(TSize client, bool presenting = false);
// The plane's picture in the room its part of the window gives it: the room; where the plane
// scrolls inside its part, never smaller than kSmallestPagePlane in either direction.
TSize PlaneSize(TSize room, bool scrolls);
// Places the docked controls for a client area of the size, and gives the plane's picture its
// size.
void DockControls(TSize client);
// The client area's size as the docked controls shown fill it now.
TSize DockedClient();

}  // namespace pondrel

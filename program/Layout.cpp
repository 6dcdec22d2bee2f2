/*
 * Computes where the docked controls lie for a client size and puts them there. Docked walks the
 * control table from the window down and only returns a list of places. DockControls applies that
 * list, then measures the plane's room and sizes its picture from it. DockedClient goes the other
 * way, reading the client size back from the places the window holds.
 */
#include "program/Layout.h"

#include "program/FormMain.h"
#include "program/Presentation.h"

#include <algorithm>

namespace pondrel {

namespace {

bool HasChildren(TControl parent) {
    return std::any_of(std::begin(kControls), std::end(kControls),
                       [parent](const TControlDesign& c) { return c.parent == parent; });
}

// Each docked child takes a strip off the room and the next gets what is left, so top and bottom
// run the full width, and left and right only the height between them. Places are relative to the
// parent.
void DockChildren(TControl parent, TSize size, bool presenting, std::vector<TPlaced>& placed) {
    const int inset = parent != TControl::Window && ControlOf(parent).bevel ? kBevel : 0;
    TBounds room{inset, inset, size.Width - 2 * inset, size.Height - 2 * inset};
    for (const TDock dock : {TDock::Top, TDock::Bottom, TDock::Left, TDock::Right, TDock::Fill})
        for (const TControlDesign& c : kControls) {
            if (c.parent != parent || c.dock != dock) continue;
            const bool away = presenting && OutOfTheWay(c.control);
            const int width = c.bounds.Width, height = c.bounds.Height;
            TBounds b;
            switch (dock) {
            case TDock::Top:
                b = {room.Left, room.Top, room.Width, height};
                room.Top += height;
                room.Height -= height;
                break;
            case TDock::Bottom:
                b = {room.Left, room.Bottom() - height, room.Width, height};
                room.Height -= height;
                break;
            case TDock::Left:
                b = {room.Left, room.Top, width, room.Height};
                room.Left += width;
                room.Width -= width;
                break;
            case TDock::Right:
                // Out of the way: just past the edge, where nothing of it shows.
                b = {away ? room.Right() : room.Right() - width, room.Top, width, room.Height};
                // In a client 800 wide, a panel of 200 lies at 600 and leaves 600 to the fill; out
                // of the way it lies at 800 and leaves all 800.
                if (!away) room.Width -= width;
                break;
            default: b = {room.Left, room.Top, std::max(room.Width, 0), std::max(room.Height, 0)}; break;
            }
            placed.push_back({c.control, b});
        }
    // Then inside each child, at the size it has now.
    for (const TControlDesign& c : kControls) {
        if (c.parent != parent || !HasChildren(c.control)) continue;
        const auto docked = std::find_if(placed.begin(), placed.end(), [&](const TPlaced& p) { return p.control == c.control; });
        // Copied before the recursion, whose push_back may invalidate the iterator. A child that
        // is not docked has no entry and keeps its designed bounds.
        const TBounds b = docked == placed.end() ? c.bounds : docked->bounds;
        DockChildren(c.control, {b.Width, b.Height}, presenting, placed);
    }
}

}  // namespace

std::vector<TPlaced> Docked(TSize client, bool presenting) {
    std::vector<TPlaced> placed;
    DockChildren(TControl::Window, client, presenting, placed);
    return placed;
}

TSize PlaneSize(TSize room, bool scrolls) {
    if (!scrolls) return room;
    return {std::max(room.Width, kSmallestPagePlane.Width), std::max(room.Height, kSmallestPagePlane.Height)};
}

void DockControls(TSize client) {
    for (const TPlaced& p : Docked(client, Presenting())) Window().Place(p.control, p.bounds);
    // Once the plane's part has its place: the pointer is over the plane only where the part now
    // lies, and the room inside it is what it shows.
    const TSize plane = PlaneSize(Window().PlaneRoom(), Window().PlaneScrolls());
    FormMain->MivoImage.SetSize(plane.Width, plane.Height);
}

TSize DockedClient() {
    TSize client;
    // A right panel out of the way would count too much: 1000 instead of 800 in the example above.
    for (const TControlDesign& c : kControls)
        if (c.parent == TControl::Window && c.dock != TDock::None && !(Presenting() && OutOfTheWay(c.control))) {
            const TBounds b = Window().Bounds(c.control);
            client = {std::max(client.Width, b.Right()), std::max(client.Height, b.Bottom())};
        }
    return client;
}

}  // namespace pondrel

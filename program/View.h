#pragma once
// How the plane is shown and how it takes a point, beyond the figure itself: the grid under the
// figure and the step that clicks, drags and arrow keys keep to. The lesson keeps one
// (program/Lesson.h); everything is off at start, so the plane looks and answers as it always has.
namespace pondrel {

struct TView {
    // Axes through the origin with a number every unit, and a light line every unit
    // (program/Grid.h).
    bool Grid = false;
    // Clicks, drags and the read-out land on whole units, or on half units where HalfUnits is
    // chosen too; the choice of half units is kept while snapping is off.
    bool Snap = false;
    bool HalfUnits = false;
};

}  // namespace pondrel

#pragma once
// Snapping to the grid (格子にそろえる): while it is on, a click, a tap, a drag and the read-out
// land on whole units, or on half units where they are chosen (半目盛りにそろえる), and an arrow
// key moves a vertex one such step (program/Nudge.h). Off at start (program/View.h).
#include "surface/RealPoint.h"

namespace pondrel {

// The step points land on: 1 or 0.5 while snapping is on, 0 while it is off.
double SnapStep();
// The value on the nearest multiple of the step (halves away from zero); the value itself for a
// step of 0. Never -0: a point snapped to the axis reads 0.
double Snapped(double value, double step);
// The point where a click at p places a vertex now.
surface::TRealPoint SnappedPoint(const surface::TRealPoint& p);
// Snapping on or off, and with half units or whole ones; the read-out follows at once.
void ShowSnap(bool snap, bool halfUnits);
void SwitchSnap();
// Half units chosen turns snapping on with them; chosen again, whole units again.
void SwitchHalfUnits();

}  // namespace pondrel

#pragma once
// Go's construction drawn on the plane, as a geometry lesson draws it, from the points its
// mathematics finds (program/Construction.h), and G shown in its row.
#include "program/Steps.h"
#include "surface/RealPoint.h"

namespace pondrel {

using surface::TRealPoint;

// The centre of gravity found by the last construction.
extern TRealPoint PtG;

void DrawMedian(const TRealPoint& v, const TRealPoint& p, const TRealPoint& q);
// Draws the medians from p2 and p3, and gives the centroid where they meet.
void TriangleCentroid(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3, TRealPoint& g);
// Draws Go's construction as far as the stage; the whole of it by default.
void ConstructCentroid(int upTo = kStageCount);
void ShowCentroid();

}  // namespace pondrel

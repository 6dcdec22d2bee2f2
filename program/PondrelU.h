#pragma once
// The program's logic as plain routines and variables over the window's boxes and surface:
// the vertex entry and validity cycle, and the construction of the plate's centre of gravity.
#include "program/FormMain.h"
#include "program/Steps.h"

#include <string>
#include <array>
#include <cstdint>
#include <exception>
#include <optional>

namespace pondrel {

using surface::TRealPoint;

// The window the routines read and write.
inline TWindow& Window() { return FormMain->Window(); }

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
double SignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3);
// SignedArea as exact arithmetic on the coordinates' decimal values gives it: its sign is always
// exact, its size that of a double (the smallest double rather than zero).
double DecimalSignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3);
// The signed area and centre of gravity of the plate ABCD as exact arithmetic on the coordinates'
// decimal values gives them, each to the nearest double; none when the area is zero.
struct TExactPlate {
    double Area;
    TRealPoint Centroid;
};
std::optional<TExactPlate> DecimalPlate(const std::array<TRealPoint, 4>& v);
// The largest difference between two vertices' x or two vertices' y: the figure's size.
double Extent(const std::array<TRealPoint, 4>& v);
// Admits convex and concave quadrilaterals, rejects crossed and collapsed ones, deciding each
// area's sign as exact arithmetic on the numbers written would. Raises EOverflow where a
// product of two areas leaves the double range.
bool QuadrilateralIsValid();
// Go's state for the stored vertices: on exactly when the figure can be drawn, passes the
// validity test and its whole construction can be computed; when off, why, in a pupil's words
// ("辺BCと辺DAが交わっています").
struct TGoVerdict {
    bool Enabled = false;
    std::string Reason;
    // What the validity test's own arithmetic raised, for the refresh to report.
    std::exception_ptr Failure;
};
TGoVerdict GoVerdict();
// Why Go is off for a figure that cannot be drawn, or whose test leaves the double range.
inline constexpr char kTooLargeToDraw[] = "図形が大きすぎてかけません";
// The verdict's reason; empty when a complete refresh would turn Go on.
std::string GoOffReason();
void RefreshFigure();
// The refresh without reading the boxes: the stored vertices written into them and drawn, and
// Go's state for them.
void ShowFigure();
// Draws the figure again from the stored vertices, the construction too if it was drawn on
// it; for a surface that has changed its size. Reads no box and reports no error.
void RedrawFigure();
// Whether the picture holds a construction on the current plate.
extern bool ConstructionDrawn;
void SelectVertex(std::uint8_t index);
void TrackMouse(int x, int y);
// Tracks the pointer where it now is over the surface, without a mouse move: after a change of
// size (from the keyboard, by a tiling window manager) the plane has moved under it, and the
// read-out and the next click take the point now under it. Elsewhere it changes nothing.
void TrackPointer();
void PlaceVertex();

// The centre of gravity found by the last construction.
extern TRealPoint PtG;

// The colour of the construction along BD (0) and along AC (1).
core::TColor CutColour(std::size_t cut);
void DrawMedian(const TRealPoint& v, const TRealPoint& p, const TRealPoint& q);
void TriangleCentroid(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3, TRealPoint& g);
// The construction's arithmetic on the plate ABCD, which Go's verdict and the drawing share:
// the centroids G1 … G4 of ABD, CBD, BCA and DCA, and G. Raises as the construction does.
// Settled: whether the vertices, each standing for a decimal anywhere within half a step of its
// double, fix G to a billionth of the figure's size; a plate too thin for that has no G to show.
struct TConstructionPoints {
    std::array<TRealPoint, 4> Centroid;
    TRealPoint G;
    bool Settled = true;
};
TConstructionPoints CentroidConstruction(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                                         const TRealPoint& d);
// Draws Go's construction as far as the stage; the whole of it by default.
void ConstructCentroid(int upTo = kStageCount);
void ShowCentroid();

}  // namespace pondrel

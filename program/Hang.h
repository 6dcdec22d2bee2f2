#pragma once
// The plate hung from a pin (つるす): the pupil picks the pin with a click or a tap, on the plate or
// off it on a weightless rod, and the plate swings about it under gravity until G is straight
// below the pin (program/Mechanics.h, TPendulum), drawn turned frame by frame; the line through the
// pin and G is drawn on the plate and turns with it. A second hang from another pin keeps the
// first line, and where the two cross G is marked and named. Frames are the window's
// (TWindow::RequestFrame), each stepped by the time since the one before, on the GUI thread.
//
// Esc, or anything that draws the figure flat again (an edit, undo, Go, a stage), ends it and
// shows the figure as it is, with the lines gone. None of it is a step of undo: the figure is
// unchanged, only the view of it turns.
#include "surface/RealPoint.h"

#include <array>
#include <optional>
#include <vector>

namespace pondrel {

using surface::TRealPoint;

// The name of the point where two hangs' lines cross, beside its mark.
inline constexpr const char* kHangCrossingName = "G 2本の糸の交点";

struct THang {
    // つるす chosen: the next click or tap picks the pin, instead of placing a vertex.
    bool Picking = false;
    // The pins of the hangs so far, in the figure's own frame, the current one last; none while
    // the figure shows as it is.
    std::vector<TRealPoint> Pins;
    // Where the current pin stands in the picture, and the plate's turn about it from the figure
    // as it is, in radians, and its speed, in radians a second.
    TRealPoint PinOnPlane;
    double Angle = 0, Speed = 0;
    // Swinging: a frame is asked for, and the time of the last one, in milliseconds, once one has
    // come.
    bool Swinging = false;
    std::optional<double> LastFrame;
    // Set while the turned plate is drawn, whose drawing of the figure is no edit; the figure and
    // G as they are meanwhile, which the captions name.
    bool Drawing = false;
    std::array<TRealPoint, 4> AsItIs{};
    TRealPoint GAsItIs;
};

// Whether the plate shows hung (swinging or at rest), or the next click picks a pin.
bool HangShown();
// Whether the command can run: the figure is a plate (Go is on).
bool CanHang();
// つるす: the next click or tap on the plane picks the pin.
void StartPicking();
// Whether a press or a tap now picks the pin.
bool PicksPin();
// Hangs the plate from the point of the plane: it swings from where it shows, or, where the system
// asks for reduced motion, shows at rest at once.
void HangAt(TRealPoint onPlane);
// Hung at rest from the pin at once (the command line's --hang, the page's hang=).
void HangAtRest(TRealPoint pin);
// The window's frame at that time: the swing stepped by the time since the last frame and drawn,
// and the next frame asked for until the plate is at rest.
void HangFrame(double milliseconds);
// Esc: the swing stops and the figure shows as it is, the lines gone.
void StopHang();
// The figure is drawn flat again: the hang is forgotten (program/Vertices.h, DrawQuadrilateral).
void ForgetHang();
// The plate drawn as it hangs now, the figure's picture (the construction or the stage) turned
// with it.
void DrawHung();
// The vertices and G as the figure holds them, also while the turned plate is drawn: what the
// captions name (program/Centres.h).
std::array<TRealPoint, 4> FigureAsItIs();
TRealPoint GAsItIs();
// Where the figure's point shows in the picture as the plate hangs now.
TRealPoint HungPoint(TRealPoint p);
// Where the lines of the hangs cross, in the figure's frame: none before two hangs have come to
// rest, or where their lines are one.
std::optional<TRealPoint> LinesCrossing();

}  // namespace pondrel

#include "program/Nudge.h"

#include "program/Centres.h"
#include "program/Controls.h"
#include "program/Lesson.h"
#include "program/Snap.h"
#include "program/Vertices.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pondrel {

namespace {

TNudge& Nudge() { return Lesson().Nudge; }

// The sum as the decimal a pupil would write: the double of its first 15 significant digits, so
// that steps of 0.1 never gather a binary remainder into the boxes or G's fractions.
double AsDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    const double read = std::strtod(text, nullptr);
    return read == 0 ? 0.0 : read;
}

}  // namespace

double Nudged(double value, int direction, double gridStep, double plainStep) {
    if (gridStep == 0) return AsDecimal(value + direction * plainStep);
    const double at = Snapped(value, gridStep);
    if (at == value) return Snapped(value + direction * gridStep, gridStep);
    // Off the grid: to the grid point next in the key's direction.
    const double ratio = value / gridStep;
    return Snapped((direction > 0 ? std::ceil(ratio) : std::floor(ratio)) * gridStep, gridStep);
}

void NudgeVertex(TArrow arrow, bool finer, bool repeat) {
    TLesson& lesson = Lesson();
    TNudge& nudge = Nudge();
    if (!repeat || !nudge.Held) nudge = {true, lesson.ConstructionDrawn, lesson.StageShown};
    if (CurVertex >= 4) return;
    TRealPoint* vertices[] = {&PtA, &PtB, &PtC, &PtD};
    TRealPoint& vertex = *vertices[CurVertex];
    const double grid = finer ? 0.0 : SnapStep(), plain = finer ? kFinerStep : kPlainStep;
    const int direction = arrow == TArrow::Right || arrow == TArrow::Up ? 1 : -1;
    if (arrow == TArrow::Left || arrow == TArrow::Right) vertex.X = Nudged(vertex.X, direction, grid, plain);
    else vertex.Y = Nudged(vertex.Y, direction, grid, plain);
    WriteVertices();
    RefreshFigure();
    ShowAsBefore(nudge.Construction, nudge.Stage);
    // A screen reader hears where the vertex now is, after the stage's caption still shown.
    const std::string at = std::string("頂点") + static_cast<char>('A' + CurVertex) + " " + PointText(vertex);
    Window().SetDescription(kPlane, lesson.StageShown != kPlateOnly ? StageCaption(lesson.StageShown) + "　" + at : at);
}

void EndNudge() { Nudge().Held = false; }

bool Nudging() { return Nudge().Held; }

}  // namespace pondrel

#pragma once
// The two centres side by side: the plate's centre of gravity G, and the average of its four
// vertices M, where four equal weights on the corners of a weightless frame would balance. They
// are one point only for a parallelogram. On request M is marked on the plane, and G is shown as
// the exact fraction it is (program/Exact.h). Whether each is shown is the form's
// (program/Lesson.h: AverageShown, ExactShown), both off at start.
#include "program/Captions.h"
#include "program/FormMain.h"
#include "surface/RealPoint.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pondrel {

// G's coordinates as fractions in lowest terms ("16/9", "14/9"); none for a plate of no area.
std::optional<std::array<std::string, 2>> ExactCentroidText(const std::array<surface::TRealPoint, 4>& v);

// G as the construction found it, M and F of the plate shown, and its turn to rest hung from the
// pin when one is given (program/Mechanics.h); after Go.
TThreeCentres ThreeCentres(std::optional<surface::TRealPoint> pin);

// The lines of the caption naming the two centres, top to bottom, for what is shown now, each
// in the colour of its point (program/Captions.h puts it on the plane): "G 板の重心 (1.78, 1.56)"
// and "G = (16/9, 14/9)" once the picture shows G, "M 頂点の平均 (2.00, 1.50)"; none while both
// are off, but for G's line in the presentation view, which shows no G row.
std::vector<TCaptionLine> CentresCaptionLines();
std::vector<std::string> CentresCaption();
// Marks M over what is drawn, while the average is shown, and F with it while the frame's centre
// is; then the pin's and the lever's views (program/Balance.h, program/Lever.h).
void MarkAverage();
// The switches say what is shown, as a new window starts.
void StartCentres();
// Shows or hides M, or G's fractions, and draws the figure again.
void ShowCentres(bool average, bool exact);
void SwitchAverage();
void SwitchExact();
// With the wire frame's centre shown, what each centre is the balance point of.
inline constexpr char kPlateHangs[] = "板全体の重さ", kAverageHangs[] = "4つの角に等しいおもり", kFrameHangs[] = "周の針金だけ";
// The points that are one, as the caption says it: "G と M は同じ点（平行四辺形）" for a
// parallelogram, "G と F は同じ点" where the frame balances where the plate does (a rhombus, for
// one); none for a plate of no area.
std::vector<std::string> Coincidences(const std::array<surface::TRealPoint, 4>& v);
// The wire frame's centre F marked beside G and M, each named with what hangs where
// (三つの重心); off at start. M is marked with it, whether 平均 is on or not.
void ShowFrame(bool shown);
void SwitchFrame();
// A number as the captions write it, as the G row shows it without its padding: "1.78", "-0.50".
std::string ShownNumber(double value);
// A point as the captions write it: "(1.78, 1.56)".
std::string PointText(const surface::TRealPoint& p);

}  // namespace pondrel

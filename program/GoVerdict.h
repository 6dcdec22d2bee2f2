#pragma once
// Whether Go can construct the centre of gravity of the stored vertices, and when it cannot, why.
#include <exception>
#include <string>

namespace pondrel {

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

}  // namespace pondrel

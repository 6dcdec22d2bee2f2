#pragma once

namespace surface {

// A point of the model plane.
struct TRealPoint {
    double X = 0;
    double Y = 0;
};

}  // namespace surface

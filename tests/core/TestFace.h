#pragma once
// The core's tests draw letters with IPAPGothic from its Debian package, whatever face is asked
// for, and print the core's points readably.
#include "core/Canvas.h"

#include <memory>
#include <ostream>

namespace core {

inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }

}  // namespace core

namespace pondrel_test {

inline void UseTestFace() {
    core::SetFaceSource([](const core::TFontRequest& font) {
        return std::make_shared<const core::TFont>(PONDREL_TEST_FONT, 0, font.Pixels);
    });
}

}  // namespace pondrel_test

#pragma once
// The program's values as the page's style writes them.
#include "core/Colors.h"

#include <cstdio>
#include <string>

namespace web {

// A colour, its system colour resolved as the picture resolves it: "#rrggbb".
inline std::string Css(core::TColor color) {
    const core::TColor rgb = core::Resolve(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return text;
}

}  // namespace web

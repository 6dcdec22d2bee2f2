#pragma once
// What the readers of x,y pairs (program/VertexList.h: the vertex list, the pin) are held
// against beside the number's rules (Reference.h): the words and the coordinates of a text, a
// coordinate too large, and an item as a message quotes it.
#include "Reference.h"

#include <string>
#include <vector>

namespace pondrel_fuzz {

inline constexpr char kSpaces[] = " \t\n\v\f\r";

// A coordinate the readers refuse for its size: today one beyond every double. Where they come
// to refuse smaller ones, this is the one place to say so.
inline bool TooLarge(const TWritten& w) {
    const TValue v = ValueOf(w);
    if (v.beyond) return v.beyond > 0;
    const Rational top = Exact(DBL_MAX) + Exact(DBL_MAX - std::nextafter(DBL_MAX, 0)) / 2;
    return abs(v.exact) >= top;
}

// Split at any of the characters; at white space (kSpaces) the words alone, without the empty
// ones between two spaces.
inline std::vector<std::string> Split(const std::string& text, const std::string& at) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (at.find(c) == std::string::npos) {
            part += c;
        } else if (at != kSpaces || !part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    if (at != kSpaces || !part.empty()) parts.push_back(part);
    return parts;
}

// An item as a message quotes it: a NUL, which no message could carry further, as \0.
inline std::string Quoted(const std::string& item) {
    std::string quoted = "'";
    for (const char c : item) quoted += c ? std::string(1, c) : std::string("\\0");
    return quoted + "'";
}

}  // namespace pondrel_fuzz

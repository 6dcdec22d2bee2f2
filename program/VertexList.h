#pragma once
// A figure given as text, as the desktop's command line (--vertices "0,0 4,0 4,2 0,4") and the
// page's address (?vertices=0,0+4,0+4,2+0,4) carry it: four x,y pairs separated by white space,
// each number read by the boxes' rules; and a point, one such pair.
#include "program/Language.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pondrel {

// The list as the help and the messages show it.
inline constexpr char kVertexListExample[] = "\"0,0 4,0 4,2 0,4\"";

// The eight coordinate texts of A to D, x before y, as a pupil would type them into the boxes.
using TVertexTexts = std::array<std::string, 8>;

// Reads the list (UTF-8, taken whole with its length: a NUL is a character like any other).
// Returns what is wrong, in the language asked for, naming the option (`--vertices`,
// `vertices=`) and the bad item, or nothing. The texts are set only when the whole list reads.
std::optional<std::string> ReadVertexList(std::string_view list, TVertexTexts& texts, std::string_view option,
                                          TLanguage language = TLanguage::English);

// One point given as text, as the command line's --hang 0,0 carries it: one x,y pair, each
// number read by the boxes' rules, and its example as the help and the messages show it.
inline constexpr char kPointExample[] = "0,0";
using TPointTexts = std::array<std::string, 2>;
// Reads it as the list reads each of its pairs, with the same messages; the texts are set only
// when it reads.
std::optional<std::string> ReadPoint(std::string_view text, TPointTexts& texts, std::string_view option,
                                     TLanguage language = TLanguage::English);

// The name a platform's Unicode data gives a character ("IDEOGRAPHIC SPACE"), for the messages
// that name what a reader cannot see; without it a character is named by its code alone.
using TCharacterNamer = std::string (*)(char32_t);
void SetCharacterNamer(TCharacterNamer namer);

}  // namespace pondrel

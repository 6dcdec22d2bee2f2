#pragma once
// UTF-8 text read character by character, for everything that measures, wraps or names the
// characters of a text: the letters drawn, the captions' lines, the characters a message names.
// A byte that starts no valid sequence is a character of its own, U+FFFD, as text views show it.
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct TCharacter {
    char32_t Point;
    std::string_view Bytes;  // within the text read
};

std::vector<TCharacter> Characters(std::string_view text);
// The characters' code points alone.
std::u32string CodePoints(std::string_view text);

}  // namespace core

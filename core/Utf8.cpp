/*
 * Both functions walk the text front to back, decoding one character from what remains and
 * stepping on by the bytes it took. That is at least one byte even for bad input, so the loops
 * end.
 */
#include "core/Utf8.h"

#include <boost/locale/utf.hpp>

namespace core {

namespace {

// The character the text starts with.
TCharacter First(std::string_view text) {
    const char* at = text.data();
    const boost::locale::utf::code_point point = boost::locale::utf::utf_traits<char>::decode(at, text.data() + text.size());
    // A bad sequence takes one byte, however far the decoder read: E2 41 gives U+FFFD, then "A".
    if (point == boost::locale::utf::illegal || point == boost::locale::utf::incomplete) return {U'\uFFFD', text.substr(0, 1)};
    return {static_cast<char32_t>(point), text.substr(0, static_cast<std::size_t>(at - text.data()))};
}

}  // namespace

std::vector<TCharacter> Characters(std::string_view text) {
    std::vector<TCharacter> characters;
    for (std::size_t i = 0; i < text.size();) {
        characters.push_back(First(text.substr(i)));
        i += characters.back().Bytes.size();
    }
    return characters;
}

std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const TCharacter c = First(text.substr(i));
        points.push_back(c.Point);
        i += c.Bytes.size();
    }
    return points;
}

}  // namespace core

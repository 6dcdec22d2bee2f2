// UTF-8 read character by character (core/Utf8.h), as the letters drawn, the captions' lines and
// the characters a message names all read it.
#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

// A malformed sequence costs one U+FFFD for each of its bytes, not one for the whole: ED A0 80, a
// surrogate, reads as three.
TEST(Utf8, EachCharacterWithItsBytesAndABadByteAsUFFFD) {
    const struct {
        const char* name;
        // Held with its length, so that the first row's NUL stays inside the text instead of
        // ending it after "a".
        std::string text;
        std::u32string points;
        // Joined in order, a row's pieces give back its text, bad bytes included: nothing is
        // dropped or replaced here, only in the points.
        std::vector<std::string> bytes;
    } rows[] = {
        {"ASCII and a NUL", std::string("a\0b", 3), U"a\0b"s, {"a", std::string(1, '\0'), "b"}},
        {"two, three and four bytes", "é重𝟜", U"é重𝟜", {"é", "重", "𝟜"}},
        {"the caption's marks", "、。", U"、。", {"、", "。"}},
        {"a sequence cut short", "\xE9\x87", U"\uFFFD\uFFFD", {"\xE9", "\x87"}},
        {"a continuation byte alone", "a\x80z", U"a\uFFFDz", {"a", "\x80", "z"}},
        {"an overlong slash is no slash", "\xC0\xAF", U"\uFFFD\uFFFD", {"\xC0", "\xAF"}},
        {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", {"\xED", "\xA0", "\x80"}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", {"\xF4", "\x90", "\x80", "\x80"}},
        {"a byte no sequence starts with", "\xFF", U"\uFFFD", {"\xFF"}},
    };
    for (const auto& row : rows) {
        // CodePoints and the walk over Characters are held to the same points, so the two can't
        // drift apart.
        EXPECT_EQ(core::CodePoints(row.text), row.points) << row.name;
        std::u32string points;
        std::vector<std::string> bytes;
        for (const core::TCharacter& c : core::Characters(row.text)) {
            points += c.Point;
            bytes.emplace_back(c.Bytes);
        }
        EXPECT_EQ(points, row.points) << row.name;
        EXPECT_EQ(bytes, row.bytes) << row.name;
    }
}

}  // namespace

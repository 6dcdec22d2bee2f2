#include "program/VertexList.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace pondrel {

namespace {

TCharacterNamer characterNamer = nullptr;

// Separators are the white space of ASCII only: the ideographic space that the Japanese input
// method types is a character nobody sees, and is named rather than taken.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::vector<std::string> Split(std::string_view text, char at) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == at) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

std::vector<std::string> Words(std::string_view list) {
    std::vector<std::string> words;
    std::string word;
    for (char c : list) {
        if (!IsSpace(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Characters in an item that a reader cannot see or cannot tell from their ASCII look-alikes
// (an ideographic space, a full-width comma), named: ": it holds U+3000 IDEOGRAPHIC SPACE",
// "（U+3000 IDEOGRAPHIC SPACE が入っています）".
std::string UnusualCharacters(std::string_view item, TLanguage language) {
    std::vector<std::string> names;
    for (const char32_t c : core::CodePoints(item)) {
        if (c > U' ' && c < 0x7F) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        std::string named = code;
        if (characterNamer) {
            const std::string name = characterNamer(c);
            if (!name.empty()) named += " " + name;
        }
        if (std::find(names.begin(), names.end(), named) == names.end()) names.push_back(named);
    }
    if (names.empty()) return {};
    std::string said;
    const bool english = language == TLanguage::English;
    for (const std::string& name : names) said += (said.empty() ? "" : english ? ", " : "、") + name;
    return english ? ": it holds " + said : "（" + said + " が入っています）";
}

// One comma with something on each side.
bool IsPair(std::string_view item) {
    const auto xy = Split(item, ',');
    return xy.size() == 2 && !xy[0].empty() && !xy[1].empty();
}

// A NUL, which no message could carry further, is written as \0.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c ? std::string(1, c) : std::string("\\0");
    return quoted + "'";
}

// One x,y pair, each number as the boxes read it: what is wrong, naming the option and the bad
// item, or nothing, with its two texts set.
std::optional<std::string> ReadPair(const std::string& pair, TPointTexts& read, const std::string& name,
                                    TLanguage language) {
    const bool english = language == TLanguage::English;
    const auto xy = Split(pair, ',');
    if (xy.size() != 2) {
        const std::string unusual = UnusualCharacters(pair, language);
        return english ? name + ": " + Quoted(pair) + " is not an x,y pair" + unusual + "."
                       : name + ": " + Quoted(pair) + " は x,y の組ではありません" + unusual;
    }
    for (std::size_t j = 0; j < 2; ++j) {
        try {
            // A NUL would end the text where the boxes read it; it is a bad character here.
            if (xy[j].find('\0') != std::string::npos) throw core::EConvertError(xy[j]);
            core::ToDouble(core::StrToFloat(xy[j]));
        } catch (const core::EOverflow&) {
            return english ? name + ": " + Quoted(xy[j]) + " in " + Quoted(pair) + " is too large."
                           : name + ": " + Quoted(pair) + " の " + Quoted(xy[j]) + " は大きすぎます";
        } catch (const core::EError&) {
            const std::string unusual = UnusualCharacters(xy[j], language);
            return english ? name + ": " + Quoted(xy[j]) + " in " + Quoted(pair) + " is not a number" + unusual + "."
                           : name + ": " + Quoted(pair) + " の " + Quoted(xy[j]) + " は数ではありません" + unusual;
        }
        read[j] = xy[j];
    }
    return {};
}

}  // namespace

void SetCharacterNamer(TCharacterNamer namer) { characterNamer = namer; }

std::optional<std::string> ReadVertexList(std::string_view list, TVertexTexts& texts, std::string_view option,
                                          TLanguage language) {
    const bool english = language == TLanguage::English;
    const std::vector<std::string> pairs = Words(list);
    const std::string name(option);
    if (pairs.size() != 4) {
        const std::string needs =
            english ? name + " needs four x,y pairs separated by spaces, e.g. " + kVertexListExample + "; "
                    : name + ": x,y の組が4つ要ります（例: " + kVertexListExample + "）。";
        // A space inside a pair ("0, 0") splits it and a space that is not one to the shell
        // (an ideographic one) joins two: the item tells more than the count.
        for (const std::string& item : pairs) {
            if (IsPair(item)) continue;
            const std::string unusual = UnusualCharacters(item, language);
            return english ? needs + Quoted(item) + " in " + Quoted(list) + " is not an x,y pair" + unusual + "."
                           : needs + Quoted(list) + " の " + Quoted(item) + " は x,y の組ではありません" + unusual;
        }
        const std::string count = std::to_string(pairs.size());
        return english ? needs + Quoted(list) + " has " + count + "." : needs + Quoted(list) + " は" + count + "組です";
    }
    TVertexTexts read;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        TPointTexts xy;
        if (auto wrong = ReadPair(pairs[i], xy, name, language)) return wrong;
        read[2 * i] = xy[0];
        read[2 * i + 1] = xy[1];
    }
    texts = read;
    return {};
}

std::optional<std::string> ReadPoint(std::string_view text, TPointTexts& texts, std::string_view option,
                                     TLanguage language) {
    const std::vector<std::string> words = Words(text);
    const std::string name(option);
    // Two words or none: what splits them, or their lack, is there to be seen.
    if (words.size() != 1)
        return language == TLanguage::English
                   ? name + " needs one x,y pair, e.g. " + kPointExample + "; " + Quoted(text) + " is not one."
                   : name + ": x,y の組が1つ要ります（例: " + kPointExample + "）。" + Quoted(text) + " は1組ではありません";
    TPointTexts read;
    if (auto wrong = ReadPair(words[0], read, name, language)) return wrong;
    texts = read;
    return {};
}

}  // namespace pondrel

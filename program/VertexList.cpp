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
        const auto xy = Split(pairs[i], ',');
        if (xy.size() != 2) {
            const std::string unusual = UnusualCharacters(pairs[i], language);
            return english ? name + ": " + Quoted(pairs[i]) + " is not an x,y pair" + unusual + "."
                           : name + ": " + Quoted(pairs[i]) + " は x,y の組ではありません" + unusual;
        }
        for (std::size_t j = 0; j < 2; ++j) {
            try {
                // A NUL would end the text where the boxes read it; it is a bad character here.
                if (xy[j].find('\0') != std::string::npos) throw core::EConvertError(xy[j]);
                core::ToDouble(core::StrToFloat(xy[j]));
            } catch (const core::EOverflow&) {
                return english ? name + ": " + Quoted(xy[j]) + " in " + Quoted(pairs[i]) + " is too large."
                               : name + ": " + Quoted(pairs[i]) + " の " + Quoted(xy[j]) + " は大きすぎます";
            } catch (const core::EError&) {
                const std::string unusual = UnusualCharacters(xy[j], language);
                return english
                           ? name + ": " + Quoted(xy[j]) + " in " + Quoted(pairs[i]) + " is not a number" + unusual + "."
                           : name + ": " + Quoted(pairs[i]) + " の " + Quoted(xy[j]) + " は数ではありません" + unusual;
            }
            read[2 * i + j] = xy[j];
        }
    }
    texts = read;
    return {};
}

}  // namespace pondrel

#include "program/FigureFile.h"

#include "core/Errors.h"
#include "core/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace pondrel {

namespace {

constexpr std::string_view kSpaces = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

[[noreturn]] void Refuse(std::size_t line, const std::string& what) {
    throw core::EError(std::to_string(line) + "行目: " + what);
}

// The line's first byte that is no part of a UTF-8 character, counted from 1; 0 for none.
std::size_t NotUtf8(std::string_view line) {
    // Bytes that are no character come as U+FFFD, but a file may also hold a real U+FFFD; only one
    // whose bytes differ from that character's own encoding counts as bad.
    for (const core::TCharacter& c : core::Characters(line))
        if (c.Point == U'\uFFFD' && c.Bytes != "\uFFFD") return static_cast<std::size_t>(c.Bytes.data() - line.data()) + 1;
    return 0;
}

// A name as a message quotes it: what a person can read, or nothing.
std::string Quoted(std::string_view name) {
    const bool readable = name.size() <= 20 && std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127; });
    return readable ? "'" + std::string(name) + "' " : "";
}

std::string ItemNames() {
    std::string names;
    for (const TFigureItem& item : FigureItems()) names += (names.empty() ? "" : ", ") + std::string(item.name);
    return names;
}

// The first line: the format and its version.
void ReadHeading(std::string_view line) {
    const std::string_view format = kFigureFileFormat;
    const std::string heading = std::string(format) + " " + std::to_string(kFigureFileVersion);
    // The space is compared too, so that "pondrel2" is not taken for the heading.
    if (line.substr(0, format.size() + 1) != std::string(format) + " ")
        Refuse(1, "ポンドレルの図のファイルではありません（1行目が「" + heading + "」ではありません）");
    const std::string_view version = Trimmed(line.substr(format.size() + 1));
    const bool digits = !version.empty() && std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Leading zeros go: "007" leaves "7". In "000" no other digit is found, the min turns npos
    // into the size, and the empty rest reads as 0, which is refused below.
    const std::string_view significant = version.substr(std::min(version.find_first_not_of('0'), version.size()));
    // A version past any int is still a later one.
    const bool whole = digits && significant.size() <= 9;
    // Nine digits fit an int (999999999 is below 2147483647). With more, the number only has to be
    // past the version read here, and the message shows the digits themselves.
    const int number = !digits ? 0 : whole ? std::atoi(std::string(significant).c_str()) : kFigureFileVersion + 1;
    if (number < 1) Refuse(1, "図のファイルの版 " + Quoted(version) + "が読めません（「" + heading + "」のはずです）");
    if (number > kFigureFileVersion)
        Refuse(1, "このファイルは図のファイルの版 " + std::string(whole ? std::to_string(number) : significant) + " で、このポンドレルが読めるのは版 " +
                      std::to_string(kFigureFileVersion) + " までです。新しいポンドレルで開いてください");
}

}  // namespace

std::string FigureFileText() {
    std::string text = std::string(kFigureFileFormat) + " " + std::to_string(kFigureFileVersion) + "\n";
    for (const TFigureItem& item : FigureItems())
        if (const auto value = item.shown()) text += std::string(item.name) + (item.value ? " " + *value : "") + "\n";
    return text;
}

TAddress ReadFigureFile(std::string_view text, std::vector<std::size_t>& lines) {
    if (text.size() > kFigureFileLargest)
        throw core::EError("ポンドレルの図のファイルではありません（" + std::to_string(text.size()) +
                           " バイトあります。図のファイルは数行です）");
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    TAddress items;
    lines.clear();
    std::size_t number = 0;
    // The test on number lets an empty file in once, so that ReadHeading refuses it; a newline at
    // the very end starts no further line.
    while (!text.empty() || number == 0) {
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // A last line without a newline has end equal to the size, and removing one byte more than
        // there is would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const std::size_t at = NotUtf8(line))
            Refuse(number, std::to_string(at) + "バイト目が UTF-8 の文字ではありません");
        if (number == 1) {
            ReadHeading(line);
            continue;
        }
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t space = std::min(line.find_first_of(kSpaces), line.size());
        const std::string_view name = line.substr(0, space), value = Trimmed(line.substr(space));
        const TFigureItem* item = FigureItemNamed(name);
        if (!item) Refuse(number, Quoted(name) + "は図の項目ではありません（項目は " + ItemNames() + " です）");
        if (item->value && value.empty()) Refuse(number, std::string(item->name) + " には値が要ります");
        if (!item->value && !value.empty()) Refuse(number, std::string(item->name) + " は値をとりません");
        items.emplace_back(name, value);
        // Pushed together with the item, so that lines[i] is the line of items[i].
        lines.push_back(number);
    }
    return items;
}

}  // namespace pondrel

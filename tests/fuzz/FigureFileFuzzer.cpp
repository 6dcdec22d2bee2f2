// The figure file's reader (program/FigureFile.h, ReadFigureFile) against a reader of its own:
// at most 64 KiB; a UTF-8 byte order mark dropped; lines ended by LF or CRLF, each UTF-8; the
// first "pondrel" and the version 1; each after it blank, a note from "#", or an item of the
// figure by its name, with a value exactly where the item takes one. The items read are the
// lines' names and values in order, each with its line; a refusal names the first bad line.
#include "Reference.h"
#include "core/Errors.h"
#include "program/FigureFile.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

using namespace pondrel_fuzz;

struct TRead {
    pondrel::TAddress items;
    std::vector<std::size_t> lines;
    std::size_t badLine = 0;  // the first bad line; 0 for none
    bool tooLarge = false;
};

// RFC 3629: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
        const unsigned char c = byte(i);
        const auto follows = [&](std::size_t at, unsigned char low = 0x80, unsigned char high = 0xBF) {
            return byte(at) >= low && byte(at) <= high;
        };
        if (c < 0x80) i += 1;
        else if (c >= 0xC2 && c <= 0xDF && follows(i + 1)) i += 2;
        else if (c == 0xE0 && follows(i + 1, 0xA0) && follows(i + 2)) i += 3;
        else if (((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) && follows(i + 1) && follows(i + 2)) i += 3;
        else if (c == 0xED && follows(i + 1, 0x80, 0x9F) && follows(i + 2)) i += 3;
        else if (c == 0xF0 && follows(i + 1, 0x90) && follows(i + 2) && follows(i + 3)) i += 4;
        else if (c >= 0xF1 && c <= 0xF3 && follows(i + 1) && follows(i + 2) && follows(i + 3)) i += 4;
        else if (c == 0xF4 && follows(i + 1, 0x80, 0x8F) && follows(i + 2) && follows(i + 3)) i += 4;
        else return false;
    }
    return true;
}

TRead Read(std::string text) {
    TRead read;
    if (text.size() > 64 * 1024) {
        read.tooLarge = true;
        return read;
    }
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    static const std::regex heading("^pondrel [ \t]*0*1[ \t]*$"), note("^[ \t]*(#[\\s\\S]*)?$"),
        item("^[ \t]*([^ \t]+)(?:[ \t]+([\\s\\S]*[^ \t]))?[ \t]*$");
    static const std::set<std::string> switches{"go", "average", "exact"}, values{"vertices", "stage"};
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string& line = lines[n];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::smatch match;
        const bool good = IsUtf8(line) && (n == 0 ? std::regex_match(line, heading)
                                                  : std::regex_match(line, note) ||
                                                        (std::regex_match(line, match, item) &&
                                                         (match[2].matched ? values.count(match[1]) : switches.count(match[1]))));
        if (!good) {
            read.badLine = n + 1;
            return read;
        }
        if (n > 0 && !std::regex_match(line, note)) {
            read.items.emplace_back(match[1], match[2]);
            read.lines.push_back(n + 1);
        }
    }
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TRead expected = Read(text);
    std::vector<std::size_t> lines;
    try {
        const pondrel::TAddress items = pondrel::ReadFigureFile(text, lines);
        Expect(!expected.tooLarge && !expected.badLine,
               Shown(text) + " read, but it is bad at line " + std::to_string(expected.badLine));
        Expect(items == expected.items && lines == expected.lines, Shown(text) + " read into other items");
    } catch (const core::EError& e) {
        Expect(expected.tooLarge || expected.badLine, Shown(text) + " refused with " + Shown(e.Message()));
        if (expected.badLine)
            Expect(e.Message().rfind(std::to_string(expected.badLine) + "行目: ", 0) == 0,
                   Shown(text) + " refused at another line than " + std::to_string(expected.badLine) + ": " +
                       Shown(e.Message()));
    }
    return 0;
}

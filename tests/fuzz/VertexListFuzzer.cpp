// The vertex list of the command line and the page's address (program/VertexList.h) against a
// reader of its own: four words between ASCII white space, each one comma with a coordinate on
// either side that the boxes read (Reference.h) and that is not too large. The texts are set
// exactly when the list reads, to its eight coordinates as written; otherwise they are left as
// they were and the message names the option and what is wrong.
#include "PairReference.h"
#include "program/VertexList.h"

#include <cstdint>
#include <vector>

namespace {

using namespace pondrel_fuzz;

constexpr char kOption[] = "--vertices";

// What the reader finds: the eight coordinates, or the item it names as wrong.
struct TVerdict {
    std::optional<pondrel::TVertexTexts> texts;
    std::string named;  // the bad word or coordinate, as written
};

TVerdict Read(const std::string& list) {
    const auto words = Split(list, kSpaces);
    const auto pair = [](const std::string& word) {
        const auto xy = Split(word, ",");
        return xy.size() == 2 && !xy[0].empty() && !xy[1].empty();
    };
    if (words.size() != 4) {
        for (const std::string& word : words)
            if (!pair(word)) return {std::nullopt, word};
        return {std::nullopt, list};
    }
    pondrel::TVertexTexts texts;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto xy = Split(words[i], ",");
        if (xy.size() != 2) return {std::nullopt, words[i]};
        for (std::size_t j = 0; j < 2; ++j) {
            const auto written = xy[j].find('\0') == std::string::npos ? ReadWritten(xy[j]) : std::nullopt;
            if (!written || TooLarge(*written)) return {std::nullopt, xy[j]};
            texts[2 * i + j] = xy[j];
        }
    }
    return {texts, {}};
}

// What a refusal says: the option first, the item quoted, a full stop last.
void CheckRefusal(const std::string& list, const std::string& named, const std::string& message) {
    Expect(message.rfind(kOption, 0) == 0 && message.find(Quoted(named)) != std::string::npos &&
               message.back() == '.',
           Shown(list) + " refused with " + Shown(message) + ", which should name " + Shown(named));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string list(reinterpret_cast<const char*>(data), size);
    const pondrel::TVertexTexts before{"a", "b", "c", "d", "e", "f", "g", "h"};
    pondrel::TVertexTexts texts = before;
    const auto message = pondrel::ReadVertexList(list, texts, kOption);
    const TVerdict verdict = Read(list);
    if (verdict.texts) {
        Expect(!message, Shown(list) + " refused with " + Shown(message.value_or("")));
        Expect(texts == *verdict.texts, Shown(list) + " read, but not into its eight coordinates");
    } else {
        Expect(message.has_value(), Shown(list) + " read, though " + Shown(verdict.named) + " is wrong");
        Expect(texts == before, Shown(list) + " refused, but the texts were changed");
        CheckRefusal(list, verdict.named, *message);
    }
    return 0;
}

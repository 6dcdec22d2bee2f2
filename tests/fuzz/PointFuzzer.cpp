// The pin of the command line's --hang (program/VertexList.h, ReadPoint) against a reader of its
// own: one word between ASCII white space, one comma with a coordinate on either side that the
// boxes read (Reference.h) and that is not too large. The texts are set exactly when the point
// reads, to its two coordinates as written; otherwise they are left as they were and the message
// names the option and what is wrong.
#include "PairReference.h"
#include "program/VertexList.h"

#include <cstdint>
#include <vector>

namespace {

using namespace pondrel_fuzz;

constexpr char kOption[] = "--hang";

// What the reader finds: the two coordinates, or the item it names as wrong.
struct TVerdict {
    std::optional<pondrel::TPointTexts> texts;
    std::string named;
};

TVerdict Read(const std::string& text) {
    const auto words = Split(text, kSpaces);
    if (words.size() != 1) return {std::nullopt, text};
    const std::string& word = words[0];
    const auto parts = Split(word, ",");
    if (parts.size() != 2) return {std::nullopt, word};
    const pondrel::TPointTexts xy{parts[0], parts[1]};
    for (const std::string& coordinate : xy) {
        const auto written = coordinate.find('\0') == std::string::npos ? ReadWritten(coordinate) : std::nullopt;
        if (!written || TooLarge(*written)) return {std::nullopt, coordinate};
    }
    return {xy, {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const pondrel::TPointTexts before{"a", "b"};
    pondrel::TPointTexts texts = before;
    const auto message = pondrel::ReadPoint(text, texts, kOption);
    const TVerdict verdict = Read(text);
    if (verdict.texts) {
        Expect(!message, Shown(text) + " refused with " + Shown(message.value_or("")));
        Expect(texts == *verdict.texts, Shown(text) + " read, but not into its two coordinates");
    } else {
        Expect(message.has_value(), Shown(text) + " read, though " + Shown(verdict.named) + " is wrong");
        Expect(texts == before, Shown(text) + " refused, but the texts were changed");
        Expect(message && message->rfind(kOption, 0) == 0 && message->find(Quoted(verdict.named)) != std::string::npos &&
                   message->back() == '.',
               Shown(text) + " refused with " + Shown(message.value_or("")) + ", which should name " +
                   Shown(verdict.named));
    }
    return 0;
}

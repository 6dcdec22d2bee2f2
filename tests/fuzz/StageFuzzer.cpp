// The stage asked for from outside (program/Steps.h, ReadStage) against a reader of its own: one
// or two ASCII digits, the first not 0, from 1 to the last stage. The stage is set exactly when
// the text reads; otherwise it is left as it was and the message says what was asked for.
#include "Reference.h"
#include "program/Steps.h"

#include <cstdint>

namespace {

using namespace pondrel_fuzz;

constexpr char kOption[] = "--stage";

std::optional<int> Read(const std::string& text) {
    static const std::regex rules("^[1-9][0-9]?$");
    if (!std::regex_match(text, rules)) return std::nullopt;
    const int stage = std::stoi(text);
    if (stage > pondrel::kStageCount) return std::nullopt;
    return stage;
}

// What a refusal says; the one place to change when the message does.
std::string Refusal(const std::string& text) {
    return std::string(kOption) + " must be a whole number from 1 to " + std::to_string(pondrel::kStageCount) +
           ", not '" + text + "'.";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int stage = -7;
    const auto message = pondrel::ReadStage(text, stage, kOption);
    if (const auto read = Read(text)) {
        Expect(!message && stage == *read, Shown(text) + " read as " + std::to_string(stage) + ", " +
                                               Shown(message.value_or("")) + ", not as stage " +
                                               std::to_string(*read));
    } else {
        Expect(stage == -7, Shown(text) + " refused, but the stage was set to " + std::to_string(stage));
        Expect(message == Refusal(text), Shown(text) + " refused with " + Shown(message.value_or("nothing")));
    }
    return 0;
}

/*
 * Turns the design tables and captions into the words a control goes by: its plain caption, its
 * accelerator and its screen reader name.
 */
#include "program/Design.h"

#include <cctype>

namespace pondrel {

std::string CaptionText(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" stands for one "&"; a single one marks the next letter.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

char AcceleratorOf(const std::string& caption) {
    // Stops one short of the end, as a last "&" has no letter after it.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // Unsigned, as std::isalpha is undefined for a negative char, which a byte of Japanese
        // text can be.
        const unsigned char letter = caption[i + 1];
        return std::isalpha(letter) ? static_cast<char>(std::toupper(letter)) : 0;
    }
    return 0;
}

std::string AccessibleName(TControl control) {
    // EditYA is kBoxes[3], so its row is 3 / 2 = 1; kBoxes[2] is EditXA, so it gets " y座標".
    if (const int row = RowOfBox(control); row >= 0)
        return std::string(kRowNames[row]) + (control == kBoxes[2 * row] ? " x座標" : " y座標");
    for (const TButton& button : kButtons)
        if (button.control == control) return button.name ? button.name : CaptionText(button.caption);
    for (const TSwitch& s : kSwitches)
        if (s.control == control) return s.name;
    if (control == TControl::MivoImage) return kPlaneName;
    if (control == TControl::MemoSetsumei) return kNoteName;
    return {};
}

}  // namespace pondrel

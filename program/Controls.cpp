/*
 * Turns the control table's captions and names into the strings widgets show and screen readers
 * announce, reading "&" as the accelerator mark.
 */
#include "program/Controls.h"

#include "program/SetsumeiText.h"

#include <cctype>

namespace pondrel {

// A lone "&" at the very end has nothing to mark and stays in the text.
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
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            // Steps over the pair, so that in "&&G" the second "&" does not mark G.
            ++i;
            continue;
        }
        // Unsigned, since std::isalpha is undefined for negative values, which a byte of Japanese
        // text may be as a char.
        const unsigned char letter = caption[i + 1];
        return std::isalpha(letter) ? static_cast<char>(std::toupper(letter)) : 0;
    }
    return 0;
}

std::string AccessibleName(TControl control) {
    // The window has no row in the table; ControlOf would fall back to the first, the plane's.
    if (control == TControl::Window) return {};
    const TControlDesign& c = ControlOf(control);
    if (c.name) return c.name;
    return c.kind == TKind::Button && c.text ? CaptionText(c.text) : std::string();
}

std::string TextAtStart(TControl control) {
    if (control == TControl::Window) return {};
    const TControlDesign& c = ControlOf(control);
    if (c.kind == TKind::Note) return SetsumeiText();
    // A std::string must not be built from null, which the switches' rows hold here.
    return c.text ? c.text : "";
}

}  // namespace pondrel

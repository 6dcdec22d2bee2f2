#include "platform/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {

// The file and face index fontconfig matches for the face, as Qt's own font lookup does.
std::pair<std::string, int> FontFile(const core::TFontRequest& font) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.Family.c_str()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, font.Pixels);
    FcPatternAddInteger(pattern, FC_WEIGHT, font.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    int index = 0;
    std::pair<std::string, int> found;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = {reinterpret_cast<const char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    // Fontconfig answers with its nearest face when the one asked for is missing: no file means
    // it offers none at all (a configuration with no font folders, no fonts installed).
    if (found.first.empty()) throw std::runtime_error("fontconfig offers no face at all, not even one in place of " + font.Family);
    return found;
}

}  // namespace

void UseDesktopFaces() {
    core::SetFaceSource([](const core::TFontRequest& font) {
        const auto [path, index] = FontFile(font);
        return std::make_shared<const core::TFont>(path, index, font.Pixels);
    });
}

// The hinting is asked for explicitly: Qt drops hinting when it scales the screen, which would
// change the letters of the picture, though the picture itself is never scaled.
QFont PictureFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace platform

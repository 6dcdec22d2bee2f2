// Writes, as JSON, every text the program shows with the face it shows it in
// (program/ShownTexts.h), and the window's own face and colours: what the page's faces are cut
// down to (web/fonts.py) and its style's window values (web/site.py). Built from the core and
// run under Node as the page is built:
//
//   pondrel_texts FACE-FILE OUT.json
//
// FACE-FILE is any face the program can lay its letters out with; their shapes change nothing
// the program says.
#include "core/Canvas.h"
#include "program/ShownTexts.h"
#include "web/Css.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A JSON string: the text's UTF-8 as it is, with quotes, backslashes and control characters
// escaped.
std::string Json(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string Json(const std::vector<std::string>& texts) {
    std::string json = "[";
    for (const std::string& text : texts) json += (json.size() > 1 ? ",\n   " : "") + Json(text);
    return json + "]";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pondrel;
    if (argc != 3) {
        std::fputs("usage: pondrel_texts FACE-FILE OUT.json\n", stderr);
        return 2;
    }
    const std::string face = argv[1];
    core::SetFaceSource([face](const core::TFontRequest& font) {
        return std::make_shared<const core::TFont>(face, 0, font.Pixels);
    });
    const TFace& window = FaceOf(kWindowDesign.face);
    std::string json = "{\"window\": {\"family\": " + Json(window.family) + ", \"pixels\": " +
                       std::to_string(window.pixels) + ", \"bold\": " + (window.bold ? "true" : "false") +
                       ", \"colour\": " + Json(web::Css(kWindowDesign.colour)) +
                       ", \"background\": " + Json(web::Css(kWindowDesign.background)) + "},\n \"faces\": [";
    bool first = true;
    for (const TFaceTexts& f : ShownTexts()) {
        json += std::string(first ? "\n" : ",\n") + "  {\"family\": " + Json(f.family) + ", \"package\": " + Json(f.package) +
                ", \"ascii\": " + (f.ascii ? "true" : "false") + ",\n   \"texts\": " + Json(f.texts) +
                ",\n   \"drawn\": " + Json(f.drawn) + "}";
        first = false;
    }
    json += "]}\n";
    std::ofstream out(argv[2], std::ios::binary);
    out << json;
    return out ? 0 : 1;
}

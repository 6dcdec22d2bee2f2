// The QR code of the figure's address, for the page to show large over the plane so that a tablet
// at the back of the room can open the figure: Nayuki's QR Code generator, from Debian's source.
#include "qrcodegen.hpp"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

namespace {

// Medium error correction (15 %): a projected code read through glare, at a size a camera at the
// back still resolves.
constexpr auto kCorrection = qrcodegen::QrCode::Ecc::MEDIUM;
// The most bytes the largest code (version 40) holds at that correction: the encoder raises past
// it, and an address is a few hundred bytes.
constexpr int kLongest = 2331;

}  // namespace

extern "C" {

// The code of the UTF-8 text (length bytes, NUL-terminated): [size, then size × size modules row by
// row, 1 dark]; [0] for a text too long for any code.
EMSCRIPTEN_KEEPALIVE const int* pondrel_link_code(const char* text, int length) {
    static std::vector<int> answer;
    answer.assign(1, 0);
    if (length > kLongest || std::string(text, static_cast<std::size_t>(length)).find('\0') != std::string::npos)
        return answer.data();
    const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(text, kCorrection);
    const int size = code.getSize();
    answer.assign(1, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) answer.push_back(code.getModule(x, y) ? 1 : 0);
    return answer.data();
}
}

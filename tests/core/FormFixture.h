#pragma once
// The form at its design size over a window that only remembers, created and shown as a
// platform does it: the fixture of the program's tests that need no toolkit.
#include "ReferencePlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pondrel_test {

using namespace pondrel;

struct Form : testing::Test {
    Form() { StartForm(form); }

    // Types the eight vertex coordinates and leaves the last box, inside the guard.
    void TypeVertices(const std::array<const char*, 8>& texts) {
        for (int i = 0; i < kVertexBoxCount; ++i) window.SetText(kVertexBoxes[i], texts[i]);
        Guard(window, [&] { form.EditXAExit(); });
    }
    std::array<std::string, 8> VertexTexts() const {
        std::array<std::string, 8> texts;
        for (int i = 0; i < kVertexBoxCount; ++i) texts[i] = window.Text(kVertexBoxes[i]);
        return texts;
    }
    core::TColor Pixel(double x, double y) {
        int px, py;
        form.MivoImage.WorldToPixel(x, y, px, py);
        return form.MivoImage.Canvas().Pixel(px, py);
    }

    TMemoryWindow window;
    TFormMain form{window};
};

}  // namespace pondrel_test

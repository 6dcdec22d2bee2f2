#pragma once
// The form at its design size over a window that only remembers, created and shown as a
// platform does it: the fixture of the program's tests that need no toolkit.
#include "ReferencePlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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
    // What the window shows of the figure: the boxes, the top row (the vertex the next click
    // places), G's row, Go, the plane's description (a stage's caption) and the picture.
    struct TShown {
        std::array<std::string, 8> boxes;
        std::string named;
        bool g;
        std::array<std::string, 2> gRow;
        bool go;
        std::string description;
        std::vector<unsigned char> picture;
        friend bool operator==(const TShown&, const TShown&) = default;
        // A failure names what differs, not the bytes.
        friend void PrintTo(const TShown& s, std::ostream* out) {
            *out << "boxes";
            for (const std::string& box : s.boxes) *out << " '" << box << "'";
            *out << "; top row '" << s.named << "'; G " << (s.g ? s.gRow[0] + "," + s.gRow[1] : "hidden") << "; Go "
                 << (s.go ? "on" : "off") << "; description '" << s.description << "'; picture of "
                 << s.picture.size() << " bytes, hash " << std::hash<std::string>()(std::string(s.picture.begin(), s.picture.end()));
        }
    };
    TShown Shown() const {
        const core::TRaster& p = form.MivoImage.Picture();
        return {VertexTexts(),
                window.Text(TControl::PanelP),
                window.Visible(TControl::PanelG),
                window.Visible(TControl::PanelG) ? std::array<std::string, 2>{window.Text(TControl::EditXG), window.Text(TControl::EditYG)}
                                                 : std::array<std::string, 2>{},
                window.Enabled(TControl::BitBtnGo),
                window.State(TControl::MivoImage).description,
                {p.Bytes(), p.Bytes() + p.Stride() * static_cast<std::size_t>(p.Height())}};
    }
    // The worked example with Go's picture, the note gone.
    void OpenWorkedExampleWithGo() {
        Guard(window, [&] { form.MemoSetsumeiExit(); });
        TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
        Guard(window, [&] { form.BitBtnGoClick(); });
    }
    // The picture's pixel of the plane's point, at the plane's scale and origin.
    core::TPoint At(double x, double y) const {
        int px, py;
        form.MivoImage.WorldToPixel(x, y, px, py);
        return {px, py};
    }
    core::TColor Pixel(double x, double y) {
        int px, py;
        form.MivoImage.WorldToPixel(x, y, px, py);
        return form.MivoImage.Canvas().Pixel(px, py);
    }

    TMemoryWindow window;
    TFormMain form{window};
};

// The form with its note dismissed, under the reference platform's hands on the plane.
struct PlaneForm : Form {
    TReferencePlatform platform{window, form};

    PlaneForm() { Guard(window, [&] { form.MemoSetsumeiExit(); }); }

    // The plane's pixel of a point.
    core::TPoint At(double x, double y) {
        int px, py;
        form.MivoImage.WorldToPixel(x, y, px, py);
        return {px, py};
    }
    void Click(core::TPoint at) {
        platform.PressPlane(at);
        Guard(window, [&] { form.MivoImageMouseUp(); });
    }
};

}  // namespace pondrel_test

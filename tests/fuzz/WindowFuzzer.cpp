// The program driven by events over the reference window (program/MemoryWindow.h), through the
// reference platform (tests/core/ReferencePlatform.h): keys pressed, held and typed, clicks on
// the controls and on the rows, presses, drags and releases on the plane, new sizes of the plane,
// a stage or a figure asked for from outside, undo and redo. After each event:
// - every message the error box has shown is one of the program's (core/Errors.h), and one that
//   names a text that is not a number names the text of a vertex box;
// - whenever Go is on, the G its construction finds lies within a hair of the exact centre of
//   gravity of the vertices' decimals (tests/core/ExactCentroid.h), in exact rationals;
// - the G row shows only while Go is on, and then G to the hundredth; the caption's fractions
//   are the exact centre's, and its average of the vertices is theirs to the hundredth;
// - undo and redo have raised no error.
#include "Reference.h"
#include "ReferencePlatform.h"
#include "core/Errors.h"
#include "program/Centres.h"
#include "program/GivenFigure.h"
#include "program/Construction.h"
#include "program/ConstructionPicture.h"
#include "program/GoVerdict.h"
#include "program/Lesson.h"
#include "program/Vertices.h"

#include <charconv>
#include <cstdint>
#include <memory>

namespace {

using namespace pondrel_fuzz;
using namespace pondrel;
using pondrel_test::TReferencePlatform;

// The input, a byte at a time; zeros once it is used up.
class TBytes {
public:
    TBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Left() const { return at_ < size_; }
    unsigned Next() { return at_ < size_ ? data_[at_++] : 0; }
    template <class T, std::size_t N>
    const T& Pick(const T (&from)[N]) { return from[Next() % N]; }
    template <class T, std::size_t N>
    const T& Pick(const std::array<T, N>& from) { return from[Next() % N]; }

private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

// The decimal a stored coordinate stands for, as the C++ library writes it shortest.
std::string DecimalText(double x) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr);
}

// The stored vertices' decimals, as text and as their values.
pondrel_test::TFigureText FigureText() {
    const std::array<TRealPoint, 4> points{PtA, PtB, PtC, PtD};
    pondrel_test::TFigureText text;
    for (std::size_t i = 0; i < 4; ++i) text[i] = {DecimalText(points[i].X), DecimalText(points[i].Y)};
    return text;
}
std::array<std::array<Rational, 2>, 4> Vertices() {
    const auto text = FigureText();
    std::array<std::array<Rational, 2>, 4> v;
    for (std::size_t i = 0; i < 4; ++i) v[i] = {pondrel_test::DecimalValue(text[i][0]), pondrel_test::DecimalValue(text[i][1])};
    return v;
}

std::string Figure() {
    std::string shown;
    for (const auto& p : FigureText()) shown += " (" + p[0] + ", " + p[1] + ")";
    return shown;
}

// The plate's size: its largest difference of two vertices' x or y.
Rational Size(const std::array<std::array<Rational, 2>, 4>& v) {
    Rational size = 0;
    for (const auto& p : v)
        for (const auto& q : v)
            for (std::size_t i = 0; i < 2; ++i) size = std::max(size, Rational(abs(p[i] - q[i])));
    return size;
}

// A hair: what the construction may be off by where its lines meet (a trillionth of the plate's
// size, program/Construction.cpp), with the last bits of a double, far less than a pixel.
Rational Hair(const Rational& exact, const Rational& size) {
    return size / Rational(cpp_int(1) << 39) + abs(exact) / Rational(cpp_int(1) << 51);
}
bool Near(double g, const Rational& exact, const Rational& size) {
    return std::isfinite(g) && abs(Exact(g) - exact) <= Hair(exact, size);
}

// A number as the row or the caption shows it, to the hundredth.
bool ToTheHundredth(const std::string& shown, const Rational& exact, const Rational& size) {
    const auto written = ReadWritten(shown);
    if (!written || shown.find('.') == std::string::npos || shown.size() - shown.find('.') != 3) return false;
    const TValue v = ValueOf(*written);
    return !v.beyond && abs(v.exact - exact) <= Rational(1, 200) + Hair(exact, size);
}

std::string Fraction(const Rational& r) {
    const cpp_int d = denominator(r);
    return numerator(r).str() + (d == 1 ? "" : "/" + d.str());
}

// "(x, y)" at the end of a caption's line.
std::array<std::string, 2> Pair(const std::string& line) {
    const auto open = line.rfind('('), comma = line.rfind(", ");
    return {line.substr(open + 1, comma - open - 1), line.substr(comma + 2, line.size() - comma - 3)};
}

struct TRun {
    TMemoryWindow window;
    TFormMain form{window};
    TReferencePlatform platform{window, form};
    std::size_t messagesChecked = 0;
    bool pressed = false;
    // What the last figure opened by its address may be refused with: Go off for it, said whole,
    // and a figure too large to draw, which goes on to name the failure and the coordinate.
    std::string goIsOff, tooLarge;

    TRun() { pondrel_test::StartForm(form); }

    void Check(const std::string& event) {
        const std::string where = " after " + event + " on" + Figure();
        for (; messagesChecked < window.errors.size(); ++messagesChecked) {
            const std::string& message = window.errors[messagesChecked];
            bool known = false;
            for (const char* m : core::kMessages) known = known || message == m;
            known = known || (!goIsOff.empty() && message == goIsOff) ||
                    (!tooLarge.empty() && message.rfind(tooLarge, 0) == 0);
            for (int i = 0; i < kVertexBoxCount; ++i)
                known = known || message == "'" + window.Text(kVertexBoxes[i]) + "'" + core::kNotANumber;
            Expect(known, "the error box said " + Shown(message) + where);
        }
        const bool go = window.Visible(TControl::BitBtnGo) && window.Enabled(TControl::BitBtnGo);
        const bool row = window.Visible(TControl::PanelG);
        Expect(go || !row, "the G row is shown while Go is off" + where);
        const auto captions = CentresCaption();
        if (!go && captions.empty()) return;
        const auto v = Vertices();
        const Rational size = Size(v);
        if (go) {
            TConstructionPoints k;
            try {
                k = CentroidConstruction(PtA, PtB, PtC, PtD);
            } catch (const core::EError& e) {
                Fail("Go is on, but its construction raises " + Shown(e.Message()) + where);
            }
            Rational twice = 0;
            for (std::size_t i = 0; i < 4; ++i) twice += v[i][0] * v[(i + 1) % 4][1] - v[(i + 1) % 4][0] * v[i][1];
            Expect(twice != 0, "Go is on for a plate of no area" + where);
            const auto g = pondrel_test::ExactCentroid(FigureText());
            Expect(k.Settled && Near(k.G.X, g[0], size) && Near(k.G.Y, g[1], size),
                   "Go is on, and its G is (" + DecimalText(k.G.X) + ", " + DecimalText(k.G.Y) + "), not (" +
                       Fraction(g[0]) + ", " + Fraction(g[1]) + ")" + where);
            if (row)
                Expect(Near(PtG.X, g[0], size) && Near(PtG.Y, g[1], size) &&
                           ToTheHundredth(window.Text(TControl::EditXG), g[0], size) &&
                           ToTheHundredth(window.Text(TControl::EditYG), g[1], size),
                       "the G row shows " + window.Text(TControl::EditXG) + "," + window.Text(TControl::EditYG) +
                           " for (" + Fraction(g[0]) + ", " + Fraction(g[1]) + ")" + where);
            for (const std::string& line : captions)
                if (line.rfind("G = ", 0) == 0)
                    Expect(line == "G = (" + Fraction(g[0]) + ", " + Fraction(g[1]) + ")",
                           "the caption says " + Shown(line) + where);
        }
        for (const std::string& line : captions) {
            Expect(go || line.rfind("G", 0) != 0, "the caption speaks of G while Go is off" + where);
            if (line.rfind("M ", 0) != 0) continue;
            const auto m = Pair(line);
            for (std::size_t i = 0; i < 2; ++i)
                Expect(ToTheHundredth(m[i], (v[0][i] + v[1][i] + v[2][i] + v[3][i]) / 4, 0),
                       "the caption says " + Shown(line) + where);
        }
    }

    core::TPoint PlanePixel(TBytes& in) {
        const int w = std::max(form.MivoImage.Width(), 1), h = std::max(form.MivoImage.Height(), 1);
        const int x = static_cast<int>(in.Next() * w / 256), y = static_cast<int>(in.Next() * h / 256);
        return {x, y};
    }

    // One event from the input; what it was, for a failure's message.
    std::string Event(TBytes& in) {
        using THow = TReferencePlatform::THow;
        static const char kTyped[] = "0123456789.-+eE ,x1234.-";
        static const char kAccelerators[] = "GHXABQ";
        switch (in.Next() % 23) {
        case 0: platform.Stroke({TKey::Tab}); return "Tab";
        case 1: platform.Stroke({TKey::Tab, 0, false, false, true}); return "Shift+Tab";
        case 2: platform.Stroke({TKey::Enter}); return "Enter";
        case 3: platform.Stroke({TKey::Space}); return "Space";
        case 4: platform.Stroke({TKey::Enter}, {}, THow::Hold); return "Enter held";
        case 5: platform.Stroke({TKey::Space}, {}, THow::Hold); return "Space held";
        case 6: {
            const char letter = in.Pick(kAccelerators);
            platform.Stroke({TKey::Character, letter, true});
            return std::string("Alt+") + letter;
        }
        case 7: platform.Stroke({TKey::Other, 0, false, false, false, false, false, false, 9}); return "F9";
        case 8: platform.Stroke({TKey::Other, 0, false, false, false, false, false, false, 2}); return "F2";
        case 9: {
            const bool back = in.Next() & 1;
            platform.Stroke({TKey::Other, 0, false, false, back, false, false, false, 8});
            return back ? "Shift+F8" : "F8";
        }
        case 10: {
            std::string typed;
            for (unsigned n = in.Next() % 8 + 1; n > 0; --n) {
                typed += in.Pick(kTyped);
                platform.TypeCharacter(typed.back());
            }
            return "typing " + Shown(typed);
        }
        case 11: platform.Stroke({TKey::Other}, [&] { window.Backspace(); }); return "Backspace";
        case 12: platform.Stroke({TKey::Character, 'A', false, true}, [&] { window.SelectAllByKey(); }); return "Ctrl+A";
        case 13: platform.Stroke({TKey::Other, 0x1B}); return "Escape";
        case 14: {
            const TControl control = in.Pick(kTabOrder);
            platform.Click(control);
            return "a click on " + AccessibleName(control);
        }
        case 15: {
            const int tag = in.Pick(kRowTags);
            if (!platform.ErrorOpen()) Guard(window, [&] { form.PanelAClick(tag); });
            return "a click on the row of tag " + std::to_string(tag);
        }
        case 16: {
            const core::TPoint at = PlanePixel(in);
            if (!platform.ErrorOpen()) {
                window.pointer = at;
                if (pressed) platform.DragTo(at);
                else Guard(window, [&] { form.MivoImageMouseMove(at.X, at.Y); });
            }
            return "the pointer at " + std::to_string(at.X) + "," + std::to_string(at.Y);
        }
        case 17: {
            const core::TPoint at = PlanePixel(in);
            window.pointer = at;
            pressed = platform.PressPlane(at);
            return "a press at " + std::to_string(at.X) + "," + std::to_string(at.Y);
        }
        case 18:
            if (pressed) Guard(window, [&] { form.MivoImageMouseUp(); });
            pressed = false;
            return "a release";
        case 19: {
            const int w = static_cast<int>(in.Next() * 3), h = static_cast<int>(in.Next() * 2);
            Guard(window, [&] {
                form.MivoImage.SetSize(w, h);
                static_cast<core::TImage&>(form.MivoImage).Paint();
            });
            return "a new size " + std::to_string(w) + "x" + std::to_string(h);
        }
        case 20: {
            const int stage = static_cast<int>(in.Next() % kStageCount) + 1;
            if (!platform.ErrorOpen()) Guard(window, [&] { form.OpenStage(stage); });
            return "stage " + std::to_string(stage) + " asked for";
        }
        case 21: {
            struct TChord {
                char letter;
                bool shift;
                const char* name;
            };
            static constexpr TChord kUndoKeys[] = {{'Z', false, "Ctrl+Z"}, {'Y', false, "Ctrl+Y"}, {'Z', true, "Ctrl+Shift+Z"}};
            const TChord& chord = in.Pick(kUndoKeys);
            const std::size_t errors = window.errors.size();
            // A box holding typing not yet read takes them itself.
            platform.Stroke({TKey::Character, chord.letter, false, true, chord.shift}, [&] {
                if (chord.letter == 'Z' && !chord.shift) window.UndoTyping();
                else window.RedoTyping();
            });
            if (window.errors.size() != errors) Fail(std::string(chord.name) + " raised " + Shown(window.errors.back()));
            return chord.name;
        }
        default: {
            std::string list;
            for (int i = 0; i < kVertexBoxCount; ++i) {
                for (unsigned n = in.Next() % 5 + 1; n > 0; --n) list += in.Pick(kTyped);
                list += i % 2 ? " " : ",";
            }
            const bool go = in.Next() & 1;
            TVertexTexts texts;
            if (!platform.ErrorOpen() && !ReadVertexList(list, texts, "vertices=")) {
                TAddress address{{"vertices", list}};
                if (go) address.emplace_back("go", "");
                Guard(window, [&] { form.OpenAddress(address); });
                // What the address may be refused with: a figure too large to draw, Go off for it.
                goIsOff = GoIsOff("go", TLanguage::Japanese);
                tooLarge = std::string("vertices=: ") + kTooLargeToDraw;
            }
            return "the figure " + Shown(list) + (go ? " with Go" : "") + " asked for";
        }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // With PONDREL_FUZZ_TRACE set, each event and what the window shows after it, to read an
    // input's road (WindowFuzzer FILE).
    static const bool trace = std::getenv("PONDREL_FUZZ_TRACE");
    TBytes in(data, size);
    const auto run = std::make_unique<TRun>();
    run->Check("the start");
    std::string events;
    while (in.Left() && !run->window.closed) {
        const std::string event = run->Event(in);
        events += (events.empty() ? "" : ", ") + event;
        if (trace) {
            const TMemoryWindow& w = run->window;
            std::fprintf(stderr, "%-40s focus=%s go=%s G=%s stage=%d errors=%zu\n", event.c_str(),
                         w.focus == TControl::Window ? "none" : AccessibleName(w.focus).c_str(),
                         w.Enabled(TControl::BitBtnGo) ? "on" : "off",
                         w.Visible(TControl::PanelG) ? (w.Text(TControl::EditXG) + "," + w.Text(TControl::EditYG)).c_str() : "hidden",
                         Lesson().StageShown, w.errors.size());
        }
        run->Check(events);
    }
    return 0;
}

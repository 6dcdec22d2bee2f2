// The refresh draws the plate again only where the picture changes. These tests hold it to the
// plate as it was drawn before, every pixel of the picture painted, filled and flooded from the
// top-left pixel, over thousands of figures and pictures, construction on and off; and they
// check that a platform showing only the rectangles the refresh reports shows the same picture.
#include "FormFixture.h"
#include "TestFace.h"
#include "program/Design.h"
#include "program/Guard.h"
#include "program/Centres.h"
#include "program/ConstructionPicture.h"
#include "program/Lesson.h"
#include "program/MemoryWindow.h"
#include "program/Steps.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>

using namespace pondrel;

namespace {

// The plate drawn over the whole picture, as the refresh did before it drew only what changed.
void DrawPlateOverAll(TMivoImage& s) {
    Lesson().ConstructionDrawn = false;
    s.SetFontColor(core::clBlue);
    s.FillBackground(kStyle.Plate.Fill);
    s.SetPenColor(core::clBlue);
    s.SetPenWidth(2);
    s.MMoveToPt(PtD);
    for (const TRealPoint& p : {PtA, PtB, PtC, PtD}) s.MLineToPt(p);
    s.SetBrushColor(kStyle.Plane);
    TRealPoint corner;
    s.PixelToModelPt(0, 0, corner);
    s.MFloodFillPt(corner, core::clBlue, core::TFillStyle::fsBorder);
    s.SetBrushColor(kStyle.Plate.Fill);
    s.MTextOutPt(PtA, "A");
    s.MTextOutPt(PtB, "B");
    s.MTextOutPt(PtC, "C");
    s.MTextOutPt(PtD, "D");
}

// What a step raised: the error's type, or nothing.
std::string Outcome(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        return typeid(e).name();
    }
    return "";
}

// What a step reads and writes: the program's globals, and whether the form shown draws the
// construction.
struct Globals {
    TRealPoint a, b, c, d, g;
    bool construction;
    static Globals Now() { return {PtA, PtB, PtC, PtD, PtG, Lesson().ConstructionDrawn}; }
    void Restore() const {
        PtA = a, PtB = b, PtC = c, PtD = d, PtG = g;
        Lesson().ConstructionDrawn = construction;
    }
};

std::string Describe(const core::TRaster& r, const TMivoImage& s) {
    std::ostringstream out;
    out.precision(17);
    out << r.Width() << " × " << r.Height() << " origin " << s.OriginX() << "," << s.OriginY() << " dots " << s.Dots()
        << " rotation " << s.Angle() << " A(" << PtA.X << "," << PtA.Y << ") B(" << PtB.X << "," << PtB.Y << ") C("
        << PtC.X << "," << PtC.Y << ") D(" << PtD.X << "," << PtD.Y << ")";
    return out.str();
}

// The first pixel where two pictures differ, or "" when they are the same.
std::string FirstDifference(const core::TRaster& a, const core::TRaster& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "the sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Row(y)[x] != b.Row(y)[x]) {
                std::ostringstream out;
                out << std::hex << "pixel " << std::dec << x << "," << y << std::hex << ": " << a.Row(y)[x]
                    << " against " << b.Row(y)[x];
                return out.str();
            }
    return "";
}

// Two forms side by side over the same vertices: one refreshed by the program, one drawn over
// the whole picture. A third picture is what a platform shows that copies only the rectangles
// the program reports.
struct Pair {
    Pair() {
        pondrel_test::UseTestFace();
        // Its owner redraws the reference after a change of size, the old way.
        reference.MivoImage.OnResize = nullptr;
    }

    void Size(int width, int height) {
        program.MivoImage.SetSize(width, height);
        reference.MivoImage.SetSize(width, height);
    }
    void Place(int originX, int originY, std::uint16_t dots, double degrees) {
        for (TFormMain* f : {&program, &reference}) {
            f->MivoImage.SetOrigin(originX, originY);
            f->MivoImage.SetDots(dots);
            f->MivoImage.SetRotation(degrees);
        }
    }

    // Runs the step on the program's form and its old counterpart on the reference from the
    // same globals, and expects the same outcome, globals, picture and canvas.
    void Step(const char* name, const std::function<void()>& ours, const std::function<void()>& old) {
        FormMain = &program;
        const Globals before = Globals::Now();
        programWindow.changes.clear();
        const std::string ourOutcome = Outcome(ours);
        const Globals after = Globals::Now();
        FormMain = &reference;
        before.Restore();
        const std::string oldOutcome = Outcome(old);
        FormMain = &program;
        const core::TRaster& picture = program.MivoImage.Picture();
        const std::string where = std::string(name) + " on " + Describe(picture, program.MivoImage);
        ASSERT_EQ(ourOutcome, oldOutcome) << where;
        ASSERT_EQ(after.construction, reference.Lesson().ConstructionDrawn) << where;
        ASSERT_EQ(after.g.X, PtG.X) << where;
        ASSERT_EQ(after.g.Y, PtG.Y) << where;
        ASSERT_EQ(FirstDifference(picture, reference.MivoImage.Picture()), "") << where;
        core::TCanvas &a = program.MivoImage.Canvas(), &b = reference.MivoImage.Canvas();
        ASSERT_EQ(a.PenPos(), b.PenPos()) << where;
        ASSERT_EQ(a.PenColor(), b.PenColor()) << where;
        ASSERT_EQ(a.PenWidth(), b.PenWidth()) << where;
        ASSERT_EQ(a.BrushColor(), b.BrushColor()) << where;
        ASSERT_EQ(a.FontColor(), b.FontColor()) << where;
        ASSERT_TRUE(a.BrushStyle() == b.BrushStyle()) << where;
        // The platform takes the picture's size at once and shows the rectangles reported.
        if (shown.Width() != picture.Width() || shown.Height() != picture.Height())
            shown = core::TRaster(picture.Width(), picture.Height(), 0);
        for (const core::TRect& r : programWindow.changes) {
            ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= picture.Width() && r.bottom <= picture.Height()) << where;
            for (int y = r.top; y < r.bottom; ++y) std::copy(picture.Row(y) + r.left, picture.Row(y) + r.right, shown.Row(y) + r.left);
        }
        ASSERT_EQ(FirstDifference(shown, picture), "") << where << ": the platform shows another picture";
    }

    void Refresh() {
        Step("refresh", [] { DrawQuadrilateral(); }, [this] { DrawPlateOverAll(reference.MivoImage); });
    }
    void Go() {
        Step("Go", [] { ConstructCentroid(); }, [] { ConstructCentroid(); });
    }
    void Resize(int width, int height) {
        Step(
            "a new size", [&] { program.MivoImage.SetSize(width, height); },
            [&] {
                reference.MivoImage.SetSize(width, height);
                const bool construction = Lesson().ConstructionDrawn;
                try {
                    DrawPlateOverAll(reference.MivoImage);
                    if (construction) ConstructCentroid();
                } catch (const core::EError&) {
                }
                Lesson().ConstructionDrawn = construction;
            });
    }

    TMemoryWindow programWindow, referenceWindow;
    TFormMain program{programWindow}, reference{referenceWindow};
    core::TRaster shown;
};

// Figures of every kind the plane can be given, in model units around the plane's centre.
struct Figures {
    explicit Figures(std::uint32_t seed) : random(seed) {}

    double Uniform(double lo, double hi) { return std::uniform_real_distribution(lo, hi)(random); }
    int Int(int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); }
    // As a click or the boxes leave it: two decimals.
    static double Decimals(double v) { return std::round(v * 100) / 100; }

    // Sets A, B, C and D to a figure of one of the kinds below, in a plane of the given half
    // size (model units) with the given pixel (model units).
    void Next(double halfWidth, double halfHeight, double pixel, double cornerX, double cornerY) {
        std::array<TRealPoint, 4> v;
        const double half = std::min(halfWidth, halfHeight);
        auto inside = [&](double share) { return TRealPoint{Uniform(-share, share) * halfWidth, Uniform(-share, share) * halfHeight}; };
        auto around = [&](double cx, double cy, double spread) {
            for (TRealPoint& p : v) p = {Decimals(cx + Uniform(-spread, spread)), Decimals(cy + Uniform(-spread, spread))};
        };
        switch (Int(0, 13)) {
        case 0:  // anywhere in the plane and a little beyond
            around(0, 0, std::max(halfWidth, halfHeight) * 1.2);
            break;
        case 1: {  // concave: a triangle and a point inside it
            const TRealPoint c = inside(0.6);
            around(c.X, c.Y, half * Uniform(0.05, 0.4));
            const double s = Uniform(0.1, 0.4), t = Uniform(0.1, 0.4);
            v[3] = {v[0].X + s * (v[1].X - v[0].X) + t * (v[2].X - v[0].X), v[0].Y + s * (v[1].Y - v[0].Y) + t * (v[2].Y - v[0].Y)};
            std::shuffle(v.begin(), v.end(), random);
            break;
        }
        case 2: {  // touching itself: a vertex on another side, or two vertices at one point
            const TRealPoint c = inside(0.5);
            around(c.X, c.Y, half * Uniform(0.02, 0.4));
            const int i = Int(0, 3), j = (i + Int(1, 3)) % 4, k = (j + 1) % 4;
            const double s = Int(0, 1) ? 0.0 : Uniform(0, 1);
            v[i] = {v[j].X + s * (v[k].X - v[j].X), v[j].Y + s * (v[k].Y - v[j].Y)};
            break;
        }
        case 3: {  // tiny: within a pixel or two, often all at one point
            const TRealPoint c = inside(1);
            around(c.X, c.Y, Int(0, 1) ? 0.0 : pixel * Uniform(0.5, 3));
            break;
        }
        case 4: {  // huge: lines clamped at the integer range, or no double to hold them
            const double scale = std::pow(10.0, Int(2, 12)) * (Int(0, 9) ? 1 : 1e290);
            for (TRealPoint& p : v) p = {Uniform(-scale, scale), Uniform(-scale, scale)};
            if (Int(0, 1)) v[Int(0, 3)] = {Uniform(-2, 2), Uniform(-2, 2)};
            break;
        }
        case 5:  // off the plane, to one side or both
            around(Uniform(1, 3) * halfWidth * (Int(0, 1) ? 1 : -1), Uniform(-3, 3) * halfHeight, halfWidth);
            break;
        case 6:  // about the top-left pixel: the outline through it, or the plate over it
            around(cornerX, cornerY, pixel * Uniform(1, 12));
            break;
        case 7: {  // the plate over the whole plane, the corner inside
            const double r = std::max(halfWidth, halfHeight) * Uniform(1.5, 20);
            v = {{{-r, -r}, {r, -r}, {r, r}, {-r, r}}};
            for (TRealPoint& p : v) p = {Decimals(p.X + Uniform(-1, 1)), Decimals(p.Y + Uniform(-1, 1))};
            break;
        }
        case 8:  // along an edge of the plane
            around(Int(0, 1) ? halfWidth : -halfWidth, Uniform(-halfHeight, halfHeight), pixel * Uniform(1, 12));
            break;
        default: {  // an ordinary plate, the most common kind
            const TRealPoint c = inside(0.5);
            around(c.X, c.Y, half * Uniform(0.05, 0.5));
            break;
        }
        }
        PtA = v[0], PtB = v[1], PtC = v[2], PtD = v[3];
    }

    std::mt19937 random;
};

void PlayFigures(std::uint32_t seed, int steps, int maxSide) {
    Pair pair;
    Figures figures(seed);
    PtA = PtB = PtC = PtD = PtG = {};
    auto side = [&] { return figures.Int(0, 7) ? figures.Int(24, maxSide) : figures.Int(1, 12); };
    pair.Size(side(), side());
    pair.Refresh();
    for (int step = 0; step < steps; ++step) {
        const int what = figures.Int(0, 19);
        if (what == 0) {
            pair.Resize(side(), side());
        } else if (what == 1) {
            // Before the first paint the origin is the top-left pixel; the designed plane has 20
            // pixels to the unit; a turned model is never drawn by the window but is allowed.
            const core::TRaster& r = pair.program.MivoImage.Picture();
            const bool centred = figures.Int(0, 3) > 0;
            pair.Place(centred ? r.Width() / 2 : figures.Int(-5, r.Width() + 5),
                       centred ? r.Height() / 2 : figures.Int(-5, r.Height() + 5),
                       static_cast<std::uint16_t>(figures.Int(0, 9) ? kDots : figures.Int(0, 40)),
                       figures.Int(0, 9) ? 0.0 : figures.Uniform(-180, 180));
        } else {
            TMivoImage& s = pair.program.MivoImage;
            const double dots = std::max<double>(s.Dots(), 1);
            figures.Next(s.Width() / 2.0 / dots, s.Height() / 2.0 / dots, 1 / dots, -s.OriginX() / dots, s.OriginY() / dots);
            pair.Refresh();
            if (figures.Int(0, 2) == 0) pair.Go();
        }
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(Refresh, DrawsTheSamePixelsAsAFullRedrawOnRandomFigures) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayFigures(seed, 700, 160);
        if (HasFatalFailure()) return;
    }
}

// Odd sizes about the design size, where the plane's centre falls between pixels.
TEST(Refresh, DrawsTheSamePixelsAsAFullRedrawOnPlanesOfTheWindowsSize) {
    PlayFigures(77, 300, 701);
}

// The box of the pixels that are not the plane's outside colour: where a figure is.
core::TRect Ink(const core::TRaster& r) {
    core::TRect box{r.Width(), r.Height(), 0, 0};
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            if (r.Row(y)[x] != core::ToPixelOf(kStyle.Plane))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    return box;
}

// A platform repaints what the program reports, a browser puts it on its canvas: at a large
// plane, a step costs what it reports. Each step below reports only where the figure was or now
// is, not the plane.
using pondrel_test::Form;

TEST_F(Form, AStepReportsOnlyWhereTheOldAndTheNewFigureAre) {
    const std::array<const char*, 8> first = {"0", "0", "4", "0", "4", "2", "0", "4"};
    const std::array<const char*, 8> second = {"-3", "-1", "-1", "-2", "-2", "1", "-3.5", "0.5"};
    const struct {
        const char* name;
        bool go;  // Go on the first figure before the step
        std::function<void(Form&)> step;
    } rows[] = {
        {"a click", false, [](Form& f) {
             Guard(f.window, [&] { f.form.MivoImageMouseMove(150, 300); });
             Guard(f.window, [&] { f.form.MivoImageMouseDown(150, 300); });
         }},
        {"a box's exit", false, [&](Form& f) { f.TypeVertices(second); }},
        {"Go", false, [](Form& f) { Guard(f.window, [&] { f.form.BitBtnGoClick(); }); }},
        {"a box's exit after Go", true, [&](Form& f) { f.TypeVertices(second); }},
        {"the same figure again", true, [&](Form& f) { f.TypeVertices(first); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TypeVertices(first);
        if (row.go) Guard(window, [&] { form.BitBtnGoClick(); });
        ASSERT_TRUE(window.errors.empty());
        const core::TRaster before = form.MivoImage.Picture();
        window.changes.clear();
        row.step(*this);
        const core::TRect was = Ink(before), now = Ink(form.MivoImage.Picture());
        // The outline's pen and the ring around it reach a few pixels past the vertices.
        const core::TRect both{std::min(was.left, now.left) - 4, std::min(was.top, now.top) - 4,
                               std::max(was.right, now.right) + 4, std::max(was.bottom, now.bottom) + 4};
        EXPECT_FALSE(window.changes.empty());
        for (const core::TRect& r : window.changes)
            EXPECT_TRUE(r.left >= both.left && r.top >= both.top && r.right <= both.right && r.bottom <= both.bottom)
                << "reported " << r.left << "," << r.top << " – " << r.right << "," << r.bottom << " beyond "
                << both.left << "," << both.top << " – " << both.right << "," << both.bottom;
    }
}

// The construction is hundreds of short strokes (each mark a circle of 120): a platform told of
// each would repaint as many rectangles. Go tells of one, and it holds every pixel Go changed.
TEST_F(Form, GoReportsItsConstructionAsOneRectangleHoldingEveryChange) {
    const std::array<const char*, 8> figures[] = {
        {"0", "0", "4", "0", "4", "2", "0", "4"},
        {"-5", "-4", "5", "-4", "5", "4", "-5", "4"},
        {"-3", "-1", "2", "-2", "0.5", "0", "1", "3"},
    };
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure[0] + std::string(",") + figure[1]);
        TypeVertices(figure);
        const core::TRaster before = form.MivoImage.Picture();
        window.changes.clear();
        Guard(window, [&] { form.BitBtnGoClick(); });
        ASSERT_TRUE(window.errors.empty()) << window.errors.front();
        ASSERT_TRUE(Lesson().ConstructionDrawn);
        const core::TRaster& after = form.MivoImage.Picture();
        core::TRect changed{after.Width(), after.Height(), 0, 0};
        for (int y = 0; y < after.Height(); ++y)
            for (int x = 0; x < after.Width(); ++x)
                if (after.Row(y)[x] != before.Row(y)[x])
                    changed = {std::min(changed.left, x), std::min(changed.top, y), std::max(changed.right, x + 1),
                               std::max(changed.bottom, y + 1)};
        ASSERT_LT(changed.left, changed.right);
        ASSERT_EQ(window.changes.size(), 1u);
        const core::TRect& r = window.changes.front();
        EXPECT_TRUE(r.left <= changed.left && r.top <= changed.top && r.right >= changed.right && r.bottom >= changed.bottom)
            << "reported " << r.left << "," << r.top << " – " << r.right << "," << r.bottom << ", changed "
            << changed.left << "," << changed.top << " – " << changed.right << "," << changed.bottom;
    }
}

}  // namespace

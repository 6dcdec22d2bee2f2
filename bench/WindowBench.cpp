// The window's work per event, on the real window at design size.
#include "desktop/MainWindow.h"
#include "tests/NamedWindow.h"
#include "program/Commands.h"
#include "program/Controls.h"
#include "program/Design.h"
#include "program/Lesson.h"
#include "program/Vertices.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>

using namespace pondrel;

namespace {

constexpr std::array<const char*, 8> kWorkedExample = {"0", "0", "4", "0", "4", "2", "0", "4"};

struct Window {
    Window() {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) qFatal("the window was never exposed");
        form.MemoSetsumei->hide();
    }
    // The window of a screen's size (the state's two arguments), showing the worked example.
    explicit Window(const benchmark::State& state) : Window() {
        form.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        Paint();
        Enter(kWorkedExample);
        Paint();
    }
    // What Qt has to paint, painted now, as the next frame would, and on an X server shown:
    // the server has answered the new size before, and taken the pixels after.
    static void Paint() {
        QGuiApplication::sync();
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QGuiApplication::sync();
    }
    void Send(QEvent::Type type, QPoint p) {
        QMouseEvent e(type, p, form.MivoImage->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(form.MivoImage, &e);
    }
    void Enter(const std::array<const char*, 8>& texts) {
        const auto boxes = form.VertexBoxes();
        for (std::size_t k = 0; k < boxes.size(); ++k) boxes[k]->setText(QString::fromLatin1(texts[k]));
        RefreshFigure();
    }
    TNamedWindow form;
};

void BM_MouseMoveReadOut(benchmark::State& state) {
    Window w;
    int i = 0;
    for (auto _ : state) w.Send(QEvent::MouseMove, QPoint(100 + (i++ & 255), 200));
    benchmark::DoNotOptimize(PtMouse.X);
}
BENCHMARK(BM_MouseMoveReadOut)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The 95th percentile of the repetitions, beside their median.
double P95(const std::vector<double>& values) {
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(std::ceil(0.95 * v.size())) - 1)];
}

// The classroom's screens, the window filling each: the plane takes what the panel leaves.
#define PONDREL_SCREENS ->Args({1280, 800})->Args({1920, 1080})->Args({3840, 2160})
#define PONDREL_REPEATED ->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(9)->ComputeStatistics("p95", P95)->ReportAggregatesOnly(true)

// A step of the window's on a window of the screen's size (the state's two arguments), then
// Qt's painting of what it changed into the window's backing store: the frame that shows it.
// Beside each step, interleaved with it, its floor: one memset of as many bytes as the plane's
// picture has. `prepare` runs untimed before each step.
template <class Prepare, class Step>
void BesideMemset(benchmark::State& state, Window& w, Prepare prepare, Step step) {
    using Clock = std::chrono::steady_clock;
    const core::TRaster& picture = w.form.Form().MivoImage.Picture();
    const std::size_t bytes = static_cast<std::size_t>(picture.Width()) * picture.Height() * 4;
    std::vector<unsigned char> floor(bytes, 1);
    Clock::duration ours{}, memset{};
    int i = 0;
    for (auto _ : state) {
        prepare(i);
        w.Paint();
        const Clock::time_point start = Clock::now();
        step(i);
        w.Paint();
        const Clock::time_point drawn = Clock::now();
        std::memset(floor.data(), ++i & 0xFF, bytes);
        benchmark::DoNotOptimize(floor.data());
        benchmark::ClobberMemory();
        const Clock::time_point set = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
        ours += drawn - start;
        memset += set - drawn;
    }
    state.counters["MP"] = picture.Width() * static_cast<double>(picture.Height()) / 1e6;
    state.counters["memset_ms"] = std::chrono::duration<double, std::milli>(memset).count() / i;
    state.counters["x_memset"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(memset);
}

// Points on the plane around its middle, a few units apart: a convex figure, A to D.
QPoint PlanePoint(const Window& w, int i) {
    const QPoint middle(w.form.MivoImage->width() / 2, w.form.MivoImage->height() / 2);
    const QPoint offsets[] = {{-300, -200}, {250, -150}, {200, 220}, {-260, 180}};
    const int jitter = 7 * (i / 4 % 3);
    return middle + offsets[i & 3] + QPoint(jitter, jitter);
}

// A click's whole work: store, rewrite the boxes, refresh the figure, the validity test.
void BM_Click(benchmark::State& state) {
    Window w(state);
    BesideMemset(
        state, w, [&](int i) { w.Send(QEvent::MouseMove, PlanePoint(w, i)); },
        [&](int i) { w.Send(QEvent::MouseButtonPress, PlanePoint(w, i)); });
    benchmark::DoNotOptimize(PtA.X);
}
BENCHMARK(BM_Click) PONDREL_SCREENS PONDREL_REPEATED;

// Go after a click: the construction and the read-out.
void BM_Go(benchmark::State& state) {
    Window w(state);
    BesideMemset(
        state, w,
        [&](int i) {
            w.Send(QEvent::MouseMove, PlanePoint(w, i));
            w.Send(QEvent::MouseButtonPress, PlanePoint(w, i));
        },
        [&](int) { w.form.Form().BitBtnGoClick(); });
    if (!w.form.Form().Lesson().ConstructionDrawn) state.SkipWithError("the construction was not drawn");
}
BENCHMARK(BM_Go) PONDREL_SCREENS PONDREL_REPEATED;

// F8 from a stage of the construction to the next, with its caption along the plane's top edge:
// the plate drawn again where the stage before changed it, the construction as far as the new
// stage and the new caption. Each step starts from another of the stages 1 to 12.
void BM_StageStep(benchmark::State& state) {
    Window w(state);
    BesideMemset(
        state, w, [&](int i) { w.form.Form().OpenStage(1 + i % (kStageCount - 1)); },
        [&](int) { w.form.Form().Command(TCommand::NextStage); });
    if (w.form.Form().Lesson().StageShown == kPlateOnly) state.SkipWithError("no stage was shown");
}
BENCHMARK(BM_StageStep) PONDREL_SCREENS PONDREL_REPEATED;

// Zoom steps after Go, each drawing the plate and the construction at a new scale and origin.
template <class Step>
void ZoomSteps(benchmark::State& state, Step step) {
    Window w(state);
    w.form.Form().BitBtnGoClick();
    BesideMemset(state, w, [](int) {}, [&](int i) { step(w, i); });
    if (!w.form.Form().Lesson().ConstructionDrawn) state.SkipWithError("the construction was not drawn");
}

// As the wheel with Ctrl makes them about a point off the plane's centre: in and out by turns.
void BM_ZoomStep(benchmark::State& state) {
    ZoomSteps(state, [](Window& w, int i) {
        const QPoint at = PlanePoint(w, 1);
        w.form.Form().MivoImageWheel(at.x(), at.y(), i % 2 ? -1 : 1);
    });
}
BENCHMARK(BM_ZoomStep) PONDREL_SCREENS PONDREL_REPEATED;

// 図に合わせる and 実寸 by turns: the figure filling the plane, the largest a zoom draws.
void BM_ZoomFit(benchmark::State& state) {
    ZoomSteps(state, [](Window& w, int i) { w.form.Form().Command(i % 2 ? TCommand::ZoomActual : TCommand::ZoomFit); });
}
BENCHMARK(BM_ZoomFit) PONDREL_SCREENS PONDREL_REPEATED;

// An arrow key held on the focused plane after Go: each repeat moves the selected vertex a step,
// the boxes and the construction following, right and left by turns.
void BM_ArrowStep(benchmark::State& state) {
    Window w(state);
    // The focus first: a box it leaves reads its figure again, which takes Go's picture away.
    w.form.MivoImage->setFocus(Qt::OtherFocusReason);
    w.form.Form().BitBtnGoClick();
    BesideMemset(
        state, w, [](int) {},
        [&](int i) {
            TKeyPress key{i % 2 ? TKey::Left : TKey::Right};
            key.Repeat = i > 0;
            w.form.Form().FormKey(key);
        });
    if (!w.form.Form().Lesson().Nudge.Held) state.SkipWithError("no vertex was moved by the keys");
    if (!w.form.Form().Lesson().ConstructionDrawn) state.SkipWithError("the construction was not drawn");
}
BENCHMARK(BM_ArrowStep) PONDREL_SCREENS PONDREL_REPEATED;

// One frame of the plate swinging after Go, hung from the first vertex: the swing stepped by a
// frame's time and the turned plate drawn with its construction and its line.
void BM_HangFrame(benchmark::State& state) {
    Window w(state);
    TFormMain& form = w.form.Form();
    form.BitBtnGoClick();
    int hangs = 0;
    double time = 0;
    // Hung again whenever it has come to rest, from the other of two pins by turns, so that every
    // frame timed turns the plate.
    const auto swinging = [&](int) {
        if (form.Lesson().Hang.Swinging) return;
        const QPoint pin = PlanePoint(w, 2 * (hangs++ % 2));
        form.Command(TCommand::Hang);
        form.MivoImageMouseMove(pin.x(), pin.y());
        form.MivoImageMouseDown(pin.x(), pin.y());
    };
    BesideMemset(state, w, swinging, [&](int) { form.AnimationFrame(time += 1000.0 / 60); });
    if (hangs == 0 || form.Lesson().Hang.Pins.empty()) state.SkipWithError("the plate was not hung");
}
BENCHMARK(BM_HangFrame) PONDREL_SCREENS PONDREL_REPEATED;

// Leaving A's x box with a new value after Go.
void BM_BoxExit(benchmark::State& state) {
    Window w(state);
    BesideMemset(
        state, w,
        [&](int i) {
            w.form.Form().BitBtnGoClick();
            w.form.VertexBoxes()[0]->setText(QString::number(-4 - i % 3));
        },
        [&](int) { w.form.Form().EditXAExit(); });
    benchmark::DoNotOptimize(PtA.X);
}
BENCHMARK(BM_BoxExit) PONDREL_SCREENS PONDREL_REPEATED;

// The least a window that shows a retained picture does for a new size, as Qt's scribble
// example does: a picture of the new size in Qt's own pixel format, filled in one pass (less
// than any redraw of a figure), then copied into the window's frame where it is exposed.
class RetainedPicture : public QWidget {
protected:
    void resizeEvent(QResizeEvent*) override {
        if (picture_.size() != size()) picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(QColor(0xcc, 0xff, 0xff));
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), picture_, event->rect());
    }

private:
    QImage picture_;
};

// A new size of the window, one pixel narrower every other time, to the frame Qt paints for
// it, after Go; beside it, interleaved, another window taking the same sizes: a bare Qt window
// (the third argument 0) or one showing a retained picture (1). scripts/bench runs it on an
// Xvfb with a screen two 4K screens wide, where the frame is sent to the server as on a
// desktop, the two windows side by side: a window over another would send the one below an
// expose of the strip each resize uncovers, and clip its frames.
void BM_ResizeToDrawnFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Window w(state);
    w.form.Form().BitBtnGoClick();
    const bool picture = state.range(2) == 1;
    std::unique_ptr<QWidget> other(picture ? new RetainedPicture : new QWidget);
    other->resize(w.form.size());
    other->move(w.form.frameGeometry().right() + 1, 0);
    other->show();
    if (!QTest::qWaitForWindowExposed(other.get())) qFatal("the window to compare with was never exposed");
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Clock::duration ours{}, floor{};
    int i = 0;
    // The server answers a new size with an expose of the whole window, which Qt reads in a
    // later round trip than the one that paints, sooner or later after the frame depending on
    // how long the window took: each window's time runs until its own expose is answered too,
    // and what is left of the other window's step is answered first, untimed.
    const auto settle = [] {
        Window::Paint();
        Window::Paint();
    };
    const auto resize = [&](QWidget& window, QSize size) {
        settle();
        const Clock::time_point start = Clock::now();
        window.resize(size);
        settle();
        return Clock::now() - start;
    };
    for (auto _ : state) {
        const QSize size(width - (++i & 1), height);
        const Clock::duration d = resize(w.form, size);
        floor += resize(*other, size);
        state.SetIterationTime(std::chrono::duration<double>(d).count());
        ours += d;
    }
    if (w.form.width() != width - (i & 1) || !w.form.Form().Lesson().ConstructionDrawn)
        state.SkipWithError("the window did not take the size");
    state.counters[picture ? "picture_ms" : "bare_ms"] = std::chrono::duration<double, std::milli>(floor).count() / i;
    state.counters[picture ? "x_picture" : "x_bare"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(floor);
}
BENCHMARK(BM_ResizeToDrawnFrame)
    ->Args({1280, 800, 0})->Args({1920, 1080, 0})->Args({3840, 2160, 0})
    ->Args({1280, 800, 1})->Args({1920, 1080, 1})->Args({3840, 2160, 1}) PONDREL_REPEATED;

// Redrawing the figure for a new size of the plane, as a resize of the window does: the plate,
// its fill and labels, and the construction. Each step changes the size by one pixel, so every
// step makes a new picture and draws it in full. The picture's memory of both sizes is touched
// before the timing, as a window resized by hand reuses it: the first touch of fresh memory is
// the system's cost, not the redraw's. Beside each step, interleaved with it, its floor: one
// memset of a buffer of the picture's size.
void BM_RedrawForNewSize(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Window w;
    w.Enter(kWorkedExample);
    w.form.Form().BitBtnGoClick();
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    std::vector<unsigned char> floor(bytes, 1);
    for (int k = 0; k < 2; ++k) w.form.MivoImage->resize(width - k, height);
    Clock::duration redraw{}, memset{};
    int i = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // The surface alone is resized: the window's layout would cap it at the screen's size.
        w.form.MivoImage->resize(width - (++i & 1), height);
        benchmark::DoNotOptimize(w.form.Form().MivoImage.Picture().Bytes());
        const Clock::time_point drawn = Clock::now();
        std::memset(floor.data(), i & 0xFF, bytes);
        benchmark::DoNotOptimize(floor.data());
        benchmark::ClobberMemory();
        const Clock::time_point set = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
        redraw += drawn - start;
        memset += set - drawn;
    }
    if (!w.form.Form().Lesson().ConstructionDrawn) state.SkipWithError("the construction was not drawn");
    const double megapixels = width * static_cast<double>(height) / 1e6;
    state.counters["MP"] = megapixels;
    // Processor time per step and megapixel.
    state.counters["per_MP"] = benchmark::Counter(megapixels, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
    state.counters["memset_ms"] = std::chrono::duration<double, std::milli>(memset).count() / i;
    state.counters["x_memset"] = std::chrono::duration<double>(redraw) / std::chrono::duration<double>(memset);
}
// About half a megapixel, full HD and 4K.
BENCHMARK(BM_RedrawForNewSize)
    ->Args({944, 531})
    ->Args({1920, 1080})
    ->Args({3840, 2160}) PONDREL_REPEATED;

// A step of a vertex dragged with the construction shown (the third argument 0), or a stage of
// it with its caption (the stage): the move with the button held, which places the vertex,
// rewrites the boxes, refreshes the figure and draws the construction again, on a plane of the
// given size (the design size, full HD and 4K). The vertex A moves to and fro by a few pixels
// about the origin, keeping the worked example's plate valid.
void BM_DragStep(benchmark::State& state) {
    Window w;
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int stage = static_cast<int>(state.range(2));
    w.form.MivoImage->resize(width, height);
    w.Enter(kWorkedExample);
    if (stage == kPlateOnly) w.form.Form().BitBtnGoClick();
    else w.form.Form().OpenStage(stage);
    const QPoint origin(width / 2, height / 2);
    w.Send(QEvent::MouseMove, origin);
    w.Send(QEvent::MouseButtonPress, origin);
    int i = 0;
    for (auto _ : state) {
        const int d = ++i & 7;
        const QPoint p = origin + QPoint(d, -d);
        QMouseEvent e(QEvent::MouseMove, p, w.form.MivoImage->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(w.form.MivoImage, &e);
    }
    if (stage == kPlateOnly ? !w.form.Form().Lesson().ConstructionDrawn : w.form.Form().Lesson().StageShown != stage)
        state.SkipWithError("the construction was not drawn");
    if (w.form.Form().MivoImage.Picture().Width() != width) state.SkipWithError("the plane is not of that size");
    state.counters["MP"] = width * static_cast<double>(height) / 1e6;
}
BENCHMARK(BM_DragStep)
    ->Args({kDesignSurfaceSize.Width, kDesignSurfaceSize.Height, kPlateOnly})
    ->Args({1920, 1080, kPlateOnly})
    ->Args({3840, 2160, kPlateOnly})
    ->Args({3840, 2160, kJoinG1G2})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless told (QT_QPA_PLATFORM=xcb on an X server, for a new size as a window
    // manager makes it), with a 4K screen, so that the window may take every screen's size.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN);
    QApplication app(argc, argv);
    platform::SetErrorSink([](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

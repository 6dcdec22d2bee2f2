// The window's work per event, on the real window at design size.
#include "desktop/MainWindow.h"
#include "program/Design.h"
#include "program/PondrelU.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <chrono>
#include <cstring>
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
    TMainWindow form;
};

void BM_MouseMoveReadOut(benchmark::State& state) {
    Window w;
    int i = 0;
    for (auto _ : state) w.Send(QEvent::MouseMove, QPoint(100 + (i++ & 255), 200));
    benchmark::DoNotOptimize(PtMouse.X);
}
BENCHMARK(BM_MouseMoveReadOut)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A click's whole work: store, rewrite the boxes, refresh the figure, the validity test.
void BM_Click(benchmark::State& state) {
    Window w;
    const QPoint corners[] = {{164, 349}, {464, 349}, {464, 249}, {314, 99}};
    int i = 0;
    for (auto _ : state) {
        const QPoint p = corners[i++ & 3];
        state.PauseTiming();
        w.Send(QEvent::MouseMove, p);
        state.ResumeTiming();
        w.Send(QEvent::MouseButtonPress, p);
    }
    benchmark::DoNotOptimize(PtA.X);
}
BENCHMARK(BM_Click)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Go on the worked example: the construction and the read-out.
void BM_Go(benchmark::State& state) {
    Window w;
    w.Enter(kWorkedExample);
    for (auto _ : state) w.form.Form().BitBtnGoClick();
    benchmark::DoNotOptimize(PtG.X);
}
BENCHMARK(BM_Go)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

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
    if (!ConstructionDrawn) state.SkipWithError("the construction was not drawn");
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
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A step of a vertex dragged with the construction shown: the move with the button held, which
// places the vertex, rewrites the boxes, refreshes the figure and draws the construction again,
// on a plane of the given size (the design size and full HD). The vertex A moves to and fro by
// a few pixels about the origin, keeping the worked example's plate valid.
void BM_DragStep(benchmark::State& state) {
    Window w;
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    w.form.MivoImage->resize(width, height);
    w.Enter(kWorkedExample);
    w.form.Form().BitBtnGoClick();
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
    if (!ConstructionDrawn) state.SkipWithError("the construction was not drawn");
    if (w.form.Form().MivoImage.Picture().Width() != width) state.SkipWithError("the plane is not of that size");
    state.counters["MP"] = width * static_cast<double>(height) / 1e6;
}
BENCHMARK(BM_DragStep)
    ->Args({kDesignSurfaceSize.Width, kDesignSurfaceSize.Height})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetErrorSink([](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

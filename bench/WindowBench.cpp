// The window's work per event, on the real window at design size.
#include "app/PondrelU.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace pondrel;

namespace {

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
    TFormMain form;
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
    const char* texts[] = {"0", "0", "4", "0", "4", "2", "0", "4"};
    const auto boxes = w.form.VertexBoxes();
    for (int k = 0; k < 8; ++k) boxes[k]->setText(QString::fromLatin1(texts[k]));
    RefreshFigure();
    for (auto _ : state) w.form.BitBtnGoClick();
    benchmark::DoNotOptimize(PtG.X);
}
BENCHMARK(BM_Go)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetErrorSink([](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

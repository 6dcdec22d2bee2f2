// The border fill of the area outside a quadrilateral outline on the window's picture at
// design size, against one solid fill of the whole picture.
#include "program/Design.h"
#include "core/Image.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace core;

namespace {

struct Picture {
    Picture() {
        image.SetSize(pondrel::kDesignSurfaceSize.Width, pondrel::kDesignSurfaceSize.Height);
        TCanvas& c = image.Canvas();
        c.SetBrushColor(0xFFFF88);
        c.FillRect(c.ClipRect());
        c.SetPenColor(clBlue);
        c.SetPenWidth(2);
        c.MoveTo(164, 349);
        for (TPoint p : {TPoint{464, 349}, TPoint{464, 249}, TPoint{314, 99}, TPoint{164, 349}}) c.LineTo(p.X, p.Y);
    }
    TImage image;
};

void BM_BorderFillOutsideQuadrilateral(benchmark::State& state) {
    Picture p;
    TCanvas& c = p.image.Canvas();
    bool flip = false;
    for (auto _ : state) {
        // Alternating the brush refills the same area every time.
        c.SetBrushColor((flip = !flip) ? 0xFFFFCC : 0xFFFFCD);
        c.FloodFill(0, 0, clBlue, TFillStyle::fsBorder);
    }
    benchmark::DoNotOptimize(c.Pixel(0, 0));
}
BENCHMARK(BM_BorderFillOutsideQuadrilateral)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A seed on the outline: there is nothing to fill, and finding that out is all the work.
void BM_BorderFillSeededOnTheOutline(benchmark::State& state) {
    Picture p;
    TCanvas& c = p.image.Canvas();
    c.SetBrushColor(0xFFFFCC);
    for (auto _ : state) c.FloodFill(164, 349, clBlue, TFillStyle::fsBorder);
    benchmark::DoNotOptimize(c.Pixel(0, 0));
}
BENCHMARK(BM_BorderFillSeededOnTheOutline)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SolidFillWholePicture(benchmark::State& state) {
    Picture p;
    TCanvas& c = p.image.Canvas();
    for (auto _ : state) c.FillRect(c.ClipRect());
    benchmark::DoNotOptimize(c.Pixel(0, 0));
}
BENCHMARK(BM_SolidFillWholePicture)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

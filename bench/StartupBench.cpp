// Start-up of the program, each run a fresh process under the offscreen platform; the time
// counted is the probe's own, from creating the application object to the first paint.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Run {
    double startupMs = 0;
    double peakMb = 0;
};

Run RunProbe() {
    Run run;
    FILE* out = popen("QT_QPA_PLATFORM=offscreen " PROBE " 2>/dev/null", "r");
    if (!out) return run;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        long long value = 0;
        if (std::sscanf(line, "startup_ns %lld", &value) == 1) run.startupMs = value / 1e6;
        if (std::sscanf(line, "peak_rss_kb %lld", &value) == 1) run.peakMb = value / 1024.0;
    }
    pclose(out);
    return run;
}

void BM_StartUpToFirstPaint(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const Run run = RunProbe();
        if (run.startupMs == 0) state.SkipWithError("the probe did not report");
        state.SetIterationTime(run.startupMs / 1e3);
        peak = std::max(peak, run.peakMb);
    }
    state.counters["peak_rss_after_go_MB"] = peak;
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Iterations(5)->Repetitions(5)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

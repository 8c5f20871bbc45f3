// AddY into a Trend chart without redrawing: one and twenty variables, statistics off and on
// (when on, each add makes its variable's statistics due; nothing here reads them), rings of 1000
// and 100000 samples; with `kept` the store's block extremes are current (as after a redraw), so
// every add folds its sample into them.
#include "trend/trend.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The chart's fonts want a GUI application; benchmarks run headless. The application lives
// until the process ends (destroying it after main has returned is not safe).
void EnsureApplication() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vgk_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

void BM_TrendAddY(benchmark::State& state) {
    EnsureApplication();
    const auto vars = std::int32_t(state.range(0));
    const bool stat = state.range(1) != 0;
    const auto bufferSize = std::int32_t(state.range(2));
    const bool kept = state.range(3) != 0;
    auto t = vgk::NewControl<vgk::trend::Trend>();
    t->initNew();
    t->Frame.AutoRedraw = vgk::VariantFalse;
    t->put_bufferSize(bufferSize);
    if (vars != 1) t->put_VarNum(vars);
    t->UpdateLayout();
    // Fill every ring once, so the measured stores (and statistics passes) run on full rings.
    for (std::int32_t v = 0; v < vars; ++v)
        for (std::int32_t i = 0; i < bufferSize; ++i)
            t->AddY(v, i);
    t->StatEnabled = stat ? vgk::VariantTrue : vgk::VariantFalse;
    if (kept) t->KeepExtremesCurrent();

    std::int32_t v = 0;
    double y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t->AddY(v, y));
        y += 0.5;
        if (++v == vars) v = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(stat ? "samples/s, statistics on" : "samples/s, statistics off") +
                   (kept ? ", extremes kept" : ""));
}
BENCHMARK(BM_TrendAddY)
    ->ArgNames({"vars", "stat", "buffer", "kept"})
    ->ArgsProduct({{1, 20}, {0, 1}, {1000, 100000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

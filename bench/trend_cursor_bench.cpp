// The data cursor of an 800 x 600 Trend chart with five variables of 1000 samples: one drag
// step of a free cursor (the cached picture put back, the cursor drawn over it) against the
// dynamic redraw that the step avoids.
#include "trend/trend.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

void EnsureCursorApplication() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vgk_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

std::shared_ptr<vgk::trend::Trend> MakeCursorChart() {
    EnsureCursorApplication();
    auto t = vgk::NewControl<vgk::trend::Trend>();
    t->initNew();
    t->setExtent(800, 600);
    t->Frame.AutoRedraw = vgk::VariantFalse;
    t->put_VarNum(5);
    for (std::int32_t v = 0; v < 5; ++v) {
        t->Vars[std::size_t(v)].PointShape = 0;
        for (int i = 0; i < 1000; ++i)
            t->AddXY(v, i, 8 * std::sin(i / 30.0 + v));
    }
    t->XMin = 0;
    t->XMax = 999;
    t->XDisplayMin = 0;
    t->XDisplayMax = 999;
    t->CursorMode = 1;
    t->CreateBackBuffer();
    t->UpdateLayout();
    t->RedrawAll();
    t->DragKind = vgk::trend::DataCursor;
    return t;
}

void BM_TrendCursorDragStep(benchmark::State& state) {
    auto t = MakeCursorChart();
    const vgk::RectI p = t->Tracks[0].PlotRect;
    int k = 0;
    for (auto _ : state) {
        t->DragCursor(float(p.X + 10 + k % (p.Width - 20)), float(p.Y + p.Height / 2));
        ++k;
    }
}
BENCHMARK(BM_TrendCursorDragStep)->Unit(benchmark::kMicrosecond);

void BM_TrendCursorDynamicRedraw(benchmark::State& state) {
    auto t = MakeCursorChart();
    for (auto _ : state)
        t->vgkRedrawDynamic();
}
BENCHMARK(BM_TrendCursorDynamicRedraw)->Unit(benchmark::kMicrosecond);

} // namespace

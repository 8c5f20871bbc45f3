// Redraws of an 800 x 600 Trend chart with anti-aliasing: one AddY per variable, each followed
// by its dynamic redraw (1, 5 and 20 variables of 1000 samples), the full redraw alone, and the
// two shares of the dynamic redraw: copying the static layer back and stroking the curves.
#include "trend/draw_curves.h"
#include "trend/trend.h"

#include "shared/gdip.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

void EnsureApplication() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vgk_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// A live chart of the given variables, each ring full and the whole ring on display.
std::shared_ptr<vgk::trend::Trend> MakeChart(std::int32_t vars) {
    EnsureApplication();
    auto t = vgk::NewControl<vgk::trend::Trend>();
    t->initNew();
    t->setExtent(800, 600);
    t->Frame.AutoRedraw = vgk::VariantFalse;
    t->Frame.GraphicSmooth = 2;
    if (vars != 1) t->put_VarNum(vars);
    t->UpdateLayout();
    for (std::int32_t v = 0; v < vars; ++v) {
        t->Vars[std::size_t(v)].PointShape = 0;
        t->Vars[std::size_t(v)].LineWidth = 1;
        for (int i = 0; i < 1000; ++i)
            t->AddY(v, 8 * std::sin(i / 30.0 + v));
    }
    // The window on the newest 1000 samples, with the slider at the end so that automatic
    // scrolling keeps it there.
    t->XMax = t->GetMaxLastX();
    t->XMin = t->XMax - 1000;
    t->XDisplayMax = t->XMax;
    t->XDisplayMin = t->XMin;
    t->UpdateXSliderThumb();
    t->RedrawAll();
    return t;
}

void BM_TrendAddYDynamicRedraw(benchmark::State& state) {
    const auto vars = std::int32_t(state.range(0));
    auto t = MakeChart(vars);
    t->Frame.AutoRedraw = vgk::VariantTrue; // every AddY runs the dynamic redraw
    double y = 0;
    for (auto _ : state) {
        for (std::int32_t v = 0; v < vars; ++v)
            benchmark::DoNotOptimize(t->AddY(v, std::sin(y += 0.1)));
    }
    // The window must still show the data, or the redraws measured drew nothing.
    if (t->XDisplayMax < t->GetMaxLastX() - 1 || t->XDisplayMax - t->XDisplayMin < 999)
        state.SkipWithError("the display window left the data");
    state.SetItemsProcessed(state.iterations() * vars);
    state.SetLabel("redraws/s");
}
BENCHMARK(BM_TrendAddYDynamicRedraw)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_TrendFullRedraw(benchmark::State& state) {
    auto t = MakeChart(std::int32_t(state.range(0)));
    for (auto _ : state)
        t->RedrawAll();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("redraws/s");
}
BENCHMARK(BM_TrendFullRedraw)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// The copy share of a dynamic redraw.
void BM_TrendStaticLayerCopy(benchmark::State& state) {
    auto t = MakeChart(1);
    for (auto _ : state)
        vgk::BitBlt(t->Image(), 0, 0, t->SurfaceWidth(), t->SurfaceHeight(), *t->StaticLayerDC, 0,
                    0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrendStaticLayerCopy)->Unit(benchmark::kMillisecond);

// The stroking share: the curve step alone on the control surface.
void BM_TrendCurvesOnly(benchmark::State& state) {
    auto t = MakeChart(std::int32_t(state.range(0)));
    for (auto _ : state) {
        {
            vgk::Graphics g(t->Image());
            t->SetRenderQuality(g, true);
            vgk::trend::DrawCurves(*t, g);
        }
        vgk::ReleasePooledObjects();
        benchmark::DoNotOptimize(t->Image().image().constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrendCurvesOnly)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

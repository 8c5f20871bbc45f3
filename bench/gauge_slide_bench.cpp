// A pointer slide on a 300 x 300 gauge with three bands, three tic sets and three pointers: each
// step is one dynamic pass (static layer restored, pointers and readout drawn anew). Reports
// passes per second.
#include "gauge/gauge.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace vgk::gauge;

void BM_GaugeSlideStep(benchmark::State& state) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char arg0[] = "vgk_bench";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* app =
        QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;

    std::shared_ptr<Gauge> g = vgk::NewControl<Gauge>();
    g->setExtent(300, 300);
    g->initNew();
    g->Frame.AutoRedraw = vgk::VariantFalse;
    g->putProperty(QStringLiteral("BandNum"), vgk::Variant(std::int32_t(3)));
    g->putProperty(QStringLiteral("TicNum"), vgk::Variant(std::int32_t(3)));
    g->putProperty(QStringLiteral("PointerNum"), vgk::Variant(std::int32_t(3)));
    for (int i = 0; i < 3; ++i) {
        GaugeBandRecord& b = g->Bands[std::size_t(i)];
        b.Start = 3.0 * i;
        b.Stop = 3.0 * i + 3;
        b.Shape = i + 1;
        GaugeTicRecord& t = g->Tics[std::size_t(i)];
        t.LineInner = 0.3 + 0.05 * i;
        t.LineOuter = 0.33 + 0.05 * i;
        t.LineShape = i + 1;
        t.Numerical = i == 0 ? vgk::VariantTrue : vgk::VariantFalse;
        GaugePointerRecord& p = g->Pointers[std::size_t(i)];
        p.Value = 2.0 + 3 * i;
        p.Shape = i + 1;
        p.ShadowWidth = 2;
    }
    g->Pointers[0].MouseControl = 1;
    g->Pointers[0].DigitalStyle = DigitalFloating;
    g->Pointers[1].Type = PointerRangeType;
    g->Pointers[1].Start = 1;
    g->RedrawAll();

    // Press on pointer 0 (value 2 at x 78), then slide it by 24 px (1.0) and back.
    const float x0 = 78, y = 165, x1 = 102;
    g->MouseDown(1, 0, x0, y);
    g->MouseMove(1, 0, x0, y);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        g->MouseMove(1, 0, flip ? x1 : x0, y);
    }
    g->MouseUp(1, 0, x0, y);
    state.counters["passes/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GaugeSlideStep)->Unit(benchmark::kMicrosecond);

} // namespace

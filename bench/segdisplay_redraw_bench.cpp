// The SegDisplay's passes on a 400 x 100 control with one 12-cell cluster showing
// "23:59:58.123456" (GraphicSmooth 2): the dynamic pass of every clock and blink tick for a
// slanted seven-segment cell (LedType 1 at 80 degrees) and an upright sixteen-segment one, the
// full redraw, and the back-buffer copy alone (its share of the dynamic pass). Reports passes per
// second.
#include "segdisplay/segdisplay.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using vgk::segdisplay::SegDisplay;

void EnsureApplication() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char arg0[] = "vgk_bench";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* app =
        QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

std::shared_ptr<SegDisplay> ClockDisplay(std::int32_t ledType, std::int32_t angle) {
    EnsureApplication();
    std::shared_ptr<SegDisplay> d = vgk::NewControl<SegDisplay>();
    d->initNew();
    d->Frame.AutoRedraw = vgk::VariantFalse;
    d->setExtent(400, 100);
    d->Frame.GraphicSmooth = 2;
    auto put = [&](const char* name, const vgk::Variant& v) {
        d->putProperty(QString::fromLatin1(name), v);
    };
    put("LEDBitNum", 12);
    put("LedType", ledType);
    put("ItalicAngle", angle);
    put("LedWidth", 24);
    put("LedHeight", 60);
    put("AlphaText", QStringLiteral("23:59:58.123456"));
    d->RedrawAll();
    return d;
}

void Report(benchmark::State& state) {
    state.counters["passes/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SegDisplayDynamicPass(benchmark::State& state) {
    const bool sixteen = state.range(0) == 2;
    std::shared_ptr<SegDisplay> d = ClockDisplay(sixteen ? 2 : 1, sixteen ? 90 : 80);
    for (auto _ : state)
        d->vgkRedrawDynamic();
    Report(state);
}
BENCHMARK(BM_SegDisplayDynamicPass)->Arg(1)->Arg(2);

void BM_SegDisplayFullRedraw(benchmark::State& state) {
    std::shared_ptr<SegDisplay> d = ClockDisplay(1, 80);
    for (auto _ : state)
        d->RedrawAll();
    Report(state);
}
BENCHMARK(BM_SegDisplayFullRedraw);

void BM_SegDisplayBackBufferCopy(benchmark::State& state) {
    std::shared_ptr<SegDisplay> d = ClockDisplay(1, 80);
    for (auto _ : state)
        vgk::BitBlt(d->Image(), 0, 0, d->SurfaceWidth(), d->SurfaceHeight(), *d->BackBuffer, 0, 0);
    Report(state);
}
BENCHMARK(BM_SegDisplayBackBufferCopy);

} // namespace

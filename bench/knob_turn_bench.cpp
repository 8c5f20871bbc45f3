// Turning a 300 x 300 knob with a gear body, two annulars, two tic sets and a caption: each drag
// step is one full pass (the static layer, unchanged, put back from the back buffer; body, rotor,
// mark and readout drawn anew). Reports steps per second of CPU time; the wall-clock time is the
// Time column. A second case runs the full redraw after a change of the static layer (an
// annular's colour), which draws everything.
#include "knob/knob.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace vgk::knob;

std::shared_ptr<Knob> BenchKnob() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char arg0[] = "vgk_bench";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* app =
        QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    std::shared_ptr<Knob> k = vgk::NewControl<Knob>();
    k->setExtent(300, 300);
    k->initNew();
    k->Frame.AutoRedraw = vgk::VariantFalse;
    k->KnobShape = BodyGear72;
    k->KnobWidth = 140;
    k->KnobHeight = 140;
    k->KnobShadowWidth = 3;
    k->putProperty(QStringLiteral("AnnularNum"), vgk::Variant(std::int32_t(2)));
    k->Annulars[0].StartAngle = 135;
    k->Annulars[0].SpanAngle = 270;
    k->Annulars[0].Radius = 0.95;
    k->Annulars[1].Radius = 0.85;
    k->Annulars[1].EndWidth = 12;
    k->putProperty(QStringLiteral("TicNum"), vgk::Variant(std::int32_t(2)));
    k->Tics[1].LineNum = 50;
    k->Tics[1].Numerical = vgk::VariantFalse;
    k->Tics[1].LineRadius = 0.76;
    k->putProperty(QStringLiteral("CaptionNum"), vgk::Variant(std::int32_t(1)));
    k->Captions[0].Y = 0.93;
    k->RedrawAll();
    return k;
}

void BM_KnobTurnStep(benchmark::State& state) {
    std::shared_ptr<Knob> k = BenchKnob();
    // Pressed right of the centre, then swung between two points 10 degrees apart.
    k->MouseDown(1, 0, 250, 150);
    k->MouseMove(1, 0, 250, 150);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        k->MouseMove(1, 0, flip ? 248.5f : 250.f, flip ? 167.4f : 150.f);
    }
    k->MouseUp(1, 0, 250, 150);
    state.counters["steps/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KnobTurnStep)->Unit(benchmark::kMicrosecond);

void BM_KnobFullRedraw(benchmark::State& state) {
    std::shared_ptr<Knob> k = BenchKnob();
    const vgk::ArgbColor colours[] = {vgk::ArgbFromBits(0xFFFF0000u),
                                      vgk::ArgbFromBits(0xFFFF0101u)};
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        k->Annulars[0].FillEndColor = colours[flip];
        k->RedrawAll();
    }
    state.counters["passes/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KnobFullRedraw)->Unit(benchmark::kMicrosecond);

} // namespace

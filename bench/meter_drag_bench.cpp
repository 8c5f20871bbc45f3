// A hand drag on a 300 x 300 dial: each step is one dynamic pass (static layer restored, hands
// drawn anew). The three-hand dial (a needle, a mark and an arc) and the finished dial (zones, two
// scales with numbers, captions, one needle); the three-hand dial's full redraw. Timed by the wall
// clock: passes per second as an operator sees them.
#include "meter/meter.h"
#include "meter/tests/dial_fixtures.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using vgk::meter::Meter;

void StartApplication() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char arg0[] = "vgk_bench";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* app = QGuiApplication::instance()
                                      ? nullptr
                                      : new QGuiApplication(argc, argv);
    (void)app;
}

// Finds a point on hand 0, presses there, then swings the hand by about 30 degrees and back.
void Drag(benchmark::State& state, Meter& dial) {
    Meter* m = &dial;
    const double cx = 150, cy = 150, r = 60;
    double a = 0;
    for (int deg = 0; deg < 360; ++deg) {
        a = deg * 3.14159265358979 / 180;
        if (m->HitTestHand(float(cx + r * std::cos(a)), float(cy + r * std::sin(a))) == 0) break;
    }
    const float x0 = float(cx + r * std::cos(a)), y0 = float(cy + r * std::sin(a));
    const float x1 = float(cx + r * std::cos(a + 0.5)), y1 = float(cy + r * std::sin(a + 0.5));
    m->MouseDown(1, 0, x0, y0);
    m->MouseMove(1, 0, x0, y0);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        m->MouseMove(1, 0, flip ? x1 : x0, flip ? y1 : y0);
    }
    m->MouseUp(1, 0, x0, y0);
    state.counters["passes/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// 300 x 300, a round bordered panel with its glass shine, three hands: a needle with a shadow
// (the one the mouse drags), a mark and an arc.
std::shared_ptr<Meter> ThreeHandDial() {
    StartApplication();
    std::shared_ptr<Meter> m = vgk::NewControl<Meter>();
    m->initNew();
    m->setExtent(300, 300);
    m->Frame.BorderMode = 2;
    m->Frame.BorderShape = 1;
    m->put_HandNum(3);
    m->Hands[0].Shape = 10;
    m->Hands[0].ShadowWidth = 3;
    m->Hands[0].MouseControl = 1;
    m->Hands[0].Value = 50;
    m->Hands[1].Type = 1;
    m->Hands[1].Value = 30;
    m->Hands[2].Type = 2;
    m->Hands[2].Value = 70;
    m->RedrawAll();
    return m;
}

void BM_MeterHandDragStep(benchmark::State& state) {
    std::shared_ptr<Meter> m = ThreeHandDial();
    Drag(state, *m);
}
BENCHMARK(BM_MeterHandDragStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The full redraw of the same dial: HandValue set with AutoRedraw on runs one per value.
void BM_MeterFullRedraw(benchmark::State& state) {
    std::shared_ptr<Meter> m = ThreeHandDial();
    m->Frame.AutoRedraw = vgk::VariantTrue;
    m->put_HandID(0);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        m->put_HandValue(flip ? 40 : 60);
    }
    state.counters["passes/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MeterFullRedraw)->Unit(benchmark::kMicrosecond)->UseRealTime();


void BM_MeterFinishedDialDragStep(benchmark::State& state) {
    StartApplication();
    std::shared_ptr<Meter> m = vgk::meter::testing::NewDial(300);
    vgk::meter::testing::PutFinishedDial(*m);
    m->RedrawAll();
    Drag(state, *m);
}
BENCHMARK(BM_MeterFinishedDialDragStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

// Filling a 400 x 400 ellipse on a surface in each gradient mode, as one drawing pass does:
// pooled path and brush, the fill, and the release at the end of the pass.
#include "shared/drawkit.h"
#include "shared/gdip.h"

#include "platform/surface/surface.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FillPathGradient(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    vgk::InitGDIPlus(false);
    vgk::Surface surface(400, 400);
    vgk::Graphics g(surface);
    g.setSmoothingMode(vgk::SmoothingMode::AntiAlias);
    const vgk::RectI rect{0, 0, 400, 400};
    for (auto _ : state) {
        vgk::Path* path = vgk::PoolPath();
        path->addEllipseI(rect);
        vgk::FillPathGradient(g, path, rect, vgk::ArgbColor(0xFFFFA040u),
                              vgk::ArgbColor(0xFF203080u), mode);
        vgk::ReleasePooledObjects();
    }
    benchmark::DoNotOptimize(surface.image().constBits());
    state.SetLabel(mode == 3 ? "path gradient" : mode == 0 ? "solid" : "linear");
    vgk::TerminateGDIPlus();
}
BENCHMARK(BM_FillPathGradient)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace

// The Trend with the peer benchmarks' workload (the shared bench-peers folder's common.h): a
// window of `points` samples per series, per frame one AddY per series and one dynamic redraw
// into the chart's image, then the probe at the middle sample of series 0. With "stats" the
// chart keeps its statistics, so every redraw computes the visible ones too; with "narrow" the
// curves never take the 512-bit road, as on a processor without AVX-512.
//   usage: trend_peer_bench width height series points frames antialias(0/1) [dynamic|stats|narrow]
#include "common.h"

#include "trend/draw_axes.h"
#include "trend/draw_curves.h"
#include "trend/trend.h"

#include "shared/gdip.h"

#include <memory>
#include <utility>

int main(int argc, char** argv) {
    const Args a = parseArgs(argc, argv, "dynamic|stats|narrow");
    const bool stats = a.extra == "stats";
    const bool narrow = a.extra == "narrow";
    vgk::trend::SetWideColumns(!narrow);
    useOffscreenPlatform();
    QApplication app(argc, argv);

    auto t = vgk::NewControl<vgk::trend::Trend>();
    t->initNew();
    t->setExtent(a.w, a.h);
    t->Frame.AutoRedraw = vgk::VariantFalse;
    t->Frame.GraphicSmooth = a.aa ? 2 : 0;
    t->StatEnabled = stats ? vgk::VariantTrue : vgk::VariantFalse;
    t->put_VarNum(a.series);
    t->put_bufferSize(a.points);
    t->Scales[0].DisplayMin = kYMin;
    t->Scales[0].DisplayMax = kYMax;
    for (int s = 0; s < a.series; ++s) {
        vgk::trend::VarRecord& v = t->Vars[std::size_t(s)];
        v.PointShape = 0;
        v.LineWidth = 1;
        v.LineColorARGB = vgk::ArgbColor(seriesColor(s).rgba());
    }
    t->UpdateLayout();
    Rings rings(a.series, a.points);
    for (int i = 0; i < a.points; ++i)
        for (int s = 0; s < a.series; ++s)
            t->AddY(s, rings.at(s, i));
    // The window on the newest samples, the slider at the end so that scrolling keeps it there.
    t->XMax = t->GetMaxLastX();
    t->XMin = t->XMax - (a.points - 1);
    t->XDisplayMax = t->XMax;
    t->XDisplayMin = t->XMin;
    t->UpdateXSliderThumb();
    t->RedrawAll();

    auto frame = [&] {
        rings.push();
        const int newest = a.points - 1;
        for (int s = 0; s < a.series; ++s)
            t->AddY(s, rings.at(s, newest));
        t->vgkRedrawDynamic();
        // The probe: the middle sample of series 0 through the chart's own maps.
        const int mid = a.points / 2;
        const double x = t->XDisplayMin + mid;
        const vgk::RectI plot = t->Tracks[0].PlotRect;
        const auto xm = vgk::trend::XAxisMap(*t, plot, t->XDisplayMin, t->XDisplayMax);
        const auto ym = vgk::trend::ValueAxisMap(*t, t->Scales[0]);
        const int px = int(std::lround(xm.PositionOfAxis(x)));
        const int py = int(std::lround(ym.PositionOfAxis(rings.at(0, mid))));
        return probeImage(std::as_const(*t).Image().image(), px, py);
    };
    const Timing timing = timeFrames(a.frames, frame);
    const char* const variant = stats ? "stats" : narrow ? "narrow" : "dynamic";
    report("trend", variant, a, timing);
    saveIfAsked(variant, std::as_const(*t).Image().image());
    return 0;
}

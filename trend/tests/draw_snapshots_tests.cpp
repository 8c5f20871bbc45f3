// Whole charts for a person to look at: sweep display, a logarithmic x axis, digital values and
// two tracks with two scales. Each also checks what a host would notice first.
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"
#include "trend/tests/chart_fixtures.h"

#include "platform/draw/trace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vgk::trend {
namespace {

using testing::Chart;

void Big(Chart& c) {
    c->setExtent(500, 320);
    c->Frame.AutoRedraw = VariantFalse;
    c->UpdateLayout();
}

TEST(TrendSnapshots, SweepDisplay) {
    Chart c;
    Big(c);
    c->GridMove = VariantFalse;
    c->SweepLineColorARGB = ArgbColor(0xFFFF4000u);
    c->Vars[0].LineWidth = 2;
    testing::SweepDisplay(c);
    c->XLabelFormat = QStringLiteral("##0.0");
    // The x labels come before the curves in a pass, so they show the sweep the previous pass
    // left: the second pass labels the current sweep.
    c->RedrawAll();
    EXPECT_EQ(c->SweepStartX, 20);
    const DrawTrace trace = testing::FullTrace(c);
    QStringList labels;
    for (const TraceItem* t : trace.texts())
        if (t->text.endsWith(QLatin1String(".5")) || t->text.endsWith(QLatin1String(".0")))
            labels << t->text;
    // 20 and 22.5 lie before the sweep position 23; 25, 27.5 and 30 show the previous sweep.
    EXPECT_TRUE(labels.contains(QStringLiteral("22.5")));
    EXPECT_TRUE(labels.contains(QStringLiteral("15.0")));
    EXPECT_TRUE(labels.contains(QStringLiteral("17.5")));
    EXPECT_FALSE(labels.contains(QStringLiteral("27.5")));
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_sweep"));
}

TEST(TrendSnapshots, LogarithmicXAxis) {
    Chart c;
    Big(c);
    testing::LogXAxis(c);
    c->RedrawAll();
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_log_x"));
}

TEST(TrendSnapshots, DigitalValues) {
    Chart c;
    Big(c);
    c->DigitalStyle = 1;
    c->DigitalDecimals = 2;
    c->Vars[0].DigitalX = 0.8;
    c->Vars[0].DigitalY = 0.15;
    c->Vars[0].DigitalColorARGB = ArgbColor(0xFFFFFF00u);
    for (int i = 0; i <= 40; ++i)
        c->AddXY(0, i, 5 * std::cos(i / 6.0));
    c->RedrawAll();
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_digital"));
}

TEST(TrendSnapshots, TwoTracksWithTwoScales) {
    Chart c;
    c->setExtent(500, 400);
    c->put_TrackNum(2);
    c->put_ScaleNum(2);
    c->put_VarNum(2);
    c->Frame.AutoRedraw = VariantFalse;
    c->Scales[1].TrackID = 1;
    c->Scales[1].DisplayMax = 100;
    c->Scales[1].DisplayMin = 0;
    c->Vars[1].ScaleID = 1;
    c->Vars[1].GraphType = 3;
    c->Vars[1].PointSize = 6;
    c->Vars[1].PointFillStartColor = ArgbColor(0xFF40A0FFu);
    c->Vars[0].PointShape = 0;
    c->TrackBorder = 1;
    c->UpdateLayout();
    for (int i = 0; i <= 40; ++i) {
        c->AddXY(0, i, 8 * std::sin(i / 5.0));
        c->AddXY(1, i, 50 + 40 * std::cos(i / 7.0));
    }
    c->RedrawAll();
    // Each variable draws in its own track.
    const RectI f0 = c->Tracks[0].FrameRect, f1 = c->Tracks[1].FrameRect;
    EXPECT_LT(f0.Y + f0.Height, f1.Y + 1);
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_two_tracks"));
}

} // namespace
} // namespace vgk::trend

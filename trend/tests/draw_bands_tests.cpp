// Bands and digital values through the draw trace and the surface.
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"
#include "trend/draw_bands.h"
#include "trend/tests/chart_fixtures.h"

#include "platform/draw/trace.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vgk::trend {
namespace {

using testing::Chart;

using test::FillsOf;

using testing::DynamicTrace;
using testing::FullTrace;

// Colour used only by the bands, so FillsOf picks out just their fills.
constexpr ArgbColor BandColor = 0x80FF8000u;

TEST(TrendBands, XBandsAcrossTheTrackClippedAndOnePixelAtLeast) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->XBandNum = 4;
    c->XBands.resize(4);
    // On the 0 to 40 window these are a band with reversed ends, one wholly left of the window,
    // one a thousandth wide, and one with equal ends.
    const struct { double start, stop; } bands[] = {{30, 10}, {-5, -1}, {20, 20.001}, {25, 25}};
    for (int i = 0; i < 4; ++i)
        c->XBands[std::size_t(i)] =
            XBandRecord{bands[i].start, bands[i].stop, ArgbColor(BandColor), {}, {}};
    const DrawTrace trace = FullTrace(c);
    const auto fills = FillsOf(trace, BandColor);
    const RectI p = c->Tracks[0].PlotRect;
    // Pixels per x unit. For example, a plot 400 wide gives 10, so the 30 to 10 band runs from
    // X+100 to X+300.
    const double px = p.Width / 40.0;
    ASSERT_EQ(fills.size(), 3u); // the band left of the window is skipped
    // Reversed ends are drawn from the smaller to the larger. Each edge is rounded on its own, and
    // the width is the difference of the rounded edges.
    EXPECT_EQ(fills[0],
              QRectF(std::nearbyint(p.X + 10 * px), p.Y,
                     std::nearbyint(p.X + 30 * px) - std::nearbyint(p.X + 10 * px), p.Height));
    // The 20 to 20.001 band, narrower than a pixel, is widened to one pixel.
    EXPECT_EQ(fills[1].width(), 1);
    // The 25 to 25 band still gives a fill, but one of zero width.
    EXPECT_EQ(fills[2].width(), 0); // equal ends: no width at all
    // Every band fill is clipped to the track.
    for (const TraceItem* it : trace.of(TraceKind::FillRect)) {
        if (it->colors.at(0) == BandColor) {
            EXPECT_TRUE(it->clipped);
        }
    }
    // In the sweep display there are no x bands.
    c->DisplayMode = 1;
    EXPECT_TRUE(FillsOf(FullTrace(c), BandColor).empty());
}

// A band of a zoomed-in chart reaches far beyond the 16-bit pixel range; it shows its visible
// part instead of ending the band step (and the later bands).
TEST(TrendBands, FarReachingBandShowsItsVisiblePart) {
    // A window one ten-thousandth wide makes a unit span a very large number of pixels, so both
    // bands reach far past the frame.
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->XDisplayMin = 20;
    c->XDisplayMax = 20.0001;
    c->XBandNum = 2;
    c->XBands.resize(2);
    c->XBands[0] = XBandRecord{0, 20.00005, ArgbColor(BandColor), {}, {}};
    c->XBands[1] = XBandRecord{20.00005, 1000, ArgbColor(0xFF00FF00u), {}, {}};
    const DrawTrace trace = FullTrace(c);
    const RectI f = c->Tracks[0].FrameRect, p = c->Tracks[0].PlotRect;
    const auto first = FillsOf(trace, BandColor), second = FillsOf(trace, 0xFF00FF00u);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // 20.00005, where the bands meet, is the middle of the window. Both bands must share that
    // rounded edge.
    const int mid = int(std::nearbyint(p.X + p.Width / 2.0));
    EXPECT_LE(first[0].left(), f.X);
    EXPECT_EQ(first[0].right(), mid);
    EXPECT_EQ(second[0].left(), mid);
    EXPECT_GE(second[0].right(), f.X + f.Width);
}

TEST(TrendBands, YBandsAreStaticWithoutXBandsAndFollowTheScale) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->YBandNum = 1;
    c->YBands.resize(1);
    c->YBands[0].Start = 0;
    c->YBands[0].Stop = 5;
    c->YBands[0].Color = ArgbColor(BandColor);
    c->RedrawAll();
    const RectI l = c->Scales[0].LabelRect, f = c->Tracks[0].FrameRect;
    // The scale's 20 units run from 10 at the top to -10 at the bottom. For example, a label rect
    // 200 high puts y5 at Y+50 and y0 at Y+100.
    const int y5 = int(std::nearbyint(5 * l.Height / 20.0 + l.Y));
    const int y0 = int(std::nearbyint(10 * l.Height / 20.0 + l.Y));
    // In the kept static layer, so a dynamic redraw does not draw it again.
    EXPECT_TRUE(FillsOf(DynamicTrace(c), BandColor).empty());
    const auto fills = FillsOf(FullTrace(c), BandColor);
    ASSERT_EQ(fills.size(), 1u);
    // The band spans the frame's width, not just the plot's.
    EXPECT_EQ(fills[0], QRectF(f.X, y5, f.Width, y0 - y5));
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_bands"));
}

// Digital values are drawn in the dynamic pass, so DynamicTrace sees them.
TEST(TrendDigitalValues, CentredOnTheirPointWithTheirDecimals) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->put_VarNum(2);
    c->DigitalStyle = 1;
    c->DigitalDecimals = 3;
    c->Vars[0].DigitalX = 0.5;
    c->Vars[0].DigitalY = 0.5;
    // The second variable, of GraphType 2, is expected to show "1" without the three decimals.
    c->Vars[1].GraphType = 2;
    c->Vars[1].DigitalX = 0.25;
    c->Vars[1].DigitalY = 0.75;
    c->AddXY(0, 1, 2.5);
    c->AddXY(1, 1, 1);
    const DrawTrace trace = DynamicTrace(c);
    std::vector<const TraceItem*> texts;
    for (const TraceItem* t : trace.texts())
        if (t->text == QLatin1String("2.500") || t->text == QLatin1String("1")) texts.push_back(t);
    ASSERT_EQ(texts.size(), 2u);
    // The texts are measured with the chart's font 0 on a scratch surface, to get the sizes the
    // centring subtracts.
    Surface s(10, 10);
    Graphics g(s);
    const auto font = FontEntry(c->Fonts, 0);
    const TextSize a = MeasureText(g, QStringLiteral("2.500"), *font);
    const TextSize b = MeasureText(g, QStringLiteral("1"), *font);
    EXPECT_EQ(texts[0]->text, QStringLiteral("2.500"));
    // DigitalX and DigitalY place the text's centre on a 200-pixel scale (0.5 gives 100, 0.25
    // gives 50, 0.75 gives 150). Half the measured size is then taken off and rounded.
    EXPECT_EQ(texts[0]->layout.X, std::nearbyint(100 - a.Width / 2.0));
    EXPECT_EQ(texts[0]->layout.Y, std::nearbyint(100 - a.Height / 2.0));
    EXPECT_EQ(texts[1]->layout.X, std::nearbyint(50 - b.Width / 2.0));
    EXPECT_EQ(texts[1]->layout.Y, std::nearbyint(150 - b.Height / 2.0));
}

} // namespace
} // namespace vgk::trend

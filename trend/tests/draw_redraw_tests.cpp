// The redraw passes as a host sees them: what the full and the dynamic redraw leave on the
// control surface, the track faces and frames, the engine-down rule and printing.
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"
#include "trend/tests/chart_fixtures.h"

#include "platform/draw/trace.h"
#include "shared/gdip.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vgk::trend {
namespace {

using testing::Chart;

// Painted before a redraw so that any pixel still holding this colour afterwards is known to have
// been left untouched.
constexpr ArgbColor Marker = 0xFF123456u;

// Clears the whole surface to one colour through a Graphics opened on it.
void Paint(Surface& s, ArgbColor c) {
    Graphics g(s);
    g.clear(c);
}

// The test is half-open on both axes: a frame with X 10 and Width 5 covers columns 10 to 14, so
// column 15 counts as outside. Only the first TrackNum tracks are checked.
bool InsideAnyFrame(const Trend& t, int x, int y) {
    for (std::int32_t i = 0; i < t.TrackNum; ++i) {
        const RectI& f = t.Tracks[std::size_t(i)].FrameRect;
        if (x >= f.X && x < f.X + f.Width && y >= f.Y && y < f.Y + f.Height) return true;
    }
    return false;
}

TEST(TrendRedraw, EngineDownDrawsNothingAndReportsNothing) {
    Chart c;
    TerminateGDIPlus(); // the chart was the only user: the engine stops
    // The engine must really be down here, or the checks below would only cover the normal drawing
    // path.
    ASSERT_EQ(GdiPlusToken(), 0u);
    // With the marker painted over the whole image, any drawing by the calls below would change
    // these pixels.
    Paint(c->Image(), Marker);
    EXPECT_NO_THROW(c.call("vgkRedraw"));
    EXPECT_NO_THROW(c.call("vgkRedrawDynamic"));
    EXPECT_NO_THROW(c.call("Refresh"));
    // Both a central pixel and a corner pixel must keep the marker, so neither the plot nor the
    // border was drawn.
    EXPECT_EQ(test::PixelAt(c->Image(), 100, 100), Marker);
    EXPECT_EQ(test::PixelAt(c->Image(), 1, 1), Marker);
    ASSERT_EQ(InitGDIPlus(false), 0); // the chart's Terminate gives this use back
}

// Every pixel outside the track frames must match the full redraw. At least one pixel inside a
// frame must differ, which shows the dynamic pass drew the new samples.
TEST(TrendRedraw, DynamicRedrawKeepsEveryStaticPixel) {
    Chart c;
    c->TrackBorder = 1;
    // The first batch cycles through the values -2 to 2, from i % 5 - 2.
    for (int i = 0; i <= 20; ++i)
        c->AddXY(0, i, (i % 5) - 2.0);
    c->RedrawAll();
    // copy() takes a deep copy, so the later redraw into the surface cannot change this reference
    // image.
    const QImage full = c->Image().image().copy();
    // The second batch runs from 2 to 8 (8 - i % 7), away from the first curve, so curve pixels
    // must change.
    for (int i = 21; i <= 40; ++i)
        c->AddXY(0, i, 8.0 - (i % 7));
    c->vgkRedrawDynamic();
    const QImage dyn = c->Image().image().copy();
    test::WriteSnapshot(dyn, QStringLiteral("trend_redraw_dynamic"));
    int differences = 0, curveChanges = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) {
            const bool same = test::PixelAt(full, x, y) == test::PixelAt(dyn, x, y);
            // Frame pixels may legitimately change; only the rest of the image has to stay equal.
            if (InsideAnyFrame(*c.t, x, y))
                curveChanges += same ? 0 : 1;
            else
                differences += same ? 0 : 1;
        }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(curveChanges, 0); // the new samples were drawn
}

// The dynamic redraw repaints from the static layer that the last full redraw kept, not from the
// current face settings.
TEST(TrendRedraw, DynamicRedrawShowsTheKeptStaticLayer) {
    Chart c;
    c->RedrawAll();
    const ArgbColor face = test::PixelAt(c->Image(), 30, 30);
    // A face change without a full redraw stays invisible to the dynamic redraw.
    c->Tracks[0].FillStartColor = ArgbColor(0xFFFF0000u);
    // GradientMode 0 makes the face a plain fill of the start colour, so the final check can
    // expect red at the sampled pixel.
    c->Tracks[0].GradientMode = 0;
    c->vgkRedrawDynamic();
    EXPECT_EQ(test::PixelAt(c->Image(), 30, 30), face);
    // Only the full redraw, reached here through its dispatch name, rebuilds the static layer with
    // the new face.
    c.call("vgkRedraw");
    EXPECT_TRUE(test::ColorNear(test::PixelAt(c->Image(), 30, 30), 0xFFFF0000u));
}

TEST(TrendRedraw, TrackFrameIsASunkenFrameOfEightLines) {
    Chart c;
    c->TrackBorder = 1;
    // With no variables, no curve lines are mixed into the traced DrawLine items.
    c->VarNum = 0;
    // Distinct shadow and border colours make the frame's lines easy to find and to tell apart.
    c->Frame.BorderShadow = ArgbColor(0xFF010203u);
    c->Frame.BorderColor = ArgbColor(0xFF0A0B0Cu);
    const DrawTrace trace = testing::FullTrace(c);
    // The frame lines lie on the PlotRect edges, not on the FrameRect.
    const RectI p = c->Tracks[0].PlotRect;
    std::vector<const TraceItem*> lines = trace.of(TraceKind::DrawLine);
    // The frame starts with the first line in the border shadow's colour.
    const auto start = std::find_if(lines.begin(), lines.end(), [](const TraceItem* it) {
        return it->penColor == ArgbColor(0xFF010203u);
    });
    // Eight lines must follow the start, or reading lines[0..7] below would run past the end.
    ASSERT_GE(lines.end() - start, 8);
    // Dropping the lines recorded before the frame makes index 0 the frame's first line.
    lines.erase(lines.begin(), start);
    const struct {
        ArgbColor color;
        QPointF a, b;
    } expected[8] = {
        {ArgbFromBits(0xFF010203u), QPointF(p.X, p.Y), QPointF(p.X + p.Width, p.Y)},
        {ArgbFromBits(0xFF010203u), QPointF(p.X, p.Y + p.Height), QPointF(p.X, p.Y)},
        {ArgbFromBits(0xFFFFFFFFu), QPointF(p.X + p.Width, p.Y), QPointF(p.X + p.Width, p.Y + p.Height)},
        {ArgbFromBits(0xFFFFFFFFu), QPointF(p.X + p.Width, p.Y + p.Height), QPointF(p.X, p.Y + p.Height)},
        {ArgbFromBits(0xFF808080u), QPointF(p.X + 1, p.Y + 1), QPointF(p.X + p.Width - 1, p.Y + 1)},
        {ArgbFromBits(0xFF808080u), QPointF(p.X + 1, p.Y + p.Height - 1), QPointF(p.X + 1, p.Y + 1)},
        {ArgbFromBits(0xFF0A0B0Cu), QPointF(p.X + p.Width - 1, p.Y + 1),
         QPointF(p.X + p.Width - 1, p.Y + p.Height - 1)},
        {ArgbFromBits(0xFF0A0B0Cu), QPointF(p.X + p.Width - 1, p.Y + p.Height - 1),
         QPointF(p.X + 1, p.Y + p.Height - 1)},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[std::size_t(i)]->penColor, expected[i].color);
        // This is an ASSERT so that points[1] is never read from a shorter list.
        ASSERT_EQ(lines[std::size_t(i)]->points.size(), 2u);
        EXPECT_EQ(lines[std::size_t(i)]->points[0], expected[i].a);
        EXPECT_EQ(lines[std::size_t(i)]->points[1], expected[i].b);
    }
}

// The face fill must come before the curves in the trace, or it would paint over them.
TEST(TrendRedraw, TrackFaceFillsTheFrameRectBeforeTheCurves) {
    Chart c;
    c->Tracks[0].GradientMode = 0;
    c->Tracks[0].FillStartColor = ArgbColor(0xFF204060u);
    // Two samples give exactly one curve segment to look for.
    c->AddXY(0, 1, 0);
    c->AddXY(0, 2, 1);
    const DrawTrace trace = testing::FullTrace(c);
    const RectI f = c->Tracks[0].FrameRect;
    // A value of -1 means not found. faceAt keeps the first match, while curveAt is overwritten
    // and ends at the last clipped black line.
    std::ptrdiff_t faceAt = -1, curveAt = -1;
    for (std::size_t i = 0; i < trace.items.size(); ++i) {
        const TraceItem& it = trace.items[i];
        if (faceAt < 0 && it.kind == TraceKind::FillRect && !it.colors.empty() &&
            it.colors[0] == ArgbColor(0xFF204060u) &&
            it.bounds == QRectF(f.X, f.Y, f.Width, f.Height))
            faceAt = std::ptrdiff_t(i);
        if ((it.kind == TraceKind::DrawLine || it.kind == TraceKind::DrawLines) && it.clipped &&
            it.penColor == ArgbColor(0xFF000000u))
            curveAt = std::ptrdiff_t(i);
    }
    EXPECT_GE(faceAt, 0);
    // This holds only if the last curve line comes after the face fill.
    EXPECT_GT(curveAt, faceAt);
}

TEST(TrendRedraw, PrintPicStretchesTheSurfaceAtTheTargetsResolution) {
    Chart c;
    c->RedrawAll();
    // At 192 dpi, half an inch is 96 pixels.
    Surface target(500, 500);
    target.setDpi(192, 192);
    Paint(target, Marker);
    // 0.5 inch at 192 dpi = 96 pixels; the 200-pixel surface becomes 192 pixels (1 inch).
    c.call("PrintPic", {Variant(std::int32_t(target.hDC())), Variant(0.5), Variant(0.5),
                        Variant(1.0), Variant(1.0)});
    // The printing flag is cleared again once the print returns.
    EXPECT_EQ(c->PrintingPicture, VariantFalse);
    // Pixel 95 lies just before the 96-pixel offset and must keep the marker.
    EXPECT_EQ(test::PixelAt(target, 95, 95), Marker);
    // 96 + 192 is the first pixel past the printed square, which ends at 287.
    EXPECT_EQ(test::PixelAt(target, 96 + 192, 96 + 192), Marker);
    EXPECT_NE(test::PixelAt(target, 96, 96), Marker);
    // The printed square's centre, 96 + 96, maps to the surface centre (100,100). The tolerance of
    // 8 allows for resampling.
    EXPECT_TRUE(test::ColorNear(test::PixelAt(target, 96 + 96, 96 + 96),
                                test::PixelAt(c->Image(), 100, 100), 8));

    Surface untouched(50, 50);
    Paint(untouched, Marker);
    // A zero width and height must leave the target untouched.
    c->PrintPic(std::int32_t(untouched.hDC()), 0, 0, 0, 0);
    c->PrintPic(0x7FFFFFF0, 0, 0, 1, 1); // no such device context
    // The flag is also cleared after prints that draw nothing.
    EXPECT_EQ(c->PrintingPicture, VariantFalse);
    EXPECT_EQ(test::PixelAt(untouched, 10, 10), Marker);
}

// While PrintingPicture is true, both redraw methods leave the image alone, but Refresh still
// draws.
TEST(TrendRedraw, RedrawMethodsWaitForAPrintButRefreshDoesNot) {
    Chart c;
    c->RedrawAll();
    c->PrintingPicture = VariantTrue;
    // The marker is painted after the full redraw, so any later redraw would overwrite it.
    Paint(c->Image(), Marker);
    c.call("vgkRedraw");
    c.call("vgkRedrawDynamic");
    EXPECT_EQ(test::PixelAt(c->Image(), 100, 100), Marker);
    c.call("Refresh");
    EXPECT_NE(test::PixelAt(c->Image(), 100, 100), Marker);
    // Restores the flag before the chart is destroyed.
    c->PrintingPicture = VariantFalse;
}

} // namespace
} // namespace vgk::trend

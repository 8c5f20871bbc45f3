// The data cursor: its x map, the drag and the keys of a hosted chart, the lines, the value box
// and the cursor window it draws, and the cursor-only redraw.
#include "platform/runtime/format.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"
#include "trend/tests/hosted_chart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vgk::trend {
namespace {

using testing::HostedChart;

// The curve's line colour, so a trace can tell curve lines from cursor lines.
constexpr ArgbColor CurveColor = 0xFF1050C0u;
// The cursor's colour, set in the constructor; tests find the cursor's lines in a trace by it.
constexpr ArgbColor CursorColor = 0xFFE02020u;
// The fill that marks the value box and the cursor window among a trace's filled paths.
constexpr ArgbColor WindowFill = 0xFFFFFFE0u;

// A chart with variable 0 at x 0..100 (one sample per unit), range 0..100, window lo..hi, the
// cursor in that mode.
struct CursorChart : HostedChart {
    // Builds the whole chart before any test runs. The mode goes through the property put by name,
    // not a field. XSpan is set to hi - lo so the window and the span agree. The layout and a full
    // redraw come before the events are cleared, so tests see only the events their own actions
    // raise.
    CursorChart(std::int32_t mode, double lo, double hi, int width = 500, int height = 300,
                std::int32_t orientation = 0)
        : HostedChart(width, height) {
        t->Frame.AutoRedraw = VariantFalse;
        t->Orientation = orientation;
        t->Vars[0].LineColorARGB = CurveColor;
        t->Vars[0].PointShape = 0;
        for (int i = 0; i <= 100; ++i)
            t->AddXY(0, i, 5 * std::sin(i / 8.0));
        std::vector<Variant> args{Variant(mode)};
        t->invokeByName(QStringLiteral("CursorMode"), DispKind::PropertyPut, args);
        t->CursorColorARGB = CursorColor;
        t->XMin = 0;
        t->XMax = 100;
        t->XDisplayMin = lo;
        t->XDisplayMax = hi;
        t->XSpan = hi - lo;
        t->UpdateLayout();
        t->RedrawAll();
        events.clear();
    }
    // Track 0's plot rectangle, the area that inPlot and the pixel mapping measure against.
    const RectI& plot() const { return t->Tracks[0].PlotRect; }
    // Maps fractions of the plot to a point. With window 20..60, fx 0.5 lands on x 40 and fx 0.25
    // on x 30.
    QPointF inPlot(double fx, double fy) const {
        const RectI& p = plot();
        return {p.X + fx * p.Width, p.Y + fy * p.Height};
    }
    // Records what f draws into the chart's image.
    DrawTrace traceOf(const std::function<void()>& f) { return test::TraceOf(t->Image(), f); }
};

// Checks that pixel to x and x to pixel are inverses over one 400-pixel track that starts at pixel
// 100, with a window of 13..23, so each unit is 40 pixels.
TEST(TrendCursorMap, ScrollAndSweepPixelsAndValuesMapBothWays) {
    HostedChart h(600, 300);
    // Scroll cases: with direction 0, x 18 is 5 units into the window, so 100 + 200 = 300.
    // Direction 1 counts from the far end, so 15.5 lies 7.5 units from 23 and lands at 100 + 300 =
    // 400. Sweep cases: x from SweepStartX 20 runs from the track's start, so 21.5 lands at 160.
    // Older x lands one span of 10 further on, so 15 lands where 25 would, at 300.
    const RectI track{100, 20, 400, 200};
    h->XDisplayMin = 13;
    h->XDisplayMax = 23;
    const struct {
        std::int32_t mode, direction;
        double x, pixel;
    } cases[] = {
        {0, 0, 23, 500}, {0, 0, 18, 300}, {0, 1, 23, 100}, {0, 1, 15.5, 400},
        // Sweep: T 20, E 23, S 10, sweep line at 220.
        {1, 0, 21.5, 160}, {1, 0, 15, 300}, {1, 0, 20, 100},
        {1, 1, 21.5, 440}, {1, 1, 15, 300},
    };
    h->SweepStartX = 20;
    h->SweepNewestX = 23;
    for (const auto& c : cases) {
        h->DisplayMode = c.mode;
        h->Direction = c.direction;
        // The sweep line sits where the newest x, 23, maps: 3 units × 40 from the start edge. That
        // is 220 for direction 0, or 500 - 120 = 380 for direction 1.
        h->SweepLinePos = c.direction == 0 ? 220 : 380;
        EXPECT_DOUBLE_EQ(h->CursorPixelOfX(track, c.x), c.pixel) << c.mode << c.direction << c.x;
        EXPECT_DOUBLE_EQ(h->CursorXOfPixel(track, c.pixel), c.x) << c.mode << c.direction << c.x;
    }
    // A window without span is a division by zero, not an infinity.
    h->DisplayMode = 0;
    // A zero-span window must raise an error instead of returning a pixel.
    h->XDisplayMin = h->XDisplayMax;
    EXPECT_ANY_THROW(h->CursorPixelOfX(track, 20));
}

// Each case starts a fresh mode-2 chart, presses one key and checks the new cursor x, the new
// window, what was redrawn and the events. In the first case, a step past the end 60 moves the
// window by half its span of 40, to 40..80. In the Page Up case, Page Up moves by a whole span
// from 30, and the result is clamped at XMin 0, so the window becomes 0..40.
TEST(TrendCursorKeys, StepAndPageTheDataCursorAndScrollTheWindow) {
    const struct {
        const char* name;
        double lo, hi, cursor;
        int key;
        double x, newLo, newHi;
        bool dynamic;
    } cases[] = {
        {"Right at the window's end scrolls half a window", 20, 60, 60, Qt::Key_Right, 61, 40, 80, true},
        {"Left inside the window", 20, 60, 40, Qt::Key_Left, 39, 20, 60, false},
        {"Page Up stops at XMin", 10, 50, 30, Qt::Key_PageUp, 0, 0, 40, true},
        {"Page Down already at the end", 60, 100, 90, Qt::Key_PageDown, 100, 60, 100, false},
        {"End", 20, 60, 30, Qt::Key_End, 60, 20, 60, false},
        {"Home", 20, 60, 30, Qt::Key_Home, 20, 20, 60, false},
        {"a letter leaves the cursor", 20, 60, 33, Qt::Key_A, 33, 20, 60, false},
    };
    for (const auto& c : cases) {
        CursorChart h(2, c.lo, c.hi);
        h->CursorX = c.cursor;
        // No press has happened yet, so the clicked track is still 0 and keys act on it.
        ASSERT_EQ(h->ClickTrackID, 0) << "keys work before the first press";
        // Only the letter case passes a text with the key.
        const DrawTrace trace = h.traceOf([&] { h.key(c.key, c.key == Qt::Key_A ? "a" : ""); });
        EXPECT_DOUBLE_EQ(h->CursorX, c.x) << c.name;
        EXPECT_DOUBLE_EQ(h->XDisplayMin, c.newLo) << c.name;
        EXPECT_DOUBLE_EQ(h->XDisplayMax, c.newHi) << c.name;
        // A dynamic redraw draws the curve; a cursor-only redraw draws only the cursor.
        EXPECT_EQ(!test::LinesOf(trace, CurveColor).empty(), c.dynamic) << c.name;
        EXPECT_FALSE(test::LinesOf(trace, CursorColor).empty()) << c.name;
        // CursorChange must come before KeyDown and must carry the cursor's new x.
        ASSERT_GE(h.events.size(), 2u);
        EXPECT_EQ(h.events[0].name, "CursorChange") << c.name;
        EXPECT_DOUBLE_EQ(h.events[0].args[0].toDouble(), c.x) << c.name;
        EXPECT_EQ(h.events[1].name, "KeyDown") << c.name;
    }

    // Orientation 1: Down steps forward; Left and Right move the pointer's other coordinate by a
    // pixel, kept inside the clicked track.
    {
        // In a vertical chart Down is the forward step along x. Left and Right move CursorPointX
        // instead, and it stops at the plot's left edge p.X.
        CursorChart h(2, 20, 60, 500, 300, 1);
        h->CursorX = 40;
        h.key(Qt::Key_Down);
        EXPECT_DOUBLE_EQ(h->CursorX, 41);
        const RectI& p = h.plot();
        h->CursorPointX = p.X + 1;
        h.key(Qt::Key_Left);
        EXPECT_EQ(h->CursorPointX, p.X);
        h.key(Qt::Key_Left);
        EXPECT_EQ(h->CursorPointX, p.X);
        EXPECT_DOUBLE_EQ(h->CursorX, 41);
    }

    // After a press outside every track the keys do nothing and raise no KeyDown.
    CursorChart h(2, 20, 60);
    h->CursorX = 40;
    // A press at (2, 2) is outside every track, so ClickTrackID becomes -1. From then on keys
    // neither move the cursor nor raise KeyDown; only KeyUp reaches the host.
    h.press(Qt::LeftButton, {2, 2});
    h.release(Qt::LeftButton, {2, 2});
    EXPECT_EQ(h->ClickTrackID, -1);
    h.events.clear();
    h.key(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(h->CursorX, 40);
    EXPECT_EQ(h.names(), (QStringList{"KeyUp"}));
}

// A step scrolls only when the cursor crosses the window edge it is moving towards. From 80, Left
// goes to 79 with no scroll. From 20, Left goes to 19 and scrolls half a span, to 0..40. With
// direction 1, Left raises x: from 60 it goes to 61 and the window shifts to 40..80.
TEST(TrendCursorKeys, AStepScrollsOnlyPastTheEdgeItMovesTowards) {
    // Window 20..60 of the data 0..100; the cursor may stand outside it (set by the host).
    const struct {
        std::int32_t direction;
        double cursor;
        int key;
        double x, newLo, newHi;
    } cases[] = {
        {0, 80, Qt::Key_Left, 79, 20, 60},  {0, 10, Qt::Key_Right, 11, 20, 60},
        {0, 20, Qt::Key_Left, 19, 0, 40},   {1, 10, Qt::Key_Left, 11, 20, 60},
        {1, 80, Qt::Key_Right, 79, 20, 60}, {1, 60, Qt::Key_Left, 61, 40, 80},
        {1, 20, Qt::Key_Right, 19, 0, 40},
    };
    for (const auto& c : cases) {
        CursorChart h(2, 20, 60);
        h->Direction = c.direction;
        // The direction is changed after construction, so the layout is recomputed before the keys
        // are mapped.
        h->UpdateLayout();
        h->CursorX = c.cursor;
        h.key(c.key);
        const std::string what = std::to_string(c.direction) + " from " + std::to_string(c.cursor);
        EXPECT_DOUBLE_EQ(h->CursorX, c.x) << what;
        EXPECT_DOUBLE_EQ(h->XDisplayMin, c.newLo) << what;
        EXPECT_DOUBLE_EQ(h->XDisplayMax, c.newHi) << what;
    }
}

// Pressing in the plot's middle starts a data-cursor drag at x 40. Moving to a quarter across sets
// x 30, and that step must draw cursor lines but no curve.
TEST(TrendCursorDrag, ADragStepRedrawsOnlyTheCursorOverTheCachedPicture) {
    CursorChart h(2, 20, 60);
    const QPointF at = h.inPlot(0.5, 0.5); // x 40
    h.press(Qt::LeftButton, at);
    EXPECT_EQ(h->DragKind, DataCursor);
    EXPECT_DOUBLE_EQ(h->CursorX, 40);
    const QPointF to = h.inPlot(0.25, 0.3); // x 30
    h.events.clear();
    const DrawTrace trace = h.traceOf([&] { h.move(Qt::LeftButton, to); });
    EXPECT_DOUBLE_EQ(h->CursorX, 30);
    EXPECT_TRUE(test::LinesOf(trace, CurveColor).empty()) << "no curve is drawn";
    ASSERT_FALSE(test::LinesOf(trace, CursorColor).empty());

    // Every pixel that differs from the cache lies on something the step drew.
    const QImage& now = h->Image().image();
    const QImage& cache = h->CursorCacheDC->image();
    QRectF drawn;
    for (const TraceItem& item : trace.items)
        if (item.kind != TraceKind::DrawImage && item.kind != TraceKind::Clear)
            drawn = drawn.united(item.bounds.adjusted(-2, -2, 2, 2));
    int differing = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != cache.pixel(x, y)) {
                ++differing;
                // The pixel's centre is tested, so a pixel that only touches a bound's edge does
                // not count as covered.
                ASSERT_TRUE(drawn.contains(x + 0.5, y + 0.5)) << x << "," << y;
            }
    EXPECT_GT(differing, 0);
    // The drag step raises CursorChange before MouseMove, and nothing else.
    EXPECT_EQ(h.names(), (QStringList{"CursorChange", "MouseMove"}));
}

// A mode-1 cursor dragged past the track stops one pixel inside the frame. There x is the window's
// end exactly: 20 on the left at x 2, 60 on the right at x 499. The cursor's track stays 0.
TEST(TrendCursorDrag, AFreeCursorStopsExactlyAtTheWindowEdgesOutsideTheTracks) {
    CursorChart h(1, 20, 60);
    const RectI f = h->Tracks[0].FrameRect;
    h.press(Qt::LeftButton, h.inPlot(0.5, 0.5));
    h.move(Qt::LeftButton, {2, h.inPlot(0, 0.5).y()}); // left of every track
    EXPECT_EQ(h->CursorPointX, f.X + 1);
    EXPECT_EQ(h->CursorX, 20);
    EXPECT_EQ(h->CursorTrackID, 0);
    h.move(Qt::LeftButton, {499, h.inPlot(0, 0.5).y()});
    EXPECT_EQ(h->CursorPointX, f.X + f.Width - 1);
    EXPECT_EQ(h->CursorX, 60);
}

TEST(TrendCursorDrag, ACursorChangeHandlerMovesTheCursorByReference) {
    CursorChart h(2, 20, 60);
    // The handler writes through the Variant pointer it is given, so the press places the cursor
    // at 42 instead of 40.
    h.handler = [](const QString& name, std::span<Variant*> args) {
        if (name == "CursorChange") *args[0] = Variant(42.0);
    };
    const DrawTrace trace = h.traceOf([&] { h.press(Qt::LeftButton, h.inPlot(0.5, 0.5)); });
    EXPECT_DOUBLE_EQ(h->CursorX, 42);
    // Rounds the pixel of x 42 and adds 1 for the width-2 cursor. A line whose two ends both sit
    // on that column is the cursor line drawn at the handler's x.
    const int pixel = int(std::lround(h->CursorPixelOfX(h.plot(), 42))) + 1; // CursorWidth 2
    bool found = false;
    for (const auto& [a, b] : test::LineEndsOf(trace, CursorColor))
        found = found || (a.x() == pixel && b.x() == pixel);
    EXPECT_TRUE(found) << "the line stands at the handler's x";
}

// The pointer crosses the line at 100 and at 250 on a 300-wide chart. At 100 the window sits 12
// pixels to the right; at 250 it would not fit, so its right edge sits 12 pixels to the left. In
// both cases the window's bottom is 12 pixels above the pointer's y of 150.
TEST(TrendCursorWindow, ValueBoxAndWindowStandBesideTheCrossingAndFlipAtTheEdge) {
    for (const double crossing : {100.0, 250.0}) {
        CursorChart h(1, 20, 60, 300, 300);
        // The drag state is set directly, with no press, so the drawing puts the line under
        // CursorPointX.
        h->DragKind = DataCursor; // a free cursor being dragged: the line under the pointer
        h->CursorPointX = std::int32_t(crossing);
        h->CursorPointY = 150;
        h->CursorWindowText = QStringLiteral("X: 1.25 Y: 3.50");
        const DrawTrace trace = h.traceOf([&] {
            Graphics g(h->Image());
            h->DrawCursorAndWindow(g, 1);
        });
        std::vector<QRectF> boxes;
        // Among the filled paths whose first colour is WindowFill, the value box is drawn first
        // and the cursor window second.
        for (const TraceItem* item : trace.of(TraceKind::FillPath))
            if (!item->colors.empty() && item->colors[0] == WindowFill) boxes.push_back(item->bounds);
        ASSERT_EQ(boxes.size(), 2u);
        const QRectF& value = boxes[0];
        const QRectF& window = boxes[1];
        Graphics g(h->Image());
        const TextSize text = MeasureText(g, h->CursorWindowText, *FontEntry(h->Fonts, 0));
        // The window is 2 pixels wider than its text as measured in font 0.
        EXPECT_EQ(window.width(), text.Width + 2);
        EXPECT_EQ(window.bottom(), 150 - 12);
        if (crossing == 100)
            EXPECT_EQ(window.left(), crossing + 12);
        else
            EXPECT_EQ(window.right(), crossing - 12) << "flipped left of the crossing";
        // The value box: left of the clicked track (scale on the near side), centred on the line.
        EXPECT_EQ(value.right(), h.plot().X - 2);
        EXPECT_NEAR(value.center().y(), 150, 1);
    }
}

// The value is read a quarter of the way down the scale's label rectangle. It is interpolated from
// DisplayMax at the top, so at that height it is DisplayMax less a quarter of the scale's range.
// Each label format must yield a text with one more decimal place.
TEST(TrendCursorWindow, ValueTextHasOneDecimalMoreThanTheScaleLabels) {
    CursorChart h(2, 20, 60);
    ScaleRecord& sc = h->Scales[0];
    const RectI& r = sc.LabelRect;
    const int y = r.Y + r.Height / 4;
    const double v = sc.DisplayMax - (sc.DisplayMax - sc.DisplayMin) * (y - r.Y) / r.Height;
    for (const auto& [format, pattern] : {std::pair{"##0.00", "##0.000"}, std::pair{"0", "0.0"},
                                          std::pair{"##0.0", "##0.00"}}) {
        sc.LabelFormat = QString::fromLatin1(format);
        EXPECT_EQ(h->CursorValueText(0, 0, y), Format(v, QString::fromLatin1(pattern))) << format;
    }
}

// Font index 7 lies past the font list; the full redraw must reset it to 0 and still draw the
// window text and the cursor lines.
TEST(TrendCursorWindow, AFontIndexPastTheListIsResetBeforeTheTextsAreMeasured) {
    // As a bag from another chart can leave it: the cursor must still show.
    CursorChart h(2, 20, 60);
    h->CursorX = 40;
    h->CursorWindowTextFontID = 7;
    const DrawTrace trace = h.traceOf([&] { h->RedrawAll(); });
    EXPECT_EQ(h->CursorWindowTextFontID, 0);
    bool windowText = false;
    for (const TraceItem* item : trace.texts())
        windowText = windowText || item->text == h->CursorWindowText;
    EXPECT_TRUE(windowText);
    EXPECT_FALSE(test::LinesOf(trace, CursorColor).empty());
}

// With a shadow width of 2147483647, nothing may be drawn beyond a 50-pixel margin around the 500
// × 300 image. The cursor lines are still drawn, but the window text is not drawn at all.
TEST(TrendCursorWindow, AShadowBeyondThePixelRangeEndsTheBoxesNotWrapsThem) {
    // A bag stores the shadow width unchecked: the shifted box would leave the 32-bit range.
    CursorChart h(2, 20, 60);
    h->CursorX = 40;
    h->CursorWindowText = QStringLiteral("x");
    h->CursorWindowShadowWidth = 2147483647;
    const DrawTrace trace = h.traceOf([&] { h->RedrawAll(); });
    EXPECT_TRUE(test::ReachingOutside(trace, QRectF(-50, -50, 600, 400)).empty());
    EXPECT_FALSE(test::LinesOf(trace, CursorColor).empty());
    for (const TraceItem* item : trace.texts())
        EXPECT_NE(item->text, h->CursorWindowText);
}

// A press and release in the middle of a gradient-filled cursor window is saved as one picture per
// orientation. The only assertion is that the press moved the cursor off 0.
TEST(TrendCursorWindow, SnapshotsInBothOrientations) {
    for (const std::int32_t orientation : {0, 1}) {
        CursorChart h(2, 20, 60, 500, 350, orientation);
        h->CursorWindowText = QStringLiteral("X: 40  Y: 1.2");
        h->CursorWindowBackGradientMode = 2;
        h.press(Qt::LeftButton, h.inPlot(0.5, 0.5));
        h.release(Qt::LeftButton, h.inPlot(0.5, 0.5));
        test::WriteSnapshot(h->Image().image(),
                            orientation == 0 ? "trend_cursor_h" : "trend_cursor_v");
        EXPECT_NE(h->CursorX, 0);
    }
}

} // namespace
} // namespace vgk::trend

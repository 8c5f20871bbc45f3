// The x slider, the scale sliders and panning, worked with the mouse of a hosted chart.
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"
#include "trend/tests/hosted_chart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vgk::trend {
namespace {

using testing::HostedChart;

// A 500 x 300 chart whose plot is 400 pixels wide from x 50: range 0..100, window 20..60.
struct XWindow : HostedChart {
    int reports = 0;
    XWindow() : HostedChart(500, 300) {
        widget.setPropertyChangedHandler([this](const QString&) { ++reports; });
        t->AreaLeft = 0.1;
        t->AreaRight = 0.9;
        t->XMin = 0;
        t->XMax = 100;
        t->XDisplayMin = 20;
        t->XDisplayMax = 60;
        t->XSpan = 40;
        t->UpdateLayout();
        t->RedrawAll();
        events.clear();
    }
    QPointF centre(const RectI& r) const { return {r.X + 3.5, r.Y + 5.0}; }
    double sliderY() const { return t->XSliderStartHandle.Y + 5.0; }
    double trackY() const {
        const RectI& p = t->Tracks[0].PlotRect;
        return p.Y + p.Height / 2.0;
    }
};

TEST(TrendXSlider, HandleBodyAndPanDragsMoveTheWindowWithoutReports) {
    {
        XWindow h;
        ASSERT_EQ(h->Tracks[0].PlotRect.X, 50);
        ASSERT_EQ(h->Tracks[0].PlotRect.Width, 400);
        ASSERT_EQ(h->XSliderStartHandle.X, 126); // round(130 - 3.5), halves to even
        ASSERT_EQ(h->XSliderEndHandle.X, 286);
    }
    const struct {
        const char* name;
        Qt::MouseButton button;
        int fromX; // 0: the start handle's centre, 1: the end handle's
        bool onTrack;
        double toX;
        double min, max;
    } cases[] = {
        {"start handle to plot start + 50", Qt::LeftButton, 0, false, 100, 12.5, 60},
        {"end handle to plot start + 350", Qt::LeftButton, 1, false, 400, 20, 87.5},
        {"body 40 px right", Qt::LeftButton, 200, false, 240, 30, 70},
        {"body 80 px left", Qt::LeftButton, 200, false, 120, 0, 40},
        {"body far right stops at XMax", Qt::LeftButton, 200, false, 490, 60, 100},
        {"pan 40 px right", Qt::RightButton, 200, true, 240, 30, 70},
        {"pan 40 px left, middle button", Qt::MiddleButton, 200, true, 160, 10, 50},
        {"pan far left stops at XMin + span", Qt::RightButton, 200, true, -300, 0, 40},
    };
    for (const auto& c : cases) {
        XWindow h;
        QPointF from = c.fromX == 0   ? h.centre(h->XSliderStartHandle)
                       : c.fromX == 1 ? h.centre(h->XSliderEndHandle)
                                      : QPointF(c.fromX, c.onTrack ? h.trackY() : h.sliderY());
        QPointF to(c.toX, from.y());
        h.drag(c.button, from, {to});
        EXPECT_DOUBLE_EQ(h->XDisplayMin, c.min) << c.name;
        EXPECT_DOUBLE_EQ(h->XDisplayMax, c.max) << c.name;
        EXPECT_DOUBLE_EQ(h->XSpan, 40) << c.name << ": the stored span is left as it was";
        EXPECT_EQ(h->DragKind, NoDrag) << c.name;
        EXPECT_EQ(h.reports, 0) << c.name;
        QStringList expected{"MouseDown", "Pan", "MouseMove", "MouseUp"};
        if (c.onTrack) expected.insert(0, "TrackClick");
        if (c.button == Qt::LeftButton) expected << "Click";
        EXPECT_EQ(h.names(), expected) << c.name;
    }
}

TEST(TrendXSlider, TheScrolledWindowMovesTheThumbAtTheNextDrawingOnly) {
    for (const bool autoRedraw : {true, false}) {
        XWindow h;
        h->Frame.AutoRedraw = autoRedraw ? VariantTrue : VariantFalse;
        const RectI start = h->XSliderStartHandle, end = h->XSliderEndHandle;
        // The range grows to 0..200; the end handle (centre 286.5 + 3.5) keeps its 160 pixels
        // from the slider's end: the window ends at 200 - 160 / 400 * 200 and keeps its span.
        h->AddXY(0, 200, 1);
        EXPECT_DOUBLE_EQ(h->XDisplayMax, 120);
        EXPECT_DOUBLE_EQ(h->XDisplayMin, 80);
        EXPECT_DOUBLE_EQ(h->get_XSpan(), 40);
        if (!autoRedraw) {
            EXPECT_EQ(h->XSliderStartHandle, start) << "no drawing yet: the thumb stays";
            h->vgkRedrawDynamic();
        }
        // The start handle at round(50 + 80 * 2 - 3.5) = 206, the end handle where it was.
        EXPECT_EQ(h->XSliderStartHandle.X, 206) << autoRedraw;
        EXPECT_EQ(h->XSliderEndHandle, end) << autoRedraw;
    }
}

TEST(TrendXSlider, StartHandlePastTheEndSwitchesAndStepsTheEndInTheSameMove) {
    XWindow h;
    h.press(Qt::LeftButton, h.centre(h->XSliderStartHandle));
    EXPECT_EQ(h->DragKind, XSliderStart);
    h.move(Qt::LeftButton, {400, h.sliderY()});
    EXPECT_EQ(h->DragKind, XSliderEnd);
    EXPECT_DOUBLE_EQ(h->XDisplayMin, 20);
    EXPECT_DOUBLE_EQ(h->XDisplayMax, 87.5);
    EXPECT_EQ(h.names(), (QStringList{"MouseDown", "Pan", "Pan", "MouseMove"}));

    // The end handle pulled back past the start's centre only switches (no start step follows),
    // and within one handle of the other's centre nothing moves.
    h.events.clear();
    h.move(Qt::LeftButton, {100, h.sliderY()});
    EXPECT_EQ(h->DragKind, XSliderStart);
    EXPECT_DOUBLE_EQ(h->XDisplayMin, 20);
    EXPECT_DOUBLE_EQ(h->XDisplayMax, 87.5);
    EXPECT_EQ(h.names(), (QStringList{"Pan", "MouseMove"}));
}

TEST(TrendXSlider, WhatNamesNoItemOrHasNoLengthChangesNothingButStillRaisesPan) {
    // Hidden slider: a press on a handle starts no drag and runs no further test.
    {
        XWindow h;
        h->XSliderVisible = VariantFalse;
        h.drag(Qt::LeftButton, h.centre(h->XSliderStartHandle), {{100, h.sliderY()}});
        EXPECT_DOUBLE_EQ(h->XDisplayMin, 20);
        EXPECT_EQ(h.names(), (QStringList{"MouseDown", "MouseMove", "MouseUp", "Click"}));
    }
    // A last track without width: the step's division fails, the window stays.
    {
        XWindow h;
        h->Tracks[0].PlotRect.Width = 0;
        h.drag(Qt::LeftButton, h.centre(h->XSliderStartHandle), {{100, h.sliderY()}});
        EXPECT_DOUBLE_EQ(h->XDisplayMin, 20);
        EXPECT_TRUE(std::isfinite(h->XDisplayMin));
        EXPECT_TRUE(h.find("Pan"));
    }
    // A TrackClick handler naming a track that does not exist: the pan does nothing; one that
    // names another track pans over that track's length.
    for (const int track : {9, 1}) {
        XWindow h;
        h->put_TrackNum(2);
        h->Tracks[1].PlotRect.Width = 500; // track 1 longer than track 0
        h.handler = [&](const QString& name, std::span<Variant*> args) {
            if (name == "TrackClick") *args[0] = Variant(std::int32_t(track));
        };
        const RectI& p = h->Tracks[0].PlotRect;
        h.drag(Qt::RightButton, {200, p.Y + 5.0}, {{240, p.Y + 5.0}});
        EXPECT_EQ(h->ClickTrackID, track);
        EXPECT_DOUBLE_EQ(h->XDisplayMax, track == 9 ? 60 : 56) << track;
        EXPECT_TRUE(h.find("Pan"));
    }
}

// Scale 0 from -10 to 10 on a 200-pixel strip from y 50 (Orientation 0), left of the tracks.
struct ScaleStrip : HostedChart {
    ScaleStrip(double displayMax, double displayMin, bool invert = false)
        : HostedChart(500, 300) {
        ScaleRecord& sc = t->Scales[0];
        sc.Max = 10;
        sc.Min = -10;
        sc.DisplayMax = displayMax;
        sc.DisplayMin = displayMin;
        sc.Invert = invert ? VariantTrue : VariantFalse;
        sc.LabelRect = RectI{20, 50, 10, 200};
        t->RedrawAll();
        events.clear();
    }
    const ScaleRecord& sc() const { return t->Scales[0]; }
};

TEST(TrendScaleSlider, HandlesSitOnTheirValuesAndFollowTheDrag) {
    {
        ScaleStrip h(5, -5);
        EXPECT_EQ(h.sc().DisplayMaxHandle, (RectI{20, 96, 10, 7})); // round(96.5)
        EXPECT_EQ(h.sc().DisplayMinHandle, (RectI{20, 196, 10, 7}));
    }
    const struct {
        const char* name;
        bool invert;
        bool grabMax;
        double toY;
        double max, min;
    } cases[] = {
        {"max handle to y 100", false, true, 100, 5, -5},
        {"max handle far above clamps at Max", false, true, -40, 10, -5},
        {"min handle to y 230", false, false, 230, 8, -8},
        {"max handle within one handle of the other", false, true, 195, 8, -5},
        {"inverted: max handle to y 200", true, true, 200, 5, -5},
    };
    for (const auto& c : cases) {
        ScaleStrip h(8, -5, c.invert);
        const RectI& grab = c.grabMax ? h.sc().DisplayMaxHandle : h.sc().DisplayMinHandle;
        h.drag(Qt::LeftButton, {grab.X + 5.0, grab.Y + 3.5}, {{25, c.toY}});
        EXPECT_DOUBLE_EQ(h.sc().DisplayMax, c.max) << c.name;
        EXPECT_DOUBLE_EQ(h.sc().DisplayMin, c.min) << c.name;
        EXPECT_TRUE(h.find("Pan")) << c.name;
    }
}

TEST(TrendScaleSlider, BodyDragKeepsTheSpanAndAMinHandlePastTheMaxSwitches) {
    ScaleStrip h(8, -5); // handle centres at y 69.5 and 199.5
    h.drag(Qt::LeftButton, {25, 150}, {{25, 170}});
    EXPECT_DOUBLE_EQ(h.sc().DisplayMax, 6); // 20 px down = 2 units lower
    EXPECT_DOUBLE_EQ(h.sc().DisplayMin, -7);

    ScaleStrip s(8, -5);
    const RectI m = s.sc().DisplayMinHandle;
    s.press(Qt::LeftButton, {m.X + 5.0, m.Y + 3.5});
    EXPECT_EQ(s->DragHandleIsMin, 1);
    s.move(Qt::LeftButton, {25, 40}); // beyond the max handle's centre: only the switch
    EXPECT_EQ(s->DragHandleIsMin, 0);
    EXPECT_DOUBLE_EQ(s.sc().DisplayMin, -5);
    s.move(Qt::LeftButton, {25, 50}); // now the max handle follows
    EXPECT_DOUBLE_EQ(s.sc().DisplayMax, 10);
}

TEST(TrendScaleSlider, AStaleDragIndexChangesNothingButStillRaisesPan) {
    // A hover test between press and move can leave the drag indexes at -1.
    for (const std::int32_t kind : {ScaleSliderBody, ScaleSliderHandle}) {
        ScaleStrip h(8, -5);
        h->DragKind = kind;
        h->DragScale = -1;
        h->DragHandleScale = -1;
        h->MouseMove(1, 0, 25, 120);
        EXPECT_DOUBLE_EQ(h.sc().DisplayMax, 8) << kind;
        EXPECT_DOUBLE_EQ(h.sc().DisplayMin, -5) << kind;
        EXPECT_EQ(h.names(), (QStringList{"Pan", "MouseMove"})) << kind;
    }
    // A strip without length: the division fails, the range stays.
    ScaleStrip z(8, -5);
    z->Scales[0].LabelRect.Height = 0;
    z->DragKind = ScaleSliderBody;
    z->DragScale = 0;
    z->MouseMove(1, 0, 25, 120);
    EXPECT_DOUBLE_EQ(z.sc().DisplayMax, 8);
    EXPECT_TRUE(std::isfinite(z.sc().DisplayMin));
}

TEST(TrendSliderHandles, FourShapesAreDrawnWithTheirCornersAndReliefLines) {
    test::TraceCanvas canvas(80, 30);
    const RectI r{0, 0, 7, 10};
    const struct {
        std::int32_t shape;
        std::vector<PointI> corners;
    } cases[] = {
        {PointUp, {{0, 9}, {0, 3}, {3, 0}, {7, 3}, {7, 9}}},
        {PointDown, {{0, 0}, {7, 0}, {7, 6}, {3, 10}, {0, 6}}},
        {PointLeft, {{0, 3}, {3, 0}, {7, 0}, {7, 10}, {3, 10}}},
        {PointRight, {{0, 0}, {6, 0}, {7, 3}, {6, 10}, {0, 10}}},
    };
    for (const auto& c : cases) {
        const DrawTrace trace = test::TraceOf(canvas.surface, [&] {
            Trend::DrawSliderHandle(canvas.g(), c.shape, r);
        });
        const auto polygons = trace.of(TraceKind::FillPolygon);
        ASSERT_EQ(polygons.size(), 1u) << c.shape;
        const TraceItem* fill = polygons[0];
        EXPECT_EQ(fill->colors.at(0), ArgbColor(0xFFC0C0C0u));
        std::vector<PointI> got;
        for (const QPointF& p : fill->points)
            got.push_back(PointI{int(p.x()), int(p.y())});
        EXPECT_EQ(got, c.corners) << c.shape;
        EXPECT_FALSE(test::LinesOf(trace, ArgbColor(0xFF696969u)).empty());
        EXPECT_FALSE(test::LinesOf(trace, ArgbColor(0xFFFFFFFFu)).empty());
    }
    // An unknown shape draws nothing.
    EXPECT_TRUE(test::TraceOf(canvas.surface, [&] { Trend::DrawSliderHandle(canvas.g(), 4, r); })
                    .items.empty());

    // The picture of the four shapes side by side.
    canvas.g().clear(ArgbColor(0xFF808080u));
    for (int s = 0; s < 4; ++s)
        Trend::DrawSliderHandle(canvas.g(), s, RectI{8 + 18 * s, 8, s >= 2 ? 10 : 7, s >= 2 ? 7 : 10});
    test::WriteSnapshot(canvas.surface.image(), "trend_slider_handles");
}

} // namespace
} // namespace vgk::trend

// Pointers: the pointer pass (repair, clamps stored, HitRect, readouts), the hit test, sliding
// with Slide and Change, a container that refuses, a handler that writes the index, and hover.
#include "gauge/gauge.h"
#include "gauge/tests/gauge_fixtures.h"

#include "platform/control/constants.h"
#include "platform/draw/trace.h"
#include "tests/support/test_site.h"
#include "tests/support/trace_find.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace vgk::gauge {
namespace {

using testing::FullTrace;
using testing::GaugePtr;
using testing::NewGauge;

// Events raised, each with its PointerIndex (or -1).
struct Recorder {
    std::vector<std::pair<QString, std::int32_t>> events;
    void attach(Gauge& g) {
        g.advise([this](std::int32_t, const QString& name, std::span<Variant*> args) {
            if (name == QStringLiteral("Slide") || name == QStringLiteral("Change"))
                events.emplace_back(name, args[0]->toLong());
        });
    }
    int count(const char* name) const {
        int n = 0;
        for (const auto& e : events)
            n += e.first == QLatin1String(name) ? 1 : 0;
        return n;
    }
};

// 200 px wide: panel 0.1..0.9 of 0..10, so 16 px is 1.0; a draggable value pointer at 5.
GaugePtr SlideGauge() {
    GaugePtr g = NewGauge(200, 100);
    g->Pointers[0].Value = 5;
    g->Pointers[0].MouseControl = 1;
    g->RedrawAll();
    return g;
}

TEST(GaugePointers, ValuePointerSlidesOneStepPerMove) {
    GaugePtr g = SlideGauge();
    test::RecordingSite site;
    g->setSite(&site);
    Recorder r;
    r.attach(*g);
    // The pointer at x 100 spans 95..105 across y 47..62.
    EXPECT_EQ(g->Pointers[0].HitRect, (RectI{95, 47, 10, 15}));
    g->MouseDown(vbLeftButton, 0, 100, 55);
    EXPECT_EQ(g->GrabbedPointer, 0);
    g->MouseMove(vbLeftButton, 0, 100, 55); // records the position only
    g->MouseMove(vbLeftButton, 0, 100, 55); // moved by 0: no step
    g->MouseMove(vbLeftButton, 0, 116, 55);
    EXPECT_DOUBLE_EQ(g->Pointers[0].Value, 6);
    g->MouseMove(vbLeftButton, 0, 148, 70); // +32 along, the move across is ignored
    EXPECT_DOUBLE_EQ(g->Pointers[0].Value, 8);
    EXPECT_EQ(r.count("Slide"), 2);
    EXPECT_EQ(r.count("Change"), 0);
    EXPECT_EQ(site.requestCount(QStringLiteral("PointerValue")), 2);
    EXPECT_EQ(site.changeCount(QStringLiteral("PointerValue")), 2);
    g->MouseUp(vbLeftButton, 0, 148, 70);
    EXPECT_EQ(r.count("Change"), 1);
    EXPECT_EQ(r.events.back().second, 0);
    EXPECT_EQ(g->GrabbedPointer, -1);
    // Past Max the value stays at 10 and no further Slide is raised.
    g->MouseDown(vbLeftButton, 0, 148, 55);
    g->MouseMove(vbLeftButton, 0, 148, 55);
    g->MouseMove(vbLeftButton, 0, 190, 55);
    g->MouseMove(vbLeftButton, 0, 199, 55);
    EXPECT_DOUBLE_EQ(g->Pointers[0].Value, 10);
    EXPECT_EQ(r.count("Slide"), 3);
    g->setSite(nullptr);
}

TEST(GaugePointers, RefusedValueStaysYetRedrawsAndSlides) {
    GaugePtr g = SlideGauge();
    test::RecordingSite site;
    site.setAnswer(QStringLiteral("PointerValue"), false);
    g->setSite(&site);
    Recorder r;
    r.attach(*g);
    g->MouseDown(vbLeftButton, 0, 100, 55);
    g->MouseMove(vbLeftButton, 0, 100, 55);
    const int repaints = site.repaintCount();
    g->MouseMove(vbLeftButton, 0, 116, 55);
    EXPECT_DOUBLE_EQ(g->Pointers[0].Value, 5);
    EXPECT_EQ(r.count("Slide"), 1);
    EXPECT_GT(site.repaintCount(), repaints);
    EXPECT_FALSE(site.changed(QStringLiteral("PointerValue")));
    g->setSite(nullptr);
}

TEST(GaugePointers, RangePointerMovesItsStopEveryStep) {
    GaugePtr g = NewGauge(200, 100);
    GaugePointerRecord& p = g->Pointers[0];
    p.Type = PointerRangeType;
    p.Start = 2;
    p.Stop = 4;
    p.MouseControl = 1;
    g->RedrawAll();
    // Values 2..4 are x 52..84.
    EXPECT_EQ(g->Pointers[0].HitRect, (RectI{52, 47, 32, 15}));
    Recorder r;
    r.attach(*g);
    g->MouseDown(vbLeftButton, 0, 80, 50);
    g->MouseMove(vbLeftButton, 0, 80, 50);
    g->MouseMove(vbLeftButton, 0, 48, 50); // -2: Stop 2 passes nothing yet
    g->MouseMove(vbLeftButton, 0, 0, 50);  // past Min: Stop 0, below Start
    g->MouseMove(vbLeftButton, 0, 0, 50);  // unchanged, still a step
    EXPECT_DOUBLE_EQ(g->Pointers[0].Stop, 0);
    EXPECT_DOUBLE_EQ(g->Pointers[0].Start, 2);
    EXPECT_EQ(r.count("Slide"), 3);
    // The shape now spans from Stop to Start.
    EXPECT_EQ(g->Pointers[0].HitRect, (RectI{20, 47, 32, 15}));
}

TEST(GaugePointers, HandlerWritingAnyIndexFailsOnlyItsStep) {
    GaugePtr g = SlideGauge();
    int slides = 0;
    g->advise([&](std::int32_t, const QString& name, std::span<Variant*> args) {
        if (name == QStringLiteral("Slide")) {
            ++slides;
            *args[0] = Variant(std::int32_t(500));
        }
    });
    g->MouseDown(vbLeftButton, 0, 100, 55);
    g->MouseMove(vbLeftButton, 0, 100, 55);
    g->MouseMove(vbLeftButton, 0, 116, 55);
    EXPECT_EQ(g->GrabbedPointer, 500);
    g->MouseMove(vbLeftButton, 0, 132, 55); // no pointer 500: the step does nothing
    EXPECT_DOUBLE_EQ(g->Pointers[0].Value, 6);
    EXPECT_EQ(slides, 1);
    g->MouseUp(vbLeftButton, 0, 132, 55);
    EXPECT_EQ(g->GrabbedPointer, -1);
}

TEST(GaugePointers, BackwardAndVerticalPanelsAndDirectionTwo) {
    // Backward: moving right lowers the value; any other direction than 0 or 1 measures no
    // extent, so its slide step does nothing (it is drawn as backward).
    for (std::int32_t direction : {1, 2}) {
        GaugePtr g = SlideGauge();
        g->Panels[0].Direction = direction;
        g->RedrawAll();
        g->MouseDown(vbLeftButton, 0, 100, 55);
        g->MouseMove(vbLeftButton, 0, 100, 55);
        g->MouseMove(vbLeftButton, 0, 116, 55);
        EXPECT_DOUBLE_EQ(g->Pointers[0].Value, direction == 1 ? 4 : 5) << direction;
    }
    // A vertical panel follows the vertical move only.
    GaugePtr g = NewGauge(100, 200);
    g->Panels[0].Orientation = Vertical;
    g->Pointers[0].Value = 5;
    g->Pointers[0].MouseControl = 1;
    g->RedrawAll();
    EXPECT_EQ(g->Pointers[0].HitRect, (RectI{47, 95, 15, 10}));
    g->MouseDown(vbLeftButton, 0, 55, 100);
    g->MouseMove(vbLeftButton, 0, 55, 100);
    g->MouseMove(vbLeftButton, 0, 90, 116);
    EXPECT_DOUBLE_EQ(g->Pointers[0].Value, 6);
}

TEST(GaugePointers, HitTestRules) {
    GaugePtr g = NewGauge(200, 100);
    g->putProperty(QStringLiteral("PointerNum"), Variant(std::int32_t(2)));
    for (GaugePointerRecord& p : g->Pointers) {
        p.Value = 5;
        p.MouseControl = 1;
    }
    g->RedrawAll();
    // Overlapping: the lower index wins; edges belong to the rectangle.
    EXPECT_EQ(g->HitTestPointer(105, 62), 0);
    EXPECT_EQ(g->HitTestPointer(105.5f, 62), -1);
    g->Pointers[0].MouseControl = 0;
    EXPECT_EQ(g->HitTestPointer(100, 50), 1);
    g->Pointers[1].Shape = 0;
    EXPECT_EQ(g->HitTestPointer(100, 50), -1);
    EXPECT_EQ(g->GrabbedPointer, -1);
}

TEST(GaugePointers, HoverShowsTheHandOverADraggablePointer) {
    GaugePtr g = SlideGauge();
    g->MouseMove(0, 0, 100, 55);
    EXPECT_EQ(g->UserControl::get_MousePointer(), 99);
    ASSERT_TRUE(g->UserControl::get_MouseIcon());
    const QImage& icon = g->UserControl::get_MouseIcon()->image();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.text(QStringLiteral("HotspotX")), QStringLiteral("12"));
    EXPECT_EQ(icon.text(QStringLiteral("HotspotY")), QStringLiteral("1"));
    g->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(g->UserControl::get_MousePointer(), 0);
    // A held button with nothing grabbed hit-tests again and starts a slide on the pointer.
    g->MouseMove(vbLeftButton, 0, 100, 55);
    EXPECT_EQ(g->GrabbedPointer, 0);
}

TEST(GaugePointers, PassRepairsClampsAndSkips) {
    GaugePtr g = NewGauge(200, 100);
    g->putProperty(QStringLiteral("PointerNum"), Variant(std::int32_t(3)));
    g->Pointers[0].Value = 15;
    g->Pointers[0].PanelID = 9;
    g->Pointers[1].Inner = g->Pointers[1].Outer;
    g->Pointers[1].HitRect = RectI{1, 2, 3, 4};
    g->Pointers[2].Type = PointerRangeType;
    g->Pointers[2].Shape = 7; // no band shape: an empty path
    g->RedrawAll();
    EXPECT_EQ(g->Pointers[0].Value, 10);
    EXPECT_EQ(g->Pointers[0].PanelID, 0);
    EXPECT_EQ(g->Pointers[1].HitRect, RectI{});
    EXPECT_EQ(g->Pointers[2].HitRect, RectI{});
    // A flat panel ends the pass: nothing of the pointers is drawn.
    g->Panels[0].Start = g->Panels[0].Stop;
    g->Pointers[0].Value = 3;
    const DrawTrace t = FullTrace(*g);
    for (const TraceItem& it : t.items)
        EXPECT_FALSE(it.kind == TraceKind::FillPath && !it.colors.empty() &&
                     it.colors[0] == ArgbFromBits(0xFF0000FFu));
}

TEST(GaugePointers, ReadoutsFixedAndFloating) {
    GaugePtr g = NewGauge(200, 100);
    g->Pointers[0].Value = 2.5;
    g->Pointers[0].DigitalStyle = DigitalFixed;
    g->Pointers[0].DigitalX = 0.25;
    DrawTrace t = FullTrace(*g);
    std::vector<const TraceItem*> texts;
    for (const TraceItem* it : t.texts())
        if (it->text == QStringLiteral("2.5")) texts.push_back(it);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->bounds.center().x(), 50, 1.5);
    // Floating follows the pointer along the axis (x 60); a range pointer shows Stop midway.
    g->Pointers[0].DigitalStyle = DigitalFloating;
    g->Pointers[0].DigitalFontID = 7; // past the list: no readout, the pointer still drawn
    t = FullTrace(*g);
    int shown = 0;
    for (const TraceItem* it : t.texts())
        shown += it->text == QStringLiteral("2.5") ? 1 : 0;
    EXPECT_EQ(shown, 0);
    g->Pointers[0].DigitalFontID = 0;
    g->Pointers[0].Type = PointerRangeType;
    g->Pointers[0].Start = 0;
    g->Pointers[0].Stop = 5;
    t = FullTrace(*g);
    texts.clear();
    for (const TraceItem* it : t.texts())
        if (it->text == QStringLiteral("5.0")) texts.push_back(it);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->bounds.center().x(), 60, 1.5);
}

} // namespace
} // namespace vgk::gauge

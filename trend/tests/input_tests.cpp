// The chart's own window handlers, seen from the host.
#include "platform/automation/stdpicture.h"
#include "platform/control/constants.h"
#include "tests/support/test_site.h"
#include "trend/tests/hosted_chart.h"
#include "trend/trend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vgk::trend {
namespace {

// setExtent is the resize here: the layout it runs fills the track rectangles and the static
// layer, and it is that layout that lets AddY report 1 below.
TEST(TrendResize, LaysOutTheChartAndRaisesResizeSoDataMethodsWork) {
    test::RecordingSite site;
    std::shared_ptr<Trend> t = NewControl<Trend>();
    t->setSite(&site);
    t->initNew();
    std::vector<QString> events;
    t->advise([&](std::int32_t, const QString& name, std::span<Variant*>) { events.push_back(name); });

    t->setExtent(400, 300); // a live control runs Resize on every new size

    // The default area fractions of a 400 x 300 chart place the plot inside the control.
    const RectI plot = t->Tracks[0].PlotRect;
    EXPECT_GT(plot.Width, 0);
    EXPECT_GT(plot.Height, 0);
    EXPECT_LE(plot.X + plot.Width, 400);
    EXPECT_LE(plot.Y + plot.Height, 300);
    EXPECT_EQ(t->StaticLayerDC->width(), 400);
    // The Resize events are counted, not compared as the whole list, so any other event raised on
    // the way does not fail the test.
    EXPECT_EQ(std::count(events.begin(), events.end(), QStringLiteral("Resize")), 1);

    // With a layout, a sample is stored and scrolled: the method reports success.
    EXPECT_EQ(t->AddY(0, 1.5), 1);
    t->setSite(nullptr);
}


using testing::HostedChart;

// Two tracks on a 500 x 400 chart in that orientation, laid out and drawn.
struct TwoTracks : HostedChart {
    // The events raised while this setup sets the orientation, grows the lists to two tracks, lays
    // out and draws are dropped, so each test sees only what its own input raises.
    explicit TwoTracks(std::int32_t orientation) : HostedChart(500, 400) {
        t->Orientation = orientation;
        t->put_TrackNum(2);
        t->UpdateLayout();
        t->RedrawAll();
        events.clear();
    }
    // The halves are taken in floating point, so an odd width such as 7 puts the centre at X + 3.5
    // rather than rounding it.
    static QPointF centre(const RectI& r) { return {r.X + r.Width / 2.0, r.Y + r.Height / 2.0}; }
};

TEST(TrendHover, ThePointerShowsWhatAPressWouldDrag) {
    for (const std::int32_t o : {0, 1}) {
        TwoTracks h(o);
        const RectI& s = h->XSliderStartHandle;
        const RectI& e = h->XSliderEndHandle;
        const RectI& gap0 = h->Tracks[0].PlotRect;
        const RectI& gap1 = h->Tracks[1].PlotRect;
        // In orientation 0 track 0 lies above track 1, so the gap is halfway between track 0's
        // bottom and track 1's top, at x 250. In orientation 1 track 1 lies left of track 0, so it
        // is halfway between track 1's right edge and track 0's left edge, at y 200.
        const QPointF gap = o == 0 ? QPointF(250, (gap0.Y + gap0.Height + gap1.Y) / 2.0)
                                   : QPointF((gap1.X + gap1.Width + gap0.X) / 2.0, 200);
        // The midpoint between the two handle centres falls on the slider body between them.
        const QPointF body = (TwoTracks::centre(s) + TwoTracks::centre(e)) / 2;
        const ScaleRecord& sc = h->Scales[0];
        const QPointF scaleBody =
            (TwoTracks::centre(sc.DisplayMaxHandle) + TwoTracks::centre(sc.DisplayMinHandle)) / 2;
        // picture is the id passed to HoverCursorPicture. Between the orientations the ids of the
        // x slider body and the scale slider body swap, 5 for 6, as do the gap's 4 and 3.
        const struct {
            const char* name;
            QPointF at;
            bool panning;
            int picture; // 0: the default pointer
        } cases[] = {
            {"x slider handle", TwoTracks::centre(s), true, 2},
            {"x slider body", body, true, o == 0 ? 5 : 6},
            {"scale slider handle", TwoTracks::centre(sc.DisplayMinHandle), true, 2},
            {"scale slider body", scaleBody, true, o == 0 ? 6 : 5},
            {"gap between tracks", gap, true, o == 0 ? 4 : 3},
            {"track, panning on", TwoTracks::centre(h->Tracks[1].PlotRect), true, 2},
            {"track, panning off", TwoTracks::centre(h->Tracks[1].PlotRect), false, 0},
            {"background", {1, 1}, true, 0},
        };
        for (const auto& c : cases) {
            // The pointer is set to vbHourglass before each move. A check after the move then
            // shows that the move itself set vbDefault or vbCustom, and that the value was not
            // left over from the case before.
            h->EnablePanning = c.panning ? VariantTrue : VariantFalse;
            h->put_MousePointer(vbHourglass);
            h.move(Qt::NoButton, c.at);
            const auto icon = h->get_MouseIcon();
            if (c.picture == 0) {
                EXPECT_EQ(h->get_MousePointer(), vbDefault) << o << c.name;
                EXPECT_FALSE(icon) << o << c.name;
                continue;
            }
            EXPECT_EQ(h->get_MousePointer(), vbCustom) << o << c.name;
            ASSERT_TRUE(icon) << o << c.name;
            EXPECT_EQ(icon->image(), Trend::HoverCursorPicture(c.picture)->image()) << o << c.name;
        }
    }
    // The pictures: 32 x 32 in black and white with their hot spots.
    const struct {
        // Each picture id with the hot spot that its image carries in the HotspotX and HotspotY
        // texts.
        int id, x, y;
    } spots[] = {{2, 5, 0}, {3, 15, 15}, {4, 15, 14}, {5, 17, 8}, {6, 17, 8}};
    for (const auto& s : spots) {
        const QImage img = Trend::HoverCursorPicture(s.id)->image();
        EXPECT_EQ(img.size(), QSize(32, 32));
        EXPECT_EQ(img.text("HotspotX").toInt(), s.x);
        EXPECT_EQ(img.text("HotspotY").toInt(), s.y);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = img.pixel(x, y);
                // Every pixel is fully transparent, opaque black or opaque white.
                ASSERT_TRUE(qAlpha(p) == 0 || p == 0xFF000000u || p == 0xFFFFFFFFu) << s.id;
            }
        EXPECT_EQ(qAlpha(img.pixel(s.x, s.y)), 255) << "the hot spot is on the picture";
    }
    // Id 7 is past the ids in use and gives no picture.
    EXPECT_FALSE(Trend::HoverCursorPicture(7));
}

TEST(TrendMouseDown, APressChoosesItsDragAndRaisesTrackClickFirst) {
    TwoTracks h(0);
    const QPointF track = TwoTracks::centre(h->Tracks[1].PlotRect);
    const struct {
        const char* name;
        Qt::MouseButton button;
        std::int32_t cursorMode;
        bool panning;
        std::int32_t kind;
    } cases[] = {
        {"left, no cursor", Qt::LeftButton, 0, true, NoDrag},
        {"left with a cursor", Qt::LeftButton, 1, true, DataCursor},
        {"right, panning", Qt::RightButton, 0, true, PanDrag},
        {"right, no panning", Qt::RightButton, 0, false, NoDrag},
    };
    for (const auto& c : cases) {
        // DragKind is reset by hand, so a case cannot take over the drag of the one before. The
        // release at the end must bring it back to NoDrag by itself.
        h->DragKind = NoDrag;
        h->CursorMode = c.cursorMode;
        h->EnablePanning = c.panning ? VariantTrue : VariantFalse;
        h.events.clear();
        h.press(c.button, track);
        EXPECT_EQ(h->DragKind, c.kind) << c.name;
        EXPECT_EQ(h->ClickTrackID, 1) << c.name;
        // Other events may come between the two, so only the first and last are pinned: TrackClick
        // with the track index, then MouseDown.
        ASSERT_GE(h.events.size(), 2u);
        EXPECT_EQ(h.events[0].name, "TrackClick");
        EXPECT_EQ(h.events[0].args[0].toLong(), 1);
        EXPECT_EQ(h.events.back().name, "MouseDown");
        h.release(c.button, track);
        EXPECT_EQ(h->DragKind, NoDrag);
    }
}

TEST(TrendDblClick, RaisesEveryHitInOrderWithCopiesOfTheIndexes) {
    TwoTracks h(0);
    // The lists as a bag would leave them (their count setters belong to the overlays).
    h->AnnotationNum = 1;
    h->Annotations.resize(1);
    h->MarkNum = 2;
    h->Marks.resize(2);
    h->LegendNum = 2;
    h->Legends.resize(2);
    // The boxes of the last drawing, as the overlays leave them.
    h->Annotations[0].HitRect = RectI{300, 100, 40, 20};
    h->Marks[1].HitRect = RectI{310, 105, 10, 10};
    h->Legends[0].HitRect = RectI{100, 300, 60, 40};
    h->Legends[1].HitRect = RectI{120, 310, 60, 40};
    // The handler writes 0 into the mark index that MarkDblClick passes by reference. The events
    // list keeps the value as raised, so the recorded index stays 1 while MarkID reads back 0.
    h.handler = [](const QString& name, std::span<Variant*> args) {
        if (name == "MarkDblClick") *args[0] = Variant(std::int32_t(0));
    };
    h.events.clear();
    // (315, 110) lies inside annotation 0's box (300 to 340, 100 to 120) and mark 1's box (310 to
    // 320, 105 to 115), and in neither legend.
    h.doubleClick({315, 110});
    QStringList dbl;
    for (const auto& e : h.events)
        if (e.name.contains("DblClick")) dbl << e.name + " " + (e.args.empty() ? "" : QString::number(e.args[0].toLong()));
    EXPECT_EQ(dbl, (QStringList{"AnnotationDblClick 0", "MarkDblClick 1", "DblClick "}));
    EXPECT_EQ(h->MarkID, 0);

    // Overlapping legends: the higher index wins; a scale strip raises its event first.
    h.events.clear();
    // (130, 320) lies inside legend 0 (100 to 160, 300 to 340) and also legend 1 (120 to 180, 310
    // to 350).
    h.doubleClick({130, 320});
    EXPECT_EQ(h.find("LegendDblClick")->args[0].toLong(), 1);
    const RectI& label = h->Scales[0].LabelRect;
    h.events.clear();
    // The point is two pixels into the scale's label strip, at half its height.
    h.doubleClick({label.X + 2.0, label.Y + label.Height / 2.0});
    EXPECT_EQ(h.find("ScaleDblClick")->args[0].toLong(), 0);
    // A record past the count is not hit.
    h->MarkNum = 1; // the records beyond the count are not hit
    h.events.clear();
    h.doubleClick({315, 110});
    EXPECT_FALSE(h.find("MarkDblClick"));
}

} // namespace
} // namespace vgk::trend

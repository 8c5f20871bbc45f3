// Dragging the gap between tracks with the mouse of a hosted chart.
#include "tests/support/snapshot.h"
#include "trend/tests/hosted_chart.h"

#include <gtest/gtest.h>

namespace vgk::trend {
namespace {

using testing::HostedChart;

// A 500 x 400 chart of n tracks in the default plot area, 0.05 apart.
struct Tracks : HostedChart {
    explicit Tracks(std::int32_t n, std::int32_t orientation = 0) : HostedChart(500, 400) {
        t->Orientation = orientation;
        t->TrackSeparation = 0.05;
        t->put_TrackNum(n);
        t->DistributeTracks();
        t->UpdateLayout();
        t->RedrawAll();
        events.clear();
    }
    // A point in gap s (between tracks s - 1 and s), away from the sliders.
    QPointF gap(std::int32_t s) const {
        const RectI& a = t->Tracks[std::size_t(s - 1)].PlotRect;
        const RectI& b = t->Tracks[std::size_t(s)].PlotRect;
        if (t->Orientation == 0) return {250, (a.Y + a.Height + b.Y) / 2.0};
        return {(b.X + b.Width + a.X) / 2.0, 200};
    }
    std::vector<std::pair<int, int>> spans() const {
        std::vector<std::pair<int, int>> out;
        for (const TrackRecord& tr : t->Tracks)
            out.push_back(t->Orientation == 0 ? std::pair{tr.PlotRect.Y, tr.PlotRect.Height}
                                              : std::pair{tr.PlotRect.X, tr.PlotRect.Width});
        return out;
    }
};

TEST(TrendTrackSizing, RightDragLaysOutEveryTrackAroundThePointer) {
    Tracks h(4);
    h.drag(Qt::RightButton, h.gap(2), {{250, 200}});
    EXPECT_EQ(h.spans(), (std::vector<std::pair<int, int>>{{32, 69}, {121, 69}, {210, 63}, {293, 63}}));
    EXPECT_DOUBLE_EQ(h->Tracks[0].Start, 0);
    EXPECT_DOUBLE_EQ(h->Tracks[0].Stop, 69.0 / 324);
    EXPECT_DOUBLE_EQ(h->Tracks[3].Stop, 1);
    for (const TrackRecord& tr : h->Tracks) {
        const RectI& p = tr.PlotRect;
        EXPECT_EQ(tr.FrameRect, (RectI{p.X + 2, p.Y + 2, p.Width - 4, p.Height - 4}));
    }
    // The scales follow their tracks at once; the TrackStop property reads the new fraction.
    EXPECT_EQ(h->Scales[0].LabelRect.Height, 69);
    EXPECT_EQ(h.names(), (QStringList{"MouseDown", "TrackResize", "MouseMove", "MouseUp"}));
    test::WriteSnapshot(h->Image().image(), "trend_track_sizing");
}

TEST(TrendTrackSizing, LeftDragMovesOnlyTheGapsTwoTracksWithinTwoPixels) {
    const struct {
        const char* name;
        std::int32_t orientation;
        QPointF to;
        std::pair<int, int> upper, lower; // start and length along the stacking direction
    } cases[] = {
        // Orientation 0: aY 32, aH 324, gap 20; track 1 ends at 356.
        {"to y 200", 0, {250, 200}, {32, 158}, {210, 146}},
        {"to the very top", 0, {250, 0}, {32, 2}, {54, 302}},
        // Orientation 1: tracks from the right, aX 55, aW 420, gap 25; track 0 on the right.
        {"to x 300: track 0 narrows", 1, {300, 200}, {312, 164}, {55, 233}},
    };
    for (const auto& c : cases) {
        Tracks h(2, c.orientation);
        h.drag(Qt::LeftButton, h.gap(1), {c.to});
        const auto s = h.spans();
        EXPECT_EQ(s[0], c.upper) << c.name;
        EXPECT_EQ(s[1], c.lower) << c.name;
        EXPECT_DOUBLE_EQ(h->Tracks[0].Start, 0) << c.name;
        EXPECT_DOUBLE_EQ(h->Tracks[1].Stop, 1) << c.name;
        EXPECT_TRUE(h.find("TrackResize")) << c.name;
    }
}

TEST(TrendTrackSizing, OtherButtonsAndMissingGapsChangeNothing) {
    // The middle button drags nothing but still raises TrackResize.
    Tracks h(3);
    const auto before = h.spans();
    h.drag(Qt::MiddleButton, h.gap(1), {{250, 150}});
    EXPECT_EQ(h.spans(), before);
    EXPECT_TRUE(h.find("TrackResize"));

    // Track sizing off: no gap; a gap index past the tracks (after TrackNum shrank) does nothing.
    h->EnableTrackSizing = VariantFalse;
    std::int32_t sep = 5;
    EXPECT_EQ(h->SeparatorAtPoint(250, float(h.gap(1).y()), sep), 0);
    EXPECT_EQ(sep, 0);
    h->DragSeparator = 7;
    h->DragTrackSeparator(1, 250, 150);
    EXPECT_EQ(h.spans(), before);

    // A plot area without height: the fraction's division fails, frames and scales stay.
    Tracks z(2);
    z->AreaBottom = z->AreaTop;
    const RectI frame = z->Tracks[0].FrameRect;
    z->DragSeparator = 1;
    EXPECT_ANY_THROW(z->DragTrackSeparator(1, 250, 200));
    EXPECT_EQ(z->Tracks[0].FrameRect, frame);
}

} // namespace
} // namespace vgk::trend

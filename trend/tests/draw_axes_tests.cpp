// The x axis, scales, grids and labels through the draw trace.
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"
#include "trend/draw_axes.h"
#include "trend/tests/chart_fixtures.h"

#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "shared/fontlist.h"

#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace vgk::trend {
namespace {

using testing::Chart;

using testing::FullTrace;

using test::LinesOf;

constexpr ArgbColor GridColor = 0xFF00C0C0u;

std::vector<int> GridXs(const DrawTrace& trace) {
    std::vector<int> xs;
    for (const TraceItem* l : LinesOf(trace, GridColor))
        if (l->points[0].x() == l->points[1].x()) xs.push_back(int(l->points[0].x()));
    return xs;
}

// The slider's handles are kept as pixels from one dynamic redraw to the next and put back where
// they would come out the same. A chart that keeps them gives, frame by frame, the bytes of one
// that draws them (a trace on its image keeps nothing), while the moving tics pass under the
// handles, and when the labels' colour and font change.
TEST(TrendAxes, KeptHandlesGiveTheBytesOfDrawingThem) {
    constexpr int Ring = 1500;
    Chart kept, drawn;
    for (Chart* c : {&kept, &drawn}) {
        Trend& t = *c->t;
        t.setExtent(400, 300);
        t.Frame.AutoRedraw = VariantFalse;
        t.GridMove = VariantTrue;
        t.XLabel = VariantTrue;
        t.XSliderVisible = VariantTrue;
        t.put_VarNum(1);
        t.put_bufferSize(Ring);
        t.UpdateLayout();
        for (int i = 0; i < Ring; ++i)
            t.AddY(0, std::sin(i / 40.0));
        t.XMax = t.GetMaxLastX();
        t.XMin = t.XMax - (Ring - 1);
        t.XDisplayMax = t.XMax;
        t.XDisplayMin = t.XMin;
        t.UpdateXSliderThumb();
        t.RedrawAll();
    }
    DrawTrace trace;
    drawn->Image().setTrace(&trace);
    const std::uint64_t before = Graphics::Keep::putBacks();
    for (int f = 0; f < 120; ++f) {
        for (Chart* c : {&kept, &drawn}) {
            Trend& t = *c->t;
            if (f == 40) t.XLabelColor = ArgbColor(0xFFC02020u);
            if (f == 80) FontEntry(t.Fonts, t.XFontID)->put_Size(11);
            t.AddY(0, std::sin((Ring + f) / 40.0));
            t.vgkRedrawDynamic();
        }
        trace.clear();
        ASSERT_TRUE(std::as_const(*kept.t).Image().image() == std::as_const(*drawn.t).Image().image())
            << "frame " << f;
    }
    drawn->Image().setTrace(nullptr);
    // Most frames put back the two handles.
    EXPECT_GT(Graphics::Keep::putBacks() - before, 150u);
}

TEST(TrendAxes, GetXAxisByValueMapsTheDisplayedRange) {
    Chart c;
    const RectI p = c->Tracks[0].PlotRect;
    EXPECT_EQ(c.call("GetXAxisByValue", {Variant(40.0)}).toLong(), p.X + p.Width);
    EXPECT_EQ(c.call("GetXAxisByValue", {Variant(0.0)}).toLong(), p.X);
    c->Direction = 1;
    EXPECT_EQ(GetXAxisByValue(*c.t, 40.0), p.X);
    c->Orientation = 1;
    c->UpdateLayout();
    EXPECT_EQ(GetXAxisByValue(*c.t, 0.0), c->Tracks[0].PlotRect.Y + c->Tracks[0].PlotRect.Height);
    c->XDisplayMin = c->XDisplayMax;
    EXPECT_THROW(GetXAxisByValue(*c.t, 1.0), AutomationError);
}

TEST(TrendAxes, MovingGridTravelsWithTheData) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->GridMove = VariantTrue;
    c->GridStyle = 1;
    c->XGridVisible = VariantTrue;
    c->GridColorARGB = ArgbColor(GridColor);
    c->XMajorTicNum = 5;
    auto at = [&](std::initializer_list<double> vs) {
        std::vector<int> xs;
        for (double v : vs)
            xs.push_back(GetXAxisByValue(*c.t, v));
        return xs;
    };
    EXPECT_EQ(GridXs(FullTrace(c)), at({30, 20, 10}));
    c->XMax = 50;
    c->XDisplayMin = 3.5;
    c->XDisplayMax = 43.5;
    EXPECT_EQ(GridXs(FullTrace(c)), at({40, 30, 20, 10}));
}

TEST(TrendAxes, FixedGridHasOnlyInnerMajorsAndTheScaleGridSkipsTheEdges) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->GridStyle = 2;
    c->XGridVisible = VariantTrue;
    c->GridColorARGB = ArgbColor(GridColor);
    c->XMajorTicNum = 2;
    c->Scales[0].GridVisible = VariantTrue;
    c->Scales[0].MajorTicNum = 3;
    const DrawTrace trace = FullTrace(c);
    EXPECT_TRUE(GridXs(trace).empty());
    const auto lines = LinesOf(trace, GridColor);
    const RectI p = c->Tracks[0].PlotRect, l = c->Scales[0].LabelRect;
    std::vector<int> ys;
    for (const TraceItem* it : lines) {
        EXPECT_FALSE(it->antialias);
        EXPECT_EQ(it->dash, DashStyle::Dot);
        ys.push_back(int(it->points[0].y()));
    }
    // The scale's three majors less those on the track's edges.
    std::vector<int> expected;
    for (int i = 0; i < 3; ++i) {
        const int y = int(std::nearbyint(i * l.Height / 2.0 + l.Y));
        if (y != p.Y && y != p.Y + p.Height) expected.push_back(y);
    }
    EXPECT_EQ(ys, expected);
}

TEST(TrendAxes, LogarithmicMinorTicsFallOnTheActualValues) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->GridMove = VariantFalse;
    c->XDataType = 1;
    c->XMin = 0;
    c->XMax = 2;
    c->XDisplayMin = 0;
    c->XDisplayMax = 2;
    c->XMajorTicNum = 3;
    c->XMinorTicNum = 8;
    c->MajorTicLen = 9;
    c->MinorTicLen = 4;
    c->Tracks[0].XTicMode = 1;
    c->Tracks[0].XTicLineStyle = 0;
    c->Tracks[0].XTicColor = ArgbColor(0xFFC00000u);
    const DrawTrace trace = FullTrace(c);
    const RectI p = c->Tracks[0].PlotRect;
    std::vector<int> minors;
    for (const TraceItem* l : LinesOf(trace, 0xFFC00000u))
        if (std::abs(l->points[1].y() - l->points[0].y()) == 4)
            minors.push_back(int(l->points[0].x()));
    ASSERT_EQ(minors.size(), 16u);
    int i = 0;
    for (double v : {2, 3, 4, 5, 6, 7, 8, 9, 20, 30, 40, 50, 60, 70, 80, 90})
        EXPECT_NEAR(minors[std::size_t(i++)], p.X + p.Width / 2.0 * std::log10(v), 1) << v;
}

TEST(TrendAxes, MovingTicCountsAtTheEndsOfTheirRangeEndTheStepNotThePass) {
    // Counts a bag may hold, whatever the setters allow: the step divides by them in floating
    // point, finds no step to walk and is left out; the rest of the pass draws.
    for (const auto& [major, minor] : {std::pair{INT_MIN, INT_MAX}, std::pair{2, INT_MAX}}) {
        Chart c;
        c->Frame.AutoRedraw = VariantFalse;
        c->GridMove = VariantTrue;
        c->GridStyle = 1;
        c->GridColorARGB = ArgbColor(GridColor);
        c->XMajorTicNum = major;
        c->XMinorTicNum = minor;
        const DrawTrace trace = FullTrace(c);
        const auto grid = LinesOf(trace, GridColor);
        EXPECT_TRUE(
            std::any_of(grid.begin(), grid.end(),
                        [](const TraceItem* l) { return l->points[0].y() == l->points[1].y(); }))
            << major << " " << minor; // the scales' grid
    }
}

// Major counts a bag may hold but no setter takes: the grid lines and labels of such an axis
// end the step that draws them at once (Overflow, as the tics' division does) instead of drawing
// billions of lines. Where the scale's grid is drawn after that step, in the same one (the static
// layer's x grid comes first), it is left out too.
TEST(TrendAxes, GridCountsPastTheDivisionsBoundEndTheirStepAtOnce) {
    struct Case {
        const char* what;
        bool move;
        std::int32_t xMajor, xMinor, scaleMajor;
        bool scaleGrid; // the scale's (horizontal) lines are still drawn
    };
    const Case cases[] = {
        {"scale major 2e9", false, 11, 4, 2000000000, false},
        {"x major 2e9", false, 2000000000, 4, 5, false},
        {"moving x major 2e9", true, 2000000000, 4, 5, true},
        {"moving x minor 2e9", true, 11, 2000000000, 5, true},
    };
    for (const Case& k : cases) {
        Chart c;
        c->Frame.AutoRedraw = VariantFalse;
        c->GridMove = k.move ? VariantTrue : VariantFalse;
        c->GridStyle = 1;
        c->GridColorARGB = ArgbColor(GridColor);
        c->XMajorTicNum = k.xMajor;
        c->XMinorTicNum = k.xMinor;
        c->Scales[0].MajorTicNum = k.scaleMajor;
        const DrawTrace trace = FullTrace(c);
        const auto grid = LinesOf(trace, GridColor);
        EXPECT_LT(grid.size(), 1000u) << k.what;
        EXPECT_EQ(
            std::any_of(grid.begin(), grid.end(),
                        [](const TraceItem* l) { return l->points[0].y() == l->points[1].y(); }),
            k.scaleGrid)
            << k.what;
    }
}

// Offsets a bag may hold but no setter takes put a tic line or a label past the Long range: the
// step that draws them ends (Overflow) instead of drawing a line that wrapped around to the far
// side of the plane. The sanitizers hold the label cases, whose positions are sums too.
TEST(TrendAxes, OffsetsPastTheLongRangeEndTheirStep) {
    struct Case {
        const char* what;
        std::int32_t orientation;
        bool move;
        std::int32_t xTicOffset, scaleTicOffset, xLabelOffset, scaleLabelOffset;
    };
    const Case cases[] = {
        {"x tic offset, still", 0, false, INT_MAX, 0, 0, 0},
        {"x tic offset, moving", 0, true, INT_MAX, 0, 0, 0},
        {"x tic offset, vertical", 1, false, INT_MIN, 0, 0, 0},
        {"x tic offset, vertical moving", 1, true, INT_MIN, 0, 0, 0},
        {"scale tic offset", 0, false, 0, INT_MIN, 0, 0},
        {"scale tic offset, vertical", 1, false, 0, INT_MAX, 0, 0},
        {"label offsets", 0, false, 0, 0, INT_MAX, INT_MAX},
        {"label offsets, moving", 0, true, 0, 0, INT_MAX, INT_MAX},
        {"label offsets, vertical", 1, false, 0, 0, INT_MIN, INT_MIN},
        {"label offsets, vertical moving", 1, true, 0, 0, INT_MIN, INT_MIN},
    };
    constexpr ArgbColor XTic = 0xFF0000C0u, ScaleTic = 0xFFC00000u;
    for (const Case& k : cases) {
        Chart c;
        testing::StillChart(c, 400, 300, k.orientation, 0);
        c->GridMove = k.move ? VariantTrue : VariantFalse;
        c->XLabel = VariantTrue;
        c->Tracks[0].XTicMode = 1;
        c->Tracks[0].XTicColor = XTic;
        c->Tracks[0].XTicOffset = k.xTicOffset;
        c->XLabelOffset = k.xLabelOffset;
        c->Scales[0].TicColor = ScaleTic;
        c->Scales[0].TicOffset = k.scaleTicOffset;
        c->Scales[0].LabelOffset = k.scaleLabelOffset;
        const DrawTrace trace = FullTrace(c);
        if (k.xTicOffset != 0) {
            EXPECT_TRUE(LinesOf(trace, XTic).empty()) << k.what;
        }
        if (k.scaleTicOffset != 0) {
            EXPECT_TRUE(LinesOf(trace, ScaleTic).empty()) << k.what;
        }
        if (k.xTicOffset == 0 && k.scaleTicOffset == 0) {
            EXPECT_FALSE(LinesOf(trace, XTic).empty()) << k.what;
            EXPECT_FALSE(LinesOf(trace, ScaleTic).empty()) << k.what;
        }
    }
}

TEST(TrendAxes, ReliefMovesTheAxisLineTowardsTheTrack) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->GridMove = VariantFalse;
    c->Tracks[0].XTicMode = 1;
    c->Tracks[0].XTicOffset = 0;
    c->Tracks[0].XTicLineStyle = 2; // Sunken1: a white relief one pixel below
    c->Tracks[0].XTicColor = ArgbColor(0xFF0000C0u);
    const DrawTrace trace = FullTrace(c);
    const RectI p = c->Tracks[0].PlotRect;
    const int c1 = p.Y + p.Height;
    const auto lines = LinesOf(trace, 0xFF0000C0u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]->points[0].y(), c1 - 1); // the axis line
    EXPECT_EQ(lines[1]->points[0].y(), c1);     // the first tic starts on the unmoved line
    const auto relief = LinesOf(trace, 0x80FFFFFFu);
    EXPECT_TRUE(std::any_of(relief.begin(), relief.end(), [&](const TraceItem* r) {
        return r->points[0] == QPointF(p.X, c1) && r->points[1] == QPointF(p.X + p.Width, c1);
    }));
}

TEST(TrendAxes, LabelsShowTheFormattedValues) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->GridMove = VariantFalse;
    c->XLabel = VariantTrue;
    c->XLabelFormat = QStringLiteral("##0.0");
    c->XMajorTicNum = 5;
    c->Scales[0].LabelVisible = VariantTrue;
    c->Scales[0].MajorTicNum = 3;
    c->Scales[0].LabelFormat = QStringLiteral("##0");
    const DrawTrace trace = FullTrace(c);
    QStringList texts;
    for (const TraceItem* t : trace.texts())
        texts << t->text;
    EXPECT_EQ(texts, (QStringList{"10", "0", "-10", "0.0", "10.0", "20.0", "30.0", "40.0"}));
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_axes_default"));
}

// A clock-time axis (automation dates near 46000, a one-minute window) holds no exact multiple of
// its steps: the moving tics still find their majors, one every ten seconds, and label them.
TEST(TrendAxes, MovingLabelsOfAClockTimeAxis) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->GridMove = VariantTrue;
    c->XLabel = VariantTrue;
    c->XLabelFormat = QStringLiteral("HH:mm:ss");
    c->XMajorTicNum = 7;
    c->XMinorTicNum = 9;
    c->Scales[0].LabelVisible = VariantFalse;
    const double second = 1.0 / 86400;
    c->XMax = 46095.5 + 17 * second;
    c->XMin = c->XMax - 60 * second;
    c->XDisplayMax = c->XMax;
    c->XDisplayMin = c->XMin;
    const DrawTrace trace = FullTrace(c);
    std::vector<QTime> times;
    for (const TraceItem* t : trace.texts())
        times.push_back(QTime::fromString(t->text, QStringLiteral("HH:mm:ss")));
    ASSERT_EQ(times.size(), 6u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        ASSERT_TRUE(times[i].isValid()) << i;
        EXPECT_TRUE(times[i] >= QTime(11, 59, 17) && times[i] <= QTime(12, 0, 17)) << i;
        if (i > 0) {
            EXPECT_EQ(times[i].secsTo(times[i - 1]), 10) << i;
        }
    }
}

} // namespace
} // namespace vgk::trend

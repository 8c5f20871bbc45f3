// The graph types (step, logic, bar, candle), broken points and the snapshots of every type in
// both orientations and directions.
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"
#include "trend/tests/chart_fixtures.h"

#include "platform/draw/trace.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace vgk::trend {
namespace {

using testing::Chart;

// Because only the curve uses this colour, filtering lines by it excludes axis and grid lines.
constexpr ArgbColor LineColor = 0xFF0105FAu; // no axis uses it

using testing::DynamicTrace;

// Returns the end-point pairs of every traced line in the given colour, in trace order.
std::vector<std::pair<QPointF, QPointF>> Lines(const DrawTrace& trace, ArgbColor color) {
    return test::LineEndsOf(trace, color);
}

// Sets up variable 0 as a bare curve: a 1-pixel line in LineColor, with no point shape, border,
// gradient, shadow or area fill. The trace then holds only the graph type's own primitives.
// AutoRedraw is off.
void PlainVariable(Chart& c, std::int32_t type) {
    c->Frame.AutoRedraw = VariantFalse;
    VarRecord& v = c->Vars[0];
    v.GraphType = type;
    v.LineColorARGB = ArgbColor(LineColor);
    v.LineWidth = 1;
    v.PointShape = 0;
    v.PointSize = 6;
    v.PointBorderWidth = 0;
    v.PointGradientMode = 0;
    v.PointShadowWidth = 0;
    v.AreaFill = VariantFalse;
}

// Maps an x value to a column, measured back from the right edge of PlotRect. With X 40, Width 200
// and a display range of 0 to 100, x = 25 gives 40 + 200 - 75*200/100 = 90.
int XAt(Chart& c, double x) {
    const RectI p = c->Tracks[0].PlotRect;
    return int(std::nearbyint(p.X + p.Width -
                              (c->XDisplayMax - x) * p.Width / (c->XDisplayMax - c->XDisplayMin)));
}
// Maps a y value through the scale's LabelRect, with DisplayMax at the top. With Y 10, Height 100
// and a range of -10 to 10, y = 5 gives (10 - 5)*100/20 + 10 = 35.
int YAt(Chart& c, double y) {
    const RectI l = c->Scales[0].LabelRect;
    const ScaleRecord& s = c->Scales[0];
    return int(std::nearbyint((s.DisplayMax - y) * l.Height / (s.DisplayMax - s.DisplayMin) + l.Y));
}

// Step type: the first line stays at the old value up to the new x, and the second line rises to
// the new value there.
TEST(TrendGraphTypes, StepDrawsAcrossThenUpOrDown) {
    Chart c;
    PlainVariable(c, 1);
    c->AddXY(0, 10, 0);
    c->AddXY(0, 20, 5);
    const auto lines = Lines(DynamicTrace(c), LineColor);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              std::make_pair(QPointF(XAt(c, 10), YAt(c, 0)), QPointF(XAt(c, 20), YAt(c, 0))));
    EXPECT_EQ(lines[1],
              std::make_pair(QPointF(XAt(c, 20), YAt(c, 0)), QPointF(XAt(c, 20), YAt(c, 5))));
}

TEST(TrendGraphTypes, LogicUsesTwoLevelsTenPixelsInside) {
    Chart c;
    PlainVariable(c, 2);
    c->AddXY(0, 10, 0);
    // A tiny but nonzero value still counts as the high level.
    c->AddXY(0, 20, 0.0001);
    const RectI l = c->Scales[0].LabelRect;
    auto lines = Lines(DynamicTrace(c), LineColor);
    ASSERT_EQ(lines.size(), 2u);
    // The low level is drawn 10 pixels above the bottom of LabelRect, and the high level 10 pixels
    // below its top.
    EXPECT_EQ(lines[0].first.y(), l.Y + l.Height - 10);
    EXPECT_EQ(lines[1].second.y(), l.Y + 10);
    // Inverting the scale swaps the levels, so the low level now sits near the top.
    c->Scales[0].Invert = VariantTrue;
    lines = Lines(DynamicTrace(c), LineColor);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first.y(), l.Y + 10);
    // With a zero line width nothing is drawn, neither lines nor a point.
    c->Vars[0].LineWidth = 0;
    const DrawTrace none = DynamicTrace(c);
    EXPECT_TRUE(Lines(none, LineColor).empty());
    EXPECT_TRUE(none.of(TraceKind::FillRect).empty()); // no dot either
}

TEST(TrendGraphTypes, BarAtTheSetPointHasNoBarButKeepsTheJoiningLine) {
    Chart c;
    PlainVariable(c, 3);
    c->Vars[0].PointFillStartColor = ArgbColor(0xFF00FF00u);
    c->AddXY(0, 10, 5);
    c->AddXY(0, 20, 0); // SetPointValue 0
    const DrawTrace trace = DynamicTrace(c);
    int bars = 0;
    for (const TraceItem* it : trace.of(TraceKind::FillRect))
        bars += it->colors.at(0) == ArgbColor(0xFF00FF00u) ? 1 : 0;
    // Only the sample at 5 gets a bar. The sample at the set point gets none.
    EXPECT_EQ(bars, 1);
    // The single joining line between the two samples is still drawn.
    EXPECT_EQ(Lines(trace, LineColor).size(), 1u);
}

TEST(TrendGraphTypes, BarGradientPutsTheStartColourAtTheValueEnd) {
    Chart c;
    PlainVariable(c, 3);
    c->Vars[0].PointSize = 20;
    c->Vars[0].PointGradientMode = 2; // top to bottom
    c->Vars[0].PointFillStartColor = ArgbColor(0xFFFF0000u);
    c->Vars[0].PointFillEndColor = ArgbColor(0xFF0000FFu);
    c->Vars[0].LineWidth = 0;
    c->AddXY(0, 20, -8); // below the set point: the bar hangs down
    c->vgkRedrawDynamic();
    const int x = XAt(c, 20);
    // One pixel inside the value end of the hanging bar must be red-dominated, which is the start
    // colour.
    const ArgbColor bottom = test::PixelAt(c->Image(), x, YAt(c, -8) - 1);
    // One pixel below the set-point end must be blue-dominated, which is the end colour.
    const ArgbColor top = test::PixelAt(c->Image(), x, YAt(c, 0) + 1);
    EXPECT_GT(qRed(bottom), qBlue(bottom));
    EXPECT_GT(qBlue(top), qRed(top));
}

TEST(TrendGraphTypes, ABarShadowBeyondThePixelRangeIsNotWrapped) {
    // A bag stores the shadow width unchecked: the shifted bar would leave the 32-bit range.
    Chart c;
    PlainVariable(c, 3);
    c->Vars[0].PointGradientMode = 2;
    // This is the largest 32-bit value.
    c->Vars[0].PointShadowWidth = 2147483647;
    c->AddXY(0, 10, 5);
    c->AddXY(0, 20, 3);
    const DrawTrace trace = DynamicTrace(c);
    // No traced item may reach outside this generous box around the chart.
    EXPECT_TRUE(test::ReachingOutside(trace, QRectF(-50, -50, 1000, 1000)).empty());
}

// Marking x = 20 as broken removes only the segment from 20 to 30. The segments 10→20 and 30→40
// remain.
TEST(TrendGraphTypes, BrokenPointRemovesTheFollowingSegmentOnly) {
    Chart c;
    PlainVariable(c, 0);
    for (int x = 10; x <= 40; x += 10)
        c->AddXY(0, x, x / 10.0);
    ASSERT_EQ(c->AddBrokenPoint(0, 20), 1);
    const auto lines = Lines(DynamicTrace(c), LineColor);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].second.x(), XAt(c, 20));
    EXPECT_EQ(lines[1].first.x(), XAt(c, 30));
}

TEST(TrendGraphTypes, CandlesRisingHollowFallingFilled) {
    Chart c;
    PlainVariable(c, 4);
    c->ClearAllBuf(); // the candle matrices appear with a candle variable
    c->Vars[0].PointFillStartColor = ArgbColor(0xFF00A000u);
    c->Vars[0].PointFillEndColor = ArgbColor(0xFFA00000u);
    ASSERT_EQ(c->AddXYCandleData(0, 10, 45000, 0, 2, 4, -2), 1); // rising
    ASSERT_EQ(c->AddXYCandleData(0, 20, 45001, 2, 0, 3, -1), 1); // falling
    const DrawTrace trace = DynamicTrace(c);
    const auto rects = trace.of(TraceKind::DrawRect);
    // Only the rising candle draws an outlined body, in the start colour, spanning the values 0 to
    // 2.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->penColor, 0xFF00A000u);
    EXPECT_EQ(rects[0]->bounds.top(), YAt(c, 2));
    EXPECT_EQ(rects[0]->bounds.height(), YAt(c, 0) - YAt(c, 2));
    // Each candle draws two wick lines in its own colour.
    EXPECT_EQ(Lines(trace, 0xFF00A000u).size(), 2u); // wicks
    EXPECT_EQ(Lines(trace, 0xFFA00000u).size(), 2u);
    bool filled = false;
    // The falling candle's body is filled with the end colour.
    for (const TraceItem* it : trace.of(TraceKind::FillRect))
        filled = filled || it->colors.at(0) == ArgbColor(0xFFA00000u);
    EXPECT_TRUE(filled);
}

// One picture per graph type with four panels: orientation 0 and 1, direction 0 and 1.
TEST(TrendGraphTypes, SnapshotsOfEveryTypeInBothOrientationsAndDirections) {
    // Indexed by graph type 0 to 4 to name each snapshot.
    const char* names[] = {"line", "step", "logic", "bar", "candle"};
    for (std::int32_t type = 0; type <= 4; ++type) {
        QImage sheet(800, 600, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        for (int panel = 0; panel < 4; ++panel) {
            Chart c;
            // panel / 2 picks the row and panel % 2 the column, so panel 3 is placed at (400,300)
            // in the sheet.
            testing::StillChart(c, 400, 300, panel / 2, panel % 2);
            testing::TypeStyle(c->Vars[0], type);
            testing::TypeSamples(c, type, 1, 0);
            c->RedrawAll();
            QPainter p(&sheet);
            p.drawImage((panel % 2) * 400, (panel / 2) * 300, c->Image().image());
        }
        test::WriteSnapshot(sheet, QStringLiteral("trend_type_%1").arg(QLatin1String(names[type])));
    }
}

} // namespace
} // namespace vgk::trend

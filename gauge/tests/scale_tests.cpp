// The scale layer and the shapes: value to position, the band pass (clamps, panel repair, the
// panel box and the band box, the clip), the tic pass (marks and numbers), and the exact
// geometry of the band and mark shapes.
#include "gauge/gauge.h"
#include "gauge/shapes.h"
#include "gauge/tests/gauge_fixtures.h"

#include "platform/draw/trace.h"
#include "shared/gdip.h"
#include "tests/support/trace_find.h"

#include <QPainterPath>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <cmath>

namespace vgk::gauge {
namespace {

using testing::FullTrace;
using testing::GaugePtr;
using testing::NewGauge;

QRectF Box(const RectI& r) {
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

// The points of a path's first figure.
QPolygonF Outline(const Path* p) {
    const auto figures = p->figures();
    return figures.empty() ? QPolygonF() : figures.front();
}

bool HasPoint(const QPolygonF& poly, QPointF pt) {
    for (const QPointF& q : poly)
        if (std::abs(q.x() - pt.x()) < 1e-6 && std::abs(q.y() - pt.y()) < 1e-6) return true;
    return false;
}

// The shapes filled with that first colour, in drawing order.
std::vector<const TraceItem*> FilledWith(const DrawTrace& t, ArgbColor color) {
    std::vector<const TraceItem*> out;
    for (const TraceItem& it : t.items)
        if ((it.kind == TraceKind::FillPath || it.kind == TraceKind::FillRect) &&
            !it.colors.empty() && it.colors[0] == color)
            out.push_back(&it);
    return out;
}

struct PoolScope {
    PoolScope() { InitGDIPlus(false); }
    ~PoolScope() { TerminateGDIPlus(); }
};

TEST(GaugeScale, ValueToPositionForwardAndBackward) {
    GaugePanelRecord p{50, 0, Horizontal, Forward, 0.2, 0.8};
    EXPECT_DOUBLE_EQ(300 * PositionOf(p, 25), 150);
    p.Direction = Backward;
    EXPECT_NEAR(300 * PositionOf(p, 10), 204, 1e-9);
    // Any direction but 0 is backward.
    p.Direction = 2;
    EXPECT_NEAR(300 * PositionOf(p, 10), 204, 1e-9);
    EXPECT_EQ(ClampToPanel(p, -3), 0);
    EXPECT_EQ(ClampToPanel(p, 51), 50);
}

TEST(GaugeScale, BandIsCutFromItsPanelBoxAndClampsAreStored) {
    GaugePtr g = NewGauge(300, 100);
    g->putProperty(QStringLiteral("BandNum"), Variant(std::int32_t(2)));
    g->Bands[0].Start = 4;
    g->Bands[0].Stop = 6;
    g->Bands[1].Start = -3; // clamped to 0
    g->Bands[1].Stop = 15;  // clamped to 10
    g->Bands[1].PanelID = 7;
    g->Bands[1].FillStartColor = ArgbFromBits(0xFF00FF00u);
    const DrawTrace t = FullTrace(*g);
    // Band 0: the rectangle of the whole panel box 30..270 (y 10..50) through the clip 126..174.
    const auto red = FilledWith(t, ArgbFromBits(0xFFFF0000u));
    ASSERT_EQ(red.size(), 1u);
    const TraceItem* band0 = red[0];
    EXPECT_EQ(band0->bounds, QRectF(30, 10, 240, 40));
    EXPECT_TRUE(band0->clipped);
    EXPECT_EQ(band0->clipBounds, QRectF(126, 10, 48, 40));
    // Band 1 covers the whole range: no clip of its own (the face clip holds).
    EXPECT_EQ(g->Bands[1].Start, 0);
    EXPECT_EQ(g->Bands[1].Stop, 10);
    EXPECT_EQ(g->Bands[1].PanelID, 0);
    const auto green = FilledWith(t, ArgbFromBits(0xFF00FF00u));
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0]->bounds, QRectF(30, 10, 240, 40));
    EXPECT_EQ(green[0]->clipBounds, Box(g->FaceRect()));
}

TEST(GaugeScale, PartialBandGivesTheFaceClipBackToTheRestOfThePass) {
    GaugePtr g = NewGauge(300, 100);
    g->putProperty(QStringLiteral("BandNum"), Variant(std::int32_t(1)));
    g->Bands[0].Start = 4;
    g->Bands[0].Stop = 6;
    g->putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(1)));
    const DrawTrace t = FullTrace(*g);
    // The face of the default frame lies inside its 5-pixel border.
    const RectI face = g->FaceRect();
    int marks = 0;
    for (const TraceItem& it : t.items) {
        if (it.kind != TraceKind::FillPath || it.bounds.height() != 15 || it.bounds.top() != 30)
            continue;
        ++marks;
        EXPECT_TRUE(it.clipped);
        EXPECT_EQ(it.clipBounds, Box(face));
    }
    EXPECT_EQ(marks, 11);
    for (const TraceItem* text : t.texts())
        EXPECT_TRUE(text->clipped) << text->text.toStdString();
}

TEST(GaugeScale, DefaultMarksAndNumbers) {
    GaugePtr g = NewGauge(300, 100);
    const DrawTrace t = FullTrace(*g);
    std::vector<double> lefts;
    for (const TraceItem& it : t.items)
        if (it.kind == TraceKind::FillPath && it.bounds.height() == 15 && it.bounds.top() == 30)
            lefts.push_back(it.bounds.left() + 1.5);
    ASSERT_EQ(lefts.size(), 11u);
    for (int i = 0; i <= 10; ++i)
        EXPECT_NEAR(lefts[std::size_t(i)], 30 + 24 * i, 0.51) << i;
    std::vector<QString> numbers;
    for (const TraceItem* text : t.texts())
        numbers.push_back(text->text);
    ASSERT_EQ(numbers.size(), 11u);
    EXPECT_EQ(numbers.front(), QStringLiteral("0"));
    EXPECT_EQ(numbers.back(), QStringLiteral("10"));
}

TEST(GaugeScale, TicPassRules) {
    struct Case {
        const char* what;
        std::function<void(Gauge&)> set;
        std::size_t marks;
        std::size_t numbers;
    } cases[] = {
        {"hidden majors", [](Gauge& g) { g.Tics[0].MajorVisible = VariantFalse; }, 5, 11},
        {"equal numbers", [](Gauge& g) { g.Tics[0].MinNumber = 10; }, 0, 0},
        {"no interval", [](Gauge& g) { g.Tics[0].LineNum = 0; }, 1, 0},
        {"zero major count", [](Gauge& g) { g.Tics[0].MajorNum = 0; }, 0, 11},
        {"font past the list", [](Gauge& g) { g.Tics[0].NumberFontID = 4; }, 11, 0},
        {"numbers off unless -1", [](Gauge& g) { g.Tics[0].Numerical = 1; }, 11, 0},
        {"flat panel", [](Gauge& g) { g.Panels[0].Max = 0; }, 0, 0},
        {"huge count from a bag", [](Gauge& g) { g.Tics[0].LineNum = 2000000000; }, 0, 0},
    };
    for (const Case& c : cases) {
        GaugePtr g = NewGauge(300, 100);
        c.set(*g);
        const DrawTrace t = FullTrace(*g);
        std::size_t marks = 0;
        for (const TraceItem& it : t.items)
            if (it.kind == TraceKind::FillPath && it.bounds.height() == 15 && it.bounds.top() == 30)
                ++marks;
        EXPECT_EQ(marks, c.marks) << c.what;
        EXPECT_EQ(t.texts().size(), c.numbers) << c.what;
    }
}

TEST(GaugeScale, OnePixelMarksAreLinesAndShadowsComeFirst) {
    GaugePtr g = NewGauge(300, 100);
    g->Tics[0].LineWidth = 1;
    g->Tics[0].BorderWidth = 0;
    g->Tics[0].ShadowWidth = 3;
    g->Tics[0].Numerical = VariantFalse;
    const DrawTrace t = FullTrace(*g);
    std::vector<const TraceItem*> strokes;
    for (const TraceItem& it : t.items)
        if (it.kind == TraceKind::DrawPath && it.penWidth == 1 && it.bounds.width() == 0)
            strokes.push_back(&it);
    ASSERT_EQ(strokes.size(), 22u);
    EXPECT_EQ(strokes[0]->penColor, ArgbFromBits(0x60000000u));
    EXPECT_EQ(strokes[0]->bounds, QRectF(33, 33, 0, 15));
    EXPECT_EQ(strokes[11]->penColor, ArgbFromBits(0xFF000000u));
    EXPECT_EQ(strokes[11]->bounds, QRectF(30, 30, 0, 15));
}

// A shadow width that a bag stores unchecked, next to the top of the 32-bit range: the shifted
// coordinates would wrap, so that element's step is given up (Overflow) and nothing lands at a
// wrapped position; the elements after it draw as usual.
TEST(GaugeScale, ShadowsBeyondThePixelRangeAreGivenUpNotWrapped) {
    GaugePtr g = NewGauge(300, 100);
    g->putProperty(QStringLiteral("BandNum"), Variant(std::int32_t(2)));
    g->Bands[0].Stop = 5;
    g->Bands[0].ShadowWidth = 2147483647;
    g->Bands[1].Start = 5;
    g->Bands[1].ShadowWidth = 2;
    g->Bands[1].FillStartColor = ArgbFromBits(0xFF00FF00u);
    g->putProperty(QStringLiteral("TicNum"), Variant(std::int32_t(2)));
    g->Tics[0].ShadowWidth = 2147483646;
    g->Tics[1].ShadowWidth = 2;
    const DrawTrace t = FullTrace(*g);
    EXPECT_TRUE(test::ReachingOutside(t, QRectF(-50, -50, 400, 200)).empty());
    EXPECT_TRUE(FilledWith(t, ArgbFromBits(0xFFFF0000u)).empty());
    EXPECT_EQ(FilledWith(t, ArgbFromBits(0xFF00FF00u)).size(), 1u);
    // Band 1's shadow and tic set 1's eleven shadow marks.
    EXPECT_EQ(FilledWith(t, ArgbFromBits(0x60000000u)).size(), 12u);
    // Only tic set 1 is numbered, with its shadow.
    EXPECT_EQ(t.texts().size(), 22u);
}
TEST(GaugeShapes, MarkGeometry) {
    PoolScope pool;
    // Rectangle 4 wide at x 150 across y 30..45; width 3 at 100 from L0 = round(98.5) = 98.
    EXPECT_EQ(
        Box(BuildMarkShapePath(300, 100, 0, MarkRectangle, 4, 0.5, 0.3, 0.45)->worldBoundsI()),
        QRectF(148, 30, 4, 15));
    EXPECT_EQ(
        Box(BuildMarkShapePath(200, 100, 0, MarkRectangle, 3, 0.5, 0.3, 0.45)->worldBoundsI()),
        QRectF(98, 30, 3, 15));
    const QPolygonF tri =
        Outline(BuildMarkShapePath(300, 100, 0, MarkTriangle, 10, 0.5, 0.3, 0.45));
    EXPECT_TRUE(HasPoint(tri, {150, 30}));
    EXPECT_TRUE(HasPoint(tri, {155, 45}));
    EXPECT_TRUE(HasPoint(tri, {145, 45}));
    // On a vertical panel the axis is y: the triangle's apex at (I, P).
    const QPolygonF vtri =
        Outline(BuildMarkShapePath(100, 300, 1, MarkTriangle, 10, 0.5, 0.3, 0.45));
    EXPECT_TRUE(HasPoint(vtri, {30, 150}));
    EXPECT_TRUE(HasPoint(vtri, {45, 155}));
    // A diamond's side corners halfway across; a trapezoid half as wide inside.
    const QPolygonF dia = Outline(BuildMarkShapePath(300, 100, 0, MarkDiamond, 10, 0.5, 0.3, 0.5));
    EXPECT_TRUE(HasPoint(dia, {155, 40}));
    EXPECT_TRUE(HasPoint(dia, {150, 50}));
    const QPolygonF trap =
        Outline(BuildMarkShapePath(300, 100, 0, MarkTrapezoid, 8, 0.5, 0.3, 0.5));
    EXPECT_TRUE(HasPoint(trap, {148, 30}));
    EXPECT_TRUE(HasPoint(trap, {152, 30}));
    EXPECT_TRUE(HasPoint(trap, {154, 50}));
    // A wedge shorter than its width is the triangle alone; inner above outer runs upwards.
    EXPECT_EQ(Box(BuildMarkShapePath(300, 100, 0, MarkWedge, 10, 0.5, 0.3, 0.35)->worldBoundsI()),
              QRectF(145, 30, 10, 10));
    EXPECT_EQ(Box(BuildMarkShapePath(300, 100, 0, MarkWedge, 10, 0.5, 0.6, 0.4)->worldBoundsI()),
              QRectF(145, 40, 10, 20));
    // A star of width 10 around (100, 50): outer points 8.09 away, one straight up.
    const QPolygonF star = Outline(BuildMarkShapePath(200, 100, 0, MarkStar, 10, 0.5, 0.45, 0.55));
    EXPECT_EQ(star.size() >= 10, true);
    EXPECT_TRUE(HasPoint(star, {100, 42}));
    // A 1-pixel rectangle is a line; shape 0 and 8 are empty.
    EXPECT_EQ(
        Box(BuildMarkShapePath(300, 100, 0, MarkRectangle, 1, 0.5, 0.3, 0.45)->worldBoundsI()),
        QRectF(150, 30, 0, 15));
    EXPECT_TRUE(BuildMarkShapePath(300, 100, 0, 0, 10, 0.5, 0.3, 0.45)->isEmpty());
    EXPECT_TRUE(BuildMarkShapePath(300, 100, 0, 8, 10, 0.5, 0.3, 0.45)->isEmpty());
    ReleasePooledObjects();
}

TEST(GaugeShapes, BandGeometry) {
    PoolScope pool;
    EXPECT_NEAR(ArcSin(0.25) * 180 / 3.141592653, 14.4775, 1e-4);
    EXPECT_EQ(ArcSin(0), 0);
    // Thermometer in (20, 40, 200, 40): the bulb (20, 40, 40), the line at x 220 from 55 to 65.
    const Path* th = BuildThermometerPath(0, 0, RectI{20, 40, 200, 40});
    const RectI b = th->worldBoundsI();
    EXPECT_EQ(b.X, 20);
    EXPECT_EQ(b.X + b.Width, 220);
    const QPolygonF tube = Outline(th);
    EXPECT_TRUE(HasPoint(tube, {220, 55}));
    EXPECT_TRUE(HasPoint(tube, {220, 65}));
    // Backward the bulb is at the right; vertical forward at the top.
    const RectI back = BuildThermometerPath(0, 1, RectI{20, 40, 200, 40})->worldBoundsI();
    EXPECT_EQ(back.X, 20);
    EXPECT_TRUE(HasPoint(Outline(BuildThermometerPath(0, 1, RectI{20, 40, 200, 40})), {20, 55}));
    EXPECT_TRUE(HasPoint(Outline(BuildThermometerPath(1, 0, RectI{40, 20, 40, 200})), {55, 220}));
    // Triangles: full height at the Max end (right) forward, at the left backward.
    const QPolygonF fwd = Outline(BuildBandShapePath(RectI{0, 0, 100, 20}, 0, 0, BandTriangle));
    EXPECT_TRUE(HasPoint(fwd, {100, 0}));
    EXPECT_FALSE(HasPoint(fwd, {0, 0}));
    const QPolygonF bwd = Outline(BuildBandShapePath(RectI{0, 0, 100, 20}, 0, 1, BandTriangle));
    EXPECT_TRUE(HasPoint(bwd, {0, 0}));
    EXPECT_TRUE(BuildBandShapePath(RectI{0, 0, 100, 20}, 0, 0, 6)->isEmpty());
    EXPECT_EQ(
        Box(BuildBandShapePath(RectI{0, 0, 100, 20}, 0, 0, BandRoundedRectangle)->worldBoundsI()),
        QRectF(0, 0, 100, 20));
    ReleasePooledObjects();
}

} // namespace
} // namespace vgk::gauge

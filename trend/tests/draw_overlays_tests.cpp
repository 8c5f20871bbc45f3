// Legends, marks and annotations through the draw trace and their hit rectangles: the mark
// figures, the legend box and its text, the placement of pinned items by their align modes in
// both orientations, the window half a display width wide, items that cannot be placed, and the
// pictures a person looks at.
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/trace_find.h"
#include "trend/draw_axes.h"
#include "trend/draw_overlays.h"
#include "trend/tests/chart_fixtures.h"

#include "platform/draw/trace.h"
#include "platform/runtime/convert.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"

#include <QImage>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vgk::trend {
namespace {

using testing::Chart;
using testing::DynamicTrace;
using testing::FullTrace;
using testing::StillChart;

// Marks and annotations are filled with this colour so that their fills can be picked out of the
// trace by their first colour.
constexpr ArgbColor MarkColor = 0xFF20A040u;
// A hit rectangle that no drawing here computes; an item skipped by the draw keeps it, so a test
// can tell skipped items from drawn ones.
constexpr RectI Untouched{1, 2, 3, 4};

std::int32_t R16(double v) {
    return std::int32_t(RoundHalfEven(v));
}

// The bounds of the paths filled with that (first) colour, in drawing order.
std::vector<QRectF> PathFillsOf(const DrawTrace& trace, ArgbColor color) {
    std::vector<QRectF> out;
    // Items that carry no colours are passed over rather than indexed.
    for (const TraceItem* it : trace.of(TraceKind::FillPath))
        if (!it->colors.empty() && it->colors[0] == color) out.push_back(it->bounds);
    return out;
}

// The corner points of a path's one polygon, without the point that closes it.
std::vector<PointI> Corners(const Path* path) {
    std::vector<PointI> out;
    // Each element of the Qt path, the first move and every line after it, gives one corner,
    // truncated to whole pixels.
    const QPainterPath q = path->qt();
    for (int i = 0; i < q.elementCount(); ++i)
        out.push_back(PointI{int(q.elementAt(i).x), int(q.elementAt(i).y)});
    // Only a final point that repeats the first is dropped, so a path left open keeps all its
    // corners.
    if (out.size() > 1 && out.front().X == out.back().X && out.front().Y == out.back().Y)
        out.pop_back();
    return out;
}

TEST(TrendMarkPath, ShapesInTheirBoxes) {
    // Constructing a chart starts the engine that BuildMarkPath's pooled paths need.
    Chart engine; // the pool needs a running engine
    // Each case gives a shape, its box and the corners expected in path order; for shape 4 in {10,
    // 20, 9, 7} the centre is x 10 + 4.5 = 14.5, which rounds to 14, and y 20 + 3.5 = 23.5, which
    // rounds to 24.
    const struct {
        std::int32_t shape;
        RectI box;
        std::vector<PointI> corners;
    } cases[] = {
        {9, {100, 50, 12, 30},
         {{106, 50}, {100, 62}, {104, 62}, {104, 80}, {108, 80}, {108, 62}, {112, 62}}},
        {9, {100, 50, 30, 12}, {{115, 50}, {100, 62}, {130, 62}}}, // not longer than wide: a head
        {10, {0, 0, 12, 30}, {{6, 30}, {0, 18}, {4, 18}, {4, 0}, {8, 0}, {8, 18}, {12, 18}}},
        {11, {100, 50, 30, 12},
         {{130, 56}, {118, 50}, {118, 54}, {100, 54}, {100, 58}, {118, 58}, {118, 62}}},
        {12, {0, 0, 10, 10}, {{0, 5}, {10, 0}, {10, 10}}},
        {12, {0, 0, 30, 12}, {{0, 6}, {12, 0}, {12, 4}, {30, 4}, {30, 8}, {12, 8}, {12, 12}}},
        {4, {10, 20, 9, 7}, {{14, 20}, {19, 24}, {14, 27}, {10, 24}}}, // halves to even
        {5, {101, 0, 9, 6}, {{106, 0}, {101, 6}, {110, 6}}},           // 105.5 to 106
        {6, {0, 0, 8, 6}, {{0, 0}, {8, 0}, {4, 6}}},
        {7, {0, 0, 8, 6}, {{0, 0}, {0, 6}, {8, 3}}},
        {8, {0, 0, 8, 6}, {{8, 0}, {8, 6}, {0, 3}}},
    };
    for (const auto& k : cases) {
        const std::vector<PointI> got = Corners(BuildMarkPath(k.shape, k.box));
        ASSERT_EQ(got.size(), k.corners.size()) << k.shape;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].X, k.corners[i].X) << k.shape << " point " << i;
            EXPECT_EQ(got[i].Y, k.corners[i].Y) << k.shape << " point " << i;
        }
    }
    const RectI box{10, 20, 30, 16};
    // Shapes 1 to 3 fill exactly their box, so their bounds equal it.
    for (std::int32_t shape : {1, 2, 3})
        EXPECT_EQ(BuildMarkPath(shape, box)->worldBoundsI(), box) << shape;
    // Shapes outside the known set, below and above it, give an empty path rather than a figure.
    for (std::int32_t shape : {0, 13, -1})
        EXPECT_TRUE(BuildMarkPath(shape, box)->isEmpty()) << shape;
    // Gives the pooled paths back while the engine built above is still alive.
    ReleasePooledObjects();
}

// A chart with one legend of a solid red face.
void OneLegend(Chart& c, int width, int height) {
    // A still chart in orientation 0; the one legend it turns on is drawn with the defaults the
    // tests below rely on, a 20 by 10 box with the text "Legend".
    StillChart(c, width, height, 0, 0);
    c->putProperty(QStringLiteral("LegendNum"), Variant(std::int32_t(1)));
}

const TraceItem* TextOf(const DrawTrace& trace, const QString& text, ArgbColor color) {
    // Matches the first text item with that text whose first colour is the given one; at() throws
    // for an item with no colours.
    for (const TraceItem* t : trace.texts())
        if (t->text == text && t->colors.at(0) == color) return t;
    return nullptr;
}

// The box's corner is a fraction of the control, rounded half to even: 0.125 × 300 = 37.5 becomes
// 38, and 0.0625 × 200 = 12.5 becomes 12; the text on the right starts 2 pixels past the box at
// 58, that is at 60.
TEST(TrendLegends, BoxAtFractionsOfTheControlWithItsTextOnEitherSide) {
    Chart c;
    OneLegend(c, 300, 200);
    LegendRecord& L = c->Legends[0];
    L.X = 0.125;
    L.Y = 0.0625;
    const DrawTrace trace = FullTrace(c);
    EXPECT_EQ(L.HitRect, (RectI{38, 12, 20, 10}));
    const auto fills = test::FillsOf(trace, 0xFFFF0000u);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], QRectF(38, 12, 20, 10));
    const TraceItem* text = TextOf(trace, QStringLiteral("Legend"), 0xFF000000u);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->layout.X, 60);
    EXPECT_EQ(text->layout.Y, 10);
    // The black border must be drawn exactly once, on the box's own bounds.
    int borders = 0;
    for (const TraceItem* it : trace.of(TraceKind::DrawRect))
        borders += it->penColor == ArgbColor(0xFF000000u) && it->bounds == QRectF(38, 12, 20, 10);
    EXPECT_EQ(borders, 1);

    // On the left, measured; offsets move the text only.
    L.TextAlign = 1;
    // On the left, the text ends 2 pixels before the box at 38, so it starts at 36 - w; the
    // offsets then move it 3 left and 5 down, from y 10 to 15, while the hit rectangle stays put.
    L.TextXOffset = -3;
    L.TextYOffset = 5;
    // A scratch surface, only for measuring the text in font 0, as the chart does.
    Surface s(10, 10);
    Graphics g(s);
    const std::int32_t w = MeasureText(g, QStringLiteral("Legend"), *FontEntry(c->Fonts, 0)).Width;
    const DrawTrace again = FullTrace(c);
    const TraceItem* left = TextOf(again, QStringLiteral("Legend"), 0xFF000000u);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->layout.X, 36 - w - 3);
    EXPECT_EQ(left->layout.Y, 15);
    EXPECT_EQ(L.HitRect, (RectI{38, 12, 20, 10}));

    // A legend is part of the static layer only.
    const DrawTrace dynamic = DynamicTrace(c);
    // The dynamic trace must not draw the legend again; it lives in the static layer only.
    EXPECT_FALSE(TextOf(dynamic, QStringLiteral("Legend"), 0xFF000000u));
}

TEST(TrendLegends, PictureReplacesFaceAndBorderAndTheShadowCopiesTheText) {
    test::TempDir dir;
    const QString file = testing::SolidPictureFile(dir, "key.png", 5, Qt::blue);
    ASSERT_FALSE(file.isEmpty());
    Chart c;
    OneLegend(c, 200, 200);
    c->putProperty(QStringLiteral("LegendPictureFile"), Variant(file));
    c->putProperty(QStringLiteral("LegendShadowWidth"), Variant(std::int32_t(3)));
    // A gradient is set too, yet no face is drawn under the picture.
    c->putProperty(QStringLiteral("LegendGradientMode"), Variant(std::int32_t(2)));
    const DrawTrace trace = FullTrace(c);
    const RectI b = c->Legends[0].HitRect;
    EXPECT_EQ(b, (RectI{100, 100, 20, 10}));
    ASSERT_EQ(trace.count(TraceKind::DrawImage), 1u);
    EXPECT_EQ(trace.of(TraceKind::DrawImage)[0]->bounds, QRectF(100, 100, 20, 10));
    EXPECT_TRUE(test::FillsOf(trace, 0xFFFF0000u).empty()) << "no face under the picture";
    // The shadow: a plain translucent box, its border and its text, 3 pixels right and down.
    const auto shadow = test::FillsOf(trace, OverlayShadowColor);
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0], QRectF(103, 103, 20, 10));
    const TraceItem* shadowText = TextOf(trace, QStringLiteral("Legend"), OverlayShadowColor);
    ASSERT_TRUE(shadowText);
    // The text is drawn at the box's right edge plus 2, and 2 above the box: 100 + 20 + 2 = 122
    // and 98; the shadow copy of it sits 3 further, at 125, 101.
    EXPECT_EQ(shadowText->layout.X, 125);
    EXPECT_EQ(shadowText->layout.Y, 101);
    EXPECT_TRUE(TextOf(trace, QStringLiteral("Legend"), 0xFF000000u)) << "the text stays";
}

// Legend 0's X maps far outside the int pixel range and legend 1's width is INT_MAX; each is
// skipped on its own while the third still draws.
TEST(TrendLegends, OneThatCannotBePlacedIsSkippedAloneAndItsFontRepaired) {
    Chart c;
    OneLegend(c, 200, 200);
    c->putProperty(QStringLiteral("LegendNum"), Variant(std::int32_t(3)));
    c->Legends[0].X = 1e10; // from a foreign bag
    c->Legends[0].HitRect = Untouched;
    c->Legends[1].Width = 2147483647;
    c->Legends[1].HitRect = Untouched;
    // Font 7 lies past the chart's font list, so the draw resets it to 0 and goes on.
    c->Legends[2].TextFontID = 7;
    c->Legends[2].Text = QStringLiteral("third");
    const DrawTrace trace = FullTrace(c);
    EXPECT_EQ(c->Legends[0].HitRect, Untouched);
    EXPECT_EQ(c->Legends[1].HitRect, Untouched);
    EXPECT_EQ(c->Legends[2].HitRect, (RectI{100, 100, 20, 10}));
    EXPECT_EQ(c->Legends[2].TextFontID, 0);
    EXPECT_TRUE(TextOf(trace, QStringLiteral("third"), 0xFF000000u));
}

// Marks of 9 x 7 pixels at (x, y) of scale 0, in solid colours.
void PlainMarks(Chart& c, std::int32_t n) {
    // Sets every mark to the same size and one solid colour, with no gradient, so that every mark
    // fill shows up in PathFillsOf.
    c->putProperty(QStringLiteral("MarkNum"), Variant(n));
    for (MarkRecord& m : c->Marks) {
        m.Width = 9;
        m.Height = 7;
        m.GradientMode = 0;
        m.FillStartColor = MarkColor;
    }
}

// The pixel point of (x, y) on scale 0 by the value maps of the axes.
struct Point {
    // t is the pixel from GetXAxisByValue along the x axis, and v the pixel along the value axis,
    // as PixelOf fills them.
    std::int32_t t, v;
};
// Recomputes the value-axis pixel from scale 0's label rectangle: in orientation 0, DisplayMax is
// at the top, so with range -10..10, R.Y 20 and height 200, y = 5 maps to (10 - 5) × 200 / 20 + 20
// = 70; in orientation 1, DisplayMin is at the left.
Point PixelOf(const Trend& t, double x, double y) {
    const ScaleRecord& s = t.Scales[0];
    const RectI& R = s.LabelRect;
    const double D = s.DisplayMax - s.DisplayMin;
    const std::int32_t v = t.Orientation == 0 ? R16((s.DisplayMax - y) * R.Height / D + R.Y)
                                              : R16((y - s.DisplayMin) * R.Width / D + R.X);
    return {GetXAxisByValue(t, x), v};
}

TEST(TrendMarks, AlignModesInBothOrientationsWithOffsets) {
    for (std::int32_t orientation : {0, 1}) {
        Chart c;
        StillChart(c, 240, 200, orientation, 0);
        PlainMarks(c, 9);
        // k % 3 and k / 3 walk through all nine pairs of x and y align modes.
        for (std::int32_t k = 0; k < 9; ++k) {
            MarkRecord& m = c->Marks[std::size_t(k)];
            m.XValue = 5 + 3 * k;
            m.YValue = k - 4.5;
            m.XAlignMode = k % 3;
            m.YAlignMode = k / 3;
            m.XOffset = 3;
            m.YOffset = -2;
        }
        const DrawTrace trace = DynamicTrace(c);
        EXPECT_EQ(PathFillsOf(trace, MarkColor).size(), 9u);
        // Mode 0 keeps the point, mode 1 ends the mark at the point, and mode 2 centres it: for 9
        // pixels, pos - 4, since 4.5 rounds to 4.
        const auto back = [](std::int32_t pos, std::int32_t mode, std::int32_t extent) {
            return mode == 1 ? pos - extent : mode == 2 ? pos - R16(extent / 2.0) : pos;
        };
        for (std::int32_t k = 0; k < 9; ++k) {
            const MarkRecord& m = c->Marks[std::size_t(k)];
            const Point p = PixelOf(*c.t, m.XValue, m.YValue);
            // The align modes follow their axes: in orientation 1 the x axis runs down the screen,
            // so XAlignMode shifts the height and YAlignMode the width, while the offsets stay +3
            // across and -2 down on the screen.
            const std::int32_t x = orientation == 0 ? back(p.t, m.XAlignMode, 9)
                                                    : back(p.v, m.YAlignMode, 9);
            const std::int32_t y = orientation == 0 ? back(p.v, m.YAlignMode, 7)
                                                    : back(p.t, m.XAlignMode, 7);
            EXPECT_EQ(m.HitRect, (RectI{x + 3, y - 2, 9, 7}))
                << "orientation " << orientation << " mark " << k;
        }
        // Every mark fill is clipped to track 0's frame.
        for (const TraceItem* it : trace.of(TraceKind::FillPath))
            if (it->colors.at(0) == MarkColor) {
                EXPECT_TRUE(it->clipped);
                const RectI& f = c->Tracks[0].FrameRect;
                EXPECT_EQ(it->clipBounds, QRectF(f.X, f.Y, f.Width, f.Height));
            }
    }
}

TEST(TrendMarks, OneFarOffItsScaleIsSkippedAloneAndKeepsItsHitRect) {
    Chart c;
    StillChart(c, 200, 200, 0, 0);
    PlainMarks(c, 3);
    c->Marks[0].YValue = 1;
    // Far outside the scale, so this one mark is skipped and keeps Untouched while marks 0 and 2
    // still draw.
    c->Marks[1].YValue = 20e6; // a million display ranges above
    c->Marks[2].YValue = -1;
    c->Marks[1].HitRect = Untouched;
    for (MarkRecord& m : c->Marks)
        m.XValue = 20;
    const DrawTrace trace = DynamicTrace(c);
    EXPECT_EQ(PathFillsOf(trace, MarkColor).size(), 2u);
    EXPECT_EQ(c->Marks[1].HitRect, Untouched);
    const Point p0 = PixelOf(*c.t, 20, 1), p2 = PixelOf(*c.t, 20, -1);
    // The default align centres the 9 by 7 mark: 4.5 and 3.5 both round to 4.
    EXPECT_EQ(c->Marks[0].HitRect, (RectI{p0.t - 4, p0.v - 4, 9, 7}));
    EXPECT_EQ(c->Marks[2].HitRect, (RectI{p2.t - 4, p2.v - 4, 9, 7}));
}

TEST(TrendMarks, ShapeZeroTakesClicksAndABadScaleDrawsOnScaleZero) {
    Chart c;
    StillChart(c, 200, 200, 0, 0);
    PlainMarks(c, 2);
    // Shape 0 draws no figure, yet it still gets the hit rectangle that takes clicks.
    c->Marks[0].Shape = 0;
    c->Marks[0].XValue = 20;
    c->Marks[1].ScaleID = 4; // past the scale list
    c->Marks[1].XValue = 20;
    c->Marks[1].ShadowWidth = 2;
    const DrawTrace trace = DynamicTrace(c);
    EXPECT_EQ(c->Marks[0].HitRect, c->Marks[1].HitRect) << "both on scale 0 at one point";
    // The out-of-range scale id is written back as 0 by the draw.
    EXPECT_EQ(c->Marks[1].ScaleID, 0);
    EXPECT_EQ(PathFillsOf(trace, MarkColor).size(), 1u) << "shape 0 draws nothing";
    const auto shadow = PathFillsOf(trace, OverlayShadowColor);
    ASSERT_EQ(shadow.size(), 1u);
    const RectI b = c->Marks[1].HitRect;
    // The shadow is the mark's own box moved 2 across and 2 down.
    EXPECT_EQ(shadow[0], QRectF(b.X + 2, b.Y + 2, b.Width, b.Height));
}

// Annotations of scale 0 at y 0.
void Annotations(Chart& c, std::int32_t n) {
    // Every annotation gets the one fill colour and starts as Untouched, so both fills and skips
    // can be read off.
    c->putProperty(QStringLiteral("AnnotationNum"), Variant(n));
    for (AnnotationRecord& a : c->Annotations) {
        a.GradientMode = 0;
        a.FillStartColor = MarkColor;
        a.HitRect = Untouched;
    }
}

TEST(TrendAnnotations, WindowHalfADisplayWideAndEmptyTextsSkipped) {
    Chart c;
    StillChart(c, 200, 200, 0, 0);
    c->XDisplayMin = 10;
    c->XDisplayMax = 30;
    Annotations(c, 4);
    // With the display at 10..30, the window reaches half its 20-unit width past each end: 40 lies
    // on the edge and is drawn, while 40.5 and -0.5 lie past it; 0 is tested only with an empty
    // text.
    const double xs[] = {40, 40.5, -0.5, 0};
    for (int i = 0; i < 4; ++i)
        c->Annotations[std::size_t(i)].XValue = xs[i];
    c->Annotations[3].Text.clear();
    const DrawTrace trace = DynamicTrace(c);
    const AnnotationRecord& a = c->Annotations[0];
    EXPECT_NE(a.HitRect, Untouched) << "drawn, cut by the clip";
    EXPECT_EQ(c->Annotations[1].HitRect, Untouched);
    EXPECT_EQ(c->Annotations[2].HitRect, Untouched);
    EXPECT_EQ(c->Annotations[3].HitRect, Untouched) << "no text";
    const Point p = PixelOf(*c.t, 40, 0);
    Surface s(10, 10);
    Graphics g(s);
    // With no text set, annotations show "AnnotationX", measured here with font 0 as the draw
    // does; the box is the text's size with its corner at the pinned point.
    const TextSize size = MeasureText(g, QStringLiteral("AnnotationX"), *FontEntry(c->Fonts, 0));
    EXPECT_EQ(a.HitRect, (RectI{p.t, p.v, size.Width, size.Height}));
    const auto fills = PathFillsOf(trace, MarkColor);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], QRectF(a.HitRect.X, a.HitRect.Y, a.HitRect.Width, a.HitRect.Height));
    const TraceItem* text = TextOf(trace, QStringLiteral("AnnotationX"), 0xFFFFFFFFu);
    ASSERT_TRUE(text);
    // The text starts 1 pixel inside the box's corner, in white, and is clipped like the fill.
    EXPECT_EQ(text->layout.X, a.HitRect.X + 1);
    EXPECT_EQ(text->layout.Y, a.HitRect.Y + 1);
    EXPECT_TRUE(text->clipped);
}

TEST(TrendAnnotations, CentredAlongAVerticalXAxisAndABadFontRepaired) {
    Chart c;
    StillChart(c, 200, 240, 1, 0);
    Annotations(c, 3);
    for (AnnotationRecord& a : c->Annotations)
        a.XValue = 20;
    // In orientation 1 the x axis is vertical, so XAlignMode 2 centres the box along y, moving it
    // up by half its height.
    c->Annotations[1].XAlignMode = 2;
    c->Annotations[2].XAlignMode = 2;
    c->Annotations[0].TextFontID = 9; // beyond the font list: reset, not the end of the list
    c->Annotations[0].ShadowWidth = 4;
    const DrawTrace trace = DynamicTrace(c);
    EXPECT_EQ(c->Annotations[0].TextFontID, 0);
    const RectI a = c->Annotations[0].HitRect, b = c->Annotations[1].HitRect;
    ASSERT_NE(a, Untouched);
    EXPECT_EQ(c->Annotations[2].HitRect, b);
    EXPECT_EQ(b.X, a.X);
    EXPECT_EQ(b.Y, a.Y - R16(a.Height / 2.0)) << "moved up by half its height";
    const auto shadow = test::FillsOf(trace, OverlayShadowColor);
    ASSERT_EQ(shadow.size(), 1u);
    // The shadow is the box moved 4 across and 4 down, its ShadowWidth.
    EXPECT_EQ(shadow[0], QRectF(a.X + 4, a.Y + 4, a.Width, a.Height));
}

TEST(TrendOverlays, AnEmptyDisplayRangeEndsTheListAsTheCurvesDo) {
    Chart c;
    StillChart(c, 200, 200, 0, 0);
    PlainMarks(c, 2);
    // An empty display range, with min equal to max.
    c->XDisplayMin = c->XDisplayMax = 20;
    c->Marks[0].XValue = 20;
    c->Marks[1].XValue = 20;
    c->Marks[0].HitRect = c->Marks[1].HitRect = Untouched;
    const DrawTrace trace = DynamicTrace(c);
    // Neither mark draws, and mark 1 keeps Untouched.
    EXPECT_TRUE(PathFillsOf(trace, MarkColor).empty());
    EXPECT_EQ(c->Marks[1].HitRect, Untouched);
}

// ---- pictures for a person ------------------------------------------------------------------

TEST(TrendOverlaySnapshots, TwelveMarkShapesWithShadowGradientAndPicture) {
    // A 16 by 16 blue picture with a white diagonal, so that how the mark picture is placed and
    // scaled shows in the snapshot.
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("mark.png"));
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(QColor(40, 120, 220));
    for (int i = 0; i < 16; ++i)
        img.setPixelColor(i, i, Qt::white);
    ASSERT_TRUE(img.save(file));
    Chart c;
    StillChart(c, 480, 300, 0, 0);
    c->putProperty(QStringLiteral("MarkNum"), Variant(std::int32_t(13)));
    for (std::int32_t k = 0; k < 13; ++k) {
        // MarkID selects mark k, and the MarkPictureFile put while it is 12 belongs to that mark.
        c->putProperty(QStringLiteral("MarkID"), Variant(k));
        MarkRecord& m = c->Marks[std::size_t(k)];
        // Marks 0..11 take shapes 1..12 and the last repeats shape 2 with the picture; shapes 9
        // and 10 are 36 high, 11 and 12 are 36 by 14, and every fourth of the rest is 14 wide.
        m.Shape = k < 12 ? k + 1 : 2;
        m.Width = k % 4 == 3 ? 14 : 24;
        m.Height = m.Shape >= 9 ? (m.Shape <= 10 ? 36 : 14) : 22;
        if (m.Shape >= 11) m.Width = 36;
        m.XValue = 3 + 3 * k;
        m.YValue = k % 2 == 0 ? 4 : -4;
        m.ShadowWidth = 3;
        m.FillStartColor = ArgbColor(0xFFFFD040u);
        m.FillEndColor = ArgbColor(0xFFC02020u);
        // Gradient modes cycle through 1..7.
        m.GradientMode = 1 + k % 7;
        m.BorderWidth = 1;
        if (k == 12) c->putProperty(QStringLiteral("MarkPictureFile"), Variant(file));
    }
    c->RedrawAll();
    // Every mark was placed, so none keeps the empty rectangle.
    for (const MarkRecord& m : c->Marks)
        EXPECT_NE(m.HitRect, RectI{}) << m.Shape;
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_marks"));
}

TEST(TrendOverlaySnapshots, LegendsOnBothSides) {
    Chart c;
    StillChart(c, 400, 240, 0, 0);
    c->putProperty(QStringLiteral("LegendNum"), Variant(std::int32_t(4)));
    const char* texts[] = {"Pressure", "Flow", "Level", "Setpoint"};
    for (std::int32_t k = 0; k < 4; ++k) {
        LegendRecord& L = c->Legends[std::size_t(k)];
        // Legends 0 and 1 sit at the left with their text on the right, and 2 and 3 at the right
        // with their text on the left.
        L.X = k < 2 ? 0.15 : 0.8;
        L.Y = 0.2 + 0.25 * (k % 2);
        L.TextAlign = k < 2 ? 0 : 1;
        L.Text = QString::fromLatin1(texts[k]);
        L.GradientMode = k;
        L.FillEndColor = ArgbColor(0xFF2040A0u);
        L.ShadowWidth = k % 2 == 0 ? 2 : 0;
        L.Width = 24;
        L.Height = 12;
    }
    c->RedrawAll();
    // Legend 3 is at 0.8 × 400 = 320 across and (0.2 + 0.25) × 240 = 108 down.
    EXPECT_EQ(c->Legends[3].HitRect, (RectI{320, 108, 24, 12}));
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_legends"));
}

TEST(TrendOverlaySnapshots, AnnotationsInEveryAlignModeInBothOrientations) {
    for (std::int32_t orientation : {0, 1}) {
        Chart c;
        StillChart(c, 420, 320, orientation, 0);
        c->putProperty(QStringLiteral("AnnotationNum"), Variant(std::int32_t(9)));
        c->putProperty(QStringLiteral("MarkNum"), Variant(std::int32_t(9)));
        for (std::int32_t k = 0; k < 9; ++k) {
            AnnotationRecord& a = c->Annotations[std::size_t(k)];
            a.XValue = 6 + 4 * k;
            a.YValue = 6 - 1.5 * k;
            // The nine annotations cover every pair of align modes, and each text names its pair.
            a.XAlignMode = k % 3;
            a.YAlignMode = k / 3;
            a.Text = QStringLiteral("x%1 y%2").arg(k % 3).arg(k / 3);
            a.ShadowWidth = 2;
            a.TextColor = ArgbColor(0xFF000000u);
            // A small mark at each annotation's point shows where it is pinned.
            MarkRecord& m = c->Marks[std::size_t(k)];
            m.XValue = a.XValue;
            m.YValue = a.YValue;
            m.Shape = 2;
            m.Width = m.Height = 4;
            m.GradientMode = 0;
            m.BorderWidth = 0;
        }
        c->RedrawAll();
        for (const AnnotationRecord& a : c->Annotations)
            EXPECT_NE(a.HitRect, RectI{});
        // One picture per orientation, written out for a person to look at rather than compared.
        test::WriteSnapshot(c->Image().image(),
                            QStringLiteral("trend_annotations_%1").arg(orientation));
    }
}

} // namespace
} // namespace vgk::trend

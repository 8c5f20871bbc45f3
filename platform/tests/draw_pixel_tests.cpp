// Where shapes land on the pixel grid: pixel centres at integer coordinates, smoothing, fill
// modes, clipping and world transforms, checked on pixels and through the draw trace.
#include "platform/draw/cover_blend.h"
#include "platform/draw/draw.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"

#include <QPainter>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace vgk {
namespace {

using test::ColorNear;
using test::ColorText;
using test::PixelAt;

constexpr ArgbColor kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

int Red(ArgbColor c) {
    return (c >> 16) & 0xFF;
}

// Rows (or columns) of a surface that hold any non-black pixel in the given range.
std::vector<int> LitRows(const Surface& s, int x0, int x1) {
    std::vector<int> rows;
    for (int y = 0; y < s.height(); ++y)
        for (int x = x0; x <= x1; ++x)
            if (PixelAt(s, x, y) != kBlack) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(PixelGridTest, OnePixelLineCoversOneRowSharplyWithOrWithoutSmoothing) {
    for (SmoothingMode m : {SmoothingMode::None, SmoothingMode::AntiAlias}) {
        SCOPED_TRACE(static_cast<int>(m));
        Surface s(100, 20);
        {
            Graphics g(s);
            g.setSmoothingMode(m);
            Pen pen(kWhite, 1);
            g.drawLineI(&pen, 0, 10, 99, 10);
        }
        EXPECT_EQ(LitRows(s, 0, 99), std::vector<int>{10});
        for (int x = 1; x < 99; ++x)
            ASSERT_EQ(PixelAt(s, x, 10), kWhite) << x;
    }
}

TEST(PixelGridTest, VerticalLinesAndWiderPensStayOnTheGrid) {
    Surface s(20, 20);
    {
        Graphics g(s);
        Pen one(kWhite, 1), two(kWhite, 2);
        g.drawLineI(&one, 3, 0, 3, 19);
        g.drawLineI(&two, 10, 0, 10, 19); // covers 9 .. 11 in centre terms: pixels 9 and 10
    }
    for (int x = 0; x < 20; ++x) {
        const bool lit = x == 3 || x == 9 || x == 10;
        EXPECT_EQ(PixelAt(s, x, 5), lit ? kWhite : kBlack) << x;
    }
}

TEST(PixelGridTest, FilledRectangleCoversItsPixelsWithoutSmoothing) {
    Surface s(20, 20);
    {
        Graphics g(s);
        SolidBrush white(kWhite);
        g.fillRectangleI(&white, {0, 0, 10, 10});
        // The same through a path and a polygon.
        Path p;
        p.addRectangleI({12, 0, 4, 4});
        g.fillPath(&white, &p);
        const PointI quad[] = {{12, 10}, {16, 10}, {16, 14}, {12, 14}};
        g.fillPolygonI(&white, quad);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(PixelAt(s, i, 5), i < 10 ? kWhite : kBlack) << i;
        EXPECT_EQ(PixelAt(s, 5, i), i < 10 ? kWhite : kBlack) << i;
    }
    for (int i = 10; i < 18; ++i) {
        const bool inside = i >= 12 && i < 16;
        EXPECT_EQ(PixelAt(s, i, 2), inside ? kWhite : kBlack) << i;
        EXPECT_EQ(PixelAt(s, i, 12), inside ? kWhite : kBlack) << i;
    }
}

TEST(PixelGridTest, SmoothedRectangleEdgesHalfCoverTheBorderPixels) {
    // Pixel centres on the integers: the edge at x = 0 passes through the middle of pixel 0.
    Surface s(20, 20);
    {
        Graphics g(s);
        g.setSmoothingMode(SmoothingMode::AntiAlias);
        SolidBrush white(kWhite);
        g.fillRectangleI(&white, {2, 2, 10, 10});
    }
    EXPECT_EQ(PixelAt(s, 6, 6), kWhite);
    EXPECT_NEAR(Red(PixelAt(s, 2, 6)), 128, 3);
    EXPECT_NEAR(Red(PixelAt(s, 12, 6)), 128, 3);
    EXPECT_EQ(PixelAt(s, 13, 6), kBlack);
}

TEST(PixelGridTest, RectangleOutlineCoversBothEdges) {
    Surface s(12, 12);
    {
        Graphics g(s);
        Pen pen(kWhite, 1);
        g.drawRectangleI(&pen, {2, 2, 5, 5});
    }
    for (int x = 0; x < 12; ++x) {
        const bool edge = x == 2 || x == 7;
        EXPECT_EQ(PixelAt(s, x, 4), edge ? kWhite : kBlack) << x;
    }
    EXPECT_EQ(PixelAt(s, 4, 2), kWhite);
    EXPECT_EQ(PixelAt(s, 4, 7), kWhite);
}

TEST(PixelGridTest, DashStylesFollowThePenWidth) {
    // Dash 3 on, 1 off in pen widths; a 2-pixel pen: 6 on, 2 off.
    Surface s(40, 10);
    {
        Graphics g(s);
        Pen pen(kWhite, 2);
        pen.setDashStyle(DashStyle::Dash);
        g.drawLineI(&pen, 0, 5, 40, 5);
    }
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(PixelAt(s, x, 5) == kWhite, x % 8 < 6) << x;
}

TEST(PixelGridTest, SmoothingModesSwitchAntialiasing) {
    struct Case {
        SmoothingMode mode;
        bool aa;
    };
    const Case cases[] = {{SmoothingMode::Default, false},
                          {SmoothingMode::HighSpeed, false},
                          {SmoothingMode::HighQuality, true},
                          {SmoothingMode::None, false},
                          {SmoothingMode::AntiAlias, true}};
    for (const Case& c : cases) {
        Surface s(30, 30);
        DrawTrace trace;
        s.setTrace(&trace);
        {
            Graphics g(s);
            g.setSmoothingMode(c.mode);
            Pen pen(kWhite, 1);
            g.drawLineI(&pen, 0, 0, 29, 13);
        }
        ASSERT_EQ(trace.items.size(), 1u);
        EXPECT_EQ(trace.items[0].antialias, c.aa) << static_cast<int>(c.mode);
        bool partial = false;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const int r = Red(PixelAt(s, x, y));
                partial |= r > 0 && r < 255;
            }
        EXPECT_EQ(partial, c.aa) << static_cast<int>(c.mode);
    }
}

TEST(FillModeTest, NestedFiguresFillAsARingUnderTheAlternateRule) {
    Surface s(100, 100);
    {
        Graphics g(s);
        Path ring; // alternate by default
        ring.addRectangleI({10, 10, 80, 80});
        ring.addRectangleI({30, 30, 40, 40});
        SolidBrush white(kWhite);
        g.fillPath(&white, &ring);
        Path winding(FillMode::Winding);
        winding.addRectangleI({92, 0, 8, 8});
        winding.addRectangleI({94, 2, 4, 4});
        g.fillPath(&white, &winding);
    }
    EXPECT_EQ(PixelAt(s, 20, 50), kWhite);
    EXPECT_EQ(PixelAt(s, 50, 50), kBlack);
    EXPECT_EQ(PixelAt(s, 29, 50), kWhite);
    EXPECT_EQ(PixelAt(s, 30, 50), kBlack);
    EXPECT_EQ(PixelAt(s, 96, 4), kWhite); // same orientation, winding rule: no hole
    test::WriteSnapshot(s.image(), "draw_ring");
}

TEST(FillModeTest, PolygonFillModeParameterDecidesSelfOverlaps) {
    // A pentagram: its centre is covered twice.
    const PointI star[] = {{50, 5}, {78, 95}, {5, 38}, {95, 38}, {22, 95}};
    for (FillMode mode : {FillMode::Alternate, FillMode::Winding}) {
        Surface s(100, 100);
        {
            Graphics g(s);
            SolidBrush white(kWhite);
            g.fillPolygonI(&white, star, mode);
        }
        EXPECT_EQ(PixelAt(s, 50, 55), mode == FillMode::Winding ? kWhite : kBlack);
        EXPECT_EQ(PixelAt(s, 50, 20), kWhite);
    }
}

TEST(ClipTest, RectangleClipReplacesAndResets) {
    Surface s(60, 60);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        SolidBrush white(kWhite), grey(0xFF808080);
        g.setClipRectI({0, 0, 5, 5});
        g.setClipRectI({10, 10, 20, 20}); // replaces the first
        g.fillRectangleI(&white, {0, 0, 60, 60});
        g.resetClip();
        g.fillRectangleI(&grey, {40, 40, 10, 10});
    }
    EXPECT_EQ(PixelAt(s, 2, 2), kBlack);
    EXPECT_EQ(PixelAt(s, 9, 15), kBlack);
    EXPECT_EQ(PixelAt(s, 10, 15), kWhite);
    EXPECT_EQ(PixelAt(s, 29, 29), kWhite);
    EXPECT_EQ(PixelAt(s, 30, 29), kBlack);
    EXPECT_EQ(PixelAt(s, 45, 45), 0xFF808080);
    ASSERT_EQ(trace.items.size(), 2u);
    EXPECT_TRUE(trace.items[0].clipped);
    EXPECT_EQ(trace.items[0].clipBounds, QRectF(10, 10, 20, 20));
    EXPECT_FALSE(trace.items[1].clipped);
}

TEST(ClipTest, RegionFromAPathClipsToThePixelsWhoseCentresItHolds) {
    Surface s(100, 100);
    {
        Graphics g(s);
        Path circle;
        circle.addEllipseI({20, 20, 60, 60});
        Region r(circle);
        g.setSmoothingMode(SmoothingMode::AntiAlias); // regions stay sharp
        g.setClipRegion(&r);
        SolidBrush white(kWhite);
        g.fillRectangleI(&white, {0, 0, 100, 100});
        g.setClipRegion(nullptr); // refused: the clip stays
        g.fillRectangleI(&white, {0, 0, 10, 10});
    }
    EXPECT_EQ(PixelAt(s, 50, 50), kWhite);
    EXPECT_EQ(PixelAt(s, 21, 50), kWhite);
    EXPECT_EQ(PixelAt(s, 19, 50), kBlack);
    EXPECT_EQ(PixelAt(s, 22, 22), kBlack); // corner of the box, outside the circle
    EXPECT_EQ(PixelAt(s, 5, 5), kBlack);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const ArgbColor c = PixelAt(s, x, y);
            ASSERT_TRUE(c == kWhite || c == kBlack) << x << "," << y << " " << ColorText(c);
        }
}

TEST(ClipTest, ClipIsPlacedByTheWorldTransformInForceWhenSet) {
    Surface s(60, 60);
    {
        Graphics g(s);
        g.translateTransform(20, 0);
        g.setClipRectI({0, 0, 10, 10}); // device (20, 0, 10, 10)
        g.resetTransform();             // the clip stays where it was set
        SolidBrush white(kWhite);
        g.fillRectangleI(&white, {0, 0, 60, 60});
    }
    EXPECT_EQ(PixelAt(s, 5, 5), kBlack);
    EXPECT_EQ(PixelAt(s, 25, 5), kWhite);
    EXPECT_EQ(PixelAt(s, 30, 5), kBlack);
}

TEST(TransformTest, TranslateAndRotateAreAppended) {
    Surface s(100, 100);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        SolidBrush white(kWhite);
        // A turn by 90 degrees about (50, 50): (x, y) -> (100 - y, x).
        g.translateTransform(-50, -50);
        g.rotateTransform(90);
        g.translateTransform(50, 50);
        g.fillRectangleI(&white, {50, 20, 10, 10});
        EXPECT_EQ(g.transform().map({50, 40}), (PointF{60, 50}));
        g.resetTransform();
        g.translateTransform(10, 0);
        g.fillRectangleI(&white, {0, 0, 5, 5});
    }
    ASSERT_EQ(trace.items.size(), 2u);
    const QRectF b = trace.items[0].bounds;
    EXPECT_NEAR(b.left(), 70, 1e-6);
    EXPECT_NEAR(b.top(), 50, 1e-6);
    EXPECT_NEAR(b.width(), 10, 1e-6);
    EXPECT_NEAR(b.height(), 10, 1e-6);
    EXPECT_EQ(trace.items[1].bounds, QRectF(10, 0, 5, 5));
    EXPECT_EQ(PixelAt(s, 75, 55), kWhite);
    EXPECT_EQ(PixelAt(s, 55, 25), kBlack);
    EXPECT_EQ(PixelAt(s, 10, 2), kWhite);
    EXPECT_EQ(PixelAt(s, 9, 2), kBlack);
    EXPECT_EQ(PixelAt(s, 14, 2), kWhite);
    EXPECT_EQ(PixelAt(s, 15, 2), kBlack);
}

TEST(TransformTest, TraceRecordsDeviceGeometryWithoutTheHalfPixel) {
    Surface s(50, 50);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        Pen pen(0xFF00FF00, 3);
        pen.setDashStyle(DashStyle::DashDot);
        g.translateTransform(5, 7);
        g.drawLineI(&pen, 0, 0, 10, 0);
        const QPointF pts[] = {{0, 0}, {10, 10}, {20, 0}};
        g.drawLines(&pen, pts);
        const PointI tri[] = {{0, 0}, {4, 0}, {0, 4}};
        g.drawPolygonI(&pen, tri);
        g.drawEllipseI(&pen, {0, 0, 10, 20});
    }
    ASSERT_EQ(trace.items.size(), 4u);
    const TraceItem& line = trace.items[0];
    EXPECT_EQ(line.kind, TraceKind::DrawLine);
    EXPECT_EQ(line.points, (std::vector<QPointF>{{5, 7}, {15, 7}}));
    EXPECT_TRUE(line.hasPen);
    EXPECT_EQ(line.penColor, 0xFF00FF00u);
    EXPECT_EQ(line.penWidth, 3.0f);
    EXPECT_EQ(line.dash, DashStyle::DashDot);
    EXPECT_EQ(line.world, QTransform::fromTranslate(5, 7));
    EXPECT_EQ(trace.items[1].points, (std::vector<QPointF>{{5, 7}, {15, 17}, {25, 7}}));
    EXPECT_EQ(trace.items[2].kind, TraceKind::DrawPolygon);
    EXPECT_EQ(trace.items[2].points, (std::vector<QPointF>{{5, 7}, {9, 7}, {5, 11}}));
    EXPECT_EQ(trace.items[3].kind, TraceKind::DrawEllipse);
    EXPECT_EQ(trace.items[3].bounds, QRectF(5, 7, 10, 20));
    EXPECT_EQ(trace.count(TraceKind::DrawLines), 1u);
    EXPECT_EQ(trace.of(TraceKind::DrawEllipse).size(), 1u);
}

TEST(GraphicsTest, ShapesThatReachNoPixelAreTracedAndLeaveEveryPixel) {
    Surface s(40, 40);
    DrawTrace trace;
    s.setTrace(&trace);
    const QImage before = s.image().copy();
    SolidBrush brush(kWhite);
    Pen wide(kWhite, 12);
    {
        Graphics g(s);
        g.setClipRectI({10, 10, 20, 20});
        g.fillRectangleI(&brush, {2000000000, 5, 100, 100});  // far off the surface
        g.fillRectangleI(&brush, {0, 0, 8, 40});              // on the surface, off the clip
        const PointI flat[] = {{12, 15}, {28, 15}, {20, 15}}; // no area
        g.fillPolygonI(&brush, flat);
        g.drawLineI(&wide, -1000000, -500, 1000000, -500); // a stroke far above
        Path ring;
        ring.addEllipse({-4000000.0f, -4000000.0f, 1000.0f, 1000.0f});
        g.drawPath(&wide, &ring);
    }
    EXPECT_EQ(s.image(), before);
    EXPECT_EQ(trace.items.size(), 5u);
    {
        // A wide pen whose line lies off the clip still paints the half of it that reaches in.
        Graphics g(s);
        g.setClipRectI({10, 10, 20, 20});
        g.drawLineI(&wide, 0, 7, 40, 7);
    }
    EXPECT_EQ(PixelAt(s, 20, 11), kWhite);
    EXPECT_EQ(PixelAt(s, 20, 20), kBlack);
}

TEST(GraphicsTest, ClearFillsTheClipWithTheColourReplacingAlpha) {
    Surface s(20, 20);
    {
        Graphics g(s);
        g.clear(0x80FF0000);
        g.setClipRectI({0, 0, 5, 5});
        g.clear(0xFF0000FF);
    }
    EXPECT_TRUE(ColorNear(PixelAt(s, 10, 10), 0x80FF0000, 1)) << ColorText(PixelAt(s, 10, 10));
    EXPECT_EQ(PixelAt(s, 2, 2), 0xFF0000FFu);
}

TEST(GraphicsTest, NullObjectsAndFailedPensDrawNothing) {
    Surface s(20, 20);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        Path p;
        p.addRectangleI({0, 0, 10, 10});
        Pen bad(kWhite, -1);
        g.fillPath(nullptr, &p);
        g.fillPath(nullptr, nullptr);
        g.drawPath(nullptr, &p);
        g.drawPath(&bad, &p);
        g.drawLineI(nullptr, 0, 0, 5, 5);
        g.fillRectangleI(nullptr, {0, 0, 5, 5});
        g.drawImage(nullptr, 0, 0);
        g.drawString("x", nullptr, {0, 0, 0, 0}, nullptr, nullptr);
        const PointI two[] = {{0, 0}, {5, 5}};
        SolidBrush white(kWhite);
        g.fillPolygonI(&white, two);
    }
    EXPECT_TRUE(trace.items.empty());
    EXPECT_EQ(PixelAt(s, 2, 2), kBlack);
}

TEST(GraphicsTest, EmptySurfaceDrawsNothingWithoutFailing) {
    Surface s(0, 0);
    Graphics g(s);
    SolidBrush white(kWhite);
    g.fillRectangleI(&white, {0, 0, 10, 10});
    g.clear(kWhite);
    EXPECT_FALSE(g.painter().isActive());
}

TEST(GraphicsTest, SeveralGraphicsOnOneSurfaceKeepTheirOwnState) {
    Surface s(40, 20);
    {
        Graphics a(s);
        Graphics b(s);
        a.setClipRectI({0, 0, 10, 20});
        b.translateTransform(20, 0);
        SolidBrush white(kWhite), grey(0xFF808080);
        a.fillRectangleI(&white, {0, 0, 40, 10});  // clipped to x < 10
        b.fillRectangleI(&grey, {0, 0, 10, 10});   // moved to 20 .. 29, not clipped
        a.fillRectangleI(&white, {0, 10, 40, 10}); // still clipped, not moved
    }
    EXPECT_EQ(PixelAt(s, 5, 5), kWhite);
    EXPECT_EQ(PixelAt(s, 15, 5), kBlack);
    EXPECT_EQ(PixelAt(s, 25, 5), 0xFF808080u);
    EXPECT_EQ(PixelAt(s, 5, 15), kWhite);
    EXPECT_EQ(PixelAt(s, 25, 15), kBlack);
}

} // namespace
} // namespace vgk

namespace vgk {
namespace {

// A surface of every colour and alpha the blend meets: a wash of mixed, partly translucent pixels.
void PaintNoise(Surface& s, std::uint32_t seed) {
    QImage& img = s.image();
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int a = int(seed >> 24);
            row[x] = qPremultiply(qRgba(int(seed >> 16) & 0xFF, int(seed >> 8) & 0xFF, x & 0xFF, a));
        }
    }
}

// A figure drawn smoothed on two surfaces of the same noise, by the painter and with the fills
// on the calling thread: turned by `turn` degrees about `centre`, cut by the rectangle `rect` and
// by the round face inside `face` (an empty one: no cut). Where the two differ ("" where not).
std::string OnThreadDifference(std::uint32_t noise, RectI rect, RectI face, float turn,
                               PointF centre, const std::function<void(Path&)>& build,
                               const std::function<void(Graphics&, Path*)>& draw) {
    Surface painter(300, 300), own(300, 300);
    for (Surface* s : {&painter, &own}) {
        PaintNoise(*s, noise);
        detail::fillsOnCallingThread() = s == &own;
        Graphics g(*s);
        g.setSmoothingMode(SmoothingMode::AntiAlias);
        if (rect.Width) g.setClipRectI(rect);
        if (face.Width) {
            Path round;
            round.addEllipseI(face);
            const Region clip(round);
            g.setClipRegion(&clip);
        }
        g.translateTransform(-centre.X, -centre.Y);
        g.rotateTransform(turn);
        g.translateTransform(centre.X, centre.Y);
        Path path;
        build(path);
        draw(g, &path);
    }
    detail::fillsOnCallingThread() = true;
    return test::FirstDifference(painter.image(), own.image());
}

// The fills of one pass inside a round clip, anti-aliased or not: a translucent gradient over a
// round face, a translucent stripe, an opaque bar and an opaque gradient.
void KeptFillPass(Surface& s, bool kept, SmoothingMode mode, std::uint32_t seed) {
    PaintNoise(s, seed);
    Graphics g(s);
    g.setSmoothingMode(mode);
    Path face;
    face.addEllipse(RectF{10.5f, 12.f, 170.f, 160.f});
    const Region clip(face);
    g.setClipRegion(&clip);
    g.setKeptFills(kept);
    Path disc;
    disc.addEllipse(RectF{8.f, 10.f, 176.f, 166.f});
    LineBrush shine(PointF{8, 10}, PointF{184, 176}, 0x00FFFFFFu, 0x78000000u);
    g.fillPath(&shine, &disc);
    Path stripe;
    stripe.addPolygonI(std::array<PointI, 4>{{{0, 60}, {60, 0}, {90, 0}, {0, 90}}});
    SolidBrush white(0xD0FFFFFFu), red(0xFFC02020u);
    g.fillPath(&white, &stripe);
    Path bar;
    bar.addRectangle(RectF{40.3f, 100.6f, 120.f, 70.f});
    g.fillPath(&red, &bar);
    Path wedge;
    wedge.addPolygonI(std::array<PointI, 3>{{{20, 180}, {190, 30}, {150, 185}}});
    LineBrush opaque(PointF{20, 30}, PointF{190, 185}, 0xFF2040E0u, 0xFFF0E020u);
    g.fillPath(&opaque, &wedge);
}

TEST(KeptFillTest, KeptLayersGiveTheBytesOfTheFillsOnEveryPass) {
    for (SmoothingMode mode : {SmoothingMode::None, SmoothingMode::AntiAlias}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Surface direct(200, 190), kept(200, 190);
        // The first pass makes the layers, the later ones blend them over other pixels.
        for (std::uint32_t pass = 0; pass < 3; ++pass) {
            KeptFillPass(direct, false, mode, 77 + pass);
            KeptFillPass(kept, true, mode, 77 + pass);
            int differ = 0;
            for (int y = 0; y < 190; ++y)
                for (int x = 0; x < 200; ++x)
                    differ += PixelAt(direct, x, y) != PixelAt(kept, x, y);
            EXPECT_EQ(differ, 0) << "pass " << pass;
        }
    }
}

// Large smoothed translucent fills and strokes, turned and not, which the layer draws on the
// calling thread: the bytes of the painter's own drawing of each over every kind of pixel. Big
// figures, so that the engine would hand their spans on in several batches; a ring and a star with
// stretches apart in one row; unclipped, and cut by a rectangle and by a round face.
TEST(DrawOnThreadTest, GivesThePaintersBytes) {
    struct Figure {
        const char* name;
        std::function<void(Path&)> build;
    };
    const Figure figures[] = {
        {"needle",
         [](Path& p) {
             p.addPolygonI(std::array<PointI, 4>{{{150, 20}, {158, 150}, {150, 165}, {142, 150}}});
         }},
        {"disc",
         [](Path& p) {
             p.addEllipse(RectF{30.3f, 25.6f, 230.f, 240.f});
         }},
        {"ring",
         [](Path& p) {
             p.addArc(RectF{20.f, 20.f, 260.f, 260.f}, 135, 270);
             p.addArc(RectF{50.f, 50.f, 200.f, 200.f}, 45, -270);
             p.closeFigure();
         }},
        {"star",
         [](Path& p) {
             std::array<PointF, 10> pts{};
             for (int k = 0; k < 10; ++k) {
                 const double a = k * 3.14159265358979 / 5, r = k % 2 ? 50 : 135;
                 pts[std::size_t(k)] = {float(150 + r * std::sin(a)), float(150 - r * std::cos(a))};
             }
             p.addPolygon(pts);
         }},
    };
    SolidBrush shadow(0x80000000u), tint(0x3340A0FFu), faint(0x01FFFFFFu);
    Pen thin(0x80000000u, 1), wide(0x6020C040u, 3.5f), dashed(0x90FFFFFFu, 2);
    dashed.setDashStyle(DashStyle::DashDot);
    struct Look {
        const Brush* brush;
        const Pen* pen;
    };
    const Look looks[] = {{&shadow, nullptr}, {&tint, nullptr}, {&faint, nullptr},
                          {nullptr, &thin},   {nullptr, &wide}, {nullptr, &dashed}};
    enum class Cut { None, Rect, Face };
    for (const Figure& f : figures) {
        for (float turn : {0.f, 33.f, -71.5f}) {
            for (std::size_t b = 0; b < std::size(looks); ++b) {
                for (Cut cut : {Cut::None, Cut::Rect, Cut::Face}) {
                    SCOPED_TRACE(::testing::Message() << f.name << " turned " << turn << " look "
                                                      << b << " cut " << int(cut));
                    const RectI rect = cut == Cut::Rect ? RectI{40, 70, 200, 150} : RectI{};
                    const RectI face = cut == Cut::Face ? RectI{35, 10, 240, 230} : RectI{};
                    EXPECT_EQ(OnThreadDifference(91, rect, face, turn, PointF{150, 150}, f.build,
                                                 [&](Graphics& g, Path* path) {
                                                     if (looks[b].brush)
                                                         g.fillPath(looks[b].brush, path);
                                                     else
                                                         g.drawPath(looks[b].pen, path);
                                                 }),
                              "");
                }
            }
        }
    }
}

// The on-thread cover's row blend, eight, four and one pixel at a time: each pixel as
// blendCovered blends it and the coverage row cleared behind, over rows of every length up to
// forty (so that every tail is met), coverages in runs of none, full and mixed, and colours
// translucent, faint, opaque and clear, over pixels of every kind.
TEST(CoverBlendTest, RowsGiveThePixelBlend) {
    const quint32 colours[] = {0x80000000u, 0x33204080u, 0x01010101u, 0xFFC08040u, 0u};
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (quint32 colour : colours) {
        for (int n = 0; n <= 40; ++n) {
            for (int kind = 0; kind < 4; ++kind) {
                std::vector<quint32> dest(std::size_t(n) + 1), cover(std::size_t(n) + 1);
                for (int i = 0; i < n; ++i) {
                    const std::uint32_t r = next();
                    dest[std::size_t(i)] = qPremultiply(r);
                    // Whole runs of 0 or 255 (kind 0, 1), runs of either with edges (2), any (3).
                    int a = kind == 0 ? 0 : kind == 1 ? 255 : int(r >> 24);
                    if (kind == 2) a = (i / 9) % 2 ? 255 : (i % 9 == 0 ? int(r >> 24) : 0);
                    cover[std::size_t(i)] = quint32(a) * 0x01010101u;
                }
                dest[std::size_t(n)] = 0x12345678u; // past the row: left alone
                cover[std::size_t(n)] = 0xFFFFFFFFu;
                std::vector<quint32> want = dest;
                for (int i = 0; i < n; ++i)
                    if (cover[std::size_t(i)])
                        detail::blendCovered(want[std::size_t(i)], colour,
                                             cover[std::size_t(i)] >> 24);
                for (bool wide : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << std::hex << colour << std::dec << " n "
                                                      << n << " kind " << kind << " wide " << wide);
                    std::vector<quint32> d = dest, m = cover;
                    detail::wideCoverBlend() = wide;
                    detail::blendCoveredRow(d.data(), m.data(), n, colour);
                    detail::wideCoverBlend() = true;
                    EXPECT_EQ(d, want);
                    for (int i = 0; i < n; ++i)
                        ASSERT_EQ(m[std::size_t(i)], 0u) << i;
                    EXPECT_EQ(m[std::size_t(n)], 0xFFFFFFFFu);
                }
            }
        }
    }
}

// The on-thread cover under clips that hold the whole figure (not set on the coverage drawing)
// and under ones that cut it, with the wide row blend and the narrow one: the bytes of the
// painter's own fill or stroke.
TEST(DrawOnThreadTest, HeldAndCuttingClipsGiveThePaintersBytes) {
    struct Figure {
        const char* name;
        std::function<void(Path&)> build;
    };
    const Figure figures[] = {
        {"gear",
         [](Path& p) {
             // A toothed outline of arcs, as a knob's body.
             const RectI outer{80, 75, 140, 140}, inner{82, 77, 136, 136};
             for (int i = 0; i < 72; i += 2) {
                 p.addArcI(inner, float(5.0 * i + 267.5), 5);
                 p.addArcI(outer, float(5.0 * (i + 1) + 267.5), 5);
             }
             p.closeFigure();
         }},
        {"disc",
         [](Path& p) {
             p.addEllipse(RectF{100.4f, 90.7f, 97.f, 103.f});
         }},
        {"bar",
         [](Path& p) {
             p.addRectangle(RectF{90.6f, 120.2f, 120.5f, 40.3f});
         }},
    };
    SolidBrush shadow(0x80000000u);
    Pen wide(0x6020C040u, 3.5f);
    struct Cut {
        const char* name;
        RectI rect; // empty: none
        RectI face; // empty: none
    };
    const Cut cuts[] = {
        {"holding rectangle", RectI{60, 60, 180, 180}, {}},
        {"cutting rectangle", RectI{60, 60, 120, 180}, {}},
        {"holding face", {}, RectI{10, 5, 280, 290}},
        {"cutting face", {}, RectI{95, 90, 120, 110}},
    };
    for (const Figure& f : figures) {
        for (float turn : {0.f, 17.f}) {
            for (const Cut& cut : cuts) {
                for (bool stroke : {false, true}) {
                    for (bool wideBlend : {true, false}) {
                        SCOPED_TRACE(::testing::Message()
                                     << f.name << " turned " << turn << ", " << cut.name
                                     << ", stroke " << stroke << ", wide " << wideBlend);
                        detail::wideCoverBlend() = wideBlend;
                        EXPECT_EQ(OnThreadDifference(29, cut.rect, cut.face, turn,
                                                     PointF{150, 145}, f.build,
                                                     [&](Graphics& g, Path* path) {
                                                         if (stroke)
                                                             g.drawPath(&wide, path);
                                                         else
                                                             g.fillPath(&shadow, path);
                                                     }),
                                  "");
                        detail::wideCoverBlend() = true;
                    }
                }
            }
        }
    }
}

// Large anti-aliased gradient fills, which the layer draws on the calling thread: the bytes of
// the painter's own drawing over every kind of pixel. Linear gradients along rows, along columns
// (which the engine blends a colour a span when not turned) and slanted, two-colour and preset
// blends, opaque and translucent, every wrap, and tiles so short that the engine leaves fixed
// point; turned; unclipped, and cut by a rectangle and by a round face. One turn is drawn on a
// thread of Qt's pool too, where the engine does not cut its batches into pieces.
TEST(GradientOnThreadTest, GivesThePaintersBytes) {
    struct Figure {
        const char* name;
        std::function<void(Path&)> build;
    };
    const Figure figures[] = {
        {"needle",
         [](Path& p) {
             p.addPolygonI(std::array<PointI, 4>{{{150, 15}, {160, 150}, {150, 170}, {140, 150}}});
         }},
        {"disc",
         [](Path& p) {
             p.addEllipse(RectF{30.3f, 25.6f, 230.f, 240.f});
         }},
        {"band",
         [](Path& p) {
             p.addArc(RectF{20.f, 20.f, 260.f, 260.f}, 135, 270);
             p.addArc(RectF{50.f, 50.f, 200.f, 200.f}, 45, -270);
             p.closeFigure();
         }},
    };
    struct Shade {
        const char* name;
        PointF p1, p2;
        std::vector<ArgbColor> colours;
        std::vector<float> positions; // empty: the two end colours
        WrapMode wrap;
    };
    const Shade shades[] = {
        {"rows opaque",
         {40, 0},
         {260, 0},
         {ArgbFromBits(0xFF2040E0u), ArgbFromBits(0xFFF0E020u)},
         {},
         WrapMode::Tile},
        {"columns translucent",
         {0, 30},
         {0, 250},
         {ArgbFromBits(0x00FFFFFFu), ArgbFromBits(0x78000000u)},
         {},
         WrapMode::TileFlipXY},
        {"slanted blend",
         {60, 40},
         {230, 270},
         {ArgbFromBits(0xFF101010u), ArgbFromBits(0xC0E0E0E0u), ArgbFromBits(0x40FF2020u),
          ArgbFromBits(0xFF2020FFu)},
         {0.f, 0.3f, 0.65f, 1.f},
         WrapMode::Clamp},
        {"short tiles",
         {140, 140},
         {170, 120},
         {ArgbFromBits(0xFFFFFFFFu), ArgbFromBits(0xFF000000u)},
         {},
         WrapMode::TileFlipX},
        {"tiny tiles",
         {150, 150},
         {150.03f, 150.04f},
         {ArgbFromBits(0xFF00FF00u), ArgbFromBits(0x80FF00FFu)},
         {},
         WrapMode::Tile},
    };
    enum class Cut { None, Rect, Face };
    enum class From { Caller, PoolThread };
    for (const Figure& f : figures) {
        for (const Shade& sh : shades) {
            LineBrush brush(sh.p1, sh.p2, sh.colours.front(), sh.colours.back(), sh.wrap);
            if (!sh.positions.empty()) brush.setPresetBlend(sh.colours, sh.positions);
            for (float turn : {0.f, 33.f, -71.5f}) {
                for (Cut cut : {Cut::None, Cut::Rect, Cut::Face}) {
                    SCOPED_TRACE(::testing::Message() << f.name << ", " << sh.name << ", turned "
                                                      << turn << ", cut " << int(cut));
                    const auto pass = [&](Surface& s) {
                        PaintNoise(s, 53);
                        Graphics g(s);
                        g.setSmoothingMode(SmoothingMode::AntiAlias);
                        if (cut == Cut::Rect) g.setClipRectI(RectI{40, 70, 200, 150});
                        if (cut == Cut::Face) {
                            Path face;
                            face.addEllipseI(RectI{35, 10, 240, 230});
                            const Region clip(face);
                            g.setClipRegion(&clip);
                        }
                        g.translateTransform(-150, -150);
                        g.rotateTransform(turn);
                        g.translateTransform(150, 150);
                        Path path;
                        f.build(path);
                        g.fillPath(&brush, &path);
                    };
                    for (From from : {From::Caller, From::PoolThread}) {
                        if (from == From::PoolThread && turn != 33.f) continue;
                        SCOPED_TRACE(int(from));
                        Surface painter(300, 300), own(300, 300);
                        const auto draw = [&](Surface& s, bool onThread) {
                            detail::fillsOnCallingThread() = onThread;
                            pass(s);
                            detail::fillsOnCallingThread() = true;
                        };
                        for (Surface* s : {&painter, &own}) {
                            if (from == From::Caller) {
                                draw(*s, s == &own);
                            } else {
                                QThreadPool::globalInstance()->start([&] { draw(*s, s == &own); });
                                QThreadPool::globalInstance()->waitForDone();
                            }
                        }
                        int differ = 0;
                        for (int y = 0; y < 300; ++y)
                            for (int x = 0; x < 300; ++x)
                                differ += PixelAt(painter, x, y) != PixelAt(own, x, y);
                        EXPECT_EQ(differ, 0);
                    }
                }
            }
        }
    }
}

// Narrow and small figures, turned and not, filled and bordered as a pointer or a hand: tall
// and narrow fills (whose rows alone fill a batch of the engine's spans), short wide ones, and
// one too small for either; translucent solid fills, gradients along rows, along columns and
// slanted, opaque and translucent, and one-pixel borders (translucent ones too) of width 1 and
// 0. The bytes of the painter's own drawing over every kind of pixel, unclipped, cut by a
// rectangle and by a round face.
TEST(DrawOnThreadTest, NarrowFillsAndTurnedBordersGiveThePaintersBytes) {
    struct Figure {
        const char* name;
        std::function<void(Path&)> build;
    };
    const Figure figures[] = {
        {"pointer",
         [](Path& p) {
             p.addPolygonI(std::array<PointI, 5>{{{143, 101}, {153, 101}, {153, 140}, {148, 146},
                                                  {143, 140}}});
         }},
        {"bar",
         [](Path& p) {
             p.addPolygonI(std::array<PointI, 4>{{{145, 120}, {155, 120}, {155, 165}, {145, 165}}});
         }},
        {"sliver",
         [](Path& p) {
             p.addPolygon(std::array<PointF, 4>{
                 {{148.3f, 95.6f}, {151.9f, 95.6f}, {152.4f, 170.2f}, {147.7f, 170.2f}}});
         }},
        {"strip",
         [](Path& p) {
             p.addPolygon(std::array<PointF, 4>{
                 {{80.4f, 140.2f}, {210.6f, 136.9f}, {214.1f, 149.3f}, {83.8f, 151.7f}}});
         }},
        {"needle",
         [](Path& p) {
             p.addPolygonI(std::array<PointI, 4>{{{150, 40}, {154, 150}, {150, 158}, {146, 150}}});
         }},
        {"dot",
         [](Path& p) {
             p.addEllipse(RectF{141.2f, 140.7f, 17.f, 16.f});
         }},
    };
    SolidBrush shadow(0x60000000u), tint(0x3340A0FFu);
    LineBrush rows(PointF{143, 101}, PointF{153, 101}, ArgbFromBits(0xFFF0F0F0u),
                   ArgbFromBits(0xFF404040u), WrapMode::TileFlipXY);
    LineBrush columns(PointF{0, 95}, PointF{0, 170}, ArgbFromBits(0x20FFFFFFu),
                      ArgbFromBits(0xC0102030u), WrapMode::Tile);
    LineBrush slanted(PointF{140, 100}, PointF{160, 170}, ArgbFromBits(0xFF2040E0u),
                      ArgbFromBits(0xFFF0E020u), WrapMode::Clamp);
    Pen border(0xFF000000u, 1), shade(0x60000000u, 1), faint(0xB3FFE0A0u, 0);
    struct Look {
        const Brush* brush;
        const Pen* pen;
    };
    const Look looks[] = {{&shadow, nullptr},  {&tint, nullptr},    {&rows, nullptr},
                          {&columns, nullptr}, {&slanted, nullptr}, {nullptr, &border},
                          {nullptr, &shade},   {nullptr, &faint}};
    enum class Cut { None, Rect, Face };
    for (const Figure& f : figures) {
        for (float turn : {0.f, 28.84f, 10.f, -101.7f}) {
            for (std::size_t b = 0; b < std::size(looks); ++b) {
                for (Cut cut : {Cut::None, Cut::Rect, Cut::Face}) {
                    SCOPED_TRACE(::testing::Message() << f.name << " turned " << turn << " look "
                                                      << b << " cut " << int(cut));
                    const RectI rect = cut == Cut::Rect ? RectI{100, 110, 120, 50} : RectI{};
                    const RectI face = cut == Cut::Face ? RectI{60, 70, 180, 170} : RectI{};
                    EXPECT_EQ(OnThreadDifference(29, rect, face, turn, PointF{150, 150}, f.build,
                                                 [&](Graphics& g, Path* path) {
                                                     if (looks[b].brush)
                                                         g.fillPath(looks[b].brush, path);
                                                     else
                                                         g.drawPath(looks[b].pen, path);
                                                 }),
                              "");
                }
            }
        }
    }
}

// One-pixel lines along rows and columns of pixels, smoothed (solid) and aliased (solid and
// dashed): the bytes of the painter's own stroke of the same line, over every kind of pixel,
// clipped or not, wholly or partly off the surface, in either direction, opaque and translucent.
TEST(PixelLineTest, RowAndColumnLinesGiveThePaintersBytes) {
    struct Case {
        int x1, y1, x2, y2;
        std::uint32_t color;
        bool smooth = true;
        DashStyle dash = DashStyle::Solid;
        QRect clip = {}; // empty: no clip
        float dx = 0;
    };
    const QRect box(10, 5, 20, 20);
    const Case cases[] = {
        {5, 10, 40, 10, 0xFFC02020u},
        {40, 11, 5, 11, 0xFF2080F0u},
        {7, 3, 7, 35, 0xA0FFFFFFu},
        {8, 35, 8, 3, 0x5A10E0A0u},
        {3, 20, 4, 20, 0xFFFFFFFFu},   // two pixels, both ends
        {20, 26, 24, 26, 0x80402010u}, // translucent along a row: fewer pixels than four between
        {29, 27, 35, 27, 0x60FFFFFFu, false}, // the ends, and some over a multiple of four
        {-5, 0, 70, 0, 0xC0203040u},   // beyond both edges
        {60, -9, 60, 45, 0xFF000000u}, // beyond both edges, the last column
        {2, 15, 50, 15, 0x80FF8000u, true, DashStyle::Solid, box},
        {20, 1, 20, 30, 0xFF30C030u, true, DashStyle::Solid, box},
        {2, 40, 50, 40, 0xFF30C030u, true, DashStyle::Solid, box},       // outside the clip
        {1, 22, 30, 22, 0xE0E0E0E0u, true, DashStyle::Solid, {}, 3.f},   // a whole world step
        {1, 23, 30, 23, 0xE0E0E0E0u, true, DashStyle::Solid, {}, 0.25f}, // between pixels
        {3, 30, 50, 30, 0xFFD3D3D3u, false},
        {50, 31, 3, 31, 0x90102030u, false},
        {-4, 32, 70, 32, 0xFF800000u, false}, // aliased, beyond both edges
        {12, 2, 12, 38, 0xFFD3D3D3u, false, DashStyle::Dot},
        {13, 38, 13, 2, 0xB0D3D3D3u, false, DashStyle::Dot},
        {2, 33, 47, 33, 0xFF0000FFu, false, DashStyle::Dash},
        {47, 34, 2, 34, 0xFF0000FFu, false, DashStyle::DashDot},
        {14, 1, 14, 39, 0xFF00FF00u, false, DashStyle::DashDotDot},
        {15, 7, 15, 20, 0xFF00FF00u, false, DashStyle::Dot, box},  // inside the clip
        {16, 1, 16, 39, 0xFF00FF00u, false, DashStyle::Dash, box}, // cut: the painter's road
        {-3, 36, 40, 36, 0xFF00FF00u, false, DashStyle::Dot},      // cut by the surface
        {5, 10, 40, 10, 0xFFC02020u, true, DashStyle::Dot},        // smoothed dashes: the road
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2
                                        << (c.smooth ? " smoothed" : " aliased"));
        Surface ours(61, 41);
        PaintNoise(ours, 5u + std::uint32_t(c.x1 * 7 + c.y1));
        QImage painted = ours.image().copy();
        {
            Graphics g(ours);
            g.setSmoothingMode(c.smooth ? SmoothingMode::AntiAlias : SmoothingMode::None);
            if (!c.clip.isEmpty())
                g.setClipRectI(RectI{c.clip.x(), c.clip.y(), c.clip.width(), c.clip.height()});
            if (c.dx != 0) g.translateTransform(c.dx, 0);
            Pen pen(ArgbColor(c.color), 1);
            pen.setDashStyle(c.dash);
            g.drawLineI(&pen, c.x1, c.y1, c.x2, c.y2);
        }
        {
            QPainter p(&painted);
            p.setRenderHint(QPainter::Antialiasing, c.smooth);
            if (!c.clip.isEmpty()) p.setClipRect(c.clip);
            const double shift = c.smooth ? 0.5 : 7.0 / 16.0;
            p.setTransform(QTransform::fromTranslate(shift + c.dx, shift));
            QPen pen(QColor::fromRgba(QRgb(c.color)), 1);
            pen.setCapStyle(Qt::FlatCap);
            switch (c.dash) {
            case DashStyle::Dash:
                pen.setDashPattern({3, 1});
                break;
            case DashStyle::Dot:
                pen.setDashPattern({1, 1});
                break;
            case DashStyle::DashDot:
                pen.setDashPattern({3, 1, 1, 1});
                break;
            case DashStyle::DashDotDot:
                pen.setDashPattern({3, 1, 1, 1, 1, 1});
                break;
            default:
                break;
            }
            p.setPen(pen);
            p.drawLine(QLineF(c.x1, c.y1, c.x2, c.y2));
        }
        int differ = 0;
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 61; ++x)
                differ += ours.image().pixel(x, y) != painted.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}

} // namespace
} // namespace vgk

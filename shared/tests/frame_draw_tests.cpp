// Drawing the control frame: face, bevels, rings, bands, outline, glass, render quality and the
// panel border, checked through the draw trace.
#include "shared/frame_draw.h"

#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "shared/gdip.h"
#include "tests/support/trace_find.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace vgk {
namespace {

// The bounds of each figure of a traced shape, in order.
std::vector<QRectF> Figures(const TraceItem& item) {
    // Tests draw the frame on a Surface inside test::TraceOf and check the traced items: their
    // kind, bounds, polygon points, colours and clipping. The fixture starts from one appearance,
    // an outer ring 10 wide and an inner ring 5 wide with outer style 1 and inner style 2, and
    // each test changes only the fields it examines. Every drawing releases the pooled objects,
    // and several tests check that the path pool is empty afterwards. The last test feeds stored
    // widths past the 32-bit pixel range and expects the Overflow error (6) from the background,
    // the glass and, for some widths, the panel border.
    std::vector<QRectF> out;
    // Qt flattens each subpath into a polygon, so a ring yields its outside figure first and then
    // its inside one.
    for (const QPolygonF& p : item.geometry.toSubpathPolygons())
        out.push_back(p.boundingRect());
    return out;
}

QRectF R(double x, double y, double w, double h) {
    return QRectF(x, y, w, h);
}

// The 0.01 tolerance absorbs the rounding of curved shapes, whose bounds come from flattened
// polygons.
void ExpectNear(const QRectF& a, const QRectF& b, const char* what) {
    EXPECT_NEAR(a.left(), b.left(), 0.01) << what;
    EXPECT_NEAR(a.top(), b.top(), 0.01) << what;
    EXPECT_NEAR(a.width(), b.width(), 0.01) << what;
    EXPECT_NEAR(a.height(), b.height(), 0.01) << what;
}

class FrameDrawing : public ::testing::Test {
protected:
    // BorderMode is left at its default, which the first test shows draws no border. Border colour
    // is blue, light D3D3D3, shadow black, and border gradient 4 is the ring gradient the later
    // tests name.
    FrameDrawing() {
        f.AutoRedraw = VariantTrue;
        f.BackFillStartColor = ArgbColor(0xFFF0F0F0u);
        f.BackFillEndColor = ArgbColor(0xFFA9A9A9u);
        f.BackGradientMode = 2;
        f.BorderColor = ArgbColor(0xFF0000FFu);
        f.BorderLight = ArgbColor(0xFFD3D3D3u);
        f.BorderShadow = ArgbColor(0xFF000000u);
        f.OutLineWidth = 10;
        f.InLineWidth = 5;
        f.OutLineStyle = 1;
        f.InLineStyle = 2;
        f.BorderGradientMode = 4;
        f.GraphicSmooth = 2;
    }
    void TearDown() override { ReleasePooledObjects(); }

    // Background (and glass when asked) on a w x h surface; the trace of what was drawn.
    const DrawTrace& Draw(int w = 200, int h = 100, bool glass = false,
                          FrameDrawStyle style = {20, false}) {
        // A fresh surface is made for each call; the returned reference is to the member trace and
        // stays valid only until the next Draw.
        surface = std::make_unique<Surface>(w, h);
        trace = test::TraceOf(*surface, [&] {
            Graphics g(*surface);
            DrawBackground(g, f, float(w), float(h), style);
            if (glass) DrawGlassEffect(g, f, float(w), float(h), style);
            // Releasing inside the traced call lets tests check the pool right after Draw.
            ReleasePooledObjects();
        });
        return trace;
    }

    FrameAppearance f;
    DrawTrace trace;
    std::unique_ptr<Surface> surface;
};

TEST_F(FrameDrawing, WithoutBorderTheFaceIsTheWholeSurface) {
    const DrawTrace& t = Draw(200, 100);
    // Without a border the whole drawing is a single fill.
    ASSERT_EQ(t.items.size(), 1u);
    EXPECT_EQ(t.items[0].kind, TraceKind::FillPath);
    EXPECT_EQ(t.items[0].bounds, R(0, 0, 200, 100));
}

TEST_F(FrameDrawing, ARectangleWithGradientZeroDrawsTheSameBevelForBothModes) {
    f.BorderGradientMode = 0;
    using P = std::vector<QPointF>;
    const P outerTopLeft{{0, 0}, {200, 0}, {190, 10}, {10, 10}, {10, 90}, {0, 100}};
    const P outerBottomRight{{0, 100}, {200, 100}, {200, 0}, {190, 10}, {190, 90}, {10, 90}};
    const P innerBottomRight{{10, 90}, {190, 90}, {190, 10}, {185, 15}, {185, 85}, {15, 85}};
    const P innerTopLeft{{10, 10}, {190, 10}, {185, 15}, {15, 15}, {15, 85}, {10, 90}};
    for (std::int32_t mode : {1, 2}) {
        f.BorderMode = mode;
        const DrawTrace& t = Draw(200, 100);
        ASSERT_EQ(t.items.size(), 5u) << mode;
        // Widths 10 and 5 put the bevels between 0 and 15 on each side; the face runs from 14 to
        // 185, so it is 171 by 71 on a 200 by 100 surface.
        EXPECT_EQ(t.items[0].bounds, R(14, 14, 171, 71)) << "the face starts at (14, 14)";
        const struct {
            const P* points;
            ArgbColor color;
        } want[] = {{&outerTopLeft, ArgbFromBits(0xFFD3D3D3u)},
                    {&outerBottomRight, ArgbFromBits(0xFF000000u)},
                    {&innerBottomRight, ArgbFromBits(0xFFD3D3D3u)}, // sunken: light at the bottom-right
                    {&innerTopLeft, ArgbFromBits(0xFF000000u)}};
        // Items 1 to 4 are the bevels in the order listed, and modes 1 and 2 give identical points
        // and colours.
        for (std::size_t i = 0; i < 4; ++i) {
            const TraceItem& p = t.items[i + 1];
            EXPECT_EQ(p.kind, TraceKind::FillPolygon);
            EXPECT_EQ(p.points, *want[i].points) << mode << " polygon " << i;
            EXPECT_EQ(p.colors.front(), want[i].color) << mode << " polygon " << i;
        }
    }
    // The middle band insets the face by the border width too and is painted last.
    f.BorderWidth = 3;
    const DrawTrace& t = Draw(200, 100);
    // BorderWidth 3 moves the face to 14 + 3 = 17 and shrinks it to 171 - 6 = 165; the extra
    // polygon spans 10 to 13 in the border colour.
    EXPECT_EQ(t.items[0].bounds, R(17, 17, 165, 65));
    ASSERT_EQ(t.count(TraceKind::FillPolygon), 6u);
    EXPECT_EQ(t.items[5].points, (P{{10, 10}, {190, 10}, {187, 13}, {13, 13}, {13, 87}, {10, 90}}));
    EXPECT_EQ(t.items[5].colors.front(), 0xFF0000FFu);
}

TEST_F(FrameDrawing, TwoEllipticRingsAndTheirFace) {
    f.BorderMode = 2;
    f.BorderShape = 1;
    const DrawTrace& t = Draw(200, 100);
    ASSERT_EQ(t.count(TraceKind::FillPath), 3u);
    ExpectNear(t.items[0].bounds, R(14, 14, 171, 71), "face");
    const auto outer = Figures(t.items[1]);
    ASSERT_EQ(outer.size(), 2u);
    // The outer ring runs from the edge (one pixel short of the surface) to 11 in, and the inner
    // ring from 10 to 15 in, so the rings overlap between 10 and 11.
    ExpectNear(outer[0], R(0, 0, 199, 99), "outer ring, outside");
    ExpectNear(outer[1], R(11, 11, 177, 77), "outer ring, inside");
    const auto inner = Figures(t.items[2]);
    ASSERT_EQ(inner.size(), 2u);
    ExpectNear(inner[0], R(10, 10, 179, 79), "inner ring, outside");
    ExpectNear(inner[1], R(15, 15, 169, 69), "inner ring, inside");
    // Raised outer ring from light to shadow, sunken inner ring the other way.
    EXPECT_EQ(t.items[1].colors.front(), 0xFFD3D3D3u);
    EXPECT_EQ(t.items[1].colors.back(), 0xFF000000u);
    EXPECT_EQ(t.items[2].colors.front(), 0xFF000000u);
    EXPECT_EQ(t.items[2].colors.back(), 0xFFD3D3D3u);
}

TEST_F(FrameDrawing, GradientZeroOnAnEllipseDrawsRingsButInsetsTheFaceByTheBorderWidth) {
    f.BorderMode = 2;
    f.BorderShape = 1;
    f.BorderGradientMode = 0;
    f.BorderWidth = 3;
    f.Effect = 1;
    // Passing true also draws the glass, because Effect is 1.
    const DrawTrace& t = Draw(200, 100, true);
    EXPECT_EQ(t.count(TraceKind::FillPolygon), 0u);
    ExpectNear(t.items[0].bounds, R(17, 17, 165, 65), "face");
    const auto outline = t.of(TraceKind::DrawPath);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0]->penWidth, 3.0f);
    EXPECT_EQ(outline[0]->penColor, 0xFF0000FFu);
    // The glass lies on the face inside the rings, without the border width.
    const auto fills = t.of(TraceKind::FillPath);
    ASSERT_EQ(fills.size(), 5u); // face, two rings, darkening, stripes
    // The glass face starts at 15 and is 170 wide, while the drawn face starts at 17 because of
    // the border width.
    ExpectNear(fills[3]->bounds, R(15, 15, 170, 70), "glass face");
    EXPECT_EQ(CurrentDrawingObjectPool().PathCount, 0);
}

TEST_F(FrameDrawing, TwoRingsWithoutOuterWidthDrawOnlyTheInnerRing) {
    f.BorderMode = 2;
    f.OutLineWidth = 0;
    const DrawTrace& t = Draw(200, 100);
    ASSERT_EQ(t.count(TraceKind::FillPath), 2u);
    const auto inner = Figures(t.items[1]);
    ASSERT_EQ(inner.size(), 2u);
    // With no outer width, the inner ring takes the outermost position, from the edge to 5 in (199
    // - 10 = 189 wide).
    EXPECT_EQ(inner[0], R(0, 0, 199, 99));
    EXPECT_EQ(inner[1], R(5, 5, 189, 89));
}

TEST_F(FrameDrawing, BandsTakeShadowAtTheCentreAndLightAround) {
    f.BorderMode = 2;
    f.BorderGradientMode = 3;
    f.OutLineStyle = 2; // styles play no part in a band
    for (std::int32_t shape : {0, 1, 2}) {
        f.BorderShape = shape;
        const DrawTrace& t = Draw(200, 100);
        const auto fills = t.of(TraceKind::FillPath);
        ASSERT_EQ(fills.size(), 2u) << shape;
        const TraceItem& band = *fills[1];
        // The path gradient's first colour (its centre) is the shadow and its second is the light.
        EXPECT_EQ(band.brush, BrushKind::PathGradient);
        ASSERT_GE(band.colors.size(), 2u);
        EXPECT_EQ(band.colors[0], 0xFF000000u) << shape;
        EXPECT_EQ(band.colors[1], 0xFFD3D3D3u) << shape;
        // Only the ellipse band is drawn unclipped; the ellipse and the rounded shape also get a
        // one-pixel shadow outline, and the rectangle gets none.
        EXPECT_EQ(band.clipped, shape != 1) << shape;
        const auto outlines = t.of(TraceKind::DrawPath);
        if (shape == 0) {
            EXPECT_TRUE(outlines.empty());
        } else {
            ASSERT_EQ(outlines.size(), 1u) << shape;
            EXPECT_EQ(outlines[0]->penColor, 0xFF000000u);
            EXPECT_EQ(outlines[0]->penWidth, 1.0f);
        }
    }
}

TEST_F(FrameDrawing, SunkenOuterStyleSwapsTheRingColours) {
    f.BorderMode = 1;
    f.BorderGradientMode = 1;
    f.OutLineStyle = 2;
    const DrawTrace& t = Draw(200, 100);
    ASSERT_EQ(t.count(TraceKind::FillPath), 2u);
    // Outer style 2 reverses the order, so the ring starts with the shadow.
    EXPECT_EQ(t.items[1].colors.front(), 0xFF000000u);
    EXPECT_EQ(t.items[1].colors.back(), 0xFFD3D3D3u);
    // One ring of both widths.
    const auto ring = Figures(t.items[1]);
    ASSERT_EQ(ring.size(), 2u);
    // The single ring's inside edge is at 10 + 5 = 15, the sum of both widths.
    EXPECT_EQ(ring[1], R(15, 15, 169, 69));
}

TEST_F(FrameDrawing, GlassStripesOnARectangularFace) {
    f.Effect = 1;
    const DrawTrace& t = Draw(100, 60, true);
    const auto fills = t.of(TraceKind::FillPath);
    ASSERT_EQ(fills.size(), 3u);
    // The darkening fill covers the whole surface, from the start colour with zero alpha to black
    // at alpha 0x78.
    EXPECT_EQ(fills[1]->bounds, R(0, 0, 100, 60));
    EXPECT_EQ(fills[1]->colors.front(), 0x00F0F0F0u);
    EXPECT_EQ(fills[1]->colors.back(), 0x78000000u);
    // m = 60, n = 7: a1 = 25 and a2 = 42.
    const auto stripes = fills[2]->geometry.toSubpathPolygons();
    ASSERT_EQ(stripes.size(), 2u);
    // Each stripe is a diagonal band from the left edge to the top edge starting at -2, the first
    // between offsets 25 and 35, the second between 42 and 47, in translucent white.
    const QPolygonF first{{-2, 25}, {-2, 35}, {35, -2}, {25, -2}, {-2, 25}};
    const QPolygonF second{{-2, 42}, {-2, 47}, {47, -2}, {42, -2}, {-2, 42}};
    EXPECT_EQ(stripes[0], first);
    EXPECT_EQ(stripes[1], second);
    EXPECT_EQ(fills[2]->colors.front(), 0xD0FFFFFFu);
    EXPECT_EQ(CurrentDrawingObjectPool().PathCount, 0);
}

TEST_F(FrameDrawing, GlassArcsOnAnEllipticFace) {
    f.Effect = 1;
    f.BorderShape = 1;
    const DrawTrace& t = Draw(100, 60, true);
    const auto fills = t.of(TraceKind::FillPath);
    ASSERT_EQ(fills.size(), 3u);
    // d = 62, u = 69: the circle (16, -4, 69, 69) and its inner circle (23, 3, 55, 55), both
    // centred on (50.5, 30.5).
    const auto arcs = fills[2]->geometry.toSubpathPolygons();
    ASSERT_EQ(arcs.size(), 2u);
    // on gives the point at a given radius and angle around the centre; has accepts points within
    // 0.05 of it.
    auto on = [](double radius, double degrees) {
        const double a = degrees * M_PI / 180.0;
        return QPointF(50.5 + radius * std::cos(a), 30.5 + radius * std::sin(a));
    };
    auto has = [](const QPolygonF& poly, QPointF p) {
        for (const QPointF& q : poly)
            if (std::hypot(q.x() - p.x(), q.y() - p.y()) < 0.05) return true;
        return false;
    };
    // Radius 27.5 is the inner circle and 34.5 the outer one; each figure spans 29 degrees on each
    // circle, and the two figures are separated by 2 degrees.
    for (const auto& [figure, inner, outer] :
         {std::tuple{0, 195.0, 224.0}, std::tuple{1, 226.0, 255.0}}) {
        const QPolygonF& poly = arcs[std::size_t(figure)];
        EXPECT_TRUE(has(poly, on(27.5, inner))) << figure;
        EXPECT_TRUE(has(poly, on(27.5, inner + 29))) << figure;
        EXPECT_TRUE(has(poly, on(34.5, outer))) << figure;
        EXPECT_TRUE(has(poly, on(34.5, outer - 29))) << figure;
        for (const QPointF& q : poly) { // every point on the band between the circles
            const double r = std::hypot(q.x() - 50.5, q.y() - 30.5);
            EXPECT_GT(r, 27.4);
            EXPECT_LT(r, 34.6);
        }
    }
}

TEST_F(FrameDrawing, GlassWithoutAShapeDrawsNothingButReleasesThePool) {
    f.Effect = 1;
    f.BorderShape = 5; // only stored data can bring it
    const DrawTrace& t = Draw(100, 60, true);
    // With the out-of-range shape, neither the background nor the glass draws anything.
    EXPECT_EQ(t.items.size(), 0u);
    EXPECT_EQ(CurrentDrawingObjectPool().PathCount, 0);
    f.Effect = 0;
    f.BorderShape = 0;
    Surface s(10, 10);
    Graphics g(s);
    // A path is taken from the pool, and glass with Effect 0 must still give it back.
    PoolPath();
    DrawGlassEffect(g, f, 10, 10, {});
    EXPECT_EQ(CurrentDrawingObjectPool().PathCount, 0);
}

TEST_F(FrameDrawing, RenderQualityFollowsGraphicSmoothOnlyWhenAsked) {
    Surface s(10, 10);
    Graphics g(s);
    // Quality 0 is high speed, 1 the default, and 2 and 3 high quality.
    const SmoothingMode want[] = {SmoothingMode::HighSpeed, SmoothingMode::Default,
                                  SmoothingMode::HighQuality, SmoothingMode::HighQuality};
    for (std::int32_t q = 0; q <= 3; ++q) {
        SetRenderQuality(g, q, true);
        EXPECT_EQ(g.smoothingMode(), want[q]) << q;
    }
    // When render quality is not asked for, the mode is the default whatever the value.
    SetRenderQuality(g, 0, false);
    EXPECT_EQ(g.smoothingMode(), SmoothingMode::Default);
}

TEST_F(FrameDrawing, PanelBorderDrawsTheRingsOnItsRectangle) {
    const RectI box{20, 10, 100, 60};
    for (std::int32_t shape : {0, 1, 2}) {
        for (std::int32_t inner : {0, 4}) {
            Surface s(160, 90);
            trace = test::TraceOf(s, [&] {
                Graphics g(s);
                // Arguments: mode 2, the shape, the box, inner width, outer width 6, red outer
                // ring, green inner ring, gradient 1.
                DrawPanelBorder(g, 2, shape, box, inner, 6, ArgbColor(0xFFFF0000u),
                                ArgbColor(0xFF00FF00u), 1);
            });
            ReleasePooledObjects();
            const auto rings = trace.of(TraceKind::FillPath);
            ASSERT_EQ(rings.size(), inner > 0 ? 2u : 1u) << shape << " " << inner;
            const auto outer = Figures(*rings[0]);
            // The outer ring spans from the box edge to 7 in (100 - 14 = 86 wide); the inner ring,
            // when present, spans 6 to 10 in. The bounds are the same for every shape.
            ExpectNear(outer[0], R(20, 10, 100, 60), "outer ring, outside");
            ExpectNear(outer[1], R(27, 17, 86, 46), "outer ring, inside");
            EXPECT_EQ(rings[0]->colors.front(), 0xFFFF0000u);
            if (inner > 0) {
                const auto in = Figures(*rings[1]);
                ExpectNear(in[0], R(26, 16, 88, 48), "inner ring, outside");
                ExpectNear(in[1], R(30, 20, 80, 40), "inner ring, inside");
                EXPECT_EQ(rings[1]->colors.front(), 0xFF00FF00u);
            }
        }
    }
}

TEST_F(FrameDrawing, TheFaceClipStaysOnlyWhereTheControlAsksForIt) {
    f.BorderMode = 1;
    f.BorderShape = 1;
    for (bool clip : {true, false}) {
        Surface s(200, 100);
        trace = test::TraceOf(s, [&] {
            Graphics g(s);
            DrawBackground(g, f, 200, 100, FrameDrawStyle{20, clip});
            // The line is drawn after the background, so it shows whether the face clip is still
            // set.
            g.drawLineI(PoolPen(ArgbColor(0xFF000000u), 1), 0, 50, 199, 50);
        });
        ReleasePooledObjects();
        const TraceItem& line = trace.items.back();
        EXPECT_EQ(line.clipped, clip);
        // The clip is the 14-in face of the ellipse.
        if (clip) ExpectNear(line.clipBounds, R(14, 14, 171, 71), "face clip");
    }
}

TEST_F(FrameDrawing, APictureReplacesTheFillInsideTheFace) {
    QImage img(8, 6, QImage::Format_ARGB32);
    img.fill(Qt::red);
    f.BackImage = std::make_shared<Image>(img);
    f.BorderMode = 1;
    f.BorderShape = 2;
    const DrawTrace& t = Draw(200, 100);
    ASSERT_GE(t.items.size(), 1u);
    // The picture is drawn first, at the face bounds and clipped to the face, and no fill comes
    // before it.
    const TraceItem& picture = t.items[0];
    EXPECT_EQ(picture.kind, TraceKind::DrawImage);
    EXPECT_EQ(picture.bounds, R(14, 14, 171, 71));
    EXPECT_TRUE(picture.clipped);
    // The border that follows is not clipped.
    EXPECT_FALSE(t.items.back().clipped);
}

} // namespace
} // namespace vgk

namespace vgk {

// Widths read from a bag or a library are stored as they come: a width whose pixel sums leave 32
// bits ends the drawing with the Overflow error instead of wrapping.
TEST(FrameDrawingStoredWidths, WidthsBeyondThePixelRangeAreOverflow) {
    // Each case pairs out-of-range outer, inner or border widths with a mode, shape and gradient
    // that reach them.
    struct Case {
        std::int32_t out, in, border, mode, shape, gradient;
    };
    const Case cases[] = {
        {INT32_MAX, 5, 0, 2, 0, 4}, {5, INT32_MAX, 0, 2, 1, 4},  {5, 5, INT32_MAX, 1, 0, 0},
        {INT32_MIN, 5, 0, 1, 2, 3}, {(1 << 28) + 1, 0, 0, 2, 0, 4}, {5, 5, INT32_MIN, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.out << " " << c.in << " " << c.border);
        FrameAppearance f;
        f.OutLineWidth = c.out;
        f.InLineWidth = c.in;
        f.BorderWidth = c.border;
        f.BorderMode = c.mode;
        f.BorderShape = c.shape;
        f.BorderGradientMode = c.gradient;
        f.OutLineStyle = f.InLineStyle = 1;
        f.Effect = 1;
        // The panel border takes only the outer and inner widths.
        const bool panelWidthsFine = c.out == 5 && c.in == 5;
        Surface surface(120, 80);
        Graphics g(surface);
        // Steps 0 and 1 must always throw; step 2 throws unless the panel widths are fine.
        for (int step = 0; step < 3; ++step) {
            try {
                if (step == 0) DrawBackground(g, f, 120, 80, {6, false});
                if (step == 1) DrawGlassEffect(g, f, 120, 80, {6, false});
                if (step == 2)
                    DrawPanelBorder(g, c.mode, c.shape, RectI{10, 10, 100, 60}, c.in, c.out,
                                    ArgbColor(0xFF000000u), ArgbColor(0xFFFFFFFFu), c.gradient, 6);
                // Reaching this line means the step drew without an error, which is a failure
                // unless it is the panel border with fine widths.
                if (step < 2 || !panelWidthsFine) ADD_FAILURE() << "step " << step << " drew";
            } catch (const AutomationError& e) {
                EXPECT_EQ(e.number(), 6) << "step " << step;
            }
        }
        // Pooled objects are released after each case, so the next case starts with an empty pool.
        ReleasePooledObjects();
    }
}

} // namespace vgk

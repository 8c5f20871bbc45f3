// Linear gradients (mirrored wrapping, preset blends) and path gradients (centre colour at the
// centroid, surround colours, blends, rings), checked on pixels and against colorAt.
#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vgk {
namespace {

using test::ColorNear;
using test::ColorText;
using test::PixelAt;

// Fully opaque colours. A fresh Surface reads as kBlack wherever nothing was painted, which is why
// the tests below compare untouched pixels with it.
constexpr ArgbColor kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Takes bits 16 to 23, so kRed gives 255 and kBlue gives 0.
int Red(ArgbColor c) {
    return (c >> 16) & 0xFF;
}
// Reads only the low byte. For the white-to-black path gradients all three colour channels are
// equal, so one byte stands for the grey level.
int Grey(ArgbColor c) {
    return c & 0xFF;
}

// Wraps ColorNear so that a failure prints both colours as text rather than just "false".
#define EXPECT_COLOR_NEAR(actual, expected, tol)                                                   \
    EXPECT_TRUE(ColorNear((actual), (expected), (tol)))                                            \
        << ColorText(actual) << " vs " << ColorText(expected)

// ---- Linear gradients -----------------------------------------------------------------------

TEST(LineBrushTest, TileFlipXYMirrorsBeyondThePoints) {
    Surface s(300, 10);
    {
        Graphics g(s);
        // The gradient runs from x = 100 to x = 200. At x = 150 it is half way, so red is about
        // 128. Mirroring reflects positions at each end: x = 250 maps back to 150, x = 300 to 100
        // (red), x = 50 to 150 and x = 0 to 200 (blue).
        LineBrush b({100, 0}, {200, 0}, kRed, kBlue, WrapMode::TileFlipXY);
        g.fillRectangleI(&b, {0, 0, 300, 10});
    }
    EXPECT_COLOR_NEAR(PixelAt(s, 100, 5), kRed, 3);
    EXPECT_COLOR_NEAR(PixelAt(s, 200, 5), kBlue, 3);
    EXPECT_NEAR(Red(PixelAt(s, 150, 5)), 128, 3);
    // Mirrored: blue again near 200 on both sides, red at 0 and 300.
    EXPECT_NEAR(Red(PixelAt(s, 250, 5)), 128, 3);
    // Pixel 299 is one pixel short of the mirrored red point at 300, hence the looser tolerance.
    EXPECT_COLOR_NEAR(PixelAt(s, 299, 5), kRed, 5);
    EXPECT_NEAR(Red(PixelAt(s, 50, 5)), 128, 3);
    EXPECT_COLOR_NEAR(PixelAt(s, 0, 5), kBlue, 3);
    test::WriteSnapshot(s.image(), "draw_line_gradient_mirrored");
}

TEST(LineBrushTest, WrapModesTileAndClamp) {
    struct Case {
        WrapMode wrap;
        int redAt190; // red channel at x = 190 for a gradient from 0 (red) to 100 (blue)
    };
    // The gradient runs over x = 0 to 100. With Tile, 190 wraps to 90, so red is 255 × 0.1 ≈ 25.
    // Clamp holds the end colour, blue, so red is 0. TileFlipX mirrors 190 back to 10, so red is
    // 255 × 0.9 ≈ 230.
    const Case cases[] = {{WrapMode::Tile, 25}, {WrapMode::Clamp, 0}, {WrapMode::TileFlipX, 230}};
    for (const Case& c : cases) {
        Surface s(200, 4);
        {
            Graphics g(s);
            LineBrush b({0, 0}, {100, 0}, kRed, kBlue, c.wrap);
            g.fillRectangleI(&b, {0, 0, 200, 4});
        }
        // The wrap mode is streamed as an int so a failure names its case.
        EXPECT_NEAR(Red(PixelAt(s, 190, 2)), c.redAt190, 5) << static_cast<int>(c.wrap);
    }
}

TEST(LineBrushTest, PresetBlendReplacesTheEndColours) {
    // Colour 1 at both ends, colour 2 in the middle, whatever the brush's own colours.
    Surface s(101, 10);
    // Both end colours are 0 so that any red or blue seen can only come from the preset blend.
    LineBrush b({0, 0}, {100, 0}, 0, 0, WrapMode::TileFlipXY);
    const ArgbColor colors[] = {kRed, kBlue, kRed};
    // On the 101-pixel-wide surface, positions 0, 0.5 and 1 fall on x = 0, 50 and 100.
    const float positions[] = {0, 0.5f, 1};
    b.setPresetBlend(colors, positions);
    {
        Graphics g(s);
        g.fillRectangleI(&b, {0, 0, 101, 10});
    }
    EXPECT_COLOR_NEAR(PixelAt(s, 0, 5), kRed, 3);
    EXPECT_COLOR_NEAR(PixelAt(s, 50, 5), kBlue, 3);
    EXPECT_COLOR_NEAR(PixelAt(s, 100, 5), kRed, 3);
    // After an accepted preset blend, stops() holds one entry per preset colour.
    EXPECT_EQ(b.stops().size(), 3u);
}

TEST(LineBrushTest, RefusedBlendsAndEqualPoints) {
    LineBrush b({0, 0}, {10, 0}, kRed, kBlue);
    const ArgbColor colors[] = {kWhite, kBlack, kWhite};
    // Rejected because the first position is not 0.
    const float notFromZero[] = {0.1f, 0.5f, 1};
    // Rejected because the positions do not ascend.
    const float descending[] = {0, 0.7f, 0.5f};
    const float twoOnly[] = {0, 1};
    b.setPresetBlend(colors, notFromZero);
    b.setPresetBlend(colors, descending);
    b.setPresetBlend(colors, twoOnly); // counts differ
    // After all three refusals, the brush keeps its own two stops. Each stop is a pair whose
    // second member is the colour.
    ASSERT_EQ(b.stops().size(), 2u);
    EXPECT_EQ(b.stops()[0].second, kRed);

    Surface s(10, 10);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        // Equal start and end points give no direction, so the brush is invalid.
        LineBrush flat({5, 5}, {5, 5}, kRed, kBlue);
        EXPECT_FALSE(flat.valid());
        g.fillRectangleI(&flat, {0, 0, 10, 10});
        // A NaN coordinate also makes the brush invalid.
        LineBrush nan({0, std::nanf("")}, {5, 5}, kRed, kBlue);
        EXPECT_FALSE(nan.valid());
        g.fillRectangleI(&nan, {0, 0, 10, 10});
    }
    // Filling with an invalid brush neither paints nor adds a trace entry.
    EXPECT_EQ(PixelAt(s, 5, 5), kBlack);
    EXPECT_TRUE(trace.items.empty());
}

TEST(LineBrushTest, DiagonalGradientFromBottomRightToTopLeft) {
    Surface s(100, 50);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        // Starts at the bottom-right corner, so the reversed direction puts red at (99, 49) and
        // blue at the origin.
        LineBrush b({100, 50}, {0, 0}, kRed, kBlue, WrapMode::TileFlipXY);
        g.fillRectangleI(&b, {0, 0, 100, 50});
    }
    EXPECT_COLOR_NEAR(PixelAt(s, 99, 49), kRed, 8);
    EXPECT_COLOR_NEAR(PixelAt(s, 0, 0), kBlue, 3);
    // A single fill records exactly one trace item, whose colours are listed from the start point
    // to the end point.
    ASSERT_EQ(trace.items.size(), 1u);
    EXPECT_EQ(trace.items[0].brush, BrushKind::LinearGradient);
    EXPECT_EQ(trace.items[0].colors, (std::vector<ArgbColor>{kRed, kBlue}));
}

TEST(LineBrushTest, GradientTurnsWithTheWorld) {
    // Left to right on an upright box, drawn turned by 90 degrees: it runs top to bottom.
    Surface s(100, 100);
    {
        Graphics g(s);
        // Together the three calls turn drawing about the box centre (50, 50). The probes confirm
        // the effect: the brush's start, x = 0, lands on the top row.
        g.translateTransform(-50, -50);
        g.rotateTransform(90);
        g.translateTransform(50, 50);
        LineBrush b({0, 0}, {100, 0}, kRed, kBlue, WrapMode::TileFlipXY);
        g.fillRectangleI(&b, {0, 0, 100, 100});
    }
    EXPECT_COLOR_NEAR(PixelAt(s, 50, 0), kRed, 6);
    EXPECT_COLOR_NEAR(PixelAt(s, 50, 99), kBlue, 6);
    // Pixels on the same row match, so the gradient no longer varies along x.
    EXPECT_NEAR(Red(PixelAt(s, 10, 50)), Red(PixelAt(s, 90, 50)), 2);
}

// ---- Path gradients -------------------------------------------------------------------------

struct Fill {
    // Large enough for every shape in these tests, which span 10 to 210.
    Surface surface{220, 220};
    DrawTrace trace;
    // The trace is attached at construction so every fill through this helper is recorded.
    Fill() { surface.setTrace(&trace); }
    // Each call builds a fresh Graphics, so smoothing mode and transforms never carry from one
    // fill into the next.
    void fill(const PathGradientBrush& b, const Path& p, bool aa = true) {
        Graphics g(surface);
        g.setSmoothingMode(aa ? SmoothingMode::AntiAlias : SmoothingMode::None);
        g.fillPath(&b, &p);
    }
};

// The centre is white and a single black surround colour covers every point of the path, so the
// grey level reads directly as position.
PathGradientBrush WhiteCentre(const Path& p) {
    PathGradientBrush b(p);
    b.setCenterColor(kWhite);
    const ArgbColor surround[] = {kBlack};
    b.setSurroundColors(surround);
    return b;
}

TEST(PathGradientTest, RectangleIsAPyramidOfEdgeParallelBands) {
    Path p;
    p.addRectangleI({10, 10, 200, 200});
    const PathGradientBrush b = WhiteCentre(p);
    // The centre of the box spanning 10 to 210 is (110, 110).
    EXPECT_EQ(b.centerPoint(), (PointF{110, 110}));
    Fill f;
    f.fill(b, p);
    // Position = 1 - distance share from the centre to the edge along the ray.
    struct Probe {
        int x, y, grey;
    };
    // Worked cases, each a share of the ray from (110, 110) to the edge it meets first. (60, 110)
    // is 50 of 100 along, giving 128. (110, 185) is 75 of 100, giving 64. (12, 110) is 98 of 100,
    // giving 5. (30, 30) is 80 of 100 towards the corner, giving 51. (190, 40) meets the right
    // edge at 80 of 100, also giving 51.
    const Probe probes[] = {
        {110, 110, 255}, {60, 110, 128}, {60, 80, 128}, {60, 140, 128}, {160, 100, 128},
        {110, 185, 64},  {12, 110, 5},   {30, 30, 51},  {190, 40, 51},
    };
    for (const Probe& pr : probes) {
        const ArgbColor px = PixelAt(f.surface, pr.x, pr.y);
        EXPECT_NEAR(Grey(px), pr.grey, 4) << pr.x << "," << pr.y;
        EXPECT_COLOR_NEAR(px, b.colorAt({float(pr.x), float(pr.y)}), 3);
    }
    // x = 5 lies outside the rectangle.
    EXPECT_EQ(PixelAt(f.surface, 5, 110), kBlack); // outside: untouched
    ASSERT_EQ(f.trace.items.size(), 1u);
    EXPECT_EQ(f.trace.items[0].brush, BrushKind::PathGradient);
    // The trace lists the centre colour first, then the surround colours.
    EXPECT_EQ(f.trace.items[0].colors, (std::vector<ArgbColor>{kWhite, kBlack}));
    test::WriteSnapshot(f.surface.image(), "draw_path_gradient_rect");
}

// A shape whose bounds pass the integer range is filled where it meets the surface only.
TEST(PathGradientTest, AShapeBeyondTheIntegerRangeIsCutToTheSurface) {
    Path p;
    // The bounds exceed the int32 range, but the centre sits at (0, 0), so the pixel at (10, 10)
    // is near it and must be painted.
    p.addRectangle({-3.0e9f, -3.0e9f, 6.0e9f, 6.0e9f});
    const PathGradientBrush b = WhiteCentre(p);
    Fill f;
    f.fill(b, p);
    EXPECT_NE(PixelAt(f.surface, 10, 10), kBlack);
}

TEST(PathGradientTest, EllipseFollowsRaysToItsBoundary) {
    Path p;
    // The centre is (110, 110) with semi-axes 100 and 50. So (160, 110) and (110, 135) are each
    // half way to the boundary, giving 128, and (185, 110) is three quarters of the way, giving
    // 64.
    p.addEllipseI({10, 60, 200, 100});
    const PathGradientBrush b = WhiteCentre(p);
    EXPECT_NEAR(b.centerPoint().X, 110, 1e-3);
    EXPECT_NEAR(b.centerPoint().Y, 110, 1e-3);
    Fill f;
    f.fill(b, p);
    const struct {
        int x, y, grey;
    } probes[] = {
        {110, 110, 255}, {160, 110, 128}, {110, 135, 128}, {60, 110, 128}, {185, 110, 64}};
    for (const auto& pr : probes) {
        const ArgbColor px = PixelAt(f.surface, pr.x, pr.y);
        EXPECT_NEAR(Grey(px), pr.grey, 4) << pr.x << "," << pr.y;
        EXPECT_COLOR_NEAR(px, b.colorAt({float(pr.x), float(pr.y)}), 3);
    }
    // Along a diagonal ray: halfway between the centre and the boundary point.
    const double a = std::atan2(1.0, 2.0); // parametric angle of the point (100 cos, 50 sin)
    const QPointF edge(110 + 100 * std::cos(a), 110 + 50 * std::sin(a));
    const QPointF half = (edge + QPointF(110, 110)) / 2;
    EXPECT_NEAR(Grey(b.colorAt({float(half.x()), float(half.y())})), 128, 2);
    test::WriteSnapshot(f.surface.image(), "draw_path_gradient_ellipse");
}

TEST(PathGradientTest, BandBlendPutsTheSurroundColourInsideTheEdge) {
    // A band of width 10 on a 100 x 200 rectangle: s = 0.2, factors 1, 0, 1, 1 at 0, 0.1, 0.2, 1.
    Path p;
    p.addRectangleI({10, 10, 100, 200});
    PathGradientBrush b = WhiteCentre(p);
    const float factors[] = {1, 0, 1, 1};
    const float positions[] = {0, 0.1f, 0.2f, 1};
    // Each factor is the share of centre colour at a position, where position 0 is the edge. The
    // profile runs 1, 0, 1, 1, so a black line sits inside a white edge.
    b.setBlend(factors, positions);
    ASSERT_EQ(b.blend().size(), 4u);
    Fill f;
    // Anti-aliasing is off so the edge pixels carry the blend alone, not partial coverage.
    f.fill(b, p, false);
    // The left edge is 50 px from the centre: position 0.1 lies 5 px in, 0.2 lies 10 px in.
    EXPECT_NEAR(Grey(PixelAt(f.surface, 15, 110)), 0, 8);
    EXPECT_NEAR(Grey(PixelAt(f.surface, 20, 110)), 255, 8);
    EXPECT_NEAR(Grey(PixelAt(f.surface, 60, 110)), 255, 2);
    EXPECT_NEAR(Grey(PixelAt(f.surface, 10, 110)), 255, 8);
    // x = 12 is position 0.04. The factor falls from 1 to 0 across 0 to 0.1, so it is 1 − 0.04 /
    // 0.1 = 0.6, giving 153.
    EXPECT_NEAR(Grey(PixelAt(f.surface, 12, 110)), 153, 10); // factor 1 - 0.04 / 0.1
    // Every pixel along the row must agree with colorAt.
    for (int x = 10; x < 110; ++x)
        EXPECT_COLOR_NEAR(PixelAt(f.surface, x, 110), b.colorAt({float(x), 110}), 8);
    test::WriteSnapshot(f.surface.image(), "draw_path_gradient_band");
}

TEST(PathGradientTest, RefusedBlendsAndSurroundCounts) {
    Path p;
    p.addRectangleI({0, 0, 10, 10}); // four points
    PathGradientBrush b(p);
    const float f4[] = {1, 0, 1, 1};
    // Rejected because the positions do not ascend and one passes 1, so the blend stays empty.
    const float beyond[] = {0, 0.6f, 1.2f, 1}; // a band wider than half the box
    b.setBlend(f4, beyond);
    EXPECT_TRUE(b.blend().empty());
    const float f2[] = {0, 1};
    // Rejected because the last position is not 1.
    const float notToOne[] = {0, 0.9f};
    b.setBlend(f2, notToOne);
    EXPECT_TRUE(b.blend().empty());
    // With no blend, the factor equals the position.
    EXPECT_FLOAT_EQ(b.factorAt(0.3f), 0.3f); // no blend: linear

    const ArgbColor five[] = {kRed, kRed, kRed, kRed, kRed};
    // Five colours for a four-point path are refused, leaving the single default white surround
    // colour.
    b.setSurroundColors(five);
    EXPECT_EQ(b.surroundColors(), (std::vector<ArgbColor>{kWhite}));
    // An empty list is refused as well.
    b.setSurroundColors(std::span<const ArgbColor>());
    EXPECT_EQ(b.surroundColors().size(), 1u);
    // Four colours, one per point, are accepted.
    b.setSurroundColors(std::span<const ArgbColor>(five, 4));
    EXPECT_EQ(b.surroundColors().size(), 4u);

    Path empty;
    // A brush built from an empty path is invalid, and filling with it paints nothing.
    PathGradientBrush none(empty);
    EXPECT_FALSE(none.valid());
    Surface s(10, 10);
    {
        Graphics g(s);
        g.fillPath(&none, &p);
    }
    EXPECT_EQ(PixelAt(s, 5, 5), kBlack);
}

TEST(PathGradientTest, RingTakesItsColoursFromTheOuterFigure) {
    // Two rounded rectangles: the ring between them; the hole stays unpainted.
    Path ring;
    // Each call appends one closed figure made of four quarter arcs, starting at the top-left
    // corner and going clockwise.
    const auto rounded = [&](RectI r, int rad) {
        ring.addArcI({r.X, r.Y, 2 * rad, 2 * rad}, 180, 90);
        ring.addArcI({r.X + r.Width - 2 * rad, r.Y, 2 * rad, 2 * rad}, 270, 90);
        ring.addArcI({r.X + r.Width - 2 * rad, r.Y + r.Height - 2 * rad, 2 * rad, 2 * rad}, 0, 90);
        ring.addArcI({r.X, r.Y + r.Height - 2 * rad, 2 * rad, 2 * rad}, 90, 90);
        ring.closeFigure();
    };
    rounded({10, 10, 200, 200}, 20);
    // The inner figure is centred at (110, 110) like the outer one, so the centre point stays
    // there.
    rounded({60, 60, 100, 100}, 10);
    const PathGradientBrush b = WhiteCentre(ring);
    EXPECT_NEAR(b.centerPoint().X, 110, 1e-3);
    EXPECT_NEAR(b.centerPoint().Y, 110, 1e-3);
    Fill f;
    f.fill(b, ring);
    EXPECT_EQ(PixelAt(f.surface, 110, 110), kBlack);        // the hole
    // x = 35 is 75 of the 100 px from the centre to the outer edge, so its position is 0.25.
    EXPECT_NEAR(Grey(PixelAt(f.surface, 35, 110)), 64, 4);  // position 0.25 of the outer figure
    // Here the position is still measured against the outer figure: 52 of 100 px gives about 120.
    EXPECT_NEAR(Grey(PixelAt(f.surface, 58, 110)), 120, 4); // just outside the inner figure
    EXPECT_COLOR_NEAR(PixelAt(f.surface, 35, 110), b.colorAt({35, 110}), 3);
    test::WriteSnapshot(f.surface.image(), "draw_path_gradient_ring");
}

TEST(PathGradientTest, PolygonCentreIsItsAreaCentroid) {
    // A six-point trapezoid: a 100 x 180 rectangle and a triangle of half that area to its right.
    const PointI trapezoid[] = {{10, 10}, {60, 10}, {110, 10}, {210, 190}, {10, 190}, {10, 100}};
    Path p;
    p.addPolygonI(trapezoid);
    const PathGradientBrush b = WhiteCentre(p);
    // The rectangle has area 18000 and centroid (60, 100). The triangle has area 9000 and centroid
    // at the mean of its corners. Weighting them gives a centre of about (87.8, 110).
    const double a1 = 100 * 180, a2 = 100 * 180 / 2.0;
    EXPECT_NEAR(b.centerPoint().X, (a1 * 60 + a2 * (110 + 210 + 110) / 3.0) / (a1 + a2), 1e-3);
    EXPECT_NEAR(b.centerPoint().Y, (a1 * 100 + a2 * (10 + 190 + 190) / 3.0) / (a1 + a2), 1e-3);
    Fill f;
    f.fill(b, p);
    const int cx = static_cast<int>(std::lround(b.centerPoint().X));
    const int cy = static_cast<int>(std::lround(b.centerPoint().Y));
    EXPECT_NEAR(Grey(PixelAt(f.surface, cx, cy)), 255, 4);
    for (int x = 20; x < 190; x += 17)
        EXPECT_COLOR_NEAR(PixelAt(f.surface, x, 170), b.colorAt({float(x), 170}), 4);
    // Half way from the centre to the slanted edge along the horizontal.
    const double edgeX = 110 + 100 * (cy - 10) / 180.0;
    EXPECT_NEAR(Grey(PixelAt(f.surface, static_cast<int>(std::lround((cx + edgeX) / 2)), cy)), 128,
                5);
    test::WriteSnapshot(f.surface.image(), "draw_path_gradient_polygon");
}

TEST(PathGradientTest, SurroundColoursPerPointAreInterpolatedAlongTheEdges) {
    Path p;
    p.addRectangleI({10, 10, 200, 200});
    PathGradientBrush b(p);
    b.setCenterColor(kWhite);
    // Colours go to the rectangle's points in path order, which the probes show to be top-left,
    // top-right, bottom-right, bottom-left.
    const ArgbColor corners[] = {kRed, ArgbFromBits(0xFF00FF00u), kBlue, ArgbFromBits(0xFFFFFF00u)};
    b.setSurroundColors(corners);
    Fill f;
    f.fill(b, p, false);
    // The probe lies one pixel inside the corner, towards the white centre, hence the tolerance of
    // 12.
    EXPECT_COLOR_NEAR(PixelAt(f.surface, 11, 11), kRed, 12);
    EXPECT_COLOR_NEAR(PixelAt(f.surface, 209, 11), 0xFF00FF00, 12);
    EXPECT_COLOR_NEAR(PixelAt(f.surface, 209, 209), kBlue, 12);
    EXPECT_COLOR_NEAR(PixelAt(f.surface, 11, 209), 0xFFFFFF00, 12);
    // Mid top edge: half red, half green.
    EXPECT_COLOR_NEAR(PixelAt(f.surface, 110, 11), b.colorAt({110, 11}), 6);
    EXPECT_NEAR(Red(PixelAt(f.surface, 110, 11)), 128, 10);
    // Five trace colours: the centre plus four surround colours.
    EXPECT_EQ(f.trace.items[0].colors.size(), 5u);
    test::WriteSnapshot(f.surface.image(), "draw_path_gradient_corners");
}

TEST(PathGradientTest, GradientTurnsWithTheWorldAndStaysInsideItsOwnPath) {
    Path needle;
    needle.addRectangleI({100, 20, 20, 90}); // upright, its centre at (110, 65)
    const PathGradientBrush b = WhiteCentre(needle);
    Fill f;
    {
        Graphics g(f.surface);
        // The calls turn drawing 90 degrees about (110, 110), which carries the needle's centre
        // (110, 65) to (155, 110).
        g.translateTransform(-110, -110);
        g.rotateTransform(90);
        g.translateTransform(110, 110);
        g.fillPath(&b, &needle); // lies from x = 110 to 200 at y 100 .. 120
        // The reset makes the second fill use device coordinates.
        g.resetTransform();
        Path big; // a larger shape with the same brush: only the brush's own area is painted
        big.addRectangleI({0, 150, 220, 70});
        Path small;
        small.addRectangleI({50, 170, 40, 40});
        const PathGradientBrush inner = WhiteCentre(small);
        // The brush's own path is the 40 × 40 square, so only that part of the larger shape gets
        // painted.
        g.fillPath(&inner, &big);
    }
    EXPECT_NEAR(Grey(PixelAt(f.surface, 155, 110)), 255, 3); // the turned centre
    // x = 132 is about half of the 45 px from the turned centre to the end of the needle.
    EXPECT_NEAR(Grey(PixelAt(f.surface, 110 + 22, 110)), 128, 5);
    EXPECT_EQ(PixelAt(f.surface, 105, 50), kBlack); // the upright place stays empty
    EXPECT_NEAR(Grey(PixelAt(f.surface, 70, 190)), 255, 3);
    EXPECT_EQ(PixelAt(f.surface, 20, 190), kBlack);
    // Even with smoothing on, the pixel two left of the square at x = 50 stays unpainted.
    EXPECT_EQ(PixelAt(f.surface, 48, 190), kBlack); // not even next to the brush's boundary
    EXPECT_EQ(PixelAt(f.surface, 70, 211), kBlack);
    EXPECT_EQ(PixelAt(f.surface, 150, 160), kBlack);
}

TEST(PathGradientTest, ClippedFillPaintsOnlyTheClip) {
    Path p;
    p.addEllipseI({10, 10, 200, 200});
    const PathGradientBrush b = WhiteCentre(p);
    Fill f;
    {
        Graphics g(f.surface);
        // The clip covers x from 100 to 220.
        g.setClipRectI({100, 0, 120, 220});
        g.fillPath(&b, &p);
    }
    // This pixel lies inside the ellipse but outside the clip, so it stays unpainted.
    EXPECT_EQ(PixelAt(f.surface, 90, 110), kBlack);
    EXPECT_NEAR(Grey(PixelAt(f.surface, 110, 110)), 255, 3);
}

} // namespace
} // namespace vgk

/*
 * Builds and fills the arc bands of round instruments. CircleBox and AnnularBandBoxes turn a
 * radius and centre into whole-pixel boxes through the checked integer helpers, so an out-of-range
 * coordinate raises 6 before anything is drawn. DrawAnnularBand joins an inner and an outer arc
 * into one closed figure, and DrawTaperedBand joins the outer arc to a spline through
 * TaperedBandPoints. Both fill a pooled path over the outer circle's box and outline it in
 * FillAndOutline.
 */
#include "shared/dial/dial_bands.h"

#include "shared/drawkit.h"

#include <cmath>

namespace vgk::dial {

namespace {

// The square box of the circle of radius r about (cx, cy).
RectI CircleBox(std::int32_t r, std::int32_t cx, std::int32_t cy) {
    // Example: r = 50 about (100, 80) gives the box (50, 30, 100, 100).
    const std::int32_t d = CheckedProduct(2, r);
    return RectI{CheckedDifference(cx, r), CheckedDifference(cy, r), d, d};
}

void FillAndOutline(Graphics& g, Path* path, const RectI& box, const FigureStyle& look) {
    FillPathGradient(g, path, box, look.FillStart, look.FillEnd, look.GradientMode);
    if (look.BorderWidth > 0) g.drawPath(PoolPen(look.BorderColor, look.BorderWidth), path);
}

} // namespace

PointD PointOnCircle(double cx, double cy, double r, double a, AngleRule rule) {
    if (rule == AngleRule::Direct) {
        const double rad = a * MousePi / 180;
        return PointD{cx + r * std::cos(rad), cy + r * std::sin(rad)};
    }
    // This is mathematically the same point as Direct, as cos(2π − x) = cos x and −sin(2π − x) =
    // sin x; the two rules differ only in floating-point rounding, which can show once the point
    // is rounded to a pixel.
    const double rad = (360 - a) * 2 * MousePi / 360;
    return PointD{cx + r * std::cos(rad), cy - r * std::sin(rad)};
}

BandBoxes AnnularBandBoxes(std::int32_t r, std::int32_t cx, std::int32_t cy, std::int32_t w) {
    const RectI outer = CircleBox(r, cx, cy);
    const std::int32_t side = CheckedDifference(outer.Width, CheckedProduct(2, w));
    return BandBoxes{outer, RectI{CheckedSum(outer.X, w), CheckedSum(outer.Y, w), side, side}};
}

void DrawAnnularBand(Graphics& g, std::int32_t r, std::int32_t cx, std::int32_t cy, double a,
                     double s, std::int32_t w, const FigureStyle& look) {
    const BandBoxes boxes = AnnularBandBoxes(r, cx, cy, w);
    Path* path = PoolPath();
    if (!path) return;
    // The inner arc runs forward and the outer one backward, so the figure goes once round the
    // band; the path's joining line and closeFigure form its two radial ends.
    path->addArcI(boxes.Inner, float(a), float(s));
    path->addArcI(boxes.Outer, float(a + s), float(-s));
    path->closeFigure();
    FillAndOutline(g, path, boxes.Outer, look);
}

std::vector<PointF> TaperedBandPoints(std::int32_t r, std::int32_t cx, std::int32_t cy, double a,
                                      double s, std::int32_t ws, std::int32_t we, BandEdge edge,
                                      AngleRule rule) {
    std::vector<PointF> points;
    // Written this way, the test also rejects a NaN span.
    if (!(s >= 10)) return points;
    // Example: s = 90, r = 100, ws = 10 and we = 30 (Inside) give n = 10 points 10 degrees apart,
    // with radii running from 90 down to 70.
    const std::int32_t n = Nearest(s / 10) + 1;
    const double last = n - 1;
    const std::int32_t widening = CheckedDifference(we, ws);
    const std::int32_t base =
        edge == BandEdge::Inside ? CheckedDifference(r, ws) : CheckedSum(r, ws);
    points.reserve(std::size_t(n));
    for (std::int32_t k = 0; k < n; ++k) {
        const double t = a + k * s / last;
        const double part = CheckedProduct(widening, k) / last;
        const double rho = edge == BandEdge::Inside ? base - part : part + base;
        const PointD p = PointOnCircle(cx, cy, rho, t, rule);
        points.push_back(PointF{float(Nearest(p.X)), float(Nearest(p.Y))});
    }
    return points;
}

void DrawTaperedBand(Graphics& g, std::int32_t r, std::int32_t cx, std::int32_t cy, double a,
                     double s, std::int32_t ws, std::int32_t we, const FigureStyle& look,
                     BandEdge edge, AngleRule rule) {
    if (!(s >= 10)) return;
    const RectI outer = CircleBox(r, cx, cy);
    const std::vector<PointF> points = TaperedBandPoints(r, cx, cy, a, s, ws, we, edge, rule);
    Path* path = PoolPath();
    if (!path) return;
    path->addArcI(outer, float(a + s), float(-s));
    path->addCurve(points, 0.9f);
    path->closeFigure();
    FillAndOutline(g, path, outer, look);
}

} // namespace vgk::dial

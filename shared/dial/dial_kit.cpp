/*
 * Geometry and drawing helpers shared by the round instruments. Integer steps that can leave the
 * 32-bit range go through CheckedSum, CheckedDifference and CheckedProduct or an up-front
 * RequireOutlineRange, each raising run-time error 6. The angle helpers convert values to drawing
 * angles and pointer turns back to values. The outline builders add upright needle and mark shapes
 * to a path, pointing toward smaller y from the centre, and FillTurned then turns them about the
 * centre before filling and bordering. Each routine that turns the graphics resets its world
 * transform before returning.
 */
#include "shared/dial/dial_kit.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "shared/dial/dial_bands.h"
#include "shared/dial/scale_map.h"
#include "shared/drawkit.h"

#include <array>
#include <cmath>

namespace vgk::dial {

// Every computed pixel in the outlines below is rounded through this one function.
std::int32_t Nearest(double v) {
    return RoundToInteger(v);
}

namespace {

[[noreturn]] void RaiseOverflow() {
    RaiseRuntimeError(6);
}

} // namespace

std::int32_t CheckedSum(std::int32_t a, std::int32_t b) {
    std::int32_t r = 0;
    // The builtin stores the wrapped result and returns true on overflow; the wrapped value is
    // never returned, since RaiseOverflow does not return.
    if (__builtin_add_overflow(a, b, &r)) RaiseOverflow();
    return r;
}
std::int32_t CheckedDifference(std::int32_t a, std::int32_t b) {
    std::int32_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) RaiseOverflow();
    return r;
}
std::int32_t CheckedProduct(std::int32_t a, std::int32_t b) {
    std::int32_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) RaiseOverflow();
    return r;
}
void RequireOutlineRange(std::initializer_list<std::int32_t> values) {
    // With each value within 2^28, a sum or difference of up to seven of them stays inside 32
    // bits, which covers the unchecked arithmetic in the outlines such as cy - r or tip + w.
    constexpr std::int32_t bound = 1 << 28;
    for (const std::int32_t v : values)
        if (v > bound || v < -bound) RaiseOverflow();
}

// ---- Angles -------------------------------------------------------------------------------------

SweepPosition PositionOfValue(double value, double min, double max, double startAngle,
                              double spanAngle, std::int32_t direction) {
    // Example with Sweep 90 and StartAngle 135: Direction 0 gives Angle 225, Rotation -45 and
    // ArcStart 135; Direction 1 gives Angle 405, Rotation 135 and ArcStart 45, so the arc always
    // runs forward from ArcStart.
    SweepPosition p;
    p.Sweep = ScaleMap{min, max, startAngle, spanAngle, false}.OffsetOfAxis(value);
    p.Angle = direction == 0 ? startAngle + p.Sweep : startAngle - p.Sweep + 360;
    // Upright outlines point to 270 degrees (straight up on screen), so subtracting 270 turns one
    // onto Angle.
    p.Rotation = p.Angle - 270;
    p.ArcStart = direction == 0 ? startAngle : startAngle - p.Sweep;
    return p;
}

double PolarAngle(float x, float y) {
    if (x > 0) {
        // The quotient is taken in single precision before widening. In the right half, atan gives
        // -π/2 to π/2 and a point below the axis gets 2π added, so the result lies in 0 to 2π with
        // y up.
        double a = std::atan(double(y / x));
        if (y < 0) a += MouseTwoPi;
        return a;
    }
    // In the left half, adding π to atan covers both quadrants; for example, (-1, 1) gives -π/4 +
    // π = 3π/4.
    if (x < 0) return std::atan(double(y / x)) + MousePi;
    // On the y axis, where y / x would divide by zero, the result is π/2 above the centre, and the
    // other constant below the centre and at the centre itself.
    return y > 0 ? MousePi / 2 : 9.424777959 / 2;
}

bool IsClockwiseTurn(float x1, float y1, float x2, float y2) {
    const double l1 = std::sqrt(double(x1) * x1 + double(y1) * y1);
    const double l2 = std::sqrt(double(x2) * x2 + double(y2) * y2);
    // Vectors are compared by their unit components, half-plane by half-plane with y up; on the
    // upper half, moving right is clockwise.
    if (y1 >= 0 && y2 >= 0) return x1 / l1 <= x2 / l2;
    // On the lower half, moving left is clockwise.
    if (y1 <= 0 && y2 <= 0) return x1 / l1 > x2 / l2;
    // On the right half, moving down is clockwise; on the left half, below, moving up is.
    if (x1 >= 0 && x2 >= 0) return y1 / l1 > y2 / l2;
    if (x1 <= 0 && x2 <= 0) return y1 / l1 <= y2 / l2;
    // Vectors in opposite quadrants, such as (1, 1) and (-1, -1), fall through as not clockwise.
    return false;
}

double ValueFromAngleStep(double newAngle, double oldAngle, bool clockwise, double span,
                          double range, double value, std::int32_t direction) {
    // d is the turn measured the way the pointer moved, wrapped into 0 to 2π. Example: old 0.1 and
    // new 6.2 counter-clockwise give 6.1, while clockwise they give -6.1 + 2π, about 0.18 rad.
    double d = clockwise ? oldAngle - newAngle : newAngle - oldAngle;
    if (d < 0) d += MouseTwoPi;
    // The value per radian is range / span: a 100-unit range over a span of π turns a quarter turn
    // (π/2) into 50.
    const double t = d * range / span;
    // Clockwise turns add on a clockwise scale (Direction 0) and counter-clockwise turns add on a
    // counter-clockwise one; otherwise the step subtracts.
    const bool gains = clockwise ? direction == 0 : direction == 1;
    return gains ? value + t : value - t;
}

// ---- Outlines -----------------------------------------------------------------------------------

namespace {

template <std::size_t N> void AddPolygon(Path& path, const std::array<PointI, N>& points) {
    path.addPolygonI(std::span<const PointI>(points.data(), points.size()));
}

} // namespace

void AddNeedleOutline(Path& path, std::int32_t shape, std::int32_t cx, std::int32_t cy,
                      std::int32_t r, std::int32_t w) {
    // Only these inputs are bounded; every point below is formed from them with plain int
    // arithmetic, which the bound keeps inside 32 bits.
    RequireOutlineRange({cx, cy, r, w});
    const double R = r, W = w;
    // The right edge is rounded and the left edge is taken w to its left, so the needle is exactly
    // w wide: cx = 100 and w = 8 give xR = 104 and xL = 96. The tip sits r above the centre,
    // straight up before turning.
    const std::int32_t xR = Nearest(cx + W / 2);
    const std::int32_t xL = xR - w;
    const std::int32_t tip = cy - r;
    auto N = [](double v) { return Nearest(v); };
    switch (shape) {
    // Shape 0 is a diamond: the tip, widest r/15 below the centre, with its tail r/5 below.
    case 0:
        AddPolygon(
            path,
            std::array<PointI, 4>{
                {{cx, tip}, {xR, N(cy + R / 15)}, {cx, N(cy + R / 5)}, {xL, N(cy + R / 15)}}});
        break;
    case 1:
        // The lower half circle of diameter w is centred on the centre (0 to 180 degrees passes
        // below it), followed by a line from its left end to the tip; DrawNeedle's closeFigure
        // joins the tip back to the arc's right end.
        path.addArcI(RectI{N(cx - W / 2), N(cy - W / 2), w, w}, 0, 180);
        path.addLineI(PointI{xL, cy}, PointI{cx, tip});
        break;
    case 2:
        // Shape 2 is a kite from the tip to the centre, widest a third of r above the centre.
        AddPolygon(path, std::array<PointI, 4>{
                             {{cx, tip}, {xR, N(cy - R / 3)}, {cx, cy}, {xL, N(cy - R / 3)}}});
        break;
    case 3:
    case 4: {
        // Shapes 3 and 4 are an arrow head w deep on a shaft two thirds of w wide; shape 3's shaft
        // runs r/3 past the centre, while shape 4's stops at it.
        const std::int32_t tail = shape == 3 ? N(cy + R / 3) : cy;
        const std::int32_t sr = N(cx + W / 3), sl = N(cx - W / 3);
        AddPolygon(path, std::array<PointI, 7>{{{cx, tip},
                                                {xR, tip + w},
                                                {sr, tip + w},
                                                {sr, tail},
                                                {sl, tail},
                                                {sl, tip + w},
                                                {xL, tip + w}}});
        break;
    }
    case 5:
        // Shape 5 is a pointed bar, full width from 4r/5 above the centre to r/6 below it.
        AddPolygon(path, std::array<PointI, 5>{{{cx, tip},
                                                {xR, N(cy - 4 * R / 5)},
                                                {xR, N(cy + R / 6)},
                                                {xL, N(cy + R / 6)},
                                                {xL, N(cy - 4 * R / 5)}}});
        break;
    case 6:
        // Shape 6 is a triangle with its base r/10 below the centre.
        AddPolygon(path,
                   std::array<PointI, 3>{{{cx, tip}, {xR, N(cy + R / 10)}, {xL, N(cy + R / 10)}}});
        break;
    case 7: {
        // Shape 7 is a blunt bar w wide, from the tip's level to r/3 below the centre.
        const std::int32_t xl = N(cx - W / 2);
        AddPolygon(path,
                   std::array<PointI, 4>{
                       {{xl, tip}, {xl + w, tip}, {xl + w, N(cy + R / 3)}, {xl, N(cy + R / 3)}}});
        break;
    }
    case 8:
    case 9: {
        // Narrow shoulders W/4 out at r/5 below the tip widen to full width at the tail, which for
        // shape 8 is r/3 below the centre and for shape 9 is at the centre.
        const std::int32_t tail = shape == 8 ? N(cy + R / 3) : cy;
        const std::int32_t shoulder = N(R / 5 + tip);
        AddPolygon(path, std::array<PointI, 5>{{{cx, tip},
                                                {N(cx + W / 4), shoulder},
                                                {xR, tail},
                                                {xL, tail},
                                                {N(cx - W / 4), shoulder}}});
        break;
    }
    case 10: {
        // 2 * w / 2.4 is computed in double, as 2.4 is a double; w = 12 puts the barbs 10 pixels
        // below the tip.
        const std::int32_t yb = N(2 * w / 2.4 + tip);
        const std::int32_t yt = N(cy + R / 3);
        // The arrow head reaches out to W/2.4, narrows to W/4 and widens to full width at yt, with
        // a notch 3 pixels up at the tail's middle.
        AddPolygon(path, std::array<PointI, 8>{{{cx, tip},
                                                {N(cx + W / 2.4), yb},
                                                {N(cx + W / 4), yb},
                                                {xR, yt},
                                                {cx, yt - 3},
                                                {xL, yt},
                                                {N(cx - W / 4), yb},
                                                {N(cx - W / 2.4), yb}}});
        break;
    }
    case 11: {
        const std::int32_t yb = N(2 * w / 2.4 + tip);
        const std::int32_t yt = N(cy + R / 3);
        const std::int32_t ys = N(cy + R / 10), yw = N(cy + R / 6);
        const std::int32_t qr = N(cx + W / 4), ql = N(cx - W / 4);
        // This is shape 10 with a stepped waist between ys and yw and a 5-pixel notch.
        AddPolygon(path, std::array<PointI, 12>{{{cx, tip},
                                                 {N(cx + W / 2.4), yb},
                                                 {qr, yb},
                                                 {qr, ys},
                                                 {xR, yw},
                                                 {xR, yt},
                                                 {cx, yt - 5},
                                                 {xL, yt},
                                                 {xL, yw},
                                                 {ql, ys},
                                                 {ql, yb},
                                                 {N(cx - W / 2.4), yb}}});
        break;
    }
    case 12: {
        const std::int32_t base = N(cy + R / 10);
        // A base line r/10 below the centre and an upper half circle of diameter w/3 about the tip
        // are joined by the path into one figure.
        path.addLineI(PointI{xR, base}, PointI{xL, base});
        const std::int32_t d = N(W / 3);
        path.addArcI(RectI{N(cx - W / 6), N(tip - W / 6), d, d}, 180, 180);
        break;
    }
    case 13:
        // Shape 13 is a diamond centred on the centre, r/2 up and down and w/2 to each side,
        // ignoring the tip.
        AddPolygon(path, std::array<PointI, 4>{{{cx, N(cy - R / 2)},
                                                {N(cx - W / 2), cy},
                                                {cx, N(cy + R / 2)},
                                                {N(cx + W / 2), cy}}});
        break;
    case 14: {
        const std::int32_t shoulder = N(R / 5 + tip);
        // Shape 14 is like shape 8 but with a pointed tail r/3 below the centre.
        AddPolygon(path, std::array<PointI, 6>{{{cx, tip},
                                                {N(cx + W / 4), shoulder},
                                                {xR, N(cy + R / 3 - R / 15)},
                                                {cx, N(cy + R / 3)},
                                                {xL, N(cy + R / 3 - R / 15)},
                                                {N(cx - W / 4), shoulder}}});
        break;
    }
    case 15:
        // Shape 15 is like shape 1 with the half circle moved r/3 below the centre.
        path.addArcI(RectI{N(cx - W / 2), N(cy + R / 3 - W), w, w}, 0, 180);
        path.addLineI(PointI{xL, N(cy + R / 3 - W / 2)}, PointI{cx, tip});
        break;
    default:
        // Any other shape adds nothing to the path.
        break;
    }
}

Path* BuildMarkShapePath(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t w,
                         std::int32_t l, std::int32_t shape) {
    // Marks hang from top = cy - r down by l, w wide, before turning; when the pool gives no path
    // the result is null, which FillTurned skips.
    RequireOutlineRange({cx, cy, r, w, l});
    Path* path = PoolPath();
    if (!path) return nullptr;
    const double W = w;
    const std::int32_t top = cy - r;
    auto N = [](double v) { return Nearest(v); };
    switch (shape) {
    case 1:
        // Shapes 1 to 3 are the rectangle, diamond and ellipse of the w by l box.
        path->addRectangle(RectF{float(N(cx - W / 2)), float(top), float(w), float(l)});
        break;
    case 2:
        AddPolygon(*path, std::array<PointI, 4>{{{cx, top},
                                                 {cx + N(W / 2), top + N(l / 2.0)},
                                                 {cx, top + l},
                                                 {cx - N(W / 2), top + N(l / 2.0)}}});
        break;
    case 3:
        path->addEllipse(RectF{float(N(cx - W / 2)), float(top), float(w), float(l)});
        break;
    case 4: {
        const std::int32_t x0 = N(cx - W / 2);
        // Shape 4 is a triangle with its base along the top and its point l below.
        AddPolygon(*path,
                   std::array<PointI, 4>{{{cx, top + l}, {cx, top + l}, {x0, top}, {x0 + w, top}}});
        break;
    }
    case 5: {
        const std::int32_t x2 = N(cx + W / 2);
        AddPolygon(*path,
                   std::array<PointI, 4>{{{cx, top}, {cx, top}, {x2, top + l}, {x2 - w, top + l}}});
        break;
    }
    case 6: {
        const std::int32_t x1 = N(cx - W / 2);
        AddPolygon(
            *path,
            std::array<PointI, 4>{
                {{N(cx - W / 4), top + l}, {x1, top}, {x1 + w, top}, {N(cx + W / 4), top + l}}});
        break;
    }
    case 7: {
        const std::int32_t x0 = N(cx - W / 4), x2 = N(cx + W / 2);
        AddPolygon(*path, std::array<PointI, 4>{
                              {{x0, top}, {N(x0 + W / 2), top}, {x2, top + l}, {x2 - w, top + l}}});
        break;
    }
    case 8: {
        // The length is the larger of w and l: a square-ended bar whose end below is a point w
        // deep; shape 9 is the same pointing up.
        const std::int32_t m = std::max(w, l), x1 = N(cx - W / 2);
        AddPolygon(*path, std::array<PointI, 5>{{{cx, top + m},
                                                 {x1, top + m - w},
                                                 {x1, top},
                                                 {x1 + w, top},
                                                 {x1 + w, top + m - w}}});
        break;
    }
    case 9: {
        const std::int32_t m = std::max(w, l), x1 = N(cx + W / 2);
        AddPolygon(
            *path,
            std::array<PointI, 5>{
                {{cx, top}, {x1, top + w}, {x1, top + m}, {x1 - w, top + m}, {x1 - w, top + w}}});
        break;
    }
    case 10: {
        constexpr double rad = MousePi / 180;
        // The centre is taken from the rounded left edge plus w/2, so the star lines up with the
        // other shapes' boxes, and it sits w/2 below top.
        const double sx = N(N(cx - W / 2) + W / 2), sy = N(top + W / 2);
        const double outer = std::sin(54 * rad) * W;
        const double inner = std::sin(14 * rad) / std::sin(54 * rad) * W;
        std::array<PointI, 10> pts{};
        for (int k = 0; k < 5; ++k) {
            // Outer points lie at 36, 108, 180, 252 and 324 degrees and inner points halfway
            // between, using sin for x and cos for y, so the outer point at 180 faces straight up.
            const double a = (72 * k + 36) * rad, b = (72 * k + 72) * rad;
            pts[std::size_t(2 * k)] = {N(sx + outer * std::sin(a)), N(sy + outer * std::cos(a))};
            pts[std::size_t(2 * k + 1)] = {N(sx + inner * std::sin(b)),
                                           N(sy + inner * std::cos(b))};
        }
        AddPolygon(*path, pts);
        break;
    }
    default:
        return path; // none: the path stays empty
    }
    path->closeFigure();
    return path;
}

// ---- Figures ------------------------------------------------------------------------------------

void TurnAbout(Graphics& g, std::int32_t cx, std::int32_t cy, float angle) {
    // Resetting first makes the turn absolute rather than added to a turn already on g.
    g.resetTransform();
    g.translateTransform(float(-cx), float(-cy));
    g.rotateTransform(angle);
    g.translateTransform(float(cx), float(cy));
}

namespace {

// Fills and borders an upright figure turned about the centre, then resets the transform.
void FillTurned(Graphics& g, Path* path, double rotation, PointI centre, const FigureStyle& look) {
    if (!path) return;
    // The bounds are taken before turning, so the gradient is laid over the upright figure and
    // turns with it.
    const RectI bounds = path->worldBoundsI();
    TurnAbout(g, centre.X, centre.Y, float(rotation));
    FillPathGradient(g, path, bounds, look.FillStart, look.FillEnd, look.GradientMode);
    if (look.BorderWidth > 0) g.drawPath(PoolPen(look.BorderColor, look.BorderWidth), path);
    g.resetTransform();
}

} // namespace

void DrawNeedle(Graphics& g, PointI centre, double rotation, const NeedleStyle& style) {
    Path* path = PoolPath();
    if (!path) return;
    AddNeedleOutline(*path, style.Shape, centre.X, centre.Y, style.Radius, style.Width);
    // Closing is needed for the outlines that end with an open line (shapes 1, 12 and 15).
    path->closeFigure();
    FillTurned(g, path, rotation, centre, style.Look);
}

void DrawHandMark(Graphics& g, PointI centre, double rotation, const MarkStyle& style) {
    Path* path = BuildMarkShapePath(centre.X, centre.Y, style.Radius, style.Width, style.Length,
                                    style.Shape);
    FillTurned(g, path, rotation, centre, style.Look);
}

void DrawHandArc(Graphics& g, PointI centre, double arcStart, double sweep, const ArcStyle& style) {
    DrawAnnularBand(g, style.Radius, centre.X, centre.Y, arcStart, sweep, style.Width, style.Look);
}

void DrawHandPicture(Graphics& g, const Image* image, std::int32_t cx, std::int32_t cy,
                     std::int32_t originX, std::int32_t originY, double rotation) {
    TurnAbout(g, cx, cy, float(rotation));
    // The image's origin point lands on the centre, about which it turns: cx = 100 and originX =
    // 10 draw from x = 90.
    g.drawImage(image, float(CheckedDifference(cx, originX)),
                float(CheckedDifference(cy, originY)));
    g.resetTransform();
}

void DrawRotor(Graphics& g, PointI centre, const RotorStyle& style) {
    const std::int32_t diameter = style.Diameter;
    // Example: a diameter of 30 gives half = 15 and the box (cx - 15, cy - 15, 30, 30).
    const std::int32_t half = Nearest(diameter / 2.0);
    const RectI rect{CheckedDifference(centre.X, half), CheckedDifference(centre.Y, half), diameter,
                     diameter};
    Path* path = PoolPath();
    if (!path) return;
    path->addEllipseI(rect);
    const FigureStyle& look = style.Look;
    if (style.Picture) {
        // A picture is clipped to the circle and replaces both the gradient and the reflection;
        // the border is drawn in either case.
        const Region clip(*path);
        g.setClipRegion(&clip);
        g.drawImageRectI(style.Picture, rect);
        g.resetClip();
    } else {
        FillPathGradient(g, path, rect, look.FillStart, look.FillEnd, look.GradientMode);
        if (style.ReflectionStyle > 0) DrawRotorReflection(g, rect, style.ReflectionStyle);
    }
    if (look.BorderWidth > 0) g.drawEllipseI(PoolPen(look.BorderColor, look.BorderWidth), rect);
}

ReflectionBoxes RotorReflectionBoxes(const RectI& rect) {
    RequireOutlineRange({rect.X, rect.Y, rect.Width, rect.Height});
    const std::int32_t w = rect.Width, h = rect.Height;
    std::int32_t t = 2, r = 2;
    // The inset t and the step r grow with the rotor's width: up to 24 pixels, t = 2 and r = 2; up
    // to 60, r = 4; up to 80, t = 4 and r = 6; wider, t = 4 and r = 8.
    if (w > 80) {
        t = 4;
        r = 8;
    } else if (w > 60) {
        t = 4;
        r = 6;
    } else if (w > 24) {
        r = 4;
    }
    ReflectionBoxes b;
    b.Centre = {Nearest(w / 2.0 + rect.X), Nearest(h / 2.0 + rect.Y)};
    b.Outer = {rect.X + t, rect.Y + t, w - 2 * t, h - 2 * t};
    // The inner box is r narrower and r taller than the outer one and shares its centre, so the
    // gap between their arcs varies round the circle. Example: 100 by 100 at (0, 0) gives Outer
    // (4, 4, 92, 92) and Inner (8, 0, 84, 100).
    const std::int32_t iw = w - 2 * t - r, ih = h - 2 * t + r;
    b.Inner = {Nearest(b.Centre.X - iw / 2.0), Nearest(b.Centre.Y - ih / 2.0), iw, ih};
    return b;
}

void DrawRotorReflection(Graphics& g, const RectI& rect, std::int32_t style) {
    Path* path = PoolPath();
    if (!path) return;
    const ReflectionBoxes b = RotorReflectionBoxes(rect);
    const ArgbColor white = ArgbColor(0xFFFFFFFFu);
    // The crescents are laid out upright and turned 45 degrees about the box centre.
    TurnAbout(g, b.Centre.X, b.Centre.Y, 45);
    auto crescent = [&](float outerStart, float innerStart, std::uint8_t edgeAlpha) {
        // The outer arc runs forward 90 degrees and the inner arc back 90, closed into one
        // crescent filled from edgeAlpha white to alpha-208 white.
        path->addArcI(b.Outer, outerStart, 90);
        path->addArcI(b.Inner, innerStart, -90);
        path->closeFigure();
        FillPathGradient(g, path, path->worldBoundsI(), SetAlpha(edgeAlpha, white),
                         SetAlpha(208, white), GradientVerticalTwoSided);
    };
    // Style 2 adds a second crescent on the opposite side and empties the path, so the last
    // crescent is its own figure; every style ends with the crescent at 135 degrees.
    if (style == 2) {
        crescent(-45, 45, 64);
        path->reset();
    }
    crescent(135, 225, 32);
    g.resetTransform();
}

} // namespace vgk::dial

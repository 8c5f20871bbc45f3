// The band and mark shape paths.
#include "gauge/shapes.h"

#include "shared/dial/dial_kit.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"

#include <array>
#include <cmath>

namespace vgk::gauge {

using dial::Nearest;

namespace {

constexpr double Pi = 3.141592653;

// (along, across) as (x, y) on a horizontal panel and (y, x) on a vertical one.
PointI At(bool vertical, std::int32_t along, std::int32_t across) {
    return vertical ? PointI{across, along} : PointI{along, across};
}

} // namespace

// The zero case returns at once. For other |x| below 1 the result is the arcsine in radians.
double ArcSin(double x) {
    if (x == 0) return 0;
    return std::atan(x / std::sqrt(1 - x * x));
}

Path* BuildThermometerPath(std::int32_t orientation, std::int32_t direction, const RectI& box) {
    // The bulb arc leaves a gap of 2a around the tube side. On a bulb of diameter H, points at ±a
    // from the axis lie H/8 off the centre line, because sin a is 1/4. So the gap's ends meet the
    // tube edges at 3/8 and 5/8 of the across extent.
    const float a = float(ArcSin(1.0 / 4) * 180 / Pi);
    const float sweep = float(360 - 2 * a);
    const std::int32_t X = box.X, Y = box.Y, W = box.Width, H = box.Height;
    Path* path = PoolPath();
    if (orientation == 0) {
        // near and far are the tube's two edges across the panel, at 3/8 and 5/8 of the height.
        const std::int32_t near = Nearest(3.0 * H / 8 + Y), far = Nearest((Y + H) - 3.0 * H / 8);
        if (direction == 0) {
            // Forward puts the bulb as an H×H square at the Start end. The line closes the tube at
            // the far end, and the path joins the arc's ends to that line as the tube's sides.
            path->addArcI(RectI{X, Y, H, H}, a, sweep);
            path->addLineI(PointI{X + W, near}, PointI{X + W, far});
        } else {
            // Backward mirrors the shape: the bulb goes at the other end, with the arc turned by
            // 180°.
            path->addArcI(RectI{X + W - H, Y, H, H}, a + 180, sweep);
            path->addLineI(PointI{X, far}, PointI{X, near});
        }
    } else {
        const std::int32_t near = Nearest(3.0 * W / 8 + X), far = Nearest((X + W) - 3.0 * W / 8);
        if (direction == 0) {
            // Vertical panels use the same construction turned by 90° or 270°, with W as the bulb
            // size.
            path->addArcI(RectI{X, Y, W, W}, a + 90, sweep);
            path->addLineI(PointI{far, Y + H}, PointI{near, Y + H});
        } else {
            path->addArcI(RectI{X, Y + H - W, W, W}, a + 270, sweep);
            path->addLineI(PointI{near, Y}, PointI{far, Y});
        }
    }
    path->closeFigure();
    return path;
}

Path* BuildBandShapePath(const RectI& box, std::int32_t orientation, std::int32_t direction,
                         std::int32_t shape) {
    const std::int32_t X = box.X, Y = box.Y, W = box.Width, H = box.Height;
    switch (shape) {
    case 1: {
        Path* path = PoolPath();
        path->addRectangleI(box);
        return path;
    }
    case 2: {
        Path* path = PoolPath();
        path->addEllipseI(box);
        return path;
    }
    case 3: {
        Path* path = RoundRectPath(box, 5);
        path->closeFigure();
        return path;
    }
    case 4: {
        // The right triangle is always widest at the panel's Max end. Horizontal forward and
        // vertical backward have the full side at Stop/right or top; the other two cases mirror
        // this.
        std::array<PointI, 3> pts;
        if (orientation == 0)
            pts = direction == 0
                      ? std::array<PointI, 3>{PointI{X, Y + H}, {X + W, Y + H}, {X + W, Y}}
                      : std::array<PointI, 3>{PointI{X, Y}, {X + W, Y + H}, {X, Y + H}};
        else
            pts = direction == 0 ? std::array<PointI, 3>{PointI{X, Y}, {X + W, Y + H}, {X, Y + H}}
                                 : std::array<PointI, 3>{PointI{X, Y}, {X + W, Y}, {X, Y + H}};
        Path* path = PoolPath();
        path->addPolygonI(pts);
        path->closeFigure();
        return path;
    }
    case 5:
        return BuildThermometerPath(orientation, direction, box);
    default:
        return PoolPath();
    }
}

Path* BuildMarkShapePath(float sw, float sh, std::int32_t orientation, std::int32_t shape,
                         std::int32_t w, double p, double i, double o) {
    const bool vertical = orientation != 0;
    const double along = vertical ? double(sh) : double(sw);
    const double S = vertical ? double(sw) : double(sh); // across
    Path* path = PoolPath();
    // An unknown shape returns an empty path and is not closed.
    if (shape < 1 || shape > 7) return path;
    const double Pd = along * p;
    const std::int32_t P = Nearest(Pd);
    const std::int32_t I = Nearest(S * i), O = Nearest(S * o);
    const double hw = w / 2.0;
    auto box = [&] {
        const std::int32_t L0 = Nearest(Pd - hw);
        const std::array<PointI, 2> corners{At(vertical, L0, I), At(vertical, L0 + w, O)};
        return RectFromPoints(corners);
    };
    switch (shape) {
    case 1:
        // A width of 1 becomes a line. DrawTicMarks strokes that line, since it has no area to
        // fill.
        if (w == 1)
            path->addLineI(At(vertical, P, I), At(vertical, P, O));
        else
            path->addRectangleI(box());
        break;
    case 2:
        path->addEllipseI(box());
        break;
    case 3: {
        // The apex sits at the inner end and the w-wide base at the outer end.
        const std::array<PointI, 3> pts{At(vertical, P, I), At(vertical, Nearest(P + hw), O),
                                        At(vertical, Nearest(P - hw), O)};
        path->addPolygonI(pts);
        break;
    }
    case 4: {
        // M is the pixel halfway between inner and outer, where the diamond is widest.
        const std::int32_t M = Nearest((o - i) * S / 2 + I);
        const std::array<PointI, 4> pts{At(vertical, P, I), At(vertical, Nearest(P + hw), M),
                                        At(vertical, P, O), At(vertical, Nearest(P - hw), M)};
        path->addPolygonI(pts);
        break;
    }
    case 5: {
        // Half the width at the inner end and the full width at the outer end.
        const double qw = w / 4.0;
        const std::array<PointI, 4> pts{
            At(vertical, Nearest(Pd - qw), I), At(vertical, Nearest(Pd + qw), I),
            At(vertical, Nearest(Pd + hw), O), At(vertical, Nearest(Pd - hw), O)};
        path->addPolygonI(pts);
        break;
    }
    case 6: {
        // The bar reaches at least w. s makes the wedge point from inner towards outer even when
        // outer is the smaller fraction. Example: S 120, i 0.2, o 0.6, w 6 give len 48, a tip at
        // I, shoulders 6 pixels out and the bar to I+48.
        std::int32_t len = std::abs(Nearest((o - i) * S));
        if (w > len) len = w;
        const std::int32_t s = i < o ? 1 : -1;
        const std::int32_t Pl = Nearest(P - hw);
        const std::array<PointI, 5> pts{
            At(vertical, P, I), At(vertical, Pl, I + s * w), At(vertical, Pl, I + s * len),
            At(vertical, Pl + w, I + s * len), At(vertical, Pl + w, I + s * w)};
        path->addPolygonI(pts);
        break;
    }
    case 7: {
        const RectI r = box();
        // The star is sized from the box extent along the axis, which is the mark width w, not the
        // inner..outer length.
        const double extent = vertical ? r.Height : r.Width;
        const std::int32_t cx = Nearest(r.X + r.Width / 2.0), cy = Nearest(r.Y + r.Height / 2.0);
        const double sin54 = std::sin(169.646003262 / 180), sin14 = std::sin(43.982297142 / 180);
        const double Ro = extent * sin54, Ri = extent * sin14 / sin54;
        std::array<PointI, 10> pts;
        // Ten points alternate outer and inner radius, with outer points at 36°+72k and inner
        // points at 72°+72k. Angles are measured from the y axis, since x uses sin.
        for (int k = 0; k < 5; ++k) {
            const double t = (72.0 * k + 36) * Pi / 180, u = (72.0 * k + 72) * Pi / 180;
            pts[std::size_t(2 * k)] = {Nearest(Ro * std::sin(t) + cx),
                                       Nearest(Ro * std::cos(t) + cy)};
            pts[std::size_t(2 * k + 1)] = {Nearest(Ri * std::sin(u) + cx),
                                           Nearest(Ri * std::cos(u) + cy)};
        }
        path->addPolygonI(pts);
        break;
    }
    default:
        break;
    }
    path->closeFigure();
    return path;
}

} // namespace vgk::gauge

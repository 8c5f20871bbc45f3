/*
 * Builds the polygon outlines of one digit cell's segments from its cluster's geometry and the
 * cell's top-left corner, and fills one outline at a time. BuildSegmentPolygons runs a guarded
 * Builder. The Builder resets the segment list to 7 or 16 entries, lays the pieces out upright
 * from the segment width, inner width and separation, and then, unless ItalicAngle is 90, rotates
 * the side pieces about their first point, shifts the lower ones and rebuilds the diagonals. All
 * pixel arithmetic goes through R and Sum, which raise runtime errors on out-of-range values
 * instead of wrapping. DrawGlyph rebuilds the shared SegmentOutlines before each cell, and
 * FillSegment then reads single entries from it.
 */
#include "segdisplay/segments.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <cmath>
#include <limits>

namespace vgk::segdisplay {

namespace {

// The angle constants of the geometry, as the cells have always been drawn with them.
constexpr double Pi = 3.141592653;
constexpr double TwoPi = 6.283185306;
constexpr double ThreeHalfPi = 9.424777959 / 2;

// A value rounded to a whole pixel, halves to even, within 16 bits (else Overflow).
std::int32_t R(double v) {
    // Halves go to even, so 2.5 becomes 2 and 3.5 becomes 4.
    return RoundToInteger(v);
}

// A sum of pixel coordinates, within 32 bits (else Overflow).
std::int32_t Sum(std::int64_t a, std::int64_t b) {
    // The sum is formed in 64 bits and then checked, so INT32_MAX + 1 raises error 6 instead of
    // wrapping to a negative value.
    const std::int64_t s = a + b;
    if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max())
        RaiseRuntimeError(6);
    return std::int32_t(s);
}
std::int32_t Sum(std::int64_t a, std::int64_t b, std::int64_t c) {
    return Sum(Sum(a, b), c);
}

// Coordinates computed in 64 bits are range-checked to 32 bits when they become a point.
PointI P(std::int64_t x, std::int64_t y) {
    return PointI{Sum(x, 0), Sum(y, 0)};
}

SegmentOutline Outline(PointI a, PointI b, PointI c, PointI d, PointI e, PointI f) {
    return SegmentOutline{a, b, c, d, e, f};
}

// Every coordinate passed through R: the points of the sixteen-segment pieces that the
// construction rounds, which must lie within 16 bits.
SegmentOutline Rounded(const SegmentOutline& p) {
    SegmentOutline out;
    for (std::size_t i = 0; i < p.size(); ++i)
        out[i] = PointI{R(p[i].X), R(p[i].Y)};
    return out;
}

// The end-cut length of a diagonal bar between anchors a0 and a2, t thick square to its sides;
// `c` turns the angles of the bar into the angle of its cut.
double SquareRoot(double v) {
    // The negated test also rejects NaN, and both raise error 5.
    if (!(v >= 0)) RaiseRuntimeError(5);
    return std::sqrt(v);
}
double Divide(double a, double b) {
    if (b == 0) RaiseRuntimeError(11);
    return a / b;
}
double ArcSine(double r) {
    // The arcsine is computed as atan(r / sqrt(1 - r²)). The case r = 1 is handled apart because
    // the root would be 0 and Divide would raise. Any r above 1 raises error 5 in SquareRoot. For
    // example, r = 0.5 gives atan(0.5 / 0.866), about 0.5236.
    return r == 1 ? Pi / 2 : std::atan(Divide(r, SquareRoot(1 - r * r)));
}
double CutLength(double t, double c) {
    // When sin(c) is 0 this raises error 11. With t = 4 and c = π/6, the cut length is 8.
    return std::fabs(Divide(t, std::sin(c)));
}

// One build: the entries are written as they are completed, so a failure leaves the rest.
class Builder {
public:
    Builder(SegmentOutlines& out, const LEDCluster& c, const DigitCell& cell)
        : out_(out), X(cell.X), Y(cell.Y), W(c.LedWidth), H(c.LedHeight), s(c.SegmentWidth),
          t(c.InSegmentWidth), g(c.SegmentSeparation), A(c.ItalicAngle), type_(c.LedType) {}

    void run() {
        // Every build starts from empty outlines. An entry that a failed step never reached stays
        // empty.
        out_.Segments.assign(type_ == 2 ? 16 : 7, SegmentOutline{});
        // h is half the segment width and at least 1. For example, s = 5 gives R(2.5) = 2, and s =
        // 1 gives R(0.5) = 0, which is raised to 1.
        h = R(s / 2.0);
        if (h < 1) h = 1;
        // Types 0 and 1 share the centre bar and the slant. Every other value takes the
        // sixteen-segment construction.
        if (type_ == 0 || type_ == 1) {
            if (type_ == 0)
                uprightType0();
            else
                uprightType1();
            centreBar();
            slantSeven();
        } else {
            uprightSixteen();
            diagonals();
            slantSixteen();
        }
    }

private:
    SegmentOutline& seg(std::size_t i) {
        // An index past the list raises error 9, so put can never grow the list.
        if (i >= out_.Segments.size()) RaiseRuntimeError(9);
        return out_.Segments[i];
    }
    void put(std::size_t i, const SegmentOutline& p) {
        seg(i) = p;
    }

    // ---- seven segments ----
    void sevenQuantities() {
        // For example, with H = 60, W = 40, g = 2 and Y = 10: L = R(54 / 2) = 27, B = 36, m = 10 +
        // 4 + 27 = 41, Yb = 10 + 8 + 54 = 72, and n7 = 31.
        L = R((H - 3.0 * g) / 2.0);
        B = Sum(W, -2 * std::int64_t(g));
        x0 = Sum(X, g);
        m = Sum(Y, 2 * std::int64_t(g), L);
        Yb = Sum(Y, 4 * std::int64_t(g), 2 * std::int64_t(L));
        n7 = Sum(2 * std::int64_t(g), L);
    }

    // Type 0 uses hexagons with pointed ends: the top bar starts at (x0, Y) and the upper-left
    // side at column X. The other pieces are copies of these. Piece 5 moves right by W, piece 2
    // down by n7, piece 3 down by 4g + 2L, piece 4 both right and down, and the middle bar 6 down
    // by n7.
    void uprightType0() {
        sevenQuantities();
        const std::int64_t x = x0, y = Y;
        const SegmentOutline top = Outline(P(x, y), P(x + h, y - h), P(x + B - h, y - h),
                                           P(x + B, y), P(x + B - h, y + h), P(x + h, y + h));
        put(0, top);
        const std::int64_t yl = std::int64_t(Y) + g;
        const SegmentOutline left =
            Outline(P(X, yl), P(std::int64_t(X) + h, yl + h), P(std::int64_t(X) + h, yl + L - h),
                    P(X, yl + L), P(std::int64_t(X) - h, yl + L - h), P(std::int64_t(X) - h, yl + h));
        put(1, left);
        put(5, OffsetPolygon(left, W, 0));
        put(2, OffsetPolygon(left, 0, n7));
        put(3, OffsetPolygon(top, 0, Sum(4 * std::int64_t(g), 2 * std::int64_t(L))));
        put(4, OffsetPolygon(left, W, n7));
        put(6, OffsetPolygon(top, 0, n7));
    }

    // Type 1 uses trapezoids bevelled inward by s. Their six-point outlines repeat a corner to
    // fill the unused slots. The bottom bar sits at Yb and the middle bar at m.
    void uprightType1() {
        sevenQuantities();
        const std::int64_t x = x0, y = Y, xl = X, yl = std::int64_t(Y) + g;
        const std::int64_t xr = std::int64_t(X) + W;
        put(0, Outline(P(x, y), P(x + s, y + s), P(x + B - s, y + s), P(x + B, y), P(x + B, y),
                       P(x + B, y)));
        const SegmentOutline left = Outline(P(xl, yl), P(xl, yl), P(xl, yl), P(xl + s, yl + s),
                                            P(xl + s, yl + L - s), P(xl, yl + L));
        put(1, left);
        const SegmentOutline right =
            Outline(P(xr, yl), P(xr - s, yl + s), P(xr - s, yl + L - s), P(xr, yl + L),
                    P(xr, yl + L), P(xr, yl + L));
        put(5, right);
        put(2, OffsetPolygon(left, 0, n7));
        const std::int64_t yb = Yb;
        put(3, Outline(P(x + B, yb), P(x + B - s, yb - s), P(x + s, yb - s), P(x, yb), P(x, yb),
                       P(x, yb)));
        put(4, OffsetPolygon(right, 0, n7));
        const std::int64_t ym = m;
        put(6, Outline(P(x, ym), P(x + h, ym - h), P(x + B - h, ym - h), P(x + B, ym),
                       P(x + B - h, ym - h + s), P(x + h, ym - h + s)));
    }

    void centreBar() {
        // The centre bar is a vertical bar of length B, centred on the middle row at the cell's
        // middle column. With B = 36, half is 18 and the bar spans m - 18 to m + 18. Type 0 points
        // both sides, while type 1 puts the inner side at xe + h - s.
        const std::int64_t half = R(B / 2.0);
        const std::int64_t xe = std::int64_t(x0) + half, ye = std::int64_t(m) - half;
        const std::int64_t inner = type_ == 0 ? xe - h : xe + h - s;
        out_.CentreBar = Outline(P(xe, ye), P(xe + h, ye + h), P(xe + h, ye + B - h), P(xe, ye + B),
                                 P(inner, ye + B - h), P(inner, ye + h));
    }

    void slantSeven() {
        // An angle of 90 means upright, and the pieces stay as built.
        if (A == 90) return;
        const double theta = A / 180.0 * Pi;
        // For example, A = 80 and n7 = 31 give ox = R(-31 × 0.1736) = -5, oy = R(31 × 0.9848) =
        // 31, and turn = -10.
        const std::int32_t ox = R(-n7 * std::cos(theta));
        const std::int32_t oy = R(n7 * std::sin(theta));
        const std::int32_t turn = A - 90;
        put(1, RotatePolygon(seg(1), turn));
        // Piece 2 is copied from the already rotated piece 1, and piece 4 from piece 5, so each
        // rotation must come before its copy.
        put(2, OffsetPolygon(seg(1), ox, oy));
        // The bottom bar shifts by twice ox, the middle bar by ox, and the centre bar by half of
        // ox, following the slant's lean at each height.
        put(3, OffsetPolygon(seg(3), Sum(ox, ox), 0));
        put(5, RotatePolygon(seg(5), turn));
        put(4, OffsetPolygon(seg(5), ox, oy));
        put(6, OffsetPolygon(seg(6), ox, 0));
        out_.CentreBar = OffsetPolygon(RotatePolygon(out_.CentreBar, turn), R(ox / 2.0), 0);
    }

    // ---- sixteen segments ----
    void uprightSixteen() {
        // For example, with W = 40, H = 60 and g = 2: e = 1, L = R(27.586) = 28, and B = R(17.586)
        // = 18. Each row is split into two half-bars of length B.
        const std::int32_t e = R(0.707 * g);
        L = R((H - 2.414 * g) / 2.0);
        B = R((W - 2.414 * g) / 2.0);
        x0 = R(Sum(X, e));
        y0 = Sum(Y, e);
        const std::int64_t xr = Sum(X, 2 * std::int64_t(e), Sum(2 * std::int64_t(B), g));
        xc = R(x0 + B + g / 2.0);
        ym = R(double(Y) + L + 1.207 * g);
        v16 = R(2.414 * g + 2.0 * L);
        n16 = 1.207 * g + L;
        const std::int64_t x = x0, y = Y, yy = y0;
        const SegmentOutline top = Outline(P(x, y), P(x + s, y + s), P(x + B - s, y + s),
                                           P(x + B, y), P(x + B, y), P(x + B, y));
        put(0, top);
        // Piece 7, the right half of the top row, is piece 0 shifted right by B + g.
        put(7, OffsetPolygon(top, Sum(B, g), 0));
        const std::int64_t xl = X;
        const SegmentOutline left =
            Rounded(Outline(P(xl, yy), P(xl, yy), P(xl, yy), P(xl + s, yy + s),
                            P(xl + s, yy + L - s), P(xl, yy + L)));
        put(1, left);
        const SegmentOutline right =
            Rounded(Outline(P(xr, yy), P(xr - s, yy + s), P(xr - s, yy + L - s), P(xr, yy + L),
                            P(xr, yy + L), P(xr, yy + L)));
        put(6, right);
        // The lower side pieces (2 and 5) and the lower centre piece (9) sit one side length plus
        // one separation below the upper ones.
        const std::int32_t down = Sum(g, L);
        put(2, OffsetPolygon(left, 0, down));
        const std::int64_t yv = std::int64_t(Y) + v16;
        const SegmentOutline bottom = Outline(P(x + B, yv), P(x + B - s, yv - s),
                                              P(x + s, yv - s), P(x, yv), P(x, yv), P(x, yv));
        put(3, bottom);
        put(4, OffsetPolygon(bottom, Sum(B, g), 0));
        put(5, OffsetPolygon(right, 0, down));
        const std::int64_t c = xc;
        const SegmentOutline centre =
            Outline(P(c, yy), P(c - h, yy + h), P(c - h, yy + L - h), P(c, yy + L),
                    P(c - h + s, yy + L - h), P(c - h + s, yy + h));
        put(8, centre);
        put(9, OffsetPolygon(centre, 0, down));
        const std::int64_t my = ym;
        const SegmentOutline middle =
            Outline(P(x, my), P(x + h, my - h), P(x + B - h, my - h), P(x + B, my),
                    P(x + B - h, my - h + s), P(x + h, my - h + s));
        put(10, middle);
        put(11, OffsetPolygon(middle, Sum(B, g), 0));
    }

    // The bar from a0 to a2 with vertical ends of length k.
    static SegmentOutline UprightDiagonal(PointI a0, PointI a2, double k) {
        // The six slots are filled by repeating a0 in the last two.
        return Outline(a0, PointI{a0.X, R(a0.Y + k)}, a2, PointI{a2.X, R(a2.Y - k)}, a0, a0);
    }
    // The bar from a0 to a2 with ends along the slant (kx, ky).
    static SegmentOutline SlantDiagonal(PointI a0, PointI a2, double kx, double ky) {
        return Outline(a0, PointI{R(a0.X - kx), R(a0.Y + ky)}, a2, PointI{R(a2.X + kx), R(a2.Y - ky)},
                       a0, a0);
    }
    // D and the arcsine a of t / D for the anchors.
    double AngleOfWidth(PointI a0, PointI a2) const {
        // Anchors that coincide make D zero and raise error 11. A t larger than D makes ArcSine
        // raise error 5.
        const double dx = double(a2.X) - a0.X, dy = double(a2.Y) - a0.Y;
        const double D = std::sqrt(dy * dy + dx * dx);
        return ArcSine(Divide(t, D));
    }

    void diagonals() {
        const PointI p0 = P(std::int64_t(x0) + s, std::int64_t(y0) + s);
        const PointI p2 = P(std::int64_t(x0) + B - h - 1, std::int64_t(y0) + L - h - 1);
        const double a = AngleOfWidth(p0, p2);
        const double dx = double(p2.X) - p0.X, dy = double(p2.Y) - p0.Y;
        // A vertical bar (dx = 0) takes π/2 directly instead of dividing by zero.
        const double b = dx == 0 ? Pi / 2 : Pi - std::atan(dy / dx);
        const double c = b - 282.74333877 / 180 + a;
        const double k = CutLength(t, c);
        const SegmentOutline upperLeft = UprightDiagonal(p0, p2, k);
        put(12, upperLeft);
        const std::int32_t drop = Sum(std::int64_t(L) + g + h - s + 1, 0);
        // The two lower diagonals are copies of the upper ones. Piece 13 is piece 12 moved down by
        // drop into the lower-right quarter, and piece 15 is piece 14 moved into the lower-left
        // quarter.
        put(13, OffsetPolygon(upperLeft, Sum(std::int64_t(B) + g - h + 1, 0), drop));
        const PointI q0 = P(std::int64_t(x0) + 2 * std::int64_t(B) + g - s, std::int64_t(y0) + s);
        const PointI q2 =
            P(std::int64_t(x0) + B + g + s - h + 1, std::int64_t(y0) + L - h - 1);
        const SegmentOutline upperRight = UprightDiagonal(q0, q2, k);
        put(14, upperRight);
        put(15, OffsetPolygon(upperRight, Sum(std::int64_t(s) - B - g - h - 1, 0), drop));
    }

    void slantSixteen() {
        if (A == 90) return;
        const double theta = A / 180.0 * Pi;
        const std::int32_t ox = R(-n16 * std::cos(theta));
        const std::int32_t oy = R(n16 * std::sin(theta));
        const std::int32_t turn = A - 90;
        // The side and centre pieces rotate and their lower copies shift, just as in slantSeven,
        // but by n16. Pieces 1, 6, 8 and 9 must be final here because the diagonals below are
        // anchored on their corners.
        put(1, RotatePolygon(seg(1), turn));
        put(2, OffsetPolygon(seg(1), ox, oy));
        put(3, OffsetPolygon(seg(3), Sum(ox, ox), 0));
        put(4, OffsetPolygon(seg(4), Sum(ox, ox), 0));
        put(6, RotatePolygon(seg(6), turn));
        put(5, OffsetPolygon(seg(6), ox, oy));
        put(8, RotatePolygon(seg(8), turn));
        put(9, OffsetPolygon(seg(8), ox, oy));
        put(10, OffsetPolygon(seg(10), ox, 0));
        put(11, OffsetPolygon(seg(11), ox, 0));

        // The ends of the diagonals are cut along the slant direction (cos θ, sin θ), scaled by
        // the cut length k.
        const double kx0 = std::cos(theta), ky0 = std::sin(theta);
        // The upper-left diagonal from the slanted left and centre pieces.
        const PointI p0{R(seg(1)[3].X + g / 2.0), seg(1)[3].Y};
        const PointI p2{R(seg(8)[2].X - g / 2.0), seg(8)[2].Y};
        {
            const double a = AngleOfWidth(p0, p2);
            const double dx = double(p2.X) - p0.X, dy = double(p2.Y) - p0.Y;
            const double b = dx == 0 ? Pi / 2 : Pi - std::atan(dy / dx);
            const double k = CutLength(t, b - A * Pi / 180 + a);
            put(12, SlantDiagonal(p0, p2, k * kx0, k * ky0));
        }
        const PointI n9 = seg(9)[5];
        // Piece 13 is piece 12 moved so that its anchor lands half a separation right of corner 5
        // of piece 9.
        put(13, OffsetPolygon(seg(12), R(g / 2.0 + n9.X - p0.X), Sum(n9.Y, -std::int64_t(p0.Y))));
        // The upper-right diagonal.
        const PointI q0{R(seg(6)[1].X - g / 2.0), seg(6)[1].Y};
        const PointI q2{R(seg(8)[4].X + g / 2.0), seg(8)[4].Y};
        {
            const double a = AngleOfWidth(q0, q2);
            // Here the slope is taken as a run over a rise. The case of equal rows takes π/2 so
            // the division never sees zero.
            const double b = q2.Y == q0.Y ? Pi / 2
                                          : std::atan((double(q0.X) - q2.X) / (double(q2.Y) - q0.Y));
            const double k = CutLength(t, b - (90 - A) * Pi / 180 + a);
            put(14, SlantDiagonal(q0, q2, k * kx0, k * ky0));
        }
        const PointI m9 = seg(9)[1];
        put(15, OffsetPolygon(seg(14), R(m9.X - g / 2.0 - q0.X), Sum(m9.Y, -std::int64_t(q0.Y))));
    }

    SegmentOutlines& out_;
    const std::int32_t X, Y, W, H, s, t, g, A, type_;
    std::int32_t h = 1, L = 0, B = 0, x0 = 0, y0 = 0, m = 0, Yb = 0, n7 = 0, xc = 0, ym = 0,
                 v16 = 0;
    double n16 = 0;
};

} // namespace

// Returns an angle in [0, 2π). For example, (1, 1) gives π/4, (1, -1) gives about 5.50, and (-1,
// 0) gives π. When x is 0, y > 0 gives π/2, while any other y, including 0, gives 3π/2.
double PolarAngle(std::int32_t x, std::int32_t y) {
    if (x > 0) {
        const double a = std::atan(double(y) / x);
        return y < 0 ? a + TwoPi : a;
    }
    if (x < 0) return std::atan(double(y) / x) + Pi;
    return y > 0 ? Pi / 2 : ThreeHalfPi;
}

// Points 1 to 5 turn about point 0 by the given degrees, and point 0 stays where it is. v is
// measured upward, so a positive angle turns counter-clockwise on screen. For example, a point 10
// to the right turned by 90 moves to 10 straight above: u = 10, v = 0, and the result is (px, py -
// 10). Each rounded offset must fit within 16 bits.
SegmentOutline RotatePolygon(const SegmentOutline& p, std::int32_t angle) {
    SegmentOutline out = p;
    const std::int32_t px = p[0].X, py = p[0].Y;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const std::int32_t u = Sum(p[i].X, -std::int64_t(px));
        const std::int32_t v = Sum(py, -std::int64_t(p[i].Y));
        const double r = std::sqrt(double(u) * u + double(v) * v);
        const double phi = PolarAngle(u, v) + angle / 180.0 * Pi;
        out[i] = PointI{Sum(px, R(r * std::cos(phi))), Sum(py, -std::int64_t(R(r * std::sin(phi))))};
    }
    return out;
}

// Each coordinate is shifted with Sum's 32-bit overflow check.
SegmentOutline OffsetPolygon(const SegmentOutline& p, std::int32_t dx, std::int32_t dy) {
    SegmentOutline out;
    for (std::size_t i = 0; i < p.size(); ++i)
        out[i] = PointI{Sum(p[i].X, dx), Sum(p[i].Y, dy)};
    return out;
}

void BuildSegmentPolygons(SegmentOutlines& out, const LEDCluster& cluster, const DigitCell& cell) {
    // A failure, such as an overflow, a zero division or a bad root, ends this build only. Entries
    // already written keep their values, including upright pieces that the slant had not yet
    // replaced.
    GuardedStep([&] { Builder(out, cluster, cell).run(); });
}

const SegmentOutline& SegmentToFill(const SegmentOutlines& outlines, std::int32_t ledType,
                                    std::int32_t index) {
    // On seven-segment types any index above 6 means the centre bar. Otherwise a negative index or
    // one past the list raises error 9.
    if (ledType != 2 && index > 6) return outlines.CentreBar;
    if (index < 0 || std::size_t(index) >= outlines.Segments.size()) RaiseRuntimeError(9);
    return outlines.Segments[std::size_t(index)];
}

void FillSegment(Graphics& g, const SegmentOutlines& outlines, std::int32_t ledType,
                 std::int32_t index, ArgbColor colour) {
    const SegmentOutline& p = SegmentToFill(outlines, ledType, index);
    // All six points are filled as one polygon, so the repeated points make triangles or
    // quadrilaterals.
    g.fillPolygonI(PoolSolidBrush(colour), std::span<const PointI>(p.data(), p.size()));
}

} // namespace vgk::segdisplay

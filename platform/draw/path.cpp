// Matrices and paths: figures of lines, elliptic arcs, cardinal splines, rectangles, ellipses and
// polygons, all held as lines and cubic Bezier segments in a QPainterPath.
#include "platform/draw/draw.h"
#include "platform/draw/draw_internal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vgk {

namespace detail {

// True only for a value that is neither infinite nor NaN; each add method below checks its inputs
// with it and adds nothing when any fails.
bool finite(double v) {
    return std::isfinite(v);
}

// Mixes in premultiplied space and then divides back by the mixed alpha, so a fading colour keeps
// its hue. For example, opaque red 0xFFFF0000 halfway to 0x00000000 gives alpha 0.5 and red (255 -
// 127.5) / 0.5 = 255, i.e. 0x80FF0000, not a darkened red.
ArgbColor mixColors(ArgbColor ca, ArgbColor cb, double f) {
    const std::uint32_t a = ArgbBits(ca), b = ArgbBits(cb);
    f = std::clamp(f, 0.0, 1.0);
    const double aa = (a >> 24) / 255.0, ba = (b >> 24) / 255.0;
    const double alpha = aa + (ba - aa) * f;
    auto channel = [&](int shift) {
        const double ca = ((a >> shift) & 0xFF) * aa, cb = ((b >> shift) & 0xFF) * ba;
        const double c = ca + (cb - ca) * f;
        // A fully transparent mix has no defined colour, so its channels are 0; the clamp keeps
        // rounding from pushing a channel past 255.
        return alpha > 0 ? std::clamp(c / alpha, 0.0, 255.0) : 0.0;
    };
    const auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(v)); };
    return ArgbFromBits(byte(alpha * 255.0) << 24 | byte(channel(16)) << 16 |
                        byte(channel(8)) << 8 | byte(channel(0)));
}

namespace {

// The Bernstein form of the cubic at t in 0..1: p0 at t = 0, p3 at t = 1.
QPointF cubicAt(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Picks enough uniform pieces to keep the chord error within tolerance. For example, a largest
// second difference of 30 and a tolerance of 0.1 give ceil(sqrt(225)) = 15 pieces. A NaN or
// infinite count (such as 0 / 0 for a straight cubic at tolerance 0) becomes 1, and the count is
// kept within 1..256.
int cubicSegments(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double tolerance) {
    // The chord error of n uniform pieces is at most 3/4 * max|second difference| / n^2.
    const QPointF d1 = p0 - 2 * c1 + c2, d2 = c1 - 2 * c2 + p3;
    const double m = std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
    const double n = std::ceil(std::sqrt(0.75 * m / tolerance));
    if (!std::isfinite(n)) return 1;
    return static_cast<int>(std::clamp(n, 1.0, 256.0));
}

// Equal within 1e-9 on both axes, enough to catch the point a closeSubpath line returns to.
bool samePoint(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

// Besides the points, records for each one its place in the path's point numbering, where a move
// or line counts one and a cubic three. Points inside a cubic get fractional places, and its end
// lands on a whole one. For example, a move (0) then a cubic: 4 pieces give 0.75, 1.5, 2.25, 3.
std::vector<FlatFigure> flatten(const QPainterPath& path, double tolerance, int* pointCount) {
    std::vector<FlatFigure> out;
    FlatFigure cur;
    int index = 0;
    bool lastWasLine = false;
    auto finish = [&] {
        // A figure that ends on its start drops the repeated point. When a line got it there (a
        // closeSubpath), that line is not counted either. A figure left with fewer than two points
        // is dropped.
        if (cur.points.size() >= 2 && samePoint(cur.points.first(), cur.points.last())) {
            cur.points.removeLast();
            cur.pointIndex.pop_back();
            if (lastWasLine) --index; // the closing line of a closed figure adds no point
        }
        if (cur.points.size() >= 2) out.push_back(std::move(cur));
        cur = FlatFigure{};
    };
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            finish();
            cur.points << QPointF(e);
            cur.pointIndex.push_back(static_cast<float>(index++));
            lastWasLine = false;
            break;
        case QPainterPath::LineToElement:
            cur.points << QPointF(e);
            cur.pointIndex.push_back(static_cast<float>(index++));
            lastWasLine = true;
            break;
        case QPainterPath::CurveToElement: {
            // A cubic without its two following elements, or with no point before it, ends the
            // walk with the figures finished so far.
            if (i + 2 >= n || cur.points.isEmpty()) return out;
            const QPointF p0 = cur.points.last(), c1 = e, c2 = path.elementAt(i + 1),
                          p3 = path.elementAt(i + 2);
            const int m = cubicSegments(p0, c1, c2, p3, tolerance);
            for (int k = 1; k <= m; ++k) {
                const double t = static_cast<double>(k) / m;
                cur.points << (k == m ? p3 : cubicAt(p0, c1, c2, p3, t));
                // index - 1 is the number of the cubic's start point, so t = 1 lands on the number
                // of its end point.
                cur.pointIndex.push_back(static_cast<float>(index - 1 + 3 * t));
            }
            index += 3;
            // Skips the cubic's two data elements, which were read above.
            i += 2;
            lastWasLine = false;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    finish();
    if (pointCount) *pointCount = index;
    return out;
}

} // namespace detail

using detail::finite;

// ---- Matrix ---------------------------------------------------------------------------------

void Matrix::translate(float dx, float dy) {
    // Qt maps row vectors, so m_ * T applies the translation after what m_ already does.
    m_ = m_ * QTransform::fromTranslate(dx, dy);
}

void Matrix::rotate(float degrees) {
    QTransform r;
    r.rotate(degrees);
    // As in translate, the rotation is applied after the existing matrix.
    m_ = m_ * r;
}

PointF Matrix::map(PointF p) const {
    const QPointF q = m_.map(QPointF(p.X, p.Y));
    return {static_cast<float>(q.x()), static_cast<float>(q.y())};
}

// ---- Path -----------------------------------------------------------------------------------

Path::Path(FillMode mode) : mode_(mode) {
    setFillMode(mode);
}

// Joins an open figure to start by a line, or begins a new figure at start and marks it open.
void Path::beginSegment(QPointF start) {
    if (open_) {
        path_.lineTo(start); // no-op when the figure already ends there
    } else {
        path_.moveTo(start);
        open_ = true;
    }
}

// Cubic segments of the ellipse (centre c, radii rx, ry) from parametric angle t0 through dt
// (radians, positive clockwise on screen), at most a quarter turn each. With join the arc
// extends the open figure, else it continues from the current point.
void Path::addCubicArc(QPointF c, double rx, double ry, double t0, double dt, bool join) {
    const auto at = [&](double t) {
        return QPointF(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
    };
    const auto tangent = [&](double t) { return QPointF(-rx * std::sin(t), ry * std::cos(t)); };
    const QPointF start = at(t0);
    if (join) beginSegment(start);
    // At most a quarter turn per cubic; the 1e-9 keeps an exact full turn at 4 pieces rather than
    // 5. A zero sweep still gives one degenerate cubic.
    const int n =
        std::max(1, static_cast<int>(std::ceil(std::abs(dt) / (std::numbers::pi / 2) - 1e-9)));
    const double h = dt / n;
    // The usual handle length for a circular arc of angle h, scaled per axis by the tangent. A
    // quarter turn gives k = 4/3 * tan(pi/8), about 0.5523.
    const double k = 4.0 / 3.0 * std::tan(h / 4);
    QPointF p0 = start;
    for (int i = 1; i <= n; ++i) {
        const double ta = t0 + h * (i - 1), tb = t0 + h * i;
        const QPointF p3 = at(tb);
        path_.cubicTo(p0 + k * tangent(ta), p3 - k * tangent(tb), p3);
        p0 = p3;
    }
}

void Path::addRectangle(RectF r) {
    if (!finite(r.X) || !finite(r.Y) || !finite(r.Width) || !finite(r.Height)) return;
    const QRectF q = QRectF(r.X, r.Y, r.Width, r.Height).normalized();
    // A closed shape never joins the figure before it; the next segment starts afresh.
    open_ = false;
    path_.moveTo(q.topLeft());
    path_.lineTo(q.topRight());
    path_.lineTo(q.bottomRight());
    path_.lineTo(q.bottomLeft());
    path_.closeSubpath();
}

void Path::addRectangleI(RectI r) {
    addRectangle({static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Width),
                  static_cast<float>(r.Height)});
}

void Path::addEllipse(RectF r) {
    if (!finite(r.X) || !finite(r.Y) || !finite(r.Width) || !finite(r.Height)) return;
    const QRectF q = QRectF(r.X, r.Y, r.Width, r.Height).normalized();
    open_ = false;
    // Starts at 0 degrees (the right end) and runs clockwise, ending exactly where it began.
    path_.moveTo(QPointF(q.right(), q.center().y()));
    addCubicArc(q.center(), q.width() / 2, q.height() / 2, 0, 2 * std::numbers::pi, false);
    path_.closeSubpath();
    open_ = false;
}

void Path::addEllipseI(RectI r) {
    addEllipse({static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Width),
                static_cast<float>(r.Height)});
}

void Path::addArc(RectF box, float startDeg, float sweepDeg) {
    if (!finite(box.X) || !finite(box.Y) || !finite(box.Width) || !finite(box.Height) ||
        !finite(startDeg) || !finite(sweepDeg))
        return;
    const QRectF q = QRectF(box.X, box.Y, box.Width, box.Height).normalized();
    const double rx = q.width() / 2, ry = q.height() / 2;
    // Limited to one full turn either way.
    const double sweep = std::clamp(static_cast<double>(sweepDeg), -360.0, 360.0);
    // A true angle from the centre to the parametric angle of the ellipse point in that
    // direction; both lie in the same quadrant, so the difference is below a quarter turn and
    // the conversion stays continuous over any number of turns.
    const auto parametric = [&](double deg) {
        const double a = deg * std::numbers::pi / 180;
        double d = std::atan2(rx * std::sin(a), ry * std::cos(a)) - a;
        d = std::remainder(d, 2 * std::numbers::pi);
        return a + d;
    };
    const double t0 = parametric(startDeg);
    // A whole turn is taken as exactly 2 pi, signed as the sweep.
    const double dt = std::abs(sweep) == 360.0 ? std::copysign(2 * std::numbers::pi, sweep)
                                               : parametric(startDeg + sweep) - t0;
    // join true: the arc continues an open figure with a line to its start.
    addCubicArc(q.center(), rx, ry, t0, dt, true);
}

void Path::addArcI(RectI box, float startDeg, float sweepDeg) {
    addArc({static_cast<float>(box.X), static_cast<float>(box.Y), static_cast<float>(box.Width),
            static_cast<float>(box.Height)},
           startDeg, sweepDeg);
}

void Path::addLine(PointF a, PointF b) {
    if (!finite(a.X) || !finite(a.Y) || !finite(b.X) || !finite(b.Y)) return;
    beginSegment(QPointF(a.X, a.Y));
    path_.lineTo(QPointF(b.X, b.Y));
}

void Path::addLineI(PointI a, PointI b) {
    addLine({static_cast<float>(a.X), static_cast<float>(a.Y)},
            {static_cast<float>(b.X), static_cast<float>(b.Y)});
}

void Path::addPolygon(std::span<const PointF> points) {
    // Fewer than three points, or any point that is not finite, adds nothing.
    if (points.size() < 3) return;
    for (const PointF& p : points)
        if (!finite(p.X) || !finite(p.Y)) return;
    open_ = false;
    path_.moveTo(points[0].X, points[0].Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        path_.lineTo(points[i].X, points[i].Y);
    path_.closeSubpath();
}

void Path::addPolygonI(std::span<const PointI> points) {
    std::vector<PointF> f;
    f.reserve(points.size());
    for (const PointI& p : points)
        f.push_back({static_cast<float>(p.X), static_cast<float>(p.Y)});
    addPolygon(f);
}

// A cardinal spline turned into cubics: each control point is offset from its end point by tension
// / 3 times the chord between that point's neighbours. The clamped indices make the end tangents
// use the end point itself. For example, tension 0.5 with (0,0), (10,0), (20,10) gives c1 = (1.67,
// 0) and c2 = (6.67, -1.67); tension 0 gives straight lines.
void Path::addCurve(std::span<const PointF> points, float tension) {
    const std::size_t n = points.size();
    if (n < 2 || !finite(tension)) return;
    for (const PointF& p : points)
        if (!finite(p.X) || !finite(p.Y)) return;
    const auto pt = [&](std::ptrdiff_t i) {
        i = std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1);
        return QPointF(points[i].X, points[i].Y);
    };
    const double k = tension / 3.0;
    beginSegment(pt(0));
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(n); ++i) {
        const QPointF c1 = pt(i) + k * (pt(i + 1) - pt(i - 1));
        const QPointF c2 = pt(i + 1) - k * (pt(i + 2) - pt(i));
        path_.cubicTo(c1, c2, pt(i + 1));
    }
}

void Path::closeFigure() {
    // Only an open figure is closed; either way the next segment starts a new figure.
    if (open_) path_.closeSubpath();
    open_ = false;
}

void Path::startFigure() {
    // The next segment begins with a move instead of a line from the current point.
    open_ = false;
}

void Path::reset() {
    path_.clear();
    open_ = false;
    setFillMode(FillMode::Alternate);
}

void Path::transform(const Matrix& m) {
    path_ = m.qt().map(path_);
    setFillMode(mode_);
}

RectI Path::worldBoundsI(const Matrix* m) const {
    if (path_.isEmpty()) return {};
    const QRectF b = (m ? m->qt().map(path_) : path_).boundingRect();
    // A bound that is whole but for rounding noise of the curve maths stays that whole number.
    constexpr double eps = 1e-4;
    // The eps keeps a bound that is whole but for noise from growing a pixel. For example, a right
    // edge of 10.00003 gives ceil(9.99993) = 10, not 11.
    const double l = std::floor(b.left() + eps), t = std::floor(b.top() + eps);
    const double r = std::ceil(b.right() - eps), btm = std::ceil(b.bottom() - eps);
    // A bound that is no number (a turn by NaN) is 0.
    const auto clampInt = [](double v) {
        // Limited to plus or minus 2e9 so the int conversion cannot overflow.
        return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -2.0e9, 2.0e9));
    };
    return {clampInt(l), clampInt(t), clampInt(std::max(0.0, r - l)),
            clampInt(std::max(0.0, btm - t))};
}

QPainterPath Path::qt() const {
    return path_;
}

std::vector<QPolygonF> Path::figures() const {
    std::vector<QPolygonF> out;
    // Flattened to 0.1 units of the path's coordinates; the index data is dropped.
    for (detail::FlatFigure& f : detail::flatten(path_, 0.1, nullptr))
        out.push_back(std::move(f.points));
    return out;
}

int Path::pointCount() const {
    if (path_.isEmpty()) return 0;
    int count = 0;
    // A huge tolerance keeps each cubic to one piece, as only the count is needed. It counts each
    // move and line once and each cubic three times, but not the line closing a figure back to its
    // start.
    detail::flatten(path_, 1e9, &count);
    return count;
}

} // namespace vgk

// Gradient brushes and regions. Qt has linear gradients but no path gradient; the path gradient
// is computed here exactly: inside the triangle that the centre forms with one edge of the
// flattened boundary, the position (1 at the centre, 0 on the edge) is an affine function of the
// point, so each triangle is a linear gradient running from the centre perpendicular to its edge.
// The triangles are scanned into an off-screen image of the shape's bounds, which is then cut
// to the shape's antialiased coverage and drawn.
#include "platform/draw/draw.h"
#include "platform/draw/draw_internal.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vgk {

using detail::finite;
using detail::mixColors;

// ---- LineBrush ------------------------------------------------------------------------------

LineBrush::LineBrush(PointF p1, PointF p2, ArgbColor c1, ArgbColor c2, WrapMode wrap)
    : p1_(p1), p2_(p2), wrap_(wrap), stops_{{0.0f, c1}, {1.0f, c2}} {}

bool LineBrush::valid() const {
    return finite(p1_.X) && finite(p1_.Y) && finite(p2_.X) && finite(p2_.Y) && !(p1_ == p2_);
}

void LineBrush::setPresetBlend(std::span<const ArgbColor> colors,
                               std::span<const float> positions) {
    if (colors.size() != positions.size() || colors.size() < 2) return;
    if (positions.front() != 0.0f || positions.back() != 1.0f) return;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (!finite(positions[i]) || (i > 0 && positions[i] < positions[i - 1])) return;
    stops_.clear();
    for (std::size_t i = 0; i < colors.size(); ++i)
        stops_.emplace_back(positions[i], colors[i]);
}

// ---- PathGradientBrush ----------------------------------------------------------------------

namespace {

double signedArea(const QPolygonF& poly) {
    double a = 0;
    for (qsizetype i = 0, n = poly.size(); i < n; ++i) {
        const QPointF p = poly[i], q = poly[(i + 1) % n];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return a / 2;
}

QPointF polygonCentroid(const QPolygonF& poly, double area) {
    double cx = 0, cy = 0;
    for (qsizetype i = 0, n = poly.size(); i < n; ++i) {
        const QPointF p = poly[i], q = poly[(i + 1) % n];
        const double cross = p.x() * q.y() - q.x() * p.y();
        cx += (p.x() + q.x()) * cross;
        cy += (p.y() + q.y()) * cross;
    }
    return {cx / (6 * area), cy / (6 * area)};
}

double cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

int channelSpread(ArgbColor ca, ArgbColor cb) {
    const std::uint32_t a = ArgbBits(ca), b = ArgbBits(cb);
    int m = 0;
    for (int s = 0; s < 32; s += 8)
        m = std::max(
            m, std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)));
    return m;
}

} // namespace

PathGradientBrush::PathGradientBrush(const Path& path) : path_(path) {
    std::vector<detail::FlatFigure> flat = detail::flatten(path.qt(), 0.1, &pointCount_);
    if (path.isEmpty()) pointCount_ = 0;
    for (detail::FlatFigure& f : flat) {
        const double a = signedArea(f.points);
        figures_.push_back({std::move(f.points), std::move(f.pointIndex), std::abs(a)});
    }
    // Area centroid of the fill (alternate rule: a figure inside an odd number of others is a
    // hole); a shape without area falls back to the middle of its bounds.
    double sumA = 0, sumX = 0, sumY = 0;
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const Figure& f = figures_[i];
        const double a = signedArea(f.points);
        if (std::abs(a) < 1e-12) continue;
        int depth = 0;
        for (std::size_t j = 0; j < figures_.size(); ++j)
            if (j != i && figures_[j].points.containsPoint(f.points.first(), Qt::OddEvenFill))
                ++depth;
        const double w = (depth % 2 ? -1.0 : 1.0) * std::abs(a);
        const QPointF c = polygonCentroid(f.points, a);
        sumA += w;
        sumX += w * c.x();
        sumY += w * c.y();
    }
    QPointF centre = path.qt().boundingRect().center();
    if (std::abs(sumA) > 1e-9) centre = {sumX / sumA, sumY / sumA};
    centerPoint_ = {static_cast<float>(centre.x()), static_cast<float>(centre.y())};
    std::stable_sort(figures_.begin(), figures_.end(),
                     [](const Figure& a, const Figure& b) { return a.area < b.area; });
}

void PathGradientBrush::setSurroundColors(std::span<const ArgbColor> colors) {
    if (colors.empty() || colors.size() > static_cast<std::size_t>(pointCount_)) return;
    surround_.assign(colors.begin(), colors.end());
}

void PathGradientBrush::setBlend(std::span<const float> factors, std::span<const float> positions) {
    if (factors.size() != positions.size() || factors.size() < 2) return;
    if (positions.front() != 0.0f || positions.back() != 1.0f) return;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (!finite(positions[i]) || !finite(factors[i]) ||
            (i > 0 && positions[i] < positions[i - 1]))
            return;
    blend_.clear();
    for (std::size_t i = 0; i < factors.size(); ++i)
        blend_.emplace_back(positions[i], std::clamp(factors[i], 0.0f, 1.0f));
}

ArgbColor PathGradientBrush::surroundAt(float pointIndex) const {
    const std::size_t n = surround_.size();
    if (n == 1 || !(pointIndex > 0)) return surround_.front();
    const auto at = [&](std::size_t i) { return surround_[std::min(i, n - 1)]; };
    const float base = std::floor(pointIndex);
    const auto i = static_cast<std::size_t>(base);
    const float f = pointIndex - base;
    return f == 0 ? at(i) : mixColors(at(i), at(i + 1), f);
}

float PathGradientBrush::factorAt(float position) const {
    position = std::clamp(position, 0.0f, 1.0f);
    if (blend_.empty()) return position;
    for (std::size_t i = 1; i < blend_.size(); ++i) {
        const auto [p1, f1] = blend_[i];
        if (position <= p1) {
            const auto [p0, f0] = blend_[i - 1];
            if (p1 <= p0) return f1;
            return f0 + (f1 - f0) * (position - p0) / (p1 - p0);
        }
    }
    return blend_.back().second;
}

ArgbColor PathGradientBrush::colorAt(PointF pf) const {
    const QPointF p(pf.X, pf.Y), c(centerPoint_.X, centerPoint_.Y);
    // The fill paints figure by figure from the smallest and edge by edge, later triangles over
    // earlier ones: look them up in the reverse order. A point beyond every boundary takes the
    // colour of the boundary in its direction.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto f = figures_.rbegin(); f != figures_.rend(); ++f) {
            const qsizetype n = f->points.size();
            for (qsizetype i = n - 1; i >= 0; --i) {
                const qsizetype j = (i + 1) % n;
                const QPointF a = f->points[i] - c, b = f->points[j] - c, q = p - c;
                const double det = cross(a, b);
                if (std::abs(det) < 1e-12) continue;
                const double alpha = cross(q, b) / det, beta = cross(a, q) / det;
                if (alpha < -1e-9 || beta < -1e-9) continue;
                const double s = alpha + beta;
                if (pass == 0 && s > 1 + 1e-6) continue;
                const double u = s > 0 ? beta / s : 0;
                const ArgbColor edge =
                    mixColors(surroundAt(f->pointIndex[i]), surroundAt(f->pointIndex[j]), u);
                const float position = static_cast<float>(1 - std::min(s, 1.0));
                return mixColors(edge, center_, factorAt(position));
            }
        }
    }
    return mixColors(surround_.front(), center_, factorAt(0));
}

// ---- Path-gradient fill ---------------------------------------------------------------------

namespace detail {

namespace {

// Premultiplied colours of one wedge along its gradient parameter g (0 at the centre, 1 on the
// edge), in kLutSteps steps.
constexpr int kLutSteps = 1024;
using Lut = std::array<QRgb, kLutSteps + 1>;

void buildLut(Lut& lut, const PathGradientBrush& b, ArgbColor edge) {
    const QRgb e = qPremultiply(edge), c = qPremultiply(b.centerColor());
    const double ch[2][4] = {
        {double(qAlpha(e)), double(qRed(e)), double(qGreen(e)), double(qBlue(e))},
        {double(qAlpha(c)), double(qRed(c)), double(qGreen(c)), double(qBlue(c))}};
    for (int k = 0; k <= kLutSteps; ++k) {
        const double f = b.factorAt(1.0f - static_cast<float>(k) / kLutSteps);
        int v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = static_cast<int>(ch[0][i] + (ch[1][i] - ch[0][i]) * f + 0.5);
        lut[k] = qRgba(v[1], v[2], v[3], v[0]);
    }
}

QPointF unit(QPointF v) {
    const double l = std::hypot(v.x(), v.y());
    return l > 1e-12 ? v / l : QPointF();
}

// Fills the triangle's pixels (those whose centres lie inside, with a hair of overlap so that
// neighbours leave no gap) with the colour of g = s0 + sx x + sy y.
void fillWedge(QImage& tex, QPointF (&v)[3], double s0, double sx, double sy, const Lut& lut) {
    std::sort(std::begin(v), std::end(v), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    constexpr double hair = 0.01;
    // A pixel index of a coordinate, cut to -1 .. n first (corners may lie far off the texture).
    const auto cut = [](double v, int n) { return static_cast<int>(std::clamp(v, -1.0, double(n))); };
    const int y0 = std::max(0, cut(std::ceil(v[0].y() - 0.5 - hair), tex.height()));
    const int y1 = std::min(tex.height() - 1, cut(std::floor(v[2].y() - 0.5 + hair), tex.height()));
    if (y0 > y1) return;
    struct Edge {
        double x, y, h, m; // start, height, slope dx/dy
        double at(double yc) const { return x + std::clamp(yc - y, 0.0, h) * m; }
    };
    const auto edge = [](QPointF a, QPointF b) {
        const double h = b.y() - a.y();
        return Edge{a.x(), a.y(), h, h > 1e-12 ? (b.x() - a.x()) / h : 0.0};
    };
    const Edge longEdge = edge(v[0], v[2]), upper = edge(v[0], v[1]), lower = edge(v[1], v[2]);
    const double scale = kLutSteps * 65536.0;
    const double dg = std::clamp(sx, -4.0, 4.0);
    const auto dk = static_cast<std::int32_t>(dg * scale);
    const int width = tex.width();
    uchar* bits = tex.bits();
    const qsizetype stride = tex.bytesPerLine();
    for (int y = y0; y <= y1; ++y) {
        const double yc = y + 0.5;
        const double xa = longEdge.at(yc);
        const double xb =
            (yc < v[1].y() && upper.h > 1e-12) || lower.h <= 1e-12 ? upper.at(yc) : lower.at(yc);
        const double xl = std::min(xa, xb), xr = std::max(xa, xb);
        const int x0 = std::max(0, cut(std::ceil(xl - 0.5 - hair), width));
        const int x1 = std::min(width - 1, cut(std::floor(xr - 0.5 + hair), width));
        if (x0 > x1) continue;
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        // The parameter in 16.16 fixed point of LUT steps, clamped into the LUT per pixel.
        const double g0 = std::clamp(s0 + sx * (x0 + 0.5) + sy * yc, -4.0, 4.0);
        auto k = static_cast<std::int32_t>(g0 * scale) + 32768;
        for (int x = x0; x <= x1; ++x, k += dk) {
            const int i = std::clamp(k >> 16, 0, kLutSteps);
            row[x] = lut[static_cast<std::size_t>(i)];
        }
    }
}

} // namespace

void fillPathGradient(QPainter& p, const PathGradientBrush& brush, const QPainterPath& shape,
                      const QTransform& toDevice, bool antialias, const QRect& limit) {
    if (!brush.valid()) return;
    const QPainterPath devShape = toDevice.map(shape);
    // The bounds cut to the limit before they become whole pixels: a shape far beyond the
    // integer range (or one of no numbers) is never converted whole.
    const QRectF b = devShape.boundingRect();
    if (!std::isfinite(b.left()) || !std::isfinite(b.top()) || !std::isfinite(b.right()) ||
        !std::isfinite(b.bottom()))
        return;
    const QRectF near = b.adjusted(-2, -2, 2, 2) & QRectF(limit);
    if (near.isEmpty()) return;
    const QRect area = near.toAlignedRect() & limit;
    if (area.isEmpty()) return;

    // The colours over the shape's bounds, in device pixels relative to the area's corner.
    QImage tex(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (tex.isNull()) return;
    std::memset(tex.bits(), 0, static_cast<std::size_t>(tex.sizeInBytes())); // no thread hand-off
    const QTransform toTex = toDevice * QTransform::fromTranslate(-area.x(), -area.y());
    const QPointF c = toTex.map(QPointF(brush.centerPoint().X, brush.centerPoint().Y));
    Lut lut;
    ArgbColor lutEdge = 0;
    bool haveLut = false;
    const auto wedge = [&](QPointF a, QPointF b, ArgbColor edge) {
        const QPointF d = b - a;
        const double len2 = QPointF::dotProduct(d, d);
        if (len2 < 1e-18) return;
        // g runs from 0 at the centre to 1 on the edge's line, perpendicular to the edge.
        const QPointF n = a + d * (QPointF::dotProduct(c - a, d) / len2) - c;
        const double n2 = QPointF::dotProduct(n, n);
        if (n2 < 1e-18) return;
        const double sx = n.x() / n2, sy = n.y() / n2, s0 = -(c.x() * sx + c.y() * sy);
        if (!haveLut || edge != lutEdge) {
            buildLut(lut, brush, edge);
            lutEdge = edge;
            haveLut = true;
        }
        // Reach 2 px beyond the edge along the rays, so that antialiased boundary pixels of
        // the final fill find the boundary colour; neighbours still share their rays.
        QPointF tri[3] = {c, a + unit(a - c) * 2.0, b + unit(b - c) * 2.0};
        fillWedge(tex, tri, s0, sx, sy, lut);
    };
    // Figures from the smallest to the largest, so that the outer boundary of a ring rules.
    for (const PathGradientBrush::Figure& f : brush.figures()) {
        const qsizetype n = f.points.size();
        for (qsizetype i = 0; i < n; ++i) {
            const qsizetype j = (i + 1) % n;
            const QPointF a = toTex.map(f.points[i]), b = toTex.map(f.points[j]);
            const ArgbColor ca = brush.surroundAt(f.pointIndex[i]);
            const ArgbColor cb = brush.surroundAt(f.pointIndex[j]);
            // Colours that change along the edge: pieces of nearly one colour each.
            const int pieces = ca == cb ? 1 : std::clamp(channelSpread(ca, cb) / 4, 1, 64);
            for (int k = 0; k < pieces; ++k) {
                const double t0 = static_cast<double>(k) / pieces, t1 = (k + 1.0) / pieces;
                wedge(a + (b - a) * t0, a + (b - a) * t1, mixColors(ca, cb, (t0 + t1) / 2));
            }
        }
    }

    // Cut the colours to the shape (and to the brush's own boundary, where the brush paints
    // only): a coverage mask multiplied in, then one image draw. Qt's texture brushes would do
    // the same several times slower.
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) return;
    std::memset(mask.bits(), 0, static_cast<std::size_t>(mask.sizeInBytes()));
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing, antialias);
        mp.translate(-area.x(), -area.y());
        const QPainterPath boundary = brush.path().qt();
        if (!(shape == boundary)) mp.setClipPath(toDevice.map(boundary));
        mp.fillPath(devShape, Qt::white);
    }
    const int texW = tex.width(), texH = tex.height();
    for (int y = 0; y < texH; ++y) {
        auto* row = reinterpret_cast<QRgb*>(tex.scanLine(y));
        const auto* cover = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < texW; ++x) {
            const unsigned a = qAlpha(cover[x]);
            if (a == 255) continue;
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            const QRgb v = row[x];
            const auto scale = [a](unsigned ch) { return (ch * a + 127) / 255; };
            row[x] = qRgba(scale(qRed(v)), scale(qGreen(v)), scale(qBlue(v)), scale(qAlpha(v)));
        }
    }
    p.save();
    p.resetTransform();
    p.drawImage(area.topLeft(), tex);
    p.restore();
}

} // namespace detail

// ---- Region ---------------------------------------------------------------------------------

Region::Region(const Path& path) : path_(path.qt()) {}

Region::Region(RectI r) : rect_(QRect(r.X, r.Y, r.Width, r.Height).normalized()) {
    path_.addRect(QRectF(*rect_));
}

} // namespace vgk

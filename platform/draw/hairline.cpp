// The smoothed one-pixel stroke of a path (hairline.h).
#include "platform/draw/hairline.h"

#include "platform/draw/draw_internal.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>
#include <vector>

// The scale the raster engine gives a pen under a transform, and whether the transform scales
// alike both ways (Qt's own, exported by its GUI library).
Q_GUI_EXPORT bool qt_scaleForTransform(const QTransform& transform, qreal* scale);

namespace vgk::detail {

namespace {

// The pixels a stroke may change, row by row over the rows it can reach: the stretch of a
// rectangle, cut to the region's stretch when a region is given (a row the region splits in two
// or more asks the region).
class PixelCut {
public:
    // reach: the pixels the stroke can touch.
    PixelCut(QRect rect, const QRegion* region, QRect reach)
        : region_(region), left_(rect.left()), right_(rect.right()) {
        const QRect rows = rect & reach;
        top_ = rows.top();
        rows_ = unsigned(std::max(rows.height(), 0));
        thread_local std::vector<Row> store;
        store.assign(rows_, region ? Row{1, 0} : Row{left_, right_});
        row_ = store.data();
        if (region && rows_ > 0) {
            // Bands of rectangles from the top down: the first that reaches the rows, on.
            const QRect* r =
                std::lower_bound(region->begin(), region->end(), rows.top(),
                                 [](const QRect& band, int y) { return band.bottom() < y; });
            for (const QRect* end = region->end(); r != end && r->top() <= rows.bottom(); ++r) {
                const int t = std::max(r->top(), rows.top());
                const int b = std::min(r->bottom(), rows.bottom());
                const int l = std::max(r->left(), left_), rt = std::min(r->right(), right_);
                if (t > b || l > rt) continue;
                for (int y = t; y <= b; ++y) {
                    Row& row = store[std::size_t(y - top_)];
                    row = row.left > row.right ? Row{l, rt} : Row{Split, 0};
                }
            }
        }
        // Whether every pixel within reach may change: then none needs asking.
        whole_ = rows == reach;
        for (unsigned i = 0; whole_ && i < rows_; ++i)
            whole_ = row_[i].left != Split && row_[i].left <= reach.left() &&
                     row_[i].right >= reach.right();
    }

    bool whole() const { return whole_; }
    bool holds(int x, int y) const {
        const unsigned r = unsigned(y - top_);
        if (r >= rows_) return false;
        const Row row = row_[r];
        if (row.left != Split) return x >= row.left && x <= row.right;
        return x >= left_ && x <= right_ && region_->contains(QPoint(x, y));
    }

private:
    static constexpr int Split = INT_MIN; // a row of several stretches
    struct Row {
        int left, right; // none where left > right
    };
    const QRegion* region_;
    int left_, right_, top_ = 0;
    unsigned rows_ = 0;
    const Row* row_ = nullptr;
    bool whole_ = false;
};

// A colour's product with every coverage, and what each leaves of the pixel under it; the last
// few colours of this thread kept.
struct Scaled {
    QRgba64 color64 = QRgba64::fromRgba64(0);
    int strength = 256;
    bool direct = false;
    bool valid = false;
    std::uint32_t scaled[256];
    std::uint32_t keep[256];
};

// The painter weakens a pen of less than full strength (0-256, in 256ths) in one of two ways:
// where it writes the pixels itself (directly: under a rectangle clip) it scales the colour's
// 16-bit premultiplied channels by strength / 256, rounded down, cuts them to 8 bits and then
// multiplies that by each coverage; where it hands them on as spans (under no clip or a region)
// it scales each coverage by strength / 256, rounded down, and multiplies the 8-bit colour by
// that. At full strength both are the colour times the coverage.
const Scaled& ScaledOf(QRgba64 color64, int strength, bool direct) {
    constexpr std::size_t Kept = 4;
    thread_local std::array<Scaled, Kept> kept;
    thread_local std::size_t next = 0;
    const std::uint32_t color = color64.toArgb32();
    for (const Scaled& k : kept)
        if (k.valid && k.color64 == color64 && k.strength == strength && k.direct == direct)
            return k;
    Scaled& k = kept[next];
    next = (next + 1) % Kept;
    k.color64 = color64;
    k.strength = strength;
    k.direct = direct;
    k.valid = true;
    const auto s = std::uint32_t(strength);
    std::uint32_t base = color;
    if (direct)
        base =
            QRgba64::fromRgba64(quint16(color64.red() * s >> 8), quint16(color64.green() * s >> 8),
                                quint16(color64.blue() * s >> 8), quint16(color64.alpha() * s >> 8))
                .toArgb32();
    for (std::uint32_t cover = 0; cover < 256; ++cover) {
        const std::uint32_t c = direct ? cover : cover * s >> 8;
        const std::uint32_t v = c == 255 ? base : ByteMul(base, c);
        k.scaled[cover] = v;
        k.keep[cover] = 255 - (v >> 24);
    }
    return k;
}

// The writer of one stroke: the painter's chords and its blend of each pixel they cover. With
// Checked false every pixel the chords reach may change.
template <bool Checked> class Hairline {
public:
    Hairline(QImage& image, const Scaled& color, const PixelCut& cut)
        : bits_(reinterpret_cast<std::uint32_t*>(image.bits())), stride_(image.bytesPerLine() / 4),
          color_(color), cut_(cut) {}

    // A chord from (x1, y1) to (x2, y2), device pixels.
    void chord(double rx1, double ry1, double rx2, double ry2) {
        // 26.6 fixed point, cut towards zero as the painter converts.
        int x1 = int(rx1 * 64.), y1 = int(ry1 * 64.), x2 = int(rx2 * 64.), y2 = int(ry2 * 64.);
        const int dx = x2 - x1, dy = y2 - y1;
        if (std::abs(dx) < std::abs(dy)) {
            // Steep: one row at a time, the position across in 16.16.
            const int step = FixedDiv(dx, dy);
            if (y1 > y2) {
                std::swap(y1, y2);
                std::swap(x1, x2);
            }
            run</*Steep=*/true>(x1, y1, y2, step);
        } else {
            if (dx == 0) return; // a chord without length draws nothing
            const int step = FixedDiv(dy, dx);
            if (x1 > x2) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            run</*Steep=*/false>(y1, x1, x2, step);
        }
    }

    // The painter's flattening of the cubic p0 .. p3, its chords drawn in order.
    void cubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
        // Points end first, as halving keeps them: a curve's four points at c[0 .. 3] (c[3]
        // its start), its first half written over c[3 .. 6] when it is halved.
        Point c[3 * MaxLevels + 4];
        c[3] = {p0.x(), p0.y()};
        c[2] = {p1.x(), p1.y()};
        c[1] = {p2.x(), p2.y()};
        c[0] = {p3.x(), p3.y()};
        subdivide(c, MaxLevels);
    }

private:
    static constexpr int MaxLevels = 6;
    struct Point {
        double x, y;
    };

    static int FixedDiv(int x, int y) { return int((std::int64_t(x) * 65536) / y); }

    [[gnu::always_inline]] void put(int x, int y, int coverage) {
        if (coverage <= 0) return;
        if constexpr (Checked)
            if (!cut_.holds(x, y)) return;
        std::uint32_t& d = bits_[qsizetype(y) * stride_ + x];
        d = color_.scaled[coverage] + ByteMul(d, color_.keep[coverage]);
    }
    template <bool Steep>
    [[gnu::always_inline]] void pair(int along, int acrossPixel, int c0, int c1) {
        if constexpr (Steep) {
            put(acrossPixel, along, c0);
            put(acrossPixel + 1, along, c1);
        } else {
            put(along, acrossPixel, c0);
            put(along, acrossPixel + 1, c1);
        }
    }

    // A chord along u from u1 to u2 (u1 <= u2, 26.6) starting at v1 across (26.6), stepping
    // `step` (16.16) across per pixel along.
    template <bool Steep> void run(int v1, int u1, int u2, int step) {
        int v = (v1 - 32) * (1 << 10);
        v -= (((u1 & 63) - 32) * step) >> 6;
        int u = u1 >> 6;
        const int us = u2 >> 6;
        int alphaStart, alphaEnd;
        if (u == us) {
            alphaStart = u2 - u1;
            alphaEnd = 0;
        } else {
            alphaStart = 64 - (u1 & 63);
            alphaEnd = u2 & 63;
        }
        {
            const int a = std::uint8_t(v >> 8);
            pair<Steep>(u, v >> 16, (255 - a) * alphaStart >> 6, a * alphaStart >> 6);
        }
        v += step;
        for (++u; u < us; ++u, v += step) {
            const int a = std::uint8_t(v >> 8);
            pair<Steep>(u, v >> 16, 255 - a, a);
        }
        if (alphaEnd) {
            const int a = std::uint8_t(v >> 8);
            pair<Steep>(u, v >> 16, (255 - a) * alphaEnd >> 6, a * alphaEnd >> 6);
        }
    }

    // Halves c (end first, see cubic) in place: its first half to c[3 .. 6], its second to
    // c[0 .. 3], with the painter's sums.
    static void halve(Point* c) {
        const auto split = [](double& p0, double& p1, double& p2, double& p3, double& p4,
                              double& p5, double& p6) {
            // p0 .. p3 the curve (end first); p3 .. p6 and p0 .. p3 its halves afterwards.
            p6 = p3;
            double a, b, m = p1, n = p2;
            p1 = a = (p0 + m) * .5;
            p5 = b = (p3 + n) * .5;
            m = (m + n) * .5;
            p2 = a = (a + m) * .5;
            p4 = b = (b + m) * .5;
            p3 = (a + b) * .5;
        };
        split(c[0].x, c[1].x, c[2].x, c[3].x, c[4].x, c[5].x, c[6].x);
        split(c[0].y, c[1].y, c[2].y, c[3].y, c[4].y, c[5].y, c[6].y);
    }

    void subdivide(Point* c, int level) {
        if (level) {
            const double dx = c[3].x - c[0].x, dy = c[3].y - c[0].y;
            const double len = .25 * (std::abs(dx) + std::abs(dy));
            if (std::abs(dx * (c[0].y - c[2].y) - dy * (c[0].x - c[2].x)) >= len ||
                std::abs(dx * (c[0].y - c[1].y) - dy * (c[0].x - c[1].x)) >= len) {
                halve(c);
                subdivide(c + 3, level - 1);
                subdivide(c, level - 1);
                return;
            }
        }
        chord(c[3].x, c[3].y, c[0].x, c[0].y);
    }

    std::uint32_t* bits_;
    qsizetype stride_;
    const Scaled& color_;
    const PixelCut& cut_;
};

template <bool Checked>
void Stroke(QImage& image, const Scaled& color, const PixelCut& cut, std::span<const QPointF> pts,
            std::span<const std::uint8_t> types) {
    Hairline<Checked> line(image, color, cut);
    const std::size_t n = pts.size();
    QPointF at;
    for (std::size_t i = 0; i < n;) {
        switch (types[i]) {
        case QPainterPath::MoveToElement:
            at = pts[i];
            ++i;
            break;
        case QPainterPath::LineToElement:
            line.chord(at.x(), at.y(), pts[i].x(), pts[i].y());
            at = pts[i];
            ++i;
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 >= n) return; // a cut-off curve ends the path
            line.cubic(at, pts[i], pts[i + 1], pts[i + 2]);
            at = pts[i + 2];
            i += 3;
            break;
        default:
            ++i;
            break;
        }
    }
}

} // namespace

bool strokeHairline(QImage& image, const QPainterPath& path, const QTransform& toDevice,
                    std::uint32_t premultipliedColor, QRect clip, const QRegion* region) {
    if (toDevice.type() > QTransform::TxTranslate) return false;
    // At full strength only the 8-bit colour counts.
    return strokeHairline(image, path, toDevice, QRgba64::fromArgb32(premultipliedColor), clip,
                          region, 1.0, false);
}

bool strokeHairline(QImage& image, const QPainterPath& path, const QTransform& toDevice,
                    QRgba64 premultipliedColor, QRect clip, const QRegion* region, double penWidth,
                    bool rectClip) {
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied ||
        !toDevice.isAffine() || !(penWidth >= 0 && penWidth <= 1))
        return false;
    // The painter walks the chords of a pen of width 0 whatever the transform; a wider one only
    // while the transform turns and scales alike both ways and leaves it a pixel wide or less,
    // at a strength of the width times that scale (cut to 256ths), as its engine works them out.
    int strength = 256;
    if (penWidth > 0) {
        double scale = 1;
        const bool even = qt_scaleForTransform(toDevice, &scale);
        if (!even || !(penWidth * scale <= 1)) return false;
        strength = std::clamp(int(256 * penWidth * scale), 0, 256);
    }
    const int n = path.elementCount();
    if (n == 0) return true;
    // The painter cuts a chord to a pixel beyond the image's edges before it draws it; points
    // within that frame leave its chords as they are.
    const double xmin = -1, xmax = image.width() + 1, ymin = -1, ymax = image.height() + 1;
    // The painter maps a point by a translation (or none) as x + dx, y + dy, and by any other
    // transform through QTransform::map.
    const bool moves = toDevice.type() <= QTransform::TxTranslate;
    const double dx = toDevice.dx(), dy = toDevice.dy();
    thread_local std::vector<QPointF> pts;
    thread_local std::vector<std::uint8_t> types;
    pts.resize(std::size_t(n));
    types.resize(std::size_t(n));
    double left = xmax, right = xmin, top = ymax, bottom = ymin;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        const QPointF q = moves ? QPointF(e.x + dx, e.y + dy) : toDevice.map(QPointF(e.x, e.y));
        const double x = q.x(), y = q.y();
        // Written so that a coordinate that is no number fails too.
        if (!(x >= xmin && x <= xmax && y >= ymin && y <= ymax)) return false;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        pts[std::size_t(i)] = q;
        types[std::size_t(i)] = std::uint8_t(e.type);
    }
    // The chords stay within the points' box (a cubic within its control points'); a pixel
    // they touch lies at most two beyond it.
    const QRect reach(QPoint(int(std::floor(left)) - 2, int(std::floor(top)) - 2),
                      QPoint(int(std::floor(right)) + 2, int(std::floor(bottom)) + 2));
    const PixelCut cut(clip & image.rect(), region, reach);
    // A region of one rectangle is that rectangle to the painter.
    const bool direct = region ? region->rectCount() == 1 : rectClip;
    const Scaled& color = ScaledOf(premultipliedColor, strength, direct);
    if (cut.whole())
        Stroke<false>(image, color, cut, pts, types);
    else
        Stroke<true>(image, color, cut, pts, types);
    return true;
}

} // namespace vgk::detail

// The smoothed one-pixel stroke of a path (hairline.h).
#include "platform/draw/hairline.h"

#include "platform/draw/draw_internal.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace vgk::detail {

namespace {

// The pixels a stroke may change, row by row: the stretch of a rectangle, cut to the region's
// stretch when a region is given (a row the region splits in two or more asks the region).
class PixelCut {
public:
    PixelCut(QRect rect, const QRegion* region)
        : region_(region), left_(rect.left()), right_(rect.right()), top_(rect.top()),
          rows_(unsigned(std::max(rect.height(), 0))) {
        thread_local std::vector<Row> store;
        store.assign(rows_, region ? Row{1, 0} : Row{left_, right_});
        row_ = store.data();
        if (!region || rows_ == 0) return;
        for (const QRect& r : *region) {
            const int t = std::max(r.top(), rect.top()), b = std::min(r.bottom(), rect.bottom());
            const int l = std::max(r.left(), left_), rt = std::min(r.right(), right_);
            if (t > b || l > rt) continue;
            for (int y = t; y <= b; ++y) {
                Row& row = store[std::size_t(y - top_)];
                row = row.left > row.right ? Row{l, rt} : Row{Split, 0};
            }
        }
    }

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
    int left_, right_, top_;
    unsigned rows_;
    const Row* row_ = nullptr;
};

// The writer of one stroke: the painter's chords and its blend of each pixel they cover.
class Hairline {
public:
    Hairline(QImage& image, std::uint32_t color, const PixelCut& cut)
        : bits_(reinterpret_cast<std::uint32_t*>(image.bits())), stride_(image.bytesPerLine() / 4),
          cut_(cut) {
        for (std::uint32_t c = 0; c < 256; ++c) {
            const std::uint32_t s = c == 255 ? color : ByteMul(color, c);
            scaled_[c] = s;
            keep_[c] = 255 - (s >> 24);
        }
    }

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
            run</*steep=*/true>(x1, y1, y2, step);
        } else {
            if (dx == 0) return; // a chord without length draws nothing
            const int step = FixedDiv(dy, dx);
            if (x1 > x2) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            run</*steep=*/false>(y1, x1, x2, step);
        }
    }

    // The painter's flattening of the cubic p0 .. p3, its chords drawn in order.
    void cubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
        constexpr int MaxLevels = 6;
        // Points end first, as halving keeps them: a curve's four points at c[0 .. 3] (c[3]
        // its start), its first half written over c[3 .. 6] when it is halved.
        std::array<QPointF, 3 * MaxLevels + 4> c;
        c[3] = p0;
        c[2] = p1;
        c[1] = p2;
        c[0] = p3;
        subdivide(c.data() + 0, MaxLevels);
    }

private:
    static int FixedDiv(int x, int y) { return int((std::int64_t(x) * 65536) / y); }

    [[gnu::always_inline]] void put(int x, int y, int coverage) {
        if (coverage <= 0 || !cut_.holds(x, y)) return;
        std::uint32_t& d = bits_[qsizetype(y) * stride_ + x];
        d = scaled_[coverage] + ByteMul(d, keep_[coverage]);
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
    static void halve(QPointF* c) {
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
        split(c[0].rx(), c[1].rx(), c[2].rx(), c[3].rx(), c[4].rx(), c[5].rx(), c[6].rx());
        split(c[0].ry(), c[1].ry(), c[2].ry(), c[3].ry(), c[4].ry(), c[5].ry(), c[6].ry());
    }

    void subdivide(QPointF* c, int level) {
        if (level) {
            const double dx = c[3].x() - c[0].x(), dy = c[3].y() - c[0].y();
            const double len = .25 * (std::abs(dx) + std::abs(dy));
            if (std::abs(dx * (c[0].y() - c[2].y()) - dy * (c[0].x() - c[2].x())) >= len ||
                std::abs(dx * (c[0].y() - c[1].y()) - dy * (c[0].x() - c[1].x())) >= len) {
                halve(c);
                subdivide(c + 3, level - 1);
                subdivide(c, level - 1);
                return;
            }
        }
        chord(c[3].x(), c[3].y(), c[0].x(), c[0].y());
    }

    std::uint32_t* bits_;
    qsizetype stride_;
    const PixelCut& cut_;
    std::uint32_t scaled_[256];
    std::uint32_t keep_[256];
};

} // namespace

bool strokeHairline(QImage& image, const QPainterPath& path, const QTransform& toDevice,
                    std::uint32_t premultipliedColor, QRect clip, const QRegion* region) {
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied ||
        toDevice.type() > QTransform::TxTranslate)
        return false;
    const int n = path.elementCount();
    if (n == 0) return true;
    // The painter cuts a chord to a pixel beyond the image's edges before it draws it; points
    // within that frame leave its chords as they are.
    const double xmin = -1, xmax = image.width() + 1, ymin = -1, ymax = image.height() + 1;
    thread_local std::vector<QPointF> pts;
    pts.resize(std::size_t(n));
    double top = ymax, bottom = ymin;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        const QPointF p = toDevice.map(QPointF(e.x, e.y));
        // Written so that a coordinate that is no number fails too.
        if (!(p.x() >= xmin && p.x() <= xmax && p.y() >= ymin && p.y() <= ymax)) return false;
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        pts[std::size_t(i)] = p;
    }
    // Only rows the chords can reach are looked up in the region: two pixels beyond the points.
    QRect cut = clip & image.rect();
    if (region)
        cut &= QRect(QPoint(cut.left(), int(std::floor(top)) - 2),
                     QPoint(cut.right(), int(std::floor(bottom)) + 2));
    const PixelCut pixels(cut, region);
    Hairline line(image, premultipliedColor, pixels);
    QPointF at;
    for (int i = 0; i < n;) {
        switch (path.elementAt(i).type) {
        case QPainterPath::MoveToElement:
            at = pts[std::size_t(i)];
            ++i;
            break;
        case QPainterPath::LineToElement:
            line.chord(at.x(), at.y(), pts[std::size_t(i)].x(), pts[std::size_t(i)].y());
            at = pts[std::size_t(i)];
            ++i;
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 >= n) return true; // a cut-off curve ends the path
            line.cubic(at, pts[std::size_t(i)], pts[std::size_t(i) + 1], pts[std::size_t(i) + 2]);
            at = pts[std::size_t(i) + 2];
            i += 3;
            break;
        default:
            ++i;
            break;
        }
    }
    return true;
}

} // namespace vgk::detail

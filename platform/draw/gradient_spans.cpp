// Linear-gradient fills of an image drawn on the calling thread with the bytes of Qt's raster
// engine. The engine rasterises the outline into spans of constant coverage, gives them to its
// blend in batches, and (off its thread pool) cuts each batch of 96 spans or more into pieces, one
// per pooled thread. Within a piece it fetches the gradient once for each run of adjacent spans
// of a row, from the run's first pixel, stepping the position in fixed point; the colours of a
// run therefore depend on where the pieces are cut. Here the spans come from the painter's own
// drawing of the outline in opaque white (each pixel's alpha its coverage; runs of equal coverage
// are the engine's spans), and the batches, the clip, the pieces, the runs, the fetch and the
// blend are those of the engine, so that every pixel comes out as the painter's.
#include "platform/draw/gradient_spans.h"
#include "platform/draw/draw_internal.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

// The fetch must round as the engine's plain double arithmetic does: no fused multiply-adds.
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

namespace vgk {

namespace {

constexpr int TableSize = 1024; // the engine's colour table of a gradient
constexpr int FixBits = 8;      // its fixed-point position: 1/256 of a table step
constexpr int FixMax = INT_MAX >> (FixBits + 1);
constexpr int BatchSpans = 256;     // spans the rasteriser gives at once
constexpr int ClippedSpans = 512;   // spans a region clip gives at once
constexpr int RunPixels = 2048;     // pixels fetched at once

struct Span {
    int x, len, y, coverage;
};

// The colour table of the stops (premultiplied, as the engine keeps it), read back from the
// painter: a one-pixel-wide column filled by the gradient, each row one span whose position lands
// in the middle of its table entry. The last few tables are kept.
const quint32* colourTable(const QGradientStops& stops) {
    struct Kept {
        QGradientStops stops;
        std::array<quint32, TableSize> table;
    };
    thread_local std::vector<Kept> kept;
    for (Kept& k : kept)
        if (k.stops == stops) return k.table.data();
    QImage column(1, TableSize, QImage::Format_ARGB32_Premultiplied);
    if (column.isNull()) return nullptr;
    column.fill(0);
    {
        QPainter p(&column);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // Slightly slanted, so that the engine fetches it pixel by pixel: position (y + 1/4)
        // table steps at the centre of row y.
        QLinearGradient g(QPointF(0, 0.25), QPointF(1e-6, TableSize - 1 + 0.25));
        g.setStops(stops);
        g.setSpread(QGradient::PadSpread);
        p.fillRect(QRect(0, 0, 1, TableSize), QBrush(g));
    }
    if (kept.size() >= 8) kept.erase(kept.begin());
    Kept k;
    k.stops = stops;
    for (int i = 0; i < TableSize; ++i)
        k.table[std::size_t(i)] = reinterpret_cast<const quint32*>(column.constScanLine(i))[0];
    kept.push_back(std::move(k));
    return kept.back().table.data();
}

int clampIndex(QGradient::Spread spread, int i) {
    if (i >= 0 && i < TableSize) return i;
    if (spread == QGradient::RepeatSpread) {
        i %= TableSize;
        return i < 0 ? TableSize + i : i;
    }
    if (spread == QGradient::ReflectSpread) {
        constexpr int limit = TableSize * 2;
        i %= limit;
        i = i < 0 ? limit + i : i;
        return i >= TableSize ? limit - 1 - i : i;
    }
    return i < 0 ? 0 : TableSize - 1;
}

// The engine's mapping from device pixels to gradient positions.
struct Fetch {
    const quint32* table;
    QGradient::Spread spread;
    double m11, m12, m21, m22, dx, dy; // device to gradient coordinates
    double ldx, ldy, loff;             // gradient coordinates to position 0..1

    quint32 atFixed(int f) const {
        return table[clampIndex(spread, (f + (1 << (FixBits - 1))) >> FixBits)];
    }
    quint32 atReal(double pos) const {
        return table[clampIndex(spread, int(pos * (TableSize - 1) + 0.5))];
    }

    void run(quint32* out, int y, int x, int length) const {
        const double rx = m21 * (y + 0.5) + m11 * (x + 0.5) + dx;
        const double ry = m22 * (y + 0.5) + m12 * (x + 0.5) + dy;
        double t = ldx * rx + ldy * ry + loff;
        double inc = ldx * m11 + ldy * m12;
        t *= (TableSize - 1);
        inc *= (TableSize - 1);
        quint32* end = out + length;
        if (inc > -1e-5 && inc < 1e-5) {
            const quint32 c =
                std::abs(t) < FixMax ? atFixed(int(t * (1 << FixBits))) : atReal(t / TableSize);
            std::fill(out, end, c);
        } else if (std::abs(t) < FixMax && std::abs(inc) < FixMax &&
                   std::abs(t + inc * length) < FixMax) {
            int tf = int(t * (1 << FixBits));
            const int incf = int(inc * (1 << FixBits));
            for (; out < end; ++out, tf += incf)
                *out = atFixed(tf);
        } else {
            for (; out < end; ++out, t += inc)
                *out = atReal(t / TableSize);
        }
    }
};

// The painter's blend of a fetched colour at a coverage: a translucent gradient source over, an
// opaque one as a copy weighted by the coverage.
inline quint32 interpolate255(quint32 x, quint32 a, quint32 y, quint32 b) {
    quint32 t = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

void blendRun(quint32* d, const quint32* s, int n, int coverage, bool opaque) {
    const auto cov = quint32(coverage);
    if (opaque) {
        if (cov == 255) {
            std::memcpy(d, s, std::size_t(n) * sizeof(quint32));
            return;
        }
        for (int i = 0; i < n; ++i)
            d[i] = interpolate255(s[i], cov, d[i], 255 - cov);
        return;
    }
    for (int i = 0; i < n; ++i)
        detail::blendCovered(d[i], s[i], cov);
}

// One list of spans as the engine's blend receives it: cut into pieces unless the engine runs on
// a thread of the pool, then each piece's runs fetched and blended.
void blendList(QImage& target, const Span* spans, int count, const Fetch& fetch, bool opaque,
               bool cut) {
    const int segments = cut ? (count + 32) / 64 : 1;
    const int pieces = segments > 1 ? segments : 1;
    std::array<quint32, RunPixels> colours;
    int c0 = 0;
    for (int i = 0; i < pieces; ++i) {
        const int cn = pieces > 1 ? (count - c0) / (pieces - i) : count;
        const int end = c0 + cn;
        for (int c = c0; c < end;) {
            if (!spans[c].len) {
                ++c;
                continue;
            }
            int x = spans[c].x;
            const int y = spans[c].y;
            int right = x + spans[c].len;
            const bool partial = !opaque || spans[c].coverage < 255;
            for (int k = c + 1; k < end && spans[k].y == y && spans[k].x == right &&
                                partial == (!opaque || spans[k].coverage < 255);
                 ++k)
                right += spans[k].len;
            int length = right - x;
            auto* row = reinterpret_cast<quint32*>(target.scanLine(y));
            while (length) {
                int l = std::min(RunPixels, length);
                length -= l;
                fetch.run(colours.data(), y, x, l);
                int offset = 0;
                while (l > 0) {
                    const int spanRight = spans[c].x + spans[c].len;
                    const int len = std::min(l, spanRight - x);
                    blendRun(row + x, colours.data() + offset, len, spans[c].coverage, opaque);
                    l -= len;
                    x += len;
                    offset += len;
                    if (x == spanRight) ++c;
                }
            }
        }
        c0 = end;
    }
}

} // namespace

namespace detail {

bool fillLinearGradient(QPainter& p, QImage& target, const QPainterPath& shape,
                        const QTransform& toDevice, const QLinearGradient& gradient, bool opaque,
                        const SpanClip& clip) {
    if (!toDevice.isAffine()) return false;
    const QRect area = onThreadArea(target, toDevice.mapRect(shape.controlPointRect()));
    if (area.isEmpty()) return false;

    // The engine's gradient data: the inverse of the painter's transform (nudged as the engine
    // nudges it), and the gradient's line.
    Fetch fetch{};
    const double gx = gradient.start().x(), gy = gradient.start().y();
    const double ex = gradient.finalStop().x(), ey = gradient.finalStop().y();
    QTransform::TransformationType type;
    if (toDevice.type() <= QTransform::TxTranslate) {
        fetch.m11 = 1, fetch.m12 = 0, fetch.m21 = 0, fetch.m22 = 1;
        fetch.dx = -toDevice.dx();
        fetch.dy = -toDevice.dy();
        type = toDevice.type();
    } else {
        QTransform delta;
        delta.translate(1.0 / 65536, 1.0 / 65536);
        const QTransform inv = (delta * toDevice).inverted();
        fetch.m11 = inv.m11(), fetch.m12 = inv.m12(), fetch.m21 = inv.m21(), fetch.m22 = inv.m22();
        fetch.dx = inv.dx();
        fetch.dy = inv.dy();
        type = inv.type();
    }
    // A gradient along columns without a turn the engine blends a colour a span, on its own
    // thread: it stays with the painter.
    if (type <= QTransform::TxScale && ex == gx) return false;
    double ldx = ex - gx, ldy = ey - gy;
    const double l = ldx * ldx + ldy * ldy;
    if (l == 0) return false;
    ldx /= l;
    ldy /= l;
    fetch.ldx = ldx;
    fetch.ldy = ldy;
    fetch.loff = -ldx * gx - ldy * gy;
    fetch.spread = gradient.spread();
    fetch.table = colourTable(gradient.stops());
    if (!fetch.table) return false;

    // The coverage, unclipped: the engine's batches count the spans the clip then cuts.
    QImage* const scratch = scratchImage(target.size());
    if (!scratch) return false;
    QImage& mask = *scratch;
    {
        QPainter mp(&mask);
        mp.setRenderHints(p.renderHints());
        mp.setTransform(toDevice);
        mp.fillPath(shape, QColor(255, 255, 255));
    }
    thread_local std::vector<Span> spans;
    spans.clear();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* m = reinterpret_cast<quint32*>(mask.scanLine(y));
        for (int x = area.left(); x <= area.right();) {
            const int a = int(m[x] >> 24);
            if (!a) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x <= area.right() && int(m[x] >> 24) == a)
                m[x++] = 0;
            spans.push_back({x0, x - x0, y, a});
        }
    }
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(reinterpret_cast<quint32*>(mask.scanLine(y)) + area.left(), 0,
                    std::size_t(area.width()) * sizeof(quint32));

    QThreadPool* pool = QThreadPool::globalInstance();
    const bool cut = pool && !pool->contains(QThread::currentThread());
    // The clip as the painter holds it: cut to the surface; a region of one rectangle is that
    // rectangle.
    const QRegion region =
        clip.kind == SpanClip::Kind::Region ? clip.region & target.rect() : QRegion();
    const bool none = clip.kind == SpanClip::Kind::None;
    const bool rectClip = clip.kind == SpanClip::Kind::Rect || region.rectCount() == 1;
    const QRect clipRect =
        clip.kind == SpanClip::Kind::Rect ? clip.rect & target.rect() : region.boundingRect();
    if (!none && clipRect.isEmpty()) return true; // nothing shows
    // The region's rectangles of each row of the area.
    thread_local std::vector<QRect> rects;
    thread_local std::vector<std::pair<int, int>> rowRects; // first, end in rects
    if (!none && !rectClip) {
        rects.assign(region.begin(), region.end());
        rowRects.assign(std::size_t(area.height()), {0, 0});
        std::size_t r = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            while (r < rects.size() && rects[r].bottom() < y)
                ++r;
            std::size_t e = r;
            while (e < rects.size() && rects[e].top() <= y)
                ++e;
            rowRects[std::size_t(y - area.top())] = {int(r), int(e)};
        }
    }
    thread_local std::vector<Span> clipped;
    for (std::size_t b = 0; b < spans.size(); b += BatchSpans) {
        Span* batch = spans.data() + b;
        const int n = int(std::min<std::size_t>(BatchSpans, spans.size() - b));
        if (none) {
            blendList(target, batch, n, fetch, opaque, cut);
        } else if (rectClip) {
            // Rows above and below dropped, spans beside the rectangle kept empty.
            Span* s = batch;
            Span* end = batch + n;
            while (s < end && s->y < clipRect.top())
                ++s;
            Span* first = s;
            for (; s < end && s->y <= clipRect.bottom(); ++s) {
                if (s->x > clipRect.right() || s->x + s->len <= clipRect.left()) {
                    s->len = 0;
                } else if (s->x < clipRect.left()) {
                    s->len = std::min(s->len - (clipRect.left() - s->x), clipRect.width());
                    s->x = clipRect.left();
                } else {
                    s->len = std::min(s->len, clipRect.right() - s->x + 1);
                }
            }
            if (s > first) blendList(target, first, int(s - first), fetch, opaque, cut);
        } else {
            // Each span cut by the region's rectangles of its row, in lists of ClippedSpans.
            clipped.clear();
            for (int i = 0; i < n; ++i) {
                const Span& s = batch[i];
                const auto [first, last] = rowRects[std::size_t(s.y - area.top())];
                for (int k = first; k < last; ++k) {
                    const QRect& r = rects[std::size_t(k)];
                    const int x1 = std::max(s.x, r.left());
                    const int x2 = std::min(s.x + s.len, r.right() + 1);
                    if (x2 > x1) clipped.push_back({x1, x2 - x1, s.y, s.coverage});
                }
            }
            for (std::size_t c = 0; c < clipped.size(); c += ClippedSpans)
                blendList(target, clipped.data() + c,
                          int(std::min<std::size_t>(ClippedSpans, clipped.size() - c)), fetch,
                          opaque, cut);
        }
    }
    return true;
}

} // namespace detail

} // namespace vgk

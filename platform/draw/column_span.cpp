// The column span writer and the thin stroke of column segments.
#include "platform/draw/column_span.h"

#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace vgk {

namespace {

// Half coverage: a flat end at a pixel centre covers half of its pixel.
constexpr int HalfCoverage = 127;
constexpr int MaxCoordinate = 1 << 20;

// A point on a pixel centre, as whole numbers; false for anything else.
bool WholePoint(QPointF p, QPoint& out) {
    const double x = p.x(), y = p.y();
    if (!(x >= -MaxCoordinate && x <= MaxCoordinate && y >= -MaxCoordinate && y <= MaxCoordinate))
        return false;
    out = QPoint(int(x), int(y));
    return out.x() == x && out.y() == y;
}

} // namespace

ColumnSpan::ColumnSpan(QImage& image, QRect clip, std::uint32_t opaqueColor) {
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied ||
        (opaqueColor >> 24) != 0xFFu)
        return;
    image_ = image.rect();
    clip_ = clip & image_;
    if (clip_.isEmpty()) return;
    bits_ = reinterpret_cast<std::uint32_t*>(image.bits());
    stride_ = image.bytesPerLine() / 4;
    color_ = opaqueColor;
    for (std::uint32_t c = 0; c < 256; ++c)
        scaled_[c] = detail::ByteMul(color_, c);
}

void ColumnSpan::run(bool across, int t, int u0, int u1, int end0, int end1) {
    if (!bits_) return;
    const int tMin = across ? clip_.top() : clip_.left();
    const int tMax = across ? clip_.bottom() : clip_.right();
    const int uMin = across ? clip_.left() : clip_.top();
    const int uMax = across ? clip_.right() : clip_.bottom();
    if (t < tMin || t > tMax || u1 < uMin || u0 > uMax) return;
    const qsizetype step = across ? 1 : stride_;
    std::uint32_t* const base = across ? bits_ + qsizetype(t) * stride_ : bits_ + t;
    if (u0 == u1) {
        put(base + qsizetype(u0) * step, end0);
        return;
    }
    if (u0 >= uMin) put(base + qsizetype(u0) * step, end0);
    if (u1 <= uMax) put(base + qsizetype(u1) * step, end1);
    const int from = std::max(u0 + 1, uMin), to = std::min(u1 - 1, uMax);
    std::uint32_t* p = base + qsizetype(from) * step;
    for (int u = from; u <= to; ++u, p += step)
        *p = color_;
}

void ColumnSpan::runDown(int x, int y0, int y1, int end0, int end1) {
    run(false, x, y0, y1, end0, end1);
}

void ColumnSpan::runAcross(int y, int x0, int x1, int end0, int end1) {
    run(true, y, x0, x1, end0, end1);
}

// The stroke steps along u, the longer axis, one pixel at a time from the end nearer u's origin;
// its position along t advances in 16.16 fixed point by the truncated quotient of the steps and
// is shared between the two pixels it falls between by the top 8 bits of its fraction. At the
// two ends the pen covers half of that.
void ColumnSpan::steep(bool across, int t0, int u0, int dt, int u1) {
    if (dt == 0) {
        run(across, t0, u0, u1, HalfCoverage, HalfCoverage);
        return;
    }
    const int uMin = across ? clip_.left() : clip_.top();
    const int uMax = across ? clip_.right() : clip_.bottom();
    const int tMin = across ? clip_.top() : clip_.left();
    const int tMax = across ? clip_.bottom() : clip_.right();
    const int length = u1 - u0;
    const std::int64_t inc = std::int64_t(dt) * 65536 / length;
    const int jFrom = std::max(0, uMin - u0), jTo = std::min(length, uMax - u0);
    // The position stays between t0 and t0 + dt, its second pixel one further.
    if (std::min(t0, t0 + dt) >= tMin && std::max(t0, t0 + dt) + 1 <= tMax) {
        const qsizetype stepU = across ? 1 : stride_, stepT = across ? stride_ : 1;
        std::uint32_t* const base = bits_ + qsizetype(u0) * stepU;
        for (int j = jFrom; j <= jTo; ++j) {
            const std::int64_t pos = std::int64_t(t0) * 65536 + j * inc;
            const int f = int((pos & 0xffff) >> 8);
            int near = 255 - f, far = f;
            if (j == 0 || j == length) {
                near >>= 1;
                far >>= 1;
            }
            std::uint32_t* p = base + qsizetype(j) * stepU + qsizetype(pos >> 16) * stepT;
            put(p, near);
            put(p + stepT, far);
        }
        return;
    }
    for (int j = jFrom; j <= jTo; ++j) {
        const std::int64_t pos = std::int64_t(t0) * 65536 + j * inc;
        const int t = int(pos >> 16);
        const int f = int((pos & 0xffff) >> 8);
        int near = 255 - f, far = f;
        if (j == 0 || j == length) {
            near >>= 1;
            far >>= 1;
        }
        const int u = u0 + j;
        if (across) {
            blend(u, t, near);
            blend(u, t + 1, far);
        } else {
            blend(t, u, near);
            blend(t + 1, u, far);
        }
    }
}

void ColumnSpan::stroke(QPoint a, QPoint b) {
    if (!bits_ || !takes(a, b)) return;
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    // Along y unless the segment is the longer along x; one pixel along both is either.
    const bool across = std::abs(dx) > std::abs(dy);
    const int ua = across ? a.x() : a.y(), ub = across ? b.x() : b.y();
    const int ta = across ? a.y() : a.x(), tb = across ? b.y() : b.x();
    if (ua <= ub)
        steep(across, ta, ua, tb - ta, ub);
    else
        steep(across, tb, ub, ta - tb, ua);
}

void ColumnSpan::chain(bool across, int t, const int* us, int n) {
    if (n == 1) {
        run(across, t, std::min(us[0], us[1]), std::max(us[0], us[1]), HalfCoverage,
            HalfCoverage);
        return;
    }
    const int tMin = across ? clip_.top() : clip_.left();
    const int tMax = across ? clip_.bottom() : clip_.right();
    const int uMin = across ? clip_.left() : clip_.top();
    const int uMax = across ? clip_.right() : clip_.bottom();
    if (!bits_ || t < tMin || t > tMax) return;
    const qsizetype step = across ? 1 : stride_;
    std::uint32_t* const base = across ? bits_ + qsizetype(t) * stride_ : bits_ + t;
    const auto [lo, hi] = std::minmax_element(us, us + n + 1);
    // Every pixel strictly between the lowest and the highest point that no segment ends on lies
    // inside a segment: the colour. The points' own pixels take the segments' turns in order.
    std::uint32_t before[MaxChain + 1];
    for (int i = 0; i <= n; ++i)
        if (us[i] >= uMin && us[i] <= uMax) before[i] = base[qsizetype(us[i]) * step];
    const int from = std::max(*lo + 1, uMin), to = std::min(*hi - 1, uMax);
    std::uint32_t* p = base + qsizetype(from) * step;
    for (int u = from; u <= to; ++u, p += step)
        *p = color_;
    for (int i = 0; i <= n; ++i) {
        const int u = us[i];
        if (u < uMin || u > uMax || std::find(us, us + i, u) != us + i) continue;
        std::uint32_t d = before[i];
        for (int k = 0; k < n; ++k) {
            const int a = std::min(us[k], us[k + 1]), b = std::max(us[k], us[k + 1]);
            if (u > a && u < b)
                d = color_;
            else if (u == a || u == b)
                detail::blendCovered(d, color_, HalfCoverage);
        }
        base[qsizetype(u) * step] = d;
    }
}

bool ColumnSpan::add(QPoint a, QPoint b) {
    if (!takes(a, b)) return false;
    if (!bits_) return true;
    const bool down = a.x() == b.x(), across = a.y() == b.y();
    if (chainN_ > 0 && chainN_ < MaxChain &&
        (chainAcross_ ? across && a.y() == chainT_ && a.x() == chainU_[chainN_]
                      : down && a.x() == chainT_ && a.y() == chainU_[chainN_])) {
        chainU_[++chainN_] = chainAcross_ ? b.x() : b.y();
        return true;
    }
    finish();
    if (!down && !across) {
        stroke(a, b);
        return true;
    }
    chainAcross_ = across;
    chainT_ = across ? a.y() : a.x();
    chainU_[0] = across ? a.x() : a.y();
    chainU_[1] = across ? b.x() : b.y();
    chainN_ = 1;
    return true;
}

void ColumnSpan::finish() {
    if (chainN_ > 0) chain(chainAcross_, chainT_, chainU_, chainN_);
    chainN_ = 0;
}

void Graphics::drawDenseLines(const Pen* pen, std::span<const QPointF> pts) {
    if (!pen || pts.size() < 2 || !antialias() || !surface_.isImage() || !world_.isIdentity() ||
        clipKind_ == Clip::Path || pen->width() != 1 || pen->dashStyle() != DashStyle::Solid ||
        ArgbAlpha(pen->color()) != 255) {
        drawLines(pen, pts);
        return;
    }
    QPainter* p = prepare();
    if (!p) return;
    QImage* target = detail::directImage(*p);
    if (!target) {
        drawLines(pen, pts);
        return;
    }
    // An empty clip leaves a span that draws nothing, as the painter would.
    ColumnSpan span(*target, clipKind_ == Clip::Rect ? clipRect_ : target->rect(),
                    ArgbBits(pen->color()));
    // The painter's part: the segments from..to, in their turn between ours.
    const auto painted = [&](std::size_t from, std::size_t to) {
        span.finish();
        useTransform(*p, shapeTransform());
        usePen(*p, *pen);
        p->drawPolyline(pts.data() + from, int(std::min<std::size_t>(to - from + 1, INT32_MAX)));
    };
    std::size_t open = pts.size(); // the first point of the painter's pending part
    QPoint a, b;
    bool aWhole = WholePoint(pts[0], a);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const bool bWhole = WholePoint(pts[i], b);
        if (aWhole && bWhole && (open == pts.size() ? span.add(a, b) : span.takes(a, b))) {
            if (open != pts.size()) {
                painted(open, i - 1);
                open = pts.size();
                span.add(a, b);
            }
        } else if (open == pts.size()) {
            open = i - 1;
        }
        a = b;
        aWhole = bWhole;
    }
    if (open != pts.size()) painted(open, pts.size() - 1);
    span.finish();
    if (surface_.trace()) {
        TraceItem item;
        item.kind = TraceKind::DrawLines;
        item.points.assign(pts.begin(), pts.end());
        item.geometry.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
        item.bounds = item.geometry.boundingRect();
        item.hasPen = true;
        item.penColor = pen->color();
        item.penWidth = pen->width();
        item.dash = pen->dashStyle();
        traceState(item);
        record(std::move(item));
    }
}

} // namespace vgk

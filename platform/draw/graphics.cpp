// Graphics: one drawing pass on a surface, over the surface's QPainter.
#include "platform/draw/cover_blend.h"
#include "platform/draw/draw.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/gradient_spans.h"
#include "platform/draw/hairline.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vgk {

using detail::ByteMul;
using detail::finite;
using detail::toQColor;

namespace {

bool penUsable(const Pen* pen) {
    return pen && finite(pen->width()) && pen->width() >= 0;
}

QPen toQPen(const Pen& pen) {
    QPen q(toQColor(pen.color()));
    q.setWidthF(pen.width()); // 0 is one device pixel
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    q.setMiterLimit(5); // miter length up to ten widths, counted from the inner corner
    const std::span<const int> pattern = detail::dashPattern(pen.dashStyle());
    if (!pattern.empty()) q.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
    return q;
}

QGradient::Spread spreadOf(WrapMode w) {
    switch (w) {
    case WrapMode::Tile:
        return QGradient::RepeatSpread;
    case WrapMode::Clamp:
        return QGradient::PadSpread;
    default:
        return QGradient::ReflectSpread;
    }
}

QLinearGradient linearGradient(const LineBrush& b) {
    QLinearGradient g(QPointF(b.p1().X, b.p1().Y), QPointF(b.p2().X, b.p2().Y));
    QGradientStops stops;
    double last = -1;
    for (const auto& [pos, colour] : b.stops()) {
        double at = pos;
        if (at <= last) at = last + 1e-7; // equal positions: a hard step
        if (at > 1) continue;
        last = at;
        stops << QGradientStop(at, toQColor(colour));
    }
    g.setStops(stops);
    g.setSpread(spreadOf(b.wrap()));
    return g;
}

QPainterPath rectPath(const QRectF& r) {
    QPainterPath p;
    p.addRect(r);
    return p;
}

QRectF toQRectF(RectI r) {
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

// A world transform that only moves by whole pixels keeps rectangle clips on the pixel grid.
bool wholeTranslation(const QTransform& t, int& dx, int& dy) {
    if (t.type() > QTransform::TxTranslate) return false;
    if (std::abs(t.dx()) > 1e9 || std::abs(t.dy()) > 1e9) return false;
    if (t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy())) return false;
    dx = static_cast<int>(t.dx());
    dy = static_cast<int>(t.dy());
    return true;
}

QString prepareText(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator));
    s.replace(QChar('\n'), QChar(QChar::LineSeparator));
    s.replace(QChar('\r'), QChar(QChar::LineSeparator));
    return s;
}

double alignShare(StringAlignment a) {
    switch (a) {
    case StringAlignment::Center:
        return 0.5;
    case StringAlignment::Far:
        return 1.0;
    default:
        return 0.0;
    }
}

// Lays the text out in the rectangle (a width of 0: no wrapping; each line aligned on the
// rectangle's x; a height of 0: lines aligned on its y) and returns the text's box.
QRectF layoutText(QTextLayout& tl, RectF r, const StringFormat& fmt) {
    const bool wrap = r.Width > 0, bounded = r.Height > 0;
    QTextOption opt(Qt::AlignLeft);
    opt.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    tl.setTextOption(opt);
    tl.setCacheEnabled(true);
    tl.beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = tl.createLine();
        if (!line.isValid()) break;
        line.setLeadingIncluded(true);
        line.setLineWidth(wrap ? r.Width : 1e6);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    tl.endLayout();
    const qreal textH = y;
    const double v = alignShare(fmt.lineAlign);
    const qreal top = r.Y + (bounded ? (r.Height - textH) * v : -textH * v);
    const double h = alignShare(fmt.align);
    qreal left = 0, right = 0;
    for (int i = 0; i < tl.lineCount(); ++i) {
        QTextLine line = tl.lineAt(i);
        const qreal w = line.naturalTextWidth();
        const qreal x = r.X + (wrap ? (r.Width - w) * h : -w * h);
        line.setPosition(QPointF(x, top + line.y()));
        if (i == 0 || x < left) left = x;
        if (i == 0 || x + w > right) right = x + w;
    }
    QRectF box(left, top, std::max<qreal>(0, right - left), textH);
    if (tl.lineCount() == 0) box = QRectF(r.X, r.Y, 0, 0);
    if (wrap) {
        const qreal l = std::max<qreal>(box.left(), r.X),
                    rr = std::min<qreal>(box.right(), r.X + r.Width);
        box.setLeft(l);
        box.setRight(std::max(l, rr));
    }
    if (bounded) {
        const qreal t = std::max<qreal>(box.top(), r.Y),
                    b = std::min<qreal>(box.bottom(), r.Y + r.Height);
        box.setTop(t);
        box.setBottom(std::max(t, b));
    }
    return box;
}

// The pixels whose centres lie inside the path (the path placed for aliased drawing): clip
// regions are sharp whatever the smoothing, so they are rasterized once into whole pixels.
QRegion pixelRegion(const QPainterPath& path, const QRect& limit) {
    const QRect area = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & limit;
    if (area.isEmpty()) return QRegion();
    QImage mask(area.size(), QImage::Format_Alpha8);
    if (mask.isNull()) return QRegion();
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing, false);
        mp.translate(-area.x(), -area.y());
        mp.fillPath(path, Qt::black);
    }
    QList<QRect> runs;
    const int w = mask.width(), h = mask.height();
    for (int y = 0; y < h; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < w;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && row[x])
                ++x;
            runs.append(QRect(area.x() + start, area.y() + y, x - start, 1));
        }
    }
    QRegion r;
    r.setRects(runs.constData(), static_cast<int>(runs.size()));
    return r;
}

// Element by element, exactly (QPainterPath's own comparison is fuzzy).
bool samePath(const QPainterPath& a, const QPainterPath& b) {
    if (a.fillRule() != b.fillRule() || a.elementCount() != b.elementCount()) return false;
    for (int i = 0, n = a.elementCount(); i < n; ++i) {
        const QPainterPath::Element ea = a.elementAt(i), eb = b.elementAt(i);
        if (ea.type != eb.type || ea.x != eb.x || ea.y != eb.y) return false;
    }
    return true;
}

// The last clip region made, kept for the next pass: a control clips every pass to the same
// outline (a round face) until its face changes.
QRegion cachedPixelRegion(const QPainterPath& path, const QRect& limit) {
    struct Last {
        QPainterPath path;
        QRect limit;
        QRegion region;
        bool valid = false;
    };
    thread_local Last last;
    if (last.valid && last.limit == limit && samePath(last.path, path)) return last.region;
    last.region = pixelRegion(path, limit);
    last.path = path;
    last.limit = limit;
    last.valid = true;
    return last.region;
}

// Large fills a pass repeats unchanged (a glass shine over the hands): each drawn once onto a
// transparent layer with the painter's own state, then blended onto the surface. Blending a
// layer made on transparent pixels gives the bytes the fill itself gives (a premultiplied source
// over the destination, d = s + d * (255 - alpha(s)) / 255 rounded as the painter rounds) for a
// translucent brush, and for an opaque one drawn aliased; the blend runs here, off the painter's
// pooled threads.
struct KeptFill {
    QPainterPath shape;
    QTransform toDevice;
    QBrush brush;
    bool antialias = false;
    int clipKind = 0;
    QRect clipRect;
    QPainterPath clip;
    QSize surface;
    QImage layer; // the fill's pixels over `area`, premultiplied
    QPoint at;
    std::uint64_t used = 0;
};

constexpr std::size_t MaxKeptFills = 12;
constexpr qint64 MinKeptArea = 64 * 64;      // smaller fills stay on the painter's own road
constexpr qint64 MaxKeptArea = 2048 * 2048; // larger ones too: the layer would be too big

// The layer over the image at `at`: premultiplied source over destination, d = s + d * (255 -
// alpha(s)) / 255 per channel, four pixels at a time where the processor has SSE2 (the same
// integer steps as one at a time, so the bytes do not depend on the road).
void BlendLayer(QImage& dst, const QImage& layer, QPoint at) {
    const QRect r = QRect(at, layer.size()) & dst.rect();
    if (r.isEmpty()) return;
    const auto one = [](quint32 v, quint32& d) {
        if (v == 0) return;
        const quint32 a = v >> 24;
        d = a == 255 ? v : v + ByteMul(d, 255 - a);
    };
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* d = reinterpret_cast<quint32*>(dst.scanLine(y)) + r.left();
        const auto* s = reinterpret_cast<const quint32*>(layer.constScanLine(y - at.y())) +
                        (r.left() - at.x());
        const int n = r.width();
        int i = 0;
#if defined(__SSE2__)
        const __m128i full = _mm_set1_epi32(255);
        for (; i + 4 <= n; i += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i alpha = _mm_srli_epi32(v, 24);
            const int zero = _mm_movemask_epi8(_mm_cmpeq_epi32(v, _mm_setzero_si128()));
            if (zero == 0xFFFF) continue;
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, full)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
                continue;
            }
            const __m128i ia = detail::bothHalves4(_mm_sub_epi32(full, alpha));
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                             _mm_add_epi32(v, detail::byteMul4(dv, ia)));
        }
#endif
        for (; i < n; ++i)
            one(s[i], d[i]);
    }
}

thread_local std::vector<KeptFill> keptFills;
thread_local std::uint64_t keptClock = 0;

QPaintDevice* metricsFallback() {
    thread_local QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &img;
}

} // namespace

// ---- Life and state -------------------------------------------------------------------------

Graphics::Graphics(Surface& surface) : surface_(surface) {
    ++surface_.graphics_;
}

Graphics::~Graphics() {
    surface_.graphicsEnded(this);
}

bool Graphics::antialias() const {
    return smoothing_ == SmoothingMode::AntiAlias || smoothing_ == SmoothingMode::HighQuality;
}

QTransform Graphics::shapeTransform() const {
    const double s = antialias() ? detail::kShiftAntialiased : detail::kShiftAliased;
    return world_ * QTransform::fromTranslate(s, s);
}

QPainter* Graphics::prepare() {
    bool fresh = false;
    QPainter* p = surface_.painterFor(this, fresh);
    if (!p) return nullptr;
    if (fresh) {
        hintsDirty_ = clipDirty_ = true;
        transformKnown_ = penKnown_ = false;
    }
    if (hintsDirty_) {
        p->setRenderHint(QPainter::Antialiasing, antialias());
        p->setRenderHint(QPainter::SmoothPixmapTransform,
                         interp_ != InterpolationMode::NearestNeighbor &&
                             interp_ != InterpolationMode::LowQuality);
        p->setRenderHint(QPainter::TextAntialiasing,
                         textHint_ == TextRenderingHint::AntiAlias ||
                             textHint_ == TextRenderingHint::AntiAliasGridFit ||
                             textHint_ == TextRenderingHint::ClearTypeGridFit);
        hintsDirty_ = false;
    }
    if (clipDirty_) {
        applyClip(*p);
        clipDirty_ = false;
    }
    return p;
}

void Graphics::applyClip(QPainter& p) {
    p.resetTransform();
    setTransform_ = QTransform();
    transformKnown_ = true;
    clipPainter(p);
}

void Graphics::clipPainter(QPainter& p) const {
    switch (clipKind_) {
    case Clip::None:
        p.setClipping(false);
        break;
    case Clip::Rect:
        p.setClipRect(clipRect_);
        break;
    case Clip::Path: {
        const double s = detail::kShiftAliased;
        const QPainterPath shifted = QTransform::fromTranslate(s, s).map(clip_);
        if (surface_.isImage())
            p.setClipRegion(
                cachedPixelRegion(shifted, QRect(0, 0, surface_.width(), surface_.height())));
        else
            p.setClipPath(shifted); // vector devices keep the outline
        break;
    }
    }
}

void Graphics::clear(ArgbColor color) {
    QPainter* p = prepare();
    if (!p) return;
    surface_.addDamage(QRect(0, 0, surface_.width(), surface_.height()));
    p->save();
    p->resetTransform();
    if (surface_.isImage()) p->setCompositionMode(QPainter::CompositionMode_Source);
    p->fillRect(QRect(0, 0, surface_.width(), surface_.height()), toQColor(color));
    p->restore();
    if (surface_.trace()) {
        TraceItem item;
        item.kind = TraceKind::Clear;
        item.brush = BrushKind::Solid;
        item.colors = {color};
        item.bounds = QRectF(0, 0, surface_.width(), surface_.height());
        item.geometry = rectPath(item.bounds);
        traceState(item);
        record(std::move(item));
    }
}

void Graphics::setSmoothingMode(SmoothingMode m) {
    smoothing_ = m;
    hintsDirty_ = true;
}

void Graphics::setTextRenderingHint(TextRenderingHint h) {
    textHint_ = h;
    hintsDirty_ = true;
}

void Graphics::setInterpolationMode(InterpolationMode m) {
    interp_ = m;
    hintsDirty_ = true;
}

void Graphics::setClipRectI(RectI r) {
    const QRect q = QRect(r.X, r.Y, r.Width, r.Height).normalized();
    int dx = 0, dy = 0;
    if (wholeTranslation(world_, dx, dy)) {
        clipKind_ = Clip::Rect;
        clipRect_ = q.translated(dx, dy);
        clip_ = rectPath(QRectF(clipRect_));
    } else {
        clipKind_ = Clip::Path;
        clip_ = world_.map(rectPath(QRectF(q)));
    }
    clipDirty_ = true;
}

void Graphics::setClipRegion(const Region* r) {
    if (!r) return;
    int dx = 0, dy = 0;
    if (r->rect() && wholeTranslation(world_, dx, dy)) {
        clipKind_ = Clip::Rect;
        clipRect_ = r->rect()->translated(dx, dy);
        clip_ = rectPath(QRectF(clipRect_));
    } else {
        clipKind_ = Clip::Path;
        clip_ = world_.map(r->qt());
        clip_.setFillRule(r->qt().fillRule());
    }
    clipDirty_ = true;
}

void Graphics::resetClip() {
    clipKind_ = Clip::None;
    clip_ = QPainterPath();
    clipDirty_ = true;
}

void Graphics::translateTransform(float dx, float dy) {
    if (finite(dx) && finite(dy)) world_ = world_ * QTransform::fromTranslate(dx, dy);
}

void Graphics::rotateTransform(float degrees) {
    if (!finite(degrees)) return;
    QTransform r;
    r.rotate(degrees);
    world_ = world_ * r;
}

void Graphics::resetTransform() {
    world_ = QTransform();
}

void Graphics::setTransform(const Matrix& m) {
    world_ = m.qt();
}

Matrix Graphics::transform() const {
    return Matrix(world_);
}

QPainter& Graphics::painter() {
    QPainter* p = prepare();
    if (!p) {
        thread_local QPainter idle;
        return idle;
    }
    p->setTransform(shapeTransform());
    // The caller may draw anything anywhere, and may change anything: set it all again before
    // our next drawing.
    surface_.damageAll();
    hintsDirty_ = clipDirty_ = true;
    transformKnown_ = penKnown_ = false;
    return *p;
}

void Graphics::useTransform(QPainter& p, const QTransform& t) {
    if (transformKnown_ && setTransform_ == t) return;
    p.setTransform(t);
    setTransform_ = t;
    transformKnown_ = true;
}

void Graphics::usePen(QPainter& p, const Pen& pen) {
    if (!penKnown_ || penColor_ != pen.color() || penWidth_ != pen.width() ||
        penDash_ != pen.dashStyle()) {
        setPen_ = toQPen(pen);
        penColor_ = pen.color();
        penWidth_ = pen.width();
        penDash_ = pen.dashStyle();
        penKnown_ = true;
    }
    p.setPen(setPen_);
}

// ---- Damage ---------------------------------------------------------------------------------

namespace {

// The pixels within limit that a device rectangle grown by margin touches (pixel i spans
// [i, i + 1)); nullopt when the rectangle is not finite.
std::optional<QRect> touchedPixels(const QRectF& device, double margin, const QRect& limit) {
    const double l = std::min(device.left(), device.right()) - margin,
                 r = std::max(device.left(), device.right()) + margin,
                 t = std::min(device.top(), device.bottom()) - margin,
                 b = std::max(device.top(), device.bottom()) + margin;
    if (!finite(l) || !finite(r) || !finite(t) || !finite(b)) return std::nullopt;
    const auto px = [](double v, int lo, int hi) {
        return int(std::floor(std::clamp(v, double(lo) - 1, double(hi) + 1)));
    };
    const int x0 = px(l, limit.left(), limit.right()), x1 = px(r, limit.left(), limit.right());
    const int y0 = px(t, limit.top(), limit.bottom()), y1 = px(b, limit.top(), limit.bottom());
    if (x1 < x0 || y1 < y0) return QRect();
    return QRect(QPoint(x0, y0), QPoint(x1, y1)) & limit;
}

} // namespace

QRect Graphics::clipBounds() const {
    const QRect whole(0, 0, surface_.width(), surface_.height());
    switch (clipKind_) {
    case Clip::Rect:
        return whole & clipRect_;
    case Clip::Path:
        // The painter clips to the pixels whose centres the outline, shifted by less than a
        // pixel, holds.
        return touchedPixels(clip_.boundingRect(), 2, whole).value_or(whole);
    default:
        return whole;
    }
}

void Graphics::damageClip() {
    surface_.addDamage(clipBounds());
}

void Graphics::damageDevice(const QRectF& device, double margin) {
    damageReaching(device, margin);
}

bool Graphics::damageReaching(const QRectF& device, double margin) {
    // On other devices (a printer's page) every drawing goes to the painter, whatever the clip.
    const QRect limit = clipBounds();
    if (limit.isEmpty()) return !surface_.isImage();
    const std::optional<QRect> touched = touchedPixels(device, margin, limit);
    surface_.addDamage(touched.value_or(limit));
    return !surface_.isImage() || !touched || !touched->isEmpty();
}

// ---- Kept drawings ---------------------------------------------------------------------------

namespace {

// A kept drawing: its key (the caller's and the Graphics' state), the damage it added, and the
// pixels of that damage's bounds before it (once known) and after it.
struct KeptPixels {
    std::vector<std::uint64_t> key;
    // 0: seen; 1: the damage known; 2: the pixels known as well; -1: too large to keep
    int stage = 0;
    Damage damage;
    QRect bound;
    std::vector<quint32> before, after;
    std::uint64_t used = 0;
};

constexpr std::size_t MaxKept = 32;
// The most pixels a kept drawing's bounds hold (twice kept: before and after).
constexpr long long MaxKeptPixels = 16384;
thread_local std::vector<KeptPixels> keptDrawings;
thread_local std::uint64_t keptDrawingClock = 0;
// The Keep in progress (at most one): its drawing, the surface's damage before it, and the
// pixels under it when the damage's bounds were known.
thread_local KeptPixels* keeping = nullptr;
thread_local Damage keepingSaved;
thread_local std::vector<quint32> keepingBefore;
thread_local bool keepingHasBefore = false;
thread_local std::uint64_t keptPutBacks = 0;

std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

QRect Bounds(const Damage& d) {
    QRect b;
    for (const QRect& r : d.rects())
        b |= r;
    return b;
}

bool SameRects(const Damage& a, const Damage& b) {
    const auto x = a.rects(), y = b.rects();
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
}

void ReadPixels(const QImage& image, const QRect& r, std::vector<quint32>& out) {
    out.resize(std::size_t(r.width()) * std::size_t(r.height()));
    const qsizetype stride = image.bytesPerLine();
    const uchar* from = image.constBits() + r.top() * stride + qsizetype(r.left()) * 4;
    quint32* to = out.data();
    for (int y = r.top(); y <= r.bottom(); ++y, to += r.width(), from += stride)
        std::memcpy(to, from, std::size_t(r.width()) * 4);
}

bool SamePixels(const QImage& image, const QRect& r, const std::vector<quint32>& pixels) {
    if (pixels.size() != std::size_t(r.width()) * std::size_t(r.height())) return false;
    const qsizetype stride = image.bytesPerLine();
    const uchar* at = image.constBits() + r.top() * stride + qsizetype(r.left()) * 4;
    const quint32* from = pixels.data();
    for (int y = r.top(); y <= r.bottom(); ++y, from += r.width(), at += stride)
        if (std::memcmp(from, at, std::size_t(r.width()) * 4) != 0) return false;
    return true;
}

} // namespace

Graphics::Keep::Keep(Graphics& g, std::span<const std::uint64_t> key)
    : g_(g), exceptions_(std::uncaught_exceptions()) {
    const KeepStart start = g_.keepBegin(key);
    putBack_ = start == KeepStart::PutBack;
    active_ = start == KeepStart::Keeping;
}

std::uint64_t Graphics::Keep::putBacks() {
    return keptPutBacks;
}

Graphics::Keep::~Keep() {
    if (active_) g_.keepEnd(std::uncaught_exceptions() > exceptions_);
}

Graphics::KeepStart Graphics::keepBegin(std::span<const std::uint64_t> key) {
    Surface& s = surface_;
    if (keeping || !s.isImage() || s.trace() || clipKind_ == Clip::Path || s.image_.isNull() ||
        s.damage_.all())
        return KeepStart::Draw;
    // The key, and what of this Graphics' state decides the pixels.
    thread_local std::vector<std::uint64_t> full;
    full.assign(key.begin(), key.end());
    const QTransform& w = world_;
    for (const std::uint64_t v :
         {std::uint64_t(s.hDC()), std::uint64_t(s.image_.width()), std::uint64_t(s.image_.height()),
          std::uint64_t(s.image_.format()), std::uint64_t(smoothing_), std::uint64_t(textHint_),
          std::uint64_t(interp_), Bits(w.m11()), Bits(w.m12()), Bits(w.m13()), Bits(w.m21()),
          Bits(w.m22()), Bits(w.m23()), Bits(w.m31()), Bits(w.m32()), Bits(w.m33()),
          std::uint64_t(clipKind_), std::uint64_t(std::uint32_t(clipRect_.x())),
          std::uint64_t(std::uint32_t(clipRect_.y())), std::uint64_t(std::uint32_t(clipRect_.width())),
          std::uint64_t(std::uint32_t(clipRect_.height()))})
        full.push_back(v);
    if (keptDrawings.capacity() < MaxKept) keptDrawings.reserve(MaxKept);
    KeptPixels* k = nullptr;
    for (KeptPixels& e : keptDrawings)
        if (e.key == full) {
            k = &e;
            break;
        }
    if (!k) {
        if (keptDrawings.size() < MaxKept) {
            k = &keptDrawings.emplace_back();
        } else {
            k = &*std::min_element(keptDrawings.begin(), keptDrawings.end(),
                                   [](const KeptPixels& a, const KeptPixels& b) {
                                       return a.used < b.used;
                                   });
        }
        // Seen once: drawn as it is. A drawing kept is one seen again (a label that moves every
        // pass costs only its look-up).
        k->key.assign(full.begin(), full.end());
        k->stage = 0;
        k->used = ++keptDrawingClock;
        return KeepStart::Draw;
    }
    k->used = ++keptDrawingClock;
    if (k->stage < 0) return KeepStart::Draw;
    const QRect whole(0, 0, s.image_.width(), s.image_.height());
    const bool inside = k->stage >= 1 && whole.contains(k->bound);
    if (k->stage == 2 && inside && s.image_.isDetached() && SamePixels(s.image_, k->bound, k->before)) {
        // The drawing would give what it gave: its pixels and its damage.
        const QRect& b = k->bound;
        const qsizetype stride = s.image_.bytesPerLine();
        uchar* to = s.image_.bits() + b.top() * stride + qsizetype(b.left()) * 4;
        const quint32* from = k->after.data();
        for (int y = b.top(); y <= b.bottom(); ++y, to += stride, from += b.width())
            std::memcpy(to, from, std::size_t(b.width()) * 4);
        for (const QRect& r : k->damage.rects())
            s.addDamage(r);
        ++keptPutBacks;
        return KeepStart::PutBack;
    }
    keepingHasBefore = inside;
    if (inside) ReadPixels(s.image_, k->bound, keepingBefore);
    keepingSaved = s.damage_;
    s.damage_.clear();
    keeping = k;
    return KeepStart::Keeping;
}

void Graphics::keepEnd(bool failed) {
    Surface& s = surface_;
    KeptPixels* const k = keeping;
    keeping = nullptr;
    if (!k) return;
    // The surface's damage is what it was and what the drawing added.
    const Damage mine = s.damage_;
    s.damage_ = keepingSaved;
    if (mine.all()) {
        s.damage_.addAll();
        k->stage = 0;
        return;
    }
    for (const QRect& r : mine.rects())
        s.addDamage(r);
    const QRect bound = Bounds(mine);
    if (!failed && (long long)bound.width() * bound.height() > MaxKeptPixels) {
        k->stage = -1;
        k->before = {};
        k->after = {};
        return;
    }
    if (failed || s.image_.isNull() || !QRect(0, 0, s.image_.width(), s.image_.height()).contains(bound)) {
        k->stage = 0;
        return;
    }
    if (keepingHasBefore && k->stage >= 1 && bound == k->bound && SameRects(mine, k->damage)) {
        k->before.swap(keepingBefore);
        ReadPixels(s.image_, bound, k->after);
        k->stage = 2;
    } else {
        k->damage = mine;
        k->bound = bound;
        k->stage = 1;
    }
}

double Graphics::strokeReach(const Pen& pen, const QTransform& t, bool joins) {
    // The largest stretch of the transform is at most the root of the sum of its squares.
    const double stretch =
        std::sqrt(t.m11() * t.m11() + t.m12() * t.m12() + t.m21() * t.m21() + t.m22() * t.m22());
    // Width 0 is one device pixel. A miter reaches at most the miter limit (5) times the
    // half-width from its corner; ten widths leave room to spare. Without joins (flat caps) a
    // stroke reaches half its width from its line. Two pixels for smoothing.
    const double width = pen.width() == 0 ? 1.0 : pen.width() * stretch;
    return width * (joins ? 10.0 : 0.5) + 2;
}

template <class Point> void Graphics::damageLines(const Pen& pen, std::span<const Point> pts) {
    // Nothing to add where the clip is damaged whole already (curve after curve in one plot).
    if (pts.empty() || surface_.damage().holds(clipBounds())) return;
    QRectF box;
    if constexpr (std::is_same_v<Point, QPoint>) {
        int l = pts[0].x(), r = l, t = pts[0].y(), b = t;
        std::size_t i = 0;
#if defined(__SSE2__)
        // Eight points at a time in four pairs of accumulators (lanes x, y, x, y), as floats:
        // the conversion keeps the order, and is exact up to 2^24, far beyond any surface.
        static_assert(sizeof(QPoint) == 2 * sizeof(int));
        const __m128 first = _mm_cvtepi32_ps(_mm_set_epi32(t, l, t, l));
        __m128 lo[4] = {first, first, first, first}, hi[4] = {first, first, first, first};
        const auto* data = reinterpret_cast<const __m128i*>(pts.data());
        for (; i + 8 <= pts.size(); i += 8, data += 4)
            for (int k = 0; k < 4; ++k) {
                const __m128 v = _mm_cvtepi32_ps(_mm_loadu_si128(data + k));
                lo[k] = _mm_min_ps(lo[k], v);
                hi[k] = _mm_max_ps(hi[k], v);
            }
        alignas(16) float los[4], his[4];
        _mm_store_ps(los, _mm_min_ps(_mm_min_ps(lo[0], lo[1]), _mm_min_ps(lo[2], lo[3])));
        _mm_store_ps(his, _mm_max_ps(_mm_max_ps(hi[0], hi[1]), _mm_max_ps(hi[2], hi[3])));
        const auto down = [](float v) { return v <= -2e9f ? INT32_MIN : int(v); };
        const auto up = [](float v) { return v >= 2e9f ? INT32_MAX : int(v); };
        l = std::min(down(los[0]), down(los[2]));
        t = std::min(down(los[1]), down(los[3]));
        r = std::max(up(his[0]), up(his[2]));
        b = std::max(up(his[1]), up(his[3]));
#endif
        for (; i < pts.size(); ++i) {
            l = std::min(l, pts[i].x());
            r = std::max(r, pts[i].x());
            t = std::min(t, pts[i].y());
            b = std::max(b, pts[i].y());
        }
        box = QRectF(QPointF(l, t), QPointF(r, b));
    } else {
        double l = pts[0].x(), r = l, t = pts[0].y(), b = t;
        bool bad = false; // a point that is not finite (min and max would pass a NaN by)
        for (const QPointF& q : pts) {
            const double x = q.x(), y = q.y();
            l = std::min(l, x);
            r = std::max(r, x);
            t = std::min(t, y);
            b = std::max(b, y);
            bad = bad || !std::isfinite(x) || !std::isfinite(y);
        }
        if (bad) {
            damageClip();
            return;
        }
        box = QRectF(QPointF(l, t), QPointF(r, b));
    }
    const QTransform toDevice = shapeTransform();
    damageDevice(toDevice.mapRect(box), strokeReach(pen, toDevice, pts.size() > 2));
}

template void Graphics::damageLines(const Pen&, std::span<const QPointF>);
template void Graphics::damageLines(const Pen&, std::span<const QPoint>);

void Graphics::damageText(const QTextLayout& tl, const Font& font, RectF layout) {
    if (tl.lineCount() == 0) return;
    double l = 0, t = 0, r = 0, b = 0;
    for (int i = 0; i < tl.lineCount(); ++i) {
        const QTextLine line = tl.lineAt(i);
        const QRectF box = line.naturalTextRect();
        // Trailing blanks advance the line (underlines run under them) beyond its natural width.
        const double right = box.left() + std::max(box.width(), line.horizontalAdvance());
        l = i == 0 ? box.left() : std::min(l, box.left());
        t = i == 0 ? box.top() : std::min(t, box.top());
        r = i == 0 ? right : std::max(r, right);
        b = i == 0 ? box.bottom() : std::max(b, box.bottom());
    }
    const double em = font.points() * 96.0 / 72.0 *
                      (surface_.isImage() ? 1.0 : std::max(1.0, surface_.dpiY() / 96.0));
    const QPointF at = tl.position();
    QRectF device =
        world_.mapRect(QRectF(QPointF(l - em, t - em), QPointF(r + em, b + em)).translated(at));
    if (layout.Width > 0 && layout.Height > 0) {
        // A bounded rectangle clips the text.
        const QRectF cut = world_.mapRect(QRectF(layout.X, layout.Y, layout.Width, layout.Height))
                               .adjusted(-2, -2, 2, 2);
        const double cl = std::max(device.left(), cut.left()),
                     cr = std::min(device.right(), cut.right()),
                     ct = std::max(device.top(), cut.top()),
                     cb = std::min(device.bottom(), cut.bottom());
        if (cl > cr || ct > cb) return;
        device = QRectF(QPointF(cl, ct), QPointF(cr, cb));
    }
    damageDevice(device, 2);
}

// ---- Trace ----------------------------------------------------------------------------------

void Graphics::traceState(TraceItem& item) const {
    item.antialias = antialias();
    item.clipped = clipKind_ != Clip::None;
    if (item.clipped) item.clipBounds = clip_.boundingRect();
    item.world = world_;
}

void Graphics::record(TraceItem&& item) {
    if (DrawTrace* t = surface_.trace()) t->items.push_back(std::move(item));
}

namespace {

void traceBrush(TraceItem& item, const Brush& b) {
    item.brush = b.kind();
    switch (b.kind()) {
    case BrushKind::Solid:
        item.colors = {static_cast<const SolidBrush&>(b).color()};
        break;
    case BrushKind::LinearGradient:
        for (const auto& s : static_cast<const LineBrush&>(b).stops())
            item.colors.push_back(s.second);
        break;
    case BrushKind::PathGradient: {
        const auto& pg = static_cast<const PathGradientBrush&>(b);
        item.colors.push_back(pg.centerColor());
        for (ArgbColor c : pg.surroundColors())
            item.colors.push_back(c);
        break;
    }
    default:
        break;
    }
}

void tracePen(TraceItem& item, const Pen& pen) {
    item.hasPen = true;
    item.penColor = pen.color();
    item.penWidth = pen.width();
    item.dash = pen.dashStyle();
}

std::vector<QPointF> mapPoints(const QTransform& t, std::span<const QPointF> pts) {
    std::vector<QPointF> out;
    out.reserve(pts.size());
    for (const QPointF& p : pts)
        out.push_back(t.map(p));
    return out;
}

} // namespace

// ---- Shapes ---------------------------------------------------------------------------------

void Graphics::fillShape(const Brush* b, const QPainterPath& shape, TraceItem&& item) {
    if (!b) return;
    QPainter* p = prepare();
    if (!p) return;
    const QTransform toDevice = shapeTransform();
    const QRectF device = toDevice.mapRect(shape.controlPointRect());
    const bool reached = damageReaching(device, 2);
    // A shape without area, or one wholly off the surface and the clip, paints no pixel: it is
    // not rasterised (whatever sizes it was given), only traced.
    const bool paints = device.width() != 0 && device.height() != 0 && reached;
    switch (b->kind()) {
    case BrushKind::Solid: {
        const QBrush brush(toQColor(static_cast<const SolidBrush*>(b)->color()));
        if (paints && !fillKept(*p, shape, toDevice, brush) &&
            !fillOnThread(*p, shape, toDevice, brush)) {
            useTransform(*p, toDevice);
            p->fillPath(shape, brush);
        }
        break;
    }
    case BrushKind::LinearGradient: {
        const auto* lb = static_cast<const LineBrush*>(b);
        if (!lb->valid()) return;
        const QLinearGradient gradient = linearGradient(*lb);
        const QBrush brush(gradient);
        // Qt's raster engine cuts the spans of a large gradient fill into pieces for its global
        // thread pool and waits for them; gradient_spans.cpp makes the same fill on this thread.
        const auto onThread = [&] {
            QImage* target = detail::directImage(*p);
            if (!detail::fillsOnCallingThread() || !antialias() || !surface_.isImage() || !target)
                return false;
            detail::SpanClip clip;
            if (clipKind_ == Clip::Rect) {
                clip.kind = detail::SpanClip::Kind::Rect;
                clip.rect = clipRect_;
            } else if (clipKind_ == Clip::Path) {
                // The region the surface's painter is cut by (see clipPainter).
                const double s = detail::kShiftAliased;
                clip.kind = detail::SpanClip::Kind::Region;
                clip.region = cachedPixelRegion(QTransform::fromTranslate(s, s).map(clip_),
                                                QRect(0, 0, surface_.width(), surface_.height()));
            }
            return detail::fillLinearGradient(*p, *target, shape, toDevice, gradient,
                                              brush.isOpaque(), clip);
        };
        if (paints && !fillKept(*p, shape, toDevice, brush) && !onThread()) {
            useTransform(*p, toDevice);
            p->fillPath(shape, brush);
        }
        break;
    }
    case BrushKind::PathGradient: {
        if (!paints) break;
        QRect limit(0, 0, surface_.width(), surface_.height());
        if (clipKind_ != Clip::None)
            limit &= clip_.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        detail::fillPathGradient(*p, *static_cast<const PathGradientBrush*>(b), shape, toDevice,
                                 antialias(), limit);
        break;
    }
    default:
        return;
    }
    if (surface_.trace()) {
        item.geometry = world_.map(shape);
        item.bounds = item.geometry.boundingRect();
        traceBrush(item, *b);
        traceState(item);
        record(std::move(item));
    }
}

void Graphics::setKeptFills(bool on) {
    keepFills_ = on;
}

bool Graphics::fillKept(QPainter& p, const QPainterPath& shape, const QTransform& toDevice,
                        const QBrush& brush) {
    // An opaque brush's anti-aliased edge is mixed with the destination in one rounding (the
    // painter fills it as a copy weighted by coverage), which a layer cannot reproduce: such
    // fills stay on the painter's road.
    if (!keepFills_ || !surface_.isImage() || (antialias() && brush.isOpaque())) return false;
    QImage* target = detail::directImage(p);
    if (!target) return false;
    const QRect bounds = toDevice.map(shape).boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QRect area = bounds & target->rect();
    if (clipKind_ != Clip::None)
        area &= clip_.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    const qint64 pixels = qint64(area.width()) * area.height();
    if (area.isEmpty() || pixels < MinKeptArea || pixels > MaxKeptArea) return false;
    const int kind = int(clipKind_);
    for (KeptFill& k : keptFills) {
        if (k.surface == target->size() && k.antialias == antialias() && k.clipKind == kind &&
            k.toDevice == toDevice && k.brush == brush && samePath(k.shape, shape) &&
            (kind != int(Clip::Rect) || k.clipRect == clipRect_) &&
            (kind != int(Clip::Path) || samePath(k.clip, clip_))) {
            k.used = ++keptClock;
            BlendLayer(*target, k.layer, k.at);
            return true;
        }
    }
    // First time: the fill onto a transparent image of the surface's size, with this painter's
    // hints, clip and transform, so that every pixel comes out as it would on the surface.
    QImage full(target->size(), QImage::Format_ARGB32_Premultiplied);
    if (full.isNull()) return false;
    std::memset(full.bits(), 0, static_cast<std::size_t>(full.sizeInBytes()));
    {
        QPainter lp(&full);
        lp.setRenderHints(p.renderHints());
        clipPainter(lp);
        lp.setTransform(toDevice);
        lp.fillPath(shape, brush);
    }
    KeptFill k;
    k.shape = shape;
    k.toDevice = toDevice;
    k.brush = brush;
    k.antialias = antialias();
    k.clipKind = kind;
    k.clipRect = clipRect_;
    k.clip = clip_;
    k.surface = target->size();
    k.layer = full.copy(area);
    k.at = area.topLeft();
    k.used = ++keptClock;
    BlendLayer(*target, k.layer, k.at);
    if (keptFills.size() >= MaxKeptFills) {
        auto oldest = std::min_element(keptFills.begin(), keptFills.end(),
                                       [](const KeptFill& a, const KeptFill& b) {
                                           return a.used < b.used;
                                       });
        *oldest = std::move(k);
    } else {
        keptFills.push_back(std::move(k));
    }
    return true;
}

bool& detail::fillsOnCallingThread() {
    thread_local bool on = true;
    return on;
}

namespace {

constexpr int MaxScratchSide = 2048;        // larger surfaces stay on the painter's road
// Smaller fills do not reach the pool: the engine hands it a batch of 96 spans or more, and a
// plain edge makes about three a row, so a fill of fewer rows stays on its thread unless it is
// wide enough to cut many spans out of slanted edges.
constexpr qint64 MinOnThreadArea = 32 * 32;
constexpr int MinOnThreadRows = 32;

} // namespace

QRect detail::onThreadArea(const QImage& target, const QRectF& device) {
    if (target.width() > MaxScratchSide || target.height() > MaxScratchSide ||
        !std::isfinite(device.left()) || !std::isfinite(device.right()) ||
        !std::isfinite(device.top()) || !std::isfinite(device.bottom()) ||
        device.width() > MaxScratchSide || device.height() > MaxScratchSide)
        return {};
    const QRect area = device.toAlignedRect().adjusted(-2, -2, 2, 2);
    // A drawing the surface's edge cuts is left to the painter.
    if (!target.rect().contains(area) ||
        (qint64(area.width()) * area.height() < MinOnThreadArea &&
         device.toAlignedRect().height() < MinOnThreadRows))
        return {};
    return area;
}

QImage* detail::scratchImage(QSize size) {
    thread_local QImage image;
    if (image.width() < size.width() || image.height() < size.height()) {
        image =
            QImage(std::max(image.width(), size.width()), std::max(image.height(), size.height()),
                   QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return nullptr;
        image.fill(0);
    }
    return &image;
}

bool Graphics::clipHolds(const QRect& area) const {
    switch (clipKind_) {
    case Clip::None:
        return true;
    case Clip::Rect:
        return clipRect_.contains(area);
    case Clip::Path:
        break;
    }
    const double s = detail::kShiftAliased;
    const QRegion region =
        cachedPixelRegion(QTransform::fromTranslate(s, s).map(clip_),
                          QRect(0, 0, surface_.width(), surface_.height()));
    // The region's rectangles run in bands of rows, left to right: each row of the area needs
    // one rectangle across it.
    int y = area.top();
    for (const QRect& r : region) {
        if (r.bottom() < y) continue;
        if (r.top() > y) return false;
        if (r.left() <= area.left() && r.right() >= area.right()) y = r.bottom() + 1;
        if (y > area.bottom()) return true;
    }
    return false;
}

bool Graphics::coverOnThread(QPainter& p, const QRectF& device, const QColor& colour,
                             const std::function<void(QPainter&)>& paint) {
    // Qt's raster engine splits the spans of a large translucent fill across its global thread
    // pool and waits for the pieces, which under load costs far more than the fill. Here the
    // fill is made on this thread with the engine's bytes: its coverage from the painter's own
    // drawing in opaque white onto a transparent image (which the engine writes itself, each
    // pixel's alpha its coverage), then the colour blended at that coverage as the engine's
    // solid spans blend it. (A gradient's colours depend on where the engine's spans start,
    // which the coverage alone does not show: gradient_spans.cpp remakes those.) The white
    // drawing is cut by this Graphics' clip as the surface's painter cuts it, so a clipped pixel
    // keeps coverage 0 and is left alone.
    if (!detail::fillsOnCallingThread() || !antialias() || !surface_.isImage() ||
        colour.alpha() == 255)
        return false;
    QImage* target = detail::directImage(p);
    if (!target) return false;
    const QRect area = detail::onThreadArea(*target, device);
    if (area.isEmpty()) return false;
    QImage* mask = detail::scratchImage(target->size());
    if (!mask) return false;
    {
        QPainter mp(mask);
        mp.setRenderHints(p.renderHints());
        // A pixel's coverage does not depend on the clip, which only drops pixels: a clip that
        // holds every pixel of the area is not set.
        if (!clipHolds(area)) clipPainter(mp);
        paint(mp);
    }
    const quint32 premultiplied = colour.rgba64().premultiplied().toArgb32();
    for (int y = area.top(); y <= area.bottom(); ++y)
        detail::blendCoveredRow(reinterpret_cast<quint32*>(target->scanLine(y)) + area.left(),
                                reinterpret_cast<quint32*>(mask->scanLine(y)) + area.left(),
                                area.width(), premultiplied);
    return true;
}

bool Graphics::fillOnThread(QPainter& p, const QPainterPath& shape, const QTransform& toDevice,
                            const QBrush& brush) {
    if (brush.style() != Qt::SolidPattern) return false;
    return coverOnThread(p, toDevice.mapRect(shape.controlPointRect()), brush.color(),
                         [&](QPainter& mp) {
                             mp.setTransform(toDevice);
                             mp.fillPath(shape, QColor(255, 255, 255));
                         });
}

void Graphics::strokeShape(const Pen* pen, const QPainterPath& shape, TraceItem&& item) {
    if (!penUsable(pen)) return;
    QPainter* p = prepare();
    if (!p) return;
    const QTransform toDevice = shapeTransform();
    const QRectF device = toDevice.mapRect(shape.controlPointRect());
    const double reach = strokeReach(*pen, toDevice, true);
    const bool reached = damageReaching(device, reach);
    const auto white = [&](QPainter& mp) {
        QPen q = toQPen(*pen);
        q.setColor(QColor(255, 255, 255));
        mp.setTransform(toDevice);
        mp.strokePath(shape, q);
    };
    // Pens a device pixel wide or less go to the engine's cosmetic stroker, which may cover a
    // pixel twice: those are not drawn as a coverage, nor are pens under a transform that
    // stretches.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    const bool rigid = toDevice.isAffine() &&
                       near(toDevice.m11() * toDevice.m11() + toDevice.m12() * toDevice.m12(), 1) &&
                       near(toDevice.m21() * toDevice.m21() + toDevice.m22() * toDevice.m22(), 1) &&
                       near(toDevice.m11() * toDevice.m21() + toDevice.m12() * toDevice.m22(), 0);
    const bool wide = rigid && pen->width() >= 1.5f;
    // A smoothed solid pen one device pixel wide (or of width 0) goes to the engine's cosmetic
    // stroker, which walks its pixels one blend call at a time through its span buffer (and, but
    // under a rectangle clip, hands a translucent pen's full buffers of 255 pixels to its thread
    // pool): on an image the same pixels are written here (hairline.h), turned or not, cut by this
    // Graphics' clip as the surface's painter cuts it. Wider pens, dashes and aliased lines stay
    // with the painter.
    const auto hairline = [&] {
        if (!detail::fillsOnCallingThread() || !antialias() || !surface_.isImage() ||
            (pen->width() != 0 && pen->width() != 1) || pen->dashStyle() != DashStyle::Solid)
            return false;
        QImage* target = detail::directImage(*p);
        if (!target) return false;
        const QRect whole(0, 0, surface_.width(), surface_.height());
        QRegion region;
        if (clipKind_ == Clip::Path) {
            const double s = detail::kShiftAliased;
            region = cachedPixelRegion(QTransform::fromTranslate(s, s).map(clip_), whole);
        }
        return detail::strokeHairline(*target, shape, toDevice,
                                      detail::paintedPremultiplied64(pen->color()),
                                      clipKind_ == Clip::Rect ? clipRect_ & whole : whole,
                                      clipKind_ == Clip::Path ? &region : nullptr, pen->width(),
                                      clipKind_ == Clip::Rect);
    };
    if (reached &&
        (wide ? !coverOnThread(*p, device.adjusted(-reach, -reach, reach, reach),
                               toQColor(pen->color()), white)
              : !hairline())) {
        useTransform(*p, toDevice);
        usePen(*p, *pen);
        p->strokePath(shape, setPen_);
    }
    if (surface_.trace()) {
        item.geometry = world_.map(shape);
        item.bounds = item.geometry.boundingRect();
        tracePen(item, *pen);
        traceState(item);
        record(std::move(item));
    }
}

void Graphics::fillPath(const Brush* b, const Path* path) {
    if (!path) return;
    TraceItem item;
    item.kind = TraceKind::FillPath;
    fillShape(b, path->qt(), std::move(item));
}

void Graphics::drawPath(const Pen* pen, const Path* path) {
    if (!path) return;
    TraceItem item;
    item.kind = TraceKind::DrawPath;
    strokeShape(pen, path->qt(), std::move(item));
}

void Graphics::drawLine(const Pen* pen, PointF a, PointF b) {
    if (!penUsable(pen)) return;
    QPainter* p = prepare();
    if (!p) return;
    const QLineF line(a.X, a.Y, b.X, b.Y);
    const QTransform toDevice = shapeTransform();
    const QRectF device = toDevice.mapRect(QRectF(line.p1(), line.p2()).normalized());
    const double reach = strokeReach(*pen, toDevice, false);
    if (damageReaching(device, reach) && !lineAlongPixels(*p, *pen, toDevice, line)) {
        useTransform(*p, toDevice);
        usePen(*p, *pen);
        p->drawLine(line);
    }
    if (surface_.trace()) {
        TraceItem item;
        item.kind = TraceKind::DrawLine;
        const QPointF ends[2] = {line.p1(), line.p2()};
        item.points = mapPoints(world_, ends);
        item.geometry.moveTo(item.points[0]);
        item.geometry.lineTo(item.points[1]);
        item.bounds = QRectF(item.points[0], item.points[1]).normalized();
        tracePen(item, *pen);
        traceState(item);
        record(std::move(item));
    }
}

QImage* detail::directImage(QPainter& p) {
    auto* target = dynamic_cast<QImage*>(p.device());
    if (!target || target->format() != QImage::Format_ARGB32_Premultiplied ||
        !target->isDetached() || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return target;
}

bool Graphics::lineAlongPixels(QPainter& p, const Pen& pen, const QTransform& toDevice,
                               const QLineF& line) {
    // Qt strokes a smoothed one-pixel line that runs along a row or a column of pixel centres
    // one pixel at a time, at about a hundred nanoseconds each, and an aliased dashed one dash
    // by dash. The pixels of both are simple, and are written here with the painter's blend
    // rounding. Smoothed: the pen's colour at full coverage from end to end, half covered
    // (127) at both ends, where the flat cap ends at a pixel centre. Aliased: the pixels from
    // the start up to the end pixel, which is left out, the dash pattern counted in pixels
    // from the start.
    const bool smooth = antialias();
    const DashStyle dash = pen.dashStyle();
    if (pen.width() != 1.0 || (smooth && dash != DashStyle::Solid) ||
        toDevice.type() > QTransform::TxTranslate || clipKind_ == Clip::Path ||
        !surface_.isImage())
        return false;
    const QLineF d = toDevice.map(line);
    const bool across = d.y1() == d.y2(), down = d.x1() == d.x2();
    if (across == down) return false; // slanted, or a single point
    constexpr double Far = 1 << 24;
    const double place = smooth ? detail::kShiftAntialiased : detail::kShiftAliased;
    const auto onPixel = [place](double v) {
        return std::fabs(v) < Far && v - std::floor(v) == place;
    };
    if (!onPixel(d.x1()) || !onPixel(d.y1()) || !onPixel(d.x2()) || !onPixel(d.y2()))
        return false;
    QImage* target = detail::directImage(p);
    if (!target) return false;
    QRect area = target->rect();
    if (clipKind_ == Clip::Rect) area &= clipRect_;
    const auto at = [](double v) { return static_cast<int>(std::floor(v)); };
    const int fixed = across ? at(d.y1()) : at(d.x1());
    const int a = across ? at(d.x1()) : at(d.y1()), b = across ? at(d.x2()) : at(d.y2());
    const int lo = std::min(a, b), hi = smooth ? std::max(a, b) : std::max(a, b) - 1;
    const int first = across ? area.left() : area.top(), last = across ? area.right() : area.bottom();
    const bool fixedIn = across ? (fixed >= area.top() && fixed <= area.bottom())
                                : (fixed >= area.left() && fixed <= area.right());
    if (!fixedIn || hi < first || lo > last) return true; // nothing of it shows
    const std::span<const int> pattern = detail::dashPattern(dash);
    // A dash pattern that the area cuts starts elsewhere on the painter's road.
    if (!pattern.empty() && (lo < first || hi > last)) return false;
    const quint32 color = detail::paintedPremultiplied(pen.color());
    const int from = std::max(lo, first), to = std::min(hi, last);
    const qsizetype row = target->bytesPerLine() / qsizetype(sizeof(quint32));
    const qsizetype step = across ? 1 : row;
    quint32* const origin = reinterpret_cast<quint32*>(target->bits()) +
                            (across ? fixed * row : fixed);
    // An opaque colour at full coverage is the colour: stored without reading the pixel (a
    // line across rows touches a row of memory per pixel, where the reads would wait).
    const bool opaque = (color >> 24) == 0xFFu;
    const auto full = [&](quint32& d) {
        if (opaque)
            d = color;
        else
            detail::blendCovered(d, color, 255);
    };
    if (pattern.empty()) {
        // The smoothed ends half covered, the pixels between them at full coverage: along a row
        // four at a time.
        const bool endLo = smooth && from == lo, endHi = smooth && to == hi;
        if (endLo) detail::blendCovered(origin[qsizetype(lo) * step], color, 127);
        if (endHi) detail::blendCovered(origin[qsizetype(hi) * step], color, 127);
        const int first = endLo ? from + 1 : from, last = endHi ? to - 1 : to;
        quint32* px = origin + qsizetype(first) * step;
        int i = first;
#if defined(__SSE2__)
        if (step == 1 && !opaque) {
            const __m128i c = _mm_set1_epi32(int(color));
            const __m128i ia = detail::bothHalves4(_mm_set1_epi32(int(255 - (color >> 24))));
            for (; i + 3 <= last; i += 4, px += 4) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(px),
                                 _mm_add_epi32(c, detail::byteMul4(d, ia)));
            }
        }
#endif
        for (; i <= last; ++i, px += step)
            full(*px);
        return true;
    }
    // Dashed: walk from the start pixel in the line's direction, dash by dash.
    const int dir = b > a ? 1 : -1;
    int pos = dir > 0 ? lo : hi;
    std::size_t piece = 0;
    for (int left = hi - lo + 1; left > 0;) {
        const int run = std::min(pattern[piece], left);
        if (piece % 2 == 0)
            for (int i = 0; i < run; ++i)
                full(origin[(pos + dir * i) * step]);
        pos += dir * run;
        left -= run;
        if (++piece == pattern.size()) piece = 0;
    }
    return true;
}

void Graphics::drawLineI(const Pen* pen, int x1, int y1, int x2, int y2) {
    drawLine(pen, {static_cast<float>(x1), static_cast<float>(y1)},
             {static_cast<float>(x2), static_cast<float>(y2)});
}

void Graphics::drawLines(const Pen* pen, std::span<const QPointF> pts) {
    if (!penUsable(pen) || pts.size() < 2) return;
    QPainter* p = prepare();
    if (!p) return;
    damageLines(*pen, pts);
    useTransform(*p, shapeTransform());
    usePen(*p, *pen);
    p->drawPolyline(pts.data(), static_cast<int>(std::min<std::size_t>(pts.size(), INT32_MAX)));
    if (surface_.trace()) {
        TraceItem item;
        item.kind = TraceKind::DrawLines;
        item.points = mapPoints(world_, pts);
        item.geometry.addPolygon(QPolygonF(QList<QPointF>(item.points.begin(), item.points.end())));
        item.bounds = item.geometry.boundingRect();
        tracePen(item, *pen);
        traceState(item);
        record(std::move(item));
    }
}

void Graphics::drawRectangleI(const Pen* pen, RectI r) {
    TraceItem item;
    item.kind = TraceKind::DrawRect;
    strokeShape(pen, rectPath(toQRectF(r)), std::move(item));
}

void Graphics::fillRectangleI(const Brush* b, RectI r) {
    const QRectF rect = toQRectF(r).normalized();
    if (b && b->kind() == BrushKind::Solid) {
        // The common case, without building a path.
        QPainter* p = prepare();
        if (!p) return;
        damageDevice(shapeTransform().mapRect(rect), 2);
        useTransform(*p, shapeTransform());
        p->fillRect(rect, toQColor(static_cast<const SolidBrush*>(b)->color()));
        if (surface_.trace()) {
            TraceItem item;
            item.kind = TraceKind::FillRect;
            item.geometry = world_.map(rectPath(rect));
            item.bounds = item.geometry.boundingRect();
            traceBrush(item, *b);
            traceState(item);
            record(std::move(item));
        }
        return;
    }
    TraceItem item;
    item.kind = TraceKind::FillRect;
    fillShape(b, rectPath(rect), std::move(item));
}

void Graphics::drawEllipseI(const Pen* pen, RectI r) {
    Path e;
    e.addEllipseI(r);
    TraceItem item;
    item.kind = TraceKind::DrawEllipse;
    strokeShape(pen, e.qt(), std::move(item));
}

void Graphics::fillEllipseI(const Brush* b, RectI r) {
    Path e;
    e.addEllipseI(r);
    TraceItem item;
    item.kind = TraceKind::FillEllipse;
    fillShape(b, e.qt(), std::move(item));
}

namespace {

QPolygonF toPolygon(std::span<const PointI> pts) {
    QPolygonF out;
    out.reserve(qsizetype(pts.size()));
    for (const PointI& p : pts)
        out.append(QPointF(p.X, p.Y));
    return out;
}

QPainterPath polygonPath(const QPolygonF& pts, Qt::FillRule rule) {
    QPainterPath path;
    path.addPolygon(pts);
    path.closeSubpath();
    path.setFillRule(rule);
    return path;
}

} // namespace

void Graphics::drawPolygonI(const Pen* pen, std::span<const PointI> pts) {
    if (pts.size() < 2) return;
    const QPolygonF points = toPolygon(pts);
    TraceItem item;
    item.kind = TraceKind::DrawPolygon;
    if (surface_.trace())
        item.points = mapPoints(world_, {points.constData(), std::size_t(points.size())});
    strokeShape(pen, polygonPath(points, Qt::OddEvenFill), std::move(item));
}

void Graphics::fillPolygonI(const Brush* b, std::span<const PointI> pts, FillMode mode) {
    if (pts.size() < 3) return;
    const QPolygonF points = toPolygon(pts);
    TraceItem item;
    item.kind = TraceKind::FillPolygon;
    if (surface_.trace())
        item.points = mapPoints(world_, {points.constData(), std::size_t(points.size())});
    fillShape(b,
              polygonPath(points, mode == FillMode::Alternate ? Qt::OddEvenFill : Qt::WindingFill),
              std::move(item));
}

// ---- Images ---------------------------------------------------------------------------------

void Graphics::drawImageRectI(const Image* img, RectI r) {
    if (!img || img->qt().isNull()) return;
    QPainter* p = prepare();
    if (!p) return;
    // Images cover whole pixels: their corners sit on pixel edges, without the half-pixel shift.
    damageDevice(world_.mapRect(toQRectF(r)), 2);
    useTransform(*p, world_);
    p->drawImage(toQRectF(r), img->qt());
    if (surface_.trace()) {
        TraceItem item;
        item.kind = TraceKind::DrawImage;
        item.geometry = world_.map(rectPath(toQRectF(r)));
        item.bounds = item.geometry.boundingRect();
        item.imageSize = img->qt().size();
        traceState(item);
        record(std::move(item));
    }
}

void Graphics::drawImage(const Image* img, float x, float y) {
    if (!img || img->qt().isNull() || !finite(x) || !finite(y)) return;
    QPainter* p = prepare();
    if (!p) return;
    damageDevice(world_.mapRect(QRectF(QPointF(x, y), QSizeF(img->qt().size()))), 2);
    useTransform(*p, world_);
    p->drawImage(QPointF(x, y), img->qt());
    if (surface_.trace()) {
        TraceItem item;
        item.kind = TraceKind::DrawImage;
        item.geometry = world_.map(rectPath(QRectF(QPointF(x, y), QSizeF(img->qt().size()))));
        item.bounds = item.geometry.boundingRect();
        item.imageSize = img->qt().size();
        traceState(item);
        record(std::move(item));
    }
}

// ---- Text -----------------------------------------------------------------------------------

QFont Graphics::deviceFont(const Font& f) const {
    QFont q = f.qt();
    // Points are at 96 dpi on screen surfaces; print targets scale them to their resolution.
    const double px =
        f.points() * 96.0 / 72.0 * (surface_.isImage() ? 1.0 : surface_.dpiY() / 96.0);
    int dpi = surface_.isImage() ? 96 : surface_.device()->logicalDpiY();
    if (dpi <= 0) dpi = 96;
    q.setPointSizeF(px * 72.0 / dpi);
    const bool aa = textHint_ == TextRenderingHint::AntiAlias ||
                    textHint_ == TextRenderingHint::AntiAliasGridFit ||
                    textHint_ == TextRenderingHint::ClearTypeGridFit;
    q.setStyleStrategy(aa ? QFont::PreferAntialias : QFont::NoAntialias);
    return q;
}

// Text laid out for image surfaces, kept for the next measure or draw of the same text in the
// same font, rectangle and alignment: controls measure a label and then draw it, and draw the
// same labels pass after pass. Image surfaces lay text out at 96 dpi whatever the surface, so
// the layout does not depend on which one.
struct KeptLayout {
    QString text; // as given
    QFont font;
    RectF layout;
    StringAlignment align = StringAlignment::Near, lineAlign = StringAlignment::Near;
    std::unique_ptr<QTextLayout> tl;
    QRectF box;
    std::uint64_t used = 0;
};

namespace {

constexpr std::size_t MaxKeptLayouts = 64;
thread_local std::vector<KeptLayout> keptLayouts;
thread_local std::uint64_t keptLayoutClock = 0;

// Image surfaces measure at 96 dpi whatever their stored resolution.
QPaintDevice* textDevice(Surface& s, QPaintDevice* device) {
    return s.isImage() ? metricsFallback() : device;
}

bool sameRect(const RectF& a, const RectF& b) {
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
}

// A kept layout outlives the strings it was made for, whose characters may be a literal of a
// control library that is unloaded later: it keeps copies that own their characters.
QString OwnedCopy(const QString& s) {
    return QString(s.constData(), s.size());
}
QFont OwnedCopy(QFont f) {
    QStringList families;
    for (const QString& name : f.families())
        families << OwnedCopy(name);
    if (!families.isEmpty()) f.setFamilies(families);
    return f;
}

} // namespace

const KeptLayout* Graphics::laidOut(const QString& text, const Font& font, RectF layout,
                                    const StringFormat& fmt, std::unique_ptr<QTextLayout>& own,
                                    QRectF& box) {
    const QFont qfont = deviceFont(font);
    if (surface_.isImage()) {
        for (KeptLayout& k : keptLayouts)
            if (k.align == fmt.align && k.lineAlign == fmt.lineAlign &&
                sameRect(k.layout, layout) && k.text == text && k.font == qfont) {
                k.used = ++keptLayoutClock;
                box = k.box;
                return &k;
            }
    }
    if (!surface_.isImage()) {
        own = std::make_unique<QTextLayout>(prepareText(text), qfont, surface_.device());
        box = layoutText(*own, layout, fmt);
        return nullptr;
    }
    const QString keptText = OwnedCopy(text);
    const QFont keptFont = OwnedCopy(qfont);
    own = std::make_unique<QTextLayout>(prepareText(keptText), keptFont,
                                        textDevice(surface_, nullptr));
    box = layoutText(*own, layout, fmt);
    KeptLayout k{keptText,      keptFont,       layout, fmt.align,
                 fmt.lineAlign, std::move(own), box,    ++keptLayoutClock};
    if (keptLayouts.size() < MaxKeptLayouts) {
        keptLayouts.push_back(std::move(k));
        return &keptLayouts.back();
    }
    auto oldest = std::min_element(keptLayouts.begin(), keptLayouts.end(),
                                   [](const KeptLayout& a, const KeptLayout& b) {
                                       return a.used < b.used;
                                   });
    *oldest = std::move(k);
    return &*oldest;
}

RectF Graphics::measureString(const QString& text, const Font* font, RectF layout,
                              const StringFormat* fmt) {
    if (!font || !font->valid() || text.isEmpty() || !finite(layout.X) || !finite(layout.Y) ||
        !finite(layout.Width) || !finite(layout.Height))
        return {layout.X, layout.Y, 0, 0};
    std::unique_ptr<QTextLayout> own;
    QRectF box;
    laidOut(text, *font, layout, fmt ? *fmt : StringFormat{}, own, box);
    return {static_cast<float>(box.x()), static_cast<float>(box.y()),
            static_cast<float>(box.width()), static_cast<float>(box.height())};
}

void Graphics::drawString(const QString& text, const Font* font, RectF layout,
                          const StringFormat* fmt, const Brush* b) {
    if (!font || !font->valid() || !b || text.isEmpty() || !finite(layout.X) || !finite(layout.Y) ||
        !finite(layout.Width) || !finite(layout.Height))
        return;
    QPen pen;
    switch (b->kind()) {
    case BrushKind::Solid:
        pen = QPen(toQColor(static_cast<const SolidBrush*>(b)->color()));
        break;
    case BrushKind::LinearGradient: {
        const auto* lb = static_cast<const LineBrush*>(b);
        if (!lb->valid()) return;
        pen = QPen(QBrush(linearGradient(*lb)), 0);
        break;
    }
    case BrushKind::PathGradient:
        pen = QPen(toQColor(static_cast<const PathGradientBrush*>(b)->centerColor()));
        break;
    default:
        return;
    }
    QPainter* p = prepare();
    if (!p) return;
    const StringFormat format = fmt ? *fmt : StringFormat{};
    std::unique_ptr<QTextLayout> own;
    QRectF box;
    const KeptLayout* kept = laidOut(text, *font, layout, format, own, box);
    QTextLayout& tl = kept ? *kept->tl : *own;
    damageText(tl, *font, layout);
    useTransform(*p, world_);
    p->setPen(pen);
    penKnown_ = false;
    if (layout.Width > 0 && layout.Height > 0) {
        // A bounded layout rectangle clips the text.
        p->save();
        p->setClipRect(QRectF(layout.X, layout.Y, layout.Width, layout.Height), Qt::IntersectClip);
        tl.draw(p, QPointF());
        p->restore();
    } else {
        tl.draw(p, QPointF());
    }
    if (surface_.trace()) {
        TraceItem item;
        item.kind = TraceKind::DrawString;
        item.geometry = world_.map(rectPath(box));
        item.bounds = item.geometry.boundingRect();
        traceBrush(item, *b);
        traceState(item);
        item.text = text;
        item.fontFamily = font->familyName();
        item.fontPoints = font->points();
        item.fontStyle = font->style();
        item.align = format.align;
        item.lineAlign = format.lineAlign;
        item.layout = layout;
        record(std::move(item));
    }
}

} // namespace vgk

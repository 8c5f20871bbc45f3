// Surfaces (device contexts), their handles, block copies and device capabilities.
#include "platform/surface/surface.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vgk {

namespace {

std::unordered_map<std::uint32_t, Surface*>& registry() {
    static std::unordered_map<std::uint32_t, Surface*> r;
    return r;
}

std::uint32_t allocateHandle(Surface* s) {
    static std::uint32_t next = 0x00100000;
    auto& r = registry();
    do {
        next += 4;
        if (next < 0x00100000) next = 0x00100004; // wrapped: stay clear of small values and 0
    } while (r.count(next));
    r.emplace(next, s);
    return next;
}

constexpr int kMaxSide = 32767;
constexpr long long kMaxPixels = 1LL << 27;

// A fresh bitmap: opaque black, 96 dots per inch.
QImage makeImage(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide ||
        static_cast<long long>(w) * h > kMaxPixels)
        return {};
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) return {};
    img.fill(0xFF000000);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

} // namespace

// ---- Damage ---------------------------------------------------------------------------------

namespace {

// Qt's own rectangle union and containment are out of line; these run per drawing call.
[[gnu::always_inline]] inline long long area(const QRect& r) {
    return (long long)(r.right() - r.left() + 1) * (r.bottom() - r.top() + 1);
}

[[gnu::always_inline]] inline QRect united(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

[[gnu::always_inline]] inline bool covers(const QRect& a, const QRect& b) {
    return a.left() <= b.left() && a.top() <= b.top() && a.right() >= b.right() &&
           a.bottom() >= b.bottom();
}

} // namespace

bool Damage::holds(const QRect& r) const {
    if (all_) return true;
    for (int i = 0; i < count_; ++i)
        if (covers(rects_[i], r)) return true;
    return false;
}

void Damage::add(QRect r) {
    if (r.isEmpty() || holds(r)) return;
    // Join every rectangle whose union with r covers little more than the two apart (touching
    // and overlapping neighbours), again after each join, as the union reaches further. Thin
    // strokes across a large block stay rectangles of their own.
    constexpr long long Slack = 256; // pixels a join may add: what another copy costs about
    long long rArea = area(r);
    for (int i = 0; i < count_;) {
        const QRect u = united(r, rects_[i]);
        const long long uArea = area(u);
        if (uArea <= rArea + area(rects_[i]) + Slack) {
            r = u;
            rArea = uArea;
            rects_[i] = rects_[--count_];
            i = 0;
            continue;
        }
        ++i;
    }
    if (count_ == MaxRects) {
        // Full: join the rectangle whose union with r grows the covered area least; that union
        // may now hold others, which go.
        int best = 0;
        long long bestGrowth = -1;
        for (int i = 0; i < count_; ++i) {
            const long long growth = area(united(r, rects_[i])) - area(rects_[i]);
            if (bestGrowth < 0 || growth < bestGrowth) {
                bestGrowth = growth;
                best = i;
            }
        }
        r = united(r, rects_[best]);
        rects_[best] = rects_[--count_];
        for (int i = 0; i < count_;) {
            if (covers(r, rects_[i])) {
                rects_[i] = rects_[--count_];
                continue;
            }
            ++i;
        }
    }
    rects_[count_++] = r;
}

Surface::Surface(int width, int height)
    : handle_(allocateHandle(this)), image_(makeImage(width, height)) {
    damage_.addAll();
}

Surface::Surface(QPaintDevice* device, int dpiX, int dpiY)
    : handle_(allocateHandle(this)), device_(device), dpiX_(dpiX > 0 ? dpiX : 96),
      dpiY_(dpiY > 0 ? dpiY : 96) {
    damage_.addAll();
}

Surface::~Surface() {
    endPainting();
    painter_.reset();
    registry().erase(handle_);
}

Surface* Surface::fromHandle(std::uint32_t hdc) {
    if (hdc == 0) return nullptr;
    const auto it = registry().find(hdc);
    return it == registry().end() ? nullptr : it->second;
}

int Surface::width() const {
    return device_ ? device_->width() : image_.width();
}

int Surface::height() const {
    return device_ ? device_->height() : image_.height();
}

void Surface::resize(int width, int height) {
    if (device_) return;
    endPainting();
    QImage next = makeImage(width, height);
    if (!next.isNull() && !image_.isNull()) {
        const int rows = std::min(next.height(), image_.height());
        const int bytes = std::min(next.width(), image_.width()) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(next.scanLine(y), image_.constScanLine(y), bytes);
    }
    image_ = std::move(next);
    damage_.addAll();
}

QImage& Surface::image() {
    endPainting();
    damage_.addAll();
    return image_;
}

const QImage& Surface::image() const {
    endPainting();
    return image_;
}

QPaintDevice* Surface::paintDevice() {
    endPainting();
    damage_.addAll();
    return device();
}

void Surface::addDamage(const QRect& r) {
    if (!damage_.all()) damage_.add(r & QRect(0, 0, width(), height()));
}

void Surface::finish() {
    endPainting();
}

void Surface::setDpi(int x, int y) {
    if (x > 0) dpiX_ = x;
    if (y > 0) dpiY_ = y;
}

QPainter* Surface::painterFor(const Graphics* g, bool& fresh) {
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive()) {
        if (isImage() ? image_.isNull() : (beginFailed_ || !device_)) return nullptr;
        if (!painter_->begin(device())) {
            if (!isImage()) beginFailed_ = true;
            return nullptr;
        }
        owner_ = nullptr;
    }
    fresh = owner_ != g;
    owner_ = g;
    return painter_.get();
}

void Surface::graphicsEnded(const Graphics* g) {
    --graphics_;
    if (owner_ == g) owner_ = nullptr;
    // An image is finished when its last Graphics ends; a device keeps its page open.
    if (graphics_ <= 0 && isImage()) endPainting();
}

void Surface::endPainting() const {
    if (painter_ && painter_->isActive()) painter_->end();
    owner_ = nullptr;
}

// ---- Block copies ---------------------------------------------------------------------------

namespace {

// Runs the copy through the destination's painter (a device, a stretch), keeping the state of
// the Graphics whose painter it is.
template <class F> void paintOn(Surface& dst, QPainter* p, F&& draw) {
    p->save();
    p->resetTransform();
    p->setClipping(false);
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (dst.isImage()) p->setCompositionMode(QPainter::CompositionMode_Source);
    draw(*p);
    p->restore();
}

} // namespace

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    if (!src.isImage() || src.image_.isNull() || w <= 0 || h <= 0) return;
    // Clip the block to both surfaces, in 64 bits so that no coordinate can overflow.
    long long dx = x, dy = y, ssx = sx, ssy = sy, bw = w, bh = h;
    const auto clip = [](long long& d, long long& s, long long& len, long long dLimit,
                         long long sLimit) {
        if (s < 0) {
            d -= s;
            len += s;
            s = 0;
        }
        if (d < 0) {
            s -= d;
            len += d;
            d = 0;
        }
        len = std::min({len, sLimit - s, dLimit - d});
    };
    clip(dx, ssx, bw, dst.width(), src.image_.width());
    clip(dy, ssy, bh, dst.height(), src.image_.height());
    if (bw <= 0 || bh <= 0) return;
    dst.addDamage(QRect(int(dx), int(dy), int(bw), int(bh)));

    if (!dst.isImage()) {
        const Graphics* owner = dst.owner_;
        bool fresh = false;
        QPainter* p = dst.painterFor(nullptr, fresh);
        if (!p) return;
        paintOn(dst, p, [&](QPainter& q) {
            q.drawImage(QPointF(dx, dy), src.image_, QRectF(ssx, ssy, bw, bh));
        });
        dst.owner_ = owner;
        return;
    }
    if (dst.image_.isNull()) return;
    // Writing the pixels must not detach the image from a painter drawing on it.
    if (!dst.image_.isDetached()) dst.endPainting();
    const qsizetype srcStride = src.image_.bytesPerLine(), dstStride = dst.image_.bytesPerLine();
    const uchar* s = src.image_.constBits() + ssy * srcStride + ssx * 4;
    uchar* d = dst.image_.bits() + dy * dstStride + dx * 4;
    const std::size_t bytes = static_cast<std::size_t>(bw) * 4;
    if (&dst == &src && dy > ssy) {
        for (long long row = bh - 1; row >= 0; --row)
            std::memmove(d + row * dstStride, s + row * srcStride, bytes);
    } else {
        for (long long row = 0; row < bh; ++row)
            std::memmove(d + row * dstStride, s + row * srcStride, bytes);
    }
}

namespace {

// A few values in order (std::sort on so short an array draws a false out-of-bounds warning).
template <class T> void insertionSort(T* v, int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && v[j] < v[j - 1]; --j)
            std::swap(v[j], v[j - 1]);
}

// One row's span of pixels (a multiple of 4 bytes; the two never overlap). The strips of
// one-pixel lines are a few pixels wide, hundreds of rows tall: those are copied in line, in
// 16-byte pieces (the last one may overlap the one before), without the library call.
inline void copyRow(uchar* d, const uchar* s, std::size_t bytes) {
    if (bytes > 64) {
        std::memcpy(d, s, bytes);
    } else if (bytes >= 16) {
        std::size_t at = 0;
        for (; at + 16 < bytes; at += 16)
            std::memcpy(d + at, s + at, 16);
        std::memcpy(d + bytes - 16, s + bytes - 16, 16);
    } else {
        for (std::size_t at = 0; at < bytes; at += 4)
            std::memcpy(d + at, s + at, 4);
    }
}

} // namespace

void CopyRects(Surface& dst, const Surface& src, std::span<const QRect> rects) {
    // The rectangles first: they may be the destination's damage, which the copies add to.
    constexpr std::size_t Few = Damage::MaxRects;
    const bool direct = rects.size() <= Few && &dst != &src && src.isImage() && dst.isImage() &&
                        !src.image_.isNull() && !dst.image_.isNull() &&
                        src.image_.format() == dst.image_.format() && src.image_.depth() == 32;
    if (!direct) {
        const std::vector<QRect> each(rects.begin(), rects.end());
        for (const QRect& r : each)
            BitBlt(dst, r.x(), r.y(), r.width(), r.height(), src, r.x(), r.y());
        return;
    }
    const QRect both(0, 0, std::min(dst.image_.width(), src.image_.width()),
                     std::min(dst.image_.height(), src.image_.height()));
    QRect cut[Few];
    int n = 0;
    for (const QRect& r : rects) {
        const QRect c = r & both;
        if (!c.isEmpty()) cut[n++] = c;
    }
    if (n == 0) return;
    // Writing the pixels must not detach the image from a painter drawing on it.
    if (!dst.image_.isDetached()) dst.endPainting();
    const qsizetype srcStride = src.image_.bytesPerLine(), dstStride = dst.image_.bytesPerLine();
    const uchar* const s = src.image_.constBits();
    uchar* const d = dst.image_.bits();
    // Bands of rows over which the same rectangles lie; in each, their spans along the rows
    // joined where they overlap or touch, so that no pixel is copied twice.
    int edges[2 * Few];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        edges[m++] = cut[i].top();
        edges[m++] = cut[i].bottom() + 1;
    }
    insertionSort(edges, m);
    m = int(std::unique(edges, edges + m) - edges);
    for (int e = 0; e + 1 < m; ++e) {
        const int top = edges[e], end = edges[e + 1];
        std::pair<int, int> spans[Few]; // [left, right) in pixels
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (cut[i].top() <= top && cut[i].bottom() >= top)
                spans[k++] = {cut[i].left(), cut[i].right() + 1};
        insertionSort(spans, k);
        int joined = 0;
        for (int i = 0; i < k; ++i) {
            if (joined > 0 && spans[i].first <= spans[joined - 1].second)
                spans[joined - 1].second = std::max(spans[joined - 1].second, spans[i].second);
            else
                spans[joined++] = spans[i];
        }
        for (int y = top; y < end; ++y)
            for (int i = 0; i < joined; ++i) {
                const qsizetype from = qsizetype(spans[i].first) * 4;
                copyRow(d + y * dstStride + from, s + y * srcStride + from,
                        std::size_t(spans[i].second - spans[i].first) * 4);
            }
    }
    for (int i = 0; i < n; ++i)
        dst.addDamage(cut[i]);
}

void StretchBlt(Surface& dst, RectI d, const Surface& s, RectI sr) {
    if (!s.isImage() || s.image_.isNull()) return;
    if (d.Width == 0 || d.Height == 0 || sr.Width == 0 || sr.Height == 0) return;
    if (dst.isImage() && dst.image_.isNull()) return;
    const QRect target = QRect(d.X, d.Y, d.Width, d.Height).normalized();
    const QRect source = QRect(sr.X, sr.Y, sr.Width, sr.Height).normalized();
    const bool flipX = (d.Width < 0) != (sr.Width < 0), flipY = (d.Height < 0) != (sr.Height < 0);
    QImage from = s.image_;
    QRectF fromRect(source);
    if (flipX || flipY || &dst == &s) {
        // Mirrored, or read from the surface being written: copy the block first.
        from = s.image_.copy(source);
        if (flipX || flipY) from = from.mirrored(flipX, flipY);
        fromRect = QRectF(0, 0, from.width(), from.height());
    }
    // The target's pixels, and one more around them for the edges of a scaled copy.
    dst.addDamage((target & QRect(0, 0, dst.width(), dst.height())).adjusted(-1, -1, 1, 1));
    const Graphics* owner = dst.owner_;
    const bool hadPainter = dst.painter_ && dst.painter_->isActive();
    bool fresh = false;
    QPainter* p = dst.painterFor(nullptr, fresh);
    if (!p) return;
    paintOn(dst, p, [&](QPainter& q) { q.drawImage(QRectF(target), from, fromRect); });
    dst.owner_ = owner;
    if (!hadPainter && dst.isImage() && dst.graphics_ <= 0) dst.endPainting();
}

int GetDeviceCaps(const Surface& s, int cap) {
    switch (cap) {
    case LOGPIXELSX:
        return s.dpiX();
    case LOGPIXELSY:
        return s.dpiY();
    case HORZRES:
        return s.width();
    case VERTRES:
        return s.height();
    default:
        return 0;
    }
}

} // namespace vgk

// The column span writer and the thin stroke of column segments.
#include "platform/draw/column_span.h"

#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "platform/draw/vector_state.h"
#include "platform/surface/surface.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include <emmintrin.h>

namespace vgk {

namespace {

// Half coverage: a flat end at a pixel centre covers half of its pixel.
constexpr int HalfCoverage = 127;

// The painter's product of a byte and a coverage (detail::ByteMul, one channel) rounds so that
// the colour at half coverage over itself stays the colour, in every channel.
constexpr bool HalfOverItselfStays() {
    const auto mul = [](int x, int a) {
        const int t = x * a;
        return (t + (t >> 8) + 0x80) >> 8;
    };
    for (int v = 0; v < 256; ++v)
        if (mul(v, HalfCoverage) + mul(v, 255 - HalfCoverage) != v) return false;
    return true;
}
static_assert(HalfOverItselfStays());

// A point on a pixel centre, as whole numbers; false for anything else (the conversion of a
// value out of int's range or no number gives INT_MIN, which converts back to another value).
bool WholePoint(QPointF p, QPoint& out) {
    const __m128d v = _mm_set_pd(p.y(), p.x());
    const __m128i whole = _mm_cvttpd_epi32(v);
    const auto both = std::uint64_t(_mm_cvtsi128_si64(whole));
    out = QPoint(int(std::uint32_t(both)), int(std::uint32_t(both >> 32)));
    return _mm_movemask_pd(_mm_cmpeq_pd(_mm_cvtepi32_pd(whole), v)) == 3;
}
bool WholePoint(QPoint p, QPoint& out) {
    out = p;
    return true;
}

// The points as the painter takes them.
std::span<const QPointF> PointsF(std::span<const QPointF> pts) {
    return pts;
}
std::span<const QPointF> PointsF(std::span<const QPoint> pts) {
    thread_local std::vector<QPointF> converted;
    converted.assign(pts.begin(), pts.end());
    return converted;
}

// 65536 / length, truncated, for the lengths of most segments.
struct Quotients {
    std::int32_t of[256] = {};
    constexpr Quotients() {
        for (int length = 1; length < 256; ++length)
            of[length] = 65536 / length;
    }
};
constexpr Quotients kQuotients;

int Quotient(int length) {
    return length < 256 ? kQuotients.of[length] : int(65536u / unsigned(length));
}

// detail::ByteMul on eight 16-bit channels.
__m128i ByteMul8(__m128i x, __m128i a) {
    __m128i t = _mm_mullo_epi16(x, a);
    t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
    t = _mm_add_epi16(t, _mm_set1_epi16(0x80));
    return _mm_srli_epi16(t, 8);
}

// A step of a join covers its first pixel by 255 - f and the next by f (f the position's
// fraction): what each keeps of itself, f and 255 - f, for the four channels of each.
struct Rests {
    alignas(16) std::uint16_t of[256][8] = {};
    constexpr Rests() {
        for (int f = 0; f < 256; ++f)
            for (int c = 0; c < 4; ++c) {
                of[f][c] = std::uint16_t(f);
                of[f][4 + c] = std::uint16_t(255 - f);
            }
    }
};
constexpr Rests kRests;

// The same at the two ends of a join, where the pen covers half: 255 - (255 - f) / 2 and
// 255 - f / 2.
struct HalfRests : Rests {
    constexpr HalfRests() {
        for (int f = 0; f < 256; ++f)
            for (int c = 0; c < 4; ++c) {
                of[f][c] = std::uint16_t(255 - ((255 - f) >> 1));
                of[f][4 + c] = std::uint16_t(255 - (f >> 1));
            }
    }
};
constexpr HalfRests kHalfRests;

// Per number of segments n (1 .. 3) of a run, how many of them end on each of its points (the
// points in four lanes, the last one repeated, the repeats ending none).
struct EndWeights {
    alignas(16) std::int32_t of[4][4] = {};
    constexpr EndWeights() {
        for (int n = 1; n < 4; ++n)
            for (int i = 0; i <= n; ++i)
                of[n][i] = i == 0 || i == n ? 1 : 2;
    }
};
constexpr EndWeights kEndWeights;

// a where the mask is set, else b.
__m128i Select(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// The pixels *p and p[next], their channels widened to 16 bits.
__m128i LoadTwo(const std::uint32_t* p, qsizetype next) {
    // One by one: a pixel just written on its own is then passed on from the store, where
    // reading two at once would wait for it to reach the cache.
    const __m128i two =
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p[0])), _mm_cvtsi32_si128(int(p[next])));
    return _mm_unpacklo_epi8(two, _mm_setzero_si128());
}

// The colour over *p and p[next]: the colour's products (two pixels, colours) plus each
// pixel's product with what it keeps (rests, widened). No channel sum exceeds 255, so coverage
// 0 keeps the pixel and 255 stores the colour, as put() does.
void OverTwo(std::uint32_t* p, qsizetype next, __m128i rests, __m128i colours) {
    const __m128i kept = ByteMul8(LoadTwo(p, next), rests);
    const __m128i out = _mm_add_epi32(_mm_packus_epi16(kept, kept), colours);
    if (next == 1) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), out);
    } else {
        p[0] = std::uint32_t(_mm_cvtsi128_si32(out));
        p[next] = std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(out, 4)));
    }
}

// The steps j = from .. to of a join whose two pixels lie inside the clip, base the pixel at
// its first step (t0, u0), next the distance from a pixel to the one beside it along t, stepU
// the distance of one step. Its two ends, steps 0 and length, cover at half.
template <bool Across>
void StepJoin(std::uint32_t* base, qsizetype stride, const std::uint64_t* pairs,
              const std::uint64_t* halfPairs, int inc, int length, int from, int to) {
    const qsizetype next = Across ? stride : 1, stepU = Across ? 1 : stride;
    const auto step = [&](std::uint32_t* row, int pos, const Rests& rests,
                          const std::uint64_t* colours) {
        const int f = (pos & 0xffff) >> 8;
        OverTwo(row + qsizetype(pos >> 16) * next, next,
                _mm_load_si128(reinterpret_cast<const __m128i*>(rests.of[f])),
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(colours + f)));
    };
    int j = from;
    if (j == 0) {
        step(base, 0, kHalfRests, halfPairs);
        ++j;
    }
    const int inner = std::min(to, length - 1);
    if (j <= inner) {
        // Between the ends the position stays between the same two pixels (0 <= |pos| <
        // 65536): the first of them one back where the join goes back along t.
        std::uint32_t* row = base + qsizetype(j) * stepU + qsizetype(inc >> 31) * next;
        std::uint32_t* const last = row + qsizetype(inner - j) * stepU;
        for (int pos = j * inc;; pos += inc, row += stepU) {
            const int f = (pos >> 8) & 0xff;
            OverTwo(row, next, _mm_load_si128(reinterpret_cast<const __m128i*>(kRests.of[f])),
                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pairs + f)));
            if (row == last) break;
        }
    }
    if (to == length) step(base + qsizetype(length) * stepU, length * inc, kHalfRests, halfPairs);
}

// count >= 0 pixels from p on, step pixels apart, set to the colour: four at a time, the last
// four ending on the last pixel.
void Fill(std::uint32_t* p, qsizetype step, int count, std::uint32_t color) {
    if (count < 4) {
        for (; count > 0; --count, p += step)
            *p = color;
        return;
    }
    const auto four = [&](std::uint32_t* q) {
        q[0] = color;
        q[step] = color;
        q[2 * step] = color;
        q[3 * step] = color;
    };
    std::uint32_t* const last = p + qsizetype(count - 4) * step;
    for (; p < last; p += 4 * step)
        four(p);
    four(last);
}

// Rows from .. to of Width pixels from `column` on (one, or whole fours) set to the colour, but
// for the rows skip0 .. skip1 among them (none where skip0 > skip1).
template <int Width>
void FillRows(std::uint32_t* column, qsizetype stride, int from, int to, int skip0, int skip1,
              std::uint32_t color) {
    static_assert(Width == 1 || Width % 4 == 0);
    const auto rows = [&](int a, int b) {
        if (a > b) return;
        if constexpr (Width == 1) {
            Fill(column + qsizetype(a) * stride, stride, b - a + 1, color);
        } else {
            const __m128i four = _mm_set1_epi32(int(color));
            std::uint32_t* row = column + qsizetype(a) * stride;
            for (int y = a; y <= b; ++y, row += stride)
                for (int i = 0; i < Width; i += 4)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), four);
        }
    };
    if (skip0 > skip1) {
        rows(from, to);
        return;
    }
    rows(from, std::min(to, skip0 - 1));
    rows(std::max(from, skip1 + 1), to);
}

// Column fills of one colour may be gathered when neither their order nor what is blended over
// them after they come changes their pixels: the colour c at any coverage a over a pixel of the
// colour, c * a / 255 + c * (255 - a) / 255 rounded per channel as put() rounds, is c again.
bool OverItselfStays(std::uint32_t color) {
    // Per channel value, worked out once.
    static const std::array<bool, 256> stays = [] {
        std::array<bool, 256> out{};
        for (std::uint32_t v = 0; v < 256; ++v) {
            out[v] = true;
            for (std::uint32_t a = 0; a < 256; ++a)
                if ((detail::ByteMul(v, a) & 0xFFu) + (detail::ByteMul(v, 255u - a) & 0xFFu) != v)
                    out[v] = false;
        }
        return out;
    }();
    return stays[color & 0xFFu] && stays[(color >> 8) & 0xFFu] && stays[(color >> 16) & 0xFFu] &&
           stays[color >> 24];
}

// The way this thread's dense lines go (see DenseLinesRoad).
thread_local DenseLinesRoad tRoad;

} // namespace

void ColumnRows::add(int x, int from, int to) {
    if (from > to) return;
    int& f = from_[std::size_t(x)];
    int& e = to_[std::size_t(x)];
    if (f > e || (from <= e + 1 && to + 1 >= f)) {
        f = std::min(f, from);
        e = std::max(e, to);
    } else if (to - from > e - f) {
        f = from;
        e = to;
    }
}

void ColumnRows::add(const ColumnRows& rows) {
    const int n = std::min(width(), rows.width());
    for (int x = 0; x < n; ++x)
        add(x, rows.from(x), rows.to(x));
}

void SetDenseLinesRoad(DenseLinesRoad road) {
    tRoad = road;
}

// addPolyline takes a stretch of points on the image down one column as one run when the
// segment before it and the one after it are not down that column (or are not taken): the
// chain() of its points, which sets every row strictly between its lowest and highest point
// (inside the clip) where one of its segments runs from the one to the other. Stretches of
// more segments than a run gathers, or with a segment of no length, are left out.
void ColumnSpan::recordFills(std::span<const QPoint> pts, ColumnRows& filled) const {
    if (!bits_) return;
    const int tMin = clip_.left(), tMax = clip_.right();
    const int uMin = clip_.top(), uMax = clip_.bottom();
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n;) {
        if (!onImage(pts[i])) {
            ++i;
            continue;
        }
        const int x = pts[i].x();
        int lo = pts[i].y(), hi = lo, longest = 0;
        bool still = false; // a segment of no length
        std::size_t j = i + 1;
        for (; j < n && pts[j].x() == x && onImage(pts[j]); ++j) {
            const int y = pts[j].y(), d = std::abs(y - pts[j - 1].y());
            still = still || d == 0;
            longest = std::max(longest, d);
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        const std::size_t segments = j - 1 - i;
        if (!still && segments >= 1 && segments <= std::size_t(MaxChain) && longest == hi - lo &&
            x >= tMin && x <= tMax)
            filled.add(x, std::max(lo + 1, uMin), std::min(hi - 1, uMax));
        i = j;
    }
}

void ColumnSpan::leaveCovered(const ColumnRows* covered) {
    covered_ = covered && covered->width() == width_ ? covered : nullptr;
}

ColumnSpan::ColumnSpan(QImage& image, QRect clip, std::uint32_t opaqueColor) {
    std::fill(std::begin(fillFrom_), std::end(fillFrom_), INT_MAX);
    std::fill(std::begin(fillTo_), std::end(fillTo_), INT_MIN);
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied ||
        (opaqueColor >> 24) != 0xFFu)
        return;
    width_ = image.width();
    height_ = image.height();
    clip_ = clip & image.rect();
    if (clip_.isEmpty()) return;
    ClearUpperVectorState();
    bits_ = reinterpret_cast<std::uint32_t*>(image.bits());
    stride_ = image.bytesPerLine() / 4;
    color_ = opaqueColor;
    stable_ = OverItselfStays(color_);
    for (std::uint32_t c = 0; c < 256; ++c)
        scaled_[c] = detail::ByteMul(color_, c);
    for (int f = 0; f < 256; ++f)
        pairs_[f] = scaled_[255 - f] | std::uint64_t(scaled_[f]) << 32;
    // At half, f and f + 1 (f even) cover alike: (255 - f) / 2 = 127 - f / 2.
    for (int h = 0; h < 128; ++h) {
        const std::uint64_t pair = scaled_[127 - h] | std::uint64_t(scaled_[h]) << 32;
        halfPairs_[2 * h] = halfPairs_[2 * h + 1] = pair;
    }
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
    Fill(base + qsizetype(from) * step, step, to - from + 1, color_);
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
    // The step along t and the position relative to t0 stay within +-65536.
    const int inc = dt * Quotient(length);
    const int jFrom = std::max(0, uMin - u0), jTo = std::min(length, uMax - u0);
    if (jFrom > jTo) return;
    // The position stays between t0 and t0 + dt, its second pixel one further.
    if (std::min(t0, t0 + dt) >= tMin && std::max(t0, t0 + dt) + 1 <= tMax) {
        if (!across && covered_) {
            // The steps whose pixels a later drawing sets, in all three columns they lie in,
            // are left out.
            const int c = std::min(t0, t0 + dt);
            const int c0 = std::max({coveredFrom(c), coveredFrom(c + 1), coveredFrom(c + 2)});
            const int c1 = std::min({coveredTo(c), coveredTo(c + 1), coveredTo(c + 2)});
            const int k0 = c0 <= c1 ? std::max(jFrom, c0 - u0) : jTo + 1;
            const int k1 = c0 <= c1 ? std::min(jTo, c1 - u0) : jFrom - 1;
            if (k0 <= k1) {
                std::uint32_t* const base = bits_ + qsizetype(u0) * stride_ + t0;
                if (jFrom < k0)
                    StepJoin<false>(base, stride_, pairs_, halfPairs_, inc, length, jFrom, k0 - 1);
                if (k1 < jTo)
                    StepJoin<false>(base, stride_, pairs_, halfPairs_, inc, length, k1 + 1, jTo);
                return;
            }
        }
        if (across)
            StepJoin<true>(bits_ + qsizetype(t0) * stride_ + u0, stride_, pairs_, halfPairs_, inc,
                           length, jFrom, jTo);
        else
            StepJoin<false>(bits_ + qsizetype(u0) * stride_ + t0, stride_, pairs_, halfPairs_, inc,
                            length, jFrom, jTo);
        return;
    }
    for (int j = jFrom; j <= jTo; ++j) {
        const int pos = j * inc;
        const int t = t0 + (pos >> 16);
        const int f = (pos & 0xffff) >> 8;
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

void ColumnSpan::join(QPoint a, QPoint b) {
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    // Along y unless the segment is the longer along x; one pixel along both is either.
    const bool across = std::abs(dx) > std::abs(dy);
    const int ua = across ? a.x() : a.y(), ub = across ? b.x() : b.y();
    const int ta = across ? a.y() : a.x(), tb = across ? b.y() : b.x();
    // From the end nearer u's origin, chosen without a branch (either way is as likely).
    const bool forward = ua <= ub;
    steep(across, forward ? ta : tb, std::min(ua, ub), forward ? tb - ta : ta - tb,
          std::max(ua, ub));
}

// Every pixel strictly between the lowest and the highest point lies inside a segment, which
// leaves it the colour, and the colour covered by half again stays the colour; so does a
// point's pixel that a segment passes through. A point's pixel no segment passes through is
// what it was, covered by half once for each segment that ends on it. The same pixel met twice
// among the points gets the same value both times.
void ColumnSpan::chain(bool across, int t, const int* us, int n) {
    const int tMin = across ? clip_.top() : clip_.left();
    const int tMax = across ? clip_.bottom() : clip_.right();
    const int uMin = across ? clip_.left() : clip_.top();
    const int uMax = across ? clip_.right() : clip_.bottom();
    if (!bits_ || t < tMin || t > tMax) return;
    const qsizetype step = across ? 1 : stride_;
    std::uint32_t* const base = across ? bits_ + qsizetype(t) * stride_ : bits_ + t;
    // The points in four lanes, the last one repeated.
    const int p0 = us[0], p1 = us[1], p2 = us[std::min(n, 2)], p3 = us[std::min(n, 3)];
    const __m128i points = _mm_setr_epi32(p0, p1, p2, p3);
    const int lo = std::min(std::min(p0, p1), std::min(p2, p3));
    const int hi = std::max(std::max(p0, p1), std::max(p2, p3));
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_unpacklo_epi8(_mm_set1_epi32(int(scaled_[HalfCoverage])), zero);
    const __m128i rest = _mm_set1_epi16(255 - HalfCoverage);
    // Widened pixels covered by half.
    const auto cover16 = [&](__m128i v) { return _mm_add_epi16(half, ByteMul8(v, rest)); };
    const int from = std::max(lo + 1, uMin), to = std::min(hi - 1, uMax);
    // Mostly one segment runs from the lowest point to the highest: every point between is
    // passed through, and only the pixels of those two keep something of what they were,
    // covered by half once for each segment ending there.
    const int longest = std::max(std::max(std::abs(p1 - p0), std::abs(p2 - p1)), std::abs(p3 - p2));
    if (longest == hi - lo) {
        const __m128i weights = _mm_load_si128(reinterpret_cast<const __m128i*>(kEndWeights.of[n]));
        const __m128i onLo = _mm_and_si128(_mm_cmpeq_epi32(points, _mm_set1_epi32(lo)), weights);
        const __m128i onHi = _mm_and_si128(_mm_cmpeq_epi32(points, _mm_set1_epi32(hi)), weights);
        // The segments ending on the lowest point (low half) and on the highest (high half).
        const __m128i counts = _mm_sad_epu8(_mm_packs_epi32(onLo, onHi), zero);
        std::uint32_t* const atLo = base + qsizetype(lo) * step;
        std::uint32_t* const atHi = base + qsizetype(hi) * step;
        __m128i d = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(*atLo)), _mm_cvtsi32_si128(int(*atHi))), zero);
        d = cover16(d);
        const __m128i twice = _mm_shuffle_epi32(_mm_cmpgt_epi32(counts, _mm_set1_epi32(1)), 0xA0);
        d = Select(twice, cover16(d), d);
        const __m128i thrice = _mm_shuffle_epi32(_mm_cmpgt_epi32(counts, _mm_set1_epi32(2)), 0xA0);
        if (_mm_movemask_epi8(thrice)) d = Select(thrice, cover16(d), d);
        const __m128i out = _mm_packus_epi16(d, d);
        int uMinOut = INT_MAX, uMaxOut = INT_MIN; // rows left to a later drawing
        // Every pixel between ends as the colour: down a column that fill may be written later.
        if (across) {
            Fill(base + qsizetype(from) * step, step, to - from + 1, color_);
        } else {
            // Less the rows a later drawing sets.
            const int c0 = coveredFrom(t), c1 = coveredTo(t);
            if (c0 > c1) {
                fillDown(t, from, to);
            } else {
                if (from < c0) fillDown(t, from, std::min(to, c0 - 1));
                if (c1 < to) fillDown(t, std::max(from, c1 + 1), to);
                uMinOut = c0;
                uMaxOut = c1;
            }
        }
        const auto mine = [&](int u) {
            return u >= uMin && u <= uMax && (u < uMinOut || u > uMaxOut);
        };
        if (mine(lo)) *atLo = std::uint32_t(_mm_cvtsi128_si32(out));
        if (mine(hi)) *atHi = std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(out, 4)));
        return;
    }
    // The segments (from each point to the next) as their lowest and highest point, those past
    // the last as nothing any pixel lies in or on.
    const __m128i next = _mm_setr_epi32(p1, p2, p3, p3);
    const __m128i falls = _mm_cmpgt_epi32(points, next);
    const __m128i pending = _mm_cmpgt_epi32(_mm_set1_epi32(n), _mm_setr_epi32(0, 1, 2, 3));
    const __m128i segLo = Select(pending, Select(falls, next, points), _mm_set1_epi32(INT_MAX));
    const __m128i segHi = Select(pending, Select(falls, points, next), _mm_set1_epi32(INT_MIN));
    __m128i passed = _mm_setzero_si128(), ends = _mm_setzero_si128();
    const auto segment = [&](__m128i lo, __m128i hi) {
        passed = _mm_or_si128(passed, _mm_and_si128(_mm_cmpgt_epi32(points, lo),
                                                    _mm_cmpgt_epi32(hi, points)));
        ends = _mm_sub_epi32(ends, _mm_or_si128(_mm_cmpeq_epi32(points, lo),
                                                _mm_cmpeq_epi32(points, hi)));
    };
    segment(_mm_shuffle_epi32(segLo, 0x00), _mm_shuffle_epi32(segHi, 0x00));
    segment(_mm_shuffle_epi32(segLo, 0x55), _mm_shuffle_epi32(segHi, 0x55));
    segment(_mm_shuffle_epi32(segLo, 0xAA), _mm_shuffle_epi32(segHi, 0xAA));
    // Every point lies on the image, inside the clip or not.
    std::uint32_t* const at[4] = {base + qsizetype(p0) * step, base + qsizetype(p1) * step,
                                  base + qsizetype(p2) * step, base + qsizetype(p3) * step};
    __m128i d = _mm_setr_epi32(int(*at[0]), int(*at[1]), int(*at[2]), int(*at[3]));
    d = Select(passed, _mm_set1_epi32(int(color_)), d);
    // Covered by half once for each end (a point is the end of one segment at least; where a
    // segment passes through, the colour stays the colour), three times only where the run
    // goes back and forth over one stretch.
    const auto cover = [&](__m128i v) {
        return _mm_packus_epi16(cover16(_mm_unpacklo_epi8(v, zero)),
                                cover16(_mm_unpackhi_epi8(v, zero)));
    };
    d = cover(d);
    d = Select(_mm_cmpgt_epi32(ends, _mm_set1_epi32(1)), cover(d), d);
    const __m128i thrice = _mm_cmpgt_epi32(ends, _mm_set1_epi32(2));
    if (_mm_movemask_epi8(thrice)) d = Select(thrice, cover(d), d);
    alignas(16) std::uint32_t value[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(value), d);
    Fill(base + qsizetype(from) * step, step, to - from + 1, color_);
    if (lo >= uMin && hi <= uMax) {
        for (int i = 0; i < 4; ++i)
            *at[i] = value[i];
        return;
    }
    const int ps[4] = {p0, p1, p2, p3};
    for (int i = 0; i < 4; ++i)
        if (ps[i] >= uMin && ps[i] <= uMax) *at[i] = value[i];
}

[[gnu::always_inline]] inline void ColumnSpan::fillDown(int t, int from, int to) {
    // Short fills are written at once: gathering them costs more than it saves.
    constexpr int Gathered = 32;
    if (!stable_ || to - from + 1 < Gathered) {
        Fill(bits_ + qsizetype(from) * stride_ + t, stride_, to - from + 1, color_);
        return;
    }
    const int group = t & -Group;
    if (group != groupT_) {
        writeGroup();
        groupT_ = group;
    }
    int& f = fillFrom_[t - group];
    int& e = fillTo_[t - group];
    if (f > e) {
        ++groupCount_;
    } else if (from <= e + 1 && to + 1 >= f) {
        // A second fill of the column: one with the first where they touch.
        f = std::min(f, from);
        e = std::max(e, to);
        return;
    } else {
        Fill(bits_ + qsizetype(f) * stride_ + t, stride_, e - f + 1, color_);
    }
    f = from;
    e = to;
}

// The rows every column of the group fills are kept for writeBands() where they are many, else
// written a cache line of a row at a time; the rows every column of each four fills are written
// four pixels at a time, the rest column by column.
void ColumnSpan::writeGroup() {
    if (groupT_ < 0) return;
    static_assert(Group == 16);
    std::uint32_t* const column = bits_ + groupT_;
    groupT_ = -1;
    if (groupCount_ < 4) {
        // No four columns to share a row.
        for (int i = 0; i < Group; ++i) {
            if (fillFrom_[i] <= fillTo_[i])
                Fill(column + i + qsizetype(fillFrom_[i]) * stride_, stride_,
                     fillTo_[i] - fillFrom_[i] + 1, color_);
            fillFrom_[i] = INT_MAX;
            fillTo_[i] = INT_MIN;
        }
        groupCount_ = 0;
        return;
    }
    groupCount_ = 0;
    int four0[4], four1[4];
    int all0 = INT_MIN, all1 = INT_MAX;
    for (int q = 0; q < 4; ++q) {
        four0[q] = std::max(
            {fillFrom_[4 * q], fillFrom_[4 * q + 1], fillFrom_[4 * q + 2], fillFrom_[4 * q + 3]});
        four1[q] =
            std::min({fillTo_[4 * q], fillTo_[4 * q + 1], fillTo_[4 * q + 2], fillTo_[4 * q + 3]});
        all0 = std::max(all0, four0[q]);
        all1 = std::min(all1, four1[q]);
    }
    // Tall bands wait to be written along the rows; in short ones a row's walk past the bands
    // that do not reach it would cost more than it saves.
    constexpr int TallBand = 32;
    if (all0 <= all1) {
        if (all1 - all0 + 1 >= TallBand)
            bands_.push_back(Band{int(column - bits_), all0, all1});
        else
            FillRows<16>(column, stride_, all0, all1, 1, 0, color_);
    }
    for (int q = 0; q < 4; ++q)
        if (four0[q] <= four1[q])
            FillRows<4>(column + 4 * q, stride_, four0[q], four1[q], all0, all1, color_);
    for (int i = 0; i < Group; ++i) {
        if (fillFrom_[i] <= fillTo_[i])
            FillRows<1>(column + i, stride_, fillFrom_[i], fillTo_[i], four0[i / 4], four1[i / 4],
                        color_);
        fillFrom_[i] = INT_MAX;
        fillTo_[i] = INT_MIN;
    }
}

// The pending run and the join written inside this one function.
[[gnu::flatten]] void ColumnSpan::begin(QPoint a, QPoint b) {
    writeChain();
    const bool down = a.x() == b.x(), across = a.y() == b.y();
    if (!down && !across) {
        if (bits_) join(a, b);
        return;
    }
    startChain(a, b, across);
}

std::size_t ColumnSpan::addPolyline(std::span<const QPointF> pts, std::size_t from) {
    return addPoints(pts, from);
}

std::size_t ColumnSpan::addPolyline(std::span<const QPoint> pts, std::size_t from) {
    return addPoints(pts, from);
}

template <class Point>
std::size_t ColumnSpan::addPoints(std::span<const Point> pts, std::size_t from) {
    // A point the writer can take: whole and on the image.
    const auto usable = [&](std::size_t i, QPoint& p) {
        return WholePoint(pts[i], p) && onImage(p);
    };
    QPoint a, b;
    if (!usable(from, a)) return from;
    for (std::size_t i = from + 1; i < pts.size(); ++i, a = b) {
        if (!usable(i, b)) return i - 1;
        const int dx = b.x() - a.x(), dy = b.y() - a.y();
        // a is the last pending point when segments are pending.
        if (chainN_ > 0 && chainN_ < MaxChain && (chainAcross_ ? dy : dx) == 0) {
            if ((dx | dy) == 0) return i - 1;
            chainU_[++chainN_] = chainAcross_ ? b.x() : b.y();
            continue;
        }
        const int adx = std::abs(dx), ady = std::abs(dy);
        if ((adx | ady) == 0 || (adx > 1 && ady > 1)) return i - 1;
        // A run that starts with nothing pending (as after every join) needs no call.
        if (chainN_ == 0 && (dx == 0 || dy == 0)) {
            startChain(a, b, dy == 0);
            continue;
        }
        begin(a, b);
    }
    return pts.size() - 1;
}

void ColumnSpan::writeChain() {
    if (chainN_ > 0) chain(chainAcross_, chainT_, chainU_, chainN_);
    chainN_ = 0;
}

// Row after row, the groups' common rows in it from left to right, groups side by side in one
// stretch: the image is written along its lines.
void ColumnSpan::writeBands() {
    if (bands_.empty()) return;
    std::sort(bands_.begin(), bands_.end(), [](const Band& a, const Band& b) { return a.t < b.t; });
    int y0 = INT_MAX, y1 = INT_MIN;
    for (const Band& b : bands_) {
        y0 = std::min(y0, b.from);
        y1 = std::max(y1, b.to);
    }
    const __m128i four = _mm_set1_epi32(int(color_));
    const std::size_t n = bands_.size();
    for (int y = y0; y <= y1; ++y) {
        std::uint32_t* const row = bits_ + qsizetype(y) * stride_;
        for (std::size_t i = 0; i < n;) {
            if (y < bands_[i].from || y > bands_[i].to) {
                ++i;
                continue;
            }
            // The groups that follow on without a gap and fill this row too.
            const int t0 = bands_[i].t;
            int t1 = t0 + Group;
            for (++i; i < n && bands_[i].t == t1 && y >= bands_[i].from && y <= bands_[i].to; ++i)
                t1 += Group;
            for (std::uint32_t* p = row + t0; p < row + t1; p += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
        }
    }
    bands_.clear();
}

void ColumnSpan::finish() {
    writeChain();
    writeGroup();
    writeBands();
}

void Graphics::drawDenseLines(const Pen* pen, std::span<const QPointF> pts) {
    denseLines(pen, pts);
}

void Graphics::drawDenseLines(const Pen* pen, std::span<const QPoint> pts) {
    denseLines(pen, pts);
}

template <class Point> void Graphics::denseLines(const Pen* pen, std::span<const Point> pts) {
    const DenseLinesRoad road = tRoad;
    if (!pen || pts.size() < 2 || !antialias() || !surface_.isImage() || !world_.isIdentity() ||
        clipKind_ == Clip::Path || pen->width() != 1 || pen->dashStyle() != DashStyle::Solid ||
        ArgbAlpha(pen->color()) != 255) {
        if (!road.filled) drawLines(pen, PointsF(pts));
        return;
    }
    QPainter* p = prepare();
    if (!p) return;
    QImage* target = detail::directImage(*p);
    if (!target) {
        if (!road.filled) drawLines(pen, PointsF(pts)); // which records its damage
        return;
    }
    // An empty clip leaves a span that draws nothing, as the painter would.
    ColumnSpan span(*target, clipKind_ == Clip::Rect ? clipRect_ : target->rect(),
                    ArgbBits(pen->color()));
    if (road.filled) {
        if (road.filled->width() == 0) road.filled->clear(target->width());
        if constexpr (std::is_same_v<Point, QPoint>)
            if (road.filled->width() == target->width()) span.recordFills(pts, *road.filled);
        return;
    }
    span.leaveCovered(road.covered);
    damageLines(*pen, pts);
    // The painter's part: the segments from..to, in their turn between ours.
    const auto painted = [&](std::size_t from, std::size_t to) {
        span.finish();
        useTransform(*p, shapeTransform());
        usePen(*p, *pen);
        const std::span<const QPointF> stretch = PointsF(pts.subspan(from, to - from + 1));
        p->drawPolyline(stretch.data(), int(std::min<std::size_t>(stretch.size(), INT32_MAX)));
    };
    QPoint a, b;
    for (std::size_t i = 0; i + 1 < pts.size();) {
        i = span.addPolyline(pts, i);
        if (i + 1 >= pts.size()) break;
        // The segment from point i is not ours, nor are those after it up to point j.
        std::size_t j = i + 1;
        for (bool whole = WholePoint(pts[j], a); j + 1 < pts.size(); ++j, a = b) {
            const bool next = WholePoint(pts[j + 1], b);
            if (whole && next && span.takes(a, b)) break;
            whole = next;
        }
        painted(i, j);
        i = j;
    }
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

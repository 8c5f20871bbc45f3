// The curve step of the dynamic layer: every visible variable's samples as lines, steps, logic
// levels, bars or candles, in the scroll or the sweep display.
#include "trend/draw_curves.h"

#include "trend/draw_axes.h"

#include "platform/automation/errors.h"
#include "platform/draw/column_span.h"
#include "platform/draw/vector_state.h"
#include "platform/runtime/convert.h"
#include "shared/dial/dial_kit.h"
#include "shared/drawkit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include <QPoint>
#include <QPointF>

#include <emmintrin.h>
// GCC 12 takes the undefined pass-through lanes inside the 512-bit intrinsics for uninitialized
// values.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace vgk::trend {

namespace {

bool columnPath = true;
bool columnBlocks = true;
bool columnWriter = true;
bool walkShortcuts = true;
bool denseLoop = true;
bool blockLevels = true;
bool columnCache = true;
bool heldLines = true;
bool wideColumns = true;

// The dense loop's wide road: 512-bit vectors with mask registers, where the processor has them.
// Its positions must round as the narrow road's do: this file is built without multiplies and
// adds fused into one (trend/CMakeLists.txt), and GCC is told so here as well.
#if defined(__GNUC__) && !defined(__clang__)
#define VGK_WIDE_COLUMNS                                                                           \
    __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,bmi,bmi2,lzcnt,popcnt"),             \
                   optimize("fp-contract=off")))
#else
#define VGK_WIDE_COLUMNS                                                                           \
    __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,bmi,bmi2,lzcnt,popcnt")))
#endif

bool WideColumnsHere() {
    static const bool has =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
        __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return has;
}

constexpr ArgbColor ShadowColor = ArgbColor(0x60000000u);
// The fewest samples a column, on average, of a curve whose lines are held (HeldLines).
constexpr double HeldDensity = 32;
// How far beyond the track a cut primitive still reaches: more than any pen or mark is wide.
constexpr double CutMargin = 256;

bool Fits16(double v) {
    return v >= -32768.0 && v <= 32767.0;
}

double Quotient(double a, double b) {
    if (b == 0) RaiseRuntimeError(11);
    return a / b;
}

struct PointD {
    double x = 0, y = 0;
};

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Liang-Barsky: cuts the segment to the box; false when nothing of it is inside. A segment with
// an end that is no number or infinite has no place to cut and draws nothing.
bool CutSegment(PointD& a, PointD& b, const Box& box) {
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y)))
        return false;
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const PointD a0 = a;
    a = PointD{a0.x + t0 * dx, a0.y + t0 * dy};
    b = PointD{a0.x + t1 * dx, a0.y + t1 * dy};
    return true;
}

// Sutherland-Hodgman against the four sides of the box.
std::vector<PointD> CutPolygon(std::vector<PointD> poly, const Box& box) {
    auto side = [&](auto inside, auto cross) {
        std::vector<PointD> out;
        const std::size_t n = poly.size();
        for (std::size_t i = 0; i < n; ++i) {
            const PointD& cur = poly[i];
            const PointD& prev = poly[(i + n - 1) % n];
            const bool ci = inside(cur), pi = inside(prev);
            if (ci) {
                if (!pi) out.push_back(cross(prev, cur));
                out.push_back(cur);
            } else if (pi) {
                out.push_back(cross(prev, cur));
            }
        }
        poly = std::move(out);
    };
    auto atX = [](double x) {
        return [x](const PointD& a, const PointD& b) {
            return PointD{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
        };
    };
    auto atY = [](double y) {
        return [y](const PointD& a, const PointD& b) {
            return PointD{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
        };
    };
    side([&](const PointD& p) { return p.x >= box.x0; }, atX(box.x0));
    side([&](const PointD& p) { return p.x <= box.x1; }, atX(box.x1));
    side([&](const PointD& p) { return p.y >= box.y0; }, atY(box.y0));
    side([&](const PointD& p) { return p.y <= box.y1; }, atY(box.y1));
    return poly;
}

// A position through a map; an empty range is Division by zero.
double Place(const dial::ScaleMap& m, double axis) {
    if (m.Range() == 0) RaiseRuntimeError(11);
    return m.PositionOfAxis(axis);
}

using dial::RoundEven;

int Pixel(double v) {
    return int(RoundEven(v));
}

// dial::RoundedPositions of a map two values at a time (SSE2): the same estimate from the same
// terms, each lane the same operations as the scalar one, so a lane rounded here is the scalar
// result bit for bit. `both` gives the pair only where both lanes pass the scalar road's test
// and the positions fit 16 bits; otherwise the caller places each through RoundedPositions.
class PairPositions {
public:
    explicit PairPositions(const dial::ScaleMap& m) noexcept {
        const double range = m.End - m.Start;
        const double ref = m.FromEnd ? m.End : m.Start;
        const double base = m.FromEnd ? m.Origin + m.Length : m.Origin;
        const double scale = m.Length / range;
        const double r = std::fabs(range), s = std::fabs(scale);
        fast_ = r >= 0x1p-900 && r <= 0x1p900 && (s == 0 || s >= 0x1p-1000) && s < HUGE_VAL &&
                std::fabs(base) <= 0x1p16;
        ref_ = _mm_set1_pd(ref);
        base_ = _mm_set1_pd(base);
        scale_ = _mm_set1_pd(scale);
    }

    // The rounded positions of the lanes of a, true where both came out here.
    [[gnu::always_inline]] bool both(__m128d a, __m128d& out) const noexcept {
        const __m128d shift = _mm_set1_pd(6755399441055744.0); // 1.5 * 2^52
        const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
        const __m128d p = _mm_add_pd(base_, _mm_mul_pd(_mm_sub_pd(a, ref_), scale_));
        const __m128d r = _mm_sub_pd(_mm_add_pd(p, shift), shift);
        const __m128d m = _mm_and_pd(p, magnitude);
        const __m128d d = _mm_and_pd(_mm_sub_pd(p, r), magnitude);
        // The scalar road's test (m from 0.5 to 2^16, d within the margin), then Fits16.
        __m128d ok = _mm_and_pd(_mm_cmpge_pd(m, _mm_set1_pd(0.5)),
                                _mm_cmple_pd(m, _mm_set1_pd(0x1p16)));
        ok = _mm_and_pd(ok, _mm_cmple_pd(d, _mm_set1_pd(0.5 - 0x1p-32)));
        ok = _mm_and_pd(ok, _mm_and_pd(_mm_cmpge_pd(r, _mm_set1_pd(-32768.0)),
                                       _mm_cmple_pd(r, _mm_set1_pd(32767.0))));
        out = r;
        return fast_ && _mm_movemask_pd(ok) == 3;
    }

private:
    __m128d ref_, base_, scale_;
    bool fast_ = false;
};

// The axis values at the half positions j + 0.5 of a time map, over its span and a little
// beyond: a dense walk looks up the edges of every column it runs through instead of dividing.
struct HalfTable {
    dial::ScaleMap map;
    std::int32_t from = 0; // the first j
    std::vector<double> at;

    // The larger of the axis values at the column's two edges: max(AxisAt(tc - 0.5),
    // AxisAt(tc + 0.5)), from the table where tc lies in it.
    double edge(const dial::ScaleMap& m, double tc) const {
        const double j = tc - from;
        if (j >= 1 && j < double(at.size()))
            return std::max(at[std::size_t(j) - 1], at[std::size_t(j)]);
        return std::max(m.AxisAt(tc - 0.5), m.AxisAt(tc + 0.5));
    }

    // Per column from + c (1 <= c < at.size()): its edge (edge() of it) and x values lo <= hi
    // placed into it, so that every x from lo to hi lies in it (positions follow x
    // monotonically); lo > hi where they could not be found, as at 0 and at.size().
    struct Column {
        double edge = 0, lo = HUGE_VAL, hi = -HUGE_VAL;
    };
    std::vector<Column> columns;
    // The column of the whole time position tc, or null outside the table.
    const Column* column(double tc) const {
        const double c = tc - from;
        return c >= 1 && c < double(at.size()) ? &columns[std::size_t(c)] : nullptr;
    }
};

bool SameMap(const dial::ScaleMap& a, const dial::ScaleMap& b) {
    const auto same = [](double p, double q) {
        return std::bit_cast<std::uint64_t>(p) == std::bit_cast<std::uint64_t>(q);
    };
    return same(a.Start, b.Start) && same(a.End, b.End) && same(a.Origin, b.Origin) &&
           same(a.Length, b.Length) && a.FromEnd == b.FromEnd && a.Kind == b.Kind;
}

// The table of a map, kept while the next variables draw against the same map.
const HalfTable& Halves(const dial::ScaleMap& m) {
    thread_local HalfTable table;
    thread_local bool made = false;
    if (made && SameMap(table.map, m)) return table;
    made = false;
    table.map = m;
    table.at.clear();
    table.columns.clear();
    const double lo = std::min(m.Origin, m.Origin + m.Length);
    const double hi = std::max(m.Origin, m.Origin + m.Length);
    // Only spans of pixels that columns can lie in: a bad one has an empty table.
    if (Fits16(lo) && Fits16(hi)) {
        table.from = std::int32_t(std::floor(lo)) - 2;
        const std::int32_t to = std::int32_t(std::ceil(hi)) + 2;
        const std::size_t n = std::size_t(to - table.from + 1);
        table.at.resize(n);
        // m.AxisAt(j + 0.5) is Start + q or End - q with q = (End - Start) * offset / Length, the
        // offset from the span alone: a scrolled map keeps its range and span, and so the q of
        // the table before, which are kept.
        thread_local std::vector<double> q;
        thread_local double qRange = 0, qOrigin = 0, qLength = 0;
        thread_local std::int32_t qFrom = 0;
        thread_local bool qFromEnd = false;
        const auto same = [](double p, double r) {
            return std::bit_cast<std::uint64_t>(p) == std::bit_cast<std::uint64_t>(r);
        };
        const double range = m.End - m.Start;
        if (!(q.size() == n && qFrom == table.from && qFromEnd == m.FromEnd &&
              same(qRange, range) && same(qOrigin, m.Origin) && same(qLength, m.Length))) {
            q.resize(n);
            for (std::int32_t j = table.from; j <= to; ++j) {
                const double position = double(j) + 0.5;
                const double offset =
                    m.FromEnd ? (m.Origin + m.Length) - position : position - m.Origin;
                q[std::size_t(j - table.from)] = range * offset / m.Length;
            }
            qRange = range;
            qOrigin = m.Origin;
            qLength = m.Length;
            qFrom = table.from;
            qFromEnd = m.FromEnd;
        }
        for (std::size_t k = 0; k < n; ++k)
            table.at[k] = m.FromEnd ? m.End - q[k] : m.Start + q[k];
        // Just inside the halves, where the placing (the walk's, bit for bit) says so.
        table.columns.assign(table.at.size() + 1, HalfTable::Column{});
        const dial::RoundedPositions placed(m);
        for (std::size_t c = 1; m.Range() != 0 && c < table.at.size(); ++c) {
            const double a = std::min(table.at[c - 1], table.at[c]);
            const double b = std::max(table.at[c - 1], table.at[c]);
            const double lo = a + (b - a) * 0x1p-31, hi = b - (b - a) * 0x1p-31;
            const double column = double(table.from) + double(c);
            HalfTable::Column& k = table.columns[c];
            k.edge = b;
            if (Fits16(column) && lo <= hi && placed(lo) == column && placed(hi) == column) {
                k.lo = lo;
                k.hi = hi;
            }
        }
    }
    made = true;
    return table;
}

// A dense column's run while nodes of the levels above the blocks take it: its first lowest and
// highest y with their positions, its last position and that sample's x.
struct NodeRun {
    double lo, hi;
    std::int32_t loPos, hiPos, at;
    double lastX;
};

// The nodes of one variable's levels above the blocks: level[l] for l = 1 .. levels.
struct NodeLevels {
    static constexpr int Most = 16;
    const BlockExtremes::Node* level[Most] = {};
    int levels = 0;

    NodeLevels(const BlockExtremes& e, std::int32_t v) {
        levels = blockLevels ? std::min(e.levels(), Most - 1) : 0;
        for (int l = 1; l <= levels; ++l)
            level[l] = e.nodes(l, v);
        if (levels > 0 && !level[1]) levels = 0;
    }
};

// The run carried on from the position after its end (a multiple of 16) through whole nodes of
// the variable's levels, each the coarsest that starts there, lies up to endPos, is usable, joins
// the run (its first x not below the run's last) and ends at x values up to `top`: what the
// blocks under it, taken one by one, give. A node is usable only where its children are and its
// x values end after theirs, so the first that fits, from the coarsest the position allows down,
// is the coarsest that does; and its children taken in turn give what it gives, so levels whose
// nodes are far wider than the run can still go are not tried. Out of line: most dense columns
// are narrower than one node.
[[gnu::noinline]] void TakeNodes(const NodeLevels& nodes, const BlockExtremes& e, std::int32_t v,
                                 const double* xs, const double* ys, std::int32_t endPos,
                                 double top, NodeRun& r) {
    static_assert(BlockExtremes::BlockSize == 4 && BlockExtremes::Fan == 4);
    const BlockExtremes::Node* const* const level = nodes.level;
    const std::int32_t start = r.at + 1;
    if (nodes.levels == 0 || start > endPos || endPos - start + 1 < 16) return;
    // Every node that starts here holds the level-1 node here: none fits where that one does not.
    const BlockExtremes::Node& first = level[1][std::uint32_t(start) >> 4];
    if (!(first.usable() && first.lastX <= top)) return;
    // Where the run likely ends, from the x step of the level-1 node here: the nodes the run
    // descends through there, the samples and blocks after it (where the next column starts)
    // are asked for ahead, so their loads overlap the climb instead of waiting one after another.
    int levels = nodes.levels;
    const double step = (first.lastX - first.firstX) / 15;
    if (step > 0 && top > first.firstX) {
        const double ahead = std::min((top - first.firstX) / step, double(endPos - start));
        const auto end = std::uint32_t(start + std::int32_t(ahead));
        // Nodes of up to twice the run's likely length and 16 more.
        levels =
            std::min(levels, (int(std::bit_width(2 * (end - std::uint32_t(start)) + 32)) - 3) / 2);
        for (int l = 1; l <= levels; ++l) {
            const std::uint32_t at = end >> (2 + 2 * l);
            __builtin_prefetch(level[l] + at);
            if (at > 0) __builtin_prefetch(level[l] + at - 1);
        }
        __builtin_prefetch(e.at(v, 0) + end / BlockExtremes::BlockSize);
        __builtin_prefetch(xs + end);
        __builtin_prefetch(ys + end);
        if (std::int32_t(end) + 8 <= endPos) {
            __builtin_prefetch(xs + end + 8);
            __builtin_prefetch(ys + end + 8);
        }
    }
    // The run in locals (the nodes' loads cannot change them); a usable node that ends beyond top
    // holds the run's end, so no node of its level or above fits from there on.
    double lo = r.lo, hi = r.hi, lastX = r.lastX;
    std::int32_t loPos = r.loPos, hiPos = r.hiPos;
    auto next = std::uint32_t(start);
    const auto last = std::uint32_t(endPos);
    int cap = levels;
    for (;;) {
        if (next > last || last - next + 1 < 16) break;
        // Level l's nodes span 2^(2 + 2l) positions.
        int l = std::min({cap, (int(std::countr_zero(next)) - 2) / 2,
                          (int(std::bit_width(last - next + 1)) - 3) / 2});
        const BlockExtremes::Node* n = level[l] + (next >> (2 + 2 * l));
        while (!(n->usable() && n->lastX <= top)) {
            if (n->usable()) cap = l - 1;
            if (--l < 1) break;
            n = level[l] + (next >> (2 + 2 * l));
        }
        if (l < 1 || !(n->firstX >= lastX)) break;
        const bool lower = n->lo < lo;
        const bool higher = n->hi > hi;
        loPos = lower ? std::int32_t(next) + n->loAt : loPos;
        hiPos = higher ? std::int32_t(next) + n->hiAt : hiPos;
        lo = lower ? n->lo : lo;
        hi = higher ? n->hi : hi;
        lastX = n->lastX;
        next += std::uint32_t(1) << (2 + 2 * l);
    }
    r = NodeRun{lo, hi, loPos, hiPos, std::int32_t(next) - 1, lastX};
}

static_assert(sizeof(QPoint) == 8 && std::endian::native == std::endian::little);

// The dense thin lines of variables drawn one after another (and the dot at each one's first
// sample), held back and then drawn in the same order, each against its own clip. Each
// variable's column writer is told the rows that the writers of the variables after it set
// outright: what those rows end as does not depend on what they held, so it may leave out what
// it writes there. At a few hundred samples a column the curves of a chart fill nearly the same
// rows, and only the last one's show there.
class HeldLines {
public:
    void lines(const RectI& clip, const Pen* pen, std::span<const QPoint> pts) {
        ops_.push_back(Op{clip, pen, nullptr, points_.size(), pts.size(), 0, 0, 0, 0});
        points_.insert(points_.end(), pts.begin(), pts.end());
    }
    // DrawPointShape's rectangle of `size` at (x, y) in the line's pen and brush.
    void dot(const RectI& clip, const Pen* pen, const Brush* brush, ArgbColor color,
             std::int32_t size, std::int32_t x, std::int32_t y) {
        ops_.push_back(Op{clip, pen, brush, 0, 0, std::uint32_t(color), size, x, y});
    }
    bool empty() const { return ops_.empty(); }
    // Draws what is held and lets it go; the clip is left reset.
    void draw(Graphics& g);

private:
    struct Op {
        RectI clip;
        const Pen* pen;
        const Brush* brush; // a dot's; null for lines
        std::size_t from, count; // the lines' points
        std::uint32_t color;
        std::int32_t size, x, y;
    };
    // The road of drawDenseLines set for a while.
    struct Road {
        explicit Road(DenseLinesRoad road) { SetDenseLinesRoad(road); }
        ~Road() { SetDenseLinesRoad({}); }
    };
    std::vector<Op> ops_;
    std::vector<QPoint> points_;
    std::vector<ColumnRows> filled_, covered_; // per op, kept from one drawing to the next
};

void HeldLines::draw(Graphics& g) {
    // Let go even where a drawing raises an error.
    struct Clear {
        HeldLines& h;
        ~Clear() {
            h.ops_.clear();
            h.points_.clear();
        }
    } clear{*this};
    const std::size_t n = ops_.size();
    std::size_t lineOps = 0;
    for (const Op& op : ops_)
        lineOps += op.brush ? 0 : 1;
    const auto points = [&](const Op& op) {
        return std::span<const QPoint>(points_.data() + op.from, op.count);
    };
    // What each writer sets outright, then per op what the writers after it do.
    const bool cover = lineOps >= 2;
    if (cover) {
        filled_.resize(n);
        covered_.resize(n);
        Road road({});
        bool first = true; // the first lines' fills cover nothing drawn before them
        for (std::size_t i = 0; i < n; ++i) {
            filled_[i].clear(0);
            if (ops_[i].brush || std::exchange(first, false)) continue;
            SetDenseLinesRoad({&filled_[i], nullptr});
            g.setClipRectI(ops_[i].clip);
            g.drawDenseLines(ops_[i].pen, points(ops_[i]));
        }
        ColumnRows* later = nullptr;
        for (std::size_t i = n; i-- > 0;) {
            if (ops_[i].brush) continue;
            if (later)
                covered_[i] = *later;
            else
                covered_[i].clear(0);
            if (filled_[i].width() == 0) continue;
            if (later && later->width() == filled_[i].width()) filled_[i].add(*later);
            later = &filled_[i];
        }
    }
    {
        Road road({});
        for (std::size_t i = 0; i < n; ++i) {
            const Op& op = ops_[i];
            g.setClipRectI(op.clip);
            if (op.brush) {
                DrawPointShape(g, 1, op.size, op.pen, op.brush, ArgbColor(op.color),
                               ArgbColor(op.color), 0, 0, op.x, op.y);
                continue;
            }
            SetDenseLinesRoad({nullptr, cover ? &covered_[i] : nullptr});
            g.drawDenseLines(op.pen, points(op));
        }
    }
    g.resetClip();
}

// A thin solid polyline built a segment at a time. Where the walk stays in one pixel column
// (one time position) only the column's first, lowest, highest and last points are kept, in the
// order they came: the kept points span the same pixels along the column as all of them do.
class ColumnPolyline {
public:
    // The polyline's open column and its count of points, apart from the points: a loop that
    // works on a copy of it in its own variables keeps it in registers, since the points' stores
    // cannot reach it there. Taken with cursor() and given back with resume().
    class Cursor {
    public:
        // True while the polyline is open and ends at u in column t.
        bool endsAt(double t, double u) const { return open_ && column_ == t && last_ == u; }
        // The segment from the end to (t, u) while the polyline is open: what segment() does
        // with a segment that starts at the end.
        [[gnu::always_inline]] void lineTo(double t, double u, std::vector<QPoint>& pts) {
            if (t != column_) {
                commit(pts);
                begin(t, u);
                return;
            }
            extend(u);
        }
        // The segment from the end to u in the same column, while endsAt holds for that column:
        // the same as segment() (a point equal to the end changes nothing that is kept).
        void extend(double u) {
            ++seq_;
            const bool lower = u < lo_, higher = u > hi_;
            lo_ = lower ? u : lo_;
            loSeq_ = lower ? seq_ : loSeq_;
            hi_ = higher ? u : hi_;
            hiSeq_ = higher ? seq_ : hiSeq_;
            last_ = u;
        }
        // extend() of a run's first lowest and highest points (in time order) and then of its
        // last, which lies between them and so changes no extreme.
        void extendRun(double first, double second, double last) {
            extend(first);
            extend(second);
            ++seq_;
            last_ = last;
        }

    private:
        friend class ColumnPolyline;
        explicit Cursor(bool vertical) : acrossShift_(vertical ? 0 : 32) {}

        // The bits of the kept point at u (the positions are whole pixels within 16 bits), as a
        // QPoint holds them: x in the low half.
        std::uint64_t whole(double u) const {
            return columnBits_ | std::uint64_t(std::uint32_t(int(u))) << acrossShift_;
        }
        void begin(double t, double u) {
            column_ = t;
            columnBits_ = std::uint64_t(std::uint32_t(int(t))) << (32 - acrossShift_);
            first_ = lo_ = hi_ = last_ = u;
            loSeq_ = hiSeq_ = seq_ = 0;
            open_ = true;
        }
        // Written in place and counted unless it repeats the point before (room is made first).
        void keep(QPoint* pts, std::uint64_t bits) {
            pts[count_] = std::bit_cast<QPoint>(bits);
            count_ += std::size_t(bits != back_);
            back_ = bits;
        }
        // The run of the current column into the polyline.
        [[gnu::always_inline]] void commit(std::vector<QPoint>& pts) {
            if (pts.size() < count_ + 4) pts.resize(std::max<std::size_t>(2 * pts.size(), 64));
            QPoint* const out = pts.data();
            keep(out, whole(first_));
            if (seq_ == 0) return; // a column of one point
            const bool lowFirst = loSeq_ <= hiSeq_;
            keep(out, whole(lowFirst ? lo_ : hi_));
            keep(out, whole(lowFirst ? hi_ : lo_));
            keep(out, whole(last_));
        }

        int acrossShift_; // where u lies in a point's bits
        bool open_ = false;
        std::size_t count_ = 0; // the polyline's first count_ points are its own
        // The last point kept, as its bits; none (no point has these) before the first.
        static constexpr std::uint64_t NoPoint = ~std::uint64_t(0) >> 1;
        std::uint64_t back_ = NoPoint;
        std::uint64_t columnBits_ = 0;
        double column_ = 0, first_ = 0, lo_ = 0, hi_ = 0, last_ = 0;
        int loSeq_ = 0, hiSeq_ = 0, seq_ = 0;
    };

    // The points are gathered in `store`, whose memory is kept from one polyline to the next.
    ColumnPolyline(bool vertical, std::vector<QPoint>& store)
        : vertical_(vertical), pts_(store), c_(vertical) {}

    // The segment a .. b (whole pixels); a polyline that does not end at a is finished first.
    template <class Flush> void segment(QPointF a, QPointF b, Flush&& flush) {
        if (!c_.open_ || !same(at(c_.last_), a)) {
            finish(flush);
            c_.begin(column(a), across(a));
        }
        c_.lineTo(column(b), across(b), pts_);
    }
    bool endsAt(double t, double u) const { return c_.endsAt(t, u); }
    void lineTo(double t, double u) { c_.lineTo(t, u, pts_); }
    void extend(double u) { c_.extend(u); }
    void extendRun(double first, double second, double last) {
        c_.extendRun(first, second, last);
    }
    template <class Flush> void finish(Flush&& flush) {
        if (!c_.open_) return;
        c_.commit(pts_);
        if (c_.count_ >= 2) flush(std::span<const QPoint>(pts_.data(), c_.count_));
        c_.count_ = 0;
        c_.back_ = Cursor::NoPoint;
        c_.open_ = false;
    }
    Cursor cursor() const { return c_; }
    void resume(const Cursor& c) { c_ = c; }
    std::vector<QPoint>& store() { return pts_; }

private:
    static bool same(QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }
    double column(QPointF p) const { return vertical_ ? p.y() : p.x(); }
    double across(QPointF p) const { return vertical_ ? p.x() : p.y(); }
    QPointF at(double u) const {
        return vertical_ ? QPointF(u, c_.column_) : QPointF(c_.column_, u);
    }

    bool vertical_;
    std::vector<QPoint>& pts_;
    Cursor c_;
};

// One variable's drawing against one x window. Time positions (t) run along the x axis and value
// positions (u) across it; both are whole pixels held in doubles.
class CurveDrawer {
public:
    // With `held`, dense thin lines are held there (HeldLines), and whatever else the variable
    // draws is drawn after what is held.
    CurveDrawer(Trend& t, Graphics& g, std::int32_t v, bool vertical, HeldLines* held = nullptr)
        : t_(t), g_(g), v_(v), vertical_(vertical), held_(held) {}
    ~CurveDrawer() {
        if (clipped_) g_.resetClip();
    }

    void draw(double A0, double A1, double R0, double R1);

private:
    // The whole-pixel positions of an x value and of a y value (both in axis units).
    double timePos(double x) const { return RoundEven(Place(time_, x)); }
    double valuePos(double y) const { return RoundEven(Place(value_, y)); }
    [[gnu::noinline]] double slowTimePos(double x) const { return timePos(x); }
    [[gnu::noinline]] double slowValuePos(double y) const { return valuePos(y); }
    double logicPos(double rawY) const {
        const double lo = vertical_ ? L_.X : L_.Y;
        const double hi = lo + (vertical_ ? L_.Width : L_.Height);
        // The DisplayMin end lies at the bottom (or left) of the strip unless inverted.
        const double minEnd = vertical_ ? lo + 10 : hi - 10;
        const double maxEnd = vertical_ ? hi - 10 : lo + 10;
        const bool low = (rawY == 0) != invert_;
        return low ? minEnd : maxEnd;
    }
    PointD screen(double t, double u) const { return vertical_ ? PointD{u, t} : PointD{t, u}; }
    double yValue(double y) const { return value_.ToAxis(y); }

    void line(const Pen* pen, PointD a, PointD b) {
        if (!(Fits16(a.x) && Fits16(a.y) && Fits16(b.x) && Fits16(b.y))) {
            if (!CutSegment(a, b, cut_)) return;
        }
        g_.drawLineI(pen, Pixel(a.x), Pixel(a.y), Pixel(b.x), Pixel(b.y));
    }
    void mark(std::int32_t shape, std::int32_t size, const Pen* pen, const Brush* brush,
              ArgbColor c1, ArgbColor c2, std::int32_t mode, std::int32_t border, PointD p) {
        // A mark beyond the 16-bit range lies far off the track and cannot show.
        if (!Fits16(p.x) || !Fits16(p.y)) return;
        DrawPointShape(g_, shape, size, pen, brush, c1, c2, mode, border, Pixel(p.x), Pixel(p.y));
    }
    bool alongValueAxis(std::int32_t mode) const { return mode == (vertical_ ? 1 : 2); }
    void areaFill(const VarRecord& r, const std::array<PointD, 4>& quad);
    void bar(const VarRecord& r, double tc, double uc);
    void candle(const VarRecord& r, std::int32_t pos, double tc);
    RectI boundedRect(double x0, double y0, double x1, double y1) const;
    void thinLine(const VarRecord& r, double A0, double A1, std::int32_t first, std::int32_t last,
                  bool hasBroken);

    // What is held drawn, before anything of this variable is drawn straight.
    void drawHeld() {
        if (!held_ || held_->empty()) return;
        held_->draw(g_);
        g_.setClipRectI(clip_);
    }

    Trend& t_;
    Graphics& g_;
    std::int32_t v_;
    bool vertical_;
    HeldLines* held_;
    RectI clip_;
    bool clipped_ = false;
    std::int32_t scale_ = 0;
    RectI P_, F_, L_;
    dial::ScaleMap time_, value_;
    double b_ = 0;
    bool invert_ = false;
    Box cut_;
    Pen* pointPen_ = nullptr;
    Pen* linePen_ = nullptr;
    Pen* shadowPen_ = nullptr;
    Pen* risePen_ = nullptr;
    Pen* fallPen_ = nullptr;
    SolidBrush* pointBrush_ = nullptr;
    SolidBrush* lineBrush_ = nullptr;
    SolidBrush* shadowBrush_ = nullptr;
    SolidBrush* fallBrush_ = nullptr;
    Path* path_ = nullptr;
};

RectI CurveDrawer::boundedRect(double x0, double y0, double x1, double y1) const {
    if (!(Fits16(x0) && Fits16(y0) && Fits16(x1) && Fits16(y1))) {
        x0 = std::clamp(x0, cut_.x0, cut_.x1);
        x1 = std::clamp(x1, cut_.x0, cut_.x1);
        y0 = std::clamp(y0, cut_.y0, cut_.y1);
        y1 = std::clamp(y1, cut_.y0, cut_.y1);
    }
    const std::array<PointI, 2> pts{PointI{Pixel(x0), Pixel(y0)}, PointI{Pixel(x1), Pixel(y1)}};
    return RectFromPoints(pts);
}

void CurveDrawer::areaFill(const VarRecord& r, const std::array<PointD, 4>& quad) {
    bool fits = true;
    for (const PointD& p : quad) {
        // A sample that is no number or infinite has no area to show.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        fits = fits && Fits16(p.x) && Fits16(p.y);
    }
    std::vector<PointD> shape(quad.begin(), quad.end());
    if (!fits) shape = CutPolygon(std::move(shape), cut_);
    if (shape.size() < 3) return;
    std::vector<PointI> pts;
    pts.reserve(shape.size());
    for (const PointD& p : shape)
        pts.push_back(PointI{Pixel(p.x), Pixel(p.y)});
    if (r.PointGradientMode == 0) {
        g_.fillPolygonI(pointBrush_, pts);
        return;
    }
    if (!path_) return;
    path_->addPolygonI(pts);
    RectI box = path_->worldBoundsI();
    if (alongValueAxis(r.PointGradientMode)) {
        if (vertical_) {
            box.X = L_.X;
            box.Width = L_.Width;
        } else {
            box.Y = L_.Y;
            box.Height = L_.Height;
        }
    }
    FillPathGradient(g_, path_, box, r.PointFillStartColor, r.PointFillEndColor,
                     r.PointGradientMode);
    path_->reset();
}

void CurveDrawer::bar(const VarRecord& r, double tc, double uc) {
    if (uc == b_ || !std::isfinite(uc) || !std::isfinite(tc)) return;
    const double t0 = RoundEven(tc - r.PointSize / 2.0);
    const PointD c0 = screen(t0, b_), c1 = screen(t0 + r.PointSize, uc);
    const RectI rect = boundedRect(c0.x, c0.y, c1.x, c1.y);
    if (r.PointGradientMode == 0) {
        g_.fillRectangleI(pointBrush_, rect);
        if (r.PointBorderWidth > 0) g_.drawRectangleI(pointPen_, rect);
        return;
    }
    // The shadow width comes from a bag unchecked: a shifted corner beyond the 32-bit range is
    // Overflow, never a wrapped position.
    const std::int32_t sw = r.PointShadowWidth;
    if (sw > 0)
        g_.fillRectangleI(PoolSolidBrush(ShadowColor),
                          RectI{dial::CheckedSum(rect.X, sw), dial::CheckedSum(rect.Y, sw),
                                rect.Width, rect.Height});
    if (!path_) return;
    path_->addRectangleI(rect);
    ArgbColor first = r.PointFillStartColor, second = r.PointFillEndColor;
    if (alongValueAxis(r.PointGradientMode) && uc >= b_) std::swap(first, second);
    FillPathGradient(g_, path_, rect, first, second, r.PointGradientMode);
    if (r.PointBorderWidth > 0) g_.drawPath(pointPen_, path_);
    path_->reset();
}

void CurveDrawer::candle(const VarRecord& r, std::int32_t pos, double tc) {
    const double close = t_.CandleCloses.at(pos, v_), open = t_.CandleOpens.at(pos, v_);
    const double uClose = valuePos(yValue(close)), uOpen = valuePos(yValue(open));
    const double uHigh = valuePos(yValue(t_.CandleMaxes.at(pos, v_)));
    const double uLow = valuePos(yValue(t_.CandleMins.at(pos, v_)));
    for (const double u : {uClose, uOpen, uHigh, uLow, tc})
        if (!std::isfinite(u)) return; // a candle with a value that is no number shows nothing
    const bool rising = close >= open;
    const double t0 = RoundEven(tc - r.PointSize / 2.0);
    const double bodyMin = std::min(uClose, uOpen);
    const double length = std::max(std::fabs(uOpen - uClose), 1.0);
    const PointD a = screen(t0, bodyMin), b = screen(t0 + r.PointSize, bodyMin + length);
    const RectI body = boundedRect(a.x, a.y, b.x, b.y);
    // The upper wick meets the body edge nearer the high, the lower one the other edge.
    const double nearHigh = uHigh <= uLow ? bodyMin : bodyMin + length;
    const double nearLow = uHigh <= uLow ? bodyMin + length : bodyMin;
    const Pen* pen = rising ? risePen_ : fallPen_;
    if (rising) g_.drawRectangleI(risePen_, body);
    line(pen, screen(tc, uHigh), screen(tc, nearHigh));
    line(pen, screen(tc, nearLow), screen(tc, uLow));
    if (!rising) g_.fillRectangleI(fallBrush_, body);
}

// A solid opaque line one pixel wide, without marks or area: the same segments as the general
// walk, stroked as polylines collapsed per pixel column, so a dense chart costs its columns. On
// linear axes whole blocks of samples lying in one column are taken from the store's block
// extremes: their lowest, highest and last samples, in time order, are what the column keeps.
void CurveDrawer::thinLine(const VarRecord& r, double A0, double A1, std::int32_t first,
                           std::int32_t last, bool hasBroken) {
    // Some drawing before the curves may leave the vector registers' upper halves in use, which
    // slows the two-lane walk, the narrow road and the column writer on some processors.
    ClearUpperVectorState();
    const DoubleMatrix& X = t_.XSamples;
    const DoubleMatrix& Y = t_.YSamples;
    const std::span<const double> xs = X.variable(v_), ys = Y.variable(v_);
    const std::int32_t size = std::int32_t(xs.size());
    const std::int32_t modulus = t_.RingModulus, buffer = t_.BufferSize;
    const bool logX = t_.XDataType > 0;
    const bool blocks = columnBlocks && !logX && !hasBroken && size == std::int32_t(ys.size()) &&
                        value_.Kind == dial::ScaleKind::Linear;
    if (blocks) t_.KeepExtremesCurrent();
    constexpr std::int32_t B = BlockExtremes::BlockSize;
    // The variable's blocks, one per B positions of its ring: a whole block the run reaches
    // (below the ring's end) is among them.
    const BlockExtremes::Block* const block0 =
        blocks && size == X.positions() ? t_.Extremes.at(v_, 0) : nullptr;
    // Aliased, a polyline would place some pixels of its slanted segments differently from
    // separate lines: there the kept points are stroked a segment at a time. Anti-aliased, the
    // columns and their joins are written straight into an image surface.
    const bool joined = g_.antialias();
    // Held only where the columns are tall (at a few samples a column the curves share few
    // rows) and run down the image's columns, the only runs whose rows the writer tells.
    const std::int32_t samples = last >= first ? last - first + 1 : 0;
    const bool hold = held_ && heldLines && joined && columnWriter && !vertical_ &&
                      samples >= HeldDensity * (std::fabs(time_.Length) + 1);
    if (!hold) drawHeld();
    auto flush = [&](std::span<const QPoint> pts) {
        if (hold) {
            held_->lines(clip_, linePen_, pts);
            return;
        }
        if (joined && columnWriter) {
            g_.drawDenseLines(linePen_, pts);
            return;
        }
        if (joined) {
            thread_local std::vector<QPointF> points;
            points.assign(pts.begin(), pts.end());
            g_.drawLines(linePen_, points);
            return;
        }
        for (std::size_t i = 1; i < pts.size(); ++i)
            g_.drawLine(linePen_, PointF{float(pts[i - 1].x()), float(pts[i - 1].y())},
                        PointF{float(pts[i].x()), float(pts[i].y())});
    };
    thread_local std::vector<QPoint> polyPoints;
    ColumnPolyline poly(vertical_, polyPoints);
    // timePos and valuePos bit for bit, mostly without the maps' divisions (an empty range still
    // raises its error where a position is first asked for).
    const dial::RoundedPositions timeRounded(time_), valueRounded(value_);
    const PairPositions valuePairs(value_);
    const bool timeRanged = walkShortcuts && time_.Range() != 0;
    const bool valueRanged = walkShortcuts && value_.Range() != 0;
    const auto tPos = [&](double x) { return timeRanged ? timeRounded(x) : slowTimePos(x); };
    const auto uPos = [&](double y) { return valueRanged ? valueRounded(y) : slowValuePos(y); };
    auto point = [&](double t, double u) {
        const PointD p = screen(t, u);
        return QPointF(p.x, p.y);
    };
    // On linear maps with ranges, the time and value positions of every sample of the walk in
    // one pass ahead of it: the maps' divisions then overlap instead of waiting on the walk.
    // Not for dense data, whose column runs leave most samples unplaced.
    const std::int32_t count = last >= first ? last - first + 1 : 0;
    bool ahead = !logX && value_.Kind == dial::ScaleKind::Linear && time_.Range() != 0 &&
                 value_.Range() != 0 && size == std::int32_t(ys.size()) && count > 0 &&
                 count <= 4 * (std::fabs(time_.Length) + 1);
    thread_local std::vector<double> aheadT, aheadU;
    if (ahead) {
        aheadT.resize(std::size_t(count));
        aheadU.resize(std::size_t(count));
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t pos = first + i + modulus;
            if (pos > buffer - 1) pos -= buffer;
            if (pos < 0 || pos >= size) {
                ahead = false; // the walk raises the error where it meets the position
                break;
            }
            aheadT[std::size_t(i)] = RoundEven(time_.PositionOfAxis(xs[std::size_t(pos)]));
            aheadU[std::size_t(i)] = RoundEven(value_.PositionOfAxis(ys[std::size_t(pos)]));
        }
    }
    // The placed positions of sample k (first <= k <= last), while ahead.
    const auto T = [&](std::int32_t k) { return aheadT[std::size_t(k - first)]; };
    const auto U = [&](std::int32_t k) { return aheadU[std::size_t(k - first)]; };
    // The largest x known to lie in column tc, which x lies in: positions follow x monotonically,
    // so whatever lies between two values of one column lies in it. x itself when the column's
    // far edge cannot be placed.
    // The x values at the columns' halves come from a table where the walk is dense.
    const HalfTable* halves = nullptr;
    // Nearly as far as the edge from x, x included: whatever lies up to it lies in x's column
    // where that point does (positions follow x monotonically).
    const auto inside = [](double x, double edge) { return x + (edge - x) * (1 - 1e-7); };
    auto columnEdge = [&](double x, double tc) {
        if (!halves && !ahead && walkShortcuts) halves = &Halves(time_);
        const double edge = halves ? halves->edge(time_, tc)
                                   : std::max(time_.AxisAt(tc - 0.5), time_.AxisAt(tc + 0.5));
        const double wide = inside(x, edge);
        return wide > x && tPos(wide) == tc ? wide : x;
    };
    // The first lowest and highest samples of a run and its last one.
    struct Run {
        double lo, hi;
        std::int32_t loPos, hiPos, at;
    };
    // The first lowest and highest so far, selected rather than branched on: the extremes of
    // noisy samples come in no order.
    const auto extremes = [](Run& w, double lo, std::int32_t loAt, double hi, std::int32_t hiAt) {
        w.loPos = lo < w.lo ? loAt : w.loPos;
        w.hiPos = hi > w.hi ? hiAt : w.hiPos;
        w.lo = std::min(w.lo, lo);
        w.hi = std::max(w.hi, hi);
    };
    // The run w (its last sample at x = prevX) carried on up to endPos while x does not fall,
    // stays up to `top` and the values are finite, from the block extremes where whole blocks
    // lie there.
    // With `nodes` (the dense loop's long runs), where a node of the levels above the blocks
    // starts at a block it takes, the coarsest that fits is taken instead.
    const NodeLevels nodeLevels(t_.Extremes, v_);
    const auto walkOn = [&](Run w, double prevX, std::int32_t endPos, double top, bool nodes)
        __attribute__((always_inline)) {
        while (w.at < endPos) {
            const std::int32_t next = w.at + 1;
            if (block0 && next % B == 0 && next + B - 1 <= endPos) {
                const BlockExtremes::Block* b = block0 + next / B;
                if (b->usable() && xs[std::size_t(next)] >= prevX && b->lastX <= top) {
                    if (nodes && (std::uint32_t(next) & 15) == 0 && next + 15 <= endPos)
                        [[unlikely]] {
                        NodeRun r{w.lo, w.hi, w.loPos, w.hiPos, w.at, prevX};
                        TakeNodes(nodeLevels, t_.Extremes, v_, xs.data(), ys.data(), endPos, top,
                                  r);
                        if (r.at != w.at) {
                            w = Run{r.lo, r.hi, r.loPos, r.hiPos, r.at};
                            prevX = r.lastX;
                            continue;
                        }
                    }
                    extremes(w, b->lo, next + b->loAt, b->hi, next + b->hiAt);
                    prevX = b->lastX;
                    w.at = next + B - 1;
                    continue;
                }
            }
            const double xn = xs[std::size_t(next)], yn = ys[std::size_t(next)];
            if (!(xn >= prevX && xn <= top) || !std::isfinite(yn)) break;
            extremes(w, yn, next, yn, next);
            prevX = xn;
            w.at = next;
        }
        return w;
    };
    // From sample k at ring position pos (in the window at x, at time position tc): the samples
    // after it that certainly stay in tc's column and in the window while x does not fall, taken
    // from the block extremes where whole blocks lie there and read one by one elsewhere; their
    // first lowest, first highest and last samples, in time order, join the polyline. Returns the
    // last step it covers (k when none) and leaves the newest sample's value position in uEnd.
    auto columnRun = [&](std::int32_t k, std::int32_t pos, double x, double tc, double guess,
                         double uc, double& uEnd) __attribute__((always_inline)) {
        const std::int32_t endPos = std::int32_t(
            std::min<std::int64_t>(std::int64_t(pos) + (last - k), std::min(buffer, size) - 1));
        // Sample k + 1 lies at pos + 1 here (endPos stays below the ring's end). One outside the
        // column lies beyond the edge, where the run stops at once.
        if (endPos <= pos || !Fits16(tc) || !(xs[std::size_t(pos) + 1] >= x) ||
            (ahead && T(k + 1) != tc))
            return k;
        const auto walk = [&](double top) __attribute__((always_inline)) {
            return walkOn(Run{ys[std::size_t(pos)], ys[std::size_t(pos)], pos, pos, pos}, x, endPos,
                          top, false);
        };
        Run w;
        if (walkShortcuts && !ahead) {
            // Taken first against the edge of the column after the one before (where dense
            // samples go on), so the run need not wait for the placing; where the guess or the
            // edge turns out wrong the run is taken again against the column's own edge.
            if (!halves) halves = &Halves(time_);
            const double wide = inside(x, halves->edge(time_, guess));
            w = walk(std::min(wide, A1));
            if (!(guess == tc && wide > x && tPos(wide) == tc)) [[unlikely]]
                w = walk(std::min(columnEdge(x, tc), A1));
        } else {
            w = walk(std::min(columnEdge(x, tc), A1));
        }
        const auto [lo, hi, loPos, hiPos, at] = w;
        if (at == pos) return k;
        const double uLo = uPos(lo), uHi = uPos(hi);
        uEnd = uPos(ys[std::size_t(at)]);
        if (!(Fits16(uLo) && Fits16(uHi) && Fits16(uEnd))) return k;
        // The kept samples in time order; each joins the one before unless it is the same point.
        std::array<std::pair<std::int32_t, double>, 3> kept{
            {{std::min(loPos, hiPos), loPos <= hiPos ? uLo : uHi},
             {std::max(loPos, hiPos), loPos <= hiPos ? uHi : uLo},
             {at, uEnd}}};
        if (walkShortcuts && poly.endsAt(tc, uc)) {
            // A kept sample equal to the one before (the run's first among them) changes nothing.
            for (const auto& kept_ : kept)
                poly.extend(kept_.second);
            return k + (at - pos);
        }
        double uPrev = uc;
        for (const auto& [i, u] : kept) {
            if (i == pos || u == uPrev) continue;
            poly.segment(point(tc, uPrev), point(tc, u), flush);
            uPrev = u;
        }
        return k + (at - pos);
    };
    // The run of a column from pos (at x) up to endPos and `top`, the same as walkOn's, from the
    // samples pos .. pos + 15 two by two (SSE2) without a branch: where each joins the run, the
    // run's end, its first lowest and highest samples; walkOn goes on where all of them join.
    const auto quickRun = [&](std::int32_t pos, double x, std::int32_t endPos, double top)
        __attribute__((always_inline)) {
        constexpr int Pairs = 8, Window = 2 * Pairs;
        static_assert(Pairs % 2 == 0 && Window <= 32);
        const double y0 = ys[std::size_t(pos)];
        if (pos + Window > size) return walkOn(Run{y0, y0, pos, pos, pos}, x, endPos, top, false);
        const double* const px = xs.data() + pos;
        const double* const py = ys.data() + pos;
        const __m128d tops = _mm_set1_pd(top), infinite = _mm_set1_pd(HUGE_VAL);
        const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
        // Two bits a sample, in time order, from the masks of the pairs.
        const auto bits = [](const __m128d* m) {
            const auto pair = [&](int j) {
                return _mm_packs_epi32(_mm_castpd_si128(m[j]), _mm_castpd_si128(m[j + 1]));
            };
            std::uint64_t out = 0;
#pragma GCC unroll 16
            for (int j = 0; j + 4 <= Pairs; j += 4)
                out |= std::uint64_t(
                           std::uint32_t(_mm_movemask_epi8(_mm_packs_epi16(pair(j), pair(j + 2)))))
                       << (4 * j);
            if constexpr (Pairs % 4 != 0)
                out |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(
                           _mm_packs_epi16(pair(Pairs - 2), _mm_setzero_si128()))))
                       << (4 * (Pairs - 2));
            return out;
        };
        // Where the blocks under the window are usable and join one another, its x values never
        // fall and its values are finite: there a sample joins where x has not passed the top.
        const std::int32_t b = pos / B;
        constexpr int Blocks = Window / B + 1; // the blocks the window can reach into
        bool plain = false;
        if (block0 && (b + Blocks) * B <= size) {
            const BlockExtremes::Block* const k = block0 + b;
            int all = int(k[0].usable());
#pragma GCC unroll 16
            for (int q = 1; q < Blocks; ++q)
                all &= int(k[q].usable()) & int(xs[std::size_t((b + q) * B)] >= k[q - 1].lastX);
            plain = all != 0;
        }
        // The samples' masks serve only to count the samples that join: the values are read
        // again from the window below (cheaper than holding sixteen registers of them).
        __m128d mask[Pairs];
        if (plain) [[likely]] {
#pragma GCC unroll 16
            for (int j = 0; j < Pairs; ++j)
                mask[j] = _mm_cmple_pd(_mm_loadu_pd(px + 2 * j), tops);
        } else {
            __m128d before = _mm_set1_pd(px[0]); // the x before each sample of the first pair
#pragma GCC unroll 16
            for (int j = 0; j < Pairs; ++j) {
                const __m128d xv = _mm_loadu_pd(px + 2 * j);
                const __m128d yv = _mm_loadu_pd(py + 2 * j);
                const __m128d prev = _mm_shuffle_pd(before, xv, 1);
                mask[j] = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(xv, prev), _mm_cmple_pd(xv, tops)),
                                     _mm_cmplt_pd(_mm_and_pd(yv, magnitude), infinite));
                before = xv;
            }
        }
        // The samples that join, pos (which does) first, up to endPos.
        const int joined = std::countr_one(bits(mask)) / 2;
        const int n = std::min(joined, endPos - pos + 1);
        // The samples beyond the run made no number (all bits set), which the extremes pass
        // over.
        // The window's values through a pointer the compiler cannot see through, once per
        // pass: it reads them again instead of holding them across the passes in more
        // registers than there are.
        const auto values = [py] {
            const double* p = py;
            asm("" : "+r"(p));
            return p;
        };
        const __m128d first = _mm_set1_pd(y0);
        const __m128d count = _mm_set1_pd(double(n));
        __m128d lo = first, hi = first;
        const double* const pv = values();
#pragma GCC unroll 16
        for (int j = 0; j < Pairs; ++j) {
            const __m128d beyond = _mm_cmple_pd(count, _mm_setr_pd(2.0 * j, 2.0 * j + 1));
            // min and max give their second operand where the first is no number.
            const __m128d v = _mm_or_pd(_mm_loadu_pd(pv + 2 * j), beyond);
            lo = _mm_min_pd(v, lo);
            hi = _mm_max_pd(v, hi);
        }
        lo = _mm_min_sd(lo, _mm_unpackhi_pd(lo, lo));
        hi = _mm_max_sd(hi, _mm_unpackhi_pd(hi, hi));
        // Their first samples among the run's.
        const std::uint64_t inRun = (std::uint64_t(1) << (2 * n)) - 1;
        const auto firstOf = [&](__m128d v) {
            const __m128d all = _mm_unpacklo_pd(v, v);
            const double* const pe = values();
            __m128d eq[Pairs];
#pragma GCC unroll 16
            for (int j = 0; j < Pairs; ++j)
                eq[j] = _mm_cmpeq_pd(_mm_loadu_pd(pe + 2 * j), all);
            return pos + std::countr_zero(bits(eq) & inRun) / 2;
        };
        const std::int32_t loPos = firstOf(lo), hiPos = firstOf(hi);
        Run w{_mm_cvtsd_f64(lo), _mm_cvtsd_f64(hi), loPos, hiPos, pos + n - 1};
        if (joined == Window && n == Window) return walkOn(w, px[Window - 1], endPos, top, true);
        return w;
    };
    // quickRun's run with 512-bit vectors: the window's sixteen samples in two registers each
    // of x and y, every sample's conditions (x not below the one before, up to top, y finite)
    // tested outright instead of the blocks under the window, and the extremes and their first
    // positions from mask registers. The same run as quickRun's: the same samples join, the same
    // first lowest and highest (by value and position; a zero's sign may differ, which places
    // the same pixel), and walkOn goes on where all sixteen join.
    const auto quickRunWide = [&](std::int32_t pos, double x, std::int32_t endPos,
                                  double top) VGK_WIDE_COLUMNS {
        constexpr int Window = 16;
        const double y0 = ys[std::size_t(pos)];
        if (pos + Window > size) return walkOn(Run{y0, y0, pos, pos, pos}, x, endPos, top, false);
        const double* const px = xs.data() + pos;
        const double* const py = ys.data() + pos;
        const __m512d x0 = _mm512_loadu_pd(px), x1 = _mm512_loadu_pd(px + 8);
        const __m512d v0 = _mm512_loadu_pd(py), v1 = _mm512_loadu_pd(py + 8);
        const __m512d tops = _mm512_set1_pd(top);
        // The x before each sample; the first sample's own x before it (it joins).
        const __m512d b0 = _mm512_castsi512_pd(_mm512_alignr_epi64(
            _mm512_castpd_si512(x0),
            _mm512_castpd_si512(_mm512_broadcastsd_pd(_mm512_castpd512_pd128(x0))), 7));
        const __m512d b1 = _mm512_castsi512_pd(
            _mm512_alignr_epi64(_mm512_castpd_si512(x1), _mm512_castpd_si512(x0), 7));
        // Quiet and signalling no-numbers and both infinities.
        constexpr int NotFinite = 0x01 | 0x08 | 0x10 | 0x80;
        const __mmask8 j0 = _mm512_mask_cmp_pd_mask(_mm512_cmp_pd_mask(x0, tops, _CMP_LE_OQ) &
                                                        ~_mm512_fpclass_pd_mask(v0, NotFinite),
                                                    x0, b0, _CMP_GE_OQ);
        const __mmask8 j1 = _mm512_mask_cmp_pd_mask(_mm512_cmp_pd_mask(x1, tops, _CMP_LE_OQ) &
                                                        ~_mm512_fpclass_pd_mask(v1, NotFinite),
                                                    x1, b1, _CMP_GE_OQ);
        const auto joins = std::uint32_t(j0) | std::uint32_t(j1) << 8;
        const int joined = std::countr_one(joins);
        const int n = std::min(joined, endPos - pos + 1);
        const std::uint32_t inRun = _bzhi_u32(0xffffu, std::uint32_t(n));
        const auto in0 = __mmask8(inRun), in1 = __mmask8(inRun >> 8);
        // The samples beyond the run stand in as the first, which changes no extreme.
        const __m512d first = _mm512_set1_pd(y0);
        const __m512d r0 = _mm512_mask_blend_pd(in0, first, v0);
        const __m512d r1 = _mm512_mask_blend_pd(in1, first, v1);
        // The lowest and highest in every lane: across the halves, the pairs, the lanes.
        __m512d lo = _mm512_min_pd(r0, r1), hi = _mm512_max_pd(r0, r1);
        lo = _mm512_min_pd(lo, _mm512_shuffle_f64x2(lo, lo, 0x4e));
        hi = _mm512_max_pd(hi, _mm512_shuffle_f64x2(hi, hi, 0x4e));
        lo = _mm512_min_pd(lo, _mm512_shuffle_f64x2(lo, lo, 0xb1));
        hi = _mm512_max_pd(hi, _mm512_shuffle_f64x2(hi, hi, 0xb1));
        lo = _mm512_min_pd(lo, _mm512_permute_pd(lo, 0x55));
        hi = _mm512_max_pd(hi, _mm512_permute_pd(hi, 0x55));
        // Their first samples among the run's.
        const auto firstOf = [&](__m512d e) VGK_WIDE_COLUMNS {
            const std::uint32_t eq =
                std::uint32_t(_mm512_mask_cmp_pd_mask(in0, v0, e, _CMP_EQ_OQ)) |
                std::uint32_t(_mm512_mask_cmp_pd_mask(in1, v1, e, _CMP_EQ_OQ)) << 8;
            return pos + std::countr_zero(eq);
        };
        const std::int32_t loPos = firstOf(lo), hiPos = firstOf(hi);
        Run w{_mm512_cvtsd_f64(lo), _mm512_cvtsd_f64(hi), loPos, hiPos, pos + n - 1};
        if (joined == Window && n == Window) return walkOn(w, px[Window - 1], endPos, top, true);
        return w;
    };
    // The runs the dense loop took in the drawing before, one per column of the edge table.
    // While the samples under a kept run are the ones it was taken from, a run that starts
    // inside it is the kept run without the samples before its start (unless an extreme lies
    // among them) and with its end moved against this drawing's top: stepped forward over the
    // samples after it as walkOn steps (the rest, after a few, walkOn takes), or back over its
    // last samples while the extremes stay inside. In a scrolling chart a column's run moves by
    // about a sample each drawing, so its loads follow the kept positions instead of the
    // column before's run, and touch the same few lines each drawing.
    BlockExtremes::KeptRun* kept = nullptr;
    bool keptLooked = false;
    std::int64_t appendedNow = 0;  // the variable's appends folded in so far
    std::int32_t lastWritten = -1; // the ring position of its newest append
    // Shorter runs are not kept: the first window of quickRun takes them as fast. Nor are any
    // of a curve with fewer samples a column on average.
    constexpr std::int32_t KeptLength = 16;
    constexpr double KeptDensity = 32;
    // The samples stepped over from a kept end before walkOn takes the rest.
    constexpr int KeptSteps = 4;
    const auto fromKept = [&](const BlockExtremes::KeptRun& e, std::int32_t pos,
                              std::int32_t endPos, double top, Run& w)
        __attribute__((always_inline)) {
        if (!(e.from <= pos && pos <= e.at && e.loPos >= pos && e.hiPos >= pos)) return false;
        // The appends since the run was kept wrote the n positions up to lastWritten (going
        // back around the ring): none of pos .. e.at may be among them.
        const std::int64_t n = appendedNow - e.appended;
        if (n != 0) {
            if (n < 0 || n >= buffer || (pos <= lastWritten && lastWritten <= e.at)) return false;
            const std::int32_t behind = lastWritten - e.at + (lastWritten < e.at ? buffer : 0);
            if (behind < n) return false;
        }
        std::int32_t j = std::min(e.at, endPos);
        double xj = xs[std::size_t(j)];
        if (j == e.at && xj <= top) {
            w = Run{e.lo, e.hi, e.loPos, e.hiPos, j};
            for (int step = 0; w.at < endPos; ++step) {
                if (step == KeptSteps) {
                    w = walkOn(w, xj, endPos, top, true);
                    break;
                }
                const std::int32_t next = w.at + 1;
                const double xn = xs[std::size_t(next)], yn = ys[std::size_t(next)];
                if (!(xn >= xj && xn <= top) || !std::isfinite(yn)) break;
                extremes(w, yn, next, yn, next);
                xj = xn;
                w.at = next;
            }
            return true;
        }
        // The kept samples' x never falls: those up to top are the first of them.
        for (int step = 0; j > pos && !(xj <= top); ++step) {
            if (step == KeptSteps) return false;
            xj = xs[std::size_t(--j)];
        }
        if (e.loPos > j || e.hiPos > j) return false;
        w = Run{e.lo, e.hi, e.loPos, e.hiPos, j};
        return true;
    };
    // Column after column from sample k at ring position pos (in the window at x, placed at
    // (tc, uc), where the polyline ends): each column's run as columnRun takes it, then the
    // sample after it as the loop below takes it, while the samples are plain; k and the loop's
    // positions are left as the loop leaves them after the last sample taken.
    const bool denseOK =
        denseLoop && walkShortcuts && blocks && block0 && !ahead && timeRanged && valueRanged;
    const std::int32_t ringEnd = std::min(buffer, size) - 1;
    double xp = 0, tp = 0, up = 0, rawXp = 0;
    // The step of the time position from one column to the next as x grows.
    const double forward = time_.Length / time_.Range() < 0 ? -1 : 1;
    // (Both maps have ranges here: the positions are the rounded ones.)
    // False when it cannot start (the column lies outside the edge table): columnRun takes it.
    // The loop with the run `run` gives (quickRun or quickRunWide): the same columns either way.
    const auto denseWalk = [&](const auto& run, std::int32_t& k, std::int32_t pos, double x,
                               double tc) __attribute__((always_inline)) {
        if (!halves) halves = &Halves(time_);
        const HalfTable::Column* const column0 = halves->columns.data();
        const HalfTable::Column* col = halves->column(tc);
        if (!col) return false;
        std::ptrdiff_t c = col - column0;
        if (!keptLooked) {
            keptLooked = true;
            const std::int32_t written = r.WriteIndex;
            // Where columns hold a few samples only, their runs are taken anew as fast.
            const bool dense = count >= KeptDensity * (std::fabs(time_.Length) + 1);
            if (columnCache && dense && buffer == size && written >= 1 && written <= buffer) {
                kept = t_.Extremes.keptRuns(v_, std::int32_t(halves->columns.size()));
                appendedNow = t_.Extremes.appended(v_);
                lastWritten = written - 1;
            }
        }
        const std::ptrdiff_t step = forward < 0 ? -1 : 1;
        // Up to the window's last step or the ring's end, the positions follow the steps.
        const std::int32_t shift = pos - k;
        const std::int32_t endPos =
            std::int32_t(std::min<std::int64_t>(std::int64_t(pos) + (last - k), ringEnd));
        double u = up; // the polyline's end: (tc, u), sample pos at x
        // The polyline worked on in the loop's own variables, given back after it.
        ColumnPolyline::Cursor cur = poly.cursor();
        std::vector<QPoint>& store = poly.store();
        for (;;) {
            // The position of sample pos + 1 where the column's run placed it.
            bool afterPlaced = false;
            double afterU = 0;
            if (pos < endPos && xs[std::size_t(pos) + 1] >= x) {
                // The column's largest placed x where x lies below it: every x from x to it lies
                // in the column, and it does not wait on x. Otherwise columnEdge's, from the
                // column's placed x values where they tell.
                double top = col->hi;
                if (!(x <= top)) [[unlikely]] {
                    const double wide = inside(x, col->edge);
                    top = wide;
                    if (!(wide > x && wide <= col->hi)) {
                        if (!(wide > x && timeRounded(wide) == tc)) top = x;
                    }
                }
                top = std::min(top, A1);
                Run w;
                if (!(kept && fromKept(kept[c], pos, endPos, top, w))) w = run(pos, x, endPos, top);
                if (kept && w.at - pos >= KeptLength)
                    kept[c] = {w.lo, w.hi, pos, w.at, w.loPos, w.hiPos, appendedNow};
                if (w.at != pos) {
                    // The run's lowest and highest together, then its last and the sample after
                    // it (the run's last again where the run ends the stretch).
                    double uLo, uHi, uEnd;
                    __m128d pair;
                    if (valuePairs.both(_mm_setr_pd(w.lo, w.hi), pair)) [[likely]] {
                        uLo = _mm_cvtsd_f64(pair);
                        uHi = _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair));
                    } else {
                        uLo = valueRounded(w.lo);
                        uHi = valueRounded(w.hi);
                        // The newest sample's position lies between these.
                        if (!(Fits16(uLo) && Fits16(uHi))) break;
                    }
                    const std::size_t after = std::size_t(w.at) + (w.at < endPos ? 1 : 0);
                    if (valuePairs.both(_mm_setr_pd(ys[std::size_t(w.at)], ys[after]), pair))
                        [[likely]] {
                        uEnd = _mm_cvtsd_f64(pair);
                        afterU = _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair));
                        afterPlaced = true;
                    } else {
                        uEnd = valueRounded(ys[std::size_t(w.at)]);
                    }
                    const bool lowFirst = w.loPos <= w.hiPos;
                    cur.extendRun(lowFirst ? uLo : uHi, lowFirst ? uHi : uLo, uEnd);
                    pos = w.at;
                    x = xs[std::size_t(pos)];
                    u = uEnd;
                }
            }
            if (pos >= endPos) break;
            const double nx = xs[std::size_t(pos) + 1], ny = ys[std::size_t(pos) + 1];
            if (!(A0 <= nx && nx <= A1)) break;
            // The column after, where dense samples go on, unless its placed x values say
            // otherwise.
            std::ptrdiff_t nc = c + step;
            double nt = tc + forward;
            if (!(nx >= column0[nc].lo && nx <= column0[nc].hi)) [[unlikely]] {
                nt = timeRounded(nx);
                const HalfTable::Column* placedCol = halves->column(nt);
                if (!placedCol || !Fits16(nt)) break;
                nc = placedCol - column0;
            }
            const double nu = afterPlaced ? afterU : valueRounded(ny);
            if (!afterPlaced && !Fits16(nu)) break;
            if (tc != nt || u != nu) cur.lineTo(nt, nu, store);
            ++pos;
            x = nx;
            tc = nt;
            u = nu;
            c = nc;
            col = column0 + c;
        }
        poly.resume(cur);
        k = pos - shift;
        xp = rawXp = x;
        tp = tc;
        up = u;
        return true;
    };
    auto denseColumns = [&](std::int32_t& k, std::int32_t pos, double x, double tc) {
        return denseWalk(quickRun, k, pos, x, tc);
    };
    auto denseColumnsWide = [&](std::int32_t& k, std::int32_t pos, double x, double tc)
                                VGK_WIDE_COLUMNS { return denseWalk(quickRunWide, k, pos, x, tc); };
    const bool wide = wideColumns && WideColumnsHere();
    bool prevIn = false;
    bool placed = false; // tp and up belong to the previous sample
    for (std::int32_t k = first; k <= last; ++k) {
        std::int32_t pos = k + modulus;
        if (pos > buffer - 1) pos -= buffer;
        if (pos < 0 || pos >= size) RaiseRuntimeError(9);
        const double rawX = xs[std::size_t(pos)];
        const double xc = logX ? t_.ToAxisX(rawX) : rawX;
        const double yc = ys[std::size_t(pos)];
        const bool curIn = A0 <= xc && xc <= A1;
        const bool spans = k > first && ((xp < A0 && xc > A1) || (xp > A1 && xc < A0));
        if (!prevIn && !curIn && !spans) {
            xp = xc;
            rawXp = rawX;
            prevIn = false;
            placed = false;
            continue;
        }
        const double tc = ahead ? T(k) : tPos(xc);
        if (k > first && !placed) tp = ahead ? T(k - 1) : tPos(xp);
        const double uc = ahead ? U(k) : uPos(yValue(yc));
        if (k > first && !placed)
            up = ahead ? U(k - 1) : uPos(yValue(ys[std::size_t(t_.RingPosition(k - 1))]));
        if (k == first) {
            const PointD p = screen(tc, uc);
            if (!hold)
                mark(1, r.LineWidth, linePen_, lineBrush_, r.LineColorARGB, r.LineColorARGB, 0, 0,
                     p);
            else if (Fits16(p.x) && Fits16(p.y))
                held_->dot(clip_, linePen_, lineBrush_, r.LineColorARGB, r.LineWidth, Pixel(p.x),
                           Pixel(p.y));
        } else {
            const bool broken = hasBroken && t_.IsBrokenPointX(v_, rawXp);
            if (!broken && (tp != tc || up != uc)) {
                PointD a = screen(tp, up), b = screen(tc, uc);
                if (Fits16(a.x) && Fits16(a.y) && Fits16(b.x) && Fits16(b.y)) {
                    poly.segment(QPointF(a.x, a.y), QPointF(b.x, b.y), flush);
                } else if (CutSegment(a, b, cut_)) {
                    poly.segment(QPointF(Pixel(a.x), Pixel(a.y)), QPointF(Pixel(b.x), Pixel(b.y)),
                                 flush);
                }
            }
        }
        // The column after the one before, where dense samples go on.
        const double guess = tp + forward;
        xp = xc;
        rawXp = rawX;
        tp = tc;
        up = uc;
        prevIn = curIn;
        placed = true;
        if (blocks && curIn && Fits16(uc)) {
            if (denseOK && Fits16(tc) && poly.endsAt(tc, uc) &&
                (wide ? denseColumnsWide(k, pos, xc, tc) : denseColumns(k, pos, xc, tc)))
                continue;
            double uEnd = 0;
            const std::int32_t to = columnRun(k, pos, xc, tc, guess, uc, uEnd);
            if (to != k) {
                const std::int32_t endPos = pos + (to - k);
                xp = rawXp = xs[std::size_t(endPos)];
                up = uEnd;
                k = to;
            }
        }
    }
    poly.finish(flush);
}

void CurveDrawer::draw(double A0, double A1, double R0, double R1) {
    const VarRecord& r = t_.Vars.at(std::size_t(v_));
    if (t_.ScaleNum <= 0 || r.WriteIndex == 0 || r.Visible == VariantFalse) return;
    scale_ = std::min(r.ScaleID, t_.ScaleNum - 1);
    const ScaleRecord& sc = t_.Scales.at(std::size_t(scale_));
    const std::int32_t track = std::min(sc.TrackID, t_.TrackNum - 1);
    const TrackRecord& tr = t_.Tracks.at(std::size_t(track));
    P_ = tr.PlotRect;
    F_ = tr.FrameRect;
    L_ = sc.LabelRect;
    time_ = XAxisMap(t_, P_, A0, A1);
    value_ = ValueAxisMap(t_, sc);
    invert_ = sc.Invert != VariantFalse;
    cut_ = Box{F_.X - CutMargin, F_.Y - CutMargin, F_.X + F_.Width + CutMargin,
               F_.Y + F_.Height + CutMargin};

    // The clip: the frame, narrowed along the x axis to the painted range.
    RectI C = F_;
    if (R0 != A0 || R1 != A1) {
        const double fStart = vertical_ ? F_.Y : F_.X;
        const double fLen = vertical_ ? F_.Height : F_.Width;
        double start = 0, len = 0;
        const double t0 = timePos(R0), t1 = timePos(R1);
        if (t_.Direction == 0) {
            start = t0;
            len = t1 - start;
        } else {
            start = t1;
            len = t0 - start;
        }
        if (start < fStart) start = fStart;
        if (start + len > fStart + fLen) len = fStart + fLen - start;
        start = std::min(start, fStart + fLen);
        len = std::max(len, 0.0);
        if (vertical_) {
            C.Y = Pixel(start);
            C.Height = Pixel(len);
        } else {
            C.X = Pixel(start);
            C.Width = Pixel(len);
        }
    }
    g_.setClipRectI(C);
    clip_ = C;
    clipped_ = true;

    pointBrush_ = PoolSolidBrush(r.PointFillStartColor);
    pointPen_ = PoolPen(r.PointBorderColor, r.PointBorderWidth);
    linePen_ = PoolPen(r.LineColorARGB, r.LineWidth < 1 ? 1 : r.LineWidth);
    lineBrush_ = PoolSolidBrush(r.LineColorARGB);
    shadowPen_ = PoolPen(ShadowColor, r.PointBorderWidth);
    shadowBrush_ = PoolSolidBrush(ShadowColor);
    path_ = PoolPath();
    if (r.GraphType == AsLong(GraphType::Candle)) {
        risePen_ = PoolPen(r.PointFillStartColor, 1);
        fallPen_ = PoolPen(r.PointFillEndColor, 1);
        fallBrush_ = PoolSolidBrush(r.PointFillEndColor);
    }

    const double lo = vertical_ ? L_.X : L_.Y;
    const double hi = lo + (vertical_ ? L_.Width : L_.Height);
    b_ = std::clamp(valuePos(r.SetPointValue), lo, hi);

    const bool hasBroken = t_.VarHasBrokenPoints(v_);
    t_.GetRingRange(v_);
    const std::int32_t first = t_.RingFirst, last = t_.RingLast;
    auto xValue = [&](double x) { return t_.ToAxisX(x); };
    if (r.GraphType < AsLong(GraphType::Line) || r.GraphType > AsLong(GraphType::Candle)) return;
    const GraphType type = GraphType(r.GraphType);
    if (type == GraphType::Logic && r.LineWidth <= 0) return;
    if (type == GraphType::Candle && !(t_.CandleCloses.allocated() && t_.CandleOpens.allocated() &&
                                       t_.CandleMaxes.allocated() && t_.CandleMins.allocated()))
        return;

    const std::int32_t sw = r.PointShadowWidth;
    auto shadow = [&](PointD p) {
        if (sw > 0)
            mark(r.PointShape, r.PointSize, shadowPen_, shadowBrush_, ShadowColor, ShadowColor, 0,
                 r.PointBorderWidth, PointD{p.x + sw, p.y + sw});
    };
    auto realMark = [&](PointD p) {
        mark(r.PointShape, r.PointSize, pointPen_, pointBrush_, r.PointFillStartColor,
             r.PointFillEndColor, r.PointGradientMode, r.PointBorderWidth, p);
    };
    auto dot = [&](PointD p) {
        mark(1, r.LineWidth, linePen_, lineBrush_, r.LineColorARGB, r.LineColorARGB, 0, 0, p);
    };

    if (columnPath && type == GraphType::Line && r.LineWidth == 1 && r.PointShape <= 0 &&
        r.AreaFill == VariantFalse && (std::uint32_t(r.LineColorARGB) >> 24) == 0xFFu) {
        thinLine(r, A0, A1, first, last, hasBroken);
        return;
    }
    drawHeld();

    const DoubleMatrix& X = t_.XSamples;
    const DoubleMatrix& Y = t_.YSamples;
    for (std::int32_t k = first; k <= last; ++k) {
        const std::int32_t cur = t_.RingPosition(k);
        const std::int32_t prevPos = t_.RingPosition(k - 1);
        bool prevIn = false, spans = false, broken = false;
        double xp = 0, yp = 0;
        if (k > first) {
            xp = xValue(X.at(prevPos, v_));
            yp = Y.at(prevPos, v_);
            prevIn = A0 <= xp && xp <= A1;
            if (hasBroken) broken = t_.IsBrokenPointX(v_, X.at(prevPos, v_));
        }
        const double xc = xValue(X.at(cur, v_));
        const double yc = Y.at(cur, v_);
        const bool curIn = A0 <= xc && xc <= A1;
        if (k > first) spans = (xp < A0 && xc > A1) || (xp > A1 && xc < A0);
        if (!prevIn && !curIn && !spans) continue;

        double tp = 0, up = 0;
        const double tc = timePos(xc);
        if (k > first) tp = timePos(xp);
        double uc = 0;
        if (type == GraphType::Logic) {
            uc = logicPos(yc);
            if (k > first) up = logicPos(yp);
        } else if (type != GraphType::Candle) {
            uc = valuePos(yValue(yc));
            if (k > first) up = valuePos(yValue(yp));
        }
        const PointD pc = screen(tc, uc), pp = screen(tp, up);
        const bool differ = k > first && (tp != tc || up != uc);

        switch (type) {
        case GraphType::Line:
            if (k == first) {
                if (r.LineWidth > 0) dot(pc);
                if (r.PointShape > 0) {
                    shadow(pc);
                    realMark(pc);
                }
                break;
            }
            if (!broken && r.AreaFill != VariantFalse && !(up == b_ && uc == b_))
                areaFill(r, {screen(tp, b_), pp, pc, screen(tc, b_)});
            if (!broken && r.LineWidth > 0 && differ) line(linePen_, pp, pc);
            if (r.PointShape > 0) {
                shadow(pp);
                shadow(pc);
                realMark(pp);
                realMark(pc);
            }
            break;
        case GraphType::Step:
            if (k == first) {
                if (r.LineWidth > 0) dot(pc);
                break;
            }
            if (broken) break;
            if (r.AreaFill != VariantFalse && up != b_)
                areaFill(r, {screen(tp, b_), pp, screen(tc, up), screen(tc, b_)});
            if (r.LineWidth > 0 && differ) {
                line(linePen_, pp, screen(tc, up));
                line(linePen_, screen(tc, up), pc);
            }
            break;
        case GraphType::Logic:
            if (k == first) {
                dot(pc);
                break;
            }
            if (broken || !differ) break;
            if (up == uc) {
                line(linePen_, pp, pc);
            } else {
                line(linePen_, pp, screen(tc, up));
                line(linePen_, screen(tc, up), pc);
            }
            break;
        case GraphType::Bar:
            bar(r, tc, uc);
            if (k > first && !broken && r.LineWidth > 0 && differ) line(linePen_, pp, pc);
            break;
        case GraphType::Candle:
            candle(r, cur, tc);
            break;
        }
    }
}

void DrawVariable(Trend& t, Graphics& g, std::int32_t v, double A0, double A1, double R0,
                  double R1, HeldLines* held = nullptr) {
    CurveDrawer d(t, g, v, t.Orientation != 0, held);
    d.draw(A0, A1, R0, R1);
}

} // namespace

void DrawCurvesHorizontal(Trend& t, Graphics& g, std::int32_t v, double A0, double A1, double R0,
                          double R1) {
    CurveDrawer d(t, g, v, false);
    d.draw(A0, A1, R0, R1);
}

void DrawCurvesVertical(Trend& t, Graphics& g, std::int32_t v, double A0, double A1, double R0,
                        double R1) {
    CurveDrawer d(t, g, v, true);
    d.draw(A0, A1, R0, R1);
}

void DrawCurvesScroll(Trend& t, Graphics& g) {
    thread_local HeldLines held;
    try {
        for (std::int32_t v = 0; v < t.VarNum; ++v)
            DrawVariable(t, g, v, t.XDisplayMin, t.XDisplayMax, t.XDisplayMin, t.XDisplayMax,
                         &held);
    } catch (...) {
        // What was walked before the error shows, as when it is drawn at once.
        if (!held.empty()) held.draw(g);
        throw;
    }
    if (!held.empty()) held.draw(g);
}

void DrawCurvesSweep(Trend& t, Graphics& g) {
    const double S = t.XDisplayMax - t.XDisplayMin;
    const double q = Quotient(t.XDisplayMax - t.XMinSetting, S);
    double n = std::trunc(q);
    if (!(n < q)) n -= 1;
    const double T = n * S + t.XMinSetting;
    t.SweepStartX = T;
    double E = t.GetMaxLastX();
    if (E >= t.XDisplayMax) E = t.XDisplayMax;
    t.SweepNewestX = E;
    for (std::int32_t v = 0; v < t.VarNum; ++v)
        DrawVariable(t, g, v, T, T + S, T, E);
    if (E == t.XDisplayMax) {
        for (std::int32_t v = 0; v < t.VarNum; ++v)
            DrawVariable(t, g, v, T - S, T, t.XDisplayMax - S, T);
    }

    const RectI& P0 = t.Tracks.at(0).PlotRect;
    const RectI& F0 = t.Tracks.at(0).FrameRect;
    const std::int32_t w = t.SweepLineWidth;
    const bool vertical = t.Orientation != 0;
    const double origin = vertical ? P0.Y : P0.X;
    const double len = vertical ? P0.Height : P0.Width;
    const double along = Quotient((E - T) * len, S);
    double pos = t.Direction == 0 ? origin + along - w / 2.0 : origin + len - along - w / 2.0;
    const double fStart = vertical ? F0.Y : F0.X;
    const double fEnd = fStart + (vertical ? F0.Height : F0.Width) - w;
    pos = RoundEven(pos);
    if (pos < fStart) pos = fStart;
    if (pos > fEnd) pos = fEnd;
    t.SweepLinePos = Pixel(pos);
    SolidBrush* brush = PoolSolidBrush(t.SweepLineColorARGB);
    const std::int32_t tracks = std::min<std::int32_t>(t.TrackNum, std::int32_t(t.Tracks.size()));
    for (std::int32_t i = 0; i < tracks; ++i) {
        const RectI& F = t.Tracks[std::size_t(i)].FrameRect;
        g.fillRectangleI(brush, vertical ? RectI{F.X, t.SweepLinePos, F.Width, w}
                                         : RectI{t.SweepLinePos, F.Y, w, F.Height});
    }
}

void SetColumnPath(bool on) {
    columnPath = on;
}

void SetColumnBlocks(bool on) {
    columnBlocks = on;
}

void SetColumnWriter(bool on) {
    columnWriter = on;
}

void SetWalkShortcuts(bool on) {
    walkShortcuts = on;
}

void SetDenseLoop(bool on) {
    denseLoop = on;
}

void SetBlockLevels(bool on) {
    blockLevels = on;
}

void SetHeldLines(bool on) {
    heldLines = on;
}

void SetColumnCache(bool on) {
    columnCache = on;
}

void SetWideColumns(bool on) {
    wideColumns = on;
}

bool WideColumnsAvailable() {
    return WideColumnsHere();
}

void DrawCurves(Trend& t, Graphics& g) {
    if (t.VarNum <= 0) return;
    if (t.DisplayMode == 0)
        DrawCurvesScroll(t, g);
    else
        DrawCurvesSweep(t, g);
    if (t.StatEnabled != VariantFalse)
        for (std::int32_t v = 0; v < t.VarNum; ++v)
            t.ComputeVisibleStats(v, t.XDisplayMin, t.XDisplayMax);
}

} // namespace vgk::trend

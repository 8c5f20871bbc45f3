// Statistics over a variable's ring and the pause transitions that freeze the picture while
// samples keep arriving.
#include "trend/trend.h"

#include "platform/runtime/convert.h"
#include "shared/step_guard.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace vgk::trend {

namespace {

// The statistics fold over samples in time order: the first sample sets the extremes, a later
// one replaces them only when strictly beyond (equal extremes keep the older sample), every y
// adds to the sum. A whole block or node of finite values folds in at once, as its samples would.
struct Tally {
    double max = 0, min = 0, sum = 0;
    std::int64_t n = 0;
    std::int32_t maxAt = 0, minAt = 0; // ring positions

    void sample(double y, std::int32_t p) {
        if (n == 0) {
            max = min = y;
            maxAt = minAt = p;
        } else {
            if (y > max) max = y, maxAt = p;
            if (y < min) min = y, minAt = p;
        }
        sum += y;
        ++n;
    }
    template <class K> void piece(const K& k, std::int32_t first, std::int32_t size) {
        if (n == 0) {
            max = k.hi, maxAt = first + k.hiAt;
            min = k.lo, minAt = first + k.loAt;
        } else {
            if (k.hi > max) max = k.hi, maxAt = first + k.hiAt;
            if (k.lo < min) min = k.lo, minAt = first + k.loAt;
        }
        sum += k.sum;
        n += size;
    }
};

// Where a stretch of samples lies against a visible range: all inside, all outside, or either.
enum class Side { In, Out, Mixed };

// Positions a to b of variable v folded into the tally in position order, whole blocks and
// nodes at once where `side` (of the stretch's first position and its block or node) says they
// lie all inside or all outside; `in` says it of one sample. A block or node is taken at the
// coarsest level that starts at its first position, ends by b and is classified as its block is.
template <class SideOf, class In>
void Scan(const BlockExtremes& e, std::int32_t v, std::int32_t a, std::int32_t b,
          std::span<const double> ys, Tally& t, SideOf side, In in) {
    constexpr std::int32_t B = BlockExtremes::BlockSize;
    std::int32_t p = a;
    while (p <= b) {
        if (p % B == 0 && b - p >= B - 1) {
            if (const BlockExtremes::Block* k = e.at(v, p)) {
                const Side s = side(p, *k);
                if (s != Side::Mixed) {
                    const BlockExtremes::Node* taken = nullptr;
                    std::int32_t size = B;
                    for (int l = 1; l <= e.levels(); ++l) {
                        const std::int32_t wide = size * BlockExtremes::Fan;
                        if (p % wide != 0 || b - p < wide - 1) break;
                        const BlockExtremes::Node& n = e.nodes(l, v)[p / wide];
                        if (side(p, n) != s) break;
                        taken = &n;
                        size = wide;
                    }
                    if (s == Side::In) {
                        if (taken)
                            t.piece(*taken, p, size);
                        else
                            t.piece(*k, p, size);
                    }
                    p += size;
                    continue;
                }
            }
        }
        if (in(p)) t.sample(ys[std::size_t(p)], p);
        ++p;
    }
}

// The ring of v in time order as stretches of positions: oldest to the ring's end, then from 0.
template <class F> void RingStretches(const Trend& t, F f) {
    if (t.RingModulus == 0) {
        f(0, t.RingLast);
        return;
    }
    const std::int32_t oldest = t.RingPosition(t.RingFirst);
    f(oldest, t.BufferSize - 1);
    if (oldest > 0) f(0, oldest - 1);
}

} // namespace

bool Trend::KeepExtremesCurrent() {
    if (!Extremes.current(XSamples, YSamples)) {
        std::int64_t elements = 0;
        for (const DoubleMatrix* m :
             {&YSamples, &XSamples, &CandleXDates, &CandleOpens, &CandleCloses, &CandleMaxes,
              &CandleMins, &PausedYSamples, &PausedXSamples, &PausedCandleXDates,
              &PausedCandleOpens, &PausedCandleCloses, &PausedCandleMaxes, &PausedCandleMins})
            elements += std::int64_t(m->positions()) * m->variables();
        // The levels only where they keep the whole store within its bound.
        const std::int64_t room =
            (MaxSampleStoreElements - elements) * std::int64_t(sizeof(double));
        Extremes.rebuild(
            XSamples, YSamples,
            BlockExtremes::BytesFor(YSamples.positions(), YSamples.variables(), true) <= room);
    }
    if (!Extremes.current(XSamples, YSamples)) return false;
    Extremes.catchUp(XSamples, YSamples, [this](std::int32_t v) {
        return std::size_t(v) < Vars.size() ? Vars[std::size_t(v)].WriteIndex : -1;
    });
    return Extremes.at(0, 0) != nullptr;
}

bool Trend::StatisticsFromBlocks(std::int32_t v) {
    return v >= 0 && v < YSamples.variables() && YSamples.positions() == BufferSize &&
           XSamples.positions() == BufferSize && v < XSamples.variables() && KeepExtremesCurrent();
}

void Trend::UpdateVarStatistics(std::int32_t v) {
    GetRingRange(v);
    VarRecord& r = Vars.at(std::size_t(v));
    const auto ys = std::as_const(YSamples).variable(v);
    const auto xs = std::as_const(XSamples).variable(v);
    Tally t;
    if (StatisticsFromBlocks(v)) {
        // Whole blocks and nodes of finite values at once.
        const auto side = [](std::int32_t, const auto& k) {
            return k.whole() ? Side::In : Side::Mixed;
        };
        const auto all = [](std::int32_t) { return true; };
        RingStretches(*this, [&](std::int32_t a, std::int32_t b) {
            Scan(Extremes, v, a, b, ys, t, side, all);
        });
    } else {
        // A full pass over the ring, oldest first.
        for (std::int32_t k = RingFirst; k <= RingLast; ++k) {
            const std::int32_t p = RingPosition(k);
            if (p < 0 || std::size_t(p) >= ys.size() || std::size_t(p) >= xs.size())
                RaiseRuntimeError(9);
            t.sample(ys[std::size_t(p)], p);
        }
    }
    r.Max = t.max;
    r.Min = t.min;
    r.MaxToX = xs[std::size_t(t.maxAt)];
    r.MinToX = xs[std::size_t(t.minAt)];
    r.Avg = t.sum / double(std::int64_t(RingLast) - RingFirst + 1);
}

void Trend::SamplesEdited() noexcept {
    for (std::size_t v = 0; v < StatisticsDue.size(); ++v) SettleStatistics(std::int32_t(v));
    OldestX.valid = false;
}

void Trend::ComputeVisibleStats(std::int32_t v, double from, double to) {
    VarRecord& r = Vars.at(std::size_t(v));
    r.VisibleMax = 0;
    r.VisibleMin = 0;
    r.VisibleAvg = 0;
    GetRingRange(v);
    Tally t;
    if (XDataType == 0 && StatisticsFromBlocks(v)) {
        // On a linear x axis a block or node whose x never falls lies inside the range or
        // outside it when both its ends do.
        const auto xs = std::as_const(XSamples).variable(v);
        const auto ys = std::as_const(YSamples).variable(v);
        const auto side = [&](std::int32_t p, const auto& k) {
            if (!k.usable()) return Side::Mixed;
            const double first = xs[std::size_t(p)], last = k.lastX;
            if (from <= first && last <= to) return Side::In;
            return last < from || first > to ? Side::Out : Side::Mixed;
        };
        const auto in = [&](std::int32_t p) {
            const double x = xs[std::size_t(p)];
            return from <= x && x <= to;
        };
        RingStretches(*this, [&](std::int32_t a, std::int32_t b) {
            Scan(Extremes, v, a, b, ys, t, side, in);
        });
    } else {
        const DoubleMatrix& xs = XSamples;
        const DoubleMatrix& ys = YSamples;
        for (std::int32_t k = RingFirst; k <= RingLast; ++k) {
            const std::int32_t p = RingPosition(k);
            const double xa = XDataType != 0 ? double(Log10(ToSingle(xs.at(p, v)))) : xs.at(p, v);
            if (!(from <= xa && xa <= to)) continue;
            t.sample(ys.at(p, v), p);
        }
    }
    if (t.n == 0) return;
    r.VisibleMax = t.max;
    r.VisibleMin = t.min;
    r.VisibleAvg = t.sum / double(t.n);
}

namespace {

// Copies back what fits both shapes; an element outside either keeps its frozen value.
void CopyBack(DoubleMatrix& target, const DoubleMatrix& copy, std::int32_t positions,
              std::int32_t variables) {
    if (!target.allocated() || !copy.allocated()) return;
    const std::int32_t nv = std::min({variables, target.variables(), copy.variables()});
    const std::int32_t np = std::min({positions, target.positions(), copy.positions()});
    for (std::int32_t v = 0; v < nv; ++v) {
        auto to = target.variable(v);
        const auto from = copy.variable(v);
        std::copy_n(from.begin(), np, to.begin());
    }
}

} // namespace

void Trend::PauseStart() {
    // Copies that would take the store past its bound are not made: the pause keeps no frozen
    // copy then.
    if (!StoreFits(BufferSize, VarNum, true)) {
        for (DoubleMatrix* m :
             {&PausedYSamples, &PausedXSamples, &PausedCandleXDates, &PausedCandleOpens,
              &PausedCandleCloses, &PausedCandleMaxes, &PausedCandleMins})
            m->free();
        MsgBox(AllocateMemoryErrorText(), vbOKOnly);
    } else {
        PauseCopies();
    }
    GuardedStep([this] {
        for (std::int32_t v = 0; v < VarNum && std::size_t(v) < Vars.size(); ++v) {
            VarRecord& r = Vars[std::size_t(v)];
            r.PauseWrapped = r.Wrapped;
            r.PauseWriteIndex = r.WriteIndex;
            r.PauseLastX = r.LastX;
        }
    });
    GuardedStep([this] { PendingXMax = XMax; });
}

void Trend::PauseCopies() {
    GuardedStep([this] { PausedYSamples = YSamples; });
    GuardedStep([this] { PausedXSamples = XSamples; });
    // The candle copies take their shape here too, so candles that arrive during the pause are
    // kept like samples.
    DoubleMatrix* mains[] = {&CandleXDates, &CandleOpens, &CandleCloses, &CandleMaxes, &CandleMins};
    DoubleMatrix* copies[] = {&PausedCandleXDates, &PausedCandleOpens, &PausedCandleCloses,
                              &PausedCandleMaxes, &PausedCandleMins};
    for (int i = 0; i < 5; ++i) {
        GuardedStep([&] {
            if (mains[i]->allocated())
                *copies[i] = *mains[i];
            else
                copies[i]->free();
        });
    }
}

void Trend::PauseEnd() {
    SamplesEdited();
    GuardedStep([this] {
        CopyBack(YSamples, PausedYSamples, BufferSize, VarNum);
        CopyBack(XSamples, PausedXSamples, BufferSize, VarNum);
        CopyBack(CandleXDates, PausedCandleXDates, BufferSize, VarNum);
        CopyBack(CandleOpens, PausedCandleOpens, BufferSize, VarNum);
        CopyBack(CandleCloses, PausedCandleCloses, BufferSize, VarNum);
        CopyBack(CandleMaxes, PausedCandleMaxes, BufferSize, VarNum);
        CopyBack(CandleMins, PausedCandleMins, BufferSize, VarNum);
    });
    GuardedStep([this] {
        for (std::int32_t v = 0; v < VarNum && std::size_t(v) < Vars.size(); ++v) {
            VarRecord& r = Vars[std::size_t(v)];
            r.Wrapped = r.PauseWrapped;
            r.WriteIndex = r.PauseWriteIndex;
        }
    });
    GuardedStep([this] {
        for (DoubleMatrix* m :
             {&PausedYSamples, &PausedXSamples, &PausedCandleXDates, &PausedCandleOpens,
              &PausedCandleCloses, &PausedCandleMaxes, &PausedCandleMins})
            m->free();
    });
    GuardedStep([this] { XMax = PendingXMax; });
    GuardedStep([this] { AutoScrollX(); });
}

} // namespace vgk::trend

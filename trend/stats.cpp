// Statistics over a variable's ring and the pause transitions that freeze the picture while
// samples keep arriving.
#include "trend/trend.h"

#include "platform/runtime/convert.h"
#include "shared/step_guard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vgk::trend {

void Trend::UpdateVarStatistics(std::int32_t v) {
    GetRingRange(v);
    VarRecord& r = Vars.at(std::size_t(v));
    const auto ys = std::as_const(YSamples).variable(v);
    const auto xs = std::as_const(XSamples).variable(v);
    // A full pass over the ring, oldest first; equal extremes keep the older sample's x.
    double sum = 0;
    for (std::int32_t k = RingFirst; k <= RingLast; ++k) {
        const std::int32_t p = RingPosition(k);
        if (p < 0 || std::size_t(p) >= ys.size() || std::size_t(p) >= xs.size())
            RaiseRuntimeError(9);
        const double y = ys[std::size_t(p)];
        const double x = xs[std::size_t(p)];
        if (k == RingFirst) {
            r.Max = r.Min = y;
            r.MaxToX = r.MinToX = x;
        } else {
            if (y > r.Max) {
                r.Max = y;
                r.MaxToX = x;
            }
            if (y < r.Min) {
                r.Min = y;
                r.MinToX = x;
            }
        }
        sum += y;
    }
    r.Avg = sum / double(std::int64_t(RingLast) - RingFirst + 1);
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
    std::int64_t n = 0;
    double sum = 0;
    GetRingRange(v);
    const DoubleMatrix& xs = XSamples;
    const DoubleMatrix& ys = YSamples;
    for (std::int32_t k = RingFirst; k <= RingLast; ++k) {
        const std::int32_t p = RingPosition(k);
        const double xa = XDataType != 0 ? double(Log10(ToSingle(xs.at(p, v)))) : xs.at(p, v);
        if (!(from <= xa && xa <= to)) continue;
        const double y = ys.at(p, v);
        sum += y;
        if (n == 0) {
            r.VisibleMax = r.VisibleMin = y;
        } else {
            if (y > r.VisibleMax) r.VisibleMax = y;
            if (y < r.VisibleMin) r.VisibleMin = y;
        }
        ++n;
    }
    if (n > 0) r.VisibleAvg = sum / double(n);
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

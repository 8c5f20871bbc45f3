// The ring store of the chart: storing samples and candles, clearing one variable, the ring walk,
// the x search, the broken-point queries and the conversions between user and axis units.
#include "trend/trend.h"

#include "platform/runtime/convert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vgk::trend {

namespace {

// The axis value of a sample x as the store compares it with XMax.
double SampleAxisX(const Trend& t, double x) {
    return t.XDataType != 0 ? double(Log10(ToSingle(x))) : x;
}

VarRecord& VarAt(Trend& t, std::int32_t v) {
    if (v < 0 || std::size_t(v) >= t.Vars.size()) RaiseRuntimeError(9);
    return t.Vars[std::size_t(v)];
}

// A paused candle copy takes the main matrix's content when it has no shape of its own yet (or
// a stale one), so a candle that arrives during a pause always finds its place.
void EnsurePausedCopy(DoubleMatrix& paused, const DoubleMatrix& main) {
    if (paused.allocated() && paused.positions() == main.positions() &&
        paused.variables() == main.variables())
        return;
    paused = main;
}

} // namespace

void Trend::StoreSample(std::int32_t v, double x, double y) {
    VarRecord& r = VarAt(*this, v);
    if (Pause == VariantFalse) {
        if (r.WriteIndex >= BufferSize) {
            r.Wrapped = VariantTrue;
            r.WriteIndex = 0;
        }
        const bool kept = Extremes.current(XSamples, YSamples);
        YSamples.put(r.WriteIndex, v, y);
        XSamples.put(r.WriteIndex, v, x);
        if (kept) Extremes.fold(r.WriteIndex, v, x, y);
        r.LastX = x;
        ++r.WriteIndex;
        const double xa = SampleAxisX(*this, x);
        if (xa > XMax) XMax = xa;
    } else {
        if (r.PauseWriteIndex >= BufferSize) {
            r.PauseWrapped = VariantTrue;
            r.PauseWriteIndex = 0;
        }
        PausedYSamples.at(r.PauseWriteIndex, v) = y;
        PausedXSamples.at(r.PauseWriteIndex, v) = x;
        r.LastX = x;
        ++r.PauseWriteIndex;
        const double xa = SampleAxisX(*this, x);
        if (xa > PendingXMax) PendingXMax = xa;
    }
}

void Trend::StoreCandleSample(std::int32_t v, double x, double date, double open, double close,
                              double high, double low) {
    VarRecord& r = VarAt(*this, v);
    if (Pause == VariantFalse) {
        if (r.WriteIndex >= BufferSize) {
            r.Wrapped = VariantTrue;
            r.WriteIndex = 0;
        }
        const std::int32_t p = r.WriteIndex;
        CandleXDates.at(p, v) = date;
        CandleOpens.at(p, v) = open;
        CandleCloses.at(p, v) = close;
        CandleMaxes.at(p, v) = high;
        CandleMins.at(p, v) = low;
        XSamples.at(p, v) = x;
        r.LastX = x;
        ++r.WriteIndex;
        const double xa = SampleAxisX(*this, x);
        if (xa > XMax) XMax = xa;
    } else {
        EnsurePausedCopy(PausedCandleXDates, CandleXDates);
        EnsurePausedCopy(PausedCandleOpens, CandleOpens);
        EnsurePausedCopy(PausedCandleCloses, CandleCloses);
        EnsurePausedCopy(PausedCandleMaxes, CandleMaxes);
        EnsurePausedCopy(PausedCandleMins, CandleMins);
        if (r.PauseWriteIndex >= BufferSize) {
            r.PauseWrapped = VariantTrue;
            r.PauseWriteIndex = 0;
        }
        const std::int32_t p = r.PauseWriteIndex;
        PausedCandleXDates.at(p, v) = date;
        PausedCandleOpens.at(p, v) = open;
        PausedCandleCloses.at(p, v) = close;
        PausedCandleMaxes.at(p, v) = high;
        PausedCandleMins.at(p, v) = low;
        PausedXSamples.at(p, v) = x;
        r.LastX = x;
        ++r.PauseWriteIndex;
        const double xa = SampleAxisX(*this, x);
        if (xa > PendingXMax) PendingXMax = xa;
    }
}

void Trend::ClearVarBuffer(std::int32_t v) {
    VarRecord& r = VarAt(*this, v);
    if (std::size_t(v) < StatisticsDue.size()) StatisticsDue[std::size_t(v)] = 0;
    OldestX.valid = false;
    for (std::int32_t p = 0; p < BufferSize; ++p) {
        YSamples.at(p, v) = 0;
        XSamples.at(p, v) = 0;
        for (DoubleMatrix* m : {&CandleOpens, &CandleCloses, &CandleMaxes, &CandleMins})
            if (m->allocated()) m->at(p, v) = 0;
    }
    r.Avg = 0;
    r.Max = 0;
    r.Min = 0;
    r.MaxToX = 0;
    r.MinToX = 0;
    r.VisibleAvg = 0;
    r.VisibleMax = 0;
    r.VisibleMin = 0;
    r.Wrapped = VariantFalse;
    r.WriteIndex = 0;
}

bool Trend::AnyBufferWrapped() const {
    const std::size_t n = std::min(Vars.size(), std::size_t(std::max(VarNum, 0)));
    for (std::size_t i = 0; i < n; ++i)
        if (Vars[i].Wrapped != VariantFalse) return true;
    return false;
}

double Trend::GetMinOldestX() const {
    double m = 0;
    for (std::int32_t v = 0; v < VarNum; ++v) {
        const double x = GetOldestX(v);
        if (v == 0 || x < m) m = x;
    }
    return OldestXToAxis(m);
}

double Trend::GetMaxLastX() const {
    double m = 0;
    for (std::int32_t v = 0; v < VarNum; ++v) {
        const VarRecord& r = Vars.at(std::size_t(v));
        const double x = Pause != VariantFalse ? r.PauseLastX : r.LastX;
        if (v == 0 || x > m) m = x;
    }
    return XDataType > 0 ? double(Log10(ToSingle(m))) : m;
}

void Trend::GetRingRange(std::int32_t v) {
    const std::int32_t n = GetLatestIndex(v);
    if (Vars.at(std::size_t(v)).Wrapped != VariantFalse) {
        RingFirst = n - BufferSize + 1;
        RingLast = n;
        RingModulus = BufferSize;
    } else {
        RingFirst = 0;
        RingLast = n;
        RingModulus = 0;
    }
}

std::int32_t Trend::RingPosition(std::int32_t k) const {
    std::int32_t p = k + RingModulus;
    if (p > BufferSize - 1) p -= BufferSize;
    return p;
}

std::int32_t Trend::FindBufIndexByX(double x, std::int32_t v) const {
    if (XDataType > 0) x = std::pow(10.0, x);
    const std::int32_t last = GetLastValidIndex(v);
    std::int32_t best = 0;
    double bestDiff = std::fabs(XSamples.at(0, v) - x);
    for (std::int32_t i = 1; i <= last; ++i) {
        const double d = std::fabs(XSamples.at(i, v) - x);
        if (d < bestDiff) {
            bestDiff = d;
            best = i;
        }
    }
    return best;
}

bool Trend::VarHasBrokenPoints(std::int32_t v) const {
    for (const BrokenPointRecord& b : BrokenPoints)
        if (b.VarID == v) return true;
    return false;
}

bool Trend::IsBrokenPointX(std::int32_t v, double x) const {
    for (const BrokenPointRecord& b : BrokenPoints)
        if (b.VarID == v && b.X == x) return true;
    return false;
}

bool Trend::IsSameX(double a, double b) const {
    return std::fabs(a - b) < (XDataType == 1 ? 3E-06 : 5E-09);
}

double Trend::ToAxisX(double x) const {
    return XDataType > 0 ? double(Log10(ToSingle(x))) : x;
}

double Trend::FromAxisX(double stored) const {
    return XDataType != 0 ? std::pow(10.0, stored) : stored;
}

namespace {
std::int32_t ScaleDataTypeOf(const Trend& t, std::int32_t scale) {
    if (scale < 0 || std::size_t(scale) >= t.Scales.size()) return 0;
    return t.Scales[std::size_t(scale)].DataType;
}
} // namespace

double Trend::ToAxisY(std::int32_t scale, double y) const {
    return ScaleDataTypeOf(*this, scale) > 0 ? double(Log10(ToSingle(y))) : y;
}

double Trend::FromAxisY(std::int32_t scale, double stored) const {
    return ScaleDataTypeOf(*this, scale) != 0 ? std::pow(10.0, stored) : stored;
}

} // namespace vgk::trend

// The ring store of the chart: clearing one variable, the ring walk,
// the x search, the broken-point queries and the conversions between user and axis units.
#include "trend/trend.h"

#include "platform/runtime/convert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vgk::trend {

namespace {

// Returns a reference into Vars; an index below zero or at or past Vars.size() raises runtime
// error 9 instead of returning.
VarRecord& VarAt(Trend& t, std::int32_t v) {
    if (v < 0 || std::size_t(v) >= t.Vars.size()) RaiseRuntimeError(9);
    return t.Vars[std::size_t(v)];
}

} // namespace

// Zeroes column v in every ring slot of the x and y sample matrices, and in each candle matrix
// that is allocated. It then resets the variable's statistics, its wrap flag and its write
// position, so the next sample goes to slot 0.
void Trend::ClearVarBuffer(std::int32_t v) {
    VarRecord& r = VarAt(*this, v);
    if (std::size_t(v) < StatisticsDue.size()) StatisticsDue[std::size_t(v)] = 0;
    // The cached oldest x is shared by all variables, so clearing any one of them invalidates it.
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
    // Only the first VarNum records count, capped at Vars.size(). A negative VarNum gives zero
    // records, so the result is false.
    const std::size_t n = std::min(Vars.size(), std::size_t(std::max(VarNum, 0)));
    for (std::size_t i = 0; i < n; ++i)
        if (Vars[i].Wrapped != VariantFalse) return true;
    return false;
}

double Trend::GetMinOldestX() const {
    double m = 0;
    for (std::int32_t v = 0; v < VarNum; ++v) {
        const double x = GetOldestX(v);
        // The first variable seeds m, so the starting 0 never wins. With no variables, 0 is what
        // gets converted.
        if (v == 0 || x < m) m = x;
    }
    return OldestXToAxis(m);
}

double Trend::GetMaxLastX() const {
    double m = 0;
    for (std::int32_t v = 0; v < VarNum; ++v) {
        const VarRecord& r = Vars.at(std::size_t(v));
        // While paused, each variable's frozen PauseLastX is used instead of its live LastX.
        const double x = Pause != VariantFalse ? r.PauseLastX : r.LastX;
        if (v == 0 || x > m) m = x;
    }
    return XDataType > 0 ? double(Log10(ToSingle(m))) : m;
}

// Sets the logical index range for a ring walk. For example, with BufferSize 100, latest index 30
// and the ring wrapped, RingFirst is -69, RingLast is 30 and RingModulus is 100. Unwrapped, the
// range is 0..n with modulus 0.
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
    // Subtracts BufferSize at most once, so k must come from the range GetRingRange set.
    // Continuing the example, k = -69 gives slot 31 (the oldest) and k = 30 gives 130 - 100 = 30.
    std::int32_t p = k + RingModulus;
    if (p > BufferSize - 1) p -= BufferSize;
    return p;
}

std::int32_t Trend::FindBufIndexByX(double x, std::int32_t v) const {
    // On a log x axis the axis value is turned back into linear units before it is compared with
    // the stored samples.
    if (XDataType > 0) x = std::pow(10.0, x);
    const std::int32_t last = GetLastValidIndex(v);
    std::int32_t best = 0;
    double bestDiff = std::fabs(XSamples.at(0, v) - x);
    // Linear scan over slots 0..last valid index. The strict < keeps the earlier slot on ties, and
    // 0 is returned when last is below 1.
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
    // XDataType 1 allows a difference under 3E-06; every other type allows one under 5E-09.
    return std::fabs(a - b) < (XDataType == 1 ? 3E-06 : 5E-09);
}

double Trend::ToAxisX(double x) const {
    // Goes through single precision, so a round trip through FromAxisX keeps only float accuracy.
    return XDataType > 0 ? double(Log10(ToSingle(x))) : x;
}

double Trend::FromAxisX(double stored) const {
    return XDataType != 0 ? std::pow(10.0, stored) : stored;
}

namespace {
std::int32_t ScaleDataTypeOf(const Trend& t, std::int32_t scale) {
    // An out-of-range scale index reads as data type 0, that is, linear.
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

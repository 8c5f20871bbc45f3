// The data methods of _Trend: adding samples and candles (with the add road: the ring store, the
// statistics an add makes due, the oldest-x minimum and the automatic x scroll), reading and
// editing buffered values, the cursor value, clearing, broken points and the displayed ranges.
#include "trend/trend.h"

#include "platform/automation/safearray.h"
#include "platform/runtime/convert.h"
#include "shared/step_guard.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

namespace vgk::trend {

namespace {

// Whether a vector has an element i. The bound is compared in bytes, so a record whose size is
// not a power of two costs the add no division.
template <class T> bool Holds(const std::vector<T>& vec, std::size_t i) noexcept {
    const T* const first = vec.data();
    const auto bytes = std::size_t(reinterpret_cast<const char*>(first + vec.size()) -
                                   reinterpret_cast<const char*>(first));
    return i < (std::size_t(1) << 32) && i * sizeof(T) < bytes;
}

bool VarOk(const Trend& t, std::int32_t v) {
    return v >= 0 && v < t.VarNum && std::size_t(v) < t.Vars.size();
}

bool CandlesAllocated(const Trend& t) {
    return t.CandleXDates.allocated() && t.CandleOpens.allocated() && t.CandleCloses.allocated() &&
           t.CandleMaxes.allocated() && t.CandleMins.allocated();
}

// Runs a value-returning method body: any error ends it with 0.
template <class R, class F> R Status(F&& body) noexcept {
    try {
        return body();
    } catch (const std::exception&) {
        return R(0);
    }
}

void RedrawDynamicIfAuto(Trend& t) {
    if (t.Frame.AutoRedraw != VariantFalse) t.vgkRedrawDynamic();
}

// The ring position of the sample counted from 1 in time order (1 the oldest); -1 when
// nBufIndex lies outside 1 to `highest`.
std::int32_t PositionOf(const Trend& t, std::int32_t v, std::int32_t nBufIndex,
                        std::int64_t highest) {
    if (nBufIndex < 1 || nBufIndex > highest) return -1;
    if (t.Vars[std::size_t(v)].Wrapped == VariantFalse) return nBufIndex - 1;
    std::int64_t p = std::int64_t(t.GetLatestIndex(v)) + nBufIndex;
    if (p > std::int64_t(t.BufferSize) - 1) p -= t.BufferSize;
    return std::int32_t(p);
}

std::int64_t ValidCount(const Trend& t, std::int32_t v) {
    return std::int64_t(t.GetLastValidIndex(v)) + 1;
}

bool AddsStatistics(const Trend& t, bool statistics) {
    return statistics && t.StatEnabled != VariantFalse;
}

// Before an add changes v's ring: statistics still due from an earlier add are computed first
// when this add will not make them due again (they describe the ring as that add left it).
void BeforeAdding(Trend& t, std::int32_t v, bool statistics) {
    if (!AddsStatistics(t, statistics)) t.SettleStatistics(v);
}

// The statistics, scroll and redraw that end every add method.
void AfterAdding(Trend& t, std::int32_t v, bool statistics) {
    if (AddsStatistics(t, statistics)) t.MarkStatisticsDue(v);
    if (t.Pause == VariantFalse) {
        t.FollowOldestX(v);
        t.AutoScrollX();
    }
    RedrawDynamicIfAuto(t);
}

const SafeArray& ArrayOf(const Variant& v) {
    const SafeArray* a = v.array();
    if (!a) RaiseRuntimeError(13);
    return *a;
}

} // namespace

// ---- the add road: the store, the statistics an add makes due, the oldest x, the scroll ----
// One translation unit with the add methods, so the per-sample steps are inlined into them.

namespace {

// The axis value of a sample x as the store compares it with XMax.
double SampleAxisX(const Trend& t, double x) {
    return t.XDataType != 0 ? double(Log10(ToSingle(x))) : x;
}

// A paused candle copy takes the main matrix's content when it has no shape of its own yet (or
// a stale one), so a candle that arrives during a pause always finds its place.
void EnsurePausedCopy(DoubleMatrix& paused, const DoubleMatrix& main) {
    if (paused.allocated() && paused.positions() == main.positions() &&
        paused.variables() == main.variables())
        return;
    paused = main;
}

// Zero (either sign) and NaN make the minimum depend on the order of the walk: such values are
// always taken by the full walk.
bool PlainOldestX(double x) {
    return std::fabs(x) > 0; // false for zeros and NaN
}

// Long rings of many variables are more write streams than the processor follows on its own,
// and an add whose line is not in the cache waits for it: the plain road asks for each ring's
// line WriteAhead positions on (two lines of doubles, early enough for a line from memory).
constexpr std::size_t WriteAhead = 16;

// Asks for the cache line `ahead` elements past `slot`, to be written soon. A prefetch is a hint
// that never faults, so the address may lie past the ring or the matrix (it is formed as a
// number, never as a pointer).
inline void PrefetchForWrite(const double* slot, std::size_t ahead) noexcept {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(slot) +
                                                     ahead * sizeof(double)),
                       1);
}

// One sample into v's ring of the running store (the ring wraps first when full), counted for the
// block extremes, with XMax following it; gives XMax after it. `checked`: the writes check the
// matrices' shape (raising the run-time error 9 outside them); without, the caller has made sure
// the write position lies in both matrices.
template <bool checked>
inline double StoreRunning(Trend& t, VarRecord& r, std::int32_t v, double x, double y) {
    if (r.WriteIndex >= t.BufferSize) {
        r.Wrapped = VariantTrue;
        r.WriteIndex = 0;
    }
    if constexpr (checked) {
        t.YSamples.put(r.WriteIndex, v, y);
        t.XSamples.put(r.WriteIndex, v, x);
    } else {
        double* const ys = t.YSamples.slotUnchecked(r.WriteIndex, v);
        double* const xs = t.XSamples.slotUnchecked(r.WriteIndex, v);
        *ys = y;
        *xs = x;
        PrefetchForWrite(ys, WriteAhead);
        PrefetchForWrite(xs, WriteAhead);
    }
    t.Extremes.stored(v); // folded in when the extremes are next read
    r.LastX = x;
    ++r.WriteIndex;
    const double xa = SampleAxisX(t, x);
    double xMax = t.XMax;
    if (xa > xMax) t.XMax = xMax = xa;
    return xMax;
}

// The last variable at the minimum moved on: the minimum of the kept oldest x values (every one
// a plain number, so the order of the walk does not matter) and its holders, found anew. Out of
// line: it is rare, and the add keeps its values in registers without it.
[[gnu::noinline]] double RecountOldest(Trend::OldestXWork& w) noexcept {
    w.minimum = *std::min_element(w.oldest.begin(), w.oldest.end());
    w.holders = std::int32_t(std::count(w.oldest.begin(), w.oldest.end(), w.minimum));
    return w.minimum;
}

// The kept minimum after variable v's oldest x became `now`, given as well; w is valid, holds
// every variable and v is one of them (`single`: the only one).
inline double FollowOldest(Trend::OldestXWork& w, std::size_t v, double now, bool single) {
    double& kept = w.oldest[v];
    const double before = kept;
    double m = w.minimum;
    // Every kept value and the minimum are plain numbers, none below the minimum: once `now`
    // is plain too, "not above" means "equal".
    if (!PlainOldestX(now)) {
        w.valid = false;
    } else if (single) {
        // One variable: its oldest x is the minimum, whichever way it moved.
        w.minimum = m = now;
        w.holders = 1;
    } else if (now < m) {
        w.minimum = m = now;
        w.holders = 1;
    } else if (!(now > m)) {
        if (before > m) ++w.holders;
    } else if (!(before > m) && --w.holders == 0) {
        kept = now;
        return RecountOldest(w);
    }
    kept = now;
    return m;
}

// The ends of the plain road, each giving the add's return code: the redraw when AutoRedraw is
// True, and the scroll that walks every variable when the kept minimum was dropped. Out of line
// and called last, so the road itself calls nothing and keeps its values in registers. An error
// ends the add with 0, as the general road's wrapper does.
[[gnu::noinline]] std::int32_t RedrawAfterAdd(Trend& t) {
    try {
        t.vgkRedrawDynamic();
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t FinishAdd(Trend& t) {
    return t.Frame.AutoRedraw != VariantFalse ? RedrawAfterAdd(t) : 1;
}

[[gnu::noinline]] std::int32_t ScrollWalkingAndFinish(Trend& t) {
    try {
        t.AutoScrollX();
    } catch (const std::exception&) {
        return 0;
    }
    return FinishAdd(t);
}

// What ScrollToXMax does, with XMax and XMin as it reads them passed in: the plain road hands
// over the values it has just written, so the scroll does not wait for them to come back from
// memory.
inline std::int32_t ScrollTo(Trend& t, const double xMax, const double xMin) noexcept {
    const double span = t.XDisplayMax - t.XDisplayMin;
    const auto last = std::size_t(std::uint32_t(t.TrackNum) - 1u);
    if (!Holds(t.Tracks, last)) [[unlikely]]
        return 9; // TrackNum below 1 or above the list
    const RectI& P = t.Tracks[last].PlotRect;
    // g: the distance of the handle that shows XDisplayMax from the slider's XMax end, to the
    // handle's centre; L: the slider's length.
    std::int32_t length;
    double g;
    if (t.Orientation == 0 && t.Direction == 0) [[likely]] {
        // The usual chart, in one straight road: the end handle against the right end.
        length = P.Width;
        g = double(std::int64_t(P.X) + length) -
            (t.XSliderEndPosX + t.XSliderEndHandle.Width / 2.0);
    } else {
        const bool horizontal = t.Orientation == 0, forward = t.Direction == 0;
        const RectI& H = forward ? t.XSliderEndHandle : t.XSliderStartHandle;
        const double pos = horizontal ? (forward ? t.XSliderEndPosX : t.XSliderStartPosX)
                                      : (forward ? t.XSliderEndPosY : t.XSliderStartPosY);
        const double centre = pos + (horizontal ? H.Width : H.Height) / 2.0;
        const std::int64_t origin = horizontal ? P.X : P.Y;
        length = horizontal ? P.Width : P.Height;
        g = forward ? double(origin + length) - centre : centre - double(origin);
    }
    const double L = length;
    if (L == 0) [[unlikely]]
        return 11; // a last track without length along x
    double displayMax;
    if (g == 0 && length > 0 && xMax != 0 && std::isfinite(xMax - xMin)) [[likely]] {
        // The handle at the slider's end: the shift below is a zero, and taking a zero from
        // a finite XMax other than a zero gives XMax itself (finite, and not above XMax).
        displayMax = xMax;
    } else {
        // With the handle at the slider's end (g 0) the product is 0 (or NaN for an x range
        // that is not finite) and dividing it by a positive length would give it unchanged.
        // A g that is NaN gives NaN either way, so "not away from 0" may take it with 0.
        const double shift = g * (xMax - xMin);
        displayMax = xMax - (!(std::fabs(g) > 0) && length > 0 ? shift : shift / L);
        if (!std::isfinite(displayMax)) [[unlikely]]
            return 6;
        displayMax = displayMax > xMax ? xMax : displayMax;
    }
    double displayMin = displayMax - span;
    displayMin = displayMin < xMin ? xMin : displayMin;
    t.XDisplayMax = displayMax;
    t.XDisplayMin = displayMin;
    return 0;
}

// What the plain road gives when the add is not plain: the general road takes it.
constexpr std::int32_t NotPlain = -1;

// The common add, in one straight road: a running store of BufferSize positions holding v,
// whose ring has wrapped (its oldest sample is the one after the newest), a linear x axis, the
// kept oldest-x minimum holding every variable, and no statistics of v due unless this add makes
// them due again. It does what the general road does, in the same order, with the checks that
// these facts settle made once, and gives its return code; NotPlain, having done nothing, when a
// fact does not hold. With `advance` the sample's x is v's LastX plus its DeltaX (AddY), else x
// (AddXY).
template <bool advance> std::int32_t AddPlain(Trend& t, std::int32_t v, double x, double y) {
    // A v below 0 becomes an index above every bound.
    const auto i = std::size_t(std::uint32_t(v));
    if (!Holds(t.Vars, i) || v >= t.VarNum) return NotPlain;
    VarRecord& r = t.Vars[i];
    Trend::OldestXWork& w = t.OldestX;
    const bool statistics = t.StatEnabled != VariantFalse;
    const bool marked = i < t.StatisticsDue.size();
    // Checked one by one: each test is as good as certain, so its branch costs next to nothing.
    // A matrix of BufferSize (above 0) positions is allocated; with the write position not below
    // 0 (it wraps to 0 at BufferSize) and v below both matrices' variables, the unchecked writes
    // and the read of the oldest sample stay inside them.
    if (t.Pause != VariantFalse || t.XDataType != 0 || r.Wrapped == VariantFalse ||
        r.WriteIndex < 0 || t.BufferSize <= 0 || t.YSamples.positions() != t.BufferSize ||
        t.XSamples.positions() != t.BufferSize || v >= t.YSamples.variables() ||
        v >= t.XSamples.variables() || !w.valid || !w.anyWrapped ||
        w.oldest.size() != std::size_t(t.VarNum) ||
        (marked ? !statistics && t.StatisticsDue[i] : statistics))
        return NotPlain;
    if constexpr (advance) x = r.LastX + r.DeltaX;
    const double xMax = StoreRunning<false>(t, r, v, x, y);
    const std::int32_t oldest = r.WriteIndex == t.BufferSize ? 0 : r.WriteIndex;
    const double xMin = FollowOldest(w, i, t.XSamples.atUnchecked(oldest, v), t.VarNum == 1);
    // A byte store may alias any field, so it comes after the fields' last reads.
    if (statistics) t.StatisticsDue[i] = 1;
    if (!w.valid) [[unlikely]]
        return ScrollWalkingAndFinish(t);
    t.XMin = xMin;
    if (ScrollTo(t, xMax, xMin) != 0) [[unlikely]]
        return 0; // the error the general road raises, ending the add with 0
    return FinishAdd(t);
}

// Every add of AddY and AddXY that the plain road leaves; flattened as well, out of the plain
// road's way.
template <bool advance>
[[gnu::flatten, gnu::noinline]] std::int32_t AddGeneral(Trend& t, std::int32_t v, double x,
                                                        double y) {
    return Status<std::int32_t>([&] {
        if (!VarOk(t, v) || !t.YSamples.allocated()) return 0;
        BeforeAdding(t, v, true);
        if constexpr (advance) {
            VarRecord& r = t.Vars[std::size_t(v)];
            r.LastX = r.LastX + r.DeltaX;
            x = r.LastX;
        }
        t.StoreSample(v, x, y);
        AfterAdding(t, v, true);
        return 1;
    });
}

} // namespace

void Trend::StoreSample(std::int32_t v, double x, double y) {
    if (v < 0 || std::size_t(v) >= Vars.size()) RaiseRuntimeError(9);
    VarRecord& r = Vars[std::size_t(v)];
    if (Pause == VariantFalse) {
        StoreRunning<true>(*this, r, v, x, y);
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
    if (v < 0 || std::size_t(v) >= Vars.size()) RaiseRuntimeError(9);
    VarRecord& r = Vars[std::size_t(v)];
    // A candle goes to the running rings, or during a pause to their copies, which take the
    // running content first when they have no shape of their own.
    const bool running = Pause == VariantFalse;
    DoubleMatrix* const rings[] = {
        running ? &CandleXDates : &PausedCandleXDates, running ? &CandleOpens : &PausedCandleOpens,
        running ? &CandleCloses : &PausedCandleCloses, running ? &CandleMaxes : &PausedCandleMaxes,
        running ? &CandleMins : &PausedCandleMins};
    if (!running) {
        const DoubleMatrix* const main[] = {&CandleXDates, &CandleOpens, &CandleCloses,
                                            &CandleMaxes, &CandleMins};
        for (std::size_t k = 0; k < std::size(rings); ++k)
            EnsurePausedCopy(*rings[k], *main[k]);
    }
    std::int32_t& index = running ? r.WriteIndex : r.PauseWriteIndex;
    if (index >= BufferSize) {
        (running ? r.Wrapped : r.PauseWrapped) = VariantTrue;
        index = 0;
    }
    const std::int32_t p = index;
    const double values[] = {date, open, close, high, low};
    for (std::size_t k = 0; k < std::size(rings); ++k)
        rings[k]->at(p, v) = values[k];
    (running ? XSamples : PausedXSamples).at(p, v) = x;
    r.LastX = x;
    ++index;
    const double xa = SampleAxisX(*this, x);
    double& newest = running ? XMax : PendingXMax;
    if (xa > newest) newest = xa;
}

void Trend::MarkStatisticsDue(std::int32_t v) {
    if (v < 0) return;
    if (std::size_t(v) >= StatisticsDue.size()) StatisticsDue.resize(std::size_t(v) + 1, 0);
    StatisticsDue[std::size_t(v)] = 1;
}

void Trend::SettleStatistics(std::int32_t v) noexcept {
    if (v < 0 || std::size_t(v) >= StatisticsDue.size() || !StatisticsDue[std::size_t(v)]) return;
    StatisticsDue[std::size_t(v)] = 0;
    // The ring walk is scratch state of whoever asked last; a late settle leaves it as it was.
    const std::int32_t first = RingFirst, last = RingLast, modulus = RingModulus;
    GuardedStep([&] {
        if (v < VarNum) UpdateVarStatistics(v);
    });
    RingFirst = first;
    RingLast = last;
    RingModulus = modulus;
}

double Trend::OldestXToAxis(double x) const {
    return XDataType > 0 ? double(Log10(ToSingle(x))) : x;
}

void Trend::RebuildOldestX() {
    OldestXWork& w = OldestX;
    w.valid = false;
    w.anyWrapped = AnyBufferWrapped();
    w.oldest.clear();
    w.holders = 0;
    if (w.anyWrapped) {
        w.oldest.resize(std::size_t(std::max(VarNum, 0)));
        double m = 0;
        for (std::int32_t v = 0; v < VarNum; ++v) {
            const double x = GetOldestX(v);
            if (!PlainOldestX(x)) return;
            w.oldest[std::size_t(v)] = x;
            if (v == 0 || x < m) m = x;
        }
        w.minimum = m;
        w.holders = std::int32_t(std::count(w.oldest.begin(), w.oldest.end(), m));
    }
    w.valid = true;
}

void Trend::FollowOldestX(std::int32_t v) noexcept {
    OldestXWork& w = OldestX;
    if (!w.valid) return;
    try {
        if (v < 0 || v >= VarNum || std::size_t(v) >= Vars.size()) {
            w.valid = false;
        } else if (!w.anyWrapped) {
            // The first ring to wrap starts the minimum: the next scroll walks every variable.
            if (Vars[std::size_t(v)].Wrapped != VariantFalse) w.valid = false;
        } else if (w.oldest.size() != std::size_t(VarNum)) {
            w.valid = false;
        } else {
            FollowOldest(w, std::size_t(v), GetOldestX(v), VarNum == 1);
        }
    } catch (...) {
        w.valid = false;
    }
}

void Trend::AutoScrollX() {
    if (!OldestX.valid) [[unlikely]]
        RebuildOldestX();
    if (OldestX.valid ? OldestX.anyWrapped : AnyBufferWrapped())
        XMin = OldestX.valid ? OldestXToAxis(OldestX.minimum) : GetMinOldestX();
    if (const std::int32_t error = ScrollToXMax()) RaiseRuntimeError(error);
}

std::int32_t Trend::ScrollToXMax() noexcept {
    return ScrollTo(*this, XMax, XMin);
}

// ---- adding samples ---------------------------------------------------------------------------

// Flattened: the plain road is inlined, the general road called (its hottest caller is a host's
// sample loop).
[[gnu::flatten]] std::int32_t Trend::AddY(std::int32_t nVarID, double nYValue) {
    const std::int32_t done = AddPlain<true>(*this, nVarID, 0, nYValue);
    return done != NotPlain ? done : AddGeneral<true>(*this, nVarID, 0, nYValue);
}

[[gnu::flatten]] std::int32_t Trend::AddXY(std::int32_t nVarID, double nXData, double nYData) {
    const std::int32_t done = AddPlain<false>(*this, nVarID, nXData, nYData);
    return done != NotPlain ? done : AddGeneral<false>(*this, nVarID, nXData, nYData);
}

std::int32_t Trend::AddYArray(std::int32_t nVarID, const Variant& nYArray) {
    return Status<std::int32_t>([&] {
        if (!VarOk(*this, nVarID) || !YSamples.allocated()) return 0;
        const SafeArray& a = ArrayOf(nYArray);
        const std::int32_t lower = a.lbound(1), upper = a.ubound(1);
        // An element that fails ends the method before its statistics are made due.
        SettleStatistics(nVarID);
        for (std::int64_t i = lower; i <= upper; ++i) {
            // LastX grows before the element is read, so a failing element leaves it advanced.
            VarRecord& r = Vars[std::size_t(nVarID)];
            r.LastX = r.LastX + r.DeltaX;
            const double y = a.getDouble(std::int32_t(i));
            StoreSample(nVarID, r.LastX, y);
        }
        AfterAdding(*this, nVarID, true);
        return 1;
    });
}

std::int32_t Trend::AddXYArray(std::int32_t nVarID, const Variant& nXYArray) {
    return Status<std::int32_t>([&] {
        if (!VarOk(*this, nVarID) || !YSamples.allocated()) return 0;
        const SafeArray& a = ArrayOf(nXYArray);
        const std::int32_t lower = a.lbound(2), upper = a.ubound(2);
        SettleStatistics(nVarID);
        for (std::int64_t j = lower; j <= upper; ++j) {
            const double x = a.getDouble(0, std::int32_t(j));
            const double y = a.getDouble(1, std::int32_t(j));
            StoreSample(nVarID, x, y);
        }
        AfterAdding(*this, nVarID, true);
        return 1;
    });
}

std::int32_t Trend::AddYCandleData(std::int32_t nVarID, double nXDate, double nOPen, double nClose,
                                   double nMax, double nMin) {
    return Status<std::int32_t>([&] {
        if (!VarOk(*this, nVarID) || !YSamples.allocated() || !CandlesAllocated(*this)) return 0;
        BeforeAdding(*this, nVarID, false);
        VarRecord& r = Vars[std::size_t(nVarID)];
        r.LastX = r.LastX + r.DeltaX;
        StoreCandleSample(nVarID, r.LastX, nXDate, nOPen, nClose, nMax, nMin);
        AfterAdding(*this, nVarID, false);
        return 1;
    });
}

std::int32_t Trend::AddXYCandleData(std::int32_t nVarID, double nXData, double nXDate, double nOPen,
                                    double nClose, double nMax, double nMin) {
    return Status<std::int32_t>([&] {
        if (!VarOk(*this, nVarID) || !YSamples.allocated() || !CandlesAllocated(*this)) return 0;
        BeforeAdding(*this, nVarID, false);
        StoreCandleSample(nVarID, nXData, nXDate, nOPen, nClose, nMax, nMin);
        AfterAdding(*this, nVarID, false);
        return 1;
    });
}

// ---- the cursor value -------------------------------------------------------------------------

double Trend::CursorValue(std::int32_t nVarID) {
    return Status<double>([&]() -> double {
        if (CursorMode == 0 || !VarOk(*this, nVarID) || !YSamples.allocated()) return 0;
        const VarRecord& r = Vars[std::size_t(nVarID)];
        const std::int32_t scaleType = Scales.at(std::size_t(r.ScaleID)).DataType;
        const double cx = CursorX; // axis units; the cursor itself never moves here
        const auto yAt = [&](std::int32_t p) {
            const double y = std::as_const(YSamples).at(p, nVarID);
            return scaleType != 0 ? double(Log10(ToSingle(y))) : y;
        };
        const auto xAt = [&](std::int32_t p) {
            const double x = std::as_const(XSamples).at(p, nVarID);
            return XDataType != 0 ? double(Log10(ToSingle(x))) : x;
        };
        const std::int32_t i = FindBufIndexByX(cx, nVarID);
        const double y0 = yAt(i);
        const double x0 = xAt(i);
        double value = 0;
        if (CursorMode != 1) {
            value = y0;
        } else if ((i == 0 && cx < x0) || (i == GetLastValidIndex(nVarID) && cx > x0) || cx == x0) {
            value = y0;
        } else {
            const std::int32_t j = cx > x0 ? i + 1 : i - 1;
            const double y1 = yAt(j);
            const double x1 = xAt(j);
            switch (r.GraphType) {
            case 0: // line
                value = x1 == x0 ? y0 : y0 + (cx - x0) * (y1 - y0) / (x1 - x0);
                break;
            case 1: // step
            case 2: // logic
                value = cx > x0 ? y0 : y1;
                break;
            case 3: // bar
                value = y0;
                break;
            default: // candles have no single value
                value = 0;
                break;
            }
        }
        if (scaleType > 0) value = std::pow(10.0, value);
        return value;
    });
}

std::int32_t Trend::CursorCandleValue(std::int32_t nVarID, double& nXDate, double& nOPen,
                                      double& nClose, double& nMax, double& nMin) {
    return Status<std::int32_t>([&] {
        if (CursorMode == 0 || !VarOk(*this, nVarID) || !CandleCloses.allocated()) return 0;
        const std::int32_t i = FindBufIndexByX(CursorX, nVarID);
        const double date = CandleXDates.at(i, nVarID), open = CandleOpens.at(i, nVarID),
                     close = CandleCloses.at(i, nVarID), high = CandleMaxes.at(i, nVarID),
                     low = CandleMins.at(i, nVarID);
        nXDate = date;
        nOPen = open;
        nClose = close;
        nMax = high;
        nMin = low;
        return 1;
    });
}

// ---- buffered candles -------------------------------------------------------------------------

std::int32_t Trend::GetCandleXYValueFromBuf(std::int32_t nVarID, std::int32_t nBufIndex, double& X,
                                            double& nXDate, double& nOPen, double& nClose,
                                            double& nMax, double& nMin) {
    return Status<std::int32_t>([&] {
        if (!CandleCloses.allocated() || !VarOk(*this, nVarID)) return 0;
        const std::int32_t p = PositionOf(*this, nVarID, nBufIndex, ValidCount(*this, nVarID));
        if (p < 0) return 0;
        const double date = CandleXDates.at(p, nVarID), open = CandleOpens.at(p, nVarID),
                     close = CandleCloses.at(p, nVarID), high = CandleMaxes.at(p, nVarID),
                     low = CandleMins.at(p, nVarID), x = XSamples.at(p, nVarID);
        nXDate = date;
        nOPen = open;
        nClose = close;
        nMax = high;
        nMin = low;
        X = x;
        return 1;
    });
}

std::int32_t Trend::SetCandleXYValueInBuf(std::int32_t nVarID, double nXDate,
                                          std::int32_t nBufIndex, double X, double nOPen,
                                          double nClose, double nMax, double nMin) {
    return Status<std::int32_t>([&] {
        if (!YSamples.allocated() || !VarOk(*this, nVarID)) return 0;
        const std::int32_t p = PositionOf(*this, nVarID, nBufIndex, ValidCount(*this, nVarID));
        if (p < 0) return 0;
        SamplesEdited();
        CandleXDates.at(p, nVarID) = nXDate;
        CandleOpens.at(p, nVarID) = nOPen;
        CandleCloses.at(p, nVarID) = nClose;
        CandleMaxes.at(p, nVarID) = nMax;
        CandleMins.at(p, nVarID) = nMin;
        XSamples.at(p, nVarID) = X;
        return 1;
    });
}

double Trend::GetCandleAvgValue(std::int32_t nVarID, std::int32_t nBufIndex, std::int32_t nNum) {
    return Status<double>([&]() -> double {
        if (!CandleCloses.allocated() || !VarOk(*this, nVarID)) return 0;
        const std::int32_t p = PositionOf(*this, nVarID, nBufIndex, BufferSize);
        if (p < 0) return 0;
        double sum = 0;
        std::int64_t n = 0;
        // The window stops at position 0; it does not continue at the end of the ring.
        for (std::int64_t q = p; q > std::int64_t(p) - nNum && q >= 0; --q) {
            sum += CandleCloses.at(std::int32_t(q), nVarID);
            ++n;
        }
        return n == 0 ? 0 : sum / double(n);
    });
}

// ---- clearing ---------------------------------------------------------------------------------

void Trend::ClearAll() {
    GuardedStep([this] { ClearAllBuf(); });
    GuardedStep([this] { RedrawDynamicIfAuto(*this); });
}

void Trend::ClearVariable(std::int32_t nVarID) {
    if (!VarOk(*this, nVarID) || !YSamples.allocated()) return;
    GuardedStep([&] { ClearVarBuffer(nVarID); });
    GuardedStep([this] { RedrawDynamicIfAuto(*this); });
}

void Trend::ClearTrack(std::int32_t nTrackID) {
    if (nTrackID < 0 || nTrackID >= TrackNum || !YSamples.allocated()) return;
    for (std::int32_t v = 0; v < VarNum && std::size_t(v) < Vars.size(); ++v) {
        for (std::int32_t s = 0; s < ScaleNum && std::size_t(s) < Scales.size(); ++s) {
            if (Scales[std::size_t(s)].TrackID == nTrackID && Vars[std::size_t(v)].ScaleID == s)
                GuardedStep([&] { ClearVarBuffer(v); });
        }
    }
    GuardedStep([this] { RedrawDynamicIfAuto(*this); });
}

namespace {

// Keeps, of every variable, the samples whose x passes `keep`, stored again in time order from
// position 0: the newest kept sample is stored last, so LastX is its x and the next AddY goes on
// from there. A wrapped ring therefore comes back unwrapped and in order.
template <class Keep> void ClearOutside(Trend& t, double X, Keep keep) {
    bool inRange = false;
    GuardedStep([&] {
        const double xa = t.ToAxisX(X);
        inRange = xa >= t.XMin && xa <= t.XMax && t.YSamples.allocated();
    });
    if (!inRange) return;

    DoubleMatrix xs, ys;
    struct Walk {
        std::int32_t first = 0, last = -1, modulus = 0;
    };
    std::vector<Walk> walks;
    // Without a complete copy nothing is cleared: clearing first would lose every sample.
    if (!GuardedStep([&] {
            xs = t.XSamples;
            ys = t.YSamples;
            walks.resize(std::size_t(std::max(t.VarNum, 0)));
            for (std::int32_t v = 0; v < t.VarNum; ++v) {
                t.GetRingRange(v);
                walks[std::size_t(v)] = {t.RingFirst, t.RingLast, t.RingModulus};
            }
        }))
        return;

    GuardedStep([&] { t.ClearAllBuf(); });

    for (std::int32_t v = 0; v < t.VarNum && std::size_t(v) < walks.size(); ++v) {
        const Walk w = walks[std::size_t(v)];
        for (std::int32_t k = w.first; k <= w.last; ++k) {
            GuardedStep([&] {
                std::int32_t p = k + w.modulus;
                if (p > t.BufferSize - 1) p -= t.BufferSize;
                const double x = xs.at(p, v);
                if (keep(x)) t.StoreSample(v, x, ys.at(p, v));
            });
        }
        if (t.StatEnabled != VariantFalse) GuardedStep([&] { t.UpdateVarStatistics(v); });
    }
    GuardedStep([&] { RedrawDynamicIfAuto(t); });
}

} // namespace

void Trend::ClearAfter(double X) {
    ClearOutside(*this, X, [X](double x) { return x <= X; });
}

void Trend::ClearBefore(double X) {
    ClearOutside(*this, X, [X](double x) { return x >= X; });
}

// ---- displayed ranges -------------------------------------------------------------------------

std::int32_t Trend::SetXDisplay(double DisplayMin, double DisplayMax) {
    return Status<std::int32_t>([&] {
        const double lo = ToAxisX(DisplayMin), hi = ToAxisX(DisplayMax);
        if (lo > hi || lo < XMin || hi > XMax) return 0;
        XDisplayMin = lo;
        XDisplayMax = hi;
        XSpan = hi - lo;
        UpdateXSliderThumb();
        return 1;
    });
}

std::int32_t Trend::SetYDisplay(std::int32_t nScaleID, double nYMin, double nYMax,
                                double nYDisplayMin, double nYDisplayMax) {
    return Status<std::int32_t>([&] {
        if (nScaleID < 0 || nScaleID >= ScaleNum || std::size_t(nScaleID) >= Scales.size())
            return 0;
        const double mn = ToAxisY(nScaleID, nYMin), mx = ToAxisY(nScaleID, nYMax),
                     dmn = ToAxisY(nScaleID, nYDisplayMin), dmx = ToAxisY(nScaleID, nYDisplayMax);
        if (mn > mx || dmn > dmx || mn > dmn || mx < dmx) return 0;
        ScaleRecord& s = Scales[std::size_t(nScaleID)];
        s.Min = mn;
        s.Max = mx;
        s.DisplayMin = dmn;
        s.DisplayMax = dmx;
        return 1;
    });
}

// ---- broken points ----------------------------------------------------------------------------

std::int32_t Trend::AddBrokenPoint(std::int32_t nVarID, double X) {
    if (!VarOk(*this, nVarID)) return 0;
    try {
        BrokenPoints.push_back(BrokenPointRecord{nVarID, X});
    } catch (const std::bad_alloc&) {
        RaiseRuntimeError(7);
    }
    return 1;
}

void Trend::ClearAllBrokenPoints() {
    std::vector<BrokenPointRecord>().swap(BrokenPoints);
}

} // namespace vgk::trend

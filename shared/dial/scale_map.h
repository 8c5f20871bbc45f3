// The value <-> position map of every scale: a value range laid onto a span of pixels (a chart
// axis, a linear gauge) or of degrees (a dial), linear or logarithmic (base 10), forward and
// inverse.
//
// The arithmetic is fixed, because the pictures depend on it to the last bit. With the range
// End - Start, a value a (in axis units) lies Offset(a) along the span from its reference end:
//     measured from Start:  (a - Start) * Length / (End - Start), at  Offset + Origin
//     measured from End:    (End - a) * Length / (End - Start),   at  (Origin + Length) - Offset
// Either end of the range may lie at the Origin (Start > End is a falling scale). Because a
// difference changes only its sign when its operands swap, (a - Start) * L / (End - Start) with
// Start and End exchanged gives exactly (Start - a) * L / (Start - End): a caller chooses the
// reference end that gives its own formula and gets that formula's result bit for bit.
//
// Nothing here rounds or checks: an empty range divides by zero (inf or NaN), and a caller that
// must refuse it checks Range() first.
#pragma once

#include "platform/runtime/convert.h"

#include <cmath>
#include <cstdint>

namespace vgk::dial {

// The base-10 logarithm of every logarithmic scale: computed in double precision and returned in
// single precision, so logarithmic positions carry about seven digits; 0 for a value not above 0
// (and for a value that is no number).
inline float Log10(float v) noexcept {
    if (!(v > 0)) return 0.0f;
    return float(std::log(double(v)) / std::log(10.0));
}

enum class ScaleKind : std::int32_t { Linear = 0, Logarithmic = 1 };

struct ScaleMap {
    // The range in axis units (for a logarithmic map the decades: the logarithms of the values).
    double Start = 0; // at Origin
    double End = 1;   // at Origin + Length
    // The span: pixels or degrees; Length may be negative (a span running backwards).
    double Origin = 0;
    double Length = 1;
    // Offsets measured from End (true) or from Start (false); see above.
    bool FromEnd = false;
    ScaleKind Kind = ScaleKind::Linear;

    double Range() const { return End - Start; }

    // A value in axis units: itself, or on a logarithmic map its single-precision logarithm.
    double ToAxis(double value) const {
        return Kind == ScaleKind::Logarithmic ? double(Log10(ToSingle(value))) : value;
    }
    double FromAxis(double axis) const {
        return Kind == ScaleKind::Logarithmic ? std::pow(10.0, axis) : axis;
    }

    // Forward, from an axis value.
    double OffsetOfAxis(double a) const {
        return FromEnd ? (End - a) * Length / (End - Start) : (a - Start) * Length / (End - Start);
    }
    double PositionOfAxis(double a) const {
        const double q = OffsetOfAxis(a);
        return FromEnd ? (Origin + Length) - q : q + Origin;
    }
    // Forward, from a value.
    double Position(double value) const { return PositionOfAxis(ToAxis(value)); }

    // Inverse: the axis value lying `offset` along the span from the reference end, and the
    // axis value and value at a position.
    double AxisAtOffset(double offset) const {
        return FromEnd ? End - (End - Start) * offset / Length
                       : Start + (End - Start) * offset / Length;
    }
    double AxisAt(double position) const {
        return AxisAtOffset(FromEnd ? (Origin + Length) - position : position - Origin);
    }
    double ValueAt(double position) const { return FromAxis(AxisAt(position)); }

    // How much the axis value changes over `distance` along the span: distance * range / length.
    double AxisChange(double distance) const { return distance * (End - Start) / Length; }
};

// Halves to even, in line: adding and taking away 2^52 leaves the nearest whole number under
// the default rounding mode. Larger magnitudes, infinities and NaN come back as they are.
inline double RoundEven(double v) noexcept {
    constexpr double Shift = 4503599627370496.0; // 2^52
    if (!(std::fabs(v) < Shift)) return v;
    return std::copysign(v >= 0 ? (v + Shift) - Shift : (v - Shift) + Shift, v);
}

// The whole-pixel positions RoundEven(map.PositionOfAxis(a)) of a map, bit for bit, mostly
// without the map's division: the position is estimated as Base + (a - Ref) * Scale with
// Scale = Length / Range (measured from End, Ref = End and Base = Origin + Length: a - End is
// End - a negated exactly, so the estimate adds what the map takes away), and the estimate is
// rounded where it lies safely inside a pixel.
//
// The bound. Let d = a - Ref (the same rounded difference in both), x = d * Length / Range
// (real) and u = 2^-53. The map rounds d * Length and then the quotient, the estimate rounds
// Scale and then d * Scale: each offset is x (1 + e) (1 + e') with |e|, |e'| <= u, plus what
// underflow loses. While |Range| lies within 2^-900 .. 2^900, Scale is zero or at least 2^-1000
// and |x| is below 2^18, d * Length cannot overflow, its underflow moves the quotient by at most
// 2^-1075 / 2^-900, and the products' by at most 2^-1074 each: the offsets differ by at most
// 4.01 u |x| + 2^-174. Adding the base rounds each sum by at most u times itself. With |Base|
// and the estimated position p within 2^16, |x| <= 2^17 (1 + 3u), and the two positions differ
// by less than 4.02 u 2^17 + 2.02 u 2^16 + 2^-174 < 2^-33 = Margin / 2. Where p lies at least
// half a pixel from zero and further than Margin from every half, the exact position lies
// strictly inside the same pixel, rounds to the same whole number, which is not zero, and
// adding and taking away 1.5 * 2^52 rounds p there as RoundEven does. Everywhere else (near a
// half or zero, far away, no number, an unusual map) the map's own formula is used.
class RoundedPositions {
public:
    explicit RoundedPositions(const ScaleMap& m) noexcept : map_(m) {
        const double range = m.End - m.Start;
        ref_ = m.FromEnd ? m.End : m.Start;
        base_ = m.FromEnd ? m.Origin + m.Length : m.Origin;
        scale_ = m.Length / range;
        const double r = std::fabs(range), s = std::fabs(scale_);
        fast_ = r >= 0x1p-900 && r <= 0x1p900 && (s == 0 || s >= 0x1p-1000) && s < HUGE_VAL &&
                std::fabs(base_) <= Wide;
    }

    double operator()(double a) const noexcept {
        constexpr double Shift = 6755399441055744.0, Margin = 0x1p-32; // 1.5 * 2^52
        const double p = base_ + (a - ref_) * scale_;
        const double r = (p + Shift) - Shift;
        const double m = std::fabs(p);
        if (fast_ & (m >= 0.5) & (m <= Wide) & (std::fabs(p - r) <= 0.5 - Margin)) return r;
        return exact(a);
    }

private:
    static constexpr double Wide = 0x1p16;

    [[gnu::noinline]] double exact(double a) const noexcept {
        return RoundEven(map_.PositionOfAxis(a));
    }

    ScaleMap map_;
    double ref_ = 0, base_ = 0, scale_ = 0;
    bool fast_ = false;
};

} // namespace vgk::dial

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

} // namespace vgk::dial

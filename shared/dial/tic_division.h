// The division of a scale into major and minor tics: their whole-pixel positions along a span and
// their values.
#pragma once

#include <cstdint>
#include <vector>

namespace vgk::dial {

struct Tic {
    std::int32_t Position = 0; // whole pixels, halves to even
    bool Major = false;
    double Value = 0; // in data units (on a logarithmic scale the value, not its logarithm)
};

// The tics of a span from `origin`, `length` pixels long, with `majorIntervals` major intervals
// and `minorPerInterval` minor tics in each: none when majorIntervals < 1 or minorPerInterval < 0.
// The range min..max is in axis units (decades on a logarithmic scale); `grows` tells whether
// the value grows from the origin onwards. On a linear scale every tic lies at i / K of the
// span (K the number of intervals between neighbouring tics); on a logarithmic one the major
// tics do, and the minor tics of an interval are spaced evenly in the actual value, placed by the
// single-precision logarithm. A position beyond -32768..32767 is the run-time error Overflow (6),
// and so are more than MaxScaleSteps intervals (a count the setters never take, from stored
// data); a logarithmic scale with an empty range and minor tics is Division by zero (11).
std::vector<Tic> DivideTics(double origin, double length, std::int32_t majorIntervals,
                            std::int32_t minorPerInterval, bool logarithmic, double min, double max,
                            bool grows);

} // namespace vgk::dial

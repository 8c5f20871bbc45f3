/*
 * Works out the tics of a dial scale in one pass from the origin. On a linear scale every tic is
 * spaced evenly over the span. On a logarithmic one the major tics are spaced evenly by decade,
 * and each minor tic is placed at the single-precision logarithm of a value spaced evenly between
 * two majors. Positions are rounded with RoundToInteger, and values are in data units.
 */
#include "shared/dial/tic_division.h"

#include "platform/automation/errors.h"
#include "platform/runtime/convert.h"
#include "shared/dial/dial_scale.h"
#include "shared/dial/scale_map.h"

#include <cmath>

namespace vgk::dial {

namespace {

// Raises Division by zero (11) rather than dividing. In DivideTics this happens when min equals
// max on a logarithmic scale that has minor tics.
double Quotient(double a, double b) {
    if (b == 0) RaiseRuntimeError(11);
    return a / b;
}

} // namespace

std::vector<Tic> DivideTics(double origin, double length, std::int32_t majorIntervals,
                            std::int32_t minorPerInterval, bool logarithmic, double min, double max,
                            bool grows) {
    std::vector<Tic> out;
    const std::int32_t M = majorIntervals, m = minorPerInterval;
    const double n = length;
    if (M < 1 || m < 0) return out;
    // Multiplies in 64 bits, so a count such as m = 2147483647 cannot wrap before the comparison.
    // Too many intervals raises Overflow (6) before any tic is made.
    if ((std::int64_t(m) + 1) * M > MaxScaleSteps) RaiseRuntimeError(6);
    if (!logarithmic) {
        const std::int32_t K = (m + 1) * M;
        for (std::int32_t i = 0; i <= K; ++i) {
            // Example: min 0, max 20, M 2, m 1 gives K = 4. For i = 1 the value is 5 when growing
            // and 15 when falling, at pixel 100 * 1 / 4 + 10 = 35.
            const double value = grows ? min + (max - min) * i / K : max - (max - min) * i / K;
            out.push_back(Tic{RoundToInteger(n * i / K + origin), i % (m + 1) == 0, value});
        }
        return out;
    }
    // d is the width of one major interval in decades. A major tic's value is 10 to the power of
    // its axis value.
    const double d = (max - min) / M;
    for (std::int32_t j = 0; j <= M; ++j) {
        const std::int32_t pj = RoundToInteger(n * j / M + origin);
        out.push_back(Tic{pj, true, std::pow(10.0, grows ? min + j * d : max - j * d)});
        // The last major tic closes the span, so no minor tics follow it.
        if (j == M) break;
        for (std::int32_t k = 1; k <= m; ++k) {
            // u is pixels per decade. For 200 pixels over decades 0..2 with M = 2, u is 100, so
            // the value 2 lands at 100 * log10(2), rounded to 30.
            const double u = Quotient(n / M, d);
            double off = 0, value = 0;
            if (grows) {
                const double lo = min + j * d, vlo = std::pow(10.0, lo);
                const double s = (std::pow(10.0, lo + d) - vlo) / (m + 1);
                value = k * s + vlo;
                off = u * (double(Log10(ToSingle(value))) - double(Log10(ToSingle(vlo))));
            } else {
                const double hi = max - j * d, vhi = std::pow(10.0, hi);
                const double s = (vhi - std::pow(10.0, hi - d)) / (m + 1);
                // When falling, minor values count down from the interval's upper end. From 100
                // toward 10 with m = 8, the first is 90, at 100 * (2 - log10 90), rounded to 5.
                value = vhi - k * s;
                off = u * (double(Log10(ToSingle(vhi))) - double(Log10(ToSingle(value))));
            }
            out.push_back(Tic{RoundToInteger(off + pj), false, value});
        }
    }
    return out;
}

} // namespace vgk::dial

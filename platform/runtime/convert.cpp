#include "platform/runtime/convert.h"

#include "platform/runtime/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vgk {

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    return std::nearbyint(v); // the default rounding mode is to nearest, ties to even
}

double RoundHalfAway(double v, int decimals) {
    if (!std::isfinite(v)) return v;
    decimals = std::clamp(decimals, 0, 15);
    // Work on the 15-digit decimal form, the way the old runtime sees a Double, so 2.675 at two
    // places gives 2.68 as a reader of the number expects.
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr;
    double decimal = v;
    std::from_chars(buf, end, decimal);
    const double scale = std::pow(10.0, decimals);
    const double scaled = decimal * scale;
    double r = std::round(scaled);
    const double whole = std::trunc(scaled);
    if (std::fabs(std::fabs(scaled - whole) - 0.5) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
        r = whole + (scaled < 0 ? -1.0 : 1.0);
    return r / scale;
}

namespace {
template <class T> T RoundInto(double v) {
    const double r = RoundHalfEven(v);
    if (std::isnan(r) || r < double(std::numeric_limits<T>::min()) ||
        r > double(std::numeric_limits<T>::max()))
        RaiseRuntimeError(6);
    return T(r);
}
} // namespace

std::int32_t RoundToLong(double v) {
    return RoundInto<std::int32_t>(v);
}
std::int16_t RoundToInteger(double v) {
    return RoundInto<std::int16_t>(v);
}
std::uint8_t RoundToByte(double v) {
    return RoundInto<std::uint8_t>(v);
}

float ToSingle(double v) {
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max())) {
        // Values that round to the largest Single still fit.
        if (std::fabs(v) >= 3.4028235677973366e38) RaiseRuntimeError(6);
    }
    return float(v);
}

} // namespace vgk

/*
 * Turns pointer positions into scale values. VectorFrom makes a y-up offset from the centre, and
 * ValueAtVector maps its absolute angle. TurnedValue adds the angle step between two vectors
 * through the dial kit's angle helpers, and SlidValue reads a linear map. Each result is cut to
 * the scale's range.
 */
#include "shared/dial/dial_drag.h"

#include "shared/dial/dial_kit.h"

#include <algorithm>
#include <cmath>

namespace vgk::dial {

DragVector VectorFrom(double cx, double cy, float x, float y) {
    return DragVector{float(x - cx), float(cy - y)};
}

double ValueAtVector(const RoundScale& s, std::int32_t dx, std::int32_t dy) {
    // Example: a pointer straight above the centre at (0, 10) has a polar angle of 90 degrees, so
    // a = 270, counted clockwise from three o'clock on screen.
    const double a = 360 - PolarAngle(float(dx), float(dy)) * 180 / MousePi;
    double d = s.Direction == 0 ? a - s.StartAngle : s.StartAngle - a;
    if (d < 0) d += 360;
    double v = s.Sweep().AxisAtOffset(d);
    if (v < s.Min) v = s.Min;
    if (v > s.Max) v = s.Max;
    return v;
}

double TurnedValue(const RoundScale& s, DragVector before, DragVector now, double value) {
    const double span = s.SpanAngle * 2 * MousePi / 360;
    const double range = s.Max - s.Min;
    const double a1 = PolarAngle(now.X, now.Y);
    const double a0 = PolarAngle(before.X, before.Y);
    const bool clockwise = IsClockwiseTurn(before.X, before.Y, now.X, now.Y);
    double v = ValueFromAngleStep(a1, a0, clockwise, span, range, value, s.Direction);
    if (v > s.Max) v = s.Max;
    if (v < s.Min) v = s.Min;
    // A NaN step, such as a zero turn over a zero span, passes both cuts and is replaced here by
    // the old value.
    return std::isfinite(v) ? v : value;
}

double SlidValue(const ScaleMap& m, bool vertical, float x, float y, double value) {
    double v = m.ValueAt(vertical ? y : x);
    const double lo = std::min(m.FromAxis(m.Start), m.FromAxis(m.End));
    const double hi = std::max(m.FromAxis(m.Start), m.FromAxis(m.End));
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return std::isfinite(v) ? v : value;
}

} // namespace vgk::dial

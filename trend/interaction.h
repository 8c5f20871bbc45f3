// Small pieces shared by the mouse, slider, cursor and track-sizing routines.
#pragma once

#include "platform/runtime/errors.h"
#include "platform/draw/draw.h"
#include "trend/trend.h"

#include <cstddef>
#include <cstdint>

namespace vgk::trend {

// The point lies in the rectangle, its edges included.
inline bool InRect(const RectI& r, double X, double Y) {
    return X >= r.X && X <= double(r.X) + r.Width && Y >= r.Y && Y <= double(r.Y) + r.Height;
}

// a / b; a zero divisor is the division-by-zero error 11, never an infinity.
inline double CheckedDiv(double a, double b) {
    if (b == 0) RaiseRuntimeError(11);
    return a / b;
}

// The number of items of a list that both its count and its records hold.
template <class List> std::int32_t ItemCount(std::int32_t count, const List& items) {
    if (count <= 0) return 0;
    return std::size_t(count) < items.size() ? count : std::int32_t(items.size());
}

// Item i of a list, or the run-time error 9 when the count or the records hold none.
template <class List>
auto& ItemAt(std::int32_t count, List& items, std::int32_t i) {
    if (i < 0 || i >= ItemCount(count, items)) RaiseRuntimeError(9);
    return items[std::size_t(i)];
}

// A rectangle's start and length along the x axis of the tracks (x in Orientation 0, y in 1),
// and across it.
inline double AlongStart(const RectI& r, bool horizontal) {
    return horizontal ? r.X : r.Y;
}
inline double AlongLength(const RectI& r, bool horizontal) {
    return horizontal ? r.Width : r.Height;
}
// The centre along the axis, as a single-precision number.
inline float AlongCentre(const RectI& r, bool horizontal) {
    return float(AlongStart(r, horizontal) + AlongLength(r, horizontal) / 2);
}

} // namespace vgk::trend

// Pointer drags through a scale map: turning a hand about a centre (round dials) and sliding a
// pointer along a span (linear scales). The routines are pure: the caller keeps the previous
// pointer vector, stores the value and raises its events.
#pragma once

#include "shared/dial/scale_map.h"

#include <cstdint>

namespace vgk::dial {

// The pointer's offset from a centre of rotation, y axis up; (0, 0) stands for none.
struct DragVector {
    float X = 0;
    float Y = 0;
};

// A round scale: Min .. Max over SpanAngle degrees from StartAngle (0 at three o'clock),
// clockwise (Direction 0) or counter-clockwise (1).
struct RoundScale {
    double Min = 0;
    double Max = 0;
    double StartAngle = 0;
    double SpanAngle = 0;
    std::int32_t Direction = 0;

    // The map of values onto the sweep in degrees, measured from Min.
    ScaleMap Sweep() const { return ScaleMap{Min, Max, StartAngle, SpanAngle, false}; }
};

// The pointer (x, y) as seen from the centre (cx, cy): x - cx and cy - y in single precision.
DragVector VectorFrom(double cx, double cy, float x, float y);

// The value under a pointer at whole-pixel offset (dx, dy) from the centre (y axis up): its
// angle measured from StartAngle in the scale's direction (0 to 360 degrees), through the map,
// cut to Min .. Max.
double ValueAtVector(const RoundScale& s, std::int32_t dx, std::int32_t dy);

// The value after the pointer turned from `before` to `now` about the centre, starting from
// `value`: the turn (in the sense IsClockwiseTurn finds, the smaller way round) at the scale
// range / span, cut to Min .. Max. A step that gives no finite value keeps `value`.
double TurnedValue(const RoundScale& s, DragVector before, DragVector now, double value);

// The value at a pointer on a linear scale whose map runs along x (or along y when vertical):
// the map's value at the pointer's position, cut to the map's range. A position that gives no
// finite value keeps `value`.
double SlidValue(const ScaleMap& m, bool vertical, float x, float y, double value);

} // namespace vgk::dial

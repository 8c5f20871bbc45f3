// The shape paths of the Gauge: band shapes inside a box (bands and range pointers) and mark
// shapes standing at one position of a panel's axis (tic marks and value pointers). Each returns
// a new pooled path (released with the pool); coordinates are pixels, computed through Nearest
// (a coordinate outside -32768..32767 is the run-time error 6).
#pragma once

#include "platform/draw/draw.h"

#include <cstdint>

namespace vgk::gauge {

// Shape 1 rectangle, 2 ellipse, 3 rounded rectangle (radius 5), 4 right triangle, 5 thermometer;
// any other an empty path.
Path* BuildBandShapePath(const RectI& box, std::int32_t orientation, std::int32_t direction,
                         std::int32_t shape);
// A bulb at one end of the box, a tube a quarter of its across extent thick to the other end.
Path* BuildThermometerPath(std::int32_t orientation, std::int32_t direction, const RectI& box);
// The arcsine as the arctangent of x / sqrt(1 - x^2).
double ArcSin(double x);
// Mark shape 1..7 (rectangle, circle, triangle, diamond, trapezoid, wedge, star) w pixels wide at
// the axis position p, from the across fraction i (inner) to o (outer), on a surface sw x sh;
// any other shape an empty path.
Path* BuildMarkShapePath(float sw, float sh, std::int32_t orientation, std::int32_t shape,
                         std::int32_t w, double p, double i, double o);

} // namespace vgk::gauge

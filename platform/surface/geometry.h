// Points and rectangles in pixels, integer and single precision, as the drawing calls take them.
#pragma once

namespace vgk {

struct PointI {
    int X = 0, Y = 0;
    bool operator==(const PointI&) const = default;
};
struct PointF {
    float X = 0, Y = 0;
    bool operator==(const PointF&) const = default;
};
struct RectI {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const RectI&) const = default;
};
struct RectF {
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const RectF&) const = default;
};

} // namespace vgk

// Segment geometry: the outlines of one digit cell's segments, built from the cell's corner and
// the cluster's cell size, segment widths, separation and slant, and the fill of one segment.
//
// Every outline is six integer points. Types 0 and 1 have seven segments (0 top, 1 upper left,
// 2 lower left, 3 bottom, 4 lower right, 5 upper right, 6 middle) and the centre bar 7 in an
// outline of its own; type 2 has sixteen (the ring 0-7 anticlockwise from the top left, 8 and 9
// the centre verticals, 10 and 11 the middle halves, 12-15 the diagonals). Any other type is
// built on seven entries by the sixteen-segment construction, which then stops at segment 7.
#pragma once

#include "platform/draw/draw.h"
#include "platform/surface/geometry.h"
#include "segdisplay/records.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vgk::segdisplay {

using SegmentOutline = std::array<PointI, 6>;

// The outlines of the cell built last. A type 2 build leaves CentreBar as the last seven-segment
// build made it.
struct SegmentOutlines {
    std::vector<SegmentOutline> Segments;
    SegmentOutline CentreBar{};
};

// The angle of (x, y), y up, in radians from 0 to 2 pi.
double PolarAngle(std::int32_t x, std::int32_t y);
// The polygon turned about its point 0 by whole degrees (anticlockwise on the screen).
SegmentOutline RotatePolygon(const SegmentOutline& p, std::int32_t angle);
// The polygon moved by (dx, dy); a sum beyond 32 bits is the Overflow error.
SegmentOutline OffsetPolygon(const SegmentOutline& p, std::int32_t dx, std::int32_t dy);

// Rebuilds the outlines for one cell of the cluster. A failing step (a rounded value beyond 16
// bits, a sum beyond 32 bits, a diagonal whose end cut cannot be worked out) ends the build
// quietly: the outlines finished before it stay, the one being worked keeps its old outline, and
// no later step (the slant included) is done.
void BuildSegmentPolygons(SegmentOutlines& out, const LEDCluster& cluster, const DigitCell& cell);

// The outline that a fill of segment `index` of a cell of that type takes: the list entry for
// type 2; for other types the entry for 0..6 and the centre bar above. An index outside the list
// is the Subscript out of range error.
const SegmentOutline& SegmentToFill(const SegmentOutlines& outlines, std::int32_t ledType,
                                    std::int32_t index);
// Fills that outline with a pooled solid brush (alternate rule, no outline).
void FillSegment(Graphics& g, const SegmentOutlines& outlines, std::int32_t ledType,
                 std::int32_t index, ArgbColor colour);

} // namespace vgk::segdisplay

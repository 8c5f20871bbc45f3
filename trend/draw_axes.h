// The x axis and the value scales: positions, axis lines and tics with their relief, the fixed
// and moving grids, and the x and scale labels.
#pragma once

#include "shared/dial/scale_map.h"
#include "trend/trend.h"

#include <cstdint>

namespace vgk::trend {

// The map of x axis values A0 .. A1 (axis units) onto the x axis of a plot rectangle (x for
// Orientation 0, y for Orientation 1), by Direction; offsets are measured from A1, or from A0
// when fromLow. Logarithmic by XDataType.
dial::ScaleMap XAxisMap(const Trend& t, const RectI& plot, double A0, double A1,
                        bool fromLow = false);
// The map of a scale's displayed range across its label rectangle (y for Orientation 0, x for
// Orientation 1), by Invert; offsets are measured from DisplayMax, or from DisplayMin when
// fromLow. Logarithmic by the scale's DataType.
dial::ScaleMap ValueAxisMap(const Trend& t, const ScaleRecord& sc, bool fromLow = false);

// The pixel coordinate of an x value (axis units) along the x axis of the tracks: x for
// Orientation 0, y for Orientation 1. An empty display range is a division by zero and a
// position beyond the 16-bit range an overflow.
std::int32_t GetXAxisByValue(const Trend& t, double value);

// One axis line or tic of width 1, after its relief line one pixel across it (none for style 0).
void DrawTicLine(Graphics& g, bool horizontal, ArgbColor color, std::int32_t x1, std::int32_t y1,
                 std::int32_t x2, std::int32_t y2, std::int32_t style);

void DrawXTics(Trend& t, Graphics& g, std::int32_t track);
void DrawScaleTics(Trend& t, Graphics& g, std::int32_t track);
void DrawXGrid(Trend& t, Graphics& g);
void DrawScaleGrid(Trend& t, Graphics& g);
void DrawScaleLabels(Trend& t, Graphics& g);
void DrawXLabels(Trend& t, Graphics& g);
// The moving grid, tics and labels: at whole multiples of their step, travelling with the data.
void DrawMovingXAxis(Trend& t, Graphics& g);
void DrawMovingXGrid(Trend& t, Graphics& g);
void DrawMovingXTics(Trend& t, Graphics& g);

} // namespace vgk::trend

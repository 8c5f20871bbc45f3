// Drawing the chart's curves and their point marks.
//
// Positions are computed in double precision. A primitive whose pixel coordinates all lie in the
// 16-bit range is drawn from its rounded coordinates (halves to even); one that reaches further
// (a sample far outside a zoomed-in window) is first cut to the neighbourhood of the track, so
// the part that shows is the same and nothing else of the pass is lost. An empty x window or an
// empty scale range is a division by zero that ends the curve step.
#pragma once

#include "trend/trend.h"

#include "shared/gdip.h"

#include <cstdint>

namespace vgk::trend {

// The curve step: the scroll or sweep pass, then the visible statistics when StatEnabled is True.
void DrawCurves(Trend& t, Graphics& g);
// Every variable in the window XDisplayMin .. XDisplayMax.
void DrawCurvesScroll(Trend& t, Graphics& g);
// The current sweep, the previous sweep when the newest sample reached XDisplayMax, and the
// sweep line; keeps SweepStartX, SweepNewestX and SweepLinePos.
void DrawCurvesSweep(Trend& t, Graphics& g);
// One variable against the x window A0 .. A1 (axis units); only the part of the track between
// the positions of R0 and R1 is painted.
void DrawCurvesHorizontal(Trend& t, Graphics& g, std::int32_t v, double A0, double A1, double R0,
                          double R1);
void DrawCurvesVertical(Trend& t, Graphics& g, std::int32_t v, double A0, double A1, double R0,
                        double R1);

// Thin solid lines (one pixel wide, opaque, without marks or area) are stroked as polylines
// collapsed per pixel column; switched off, every segment is stroked on its own, the picture
// the column path is measured against.
void SetColumnPath(bool on);
// Switched off, the column path walks every sample instead of reading the store's block
// extremes (the picture the blocks are measured against).
void SetColumnBlocks(bool on);
// Switched off, the column path's anti-aliased polylines are stroked by the painter instead of
// written into the image (the picture the writer is measured against).
void SetColumnWriter(bool on);
// Switched off, the column path places every position through the maps' own divisions, finds
// the columns' edges by the inverse map and hands every kept point to the polyline as a segment
// (the walk its shortcuts are measured against: the same polylines).
void SetWalkShortcuts(bool on);
// Switched off, the column path takes dense stretches sample by sample in its general loop
// instead of column by column in its own (the same polylines).
void SetDenseLoop(bool on);
// Switched off, the column path reads only the blocks of the store's extremes, not the nodes of
// the levels above them (the same polylines).
void SetBlockLevels(bool on);
// Switched off, the dense loop takes every column's run anew instead of from the run it took
// for that column in the drawing before (the same polylines).
void SetColumnCache(bool on);
// Switched off, the dense loop finds its columns' runs with two-lane vectors even where the
// processor has the wide ones (the same polylines); WideColumnsAvailable tells where it has.
void SetWideColumns(bool on);
bool WideColumnsAvailable();
// Switched off, the scroll pass writes each variable's dense thin lines as it walks them
// instead of holding them until every variable is walked, so that each one's writer leaves out
// the rows the later ones' writers set outright (the picture the held lines are measured
// against).
void SetHeldLines(bool on);

// One marker of a shape (0 none, 1 rectangle, 2 circle, 3 diamond, 4 plus, 5 cross, 6 triangle;
// others none) in the box of `size` pixels around (x, y): the box starts round(size / 2) before
// the point. A gradient mode above 0 fills shapes 1, 2, 3 and 6 with the two colours; otherwise
// the brush fills them. The pen outlines them when borderWidth is above 0 and always draws 4 and 5.
void DrawPointShape(Graphics& g, std::int32_t shape, std::int32_t size, const Pen* pen,
                    const Brush* brush, ArgbColor fillStart, ArgbColor fillEnd,
                    std::int32_t gradientMode, std::int32_t borderWidth, std::int32_t x,
                    std::int32_t y);

} // namespace vgk::trend

// Finding primitives in a draw trace: what one drawing pass on a surface recorded, a surface that
// records all that is drawn on it, and a trace's lines and filled rectangles of one colour.
#pragma once

#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vgk::test {

// The trace of what `draw` draws on the surface (the surface records only during the call).
DrawTrace TraceOf(Surface& surface, const std::function<void()>& draw);

// A w x h surface recording into its trace for its whole life, and a Graphics drawing on it.
struct TraceCanvas {
    TraceCanvas(int w, int h);
    Surface surface;
    DrawTrace trace;
    std::unique_ptr<Graphics> graphics;
    Graphics& g() { return *graphics; }
};

// The lines drawn with a pen of that colour, in drawing order; a polyline gives its segments.
std::vector<const TraceItem*> LinesOf(const DrawTrace& trace, ArgbColor color);
// Their end points.
std::vector<std::pair<QPointF, QPointF>> LineEndsOf(const DrawTrace& trace, ArgbColor color);
// The bounds of the rectangles filled with that (first) colour, in drawing order.
std::vector<QRectF> FillsOf(const DrawTrace& trace, ArgbColor color);
// The primitives whose bounds reach outside the area (a line or an empty box counts by its edges).
std::vector<const TraceItem*> ReachingOutside(const DrawTrace& trace, const QRectF& area);

} // namespace vgk::test

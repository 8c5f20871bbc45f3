// Finding primitives in a draw trace: what one drawing pass on a surface recorded, and its lines
// and filled rectangles of one colour.
#pragma once

#include "platform/draw/trace.h"
#include "platform/surface/surface.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <utility>
#include <vector>

namespace vgk::test {

// The trace of what `draw` draws on the surface (the surface records only during the call).
DrawTrace TraceOf(Surface& surface, const std::function<void()>& draw);
// The lines drawn with a pen of that colour, in drawing order.
std::vector<const TraceItem*> LinesOf(const DrawTrace& trace, ArgbColor color);
// Their end points.
std::vector<std::pair<QPointF, QPointF>> LineEndsOf(const DrawTrace& trace, ArgbColor color);
// The bounds of the rectangles filled with that (first) colour, in drawing order.
std::vector<QRectF> FillsOf(const DrawTrace& trace, ArgbColor color);

} // namespace vgk::test

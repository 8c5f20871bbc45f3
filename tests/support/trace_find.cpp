/*
 * Helpers that collect draw traces and pick primitives out of them. A trace is filled while a
 * surface holds a pointer to it, either for one call or for a canvas's whole life. The finders
 * then filter the trace items by kind, pen or fill colour, or bounds.
 */
#include "tests/support/trace_find.h"

#include <deque>

namespace vgk::test {

DrawTrace TraceOf(Surface& surface, const std::function<void()>& draw) {
    DrawTrace trace;
    // The trace is a local, so the surface is detached before it is returned.
    surface.setTrace(&trace);
    draw();
    surface.setTrace(nullptr);
    return trace;
}

TraceCanvas::TraceCanvas(int w, int h) : surface(w, h) {
    // Recording starts before the Graphics exists, so everything drawn through it is traced.
    surface.setTrace(&trace);
    graphics = std::make_unique<Graphics>(surface);
}

// Only items that have a pen of exactly this colour count. A DrawLines item with n points is split
// into n-1 DrawLine copies; for example, 4 points give 3 segments, each with its own geometry and
// normalized bounds. The copies go into a static deque because push_back on a deque keeps the
// addresses of earlier elements valid.
std::vector<const TraceItem*> LinesOf(const DrawTrace& trace, ArgbColor color) {
    // A polyline's segments are kept for the life of the test program, so the pointers stay good.
    static std::deque<TraceItem> segments;
    std::vector<const TraceItem*> out;
    for (const TraceItem& it : trace.items) {
        if (!it.hasPen || it.penColor != color) continue;
        if (it.kind == TraceKind::DrawLine) {
            out.push_back(&it);
        } else if (it.kind == TraceKind::DrawLines) {
            for (std::size_t i = 1; i < it.points.size(); ++i) {
                TraceItem seg = it;
                seg.kind = TraceKind::DrawLine;
                seg.points = {it.points[i - 1], it.points[i]};
                seg.geometry = QPainterPath(seg.points[0]);
                seg.geometry.lineTo(seg.points[1]);
                seg.bounds = QRectF(seg.points[0], seg.points[1]).normalized();
                segments.push_back(std::move(seg));
                out.push_back(&segments.back());
            }
        }
    }
    return out;
}

std::vector<std::pair<QPointF, QPointF>> LineEndsOf(const DrawTrace& trace, ArgbColor color) {
    std::vector<std::pair<QPointF, QPointF>> out;
    for (const TraceItem* it : LinesOf(trace, color))
        out.emplace_back(it->points[0], it->points[1]);
    return out;
}

std::vector<QRectF> FillsOf(const DrawTrace& trace, ArgbColor color) {
    std::vector<QRectF> out;
    // Only the first entry of each FillRect's colours is compared.
    for (const TraceItem* it : trace.of(TraceKind::FillRect))
        if (it->colors.at(0) == color) out.push_back(it->bounds);
    return out;
}

std::vector<const TraceItem*> ReachingOutside(const DrawTrace& trace, const QRectF& area) {
    std::vector<const TraceItem*> out;
    for (const TraceItem& it : trace.items) {
        const QRectF& b = it.bounds;
        // The comparisons are strict, so bounds that lie exactly on the area's edges do not count
        // as reaching outside.
        if (b.left() < area.left() || b.top() < area.top() || b.right() > area.right() ||
            b.bottom() > area.bottom())
            out.push_back(&it);
    }
    return out;
}

} // namespace vgk::test

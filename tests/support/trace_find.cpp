#include "tests/support/trace_find.h"

namespace vgk::test {

DrawTrace TraceOf(Surface& surface, const std::function<void()>& draw) {
    DrawTrace trace;
    surface.setTrace(&trace);
    draw();
    surface.setTrace(nullptr);
    return trace;
}

TraceCanvas::TraceCanvas(int w, int h) : surface(w, h) {
    surface.setTrace(&trace);
    graphics = std::make_unique<Graphics>(surface);
}

std::vector<const TraceItem*> LinesOf(const DrawTrace& trace, ArgbColor color) {
    std::vector<const TraceItem*> out;
    for (const TraceItem* it : trace.of(TraceKind::DrawLine))
        if (it->penColor == color) out.push_back(it);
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
    for (const TraceItem* it : trace.of(TraceKind::FillRect))
        if (it->colors.at(0) == color) out.push_back(it->bounds);
    return out;
}

} // namespace vgk::test

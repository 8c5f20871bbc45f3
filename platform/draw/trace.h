// A record of the primitives a Graphics drew, with their final geometry (after the world
// transform, in device pixels, without the half-pixel placement), pen, brush, clip and text.
// Attached to a surface, it records every Graphics made on that surface.
#pragma once

#include "platform/draw/draw.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace vgk {

enum class TraceKind {
    Clear,
    FillPath,
    DrawPath,
    DrawLine,
    DrawLines,
    DrawRect,
    FillRect,
    DrawEllipse,
    FillEllipse,
    DrawPolygon,
    FillPolygon,
    DrawImage,
    DrawString,
};

struct TraceItem {
    TraceKind kind = TraceKind::Clear;
    QPainterPath geometry;       // the shape after the world transform
    QRectF bounds;               // geometry's bounding box
    std::vector<QPointF> points; // line ends, polyline or polygon points, after the transform
    // pen (for draw kinds)
    bool hasPen = false;
    ArgbColor penColor = 0;
    float penWidth = 0;
    DashStyle dash = DashStyle::Solid;
    // brush (for fill kinds and text)
    BrushKind brush = BrushKind::None;
    std::vector<ArgbColor>
        colors; // solid: the colour; linear: stop colours; path: centre then surround
    // state
    bool antialias = false;
    bool clipped = false;
    QRectF clipBounds; // bounds of the clip in device pixels when clipped
    QTransform world;  // the world transform in effect
    // text
    QString text;
    QString fontFamily; // the family asked for
    float fontPoints = 0;
    int fontStyle = 0;
    StringAlignment align = StringAlignment::Near;
    StringAlignment lineAlign = StringAlignment::Near;
    RectF layout;
    // image
    QSize imageSize;
};

class DrawTrace {
public:
    std::vector<TraceItem> items;
    void clear() { items.clear(); }
    std::size_t count(TraceKind k) const;
    std::vector<const TraceItem*> of(TraceKind k) const;
    std::vector<const TraceItem*> texts() const { return of(TraceKind::DrawString); }
};

} // namespace vgk

// Linear-gradient fills of an image drawn on the calling thread with the painter's bytes (see
// gradient_spans.cpp); used by Graphics.
#pragma once

#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QTransform>

class QImage;
class QLinearGradient;
class QPainter;

namespace vgk::detail {

// The clip of the surface's painter, in device pixels.
struct SpanClip {
    enum class Kind { None, Rect, Region } kind = Kind::None;
    QRect rect;     // Rect
    QRegion region; // Region
};

// Fills shape (mapped by toDevice) anti-aliased with the gradient onto target, the image that p
// paints on (source over at full opacity), cut by clip, with the bytes p would give; opaque says
// whether every stop of the gradient is opaque. False, with nothing drawn, where the fill is not
// one drawn so (too small to reach Qt's pooled threads, cut by the surface's edge, a gradient the
// engine blends on its own thread, a transform that is not affine).
bool fillLinearGradient(QPainter& p, QImage& target, const QPainterPath& shape,
                        const QTransform& toDevice, const QLinearGradient& gradient, bool opaque,
                        const SpanClip& clip);

} // namespace vgk::detail

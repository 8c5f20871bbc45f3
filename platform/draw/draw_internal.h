// Pieces shared by the drawing sources; not part of the layer's interface.
#pragma once

#include "platform/draw/draw.h"

#include <QColor>
#include <QPolygonF>
#include <QTransform>

#include <span>
#include <vector>

class QPainter;

namespace vgk::detail {

// Where Qt samples a pixel relative to our pixel centres. Antialiased coverage is exact with a
// half-pixel shift; Qt's aliased rasterizer already samples near its pixel centres and rounds
// ties away from our convention at exactly 0.5, so aliased drawing uses a shift inside the
// window [0, 0.49) where rectangles, lines and paths all land on the pixels whose centres they
// contain.
constexpr double kShiftAntialiased = 0.5;
constexpr double kShiftAliased = 7.0 / 16.0;

inline QColor toQColor(ArgbColor c) {
    return QColor::fromRgba(static_cast<QRgb>(ArgbBits(c)));
}

// A colour as the painter blends it: premultiplied through its 16-bit channels (which rounds
// differently from premultiplying the 8-bit ones now and then).
inline quint32 paintedPremultiplied(ArgbColor c) {
    return toQColor(c).rgba64().premultiplied().toArgb32();
}

// The same colour before it is cut to 8-bit channels, as the painter keeps a solid pen.
inline QRgba64 paintedPremultiplied64(ArgbColor c) {
    return toQColor(c).rgba64().premultiplied();
}

// The painter's product of two bytes (x * a / 255, rounded as its blend functions round), for
// the two channel pairs of a premultiplied pixel at once.
inline quint32 ByteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

// A premultiplied colour over a pixel at a coverage of 0-255, as the painter's solid spans
// blend it: the colour scaled by the coverage, then source over.
inline void blendCovered(quint32& d, quint32 color, quint32 coverage) {
    const quint32 c = coverage == 255 ? color : ByteMul(color, coverage);
    d = c + ByteMul(d, 255 - (c >> 24));
}

// Whether large translucent solid fills of an image are drawn on the calling thread
// (see Graphics::fillOnThread); on unless a test turns it off to get the painter's own fill.
bool& fillsOnCallingThread();

// The painter's own image when its pixels may be written beside it (painting is immediate on
// an image): ARGB32 premultiplied, not shared, painted source-over at full opacity; else null.
QImage* directImage(QPainter& p);
// The pixels of target that a fill drawn on the calling thread may change, its device box two
// pixels wider on each side; empty where the fill stays with the painter: a surface or a box over
// 2,048 pixels or not finite, a box the surface's edge cuts, or one under 32 x 32 pixels (the
// engine keeps such fills on its own thread anyway).
QRect onThreadArea(const QImage& target, const QRectF& device);
// A transparent image at least as large as `size`, kept on this thread between the fills drawn on
// it (each clears what it wrote); painted in the surface's own coordinates. Null where it cannot
// be had.
QImage* scratchImage(QSize size);

// The dash pattern of a style in pen widths, dash first; empty for a solid line.
inline std::span<const int> dashPattern(DashStyle style) {
    static constexpr int Dash[] = {3, 1}, Dot[] = {1, 1}, DashDot[] = {3, 1, 1, 1},
                         DashDotDot[] = {3, 1, 1, 1, 1, 1};
    switch (style) {
    case DashStyle::Dash:
        return Dash;
    case DashStyle::Dot:
        return Dot;
    case DashStyle::DashDot:
        return DashDot;
    case DashStyle::DashDotDot:
        return DashDotDot;
    default:
        return {};
    }
}

// Mixes two colours the way Qt's gradients do (premultiplied); f is the share of b.
ArgbColor mixColors(ArgbColor a, ArgbColor b, double f);

// One flattened figure: vertices (the closing point not repeated) and, per vertex, the index of
// the path point it came from (fractional inside a cubic segment).
struct FlatFigure {
    QPolygonF points;
    std::vector<float> pointIndex;
};

// Flattens a path with the given chord tolerance (pixels); figures with fewer than two vertices
// are dropped. pointCount receives the number of path points counted as the figures were built.
std::vector<FlatFigure> flatten(const QPainterPath& path, double tolerance, int* pointCount);

// Fills shape (world units) with the path-gradient brush, both mapped by toDevice into Qt device
// coordinates; limit bounds the work (the surface and its clip, in device pixels).
void fillPathGradient(QPainter& p, const PathGradientBrush& brush, const QPainterPath& shape,
                      const QTransform& toDevice, bool antialias, const QRect& limit);

bool finite(double v);

} // namespace vgk::detail

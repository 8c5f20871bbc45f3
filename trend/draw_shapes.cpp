// Point shapes: the marks at the samples, their shadows and the single-sample dot.
#include "trend/draw_curves.h"

#include "platform/runtime/convert.h"
#include "shared/drawkit.h"

#include <array>

namespace vgk::trend {

// Draws one point marker centred on (x, y). Shapes 4 and 5 use the pen alone and ignore the brush,
// fill colours and border width.
void DrawPointShape(Graphics& g, std::int32_t shape, std::int32_t size, const Pen* pen,
                    const Brush* brush, ArgbColor fillStart, ArgbColor fillEnd,
                    std::int32_t gradientMode, std::int32_t borderWidth, std::int32_t x,
                    std::int32_t y) {
    if (shape < 1 || shape > 6) return;
    // For size 8, r is 4, so the box runs from x-4 to x+4 on each axis and the marker sits centred
    // on the sample.
    const std::int32_t r = RoundToInteger(size / 2.0);
    const RectI box{x - r, y - r, size, size};
    const int X = box.X, Y = box.Y, W = box.Width, H = box.Height;
    // The diamond's corners sit on the box edges at the centre lines x and y. The triangle points
    // up, with its base on the box's bottom edge.
    const std::array<PointI, 4> diamond{PointI{X, y}, PointI{x, Y}, PointI{X + W, y},
                                        PointI{x, Y + H}};
    const std::array<PointI, 3> triangle{PointI{X + RoundToInteger(W / 2.0), Y},
                                         PointI{X + W, Y + H}, PointI{X, Y + H}};
    if (shape == 4) {
        g.drawLineI(pen, X, y, X + W, y);
        g.drawLineI(pen, x, Y, x, Y + H);
        return;
    }
    if (shape == 5) {
        g.drawLineI(pen, X, Y, X + W, Y + H);
        g.drawLineI(pen, X, Y + H, X + W, Y);
        return;
    }
    // Any non-zero gradient mode builds a path and fills it through FillPathGradient, using the
    // box as the gradient's extent. The pen then outlines that same path.
    if (gradientMode != 0) {
        Path* path = PoolPath();
        if (path) {
            if (shape == 1)
                path->addRectangleI(box);
            else if (shape == 2)
                path->addEllipseI(box);
            else if (shape == 3)
                path->addPolygonI(diamond);
            else
                path->addPolygonI(triangle);
        }
        FillPathGradient(g, path, box, fillStart, fillEnd, gradientMode);
        if (borderWidth > 0) g.drawPath(pen, path);
        return;
    }
    // The fill comes first and the outline is drawn over it, so the border stays visible.
    switch (shape) {
    case 1:
        g.fillRectangleI(brush, box);
        if (borderWidth > 0) g.drawRectangleI(pen, box);
        break;
    case 2:
        g.fillEllipseI(brush, box);
        if (borderWidth > 0) g.drawEllipseI(pen, box);
        break;
    case 3:
        g.fillPolygonI(brush, diamond);
        if (borderWidth > 0) g.drawPolygonI(pen, diamond);
        break;
    // Shape 6 lands here, because shapes 1 to 5 are handled above.
    default:
        g.fillPolygonI(brush, triangle);
        if (borderWidth > 0) g.drawPolygonI(pen, triangle);
        break;
    }
}

} // namespace vgk::trend

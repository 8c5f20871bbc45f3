/*
 * Drawing helpers over a Graphics surface. They fill paths in one of several gradient modes or
 * with a band blend, and build rounded-rectangle and ring paths. They convert between OLE colours
 * and ARGB values, draw and measure text in a standard font, and format numbers with a set number
 * of decimals. Brushes and paths come from the Pool functions and are not deleted here. An
 * unsupported gradient mode, or a font family that is not installed, draws nothing instead of
 * raising an error.
 */
#include "shared/drawkit.h"

#include "platform/control/plain_draw.h"

#include "platform/automation/errors.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/olecolor.h"

#include <algorithm>
#include <array>
#include <memory>

namespace vgk {

namespace {

// The drawing font of a standard font object, or nullptr when its family is not installed.
std::unique_ptr<Font> MakeFont(const StdFont& font) {
    return plain::DrawingFont(font);
}

void AddRoundRectFigure(Path& path, const RectI& r, std::int32_t radius) {
    // Each corner is a quarter arc in a square whose side is twice the radius. The arcs go
    // top-left (from 180 degrees), top-right, bottom-right, then bottom-left, so they join into
    // one outline that closeFigure closes.
    const int d = 2 * radius;
    path.addArcI(RectI{r.X, r.Y, d, d}, 180.0f, 90.0f);
    path.addArcI(RectI{r.X + r.Width - d, r.Y, d, d}, 270.0f, 90.0f);
    path.addArcI(RectI{r.X + r.Width - d, r.Y + r.Height - d, d, d}, 0.0f, 90.0f);
    path.addArcI(RectI{r.X, r.Y + r.Height - d, d, d}, 90.0f, 90.0f);
    path.closeFigure();
}

} // namespace

void FillPathGradient(Graphics& graphics, Path* path, const RectI& rect, ArgbColor color1,
                      ArgbColor color2, int mode) {
    // The far corner of a rectangle beyond the 32-bit range is the run-time error Overflow.
    std::int32_t right = 0, bottom = 0;
    if (__builtin_add_overflow(rect.X, rect.Width, &right) ||
        __builtin_add_overflow(rect.Y, rect.Height, &bottom))
        RaiseRuntimeError(6);
    const PointI topLeft{rect.X, rect.Y};
    const PointI topRight{right, rect.Y};
    const PointI bottomLeft{rect.X, bottom};
    const PointI bottomRight{right, bottom};
    const Brush* brush = nullptr;
    switch (mode) {
    case GradientNone:
        brush = PoolSolidBrush(color1);
        break;
    case GradientLeftToRight:
        brush = PoolLineBrush(topLeft, topRight, color1, color2);
        break;
    case GradientTopToBottom:
        brush = PoolLineBrush(topLeft, bottomLeft, color1, color2);
        break;
    case GradientCenterOut: {
        // Centre-out follows the path's own shape: color1 at its centre, fading to color2 at its
        // edge.
        PathGradientBrush* b = PoolPathGradient(path);
        // When the pool gives no brush, the colour setup is skipped.
        if (b != nullptr) {
            b->setCenterColor(color1);
            const ArgbColor surround[] = {color2};
            b->setSurroundColors(surround);
        }
        brush = b;
        break;
    }
    case GradientTopLeftToBottomRight:
        brush = PoolLineBrush(topLeft, bottomRight, color1, color2);
        break;
    case GradientBottomRightToTopLeft:
        brush = PoolLineBrush(bottomRight, topLeft, color1, color2);
        break;
    case GradientHorizontalTwoSided:
    case GradientVerticalTwoSided: {
        // The end colours given here are replaced by the preset blend: color1 at both ends and
        // color2 halfway along.
        LineBrush* b = PoolLineBrush(
            topLeft, mode == GradientHorizontalTwoSided ? topRight : bottomLeft, 0, 0);
        if (b != nullptr) {
            const ArgbColor colors[] = {color1, color2, color1};
            const float positions[] = {0.0f, 0.5f, 1.0f};
            b->setPresetBlend(colors, positions);
        }
        brush = b;
        break;
    }
    default:
        return; // no brush, nothing to fill
    }
    graphics.fillPath(brush, path);
}

void FillPathBand(Graphics& graphics, Path* path, const RectI& rect, std::int32_t bandWidth,
                  ArgbColor centerColor, ArgbColor surroundColor) {
    // The smaller side sets the scale of the band. When it is zero, Division by zero (11) is
    // raised before it is used as a divisor.
    const std::int32_t side = std::min(rect.Width, rect.Height);
    if (side == 0) RaiseRuntimeError(11);
    PathGradientBrush* brush = PoolPathGradient(path);
    // s is the band width as a share of half the smaller side. A 10-pixel band on a 100 by 60
    // rectangle gives 20 / 60, about 0.33, so the surround colour peaks at about 0.17.
    const float s = static_cast<float>(2.0 * static_cast<double>(bandWidth) / side);
    if (brush != nullptr) {
        brush->setCenterColor(centerColor);
        const ArgbColor surround[] = {surroundColor};
        brush->setSurroundColors(surround);
        // Factors are the share of the centre colour, positions run from the edge (0) to the
        // centre (1): the surround colour peaks half a band inside the edge. A blend whose
        // positions leave 0..1 (a band wider than half the smaller side) is refused, which
        // leaves the plain centre-to-edge gradient.
        if (s >= 0.0f && s <= 1.0f) {
            const float factors[] = {1.0f, 0.0f, 1.0f, 1.0f};
            const float positions[] = {0.0f, s / 2.0f, s, 1.0f};
            brush->setBlend(factors, positions);
        }
    }
    graphics.fillPath(brush, path);
}

Path* RoundRectPath(const RectI& rect, std::int32_t radius) {
    Path* path = PoolPath();
    AddRoundRectFigure(*path, rect, radius);
    return path;
}

Path* RoundRectRingPath(const RectI& outer, const RectI& inner, std::int32_t radius) {
    Path* path = PoolPath();
    AddRoundRectFigure(*path, outer, radius);
    // Both outlines go into one path, outer first, giving a single path with two figures.
    AddRoundRectFigure(*path, inner, radius);
    return path;
}

ArgbColor ColorFromOldRGB(std::uint8_t alpha, std::uint32_t oleColor) {
    std::uint32_t rgb = oleColor;
    // Colours whose high byte is 0x80 go through OleTranslateColor, and a failed translation gives
    // black.
    if ((oleColor >> 24) == 0x80u) {
        rgb = 0;
        if (!OleTranslateColor(oleColor, &rgb)) rgb = 0;
    }
    // OLE keeps red in the low byte and ARGB keeps blue there, so the bytes swap. OLE 0x00FF8000
    // becomes ARGB alpha followed by 0x0080FF, and any other high byte is ignored.
    const std::uint32_t r = rgb & 0xFFu;
    const std::uint32_t g = (rgb >> 8) & 0xFFu;
    const std::uint32_t b = (rgb >> 16) & 0xFFu;
    return static_cast<ArgbColor>((std::uint32_t(alpha) << 24) | (r << 16) | (g << 8) | b);
}

ArgbColor MakeARGB(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<ArgbColor>((std::uint32_t(alpha) << 24) | (std::uint32_t(red) << 16) |
                                  (std::uint32_t(green) << 8) | std::uint32_t(blue));
}

ArgbColor SetAlpha(std::uint8_t alpha, ArgbColor color) {
    const std::uint32_t mask = (std::uint32_t(alpha) << 24) | 0x00FFFFFFu;
    return static_cast<ArgbColor>(static_cast<std::uint32_t>(color) & mask);
}

std::uint32_t ARGBToOleColor(ArgbColor color) {
    const auto c = static_cast<std::uint32_t>(color);
    const std::uint32_t r = (c >> 16) & 0xFFu;
    const std::uint32_t g = (c >> 8) & 0xFFu;
    const std::uint32_t b = c & 0xFFu;
    // The reverse swap drops alpha: ARGB 0xFF0080FF gives OLE 0x00FF8000.
    return (b << 16) | (g << 8) | r;
}

std::uint8_t AlphaOf(ArgbColor color) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(color) >> 24);
}

void DrawTextAt(Graphics& graphics, const QString& text, ArgbColor color, const StdFont& font,
                std::int32_t x, std::int32_t y, std::int32_t centred) {
    SolidBrush* brush = PoolSolidBrush(color);
    const auto f = MakeFont(font);
    // Nothing is drawn when the font's family is not installed.
    if (!f) return;
    RectF layout{static_cast<float>(x), static_cast<float>(y), 0.0f, 0.0f};
    // With centred equal to 1, the measured box is moved up and left by half its size so that (x,
    // y) is its middle. Any other value draws with (x, y) as the top-left corner.
    if (centred == 1) {
        const RectF box = graphics.measureString(text, f.get(), layout);
        layout.X = box.X - box.Width / 2.0f;
        layout.Y = box.Y - box.Height / 2.0f;
    }
    graphics.drawString(text, f.get(), layout, nullptr, brush);
}

void DrawTextInRect(Graphics& graphics, const QString& text, ArgbColor color, const StdFont& font,
                    const RectF& layout, const StringFormat* format) {
    SolidBrush* brush = PoolSolidBrush(color);
    const auto f = MakeFont(font);
    if (!f) return;
    graphics.drawString(text, f.get(), layout, format, brush);
}

TextSize MeasureText(Graphics& graphics, const QString& text, const StdFont& font) {
    const auto f = MakeFont(font);
    // A font whose family is not installed measures as an empty size.
    if (!f) return {};
    const RectF box = graphics.measureString(text, f.get(), RectF{});
    return TextSize{RoundToInteger(box.Width), RoundToInteger(box.Height)};
}

RectI RectFromPoints(std::span<const PointI> points) {
    // An empty span raises run-time error 9.
    if (points.empty()) RaiseRuntimeError(9);
    // The bounds are kept in 64 bits, so points from -2^31 to 2^31 - 1 give a width of 2^32 - 1
    // without wrapping, and the width can then be checked.
    std::int64_t minX = points[0].X, maxX = points[0].X;
    std::int64_t minY = points[0].Y, maxY = points[0].Y;
    for (const PointI& p : points) {
        minX = std::min<std::int64_t>(minX, p.X);
        maxX = std::max<std::int64_t>(maxX, p.X);
        minY = std::min<std::int64_t>(minY, p.Y);
        maxY = std::max<std::int64_t>(maxY, p.Y);
    }
    const std::int64_t w = maxX - minX;
    const std::int64_t h = maxY - minY;
    if (w > INT32_MAX || h > INT32_MAX)
        RaiseRuntimeError(6); // the extent does not fit a 32-bit integer
    return RectI{static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(w),
                 static_cast<int>(h)};
}

QString DecimalsPattern(std::int32_t decimals) {
    // Zero or negative decimals give the whole-number pattern, and more than MaxPatternDecimals
    // raises error 14. Two decimals give "###0.00".
    if (decimals <= 0) return QStringLiteral("###0");
    if (decimals > MaxPatternDecimals) RaiseRuntimeError(14);
    return QStringLiteral("###0.") + QString(decimals, QLatin1Char('0'));
}

QString FormatDecimals(double value, std::int32_t decimals) {
    return Format(value, DecimalsPattern(decimals));
}

} // namespace vgk

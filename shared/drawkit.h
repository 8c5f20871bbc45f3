// The drawing kit every control draws with: gradient fills, the band fill along a path's edge,
// rounded-rectangle paths, colour conversions, text drawing and measuring with a standard font,
// and numbers with a fixed count of decimals.
//
// Pens, brushes and paths made here come from the drawing-object pool (shared/gdip.h) and live
// until its next release; fonts and font families are made and deleted within each call.
#pragma once

#include "platform/automation/stdfont.h"
#include "platform/draw/draw.h"
#include "shared/gdip.h"

#include <QString>

#include <cstdint>
#include <span>

namespace vgk {

// The fill mode of backgrounds, borders, caption backgrounds and element fills.
enum GradientMode : int {
    GradientNone = 0,
    GradientLeftToRight = 1,
    GradientTopToBottom = 2,
    GradientCenterOut = 3,
    GradientTopLeftToBottomRight = 4,
    GradientBottomRightToTopLeft = 5,
    GradientHorizontalTwoSided = 6,
    GradientVerticalTwoSided = 7,
};

// The measured extent of a text in whole pixels.
struct TextSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const TextSize&) const = default;
};

// Fills the path with colour 1 and colour 2 in the gradient mode; the rectangle places the
// gradient, the path gives the shape. A mode outside 0..7 fills nothing.
void FillPathGradient(Graphics& graphics, Path* path, const RectI& rect, ArgbColor color1,
                      ArgbColor color2, int mode);

// Fills the path with the centre colour and a band of the surround colour along its edge, about
// bandWidth pixels wide. A rectangle with a zero side is the run-time error 11.
void FillPathBand(Graphics& graphics, Path* path, const RectI& rect, std::int32_t bandWidth,
                  ArgbColor centerColor, ArgbColor surroundColor);

// A new pooled path with the rectangle's rounded outline (corner radius in pixels).
Path* RoundRectPath(const RectI& rect, std::int32_t radius);
// A new pooled path with both rounded outlines; its alternate fill is the ring between them.
Path* RoundRectRingPath(const RectI& outer, const RectI& inner, std::int32_t radius);

// An OLE colour (&H00BBGGRR or a system colour &H80xxxxxx) with the alpha as an ArgbColor; a
// system colour that cannot be translated gives black.
ArgbColor ColorFromOldRGB(std::uint8_t alpha, std::uint32_t oleColor);
ArgbColor MakeARGB(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// The colour with its alpha limited to the given one (a bitwise And of the alpha bytes).
ArgbColor SetAlpha(std::uint8_t alpha, ArgbColor color);
// The OLE colour &H00BBGGRR of an ArgbColor (alpha dropped).
std::uint32_t ARGBToOleColor(ArgbColor color);
std::uint8_t AlphaOf(ArgbColor color);

// Draws the text with its top-left corner at (x, y), or centred on it when centred is 1. A font
// whose family is not installed draws nothing.
void DrawTextAt(Graphics& graphics, const QString& text, ArgbColor color, const StdFont& font,
                std::int32_t x, std::int32_t y, std::int32_t centred);
// Draws the text into the layout rectangle with the string format (nullptr: near, near).
void DrawTextInRect(Graphics& graphics, const QString& text, ArgbColor color, const StdFont& font,
                    const RectF& layout, const StringFormat* format);
// The text's extent, rounded halves to even; 0 x 0 for a font that is not installed, and the
// run-time error 6 for an extent beyond 32767.
TextSize MeasureText(Graphics& graphics, const QString& text, const StdFont& font);

// The bounding rectangle of the points; no points is the run-time error 9.
RectI RectFromPoints(std::span<const PointI> points);

// "###0", or "###0." and that many "0". A count beyond MaxPatternDecimals is the run-time error
// 14 (such a text could never be drawn).
inline constexpr std::int32_t MaxPatternDecimals = 32767;
QString DecimalsPattern(std::int32_t decimals);
// The value with that many decimals, rounded, with the user's decimal separator.
QString FormatDecimals(double value, std::int32_t decimals);

} // namespace vgk

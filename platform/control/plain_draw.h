// Plain drawing on a control's persistent surface, in the manner of the old device-context calls:
// aliased, whole pixels, colours given as OLE colours and translated here, text in the control's
// own font with a transparent background. Every call goes through a Graphics on the surface, so
// a DrawTrace attached to it records each fill, polygon, text and picture.
#pragma once

#include "platform/surface/geometry.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

namespace vgk {

class Font;
class StdFont;
class StdPicture;
class UserControl;

namespace plain {

// The drawing font of a standard font object; nullptr when its family is not installed.
std::unique_ptr<Font> DrawingFont(const StdFont& font);

// Clears the surface to its back colour.
void Cls(UserControl& uc);
// Sets the surface's back colour, which fills the surface with it (an invalid colour is error
// 380 and changes nothing).
void SetBackColor(UserControl& uc, std::uint32_t oleColor);
// Fills the polygon in the colour with the invisible pen: the pixels inside the outline
// (alternate rule), none of the outline drawn. Fewer than three points draw nothing; an invalid
// colour is error 380.
void Polygon(UserControl& uc, std::span<const PointI> points, std::uint32_t oleFill);

struct TextExtentI {
    int Width = 0;
    int Height = 0;
};
// The width and height of one line of text in the surface font, in whole pixels (the line's
// advance and the font's line height); 0 x 0 for an empty text or a font that is not installed.
TextExtentI TextExtent(UserControl& uc, const QString& text);
// Writes one line of text with its top-left corner at (x, y) in the colour, transparent and
// unclipped, in the surface font. An invalid colour is error 380.
void TextOut(UserControl& uc, int x, int y, const QString& text, std::uint32_t oleFore);
// Paints the picture stretched into the rectangle (x, y, width, height). A negative width
// mirrors it left to right across the rectangle from x + width to x, a negative height top to
// bottom; a width or height of 0, or an empty picture, paints nothing. A rectangle whose edges
// leave the 32-bit coordinates raises Overflow.
void PaintPicture(UserControl& uc, const StdPicture& picture, int x, int y, int width,
                  int height);

} // namespace plain
} // namespace vgk

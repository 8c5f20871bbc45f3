// Pixel probes on image surfaces.
#pragma once

#include "platform/draw/draw.h"

#include <QImage>

#include <string>

namespace vgk {
class Surface;
}

namespace vgk::test {

// The unpremultiplied colour &HAARRGGBB of a pixel; 0 outside the image.
ArgbColor PixelAt(const Surface& s, int x, int y);
ArgbColor PixelAt(const QImage& img, int x, int y);
// True when every channel (alpha included) differs by at most the tolerance.
bool ColorNear(ArgbColor a, ArgbColor b, int tolerance = 2);
// "#AARRGGBB", for failure messages.
std::string ColorText(ArgbColor c);
// Where two images first differ ("at x,y: #.. against #..", or "sizes differ"); empty when they
// are the same pixel for pixel.
std::string FirstDifference(const QImage& a, const QImage& b);

} // namespace vgk::test

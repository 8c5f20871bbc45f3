// Twips, the old unit of positions and sizes: 15 to a pixel (96 dots per inch).
#pragma once

#include <cmath>

namespace vgk {

inline constexpr int TwipsPerPixel = 15;
// Twips to pixels (nearest pixel) and back.
inline int TwipsToPixels(int twips) {
    return int(std::lround(double(twips) / TwipsPerPixel));
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

} // namespace vgk

/*
 * Reads pixels of images and image surfaces as unpremultiplied ARGB, and compares colours and
 * whole images for test assertions and their messages.
 */
#include "tests/support/probes.h"

#include "platform/surface/surface.h"

#include <cstdio>
#include <cstdlib>

namespace vgk::test {

ArgbColor PixelAt(const QImage& img, int x, int y) {
    // Out-of-range coordinates give 0, the same as a transparent black pixel, so a probe cannot
    // tell the two apart.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
    return img.pixelColor(x, y).rgba(); // QColor from a premultiplied image is unpremultiplied
}

ArgbColor PixelAt(const Surface& s, int x, int y) {
    if (!s.isImage()) return 0;
    return PixelAt(s.image(), x, y);
}

bool ColorNear(ArgbColor a, ArgbColor b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        // Shifts 0, 8, 16 and 24 take blue, green, red and alpha. With tolerance 2, #FF102030
        // against #FF102033 fails on blue.
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) return false;
    }
    return true;
}

std::string ColorText(ArgbColor c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%08X", c);
    return buf;
}

std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    // Scans row by row, so the difference reported is the topmost, then leftmost, one.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       ColorText(ArgbColor(a.pixel(x, y))) + " against " +
                       ColorText(ArgbColor(b.pixel(x, y)));
    return "";
}

} // namespace vgk::test

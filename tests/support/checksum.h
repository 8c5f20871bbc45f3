// The exact checksum of a picture, for pixel-identity guards: FNV-1a over the visible bytes of
// every row (row padding left out).
#pragma once

#include <QImage>

#include <cstdint>

namespace vgk::test {

inline std::uint64_t PixelChecksum(const QImage& image) {
    std::uint64_t h = 1469598103934665603ull;
    const qsizetype rowBytes = qsizetype(image.width()) * (image.depth() / 8);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (qsizetype i = 0; i < rowBytes; ++i) {
            h ^= row[i];
            h *= 1099511628211ull;
        }
    }
    return h;
}

} // namespace vgk::test

/*
 * Builds test picture files as bytes. PNGs are assembled chunk by chunk around an all-zero image
 * compressed with Qt's zlib, while bitmaps come from QImage's own BMP writer. PngChunk is shared
 * by the builders and exported, so a test can add chunks of its own.
 */
#include "tests/support/picture_files.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>

namespace vgk::test {

namespace {

// Big-endian, the byte order PNG uses for lengths, sizes and CRCs.
QByteArray Be32(std::uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// A PNG of zero pixels: colour type and bytes a pixel as the header says.
QByteArray ZeroPng(std::uint32_t width, std::uint32_t height, char colorType, int bytesPerPixel,
                   std::uint32_t gamma) {
    // Each row is one filter byte plus its pixels, so 3 rows of 2 RGBA pixels take 3 × (1 + 2 × 4)
    // = 27 bytes, all zero.
    const QByteArray raw(qsizetype(height) * (1 + qsizetype(width) * bytesPerPixel), '\0');
    const QByteArray zlib = qCompress(raw, 9).mid(4); // qCompress puts the length first
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Bit depth 8 and the caller's colour type, then compression, filter and interlace methods 0.
    const char ihdr[5] = {8, colorType, 0, 0, 0};
    png += PngChunk("IHDR", Be32(width) + Be32(height) + QByteArray(ihdr, 5));
    if (gamma) png += PngChunk("gAMA", Be32(gamma));
    png += PngChunk("IDAT", zlib);
    png += PngChunk("IEND", {});
    return png;
}

} // namespace

QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type, 4) + data;
    // CRC-32 as PNG defines it, computed bit by bit over type and data but not over the length.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : body) {
        crc ^= std::uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    return Be32(std::uint32_t(data.size())) + body + Be32(crc);
}

QByteArray MakePng(std::uint32_t width, std::uint32_t height, std::uint32_t gamma) {
    return ZeroPng(width, height, 6, 4, gamma);
}

QByteArray MakeGrayPng(std::uint32_t width, std::uint32_t height) {
    return ZeroPng(width, height, 0, 1, 0);
}

QByteArray MakeBmp(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(200, 10, 10));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bmp;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace vgk::test

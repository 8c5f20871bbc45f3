// Picture files made by a test: PNGs of any size whose compressed data stays small, bitmaps as
// Qt writes them, and writing bytes to a file.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vgk::test {

// A chunk of a PNG file: length, type, data and the CRC of type and data.
QByteArray PngChunk(const char* type, const QByteArray& data);

// An RGBA PNG of the given size, every pixel zero, with a gAMA chunk when gamma is non-zero.
QByteArray MakePng(std::uint32_t width, std::uint32_t height, std::uint32_t gamma = 0);

// An 8-bit grey PNG of the given size, every pixel zero: a few KB for millions of pixels (it
// decodes to width x height x 4 bytes as a drawing image).
QByteArray MakeGrayPng(std::uint32_t width, std::uint32_t height);

// A bitmap file of one colour, as Qt writes it (32 bits a pixel, uncompressed).
QByteArray MakeBmp(int width, int height);

// Writes bytes to a file; false when it cannot.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace vgk::test

// The checks a picture read from outside data (a file, a bag) passes before and after it is
// decoded, shared by the drawing layer's images and the automation pictures.
#pragma once

#include <QByteArray>
#include <QImage>

class QFile;

#include <cstdint>
#include <span>

namespace vgk {

// The most bytes one decoded picture may take (width x height x 4).
inline constexpr std::int64_t MaxPictureBytes = 128 * 1024 * 1024;
// The largest picture file read.
inline constexpr std::int64_t MaxPictureFileBytes = 64 * 1024 * 1024;

// The bytes of an open file read by its size, exactly: the buffer is the file's size, never the
// limit. False when the file holds more than `limit` bytes (also when it grew past that since
// its size was taken) or cannot be read.
bool ReadPictureFile(QFile& file, std::int64_t limit, QByteArray& out);

// The bytes width x height pixels decode to at 4 bytes a pixel (0 for an invalid size).
std::int64_t PictureBytesOf(QSize size);

struct CheckedPicture {
    QImage image;      // null when refused
    QByteArray format; // the format found (lower case), also when refused
};

// Decodes bytes as one of `formats` (lower-case names): `format` is the one expected, or
// nullptr to decide from the content. Refused, with a null image: a format not among them (or
// not the one expected); a header size that would decode to more than min(limit,
// MaxPictureBytes) bytes, checked before decoding; a bitmap whose header gives no size, whose
// header size is not one the format defines or whose uncompressed pixel data ends early (its
// rows would be left undecoded); bytes that do not decode or decode to more than the limit.
CheckedPicture DecodePictureBytes(const QByteArray& bytes, const char* format,
                                  std::span<const QByteArray> formats,
                                  std::int64_t limit = MaxPictureBytes);

} // namespace vgk

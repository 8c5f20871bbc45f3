#include "platform/draw/picture_bytes.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <iterator>

namespace vgk {

namespace {

std::uint32_t Le(const QByteArray& b, qsizetype at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

// True when a bitmap's header is not one the format defines, or an uncompressed bitmap holds
// fewer pixel bytes than its header promises.
bool TruncatedBitmap(const QByteArray& b, QSize size) {
    if (b.size() < 30) return true;
    const std::uint32_t offset = Le(b, 10, 4);
    const std::uint32_t header = Le(b, 14, 4);
    // Only the header sizes the format defines; another one is read from the wrong places.
    static constexpr std::uint32_t headers[] = {12, 40, 52, 56, 64, 108, 124};
    if (std::find(std::begin(headers), std::end(headers), header) == std::end(headers)) return true;
    const bool core = header == 12; // the oldest header: 16-bit fields, no compression
    const std::uint32_t bits = core ? Le(b, 24, 2) : Le(b, 28, 2);
    const std::uint32_t compression = core || b.size() < 34 ? 0 : Le(b, 30, 4);
    if (compression != 0 && compression != 3 && compression != 6) return false; // RLE, JPEG, PNG
    const std::int64_t stride = (std::int64_t(size.width()) * bits + 31) / 32 * 4;
    return std::int64_t(b.size()) < std::int64_t(offset) + stride * size.height();
}

} // namespace

bool ReadPictureFile(QFile& file, std::int64_t limit, QByteArray& out) {
    const qint64 size = file.size();
    if (size < 0 || size > limit) return false;
    out = file.read(size);
    // A file that grew since its size was taken: the rest in pieces, within the limit.
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) return false;
        if (n == 0) break;
        if (std::int64_t(out.size()) + n > limit) return false;
        out.append(chunk, qsizetype(n));
    }
    out.squeeze();
    return true;
}

std::int64_t PictureBytesOf(QSize size) {
    if (!size.isValid()) return 0;
    return std::int64_t(size.width()) * size.height() * 4;
}

CheckedPicture DecodePictureBytes(const QByteArray& bytes, const char* format,
                                  std::span<const QByteArray> formats, std::int64_t limit) {
    CheckedPicture out;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return out;
    QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
    reader.setDecideFormatFromContent(format == nullptr);
    out.format = reader.format().toLower();
    if (std::find(formats.begin(), formats.end(), out.format) == formats.end()) return out;
    if (format && out.format != QByteArray(format)) return out;
    limit = std::min(limit, MaxPictureBytes);
    // From the header, before anything is decoded.
    const QSize size = reader.size();
    if (size.isValid() && PictureBytesOf(size) > limit) return out;
    // An uncompressed bitmap whose pixel data ends early would leave rows undecoded, holding
    // whatever the memory held: refused, so that the same bytes always give the same picture.
    if (out.format == "bmp" && (!size.isValid() || TruncatedBitmap(bytes, size))) return out;
    QImage image;
    if (!reader.read(&image)) image = QImage(); // also bounded by Qt's image allocation limit
    if (image.isNull() || std::int64_t(image.sizeInBytes()) > limit) return out;
    out.image = std::move(image);
    return out;
}

} // namespace vgk

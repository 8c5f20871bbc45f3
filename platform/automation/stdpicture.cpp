#include "platform/automation/stdpicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <iterator>

namespace vgk {

namespace {
std::int32_t NextHandle() {
    static std::int32_t next = 0x1000;
    next = next >= 0x7FFFFFF0 ? 0x1000 : next + 4;
    return next;
}
} // namespace

std::int32_t PixelsToHimetric(std::int32_t pixels) {
    return std::int32_t((std::int64_t(pixels) * 2540 + (pixels >= 0 ? 48 : -48)) / 96);
}

std::int32_t HimetricToPixels(std::int32_t himetric) {
    return std::int32_t((std::int64_t(himetric) * 96 + (himetric >= 0 ? 1270 : -1270)) / 2540);
}

StdPicture::StdPicture(QImage image, PictureType type) {
    setImage(std::move(image), type);
}

std::shared_ptr<StdPicture> StdPicture::create(QImage image, PictureType type) {
    return std::make_shared<StdPicture>(std::move(image), type);
}

std::shared_ptr<StdPicture> StdPicture::clone() const {
    auto copy = create(image_, type_);
    copy->source_ = source_;
    return copy;
}

std::int64_t DecodedBytes(const StdPicture& picture) {
    return std::int64_t(picture.image().sizeInBytes());
}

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

std::shared_ptr<StdPicture> PictureFromBytes(const QByteArray& bytes, const char* format,
                                             std::int64_t* budget) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return nullptr;
    QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
    reader.setDecideFormatFromContent(format == nullptr);
    static const std::array<QByteArray, 7> formats{"bmp", "jpeg", "jpg", "png",
                                                   "gif", "ico",  "cur"};
    const QByteArray found = reader.format().toLower();
    if (std::find(formats.begin(), formats.end(), found) == formats.end()) return nullptr;
    if (format && found != QByteArray(format)) return nullptr;
    const std::int64_t limit = budget ? std::min(*budget, MaxPictureBytes) : MaxPictureBytes;
    // From the header, before anything is decoded.
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t(size.width()) * size.height() * 4 > limit) return nullptr;
    // An uncompressed bitmap whose pixel data ends early would leave rows undecoded, holding
    // whatever the memory held: refused, so that the same bytes always give the same picture.
    if (found == "bmp" && size.isValid() && TruncatedBitmap(bytes, size)) return nullptr;
    QImage image;
    if (!reader.read(&image)) image = QImage(); // also bounded by Qt's image allocation limit
    if (image.isNull() || std::int64_t(image.sizeInBytes()) > limit) return nullptr;
    if (budget) *budget -= std::int64_t(image.sizeInBytes());
    const PictureType type = (found == "ico" || found == "cur") ? vbPicTypeIcon : vbPicTypeBitmap;
    auto picture = StdPicture::create(std::move(image), type);
    picture->source_ = bytes;
    return picture;
}

void StdPicture::setImage(QImage image, PictureType type) {
    source_.clear();
    image_ = std::move(image);
    type_ = image_.isNull() ? vbPicTypeNone : type;
    handle_ = image_.isNull() ? 0 : NextHandle();
}

std::int32_t StdPicture::get_Width() const {
    return PixelsToHimetric(image_.width());
}
std::int32_t StdPicture::get_Height() const {
    return PixelsToHimetric(image_.height());
}

const DispatchTable& StdPicture::dispatchTable() const {
    static const DispatchTable table = [] {
        DispatchTable t;
        DispatchBuilder<StdPicture> b(t);
        b.propertyGet(0, QStringLiteral("Handle"), &StdPicture::get_Handle);
        b.propertyGet(3, QStringLiteral("Type"), &StdPicture::get_Type);
        b.propertyGet(4, QStringLiteral("Width"), &StdPicture::get_Width);
        b.propertyGet(5, QStringLiteral("Height"), &StdPicture::get_Height);
        return t;
    }();
    return table;
}

std::shared_ptr<StdPicture> LoadPicture(const QString& path) {
    if (path.isEmpty()) return std::make_shared<StdPicture>();
    const QFileInfo info(path);
    if (!info.exists()) RaiseRuntimeError(53);
    if (!info.isFile()) RaiseRuntimeError(75);
    if (info.size() > MaxPictureFileBytes) RaiseRuntimeError(481);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) RaiseRuntimeError(75);
    // At most one byte past the limit: the file may have grown since it was looked at.
    const QByteArray bytes = file.read(MaxPictureFileBytes + 1);
    if (bytes.size() > MaxPictureFileBytes) RaiseRuntimeError(481);
    auto picture = PictureFromBytes(bytes, nullptr);
    if (!picture) RaiseRuntimeError(481);
    return picture;
}

} // namespace vgk

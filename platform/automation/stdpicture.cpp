/*
 * Wraps a decoded image as the picture object, holding a handle number, a picture type and the
 * bytes it was decoded from. PictureFromBytes decodes through the draw layer under a byte budget.
 * LoadPicture checks the file's size before reading it, then hands the bytes to PictureFromBytes.
 * Width and Height are reported in HIMETRIC, converted from pixels at 96 per inch.
 */
#include "platform/automation/stdpicture.h"

#include "platform/draw/picture_bytes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace vgk {

namespace {
std::int32_t NextHandle() {
    static std::int32_t next = 0x1000;
    // The first handle is 0x1004. Once the counter reaches 0x7FFFFFF0 it restarts at 0x1000, so a
    // loaded image never gets 0, the handle of an empty picture.
    next = next >= 0x7FFFFFF0 ? 0x1000 : next + 4;
    return next;
}
} // namespace

std::int32_t PixelsToHimetric(std::int32_t pixels) {
    // One pixel is 2540/96 HIMETRIC. Adding half of 96 with the pixel count's sign rounds to the
    // nearest value: 10 px gives (25400 + 48) / 96 = 265.
    return std::int32_t((std::int64_t(pixels) * 2540 + (pixels >= 0 ? 48 : -48)) / 96);
}

std::int32_t HimetricToPixels(std::int32_t himetric) {
    // The inverse of the above, rounding the same way: 265 gives (25440 + 1270) / 2540 = 10.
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
    // create runs setImage, which clears source_, so the source bytes are copied after it. The
    // copy also gets a new handle.
    copy->source_ = source_;
    return copy;
}

std::int64_t DecodedBytes(const StdPicture& picture) {
    return std::int64_t(picture.image().sizeInBytes());
}

std::shared_ptr<StdPicture> PictureFromBytes(const QByteArray& bytes, const char* format,
                                             std::int64_t* budget) {
    static const std::array<QByteArray, 7> formats{"bmp", "jpeg", "jpg", "png",
                                                   "gif", "ico",  "cur"};
    // The decode limit is the smaller of the caller's remaining budget and MaxPictureBytes. A
    // successful decode charges its decoded size against the budget; a failed decode charges
    // nothing and returns null.
    const std::int64_t limit = budget ? std::min(*budget, MaxPictureBytes) : MaxPictureBytes;
    CheckedPicture decoded = DecodePictureBytes(bytes, format, formats, limit);
    if (decoded.image.isNull()) return nullptr;
    if (budget) *budget -= std::int64_t(decoded.image.sizeInBytes());
    const QByteArray& found = decoded.format;
    // Icon and cursor data become icon pictures; every other format becomes a bitmap.
    const PictureType type = (found == "ico" || found == "cur") ? vbPicTypeIcon : vbPicTypeBitmap;
    auto picture = StdPicture::create(std::move(decoded.image), type);
    // source_ is set after create for the same reason as in clone.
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
    // An empty path gives an empty picture rather than an error.
    if (path.isEmpty()) return std::make_shared<StdPicture>();
    const QFileInfo info(path);
    // A missing path is error 53, and a path that is not a file or cannot be opened is 75. Content
    // that is too large, or that does not decode, is 481.
    if (!info.exists()) RaiseRuntimeError(53);
    if (!info.isFile()) RaiseRuntimeError(75);
    if (info.size() > MaxPictureFileBytes) RaiseRuntimeError(481);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) RaiseRuntimeError(75);
    QByteArray bytes;
    // The size is checked before the read, and ReadPictureFile is given the same cap again.
    if (!ReadPictureFile(file, MaxPictureFileBytes, bytes)) RaiseRuntimeError(481);
    // No budget is passed, so only MaxPictureBytes limits the decode.
    auto picture = PictureFromBytes(bytes, nullptr);
    if (!picture) RaiseRuntimeError(481);
    return picture;
}

} // namespace vgk

#include "platform/automation/stdpicture.h"

#include <QFileInfo>
#include <QImageReader>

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

void StdPicture::setImage(QImage image, PictureType type) {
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
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) RaiseRuntimeError(481);
    const QByteArray format = reader.format().toLower();
    const PictureType type = (format == "ico" || format == "cur") ? vbPicTypeIcon : vbPicTypeBitmap;
    return StdPicture::create(std::move(image), type);
}

} // namespace vgk

// StdPicture: the standard picture object holding an image.
//
// Handle is a non-zero number while the picture holds an image (0 for an empty picture); Width and
// Height are in HIMETRIC (1/100 mm, at 96 pixels per inch: pixels * 2540 / 96); Type is
// 0 none, 1 bitmap, 2 metafile, 3 icon, 4 enhanced metafile.
#pragma once

#include "platform/automation/dispatch.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

namespace vgk {

enum PictureType : std::int16_t {
    vbPicTypeNone = 0,
    vbPicTypeBitmap = 1,
    vbPicTypeMetafile = 2,
    vbPicTypeIcon = 3,
    vbPicTypeEMetafile = 4,
};

class StdPicture : public Dispatchable {
public:
    StdPicture() = default;
    explicit StdPicture(QImage image, PictureType type = vbPicTypeBitmap);
    static std::shared_ptr<StdPicture> create(QImage image, PictureType type = vbPicTypeBitmap);

    std::int32_t get_Handle() const { return handle_; }
    std::int32_t get_Width() const;  // HIMETRIC
    std::int32_t get_Height() const; // HIMETRIC
    std::int16_t get_Type() const { return image_.isNull() ? vbPicTypeNone : type_; }

    const QImage& image() const noexcept { return image_; }
    void setImage(QImage image, PictureType type = vbPicTypeBitmap);
    bool isEmpty() const noexcept { return image_.isNull(); }

    const DispatchTable& dispatchTable() const override;
    QString className() const override { return QStringLiteral("StdPicture"); }

private:
    QImage image_;
    PictureType type_ = vbPicTypeNone;
    std::int32_t handle_ = 0;
};

// Pixels to HIMETRIC at 96 pixels per inch, and back (rounded to the nearest).
std::int32_t PixelsToHimetric(std::int32_t pixels);
std::int32_t HimetricToPixels(std::int32_t himetric);

// LoadPicture: a picture from a regular file (bitmap, icon, JPEG, GIF, PNG); an empty path gives
// an empty picture. A missing file is error 53, anything that is not a regular file 75, a file
// that holds no readable picture 481 (Invalid picture).
std::shared_ptr<StdPicture> LoadPicture(const QString& path);

} // namespace vgk

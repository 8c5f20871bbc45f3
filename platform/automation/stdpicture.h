// StdPicture: the standard picture object holding an image.
//
// Handle is a non-zero number while the picture holds an image (0 for an empty picture); Width and
// Height are in HIMETRIC (1/100 mm, at 96 pixels per inch: pixels * 2540 / 96); Type is
// 0 none, 1 bitmap, 2 metafile, 3 icon, 4 enhanced metafile.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/draw/picture_bytes.h"

#include <QByteArray>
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
    // A new image drops the source bytes.
    void setImage(QImage image, PictureType type = vbPicTypeBitmap);
    bool isEmpty() const noexcept { return image_.isNull(); }
    // The bytes the picture was read from (a file or a bag), kept so that saving writes them
    // back unchanged; empty for a picture made from an image.
    const QByteArray& source() const noexcept { return source_; }
    // The type of a picture that holds an image (the image and source bytes stay).
    void setType(PictureType type) { type_ = image_.isNull() ? vbPicTypeNone : type; }
    // A copy with the same image, type and source bytes (a new handle).
    std::shared_ptr<StdPicture> clone() const;

    const DispatchTable& dispatchTable() const override;
    QString className() const override { return QStringLiteral("StdPicture"); }

private:
    friend std::shared_ptr<StdPicture> PictureFromBytes(const QByteArray&, const char*,
                                                        std::int64_t*);
    QImage image_;
    QByteArray source_;
    PictureType type_ = vbPicTypeNone;
    std::int32_t handle_ = 0;
};

// Pixels to HIMETRIC at 96 pixels per inch, and back (rounded to the nearest).
std::int32_t PixelsToHimetric(std::int32_t pixels);
std::int32_t HimetricToPixels(std::int32_t himetric);

// The most the decoded pictures of one property bag may take together (MaxPictureBytes, the
// most one may take, and MaxPictureFileBytes, the largest file read, are in picture_bytes.h).
inline constexpr std::int64_t MaxBagPictureBytes = 256 * 1024 * 1024;

// The bytes one picture decodes to (its image's size in bytes).
std::int64_t DecodedBytes(const StdPicture& picture);

// A picture decoded from bytes (format: "png", or nullptr to decide from the content among
// bitmap, icon, JPEG, GIF and PNG), keeping the bytes as its source; nullptr when the bytes hold
// no readable picture or it would decode to more than MaxPictureBytes or to more than *budget
// (when given; the picture's decoded size is taken off *budget). The size is checked from the
// header before the image is decoded whenever the format tells it.
std::shared_ptr<StdPicture> PictureFromBytes(const QByteArray& bytes, const char* format,
                                             std::int64_t* budget = nullptr);

// LoadPicture: a picture from a regular file (bitmap, icon, JPEG, GIF, PNG); an empty path gives
// an empty picture. A missing file is error 53, anything that is not a regular file 75, a file
// that holds no readable picture, is larger than MaxPictureFileBytes or would decode to more
// than MaxPictureBytes 481 (Invalid picture). The picture keeps the file's bytes.
std::shared_ptr<StdPicture> LoadPicture(const QString& path);

} // namespace vgk

// A picture file loaded for a control (LoadControlPicture) beside the pictures the control
// already holds (none, 16 MiB, 224 MiB or both; the first byte chooses): a picture is given only
// when it fits beside them within the control's bound, and beside none exactly when
// Image::fromFile reads the file.
#include "fuzz/fuzz_support.h"

#include "platform/draw/draw.h"
#include "shared/picture_budget.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    if (size < 1) return 0;
    static QTemporaryDir dir;
    static const auto small = std::make_shared<Image>(QImage(2048, 2048, QImage::Format_ARGB32));
    static const auto large = std::make_shared<Image>(QImage(8192, 7168, QImage::Format_ARGB32));
    std::vector<std::shared_ptr<Image>> held{nullptr};
    if (data[0] & 1) held.push_back(small);
    if (data[0] & 2) held.push_back(large);
    if (data[0] & 4) held.push_back(small); // the same image twice counts once
    const PictureWalk walk = [&](const PictureVisitor& visit) {
        for (const auto& image : held)
            visit(image);
    };
    const QString path = dir.path() + QStringLiteral("/picture");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::Fail("cannot write");
        f.write(fuzz::Bytes(data + 1, size - 1));
    }
    const std::int64_t before = HeldPictureBytes(walk);
    const std::unique_ptr<Image> picture = LoadControlPicture(path, walk);
    if (picture && before + picture->decodedBytes() > MaxControlPictureBytes)
        fuzz::Fail("a picture past the control's bound was loaded");
    if (before == 0 && bool(picture) != bool(Image::fromFile(path)))
        fuzz::Fail("a picture beside none loaded otherwise than from its file");
    return 0;
}

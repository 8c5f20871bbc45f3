/*
 * Enforces the per-control picture bound by summing the decoded sizes of the distinct images held
 * and giving Image::fromFile only the room left.
 */
#include "shared/picture_budget.h"

#include <algorithm>
#include <vector>

namespace vgk {

std::int64_t HeldPictureBytes(const PictureWalk& walk) {
    std::vector<const Image*> seen;
    std::int64_t held = 0;
    walk([&](const std::shared_ptr<Image>& image) {
        // Images are told apart by pointer, so one image reached through several holders counts
        // once.
        if (!image || std::find(seen.begin(), seen.end(), image.get()) != seen.end()) return;
        seen.push_back(image.get());
        held += image->decodedBytes();
    });
    return held;
}

std::unique_ptr<Image> LoadControlPicture(const QString& path, const PictureWalk& walk) {
    const std::int64_t room = MaxControlPictureBytes - HeldPictureBytes(walk);
    // A control already at or past the bound loads nothing, however small the picture.
    if (room <= 0) return nullptr;
    return Image::fromFile(path, room);
}

} // namespace vgk

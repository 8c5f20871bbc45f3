// The 43 built-in picture sets, kept in the library's resources: set n's On picture is
// resource 2n, its Off picture 2n + 1. Sets 1 to 20 are icons (32 x 32 for 1 to 17, 16 x 16 for
// 18 to 20), sets 21 to 43 bitmaps of their own sizes.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace vgk {
class StdPicture;
}

namespace vgk::toggle {

inline constexpr std::int32_t PictureSetCount = 43;
inline constexpr std::int32_t LastIconSet = 20;

// The set's name ("RedLamp", ... "Toggle8"); empty outside 1 to 43.
QString PictureSetName(std::int32_t set);
// The resource number of the set's On (2n) or Off (2n + 1) picture.
inline std::int32_t PictureResourceId(std::int32_t set, bool on) {
    return set * 2 + (on ? 0 : 1);
}
// The resource path of a picture by its number.
QString PictureResourcePath(std::int32_t id);
// The picture of the set's state, an icon for sets 1 to 20 and a bitmap above; nullptr outside 1
// to 43 or when the resource cannot be read.
std::shared_ptr<StdPicture> LoadSetPicture(std::int32_t set, bool on);

} // namespace vgk::toggle

// The Toggle's style library: applying an entry of Toggle.vgk.
#include "toggle/toggle.h"

namespace vgk::toggle {

std::int32_t Toggle::LoadFromLibrary(const QString& description) {
    if (description.isEmpty()) return -2;
    return 0;
}

} // namespace vgk::toggle

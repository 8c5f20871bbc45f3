/*
 * Snapshots a font list, cloning each set entry so later changes to the shared fonts leave the
 * record unchanged.
 */
#include "shared/dial/kept_layer.h"

namespace vgk::dial {

std::vector<FontValues> FontValuesOf(const FontList& fonts) {
    std::vector<FontValues> values;
    values.reserve(fonts.size());
    for (const std::shared_ptr<StdFont>& f : fonts)
        values.push_back({f ? f->clone() : nullptr});
    return values;
}

} // namespace vgk::dial

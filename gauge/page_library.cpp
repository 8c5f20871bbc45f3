/*
 * Supplies pageLibrary's class identity, built once on first call from its name and identifier.
 */
#include "gauge/page_library.h"

#include "shared/page_kit.h"

namespace vgk::gauge {

const ClassIdentity& pageLibrary::classIdentity() {
    static const ClassIdentity identity =
        pages::PageIdentity("pageLibrary", "{791100EA-88E7-4C28-8B1E-23FBC5D36F2F}", nullptr);
    return identity;
}

} // namespace vgk::gauge

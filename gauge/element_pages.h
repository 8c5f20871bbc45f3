// The Gauge's element pages: each a table of fields over the page kit (shared/page_kit.h),
// editing the first selected Gauge by property name (pages::ElementPage). The panel, band and
// tic pages put every control at its own place (pages::Arrange). Their class ids are the
// Gauge's own.
#pragma once

#include "shared/page_kit.h"

namespace vgk::gauge {

VGK_ELEMENT_PAGE(pagePanel)
VGK_ELEMENT_PAGE(pageBand)
VGK_ELEMENT_PAGE(pageTic)
VGK_ELEMENT_PAGE(pagePointer)

} // namespace vgk::gauge

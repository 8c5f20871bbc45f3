// pageLibrary: the Gauge's style-library page ("控件库"), the shared library page over Gauge.vgk
// with the standard captions and the Gauge's snapshot of the first selected control.
#pragma once

#include "gauge/library_entry.h"
#include "platform/control/class_identity.h"
#include "shared/library_page.h"

namespace vgk::gauge {

class pageLibrary : public EntryLibraryPage<GaugeLibraryEntry, &GaugeLibraryKind,
                                            &BuildGaugeLibraryEntry, &EncodeGaugeEntry> {
public:
    static const ClassIdentity& classIdentity();
};

} // namespace vgk::gauge

// pageLibrary: the Meter's style-library page ("控件库"), the shared library page over Meter.vgk
// with the standard captions and the Meter's snapshot of the first selected control.
#pragma once

#include "meter/library_entry.h"
#include "platform/control/class_identity.h"
#include "shared/library_page.h"

namespace vgk::meter {

class pageLibrary : public EntryLibraryPage<MeterLibraryEntry, &MeterLibraryKind,
                                            &BuildMeterLibraryEntry, &EncodeMeterEntry> {
public:
    static const ClassIdentity& classIdentity();
};

} // namespace vgk::meter

// The Meter's style-library reader (fuzz/library_target.h).
#include "fuzz/library_target.h"

#include "meter/library_entry.h"
#include "meter/meter.h"

using namespace vgk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Passes the Meter's build routine as the snapshot, so that after its first entry is applied
    // and drawn the Meter is snapped into an entry again.
    return fuzz::CheckLibraryInput<meter::Meter, meter::MeterLibraryEntry>(
        data, size, meter::MeterLibraryKind(), &meter::DecodeMeterEntry, &meter::EncodeMeterEntry,
        &meter::BuildMeterLibraryEntry);
}

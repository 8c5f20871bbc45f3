// The Gauge's style-library reader (fuzz/library_target.h).
#include "fuzz/library_target.h"

#include "gauge/gauge.h"
#include "gauge/library_entry.h"

using namespace vgk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Passes the Gauge's build routine as the snapshot, so that after its first entry is applied
    // and drawn the Gauge is snapped into an entry again.
    return fuzz::CheckLibraryInput<gauge::Gauge, gauge::GaugeLibraryEntry>(
        data, size, gauge::GaugeLibraryKind(), &gauge::DecodeGaugeEntry, &gauge::EncodeGaugeEntry,
        &gauge::BuildGaugeLibraryEntry);
}

// The Trend's style-library reader (fuzz/library_target.h).
#include "fuzz/library_target.h"

#include "trend/library_entry.h"
#include "trend/trend.h"

using namespace vgk;

// No draw callback is passed here; the sixth argument, BuildTrendLibraryEntry, stands where the
// Toggle target passes its snapshot and is the last.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::CheckLibraryInput<trend::Trend, trend::TrendLibraryEntry>(
        data, size, trend::TrendLibraryKind(), &trend::DecodeTrendEntry, &trend::EncodeTrendEntry,
        &trend::BuildTrendLibraryEntry);
}

// A SegDisplay.vgk body (after the header): its first entry decoded, and the body as a library
// read whole, read in small blocks, listed, looked up and applied to a SegDisplay by
// LoadFromLibrary, drawn and snapped (fuzz/library_target.h).
#include "fuzz/library_target.h"

#include "segdisplay/segdisplay.h"
#include "segdisplay/style_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk::segdisplay;
    return vgk::fuzz::CheckLibraryInput<SegDisplay, SegDisplayLibraryEntry>(
        data, size, SegDisplayLibraryKind(), &DecodeEntry, &EncodeEntry, &SnapshotEntry);
}

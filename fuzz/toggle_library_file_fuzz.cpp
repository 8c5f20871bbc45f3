// A Toggle.vgk body (after the header): its first entry decoded, and the body as a library read
// whole, read in small blocks, listed, looked up and applied to a Toggle by LoadFromLibrary,
// drawn and snapped (fuzz/library_target.h).
#include "fuzz/library_target.h"

#include "toggle/toggle.h"
#include "toggle/toggle_library.h"

namespace {

void DrawToggle(vgk::toggle::Toggle& t) {
    vgk::fuzz::Try([&] { t.RedrawToggle(); });
}

vgk::toggle::ToggleLibraryEntry Snapshot(vgk::Dispatchable& c) {
    return vgk::toggle::SnapshotToggle(c, QString(), QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk::toggle;
    return vgk::fuzz::CheckLibraryInput<Toggle, ToggleLibraryEntry>(
        data, size, ToggleLibraryKind(), &ReadToggleEntry, &EncodeToggleEntry, &Snapshot,
        &DrawToggle);
}

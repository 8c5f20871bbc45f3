// The Knob's style-library reader (fuzz/library_target.h).
#include "fuzz/library_target.h"

#include "knob/knob.h"
#include "knob/library_entry.h"

using namespace vgk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The cast fixes the form taking a Dispatchable, so the Snapshot parameter deduces one
    // function-pointer type used to snap the Knob after applying.
    return fuzz::CheckLibraryInput<knob::Knob, knob::KnobLibraryEntry>(
        data, size, knob::KnobLibraryKind(), &knob::DecodeKnobEntry, &knob::EncodeKnobEntry,
        static_cast<knob::KnobLibraryEntry (*)(Dispatchable&)>(&knob::BuildKnobLibraryEntry));
}

/*
 * Sets up the Knob's library page over the shared LibraryPage with the Knob's kind, the standard
 * captions and a fixed form. Each snapshot fills the one kept entry from the control
 * SelectedControls(0) gives, adds the notes and description, and encodes it.
 */
#include "knob/page_library.h"

#include "shared/page_kit.h"

namespace vgk::knob {

namespace {

// A page 4830 twips high; the buttons at 210, 4170, 825 x 315.
LibraryPageForm KnobLibraryPageForm() {
    return {4830, {210, 270}, {2580, 270}, {210, 510, 2295, 330}, {210, 900, 2295, 3210},
            {2550, 510, 3555, 3600}, 210, 4170, 825, 315};
}

} // namespace

pageLibrary::pageLibrary()
    : LibraryPage(KnobLibraryKind(), StandardLibraryPageCaptions(), KnobLibraryPageForm()) {}

const ClassIdentity& pageLibrary::classIdentity() {
    static const ClassIdentity identity =
        pages::PageIdentity("pageLibrary", "{174C970E-5276-11D4-A9AE-A0317DBC0479}",
                            "{A9524D11-AFBA-4A7B-A89D-AC93E6A2154F}");
    return identity;
}

QByteArray pageLibrary::BuildLibraryEntryBytes(const QString& notes, const QString& description) {
    BuildKnobLibraryEntry(SelectedControls(0), entry_);
    // These are set after the build, so the caller's text replaces anything the build put in these
    // two fields.
    entry_.Notes = notes;
    entry_.Description = description;
    return EncodeKnobEntry(entry_);
}

} // namespace vgk::knob

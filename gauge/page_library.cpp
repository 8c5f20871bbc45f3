#include "gauge/page_library.h"

#include "gauge/library_entry.h"
#include "shared/page_kit.h"

namespace vgk::gauge {

pageLibrary::pageLibrary() : LibraryPage(GaugeLibraryKind(), StandardLibraryPageCaptions()) {}

const ClassIdentity& pageLibrary::classIdentity() {
    static const ClassIdentity identity =
        pages::PageIdentity("pageLibrary", "{791100EA-88E7-4C28-8B1E-23FBC5D36F2F}");
    return identity;
}

QByteArray pageLibrary::BuildLibraryEntryBytes(const QString& notes, const QString& description) {
    GaugeLibraryEntry e = BuildGaugeLibraryEntry(SelectedControls(0));
    e.Notes = notes;
    e.Description = description;
    return EncodeGaugeEntry(e);
}

} // namespace vgk::gauge

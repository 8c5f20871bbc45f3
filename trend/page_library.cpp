/*
 * Binds the shared library page to the Trend's library kind and page captions, gives the page its
 * hand-built class identity, and turns the first selected Trend into encoded entry bytes that
 * carry the user's notes and description.
 */
#include "trend/page_library.h"

#include "trend/library_entry.h"

namespace vgk::trend {

pageLibrary::pageLibrary() : LibraryPage(TrendLibraryKind(), TrendLibraryPageCaptions()) {}

const ClassIdentity& pageLibrary::classIdentity() {
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("pageLibrary");
        id.classId = QUuid(QStringLiteral("{D3441077-4DA5-4DFC-B7E1-DFB8937F404E}"));
        id.defaultInterfaceName = QStringLiteral("_pageLibrary");
        id.defaultInterfaceId = QUuid(QStringLiteral("{50D2D7C2-1CDB-4B56-8C66-EFA20F95C4DD}"));
        id.description = QStringLiteral("vgk Trend library page");
        return id;
    }();
    return identity;
}

QByteArray pageLibrary::BuildLibraryEntryBytes(const QString& notes, const QString& description) {
    // BuildTrendLibraryEntry leaves Notes and Description empty, so they must be set here before
    // EncodeTrendEntry runs; SelectedControls(0) is the first selected control.
    TrendLibraryEntry e = BuildTrendLibraryEntry(SelectedControls(0));
    e.Notes = notes;
    e.Description = description;
    return EncodeTrendEntry(e);
}

} // namespace vgk::trend

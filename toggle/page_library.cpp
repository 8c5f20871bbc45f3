/*
 * The Toggle's library page. Its class identity is built once, and it turns the first selected
 * control into encoded library-entry bytes.
 */
#include "platform/forms/msgbox.h"
#include "toggle/page_ids.h"
#include "toggle/pages.h"
#include "toggle/toggle_library.h"

namespace vgk::toggle {

pageLibrary::pageLibrary() : LibraryPage(ToggleLibraryKind(), StandardLibraryPageCaptions()) {}

pageLibrary::~pageLibrary() = default;

const ClassIdentity& pageLibrary::classIdentity() {
    static const ClassIdentity identity = [] {
        ClassIdentity c;
        c.kind = ClassKind::PropertyPage;
        c.className = QStringLiteral("pageLibrary");
        c.classId = PageLibraryId;
        c.description = QStringLiteral("vgk Toggle pageLibrary");
        return c;
    }();
    return identity;
}

QByteArray pageLibrary::BuildLibraryEntryBytes(const QString& notes, const QString& description) {
    try {
        // A LibraryFormatError is shown to the user and then rethrown, so the caller still sees
        // the failure and gets no bytes.
        return EncodeToggleEntry(SnapshotToggle(SelectedControls(0), notes, description));
    } catch (const LibraryFormatError&) {
        MsgBox(QStringLiteral("A text of this switch is longer than 65535 bytes and cannot be "
                              "stored."),
               vbOKOnly | vbCritical, QStringLiteral("Error"));
        throw;
    }
}

} // namespace vgk::toggle

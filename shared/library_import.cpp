/*
 * Builds the open-file filter for style-library files and runs the Import dialog, handing the
 * chosen path to a caller's routine.
 */
#include "shared/library_import.h"

namespace vgk {

// The result is the description, a NUL, "*.vgk", then two NULs; the last NUL ends the list of
// pairs.
QString LibraryFileFilter(const QString& description) {
    QString filter = description;
    filter += QChar(0);
    filter += QStringLiteral("*.vgk");
    filter += QChar(0);
    filter += QChar(0);
    return filter;
}

QString LibraryImportFilter() {
    return LibraryFileFilter(QStringLiteral("VELORIX ActiveX Library File(*.vgk)"));
}

// Forwards with the fixed default description.
void RunImportButton(std::unique_ptr<CommonDialog>& dialog,
                     const std::function<void(const QString&)>& importFile) {
    RunImportButton(dialog, QStringLiteral("VELORIX ActiveX Library File(*.vgk)"), importFile);
}

void RunImportButton(std::unique_ptr<CommonDialog>& dialog, const QString& filterDescription,
                     const std::function<void(const QString&)>& importFile) {
    if (!dialog) dialog = std::make_unique<CommonDialog>();
    dialog->put_Filter(LibraryFileFilter(filterDescription));
    dialog->put_DefaultExt(QStringLiteral("vgk"));
    // Only a ShowOpen result of 1 counts as confirmed; an empty importFile is never called.
    if (dialog->ShowOpen() == 1 && importFile) importFile(dialog->get_FileName());
}

} // namespace vgk

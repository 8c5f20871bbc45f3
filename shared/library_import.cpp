#include "shared/library_import.h"

namespace vgk {

QString LibraryImportFilter() {
    QString filter = QStringLiteral("VELORIX ActiveX Library File(*.vgk)");
    filter += QChar(0);
    filter += QStringLiteral("*.vgk");
    filter += QChar(0);
    filter += QChar(0);
    return filter;
}

void RunImportButton(std::unique_ptr<CommonDialog>& dialog,
                     const std::function<void(const QString&)>& importFile) {
    if (!dialog) dialog = std::make_unique<CommonDialog>();
    dialog->put_Filter(LibraryImportFilter());
    dialog->put_DefaultExt(QStringLiteral("vgk"));
    if (dialog->ShowOpen() == 1 && importFile) importFile(dialog->get_FileName());
}

} // namespace vgk

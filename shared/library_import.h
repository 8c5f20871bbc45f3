// The Import button of a style-library page: the user picks a library file in the page's
// open-file dialog and the page's own import routine takes it from there.
#pragma once

#include "shared/dialogs.h"

#include <QString>

#include <functional>
#include <memory>

namespace vgk {

// A file dialogs' filter of one description and the pattern "*.vgk".
QString LibraryFileFilter(const QString& description);

// The filter of the Import dialog: one description and its pattern.
QString LibraryImportFilter();

// Makes the page's dialog when it has none (the page keeps it until it ends), offers "*.vgk"
// files in it and, when the user confirms, calls importFile with the chosen path. A cancelled
// dialog does nothing; the import routine reports every problem with the file itself.
void RunImportButton(std::unique_ptr<CommonDialog>& dialog,
                     const std::function<void(const QString&)>& importFile);
// The same with the filter description of the page's own library.
void RunImportButton(std::unique_ptr<CommonDialog>& dialog, const QString& filterDescription,
                     const std::function<void(const QString&)>& importFile);

} // namespace vgk

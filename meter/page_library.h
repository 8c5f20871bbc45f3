// pageLibrary: the Meter's style-library page ("控件库"), the shared library page over Meter.vgk
// with the standard captions and the Meter's snapshot of the first selected control.
#pragma once

#include "platform/control/class_identity.h"
#include "shared/library_page.h"

namespace vgk::meter {

class pageLibrary : public LibraryPage {
public:
    pageLibrary();
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageLibrary"); }

protected:
    QByteArray BuildLibraryEntryBytes(const QString& notes, const QString& description) override;
};

} // namespace vgk::meter

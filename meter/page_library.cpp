/*
 * Builds pageLibrary's class identity once, on the first call, through a function-local static,
 * and returns that one object by reference on every call after; the identity marks the class as a
 * property page.
 */
#include "meter/page_library.h"

namespace vgk::meter {

const ClassIdentity& pageLibrary::classIdentity() {
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("pageLibrary");
        id.classId = QUuid(QStringLiteral("{DB01FBFB-14F5-40CA-957C-A8358A3CBC0D}"));
        id.defaultInterfaceName = QStringLiteral("_pageLibrary");
        id.defaultInterfaceId = QUuid(QStringLiteral("{2CA6D6B3-793A-4069-B6F9-D65AE5D39D04}"));
        id.description = QStringLiteral("vgk Meter library page");
        return id;
    }();
    return identity;
}

} // namespace vgk::meter

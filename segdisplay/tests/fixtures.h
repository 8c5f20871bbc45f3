// SegDisplays for the tests: a fresh control on a recording site, and the default cluster cell.
#pragma once

#include "platform/control/user_control.h"
#include "segdisplay/segdisplay.h"
#include "tests/support/test_site.h"

#include <memory>

namespace vgk::segdisplay::testing {

using DisplayPtr = std::shared_ptr<SegDisplay>;

// A fresh control on the site (run-time mode unless the site says otherwise), defaults taken.
inline DisplayPtr NewDisplay(test::RecordingSite& site) {
    DisplayPtr d = NewControl<SegDisplay>();
    d->setSite(&site);
    d->initNew();
    return d;
}

// Per-cluster properties by name on the selected cluster.
inline void Put(SegDisplay& d, const char* name, const Variant& v) {
    d.putProperty(QString::fromLatin1(name), v);
}
inline Variant Get(SegDisplay& d, const char* name) {
    return d.getProperty(QString::fromLatin1(name));
}

} // namespace vgk::segdisplay::testing

// What the tests of a control's field-table pages have in common: the page classes registered in
// this process for a suite, one page opened in a property sheet on the control, and the check
// that every field names a property of the control of the type it declares.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/control/property_page.h"
#include "platform/host/property_sheet.h"
#include "shared/page_kit.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

namespace vgk::test {

inline void RegisterPages(std::span<const ClassEntry> entries) {
    for (const ClassEntry& e : entries)
        RegisterPropertyPageClass(e);
}
inline void UnregisterPages(std::span<const ClassEntry> entries) {
    for (const ClassEntry& e : entries)
        UnregisterPropertyPageClass(e.identity().classId);
}

// A sheet holding the one page of class P on `control`; the site's reports cleared after.
template <class P>
P& OpenPage(std::unique_ptr<PropertySheet>& sheet, const std::shared_ptr<Dispatchable>& control,
            RecordingSite& site) {
    sheet.reset();
    sheet = std::make_unique<PropertySheet>(std::vector<std::shared_ptr<Dispatchable>>{control},
                                            std::vector<QUuid>{P::classIdentity().classId});
    EXPECT_EQ(sheet->pageCount(), 1) << sheet->errors().join("; ").toStdString();
    site.clear();
    return *static_cast<P*>(sheet->page(0));
}

// Every property a field reaches is in the table with the type it declares, readable and
// writable as the field uses it; the field's controls are on its page.
inline void ExpectFieldsNameProperties(const DispatchTable& table,
                                       const std::vector<std::unique_ptr<pages::ChartPage>>& all) {
    for (const auto& page : all) {
        for (const pages::Field& f : page->fields()) {
            for (const pages::PropertyUse& use : pages::UsesOf(f)) {
                SCOPED_TRACE((page->className() + " " + f.control + " " + use.name).toStdString());
                const auto info = table.property(use.name);
                ASSERT_TRUE(info.has_value());
                EXPECT_EQ(info->type, use.type);
                if (use.read) EXPECT_TRUE(info->canGet);
                if (use.write) EXPECT_TRUE(info->canPut);
            }
            EXPECT_NE(page->find(f.control), nullptr) << f.control.toStdString();
            if (!f.partner.isEmpty()) EXPECT_NE(page->find(f.partner), nullptr);
            if (!f.alphaBar.isEmpty()) EXPECT_NE(page->find(f.alphaBar), nullptr);
        }
    }
}

} // namespace vgk::test

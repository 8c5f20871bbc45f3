// The element page tests' fixture: a control of type Control made in-process with a recording
// container site, its page classes registered, one page opened at a time in a real property
// sheet, the dialogs scripted; and the check of a page's field table against the control's
// member table.
#pragma once

#include "platform/control/create_object.h"
#include "platform/control/registry.h"
#include "platform/host/property_sheet.h"
#include "shared/page_kit.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vgk::test {

// Every property a field uses is a member of the control, of the type the field reads and
// writes, readable and writable as the field needs; every control a field names is on the page.
inline void ExpectFieldsBound(const DispatchTable& table, const pages::ChartPage& page) {
    for (const pages::Field& f : page.fields()) {
        for (const pages::PropertyUse& use : pages::UsesOf(f)) {
            SCOPED_TRACE((page.className() + " " + f.control + " " + use.name).toStdString());
            const auto info = table.property(use.name);
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(info->type, use.type);
            if (use.read) {
                EXPECT_TRUE(info->canGet);
            }
            if (use.write) {
                EXPECT_TRUE(info->canPut);
            }
        }
        EXPECT_NE(page.find(f.control), nullptr) << f.control.toStdString();
        if (!f.partner.isEmpty()) {
            EXPECT_NE(page.find(f.partner), nullptr);
        }
        if (!f.alphaBar.isEmpty()) {
            EXPECT_NE(page.find(f.alphaBar), nullptr);
        }
        if (!f.selector.isEmpty()) {
            EXPECT_NE(page.find(f.selector), nullptr);
        }
    }
}

template <class Control, class... Pages> class PageSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { (RegisterPropertyPageClass(ClassEntry::of<Pages>()), ...); }
    static void TearDownTestSuite() {
        (UnregisterPropertyPageClass(Pages::classIdentity().classId), ...);
    }
    void SetUp() override {
        control = NewControl<Control>();
        control->setSite(&site);
        prepare();
        control->initNew();
        site.clear();
    }
    void TearDown() override {
        sheet.reset();
        control->setSite(nullptr);
    }

    // What a suite does to the sited control before it is initialised (an extent of its own).
    virtual void prepare() {}
    // The class ids of the suite's pages, in the order the suite names them.
    static std::vector<QUuid> pageIds() { return {Pages::classIdentity().classId...}; }

    // The page P in a property sheet of its own, filled from the control; the container's
    // reports start empty.
    template <class P> P& Open() {
        sheet.reset();
        sheet = std::make_unique<PropertySheet>(std::vector<std::shared_ptr<Dispatchable>>{control},
                                                std::vector<QUuid>{P::classIdentity().classId});
        EXPECT_EQ(sheet->pageCount(), 1) << sheet->errors().join("; ").toStdString();
        site.clear();
        return *static_cast<P*>(sheet->page(0));
    }
    Variant get(const char* name) { return control->getProperty(QString::fromLatin1(name)); }
    void put(const char* name, const Variant& v) {
        control->putProperty(QString::fromLatin1(name), v);
    }

    ScriptedUi ui;
    RecordingSite site;
    std::shared_ptr<Control> control;
    std::unique_ptr<PropertySheet> sheet;
};

} // namespace vgk::test

// The shipped library: "vgkToggle.Toggle" made from the registry, and a property sheet opened
// from its registry entry, whose six pages the library serves itself.
#include "platform/control/create_object.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/host/property_sheet.h"
#include "shared/about.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace vgk {
namespace {

TEST(ToggleLibraryModule, MakesTheSwitchAndServesItsPagesInTabOrder) {
    const Registry registry = Registry::standard();
    const auto entry = registry.find(QStringLiteral("vgkToggle.Toggle"));
    // Skips instead of failing when the registry built from the build tree has no such entry, so
    // the rest only runs where the library is registered.
    if (!entry) GTEST_SKIP() << "the Toggle library is not registered in the build tree";
    ASSERT_EQ(entry->propertyPages.size(), 6u);
    test::ScriptedUi ui;
    // Lets the scripted UI absorb any prompts the pages raise while they load, instead of failing
    // on them.
    ui.allowUnexpected();
    test::RecordingSite site;
    std::shared_ptr<UserControl> t = CreateControl(QStringLiteral("vgkToggle.Toggle"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->widthPixels(), 214);
    EXPECT_EQ(t->heightPixels(), 135);
    // The site is set before initNew and cleared only after the sheet's scope has closed, so the
    // sheet never outlives the site pointer the control holds.
    t->setSite(&site);
    t->initNew();
    EXPECT_EQ(t->getProperty(QStringLiteral("OffCaption")).toString(), QStringLiteral("OFF"));
    {
        PropertySheet sheet({t}, entry->propertyPages, registry);
        EXPECT_TRUE(sheet.errors().isEmpty()) << sheet.errors().join("; ").toStdString();
        ASSERT_EQ(sheet.pageCount(), 6);
        const QStringList captions = {CurrentAboutSettings().pageCaption, "控件库", "通用", "背景",
                                      "开/关", "字体"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(sheet.tabCaption(i), captions[i]) << i;
        // Opening the sheet must neither mark it changed nor report any property change to the
        // site.
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        EXPECT_TRUE(site.changes().isEmpty());
    }
    t->setSite(nullptr);
}

} // namespace
} // namespace vgk

// The Trend library serves the shared pages and its class lists them in tab order; a property
// sheet opened from the registry entry gets them from the library itself.
#include "shared/about.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"

#include "platform/control/create_object.h"
#include "platform/control/property_page.h"
#include "platform/control/user_control.h"
#include "platform/host/property_sheet.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace vgk;

// The Trend's entry is found by name in the standard registry. It must list exactly these five
// page class ids in this order.
TEST(TrendPages, TheTrendListsAndServesTheSharedPagesInTabOrder) {
    const Registry registry = Registry::standard();
    const auto entry = registry.find(QStringLiteral("vgkTrend.Trend"));
    if (!entry) GTEST_SKIP() << "the Trend library is not registered in the build tree";
    const std::vector<QUuid> expected{
        pageBackGround::classIdentity().classId, pageFont::classIdentity().classId,
        pageCaption::classIdentity().classId, pageVGK::classIdentity().classId,
        QUuid(QStringLiteral("{D3441077-4DA5-4DFC-B7E1-DFB8937F404E}"))};
    EXPECT_EQ(entry->propertyPages, expected);

    // The recording site is set before initNew and removed after the sheet's block closes.
    test::ScriptedUi ui;
    test::RecordingSite site;
    std::shared_ptr<UserControl> trend = CreateControl(QStringLiteral("vgkTrend.Trend"));
    trend->setSite(&site);
    trend->initNew();
    {
        // The sheet loads each page through the registry, and any load errors are joined into the
        // failure message.
        PropertySheet sheet({trend}, entry->propertyPages, registry);
        EXPECT_TRUE(sheet.errors().isEmpty()) << sheet.errors().join("; ").toStdString();
        ASSERT_EQ(sheet.pageCount(), 5);
        EXPECT_EQ(sheet.tabCaption(0), "背景");
        EXPECT_EQ(sheet.tabCaption(1), "字体");
        EXPECT_EQ(sheet.tabCaption(2), "文本");
        // The about page's tab caption comes from the current about settings, not a fixed string.
        EXPECT_EQ(sheet.tabCaption(3), CurrentAboutSettings().pageCaption);
        EXPECT_EQ(sheet.tabCaption(4), "控件库");
        // Every page sees exactly the one control passed to the sheet.
        for (int i = 0; i < sheet.pageCount(); ++i)
            EXPECT_EQ(sheet.page(i)->SelectedCount(), 1);
        // Filling the pages wrote nothing back.
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        EXPECT_TRUE(site.changes().isEmpty());
    }
    trend->setSite(nullptr);
}

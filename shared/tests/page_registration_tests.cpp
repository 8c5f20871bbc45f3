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

#include <algorithm>

#include <gtest/gtest.h>

using namespace vgk;

TEST(TrendPages, TheTrendListsAndServesTheSharedPagesInTabOrder) {
    const Registry registry = Registry::standard();
    const auto entry = registry.find(QStringLiteral("vgkTrend.Trend"));
    if (!entry) GTEST_SKIP() << "the Trend library is not registered in the build tree";
    // The shared pages among the Trend's own: the maker page first, the background next, the
    // captions and the fonts last.
    const std::vector<QUuid> expected{
        pageVGK::classIdentity().classId, pageBackGround::classIdentity().classId,
        pageCaption::classIdentity().classId, pageFont::classIdentity().classId};
    std::vector<QUuid> shared;
    for (const QUuid& id : entry->propertyPages)
        if (std::find(expected.begin(), expected.end(), id) != expected.end()) shared.push_back(id);
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(entry->propertyPages.front(), pageVGK::classIdentity().classId);
    EXPECT_EQ(entry->propertyPages.back(), pageFont::classIdentity().classId);

    test::ScriptedUi ui;
    test::RecordingSite site;
    std::shared_ptr<UserControl> trend = CreateControl(QStringLiteral("vgkTrend.Trend"));
    trend->setSite(&site);
    trend->initNew();
    {
        PropertySheet sheet({trend}, expected, registry);
        EXPECT_TRUE(sheet.errors().isEmpty()) << sheet.errors().join("; ").toStdString();
        ASSERT_EQ(sheet.pageCount(), 4);
        EXPECT_EQ(sheet.tabCaption(0), CurrentAboutSettings().pageCaption);
        EXPECT_EQ(sheet.tabCaption(1), "背景");
        EXPECT_EQ(sheet.tabCaption(2), "文本");
        EXPECT_EQ(sheet.tabCaption(3), "字体");
        for (int i = 0; i < sheet.pageCount(); ++i)
            EXPECT_EQ(sheet.page(i)->SelectedCount(), 1);
        // Filling the pages wrote nothing back.
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        EXPECT_TRUE(site.changes().isEmpty());
    }
    trend->setSite(nullptr);
}

// The chart pages' framework, kind by kind across the pages, against a Trend from its library:
// every field names a Trend property of its type; loading writes nothing; each kind's edit
// writes at once and marks the page changed; its failures end as its error mode says; Apply
// redraws; the sheet lists the pages in tab order.
#include "trend/tests/page_fixture.h"

#include "platform/control/registry.h"
#include "shared/about.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/trace_find.h"
#include "trend/trend.h"

#include <QTabWidget>

#include <algorithm>

using namespace vgk;
using namespace vgk::test;
using namespace vgk::trend;
using namespace vgk::trend::testing;
using pages::Kind;

namespace {

std::vector<std::unique_ptr<pages::ChartPage>> AllPages() {
    std::vector<std::unique_ptr<pages::ChartPage>> all;
    all.push_back(std::make_unique<pageGeneral>());
    all.push_back(std::make_unique<pageXAxis>());
    all.push_back(std::make_unique<pageTrack>());
    all.push_back(std::make_unique<pageScale>());
    all.push_back(std::make_unique<pageVar>());
    all.push_back(std::make_unique<pageBand>());
    all.push_back(std::make_unique<pageCursor>());
    return all;
}

} // namespace

TEST(ChartPageTables, EveryFieldNamesATrendPropertyOfItsType) {
    const DispatchTable& table = Trend::Table();
    for (const auto& page : AllPages()) {
        for (const pages::Field& f : page->fields()) {
            for (const pages::PropertyUse& use : pages::UsesOf(f)) {
                SCOPED_TRACE((page->className() + " " + f.control + " " + use.name).toStdString());
                const auto info = table.property(use.name);
                ASSERT_TRUE(info.has_value());
                EXPECT_EQ(info->name, use.name); // spelt as declared
                EXPECT_EQ(info->type, use.type);
                if (use.read) EXPECT_TRUE(info->canGet);
                if (use.write) EXPECT_TRUE(info->canPut);
            }
            // Every control a field names is on the page.
            EXPECT_NE(page->find(f.control), nullptr) << f.control.toStdString();
            if (!f.partner.isEmpty()) EXPECT_NE(page->find(f.partner), nullptr);
            if (f.kind == Kind::CountSpinner) EXPECT_NE(page->find(f.selector), nullptr);
        }
    }
}

TEST_F(ChartPageTest, TheTrendsSheetListsTheChartPagesInTabOrder) {
    const auto entry = Registry::standard().find(QStringLiteral("vgkTrend.Trend"));
    ASSERT_TRUE(entry);
    // The style library's page stands right after the maker page when the library has one.
    const QUuid libraryPage(QStringLiteral("{D3441077-4DA5-4DFC-B7E1-DFB8937F404E}"));
    std::vector<QUuid> ids = entry->propertyPages;
    const auto library = std::find(ids.begin(), ids.end(), libraryPage);
    if (library != ids.end()) {
        EXPECT_EQ(library - ids.begin(), 1);
        ids.erase(library);
    }
    std::vector<QUuid> expected{pageVGK::classIdentity().classId,
                                pageBackGround::classIdentity().classId};
    for (PageIdentityOf page : ChartPageIdentities())
        expected.push_back(page().classId);
    expected.push_back(pageCaption::classIdentity().classId);
    expected.push_back(pageFont::classIdentity().classId);
    EXPECT_EQ(ids, expected);

    // The whole sheet opened on a chart: filling its pages writes nothing.
    PropertySheet whole({trend.control}, ids);
    EXPECT_TRUE(whole.errors().isEmpty()) << whole.errors().join("; ").toStdString();
    const QStringList captions{CurrentAboutSettings().pageCaption,
                               "背景",
                               "通用",
                               "X轴",
                               "频道",
                               "刻度",
                               "变量",
                               "区域条",
                               "数据光标",
                               "文本",
                               "字体"};
    ASSERT_EQ(whole.pageCount(), captions.size());
    for (int i = 0; i < whole.pageCount(); ++i)
        EXPECT_EQ(whole.tabCaption(i), captions[i]);
    EXPECT_TRUE(trend.site.changes().isEmpty()) << trend.site.changes().join(",").toStdString();
    EXPECT_FALSE(whole.applyButton()->isEnabled());
    EXPECT_EQ(ui.count(), 0u);
}

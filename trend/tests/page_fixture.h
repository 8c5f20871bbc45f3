// The chart page tests' fixture: a Trend made by its library (reached by name only), the chart
// pages registered in-process, one page opened in a real property sheet, the dialogs scripted,
// and the user's gestures on the page's widgets.
#pragma once

#include "platform/host/property_sheet.h"
#include "shared/tests/page_test_support.h"
#include "tests/support/scripted_ui.h"
#include "trend/pages/chart_pages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace vgk::trend::testing {

inline void RegisterChartPages(bool on) {
    const ClassEntry entries[] = {ClassEntry::of<pageGeneral>(), ClassEntry::of<pageXAxis>(),
                                  ClassEntry::of<pageTrack>(),   ClassEntry::of<pageScale>(),
                                  ClassEntry::of<pageVar>(),     ClassEntry::of<pageBand>(),
                                  ClassEntry::of<pageCursor>(),  ClassEntry::of<pageLegend>(),
                                  ClassEntry::of<pageMark>(),    ClassEntry::of<pageAnnotation>()};
    for (const ClassEntry& e : entries) {
        if (on)
            RegisterPropertyPageClass(e);
        else
            UnregisterPropertyPageClass(e.identity().classId);
    }
}

class ChartPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterChartPages(true); }
    static void TearDownTestSuite() { RegisterChartPages(false); }
    void SetUp() override {
        if (!trend.control) GTEST_SKIP() << "the Trend library is not registered in the build tree";
    }

    // The page P in a property sheet of its own, filled from the Trend; the reports of the
    // Trend's container start empty.
    template <class P> P& Open() {
        sheet.reset();
        sheet = std::make_unique<PropertySheet>(
            std::vector<std::shared_ptr<Dispatchable>>{trend.control},
            std::vector<QUuid>{P::classIdentity().classId});
        EXPECT_EQ(sheet->pageCount(), 1) << sheet->errors().join("; ").toStdString();
        trend.site.clear();
        return *static_cast<P*>(sheet->page(0));
    }

    double Dbl(const char* name) { return CDbl(trend.get(name)); }
    std::int32_t Lng(const char* name) { return CLng(trend.get(name)); }
    QString Str(const char* name) { return CStr(trend.get(name)); }
    void Put(const char* name, const Variant& v) { trend.put(name, v); }

    test::ScriptedUi ui;
    test::HostedTrend trend;
    std::unique_ptr<PropertySheet> sheet;
};

using test::Keys;

inline void Click(CheckBox& box) { box.box()->click(); }
inline void Click(CommandButton& button) { button.button()->click(); }

} // namespace vgk::trend::testing

// The chart's own window handlers, seen from the host.
#include "tests/support/test_site.h"
#include "trend/trend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vgk::trend {
namespace {

TEST(TrendResize, LaysOutTheChartAndRaisesResizeSoDataMethodsWork) {
    test::RecordingSite site;
    std::shared_ptr<Trend> t = NewControl<Trend>();
    t->setSite(&site);
    t->initNew();
    std::vector<QString> events;
    t->advise([&](std::int32_t, const QString& name, std::span<Variant*>) { events.push_back(name); });

    t->setExtent(400, 300); // a live control runs Resize on every new size

    // The default area fractions of a 400 x 300 chart place the plot inside the control.
    const RectI plot = t->Tracks[0].PlotRect;
    EXPECT_GT(plot.Width, 0);
    EXPECT_GT(plot.Height, 0);
    EXPECT_LE(plot.X + plot.Width, 400);
    EXPECT_LE(plot.Y + plot.Height, 300);
    EXPECT_EQ(t->StaticLayerDC->width(), 400);
    EXPECT_EQ(std::count(events.begin(), events.end(), QStringLiteral("Resize")), 1);

    // With a layout, a sample is stored and scrolled: the method reports success.
    EXPECT_EQ(t->AddY(0, 1.5), 1);
    t->setSite(nullptr);
}

} // namespace
} // namespace vgk::trend

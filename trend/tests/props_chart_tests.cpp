// The x axis, grid, display, cursor, Y and Pause properties through the automation interface:
// window clamping, the logarithmic x axis and its round trip, coercions, the cursor cache and
// the pause of the picture while samples keep arriving.
#include "platform/automation/errors.h"
#include "trend/tests/data_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vgk::trend {
namespace {

using testing::Chart;

double Get(Chart& c, const char* name) {
    return c->getProperty(QString::fromLatin1(name)).toDouble();
}
void Put(Chart& c, const char* name, const Variant& v) {
    c->putProperty(QString::fromLatin1(name), v);
}
std::int32_t HResultOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AutomationError& e) {
        return e.hresult();
    }
    return 0;
}

// A new chart's window is 0..40, so XDisplayMax 50 is clamped down to 40 and XDisplayMin -5 up to
// 0.
TEST(TrendXAxis, WindowIsClampedIntoTheRangeAndSpanMovesItsStart) {
    Chart c;
    EXPECT_EQ(Get(c, "XSpan"), 40) << "a new chart shows 0..40";
    Put(c, "XDisplayMax", Variant(50.0));
    EXPECT_EQ(Get(c, "XDisplayMax"), 40);
    Put(c, "XDisplayMin", Variant(-5.0));
    EXPECT_EQ(Get(c, "XDisplayMin"), 0);
    // The clamped value still counts as an accepted change and is reported once.
    EXPECT_EQ(c.site.changeCount(QStringLiteral("XDisplayMin")), 1);

    c.site.clear();
    // The span keeps the window's end at 40 and moves its start: 40 - 10 = 30. Only the report
    // follows, with no repaint.
    Put(c, "XSpan", Variant(10.0));
    EXPECT_EQ(Get(c, "XDisplayMin"), 30);
    EXPECT_EQ(Get(c, "XSpan"), 10);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("XSpan")), 1);
    EXPECT_EQ(c.site.repaintCount(), 0) << "XSpan does not redraw";
    // A span wider than the range: 40 - 60 = -20 moves the start below XMin, and XMin follows it
    // down to -20.
    Put(c, "XSpan", Variant(60.0));
    EXPECT_EQ(Get(c, "XDisplayMin"), -20);
    EXPECT_EQ(Get(c, "XMin"), -20);
    // Spans of zero or less are refused without a report, so the count stays at the two accepted
    // puts.
    for (double refused : {0.0, -1.0}) {
        Put(c, "XSpan", Variant(refused));
        EXPECT_EQ(Get(c, "XSpan"), 60);
    }
    EXPECT_EQ(c.site.changeCount(QStringLiteral("XSpan")), 2);
}

TEST(TrendXAxis, LogarithmicValuesAndTheRoundTripOfTheAxisType) {
    Chart c;
    Put(c, "XMax", Variant(100.0));
    Put(c, "XBandNum", Variant(std::int32_t(1)));
    Put(c, "XBandStart", Variant(-3.0));
    Put(c, "XBandStop", Variant(7.5));
    Put(c, "GridMove", Variant(VariantTrue));
    // Switching to the log axis converts the values stored so far. Reads give ten to the stored
    // logarithm, so XMax 100 reads 100 again.
    Put(c, "XDataType", Variant(std::int32_t(1)));
    EXPECT_EQ(Get(c, "XMax"), 100);
    EXPECT_EQ(Get(c, "XMin"), 1) << "0 is stored as the logarithm 0";
    EXPECT_EQ(Get(c, "GridMove"), 0) << "no moving grid on a log axis";
    // While the axis is logarithmic, turning the moving grid on again is refused.
    Put(c, "GridMove", Variant(VariantTrue));
    EXPECT_EQ(Get(c, "GridMove"), 0);

    // Back to linear gives the user's values back, not the logarithms.
    Put(c, "XDataType", Variant(std::int32_t(0)));
    EXPECT_EQ(Get(c, "XMax"), 100);
    EXPECT_EQ(Get(c, "XMin"), 0);
    // The display window also returns to its linear 40 after the round trip, and the band keeps
    // its negative start.
    EXPECT_EQ(Get(c, "XDisplayMax"), 40);
    EXPECT_EQ(Get(c, "XBandStart"), -3);
    EXPECT_EQ(Get(c, "XBandStop"), 7.5);

    // Values set on the log axis come back as ten to their stored logarithm.
    Put(c, "XDataType", Variant(std::int32_t(1)));
    // A read of 50 differs from 50 by about 5e-6, which the 1e-5 tolerance allows. Zero and
    // negative values have no logarithm, are stored as 0 and read as 1.
    const struct {
        double set, read;
    } cases[] = {{100, 100}, {0.01, 0.01}, {50, 49.999995}, {0, 1}, {-5, 1}};
    for (const auto& k : cases) {
        Put(c, "XMax", Variant(k.set));
        EXPECT_NEAR(Get(c, "XMax"), k.read, 1e-5) << k.set;
    }
    // A value set on the log axis survives the switch back to linear within 1e-5, and XMin returns
    // to 0.
    Put(c, "XMax", Variant(50.0));
    Put(c, "XDataType", Variant(std::int32_t(0)));
    EXPECT_NEAR(Get(c, "XMax"), 50, 1e-5);
    EXPECT_EQ(Get(c, "XMin"), 0);
}

TEST(TrendXAxis, RangesCoercionsAndUnchangedType) {
    Chart c;
    const struct {
        const char* name;
        double accepted, refused;
    } cases[] = {
        {"XMajorTicNum", 2, 1},      {"XMinorTicNum", 0, 101}, {"XLabelOffset", -1000, -1001},
        {"XLabelAlign", 2, 3},       {"GridStyle", 5, 6},      {"SweepLineWidth", 10, 0},
        {"DigitalDecimals", 10, 11}, {"XFontID", 0, 1},        {"MajorTicLen", 100, 0}};
    // Each case pairs a value at the edge of the property's range with one just past it.
    for (const auto& k : cases)
        testing::ExpectRangeRule(c, k.name, k.accepted, k.refused);
    // DisplayMode 1 forbids the moving grid; 0 leaves it off.
    Put(c, "GridMove", Variant(VariantTrue));
    Put(c, "DisplayMode", Variant(std::int32_t(1)));
    EXPECT_EQ(Get(c, "GridMove"), 0);
    Put(c, "GridMove", Variant(VariantTrue));
    EXPECT_EQ(Get(c, "GridMove"), 0);
    Put(c, "DisplayMode", Variant(std::int32_t(0)));
    EXPECT_EQ(Get(c, "GridMove"), 0);

    c.site.clear();
    // Putting the current type 0 and the out-of-range 2 both leave XDataType without a report.
    Put(c, "XDataType", Variant(std::int32_t(0)));
    Put(c, "XDataType", Variant(std::int32_t(2)));
    EXPECT_EQ(c.site.changeCount(QStringLiteral("XDataType")), 0);
    // Each put of False is reported once under its own name.
    for (const char* name : {"EnablePanning", "EnableTrackSizing", "StatEnabled"}) {
        Put(c, name, Variant(VariantFalse));
        EXPECT_EQ(c.site.changeCount(QString::fromLatin1(name)), 1) << name;
    }
    EXPECT_EQ(c.site.repaintCount(), 0) << "the switches never redraw";
}

TEST(TrendCursor, CacheFollowsTheModeAndCursorXIsAnXValue) {
    Chart c;
    EXPECT_FALSE(c->CursorCacheDC);
    // Mode 2 creates the cursor cache surface, as wide as the chart's surface.
    Put(c, "CursorMode", Variant(std::int32_t(2)));
    ASSERT_TRUE(c->CursorCacheDC);
    const Surface* cache = c->CursorCacheDC.get();
    EXPECT_EQ(cache->width(), c->SurfaceWidth());
    Put(c, "CursorMode", Variant(std::int32_t(1)));
    EXPECT_EQ(c->CursorCacheDC.get(), cache) << "1 and 2 share the cache";
    c.site.clear();
    // 1 is the current mode and is ignored as unchanged; 3 and -1 lie outside the range. None of
    // them reports.
    for (std::int32_t refused : {1, 3, -1})
        Put(c, "CursorMode", Variant(refused));
    EXPECT_EQ(c.site.changeCount(QStringLiteral("CursorMode")), 0);
    // Mode 0 drops the cache surface.
    Put(c, "CursorMode", Variant(std::int32_t(0)));
    EXPECT_FALSE(c->CursorCacheDC);

    // After puts of 5 and 0 the width reads 2, while a border width of 0 is accepted.
    Put(c, "CursorWidth", Variant(std::int32_t(5)));
    Put(c, "CursorWidth", Variant(std::int32_t(0)));
    EXPECT_EQ(Get(c, "CursorWidth"), 2);
    Put(c, "CursorWindowBorderWidth", Variant(std::int32_t(0)));
    EXPECT_EQ(Get(c, "CursorWindowBorderWidth"), 0);
    Put(c, "CursorX", Variant(500.0));
    EXPECT_EQ(Get(c, "CursorX"), 500) << "stored outside the window";
    // On a log axis CursorX is converted like the other x values: 0 has no logarithm and reads
    // back as 1.
    Put(c, "XDataType", Variant(std::int32_t(1)));
    Put(c, "CursorX", Variant(0.0));
    EXPECT_EQ(Get(c, "CursorX"), 1);
}

TEST(TrendY, AddsASampleOnlyWhenTheContainerAllows) {
    Chart c;
    EXPECT_EQ(Get(c, "Y"), 0);
    Put(c, "Y", Variant(5.0));
    EXPECT_EQ(Get(c, "Y"), 5);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("Y")), 1);
    // The site now refuses the change request for Y. The put then neither stores a sample, nor
    // changes the read, nor reports.
    c.site.setAnswer(QStringLiteral("Y"), false);
    Put(c, "Y", Variant(7.0));
    EXPECT_EQ(Get(c, "Y"), 5);
    EXPECT_EQ(c.ys(0).size(), 1u);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("Y")), 1);
}

TEST(TrendPause, SamplesKeepArrivingAndThePictureCatchesUp) {
    Chart c;
    for (int i = 0; i < 3; ++i)
        c.call("AddY", {Variant(std::int32_t(0)), Variant(double(i))});
    // Pausing freezes what the reads show, while AddY calls keep being accepted during the pause.
    Put(c, "Pause", Variant(VariantTrue));
    EXPECT_EQ(c.site.changeCount(QStringLiteral("Pause")), 1);
    for (int i = 3; i < 13; ++i)
        c.call("AddY", {Variant(std::int32_t(0)), Variant(double(i))});
    EXPECT_EQ(Get(c, "Y"), 2) << "the frozen picture";
    EXPECT_EQ(c.ys(0).size(), 3u);
    Put(c, "Pause", Variant(VariantTrue));
    EXPECT_EQ(c.site.changeCount(QStringLiteral("Pause")), 1) << "unchanged: ignored";

    // Resuming brings the ten samples that arrived during the pause into the picture, in order
    // after the first three.
    Put(c, "Pause", Variant(VariantFalse));
    EXPECT_EQ(Get(c, "Y"), 12);
    const std::vector<double> ys = c.ys(0);
    ASSERT_EQ(ys.size(), 13u);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(ys[std::size_t(i)], i);
    // XMax follows the last x only when it passes the default 40; otherwise it stays 40.
    EXPECT_EQ(Get(c, "XMax"), c.xs(0).back() > 40 ? c.xs(0).back() : 40);
}

TEST(TrendPause, XMaxSetDuringThePauseSurvivesTheResume) {
    Chart c;
    Put(c, "Pause", Variant(VariantTrue));
    // This XMax put during the pause is not overwritten when the picture catches up on resume.
    Put(c, "XMax", Variant(500.0));
    Put(c, "Pause", Variant(VariantFalse));
    EXPECT_EQ(Get(c, "XMax"), 500);
}

TEST(TrendPause, RefusedAtDesignTimeEvenUnchanged) {
    Chart c(false);
    // On the chart built with false, both values are refused with the same HRESULT. That includes
    // False, which matches the current value, so the refusal comes before the unchanged check.
    for (std::int16_t v : {VariantTrue, VariantFalse})
        EXPECT_EQ(HResultOf([&] { Put(c, "Pause", Variant(v)); }), std::int32_t(0x800A018A));
    EXPECT_EQ(Get(c, "Pause"), 0);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("Pause")), 0);
}

} // namespace
} // namespace vgk::trend

// The LED cluster list and its setters as a host sees them: ranges, mode conditions, same-value
// tests, what each setter recomputes and reports, and the count and selector.
#include "segdisplay/cluster_list.h"
#include "segdisplay/tests/fixtures.h"

#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vgk::segdisplay {
namespace {

using testing::DisplayPtr;
using testing::Get;
using testing::NewDisplay;
using testing::Put;

// Wraps a control built on a recording site and clears the site after construction, so each test
// counts only the change reports its own puts cause. The destructor detaches the site before the
// control and the site go away. reports(name) returns how many changes the site recorded under
// that property name.
struct Display {
    test::RecordingSite site;
    DisplayPtr d = NewDisplay(site);
    Display() { site.clear(); }
    ~Display() { d->setSite(nullptr); }
    SegDisplay* operator->() const { return d.get(); }
    int reports(const char* name) { return site.changeCount(QString::fromLatin1(name)); }
};

// A fresh control holds exactly one cluster with these defaults, and its seven cells match the
// seven letters of the default AlphaText.
TEST(SegDisplayClusters, DefaultClusterAndFreshControl) {
    Display d;
    ASSERT_EQ(d->LEDClusterNum, 1);
    const LEDCluster& c = d->Clusters[0];
    EXPECT_EQ(c.Mode, 2);
    EXPECT_EQ(c.AlphaText, QStringLiteral("velorix"));
    EXPECT_EQ(c.Cells.size(), 7u);
    EXPECT_EQ(c.LedType, 1);
    EXPECT_EQ(c.LitColor, ArgbColor(0xFFFFFF00u));
    EXPECT_EQ(c.LedOffColor, ArgbColor(0xFF0000FFu));
    EXPECT_EQ(c.ItalicAngle, 90);
    EXPECT_EQ(d->Frame.OutLineWidth, 8);
    EXPECT_EQ(d->Frame.BorderMode, 2);
    EXPECT_EQ(d->ScaleWidth(), 200);
    EXPECT_EQ(d->ScaleHeight(), 71);
    EXPECT_EQ(SegDisplay::FrameStyle().CornerRadius, 6);
}

// Each case first sets the cluster's Mode, because several properties are taken only in some
// modes, and then puts one value. A taken case must give exactly one change report and read back
// the new value; any other case must give no report and leave the old value.
TEST(SegDisplayClusters, SettersFollowTheirRules) {
    struct Case {
        const char* name;
        std::int32_t mode; // the cluster's Mode first (2 is the default)
        Variant value;
        bool taken;
    } cases[] = {
        {"Mode", 2, -1, false},           {"Mode", 2, 3, false},
        {"Mode", 2, 2, false},            {"Mode", 2, 1, true},
        {"DateType", 2, 3, false},        {"DateType", 0, 12, false},
        {"DateType", 0, 3, true},         {"LEDBitNum", 2, 0, false},
        {"LEDBitNum", 2, 101, false},     {"LEDBitNum", 2, 7, true},
        {"ItalicAngle", 2, 69, false},    {"ItalicAngle", 2, 111, false},
        {"ItalicAngle", 2, 90, true},     {"LedHeight", 2, 3, false},
        {"LedHeight", 2, 1001, false},    {"SegmentWidth", 2, 0, false},
        {"SegmentSeparation", 2, 101, false}, {"HSpace", 2, -1, false},
        {"HSpace", 2, 65536, false},      {"HSpace", 2, 65535, true},
        {"DecimalXOffset", 2, 65536, false}, {"DecimalYOffset", 2, -65535, true},
        {"DecimalShape", 2, 2, false},    {"LedType", 2, 3, false},
        {"LedType", 2, 1, false},         {"LedType", 2, 2, true},
        {"LedOffColor", 2, std::int32_t(0xFF0000FF), false},
        {"LedX", 2, -3.5, true},          {"AlphaText", 1, Variant(QStringLiteral("x")), false},
        {"AlphaText", 2, Variant(QStringLiteral("velorix")), false},
        {"AlphaText", 2, Variant(QStringLiteral("Velorix")), true},
        {"Value", 2, 12.5, false},        {"Value", 1, 0.0, false},
        {"Value", 1, 12.5, true},         {"LeadingZeros", 2, Variant::fromBoolean(VariantTrue), false},
        {"LeadingZeros", 1, Variant::fromBoolean(VariantFalse), true},
        {"PlusMinusMode", 2, 1, false},   {"PlusMinusMode", 1, 3, false},
        {"PlusMinusMode", 1, 0, true},    {"Decimals", 2, 11, false},
        {"Decimals", 2, 1, false},        {"Decimals", 2, 3, true},
        {"LedOnColor", 2, std::int32_t(0xFFFFFF00), false},
        {"BlinkRate", 2, 65536, false},   {"BlinkRate", 2, -1, false},
        {"BlinkRate", 2, 0, true},
    };
    // A new Display for every case, so no case sees another's state.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " in Mode " << c.mode << " = "
                                          << c.value.toString().toStdString());
        Display d;
        // Mode goes in before the old value is read and before the site is cleared, so its own
        // report is not counted against the property under test.
        Put(*d.d, "Mode", c.mode);
        const Variant before = Get(*d.d, c.name);
        d.site.clear();
        Put(*d.d, c.name, c.value);
        // Putting a current value is not always skipped: Mode 2 and LedType 1 are ignored, while
        // LEDBitNum 7 and ItalicAngle 90, also defaults, are still reported.
        EXPECT_EQ(d.reports(c.name), c.taken ? 1 : 0);
        if (c.taken)
            EXPECT_EQ(Get(*d.d, c.name).toString(), c.value.toString());
        else
            EXPECT_EQ(Get(*d.d, c.name).toString(), before.toString());
    }
}

// Decimals is capped below the cell count: with the default seven cells a put of 10 reads 6.
TEST(SegDisplayClusters, CellCountsAndDecimals) {
    Display d;
    Put(*d.d, "Decimals", 10);
    EXPECT_EQ(Get(*d.d, "Decimals").toLong(), 6);
    // Shrinking to 3 cells lowers Decimals to 2, and 1 cell lowers it to 0.
    Put(*d.d, "LEDBitNum", 3);
    EXPECT_EQ(Get(*d.d, "Decimals").toLong(), 2);
    Put(*d.d, "LEDBitNum", 1);
    EXPECT_EQ(Get(*d.d, "Decimals").toLong(), 0);
    // Mode 0 derives the count from DateType; leaving it keeps the count; Mode never lowers
    // Decimals.
    Put(*d.d, "LEDBitNum", 12);
    Put(*d.d, "Decimals", 9);
    // Entering Mode 0 sets the count from the date type, here 6, while Decimals stays 9 even
    // though it now exceeds the count.
    Put(*d.d, "Mode", 0);
    EXPECT_EQ(Get(*d.d, "LEDBitNum").toLong(), 6);
    EXPECT_EQ(Get(*d.d, "Decimals").toLong(), 9);
    // DateType 2 needs eleven cells, so the count follows the date type at once.
    Put(*d.d, "DateType", 2);
    EXPECT_EQ(Get(*d.d, "LEDBitNum").toLong(), 11);
    Put(*d.d, "DateType", 1);
    // In Mode 0 a direct LEDBitNum put is dropped, and DateType 1's ten cells remain.
    Put(*d.d, "LEDBitNum", 9);
    EXPECT_EQ(Get(*d.d, "LEDBitNum").toLong(), 10);
    // Leaving Mode 0 keeps the ten cells: both the reported count and the cell list.
    Put(*d.d, "Mode", 1);
    EXPECT_EQ(Get(*d.d, "LEDBitNum").toLong(), 10);
    EXPECT_EQ(d->Clusters[0].Cells.size(), 10u);
}

TEST(SegDisplayClusters, ValueAsksTheContainerFirst) {
    Display d;
    Put(*d.d, "Mode", 1);
    // The site refuses change requests for Value, so the put is asked about exactly once and then
    // dropped, with no report.
    d.site.setAnswer(QStringLiteral("Value"), false);
    d.site.clear();
    Put(*d.d, "Value", 12.5);
    EXPECT_EQ(Get(*d.d, "Value").toDouble(), 0.0);
    EXPECT_EQ(d.reports("Value"), 0);
    EXPECT_EQ(d.site.requestCount(QStringLiteral("Value")), 1);
    // Once the site allows it, the same put is taken and reported.
    d.site.setAnswer(QStringLiteral("Value"), true);
    Put(*d.d, "Value", 12.5);
    EXPECT_EQ(d.reports("Value"), 1);
    // Shown, and AlphaText follows the display.
    EXPECT_EQ(Get(*d.d, "AlphaText").toString(), QStringLiteral("12.5"));
    // Leaving Mode 1 does not clear the text last shown.
    Put(*d.d, "Mode", 2);
    EXPECT_EQ(Get(*d.d, "AlphaText").toString(), QStringLiteral("12.5"));
}

TEST(SegDisplayClusters, CountAndSelector) {
    Display d;
    // 0 and 21 are refused, and 1 equals the current count, so none of the three is reported.
    for (std::int32_t n : {0, 21, 1}) {
        Put(*d.d, "LEDClusterNum", n);
        EXPECT_EQ(d.reports("LEDClusterNum"), 0) << n;
    }
    Put(*d.d, "LedX", 0.3);
    // Raising the count keeps cluster 0's LedX and gives the new clusters default text. Cluster
    // 2's first cell sits at the same X as cluster 1's.
    Put(*d.d, "LEDClusterNum", 3);
    ASSERT_EQ(d->Clusters.size(), 3u);
    EXPECT_EQ(d->Clusters[0].LedX, 0.3);
    EXPECT_EQ(d->Clusters[2].AlphaText, QStringLiteral("velorix"));
    EXPECT_EQ(d->Clusters[2].Cells[0].X, d->Clusters[1].Cells[0].X);
    Put(*d.d, "LEDClusterID", 2);
    // With three clusters, -1 and 3 lie outside 0 to 2; both are dropped without a report, and 2
    // stays selected.
    for (std::int32_t id : {-1, 3}) Put(*d.d, "LEDClusterID", id);
    EXPECT_EQ(Get(*d.d, "LEDClusterID").toLong(), 2);
    EXPECT_EQ(d.reports("LEDClusterID"), 0);
    // Lowering the count below the selected index moves the selection to 0. The two count reports
    // are for 3 and for 1.
    Put(*d.d, "LEDClusterNum", 1);
    EXPECT_EQ(Get(*d.d, "LEDClusterID").toLong(), 0);
    EXPECT_EQ(d->Clusters[0].LedX, 0.3);
    EXPECT_EQ(d.reports("LEDClusterNum"), 2);
}

TEST(SegDisplayClusters, NoClusterReadsEmptyAndTakesNothing) {
    // Without initNew the control has no cluster. Reads give zero or empty values, and puts must
    // neither throw nor create a cluster.
    DisplayPtr bare = NewControl<SegDisplay>(); // no InitProperties yet
    EXPECT_EQ(Get(*bare, "Mode").toLong(), 0);
    EXPECT_EQ(Get(*bare, "AlphaText").toString(), QString());
    EXPECT_EQ(Get(*bare, "BlinkEnabled").toBoolean(), VariantFalse);
    EXPECT_EQ(Get(*bare, "LedOnColor").toLong(), 0);
    for (const char* name : {"Mode", "LedType", "Decimals", "LedOnColor", "Value", "BlinkEnabled"})
        EXPECT_NO_THROW(Put(*bare, name, 1)) << name;
    EXPECT_TRUE(bare->Clusters.empty());
    EXPECT_NO_THROW(bare->RedrawAll());
}

TEST(SegDisplayClusters, DiscardedProperties) {
    Display d;
    test::ScriptedUi ui;
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"PlusMinuMode", "PlusMinuMode property has already been discarded for this new version, "
                         "please use PlusMinusMode"},
        {"Italic", "Italic property has already been discarded for this new version, please use "
                   "ItalicAngle"},
        {"AdjustMode", "AdjustMode property has already been discarded for this new version"},
    };
    // Each discarded name shows a message box that is answered OK, then reads back 0. No discarded
    // name is ever reported as changed.
    for (const Case& c : cases) {
        ui.answer(vbOK);
        Put(*d.d, c.name, Variant::fromBoolean(VariantTrue));
        EXPECT_EQ(ui.last().prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(Get(*d.d, c.name).toLong(), 0);
    }
    EXPECT_TRUE(d.site.changes().isEmpty());
}

} // namespace
} // namespace vgk::segdisplay

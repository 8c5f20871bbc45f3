// The SegDisplay's property bag: an empty bag, a round trip off the defaults in every group,
// the timers after a load, and hostile values that load and draw what they can.
#include "segdisplay/tests/fixtures.h"

#include "platform/automation/stdfont.h"
#include "platform/control/property_bag.h"

#include "platform/draw/trace.h"
#include "tests/support/trace_find.h"

#include <gtest/gtest.h>

namespace vgk::segdisplay {
namespace {

using testing::DisplayPtr;
using testing::NewDisplay;
using testing::Put;

// A control re-created from a bag, as its host does it (ReadProperties, then Resize).
struct Loaded {
    // User mode is set on the site before the control is attached, so the load already sees it.
    test::RecordingSite site;
    DisplayPtr d;
    explicit Loaded(const PropertyBag& bag, bool userMode = true) {
        site.setUserMode(userMode);
        d = NewControl<SegDisplay>();
        d->setSite(&site);
        // The load works on a copy, so the caller's bag stays intact for later comparison.
        PropertyBag copy = bag;
        d->load(copy);
    }
    // Detaches the site before the control and the site are destroyed.
    ~Loaded() { d->setSite(nullptr); }
    SegDisplay* operator->() const { return d.get(); }
};

PropertyBag Saved(SegDisplay& d) {
    PropertyBag bag;
    d.save(bag);
    return bag;
}

// Builds a bag from key and value pairs. A repeated key is set again.
PropertyBag BagOf(std::initializer_list<std::pair<const char*, Variant>> entries) {
    PropertyBag bag;
    for (const auto& [key, value] : entries)
        bag.set(QString::fromLatin1(key), value);
    return bag;
}

// A load from an empty bag gives the defaults, leaves both timers off and sends no change
// notification.
TEST(SegDisplayBag, EmptyBagGivesTheDefaults) {
    Loaded l{PropertyBag()};
    ASSERT_EQ(l->LEDClusterNum, 1);
    ASSERT_EQ(l->Clusters.size(), 1u);
    EXPECT_EQ(l->Clusters[0].AlphaText, QStringLiteral("velorix"));
    EXPECT_EQ(l->Clusters[0].LitColor, ArgbColor(0xFFFFFF00u));
    EXPECT_EQ(l->Clusters[0].Cells.size(), 7u);
    EXPECT_EQ(l->CaptionNum, 0);
    EXPECT_EQ(l->FontNum, 1);
    EXPECT_EQ(l->get_BlinkRate(), 500);
    EXPECT_FALSE(l->timClock.get_Enabled());
    EXPECT_FALSE(l->timBlink.get_Enabled());
    EXPECT_EQ(l.site.changeCount(QString()), 0);
}

// Moves values away from their defaults in the frame, cluster, caption and font groups. A save, a
// load and a second save must then give the same bag.
TEST(SegDisplayBag, RoundTripOffTheDefaultsInEveryGroup) {
    test::RecordingSite site;
    DisplayPtr d = NewDisplay(site);
    d->Frame.AutoRedraw = VariantFalse;
    d->put_BorderWidth(4);
    d->put_BackGradientMode(3);
    d->put_BlinkRate(250);
    Put(*d, "LEDClusterNum", 2);
    Put(*d, "Mode", 1);
    Put(*d, "Value", -12.25);
    Put(*d, "Decimals", 2);
    Put(*d, "PlusMinusMode", 2);
    Put(*d, "LedOnColor", std::int32_t(0xFF112233));
    Put(*d, "ItalicAngle", 80);
    Put(*d, "DecimalShape", 1);
    Put(*d, "DecimalYOffset", -7);
    Put(*d, "LEDClusterID", 1);
    Put(*d, "AlphaText", QStringLiteral("Hi 中"));
    Put(*d, "LedType", 2);
    Put(*d, "LedY", 0.5);
    Put(*d, "BlinkEnabled", Variant::fromBoolean(VariantTrue));
    d->BlinkTick(); // the dark phase: the bag still keeps LedOnColor
    d->put_CaptionNum(1);
    d->put_CaptionText(QStringLiteral("V"));
    d->put_FontNum(2);
    const PropertyBag first = Saved(*d);
    EXPECT_FALSE(first.contains(QStringLiteral("LedOnColor1"))); // its default, &HFFFFFF00

    Loaded l(first);
    QString difference;
    EXPECT_TRUE(Saved(*l.d).sameContent(first, &difference)) << difference.toStdString();
    // LEDClusterID comes back as 0 after the load, even though it was 1 when saved.
    EXPECT_EQ(l->LEDClusterID, 0);
    for (const LEDCluster& c : l->Clusters)
        EXPECT_EQ(c.LitColor, c.LedOnColor);
    // Cluster 1 blinks and the site is in user mode, so the blink timer runs after the load.
    EXPECT_TRUE(l->timBlink.get_Enabled());
    d->setSite(nullptr);
}

// ItalicAngle 120 and LEDClusterNum 25 load unchanged. LEDBitNum0 7 reads back as 10 in Mode 0
// with DateType 1.
TEST(SegDisplayBag, StoredValuesAreTakenAsTheyAre) {
    Loaded l(BagOf({{"Mode0", 0}, {"DateType0", 1}, {"LEDBitNum0", 7}, {"ItalicAngle0", 120},
                    {"LEDClusterNum", 25}}));
    EXPECT_EQ(l->LEDClusterNum, 25);
    EXPECT_EQ(l->Clusters[0].LEDBitNum, 10);
    EXPECT_EQ(l->Clusters[0].ItalicAngle, 120);
    EXPECT_TRUE(l->timClock.get_Enabled());
    // In design mode, a mode 0 cluster and a blinking cluster still leave both timers off, and the
    // load sends no notification.
    Loaded designer(BagOf({{"Mode0", 0}, {"BlinkEnabled0", Variant::fromBoolean(VariantTrue)}}),
                    false);
    EXPECT_FALSE(designer->timClock.get_Enabled());
    EXPECT_FALSE(designer->timBlink.get_Enabled());
    EXPECT_EQ(designer.site.changeCount(QString()), 0);
}

TEST(SegDisplayBag, HostileRowsLoadAndDrawWhatTheyCan) {
    // Each case gives a bag, the cluster count expected after the load, and the cell count
    // expected for cluster 0.
    struct Case {
        PropertyBag bag;
        std::int32_t clusters;
        std::size_t cells0;
    } cases[] = {
        {BagOf({{"LEDClusterNum", -1}}), 0, 0},
        {BagOf({{"LEDClusterNum", 5000}, {"LEDBitNum0", 3}}), 0, 0}, // above the limit: as it was
        {BagOf({{"LEDBitNum0", 1000000000}, {"Mode0", 1}, {"LeadingZeros0", -1}}), 1, 100},
        {BagOf({{"LEDBitNum0", -4}}), 1, 0},
        {BagOf({{"CaptionNum", 2}, {"CaptionFontID0", 99}, {"CaptionText1", QStringLiteral("ok")}}),
         1, 7},
        {BagOf({{"LedType0", 7}, {"Decimals0", 1000000000}, {"Mode0", 1}}), 1, 7},
        {BagOf({{"LedWidth0", 2000000000}, {"LedX0", 1e300}, {"HSpace0", -9}}), 1, 7},
        // A cell whose right edge lies beyond 32 bits: its dot is beyond 16 bits, not drawn.
        {BagOf({{"LedWidth0", 2000000000}, {"LEDBitNum0", 2}, {"AlphaText0", QStringLiteral("12.")}}),
         1, 2},
    };
    for (Case& c : cases) {
        // The case's index in the table names the failing row.
        SCOPED_TRACE(&c - cases);
        Loaded l(c.bag);
        EXPECT_EQ(l->LEDClusterNum, c.clusters);
        EXPECT_EQ(std::int32_t(l->Clusters.size()), c.clusters);
        if (c.clusters > 0) {
            EXPECT_EQ(l->Clusters[0].Cells.size(), c.cells0);
        }
        // Every case must load, draw both ways without throwing, and send no change notification.
        EXPECT_NO_THROW(l->RedrawAll());
        EXPECT_NO_THROW(l->RedrawDynamic());
        EXPECT_EQ(l.site.changeCount(QString()), 0);
    }
}

// A caption whose CaptionFontID is off the font list draws no text, while the caption after it
// still draws.
TEST(SegDisplayBag, CaptionOnAFontOffTheListIsSkipped) {
    Loaded l(BagOf({{"CaptionNum", 2}, {"CaptionFontID0", 99}, {"CaptionText0", QStringLiteral("no")},
                    {"CaptionText1", QStringLiteral("ok")}}));
    const DrawTrace trace = test::TraceOf(l->Image(), [&] { l->RedrawAll(); });
    QStringList texts;
    for (const TraceItem* it : trace.of(TraceKind::DrawString))
        texts << it->text;
    EXPECT_EQ(texts, QStringList{QStringLiteral("ok")});
}

} // namespace
} // namespace vgk::segdisplay

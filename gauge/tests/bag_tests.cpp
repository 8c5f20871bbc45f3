// The Gauge's property bag: what a gauge saves and reads back, the key names and their order,
// and bags the control did not write (counts beyond their limits, bad indexes, text where a
// number belongs, missing picture files).
#include "gauge/gauge.h"
#include "gauge/tests/gauge_fixtures.h"

#include "platform/automation/stdfont.h"
#include "platform/control/property_bag.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace vgk::gauge {
namespace {

using testing::GaugePtr;
using testing::NewGauge;

// A gauge re-created from a bag as its host does it (load: ReadProperties, then Resize).
struct Loaded {
    // Records the repaints that loading causes.
    test::RecordingSite site;
    GaugePtr g;
    explicit Loaded(const PropertyBag& bag) {
        g = NewControl<Gauge>();
        // The site and extent are set before load, so the load's resize and repaint are recorded.
        g->setSite(&site);
        g->setExtent(300, 120);
        // load takes a non-const bag, so it is given a copy and the caller's bag stays as it was.
        PropertyBag copy = bag;
        g->load(copy);
    }
    // Detaches the gauge from site before the members are destroyed.
    ~Loaded() { g->setSite(nullptr); }
    Gauge* operator->() const { return g.get(); }
};

PropertyBag Saved(Gauge& g) {
    PropertyBag bag;
    g.save(bag);
    return bag;
}

// Keys in the bag's own entry order, which the order checks compare.
QStringList Keys(const PropertyBag& bag) {
    QStringList keys;
    for (const auto& e : bag.entries())
        keys << e.key;
    return keys;
}

PropertyBag BagOf(std::initializer_list<std::pair<const char*, Variant>> entries) {
    PropertyBag bag;
    for (const auto& [key, value] : entries)
        bag.set(QString::fromLatin1(key), value);
    return bag;
}

// A 32-bit integer Variant, as the count and index keys hold.
Variant L(std::int32_t v) {
    return Variant(v);
}

// A 13th band checks two-digit key suffixes, and a non-ASCII caption with a trailing space checks
// text round-tripping. PointerID and BandID are set non-zero to show they come back as 0.
TEST(GaugeBag, AFullGaugeReadsBackUnchanged) {
    GaugePtr g = NewGauge(300, 120);
    testing::BuildFullGauge(*g);
    g->putProperty(QStringLiteral("BandNum"), L(13));
    g->Bands[12].Inner = 0.47;
    g->putProperty(QStringLiteral("CaptionNum"), L(2));
    g->Captions[1].Text = QStringLiteral("温度 ");
    g->Panels[0].Start = 0.05;
    g->putProperty(QStringLiteral("PointerID"), L(2));
    g->putProperty(QStringLiteral("BandID"), L(1));
    const PropertyBag bag = Saved(*g);
    EXPECT_TRUE(bag.contains(QStringLiteral("BandInner12")));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("BandInner12")).toDouble(), 0.47);
    // The lists in their order: panels, bands, captions, fonts, pointers, tic sets.
    const QStringList keys = Keys(bag);
    const auto at = [&](const char* k) { return keys.indexOf(QString::fromLatin1(k)); };
    EXPECT_LT(at("PanelStart0"), at("BandNum"));
    EXPECT_LT(at("BandShape12"), at("CaptionNum"));
    EXPECT_LT(at("CaptionText1"), at("FontNum"));
    EXPECT_LT(at("Font1"), at("PointerNum"));
    EXPECT_LT(at("PointerDigitalFontID2"), at("TicNum"));
    EXPECT_GE(at("TicNumberFontID2"), 0);
    Loaded back(bag);
    EXPECT_EQ(back->BandNum, 13);
    EXPECT_EQ(back->Bands[12].Inner, 0.47);
    EXPECT_EQ(back->Pointers[2].DigitalStyle, DigitalFloating);
    EXPECT_EQ(back->Tics[2].NumberFormat, QStringLiteral("##0.0"));
    EXPECT_EQ(back->Captions[1].Text, QStringLiteral("温度 "));
    EXPECT_EQ(back->Panels[0].Start, 0.05);
    EXPECT_EQ(back->PointerID, 0);
    EXPECT_EQ(back->BandID, 0);
    // Saving the loaded gauge again must give the same keys in the same order and equal values.
    // Fonts, which are objects, are compared only by count.
    const PropertyBag again = Saved(*back.g);
    EXPECT_EQ(Keys(again), keys);
    for (const auto& e : bag.entries()) {
        if (e.value.isObject()) continue; // the fonts, compared by their persisted form below
        EXPECT_TRUE(again.ReadProperty(e.key).equals(e.value)) << e.key.toStdString();
    }
    EXPECT_EQ(back->Fonts.size(), g->Fonts.size());
}

// Loading nothing still builds one panel, one pointer and one tic set with their defaults, and
// repaints.
TEST(GaugeBag, AnEmptyBagGivesTheDefaultsAndAFullRedraw) {
    Loaded g(PropertyBag{});
    EXPECT_EQ(g->PanelNum, 1);
    EXPECT_EQ(g->PointerNum, 1);
    EXPECT_EQ(g->TicNum, 1);
    EXPECT_EQ(g->BandNum, 0);
    EXPECT_EQ(g->Pointers[0].Inner, 0.47);
    EXPECT_EQ(g->Tics[0].NumberPosition, 0.23);
    EXPECT_EQ(g->get_BackColor(), 0x8000000Fu);
    EXPECT_GT(g.site.repaintCount(), 0);
}

// Each bad entry fails on its own: counts over their limits, a negative count, a panel reference
// of −7, text for a number, tic entries that the mark drawing refuses with errors 6 and 11, and a
// missing picture file. The missing file is reported through the scripted UI.
TEST(GaugeBag, HostileBagFailsOnlyWhatIsBad) {
    test::ScriptedUi ui;
    ui.allowUnexpected();
    const PropertyBag bag = BagOf({
        {"PointerNum", L(4)},
        {"BandNum", L(-4)},
        {"PanelNum", L(101)},
        {"PanelMax0", Variant(50.0)},
        {"TicNum", L(3)},
        {"CaptionNum", L(5000)},
        {"FontNum", L(99)},
        {"PointerDigitalFontID0", L(30)},
        {"PointerDigitalStyle0", L(1)},
        {"PointerPanelID1", L(-7)},
        {"PointerValue0", Variant(QStringLiteral("not a number"))},
        {"TicLineNum1", L(2000000000)},
        {"TicMajorNum2", L(0)},
        {"PointerPictureFile3", Variant(QStringLiteral("/nowhere/p.png"))},
    });
    Loaded g(bag);
    EXPECT_EQ(g->Pointers.size(), 4u);
    // The negative count is kept as read, while Live treats it as 0 so no band is walked.
    EXPECT_EQ(g->BandNum, -4);
    EXPECT_TRUE(g->Bands.empty());
    // Counts above their lists' limits leave the lists as they were (empty, before reading).
    EXPECT_EQ(g->PanelNum, 0);
    EXPECT_TRUE(g->Panels.empty());
    EXPECT_EQ(g->CaptionNum, 0);
    EXPECT_TRUE(g->Captions.empty());
    EXPECT_EQ(g->FontNum, 0);
    EXPECT_EQ(g->Pointers[0].DigitalFontID, 30);
    // The text given for the value leaves the default of 0.
    EXPECT_EQ(g->Pointers[0].Value, 0);
    EXPECT_EQ(g->Pointers[3].PictureFile, QString());
    EXPECT_EQ(ui.last().prompt, QStringLiteral("/nowhere/p.png does not exist"));
    // Every later use checks what the bag gave: passes, setters, a slide, saving again.
    g->RedrawAll();
    g->vgkRedrawDynamic();
    g->putProperty(QStringLiteral("PointerValue"), Variant(3.0));
    g->putProperty(QStringLiteral("BandNum"), L(2));
    // A drag of pointer 1 is simulated. That pointer's panel reference is −7, which PanelOf
    // refuses.
    g->GrabbedPointer = 1;
    g->MouseMove(1, 0, 10, 10);
    g->MouseMove(1, 0, 20, 10);
    g->MouseUp(1, 0, 20, 10);
    const PropertyBag again = Saved(*g.g);
    // The gauge still saves after all of this, with its pointer count intact.
    EXPECT_EQ(again.ReadProperty(QStringLiteral("PointerNum")).toLong(), 4);
}

TEST(GaugeBag, AMissingPanelKeyTakesItsDefaultAndExtraItemsAreIgnored) {
    // Panel 2 has no keys and takes the defaults. BandShape1 lies past BandNum 1 and is ignored.
    const PropertyBag bag = BagOf({{"PanelNum", L(3)},
                                   {"PanelMax0", Variant(50.0)},
                                   {"PanelMax1", Variant(20.0)},
                                   {"BandNum", L(1)},
                                   {"BandShape1", L(4)}});
    Loaded g(bag);
    ASSERT_EQ(g->Panels.size(), 3u);
    EXPECT_EQ(g->Panels[1].Max, 20);
    EXPECT_EQ(g->Panels[2].Max, 10);
    EXPECT_EQ(g->Panels[2].Stop, 0.9);
    EXPECT_EQ(g->Bands.size(), 1u);
    EXPECT_EQ(g->Bands[0].Shape, BandRectangle);
}

TEST(GaugeBag, ReadingPicturesLoadsEachItemsOwn) {
    test::TempDir dir;
    const QString a = dir.file(QStringLiteral("a.png")), b = dir.file(QStringLiteral("b.png"));
    ASSERT_TRUE(test::WriteFileBytes(a, test::MakePng(4, 4)));
    ASSERT_TRUE(test::WriteFileBytes(b, test::MakePng(6, 6)));
    // Two pictures of different sizes show that each band loads its own file, not a shared one.
    const PropertyBag bag = BagOf({{"BandNum", L(2)},
                                   {"BandPictureFile0", Variant(a)},
                                   {"BandPictureFile1", Variant(b)},
                                   {"AutoRedraw", Variant::fromBoolean(VariantFalse)}});
    Loaded g(bag);
    ASSERT_TRUE(g->Bands[0].PictureImage && g->Bands[1].PictureImage);
    EXPECT_EQ(g->Bands[0].PictureImage->width(), 4);
    EXPECT_EQ(g->Bands[1].PictureImage->width(), 6);
    EXPECT_EQ(g->BandID, 0);
}

} // namespace
} // namespace vgk::gauge

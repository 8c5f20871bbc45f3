// The element properties: counts and selectors, the panel rules, PointerValue, pictures and the
// fill colours that clear them, font references, and the properties kept from the earlier
// version.
#include "gauge/gauge.h"
#include "gauge/tests/gauge_fixtures.h"

#include "platform/automation/stdfont.h"
#include "shared/gdip.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

namespace vgk::gauge {
namespace {

using testing::GaugePtr;
using testing::NewGauge;

// Put and Get go through the named property interface, so every value passes the same checks a
// host's would.
void Put(Gauge& g, const char* name, const Variant& v) {
    g.putProperty(QString::fromLatin1(name), v);
}
Variant Get(Gauge& g, const char* name) {
    return g.getProperty(QString::fromLatin1(name));
}
// Count and selector properties take 32-bit integer Variants.
Variant L(std::int32_t v) {
    return Variant(v);
}

TEST(GaugeLists, CountsAndSelectorsKeepTheirRanges) {
    GaugePtr g = NewGauge();
    test::RecordingSite site;
    g->setSite(&site);
    // 0 and 101 are refused for PointerNum and PanelNum, and 101 for BandNum and TicNum, with
    // nothing reported.
    for (const char* count : {"PointerNum", "PanelNum"})
        for (std::int32_t bad : {0, 101})
            Put(*g, count, L(bad));
    Put(*g, "BandNum", L(101));
    Put(*g, "TicNum", L(101));
    EXPECT_TRUE(site.changes().isEmpty());
    // A negative band count becomes 0, and band properties then read as empty text and 0.
    Put(*g, "BandNum", L(-5));
    EXPECT_EQ(Get(*g, "BandNum").toLong(), 0);
    EXPECT_EQ(Get(*g, "BandPictureFile").toString(), QString());
    EXPECT_EQ(Get(*g, "BandInner").toDouble(), 0);
    EXPECT_TRUE(site.changed(QStringLiteral("BandNum")));
    // The count set again still redraws and reports; the selector falls back past the end.
    Put(*g, "PointerNum", L(3));
    Put(*g, "PointerID", L(2));
    Put(*g, "PointerNum", L(2));
    EXPECT_EQ(g->PointerID, 0);
    site.clear();
    // TicNum set to its current 1 still reports once; TicID 1 with one tic set falls back to 0.
    Put(*g, "TicNum", L(1));
    EXPECT_EQ(site.changeCount(QStringLiteral("TicNum")), 1);
    Put(*g, "TicID", L(1));
    EXPECT_EQ(g->TicID, 0);
    // site is declared after g and destroyed first, so the gauge is detached before it goes.
    g->setSite(nullptr);
}

TEST(GaugeLists, ShrinkingPanelsRepairsEveryReference) {
    GaugePtr g = NewGauge();
    Put(*g, "PanelNum", L(3));
    Put(*g, "BandNum", L(1));
    Put(*g, "PanelID", L(2));
    // Element references set directly, past the setters, to panels 2 and 1.
    g->Bands[0].PanelID = 2;
    g->Pointers[0].PanelID = 1;
    g->Tics[0].PanelID = 2;
    // With one panel left, the selector and every element's panel reference go to 0.
    Put(*g, "PanelNum", L(1));
    EXPECT_EQ(g->PanelID, 0);
    EXPECT_EQ(g->Bands[0].PanelID, 0);
    EXPECT_EQ(g->Pointers[0].PanelID, 0);
    EXPECT_EQ(g->Tics[0].PanelID, 0);
}

TEST(GaugeLists, PanelAndTicRulesDependOnTheOtherEnd) {
    GaugePtr g = NewGauge();
    // Max 0 equals Min and Min 11 is above Max, so both are refused; Stop 0.1 equals Start and is
    // refused too.
    Put(*g, "PanelMax", Variant(0.0)); // equal to Min
    Put(*g, "PanelMin", Variant(11.0));
    Put(*g, "PanelStop", Variant(0.1)); // equal to Start
    EXPECT_EQ(g->Panels[0].Max, 10);
    EXPECT_EQ(g->Panels[0].Min, 0);
    EXPECT_EQ(g->Panels[0].Stop, 0.9);
    // Swapping the ends: Start may take Stop's value first.
    Put(*g, "PanelStart", Variant(0.9));
    Put(*g, "PanelStop", Variant(0.1));
    EXPECT_EQ(g->Panels[0].Start, 0.9);
    EXPECT_EQ(g->Panels[0].Stop, 0.1);
    // MajorNum 10 equals LineNum 10 and is refused, leaving 2; MajorNum 9 is then taken, and
    // LineNum 4 below it is taken as well.
    Put(*g, "TicMajorNum", L(10)); // equal to LineNum
    EXPECT_EQ(g->Tics[0].MajorNum, 2);
    Put(*g, "TicMajorNum", L(9));
    Put(*g, "TicLineNum", L(4));
    EXPECT_EQ(g->Tics[0].MajorNum, 9);
    EXPECT_EQ(g->Tics[0].LineNum, 4);
}

TEST(GaugeLists, PointerValueClampsAsksAndStores) {
    GaugePtr g = NewGauge();
    test::RecordingSite site;
    g->setSite(&site);
    // 12 clamps to the panel's Max of 10 and -1 to its Min of 0.
    Put(*g, "PointerValue", Variant(12.0));
    EXPECT_EQ(g->Pointers[0].Value, 10);
    Put(*g, "PointerValue", Variant(-1.0));
    EXPECT_EQ(g->Pointers[0].Value, 0);
    // The site now refuses the change request, so 4 is not stored; three requests were made but
    // only two changes reported.
    site.setAnswer(QStringLiteral("PointerValue"), false);
    Put(*g, "PointerValue", Variant(4.0));
    EXPECT_EQ(g->Pointers[0].Value, 0);
    EXPECT_EQ(site.requestCount(QStringLiteral("PointerValue")), 3);
    EXPECT_EQ(site.changeCount(QStringLiteral("PointerValue")), 2);
    // MouseControl reports without a redraw.
    g->Frame.AutoRedraw = VariantTrue;
    const int repaints = site.repaintCount();
    Put(*g, "PointerMouseControl", L(1));
    EXPECT_EQ(site.repaintCount(), repaints);
    EXPECT_TRUE(site.changed(QStringLiteral("PointerMouseControl")));
    g->setSite(nullptr);
}

TEST(GaugeLists, PicturesOfRemovedPointersAreDisposedAndColoursClearPictures) {
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("p.png"));
    ASSERT_TRUE(test::WriteFileBytes(file, test::MakePng(4, 4)));
    GaugePtr g = NewGauge();
    test::RecordingSite site;
    g->setSite(&site);
    Put(*g, "PointerNum", L(4));
    for (std::int32_t i = 0; i < 4; ++i) {
        Put(*g, "PointerID", L(i));
        Put(*g, "PointerPictureFile", Variant(file));
    }
    // A weak pointer sees pointer 3's image disposed without keeping it alive.
    std::weak_ptr<Image> removed = g->Pointers[3].PictureImage;
    ASSERT_FALSE(removed.expired());
    Put(*g, "PointerID", L(3));
    // Shrinking to two pointers with selector 3 disposes the removed pointer's image and resets
    // the selector to 0.
    Put(*g, "PointerNum", L(2));
    EXPECT_EQ(g->PointerID, 0);
    EXPECT_TRUE(removed.expired());
    ASSERT_TRUE(g->Pointers[1].PictureImage);
    // The same path again does nothing; a missing file is shown and changes nothing.
    site.clear();
    // The same path again reports nothing.
    Put(*g, "PointerPictureFile", Variant(file));
    EXPECT_TRUE(site.changes().isEmpty());
    {
        // A hidden picture is not listed as a file either.
        const QString hidden = dir.file(QStringLiteral(".p.png"));
        ASSERT_TRUE(test::WriteFileBytes(hidden, test::MakePng(4, 4)));
        test::ScriptedUi ui;
        // A missing file and a hidden one each show one box and leave the path unchanged.
        for (const QString& missing : {dir.file(QStringLiteral("none.png")), hidden}) {
            ui.answer(vbOK);
            Put(*g, "PointerPictureFile", Variant(missing));
            ASSERT_EQ(ui.count(), 1u);
            EXPECT_EQ(ui.last().prompt, missing + " does not exist");
            ui.clear();
        }
    }
    EXPECT_EQ(g->Pointers[0].PictureFile, file);
    // A fill colour clears the picture through the picture setter.
    std::weak_ptr<Image> cleared = g->Pointers[0].PictureImage;
    // A fill colour clears the pointer's picture through the picture setter, so both properties
    // report.
    Put(*g, "PointerFillStartColor", L(std::int32_t(0xFF00FF00u)));
    EXPECT_TRUE(cleared.expired());
    EXPECT_EQ(Get(*g, "PointerPictureFile").toString(), QString());
    EXPECT_TRUE(site.changed(QStringLiteral("PointerPictureFile")));
    EXPECT_TRUE(site.changed(QStringLiteral("PointerFillStartColor")));
    g->setSite(nullptr);
}

TEST(GaugeLists, NoPictureStaysUnderANewPathWhileTheEngineIsDown) {
    test::TempDir dir;
    const QString a = dir.file(QStringLiteral("a.png")), b = dir.file(QStringLiteral("b.png"));
    ASSERT_TRUE(test::WriteFileBytes(a, test::MakePng(4, 4)));
    ASSERT_TRUE(test::WriteFileBytes(b, test::MakePng(6, 6)));
    GaugePtr g = NewGauge();
    Put(*g, "BandNum", L(1));
    Put(*g, "BandPictureFile", Variant(a));
    Put(*g, "BackPictureFile", Variant(a));
    ASSERT_TRUE(g->Bands[0].PictureImage && g->Frame.BackImage);
    // Every engine user is ended, then started again after the two puts.
    const std::int32_t users = CurrentGdiPlusEngine().Users;
    for (std::int32_t i = 0; i < users; ++i)
        TerminateGDIPlus();
    Put(*g, "BandPictureFile", Variant(b));
    Put(*g, "BackPictureFile", Variant(b));
    for (std::int32_t i = 0; i < users; ++i)
        InitGDIPlus(false);
    // The new path is stored, but neither the band nor the background keeps the old image.
    EXPECT_EQ(g->Bands[0].PictureFile, b);
    EXPECT_FALSE(g->Bands[0].PictureImage);
    EXPECT_FALSE(g->Frame.BackImage);
}

TEST(GaugeFonts, ShrinkingTheListResetsEveryIndex) {
    GaugePtr g = NewGauge();
    // Four fonts, then references to fonts 3 and 2; with two fonts left only indices 0 and 1
    // remain, so both go to 0.
    Put(*g, "FontNum", L(4));
    Put(*g, "FontID", L(3));
    Put(*g, "CaptionNum", L(1));
    g->Captions[0].FontID = 3;
    g->Tics[0].NumberFontID = 2;
    g->Pointers[0].DigitalFontID = 3;
    Put(*g, "FontNum", L(2));
    EXPECT_EQ(g->FontID, 0);
    EXPECT_EQ(g->Captions[0].FontID, 0);
    EXPECT_EQ(g->Tics[0].NumberFontID, 0);
    EXPECT_EQ(g->Pointers[0].DigitalFontID, 0);
    // Index 2 is past the two fonts, so the put is ignored.
    Put(*g, "PointerDigitalFontID", L(2)); // FontNum: ignored
    EXPECT_EQ(g->Pointers[0].DigitalFontID, 0);
}

TEST(GaugeDiscarded, MessagesAndTheTwoThatStoreFirst) {
    GaugePtr g = NewGauge();
    test::RecordingSite site;
    g->setSite(&site);
    test::ScriptedUi ui;
    struct Case {
        const char* name;
        Variant value;
        const char* text;
    } cases[] = {
        {"BandLibrary", L(1),
         "BandLibrary property has already been discarded for this new version"},
        {"BandEnd", Variant(5.0),
         "BandEnd property has already been discarded for this new version, please use BandStop"},
        {"BandColor", L(1),
         "BandColor property has already been discarded for this new version, please use "
         "BandFillStartColor and BandFillEndColor"},
        {"PointerDigitalDecimals", L(2),
         "PointerDigitalDecimals property has already been discarded for this new version, "
         "please use PointerDigitalFormat"},
        {"PanelEndPosition", Variant(0.5),
         "PanelEndPosition property has already been discarded for this new version, please use "
         "PanelStop"},
        {"TicLineStyle", L(12),
         "TicLineStyle property has already been discarded for this new version, please use "
         "TicLineShape"},
    };
    // Each discarded property shows its message and reads back 0.
    for (const Case& c : cases) {
        ui.answer(vbOK);
        Put(*g, c.name, c.value);
        ASSERT_FALSE(ui.calls().empty()) << c.name;
        EXPECT_EQ(ui.last().prompt, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(Get(*g, c.name).toDouble(), 0) << c.name;
    }
    // TicLineStyle still stores its value, 12, in TicLineShape after its message.
    EXPECT_EQ(Get(*g, "TicLineShape").toLong(), 12);
    // TicLineColor stores the OLE colour as an opaque ARGB colour into tic set TicID only.
    Put(*g, "TicNum", L(3));
    Put(*g, "TicID", L(1));
    site.clear();
    ui.clear();
    ui.answer(vbOK);
    const int repaints = site.repaintCount();
    // OLE colour 0xFF is stored into tic set 1 only as opaque ARGB 0xFFFF0000; sets 0 and 2 keep
    // black, and nothing is reported or repainted.
    Put(*g, "TicLineColor", L(0xFF));
    EXPECT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt,
              QStringLiteral("TicLineColor property has already been discarded for this new "
                             "version, please use TicLineFillStartColor and TicLineFillEndColor"));
    EXPECT_EQ(ArgbBits(g->Tics[1].FillStartColor), 0xFFFF0000u);
    EXPECT_EQ(ArgbBits(g->Tics[0].FillStartColor), 0xFF000000u);
    EXPECT_EQ(ArgbBits(g->Tics[2].FillStartColor), 0xFF000000u);
    EXPECT_TRUE(site.changes().isEmpty());
    EXPECT_EQ(site.repaintCount(), repaints);
    // PointerPicture takes the picture silently; BandPicture reads as no object.
    Put(*g, "PointerPicture", Variant(nullptr));
    EXPECT_EQ(ui.count(), 1u);
    EXPECT_TRUE(Get(*g, "BandPicture").isNothing());
    g->setSite(nullptr);
}

} // namespace
} // namespace vgk::gauge

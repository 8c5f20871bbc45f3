// The Meter's element pages in a property sheet on a hosted Meter: every field names a Meter
// property of its type; the kit's kinds as the pages use them (pairs, hundredths, colour and
// alpha, spinners, count and index lists); the hand page's frames; the background page's
// AutoResize; the sheet's pages in tab order; snapshots of every page.
#include "meter/element_pages.h"
#include "meter/meter.h"
#include "meter/page_library.h"
#include "platform/runtime/convert.h"
#include "shared/about.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"
#include "shared/tests/page_sheet_fixture.h"
#include "shared/tests/page_test_support.h"
#include "tests/support/snapshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vgk;
using namespace vgk::meter;
using vgk::test::Pick;
using vgk::test::Release;
using vgk::test::Type;

namespace {

class MeterPageTest : public test::PageSheetTest<Meter, pagePanel, pageTic, pageHand, pageAnnular,
                                                 meter::pageBackGround> {
protected:
    std::shared_ptr<Meter>& meter = control;
};

} // namespace

TEST(MeterPageTables, EveryFieldNamesAMeterPropertyOfItsType) {
    std::vector<std::unique_ptr<pages::ChartPage>> all;
    all.push_back(std::make_unique<pagePanel>());
    all.push_back(std::make_unique<pageTic>());
    all.push_back(std::make_unique<pageHand>());
    all.push_back(std::make_unique<pageAnnular>());
    for (const auto& page : all)
        test::ExpectFieldsBound(Meter::Table(), *page);
}

TEST_F(MeterPageTest, TheSheetListsTheMetersPagesInTabOrder) {
    const std::vector<QUuid>& ids = Meter::classIdentity().propertyPages;
    const std::vector<QUuid> expected{pageVGK::classIdentity().classId,
                                      pageLibrary::classIdentity().classId,
                                      meter::pageBackGround::classIdentity().classId,
                                      pagePanel::classIdentity().classId,
                                      pageTic::classIdentity().classId,
                                      pageHand::classIdentity().classId,
                                      pageAnnular::classIdentity().classId,
                                      pageCaption::classIdentity().classId,
                                      pageFont::classIdentity().classId};
    EXPECT_EQ(ids, expected);
    // The element pages opened together: filling them writes nothing.
    PropertySheet whole({meter}, std::vector<QUuid>(ids.begin() + 2, ids.begin() + 7));
    ASSERT_EQ(whole.pageCount(), 5) << whole.errors().join("; ").toStdString();
    const QStringList captions{"背景", "表盘", "刻度", "指针", "弧形区域"};
    for (int i = 0; i < whole.pageCount(); ++i)
        EXPECT_EQ(whole.tabCaption(i), captions[i]);
    EXPECT_TRUE(site.changes().isEmpty()) << site.changes().join(",").toStdString();
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(MeterPageTest, PanelPagePairsInHundredthsAndWholeNumbersAndTheCountList) {
    pagePanel& page = Open<pagePanel>();
    EXPECT_EQ(page.widget()->font().pointSizeF(), 8.25);
    EXPECT_EQ(page.list("cmbPanelID").get_ListCount(), 1);

    // The origin bar in hundredths: -40 shows -0.40 and writes -0.4.
    Release(page.bar("vscPanelOriginY"), -40);
    EXPECT_EQ(page.text("txtPanelOriginY").get_Text(), QStringLiteral("-0.40"));
    EXPECT_EQ(CDbl(get("PanelOriginY")), -0.4);
    EXPECT_TRUE(page.get_Changed());

    // A width the control takes but the bar cannot show: stored, the bar kept, not changed.
    sheet->page(0)->put_Changed(false);
    const int bar = page.bar("vscPanelWidth").get_Value();
    Type(page.text("txtPanelWidth"), QStringLiteral("1500"));
    EXPECT_EQ(CLng(get("PanelWidth")), 1500);
    EXPECT_EQ(page.bar("vscPanelWidth").get_Value(), bar);
    EXPECT_FALSE(page.get_Changed());
    // One the control refuses: the bar shows the kept width, changed.
    Type(page.text("txtPanelWidth"), QStringLiteral("500"));
    sheet->page(0)->put_Changed(false);
    Type(page.text("txtPanelWidth"), QStringLiteral("0"));
    EXPECT_EQ(CLng(get("PanelWidth")), 500);
    EXPECT_EQ(page.bar("vscPanelWidth").get_Value(), 500);
    EXPECT_TRUE(page.get_Changed());

    // The count bar: two panels, the last selected and shown.
    put("PanelOriginX", Variant(0.25));
    Release(page.bar("vscPanelNum"), 2);
    EXPECT_EQ(CLng(get("PanelNum")), 2);
    EXPECT_EQ(CLng(get("PanelID")), 1);
    EXPECT_EQ(page.list("cmbPanelID").get_ListCount(), 2);
    EXPECT_EQ(page.list("cmbPanelID").get_Text(), QStringLiteral("Panel1"));
    EXPECT_EQ(page.text("txtPanelOriginX").get_Text(), QStringLiteral("0.50"));
    // At 0 the control keeps its count and the reload puts the bar back.
    Release(page.bar("vscPanelNum"), 0);
    EXPECT_EQ(CLng(get("PanelNum")), 2);
    EXPECT_EQ(page.bar("vscPanelNum").get_Value(), 2);

    // A border width above the control's range stays shown.
    Release(page.bar("vscPanelBorderOuterWidth"), 150);
    EXPECT_EQ(page.label("lblPanelBorderOuterWidth").get_Caption(), QStringLiteral("150"));
    EXPECT_EQ(CLng(get("PanelBorderOuterWidth")), 6);
    EXPECT_TRUE(site.changes().contains(QStringLiteral("PanelOriginY")));
}

TEST_F(MeterPageTest, ColourAndAlphaEditorsGuardedAndPlain) {
    put("AnnularNum", Variant(std::int32_t(1)));
    pageAnnular& page = Open<pageAnnular>();
    const std::int32_t start = CLng(get("AnnularFillStartColor"));
    const std::int32_t end = CLng(get("AnnularFillEndColor"));
    EXPECT_EQ(page.text("txtAnnularFillStartColorAlpha").get_Text(), QStringLiteral("255"));

    // 300: the start colour's guard speaks, the end colour's is silent; neither writes.
    ui.answer(vbOK);
    Type(page.text("txtAnnularFillStartColorAlpha"), QStringLiteral("300"));
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Alpha Value should be 0-255"));
    Type(page.text("txtAnnularFillEndColorAlpha"), QStringLiteral("300"));
    EXPECT_EQ(ui.count(), 1u);
    EXPECT_EQ(CLng(get("AnnularFillStartColor")), start);
    EXPECT_EQ(CLng(get("AnnularFillEndColor")), end);
    EXPECT_FALSE(page.get_Changed());

    // Halves to even; the alpha bar is not moved by the text.
    const int barBefore = page.bar("vscAnnularFillStartColorAlpha").get_Value();
    Type(page.text("txtAnnularFillStartColorAlpha"), QStringLiteral("12.5"));
    EXPECT_EQ(std::uint32_t(CLng(get("AnnularFillStartColor"))) >> 24, 12u);
    Type(page.text("txtAnnularFillStartColorAlpha"), QStringLiteral("13.5"));
    EXPECT_EQ(std::uint32_t(CLng(get("AnnularFillStartColor"))) >> 24, 14u);
    EXPECT_EQ(page.bar("vscAnnularFillStartColorAlpha").get_Value(), barBefore);
    EXPECT_EQ(std::uint32_t(CLng(get("AnnularFillStartColor"))) & 0xFFFFFF,
              std::uint32_t(start) & 0xFFFFFF);

    // The alpha bar at 128: the text shows it, the colour takes it.
    Release(page.bar("vscAnnularFillEndColorAlpha"), 128);
    EXPECT_EQ(page.text("txtAnnularFillEndColorAlpha").get_Text(), QStringLiteral("128"));
    EXPECT_EQ(std::uint32_t(CLng(get("AnnularFillEndColor"))),
              (std::uint32_t(end) & 0xFFFFFF) | 0x80000000u);

    // A colour picked while the alpha text holds no number: shown, not written, changed.
    Type(page.text("txtAnnularFillStartColorAlpha"), QStringLiteral("x"));
    const std::int32_t kept = CLng(get("AnnularFillStartColor"));
    sheet->page(0)->put_Changed(false);
    ui.answerColor(0x00112233);
    test::Release(page.bar("vscAnnularFillStartColorAlpha"), barBefore); // muted: nothing
    page.button("cmdAnnularFillStartColor").button()->click();
    EXPECT_EQ(page.button("cmdAnnularFillStartColor").get_BackColor(), 0x00112233u);
    EXPECT_TRUE(page.get_Changed());
    // The bar move above wrote the alpha with the old face; the pick wrote nothing more.
    EXPECT_EQ(std::uint32_t(CLng(get("AnnularFillStartColor"))) & 0xFFFFFF,
              std::uint32_t(kept) & 0xFFFFFF);

    // The start angle typed as a real number: stored as typed, the bar rounded.
    Type(page.text("txtAnnularStartAngle"), QStringLiteral("45.5"));
    EXPECT_EQ(CDbl(get("AnnularStartAngle")), 45.5);
    EXPECT_EQ(page.bar("vscAnnularStartAngle").get_Value(), 46);
}

TEST_F(MeterPageTest, HandPageAnglesFramesAndSpinners) {
    put("FontNum", Variant(std::int32_t(3)));
    put("HandStartAngle", Variant(90.5));
    pageHand& page = Open<pageHand>();
    EXPECT_EQ(GetScaleMode(page.widget()), vbPixels);
    EXPECT_EQ(page.handFrame(2).get_Height(), 98); // 1470 twips
    EXPECT_EQ(page.text("txtHandStartAngle").get_Text(), QStringLiteral("90.5"));
    EXPECT_EQ(page.bar("vscHandStartAngle").get_Value(), 90);
    Type(page.text("txtHandStartAngle"), QStringLiteral("91.5"));
    EXPECT_EQ(CDbl(get("HandStartAngle")), 91.5);
    EXPECT_EQ(page.bar("vscHandStartAngle").get_Value(), 92);

    // The font index bar reaches FontNum - 1; the decimals bar writes the number.
    EXPECT_EQ(page.bar("vscHandDigitalFontID").get_Min(), 2);
    Release(page.bar("vscHandDigitalFontID"), 2);
    EXPECT_EQ(CLng(get("HandDigitalFontID")), 2);
    Release(page.bar("vscHandDigitalDecimals"), 10);
    EXPECT_EQ(CLng(get("HandDigitalDecimals")), 10);
    EXPECT_EQ(page.label("lblHandDigitalDecimals").get_Caption(), QStringLiteral("10"));

    // The frame buttons: one frame shown at 147 pixels, the others hidden, nothing written.
    EXPECT_TRUE(page.handFrame(0).get_Visible());
    EXPECT_FALSE(page.handFrame(2).get_Visible());
    site.clear();
    for (int twice = 0; twice < 2; ++twice) {
        page.cmdHandOtherSets[2].button()->click();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page.handFrame(i).get_Visible(), i == 2) << i;
        EXPECT_EQ(page.handFrame(2).get_Top(), 147); // the page is in pixels
        EXPECT_EQ(page.handFrame(2).widget()->y(), 147);
    }
    EXPECT_TRUE(site.changes().isEmpty());

    // The count list: Hand0 to Hand2, the last selected.
    Release(page.bar("vscHandNum"), 3);
    EXPECT_EQ(page.list("cmbHandID").get_ListCount(), 3);
    EXPECT_EQ(CLng(get("HandID")), 2);
}

TEST_F(MeterPageTest, TicPageNumbersLineCountAndAnEmptyList) {
    put("TicMinNumber", Variant(-2.5));
    pageTic& page = Open<pageTic>();
    EXPECT_EQ(page.text("txtTicMinNumber").get_Text(), QStringLiteral("-3"));
    Type(page.text("txtTicMaxNumber"), QStringLiteral("12.5"));
    EXPECT_EQ(CDbl(get("TicMaxNumber")), 12.5);
    EXPECT_EQ(page.text("txtTicMaxNumber").get_Text(), QStringLiteral("12.5"));
    Type(page.text("txtTicMaxNumber"), QStringLiteral("-"));
    EXPECT_EQ(CDbl(get("TicMaxNumber")), 12.5);

    // The line count: shown and written, never read back; 0 stays shown.
    Release(page.bar("vscTicLineNum"), 0);
    EXPECT_EQ(page.label("lblTicLineNum").get_Caption(), QStringLiteral("0"));
    EXPECT_EQ(CLng(get("TicLineNum")), 10);
    Release(page.bar("vscTicLineNum"), 40);
    EXPECT_EQ(CLng(get("TicLineNum")), 40);

    // The format text written as typed.
    Type(page.text("txtTicNumberFormat"), QStringLiteral("0.0"));
    EXPECT_EQ(get("TicNumberFormat").toString(), QStringLiteral("0.0"));

    // No tic sets: the index list empty and disabled.
    Release(page.bar("vscTicNum"), 0);
    EXPECT_EQ(CLng(get("TicNum")), 0);
    EXPECT_EQ(page.list("cmbTicID").get_ListCount(), 0);
    EXPECT_FALSE(page.list("cmbTicID").get_Enabled());
    EXPECT_EQ(page.text("txtTicNumberFormat").get_Text(), QString());
}

TEST_F(MeterPageTest, BackgroundPageWritesAutoResize) {
    meter::pageBackGround& page = Open<meter::pageBackGround>();
    EXPECT_EQ(page.chkAutoResize.get_Value(), 1); // a new Meter follows its size
    page.chkAutoResize.box()->click();
    EXPECT_EQ(get("AutoResize").toBoolean(), VariantFalse);
    EXPECT_TRUE(page.get_Changed());
    EXPECT_TRUE(site.changes().contains(QStringLiteral("AutoResize")));
}

TEST_F(MeterPageTest, SnapshotsOfThePagesForAPersonToLookAt) {
    put("AnnularNum", Variant(std::int32_t(2)));
    auto shot = [](PropertyPage& p, const char* name) {
        EXPECT_FALSE(
            test::WriteSnapshot(p.widget()->grab().toImage(), QString::fromLatin1(name)).isEmpty());
    };
    shot(Open<pagePanel>(), "meter_page_panel");
    shot(Open<pageTic>(), "meter_page_tic");
    shot(Open<pageAnnular>(), "meter_page_annular");
    shot(Open<meter::pageBackGround>(), "meter_page_background");
    pageHand& hand = Open<pageHand>();
    for (int i = 0; i < 4; ++i) {
        hand.ShowHandFrame(i);
        shot(hand, QByteArray("meter_page_hand_" + QByteArray::number(i)).constData());
    }
}

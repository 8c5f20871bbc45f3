// The Meter's element pages in a property sheet on a hosted Meter: every field names a Meter
// property of its type; the kit's kinds as the pages use them (pairs, hundredths, colour and
// alpha, spinners, count and index lists); the hand page's frames; the background page's
// AutoResize; the sheet's pages in tab order; each page's controls, labels and frames at their
// places, none over another, across an edge or too small for its text; snapshots of every page.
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

// ---- the pages at their places ----------------------------------------------------------------

TEST_F(MeterPageTest, PanelPageAtItsPlaces) {
    pagePanel& page = Open<pagePanel>();
    const std::vector<pages::Place> places{
        {"lblPanelNum", 1035, 375, 435, 300},
        {"vscPanelNum", 1470, 360, 330, 300},
        {"vscPanelNumCaption", 540, 420, 495, 210},
        {"cmbPanelID", 1035, 735, 1050, 330},
        {"cmbPanelIDCaption", 540, 795, 495, 210},
        {"txtPanelLeft", 3000, 345, 435, 315},
        {"vscPanelLeft", 3435, 345, 330, 300},
        {"vscPanelLeftCaption", 2510, 390, 435, 210},
        {"txtPanelTop", 3000, 705, 435, 315},
        {"vscPanelTop", 3435, 690, 330, 300},
        {"txtPanelWidth", 3000, 1065, 435, 315},
        {"vscPanelWidth", 3435, 1065, 330, 300},
        {"txtPanelHeight", 3000, 1425, 435, 315},
        {"vscPanelHeight", 3435, 1425, 330, 300},
        {"vscPanelHeightCaption", 2510, 1470, 480, 210},
        {"txtPanelOriginX", 4800, 345, 435, 315},
        {"vscPanelOriginX", 5235, 345, 330, 300},
        {"vscPanelOriginXCaption", 4160, 390, 600, 210},
        {"txtPanelOriginY", 4800, 705, 435, 315},
        {"vscPanelOriginY", 5235, 705, 330, 300},
        {"cmbPanelEffect", 4800, 1065, 1035, 330},
        {"cmbPanelEffectCaption", 4160, 1125, 495, 210},
        {"chkPanelVisible", 4185, 1455, 1020, 255},
        {"cmdPanelFillStartColor", 1725, 1890, 375, 330},
        {"cmdPanelFillStartColorCaption", 525, 1950, 1155, 210},
        {"txtPanelFillStartColorAlpha", 2820, 1890, 435, 315},
        {"txtPanelFillStartColorAlphaCaption", 2160, 1935, 660, 210},
        {"vscPanelFillStartColorAlpha", 3255, 1890, 330, 300},
        {"cmdPanelFillEndColor", 1725, 2265, 375, 330},
        {"txtPanelFillEndColorAlpha", 2820, 2265, 435, 315},
        {"vscPanelFillEndColorAlpha", 3255, 2265, 330, 300},
        {"cmbPanelGradientMode", 4530, 1875, 1305, 330},
        {"cmbPanelGradientModeCaption", 3690, 1935, 825, 210},
        {"cmdPanelPicture", 3690, 2250, 2130, 330},
        // The border frame and its controls, from the frame's corner.
        {"fraPanelBorder", 420, 2700, 5415, 1830},
        {"cmbPanelBorderShape", 1005, 255, 1155, 330},
        {"cmbPanelBorderShapeCaption", 150, 315, 495, 210},
        {"cmbPanelBorderMode", 1005, 615, 1155, 330},
        {"cmbPanelBorderGradientMode", 1005, 975, 1155, 330},
        {"lblPanelBorderOuterWidth", 3570, 255, 435, 300},
        {"vscPanelBorderOuterWidth", 4005, 255, 330, 300},
        {"vscPanelBorderOuterWidthCaption", 2370, 300, 660, 210},
        {"lblPanelBorderInnerWidth", 3570, 615, 435, 300},
        {"vscPanelBorderInnerWidth", 4005, 615, 330, 300},
        {"cmdPanelBorderFillStartColor", 3570, 975, 375, 330},
        {"cmdPanelBorderFillEndColor", 3570, 1365, 375, 330},
        {"cmdPanelBorderFillEndColorCaption", 2370, 1425, 1155, 210},
    };
    test::ExpectAtPlaces(page, places);
    EXPECT_EQ(page.frame("fraPanelBorder").widget(),
              page.find("cmbPanelBorderMode")->widget()->parentWidget());
    test::ExpectLaidOutCleanly(page.widget());
    // Placed anew, the pairs still drive each other.
    Release(page.bar("vscPanelLeft"), 12);
    EXPECT_EQ(page.text("txtPanelLeft").get_Text(), QStringLiteral("12"));
    EXPECT_EQ(CLng(get("PanelLeft")), 12);
}

TEST_F(MeterPageTest, TicPageAtItsPlacesWithTheLineRadiusBarBeforeItsText) {
    pageTic& page = Open<pageTic>();
    const std::vector<pages::Place> places{
        {"vscTicNum", 1245, 255, 330, 300},
        {"lblTicNum", 810, 270, 435, 300},
        {"vscTicNumCaption", 300, 315, 495, 210},
        {"cmbTicID", 810, 600, 1050, 330},
        {"cmbTicPanelID", 810, 960, 1050, 330},
        {"cmbTicPanelIDCaption", 300, 1020, 495, 210},
        {"txtTicMaxNumber", 2955, 270, 1140, 315},
        {"txtTicMaxNumberCaption", 2250, 315, 660, 210},
        {"txtTicMinNumber", 2955, 615, 1140, 315},
        {"cmbTicDirection", 2955, 960, 1155, 330},
        {"txtTicStartAngle", 5205, 255, 435, 315},
        {"vscTicStartAngle", 5640, 255, 330, 300},
        {"vscTicStartAngleCaption", 4335, 300, 825, 210},
        {"txtTicSpanAngle", 5205, 600, 435, 315},
        {"vscTicSpanAngle", 5640, 600, 330, 300},
        {"lblTicLineNum", 5205, 945, 435, 300},
        {"vscTicLineNum", 5640, 930, 330, 300},
        {"cmbTicShape", 810, 1440, 1080, 330},
        {"txtTicLineWidth", 2955, 1455, 435, 315},
        {"vscTicLineWidth", 3390, 1455, 330, 300},
        {"txtTicMajorNum", 5205, 1440, 435, 315},
        {"vscTicMajorNum", 5640, 1440, 330, 300},
        {"hscTicLineRadius", 810, 1815, 675, 300},
        {"txtTicLineRadius", 1455, 1815, 435, 315},
        {"hscTicLineRadiusCaption", 300, 1860, 495, 210},
        {"txtTicLineLength", 2955, 1815, 435, 315},
        {"vscTicLineLength", 3390, 1815, 330, 300},
        {"chkTicMajorVisible", 4365, 1845, 1500, 255},
        {"cmdTicFillStartColor", 1500, 2325, 375, 330},
        {"txtTicFillStartColorAlpha", 2610, 2325, 435, 315},
        {"txtTicFillStartColorAlphaCaption", 1965, 2370, 645, 210},
        {"vscTicFillStartColorAlpha", 3045, 2325, 330, 300},
        {"cmdTicFillEndColor", 1500, 2700, 375, 330},
        {"txtTicFillEndColorAlpha", 2610, 2700, 435, 315},
        {"vscTicFillEndColorAlpha", 3045, 2700, 330, 300},
        {"cmbTicGradientMode", 4680, 2325, 1305, 330},
        {"cmbTicGradientModeCaption", 3830, 2385, 825, 210},
        {"txtTicShadowWidth", 4680, 2715, 435, 315},
        {"vscTicShadowWidth", 5115, 2700, 330, 300},
        {"cmdTicBorderColor", 1500, 3075, 375, 330},
        {"cmdTicBorderColorCaption", 300, 3135, 825, 210},
        {"txtTicBorderWidth", 4680, 3105, 435, 315},
        {"vscTicBorderWidth", 5115, 3105, 330, 300},
        // The numbers' frame and its controls, from the frame's corner.
        {"fraTicNumber", 270, 3480, 5745, 1065},
        {"txtTicNumberRadius", 630, 240, 435, 315},
        {"vscTicNumberRadius", 1065, 240, 330, 300},
        {"vscTicNumberRadiusCaption", 135, 285, 495, 210},
        {"lblTicNumberFontID", 2625, 255, 435, 300},
        {"vscTicNumberFontID", 3060, 255, 330, 300},
        {"vscTicNumberFontIDCaption", 1775, 300, 825, 210},
        {"txtTicNumberFormat", 2625, 600, 780, 315},
        {"cmdTicNumberColor", 630, 600, 375, 330},
        {"chkTicNumerical", 3810, 285, 1125, 255},
        {"chkTicNumberRotateEnabled", 3810, 615, 1380, 255},
    };
    test::ExpectAtPlaces(page, places);
    EXPECT_EQ(page.frame("fraTicNumber").widget(),
              page.find("txtTicNumberFormat")->widget()->parentWidget());
    // The line radius bar reaches 30 twips into its text box, as the form lays them.
    test::ExpectLaidOutCleanly(page.widget(), {{"hscTicLineRadius", "txtTicLineRadius"}});
    Release(page.bar("hscTicLineRadius"), 45);
    EXPECT_EQ(page.text("txtTicLineRadius").get_Text(), QStringLiteral("0.45"));
    EXPECT_EQ(CDbl(get("TicLineRadius")), 0.45);
}

TEST_F(MeterPageTest, AnnularPageAtItsPlacesWithTheRadiusBarBeforeItsText) {
    put("AnnularNum", Variant(std::int32_t(1)));
    pageAnnular& page = Open<pageAnnular>();
    const std::vector<pages::Place> places{
        {"lblAnnularNum", 1290, 375, 435, 300},
        {"vscAnnularNum", 1725, 360, 330, 300},
        {"vscAnnularNumCaption", 400, 420, 495, 210},
        {"cmbAnnularID", 1290, 720, 1050, 330},
        {"cmbAnnularPanelID", 1290, 1095, 1050, 330},
        {"cmbAnnularPanelIDCaption", 400, 1155, 825, 210},
        {"txtAnnularStartAngle", 1290, 1590, 435, 315},
        {"vscAnnularStartAngle", 1725, 1590, 330, 300},
        {"txtAnnularSpanAngle", 1290, 1950, 435, 315},
        {"vscAnnularSpanAngle", 1725, 1935, 330, 300},
        {"txtAnnularStartWidth", 1290, 2310, 435, 315},
        {"vscAnnularStartWidth", 1725, 2310, 330, 300},
        {"txtAnnularEndWidth", 1290, 2670, 435, 315},
        {"vscAnnularEndWidth", 1725, 2670, 330, 300},
        {"vscAnnularEndWidthCaption", 400, 2715, 825, 210},
        {"cmdAnnularFillStartColor", 3615, 1590, 375, 330},
        {"cmdAnnularFillStartColorCaption", 2380, 1650, 1155, 210},
        {"txtAnnularFillStartColorAlpha", 4860, 1590, 435, 315},
        {"txtAnnularFillStartColorAlphaCaption", 4185, 1635, 660, 210},
        {"vscAnnularFillStartColorAlpha", 5295, 1590, 330, 300},
        {"cmdAnnularFillEndColor", 3615, 1950, 375, 330},
        {"txtAnnularFillEndColorAlpha", 4860, 1950, 435, 315},
        {"vscAnnularFillEndColorAlpha", 5295, 1950, 330, 300},
        {"cmbAnnularGradientMode", 3600, 2310, 1425, 330},
        {"hscAnnularRadius", 3600, 2670, 1020, 300},
        {"txtAnnularRadius", 4605, 2670, 435, 315},
        {"hscAnnularRadiusCaption", 2380, 2715, 495, 210},
        {"cmdAnnularBorderColor", 1305, 3195, 375, 330},
        {"txtAnnularBorderWidth", 1290, 3570, 435, 315},
        {"vscAnnularBorderWidth", 1725, 3570, 330, 300},
        {"txtAnnularShadowWidth", 1290, 3930, 435, 315},
        {"vscAnnularShadowWidth", 1725, 3930, 330, 300},
        {"vscAnnularShadowWidthCaption", 400, 3975, 825, 210},
    };
    test::ExpectAtPlaces(page, places);
    // The radius bar reaches 15 twips into its text box, as the form lays them.
    test::ExpectLaidOutCleanly(page.widget(), {{"hscAnnularRadius", "txtAnnularRadius"}});
    Release(page.bar("hscAnnularRadius"), 120);
    EXPECT_EQ(page.text("txtAnnularRadius").get_Text(), QStringLiteral("1.20"));
    EXPECT_EQ(CDbl(get("AnnularRadius")), 1.2);
}

// The rotor frame at its places: three rows, the colours and the gradient list at the left, the
// widths and the reflection list in the middle, the check boxes just right of the width bars and
// the picture button under them inside the frame's right edge. Every frame of the page, shown
// by its button, has no control over another or across its edge.
TEST_F(MeterPageTest, HandPageRotorFrameAtItsPlacesAndEveryFrameClear) {
    pageHand& page = Open<pageHand>();
    page.ShowHandFrame(2);
    const std::vector<pages::Place> places{
        {"cmdHandRotorFillStartColorCaption", 120, 345, 1200, 225},
        {"cmdHandRotorFillStartColor", 1320, 300, 375, 330},
        {"txtHandRotorFillStartColorAlphaCaption", 1800, 345, 720, 225},
        {"txtHandRotorFillStartColorAlpha", 2520, 300, 435, 285},
        {"vscHandRotorFillStartColorAlpha", 2955, 300, 255, 300},
        {"cmdHandRotorFillEndColor", 1320, 690, 375, 330},
        {"txtHandRotorFillEndColorAlpha", 2520, 690, 435, 285},
        {"vscHandRotorFillEndColorAlpha", 2955, 690, 255, 300},
        {"cmbHandRotorGradientModeCaption", 120, 1125, 1200, 225},
        {"cmbHandRotorGradientMode", 1320, 1080, 1500, 330},
        {"vscHandRotorWidthCaption", 3250, 345, 900, 225},
        {"txtHandRotorWidth", 4150, 300, 720, 285},
        {"vscHandRotorWidth", 4930, 300, 255, 300},
        {"txtHandRotorBorderWidth", 4150, 690, 720, 285},
        {"vscHandRotorBorderWidth", 4930, 690, 255, 300},
        {"cmbHandRotorReflectionStyleCaption", 3250, 1125, 900, 225},
        {"cmbHandRotorReflectionStyle", 4150, 1080, 1000, 330},
        // 5205: one pixel clear of the width bars, three inside the frame's right edge.
        {"chkHandRotorOnTop", 5205, 315, 750, 255},
        {"chkHandRotorVisible", 5205, 705, 750, 255},
        {"cmdHandRotorPicture", 5250, 1080, 700, 330},
    };
    test::ExpectAtPlaces(page, places);
    EXPECT_EQ(page.handFrame(2).widget()->size(), QSize(400, 98)); // 6000 x 1470 twips
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        page.ShowHandFrame(i);
        test::ExpectLaidOutCleanly(page.widget());
    }
    // Placed anew, the check boxes still write.
    page.check("chkHandRotorVisible").box()->click();
    EXPECT_EQ(get("HandRotorVisible").toBoolean(), VariantFalse);
}

TEST_F(MeterPageTest, BackgroundPageAtItsPlacesInArial825) {
    meter::pageBackGround& page = Open<meter::pageBackGround>();
    EXPECT_EQ(page.widget()->size(), QSize(420, 322)); // 6300 x 4830 twips
    EXPECT_EQ(page.widget()->font().pointSizeF(), 8.25);
    EXPECT_TRUE(page.cmdBackPicture.qfont().bold());
    EXPECT_EQ(page.cmdBackPicture.qfont().pointSizeF(), 9);
    test::ExpectAtTwips({
        {page.fraBack.widget(), 870, 240, 4515, 1125},
        {page.cmdBackFillStartColor.widget(), 1365, 240, 375, 330},
        {page.lblBackFillStartColorCaption.widget(), 135, 300, 1155, 210},
        {page.cmdBackFillEndColor.widget(), 1365, 660, 375, 330},
        {page.lblBackFillEndColorCaption.widget(), 150, 720, 1155, 210},
        {page.cmbBackGradientMode.widget(), 3240, 240, 1155, 330},
        {page.lblBackGradientModeCaption.widget(), 2385, 300, 825, 210},
        {page.cmdBackPicture.widget(), 2385, 660, 1995, 330},
        {page.chkBackTransparent.widget(), 135, 1110, 1755, 255},
        {page.fraBorder.widget(), 870, 1425, 4515, 2535},
        {page.lblOutLineWidth.widget(), 1290, 240, 435, 300},
        {page.vscOutLineWidth.widget(), 1725, 240, 330, 300},
        {page.lblOutLineWidthCaption.widget(), 150, 285, 990, 210},
        {page.lblInLineWidth.widget(), 1290, 585, 435, 300},
        {page.vscInLineWidth.widget(), 1725, 585, 330, 300},
        {page.lblInLineWidthCaption.widget(), 165, 630, 990, 210},
        {page.lblBorderWidth.widget(), 1290, 930, 435, 300},
        {page.vscBorderWidth.widget(), 1725, 930, 330, 300},
        {page.cmdBorderLight.widget(), 1305, 1290, 375, 330},
        {page.lblBorderLightCaption.widget(), 150, 1350, 495, 210},
        {page.cmdBorderShadow.widget(), 1305, 1680, 375, 330},
        {page.cmdBorderColor.widget(), 1305, 2070, 375, 330},
        {page.lblBorderColorCaption.widget(), 150, 2130, 825, 210},
        {page.cmbOutLineStyle.widget(), 3240, 240, 1155, 330},
        {page.lblOutLineStyleCaption.widget(), 2190, 300, 825, 210},
        {page.cmbInLineStyle.widget(), 3240, 705, 1155, 330},
        {page.cmbBorderShape.widget(), 3240, 1155, 1155, 330},
        {page.cmbBorderMode.widget(), 3240, 1620, 1155, 330},
        {page.lblBorderModeCaption.widget(), 2190, 1680, 825, 210},
        {page.cmbBorderGradientMode.widget(), 3255, 2070, 1155, 330},
        {page.lblBorderGradientModeCaption.widget(), 2190, 2130, 825, 210},
        {page.cmbGraphicSmooth.widget(), 1740, 4050, 1155, 330},
        {page.lblGraphicSmoothCaption.widget(), 870, 4080, 825, 210},
        {page.cmbEffect.widget(), 4140, 4050, 1155, 330},
        {page.lblEffectCaption.widget(), 3615, 4065, 495, 210},
        {page.chkAutoResize.widget(), 870, 4455, 1920, 255},
    });
    // "边框方式：" beside its list in the border frame, the right column.
    EXPECT_EQ(page.lblBorderModeCaption.get_Caption(), QStringLiteral("边框方式："));
    EXPECT_EQ(page.lblBorderModeCaption.widget()->parentWidget(), page.fraBorder.widget());
    // The hidden transparency box stands past the bottom of its frame, as the form has it.
    EXPECT_FALSE(page.chkBackTransparent.get_Visible());
    test::ExpectLaidOutCleanly(page.widget());
    // Placed anew, the width bars still show and write.
    Release(page.vscBorderWidth, 1000);
    EXPECT_EQ(page.lblBorderWidth.get_Caption(), QStringLiteral("1000"));
    EXPECT_EQ(CLng(get("BorderWidth")), 1000);
}

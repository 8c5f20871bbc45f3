// The Gauge's element pages in a property sheet on a hosted Gauge: every field names a Gauge
// property of its type; the pages in the Gauge's tab order; the panel page's number fields and
// places in hundredths; the band page's pairs, guarded and plain alphas and picture; the pointer
// page's shape list that follows the type; the tic page's numbers, line count and guarded
// alphas; the panel, band and tic pages' controls, labels and frames at their places, none
// overlapping, none cut, none past its container's edge; snapshots of every page.
#include "gauge/element_pages.h"
#include "gauge/gauge.h"
#include "platform/runtime/convert.h"
#include "shared/about.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"
#include "shared/tests/page_sheet_fixture.h"
#include "shared/tests/page_test_support.h"
#include "tests/support/picture_files.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"

#include <QPushButton>

#include <algorithm>
#include <set>
#include <utility>

#include <gtest/gtest.h>

using namespace vgk;
using namespace vgk::gauge;
using vgk::test::Keys;
using vgk::test::Pick;
using vgk::test::Release;
using vgk::test::Type;

namespace {

using GaugePageTest = test::PageSheetTest<Gauge, gauge::pagePanel, pageBand, gauge::pageTic,
                                          pagePointer, vgk::pageBackGround>;

QStringList Items(const ComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.get_ListCount(); ++i)
        items << box.List(i);
    return items;
}

std::uint32_t Bits(const Variant& v) {
    return std::uint32_t(CLng(v));
}

// Every control of the page stands at its place in `places` and has one there; the page and its
// frames laid out cleanly but for the pairs in `overlapping`.
void ExpectPlacedAt(const pages::ChartPage& page, const std::vector<pages::Place>& places,
                    const std::set<std::pair<QString, QString>>& overlapping = {}) {
    test::ExpectAtPlaces(page, places);
    test::ExpectEveryControlPlaced(page, places);
    test::ExpectLaidOutCleanly(page.widget(), overlapping);
}

} // namespace

TEST(GaugePageTables, EveryFieldNamesAGaugePropertyOfItsType) {
    std::vector<std::unique_ptr<pages::ChartPage>> all;
    all.push_back(std::make_unique<gauge::pagePanel>());
    all.push_back(std::make_unique<pageBand>());
    all.push_back(std::make_unique<gauge::pageTic>());
    all.push_back(std::make_unique<pagePointer>());
    for (const auto& page : all) {
        test::ExpectFieldsBound(Gauge::Table(), *page);
        EXPECT_EQ(page->widget()->font().pointSizeF(), 8.25);
    }
}

TEST_F(GaugePageTest, TheSheetListsTheGaugesPagesInTabOrderWithClassIdsOfTheirOwn) {
    const std::vector<QUuid>& ids = Gauge::classIdentity().propertyPages;
    ASSERT_GE(ids.size(), 8u);
    EXPECT_EQ(ids.front(), pageVGK::classIdentity().classId);
    const std::vector<QUuid> last{vgk::pageBackGround::classIdentity().classId,
                                  gauge::pagePanel::classIdentity().classId,
                                  pageBand::classIdentity().classId,
                                  gauge::pageTic::classIdentity().classId,
                                  pagePointer::classIdentity().classId,
                                  pageCaption::classIdentity().classId,
                                  pageFont::classIdentity().classId};
    EXPECT_EQ(std::vector<QUuid>(ids.end() - 7, ids.end()), last);
    // None is one of the Meter's: the Meter's pages have other ids.
    for (const QUuid& id : std::vector<QUuid>(ids.end() - 6, ids.end() - 2))
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1);
    EXPECT_NE(gauge::pagePanel::classIdentity().classId,
              QUuid(QStringLiteral("{9C4D2A7E-3B81-4F56-A0E9-71D5C8B2F364}")));

    // The background page and the element pages opened together: filling them writes nothing.
    put("BandNum", Variant(std::int32_t(1)));
    site.clear();
    PropertySheet whole({control}, std::vector<QUuid>(ids.end() - 7, ids.end() - 2));
    ASSERT_EQ(whole.pageCount(), 5) << whole.errors().join("; ").toStdString();
    const QStringList captions{"背景", "表盘", "区域", "刻度", "指针"};
    for (int i = 0; i < whole.pageCount(); ++i)
        EXPECT_EQ(whole.tabCaption(i), captions[i]);
    EXPECT_TRUE(site.changes().isEmpty()) << site.changes().join(",").toStdString();
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(GaugePageTest, PanelPageShowsTheDefaultsAndEditsRangeAndPlace) {
    gauge::pagePanel& page = Open<gauge::pagePanel>();
    EXPECT_EQ(page.text("txtPanelMax").get_Text(), QStringLiteral("10.00"));
    EXPECT_EQ(page.text("txtPanelMin").get_Text(), QStringLiteral("0.00"));
    EXPECT_EQ(page.list("cmbPanelOrientation").get_Text(), QStringLiteral("0-水平"));
    EXPECT_EQ(page.list("cmbPanelDirection").get_Text(), QStringLiteral("0-向前"));
    EXPECT_EQ(Items(page.list("cmbPanelDirection")), GaugeDirectionTexts());
    EXPECT_EQ(page.text("txtPanelStart").get_Text(), QStringLiteral("0.10"));
    EXPECT_EQ(page.bar("hscPanelStart").get_Value(), 10);
    EXPECT_EQ(page.text("txtPanelStop").get_Text(), QStringLiteral("0.90"));
    EXPECT_EQ(page.bar("hscPanelStop").get_Value(), 90);

    // The stop bar onto the start: the text shows the bar, the control keeps its stop; typing
    // the start's value keeps it too and brings the bar back to the kept stop.
    Release(page.bar("hscPanelStop"), 10);
    EXPECT_EQ(page.text("txtPanelStop").get_Text(), QStringLiteral("0.10"));
    EXPECT_EQ(CDbl(get("PanelStop")), 0.9);
    Type(page.text("txtPanelStop"), QStringLiteral("0.1"));
    EXPECT_EQ(CDbl(get("PanelStop")), 0.9);
    EXPECT_EQ(page.bar("hscPanelStop").get_Value(), 90);
    EXPECT_EQ(page.text("txtPanelStop").get_Text(), QStringLiteral("0.1"));

    // The bar in hundredths: 40 shows 0.40 and writes 0.4.
    Release(page.bar("hscPanelStop"), 40);
    EXPECT_EQ(page.text("txtPanelStop").get_Text(), QStringLiteral("0.40"));
    EXPECT_EQ(CDbl(get("PanelStop")), 0.4);
    // A typed fraction keeps its precision.
    Type(page.text("txtPanelStart"), QStringLiteral("0.333"));
    EXPECT_EQ(CDbl(get("PanelStart")), 0.333);
    EXPECT_EQ(page.bar("hscPanelStart").get_Value(), 33);

    // The number fields write every keystroke, each against the other end: 20 typed into the
    // minimum while the maximum is 10 writes 2 and keeps it.
    Keys(page.text("txtPanelMin"), QStringLiteral("20"));
    EXPECT_EQ(CDbl(get("PanelMin")), 2.0);
    Keys(page.text("txtPanelMax"), QStringLiteral("250"));
    EXPECT_EQ(CDbl(get("PanelMax")), 250.0);
    page.put_Changed(false);
    Type(page.text("txtPanelMax"), QStringLiteral("-"));
    EXPECT_EQ(CDbl(get("PanelMax")), 250.0);
    EXPECT_FALSE(page.get_Changed());

    Pick(page.list("cmbPanelOrientation"), 1);
    EXPECT_EQ(CLng(get("PanelOrientation")), 1);
    EXPECT_TRUE(site.changes().contains(QStringLiteral("PanelOrientation")));

    // Three panels: the last selected, showing a new panel's defaults; 0 springs back.
    Release(page.bar("vscPanelNum"), 3);
    EXPECT_EQ(Items(page.list("cmbPanelID")), (QStringList{"Panel0", "Panel1", "Panel2"}));
    EXPECT_EQ(CLng(get("PanelID")), 2);
    EXPECT_EQ(page.text("txtPanelMax").get_Text(), QStringLiteral("10.00"));
    EXPECT_EQ(page.bar("hscPanelStop").get_Value(), 90);
    Release(page.bar("vscPanelNum"), 0);
    EXPECT_EQ(CLng(get("PanelNum")), 3);
    EXPECT_EQ(page.bar("vscPanelNum").get_Value(), 3);

    // No colour or picture button: the page never makes its dialog.
    EXPECT_EQ(page.dialog(), nullptr);
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(GaugePageTest, BandPageZeroAnswersPairsInHundredthsAndAlphas) {
    gauge::pageBand& page = Open<pageBand>();
    // No bands: the index list empty and disabled, the control's zero answers shown.
    EXPECT_EQ(page.list("cmbBandID").get_ListCount(), 0);
    EXPECT_FALSE(page.list("cmbBandID").get_Enabled());
    EXPECT_EQ(page.text("txtBandInner").get_Text(), QStringLiteral("0.00"));
    EXPECT_EQ(page.text("txtBandStop").get_Text(), QStringLiteral("0.00"));
    EXPECT_EQ(page.list("cmbBandShape").get_Text(), QStringLiteral("0-无"));
    EXPECT_EQ(page.text("txtBandFillStartColorAlpha").get_Text(), QStringLiteral("0"));

    Release(page.bar("vscBandNum"), 1);
    EXPECT_EQ(CLng(get("BandNum")), 1);
    EXPECT_EQ(Items(page.list("cmbBandID")), QStringList{"Band0"});
    EXPECT_EQ(Items(page.list("cmbBandShape")), BandShapeTexts());
    EXPECT_EQ(page.list("cmbBandShape").get_Text(), QStringLiteral("1-矩形"));
    EXPECT_EQ(page.text("txtBandStop").get_Text(), QStringLiteral("10.00"));

    // The outer bar in hundredths: 75 shows 0.75 and writes it.
    Release(page.bar("vscBandOuter"), 75);
    EXPECT_EQ(page.text("txtBandOuter").get_Text(), QStringLiteral("0.75"));
    EXPECT_EQ(CDbl(get("BandOuter")), 0.75);
    // 1.8 typed: the control takes it, the bar cannot show it and stays; the page is not marked.
    page.put_Changed(false);
    Type(page.text("txtBandOuter"), QStringLiteral("1.8"));
    EXPECT_EQ(CDbl(get("BandOuter")), 1.8);
    EXPECT_EQ(page.bar("vscBandOuter").get_Value(), 75);
    EXPECT_FALSE(page.get_Changed());
    // -0.5 is taken; the bar, 0 to 100, keeps its place.
    const int inner = page.bar("vscBandInner").get_Value();
    Type(page.text("txtBandInner"), QStringLiteral("-0.5"));
    EXPECT_EQ(CDbl(get("BandInner")), -0.5);
    EXPECT_EQ(page.bar("vscBandInner").get_Value(), inner);

    // The start field: any number, stored as typed, shown with two decimals at the next load
    // (without a redraw, which would clamp it into the panel's range).
    put("AutoRedraw", Variant(false));
    Type(page.text("txtBandStart"), QStringLiteral("1234.567"));
    EXPECT_EQ(CDbl(get("BandStart")), 1234.567);
    page.Load();
    EXPECT_EQ(page.text("txtBandStart").get_Text(), QStringLiteral("1234.57"));
    EXPECT_EQ(page.text("txtBandInner").get_Text(), QStringLiteral("-0.50"));

    // Border width in whole numbers, 0 to 10 on the bar.
    Release(page.bar("vscBandBorderWidth"), 7);
    EXPECT_EQ(page.text("txtBandBorderWidth").get_Text(), QStringLiteral("7"));
    EXPECT_EQ(CLng(get("BandBorderWidth")), 7);

    // Alpha 300: silent on the end colour, the message on the start colour; nothing written.
    const std::uint32_t start = Bits(get("BandFillStartColor"));
    const std::uint32_t end = Bits(get("BandFillEndColor"));
    page.put_Changed(false);
    Type(page.text("txtBandFillEndColorAlpha"), QStringLiteral("300"));
    EXPECT_EQ(ui.count(), 0u);
    ui.answer(vbOK);
    Type(page.text("txtBandFillStartColorAlpha"), QStringLiteral("300"));
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Alpha Value should be 0-255"));
    EXPECT_EQ(Bits(get("BandFillStartColor")), start);
    EXPECT_EQ(Bits(get("BandFillEndColor")), end);
    EXPECT_FALSE(page.get_Changed());
    Type(page.text("txtBandFillEndColorAlpha"), QStringLiteral("128"));
    EXPECT_EQ(Bits(get("BandFillEndColor")), (end & 0xFFFFFFu) | 0x80000000u);

    // The border colour button writes the chosen colour opaque, whatever alpha it had.
    put("BandBorderColor", Variant(std::int32_t(0x40000000)));
    ui.answerColor(0x00112233);
    page.button("cmdBandBorderColor").button()->click();
    EXPECT_EQ(Bits(get("BandBorderColor")), 0xFF332211u);

    // The picture button writes the chosen path; a fill colour written from the page drops it.
    test::TempDir dir;
    const QString picture = dir.file(QStringLiteral("band.bmp"));
    ASSERT_TRUE(test::WriteFileBytes(picture, test::MakeBmp(8, 8)));
    ui.answerOpen(picture);
    page.button("cmdBandPicture").button()->click();
    EXPECT_EQ(get("BandPictureFile").toString(), picture);
    EXPECT_EQ(page.button("cmdBandPicture").get_Width(), 1740);
    Release(page.bar("vscBandFillStartColorAlpha"), 200);
    EXPECT_EQ(get("BandPictureFile").toString(), QString());
    EXPECT_EQ(Bits(get("BandFillStartColor")) >> 24, 200u);
}

TEST_F(GaugePageTest, PointerPageShapeListFollowsTheTypeList) {
    put("PointerShape", Variant(std::int32_t(5)));
    put("PointerValue", Variant(4.0));
    pagePointer& page = Open<pagePointer>();
    EXPECT_EQ(GetScaleMode(page.widget()), vbPixels);
    ComboBox& shapes = page.list("cmbPointerShape");
    EXPECT_EQ(page.list("cmbPointerType").get_Text(), QStringLiteral("0-数值型"));
    EXPECT_EQ(Items(shapes), GaugeMarkShapeTexts());
    EXPECT_EQ(shapes.get_Text(), QStringLiteral("5-梯形"));
    EXPECT_TRUE(page.text("txtPointerValue").get_Enabled());
    EXPECT_FALSE(page.text("txtPointerStart").get_Enabled());
    EXPECT_EQ(page.text("txtPointerWidth").get_Text(), QStringLiteral("10"));

    // "1-范围型" picked: type 1 and shape 1 written, the six band shapes listed, the value and
    // width texts off, start and stop on, the width bar left enabled; nothing else reset.
    Pick(page.list("cmbPointerType"), 1);
    EXPECT_EQ(CLng(get("PointerType")), 1);
    EXPECT_EQ(CLng(get("PointerShape")), 1);
    EXPECT_EQ(Items(shapes), BandShapeTexts());
    EXPECT_EQ(shapes.get_Text(), QStringLiteral("1-矩形"));
    EXPECT_FALSE(page.text("txtPointerValue").get_Enabled());
    EXPECT_FALSE(page.text("txtPointerWidth").get_Enabled());
    EXPECT_TRUE(page.text("txtPointerStart").get_Enabled());
    EXPECT_TRUE(page.text("txtPointerStop").get_Enabled());
    EXPECT_TRUE(page.bar("vscPointerWidth").get_Enabled());
    EXPECT_EQ(CDbl(get("PointerValue")), 4.0);
    EXPECT_TRUE(page.get_Changed());
    EXPECT_TRUE(site.changes().contains(QStringLiteral("PointerShape")));
    // The width bar still writes a range pointer's width.
    Release(page.bar("vscPointerWidth"), 30);
    EXPECT_EQ(CLng(get("PointerWidth")), 30);

    // A range pointer of shape 7 loads "1-矩形" and keeps its shape.
    put("PointerShape", Variant(std::int32_t(7)));
    page.Load();
    EXPECT_EQ(shapes.get_Text(), QStringLiteral("1-矩形"));
    EXPECT_EQ(CLng(get("PointerShape")), 7);

    // Back to a value pointer: eight shapes, shape 1 again.
    Pick(page.list("cmbPointerType"), 0);
    EXPECT_EQ(CLng(get("PointerType")), 0);
    EXPECT_EQ(CLng(get("PointerShape")), 1);
    EXPECT_EQ(shapes.get_ListCount(), 8);
    EXPECT_TRUE(page.text("txtPointerValue").get_Enabled());

    // The value is clamped by the control; the text is not corrected.
    Type(page.text("txtPointerValue"), QStringLiteral("500"));
    EXPECT_EQ(CDbl(get("PointerValue")), 10.0);
    EXPECT_EQ(page.text("txtPointerValue").get_Text(), QStringLiteral("500"));
    // A width the bar cannot show is stored, the bar stays.
    Type(page.text("txtPointerWidth"), QStringLiteral("250"));
    EXPECT_EQ(CLng(get("PointerWidth")), 250);
    EXPECT_EQ(page.bar("vscPointerWidth").get_Value(), 30);
    // The shadow bar above the control's range: shown, not stored.
    Release(page.bar("vscPointerShadowWidth"), 50);
    EXPECT_EQ(page.text("txtPointerShadowWidth").get_Text(), QStringLiteral("50"));
    EXPECT_EQ(CLng(get("PointerShadowWidth")), 0);

    // The readout: a fraction pair, the format as typed, the font bar to FontNum - 1.
    Release(page.bar("vscPointerDigitalY"), 25);
    EXPECT_EQ(CDbl(get("PointerDigitalY")), 0.25);
    Type(page.text("txtPointerDigitalFormat"), QStringLiteral("0.000"));
    EXPECT_EQ(get("PointerDigitalFormat").toString(), QStringLiteral("0.000"));
    EXPECT_EQ(page.bar("vscPointerDigitalFontID").get_Min(), 0);
    EXPECT_NE(page.find(QStringLiteral("fraPointerDigital")), nullptr);

    // Three pointers, the last shown with a new pointer's defaults; 0 springs back.
    Release(page.bar("vscPointerNum"), 3);
    EXPECT_EQ(Items(page.list("cmbPointerID")), (QStringList{"Pointer0", "Pointer1", "Pointer2"}));
    EXPECT_EQ(CLng(get("PointerID")), 2);
    EXPECT_EQ(page.text("txtPointerWidth").get_Text(), QStringLiteral("10"));
    Release(page.bar("vscPointerNum"), 0);
    EXPECT_EQ(CLng(get("PointerNum")), 3);
    EXPECT_EQ(page.bar("vscPointerNum").get_Value(), 3);
}

TEST_F(GaugePageTest, TicPageNumbersLineCountPairsAndGuardedAlphas) {
    put("TicMinNumber", Variant(-2.5));
    gauge::pageTic& page = Open<gauge::pageTic>();
    EXPECT_EQ(page.frame(QStringLiteral("fraHandOtherSets(3)")).get_Caption(),
              QStringLiteral("刻度数字："));
    EXPECT_EQ(page.text("txtTicMinNumber").get_Text(), QStringLiteral("-3"));
    EXPECT_EQ(Items(page.list("cmbTicLineShape")), GaugeMarkShapeTexts());
    EXPECT_EQ(page.text("txtTicLineInner").get_Text(), QStringLiteral("0.30"));
    EXPECT_EQ(page.bar("vscTicLineInner").get_Value(), 30);

    // The number fields: as typed, decimals kept until the next load.
    Type(page.text("txtTicStart"), QStringLiteral("2.5"));
    EXPECT_EQ(CDbl(get("TicStart")), 2.5);
    Type(page.text("txtTicMaxNumber"), QStringLiteral("12.5"));
    EXPECT_EQ(CDbl(get("TicMaxNumber")), 12.5);
    page.Load();
    EXPECT_EQ(page.text("txtTicStart").get_Text(), QStringLiteral("3"));

    // The line count: 0 shown and ignored; 40 written; the major count left alone.
    Release(page.bar("vscTicLineNum"), 0);
    EXPECT_EQ(page.label("lblTicLineNum").get_Caption(), QStringLiteral("0"));
    EXPECT_EQ(CLng(get("TicLineNum")), 10);
    Release(page.bar("vscTicLineNum"), 360);
    EXPECT_EQ(CLng(get("TicLineNum")), 360);
    EXPECT_EQ(CLng(get("TicMajorNum")), 2);

    // 1.5 typed into the inner text: refused, the bar on the kept 0.50, the text kept.
    Type(page.text("txtTicLineInner"), QStringLiteral("0.5"));
    Type(page.text("txtTicLineInner"), QStringLiteral("1.5"));
    EXPECT_EQ(CDbl(get("TicLineInner")), 0.5);
    EXPECT_EQ(page.bar("vscTicLineInner").get_Value(), 50);
    EXPECT_EQ(page.text("txtTicLineInner").get_Text(), QStringLiteral("1.5"));
    // A border width the control refuses stays shown.
    Release(page.bar("vscTicBorderWidth"), 50);
    EXPECT_EQ(page.text("txtTicBorderWidth").get_Text(), QStringLiteral("50"));
    EXPECT_EQ(CLng(get("TicBorderWidth")), 1);
    Release(page.bar("vscTicNumberPosition"), 40);
    EXPECT_EQ(CDbl(get("TicNumberPosition")), 0.4);

    // Both alphas guarded.
    ui.answer(vbOK);
    ui.answer(vbOK);
    const std::uint32_t end = Bits(get("TicFillEndColor"));
    Type(page.text("txtTicFillEndColorAlpha"), QStringLiteral("300"));
    Type(page.text("txtTicFillStartColorAlpha"), QStringLiteral("300"));
    ASSERT_EQ(ui.count(), 2u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Alpha Value should be 0-255"));
    EXPECT_EQ(Bits(get("TicFillEndColor")), end);

    // No tic sets: the index list empty and disabled, the zero answers shown.
    Release(page.bar("vscTicNum"), 0);
    EXPECT_EQ(CLng(get("TicNum")), 0);
    EXPECT_FALSE(page.list("cmbTicID").get_Enabled());
    EXPECT_EQ(page.text("txtTicNumberFormat").get_Text(), QString());
    EXPECT_EQ(page.text("txtTicLineOuter").get_Text(), QStringLiteral("0.00"));
    EXPECT_EQ(page.list("cmbTicGradientMode").get_Text(), QStringLiteral("0-无"));
}

TEST_F(GaugePageTest, PanelPageAtItsPlacesWithTheBarsLeftOfTheirTexts) {
    ExpectPlacedAt(Open<gauge::pagePanel>(),
                   {
                       {"vscPanelNumCaption", 540, 420, 495, 210},
                       {"lblPanelNum", 1035, 375, 435, 300},
                       {"vscPanelNum", 1470, 360, 330, 300},
                       {"cmbPanelIDCaption", 540, 795, 495, 210},
                       {"cmbPanelID", 1035, 735, 1050, 330},
                       {"txtPanelMaxCaption", 2330, 420, 660, 210},
                       {"txtPanelMax", 3195, 375, 615, 315},
                       {"txtPanelMinCaption", 2330, 795, 660, 210},
                       {"txtPanelMin", 3195, 750, 615, 315},
                       {"cmbPanelOrientationCaption", 2330, 1185, 825, 210},
                       {"cmbPanelOrientation", 3195, 1125, 1155, 330},
                       {"cmbPanelDirectionCaption", 2330, 1560, 825, 210},
                       {"cmbPanelDirection", 3195, 1500, 1155, 330},
                       {"hscPanelStartCaption", 2330, 1935, 825, 210},
                       {"hscPanelStart", 3195, 1890, 1140, 300},
                       {"txtPanelStart", 4335, 1890, 435, 315},
                       {"hscPanelStopCaption", 2330, 2310, 825, 210},
                       {"hscPanelStop", 3195, 2265, 1140, 300},
                       {"txtPanelStop", 4335, 2265, 435, 315},
                   });
}

TEST_F(GaugePageTest, BandPageAtItsPlaces) {
    put("BandNum", Variant(std::int32_t(1)));
    ExpectPlacedAt(Open<pageBand>(),
                   {
                       {"vscBandNumCaption", 400, 420, 495, 210},
                       {"lblBandNum", 1290, 375, 435, 300},
                       {"vscBandNum", 1725, 360, 330, 300},
                       {"cmbBandIDCaption", 400, 780, 495, 210},
                       {"cmbBandID", 1290, 720, 1050, 330},
                       {"cmbBandPanelIDCaption", 400, 1155, 825, 210},
                       {"cmbBandPanelID", 1290, 1095, 1050, 330},
                       {"vscBandInnerCaption", 2625, 420, 660, 210},
                       {"txtBandInner", 3345, 375, 435, 315},
                       {"vscBandInner", 3780, 375, 330, 300},
                       {"vscBandOuterCaption", 2625, 780, 660, 210},
                       {"txtBandOuter", 3345, 735, 435, 315},
                       {"vscBandOuter", 3780, 720, 330, 300},
                       {"txtBandStartCaption", 4380, 420, 660, 210},
                       {"txtBandStart", 5100, 375, 735, 315},
                       {"txtBandStopCaption", 4380, 780, 660, 210},
                       {"txtBandStop", 5100, 735, 750, 315},
                       {"cmbBandShapeCaption", 2790, 1155, 495, 210},
                       {"cmbBandShape", 3345, 1095, 1050, 330},
                       {"cmdBandFillStartColorCaption", 400, 1710, 1155, 210},
                       {"cmdBandFillStartColor", 1635, 1650, 375, 330},
                       {"txtBandFillStartColorAlphaCaption", 2160, 1695, 660, 210},
                       {"txtBandFillStartColorAlpha", 2880, 1650, 435, 315},
                       {"vscBandFillStartColorAlpha", 3315, 1650, 330, 300},
                       {"cmdBandFillEndColorCaption", 400, 2070, 1155, 210},
                       {"cmdBandFillEndColor", 1635, 2010, 375, 330},
                       {"txtBandFillEndColorAlphaCaption", 2160, 2055, 660, 210},
                       {"txtBandFillEndColorAlpha", 2880, 2010, 435, 315},
                       {"vscBandFillEndColorAlpha", 3315, 2010, 330, 300},
                       {"cmbBandGradientModeCaption", 400, 2430, 825, 210},
                       {"cmbBandGradientMode", 1635, 2370, 1425, 330},
                       {"cmdBandPicture", 390, 2715, 1740, 330},
                       {"cmdBandBorderColorCaption", 400, 3330, 825, 210},
                       {"cmdBandBorderColor", 1275, 3270, 375, 330},
                       {"vscBandBorderWidthCaption", 400, 3690, 825, 210},
                       {"txtBandBorderWidth", 1275, 3645, 435, 315},
                       {"vscBandBorderWidth", 1710, 3645, 330, 300},
                       {"vscBandShadowWidthCaption", 400, 4050, 825, 210},
                       {"txtBandShadowWidth", 1275, 4005, 435, 315},
                       {"vscBandShadowWidth", 1710, 4005, 330, 300},
                   });
}

TEST_F(GaugePageTest, TicPageAtItsPlacesWithTheNumbersInTheirFrame) {
    pages::ChartPage& page = Open<gauge::pageTic>();
    // The shadow width's text box and bar, placed 15 twips over each other, share a pixel column.
    ExpectPlacedAt(page,
                   {
                       {"vscTicNumCaption", 300, 315, 495, 210},
                       {"lblTicNum", 810, 270, 435, 300},
                       {"vscTicNum", 1245, 255, 330, 300},
                       {"cmbTicIDCaption", 300, 660, 495, 210},
                       {"cmbTicID", 810, 600, 1050, 330},
                       {"cmbTicPanelIDCaption", 300, 1020, 495, 210},
                       {"cmbTicPanelID", 810, 960, 1050, 330},
                       {"txtTicMaxNumberCaption", 2250, 315, 660, 210},
                       {"txtTicMaxNumber", 3105, 270, 765, 315},
                       {"txtTicMinNumberCaption", 2250, 660, 660, 210},
                       {"txtTicMinNumber", 3105, 615, 765, 315},
                       {"txtTicStartCaption", 4160, 300, 660, 210},
                       {"txtTicStart", 4860, 255, 765, 315},
                       {"txtTicStopCaption", 4160, 645, 660, 210},
                       {"txtTicStop", 4860, 600, 765, 315},
                       {"vscTicLineNumCaption", 2250, 1005, 825, 210},
                       {"lblTicLineNum", 3105, 960, 435, 300},
                       {"vscTicLineNum", 3540, 945, 330, 300},
                       {"cmbTicLineShapeCaption", 300, 1500, 495, 210},
                       {"cmbTicLineShape", 810, 1440, 1065, 330},
                       {"vscTicLineWidthCaption", 300, 1875, 495, 210},
                       {"txtTicLineWidth", 810, 1830, 435, 315},
                       {"vscTicLineWidth", 1245, 1830, 330, 300},
                       {"vscTicLineInnerCaption", 2250, 1500, 660, 210},
                       {"txtTicLineInner", 3105, 1455, 435, 315},
                       {"vscTicLineInner", 3540, 1455, 330, 300},
                       {"vscTicLineOuterCaption", 2250, 1860, 660, 210},
                       {"txtTicLineOuter", 3105, 1815, 435, 315},
                       {"vscTicLineOuter", 3540, 1800, 330, 300},
                       {"vscTicMajorNumCaption", 4160, 1485, 825, 210},
                       {"txtTicMajorNum", 5040, 1440, 435, 315},
                       {"vscTicMajorNum", 5475, 1440, 330, 300},
                       {"chkTicMajorVisible", 4185, 1845, 1500, 255},
                       {"cmdTicFillStartColorCaption", 300, 2385, 1155, 210},
                       {"cmdTicFillStartColor", 1500, 2325, 375, 330},
                       {"txtTicFillStartColorAlphaCaption", 1965, 2370, 645, 210},
                       {"txtTicFillStartColorAlpha", 2610, 2325, 435, 315},
                       {"vscTicFillStartColorAlpha", 3045, 2325, 330, 300},
                       {"cmdTicFillEndColorCaption", 300, 2760, 1155, 210},
                       {"cmdTicFillEndColor", 1500, 2700, 375, 330},
                       {"txtTicFillEndColorAlphaCaption", 1965, 2745, 645, 210},
                       {"txtTicFillEndColorAlpha", 2610, 2700, 435, 315},
                       {"vscTicFillEndColorAlpha", 3045, 2700, 330, 300},
                       {"cmbTicGradientModeCaption", 3830, 2385, 825, 210},
                       {"cmbTicGradientMode", 4680, 2325, 1305, 330},
                       {"vscTicShadowWidthCaption", 3830, 2760, 825, 210},
                       {"txtTicShadowWidth", 4680, 2715, 435, 315},
                       {"vscTicShadowWidth", 5100, 2715, 330, 300},
                       {"cmdTicBorderColorCaption", 300, 3135, 825, 210},
                       {"cmdTicBorderColor", 1500, 3075, 375, 330},
                       {"vscTicBorderWidthCaption", 3830, 3150, 825, 210},
                       {"txtTicBorderWidth", 4680, 3105, 435, 315},
                       {"vscTicBorderWidth", 5115, 3105, 330, 300},
                       {"fraHandOtherSets(3)", 270, 3480, 5745, 1065},
                       {"vscTicNumberPositionCaption", 135, 285, 495, 210},
                       {"txtTicNumberPosition", 630, 240, 435, 315},
                       {"vscTicNumberPosition", 1065, 240, 330, 300},
                       {"vscTicNumberFontIDCaption", 1775, 300, 825, 210},
                       {"lblTicNumberFontID", 2625, 255, 435, 300},
                       {"vscTicNumberFontID", 3060, 255, 330, 300},
                       {"chkTicNumerical", 3810, 285, 1125, 255},
                       {"cmdTicNumberColorCaption", 135, 660, 495, 210},
                       {"cmdTicNumberColor", 630, 600, 375, 330},
                       {"txtTicNumberFormatCaption", 1775, 645, 495, 210},
                       {"txtTicNumberFormat", 2625, 600, 780, 315},
                   },
                   {{QStringLiteral("txtTicShadowWidth"), QStringLiteral("vscTicShadowWidth")}});
    // The numbers' controls stand in the frame, placed from its corner.
    const QWidget* frame = page.frame(QStringLiteral("fraHandOtherSets(3)")).widget();
    for (const char* name : {"txtTicNumberPosition", "lblTicNumberFontID", "chkTicNumerical",
                             "cmdTicNumberColor", "txtTicNumberFormat"})
        EXPECT_EQ(page.find(QString::fromLatin1(name))->widget()->parentWidget(), frame) << name;
}

TEST_F(GaugePageTest, SnapshotsOfThePagesForAPersonToLookAt) {
    put("BandNum", Variant(std::int32_t(1)));
    auto shot = [](PropertyPage& p, const char* name) {
        EXPECT_FALSE(
            test::WriteSnapshot(p.widget()->grab().toImage(), QString::fromLatin1(name)).isEmpty());
    };
    shot(Open<gauge::pagePanel>(), "gauge_page_panel");
    shot(Open<pageBand>(), "gauge_page_band");
    shot(Open<gauge::pageTic>(), "gauge_page_tic");
    pagePointer& pointer = Open<pagePointer>();
    shot(pointer, "gauge_page_pointer_value");
    Pick(pointer.list("cmbPointerType"), 1);
    shot(pointer, "gauge_page_pointer_range");
}

// pageLED on a SegDisplay: filling from the control, write-through, the cluster count and
// selection, the alpha boxes and bars, and conversion errors.
#include "segdisplay/page_led.h"
#include "segdisplay/tests/fixtures.h"

#include "shared/tests/page_test_support.h"
#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vgk::segdisplay {
namespace {

using testing::DisplayPtr;
using testing::Get;
using testing::NewDisplay;
using testing::Put;

// `site` is declared before `d`, which is declared before `page`, so the display exists before the
// page is given it as its selection; the destructor detaches the display.
struct Page {
    test::RecordingSite site;
    DisplayPtr d = NewDisplay(site);
    pageLED page;
    Page() { page.setSelectedControls({d}); }
    ~Page() { d->setSite(nullptr); }
};

TEST(PageLED, FillsFromTheSelectedCluster) {
    Page p;
    EXPECT_TRUE(p.page.PageReady);
    EXPECT_EQ(p.page.lblLEDClusterNum.get_Caption(), QStringLiteral("1"));
    EXPECT_EQ(p.page.cmbLEDClusterID.get_Text(), QStringLiteral("LEDCluster0"));
    // A new display starts with mode list index 2, seven cells and the default alpha text in
    // cluster 0.
    EXPECT_EQ(p.page.cmbMode.get_ListIndex(), 2);
    EXPECT_EQ(p.page.lblLedBitNum.get_Caption(), QStringLiteral("7"));
    EXPECT_EQ(p.page.txtAlpha.get_Text(), QStringLiteral("velorix"));
    EXPECT_EQ(p.page.txtLedX.get_Text(), QStringLiteral("0.05"));
    // The scroll bar holds hundredths: LedX 0.05 shows as 5.
    EXPECT_EQ(p.page.vscLedX.get_Value(), 5);
    EXPECT_EQ(p.page.txtLedOnColorAlpha.get_Text(), QStringLiteral("255"));
    // The button shows the lit colour without its alpha; yellow 0xFFFFFF00 (ARGB) becomes
    // 0x0000FFFF in &H00BBGGRR.
    EXPECT_EQ(p.page.cmdLedOnColor.get_BackColor(), 0x0000FFFFu); // yellow as &H00BBGGRR
    EXPECT_EQ(p.page.txtBlinkRate.get_Text(), QStringLiteral("500"));
}

TEST(PageLED, EditsWriteThrough) {
    Page p;
    test::Pick(p.page.cmbMode, 1);
    EXPECT_EQ(Get(*p.d, "Mode").toLong(), 1);
    test::Type(p.page.txtAlpha, QStringLiteral("42.5"));
    EXPECT_EQ(Get(*p.d, "Value").toDouble(), 42.5);
    // Scroll values are hundredths: -30 becomes "-0.30" in the box and -0.3 in LedY.
    test::Release(p.page.vscLedY, -30);
    EXPECT_EQ(p.page.txtLedY.get_Text(), QStringLiteral("-0.30"));
    EXPECT_EQ(Get(*p.d, "LedY").toDouble(), -0.3);
    test::Type(p.page.txtLedHeight, QStringLiteral("44"));
    EXPECT_EQ(Get(*p.d, "LedHeight").toLong(), 44);
    // One step up takes SegmentWidth from 3 to 4 and refreshes its label.
    test::ArrowUp(p.page.vscSegWidth);
    EXPECT_EQ(Get(*p.d, "SegmentWidth").toLong(), 4);
    EXPECT_EQ(p.page.lblSegWidth.get_Caption(), QStringLiteral("4"));
    EXPECT_TRUE(p.page.get_Changed());
}

TEST(PageLED, ConversionErrorsWriteNothing) {
    Page p;
    test::ScriptedUi ui;
    ui.answer(vbOK);
    // Text that does not convert brings one "Type mismatch" prompt, and LedWidth keeps its default
    // of 20.
    test::Type(p.page.txtLedWidth, QStringLiteral("wide"));
    EXPECT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Type mismatch"));
    EXPECT_EQ(Get(*p.d, "LedWidth").toLong(), 20);
}

TEST(PageLED, CountAndSelection) {
    Page p;
    Put(*p.d, "LEDClusterNum", 3);
    // The page is given the selection again so it reads the new count of 3.
    p.page.setSelectedControls({p.d});
    // Raising the count to 4 also selects the new cluster, index 3, on the page and on the
    // control.
    test::ArrowUp(p.page.vscLEDClusterNum);
    EXPECT_EQ(Get(*p.d, "LEDClusterNum").toLong(), 4);
    EXPECT_EQ(p.page.cmbLEDClusterID.get_Text(), QStringLiteral("LEDCluster3"));
    EXPECT_EQ(Get(*p.d, "LEDClusterID").toLong(), 3);
    // LedWidth 33 goes to cluster 3 only; picking cluster 0 shows its 20, and picking 3 again
    // shows 33.
    Put(*p.d, "LedWidth", 33);
    test::Pick(p.page.cmbLEDClusterID, 0);
    EXPECT_EQ(p.page.txtLedWidth.get_Text(), QStringLiteral("20"));
    test::Pick(p.page.cmbLEDClusterID, 3);
    EXPECT_EQ(p.page.txtLedWidth.get_Text(), QStringLiteral("33"));
}

TEST(PageLED, AlphaBoxesAndBars) {
    Page p;
    test::ScriptedUi ui;
    ui.answer(vbOK);
    // 300 is out of range, so a prompt appears and LedOnColor keeps alpha 0xFF.
    test::Type(p.page.txtLedOnColorAlpha, QStringLiteral("300"));
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Alpha Value should be 0-255"));
    EXPECT_EQ(std::uint32_t(Get(*p.d, "LedOnColor").toLong()), 0xFFFFFF00u);
    test::Type(p.page.txtLedOnColorAlpha, QStringLiteral("128"));
    // Alpha 128 replaces only the top byte: 0xFFFFFF00 becomes 0x80FFFF00.
    EXPECT_EQ(std::uint32_t(Get(*p.d, "LedOnColor").toLong()), 0x80FFFF00u);
    test::Release(p.page.vscLedOffColorAlpha, 16);
    EXPECT_EQ(p.page.txtLedOffColorAlpha.get_Text(), QStringLiteral("16"));
    // The bar writes alpha 16 (0x10) into LedOffColor, leaving its colour bytes 0x0000FF as they
    // were.
    EXPECT_EQ(std::uint32_t(Get(*p.d, "LedOffColor").toLong()), 0x100000FFu);
    EXPECT_EQ(ui.count(), 1u);
    // The colour dialog: its colour with the alpha of the box; cancelled, nothing.
    ui.answerColor(0x00112233u);
    p.page.cmdLedOnColor.Click();
    EXPECT_EQ(std::uint32_t(Get(*p.d, "LedOnColor").toLong()), 0x80332211u);
    EXPECT_EQ(p.page.cmdLedOnColor.get_BackColor(), 0x00112233u);
    // A cancelled dialog leaves the colour as it was.
    ui.cancelDialog(test::DialogKind::Color);
    p.page.cmdLedOnColor.Click();
    EXPECT_EQ(std::uint32_t(Get(*p.d, "LedOnColor").toLong()), 0x80332211u);
}

} // namespace
} // namespace vgk::segdisplay

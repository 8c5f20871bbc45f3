// The caption page against a real Trend (loaded from the build registry, reached by name only):
// count, selection, bar, text, list and colour edits driven through the widgets, with the
// scripted dialogs and message boxes, the control's values and the container's reports checked
// afterwards.
#include "shared/page_caption.h"

#include "platform/control/create_object.h"
#include "platform/control/user_control.h"
#include "platform/host/property_sheet.h"
#include "shared/tests/page_test_support.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_site.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace vgk;
using test::DialogKind;
using namespace vgk::test;

namespace {

// Each test gets its own scripted UI, hosted Trend and caption page. The members are built in the
// order listed and destroyed in reverse, so the page goes first and the scripted UI outlives both
// the page and the Trend.
class CaptionPage : public ::testing::Test {
protected:
    // Skipping rather than failing when the control is null lets every test body dereference
    // trend.control without a check.
    void SetUp() override {
        if (!trend.control) GTEST_SKIP() << "the Trend library is not registered in the build tree";
    }
    // The count is put before the page is filled, so the page reads that count. Clearing the site
    // afterwards means later changed() and changes() checks see only edits driven through the
    // widgets, not the setup puts or the fill.
    void Open(int captions) {
        trend.put("CaptionNum", Variant(std::int32_t(captions)));
        page.setSelectedControls({trend.control});
        trend.site.clear();
    }
    // Both helpers read the control through CDbl or CLng, not the widgets, so each check confirms
    // what actually reached the Trend.
    double num(const char* name) { return CDbl(trend.get(QString::fromLatin1(name))); }
    std::int32_t lng(const char* name) { return CLng(trend.get(QString::fromLatin1(name))); }

    test::ScriptedUi ui;
    HostedTrend trend;
    pageCaption page;
};

} // namespace

// Caption 1 gets its own text before the count is raised. The later pick can then only pass if the
// page refills from the chosen caption rather than keeping the new one's fields.
TEST_F(CaptionPage, RaisingTheCountSelectsANewDefaultCaption) {
    Open(2);
    EXPECT_EQ(page.cmbCaptionID.get_ListCount(), 2);
    trend.put("CaptionID", Variant(std::int32_t(1)));
    trend.put("CaptionText", Variant(QStringLiteral("second")));
    // Releasing the count bar at 3 adds caption index 2 and selects it. The page then shows that
    // caption's defaults: text abcdefg, position 0.50/0.50, width 80, height 20, alpha 255, align
    // mode 4.
    Release(page.vscCaptionNum, 3);
    EXPECT_EQ(lng("CaptionNum"), 3);
    EXPECT_EQ(lng("CaptionID"), 2);
    ASSERT_EQ(page.cmbCaptionID.get_ListCount(), 3);
    // Entries are named from their index, so a count of 3 gives Caption0, Caption1 and Caption2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page.cmbCaptionID.List(i), QString("Caption%1").arg(i));
    EXPECT_EQ(page.cmbCaptionID.get_ListIndex(), 2);
    EXPECT_EQ(page.lblCaptionNum.get_Caption(), "3");
    EXPECT_EQ(page.txtCaptionText.get_Text(), "abcdefg");
    // A position shows with two decimals while its bar holds hundredths: 0.50 in the box is 50 on
    // the bar.
    EXPECT_EQ(page.txtCaptionX.get_Text(), "0.50");
    EXPECT_EQ(page.txtCaptionY.get_Text(), "0.50");
    EXPECT_EQ(page.hscCaptionX.get_Value(), 50);
    EXPECT_EQ(page.txtCaptionWidth.get_Text(), "80");
    EXPECT_EQ(page.vscCaptionWidth.get_Value(), 80);
    EXPECT_EQ(page.txtCaptionHeight.get_Text(), "20");
    EXPECT_EQ(page.txtCaptionColorAlpha.get_Text(), "255");
    EXPECT_EQ(page.vscCaptionColorAlpha.get_Value(), 255);
    EXPECT_EQ(page.cmbCaptionAlignMode.get_Text(), "4-中间居中");
    // Changing the count both marks the page changed and is reported to the container under
    // CaptionNum.
    EXPECT_TRUE(page.get_Changed());
    EXPECT_TRUE(trend.site.changed("CaptionNum"));

    // Picking another caption refills the page from it.
    Pick(page.cmbCaptionID, 1);
    // Picking entry 1 writes CaptionID first, and the refill then shows the text put on that
    // caption earlier.
    EXPECT_EQ(lng("CaptionID"), 1);
    EXPECT_EQ(page.txtCaptionText.get_Text(), "second");
}

TEST_F(CaptionPage, CountZeroEmptiesTheListAndTheFields) {
    Open(2);
    Release(page.vscCaptionNum, 0);
    EXPECT_EQ(lng("CaptionNum"), 0);
    EXPECT_EQ(page.cmbCaptionID.get_ListCount(), 0);
    // With no captions the selector has no entries and is disabled, and the text and number fields
    // are emptied to "" and 0.
    EXPECT_FALSE(page.cmbCaptionID.get_Enabled());
    EXPECT_EQ(page.txtCaptionText.get_Text(), "");
    EXPECT_EQ(page.txtCaptionWidth.get_Text(), "0");
    EXPECT_EQ(page.txtCaptionColorAlpha.get_Text(), "0");
    // Edits of the fields reach no caption.
    Type(page.txtCaptionText, "lost");
    Release(page.vscCaptionWidth, 40);
    EXPECT_EQ(lng("CaptionNum"), 0);
    EXPECT_EQ(trend.get("CaptionText").toString(), "");
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(CaptionPage, PositionBarAndTextWriteEachOther) {
    Open(1);
    // The bar value is divided by 100 for both the box and the property: 37 gives "0.37" and 0.37.
    Release(page.hscCaptionX, 37);
    EXPECT_EQ(page.txtCaptionX.get_Text(), "0.37");
    EXPECT_DOUBLE_EQ(num("CaptionX"), 0.37);
    EXPECT_TRUE(page.get_Changed());

    // Resetting the flag makes the following check credit the typed Y alone.
    page.put_Changed(false);
    Type(page.txtCaptionY, "0.25");
    EXPECT_DOUBLE_EQ(num("CaptionY"), 0.25);
    // The box writes the property and sets the bar to the value times 100: 0.25 puts the bar at
    // 25.
    EXPECT_EQ(page.hscCaptionY.get_Value(), 25);
    EXPECT_TRUE(page.get_Changed());

    // A value the bar cannot show is written; the bar stays, no message, not marked changed.
    page.put_Changed(false);
    Type(page.txtCaptionX, "1.5");
    EXPECT_DOUBLE_EQ(num("CaptionX"), 1.5);
    EXPECT_EQ(page.hscCaptionX.get_Value(), 37);
    // The flag stays false here even though CaptionX moved to 1.5.
    EXPECT_FALSE(page.get_Changed());
    // A non-number in a position box is dropped silently, unlike the angle box, which reports a
    // type mismatch.
    Type(page.txtCaptionX, "x");
    EXPECT_DOUBLE_EQ(num("CaptionX"), 1.5);
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(CaptionPage, WholeNumberPairsLeaveTheLastWordToTheControl) {
    Open(1);
    Release(page.vscCaptionShadowWidth, 50); // the control keeps 0 to 10
    // The text box follows the bar to 50, but the control keeps its stored value of 0.
    EXPECT_EQ(page.txtCaptionShadowWidth.get_Text(), "50");
    EXPECT_EQ(lng("CaptionShadowWidth"), 0);
    // A value inside the control's range is stored as released.
    Release(page.vscCaptionShadowWidth, 4);
    EXPECT_EQ(lng("CaptionShadowWidth"), 4);

    Type(page.txtCaptionWidth, "120.5"); // rounded to even; the bar reads the control back
    EXPECT_EQ(lng("CaptionWidth"), 120);
    EXPECT_EQ(page.vscCaptionWidth.get_Value(), 80); // 120 lies beyond the bar: it stays
    // A height inside the bar's range is read back from the control, so the bar moves to 33.
    Type(page.txtCaptionHeight, "33");
    EXPECT_EQ(lng("CaptionHeight"), 33);
    EXPECT_EQ(page.vscCaptionHeight.get_Value(), 33);
    Type(page.txtCaptionBorderWidth, "abc");
    EXPECT_EQ(lng("CaptionBorderWidth"), CLng(trend.get("CaptionBorderWidth")));
    // The back shadow pair works the other way round: the bar sets both the box text and the
    // property.
    Release(page.vscCaptionBackShadowWidth, 3);
    EXPECT_EQ(page.txtCaptionBackShadowWidth.get_Text(), "3");
    EXPECT_EQ(lng("CaptionBackShadowWidth"), 3);
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(CaptionPage, AngleTextOutOfRangeIsIgnoredAndNoNumberIsReported) {
    Open(1);
    // One arrow step from the starting angle gives 1, shown as "1" in the box and stored as 1.
    ArrowUp(page.vscCaptionAngle);
    EXPECT_EQ(page.txtCaptionAngle.get_Text(), "1");
    EXPECT_DOUBLE_EQ(num("CaptionAngle"), 1);
    // An angle of 400 is outside the accepted range. It is ignored without writing the property
    // and without a message.
    Type(page.txtCaptionAngle, "400");
    EXPECT_DOUBLE_EQ(num("CaptionAngle"), 1);
    EXPECT_EQ(ui.count(), 0u);
    Type(page.txtCaptionAngle, "90");
    EXPECT_DOUBLE_EQ(num("CaptionAngle"), 90);
    EXPECT_EQ(page.vscCaptionAngle.get_Value(), 90);
    // The reply to the next message box is scripted, so the type-mismatch box below returns at
    // once.
    ui.answer(vbOK);
    // A letter raises an OK-only "Type mismatch" box, and the angle stays at 90.
    Type(page.txtCaptionAngle, "a");
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, "Type mismatch");
    EXPECT_EQ(ui.last().style, vbOKOnly);
    EXPECT_DOUBLE_EQ(num("CaptionAngle"), 90);
    EXPECT_TRUE(page.PageReady); // the page goes on working
    // After the message, a valid entry still writes, so the error did not leave the page stuck.
    Type(page.txtCaptionAngle, "45");
    EXPECT_DOUBLE_EQ(num("CaptionAngle"), 45);
}

TEST_F(CaptionPage, AlphaBoxesAndBarsSetTheAlphaOfTheirColour) {
    Open(1);
    // The colour is put and the page refilled so the button reflects it. The button drops the top
    // byte and reverses the other three: 0xFF112233 shows as 0x00332211.
    trend.put("CaptionBackFillStartColor", Variant(std::int32_t(0xFF112233)));
    page.setSelectedControls({trend.control});
    EXPECT_EQ(page.cmdCaptionBackFillStartColor.get_BackColor(), 0x00332211u);
    // This scripts the OK for the range message that 300 triggers.
    ui.answer(vbOK);
    Type(page.txtCaptionBackFillStartColorAlpha, "300");
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, "Alpha Value should be 0-255");
    EXPECT_EQ(lng("CaptionBackFillStartColor"), std::int32_t(0xFF112233));
    // 128 is 0x80 and replaces only the top byte: 0xFF112233 becomes 0x80112233.
    Type(page.txtCaptionBackFillStartColorAlpha, "128");
    EXPECT_EQ(lng("CaptionBackFillStartColor"), std::int32_t(0x80112233));
    EXPECT_EQ(page.vscCaptionBackFillStartColorAlpha.get_Value(), 255); // the bar stays
    Type(page.txtCaptionBackFillStartColorAlpha, ""); // no number: nothing, no message
    EXPECT_EQ(lng("CaptionBackFillStartColor"), std::int32_t(0x80112233));
    EXPECT_EQ(ui.count(), 1u);

    // The bar sets the box and the top byte of CaptionColor together: 16 gives "16" and a top byte
    // of 16.
    Release(page.vscCaptionColorAlpha, 16);
    EXPECT_EQ(page.txtCaptionColorAlpha.get_Text(), "16");
    EXPECT_EQ((std::uint32_t(lng("CaptionColor")) >> 24), 16);
}

TEST_F(CaptionPage, ColourButtonsKeepTheAlphaBoxAndTheBorderTurnsOpaque) {
    Open(1);
    // A cancelled colour dialog leaves the flag false and reports nothing to the container.
    page.put_Changed(false);
    ui.cancelDialog(DialogKind::Color);
    page.cmdCaptionColor.button()->click();
    EXPECT_FALSE(page.get_Changed());
    EXPECT_TRUE(trend.site.changes().isEmpty());

    // The alpha box holds 64, which is 0x40. The picked 0x00FF8000 is stored with its three low
    // bytes reversed under that alpha, giving 0x400080FF.
    Type(page.txtCaptionColorAlpha, "64");
    ui.answerColor(0x00FF8000);
    page.cmdCaptionColor.button()->click();
    EXPECT_EQ(lng("CaptionColor"), std::int32_t(0x400080FF));

    // An alpha box holding a letter: the button shows the colour, the property stays.
    const std::int32_t before = lng("CaptionColor");
    Type(page.txtCaptionColorAlpha, "q");
    // The flag is reset after typing so the changed check below credits the button alone.
    page.put_Changed(false);
    ui.answerColor(0x00000080);
    page.cmdCaptionColor.button()->click();
    EXPECT_EQ(page.cmdCaptionColor.get_BackColor(), 0x00000080u);
    EXPECT_EQ(lng("CaptionColor"), before);
    EXPECT_TRUE(page.get_Changed());

    // The border colour carries alpha 0x80. The button shows its low bytes reversed as 0x000000FF,
    // and the dialog is seeded with that value. The stored result is 0xFFFF0000: the alpha becomes
    // 0xFF and the 0x80 is not kept.
    trend.put("CaptionBorderColor", Variant(std::int32_t(0x80FF0000)));
    page.setSelectedControls({trend.control});
    EXPECT_EQ(page.cmdCaptionBorderColor.get_BackColor(), 0x000000FFu);
    ui.answerColor(0x000000FF);
    page.cmdCaptionBorderColor.button()->click();
    EXPECT_EQ(ui.lastDialog().color, 0x000000FFu);
    EXPECT_EQ(lng("CaptionBorderColor"), std::int32_t(0xFFFF0000));
}

TEST_F(CaptionPage, TextFontAndListsWriteTheirProperties) {
    // Three fonts are set before filling, so the font selector's Min is 2. One arrow up moves the
    // selected font from 0 to 1.
    trend.put("FontNum", Variant(std::int32_t(3)));
    Open(1);
    EXPECT_EQ(page.vscCaptionFontID.get_Min(), 2);
    ArrowUp(page.vscCaptionFontID);
    EXPECT_EQ(lng("CaptionFontID"), 1);
    EXPECT_EQ(page.lblCaptionFontID.get_Caption(), "1");
    // Non-Latin text is written to CaptionText unchanged.
    Type(page.txtCaptionText, "温度");
    EXPECT_EQ(trend.get("CaptionText").toString(), "温度");

    // Each case names a combo by member pointer, with the property it writes and its expected
    // items in order.
    const struct {
        ComboBox pageCaption::*box;
        const char* property;
        QStringList items;
    } cases[] = {
        {&pageCaption::cmbCaptionAlignMode,
         "CaptionAlignMode",
         {"0-顶部偏左", "1-顶部居中", "2-顶部偏右", "3-中间偏左", "4-中间居中", "5-中间偏右",
          "6-底部偏左", "7-底部居中", "8-底部偏右"}},
        {&pageCaption::cmbCaptionStyle,
         "CaptionStyle",
         {"0-平面", "1-凸起1", "2-凸起2", "3-凸起3", "4-凹下1", "5-凹下2", "6-凹下3"}},
        {&pageCaption::cmbCaptionBackGradientMode,
         "CaptionBackGradientMode",
         {"0-无", "1-从左到右", "2-从上到下", "3-中心向外发散", "4-左上到右下", "5-右下到左上",
          "6-水平两侧过渡", "7-垂直两侧过渡"}},
        {&pageCaption::cmbCaptionBorderStyle, "CaptionBorderStyle", {"0-平面", "1-3D"}},
    };
    // The same page serves every case. Picking the last item must write its index (item count
    // minus one) and be reported to the container under that property.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // The member pointer is applied to this fixture's page to reach the combo.
        ComboBox& box = page.*c.box;
        ASSERT_EQ(box.get_ListCount(), c.items.size());
        for (int i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(box.List(i), c.items[i]);
        Pick(box, int(c.items.size()) - 1);
        EXPECT_EQ(lng(c.property), c.items.size() - 1);
        EXPECT_TRUE(trend.site.changed(QString::fromLatin1(c.property)));
    }
}

TEST_F(CaptionPage, OnlyTheFirstSelectedControlIsEdited) {
    // The second Trend's site is cleared after the fill, so any later report on it can only come
    // from the edits below.
    HostedTrend second;
    trend.put("CaptionNum", Variant(std::int32_t(1)));
    page.setSelectedControls({trend.control, second.control});
    second.site.clear();
    Type(page.txtCaptionText, "first");
    Release(page.hscCaptionX, 10);
    EXPECT_EQ(trend.get("CaptionText").toString(), "first");
    // The second control keeps its own text, and its container hears of no change.
    EXPECT_NE(second.get("CaptionText").toString(), "first");
    EXPECT_TRUE(second.site.changes().isEmpty());
}

TEST_F(CaptionPage, ApplyInAPropertySheetAndSnapshot) {
    // Registering the class lets the sheet create the page from its class id alone.
    RegisterPropertyPageClass(ClassEntry::of<pageCaption>());
    trend.put("CaptionNum", Variant(std::int32_t(2)));
    // Clearing the site after setting the count lets the next checks prove that filling the page
    // wrote nothing back.
    trend.site.clear();
    {
        PropertySheet sheet({trend.control}, {pageCaption::classIdentity().classId});
        ASSERT_EQ(sheet.pageCount(), 1);
        EXPECT_EQ(sheet.tabCaption(0), "文本");
        auto* p = static_cast<pageCaption*>(sheet.page(0));
        // Apply stays disabled until a widget edit marks the page changed.
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        EXPECT_TRUE(trend.site.changes().isEmpty()) << "filling the page wrote back";
        Type(p->txtCaptionText, "压力");
        EXPECT_TRUE(sheet.applyButton()->isEnabled());
        // Applying succeeds without any message box. The page's size and font are then pinned
        // before the snapshot is written.
        EXPECT_TRUE(sheet.apply());
        EXPECT_EQ(ui.count(), 0u);
        EXPECT_EQ(p->widget()->size(), QSize(420, 322));
        EXPECT_EQ(p->widget()->font().pointSizeF(), 8.25);
        test::WriteSnapshot(p->widget()->grab().toImage(), "page_caption");
    }
    // The inner block ends the sheet and its page before the class is unregistered.
    UnregisterPropertyPageClass(pageCaption::classIdentity().classId);
}

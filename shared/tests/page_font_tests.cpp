// The font page against a real Trend (loaded from the build registry, reached by name only):
// its flows driven through the widgets, with the scripted font dialog, the control's values and
// the container's reports checked afterwards.
#include "shared/page_font.h"

#include "platform/automation/stdfont.h"
#include "platform/control/create_object.h"
#include "platform/control/user_control.h"
#include "platform/host/property_sheet.h"
#include "shared/tests/page_test_support.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/test_site.h"

#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace vgk;
using test::DialogKind;
using namespace vgk::test;

namespace {

// Each test builds its own scripted UI, hosted Trend and font page. Tests are skipped when the
// Trend library is not registered.
class FontPage : public ::testing::Test {
protected:
    void SetUp() override {
        if (!trend.control) GTEST_SKIP() << "the Trend library is not registered in the build tree";
    }
    // Gives the Trend `count` fonts and selects `selected`, then fills the page.
    void Open(int count, int selected) {
        trend.put("FontNum", Variant(std::int32_t(count)));
        trend.put("FontID", Variant(std::int32_t(selected)));
        page.setSelectedControls({trend.control});
        // Clearing after the fill leaves the site to report only widget-driven edits.
        trend.site.clear();
    }
    // These read the control, not the page, so each check sees what reached the Trend.
    int fontNum() { return CLng(trend.get("FontNum")); }
    int fontId() { return CLng(trend.get("FontID")); }

    test::ScriptedUi ui;
    HostedTrend trend;
    pageFont page;
};

} // namespace

TEST_F(FontPage, FillsFromTheControlWithoutWritingBack) {
    Open(3, 1);
    EXPECT_EQ(page.lblFontNum.get_Caption(), "3");
    EXPECT_EQ(page.vscFontNum.get_Value(), 3);
    EXPECT_EQ(page.lblFontID.get_Caption(), "1");
    EXPECT_EQ(page.vscFontID.get_Min(), 2); // the selection bar runs from 0 to 2
    EXPECT_EQ(page.vscFontID.get_Max(), 0);
    EXPECT_EQ(page.vscFontID.get_Value(), 1);
    EXPECT_TRUE(page.PageReady);
    EXPECT_FALSE(page.get_Changed());
    page.setSelectedControls({trend.control}); // a refill writes nothing
    EXPECT_TRUE(trend.site.changes().isEmpty());
    EXPECT_FALSE(page.get_Changed());
}

// Raising the count from 3 to 4 selects the new last index, 3. The new font takes the ambient
// font's name and size from the site.
TEST_F(FontPage, RaisingTheCountSelectsTheNewAmbientFont) {
    Open(3, 0);
    ArrowUp(page.vscFontNum);
    EXPECT_EQ(fontNum(), 4);
    EXPECT_EQ(fontId(), 3);
    EXPECT_EQ(page.vscFontNum.get_Value(), 4);
    EXPECT_EQ(page.vscFontID.get_Min(), 3);
    EXPECT_EQ(page.vscFontID.get_Value(), 3);
    EXPECT_EQ(page.lblFontID.get_Caption(), "3");
    const auto ambient = trend.site.ambientFont();
    EXPECT_EQ(page.sampleFont()->get_Name(), ambient->get_Name());
    EXPECT_EQ(page.sampleFont()->get_Size(), ambient->get_Size());
    EXPECT_TRUE(page.get_Changed());
    EXPECT_TRUE(trend.site.changed("FontNum"));
    EXPECT_TRUE(trend.site.changed("FontID"));
}

// The control refuses a 21st font, so the count stays 20 and the id stays 19. The refill puts the
// bar back to 20, yet the page is still marked changed.
TEST_F(FontPage, ACountTheControlRefusesIsUndoneByTheRefill) {
    Open(20, 19);
    ArrowUp(page.vscFontNum);
    EXPECT_EQ(fontNum(), 20);
    EXPECT_EQ(fontId(), 19);
    EXPECT_EQ(page.vscFontNum.get_Value(), 20);
    EXPECT_EQ(page.lblFontNum.get_Caption(), "20");
    EXPECT_TRUE(page.get_Changed());
}

TEST_F(FontPage, LoweringTheCountSelectsTheLastRemainingFont) {
    Open(4, 1);
    // The Font put here lands on entry 1, the id that Open selected. After moving to id 3, two
    // steps down can only show Courier New 12 if the page returns to entry 1 and reads its font.
    trend.control->putRefProperty(
        "Font", Variant(std::shared_ptr<Dispatchable>(StdFont::create("Courier New", 12))));
    trend.put("FontID", Variant(std::int32_t(3)));
    page.setSelectedControls({trend.control});
    ArrowDown(page.vscFontNum);
    ArrowDown(page.vscFontNum);
    EXPECT_EQ(fontNum(), 2);
    EXPECT_EQ(fontId(), 1);
    EXPECT_EQ(page.vscFontID.get_Value(), 1);
    EXPECT_EQ(page.sampleFont()->get_Name(), "Courier New");
    EXPECT_EQ(page.sampleFont()->get_Size(), 12.0);
}

TEST_F(FontPage, SelectionBarWritesFontIdAndShowsThatFont) {
    Open(3, 0);
    // Selecting entry 2 first makes the Font put land there. Going back to 0 and refilling leaves
    // two arrow-ups to reach entry 2 and show its font.
    trend.put("FontID", Variant(std::int32_t(2)));
    trend.control->putRefProperty(
        "Font", Variant(std::shared_ptr<Dispatchable>(StdFont::create("Courier New", 15))));
    trend.put("FontID", Variant(std::int32_t(0)));
    page.setSelectedControls({trend.control});
    ArrowUp(page.vscFontID);
    ArrowUp(page.vscFontID);
    EXPECT_EQ(fontId(), 2);
    EXPECT_EQ(page.lblFontID.get_Caption(), "2");
    EXPECT_EQ(page.sampleFont()->get_Name(), "Courier New");
    EXPECT_TRUE(page.get_Changed());
}

TEST_F(FontPage, FontDialogWritesTheChosenFontAndCancelChangesNothing) {
    Open(2, 1);
    const std::shared_ptr<StdFont> before = trend.get("Font").toFont();
    ui.cancelDialog(DialogKind::Font);
    page.cmdFont.button()->click();
    // Cancelling leaves the font equal to the one read before, the page unchanged and the
    // container with no reports.
    EXPECT_TRUE(trend.get("Font").toFont()->sameAs(*before));
    EXPECT_FALSE(page.get_Changed());
    EXPECT_TRUE(trend.site.changes().isEmpty());

    FontDialogResult chosen;
    chosen.logFont.faceName = "Courier New";
    chosen.logFont.underline = 1;
    // The size is given in tenths of a point, so 105 comes back as a font size of 10.5.
    chosen.pointSize10 = 105;
    chosen.fontType = 0x100; // bold
    chosen.color = 0x000000FF;
    ui.answerFont(chosen);
    page.cmdFont.button()->click();
    // The dialog started from the sample font.
    EXPECT_EQ(ui.lastDialog().logFont.faceName, before->get_Name());
    const std::shared_ptr<StdFont> after = trend.get("Font").toFont();
    EXPECT_EQ(after->get_Name(), "Courier New");
    EXPECT_EQ(after->get_Size(), 10.5);
    EXPECT_TRUE(after->get_Bold());
    EXPECT_TRUE(after->get_Underline());
    EXPECT_EQ(page.sampleFont()->get_Name(), "Courier New");
    EXPECT_EQ(fontId(), 1); // the selected entry was edited
    EXPECT_TRUE(page.get_Changed());
    EXPECT_TRUE(trend.site.changed("Font"));
}

// Only the first control's count rises to 4. The second keeps a count of 1 and its site stays
// empty.
TEST_F(FontPage, OnlyTheFirstSelectedControlIsEdited) {
    HostedTrend second;
    trend.put("FontNum", Variant(std::int32_t(3)));
    page.setSelectedControls({trend.control, second.control});
    second.site.clear();
    ArrowUp(page.vscFontNum);
    EXPECT_EQ(fontNum(), 4);
    EXPECT_EQ(CLng(second.get("FontNum")), 1);
    EXPECT_TRUE(second.site.changes().isEmpty());
}

TEST_F(FontPage, ApplyInAPropertySheetAndSnapshot) {
    RegisterPropertyPageClass(ClassEntry::of<pageFont>());
    trend.put("FontNum", Variant(std::int32_t(3)));
    {
        PropertySheet sheet({trend.control}, {pageFont::classIdentity().classId});
        ASSERT_EQ(sheet.pageCount(), 1);
        EXPECT_EQ(sheet.tabCaption(0), "字体");
        auto* p = static_cast<pageFont*>(sheet.page(0));
        EXPECT_EQ(p->vscFontNum.get_Value(), 3);
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        // One step on the selector enables Apply, and a successful apply disables it again.
        ArrowUp(p->vscFontID);
        EXPECT_TRUE(sheet.applyButton()->isEnabled());
        EXPECT_TRUE(sheet.apply());
        EXPECT_EQ(ui.count(), 0u);
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        EXPECT_EQ(p->widget()->size(), QSize(420, 300));
        test::WriteSnapshot(p->widget()->grab().toImage(), "page_font");
    }
    // Unregistering happens after the block has destroyed the sheet and its page.
    UnregisterPropertyPageClass(pageFont::classIdentity().classId);
}

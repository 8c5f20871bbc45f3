// The background page against a real Trend (loaded from the build registry, reached by name
// only): colour, picture, list, check and width edits driven through the widgets, with the
// scripted dialogs, the control's values and the container's reports checked afterwards.
#include "shared/page_background.h"

#include "platform/control/create_object.h"
#include "platform/control/user_control.h"
#include "platform/host/property_sheet.h"
#include "shared/tests/page_test_support.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace vgk;
using test::DialogKind;
using namespace vgk::test;

namespace {

class BackgroundPage : public ::testing::Test {
protected:
    // Skips rather than fails when the Trend library cannot be created, so every test below may
    // assume `trend.control` is set.
    void SetUp() override {
        if (!trend.control) GTEST_SKIP() << "the Trend library is not registered in the build tree";
    }
    // Fills the page from the single Trend, then clears the site's reports so later checks see
    // only what happens after filling.
    void Open() {
        page.setSelectedControls({trend.control});
        trend.site.clear();
    }
    // Reads a property back through CLng, so colour checks compare signed 32-bit values such as
    // std::int32_t(0xFFFF0000).
    std::int32_t value(const char* name) { return CLng(trend.get(QString::fromLatin1(name))); }

    // Declared first, so it is constructed before the Trend and the page and destroyed after them.
    test::ScriptedUi ui;
    HostedTrend trend;
    pageBackGround page;
};

} // namespace

// Colours are stored with the alpha in the top byte and red in the next byte. The button shows
// them with red in the low byte and no alpha, and a colour chosen in the dialog is written back
// fully opaque.
TEST_F(BackgroundPage, ColourEditsWriteTheChosenColourOpaqueAndCancelChangesNothing) {
    // Each case pairs a member pointer to one of the page's colour buttons with the property that
    // button edits.
    const struct {
        CommandButton pageBackGround::*button;
        const char* property;
    } cases[] = {{&pageBackGround::cmdBackFillStartColor, "BackFillStartColor"},
                 {&pageBackGround::cmdBackFillEndColor, "BackFillEndColor"},
                 {&pageBackGround::cmdBorderLight, "BorderLight"},
                 {&pageBackGround::cmdBorderShadow, "BorderShadow"},
                 {&pageBackGround::cmdBorderColor, "BorderColor"}};
    for (const auto& c : cases) {
        // Tags any failure inside the loop with the property being checked.
        SCOPED_TRACE(c.property);
        // Half-transparent red: the button shows the red, the dialog starts from it.
        trend.put(QString::fromLatin1(c.property), Variant(std::int32_t(0x80FF0000)));
        Open();
        // Resolves the member pointer on the fixture's page, so every case drives the real button.
        CommandButton& button = page.*c.button;
        // 0x80FF0000 is shown as 0x000000FF: the alpha 0x80 is dropped and red moves to the low
        // byte.
        EXPECT_EQ(button.get_BackColor(), 0x000000FFu);
        // Resets the flag so the checks below reflect only the clicks.
        page.put_Changed(false);

        // A cancelled dialog must leave the stored value, including its 0x80 alpha, the Changed
        // flag and the site's reports untouched.
        ui.cancelDialog(DialogKind::Color);
        button.button()->click();
        EXPECT_EQ(value(c.property), std::int32_t(0x80FF0000));
        EXPECT_FALSE(page.get_Changed());
        EXPECT_TRUE(trend.site.changes().isEmpty());

        ui.answerColor(0x000000FF); // the same red
        button.button()->click();
        // The dialog was opened with the button's current colour.
        EXPECT_EQ(ui.lastDialog().color, 0x000000FFu);
        // The same red comes back with alpha 0xFF, so even an unchanged choice counts as an edit.
        EXPECT_EQ(value(c.property), std::int32_t(0xFFFF0000));
        EXPECT_EQ(button.get_BackColor(), 0x000000FFu);
        EXPECT_TRUE(page.get_Changed());
        EXPECT_TRUE(trend.site.changed(QString::fromLatin1(c.property)));
    }
}

// Uses a real eight-pixel image with a non-ASCII file name, so the path must pass through the
// dialog and the property unchanged.
TEST_F(BackgroundPage, PictureEditAsksForPicturesAndWritesThePath) {
    test::TempDir dir;
    const QString path = dir.file("背景.png");
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    // ASSERT stops the test here if the image cannot be written.
    ASSERT_TRUE(picture.save(path));
    Open();

    // Cancelling the open dialog must leave the picture path empty and the page unchanged.
    ui.cancelDialog(DialogKind::Open);
    page.cmdBackPicture.button()->click();
    EXPECT_EQ(trend.get("BackPictureFile").toString(), "");
    EXPECT_FALSE(page.get_Changed());

    ui.answerOpen(path);
    page.cmdBackPicture.button()->click();
    const test::DialogCall& call = ui.lastDialog();
    EXPECT_EQ(call.title, "Open File");
    EXPECT_EQ(call.filterIndex, 1); // the first pair, counted from 1
    const std::vector<FilterPair> pairs = ParseDialogFilter(call.filter);
    // Seven pairs: one combined "All Picture Files" entry followed by one entry for each of the
    // six extensions.
    ASSERT_EQ(pairs.size(), 7u);
    EXPECT_EQ(pairs[0].description, "All Picture Files");
    EXPECT_EQ(pairs[0].pattern, "*.bmp;*.jpg;*.ico;*.gif;*.wmf;*.png");
    const char* patterns[] = {"*.bmp", "*.jpg", "*.ico", "*.gif", "*.wmf", "*.png"};
    // Offset by one to skip the combined entry; each single pair uses its pattern as its
    // description.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pairs[i + 1].description, patterns[i]);
        EXPECT_EQ(pairs[i + 1].pattern, patterns[i]);
    }
    EXPECT_EQ(trend.get("BackPictureFile").toString(), path);
    EXPECT_TRUE(page.get_Changed());
    EXPECT_TRUE(trend.site.changed("BackPictureFile"));
}

// Each list is checked for its exact texts, for how it is filled from the property and for what
// picking writes back.
TEST_F(BackgroundPage, ListsShowTheirTextsAndWriteTheirValues) {
    const QStringList gradients{"0-无",         "1-从左到右",   "2-从上到下",     "3-中心向外发散",
                                "4-左上到右下", "5-右下到左上", "6-水平两侧过渡", "7-垂直两侧过渡"};
    const struct {
        ComboBox pageBackGround::*box;
        const char* property;
        QStringList items;
        int offset; // value written = position + offset
    } cases[] = {
        {&pageBackGround::cmbBackGradientMode, "BackGradientMode", gradients, 0},
        {&pageBackGround::cmbOutLineStyle, "OutLineStyle", {"1-凸起", "2-凹下"}, 1},
        {&pageBackGround::cmbInLineStyle, "InLineStyle", {"1-凸起", "2-凹下"}, 1},
        {&pageBackGround::cmbBorderShape, "BorderShape", {"0-矩形", "1-圆形", "2-圆角矩形"}, 0},
        {&pageBackGround::cmbBorderMode, "BorderMode", {"0-无", "1-简单", "2-复杂"}, 0},
        {&pageBackGround::cmbBorderGradientMode, "BorderGradientMode", gradients, 0},
        {&pageBackGround::cmbGraphicSmooth, "GraphicSmooth", {"0-低", "1-一般", "2-好"}, 0},
        {&pageBackGround::cmbEffect, "Effect", {"0-无", "1-玻璃效果"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const QString name = QString::fromLatin1(c.property);
        ComboBox& box = page.*c.box;
        // Counts and texts are checked before filling, so the lists must already hold their items
        // when the page is constructed.
        ASSERT_EQ(box.get_ListCount(), c.items.size());
        for (int i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(box.List(i), c.items[i]);
        // Filling shows the last value; picking the first item writes it.
        trend.put(name, Variant(std::int32_t(c.items.size() - 1 + c.offset)));
        Open();
        EXPECT_EQ(box.get_ListIndex(), c.items.size() - 1);
        EXPECT_EQ(box.get_Text(), c.items.back());
        EXPECT_TRUE(trend.site.changes().isEmpty());
        page.put_Changed(false);
        Pick(box, 0);
        EXPECT_EQ(value(c.property), c.offset);
        EXPECT_TRUE(page.get_Changed());
        EXPECT_TRUE(trend.site.changed(name));
    }
}

// The bars run from Min 1000 down to Max 0, so the Qt position is 1000 minus the width and a
// higher thumb means a wider line.
TEST_F(BackgroundPage, WidthBarsWriteOnlyUserChanges) {
    const struct {
        VScrollBar pageBackGround::*bar;
        Label pageBackGround::*label;
        const char* property;
    } cases[] = {
        {&pageBackGround::vscOutLineWidth, &pageBackGround::lblOutLineWidth, "OutLineWidth"},
        {&pageBackGround::vscInLineWidth, &pageBackGround::lblInLineWidth, "InLineWidth"},
        {&pageBackGround::vscBorderWidth, &pageBackGround::lblBorderWidth, "BorderWidth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        trend.put(QString::fromLatin1(c.property), Variant(std::int32_t(7)));
        // A width of 7 puts the Qt slider at 993.
        Open(); // moves the bar to 7 and writes nothing
        VScrollBar& bar = page.*c.bar;
        Label& label = page.*c.label;
        EXPECT_EQ(bar.get_Min(), 1000);
        EXPECT_EQ(bar.get_Max(), 0);
        EXPECT_EQ(bar.get_Value(), 7);
        EXPECT_EQ(label.get_Caption(), "7");
        EXPECT_TRUE(trend.site.changes().isEmpty());
        page.put_Changed(false);
        // The up arrow widens.
        bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(value(c.property), 8);
        EXPECT_EQ(label.get_Caption(), "8");
        EXPECT_TRUE(page.get_Changed());
        EXPECT_TRUE(trend.site.changed(QString::fromLatin1(c.property)));
        // The thumb released at 3 (position 997 counted from the top).
        bar.bar()->setValue(997);
        EXPECT_EQ(value(c.property), 3);
        EXPECT_EQ(label.get_Caption(), "3");
    }
}

// The checkbox is hidden yet still filled from BackTransparent, and it writes the property back
// when its value changes.
TEST_F(BackgroundPage, HiddenTransparencyBoxFollowsTheProperty) {
    trend.put("BackTransparent", Variant(true));
    Open();
    EXPECT_FALSE(page.chkBackTransparent.get_Visible());
    EXPECT_EQ(page.chkBackTransparent.get_Value(), 1);
    page.chkBackTransparent.put_Value(0);
    EXPECT_FALSE(CBool(trend.get("BackTransparent")));
    EXPECT_TRUE(page.get_Changed());
}

// With two controls selected, edits reach only the first; the second must keep its value and
// report nothing.
TEST_F(BackgroundPage, OnlyTheFirstSelectedControlIsEdited) {
    HostedTrend second;
    page.setSelectedControls({trend.control, second.control});
    // Clears the second Trend's reports from filling, so the final check counts only the edits
    // below.
    second.site.clear();
    const std::int32_t before = CLng(second.get("BorderLight"));
    // The answer 0x00336699 is stored as 0xFF996633: the byte order is reversed and alpha 0xFF is
    // added.
    ui.answerColor(0x00336699);
    page.cmdBorderLight.button()->click();
    Pick(page.cmbBorderShape, 2);
    EXPECT_EQ(value("BorderLight"), std::int32_t(0xFF996633));
    EXPECT_EQ(value("BorderShape"), 2);
    EXPECT_EQ(CLng(second.get("BorderLight")), before);
    EXPECT_TRUE(second.site.changes().isEmpty());
}

// The page class must be registered before the sheet can build the page from its class id.
TEST_F(BackgroundPage, ApplyInAPropertySheetAndSnapshot) {
    RegisterPropertyPageClass(ClassEntry::of<pageBackGround>());
    {
        PropertySheet sheet({trend.control}, {pageBackGround::classIdentity().classId});
        ASSERT_EQ(sheet.pageCount(), 1);
        EXPECT_EQ(sheet.tabCaption(0), "背景");
        auto* p = static_cast<pageBackGround*>(sheet.page(0));
        // Apply starts disabled and is enabled only once the page reports an edit.
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        Pick(p->cmbEffect, 1);
        EXPECT_EQ(value("Effect"), 1);
        EXPECT_TRUE(sheet.applyButton()->isEnabled());
        EXPECT_TRUE(sheet.apply());
        // No scripted dialog was consumed during the whole sheet session.
        EXPECT_EQ(ui.count(), 0u);
        EXPECT_EQ(p->widget()->size(), QSize(420, 300));
        // Captures the 420×300 page as it looks after the edit and writes it under the name
        // "page_background".
        test::WriteSnapshot(p->widget()->grab().toImage(), "page_background");
    }
    UnregisterPropertyPageClass(pageBackGround::classIdentity().classId);
}

// CommonDialog over the scripted dialog services: what each dialog is asked with, and what its
// answer (or its cancellation) leaves in the members.
#include "shared/dialogs.h"

#include "platform/automation/stdfont.h"
#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vgk;
using test::DialogKind;
using test::ScriptedUi;

TEST(CommonDialog, ColourDialogStartsFromTheLastResult) {
    ScriptedUi ui;
    CommonDialog dlg;
    EXPECT_EQ(dlg.get_Flags(), 1);
    dlg.put_Color(0x00123456);
    ui.answerColor(0x000000FF);
    ui.answerColor(0x0000FF00);
    ASSERT_EQ(dlg.ShowColor(), 1);
    EXPECT_EQ(dlg.get_Color(), 0x000000FFu);
    ASSERT_EQ(dlg.ShowColor(), 1);
    ASSERT_EQ(ui.dialogCalls().size(), 2u);
    EXPECT_EQ(ui.dialogCalls()[0].color, 0x00123456u);
    EXPECT_EQ(ui.dialogCalls()[1].color, 0x000000FFu); // the first dialog's choice
    EXPECT_EQ(ui.dialogCalls()[0].flags, 0x81);
    ui.cancelDialog(DialogKind::Color);
    EXPECT_EQ(dlg.ShowColor(), 0);
    EXPECT_EQ(dlg.get_Color(), 0x0000FF00u);
}

TEST(CommonDialog, FileDialogsPassTitleFilterAndFlagsAndReturnThePath) {
    ScriptedUi ui;
    CommonDialog dlg;
    const QString filter = QStringLiteral("All Picture Files\0*.bmp;*.jpg\0*.bmp\0*.bmp\0\0");
    dlg.put_Filter(filter);
    dlg.put_DefaultExt("vgk");
    // The path ends at its first NUL; Chinese characters come back whole.
    ui.answerOpen(QStringLiteral("/数据/背景图片.bmp\0junk"));
    ASSERT_EQ(dlg.ShowOpen(), 1);
    EXPECT_EQ(dlg.get_FileName(), QStringLiteral("/数据/背景图片.bmp"));
    const test::DialogCall& open = ui.lastDialog();
    EXPECT_EQ(open.kind, DialogKind::Open);
    EXPECT_EQ(open.title, "Open File");
    EXPECT_EQ(open.filter, filter);
    EXPECT_EQ(open.filterIndex, 1);
    EXPECT_EQ(open.defaultExt, "vgk");
    EXPECT_EQ(open.flags, 0x1001);

    ui.answerSave("/tmp/out.vgk");
    ASSERT_EQ(dlg.ShowSave(), 1);
    EXPECT_EQ(ui.lastDialog().title, "Save as");
    EXPECT_EQ(ui.lastDialog().flags, 0x3);
    EXPECT_EQ(dlg.get_FileName(), "/tmp/out.vgk");

    ui.cancelDialog(DialogKind::Open);
    EXPECT_EQ(dlg.ShowOpen(), 0);
    EXPECT_EQ(dlg.get_FileName(), "/tmp/out.vgk");

    const auto pairs = ParseDialogFilter(filter);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].description, "All Picture Files");
    EXPECT_EQ(pairs[0].pattern, "*.bmp;*.jpg");
    EXPECT_EQ(pairs[1].pattern, "*.bmp");
}

TEST(CommonDialog, FontDialogGetsHeightFromTheScreenDpiAndWeight767) {
    ScriptedUi ui;
    CommonDialog dlg;
    ASSERT_EQ(dlg.screenLogPixelsY(), 96);
    auto font = StdFont::create("Arial", 14);
    font->put_Bold(true);
    font->put_Italic(true);
    dlg.putref_Font(font);
    dlg.put_Color(0x00808080);

    FontDialogResult answer;
    answer.logFont.faceName = "Liberation Serif";
    answer.logFont.underline = 1;
    answer.logFont.strikeOut = 1;
    answer.pointSize10 = 105;
    answer.fontType = 0; // neither bold nor italic
    answer.color = 0x000000FF;
    ui.answerFont(answer);
    ASSERT_EQ(dlg.ShowFont(), 1);

    const test::DialogCall& call = ui.lastDialog();
    EXPECT_EQ(call.logFont.height, 19); // 14 * 96 / 72 = 18.67, a positive cell height
    EXPECT_EQ(call.logFont.weight, 767);
    EXPECT_EQ(call.logFont.italic, 1);
    EXPECT_EQ(call.logFont.faceName, "Arial");
    EXPECT_EQ(call.flags, 0x143);
    EXPECT_EQ(call.color, 0x00808080u);

    // The font object is changed in place; the colour chosen in the dialog is not returned.
    EXPECT_EQ(dlg.get_Font(), font);
    EXPECT_EQ(font->get_Name(), "Liberation Serif");
    EXPECT_DOUBLE_EQ(font->get_Size(), 10.5);
    EXPECT_FALSE(font->get_Bold());
    EXPECT_FALSE(font->get_Italic());
    EXPECT_TRUE(font->get_Underline());
    EXPECT_TRUE(font->get_Strikethrough());
    EXPECT_EQ(dlg.get_Color(), 0x00808080u);

    // Cancelling leaves the font as it was.
    const auto before = font->clone();
    ui.cancelDialog(DialogKind::Font);
    EXPECT_EQ(dlg.ShowFont(), 0);
    EXPECT_TRUE(font->sameAs(*before));
    // An answer the font refuses (size 0) fails the dialog and keeps the font too.
    answer.pointSize10 = 0;
    answer.logFont.faceName = "Other";
    ui.answerFont(answer);
    EXPECT_EQ(dlg.ShowFont(), 0);
    EXPECT_TRUE(font->sameAs(*before));
}

TEST(CommonDialog, FontReadsAsANewDefaultFontWhenEmpty) {
    CommonDialog dlg;
    EXPECT_EQ(dlg.get_Font()->get_Name(), "Times New Roman");
    dlg.putref_Font(nullptr);
    const auto font = dlg.get_Font();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->get_Name(), "Times New Roman");
    EXPECT_DOUBLE_EQ(font->get_Size(), 14.0);
    EXPECT_EQ(dlg.FontToLogFont().weight, 0);
}

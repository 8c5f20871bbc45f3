// The Toggle's pages against a switch reached by name: fills that write nothing, edits through
// the widgets, number boxes, the colour, picture and sound buttons, Apply.
#include "shared/about.h"
#include "shared/page_standard_font.h"
#include "toggle/page_ids.h"
#include "toggle/pages.h"
#include "platform/automation/stdfont.h"
#include "toggle/tests/toggle_fixture.h"

#include "platform/runtime/errors.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vgk::toggle {
namespace {

using testing::Fixture;
using test::DialogKind;

// Sets the text through the line edit, so the page reacts as it does to typing.
void Type(TextBox& box, const QString& text) {
    box.lineEdit()->setText(text);
}
// Emits activated by hand because setCurrentIndex alone does not emit it, while a user's pick
// does.
void Pick(ComboBox& box, int index) {
    box.combo()->setCurrentIndex(index);
    emit box.combo()->activated(index);
}

// Fills the page from the fixture's switch, then clears the site so a test sees only the reports
// of its own actions.
template <class Page> struct Opened {
    explicit Opened(Fixture& f) : f(f) {
        page.setSelectedControls({f.t});
        f.site.clear();
    }
    Fixture& f;
    Page page;
};

TEST(TogglePageGeneral, FillsWithoutWritingAndShowsTheSetByItsName) {
    test::ScriptedUi ui;
    Fixture f;
    // The list position equals the Library value except for 99, shown at position 44 of the 45
    // items.
    struct Case {
        int library;
        int position;
        const char* text;
    } cases[] = {{37, 37, "37-Toggle2"}, {22, 22, "22-Power Switch2"}, {99, 44, "99-Custom"},
                 {0, 0, "0-Text"}};
    for (const Case& c : cases) {
        f.put("Library", c.library);
        Opened<pageGeneral> o(f);
        EXPECT_EQ(o.page.cobLibrary.get_ListIndex(), c.position);
        EXPECT_EQ(o.page.cobLibrary.get_Text(), QString::fromUtf8(c.text));
        // Filling the page from the switch must leave it unchanged and report nothing to the site.
        EXPECT_FALSE(o.page.get_Changed());
        EXPECT_TRUE(f.site.changes().isEmpty());
        EXPECT_EQ(o.page.cobLibrary.get_ListCount(), 45);
    }
    EXPECT_EQ(ui.count(), 0u);
}

TEST(TogglePageGeneral, NumberBoxesRoundHalvesToEvenAndReportBadText) {
    test::ScriptedUi ui;
    Fixture f;
    Opened<pageGeneral> o(f);
    // "250.5" gives 250 and "251.5" gives 252; 70000 marks the page changed but BlinkRate stays
    // 252; non-numeric or empty text is a mismatch and 1e12 an overflow.
    struct Case {
        const char* text;
        std::int32_t rate; // BlinkRate afterwards
        const char* message;
    } cases[] = {{"250.5", 250, nullptr}, {"251.5", 252, nullptr}, {"70000", 252, nullptr},
                 {"x", 252, "mismatch"},  {"", 252, "mismatch"},   {"1e12", 252, "overflow"}};
    for (const Case& c : cases) {
        ui.clear();
        // Resetting Changed each round shows whether this text alone marked the page changed.
        o.page.put_Changed(false);
        // An error case queues OK for the message box the page shows.
        if (c.message) ui.answer(vbOK);
        Type(o.page.txtBlinkRate, QString::fromLatin1(c.text));
        EXPECT_EQ(f.t->BlinkRate, c.rate) << c.text;
        if (c.message) {
            ASSERT_EQ(ui.count(), 1u) << c.text;
            EXPECT_EQ(ui.last().style, vbOKOnly);
            EXPECT_EQ(ui.last().prompt,
                      RuntimeErrorText(QString::fromLatin1(c.message) == "mismatch" ? 13 : 6));
            // Rejected text leaves the page unchanged.
            EXPECT_FALSE(o.page.get_Changed());
        } else {
            EXPECT_EQ(ui.count(), 0u);
            EXPECT_TRUE(o.page.get_Changed()); // also for a value the control refuses
        }
    }
}

TEST(TogglePageGeneral, CustomClearsThePicturesAndListsWriteTheirPositions) {
    test::ScriptedUi ui;
    Fixture f;
    // The pictures are set directly while Library is 99; the switch then moves to set 3 before the
    // page opens.
    f.put("Library", 99);
    f.t->imgON.Picture = testing::SolidPicture(4, 4, 0xFF000000);
    f.t->imgOff.Picture = testing::SolidPicture(4, 4, 0xFF000000);
    f.put("Library", 3);
    Opened<pageGeneral> o(f);
    // Picking position 44 writes Library 99 and clears both pictures the switch held.
    Pick(o.page.cobLibrary, 44);
    EXPECT_EQ(f.t->Library, 99);
    EXPECT_FALSE(f.t->imgON.Picture);
    EXPECT_FALSE(f.t->imgOff.Picture);
    // These two lists write their positions as the values unchanged: 2 gives ClickMode 2 and 3
    // gives BlinkMode 3.
    Pick(o.page.cobClickMode, 2);
    Pick(o.page.cobBlinkMode, 3);
    EXPECT_EQ(f.t->ClickMode, 2);
    EXPECT_EQ(f.t->BlinkMode, 3);
    // Clearing the check writes 0 to MouseControl.
    o.page.chkMouseControl.put_Value(0);
    EXPECT_EQ(f.t->MouseControl, 0);
    // Apply: the control's Refresh, whose unnamed report follows its redraw.
    f.site.clear();
    o.page.applyChanges();
    EXPECT_EQ(f.site.changes(), QStringList{""});
}

TEST(TogglePageValue, PositionsShowTwoDecimalsAndTheirBarsFollowInRange) {
    test::ScriptedUi ui;
    Fixture f;
    // 0.3 and 0.25 fall inside the bars' range and show as bar values 30 and 25; 2.0 shows as
    // "2.00" but its bar stays at 0.
    f.put("OnCaptionX", 0.3);
    f.put("OffCaptionY", 0.25);
    f.put("OffCaptionX", 2.0);
    Opened<pageValue> o(f);
    EXPECT_EQ(o.page.on.txtX.get_Text(), QStringLiteral("0.30"));
    EXPECT_EQ(o.page.on.hscX.get_Value(), 30);
    EXPECT_EQ(o.page.off.txtY.get_Text(), QStringLiteral("0.25"));
    EXPECT_EQ(o.page.off.hscY.get_Value(), 25);
    EXPECT_EQ(o.page.off.txtX.get_Text(), QStringLiteral("2.00"));
    EXPECT_EQ(o.page.off.hscX.get_Value(), 0); // out of the bar's range: left where it was
    EXPECT_FALSE(o.page.get_Changed());
    EXPECT_TRUE(f.site.changes().isEmpty());
    // The bar writes its value / 100 through the box.
    o.page.on.hscX.bar()->setValue(-50);
    EXPECT_EQ(o.page.on.txtX.get_Text(), QStringLiteral("-0.50"));
    EXPECT_EQ(f.t->OnCaptionX, -0.5);
    // Typed text is not rounded to two decimals: 0.125 reaches the switch unchanged.
    Type(o.page.on.txtY, QStringLiteral("0.125"));
    EXPECT_EQ(f.t->OnCaptionY, 0.125);
    Type(o.page.on.txtCaption, QStringLiteral("开"));
    EXPECT_EQ(f.t->OnCaption, QStringLiteral("开"));
    EXPECT_EQ(ui.count(), 0u);
}

TEST(TogglePageValue, SoundFieldsFollowTheCheckAndTheButtonsUseTheirDialogs) {
    test::ScriptedUi ui;
    test::TempDir dir;
    Fixture f;
    Opened<pageValue> o(f);
    // With SoundEnabled off, the sound box and button start disabled; checking the box writes -1
    // and enables them.
    EXPECT_FALSE(o.page.txtOnSound.get_Enabled());
    EXPECT_FALSE(o.page.cmdOffsound.get_Enabled());
    o.page.chkSoundEnabled.put_Value(1);
    EXPECT_EQ(f.t->SoundEnabled, -1);
    EXPECT_TRUE(o.page.txtOnSound.get_Enabled());
    // The sound button: its filter, the box's text as the file name, the chosen path written.
    Type(o.page.txtOnSound, QStringLiteral("old.wav"));
    const QString chosen = dir.file("bell.wav");
    ui.answerOpen(chosen);
    o.page.cmdOnsound.button()->click();
    // The filter is compared exactly, NUL separators included.
    EXPECT_EQ(ui.lastDialog().filter, QStringLiteral("*.wav") + QChar(0) + "**.wav" + QChar(0));
    EXPECT_EQ(o.page.dialog()->get_FileName(), chosen);
    EXPECT_EQ(f.t->OnSound, chosen);
    // A colour: cancelled changes nothing; OK writes the OLE colour as chosen.
    ui.cancelDialog(DialogKind::Color);
    o.page.off.cmdBack.button()->click();
    // The cancelled dialog leaves OffBackColor at its ButtonFace default.
    EXPECT_EQ(f.t->OffBackColor, ButtonFace);
    ui.answerColor(0x00123456);
    o.page.off.cmdBack.button()->click();
    EXPECT_EQ(f.t->OffBackColor, 0x00123456);
    // The button's own back colour follows the chosen colour.
    EXPECT_EQ(o.page.off.cmdBack.get_BackColor(), 0x00123456u);
    // A picture while Library is not 99: the page is changed, the switch is not.
    QImage img(5, 5, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString png = dir.file("p.png");
    img.save(png);
    // Changed is reset so that the marking done by the picture button can be seen.
    o.page.put_Changed(false);
    ui.answerOpen(png);
    o.page.on.cmdPicture.button()->click();
    EXPECT_TRUE(o.page.get_Changed());
    EXPECT_FALSE(f.t->imgON.Picture);
    // With Library at 99 the same file loads into imgON, 5 pixels wide.
    f.put("Library", 99);
    ui.answerOpen(png);
    o.page.on.cmdPicture.button()->click();
    ASSERT_TRUE(f.t->imgON.Picture);
    EXPECT_EQ(f.t->imgON.Width(), 5);
    // A FIFO chosen as a picture is never opened: its error is shown, the picture stays.
    const QString fifo = dir.file("pipe.png");
    // Opening a FIFO for reading blocks until a writer appears, so the picture button must refuse
    // this path and report error 75 through the queued OK box.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ui.clear();
    ui.answer(vbOK);
    ui.answerOpen(fifo);
    o.page.on.cmdPicture.button()->click();
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, RuntimeErrorText(75));
    EXPECT_EQ(f.t->imgON.Width(), 5);
}

TEST(TogglePageBackGround, BarsStylesAndColours) {
    test::ScriptedUi ui;
    Fixture f;
    f.put("InLineStyle", 2);
    f.put("BorderWidth", 7);
    Opened<pageBackGround> o(f);
    EXPECT_EQ(o.page.lblBorderWidth.get_Caption(), QStringLiteral("7"));
    EXPECT_EQ(o.page.vscBorderWidth.get_Value(), 7);
    // InLineStyle 2 shows at index 1 and the default OutLineStyle at index 0.
    EXPECT_EQ(o.page.cobInlineStyle.get_ListIndex(), 1);
    EXPECT_EQ(o.page.cobOutLineStyle.get_ListIndex(), 0);
    EXPECT_FALSE(o.page.get_Changed());
    // The up arrow widens.
    o.page.vscOutLineWidth.bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(f.t->OutLineWidth, 2);
    EXPECT_EQ(o.page.lblOutLineWidth.get_Caption(), QStringLiteral("2"));
    Pick(o.page.cobOutLineStyle, 1);
    // Index 1 writes style 2: this list's positions sit one below the style values.
    EXPECT_EQ(f.t->OutLineStyle, 2);
    ui.answerColor(0x000000FF);
    o.page.cmdBorderShadow.button()->click();
    EXPECT_EQ(f.t->BorderShadow, 0x000000FF);
    // A style of 0 (read from a bag) leaves the list without a selection.
    f.t->InLineStyle = 0;
    // Calling setSelectedControls again refills the page from the switch.
    o.page.setSelectedControls({f.t});
    EXPECT_EQ(o.page.cobInlineStyle.get_ListIndex(), -1);
}

TEST(TogglePages, ListedInOrderAndTheFontPageGivesANewFont) {
    // The switch's page list must be exactly these six class ids in this order, the library page
    // given by PageLibraryId.
    const std::vector<QUuid> expected = {pageVGK::classIdentity().classId, PageLibraryId,
                                         pageGeneral::classIdentity().classId,
                                         pageBackGround::classIdentity().classId,
                                         pageValue::classIdentity().classId,
                                         StandardFontPage::classIdentity().classId};
    EXPECT_EQ(Toggle::classIdentity().propertyPages, expected);
    test::ScriptedUi ui;
    Fixture f;
    const auto before = f.t->get_Font();
    Opened<StandardFontPage> o(f);
    FontDialogResult chosen;
    chosen.logFont.faceName = QStringLiteral("Courier New");
    // pointSize10 counts tenths of a point, so 140 reads back as a size of 14.0.
    chosen.pointSize10 = 140;
    ui.answerFont(chosen);
    o.page.cmdFont.button()->click();
    const auto after = f.t->get_Font();
    // The font page puts a new font object instead of editing the old one, and reports the change
    // as "Font".
    EXPECT_NE(after, before);
    EXPECT_EQ(after->get_Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(after->get_Size(), 14.0);
    EXPECT_EQ(before->get_Name(), QStringLiteral("Arial")); // the old object untouched
    EXPECT_EQ(f.site.changes(), QStringList{"Font"});
    EXPECT_TRUE(o.page.get_Changed());
}

} // namespace
} // namespace vgk::toggle

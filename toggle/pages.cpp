/*
 * Builds the Toggle's General, On/Off and Background property pages on a shared TogglePage base.
 * Each Load…Page method reads the first selected control's properties into the fields with
 * PageReady false. That way the change and click events the fields raise while they are being
 * filled write nothing back, and PageReady is set true at the end. After that, each edit writes
 * its property to the control at once through write or writeNumber and marks the page changed, so
 * ApplyChanges only asks the control to Refresh. Colour, picture and sound choices share one
 * common dialog, which is created on first use.
 */
#include "toggle/pages.h"

#include "platform/automation/dispatch.h"
#include "platform/automation/errors.h"
#include "platform/automation/stdpicture.h"
#include "platform/automation/variant.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/format.h"
#include "shared/page_parts.h"
#include "toggle/page_ids.h"
#include "toggle/picture_sets.h"

#include <cmath>
#include <functional>

namespace vgk::toggle {

namespace {

// Items are added in order, so each item's list index is its position. Handlers that map list
// indexes to property values depend on this.
void Fill(ComboBox& box, const QStringList& items) {
    for (const QString& item : items)
        box.AddItem(item);
}

// The "##0.00" format keeps at least one integer digit and exactly two decimals: 0.5 becomes
// "0.50" and 1.234 becomes "1.23".
QString TwoDecimals(double v) {
    return Format(v, QStringLiteral("##0.00"));
}

// The description is "vgk Toggle " followed by the class name, for example "vgk Toggle pageValue".
ClassIdentity PageIdentity(const char* name, const QUuid& id) {
    ClassIdentity c;
    c.kind = ClassKind::PropertyPage;
    c.className = QString::fromLatin1(name);
    c.classId = id;
    c.description = QStringLiteral("vgk Toggle ") + c.className;
    return c;
}

// The cobLibrary index that stands for Library 99. The Click handler maps it to 99, and
// LoadGeneralPage maps 99 back to it.
constexpr int CustomPosition = 44;

} // namespace

// ---- what the pages share -------------------------------------------------------------------------

TogglePage::TogglePage(const QString& caption) : PropertyPage(caption, 6300, 4500) {
    widget()->setFont(QFont(QStringLiteral("Arial"), 9));
}

TogglePage::~TogglePage() = default;

// Edits are already written as they happen, so applying only calls the first selected control's
// Refresh method by name.
void TogglePage::ApplyChanges() {
    SelectedControls(0).invokeByName(QStringLiteral("Refresh"), DispKind::Method);
}

CommonDialog& TogglePage::commonDialog() {
    // The single dialog is shared by colourEdit, pictureEdit and soundEdit.
    if (!dialog_) dialog_ = std::make_unique<CommonDialog>();
    return *dialog_;
}

// Does nothing while a page is loading. Only SelectedControls(0) receives the value.
void TogglePage::write(const QString& property, const Variant& value) {
    if (!PageReady) return;
    SelectedControls(0).putProperty(property, value);
    put_Changed(true);
}

// The text goes through CDbl; when whole is set, the result goes through CLng as well, so "12.6"
// becomes 13. If the conversion or the put throws an AutomationError, its description is shown and
// the page is not marked changed.
void TogglePage::writeNumber(const QString& property, const QString& text, bool whole) {
    if (!PageReady) return;
    try {
        const double v = CDbl(Variant(text));
        SelectedControls(0).putProperty(property, whole ? Variant(CLng(Variant(v))) : Variant(v));
    } catch (const AutomationError& e) {
        MsgBox(e.description(), vbOKOnly);
        return;
    }
    put_Changed(true);
}

// The dialog opens at the button's current colour. A ShowColor result of 0 leaves both the button
// and the property unchanged; otherwise the button shows the new colour and the property gets it
// as a 32-bit integer.
void TogglePage::colourEdit(CommandButton& button, const QString& property) {
    if (!PageReady) return;
    CommonDialog& dlg = commonDialog();
    dlg.put_Color(button.get_BackColor());
    if (dlg.ShowColor() == 0) return;
    button.put_BackColor(dlg.get_Color());
    write(property, Variant(std::int32_t(dlg.get_Color())));
}

// ---- pageGeneral ----------------------------------------------------------------------------------

pageGeneral::pageGeneral()
    : TogglePage(QStringLiteral("通用")),
      lblLibrary(widget(), QStringLiteral("Label1"), QStringLiteral("库：")),
      cobLibrary(widget(), QStringLiteral("cobLibrary")),
      lblClickMode(widget(), QStringLiteral("Label2"), QStringLiteral("点击模式：")),
      cobClickMode(widget(), QStringLiteral("cobClickMode")),
      chkMouseControl(widget(), QStringLiteral("chkMouseControl"), QStringLiteral("鼠标控制：")),
      fraTimer(widget(), QStringLiteral("Frame1"), QStringLiteral("计时：")),
      lblBlinkMode(fraTimer.container(), QStringLiteral("Label3"), QStringLiteral("闪烁模式：")),
      cobBlinkMode(fraTimer.container(), QStringLiteral("cobBlinkMode")),
      lblBlinkRate(fraTimer.container(), QStringLiteral("Label4"), QStringLiteral("闪烁速率：")),
      txtBlinkRate(fraTimer.container(), QStringLiteral("txtBlinkRate")),
      lblIsOnTimer(fraTimer.container(), QStringLiteral("Label5"), QStringLiteral("延时动作：")),
      txtIsOnTimer(fraTimer.container(), QStringLiteral("txtIsOnTimer")) {
    lblLibrary.Move(300, 360, 1200, 255);
    cobLibrary.Move(1560, 300, 2700, 330);
    // Index 0 is Text, and indexes 1 to PictureSetCount are the picture sets numbered by their own
    // index, so for these entries the list index equals the Library value. The custom entry comes
    // last.
    cobLibrary.AddItem(QStringLiteral("0-Text"));
    for (std::int32_t set = 1; set <= PictureSetCount; ++set)
        cobLibrary.AddItem(QString::number(set) + QLatin1Char('-') + PictureSetName(set));
    cobLibrary.AddItem(QStringLiteral("99-Custom"));
    lblClickMode.Move(300, 840, 1200, 255);
    cobClickMode.Move(1560, 780, 2700, 330);
    Fill(cobClickMode, {QStringLiteral("0-单态"), QStringLiteral("1-双态"), QStringLiteral("2-按下")});
    chkMouseControl.Move(300, 1260, 2000, 300);
    fraTimer.Move(240, 1740, 5820, 2400);
    lblBlinkMode.Move(240, 420, 1200, 255);
    cobBlinkMode.Move(1500, 360, 2700, 330);
    Fill(cobBlinkMode, {QStringLiteral("0-无"), QStringLiteral("1-总是"), QStringLiteral("2-状态为On时"),
                        QStringLiteral("3-状态为Off时")});
    lblBlinkRate.Move(240, 1020, 1200, 255);
    txtBlinkRate.Move(1500, 960, 1500, 330);
    txtBlinkRate.put_Alignment(2);
    lblIsOnTimer.Move(240, 1620, 1200, 255);
    txtIsOnTimer.Move(1500, 1560, 1500, 330);
    txtIsOnTimer.put_Alignment(2);

    // Choosing the custom entry writes Library 99 and clears both pictures by reference. Any other
    // index is written as the Library value itself.
    cobLibrary.Click = [this] {
        if (!PageReady) return;
        const int p = cobLibrary.get_ListIndex();
        if (p == CustomPosition) {
            write(QStringLiteral("Library"), Variant(std::int16_t(99)));
            SelectedControls(0).putRefProperty(QStringLiteral("OnPicture"), Variant(nullptr));
            SelectedControls(0).putRefProperty(QStringLiteral("OffPicture"), Variant(nullptr));
        } else {
            write(QStringLiteral("Library"), Variant(std::int16_t(p)));
        }
    };
    // ClickMode, BlinkMode and MouseControl get the plain list index or check value as a 16-bit
    // integer. write supplies the PageReady check.
    cobClickMode.Click = [this] {
        write(QStringLiteral("ClickMode"), Variant(std::int16_t(cobClickMode.get_ListIndex())));
    };
    cobBlinkMode.Click = [this] {
        write(QStringLiteral("BlinkMode"), Variant(std::int16_t(cobBlinkMode.get_ListIndex())));
    };
    chkMouseControl.Click = [this] {
        write(QStringLiteral("MouseControl"), Variant(std::int16_t(chkMouseControl.get_Value())));
    };
    // Each keystroke converts and writes the whole text as a whole number.
    txtBlinkRate.Change = [this] { writeNumber(QStringLiteral("BlinkRate"), txtBlinkRate.get_Text(), true); };
    txtIsOnTimer.Change = [this] { writeNumber(QStringLiteral("IsOnTimer"), txtIsOnTimer.get_Text(), true); };
}

pageGeneral::~pageGeneral() = default;

const ClassIdentity& pageGeneral::classIdentity() {
    static const ClassIdentity identity = PageIdentity("pageGeneral", PageGeneralId);
    return identity;
}

void pageGeneral::SelectionChanged() {
    LoadGeneralPage();
}

// The fields are filled in separate FillStep calls, each reading one property of the first
// selected control.
void pageGeneral::LoadGeneralPage() {
    PageReady = false;
    Dispatchable& c = SelectedControls(0);
    const auto read = [&c](const char* name) { return c.getProperty(QString::fromLatin1(name)); };
    FillStep([&] { txtBlinkRate.put_Text(CStr(read("BlinkRate"))); });
    FillStep([&] { txtIsOnTimer.put_Text(CStr(read("IsOnTimer"))); });
    FillStep([&] {
        const std::int32_t library = CLng(read("Library"));
        // A Library of 99 selects CustomPosition; any other value is used directly as the index,
        // so 2 selects the third item.
        cobLibrary.put_ListIndex(library == 99 ? CustomPosition : library);
    });
    FillStep([&] { cobBlinkMode.put_ListIndex(CLng(read("BlinkMode"))); });
    FillStep([&] { cobClickMode.put_ListIndex(CLng(read("ClickMode"))); });
    // Any value that toBoolean reads as true checks the box (1); anything else clears it (0).
    FillStep([&] { chkMouseControl.put_Value(read("MouseControl").toBoolean() ? 1 : 0); });
    PageReady = true;
}

// ---- pageValue --------------------------------------------------------------------------------------

pageValue::StateFrame::StateFrame(QWidget* parent, const QString& caption, bool isOn)
    : fra(parent, isOn ? QStringLiteral("fraOn") : QStringLiteral("fraOff"), caption),
      lblCaption(fra.container(), QStringLiteral("lblCaption"), QStringLiteral("文本：")),
      txtCaption(fra.container(), isOn ? QStringLiteral("txtOnCaption") : QStringLiteral("txtOffCaption")),
      lblFore(fra.container(), QStringLiteral("lblFore"), QStringLiteral("前景色：")),
      cmdFore(fra.container(), isOn ? QStringLiteral("cmdOnForecolor") : QStringLiteral("cmdOffforecolor"),
              QStringLiteral("...")),
      lblBack(fra.container(), QStringLiteral("lblBack"), QStringLiteral("背景色：")),
      cmdBack(fra.container(), isOn ? QStringLiteral("cmdonBackColor") : QStringLiteral("cmdOffbackcolor"),
              QStringLiteral("...")),
      lblX(fra.container(), QStringLiteral("lblX"), QStringLiteral("X:")),
      hscX(fra.container(), isOn ? QStringLiteral("hscOnX") : QStringLiteral("hscOffX")),
      txtX(fra.container(), isOn ? QStringLiteral("txtOnX") : QStringLiteral("txtOffX")),
      lblY(fra.container(), QStringLiteral("lblY"), QStringLiteral("Y:")),
      hscY(fra.container(), isOn ? QStringLiteral("hscOnY") : QStringLiteral("hscOffY")),
      txtY(fra.container(), isOn ? QStringLiteral("txtOnY") : QStringLiteral("txtOffY")),
      cmdPicture(fra.container(), isOn ? QStringLiteral("cmdOnPicture") : QStringLiteral("cmdOffPicture"),
                 QStringLiteral("图片...")) {
    // The On frame sits at left 120 and the Off frame at 3180; both are 3000 wide, so they stand
    // side by side.
    fra.Move(isOn ? 120 : 3180, 60, 3000, 2280);
    lblCaption.Move(120, 300, 840, 255);
    txtCaption.Move(960, 270, 1920, 300);
    txtCaption.put_Alignment(2);
    lblFore.Move(120, 690, 840, 255);
    cmdFore.Move(960, 645, 375, 330);
    cmdFore.put_Style(1);
    lblBack.Move(1500, 690, 840, 255);
    cmdBack.Move(2400, 645, 375, 330);
    cmdBack.put_Style(1);
    // The bars count in hundredths, so -50 to 150 covers positions -0.50 to 1.50, and a large step
    // of 10 is 0.10.
    for (ScrollBar* bar : {static_cast<ScrollBar*>(&hscX), static_cast<ScrollBar*>(&hscY)}) {
        bar->put_Min(-50);
        bar->put_Max(150);
        bar->put_LargeChange(10);
    }
    lblX.Move(120, 1110, 300, 255);
    hscX.Move(420, 1080, 1500, 255);
    txtX.Move(2040, 1050, 840, 300);
    txtX.put_Alignment(2);
    lblY.Move(120, 1500, 300, 255);
    hscY.Move(420, 1470, 1500, 255);
    txtY.Move(2040, 1440, 840, 300);
    txtY.put_Alignment(2);
    cmdPicture.Move(960, 1830, 1200, 360);
    cmdPicture.put_Style(1);
    cmdPicture.setFont(QStringLiteral("Arial"), 9, true);
}

pageValue::pageValue()
    : TogglePage(QStringLiteral("开/关")), on(widget(), QStringLiteral("开："), true),
      off(widget(), QStringLiteral("关："), false),
      fraSound(widget(), QStringLiteral("fraSound"), QStringLiteral("声音：")),
      chkSoundEnabled(fraSound.container(), QStringLiteral("chkSoundEnabled"), QStringLiteral("允许")),
      lblOnSound(fraSound.container(), QStringLiteral("Label7"), QStringLiteral("开声音：")),
      txtOnSound(fraSound.container(), QStringLiteral("txtOnSound")),
      cmdOnsound(fraSound.container(), QStringLiteral("cmdOnsound"), QStringLiteral("...")),
      lblOffSound(fraSound.container(), QStringLiteral("Label8"), QStringLiteral("关声音：")),
      txtOffSound(fraSound.container(), QStringLiteral("txtOffSound")),
      cmdOffsound(fraSound.container(), QStringLiteral("cmdOffsound"), QStringLiteral("...")),
      chkStretch(widget(), QStringLiteral("chkStretch"), QStringLiteral("图片拉伸")),
      chkValue(widget(), QStringLiteral("chkValue"), QStringLiteral("开/关")) {
    fraSound.Move(120, 2400, 6060, 1380);
    chkSoundEnabled.Move(120, 270, 1000, 255);
    lblOnSound.Move(120, 630, 900, 255);
    txtOnSound.Move(1020, 600, 4380, 300);
    cmdOnsound.Move(5460, 600, 450, 300);
    lblOffSound.Move(120, 1005, 900, 255);
    txtOffSound.Move(1020, 975, 4380, 300);
    cmdOffsound.Move(5460, 975, 450, 300);
    chkStretch.Move(240, 3900, 1500, 300);
    chkValue.Move(3300, 3900, 1500, 300);
    // Connects both frames' fields to properties named after the On or Off prefix.
    wire(on, QStringLiteral("On"));
    wire(off, QStringLiteral("Off"));
    // The sound fields are enabled or disabled right after the write. While the page loads this
    // handler returns early, and SelectionChanged enables the fields afterwards instead.
    chkSoundEnabled.Click = [this] {
        if (!PageReady) return;
        write(QStringLiteral("SoundEnabled"), Variant(std::int16_t(chkSoundEnabled.get_Value())));
        EnableSoundFields();
    };
    txtOnSound.Change = [this] { write(QStringLiteral("OnSound"), Variant(txtOnSound.get_Text())); };
    txtOffSound.Change = [this] { write(QStringLiteral("OffSound"), Variant(txtOffSound.get_Text())); };
    // Both path buttons share soundEdit; each passes its own text box and property.
    cmdOnsound.Click = [this] { soundEdit(txtOnSound, QStringLiteral("OnSound")); };
    cmdOffsound.Click = [this] { soundEdit(txtOffSound, QStringLiteral("OffSound")); };
    chkStretch.Click = [this] {
        write(QStringLiteral("Stretch"), Variant(std::int16_t(chkStretch.get_Value())));
    };
    chkValue.Click = [this] {
        write(QStringLiteral("Value"), Variant(std::int16_t(chkValue.get_Value())));
    };
}

pageValue::~pageValue() = default;

const ClassIdentity& pageValue::classIdentity() {
    static const ClassIdentity identity = PageIdentity("pageValue", PageValueId);
    return identity;
}

// With the prefix "On", the properties are OnCaption, OnForeColor, OnBackColor, OnCaptionX,
// OnCaptionY and OnPicture. The handlers keep a reference to f, which is the on or off member of
// this page.
void pageValue::wire(StateFrame& f, const QString& prefix) {
    const QString caption = prefix + QStringLiteral("Caption");
    f.txtCaption.Change = [this, &f, caption] { write(caption, Variant(f.txtCaption.get_Text())); };
    const QString fore = prefix + QStringLiteral("ForeColor"), back = prefix + QStringLiteral("BackColor");
    f.cmdFore.Click = [this, &f, fore] { colourEdit(f.cmdFore, fore); };
    f.cmdBack.Click = [this, &f, back] { colourEdit(f.cmdBack, back); };
    // Moving a bar turns its value into text, for example 125 into "1.25", and writes that text.
    // Typing in the box writes the text but does not move the bar.
    const auto pair = [this](HScrollBar& bar, TextBox& box, const QString& property) {
        bar.Change = [this, &bar, &box, property] {
            if (!PageReady) return;
            box.put_Text(TwoDecimals(bar.get_Value() / 100.0));
            writeNumber(property, box.get_Text());
        };
        box.Change = [this, &box, property] { writeNumber(property, box.get_Text()); };
    };
    pair(f.hscX, f.txtX, caption + QLatin1Char('X'));
    pair(f.hscY, f.txtY, caption + QLatin1Char('Y'));
    const QString picture = prefix + QStringLiteral("Picture");
    f.cmdPicture.Click = [this, picture] { pictureEdit(picture); };
}

// Loading comes first, so the sound fields follow the SoundEnabled value just read.
void pageValue::SelectionChanged() {
    LoadValuePage();
    EnableSoundFields();
}

void pageValue::EnableSoundFields() {
    // Only a check value of exactly 1 enables the sound fields.
    const bool enabled = chkSoundEnabled.get_Value() == 1;
    for (FormControl* c : {static_cast<FormControl*>(&txtOnSound), static_cast<FormControl*>(&txtOffSound),
                           static_cast<FormControl*>(&cmdOnsound), static_cast<FormControl*>(&cmdOffsound)})
        c->put_Enabled(enabled);
}

void pageValue::LoadValuePage() {
    PageReady = false;
    Dispatchable& c = SelectedControls(0);
    const auto read = [&c](const QString& name) { return c.getProperty(name); };
    FillStep([&] { on.txtCaption.put_Text(CStr(read(QStringLiteral("OnCaption")))); });
    FillStep([&] { off.txtCaption.put_Text(CStr(read(QStringLiteral("OffCaption")))); });
    const auto position = [&](TextBox& box, HScrollBar& bar, const QString& name) {
        FillStep([&] { box.put_Text(TwoDecimals(CDbl(read(name)))); });
        // Each bar is set from its box's rounded text, not from the property itself: a property of
        // 1.234 gives the text "1.23" and the bar 123. std::nearbyint rounds to the nearest value
        // before CInt.
        FillStep([&] { bar.put_Value(CInt(Variant(std::nearbyint(CDbl(Variant(box.get_Text())) * 100)))); });
    };
    position(off.txtX, off.hscX, QStringLiteral("OffCaptionX"));
    position(on.txtX, on.hscX, QStringLiteral("OnCaptionX"));
    position(off.txtY, off.hscY, QStringLiteral("OffCaptionY"));
    position(on.txtY, on.hscY, QStringLiteral("OnCaptionY"));
    FillStep([&] { txtOnSound.put_Text(CStr(read(QStringLiteral("OnSound")))); });
    FillStep([&] { txtOffSound.put_Text(CStr(read(QStringLiteral("OffSound")))); });
    const auto colour = [&](CommandButton& b, const char* name) {
        // Casting the CLng result to uint32 keeps its bits, so a colour stored as a negative Long
        // reaches the button unchanged.
        FillStep([&] { b.put_BackColor(std::uint32_t(CLng(read(QString::fromLatin1(name))))); });
    };
    colour(on.cmdFore, "OnForeColor");
    colour(on.cmdBack, "OnBackColor");
    colour(off.cmdFore, "OffForeColor");
    colour(off.cmdBack, "OffBackColor");
    const auto check = [&](CheckBox& box, const char* name) {
        FillStep([&] { box.put_Value(read(QString::fromLatin1(name)).toBoolean() ? 1 : 0); });
    };
    check(chkValue, "Value");
    check(chkStretch, "Stretch");
    check(chkSoundEnabled, "SoundEnabled");
    PageReady = true;
}

void pageValue::pictureEdit(const QString& property) {
    if (!PageReady) return;
    CommonDialog& dlg = commonDialog();
    // The filter is made of NUL-separated description and pattern pairs. The first pair is "All
    // Picture Files" with all five patterns; each pattern then appears as its own description and
    // pattern, and an extra NUL ends the list.
    QString filter = QStringLiteral("All Picture Files") + QChar(0) +
                     QStringLiteral("*.bmp;*.jpg;*.ico;*.gif;*.wmf") + QChar(0);
    for (const char* pattern : {"*.bmp", "*.jpg", "*.ico", "*.gif", "*.wmf"})
        filter += QString::fromLatin1(pattern) + QChar(0) + QString::fromLatin1(pattern) + QChar(0);
    filter += QChar(0);
    dlg.put_Filter(filter);
    // A ShowOpen result of 0 leaves the property unchanged.
    if (dlg.ShowOpen() == 0) return;
    // A file that holds no picture shows why and changes nothing.
    std::shared_ptr<StdPicture> picture;
    try {
        picture = LoadPicture(dlg.get_FileName());
    } catch (const AutomationError& e) {
        MsgBox(e.description(), vbOKOnly);
        return;
    }
    // The picture is set by reference, so the page is marked changed here rather than through
    // write.
    SelectedControls(0).putRefProperty(property,
                                        Variant(std::static_pointer_cast<Dispatchable>(picture)));
    put_Changed(true);
}

void pageValue::soundEdit(TextBox& box, const QString& property) {
    if (!PageReady) return;
    CommonDialog& dlg = commonDialog();
    dlg.put_Filter(QStringLiteral("*.wav") + QChar(0) + QStringLiteral("**.wav") + QChar(0));
    // The dialog starts at the path currently in the box. The chosen path replaces the text and is
    // then written.
    dlg.put_FileName(box.get_Text());
    if (dlg.ShowOpen() == 0) return;
    box.put_Text(dlg.get_FileName());
    write(property, Variant(box.get_Text()));
}

// ---- pageBackGround ---------------------------------------------------------------------------------

pageBackGround::pageBackGround()
    : TogglePage(QStringLiteral("背景")),
      fraBorder(widget(), QStringLiteral("fraBorder"), QStringLiteral("边框：")),
      lblOutLineWidthCaption(fraBorder.container(), QStringLiteral("Label1"), QStringLiteral("外框宽度：")),
      lblOutLineWidth(fraBorder.container(), QStringLiteral("lblOutLineWidth")),
      vscOutLineWidth(fraBorder.container(), QStringLiteral("vscOutLineWidth")),
      lblInlineWidthCaption(fraBorder.container(), QStringLiteral("Label2"), QStringLiteral("内框宽度：")),
      lblInlineWidth(fraBorder.container(), QStringLiteral("lblInlineWidth")),
      vscInLineWidth(fraBorder.container(), QStringLiteral("vscInLineWidth")),
      lblBorderWidthCaption(fraBorder.container(), QStringLiteral("Label3"), QStringLiteral("中框宽度：")),
      lblBorderWidth(fraBorder.container(), QStringLiteral("lblBorderWidth")),
      vscBorderWidth(fraBorder.container(), QStringLiteral("vscBorderWidth")),
      lblOutLineStyle(fraBorder.container(), QStringLiteral("Label4"), QStringLiteral("外框风格：")),
      cobOutLineStyle(fraBorder.container(), QStringLiteral("cobOutLineStyle")),
      lblInlineStyle(fraBorder.container(), QStringLiteral("Label5"), QStringLiteral("内框风格：")),
      cobInlineStyle(fraBorder.container(), QStringLiteral("cobInlineStyle")),
      lblBorderColor(fraBorder.container(), QStringLiteral("Label6"), QStringLiteral("中框颜色：")),
      cmdBorderColor(fraBorder.container(), QStringLiteral("cmdBorderColor")),
      lblBorderLight(fraBorder.container(), QStringLiteral("Label7"), QStringLiteral("亮色：")),
      cmdBorderLight(fraBorder.container(), QStringLiteral("cmdBorderLight")),
      lblBorderShadow(fraBorder.container(), QStringLiteral("Label8"), QStringLiteral("阴影色：")),
      cmdBorderShadow(fraBorder.container(), QStringLiteral("cmdBorderShadow")) {
    fraBorder.Move(120, 120, 6060, 2400);
    // The three width rows are placed at tops 360, 840 and 1320; their captions sit 45 lower.
    const int rows[] = {360, 840, 1320};
    lblOutLineWidthCaption.Move(180, rows[0] + 45, 1140, 225);
    NumberLabel(lblOutLineWidth, 1320, rows[0]);
    WidthBar(vscOutLineWidth, 1875, rows[0]);
    lblInlineWidthCaption.Move(180, rows[1] + 45, 1140, 225);
    NumberLabel(lblInlineWidth, 1320, rows[1]);
    WidthBar(vscInLineWidth, 1875, rows[1]);
    lblBorderWidthCaption.Move(180, rows[2] + 45, 1140, 225);
    NumberLabel(lblBorderWidth, 1320, rows[2]);
    WidthBar(vscBorderWidth, 1875, rows[2]);
    lblOutLineStyle.Move(2400, rows[0] + 45, 960, 225);
    cobOutLineStyle.Move(3360, rows[0], 1200, 330);
    lblInlineStyle.Move(2400, rows[1] + 45, 960, 225);
    cobInlineStyle.Move(3360, rows[1], 1200, 330);
    // Style 1 is at index 0 and style 2 at index 1. The Click handlers add 1 to the index, and
    // LoadBackgroundPage subtracts 1.
    for (ComboBox* box : {&cobOutLineStyle, &cobInlineStyle})
        Fill(*box, {QStringLiteral("1-凸起"), QStringLiteral("2-凹下")});
    lblBorderColor.Move(180, 1845, 1140, 225);
    lblBorderLight.Move(2400, 1845, 700, 225);
    lblBorderShadow.Move(4000, 1845, 900, 225);
    // The buttons go to left 1320, then 3180 (a step of 1860), then 4980 (a step of 1800).
    int left = 1320;
    for (CommandButton* b : {&cmdBorderColor, &cmdBorderLight, &cmdBorderShadow}) {
        b->Move(left, 1800, 375, 330);
        b->put_Style(1);
        left += left == 1320 ? 1860 : 1800;
    }
    // Each width bar gets a PageReady check and a write callback, so width edits follow the same
    // loading rule and changed marking as the other fields.
    const auto width = [this](VScrollBar& bar, Label& label, const char* property) {
        WireWidthBar(
            bar, label, QString::fromLatin1(property), [this] { return PageReady; },
            [this](const QString& name, const Variant& v) { write(name, v); });
    };
    width(vscOutLineWidth, lblOutLineWidth, "OutLineWidth");
    width(vscInLineWidth, lblInlineWidth, "InLineWidth");
    width(vscBorderWidth, lblBorderWidth, "BorderWidth");
    cobOutLineStyle.Click = [this] {
        write(QStringLiteral("OutLineStyle"), Variant(std::int16_t(cobOutLineStyle.get_ListIndex() + 1)));
    };
    cobInlineStyle.Click = [this] {
        write(QStringLiteral("InLineStyle"), Variant(std::int16_t(cobInlineStyle.get_ListIndex() + 1)));
    };
    cmdBorderColor.Click = [this] { colourEdit(cmdBorderColor, QStringLiteral("BorderColor")); };
    cmdBorderLight.Click = [this] { colourEdit(cmdBorderLight, QStringLiteral("BorderLight")); };
    cmdBorderShadow.Click = [this] { colourEdit(cmdBorderShadow, QStringLiteral("BorderShadow")); };
}

pageBackGround::~pageBackGround() = default;

const ClassIdentity& pageBackGround::classIdentity() {
    static const ClassIdentity identity = PageIdentity("pageBackGround", PageBackGroundId);
    return identity;
}

void pageBackGround::SelectionChanged() {
    LoadBackgroundPage();
}

void pageBackGround::Terminate() {
    // Releases the common dialog when the page is terminated.
    releaseDialog();
}

// The width bars and labels are filled by FillWidthBar, and the styles and colours by separate
// FillStep calls.
void pageBackGround::LoadBackgroundPage() {
    PageReady = false;
    Dispatchable& c = SelectedControls(0);
    const auto read = [&c](const char* name) { return c.getProperty(QString::fromLatin1(name)); };
    const auto width = [&](VScrollBar& bar, Label& label, const char* name) {
        FillWidthBar(c, bar, label, QString::fromLatin1(name));
    };
    width(vscOutLineWidth, lblOutLineWidth, "OutLineWidth");
    width(vscInLineWidth, lblInlineWidth, "InLineWidth");
    width(vscBorderWidth, lblBorderWidth, "BorderWidth");
    FillStep([&] { cobOutLineStyle.put_ListIndex(CLng(read("OutLineStyle")) - 1); });
    FillStep([&] { cobInlineStyle.put_ListIndex(CLng(read("InLineStyle")) - 1); });
    const auto colour = [&](CommandButton& b, const char* name) {
        FillStep([&] { b.put_BackColor(std::uint32_t(CLng(read(name)))); });
    };
    // The same uint32 cast as on the value page keeps negative system-colour values intact for the
    // buttons.
    colour(cmdBorderLight, "BorderLight");
    colour(cmdBorderShadow, "BorderShadow");
    colour(cmdBorderColor, "BorderColor");
    PageReady = true;
}

} // namespace vgk::toggle

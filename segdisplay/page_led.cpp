/*
 * Builds and runs the LED property page. The constructor places every control at fixed positions,
 * fills the list boxes and attaches a handler to each control. LoadLEDPage fills every field from
 * the first selected control, one Step at a time, with PageReady off so the handlers write nothing
 * while it runs. Each handler writes its edit straight to that control's named property and marks
 * the page changed. The bars_, lists_ and colours_ tables drive the handlers for bars with readout
 * labels, list boxes and colour triples. Changing the cluster count or cluster index writes the
 * change and then reloads the whole page.
 */
#include "segdisplay/page_led.h"

#include "platform/automation/errors.h"
#include "platform/automation/variant.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/format.h"
#include "shared/drawkit.h"
#include "shared/page_font.h"

#include <QUuid>

#include <cmath>
#include <functional>

namespace vgk::segdisplay {

namespace {

// Runs one step and swallows only AutomationError, so a property that fails to read or convert
// leaves just its own field untouched. Any other exception still propagates to the caller.
void Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const AutomationError&) {
    }
}

// A vertical bar with its larger value at the top, so that the up arrow raises it.
void Bar(VScrollBar& bar, int left, int top, int low, int high) {
    // Every bar is 255 wide and 300 high.
    bar.Move(left, top, 255, 300);
    // Min takes the high end and Max the low end. For Bar(vscLedX, …, -50, 100) that gives Min 100
    // and Max -50.
    bar.put_Min(high);
    bar.put_Max(low);
}

// Two-decimal text for LedX and LedY, whose bars hold the value in hundredths.
QString Position(double v) {
    return Format(v, QStringLiteral("##0.00"));
}

} // namespace

// Members are built in declaration order, so each frame must stay declared before the controls
// that use its container() as their parent.
pageLED::pageLED()
    : PropertyPage(QStringLiteral("LED"), 7200, 5400),
      lblLEDClusterNum(widget(), QStringLiteral("lblLEDClusterNum")),
      vscLEDClusterNum(widget(), QStringLiteral("vscLEDClusterNum")),
      cmbLEDClusterID(widget(), QStringLiteral("cmbLEDClusterID")),
      lblLedBitNum(widget(), QStringLiteral("lblLedBitNum")),
      vscLedBitNum(widget(), QStringLiteral("vscLedBitNum")),
      lblDecimals(widget(), QStringLiteral("lblDecimals")),
      vscDecimals(widget(), QStringLiteral("vscDecimals")),
      cmbMode(widget(), QStringLiteral("cmbMode")),
      lblItalicAngle(widget(), QStringLiteral("lblItalicAngle")),
      vscItalicAngle(widget(), QStringLiteral("vscItalicAngle")),
      cmbLedType(widget(), QStringLiteral("cmbLedType")),
      cmbDateType(widget(), QStringLiteral("cmbDateType")),
      cmbPlusMinusMode(widget(), QStringLiteral("cmbPlusMinusMode")),
      cmdLedOnColor(widget(), QStringLiteral("cmdLedOnColor")),
      txtLedOnColorAlpha(widget(), QStringLiteral("txtLedOnColorAlpha")),
      vscLedOnColorAlpha(widget(), QStringLiteral("vscLedOnColorAlpha")),
      cmdLedOffColor(widget(), QStringLiteral("cmdLedOffColor")),
      txtLedOffColorAlpha(widget(), QStringLiteral("txtLedOffColorAlpha")),
      vscLedOffColorAlpha(widget(), QStringLiteral("vscLedOffColorAlpha")),
      txtBlinkRate(widget(), QStringLiteral("txtBlinkRate")),
      chkBlinkEnabled(widget(), QStringLiteral("chkBlinkEnabled"), QStringLiteral("闪烁")),
      chkLeadingZeros(widget(), QStringLiteral("chkLeadingZeros"), QStringLiteral("前面填零")),
      txtAlpha(widget(), QStringLiteral("txtAlpha")),
      fraLED(widget(), QStringLiteral("fraLED"), QStringLiteral("LED:")),
      txtLedHeight(fraLED.container(), QStringLiteral("txtLedHeight")),
      vscLedHeight(fraLED.container(), QStringLiteral("vscLedHeight")),
      txtLedWidth(fraLED.container(), QStringLiteral("txtLedWidth")),
      vscLedWidth(fraLED.container(), QStringLiteral("vscLedWidth")),
      txtLedX(fraLED.container(), QStringLiteral("txtLedX")),
      vscLedX(fraLED.container(), QStringLiteral("vscLedX")),
      txtLedY(fraLED.container(), QStringLiteral("txtLedY")),
      vscLedY(fraLED.container(), QStringLiteral("vscLedY")),
      lblHSpace(fraLED.container(), QStringLiteral("lblHSpace")),
      vscHSpace(fraLED.container(), QStringLiteral("vscHSpace")),
      fraSegment(widget(), QStringLiteral("fraSegment"), QStringLiteral("段：")),
      lblSegWidth(fraSegment.container(), QStringLiteral("lblSegWidth")),
      vscSegWidth(fraSegment.container(), QStringLiteral("vscSegWidth")),
      lblSegSeparation(fraSegment.container(), QStringLiteral("lblSegSeparation")),
      vscSegSeparation(fraSegment.container(), QStringLiteral("vscSegSeparation")),
      lblInSegWidth(fraSegment.container(), QStringLiteral("lblInSegWidth")),
      vscInSegWidth(fraSegment.container(), QStringLiteral("vscInSegWidth")),
      fraDecimal(widget(), QStringLiteral("fraDecimal"), QStringLiteral("小数点：")),
      lblDecimalSize(fraDecimal.container(), QStringLiteral("lblDecimalSize")),
      vscDecimalSize(fraDecimal.container(), QStringLiteral("vscDecimalSize")),
      lblDecimalXOffset(fraDecimal.container(), QStringLiteral("lblDecimalXOffset")),
      vscDecimalXOffset(fraDecimal.container(), QStringLiteral("vscDecimalXOffset")),
      lblDecimalYOffset(fraDecimal.container(), QStringLiteral("lblDecimalYOffset")),
      vscDecimalYOffset(fraDecimal.container(), QStringLiteral("vscDecimalYOffset")),
      cmbDecimalShape(fraDecimal.container(), QStringLiteral("cmbDecimalShape")) {
    // Creates a static caption, 1000 by 255, with no name. It is stored in captions_ so that it
    // lives as long as the page.
    const auto caption = [this](QWidget* parent, const char* text, int left, int top) {
        auto label = std::make_unique<Label>(parent, QString(), QString::fromUtf8(text));
        label->Move(left, top, 1000, 255);
        captions_.push_back(std::move(label));
    };
    // A bordered label that shows a bar's current value.
    const auto number = [](Label& label, int left, int top) {
        label.Move(left, top, 435, 300);
        label.put_BorderStyle(1);
        label.put_Alignment(2);
    };
    // Places a combo or text box 315 high; the width defaults to 435.
    const auto box = [](FormControl& c, int left, int top, int width = 435) {
        c.Move(left, top, width, 315);
    };

    // The left column.
    caption(widget(), "LED串数目:", 120, 150);
    // Cluster count, 0 to 100. Its bar is handled by countEdit and is not part of bars_.
    number(lblLEDClusterNum, 1200, 120);
    // The cluster count has its own handler (countEdit) rather than a bars_ entry.
    Bar(vscLEDClusterNum, 1650, 120, 0, 100);
    caption(widget(), "LED串索引：", 120, 555);
    box(cmbLEDClusterID, 1200, 525, 1500);
    caption(widget(), "LED位数：", 120, 960);
    number(lblLedBitNum, 1200, 930);
    // Bit count runs from 1 to 100.
    Bar(vscLedBitNum, 1650, 930, 1, 100);
    caption(widget(), "小数点：", 120, 1365);
    number(lblDecimals, 1200, 1335);
    Bar(vscDecimals, 1650, 1335, 0, 10);
    caption(widget(), "模式：", 120, 1770);
    box(cmbMode, 1200, 1740, 1500);
    caption(widget(), "倾斜角度：", 120, 2175);
    number(lblItalicAngle, 1200, 2145);
    // Italic angle runs from 60 to 120.
    Bar(vscItalicAngle, 1650, 2145, 60, 120);
    caption(widget(), "LED类型：", 120, 2580);
    box(cmbLedType, 1200, 2550, 1500);
    caption(widget(), "时间类型：", 120, 2985);
    box(cmbDateType, 1200, 2955, 1500);
    caption(widget(), "+-号：", 120, 3390);
    box(cmbPlusMinusMode, 1200, 3360, 1500);
    caption(widget(), "On颜色：", 120, 3795);
    // The button's back colour is the colour swatch: LoadLEDPage sets it, and colourEdit reads and
    // replaces it.
    cmdLedOnColor.Move(1200, 3765, 375, 330);
    cmdLedOnColor.put_Style(1);
    caption(widget(), "透明值：", 1650, 3795);
    box(txtLedOnColorAlpha, 2400, 3765);
    // Alpha bar range 0 to 255 matches the byte passed to ColorFromOldRGB.
    Bar(vscLedOnColorAlpha, 2835, 3765, 0, 255);
    caption(widget(), "Off颜色：", 120, 4200);
    cmdLedOffColor.Move(1200, 4170, 375, 330);
    cmdLedOffColor.put_Style(1);
    caption(widget(), "透明值：", 1650, 4200);
    box(txtLedOffColorAlpha, 2400, 4170);
    Bar(vscLedOffColorAlpha, 2835, 4170, 0, 255);
    caption(widget(), "闪烁速率：", 120, 4605);
    box(txtBlinkRate, 1200, 4575, 700);
    chkBlinkEnabled.Move(2000, 4575, 800, 300);
    chkLeadingZeros.Move(2000, 4950, 1100, 300);
    caption(widget(), "数值/字符：", 120, 5010);
    // Holds Value in number mode and AlphaText in the other modes; see the txtAlpha handler.
    box(txtAlpha, 1200, 4980, 700);

    // The right column: cell, segment and dot geometry.
    fraLED.Move(3300, 120, 3750, 1750);
    // Positions from here on are relative to the frame's container.
    caption(fraLED.container(), "高度：", 120, 270);
    box(txtLedHeight, 700, 240);
    // Height and width bars run from 0 to 1000. Each bar writes through its text box.
    Bar(vscLedHeight, 1135, 240, 0, 1000);
    caption(fraLED.container(), "宽度：", 1800, 270);
    box(txtLedWidth, 2400, 240);
    Bar(vscLedWidth, 2835, 240, 0, 1000);
    caption(fraLED.container(), "X:", 120, 720);
    box(txtLedX, 700, 690);
    // The bar is in hundredths, so -50 to 100 covers -0.50 to 1.00 in txtLedX.
    Bar(vscLedX, 1135, 690, -50, 100);
    caption(fraLED.container(), "Y:", 1800, 720);
    box(txtLedY, 2400, 690);
    Bar(vscLedY, 2835, 690, -50, 100);
    caption(fraLED.container(), "间隔：", 120, 1170);
    number(lblHSpace, 700, 1140);
    Bar(vscHSpace, 1135, 1140, 0, 100);
    fraSegment.Move(3300, 1950, 3750, 1300);
    caption(fraSegment.container(), "宽度：", 120, 270);
    number(lblSegWidth, 700, 240);
    Bar(vscSegWidth, 1135, 240, 1, 100);
    caption(fraSegment.container(), "间隔：", 1800, 270);
    number(lblSegSeparation, 2400, 240);
    Bar(vscSegSeparation, 2835, 240, 0, 100);
    caption(fraSegment.container(), "斜段宽度：", 120, 720);
    number(lblInSegWidth, 1100, 690);
    Bar(vscInSegWidth, 1535, 690, 1, 100);
    fraDecimal.Move(3300, 3330, 3750, 1300);
    caption(fraDecimal.container(), "尺寸：", 120, 270);
    number(lblDecimalSize, 700, 240);
    Bar(vscDecimalSize, 1135, 240, 0, 100);
    caption(fraDecimal.container(), "形状：", 1800, 270);
    box(cmbDecimalShape, 2400, 240, 1200);
    caption(fraDecimal.container(), "X偏移：", 120, 720);
    number(lblDecimalXOffset, 700, 690);
    Bar(vscDecimalXOffset, 1135, 690, -100, 100);
    caption(fraDecimal.container(), "Y偏移：", 1800, 720);
    number(lblDecimalYOffset, 2400, 690);
    Bar(vscDecimalYOffset, 2835, 690, -100, 100);

    const auto items = [](ComboBox& c, const QStringList& list) {
        for (const QString& item : list)
            c.AddItem(item);
    };
    // The list index is the stored property value, so item order must match it. Index 1 is the
    // number mode tested by the txtAlpha handler and by LoadLEDPage.
    items(cmbMode, {QStringLiteral("0-时间/日期"), QStringLiteral("1-数字"), QStringLiteral("2-字符")});
    items(cmbLedType, {QStringLiteral("0-A"), QStringLiteral("1-B"), QStringLiteral("2-C")});
    // The twelve date formats map to DateType values 0 to 11.
    items(cmbDateType,
          {QStringLiteral("0-HH:MM:SS"), QStringLiteral("1-YYYY-MM-DD"),
           QStringLiteral("2-Jan-DD-YYYY"), QStringLiteral("3-SS"), QStringLiteral("4-MM"),
           QStringLiteral("5-HH"), QStringLiteral("6-HH:MM"), QStringLiteral("7-Day(Mon/Tue...)"),
           QStringLiteral("8-DD(Day)"), QStringLiteral("9-MM(Month)"),
           QStringLiteral("10-Jan/Tue..."), QStringLiteral("11-Year")});
    items(cmbPlusMinusMode,
          {QStringLiteral("0-无+号"), QStringLiteral("1-+-号"), QStringLiteral("2-前置+-")});
    items(cmbDecimalShape, {QStringLiteral("0-矩形"), QStringLiteral("1-圆形")});

    // ---- handlers ----
    bars_ = {{&lblLedBitNum, &vscLedBitNum, QStringLiteral("LEDBitNum")},
             {&lblDecimals, &vscDecimals, QStringLiteral("Decimals")},
             {&lblItalicAngle, &vscItalicAngle, QStringLiteral("ItalicAngle")},
             {&lblHSpace, &vscHSpace, QStringLiteral("HSpace")},
             {&lblSegWidth, &vscSegWidth, QStringLiteral("SegmentWidth")},
             {&lblSegSeparation, &vscSegSeparation, QStringLiteral("SegmentSeparation")},
             {&lblInSegWidth, &vscInSegWidth, QStringLiteral("InSegmentWidth")},
             {&lblDecimalSize, &vscDecimalSize, QStringLiteral("DecimalSize")},
             {&lblDecimalXOffset, &vscDecimalXOffset, QStringLiteral("DecimalXOffset")},
             {&lblDecimalYOffset, &vscDecimalYOffset, QStringLiteral("DecimalYOffset")}};
    // Each bar copies its value into its label and writes it as an int32 under its property. The
    // PageReady guard keeps values set by LoadLEDPage from being written back. LoadLEDPage relies
    // on the first three entries being LEDBitNum, Decimals and ItalicAngle.
    for (const BarField& f : bars_)
        f.bar->Change = [this, f] {
            // write checks PageReady too, but this early return also leaves the label alone while
            // the page fills.
            if (!PageReady) return;
            f.label->put_Caption(QString::number(f.bar->get_Value()));
            write(f.property, Variant(std::int32_t(f.bar->get_Value())));
        };
    // LoadLEDPage loads these in this order, except cmbDecimalShape, which it loads last.
    lists_ = {{&cmbMode, QStringLiteral("Mode")},
              {&cmbLedType, QStringLiteral("LedType")},
              {&cmbDateType, QStringLiteral("DateType")},
              {&cmbPlusMinusMode, QStringLiteral("PlusMinusMode")},
              {&cmbDecimalShape, QStringLiteral("DecimalShape")}};
    // A click writes the selected list index as the property value.
    for (const ListField& f : lists_)
        f.box->Click = [this, f] { write(f.property, Variant(std::int32_t(f.box->get_ListIndex()))); };
    // The checkbox is captured by reference, which is valid because it is a member that lives as
    // long as its handler. A value of 1 (checked) is written as true, anything else as false.
    const auto check = [this](CheckBox& c, const char* property) {
        c.Click = [this, &c, property] {
            write(QString::fromLatin1(property),
                  Variant::fromBoolean(c.get_Value() == 1 ? VariantTrue : VariantFalse));
        };
    };
    check(chkBlinkEnabled, "BlinkEnabled");
    check(chkLeadingZeros, "LeadingZeros");
    // BlinkRate, LedHeight and LedWidth convert as whole numbers (CLng); LedX and LedY convert as
    // doubles.
    txtBlinkRate.Change = [this] { writeConverted(QStringLiteral("BlinkRate"), txtBlinkRate, true); };
    txtLedHeight.Change = [this] { writeConverted(QStringLiteral("LedHeight"), txtLedHeight, true); };
    txtLedWidth.Change = [this] { writeConverted(QStringLiteral("LedWidth"), txtLedWidth, true); };
    txtLedX.Change = [this] { writeConverted(QStringLiteral("LedX"), txtLedX, false); };
    txtLedY.Change = [this] { writeConverted(QStringLiteral("LedY"), txtLedY, false); };
    // The bar's value goes into the text box first and is then converted from that text. The
    // property therefore always gets what the box shows.
    const auto sizeBar = [this](VScrollBar& bar, TextBox& text, const char* property) {
        bar.Change = [this, &bar, &text, property] {
            if (!PageReady) return;
            text.put_Text(QString::number(bar.get_Value()));
            writeConverted(QString::fromLatin1(property), text, true);
        };
    };
    sizeBar(vscLedHeight, txtLedHeight, "LedHeight");
    sizeBar(vscLedWidth, txtLedWidth, "LedWidth");
    // Bar value 25 shows "0.25" in the text box and writes 0.25 as a double.
    const auto positionBar = [this](VScrollBar& bar, TextBox& text, const char* property) {
        bar.Change = [this, &bar, &text, property] {
            if (!PageReady) return;
            text.put_Text(Position(bar.get_Value() / 100.0));
            writeConverted(QString::fromLatin1(property), text, false);
        };
    };
    positionBar(vscLedX, txtLedX, "LedX");
    positionBar(vscLedY, txtLedY, "LedY");
    // Reads the mode from cmbMode's current index, not from the control. Number mode (1) writes
    // the text as the double Value; the other modes write the raw text as AlphaText.
    txtAlpha.Change = [this] {
        if (!PageReady) return;
        if (cmbMode.get_ListIndex() == 1)
            writeConverted(QStringLiteral("Value"), txtAlpha, false);
        else
            write(QStringLiteral("AlphaText"), Variant(txtAlpha.get_Text()));
    };
    // A new count rebuilds the cluster list and reloads the page in countEdit.
    vscLEDClusterNum.Change = [this] { countEdit(); };
    // Writes LEDClusterID directly rather than through write, then reloads every field so that
    // they show the values read for the newly selected index.
    cmbLEDClusterID.Click = [this] {
        if (!PageReady) return;
        SelectedControls(0).putProperty(QStringLiteral("LEDClusterID"),
                                        Variant(std::int32_t(cmbLEDClusterID.get_ListIndex())));
        LoadLEDPage();
        put_Changed(true);
    };
    // Each entry ties a colour button, its alpha box, its alpha bar and the ARGB colour property
    // together.
    colours_ = {{&cmdLedOnColor, &txtLedOnColorAlpha, &vscLedOnColorAlpha,
                 QStringLiteral("LedOnColor")},
                {&cmdLedOffColor, &txtLedOffColorAlpha, &vscLedOffColorAlpha,
                 QStringLiteral("LedOffColor")}};
    // The triple is captured by value, and its pointers refer to page members that outlive the
    // handlers.
    for (const Colour& c : colours_) {
        c.button->Click = [this, c] { colourEdit(c); };
        c.alpha->Change = [this, c] { alphaTextEdit(c); };
        c.bar->Change = [this, c] { alphaBarEdit(c); };
    }
}

pageLED::~pageLED() = default;

// Built once on the first call and shared by every call after it.
const ClassIdentity& pageLED::classIdentity() {
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("pageLED");
        id.classId = QUuid(QStringLiteral("{8D3E6B2A-51C4-4F7D-9A08-E6C2B4F1D937}"));
        id.description = QStringLiteral("vgk LED page");
        return id;
    }();
    return identity;
}

// A new selection refills every field from the first selected control.
void pageLED::SelectionChanged() {
    LoadLEDPage();
}

// Each edit has already been written, so Apply only hands the first selected control to
// PageRedraw.
void pageLED::ApplyChanges() {
    PageRedraw(SelectedControls(0));
}

// Releases the colour dialog that colourEdit keeps between uses.
void pageLED::Terminate() {
    dialog_.reset();
}

// Always reads from the first selected control; other selected controls are neither read nor
// written by this page.
Variant pageLED::read(const QString& property) {
    return SelectedControls(0).getProperty(property);
}

// Does nothing while PageReady is off, so a value set during LoadLEDPage or an alpha handler is
// never written back.
void pageLED::write(const QString& property, const Variant& value) {
    if (!PageReady) return;
    SelectedControls(0).putProperty(property, value);
    put_Changed(true);
}

// Converts with CLng when whole is set and CDbl otherwise. If the conversion throws an
// AutomationError, its description is shown in a message box and the property keeps its old value.
void pageLED::writeConverted(const QString& property, TextBox& box, bool whole) {
    if (!PageReady) return;
    Variant value;
    try {
        const Variant text(box.get_Text());
        value = whole ? Variant(CLng(text)) : Variant(CDbl(text));
    } catch (const AutomationError& e) {
        MsgBox(e.description(), vbOKOnly);
        return;
    }
    write(property, value);
}

// Enables the list and rebuilds it with one item per cluster. A count of 3 gives LEDCluster0,
// LEDCluster1 and LEDCluster2, so list index i names cluster i.
void pageLED::fillClusterList(int count) {
    cmbLEDClusterID.put_Enabled(true);
    cmbLEDClusterID.Clear();
    for (int i = 0; i < count; ++i)
        cmbLEDClusterID.AddItem(QStringLiteral("LEDCluster") + QString::number(i));
}

// The order matters. txtAlpha depends on cmbMode's index and lblDecimals' caption, so both must be
// loaded before the txtAlpha step. A field whose step fails keeps its previous content.
void pageLED::LoadLEDPage() {
    PageReady = false;
    // Reads a property as its string form.
    const auto text = [this](const char* property) { return CStr(read(QString::fromLatin1(property))); };
    // The count goes to both the readout label and the bar.
    Step([&] {
        const Variant num = read(QStringLiteral("LEDClusterNum"));
        lblLEDClusterNum.put_Caption(CStr(num));
        vscLEDClusterNum.put_Value(CLng(num));
    });
    // Re-reads the count so the cluster list still fills if the step above failed. A count of 0 or
    // less leaves the list empty and disabled.
    Step([&] {
        const std::int32_t num = CLng(read(QStringLiteral("LEDClusterNum")));
        if (num > 0) {
            fillClusterList(num);
            cmbLEDClusterID.put_ListIndex(CLng(read(QStringLiteral("LEDClusterID"))));
        } else {
            cmbLEDClusterID.Clear();
            cmbLEDClusterID.put_Enabled(false);
        }
    });
    // Decimal shape is skipped here and loaded in the last step.
    for (const ListField& f : lists_)
        if (f.box != &cmbDecimalShape) Step([&] { f.box->put_ListIndex(CLng(read(f.property))); });
    // The label gets the property's text, and the bar gets that text converted. If the conversion
    // throws an AutomationError, the label shows the new text and the bar keeps its old value.
    const auto bar = [&](const BarField& f) {
        Step([&] {
            f.label->put_Caption(CStr(read(f.property)));
            f.bar->put_Value(CLng(Variant(f.label->get_Caption())));
        });
    };
    // Only the first three bars_ entries load here, so that lblDecimals is set before the txtAlpha
    // step reads it.
    for (std::size_t i = 0; i < 3; ++i)
        bar(bars_[i]);
    // The stored ARGB value sets the button's OLE colour, and its alpha goes to both the alpha box
    // and the alpha bar.
    for (const Colour& c : colours_)
        Step([&] {
            const ArgbColor value = CLng(read(c.property));
            c.button->put_BackColor(ARGBToOleColor(value));
            c.alpha->put_Text(QString::number(AlphaOf(value)));
            c.bar->put_Value(AlphaOf(value));
        });
    Step([&] { chkBlinkEnabled.put_Value(CBool(read(QStringLiteral("BlinkEnabled"))) ? 1 : 0); });
    Step([&] { chkLeadingZeros.put_Value(CBool(read(QStringLiteral("LeadingZeros"))) ? 1 : 0); });
    Step([&] { txtBlinkRate.put_Text(text("BlinkRate")); });
    // In number mode, Value is shown with as many decimals as lblDecimals shows; other modes show
    // AlphaText.
    Step([&] {
        if (cmbMode.get_ListIndex() == 1)
            txtAlpha.put_Text(FormatDecimals(CDbl(read(QStringLiteral("Value"))),
                                             CLng(Variant(lblDecimals.get_Caption()))));
        else
            txtAlpha.put_Text(text("AlphaText"));
    });
    // The bar is set from the box's text, so both show the same whole number.
    Step([&] {
        txtLedHeight.put_Text(text("LedHeight"));
        vscLedHeight.put_Value(CLng(Variant(txtLedHeight.get_Text())));
    });
    Step([&] {
        txtLedWidth.put_Text(text("LedWidth"));
        vscLedWidth.put_Value(CLng(Variant(txtLedWidth.get_Text())));
    });
    // The bar is set from the formatted text times 100. A stored 0.254 shows as "0.25" and puts
    // the bar at 25.
    Step([&] {
        txtLedX.put_Text(Position(CDbl(read(QStringLiteral("LedX")))));
        vscLedX.put_Value(CLng(Variant(CDbl(Variant(txtLedX.get_Text())) * 100)));
    });
    Step([&] {
        txtLedY.put_Text(Position(CDbl(read(QStringLiteral("LedY")))));
        vscLedY.put_Value(CLng(Variant(CDbl(Variant(txtLedY.get_Text())) * 100)));
    });
    // The remaining bars load in table order, from HSpace to DecimalYOffset.
    for (std::size_t i = 3; i < bars_.size(); ++i)
        bar(bars_[i]);
    Step([&] { cmbDecimalShape.put_ListIndex(CLng(read(QStringLiteral("DecimalShape")))); });
    // Only from here on do the handlers write again.
    PageReady = true;
}

// Writes the new count, rebuilds the list, selects the last cluster and reloads the page. A bar
// value of 4 writes LEDClusterNum 4 and LEDClusterID 3. Each nested Step fails on its own, so a
// failed ID write does not stop the list refresh.
void pageLED::countEdit() {
    if (!PageReady) return;
    Dispatchable& c = SelectedControls(0);
    const int value = vscLEDClusterNum.get_Value();
    Step([&] { c.putProperty(QStringLiteral("LEDClusterNum"), Variant(std::int32_t(value))); });
    Step([&] {
        // The count is read back rather than taken from the bar, so the list follows what the
        // control holds.
        const std::int32_t num = CLng(read(QStringLiteral("LEDClusterNum")));
        if (num > 0) {
            fillClusterList(num);
            Step([&] {
                c.putProperty(QStringLiteral("LEDClusterID"), Variant(std::int32_t(value - 1)));
            });
            Step([&] { cmbLEDClusterID.put_ListIndex(CLng(read(QStringLiteral("LEDClusterID")))); });
        } else {
            cmbLEDClusterID.Clear();
            cmbLEDClusterID.put_Enabled(false);
        }
    });
    // LoadLEDPage rebuilds the list again and refills every other field for the selected cluster.
    LoadLEDPage();
    put_Changed(true);
}

// The dialog is created on first use and kept until Terminate. It opens on the button's current
// colour.
void pageLED::colourEdit(const Colour& c) {
    if (!PageReady) return;
    if (!dialog_) dialog_ = std::make_unique<CommonDialog>();
    dialog_->put_Color(c.button->get_BackColor());
    // A return of 0 from ShowColor leaves the button and the property unchanged.
    if (dialog_->ShowColor() == 0) return;
    c.button->put_BackColor(dialog_->get_Color());
    // An alpha box that holds no byte leaves the colour property as it was.
    Step([&] {
        const std::uint8_t alpha = CByte(Variant(c.alpha->get_Text()));
        SelectedControls(0).putProperty(
            c.property, Variant(std::int32_t(ColorFromOldRGB(alpha, c.button->get_BackColor()))));
    });
    put_Changed(true);
}

// Rounds the typed alpha to the nearest whole number, so "127.6" becomes 128. A result outside 0
// to 255, NaN included, shows a message and writes nothing. Text that does not parse is ignored.
void pageLED::alphaTextEdit(const Colour& c) {
    if (!PageReady) return;
    // Turning PageReady off keeps any handler fired by this write from writing again.
    PageReady = false;
    double value = 0;
    if (ParseNumber(c.alpha->get_Text(), &value)) {
        const double alpha = std::nearbyint(value);
        if (!(alpha >= 0 && alpha <= 255)) {
            MsgBox(QStringLiteral("Alpha Value should be 0-255"), vbOKOnly);
        } else {
            Step([&] {
                SelectedControls(0).putProperty(
                    c.property, Variant(std::int32_t(ColorFromOldRGB(
                                    std::uint8_t(alpha), c.button->get_BackColor()))));
                put_Changed(true);
            });
        }
    }
    PageReady = true;
}

// PageReady is off while the alpha box is set, so the box's Change handler (alphaTextEdit) returns
// at once instead of writing a second time.
void pageLED::alphaBarEdit(const Colour& c) {
    if (!PageReady) return;
    PageReady = false;
    // The bar's range of 0 to 255 keeps the value within a byte for the uint8_t cast below.
    const int value = c.bar->get_Value();
    Step([&] { c.alpha->put_Text(QString::number(value)); });
    Step([&] {
        SelectedControls(0).putProperty(
            c.property,
            Variant(std::int32_t(ColorFromOldRGB(std::uint8_t(value), c.button->get_BackColor()))));
    });
    PageReady = true;
    put_Changed(true);
}

} // namespace vgk::segdisplay

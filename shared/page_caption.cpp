/*
 * Edits the captions of the first selected control. This covers how many there are and which one
 * is current, plus that caption's font, position, size, colours with alpha, angle, text,
 * alignment, style, background and border. The constructor places the controls and binds them; the
 * size rows and alpha-colour rows live in the wholes_ and colours_ tables that their handlers
 * index. LoadCaptionPage reads every property in its own Step with PageReady off, and changing the
 * count or the current caption reruns it so each field shows what the control reports. A bar and
 * its text box update each other with PageReady off, so the partner's Change handler returns at
 * once, and each handler writes its property directly.
 */
#include "shared/page_caption.h"

#include "platform/automation/errors.h"
#include "platform/automation/variant.h"
#include "platform/forms/msgbox.h"
#include "shared/dialogs.h"
#include "shared/drawkit.h"
#include "shared/page_font.h"

#include <QLocale>

#include <cmath>
#include <functional>

namespace vgk {

namespace {

// One step of a routine whose failing steps are skipped.
void Step(const std::function<void()>& step) {
    // Only AutomationError is swallowed, so a failing property read or write ends this step alone
    // and the caller goes on with the next; any other exception still leaves the routine.
    try {
        step();
    } catch (const AutomationError&) {
    }
}

// A number with a fixed count of decimals and at least one integer digit ("##0", "##0.00").
QString Fixed(double value, int decimals) {
    // Default locale without group separators: 1234.5 at two decimals gives "1234.50" with the
    // locale's decimal sign, not a grouped form.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Rounds to `decimals` places before formatting: 0.125 at two decimals becomes 12.5, rounds to
    // 13, and prints as "0.13".
    const double scale = std::pow(10.0, decimals);
    double v = std::round(value * scale) / scale; // halves away from zero
    // -0.004 at two decimals rounds to -0.0; the comparison holds for it, and the assignment turns
    // it into +0 so the text reads "0.00".
    if (v == 0) v = 0;                            // no "-0"
    return locale.toString(v, 'f', decimals);
}

// A vertical bar whose top end is `top` and bottom end `bottom` (the up arrow raises it).
void VBar(VScrollBar& bar, int left, int top, int topValue, int bottomValue) {
    // Every bar is 330 x 300 twips. Callers pass the larger value first, so VBar(bar, …, 100, 0)
    // gives Min 100 and Max 0, and the top of the bar stands for 100.
    bar.Move(left, top, 330, 300);
    bar.put_Max(bottomValue);
    bar.put_Min(topValue);
}

// Shared size for the small number boxes, 435 x 315 twips, with Alignment 2.
void Box(TextBox& box, int left, int top) {
    box.Move(left, top, 435, 315);
    box.put_Alignment(2);
}

// Read-only number display the same width as a Box, with a border, Alignment 2 and a fixed
// BackColor.
void NumberLabel(Label& label, int left, int top) {
    label.Move(left, top, 435, 300);
    label.put_BorderStyle(1);
    label.put_Alignment(2);
    label.put_BackColor(0x80000000);
}

void Fill(ComboBox& box, const QStringList& items) {
    for (const QString& item : items)
        box.AddItem(item);
}

// Every colour button gets the same 375 x 330 twips and Style 1; the button's BackColor is how the
// page shows a colour.
void ColourButton(CommandButton& button, int left, int top) {
    button.Move(left, top, 375, 330);
    button.put_Style(1);
}

// Used where a bar takes a rounded number: 2.5 gives 2 and 3.5 gives 4, while Fixed turns 2.5 into
// "3".
std::int32_t Round(double v) {
    return std::int32_t(std::nearbyint(v)); // halves to even
}

} // namespace

// Controls in the background and border frames take that frame's container as parent, so their
// positions below are inside the frame.
pageCaption::pageCaption()
    : PropertyPage(QStringLiteral("文本"), 6300, 4830),
      lblCaptionNum(widget(), QStringLiteral("lblCaptionNum")),
      vscCaptionNum(widget(), QStringLiteral("vscCaptionNum")),
      cmbCaptionID(widget(), QStringLiteral("cmbCaptionID")),
      lblCaptionFontID(widget(), QStringLiteral("lblCaptionFontID")),
      vscCaptionFontID(widget(), QStringLiteral("vscCaptionFontID")),
      hscCaptionX(widget(), QStringLiteral("hscCaptionX")),
      txtCaptionX(widget(), QStringLiteral("txtCaptionX")),
      hscCaptionY(widget(), QStringLiteral("hscCaptionY")),
      txtCaptionY(widget(), QStringLiteral("txtCaptionY")),
      txtCaptionWidth(widget(), QStringLiteral("txtCaptionWidth")),
      vscCaptionWidth(widget(), QStringLiteral("vscCaptionWidth")),
      txtCaptionHeight(widget(), QStringLiteral("txtCaptionHeight")),
      vscCaptionHeight(widget(), QStringLiteral("vscCaptionHeight")),
      cmdCaptionColor(widget(), QStringLiteral("cmdCaptionColor")),
      txtCaptionColorAlpha(widget(), QStringLiteral("txtCaptionColorAlpha")),
      vscCaptionColorAlpha(widget(), QStringLiteral("vscCaptionColorAlpha")),
      txtCaptionAngle(widget(), QStringLiteral("txtCaptionAngle")),
      vscCaptionAngle(widget(), QStringLiteral("vscCaptionAngle")),
      txtCaptionText(widget(), QStringLiteral("txtCaptionText")),
      txtCaptionShadowWidth(widget(), QStringLiteral("txtCaptionShadowWidth")),
      vscCaptionShadowWidth(widget(), QStringLiteral("vscCaptionShadowWidth")),
      cmbCaptionAlignMode(widget(), QStringLiteral("cmbCaptionAlignMode")),
      cmbCaptionStyle(widget(), QStringLiteral("cmbCaptionStyle")),
      fraCaptionBack(widget(), QStringLiteral("fraCaptionBack"), QStringLiteral("背景：")),
      cmdCaptionBackFillStartColor(fraCaptionBack.container(),
                                   QStringLiteral("cmdCaptionBackFillStartColor")),
      txtCaptionBackFillStartColorAlpha(fraCaptionBack.container(),
                                        QStringLiteral("txtCaptionBackFillStartColorAlpha")),
      vscCaptionBackFillStartColorAlpha(fraCaptionBack.container(),
                                        QStringLiteral("vscCaptionBackFillStartColorAlpha")),
      cmdCaptionBackFillEndColor(fraCaptionBack.container(),
                                 QStringLiteral("cmdCaptionBackFillEndColor")),
      txtCaptionBackFillEndColorAlpha(fraCaptionBack.container(),
                                      QStringLiteral("txtCaptionBackFillEndColorAlpha")),
      vscCaptionBackFillEndColorAlpha(fraCaptionBack.container(),
                                      QStringLiteral("vscCaptionBackFillEndColorAlpha")),
      cmbCaptionBackGradientMode(fraCaptionBack.container(),
                                 QStringLiteral("cmbCaptionBackGradientMode")),
      txtCaptionBackShadowWidth(fraCaptionBack.container(),
                                QStringLiteral("txtCaptionBackShadowWidth")),
      vscCaptionBackShadowWidth(fraCaptionBack.container(),
                                QStringLiteral("vscCaptionBackShadowWidth")),
      fraCaptionBorder(widget(), QStringLiteral("fraCaptionBorder"), QStringLiteral("边框：")),
      cmdCaptionBorderColor(fraCaptionBorder.container(), QStringLiteral("cmdCaptionBorderColor")),
      txtCaptionBorderWidth(fraCaptionBorder.container(), QStringLiteral("txtCaptionBorderWidth")),
      vscCaptionBorderWidth(fraCaptionBorder.container(), QStringLiteral("vscCaptionBorderWidth")),
      cmbCaptionBorderStyle(fraCaptionBorder.container(), QStringLiteral("cmbCaptionBorderStyle")) {
    // 8.25 points is set through setPointSizeF because the QFont constructor takes only whole
    // point sizes.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    widget()->setFont(font);
    // Caption labels have no member of their own: each is created here, placed 45 twips below the
    // row top at 225 high, and owned by captions_.
    const auto caption = [this](QWidget* parent, const QString& text, int left, int top,
                                int width) {
        auto label = std::make_unique<Label>(parent, QStringLiteral("Label"), text);
        label->Move(left, top + 45, width, 225);
        captions_.push_back(std::move(label));
    };
    QWidget* page = widget();

    caption(page, QStringLiteral("数目："), 150, 390, 945);
    NumberLabel(lblCaptionNum, 1110, 390);
    // The count bar's top stands for 100 and its bottom for 0.
    VBar(vscCaptionNum, 1545, 375, 100, 0);
    caption(page, QStringLiteral("索引："), 150, 735, 945);
    cmbCaptionID.Move(1110, 735, 1050, 330);
    caption(page, QStringLiteral("字体索引："), 150, 1110, 945);
    NumberLabel(lblCaptionFontID, 1110, 1110);
    // This top of 100 lasts only until the first load or move, when it is reset to FontNum - 1.
    VBar(vscCaptionFontID, 1545, 1110, 100, 0);

    caption(page, QStringLiteral("X:"), 2340, 375, 285);
    // Position bars work in hundredths: bar value 37 stands for 0.37 in the text box and the
    // property, and Max 100 for 1.00.
    hscCaptionX.Move(2640, 375, 1380, 300);
    hscCaptionX.put_Max(100);
    hscCaptionX.put_LargeChange(10);
    Box(txtCaptionX, 4005, 375);
    caption(page, QStringLiteral("Y:"), 2340, 735, 285);
    hscCaptionY.Move(2640, 735, 1380, 300);
    hscCaptionY.put_Max(100);
    hscCaptionY.put_LargeChange(10);
    Box(txtCaptionY, 4005, 735);

    caption(page, QStringLiteral("宽度："), 4620, 375, 630);
    Box(txtCaptionWidth, 5265, 375);
    VBar(vscCaptionWidth, 5700, 375, 100, 0);
    caption(page, QStringLiteral("高度："), 4620, 735, 630);
    Box(txtCaptionHeight, 5265, 735);
    VBar(vscCaptionHeight, 5700, 735, 100, 0);

    caption(page, QStringLiteral("颜色："), 2040, 1095, 585);
    ColourButton(cmdCaptionColor, 2640, 1095);
    caption(page, QStringLiteral("透明值："), 3030, 1095, 645);
    Box(txtCaptionColorAlpha, 3675, 1095);
    // Alpha bars run from 255 at the top to 0 at the bottom, one step per alpha unit.
    VBar(vscCaptionColorAlpha, 4110, 1095, 255, 0);
    caption(page, QStringLiteral("角度："), 4620, 1095, 630);
    Box(txtCaptionAngle, 5265, 1095);
    // The angle bar runs from 360 at the top to 0, the same range angleTextEdit accepts.
    VBar(vscCaptionAngle, 5700, 1095, 360, 0);

    caption(page, QStringLiteral("文本："), 2040, 1470, 585);
    txtCaptionText.Move(2640, 1470, 1815, 315);
    txtCaptionText.put_Alignment(2);
    caption(page, QStringLiteral("阴影："), 4620, 1455, 630);
    Box(txtCaptionShadowWidth, 5265, 1455);
    VBar(vscCaptionShadowWidth, 5700, 1455, 100, 0);

    caption(page, QStringLiteral("对齐："), 2040, 1845, 585);
    cmbCaptionAlignMode.Move(2640, 1845, 1275, 330);
    Fill(cmbCaptionAlignMode,
         {QStringLiteral("0-顶部偏左"), QStringLiteral("1-顶部居中"), QStringLiteral("2-顶部偏右"),
          QStringLiteral("3-中间偏左"), QStringLiteral("4-中间居中"), QStringLiteral("5-中间偏右"),
          QStringLiteral("6-底部偏左"), QStringLiteral("7-底部居中"),
          QStringLiteral("8-底部偏右")});
    caption(page, QStringLiteral("风格："), 4440, 1830, 585);
    cmbCaptionStyle.Move(5040, 1830, 1020, 330);
    Fill(cmbCaptionStyle,
         {QStringLiteral("0-平面"), QStringLiteral("1-凸起1"), QStringLiteral("2-凸起2"),
          QStringLiteral("3-凸起3"), QStringLiteral("4-凹下1"), QStringLiteral("5-凹下2"),
          QStringLiteral("6-凹下3")});

    QWidget* back = fraCaptionBack.container();
    fraCaptionBack.Move(225, 2250, 5835, 1050);
    caption(back, QStringLiteral("起始填充颜色："), 60, 225, 1275);
    ColourButton(cmdCaptionBackFillStartColor, 1350, 225);
    caption(back, QStringLiteral("透明值："), 1785, 240, 645);
    Box(txtCaptionBackFillStartColorAlpha, 2445, 240);
    VBar(vscCaptionBackFillStartColorAlpha, 2880, 240, 255, 0);
    caption(back, QStringLiteral("终止透明颜色："), 60, 585, 1275);
    ColourButton(cmdCaptionBackFillEndColor, 1350, 585);
    caption(back, QStringLiteral("透明值："), 1785, 600, 645);
    Box(txtCaptionBackFillEndColorAlpha, 2445, 600);
    VBar(vscCaptionBackFillEndColorAlpha, 2880, 600, 255, 0);
    caption(back, QStringLiteral("填充方式："), 3300, 225, 1095);
    cmbCaptionBackGradientMode.Move(4410, 225, 1305, 330);
    Fill(cmbCaptionBackGradientMode,
         {QStringLiteral("0-无"), QStringLiteral("1-从左到右"), QStringLiteral("2-从上到下"),
          QStringLiteral("3-中心向外发散"), QStringLiteral("4-左上到右下"),
          QStringLiteral("5-右下到左上"), QStringLiteral("6-水平两侧过渡"),
          QStringLiteral("7-垂直两侧过渡")});
    caption(back, QStringLiteral("阴影深度："), 3300, 600, 1095);
    Box(txtCaptionBackShadowWidth, 4410, 600);
    VBar(vscCaptionBackShadowWidth, 4845, 585, 100, 0);

    QWidget* border = fraCaptionBorder.container();
    fraCaptionBorder.Move(210, 3330, 5850, 735);
    caption(border, QStringLiteral("颜色："), 60, 240, 585);
    ColourButton(cmdCaptionBorderColor, 645, 240);
    caption(border, QStringLiteral("宽度："), 1140, 255, 630);
    Box(txtCaptionBorderWidth, 1770, 255);
    VBar(vscCaptionBorderWidth, 2205, 255, 100, 0);
    caption(border, QStringLiteral("风格："), 2730, 240, 630);
    cmbCaptionBorderStyle.Move(3360, 240, 1035, 330);
    Fill(cmbCaptionBorderStyle, {QStringLiteral("0-平面"), QStringLiteral("1-3D")});

    // Edits.
    vscCaptionNum.Change = [this] { countEdit(); };
    cmbCaptionID.Click = [this] { selectionEdit(); };
    vscCaptionFontID.Change = [this] { fontEdit(); };
    hscCaptionX.Change = [this] {
        positionBarEdit(hscCaptionX, txtCaptionX, QStringLiteral("CaptionX"));
    };
    hscCaptionY.Change = [this] {
        positionBarEdit(hscCaptionY, txtCaptionY, QStringLiteral("CaptionY"));
    };
    txtCaptionX.Change = [this] {
        positionTextEdit(txtCaptionX, hscCaptionX, QStringLiteral("CaptionX"));
    };
    txtCaptionY.Change = [this] {
        positionTextEdit(txtCaptionY, hscCaptionY, QStringLiteral("CaptionY"));
    };
    // Each row ties a text box and its bar to one whole-number property. LoadCaptionPage relies on
    // this order: wholes_[0] to wholes_[4] are width, height, shadow, back shadow and border
    // width.
    wholes_ = {
        {&txtCaptionWidth, &vscCaptionWidth, QStringLiteral("CaptionWidth")},
        {&txtCaptionHeight, &vscCaptionHeight, QStringLiteral("CaptionHeight")},
        {&txtCaptionShadowWidth, &vscCaptionShadowWidth, QStringLiteral("CaptionShadowWidth")},
        {&txtCaptionBackShadowWidth, &vscCaptionBackShadowWidth,
         QStringLiteral("CaptionBackShadowWidth")},
        {&txtCaptionBorderWidth, &vscCaptionBorderWidth, QStringLiteral("CaptionBorderWidth")}};
    for (std::size_t i = 0; i < wholes_.size(); ++i) {
        // Handlers capture the index and look the row up when they run, so they hold no reference
        // into the vector.
        wholes_[i].bar->Change = [this, i] { wholeBarEdit(wholes_[i]); };
        wholes_[i].text->Change = [this, i] { wholeTextEdit(wholes_[i]); };
    }
    vscCaptionAngle.Change = [this] { angleBarEdit(); };
    txtCaptionAngle.Change = [this] { angleTextEdit(); };
    // Written on each Change of the box, unless the page is filling.
    txtCaptionText.Change = [this] {
        write(QStringLiteral("CaptionText"), Variant(txtCaptionText.get_Text()));
    };
    const auto list = [this](ComboBox& box, const char* property) {
        // The list index is the property value itself, since the items are numbered from 0 in
        // order.
        box.Click = [this, &box, property] {
            write(QString::fromLatin1(property), Variant(std::int16_t(box.get_ListIndex())));
        };
    };
    list(cmbCaptionAlignMode, "CaptionAlignMode");
    list(cmbCaptionStyle, "CaptionStyle");
    list(cmbCaptionBackGradientMode, "CaptionBackGradientMode");
    list(cmbCaptionBorderStyle, "CaptionBorderStyle");
    // Each row ties a colour button, its alpha box and its alpha bar to one ARGB property:
    // colours_[0] is CaptionColor, and [1] and [2] are the background's start and end colours.
    colours_ = {{&cmdCaptionColor, &txtCaptionColorAlpha, &vscCaptionColorAlpha,
                 QStringLiteral("CaptionColor")},
                {&cmdCaptionBackFillStartColor, &txtCaptionBackFillStartColorAlpha,
                 &vscCaptionBackFillStartColorAlpha, QStringLiteral("CaptionBackFillStartColor")},
                {&cmdCaptionBackFillEndColor, &txtCaptionBackFillEndColorAlpha,
                 &vscCaptionBackFillEndColorAlpha, QStringLiteral("CaptionBackFillEndColor")}};
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        colours_[i].button->Click = [this, i] { colourEdit(colours_[i]); };
        colours_[i].text->Change = [this, i] { alphaTextEdit(colours_[i]); };
        colours_[i].bar->Change = [this, i] { alphaBarEdit(colours_[i]); };
    }
    // The border colour has no alpha controls, so it is handled apart from colours_.
    cmdCaptionBorderColor.Click = [this] { borderColourEdit(); };
}

pageCaption::~pageCaption() = default;

const ClassIdentity& pageCaption::classIdentity() {
    // Built on the first call through a function-local static, then returned by reference on every
    // call.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("pageCaption");
        id.classId = QUuid(QStringLiteral("{22636162-0FAA-4490-875F-80FF1C7CAC9A}"));
        id.description = QStringLiteral("vgk caption page");
        return id;
    }();
    return identity;
}

void pageCaption::SelectionChanged() {
    LoadCaptionPage();
}

void pageCaption::ApplyChanges() {
    PageRedraw(SelectedControls(0));
}

void pageCaption::Terminate() {
    try {
        dialog_.reset();
    } catch (...) {
        // Releasing the dialog object reports nothing.
    }
}

// Made on the first colour edit and reused until Terminate resets it.
CommonDialog& pageCaption::commonDialog() {
    if (!dialog_) dialog_ = std::make_unique<CommonDialog>();
    return *dialog_;
}

// Every read goes by name to the first selected control; errors are not caught here, so callers
// wrap it in Step or try.
Variant pageCaption::read(const QString& property) {
    return SelectedControls(0).getProperty(property);
}

// Ignored while PageReady is off, so values put in during a load are not written back; otherwise
// it writes to the first selected control and raises Changed.
void pageCaption::write(const QString& property, const Variant& value) {
    if (!PageReady) return;
    SelectedControls(0).putProperty(property, value);
    put_Changed(true);
}

// Enables the list and rebuilds it from index 0: a count of 3 gives Caption0, Caption1 and
// Caption2.
void pageCaption::fillCaptionList(int count) {
    cmbCaptionID.put_Enabled(true);
    cmbCaptionID.Clear();
    for (int i = 0; i < count; ++i)
        cmbCaptionID.AddItem(QStringLiteral("Caption%1").arg(i));
}

void pageCaption::LoadCaptionPage() {
    // Off for the whole load, so the Change and Click events its puts raise end at each handler's
    // guard.
    PageReady = false;
    // Each Step stands alone: a property that fails to read leaves its controls as they were, and
    // the next Step still runs.
    Step([&] {
        const Variant num = read(QStringLiteral("CaptionNum"));
        lblCaptionNum.put_Caption(CStr(num));
        vscCaptionNum.put_Value(CLng(num));
    });
    // With a count of 0 or less, the index list is emptied and disabled; otherwise it is rebuilt
    // and set to the control's CaptionID.
    Step([&] {
        const std::int32_t num = CLng(read(QStringLiteral("CaptionNum")));
        if (num > 0) {
            fillCaptionList(num);
            cmbCaptionID.put_ListIndex(CLng(read(QStringLiteral("CaptionID"))));
        } else {
            cmbCaptionID.Clear();
            cmbCaptionID.put_Enabled(false);
        }
    });
    // The top is set from FontNum before the value is put: with FontNum 3 the bar spans 2 to 0
    // when CaptionFontID arrives.
    Step([&] { vscCaptionFontID.put_Min(CLng(read(QStringLiteral("FontNum"))) - 1); });
    Step([&] {
        const Variant id = read(QStringLiteral("CaptionFontID"));
        lblCaptionFontID.put_Caption(CStr(id));
        vscCaptionFontID.put_Value(CLng(id));
    });
    const auto position = [&](TextBox& text, ScrollBar& bar, const char* property) {
        Step([&] {
            // The bar takes the two-decimal text, not the raw value: CaptionX 0.456 shows as
            // "0.46" and sets the bar to 46.
            text.put_Text(Fixed(CDbl(read(QString::fromLatin1(property))), 2));
            bar.put_Value(Round(CDbl(Variant(text.get_Text())) * 100));
        });
    };
    position(txtCaptionX, hscCaptionX, "CaptionX");
    position(txtCaptionY, hscCaptionY, "CaptionY");
    const auto whole = [&](const WholePair& pair) {
        Step([&] {
            // Works like position but with no decimals and no scaling: 12.6 shows as "13" and the
            // bar gets 13.
            pair.text->put_Text(Fixed(CDbl(read(pair.property)), 0));
            pair.bar->put_Value(CLng(Variant(pair.text->get_Text())));
        });
    };
    const auto colour = [&](const AlphaColour& c) {
        Step([&] {
            // The button shows the colour part through ARGBToOleColor, and the alpha byte goes to
            // both the box and the bar.
            const ArgbColor value = CLng(read(c.property));
            c.button->put_BackColor(ARGBToOleColor(value));
            c.text->put_Text(QString::number(AlphaOf(value)));
            c.bar->put_Value(AlphaOf(value));
        });
    };
    const auto list = [&](ComboBox& box, const char* property) {
        Step([&] { box.put_ListIndex(CLng(read(QString::fromLatin1(property)))); });
    };
    whole(wholes_[0]);
    whole(wholes_[1]);
    colour(colours_[0]);
    Step([&] {
        txtCaptionAngle.put_Text(Fixed(CDbl(read(QStringLiteral("CaptionAngle"))), 0));
        vscCaptionAngle.put_Value(Round(CDbl(read(QStringLiteral("CaptionAngle")))));
    });
    Step([&] { txtCaptionText.put_Text(CStr(read(QStringLiteral("CaptionText")))); });
    whole(wholes_[2]);
    list(cmbCaptionAlignMode, "CaptionAlignMode");
    list(cmbCaptionStyle, "CaptionStyle");
    colour(colours_[1]);
    colour(colours_[2]);
    list(cmbCaptionBackGradientMode, "CaptionBackGradientMode");
    whole(wholes_[3]);
    Step([&] {
        cmdCaptionBorderColor.put_BackColor(
            ARGBToOleColor(CLng(read(QStringLiteral("CaptionBorderColor")))));
    });
    list(cmbCaptionBorderStyle, "CaptionBorderStyle");
    whole(wholes_[4]);
    // Set last, so edits are written only once every field holds the current caption's values.
    PageReady = true;
}

void pageCaption::countEdit() {
    if (!PageReady) return;
    Dispatchable& c = SelectedControls(0);
    const int value = vscCaptionNum.get_Value();
    // The write has its own Step, so a refused count still lets the read-back below build the list
    // from what the control holds.
    Step([&] { c.putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(value))); });
    Step([&] {
        const std::int32_t num = CLng(read(QStringLiteral("CaptionNum")));
        if (num > 0) {
            fillCaptionList(num);
            // The newest caption becomes the selected one.
            Step([&] {
                // Uses the bar's value, not the read-back count: moving the bar to 4 makes
                // CaptionID 3, the item Caption3.
                c.putProperty(QStringLiteral("CaptionID"), Variant(std::int32_t(value - 1)));
            });
            // Selects whatever CaptionID the control reports after the write.
            Step([&] { cmbCaptionID.put_ListIndex(CLng(read(QStringLiteral("CaptionID")))); });
        } else {
            cmbCaptionID.Clear();
            cmbCaptionID.put_Enabled(false);
        }
    });
    // Reloaded so every field shows the control's values after the count change; the reload ends
    // with PageReady on.
    LoadCaptionPage();
    put_Changed(true);
}

void pageCaption::selectionEdit() {
    if (!PageReady) return;
    // Not in a Step: a failing write leaves this handler with the AutomationError, and the page is
    // neither reloaded nor marked changed.
    SelectedControls(0).putProperty(QStringLiteral("CaptionID"),
                                    Variant(std::int32_t(cmbCaptionID.get_ListIndex())));
    LoadCaptionPage();
    put_Changed(true);
}

void pageCaption::fontEdit() {
    if (!PageReady) return;
    // Refreshes the top from FontNum first, as LoadCaptionPage does, so the range follows the
    // control's current font count.
    vscCaptionFontID.put_Min(CLng(read(QStringLiteral("FontNum"))) - 1);
    lblCaptionFontID.put_Caption(QString::number(vscCaptionFontID.get_Value()));
    write(QStringLiteral("CaptionFontID"), Variant(std::int32_t(vscCaptionFontID.get_Value())));
}

void pageCaption::positionBarEdit(ScrollBar& bar, TextBox& text, const QString& property) {
    if (!PageReady) return;
    // Closed while the text box is set, so positionTextEdit, run by the text's Change, returns at
    // its guard instead of writing back and moving this bar.
    PageReady = false;
    try {
        text.put_Text(Fixed(bar.get_Value() / 100.0, 2));
        // Writes the rounded text value: bar 37 gives "0.37" and CaptionX 0.37.
        SelectedControls(0).putProperty(property, Variant(CDbl(Variant(text.get_Text()))));
    } catch (const AutomationError&) {
        // A failure reopens the guard and returns without raising Changed.
        PageReady = true;
        return;
    }
    PageReady = true;
    put_Changed(true);
}

void pageCaption::positionTextEdit(TextBox& text, ScrollBar& bar, const QString& property) {
    if (!PageReady) return;
    PageReady = false;
    try {
        SelectedControls(0).putProperty(property, Variant(CDbl(Variant(text.get_Text()))));
        // The bar follows the value the control reports after the write: "0.42" gives 42.
        bar.put_Value(Round(CDbl(read(property)) * 100));
    } catch (const AutomationError&) {
        // A text that is no number, or a value the bar cannot show: no message, not changed.
        PageReady = true;
        return;
    }
    PageReady = true;
    put_Changed(true);
}

void pageCaption::wholeBarEdit(const WholePair& pair) {
    if (!PageReady) return;
    PageReady = false;
    // The two Steps are separate, and Changed is raised even when either fails.
    Step([&] { pair.text->put_Text(Fixed(pair.bar->get_Value(), 0)); });
    Step([&] {
        SelectedControls(0).putProperty(pair.property,
                                        Variant(std::int32_t(pair.bar->get_Value())));
    });
    PageReady = true;
    put_Changed(true);
}

void pageCaption::wholeTextEdit(const WholePair& pair) {
    if (!PageReady) return;
    PageReady = false;
    try {
        SelectedControls(0).putProperty(pair.property,
                                        Variant(CLng(Variant(pair.text->get_Text()))));
        // The bar takes the read-back value, not the typed one.
        pair.bar->put_Value(CLng(read(pair.property)));
    } catch (const AutomationError&) {
        PageReady = true;
        return;
    }
    PageReady = true;
    put_Changed(true);
}

void pageCaption::angleBarEdit() {
    if (!PageReady) return;
    PageReady = false;
    try {
        txtCaptionAngle.put_Text(Fixed(vscCaptionAngle.get_Value(), 0));
        SelectedControls(0).putProperty(QStringLiteral("CaptionAngle"),
                                        Variant(CDbl(Variant(txtCaptionAngle.get_Text()))));
    } catch (const AutomationError&) {
        PageReady = true;
        // Unlike the position and size handlers, an AutomationError here is passed on, after the
        // guard is reopened.
        throw;
    }
    PageReady = true;
    put_Changed(true);
}

void pageCaption::angleTextEdit() {
    if (!PageReady) return;
    PageReady = false;
    double x = 0;
    try {
        // A text that is no number shows the error's description in a message box and changes
        // nothing.
        x = CDbl(Variant(txtCaptionAngle.get_Text()));
    } catch (const AutomationError& e) {
        PageReady = true;
        MsgBox(e.description());
        return;
    }
    try {
        // Numbers outside 0 to 360 are dropped without a message: "400" is neither written nor
        // marked changed.
        if (x >= 0 && x <= 360) {
            SelectedControls(0).putProperty(QStringLiteral("CaptionAngle"), Variant(x));
            // The bar takes the read-back angle rounded to even.
            vscCaptionAngle.put_Value(Round(CDbl(read(QStringLiteral("CaptionAngle")))));
            put_Changed(true);
        }
    } catch (...) {
        PageReady = true;
        // Any exception reopens the guard before it is passed on, so the page is not left with its
        // handlers shut.
        throw;
    }
    PageReady = true;
}

void pageCaption::colourEdit(const AlphaColour& c) {
    if (!PageReady) return;
    CommonDialog& dlg = commonDialog();
    dlg.put_Color(c.button->get_BackColor());
    // A return of 0 leaves the button, the property and Changed as they were.
    if (dlg.ShowColor() == 0) return;
    c.button->put_BackColor(dlg.get_Color());
    // An alpha box that holds no byte leaves the property as it was.
    Step([&] {
        const std::uint8_t alpha = CByte(Variant(c.text->get_Text()));
        SelectedControls(0).putProperty(
            c.property, Variant(std::int32_t(ColorFromOldRGB(alpha, c.button->get_BackColor()))));
    });
    // Raised even when the alpha box held no byte and nothing was written.
    put_Changed(true);
}

void pageCaption::borderColourEdit() {
    if (!PageReady) return;
    CommonDialog& dlg = commonDialog();
    dlg.put_Color(cmdCaptionBorderColor.get_BackColor());
    if (dlg.ShowColor() == 0) return;
    cmdCaptionBorderColor.put_BackColor(dlg.get_Color());
    // Always written with alpha 255, since the border colour has no alpha box.
    write(QStringLiteral("CaptionBorderColor"),
          Variant(std::int32_t(ColorFromOldRGB(255, dlg.get_Color()))));
}

void pageCaption::alphaTextEdit(const AlphaColour& c) {
    if (!PageReady) return;
    PageReady = false;
    double value = 0;
    // A text that ParseNumber rejects is ignored, with no message and no write.
    if (ParseNumber(c.text->get_Text(), &value)) {
        // Rounded to even before the range test: "255.4" gives 255 and is written, while "255.6"
        // gives 256 and shows the message.
        const double alpha = std::nearbyint(value);
        if (!(alpha >= 0 && alpha <= 255)) {
            PageReady = true;
            MsgBox(QStringLiteral("Alpha Value should be 0-255"));
            return;
        }
        try {
            // Combines the alpha with the colour the button shows, so the colour part comes from
            // the last load or colour pick.
            SelectedControls(0).putProperty(
                c.property, Variant(std::int32_t(
                                ColorFromOldRGB(std::uint8_t(alpha), c.button->get_BackColor()))));
            put_Changed(true);
        } catch (...) {
            PageReady = true;
            throw;
        }
    }
    PageReady = true;
}

void pageCaption::alphaBarEdit(const AlphaColour& c) {
    if (!PageReady) return;
    PageReady = false;
    const int value = c.bar->get_Value();
    // With the guard closed, setting the box's text does not run alphaTextEdit.
    Step([&] { c.text->put_Text(QString::number(value)); });
    Step([&] {
        // VBar gave this bar the ends 255 and 0, which the byte cast covers.
        SelectedControls(0).putProperty(
            c.property,
            Variant(std::int32_t(ColorFromOldRGB(std::uint8_t(value), c.button->get_BackColor()))));
    });
    PageReady = true;
    // Raised even if either step failed.
    put_Changed(true);
}

} // namespace vgk

/*
 * Builds the background page: two frames laid out in twips, filled choice lists, and each control
 * bound to one property name of the first selected control. On a selection change,
 * LoadBackgroundPage clears PageReady, copies each property into its control and then sets
 * PageReady again. The Click and Change events that this filling raises therefore reach handlers
 * that stop at their guard. After that, each handler goes through write, which puts the property
 * and raises the page's Changed flag. colorEdit and pictureEdit share the dialog object that
 * commonDialog creates and Terminate releases.
 */
#include "shared/page_background.h"

#include "platform/automation/errors.h"
#include "platform/automation/variant.h"
#include "shared/dialogs.h"
#include "shared/drawkit.h"
#include "shared/page_font.h"
#include "shared/page_kit.h"
#include "shared/page_parts.h"

#include <functional>

namespace vgk {

namespace {

// Both gradient lists share these texts and write their list index with an offset of 0, so the
// index and the stored mode are the same number.
const QStringList& GradientModes() {
    return pages::GradientModeTexts();
}

// Appends in order after any items already present, so an item's list index is its position in
// `items` only when the box starts empty, as it does here.
void Fill(ComboBox& box, const QStringList& items) {
    for (const QString& item : items)
        box.AddItem(item);
}

// Every colour button gets the same 375 x 330 twips and Style 1; the page shows each colour
// property through the button's BackColor.
void ColorButton(CommandButton& button, int left, int top) {
    button.Move(left, top, 375, 330);
    button.put_Style(1);
}

} // namespace

// Controls inside a frame take fraBack.container() or fraBorder.container() as parent, so their
// Move positions below are inside that frame; the two lists under the frames sit on the page
// itself.
pageBackGround::pageBackGround()
    : PropertyPage(QStringLiteral("背景"), 6300, 4500),
      fraBack(widget(), QStringLiteral("fraBack"), QStringLiteral("背景：")),
      lblBackFillStartColorCaption(fraBack.container(), QStringLiteral("Label1"),
                                   QStringLiteral("起始填充颜色：")),
      cmdBackFillStartColor(fraBack.container(), QStringLiteral("cmdBackFillStartColor")),
      lblBackFillEndColorCaption(fraBack.container(), QStringLiteral("Label2"),
                                 QStringLiteral("终止填充颜色：")),
      cmdBackFillEndColor(fraBack.container(), QStringLiteral("cmdBackFillEndColor")),
      lblBackGradientModeCaption(fraBack.container(), QStringLiteral("Label3"),
                                 QStringLiteral("填充方式：")),
      cmbBackGradientMode(fraBack.container(), QStringLiteral("cmbBackGradientMode")),
      cmdBackPicture(fraBack.container(), QStringLiteral("cmdBackPicture"),
                     QStringLiteral("背景图片")),
      chkBackTransparent(fraBack.container(), QStringLiteral("chkBackTransparent"),
                         QStringLiteral("BackTransparent")),
      fraBorder(widget(), QStringLiteral("fraBorder"), QStringLiteral("边框：")),
      lblOutLineWidthCaption(fraBorder.container(), QStringLiteral("Label4"),
                             QStringLiteral("外边框宽度：")),
      lblOutLineWidth(fraBorder.container(), QStringLiteral("lblOutLineWidth")),
      vscOutLineWidth(fraBorder.container(), QStringLiteral("vscOutLineWidth")),
      lblInLineWidthCaption(fraBorder.container(), QStringLiteral("Label5"),
                            QStringLiteral("内边框宽度：")),
      lblInLineWidth(fraBorder.container(), QStringLiteral("lblInLineWidth")),
      vscInLineWidth(fraBorder.container(), QStringLiteral("vscInLineWidth")),
      lblBorderWidthCaption(fraBorder.container(), QStringLiteral("Label6"),
                            QStringLiteral("中框宽度：")),
      lblBorderWidth(fraBorder.container(), QStringLiteral("lblBorderWidth")),
      vscBorderWidth(fraBorder.container(), QStringLiteral("vscBorderWidth")),
      lblBorderLightCaption(fraBorder.container(), QStringLiteral("Label7"),
                            QStringLiteral("亮色：")),
      cmdBorderLight(fraBorder.container(), QStringLiteral("cmdBorderLight")),
      lblBorderShadowCaption(fraBorder.container(), QStringLiteral("Label8"),
                             QStringLiteral("阴影色：")),
      cmdBorderShadow(fraBorder.container(), QStringLiteral("cmdBorderShadow")),
      lblBorderColorCaption(fraBorder.container(), QStringLiteral("Label9"),
                            QStringLiteral("中框颜色：")),
      cmdBorderColor(fraBorder.container(), QStringLiteral("cmdBorderColor")),
      lblOutLineStyleCaption(fraBorder.container(), QStringLiteral("Label10"),
                             QStringLiteral("外框风格：")),
      cmbOutLineStyle(fraBorder.container(), QStringLiteral("cmbOutLineStyle")),
      lblInLineStyleCaption(fraBorder.container(), QStringLiteral("Label11"),
                            QStringLiteral("内框风格：")),
      cmbInLineStyle(fraBorder.container(), QStringLiteral("cmbInLineStyle")),
      lblBorderShapeCaption(fraBorder.container(), QStringLiteral("Label12"),
                            QStringLiteral("形状：")),
      cmbBorderShape(fraBorder.container(), QStringLiteral("cmbBorderShape")),
      lblBorderModeCaption(fraBorder.container(), QStringLiteral("Label13"),
                           QStringLiteral("边框方式：")),
      cmbBorderMode(fraBorder.container(), QStringLiteral("cmbBorderMode")),
      lblBorderGradientModeCaption(fraBorder.container(), QStringLiteral("Label14"),
                                   QStringLiteral("填充方式：")),
      cmbBorderGradientMode(fraBorder.container(), QStringLiteral("cmbBorderGradientMode")),
      lblGraphicSmoothCaption(widget(), QStringLiteral("Label15"), QStringLiteral("图像质量：")),
      cmbGraphicSmooth(widget(), QStringLiteral("cmbGraphicSmooth")),
      lblEffectCaption(widget(), QStringLiteral("Label16"), QStringLiteral("特效：")),
      cmbEffect(widget(), QStringLiteral("cmbEffect")) {
    // Set on the page widget, so child widgets that set no font of their own take it.
    widget()->setFont(QFont(QStringLiteral("Arial"), 9));

    // Background.
    fraBack.Move(120, 60, 6060, 1155);
    lblBackFillStartColorCaption.Move(180, 330, 1380, 225);
    ColorButton(cmdBackFillStartColor, 1560, 270);
    lblBackFillEndColorCaption.Move(180, 720, 1380, 225);
    ColorButton(cmdBackFillEndColor, 1560, 660);
    lblBackGradientModeCaption.Move(2220, 330, 960, 225);
    cmbBackGradientMode.Move(3180, 270, 1650, 330);
    Fill(cmbBackGradientMode, GradientModes());
    cmdBackPicture.Move(3180, 660, 1650, 375);
    chkBackTransparent.Move(4950, 270, 975, 255);
    // Hidden, so it cannot be clicked, but LoadBackgroundPage still sets it and its Click handler
    // stays bound.
    chkBackTransparent.put_Visible(false);

    // Border.
    fraBorder.Move(120, 1305, 6060, 2235);
    // Tops of the border frame's four rows. On each row the caption sits 45 twips below the top
    // and buttons and lists 15 above it: row 0 puts its captions at 375 and its buttons and lists
    // at 315.
    const int rows[] = {330, 750, 1170, 1620};
    lblOutLineWidthCaption.Move(180, rows[0] + 45, 1140, 225);
    NumberLabel(lblOutLineWidth, 1320, rows[0]);
    WidthBar(vscOutLineWidth, 1875, rows[0]);
    lblInLineWidthCaption.Move(180, rows[1] + 45, 1140, 225);
    NumberLabel(lblInLineWidth, 1320, rows[1]);
    WidthBar(vscInLineWidth, 1875, rows[1]);
    lblBorderWidthCaption.Move(180, rows[2] + 45, 1140, 225);
    NumberLabel(lblBorderWidth, 1320, rows[2]);
    WidthBar(vscBorderWidth, 1875, rows[2]);

    lblBorderLightCaption.Move(2400, rows[0] + 45, 960, 225);
    ColorButton(cmdBorderLight, 3360, rows[0] - 15);
    lblBorderShadowCaption.Move(2400, rows[1] + 45, 960, 225);
    ColorButton(cmdBorderShadow, 3360, rows[1] - 15);
    lblBorderColorCaption.Move(2400, rows[2] + 45, 960, 225);
    ColorButton(cmdBorderColor, 3360, rows[2] - 15);

    lblOutLineStyleCaption.Move(3900, rows[0] + 45, 960, 225);
    cmbOutLineStyle.Move(4860, rows[0] - 15, 1110, 330);
    lblInLineStyleCaption.Move(3900, rows[1] + 45, 960, 225);
    cmbInLineStyle.Move(4860, rows[1] - 15, 1110, 330);
    lblBorderShapeCaption.Move(3900, rows[2] + 45, 960, 225);
    cmbBorderShape.Move(4860, rows[2] - 15, 1110, 330);
    for (ComboBox* box : {&cmbOutLineStyle, &cmbInLineStyle})
        Fill(*box, {QStringLiteral("1-凸起"), QStringLiteral("2-凹下")});
    Fill(cmbBorderShape,
         {QStringLiteral("0-矩形"), QStringLiteral("1-圆形"), QStringLiteral("2-圆角矩形")});

    lblBorderModeCaption.Move(180, rows[3] + 45, 1140, 225);
    cmbBorderMode.Move(1320, rows[3] - 15, 1350, 330);
    Fill(cmbBorderMode,
         {QStringLiteral("0-无"), QStringLiteral("1-简单"), QStringLiteral("2-复杂")});
    lblBorderGradientModeCaption.Move(2880, rows[3] + 45, 960, 225);
    cmbBorderGradientMode.Move(3840, rows[3] - 15, 2130, 330);
    Fill(cmbBorderGradientMode, GradientModes());

    // Below both frames.
    lblGraphicSmoothCaption.Move(300, 3765, 1140, 225);
    cmbGraphicSmooth.Move(1440, 3705, 1350, 330);
    Fill(cmbGraphicSmooth,
         {QStringLiteral("0-低"), QStringLiteral("1-一般"), QStringLiteral("2-好")});
    lblEffectCaption.Move(3000, 3765, 840, 225);
    cmbEffect.Move(3960, 3705, 2130, 330);
    Fill(cmbEffect, {QStringLiteral("0-无"), QStringLiteral("1-玻璃效果")});

    // Edits.
    const auto colour = [this](CommandButton& b, const char* property) {
        // The button is a member of the page and the name a string literal, so both still exist
        // whenever the handler runs.
        b.Click = [this, &b, property] { colorEdit(b, QString::fromLatin1(property)); };
    };
    colour(cmdBackFillStartColor, "BackFillStartColor");
    colour(cmdBackFillEndColor, "BackFillEndColor");
    colour(cmdBorderLight, "BorderLight");
    colour(cmdBorderShadow, "BorderShadow");
    colour(cmdBorderColor, "BorderColor");
    cmdBackPicture.Click = [this] { pictureEdit(); };
    // Each list writes its ListIndex plus `offset` as a 16-bit integer, and LoadBackgroundPage
    // subtracts the same offset, so the two stay inverse. OutLineStyle 2 shows as index 1
    // ("2-凹下"), and picking index 0 writes 1.
    const auto list = [this](ComboBox& box, const char* property, int offset) {
        box.Click = [this, &box, property, offset] {
            write(QString::fromLatin1(property),
                  Variant(std::int16_t(box.get_ListIndex() + offset)));
        };
    };
    list(cmbBackGradientMode, "BackGradientMode", 0);
    list(cmbOutLineStyle, "OutLineStyle", 1);
    list(cmbInLineStyle, "InLineStyle", 1);
    list(cmbBorderShape, "BorderShape", 0);
    list(cmbBorderMode, "BorderMode", 0);
    list(cmbBorderGradientMode, "BorderGradientMode", 0);
    list(cmbGraphicSmooth, "GraphicSmooth", 0);
    list(cmbEffect, "Effect", 0);
    // Writes the check box's Value as a 16-bit integer; the load keeps only its low bit.
    chkBackTransparent.Click = [this] {
        write(QStringLiteral("BackTransparent"),
              Variant(std::int16_t(chkBackTransparent.get_Value())));
    };
    // WireWidthBar receives the PageReady test and write as callbacks, so the width bars obey the
    // same guard and Changed flag as the other controls.
    const auto width = [this](VScrollBar& bar, Label& label, const char* property) {
        WireWidthBar(
            bar, label, QString::fromLatin1(property), [this] { return PageReady; },
            [this](const QString& name, const Variant& v) { write(name, v); });
    };
    width(vscOutLineWidth, lblOutLineWidth, "OutLineWidth");
    width(vscInLineWidth, lblInLineWidth, "InLineWidth");
    width(vscBorderWidth, lblBorderWidth, "BorderWidth");
}

pageBackGround::~pageBackGround() = default;

const ClassIdentity& pageBackGround::classIdentity() {
    // Built on the first call through a function-local static, then returned by reference on every
    // call.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("pageBackGround");
        id.classId = QUuid(QStringLiteral("{0AA2C78F-9A7E-45A8-96B8-7B74F3F84AAE}"));
        id.description = QStringLiteral("vgk background page");
        return id;
    }();
    return identity;
}

void pageBackGround::SelectionChanged() {
    LoadBackgroundPage();
}

// Only the first selected control is redrawn, the same single control that every edit writes to.
void pageBackGround::ApplyChanges() {
    PageRedraw(SelectedControls(0));
}

// Drops the dialog object; the next colour or picture edit makes a new one through commonDialog.
void pageBackGround::Terminate() {
    dialog_.reset();
}

// Created on the first colour or picture edit and reused by later ones until Terminate resets it.
CommonDialog& pageBackGround::commonDialog() {
    if (!dialog_) dialog_ = std::make_unique<CommonDialog>();
    return *dialog_;
}

// Does nothing while PageReady is off, so values that LoadBackgroundPage puts into controls are
// not written back to the control they came from.
void pageBackGround::write(const QString& property, const Variant& value) {
    if (!PageReady) return;
    SelectedControls(0).putProperty(property, value);
    put_Changed(true);
}

void pageBackGround::LoadBackgroundPage() {
    // Cleared first, so the events raised by each put below reach guarded handlers and write
    // nothing.
    PageReady = false;
    Dispatchable& c = SelectedControls(0);
    // Reads by name from the control fetched once at the start; each property goes through its own
    // FillStep call.
    const auto read = [&c](const char* name) { return c.getProperty(QString::fromLatin1(name)); };
    const auto colour = [&](CommandButton& b, const char* name) {
        FillStep([&] { b.put_BackColor(ARGBToOleColor(ArgbColor(CLng(read(name))))); });
    };
    const auto list = [&](ComboBox& box, const char* name, int offset) {
        FillStep([&] { box.put_ListIndex(CLng(read(name)) - offset); });
    };
    const auto width = [&](VScrollBar& bar, Label& label, const char* name) {
        FillWidthBar(c, bar, label, QString::fromLatin1(name));
    };
    colour(cmdBackFillStartColor, "BackFillStartColor");
    colour(cmdBackFillEndColor, "BackFillEndColor");
    list(cmbBackGradientMode, "BackGradientMode", 0);
    // Only the low bit is kept: a stored -1 gives -1 & 1 = 1 (checked), and 0 gives unchecked.
    FillStep([&] { chkBackTransparent.put_Value(CLng(read("BackTransparent")) & 1); });
    width(vscOutLineWidth, lblOutLineWidth, "OutLineWidth");
    width(vscInLineWidth, lblInLineWidth, "InLineWidth");
    width(vscBorderWidth, lblBorderWidth, "BorderWidth");
    colour(cmdBorderLight, "BorderLight");
    colour(cmdBorderShadow, "BorderShadow");
    colour(cmdBorderColor, "BorderColor");
    list(cmbOutLineStyle, "OutLineStyle", 1);
    list(cmbInLineStyle, "InLineStyle", 1);
    list(cmbBorderShape, "BorderShape", 0);
    list(cmbBorderMode, "BorderMode", 0);
    list(cmbBorderGradientMode, "BorderGradientMode", 0);
    list(cmbGraphicSmooth, "GraphicSmooth", 0);
    list(cmbEffect, "Effect", 0);
    // Set last, once every control holds the selected control's values, so later user edits are
    // written.
    PageReady = true;
}

void pageBackGround::colorEdit(CommandButton& button, const QString& property) {
    if (!PageReady) return;
    CommonDialog& dlg = commonDialog();
    dlg.put_Color(button.get_BackColor());
    // A return of 0 leaves both the button and the property unchanged.
    if (dlg.ShowColor() == 0) return;
    button.put_BackColor(dlg.get_Color());
    // The button shows only the colour part: the written colour is opaque.
    write(property, Variant(std::int32_t(ColorFromOldRGB(255, dlg.get_Color()))));
}

void pageBackGround::pictureEdit() {
    if (!PageReady) return;
    CommonDialog& dlg = commonDialog();
    dlg.put_Filter(pages::PictureFilter());
    // A return of 0 writes nothing; otherwise only the chosen file name is written as
    // BackPictureFile, and no picture is loaded here.
    if (dlg.ShowOpen() == 0) return;
    write(QStringLiteral("BackPictureFile"), Variant(dlg.get_FileName()));
}

} // namespace vgk

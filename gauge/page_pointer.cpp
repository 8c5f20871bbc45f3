// pagePointer ("指针"): the pointer list's count and selection, then the selected pointer's panel,
// its extent across the panel (inner and outer in hundredths), its start and stop (a range
// pointer) or width and value (a value pointer), mouse control, type and shape, fill, border,
// shadow and picture; its digital readout in the frame below. The shape list follows the type
// the type list shows.
#include "gauge/element_pages.h"
#include "gauge/records.h"

namespace vgk::gauge {

using namespace pages;

namespace {

const QString Digital = QStringLiteral("fraPointerDigital");
constexpr int Middle = 1950;
constexpr int MiddleLabel = 800;
constexpr int Right = 4000;
constexpr int RightLabel = 900;

std::vector<Group> Groups() {
    return {{Digital, QStringLiteral("数字："), 120, 3240, 6060, 1110}};
}

Field Number(const char* control, const char* caption, const char* property) {
    return NumberField(control, QString::fromUtf8(caption), property).shown(pages::Fraction);
}

// The enabled texts and the shape list of the type the type list shows (item 0 a value pointer,
// anything else a range pointer), item 1 selected. With the page ready, that selection writes
// shape 1 through the shape list's own handler.
void FillPointerShapeList(ChartPage& page) {
    const bool value =
        page.list(QStringLiteral("cmbPointerType")).get_ListIndex() == PointerValueType;
    page.text(QStringLiteral("txtPointerValue")).put_Enabled(value);
    page.text(QStringLiteral("txtPointerWidth")).put_Enabled(value);
    page.text(QStringLiteral("txtPointerStart")).put_Enabled(!value);
    page.text(QStringLiteral("txtPointerStop")).put_Enabled(!value);
    ComboBox& shapes = page.list(QStringLiteral("cmbPointerShape"));
    shapes.Clear();
    for (const QString& item : value ? GaugeMarkShapeTexts() : BandShapeTexts())
        shapes.AddItem(item);
    shapes.put_ListIndex(1);
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    return {
        FractionPair("vscPointerInner", "txtPointerInner", "内边界：", "PointerInner")
            .labelWidth(MiddleLabel)
            .at(Middle, 0),
        FractionPair("vscPointerOuter", "txtPointerOuter", "外边界：", "PointerOuter")
            .labelWidth(MiddleLabel)
            .at(Middle, 1),
        Number("txtPointerStart", "起始值：", "PointerStart")
            .labelWidth(MiddleLabel)
            .wide(720)
            .at(Middle, 2),
        Number("txtPointerStop", "终止值：", "PointerStop")
            .labelWidth(MiddleLabel)
            .wide(720)
            .at(Middle, 3),
        // The width shown as the plain number.
        WholeNumberPair("vscPointerWidth", "txtPointerWidth", "宽度：", "PointerWidth", 100,
                        QString())
            .labelWidth(RightLabel)
            .at(Right, 0),
        Number("txtPointerValue", "数值：", "PointerValue")
            .labelWidth(RightLabel)
            .wide(720)
            .at(Right, 1),
        Choice("cmbPointerMouseControl", QStringLiteral("鼠标控制："), "PointerMouseControl",
               {QStringLiteral("0-禁用"), QStringLiteral("1-可用")})
            .labelWidth(RightLabel)
            .wide(1200)
            .at(Right, 2),
        Choice("cmbPointerType", QStringLiteral("数据类型："), "PointerType", PointerTypeTexts())
            .onLoaded(FillPointerShapeList)
            .onPicked(FillPointerShapeList)
            .labelWidth(RightLabel)
            .wide(1200)
            .at(Right, 3),
        Choice("cmbPointerShape", QStringLiteral("形状："), "PointerShape", GaugeMarkShapeTexts())
            .labelWidth(RightLabel)
            .wide(1200)
            .at(Right, 4),
        ColourAlpha("PointerFillStartColor", QStringLiteral("起始填充颜色："), true)
            .labelWidth(1300)
            .at(120, 4),
        ColourAlpha("PointerFillEndColor", QStringLiteral("终止填充颜色："), true)
            .labelWidth(1300)
            .at(120, 5),
        Choice("cmbPointerGradientMode", QStringLiteral("填充模式："), "PointerGradientMode",
               GradientModeTexts())
            .labelWidth(1300)
            .wide(1800)
            .at(120, 6),
        Colour("cmdPointerBorderColor", QStringLiteral("边框颜色："), "PointerBorderColor")
            .keepGoing()
            .labelWidth(RightLabel)
            .at(Right, 7),
        WholeNumberPair("vscPointerBorderWidth", "txtPointerBorderWidth", "边框宽度：",
                        "PointerBorderWidth", 100, WholeNumber)
            .labelWidth(RightLabel)
            .at(Right, 6),
        WholeNumberPair("vscPointerShadowWidth", "txtPointerShadowWidth", "阴影深度：",
                        "PointerShadowWidth", 100, WholeNumber)
            .labelWidth(RightLabel)
            .at(Right, 5),
        // The digital readout.
        Choice("cmbPointerDigitalStyle", QStringLiteral("风格："), "PointerDigitalStyle",
               DigitalStyleTexts())
            .labelWidth(600)
            .wide(1050)
            .in(Digital)
            .at(120, 0),
        Text("txtPointerDigitalFormat", QStringLiteral("格式："), "PointerDigitalFormat",
             Value::String)
            .stop()
            .centred()
            .labelWidth(600)
            .wide(1050)
            .in(Digital)
            .at(120, 1),
        FractionPair("vscPointerDigitalX", "txtPointerDigitalX", "X：", "PointerDigitalX")
            .labelWidth(300)
            .in(Digital)
            .at(1900, 0),
        FractionPair("vscPointerDigitalY", "txtPointerDigitalY", "Y：", "PointerDigitalY")
            .labelWidth(300)
            .in(Digital)
            .at(1900, 1),
        FontSpinner("vscPointerDigitalFontID", "lblPointerDigitalFontID",
                    QStringLiteral("字体索引："), "PointerDigitalFontID")
            .rereadsTop()
            .keepGoing()
            .labelWidth(1000)
            .in(Digital)
            .at(3400, 0),
        Colour("cmdPointerDigitalColorARGB", QStringLiteral("颜色："), "PointerDigitalColorARGB")
            .keepGoing()
            .labelWidth(1000)
            .in(Digital)
            .at(3400, 1),
        // The picture is never loaded into the page.
        Picture("cmdPointerPicture", QStringLiteral("图 片"), "PointerPictureFile")
            .wide(1500)
            .at(120, 7),
    };
}

} // namespace

pagePointer::pagePointer()
    : ElementPage(QStringLiteral("指针"), ElementHead("Pointer", 720, QStringLiteral("表盘：")),
                  Groups(), Fields()) {
    // The page's scale is pixels once its controls stand at their places.
    SetScaleMode(widget(), vbPixels);
}

const ClassIdentity& pagePointer::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pagePointer", "{37644E8D-FB7E-4622-B180-34DBA20DC974}");
    return id;
}

} // namespace vgk::gauge

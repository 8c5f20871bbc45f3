// pageAnnotation: one annotation at a time: count, selection, scale, x and y values in user
// units, alignment, offsets, fill, shadow, border, and its text with colour and font.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// Pair takes its caption as a UTF-8 byte literal, converts it with QString::fromUtf8, and places a
// ValuePair at column x and row line. It sets no display form, so the shadow and border widths add
// shown(WholeNumber) themselves, while the offsets keep the kit's form.
Field Pair(const char* bar, const char* text, const char* caption, const char* property, int x,
           int line) {
    return ValuePair(bar, text, QString::fromUtf8(caption), property).at(x, line);
}

// Place binds a decimal x or y value, shown as Fraction, in the right column at 4800 twips, which
// is half of the 9600-twip page width; rows 0 and 1 put X above Y.
Field Place(const char* control, const char* caption, const char* property, int line) {
    return Text(control, QString::fromUtf8(caption), property, Value::Decimal)
        .shown(Fraction)
        .at(4800, line);
}

// List order is not screen order: the left column at 120 fills rows 0 to 9, and the right column
// at 4800 uses rows 0, 1 and 3 to 9. The count spinner names the selector's combo and ID property,
// and the selector names the count property back, so these strings tie the two fields together.
// The scale list is given ScaleNum as its count.
std::vector<Field> Fields() {
    return {
        CountSpinner("vscAnnotationNum", "lblAnnotationNum", QStringLiteral("注释数目："),
                     "AnnotationNum", "AnnotationID", "cmbAnnotationID")
            .at(120, 0),
        ItemSelector("cmbAnnotationID", QStringLiteral("注释索引："), "AnnotationID",
                     "AnnotationNum", "Annotation")
            .at(120, 1),
        ReferenceList("cmbAnnotationScaleID", QStringLiteral("对应刻度："), "AnnotationScaleID",
                      "ScaleNum", "Scale")
            .at(120, 2),
        Place("txtAnnotationXValue", "X值：", "AnnotationXValue", 0),
        Place("txtAnnotationYValue", "Y值：", "AnnotationYValue", 1),
        Pair("vscAnnotationXOffset", "txtAnnotationXOffset", "X方向偏移：", "AnnotationXOffset",
             120, 5),
        Pair("vscAnnotationYOffset", "txtAnnotationYOffset", "Y方向偏移：", "AnnotationYOffset",
             120, 6),
        Choice("cmbAnnotationXAlignMode", QStringLiteral("X方向对齐："), "AnnotationXAlignMode",
               {QStringLiteral("0-左对齐 "), QStringLiteral("1-右对齐"), QStringLiteral("2-中对齐")})
            .at(120, 3),
        Choice("cmbAnnotationYAlignMode", QStringLiteral("Y方向对齐："), "AnnotationYAlignMode",
               {QStringLiteral("0-顶对齐"), QStringLiteral("1-底对齐 "), QStringLiteral("2-中对齐")})
            .at(120, 4),
        Colour("cmdAnnotationFillStartColor", QStringLiteral("起始填充颜色："),
               "AnnotationFillStartColor")
            .at(120, 7),
        Colour("cmdAnnotationFillEndColor", QStringLiteral("终止填充颜色："),
               "AnnotationFillEndColor")
            .at(120, 8),
        Choice("cmbAnnotationGradientMode", QStringLiteral("填充方式："), "AnnotationGradientMode",
               GradientModeTexts())
            .at(4800, 7),
        Pair("vscAnnotationShadowWidth", "txtAnnotationShadowWidth", "阴影深度：",
             "AnnotationShadowWidth", 4800, 8)
            .shown(WholeNumber),
        Colour("cmdAnnotationBorderColor", QStringLiteral("边框颜色："), "AnnotationBorderColor")
            .at(120, 9),
        Pair("vscAnnotationBorderWidth", "txtAnnotationBorderWidth", "边框宽度：",
             "AnnotationBorderWidth", 4800, 9)
            .shown(WholeNumber),
        Text("txtAnnotationText", QStringLiteral("文本："), "AnnotationText", Value::String)
            .centred()
            .at(4800, 3),
        Colour("cmdAnnotationTextColor", QStringLiteral("文本颜色："), "AnnotationTextColor")
            .at(4800, 4),
        FontSpinner("vscAnnotationTextFontID", "lblAnnotationTextFontID", QStringLiteral("字体ID："),
                    "AnnotationTextFontID")
            .rereadsTop()
            .at(4800, 5),
    };
}

} // namespace

// No groups are passed, so every field stands directly on the page at the shared chart page size.
pageAnnotation::pageAnnotation()
    : ChartPage(QStringLiteral("注释"), ChartPageWidth, ChartPageHeight, {}, Fields()) {}

// The identity is built on the first call and returned by reference, so each call yields the same
// object.
const ClassIdentity& pageAnnotation::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageAnnotation", "{8C6FD0B8-8E5B-434A-B122-A4FD63A9D6EE}",
                     "{B39662D4-FEC2-425B-B1A3-9C51F96AEB75}");
    return id;
}

} // namespace vgk::trend

// pageMark: one mark at a time: count, selection, scale, shape or picture, size, alignment,
// offsets, fill, shadow, border, and its x and y values in user units.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// Pair places a ValuePair in the middle column at 3300 and sets no display form. Width, height,
// offsets, and the shadow and border widths therefore all keep the kit's form, whereas the
// annotation page shows its shadow and border widths as WholeNumber.
Field Pair(const char* bar, const char* text, const char* caption, const char* property,
           int line) {
    return ValuePair(bar, text, QString::fromUtf8(caption), property).at(3300, line);
}

// Place shows the decimal X and Y values as Fraction in the right column at 6480 with 900-twip
// labels; the annotation page puts the same kind of field at 4800.
Field Place(const char* control, const char* caption, const char* property, int line) {
    return Text(control, QString::fromUtf8(caption), property, Value::Decimal)
        .shown(Fraction)
        .at(6480, line)
        .labelWidth(900);
}

// Left column at 120: count, selection, scale, the two alignments, the fill colours and the border
// colour on rows 0 to 7, then the picture on row 9, with row 8 left empty. Middle column at 3300:
// shape, width, height, the two offsets, fill mode, shadow and border width on rows 0 to 7. The
// shape items number 0 to 12 in list order, and the scale list is given ScaleNum as its count.
std::vector<Field> Fields() {
    return {
        CountSpinner("vscMarkNum", "lblMarkNum", QStringLiteral("数目："), "MarkNum", "MarkID",
                     "cmbMarkID")
            .at(120, 0),
        ItemSelector("cmbMarkID", QStringLiteral("索引："), "MarkID", "MarkNum", "Mark")
            .at(120, 1),
        ReferenceList("cmbMarkScaleID", QStringLiteral("对应刻度："), "MarkScaleID", "ScaleNum",
                      "Scale")
            .at(120, 2),
        Choice("cmbMarkShape", QStringLiteral("形状："), "MarkShape",
               {QStringLiteral("0-无"), QStringLiteral("1-矩形"), QStringLiteral("2-圆形"),
                QStringLiteral("3-圆角矩形"), QStringLiteral("4-菱形"), QStringLiteral("5-三角1"),
                QStringLiteral("6-三角2"), QStringLiteral("7-三角3"), QStringLiteral("8-三角4"),
                QStringLiteral("9-箭头1"), QStringLiteral("10-箭头2"), QStringLiteral("11-箭头3"),
                QStringLiteral("12-箭头4")})
            .at(3300, 0),
        Pair("vscMarkWidth", "txtMarkWidth", "宽度：", "MarkWidth", 1),
        Pair("vscMarkHeight", "txtMarkHeight", "高度：", "MarkHeight", 2),
        Place("txtMarkXValue", "X 值：", "MarkXValue", 0),
        Place("txtMarkYValue", "Y 值：", "MarkYValue", 1),
        Choice("cmbMarkXAlignMode", QStringLiteral("X 对齐："), "MarkXAlignMode",
               {QStringLiteral("0-左对齐"), QStringLiteral("1-右对齐"), QStringLiteral("2-中对齐")})
            .at(120, 3),
        Choice("cmbMarkYAlignMode", QStringLiteral("Y 对齐："), "MarkYAlignMode",
               {QStringLiteral("0-顶对齐"), QStringLiteral("1-底对齐 "), QStringLiteral("2-中对齐")})
            .at(120, 4),
        Pair("vscMarkXOffset", "txtMarkXOffset", "X 偏移：", "MarkXOffset", 3),
        Pair("vscMarkYOffset", "txtMarkYOffset", "Y 偏移：", "MarkYOffset", 4),
        Colour("cmdMarkFillStartColor", QStringLiteral("起始填充颜色："), "MarkFillStartColor")
            .at(120, 5),
        Colour("cmdMarkFillEndColor", QStringLiteral("终止填充颜色："), "MarkFillEndColor")
            .at(120, 6),
        Choice("cmbMarkGradientMode", QStringLiteral("填充方式："), "MarkGradientMode",
               GradientModeTexts())
            .at(3300, 5),
        Pair("vscMarkShadowWidth", "txtMarkShadowWidth", "阴影深度：", "MarkShadowWidth", 6),
        Colour("cmdMarkBorderColor", QStringLiteral("边框颜色："), "MarkBorderColor").at(120, 7),
        Pair("vscMarkBorderWidth", "txtMarkBorderWidth", "边框宽度：", "MarkBorderWidth", 7),
        Picture("cmdMarkPicture", QStringLiteral("图 片"), "MarkPictureFile").at(120, 9),
    };
}

} // namespace

// No groups are passed, so every field stands on the page itself.
pageMark::pageMark()
    : ChartPage(QStringLiteral("标记"), ChartPageWidth, ChartPageHeight, {}, Fields()) {}

// Built once on the first call and returned by reference.
const ClassIdentity& pageMark::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageMark", "{B11327BB-4813-47C2-AA9E-E57FF3A01C3F}",
                     "{FA5FBECC-627F-4B28-8EB6-EBC76DE103A1}");
    return id;
}

} // namespace vgk::trend

// pageLegend: one legend box at a time: count, selection, position, size, fill or picture,
// shadow, border, and its text with alignment, offsets, font and colour.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// Size places a ValuePair shown as WholeNumber in the middle column at 3300 and calls keepGoing().
// The text offsets reuse it, then call shown({}) to pass an empty display form in place of
// WholeNumber.
Field Size(const char* bar, const char* text, const char* caption, const char* property,
           int line) {
    return ValuePair(bar, text, QString::fromUtf8(caption), property)
        .shown(WholeNumber)
        .keepGoing()
        .at(3300, line);
}

// The box's place: both halves end at their first failing step.
Field Place(const char* bar, const char* text, const char* caption, const char* property,
            int line) {
    // The X and Y bars sit in the right column at 6480, with narrow 450-twip labels for their
    // one-letter captions.
    return PositionPair(bar, text, QString::fromUtf8(caption), property)
        .across()
        .large(10)
        .stop()
        .at(6480, line)
        .labelWidth(450);
}

// Left column at 120: count, selection, text, text colour, font, the two fill colours and the
// border colour on rows 0 to 7, then the picture on row 9. Middle column at 3300: width, height,
// text alignment, the two offsets, fill mode, and the shadow and border widths on rows 0 to 7. The
// selector, text, alignment, fill mode, font and picture do not call keepGoing(). The font spinner
// calls rereadsTop(), as the annotation page's does but the cursor's and scale's do not.
std::vector<Field> Fields() {
    return {
        CountSpinner("vscLegendNum", "lblLegendNum", QStringLiteral("图例数目："), "LegendNum",
                     "LegendID", "cmbLegendID")
            .keepGoing()
            .at(120, 0),
        ItemSelector("cmbLegendID", QStringLiteral("图例索引："), "LegendID", "LegendNum",
                     "Legend")
            .at(120, 1),
        Place("hscLegendX", "txtLegendX", "X：", "LegendX", 0),
        Place("hscLegendY", "txtLegendY", "Y：", "LegendY", 1),
        Size("vscLegendWidth", "txtLegendWidth", "宽度：", "LegendWidth", 0),
        Size("vscLegendHeight", "txtLegendHeight", "高度：", "LegendHeight", 1),
        Colour("cmdLegendFillStartColor", QStringLiteral("起始填充颜色："),
               "LegendFillStartColor")
            .keepGoing()
            .at(120, 5),
        Colour("cmdLegendFillEndColor", QStringLiteral("终止填充颜色："), "LegendFillEndColor")
            .keepGoing()
            .at(120, 6),
        Choice("cmbLegendGradientMode", QStringLiteral("填充方式："), "LegendGradientMode",
               GradientModeTexts())
            .at(3300, 5),
        Size("vscLegendShadowWidth", "txtLegendShadowWidth", "阴影深度：", "LegendShadowWidth",
             6),
        Colour("cmdLegendBorderColor", QStringLiteral("边框颜色："), "LegendBorderColor")
            .keepGoing()
            .at(120, 7),
        Size("vscLegendBorderWidth", "txtLegendBorderWidth", "边框宽度：", "LegendBorderWidth",
             7),
        Text("txtLegendText", QStringLiteral("文本："), "LegendText", Value::String)
            .centred()
            .at(120, 2),
        Choice("cmbLegendTextAlign", QStringLiteral("文本对齐："), "LegendTextAlign",
               {QStringLiteral("0-右边"), QStringLiteral("1-左边")})
            .at(3300, 2),
        FontSpinner("vscLegendTextFontID", "lblLegendTextFontID", QStringLiteral("字体索引："),
                    "LegendTextFontID")
            .rereadsTop()
            .at(120, 4),
        Size("vscLegendTextXOffset", "txtLegendTextXOffset", "X 偏移：", "LegendTextXOffset", 3)
            .shown({}),
        Size("vscLegendTextYOffset", "txtLegendTextYOffset", "Y 偏移：", "LegendTextYOffset", 4)
            .shown({}),
        Colour("cmdLegendTextColor", QStringLiteral("文本颜色："), "LegendTextColor")
            .keepGoing()
            .at(120, 3),
        Picture("cmdLegendPicture", QStringLiteral("图 片"), "LegendPictureFile").at(120, 9),
    };
}

} // namespace

// No groups are passed, so all fields stand on the page itself.
pageLegend::pageLegend()
    : ChartPage(QStringLiteral("图例"), ChartPageWidth, ChartPageHeight, {}, Fields()) {}

// Built once on the first call and returned by reference.
const ClassIdentity& pageLegend::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageLegend", "{5C1484CE-CF68-44CB-BF5D-C3AB6C85E4FE}",
                     "{68C3908F-90B4-4B26-8561-33529DB6059D}");
    return id;
}

} // namespace vgk::trend

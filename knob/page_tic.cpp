// pageTic ("刻度"): the tic list's count and selection, then the selected tic set's number range,
// angles, line count, direction, shape, line radius and size, major tics, fills, border and
// shadow, and its numbers in the frame "刻度数字：".
#include "knob/knob_pages.h"

namespace vgk::knob {

using namespace pages;

namespace {

const QString Numbers = QStringLiteral("fraHandOtherSets");
constexpr int Middle = 2500;
constexpr int Right = 4300;

std::vector<Group> Groups() {
    return {{Numbers, QStringLiteral("刻度数字："), 120, 3300, 6060, 1140}};
}

Field Line(const char* bar, const char* text, const char* caption, const char* property,
           int left, int line) {
    return WholePair(bar, text, caption, property, 0, 100).labelWidth(900).at(left, line);
}

// The loader's order.
std::vector<Field> Fields() {
    return {
        CountSpinner("vscTicNum", "lblTicNum", QStringLiteral("数目："), "TicNum", "TicID",
                     "cmbTicID")
            .range(0, 100)
            .keepGoing()
            .labelWidth(690)
            .at(120, 0),
        ItemSelector("cmbTicID", QStringLiteral("索引："), "TicID", "TicNum", "Tic")
            .labelWidth(690)
            .wide(1050)
            .at(120, 1),
        NumberField("txtTicMaxNumber", QStringLiteral("最大值："), "TicMaxNumber")
            .shown(WholeNumber)
            .labelWidth(700)
            .wide(1000)
            .at(Middle, 0),
        NumberField("txtTicMinNumber", QStringLiteral("最小值："), "TicMinNumber")
            .shown(WholeNumber)
            .labelWidth(700)
            .wide(1000)
            .at(Middle, 1),
        WholePair("vscTicStartAngle", "txtTicStartAngle", "起始角度：", "TicStartAngle", 0, 360)
            .readsReal()
            .labelWidth(900)
            .at(Right, 0),
        WholePair("vscTicSpanAngle", "txtTicSpanAngle", "跨越角度：", "TicSpanAngle", 0, 360)
            .readsReal()
            .labelWidth(900)
            .at(Right, 1),
        ValueSpinner("vscTicLineNum", "lblTicLineNum", QStringLiteral("刻度线数："), "TicLineNum",
                     0, 360)
            .keepGoing()
            .labelWidth(900)
            .at(Middle, 2),
        Choice("cmbTicDirection", QStringLiteral("方向："), "TicDirection",
               {QStringLiteral("0-顺时针"), QStringLiteral("1-逆时针")})
            .labelWidth(690)
            .wide(1050)
            .at(120, 2),
        Choice("cmbTicShape", QStringLiteral("形状："), "TicShape", MarkShapeTexts("3-椭圆形"))
            .labelWidth(690)
            .wide(1050)
            .at(120, 3),
        HundredthsPair("hscTicLineRadius", "txtTicLineRadius", "半径：", "TicLineRadius", 0, 500)
            .large(10)
            .across()
            .barFirst()
            .labelWidth(500)
            .at(120, 4),
        Line("vscTicLineWidth", "txtTicLineWidth", "宽度：", "TicLineWidth", Middle, 3),
        Line("vscTicLineLength", "txtTicLineLength", "长度：", "TicLineLength", Middle, 4),
        Line("vscTicMajorNum", "txtTicMajorNum", "主刻度数：", "TicMajorNum", Right, 3),
        Check("chkTicMajorVisible", QStringLiteral("主刻度可见"), "TicMajorVisible").at(Right, 4),
        KnobColourAlpha("TicFillStartColor", "起始填充颜色：").labelWidth(1300).at(120, 5),
        KnobColourAlpha("TicFillEndColor", "终止填充颜色：").labelWidth(1300).at(120, 6),
        Choice("cmbTicGradientMode", QStringLiteral("填充方式："), "TicGradientMode",
               GradientModeTexts())
            .labelWidth(900)
            .wide(1500)
            .at(3500, 5),
        Colour("cmdTicBorderColor", QStringLiteral("边框颜色："), "TicBorderColor")
            .labelWidth(1300)
            .at(120, 7),
        Line("vscTicBorderWidth", "txtTicBorderWidth", "边框宽度：", "TicBorderWidth", 3500, 7),
        Line("vscTicShadowWidth", "txtTicShadowWidth", "阴影深度：", "TicShadowWidth", 3500, 6),
        FontSpinner("vscTicNumberFontID", "lblTicNumberFontID", QStringLiteral("字体索引："),
                    "TicNumberFontID")
            .rereadsTop()
            .keepGoing()
            .labelWidth(900)
            .in(Numbers)
            .at(Middle - 120, 0),
        HundredthsPair("vscTicNumberRadius", "txtTicNumberRadius", "半径：", "TicNumberRadius", 0,
                       500)
            .labelWidth(690)
            .in(Numbers)
            .at(120, 0),
        Text("txtTicNumberFormat", QStringLiteral("格式："), "TicNumberFormat", Value::String)
            .stop()
            .centred()
            .labelWidth(900)
            .wide(810)
            .in(Numbers)
            .at(Middle - 120, 1),
        Colour("cmdTicNumberColor", QStringLiteral("颜色："), "TicNumberColor")
            .labelWidth(690)
            .in(Numbers)
            .at(120, 1),
        Check("chkTicNumerical", QStringLiteral("可见"), "TicNumerical").in(Numbers).at(Right, 0),
        Check("chkTicNumberRotateEnabled", QStringLiteral("自动旋转"), "TicNumberRotateEnabled")
            .in(Numbers)
            .at(Right, 1),
    };
}

} // namespace

pageTic::pageTic()
    : ChartPage(QStringLiteral("刻度"), EditingPageWidth, EditingPageHeight, Groups(), Fields(),
                EditingPageFontPoints) {}

const ClassIdentity& pageTic::classIdentity() {
    static const ClassIdentity id =
        KnobPageIdentity("pageTic", "{174C9702-5276-11D4-A9AE-A0317DBC0479}",
                         "{6E92CE0D-B770-407E-8AD3-F5C5463926E4}");
    return id;
}

} // namespace vgk::knob

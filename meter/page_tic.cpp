// pageTic ("刻度"): the tic list's count and selection, then the selected tic set's panel, number
// range, angles, marks, fill, border and shadow, and its numbers in the frame below.
#include "meter/element_pages.h"
#include "shared/tic_page_fields.h"

namespace vgk::meter {

using namespace pages;

namespace {

const QString Numbers = QStringLiteral("fraTicNumber");
constexpr int Middle = 2500;
constexpr int Right = 4300;

std::vector<Group> Groups() {
    return {{Numbers, QStringLiteral("刻度数字："), 270, 3480, 5745, 1065}};
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    std::vector<Field> fields{
        NumberField("txtTicMaxNumber", QStringLiteral("最大值："), "TicMaxNumber")
            .shown(WholeNumber)
            .labelWidth(700)
            .wide(1140)
            .at(Middle, 0),
        NumberField("txtTicMinNumber", QStringLiteral("最小值："), "TicMinNumber")
            .shown(WholeNumber)
            .labelWidth(700)
            .wide(1140)
            .at(Middle, 1),
        WholeNumberPair("vscTicStartAngle", "txtTicStartAngle", "起始角度：", "TicStartAngle", 360,
                        WholeNumber)
            .readsReal()
            .labelWidth(900)
            .at(Right, 0),
        WholeNumberPair("vscTicSpanAngle", "txtTicSpanAngle", "跨越角度：", "TicSpanAngle", 360,
                        WholeNumber)
            .readsReal()
            .labelWidth(900)
            .at(Right, 1),
        ValueSpinner("vscTicLineNum", "lblTicLineNum", QStringLiteral("刻度线数："), "TicLineNum",
                     0, 360)
            .keepGoing()
            .labelWidth(900)
            .at(Right, 2),
        Choice("cmbTicDirection", QStringLiteral("方向："), "TicDirection",
               {QStringLiteral("0-顺时针"), QStringLiteral("1-逆时针")})
            .keepGoing()
            .labelWidth(700)
            .wide(1100)
            .at(Middle, 2),
        Choice("cmbTicShape", QStringLiteral("形状："), "TicShape",
               {QStringLiteral("0-无"), QStringLiteral("1-矩形"), QStringLiteral("2-菱形"),
                QStringLiteral("3-椭圆形"), QStringLiteral("4-三角形1"),
                QStringLiteral("5-三角形2"), QStringLiteral("6-梯形1"), QStringLiteral("7-梯形2"),
                QStringLiteral("8-楔形1"), QStringLiteral("9-楔形2"), QStringLiteral("10-星形")})
            .keepGoing()
            .labelWidth(690)
            .wide(1080)
            .at(120, 3),
        PositionPair("hscTicLineRadius", "txtTicLineRadius", QStringLiteral("半径："),
                     "TicLineRadius")
            .range(0, 500)
            .large(10)
            .across()
            .labelWidth(500)
            .at(120, 4),
        WholeNumberPair("vscTicLineWidth", "txtTicLineWidth", "宽度：", "TicLineWidth", 100,
                        WholeNumber)
            .labelWidth(700)
            .at(Middle, 3),
        WholeNumberPair("vscTicLineLength", "txtTicLineLength", "长度：", "TicLineLength", 100,
                        WholeNumber)
            .labelWidth(700)
            .at(Middle, 4),
        WholeNumberPair("vscTicMajorNum", "txtTicMajorNum", "主刻度数：", "TicMajorNum", 100,
                        WholeNumber)
            .labelWidth(900)
            .at(Right, 3),
        Check("chkTicMajorVisible", QStringLiteral("主刻度可见"), "TicMajorVisible")
            .keepGoing()
            .at(Right, 4),
        ColourAlpha("TicFillStartColor", QStringLiteral("起始填充颜色："), true)
            .labelWidth(1300)
            .at(120, 5),
        ColourAlpha("TicFillEndColor", QStringLiteral("终止填充颜色："), true)
            .labelWidth(1300)
            .at(120, 6),
        Choice("cmbTicGradientMode", QStringLiteral("填充方式："), "TicGradientMode",
               GradientModeTexts())
            .labelWidth(900)
            .wide(1500)
            .at(3500, 5),
        Colour("cmdTicBorderColor", QStringLiteral("边框颜色："), "TicBorderColor")
            .keepGoing()
            .labelWidth(1300)
            .at(120, 7),
        WholeNumberPair("vscTicBorderWidth", "txtTicBorderWidth", "边框宽度：", "TicBorderWidth",
                        100, WholeNumber)
            .labelWidth(900)
            .at(3500, 7),
        WholeNumberPair("vscTicShadowWidth", "txtTicShadowWidth", "阴影深度：", "TicShadowWidth",
                        100, WholeNumber)
            .labelWidth(900)
            .at(3500, 6),
    };
    for (Field& f : TicNumberFields(Numbers, TicNumberRadius(), {}))
        fields.push_back(std::move(f));
    return fields;
}

} // namespace

VGK_DEFINE_ELEMENT_PAGE(pageTic, QStringLiteral("刻度"),
                        ElementHead("Tic", 690, QStringLiteral("表盘：")), Groups(), Fields(),
                        "{E2A8C5D1-7F3B-4A96-8D20-B6C14E9F7A53}")

} // namespace vgk::meter

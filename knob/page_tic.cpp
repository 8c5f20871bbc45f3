// pageTic ("刻度"): the tic list's count and selection, then the selected tic set's number range,
// angles, line count, direction, shape, line radius and size, major tics, fills, border and
// shadow, and its numbers in the frame "刻度数字：".
#include "knob/knob_pages.h"
#include "shared/tic_page_fields.h"

namespace vgk::knob {

using namespace pages;

namespace {

// The frame of the numbers' fields, and the columns' left edges.
const QString Numbers = QStringLiteral("fraHandOtherSets");
constexpr int Middle = 2600, Right = 4300;

Field Line(const char* bar, const char* text, const char* caption, const char* property,
           int left, int line) {
    return WholeNumberPair(bar, text, caption, property, 100, WholeNumber)
        .labelWidth(left == Middle ? 600 : 900)
        .at(left, line);
}

// A number at an end of the scale, shown whole.
Field Bound(const char* control, const char* caption, const char* property, int line) {
    return NumberField(control, QString::fromUtf8(caption), property)
        .shown(WholeNumber)
        .labelWidth(700)
        .wide(900)
        .at(Middle, line);
}

// An angle of the scale in the right column: whole degrees on the bar, any fraction typed.
Field Angle(const char* property, const char* caption, int line) {
    const QByteArray name(property);
    return WholeNumberPair(QByteArray("vsc" + name).constData(),
                           QByteArray("txt" + name).constData(), caption, property, 360,
                           WholeNumber)
        .readsReal()
        .labelWidth(900)
        .at(Right, line);
}

// The loader's order.
std::vector<Field> Fields() {
    std::vector<Field> fields{
        Bound("txtTicMaxNumber", "最大值：", "TicMaxNumber", 0),
        Bound("txtTicMinNumber", "最小值：", "TicMinNumber", 1),
        Angle("TicStartAngle", "起始角度：", 0),
        Angle("TicSpanAngle", "跨越角度：", 1),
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
            .wide(1700)
            .at(3500, 5),
        Colour("cmdTicBorderColor", QStringLiteral("边框颜色："), "TicBorderColor")
            .labelWidth(1300)
            .at(120, 7),
        Line("vscTicBorderWidth", "txtTicBorderWidth", "边框宽度：", "TicBorderWidth", 3500, 7),
        Line("vscTicShadowWidth", "txtTicShadowWidth", "阴影深度：", "TicShadowWidth", 3500, 6),
    };
    for (Field& f :
         TicNumberFields(Numbers, TicNumberRadius().stop(),
                         {.captionWidth = 690, .middle = 2500, .formatWidth = 810, .right = Right}))
        fields.push_back(std::move(f));
    return fields;
}

} // namespace

pageTic::pageTic()
    : ElementPage(QStringLiteral("刻度"), ElementHead("Tic", 690, QString()),
                  {{Numbers, QStringLiteral("刻度数字："), 120, 3300, 6060, 1140}}, Fields()) {}

const ClassIdentity& pageTic::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageTic", "{174C9702-5276-11D4-A9AE-A0317DBC0479}",
                     "{6E92CE0D-B770-407E-8AD3-F5C5463926E4}");
    return id;
}

} // namespace vgk::knob

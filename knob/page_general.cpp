// pageGeneral ("通用"): the knob's size, value model and snapping (left), shape, mouse,
// direction, centre, start angle and value (right), and the readout in the frame "数字：".
#include "knob/knob_pages.h"

namespace vgk::knob {

using namespace pages;

namespace {

// The frame's name. Fields join it through in(Digits).
const QString Digits = QStringLiteral("fraDigital");
// The x of the page's right column, in the same units as the frame sizes.
constexpr int Right = 2550;
// The x of the second column inside the frame. The frame's first column reuses 120.
constexpr int FrameRight = 3300;

std::vector<Group> Groups() {
    return {{Digits, QStringLiteral("数字："), 120, 2940, 6060, 1560}};
}

// Every number box shows a fraction and is 975 wide. Its label width depends on the column: txtMin
// at 120 gets 1000, and txtValue at Right (2550) gets 900.
Field Number(const char* control, const char* caption, const char* property, int left, int line) {
    return NumberField(control, QString::fromUtf8(caption), property)
        .shown(Fraction)
        .labelWidth(left == 120 ? 1000 : 900)
        .wide(975)
        .at(left, line);
}

// A pair in hundredths from -0.50 to 1.50, the bar left of its text.
Field Spot(const char* bar, const char* text, const char* caption, const char* property) {
    // Spot sets no position; each caller adds its own at(), on the page or inside the frame.
    return HundredthsPair(bar, text, caption, property, -50, 150)
        .large(10)
        .across()
        .barFirst()
        .labelWidth(900);
}

// The loader's order.
std::vector<Field> Fields() {
    return {
        WholeNumberPair("vscKnobWidth", "txtKnobWidth", "宽度：", "KnobWidth", 1000, WholeNumber)
            .labelWidth(1000)
            .at(120, 0),
        WholeNumberPair("vscKnobHeight", "txtKnobHeight", "高度：", "KnobHeight", 1000, WholeNumber)
            .labelWidth(1000)
            .at(120, 1),
        Number("txtMin", "最小值：", "Min", 120, 2),
        Number("txtMax", "最大值：", "Max", 120, 3),
        Number("txtValuePerTurn", "每圈数值：", "ValuePerTurn", 120, 4),
        Number("txtSnapValue", "跳跃值：", "SnapValue", 120, 5),
        Check("chkSnapEnabled", QStringLiteral("允许数值跳跃变化"), "SnapEnabled").at(120, 6),
        Choice("cmbKnobShape", QStringLiteral("形状："), "KnobShape",
               {QStringLiteral("0-无"), QStringLiteral("1-矩形"), QStringLiteral("2-圆形"),
                QStringLiteral("3-圆角矩形"), QStringLiteral("4-齿轮12"),
                QStringLiteral("5-齿轮24"), QStringLiteral("6-齿轮36"),
                QStringLiteral("7-齿轮72"), QStringLiteral("8-齿轮144")})
            .labelWidth(900)
            .wide(1425)
            .at(Right, 0),
        Choice("cmbMouseControl", QStringLiteral("鼠标控制："), "MouseControl",
               {QStringLiteral("0-禁用"), QStringLiteral("1-可用")})
            .labelWidth(900)
            .wide(1425)
            .at(Right, 1),
        Choice("cmbDirection", QStringLiteral("方向："), "Direction",
               {QStringLiteral("0-顺时针"), QStringLiteral("1-逆时针")})
            .labelWidth(900)
            .wide(1425)
            .at(Right, 2),
        Spot("hscOriginX", "txtOriginX", "圆心X：", "OriginX").at(Right, 3),
        Spot("hscOriginY", "txtOriginY", "圆心Y：", "OriginY").at(Right, 4),
        // Whole degrees on the bar, any fraction typed.
        WholeNumberPair("hscStartAngle", "txtStartAngle", "起始角度：", "StartAngle", 360,
                        WholeNumber)
            .readsReal()
            .barWritesItsText()
            .large(10)
            .across()
            .barFirst()
            .labelWidth(900)
            .at(Right, 5),
        Number("txtValue", "当前值：", "Value", Right, 6),
        Spot("hscDigitalX", "txtDigitalX", "X：", "DigitalX").in(Digits).at(120, 0),
        Spot("hscDigitalY", "txtDigitalY", "Y：", "DigitalY").in(Digits).at(120, 1),
        Colour("cmdDigitalColorARGB", QStringLiteral("颜色："), "DigitalColorARGB")
            .declared(vbDouble)
            .labelWidth(900)
            .in(Digits)
            .at(120, 2),
        ValueSpinner("vscDigitalDecimals", "lblDigitalDecimals", QStringLiteral("小数点："),
                     "DigitalDecimals", 0, 10)
            .labelWidth(900)
            .in(Digits)
            .at(FrameRight, 0),
        FontSpinner("vscDigitalFontID", "lblDigitalFontID", QStringLiteral("字体ID："),
                    "DigitalFontID")
            .range(0, 1000)
            .rereadsTop()
            .labelWidth(900)
            .in(Digits)
            .at(FrameRight, 1),
        Check("chkDigitalVisible", QStringLiteral("可见"), "DigitalVisible")
            .in(Digits)
            .at(FrameRight, 2),
    };
}

} // namespace

// No item head, since this page edits only control-wide properties. Groups are passed before
// Fields.
pageGeneral::pageGeneral() : ElementPage(QStringLiteral("通用"), {}, Groups(), Fields()) {}

const ClassIdentity& pageGeneral::classIdentity() {
    // Built on the first call; later calls return the same object.
    static const ClassIdentity id =
        PageIdentity("pageGeneral", "{174C9700-5276-11D4-A9AE-A0317DBC0479}",
                     "{A271A470-2B42-489D-8AED-1BD834DEA8D9}");
    return id;
}

} // namespace vgk::knob

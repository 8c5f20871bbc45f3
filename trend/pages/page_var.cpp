// pageVar: one variable at a time: count, selection, scale, graph type, line, points, digital
// value display, x step and last x, and the chart-wide digital style and decimals.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// These group names are shared by Groups() and by the in() calls that put a field inside that
// frame. Points holds the point settings and Digits the digital value display.
const QString Points = QStringLiteral("fraPoint");
const QString Digits = QStringLiteral("fraDigital");

// The count spinner's form range.
constexpr int VarSpinnerTop = 50;

// There are two framed groups, Points first and then Digits, each given its name, its caption and
// four placement numbers. The fields' in() calls find them by these same strings.
std::vector<Group> Groups() {
    return {{Points, QStringLiteral("点："), 120, 1740, 9360, 1900},
            {Digits, QStringLiteral("数字："), 120, 3720, 9360, 1500}};
}

// The chart may hold more variables than the spinner's form range: then its top is raised to
// the count, so that the spinner stands on the count and steps by one from there.
void FitVarSpinner(ChartPage& page) {
    // The count is the first selected control's VarNum property, converted with CLng.
    ScrollBar& spinner = page.bar(QStringLiteral("vscVarNum"));
    const std::int32_t count = CLng(page.SelectedControls(0).getProperty(QStringLiteral("VarNum")));
    // Example: with 80 variables the top becomes 80 and the value 80. With 12 variables the top
    // stays at the form's 50 and the value becomes 12.
    spinner.put_Min(count > VarSpinnerTop ? count : VarSpinnerTop);
    // A negative count still resets the top to 50 but leaves the spinner's value unchanged.
    if (count >= 0) spinner.put_Value(count);
}

// Callers pass UTF-8 string literals, so the caption goes through fromUtf8. The field takes whole
// numbers and shows them in the WholeNumber format. It is used for line width and point size.
Field Whole(const char* control, const char* caption, const char* property) {
    return Text(control, QString::fromUtf8(caption), property, Value::Whole).shown(WholeNumber);
}

Field Digital(const char* bar, const char* text, const char* caption, const char* property,
              int line) {
    return PositionPair(bar, text, QString::fromUtf8(caption), property)
        .across()
        .range(-50, 150)
        .large(10)
        .barReadsProperty()
        .keepGoing()
        .in(Digits)
        .at(4680, line);
}

std::vector<Field> Fields() {
    // The count spinner is declared with the form range 0 to VarSpinnerTop and gets FitVarSpinner
    // as its load hook, which may raise that end. A field with in() takes its column and line
    // within its group, since its coordinates repeat those of page-level fields. The rest sit on
    // the page at columns 120, 3240 or 6480.
    return {
        CountSpinner("vscVarNum", "lblVarNum", QStringLiteral("数目："), "VarNum", "VarID",
                     "cmbVarID")
            .range(0, VarSpinnerTop)
            .keepGoing()
            .at(120, 0)
            .onLoaded(FitVarSpinner),
        ItemSelector("cmbVarID", QStringLiteral("索引："), "VarID", "VarNum", "Var").at(120, 1),
        ReferenceList("cmbVarScaleID", QStringLiteral("刻度："), "VarScaleID", "ScaleNum",
                      "Scale")
            .at(120, 2),
        Choice("cmbVarGraphType", QStringLiteral("图形类型："), "VarGraphType",
               {QStringLiteral("0-模拟图"), QStringLiteral("1-阶梯图"), QStringLiteral("2-逻辑图"),
                QStringLiteral("3-棒图"), QStringLiteral("4-蜡烛图")})
            .at(3240, 0)
            .labelWidth(1500),
        Check("chkVarAreaFill", QStringLiteral("面积填充"), "VarAreaFill").at(6480, 3),
        Check("chkVarVisible", QStringLiteral("可见"), "VarVisible").at(6480, 2),
        Text("txtVarSetPointValue", QStringLiteral("设定值："), "VarSetPointValue",
             Value::Decimal)
            .shown(OneDecimal)
            .at(3240, 3)
            .labelWidth(1500),
        Colour("cmdVarLineColorARGB", QStringLiteral("线颜色："), "VarLineColorARGB")
            .keepGoing()
            .at(6480, 0)
            .labelWidth(1000),
        Whole("txtVarLineWidth", "线宽：", "VarLineWidth").at(6480, 1).labelWidth(1000),
        Whole("txtVarPointSize", "大小：", "VarPointSize").in(Points).at(120, 0),
        Choice("cmbVarPointShape", QStringLiteral("形状："), "VarPointShape",
               {QStringLiteral("0-无 "), QStringLiteral("1-矩形 "), QStringLiteral("2-圆形 "),
                QStringLiteral("3-菱形 "), QStringLiteral("4-+号 "), QStringLiteral("5-X号"),
                QStringLiteral("6-三角")})
            .in(Points)
            .at(4680, 0),
        Colour("cmdVarPointFillStartColor", QStringLiteral("起始填充颜色："),
               "VarPointFillStartColor")
            .keepGoing()
            .in(Points)
            .at(120, 1),
        Colour("cmdVarPointFillEndColor", QStringLiteral("终止填充颜色："),
               "VarPointFillEndColor")
            .keepGoing()
            .in(Points)
            .at(120, 2),
        Colour("cmdVarPointBorderColor", QStringLiteral("边框颜色："), "VarPointBorderColor")
            .keepGoing()
            .in(Points)
            .at(120, 3),
        Choice("cmbVarPointGradientMode", QStringLiteral("填充方式："), "VarPointGradientMode",
               GradientModeTexts())
            .in(Points)
            .at(4680, 1),
        ValuePair("vscVarPointBorderWidth", "txtVarPointBorderWidth",
                  QStringLiteral("边框宽度："), "VarPointBorderWidth")
            .shown(WholeNumber)
            .keepGoing()
            .in(Points)
            .at(4680, 3),
        ValuePair("vscVarPointShadowWidth", "txtVarPointShadowWidth",
                  QStringLiteral("阴影深度："), "VarPointShadowWidth")
            .shown(WholeNumber)
            .keepGoing()
            .in(Points)
            .at(4680, 2),
        Choice("cmbVarDigitalStyle", QStringLiteral("风格："), "DigitalStyle",
               {QStringLiteral("0-无"), QStringLiteral("1-固定位置")})
            .in(Digits)
            .at(120, 0),
        // The decimals spinner: a number spinner over the form's fixed range.
        FontSpinner("vscVarDigitalDecimals", "lblVarDigitalDecimals",
                    QStringLiteral("小数位数："), "DigitalDecimals")
            .range(0, 1000)
            .fixed()
            .keepGoing()
            .in(Digits)
            .at(120, 2),
        Digital("hscVarDigitalX", "txtVarDigitalX", "X：", "VarDigitalX", 1),
        Digital("hscVarDigitalY", "txtVarDigitalY", "Y：", "VarDigitalY", 2),
        Colour("cmdVarDigitalColorARGB", QStringLiteral("颜色："), "VarDigitalColorARGB")
            .keepGoing()
            .in(Digits)
            .at(4680, 0),
        Text("txtVarDeltaX", QStringLiteral("X 轴等距步长："), "VarDeltaX", Value::Decimal)
            .shown(WholeNumber)
            .at(3240, 1)
            .labelWidth(1500),
        Text("txtVarLastX", QStringLiteral("最后 X 值："), "VarLastX", Value::Decimal)
            .shown(WholeNumber)
            .at(3240, 2)
            .labelWidth(1500),
        FontSpinner("vscVarDigitalFontID", "lblVarDigitalFontID", QStringLiteral("字体索引："),
                    "VarDigitalFontID")
            .keepGoing()
            .in(Digits)
            .at(120, 1),
    };
}

} // namespace

// Unlike the track page, this page passes its two groups to the page.
pageVar::pageVar()
    : ChartPage(QStringLiteral("变量"), ChartPageWidth, ChartPageHeight, Groups(), Fields()) {}

const ClassIdentity& pageVar::classIdentity() {
    // The identity is built once, on the first call, and the same object is returned after that.
    static const ClassIdentity id =
        PageIdentity("pageVar", "{CB45FC02-25C8-4344-B950-5C2DB868F00E}",
                     "{4633C2C0-33BD-4B15-82C9-4ABEBF2E5882}");
    return id;
}

} // namespace vgk::trend

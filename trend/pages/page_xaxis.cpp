// pageXAxis: the x axis: data type, full and displayed range, tic counts, the tic labels and
// the x grid and slider.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// This is the name of the page's only group, used both by Groups() and by the in() calls of the
// tic and label fields.
const QString Labels = QStringLiteral("fraText");

std::vector<Group> Groups() {
    return {{Labels, QStringLiteral("文本："), 120, 2100, 9360, 1860}};
}

Field Range(const char* control, const char* caption, const char* property, int line) {
    return Text(control, QString::fromUtf8(caption), property, Value::Decimal)
        .shown(Fraction)
        .design(QStringLiteral("0"))
        .at(120, line);
}

std::vector<Field> Fields() {
    return {
        Choice("cmbXDataType", QStringLiteral("数据类型："), "XDataType",
               {QStringLiteral("0-线性"), QStringLiteral("1-对数")})
            .keepGoing()
            .at(120, 0),
        Range("txtXMax", "最大：", "XMax", 1),
        Range("txtXMin", "最小：", "XMin", 2),
        Range("txtXDisplayMin", "显示最小：", "XDisplayMin", 4),
        Range("txtXDisplayMax", "显示最大：", "XDisplayMax", 3),
        Text("txtXMajorTicNum", QStringLiteral("主刻度数："), "XMajorTicNum", Value::Whole)
            .design(QStringLiteral("0"))
            .in(Labels)
            .at(120, 0),
        Text("txtXMinorTicNum", QStringLiteral("从刻度数："), "XMinorTicNum", Value::Whole)
            .design(QStringLiteral("0"))
            .in(Labels)
            .at(120, 1),
        Text("txtXLabelFormat", QStringLiteral("格式："), "XLabelFormat", Value::String)
            .design(QStringLiteral("0"))
            .keepGoing()
            .in(Labels)
            .at(120, 2),
        Check("chkXLabel", QStringLiteral("可见"), "XLabel").keepGoing().in(Labels).at(120, 3),
        Choice("cmbXLabelAlign", QStringLiteral("对齐："), "XLabelAlign",
               {QStringLiteral("0-左对齐 "), QStringLiteral("1-右对齐"), QStringLiteral("2-中对齐")})
            .keepGoing()
            .in(Labels)
            .at(4680, 0),
        ValuePair("vscXLabelOffset", "txtXLabelOffset", QStringLiteral("偏移："), "XLabelOffset")
            .keepGoing()
            .in(Labels)
            .at(4680, 1),
        FontSpinner("vscXFontID", "lblXFontID", QStringLiteral("字体索引："), "XFontID")
            .keepGoing()
            .in(Labels)
            .at(4680, 2),
        Colour("cmdXLabelColor", QStringLiteral("颜色："), "XLabelColor")
            .keepGoing()
            .in(Labels)
            .at(4680, 3),
        Check("chkXGridVisible", QStringLiteral("X 栅格可见"), "XGridVisible")
            .keepGoing()
            .at(120, 10),
        Check("chkXSliderVisible", QStringLiteral("X 滑块可见"), "XSliderVisible")
            .keepGoing()
            .at(3300, 10),
    };
}

} // namespace

// The page takes the single label group along with its fields.
pageXAxis::pageXAxis()
    : ChartPage(QStringLiteral("X轴"), ChartPageWidth, ChartPageHeight, Groups(), Fields()) {}

const ClassIdentity& pageXAxis::classIdentity() {
    // The identity is built once, on the first call, and the same object is returned after that.
    static const ClassIdentity id =
        PageIdentity("pageXAxis", "{175577F9-E0CD-4A1A-B095-762ADA2B2CDD}",
                     "{7CF10BD6-4985-4494-BBEE-734164B1A414}");
    return id;
}

} // namespace vgk::trend

// pageGeneral: the chart-wide settings: the sample buffer, orientation, direction, display mode,
// the drawing area's edges, the grid, the sweep line and three switches.
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// The drawing-area frame sits on the left, below the four page-level rows, at y 1740. The grid
// frame starts at x 3900, y 60. The sweep frame starts at y 2100, which is 90 twips below the grid
// frame's bottom at 60 + 1950 = 2010.
std::vector<Group> Groups() {
    return {{QStringLiteral("fraArea"), QStringLiteral("绘图区："), 120, 1740, 3600, 1950},
            {QStringLiteral("fraGrid"), QStringLiteral("栅格线："), 3900, 60, 5520, 1950},
            {QStringLiteral("fraSweep"), QStringLiteral("扫描线："), 3900, 2100, 5520, 1200}};
}

// Edge binds one side of the drawing area as a PositionPair inside fraArea with 900-twip labels;
// rows 0 to 3 give left, right, top and bottom. It calls keepGoing(), whereas the legend's place
// bars call stop() instead.
Field Edge(const char* bar, const char* text, const char* caption, const char* property,
           int line) {
    return PositionPair(bar, text, QString::fromUtf8(caption), property)
        .across()
        .large(10)
        .keepGoing()
        .in(QStringLiteral("fraArea"))
        .at(120, line)
        .labelWidth(900);
}

// Page-level rows 0 to 3 at x 120 hold the buffer size, orientation, direction and display mode.
// The three switches sit at x 4020, 120 twips inside the frames' 3900 left edge, on rows 9, 10 and
// 11. Placement follows at(), not list order: the switches are listed as rows 9, 11, 10, and the
// sweep width (row 0) comes after its colour (row 1). The grid style items number 0 to 5, with 0
// meaning none.
std::vector<Field> Fields() {
    return {
        Text("txtBufferSize", QStringLiteral("缓冲区大小："), "bufferSize", Value::Whole)
            .design(QStringLiteral("1000"))
            .at(120, 0),
        Choice("cmbOrientation", QStringLiteral("水平垂直："), "Orientation",
               {QStringLiteral("0-水平方向"), QStringLiteral("1-垂直方向")})
            .at(120, 1),
        Choice("cmbDirection", QStringLiteral("向前向后："), "Direction",
               {QStringLiteral("0-向前"), QStringLiteral("1-向后")})
            .at(120, 2),
        Choice("cmbDisplayMode", QStringLiteral("显示模式："), "DisplayMode",
               {QStringLiteral("0-滚动"), QStringLiteral("1-扫描")})
            .at(120, 3),
        Edge("hscAreaLeft", "txtAreaLeft", "左边：", "AreaLeft", 0),
        Edge("hscAreaRight", "txtAreaRight", "右边：", "AreaRight", 1),
        Edge("hscAreaTop", "txtAreaTop", "顶部：", "AreaTop", 2),
        Edge("hscAreaBottom", "txtAreaBottom", "底部：", "AreaBottom", 3),
        Choice("cmbGridStyle", QStringLiteral("风格："), "GridStyle",
               {QStringLiteral("0-无"), QStringLiteral("1-实线"), QStringLiteral("2-点线"),
                QStringLiteral("3-划点点线"), QStringLiteral("4-划点线"), QStringLiteral("5-划线")})
            .in(QStringLiteral("fraGrid"))
            .at(120, 0)
            .labelWidth(900),
        Colour("cmdGridColorARGB", QStringLiteral("颜色："), "GridColorARGB")
            .in(QStringLiteral("fraGrid"))
            .at(120, 1)
            .labelWidth(900),
        Check("chkGridMove", QStringLiteral("栅格线移动"), "GridMove")
            .in(QStringLiteral("fraGrid"))
            .at(120, 2),
        Check("chkGridFore", QStringLiteral("栅格线前置"), "GridFore")
            .in(QStringLiteral("fraGrid"))
            .at(120, 3),
        Colour("cmdSweepLineColorARGB", QStringLiteral("颜色："), "SweepLineColorARGB")
            .in(QStringLiteral("fraSweep"))
            .at(120, 1)
            .labelWidth(900),
        Text("txtSweepLineWidth", QStringLiteral("宽度："), "SweepLineWidth", Value::Whole)
            .in(QStringLiteral("fraSweep"))
            .at(120, 0)
            .labelWidth(900),
        Check("chkEnableTrackSizing", QStringLiteral("允许多频道时变换大小"), "EnableTrackSizing")
            .at(4020, 9),
        Check("chkStatEnabled", QStringLiteral("允许统计"), "StatEnabled").at(4020, 11),
        Check("chkEnablePanning", QStringLiteral("允许漫游"), "EnablePanning").at(4020, 10),
    };
}

} // namespace

pageGeneral::pageGeneral()
    : ChartPage(QStringLiteral("通用"), ChartPageWidth, ChartPageHeight, Groups(), Fields()) {}

// Built once on the first call and returned by reference.
const ClassIdentity& pageGeneral::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageGeneral", "{1715FBC1-B233-4364-A2F7-C46C55A855AD}",
                     "{C762E192-5C69-43B1-8B5B-DD83F08098E7}");
    return id;
}

} // namespace vgk::trend

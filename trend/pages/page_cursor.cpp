// pageCursor: the measuring cursor (mode, line style, width, colour) and its window (text, text
// colour and font, back fill, shadow and border).
#include "trend/pages/chart_pages.h"

namespace vgk::trend {

using namespace pages;

namespace {

// Only the cursor window's settings go in a frame; the cursor's mode, style, width and colour sit
// on the page itself at rows 0 to 3.
const QString Window = QStringLiteral("fraCursorWindow");

// The window frame starts at y 1740, below those four rows, and runs 9360 twips wide and 1600 high
// from x 120.
std::vector<Group> Groups() {
    return {{Window, QStringLiteral("数据光标窗口："), 120, 1740, 9360, 1600}};
}

// In each list here, the items' leading numbers match their positions 0, 1, 2 and so on; the width
// list is the one whose numbers start at 1, hence its shift. Inside the window, the text, text
// colour and font form a column at 120 with 1000-twip labels. The fill colours and border colour
// form a column at 3000. The fill mode and the shadow and border widths form a column at 5700 with
// 1050-twip labels, and both widths are shown as WholeNumber.
std::vector<Field> Fields() {
    return {
        Choice("cmbCursorMode", QStringLiteral("模式："), "CursorMode",
               {QStringLiteral("0-禁用"), QStringLiteral("1-可用"),
                QStringLiteral("2-只跟踪数据点")})
            .at(120, 0),
        Choice("cmbCursorStyle", QStringLiteral("风格："), "CursorStyle",
               {QStringLiteral("0-实线"), QStringLiteral("1-点线"), QStringLiteral("2-划点点线"),
                QStringLiteral("3-划点线"), QStringLiteral("4-划线")})
            .at(120, 1),
        // The widths 1 to 4 stand at the list positions 0 to 3.
        Choice("cmbCursorWidth", QStringLiteral("线宽："), "CursorWidth",
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
            .shift(1)
            .at(120, 2),
        Colour("cmdCursorColorARGB", QStringLiteral("颜色："), "CursorColorARGB").at(120, 3),
        Text("txtCursorWindowText", QStringLiteral("文本："), "CursorWindowText", Value::String)
            .centred()
            .in(Window)
            .at(120, 0)
            .labelWidth(1000),
        Colour("cmdCursorWindowTextColor", QStringLiteral("文本颜色："), "CursorWindowTextColor")
            .in(Window)
            .at(120, 1)
            .labelWidth(1000),
        FontSpinner("vscCursorWindowTextFontID", "lblCursorWindowTextFontID",
                    QStringLiteral("字体索引："), "CursorWindowTextFontID")
            .in(Window)
            .at(120, 2)
            .labelWidth(1000),
        Colour("cmdCursorWindowBackFillStartColor", QStringLiteral("起始填充颜色："),
               "CursorWindowBackFillStartColor")
            .in(Window)
            .at(3000, 0),
        Colour("cmdCursorWindowBackFillEndColor", QStringLiteral("终止填充颜色："),
               "CursorWindowBackFillEndColor")
            .in(Window)
            .at(3000, 1),
        Choice("cmbCursorWindowBackGradientMode", QStringLiteral("填充方式："),
               "CursorWindowBackGradientMode", GradientModeTexts())
            .in(Window)
            .at(5700, 0)
            .labelWidth(1050),
        ValuePair("vscCursorWindowShadowWidth", "txtCursorWindowShadowWidth",
                  QStringLiteral("阴影深度："), "CursorWindowShadowWidth")
            .shown(WholeNumber)
            .in(Window)
            .at(5700, 1)
            .labelWidth(1050),
        Colour("cmdCursorWindowBorderColor", QStringLiteral("边框颜色："),
               "CursorWindowBorderColor")
            .in(Window)
            .at(3000, 2),
        ValuePair("vscCursorWindowBorderWidth", "txtCursorWindowBorderWidth",
                  QStringLiteral("边框宽度："), "CursorWindowBorderWidth")
            .shown(WholeNumber)
            .in(Window)
            .at(5700, 2)
            .labelWidth(1050),
    };
}

} // namespace

// The window frame is passed ahead of the fields that name it through in().
pageCursor::pageCursor()
    : ChartPage(QStringLiteral("数据光标"), ChartPageWidth, ChartPageHeight, Groups(), Fields()) {}

// Built on the first call and returned by reference, so every call gives the same identity.
const ClassIdentity& pageCursor::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageCursor", "{B4A808D6-941B-4BBE-BB06-7C10EBF400ED}",
                     "{5C5ADB08-9072-4791-8CEF-192D69CBB716}");
    return id;
}

} // namespace vgk::trend

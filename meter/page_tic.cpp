// pageTic ("刻度"): the tic list's count and selection, then the selected tic set's panel, number
// range, angles, marks, fill, border and shadow, and its numbers in the frame below.
#include "meter/element_pages.h"
#include "shared/tic_page_fields.h"

namespace vgk::meter {

using namespace pages;

namespace {

// Object name of the numbers frame. Groups, the appended TicNumberFields and the fraTicNumber
// place all use it, so the three must agree.
const QString Numbers = QStringLiteral("fraTicNumber");

// The four numbers of the single group repeat those of the fraTicNumber place.
std::vector<Group> Groups() {
    return {{Numbers, QStringLiteral("刻度数字："), 270, 3480, 5745, 1065}};
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    // The two angle pairs are limited to 360 and the width, length, major-count, border and shadow
    // pairs to 100, all shown as whole numbers. The angle pairs also take .readsReal(). The radius
    // pair is a horizontal bar: Places puts hscTicLineRadius left of its text box, whereas each
    // vertical bar sits to the right of its box.
    std::vector<Field> fields{
        NumberField("txtTicMaxNumber", QStringLiteral("最大值："), "TicMaxNumber")
            .shown(WholeNumber),
        NumberField("txtTicMinNumber", QStringLiteral("最小值："), "TicMinNumber")
            .shown(WholeNumber),
        WholeNumberPair("vscTicStartAngle", "txtTicStartAngle", "起始角度：", "TicStartAngle", 360,
                        WholeNumber)
            .readsReal(),
        WholeNumberPair("vscTicSpanAngle", "txtTicSpanAngle", "跨越角度：", "TicSpanAngle", 360,
                        WholeNumber)
            .readsReal(),
        ValueSpinner("vscTicLineNum", "lblTicLineNum", QStringLiteral("刻度线数："), "TicLineNum",
                     0, 360)
            .keepGoing(),
        Choice("cmbTicDirection", QStringLiteral("方向："), "TicDirection",
               {QStringLiteral("0-顺时针"), QStringLiteral("1-逆时针")})
            .keepGoing(),
        Choice("cmbTicShape", QStringLiteral("形状："), "TicShape",
               {QStringLiteral("0-无"), QStringLiteral("1-矩形"), QStringLiteral("2-菱形"),
                QStringLiteral("3-椭圆形"), QStringLiteral("4-三角形1"),
                QStringLiteral("5-三角形2"), QStringLiteral("6-梯形1"), QStringLiteral("7-梯形2"),
                QStringLiteral("8-楔形1"), QStringLiteral("9-楔形2"), QStringLiteral("10-星形")})
            .keepGoing(),
        PositionPair("hscTicLineRadius", "txtTicLineRadius", QStringLiteral("半径："),
                     "TicLineRadius")
            .range(0, 500)
            .large(10)
            .across(),
        WholeNumberPair("vscTicLineWidth", "txtTicLineWidth", "宽度：", "TicLineWidth", 100,
                        WholeNumber),
        WholeNumberPair("vscTicLineLength", "txtTicLineLength", "长度：", "TicLineLength", 100,
                        WholeNumber),
        WholeNumberPair("vscTicMajorNum", "txtTicMajorNum", "主刻度数：", "TicMajorNum", 100,
                        WholeNumber),
        Check("chkTicMajorVisible", QStringLiteral("主刻度可见"), "TicMajorVisible").keepGoing(),
        ColourAlpha("TicFillStartColor", QStringLiteral("起始填充颜色："), true),
        ColourAlpha("TicFillEndColor", QStringLiteral("终止填充颜色："), true),
        Choice("cmbTicGradientMode", QStringLiteral("填充方式："), "TicGradientMode",
               GradientModeTexts()),
        Colour("cmdTicBorderColor", QStringLiteral("边框颜色："), "TicBorderColor").keepGoing(),
        WholeNumberPair("vscTicBorderWidth", "txtTicBorderWidth", "边框宽度：", "TicBorderWidth",
                        100, WholeNumber),
        WholeNumberPair("vscTicShadowWidth", "txtTicShadowWidth", "阴影深度：", "TicShadowWidth",
                        100, WholeNumber),
    };
    // Appends the numbers' fields last, tied to the Numbers frame. Each one is moved out of the
    // temporary vector, which lives until the loop ends. Being last, they are also the last fields
    // the loader fills.
    for (Field& f : TicNumberFields(Numbers, TicNumberRadius(), {}))
        fields.push_back(std::move(f));
    // The bar-and-text fields come first and the numbers' fields after them; the loader depends on
    // this order.
    return fields;
}

// The places of the page's controls (each caption label is its control's name + "Caption"),
// those of the numbers' frame from the frame's corner.
const std::vector<Place>& Places() {
    // The first seven entries belong to the list head: the count, the tic ID, and the panel
    // chooser cmbTicPanelID with its caption. The entries after fraTicNumber are the controls of
    // the appended number fields.
    static const std::vector<Place> places{
        {"vscTicNumCaption", 300, 315, 495, 210},
        {"lblTicNum", 810, 270, 435, 300},
        {"vscTicNum", 1245, 255, 330, 300},
        {"cmbTicIDCaption", 300, 660, 495, 210},
        {"cmbTicID", 810, 600, 1050, 330},
        {"cmbTicPanelIDCaption", 300, 1020, 495, 210},
        {"cmbTicPanelID", 810, 960, 1050, 330},
        {"txtTicMaxNumberCaption", 2250, 315, 660, 210},
        {"txtTicMaxNumber", 2955, 270, 1140, 315},
        {"txtTicMinNumberCaption", 2250, 660, 660, 210},
        {"txtTicMinNumber", 2955, 615, 1140, 315},
        {"cmbTicDirectionCaption", 2250, 1020, 495, 210},
        {"cmbTicDirection", 2955, 960, 1155, 330},
        {"vscTicStartAngleCaption", 4335, 300, 825, 210},
        {"txtTicStartAngle", 5205, 255, 435, 315},
        {"vscTicStartAngle", 5640, 255, 330, 300},
        {"vscTicSpanAngleCaption", 4335, 645, 825, 210},
        {"txtTicSpanAngle", 5205, 600, 435, 315},
        {"vscTicSpanAngle", 5640, 600, 330, 300},
        {"vscTicLineNumCaption", 4335, 990, 825, 210},
        {"lblTicLineNum", 5205, 945, 435, 300},
        {"vscTicLineNum", 5640, 930, 330, 300},
        {"cmbTicShapeCaption", 300, 1500, 495, 210},
        {"cmbTicShape", 810, 1440, 1080, 330},
        {"vscTicLineWidthCaption", 2250, 1500, 495, 210},
        {"txtTicLineWidth", 2955, 1455, 435, 315},
        {"vscTicLineWidth", 3390, 1455, 330, 300},
        {"vscTicMajorNumCaption", 4335, 1485, 825, 210},
        {"txtTicMajorNum", 5205, 1440, 435, 315},
        {"vscTicMajorNum", 5640, 1440, 330, 300},
        {"hscTicLineRadiusCaption", 300, 1860, 495, 210},
        {"hscTicLineRadius", 810, 1815, 675, 300},
        {"txtTicLineRadius", 1455, 1815, 435, 315},
        {"vscTicLineLengthCaption", 2250, 1860, 495, 210},
        {"txtTicLineLength", 2955, 1815, 435, 315},
        {"vscTicLineLength", 3390, 1815, 330, 300},
        {"chkTicMajorVisible", 4365, 1845, 1500, 255},
        {"cmdTicFillStartColorCaption", 300, 2385, 1155, 210},
        {"cmdTicFillStartColor", 1500, 2325, 375, 330},
        {"txtTicFillStartColorAlphaCaption", 1965, 2370, 645, 210},
        {"txtTicFillStartColorAlpha", 2610, 2325, 435, 315},
        {"vscTicFillStartColorAlpha", 3045, 2325, 330, 300},
        {"cmdTicFillEndColorCaption", 300, 2760, 1155, 210},
        {"cmdTicFillEndColor", 1500, 2700, 375, 330},
        {"txtTicFillEndColorAlphaCaption", 1965, 2745, 645, 210},
        {"txtTicFillEndColorAlpha", 2610, 2700, 435, 315},
        {"vscTicFillEndColorAlpha", 3045, 2700, 330, 300},
        {"cmbTicGradientModeCaption", 3830, 2385, 825, 210},
        {"cmbTicGradientMode", 4680, 2325, 1305, 330},
        {"vscTicShadowWidthCaption", 3830, 2760, 825, 210},
        {"txtTicShadowWidth", 4680, 2715, 435, 315},
        {"vscTicShadowWidth", 5115, 2700, 330, 300},
        {"cmdTicBorderColorCaption", 300, 3135, 825, 210},
        {"cmdTicBorderColor", 1500, 3075, 375, 330},
        {"vscTicBorderWidthCaption", 3830, 3150, 825, 210},
        {"txtTicBorderWidth", 4680, 3105, 435, 315},
        {"vscTicBorderWidth", 5115, 3105, 330, 300},
        {"fraTicNumber", 270, 3480, 5745, 1065},
        {"vscTicNumberRadiusCaption", 135, 285, 495, 210},
        {"txtTicNumberRadius", 630, 240, 435, 315},
        {"vscTicNumberRadius", 1065, 240, 330, 300},
        {"vscTicNumberFontIDCaption", 1775, 300, 825, 210},
        {"lblTicNumberFontID", 2625, 255, 435, 300},
        {"vscTicNumberFontID", 3060, 255, 330, 300},
        {"txtTicNumberFormatCaption", 1775, 645, 495, 210},
        {"txtTicNumberFormat", 2625, 600, 780, 315},
        {"cmdTicNumberColorCaption", 135, 660, 495, 210},
        {"cmdTicNumberColor", 630, 600, 375, 330},
        {"chkTicNumerical", 3810, 285, 1125, 255},
        {"chkTicNumberRotateEnabled", 3810, 615, 1380, 255},
    };
    // A reference to the static list, which lives until the program ends.
    return places;
}

} // namespace

// The head's third argument is the caption placed as cmbTicPanelIDCaption, next to the panel
// chooser. The panel page passes an empty string there. Arrange runs after the base is built from
// the head, groups and fields.
pageTic::pageTic()
    : ElementPage(QStringLiteral("刻度"), ElementHead("Tic", 690, QStringLiteral("表盘：")),
                  Groups(), Fields()) {
    Arrange(*this, Places());
}

// Built once from the class name and the class-id string, then shared by every caller.
const ClassIdentity& pageTic::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageTic", "{E2A8C5D1-7F3B-4A96-8D20-B6C14E9F7A53}");
    return id;
}

} // namespace vgk::meter

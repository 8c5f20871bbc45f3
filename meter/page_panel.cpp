// pagePanel ("表盘"): the panel list's count and selection, then the selected panel's place,
// size, origin, effect, visibility, fill or picture, and its border in the border frame.
#include "meter/element_pages.h"

namespace vgk::meter {

using namespace pages;

namespace {

// Object name of the border frame. Groups uses it as the group's key, and every border field is
// tied to it through .in(Border), so it must stay equal to the fraPanelBorder entry in Places.
const QString Border = QStringLiteral("fraPanelBorder");

// One group, the border frame, with its caption. Its four numbers repeat those of the
// fraPanelBorder place, so the two have to change together.
std::vector<Group> Groups() {
    return {{Border, QStringLiteral("边框："), 420, 2700, 5415, 1830}};
}

// A bar-and-text pair limited to lo..1000 and shown as a whole number. Left and Top pass -1000,
// which allows negative positions; Width and Height pass 0, so a size never goes below zero.
Field Whole(const char* bar, const char* text, const char* caption, const char* property, int lo) {
    return ValuePair(bar, text, QString::fromUtf8(caption), property)
        .range(lo, 1000)
        .shown(WholeNumber);
}

// A position pair for the centre of rotation, limited to -500..500. Unlike Whole it sets no
// WholeNumber display.
Field Origin(const char* bar, const char* text, const char* caption, const char* property) {
    return PositionPair(bar, text, QString::fromUtf8(caption), property).range(-500, 500);
}

// Everything from cmbPanelBorderShape down is tagged .in(Border), and its controls are placed
// inside the border frame. The picture field has a button but no caption entry in Places, because
// its caption text sits on the button itself.
std::vector<Field> Fields() {
    return {
        Whole("vscPanelLeft", "txtPanelLeft", "Left：", "PanelLeft", -1000),
        Whole("vscPanelTop", "txtPanelTop", "Top：", "PanelTop", -1000),
        Whole("vscPanelWidth", "txtPanelWidth", "宽度：", "PanelWidth", 0),
        Whole("vscPanelHeight", "txtPanelHeight", "高度：", "PanelHeight", 0),
        Origin("vscPanelOriginX", "txtPanelOriginX", "圆心X：", "PanelOriginX"),
        Origin("vscPanelOriginY", "txtPanelOriginY", "圆心Y：", "PanelOriginY"),
        Choice("cmbPanelEffect", QStringLiteral("特效："), "PanelEffect",
               {QStringLiteral("0-无"), QStringLiteral("1-玻璃效果")}),
        Check("chkPanelVisible", QStringLiteral("可见"), "PanelVisible"),
        ColourAlpha("PanelFillStartColor", QStringLiteral("起始填充颜色："), true),
        ColourAlpha("PanelFillEndColor", QStringLiteral("起始终止颜色："), false),
        Choice("cmbPanelGradientMode", QStringLiteral("填充方式："), "PanelGradientMode",
               GradientModeTexts()),
        Picture("cmdPanelPicture", QStringLiteral("图  片"), "PanelPictureFile"),
        Choice("cmbPanelBorderShape", QStringLiteral("形状："), "PanelBorderShape",
               {QStringLiteral("0-矩形"), QStringLiteral("1-圆形"), QStringLiteral("2-圆角矩形")})
            .in(Border),
        Choice("cmbPanelBorderMode", QStringLiteral("方式："), "PanelBorderMode",
               {QStringLiteral("0-无"), QStringLiteral("1-简单"), QStringLiteral("2-复合")})
            .in(Border),
        Choice("cmbPanelBorderGradientMode", QStringLiteral("填充方式："),
               "PanelBorderGradientMode", GradientModeTexts())
            .in(Border),
        ValueSpinner("vscPanelBorderOuterWidth", "lblPanelBorderOuterWidth",
                     QStringLiteral("外边框："), "PanelBorderOuterWidth", 0, 1000)
            .in(Border),
        ValueSpinner("vscPanelBorderInnerWidth", "lblPanelBorderInnerWidth",
                     QStringLiteral("内边框："), "PanelBorderInnerWidth", 0, 1000)
            .in(Border),
        Colour("cmdPanelBorderFillStartColor", QStringLiteral("起始填充颜色："),
               "PanelBorderFillStartColor")
            .keepGoing()
            .in(Border),
        Colour("cmdPanelBorderFillEndColor", QStringLiteral("终止填充颜色："),
               "PanelBorderFillEndColor")
            .keepGoing()
            .in(Border),
    };
}

// The places of the page's controls (each caption label is its control's name + "Caption"),
// those of the border frame from the frame's corner.
const std::vector<Place>& Places() {
    // Built once and kept for the program's life. The first five entries (the Num and ID controls)
    // belong to the list head, not to any entry of Fields. Each ColourAlpha field appears here
    // under three names: cmd<name>, txt<name>Alpha and vsc<name>Alpha. Every name must match a
    // control the page actually has.
    static const std::vector<Place> places{
        {"vscPanelNumCaption", 540, 420, 495, 210},
        {"lblPanelNum", 1035, 375, 435, 300},
        {"vscPanelNum", 1470, 360, 330, 300},
        {"cmbPanelIDCaption", 540, 795, 495, 210},
        {"cmbPanelID", 1035, 735, 1050, 330},
        {"vscPanelLeftCaption", 2510, 390, 435, 210},
        {"txtPanelLeft", 3000, 345, 435, 315},
        {"vscPanelLeft", 3435, 345, 330, 300},
        {"vscPanelTopCaption", 2510, 750, 435, 210},
        {"txtPanelTop", 3000, 705, 435, 315},
        {"vscPanelTop", 3435, 690, 330, 300},
        {"vscPanelWidthCaption", 2510, 1110, 480, 210},
        {"txtPanelWidth", 3000, 1065, 435, 315},
        {"vscPanelWidth", 3435, 1065, 330, 300},
        {"vscPanelHeightCaption", 2510, 1470, 480, 210},
        {"txtPanelHeight", 3000, 1425, 435, 315},
        {"vscPanelHeight", 3435, 1425, 330, 300},
        {"vscPanelOriginXCaption", 4160, 390, 600, 210},
        {"txtPanelOriginX", 4800, 345, 435, 315},
        {"vscPanelOriginX", 5235, 345, 330, 300},
        {"vscPanelOriginYCaption", 4160, 750, 600, 210},
        {"txtPanelOriginY", 4800, 705, 435, 315},
        {"vscPanelOriginY", 5235, 705, 330, 300},
        {"cmbPanelEffectCaption", 4160, 1125, 495, 210},
        {"cmbPanelEffect", 4800, 1065, 1035, 330},
        {"chkPanelVisible", 4185, 1455, 1020, 255},
        {"cmdPanelFillStartColorCaption", 525, 1950, 1155, 210},
        {"cmdPanelFillStartColor", 1725, 1890, 375, 330},
        {"txtPanelFillStartColorAlphaCaption", 2160, 1935, 660, 210},
        {"txtPanelFillStartColorAlpha", 2820, 1890, 435, 315},
        {"vscPanelFillStartColorAlpha", 3255, 1890, 330, 300},
        {"cmdPanelFillEndColorCaption", 525, 2325, 1155, 210},
        {"cmdPanelFillEndColor", 1725, 2265, 375, 330},
        {"txtPanelFillEndColorAlphaCaption", 2160, 2310, 660, 210},
        {"txtPanelFillEndColorAlpha", 2820, 2265, 435, 315},
        {"vscPanelFillEndColorAlpha", 3255, 2265, 330, 300},
        {"cmbPanelGradientModeCaption", 3690, 1935, 825, 210},
        {"cmbPanelGradientMode", 4530, 1875, 1305, 330},
        {"cmdPanelPicture", 3690, 2250, 2130, 330},
        {"fraPanelBorder", 420, 2700, 5415, 1830},
        {"cmbPanelBorderShapeCaption", 150, 315, 495, 210},
        {"cmbPanelBorderShape", 1005, 255, 1155, 330},
        {"cmbPanelBorderModeCaption", 150, 675, 495, 210},
        {"cmbPanelBorderMode", 1005, 615, 1155, 330},
        {"cmbPanelBorderGradientModeCaption", 150, 1035, 825, 210},
        {"cmbPanelBorderGradientMode", 1005, 975, 1155, 330},
        {"vscPanelBorderOuterWidthCaption", 2370, 300, 660, 210},
        {"lblPanelBorderOuterWidth", 3570, 255, 435, 300},
        {"vscPanelBorderOuterWidth", 4005, 255, 330, 300},
        {"vscPanelBorderInnerWidthCaption", 2370, 660, 660, 210},
        {"lblPanelBorderInnerWidth", 3570, 615, 435, 300},
        {"vscPanelBorderInnerWidth", 4005, 615, 330, 300},
        {"cmdPanelBorderFillStartColorCaption", 2370, 1035, 1155, 210},
        {"cmdPanelBorderFillStartColor", 3570, 975, 375, 330},
        {"cmdPanelBorderFillEndColorCaption", 2370, 1425, 1155, 210},
        {"cmdPanelBorderFillEndColor", 3570, 1365, 375, 330},
    };
    // Returns a reference to the static list, so Arrange reads it without a copy.
    return places;
}

} // namespace

// The head gets an empty third argument. pageTic passes a caption there and places a cmbTicPanelID
// control, while this page places no PanelID control. Arrange runs in the body, so it only starts
// once the ElementPage base has been fully built from the head, groups and fields.
pagePanel::pagePanel()
    : ElementPage(QStringLiteral("表盘"), ElementHead("Panel", 720, QString()), Groups(),
                  Fields()) {
    Arrange(*this, Places());
}

// Built once from the class name and the class-id string, then shared by every caller.
const ClassIdentity& pagePanel::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pagePanel", "{9C4D2A7E-3B81-4F56-A0E9-71D5C8B2F364}");
    return id;
}

} // namespace vgk::meter

// pagePanel ("表盘"): the panel list's count and selection, then the selected panel's place,
// size, origin, effect, visibility, fill or picture, and its border in the border frame.
#include "meter/element_pages.h"

namespace vgk::meter {

using namespace pages;

namespace {

const QString Border = QStringLiteral("fraPanelBorder");

std::vector<Group> Groups() {
    return {{Border, QStringLiteral("边框："), 420, 2700, 5415, 1830}};
}

Field Whole(const char* bar, const char* text, const char* caption, const char* property, int lo,
            int line) {
    return ValuePair(bar, text, QString::fromUtf8(caption), property)
        .range(lo, 1000)
        .shown(WholeNumber)
        .labelWidth(720)
        .at(2450, line);
}

Field Origin(const char* bar, const char* text, const char* caption, const char* property,
             int line) {
    return PositionPair(bar, text, QString::fromUtf8(caption), property)
        .range(-500, 500)
        .labelWidth(600)
        .at(4250, line);
}

std::vector<Field> Fields() {
    return {
        Whole("vscPanelLeft", "txtPanelLeft", "Left：", "PanelLeft", -1000, 0),
        Whole("vscPanelTop", "txtPanelTop", "Top：", "PanelTop", -1000, 1),
        Whole("vscPanelWidth", "txtPanelWidth", "宽度：", "PanelWidth", 0, 2),
        Whole("vscPanelHeight", "txtPanelHeight", "高度：", "PanelHeight", 0, 3),
        Origin("vscPanelOriginX", "txtPanelOriginX", "圆心X：", "PanelOriginX", 0),
        Origin("vscPanelOriginY", "txtPanelOriginY", "圆心Y：", "PanelOriginY", 1),
        Choice("cmbPanelEffect", QStringLiteral("特效："), "PanelEffect",
               {QStringLiteral("0-无"), QStringLiteral("1-玻璃效果")})
            .labelWidth(450)
            .wide(1035)
            .at(4250, 2),
        Check("chkPanelVisible", QStringLiteral("可见"), "PanelVisible").at(4250, 3),
        ColourAlpha("PanelFillStartColor", QStringLiteral("起始填充颜色："), true)
            .labelWidth(1300)
            .at(120, 4),
        ColourAlpha("PanelFillEndColor", QStringLiteral("起始终止颜色："), false)
            .labelWidth(1300)
            .at(120, 5),
        Choice("cmbPanelGradientMode", QStringLiteral("填充方式："), "PanelGradientMode",
               GradientModeTexts())
            .labelWidth(900)
            .wide(1305)
            .at(3400, 4),
        Picture("cmdPanelPicture", QStringLiteral("图  片"), "PanelPictureFile").at(3700, 5),
        Choice("cmbPanelBorderShape", QStringLiteral("形状："), "PanelBorderShape",
               {QStringLiteral("0-矩形"), QStringLiteral("1-圆形"), QStringLiteral("2-圆角矩形")})
            .labelWidth(900)
            .wide(1155)
            .in(Border)
            .at(120, 0),
        Choice("cmbPanelBorderMode", QStringLiteral("方式："), "PanelBorderMode",
               {QStringLiteral("0-无"), QStringLiteral("1-简单"), QStringLiteral("2-复合")})
            .labelWidth(900)
            .wide(1155)
            .in(Border)
            .at(120, 1),
        Choice("cmbPanelBorderGradientMode", QStringLiteral("填充方式："),
               "PanelBorderGradientMode", GradientModeTexts())
            .labelWidth(900)
            .wide(1155)
            .in(Border)
            .at(120, 2),
        ValueSpinner("vscPanelBorderOuterWidth", "lblPanelBorderOuterWidth",
                     QStringLiteral("外边框："), "PanelBorderOuterWidth", 0, 1000)
            .labelWidth(1200)
            .in(Border)
            .at(2700, 0),
        ValueSpinner("vscPanelBorderInnerWidth", "lblPanelBorderInnerWidth",
                     QStringLiteral("内边框："), "PanelBorderInnerWidth", 0, 1000)
            .labelWidth(1200)
            .in(Border)
            .at(2700, 1),
        Colour("cmdPanelBorderFillStartColor", QStringLiteral("起始填充颜色："),
               "PanelBorderFillStartColor")
            .keepGoing()
            .labelWidth(1200)
            .in(Border)
            .at(2700, 2),
        Colour("cmdPanelBorderFillEndColor", QStringLiteral("终止填充颜色："),
               "PanelBorderFillEndColor")
            .keepGoing()
            .labelWidth(1200)
            .in(Border)
            .at(2700, 3),
    };
}

} // namespace

VGK_DEFINE_ELEMENT_PAGE(pagePanel, QStringLiteral("表盘"), ElementHead("Panel", 720, QString()),
                        Groups(), Fields(), "{9C4D2A7E-3B81-4F56-A0E9-71D5C8B2F364}")

} // namespace vgk::meter

// pagePanel ("表盘"): the panel list's count and selection, then the selected panel's value
// range, orientation, direction and its place along the surface (start and stop in hundredths).
// The page has no colour or picture button: it never makes its dialog.
#include "gauge/element_pages.h"
#include "gauge/records.h"

namespace vgk::gauge {

using namespace pages;

namespace {

constexpr int Right = 2330;
constexpr int RightLabel = 865;

Field Place(const char* bar, const char* text, const char* caption, const char* property,
            int line) {
    return FractionPair(bar, text, caption, property)
        .large(10)
        .across()
        .labelWidth(RightLabel)
        .at(Right, line);
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    return {
        NumberField("txtPanelMax", QStringLiteral("最大值："), "PanelMax")
            .shown(pages::Fraction)
            .labelWidth(RightLabel)
            .wide(615)
            .at(Right, 0),
        NumberField("txtPanelMin", QStringLiteral("最小值："), "PanelMin")
            .shown(pages::Fraction)
            .labelWidth(RightLabel)
            .wide(615)
            .at(Right, 1),
        Choice("cmbPanelOrientation", QStringLiteral("水平垂直："), "PanelOrientation",
               GaugeOrientationTexts())
            .labelWidth(RightLabel)
            .wide(1155)
            .at(Right, 2),
        Choice("cmbPanelDirection", QStringLiteral("前后方向："), "PanelDirection",
               GaugeDirectionTexts())
            .labelWidth(RightLabel)
            .wide(1155)
            .at(Right, 3),
        Place("hscPanelStart", "txtPanelStart", "起始位置：", "PanelStart", 4),
        Place("hscPanelStop", "txtPanelStop", "终止位置：", "PanelStop", 5),
    };
}

} // namespace

VGK_DEFINE_ELEMENT_PAGE(pagePanel, QStringLiteral("表盘"), ElementHead("Panel", 915, QString()), {},
                        Fields(), "{B3D29E79-45E6-48E3-AE8B-976D4CFC3D29}")

} // namespace vgk::gauge

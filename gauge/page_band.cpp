// pageBand ("区域"): the band list's count and selection, then the selected band's panel, its
// extent across the panel (inner and outer in hundredths) and along it (start and stop values),
// shape, fill, picture, border and shadow.
#include "gauge/element_pages.h"
#include "gauge/records.h"

namespace vgk::gauge {

using namespace pages;

namespace {

constexpr int Middle = 2500;
constexpr int MiddleLabel = 845;

Field Across(const char* bar, const char* text, const char* caption, const char* property,
             int line) {
    return FractionPair(bar, text, caption, property).labelWidth(MiddleLabel).at(Middle, line);
}

Field Width(const char* bar, const char* text, const char* caption, const char* property,
            int line) {
    return WholeNumberPair(bar, text, caption, property, 10, WholeNumber)
        .labelWidth(1155)
        .at(120, line);
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    return {
        Across("vscBandInner", "txtBandInner", "内边界：", "BandInner", 0),
        Across("vscBandOuter", "txtBandOuter", "外边界：", "BandOuter", 1),
        NumberField("txtBandStart", QStringLiteral("起始值："), "BandStart")
            .shown(pages::Fraction)
            .labelWidth(680)
            .wide(735)
            .at(4420, 0),
        NumberField("txtBandStop", QStringLiteral("终止值："), "BandStop")
            .shown(pages::Fraction)
            .labelWidth(680)
            .wide(750)
            .at(4420, 1),
        Choice("cmbBandShape", QStringLiteral("形状："), "BandShape", BandShapeTexts())
            .labelWidth(MiddleLabel)
            .wide(1050)
            .at(Middle, 2),
        ColourAlpha("BandFillStartColor", QStringLiteral("起始填充颜色："), true)
            .labelWidth(1515)
            .at(120, 4),
        ColourAlpha("BandFillEndColor", QStringLiteral("终止填充颜色："), false)
            .labelWidth(1515)
            .at(120, 5),
        Choice("cmbBandGradientMode", QStringLiteral("填充方式："), "BandGradientMode",
               GradientModeTexts())
            .labelWidth(1515)
            .wide(1425)
            .at(120, 6),
        Colour("cmdBandBorderColor", QStringLiteral("边框颜色："), "BandBorderColor")
            .keepGoing()
            .labelWidth(1155)
            .at(120, 8),
        Width("vscBandBorderWidth", "txtBandBorderWidth", "边框宽度：", "BandBorderWidth", 9),
        Width("vscBandShadowWidth", "txtBandShadowWidth", "阴影深度：", "BandShadowWidth", 10),
        // The picture is never loaded into the page.
        Picture("cmdBandPicture", QStringLiteral("图 片"), "BandPictureFile").wide(1740).at(390, 7),
    };
}

} // namespace

VGK_DEFINE_ELEMENT_PAGE(pageBand, QStringLiteral("区域"),
                        ElementHead("Band", 1170, QStringLiteral("表盘索引：")), {}, Fields(),
                        "{E74BBC6D-0139-483D-99AD-971DCBAC8099}")

} // namespace vgk::gauge

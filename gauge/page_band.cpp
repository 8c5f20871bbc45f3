// pageBand ("区域"): the band list's count and selection, then the selected band's panel, its
// extent across the panel (inner and outer in hundredths) and along it (start and stop values),
// shape, fill, picture, border and shadow. Every control stands at its own place.
#include "gauge/element_pages.h"
#include "gauge/records.h"

namespace vgk::gauge {

using namespace pages;

namespace {

Field Width(const char* bar, const char* text, const char* caption, const char* property) {
    return WholeNumberPair(bar, text, caption, property, 10, WholeNumber);
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    return {
        FractionPair("vscBandInner", "txtBandInner", "内边界：", "BandInner"),
        FractionPair("vscBandOuter", "txtBandOuter", "外边界：", "BandOuter"),
        NumberField("txtBandStart", QStringLiteral("起始值："), "BandStart").shown(pages::Fraction),
        NumberField("txtBandStop", QStringLiteral("终止值："), "BandStop").shown(pages::Fraction),
        Choice("cmbBandShape", QStringLiteral("形状："), "BandShape", BandShapeTexts()),
        ColourAlpha("BandFillStartColor", QStringLiteral("起始填充颜色："), true),
        ColourAlpha("BandFillEndColor", QStringLiteral("终止填充颜色："), false),
        Choice("cmbBandGradientMode", QStringLiteral("填充方式："), "BandGradientMode",
               GradientModeTexts()),
        Colour("cmdBandBorderColor", QStringLiteral("边框颜色："), "BandBorderColor").keepGoing(),
        Width("vscBandBorderWidth", "txtBandBorderWidth", "边框宽度：", "BandBorderWidth"),
        Width("vscBandShadowWidth", "txtBandShadowWidth", "阴影深度：", "BandShadowWidth"),
        // The picture is never loaded into the page.
        Picture("cmdBandPicture", QStringLiteral("图 片"), "BandPictureFile"),
    };
}

// The places of the page's controls (each caption label is its control's name + "Caption"): the
// rows' labels at the page's left, those of the middle and right columns just before their
// controls.
const std::vector<Place>& Places() {
    static const std::vector<Place> places{
        {"vscBandNumCaption", 400, 420, 495, 210},
        {"lblBandNum", 1290, 375, 435, 300},
        {"vscBandNum", 1725, 360, 330, 300},
        {"cmbBandIDCaption", 400, 780, 495, 210},
        {"cmbBandID", 1290, 720, 1050, 330},
        {"cmbBandPanelIDCaption", 400, 1155, 825, 210},
        {"cmbBandPanelID", 1290, 1095, 1050, 330},
        {"vscBandInnerCaption", 2625, 420, 660, 210},
        {"txtBandInner", 3345, 375, 435, 315},
        {"vscBandInner", 3780, 375, 330, 300},
        {"vscBandOuterCaption", 2625, 780, 660, 210},
        {"txtBandOuter", 3345, 735, 435, 315},
        {"vscBandOuter", 3780, 720, 330, 300},
        {"txtBandStartCaption", 4380, 420, 660, 210},
        {"txtBandStart", 5100, 375, 735, 315},
        {"txtBandStopCaption", 4380, 780, 660, 210},
        {"txtBandStop", 5100, 735, 750, 315},
        {"cmbBandShapeCaption", 2790, 1155, 495, 210},
        {"cmbBandShape", 3345, 1095, 1050, 330},
        {"cmdBandFillStartColorCaption", 400, 1710, 1155, 210},
        {"cmdBandFillStartColor", 1635, 1650, 375, 330},
        {"txtBandFillStartColorAlphaCaption", 2160, 1695, 660, 210},
        {"txtBandFillStartColorAlpha", 2880, 1650, 435, 315},
        {"vscBandFillStartColorAlpha", 3315, 1650, 330, 300},
        {"cmdBandFillEndColorCaption", 400, 2070, 1155, 210},
        {"cmdBandFillEndColor", 1635, 2010, 375, 330},
        {"txtBandFillEndColorAlphaCaption", 2160, 2055, 660, 210},
        {"txtBandFillEndColorAlpha", 2880, 2010, 435, 315},
        {"vscBandFillEndColorAlpha", 3315, 2010, 330, 300},
        {"cmbBandGradientModeCaption", 400, 2430, 825, 210},
        {"cmbBandGradientMode", 1635, 2370, 1425, 330},
        {"cmdBandPicture", 390, 2715, 1740, 330},
        {"cmdBandBorderColorCaption", 400, 3330, 825, 210},
        {"cmdBandBorderColor", 1275, 3270, 375, 330},
        {"vscBandBorderWidthCaption", 400, 3690, 825, 210},
        {"txtBandBorderWidth", 1275, 3645, 435, 315},
        {"vscBandBorderWidth", 1710, 3645, 330, 300},
        {"vscBandShadowWidthCaption", 400, 4050, 825, 210},
        {"txtBandShadowWidth", 1275, 4005, 435, 315},
        {"vscBandShadowWidth", 1710, 4005, 330, 300},
    };
    return places;
}

} // namespace

pageBand::pageBand()
    : ElementPage(QStringLiteral("区域"), ElementHead("Band", 1170, QStringLiteral("表盘索引：")),
                  {}, Fields()) {
    Arrange(*this, Places());
}

const ClassIdentity& pageBand::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageBand", "{E74BBC6D-0139-483D-99AD-971DCBAC8099}");
    return id;
}

} // namespace vgk::gauge

// pagePanel ("表盘"): the panel list's count and selection, then the selected panel's value
// range, orientation, direction and its place along the surface (start and stop in hundredths,
// each a bar with its text to the right). The page has no colour or picture button: it never
// makes its dialog. Every control stands at its own place.
#include "gauge/element_pages.h"
#include "gauge/records.h"

namespace vgk::gauge {

using namespace pages;

namespace {

Field Along(const char* bar, const char* text, const char* caption, const char* property) {
    return FractionPair(bar, text, caption, property).large(10).across().barFirst();
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    return {
        NumberField("txtPanelMax", QStringLiteral("最大值："), "PanelMax").shown(pages::Fraction),
        NumberField("txtPanelMin", QStringLiteral("最小值："), "PanelMin").shown(pages::Fraction),
        Choice("cmbPanelOrientation", QStringLiteral("水平垂直："), "PanelOrientation",
               GaugeOrientationTexts()),
        Choice("cmbPanelDirection", QStringLiteral("前后方向："), "PanelDirection",
               GaugeDirectionTexts()),
        Along("hscPanelStart", "txtPanelStart", "起始位置：", "PanelStart"),
        Along("hscPanelStop", "txtPanelStop", "终止位置：", "PanelStop"),
    };
}

// The places of the page's controls (each caption label is its control's name + "Caption"):
// the count and index on the left, the range, the directions and the place pairs on the right.
const std::vector<Place>& Places() {
    static const std::vector<Place> places{
        {"vscPanelNumCaption", 540, 420, 495, 210},
        {"lblPanelNum", 1035, 375, 435, 300},
        {"vscPanelNum", 1470, 360, 330, 300},
        {"cmbPanelIDCaption", 540, 795, 495, 210},
        {"cmbPanelID", 1035, 735, 1050, 330},
        {"txtPanelMaxCaption", 2330, 420, 660, 210},
        {"txtPanelMax", 3195, 375, 615, 315},
        {"txtPanelMinCaption", 2330, 795, 660, 210},
        {"txtPanelMin", 3195, 750, 615, 315},
        {"cmbPanelOrientationCaption", 2330, 1185, 825, 210},
        {"cmbPanelOrientation", 3195, 1125, 1155, 330},
        {"cmbPanelDirectionCaption", 2330, 1560, 825, 210},
        {"cmbPanelDirection", 3195, 1500, 1155, 330},
        {"hscPanelStartCaption", 2330, 1935, 825, 210},
        {"hscPanelStart", 3195, 1890, 1140, 300},
        {"txtPanelStart", 4335, 1890, 435, 315},
        {"hscPanelStopCaption", 2330, 2310, 825, 210},
        {"hscPanelStop", 3195, 2265, 1140, 300},
        {"txtPanelStop", 4335, 2265, 435, 315},
    };
    return places;
}

} // namespace

pagePanel::pagePanel()
    : ElementPage(QStringLiteral("表盘"), ElementHead("Panel", 915, QString()), {}, Fields()) {
    Arrange(*this, Places());
}

const ClassIdentity& pagePanel::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pagePanel", "{B3D29E79-45E6-48E3-AE8B-976D4CFC3D29}");
    return id;
}

} // namespace vgk::gauge

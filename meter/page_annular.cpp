// pageAnnular ("弧形区域"): the annular list's count and selection, then the selected annular's
// panel, angles, widths, fill, radius, border and shadow.
#include "meter/element_pages.h"

namespace vgk::meter {

using namespace pages;

namespace {

// Each pair ties a scroll bar and a text box, under one caption, to an annular property. The
// angles are read as real numbers but shown as whole numbers. The ranges of the page's bars are
// set here, separately from the schema rows. The fields are built anew on each call, and the
// constructor is their only caller.
std::vector<Field> Fields() {
    return {
        ValuePair("vscAnnularStartAngle", "txtAnnularStartAngle", QStringLiteral("起始角度："),
                  "AnnularStartAngle")
            .range(0, 360)
            .readsReal()
            .shown(WholeNumber),
        ValuePair("vscAnnularSpanAngle", "txtAnnularSpanAngle", QStringLiteral("跨越角度："),
                  "AnnularSpanAngle")
            .range(0, 360)
            .readsReal()
            .shown(WholeNumber),
        ValuePair("vscAnnularStartWidth", "txtAnnularStartWidth", QStringLiteral("起始宽度："),
                  "AnnularStartWidth")
            .range(0, 100)
            .shown(WholeNumber),
        ValuePair("vscAnnularEndWidth", "txtAnnularEndWidth", QStringLiteral("终止宽度："),
                  "AnnularEndWidth")
            .range(0, 100)
            .shown(WholeNumber),
        ColourAlpha("AnnularFillStartColor", QStringLiteral("起始填充颜色："), true),
        ColourAlpha("AnnularFillEndColor", QStringLiteral("终止填充颜色："), false),
        Choice("cmbAnnularGradientMode", QStringLiteral("填充方式："), "AnnularGradientMode",
               GradientModeTexts()),
        PositionPair("hscAnnularRadius", "txtAnnularRadius", QStringLiteral("半径："),
                     "AnnularRadius")
            .range(0, 500)
            .large(10)
            .across(),
        Colour("cmdAnnularBorderColor", QStringLiteral("边框颜色："), "AnnularBorderColor")
            .keepGoing(),
        ValuePair("vscAnnularBorderWidth", "txtAnnularBorderWidth", QStringLiteral("边框宽度："),
                  "AnnularBorderWidth")
            .range(0, 10)
            .shown(WholeNumber),
        ValuePair("vscAnnularShadowWidth", "txtAnnularShadowWidth", QStringLiteral("阴影深度："),
                  "AnnularShadowWidth")
            .range(0, 10)
            .shown(WholeNumber),
    };
}

// The places of the page's controls (each caption label is its control's name + "Caption").
const std::vector<Place>& Places() {
    // Each entry gives a control's name, then its left, top, width and height. Rows step by 360:
    // for example, the text boxes sit at tops 1590, 1950, 2310 and 2670. Each caption sits 45
    // below its box (1635 against 1590). Each bar starts at 1725, which is the box's left of 1290
    // plus its width of 435, so bar and box meet. The colour and fill controls form a second
    // column starting at 2380.
    static const std::vector<Place> places{
        {"vscAnnularNumCaption", 400, 420, 495, 210},
        {"lblAnnularNum", 1290, 375, 435, 300},
        {"vscAnnularNum", 1725, 360, 330, 300},
        {"cmbAnnularIDCaption", 400, 780, 495, 210},
        {"cmbAnnularID", 1290, 720, 1050, 330},
        {"cmbAnnularPanelIDCaption", 400, 1155, 825, 210},
        {"cmbAnnularPanelID", 1290, 1095, 1050, 330},
        {"vscAnnularStartAngleCaption", 400, 1635, 825, 210},
        {"txtAnnularStartAngle", 1290, 1590, 435, 315},
        {"vscAnnularStartAngle", 1725, 1590, 330, 300},
        {"vscAnnularSpanAngleCaption", 400, 1995, 825, 210},
        {"txtAnnularSpanAngle", 1290, 1950, 435, 315},
        {"vscAnnularSpanAngle", 1725, 1935, 330, 300},
        {"vscAnnularStartWidthCaption", 400, 2355, 825, 210},
        {"txtAnnularStartWidth", 1290, 2310, 435, 315},
        {"vscAnnularStartWidth", 1725, 2310, 330, 300},
        {"vscAnnularEndWidthCaption", 400, 2715, 825, 210},
        {"txtAnnularEndWidth", 1290, 2670, 435, 315},
        {"vscAnnularEndWidth", 1725, 2670, 330, 300},
        {"cmdAnnularFillStartColorCaption", 2380, 1650, 1155, 210},
        {"cmdAnnularFillStartColor", 3615, 1590, 375, 330},
        {"txtAnnularFillStartColorAlphaCaption", 4185, 1635, 660, 210},
        {"txtAnnularFillStartColorAlpha", 4860, 1590, 435, 315},
        {"vscAnnularFillStartColorAlpha", 5295, 1590, 330, 300},
        {"cmdAnnularFillEndColorCaption", 2380, 2010, 1155, 210},
        {"cmdAnnularFillEndColor", 3615, 1950, 375, 330},
        {"txtAnnularFillEndColorAlphaCaption", 4185, 1995, 660, 210},
        {"txtAnnularFillEndColorAlpha", 4860, 1950, 435, 315},
        {"vscAnnularFillEndColorAlpha", 5295, 1950, 330, 300},
        {"cmbAnnularGradientModeCaption", 2380, 2370, 825, 210},
        {"cmbAnnularGradientMode", 3600, 2310, 1425, 330},
        {"hscAnnularRadiusCaption", 2380, 2715, 495, 210},
        {"hscAnnularRadius", 3600, 2670, 1020, 300},
        {"txtAnnularRadius", 4605, 2670, 435, 315},
        {"cmdAnnularBorderColorCaption", 400, 3255, 825, 210},
        {"cmdAnnularBorderColor", 1305, 3195, 375, 330},
        {"vscAnnularBorderWidthCaption", 400, 3615, 825, 210},
        {"txtAnnularBorderWidth", 1290, 3570, 435, 315},
        {"vscAnnularBorderWidth", 1725, 3570, 330, 300},
        {"vscAnnularShadowWidthCaption", 400, 3975, 825, 210},
        {"txtAnnularShadowWidth", 1290, 3930, 435, 315},
        {"vscAnnularShadowWidth", 1725, 3930, 330, 300},
    };
    // The table is built once and shared by every page the constructor makes.
    return places;
}

} // namespace

// The base class builds the head for the annular count and selection, no groups, and the fields.
// Arrange then runs, so it finds every named control already made and moves each one to its entry
// in Places.
pageAnnular::pageAnnular()
    : ElementPage(QStringLiteral("弧形区域"),
                  ElementHead("Annular", 1000, QStringLiteral("表盘索引：")), {}, Fields()) {
    Arrange(*this, Places());
}

// The identity is built on the first call and reused after that.
const ClassIdentity& pageAnnular::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageAnnular", "{5B7E0C21-6A4F-4C8D-9E13-2F8A6D4B7C90}");
    return id;
}

} // namespace vgk::meter

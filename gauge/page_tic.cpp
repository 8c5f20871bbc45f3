// pageTic ("刻度"): the tic list's count and selection, then the selected tic set's panel, number
// range and place along the panel, its marks (count, shape, width, extent across the panel in
// hundredths, major marks), fill, border and shadow, and its numbers in the frame below.
#include "gauge/element_pages.h"
#include "gauge/records.h"
#include "shared/tic_page_fields.h"

namespace vgk::gauge {

using namespace pages;

namespace {

// The numbers' frame keeps the name it has always had.
const QString Numbers = QStringLiteral("fraHandOtherSets(3)");

// The page has one frame, Numbers, and the number controls' entries in Places are measured from
// its corner.
std::vector<Group> Groups() {
    return {{Numbers, QStringLiteral("刻度数字："), 270, 3480, 5745, 1065}};
}

// Caption literals are plain char strings, so they are converted from UTF-8 here. Every such text
// box on this page shows whole numbers.
Field Number(const char* control, const char* caption, const char* property) {
    return NumberField(control, QString::fromUtf8(caption), property).shown(WholeNumber);
}

// Every bar-and-text pair built here gets the same 100, shows whole numbers and is marked
// keepGoing. The pairs that need other settings are built directly in Fields.
Field WholePair(const char* bar, const char* text, const char* caption, const char* property) {
    return WholeNumberPair(bar, text, caption, property, 100, WholeNumber).keepGoing();
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    // The element's own fields come first. The number frame's fields are appended after them, so
    // the loader fills the numbers last.
    std::vector<Field> fields{
        Number("txtTicMaxNumber", "最大值：", "TicMaxNumber"),
        Number("txtTicMinNumber", "最小值：", "TicMinNumber"),
        Number("txtTicStart", "起始值：", "TicStart"),
        Number("txtTicStop", "终止值：", "TicStop"),
        ValueSpinner("vscTicLineNum", "lblTicLineNum", QStringLiteral("刻度线数："), "TicLineNum",
                     0, 360)
            .keepGoing(),
        Choice("cmbTicLineShape", QStringLiteral("形状："), "TicLineShape", GaugeMarkShapeTexts())
            .keepGoing(),
        WholePair("vscTicLineWidth", "txtTicLineWidth", "宽度：", "TicLineWidth"),
        FractionPair("vscTicLineInner", "txtTicLineInner", "内边界：", "TicLineInner").stop(),
        FractionPair("vscTicLineOuter", "txtTicLineOuter", "外边界：", "TicLineOuter").stop(),
        WholePair("vscTicMajorNum", "txtTicMajorNum", "主刻度数：", "TicMajorNum"),
        Check("chkTicMajorVisible", QStringLiteral("主刻度可见"), "TicMajorVisible").keepGoing(),
        ColourAlpha("TicFillStartColor", QStringLiteral("起始填充颜色："), true),
        ColourAlpha("TicFillEndColor", QStringLiteral("终止填充颜色："), true),
        Choice("cmbTicGradientMode", QStringLiteral("填充方式："), "TicGradientMode",
               GradientModeTexts()),
        Colour("cmdTicBorderColor", QStringLiteral("边框颜色："), "TicBorderColor").keepGoing(),
        WholePair("vscTicBorderWidth", "txtTicBorderWidth", "边框宽度：", "TicBorderWidth"),
        WholePair("vscTicShadowWidth", "txtTicShadowWidth", "阴影深度：", "TicShadowWidth"),
    };
    // TicNumberFields builds the frame's fields around the position pair passed in, with rotation
    // off. Each field is moved out of the returned temporary vector, which lives until the loop
    // ends.
    for (Field& f : TicNumberFields(Numbers,
                                    FractionPair("vscTicNumberPosition", "txtTicNumberPosition",
                                                 "位置：", "TicNumberPosition")
                                        .keepGoing(),
                                    {.rotates = false}))
        fields.push_back(std::move(f));
    // The returned order is the order ElementPage receives. Moving a field changes when the loader
    // fills it.
    return fields;
}

// The places of the page's controls (each caption label is its control's name + "Caption"),
// those of the numbers' frame from the frame's corner. The alpha labels end where their texts
// begin. The shadow width's bar covers the last pixel column of its text box (the two places
// meet 15 twips over).
const std::vector<Place>& Places() {
    // Built once on first call. Each entry is name, left, top, width and height. For contrast with
    // the shadow pair, txtTicBorderWidth at 4680 + 435 ends at 5115, exactly where its bar begins.
    static const std::vector<Place> places{
        {"vscTicNumCaption", 300, 315, 495, 210},
        {"lblTicNum", 810, 270, 435, 300},
        {"vscTicNum", 1245, 255, 330, 300},
        {"cmbTicIDCaption", 300, 660, 495, 210},
        {"cmbTicID", 810, 600, 1050, 330},
        {"cmbTicPanelIDCaption", 300, 1020, 495, 210},
        {"cmbTicPanelID", 810, 960, 1050, 330},
        {"txtTicMaxNumberCaption", 2250, 315, 660, 210},
        {"txtTicMaxNumber", 3105, 270, 765, 315},
        {"txtTicMinNumberCaption", 2250, 660, 660, 210},
        {"txtTicMinNumber", 3105, 615, 765, 315},
        {"txtTicStartCaption", 4160, 300, 660, 210},
        {"txtTicStart", 4860, 255, 765, 315},
        {"txtTicStopCaption", 4160, 645, 660, 210},
        {"txtTicStop", 4860, 600, 765, 315},
        {"vscTicLineNumCaption", 2250, 1005, 825, 210},
        {"lblTicLineNum", 3105, 960, 435, 300},
        {"vscTicLineNum", 3540, 945, 330, 300},
        {"cmbTicLineShapeCaption", 300, 1500, 495, 210},
        {"cmbTicLineShape", 810, 1440, 1065, 330},
        {"vscTicLineWidthCaption", 300, 1875, 495, 210},
        {"txtTicLineWidth", 810, 1830, 435, 315},
        {"vscTicLineWidth", 1245, 1830, 330, 300},
        {"vscTicLineInnerCaption", 2250, 1500, 660, 210},
        {"txtTicLineInner", 3105, 1455, 435, 315},
        {"vscTicLineInner", 3540, 1455, 330, 300},
        {"vscTicLineOuterCaption", 2250, 1860, 660, 210},
        {"txtTicLineOuter", 3105, 1815, 435, 315},
        {"vscTicLineOuter", 3540, 1800, 330, 300},
        {"vscTicMajorNumCaption", 4160, 1485, 825, 210},
        {"txtTicMajorNum", 5040, 1440, 435, 315},
        {"vscTicMajorNum", 5475, 1440, 330, 300},
        {"chkTicMajorVisible", 4185, 1845, 1500, 255},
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
        {"vscTicShadowWidth", 5100, 2715, 330, 300},
        {"cmdTicBorderColorCaption", 300, 3135, 825, 210},
        {"cmdTicBorderColor", 1500, 3075, 375, 330},
        {"vscTicBorderWidthCaption", 3830, 3150, 825, 210},
        {"txtTicBorderWidth", 4680, 3105, 435, 315},
        {"vscTicBorderWidth", 5115, 3105, 330, 300},
        // In the numbers' frame.
        {"vscTicNumberPositionCaption", 135, 285, 495, 210},
        {"txtTicNumberPosition", 630, 240, 435, 315},
        {"vscTicNumberPosition", 1065, 240, 330, 300},
        {"vscTicNumberFontIDCaption", 1775, 300, 825, 210},
        {"lblTicNumberFontID", 2625, 255, 435, 300},
        {"vscTicNumberFontID", 3060, 255, 330, 300},
        {"chkTicNumerical", 3810, 285, 1125, 255},
        {"cmdTicNumberColorCaption", 135, 660, 495, 210},
        {"cmdTicNumberColor", 630, 600, 375, 330},
        {"txtTicNumberFormatCaption", 1775, 645, 495, 210},
        {"txtTicNumberFormat", 2625, 600, 780, 315},
    };
    // The reference is to a function-local static, so it stays valid for as long as the program
    // runs.
    return places;
}

} // namespace

// The base receives the caption, the element head for "Tic" with 690 and the panel caption, the
// one group and the field list.
pageTic::pageTic()
    : ElementPage(QStringLiteral("刻度"), ElementHead("Tic", 690, QStringLiteral("表盘：")),
                  Groups(), Fields()) {
    // Runs in the body, after the base has taken the groups and fields. A control named in Places
    // must match one of those names to be placed.
    Arrange(*this, Places());
}

const ClassIdentity& pageTic::classIdentity() {
    // A function-local static, so it is initialised once, even when several threads make the first
    // call together.
    static const ClassIdentity id =
        PageIdentity("pageTic", "{3F704B27-DA39-45B6-891B-5024DDB2F9A2}");
    return id;
}

} // namespace vgk::gauge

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
constexpr int Middle = 2250;
constexpr int MiddleLabel = 855;
constexpr int Right = 4160;
constexpr int Lower = 3830;

std::vector<Group> Groups() {
    return {{Numbers, QStringLiteral("刻度数字："), 270, 3480, 5745, 1065}};
}

Field Number(const char* control, const char* caption, const char* property, int left,
             int labelWidth, int line) {
    return NumberField(control, QString::fromUtf8(caption), property)
        .shown(WholeNumber)
        .labelWidth(labelWidth)
        .wide(765)
        .at(left, line);
}

Field WholePair(const char* bar, const char* text, const char* caption, const char* property) {
    return WholeNumberPair(bar, text, caption, property, 100, WholeNumber).keepGoing();
}

// The loader's order: the steps fill the fields in this order.
std::vector<Field> Fields() {
    std::vector<Field> fields{
        Number("txtTicMaxNumber", "最大值：", "TicMaxNumber", Middle, MiddleLabel, 0),
        Number("txtTicMinNumber", "最小值：", "TicMinNumber", Middle, MiddleLabel, 1),
        Number("txtTicStart", "起始值：", "TicStart", Right, 700, 0),
        Number("txtTicStop", "终止值：", "TicStop", Right, 700, 1),
        ValueSpinner("vscTicLineNum", "lblTicLineNum", QStringLiteral("刻度线数："), "TicLineNum",
                     0, 360)
            .keepGoing()
            .labelWidth(MiddleLabel)
            .at(Middle, 2),
        Choice("cmbTicLineShape", QStringLiteral("形状："), "TicLineShape", GaugeMarkShapeTexts())
            .keepGoing()
            .labelWidth(690)
            .wide(1065)
            .at(120, 3),
        WholePair("vscTicLineWidth", "txtTicLineWidth", "宽度：", "TicLineWidth")
            .labelWidth(690)
            .at(120, 4),
        FractionPair("vscTicLineInner", "txtTicLineInner", "内边界：", "TicLineInner")
            .stop()
            .labelWidth(MiddleLabel)
            .at(Middle, 3),
        FractionPair("vscTicLineOuter", "txtTicLineOuter", "外边界：", "TicLineOuter")
            .stop()
            .labelWidth(MiddleLabel)
            .at(Middle, 4),
        WholePair("vscTicMajorNum", "txtTicMajorNum", "主刻度数：", "TicMajorNum")
            .labelWidth(880)
            .at(Right, 3),
        Check("chkTicMajorVisible", QStringLiteral("主刻度可见"), "TicMajorVisible")
            .keepGoing()
            .at(Right, 4),
        ColourAlpha("TicFillStartColor", QStringLiteral("起始填充颜色："), true)
            .labelWidth(1380)
            .at(120, 5),
        ColourAlpha("TicFillEndColor", QStringLiteral("终止填充颜色："), true)
            .labelWidth(1380)
            .at(120, 6),
        Choice("cmbTicGradientMode", QStringLiteral("填充方式："), "TicGradientMode",
               GradientModeTexts())
            .labelWidth(850)
            .wide(1500)
            .at(Lower, 5),
        Colour("cmdTicBorderColor", QStringLiteral("边框颜色："), "TicBorderColor")
            .keepGoing()
            .labelWidth(1380)
            .at(120, 7),
        WholePair("vscTicBorderWidth", "txtTicBorderWidth", "边框宽度：", "TicBorderWidth")
            .labelWidth(850)
            .at(Lower, 7),
        WholePair("vscTicShadowWidth", "txtTicShadowWidth", "阴影深度：", "TicShadowWidth")
            .labelWidth(850)
            .at(Lower, 6),
    };
    for (Field& f : TicNumberFields(Numbers,
                                    FractionPair("vscTicNumberPosition", "txtTicNumberPosition",
                                                 "位置：", "TicNumberPosition")
                                        .keepGoing(),
                                    {.left = 135,
                                    .captionWidth = 495,
                                    .middle = 1775,
                                    .middleCaptionWidth = 850,
                                    .rotates = false}))
        fields.push_back(std::move(f));
    return fields;
}

} // namespace

VGK_DEFINE_ELEMENT_PAGE(pageTic, QStringLiteral("刻度"),
                        ElementHead("Tic", 690, QStringLiteral("表盘：")), Groups(), Fields(),
                        "{3F704B27-DA39-45B6-891B-5024DDB2F9A2}")

} // namespace vgk::gauge

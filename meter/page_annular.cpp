// pageAnnular ("弧形区域"): the annular list's count and selection, then the selected annular's
// panel, angles, widths, fill, radius, border and shadow.
#include "meter/element_pages.h"

namespace vgk::meter {

using namespace pages;

namespace {

constexpr int Right = 2300;

std::vector<Field> Fields() {
    return {
        ValuePair("vscAnnularStartAngle", "txtAnnularStartAngle", QStringLiteral("起始角度："),
                  "AnnularStartAngle")
            .range(0, 360)
            .readsReal()
            .shown(WholeNumber)
            .labelWidth(1000)
            .at(120, 3),
        ValuePair("vscAnnularSpanAngle", "txtAnnularSpanAngle", QStringLiteral("跨越角度："),
                  "AnnularSpanAngle")
            .range(0, 360)
            .readsReal()
            .shown(WholeNumber)
            .labelWidth(1000)
            .at(120, 4),
        ValuePair("vscAnnularStartWidth", "txtAnnularStartWidth", QStringLiteral("起始宽度："),
                  "AnnularStartWidth")
            .range(0, 100)
            .shown(WholeNumber)
            .labelWidth(1000)
            .at(120, 5),
        ValuePair("vscAnnularEndWidth", "txtAnnularEndWidth", QStringLiteral("终止宽度："),
                  "AnnularEndWidth")
            .range(0, 100)
            .shown(WholeNumber)
            .labelWidth(1000)
            .at(120, 6),
        ColourAlpha("AnnularFillStartColor", QStringLiteral("起始填充颜色："), true)
            .labelWidth(1300)
            .at(Right, 3),
        ColourAlpha("AnnularFillEndColor", QStringLiteral("终止填充颜色："), false)
            .labelWidth(1300)
            .at(Right, 4),
        Choice("cmbAnnularGradientMode", QStringLiteral("填充方式："), "AnnularGradientMode",
               GradientModeTexts())
            .labelWidth(1300)
            .wide(1425)
            .at(Right, 5),
        PositionPair("hscAnnularRadius", "txtAnnularRadius", QStringLiteral("半径："),
                     "AnnularRadius")
            .range(0, 500)
            .large(10)
            .across()
            .labelWidth(1300)
            .at(Right, 6),
        Colour("cmdAnnularBorderColor", QStringLiteral("边框颜色："), "AnnularBorderColor")
            .keepGoing()
            .labelWidth(1000)
            .at(120, 7),
        ValuePair("vscAnnularBorderWidth", "txtAnnularBorderWidth", QStringLiteral("边框宽度："),
                  "AnnularBorderWidth")
            .range(0, 10)
            .shown(WholeNumber)
            .labelWidth(1000)
            .at(120, 8),
        ValuePair("vscAnnularShadowWidth", "txtAnnularShadowWidth", QStringLiteral("阴影深度："),
                  "AnnularShadowWidth")
            .range(0, 10)
            .shown(WholeNumber)
            .labelWidth(1000)
            .at(120, 9),
    };
}

} // namespace

VGK_DEFINE_ELEMENT_PAGE(pageAnnular, QStringLiteral("弧形区域"),
                        ElementHead("Annular", 1000, QStringLiteral("表盘索引：")), {}, Fields(),
                        "{5B7E0C21-6A4F-4C8D-9E13-2F8A6D4B7C90}")

} // namespace vgk::meter

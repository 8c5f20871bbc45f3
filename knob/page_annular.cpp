// pageAnnular ("弧形条"): the annular list's count and selection, then the selected annular's
// angles, widths, width mode, fills, fill mode, radius, border and shadow.
#include "knob/knob_pages.h"

namespace vgk::knob {

using namespace pages;

namespace {

constexpr int Right = 2300;

Field Left(Field f, int line) {
    return f.labelWidth(1000).at(120, line);
}

// The loader's order.
std::vector<Field> Fields() {
    return {
        Left(CountSpinner("vscAnnularNum", "lblAnnularNum", QStringLiteral("数目："),
                          "AnnularNum", "AnnularID", "cmbAnnularID")
                 .range(0, 100)
                 .keepGoing(),
             0),
        Left(ItemSelector("cmbAnnularID", QStringLiteral("索引："), "AnnularID", "AnnularNum",
                          "Annular")
                 .wide(1050),
             1),
        Left(WholePair("vscAnnularStartAngle", "txtAnnularStartAngle", "起始角度：",
                       "AnnularStartAngle", 0, 360)
                 .readsReal(),
             2),
        Left(WholePair("vscAnnularSpanAngle", "txtAnnularSpanAngle", "跨越角度：",
                       "AnnularSpanAngle", 0, 360)
                 .readsReal(),
             3),
        Left(WholePair("vscAnnularStartWidth", "txtAnnularStartWidth", "起始宽度：",
                       "AnnularStartWidth", 0, 100),
             4),
        Left(WholePair("vscAnnularEndWidth", "txtAnnularEndWidth", "终止宽度：",
                       "AnnularEndWidth", 0, 100),
             5),
        Left(Choice("cmbAnnularWidthMode", QStringLiteral("宽度模式："), "AnnularWidthMode",
                    {QStringLiteral("0-内缘平行"), QStringLiteral("1-外缘平行")})
                 .wide(1050),
             6),
        KnobColourAlpha("AnnularFillStartColor", "起始填充颜色：").labelWidth(1300).at(Right, 2),
        // The end colour's alpha text refuses a bad number silently.
        KnobColourAlpha("AnnularFillEndColor", "终止填充颜色：", false)
            .labelWidth(1300)
            .at(Right, 3),
        Choice("cmbAnnularGradientMode", QStringLiteral("填充方式："), "AnnularGradientMode",
               GradientModeTexts())
            .labelWidth(1300)
            .wide(1425)
            .at(Right, 4),
        HundredthsPair("hscAnnularRadius", "txtAnnularRadius", "半径：", "AnnularRadius", 0, 500)
            .large(10)
            .across()
            .barFirst()
            .labelWidth(1300)
            .at(Right, 5),
        Left(Colour("cmdAnnularBorderColor", QStringLiteral("边框颜色："), "AnnularBorderColor"),
             7),
        Left(WholePair("vscAnnularBorderWidth", "txtAnnularBorderWidth", "边框宽度：",
                       "AnnularBorderWidth", 0, 10),
             8),
        Left(WholePair("vscAnnularShadowWidth", "txtAnnularShadowWidth", "阴影深度：",
                       "AnnularShadowWidth", 0, 10),
             9),
    };
}

} // namespace

pageAnnular::pageAnnular()
    : ChartPage(QStringLiteral("弧形条"), EditingPageWidth, EditingPageHeight, {}, Fields(),
                EditingPageFontPoints) {}

const ClassIdentity& pageAnnular::classIdentity() {
    static const ClassIdentity id =
        KnobPageIdentity("pageAnnular", "{174C96FE-5276-11D4-A9AE-A0317DBC0479}",
                         "{FED262AC-046F-4D1C-A91E-2793786D0A66}");
    return id;
}

} // namespace vgk::knob

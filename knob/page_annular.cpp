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

// The pair of "Annular" + what in the left column: a whole number, or an angle typed as a real.
Field Row(const char* what, const char* caption, int hi, int line) {
    const QByteArray property = QByteArray("Annular") + what;
    Field f = WholeNumberPair(QByteArray("vsc" + property).constData(),
                              QByteArray("txt" + property).constData(), caption,
                              property.constData(), hi, WholeNumber);
    if (hi == 360) f.readsReal();
    return Left(f, line);
}

// The loader's order.
std::vector<Field> Fields() {
    return {
        Row("StartAngle", "起始角度：", 360, 2),
        Row("SpanAngle", "跨越角度：", 360, 3),
        Row("StartWidth", "起始宽度：", 100, 4),
        Row("EndWidth", "终止宽度：", 100, 5),
        Left(Choice("cmbAnnularWidthMode", QStringLiteral("宽度模式："), "AnnularWidthMode",
                    {QStringLiteral("0-内缘平行"), QStringLiteral("1-外缘平行")})
                 .wide(1250),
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
        Row("BorderWidth", "边框宽度：", 10, 8),
        Row("ShadowWidth", "阴影深度：", 10, 9),
    };
}

} // namespace

pageAnnular::pageAnnular()
    : ElementPage(QStringLiteral("弧形条"), ElementHead("Annular", 1000, QString()), {},
                  Fields()) {}

const ClassIdentity& pageAnnular::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageAnnular", "{174C96FE-5276-11D4-A9AE-A0317DBC0479}",
                     "{FED262AC-046F-4D1C-A91E-2793786D0A66}");
    return id;
}

} // namespace vgk::knob

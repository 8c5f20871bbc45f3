// pageKnob ("旋钮"): the body in the frame "外观：" above the rotor in the frame "转轴：": fills
// with their alpha, fill mode, border, shadow and picture each, the body's turning gradient, the
// rotor's width, reflection and visibility.
#include "knob/knob_pages.h"

namespace vgk::knob {

using namespace pages;

namespace {

const QString Body = QStringLiteral("fraKnob");
const QString Rotor = QStringLiteral("fraRotor");
constexpr int Right = 3300;

std::vector<Group> Groups() {
    return {{Body, QStringLiteral("外观："), 120, 60, 6060, 1920},
            {Rotor, QStringLiteral("转轴："), 120, 2070, 6060, 2310}};
}

Field Fill(const char* property, const char* caption, const QString& group, int line) {
    return KnobColourAlpha(property, caption).labelWidth(1080).in(group).at(120, line);
}

Field Mode(const char* list, const char* property, const QString& group) {
    return Choice(list, QStringLiteral("填充方式："), property, GradientModeTexts())
        .labelWidth(1080)
        .wide(1425)
        .in(group)
        .at(120, 2);
}

Field Width(const char* bar, const char* text, const char* caption, const char* property,
            int hi, const QString& group, int line) {
    return WholePair(bar, text, caption, property, 0, hi).labelWidth(900).in(group).at(Right, line);
}

Field Border(const char* button, const char* property, const QString& group) {
    return Colour(button, QStringLiteral("边框颜色："), property)
        .labelWidth(900)
        .in(group)
        .at(Right, 0);
}

// The loader's order; the picture buttons show nothing.
std::vector<Field> Fields() {
    return {
        Fill("KnobFillStartColor", "起始填充色：", Body, 0),
        Fill("KnobFillEndColor", "终止填充色：", Body, 1),
        Mode("cmbKnobGradientMode", "KnobGradientMode", Body),
        Width("vscKnobShadowWidth", "txtKnobShadowWidth", "阴影深度：", "KnobShadowWidth", 10,
              Body, 2),
        Border("cmdKnobBorderColorARGB", "KnobBorderColorARGB", Body),
        Width("vscKnobBorderWidth", "txtKnobBorderWidth", "边框宽度：", "KnobBorderWidth", 10,
              Body, 1),
        Check("chkKnobGradientRotated", QStringLiteral("填充旋转"), "KnobGradientRotated")
            .in(Body)
            .at(Right, 3),
        Picture("cmdKnobPicture", QStringLiteral("图 片..."), "KnobPictureFile")
            .in(Body)
            .at(120, 3),
        Fill("RotorFillStartColor", "起始填充色：", Rotor, 0),
        Fill("RotorFillEndColor", "终止填充色：", Rotor, 1),
        Mode("cmbRotorGradientMode", "RotorGradientMode", Rotor),
        Width("vscRotorShadowWidth", "txtRotorShadowWidth", "阴影深度：", "RotorShadowWidth", 10,
              Rotor, 2),
        Border("cmdRotorBorderColor", "RotorBorderColor", Rotor),
        Width("vscRotorBorderWidth", "txtRotorBorderWidth", "边框宽度：", "RotorBorderWidth", 10,
              Rotor, 1),
        Check("chkRotorVisible", QStringLiteral("可见"), "RotorVisible").in(Rotor).at(Right, 4),
        Width("vscRotorWidth", "txtRotorWidth", "宽度：", "RotorWidth", 1000, Rotor, 3),
        Choice("cmbRotorReflectionStyle", QStringLiteral("反射效果："), "RotorReflectionStyle",
               {QStringLiteral("0-无"), QStringLiteral("1-单边"), QStringLiteral("2-双边")})
            .labelWidth(1080)
            .wide(1425)
            .in(Rotor)
            .at(120, 4),
        Picture("cmdRotorPicture", QStringLiteral("图 片..."), "RotorPictureFile")
            .in(Rotor)
            .at(120, 3),
    };
}

} // namespace

pageKnob::pageKnob()
    : ChartPage(QStringLiteral("旋钮"), EditingPageWidth, EditingPageHeight, Groups(), Fields(),
                EditingPageFontPoints) {}

const ClassIdentity& pageKnob::classIdentity() {
    static const ClassIdentity id =
        KnobPageIdentity("pageKnob", "{174C9708-5276-11D4-A9AE-A0317DBC0479}",
                         "{61CE6831-2145-47A9-B6F2-72D6DB5804F3}");
    return id;
}

} // namespace vgk::knob

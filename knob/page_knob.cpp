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

// A name made of a prefix, the part ("Knob", "Rotor") and a suffix.
QByteArray Named(const char* prefix, const char* part, const char* suffix) {
    return QByteArray(prefix) + part + suffix;
}

// What the body and the rotor have alike, in the loader's order: the fills with their alpha,
// the fill mode, the shadow, the border colour (always opaque) and the border width.
std::vector<Field> Painted(const char* part, const char* borderColour, const QString& group) {
    const auto pair = [&](const char* what, const char* caption, int line) {
        return WholeNumberPair(Named("vsc", part, what).constData(),
                               Named("txt", part, what).constData(), caption,
                               Named("", part, what).constData(), 10, WholeNumber)
            .labelWidth(900)
            .in(group)
            .at(Right, line);
    };
    return {
        KnobColourAlpha(Named("", part, "FillStartColor").constData(), "起始填充色：")
            .labelWidth(1080)
            .in(group)
            .at(120, 0),
        KnobColourAlpha(Named("", part, "FillEndColor").constData(), "终止填充色：")
            .labelWidth(1080)
            .in(group)
            .at(120, 1),
        Choice(Named("cmb", part, "GradientMode").constData(), QStringLiteral("填充方式："),
               Named("", part, "GradientMode").constData(), GradientModeTexts())
            .labelWidth(1080)
            .wide(1425)
            .in(group)
            .at(120, 2),
        pair("ShadowWidth", "阴影深度：", 2),
        Colour(Named("cmd", borderColour, "").constData(), QStringLiteral("边框颜色："),
               borderColour)
            .labelWidth(900)
            .in(group)
            .at(Right, 0),
        pair("BorderWidth", "边框宽度：", 1),
    };
}

// The loader's order; the picture buttons show nothing.
std::vector<Field> Fields() {
    std::vector<Field> fields = Painted("Knob", "KnobBorderColorARGB", Body);
    fields.push_back(
        Check("chkKnobGradientRotated", QStringLiteral("填充旋转"), "KnobGradientRotated")
            .in(Body)
            .at(Right, 3));
    fields.push_back(Picture("cmdKnobPicture", QStringLiteral("图 片..."), "KnobPictureFile")
                         .in(Body)
                         .at(120, 3));
    for (Field& f : Painted("Rotor", "RotorBorderColor", Rotor))
        fields.push_back(std::move(f));
    fields.push_back(
        Check("chkRotorVisible", QStringLiteral("可见"), "RotorVisible").in(Rotor).at(Right, 4));
    fields.push_back(
        WholeNumberPair("vscRotorWidth", "txtRotorWidth", "宽度：", "RotorWidth", 1000, WholeNumber)
            .labelWidth(900)
            .in(Rotor)
            .at(Right, 3));
    fields.push_back(Choice("cmbRotorReflectionStyle", QStringLiteral("反射效果："),
                            "RotorReflectionStyle",
                            {QStringLiteral("0-无"), QStringLiteral("1-单边"),
                             QStringLiteral("2-双边")})
                         .labelWidth(1080)
                         .wide(1425)
                         .in(Rotor)
                         .at(120, 4));
    fields.push_back(Picture("cmdRotorPicture", QStringLiteral("图 片..."), "RotorPictureFile")
                         .in(Rotor)
                         .at(120, 3));
    return fields;
}

} // namespace

pageKnob::pageKnob() : ElementPage(QStringLiteral("旋钮"), {}, Groups(), Fields()) {}

const ClassIdentity& pageKnob::classIdentity() {
    static const ClassIdentity id =
        PageIdentity("pageKnob", "{174C9708-5276-11D4-A9AE-A0317DBC0479}",
                     "{61CE6831-2145-47A9-B6F2-72D6DB5804F3}");
    return id;
}

} // namespace vgk::knob

// What the Knob's editing pages build alike: their identities and the fields they share.
#include "knob/knob_pages.h"

namespace vgk::knob {

using namespace pages;

// The kit's ColourAlpha, with the caption read as UTF-8 and keepsAlpha always added. guarded is
// passed on as given.
Field KnobColourAlpha(const char* property, const char* caption, bool guarded) {
    return ColourAlpha(property, QString::fromUtf8(caption), guarded).keepsAlpha();
}

Field HundredthsPair(const char* bar, const char* text, const char* caption,
                     const char* property, int lo, int hi) {
    // lo and hi count hundredths, so -50 and 150 give -0.50 to 1.50.
    return PositionPair(bar, text, QString::fromUtf8(caption), property).range(lo, hi).stop();
}

// Eleven texts, indices 0 to 10. Only index 3 comes from the caller, used as given with no number
// added.
QStringList MarkShapeTexts(const char* shape3) {
    return {QStringLiteral("0-无"),      QStringLiteral("1-矩形"),    QStringLiteral("2-菱形"),
            QString::fromUtf8(shape3),   QStringLiteral("4-三角形1"), QStringLiteral("5-三角形2"),
            QStringLiteral("6-梯形1"),   QStringLiteral("7-梯形2"),   QStringLiteral("8-楔形1"),
            QStringLiteral("9-楔形2"),   QStringLiteral("10-星形")};
}

} // namespace vgk::knob

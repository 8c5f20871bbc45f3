/*
 * Supplies the option texts for the gauge's choice lists, each item prefixed with its index, and
 * the records a new panel, band, pointer or tic set starts from.
 */
#include "gauge/records.h"

namespace vgk::gauge {

QStringList GaugeOrientationTexts() {
    return {QStringLiteral("0-水平"), QStringLiteral("1-垂直")};
}
QStringList GaugeDirectionTexts() {
    return {QStringLiteral("0-向前"), QStringLiteral("1-向后")};
}
QStringList PointerTypeTexts() {
    return {QStringLiteral("0-数值型"), QStringLiteral("1-范围型")};
}
// The pointer page fills its shape list from these texts for range pointers, and from
// GaugeMarkShapeTexts for value pointers.
QStringList BandShapeTexts() {
    return {QStringLiteral("0-无"),       QStringLiteral("1-矩形"),   QStringLiteral("2-椭圆"),
            QStringLiteral("3-圆角矩形"), QStringLiteral("4-三角形"), QStringLiteral("5-温度计")};
}
QStringList GaugeMarkShapeTexts() {
    return {QStringLiteral("0-无"),     QStringLiteral("1-矩形"), QStringLiteral("2-圆形"),
            QStringLiteral("3-三角形"), QStringLiteral("4-菱形"), QStringLiteral("5-梯形"),
            QStringLiteral("6-楔形"),   QStringLiteral("7-星形")};
}
QStringList DigitalStyleTexts() {
    return {QStringLiteral("0-无"), QStringLiteral("1-固定"), QStringLiteral("2-浮动")};
}

GaugePanelRecord DefaultPanel() {
    // Built positionally, so these values follow the order of the record's members.
    return GaugePanelRecord{10, 0, Horizontal, Forward, 0.1, 0.9};
}

GaugeBandRecord DefaultBand() {
    GaugeBandRecord b;
    b.PanelID = 0;
    b.FillStartColor = ArgbFromBits(0xFFFF0000u);
    b.FillEndColor = ArgbFromBits(0xFF000000u);
    b.GradientMode = 4;
    b.BorderColor = ArgbFromBits(0xFF000000u);
    b.BorderWidth = 1;
    b.ShadowWidth = 0;
    b.Start = 0;
    b.Stop = 10;
    b.Inner = 0.1;
    b.Outer = 0.5;
    b.Shape = BandRectangle;
    return b;
}

// A new pointer is a value pointer at 0 with mouse control off. HitTestPointer skips it until
// MouseControl becomes 1. Its readout is off, and centred if switched on.
GaugePointerRecord DefaultPointer() {
    GaugePointerRecord p;
    p.PanelID = 0;
    p.Inner = 0.47;
    p.Outer = 0.62;
    p.Start = 0;
    // Start and Stop are used only when Type is the range type.
    p.Stop = 1;
    p.FillStartColor = ArgbFromBits(0xFF0000FFu);
    p.FillEndColor = ArgbFromBits(0xFFFFFFFFu);
    p.GradientMode = 6;
    p.BorderColor = ArgbFromBits(0xFF000000u);
    p.BorderWidth = 1;
    p.ShadowWidth = 0;
    p.MouseControl = 0;
    p.Type = PointerValueType;
    p.Shape = MarkRectangle;
    p.Width = 10;
    p.Value = 0;
    p.DigitalStyle = DigitalNone;
    p.DigitalX = 0.5;
    p.DigitalY = 0.5;
    p.DigitalColorARGB = ArgbFromBits(0xFF000000u);
    p.DigitalFormat = QStringLiteral("##0.0");
    p.DigitalFontID = 0;
    return p;
}

// A new tic set draws 10 rectangular lines with 2 major marks visible and whole-number labels.
GaugeTicRecord DefaultTic() {
    GaugeTicRecord t;
    t.PanelID = 0;
    t.FillStartColor = ArgbFromBits(0xFF000000u);
    t.FillEndColor = ArgbFromBits(0xFFFFFFFFu);
    t.GradientMode = 6;
    t.BorderColor = ArgbFromBits(0xFF000000u);
    t.BorderWidth = 1;
    t.ShadowWidth = 0;
    t.MaxNumber = 10;
    t.MinNumber = 0;
    t.Start = 0;
    t.Stop = 10;
    t.LineNum = 10;
    t.MajorNum = 2;
    t.MajorVisible = VariantTrue;
    t.LineShape = MarkRectangle;
    t.LineWidth = 3;
    t.LineInner = 0.3;
    t.LineOuter = 0.45;
    t.Numerical = VariantTrue;
    t.NumberColor = ArgbFromBits(0xFF000000u);
    t.NumberFormat = QStringLiteral("##0");
    t.NumberPosition = 0.23;
    t.NumberFontID = 0;
    return t;
}

} // namespace vgk::gauge

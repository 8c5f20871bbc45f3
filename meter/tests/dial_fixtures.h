// Dials for the meter tests: a fresh control, and the three-hand dial the picture tests draw.
#pragma once

#include "meter/meter.h"

#include "platform/control/user_control.h"

#include <memory>

namespace vgk::meter::testing {

using MeterPtr = std::shared_ptr<Meter>;

// A fresh control with its defaults taken.
inline MeterPtr NewMeter() {
    MeterPtr m = NewControl<Meter>();
    m->initNew();
    return m;
}

// A fresh size x size control that draws only when told to.
inline MeterPtr NewDial(int size) {
    MeterPtr m = NewMeter();
    m->Frame.AutoRedraw = VariantFalse;
    m->setExtent(size, size);
    return m;
}

// Where the three hands point.
struct HandValues {
    double needle = 0;
    double mark = 0;
    double arc = 0;
};

// Three hands on the dial's panel: hand 0 a needle (outline 10, a shadow of 3, a reflecting rotor
// 22 wide), hand 1 a gold mark (shape 10, 16 wide at 0.72 of the radius), hand 2 a green arc (8
// wide at 0.9 of the radius); the mark and the arc show no digital value.
inline void PutThreeHands(Meter& m, const HandValues& at) {
    m.put_HandNum(3);
    MeterHandRecord& needle = m.Hands[0];
    needle.Value = at.needle;
    needle.Shape = 10;
    needle.ShadowWidth = 3;
    needle.RotorWidth = 22;
    needle.RotorReflectionStyle = 2;
    MeterHandRecord& mark = m.Hands[1];
    mark.Type = 1;
    mark.MarkShape = 10;
    mark.Width = 16;
    mark.Radius = 0.72;
    mark.Value = at.mark;
    mark.FillStartColor = ArgbColor(0xFFFFD700u);
    mark.DigitalVisible = VariantFalse;
    MeterHandRecord& arc = m.Hands[2];
    arc.Type = 2;
    arc.Width = 8;
    arc.Radius = 0.9;
    arc.Value = at.arc;
    arc.FillStartColor = ArgbColor(0xFF00C000u);
    arc.FillEndColor = ArgbColor(0xFF006000u);
    arc.DigitalVisible = VariantFalse;
}

// A finished dial on a live control: a face with two shadowed zones (a constant one and a tapered
// one), a scale of small marks with its major positions free and a numbered scale, two captions and
// a needle that follows the mouse.
inline void PutFinishedDial(Meter& dial) {
    Meter* m = &dial;
    m->Frame.BorderMode = 2;
    m->putProperty(QStringLiteral("AnnularNum"), Variant(std::int32_t(2)));
    MeterAnnularRecord& green = m->Annulars[0];
    green.StartAngle = 135;
    green.SpanAngle = 160;
    green.Radius = 0.72;
    green.StartWidth = green.EndWidth = 8;
    green.FillStartColor = ArgbColor(0xFF60D060u);
    green.FillEndColor = ArgbColor(0xFF208020u);
    green.ShadowWidth = 3;
    MeterAnnularRecord& red = m->Annulars[1];
    red.StartAngle = 335;
    red.SpanAngle = 70;
    red.Radius = 0.72;
    red.StartWidth = 4;
    red.EndWidth = 18;
    red.ShadowWidth = 3;
    m->putProperty(QStringLiteral("TicNum"), Variant(std::int32_t(2)));
    MeterTicRecord& minor = m->Tics[0];
    minor.LineNum = 50;
    minor.MajorNum = 5;
    minor.MajorVisible = VariantFalse;
    minor.LineWidth = 2;
    minor.LineLength = 6;
    minor.Numerical = VariantFalse;
    minor.BorderWidth = 0;
    MeterTicRecord& major = m->Tics[1];
    major.LineWidth = 5;
    major.LineLength = 14;
    major.Shape = 6;
    major.ShadowWidth = 2;
    major.NumberRadius = 0.52;
    m->putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(2)));
    m->Captions[0].Text = QStringLiteral("km/h");
    m->Captions[0].Y = 0.32;
    m->Captions[1].Text = QStringLiteral("Meter");
    m->Captions[1].Y = 0.85;
    m->Captions[1].BackShadowWidth = 3;
    m->Hands[0].Value = 62;
    m->Hands[0].Shape = 10;
    m->Hands[0].ShadowWidth = 3;
    m->Hands[0].MouseControl = 1;
    m->Hands[0].DigitalVisible = VariantFalse;
}

} // namespace vgk::meter::testing

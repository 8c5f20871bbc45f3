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

} // namespace vgk::meter::testing

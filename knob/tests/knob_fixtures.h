// Knobs for the tests: a fresh control of a size, a full knob with every kind of element, and a
// trace of one pass.
#pragma once

#include "knob/knob.h"

#include "platform/control/user_control.h"
#include "platform/draw/trace.h"
#include "tests/support/trace_find.h"

#include <QImage>

#include <memory>

namespace vgk::knob::testing {

using KnobPtr = std::shared_ptr<Knob>;

// A fresh w x h control with its defaults taken; it draws only when told to unless redraw.
inline KnobPtr NewKnob(int w = 200, int h = 200, bool autoRedraw = false) {
    KnobPtr k = NewControl<Knob>();
    k->setExtent(w, h);
    k->initNew();
    k->Frame.AutoRedraw = autoRedraw ? VariantTrue : VariantFalse;
    return k;
}

inline QImage Picture(Knob& k) {
    return k.Image().image().copy();
}

inline DrawTrace FullTrace(Knob& k) {
    return test::TraceOf(k.Image(), [&] { k.RedrawAll(); });
}

// A knob with only the mark left in its dynamic layer (no body, rotor, readout), nothing static.
inline void MarkOnly(Knob& k) {
    k.KnobShape = BodyNone;
    k.RotorVisible = VariantFalse;
    k.DigitalVisible = VariantFalse;
    k.TicNum = 0;
    k.Tics.clear();
}

// A gear body with a shadow, a rotor with both highlights and a shadow, a star mark with a
// shadow, a constant and a tapered annular (one outside its circle, with a shadow), the default
// tic set and a second one with turned numbers in a second font, and a caption.
inline void BuildFullKnob(Knob& k) {
    k.put_FontNum(2);
    k.KnobShape = BodyGear36;
    k.KnobShadowWidth = 4;
    k.KnobWidth = 120;
    k.KnobHeight = 120;
    k.RotorShadowWidth = 2;
    k.RotorWidth = 40;
    k.MarkShape = 10;
    k.MarkWidth = 14;
    k.MarkRadius = 0.35;
    k.MarkShadowWidth = 2;
    k.Value = 40;
    k.putProperty(QStringLiteral("AnnularNum"), Variant(std::int32_t(2)));
    k.Annulars[0].StartAngle = 135;
    k.Annulars[0].SpanAngle = 270;
    k.Annulars[0].Radius = 0.95;
    k.Annulars[0].StartWidth = 6;
    k.Annulars[0].EndWidth = 6;
    k.Annulars[1].StartAngle = 315;
    k.Annulars[1].SpanAngle = 90;
    k.Annulars[1].Radius = 0.86;
    k.Annulars[1].StartWidth = 2;
    k.Annulars[1].EndWidth = 10;
    k.Annulars[1].WidthMode = EdgeOutside;
    k.Annulars[1].ShadowWidth = 2;
    k.Annulars[1].FillStartColor = ArgbFromBits(0xFFFF8000u);
    k.putProperty(QStringLiteral("TicNum"), Variant(std::int32_t(2)));
    k.Tics[1].LineNum = 50;
    k.Tics[1].MajorNum = 5;
    k.Tics[1].MajorVisible = VariantFalse;
    k.Tics[1].Shape = 4;
    k.Tics[1].LineLength = 5;
    k.Tics[1].LineWidth = 2;
    k.Tics[1].LineRadius = 0.75;
    k.Tics[1].Numerical = VariantFalse;
    k.Tics[0].NumberRotateEnabled = VariantTrue;
    k.Tics[0].NumberRadius = 0.6;
    k.Tics[0].NumberFontID = 1;
    k.Tics[1].ShadowWidth = 1;
    k.putProperty(QStringLiteral("CaptionNum"), Variant(std::int32_t(1)));
    k.Captions[0].Text = QStringLiteral("Volume");
    k.Captions[0].Y = 0.93;
}

} // namespace vgk::knob::testing

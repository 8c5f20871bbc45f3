/*
 * Builds the settings of each new Meter element: a panel sized from the control, plus fixed hand,
 * tic and annular defaults. A new hand and a new tic scale share a 135-degree start, a 270-degree
 * span and a 0..100 range, so a new hand sweeps the arc of a new scale. Every element starts on
 * panel 0.
 */
#include "meter/records.h"

#include "platform/runtime/convert.h"

namespace vgk::meter {

// Example: sw 200, sh 300 gives Width = Height = 200, Left 0 and Top 50. With sw 300 and sh 200,
// Top comes out as -50, so the square can be taller than the control.
MeterPanelRecord DefaultPanel(float sw, float sh) {
    MeterPanelRecord p;
    p.Width = RoundToLong(sw);
    p.Height = p.Width;
    // Uses the unrounded sw. With sw 200.4 and Width 200, Left is 0.2, which rounds to 0.
    p.Left = RoundToLong((double(sw) - p.Width) * 0.5);
    p.Top = RoundToLong((double(sh) - p.Height) * 0.5);
    // 0.5 of Width and Height puts the centre of rotation in the middle of the square.
    p.OriginX = 0.5;
    p.OriginY = 0.5;
    p.Visible = VariantTrue;
    p.Effect = 1;
    p.FillStartColor = ArgbColor(0xFFFFFFFFu);
    p.FillEndColor = ArgbColor(0xFF00008Bu);
    p.GradientMode = 4;
    p.BorderShape = 1;
    p.BorderMode = 2;
    p.BorderOuterWidth = 6;
    p.BorderInnerWidth = 3;
    p.BorderFillStartColor = ArgbColor(0xFFFFFFFFu);
    p.BorderFillEndColor = ArgbColor(0xFF000000u);
    p.BorderGradientMode = 4;
    return p;
}

// The hand starts at Value 0, the bottom of its 0..100 range, with its digital readout shown to 1
// decimal.
MeterHandRecord DefaultHand() {
    MeterHandRecord h;
    h.Min = 0;
    h.Max = 100;
    h.Direction = 0;
    h.StartAngle = 135;
    h.SpanAngle = 270;
    h.FillStartColor = ArgbColor(0xFFFF0000u);
    h.FillEndColor = ArgbColor(0xFFFFFFFFu);
    h.GradientMode = 4;
    h.BorderColor = ArgbColor(0xFF000000u);
    h.BorderWidth = 1;
    h.Radius = 0.8;
    h.Width = 14;
    h.Shape = 0;
    h.MouseControl = 0;
    h.DigitalX = 0.5;
    h.DigitalY = 0.7;
    h.DigitalColor = ArgbColor(0xFFFFFFFFu);
    h.DigitalDecimals = QStringLiteral("1");
    h.DigitalFontID = 0;
    h.DigitalVisible = VariantTrue;
    h.Value = 0;
    h.PanelID = 0;
    // Type 0 is HandType::Needle.
    h.Type = 0;
    h.MarkShape = 4;
    h.MarkLength = 10;
    h.RotorFillStartColor = ArgbColor(0xFFA9A9A9u);
    h.RotorFillEndColor = ArgbColor(0xFF000000u);
    h.RotorGradientMode = 4;
    h.RotorVisible = VariantTrue;
    h.RotorOnTop = VariantTrue;
    h.RotorReflectionStyle = 1;
    h.RotorWidth = 8;
    h.RotorBorderWidth = 1;
    h.ShadowWidth = 0;
    return h;
}

// Ten lines with MajorNum 2, and numbers from 0 to 100 in the "##0" format, drawn unrotated.
MeterTicRecord DefaultTic() {
    MeterTicRecord t;
    t.LineNum = 10;
    t.MajorNum = 2;
    t.MajorVisible = VariantTrue;
    t.Shape = 1;
    t.LineLength = 10;
    t.LineWidth = 4;
    t.LineRadius = 0.7;
    t.FillStartColor = ArgbColor(0xFF000000u);
    t.FillEndColor = ArgbColor(0xFFD3D3D3u);
    t.BorderColor = ArgbColor(0xFF000000u);
    t.BorderWidth = 1;
    t.GradientMode = 6;
    t.MaxNumber = 100;
    t.MinNumber = 0;
    t.Direction = 0;
    t.Numerical = VariantTrue;
    t.NumberRadius = 0.8;
    t.NumberColor = ArgbColor(0xFF000000u);
    t.NumberFontID = 0;
    t.NumberFormat = QStringLiteral("##0");
    t.NumberRotateEnabled = VariantFalse;
    t.StartAngle = 135;
    t.SpanAngle = 270;
    t.PanelID = 0;
    t.ShadowWidth = 0;
    return t;
}

MeterAnnularRecord DefaultAnnular() {
    MeterAnnularRecord a;
    a.FillStartColor = ArgbColor(0xFFFFFFFFu);
    a.FillEndColor = ArgbColor(0xFFFF0000u);
    a.GradientMode = 4;
    a.StartAngle = 0;
    a.SpanAngle = 90;
    a.Radius = 0.5;
    a.StartWidth = 5;
    a.EndWidth = 5;
    a.BorderColor = ArgbColor(0xFF000000u);
    a.BorderWidth = 1;
    a.PanelID = 0;
    a.ShadowWidth = 0;
    return a;
}

} // namespace vgk::meter

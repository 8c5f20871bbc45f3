// The dynamic layer's hands: the value texts, then each hand at the angle of its value as a
// needle (or its picture) with shadow and rotor, a mark or an arc.
#include "meter/meter.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "shared/dial/dial_kit.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"

namespace vgk::meter {

using namespace vgk::dial;

namespace {

// Returns the panel record for an index. When PanelAt finds no panel, it raises runtime error 9
// rather than returning, so every caller gets a reference it can use without checking.
const MeterPanelRecord& PanelOf(const Meter& m, std::int32_t index) {
    const MeterPanelRecord* p = m.PanelAt(index);
    if (!p) RaiseRuntimeError(9); // Subscript out of range
    return *p;
}

} // namespace

// Draws each shown hand's value as text. It walks hands up to HandNum but never past the Hands
// vector, and only those whose DigitalVisible is VariantTrue. The position is a fraction of the
// hand's panel, offset by that panel's corner. For example, a panel with Left 10 and Width 200 and
// DigitalX 0.5 gives x = Nearest(110).
void Meter::DrawHandDigits(Graphics& g) {
    for (std::int32_t i = 0; i < HandNum && std::size_t(i) < Hands.size(); ++i) {
        const MeterHandRecord& h = Hands[std::size_t(i)];
        if (h.DigitalVisible != VariantTrue) continue;
        bool ok = false;
        // DigitalDecimals must read as an integer. Other text raises error 13 for this hand, and
        // any hands already drawn on this pass stay drawn.
        const int decimals = h.DigitalDecimals.toInt(&ok);
        if (!ok) RaiseRuntimeError(13); // Type mismatch
        const QString text = FormatDecimals(h.Value, decimals);
        const MeterPanelRecord& p = PanelOf(*this, h.PanelID);
        const std::int32_t x = Nearest(p.Width * h.DigitalX + p.Left);
        const std::int32_t y = Nearest(p.Height * h.DigitalY + p.Top);
        if (h.DigitalFontID < 0 || std::size_t(h.DigitalFontID) >= Fonts.size())
            RaiseRuntimeError(9);
        // The font slot is taken by reference, so a null slot filled here with a new default
        // StdFont stays in Fonts for later passes.
        std::shared_ptr<StdFont>& font = Fonts[std::size_t(h.DigitalFontID)];
        if (!font) font = std::make_shared<StdFont>();
        DrawTextAt(g, text, h.DigitalColor, *font, x, y, 1);
    }
}

void Meter::DrawHands(Graphics& g) {
    // From the last hand to the first, so that hand 0 lies on top. A hand with an empty range
    // has no angle for its value: it alone is left out.
    const std::int32_t count = std::min<std::int32_t>(HandNum, std::int32_t(Hands.size()));
    // Walking downward means lower-numbered hands are painted later and end up over the higher
    // ones.
    for (std::int32_t i = count - 1; i >= 0; --i) {
        const MeterHandRecord& h = Hands[std::size_t(i)];
        if (h.Min == h.Max) continue;
        DrawHand(g, h);
    }
}

// Draws one hand at the angle PositionOfValue gives for its value. The radius is half the panel
// width scaled by h.Radius: Width 200 with Radius 0.8 gives 80. The shadow copy sits ShadowWidth
// away from the centre on both axes and is drawn first, so the hand covers it.
void Meter::DrawHand(Graphics& g, const MeterHandRecord& h) {
    const MeterPanelRecord& p = PanelOf(*this, h.PanelID);
    const PointI centre = PanelCentre(p);
    const std::int32_t radius = Nearest(p.Width * h.Radius / 2);
    const PointI shadowAt{CheckedSum(centre.X, h.ShadowWidth), CheckedSum(centre.Y, h.ShadowWidth)};
    const SweepPosition at =
        PositionOfValue(h.Value, h.Min, h.Max, h.StartAngle, h.SpanAngle, h.Direction);
    const bool shadow = h.ShadowWidth > 0;
    const FigureStyle look{h.FillStartColor, h.FillEndColor, h.GradientMode, h.BorderColor,
                           h.BorderWidth};

    // Type 0 is a needle (or its picture), 1 a mark and 2 an arc; any other type draws nothing.
    switch (h.Type) {
    case 0: {
        // A loaded hand picture replaces the needle, rotor and shadow entirely; it turns about the
        // picture origin.
        if (h.PictureImage) {
            DrawHandPicture(g, h.PictureImage.get(), centre.X, centre.Y, h.PictureOriginX,
                            h.PictureOriginY, at.Rotation);
            return;
        }
        const bool rotorVisible = h.RotorVisible == VariantTrue;
        const RotorStyle rotor{h.RotorWidth,
                               FigureStyle{h.RotorFillStartColor, h.RotorFillEndColor,
                                           h.RotorGradientMode, h.BorderColor, h.RotorBorderWidth},
                               h.RotorPictureImage.get(), h.RotorReflectionStyle};
        const NeedleStyle needle{h.Shape, h.Width, radius, look};
        if (shadow) {
            DrawNeedle(g, shadowAt, at.Rotation,
                       NeedleStyle{h.Shape, h.Width, radius, look.Shadow()});
            if (rotorVisible) DrawRotor(g, shadowAt, rotor.Shadow());
        }
        // RotorOnTop alone decides whether the rotor goes under the needle (drawn before it) or
        // over it (drawn after).
        if (rotorVisible && h.RotorOnTop != VariantTrue) DrawRotor(g, centre, rotor);
        DrawNeedle(g, centre, at.Rotation, needle);
        if (rotorVisible && h.RotorOnTop == VariantTrue) DrawRotor(g, centre, rotor);
        return;
    }
    case 1: {
        // A MarkShape of 0 or less draws neither the mark nor its shadow.
        if (h.MarkShape <= 0) return;
        const MarkStyle mark{h.MarkShape, h.Width, h.MarkLength, radius, look};
        if (shadow)
            DrawHandMark(g, shadowAt, at.Rotation,
                         MarkStyle{h.MarkShape, h.Width, h.MarkLength, radius, look.Shadow()});
        DrawHandMark(g, centre, at.Rotation, mark);
        return;
    }
    case 2:
        if (shadow)
            DrawHandArc(g, shadowAt, at.ArcStart, at.Sweep,
                        ArcStyle{h.Width, radius, look.Shadow()});
        DrawHandArc(g, centre, at.ArcStart, at.Sweep, ArcStyle{h.Width, radius, look});
        return;
    default:
        return;
    }
}

} // namespace vgk::meter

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

const MeterPanelRecord& PanelOf(const Meter& m, std::int32_t index) {
    const MeterPanelRecord* p = m.PanelAt(index);
    if (!p) RaiseRuntimeError(9); // Subscript out of range
    return *p;
}

} // namespace

void Meter::DrawHandDigits(Graphics& g) {
    for (std::int32_t i = 0; i < HandNum && std::size_t(i) < Hands.size(); ++i) {
        const MeterHandRecord& h = Hands[std::size_t(i)];
        if (h.DigitalVisible != VariantTrue) continue;
        bool ok = false;
        const int decimals = h.DigitalDecimals.toInt(&ok);
        if (!ok) RaiseRuntimeError(13); // Type mismatch
        const QString text = FormatDecimals(h.Value, decimals);
        const MeterPanelRecord& p = PanelOf(*this, h.PanelID);
        const std::int32_t x = Nearest(p.Width * h.DigitalX + p.Left);
        const std::int32_t y = Nearest(p.Height * h.DigitalY + p.Top);
        if (h.DigitalFontID < 0 || std::size_t(h.DigitalFontID) >= Fonts.size())
            RaiseRuntimeError(9);
        std::shared_ptr<StdFont>& font = Fonts[std::size_t(h.DigitalFontID)];
        if (!font) font = std::make_shared<StdFont>();
        DrawTextAt(g, text, h.DigitalColor, *font, x, y, 1);
    }
}

void Meter::DrawHands(Graphics& g) {
    // From the last hand to the first, so that hand 0 lies on top. A hand with an empty range
    // has no angle for its value: it alone is left out.
    const std::int32_t count = std::min<std::int32_t>(HandNum, std::int32_t(Hands.size()));
    for (std::int32_t i = count - 1; i >= 0; --i) {
        const MeterHandRecord& h = Hands[std::size_t(i)];
        if (h.Min == h.Max) continue;
        DrawHand(g, h);
    }
}

void Meter::DrawHand(Graphics& g, const MeterHandRecord& h) {
    const MeterPanelRecord& p = PanelOf(*this, h.PanelID);
    const std::int32_t cx = Nearest(p.Width * p.OriginX) + p.Left;
    const std::int32_t cy = Nearest(p.Height * p.OriginY) + p.Top;
    const std::int32_t radius = Nearest(p.Width * h.Radius / 2);
    const std::int32_t sx = cx + h.ShadowWidth, sy = cy + h.ShadowWidth;
    const SweepPosition at =
        PositionOfValue(h.Value, h.Min, h.Max, h.StartAngle, h.SpanAngle, h.Direction);
    const bool shadow = h.ShadowWidth > 0;

    switch (h.Type) {
    case 0: {
        if (h.PictureImage) {
            DrawHandPicture(g, h.PictureImage.get(), cx, cy, h.PictureOriginX, h.PictureOriginY,
                            at.Rotation);
            return;
        }
        const bool rotor = h.RotorVisible == VariantTrue;
        auto drawRotor = [&] {
            DrawRotor(g, cx, cy, h.RotorWidth, h.RotorFillStartColor, h.RotorFillEndColor,
                      h.RotorGradientMode, h.RotorPictureImage.get(), h.BorderColor,
                      h.RotorBorderWidth, h.RotorReflectionStyle);
        };
        if (shadow) {
            DrawNeedle(g, at.Rotation, h.Shape, h.Width, radius, sx, sy, ShadowColor, ShadowColor,
                       0, ShadowColor, h.BorderWidth);
            if (rotor)
                DrawRotor(g, sx, sy, h.RotorWidth, ShadowColor, ShadowColor, 0, nullptr,
                          ShadowColor, h.RotorBorderWidth, 0);
        }
        if (rotor && h.RotorOnTop != VariantTrue) drawRotor();
        DrawNeedle(g, at.Rotation, h.Shape, h.Width, radius, cx, cy, h.FillStartColor,
                   h.FillEndColor, h.GradientMode, h.BorderColor, h.BorderWidth);
        if (rotor && h.RotorOnTop == VariantTrue) drawRotor();
        return;
    }
    case 1:
        if (h.MarkShape <= 0) return;
        if (shadow)
            DrawHandMark(g, at.Rotation, sx, sy, radius, h.Width, h.MarkLength, h.MarkShape,
                         ShadowColor, ShadowColor, 0, ShadowColor, h.BorderWidth);
        DrawHandMark(g, at.Rotation, cx, cy, radius, h.Width, h.MarkLength, h.MarkShape,
                     h.FillStartColor, h.FillEndColor, h.GradientMode, h.BorderColor,
                     h.BorderWidth);
        return;
    case 2:
        if (shadow)
            DrawHandArc(g, sx, sy, at.ArcStart, at.Sweep, h.Width, radius, ShadowColor, ShadowColor,
                        0, ShadowColor, h.BorderWidth);
        DrawHandArc(g, cx, cy, at.ArcStart, at.Sweep, h.Width, radius, h.FillStartColor,
                    h.FillEndColor, h.GradientMode, h.BorderColor, h.BorderWidth);
        return;
    default:
        return;
    }
}

} // namespace vgk::meter

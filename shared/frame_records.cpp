/*
 * Builds the record a new caption starts from: its box centred in the control (X and Y 0.5), flat
 * text, an 80 by 20 pixel box and a one-pixel flat border, with no shadow of text or box.
 */
#include "shared/frame_records.h"

namespace vgk {

CaptionRecord InitCaptionDefaults() {
    CaptionRecord c;
    c.Text = QStringLiteral("abcdefg");
    c.FontID = 0;
    c.X = 0.5;
    c.Y = 0.5;
    c.Color = ArgbColor(0xFF000000u);
    c.Angle = 0;
    c.AlignMode = std::int32_t(TextAlignMode::MiddleCenter);
    c.Width = 80;
    c.Height = 20;
    c.Style = std::int32_t(CaptionTextStyle::Flat);
    c.ShadowWidth = 0;
    c.BackFillStartColor = ArgbColor(0xFFD3D3D3u);
    c.BackFillEndColor = ArgbColor(0xFF808080u);
    c.BackGradientMode = 4;
    c.BackShadowWidth = 0;
    c.BorderColor = ArgbColor(0xFF000000u);
    c.BorderWidth = 1;
    c.BorderStyle = std::int32_t(CaptionBorderKind::Flat);
    // HitRect starts empty; DrawCaptions sets it before any double-click test can read it.
    c.HitRect = RectI{};
    return c;
}

} // namespace vgk

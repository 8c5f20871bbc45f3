// The frame, font and caption members of _Trend, bound by name.
#include "trend/trend_binding.h"

#include "platform/automation/stdpicture.h"
#include "shared/frame.h"
#include "shared/frame_host.h"

namespace vgk::trend {

namespace {

using Host = ControlFrameHost<Trend>;

// The surface's pass-through properties, which the Trend does not declare as members.
void BindPassThrough(TrendBuilder& b) {
    BindProperty(
        b, QStringLiteral("BackColor"),
        [](Trend& t) {
            Host h(t);
            return frame::get_BackColor(h);
        },
        [](Trend& t, std::uint32_t v) {
            Host h(t);
            frame::put_BackColor(h, v);
        });
    BindProperty(
        b, QStringLiteral("Enabled"),
        [](Trend& t) {
            Host h(t);
            return frame::get_Enabled(h) ? VariantTrue : VariantFalse;
        },
        [](Trend& t, std::int16_t v) {
            Host h(t);
            frame::put_Enabled(h, v != 0);
        });
    BindProperty(
        b, QStringLiteral("MouseIcon"),
        [](Trend& t) {
            Host h(t);
            return frame::get_MouseIcon(h);
        },
        [](Trend& t, std::shared_ptr<StdPicture> v) {
            Host h(t);
            frame::putref_MouseIcon(h, std::move(v));
        });
    BindProperty(
        b, QStringLiteral("MousePointer"),
        [](Trend& t) {
            Host h(t);
            return frame::get_MousePointer(h);
        },
        [](Trend& t, std::int32_t v) {
            Host h(t);
            frame::put_MousePointer(h, v);
        });
}

} // namespace

void BindFrameMembers(TrendBuilder& b) {
    BindPassThrough(b);

#define VGK_BIND(Name)                                                                             \
    BindProperty(b, QStringLiteral(#Name), &Trend::get_##Name, &Trend::put_##Name)
    VGK_BIND(AutoRedraw);
    VGK_BIND(BorderGradientMode);
    VGK_BIND(BorderShape);
    VGK_BIND(BorderMode);
    VGK_BIND(BorderWidth);
    VGK_BIND(BorderColor);
    VGK_BIND(BorderLight);
    VGK_BIND(BorderShadow);
    VGK_BIND(OutLineStyle);
    VGK_BIND(InLineStyle);
    VGK_BIND(OutLineWidth);
    VGK_BIND(InLineWidth);
    VGK_BIND(BackTransparent);
    VGK_BIND(GraphicSmooth);
    VGK_BIND(Effect);
    VGK_BIND(BackPictureFile);
    VGK_BIND(BackFillStartColor);
    VGK_BIND(BackFillEndColor);
    VGK_BIND(BackGradientMode);
    VGK_BIND(LibraryDescription);

    VGK_BIND(FontNum);
    VGK_BIND(FontID);

    VGK_BIND(CaptionNum);
    VGK_BIND(CaptionID);
    VGK_BIND(CaptionText);
    VGK_BIND(CaptionColor);
    VGK_BIND(CaptionFontID);
    VGK_BIND(CaptionX);
    VGK_BIND(CaptionY);
    VGK_BIND(CaptionAngle);
    VGK_BIND(CaptionAlignMode);
    VGK_BIND(CaptionWidth);
    VGK_BIND(CaptionHeight);
    VGK_BIND(CaptionStyle);
    VGK_BIND(CaptionShadowWidth);
    VGK_BIND(CaptionBackFillStartColor);
    VGK_BIND(CaptionBackFillEndColor);
    VGK_BIND(CaptionBackGradientMode);
    VGK_BIND(CaptionBackShadowWidth);
    VGK_BIND(CaptionBorderWidth);
    VGK_BIND(CaptionBorderColor);
    VGK_BIND(CaptionBorderStyle);
#undef VGK_BIND

    BindProperty(b, QStringLiteral("Font"), &Trend::get_Font, &Trend::putref_Font);
    BindProperty(b, QStringLiteral("BackPicture"), &Trend::get_BackPicture,
                 &Trend::putref_BackPicture);
    BindGetter(b, QStringLiteral("hDC"), &Trend::get_hDC);
    BindGetter(b, QStringLiteral("Image"), &Trend::get_Image);
}

} // namespace vgk::trend

// The frame, font-list and caption members of a control's member table, bound by name once for
// every control that carries the shared frame. The control declares them in its table and has
// the usual typed accessors (get_/put_ of the frame fields, counts and selectors, get_Font and
// putref_Font, get_hDC, get_Image); the surface's pass-through properties, the background
// picture and the caption fields go straight to the shared accessors.
#pragma once

#include "platform/automation/dispatch_bind.h"
#include "platform/automation/stdpicture.h"
#include "shared/captions.h"
#include "shared/frame.h"
#include "shared/frame_host.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

namespace vgk {

template <class C> void BindFrameProperties(DispatchBuilder<C>& b) {
    using Host = ControlFrameHost<C>;

    BindProperty(
        b, QStringLiteral("BackColor"),
        [](C& c) {
            Host h(c);
            return frame::get_BackColor(h);
        },
        [](C& c, std::uint32_t v) {
            Host h(c);
            frame::put_BackColor(h, v);
        });
    BindProperty(
        b, QStringLiteral("Enabled"),
        [](C& c) {
            Host h(c);
            return frame::get_Enabled(h) ? VariantTrue : VariantFalse;
        },
        [](C& c, std::int16_t v) {
            Host h(c);
            frame::put_Enabled(h, v != 0);
        });
    BindProperty(
        b, QStringLiteral("MouseIcon"),
        [](C& c) {
            Host h(c);
            return frame::get_MouseIcon(h);
        },
        [](C& c, std::shared_ptr<StdPicture> v) {
            Host h(c);
            frame::putref_MouseIcon(h, std::move(v));
        });
    BindProperty(
        b, QStringLiteral("MousePointer"),
        [](C& c) {
            Host h(c);
            return frame::get_MousePointer(h);
        },
        [](C& c, std::int32_t v) {
            Host h(c);
            frame::put_MousePointer(h, v);
        });
    BindProperty(
        b, QStringLiteral("BackPicture"),
        [](C& c) {
            Host h(c);
            return frame::get_BackPicture(h);
        },
        [](C& c, std::shared_ptr<StdPicture> v) {
            Host h(c);
            frame::putref_BackPicture(h, v);
        });

#define VGK_BIND_MEMBER(Name)                                                                      \
    BindProperty(b, QStringLiteral(#Name), &C::get_##Name, &C::put_##Name)
    VGK_BIND_MEMBER(AutoRedraw);
    VGK_BIND_MEMBER(BorderGradientMode);
    VGK_BIND_MEMBER(BorderShape);
    VGK_BIND_MEMBER(BorderMode);
    VGK_BIND_MEMBER(BorderWidth);
    VGK_BIND_MEMBER(BorderColor);
    VGK_BIND_MEMBER(BorderLight);
    VGK_BIND_MEMBER(BorderShadow);
    VGK_BIND_MEMBER(OutLineStyle);
    VGK_BIND_MEMBER(InLineStyle);
    VGK_BIND_MEMBER(OutLineWidth);
    VGK_BIND_MEMBER(InLineWidth);
    VGK_BIND_MEMBER(BackTransparent);
    VGK_BIND_MEMBER(GraphicSmooth);
    VGK_BIND_MEMBER(Effect);
    VGK_BIND_MEMBER(BackPictureFile);
    VGK_BIND_MEMBER(BackFillStartColor);
    VGK_BIND_MEMBER(BackFillEndColor);
    VGK_BIND_MEMBER(BackGradientMode);
    VGK_BIND_MEMBER(LibraryDescription);
    VGK_BIND_MEMBER(FontNum);
    VGK_BIND_MEMBER(FontID);
    VGK_BIND_MEMBER(CaptionNum);
    VGK_BIND_MEMBER(CaptionID);
#undef VGK_BIND_MEMBER
    BindProperty(b, QStringLiteral("Font"), &C::get_Font, &C::putref_Font);
    BindGetter(b, QStringLiteral("hDC"), &C::get_hDC);
    BindGetter(b, QStringLiteral("Image"), &C::get_Image);

#define VGK_BIND_CAPTION(Name, Type)                                                               \
    BindProperty(                                                                                  \
        b, QStringLiteral("Caption" #Name),                                                        \
        [](C& c) {                                                                                 \
            Host h(c);                                                                             \
            return frame::get_Caption##Name(h);                                                    \
        },                                                                                         \
        [](C& c, Type v) {                                                                         \
            Host h(c);                                                                             \
            frame::put_Caption##Name(h, v);                                                        \
        })
    VGK_BIND_CAPTION(Text, QString);
    VGK_BIND_CAPTION(Color, ArgbColor);
    VGK_BIND_CAPTION(FontID, std::int32_t);
    VGK_BIND_CAPTION(X, double);
    VGK_BIND_CAPTION(Y, double);
    VGK_BIND_CAPTION(Angle, double);
    VGK_BIND_CAPTION(AlignMode, std::int32_t);
    VGK_BIND_CAPTION(Width, std::int32_t);
    VGK_BIND_CAPTION(Height, std::int32_t);
    VGK_BIND_CAPTION(Style, std::int32_t);
    VGK_BIND_CAPTION(ShadowWidth, std::int32_t);
    VGK_BIND_CAPTION(BackFillStartColor, ArgbColor);
    VGK_BIND_CAPTION(BackFillEndColor, ArgbColor);
    VGK_BIND_CAPTION(BackGradientMode, std::int32_t);
    VGK_BIND_CAPTION(BackShadowWidth, std::int32_t);
    VGK_BIND_CAPTION(BorderWidth, std::int32_t);
    VGK_BIND_CAPTION(BorderColor, ArgbColor);
    VGK_BIND_CAPTION(BorderStyle, std::int32_t);
#undef VGK_BIND_CAPTION
}

} // namespace vgk

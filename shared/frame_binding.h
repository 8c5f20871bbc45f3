// The frame, font-list and caption members of a control's member table, bound by name once for
// every control built on FramedControl (shared/framed_control.h). The control declares them in
// its table with its own ids; the binding keeps what was declared. The surface's pass-through
// properties go straight to the shared accessors, every other member to the mixin's.
#pragma once

#include "platform/automation/dispatch_bind.h"
#include "platform/automation/stdpicture.h"
#include "shared/framed_control.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace vgk {

template <class C> void BindFrameProperties(DispatchBuilder<C>& b) {
    // Fails the build for a control that does not derive from FramedControl<C>, rather than at a
    // missing member further down.
    static_assert(std::is_base_of_v<FramedControl<C>, C>, "the control derives from FramedControl");

    // Each pass-through getter and setter fetches a host from the control on every call and goes
    // through the frame:: accessors, not through a member of C.
    BindProperty(
        b, QStringLiteral("BackColor"),
        [](C& c) {
            auto h = c.frameHost();
            return frame::get_BackColor(h);
        },
        [](C& c, std::uint32_t v) {
            auto h = c.frameHost();
            frame::put_BackColor(h, v);
        });
    BindProperty(
        b, QStringLiteral("Enabled"),
        [](C& c) {
            auto h = c.frameHost();
            // Enabled is exposed as a 16-bit automation boolean: true reads as VariantTrue, false
            // as VariantFalse.
            return frame::get_Enabled(h) ? VariantTrue : VariantFalse;
        },
        [](C& c, std::int16_t v) {
            auto h = c.frameHost();
            // Any nonzero value enables the control, not only VariantTrue.
            frame::put_Enabled(h, v != 0);
        });
    BindProperty(
        b, QStringLiteral("MouseIcon"),
        [](C& c) {
            auto h = c.frameHost();
            return frame::get_MouseIcon(h);
        },
        [](C& c, std::shared_ptr<StdPicture> v) {
            auto h = c.frameHost();
            // MouseIcon is assigned by reference (putref), and the picture pointer is moved on to
            // the accessor.
            frame::putref_MouseIcon(h, std::move(v));
        });
    BindProperty(
        b, QStringLiteral("MousePointer"),
        [](C& c) {
            auto h = c.frameHost();
            return frame::get_MousePointer(h);
        },
        [](C& c, std::int32_t v) {
            auto h = c.frameHost();
            frame::put_MousePointer(h, v);
        });

// The macro pastes the name both into the key string and into C::get_Name and C::put_Name, so each
// name below needs both methods on C under that exact spelling; it is undefined right after the
// list.
#define VGK_BIND_MEMBER(Name) BindProperty(b, QStringLiteral(#Name), &C::get_##Name, &C::put_##Name)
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
    VGK_BIND_MEMBER(CaptionText);
    VGK_BIND_MEMBER(CaptionColor);
    VGK_BIND_MEMBER(CaptionFontID);
    VGK_BIND_MEMBER(CaptionX);
    VGK_BIND_MEMBER(CaptionY);
    VGK_BIND_MEMBER(CaptionAngle);
    VGK_BIND_MEMBER(CaptionAlignMode);
    VGK_BIND_MEMBER(CaptionWidth);
    VGK_BIND_MEMBER(CaptionHeight);
    VGK_BIND_MEMBER(CaptionStyle);
    VGK_BIND_MEMBER(CaptionShadowWidth);
    VGK_BIND_MEMBER(CaptionBackFillStartColor);
    VGK_BIND_MEMBER(CaptionBackFillEndColor);
    VGK_BIND_MEMBER(CaptionBackGradientMode);
    VGK_BIND_MEMBER(CaptionBackShadowWidth);
    VGK_BIND_MEMBER(CaptionBorderWidth);
    VGK_BIND_MEMBER(CaptionBorderColor);
    VGK_BIND_MEMBER(CaptionBorderStyle);
#undef VGK_BIND_MEMBER
    // BackPicture and Font are object properties assigned by reference, hence putref_ setters
    // instead of put_.
    BindProperty(b, QStringLiteral("BackPicture"), &C::get_BackPicture, &C::putref_BackPicture);
    BindProperty(b, QStringLiteral("Font"), &C::get_Font, &C::putref_Font);
    // hWnd, hDC and Image are bound with a getter only, so they can be read but have no setter to
    // assign through.
    BindGetter(b, QStringLiteral("hWnd"), &C::get_hWnd);
    BindGetter(b, QStringLiteral("hDC"), &C::get_hDC);
    BindGetter(b, QStringLiteral("Image"), &C::get_Image);
}

} // namespace vgk

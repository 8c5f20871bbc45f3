// The run of properties every framed dial and display control declares between its element
// lists and the properties of its earlier version: the caption list, the control-wide members
// (library description, surface handles, fonts) and the frame, in their fixed order. A control's
// slot table splices it whole (JoinSlots), so the order and types stay one.
#pragma once

#include "platform/automation/dispatch_bind.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vgk {

inline constexpr PropertySlot FramedControlSlots[] = {
    {"CaptionBorderStyle", vbLong},
    {"CaptionBorderColor", vbLong},
    {"CaptionBorderWidth", vbLong},
    {"CaptionBackShadowWidth", vbLong},
    {"CaptionBackGradientMode", vbLong},
    {"CaptionBackFillEndColor", vbLong},
    {"CaptionBackFillStartColor", vbLong},
    {"CaptionShadowWidth", vbLong},
    {"CaptionStyle", vbLong},
    {"CaptionHeight", vbLong},
    {"CaptionWidth", vbLong},
    {"CaptionAlignMode", vbLong},
    {"CaptionAngle", vbDouble},
    {"CaptionY", vbDouble},
    {"CaptionX", vbDouble},
    {"CaptionFontID", vbLong},
    {"CaptionColor", vbLong},
    {"CaptionText", vbString},
    {"CaptionID", vbLong},
    {"CaptionNum", vbLong},
    {"LibraryDescription", vbString},
    {"Image", vbObject, PropertyAccess::ObjectReadOnly, "StdPicture"},
    {"hDC", vbLong, PropertyAccess::ReadOnly},
    {"hWnd", vbLong, PropertyAccess::ReadOnly},
    {"Font", vbObject, PropertyAccess::ObjectRef, "StdFont"},
    {"FontID", vbLong},
    {"FontNum", vbLong},
    {"BackGradientMode", vbLong},
    {"BackFillEndColor", vbLong},
    {"BackFillStartColor", vbLong},
    {"BackPictureFile", vbString},
    {"Effect", vbLong},
    {"GraphicSmooth", vbLong},
    {"BackTransparent", vbBoolean},
    {"InLineWidth", vbLong},
    {"OutLineWidth", vbLong},
    {"InLineStyle", vbLong},
    {"OutLineStyle", vbLong},
    {"BorderShadow", vbLong},
    {"BorderLight", vbLong},
    {"BorderColor", vbLong},
    {"BorderWidth", vbLong},
    {"BorderMode", vbLong},
    {"BorderShape", vbLong},
    {"BorderGradientMode", vbLong},
    {"MousePointer", vbLong, PropertyAccess::ReadWrite, "MousePointerConstants"},
    {"MouseIcon", vbObject, PropertyAccess::ObjectRef, "StdPicture"},
    {"Enabled", vbBoolean},
    {"BackColor", vbLong, PropertyAccess::ReadWrite, "OLE_COLOR"},
    {"AutoRedraw", vbBoolean},
};

// The slot tables joined in order, as one array.
template <std::size_t... N>
constexpr std::array<PropertySlot, (N + ...)> JoinSlots(const PropertySlot (&... parts)[N]) {
    std::array<PropertySlot, (N + ...)> out{};
    std::size_t i = 0;
    ((std::ranges::copy(parts, out.begin() + std::ptrdiff_t(i)), i += N), ...);
    return out;
}

} // namespace vgk

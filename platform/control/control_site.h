// ControlSite: what a container provides to the control it holds, and AmbientProperties, the
// control's typed view of the container's ambient values.
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace vgk {

class StdFont;

// Dispatch ids of the standard ambient properties.
inline constexpr std::int32_t DISPID_AMBIENT_BACKCOLOR = -701;
inline constexpr std::int32_t DISPID_AMBIENT_DISPLAYNAME = -702;
inline constexpr std::int32_t DISPID_AMBIENT_FONT = -703;
inline constexpr std::int32_t DISPID_AMBIENT_FORECOLOR = -704;
inline constexpr std::int32_t DISPID_AMBIENT_LOCALEID = -705;
inline constexpr std::int32_t DISPID_AMBIENT_MESSAGEREFLECT = -706;
inline constexpr std::int32_t DISPID_AMBIENT_SCALEUNITS = -707;
inline constexpr std::int32_t DISPID_AMBIENT_TEXTALIGN = -708;
inline constexpr std::int32_t DISPID_AMBIENT_USERMODE = -709;
inline constexpr std::int32_t DISPID_AMBIENT_UIDEAD = -710;
inline constexpr std::int32_t DISPID_AMBIENT_SHOWGRABHANDLES = -711;
inline constexpr std::int32_t DISPID_AMBIENT_SHOWHATCHING = -712;
inline constexpr std::int32_t DISPID_AMBIENT_DISPLAYASDEFAULT = -713;
inline constexpr std::int32_t DISPID_AMBIENT_SUPPORTSMNEMONICS = -714;
inline constexpr std::int32_t DISPID_AMBIENT_APPEARANCE = -716;
inline constexpr std::int32_t DISPID_AMBIENT_PALETTE = -726;
inline constexpr std::int32_t DISPID_AMBIENT_RIGHTTOLEFT = -732;

// The name of an ambient property ("UserMode" for -709), as AmbientChanged reports it; empty for
// an id that is not a standard ambient property.
QString AmbientPropertyName(std::int32_t dispid);

class ControlSite {
public:
    virtual ~ControlSite();

    // An ambient property by its dispatch id; nullopt when the container does not provide it
    // (the control then sees the standard default, see AmbientProperties).
    virtual std::optional<Variant> ambientProperty(std::int32_t dispid) = 0;
    // Asks whether the named property may change now; true allows the change.
    virtual bool canPropertyChange(const QString& name) = 0;
    // Reports that a property changed; an empty name reports that any property may have changed.
    virtual void propertyChanged(const QString& name) = 0;
    // Asks the container to show the control's persistent surface again.
    virtual void requestRepaint() = 0;
    // The control asks for a new size in pixels. True: the container agrees and the control takes
    // the size at once; false: the size stays.
    virtual bool requestExtent(int width, int height);
    // The control's MousePointer or MouseIcon changed: the container shows the new pointer.
    virtual void mousePointerChanged();
    // The control's Enabled changed: a disabled control receives no mouse or key input.
    virtual void enabledChanged();
};

// The ambient values a control sees through its site, each with the standard default when the
// container does not provide it or provides a value of the wrong type:
//   UserMode True, Font a new Arial 9 font, BackColor &H80000005, ForeColor &H80000008,
//   DisplayName "", LocaleID &H409, TextAlign 0, ShowGrabHandles True, ShowHatching True,
//   ScaleUnits "", MessageReflect, UIDead, DisplayAsDefault, SupportsMnemonics, RightToLeft False,
//   Appearance 1.
class AmbientProperties {
public:
    explicit AmbientProperties(ControlSite* site) : site_(site) {}

    bool get_UserMode() const;
    // A new font object with the container's values each time, so that a control that keeps it
    // (or keeps several) never changes the container's font or another entry by accident.
    std::shared_ptr<StdFont> get_Font() const;
    std::uint32_t get_BackColor() const;
    std::uint32_t get_ForeColor() const;
    QString get_DisplayName() const;
    std::int32_t get_LocaleID() const;
    std::int16_t get_TextAlign() const;
    bool get_ShowGrabHandles() const;
    bool get_ShowHatching() const;
    QString get_ScaleUnits() const;
    bool get_MessageReflect() const;
    bool get_UIDead() const;
    bool get_DisplayAsDefault() const;
    bool get_SupportsMnemonics() const;
    bool get_RightToLeft() const;
    std::int16_t get_Appearance() const;

    // The raw value of any ambient property, nullopt when the container does not provide it.
    std::optional<Variant> value(std::int32_t dispid) const;

private:
    ControlSite* site_;
};

} // namespace vgk

/*
 * Names the standard ambient dispatch ids, gives the optional ControlSite hooks their default
 * behaviour, and implements AmbientProperties. Each typed getter asks the site for the raw value
 * and passes it through Converted, which returns the getter's standard default when there is no
 * site, no value, an Empty or Null value, or a conversion that raises an AutomationError. Font is
 * handled apart: it clones the container's font or makes a new one.
 */
#include "platform/control/control_site.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/runtime/olecolor.h"

namespace vgk {

// Any id not listed here gives an empty string.
QString AmbientPropertyName(std::int32_t dispid) {
    switch (dispid) {
    case DISPID_AMBIENT_BACKCOLOR:
        return QStringLiteral("BackColor");
    case DISPID_AMBIENT_DISPLAYNAME:
        return QStringLiteral("DisplayName");
    case DISPID_AMBIENT_FONT:
        return QStringLiteral("Font");
    case DISPID_AMBIENT_FORECOLOR:
        return QStringLiteral("ForeColor");
    case DISPID_AMBIENT_LOCALEID:
        return QStringLiteral("LocaleID");
    case DISPID_AMBIENT_MESSAGEREFLECT:
        return QStringLiteral("MessageReflect");
    case DISPID_AMBIENT_SCALEUNITS:
        return QStringLiteral("ScaleUnits");
    case DISPID_AMBIENT_TEXTALIGN:
        return QStringLiteral("TextAlign");
    case DISPID_AMBIENT_USERMODE:
        return QStringLiteral("UserMode");
    case DISPID_AMBIENT_UIDEAD:
        return QStringLiteral("UIDead");
    case DISPID_AMBIENT_SHOWGRABHANDLES:
        return QStringLiteral("ShowGrabHandles");
    case DISPID_AMBIENT_SHOWHATCHING:
        return QStringLiteral("ShowHatching");
    case DISPID_AMBIENT_DISPLAYASDEFAULT:
        return QStringLiteral("DisplayAsDefault");
    case DISPID_AMBIENT_SUPPORTSMNEMONICS:
        return QStringLiteral("SupportsMnemonics");
    case DISPID_AMBIENT_APPEARANCE:
        return QStringLiteral("Appearance");
    case DISPID_AMBIENT_PALETTE:
        return QStringLiteral("Palette");
    case DISPID_AMBIENT_RIGHTTOLEFT:
        return QStringLiteral("RightToLeft");
    default:
        return {};
    }
}

ControlSite::~ControlSite() = default;
// By default every requested size is accepted.
bool ControlSite::requestExtent(int, int) {
    return true;
}
// The default hooks do nothing.
void ControlSite::mousePointerChanged() {}
void ControlSite::enabledChanged() {}

namespace {

// Converts an ambient value, falling back to the default when it is missing or does not convert.
template <class F, class T> T Converted(const std::optional<Variant>& v, T fallback, F convert) {
    // Only AutomationError is caught; any other exception from a conversion reaches the getter's
    // caller.
    if (!v || v->isEmpty() || v->isNull()) return fallback;
    try {
        return convert(*v);
    } catch (const AutomationError&) {
        return fallback;
    }
}

std::uint32_t ColorOf(const Variant& v) {
    return FromVariantAs<std::uint32_t>(v, vbLong);
}

} // namespace

std::optional<Variant> AmbientProperties::value(std::int32_t dispid) const {
    // With no site every getter falls back to its default.
    if (!site_) return std::nullopt;
    return site_->ambientProperty(dispid);
}

bool AmbientProperties::get_UserMode() const {
    return Converted(value(DISPID_AMBIENT_USERMODE), true,
                     [](const Variant& v) { return v.toBool(); });
}

std::shared_ptr<StdFont> AmbientProperties::get_Font() const {
    const auto v = value(DISPID_AMBIENT_FONT);
    // Only an object value that converts to a font is cloned; any other value, or none, gives a
    // new Arial 9 font.
    if (v && v->isObject()) {
        if (auto f = v->toFont()) return f->clone();
    }
    return StdFont::create(QStringLiteral("Arial"), 9.0);
}

std::uint32_t AmbientProperties::get_BackColor() const {
    return Converted(value(DISPID_AMBIENT_BACKCOLOR), vbWindowBackground, ColorOf);
}

std::uint32_t AmbientProperties::get_ForeColor() const {
    return Converted(value(DISPID_AMBIENT_FORECOLOR), vbWindowText, ColorOf);
}

QString AmbientProperties::get_DisplayName() const {
    return Converted(value(DISPID_AMBIENT_DISPLAYNAME), QString(),
                     [](const Variant& v) { return v.toString(); });
}

std::int32_t AmbientProperties::get_LocaleID() const {
    // 0x409 is the default locale listed in the header.
    return Converted(value(DISPID_AMBIENT_LOCALEID), std::int32_t(0x409),
                     [](const Variant& v) { return v.toLong(); });
}

std::int16_t AmbientProperties::get_TextAlign() const {
    return Converted(value(DISPID_AMBIENT_TEXTALIGN), std::int16_t(0),
                     [](const Variant& v) { return v.toInteger(); });
}

namespace {
bool BoolOf(const Variant& v) {
    return v.toBool();
}
} // namespace

bool AmbientProperties::get_ShowGrabHandles() const {
    return Converted(value(DISPID_AMBIENT_SHOWGRABHANDLES), true, BoolOf);
}
bool AmbientProperties::get_ShowHatching() const {
    return Converted(value(DISPID_AMBIENT_SHOWHATCHING), true, BoolOf);
}
QString AmbientProperties::get_ScaleUnits() const {
    return Converted(value(DISPID_AMBIENT_SCALEUNITS), QString(),
                     [](const Variant& v) { return v.toString(); });
}
bool AmbientProperties::get_MessageReflect() const {
    return Converted(value(DISPID_AMBIENT_MESSAGEREFLECT), false, BoolOf);
}
bool AmbientProperties::get_UIDead() const {
    return Converted(value(DISPID_AMBIENT_UIDEAD), false, BoolOf);
}
bool AmbientProperties::get_DisplayAsDefault() const {
    return Converted(value(DISPID_AMBIENT_DISPLAYASDEFAULT), false, BoolOf);
}
bool AmbientProperties::get_SupportsMnemonics() const {
    return Converted(value(DISPID_AMBIENT_SUPPORTSMNEMONICS), false, BoolOf);
}
bool AmbientProperties::get_RightToLeft() const {
    return Converted(value(DISPID_AMBIENT_RIGHTTOLEFT), false, BoolOf);
}
std::int16_t AmbientProperties::get_Appearance() const {
    // Appearance defaults to 1 when the container does not give a usable value.
    return Converted(value(DISPID_AMBIENT_APPEARANCE), std::int16_t(1),
                     [](const Variant& v) { return v.toInteger(); });
}

} // namespace vgk

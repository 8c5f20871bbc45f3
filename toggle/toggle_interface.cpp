// The automation interface of the Toggle: class identity, the member table of _Toggle (declared
// in its fixed order, then bound by name, the settings from their schema rows) and the events of
// __Toggle.
#include "platform/automation/dispatch_bind.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "shared/about.h"
#include "shared/page_standard_font.h"
#include "shared/framed_control.h"
#include "shared/setting_rows.h"
#include "toggle/page_ids.h"
#include "toggle/toggle.h"
#include "toggle/toggle_settings.h"

#include <QUuid>

#include <limits>

namespace vgk::toggle {

namespace {

using Builder = DispatchBuilder<Toggle>;
using T = Toggle;

constexpr std::int32_t Id(std::int32_t n) {
    // A property's dispatch id is this fixed base plus n. The method ids are written out in full
    // in DeclareMembers.
    return 0x68030000 + n;
}

// ---- the settings' rows -------------------------------------------------------------------------

void Redraw(T& t) {
    // The common hook of the drawing settings: redraw while AutoRedraw is True.
    t.RedrawIfAuto();
}
void ResetStyles(T& t) {
    // A change of ClickMode or of a line style redraws with the configured styles, dropping any
    // latched flip. Nothing happens while AutoRedraw is off.
    if (t.AutoRedraw) t.RedrawResetStyles();
}
void Timers(T& t) {
    // No user-mode test is needed here, because UpdateTimers stops both timers itself in design
    // mode.
    t.UpdateTimers();
}

} // namespace

const SettingSchema& ToggleSettings() {
    // The schema is built once, on first use.
    static const SettingSchema s = [] {
        SettingSchema s;
        const auto I16 = [](std::int16_t v) { return Variant(v); };
        constexpr auto Long = schema::Stored::Long;
        // Turning AutoRedraw on redraws at once; turning it off draws nothing.
        s.Boolean("AutoRedraw", &T::AutoRedraw, true)
            .then([](T& t) {
                if (t.AutoRedraw) t.RedrawToggle();
            })
            .reportOnly();
        // The range 0 to 3 covers exactly the BlinkMode cases that UpdateTimers handles.
        s.Other("BlinkMode", &T::BlinkMode, I16(0), Long).range(0, 3).then(Timers).silent();
        s.Other("BlinkRate", &T::BlinkRate, I16(0), Long).range(0, 65535).then(Timers).silent();
        // The range 0 to 2 covers exactly the ClickMode cases of DrawAfterClick.
        s.Other("ClickMode", &T::ClickMode, I16(0), Long).range(0, 2).then(ResetStyles).silent();
        s.Boolean("MouseControl", &T::MouseControl, true).silent();
        s.Other("IsOnTimer", &T::IsOnTimer, I16(0), Long).range(0, 65535).then(Timers).silent();
        s.Other("Library", &T::Library, I16(0), Long)
            .customCheck([](const T&, const T&, double v) {
                // Accepts the text mode, the built-in sets 1 to 43 and the custom 99. For example,
                // 44 and 98 fail the check.
                return (0 <= v && v <= LastBuiltInSet) || v == LibraryCustom;
            })
            .then([](T& t) {
                // Timers come first because blinking depends on text mode. The pictures load next,
                // so the redraw shows the new set.
                t.UpdateTimers();
                t.LoadLibraryPictures();
                t.RedrawIfAuto();
            })
            .silent();
        s.Boolean("SoundEnabled", &T::SoundEnabled, false).silent();
        s.Boolean("Stretch", &T::Stretch, false).then(Redraw).silent();
        // This row is marked byHand. The automation property Value is bound in BindSurface to
        // put_Value, which normalises, reports, updates timers and redraws on its own.
        s.Boolean("Value", &T::Value, false).byHand();
        // Each width is limited here to 0 to 1000, so through these rows the sum in WidthSum is at
        // most 3000. The bag stores values without these checks.
        s.Other("BorderWidth", &T::BorderWidth, I16(0), Long).range(0, 1000).then(Redraw).silent();
        s.Color("BorderColor", &T::BorderColor, std::uint32_t(ButtonFace)).then(Redraw).silent();
        s.Color("BorderLight", &T::BorderLight, 0xFFFFFF).then(Redraw).silent();
        s.Color("BorderShadow", &T::BorderShadow, std::uint32_t(ButtonShadow)).then(Redraw).silent();
        // The style is limited to 1 or 2, so through this row InLineStyle cannot become 0, the
        // value that makes ResizeHandling do nothing.
        s.Other("InLineStyle", &T::InLineStyle, I16(1), Long).range(1, 2).then(ResetStyles).silent();
        s.Other("InLineWidth", &T::InLineWidth, I16(0), Long).range(0, 1000).then(Redraw).silent();
        s.Other("OutLineStyle", &T::OutLineStyle, I16(1), Long)
            .range(1, 2)
            .then(ResetStyles)
            .silent();
        s.Other("OutLineWidth", &T::OutLineWidth, I16(1), Long).range(0, 1000).then(Redraw).silent();
        s.String("OffSound", &T::OffSound, QString()).silent();
        s.Double("OffCaptionX", &T::OffCaptionX, 0.5).then(Redraw).silent();
        s.Double("OffCaptionY", &T::OffCaptionY, 0.5).then(Redraw).silent();
        s.Other("OffForeColor", &T::OffForeColor, I16(0), Long)
            .then([](T& t) {
                // OffForeColor redraws through ResizeHandling, so it also raises Resize and does
                // nothing while InLineStyle is 0. OnForeColor uses the plain Redraw hook.
                if (t.AutoRedraw) t.ResizeHandling();
            })
            .silent();
        s.String("OffCaption", &T::OffCaption, QStringLiteral("OFF")).then(Redraw).silent();
        s.Color("OffBackColor", &T::OffBackColor, std::uint32_t(ButtonFace)).then(Redraw).silent();
        s.String("OnCaption", &T::OnCaption, QStringLiteral("ON")).then(Redraw).silent();
        s.Other("OnForeColor", &T::OnForeColor, I16(0), Long).then(Redraw).silent();
        s.Color("OnBackColor", &T::OnBackColor, std::uint32_t(ButtonFace)).then(Redraw).silent();
        s.String("OnSound", &T::OnSound, QString()).silent();
        s.Double("OnCaptionX", &T::OnCaptionX, 0.5).then(Redraw).silent();
        s.Double("OnCaptionY", &T::OnCaptionY, 0.5).then(Redraw).silent();
        return s;
    }();
    return s;
}

const SettingSchema& UnsavedSettings() {
    static const SettingSchema s = [] {
        SettingSchema s;
        // LibraryDescription is not in ReadOrder and is not written by the bag. Setting it runs
        // LoadFromLibrary with the new text and discards that call's result.
        s.String("LibraryDescription", &T::LibraryDescription, QString())
            .then([](T& t) { t.LoadFromLibrary(t.LibraryDescription); })
            .silent();
        return s;
    }();
    return s;
}

const QStringList& ReadOrder() {
    // ReadProperties visits keys in this order. Library must come before OnPicture and OffPicture,
    // because those two keys are read only when Library is 99.
    static const QStringList keys = {
        "Enabled",      "Font",         "MouseIcon",    "MousePointer", "AutoRedraw",
        "BlinkMode",    "BlinkRate",    "ClickMode",    "MouseControl", "IsOnTimer",
        "Library",      "SoundEnabled", "Stretch",      "Value",        "BorderColor",
        "BorderLight",  "BorderShadow", "BorderWidth",  "InLineStyle",  "InLineWidth",
        "OutLineStyle", "OutLineWidth", "OffBackColor", "OffCaption",   "OffCaptionX",
        "OffCaptionY",  "OffForeColor", "OffSound",     "OnBackColor",  "OnCaption",
        "OnCaptionX",   "OnCaptionY",   "OnForeColor",  "OnSound",      "OnPicture",
        "OffPicture"};
    return keys;
}

namespace {

// ---- Declaration --------------------------------------------------------------------------------

enum class Access : std::uint8_t { ReadWrite, ReadOnly, ObjectRef, ObjectReadOnly };

// One property's declaration: name, dispatch id, type, kind of access and an optional type name
// for the type library.
struct Slot {
    const char* name;
    std::int32_t id;
    VarType type;
    Access access = Access::ReadWrite;
    const char* typeName = nullptr;
};

constexpr VarType L = vbLong, D = vbDouble, S = vbString, B = vbBoolean, O = vbObject;
// The type name given to colour properties.
constexpr const char* Ole = "OLE_COLOR";

// The properties in the order of the interface.
constexpr Slot kProperties[] = {
    {"AutoRedraw", Id(0x25), B},
    {"Enabled", DISPID_ENABLED, B},
    {"ClickMode", Id(0x24), L},
    {"MouseControl", Id(0x23), B},
    {"BorderWidth", Id(0x22), L},
    {"BorderColor", Id(0x21), L, Access::ReadWrite, Ole},
    {"OutLineStyle", Id(0x20), L},
    {"InLineStyle", Id(0x1F), L},
    {"BorderLight", Id(0x1E), L, Access::ReadWrite, Ole},
    {"BorderShadow", Id(0x1D), L, Access::ReadWrite, Ole},
    {"OutLineWidth", Id(0x1C), L},
    {"InLineWidth", Id(0x1B), L},
    {"OnPicture", Id(0x1A), O, Access::ObjectRef, "StdPicture"},
    {"OffPicture", Id(0x19), O, Access::ObjectRef, "StdPicture"},
    {"OnSound", Id(0x18), S},
    {"OffSound", Id(0x17), S},
    {"OnCaptionX", Id(0x16), D},
    {"OnCaptionY", Id(0x15), D},
    {"OnCaption", Id(0x14), S},
    {"OnForeColor", Id(0x13), L, Access::ReadWrite, Ole},
    {"OnBackColor", Id(0x12), L, Access::ReadWrite, Ole},
    {"OffCaptionX", Id(0x11), D},
    {"OffCaptionY", Id(0x10), D},
    {"OffForeColor", Id(0x0F), L, Access::ReadWrite, Ole},
    {"OffCaption", Id(0x0E), S},
    {"OffBackColor", Id(0x0D), L, Access::ReadWrite, Ole},
    {"Font", DISPID_FONT, O, Access::ObjectRef, "StdFont"},
    {"BlinkMode", Id(0x0C), L},
    {"BlinkRate", Id(0x0B), L},
    {"IsOnTimer", Id(0x0A), L},
    {"Library", Id(0x09), L},
    {"Stretch", Id(0x08), B},
    {"SoundEnabled", Id(0x07), B},
    {"Value", Id(0x06), B},
    {"MouseIcon", Id(0x05), O, Access::ObjectRef, "StdPicture"},
    {"MousePointer", Id(0x04), L, Access::ReadWrite, "MousePointerConstants"},
    {"hWnd", Id(0x03), L, Access::ReadOnly},
    {"hDC", Id(0x02), L, Access::ReadOnly},
    {"Image", Id(0x01), O, Access::ObjectReadOnly, "StdPicture"},
    {"LibraryDescription", Id(0x00), S},
};

void DeclareProperty(Builder& b, const Slot& p) {
    const QString name = QString::fromLatin1(p.name);
    // Read-only slots get only a getter. Object-reference slots get a PropertyPutRef setter, and
    // the rest get PropertyPut; the type name goes on both entries.
    const bool readOnly = p.access == Access::ReadOnly || p.access == Access::ObjectReadOnly;
    DispEntry& get = b.declare(p.id, name, DispKind::PropertyGet, p.type, {}, readOnly);
    if (p.typeName) get.typeName = QString::fromLatin1(p.typeName);
    if (readOnly) return;
    const DispKind setKind =
        p.access == Access::ObjectRef ? DispKind::PropertyPutRef : DispKind::PropertyPut;
    DispEntry& set = b.declare(p.id, name, setKind, p.type);
    if (p.typeName) set.typeName = QString::fromLatin1(p.typeName);
}

void DeclareMembers(Builder& b) {
    const auto M = DispKind::Method;
    // The three methods are declared before the properties.
    b.declare(0x60030026, QStringLiteral("ShowAbout"), M, vbEmpty);
    b.declare(0x60030027, QStringLiteral("LoadFromLibrary"), M, vbLong,
              {DispParam{QStringLiteral("Description"), vbString}});
    b.declare(0x60030028, QStringLiteral("Refresh"), M, vbEmpty);
    for (const Slot& p : kProperties)
        DeclareProperty(b, p);
}

// ---- Binding ------------------------------------------------------------------------------------

void BindMethods(Builder& b) {
    BindMethod(b, QStringLiteral("ShowAbout"), [](T&, DispCall&) {
        // ShowAbout ignores the control and its arguments and returns Empty.
        ShowAbout();
        return Variant();
    });
    BindMethod(b, QStringLiteral("LoadFromLibrary"),
               [](T& t, DispCall& c) { return Variant(t.LoadFromLibrary(c.str(0))); });
    BindMethod(b, QStringLiteral("Refresh"), [](T& t, DispCall&) {
        t.Refresh();
        return Variant();
    });
}

// The surface's own settings and the pictures.
void BindSurface(Builder& b) {
    // Enabled is read as a Variant Boolean and written as a 16-bit value, where any nonzero value
    // enables the control. Each setter in this group reports its property by name after storing
    // it.
    BindProperty(
        b, QStringLiteral("Enabled"),
        [](T& t) { return t.get_Enabled() ? VariantTrue : VariantFalse; },
        [](T& t, std::int16_t v) {
            t.put_Enabled(v != 0);
            t.PropertyChanged(QStringLiteral("Enabled"));
        });
    BindProperty(
        b, QStringLiteral("MouseIcon"), [](T& t) { return t.get_MouseIcon(); },
        [](T& t, std::shared_ptr<StdPicture> v) {
            t.putref_MouseIcon(std::move(v));
            t.PropertyChanged(QStringLiteral("MouseIcon"));
        });
    BindProperty(
        b, QStringLiteral("MousePointer"), [](T& t) { return std::int32_t(t.get_MousePointer()); },
        [](T& t, std::int32_t v) {
            // Values that do not fit in 16 bits raise the same run-time error that WidthSum raises
            // for Overflow. For example, 40000 raises, while 99 reaches put_MousePointer.
            if (v < std::numeric_limits<std::int16_t>::min() ||
                v > std::numeric_limits<std::int16_t>::max())
                RaiseRuntimeError(6);
            t.put_MousePointer(std::int16_t(v));
            t.PropertyChanged(QStringLiteral("MousePointer"));
        });
    // putref_Font reports Font itself and redraws while AutoRedraw is True.
    BindProperty(b, QStringLiteral("Font"), [](T& t) { return t.get_Font(); }, &T::putref_Font);
    BindGetter(b, QStringLiteral("hWnd"), [](T& t) { return std::int32_t(t.hWnd()); });
    BindGetter(b, QStringLiteral("hDC"), [](T& t) { return std::int32_t(t.hDC()); });
    BindGetter(b, QStringLiteral("Image"), [](T& t) { return t.ImagePicture(); });
    // Value and the pictures are bound to the setters with their own rules: normalising, and
    // accepting pictures only while Library is 99.
    BindProperty(b, QStringLiteral("Value"), &T::get_Value, &T::put_Value);
    BindProperty(b, QStringLiteral("OnPicture"), &T::get_OnPicture, &T::putref_OnPicture);
    BindProperty(b, QStringLiteral("OffPicture"), &T::get_OffPicture, &T::putref_OffPicture);
}

} // namespace

std::vector<QUuid> TogglePageIds() {
    // The property pages are listed in the order they are offered.
    return {pageVGK::classIdentity().classId, PageLibraryId, PageGeneralId, PageBackGroundId,
            PageValueId, StandardFontPage::classIdentity().classId};
}

// ---- Identity -----------------------------------------------------------------------------------

const ClassIdentity& Toggle::classIdentity() {
    // The identity is built once, on first use.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::Control;
        id.className = QStringLiteral("Toggle");
        id.classId = QUuid(QStringLiteral("{6ADFDC49-1AAA-11D4-A9AC-B761E1FFB47A}"));
        id.progId = QStringLiteral("vgkToggle.Toggle");
        id.typeLibName = QStringLiteral("vgkToggle");
        id.typeLibId = QUuid(QStringLiteral("{C4A81F26-7D3E-4B95-8E02-9F6B1D5A7C48}"));
        id.typeLibMajor = 3;
        id.typeLibMinor = 0;
        id.typeLibLocale = 0x409;
        id.defaultInterfaceName = QStringLiteral("_Toggle");
        id.defaultInterfaceId = QUuid(QStringLiteral("{2F6D9A43-B15C-4E87-A3D1-7C08E4B62F95}"));
        id.eventInterfaceName = QStringLiteral("__Toggle");
        id.eventInterfaceId = QUuid(QStringLiteral("{93B7E205-4C68-4A1F-9D5E-B2A07F3C8E16}"));
        id.propertyPages = TogglePageIds();
        id.description = QStringLiteral("vgk Toggle Control 3.0");
        return id;
    }();
    return identity;
}

const DispatchTable& Toggle::Table() {
    // The table is built once: every member is declared first, then the methods, the surface
    // properties, the saved setting rows and finally the unsaved rows are bound.
    static const DispatchTable table = [] {
        DispatchTable t;
        Builder b(t);
        DeclareMembers(b);
        BindMethods(b);
        BindSurface(b);
        schema::BindSettingRows(b, ToggleSettings());
        schema::BindSettingRows(b, UnsavedSettings());
        return t;
    }();
    return table;
}

// ---- Events -------------------------------------------------------------------------------------

std::vector<EventDesc> Toggle::Events() {
    // Resize and Change come first, with ids 1 and 2, followed by the standard input events.
    std::vector<EventDesc> events{
        {EventResize, QStringLiteral("Resize"), {}},
        {EventChange, QStringLiteral("Change"), {}},
    };
    for (EventDesc& e : StandardInputEvents(StandardEvents))
        events.push_back(std::move(e));
    return events;
}

} // namespace vgk::toggle

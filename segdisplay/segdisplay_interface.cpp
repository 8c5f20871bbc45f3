// The automation interface of the SegDisplay: class identity, the member table of _SegDisplay
// (declared in its fixed order, then bound by name) and the events of __SegDisplay.
#include "segdisplay/segdisplay.h"

#include "platform/automation/events.h"
#include "platform/automation/stdpicture.h"
#include "platform/forms/msgbox.h"
#include "segdisplay/cluster_list.h"
#include "shared/about.h"
#include "shared/discarded.h"
#include "shared/frame_binding.h"
#include "platform/automation/dispatch_bind.h"
#include "shared/framed_slots.h"

#include <QUuid>

#include <iterator>

namespace vgk::segdisplay {

namespace {

using Builder = DispatchBuilder<SegDisplay>;

using Access = PropertyAccess;
using Slot = PropertySlot;

// These are short names for the slot types used in the tables below.
constexpr VarType L = vbLong, D = vbDouble, S = vbString, B = vbBoolean, O = vbObject;

// Property n is PropertyIdBase + n, in rising order.
constexpr PropertySlot kElementSlots[] = {
    // 0x00 - 0x1B: the LED clusters
    {"AlphaText", S},
    {"Value", D},
    {"LEDBitNum", L},
    {"Decimals", L},
    {"HSpace", L},
    {"DecimalYOffset", L},
    {"DecimalXOffset", L},
    {"DecimalSize", L},
    {"DecimalShape", L},
    {"SegmentSeparation", L},
    {"InSegmentWidth", L},
    {"SegmentWidth", L},
    {"LedY", D},
    {"LedX", D},
    {"LedWidth", L},
    {"LedHeight", L},
    {"ItalicAngle", L},
    {"BlinkRate", L},
    {"BlinkEnabled", B},
    {"PlusMinusMode", L},
    {"LeadingZeros", B},
    {"DateType", L},
    {"Mode", L},
    {"LedType", L},
    {"LedOffColor", L},
    {"LedOnColor", L},
    {"LEDClusterID", L},
    {"LEDClusterNum", L},
};

// Then the shared run (shared/framed_slots.h), then the earlier version's properties.
constexpr PropertySlot kEarlierSlots[] = {
    {"AdjustMode", L},
    {"Italic", B},
    {"PlusMinuMode", L},
    {"BackPicture", O, Access::ObjectRef, "StdPicture"},
};

// Property n is PropertyIdBase + n, in rising order.
constexpr auto kProperties = JoinSlots(kElementSlots, FramedControlSlots, kEarlierSlots);
// The 28 cluster slots (0x00 to 0x1B), the shared run and the 4 earlier slots must add up to 0x52
// entries, or compilation stops. AlphaText is 0x68030000, LEDClusterNum 0x6803001B, and
// BackPicture, the last entry, 0x68030051.
constexpr std::int32_t kLastProperty = 0x51;
static_assert(std::size(kProperties) == std::size_t(kLastProperty + 1));

// Builds one parameter description from a Latin-1 name and its type.
DispParam P(const char* name, VarType type) {
    return DispParam{QString::fromLatin1(name), type};
}

// The fixed member order: the methods, then the properties from the highest id down.
void DeclareMembers(Builder& b) {
    // The method ids continue right after the last property, from 0x60030052 to 0x60030055.
    // ShowAbout takes the standard about-box id instead.
    const auto M = DispKind::Method;
    b.declare(0x60030052, QStringLiteral("RunClock"), M, vbEmpty, {P("Flag", vbBoolean)});
    b.declare(DISPID_ABOUTBOX, QStringLiteral("ShowAbout"), M, vbEmpty);
    b.declare(0x60030053, QStringLiteral("LoadFromLibrary"), M, vbLong,
              {P("description", vbString)});
    b.declare(0x60030054, QStringLiteral("vgkRedraw"), M, vbEmpty);
    b.declare(0x60030055, QStringLiteral("vgkRedrawDynamic"), M, vbEmpty);
    // The properties are declared from 0x51 down to 0, so BackPicture comes first and AlphaText
    // last.
    for (std::int32_t n = kLastProperty; n >= 0; --n)
        DeclarePropertySlot(b, PropertyIdBase + n, kProperties[n]);
}

// Binding by name works only for members that DeclareMembers has already declared, so Table calls
// it second.
void BindMethods(Builder& b) {
    BindMethod(b, QStringLiteral("RunClock"), [](SegDisplay& d, DispCall& c) {
        d.RunClock(c.arg(0).toBoolean());
        return Variant();
    });
    BindMethod(b, QStringLiteral("ShowAbout"), [](SegDisplay&, DispCall&) {
        ShowAbout();
        return Variant();
    });
    // The Long that LoadFromLibrary returns is handed back to the caller as the call's result.
    BindMethod(b, QStringLiteral("LoadFromLibrary"),
               [](SegDisplay& d, DispCall& c) { return Variant(d.LoadFromLibrary(c.str(0))); });
    BindMethod(b, QStringLiteral("vgkRedraw"), [](SegDisplay& d, DispCall&) {
        d.vgkRedraw();
        return Variant();
    });
    BindMethod(b, QStringLiteral("vgkRedrawDynamic"), [](SegDisplay& d, DispCall&) {
        d.vgkRedrawDynamic();
        return Variant();
    });
}

// The discarded properties but BackPicture (a frame member): each reads as 0 or False and its
// setter only shows its message.
struct DiscardedProperty {
    const char* name;
    VarType type;
    const char* replacement; // nullptr: the message names none
};
// AdjustMode has no replacement, so its setter shows a plain message box instead of the shared
// one.
constexpr DiscardedProperty kDiscarded[] = {
    {"PlusMinuMode", vbLong, "PlusMinusMode"},
    {"Italic", vbBoolean, "ItalicAngle"},
    {"AdjustMode", vbLong, nullptr},
};

// Each discarded name must already be declared as a property get with the same type, which
// Q_ASSERT checks. The getter and setter are then bound under that declared id.
void BindDiscarded(Builder& b) {
    for (const DiscardedProperty& p : kDiscarded) {
        const QString name = QString::fromLatin1(p.name);
        const DispEntry* declared = b.table().findByName(name, DispKind::PropertyGet);
        Q_ASSERT(declared && declared->type == p.type);
        const std::int32_t id = declared->id;
        const VarType type = p.type;
        const char* replacement = p.replacement;
        // Only the type is captured. A Boolean reads as VariantFalse, and anything else reads as
        // Long 0.
        b.get(id, name, type, [type](SegDisplay&, DispCall&) {
            return type == vbBoolean ? Variant::fromBoolean(VariantFalse)
                                     : Variant(std::int32_t(0));
        });
        // The setter ignores the value it is given. The name is captured by value, and replacement
        // points into kDiscarded, whose literals live for the whole program.
        b.put(id, name, type, [name, replacement](SegDisplay&, DispCall&) {
            if (replacement)
                ShowDiscardedProperty(name, {QString::fromLatin1(replacement)});
            else
                MsgBox(name + QStringLiteral(
                                  " property has already been discarded for this new version"),
                       vbOKOnly);
            return Variant();
        });
    }
}

} // namespace

// ---- Identity -----------------------------------------------------------------------------------

const ClassIdentity& SegDisplay::classIdentity() {
    // Built once on the first call and shared by every later caller.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::Control;
        id.className = QStringLiteral("SegDisplay");
        id.classId = QUuid(QStringLiteral("{77F620E8-D0AE-41C2-B3EB-D82FFA82F25F}"));
        id.progId = QStringLiteral("vgkSegDisplay.SegDisplay");
        id.typeLibName = QStringLiteral("vgkSegDisplay");
        id.typeLibId = QUuid(QStringLiteral("{C8A41E26-3B5F-4D92-8E07-6F1B9D3A2C54}"));
        id.typeLibMajor = 7;
        id.typeLibMinor = 0;
        id.typeLibLocale = 0x409;
        id.defaultInterfaceName = QStringLiteral("_SegDisplay");
        id.defaultInterfaceId = QUuid(QStringLiteral("{91D6F3B8-4C2A-4E71-A5D9-0B8E7C3F1A62}"));
        id.eventInterfaceName = QStringLiteral("__SegDisplay");
        id.eventInterfaceId = QUuid(QStringLiteral("{2F7A8D5C-E194-4B36-9C0E-5A3D1B7F6E48}"));
        id.description = QStringLiteral("vgk SegDisplay Control 7.0");
        // Tab order: pageVGK, pageLibrary, pageBackGround, pageLED, pageCaption, pageFont.
        id.propertyPages = {QUuid(QStringLiteral("{7C0E5A3B-2D91-4F6E-B8A4-3E1D9C07F5B2}")),
                            QUuid(QStringLiteral("{B6F1C3D5-2A49-4E8B-8C17-5D0E9F3A6B24}")),
                            QUuid(QStringLiteral("{0AA2C78F-9A7E-45A8-96B8-7B74F3F84AAE}")),
                            QUuid(QStringLiteral("{8D3E6B2A-51C4-4F7D-9A08-E6C2B4F1D937}")),
                            QUuid(QStringLiteral("{22636162-0FAA-4490-875F-80FF1C7CAC9A}")),
                            QUuid(QStringLiteral("{3F057C45-CC24-439F-B454-3EBD02DA65BF}"))};
        return id;
    }();
    return identity;
}

// The table is built once. Declarations come first because every bind step, and the assertion in
// BindDiscarded, looks members up by name among them.
const DispatchTable& SegDisplay::Table() {
    static const DispatchTable table = [] {
        DispatchTable t;
        Builder b(t);
        DeclareMembers(b);
        BindMethods(b);
        BindFrameProperties(b);
        BindClusterMembers(b);
        BindDiscarded(b);
        return t;
    }();
    return table;
}

std::vector<EventDesc> SegDisplay::Events() {
    // Resize comes first with id 1, followed by the standard input events in the order
    // StandardInputEvents yields them.
    std::vector<EventDesc> events{{EventResize, QStringLiteral("Resize"), {}}};
    for (EventDesc& e : StandardInputEvents(StandardEvents))
        events.push_back(std::move(e));
    return events;
}

} // namespace vgk::segdisplay

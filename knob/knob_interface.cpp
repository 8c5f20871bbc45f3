// The automation interface of the Knob: class identity, the member table of _Knob (declared in
// its fixed order, then bound by name), the events of __Knob and the properties kept from the
// earlier version.
#include "knob/knob.h"
#include "knob/knob_lists.h"
#include "knob/knob_pages.h"

#include "platform/automation/dispatch_bind.h"
#include "platform/automation/events.h"
#include "platform/automation/stdpicture.h"
#include "platform/forms/msgbox.h"
#include "shared/about.h"
#include "shared/discarded.h"
#include "shared/discarded_binding.h"
#include "shared/frame_binding.h"
#include "shared/framed_slots.h"

#include <QUuid>

#include <iterator>

namespace vgk::knob {

namespace {

using Builder = DispatchBuilder<Knob>;
using A = PropertyAccess;

// Short aliases for the variant types, so that each row of the slot tables below fits on one line.
constexpr VarType L = vbLong, D = vbDouble, S = vbString, B = vbBoolean, O = vbObject;

// Property n has the id PropertyIdBase + n, in rising order; the interface declares them from
// 0xA4 down to 0x00, then AnnularWidthMode (0xA8). 0xA5 - 0xA7 are the methods' numbers.
constexpr PropertySlot kElementSlots[] = {
    // 0x00 - 0x26: tic sets and annulars
    {"TicShadowWidth", L},
    {"TicBorderColor", L},
    {"TicBorderWidth", L},
    {"TicGradientMode", L},
    {"TicFillEndColor", L},
    {"TicFillStartColor", L, A::ReadWriteInOut},
    {"TicDirection", L},
    {"TicShape", L},
    {"TicMajorVisible", B},
    {"TicMajorNum", L},
    {"TicSpanAngle", D},
    {"TicStartAngle", D},
    {"TicNumberRotateEnabled", B},
    {"TicNumberFormat", S},
    {"TicMinNumber", D},
    {"TicMaxNumber", D},
    {"TicNumberRadius", D},
    {"TicLineRadius", D},
    {"TicNumerical", B},
    {"TicNumberFontID", L},
    {"TicNumberColor", L},
    {"TicLineLength", L},
    {"TicLineWidth", L},
    {"TicLineNum", L},
    {"TicID", L},
    {"TicNum", L},
    {"AnnularShadowWidth", L},
    {"AnnularBorderColor", L},
    {"AnnularBorderWidth", L},
    {"AnnularEndWidth", L},
    {"AnnularStartWidth", L},
    {"AnnularRadius", D},
    {"AnnularGradientMode", L},
    {"AnnularFillEndColor", L},
    {"AnnularFillStartColor", L, A::ReadWriteInOut},
    {"AnnularSpanAngle", D},
    {"AnnularStartAngle", D},
    {"AnnularID", L},
    {"AnnularNum", L},
    // 0x27 - 0x47: mark, rotor, body
    {"MarkPictureFile", S},
    {"MarkGradientRotated", B},
    {"MarkShadowWidth", L},
    {"MarkBorderColor", L},
    {"MarkBorderWidth", L},
    {"MarkGradientMode", L},
    {"MarkFillEndColor", L},
    {"MarkFillStartColor", L},
    {"MarkShape", L},
    {"MarkRadius", D},
    {"MarkWidth", L},
    {"MarkHeight", L},
    {"RotorReflectionStyle", L},
    {"RotorVisible", B},
    {"RotorWidth", L},
    {"RotorPictureFile", S},
    {"RotorShadowWidth", L},
    {"RotorBorderColor", L},
    {"RotorBorderWidth", L},
    {"RotorGradientMode", L},
    {"RotorFillEndColor", L},
    {"RotorFillStartColor", L},
    {"KnobPictureFile", S},
    {"KnobGradientRotated", B},
    {"KnobShadowWidth", L},
    {"KnobBorderColorARGB", L},
    {"KnobBorderWidth", L},
    {"KnobGradientMode", L},
    {"KnobFillEndColor", L},
    {"KnobFillStartColor", L},
    {"KnobShape", L},
    {"KnobWidth", L},
    {"KnobHeight", L},
    // 0x48 - 0x58: readout and value model
    {"DigitalVisible", B},
    {"DigitalColorARGB", D},
    {"DigitalDecimals", L},
    {"DigitalFontID", L},
    {"DigitalY", D},
    {"DigitalX", D},
    {"MouseControl", L},
    {"SnapValue", D},
    {"SnapEnabled", B},
    {"Value", D},
    {"ValuePerTurn", D},
    {"StartAngle", D},
    {"Direction", L},
    {"Max", D},
    {"Min", D},
    {"OriginY", D},
    {"OriginX", D},
};

// Then the shared run (shared/framed_slots.h, 0x59 - 0x8A), then the earlier version's
// properties.
constexpr PropertySlot kEarlierSlots[] = {
    // 0x8B - 0xA4: the earlier version's properties
    {"MarkPicture", O, A::ObjectRef, "StdPicture"},
    {"MarkStyle", L},
    {"MarkInner", D},
    {"MarkOuter", D},
    {"MarkColor", L, A::ReadWrite, "OLE_COLOR"},
    {"HandWidth", D},
    {"HandAppear", L},
    {"HandRadius", D},
    {"HandPicture", O, A::ObjectRef, "StdPicture"},
    {"HandColor", L, A::ReadWrite, "OLE_COLOR"},
    {"HandStyle", L},
    {"KnobVisible", B},
    {"KnobRadius", D},
    {"KnobBorderColor", L, A::ReadWrite, "OLE_COLOR"},
    {"KnobBorderShadow", L, A::ReadWrite, "OLE_COLOR"},
    {"KnobBorderLight", L, A::ReadWrite, "OLE_COLOR"},
    {"KnobColor", L, A::ReadWrite, "OLE_COLOR"},
    {"DigitalColor", L, A::ReadWrite, "OLE_COLOR"},
    {"FramePicture", O, A::ObjectRef, "StdPicture"},
    {"FrameColor", L, A::ReadWrite, "OLE_COLOR"},
    {"FrameStyle", L},
    {"FrameRight", D},
    {"FrameBottom", D},
    {"FrameTop", D},
    {"FrameLeft", D},
    {"BackPicture", O, A::ObjectRef, "StdPicture"},
};
// Property n is entry n of this joined array, so its id is PropertyIdBase + n. Adding, removing or
// moving an entry in any of the three parts shifts the ids of every property after it.
constexpr auto kProperties = JoinSlots(kElementSlots, FramedControlSlots, kEarlierSlots);
// The highest property number held in kProperties; DeclareMembers counts down from it.
constexpr std::int32_t kLastDeclared = 0xA4;
// AnnularWidthMode lies outside the contiguous run, after 0xA5 - 0xA7. Those three numbers serve
// as the low parts of the three method ids, so AnnularWidthMode has no entry in kProperties and is
// declared on its own.
constexpr std::int32_t kAnnularWidthMode = 0xA8;
// Fails the build unless the three tables together hold exactly one slot for each number 0x00
// through 0xA4, which keeps every id matched to its name.
static_assert(std::size(kProperties) == std::size_t(kLastDeclared + 1));

// Builds the descriptor of one method parameter from a Latin-1 name and its variant type.
DispParam P(const char* name, VarType type) {
    return DispParam{QString::fromLatin1(name), type};
}

// Fixes the members of _Knob and their ids, with no behaviour attached. Methods come first, then
// the properties from 0xA4 down to 0x00, then AnnularWidthMode. The Bind functions called later in
// Table() attach behaviour by name, so every name they use must be declared here first.
void DeclareMembers(Builder& b) {
    const auto M = DispKind::Method;
    // ShowAbout uses the standard about-box id, not one of the numbered ids.
    b.declare(DISPID_ABOUTBOX, QStringLiteral("ShowAbout"), M, vbEmpty);
    // LoadFromLibrary takes one string and returns a Long. Its id ends in 0xA5, the first number
    // after the last property.
    b.declare(0x600300A5, QStringLiteral("LoadFromLibrary"), M, vbLong,
              {P("description", vbString)});
    b.declare(0x600300A6, QStringLiteral("vgkRedraw"), M, vbEmpty);
    b.declare(0x600300A7, QStringLiteral("vgkRedrawDynamic"), M, vbEmpty);
    // Walks the numbers downward, so property 0xA4 is declared first and property 0x00 last. Each
    // one gets the id PropertyIdBase + n from its slot in kProperties.
    for (std::int32_t n = kLastDeclared; n >= 0; --n)
        DeclarePropertySlot(b, PropertyIdBase + n, kProperties[n]);
    // Declared last, with id PropertyIdBase + 0xA8, because it has no slot in kProperties.
    DeclarePropertySlot(b, PropertyIdBase + kAnnularWidthMode, {"AnnularWidthMode", L});
}

// Binds the four declared methods by the same names DeclareMembers used. The three declared as
// vbEmpty return an empty Variant.
void BindMethods(Builder& b) {
    BindMethod(b, QStringLiteral("ShowAbout"), [](Knob&, DispCall&) {
        ShowAbout();
        return Variant();
    });
    // Passes the first argument as a string and returns the Long result of Knob::LoadFromLibrary.
    BindMethod(b, QStringLiteral("LoadFromLibrary"),
               [](Knob& k, DispCall& c) { return Variant(k.LoadFromLibrary(c.str(0))); });
    BindMethod(b, QStringLiteral("vgkRedraw"), [](Knob& k, DispCall&) {
        k.vgkRedraw();
        return Variant();
    });
    BindMethod(b, QStringLiteral("vgkRedrawDynamic"), [](Knob& k, DispCall&) {
        k.vgkRedrawDynamic();
        return Variant();
    });
}

// ---- the earlier version's properties -----------------------------------------------------------

struct Discarded {
    // Must match a name declared in kEarlierSlots, since the binding below attaches to that
    // declared property.
    const char* name;
    const char* replacement;     // nullptr: the message names none
    const char* alsoReplacement; // the second replacement, or nullptr
};

// BackPicture is the frame's (BindFrameProperties); KnobColor's text is its own.
constexpr Discarded kDiscarded[] = {
    {"FrameLeft", nullptr, nullptr},
    {"FrameTop", nullptr, nullptr},
    {"FrameBottom", nullptr, nullptr},
    {"FrameRight", nullptr, nullptr},
    {"FrameStyle", nullptr, nullptr},
    {"FrameColor", nullptr, nullptr},
    {"FramePicture", nullptr, nullptr},
    {"DigitalColor", nullptr, nullptr},
    {"KnobBorderLight", nullptr, nullptr},
    {"KnobBorderShadow", nullptr, nullptr},
    {"KnobBorderColor", "KnobBorderColorARGB", nullptr},
    {"KnobRadius", "KnobWidth", "KnobHeight"},
    {"KnobVisible", nullptr, nullptr},
    {"HandStyle", nullptr, nullptr},
    {"HandColor", nullptr, nullptr},
    {"HandPicture", nullptr, nullptr},
    {"HandRadius", nullptr, nullptr},
    {"HandAppear", nullptr, nullptr},
    {"HandWidth", nullptr, nullptr},
    {"MarkColor", "MarkFillStartColor", "MarkFillEndColor"},
    {"MarkOuter", "MarkWidth", "MarkHeight"},
    {"MarkInner", "MarkWidth", "MarkHeight"},
    {"MarkStyle", "MarkShape", nullptr},
    {"MarkPicture", "MarkPictureFile", nullptr},
};

// Binds a discarded property whose put shows `message`.
void BindDiscarded(Builder& b, const QString& name, const QString& message) {
    // Each put on a discarded property only shows the message with an OK button and changes
    // nothing on the Knob. The lambda holds its own copy of the message because it is kept in the
    // dispatch table.
    BindDiscardedProperty<Knob>(b, name,
                                [message](Knob&, const Variant&) { MsgBox(message, vbOKOnly); });
}

// Builds each message from zero, one or two replacement names. For example, KnobRadius names
// KnobWidth and KnobHeight, MarkStyle names only MarkShape, and HandColor names none.
void BindDiscardedMembers(Builder& b) {
    for (const Discarded& d : kDiscarded) {
        QStringList replacements;
        if (d.replacement) replacements << QString::fromLatin1(d.replacement);
        if (d.alsoReplacement) replacements << QString::fromLatin1(d.alsoReplacement);
        const QString name = QString::fromLatin1(d.name);
        BindDiscarded(b, name, DiscardedPropertyMessage(name, replacements));
    }
    // KnobColor is absent from kDiscarded, so it gets this fixed text instead of a built message.
    BindDiscarded(b, QStringLiteral("KnobColor"),
                  QStringLiteral("KnobColor property has already been discarded for this new "
                                 "version,please use KnobFillStartColor and KnobFillEndColor"));
}

} // namespace

// ---- Identity -----------------------------------------------------------------------------------

const ClassIdentity& Knob::classIdentity() {
    // Filled once, on the first call; later calls return the same object.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::Control;
        id.className = QStringLiteral("Knob");
        id.classId = QUuid(QStringLiteral("{174C9710-5276-11D4-A9AE-A0317DBC0479}"));
        id.progId = QStringLiteral("vgkKnob.Knob");
        id.typeLibName = QStringLiteral("vgkKnob");
        id.typeLibId = QUuid(QStringLiteral("{A85D2F60-71C3-4B9E-8E45-0F96B3D1C728}"));
        id.typeLibMajor = 7;
        id.typeLibMinor = 0;
        id.typeLibLocale = 0x409;
        id.defaultInterfaceName = QStringLiteral("_Knob");
        id.defaultInterfaceId = QUuid(QStringLiteral("{6E0C4A93-2B5D-4F17-A3C8-94D7E1B05F3A}"));
        id.eventInterfaceName = QStringLiteral("__Knob");
        id.eventInterfaceId = QUuid(QStringLiteral("{D14F7B25-9C60-4E83-B2A7-5E3C08F16D94}"));
        // Uses the same numbers as typeLibMajor and typeLibMinor above.
        id.description = QStringLiteral("vgk Knob Control 7.0");
        // The pages in their tab order: pageVGK, pageLibrary, pageBackGround, the editing pages,
        // pageCaption, pageFont.
        id.propertyPages = {QUuid(QStringLiteral("{7C0E5A3B-2D91-4F6E-B8A4-3E1D9C07F5B2}")),
                            QUuid(QStringLiteral("{174C970E-5276-11D4-A9AE-A0317DBC0479}")),
                            QUuid(QStringLiteral("{0AA2C78F-9A7E-45A8-96B8-7B74F3F84AAE}")),
                            pageGeneral::classIdentity().classId,
                            pageKnob::classIdentity().classId,
                            pageMark::classIdentity().classId,
                            pageTic::classIdentity().classId,
                            pageAnnular::classIdentity().classId,
                            QUuid(QStringLiteral("{22636162-0FAA-4490-875F-80FF1C7CAC9A}")),
                            QUuid(QStringLiteral("{3F057C45-CC24-439F-B454-3EBD02DA65BF}"))};
        return id;
    }();
    return identity;
}

// Built once, on the first call. All declarations come before any binding, because the binders
// look members up by name. The frame's shared properties, then the Knob's settings and lists, then
// the discarded properties are bound after the four methods.
const DispatchTable& Knob::Table() {
    static const DispatchTable table = [] {
        DispatchTable t;
        Builder b(t);
        DeclareMembers(b);
        BindMethods(b);
        BindFrameProperties(b);
        BindKnobMembers(b);
        BindDiscardedMembers(b);
        return t;
    }();
    return table;
}

// ---- Events -------------------------------------------------------------------------------------

std::vector<EventDesc> Knob::Events() {
    // The Knob's own three events take no parameters. Their ids are the KnobEventId values; the
    // standard input events selected by StandardEvents follow them.
    std::vector<EventDesc> events{
        {EventResize, QStringLiteral("Resize"), {}},
        {EventTurn, QStringLiteral("Turn"), {}},
        {EventChange, QStringLiteral("Change"), {}},
    };
    // Moves each descriptor out of the temporary vector that StandardInputEvents returns.
    for (EventDesc& e : StandardInputEvents(StandardEvents))
        events.push_back(std::move(e));
    return events;
}

// Raised by id through the control's event sink; Turn and Change carry no arguments.
void Knob::RaiseTurn() {
    RaiseEventById(events(), EventTurn);
}
void Knob::RaiseChange() {
    RaiseEventById(events(), EventChange);
}

} // namespace vgk::knob

// The automation interface of the Meter: class identity, the member table of _Meter (declared in
// its fixed order, then bound by name) and the events of __Meter.
#include "meter/meter.h"
#include "meter/meter_lists.h"
#include "meter/element_pages.h"
#include "meter/page_library.h"

#include "platform/automation/events.h"
#include "platform/automation/stdpicture.h"
#include "shared/about.h"
#include "shared/frame_binding.h"
#include "shared/framed_slots.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"

#include <QUuid>

#include <functional>
#include <iterator>
#include <type_traits>

namespace vgk::meter {

namespace {

using Builder = DispatchBuilder<Meter>;

// ---- Declaration --------------------------------------------------------------------------------

using Access = PropertyAccess;
using Slot = PropertySlot;

// Short names for the variant types, so that each slot row below fits on one line.
constexpr VarType L = vbLong, D = vbDouble, S = vbString, B = vbBoolean, O = vbObject;

// Property n is PropertyIdBase + n, in rising order.
constexpr PropertySlot kElementSlots[] = {
    // 0x00 - 0x14: panels
    {"PanelBorderGradientMode", L},
    {"PanelBorderFillEndColor", L},
    {"PanelBorderFillStartColor", L},
    {"PanelBorderInnerWidth", L},
    {"PanelBorderOuterWidth", L},
    {"PanelBorderMode", L},
    {"PanelBorderShape", L},
    {"PanelGradientMode", L},
    {"PanelFillEndColor", L},
    {"PanelFillStartColor", L},
    {"PanelPictureFile", S},
    {"PanelEffect", L},
    {"PanelVisible", B},
    {"PanelOriginY", D},
    {"PanelOriginX", D},
    {"PanelHeight", L},
    {"PanelWidth", L},
    {"PanelTop", L},
    {"PanelLeft", L},
    {"PanelID", L},
    {"PanelNum", L},
    // 0x15 - 0x3C: hands
    {"HandRotorPictureFile", S},
    {"HandRotorBorderWidth", L},
    {"HandRotorWidth", L},
    {"HandRotorReflectionStyle", L},
    {"HandRotorOnTop", B},
    {"HandRotorVisible", B},
    {"HandRotorGradientMode", L},
    {"HandRotorFillEndColor", L},
    {"HandRotorFillStartColor", L},
    {"HandPictureOriginY", L},
    {"HandPictureOriginX", L},
    {"HandPictureFile", S},
    {"HandShadowWidth", L},
    {"HandBorderColor", L},
    {"HandBorderWidth", L},
    {"HandGradientMode", L},
    {"HandFillEndColor", L},
    {"HandFillStartColor", L, Access::ReadWriteInOut},
    {"HandMarkLength", L},
    {"HandMarkShape", L},
    {"HandType", L},
    {"HandShape", L},
    {"HandDirection", L},
    {"HandSpanAngle", D},
    {"HandStartAngle", D},
    {"HandMin", D},
    {"HandMax", D},
    {"HandDigitalVisible", B},
    {"HandDigitalFontID", L},
    {"HandDigitalY", D},
    {"HandDigitalX", D},
    {"HandDigitalColor", L},
    {"HandDigitalDecimals", L},
    {"HandMouseControl", L},
    {"HandRadius", D},
    {"HandWidth", L},
    {"HandPanelID", L},
    {"HandID", L},
    {"HandValue", D},
    {"HandNum", L},
    // 0x3D - 0x57: tic sets
    {"TicShadowWidth", L},
    {"TicBorderColor", L},
    {"TicBorderWidth", L},
    {"TicGradientMode", L},
    {"TicFillEndColor", L},
    {"TicFillStartColor", L, Access::ReadWriteInOut},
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
    {"TicPanelID", L},
    {"TicID", L},
    {"TicNum", L},
    // 0x58 - 0x65: annulars
    {"AnnularShadowWidth", L},
    {"AnnularBorderColor", L},
    {"AnnularBorderWidth", L},
    {"AnnularEndWidth", L},
    {"AnnularStartWidth", L},
    {"AnnularRadius", D},
    {"AnnularGradientMode", L},
    {"AnnularFillEndColor", L},
    {"AnnularFillStartColor", L, Access::ReadWriteInOut},
    {"AnnularSpanAngle", D},
    {"AnnularStartAngle", D},
    {"AnnularPanelID", L},
    {"AnnularID", L},
    {"AnnularNum", L},
};

// Then the shared run (shared/framed_slots.h), then the earlier version's properties.
constexpr PropertySlot kEarlierSlots[] = {
    {"AnnularColor", L, Access::ReadWrite, "OLE_COLOR"},
    {"AnnularEndAngle", D},
    {"AnnularInner", D},
    {"AnnularOuter", D},
    {"TicEndAngle", D},
    {"TicLineStyle", L},
    {"TicLineColor", L, Access::ReadWrite, "OLE_COLOR"},
    {"PanelStyle", L},
    {"PanelRadius", D},
    {"PanelBorderColor", L, Access::ReadWrite, "OLE_COLOR"},
    {"PanelMax", D},
    {"PanelMin", D},
    {"PanelDirection", L},
    {"PanelBorderLight", D},
    {"PanelEndAngle", D},
    {"PanelStartAngle", D},
    {"PanelBorderStyle", L},
    {"PanelBorderWidth", L},
    {"PanelColor", L, Access::ReadWrite, "OLE_COLOR"},
    {"HandShadow", L, Access::ReadWrite, "OLE_COLOR"},
    {"HandStyle", L},
    {"HandColor", L, Access::ReadWrite, "OLE_COLOR"},
    {"BackPicture", O, Access::ObjectRef, "StdPicture"},
};

// Property n is PropertyIdBase + n, in rising order.
constexpr auto kProperties = JoinSlots(kElementSlots, FramedControlSlots, kEarlierSlots);
// The joined table must hold exactly 0xAE + 1 = 175 slots, so a slot added to or dropped from any
// of the three runs fails to compile instead of silently shifting every later id.
constexpr std::int32_t kLastProperty = 0xAE;
static_assert(std::size(kProperties) == std::size_t(kLastProperty + 1));
// AutoResize is not in kProperties: its id, PropertyIdBase + 0xB4, lies past the table's end, so
// DeclareMembers declares it apart with a slot of its own.
constexpr std::int32_t kAutoResize = 0xB4;

// Turns a table offset into the member's dispatch id, e.g. offset 0x13 (PanelID) becomes
// 0x68030013.
void DeclareProperty(Builder& b, std::int32_t n, const Slot& p) {
    DeclarePropertySlot(b, PropertyIdBase + n, p);
}

// A by-value parameter description: the name as given and its variant type.
DispParam P(const char* name, VarType type) {
    return DispParam{QString::fromLatin1(name), type};
}
// The same description, flagged as by reference, to match the int32_t& that RaiseTurn and
// RaiseChange take for HandIndex.
DispParam Ref(const char* name, VarType type) {
    return DispParam{QString::fromLatin1(name), type, true};
}

// The fixed member order: the methods, the earlier version's properties from the highest id
// down, AutoResize, then the current properties from &H68030097 down to &H68030000.
void DeclareMembers(Builder& b) {
    const auto M = DispKind::Method;
    // ShowAbout takes the standard about-box dispatch id rather than one from the 0x6003 run; it
    // and the three refresh methods return nothing (vbEmpty).
    b.declare(DISPID_ABOUTBOX, QStringLiteral("ShowAbout"), M, vbEmpty);
    // The one method with a result: a Long, from a single string argument.
    b.declare(0x600300AF, QStringLiteral("LoadFromLibrary"), M, vbLong,
              {P("description", vbString)});
    b.declare(0x600300B0, QStringLiteral("RefreshStatic"), M, vbEmpty);
    b.declare(0x600300B1, QStringLiteral("RefreshDynamic"), M, vbEmpty);
    b.declare(0x600300B2, QStringLiteral("vgkRedraw"), M, vbEmpty);
    b.declare(0x600300B3, QStringLiteral("vgkRedrawDynamic"), M, vbEmpty);
    // 0xAE down to 0x98 is 23 ids, exactly the 23 rows of kEarlierSlots, the last run of
    // kProperties, declared highest id first.
    for (std::int32_t n = kLastProperty; n >= 0x98; --n)
        DeclareProperty(b, n, kProperties[n]);
    // Placed between the two runs so that the member order puts AutoResize after the
    // earlier-version properties and before the current ones.
    DeclareProperty(b, kAutoResize, Slot{"AutoResize", B});
    // The remaining ids, the shared run and then the element slots, also from the highest down to
    // offset 0 (PanelBorderGradientMode).
    for (std::int32_t n = 0x97; n >= 0; --n)
        DeclareProperty(b, n, kProperties[n]);
}

// ---- Binding ------------------------------------------------------------------------------------


void BindMethods(Builder& b) {
    BindMethod(b, QStringLiteral("ShowAbout"), [](Meter&, DispCall&) {
        // The Meter's form reports a browser that cannot be started.
        CurrentAboutSettings().reportBrowserFailure = true;
        // The flag is set on the shared about settings before the form is shown and is not cleared
        // afterwards here.
        ShowAbout();
        // Members declared vbEmpty answer an empty Variant.
        return Variant();
    });
    // c.str(0) reads the description argument, and the Long that LoadFromLibrary returns goes back
    // as the call's result.
    BindMethod(b, QStringLiteral("LoadFromLibrary"),
               [](Meter& m, DispCall& c) { return Variant(m.LoadFromLibrary(c.str(0))); });
    BindMethod(b, QStringLiteral("RefreshStatic"), [](Meter& m, DispCall&) {
        m.RefreshStatic();
        return Variant();
    });
    BindMethod(b, QStringLiteral("RefreshDynamic"), [](Meter& m, DispCall&) {
        m.RefreshDynamic();
        return Variant();
    });
    // vgkRedraw runs the full redraw (RedrawAll), while vgkRedrawDynamic below runs only the
    // dynamic pass over the kept static layer.
    BindMethod(b, QStringLiteral("vgkRedraw"), [](Meter& m, DispCall&) {
        m.vgkRedraw();
        return Variant();
    });
    BindMethod(b, QStringLiteral("vgkRedrawDynamic"), [](Meter& m, DispCall&) {
        m.vgkRedrawDynamic();
        return Variant();
    });
}

// The shared frame properties are bound by name, then AutoResize, which DeclareMembers declared
// apart, gets the Meter's own getter and setter.
void BindFrame(Builder& b) {
    BindFrameProperties(b);
    BindProperty(b, QStringLiteral("AutoResize"), &Meter::get_AutoResize, &Meter::put_AutoResize);
}

} // namespace

// ---- Identity -----------------------------------------------------------------------------------

const ClassIdentity& Meter::classIdentity() {
    // Built once, on the first call; later calls return the same object.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::Control;
        id.className = QStringLiteral("Meter");
        id.classId = QUuid(QStringLiteral("{6ADFD246-1AAA-11D4-A9AC-B761E1FFB47A}"));
        id.progId = QStringLiteral("vgkMeter.Meter");
        id.typeLibName = QStringLiteral("vgkMeter");
        id.typeLibId = QUuid(QStringLiteral("{A3E27D90-5C4B-4F18-B6D2-7E9F1A0C4B35}"));
        id.typeLibMajor = 7;
        id.typeLibMinor = 0;
        id.typeLibLocale = 0x409;
        id.defaultInterfaceName = QStringLiteral("_Meter");
        id.defaultInterfaceId = QUuid(QStringLiteral("{4D8C6A15-2E7F-4B93-8C0A-5F1E3D7B9A26}"));
        id.eventInterfaceName = QStringLiteral("__Meter");
        id.eventInterfaceId = QUuid(QStringLiteral("{E15B7F3C-9A2D-4C68-A4E7-0B3D6F8C2A91}"));
        id.description = QStringLiteral("vgk Meter Control 7.0");
        // The property pages, named by their class ids, in the order listed.
        id.propertyPages = {pageVGK::classIdentity().classId,
                            pageLibrary::classIdentity().classId,
                            pageBackGround::classIdentity().classId,
                            pagePanel::classIdentity().classId,
                            pageTic::classIdentity().classId,
                            pageHand::classIdentity().classId,
                            pageAnnular::classIdentity().classId,
                            pageCaption::classIdentity().classId,
                            pageFont::classIdentity().classId};
        return id;
    }();
    return identity;
}

const DispatchTable& Meter::Table() {
    // Declaring comes before every binder: the binders find members by name, and
    // BindDiscardedMembers asserts that each discarded getter is already declared with its table
    // type.
    static const DispatchTable table = [] {
        DispatchTable t;
        Builder b(t);
        DeclareMembers(b);
        BindMethods(b);
        BindFrame(b);
        // The element list members, and after them the earlier version's properties with their
        // message setters.
        BindListMembers(b);
        BindDiscardedMembers(b);
        return t;
    }();
    return table;
}

// ---- Events -------------------------------------------------------------------------------------

std::vector<EventDesc> Meter::Events() {
    // The Meter's own three events come first, with ids 1 to 3; each of Turn and Change has one
    // by-reference HandIndex.
    std::vector<EventDesc> events{
        {EventResize, QStringLiteral("Resize"), {}},
        {EventTurn, QStringLiteral("Turn"), {Ref("HandIndex", vbLong)}},
        {EventChange, QStringLiteral("Change"), {Ref("HandIndex", vbLong)}},
    };
    // The standard input events follow with the ids StandardEvents assigns them, moved out of the
    // temporary list.
    for (EventDesc& e : StandardInputEvents(StandardEvents))
        events.push_back(std::move(e));
    return events;
}

// HandIndex is passed by reference, as the event declaration requires.
void Meter::RaiseTurn(std::int32_t& HandIndex) {
    RaiseEventById(events(), EventTurn, HandIndex);
}
void Meter::RaiseChange(std::int32_t& HandIndex) {
    RaiseEventById(events(), EventChange, HandIndex);
}

} // namespace vgk::meter

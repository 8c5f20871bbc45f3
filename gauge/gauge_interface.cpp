// The automation interface of the Gauge: class identity, the member table of _Gauge (declared in
// its fixed order, then bound by name), the events of __Gauge and the properties kept from the
// earlier version.
#include "gauge/element_pages.h"
#include "gauge/gauge.h"
#include "gauge/gauge_lists.h"
#include "gauge/page_library.h"

#include "platform/automation/dispatch_bind.h"
#include "shared/framed_slots.h"
#include "platform/automation/events.h"
#include "platform/automation/stdpicture.h"
#include "shared/about.h"
#include "shared/discarded.h"
#include "shared/discarded_binding.h"
#include "shared/drawkit.h"
#include "shared/frame_binding.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"

#include <QUuid>

#include <iterator>

namespace vgk::gauge {

namespace {

using Builder = DispatchBuilder<Gauge>;
using A = PropertyAccess;

// One-letter aliases for the value types, which keep the slot tables below to one short line per
// property.
constexpr VarType L = vbLong, D = vbDouble, S = vbString, B = vbBoolean, O = vbObject;

// Property n has the id PropertyIdBase + n, in rising order; the interface declares them from
// the highest id down.
constexpr PropertySlot kElementSlots[] = {
    // 0x00 - 0x48: the element lists, declared in the order counts and selectors, panels,
    // bands, pointers, tic sets (PanelNum at 0x48 down to TicNumberFormat at 0x00).
    {"TicNumberFormat", S},
    {"TicNumberPosition", D},
    {"TicNumerical", B},
    {"TicNumberFontID", L},
    {"TicNumberColor", L},
    {"TicLineOuter", D},
    {"TicLineInner", D},
    {"TicLineShape", L},
    {"TicMajorVisible", B},
    {"TicMajorNum", L},
    {"TicLineWidth", L},
    {"TicLineNum", L},
    {"TicStop", D},
    {"TicStart", D},
    {"TicMinNumber", D},
    {"TicMaxNumber", D},
    {"TicShadowWidth", L},
    {"TicBorderColor", L},
    {"TicBorderWidth", L},
    {"TicGradientMode", L},
    {"TicFillEndColor", L},
    {"TicFillStartColor", L, A::ReadWriteInOut},
    {"TicPanelID", L},
    {"PointerShape", L},
    {"PointerType", L},
    {"PointerWidth", L},
    {"PointerValue", D},
    {"PointerDigitalFontID", L},
    {"PointerDigitalFormat", S},
    {"PointerDigitalY", D},
    {"PointerDigitalX", D},
    {"PointerDigitalStyle", L},
    {"PointerDigitalColorARGB", L},
    {"PointerMouseControl", L},
    {"PointerPictureFile", S},
    {"PointerShadowWidth", L},
    {"PointerBorderColor", L},
    {"PointerBorderWidth", L},
    {"PointerGradientMode", L},
    {"PointerFillEndColor", L},
    {"PointerFillStartColor", L, A::ReadWriteInOut},
    {"PointerStop", D},
    {"PointerStart", D},
    {"PointerOuter", D},
    {"PointerInner", D},
    {"PointerPanelID", L},
    {"BandShape", L},
    {"BandPictureFile", S},
    {"BandShadowWidth", L},
    {"BandBorderColor", L},
    {"BandBorderWidth", L},
    {"BandGradientMode", L},
    {"BandFillEndColor", L},
    {"BandFillStartColor", L, A::ReadWriteInOut},
    {"BandStop", D},
    {"BandStart", D},
    {"BandOuter", D},
    {"BandInner", D},
    {"BandPanelID", L},
    {"PanelStop", D},
    {"PanelStart", D},
    {"PanelDirection", L},
    {"PanelOrientation", L},
    {"PanelMin", D},
    {"PanelMax", D},
    {"TicID", L},
    {"TicNum", L},
    {"PointerID", L},
    {"PointerNum", L},
    {"BandID", L},
    {"BandNum", L},
    {"PanelID", L},
    {"PanelNum", L},
};

// Then the shared run (shared/framed_slots.h), then the earlier version's properties.
constexpr PropertySlot kEarlierSlots[] = {
    {"TicEnd", D},
    {"TicLineStyle", L},
    {"TicLineColor", L, A::ReadWrite, "OLE_COLOR"},
    {"PanelEndPosition", D},
    {"PanelStartPosition", D},
    {"PointerDigitalColor", L, A::ReadWrite, "OLE_COLOR"},
    {"PointerDigitalDecimals", L},
    {"PointerEnd", D},
    {"PointerPicture", O, A::ObjectRef, "StdPicture"},
    {"PointerStyle", L},
    {"PointerColor", L, A::ReadWrite, "OLE_COLOR"},
    {"BandColor", L, A::ReadWrite, "OLE_COLOR"},
    {"BandEnd", D},
    {"BandPicture", O, A::ObjectRef, "StdPicture"},
    {"BandStyle", L},
    {"BandLibrary", L},
    {"BackPicture", O, A::ObjectRef, "StdPicture"},
};

// Property n is PropertyIdBase + n, in rising order.
constexpr auto kProperties = JoinSlots(kElementSlots, FramedControlSlots, kEarlierSlots);
// The highest property index; the assertion ties it to the joined table, whose length is 0x8C
// (140). The element run holds 0x00 to 0x48 (73 slots), and the 17 earlier slots take 0x7B to
// 0x8B, so FramedControlSlots must hold 50. A slot added to any of the three arrays without
// changing this value fails the build.
constexpr std::int32_t kLastProperty = 0x8B;
static_assert(std::size(kProperties) == std::size_t(kLastProperty + 1));

// A parameter passed by value.
DispParam P(const char* name, VarType type) {
    return DispParam{QString::fromLatin1(name), type};
}
// A parameter whose third field is set, used for the PointerIndex that Change and Slide hand over
// by reference.
DispParam Ref(const char* name, VarType type) {
    return DispParam{QString::fromLatin1(name), type, true};
}

// The methods are declared before the properties. Their ids 0x6003008C to 0x6003008E continue the
// low part after kLastProperty.
void DeclareMembers(Builder& b) {
    const auto M = DispKind::Method;
    // ShowAbout takes the standard about-box id rather than an id from this control's own range.
    b.declare(DISPID_ABOUTBOX, QStringLiteral("ShowAbout"), M, vbEmpty);
    b.declare(0x6003008C, QStringLiteral("LoadFromLibrary"), M, vbLong,
              {P("description", vbString)});
    b.declare(0x6003008D, QStringLiteral("vgkRedraw"), M, vbEmpty);
    b.declare(0x6003008E, QStringLiteral("vgkRedrawDynamic"), M, vbEmpty);
    // The properties are declared from the highest index down, each with PropertyIdBase + n. For
    // example, n = 0x48 (PanelNum) gets 0x68030048, and n = 0 (TicNumberFormat) is declared last.
    for (std::int32_t n = kLastProperty; n >= 0; --n)
        DeclarePropertySlot(b, PropertyIdBase + n, kProperties[n]);
}

void BindMethods(Builder& b) {
    // Uses neither the control nor the arguments and answers an empty Variant.
    BindMethod(b, QStringLiteral("ShowAbout"), [](Gauge&, DispCall&) {
        ShowAbout();
        return Variant();
    });
    BindMethod(b, QStringLiteral("LoadFromLibrary"),
               [](Gauge& g, DispCall& c) { return Variant(g.LoadFromLibrary(c.str(0))); });
    BindMethod(b, QStringLiteral("vgkRedraw"), [](Gauge& g, DispCall&) {
        g.vgkRedraw();
        return Variant();
    });
    BindMethod(b, QStringLiteral("vgkRedrawDynamic"), [](Gauge& g, DispCall&) {
        g.vgkRedrawDynamic();
        return Variant();
    });
}

// ---- the earlier version's properties -----------------------------------------------------------

struct Discarded {
    // The discarded property's name as declared in kEarlierSlots.
    const char* name;
    const char* replacement;     // nullptr: the message names none
    const char* alsoReplacement; // the second replacement, or nullptr
};

// BackPicture is the frame's (BindFrameProperties); PointerPicture and the two tic setters that
// store first are bound below.
constexpr Discarded kDiscarded[] = {
    {"BandLibrary", nullptr, nullptr},
    {"BandStyle", "BandShape", nullptr},
    {"BandPicture", "BandPictureFile", nullptr},
    {"BandEnd", "BandStop", nullptr},
    {"BandColor", "BandFillStartColor", "BandFillEndColor"},
    {"PointerColor", "PointerFillStartColor", "PointerFillEndColor"},
    {"PointerStyle", "PointerShape", nullptr},
    {"PointerEnd", "PointerStop", nullptr},
    {"PointerDigitalDecimals", "PointerDigitalFormat", nullptr},
    {"PointerDigitalColor", "PointerDigitalColorARGB", nullptr},
    {"PanelStartPosition", "PanelStart", nullptr},
    {"PanelEndPosition", "PanelStop", nullptr},
    {"TicEnd", "TicStop", nullptr},
};

// Collects the non-null names in order, giving zero, one or two. {"BandEnd", "BandStop", nullptr}
// gives ["BandStop"], and BandLibrary gives an empty list, so its message names no replacement.
QStringList Replacements(const char* a, const char* b) {
    QStringList r;
    if (a) r << QString::fromLatin1(a);
    if (b) r << QString::fromLatin1(b);
    return r;
}

// Binds a discarded property: its getter answers the empty value of its type, its put (or
// put-by-reference) runs `store` on the call's value and then shows the message when asked to.
void BindDiscarded(Builder& b, const QString& name, const QStringList& replacements, bool message,
                   std::function<void(Gauge&, const Variant&)> store = {}) {
    // name, replacements, message and store are captured by copy, so the put keeps working after
    // this call returns.
    BindDiscardedProperty<Gauge>(
        b, name, [name, replacements, message, store](Gauge& g, const Variant& v) {
            // The value is stored before the message is shown, so the store happens whatever the
            // message box returns.
            if (store) store(g, v);
            if (message) ShowDiscardedProperty(name, replacements);
        });
}

void BindDiscardedMembers(Builder& b) {
    // Every entry of the table shows its message and stores nothing.
    for (const Discarded& d : kDiscarded)
        BindDiscarded(b, QString::fromLatin1(d.name),
                      Replacements(d.replacement, d.alsoReplacement), true);
    // The picture is taken and let go again, without a message.
    BindDiscarded(b, QStringLiteral("PointerPicture"), {}, false);
    // Both store into the selected tic set first; no redraw, no report.
    BindDiscarded(b, QStringLiteral("TicLineColor"),
                  {QStringLiteral("TicLineFillStartColor"), QStringLiteral("TicLineFillEndColor")},
                  true, [](Gauge& g, const Variant& v) {
                      // The Long is taken as an unsigned colour value and converted by
                      // ColorFromOldRGB with 255 as its first argument.
                      const std::uint32_t ole = std::uint32_t(v.toLong());
                      // With no tic set selected, Selected gives null and nothing is stored, but
                      // the message is still shown.
                      if (GaugeTicRecord* t = schema::Selected(g, TicList()))
                          t->FillStartColor = ColorFromOldRGB(255, ole);
                  });
    BindDiscarded(b, QStringLiteral("TicLineStyle"), {QStringLiteral("TicLineShape")}, true,
                  [](Gauge& g, const Variant& v) {
                      const std::int32_t s = v.toLong();
                      // The style number goes into LineShape as given; no range check happens
                      // here.
                      if (GaugeTicRecord* t = schema::Selected(g, TicList())) t->LineShape = s;
                  });
}

} // namespace

// ---- Identity -----------------------------------------------------------------------------------

const ClassIdentity& Gauge::classIdentity() {
    // Built once, on the first call, by the immediately invoked lambda; later calls return the
    // same object.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::Control;
        id.className = QStringLiteral("Gauge");
        id.classId = QUuid(QStringLiteral("{6ADFCB27-1AAA-11D4-A9AC-B761E1FFB47A}"));
        id.progId = QStringLiteral("vgkGauge.Gauge");
        id.typeLibName = QStringLiteral("vgkGauge");
        id.typeLibId = QUuid(QStringLiteral("{C47A1E39-8B25-4D6F-9E03-2F5B7D9A1C64}"));
        id.typeLibMajor = 7;
        id.typeLibMinor = 0;
        id.typeLibLocale = 0x409;
        id.defaultInterfaceName = QStringLiteral("_Gauge");
        id.defaultInterfaceId = QUuid(QStringLiteral("{5D9F3B82-1A4E-4C70-8D26-B3E7A05F9C18}"));
        id.eventInterfaceName = QStringLiteral("__Gauge");
        id.eventInterfaceId = QUuid(QStringLiteral("{F26C8A4D-7E13-4B59-A6F0-9D2B5E8C3A71}"));
        id.description = QStringLiteral("vgk Gauge Control 7.0");
        // The pages in the order listed; the panel, band, tic and pointer pages are the element
        // pages declared with this control's ids.
        id.propertyPages = {pageVGK::classIdentity().classId,
                            pageLibrary::classIdentity().classId,
                            pageBackGround::classIdentity().classId,
                            pagePanel::classIdentity().classId,
                            pageBand::classIdentity().classId,
                            pageTic::classIdentity().classId,
                            pagePointer::classIdentity().classId,
                            pageCaption::classIdentity().classId,
                            pageFont::classIdentity().classId};
        return id;
    }();
    return identity;
}

const DispatchTable& Gauge::Table() {
    // Built once, on first use. The declarations come before every binder, since binding looks
    // members up by name. The frame properties (BackPicture among them) and the element-list
    // members are bound before the discarded ones.
    static const DispatchTable table = [] {
        DispatchTable t;
        Builder b(t);
        DeclareMembers(b);
        BindMethods(b);
        BindFrameProperties(b);
        BindListMembers(b);
        BindDiscardedMembers(b);
        return t;
    }();
    return table;
}

// ---- Events -------------------------------------------------------------------------------------

std::vector<EventDesc> Gauge::Events() {
    // The Gauge's own three events come first, with ids 1 to 3. Change and Slide each carry
    // PointerIndex by reference.
    std::vector<EventDesc> events{
        {EventResize, QStringLiteral("Resize"), {}},
        {EventChange, QStringLiteral("Change"), {Ref("PointerIndex", vbLong)}},
        {EventSlide, QStringLiteral("Slide"), {Ref("PointerIndex", vbLong)}},
    };
    // The standard input events follow, built from StandardEvents and appended in the order
    // StandardInputEvents gives them.
    for (EventDesc& e : StandardInputEvents(StandardEvents))
        events.push_back(std::move(e));
    // A new vector is built on each call, unlike the identity and the table, which are built once.
    return events;
}

void Gauge::RaiseChange(std::int32_t& PointerIndex) {
    // PointerIndex is passed as a reference, matching the by-reference parameter declared in
    // Events().
    RaiseEventById(events(), EventChange, PointerIndex);
}
void Gauge::RaiseSlide(std::int32_t& PointerIndex) {
    // Same as RaiseChange, with the Slide id.
    RaiseEventById(events(), EventSlide, PointerIndex);
}

} // namespace vgk::gauge

// The Meter's properties kept from its earlier version. None has a value of its own: each getter
// answers 0 of its type. Each setter but PanelBorderLight shows a message naming what replaces it
// (or asking to ignore it); eleven first carry the value into the current property of the
// selected element of a non-empty list, without range check, redraw or report. Colours arrive as
// OLE colours and are stored opaque (ColorFromOldRGB with alpha 255).
#include "meter/meter.h"
#include "meter/meter_lists.h"

#include "platform/forms/msgbox.h"
#include "shared/discarded_binding.h"
#include "shared/drawkit.h"

#include <QStringList>

#include <cmath>

namespace vgk::meter {

namespace {

enum class Ending : std::uint8_t { Use, ReferTo, Ignore, Silent };

using CarryOver = void (*)(Meter&, const Variant&);

struct DiscardedProperty {
    const char* name;
    VarType type;
    Ending ending;
    const char* replacements; // names separated by blanks
    CarryOver carry;          // nullptr: nothing carried over
};

// The value as an opaque colour.
template <class R> ArgbColor Opaque(const Variant& v, const R&) {
    return ColorFromOldRGB(255, std::uint32_t(v.toLong()));
}
template <class R> std::int32_t AsLong(const Variant& v, const R&) {
    return v.toLong();
}
// The span from the element's start angle to the old end angle.
template <class R> double SpanTo(const Variant& v, const R& r) {
    return std::fabs(v.toDouble() - r.StartAngle);
}

// Stores Value(v, element) into Field of the list's selected element, when there is one.
template <auto List, auto Field, auto Value> void Carry(Meter& m, const Variant& v) {
    if (auto* r = schema::Selected(m, List())) r->*Field = Value(v, *r);
}

using H = MeterHandRecord;
using P = MeterPanelRecord;
using T = MeterTicRecord;
using A = MeterAnnularRecord;

// In the order of their ids, from &H680300AD down.
const DiscardedProperty kDiscarded[] = {
    {"HandColor", vbLong, Ending::Use, "HandFillStartColor HandFillEndColor",
     &Carry<&HandList, &H::FillStartColor, &Opaque<H>>},
    {"HandStyle", vbLong, Ending::Use, "HandShape", &Carry<&HandList, &H::Shape, &AsLong<H>>},
    {"HandShadow", vbLong, Ending::ReferTo, "HandShadowWidth", nullptr},
    {"PanelColor", vbLong, Ending::Use, "PanelFillStartColor PanelFillEndColor",
     &Carry<&PanelList, &P::FillStartColor, &Opaque<P>>},
    {"PanelBorderWidth", vbLong, Ending::Use, "PanelBorderOuterWidth PanelBorderInnerWidth",
     &Carry<&PanelList, &P::BorderOuterWidth, &AsLong<P>>},
    {"PanelBorderStyle", vbLong, Ending::Ignore, "", nullptr},
    {"PanelStartAngle", vbDouble, Ending::Ignore, "", nullptr},
    {"PanelEndAngle", vbDouble, Ending::Ignore, "", nullptr},
    {"PanelBorderLight", vbDouble, Ending::Silent, "", nullptr},
    {"PanelDirection", vbLong, Ending::Ignore, "", nullptr},
    {"PanelMin", vbDouble, Ending::ReferTo, "HandMin", nullptr},
    {"PanelMax", vbDouble, Ending::ReferTo, "HandMax", nullptr},
    {"PanelBorderColor", vbLong, Ending::Use, "PanelBorderFillStartColor PanelBorderFillEndColor",
     &Carry<&PanelList, &P::BorderFillStartColor, &Opaque<P>>},
    {"PanelRadius", vbDouble, Ending::Use, "PanelWidth PanelHeight", nullptr},
    {"PanelStyle", vbLong, Ending::Use, "PanelBorderShape",
     &Carry<&PanelList, &P::BorderShape, &AsLong<P>>},
    {"TicLineColor", vbLong, Ending::Use, "TicFillStartColor TicFillEndColor",
     &Carry<&TicList, &T::FillStartColor, &Opaque<T>>},
    {"TicLineStyle", vbLong, Ending::Use, "TicShape", &Carry<&TicList, &T::Shape, &AsLong<T>>},
    {"TicEndAngle", vbDouble, Ending::Use, "TicStartAngle TicSpanAngle",
     &Carry<&TicList, &T::SpanAngle, &SpanTo<T>>},
    {"AnnularOuter", vbDouble, Ending::Use, "AnnularRadius AnnularStartWidth AnnularEndWidth",
     nullptr},
    {"AnnularInner", vbDouble, Ending::Use, "AnnularRadius AnnularStartWidth AnnularEndWidth",
     nullptr},
    {"AnnularEndAngle", vbDouble, Ending::Use, "AnnularStartAngle AnnularSpanAngle",
     &Carry<&AnnularList, &A::SpanAngle, &SpanTo<A>>},
    {"AnnularColor", vbLong, Ending::Use, "AnnularFillStartColor AnnularFillEndColor",
     &Carry<&AnnularList, &A::FillStartColor, &Opaque<A>>},
};

// Two names joined by " and ", more as "A, B and C".
QString JoinNames(const QStringList& names) {
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) text += i == names.size() - 1 ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += names[i];
    }
    return text;
}

} // namespace

QString DiscardedMeterMessage(const QString& name) {
    for (const DiscardedProperty& p : kDiscarded) {
        if (name != QLatin1String(p.name)) continue;
        const QString names =
            JoinNames(QString::fromLatin1(p.replacements).split(' ', Qt::SkipEmptyParts));
        QString text = name + QStringLiteral(" property has already been discarded for this new "
                                             "version, ");
        switch (p.ending) {
        case Ending::Use:
            return text + QStringLiteral("please use ") + names;
        case Ending::ReferTo:
            return text + QStringLiteral("please refer to ") + names;
        case Ending::Ignore:
            return text + QStringLiteral("ignore it please");
        case Ending::Silent:
            return QString();
        }
    }
    return QString();
}

void BindDiscardedMembers(DispatchBuilder<Meter>& b) {
    for (const DiscardedProperty& p : kDiscarded) {
        const QString name = QString::fromLatin1(p.name);
        Q_ASSERT(b.table().findByName(name, DispKind::PropertyGet)->type == p.type);
        const CarryOver carry = p.carry;
        const bool silent = p.ending == Ending::Silent;
        BindDiscardedProperty<Meter>(b, name, [name, carry, silent](Meter& m, const Variant& v) {
            if (silent) return;
            if (carry) carry(m, v);
            MsgBox(DiscardedMeterMessage(name), vbOKOnly);
        });
    }
}

} // namespace vgk::meter

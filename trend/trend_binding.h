// Binding the Trend's declared members to their implementations, by name. The member table
// declares every method and property with its id, type and parameters; each group of accessors
// binds its own members from its own file through these helpers, keeping what was declared.
#pragma once

#include "trend/trend.h"

#include "platform/automation/dispatch.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

namespace vgk::trend {

using TrendBuilder = DispatchBuilder<Trend>;

// Binds the get (and, when the property is not read-only, the put or put-by-reference) of a
// declared property. The value passes in the declared type; the setter gets it converted to its
// own parameter type.
template <class G, class S>
void BindProperty(TrendBuilder& b, const QString& name, G getter, S setter) {
    const DispEntry* get = b.table().findByName(name, DispKind::PropertyGet);
    Q_ASSERT(get);
    const std::int32_t id = get->id;
    const VarType type = get->type;
    const QString typeName = get->typeName;
    const bool readOnly = get->readOnly;
    using V = std::decay_t<std::invoke_result_t<G, Trend&>>;
    b.get(
         id, get->name, type,
         [getter, type](Trend& t, DispCall&) { return ToVariantAs<V>(std::invoke(getter, t), type); },
         typeName)
        .readOnly = readOnly;
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
        using A = typename DispSetterArg<S, V>::type;
        const bool byRef = b.table().findByName(name, DispKind::PropertyPutRef) != nullptr;
        b.put(
            id, b.table().nameOfId(id), type,
            [setter, type](Trend& t, DispCall& c) {
                std::invoke(setter, t, FromVariantAs<A>(c.value(), type));
                return Variant();
            },
            typeName, byRef ? DispKind::PropertyPutRef : DispKind::PropertyPut);
    }
}

// Binds a read-only property's getter.
template <class G> void BindGetter(TrendBuilder& b, const QString& name, G getter) {
    BindProperty(b, name, getter, nullptr);
}

// Gives a declared method its implementation, keeping its id, parameters and result type.
inline void BindMethod(TrendBuilder& b, const QString& name, TrendBuilder::Fn fn) {
    const DispEntry* m = b.table().findByName(name, DispKind::Method);
    Q_ASSERT(m);
    b.method(m->id, m->name, m->params, m->type, std::move(fn));
}

// The groups of accessors and methods, each in its own file.
void BindFrameMembers(TrendBuilder& b); // frame, fonts, captions
void BindDataMembers(TrendBuilder& b);  // data methods, buffers, layout and variable properties
void BindPageMembers(TrendBuilder& b);  // About box and design-time pages
void BindChartMembers(TrendBuilder& b); // x axis, grid, display, cursor, Y, Pause, tracks, scales, bands
void BindDrawMembers(TrendBuilder& b);  // redraw, refresh and printing

} // namespace vgk::trend

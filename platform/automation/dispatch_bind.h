// Binding a class's declared members to their implementations, by name. A member table declares
// every method and property with its id, type and parameters first; each group of accessors then
// binds its own members through these helpers, keeping what was declared.
#pragma once

#include "platform/automation/dispatch.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace vgk {

// Binds the get (and, unless `setter` is nullptr, the put or put-by-reference) of a declared
// property. The value passes in the declared type; the setter gets it converted to its own
// parameter type.
template <class T, class G, class S>
void BindProperty(DispatchBuilder<T>& b, const QString& name, G getter, S setter) {
    const DispEntry* get = b.table().findByName(name, DispKind::PropertyGet);
    Q_ASSERT(get);
    const std::int32_t id = get->id;
    const VarType type = get->type;
    const QString typeName = get->typeName;
    const bool readOnly = get->readOnly;
    using V = std::decay_t<std::invoke_result_t<G, T&>>;
    b.get(
         id, get->name, type,
         [getter, type](T& self, DispCall&) {
             return ToVariantAs<V>(std::invoke(getter, self), type);
         },
         typeName)
        .readOnly = readOnly;
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
        using A = typename DispSetterArg<S, V>::type;
        const bool byRef = b.table().findByName(name, DispKind::PropertyPutRef) != nullptr;
        b.put(
            id, b.table().nameOfId(id), type,
            [setter, type](T& self, DispCall& c) {
                std::invoke(setter, self, FromVariantAs<A>(c.value(), type));
                return Variant();
            },
            typeName, byRef ? DispKind::PropertyPutRef : DispKind::PropertyPut);
    }
}

// Binds a read-only property's getter.
template <class T, class G> void BindGetter(DispatchBuilder<T>& b, const QString& name, G getter) {
    BindProperty(b, name, getter, nullptr);
}

// Gives a declared method its implementation, keeping its id, parameters and result type.
template <class T>
void BindMethod(DispatchBuilder<T>& b, const QString& name,
                typename DispatchBuilder<T>::Fn fn) {
    const DispEntry* m = b.table().findByName(name, DispKind::Method);
    Q_ASSERT(m);
    b.method(m->id, m->name, m->params, m->type, std::move(fn));
}

// ---- declaring properties from a slot table ----------------------------------------------------

// How a declared property is reached: get and put, get only, get and put by reference (objects),
// or an object to get only.
// ReadWriteInOut: read and written, the put declaring its value in/out (it takes the caller's
// value by reference and leaves it as it is).
enum class PropertyAccess : std::uint8_t {
    ReadWrite,
    ReadOnly,
    ObjectRef,
    ObjectReadOnly,
    ReadWriteInOut
};

// One row of a control's property table: its name, type, access and a finer type name for pages
// (or nullptr).
struct PropertySlot {
    const char* name;
    VarType type;
    PropertyAccess access = PropertyAccess::ReadWrite;
    const char* typeName = nullptr;
};

// Declares the property's get and, unless it is read-only, its put or put-by-reference under id.
template <class T>
void DeclarePropertySlot(DispatchBuilder<T>& b, std::int32_t id, const PropertySlot& p) {
    const QString name = QString::fromLatin1(p.name);
    const bool readOnly =
        p.access == PropertyAccess::ReadOnly || p.access == PropertyAccess::ObjectReadOnly;
    DispEntry& get = b.declare(id, name, DispKind::PropertyGet, p.type, {}, readOnly);
    if (p.typeName) get.typeName = QString::fromLatin1(p.typeName);
    if (readOnly) return;
    const DispKind setKind =
        p.access == PropertyAccess::ObjectRef ? DispKind::PropertyPutRef : DispKind::PropertyPut;
    DispEntry& set = b.declare(id, name, setKind, p.type);
    set.valueInOut = p.access == PropertyAccess::ReadWriteInOut;
    if (p.typeName) set.typeName = QString::fromLatin1(p.typeName);
}

} // namespace vgk

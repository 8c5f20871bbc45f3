// Binding a property kept from an earlier version of a control into its member table: the
// getter answers the empty value of its type, the put (or put by reference, as the table
// declares it) hands the value to the control's own rule (a message, a carry-over, nothing).
#pragma once

#include "platform/automation/dispatch.h"
#include "shared/discarded.h"

#include <QString>

#include <functional>

namespace vgk {

template <class T>
void BindDiscardedProperty(DispatchBuilder<T>& b, const QString& name,
                           std::function<void(T&, const Variant&)> put) {
    const DispEntry* declared = b.table().findByName(name, DispKind::PropertyGet);
    Q_ASSERT(declared);
    if (!declared) return;
    const std::int32_t id = declared->id;
    const VarType type = declared->type;
    const QString typeName = declared->typeName;
    const DispKind setKind = b.table().findByName(name, DispKind::PropertyPutRef)
                                 ? DispKind::PropertyPutRef
                                 : DispKind::PropertyPut;
    b.get(
        id, name, type, [type](T&, DispCall&) { return DiscardedValueOf(type); }, typeName);
    // The value (a picture object too) is held by the call only.
    b.put(
        id, name, type,
        [put = std::move(put)](T& control, DispCall& c) {
            if (put) put(control, c.value());
            return Variant();
        },
        typeName, setKind);
}

} // namespace vgk

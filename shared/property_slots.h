// The properties of a control's member table declared from a table of slots (name, type, access,
// type name), one slot per dispatch id: a get entry, and a put or put-by-reference entry unless
// the property is read only.
#pragma once

#include "platform/automation/dispatch.h"

#include <QString>

#include <cstdint>

namespace vgk {

enum class SlotAccess : std::uint8_t { ReadWrite, ReadOnly, ObjectRef, ObjectReadOnly };

struct PropertySlot {
    const char* name;
    VarType type;
    SlotAccess access = SlotAccess::ReadWrite;
    const char* typeName = nullptr; // e.g. "OLE_COLOR", "StdPicture"
};

template <class C>
void DeclarePropertySlot(DispatchBuilder<C>& b, std::int32_t id, const PropertySlot& p) {
    const QString name = QString::fromLatin1(p.name);
    const bool readOnly =
        p.access == SlotAccess::ReadOnly || p.access == SlotAccess::ObjectReadOnly;
    DispEntry& get = b.declare(id, name, DispKind::PropertyGet, p.type, {}, readOnly);
    if (p.typeName) get.typeName = QString::fromLatin1(p.typeName);
    if (readOnly) return;
    const DispKind setKind =
        p.access == SlotAccess::ObjectRef ? DispKind::PropertyPutRef : DispKind::PropertyPut;
    DispEntry& set = b.declare(id, name, setKind, p.type);
    if (p.typeName) set.typeName = QString::fromLatin1(p.typeName);
}

} // namespace vgk

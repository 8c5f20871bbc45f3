// Class identity: the fixed identifiers by which hosts, the registry and saved forms find a class.
#pragma once

#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

namespace vgk {

enum class ClassKind : std::uint8_t { Control = 0, PropertyPage = 1 };

struct ClassIdentity {
    ClassKind kind = ClassKind::Control;
    QString className; // "Trend"
    QUuid classId;
    QString progId;      // "vgkTrend.Trend"
    QString typeLibName; // "vgkTrend"
    QUuid typeLibId;
    int typeLibMajor = 1;
    int typeLibMinor = 0;
    std::uint32_t typeLibLocale = 0x409;
    QString defaultInterfaceName; // "_Trend"
    QUuid defaultInterfaceId;
    QString eventInterfaceName; // "__Trend"
    QUuid eventInterfaceId;
    std::vector<QUuid> propertyPages; // class ids, in tab order
    QString description;              // a short title for lists of classes
};

// "{D356F5E6-4060-4685-9165-8F39A85FE2EA}": braces, upper case.
QString GuidString(const QUuid& id);
// Parses a GUID with or without braces; a null QUuid when the text is not one.
QUuid ParseGuid(const QString& text);
// A ProgID as the registry accepts it: 1 to 39 characters, letters, digits and periods, not
// starting with a digit or a period.
bool IsValidProgId(const QString& progId);

} // namespace vgk

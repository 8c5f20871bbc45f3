// The class registry: a folder of small text entries.
//
//   <folder>/CLSID/{GUID}.class       one class: kind, name, ProgID, library path, type library,
//                                     interfaces, property pages ("Key=Value" lines)
//   <folder>/ProgID/<progid>.progid   the class id of a ProgID (file name in lower case: ProgIDs
//                                     are case-insensitive)
//   <folder>/TypeLib/{GUID}.typelib   a type library: name, version, locale, library path
//
// The registry in effect is $VGK_REGISTRY when that is set; otherwise the user's folder
// ($XDG_DATA_HOME or ~/.local/share, then vgk/registry), with the build tree's registry folder
// searched after it for lookups. Entries are written through an exclusively created temporary
// file renamed over the entry; entries that are not regular files or are larger than 64 KiB are
// ignored, as are entries whose library path is not absolute.
#pragma once

#include "platform/control/class_identity.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace vgk {

struct ClassRegistration {
    ClassKind kind = ClassKind::Control;
    QUuid classId;
    QString className;
    QString progId;
    QString library; // absolute path of the library file
    QUuid typeLibId;
    QString typeLibName;
    int typeLibMajor = 1;
    int typeLibMinor = 0;
    std::uint32_t typeLibLocale = 0x409;
    QString defaultInterfaceName;
    QUuid defaultInterfaceId;
    QString eventInterfaceName;
    QUuid eventInterfaceId;
    std::vector<QUuid> propertyPages;
    QString description;

    static ClassRegistration from(const ClassIdentity& identity, const QString& library);
};

class Registry {
public:
    // The registry in effect (see above).
    static Registry standard();
    // The user's registry folder.
    static QString userFolder();
    // The registry folder of the build tree this platform library was built in.
    static QString buildFolder();

    // One folder, for lookups and writes.
    explicit Registry(const QString& folder);
    // Lookups search the folders in order; writes go to the first.
    explicit Registry(const QStringList& folders);

    const QString& folder() const { return folders_.front(); }
    const QStringList& folders() const { return folders_; }

    std::optional<ClassRegistration> findClass(const QUuid& classId) const;
    std::optional<ClassRegistration> findProgId(const QString& progId) const;
    // A class id ("{...}", braces optional) or a ProgID.
    std::optional<ClassRegistration> find(const QString& classIdOrProgId) const;
    // Every registered class, the first folder's entry winning for a class id, by class name.
    std::vector<ClassRegistration> classes() const;

    // Writes the class's entries (class, ProgID, type library). The class id must be set, the
    // ProgID valid (or empty) and the library path absolute.
    bool registerClass(const ClassRegistration& entry, QString* error = nullptr) const;
    // Removes the class entry, its ProgID entry when it names this class, and its type library
    // entry when no other class of the folder names that type library. Not registered is no error.
    bool unregisterClass(const QUuid& classId, QString* error = nullptr) const;

private:
    QStringList folders_;
};

} // namespace vgk

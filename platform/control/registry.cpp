/*
 * Stores class registrations as small key=value text files under a list of folders: one file per
 * class id, one per ProgID and one per type library. Lookups search the folders in order and take
 * the first entry that parses and matches. Listing merges all folders, and the first folder wins
 * for each class id. Registration validates the values and writes the files into folder();
 * unregistration removes them but keeps a ProgID or type library that another class still uses.
 */
#include "platform/control/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace vgk {

namespace {

// An entry file larger than this is ignored as a whole.
constexpr qint64 MaxEntryBytes = 64 * 1024;

const QString ClassDir = QStringLiteral("CLSID");
const QString ProgIdDir = QStringLiteral("ProgID");
const QString TypeLibDir = QStringLiteral("TypeLib");

using Fields = QHash<QString, QString>;

std::optional<Fields> ReadEntry(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxEntryBytes) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Reading one byte past the limit catches a file that grew after its size was checked.
    const QByteArray bytes = f.read(MaxEntryBytes + 1);
    if (bytes.size() > MaxEntryBytes) return std::nullopt;
    Fields fields;
    // A trailing carriage return is dropped, blank and # lines are skipped, and lines with no '='
    // or with '=' first are ignored. The key is trimmed but the value is not: "Name = Trend" gives
    // key "Name" and value " Trend". A repeated key keeps its last value.
    for (const QString& raw : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        fields.insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    return fields;
}

bool WriteEntry(const QString& path, const QString& text, QString* error) {
    const QFileInfo info(path);
    // The folder is created on demand; QSaveFile replaces the target only on commit, so a failed
    // write leaves no partial entry.
    if (!QDir().mkpath(info.absolutePath())) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile f(path);
    const QByteArray bytes = text.toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

bool RemoveEntry(const QString& path, QString* error) {
    // A file that is already absent counts as removed; a dangling symbolic link, which exists()
    // does not see, is still removed.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return true;
    if (QFile::remove(path)) return true;
    if (error) *error = QStringLiteral("cannot remove %1").arg(path);
    return false;
}

// A value that fits on one entry line.
bool OneLine(const QString& v) {
    return !v.contains(QLatin1Char('\n')) && !v.contains(QLatin1Char('\r')) &&
           !v.contains(QChar(0));
}

QString KindText(ClassKind k) {
    // Any kind other than PropertyPage is written as Control, the same default ParseClass reads
    // back.
    return k == ClassKind::PropertyPage ? QStringLiteral("PropertyPage")
                                        : QStringLiteral("Control");
}

QString ClassPath(const QString& folder, const QUuid& id) {
    return folder + QLatin1Char('/') + ClassDir + QLatin1Char('/') + GuidString(id) +
           QStringLiteral(".class");
}
QString ProgIdPath(const QString& folder, const QString& progId) {
    // The ProgID is lower-cased in the file name, so "Lib.Trend" and "lib.trend" share
    // lib.trend.progid.
    return folder + QLatin1Char('/') + ProgIdDir + QLatin1Char('/') + progId.toLower() +
           QStringLiteral(".progid");
}
QString TypeLibPath(const QString& folder, const QUuid& id) {
    return folder + QLatin1Char('/') + TypeLibDir + QLatin1Char('/') + GuidString(id) +
           QStringLiteral(".typelib");
}

std::optional<ClassRegistration> ParseClass(const Fields& f, const QUuid& expected) {
    ClassRegistration r;
    r.classId = ParseGuid(f.value(QStringLiteral("CLSID")));
    // The CLSID inside must name the same class as the file name, so an entry stored under another
    // id's name is rejected.
    if (r.classId.isNull() || r.classId != expected) return std::nullopt;
    r.library = f.value(QStringLiteral("Library"));
    // A relative library path rejects the whole entry, while an invalid ProgID only drops the
    // ProgID.
    if (!QDir::isAbsolutePath(r.library)) return std::nullopt;
    r.kind = f.value(QStringLiteral("Kind")) == QLatin1String("PropertyPage")
                 ? ClassKind::PropertyPage
                 : ClassKind::Control;
    r.className = f.value(QStringLiteral("Name"));
    r.progId = f.value(QStringLiteral("ProgID"));
    if (!r.progId.isEmpty() && !IsValidProgId(r.progId)) r.progId.clear();
    r.typeLibId = ParseGuid(f.value(QStringLiteral("TypeLib")));
    r.typeLibName = f.value(QStringLiteral("TypeLibName"));
    const QStringList version = f.value(QStringLiteral("TypeLibVersion")).split(QLatin1Char('.'));
    // The version must be two non-negative integers, so "2.1" gives major 2 and minor 1; anything
    // else leaves the defaults of ClassRegistration.
    if (version.size() == 2) {
        bool okA = false, okB = false;
        const int a = version[0].toInt(&okA), b = version[1].toInt(&okB);
        if (okA && okB && a >= 0 && b >= 0) {
            r.typeLibMajor = a;
            r.typeLibMinor = b;
        }
    }
    bool ok = false;
    // The locale is hex text, as ClassText writes it: "1a" reads back as 26.
    const uint locale = f.value(QStringLiteral("TypeLibLocale")).toUInt(&ok, 16);
    if (ok) r.typeLibLocale = locale;
    r.defaultInterfaceName = f.value(QStringLiteral("DefaultInterfaceName"));
    r.defaultInterfaceId = ParseGuid(f.value(QStringLiteral("DefaultInterface")));
    r.eventInterfaceName = f.value(QStringLiteral("EventInterfaceName"));
    r.eventInterfaceId = ParseGuid(f.value(QStringLiteral("EventInterface")));
    // A class lists few pages; a longer list is not an entry we wrote.
    const QStringList pages =
        f.value(QStringLiteral("PropertyPages")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Page ids that do not parse are skipped rather than rejecting the entry.
    for (qsizetype i = 0; i < pages.size() && i < 64; ++i) {
        const QUuid p = ParseGuid(pages[i]);
        if (!p.isNull()) r.propertyPages.push_back(p);
    }
    r.description = f.value(QStringLiteral("Description"));
    return r;
}

QString ClassText(const ClassRegistration& r) {
    QString t = QStringLiteral("# vgk class registration\n");
    auto line = [&t](const char* key, const QString& v) {
        t += QLatin1String(key) + QLatin1Char('=') + v + QLatin1Char('\n');
    };
    line("CLSID", GuidString(r.classId));
    line("Kind", KindText(r.kind));
    line("Name", r.className);
    line("ProgID", r.progId);
    line("Library", r.library);
    // The id lines are written only for a non-null id; the other keys are always written, possibly
    // empty, and ParseClass reads an absent key and an empty one alike.
    if (!r.typeLibId.isNull()) line("TypeLib", GuidString(r.typeLibId));
    line("TypeLibName", r.typeLibName);
    line("TypeLibVersion", QStringLiteral("%1.%2").arg(r.typeLibMajor).arg(r.typeLibMinor));
    line("TypeLibLocale", QString::number(r.typeLibLocale, 16));
    if (!r.defaultInterfaceId.isNull()) line("DefaultInterface", GuidString(r.defaultInterfaceId));
    line("DefaultInterfaceName", r.defaultInterfaceName);
    if (!r.eventInterfaceId.isNull()) line("EventInterface", GuidString(r.eventInterfaceId));
    line("EventInterfaceName", r.eventInterfaceName);
    QStringList pages;
    for (const QUuid& p : r.propertyPages)
        pages << GuidString(p);
    line("PropertyPages", pages.join(QLatin1Char(' ')));
    // registerClass does not check the description, so line breaks and NULs are flattened here
    // instead.
    line("Description", QString(r.description)
                            .replace(QLatin1Char('\n'), QLatin1Char(' '))
                            .remove(QLatin1Char('\r'))
                            .remove(QChar(0)));
    return t;
}

} // namespace

ClassRegistration ClassRegistration::from(const ClassIdentity& id, const QString& library) {
    ClassRegistration r;
    r.kind = id.kind;
    r.classId = id.classId;
    r.className = id.className;
    r.progId = id.progId;
    r.library = library;
    r.typeLibId = id.typeLibId;
    r.typeLibName = id.typeLibName;
    r.typeLibMajor = id.typeLibMajor;
    r.typeLibMinor = id.typeLibMinor;
    r.typeLibLocale = id.typeLibLocale;
    r.defaultInterfaceName = id.defaultInterfaceName;
    r.defaultInterfaceId = id.defaultInterfaceId;
    r.eventInterfaceName = id.eventInterfaceName;
    r.eventInterfaceId = id.eventInterfaceId;
    r.propertyPages = id.propertyPages;
    r.description = id.description;
    return r;
}

Registry Registry::standard() {
    const QString env = qEnvironmentVariable("VGK_REGISTRY");
    // VGK_REGISTRY replaces the whole search list with one folder; otherwise the user folder comes
    // first and so wins over the build folder in lookups.
    if (!env.isEmpty()) return Registry(env);
    QStringList folders{userFolder()};
    const QString build = buildFolder();
    if (!build.isEmpty() && build != folders.front()) folders << build;
    return Registry(folders);
}

QString Registry::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vgk/registry");
}

QString Registry::buildFolder() {
#ifdef VGK_DEFAULT_REGISTRY
    return QString::fromUtf8(VGK_DEFAULT_REGISTRY);
#else
    // Without a build-time registry this is empty, and standard() then searches only the user
    // folder.
    return {};
#endif
}

Registry::Registry(const QString& folder) : folders_{folder} {}

Registry::Registry(const QStringList& folders) : folders_(folders) {
    // An empty list falls back to the user folder, so a registry made this way always has a folder
    // to search.
    if (folders_.isEmpty()) folders_ << userFolder();
}

std::optional<ClassRegistration> Registry::findClass(const QUuid& classId) const {
    if (classId.isNull()) return std::nullopt;
    for (const QString& folder : folders_) {
        const auto fields = ReadEntry(ClassPath(folder, classId));
        if (!fields) continue;
        // A folder whose entry is missing or does not parse is passed over, and the next folder is
        // tried.
        if (auto r = ParseClass(*fields, classId)) return r;
    }
    return std::nullopt;
}

std::optional<ClassRegistration> Registry::findProgId(const QString& progId) const {
    // The ProgID becomes part of a file name: only the plain form is looked up.
    if (!IsValidProgId(progId)) return std::nullopt;
    for (const QString& folder : folders_) {
        const auto fields = ReadEntry(ProgIdPath(folder, progId));
        if (!fields) continue;
        const QUuid id = ParseGuid(fields->value(QStringLiteral("CLSID")));
        if (id.isNull()) continue;
        // The class entry of the same folder first, so one folder's registration stays whole.
        if (const auto f = ReadEntry(ClassPath(folder, id))) {
            if (auto r = ParseClass(*f, id)) return r;
        }
        if (auto r = findClass(id)) return r;
    }
    return std::nullopt;
}

std::optional<ClassRegistration> Registry::find(const QString& classIdOrProgId) const {
    const QString t = classIdOrProgId.trimmed();
    const QUuid id = ParseGuid(t);
    // Text that parses as a GUID is taken as a class id and anything else as a ProgID, so a ProgID
    // lookup is never tried for GUID text.
    if (!id.isNull()) return findClass(id);
    return findProgId(t);
}

std::vector<ClassRegistration> Registry::classes() const {
    std::vector<ClassRegistration> out;
    QHash<QUuid, bool> seen;
    for (const QString& folder : folders_) {
        const QDir dir(folder + QLatin1Char('/') + ClassDir);
        const QStringList names =
            dir.entryList({QStringLiteral("*.class")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            const QUuid id = ParseGuid(name.chopped(6));
            if (id.isNull() || seen.contains(id)) continue;
            const auto fields = ReadEntry(dir.filePath(name));
            if (!fields) continue;
            if (auto r = ParseClass(*fields, id)) {
                // An id is marked seen only once its entry parses, so a broken entry in an earlier
                // folder lets a later folder's entry be listed.
                seen.insert(id, true);
                out.push_back(std::move(*r));
            }
        }
    }
    // The stable sort keeps folder and file-name order for class names that differ only in case.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.className.compare(b.className, Qt::CaseInsensitive) < 0;
    });
    return out;
}

bool Registry::registerClass(const ClassRegistration& r, QString* error) const {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Every check runs before the first file is written, so a rejected registration changes
    // nothing.
    if (r.classId.isNull()) return fail(QStringLiteral("the class has no class id"));
    if (!r.progId.isEmpty() && !IsValidProgId(r.progId))
        return fail(QStringLiteral("\"%1\" is not a valid ProgID").arg(r.progId));
    if (!QDir::isAbsolutePath(r.library))
        return fail(QStringLiteral("the library path \"%1\" is not absolute").arg(r.library));
    for (const QString* v :
         {&r.className, &r.library, &r.typeLibName, &r.defaultInterfaceName, &r.eventInterfaceName})
        if (!OneLine(*v)) return fail(QStringLiteral("a registration value spans several lines"));

    const QString& dir = folder();
    // The class file goes first, then the ProgID and then the type library; a failure stops at
    // that step, and files already written stay.
    if (!WriteEntry(ClassPath(dir, r.classId), ClassText(r), error)) return false;
    if (!r.progId.isEmpty() &&
        !WriteEntry(ProgIdPath(dir, r.progId),
                    QStringLiteral("# vgk ProgID registration\nProgID=%1\nCLSID=%2\n")
                        .arg(r.progId, GuidString(r.classId)),
                    error))
        return false;
    if (!r.typeLibId.isNull() &&
        !WriteEntry(TypeLibPath(dir, r.typeLibId),
                    QStringLiteral("# vgk type library registration\nTypeLib=%1\nName=%2\n"
                                   "Version=%3.%4\nLocale=%5\nLibrary=%6\n")
                        .arg(GuidString(r.typeLibId), r.typeLibName)
                        .arg(r.typeLibMajor)
                        .arg(r.typeLibMinor)
                        .arg(QString::number(r.typeLibLocale, 16), r.library),
                    error))
        return false;
    return true;
}

bool Registry::unregisterClass(const QUuid& classId, QString* error) const {
    if (classId.isNull()) return true;
    const QString& dir = folder();
    const QString path = ClassPath(dir, classId);
    // The entry is read before removal because its ProgID and TypeLib fields name the other files
    // to remove.
    const auto fields = ReadEntry(path);
    if (!RemoveEntry(path, error)) return false;
    if (!fields) return true;
    const QString progId = fields->value(QStringLiteral("ProgID"));
    if (IsValidProgId(progId)) {
        const QString progPath = ProgIdPath(dir, progId);
        const auto p = ReadEntry(progPath);
        // The ProgID file is removed only while it still points to this class, so a ProgID since
        // taken by another class survives.
        if (p && ParseGuid(p->value(QStringLiteral("CLSID"))) == classId &&
            !RemoveEntry(progPath, error))
            return false;
    }
    const QUuid typeLib = ParseGuid(fields->value(QStringLiteral("TypeLib")));
    if (!typeLib.isNull()) {
        bool used = false;
        // The class file is already gone, so this scan counts only the other classes of the same
        // folder; the type library file is removed when none of them names it.
        for (const auto& c : Registry(dir).classes())
            used = used || c.typeLibId == typeLib;
        if (!used && !RemoveEntry(TypeLibPath(dir, typeLib), error)) return false;
    }
    return true;
}

} // namespace vgk

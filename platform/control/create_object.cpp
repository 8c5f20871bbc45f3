/*
 * Loads control libraries with dlopen and creates objects from them. CreateObject looks the class
 * up in a Registry, opens its ControlLibrary or reuses the open one, gets the class factory
 * through vgkGetClassObject, and wraps the new object in a shared_ptr whose deleter runs
 * DestroyInstance and holds the library. ControlLibrary instances are shared by canonical path
 * through a map of weak pointers, so two paths to the same file give one handle. A failure in
 * CreateObject or CreateControl throws run-time error 429 with the reason in *detail; the
 * registration helpers return false with a message instead.
 */
#include "platform/control/create_object.h"

#include "platform/automation/errors.h"
#include "platform/control/library.h"
#include "platform/control/user_control.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <map>

namespace vgk {

namespace {

// Libraries loaded so far, by canonical path. Never destroyed, so that a library released
// during exit still finds it.
std::map<QString, std::weak_ptr<ControlLibrary>>& LoadedLibraries() {
    // Allocated and never freed, so static destruction at exit never removes the map while
    // libraries still use it.
    static auto* libraries = new std::map<QString, std::weak_ptr<ControlLibrary>>;
    return *libraries;
}

QString Hex(std::int32_t code) {
    // The code is shown as unsigned upper-case hex: -1 gives "&HFFFFFFFF".
    return QStringLiteral("&H%1").arg(QString::number(std::uint32_t(code), 16).toUpper());
}

} // namespace

ControlLibrary::ControlLibrary(QString path, void* handle)
    : path_(std::move(path)), handle_(handle) {}

ControlLibrary::~ControlLibrary() {
    // By now the map entry is an expired weak pointer; it is erased by path.
    LoadedLibraries().erase(path_);
    // A library that still has objects alive (or says so) stays loaded: its code may yet run.
    if (canUnloadNow()) dlclose(handle_);
}

// The checks run in order: absolute path, existing file, regular file, canonical path. A library
// already open under the same canonical path is returned as it is.
std::shared_ptr<ControlLibrary> ControlLibrary::open(const QString& path, QString* error) {
    auto fail = [error](const QString& why) -> std::shared_ptr<ControlLibrary> {
        if (error) *error = why;
        return nullptr;
    };
    if (!QDir::isAbsolutePath(path))
        return fail(QStringLiteral("the library path \"%1\" is not absolute").arg(path));
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("the library %1 does not exist").arg(path));
    if (!info.isFile())
        return fail(QStringLiteral("the library %1 is not a regular file").arg(path));
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        return fail(QStringLiteral("the library %1 cannot be resolved").arg(path));

    auto& loaded = LoadedLibraries();
    if (const auto it = loaded.find(canonical); it != loaded.end()) {
        // An expired entry falls through, and the library is loaded again under the same key.
        if (auto lib = it->second.lock()) return lib;
    }
    // Clears any earlier error, so the dlerror call after a failed dlopen reports this failure.
    dlerror();
    // RTLD_NOW resolves every symbol at load time, so a missing symbol fails here rather than
    // later; RTLD_LOCAL keeps the library's symbols out of later symbol lookups.
    void* handle = dlopen(QFile::encodeName(canonical).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return fail(QStringLiteral("cannot load %1: %2")
                        .arg(canonical, QString::fromLocal8Bit(why ? why : "unknown error")));
    }
    // Only these two entry points are required; a missing registration entry point gives E_NOTIMPL
    // later instead.
    if (!dlsym(handle, "vgkGetClassObject") || !dlsym(handle, "vgkCanUnloadNow")) {
        dlclose(handle);
        return fail(QStringLiteral("%1 is not a control library").arg(canonical));
    }
    std::shared_ptr<ControlLibrary> lib(new ControlLibrary(canonical, handle));
    loaded[canonical] = lib;
    return lib;
}

ClassFactory* ControlLibrary::classObject(const QUuid& classId, QString* error) const {
    auto get = reinterpret_cast<GetClassObjectFn>(dlsym(handle_, "vgkGetClassObject"));
    void* factory = nullptr;
    // A missing entry point counts as E_FAIL.
    const std::int32_t hr = get ? get(GuidString(classId).toUtf8().constData(), &factory) : E_FAIL;
    if (hr != S_OK || !factory) {
        if (error)
            *error = QStringLiteral("%1 does not serve the class %2 (%3)")
                         .arg(path_, GuidString(classId), Hex(hr));
        return nullptr;
    }
    // The void* is the ClassFactory* that LibraryClasses::getClassObject stored.
    return static_cast<ClassFactory*>(factory);
}

std::int32_t ControlLibrary::registerServer(const QString& folder) const {
    auto fn = reinterpret_cast<RegisterServerFn>(dlsym(handle_, "vgkRegisterServer"));
    if (!fn) return E_NOTIMPL;
    const QByteArray f = folder.toUtf8();
    // An empty folder is passed as null, which LibraryClasses::registerServer reads as the
    // standard registry's folder.
    return fn(folder.isEmpty() ? nullptr : f.constData());
}

std::int32_t ControlLibrary::unregisterServer(const QString& folder) const {
    auto fn = reinterpret_cast<UnregisterServerFn>(dlsym(handle_, "vgkUnregisterServer"));
    if (!fn) return E_NOTIMPL;
    const QByteArray f = folder.toUtf8();
    return fn(folder.isEmpty() ? nullptr : f.constData());
}

bool ControlLibrary::canUnloadNow() const {
    auto fn = reinterpret_cast<CanUnloadNowFn>(dlsym(handle_, "vgkCanUnloadNow"));
    // Without the entry point the answer is false, so the library stays loaded.
    return fn && fn() == S_OK;
}

namespace {

[[noreturn]] void CannotCreate(const QString& id, const QString& why, QString* detail) {
    if (detail) *detail = why;
    throw RuntimeError(429, QString(), id);
}

} // namespace

std::shared_ptr<Dispatchable> CreateObject(const QString& id, const Registry& registry,
                                           QString* detail) {
    const auto entry = registry.find(id);
    if (!entry) CannotCreate(id, QStringLiteral("the class %1 is not registered").arg(id), detail);
    QString why;
    auto lib = ControlLibrary::open(entry->library, &why);
    if (!lib) CannotCreate(id, why, detail);
    ClassFactory* factory = lib->classObject(entry->classId, &why);
    if (!factory) CannotCreate(id, why, detail);
    // An error thrown by Initialize propagates from here, and the local lib releases the library.
    ComponentObject* object = factory->CreateInstance();
    // The deleter holds the library, so its code stays loaded until the object is gone.
    return std::shared_ptr<Dispatchable>(
        object, [lib, factory](ComponentObject* p) { factory->DestroyInstance(p); });
}

std::shared_ptr<UserControl> CreateControl(const QString& id, const Registry& registry,
                                           QString* detail) {
    auto object = CreateObject(id, registry, detail);
    // On failure the object is released when object goes out of scope during the throw, so its
    // deleter still runs DestroyInstance.
    auto control = std::dynamic_pointer_cast<UserControl>(object);
    if (!control) CannotCreate(id, QStringLiteral("the class %1 is not a control").arg(id), detail);
    return control;
}

namespace {

bool RunRegistration(const QString& libraryPath, const QString& folder, QString* error, bool reg) {
    // A relative path is made absolute against the current directory, because ControlLibrary::open
    // rejects relative paths.
    const QString path = QFileInfo(libraryPath).absoluteFilePath();
    auto lib = ControlLibrary::open(path, error);
    if (!lib) return false;
    const std::int32_t hr = reg ? lib->registerServer(folder) : lib->unregisterServer(folder);
    if (hr == S_OK) return true;
    if (error)
        *error = QStringLiteral("%1 of %2 failed (%3)")
                     .arg(QLatin1String(reg ? "vgkRegisterServer" : "vgkUnregisterServer"),
                          lib->path(), Hex(hr));
    return false;
}

} // namespace

bool RegisterLibrary(const QString& libraryPath, const QString& folder, QString* error) {
    return RunRegistration(libraryPath, folder, error, true);
}

bool UnregisterLibrary(const QString& libraryPath, const QString& folder, QString* error) {
    return RunRegistration(libraryPath, folder, error, false);
}

} // namespace vgk

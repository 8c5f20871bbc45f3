/*
 * Serves the classes of one control library: LibraryClasses keeps one Factory per ClassEntry,
 * finds a factory by class id for getClassObject, and writes or removes the registry entries of
 * all its classes. Each Factory builds, initializes, terminates and destroys objects through its
 * entry's function pointers, so construction and deletion both happen inside the library with the
 * real type. All factories share the one atomic count of live objects held by LibraryClasses,
 * which canUnloadNow reads to tell whether the library may be unloaded.
 */
#include "platform/control/class_factory.h"

#include "platform/automation/errors.h"
#include "platform/control/library.h"
#include "platform/control/registry.h"

#include <QFileInfo>

#include <dlfcn.h>

#include <new>

namespace vgk {

ClassFactory::~ClassFactory() = default;

class LibraryClasses::Factory final : public ClassFactory {
public:
    Factory(const ClassEntry& entry, std::atomic<int>& live) : entry_(entry), live_(live) {}

    const ClassIdentity& identity() const override { return entry_.identity(); }

    ComponentObject* CreateInstance() override {
        ComponentObject* object = entry_.construct();
        // The count goes up before Initialize runs, so the library counts as in use while
        // Initialize runs; a failed Initialize takes the count back down below.
        ++live_;
        try {
            object->initializeObject();
        } catch (...) {
            // Never initialised, so never terminated: destroyed as it is.
            entry_.destroy(object);
            --live_;
            throw;
        }
        return object;
    }

    // A null object is ignored. terminateObject runs Terminate only when Initialize completed and
    // only the first time, so the count drops once for each object that CreateInstance returned.
    void DestroyInstance(ComponentObject* object) noexcept override {
        if (!object) return;
        object->terminateObject();
        entry_.destroy(object);
        --live_;
    }

private:
    ClassEntry entry_;
    // The live count of the owning LibraryClasses, which also owns this factory, so the reference
    // stays valid for the factory's whole life.
    std::atomic<int>& live_;
};

// Factories keep the order of the entries; with two entries of the same class id, factory() finds
// the first.
LibraryClasses::LibraryClasses(std::initializer_list<ClassEntry> entries) {
    for (const ClassEntry& e : entries)
        factories_.push_back(std::make_unique<Factory>(e, live_));
}

LibraryClasses::~LibraryClasses() = default;

ClassFactory* LibraryClasses::factory(const QUuid& classId) const {
    // A null id, such as ParseGuid gives for text that is not a GUID, matches nothing, not even an
    // entry whose own class id is null.
    if (classId.isNull()) return nullptr;
    for (const auto& f : factories_)
        if (f->identity().classId == classId) return f.get();
    return nullptr;
}

std::vector<const ClassIdentity*> LibraryClasses::identities() const {
    std::vector<const ClassIdentity*> out;
    for (const auto& f : factories_)
        out.push_back(&f->identity());
    return out;
}

// *out is cleared before anything else, so a caller sees null on every failure. Text that is not a
// GUID ends as CLASS_E_CLASSNOTAVAILABLE, and exceptions become codes because the entry point is
// noexcept.
std::int32_t LibraryClasses::getClassObject(const char* classId, void** out) const noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!classId) return E_POINTER;
    try {
        ClassFactory* f = factory(ParseGuid(QString::fromUtf8(classId)));
        if (!f) return CLASS_E_CLASSNOTAVAILABLE;
        *out = f;
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

namespace {

// A null or empty folder means the standard registry's folder.
Registry RegistryOf(const char* folder) {
    if (!folder || !*folder) return Registry(Registry::standard().folder());
    return Registry(QString::fromUtf8(folder));
}

} // namespace

// dladdr on an address inside the library gives its file, and the canonical path is what the
// registry records. The loop stops at the first failure; classes registered before it stay
// registered.
std::int32_t LibraryClasses::registerServer(const char* folder, const void* anchor) const noexcept {
    try {
        Dl_info info{};
        if (!dladdr(anchor, &info) || !info.dli_fname) {
            qWarning("vgk: a control library cannot find its own file");
            return SELFREG_E_CLASS;
        }
        const QString library =
            QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
        if (library.isEmpty()) return SELFREG_E_CLASS;
        const Registry registry = RegistryOf(folder);
        for (const auto& f : factories_) {
            QString error;
            if (!registry.registerClass(ClassRegistration::from(f->identity(), library), &error)) {
                qWarning("vgk: cannot register %s: %s", qUtf8Printable(f->identity().className),
                         qUtf8Printable(error));
                return SELFREG_E_CLASS;
            }
        }
        return S_OK;
    } catch (...) {
        return SELFREG_E_CLASS;
    }
}

// Unlike registration, this goes on through every class after a failure and reports
// SELFREG_E_CLASS if any one failed.
std::int32_t LibraryClasses::unregisterServer(const char* folder) const noexcept {
    try {
        const Registry registry = RegistryOf(folder);
        std::int32_t result = S_OK;
        for (const auto& f : factories_) {
            QString error;
            if (!registry.unregisterClass(f->identity().classId, &error)) {
                qWarning("vgk: cannot unregister %s: %s", qUtf8Printable(f->identity().className),
                         qUtf8Printable(error));
                result = SELFREG_E_CLASS;
            }
        }
        return result;
    } catch (...) {
        return SELFREG_E_CLASS;
    }
}

// S_FALSE while any object made by a factory is still alive.
std::int32_t LibraryClasses::canUnloadNow() const noexcept {
    return live_.load() == 0 ? S_OK : S_FALSE;
}

} // namespace vgk

// Class factories and the classes a control library serves.
//
// A library lists one ClassEntry per class (ClassEntry::of<Trend>()); its entry points
// (library.h) hand out one ClassFactory per class. The factory constructs an object inside the
// library, runs its Initialize, and later destroys it there again, counting the objects alive so
// that the library can tell whether it may be unloaded.
#pragma once

#include "platform/control/class_identity.h"
#include "platform/control/component.h"

#include <QUuid>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vgk {

// One class of a library. T provides `static const ClassIdentity& classIdentity()` and a default
// constructor, and derives from ComponentObject (UserControl for a control).
struct ClassEntry {
    const ClassIdentity& (*identity)() = nullptr;
    ComponentObject* (*construct)() = nullptr;
    void (*destroy)(ComponentObject*) = nullptr;

    template <class T> static ClassEntry of() {
        return ClassEntry{&T::classIdentity, []() -> ComponentObject* { return new T(); },
                          [](ComponentObject* p) { delete static_cast<T*>(p); }};
    }
};

class ClassFactory {
public:
    virtual ~ClassFactory();
    virtual const ClassIdentity& identity() const = 0;
    // A new object with its Initialize run. An error raised by Initialize is thrown, and the object
    // is destroyed without Terminate.
    virtual ComponentObject* CreateInstance() = 0;
    // Runs Terminate (once) and destroys an object made by CreateInstance.
    virtual void DestroyInstance(ComponentObject* object) noexcept = 0;
};

// The classes of one library and the state its entry points keep (one static instance per
// library, made by VGK_CONTROL_LIBRARY).
class LibraryClasses {
public:
    explicit LibraryClasses(std::initializer_list<ClassEntry> entries);
    ~LibraryClasses();
    LibraryClasses(const LibraryClasses&) = delete;
    LibraryClasses& operator=(const LibraryClasses&) = delete;

    // The factory of a class, or nullptr when the library does not serve it.
    ClassFactory* factory(const QUuid& classId) const;
    std::vector<const ClassIdentity*> identities() const;
    int liveObjects() const noexcept { return live_.load(); }

    // The work of the entry points (library.h); `anchor` is an address inside the library, by
    // which the library finds its own file.
    std::int32_t getClassObject(const char* classId, void** factory) const noexcept;
    std::int32_t registerServer(const char* folder, const void* anchor) const noexcept;
    std::int32_t unregisterServer(const char* folder) const noexcept;
    std::int32_t canUnloadNow() const noexcept;

private:
    class Factory;
    std::vector<std::unique_ptr<Factory>> factories_;
    mutable std::atomic<int> live_{0};
};

} // namespace vgk

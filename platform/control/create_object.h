// Activation: loading control libraries and creating their objects by class id or ProgID.
#pragma once

#include "platform/control/class_factory.h"
#include "platform/control/registry.h"

#include <QString>

#include <memory>

namespace vgk {

class UserControl;

// A loaded control library. It is opened with dlopen(RTLD_NOW | RTLD_LOCAL), only from an
// absolute path naming a regular file, and its entry points are looked up on its own handle.
// One object per library file; it stays loaded while anyone holds it (every object created from
// it does), and is closed after the last holder lets go when the library says it can unload.
class ControlLibrary {
public:
    // The library of that file (the one already loaded, if any); nullptr and *error on failure.
    static std::shared_ptr<ControlLibrary> open(const QString& path, QString* error = nullptr);
    ~ControlLibrary();
    ControlLibrary(const ControlLibrary&) = delete;
    ControlLibrary& operator=(const ControlLibrary&) = delete;

    const QString& path() const { return path_; }
    // The class factory of a class, or nullptr (*error says why).
    ClassFactory* classObject(const QUuid& classId, QString* error = nullptr) const;
    // The library's own registration entry points (S_OK on success).
    std::int32_t registerServer(const QString& folder) const;
    std::int32_t unregisterServer(const QString& folder) const;
    bool canUnloadNow() const;

private:
    ControlLibrary(QString path, void* handle);
    QString path_;
    void* handle_;
};

// Creates an object by class id ("{...}") or ProgID through the registry: the library is loaded,
// the object made by its class factory with Initialize run. The result's deleter runs Terminate,
// destroys the object in its library and keeps the library loaded until then. A class that is
// not registered or cannot be loaded is run-time error 429 (source: the id asked for; *detail,
// when given, says what went wrong); an error raised by the class's Initialize passes through.
std::shared_ptr<Dispatchable> CreateObject(const QString& classIdOrProgId,
                                           const Registry& registry = Registry::standard(),
                                           QString* detail = nullptr);
// The same for a control; an object that is not a control is error 429 too.
std::shared_ptr<UserControl> CreateControl(const QString& classIdOrProgId,
                                           const Registry& registry = Registry::standard(),
                                           QString* detail = nullptr);

// Opens a library and runs its vgkRegisterServer (or vgkUnregisterServer) for the folder
// (empty: the registry in effect). False and *error on failure.
bool RegisterLibrary(const QString& libraryPath, const QString& folder, QString* error = nullptr);
bool UnregisterLibrary(const QString& libraryPath, const QString& folder, QString* error = nullptr);

} // namespace vgk

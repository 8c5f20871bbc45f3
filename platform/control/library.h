// The entry points every control library exports as C functions, and the macro that defines them.
//
//   vgkGetClassObject(classId, &factory)  the ClassFactory* of a class id ("{...}" text, UTF-8):
//                                          S_OK, CLASS_E_CLASSNOTAVAILABLE, E_POINTER
//   vgkRegisterServer(folder)              writes the registry entries of every class of the
//                                          library into folder (nullptr or "": the registry in
//                                          effect); S_OK or SELFREG_E_CLASS
//   vgkUnregisterServer(folder)            removes them again; S_OK or SELFREG_E_CLASS
//   vgkCanUnloadNow()                      S_OK when no object of the library is alive, else
//   S_FALSE
//
// Every library exports the same names, so a host never calls them by name: it opens the library
// with dlopen(RTLD_LOCAL) and looks them up with dlsym on that handle (ControlLibrary does).
//
// In exactly one source file of a control library:
//   VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<Trend>(), vgk::ClassEntry::of<pageScale>())
#pragma once

#include "platform/control/class_factory.h"

#include <cstdint>

namespace vgk {

inline constexpr std::int32_t SELFREG_E_CLASS = std::int32_t(0x80040201u);

using GetClassObjectFn = std::int32_t (*)(const char* classId, void** factory);
using RegisterServerFn = std::int32_t (*)(const char* folder);
using UnregisterServerFn = std::int32_t (*)(const char* folder);
using CanUnloadNowFn = std::int32_t (*)();

} // namespace vgk

#define VGK_LIBRARY_EXPORT __attribute__((visibility("default")))

#define VGK_CONTROL_LIBRARY(...)                                                                   \
    namespace {                                                                                    \
    ::vgk::LibraryClasses& vgkLibraryClasses() {                                                   \
        static ::vgk::LibraryClasses classes{__VA_ARGS__};                                         \
        return classes;                                                                            \
    }                                                                                              \
    /* An address that cannot be interposed by another library's symbols. */                       \
    void vgkLibraryAnchor() {}                                                                     \
    }                                                                                              \
    extern "C" VGK_LIBRARY_EXPORT std::int32_t vgkGetClassObject(const char* classId,              \
                                                                 void** factory) {                 \
        return vgkLibraryClasses().getClassObject(classId, factory);                               \
    }                                                                                              \
    extern "C" VGK_LIBRARY_EXPORT std::int32_t vgkRegisterServer(const char* folder) {             \
        return vgkLibraryClasses().registerServer(                                                 \
            folder, reinterpret_cast<const void*>(&vgkLibraryAnchor));                             \
    }                                                                                              \
    extern "C" VGK_LIBRARY_EXPORT std::int32_t vgkUnregisterServer(const char* folder) {           \
        return vgkLibraryClasses().unregisterServer(folder);                                       \
    }                                                                                              \
    extern "C" VGK_LIBRARY_EXPORT std::int32_t vgkCanUnloadNow() {                                 \
        return vgkLibraryClasses().canUnloadNow();                                                 \
    }

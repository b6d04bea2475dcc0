#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/components/component.h"

// The C entry points every plug-in library exports, in place of an in-process
// server's class factory and self-registration.

// Raised whenever the layout below changes; a library built for another value
// is refused.
#define VARNHOLT_COMPONENT_ABI 1

extern "C" {

// One creatable class of a plug-in library.
struct VarnholtComponentClass {
    const char* clsid;                    // braced class id, "{XXXXXXXX-XXXX-...}"
    const char* progId;                   // "Sondix.TalvenorTemplate.1"
    const char* versionIndependentProgId; // "Sondix.TalvenorTemplate"; null when none
    platform::Component* (*create)();     // a new object owned by the caller; null on failure
};

// What a library answers when it is started.
struct VarnholtComponentLibrary {
    std::uint32_t abi;   // VARNHOLT_COMPONENT_ABI of the library's build
    const char* refusal; // null when the library agrees to start, else why it refuses
    std::size_t classCount;
    const VarnholtComponentClass* classes;
};

// Starts the library and lists its classes.
typedef const VarnholtComponentLibrary* (*VarnholtComponentLibraryEntry)();
// Writes the library's classes into a registry file, naming the library by
// its file name in the registry's folder; 0 on success.
typedef int (*VarnholtRegisterServerEntry)(const char* registryFile, const char* libraryFileName);
}

namespace platform {

constexpr const char* componentLibraryEntryName = "varnholt_component_library";
constexpr const char* registerServerEntryName = "varnholt_register_server";

// The registration a plug-in's entry point performs; 0 on success, else 1
// with the reason written to standard error. A library that would refuse to
// start in this process still registers its classes.
int registerComponentLibrary(const char* registryFile, const char* libraryFileName,
                             const VarnholtComponentLibrary* library);

} // namespace platform

// Defines both entry points of a plug-in library: CLASSES is an array of
// VarnholtComponentClass, START a function returning null when the library
// may start and the reason when it refuses (or nullptr for no check).
#define VARNHOLT_COMPONENT_LIBRARY(CLASSES, START)                                                 \
    extern "C" __attribute__((visibility("default"))) const VarnholtComponentLibrary*              \
    varnholt_component_library() {                                                                 \
        static VarnholtComponentLibrary library{                                                   \
            VARNHOLT_COMPONENT_ABI, nullptr, sizeof(CLASSES) / sizeof((CLASSES)[0]), (CLASSES)};   \
        const char* (*startCheck)() = (START);                                                     \
        library.refusal = startCheck ? startCheck() : nullptr;                                     \
        return &library;                                                                           \
    }                                                                                              \
    extern "C" __attribute__((visibility("default"))) int varnholt_register_server(                \
        const char* registryFile, const char* libraryFileName) {                                   \
        return platform::registerComponentLibrary(registryFile, libraryFileName,                   \
                                                  varnholt_component_library());                   \
    }

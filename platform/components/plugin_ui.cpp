/*
 * Finds the plug-in file that holds an address, derives the name of its window library, loads that
 * once and looks up the exported name in it.
 */
#include "platform/components/plugin_ui.h"

#include <dlfcn.h>

#include <iostream>
#include <map>
#include <mutex>
#include <string>

namespace platform {

namespace {

// "<folder>/name.so" -> "<folder>/name_ui.so"; empty for a file that is no library.
std::string uiLibraryOf(const std::string& library) {
    // The name must end in .so with something before it; libA.so.1 therefore has no window
    // library.
    constexpr std::string_view suffix = ".so";
    if (library.size() <= suffix.size() ||
        library.compare(library.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    return library.substr(0, library.size() - suffix.size()) + "_ui.so";
}

} // namespace

const void* pluginUiSymbol(const void* address, const char* name) {
    static std::mutex mutex;
    static std::map<std::string, void*> handles; // by plug-in; null when it did not load
    Dl_info info{};
    // dladdr fails for an address that lies in no loaded library or program.
    if (!::dladdr(address, &info) || !info.dli_fname)
        return nullptr;
    const std::string uiLibrary = uiLibraryOf(info.dli_fname);
    if (uiLibrary.empty())
        return nullptr;
    void* handle = nullptr;
    {
        // Held during dlopen, so two threads cannot both load or report the same library. A failed
        // load is stored as null and not tried again.
        std::lock_guard lock(mutex);
        auto known = handles.find(uiLibrary);
        if (known == handles.end()) {
            handle = ::dlopen(uiLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                std::cerr << "Vensters van plug-in " << info.dli_fname
                          << " niet beschikbaar: " << ::dlerror() << '\n';
            known = handles.emplace(uiLibrary, handle).first;
        }
        handle = known->second;
    }
    // The result is the address of an exported pointer variable, not of the function;
    // pluginUiFunction reads the pointer from it.
    return handle ? ::dlsym(handle, (std::string("varnholt_ui_") + name).c_str()) : nullptr;
}

} // namespace platform

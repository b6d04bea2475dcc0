// varnholt-register REGISTRY LIBRARY: registers the classes of a plug-in
// library that lies beside the registry file, as a build or install step.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "platform/components/component_registry.h"
#include "platform/components/plugin_entry.h"
#include "platform/program_start.h"

// Exit codes tell the steps apart: 2 for wrong usage, 1 when the library is not found, does not
// load or lacks the entry, and otherwise whatever the plug-in's own entry returns.
int main(int argc, char** argv) {
    platform::startProgram();
    if (argc != 3) {
        std::cerr << "Usage: varnholt-register REGISTRY LIBRARY-FILE-NAME\n";
        return 2;
    }
    const std::filesystem::path registry = argv[1];
    const std::string libraryName = argv[2];
    const auto library = platform::libraryInFolder(registry.parent_path(), libraryName);
    if (!library) {
        std::cerr << libraryName << ": not a library in " << registry.parent_path() << '\n';
        return 1;
    }
    // RTLD_NOW resolves the functions the library needs at once, so a missing one is reported here
    // and not halfway through registering.
    void* handle = ::dlopen(library->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::cerr << ::dlerror() << '\n';
        return 1;
    }
    auto registerServer = reinterpret_cast<VarnholtRegisterServerEntry>(
        ::dlsym(handle, platform::registerServerEntryName));
    if (!registerServer) {
        std::cerr << libraryName << ": exports no " << platform::registerServerEntryName << '\n';
        return 1;
    }
    // The bare file name is passed on, not the resolved path, because the registry refuses library
    // names that are paths.
    return registerServer(registry.c_str(), libraryName.c_str());
}

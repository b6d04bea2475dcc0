#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/components/component.h"
#include "platform/components/component_registry.h"

namespace platform {

// The outcome of creating a component: the object, or why there is none.
struct CreatedComponent {
    std::unique_ptr<Component> component;
    std::string error;

    explicit operator bool() const { return component != nullptr; }
};

// Creates plug-in objects by the names that databases and documents hold,
// through the registry file of one plug-in folder. Libraries are loaded only
// from that folder, by the file name the registry gives: never from a path
// that a name, a database or a document could choose. A library stays loaded
// until the process ends, so objects it made never outlive their code.
class ComponentLoader {
public:
    explicit ComponentLoader(std::filesystem::path registryFile);
    ~ComponentLoader();
    ComponentLoader(const ComponentLoader&) = delete;
    ComponentLoader& operator=(const ComponentLoader&) = delete;

    const std::filesystem::path& registryFile() const { return registryFile_; }
    std::filesystem::path pluginFolder() const { return registryFile_.parent_path(); }

    // A new object of the class the name stands for (ProgID, version-independent
    // ProgID or braced class id), or the reason it cannot be made: an unknown
    // name, a library outside the plug-in folder, missing or refusing to start.
    CreatedComponent create(std::string_view name);
    // Why the registry file gives no component at all (it is missing or cannot
    // be read), naming the file; empty when it can be read.
    std::string registryProblem();

    // The loader of this process, on $VARNHOLT_PLUGIN_REGISTRY or else the
    // installed registry beside the program (<bin>/../lib/varnholt/plugins).
    static ComponentLoader& forProcess();
    // Points the process's loader at another registry (tests, tools).
    static void setProcessRegistry(const std::filesystem::path& registryFile);
    static std::filesystem::path defaultRegistryFile();

private:
    struct Library;

    // Reads the registry when it changed since; false, with the reason, when it cannot.
    bool readRegistry(std::string& error);
    std::optional<ComponentEntry> lookUp(std::string_view name, std::string& error);
    const Library* load(const std::string& fileName, std::string& error);

    std::filesystem::path registryFile_;
    std::mutex mutex_;
    std::optional<ComponentRegistry> registry_;
    std::filesystem::file_time_type registryTime_;
    // The plug-in folder with every link resolved, once a library was looked for.
    std::optional<std::filesystem::path> realFolder_;
    // By resolved path, and by the registry's file name once loaded.
    std::map<std::string, std::unique_ptr<Library>> libraries_;
    std::map<std::string, const Library*> librariesByName_;
};

} // namespace platform

/*
 * Turns a component name into a new object in three steps under the loader's mutex: the registry
 * gives the class id and library file name, the library is loaded or found again, and its class
 * table is searched for that id. A failed step writes its reason into the error text and ends the
 * call. The parsed registry is kept until the file's time changes, and loaded libraries are kept
 * for good. The loader shared by the whole process has a mutex of its own, apart from the one
 * inside each loader.
 */
#include "platform/components/component_loader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include "platform/file_error.h"
#include "platform/guid.h"

namespace platform {
namespace {

constexpr const char* registryVariable = "VARNHOLT_PLUGIN_REGISTRY";

// Guards processLoader and retiredLoaders; it is not held while a component is created.
std::mutex processMutex;
std::unique_ptr<ComponentLoader> processLoader;
// Loaders replaced by setProcessRegistry stay alive for callers that kept them.
std::vector<std::unique_ptr<ComponentLoader>> retiredLoaders;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

// The table belongs to the library itself, so it can be read only while the handle stays open.
struct ComponentLoader::Library {
    void* handle = nullptr;
    const VarnholtComponentLibrary* table = nullptr;
};

ComponentLoader::ComponentLoader(std::filesystem::path registryFile)
    : registryFile_(std::move(registryFile)) {}

// Libraries are not closed: objects they made may still be alive elsewhere.
ComponentLoader::~ComponentLoader() = default;

// The caller holds mutex_. The time is taken before the file is read: if the file changes in
// between, the older time is stored and the next call reads again. When this returns true,
// registry_ has a value.
bool ComponentLoader::readRegistry(std::string& error) {
    std::error_code timeError;
    const auto time = std::filesystem::last_write_time(registryFile_, timeError);
    if (timeError) {
        error = "Het componentenregister " + registryFile_.string() +
                (timeError == std::errc::no_such_file_or_directory
                     ? " ontbreekt."
                     : " kan niet gelezen worden: " + timeError.message() + ".");
        return false;
    }
    // Any difference counts, not just a later time, so putting back an older file is noticed too.
    // When reading fails, the stored time stays as it was and the next call tries again.
    if (!registry_ || time != registryTime_) {
        try {
            registry_ = ComponentRegistry::read(registryFile_);
            registryTime_ = time;
            // The folder may be a link that now leads elsewhere, so load() must resolve it anew.
            realFolder_.reset();
        } catch (const FileError& failure) {
            error = "Het componentenregister " + registryFile_.string() +
                    " kan niet gelezen worden: " + failure.reason() + ".";
            return false;
        }
    }
    return true;
}

// Goes through the same cache as create(), so a successful check also spares the next create() the
// reading.
std::string ComponentLoader::registryProblem() {
    std::lock_guard lock(mutex_);
    std::string error;
    readRegistry(error);
    return error;
}

std::optional<ComponentEntry> ComponentLoader::lookUp(std::string_view name, std::string& error) {
    if (!readRegistry(error))
        return std::nullopt;
    std::optional<ComponentEntry> entry = registry_->find(name);
    if (!entry)
        error = "Component " + inQuotes(name) + " staat niet in het componentenregister.";
    return entry;
}

// The caller holds mutex_. The file name has to pass the folder check before dlopen sees it; a
// failure is not remembered, so a later call tries the library again.
const ComponentLoader::Library* ComponentLoader::load(const std::string& fileName,
                                                      std::string& error) {
    // A library once loaded is found again by its name, without the file system.
    if (auto loaded = librariesByName_.find(fileName); loaded != librariesByName_.end())
        return loaded->second;
    // The folder's own path is resolved once per reading of the registry.
    if (!realFolder_) {
        std::error_code resolveError;
        std::filesystem::path resolved = std::filesystem::canonical(pluginFolder(), resolveError);
        if (!resolveError)
            realFolder_ = std::move(resolved);
    }
    const std::optional<std::filesystem::path> file =
        realFolder_ ? libraryInResolvedFolder(*realFolder_, fileName) : std::nullopt;
    // Tells an absent file from one that is refused. A name that is itself a path is never looked
    // up on disk and gets the second message.
    if (!file) {
        std::error_code ignored;
        const bool missing = isPlainFileName(fileName) &&
                             !std::filesystem::exists(pluginFolder() / fileName, ignored);
        error = "Plug-in " + inQuotes(fileName) +
                (missing ? " ontbreekt in de plug-inmap " : " ligt niet in de plug-inmap ") +
                pluginFolder().string() + ".";
        return nullptr;
    }
    // Two names can lead to one file: with libA.so a link to libA.so.1 in the same folder, both
    // names share a single Library, and the start check is not run again.
    auto known = libraries_.find(file->string());
    if (known != libraries_.end())
        return librariesByName_[fileName] = known->second.get();

    // RTLD_NOW makes an unresolved function fail here with a message instead of at its first call;
    // RTLD_LOCAL keeps the plug-in's symbols out of the way of libraries loaded later.
    void* handle = ::dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = "Plug-in " + inQuotes(fileName) + " kan niet geladen worden: " + ::dlerror();
        return nullptr;
    }
    auto entry =
        reinterpret_cast<VarnholtComponentLibraryEntry>(::dlsym(handle, componentLibraryEntryName));
    const VarnholtComponentLibrary* table = entry ? entry() : nullptr;
    // The order matters: the other fields have a known layout only once abi matches, so refusal is
    // not read before that.
    if (!table || table->abi != VARNHOLT_COMPONENT_ABI || table->refusal) {
        // The refusal text may lie inside the library, so it is copied into the message before
        // dlclose.
        error =
            "Plug-in " + inQuotes(fileName) + " start niet: " +
            (!table                                 ? std::string("geen componentenbibliotheek")
             : table->abi != VARNHOLT_COMPONENT_ABI ? std::string("gebouwd voor een andere versie")
                                                    : std::string(table->refusal));
        ::dlclose(handle);
        return nullptr;
    }
    auto library = std::make_unique<Library>(Library{handle, table});
    return librariesByName_[fileName] =
               libraries_.emplace(file->string(), std::move(library)).first->second.get();
}

// mutex_ stays locked while the plug-in's start check and create function run. Neither may call
// this same loader, since a std::mutex cannot be locked twice by one thread.
CreatedComponent ComponentLoader::create(std::string_view name) {
    std::lock_guard lock(mutex_);
    CreatedComponent result;
    const std::optional<ComponentEntry> entry = lookUp(name, result.error);
    if (!entry)
        return result;
    const Library* library = load(entry->library, result.error);
    if (!library)
        return result;
    for (std::size_t i = 0; i < library->table->classCount; ++i) {
        const VarnholtComponentClass& candidate = library->table->classes[i];
        // The plug-in's class id is parsed and written out again, because the registry entry holds
        // the form that Guid::text() gives and the two are compared as text.
        const std::optional<Guid> clsid = Guid::parse(candidate.clsid ? candidate.clsid : "");
        if (clsid && clsid->text() == entry->clsid && candidate.create) {
            // A constructor that throws is a component that cannot be made, not the host's end.
            try {
                result.component.reset(candidate.create());
            } catch (const std::exception& failure) {
                result.error =
                    "Component " + inQuotes(name) + " kon niet gemaakt worden: " + failure.what();
                return result;
            }
            if (!result.component)
                result.error = "Component " + inQuotes(name) + " kon niet gemaakt worden.";
            return result;
        }
    }
    result.error =
        "Plug-in " + inQuotes(entry->library) + " kent de klasse " + entry->clsid + " niet.";
    return result;
}

std::filesystem::path ComponentLoader::defaultRegistryFile() {
    // A variable that is set but empty counts as not set.
    if (const char* variable = std::getenv(registryVariable); variable && *variable)
        return variable;
    std::error_code error;
    // For a program /opt/x/bin/app, the two parent steps give /opt/x and the result is
    // /opt/x/lib/varnholt/plugins/registry.ini.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "lib" / "varnholt" / "plugins" /
           ComponentRegistry::fileName;
}

// The default path is worked out at the first call, so a later change of the environment variable
// has no effect on this loader.
ComponentLoader& ComponentLoader::forProcess() {
    std::lock_guard lock(processMutex);
    if (!processLoader)
        processLoader = std::make_unique<ComponentLoader>(defaultRegistryFile());
    return *processLoader;
}

// The old loader is moved aside, not destroyed, because forProcess() has handed out references to
// it. Callers that want the new registry must ask forProcess() again.
void ComponentLoader::setProcessRegistry(const std::filesystem::path& registryFile) {
    std::lock_guard lock(processMutex);
    if (processLoader)
        retiredLoaders.push_back(std::move(processLoader));
    processLoader = std::make_unique<ComponentLoader>(registryFile);
}

} // namespace platform

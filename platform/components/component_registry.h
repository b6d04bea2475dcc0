#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/components/plugin_entry.h"
#include "platform/ini_file.h"

namespace platform {

// Where a registered class lives: its braced class id and the file name of
// its library in the plug-in folder.
struct ComponentEntry {
    std::string clsid;
    std::string library;

    bool operator==(const ComponentEntry&) const = default;
};

// The component registry: which library of the plug-in folder makes the
// class that a database or document names by ProgID, version-independent
// ProgID or braced class id. It is an INI text beside the plug-ins:
//
//   [ProgID]
//   Sondix.TalvenorTemplate.1={E50374D4-E272-42E8-B71F-C5D0CAEF5C8A}
//   Sondix.TalvenorTemplate={E50374D4-E272-42E8-B71F-C5D0CAEF5C8A}
//   [CLSID]
//   {E50374D4-E272-42E8-B71F-C5D0CAEF5C8A}=libSondix.so
class ComponentRegistry {
public:
    static constexpr const char* fileName = "registry.ini";

    static ComponentRegistry parse(std::string_view text);
    // A missing file is an empty registry; an unreadable one throws FileError.
    static ComponentRegistry read(const std::filesystem::path& file);
    std::string text() const;

    // The class a name stands for: a braced class id, or a ProgID with or
    // without its version (letter case ignored); blanks around it are ignored.
    std::optional<ComponentEntry> find(std::string_view name) const;

    // Replaces whatever the library registered before by these classes.
    // Throws std::invalid_argument for a library name that is not a plain file
    // name, or a class without a ProgID or a valid braced class id.
    void registerLibrary(std::string_view libraryFileName,
                         std::span<const VarnholtComponentClass> classes);
    void unregisterLibrary(std::string_view libraryFileName);

private:
    IniFile ini_;
};

// A library name the registry may hold: a file name, not a path.
bool isPlainFileName(std::string_view name);

// The library file of that name in the plug-in folder, resolved through any
// links; nothing when the name is a path, the file does not exist or it
// resolves to a place outside the folder.
std::optional<std::filesystem::path> libraryInFolder(const std::filesystem::path& folder,
                                                     std::string_view fileName);
// The same in a folder whose path is already resolved (std::filesystem::canonical).
std::optional<std::filesystem::path>
libraryInResolvedFolder(const std::filesystem::path& realFolder, std::string_view fileName);

// Reads, changes and atomically rewrites a registry file while holding a lock
// on it, so plug-ins registering at the same time lose nothing.
void updateRegistryFile(const std::filesystem::path& file,
                        const std::function<void(ComponentRegistry&)>& change);

} // namespace platform

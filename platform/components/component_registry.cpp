/*
 * Keeps the registry as an INI text with two sections, one from ProgID to class id and one from
 * class id to library file name, and looks names up by going through both. Class ids are brought
 * to one written form before they are compared or used as keys. Changes to the file pass through
 * updateRegistryFile, which reads, changes and replaces it under one lock. The path checks here
 * decide which library files the loader may open.
 */
#include "platform/components/component_registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <set>
#include <stdexcept>

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/guid.h"
#include "platform/text_file.h"

namespace platform {
namespace {

constexpr std::string_view progIdSection = "ProgID";
constexpr std::string_view clsidSection = "CLSID";
constexpr std::string_view heading =
    "; Plug-in classes of this folder, written when the plug-ins are built or installed.\n";

// Returns a view into the given text, so that text must outlive the result. For "  a b " the first
// kept position is 2 and the last 4, giving 4 - 2 + 1 = 3 characters.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The common form of a class id, or nothing when the text is not one. Lookup, registration and
// removal all use it, so that different spellings of one id meet.
std::optional<std::string> clsidText(std::string_view text) {
    const std::optional<Guid> guid = Guid::parse(trimmed(text));
    if (!guid)
        return std::nullopt;
    return guid->text();
}

// Holds an exclusive lock on "<file>.lock" for its lifetime.
class RegistryLock {
public:
    // The lock is on a file of its own because the registry file is replaced while the lock is
    // held. O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, and with
    // it the lock.
    explicit RegistryLock(const std::filesystem::path& file) {
        std::filesystem::path lockFile = file;
        lockFile += ".lock";
        descriptor_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor_ < 0)
            throw FileError("Kan het componentenregister niet vergrendelen: " +
                                std::string(std::strerror(errno)),
                            lockFile, errno);
        // A signal can break off the wait, which is then simply begun again.
        while (::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    // Closing the descriptor releases the lock; the lock file itself stays on disk.
    ~RegistryLock() { ::close(descriptor_); }
    RegistryLock(const RegistryLock&) = delete;
    RegistryLock& operator=(const RegistryLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace

// A zero byte is refused because system calls would end the name there. Blanks are refused at
// either end but allowed inside.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && trimmed(name) == name;
}

std::optional<std::filesystem::path> libraryInFolder(const std::filesystem::path& folder,
                                                     std::string_view fileName) {
    std::error_code error;
    const std::filesystem::path realFolder = std::filesystem::canonical(folder, error);
    if (error)
        return std::nullopt;
    return libraryInResolvedFolder(realFolder, fileName);
}

// realFolder must be fully resolved, since a link's target is checked by comparing its parent path
// with it as text.
std::optional<std::filesystem::path>
libraryInResolvedFolder(const std::filesystem::path& realFolder, std::string_view fileName) {
    if (!isPlainFileName(fileName))
        return std::nullopt;
    std::error_code error;
    std::filesystem::path file = realFolder / fileName;
    // A plain file in a resolved folder is its own resolved path; only a link
    // needs every step of its path resolved.
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (error || status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    // In folder /p, a link libA.so to libA.so.1 gives /p/libA.so.1. A link to /tmp/x.so has parent
    // /tmp and is refused, as is one into a subfolder of /p.
    if (std::filesystem::is_symlink(status)) {
        file = std::filesystem::canonical(file, error);
        if (error || file.parent_path() != realFolder ||
            !std::filesystem::is_regular_file(file, error))
            return std::nullopt;
        return file;
    }
    // A directory, device or socket of that name is no library.
    if (!std::filesystem::is_regular_file(status))
        return std::nullopt;
    return file;
}

ComponentRegistry ComponentRegistry::parse(std::string_view text) {
    ComponentRegistry registry;
    registry.ini_ = IniFile::parse(text);
    return registry;
}

ComponentRegistry ComponentRegistry::read(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return parse(heading);
    return parse(readFile(file));
}

std::string ComponentRegistry::text() const {
    return ini_.text();
}

// A braced name goes straight to the CLSID section; any other name first passes through ProgID.
// Sondix.TalvenorTemplate thus gives its class id, and that id gives libSondix.so. If either step
// finds nothing usable, the result is empty.
std::optional<ComponentEntry> ComponentRegistry::find(std::string_view name) const {
    name = trimmed(name);
    std::optional<std::string> clsid;
    if (name.starts_with('{')) {
        clsid = clsidText(name);
    } else if (!name.empty()) {
        if (const auto value = ini_.value(progIdSection, name))
            clsid = clsidText(*value);
    }
    if (!clsid)
        return std::nullopt;
    const std::optional<std::string> library = ini_.value(clsidSection, *clsid);
    if (!library || library->empty())
        return std::nullopt;
    return ComponentEntry{*clsid, *library};
}

void ComponentRegistry::registerLibrary(std::string_view libraryFileName,
                                        std::span<const VarnholtComponentClass> classes) {
    if (!isPlainFileName(libraryFileName))
        throw std::invalid_argument(
            "Een plug-in wordt geregistreerd met zijn bestandsnaam, niet met "
            "een pad: " +
            std::string(libraryFileName));
    // Every class is checked before the first change, so an incomplete one leaves the registry as
    // it was.
    for (const VarnholtComponentClass& entry : classes) {
        if (!entry.clsid || !clsidText(entry.clsid) || !entry.progId || !*entry.progId ||
            !entry.create)
            throw std::invalid_argument("Onvolledige klasse in plug-in " +
                                        std::string(libraryFileName));
    }
    // The old entries go first, so that classes the library no longer offers do not linger.
    unregisterLibrary(libraryFileName);
    for (const VarnholtComponentClass& entry : classes) {
        const std::string clsid = *clsidText(entry.clsid);
        ini_.setValue(clsidSection, clsid, libraryFileName);
        // Both names lead to the same class id; a null or empty one is passed over. A name that
        // the INI text does not accept throws when part of the change is already made, but
        // updateRegistryFile then never reaches the writing.
        for (const char* progId : {entry.progId, entry.versionIndependentProgId}) {
            if (progId && *progId && !ini_.setValue(progIdSection, progId, clsid))
                throw std::invalid_argument("Ongeldige ProgID in plug-in " +
                                            std::string(libraryFileName) + ": " + progId);
        }
    }
}

// Works in two passes, because a ProgID entry names a class id and not a library: the first pass
// removes the library's class ids and collects them, the second removes the ProgIDs that point to
// one of these. ProgIDs of other classes stay.
void ComponentRegistry::unregisterLibrary(std::string_view libraryFileName) {
    std::set<std::string> removed;
    for (const std::string& clsid : ini_.keys(clsidSection)) {
        if (ini_.value(clsidSection, clsid) == libraryFileName) {
            ini_.remove(clsidSection, clsid);
            if (const auto text = clsidText(clsid))
                removed.insert(*text);
        }
    }
    for (const std::string& progId : ini_.keys(progIdSection)) {
        const auto clsid = clsidText(ini_.value(progIdSection, progId).value_or(""));
        if (clsid && removed.contains(*clsid))
            ini_.remove(progIdSection, progId);
    }
}

// The file is read after the lock is taken: two plug-ins that both read first would each write
// back a text without the other's classes. If change throws, the file is left untouched and the
// lock is released.
void updateRegistryFile(const std::filesystem::path& file,
                        const std::function<void(ComponentRegistry&)>& change) {
    RegistryLock lock(file);
    ComponentRegistry registry = ComponentRegistry::read(file);
    change(registry);
    replaceFile(file, registry.text());
}

// Called from the plug-in's C entry point, so failures, null arguments included, are turned into a
// message and the result 1.
int registerComponentLibrary(const char* registryFile, const char* libraryFileName,
                             const VarnholtComponentLibrary* library) {
    try {
        if (!registryFile || !libraryFileName || !library)
            throw std::invalid_argument("registratie zonder register of bibliotheek");
        updateRegistryFile(registryFile, [&](ComponentRegistry& registry) {
            registry.registerLibrary(libraryFileName,
                                     std::span(library->classes, library->classCount));
        });
        return 0;
    } catch (const std::exception& error) {
        std::cerr << (libraryFileName ? libraryFileName : "?") << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace platform

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Per-user settings in place of the registry: sections (which may hold
// backslashes, "Settings\Talvenor program database") with keys that hold text
// or integers. Names compare without regard to ASCII case. Texts are the
// system's Windows-1252 text, the letters it lacks carried (text.h); a path
// text is stored as the system's bytes it names (paths.h), so that it is
// read back naming the same file.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<std::string> find(std::string_view section,
                                            std::string_view key) const = 0;
    // False when the value could not be stored.
    virtual bool write(std::string_view section, std::string_view key, std::string_view value) = 0;
    virtual bool remove(std::string_view section, std::string_view key) = 0;
    // Writes several values of one section; a store that can keeps all of
    // them or none.
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual bool writeAll(std::string_view section, const Values& values);

    std::string text(std::string_view section, std::string_view key,
                     std::string_view fallback = {}) const;
    // A path stored as the system's bytes: a backslash in it is a letter of a
    // name, as on this system.
    std::optional<std::string> findPath(std::string_view section, std::string_view key) const;
    std::string path(std::string_view section, std::string_view key,
                     std::string_view fallback = {}) const;
    // The fallback also when the stored text is not a whole decimal integer.
    int integer(std::string_view section, std::string_view key, int fallback) const;
    bool setText(std::string_view section, std::string_view key, std::string_view value) {
        return write(section, key, value);
    }
    bool setInteger(std::string_view section, std::string_view key, int value);
};

// The folder of the suite's settings: $VARNHOLT_CONFIG_DIR when set, else
// $XDG_CONFIG_HOME/Varnholt, else ~/.config/Varnholt ($HOME, or the home
// folder of the user's account when HOME is not set).
std::filesystem::path settingsFolder();

// Settings in an INI file (UTF-8, see IniFile). Every call reads the file and
// every change rewrites it at once, atomically and under a lock, so that two
// programs sharing one file see each other's changes and lose none.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}
    // <settingsFolder()>/<application>.ini: one file per application area.
    static IniSettingsStore forApplication(std::string_view application);

    const std::filesystem::path& file() const { return file_; }

    std::optional<std::string> find(std::string_view section, std::string_view key) const override;
    bool write(std::string_view section, std::string_view key, std::string_view value) override;
    bool remove(std::string_view section, std::string_view key) override;
    // In one change of the file.
    bool writeAll(std::string_view section, const Values& values) override;

private:
    template <typename Change> bool change(Change&& apply);

    std::filesystem::path file_;
};

} // namespace platform

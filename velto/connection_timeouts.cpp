/*
 * Reads the login and query time-outs from the settings store, each on its own, so an unusable
 * entry falls back without touching the other.
 */
#include "velto/connection_timeouts.h"

#include "platform/settings_store.h"

namespace {

// A day: longer waits are taken for typing errors.
constexpr int longestTimeout = 86400;

std::chrono::seconds setting(const platform::SettingsStore& settings, const char* key,
                             std::chrono::seconds fallback) {
    const int seconds = settings.integer(connectionSettingsSection, key, -1);
    // A missing key comes back as -1 and so takes the default; 0 passes as "no limit", 86400 still
    // counts, 86401 does not.
    if (seconds < 0 || seconds > longestTimeout)
        return fallback;
    return std::chrono::seconds(seconds);
}

} // namespace

ConnectionTimeouts ReadConnectionTimeouts(const platform::SettingsStore& settings) {
    const ConnectionTimeouts defaults;
    return {setting(settings, loginTimeoutKey, defaults.login),
            setting(settings, queryTimeoutKey, defaults.query)};
}

ConnectionTimeouts ReadConnectionTimeouts() {
    return ReadConnectionTimeouts(
        platform::IniSettingsStore::forApplication(connectionSettingsArea));
}

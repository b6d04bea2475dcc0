#pragma once

#include <chrono>

namespace platform {
class SettingsStore;
}

// How long a connection waits: for its login (connecting and the first
// answer of the database or server), and for the answer to each statement.
// Zero means no limit.
struct ConnectionTimeouts {
    std::chrono::seconds login{15};
    std::chrono::seconds query{120};
};

// Where the settings live: Velto.ini in the suite's settings folder,
// section [Connections], keys LoginTimeout and QueryTimeout (seconds).
inline constexpr const char* connectionSettingsArea = "Velto";
inline constexpr const char* connectionSettingsSection = "Connections";
inline constexpr const char* loginTimeoutKey = "LoginTimeout";
inline constexpr const char* queryTimeoutKey = "QueryTimeout";

// The time-outs the settings give, the defaults for what they leave out or
// give as no whole number of seconds from 0 up.
ConnectionTimeouts ReadConnectionTimeouts(const platform::SettingsStore& settings);
ConnectionTimeouts ReadConnectionTimeouts();

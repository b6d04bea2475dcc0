#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The server's configuration file, an INI text:
//
//   [server]
//   address=127.0.0.1          listen here (loopback unless set)
//   port=7700
//   maximum-message=16777216   longest request in bytes
//   maximum-references=1000    variables mirrored per connection
//   maximum-connections=16
//   [datasources]
//   MAIN=                      the data sources served, one key each
struct ServerConfig {
    std::string address = "127.0.0.1";
    std::uint16_t port = 7700;
    std::size_t maximumMessage = 16u * 1024u * 1024u;
    std::size_t maximumReferences = 1000;
    std::size_t maximumConnections = 16;
    std::vector<std::string> dataSources;
};

// Throws std::runtime_error with a message for the user when the file cannot
// be read or holds a value that is not a number in range.
ServerConfig ReadServerConfig(const std::filesystem::path& file);

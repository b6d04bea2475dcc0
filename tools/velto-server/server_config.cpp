#include "tools/velto-server/server_config.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/ini_file.h"

namespace {

constexpr const char* serverSection = "server";

std::size_t numberOf(const platform::IniFile& ini, const char* key, std::size_t fallback,
                     std::size_t minimum, std::size_t maximum) {
    std::optional<std::string> text = ini.value(serverSection, key);
    if (!text)
        return fallback;
    std::size_t value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < minimum ||
        value > maximum)
        throw std::runtime_error(std::string("Ongeldige waarde voor ") + key + ": " + *text);
    return value;
}

} // namespace

ServerConfig ReadServerConfig(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Kan het configuratiebestand niet lezen: " + file.string());
    platform::IniFile ini =
        platform::IniFile::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    ServerConfig config;
    if (auto address = ini.value(serverSection, "address"))
        config.address = *address;
    config.port = std::uint16_t(numberOf(ini, "port", config.port, 0, 65535));
    config.maximumMessage =
        numberOf(ini, "maximum-message", config.maximumMessage, 1024, std::size_t(1) << 31);
    config.maximumReferences =
        numberOf(ini, "maximum-references", config.maximumReferences, 1, 1000000);
    config.maximumConnections =
        numberOf(ini, "maximum-connections", config.maximumConnections, 1, 1000);
    config.dataSources = ini.keys("datasources");
    return config;
}

/*
 * Turns the server's INI text into a ServerConfig, starting from the struct's defaults and
 * throwing std::runtime_error with a Dutch message at the first thing it refuses. ReadServerConfig
 * loads the text into a ConfigText, looks up one key after another, numbers through numberOf, and
 * then has the lines checked. ConfigText remembers the keys it was asked for, so that check must
 * follow the last lookup. The address functions stand beside this: one decides whether
 * allow-network is needed, the other derives how many places one client address gets.
 */
#include "tools/velto-server/server_config.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>

#include "framework/helpers/text_helpers.h"
#include "platform/control_characters.h"
#include "platform/file_error.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace {

constexpr const char* serverSection = "server";
constexpr const char* dataSourceSection = "datasources";

// The configuration's text, which remembers the keys of [server] that the
// reading asked for: any other key there is misspelt or unknown.
class ConfigText {
public:
    // The text is moved into text_ and parsed from there, so text_ must stay declared before ini_.
    explicit ConfigText(std::string text)
        : text_(std::move(text)), ini_(platform::IniFile::parse(text_)) {}
    std::optional<std::string> value(std::string_view section, std::string_view key) const {
        // Remembered in upper case, as checkLines compares it, and also when the file does not
        // hold the key: asking is what makes a key known.
        asked_.insert(platform::toUpper(std::string(key)));
        return ini_.value(section, key);
    }
    // Nothing is remembered here, since the names under [datasources] are free and checkLines does
    // not look them up.
    std::vector<std::string> keys(std::string_view section) const { return ini_.keys(section); }
    // Throws naming the first line the reading did not understand.
    void checkLines() const;

private:
    std::string text_;
    platform::IniFile ini_;
    // Mutable because value() is const and ReadServerConfig holds its ConfigText as const.
    mutable std::set<std::string> asked_;
};

// Goes through the raw text a second time, because the lookups alone would pass over a misspelt
// key and leave its default in force unnoticed.
void ConfigText::checkLines() const {
    std::string section;
    std::size_t number = 0;
    // The number goes up in the loop's header, so that lines skipped with continue count too; it
    // starts at 0 and the message adds 1.
    for (std::size_t start = 0; start < text_.size(); ++number) {
        // A last line without a newline gives npos, which becomes the text's size; start then
        // lands one past it and the loop ends.
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        const std::string line = TrimStr(std::string_view(text_).substr(start, end - start));
        start = end + 1;
        // Always throws, so the code after a call can rely on the condition it tested. At most 80
        // bytes of the line are shown, with control characters escaped to keep the message on one
        // line.
        const auto refuse = [&](const std::string& why) {
            throw std::runtime_error(
                "Configuratie niet gebruikt: regel " + std::to_string(number + 1) + " (\"" +
                platform::escapeControlCharacters(line.substr(0, 80)) + "\") " + why);
        };
        if (line.empty() || line.starts_with(';') || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // "[server]" has 8 characters, so 6 are taken from position 1, giving SERVER. "[]"
            // gives an empty name, which is refused as unknown.
            section = platform::toUpper(TrimStr(line.substr(1, line.size() - 2)));
            if (section != platform::toUpper(serverSection) &&
                section != platform::toUpper(dataSourceSection))
                refuse("is een onbekende sectie; bekend zijn [server] en [datasources]");
            continue;
        }
        // A data source needs the equals sign too: "MAIN=" passes, "MAIN" alone is refused.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            refuse("is geen sectie en geen sleutel=waarde");
        // An accepted header never leaves the section empty, so empty means that no header has
        // come yet.
        if (section.empty())
            refuse("staat voor de eerste sectie");
        if (section == platform::toUpper(serverSection) &&
            !asked_.contains(platform::toUpper(TrimStr(line.substr(0, equals)))))
            refuse("is een onbekende sleutel in [server]");
    }
}

// The limits are inclusive and hold for the text in the file only; the fallback is returned
// unchecked when the key is absent.
std::size_t numberOf(const ConfigText& ini, const char* key, std::size_t fallback,
                     std::size_t minimum, std::size_t maximum) {
    std::optional<std::string> text = ini.value(serverSection, key);
    if (!text)
        return fallback;
    std::size_t value = 0;
    // The whole text must be digits: "60s" stops before its end, while empty text, "-1" and a
    // number too large for std::size_t each give an error.
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < minimum ||
        value > maximum)
        throw std::runtime_error(std::string("Ongeldige waarde voor ") + key + ": " + *text);
    return value;
}

} // namespace

ServerConfig ReadServerConfig(const std::filesystem::path& file) {
    std::string text;
    // Asked first to give a directory its own message. The error code keeps this test from
    // throwing; a path that does not exist passes on to readFile, which reports the reason.
    if (std::error_code unused; std::filesystem::is_directory(file, unused))
        throw std::runtime_error("Kan het configuratiebestand " + file.string() +
                                 " niet lezen: het is een map");
    try {
        text = platform::readFile(file);
    } catch (const platform::FileError& failure) {
        throw std::runtime_error("Kan het configuratiebestand " + file.string() +
                                 " niet lezen: " + failure.reason());
    }
    const ConfigText ini(std::move(text));
    ServerConfig config;
    if (auto address = ini.value(serverSection, "address"))
        config.address = *address;
    // The limit of 65535 keeps the cast to 16 bits from losing anything. Here and below, the
    // field's own default goes in as the fallback.
    config.port = std::uint16_t(numberOf(ini, "port", config.port, 0, 65535));
    config.maximumMessage =
        numberOf(ini, "maximum-message", config.maximumMessage, 1024, std::size_t(1) << 31);
    config.maximumReferences =
        numberOf(ini, "maximum-references", config.maximumReferences, 1, 1000000);
    config.maximumConnections =
        numberOf(ini, "maximum-connections", config.maximumConnections, 1, 1000);
    // 0 is accepted and means that PlacesPerAddress derives the number.
    config.maximumConnectionsPerAddress = numberOf(ini, "maximum-connections-per-address",
                                                   config.maximumConnectionsPerAddress, 0, 1000);
    config.firstRequestTimeout = std::chrono::seconds(numberOf(
        ini, "first-request-timeout", std::size_t(config.firstRequestTimeout.count()), 1, 3600));
    config.evictionIdle = std::chrono::seconds(
        numberOf(ini, "eviction-idle", std::size_t(config.evictionIdle.count()), 0, 86400));
    config.maximumBindings = numberOf(ini, "maximum-bindings", config.maximumBindings, 1, 65535);
    config.maximumStatements =
        numberOf(ini, "maximum-statements", config.maximumStatements, 1, 1000000);
    // At least 2, because an environment handle and a connection handle count together and a
    // client needs one of each to connect.
    config.maximumConnectionHandles =
        numberOf(ini, "maximum-connection-handles", config.maximumConnectionHandles, 2, 10000);
    // For a text read, the connection takes twice this from the client's quarter of
    // request-memory: with the defaults 2 MiB out of 32 MiB. Raise the two together.
    config.maximumValue =
        numberOf(ini, "maximum-value", config.maximumValue, 1024, std::size_t(1) << 30);
    config.idleTimeout = std::chrono::seconds(
        numberOf(ini, "idle-timeout", std::size_t(config.idleTimeout.count()), 1, 7 * 86400));
    config.requestTimeout = std::chrono::seconds(
        numberOf(ini, "request-timeout", std::size_t(config.requestTimeout.count()), 1, 3600));
    config.statementTimeout = std::chrono::seconds(
        numberOf(ini, "statement-timeout", std::size_t(config.statementTimeout.count()), 1, 86400));
    config.loginTimeout = std::chrono::seconds(
        numberOf(ini, "login-timeout", std::size_t(config.loginTimeout.count()), 1, 3600));
    config.transactionTimeout = std::chrono::seconds(numberOf(
        ini, "transaction-timeout", std::size_t(config.transactionTimeout.count()), 1, 86400));
    // From 1 MiB to 1 TiB; the upper limit needs a std::size_t of 64 bits.
    config.sqliteMemory = numberOf(ini, "sqlite-memory", config.sqliteMemory, std::size_t(1) << 20,
                                   std::size_t(1) << 40);
    config.requestMemory = numberOf(ini, "request-memory", config.requestMemory,
                                    std::size_t(1) << 20, std::size_t(1) << 40);
    config.dataSources = ini.keys(dataSourceSection);
    // Only "no", in any case, turns it off; any other value turns it on.
    if (std::optional<std::string> wal = ini.value(serverSection, "write-ahead-log"))
        config.writeAheadLog = platform::toUpper(*wal) != "NO";
    std::optional<std::string> allowNetwork = ini.value(serverSection, "allow-network");
    // The reverse of write-ahead-log: only "yes" counts, so a mistyped value leaves the network
    // closed.
    config.allowNetwork = allowNetwork && platform::toUpper(*allowNetwork) == "YES";
    if (!config.allowNetwork && !IsLoopbackAddress(config.address))
        throw std::runtime_error("Adres " + config.address +
                                 " is niet lokaal; het protocol is onversleuteld en zonder "
                                 "aanmelding. Zet allow-network=yes in [server] om het toch "
                                 "te gebruiken.");
    // A new key must be looked up above this call, or every file that sets it is refused.
    ini.checkLines();
    if (config.dataSources.empty())
        throw std::runtime_error("Configuratie niet gebruikt: " + file.string() +
                                 " noemt geen gegevensbron in [datasources]; de server zou niets "
                                 "bedienen");
    return config;
}

// With 100 places, 10 stay for others and one address may hold 90; with 5 it is 4, and with 1 it
// is still 1.
std::size_t PlacesPerAddress(const ServerConfig& config) {
    // A tenth of the places, at least one, stays for the other addresses.
    const std::size_t maximum = config.maximumConnections;
    const std::size_t forOthers = std::max<std::size_t>(1, maximum / 10);
    // The comparison keeps the unsigned subtraction from wrapping when maximum is 0. A configured
    // number is only cut to the maximum, so it may leave nothing for other addresses.
    return config.maximumConnectionsPerAddress == 0
               ? std::max<std::size_t>(1, maximum > forOthers ? maximum - forOthers : 0)
               : std::min(config.maximumConnectionsPerAddress, maximum);
}

// Judges the text alone and resolves no names: any host name but localhost gives false.
bool IsLoopbackAddress(const std::string& address) {
    if (platform::toUpper(address) == "LOCALHOST")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}
